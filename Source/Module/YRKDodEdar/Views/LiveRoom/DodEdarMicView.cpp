/*
 * Draws a round sign with animated bars, lets a finger drag it and reacts to two application
 * notifications. build creates the layers, then starts a display link whose ticks run
 * updateChange, which turns the shared phase offset_ into stroke ends through strokeEndOf. Touches
 * go through follow while the finger is down and through settle when it lifts or is cancelled. The
 * link, the observers and the gesture hold the sign weakly, and the destructor ends the link and
 * the observers.
 */
#include "DodEdarMicView.h"

#include <algorithm>
#include <cmath>

#include "Foundation/NotificationCenter.h"
#include "Foundation/RunLoop.h"
#include "UIKit/Application.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIKit/ViewController.h"
#include "UIKit/Window.h"
#include "YRKAVManager.h"

namespace yrk {

namespace dod_edar_mic_view_detail {

const gfx::Color kOrange = gfx::Color::fromRGB(0.969 * 255, 0.647 * 255, 0.247 * 255);

// The status bar stands upright: the key window's interface is in portrait.
bool statusBarUpright() {
  // Without a key window the answer is true, so the sign is not hidden for lack of one.
  auto window = ui::Application::sharedApplication().keyWindow();
  return !window || ui::interfaceOrientation(*window) == ui::InterfaceOrientation::Portrait;
}

}  // namespace dod_edar_mic_view_detail

namespace ddmv = dod_edar_mic_view_detail;

// build hands out weak pointers to the sign and so needs it to be owned by a shared pointer first.
std::shared_ptr<DodEdarMicView> DodEdarMicView::initWithFrame(const gfx::Rect& frame, Action action, Manager av) {
  auto sign = std::make_shared<DodEdarMicView>(PrivateTag{}, frame, std::move(action), std::move(av));
  sign->build();
  return sign;
}

DodEdarMicView::DodEdarMicView(PrivateTag, const gfx::Rect& frame, Action action, Manager av)
    : ui::View(frame), action_(std::move(action)), av_(std::move(av)) {}

// The run loop and the notification center keep their own hold on what was registered, so both
// registrations are ended here. The checks cover a sign on which build never ran.
DodEdarMicView::~DodEdarMicView() {
  if (displaylink_) displaylink_->invalidate();
  auto& center = fnd::NotificationCenter::defaultCenter();
  for (auto* observer : {&backgroundObserver_, &orientationObserver_})
    if (*observer) center.removeObserver(*observer);
}

// The result stays between 0 and 0.5. For bar 1 at phase 0 the sine is 0.5, giving (0.45 + 0.1) *
// 0.5 = 0.275. At 270 degrees the sum is negative, -0.4, and the absolute value makes it 0.4.
double DodEdarMicView::strokeEndOf(int64_t index, double offset) {
  const float wave = std::sin(float((kOffsetStep * double(index) + offset) * M_PI / 180));
  return std::fabs((double(wave) * 0.9 + 0.1) * 0.5);
}

gfx::Point DodEdarMicView::restingPoint(gfx::Point p, gfx::Size size, const DodEdarEdgeInsets& limits) {
  // The inner max keeps the upper bound from falling below the lower one in a narrow superview,
  // which std::clamp does not allow.
  double x = std::clamp(p.x, limits.left, std::max(limits.left, size.width - limits.right));
  // The side is judged on the clamped x. With a width of 375 and side margins of 45, x 100 goes to
  // 45 and x 300 to 330.
  if (x < size.width / 2) x = limits.left;
  else if (x > size.width / 2) x = size.width - limits.right;
  const double y = std::clamp(p.y, limits.top, std::max(limits.top, size.height - limits.bottom));
  return {x, y};
}

void DodEdarMicView::build() {
  const double w = bounds().width(), h = bounds().height();
  setUserInteractionEnabled(true);
  layer()->setCornerRadius(h / 2);
  setClipsToBounds(true);
  setBackgroundColor(ddmv::kOrange);

  std::weak_ptr<DodEdarMicView> weak = sharedAs<DodEdarMicView>();
  ui::addGestureRecognizer(*this, std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
                             auto self = weak.lock();
                             if (self && self->action_) self->action_(*self);
                           }));

  // This is the side of the square inscribed in the circle, so the bars fit inside the round edge.
  // For a sign 40 wide it is about 28.28, and six bars with five gaps of 1 are then about 3.88
  // wide each.
  inlineWidth_ = double(std::sqrt(float(2 * (w / 2) * (w / 2))));
  lineWidth_ = (inlineWidth_ - double(kLineCount - 1) * kLinePad) / double(kLineCount);
  for (int64_t i = 0; i < kLineCount; ++i) {
    auto bar = std::make_shared<ui::ShapeLayer>();
    bar->setFrame({(w - inlineWidth_) / 2 + double(i) * (lineWidth_ + kLinePad), (h - inlineWidth_) / 2, lineWidth_, inlineWidth_});
    bar->setFillColor(gfx::Color::white());
    bar->setStrokeColor(gfx::Color::white());
    bar->setLineJoin(gfx::LineJoin::Round);
    bar->setLineCap(gfx::LineCap::Round);
    bar->setLineWidth(lineWidth_);
    gfx::Path path;
    // The path runs from the bottom up to a third of the height, so a growing stroke end raises
    // the bar. Closing it adds the way back down, so a stroke end of 0.5 already covers the full
    // bar.
    path.moveTo({lineWidth_ / 2, inlineWidth_});
    path.lineTo({lineWidth_ / 2, inlineWidth_ / 3});
    path.closePath();
    bar->setPath(std::move(path));
    layer()->addSublayer(bar);
    shapLayers_.push_back(bar);
  }

  displaylink_ = ui::DisplayLink::create([weak](ui::DisplayLink&) {
    if (auto self = weak.lock()) self->updateChange();
  });
  // On a 60 Hz screen this gives about six ticks a second.
  displaylink_->setFrameInterval(kFrameInterval);
  // The common modes keep the bars moving while a scroll view is tracking a finger.
  displaylink_->addToRunLoop(fnd::RunLoop::current(), fnd::kRunLoopCommonModes);

  auto& center = fnd::NotificationCenter::defaultCenter();
  backgroundObserver_ = center.addObserverForName(fnd::UIApplicationDidEnterBackgroundNotification, nullptr,
                                                  [weak](const fnd::Notification&) {
                                                    if (auto self = weak.lock()) self->handleDidEnterBackgroundNotification();
                                                  });
  orientationObserver_ = center.addObserverForName(fnd::UIApplicationDidChangeStatusBarOrientationNotification, nullptr,
                                                   [weak](const fnd::Notification&) {
                                                     if (auto self = weak.lock()) self->handleStatusBarOrientationChange();
                                                   });
}

// The bars are set before the phase advances, so the first tick shows phase 0. At the next tick
// each bar takes the value its right neighbour had. The phase is never wrapped, as the sine
// repeats by itself.
void DodEdarMicView::updateChange() {
  for (size_t i = 0; i < shapLayers_.size(); ++i) shapLayers_[i]->setStrokeEnd(strokeEndOf(int64_t(i), offset_));
  offset_ += kOffsetStep;
}

// An invalidated link does not run again, and no method here makes a new one, so the bars stand
// still from then on.
void DodEdarMicView::stopDisplayLink() {
  if (displaylink_) displaylink_->invalidate();
}

// The centre jumps to the first touch, measured in the superview because setCenter uses those
// coordinates. Margins are not applied until settle.
void DodEdarMicView::follow(const ui::TouchSet& touches) {
  auto parent = superview();
  if (touches.empty() || !parent) return;
  setCenter(touches.front()->locationInView(parent.get()));
}

void DodEdarMicView::settle(const ui::TouchSet& touches) {
  auto parent = superview();
  if (touches.empty() || !parent) return;
  // The margins bound the centre, not the outline: a sign 40 wide resting at a margin of 45 leaves
  // 25 points free beside it.
  const gfx::Point to = restingPoint(touches.front()->locationInView(parent.get()), parent->bounds().size, limitSpace_);
  std::weak_ptr<DodEdarMicView> weak = sharedAs<DodEdarMicView>();
  ui::View::animate(kSnapDuration, [weak, to] {
    if (auto self = weak.lock()) self->setCenter(to);
  });
}

void DodEdarMicView::touchesBegan(const ui::TouchSet& touches, const ui::Event*) { follow(touches); }
void DodEdarMicView::touchesMoved(const ui::TouchSet& touches, const ui::Event*) { follow(touches); }
void DodEdarMicView::touchesEnded(const ui::TouchSet& touches, const ui::Event*) { settle(touches); }
// A cancelled touch settles too; otherwise the sign would stay wherever the finger last was.
void DodEdarMicView::touchesCancelled(const ui::TouchSet& touches, const ui::Event*) { settle(touches); }

void DodEdarMicView::handleDidEnterBackgroundNotification() {
  YRKAVManager& av = av_ ? av_() : YRKAVManager::sharedInstance();
  if (av.avState() != 7) return;
  std::weak_ptr<DodEdarMicView> weak = sharedAs<DodEdarMicView>();
  // The sign goes only once the manager reports back, and it goes with or without an error. The
  // locked pointer keeps it alive through removeFromSuperview, which may drop the last other
  // owner.
  av.exitRoom([weak](const std::optional<YRKAVError>&) {
    auto self = weak.lock();
    if (!self) return;
    self->stopDisplayLink();
    self->removeFromSuperview();
  });
}

void DodEdarMicView::handleStatusBarOrientationChange() { setHidden(!ddmv::statusBarUpright()); }

}  // namespace yrk
