/*
 * Builds three table cells for the star plan pages: a star team with its current plan, one line of
 * a team's record, and an organiser's plan with a field for the amount to buy. Each constructor
 * lays its views out once; a setter then takes a shared model and fills the texts. In the team
 * cell setModel picks a panel by the plan's status, and layoutSubviews writes that panel's
 * figures. Presses in the team and organiser cells go to a weakly held delegate, which is handed
 * the cell or the plan with an amount; the cells themselves send no request.
 */
#include "YRKLTStarPlanCells.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>
#include <cstdio>
#include <vector>

#include "AsyncImageView.h"
#include "CommonFormatFunc.h"
#include "Graphics/Font.h"
#include "LotteryViews/YRKLTAttributedViews.h"
#include "LotteryViews/YRKLTSmallControls.h"
#include "UIKit/Layer.h"
#include "UIKit/Screen.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIKit/Toast.h"
#include "YRKLTHistoryResultView.h"
#include "YRKLTProgressView.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKLTStarPlanReplies.h"
#include "YRKLTUIUtil.h"
#include "YRKLTValueCounterArray.h"
#include "Foundation/Text.h"

namespace yrk {

namespace YRKLTStarPlanCells_detail {

constexpr gfx::Color kRed = gfx::Color::fromRGB(230, 30, 30);
constexpr gfx::Color kCaption = gfx::Color::fromRGB(140, 140, 140);
constexpr gfx::Color kDash = gfx::Color::fromRGB(238, 209, 168);

double screenWidth() { return ui::Screen::main().bounds().width(); }

gfx::Image picture(const std::string& name) { return YRKLTSportsLotteryImageCache::sharedImageCache().bundleImageWithName(name); }
gfx::Image stretched(const std::string& name) {
  return YRKLTSportsLotteryImageCache::sharedImageCache().bundleResizeImageWithName(name);
}

// Adds the label to parent, which keeps it alive, so callers with fixed text can drop the returned
// pointer. Callers whose text changes later keep it in a member and measure again after setText.
std::shared_ptr<ui::Label> label(ui::View& parent, const gfx::Rect& frame, const std::string& text, double size,
                                 gfx::Color colour, gfx::TextAlignment alignment = gfx::TextAlignment::Left) {
  auto l = std::make_shared<ui::Label>(frame);
  l->setText(text);
  l->setFont(gfx::Font::systemFont(size));
  l->setTextColor(colour);
  l->setBackgroundColor(gfx::Color::clear());
  l->setTextAlignment(alignment);
  parent.addSubview(l);
  return l;
}

// A label as wide and high as its one-line text.
void fit(ui::Label& l) { l.setFrame({l.frame().origin, l.sizeThatFits({})}); }

// A rounded panel with a thin edge (the plan card, the team band, the buttons' ground).
std::shared_ptr<ui::View> card(const gfx::Rect& frame, gfx::Color fill, gfx::Color edge, double radius) {
  auto v = std::make_shared<ui::View>(frame);
  v->setBackgroundColor(fill);
  v->layer()->setCornerRadius(radius);
  v->layer()->setBorderWidth(1);
  v->layer()->setBorderColor(edge);
  return v;
}
constexpr gfx::Color kCard = gfx::Color::fromRGB(255, 250, 242);
constexpr gfx::Color kBand = gfx::Color::fromRGB(255, 244, 226);
constexpr gfx::Color kEdge = gfx::Color::fromRGB(228, 196, 150);

// The recogniser keeps its own copy of the action, so a lambda passed here must capture only what
// lives as long as the view. Interaction is switched on first because a view without it receives
// no touches.
void onTap(ui::View& view, std::function<void()> action) {
  view.setUserInteractionEnabled(true);
  ui::addGestureRecognizer(view, std::make_shared<ui::TapGestureRecognizer>([action](ui::GestureRecognizer&) { action(); }));
}

// A caption sized to its text, and a value below it.
std::shared_ptr<ui::Label> fitted(ui::View& parent, double x, double y, const std::string& text, double size,
                                  gfx::Color colour) {
  // The 10 by 10 size is only a start: fit replaces it with the measured size and keeps the
  // origin. The frame is therefore final on return, and callers place the next label from its maxX
  // or maxY.
  auto l = label(parent, {x, y, 10, 10}, text, size, colour);
  fit(*l);
  return l;
}

void dashes(ui::View& panel, double w) {
  // The row of hyphens has a fixed length while the panel's width follows the screen, so it is
  // centred and clipped to the frame. It takes y 101 to 111, above the buy buttons, which start at
  // 118 or 120 in their panels.
  auto line = label(panel, {0, 101, w, 10}, std::string(73, '-'), 10, kDash, gfx::TextAlignment::Center);
  line->setClipsToBounds(true);
}

using fnd::text::split;

// Characters of a UTF-8 text (what the attributed label's ranges count).
int64_t characters(const std::string& text) {
  int64_t n = 0;
  // Continuation bytes have the form 10xxxxxx and are skipped, so each character counts once by
  // its first byte. "累" is E7 B4 AF: E7 counts, B4 and AF do not, which gives 1.
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace YRKLTStarPlanCells_detail

namespace SPC = YRKLTStarPlanCells_detail;

// ---- the star team row ----

std::string YRKLTStarProjectCellView::rateText(const std::string& teamRate) {
  // Expects two parts, bets and wins: "10,7" becomes "近10投7中". An empty text, or one that does not
  // split into exactly two parts, falls back to the zero wording.
  const auto parts = SPC::split(teamRate, ',');
  if (teamRate.empty() || parts.size() != 2) return "近0投0中";
  return "近" + parts[0] + "投" + parts[1] + "中";
}

// The arguments are percentages already, not fractions, and are shown without decimals: 85.4 and
// 120.6 give "85%~121%".
std::string YRKLTStarProjectCellView::perText(double minPer, double maxPer) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0f%%~%.0f%%", minPer, maxPer);
  return buf;
}

// The organiser's row uses this too, so a change of format here shows in both cells.
std::string YRKLTStarProjectCellView::moneyText(double amount) {
  return CommonFormatFunc::getMoneyFormatStringWith(static_cast<double>(amount), false);
}

// layoutSubviews colours the digits by position and counts on four characters before the number
// and one after it. If this wording changes, the offsets there must change with it.
std::string YRKLTStarProjectCellView::totalWinText(uint64_t amount) {
  // Grouped from the whole number itself: a float would round sums past 16,777,216.
  return "累计中奖" + CommonFormatFunc::separatedDigitStringWithStr(std::to_string(amount)) + "元";
}

// The three status panels are built here together and stay in the view tree; later calls only
// hide, show, fill and measure them again. Creation order matters, since some frames are derived
// from labels made just before and later siblings are drawn over earlier ones.
YRKLTStarProjectCellView::YRKLTStarProjectCellView(const std::string& reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier) {
  const double screen = SPC::screenWidth();
  const double w = screen - 20;
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  setBackgroundColor(gfx::Color::clear());
  setFrame({0, 0, screen, kHeight});
  contentView()->setFrame({0, 0, screen, kHeight});
  contentView()->setBackgroundColor(gfx::Color::clear());
  auto& content = *contentView();

  mainView_ = std::make_shared<ui::View>(gfx::Rect{10, 64, w, 163});
  mainView_->setBackgroundColor(gfx::Color::clear());
  mainView_->setClipsToBounds(true);
  // The card starts one point above mainView_, which clips, so its top edge line is cut off and
  // the card seems to come out from under the band. Its bottom still meets the view's at 163,
  // because -1 + 164 = 163.
  mainView_->addSubview(SPC::card({0, -1, w, 164}, SPC::kCard, SPC::kEdge, 4));
  content.addSubview(mainView_);

  // The band covers y 5 to 69 and is added after mainView_, which starts at 64, so it lies over
  // the first 5 points of the plan card.
  auto band = SPC::card({10, 5, w, 64}, SPC::kBand, SPC::kEdge, 4);
  band->setTag(77777);
  content.addSubview(band);
  auto frameView = std::make_shared<ui::View>(gfx::Rect{10, (64 - 45) / 2.0, 45, 45});
  frameView->setBackgroundColor(gfx::Color::white());
  frameView->layer()->setCornerRadius(4);
  frameView->setClipsToBounds(true);
  frameView->setUserInteractionEnabled(false);
  imageTeamePicture_ = std::make_shared<AsyncImageView>(gfx::Rect{0, 0, 45, 45});
  frameView->addSubview(imageTeamePicture_);
  band->addSubview(frameView);
  nameArea_ = std::make_shared<ui::View>(gfx::Rect{60, (64 - 45) / 2.0, 194, 45});
  nameArea_->setBackgroundColor(gfx::Color::clear());
  band->addSubview(nameArea_);
  labelTeamName_ = SPC::label(*nameArea_, {0, 2, 10, 20}, "", 18, gfx::Color::black());
  labelTeamName_->setFont(gfx::Font::boldSystemFont(18));
  labelTeamName_->setAdjustsFontSizeToFitWidth(true);
  labelTeamName_->setMinimumScaleFactor(0.7);
  labelBuyAndWinCountWrapper_ = std::make_shared<ui::View>(gfx::Rect{0, 2, 60, 18});
  labelBuyAndWinCountWrapper_->setBackgroundColor(gfx::Color::fromRGB(251, 97, 32));
  labelBuyAndWinCountWrapper_->layer()->setCornerRadius(10);
  nameArea_->addSubview(labelBuyAndWinCountWrapper_);
  labelBuyAndWinCount_ = std::make_shared<YRKLTAttributedLabel>(gfx::Rect{8, 2, 44, 14});
  labelBuyAndWinCount_->setTextColor(gfx::Color::white());
  // The qualified name calls the base label's setFont directly, without virtual dispatch.
  labelBuyAndWinCount_->ui::Label::setFont(gfx::Font::systemFont(12));
  labelBuyAndWinCount_->setAlignment(ui::TextLayer::AlignmentMode::Center);
  labelBuyAndWinCountWrapper_->addSubview(labelBuyAndWinCount_);
  labelTotalWinAmt_ = std::make_shared<YRKLTAttributedLabel>(gfx::Rect{0, 27, 180, 16});
  labelTotalWinAmt_->ui::Label::setFont(gfx::Font::systemFont(12));
  labelTotalWinAmt_->setTextColor(SPC::kCaption);
  nameArea_->addSubview(labelTotalWinAmt_);
  auto arrow = std::make_shared<ui::ImageView>(gfx::Rect{180 - 4, (45 - 13) / 2.0, 8, 13});
  arrow->setImage(SPC::picture("arrow_17x27.png"));
  nameArea_->addSubview(arrow);
  // In the band's coordinates the line stands at 60 + 194 - 2 = 252, which is 192 inside
  // nameArea_. The room for the badge in layoutSubviews is worked out from this position.
  bandSeparator_ = SPC::card({60 + 194 - 2, 6 - 2, 1, 64 - 12}, SPC::kEdge, SPC::kEdge, 0);
  band->addSubview(bandSeparator_);
  gzBtn_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  gzBtn_->setTitle(std::string("+关注"));
  gzBtn_->setTitleColor(SPC::kRed);
  gzBtn_->titleLabel()->setFont(gfx::Font::systemFont(15));
  band->addSubview(gzBtn_);
  // Sets the button's frame as well as its title, so the font must already be chosen and the
  // button must exist.
  setFollowed(false);

  jzView_ = std::make_shared<ui::ImageView>(gfx::Rect{screen - 9 - 72, 64 + 2, 72, 37});
  // The cast holds because jzView_ was created as an ImageView just above; anything else put there
  // would make this static cast undefined.
  std::static_pointer_cast<ui::ImageView>(jzView_)->setImage(SPC::picture("star_time_bg.png"));
  labelRedFlag_ = SPC::label(*jzView_, {5, 4, 65, 29}, "", 10, gfx::Color::white());
  labelRedFlag_->setNumberOfLines(0);
  labelRedFlag_->setLineBreakMode(gfx::LineBreakMode::WordWrap);
  // Sits under the first line of labelRedFlag_ and is shown for a published plan. In pre-sale it
  // is hidden and the caption may wrap over the whole tag instead.
  labelCountDown_ = std::make_shared<YRKLTCountdownLabel>(gfx::Rect{9, 13, 60, 27});
  labelCountDown_->setFont(gfx::Font::systemFont(12));
  labelCountDown_->setTextColor(gfx::Color::white());
  labelCountDown_->setBackgroundColor(gfx::Color::clear());
  jzView_->addSubview(labelCountDown_);

  // Covers y 64 to 171 of the cell, which is 0 to 107 in the panels. The buy buttons begin at 118
  // or lower there, so this view can lie on top of the panels without taking their presses.
  auto tapArea = std::make_shared<ui::View>(gfx::Rect{10, 64, w, 107});
  tapArea->setBackgroundColor(gfx::Color::clear());
  tapArea->setIdentifier("star-plan-area");
  content.addSubview(tapArea);

  // The panels: pre-sale, published, none.
  const gfx::Rect bounds{0, 0, w, 163};
  unPublishedView_ = std::make_shared<ui::View>(bounds);
  unPublishedView_->setBackgroundColor(gfx::Color::clear());
  // Each label below is placed from the measured frame of an earlier one, so these statements
  // cannot be reordered freely. The origins stay as set here; when the figures change,
  // layoutSubviews only measures the sizes again.
  auto yjyl = SPC::fitted(*unPublishedView_, 20, 19, "预计盈利", 12, SPC::kCaption);
  labelYJYL_ = SPC::fitted(*unPublishedView_, yjyl->frame().maxX() + 10, 14, "0%~0%", 20, SPC::kRed);
  auto rgrs = SPC::fitted(*unPublishedView_, 20, labelYJYL_->frame().maxY() + 10, "认购人数(人)", 12, SPC::kCaption);
  labelRGRS_ = SPC::fitted(*unPublishedView_, 20, rgrs->frame().maxY() + 8, "0", 20, SPC::kRed);
  auto rgje = SPC::fitted(*unPublishedView_, 163, rgrs->frame().y(), "认购金额(元)", 12, SPC::kCaption);
  labelRGJE_ = SPC::fitted(*unPublishedView_, 163, rgje->frame().maxY() + 8, "000", 20, SPC::kRed);
  SPC::dashes(*unPublishedView_, w);
  const double presellBottom = 163 - 12;
  double x = 12;
  // Tags 1001 to 1003 mark the pre-sale buttons and 1011 to 1013 the published ones;
  // bottomBtnPressed maps both sets to the same three delegate calls. With 82 points of width and
  // a gap of 22 the buttons start at 12, 116 and 220.
  for (auto [title, tag] : {std::pair{"10元预投", 1001}, {"50元预投", 1002}, {"100元预投", 1003}}) {
    auto b = buyButton(*unPublishedView_, title, tag, x, presellBottom);
    x = b->frame().maxX() + 22;
  }
  mainView_->addSubview(unPublishedView_);

  publishedView_ = std::make_shared<ui::View>(bounds);
  publishedView_->setBackgroundColor(gfx::Color::clear());
  labelMatch1_ = SPC::label(*publishedView_, {20, 10, 10, 16}, "", 13, gfx::Color::fromRGB(64, 63, 59));
  labelMatch2_ = SPC::label(*publishedView_, {20, 30, 10, 16}, "", 13, gfx::Color::fromRGB(64, 63, 59));
  auto yqyl = SPC::fitted(*publishedView_, 20, 53, "预期盈利", 12, gfx::Color::fromRGB(139, 139, 139));
  labelYJYL_YS_ = SPC::fitted(*publishedView_, 20, yqyl->frame().maxY() + 5, "0%~0%", 20, SPC::kRed);
  auto faje = SPC::fitted(*publishedView_, 181, 53, "方案金额(元)", 12, gfx::Color::fromRGB(139, 139, 139));
  labelFAJE_ = SPC::fitted(*publishedView_, 181, faje->frame().maxY() + 5, "0", 20, SPC::kRed);
  SPC::dashes(*publishedView_, w);
  x = 12;
  for (auto [title, tag] : {std::pair{"抢购1倍", 1011}, {"抢购5倍", 1012}, {"抢购10倍", 1013}}) {
    auto b = buyButton(*publishedView_, title, tag, x, 163 - 10);
    x = b->frame().maxX() + 22;
  }
  mainView_->addSubview(publishedView_);

  noProjectionView_ = std::make_shared<ui::View>(bounds);
  noProjectionView_->setBackgroundColor(gfx::Color::clear());
  SPC::label(*noProjectionView_, bounds, "暂无明星方案", 14, gfx::Color::gray(), gfx::TextAlignment::Center);
  mainView_->addSubview(noProjectionView_);
  // Added after the card and the band so that the time tag is drawn over both. The tap area is
  // then brought in front of it, so a tap on the part of the tag it covers still opens the plan.
  content.addSubview(jzView_);
  content.bringSubviewToFront(&*tapArea);

  // The recognisers and buttons belong to the cell's own views, so they never outlive it.
  SPC::onTap(*nameArea_, [this] { projectDetailBtnPressed(); });
  SPC::onTap(*tapArea, [this] { mainViewPressed(); });
  gzBtn_->addTarget([this](ui::Control&, const ui::Event*) { guanZhuBtnPressed(); }, ui::ControlEvents::TouchUpInside);
  // Has to come last: it touches the three panels, the countdown and the time tag, which must all
  // exist by then. A fresh cell thus shows the panel for no plan until setModel gives it one.
  setProjectionStatus(0);
}

YRKLTStarProjectCellView::~YRKLTStarProjectCellView() {
  // Ends the countdown that setProjectionStatus may have started, so that it does not run on after
  // the cell.
  if (labelCountDown_) labelCountDown_->endCountdown();
}

// bottom is the lower edge of the button, not its top: with 151 and a height of 33 the button
// starts at y 118. The tag is captured by value, so the handler does not read it back from the
// button.
std::shared_ptr<ui::Button> YRKLTStarProjectCellView::buyButton(ui::View& panel, const char* title, int64_t tag,
                                                                double x, double bottom) {
  auto b = ui::Button::buttonWithType(ui::ButtonType::Custom);
  b->setTag(tag);
  b->setTitle(std::string(title));
  b->setTitleColor(gfx::Color::black());
  b->titleLabel()->setFont(gfx::Font::systemFont(14));
  b->setBackgroundColor(gfx::Color::fromRGB(255, 214, 90));
  b->layer()->setCornerRadius(5);
  b->layer()->setBorderWidth(1);
  b->layer()->setBorderColor(gfx::Color::fromRGB(226, 170, 40));
  b->setFrame({x, bottom - 33, 82, 33});
  b->addTarget([this, tag](ui::Control&, const ui::Event*) { bottomBtnPressed(tag); }, ui::ControlEvents::TouchUpInside);
  panel.addSubview(b);
  return b;
}

// Models are compared by pointer, so fields changed inside the item already shown do not refresh
// the cell; a new item must be passed for that. A null model falls back to status 0 and the panel
// for no plan.
void YRKLTStarProjectCellView::setModel(const std::shared_ptr<YRKLTTeamProjectItem>& model) {
  if (model == model_) return;
  model_ = model;
  // Runs after model_ is stored, because the countdown reads the end time from it, and before the
  // layout, because layoutSubviews chooses the figures by projectionStatus_.
  setProjectionStatus(model ? model->statusId : 0);
  setNeedsLayout();
  // Forces the layout now instead of at the next pass, so the texts and frames are up to date when
  // setModel returns.
  layoutIfNeeded();
}

// Hides the panels and ends the countdown before choosing, so a reused cell carries nothing over
// from its previous status. 2 is a published plan, 1 a pre-sale and 0 no plan.
void YRKLTStarProjectCellView::setProjectionStatus(int status) {
  projectionStatus_ = status;
  publishedView_->setHidden(true);
  unPublishedView_->setHidden(true);
  noProjectionView_->setHidden(true);
  labelCountDown_->endCountdown();
  if (status == 2) {
    publishedView_->setHidden(false);
    // A published status may arrive without a sold project; the panel is then shown but no
    // countdown starts. The check also protects front(), which is undefined on an empty list.
    if (model_ && model_->soldProjects && !model_->soldProjects->empty()) {
      labelCountDown_->setStartTimeEndTime(startTime_, model_->soldProjects->front()->endTime, "yyyy-MM-dd HH:mm:ss");
      labelCountDown_->startCountdown();
    }
  } else if (status == 1) {
    unPublishedView_->setHidden(false);
  } else if (status == 0) {
    noProjectionView_->setHidden(false);
  }
  jzView_->setHidden(status == 0);
}

void YRKLTStarProjectCellView::setFollowed(bool followed) {
  followed_ = followed;
  gzBtn_->setTitle(std::string(followed ? "已关注" : "+关注"));
  const gfx::Size s = gzBtn_->titleLabel()->sizeThatFits({});
  const double bandW = SPC::screenWidth() - 20;
  // The right edge stays 15 points from the band's end whatever the title's width. With a band of
  // 300 and a title 45 wide, x is 232 and the width 53, which ends at 285. The 8 extra points each
  // way are padding around the title.
  gzBtn_->setFrame({bandW - 15 - s.width - 8, (64 - s.height - 8) / 2, s.width + 8, s.height + 8});
}

void YRKLTStarProjectCellView::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  // Layout can run before any model is set; the texts given at construction then stay.
  if (!model_) return;
  const YRKLTTeamProjectItem& m = *model_;
  if (!m.teamIco.empty()) {
    // The name passed along with the address is the part after its last slash, "x.png" for
    // "a/b/x.png", or the whole text when there is no slash.
    const auto slash = m.teamIco.find_last_of('/');
    imageTeamePicture_->loadImageFromURL(m.teamIco, slash == std::string::npos ? m.teamIco : m.teamIco.substr(slash + 1),
                                         "StarProject", ui::ContentMode::ScaleToFill, false);
  }
  labelTeamName_->setText(m.teamName);
  SPC::fit(*labelTeamName_);
  labelBuyAndWinCount_->setText(rateText(m.teamRate));
  labelBuyAndWinCount_->setColor(gfx::Color::white(), 0, SPC::characters(rateText(m.teamRate)));
  // Measured anew on each layout, which drops the 4 points of width added further down, so
  // repeated layouts do not make the badge grow.
  SPC::fit(*labelBuyAndWinCount_);
  const gfx::Rect badge = labelBuyAndWinCount_->frame();
  // The badge ends before the line at the name area's right (in the name area, 2 points left of
  // its end); a long name gives way: smaller, then cut off at its end.
  const double badgeRoom = nameArea_->bounds().width() - 2 - 4 - (badge.width() + 20) - 8;
  // With a badge text 60 wide the room is 194 - 2 - 4 - 80 - 8 = 100. A wider name is cut to 100,
  // the badge then runs from 108 to 188 and ends 4 points before the line at 192. The max keeps
  // the width from going negative when the badge alone uses up the room.
  if (labelTeamName_->frame().width() > badgeRoom) {
    const gfx::Rect name = labelTeamName_->frame();
    labelTeamName_->setFrame({name.x(), name.y(), std::max(0.0, badgeRoom), name.height()});
  }
  // A little room past the measured text: the attributed text is laid out by its own layer.
  labelBuyAndWinCountWrapper_->setFrame({labelTeamName_->frame().maxX() + 8,
                                         labelTeamName_->frame().midY() - (badge.height() + 4) / 2, badge.width() + 20,
                                         badge.height() + 4});
  labelBuyAndWinCount_->setFrame({8, 2, badge.width() + 4, badge.height()});
  nameArea_->bringSubviewToFront(labelBuyAndWinCountWrapper_.get());  // over the arrow when the name is long
  const std::string total = totalWinText(m.totalWinAmt);
  labelTotalWinAmt_->setText(total);
  const int64_t digits = SPC::characters(total) - 5;  // between "累计中奖" and "元"
  // The range is a start and a length in characters, not bytes. For an amount of 500 the text has
  // 8 characters, so 3 of them from position 4 turn red.
  labelTotalWinAmt_->setColor(SPC::kRed, 4, digits);
  SPC::fit(*labelTotalWinAmt_);
  labelTotalWinAmt_->setFrame({0, labelTeamName_->frame().maxY() + 5, labelTotalWinAmt_->frame().width(),
                               labelTotalWinAmt_->frame().height()});
  if (projectionStatus_ == 2) {
    if (!m.soldProjects || m.soldProjects->empty()) return;
    const YRKLTSoldProjectsItem& sold = *m.soldProjects->front();
    labelRedFlag_->setText("截止时间");
    SPC::fit(*labelRedFlag_);
    labelCountDown_->setHidden(false);
    // Fills one match line if the plan has a match at that index. The checks cover a missing list
    // and a list with fewer than two matches, where at() would throw.
    auto vs = [&](size_t i, const std::shared_ptr<ui::Label>& l) {
      if (!sold.matchs || sold.matchs->size() <= i) return;
      l->setText(sold.matchs->at(i)->homeTeam + " vs " + sold.matchs->at(i)->awayTeam);
      SPC::fit(*l);
    };
    vs(0, labelMatch1_);
    vs(1, labelMatch2_);
    labelYJYL_YS_->setText(perText(sold.minPer, sold.maxPer));
    SPC::fit(*labelYJYL_YS_);
    labelFAJE_->setText(moneyText(sold.projectAmt));
    SPC::fit(*labelFAJE_);
  } else if (projectionStatus_ == 1) {
    // Without pre-sale data there is nothing to read, so the figures stay as they are; the name,
    // badge and total above have already been updated.
    if (!m.presellProject) return;
    const YRKLTPreSellProjectsItem& pre = *m.presellProject;
    labelRedFlag_->setText(pre.presellTime);
    // Restores the full frame, since the published branch shrinks this label to its caption and
    // the same cell can change from one status to the other. The pre-sale text needs the height to
    // wrap.
    labelRedFlag_->setFrame({5, 4, 65, 29});
    labelCountDown_->setHidden(true);
    labelYJYL_->setText(perText(pre.minPer, pre.maxPer));
    SPC::fit(*labelYJYL_);
    labelRGRS_->setText(moneyText(static_cast<double>(pre.count)));
    SPC::fit(*labelRGRS_);
    labelRGJE_->setText(moneyText(static_cast<double>(pre.buyedAmt)));
    SPC::fit(*labelRGJE_);
  }
}

void YRKLTStarProjectCellView::projectDetailBtnPressed() {
  if (auto d = delegate_.lock()) d->starProjectCellDidProjectDetailBtnPressed(*this);
}

void YRKLTStarProjectCellView::mainViewPressed() {
  if (auto d = delegate_.lock()) d->starprojectCellDidMainViewTapped(*this);
}

void YRKLTStarProjectCellView::guanZhuBtnPressed() {
  if (auto d = delegate_.lock()) d->starProjectCellDidFollowBtnPressed(*this);
}

// Both button sets end in the same three calls, and the flag tells the delegate whether a
// published plan or a pre-sale is meant. For example, 1012 in status 2 becomes button 2 with
// published true. Without a delegate or a plan the press is ignored.
void YRKLTStarProjectCellView::bottomBtnPressed(int64_t tag) {
  auto d = delegate_.lock();
  if (!d || projectionStatus_ == 0) return;
  const bool published = projectionStatus_ == 2;
  if (tag == 1001 || tag == 1011) d->starProjectCellDidBottomBtn1Pressed(*this, published);
  else if (tag == 1002 || tag == 1012) d->starProjectCellDidBottomBtn2Pressed(*this, published);
  else if (tag == 1003 || tag == 1013) d->starProjectCellDidBottomBtn3Pressed(*this, published);
}

// ---- the record line ----

YRKLTStarHistoryCell::YRKLTStarHistoryCell(const std::string& reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier) {
  setBackgroundColor(gfx::Color::clear());
  contentView()->setBackgroundColor(gfx::Color::clear());
  setFrame({0, 0, SPC::screenWidth() - 10, kHeight});
  auto plate = SPC::card({14, 18, 50, 20}, gfx::Color::fromRGB(119, 214, 132), gfx::Color::fromRGB(100, 190, 115), 4);
  dateLabel_ = SPC::label(*plate, {2, 0, 48, 20}, "", 16, gfx::Color::white(), gfx::TextAlignment::Center);
  contentView()->addSubview(plate);
  // The dot is centred at x 10 and y 28, the same height as the middle of the date plate (18 + 20
  // / 2).
  auto dot = std::make_shared<ui::View>(gfx::Rect{10 - 3.5, 28 - 4, 7, 8});
  dot->setBackgroundColor(gfx::Color::fromRGB(119, 214, 132));
  dot->layer()->setCornerRadius(4);
  contentView()->addSubview(dot);
}

// Takes five bytes from offset 5, the month and day of a text that begins like "2015-06-12", which
// gives "06-12". Texts of nine characters or fewer give an empty result, so substr cannot start
// past the end.
std::string YRKLTStarHistoryCell::dateText(const std::string& time) {
  if (SPC::characters(time) <= 9 || time.size() < 10) return "";
  return time.substr(5, 5);
}

// Created at first use and kept, so a reused row does not add a second label. The 10-point width
// is provisional; setHistoryItem measures it to the text.
const std::shared_ptr<ui::Label>& YRKLTStarHistoryCell::labelZJJE() {
  if (!labelZJJE_) {
    labelZJJE_ = SPC::label(*contentView(), {117, 0, 10, kHeight}, "", 16, SPC::kRed, gfx::TextAlignment::Center);
  }
  return labelZJJE_;
}

const std::shared_ptr<ui::Label>& YRKLTStarHistoryCell::labelYLL() {
  if (!labelYLL_) labelYLL_ = SPC::label(*contentView(), {240, 0, 10, kHeight}, "", 16, SPC::kRed);
  return labelYLL_;
}

// A null item, or the one already shown, leaves the row untouched. As the comparison is by
// pointer, an item edited in place is not redrawn.
void YRKLTStarHistoryCell::setHistoryItem(const std::shared_ptr<YRKLTStarHistoryItem>& item) {
  if (!item || item == item_) return;
  item_ = item;
  auto fit = [](const std::shared_ptr<ui::Label>& l, const std::string& text) {
    l->setText(text);
    SPC::fit(*l);
    // The size has just changed with the text, so the height is centred again, 8 points below the
    // row's middle; x stays at the label's column.
    l->setFrame({l->frame().x(), (kHeight - l->frame().height()) / 2 + 8, l->frame().width(), l->frame().height()});
  };
  const int64_t win = item->winAmt;
  // The sign is taken off before the digits are grouped and put back in front, so the grouping
  // sees digits only: -12345 is passed on as "12345".
  fit(labelZJJE(), (win < 0 ? "-" : "") + CommonFormatFunc::separatedDigitStringWithStr(std::to_string(win < 0 ? -win : win)));
  fit(labelYLL(), std::to_string(item->Rate) + "%");
  const std::string date = dateText(item->time);
  if (!date.empty()) dateLabel_->setText(date);
}

// ---- the organiser's row ----

YRKLTSuperBuyFollowCell::YRKLTSuperBuyFollowCell(const std::string& reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier) {
  const double w8 = SPC::screenWidth() - 8;
  setBackgroundColor(gfx::Color::clear());
  contentView()->setBackgroundColor(gfx::Color::clear());
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  setFrame({0, 0, SPC::screenWidth(), kHeight});
  auto& content = *contentView();
  auto header = SPC::card({4, 4, w8, 31}, gfx::Color::fromRGB(250, 208, 140), gfx::Color::fromRGB(240, 190, 110), 1);
  header->setClipsToBounds(true);
  SPC::label(*header, {10, 0, 120, 31}, "民间牛人", 16, gfx::Color::black());
  content.addSubview(header);
  // Starts at y 31 while the header ends at 35; being added later, it covers the header's lowest 4
  // points and the rounded corners there.
  auto footer = std::make_shared<ui::View>(gfx::Rect{4, 31, w8, 104});
  footer->setBackgroundColor(gfx::Color::white());
  footer->layer()->setCornerRadius(2);
  content.addSubview(footer);
  gameNameLabel_ = SPC::label(*footer, {0, 4, 75, 18}, "", 14, gfx::Color::black(), gfx::TextAlignment::Center);
  progressView_ = std::make_shared<YRKLTProgressView>(gfx::Rect{8, 30, 60, 60});
  footer->addSubview(progressView_);
  footer->addSubview(YRKLTUIUtil::imageViewForVerticalSeparatorWithFrame({75, 0, 3, 104}));
  auto organiser = std::make_shared<ui::ImageView>(gfx::Rect{84, 3, 16, 16});
  organiser->setImage(YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName(
      "organizer.png", YRKLTSportsLotteryImageCache::imagesFolder("YRKLTBuyFollow")));
  footer->addSubview(organiser);
  organierLabel_ = SPC::label(*footer, {105, 2, 94, 18}, "", 14, gfx::Color::black());
  // The width is chosen so that the view ends 5 points before the footer's right edge: 165 + (w8 -
  // 170) = w8 - 5.
  historyResultView_ = std::make_shared<YRKLTHistoryResultView>(gfx::Rect{165, 3, w8 - 170, 18}, "战绩", std::nullopt,
                                                                std::nullopt, 3);
  footer->addSubview(historyResultView_);
  SPC::label(*footer, {78, 26, 115, 15}, "剩余/总额(元)", 12, SPC::kCaption, gfx::TextAlignment::Center);
  SPC::label(*footer, {193, 26, 115, 15}, "累计中奖(元)", 12, SPC::kCaption, gfx::TextAlignment::Center);
  totalAmountLabel_ = SPC::label(*footer, {78, 44, 115, 18}, "", 14, SPC::kRed, gfx::TextAlignment::Center);
  totalWinLabel_ = SPC::label(*footer, {193, 44, 115, 18}, "", 14, SPC::kRed, gfx::TextAlignment::Center);
  footer->addSubview(YRKLTUIUtil::imageViewForHorizonSeparatorWithFrame({78, 64, w8 - 78, 1}));
  amountField_ = std::make_shared<ui::TextField>(gfx::Rect{81, 69, 111, 30});
  // Has the same frame as the text field and is added to the footer before it, so it lies beneath
  // and shows through the field's clear background.
  amountGround_ = SPC::card({81, 69, 111, 30}, gfx::Color::white(), gfx::Color::fromRGB(220, 190, 150), 4);
  footer->addSubview(amountGround_);
  amountField_->setBackgroundColor(gfx::Color::clear());
  // The text starts a little inside the ground's frame, not on it.
  amountField_->setLeftView(std::make_shared<ui::View>(gfx::Rect{0, 0, 6, 30}));
  amountField_->setLeftViewMode(ui::TextFieldViewMode::Always);
  amountField_->setKeyboardType(ui::KeyboardType::NumberPad);
  amountField_->setFont(gfx::Font::systemFont(14));
  footer->addSubview(amountField_);
  // Tag 0 buys the typed amount and tag 1 the whole remainder; buttonAction depends on these two
  // values.
  for (auto [title, tag, x] : {std::tuple{"抢购", 0, 195.0}, {"全包", 1, 254.0}}) {
    auto b = ui::Button::buttonWithType(ui::ButtonType::Custom);
    b->setTag(tag);
    b->setFrame({x, 69, 55, 30});
    b->setTitle(std::string(title));
    b->setTitleColor(gfx::Color::white());
    b->titleLabel()->setFont(gfx::Font::systemFont(14));
    b->setBackgroundColor(gfx::Color::fromRGB(233, 89, 89));
    b->layer()->setCornerRadius(4);
    // Before C++20 a lambda cannot portably capture a structured binding, so the tag is copied to
    // an ordinary variable first.
    const int64_t t = tag;
    b->addTarget([this, t](ui::Control&, const ui::Event*) { buttonAction(t); }, ui::ControlEvents::TouchUpInside);
    footer->addSubview(b);
  }
}

// The amounts are unsigned, so a plain subtraction would wrap to a huge number if more were bought
// than the total. Capping the bought amount prevents that: 1000 with 300 bought leaves 700, 1000
// with 1200 bought leaves 0. Without a plan it is 0.
uint64_t YRKLTSuperBuyFollowCell::remainder() const {
  if (!curData_) return 0;
  return curData_->totalAmount - std::min(curData_->totalAmount, curData_->buyedTotalAmount);
}

// Stores the plan first because remainder() reads curData_, not the argument. For a total of 1000
// with 300 bought the row shows "700/1000". After a null plan the old texts stay, but buttonAction
// ignores presses.
void YRKLTSuperBuyFollowCell::updateData(const std::shared_ptr<YRKLTProjectsListItem>& plan) {
  curData_ = plan;
  if (!plan) return;
  gameNameLabel_->setText(YRKLTLotteryInfoGetAndConvert::lotteryNameFromGameTypeId(plan->gameTypeId));
  organierLabel_->setText(plan->lotteryUserName);
  historyResultView_->updateView(plan->bettingScore, plan->saveScore);
  progressView_->setBuyRate(plan->buyedTotalRate, plan->fillTotalRate);
  totalAmountLabel_->setText(std::to_string(remainder()) + "/" + std::to_string(plan->totalAmount));
  totalWinLabel_->setText(YRKLTStarProjectCellView::moneyText(static_cast<double>(plan->winedAmt)));
  // Unlike the other two cells, this one does not skip a plan it already shows, so each update
  // with a plan also clears what the user has typed.
  amountField_->setText("");
  amountField_->setPlaceholder("剩余" + std::to_string(remainder()) + "元");
}

// Hands the plan and an amount as text to the delegate, which does the buying. A press without a
// delegate or a plan does nothing.
void YRKLTSuperBuyFollowCell::buttonAction(int64_t tag) {
  auto d = delegate_.lock();
  if (!d || !curData_) return;
  if (tag == 1) {
    d->buyFollowCell(curData_, std::to_string(remainder()));
    return;
  }
  if (tag != 0) return;
  const std::string typed = amountField_->text();
  // strtoll stops at the first character that is not part of a number, and an empty field reads as
  // 0. A negative entry turns into a huge unsigned value in the cast and is then refused by the
  // comparison below.
  const uint64_t asked = static_cast<uint64_t>(std::strtoll(typed.c_str(), nullptr, 10));
  // The remainder itself is allowed: with 700 left, 700 passes and 701 shows the toast without
  // reaching the delegate.
  if (asked > remainder()) {
    ui::ToastCenter::shared().show("还剩余" + std::to_string(remainder()) + "可购");
    return;
  }
  // Passes the text as typed rather than the parsed number, which serves only for the comparison.
  d->buyFollowCell(curData_, typed);
}

}  // namespace yrk
