#pragma once
// CMMinutePopView: a translucent overlay (black at alpha 0.7) over the minute page with three
// actions on the shown security, each an icon button over a caption, left to right: add it to (or
// remove it from) the self-selected stocks, share it with friends, put it on the desktop. It does
// none of them itself: a released button (touch-up-inside) reports its action type to the
// delegate (0 self-stock, 1 share, 2 desktop), a touch that ends on the overlay outside the
// buttons reports the event; the delegate decides what to do and when to take the overlay away.
// Neither a button nor a tap on the background hides it.
//
// Layout, made once at creation from the frame's width W and height H (not redone when the frame
// changes; a view narrower than 144 points gets a negative gap and overlapping buttons):
//   gap g = (W - 144) / 6; buttons 48 x 48 at x = g, 3g + 48, 5g + 96, y = H/2 - 88;
//   captions 150 x 15 at the button's x - 50, y = H/2 - 30, white system font 14, centred.
// Icons: "minuteaddstock.png" / "minutedeletestock.png", "minuteshare.png", "minuteadddesk.png"
// from "<resources>/Resource.bundle/Image/Market" at scale 2; a missing file is drawn here in
// white outline, so a button is never blank. Captions "添加自选" / "删除自选", "分享好友", "添至桌面".
//
// popViewShow: the six subviews drop in from the top with a bounce (CMBounceAnimation of
// "position.y", 4 bounces, stiffness 2, key "someKey"): button / caption of the first action from
// 0 to H/2 - 64 / H/2 - 20 in 0.5 s, the second from 30 in 0.7 s, the third from 60 in 0.8 s; the
// layers' model "position.y" is set to the end values, where they rest afterwards.
//
// The delegate is not owned; it says which of its two operations it answers (answers()), and a
// delegate that answers neither makes every button and tap a no-op. Main thread only.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/View.h"

namespace yrk {

class CMMinutePopView;

enum class MinutePopViewDelegateMember { Type, Touches };

// Action types reported by minutePopViewType.
enum CMMinutePopViewAction : int32_t {
  kCMMinutePopViewActionSelfStock = 0,
  kCMMinutePopViewActionShare = 1,
  kCMMinutePopViewActionAddDesk = 2,
};

class MinutePopViewDelegate {
 public:
  virtual ~MinutePopViewDelegate() = default;
  virtual bool answers(MinutePopViewDelegateMember) const { return false; }
  virtual void minutePopViewType(CMMinutePopView& /*view*/, int32_t /*type*/) {}
  virtual void minutePopViewTouches(CMMinutePopView& /*view*/, const ui::Event* /*event*/) {}
};

class CMMinutePopView : public ui::View {
  FND_CLASS(CMMinutePopView)

 public:
  static constexpr double kButtonSize = 48;
  static constexpr double kCaptionWidth = 150;
  static constexpr double kCaptionHeight = 15;
  static constexpr double kBackgroundAlpha = 0.7;
  static inline const char kImageFolder[] = "Resource.bundle/Image/Market";
  static inline const char kAnimationKey[] = "someKey";
  static constexpr int kBounces = 4;
  static constexpr double kStiffness = 2;
  // Start value and duration of each action's entrance, left to right.
  static constexpr double kStartY[3] = {0, 30, 60};
  static constexpr double kDurations[3] = {0.5, 0.7, 0.8};

  CMMinutePopView(const gfx::Rect& frame, std::weak_ptr<MinutePopViewDelegate> adelegate);

  // YES: the first button offers removal ("删除自选"), NO: adding ("添加自选").
  void hasAddStockBtn(bool hasStock);
  void popViewShow();
  // Nothing: the delegate removes the view.
  void popViewHidden() {}

  void touchesEnded(const ui::TouchSet& touches, const ui::Event* event) override;

  std::shared_ptr<MinutePopViewDelegate> adelegate() const { return adelegate_.lock(); }
  void setAdelegate(std::weak_ptr<MinutePopViewDelegate> d) { adelegate_ = std::move(d); }

  const std::shared_ptr<ui::Button>& stockAddButton() const { return buttons_[0]; }
  const std::shared_ptr<ui::Button>& shareButton() const { return buttons_[1]; }
  const std::shared_ptr<ui::Button>& addDeskButton() const { return buttons_[2]; }
  const std::shared_ptr<ui::Label>& stockAddLabel() const { return labels_[0]; }
  const std::shared_ptr<ui::Label>& shareLabel() const { return labels_[1]; }
  const std::shared_ptr<ui::Label>& addDeskLabel() const { return labels_[2]; }

  // The picture of an icon: its file in the image folder, else the drawn outline (48 x 48).
  static gfx::Image iconNamed(const std::string& fileName);

 private:
  void reportAction(int32_t type);

  std::array<std::shared_ptr<ui::Button>, 3> buttons_;
  std::array<std::shared_ptr<ui::Label>, 3> labels_;
  std::weak_ptr<MinutePopViewDelegate> adelegate_;
};

}  // namespace yrk
