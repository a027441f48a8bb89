/*
 * Builds the betting table for a three-dice game, and the list that shows the current issue above
 * past draws. A tap goes from an option button to the table, which lands the waiting chip, counts
 * it on that option and recomputes the total and the strip below the options. Panels are made when
 * their page is first opened and keep their stakes while hidden. The current-issue row counts down
 * on a timer thread, guards the remaining time with a mutex and passes its results to the main
 * queue. It must be owned by a shared_ptr before it gets data, because starting the countdown
 * calls shared_from_this.
 */
#include "YRKLTQuick3Views.h"

#include <algorithm>
#include <cmath>

#include "CommonFormatFunc.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Text.h"
#include "Graphics/Context.h"
#include "ThreadTimer.h"
#include "UIKit/Event.h"
#include "UIKit/SwipeGestureRecognizer.h"
#include "UIKit/TapGestureRecognizer.h"
#include "YRKLTArtwork.h"
#include "YRKLTDigitalTicketData.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKLTAnnouncementEntities.h"
#include "YRKLTAnnouncementReplies.h"
#include "YRKLTDigitalReplies.h"

namespace yrk {

std::shared_ptr<ui::Label> YRKLTQuick3Look::label(const gfx::Rect& frame, const std::string& text, double size,
                                                  gfx::Color colour, gfx::TextAlignment alignment) {
  auto l = std::make_shared<ui::Label>(frame);
  l->setText(text);
  l->setFont(gfx::Font::systemFont(size));
  l->setTextColor(colour);
  l->setTextAlignment(alignment);
  l->setBackgroundColor(gfx::Color::clear());
  return l;
}

namespace YRKLTQuick3Views_detail {

constexpr gfx::Color kFelt = gfx::Color::fromRGB(12, 74, 40);
constexpr gfx::Color kGold = gfx::Color::fromRGB(203, 138, 37);
constexpr gfx::Color kStaked = gfx::Color::fromRGB(8, 81, 26);
constexpr gfx::Color kMiss = gfx::Color::fromRGB(254, 206, 0);
constexpr gfx::Color kCaption = gfx::Color::fromRGB(85, 202, 83);
constexpr gfx::Color kDrawText = gfx::Color::fromRGB(210, 238, 115);
constexpr gfx::Color kRail = gfx::Color::fromRGB(103, 115, 44);
constexpr double kTop = 32;       // below the top buttons
// Side of a chip lying on the panel. landingPoint's margin of 10 and the offsets of 10 in
// modifyNote are half of this, so they have to change together.
constexpr double kMarker = 20;

using YRKLTQuick3Look::label;

// The action receives the button's own tag, so one handler can serve several buttons and tell them
// apart.
std::shared_ptr<ui::Button> textButton(const gfx::Rect& frame, const std::string& title, int tag,
                                       std::function<void(int)> action) {
  auto b = std::make_shared<ui::Button>(frame);
  b->setTitle(title);
  b->setTitleColor(kGold);
  b->titleLabel()->setFont(gfx::Font::systemFont(13));
  b->setTag(tag);
  b->layer()->setCornerRadius(4);
  b->layer()->setBorderWidth(1);
  b->layer()->setBorderColor(kGold);
  b->addTarget([action, tag](ui::Control&, const ui::Event*) { action(tag); }, ui::ControlEvents::TouchUpInside);
  return b;
}

// The table uses chip types 0, 1 and 3; type 1 gets its blue from the default branch.
gfx::Color chipColour(int type) {
  switch (type) {
    case 0: return gfx::Color::fromRGB(200, 48, 48);
    case 3: return gfx::Color::fromRGB(214, 160, 32);
    default: return gfx::Color::fromRGB(40, 96, 200);
  }
}

// Weak holder handed to the countdown's thread, so the thread never keeps the cell.
struct CountdownTarget : fnd::Object {
  std::weak_ptr<fnd::Object> cell;
};

// Splits a three-digit result: "465" fills out with 4, 6 and 5 and returns 465. Empty or
// non-numeric text gives 0 throughout, which showLastestLottery takes as no draw yet.
int digitsOf(const std::string& result, int out[3]) {
  const int r = std::atoi(result.c_str());
  out[0] = r / 100;
  out[1] = r % 100 / 10;
  out[2] = r % 10;
  return r;
}

// A digit that is no die face, such as 0 or 8, is shown as 1, so the dice views get a value from 1
// to 6 whatever the reply holds.
int dieFace(int d) { return d >= 2 && d <= 6 ? d : 1; }

// The countdown's clock face: the bundle's picture, or a dark rounded face with an orange rim.
gfx::Image clockFace() {
  gfx::Image bundled = YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName(
      "countDownClock.png", YRKLTSportsLotteryImageCache::imagesFolder("YRKLTQuick3"));
  if (!bundled.isNull()) return bundled;
  // Drawn once, on the first call that finds no bundled picture, and shared after that. The
  // rectangle is inset by half a point so that the rim, 1 wide, stays inside the 65 by 25 image
  // instead of being cut at its edge.
  static const gfx::Image drawn = YRKLTArtwork::drawn({65, 25}, [](gfx::Context& ctx) {
    ctx.beginPath();
    ctx.addRoundedRect({0.5, 0.5, 64, 24}, 5);
    ctx.setFillColor(gfx::Color::fromRGB(24, 20, 14));
    ctx.fillPath();
    ctx.beginPath();
    ctx.addRoundedRect({0.5, 0.5, 64, 24}, 5);
    ctx.setStrokeColor(gfx::Color::fromRGB(120, 74, 36));
    ctx.setLineWidth(1);
    ctx.strokePath();
  });
  return drawn;
}

}  // namespace YRKLTQuick3Views_detail

namespace Q3V = YRKLTQuick3Views_detail;

// ---- option button ----

YRKLTQuick3Button::YRKLTQuick3Button(const gfx::Rect& frame, const std::string& number, int amount, bool showAmount,
                                     bool hasMissString, int quick3GameDetailType)
    : ui::View(frame) {
  setBackgroundColor(gfx::Color::clear());
  note_ = std::make_shared<YRKLTQuick3Note>();
  note_->quick3GameDetailType = quick3GameDetailType;
  note_->betNumber = number;
  note_->amount = amount;
  note_->showAmount = showAmount;
  note_->hasMissString = hasMissString;
  const double w = frame.width(), h = frame.height();
  // Long numbers (the all-options) get a smaller face so they fit their button.
  const double size = number.size() > 3 ? 15 : (h < 40 ? 18 : 26);
  numberLabel = Q3V::label({3, 5, w - 6, 0.6 * h - 4}, number, size, gfx::Color::white());
  addSubview(numberLabel);
  if (showAmount) {
    amountLabel = Q3V::label({3, 0.55 * h, w - 6, 0.25 * h}, fnd::format("中%d元", amount), 11, gfx::Color::white());
    addSubview(amountLabel);
  }
  // The miss line starts lower when the prize line is present. On a button 60 high with a prize,
  // the prize takes 33 to 48 and the miss line starts at 48; without a prize it starts at 42.
  const double H = showAmount ? 0.8 : 0.7;
  missLabel = Q3V::label({3, H * h, w - 6, (1 - H) * h - 3}, "", 10, Q3V::kMiss);
  addSubview(missLabel);
  if (hasMissString) addSubview(Q3V::label({2, H * h - 1, 0.4 * w, (1 - H) * h - 3}, "遗漏:", 9, Q3V::kMiss, gfx::TextAlignment::Left));
}

void YRKLTQuick3Button::setButtonTag(int tag) {
  setTag(tag);
  note_->buttonTag = tag;
}

// Changes the count alone. The chip's view, the staked look and the total belong to the caller, as
// in quick3ButtonTouchPoint, which refreshes the total after this.
void YRKLTQuick3Button::addCounter(int chipType) {
  const size_t slot = static_cast<size_t>(YRKLTQuick3Table::chipSlot(chipType));
  ++note_->jetonArray[slot];
}

// Resets this button's look and counts; the chip views lying over it are children of the panel and
// are taken off by clearSelected.
void YRKLTQuick3Button::clearCounter() {
  setStakedLook(false);
  note_->jetonArray = {};
}

void YRKLTQuick3Button::setMissText(const std::string& text) { missLabel->setText(text); }

// Gives null when no number is passed or it differs from this button's; otherwise the caller gets
// the result of the note's copy(), not the button's own pointer.
std::shared_ptr<YRKLTQuick3Note> YRKLTQuick3Button::copyNoteIfEqualToBetNumber(const std::optional<std::string>& number) const {
  if (!number || note_->betNumber != number) return nullptr;
  return note_->copy();
}

void YRKLTQuick3Button::setStakedLook(bool staked) {
  setBackgroundColor(staked ? Q3V::kStaked : gfx::Color::clear());
}

// Moves a touch near an edge inwards so the whole chip lies within the button. On a button 60
// wide, x = 4 shifts by 6 to 10, and x = 57 shifts by -7 to 50. The result is in the superview's
// coordinates, because the chip is a child of the panel, as the button is.
gfx::Point YRKLTQuick3Button::landingPoint(gfx::Point p) const {
  const double w = bounds().width(), h = bounds().height();
  const double dx = p.x < 10 ? 10 - p.x : (p.x > w - 10 ? (w - 10) - p.x : 0);
  const double dy = p.y < 10 ? 10 - p.y : (p.y > h - 10 ? (h - 10) - p.y : 0);
  const gfx::Point inSuper = convertPointToView(p, superview().get());
  return {inSuper.x + dx, inSuper.y + dy};
}

void YRKLTQuick3Button::touchesEnded(const ui::TouchSet& touches, const ui::Event* event) {
  ui::View::touchesEnded(touches, event);
  // Several fingers at once, or a touch with a tap count other than 1, stake nothing.
  if (touches.size() != 1 || touches.front()->tapCount() != 1) return;
  if (!delegate_) return;
  delegate_->quick3ButtonTouchPoint(*this, landingPoint(touches.front()->locationInView(this)));
  setStakedLook(true);
}

void YRKLTQuick3Button::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  ctx.beginPath();
  ctx.addRoundedRect(bounds().insetBy(1, 1), 3);
  ctx.setStrokeColor(Q3V::kGold.withAlpha(0.8));
  ctx.setLineWidth(1);
  ctx.strokePath();
}

// ---- chips ----

YRKLTQuick3Chip::YRKLTQuick3Chip(const gfx::Rect& frame, int chipType) : ui::View(frame), chipType_(chipType) {
  setBackgroundColor(gfx::Color::clear());
  // Chips come to lie on top of option buttons, so they must let touches through or a second tap
  // on the same spot would not reach the button. The chips in the bottom bar turn interaction back
  // on.
  setUserInteractionEnabled(false);
}

void YRKLTQuick3Chip::setChipType(int type) {
  chipType_ = type;
  setNeedsDisplay();
}

void YRKLTQuick3Chip::setChosen(bool chosen) {
  chosen_ = chosen;
  setNeedsDisplay();
}

// A chosen chip fills its whole bounds with yellow and shrinks the disc by 2 more points, leaving
// a halo 3 wide. The white ring scales with the disc: about 3.7 wide on a 46-point chip, 1.5 on a
// 20-point one, and at least 1.
void YRKLTQuick3Chip::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  const gfx::Rect b = bounds().insetBy(1, 1);
  if (chosen_) {
    ctx.setFillColor(gfx::Color::fromRGB(255, 230, 120));
    ctx.fillEllipseInRect(bounds());
  }
  const gfx::Rect disc = chosen_ ? b.insetBy(2, 2) : b;
  ctx.setFillColor(Q3V::chipColour(chipType_));
  ctx.fillEllipseInRect(disc);
  ctx.setStrokeColor(gfx::Color::white());
  ctx.setLineWidth(std::max(1.0, disc.width() / 12));
  ctx.strokeEllipseInRect(disc.insetBy(disc.width() / 7, disc.width() / 7));
}

// ---- the table ----

YRKLTBetQuick3View::YRKLTBetQuick3View(const gfx::Rect& frame, int type) : ui::View(frame) {
  setBackgroundColor(gfx::Color::clear());
  const double W = frame.width(), H = frame.height();
  page_ = std::clamp(type, 0, YRKLTQuick3Table::kPages - 1);
  // The chosen chip type is read from shared state, so a new table starts with the chip last
  // picked in another one; jetonAction writes it back.
  chipType_ = YRKLTQuick3Table::sharedChipType();
  // One empty slot for each page; getCurPanelView fills a slot when its page is first shown.
  panels_.resize(YRKLTQuick3Table::kPages);
  betView_ = std::make_shared<ui::View>(gfx::Rect{0, 0, W, H});
  betView_->setBackgroundColor(Q3V::kFelt);
  betView_->layer()->setBorderWidth(1);
  betView_->layer()->setBorderColor(Q3V::kGold.withAlpha(0.6));
  addSubview(betView_);
  auto self = [this](int tag) { buttonAction(tag); };
  // The two buttons keep to the right of the toggle at the top centre, which would otherwise
  // take the taps meant for "走势分析" on a narrow screen.
  const double toggleRight = (W + 50) / 2;
  // At a width of 375 the toggle ends at 212.5, so each button gets (375 - 212.5 - 12) / 2 = 75.25
  // and the left one starts at 216.5, clear of the toggle. At 320 the width falls to 61.5, below
  // 70, and the titles take the smaller font.
  const double topW = std::min(84.0, (W - toggleRight - 12) / 2);
  auto history = Q3V::textButton({W - 8 - 2 * topW, 4, topW, 24}, "走势分析", 2000, self);
  auto ranking = Q3V::textButton({W - 4 - topW, 4, topW, 24}, "高概率排行", 2001, self);
  for (const auto& b : {history, ranking}) {
    if (topW < 70) b->titleLabel()->setFont(gfx::Font::systemFont(12));
    betView_->addSubview(b);
  }
  auto toggle = std::make_shared<ui::Button>(gfx::Rect{(W - 50) / 2, 0, 50, 25});
  toggle->setTag(2002);
  toggle->addTarget([this](ui::Control&, const ui::Event*) { scrollButtonAction(); }, ui::ControlEvents::TouchUpInside);
  betView_->addSubview(toggle);
  auto down = std::make_shared<ui::SwipeGestureRecognizer>([this](ui::GestureRecognizer&) { scrollView(true); });
  down->setDirection(ui::SwipeGestureRecognizerDirection::Down);
  auto up = std::make_shared<ui::SwipeGestureRecognizer>([this](ui::GestureRecognizer&) { scrollView(false); });
  up->setDirection(ui::SwipeGestureRecognizerDirection::Up);
  ui::addGestureRecognizer(*betView_, down);
  ui::addGestureRecognizer(*betView_, up);

  // This strip lies directly above the bottom bar and stays hidden until countBreakeven has a line
  // to show. buildPanel ends its panels above it.
  infoBackView_ = std::make_shared<ui::View>(gfx::Rect{0, H - kBarHeight - 20, W, 20});
  infoBackView_->setBackgroundColor(gfx::Color::black().withAlpha(0.6));
  infoLabel_ = Q3V::label({0, 0, W, 20}, "", 12, gfx::Color::white());
  infoBackView_->addSubview(infoLabel_);
  infoBackView_->setHidden(true);
  betView_->addSubview(infoBackView_);

  operateView_ = std::make_shared<ui::View>(gfx::Rect{0, H - kBarHeight, W, kBarHeight});
  operateView_->setBackgroundColor(gfx::Color::fromRGB(28, 22, 16));
  betView_->addSubview(operateView_);
  // The position comes from the index and everything else from the type, so type 3 sits third, at
  // x = 114, with tag 3003.
  const int types[] = {0, 1, 3};
  for (int i = 0; i < 3; ++i) {
    const int t = types[i];
    auto chip = std::make_shared<YRKLTQuick3Chip>(gfx::Rect{10.0 + 52 * i, 14, 46, 46}, t);
    auto value = Q3V::label(chip->bounds(), std::to_string(YRKLTQuick3Table::chipValue(t)), 15, gfx::Color::white());
    chip->addSubview(value);
    chip->setTag(3000 + t);
    // Undoes the chip's own default, without which the tap recognizer added next would get no
    // touches.
    chip->setUserInteractionEnabled(true);
    ui::addGestureRecognizer(*chip, std::make_shared<ui::TapGestureRecognizer>([this, t](ui::GestureRecognizer&) { jetonAction(t); }));
    chip->setChosen(t == chipType_);
    operateView_->addSubview(chip);
    chips_[t] = chip;
  }
  bottomDetail_ = std::make_shared<ui::Button>(gfx::Rect{168, 8, W - 168 - 96, 30});
  bottomDetail_->setTitle("0元");
  bottomDetail_->setTitleColor(gfx::Color::fromRGB(255, 214, 92));
  bottomDetail_->titleLabel()->setFont(gfx::Font::boldSystemFont(16));
  bottomDetail_->setBackgroundColor(gfx::Color::black().withAlpha(0.45));
  bottomDetail_->layer()->setCornerRadius(4);
  operateView_->addSubview(bottomDetail_);
  auto bottom = [this](int tag) { bottomBtnAction(tag); };
  operateView_->addSubview(Q3V::textButton({168, 44, W - 168 - 96, 24}, "清空", 1001, bottom));
  auto confirm = Q3V::textButton({W - 86, 14, 78, 48}, "确定", 1003, bottom);
  confirm->setBackgroundColor(gfx::Color::fromRGB(214, 120, 30));
  confirm->setTitleColor(gfx::Color::white());
  confirm->titleLabel()->setFont(gfx::Font::boldSystemFont(18));
  operateView_->addSubview(confirm);
  // Has to come last: it inserts the panel below the info strip, takes the marker's start from the
  // chips and writes to the total button, all of which must exist by then.
  resetBetView();
}

// Null for a type that has no chip in the bar, which jetonAction uses to turn down unknown types.
std::shared_ptr<YRKLTQuick3Chip> YRKLTBetQuick3View::chipButton(int chipType) const {
  auto it = chips_.find(chipType);
  return it == chips_.end() ? nullptr : it->second;
}

// Lays out one page from its option groups and adds its buttons to buttons_[page]. It must run
// once for a page, since a second run would list every button twice; getCurPanelView sees to that.
std::shared_ptr<ui::View> YRKLTBetQuick3View::buildPanel(int page) {
  const double W = bounds().width();
  const double bottom = bounds().height() - kBarHeight - 20;
  auto panel = std::make_shared<ui::View>(gfx::Rect{0, Q3V::kTop, W, bottom - Q3V::kTop});
  panel->setBackgroundColor(gfx::Color::clear());
  const auto& groups = YRKLTQuick3Table::groupsOf(page);
  double rows = 0;
  // A part-filled row counts as a full one: 7 options at 3 to a row need 3 rows.
  for (const auto& g : groups) rows += std::ceil(static_cast<double>(g.options.size()) / g.perRow);
  const double captions = 20.0 * static_cast<double>(groups.size());
  // Shares the height left after the captions among the rows, up to 78 each. A panel 300 high with
  // 2 groups and 4 rows gives (300 - 40 - 4) / 4 = 64. The lower bound of 1 keeps a page without
  // rows from dividing by zero.
  const double rowH = std::min(78.0, (panel->bounds().height() - captions - 4) / std::max(1.0, rows));
  const double margin = 8, gap = 4;
  double y = 0;
  bool first = true;
  auto& list = buttons_[page];
  for (const auto& g : groups) {
    auto caption = Q3V::label({margin, y + 3, W - 2 * margin, 15}, g.caption, 12, Q3V::kCaption);
    caption->setBackgroundColor(gfx::Color::black().withAlpha(0.25));
    panel->addSubview(caption);
    y += 20;
    // Width left after both margins and the gaps between columns: at 375 with 6 to a row, (375 -
    // 16 - 20) / 6 = 56.5.
    const double w = (W - 2 * margin - (g.perRow - 1) * gap) / g.perRow;
    for (size_t i = 0; i < g.options.size(); ++i) {
      const auto& o = g.options[i];
      const int col = static_cast<int>(i) % g.perRow;
      const gfx::Rect frame{margin + col * (w + gap), y + 2, w, rowH - 4};
      // The prize line appears for play 0 alone, and the miss caption on the first button of the
      // page alone.
      auto b = std::make_shared<YRKLTQuick3Button>(frame, o.number, o.prize, o.play == 0, first, o.play);
      b->setButtonTag(o.tag);
      b->setDelegate(this);
      panel->addSubview(b);
      list.push_back(b);
      first = false;
      // Moves down at the end of a full row, and also after the group's last option so that a
      // short row still takes its height. With 7 options at 3 to a row this happens after the
      // third, sixth and seventh.
      if (col == g.perRow - 1 || i + 1 == g.options.size()) y += rowH;
    }
  }
  return panel;
}

std::shared_ptr<ui::View> YRKLTBetQuick3View::getCurPanelView() {
  auto& panel = panels_[static_cast<size_t>(page_)];
  if (!panel) {
    panel = buildPanel(page_);
    // Panels arrive after the strip and the bar were added, so placing them below the strip keeps
    // both on top.
    betView_->insertSubviewBelowSubview(panel, infoBackView_.get());
  }
  return panel;
}

// Hands out a copy of the list, empty for a page that has not been opened yet.
std::vector<std::shared_ptr<YRKLTQuick3Button>> YRKLTBetQuick3View::buttonsOf(int page) const {
  auto it = buttons_.find(page);
  return it == buttons_.end() ? std::vector<std::shared_ptr<YRKLTQuick3Button>>{} : it->second;
}

// Looks on the current page alone; a tag from another page gives null even if that page has been
// built.
std::shared_ptr<YRKLTQuick3Button> YRKLTBetQuick3View::buttonWithTag(int tag) const {
  for (const auto& b : buttonsOf(page_))
    if (b->tag() == tag) return b;
  return nullptr;
}

// Centre of the chosen chip in betView_ coordinates, where a new marker starts its flight. Without
// a matching chip it falls back to the left part of the bar.
gfx::Point YRKLTBetQuick3View::markerHome() const {
  auto chip = chipButton(chipType_);
  const gfx::Point c = chip ? chip->convertPointToView({chip->bounds().width() / 2, chip->bounds().height() / 2}, betView_.get())
                            : gfx::Point{30, bounds().height() - kBarHeight / 2};
  return c;
}

// Keeps one hidden chip ready for the next tap. After a page switch the existing marker is moved
// to the new panel rather than made again.
void YRKLTBetQuick3View::placeWaitingMarker() {
  auto panel = getCurPanelView();
  if (!curJeton_) curJeton_ = std::make_shared<YRKLTQuick3Chip>(gfx::Rect{0, 0, Q3V::kMarker, Q3V::kMarker}, chipType_);
  curJeton_->setChipType(chipType_);
  if (curJeton_->superview().get() != panel.get()) {
    curJeton_->removeFromSuperview();
    panel->addSubview(curJeton_);
  }
  const gfx::Point home = markerHome();
  // The home point is in betView_ coordinates while the marker lives in the panel, which starts 32
  // lower: a home at y = 600 becomes 568. This may lie outside the panel's own bounds, as the bar
  // does.
  curJeton_->setCenter({home.x, home.y - panel->frame().y()});
  curJeton_->setHidden(true);
}

// Shows the current page and refreshes what depends on it. The panel is fetched first because the
// later steps read its buttons. Other pages are hidden, not cleared, so their stakes return with
// them, while the total covers the visible page.
void YRKLTBetQuick3View::resetBetView() {
  getCurPanelView();
  for (size_t i = 0; i < panels_.size(); ++i)
    if (panels_[i]) panels_[i]->setHidden(static_cast<int>(i) != page_);
  placeWaitingMarker();
  updateAmountDisplay();
  upateCurPageMissData();
}

void YRKLTBetQuick3View::switchQuick3GamePage(int page) {
  page_ = std::clamp(page, 0, YRKLTQuick3Table::kPages - 1);
  resetBetView();
}

// The reply is kept, not just applied, so that a page opened later can fill its miss counts from
// it.
void YRKLTBetQuick3View::updateData(const std::shared_ptr<YRKLTInterface204SubType1100>& home) {
  theCurData_ = home;
  upateCurPageMissData();
}

// Writes each count both to the label and, as a number, to the note, where
// generateRandomNoteByMiss compares it. "-" counts as 0. Without counts, or for a tag not among
// them, the old values stay.
void YRKLTBetQuick3View::upateCurPageMissData() {
  const auto counts = YRKLTQuick3Table::missCounts(page_, theCurData_.get());
  if (!counts) return;
  for (const auto& b : buttonsOf(page_)) {
    auto it = counts->find(b->tag());
    if (it == counts->end()) continue;
    b->setMissText(it->second);
    b->curQuick3Note()->miss = it->second == "-" ? 0 : std::atoi(it->second.c_str());
  }
}

int YRKLTBetQuick3View::countAmount() const {
  int total = 0;
  for (const auto& b : buttonsOf(page_)) total += b->countMoney();
  return total;
}

// Passes the unstaked buttons too, with a stake of 0. An empty line hides the strip.
void YRKLTBetQuick3View::countBreakeven() {
  std::vector<YRKLTQuick3Table::Staked> staked;
  for (const auto& b : buttonsOf(page_)) staked.push_back({b->countMoney(), b->curQuick3Note()->amount});
  const std::string line = YRKLTQuick3Table::breakevenText(staked);
  infoLabel_->setText(line);
  infoBackView_->setHidden(line.empty());
}

void YRKLTBetQuick3View::updateAmountDisplay() {
  bottomDetail_->setTitle(fnd::format("%d元", countAmount()));
  countBreakeven();
}

// Leaves out options without a stake. The map is ordered by tag, not by the order of the taps.
std::map<int, std::shared_ptr<YRKLTQuick3Note>> YRKLTBetQuick3View::getQuick3Data() const {
  std::map<int, std::shared_ptr<YRKLTQuick3Note>> out;
  for (const auto& b : buttonsOf(page_))
    if (b->countMoney() > 0) out[b->tag()] = b->curQuick3Note();
  return out;
}

// Counts the chips that have landed: the waiting marker is also a child of the panel, so it is
// left out by identity.
size_t YRKLTBetQuick3View::chipsOnPanel() const {
  const auto& panel = panels_[static_cast<size_t>(page_)];
  if (!panel) return 0;
  size_t n = 0;
  for (const auto& v : panel->subviews())
    if (std::dynamic_pointer_cast<YRKLTQuick3Chip>(v) && v != curJeton_) ++n;
  return n;
}

void YRKLTBetQuick3View::clearSelected() {
  auto panel = getCurPanelView();
  for (const auto& b : buttonsOf(page_)) b->clearCounter();
  for (const auto& v : panel->subviews())
    if (std::dynamic_pointer_cast<YRKLTQuick3Chip>(v)) v->removeFromSuperview();
  // The sweep above also took the waiting marker off the panel, so it is dropped here and
  // placeWaitingMarker makes a new one.
  curJeton_.reset();
  bottomDetail_->setTitle("0元");
  infoLabel_->setText("");
  infoBackView_->setHidden(true);
  placeWaitingMarker();
}

// The pick is not random: it takes the option with the highest miss count on the current page. The
// strict comparison keeps the earlier button on a tie, so when all counts are 0 the first one
// wins. The chip is of type 1 whatever chip is chosen.
void YRKLTBetQuick3View::generateRandomNoteByMiss() {
  std::shared_ptr<YRKLTQuick3Button> best;
  for (const auto& b : buttonsOf(page_))
    if (!best || b->curQuick3Note()->miss > best->curQuick3Note()->miss) best = b;
  if (best) best->addCounter(1);
}

// Builds a note with a single chip without touching any button. Plays and pages are numbered
// differently, for example play 6 is on page 3 and play 5 on page 5. An unlisted play, or a number
// its page does not offer, gives null.
std::shared_ptr<YRKLTQuick3Note> YRKLTBetQuick3View::generateNote(int chipType, const std::string& number, int play) {
  int page = -1;
  switch (play) {
    case 0: page = 0; break;
    case 2: page = 1; break;
    case 3: page = 2; break;
    case 5: page = 5; break;
    case 6: page = 3; break;
    case 8: page = 4; break;
    default: return nullptr;
  }
  for (const auto& o : YRKLTQuick3Table::optionsOf(page)) {
    if (o.play != play || o.number != number) continue;
    // The flag is true for a tag that is a multiple of 100: 300 sets it, 301 does not.
    auto note = YRKLTQuick3Table::noteOf(o, o.tag % 100 == 0);
    note->jetonArray[static_cast<size_t>(YRKLTQuick3Table::chipSlot(chipType))] = 1;
    return note;
  }
  return nullptr;
}

// Puts a note's chips back on the button with the same tag, adding to what is already there; a
// count of 2 in a slot lands two chips. A tag that is not on the current page is ignored.
void YRKLTBetQuick3View::modifyNote(const YRKLTQuick3Note& note) {
  auto b = buttonWithTag(note.buttonTag);
  if (!b) return;
  auto panel = getCurPanelView();
  bool any = false;
  for (int slot : {0, 1, 3}) {
    for (int i = 0; i < note.jetonArray[static_cast<size_t>(slot)]; ++i) {
      const gfx::Rect f = b->frame();
      // Picks a spot for each chip separately so that several do not all pile up in one place. The
      // lower bound of 1 keeps the range valid on a small button: a width of 15 would otherwise
      // give -5.
      const double x = YRKLTDigitalTicketConfig::drawDistinct(1, std::max(1, static_cast<int>(f.width()) - 20))[0] + 7;
      const double y = YRKLTDigitalTicketConfig::drawDistinct(1, std::max(1, static_cast<int>(f.height()) - 20))[0] + 7;
      auto chip = std::make_shared<YRKLTQuick3Chip>(gfx::Rect{f.x() + x - 10, f.y() + y - 10, Q3V::kMarker, Q3V::kMarker}, slot);
      panel->addSubview(chip);
      b->addCounter(slot);
      any = true;
    }
  }
  // A note without chips leaves the button's look as it was.
  if (any) b->setStakedLook(true);
}

// The target is a fixed position, not an offset from the present one, so repeated swipes in one
// direction do not add up.
void YRKLTBetQuick3View::scrollView(bool half) {
  half_ = half;
  const gfx::Rect f = betView_->frame();
  ui::View::animate(0.7, [this, f, half] { betView_->setFrame({f.x(), half ? kHalfDrop : 0, f.width(), f.height()}); });
}

// A tap on the chip already chosen, or an unknown type, changes nothing. Otherwise the waiting
// marker is placed again, since both its colour and its starting point follow the chosen chip.
void YRKLTBetQuick3View::jetonAction(int chipType) {
  if (chipType == chipType_ || !chipButton(chipType)) return;
  chipType_ = chipType;
  YRKLTQuick3Table::setSharedChipType(chipType);
  for (auto& [t, chip] : chips_) chip->setChosen(t == chipType);
  placeWaitingMarker();
}

void YRKLTBetQuick3View::buttonAction(int tag) {
  // The lock holds the delegate for the length of the call; if it is gone, the tap does nothing.
  // Tags 2000 and 2001 reach it as 0 and 1.
  auto d = delegate_.lock();
  if (d && (tag == 2000 || tag == 2001)) d->betQuick3ViewClickTag(*this, tag - 2000);
}

void YRKLTBetQuick3View::bottomBtnAction(int tag) {
  if (tag == 1001) {
    clearSelected();
  } else if (tag == 1003) {
    // With nothing staked, a chip is added before the delegate is called, so the delegate reads
    // the notes with that chip already in them.
    if (countAmount() == 0) generateRandomNoteByMiss();
    if (auto d = delegate_.lock()) d->lotteryBettingBuy(*this);
  }
}

// The point is in the panel's coordinates, as landingPoint returns it. The waiting marker itself
// flies to the point and stays on the panel as the landed chip.
void YRKLTBetQuick3View::quick3ButtonTouchPoint(YRKLTQuick3Button& button, gfx::Point point) {
  auto panel = getCurPanelView();
  if (!curJeton_) placeWaitingMarker();
  auto flown = curJeton_;
  flown->setHidden(false);
  ui::View::animate(0.1, [flown, point] { flown->setCenter(point); });
  button.addCounter(chipType_);
  // Let go of the flown chip before placing the next marker; otherwise placeWaitingMarker would
  // take the same chip back to the bar and hide it.
  curJeton_.reset();
  placeWaitingMarker();
  updateAmountDisplay();
}

// ---- current issue row ----

YRKLTRecentLotteryInformationCell::YRKLTRecentLotteryInformationCell(const std::string& reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  setBackgroundColor(gfx::Color::clear());
  lotteryNumber = Q3V::label({}, "--期: ", 13, Q3V::kDrawText, gfx::TextAlignment::Left);
  quick3Total = Q3V::label({}, "和值: --", 13, Q3V::kDrawText, gfx::TextAlignment::Left);
  deadline = Q3V::label({}, "--期截止", 13, Q3V::kDrawText, gfx::TextAlignment::Left);
  deadlineDate = Q3V::label({}, "--:--", 18, gfx::Color::fromRGB(208, 128, 62));
  deadlineDate->setFont(gfx::Font::boldSystemFont(18));
  countDownClock = std::make_shared<ui::ImageView>(gfx::Rect{});
  countDownClock->setImage(Q3V::clockFace());
  auto selected = std::make_shared<ui::View>();
  selected->setBackgroundColor(gfx::Color::fromRGB(54, 54, 54));
  setSelectedBackgroundView(selected);
  dice1 = std::make_shared<YRKLTDiceView>();
  dice2 = std::make_shared<YRKLTDiceView>();
  dice3 = std::make_shared<YRKLTDiceView>();
  dice2->setValue(2);
  dice3->setValue(3);
  // The clock goes in before deadlineDate so that the digits are drawn on top of its face.
  for (const auto& v : std::initializer_list<ui::ViewPtr>{lotteryNumber, dice1, dice2, dice3, quick3Total, deadline, countDownClock, deadlineDate})
    contentView()->addSubview(v);
}

// The timer thread does not hold the cell, so it would go on ticking after the cell is gone unless
// it is ended here.
YRKLTRecentLotteryInformationCell::~YRKLTRecentLotteryInformationCell() { stopTimer(); }

void YRKLTRecentLotteryInformationCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const double W = bounds().width(), h = bounds().height();
  lotteryNumber->setFrame({10, 0, 80, h});
  // The dice stand at 45, 63 and 81, which leaves x at 99 and puts the sum at 106.
  double x = 45;
  for (const auto& d : {dice1, dice2, dice3}) {
    d->setFrame({x, 7, 18, 18});
    x += 18;
  }
  quick3Total->setFrame({x + 7, 0, 60, h});
  deadline->setFrame({W - 130, 0, 130, h});
  deadlineDate->setFrame({W - 67, 2, 65, h - 5});
  countDownClock->setFrame({W - 68, 2, 65, 25});
}

void YRKLTRecentLotteryInformationCell::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  ctx.setFillColor(Q3V::kRail);
  ctx.fillRect({0, bounds().height() - 1, 21, 1});
}

void YRKLTRecentLotteryInformationCell::showLastestLottery(const std::string& result, const std::string& gameName) {
  int d[3];
  // Three dice showing at least 1 each cannot read below 111, so a smaller value, including the 0
  // of an empty result, means the draw is still to come. "465" passes and shows 4, 6 and 5 with
  // the sum 15.
  if (Q3V::digitsOf(result, d) < 111) {
    drawingALottery(true, gameName);
    return;
  }
  lotteryNumber->setText(fnd::format("%@期:", YRKLTBetQuick3SepcialUtil::getSimpleGameName(gameName)));
  dice1->setValue(Q3V::dieFace(d[0]));
  dice2->setValue(Q3V::dieFace(d[1]));
  dice3->setValue(Q3V::dieFace(d[2]));
  quick3Total->setText(fnd::format("和值: %d", d[0] + d[1] + d[2]));
  // Brings the dice and the sum back if an earlier update had hidden them.
  drawingALottery(false, gameName);
}

// Switches between the drawing caption and the dice. It sets the text when drawing is true; for
// false the caller has already written the issue label.
void YRKLTRecentLotteryInformationCell::drawingALottery(bool drawing, const std::string& gameName) {
  if (drawing)
    lotteryNumber->setText(fnd::format("%02d期开奖中...", std::atoi(YRKLTBetQuick3SepcialUtil::getSimpleGameName(gameName).c_str())));
  for (const auto& v : std::initializer_list<ui::ViewPtr>{dice1, dice2, dice3, quick3Total}) v->setHidden(drawing);
  // The drawing caption is wider than an issue label.
  lotteryNumber->setFrame({10, 0, drawing ? 140.0 : 80.0, bounds().height()});
}

void YRKLTRecentLotteryInformationCell::updateData(const std::shared_ptr<YRKLTInterface204SubType1100>& home) {
  curData_ = home;
  if (!home) return;
  showLastestLottery(home->drawInfoDic["Result"].stringValue(), home->drawInfoDic["GameName"].stringValue());
  const std::string issue = home->model ? home->model->gameName : std::string();
  deadline->setText(fnd::format("%02d期截止", std::atoi(YRKLTBetQuick3SepcialUtil::getSimpleGameName(issue).c_str())));
  deadlineDate->setText("");
  const std::optional<std::string> until = home->model ? std::optional<std::string>(home->model->combinationBuyDeadline) : std::nullopt;
  // Without a model there is no deadline, and checkActiveTime gets an empty optional.
  const bool onSale = YRKLTBetQuick3SepcialUtil::checkActiveTime(home->serverTime(), until);
  deadlineDate->setHidden(!onSale);
  countDownClock->setHidden(!onSale);
  if (!onSale) {
    stopTimer();
    deadline->setText(YRKLTBetQuick3SepcialUtil::nextGameName(issue).value_or(""));
    return;
  }
  // Both times come from the reply, so the device's clock has no part in the starting value:
  // 12:09:57 to 12:10:00 gives 3.
  const double left = CommonFormatFunc::getDateFrom(home->serverTime(), *until);
  // The text holds minutes and seconds without hours: 1:02:05 left shows as "02:05".
  deadlineDate->setText(CommonFormatFunc::getDataStrWithMS(left));
  if (left <= 0) {
    deadlineDate->setText("00:00");
    return;
  }
  {
    std::lock_guard<std::mutex> hold(lock_);
    timeSpace_ = left;
    // A running timer picks up the new timeSpace_ at its next tick, so a table reload does not
    // restart the thread or disturb its half-second phase.
    if (countdown_ && ThreadTimer::threadRunning(*countdown_)) return;
    isHalf_ = true;
  }
  // Called after the lock is released: startTimer and stopTimer take lock_ themselves, and a
  // std::mutex cannot be locked twice by one thread.
  startTimer();
}

// Ends any earlier timer first, so that two threads do not count the same time down at double
// speed.
void YRKLTRecentLotteryInformationCell::startTimer() {
  stopTimer();
  auto target = std::make_shared<Q3V::CountdownTarget>();
  target->cell = shared_from_this();
  // Ticks twice a second. Each tick locks the weak pointer, which keeps the cell alive until
  // getCountDown returns, and does nothing once the cell is gone.
  auto holder = ThreadTimer::detachThreadTimer(
      0.5, target, ThreadTimer::Action{"getCountDown", [](const fnd::ObjectPtr& t, fnd::Timer&) {
        if (auto cell = std::static_pointer_cast<YRKLTRecentLotteryInformationCell>(
                static_cast<Q3V::CountdownTarget&>(*t).cell.lock()))
          cell->getCountDown();
      }});
  std::lock_guard<std::mutex> hold(lock_);
  countdown_ = holder;
}

void YRKLTRecentLotteryInformationCell::stopTimer() {
  std::shared_ptr<fnd::Object> holder;
  {
    std::lock_guard<std::mutex> hold(lock_);
    // Takes the holder out under the lock but ends the timer outside it, because a tick in
    // progress may need lock_ to finish. A second call finds no holder and does nothing.
    holder.swap(countdown_);
  }
  if (holder) ThreadTimer::endThreadTimer(*holder);
}

bool YRKLTRecentLotteryInformationCell::countdownRunning() const {
  std::lock_guard<std::mutex> hold(lock_);
  return countdown_ && ThreadTimer::threadRunning(*countdown_);
}

double YRKLTRecentLotteryInformationCell::timeSpace() const {
  std::lock_guard<std::mutex> hold(lock_);
  return timeSpace_;
}

// Runs on the timer thread and takes a second off on every other tick. From 3 with isHalf_ true,
// the ticks show 3, 3, 2, 2, 1, 1, 0, 0; the eighth brings the value to -1 and ends the countdown,
// 4 seconds after the start.
void YRKLTRecentLotteryInformationCell::getCountDown() {
  double shown = 0;
  bool tick = false, ended = false;
  {
    std::lock_guard<std::mutex> hold(lock_);
    if (timeSpace_ > -1) {
      shown = timeSpace_;
      tick = true;
      if (!isHalf_) timeSpace_ -= 1;
      isHalf_ = !isHalf_;
    }
    if (timeSpace_ > -10 && timeSpace_ < 0) {
      // -20 marks a finished countdown. It fails both range checks, so the end is reported once
      // and later ticks change nothing until updateData sets a new time.
      timeSpace_ = -20;
      ended = true;
    }
  }
  std::weak_ptr<fnd::Object> weak = shared_from_this();
  if (tick) {
    const std::string text = CommonFormatFunc::getDataStrWithMS(shown);
    // The text goes to the main thread; waiting here could meet a main thread ending this timer.
    fnd::DispatchQueue::mainQueue().async([weak, text] {
      if (auto cell = std::static_pointer_cast<YRKLTRecentLotteryInformationCell>(weak.lock())) cell->updataDeadLineTime(text);
    });
  }
  if (ended) {
    // Queued after the last text, so the drawing state follows "00:00". Running on the main queue
    // also means the timer is not ended from its own thread.
    fnd::DispatchQueue::mainQueue().async([weak] {
      auto cell = std::static_pointer_cast<YRKLTRecentLotteryInformationCell>(weak.lock());
      if (!cell) return;
      cell->stopTimer();
      cell->drawingALottery(true, cell->curData_ && cell->curData_->model ? cell->curData_->model->gameName : std::string());
      // Posted after the row has changed, so an observer finds it already in the drawing state.
      if (cell->post_) fnd::NotificationCenter::defaultCenter().post("kObserveQuick3Notification");
    });
  }
}

void YRKLTRecentLotteryInformationCell::updataDeadLineTime(const std::string& text) { deadlineDate->setText(text); }

// ---- history view ----

std::shared_ptr<YRKLTLotteryInformationHistoryView> YRKLTLotteryInformationHistoryView::create(const gfx::Rect& frame,
                                                                                              int number) {
  auto view = std::make_shared<YRKLTLotteryInformationHistoryView>(frame, number);
  // Done here rather than in the constructor, because shared_from_this needs a shared_ptr that
  // already owns the view.
  view->table_->setDataSource(std::static_pointer_cast<YRKLTLotteryInformationHistoryView>(view->shared_from_this()));
  return view;
}

YRKLTLotteryInformationHistoryView::YRKLTLotteryInformationHistoryView(const gfx::Rect& frame, int number)
    : CMView(frame) {
  table_ = std::make_shared<ui::TableView>(gfx::Rect{0, 0, frame.width(), frame.height()});
  table_->setRowHeight(30);
  table_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  table_->setBackgroundColor(gfx::Color::clear());
  // Rows beyond the frame cannot be scrolled to: a height of 330 shows 11 rows of 30, the current
  // issue and ten draws.
  table_->setScrollEnabled(false);
  addSubview(table_);
}

// Someone else may still hold the first row, so its countdown is stopped explicitly instead of
// relying on the row being destroyed with the panel.
YRKLTLotteryInformationHistoryView::~YRKLTLotteryInformationHistoryView() { stopCountdown(); }

void YRKLTLotteryInformationHistoryView::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  ctx.setFillColor(gfx::Color::fromRGB(20, 26, 18));
  ctx.fillRect(bounds());
}

void YRKLTLotteryInformationHistoryView::stopCountdown() {
  if (firstRow_) firstRow_->stopTimer();
}

// A reply of another type, or one without draws, leaves the list already shown in place.
void YRKLTLotteryInformationHistoryView::updateData(const std::shared_ptr<YRKLTSubInterfaceBase>& drawList) {
  auto list = std::dynamic_pointer_cast<YRKLTInterface200SubType121118>(drawList);
  if (!list || !list->announcementList || list->announcementList->empty()) return;
  draws_ = *list->announcementList;
  table_->reloadData();
}

void YRKLTLotteryInformationHistoryView::updateDataForHeader(const std::shared_ptr<YRKLTInterface204SubType1100>& home) {
  if (!home) return;
  header_ = home;
  table_->reloadData();
}

int64_t YRKLTLotteryInformationHistoryView::numberOfRowsInSection(ui::TableView&, int64_t) {
  // The extra row is the current issue, present even before any data has come.
  return static_cast<int64_t>(draws_.size()) + 1;
}

ui::TableViewCellPtr YRKLTLotteryInformationHistoryView::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  if (path.row == 0) {
    // Kept out of the reuse queue: one cell owns the countdown for the panel's whole life, so
    // scrolling or reloading does not create a second timer.
    if (!firstRow_) firstRow_ = std::make_shared<YRKLTRecentLotteryInformationCell>("identifier0");
    firstRow_->setFrame({0, 0, table.bounds().width(), 30});
    if (header_) firstRow_->updateData(header_);
    return firstRow_;
  }
  auto cell = std::dynamic_pointer_cast<YRKLTLotteryInformationCell>(table.dequeueReusableCellWithIdentifier("identifierDefault"));
  if (!cell) cell = std::make_shared<YRKLTLotteryInformationCell>("identifierDefault");
  // Row 0 is the current issue, so row 1 shows draws_[0]. The bound check below covers a row asked
  // for beyond the present list.
  const size_t at = static_cast<size_t>(path.row - 1);
  if (at < draws_.size()) cell->updateData(dynamic_cast<const YRKLTNumericAnnouncementItem*>(draws_[at].get()));
  return cell;
}

}  // namespace yrk
