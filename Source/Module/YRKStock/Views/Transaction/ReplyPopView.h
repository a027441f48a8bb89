#pragma once
// ReplyPopView: the bubble over a tapped floor, quoted floor or comment: "回复" (reply) and
// "顶一下" (praise) side by side on a grey 200 x 43 panel, with a small triangle under it
// pointing down at the element (its tip at (100, 53.5)). A tap reports the button with the
// index path the host gave; the bubble never removes itself (the host removes its overlay).
//
// Hosts make it with a zero frame, set the frame (x + w/2 - 97, y + h/2 - 48.5, 200, 54) of the
// tapped element's rectangle in their overlay, and call show (visible at alpha 0.7, then 1 over
// 0.2 s).
//
// Test entry points: replyButton(), praiseButton(). Main thread.

#include <memory>

#include "UIKit/Button.h"
#include "UIKit/IndexPath.h"
#include "UIKit/View.h"

namespace yrk {

class ReplyPopView;

class ReplyPopViewDelegate {
 public:
  virtual ~ReplyPopViewDelegate() = default;
  virtual void tapReplyPopViewReplyButtonWithFloorIndexPath(ReplyPopView& view, const ui::IndexPath& indexPath) {}
  virtual void tapReplyPopViewPraiseButtonWithFloorIndexPath(ReplyPopView& view, const ui::IndexPath& indexPath) {}
};

class ReplyPopView : public ui::View {
  FND_CLASS(ReplyPopView)

 public:
  static constexpr const char* kReplyTitle = "回复";
  static constexpr const char* kPraiseTitle = "顶一下";

  ReplyPopView(const gfx::Rect& frame, std::weak_ptr<ReplyPopViewDelegate> delegate);

  void show();

  const ui::IndexPath& indexPath() const { return indexPath_; }
  void setIndexPath(const ui::IndexPath& ip) { indexPath_ = ip; }
  void setDelegate(std::weak_ptr<ReplyPopViewDelegate> d) { delegate_ = std::move(d); }

  const std::shared_ptr<ui::Button>& replyButton() const { return replyButton_; }
  const std::shared_ptr<ui::Button>& praiseButton() const { return praiseButton_; }

 private:
  ui::IndexPath indexPath_;
  std::weak_ptr<ReplyPopViewDelegate> delegate_;
  std::shared_ptr<ui::Button> replyButton_, praiseButton_;
};

}  // namespace yrk
