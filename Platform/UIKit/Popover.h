#pragma once
// ui::Popover: a content view shown next to a rectangle of a view (a button, a cell), over a
// transparent overlay that covers the whole window. A tap anywhere on the overlay outside the
// content dismisses the popover (unless the delegate refuses); the delegate is told after it is
// gone. The content goes below the rectangle when it fits there, otherwise above it; it is
// kept inside the window's bounds.
//
// A shown popover keeps itself alive until dismissed. Main thread only.

#include <memory>

#include "UIKit/View.h"

namespace ui {

class Popover;

class PopoverDelegate {
 public:
  virtual ~PopoverDelegate() = default;
  // Asked before a tap outside dismisses the popover (dismiss() from code does not ask).
  virtual bool popoverShouldDismiss(Popover&) { return true; }
  virtual void popoverDidDismiss(Popover&) {}
};

enum class PopoverDirection : int64_t { Down = 0, Up = 1 };

// The full-window view that catches touches around the content.
class PopoverOverlay : public View {
  FND_CLASS(PopoverOverlay)

 public:
  explicit PopoverOverlay(Popover* owner) : owner_(owner) { setIdentifier("popover.overlay"); }
  void touchesBegan(const TouchSet& touches, const Event* event) override;
  void touchesEnded(const TouchSet& touches, const Event* event) override;
  void detach() { owner_ = nullptr; }

 private:
  Popover* owner_;  // not owned; cleared when the popover goes
};

class Popover : public std::enable_shared_from_this<Popover> {
 public:
  static constexpr double kGap = 4;  // between the rectangle and the content

  explicit Popover(ViewPtr content);
  ~Popover();
  Popover(const Popover&) = delete;
  Popover& operator=(const Popover&) = delete;

  const ViewPtr& content() const { return content_; }
  void setDelegate(PopoverDelegate* delegate) { delegate_ = delegate; }  // not owned
  PopoverDelegate* delegate() const { return delegate_; }
  // Colour of the overlay (clear by default; a dim colour darkens the page).
  void setOverlayColor(gfx::Color color);

  // Shows the content next to `rect` (in `view`'s coordinates); `view` must be in a window.
  // False (and nothing shown) otherwise, or when already shown.
  bool presentFromRect(const gfx::Rect& rect, View& view);
  void dismiss();
  bool isVisible() const { return visible_; }
  PopoverDirection direction() const { return direction_; }
  const std::shared_ptr<PopoverOverlay>& overlay() const { return overlay_; }

 private:
  friend class PopoverOverlay;
  void overlayTapped(gfx::Point windowPoint);

  ViewPtr content_;
  PopoverDelegate* delegate_ = nullptr;
  std::shared_ptr<PopoverOverlay> overlay_;
  std::shared_ptr<Popover> keepAlive_;
  bool visible_ = false;
  PopoverDirection direction_ = PopoverDirection::Down;
};

}  // namespace ui
