/*
 * Shows a list of rows in a panel with three states kept in type_: 0 is closed with one row
 * visible, 1 is pushed aside to its handle, and 2 is opened over the full list. New data rebuilds
 * the rows and, when closed, starts a cycle: the timer calls showNext, switchToIndex fades to the
 * next row, and its completion starts the timer again. The buttons and the drag stop that timer,
 * animate the frame and set the new state when the move ends. originFrame_ keeps the resting frame
 * that drags are measured from.
 */
#include "CMHomeHotView.h"

#include <algorithm>

#include "CMLogMessage.h"
#include "HomeViewServices.h"
#include "HomeViewsTheme.h"
#include "UIImageView+YRKURLCache.h"
#include "UIKit/PanGestureRecognizer.h"
#include "UIKit/Screen.h"
#include "YRKPopoverView.h"
#include "YRKStockBaseViewController.h"
#include "YRKWebSocketResponse.h"

namespace yrk {

namespace CMHomeHotView_detail {

// The top line gets 1000 and the line of row i gets 1001 + i.
constexpr int64_t kFirstLineTag = 1000;

std::shared_ptr<ui::Button> iconButton(const gfx::Rect& frame, const char* identifier) {
  auto b = ui::Button::buttonWithType(ui::ButtonType::Custom);
  b->setFrame(frame);
  b->setIdentifier(identifier);
  b->setBackgroundColor(gfx::Color::clear());
  b->setImageEdgeInsets({5, 5, 5, 5});
  return b;
}

}  // namespace CMHomeHotView_detail

// ---------------------------------------------------------------- row

CMHomeHotCell::CMHomeHotCell(const gfx::Rect& frame) : ui::Control(frame) {
  setBackgroundColor(gfx::Color::clear());
  imgView_ = std::make_shared<ui::ImageView>(gfx::Rect{19, 4, 36, 36});
  // Half of the 36-point side, which makes the picture round.
  imgView_->layer()->setCornerRadius(18);
  imgView_->layer()->setBorderWidth(1);
  imgView_->layer()->setBorderColor(gfx::Color::fromHex("979797", gfx::Color::black()));
  imgView_->setClipsToBounds(true);
  // The dot overlaps the picture's lower right edge. It is a child of the row and not of the
  // picture, whose clipping would cut it at the round border.
  poitView_ = std::make_shared<ui::View>(gfx::Rect{55 - 9, 40 - 9, 6, 6});
  poitView_->layer()->setCornerRadius(3);
  poitView_->setBackgroundColor(gfx::Color::red());
  nameLabel_ = std::make_shared<ui::Label>(gfx::Rect{62, 4, 55, 20});
  nameLabel_->setFont(gfx::Font::systemFont(15));
  tagImgView_ = std::make_shared<ui::ImageView>(gfx::Rect{62, 27, 8, 10});
  tagImgView_->setImage(home::image("home_counttag.png"));
  countsLabel_ = std::make_shared<ui::Label>(gfx::Rect{72, 22, 60, 20});
  countsLabel_->setFont(gfx::Font::systemFont(10));
  // The title ends 40 short of the screen's narrow side (the arrow's place), not of the row,
  // which is 8 wider than the screen.
  const gfx::Size screen = ui::Screen::main().bounds().size;
  // On a screen 375 wide this gives 375 - 170 = 205, so the title runs from x 130 to 335.
  titleLabel_ = std::make_shared<ui::Label>(gfx::Rect{130, 0, std::min(screen.width, screen.height) - 130 - 40, 44});
  titleLabel_->setFont(gfx::Font::systemFont(15));
  for (const ui::ViewPtr& v : std::initializer_list<ui::ViewPtr>{imgView_, poitView_, nameLabel_, tagImgView_,
                                                                 countsLabel_, titleLabel_}) {
    // The parts ignore touches so that the row itself, being the control, receives the tap.
    v->setUserInteractionEnabled(false);
    addSubview(v);
  }
  addTarget(
      [](ui::Control& sender, const ui::Event*) {
        if (auto* cell = dynamic_cast<CMHomeHotCell*>(&sender)) cell->tapAction();
      },
      ui::ControlEvents::TouchUpInside);
  refreshViewsThemeChange();
}

void CMHomeHotCell::setData(const OwnerInfoPtr& info) {
  // A null info is stored too: the old texts stay, but tapAction then does nothing.
  info_ = info;
  if (!info_) return;
  UIImageView_YRKURLCache::yrk_setImageWithURL(imgView_, info_->ownerAccountImg(), home::image("rb_defaultAvator.png"));
  nameLabel_->setText(info_->ownerName());
  titleLabel_->setText(info_->topic());
  // An empty colour string hides the dot. One that cannot be parsed still shows it, in red.
  poitView_->setHidden(info_->colorString().empty());
  if (!info_->colorString().empty())
    poitView_->setBackgroundColor(gfx::Color::fromHex(info_->colorString(), gfx::Color::red()));
  // A name containing 更多 marks the "more" row, which never shows a member count.
  const bool more = info_->ownerName().find("更多") != std::string::npos;
  const bool counts = !more && !info_->roomMembers().empty();
  // With a count below it the name takes 20 points. Without one it fills the row less 4 above and
  // below, so a 44-point row gives 36 and the name is centred.
  nameLabel_->setFrame({62, 4, 55, counts ? 20 : bounds().height() - 8});
  tagImgView_->setHidden(!counts);
  countsLabel_->setHidden(!counts);
  countsLabel_->setText(counts ? info_->roomMembers() : std::string());
}

void CMHomeHotCell::refreshViewsThemeChange() {
  nameLabel_->setTextColor(home::themeColor(3303, gfx::Color::white()));
  countsLabel_->setTextColor(home::themeColor(3304, gfx::Color::gray()));
  titleLabel_->setTextColor(home::themeColor(3305, gfx::Color::white()));
}

void CMHomeHotCell::tapAction() {
  if (!info_) return;
  if (!info_->linkUrl().empty())
    if (auto& open = HomeViewServices::shared().openLink) open(info_->linkUrl());
  // The tap is recorded even if the link is empty or no opener is set.
  HomeViewServices::recordWithCode(CMHomeHotView::kRowOperation, info_->ownerName());
}

// ---------------------------------------------------------------- panel

CMHomeHotView::CMHomeHotView(const gfx::Rect& frame) : ui::View(frame), originFrame_(frame) {
  namespace d = CMHomeHotView_detail;
  // The rows are stacked below each other, and clipping is what hides all but the first slot while
  // the panel is one row high.
  setClipsToBounds(true);
  layer()->setCornerRadius(8);
  layer()->setBorderWidth(0.5);
  auto handle = std::make_shared<YRKEnlargeButton>();
  handle->setFrame({0, 0, kHandleWidth, kRowHeight});
  handle->enlargeInsets = {0, 20, 0, 10};
  lShrinkBtn_ = handle;
  lShrinkBtn_->setIdentifier("home-hot-handle");
  lShrinkBtn_->setBackgroundColor(gfx::Color::clear());
  handleArrow_ = std::make_shared<ui::ImageView>(gfx::Rect{4, 6, 11, 8});
  handleArrow_->setImage(home::image("minute_dodedar_normal"));
  handleArrow_->setUserInteractionEnabled(false);
  lShrinkBtn_->addSubview(handleArrow_);
  // Two lines of the 10-point font need 29 points here, so the caption runs from just below the
  // arrow to the row's foot instead of 24 high from y 16, where only an ellipsis would show.
  auto caption = std::make_shared<ui::Label>(gfx::Rect{0, 14, kHandleWidth, kRowHeight - 14});
  caption->setText("映台");
  caption->setNumberOfLines(2);
  caption->setLineBreakMode(gfx::LineBreakMode::CharWrap);
  caption->setFont(gfx::Font::systemFont(10));
  caption->setTextAlignment(gfx::TextAlignment::Center);
  caption->setTextColor(home::themeColor(394, gfx::Color::gray()));
  caption->setUserInteractionEnabled(false);
  lShrinkBtn_->addSubview(caption);
  // The line is a child of the handle, so it disappears with it when the panel is open.
  handleLine_ = std::make_shared<ui::View>(gfx::Rect{kHandleWidth, 0, 0.5, frame.height()});
  lShrinkBtn_->addSubview(handleLine_);
  lShrinkBtn_->addTarget([](ui::Control& s, const ui::Event*) {
    if (auto v = std::dynamic_pointer_cast<CMHomeHotView>(s.superview())) v->lShrinkButtonClick();
  }, ui::ControlEvents::TouchUpInside);
  rShrinkBtn_ = d::iconButton({frame.width() - 40, 7, 30, 30}, "home-hot-arrow");
  rShrinkBtn_->addTarget([](ui::Control& s, const ui::Event*) {
    if (auto v = std::dynamic_pointer_cast<CMHomeHotView>(s.superview())) v->rShrinkButtonClick();
  }, ui::ControlEvents::TouchUpInside);
  settingBtn_ = d::iconButton({frame.width() - 40, 5, 30, 30}, "home-hot-settings");
  // The settings button appears only when the list is open or has a single entry. Otherwise the
  // arrow uses its place.
  settingBtn_->setHidden(true);
  settingBtn_->addTarget([](ui::Control&, const ui::Event*) {
    if (auto& open = HomeViewServices::shared().openSettings) open();
  }, ui::ControlEvents::TouchUpInside);
  for (const auto& b : {lShrinkBtn_, rShrinkBtn_, settingBtn_}) addSubview(b);
  pan_ = std::make_shared<ui::PanGestureRecognizer>([this](ui::GestureRecognizer& g) {
    auto& pan = static_cast<ui::PanGestureRecognizer&>(g);
    const auto state = pan.state();
    const double t = pan.translationInView(nullptr).x;
    // A cancelled gesture counts as ended, so that the panel settles at a resting place and is not
    // left halfway.
    dragBy(t, state == ui::GestureRecognizerState::Ended || state == ui::GestureRecognizerState::Cancelled);
  });
  pan_->setMaximumNumberOfTouches(1);
  updateTheme();
  themeToken_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
      kThemeChangeNotification, nullptr, [this](const fnd::Notification&) { updateTheme(); });
}

CMHomeHotView::~CMHomeHotView() {
  // The theme callback holds a plain pointer to the panel, so its observer must go before the
  // panel does.
  endTimer();
  fnd::NotificationCenter::defaultCenter().removeObserver(themeToken_);
}

// Taking the shorter side gives the same width in portrait and landscape.
double CMHomeHotView::screenShorter() const {
  const gfx::Size s = ui::Screen::main().bounds().size;
  return std::min(s.width, s.height);
}

// The y at which the one-row panel sits above the bottom bars. A longer side of 667 gives 667 -
// 137 = 530, less the status bar's height.
double CMHomeHotView::restingY() const {
  const gfx::Size s = ui::Screen::main().bounds().size;
  return std::max(s.width, s.height) - 44 - YRKStockBaseViewController::kStatusBarHeight - 49 - 44;
}

// The arrow picture, corners and border depend on type_, so setType has to run first when the
// state changes.
void CMHomeHotView::updateTheme() {
  setBackgroundColor(home::themeColor(3302, gfx::Color::fromRGB(40, 44, 52)));
  const gfx::Color line = home::themeColor(3301, gfx::Color::gray());
  for (const auto& l : itemSepLines_) l->setBackgroundColor(line);
  handleLine_->setBackgroundColor(line);
  for (const auto& c : itemCelViews_) c->refreshViewsThemeChange();
  rShrinkBtn_->setImage(home::tinted(type_ == 2 ? "home_shrinkup.png" : "home_shrinkdown.png",
                                     home::themeColor(3307, gfx::Color::white())));
  settingBtn_->setImage(home::tinted("home_setting.png", home::themeColor(3308, gfx::Color::white())));
  if (type_ == 2) {
    layer()->setCornerRadius(0);
    layer()->setBorderWidth(0);
  } else {
    layer()->setCornerRadius(8);
    layer()->setBorderColor(line);
    layer()->setBorderWidth(0.5);
  }
}

// Changes only the state and the handle's arrow. Frame, timer, hairlines and theme are left to the
// caller.
void CMHomeHotView::setType(int32_t type) {
  type_ = type;
  if (type == 0 || type == 2) handleArrow_->setImage(home::image("minute_dodedar_normal"));
  if (type == 1) handleArrow_->setImage(home::image("minute_dodedar_expand"));
}

void CMHomeHotView::showHomeHotViewWithData(const std::shared_ptr<YRKWSHomeHotResp>& data) {
  setHidden(false);
  endTimer();
  // Null data is treated as an empty list. The state is kept, so a panel that was aside stays
  // aside with its new rows.
  listArray_ = data ? data->ownerlist() : std::vector<OwnerInfoPtr>{};
  resetSubviewsWithData(listArray_);
}

void CMHomeHotView::animationShowHomeHotViewWithData(const std::shared_ptr<YRKWSHomeHotResp>& data) {
  showHomeHotViewWithData(data);
  gfx::Rect f = frame();
  // The panel is first put at the aside position and then slides to x 0, where moveTo records the
  // new resting frame.
  f.origin.x = screenShorter() - kHandleWidth;
  setFrame(f);
  moveTo(0, 0.5, nullptr);
}

// Rows and list are kept while hidden. The next call with data rebuilds them.
void CMHomeHotView::removeHomeHotView() {
  endTimer();
  setHidden(true);
}

void CMHomeHotView::resetSubviewsWithData(const std::vector<OwnerInfoPtr>& list) {
  // The drag is attached once the panel is owned (attaching takes a reference to it).
  if (!panAttached_) {
    panAttached_ = true;
    ui::addGestureRecognizer(*this, pan_);
  }
  // The timer must stop before the rows go, since its index refers to them.
  endTimer();
  for (const auto& c : itemCelViews_) c->removeFromSuperview();
  for (const auto& l : itemSepLines_) l->removeFromSuperview();
  itemCelViews_.clear();
  itemSepLines_.clear();
  containMore_ = false;
  isAnimating_ = false;
  originFrame_ = frame();
  // The new rows lie in list order, so the first is on show and counts as current.
  currentIdx_ = 0;
  const double w = bounds().width();
  const gfx::Color line = home::themeColor(3301, gfx::Color::gray());
  auto addLine = [&](double y, int64_t tag) {
    auto v = std::make_shared<ui::View>(gfx::Rect{0, y, w, 0.5});
    v->setTag(tag);
    v->setBackgroundColor(line);
    addSubview(v);
    // The lines are kept so that theme changes and the aside state can reach them later.
    itemSepLines_.push_back(v);
  };
  addLine(0, CMHomeHotView_detail::kFirstLineTag);
  for (size_t i = 0; i < list.size() && i < kMaxRows; ++i) {
    // Only the last row that is shown can be the "more" row. In a list longer than kMaxRows that
    // is the one at the cap, and a null entry counts as an ordinary row.
    if (i == kMaxRows - 1 || i + 1 == list.size())
      containMore_ = list[i] && list[i]->ownerName().find("更多") != std::string::npos;
    auto cell = std::make_shared<CMHomeHotCell>(gfx::Rect{0, kRowHeight * double(i), w, kRowHeight});
    cell->setIdentifier("home-hot-row");
    cell->setData(list[i]);
    addSubview(cell);
    itemCelViews_.push_back(cell);
    addLine(kRowHeight * double(i), CMHomeHotView_detail::kFirstLineTag + 1 + int64_t(i));
  }
  lShrinkBtn_->setHidden(type_ == 2);
  rShrinkBtn_->setHidden(false);
  rShrinkBtn_->setEnabled(true);
  lShrinkBtn_->setEnabled(true);
  settingBtn_->setHidden(true);
  // With a single entry there is nothing to open, so the settings button replaces the arrow and
  // the handle stays available.
  if (list.size() == 1) {
    settingBtn_->setHidden(false);
    settingBtn_->setFrame({w - 40, 5, 30, 30});
    lShrinkBtn_->setHidden(false);
    rShrinkBtn_->setHidden(true);
    // An open panel cannot stay open for one row. It goes back to the closed place, and the theme
    // is applied after setType so that it picks the closed look.
    if (type_ == 2) {
      setFrame({frame().x(), restingY(), frame().width(), kRowHeight});
      setType(0);
      updateTheme();
    }
  } else if (type_ == 2) {
    settingBtn_->setHidden(false);
    // This puts the button in the last row: four rows of 44 give 176 - 39 = 137, which is 5 below
    // that row's top at 132.
    settingBtn_->setFrame({w - 40, double(itemCelViews_.size()) * kRowHeight - 39, 30, 30});
  }
  // The rows were added after the buttons and would otherwise cover them and take their touches.
  for (const auto& b : {lShrinkBtn_, rShrinkBtn_, settingBtn_}) bringSubviewToFront(b.get());
  if (type_ == 0)
    startTimer();
  else
    endTimer();
}

double CMHomeHotView::delayOfRow(size_t index) const {
  if (index >= itemCelViews_.size() || !itemCelViews_[index]->info()) return 3;
  // The period is in milliseconds and the division is on integers, so 5500 gives 5 seconds. Zero,
  // a missing info or an index past the end gives 3.
  const int32_t period = itemCelViews_[index]->info()->ownerPeriod();
  return period == 0 ? 3 : double(period / 1000);
}

size_t CMHomeHotView::normalIndex(size_t n) const {
  // The "more" row is left out of the rotation. Of four rows with "more" last, three rotate, so
  // index 3 wraps to 0.
  const size_t rotating = itemCelViews_.size() - (containMore_ && !itemCelViews_.empty() ? 1 : 0);
  return n < rotating ? n : 0;
}

void CMHomeHotView::startTimer() {
  endTimer();
  // Rotation runs only when closed and with at least two entries. Callers may call this without
  // checking either.
  if (type_ != 0 || listArray_.size() < 2) return;
  // The weak reference keeps a pending timer from holding the panel alive.
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  // The timer fires once, and each switch starts a new one, because every row brings its own
  // delay.
  timer_ = fnd::Timer::scheduledTimer(delayOfRow(currentIdx_), false, [weak](fnd::Timer&) {
    if (auto self = std::static_pointer_cast<CMHomeHotView>(weak.lock())) {
      self->timer_.reset();
      self->showNext();
    }
  });
}

void CMHomeHotView::endTimer() {
  // Can be called when no timer is running, so each state change may call it first.
  if (timer_) timer_->invalidate();
  timer_.reset();
}

void CMHomeHotView::showNext() {
  if (listArray_.size() > 1) switchToIndex(normalIndex(currentIdx_ + 1));
}

void CMHomeHotView::switchToIndex(size_t n) {
  // Returning here starts no new timer. With one ordinary row plus "more", the next index is again
  // 0 and the rotation rests.
  if (n == currentIdx_ || type_ != 0 || isAnimating_ || n >= itemCelViews_.size()) return;
  // Touches are off during the one-second fade, so no tap or drag can begin while two rows share a
  // slot. The completion turns them on again.
  setUserInteractionEnabled(false);
  isAnimating_ = true;
  auto oldRow = itemCelViews_[currentIdx_];
  auto newRow = itemCelViews_[n];
  const gfx::Rect newFrame = newRow->frame();
  // The new row moves into the slot of the old one, which takes the freed slot after the fade. The
  // visible row thus stays in the first slot: from A B C, switching to B gives B A C, and then to
  // C gives C A B.
  newRow->setFrame(oldRow->frame());
  newRow->setAlpha(0);
  oldRow->setAlpha(1);
  insertSubviewBelowSubview(oldRow, newRow.get());
  currentIdx_ = n;
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  ui::View::animate(
      1, [oldRow, newRow] {
        oldRow->setAlpha(0);
        newRow->setAlpha(1);
      },
      [weak, oldRow, newFrame](bool) {
        // The old row must be opaque again in its new slot, or it would be blank when the list is
        // opened. It is captured itself, so this runs even if the panel is gone.
        oldRow->setFrame(newFrame);
        oldRow->setAlpha(1);
        auto self = std::static_pointer_cast<CMHomeHotView>(weak.lock());
        if (!self) return;
        self->isAnimating_ = false;
        self->setUserInteractionEnabled(true);
        // The fade reorders the rows among the subviews, so the buttons are raised again.
        for (const auto& b : {self->lShrinkBtn_, self->rShrinkBtn_, self->settingBtn_})
          self->bringSubviewToFront(b.get());
        self->startTimer();
      });
}

// Changes x only and reads the rest from the current frame, so y and size survive. The callback
// runs only while the panel exists, which lets callers capture this in it.
void CMHomeHotView::moveTo(double x, double seconds, std::function<void()> done) {
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  ui::View::animate(
      seconds,
      [weak, x] {
        if (auto self = std::static_pointer_cast<CMHomeHotView>(weak.lock())) {
          gfx::Rect f = self->frame();
          f.origin.x = x;
          self->setFrame(f);
        }
      },
      [weak, done = std::move(done)](bool) {
        auto self = std::static_pointer_cast<CMHomeHotView>(weak.lock());
        if (!self) return;
        // Recorded before the callback, so that code there already sees the new resting frame.
        self->originFrame_ = self->frame();
        if (done) done();
      });
}

void CMHomeHotView::setHairlinesHidden(bool hidden) {
  for (const auto& l : itemSepLines_) l->setHidden(hidden);
}

void CMHomeHotView::lShrinkButtonClick() {
  if (type_ == 2) return;
  // Disabled until the move ends, so a second tap cannot start the opposite move halfway.
  lShrinkBtn_->setEnabled(false);
  if (type_ == 0) {
    endTimer();
    moveTo(screenShorter() - kHandleWidth, 0.3, [this] {
      setHairlinesHidden(true);
      // The state changes only on arrival. Until then the panel still counts as closed.
      setType(1);
      lShrinkBtn_->setEnabled(true);
    });
  } else {
    // The look and the hairlines come back before the slide, since the rows move into view during
    // it.
    updateTheme();
    setHairlinesHidden(false);
    moveTo(0, 0.3, [this] {
      setType(0);
      lShrinkBtn_->setEnabled(true);
      // Must follow setType(0), because startTimer returns at once in any other state.
      startTimer();
    });
  }
}

void CMHomeHotView::applyClosedLook() {
  layer()->setCornerRadius(8);
  layer()->setBorderColor(home::themeColor(3301, gfx::Color::gray()));
  layer()->setBorderWidth(0.5);
}

void CMHomeHotView::rShrinkButtonClick() {
  if (type_ == 1) return;
  rShrinkBtn_->setEnabled(false);
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  // Counts the rows built, which kMaxRows may hold below the length of the list.
  const double rows = double(itemCelViews_.size());
  if (type_ == 0) {
    endTimer();
    settingBtn_->setHidden(false);
    settingBtn_->setFrame({bounds().width() - 40, rows * kRowHeight - 39, 30, 30});
    lShrinkBtn_->setHidden(true);
    layer()->setCornerRadius(0);
    layer()->setBorderWidth(0);
    rShrinkBtn_->setImage(home::tinted("home_shrinkup.png", home::themeColor(3307, gfx::Color::white())));
    // The panel grows upwards with its lower edge fixed: from y 500 with four rows of 44 it goes
    // to y 368 and height 176, so both frames end at 544.
    const gfx::Rect from = frame();
    // The rows lie in the first slots of the panel: the one on show at the top.
    ui::View::animate(
        0.3, [this, from, rows] { setFrame({from.x(), from.y() - (rows - 1) * kRowHeight, from.width(), rows * kRowHeight}); },
        [weak](bool) {
          auto self = std::static_pointer_cast<CMHomeHotView>(weak.lock());
          if (!self) return;
          // The theme reads the state, so it is set first. Otherwise the arrow and border would be
          // those of the closed panel.
          self->setType(2);
          self->updateTheme();
          self->rShrinkBtn_->setEnabled(true);
          self->originFrame_ = self->frame();
        });
  } else {
    // Closing uses restingY and not the frame from before the opening, so it also fits a screen
    // size that has changed since.
    lShrinkBtn_->setHidden(false);
    settingBtn_->setHidden(listArray_.size() != 1);
    rShrinkBtn_->setImage(home::tinted("home_shrinkdown.png", home::themeColor(3307, gfx::Color::white())));
    ui::View::animate(
        0.3, [this] { setFrame({frame().x(), restingY(), frame().width(), kRowHeight}); },
        [weak](bool) {
          auto self = std::static_pointer_cast<CMHomeHotView>(weak.lock());
          if (!self) return;
          self->setType(0);
          self->applyClosedLook();
          self->updateTheme();
          self->rShrinkBtn_->setEnabled(true);
          self->originFrame_ = self->frame();
          self->startTimer();
        });
  }
}

void CMHomeHotView::dragBy(double t, bool ended) {
  if (type_ == 2) return;
  endTimer();
  const double aside = screenShorter() - kHandleWidth;
  gfx::Rect f = frame();
  if (type_ == 0) {
    // t is the whole distance since the drag began, so it is added to the resting x and not to the
    // current one. A leftward drag keeps the closed panel at 0.
    f.origin.x = t > 0 ? originFrame_.x() + t : 0;
    setFrame(f);
    if (!ended) return;
    CMLOG(CMLogLevelError, "gesture ended %f", t);
    // Exactly 20 points still springs back to 0, while 21 sends the panel aside.
    if (t > 20) {
      moveTo(aside, 0.15, [this] {
        setHairlinesHidden(true);
        setType(1);
      });
    } else {
      moveTo(0, 0.15, nullptr);
    }
  } else {
    // From the aside position only leftward movement shifts the panel. A rightward drag holds it
    // at the edge, so the handle stays on screen.
    f.origin.x = t < 0 ? originFrame_.x() + t : aside;
    setFrame(f);
    if (!ended) return;
    CMLOG(CMLogLevelError, "gesture ended %f", t);
    if (std::abs(t) > 20) {
      // Hidden while aside, the hairlines must return before the rows slide into view.
      setHairlinesHidden(false);
      updateTheme();
      moveTo(0, 0.15, [this] {
        setType(0);
        startTimer();
      });
    } else {
      moveTo(aside, 0.15, nullptr);
    }
  }
}

}  // namespace yrk
