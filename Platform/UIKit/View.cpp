/*
 * Implements the view tree on top of a parallel layer tree: geometry and appearance setters write
 * to the view's layer, and the layer calls back for layout, drawing and size changes. Additions
 * and reorderings go through one insert routine, which keeps the subview list, the superview
 * pointers and the layer order in step and runs the move hooks. A new bounds size passes down the
 * tree through the autoresizing masks. Hit testing, focus and the responder chain rely on the same
 * superview links, and a view finds its window by climbing to the root.
 */
#include "UIKit/View.h"

#include <algorithm>
#include <cstdio>

#include "Foundation/Dispatch.h"
#include "Foundation/KeyValueObserving.h"
#include "Graphics/Context.h"
#include "UIKit/Base.h"
#include "UIKit/Keyboard.h"
#include "UIKit/Screen.h"
#include "UIKit/Window.h"

namespace ui {

ContentsGravity contentsGravityFor(ContentMode mode) {
  switch (mode) {
    case ContentMode::ScaleToFill:
    // Redraw shares the stretching gravity; its difference lies in setContentMode, which also
    // makes a size change request a new drawing.
    case ContentMode::Redraw: return ContentsGravity::Resize;
    case ContentMode::ScaleAspectFit: return ContentsGravity::ResizeAspect;
    case ContentMode::ScaleAspectFill: return ContentsGravity::ResizeAspectFill;
    case ContentMode::Center: return ContentsGravity::Center;
    case ContentMode::Top: return ContentsGravity::Top;
    case ContentMode::Bottom: return ContentsGravity::Bottom;
    case ContentMode::Left: return ContentsGravity::Left;
    case ContentMode::Right: return ContentsGravity::Right;
    case ContentMode::TopLeft: return ContentsGravity::TopLeft;
    case ContentMode::TopRight: return ContentsGravity::TopRight;
    case ContentMode::BottomLeft: return ContentsGravity::BottomLeft;
    case ContentMode::BottomRight: return ContentsGravity::BottomRight;
  }
  // Reached only by a value outside the enum, such as a stored integer that was cast.
  return ContentsGravity::Resize;
}

// ---------------------------------------------------------------- life

View::View(const gfx::Rect& frame) : layer_(std::make_shared<Layer>()) { init(frame); }

View::View(const gfx::Rect& frame, LayerPtr layer) : layer_(layer ? std::move(layer) : std::make_shared<Layer>()) {
  init(frame);
}

void View::init(const gfx::Rect& frame) {
  layer_->setContentsScale(Screen::main().scale());
  layer_->setFrame(frame);  // before the delegate is set: never animated
  layer_->setDelegate(this);
  // Marks the new layer so that its first display pass calls drawRect.
  layer_->setNeedsDisplay();
}

View::~View() {
  // The layer is shared and may outlive the view, so its back pointer is cleared, but only if it
  // still names this view. Subviews held elsewhere survive too and must not keep a dangling
  // superview pointer.
  if (layer_->delegate() == this) layer_->setDelegate(nullptr);
  for (auto& s : subviews_) s->superview_ = nullptr;
}

// Null until a shared_ptr owns the view, thus during construction, and again once destruction has
// begun. Insertion does not need it for the receiving view, which lets a constructor add subviews.
ViewPtr View::self() const {
  return std::static_pointer_cast<View>(std::const_pointer_cast<fnd::Object>(weak_from_this().lock()));
}

// ---------------------------------------------------------------- geometry

// The frame setter publishes "frame" to key-value observers (the linear layout re-lays a container
// out when its frame is set); the look-up is skipped cheaply for views nobody observes.
void View::setFrame(const gfx::Rect& frame) {
  if (fnd::KeyValueObserving::observerCount(*this, "frame") == 0) {
    layer_->setFrame(frame);
    return;
  }
  // The old frame has to be read before the write. The new one is read back from the layer, so
  // observers get what the layer reports rather than the argument.
  const gfx::Rect old = layer_->frame();
  layer_->setFrame(frame);
  fnd::KeyValueObserving::didChangeValueForKey(*this, "frame", rectToValue(old), rectToValue(layer_->frame()));
}
void View::setBounds(const gfx::Rect& bounds) { layer_->setBounds(bounds); }
void View::setCenter(gfx::Point center) { layer_->setPosition(center); }
void View::setTransform(const gfx::AffineTransform& transform) { layer_->setTransform(transform); }

void View::setBackgroundColor(gfx::Color color) { layer_->setBackgroundColor(color); }
void View::setAlpha(double alpha) { layer_->setOpacity(alpha); }
void View::setHidden(bool hidden) { layer_->setHidden(hidden); }

void View::setContentMode(ContentMode mode) {
  contentMode_ = mode;
  layer_->setContentsGravity(contentsGravityFor(mode));
  layer_->setNeedsDisplayOnBoundsChange(mode == ContentMode::Redraw);
}

// ---------------------------------------------------------------- tree

Window* View::windowPtr() const {
  const View* v = this;
  while (v->superview_) v = v->superview_;
  // The isWindow_ flag is what makes the downcast valid; a detached tree ends at an ordinary view
  // and gives null.
  return v->isWindow_ ? static_cast<Window*>(const_cast<View*>(v)) : nullptr;
}

std::shared_ptr<Window> View::window() const {
  Window* w = windowPtr();
  return w ? std::static_pointer_cast<Window>(w->self()) : nullptr;
}

bool View::isDescendantOf(const View* view) const {
  if (!view) return false;
  for (const View* v = this; v; v = v->superview_)
    if (v == view) return true;
  return false;
}

// Call this only once the view stands at `index` in subviews_, because the next entry serves as
// the anchor. At index 1 of 3 the layer goes below that of subview 2; at index 2 it goes on top.
// Anchoring to a sibling's layer instead of a number leaves room for stand-alone sublayers.
void View::placeLayer(const ViewPtr& view, size_t index) {
  if (index + 1 < subviews_.size())
    layer_->insertSublayerBelow(view->layer_, subviews_[index + 1]->layer_.get());
  else
    layer_->addSublayer(view->layer_);
}

// `index` is a position in the list as it is before the call, and anything past the end means on
// top. "Will" hooks run while the old links still hold, "did" hooks after the new ones are in
// place.
void View::insert(ViewPtr view, size_t index) {
  UI_ASSERT_MAIN_THREAD();
  if (!view || view.get() == this) return;
  // Adding an ancestor would close a loop, and the walks along superviews and subviews would never
  // end.
  if (isDescendantOf(view.get())) {
    reportError("a view cannot be added into its own subtree; ignored");
    return;
  }
  View* oldSuper = view->superview_;
  // Reordering within the same superview changes neither parent nor window, so no hooks run.
  if (oldSuper == this) {
    auto it = std::find(subviews_.begin(), subviews_.end(), view);
    size_t cur = size_t(it - subviews_.begin());
    subviews_.erase(it);
    // Erasing shifts later entries down by one. Moving A to index 3 in [A, B, C] leaves [B, C], so
    // the index becomes 2 and the result is [B, C, A].
    if (index > cur) --index;
    index = std::min(index, subviews_.size());
    subviews_.insert(subviews_.begin() + ptrdiff_t(index), view);
    placeLayer(view, index);
    return;
  }
  // Both windows are looked up now, since the answer for the moved view changes as soon as its
  // superview pointer does. A move within one window skips the window hooks.
  Window* newWindow = windowPtr();
  Window* oldWindow = view->windowPtr();
  bool windowChanges = newWindow != oldWindow;
  view->willMoveToSuperview(this);
  if (windowChanges) {
    if (oldWindow) oldWindow->subtreeWillLeave(view.get());
    view->notifyWillMoveToWindow(newWindow);
  }
  if (oldSuper) {
    oldSuper->willRemoveSubview(view.get());
    // Searched after the hook has run, as an override may itself have changed the list.
    auto it = std::find(oldSuper->subviews_.begin(), oldSuper->subviews_.end(), view);
    if (it != oldSuper->subviews_.end()) oldSuper->subviews_.erase(it);
    oldSuper->setNeedsLayout();
  }
  // Clamped here, after the hooks, because they may have removed subviews.
  index = std::min(index, subviews_.size());
  subviews_.insert(subviews_.begin() + ptrdiff_t(index), view);
  // Set before the "did" hooks, so that window() and superview() called from them give the new
  // values.
  view->superview_ = this;
  placeLayer(view, index);
  if (windowChanges) view->notifyDidMoveToWindow();
  view->didMoveToSuperview();
  didAddSubview(view.get());
  view->setNeedsLayout();
  setNeedsLayout();
}

void View::addSubview(ViewPtr view) { insert(std::move(view), subviews_.size()); }

void View::insertSubviewAtIndex(ViewPtr view, size_t index) { insert(std::move(view), index); }

void View::insertSubviewAboveSubview(ViewPtr view, const View* sibling) {
  auto it = std::find_if(subviews_.begin(), subviews_.end(), [&](const ViewPtr& v) { return v.get() == sibling; });
  // One past the sibling in the current order; insert corrects for a view already in the list.
  // Putting A above B in [A, B, C] asks for 2, which becomes 1 and gives [B, A, C].
  size_t index = it == subviews_.end() ? subviews_.size() : size_t(it - subviews_.begin()) + 1;
  insert(std::move(view), index);
}

void View::insertSubviewBelowSubview(ViewPtr view, const View* sibling) {
  auto it = std::find_if(subviews_.begin(), subviews_.end(), [&](const ViewPtr& v) { return v.get() == sibling; });
  size_t index = it == subviews_.end() ? 0 : size_t(it - subviews_.begin());
  insert(std::move(view), index);
}

void View::exchangeSubviewAtIndex(size_t i, size_t j) {
  if (i >= subviews_.size() || j >= subviews_.size() || i == j) return;
  std::swap(subviews_[i], subviews_[j]);
  // Only the two swapped layers are placed again and no hooks run. Exchanging 0 and 2 in [A, B, C]
  // makes the list [C, B, A]: C's layer goes below B's, then A's goes on top.
  for (size_t k : {std::min(i, j), std::max(i, j)}) placeLayer(subviews_[k], k);
}

void View::bringSubviewToFront(const View* view) {
  auto it = std::find_if(subviews_.begin(), subviews_.end(), [&](const ViewPtr& v) { return v.get() == view; });
  if (it == subviews_.end()) return;
  // The by-value parameter takes its own reference, so erasing the list entry inside insert cannot
  // destroy the view.
  insert(*it, subviews_.size());
}

void View::sendSubviewToBack(const View* view) {
  auto it = std::find_if(subviews_.begin(), subviews_.end(), [&](const ViewPtr& v) { return v.get() == view; });
  if (it == subviews_.end()) return;
  ViewPtr v = *it;
  insert(v, 0);
}

void View::removeFromSuperview() {
  UI_ASSERT_MAIN_THREAD();
  View* sup = superview_;
  if (!sup) return;
  ViewPtr keep = self();  // the superview may hold the last reference
  // Must be read before the unlinking below, after which the climb would stop at this view.
  Window* oldWindow = windowPtr();
  willMoveToSuperview(nullptr);
  if (oldWindow) {
    oldWindow->subtreeWillLeave(this);
    notifyWillMoveToWindow(nullptr);
  }
  sup->willRemoveSubview(this);
  auto it = std::find_if(sup->subviews_.begin(), sup->subviews_.end(), [&](const ViewPtr& v) { return v.get() == this; });
  if (it != sup->subviews_.end()) sup->subviews_.erase(it);
  layer_->removeFromSuperlayer();
  // Cleared before the "did" hooks, which therefore see a view with no superview and no window.
  superview_ = nullptr;
  if (oldWindow) notifyDidMoveToWindow();
  didMoveToSuperview();
  sup->setNeedsLayout();
}

void View::notifyWillMoveToWindow(Window* window) {
  willMoveToWindow(window);
  // Goes through a copy of the list, so a hook may add or remove subviews. A parent is told before
  // its children.
  for (auto& s : subviews()) s->notifyWillMoveToWindow(window);
}

void View::notifyDidMoveToWindow() {
  didMoveToWindow();
  for (auto& s : subviews()) s->notifyDidMoveToWindow();
}

// ---------------------------------------------------------------- finding

ViewPtr View::viewWithTag(int64_t tag) {
  // Untagged views have tag 0, so searching for 0 from an untagged view returns that view itself.
  if (tag_ == tag) return self();
  for (auto& s : subviews_)
    if (ViewPtr v = s->viewWithTag(tag)) return v;
  return nullptr;
}

ViewPtr View::viewWithIdentifier(std::string_view id) {
  if (identifier_ == id) return self();
  for (auto& s : subviews_)
    if (ViewPtr v = s->viewWithIdentifier(id)) return v;
  return nullptr;
}

// ---------------------------------------------------------------- layout

namespace {

// Shares `delta` among the flexible parts of one axis (see resizeWithOldSuperviewSize).
void shareAxis(double& margin, double& size, double end, bool flexMargin, bool flexSize, bool flexEnd, double delta) {
  // The three parts together make up the superview's old length on this axis.
  double parts[3] = {margin, size, end};
  bool flex[3] = {flexMargin, flexSize, flexEnd};
  int count = 0;
  double sum = 0;
  for (int i = 0; i < 3; ++i)
    if (flex[i]) {
      ++count;
      sum += parts[i];
    }
  // With nothing flexible the near margin and the size stay fixed, and the far margin absorbs the
  // change.
  if (count == 0) return;
  // Example: margin 20, size 60, end 20, with size and end flexible and delta 40. The sum is 80,
  // so the size gains 40 * 60 / 80 = 30 and the end 10, giving 20 + 90 + 30 = 140. The end is not
  // handed back, since margin and size already fix it.
  for (int i = 0; i < 3; ++i)
    if (flex[i]) parts[i] += sum != 0 ? delta * parts[i] / sum : delta / count;
  margin = parts[0];
  size = parts[1];
}

}  // namespace

void View::resizeWithOldSuperviewSize(gfx::Size oldSize) {
  View* sup = superview_;
  if (!sup || autoresizingMask_ == AutoresizingMask::None) return;
  // The superview already has its new size here, so the far margins below must be computed from
  // `oldSize`.
  gfx::Size newSize = sup->bounds().size;
  gfx::Rect f = frame();
  double x = f.x(), w = f.width(), y = f.y(), h = f.height();
  using M = AutoresizingMask;
  shareAxis(x, w, oldSize.width - f.maxX(), hasFlag(autoresizingMask_, M::FlexibleLeftMargin),
            hasFlag(autoresizingMask_, M::FlexibleWidth), hasFlag(autoresizingMask_, M::FlexibleRightMargin),
            newSize.width - oldSize.width);
  shareAxis(y, h, oldSize.height - f.maxY(), hasFlag(autoresizingMask_, M::FlexibleTopMargin),
            hasFlag(autoresizingMask_, M::FlexibleHeight), hasFlag(autoresizingMask_, M::FlexibleBottomMargin),
            newSize.height - oldSize.height);
  // A shrinking superview can push a size below zero. With x 10, width 80 and only the width
  // flexible, going from 100 to 5 gives 80 - 95 = -15, stored as 0.
  setFrame({x, y, std::max(0.0, w), std::max(0.0, h)});
}

void View::sizeToFit() {
  gfx::Size s = sizeThatFits(bounds().size);
  setFrame({frame().origin, s});
}

void View::layerBoundsDidChange(Layer& layer, const gfx::Rect& oldBounds) {
  // A change of the origin alone is scrolling and leaves the subviews' frames as they are.
  if (oldBounds.size == layer.bounds().size || !autoresizesSubviews_) return;
  for (auto& s : subviews()) s->resizeWithOldSuperviewSize(oldBounds.size);
}

void View::layoutSublayersOfLayer(Layer& layer) { layoutSubviews(); }

// ---------------------------------------------------------------- drawing

void View::drawLayer(Layer& layer, gfx::Context& ctx) { drawRect(ctx, bounds()); }

void View::setNeedsDisplay() {
  if (!isMainThread()) {
    // The block holds only a weak reference: a view destroyed before the main queue gets to it is
    // skipped, and the pending request does not prolong its life.
    std::weak_ptr<const fnd::Object> weak = weak_from_this();
    fnd::DispatchQueue::mainQueue().async([weak] {
      if (auto o = weak.lock()) std::static_pointer_cast<const View>(o)->layer_->setNeedsDisplay();
    });
    return;
  }
  layer_->setNeedsDisplay();
}

// ---------------------------------------------------------------- events

ViewPtr View::hitTest(gfx::Point point, const Event* event) {
  // These tests reject the whole subtree, so a subview reaching outside this view's bounds gets no
  // touches there. An alpha of exactly 0.01 still passes.
  if (isHidden() || !userInteractionEnabled_ || alpha() < 0.01) return nullptr;
  if (!pointInside(point, event)) return nullptr;
  // Runs from the last subview, the front-most, to the first. The list is walked in place, so an
  // override of hitTest or pointInside must not add or remove subviews here.
  for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
    ViewPtr sub = *it;
    // Undoes the step from the subview to this view, transform included. For an untransformed,
    // unscrolled subview at (10, 40), the point (15, 45) becomes (5, 5).
    gfx::Point local = sub->layer_->transformToSuperlayer().inverted().apply(point);
    if (ViewPtr hit = sub->hitTest(local, event)) return hit;
  }
  return self();
}

bool View::pointInside(gfx::Point point, const Event* event) const { return bounds().contains(point); }

std::shared_ptr<Responder> View::nextResponder() const {
  // A root view passes events to its controller first; when there is none, or it is gone, the
  // superview follows.
  if (auto c = viewDelegate_.lock()) return c;
  return superview();
}

bool View::becomeFirstResponder() {
  if (!canBecomeFirstResponder()) return false;
  std::shared_ptr<Window> w = window();
  if (!w) return false;
  std::shared_ptr<Responder> current = w->firstResponder();
  if (current.get() == this) return true;
  // The current holder may refuse to give up focus, in which case it keeps it and this view does
  // not get it.
  if (current && !current->resignFirstResponder()) return false;
  w->setFirstResponder(self());
  return true;
}

bool View::resignFirstResponder() {
  if (!canResignFirstResponder()) return false;
  // Answers true even if this view had no focus; the window's record is cleared only when it names
  // this view, so another view's focus is untouched.
  if (std::shared_ptr<Window> w = window(); w && w->firstResponder().get() == this) w->setFirstResponder(nullptr);
  return true;
}

bool View::isFirstResponder() const {
  std::shared_ptr<Window> w = window();
  return w && w->firstResponder().get() == this;
}

// ---------------------------------------------------------------- coordinates

gfx::Point View::convertPointToView(gfx::Point p, const View* view) const {
  return layer_->convertPointToLayer(p, view ? view->layer_.get() : nullptr);
}

gfx::Point View::convertPointFromView(gfx::Point p, const View* view) const {
  return layer_->convertPointFromLayer(p, view ? view->layer_.get() : nullptr);
}

gfx::Rect View::convertRectToView(const gfx::Rect& r, const View* view) const {
  return layer_->convertRectToLayer(r, view ? view->layer_.get() : nullptr);
}

gfx::Rect View::convertRectFromView(const gfx::Rect& r, const View* view) const {
  return layer_->convertRectFromLayer(r, view ? view->layer_.get() : nullptr);
}

// ---------------------------------------------------------------- text forms

std::string View::description() const {
  char buf[256];
  gfx::Rect f = frame();
  // The class name is printed with an explicit length because a view of characters need not end in
  // a null.
  int n = std::snprintf(buf, sizeof buf, "<%.*s: %p; frame = (%g %g; %g %g)", int(className().size()),
                        className().data(), static_cast<const void*>(this), f.x(), f.y(), f.width(), f.height());
  // snprintf returns the length it wanted, which can exceed the buffer, or a negative number on
  // failure. Clamping to 0 through 255 keeps the copy within what was written.
  std::string out(buf, size_t(std::max(0, std::min(n, int(sizeof buf) - 1))));
  if (tag_) out += "; tag = " + std::to_string(tag_);
  if (!identifier_.empty()) out += "; id = \"" + identifier_ + "\"";
  if (isHidden()) out += "; hidden";
  if (alpha() < 1) {
    std::snprintf(buf, sizeof buf, "; alpha = %g", alpha());
    out += buf;
  }
  return out + ">";
}

// Writes a parent before its subviews, back to front, with one prefix per level; the starting view
// at depth 0 has none.
void View::describeInto(std::string& out, int depth) const {
  for (int i = 0; i < depth; ++i) out += "   | ";
  out += description();
  out += "\n";
  for (const auto& s : subviews_) s->describeInto(out, depth + 1);
}

std::string View::recursiveDescription() const {
  std::string out;
  describeInto(out, 0);
  return out;
}

}  // namespace ui
