/*
 * Plays gift messages one at a time in a container and keeps the others waiting in arrival order.
 * A message either starts at once or joins the queue, and the end of a display leads to next(),
 * which starts the following one. The end arrives by two routes: the stop notification for
 * fireworks, car and boat, and a timer that calls dismiss() for pictures. The playing flag and the
 * queue are guarded by lock_, which is released before a display is started.
 */
#include "YRKGiftAnimationManager.h"

#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Text.h"
#include "UIKit/Animation.h"
#include "UIKit/Layer.h"
#include "YRKGiftAnimation.h"
#include "YRKURLCacheManager.h"

namespace yrk {

namespace gift_animation_manager_detail {

using Weak = std::weak_ptr<YRKGiftAnimationManager>;

// The loader may deliver an image through either of its two callbacks, but done must run once. The
// first callback counts only if it brings an image; the second always counts, so a null image from
// it reports failure.
void sharedCacheLoad(const std::string& url, const std::shared_ptr<ui::ImageView>& view,
                     std::function<void(const gfx::Image&)> done) {
  auto once = std::make_shared<std::function<void(const gfx::Image&)>>(std::move(done));
  auto call = [once](const gfx::Image& image) {
    if (!*once) return;
    // The stored function is moved out and cleared before it runs, so a call made from inside it
    // finds nothing left to do.
    auto f = std::move(*once);
    *once = nullptr;
    f(image);
  };
  YRKURLCacheManager::sharedInstance().downloadImageWithURL(
      url, view, [call](const gfx::Image& image) { if (!image.isNull()) call(image); },
      [call](const gfx::Image& image, const std::optional<fnd::Bytes>&, const std::optional<YRKURLError>&) { call(image); });
}

struct Layout {
  gfx::Rect picture;
  gfx::Point caption;
};

// Caption centres assume a caption 25 high, hence the 12.5. By default the picture ends at 70 +
// 264 = 334 and the caption's top edge touches it; gift 1 does the same at 560, while gift 6 has
// the caption inside the picture.
Layout layoutFor(int32_t giftId, double W) {
  if (giftId == 6) return {{0, 70, W, 366}, {W / 2, 70 + 25}};
  if (giftId == 1) return {{0, 60, W, 500}, {W / 2, 560 + 12.5}};
  return {{(W - 300) / 2, 70, 300, 264}, {W / 2, 334 + 12.5}};
}

}  // namespace gift_animation_manager_detail

namespace gamd = gift_animation_manager_detail;

std::shared_ptr<YRKGiftAnimationManager> YRKGiftAnimationManager::initWithContainer(const std::shared_ptr<ui::View>& container) {
  auto m = std::make_shared<YRKGiftAnimationManager>();
  m->container_ = container;
  gamd::Weak weak = m;
  // The callback holds the manager weakly, so it does not keep the manager alive itself.
  fnd::NotificationCenter::defaultCenter().addObserver(m, kGiftAnimationStopNotification, nullptr, [weak](const fnd::Notification&) {
    if (auto self = weak.lock()) self->animationStop();
  });
  return m;
}

YRKGiftAnimationManager::~YRKGiftAnimationManager() { fnd::NotificationCenter::defaultCenter().removeObserver(this); }

bool YRKGiftAnimationManager::isNeedAnimation(const YRKGiftModel& gift) {
  const int32_t t = gift.giftType();
  // A range test, so it relies on the animated kinds having consecutive values from
  // kAnimatedPicture to kBoat.
  return t >= YRKGiftModel::kAnimatedPicture && t <= YRKGiftModel::kBoat;
}

void YRKGiftAnimationManager::enqueueGiftMsg(const std::shared_ptr<YRKGiftMsgModel>& message) {
  // Messages without a model or with a kind that has no animation are dropped silently. The
  // display code dereferences the model without testing it and depends on this check.
  if (!message || !message->model() || !isNeedAnimation(*message->model())) return;
  {
    std::lock_guard<std::mutex> hold(lock_);
    if (playing_) {
      waiting_.push_back(message);
      return;
    }
  }
  // Called outside the lock because showAnimationView takes the same non-recursive mutex. The
  // delegate is told only here; messages started later by next() do not reach it.
  showAnimationView(message);
  if (auto d = delegate_.lock()) d->animationWillStart();
}

// Drops the waiting messages only. A running display plays to its end and then finds the queue
// empty.
void YRKGiftAnimationManager::cleanQueue() {
  std::lock_guard<std::mutex> hold(lock_);
  waiting_.clear();
}

void YRKGiftAnimationManager::animationStop() { next(); }

void YRKGiftAnimationManager::dismiss() { next(); }

// With an empty queue the flag stays false, so the next message to arrive starts at once.
void YRKGiftAnimationManager::next() {
  std::shared_ptr<YRKGiftMsgModel> first;
  {
    std::lock_guard<std::mutex> hold(lock_);
    playing_ = false;
    if (waiting_.empty()) return;
    first = waiting_.front();
    waiting_.pop_front();
  }
  showAnimationView(first);
}

bool YRKGiftAnimationManager::isPlaying() const {
  std::lock_guard<std::mutex> hold(lock_);
  return playing_;
}

size_t YRKGiftAnimationManager::waitingCount() const {
  std::lock_guard<std::mutex> hold(lock_);
  return waiting_.size();
}

void YRKGiftAnimationManager::showAnimationView(const std::shared_ptr<YRKGiftMsgModel>& message) {
  auto container = container_.lock();
  if (!container) return;  // the room has gone: nothing plays, nothing waits for an end
  {
    std::lock_guard<std::mutex> hold(lock_);
    playing_ = true;
  }
  const YRKGiftModel& gift = *message->model();
  const std::string caption = fnd::format("%@送%@", message->userName(), gift.giftName());
  switch (gift.giftType()) {
    case YRKGiftModel::kAnimatedPicture: return showPicture(message, caption, container);
    case YRKGiftModel::kFireworks: return YRKGiftFireworksAnimation::buildAnimationViewWithMessage(caption, container);
    case YRKGiftModel::kCar: return YRKGiftCarAnimation::buildAnimationViewWithMessage(caption, container);
    case YRKGiftModel::kBoat: return YRKGiftBoatAnimation::buildAnimationViewWithMessage(caption, container);
    default: break;
  }
}

void YRKGiftAnimationManager::showPicture(const std::shared_ptr<YRKGiftMsgModel>& message, const std::string& caption,
                                          const std::shared_ptr<ui::View>& container) {
  const YRKGiftModel& gift = *message->model();
  const gamd::Layout layout = gamd::layoutFor(gift.giftId(), container->bounds().width());
  auto picture = std::make_shared<ui::ImageView>(layout.picture);
  picture->setUserInteractionEnabled(false);  // taps go through to the room
  auto text = YRKMessageTextView::initWithMessage(caption, 25, layout.caption);
  text->setHidden(true);
  container->addSubview(picture);
  container->addSubview(text);

  // Identifies this picture to its own end timer. If dismiss() has already moved on from picture 3
  // and picture 4 is showing, the timer of 3 removes its own views but does not cut 4 short.
  const uint64_t serial = ++pictureSerial_;
  const int32_t giftId = gift.giftId();
  gamd::Weak weak = sharedAs<YRKGiftAnimationManager>();
  auto finish = [weak, picture, text, serial](double after) {
    fnd::DispatchQueue::mainQueue().after(after, [weak, picture, text, serial] {
      picture->removeFromSuperview();
      text->removeFromSuperview();
      auto self = weak.lock();
      if (self && self->pictureSerial_ == serial) self->dismiss();
    });
  };
  // Shared by the loader's answer and the time limit, whichever comes first; the later one is
  // ignored. The caption is still hidden then, so a failed picture shows none.
  auto answered = std::make_shared<bool>(false);
  auto loaded = [picture, text, giftId, finish, answered](const gfx::Image& image) {
    if (*answered) return;
    *answered = true;
    if (image.isNull()) return finish(kFailedPictureDuration);
    double d = 0;
    if (image.isAnimated()) {
      d = image.duration();
      picture->setAnimationImages(image.frames());
      picture->setAnimationDuration(d);
      // One run of the frames lasts d, the same time that finish(d) waits before removing the
      // views.
      picture->setAnimationRepeatCount(1);
      picture->startAnimating();
    } else {
      picture->setImage(image);
    }
    text->setHidden(false);
    const gfx::Rect r = picture->frame();
    const double tw = text->bounds().width(), th = text->bounds().height();
    if (d > 0 && (giftId == 6 || giftId == 1)) {
      std::vector<gfx::Point> points;
      if (giftId == 6) {
        text->setCenter({r.width() - tw / 2, tw / 2});
        points = {{tw / 2, tw / 2}, {r.width() - tw / 2, tw / 2}};
      } else {
        // The caption rests at the path's last point and so stays there when the movement ends.
        // For the picture of gift 1, from y = 60 to 560, that is y = 373.3.
        text->setCenter({tw / 2, 2 * r.maxY() / 3});
        points = {{tw / 2, th / 2}, {r.width() - tw / 2, r.midY() / 2}, {tw / 2, 2 * r.maxY() / 3}};
      }
      gfx::Path path;
      path.moveTo(points.front());
      for (size_t i = 1; i < points.size(); ++i) path.lineTo(points[i]);
      auto move = std::make_shared<ui::KeyframeAnimation>("position");
      move->setPath(path);
      move->setDuration(d);
      text->layer()->addAnimation(move, "move");
    }
    finish(d);
  };
  ImageLoader load = loader_ ? loader_ : gamd::sharedCacheLoad;
  // Set before the load starts, so a loader that never answers cannot hold up the queue. The null
  // image takes the failure branch of loaded.
  fnd::DispatchQueue::mainQueue().after(kPictureLoadLimit, [loaded] { loaded(gfx::Image()); });
  load(gift.msgImgUrl(), picture, loaded);
}

}  // namespace yrk
