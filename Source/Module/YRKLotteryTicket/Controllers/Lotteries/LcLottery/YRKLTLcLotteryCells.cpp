/*
 * Builds the date headers and match rows of the basketball list, fills them from match entities
 * and passes touches on to delegates. A row goes through two stages: loadUIData creates the views,
 * then showEntity and showCathecticView write data into them, so loadUIData has to come first or
 * the fill methods meet null views. Each play extends the base row's loadUIData with its own
 * option views, whose tags are indexes into the option list. A touch travels from the view to the
 * cell and on to a weakly held delegate; the cells receive the options and the chosen set as const
 * and keep no copy of the choice.
 */
#include "YRKLTLcLotteryCells.h"

#include <cstdlib>
#include <numbers>

#include "UIKit/Label.h"
#include "UIKit/Screen.h"
#include "UIKit/TapGestureRecognizer.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTLcLotteryCells_detail {

constexpr gfx::Color kRule = gfx::Color::fromRGB(226, 226, 226);
constexpr gfx::Color kGrey = gfx::Color::fromRGB(140, 141, 143);
constexpr gfx::Color kDark = gfx::Color::fromRGB(49, 50, 52);

// The layout pass and the tap animation both take the arrow's angle from here, so the two can't
// disagree about the folded position.
gfx::AffineTransform turnFor(bool collapse) {
  return collapse ? gfx::AffineTransform::rotation(-std::numbers::pi / 2) : gfx::AffineTransform::identity();
}

// An empty frame is fine for layers that are placed later, as the row's number, time and team
// layers are.
std::shared_ptr<ui::TextLayer> centred(const gfx::Rect& frame, double size, gfx::Color color, const std::string& text = "") {
  auto layer = YRKLTUIUtil::createTextLayerWithFrame(frame, text, size, color);
  layer->setAlignmentMode(ui::TextLayer::AlignmentMode::Center);
  return layer;
}

}  // namespace YRKLTLcLotteryCells_detail

namespace lcc = YRKLTLcLotteryCells_detail;

// strtod reads the leading number and gives 0 when there is none. So "-3.5" is blue, while "+5.5",
// "0" and an empty string are red.
gfx::Color lcHandicapColor(const std::string& rqs) {
  return std::strtod(rqs.c_str(), nullptr) < 0 ? gfx::Color::fromRGB(60, 80, 160) : gfx::Color::fromRGB(215, 10, 0);
}

// ---------------------------------------------------------------- header

YRKLTLcLotteryHeaderView::YRKLTLcLotteryHeaderView(const gfx::Rect& frame, uint64_t section)
    : ui::ImageView(frame), section_(section) {
  const double h = frame.size.height;
  setBackgroundColor(gfx::Color::white());
  // As in UIKit, an image view takes no touches unless told to; without this the header's tap
  // would not arrive.
  setUserInteractionEnabled(true);
  indicatorView_ = std::make_shared<ui::ImageView>(gfx::Rect{8, (h - 13) / 2, 10, 5});
  indicatorView_->setImage(YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName(
      "grayArrowDown.png", YRKLTSportsLotteryImageCache::imagesFolder("YRKLTMyTicketImage")));
  addSubview(indicatorView_);
  dateLayer_ = YRKLTUIUtil::createTextLayerWithFrame({40, 5, 100, 20}, 13, gfx::Color::fromRGB(119, 119, 119));
  countLayer_ = YRKLTUIUtil::createTextLayerWithFrame({150, 5, 100, 20}, 13, gfx::Color::fromRGB(119, 119, 119));
  layer()->addSublayer(dateLayer_);
  layer()->addSublayer(countLayer_);
}

void YRKLTLcLotteryHeaderView::didMoveToSuperview() {
  ui::ImageView::didMoveToSuperview();
  // A view can change superview more than once. The guard keeps a single recogniser; with two, one
  // tap would flip the state twice and seem to do nothing.
  if (tap_) return;
  // A tap, not any lifted finger: a touch that slides across the header leaves the group as it is.
  tap_ = std::make_shared<ui::TapGestureRecognizer>([](ui::GestureRecognizer& tap) {
    // The header is found through the recogniser, not captured: the header owns tap_, so a shared
    // pointer to it in this closure would keep both alive forever.
    if (auto header = std::dynamic_pointer_cast<YRKLTLcLotteryHeaderView>(tap.view())) header->tapHandle();
  });
  ui::addGestureRecognizer(*this, tap_);
}

// Sets the state without animation and without telling the delegate, so a list can restore a
// header's fold while filling it. The arrow follows at the next layout pass.
void YRKLTLcLotteryHeaderView::setCollapse(bool collapse) {
  collapse_ = collapse;
  setNeedsLayout();
}

void YRKLTLcLotteryHeaderView::layoutSubviews() {
  ui::ImageView::layoutSubviews();
  indicatorView_->setTransform(lcc::turnFor(collapse_));
}

// The state flips at once, but the delegate hears of it only when the 0.1 s turn has ended. Both
// closures hold a shared pointer, so the header outlives the animation even if the list drops it;
// the header must therefore be owned by a shared_ptr, or shared_from_this throws.
void YRKLTLcLotteryHeaderView::tapHandle() {
  collapse_ = !collapse_;
  auto self = std::static_pointer_cast<YRKLTLcLotteryHeaderView>(shared_from_this());
  ui::View::animate(
      0.1, [self] { self->indicatorView_->setTransform(lcc::turnFor(self->collapse_)); },
      [self](bool) {
        // collapse_ is read when the animation ends, not when the tap came, so the delegate gets
        // the header's state as of now. It may also have gone away in the meantime, hence the lock
        // here.
        if (const auto d = self->delegate_.lock()) d->headerViewCollapse(*self, self->collapse_);
      });
}

// ---------------------------------------------------------------- base cell

double YRKLTLcLotteryBaseCell::w(double points) { return points * ui::Screen::main().bounds().width() / 320; }

YRKLTLcLotteryBaseCell::YRKLTLcLotteryBaseCell(const std::string& reuseIdentifier)
    : YRKLTSportsLotteryAccordionCell(ui::TableViewCellStyle::Default, reuseIdentifier) {}

void YRKLTLcLotteryBaseCell::loadUIData() {
  // baseView_ doubles as the mark that the common views exist.
  if (baseView_) return;
  setBackgroundColor(gfx::Color::clear());
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  baseView_ = std::make_shared<ui::ImageView>();
  baseView_->setBackgroundColor(gfx::Color::white());
  // The header button and the whole option area lie inside this image view, so their touches
  // depend on it accepting them.
  baseView_->setUserInteractionEnabled(true);
  contentView()->addSubview(baseView_);

  leftColumn_ = std::make_shared<ui::Button>();
  leftColumn_->setTag(0);
  // The left column is display only; with touches off it sends no action, although it is a button.
  leftColumn_->setUserInteractionEnabled(false);
  baseView_->addSubview(leftColumn_);
  orderNumberLayer_ = lcc::centred({}, 12, lcc::kDark);
  endTimeLayer_ = lcc::centred({}, 11, lcc::kGrey);
  leftColumn_->layer()->addSublayer(orderNumberLayer_);
  leftColumn_->layer()->addSublayer(endTimeLayer_);
  competitionField_ = std::make_shared<ui::TextField>();
  competitionField_->setFont(gfx::Font::systemFont(12));
  competitionField_->setTextAlignment(gfx::TextAlignment::Center);
  competitionField_->setTextColor(gfx::Color::white());
  competitionField_->layer()->setCornerRadius(3);
  competitionField_->setUserInteractionEnabled(false);
  leftColumn_->addSubview(competitionField_);

  // The header is one button under the team names, 34 points high. The option area starts at y 34,
  // just below the rule drawn at 33.
  expandCathecticButton_ = makeButton({w(69), 0, w(252), 34}, &YRKLTLcLotteryBaseCell::onCathecticExpand);
  expandCathecticButton_->setTag(2);
  baseView_->addSubview(expandCathecticButton_);
  // The team layers get no frame here because each play sets its own widths; VS has the same place
  // in all of them.
  homeTeamLayer_ = lcc::centred({}, 16, lcc::kDark);
  awayTeamLayer_ = lcc::centred({}, 16, lcc::kDark);
  versusLayer_ = lcc::centred({w(110), 7, 30, 25}, 16, lcc::kGrey, "VS");
  for (const auto& layer : {homeTeamLayer_, awayTeamLayer_, versusLayer_}) layer->setCornerRadius(5);
  expandCathecticButton_->layer()->addSublayer(homeTeamLayer_);
  expandCathecticButton_->layer()->addSublayer(awayTeamLayer_);
  expandCathecticButton_->layer()->addSublayer(versusLayer_);

  cathecticView_ = std::make_shared<ui::View>();
  cathecticView_->setBackgroundColor(gfx::Color::clear());
  // Clipping lets the area's height decide what shows: options that reach past its frame are cut
  // off instead of running into the next row.
  cathecticView_->setClipsToBounds(true);
  baseView_->addSubview(cathecticView_);
  baseView_->layer()->addSublayer(YRKLTUIUtil::colorLayerForSeparatorWithFrame({w(69), 33, w(252), 1}, lcc::kRule));
}

// Sets the row's height and everything that depends on it. The header takes the top 34 points and
// the option area gets the rest, so a height of 70 leaves 36 and a height of 100 leaves 66. Needs
// the views of the base loadUIData, and resets the option area's frame, so a play that wants
// another one must set it afterwards.
void YRKLTLcLotteryBaseCell::placeLeftColumn(double height, double numberY, double timeY, double competitionY) {
  const double W = ui::Screen::main().bounds().width();
  baseView_->setFrame({0, 0, W, height});
  leftColumn_->setFrame({0, 0, w(69), height});
  orderNumberLayer_->setFrame({0, numberY, w(69), 15});
  endTimeLayer_->setFrame({0, timeY, w(69), 15});
  competitionField_->setFrame({10, competitionY, w(69) - 20, 16});
  // Made on the first call and only moved after that, because the mixed row calls this again
  // whenever its height changes.
  if (!sepLine_) {
    sepLine_ = YRKLTUIUtil::colorLayerForSeparatorWithFrame({}, lcc::kRule);
    baseView_->layer()->addSublayer(sepLine_);
  }
  sepLine_->setFrame({w(69) - 1, 0, 1, height - 1});
  cathecticView_->setFrame({w(69), 34, w(252), height - 34});
}

// The tag is the option's index in the match model and the only link between a view and its
// option. showCathecticView looks up the entity and the chosen state by it, so a play must give
// each option its own tag.
std::shared_ptr<YRKLTSportsLotteryCathecticItemView> YRKLTLcLotteryBaseCell::addOption(int64_t tag, const gfx::Rect& frame) {
  // The cell hears its options from the start, before the first fill.
  auto view = YRKLTSportsLotteryCathecticItemView::cathecticItemViewWithFrameBgImages(
      frame, std::dynamic_pointer_cast<YRKLTCathecticItemViewDelegate>(weak_from_this().lock()),
      gfx::Color::fromRGB(75, 75, 75), gfx::Color::white(), gfx::Image{},
      YRKLTSportsLotteryImageCache::sharedImageCache().sportsLotteryImageWithName("cathectic_selected2@2x.png"));
  view->setSelectedBgColor(gfx::Color::fromRGB(226, 8, 7));
  view->setTag(tag);
  cathecticView_->addSubview(view);
  return view;
}

// Rules are subviews of the option area, beside the options, which is why optionViews has to
// filter.
void YRKLTLcLotteryBaseCell::addRule(const gfx::Rect& frame) { cathecticView_->addSubview(YRKLTUIUtil::viewForColor(lcc::kRule, frame)); }

// The closure holds a plain pointer on purpose: the cell owns the button, and a shared pointer
// back would form a cycle that never frees the row. Actions must be members of the base class to
// fit the parameter type.
std::shared_ptr<ui::Button> YRKLTLcLotteryBaseCell::makeButton(const gfx::Rect& frame, void (YRKLTLcLotteryBaseCell::*action)()) {
  auto* self = this;
  YRKLTUIUtil::ButtonLook look;
  return YRKLTUIUtil::createButton(frame, [self, action](ui::Control&, const ui::Event*) { (self->*action)(); }, look);
}

void YRKLTLcLotteryBaseCell::showEntity(const YRKLTLcLotteryMatchEntity& e) {
  // A full timestamp has 19 characters, and the five from position 11 are hours and minutes:
  // "2000-01-02 19:30:00" gives "19:30". Text of another length is shown whole, which also keeps
  // substr from throwing on a short string.
  const std::string deadline = e.endTime.size() == 19 ? e.endTime.substr(11, 5) : e.endTime;
  endTimeLayer_->setString(deadline + "截止");
  orderNumberLayer_->setString(e.orderNumberName);
  competitionField_->setText(e.competitionName);
  competitionField_->setBackgroundColor(e.color);
  homeTeamLayer_->setString(e.homeTeamName);
  awayTeamLayer_->setString(e.awayTeamName);
  // Rows are reused, so a match that is not hot must hide the badge left by an earlier one. The
  // badge is created only when a hot match first needs it.
  if (!e.isHot) {
    if (hotImageView_) hotImageView_->setHidden(true);
    return;
  }
  if (!hotImageView_) {
    hotImageView_ = std::make_shared<ui::ImageView>(gfx::Rect{w(69), 0, 22, 20});
    hotImageView_->setImage(YRKLTSportsLotteryImageCache::sharedImageCache().bundleImageWithName("hot@2x.png"));
    baseView_->addSubview(hotImageView_);
  }
  hotImageView_->setHidden(false);
}

// Picks by type, not by tag, since rules, labels, buttons and covers share the same parent.
std::vector<std::shared_ptr<YRKLTSportsLotteryCathecticItemView>> YRKLTLcLotteryBaseCell::optionViews() const {
  std::vector<std::shared_ptr<YRKLTSportsLotteryCathecticItemView>> out;
  for (const auto& v : cathecticView_->subviews())
    if (auto o = std::dynamic_pointer_cast<YRKLTSportsLotteryCathecticItemView>(v)) out.push_back(o);
  return out;
}

// Brings each option view in line with the model. With two options, tags 0 and 1 get their
// entities, while a view with tag 2 shows "--" and is disabled. Every branch sets the enabled
// state, so nothing remains from the match the row showed before. The cell must be owned by a
// shared_ptr, or shared_from_this throws.
void YRKLTLcLotteryBaseCell::showCathecticView(const YRKLTCathecticList& options, const std::set<uint64_t>& chosen) {
  auto self = std::dynamic_pointer_cast<YRKLTCathecticItemViewDelegate>(shared_from_this());
  for (const auto& view : optionViews()) {
    const auto tag = static_cast<uint64_t>(view->tag());
    view->setDelegate(self);
    if (tag < options.size()) {
      view->setEntity(options[tag]);
      view->setEnabled(true);
    } else {
      // The match does not offer this play.
      view->setEntity(nullptr);
      view->setText("--");
      view->setEnabled(false);
    }
    // Written back so that the tag is still the model index whatever setEntity and setText did to
    // the view; the next fill and the delegate rely on it.
    view->setTag(static_cast<int64_t>(tag));
    view->setSelected(chosen.count(tag) > 0);
  }
}

// The new state and the entity are not passed on; the delegate gets the view and can read its tag
// to know which option was touched.
void YRKLTLcLotteryBaseCell::cathecticItemViewSelectedEntity(YRKLTSportsLotteryCathecticItemView& view, bool,
                                                             const YRKLTCathecticItemPtr&) {
  if (auto d = delegate()) d->cathecticWithView(*this, view);
}

// This and the two actions below do nothing once the delegate is gone, as it is held weakly.
void YRKLTLcLotteryBaseCell::onCathecticExpand() {
  if (auto d = delegate()) d->expandWithLotteryCell(*this);
}
void YRKLTLcLotteryBaseCell::onRqs() {
  if (auto d = delegate()) d->concedeChangList(*this);
}
void YRKLTLcLotteryBaseCell::onTotal() {
  if (auto d = delegate()) d->totalChangList(*this);
}

// ---------------------------------------------------------------- the plays

void YRKLTLcSfLotteryCell::loadUIData() {
  YRKLTLcLotteryBaseCell::loadUIData();
  placeLeftColumn(70, 10, 26, 42);
  awayTeamLayer_->setFrame({0, 7, 110, 25});
  homeTeamLayer_->setFrame({w(140), 7, w(110), 25});
  // The home side's loss is option 0 and sits under the away team; its win is option 1, under the
  // home team.
  addOption(0, {0, 0, w(125), 35});
  addOption(1, {w(126), 0, w(125), 35});
  addRule({w(125), 0, 1, 35});
}

void YRKLTLcRfsfLotteryCell::loadUIData() {
  YRKLTLcLotteryBaseCell::loadUIData();
  placeLeftColumn(70, 10, 26, 42);
  awayTeamLayer_->setFrame({0, 7, 110, 25});
  homeTeamLayer_->setFrame({w(140), 7, w(110), 25});
  addOption(0, {0, 0, w(83), 35});
  // The handicap sits between the options. The base showEntity does not know this button, so its
  // title has to be set through rqsButton().
  rqsButton_ = makeButton({w(84), 0, w(83), 35}, &YRKLTLcLotteryBaseCell::onRqs);
  rqsButton_->setBackgroundColor(gfx::Color::fromRGB(244, 232, 210));
  rqsButton_->titleLabel()->setFont(gfx::Font::systemFont(14));
  cathecticView_->addSubview(rqsButton_);
  addOption(1, {w(168), 0, w(83), 35});
  addRule({w(83), 0, 1, 35});
  addRule({w(166), 0, 1, 35});
}

// This play has no option views, so the base showCathecticView finds nothing to fill; the choice
// appears as the title of cathecticButton_, which opens the same expand page as the header.
void YRKLTLcSfcLotteryCell::loadUIData() {
  YRKLTLcLotteryBaseCell::loadUIData();
  placeLeftColumn(70, 10, 26, 42);
  awayTeamLayer_->setFrame({w(30), 7, w(80), 25});
  homeTeamLayer_->setFrame({w(140), 7, w(80), 25});
  cathecticButton_ = makeButton({2, 3, w(245), 29}, &YRKLTLcLotteryBaseCell::onCathecticExpand);
  cathecticButton_->setTitleColor(gfx::Color::fromRGB(65, 65, 65));
  cathecticButton_->titleLabel()->setFont(gfx::Font::systemFont(16));
  cathecticButton_->titleLabel()->setLineBreakMode(gfx::LineBreakMode::TruncateTail);
  cathecticButton_->setTitleEdgeInsets({0, 10, 0, 10});
  cathecticView_->addSubview(cathecticButton_);
  if (listForm_) {
    auto arrow = std::make_shared<ui::ImageView>(gfx::Rect{w(230), 10, 11, 13});
    arrow->setImage(YRKLTSportsLotteryImageCache::sharedImageCache().bundleImageWithName("grayArrowRight.png"));
    expandCathecticButton_->addSubview(arrow);
  }
}

void YRKLTLcDxfLotteryCell::loadUIData() {
  YRKLTLcLotteryBaseCell::loadUIData();
  // Height 100 leaves 66 points for options: a 32-point label row, a 1-point rule at 32 and a
  // 32-point option row from 33.
  placeLeftColumn(100, 22, 40, 60);
  awayTeamLayer_->setFrame({0, 7, 110, 25});
  homeTeamLayer_->setFrame({w(140), 7, w(110), 25});
  const std::pair<const char*, gfx::Rect> labels[] = {
      {"大分", {0, 0, w(83), 32}}, {"总分", {w(84), 0, w(84), 32}}, {"小分", {w(168), 0, w(83), 32}}};
  for (const auto& [text, frame] : labels)
    cathecticView_->addSubview(YRKLTUIUtil::createLabelWithFrame(frame, text, lcc::kGrey, gfx::Font::systemFont(15)));
  addOption(0, {0, 33, w(83), 32});
  totalScoreButton_ = makeButton({w(84), 33, w(84), 32}, &YRKLTLcLotteryBaseCell::onTotal);
  totalScoreButton_->setTitleColor(gfx::Color::fromRGB(65, 65, 65));
  totalScoreButton_->setBackgroundColor(gfx::Color::fromRGB(254, 242, 230));
  totalScoreButton_->titleLabel()->setFont(gfx::Font::systemFont(14));
  cathecticView_->addSubview(totalScoreButton_);
  addOption(1, {w(168), 33, w(83), 32});
  addRule({0, 32, w(252), 1});
  addRule({w(83), 0, 1, 65});
  addRule({w(167), 0, 1, 65});
}

void YRKLTLcHtLotteryCell::loadUIData() {
  YRKLTLcLotteryBaseCell::loadUIData();
  awayTeamLayer_->setFrame({w(30), 7, w(80), 25});
  homeTeamLayer_->setFrame({w(140), 7, w(80), 25});
  // Tags 0 and 1 are the win/loss row, 2 and 3 the handicap row below it. showEntity and
  // showCathecticView depend on this split.
  addOption(0, {0, 0, w(83), 32});
  addOption(1, {w(168), 0, w(83), 32});
  addOption(2, {0, 33, w(83), 32});
  addOption(3, {w(168), 33, w(83), 32});
  // The win/loss row has no handicap, so its middle cell is a fixed "0" and not a button.
  auto zero = YRKLTUIUtil::createLabelWithFrame({w(84), 0, w(84), 32}, "0", gfx::Color::fromRGB(75, 75, 75),
                                                gfx::Font::systemFont(14));
  cathecticView_->addSubview(zero);
  rqsButton_ = makeButton({w(84), 33, w(84), 32}, &YRKLTLcLotteryBaseCell::onRqs);
  rqsButton_->setBackgroundColor(gfx::Color::fromRGB(250, 240, 220));
  rqsButton_->titleLabel()->setFont(gfx::Font::systemFont(14));
  cathecticView_->addSubview(rqsButton_);
  addRule({0, 32, w(252), 1});
  addRule({w(83), 0, 1, 65});
  addRule({w(167), 0, 1, 65});
  otherCathecticView_ = std::make_shared<ui::View>();
  otherCathecticView_->setClipsToBounds(true);
  baseView_->addSubview(otherCathecticView_);
  cathecticButton_ = makeButton({}, &YRKLTLcLotteryBaseCell::onCathecticExpand);
  cathecticButton_->titleLabel()->setLineBreakMode(gfx::LineBreakMode::TruncateTail);
  cathecticButton_->titleLabel()->setFont(gfx::Font::systemFont(14));
  cathecticButton_->setTitleColor(gfx::Color::fromRGB(255, 0, 0));
  otherCathecticView_->addSubview(cathecticButton_);
  otherCathecticView_->layer()->addSublayer(YRKLTUIUtil::colorLayerForSeparatorWithFrame({0, 0, w(252), 1}, lcc::kRule));
  if (listForm_) {
    auto arrow = std::make_shared<ui::ImageView>(gfx::Rect{w(230), 10, w(11), 13});
    arrow->setImage(YRKLTSportsLotteryImageCache::sharedImageCache().bundleImageWithName("grayArrowRight.png"));
    expandCathecticButton_->addSubview(arrow);
  }
  // Gives the row its first geometry, which the other plays set at the start of loadUIData. It
  // must come last, because it places otherCathecticView_ and cathecticButton_ too.
  showOtherCathectic(false);
}

// Switches between a height of 100 and 135. When on, the summary row covers y 99 to 134, and its
// top rule falls on the last point of the option area, which ends at 34 + 66 = 100. When off, the
// summary gets an empty frame, and clipping hides what is inside.
void YRKLTLcHtLotteryCell::showOtherCathectic(bool on) {
  otherShown_ = on;
  if (on) {
    placeLeftColumn(135, 32, 50, 98);
    // placeLeftColumn has just made the area 135 - 34 = 101 high; it goes back to 66 so that it
    // doesn't reach under the summary row.
    cathecticView_->setFrame({w(69), 34, w(252), 66});
    otherCathecticView_->setFrame({w(69), 99, w(252), 35});
    cathecticButton_->setFrame({w(15), 5, w(222), 25});
    cathecticButton_->setTitleEdgeInsets({0, 10, 0, 10});
  } else {
    placeLeftColumn(100, 22, 40, 60);
    otherCathecticView_->setFrame({});
    cathecticButton_->setFrame({});
  }
}

void YRKLTLcHtLotteryCell::showEntity(const YRKLTLcLotteryMatchEntity& e) {
  YRKLTLcLotteryBaseCell::showEntity(e);
  const std::string rqs = e.rqs.value_or("");
  rqsButton_->setTitle(rqs);
  rqsButton_->setTitleColor(lcHandicapColor(rqs));
  // Takes off the covers of the match shown before. Each removal changes the list being walked, so
  // the search starts again after every one and ends when a full pass finds none.
  for (bool found = true; found;) {
    found = false;
    for (const auto& v : cathecticView_->subviews())
      if (v->tag() == kUnviewableTag) {
        v->removeFromSuperview();
        found = true;
        break;
      }
  }
  // One bit for each row of options: 0x10 opens tags 0 and 1, 0x20 opens tags 2 and 3 and the
  // handicap button. With 0x10 alone, the upper row works and the lower one gets a cover and takes
  // no touches.
  const bool sf = e.gameVisible & 0x10, rfsf = e.gameVisible & 0x20;
  for (const auto& o : optionViews()) o->setUserInteractionEnabled(o->tag() < 2 ? sf : rfsf);
  if (!sf) cathecticView_->addSubview(unviewableView({0, 0, w(245), 32}));
  if (!rfsf) cathecticView_->addSubview(unviewableView({0, 33, w(245), 32}));
  rqsButton_->setUserInteractionEnabled(rfsf);
}

void YRKLTLcHtLotteryCell::showCathecticView(const YRKLTCathecticList& options, const std::set<uint64_t>& chosen) {
  YRKLTLcLotteryBaseCell::showCathecticView(options, chosen);
  // A std::set is sorted, so its last element is the largest index. Indexes above 3 have no view
  // in this row and need the summary: {1, 3} keeps the row short, {0, 7} makes it taller.
  const bool other = !chosen.empty() && *chosen.rbegin() > 3;
  showOtherCathectic(other);
}

size_t YRKLTLcHtLotteryCell::unviewableCount() const {
  size_t n = 0;
  for (const auto& v : cathecticView_->subviews()) n += v->tag() == kUnviewableTag ? 1 : 0;
  return n;
}

// Divides pixels by the image's scale to get the crop in points: at scale 2, {50, 20, 10, 10}
// becomes {25, 10, 5, 5}. A scale of 0 or less counts as 1, which avoids a division by zero.
gfx::Image YRKLTLcHtLotteryCell::getSubImage(const gfx::Image& image, const gfx::Rect& pixels) {
  if (image.isNull()) return {};
  const double s = image.scale() > 0 ? image.scale() : 1;
  return image.cropped({pixels.x() / s, pixels.y() / s, pixels.width() / s, pixels.height() / s});
}

std::shared_ptr<ui::View> YRKLTLcHtLotteryCell::unviewableView(const gfx::Rect& frame) {
  auto cover = std::make_shared<ui::ImageView>(frame);
  // showEntity and unviewableCount recognise covers by this tag alone, so no other subview of the
  // option area may use it.
  cover->setTag(kUnviewableTag);
  // A plain patch of the row's ground, stretched over the closed play; the colour stands in where
  // the picture is smaller than the patch.
  cover->setImage(getSubImage(
      YRKLTSportsLotteryImageCache::sharedImageCache().sportsLotteryResizeImageWithName("sportslotterycellbg@2x.png"),
      {50, 20, 10, 10}));
  cover->setBackgroundColor(gfx::Color::fromRGB(246, 244, 238));
  auto label = YRKLTUIUtil::createLabelWithFrame({0, 0, frame.size.width, frame.size.height}, "不支持该种玩法",
                                                 gfx::Color::fromRGB(165, 165, 165), gfx::Font::systemFont(16));
  cover->addSubview(label);
  return cover;
}

}  // namespace yrk
