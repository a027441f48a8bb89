/*
 * Drives the combo banners from arrival to fade-out. The stack either merges a message into a
 * showing banner, starts a banner in a free slot, or keeps the message waiting; the banner then
 * runs itself through chained animation completions and delayed steps. Control returns to the
 * stack through viewDidHide, which frees the slot and tries the first waiting message. Both sides
 * share the message object: the stack raises its hit count and the banner reads it again at every
 * counting step. The stack's lock is not recursive, so the helper steps expect it to be held,
 * while viewDidHide takes it itself.
 */
#include "YRKGiftPanelView.h"

#include <algorithm>
#include <cmath>

#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "GiftShowArtwork.h"
#include "Graphics/TextLayout.h"
#include "UIImage+Util.h"
#include "UIKit/Animation.h"
#include "UIKit/Layer.h"

namespace yrk {

namespace gift_panel_view_detail {

using Weak = std::weak_ptr<YRKGiftMsgView>;

// The pending step holds the banner weakly, so a delay neither prolongs the banner's life nor runs
// on one that is gone.
void later(double seconds, const Weak& weak, std::function<void(YRKGiftMsgView&)> step) {
  fnd::DispatchQueue::mainQueue().after(seconds, [weak, step = std::move(step)] {
    if (auto self = weak.lock()) step(*self);
  });
}

}  // namespace gift_panel_view_detail

namespace gpvd = gift_panel_view_detail;

// ---------------------------------------------------------------------------- banner

YRKGiftMsgView::YRKGiftMsgView(const gfx::Rect& frame) : ui::View(frame) {
  // For a 230 x 50 banner c is 20: the bar starts at x 20, under the avatar's centre, the name
  // takes y 10 to 30 and the text y 30 to 50, both 85 wide.
  const double w = frame.width(), h = frame.height(), c = (h - 10) / 2;
  const gfx::Image bg = GiftShowArtwork::image("gift_bg.png").withScale(2);
  background_ = std::make_shared<ui::ImageView>(gfx::Rect{c, h - 40, w - 30 - c, 40});
  background_->setImage(bg.stretchable({0, 0, 0, bg.size().width - 2}));
  avatar_ = std::make_shared<ui::ImageView>(gfx::Rect{0, h - 40, 40, 40});
  avatar_->layer()->setCornerRadius(20);
  avatar_->layer()->setMasksToBounds(true);
  avatar_->setImage(GiftShowArtwork::image("user_default_icon.png"));
  giftImage_ = std::make_shared<ui::ImageView>(gfx::Rect{w - 100, h - 45, 72, 45});
  combo_ = std::make_shared<YRKOutlineLabel>(gfx::Rect{w - 45, 0, 60, 25});
  combo_->setFont(gfx::Font::boldSystemFont(24));
  combo_->setTextAlignment(gfx::TextAlignment::Center);
  combo_->setStrokeWidth(1);
  combo_->setTextColor(gfx::Color::fromRGB(198, 76, 255));
  combo_->setStrokeColor(gfx::Color::fromRGB(255, 252, 2));
  name_ = std::make_shared<ui::Label>(gfx::Rect{45, 10, (w - 100) - 45, c});
  name_->setFont(gfx::Font::systemFont(12));
  name_->setTextColor(gfx::Color::white());
  name_->setLineBreakMode(gfx::LineBreakMode::TruncateTail);
  message_ = std::make_shared<ui::Label>(gfx::Rect{45, c + 10, (w - 100) - 45, c});
  message_->setFont(gfx::Font::systemFont(12));
  message_->setTextColor(gfx::Color::fromRGB(247, 242, 98));
  for (const auto& v : std::vector<std::shared_ptr<ui::View>>{background_, avatar_, giftImage_, combo_, name_, message_})
    addSubview(v);
  // Invisible until show() fades it in.
  setAlpha(0);
}

// The message is kept by pointer, not copied, so a count that the stack adds later is seen here. A
// null message leaves the labels and pictures as they were.
void YRKGiftMsgView::setGiftMsg(std::shared_ptr<YRKGiftMsgModel> message) {
  giftMsg_ = std::move(message);
  if (!giftMsg_) return;
  name_->setText(giftMsg_->userName());
  const std::string giftName = giftMsg_->model() ? giftMsg_->model()->giftName() : "";
  message_->setText(fnd::format(kMessageFormat, giftName));
  UIImageView_Util::setImageWithUrlStringPlaceHolderImage(avatar_, giftMsg_->userIconUrl(),
                                                          GiftShowArtwork::image("user_default_icon.png"));
  if (giftMsg_->model()) UIImageView_Util::setImageWithUrlString(giftImage_, giftMsg_->model()->giftImgUrl());
}

// Does nothing once the delegate is gone; otherwise the locked pointer keeps it alive during the
// call.
template <typename F>
void YRKGiftMsgView::tell(F f) {
  if (auto d = delegate_.lock()) f(*d);
}

// Three chained phases: slide in, settle the gift picture, then count and schedule the fade-out.
// The completions hold the banner weakly and stop the chain if it has gone. viewWillShow is called
// at once, while the stack still holds its lock, so a handler must not call back into a locking
// method of the stack.
void YRKGiftMsgView::show() {
  tell([this](YRKGiftViewDelegate& d) { d.viewWillShow(*this); });
  // The final frames are read before the views are moved to their starting places; the animations
  // lead back to them.
  const gfx::Rect home = frame();
  const gfx::Rect giftHome = giftImage_->frame();
  giftImage_->setFrame({0, 0, giftHome.width(), giftHome.height()});
  giftImage_->setTransform(gfx::AffineTransform::scale(0.5, 0.5));
  // Starts one banner width left of x 0, so at -230 for a width of 230.
  setFrame({-home.width(), home.y(), home.width(), home.height()});
  gpvd::Weak weak = sharedAs<YRKGiftMsgView>();
  ui::View::animate(0.5, [this, home] {
    setFrame(home);
    setAlpha(1);
  }, [weak, giftHome](bool) {
    auto self = weak.lock();
    if (!self) return;
    self->tell([&](YRKGiftViewDelegate& d) { d.viewDidShow(*self); });
    auto gift = self->giftImage_;
    ui::View::animate(0.2, [gift, giftHome] {
      gift->setTransform(gfx::AffineTransform());
      gift->setFrame(giftHome);
    }, [weak](bool) {
      auto self = weak.lock();
      if (!self || !self->giftMsg_) return;
      // The total is read now, not when the banner started: 1 at the start plus 2 merged during
      // the slide-in shows 3 directly, without counting up.
      if (self->giftMsg_->model() && self->giftMsg_->model()->allowHit())
        self->showBatterCount(static_cast<int32_t>(self->giftMsg_->hitCount()));
      self->scheduleDismiss();
    });
  });
}

// A delayed fade-out acts only if its serial is still the newest. If serial 1 is pending and a
// merge raises the counter to 2, the callback for 1 does nothing.
void YRKGiftMsgView::scheduleDismiss() {
  const uint64_t serial = ++dismissSerial_;  // a pending fade-out is cancelled
  gpvd::later(kDismissDelay, sharedAs<YRKGiftMsgView>(), [serial](YRKGiftMsgView& self) {
    if (self.dismissSerial_ == serial) self.dismiss();
  });
}

// A count of 0 means that the counter has not been shown yet, and show() will pick up the new
// total by itself. While counting is under way the running steps read the raised total, so a
// second chain must not start.
void YRKGiftMsgView::startBatterCountDown() {
  if (counting_ || curHitCount_ == 0) return;
  counting_ = true;
  // Makes the pending fade-out stale, so that it cannot strike in the middle of the count.
  ++dismissSerial_;
  batterCountDown();
}

// With 3 shown and the total raised to 5, this shows 4 at once and 5 a second later; the step
// after that finds nothing left, ends the counting and starts the fade-out delay.
void YRKGiftMsgView::batterCountDown() {
  if (giftMsg_ && curHitCount_ < giftMsg_->hitCount()) {
    showBatterCount(curHitCount_ + 1);
    gpvd::later(1, sharedAs<YRKGiftMsgView>(), [](YRKGiftMsgView& self) { self.batterCountDown(); });
    return;
  }
  counting_ = false;
  scheduleDismiss();
}

void YRKGiftMsgView::showBatterCount(int32_t count) {
  curHitCount_ = count;
  combo_->setText(fnd::format(count < 100 ? "× %d" : "×%d", count));
  // The label keeps its left edge and grows to the right; it is never narrowed.
  if (count >= 100) {
    const double fit = std::ceil(gfx::measureText(combo_->text(), combo_->font()).width);
    gfx::Rect f = combo_->frame();
    if (f.width() < fit) combo_->setFrame({f.x(), f.y(), fit, f.height()});
  }
  auto pop = std::make_shared<ui::KeyframeAnimation>("transform.scale");
  pop->setValues({8.0, 1.0, 1.6, 1.0});
  // Over 0.4 s the scale is 8 at the start, 1 at 0.16 s, 1.6 at 0.28 s and 1 at the end.
  pop->setKeyTimes({0, 0.4, 0.7, 1});
  pop->setDuration(0.4);
  combo_->layer()->addAnimation(pop, "pop");
}

void YRKGiftMsgView::dismiss() {
  if (dismissing_) return;
  // Set before the fade so that isShowing() turns false at once: an equal message arriving now is
  // not merged into a vanishing banner. The slot stays taken until viewDidHide.
  dismissing_ = true;
  tell([this](YRKGiftViewDelegate& d) { d.viewWillHide(*this); });
  gpvd::Weak weak = sharedAs<YRKGiftMsgView>();
  ui::View::animate(0.2, [this] { setAlpha(0); }, [weak](bool) {
    auto self = weak.lock();
    if (!self) return;
    self->removeFromSuperview();
    self->tell([&](YRKGiftViewDelegate& d) { d.viewDidHide(*self); });
  });
}

// ---------------------------------------------------------------------------- stack

YRKGiftPanelView::YRKGiftPanelView(const gfx::Rect& frame, int64_t limit)
    : ui::View(frame), limitCount_(std::max<int64_t>(1, limit)), slots_(size_t(limitCount_)) {
  // The banners' artwork is drawn (once for the program) with the stack, so that a room's first
  // gift does not wait for it.
  GiftShowArtwork::image("gift_bg.png");
  GiftShowArtwork::image("user_default_icon.png");
}

YRKGiftPanelView::~YRKGiftPanelView() {
  for (auto& banner : slots_)
    if (banner) banner->setDelegate({});
}

void YRKGiftPanelView::setLimitCount(int64_t count) {
  std::lock_guard<std::mutex> hold(lock_);
  // At least 1, because the slot height is the stack height divided by this count.
  limitCount_ = std::max<int64_t>(1, count);
  slots_.resize(size_t(limitCount_));
}

void YRKGiftPanelView::enqueueGiftMsg(const std::shared_ptr<YRKGiftMsgModel>& message) {
  if (!message || !message->model()) return;
  std::lock_guard<std::mutex> hold(lock_);
  // Tried first, so a message waits only when no showing banner matches and no slot is free.
  if (couldShowWithGiftMsg(message)) return;
  for (auto& w : waiting_)
    if (w->isEqual(*message)) {
      // Waiting 2 plus incoming 3 becomes 5 in the earlier message's place in the queue; the
      // incoming object is dropped.
      w->setHitCount(w->hitCount() + message->hitCount());
      return;
    }
  waiting_.push_back(message);
}

void YRKGiftPanelView::cleanQueue() {
  std::lock_guard<std::mutex> hold(lock_);
  waiting_.clear();
}

// Returns true when the message was merged or given a slot, false when it must wait. A match is
// sought in all slots before a free one is taken, so a combo does not open a second banner beside
// its own.
bool YRKGiftPanelView::couldShowWithGiftMsg(const std::shared_ptr<YRKGiftMsgModel>& message) {
  for (auto& banner : slots_)
    if (banner && banner->isShowing() && banner->giftMsg() && banner->giftMsg()->isEqual(*message)) {
      // The total must be raised before the count starts, because the first step compares against
      // it at once.
      banner->giftMsg()->setHitCount(banner->giftMsg()->hitCount() + message->hitCount());
      banner->startBatterCountDown();
      return true;
    }
  const int64_t index = idleIndex();
  if (index < 0) return false;
  auto banner = giftViewWithGiftMsg(message, index);
  slots_[size_t(index)] = banner;
  addSubview(banner);
  banner->show();
  return true;
}

std::shared_ptr<YRKGiftMsgView> YRKGiftPanelView::giftViewWithGiftMsg(const std::shared_ptr<YRKGiftMsgModel>& message,
                                                                      int64_t index) {
  // With height 100 and two slots s is 50, so the banners start at y 5 and y 55.
  const double s = bounds().height() / double(limitCount_);
  auto banner = std::make_shared<YRKGiftMsgView>(gfx::Rect{0, s * double(index) + (s - 40) / 2, bounds().width(), 50});
  // viewDidHide finds the slot again by this tag.
  banner->setTag(index);
  banner->setGiftMsg(message);
  banner->setDelegate(std::static_pointer_cast<YRKGiftViewDelegate>(sharedAs<YRKGiftPanelView>()));
  return banner;
}

int64_t YRKGiftPanelView::idleIndex() const {
  for (size_t i = 0; i < slots_.size(); ++i)
    if (!slots_[i]) return int64_t(i);
  return -1;
}

std::shared_ptr<YRKGiftMsgModel> YRKGiftPanelView::dequeueGiftMsg() {
  if (waiting_.empty()) return nullptr;
  auto first = waiting_.front();
  waiting_.pop_front();
  return first;
}

void YRKGiftPanelView::viewDidHide(YRKGiftMsgView& banner) {
  std::lock_guard<std::mutex> hold(lock_);
  const int64_t i = banner.tag();
  // After a shrink the tag can lie beyond the slots, and after a shrink and regrowth the slot can
  // hold another banner; the pointer comparison keeps that one in place.
  if (i >= 0 && size_t(i) < slots_.size() && slots_[size_t(i)].get() == &banner) slots_[size_t(i)].reset();
  if (auto next = dequeueGiftMsg()) {
    // A banner whose slot was cut off can fade while the remaining slots are full; the message
    // then returns to the front and keeps its turn.
    if (!couldShowWithGiftMsg(next)) waiting_.push_front(next);
  }
}

std::vector<std::shared_ptr<YRKGiftMsgView>> YRKGiftPanelView::slots() const {
  std::lock_guard<std::mutex> hold(lock_);
  return slots_;
}

// The list is a copy, but the messages in it are the live ones, whose counts can still grow.
std::vector<std::shared_ptr<YRKGiftMsgModel>> YRKGiftPanelView::waiting() const {
  std::lock_guard<std::mutex> hold(lock_);
  return {waiting_.begin(), waiting_.end()};
}

}  // namespace yrk
