#pragma once
// The combo banners of a room: a small stack at the lower left of the video (230 x 100 in the
// room pages) with `limitCount` slots, each showing at most one banner (YRKGiftMsgView, 50 high,
// at y = s * i + (s - 40) / 2 for slot i, s = stack height / limitCount).
//
// enqueueGiftMsg (under the stack's lock): a message equal to a showing banner's (same sender
// account, same gift, a combo gift) adds its count to that banner, which counts up to the new
// total; else it takes the first free slot; else it waits: merged into an equal waiting message
// when there is one, appended otherwise. A banner that has faded frees its slot, and the first
// waiting message shows in it. The stack never refuses a message; cleanQueue drops the waiting
// ones only (showing banners finish normally).
//
// A banner: avatar (circle, placeholder "user_default_icon.png"), the sender's name, "送一个%@"
// with the gift's name, the gift's picture, and for combo gifts the counter ("× %d", "×%d" from
// 100 on, the label widened to fit) that pops (scales 8, 1, 1.6, 1 in 0.4 s) at every step. It
// slides in from the left (0.5 s) while fading in, settles its gift picture (0.2 s), shows its
// count, and fades (0.2 s) 3 s after the last count; a merge after the slide-in counts up one a
// second. Everything runs on the main thread; delays read the installed clock.

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/View.h"
#include "YRKDodEdarGiftsManager.h"
#include "YRKGiftAnimation.h"

namespace yrk {

class YRKGiftMsgView;

class YRKGiftViewDelegate {
 public:
  virtual ~YRKGiftViewDelegate() = default;
  virtual void viewWillShow(YRKGiftMsgView&) {}
  virtual void viewDidShow(YRKGiftMsgView&) {}
  virtual void viewWillHide(YRKGiftMsgView&) {}
  virtual void viewDidHide(YRKGiftMsgView&) {}
};

class YRKGiftMsgView : public ui::View {
  FND_CLASS(YRKGiftMsgView)

 public:
  static constexpr double kDismissDelay = 3;
  static constexpr char kMessageFormat[] = "送一个%@";

  explicit YRKGiftMsgView(const gfx::Rect& frame);

  // Keeps the message and fills name, text, avatar and gift picture.
  void setGiftMsg(std::shared_ptr<YRKGiftMsgModel> message);
  const std::shared_ptr<YRKGiftMsgModel>& giftMsg() const { return giftMsg_; }
  int32_t curHitCount() const { return curHitCount_; }
  void setDelegate(std::weak_ptr<YRKGiftViewDelegate> d) { delegate_ = std::move(d); }

  void show();
  void dismiss();
  // True until the fade-out has begun.
  bool isShowing() const { return !dismissing_; }
  void startBatterCountDown();
  void batterCountDown();
  void showBatterCount(int32_t count);

  const std::shared_ptr<ui::ImageView>& avatarView() const { return avatar_; }
  const std::shared_ptr<ui::ImageView>& giftView() const { return giftImage_; }
  const std::shared_ptr<YRKOutlineLabel>& comboLabel() const { return combo_; }
  const std::shared_ptr<ui::Label>& nameLabel() const { return name_; }
  const std::shared_ptr<ui::Label>& messageLabel() const { return message_; }

 private:
  void scheduleDismiss();
  template <typename F> void tell(F f);

  std::shared_ptr<YRKGiftMsgModel> giftMsg_;
  int32_t curHitCount_ = 0;
  bool counting_ = false, dismissing_ = false;
  uint64_t dismissSerial_ = 0;
  std::weak_ptr<YRKGiftViewDelegate> delegate_;
  std::shared_ptr<ui::ImageView> background_, avatar_, giftImage_;
  std::shared_ptr<YRKOutlineLabel> combo_;
  std::shared_ptr<ui::Label> name_, message_;
};

class YRKGiftPanelView : public ui::View, public YRKGiftViewDelegate {
  FND_CLASS(YRKGiftPanelView)

 public:
  YRKGiftPanelView(const gfx::Rect& frame, int64_t limit);
  ~YRKGiftPanelView() override;
  static std::shared_ptr<YRKGiftPanelView> initWithFrame(const gfx::Rect& frame, int64_t limit) {
    return std::make_shared<YRKGiftPanelView>(frame, limit);
  }

  void enqueueGiftMsg(const std::shared_ptr<YRKGiftMsgModel>& message);
  void cleanQueue();

  int64_t limitCount() const { return limitCount_; }
  // Also resizes the slots (banners of slots beyond the new count stay until they fade).
  void setLimitCount(int64_t count);

  // The steps of enqueueGiftMsg (the caller holds the lock).
  bool couldShowWithGiftMsg(const std::shared_ptr<YRKGiftMsgModel>& message);
  std::shared_ptr<YRKGiftMsgView> giftViewWithGiftMsg(const std::shared_ptr<YRKGiftMsgModel>& message, int64_t index);
  int64_t idleIndex() const;
  std::shared_ptr<YRKGiftMsgModel> dequeueGiftMsg();

  void viewDidHide(YRKGiftMsgView& banner) override;

  // For tests and the room pages: the banner of each slot (null when free), the waiting messages.
  std::vector<std::shared_ptr<YRKGiftMsgView>> slots() const;
  std::vector<std::shared_ptr<YRKGiftMsgModel>> waiting() const;

 private:
  int64_t limitCount_;
  std::vector<std::shared_ptr<YRKGiftMsgView>> slots_;
  std::deque<std::shared_ptr<YRKGiftMsgModel>> waiting_;
  mutable std::mutex lock_;
};

}  // namespace yrk
