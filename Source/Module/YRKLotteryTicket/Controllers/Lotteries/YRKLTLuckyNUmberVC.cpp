/*
 * Runs a page where the user picks a game, a way of choosing luck and one or five lines, then
 * spins a pointer and gets drawn numbers to bet on. A start tap reads and checks the inputs, runs
 * a light timer beside a two-second pointer turn, and at its end draws the lines and shows them in
 * a panel. Betting asks for the game's issue first; the reply, handled on the main thread, builds
 * the confirmation page by class name, gives it the lines, closes this page and pushes the new
 * one. The flag spinning_ keeps pointer turns from overlapping, and a pending flag with the
 * remembered game ties a reply to the bet that asked for it. Blocks stored in timers, buttons and
 * queues hold the page weakly.
 */
#include "YRKLTLuckyNUmberVC.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "CMLogMessage.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Thread.h"
#include "Graphics/Context.h"
#include "Graphics/Font.h"
#include "Graphics/TextLayout.h"
#include "UIKit/AlertView.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationBar.h"
#include "UIKit/NavigationController.h"
#include "YRKLTAttributedViews.h"
#include "YRKLTDigitalReplies.h"
#include "YRKLTIssueLinesReceiver.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKLTUIUtil.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace YRKLTLuckyPage_detail {

constexpr gfx::Color kDeep = gfx::Color::fromRGB(120, 30, 20);
constexpr gfx::Color kGold = gfx::Color::fromRGB(250, 226, 125);
constexpr gfx::Color kRust = gfx::Color::fromRGB(174, 63, 27);
constexpr gfx::Color kRed = gfx::Color::fromRGB(228, 57, 60);
constexpr gfx::Color kBlue = gfx::Color::fromRGB(23, 137, 236);
constexpr double kPi = 3.14159265358979323846;
// The light timer's tick, and the keyboard's height that a field being edited stays above.
constexpr double kLightInterval = 0.3;
constexpr double kKeyboardHeight = 216;
// The pointer's resting angle over a sector.
double sectorAngle(int sector) { return sector * kPi / 6 + kPi / 12; }

// Position is meaning here: entry i is written in sector i, clockwise from the top, and shown on
// the cap when sector i is selected. Both name tables need twelve entries, since the wheel indexes
// them from 0 to 11.
const char* kConstellations[] = {"白羊", "金牛", "双子", "巨蟹", "狮子", "处女", "天秤", "天蝎", "射手", "摩羯", "水瓶", "双鱼"};
const char* kZodiac[] = {"牛", "虎", "兔", "龙", "蛇", "马", "羊", "猴", "鸡", "狗", "猪", "鼠"};
// Indexed by input kind: the first two are the wheel faces, the other four open the input panel.
// The order must match the tags given to the kind buttons and the titles in buildInputPanel.
const char* kKinds[] = {"星座", "生肖", "生日", "手机", "QQ", "姓名"};
// The confirmation page of each game (by game id).
std::string issuePageOf(int64_t game) {
  // These names are looked up in the class registry at run time, so a renamed page class must be
  // renamed here too; the compiler won't notice a mismatch. An id outside 1 to 7 gives an empty
  // name.
  switch (game) {
    case 1: return "YRKLTWelFare3DIssueViewController";
    case 2: return "YRKLTDoubleColorBallIssueVC";
    case 3: return "YRKLTSevenHappyBetIssueVC";
    case 4: return "YRKLTBigHappyBetlIssueVC";
    case 5: return "YRKLTRankThreeIssueViewController";
    case 6: return "YRKLTRankFiveIssueViewController";
    case 7: return "YRKLTSevenStarIssueViewController";
    default: return {};
  }
}

// The year in the device's local time zone; tm_year counts from 1900, so 124 means 2024.
int currentYear() {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return tm.tm_year + 1900;
}

std::shared_ptr<ui::Button> button(const gfx::Rect& frame, const std::string& title, gfx::Color bg, double size = 14) {
  auto b = std::make_shared<ui::Button>(frame);
  b->setTitle(title, ui::ControlState::Normal);
  b->setTitleColor(gfx::Color::white(), ui::ControlState::Normal);
  b->titleLabel()->setFont(gfx::Font::systemFont(size));
  b->setBackgroundColor(bg);
  b->layer()->setCornerRadius(4);
  return b;
}

}  // namespace YRKLTLuckyPage_detail

namespace LP = YRKLTLuckyPage_detail;

YRKLTLuckyWheelView::YRKLTLuckyWheelView(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::clear());
}

void YRKLTLuckyWheelView::setKind(int kind) {
  // Any kind other than 1 falls back to the constellations, so drawRect only has two faces to tell
  // apart.
  kind_ = kind == 1 ? 1 : 0;
  setNeedsDisplay();
}

void YRKLTLuckyWheelView::setPointerAngle(double radians) {
  angle_ = radians;
  setNeedsDisplay();
}

void YRKLTLuckyWheelView::setSelectedSector(int sector) {
  // Stored as given; drawRect clamps it to 0 to 11 before using it as an index.
  sector_ = sector;
  setNeedsDisplay();
}

// Turns a point in the view's own coordinates into a sector. With dx 50 and dy -50 the angle is 45
// degrees, 1.5 sectors, so sector 1. The radius is the full half side, so the gold rim counts as
// part of the wheel.
int YRKLTLuckyWheelView::sectorAt(gfx::Point p) const {
  const gfx::Rect b = bounds();
  const double r = std::min(b.width(), b.height()) / 2, dx = p.x - b.width() / 2, dy = p.y - b.height() / 2;
  const double distance = std::hypot(dx, dy);
  // The centre cap belongs to no sector.
  if (distance > r || distance < 18) return -1;
  // Swapping the usual arguments and negating y puts zero at the top and makes angles grow
  // clockwise on a y-down view. The left half comes out negative: dx -50, dy -50 gives -45
  // degrees, which the next line makes 315, sector 10.
  double a = std::atan2(dx, -dy);  // clockwise from the top
  if (a < 0) a += 2 * LP::kPi;
  // A tiny negative angle plus a full turn can round to exactly a full turn, which would give 12;
  // the cap at 11 keeps the result a valid index.
  return std::min(11, static_cast<int>(a / (LP::kPi / 6)));
}

void YRKLTLuckyWheelView::touchesEnded(const ui::TouchSet& touches, const ui::Event*) {
  if (touches.empty() || !onSector) return;
  // Just the first touch of the set counts, taken where it was lifted and not where it began. The
  // -1 of the rim's outside and the centre cap is dropped here, so onSector gets 0 to 11.
  const int sector = sectorAt(touches.front()->locationInView(this));
  if (sector >= 0) onSector(sector);
}

YRKLTLuckyLightRingView::YRKLTLuckyLightRingView(const gfx::Rect& frame, int phase) : ui::View(frame), phase_(phase) {
  setBackgroundColor(gfx::Color::clear());
  // The ring is decoration and takes no touches.
  setUserInteractionEnabled(false);
}

void YRKLTLuckyLightRingView::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  const gfx::Rect b = bounds();
  // The inset of 8 leaves room for lights of radius 4 inside the bounds, so none is cut at the
  // edge.
  const double cx = b.width() / 2, cy = b.height() / 2, r = std::min(cx, cy) - 8;
  constexpr int kLights = 24;
  for (int i = 0; i < kLights; ++i) {
    const double a = i * 2 * LP::kPi / kLights;
    // Phase 0 lights the even positions and phase 1 the odd ones, so showing two rings in turn
    // makes the lights seem to jump by one place. The number of lights must stay even, or two
    // neighbours at the top would look alike.
    const bool lit = (i + phase_) % 2 == 0;
    ctx.setFillColor(lit ? gfx::Color::fromRGB(255, 246, 200) : LP::kRust);
    ctx.fillEllipseInRect({cx + r * std::sin(a) - 4, cy - r * std::cos(a) - 4, 8, 8});
  }
}

void YRKLTLuckyWheelView::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  const gfx::Rect b = bounds();
  // The 4 points taken off the radius are the width of the gold rim, drawn first as a larger disc
  // under the rust one.
  const double r = std::min(b.width(), b.height()) / 2 - 4, cx = b.width() / 2, cy = b.height() / 2;
  ctx.setFillColor(LP::kGold);
  ctx.fillEllipseInRect({cx - r - 4, cy - r - 4, 2 * r + 8, 2 * r + 8});
  ctx.setFillColor(LP::kRust);
  ctx.fillEllipseInRect({cx - r, cy - r, 2 * r, 2 * r});
  ctx.setStrokeColor(LP::kGold);
  ctx.setLineWidth(1);
  for (int i = 0; i < 12; ++i) {
    // Cosine and sine start at the right, so a quarter turn is taken off to start at the top.
    // Sector i then spans i * 30 to (i + 1) * 30 degrees clockwise, the same division sectorAt
    // uses; change both together.
    const double a = i * LP::kPi / 6 - LP::kPi / 2;
    ctx.moveTo(cx, cy);
    ctx.lineTo({cx + r * std::cos(a), cy + r * std::sin(a)});
    ctx.strokePath();
    // Half a sector further is its middle, where the name goes: a 40 x 16 box centred at 72% of
    // the radius. The pointer stops at 55%, which keeps it short of the names.
    const double m = a + LP::kPi / 12;
    const std::string name = kind_ == 1 ? LP::kZodiac[i] : LP::kConstellations[i];
    gfx::drawText(ctx, name, {cx + r * 0.72 * std::cos(m) - 20, cy + r * 0.72 * std::sin(m) - 8, 40, 16},
                  gfx::Font::systemFont(12), LP::kGold, gfx::TextAlignment::Center);
  }
  // The pointer: from the centre towards the resting angle, with a cap over the centre.
  const double p = angle_ - LP::kPi / 2;
  ctx.setStrokeColor(gfx::Color::white());
  ctx.setLineWidth(4);
  ctx.moveTo(cx, cy);
  ctx.lineTo({cx + r * 0.55 * std::cos(p), cy + r * 0.55 * std::sin(p)});
  ctx.strokePath();
  ctx.setFillColor(LP::kGold);
  // The cap's radius of 18 is the same as the dead zone in sectorAt, so what is drawn as the cap
  // is also what ignores taps. It is painted after the pointer to cover its inner end.
  ctx.fillEllipseInRect({cx - 18, cy - 18, 36, 36});
  const int s = std::clamp(sector_, 0, 11);
  gfx::drawText(ctx, kind_ == 1 ? LP::kZodiac[s] : LP::kConstellations[s], {cx - 18, cy - 8, 36, 16},
                gfx::Font::boldSystemFont(12), LP::kDeep, gfx::TextAlignment::Center);
}

void YRKLTLuckyNUmberVC::initExtendedData() {
  YRKLotteryBaseViewController::initExtendedData();
  setTitle("幸运选号");
  // The title names the game and opens the game menu.
  titleV_ = std::make_shared<NewTitleView>(gfx::Rect{0, 0, NewTitleView::kWidth, 44}, sharedAs<ui::ViewController>());
  // Set again in viewWillAppear, because viewDidDisappear takes the delegate away each time the
  // page leaves the screen.
  titleV_->setDelegate(sharedAs<YRKLTLuckyNUmberVC>());
  titleV_->retsetArrowbgImg(YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName(
      "DigitalBet_dropdown.png", YRKLTUIUtil::digitalBettingImageFolder()));
  titleV_->showArrow();
}

void YRKLTLuckyNUmberVC::viewDidDisappear(bool animated) {
  YRKLotteryBaseViewController::viewDidDisappear(animated);
  // The light timer repeats until it is invalidated, so it is ended as soon as the page is out of
  // view. Pointer steps already queued still run, and a spin under way still reaches spinEnded.
  stopLights();
  if (titleV_) titleV_->setDelegate(nullptr);
}

void YRKLTLuckyNUmberVC::viewWillAppear(bool animated) {
  YRKLotteryBaseViewController::viewWillAppear(animated);
  if (titleV_) titleV_->setDelegate(sharedAs<YRKLTLuckyNUmberVC>());
  auto nav = navigationController();
  if (!nav || !nav->navigationBar()) return;
  const auto& bar = nav->navigationBar();
  bar->setTranslucent(false);
  bar->setBarTintColor(gfx::Color::fromRGB(228, 8, 8));
  bar->setTitleTextColor(gfx::Color::white());
}

void YRKLTLuckyNUmberVC::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  lotteryId_ = 2, service_ = 205, count_ = 5, kind_ = 0;
  // Sector 0 rests at 15 degrees, the middle of the first sector. From here on currentTag_ and
  // currentAngle_ change together, so the angle is the resting angle of the tagged sector.
  currentTag_ = 0, currentAngle_ = LP::sectorAngle(0);
  lines_.clear();
  const gfx::Rect b = view()->bounds();
  view()->setBackgroundColor(LP::kDeep);
  // The blocks below are kept by views that the page itself owns; a strong reference in them would
  // form a cycle and the page would never be freed.
  std::weak_ptr<YRKLTLuckyNUmberVC> weak = sharedAs<YRKLTLuckyNUmberVC>();
  navigationItem().setLeftBarButtonItem(YRKLTUIUtil::createNavBackButtonWithTitle("返回", [weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->back();
  }));

  titleV_->setTitleText(YRKLTLuckyNumbers::games().front().title, std::nullopt);
  titleV_->resizeView();
  navigationItem().setTitleView(titleV_);
  // The light rings round the wheel, the first hidden; a spin swaps them.
  jpView1_ = std::make_shared<YRKLTLuckyLightRingView>(gfx::Rect{b.width() / 2 - 140, 53, 280, 280}, 1);
  // Both rings have the same frame and opposite phases. One hidden and one shown is the state
  // swapLights toggles between.
  jpView2_ = std::make_shared<YRKLTLuckyLightRingView>(gfx::Rect{b.width() / 2 - 140, 53, 280, 280}, 0);
  jpView1_->setHidden(true);
  view()->addSubview(jpView1_);
  view()->addSubview(jpView2_);
  title_ = YRKLTUIUtil::createLabelWithFrame({0, 26, b.width(), 24}, "双色球", LP::kGold, gfx::Font::boldSystemFont(18));
  view()->addSubview(title_);

  // Shares its centre with the rings: 68 + 125 and 53 + 140 are both 193. The lights sit 132
  // points from that centre, just outside the wheel's 125.
  wheel_ = std::make_shared<YRKLTLuckyWheelView>(gfx::Rect{b.width() / 2 - 125, 68, 250, 250});
  wheel_->setPointerAngle(currentAngle_);
  wheel_->onSector = [weak](int sector) {
    if (auto self = weak.lock()) self->buttonDown(sector);
  };
  view()->addSubview(wheel_);

  // The six input kinds, two rows of three.
  kindRow_ = std::make_shared<ui::View>(gfx::Rect{0, 326, b.width(), 76});
  // The 40 points are two side margins and two gaps of 10 each. On a width of 320 a button is
  // about 93 wide.
  const double kw = (b.width() - 40) / 3;
  for (int k = 0; k < 6; ++k) {
    // The column is k % 3 and the row k / 3, which must stay an integer division: k = 4 gives
    // column 1, row 1, so y is 38.
    auto kb = LP::button({10 + (kw + 10) * (k % 3), 38.0 * (k / 3), kw, 32}, LP::kKinds[k], LP::kRust);
    // The tag is the kind itself; refreshButtons compares it with kind_ to find the chosen button.
    kb->setTag(k);
    kb->setIdentifier(std::string("lucky-kind-") + std::to_string(k));
    kb->addTarget([weak, k](ui::Control&, const ui::Event*) {
      if (auto self = weak.lock()) self->btnAction(k);
    }, ui::ControlEvents::TouchUpInside);
    kindRow_->addSubview(kb);
  }
  view()->addSubview(kindRow_);

  countRow_ = std::make_shared<ui::View>(gfx::Rect{b.width() / 2 - 140, 410, 280, 36});
  const char* counts[] = {"1注", "5注"};
  for (int i = 0; i < 2; ++i) {
    auto cb = LP::button({70.0 * i, 2, 66, 32}, counts[i], LP::kRust);
    cb->setTag(i);
    cb->addTarget([weak, i](ui::Control&, const ui::Event*) {
      if (auto self = weak.lock()) self->segmentAction(i);
    }, ui::ControlEvents::TouchUpInside);
    countRow_->addSubview(cb);
  }
  auto start = LP::button({150, 0, 130, 36}, "开始", LP::kRed, 17);
  // The identifier also keeps this button out of refreshButtons, which recolours just the buttons
  // of this row that have none. Without it the start button could be painted as a count choice.
  start->setIdentifier("lucky-start");
  start->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->btn1Action();
  }, ui::ControlEvents::TouchUpInside);
  countRow_->addSubview(start);
  view()->addSubview(countRow_);

  // Added after the wheel, so it lies over it when shown. Its contents are made by buildInputPanel
  // when a kind with typed input is chosen.
  inputPanel_ = std::make_shared<ui::View>(gfx::Rect{b.width() / 2 - 150, 100, 300, 120});
  inputPanel_->setBackgroundColor(gfx::Color::fromRGB(150, 45, 30));
  inputPanel_->layer()->setCornerRadius(8);
  inputPanel_->setHidden(true);
  view()->addSubview(inputPanel_);

  // Covers the wheel's whole height, 68 to 318, and is added last so that it also lies over the
  // input panel.
  resultPanel_ = std::make_shared<ui::View>(gfx::Rect{10, 68, b.width() - 20, 250});
  resultPanel_->setTag(kResultPanelTag);
  resultPanel_->setBackgroundColor(gfx::Color::fromRGB(255, 246, 226));
  resultPanel_->layer()->setCornerRadius(8);
  resultPanel_->setHidden(true);
  view()->addSubview(resultPanel_);
  // Needs both button rows in place, since it walks their subviews.
  refreshButtons();
}

void YRKLTLuckyNUmberVC::refreshButtons() {
  for (const auto& v : kindRow_->subviews())
    v->setBackgroundColor(v->tag() == kind_ ? LP::kRed : LP::kRust);
  for (const auto& v : countRow_->subviews())
    if (v->tag() == 0 || v->tag() == 1)
      if (auto b = std::dynamic_pointer_cast<ui::Button>(v); b && b->identifier().empty())
        v->setBackgroundColor((v->tag() == 0 ? 1 : 5) == count_ ? LP::kRed : LP::kRust);
}

// The timer's block doesn't keep the page alive, so the page can go while the timer runs; the
// repeating timer has to be ended here.
YRKLTLuckyNUmberVC::~YRKLTLuckyNUmberVC() { stopLights(); }

void YRKLTLuckyNUmberVC::back() {
  // Shown inside a navigation of its own: that navigation is what was presented.
  if (auto nav = navigationController()) nav->dismissViewController(true);
  else dismissViewController(true);
}

void YRKLTLuckyNUmberVC::buttonDown(int sector) {
  // A tap on the sector already chosen, or during any turn, is ignored. Queued pointer steps can't
  // be cancelled, so a second turn would fight the first over the pointer.
  if (sector < 0 || sector > 11 || sector == currentTag_ || spinning_) return;
  spinning_ = true;
  const double from = std::fmod(currentAngle_, 2 * LP::kPi);
  // The target is stored before the turn starts, while the name on the cap changes when the
  // pointer arrives. The turn follows the plain numbers: from sector 0 to 11 it sweeps clockwise
  // from 15 to 345 degrees rather than taking the short way back.
  currentAngle_ = LP::sectorAngle(sector);
  currentTag_ = sector;
  std::weak_ptr<YRKLTLuckyNUmberVC> weak = sharedAs<YRKLTLuckyNUmberVC>();
  turnPointer(from, currentAngle_, 1.0, [weak] {
    auto self = weak.lock();
    if (!self) return;
    self->spinning_ = false;
    self->wheel_->setSelectedSector(self->currentTag_);
  });
}

// Queues all steps at once, 20 a second: a turn of 2.0 seconds is 40 steps, 0.05 seconds apart.
// The last step sets the exact end angle and then calls done; if the page is gone by then, done
// isn't called.
void YRKLTLuckyNUmberVC::turnPointer(double from, double to, double seconds, std::function<void()> done) {
  std::weak_ptr<YRKLTLuckyNUmberVC> weak = sharedAs<YRKLTLuckyNUmberVC>();
  // At least one step, so that a very short time still moves the pointer and still calls done.
  const int steps = std::max(1, static_cast<int>(std::lround(seconds * 20)));
  for (int s = 1; s <= steps; ++s) {
    fnd::DispatchQueue::mainQueue().after(seconds * s / steps, [weak, from, to, s, steps, done] {
      auto self = weak.lock();
      if (!self) return;
      const double t = static_cast<double>(s) / steps;
      // Slow at both ends and fast in the middle: t of 0.25 gives 0.125, 0.5 gives 0.5 and 0.75
      // gives 0.875. The halves meet at 0.5 and the curve ends at 1, so there is no jump.
      const double eased = t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
      self->wheel_->setPointerAngle(from + (to - from) * eased);
      if (s == steps && done) done();
    });
  }
}

void YRKLTLuckyNUmberVC::swapLights() {
  // With an input panel up its two backgrounds swap, else the rings round the wheel.
  ui::ViewPtr one = jpView1_, two = jpView2_;
  if (!inputPanel_->isHidden()) one = inputPanel_->viewWithTag(100), two = inputPanel_->viewWithTag(101);
  if (!one || !two) return;
  // Two is shown next only if it is hidden while one is visible; any other state shows one and
  // hides two. If both were ever shown or both hidden, a single tick brings back the one-of-two
  // state.
  const bool showTwo = two->isHidden() && !one->isHidden();
  two->setHidden(!showTwo);
  one->setHidden(showTwo);
}

void YRKLTLuckyNUmberVC::stopLights() {
  if (timer_) timer_->invalidate();
  // Dropping the reference makes repeated calls harmless, which matters because this runs when a
  // spin starts, when it ends, when the page disappears and when it is destroyed.
  timer_ = nullptr;
}

void YRKLTLuckyNUmberVC::getLotteryId(int index) {
  const auto& games = YRKLTLuckyNumbers::games();
  if (index < 0 || index >= static_cast<int>(games.size())) return;
  // The lines on display belong to the former game, so the panel is closed before the game
  // changes.
  if (resultPanel_) resultPanel_->setHidden(true);
  // The id and the service number come from the same entry and must change together, as the bet
  // request sends both. During a spin the change still counts, because the lines are drawn at its
  // end.
  lotteryId_ = games[static_cast<size_t>(index)].id;
  service_ = games[static_cast<size_t>(index)].service;
  if (title_) title_->setText(games[static_cast<size_t>(index)].title);
  if (titleV_) {
    titleV_->setTitleText(games[static_cast<size_t>(index)].title, std::nullopt);
    titleV_->resizeView();
  }
}

void YRKLTLuckyNUmberVC::titleViewClick() {
  if (resultPanel_) resultPanel_->setHidden(true);
  // The menu is found by its tag, so a second tap on the title while it is open doesn't stack
  // another one.
  if (!isViewLoaded() || view()->viewWithTag(kGameMenuTag)) return;
  std::vector<std::string> titles;
  for (const auto& g : YRKLTLuckyNumbers::games()) titles.emplace_back(g.title);
  // Titles are passed in the order of games(), so the index the menu reports can be used directly
  // in getLotteryId. The menu is centred by its width of 163.
  auto menu = CancelPopMenuView::create({(view()->bounds().width() - 163) / 2, 0, 163, 243}, titles);
  menu->setTag(kGameMenuTag);
  menu->setDelegate(sharedAs<YRKLTLuckyNUmberVC>());
  view()->addSubview(menu);
}

void YRKLTLuckyNUmberVC::titleMenuClick(TitlePopMenuView&, int32_t index, const std::string&) {
  getLotteryId(index);
  // The wrapper takes itself away after telling its delegate.
}

void YRKLTLuckyNUmberVC::segmentAction(int index) {
  if (index == 0) count_ = 1;
  else if (index == 1) count_ = 5;
  else return;
  if (kindRow_) refreshButtons();
}

void YRKLTLuckyNUmberVC::btnAction(int kind) {
  // The kind can't change during a turn or while results are on show, so kind_ stays what the spin
  // was started with.
  if (spinning_ || (resultPanel_ && !resultPanel_->isHidden()) || kind < 0 || kind > 5) return;
  kind_ = kind;
  // Hidden first for every kind: a wheel kind leaves the wheel uncovered, and the others show the
  // panel again once it has been rebuilt.
  inputPanel_->setHidden(true);
  if (kind <= 1) {
    wheel_->setKind(kind);
  } else {
    buildInputPanel();
    // Choosing a typed kind sets the count back to five lines; the wheel kinds keep the count
    // chosen before.
    count_ = 5;
  }
  refreshButtons();
}

void YRKLTLuckyNUmberVC::buildInputPanel() {
  // Rebuilt from scratch each time: what was typed for another kind is gone.
  for (const auto& v : std::vector<ui::ViewPtr>(inputPanel_->subviews())) v->removeFromSuperview();
  // Its two backgrounds, the first hidden; a spin swaps them.
  for (int tag : {100, 101}) {
    auto background = std::make_shared<ui::View>(inputPanel_->bounds());
    // swapLights looks the backgrounds up by these two tags, so no field in this panel may use 100
    // or 101.
    background->setTag(tag);
    background->setBackgroundColor(tag == 100 ? gfx::Color::fromRGB(176, 58, 36) : gfx::Color::fromRGB(150, 45, 30));
    background->layer()->setCornerRadius(8);
    background->setHidden(tag == 100);
    background->setUserInteractionEnabled(false);
    inputPanel_->addSubview(background);
  }
  // Indexed by kind_; the first two are blank because the wheel kinds don't open this panel.
  const char* titles[] = {"", "", "请输入您的生日", "请输入您的手机号码", "请输入您的QQ号码", "请输入您的姓名"};
  inputPanel_->addSubview(YRKLTUIUtil::createLabelWithFrame({0, 10, 300, 24}, titles[kind_], LP::kGold,
                                                            gfx::Font::boldSystemFont(16)));
  auto delegate = std::dynamic_pointer_cast<ui::TextFieldDelegate>(shared_from_this());
  auto makeField = [&](const gfx::Rect& f, int tag) {
    auto t = std::make_shared<ui::TextField>(f);
    t->setTag(tag);
    t->setBackgroundColor(gfx::Color::white());
    t->setDelegate(delegate);
    inputPanel_->addSubview(t);
  };
  if (kind_ == YRKLTLuckyNumbers::Birthday) {
    const char* units[] = {"年", "月", "日"};
    for (int i = 0; i < 3; ++i) {
      // The tags for year, month and day must be consecutive in that order. Fields start at x 20,
      // 115 and 210 and are 60 wide, which leaves room for the 24-point unit label after each.
      makeField({20.0 + 95 * i, 54, 60, 32}, YRKLTLuckyNumbers::Year + i);
      inputPanel_->addSubview(YRKLTUIUtil::createLabelWithFrame({82.0 + 95 * i, 54, 24, 32}, units[i], LP::kGold,
                                                                gfx::Font::systemFont(15)));
    }
  } else {
    // The tag moves on with the kind, so the phone, QQ and name tags must be consecutive and in
    // the order of the kinds. btn1Action reads the fields back by those tags.
    makeField({30, 54, 240, 32}, YRKLTLuckyNumbers::PhoneField + (kind_ - YRKLTLuckyNumbers::Phone));
  }
  inputPanel_->setHidden(false);
}

// Gives null before the panel exists or when the present kind has no such field; callers treat
// that as empty text.
std::shared_ptr<ui::TextField> YRKLTLuckyNUmberVC::field(int tag) const {
  if (!inputPanel_) return nullptr;
  return std::dynamic_pointer_cast<ui::TextField>(inputPanel_->viewWithTag(tag));
}

void YRKLTLuckyNUmberVC::alert(const YRKLTLuckyNumbers::Alert& a) {
  lastAlert_ = a.message;
  lastAlertTag_ = a.tag;
  showAlterWith(a.message, "确定", "", a.tag);
}

void YRKLTLuckyNUmberVC::alertButtonClicked(ui::AlertView& alertView, int64_t) {
  // Maps the tag of a closed alert to the field to empty: tag 2 clears the month, for example.
  // Entry 0 is a filler, and tags outside 1 to 5 clear nothing.
  static const int kFieldOfTag[] = {0, YRKLTLuckyNumbers::Year, YRKLTLuckyNumbers::Month, YRKLTLuckyNumbers::Day,
                                    YRKLTLuckyNumbers::PhoneField, YRKLTLuckyNumbers::NameField};
  const int64_t tag = alertView.tag();
  if (tag >= 1 && tag <= 5)
    if (auto f = field(kFieldOfTag[tag])) f->setText("");
}

bool YRKLTLuckyNUmberVC::textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField& f, gfx::TextRange,
                                                                                 const std::string& replacement) {
  // The text is judged as it would read after the edit, before the field takes it. The month and
  // year fields go along as context, blank when the present kind has none.
  const std::string candidate = YRKLTLuckyNumbers::candidate(f.text(), replacement);
  const auto month = field(YRKLTLuckyNumbers::Month), year = field(YRKLTLuckyNumbers::Year);
  const YRKLTLuckyNumbers::Alert a = YRKLTLuckyNumbers::checkTyping(
      static_cast<int>(f.tag()), candidate, month ? month->text() : std::string(), year ? year->text() : std::string(),
      LP::currentYear());
  if (a.any()) alert(a);
  // Showing an alert and refusing the edit are separate answers; this one alone decides if the
  // field changes.
  return !a.refuse;
}

bool YRKLTLuckyNUmberVC::textFieldShouldReturn(ui::TextField& f) {
  f.resignFirstResponder();
  return true;
}

void YRKLTLuckyNUmberVC::textFieldDidBeginEditing(ui::TextField& f) {
  auto root = view();
  // The resting position is read only while the view isn't lifted. Otherwise moving on to another
  // field would record the raised position as the normal one.
  if (lift_ == 0) normalTop_ = root->frame().y();
  const double top = f.convertRectToView(f.bounds(), root.get()).y();
  // Keeps 115 points, counted from the field's top, above the keyboard. With a view 460 high the
  // keyboard starts at 244; a field at 154 needs 269, so the lift is 25. At 568 high the result is
  // negative and nothing moves.
  const double lift = top + 115 - (root->bounds().height() - LP::kKeyboardHeight);
  if (lift <= 0) return;
  lift_ = lift;
  ui::View::animate(0.3, [root, y = normalTop_ - lift] {
    gfx::Rect frame = root->frame();
    frame.origin.y = y;
    root->setFrame(frame);
  });
}

void YRKLTLuckyNUmberVC::textFieldDidEndEditing(ui::TextField&) {
  // No lift was made for this field, so there is no position to restore.
  if (lift_ == 0) return;
  lift_ = 0;
  auto root = view();
  ui::View::animate(0.3, [root, y = normalTop_] {
    gfx::Rect frame = root->frame();
    frame.origin.y = y;
    root->setFrame(frame);
  });
}

void YRKLTLuckyNUmberVC::btn1Action() {
  YRKLTLuckyNumbers::Inputs in;
  // A field the present kind doesn't have reads as an empty string, so all inputs can be gathered
  // without asking which kind is chosen.
  auto text = [this](int tag) {
    auto f = field(tag);
    return f ? f->text() : std::string();
  };
  in.year = text(YRKLTLuckyNumbers::Year), in.month = text(YRKLTLuckyNumbers::Month), in.day = text(YRKLTLuckyNumbers::Day);
  in.phone = text(YRKLTLuckyNumbers::PhoneField), in.qq = text(YRKLTLuckyNumbers::QQField);
  in.name = text(YRKLTLuckyNumbers::NameField);
  const YRKLTLuckyNumbers::Alert a = YRKLTLuckyNumbers::checkStart(kind_, in);
  if (a.any()) {
    alert(a);
    return;
  }
  if (spinning_) return;
  spinning_ = true;
  std::weak_ptr<YRKLTLuckyNUmberVC> weak = sharedAs<YRKLTLuckyNUmberVC>();
  // Ends an earlier timer before its reference is overwritten; it would otherwise go on ticking
  // with nothing left to stop it.
  stopLights();
  timer_ = fnd::Timer::scheduledTimer(LP::kLightInterval, true, [weak](fnd::Timer&) {
    if (auto self = weak.lock()) self->swapLights();
  });
  // Two whole turns in two seconds, easing in and out, ending where it started.
  const double from = std::fmod(currentAngle_, 2 * LP::kPi);
  turnPointer(from, from + 4 * LP::kPi, 2.0, [weak] {
    if (auto self = weak.lock()) self->spinEnded();
  });
}

void YRKLTLuckyNUmberVC::spinEnded() {
  stopLights();
  spinning_ = false;
  // The turn ends two full turns past the start. Setting the stored angle shows the same direction
  // and brings the number back within one turn.
  wheel_->setPointerAngle(currentAngle_);
  wheel_->setSelectedSector(currentTag_);
  lines_.clear();
  // The game and the count are read now, not when the spin began. Only the game id and random_ go
  // into a line; the sector and the typed inputs don't affect it.
  for (int i = 0; i < count_; ++i) lines_.push_back(YRKLTLuckyNumbers::drawLine(lotteryId_, random_));
  showResults();
}

void YRKLTLuckyNUmberVC::showResults() {
  // Walks a copy of the list, because removing a view changes the list it is taken from.
  for (const auto& v : std::vector<ui::ViewPtr>(resultPanel_->subviews())) v->removeFromSuperview();
  const double w = resultPanel_->bounds().width();
  std::weak_ptr<YRKLTLuckyNUmberVC> weak = sharedAs<YRKLTLuckyNUmberVC>();
  for (size_t i = 0; i < lines_.size(); ++i) {
    std::string text = lines_[i].numbers;
    if (lotteryId_ == 1) text += " [直选]";
    // Double colour ball and big happy: the back area (from the comma) blue.
    auto label = std::make_shared<YRKLTAttributedLabel>(gfx::Rect{16, 14 + 36.0 * static_cast<double>(i), w - 72, 30});
    // Rows are 36 points apart from y 14, so the fifth spans 158 to 188 and stays clear of the bet
    // button at 200. A sixth row would run into it.
    label->setBackgroundColor(gfx::Color::clear());
    label->setText(text);
    const int64_t all = static_cast<int64_t>(text.size());  // ASCII but for 3D's play name
    const size_t comma = text.find(',');
    label->setFont(gfx::Font::systemFont(20), 0, all);
    const int64_t red = lotteryId_ == 1 ? 9 : (comma == std::string::npos ? all : static_cast<int64_t>(comma));
    label->setColor(LP::kRed, 0, std::min(red, all));
    // With the comma at index 17 of a 20-character line, 0 to 16 are red and the last three, comma
    // included, are blue. A line without a comma has red equal to all and gets no blue range.
    if ((lotteryId_ == 2 || lotteryId_ == 4) && red < all) label->setColor(LP::kBlue, red, all - red);
    resultPanel_->addSubview(label);
  }
  auto bet = LP::button({w / 2 - 70, 200, 140, 36}, "立即投注", LP::kRed, 16);
  bet->setIdentifier("lucky-bet");
  bet->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->tzAction();
  }, ui::ControlEvents::TouchUpInside);
  resultPanel_->addSubview(bet);
  auto close = LP::button({w - 40, 6, 32, 28}, "×", LP::kRust, 18);
  close->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->closeAction();
  }, ui::ControlEvents::TouchUpInside);
  resultPanel_->addSubview(close);
  resultPanel_->setHidden(false);
}

void YRKLTLuckyNUmberVC::closeAction() { resultPanel_->setHidden(true); }

void YRKLTLuckyNUmberVC::tzAction() {
  if (lines_.empty()) return;
  betPending_ = true;
  // Remembers which game the request was made for, so the reply can be compared with the game
  // chosen when it arrives.
  betGame_ = lotteryId_;
  doReqLotteryNormalData2(service_, static_cast<uint64_t>(lotteryId_), 100, "", "");
}

void YRKLTLuckyNUmberVC::matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  auto issue = std::dynamic_pointer_cast<YRKLTInterface204SubType1100>(reply);
  if (!issue || !issue->model) return;
  // Packs both reply numbers into one value: 205 and 1 would give 205001.
  const uint32_t type = static_cast<uint32_t>(issue->bsType()) * 1000 + issue->optType();
  std::weak_ptr<YRKLTLuckyNUmberVC> weak = sharedAs<YRKLTLuckyNUmberVC>();
  auto work = [weak, type, issue] {
    auto self = weak.lock();
    // The game is the one chosen now: a reply for a game the user left bets nothing.
    if (!self || !YRKLTLuckyNumbers::takesIssueReply(self->lotteryId_, self->betPending_, type)) return;
    // Left pending on a mismatch, so going back to the game that asked still lets a later reply
    // through.
    if (self->betGame_ != self->lotteryId_) return;
    // Cleared before the page is handed over, so a repeated reply no longer finds a bet waiting.
    self->betPending_ = false;
    self->gameId_ = issue->model->gameId;
    self->gameName_ = issue->model->gameName;
    self->submitBetInfo();
  };
  // A synchronous dispatch to the main queue from the main thread would wait for itself forever,
  // so there the work runs directly. From another thread the caller waits until it is done, and
  // the page's state is touched on the main thread alone.
  if (fnd::Thread::isMainThread())
    work();
  else
    fnd::DispatchQueue::mainQueue().sync(work);
}

void YRKLTLuckyNUmberVC::submitBetInfo() {
  handedTo_ = LP::issuePageOf(lotteryId_);
  auto page = fnd::ClassRegistry::shared().createAs<ui::ViewController>(handedTo_);
  // The registered page must be a view controller and also implement the receiver interface. If
  // not, the method returns before anything is dismissed, and the user stays on this page.
  auto receiver = std::dynamic_pointer_cast<YRKLTIssueLinesReceiver>(page);
  if (!receiver) {
    CMLOG(CMLogLevelInfo, "the confirmation page %@ is not registered", handedTo_);
    return;
  }
  // The lines and the issue data are handed over before the page is pushed, so they are there when
  // it comes on screen.
  receiver->creatIssueResultArrayWith(static_cast<int>(lotteryId_), service_, lines_, gameId_, gameName_);
  issueVC_ = page;
  auto host = navigationController() ? std::static_pointer_cast<ui::ViewController>(navigationController())
                                     : std::static_pointer_cast<ui::ViewController>(sharedAs<YRKLTLuckyNUmberVC>());
  // The project's navigation controller, or without a project shell the one this page was
  // presented over.
  auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
  // The page's own navigation is about to be dismissed, so a page pushed there would vanish with
  // it; the presenter's navigation is used in that case.
  if (!nav || nav == navigationController()) {
    auto presenting = host->presentingViewController();
    nav = std::dynamic_pointer_cast<ui::NavigationController>(presenting);
    if (!nav && presenting) nav = presenting->navigationController();
  }
  // Comes after the presenter has been looked up, since dismissing breaks that link. It isn't
  // animated, so the push is the one transition the user sees.
  host->dismissViewController(false);
  if (nav) nav->pushViewController(page, true);
}

}  // namespace yrk
