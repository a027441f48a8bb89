/*
 * Builds the parts of a number-game betting page: the previous draw and deadline strip, the pool
 * banner, the random-pick bar, the betting bar, the rows of balls and the bet line cell. The bars
 * keep no betting state and pass each tap to their delegate. A ball row keeps its picks as a
 * 64-bit mask with a count beside it, and one geometry function serves both its drawing and its
 * hit test. A touch shows a bubble in the window, and lifting the finger toggles the ball under it
 * and reports the new mask. The digit row reuses that touch path with its own geometry, drawing
 * and delegate.
 */
#include "YRKLTDigitalViews.h"

#include <algorithm>
#include <cmath>

#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "Graphics/Context.h"
#include "Graphics/TextLayout.h"
#include "UIKit/Event.h"
#include "UIKit/Screen.h"
#include "UIKit/Window.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTDigitalViews_detail {

constexpr gfx::Color kRed = gfx::Color::fromRGB(254, 58, 59);
constexpr gfx::Color kBlue = gfx::Color::fromRGB(24, 138, 237);
constexpr gfx::Color kGrey = gfx::Color::fromRGB(69, 69, 69);
constexpr gfx::Color kLine = gfx::Color::fromRGB(223, 223, 223);

// Makes a string of a single colour and font. Callers append several of them to get one label text
// in mixed colours.
gfx::AttributedString coloured(const std::string& text, gfx::Color colour, double size = 11, bool bold = false) {
  gfx::TextAttributes a;
  a.font = bold ? gfx::Font::boldSystemFont(size) : gfx::Font::systemFont(size);
  a.foregroundColor = colour;
  return gfx::AttributedString(text, a);
}

std::shared_ptr<ui::Label> label(const gfx::Rect& frame, double size, gfx::Color colour,
                                 gfx::TextAlignment alignment = gfx::TextAlignment::Left) {
  return YRKLTUIUtil::plainLabel(frame, size, colour, alignment);
}

// The handler lives as long as the button. The views below pass handlers that hold them by raw
// `this`: they own the button, so a shared pointer would form a cycle, and a button must not be
// kept in use after its view is gone.
std::shared_ptr<ui::Button> button(const gfx::Rect& frame, const std::string& title, gfx::Color colour,
                                   std::function<void()> handler) {
  auto b = std::make_shared<ui::Button>(frame);
  b->setTitle(title);
  b->setTitleColor(colour);
  b->titleLabel()->setFont(gfx::Font::systemFont(14));
  b->addTarget([handler = std::move(handler)](ui::Control&, const ui::Event*) { handler(); },
               ui::ControlEvents::TouchUpInside);
  return b;
}

std::shared_ptr<ui::View> line(const gfx::Rect& frame) {
  auto v = std::make_shared<ui::View>(frame);
  v->setBackgroundColor(kLine);
  return v;
}

}  // namespace YRKLTDigitalViews_detail

namespace DV = YRKLTDigitalViews_detail;

// ---- previous result ----

YRKLTDigitalPrevResultView::YRKLTDigitalPrevResultView(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::fromRGB(237, 237, 237));
  const double w = frame.width(), h = frame.height();
  // The two starting frames meet: at a width of 320 the left label covers 5 to 185 and the right
  // one 185 to 320.
  prevResultLabel = DV::label({5, 0, w / 2 + 20, h}, 11, DV::kGrey);
  deadLineLabel = DV::label({w / 2 + 25, 0, w / 2 - 25, h}, 11, DV::kGrey, gfx::TextAlignment::Right);
  addSubview(prevResultLabel);
  addSubview(deadLineLabel);
  // The placeholders go through the setters, so both labels must exist by now. The second call
  // also runs `place`, which replaces the frames given above.
  setDeadlineText("--期截止时间:", "--");
  setPrevResultText("--期开奖:", "--");
}

// Sets the result label to its text's width and gives the rest to the deadline, which starts no
// further left than 115 and ends 10 before the screen's right edge. On a screen of 320, a text of
// 80 gives a gap of 30 and a deadline from 115 to 310; a text of 150 gives no gap and 155 to 310.
void YRKLTDigitalPrevResultView::place(double width) {
  const double h = bounds().height();
  const double gap = width > 110 ? 0 : 110 - width;
  prevResultLabel->setFrame({5, 0, width, h});
  deadLineLabel->setFrame({width + 5 + gap, 0, ui::Screen::main().bounds().width() - 5 - gap - width - 10, h});
  deadLineLabel->setTextAlignment(gfx::TextAlignment::Right);
}

void YRKLTDigitalPrevResultView::setPrevResultText(const std::string& prefix, const std::string& keyWords) {
  auto text = DV::coloured(prefix, DV::kGrey);
  text.append(DV::coloured(keyWords, DV::kRed));
  // Rounded up so that a fractional width does not cut off the last character.
  const double width = std::ceil(gfx::measureText(text, {ui::Screen::main().bounds().width(), 30}).width);
  // Brings the label back after getLotteryChangeDeadLineLayout has hidden it; `place` then returns
  // the deadline to the right part of the strip.
  prevResultLabel->setHidden(false);
  place(width);
  prevResultLabel->setAttributedText(text);
}

void YRKLTDigitalPrevResultView::setLotteryPrevResultText(const std::string& prefix, const std::string& keyWords) {
  auto text = DV::coloured(prefix, DV::kGrey);
  const size_t bar = keyWords.find('|');
  // Exactly one bar splits the draw into a red front and a blue back: "01,02|07" gives red
  // "01,02", a grey bar and blue "07". With no bar, or with more than one, the whole text is red.
  if (bar != std::string::npos && keyWords.find('|', bar + 1) == std::string::npos) {
    text.append(DV::coloured(keyWords.substr(0, bar), DV::kRed));
    text.append(DV::coloured("|", DV::kGrey));
    text.append(DV::coloured(keyWords.substr(bar + 1), DV::kBlue));
  } else {
    text.append(DV::coloured(keyWords, DV::kRed));
  }
  const double width = std::ceil(gfx::measureText(text, {ui::Screen::main().bounds().width(), 30}).width);
  place(width);
  prevResultLabel->setAttributedText(text);
}

void YRKLTDigitalPrevResultView::setDeadlineText(const std::string& prefix, const std::string& keyWords) {
  auto text = DV::coloured(prefix, DV::kGrey);
  text.append(DV::coloured(keyWords, DV::kRed));
  deadLineLabel->setAttributedText(text);
  // Sets right alignment on each call, so a caller who wants the left-aligned layout of
  // getLotteryChangeDeadLineLayout must set the text first and call that method afterwards.
  deadLineLabel->setTextAlignment(gfx::TextAlignment::Right);
}

// Gives the whole strip to the deadline. It lasts until one of the result setters runs `place`
// again.
void YRKLTDigitalPrevResultView::getLotteryChangeDeadLineLayout() {
  prevResultLabel->setHidden(true);
  deadLineLabel->setFrame({10, 0, bounds().width() - 10, bounds().height()});
  deadLineLabel->setTextAlignment(gfx::TextAlignment::Left);
}

// ---- award pool ----

YRKLTDigitalLotteryAwardPoolView::YRKLTDigitalLotteryAwardPoolView(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::fromRGB(255, 248, 238));
  label = DV::label(bounds(), 18, gfx::Color::fromRGB(255, 127, 39), gfx::TextAlignment::Center);
  addSubview(label);
  addSubview(DV::line({0, frame.height() - 2, frame.width(), 2}));
}

std::string YRKLTDigitalLotteryAwardPoolView::bannerText(int64_t pool, int64_t seconds) {
  // Integer division drops the remainder, so a pool of 12,000,000 reads as 2. The cast matches the
  // %lld format on platforms where int64_t is a plain long.
  return std::string(seconds <= 75599 ? "今晚" : "") + fnd::format("%lld个500万在等您", static_cast<long long>(pool / 5'000'000));
}

// Shows the wording of `bannerText` with the figures larger and bold. The two build their text
// separately, so the 75599 limit, the divisor and the words must be changed in both.
void YRKLTDigitalLotteryAwardPoolView::setAwardPoolMoney(int64_t pool, int64_t seconds) {
  const constexpr gfx::Color orange = gfx::Color::fromRGB(255, 127, 39);
  gfx::AttributedString text = DV::coloured(seconds <= 75599 ? "今晚" : "", orange, 18);
  text.append(DV::coloured(std::to_string(pool / 5'000'000), orange, 20, true));
  text.append(DV::coloured("个", orange, 18));
  text.append(DV::coloured("500", orange, 20, true));
  text.append(DV::coloured("万在等您", orange, 18));
  label->setAttributedText(text);
  label->setTextAlignment(gfx::TextAlignment::Center);
}

// ---- missing counts and random picks ----

YRKLTDigitalMissingView::YRKLTDigitalMissingView(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::white());
  const double w = frame.width(), h = frame.height();
  const gfx::Color brown = gfx::Color::fromRGB(139, 87, 42);
  // The delegate is looked up at the tap, not here, so it may be set or replaced after
  // construction; without one the tap does nothing.
  randomGetBtn = DV::button({10, 5, 80, h - 10}, "摇一摇机选", brown, [this] {
    if (auto d = delegate()) d->missViewRandomGetBtnClick(*this);
  });
  randomFiveGetBtn = DV::button({100, 5, 80, h - 10}, "选五注", brown, [this] {
    if (auto d = delegate()) d->missViewRandomFiveGetBtnClick(*this);
  });
  for (auto& b : {randomGetBtn, randomFiveGetBtn}) {
    b->setBackgroundColor(gfx::Color::fromRGB(255, 244, 226));
    b->layer()->setCornerRadius(4);
    addSubview(b);
  }
  // Starts hidden with its handler already attached, so unhiding it is enough to put it to use.
  randomFiveGetBtn->setHidden(true);
  addSubview(DV::label({w / 2 + 30, 0, 70, h}, 11, gfx::Color::fromRGB(120, 120, 120), gfx::TextAlignment::Right));
  // The caption has no member of its own and is fetched back as the last subview, so this line
  // must directly follow its addSubview.
  std::static_pointer_cast<ui::Label>(subviews().back())->setText("遗漏期数: ");
  missSwitch = std::make_shared<ui::Switch>(gfx::Rect{w / 2 + 100, 5, 51, h - 10});
  // Switched on before the target is attached, so the starting state cannot be reported as a
  // change.
  missSwitch->setOn(true);
  missSwitch->addTarget([this](ui::Control&, const ui::Event*) {
    if (auto d = delegate()) d->missViewswitchChange(*this);
  }, ui::ControlEvents::ValueChanged);
  addSubview(missSwitch);
  addSubview(DV::line({0, h - 0.5, w, 0.5}));
}

// ---- betting bar ----

YRKLTDigitalLotteryBettingView::YRKLTDigitalLotteryBettingView(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::fromRGB(246, 246, 246));
  const double w = frame.width(), h = frame.height();
  addSubview(DV::line({0, 0, w, 0.5}));
  clearBtn = DV::button({10, 5, 60, h - 10}, "清空", gfx::Color::fromRGB(110, 110, 110), [this] {
    if (auto d = delegate()) d->lotteryBettingClear(*this);
  });
  confirmBtn = DV::button({w - 67, 5, 67, h - 10}, "确定", DV::kRed, [this] {
    if (auto d = delegate()) d->lotteryBettingBuy(*this);
  });
  // The texts fill the space between the buttons: from 71 to w - 68, where the right divider
  // stands. In a bar 50 high the upper label covers 5 to 25 and the lower 30 to 45.
  lotteryBettingLabel = DV::label({71, 5, w - 139, h / 2 - 5}, 13, gfx::Color::fromRGB(90, 90, 90), gfx::TextAlignment::Center);
  lotteryBettingMoneyLabel =
      DV::label({71, h / 2 + 5, w - 139, h / 2 - 10}, 11, gfx::Color::fromRGB(150, 150, 150), gfx::TextAlignment::Center);
  lotteryBettingLabel->setText("--");
  lotteryBettingMoneyLabel->setText("--");
  // The element type is spelled out because buttons and labels are different pointer types, from
  // which a bare brace list could not deduce a common one.
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{clearBtn, confirmBtn, lotteryBettingLabel, lotteryBettingMoneyLabel})
    addSubview(v);
  addSubview(DV::line({70, 8, 0.5, h - 16}));
  addSubview(DV::line({w - 68, 8, 0.5, h - 16}));
}

void YRKLTDigitalLotteryBettingView::setIssueBtnTitle(const std::string& title) { confirmBtn->setTitle(title); }

// ---- ball row ----

YRKLTDigitalBallCell::YRKLTDigitalBallCell(const std::string& reuseIdentifier, const YRKLTDigitaTicketsRowBallObject& row,
                                           int colIndex)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier), row_(row), colIndex_(colIndex) {
  setBackgroundColor(gfx::Color::clear());
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  // The notice is a label in the content view, while title and balls are painted by drawRect. It
  // starts hidden, and `heightFor` adds its height only when told that it is shown.
  alterLabel = DV::label({12, 0, ui::Screen::main().bounds().width() - 24, kAlterHeight}, 13, DV::kRed);
  alterLabel->setHidden(true);
  contentView()->addSubview(alterLabel);
}

// The bubble belongs to the window, not to the cell, so it would stay on screen if the cell went
// away during a touch.
YRKLTDigitalBallCell::~YRKLTDigitalBallCell() {
  if (bubble_) bubble_->removeFromSuperview();
}

// Rounds the number of lines up: 33 balls at 7 a line give (33 + 6) / 7 = 5. The 13 or 5 points
// added to each line are the same as in `ballRect`; if only one of them changes, the balls no
// longer fit the row. A row without balls still gets the 26 points of margin.
double YRKLTDigitalBallCell::heightFor(const YRKLTDigitaTicketsRowBallObject& row, bool missShown, bool alterShown) {
  const int per = std::max(row.perLine(), 1);
  const int lines = (row.balls() + per - 1) / per;
  return lines * (kBallSize + (missShown ? 13 : 5)) + 20 + 6 + (alterShown ? kAlterHeight : 0);
}

void YRKLTDigitalBallCell::setAlterStr(const std::string& text) { alterLabel->setText(text); }

void YRKLTDigitalBallCell::showAlter(bool show) {
  alterLabel->setHidden(!show);
  // The label is updated in any case, but a repaint is asked for only on a real change. The cell's
  // frame is left alone, so the list has to ask for the row height again with the same flag.
  if (show == alterShown_) return;
  alterShown_ = show;
  setNeedsDisplay();
}

gfx::Rect YRKLTDigitalBallCell::ballRect(int ball) const {
  const int per = std::max(row_.perLine(), 1);
  const double width = bounds().width() > 0 ? bounds().width() : ui::Screen::main().bounds().width();
  const double slot = (width - 15) / per;
  return {(ball % per) * slot + 10 + (slot - kBallSize) / 2,
          top() + 22 + (ball / per) * (kBallSize + (missShown_ ? 13 : 5)), kBallSize, kBallSize};
}

// Finds the ball under a point, with 4 points of slack on each side. Where the slack of two balls
// overlaps, the lower index wins. -1 means no ball, a value that `showBubble` and `toggle` both
// accept. The limit of 64 is the number of bits in the mask.
int YRKLTDigitalBallCell::ballAt(gfx::Point p) const {
  for (int i = 0; i < row_.balls() && i < 64; ++i) {
    const gfx::Rect r = ballRect(i);
    if (p.x >= r.x() - 4 && p.x <= r.maxX() + 4 && p.y >= r.y() - 4 && p.y <= r.maxY() + 4) return i;
  }
  return -1;
}

void YRKLTDigitalBallCell::setSelectBitFlag(int64_t mask) {
  if (mask == selectBitFlag_) return;
  selectBitFlag_ = mask;
  // Counts the set bits, so mask 1011 in binary gives 3. The count has to be renewed with the mask
  // because `toggle` compares it with the limit. Setting picks this way tells no delegate and
  // applies no limit.
  selectedCount_ = __builtin_popcountll(static_cast<unsigned long long>(mask));
  setNeedsDisplay();
}

void YRKLTDigitalBallCell::setRemoveSelected(int ball) {
  // A ball that is not picked is ignored; otherwise the count would drop below the number of set
  // bits. The delegate is not told.
  if (ball < 0 || ball >= 64 || !((selectBitFlag_ >> ball) & 1)) return;
  selectBitFlag_ &= ~(int64_t{1} << ball);
  --selectedCount_;
  setNeedsDisplay();
}

void YRKLTDigitalBallCell::setMissValueShowOrHidden(bool show) {
  if (show == missShown_) return;
  missShown_ = show;
  setNeedsDisplay();
}

void YRKLTDigitalBallCell::setMissTitle(const std::vector<int64_t>& values) {
  // The counts are kept as given; whether they fit the balls is decided in `missText` when they
  // are drawn.
  miss_ = values;
  setNeedsDisplay();
}

std::string YRKLTDigitalBallCell::missText(int ball) const {
  // Counts that do not match the balls show nothing rather than a wrong number.
  if (miss_.size() != static_cast<size_t>(row_.balls()) || ball < 0 || ball >= row_.balls()) return "";
  return std::to_string(miss_[static_cast<size_t>(ball)]);
}

void YRKLTDigitalBallCell::toggle(int ball) {
  if (ball < 0 || ball >= row_.balls() || ball >= 64) return;
  const bool picked = (selectBitFlag_ >> ball) & 1;
  // At the limit a further pick is dropped without a report, while a ball already picked can still
  // be released.
  if (!picked && selectedCount_ >= maxPicks()) return;
  selectBitFlag_ ^= int64_t{1} << ball;
  selectedCount_ += picked ? -1 : 1;
  setNeedsDisplay();
  // Reported last, so the delegate gets the mask and count with this change already in them.
  reportToggle(ball);
}

void YRKLTDigitalBallCell::reportToggle(int ball) {
  if (auto d = numberDelegate()) d->YRKLTDigitalBallCellClick(*this, colIndex_, selectBitFlag_, selectedCount_, ball);
}

void YRKLTDigitalBallCell::reportScroll(bool enabled) {
  if (auto d = numberDelegate()) d->tableViewScroll(enabled);
}

// Turns the cell into another row: besides the counts and colour it clears the picks, the column
// index and the missing counts, so nothing of the former row shows. The ball count is held to
// 0..64 to fit the mask, and a line has at least one ball. Numbers get a leading zero only above
// 10 balls: 33 balls start at "01", 10 balls at "1".
void YRKLTDigitalBallCell::withBallCount(int count, int perLine, int colourTag, int max) {
  row_.ballTotal = std::to_string(std::clamp(count, 0, 64));
  row_.rowBallNumber = std::to_string(std::max(perLine, 1));
  row_.ballColor = colourTag == 1 ? "1" : "0";
  row_.selectMaxBallNumber = std::to_string(max);
  row_.firstNumber = 1;
  row_.leadingZero = count > 10;
  selectBitFlag_ = 0;
  selectedCount_ = 0;
  colIndex_ = 0;
  miss_.clear();
  setNeedsDisplay();
}

void YRKLTDigitalBallCell::setTitleStr(const std::string& title) {
  row_.rowTitle = title;
  setNeedsDisplay();
}

// Assumes numbering from 1: ball index 4 reads "05" among 33 balls and "5" among 10. `numberText`
// below goes by the row's own first number and zero flag instead.
std::string YRKLTDigitalBallCell::getBallNumberStr(int ballCount, int ball) {
  const int shown = ball + 1;
  return (ballCount > 10 && shown <= 9 ? "0" : "") + std::to_string(shown);
}

std::string YRKLTDigitalBallCell::numberText(int ball) const {
  const int shown = row_.firstNumber + ball;
  return (row_.leadingZero && shown <= 9 ? "0" : "") + std::to_string(shown);
}

void YRKLTDigitalBallCell::showBubble(int ball) {
  // Moving within one ball keeps the bubble as it is instead of rebuilding it at each touch event.
  // Any other value, -1 included, first removes the old one.
  if (ball == bubbleBall_ && bubble_) return;
  if (bubble_) bubble_->removeFromSuperview();
  bubble_ = nullptr;
  bubbleBall_ = -1;
  auto host = window();
  if (ball < 0 || !host) return;
  // The bubble stands over the ball, a little wider than it, its foot on the ball's top.
  const double left = ticketRow_ ? 10 : 9, up = ticketRow_ ? 46 : 47;
  // Converted to window coordinates because the bubble is added to the window, where neither the
  // row nor the list can clip it.
  const gfx::Rect r = convertRectToView(ballRect(ball), nullptr);
  // It is 56 high and starts 47 above the ball (46 in a digit row), so it reaches 9 or 10 points
  // down over the ball's top.
  bubble_ = std::make_shared<ui::View>(gfx::Rect{r.x() - left, r.y() - up, r.width() + 2 * left, 56});
  bubble_->setTag(ticketRow_ ? kTicketBubbleTag : kBallBubbleTag);
  // A tap on the bubble goes through to what lies beneath it.
  bubble_->setUserInteractionEnabled(false);
  bubble_->setBackgroundColor(row_.isRed() || ticketRow_ ? DV::kRed : DV::kBlue);
  // Half the bubble's width, which rounds its ends fully.
  bubble_->layer()->setCornerRadius(r.width() / 2 + left);
  auto number = DV::label(bubble_->bounds().insetBy(0, 8), 25, gfx::Color::white(), gfx::TextAlignment::Center);
  number->setFont(gfx::Font::boldSystemFont(25));
  number->setText(numberText(ball));
  bubble_->addSubview(number);
  host->addSubview(bubble_);
  // Recorded only once the bubble is on screen; a call without a window leaves -1 behind.
  bubbleBall_ = ball;
}

void YRKLTDigitalBallCell::touchesBegan(const ui::TouchSet& touches, const ui::Event*) {
  showBubble(-1);
  if (touches.empty()) return;
  const int ball = ballAt(touches.front()->locationInView(this));
  // Holds the list still only when the touch starts on a ball, so a drag that begins between the
  // balls can still scroll it.
  if (ball >= 0) reportScroll(false);
  showBubble(ball);
}

void YRKLTDigitalBallCell::touchesMoved(const ui::TouchSet& touches, const ui::Event*) {
  // The bubble follows the finger from ball to ball and disappears when it leaves them, as
  // `ballAt` then gives -1.
  if (!touches.empty()) showBubble(ballAt(touches.front()->locationInView(this)));
}

void YRKLTDigitalBallCell::touchesEnded(const ui::TouchSet& touches, const ui::Event*) {
  // Comes before anything else and does not depend on a ball being hit, so the list can scroll
  // again however the touch ends.
  reportScroll(true);
  if (auto shown = bubble_) {
    // The bubble stays a moment after the finger lifts.
    std::weak_ptr<ui::View> weak = shown;
    // The block holds only a weak pointer to the bubble and nothing of the cell, so it may run
    // after the cell has been reused or destroyed.
    fnd::DispatchQueue::mainQueue().after(0.1, [weak] {
      if (auto b = weak.lock()) b->removeFromSuperview();
    });
    // Let go at once, so a new touch within the delay builds its own bubble and leaves this one to
    // the timer.
    bubble_ = nullptr;
    bubbleBall_ = -1;
  }
  // The place where the finger lifts decides, not where it came down: sliding from one ball to the
  // next toggles the second, and lifting outside the balls toggles nothing.
  if (!touches.empty()) toggle(ballAt(touches.front()->locationInView(this)));
}

void YRKLTDigitalBallCell::touchesCancelled(const ui::TouchSet&, const ui::Event*) {
  // A cancelled touch (a call, a gesture taking over) must not leave the list unable to scroll.
  showBubble(-1);
  reportScroll(true);
}

void YRKLTDigitalBallCell::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  const bool red = row_.isRed();
  const gfx::Color colour = red ? DV::kRed : gfx::Color::fromRGB(0, 102, 196);
  gfx::drawText(ctx, row_.rowTitle, gfx::Rect{12, top() + 3, bounds().width() - 24, 16}, gfx::Font::systemFont(13), colour);
  // The counts sit in the 13 points between two lines of balls.
  const gfx::Font number = gfx::Font::systemFont(14), missFont = gfx::Font::systemFont(10);
  for (int i = 0; i < row_.balls() && i < 64; ++i) {
    const gfx::Rect r = ballRect(i);
    const bool picked = (selectBitFlag_ >> i) & 1;
    ctx.setFillColor(picked ? (red ? DV::kRed : DV::kBlue) : gfx::Color::white());
    ctx.fillEllipseInRect(r);
    ctx.setStrokeColor(picked ? gfx::Color::clear() : gfx::Color::fromRGB(210, 210, 210));
    ctx.setLineWidth(1);
    // The half-point inset keeps the 1-point outline inside the ball's rectangle.
    if (!picked) ctx.strokeEllipseInRect(r.insetBy(0.5, 0.5));
    gfx::drawText(ctx, numberText(i), gfx::Rect{r.x(), r.y() + 8, r.width(), 18}, number,
                  picked ? gfx::Color::white() : (red ? DV::kRed : DV::kBlue), gfx::TextAlignment::Center);
    if (missShown_)
      gfx::drawText(ctx, missText(i), gfx::Rect{r.x() - 4, r.maxY() + 1, r.width() + 8, 12}, missFont,
                    gfx::Color::fromRGB(112, 112, 112), gfx::TextAlignment::Center);
  }
}

// ---- digit row ----

namespace YRKLTDigitalViews_detail {

// Describes a row in which every ball may be picked at once and at least one should be.
// `startIndex` is the number on the first ball: 10 balls from 0 show 0 to 9. The counts are
// written as text because the row object stores them so.
YRKLTDigitaTicketsRowBallObject digitRow(int balls, int perLine, int startIndex, bool needZero) {
  YRKLTDigitaTicketsRowBallObject row;
  row.rowBallNumber = std::to_string(perLine);
  row.ballTotal = std::to_string(balls);
  row.isDan = "0";
  row.ballColor = "1";
  row.selectMaxBallNumber = std::to_string(balls);
  row.selectMinBallNumber = "1";
  row.firstNumber = startIndex;
  row.leadingZero = needZero;
  return row;
}

// The distance between two lines of balls with and without the missing counts. They differ by 15,
// the amount `cellHeight` takes off for each line, so the three values have to change together.
constexpr double kTicketLine = 53, kTicketLineNoMiss = 38, kTicketTop = 5;

}  // namespace YRKLTDigitalViews_detail

// The plain form is a row of the digits 0 to 9, five to a line, without leading zeros.
YRKLTDigitalTicketCell::YRKLTDigitalTicketCell(const std::string& reuseIdentifier)
    : YRKLTDigitalTicketCell(reuseIdentifier, 10, 5, 0, false) {}

YRKLTDigitalTicketCell::YRKLTDigitalTicketCell(const std::string& reuseIdentifier, int ballNum, int lineBallNum,
                                               int startIndex, bool needZero)
    : YRKLTDigitalBallCell(reuseIdentifier, DV::digitRow(ballNum, lineBallNum, startIndex, needZero), 0) {
  // Read by `showBubble`, which gives a digit row a slightly wider bubble, its own tag and red
  // whatever the row's colour.
  ticketRow_ = true;
}

void YRKLTDigitalTicketCell::setTitleStr(const std::string& title, int ballNum, int lineBallNum) {
  title_ = title;
  // The ball counts are replaced only when the balls per line change; otherwise the row keeps the
  // ones it has. The picks are left as they are.
  if (lineBallNum != row_.perLine()) {
    row_.ballTotal = std::to_string(ballNum);
    row_.selectMaxBallNumber = row_.ballTotal;
    row_.rowBallNumber = std::to_string(lineBallNum);
  }
  setNeedsDisplay();
}

void YRKLTDigitalTicketCell::setMissTitle(const std::vector<int64_t>& values) {
  // An empty list keeps the counts already shown instead of clearing them.
  if (values.empty()) return;
  YRKLTDigitalBallCell::setMissTitle(values);
}

// Puts "--" where the plain ball row would show nothing, so the space under a ball is filled even
// before counts arrive.
std::string YRKLTDigitalTicketCell::missText(int ball) const {
  const std::string shown = YRKLTDigitalBallCell::missText(ball);
  return shown.empty() ? "--" : shown;
}

void YRKLTDigitalTicketCell::setListScrollEnable(bool enabled) {
  if (auto d = delegate()) d->YRKLTDigitalTicketCellSetListscrollEnabled(enabled);
}

// Reports to the digit row's own delegate. The mask is cut to 16 bits, so only balls 0 to 15 can
// be told apart there; the usual ten digits fit.
void YRKLTDigitalTicketCell::reportToggle(int ball) {
  if (auto d = delegate())
    d->YRKLTDigitalTicketCellClick(*this, colIndex_, static_cast<uint16_t>(selectBitFlag_), selectedCount_, ball);
}

// The base height holds two lines with their counts, and each line gives back 15 when these are
// hidden: two lines without notice or counts take 120 - 30 = 90. The notice adds 20.
double YRKLTDigitalTicketCell::cellHeight(int lines, bool alterShown, bool missShown) {
  return (alterShown ? 140 : 120) - (missShown ? 0 : 15.0 * lines);
}

gfx::Rect YRKLTDigitalTicketCell::ballRect(int ball) const {
  const int per = std::max(row_.perLine(), 1);
  const double unit = ui::Screen::main().bounds().width() / 320;
  const double left = (title_.empty() ? 15 : 65) * unit;
  return {left + (ball % per) * 43 * unit,
          top() + DV::kTicketTop + (ball / per) * (missShown_ ? DV::kTicketLine : DV::kTicketLineNoMiss), 33 * unit, 33};
}

void YRKLTDigitalTicketCell::touchesBegan(const ui::TouchSet& touches, const ui::Event* event) {
  // The whole row holds the list still, not only its balls.
  setListScrollEnable(false);
  YRKLTDigitalBallCell::touchesBegan(touches, event);
}

void YRKLTDigitalTicketCell::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  const gfx::Color darkGrey = gfx::Color::fromRGB(85, 85, 85);
  if (!title_.empty()) {
    const gfx::Rect first = ballRect(0);
    // The title runs from 8 to 4 points before the first ball, level with the first line and
    // lowered by 7 when the counts make that line taller.
    gfx::drawText(ctx, title_, gfx::Rect{8, first.y() + (missShown_ ? 7 : 0), first.x() - 12, first.height()},
                  gfx::Font::systemFont(15), darkGrey);
  }
  const gfx::Font number = gfx::Font::systemFont(14), missFont = gfx::Font::systemFont(12);
  for (int i = 0; i < row_.balls() && i < 64; ++i) {
    const gfx::Rect r = ballRect(i);
    const bool picked = (selectBitFlag_ >> i) & 1;
    ctx.setFillColor(picked ? DV::kRed : gfx::Color::white());
    // The ball is round, centred in its column.
    const gfx::Rect disc = r.insetBy(std::max(0.0, (r.width() - r.height()) / 2), 0);
    ctx.fillEllipseInRect(disc);
    if (!picked) {
      ctx.setStrokeColor(gfx::Color::fromRGB(210, 210, 210));
      ctx.setLineWidth(1);
      ctx.strokeEllipseInRect(disc.insetBy(0.5, 0.5));
    }
    gfx::drawText(ctx, numberText(i), gfx::Rect{r.x(), r.y() + 8, r.width(), 18}, number,
                  picked ? gfx::Color::white() : DV::kRed, gfx::TextAlignment::Center);
    // The count's 20 points and the ball's 33 add up to the 53 of a line, so the text ends where
    // the next ball begins.
    if (missShown_)
      gfx::drawText(ctx, missText(i), gfx::Rect{r.x() - 4, r.maxY(), r.width() + 8, 20}, missFont, darkGrey,
                    gfx::TextAlignment::Center);
  }
}

// ---- bet line ----

YRKLTDigitalTicketsBuyCell::YRKLTDigitalTicketsBuyCell(const std::string& reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier) {
  setBackgroundColor(gfx::Color::clear());
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  // The screen's width is used because the cell has not been given its row width when it is built.
  const double w = ui::Screen::main().bounds().width();
  // Ends 32 points before the screen's right edge, which leaves room for the disclosure arrow; a
  // longer bet is cut with an ellipsis.
  infoLabel = DV::label({18, 16, w - 50, 22}, 13, DV::kRed);
  infoLabel->setLineBreakMode(gfx::LineBreakMode::TruncateTail);
  typeLabel = DV::label({18, 40, w - 50, 20}, 14, gfx::Color::fromRGB(109, 109, 109));
  lineView = DV::line({18, 66.5, w - 16, 0.5});
  contentView()->addSubview(infoLabel);
  contentView()->addSubview(typeLabel);
  contentView()->addSubview(lineView);
  setAccessoryType(ui::TableViewCellAccessoryType::DisclosureIndicator);
}

void YRKLTDigitalTicketsBuyCell::setTypeLabelStr(const std::string& text) { typeLabel->setText(text); }
// Colours carried by the text itself take the place of the label's red.
void YRKLTDigitalTicketsBuyCell::setNumbers(const gfx::AttributedString& text) { infoLabel->setAttributedText(text); }

}  // namespace yrk
