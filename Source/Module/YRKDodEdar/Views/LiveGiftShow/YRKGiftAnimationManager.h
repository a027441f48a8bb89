#pragma once
// The full-screen gift displays of a room, one at a time in arrival order: an animated picture
// with a moving caption (type 2) or the fireworks, car and boat animations (types 3 to 5), over
// the container (the room page's view). The caption is "%@送%@" with the sender's name and the
// gift's name.
//
// enqueueGiftMsg (under the lock): while a display plays the message waits; else it starts and
// the delegate hears animationWillStart (a start from the waiting list tells nothing). A display
// ends with "GiftAnimationStopNotification" (the scripted animations post it) or with the end of
// an animated picture; then the first waiting message starts. cleanQueue drops the waiting
// messages only.
//
// Animated picture, in a container of width W, by gift id: 6 in (0, 70, W, 366), caption centre
// (W/2, 95); 1 in (0, 60, W, 500), caption (W/2, 572.5); any other ((W - 300)/2, 70, 300, 264),
// caption (W/2, 346.5); the caption is 25 high. The gift's animated picture (`msgImgUrl`) is
// loaded through the image loader (default: the shared URL cache); once it is there it plays for
// one cycle (0 s for a still picture) while the caption moves (id 6 along the top, id 1 down,
// across and back, others stand still), then both go. A picture that does not load, or whose
// load never answers within kPictureLoadLimit, shows nothing for 3 s.
//
// Messages of other types are not played (the room pages give none) and leave the queue as it
// was. Main thread only.

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "Foundation/Object.h"
#include "Graphics/Image.h"
#include "UIKit/ImageView.h"
#include "UIKit/View.h"
#include "YRKDodEdarGiftsManager.h"

namespace yrk {

class YRKGiftAnimationManagerDelegate {
 public:
  virtual ~YRKGiftAnimationManagerDelegate() = default;
  virtual void animationWillStart() {}
};

class YRKGiftAnimationManager : public fnd::Object {
  FND_CLASS(YRKGiftAnimationManager)

 public:
  static constexpr double kFailedPictureDuration = 3;
  // The URL cache's own time-out (10 s) and some: a load that has not answered by then counts as
  // failed, so the queue goes on.
  static constexpr double kPictureLoadLimit = 12;

  // Loads `url`; `done` gets the picture (null for none), at most once, on the main thread.
  using ImageLoader = std::function<void(const std::string& url, const std::shared_ptr<ui::ImageView>& view,
                                         std::function<void(const gfx::Image&)> done)>;

  YRKGiftAnimationManager() = default;
  ~YRKGiftAnimationManager() override;
  // Observes the stop notification.
  static std::shared_ptr<YRKGiftAnimationManager> initWithContainer(const std::shared_ptr<ui::View>& container);

  void enqueueGiftMsg(const std::shared_ptr<YRKGiftMsgModel>& message);
  static bool isNeedAnimation(const YRKGiftModel& gift);
  void cleanQueue();
  // The stop notification's handler, and the end of an animated picture: the next one starts.
  void animationStop();
  void dismiss();

  std::shared_ptr<ui::View> container() const { return container_.lock(); }
  void setContainer(const std::shared_ptr<ui::View>& container) { container_ = container; }
  void setDelegate(std::weak_ptr<YRKGiftAnimationManagerDelegate> d) { delegate_ = std::move(d); }
  void setImageLoader(ImageLoader loader) { loader_ = std::move(loader); }

  bool isPlaying() const;
  size_t waitingCount() const;

 private:
  void next();
  void showAnimationView(const std::shared_ptr<YRKGiftMsgModel>& message);
  void showPicture(const std::shared_ptr<YRKGiftMsgModel>& message, const std::string& caption,
                   const std::shared_ptr<ui::View>& container);

  bool playing_ = false;
  uint64_t pictureSerial_ = 0;  // the animated picture now playing
  std::deque<std::shared_ptr<YRKGiftMsgModel>> waiting_;
  mutable std::mutex lock_;
  std::weak_ptr<ui::View> container_;
  std::weak_ptr<YRKGiftAnimationManagerDelegate> delegate_;
  ImageLoader loader_;
};

}  // namespace yrk
