/*
 * Places the content inside a full-window overlay and routes taps around it back to the popover.
 * presentFromRect converts the anchor to window coordinates, picks a side and adds the views.
 * PopoverOverlay reports outside taps to overlayTapped, which asks the delegate and then calls
 * dismiss(). The overlay points back through a raw owner_, while keepAlive_ holds the popover as
 * long as it is shown.
 */
#include "UIKit/Popover.h"

#include <algorithm>

#include "UIKit/Base.h"
#include "UIKit/Event.h"
#include "UIKit/Window.h"

namespace ui {

void PopoverOverlay::touchesBegan(const TouchSet&, const Event*) {
  // Taken here so the touch does not travel up to the window's other views.
}

void PopoverOverlay::touchesEnded(const TouchSet& touches, const Event*) {
  if (!owner_) return;
  for (const auto& touch : touches) {
    // Touches of the content that its views did not handle come up the responder chain to
    // here; only those that began on the overlay itself count as "outside".
    if (touch->view().get() != this) continue;
    owner_->overlayTapped(touch->windowLocation());
    // Stops after one report, because that call may destroy the popover, whose destructor clears
    // owner_.
    return;
  }
}

Popover::Popover(ViewPtr content) : content_(std::move(content)) {
  overlay_ = std::make_shared<PopoverOverlay>(this);
  overlay_->setBackgroundColor(gfx::Color::clear());
  overlay_->setAutoresizingMask(AutoresizingMask::FlexibleWidth | AutoresizingMask::FlexibleHeight);
}

Popover::~Popover() {
  // The overlay is shared and may outlive the popover, so its raw pointer back is cleared first.
  overlay_->detach();
  overlay_->removeFromSuperview();
}

void Popover::setOverlayColor(gfx::Color color) { overlay_->setBackgroundColor(color); }

bool Popover::presentFromRect(const gfx::Rect& rect, View& view) {
  if (visible_ || !content_) return false;
  auto window = view.window();
  if (!window) {
    reportError("Popover::presentFromRect: the view is in no window");
    return false;
  }
  const gfx::Rect wb = window->bounds();
  const gfx::Rect anchor = view.convertRectToView(rect, window.get());
  gfx::Size size = content_->frame().size;
  size.width = std::min(size.width, wb.size.width);
  const double below = anchor.origin.y + anchor.size.height + kGap;
  const double above = anchor.origin.y - kGap - size.height;
  double y;
  // When neither side has room, Down wins and the content is pushed up over the anchor: in a
  // window 480 high, content 460 high ends up at y 20 at the lowest.
  if (below + size.height <= wb.size.height || above < 0) {
    direction_ = PopoverDirection::Down;
    y = std::min(below, std::max(0.0, wb.size.height - size.height));
  } else {
    direction_ = PopoverDirection::Up;
    y = above;
  }
  double x = anchor.origin.x + anchor.size.width / 2 - size.width / 2;
  x = std::clamp(x, 0.0, std::max(0.0, wb.size.width - size.width));

  overlay_->setFrame(wb);
  content_->setFrame({x, y, size.width, size.height});
  overlay_->addSubview(content_);
  window->addSubview(overlay_);
  visible_ = true;
  // shared_from_this() needs the popover to be owned by a shared_ptr.
  keepAlive_ = shared_from_this();
  return true;
}

void Popover::overlayTapped(gfx::Point windowPoint) {
  if (!visible_) return;
  auto window = overlay_->window();
  if (window && content_->frame().contains(overlay_->convertPointFromView(windowPoint, window.get()))) return;
  if (delegate_ && !delegate_->popoverShouldDismiss(*this)) return;
  dismiss();
}

void Popover::dismiss() {
  if (!visible_) return;
  // Cleared before the delegate is called, so a dismiss() made from there returns at once.
  visible_ = false;
  auto self = std::move(keepAlive_);  // lives until the end of this call
  content_->removeFromSuperview();
  overlay_->removeFromSuperview();
  if (delegate_) delegate_->popoverDidDismiss(*this);
}

}  // namespace ui
