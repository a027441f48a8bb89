/*
 * Draws the parts of a joint-purchase plan page and of a chase's progress: a payment panel,
 * message, organiser and subscription rows, and a draw pop-up. Layout and fixed captions are set
 * once in the constructors; the later data goes through updateData, which returns early and leaves
 * the old contents standing when the part it needs is missing. The exception is the draw pop-up,
 * which is filled while it is built. Texts with rules of their own come from static functions that
 * need no view, so they can be worked out apart from the screen. Taps leave through weakly held
 * delegates, and the views themselves change no plan.
 */
#include "YRKLTSolutionViews.h"

#include <cmath>
#include <cstdio>

#include "CommonFormatFunc.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/Screen.h"
#include "YRKLTAttributedViews.h"
#include "YRKLTHistoryResultView.h"
#include "YRKLTLotteryResultCell.h"
#include "Foundation/Text.h"
#include "YRKLTPlanReplies.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTSolutionViews_detail {

// Each group of views has its own detail namespace, so names such as kPanel or kText recur further
// down with other values. This one is used beyond the payment panel: the subscription header takes
// kLine from it, and the organiser row and the header take money().
constexpr gfx::Color kPanel = gfx::Color::fromRGB(255, 233, 201);
constexpr gfx::Color kBand = gfx::Color::fromRGB(248, 219, 175);
constexpr gfx::Color kLine = gfx::Color::fromRGB(213, 171, 106);
constexpr gfx::Color kText = gfx::Color::fromRGB(64, 63, 59);
constexpr gfx::Color kButton = gfx::Color::fromRGB(240, 120, 20);

// Gives the number without its unit; the callers append "元" themselves, and the styling functions
// count on that unit being the last character.
std::string money(double value) { return CommonFormatFunc::getMoneyFormatStringWith(static_cast<double>(value), true); }

}  // namespace YRKLTSolutionViews_detail

namespace SV = YRKLTSolutionViews_detail;

// The panel keeps only a weak reference to its delegate, so whoever creates the panel must keep
// the delegate alive for a payment to be reported.
YRKLTSolutionPayView::YRKLTSolutionPayView(const gfx::Rect& frame,
                                           const std::shared_ptr<YRKLTSolutionPayViewDelegate>& delegate,
                                           const std::shared_ptr<ui::TextFieldDelegate>& fieldDelegate)
    : ui::View(frame), delegate_(delegate) {
  const double w = frame.width(), h = frame.height();
  setBackgroundColor(SV::kPanel);
  auto band = std::make_shared<ui::View>(gfx::Rect{0, 0, w, 35});
  band->setBackgroundColor(SV::kBand);
  addSubview(band);
  auto caption = std::make_shared<ui::Label>(gfx::Rect{5, 5, 35, 25});
  caption->setText("认购: ");
  caption->setFont(gfx::Font::systemFont(13));
  caption->setTextColor(SV::kText);
  addSubview(caption);
  buyTF_ = std::make_shared<ui::TextField>(gfx::Rect{40, 5, 85, 25});
  buyTF_->setFont(gfx::Font::systemFont(13));
  buyTF_->setTextColor(gfx::Color::black());
  buyTF_->setBackgroundColor(gfx::Color::white());
  buyTF_->setKeyboardType(ui::KeyboardType::NumberPad);
  buyTF_->setPlaceholder("0");
  buyTF_->setDelegate(fieldDelegate);
  addSubview(buyTF_);
  // Builds one button and adds it to the panel. The tap handler copies the tag but holds a bare
  // `this`, so it may run only while the panel exists. It goes through buttonAction, so a tap and
  // a direct call with the same tag do the same thing.
  auto button = [&](const gfx::Rect& r, const char* title, int64_t tag, double size) {
    auto b = ui::Button::buttonWithType(ui::ButtonType::Custom);
    b->setFrame(r);
    b->setTag(tag);
    b->setTitle(std::string(title));
    b->setTitleColor(gfx::Color::white());
    b->titleLabel()->setFont(gfx::Font::systemFont(size));
    b->setBackgroundColor(SV::kButton);
    b->addTarget([this, tag](ui::Control&, const ui::Event*) { buttonAction(tag); }, ui::ControlEvents::TouchUpInside);
    addSubview(b);
  };
  button({130, 5, 60, 25}, "三分之一", 1011, 13);
  button({195, 5, 60, 25}, "半 包", 1012, 13);
  button({260, 5, 60, 25}, "全 包", 1013, 13);
  auto line = std::make_shared<ui::View>(gfx::Rect{0, 38, w, 1});
  line->setBackgroundColor(SV::kLine);
  addSubview(line);
  // Placed from the bottom edge: a panel 320 by 80 puts it at (120, 45), under the line at y 38.
  // With a height below 74 it would run into that line.
  button({(w - 80) / 2, h - 35, 80, 30}, "付款", 1003, 20);
}

void YRKLTSolutionPayView::updateData(const std::shared_ptr<YRKLTInterface208SubType1101>& reply) {
  // Without a plan the earlier limit stays in force. A new limit does not touch the amount already
  // in the field; that changes only when a fill button is used or the user types.
  if (!reply || !reply->projectInfo) return;
  maxCanBuy_ = reply->projectInfo->remainder();
}

void YRKLTSolutionPayView::buttonAction(int64_t tag) {
  const uint64_t m = maxCanBuy_;
  switch (tag) {
    // The share is rounded to whole units: with 100 left a third is 33.33 + 0.5, cut to 33, and
    // with 5 left a half is 2.5 + 0.5 = 3. With 1 left a third gives 0 but a half gives 1.
    case 1011: buyTF_->setText(std::to_string(third(m))); return;
    case 1012: buyTF_->setText(std::to_string(half(m))); return;
    case 1013: buyTF_->setText(std::to_string(m)); return;
    case 1003: {
      // The locked pointer keeps the delegate alive until the call returns. If it is already gone,
      // the tap does nothing.
      auto delegate = delegate_.lock();
      if (!delegate) return;
      const std::string text = buyTF_->text();
      uint64_t amount = 0;
      // The checks come before std::stoull because that throws on text without a number and on
      // overflow. Fifteen digits always fit in 64 bits. Input such as "12a", "-5" or a 16-digit
      // number leaves the amount at 0. The amount is not compared with maxCanBuy_ here, so the
      // delegate has to do that.
      if (!text.empty() && text.size() <= 15 && text.find_first_not_of("0123456789") == std::string::npos)
        amount = std::stoull(text);
      delegate->solutionPayView(*this, amount, 0);
      return;
    }
    default: return;
  }
}

namespace YRKLTSolutionContentCell_detail {

constexpr gfx::Color kSelected = gfx::Color::fromRGB(54, 54, 54);
constexpr gfx::Color kContent = gfx::Color::fromRGB(255, 231, 197);
constexpr gfx::Color kMessage = gfx::Color::fromRGB(180, 137, 69);

}  // namespace YRKLTSolutionContentCell_detail

namespace SCC = YRKLTSolutionContentCell_detail;

// Built with an empty message and a hidden emoticon, so a row that has not been filled shows only
// its ground colour.
YRKLTSolutionContentCell::YRKLTSolutionContentCell(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
  const double w = ui::Screen::main().bounds().width();
  setFrame({0, 0, w, 30});
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  auto selected = std::make_shared<ui::View>(bounds());
  selected->setBackgroundColor(SCC::kSelected);
  setSelectedBackgroundView(selected);
  auto content = contentView();
  content->setBackgroundColor(SCC::kContent);
  // Positions are shares of the screen width, not of the cell's: on a 320-point screen the field
  // starts at 112 and is 192 wide, with the emoticon at 64.
  messageTF_ = std::make_shared<ui::TextField>(gfx::Rect{0.35 * w, 0, 0.6 * w, 30});
  messageTF_->setTextAlignment(gfx::TextAlignment::Left);
  messageTF_->setFont(gfx::Font::systemFont(12));
  messageTF_->setTextColor(SCC::kMessage);
  messageTF_->setBackgroundColor(gfx::Color::clear());
  // Out of reach of touches rather than disabled: a disabled field greys its text, and the
  // message keeps its own colour.
  messageTF_->setUserInteractionEnabled(false);
  content->addSubview(messageTF_);
  emoticonIV_ = std::make_shared<ui::ImageView>(gfx::Rect{0.2 * w, 10, 24, 29});
  emoticonIV_->setImage(YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName(
      "emoticon.png", YRKLTSportsLotteryImageCache::imagesFolder("YRKLTBuyFollow")));
  emoticonIV_->setHidden(true);
  content->addSubview(emoticonIV_);
}

void YRKLTSolutionContentCell::updateData(const std::shared_ptr<YRKLTInterface208SubType1101>& reply,
                                          const std::optional<std::string>& textMessage) {
  // The text is settled before any control is touched, so the early return leaves the row wholly
  // as it was. A given message wins even when it is an empty string; only an absent one falls back
  // to the reply.
  std::string text;
  if (textMessage) {
    text = *textMessage;
  } else {
    if (!reply || !reply->betDescription) return;
    text = messageFor(*reply->betDescription);
  }
  const double w = ui::Screen::main().bounds().width();
  emoticonIV_->setHidden(false);
  // The field grows from 30 to 50 high, which puts its middle at 25, level with that of the
  // emoticon (10 + 29 / 2 = 24.5). Setting the frame again on later updates gives the same result.
  messageTF_->setFrame({0.35 * w, 0, 0.6 * w, 50});
  messageTF_->setText(std::move(text));
}

// Visibility is decided first, so the refuse code of a visible plan is ignored, as is the bet type
// of a hidden one. A hidden plan with refuse code 0, for instance, falls to the last message.
std::string YRKLTSolutionContentCell::messageFor(const YRKLTBetDescription& bet) {
  if (bet.isCanVisit) {
    if (bet.betTypeId == -1) return "此方案为先发后补，方案暂未补充！";
    if (bet.betTypeId == 3) return "此方案为单式投注，请登录网页查看！";
    return "";
  }
  if (bet.refuseCode == 2) return "此方案截止后才能查看！";
  if (bet.refuseCode == 3) return "此方案跟单后才能查看！";
  return "此方案保密！";
}

namespace YRKLTSolutionOrganizerCell_detail {

constexpr gfx::Color kCaption = gfx::Color::fromRGB(120, 120, 120);
constexpr gfx::Color kRed = gfx::Color::fromRGB(220, 40, 40);
// A height in points here, while kLine in the other namespaces of these views is a colour.
constexpr double kLine = 25;

std::shared_ptr<ui::Label> label(const gfx::Rect& frame, gfx::Color colour, double size) {
  return YRKLTUIUtil::plainLabel(frame, size, colour, gfx::TextAlignment::Natural);
}

}  // namespace YRKLTSolutionOrganizerCell_detail

namespace SOC = YRKLTSolutionOrganizerCell_detail;

YRKLTSolutionOrganizerCell::YRKLTSolutionOrganizerCell(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
  const double w = ui::Screen::main().bounds().width();
  setFrame({0, 0, w, kHeight});
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  setBackgroundColor(gfx::Color::white());
  auto selected = std::make_shared<ui::View>(bounds());
  selected->setBackgroundColor(gfx::Color::fromRGB(54, 54, 54));
  setSelectedBackgroundView(selected);
  auto content = contentView();
  content->setBackgroundColor(gfx::Color::white());
  const char* captions[] = {"发起人: ", "中奖记录: ", "本次佣金: "};
  // The captions stand at y 0, 25 and 50; the order of the array has to match the order of the
  // value labels placed beside them below.
  for (int i = 0; i < 3; ++i) {
    auto caption = SOC::label({5, SOC::kLine * i, 65, SOC::kLine}, SOC::kCaption, 12);
    caption->setText(std::string(captions[i]));
    content->addSubview(caption);
  }
  // The record sits at the right of the organiser's line, the name takes what is left of it.
  const double recordWidth = 0.46 * w;
  // On a 320-point screen the record is 147.2 wide and starts at 172.8, leaving the name 102.8
  // points from x 70. Both sizes come from recordWidth, so the two cannot overlap when it changes.
  organizerLabel_ = SOC::label({70, 0, w - recordWidth - 70, SOC::kLine}, gfx::Color::black(), 13);
  winHistoryLabel_ = SOC::label({70, SOC::kLine, w - 75, SOC::kLine}, gfx::Color::black(), 13);
  commissionAmountLabel_ = std::make_shared<YRKLTAttributedView>(gfx::Rect{70, 2 * SOC::kLine + 3, w - 75, SOC::kLine});
  commissionAmountLabel_->setBackgroundColor(gfx::Color::clear());
  historyResultView_ = std::make_shared<YRKLTHistoryResultView>(gfx::Rect{w - recordWidth, 0, recordWidth, SOC::kLine}, "",
                                                                std::nullopt, std::nullopt, 2);
  // Added before the value views so that it lies behind them: the commission spans y 53 to 78 and
  // would otherwise be partly covered by the strip that begins at 72.
  auto saw = std::make_shared<ui::ImageView>(gfx::Rect{0, 72, w, 17});
  saw->setImage(YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName(
      "serration_bg.png", YRKLTSportsLotteryImageCache::imagesFolder("YRKLTBuyFollow")));
  content->addSubview(saw);
  for (const auto& v : std::initializer_list<std::shared_ptr<ui::View>>{organizerLabel_, winHistoryLabel_,
                                                                        commissionAmountLabel_, historyResultView_})
    content->addSubview(v);
}

void YRKLTSolutionOrganizerCell::updateData(const std::shared_ptr<YRKLTInterface208SubType1101>& reply) {
  if (!reply || !reply->createrInfo) return;
  const auto& c = *reply->createrInfo;
  organizerLabel_->setText(c.userName);
  // Two 64-bit numbers of 20 digits, the ten spaces, two three-byte characters and the terminator
  // come to 57 bytes, so 96 holds any values. A longer wording has to be counted again, since
  // snprintf would cut it, possibly inside a character.
  char record[96];
  std::snprintf(record, sizeof record, "%llu元          %llu次", static_cast<unsigned long long>(c.winedAmount),
                static_cast<unsigned long long>(c.winedCount));
  winHistoryLabel_->setText(std::string(record));
  historyResultView_->updateView(c.scores, std::nullopt);
  // The text is made first and coloured afterwards; the plan may be missing from the reply, in
  // which case the line shows "--".
  commissionAmountLabel_->setText(commissionAttributedText(commissionText(*reply)));
}

std::string YRKLTSolutionOrganizerCell::commissionText(const YRKLTInterface208SubType1101& reply) {
  const auto& p = reply.projectInfo;
  // Up to and including step 5 the amount counts as unknown, so "--" is shown rather than a zero.
  // From step 6 on, a prize of 1000 at a rate of 0.05 gives money() the value 50.
  if (!p || p->sysProcessStepId <= 5) return "--";
  return SV::money(p->winAmount * p->commisionRate) + "元";
}

gfx::AttributedString YRKLTSolutionOrganizerCell::commissionAttributedText(const std::string& text) {
  gfx::TextAttributes big;
  big.font = gfx::Font::systemFont(16);
  big.foregroundColor = gfx::Color::black();
  gfx::AttributedString out(text, big);
  // The comparison has to match the placeholder of commissionText exactly; with another
  // placeholder its last character would be shrunk and the rest turned red. The length test keeps
  // the ranges below from starting before the text.
  if (text == "--" || out.length() < 2) return out;
  gfx::TextAttributes red, small;
  red.foregroundColor = SOC::kRed;
  small.font = gfx::Font::systemFont(12);
  small.foregroundColor = gfx::Color::black();
  // The ranges count characters, not bytes: "50.00元" has length 6, so 0 to 4 turn red and the
  // single character at 5 is the unit. `red` carries no font, which leaves the digits at 16
  // points.
  out.addAttributes(red, {0, out.length() - 1});
  out.addAttributes(small, {out.length() - 1, 1});
  return out;
}

namespace YRKLTMySubscriptionHeaderView_detail {

constexpr gfx::Color kGrey = gfx::Color::fromRGB(150, 150, 150);

std::shared_ptr<ui::Label> label(const gfx::Rect& frame, const std::string& text, double size, gfx::Color colour) {
  auto l = YRKLTUIUtil::plainLabel(frame, size, colour, gfx::TextAlignment::Natural);
  l->setText(text);
  return l;
}

// The image itself points down, so open needs no turn. The constructor and setArrowDirection both
// take the transform from here, which keeps the resting and the animated positions the same.
gfx::AffineTransform arrowTurn(bool open) {
  return open ? gfx::AffineTransform() : gfx::AffineTransform::rotation(M_PI / 2);
}

}  // namespace YRKLTMySubscriptionHeaderView_detail

namespace MSH = YRKLTMySubscriptionHeaderView_detail;

YRKLTMySubscriptionHeaderView::YRKLTMySubscriptionHeaderView(const gfx::Rect& frame) : ui::View(frame) {
  const double w = frame.width(), h = frame.height();
  setBackgroundColor(gfx::Color::white());
  addSubview(MSH::label({10, 0, 120, 25}, "我的认购", 12, MSH::kGrey));
  subscriptionLabel_ = MSH::label({10, 20, 120, 25}, "0元", 15, gfx::Color::black());
  addSubview(subscriptionLabel_);
  addSubview(MSH::label({140, 0, 120, 25}, "我的奖金", 12, MSH::kGrey));
  bounsLabel_ = std::make_shared<YRKLTAttributedView>(gfx::Rect{140, 20, 120, 25});
  bounsLabel_->setBackgroundColor(gfx::Color::clear());
  addSubview(bounsLabel_);
  arrowIV_ = std::make_shared<ui::ImageView>(gfx::Rect{w - 20, (h - 15) / 2, 13, 10});
  arrowIV_->setImage(YRKLTSportsLotteryImageCache::sharedImageCache().lotteryAnnouncementResizeImageWithName("announceMent_down_arrow.png"));
  arrowIV_->setTransform(MSH::arrowTurn(false));
  addSubview(arrowIV_);
  // Fixed at y 49, so it forms the bottom edge only for a header 50 points high, whereas the arrow
  // is placed from the frame's real height.
  auto line = std::make_shared<ui::View>(gfx::Rect{0, 49, ui::Screen::main().bounds().width(), 1});
  line->setBackgroundColor(SV::kLine);
  addSubview(line);
  // Added last and clear, so it lies over the labels and the arrow and takes the taps for the
  // whole header. A tap only reports to the delegate; the arrow turns when setArrowDirection is
  // called.
  tapButton_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  tapButton_->setFrame(bounds());
  tapButton_->setBackgroundColor(gfx::Color::clear());
  tapButton_->addTarget([this](ui::Control&, const ui::Event*) {
    if (auto d = delegate_.lock()) d->buttonClickWithOwner(*this);
  }, ui::ControlEvents::TouchUpInside);
  addSubview(tapButton_);
}

void YRKLTMySubscriptionHeaderView::setArrowDirection(bool open) {
  isOpen_ = open;
  // The animation block holds the arrow itself rather than `this`, so it does not depend on the
  // header still being there.
  auto arrow = arrowIV_;
  ui::View::animate(kArrowTurn, [arrow, open] { arrow->setTransform(MSH::arrowTurn(open)); });
}

void YRKLTMySubscriptionHeaderView::updateData(const std::shared_ptr<YRKLTInterface208SubType1101>& reply) {
  // Both parts are checked before the first label is set, so the shares and the bonus never come
  // from different replies.
  if (!reply || !reply->myJoinInfo || !reply->projectInfo) return;
  subscriptionLabel_->setText(subscriptionText(*reply));
  const auto& p = *reply->projectInfo;
  // The colour condition repeats the one bonusText uses to choose between the sum and "0.00元".
  // Change them together, or a placeholder could turn red or a real prize stay black.
  bounsLabel_->setText(bonusAttributedText(bonusText(*reply), p.sysProcessStepId > 5 && p.isWined));
}

gfx::AttributedString YRKLTMySubscriptionHeaderView::bonusAttributedText(const std::string& text, bool won) {
  gfx::TextAttributes big;
  big.font = gfx::Font::systemFont(16);
  big.foregroundColor = gfx::Color::black();
  gfx::AttributedString out(text, big);
  // A text of fewer than two characters has no amount in front of a unit, and an empty one would
  // give a range that starts before the text.
  if (out.length() < 2) return out;
  gfx::TextAttributes small;
  small.font = gfx::Font::systemFont(12);
  if (won) {
    gfx::TextAttributes red;
    red.foregroundColor = gfx::Color::fromRGB(220, 40, 40);
    out.addAttributes(red, {0, out.length() - 1});
  }
  // `small` sets only the font, so the unit keeps its black; the red range above stops one
  // character short of it.
  out.addAttributes(small, {out.length() - 1, 1});
  return out;
}

// Adds up the entries of the list, whose pointers must not be null: 10 and 5.5 give "15.50元". A
// missing list and an empty one both leave the sum at 0.
std::string YRKLTMySubscriptionHeaderView::subscriptionText(const YRKLTInterface208SubType1101& reply) {
  double sum = 0;
  if (reply.myJoinInfo)
    for (const auto& j : *reply.myJoinInfo) sum += j->amount;
  // Written as a negated comparison so that a sum that is not a number also ends up here, along
  // with zero and negative ones.
  if (!(sum > 0)) return "未认购";
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.2f元", sum);
  return buf;
}

std::string YRKLTMySubscriptionHeaderView::bonusText(const YRKLTInterface208SubType1101& reply) {
  double won = 0;
  if (reply.myJoinInfo)
    for (const auto& j : *reply.myJoinInfo) won += j->winedAmount;
  const auto& p = reply.projectInfo;
  // The plan decides, not the sum: winnings already present in the entries are held back until the
  // step is past 5 and the plan is marked as won.
  if (!p || p->sysProcessStepId <= 5 || !p->isWined) return "0.00元";
  return SV::money(won) + "元";
}


// ---------------------------------------------------------------- a chase's lines

namespace YRKLTFollowProgressCellView_detail {

constexpr gfx::Color kGround = gfx::Color::fromRGB(255, 233, 201);
constexpr gfx::Color kPanel = gfx::Color::fromRGB(250, 216, 165);
constexpr gfx::Color kText = gfx::Color::fromRGB(116, 87, 47);

}  // namespace YRKLTFollowProgressCellView_detail

namespace FPC = YRKLTFollowProgressCellView_detail;

// The panel stretches with the view, but the three labels keep the columns computed here, so a
// later change of width does not move them.
YRKLTFollowProgressCellView::YRKLTFollowProgressCellView(const gfx::Rect& frame) : ui::View(frame) {
  const double w = frame.width(), h = frame.height();
  setBackgroundColor(FPC::kGround);
  panel_ = std::make_shared<ui::View>(gfx::Rect{4, 2, w - 8, h - 4});
  panel_->setBackgroundColor(FPC::kPanel);
  panel_->layer()->setCornerRadius(5);
  panel_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth);
  addSubview(panel_);
  // Columns come from the screen width and are cut to whole points: 320 gives 100 each, starting
  // at 10, 110 and 210; 375 gives 118. A frame narrower than the screen would leave the last
  // column outside it.
  const double column = std::floor((ui::Screen::main().bounds().width() - 20) / 3);
  const gfx::TextAlignment alignments[] = {gfx::TextAlignment::Left, gfx::TextAlignment::Center, gfx::TextAlignment::Right};
  for (int i = 0; i < 3; ++i) {
    auto l = YRKLTUIUtil::plainLabel({10 + column * i, 0, column, 30}, 12, FPC::kText, alignments[i]);
    // The tag is the array index plus kGameTag, and label() reverses this. The three tag constants
    // must therefore stay consecutive and in column order.
    l->setTag(kGameTag + i);
    addSubview(l);
    labels_[i] = l;
  }
}

std::shared_ptr<YRKLTFollowProgressCellView> YRKLTFollowProgressCellView::generateView() {
  return std::make_shared<YRKLTFollowProgressCellView>(
      gfx::Rect{0, 0, ui::Screen::main().bounds().width(), commonCellHeight()});
}

std::shared_ptr<ui::Label> YRKLTFollowProgressCellView::label(int64_t tag) const {
  // Tag 9001 gives labels_[1]; a tag outside 9000 to 9002 gives null, so the array is never read
  // out of range.
  return tag >= kGameTag && tag <= kStatusTag ? labels_[tag - kGameTag] : nullptr;
}

void YRKLTFollowProgressCellView::updateData(const fnd::Value& data) {
  // A value holding another type, or none, yields null and ends the update. The label() calls
  // below need no check because their tags are all in range.
  auto line = data.objectAs<YRKLTFollowLinesItem>();
  if (!line) return;
  label(kGameTag)->setText(line->gameName);
  label(kMultipleTag)->setText(std::to_string(line->multiple));
  label(kStatusTag)->setText(line->statusName);
}

// ---------------------------------------------------------------- a chase issue's draw

YRKLTFollowResultView::YRKLTFollowResultView(const gfx::Rect& frame, int64_t type, const std::string& result, bool isUpArrow)
    : ui::View(frame), lotteryType_(type) {
  const double w = frame.width(), h = frame.height();
  setBackgroundColor(gfx::Color::clear());
  const gfx::Image bubble = YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName(
      isUpArrow ? "chase_popup_arrow_up.png" : "chase_popup_arrow_down.png",
      YRKLTSportsLotteryImageCache::imagesFolder("YRKLTBuyFollow"));
  background_ = std::make_shared<ui::ImageView>(gfx::Rect{10, 0, w - 20, h});
  // The 11-point cap goes on the edge that carries the arrow, the top for an upward one and the
  // bottom otherwise, so that stretching the bubble does not distort the arrow. The image choice
  // and the insets have to switch together.
  background_->setImage(bubble.stretchable(isUpArrow ? gfx::EdgeInsets{11, 26, 3, 4} : gfx::EdgeInsets{3, 26, 11, 4}));
  addSubview(background_);
  caption_ = YRKLTUIUtil::plainLabel({0, isUpArrow ? 5.0 : 0.0, 90, h - 5}, 13, gfx::Color::black(), gfx::TextAlignment::Right);
  caption_->setText(std::string("开奖号码:"));
  addSubview(caption_);
  // Moves the draw away from the arrow's side: for a pop-up of 320 by 50 the middle value is 10,
  // which becomes 15 with the arrow above and 8 with it below. The width is then 215, leaving 10
  // points free at the right.
  const gfx::Rect place{95, (h - 30) / 2 + (isUpArrow ? 5 : -2), w - 105, 25};
  // The game number picks only the kind of view; the filling below goes by the view's type. A new
  // game drawn by one of these views needs just its number here.
  if (type == 1) resultView_ = std::make_shared<YRKLTFuCai3DCellView>(place);
  else if (type == 2 || type == 3 || type == 4 || type == 204) resultView_ = std::make_shared<YRKLTShuangSeQiuCellView>(place);
  else if (type >= 5 && type <= 7) resultView_ = std::make_shared<YRKLTPaiLieSanCellView>(place);
  else if (type == 205) resultView_ = std::make_shared<YRKLTKuaiSanCellView>(place);
  else if (type == 207) resultView_ = std::make_shared<YRKLTPoker3CellView>(place, false, false);
  if (!resultView_) return;
  addSubview(resultView_);
  // Asked before the digit branch, because only this one fills the sum and the pattern; a Quick3
  // view that also passed the next test would lose them if the order were turned round.
  if (auto quick3 = std::dynamic_pointer_cast<YRKLTKuaiSanCellView>(resultView_)) {
    quick3->loadResultImage(result, true);
    // One sum feeds both labels, so the number shown and its pattern always agree.
    const int sum = YRKLTKuaiSanCellView::AndValues(result);
    quick3->valueLabel()->setText(fnd::format("和值:%d", sum));
    quick3->patternLabel()->setText(YRKLTKuaiSanCellView::kuaiSanPattern(sum));
  } else if (auto digits = std::dynamic_pointer_cast<YRKLTDigitalCellView>(resultView_)) {
    digits->loadResultImage(result, true);
  } else if (auto poker = std::dynamic_pointer_cast<YRKLTPoker3CellView>(resultView_)) {
    poker->loadPoker3Result(result);
  }
}

// ---------------------------------------------------------------- my subscriptions

namespace YRKLTMySubscriptionCells_detail {

constexpr gfx::Color kBrown = gfx::Color::fromRGB(116, 87, 47);
constexpr gfx::Color kRed = gfx::Color::fromRGB(220, 40, 40);
constexpr gfx::Color kRow = gfx::Color::fromRGB(255, 233, 201);
constexpr gfx::Color kLine = gfx::Color::fromRGB(213, 171, 106);

// The cell's look and its columns: x and width of column i (0 the number).
void style(ui::TableViewCell& cell, double lineY) {
  // Shared by the title and the info cell. It adds a new line view on each call, so it belongs in
  // a constructor and not in an update, where a reused cell would gather lines.
  cell.setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  cell.setBackgroundColor(kRow);
  cell.contentView()->setBackgroundColor(kRow);
  auto line = std::make_shared<ui::View>(gfx::Rect{0, lineY, ui::Screen::main().bounds().width(), 1});
  line->setBackgroundColor(kLine);
  cell.contentView()->addSubview(line);
}

gfx::Rect column(int i, double y, double h) {
  // The cast drops the fraction to keep the columns on whole points: 320 gives 90 (x 50, 140,
  // 230), and 375 gives 108 from 108.33. The fractions lost leave less than 3 points unused at the
  // right.
  const double w = static_cast<double>(static_cast<int64_t>((ui::Screen::main().bounds().width() - 50) / 3));
  return i == 0 ? gfx::Rect{0, y, 50, h} : gfx::Rect{50 + w * (i - 1), y, w, h};
}

std::shared_ptr<ui::Label> label(const gfx::Rect& frame, const std::string& text) {
  auto l = YRKLTUIUtil::plainLabel(frame, 12, kBrown, gfx::TextAlignment::Center);
  l->setText(text);
  return l;
}

// "<prefix><amount>元": the prefix red in 12 points, the amount in 16 in `amountColour`, "元" in 12.
gfx::AttributedString money(const std::string& prefix, double yuan, gfx::Color amountColour) {
  // Unlike the function of the same name used by the header, this returns styled text with the
  // unit included.
  gfx::TextAttributes small, big, mark;
  small.font = gfx::Font::systemFont(12);
  small.foregroundColor = kBrown;
  big.font = gfx::Font::systemFont(16);
  big.foregroundColor = amountColour;
  mark.font = gfx::Font::systemFont(12);
  mark.foregroundColor = kRed;
  gfx::AttributedString out;
  if (!prefix.empty()) out.append(gfx::AttributedString(prefix, mark));
  out.append(gfx::AttributedString(CommonFormatFunc::getMoneyFormatStringWith(static_cast<double>(yuan), true), big));
  out.append(gfx::AttributedString("元", small));
  // The alignment is laid over the finished text in a separate step, since the attributes of the
  // single pieces carry none. It adds only the paragraph style, so their fonts and colours remain.
  gfx::TextAttributes centred;
  centred.paragraphStyle = gfx::ParagraphStyle{gfx::TextAlignment::Center};
  out.addAttributes(centred, {0, out.length()});
  return out;
}

}  // namespace YRKLTMySubscriptionCells_detail

namespace MSC = YRKLTMySubscriptionCells_detail;

YRKLTMySubscriptionTitleCell::YRKLTMySubscriptionTitleCell(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
  MSC::style(*this, 25);
  const char* titles[] = {"序号", "认购金额", "时间", "奖金"};
  // Headings and values take their places from the same column() indexes, which is what keeps them
  // aligned; a new column has to be added in both cells.
  for (int i = 0; i < 4; ++i) contentView()->addSubview(MSC::label(MSC::column(i, 0, 25), titles[i]));
}

YRKLTMySubscriptionInfoCell::YRKLTMySubscriptionInfoCell(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
  MSC::style(*this, 29);
  numberLabel_ = MSC::label(MSC::column(0, 0, 30), "");
  buyAmountLabel_ = std::make_shared<YRKLTAttributedView>(MSC::column(1, 5, 30));
  timeLabel_ = MSC::label(MSC::column(2, 0, 30), "");
  bounsLabel_ = std::make_shared<YRKLTAttributedView>(MSC::column(3, 5, 30));
  // The labels are cleared so that the row colour set by style() shows through.
  for (const auto& v : std::initializer_list<std::shared_ptr<ui::View>>{numberLabel_, buyAmountLabel_, timeLabel_, bounsLabel_}) {
    v->setBackgroundColor(gfx::Color::clear());
    contentView()->addSubview(v);
  }
}

gfx::AttributedString YRKLTMySubscriptionInfoCell::amountText(const YRKLTMyJoinInfo& join) {
  // Only type 2 gets the red mark; for other types the empty prefix adds no piece at all. The
  // amount stays brown in both cases.
  return MSC::money(join.type == 2 ? "[保] " : "", join.amount, MSC::kBrown);
}

gfx::AttributedString YRKLTMySubscriptionInfoCell::bonusText(const YRKLTMyJoinInfo& join) {
  // Red whatever the amount, so a share that won nothing shows a red zero; unlike the header, this
  // does not look at the plan's step.
  return MSC::money("", join.winedAmount, MSC::kRed);
}

std::string YRKLTMySubscriptionInfoCell::timeText(const YRKLTMyJoinInfo& join) {
  // Drops the year and the seconds, so "09:30:15" ends as "09:30". A time that cannot be converted
  // gives an empty label rather than the raw text.
  return CommonFormatFunc::formatDateSrcFormatDestFormat(join.time, "yyyy'-'MM'-'dd' 'HH':'mm':'ss", "MM'-'dd' 'HH':'mm")
      .value_or("");
}

void YRKLTMySubscriptionInfoCell::updateData(const std::shared_ptr<YRKLTMyJoinInfo>& join, int64_t index) {
  if (!join) return;
  // The index is shown as given, so the caller decides where the numbering starts. A null share
  // returns before this, and a reused cell then keeps the values of its former row.
  numberLabel_->setText(std::to_string(index));
  buyAmountLabel_->setText(amountText(*join));
  timeLabel_->setText(timeText(*join));
  bounsLabel_->setText(bonusText(*join));
}

}  // namespace yrk
