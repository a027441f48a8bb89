#pragma once
// The red notice point of a view: a small red dot that says "something new here" on a tab, a
// segment or a bar button.
//
// The point is the view's subview tagged 2199, made on first use: 10 x 10, red, corner radius 5,
// hidden, centre (view width - 10, 8). Later calls give the same view. A count shows as a white
// number (font size 10) centred in a label tagged 11234 over the point (its width, and at least
// the number's line height, so that a number taller than the point stays centred rather than
// sinking to its bottom); a count of 0 hides the point.
//
// A red-point delegate (not owned) hears every change of the point's hidden state, with the
// point and the new hidden flag, and every time the notice manager sets the point (also when
// the flag stays), so that a counting point can update its number.
//
// Main thread, like the views.

#include <cstdint>
#include <memory>

#include "UIKit/View.h"
#include "YRKNoticeManager.h"

namespace yrk {

class RedPointDelegate {
 public:
  virtual ~RedPointDelegate() = default;
  virtual void RedPoint(ui::View& point, bool hidden) = 0;
};

// The point view itself: a red disc that may carry a number.
class RedNoticePointView : public ui::View, public YRKRedPointView {
  FND_CLASS(RedNoticePointView)

 public:
  static constexpr int64_t kTag = 2199;
  static constexpr int64_t kCountLabelTag = 11234;

  explicit RedNoticePointView(const gfx::Rect& frame);

  int64_t count() const { return count_; }
  void setCount(int64_t count);
  std::shared_ptr<RedPointDelegate> rpDelegate() const { return delegate_.lock(); }
  void setRpDelegate(const std::shared_ptr<RedPointDelegate>& delegate) { delegate_ = delegate; }

  void setHidden(bool hidden) override;
  void layoutSubviews() override;

  // ---- YRKRedPointView (the notice manager's side) ----
  bool redPointIsAttached() const override { return superview() != nullptr; }
  void setRedPointHidden(bool hidden) override;
  bool redPointHidden() const override { return isHidden(); }

 private:
  int64_t count_ = 0;
  std::weak_ptr<RedPointDelegate> delegate_;
};

namespace UIView_RedPointExt {

std::shared_ptr<RedNoticePointView> redNoticePoint(ui::View& view);
void setRpDelegate(ui::View& view, const std::shared_ptr<RedPointDelegate>& delegate);
// 0 hides the point; any other count shows it with that number.
void redNoticePointSetCount(ui::View& view, int64_t count);

}  // namespace UIView_RedPointExt

}  // namespace yrk
