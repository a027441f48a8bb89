/*
 * Builds small lottery views from child views and wires their taps and ticks to delegates or to an
 * installed function. The toggle button keeps its per-state appearance in one Look, which its
 * constructor and state hooks apply. The countdown label shares work between a timer thread and
 * the main queue. A generation number, raised at each start and end, tells a stale tick from a
 * current one. The empty-list view picks its texts from a table by type and reads a process-wide
 * game opener at tap time. The two section headers report taps through weakly held delegates, so a
 * tap after the delegate has gone does nothing.
 */
#include "YRKLTSmallControls.h"

#include <cmath>
#include <cstdio>
#include <mutex>

#include "CMLogMessage.h"
#include "Foundation/DateFormatter.h"
#include "Foundation/Dispatch.h"
#include "ThreadTimer.h"
#include "UIKit/Button.h"
#include "UIKit/Screen.h"
#include "UIKit/TableView.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKLTUIUtil.h"

namespace yrk {

// ---------------------------------------------------------------- toggle button

YRKLTToggleButton::YRKLTToggleButton(const gfx::Rect& frame, const std::shared_ptr<ToggleButtonDelegate>& delegate,
                                     Look look)
    : ToggleButton(frame), look_(std::move(look)) {
  // Added before the label, so the label's text lies over the picture. Both children refuse
  // touches, which leaves the tap to the button itself.
  background_ = std::make_shared<ui::ImageView>(bounds());
  background_->setUserInteractionEnabled(false);
  addSubview(background_);
  // A normal picture wins over a normal colour: the colour is looked at only when the picture is
  // null.
  if (!look_.normalBgImage.isNull()) background_->setImage(look_.normalBgImage);
  else if (look_.normalBgColor) setBackgroundColor(*look_.normalBgColor);
  if (look_.borderColor && look_.borderWidth > 0) {
    layer()->setBorderColor(*look_.borderColor);
    layer()->setBorderWidth(look_.borderWidth);
    setClipsToBounds(true);
    layer()->setCornerRadius(3);
  }
  textLabel_ = std::make_shared<ui::Label>(bounds());
  textLabel_->setTextAlignment(gfx::TextAlignment::Center);
  textLabel_->setBackgroundColor(gfx::Color::clear());
  textLabel_->setFont(look_.textFont);
  textLabel_->setUserInteractionEnabled(false);
  addSubview(textLabel_);
  setDelegate(delegate);
  setNeedsLayout();
}

namespace YRKLTSmallControls_toggle {

// Fills only what the three factories have in common. The fields left alone keep their defaults
// (absent colours, null pictures, border width 0), and show() and the constructor read those as
// "not used".
YRKLTToggleButton::Look textLook(const gfx::Font& font, gfx::Color normalColor, gfx::Color selectedColor) {
  YRKLTToggleButton::Look look;
  look.textFont = font;
  look.normalColor = normalColor;
  look.selectedColor = selectedColor;
  return look;
}

}  // namespace YRKLTSmallControls_toggle

std::shared_ptr<YRKLTToggleButton> YRKLTToggleButton::toggleButtonWithFrameColors(
    const gfx::Rect& frame, const std::shared_ptr<ToggleButtonDelegate>& delegate, const gfx::Font& font,
    gfx::Color normalColor, gfx::Color selectedColor, gfx::Color normalBgColor, gfx::Color selectedBgColor) {
  Look look = YRKLTSmallControls_toggle::textLook(font, normalColor, selectedColor);
  look.normalBgColor = normalBgColor;
  look.selectedBgColor = selectedBgColor;
  return std::make_shared<YRKLTToggleButton>(frame, delegate, std::move(look));
}

// The background colours stay absent in this form, so changing state swaps the picture and leaves
// the view's background colour as it is.
std::shared_ptr<YRKLTToggleButton> YRKLTToggleButton::toggleButtonWithFrameImages(
    const gfx::Rect& frame, const std::shared_ptr<ToggleButtonDelegate>& delegate, const gfx::Font& font,
    gfx::Color normalColor, gfx::Color selectedColor, const gfx::Image& normalBgImage,
    const gfx::Image& selectedBgImage) {
  Look look = YRKLTSmallControls_toggle::textLook(font, normalColor, selectedColor);
  look.normalBgImage = normalBgImage;
  look.selectedBgImage = selectedBgImage;
  return std::make_shared<YRKLTToggleButton>(frame, delegate, std::move(look));
}

// A borderWidth of 0 gives the same button as toggleButtonWithFrameColors, since the constructor
// wants both a colour and a width above 0.
std::shared_ptr<YRKLTToggleButton> YRKLTToggleButton::toggleButtonWithFrameColorsBorder(
    const gfx::Rect& frame, const std::shared_ptr<ToggleButtonDelegate>& delegate, const gfx::Font& font,
    gfx::Color normalColor, gfx::Color selectedColor, gfx::Color normalBgColor, gfx::Color selectedBgColor,
    gfx::Color borderColor, double borderWidth) {
  Look look = YRKLTSmallControls_toggle::textLook(font, normalColor, selectedColor);
  look.normalBgColor = normalBgColor;
  look.selectedBgColor = selectedBgColor;
  look.borderColor = borderColor;
  look.borderWidth = borderWidth;
  return std::make_shared<YRKLTToggleButton>(frame, delegate, std::move(look));
}

void YRKLTToggleButton::setEnabled(bool on) {
  ToggleButton::setEnabled(on);
  background_->setImage(look_.disabledImage);
}

// An absent colour keeps the one now showing, while the picture is replaced every time. A null
// picture therefore takes the other state's picture away, which a button with colours only relies
// on to let its background colour through.
void YRKLTToggleButton::show(std::optional<gfx::Color> text, const gfx::Image& image,
                             std::optional<gfx::Color> background) {
  if (text) textLabel_->setTextColor(*text);
  background_->setImage(image);
  if (background) setBackgroundColor(*background);
}

// The base class handles the change first; the selected look then goes on over whatever it did.
void YRKLTToggleButton::onSelect() {
  ToggleButton::onSelect();
  show(look_.selectedColor, look_.selectedBgImage, look_.selectedBgColor);
}

void YRKLTToggleButton::onDeSelect() {
  ToggleButton::onDeSelect();
  show(look_.normalColor, look_.normalBgImage, look_.normalBgColor);
}

// ---------------------------------------------------------------- countdown label

YRKLTCountdownLabel::~YRKLTCountdownLabel() { endCountdown(); }

// Gives seconds since 1970, but startCountdown uses only the difference of two such values, so the
// day a bare time falls on cancels out. With "HH:mm:ss", "10:00:00" to "10:00:10" gives 10. An end
// earlier in the day than the start gives a negative interval, which finishes on the first tick.
std::optional<double> YRKLTCountdownLabel::parse(const std::string& text, const std::string& format) {
  const fnd::DateFormatter formatter(format.empty() ? std::string("HH:mm:ss") : format);
  const std::optional<fnd::Date> date = formatter.date(text);
  if (!date) return std::nullopt;
  return date->timeIntervalSince1970();
}

void YRKLTCountdownLabel::setStartTimeWithString(const std::string& text, const std::string& format) {
  startTime_ = parse(text, format);
}

void YRKLTCountdownLabel::setEndTimeWithString(const std::string& text, const std::string& format) {
  endTime_ = parse(text, format);
}

// Both texts are read with the one format. Each is parsed separately, so one that fails clears its
// own time only, and startCountdown then does nothing.
void YRKLTCountdownLabel::setStartTimeEndTime(const std::string& start, const std::string& end,
                                              const std::string& format) {
  setStartTimeWithString(start, format);
  setEndTimeWithString(end, format);
}

// The fraction is cut off, not rounded: 3725.9 becomes 3725, which is 1 hour, 2 minutes and 5
// seconds, "01:02:05". Hours are not wrapped at a day, so 90000 gives "25:00:00". A remainder of
// 0.5 already reads "00:00:00".
std::string YRKLTCountdownLabel::countdownText(double remaining) {
  if (remaining <= 0) return "00:00:00";
  const int64_t s = static_cast<int64_t>(remaining);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", int(s / 3600), int(s % 3600 / 60), int(s % 60));
  return buf;
}

// Locked because the timer thread reads delegate_ when the countdown finishes.
void YRKLTCountdownLabel::setDelegate(const std::shared_ptr<YRKLTCountdownLabelDelegate>& delegate) {
  std::lock_guard lock(delegateMutex_);
  delegate_ = delegate;
}

// With a time missing it returns before endCountdown, so a countdown already running goes on. The
// label must be owned by a shared_ptr, as shared_from_this needs one.
void YRKLTCountdownLabel::startCountdown() {
  if (!startTime_ || !endTime_) return;
  // A second start without an end would leave two timers ticking the one label.
  endCountdown();
  // Read the generation after endCountdown has raised it, or the new run would count as stale from
  // its first tick. The interval is copied here, so setting new times later does not alter a
  // running countdown. The timer's action shares ownership of the Run, which keeps it alive as
  // long as the action.
  auto run = std::make_shared<Run>();
  run->generation = generation_.load();
  run->interval = *endTime_ - *startTime_;
  countdownTimer_ = ThreadTimer::detachThreadTimer(
      1, shared_from_this(),
      ThreadTimer::Action{"_countdownCallback",
                          [run](const fnd::ObjectPtr& target, fnd::Timer&) {
                            static_cast<YRKLTCountdownLabel&>(*target).countdownCallback(*run);
                          }},
      true);
}

void YRKLTCountdownLabel::endCountdown() {
  // Raised before the timer is told to end, so a tick in progress and a text already queued both
  // find a different generation and leave the label alone.
  generation_.fetch_add(1);
  if (countdownTimer_) ThreadTimer::endThreadTimer(*countdownTimer_);
  countdownTimer_.reset();
}

// On the timer's thread; `run` is this timer's own.
void YRKLTCountdownLabel::countdownCallback(Run& run) {
  // The finished flag keeps the delegate from being told twice, because the timer itself is not
  // ended here. countdownTimer_ stays set, and isCounting() true, until endCountdown.
  if (run.finished || run.generation != generation_.load()) return;
  run.ticks += 1;
  // Counted from ticks, not from the clock. An interval of 10 gives 9 on the first tick and 0 on
  // the tenth; 2.5 gives 1.5, 0.5, then -0.5, which finishes it.
  const double remaining = run.interval - double(run.ticks);
  if (remaining <= 0) {
    run.finished = true;
    std::shared_ptr<YRKLTCountdownLabelDelegate> delegate;
    {
      // The lock covers only the copy. Calling the delegate under it would deadlock if
      // countdownEnd called setDelegate, since std::mutex is not recursive.
      std::lock_guard lock(delegateMutex_);
      delegate = delegate_.lock();
    }
    if (delegate) delegate->countdownEnd(*this);
  }
  // Weak, so a queued text does not keep the label alive. The text is worked out here, on the
  // timer's thread; only setText waits for the main queue.
  std::weak_ptr<YRKLTCountdownLabel> weak = sharedAs<YRKLTCountdownLabel>();
  fnd::DispatchQueue::mainQueue().async([weak, generation = run.generation, text = countdownText(remaining)] {
    auto self = weak.lock();
    // Checked again because the countdown may have been ended or restarted while the block was
    // queued, even by countdownEnd just above.
    if (self && self->generation_.load() == generation) self->setText(text);
  });
}

// ---------------------------------------------------------------- empty order list

namespace YRKLTSmallControls_detail {

struct NoDataType {
  const char* labelText;
  const char* iconName;
};

// The row number is the type. takeType's upper bound and gameToOpen's choice of game both depend
// on this order, so a row added or moved here means changing them too.
constexpr NoDataType kTypes[] = {
    {"来注双色球，两元赢千万！", "2LotteryIcon.png"},
    {"来注快三，体验最高的中奖率！", "205LotteryIcon.png"},
    {"来注快三，体验最快的赚钱方式！", "205LotteryIcon.png"},
    {"60%的巨奖由追号产生，快试试吧！", "2LotteryIcon.png"},
};

// One opener for the whole process, shared by every NODataView; the mutex guards `open`.
struct Opener {
  std::mutex mutex;
  NODataView::GameOpener open;
};

// Allocated once and never deleted, so a call during process exit still finds a live mutex.
Opener& opener() {
  static auto* o = new Opener();
  return *o;
}

gfx::Image homeImage(const std::string& name) {
  return YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName(
      name, YRKLTSportsLotteryImageCache::imagesFolder("YRKLTHome"));
}

// Uses the width the view has now, so size it first. A view 80 wide centred on 160 gets its left
// edge at 120.
void centreX(ui::View& view, double x) {
  gfx::Rect f = view.frame();
  f.origin.x = x - f.size.width / 2;
  view.setFrame(f);
}

}  // namespace YRKLTSmallControls_detail

namespace SCD = YRKLTSmallControls_detail;

// Replaces the former opener for views that already exist too, because the button looks it up at
// each tap.
void NODataView::setGameOpener(GameOpener opener) {
  std::lock_guard lock(SCD::opener().mutex);
  SCD::opener().open = std::move(opener);
}

// Returns false and leaves both texts untouched for a type outside the table, which also keeps the
// index within kTypes.
bool NODataView::takeType(int64_t typeIndex) {
  if (typeIndex < 0 || typeIndex > 3) return false;
  labelText_ = SCD::kTypes[typeIndex].labelText;
  iconName_ = SCD::kTypes[typeIndex].iconName;
  return true;
}

NODataView::NODataView(const gfx::Rect& frame, int64_t typeIndex) : ui::View(frame) {
  // Must come before setupView, which reads labelText_ and iconName_ as it creates the children.
  takeType(typeIndex);
  setupView();
}

// Stacks the children downwards, each placed from the bottom edge of the one before. sizeToFit has
// to run before both centreX and maxY, as the labels start with no size. In a view 320 wide the
// icon starts at x 135 and the button at 95.
void NODataView::setupView() {
  const double w = bounds().width(), h = bounds().height();
  title_ = YRKLTUIUtil::createLabelWithFrame({0, h * 0.15, 0, 0}, "您暂无订单", gfx::Color::gray(),
                                             gfx::Font::systemFont(13));
  title_->sizeToFit();
  SCD::centreX(*title_, w / 2);
  addSubview(title_);
  icon_ = std::make_shared<ui::ImageView>(gfx::Rect{w / 2 - 25, title_->frame().maxY() + 8, 50, 50});
  icon_->setImage(SCD::homeImage(iconName_));
  addSubview(icon_);
  description_ = YRKLTUIUtil::createLabelWithFrame({0, icon_->frame().maxY() + 10, 0, 0}, labelText_,
                                                   gfx::Color::black(), gfx::Font::systemFont(13));
  description_->sizeToFit();
  SCD::centreX(*description_, w / 2);
  addSubview(description_);
  button_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  button_->setFrame({w / 2 - 65, description_->frame().maxY() + 35, 130, 38});
  button_->setTitle(std::string("立即体验"));
  button_->setBackgroundImage(YRKLTSportsLotteryImageCache::sharedImageCache().imageWithName(
      "button_BG.png", YRKLTSportsLotteryImageCache::imagesFolder("YRKLTMyTicketImage")));
  button_->addTarget(
      [this](ui::Control&, const ui::Event*) {
        // Copied under the lock and called after it is released, so the opener may itself call
        // setGameOpener without deadlock.
        GameOpener open;
        {
          std::lock_guard lock(SCD::opener().mutex);
          open = SCD::opener().open;
        }
        if (open) open(gameToOpen());
        else CMLOG(CMLogLevelError, "彩票游戏页面尚未提供: %@", std::to_string(gameToOpen()));
      },
      ui::ControlEvents::TouchUpInside);
  addSubview(button_);
}

// Only the description is measured and centred again, since its width changes with the text. The
// icon and button keep the frames setupView gave them.
void NODataView::updateView(int64_t typeIndex) {
  idx_ = typeIndex;
  setClipsToBounds(true);
  takeType(typeIndex);
  description_->setText(labelText_);
  description_->sizeToFit();
  SCD::centreX(*description_, bounds().width() / 2);
  icon_->setImage(SCD::homeImage(iconName_));
}

// ---------------------------------------------------------------- section headers

YRKLTTableSectionHeaderView::YRKLTTableSectionHeaderView(const gfx::Rect& frame, const std::string& title)
    : CMView(frame) {
  const double w = bounds().width(), h = bounds().height();
  setBackgroundColor(gfx::Color::white());
  arrowIV_ = std::make_shared<ui::ImageView>(gfx::Rect{10, h / 2 - 5, 13, 10});
  arrowIV_->setImage(YRKLTSportsLotteryImageCache::sharedImageCache().lotteryAnnouncementResizeImageWithName(
      "announceMent_down_arrow.png"));
  addSubview(arrowIV_);
  titleLabel_ = YRKLTUIUtil::createLabelWithFrameTextTextColorFontTextAlignment(
      {30, 0, w - 50, h}, title, gfx::Color::black(), gfx::Font::systemFont(15), gfx::TextAlignment::Left);
  addSubview(titleLabel_);
  // As wide as the screen, not the header, and laid on the header's last point of height.
  addSubview(YRKLTUIUtil::createView({0, h - 1, ui::Screen::main().bounds().width(), 1}, kLineColor));
  YRKLTUIUtil::ButtonLook look;
  // Added last and as large as the header, so it lies over the arrow, title and line and takes
  // taps anywhere. A tap does not change isOpen_; that is left to a call of setArrowDirection.
  auto button = YRKLTUIUtil::createButton(
      {0, 0, w, h},
      [this](ui::Control&, const ui::Event*) {
        if (auto d = delegate_.lock()) d->buttonClickWithOwnerInTableSectionHeaderView(*this);
      },
      look);
  addSubview(button);
}

void YRKLTTableSectionHeaderView::setArrowDirection(bool open) {
  // Set at once, so isOpen() gives the new state while the arrow is still turning. The block holds
  // its own reference to the arrow, not to the header.
  isOpen_ = open;
  auto arrow = arrowIV_;
  ui::View::animate(0.3, [arrow, open] {
    arrow->setTransform(open ? gfx::AffineTransform::identity() : gfx::AffineTransform::rotation(-M_PI / 2));
  });
}

void YRKLTTableSectionHeaderView::updateTitle(const std::string& title) { titleLabel_->setText(title); }

YRKLTCollapseViewSection::YRKLTCollapseViewSection(const gfx::Rect& frame, const std::string& title,
                                                   const std::shared_ptr<ui::TableView>& tableView, int64_t section)
    : CMView(frame), tableView_(tableView) {
  const double w = bounds().width(), h = bounds().height();
  setClipsToBounds(true);
  collapseBackView_ = std::make_shared<ui::ImageView>(gfx::Rect{0, 0, w, h});
  addSubview(collapseBackView_);
  button_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  button_->setFrame({0, 0, w, h});
  button_->setBackgroundColor(gfx::Color::clear());
  // The section travels as the button's tag and is read back from the sender at the tap.
  button_->setTag(section);
  button_->addTarget(
      [this](ui::Control& sender, const ui::Event*) {
        // The table is held weakly, so the delegate can be given a null table once it has gone.
        if (auto d = delegate_.lock()) d->collapseViewSection(*this, tableView_.lock(), sender.tag());
      },
      ui::ControlEvents::TouchUpInside);
  addSubview(button_);
  // No picture is set here for the arrow or the background; titleArrow() and collapseBackView()
  // give access to both views.
  titleArrow_ = std::make_shared<ui::ImageView>(gfx::Rect{10, (h - 15) / 2, 15, 15});
  addSubview(titleArrow_);
  const double x = titleArrow_->frame().maxX() + 15;
  // Starts at 10 + 15 + 15 = 40 and is w - 55 wide, which leaves 15 free on the right: in a
  // 320-point header it runs from 40 to 305.
  titleLabel_ = std::make_shared<ui::Label>(gfx::Rect{x, 0, w - 15 - 15 - 15 - 10, h});
  titleLabel_->setText(title);
  titleLabel_->setTextAlignment(gfx::TextAlignment::Left);
  titleLabel_->setBackgroundColor(gfx::Color::clear());
  titleLabel_->setTextColor(gfx::Color::black());
  // The label lies above the button, so it must let touches through for a tap on the title to
  // count.
  titleLabel_->setUserInteractionEnabled(false);
  addSubview(titleLabel_);
}

}  // namespace yrk
