/*
 * Builds the betting panels that fold out for one match: a set of odds tiles on top and, below
 * them, a stake panel with multiple, bonus range, amount and bet button. A factory picks the panel
 * by play number, and initPanel then creates the stake panel first and the play's tiles second. A
 * tap on a tile updates the list of picked tiles and the odds list held by the stake panel, folds
 * the panel open or shut, and refreshes the amounts. That odds list is the shared state: its size
 * sets the amount and the number of bets, and while it is empty nothing is sent. Bets leave
 * through a weakly held delegate, which receives either a finished order or its parts.
 */
#include "DGTzViews.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Foundation/Text.h"
#include "Graphics/AttributedString.h"
#include "Graphics/TextLayout.h"
#include "LotterySportsMath.h"
#include "UIKit/Screen.h"
#include "UIKit/ShapeLayer.h"
#include "UIKit/Toast.h"
#include "UIView+FrameSperator.h"
#include "YRKLTRequestOrderData.h"
#include "YRKLTSharedState.h"
#include "YRKLTSportsLotteryUtil.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace DGTzViews_detail {

constexpr gfx::Color kRed = gfx::Color::fromRGB(224, 17, 27);
constexpr gfx::Color kGreyText = gfx::Color::fromRGB(95, 95, 95);

// Odds may arrive as numbers or as text, so "1.85" and 1.85 both give 1.85. Text that does not
// start with a number, and values of other kinds, give 0.
double numberOf(const fnd::Value& v) {
  if (v.isNumber()) return v.doubleValue();
  if (v.isString()) return std::strtod(v.str().c_str(), nullptr);
  return 0;
}

// Empty means there is no list or no such position. An entry that exists but is not numeric comes
// back as 0, so callers can tell "no odds" only by position.
std::optional<double> entry(const fnd::Value& list, size_t i) {
  if (!list.isArray() || i >= list.count()) return std::nullopt;
  return numberOf(list[i]);
}

// The leading decimal number of a text (0 when it has none), saturated far above any multiple.
int64_t leadingValue(const std::string& text) {
  int64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    // Clamping at every digit keeps v * 10 far inside 64 bits however long the text is, and lets
    // the result plus one still fit the int casts used for display. "12a3" gives 12.
    v = std::min<int64_t>(v * 10 + (c - '0'), 1'000'000'000);
  }
  return v;
}

std::shared_ptr<ui::Label> label(const gfx::Rect& frame, const std::string& text, double size, gfx::Color color,
                                 gfx::TextAlignment alignment = gfx::TextAlignment::Left) {
  auto l = std::make_shared<ui::Label>(frame);
  l->setText(text);
  l->setFont(gfx::Font::systemFont(size));
  l->setTextColor(color);
  l->setTextAlignment(alignment);
  l->setBackgroundColor(gfx::Color::clear());
  return l;
}

std::shared_ptr<ui::Button> button(const gfx::Rect& frame, const std::string& title, double size, gfx::Color color,
                                   std::function<void()> action) {
  auto b = ui::Button::buttonWithType(ui::ButtonType::Custom);
  b->setFrame(frame);
  b->setTitle(title);
  b->setTitleColor(color);
  b->titleLabel()->setFont(gfx::Font::systemFont(size));
  b->addTarget([action = std::move(action)](ui::Control&, const ui::Event*) { action(); }, ui::ControlEvents::TouchUpInside);
  return b;
}

// The handicap text of a side: "(%d)" with the handicap on the home tile when the home side gives
// goals, on the away tile when the away side does.
std::string handicapText(int64_t rqs, bool home) {
  if (home && rqs < 0) return fnd::format("(%d)", static_cast<int>(rqs));
  if (!home && rqs >= 1) return fnd::format("(%d)", static_cast<int>(rqs));
  // With rqs -1 the home tile shows "(-1)" and the away tile nothing; with rqs 2 the away tile
  // shows "(2)"; with 0 neither does.
  return {};
}

}  // namespace DGTzViews_detail

namespace DGTZ = DGTzViews_detail;

// ---------------------------------------------------------------- DGTileButton

DGTileButton::DGTileButton(const gfx::Rect& frame) {
  setFrame(frame);
  setBackgroundImage(gfx::Image::solidColor(gfx::Color::white(), {1, 1}), ui::ControlState::Normal);
  setBackgroundImage(gfx::Image::solidColor(DGTZ::kRed, {1, 1}), ui::ControlState::Selected);
  layer()->setBorderWidth(0.5);
  layer()->setBorderColor(gfx::Color::fromRGB(200, 200, 200));
  // The label reaches 5 points beyond the tile at top and bottom, giving two-line captions room: a
  // 91 x 41 tile gets a 91 x 51 label.
  contentLabel_ = DGTZ::label({0, -5, frame.width(), frame.height() + 10}, "", 13, DGTZ::kRed, gfx::TextAlignment::Center);
  // Zero means no limit on lines; the captions with odds contain a line break and need at least
  // two.
  contentLabel_->setNumberOfLines(0);
  // The label covers the whole button, so it must let touches through for the button to receive
  // them.
  contentLabel_->setUserInteractionEnabled(false);
  addSubview(contentLabel_);
}

// The caption is a separate label and not the button's own title, so its colour has to be switched
// here by hand: white on the red selected background, red on white.
void DGTileButton::setSelected(bool on) {
  ui::Button::setSelected(on);
  contentLabel_->setTextColor(on ? gfx::Color::white() : DGTZ::kRed);
}

void DGTileButton::layoutSubviews() {
  ui::Button::layoutSubviews();
  const gfx::Rect b = bounds();
  contentLabel_->setFrame({0, -5, b.width(), b.height() + 10});
}

// ---------------------------------------------------------------- DGArrowPanel

DGArrowPanel::DGArrowPanel(const gfx::Rect& frame) {
  setFrame(frame);
  // Must be set before build(), which places the arrow at this position. It is the arrow's left
  // edge, not its tip.
  arrowPos_ = frame.width() / 2;
  build();
}

// Splits a white box, inset by 10, into an upper part (5 shares) and a lower part (2 shares). The
// upper part holds the multiple controls and, under them, the bonus range; the lower part holds
// the amount and the bet button.
void DGArrowPanel::build() {
  namespace FS = UIView_FrameSperator;
  setBackgroundColor(gfx::Color::clear());
  const gfx::Rect b = bounds();
  auto content = YRKLTUIUtil::viewForColor(gfx::Color::white(), {10, 10, b.width() - 20, b.height() - 20});
  addSubview(content);
  const gfx::Rect inner = content->bounds();
  FS::divideRectByVertical(inner, "5:2", [&](int64_t, int64_t row, const gfx::Rect& part) {
    auto view = std::make_shared<ui::View>(part);
    content->addSubview(view);
    // Each part gets its own view placed at the part's origin, so everything drawn or divided
    // inside it must use coordinates that start at 0.
    const gfx::Rect local{0, 0, part.width(), part.height()};
    if (row == 0) {
      FS::drawSeperatorLineWithRect(*view, local, boderLineColor_, 0.5, RectEdgeAll);
      FS::divideRectByVertical(local, "1:1", [&](int64_t, int64_t half, const gfx::Rect& h) {
        if (half == 0) {
          FS::divideRectByHorizontal(h, "1:1", [&](int64_t col, int64_t, const gfx::Rect& c) {
            if (col == 0) {
              auto buy = DGTZ::label({c.x() + 10, c.y() + (c.height() - 20) / 2, 16, 20}, "买", 14, gfx::Color::black());
              view->addSubview(buy);
              // The 100-wide box is shared out as minus button 5 to 15, text field 15 to 85 and
              // plus button 85 to 95.
              auto box = std::make_shared<ui::View>(gfx::Rect{buy->frame().maxX() + 2, c.y() + (c.height() - 25) / 2, 100, 25});
              FS::drawSeperatorLineWithRect(*box, box->bounds(), boderLineColor_, 0.5, RectEdgeAll);
              view->addSubview(box);
              tf_tzbs_ = std::make_shared<ui::TextField>(gfx::Rect{15, 5, 70, 15});
              tf_tzbs_->setText("1");
              tf_tzbs_->setTextAlignment(gfx::TextAlignment::Center);
              tf_tzbs_->setFont(gfx::Font::systemFont(14));
              tf_tzbs_->setKeyboardType(ui::KeyboardType::NumberPad);
              // This handler and the button actions below hold a plain pointer to the panel, so
              // the controls must not outlive it.
              tf_tzbs_->addTarget([this](ui::Control&, const ui::Event*) { multipleEdited(); }, ui::ControlEvents::EditingChanged);
              box->addSubview(tf_tzbs_);
              minus_ = DGTZ::button({5, 0, 10, 25}, "-", 16, DGTZ::kRed, [this] { decrease(); });
              plus_ = DGTZ::button({85, 0, 10, 25}, "+", 16, DGTZ::kRed, [this] { increase(); });
              box->addSubview(minus_);
              box->addSubview(plus_);
              view->addSubview(DGTZ::label({box->frame().maxX() + 2, buy->frame().y(), 16, 20}, "倍", 14, gfx::Color::black()));
            } else {
              const double y = c.y() + (c.height() - 25) / 2;
              ten_ = DGTZ::button({c.x() + 20, y, 50, 25}, "10倍", 15, gfx::Color::black(), [this] { setTimesText("10"); });
              fifty_ = DGTZ::button({c.x() + 80, y, 50, 25}, "50倍", 15, gfx::Color::black(), [this] { setTimesText("50"); });
              fifty_->setBackgroundImage(gfx::Image::solidColor(DGTZ::kRed, {1, 1}), ui::ControlState::Highlighted);
              for (const auto& t : {ten_, fifty_}) {
                FS::drawSeperatorLineWithRect(*t, t->bounds(), boderLineColor_, 0.5, RectEdgeAll);
                view->addSubview(t);
              }
            }
          });
        } else {
          auto area = std::make_shared<ui::View>(gfx::Rect{h.x() + 10, h.y() + 5, h.width() - 20, h.height() - 10});
          view->addSubview(area);
          auto title = DGTZ::label({0, 2, 72, 18}, "奖金范围：", 14, gfx::Color::black());
          area->addSubview(title);
          labelJJFW_ = DGTZ::label({72, 2, 200, 18}, "0-0元", 14, DGTZ::kRed);
          area->addSubview(labelJJFW_);
          area->addSubview(DGTZ::label({0, 25, 240, 16}, "⚠ 90分钟内的比赛（含伤停补时）", 12, gfx::Color::fromRGB(150, 150, 150)));
          gfx::TextAttributes link;
          link.font = gfx::Font::systemFont(14);
          link.foregroundColor = gfx::Color::fromRGB(0, 90, 220);
          link.underline = gfx::UnderlineStyle::Single;
          label_JJYH_ = std::make_shared<ui::Label>(gfx::Rect{area->bounds().width() - 58, 2, 58, 18});
          label_JJYH_->setAttributedText(gfx::AttributedString("奖金优化", link));
          label_JJYH_->setBackgroundColor(gfx::Color::clear());
          // Label and button start hidden and are switched together by setOptimisationShown().
          label_JJYH_->setHidden(true);
          area->addSubview(label_JJYH_);
          // A button without a title lies exactly over the underlined label: the label gives the
          // look, the button takes the tap. It is added after the label so that it is on top.
          btn_JJYH_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
          btn_JJYH_->setFrame(label_JJYH_->frame());
          btn_JJYH_->setHidden(true);
          area->addSubview(btn_JJYH_);
        }
      });
    } else {
      view->setBackgroundColor(gfx::Color::fromRGB(246, 246, 246));
      FS::drawSeperatorLineWithRect(*view, local, boderLineColor_, 0.5, RectEdgeLeft | RectEdgeBottom | RectEdgeRight);
      FS::divideRectByHorizontal(local, "2:1.1", [&](int64_t col, int64_t, const gfx::Rect& c) {
        if (col == 0) {
          labelJE_ = DGTZ::label({c.x() + 10, c.y(), 200, c.height()}, "购买金额：0元", 15, gfx::Color::black());
          view->addSubview(labelJE_);
          auto cell = std::make_shared<ui::View>(c);
          // This view exists only to draw the dividing line at the right of the amount, so it
          // takes no touches.
          cell->setUserInteractionEnabled(false);
          FS::drawSeperatorLineWithRect(*cell, {0, 0, c.width(), c.height()}, boderLineColor_, 0.5, RectEdgeRight);
          view->addSubview(cell);
        } else {
          // The action is empty here because the panel knows nothing of matches or orders;
          // DGTzViewBase::renderTzView() attaches the real handler.
          btn_ljTZ_ = DGTZ::button(c, "立即投注", 18, DGTZ::kRed, [] {});
          view->addSubview(btn_ljTZ_);
        }
      });
    }
  });
  // The arrow pointing up at the panel's tiles: white, its two upper sides in the frame colour.
  arrow_ = std::make_shared<ui::View>(gfx::Rect{arrowPos_, 2.5, 12, 8});
  auto triangle = std::make_shared<ui::ShapeLayer>();
  gfx::Path path;
  // The path is left open, so the stroke draws just the two slanted sides while the fill still
  // covers the triangle. The arrow ends at 2.5 + 8 = 10.5, half a point inside the box that starts
  // at 10, so its white base runs into the box.
  path.moveTo({0, 8});
  path.lineTo({6, 0});
  path.lineTo({12, 8});
  triangle->setPath(path);
  triangle->setFillColor(gfx::Color::white());
  triangle->setStrokeColor(boderLineColor_);
  triangle->setLineWidth(0.5);
  triangle->setFrame(arrow_->bounds());
  arrow_->layer()->addSublayer(triangle);
  // Added last so that the arrow lies over the box's upper border.
  addSubview(arrow_);
}

// x is the left edge of the 12-wide arrow in panel coordinates; to point at some x position, pass
// that position less 6.
void DGArrowPanel::setArrowPos(double x) {
  arrowPos_ = x;
  ui::View::animate(0.2, [this] { arrow_->setFrame({arrowPos_, 2.5, 12, 8}); });
}

void DGArrowPanel::setOptimisationShown(bool on) {
  label_JJYH_->setHidden(!on);
  btn_JJYH_->setHidden(!on);
}

// An empty field or "0" counts as 1, so the amount and the order are never worked out with a
// multiple of zero, even while the user is still typing.
int64_t DGArrowPanel::times() const { return std::max<int64_t>(1, DGTZ::leadingValue(tf_tzbs_->text())); }

void DGArrowPanel::setTimesText(const std::string& text) {
  tf_tzbs_->setText(text);
  updateJJFWLabel();
}

void DGArrowPanel::multipleEdited() {
  // The check runs on each edit. Because leadingValue() saturates instead of wrapping, a very long
  // run of digits still compares as too large and is replaced by the limit.
  if (DGTZ::leadingValue(tf_tzbs_->text()) > kMostTimes) {
    ui::ToastCenter::shared().show(kTooManyTimes, 2);
    tf_tzbs_->setText(std::to_string(kMostTimes));
  }
  updateJJFWLabel();
}

void DGArrowPanel::decrease() {
  const int64_t v = DGTZ::leadingValue(tf_tzbs_->text());
  // Stops at 1. An empty field or "0" is left as it is, since times() reads both as 1 anyway.
  if (v > 1) tf_tzbs_->setText(fnd::format("%d", static_cast<int>(v - 1)));
  updateJJFWLabel();
}

void DGArrowPanel::increase() {
  // An empty field reads as 0 and so becomes "1".
  tf_tzbs_->setText(fnd::format("%d", static_cast<int>(DGTZ::leadingValue(tf_tzbs_->text()) + 1)));
  updateJJFWLabel();
}

// Recomputes both labels from the odds list and the multiple. Nothing watches those two, so
// whoever changes either must call this afterwards.
void DGArrowPanel::updateJJFWLabel() {
  if (spArray_.empty()) {
    labelJJFW_->setText("0-0");
    labelJE_->setText("购买金额：0元");
    return;
  }
  const double m = static_cast<double>(times());
  // The odds go in as a single inner list because all picks belong to one match, and the only pass
  // mode is the single bet.
  const auto range = LotterySportsMath::bonusWithPassModes({LotteryPassMode::passMode(LotteryPassMode::kSingle)}, {},
                                                           {spArray_});
  labelJJFW_->setText(fnd::format("%.2f-%.2f元", m * range.minBonus * rangeScale_, m * range.maxBonus * rangeScale_));
  // Each picked odds entry is one bet: with multiple 3 and two picks the amount is 6 times
  // rangeScale_. The bonus range uses the same factor, so the two labels stay in proportion.
  labelJE_->setText(fnd::format("购买金额：%.2f元", m * rangeScale_ * static_cast<double>(spArray_.size())));
}

// ---------------------------------------------------------------- DGTzViewBase

DGTzViewBase::DGTzViewBase(const gfx::Rect& frame, const std::shared_ptr<YRKLTMMatchItem>& matchItem, int64_t gameTypeId)
    : model_(matchItem), gameTypeId_(gameTypeId) {
  setFrame(frame);
  // dgTzView() finds the panel inside a row by this tag.
  setTag(kPanelTag);
  // The stake panel sits below the folded height, so clipping is what reveals it gradually as the
  // frame grows and cuts it off as the frame shrinks.
  setClipsToBounds(true);
  setBackgroundColor(gfx::Color::fromRGB(248, 248, 248));
}

// Returns a fully set up panel, or null for a play number without one, so callers must check the
// result.
std::shared_ptr<DGTzViewBase> DGTzViewBase::panelForPlay(int64_t gameTypeId, const std::shared_ptr<YRKLTMMatchItem>& item) {
  switch (gameTypeId) {
    case 128: return DGSpfTzView::initWithMatchItem(item);
    case 121: return DGRqSpfTzView::initWithMatchItem(item);
    case 123: return DGZjqTzView::initWithMatchItem(item);
    case 122: return DGCyqTzView::initWithMatchItem(item);
    default: return nullptr;
  }
}

std::shared_ptr<DGTzViewBase> DGTzViewBase::dgTzView(const ui::View& cell) {
  // Depth first: a row places its panel in its content view.
  for (const auto& v : cell.subviews()) {
    // The tag is a cheap first test and the cast confirms the type. A view that has the tag but is
    // of another class is still searched for a panel further down.
    if (v->tag() == kPanelTag)
      if (auto panel = std::dynamic_pointer_cast<DGTzViewBase>(v)) return panel;
    if (auto inner = dgTzView(*v)) return inner;
  }
  return nullptr;
}

// Whether the optimisation link shows is decided here, once, and only for plays 128 and 121. Call
// it after initPanel(), since without a stake panel there is nothing to switch; a null delegate
// hides the link.
void DGTzViewBase::setDelegate(const std::shared_ptr<DGTzViewDelegate>& d) {
  delegate_ = d;
  if (tzView_) tzView_->setOptimisationShown((gameTypeId_ == 128 || gameTypeId_ == 121) && d && d->offersOptimisation());
}

// Kept out of the constructor because setupView() belongs to the derived class and would not be
// reached from the base constructor. The stake panel comes first, as that step also records the
// folded height which the tile layouts read.
void DGTzViewBase::initPanel() {
  renderTzView();
  setupView();
}

void DGTzViewBase::renderTzView() {
  // The frame still has the height given at construction (87 or 125) at this point. Later calls to
  // setExpanded() rely on this value to fold back.
  baseHeight_ = frame().height();
  tzView_ = std::make_shared<DGArrowPanel>(gfx::Rect{0, baseHeight_, frame().width(), DGArrowPanel::kHeight});
  tzView_->setHidden(true);
  tzView_->btn_ljTZ()->addTarget([this](ui::Control&, const ui::Event*) { betNow(); }, ui::ControlEvents::TouchUpInside);
  tzView_->btn_JJYH()->addTarget([this](ui::Control&, const ui::Event*) { optimise(); }, ui::ControlEvents::TouchUpInside);
  addSubview(tzView_);
}

// Draws a caption in the middle of a thin line and returns the strip's height, so that a layout
// can start its tiles below it.
double DGTzViewBase::speraterLineWithText(const std::string& text) {
  const auto font = gfx::Font::systemFont(15);
  const gfx::Size size = gfx::measureText(text, font);
  const double h = std::ceil(size.height);
  auto holder = std::make_shared<ui::View>(gfx::Rect{5, 0, frame().width() - 10, h});
  holder->setUserInteractionEnabled(false);
  holder->layer()->addSublayer(
      YRKLTUIUtil::colorLayerForSeparatorWithFrame({0, std::floor(h / 2), holder->frame().width(), 1}, gfx::Color::fromRGB(207, 207, 207)));
  const double w = std::ceil(size.width) + 5;
  auto title = DGTZ::label({(holder->frame().width() - w) / 2, 0, w, h}, text, 15, DGTZ::kGreyText, gfx::TextAlignment::Center);
  // The same grey as the panel, made opaque so that the line is interrupted behind the text.
  title->setBackgroundColor(gfx::Color::fromRGB(248, 248, 248));
  holder->addSubview(title);
  addSubview(holder);
  headerHeight_ = h;
  return h;
}

// A tile's index is its position in the order of these calls. Odds lookup, pick list and bet tags
// all use that index, so tiles must be added in index order and none may be left out.
void DGTzViewBase::addTile(const std::shared_ptr<DGTileButton>& tile) {
  const size_t index = tiles_.size();
  tile->addTarget([this, index](ui::Control&, const ui::Event*) { tileTapped(index); }, ui::ControlEvents::TouchUpInside);
  tiles_.push_back(tile);
  addSubview(tile);
}

// By default no tile can be picked; each play overrides this, and an empty result makes the tile
// ignore taps.
std::optional<double> DGTzViewBase::oddsOfTile(size_t) const { return std::nullopt; }

// Flips the tile, brings the pick list and the odds list into line with it, then folds the panel
// and refreshes the amounts.
void DGTzViewBase::tileTapped(size_t index) {
  if (index >= tiles_.size()) return;
  const auto odds = oddsOfTile(index);
  if (!odds) return;  // a tile without odds offers nothing to bet on
  auto& tile = *tiles_[index];
  tile.setSelected(!tile.isSelected());
  const int64_t i = static_cast<int64_t>(index);
  // One tile of play 122 stands for several scores, so its odds list cannot run parallel to the
  // picks and is rebuilt from them each time.
  if (gameTypeId_ == 122) {
    if (tile.isSelected()) selectBtnIdxs_.push_back(i);
    else std::erase(selectBtnIdxs_, i);
    setExpanded(!selectBtnIdxs_.empty(), true);
    updateMarginOptions();
    return;
  }
  auto& sp = tzView_->spArray();
  if (tile.isSelected()) {
    selectBtnIdxs_.push_back(i);
    sp.push_back(*odds);
  } else {
    // The entry of that tile: spArray runs parallel to selectBtnIdxs.
    const auto at = std::find(selectBtnIdxs_.begin(), selectBtnIdxs_.end(), i);
    if (at != selectBtnIdxs_.end()) {
      // The odds entry goes first because erasing from the pick list invalidates the iterator that
      // gives the position. With picks {2, 0} and odds {3.1, 1.8}, dropping tile 2 removes
      // position 0 from both and leaves {0} and {1.8}.
      sp.erase(sp.begin() + (at - selectBtnIdxs_.begin()));
      selectBtnIdxs_.erase(at);
    }
  }
  // Asked for on every tap, but it has an effect only on the first pick and on the removal of the
  // last one, as an unchanged state returns at once.
  setExpanded(!selectBtnIdxs_.empty(), true);
  tzView_->updateJJFWLabel();
}

// Maps a tile to the positions of its scores in the 31-entry odds list. No position appears under
// two tiles, so no score is added twice. Positions 0 and 18 are absent on purpose:
// updateMarginOptions() adds them once per side.
const std::vector<size_t>& DGCyqTzView::scoresOfTile(size_t tile) {
  static const std::vector<size_t> table[10] = {
      {1, 3, 6},  {2, 5, 9},   {14, 15, 16, 17, 13}, {19, 21, 24}, {20, 23, 27},
      {4, 8, 12}, {7, 10, 11}, {},                   {22, 26, 30}, {25, 28, 29},
  };
  // Static, so that the returned reference stays valid for an index out of range.
  static const std::vector<size_t> none;
  return tile < 10 ? table[tile] : none;
}

// Rebuilds the odds list and the bet items for play 122 from the picked tiles, in the order they
// were picked.
void DGTzViewBase::updateMarginOptions() {
  const fnd::Value& odds = model_->game122;
  // The highest position read below is 30, so a list with fewer than 31 entries is not touched at
  // all.
  if (!odds.isArray() || odds.count() < 31) return;
  auto& sp = tzView_->spArray();
  sp.clear();
  cyqCatheticAry_.clear();
  // Fills both lists in step, keeping the number of odds equal to the number of bet items. The tag
  // is 200 plus the position, so position 13 becomes 213.
  const auto add = [&](size_t s) {
    const double o = DGTZ::numberOf(odds[s]);
    sp.push_back(o);
    auto item = YRKLTSportsLotteryCathecticItem::cathecticItemWithOdds(static_cast<float>(o), 122);
    item->tag = 200 + static_cast<int64_t>(s);
    cyqCatheticAry_.push_back(item);
  };
  bool homeOther = false, awayOther = false;
  for (int64_t i : selectBtnIdxs_) {
    // The tiles left of the middle column are home wins and those right of it away wins; tile 2,
    // the draw, is neither. Picking tiles 0 and 5 adds position 0 once, then 1, 3, 6 and 4, 8, 12:
    // seven bets in all.
    const bool home = i == 0 || i == 1 || i == 5 || i == 6, away = i == 3 || i == 4 || i == 8 || i == 9;
    if (home && !homeOther) {
      homeOther = true;
      add(0);
    }
    if (away && !awayOther) {
      awayOther = true;
      add(18);
    }
    for (size_t s : DGCyqTzView::scoresOfTile(static_cast<size_t>(i))) add(s);
  }
  tzView_->updateJJFWLabel();
}

// Applies the state at once and tells the delegate in both directions, even when the state does
// not change.
void DGTzViewBase::setExpanded(bool on) {
  expanded_ = on;
  tzView_->setHidden(!on);
  // An animated fold ends with alpha 0, so it is restored here or the panel would reappear
  // invisible.
  tzView_->setAlpha(1);
  gfx::Rect f = frame();
  f.size.height = on ? baseHeight_ + tzView_->frame().height() : baseHeight_;
  setFrame(f);
  if (auto d = delegate_.lock()) d->dgtzViewDidToggleExpanded(*this, on);
}

void DGTzViewBase::setExpanded(bool on, bool animated) {
  if (on == expanded_) return;
  if (!animated) return setExpanded(on);
  // Set before the animation starts, so that taps made while it runs compare against the new
  // state.
  expanded_ = on;
  tzView_->setAlpha(on ? 0 : 1);
  // Unhidden before the fade in, since a hidden view would not show it; when folding, hiding waits
  // for the completion block.
  if (on) tzView_->setHidden(false);
  // A row may drop its panel while the animation runs, so the blocks hold it weakly and do nothing
  // once it is gone. This needs the panel to be owned by a shared pointer.
  std::weak_ptr<DGTzViewBase> weak = sharedAs<DGTzViewBase>();
  ui::View::animate(
      0.5,
      [weak, on] {
        auto self = weak.lock();
        if (!self) return;
        self->tzView_->setAlpha(on ? 1 : 0);
        gfx::Rect f = self->frame();
        f.size.height = on ? self->baseHeight_ + self->tzView_->frame().height() : self->baseHeight_;
        self->setFrame(f);
        // Called inside the animation block, after the frame has its new height, so the delegate
        // can already read the open size; in this animated form it is told of opening only.
        if (on)
          if (auto d = self->delegate_.lock()) d->dgtzViewDidToggleExpanded(*self, true);
      },
      [weak](bool) {
        auto self = weak.lock();
        // Looks at the current state and not at the one asked for: if the panel was opened again
        // during the fold, it must stay visible.
        if (self && !self->expanded_) self->tzView_->setHidden(true);
      });
}

// Turns the picks into bet items, in picking order. Play 122 already has its list from
// updateMarginOptions(); the others read the odds from the match again.
YRKLTCathecticList DGTzViewBase::cathecticArray() const {
  if (gameTypeId_ == 122) return cyqCatheticAry_;
  YRKLTCathecticList out;
  // The tag encodes play and tile: tile 2 gives 102 for play 128, 112 for play 121 and 302 for
  // play 123.
  const int64_t base = gameTypeId_ == 128 ? 100 : gameTypeId_ == 121 ? 110 : 300;
  for (int64_t i : selectBtnIdxs_) {
    const auto odds = oddsOfTile(static_cast<size_t>(i));
    auto item = YRKLTSportsLotteryCathecticItem::cathecticItemWithOdds(static_cast<float>(odds.value_or(0)),
                                                                       static_cast<int32_t>(gameTypeId_));
    item->tag = base + i;
    out.push_back(item);
  }
  return out;
}

std::shared_ptr<YRKLTSportsLotteryEntity> DGTzViewBase::entityForBet() const {
  return YRKLotteryContext::lotteryEntityWithMatchItem(*model_, cathecticArray());
}

// The order is made out for game type 127 whichever play the panel shows; the play itself travels
// in each bet item. The count of bets is the size of the odds list, the same figure the amount
// label uses.
std::shared_ptr<YRKLTRequestOrderData> DGTzViewBase::orderForBet() const {
  return YRKLTSportsLotteryUtil::orderDataForGameTypeId(
      127, std::nullopt, std::nullopt, {entityForBet()}, {LotteryPassMode::passMode(LotteryPassMode::kSingle)}, 0,
      static_cast<uint32_t>(tzView_->spArray().size()), static_cast<uint32_t>(tzView_->times()));
}

void DGTzViewBase::betNow() {
  auto d = delegate_.lock();
  // Nothing is sent without a living delegate that accepts bets and at least one odds entry.
  if (!d || !d->answersBets() || tzView_->spArray().empty()) return;
  d->dgtzViewPayOrder(*this, orderForBet());
}

void DGTzViewBase::optimise() {
  auto d = delegate_.lock();
  if (!d || !d->answersBets() || tzView_->spArray().empty()) return;
  // Unlike betNow(), this hands over the parts of a bet and the play number instead of a finished
  // order, so the multiple is not passed on.
  d->dgtzViewOptimise(*this, {entityForBet()}, {LotteryPassMode::passMode(LotteryPassMode::kSingle)}, gameTypeId_);
}

// ---------------------------------------------------------------- the four panels

namespace DGTzViews_detail {
double panelWidth() { return ui::Screen::main().bounds().width(); }
}  // namespace DGTzViews_detail

DGSpfTzView::DGSpfTzView(const std::shared_ptr<YRKLTMMatchItem>& item, int64_t gameTypeId)
    : DGTzViewBase({0, 0, DGTZ::panelWidth(), 87}, item, gameTypeId) {}

std::shared_ptr<DGSpfTzView> DGSpfTzView::initWithMatchItem(const std::shared_ptr<YRKLTMMatchItem>& item) {
  auto v = std::make_shared<DGSpfTzView>(item);
  // Runs only after construction has finished, because it calls the derived setupView(). A panel
  // made by its constructor alone has neither tiles nor a stake panel.
  v->initPanel();
  return v;
}

std::shared_ptr<DGRqSpfTzView> DGRqSpfTzView::initWithMatchItem(const std::shared_ptr<YRKLTMMatchItem>& item) {
  auto v = std::make_shared<DGRqSpfTzView>(item);
  v->initPanel();
  return v;
}

// One class serves two plays, and the play number alone decides which odds and support rates it
// reads.
const fnd::Value& DGSpfTzView::odds() const { return gameTypeId() == 121 ? model()->game121 : model()->game128; }
const fnd::Value& DGSpfTzView::rates() const { return gameTypeId() == 121 ? model()->game121Rate : model()->game128Rate; }

std::optional<double> DGSpfTzView::oddsOfTile(size_t i) const { return DGTZ::entry(odds(), i); }

void DGSpfTzView::setupView() {
  namespace FS = UIView_FrameSperator;
  const bool handicap = gameTypeId() == 121;
  speraterLineWithText(handicap ? "让球胜负平" : "胜平负");
  const YRKLTMMatchItem& m = *model();
  // The area covers the whole folded height, header included, so the tiles are centred at (87 -
  // 41) / 2 = 23 and end at 64. In a cell 125 wide, a tile starts 17 in.
  const gfx::Rect area{0, 0, frame().width(), baseHeight()};
  FS::divideRectColCountRowCountRenderCallback(area, 3, 1, [&](int64_t col, int64_t, const gfx::Rect& cell) {
    const size_t i = static_cast<size_t>(col);
    auto tile = std::make_shared<DGTileButton>(
        gfx::Rect{cell.x() + (cell.width() - 91) / 2, cell.y() + (cell.height() - 41) / 2, 91, 41});
    if (const auto o = DGTZ::entry(odds(), i)) {
      std::string text;
      if (i == 1) {
        text = fnd::format("平   \n %.2f", *o);
      } else {
        const std::string& team = i == 0 ? m.homeTeamName : m.awayTeamName;
        text = handicap ? fnd::format("%@%@  胜\n %.2f", team, DGTZ::handicapText(m.rqs, i == 0), *o)
                        : fnd::format("%@   胜\n %.2f", team, *o);
      }
      tile->contentLabel()->setText(text);
    }
    // A tile without odds stays blank but is still added, so that each tile's index remains its
    // column: 0 home, 1 draw, 2 away.
    addTile(tile);
    if (const auto rate = DGTZ::entry(rates(), i)) {
      static const char* const formats[] = {"%.2f%%支持主胜", "%.2f%%支持平", "%.2f%%支持客胜"};
      static const gfx::Color colours[] = {gfx::Color::fromRGB(226, 8, 7), gfx::Color::fromRGB(59, 82, 162),
                                           gfx::Color::fromRGB(102, 171, 0)};
      const std::string text = fnd::format(formats[i], *rate);
      const std::string percent = fnd::format("%.2f%%", *rate);
      gfx::TextAttributes base;
      base.font = gfx::Font::systemFont(14);
      base.foregroundColor = DGTZ::kGreyText;
      gfx::AttributedString attributed(text, base);
      gfx::TextAttributes coloured;
      coloured.foregroundColor = colours[i];
      // Colours just the leading percentage. A rate of 45.5 reads "45.50%" and then the caption,
      // so the first 6 characters are coloured; the length is taken from an attributed string so
      // that it is counted in the units the range uses.
      attributed.addAttributes(coloured, {0, gfx::AttributedString(percent).length()});
      auto label = std::make_shared<ui::Label>();
      label->setAttributedText(attributed);
      label->setBackgroundColor(gfx::Color::clear());
      // The size must be known before the label can be centred under its tile in the lines below.
      label->sizeToFit();
      gfx::Rect f = label->frame();
      label->setFrame({tile->frame().midX() - f.width() / 2, tile->frame().maxY() + 5, f.width(), f.height()});
      addSubview(label);
      supportLabels_.push_back(label);
    }
  });
}

DGZjqTzView::DGZjqTzView(const std::shared_ptr<YRKLTMMatchItem>& item)
    : DGTzViewBase({0, 0, DGTZ::panelWidth(), 125}, item, 123) {}

std::shared_ptr<DGZjqTzView> DGZjqTzView::initWithMatchItem(const std::shared_ptr<YRKLTMMatchItem>& item) {
  auto v = std::make_shared<DGZjqTzView>(item);
  v->initPanel();
  return v;
}

std::optional<double> DGZjqTzView::oddsOfTile(size_t i) const { return DGTZ::entry(model()->game123, i); }

void DGZjqTzView::setupView() {
  namespace FS = UIView_FrameSperator;
  const double hh = speraterLineWithText("总进球");
  const gfx::Rect area{5, hh, frame().width() - 10, baseHeight() - hh - 5};
  // addTile() numbers tiles by call order, so this layout depends on the cells arriving row by row
  // for a tile's index to equal i.
  FS::divideRectColCountRowCountRenderCallback(area, 4, 2, [&](int64_t col, int64_t row, const gfx::Rect& cell) {
    const size_t i = static_cast<size_t>(col + 4 * row);
    auto tile = std::make_shared<DGTileButton>(
        gfx::Rect{cell.x() + (cell.width() - 70) / 2, cell.y() + (cell.height() - 38) / 2, 70, 38});
    // Column 3 of row 1 is index 3 + 4 = 7, the last tile, shown as "7+".
    const std::string title = fnd::format("%d%@", static_cast<int>(i), std::string(i == 7 ? "+" : ""));
    // Missing odds are shown as 0.00, yet such a tile ignores taps, because oddsOfTile() returns
    // nothing for it.
    tile->contentLabel()->setText(fnd::format("%@\n %.2f", title, DGTZ::entry(model()->game123, i).value_or(0)));
    addTile(tile);
  });
}

DGCyqTzView::DGCyqTzView(const std::shared_ptr<YRKLTMMatchItem>& item)
    : DGTzViewBase({0, 0, DGTZ::panelWidth(), 125}, item, 122) {}

std::shared_ptr<DGCyqTzView> DGCyqTzView::initWithMatchItem(const std::shared_ptr<YRKLTMMatchItem>& item) {
  auto v = std::make_shared<DGCyqTzView>(item);
  v->initPanel();
  return v;
}

// Margin tiles flip whatever the odds list holds; their scores' odds are read when they are added.
std::optional<double> DGCyqTzView::oddsOfTile(size_t i) const {
  if (i >= 10 || i == 7) return std::nullopt;
  // Only the presence of a value matters here: it lets tileTapped() go on, and the branch for play
  // 122 never uses the number.
  return 0.0;
}

void DGCyqTzView::setupView() {
  namespace FS = UIView_FrameSperator;
  const double hh = speraterLineWithText("猜赢球");
  // The grid starts 5 below the header and ends at 125 - 15 = 110, whatever the header's height.
  const double y0 = hh + 5, h0 = baseHeight() - hh - 20;
  // The 25 points left free on each side hold the team names.
  const gfx::Rect grid{25, y0, frame().width() - 50, h0};
  // Tiles by index i = column + 5 x row; the draw fills the middle column (index 2), 7 is none.
  std::vector<std::shared_ptr<DGTileButton>> byIndex(10);
  static const char* const captions[] = {"胜1球", "胜2球", "平", "胜1球", "胜2球", "胜3球", "胜更多", "", "胜3球", "胜更多"};
  FS::divideRectColCountRowCountRenderCallback(grid, 5, 2, [&](int64_t col, int64_t row, const gfx::Rect& cell) {
    const size_t i = static_cast<size_t>(col + 5 * row);
    if (i == 7) return;
    gfx::Rect f = cell;
    // The draw tile takes both rows of the middle column and so covers the cell of index 7, which
    // gets no tile of its own.
    if (i == 2) f.size.height = cell.height() * 2;
    auto tile = std::make_shared<DGTileButton>(f);
    tile->contentLabel()->setText(captions[i]);
    byIndex[i] = tile;
  });
  // Tile i answers to index i: a placeholder keeps index 7 (no tile) out of reach.
  for (size_t i = 0; i < 10; ++i) {
    if (!byIndex[i]) byIndex[i] = std::make_shared<DGTileButton>(gfx::Rect{});
    addTile(byIndex[i]);
    if (i == 7) byIndex[i]->setHidden(true);
  }
  const YRKLTMMatchItem& m = *model();
  // The home name fills 10 to 25, right up to the grid; the away name starts 5 past the grid's
  // right edge.
  for (const auto& [x, name] : {std::pair{10.0, m.homeTeamName}, std::pair{grid.maxX() + 5, m.awayTeamName}}) {
    auto l = DGTZ::label({x, y0, 15, h0}, name, 12, gfx::Color::black(), gfx::TextAlignment::Center);
    // At 15 points wide a line has room for about one 12-point character, so a name runs
    // downwards, over five lines at the most.
    l->setNumberOfLines(5);
    addSubview(l);
  }
}

}  // namespace yrk
