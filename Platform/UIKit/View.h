#pragma once
// ui::View: a rectangle on the screen, in a tree of views, as the platform's views.
//
// Every view has a layer (ui::Layer) that holds its geometry and appearance and is drawn; the
// view is its layer's delegate. The view tree mirrors the layer tree: a subview's layer is a
// sublayer of its superview's layer, in the same order (stand-alone sublayers added to a view's
// layer sit among them).
//
// Writing a page view:
//
//   class PriceBar : public ui::View {
//     FND_CLASS(PriceBar)
//    public:
//     explicit PriceBar(gfx::Rect frame) : View(frame) { setBackgroundColor(gfx::Color::white()); }
//     void layoutSubviews() override { ... place subviews from bounds() ... }
//     void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override { ... draw ... }
//   };
//   auto bar = std::make_shared<PriceBar>(gfx::Rect{0, 64, 375, 44});
//   page->addSubview(bar);
//
// Rules:
//  - Views live in std::shared_ptr (a superview owns its subviews; the superview, the window
//    and the controller are not owned). A view may add subviews in its constructor. They are
//    main-thread objects; only
//    setNeedsDisplay may be called from other threads (it moves itself to the main queue).
//  - Geometry: frame (in the superview's coordinates), bounds (the view's own coordinates;
//    bounds.origin scrolls the content), center and transform (about the centre), all read from
//    and written to the layer (model values; presentationFrame() gives what is on screen while
//    an animation runs).
//  - A change of the bounds size resizes the subviews by their autoresizing masks (when
//    autoresizesSubviews) and marks the view for layout. Layout runs top-down before display:
//    in the main loop's display cycle, in layoutIfNeeded and before every render.
//  - drawRect runs in the display pass when the view needs display: once after the view is
//    made, then after each setNeedsDisplay (and after a size change with ContentMode::Redraw).
//    Its drawing is kept and shown, stretched by the content mode when the size changes.
//  - Hooks when the tree changes, in this order: willMoveToSuperview, willMoveToWindow (for the
//    view and every descendant, when the window changes), didMoveToWindow (likewise),
//    didMoveToSuperview, then the superview's didAddSubview / before removal willRemoveSubview.
//  - Hit testing ignores hidden views, views with alpha below 0.01 and views with user
//    interaction off, and never finds a subview outside its superview's bounds.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Graphics/Color.h"
#include "Graphics/Geometry.h"
#include "UIKit/Layer.h"
#include "UIKit/Responder.h"

namespace gfx {
class Context;
}

namespace ui {

class Window;
class View;
using ViewPtr = std::shared_ptr<View>;

// How a view's drawing (and image views' pictures) fit its bounds. Platform numbering.
enum class ContentMode : int64_t {
  ScaleToFill = 0,
  ScaleAspectFit,
  ScaleAspectFill,
  Redraw,
  Center,
  Top,
  Bottom,
  Left,
  Right,
  TopLeft,
  TopRight,
  BottomLeft,
  BottomRight,
};
ContentsGravity contentsGravityFor(ContentMode mode);

// Which of a view's margins and sizes follow its superview's size. Platform numbering.
enum class AutoresizingMask : uint32_t {
  None = 0,
  FlexibleLeftMargin = 1 << 0,
  FlexibleWidth = 1 << 1,
  FlexibleRightMargin = 1 << 2,
  FlexibleTopMargin = 1 << 3,
  FlexibleHeight = 1 << 4,
  FlexibleBottomMargin = 1 << 5,
};
constexpr AutoresizingMask operator|(AutoresizingMask a, AutoresizingMask b) {
  return AutoresizingMask(uint32_t(a) | uint32_t(b));
}
constexpr AutoresizingMask operator&(AutoresizingMask a, AutoresizingMask b) {
  return AutoresizingMask(uint32_t(a) & uint32_t(b));
}
constexpr bool hasFlag(AutoresizingMask mask, AutoresizingMask flag) { return (uint32_t(mask) & uint32_t(flag)) != 0; }

// Options of View::animate. Platform numbering, so stored integers convert with a cast.
enum class ViewAnimationOptions : uint64_t {
  None = 0,
  LayoutSubviews = 1 << 0,
  AllowUserInteraction = 1 << 1,
  BeginFromCurrentState = 1 << 2,
  Repeat = 1 << 3,
  Autoreverse = 1 << 4,
  OverrideInheritedDuration = 1 << 5,
  OverrideInheritedCurve = 1 << 6,
  AllowAnimatedContent = 1 << 7,
  ShowHideTransitionViews = 1 << 8,
  CurveEaseInOut = 0,
  CurveEaseIn = 1 << 16,
  CurveEaseOut = 2 << 16,
  CurveLinear = 3 << 16,
};
constexpr ViewAnimationOptions operator|(ViewAnimationOptions a, ViewAnimationOptions b) {
  return ViewAnimationOptions(uint64_t(a) | uint64_t(b));
}
constexpr bool hasFlag(ViewAnimationOptions options, ViewAnimationOptions flag) {
  return (uint64_t(options) & uint64_t(flag)) != 0;
}

class View : public Responder, public LayerDelegate {
  FND_CLASS(View)

 public:
  explicit View(const gfx::Rect& frame = {});
  ~View() override;

  const LayerPtr& layer() const { return layer_; }

  // --- Geometry
  gfx::Rect frame() const { return layer_->frame(); }
  virtual void setFrame(const gfx::Rect& frame);
  const gfx::Rect& bounds() const { return layer_->bounds(); }
  virtual void setBounds(const gfx::Rect& bounds);
  gfx::Point center() const { return layer_->position(); }
  virtual void setCenter(gfx::Point center);
  const gfx::AffineTransform& transform() const { return layer_->transform(); }
  virtual void setTransform(const gfx::AffineTransform& transform);
  // The frame as shown now (running animations applied).
  gfx::Rect presentationFrame() const { return layer_->presentationFrame(); }

  // --- Tree
  ViewPtr superview() const { return superview_ ? superview_->self() : nullptr; }
  // A copy: safe to iterate while changing the tree.
  std::vector<ViewPtr> subviews() const { return subviews_; }
  // The subviews themselves, back to front, for a walk that changes nothing (a search of the
  // tree): no copy, so the tree must stay as it is while the walk holds them.
  const std::vector<ViewPtr>& subviewsInPlace() const { return subviews_; }
  size_t subviewCount() const { return subviews_.size(); }
  // The window at the root of this view's tree (the view itself for a window); null when the
  // tree has no window.
  std::shared_ptr<Window> window() const;
  // Adds on top of the subviews; a subview already here moves to the top; a view of another
  // tree leaves it first. A view cannot be added into its own subtree (reported, ignored).
  void addSubview(ViewPtr view);
  void insertSubviewAtIndex(ViewPtr view, size_t index);
  // Next to `sibling` (a subview); on top / at the bottom when it is not one.
  void insertSubviewAboveSubview(ViewPtr view, const View* sibling);
  void insertSubviewBelowSubview(ViewPtr view, const View* sibling);
  void exchangeSubviewAtIndex(size_t index1, size_t index2);
  void bringSubviewToFront(const View* view);
  void sendSubviewToBack(const View* view);
  void removeFromSuperview();
  // True when `view` is this view or one of its superviews.
  bool isDescendantOf(const View* view) const;

  virtual void didAddSubview(View* subview) {}
  virtual void willRemoveSubview(View* subview) {}
  virtual void willMoveToSuperview(View* newSuperview) {}
  virtual void didMoveToSuperview() {}
  virtual void willMoveToWindow(Window* newWindow) {}
  virtual void didMoveToWindow() {}

  // --- Finding views
  int64_t tag() const { return tag_; }
  void setTag(int64_t tag) { tag_ = tag; }
  // Depth-first, this view first.
  ViewPtr viewWithTag(int64_t tag);
  // A name for tests and tree dumps (the platform's accessibility identifier, without
  // accessibility).
  const std::string& identifier() const { return identifier_; }
  void setIdentifier(std::string id) { identifier_ = std::move(id); }
  // Depth-first, this view first.
  ViewPtr viewWithIdentifier(std::string_view id);

  // --- Appearance
  gfx::Color backgroundColor() const { return layer_->backgroundColor(); }
  virtual void setBackgroundColor(gfx::Color color);
  double alpha() const { return layer_->opacity(); }
  virtual void setAlpha(double alpha);
  bool isHidden() const { return layer_->isHidden(); }
  virtual void setHidden(bool hidden);
  bool clipsToBounds() const { return layer_->masksToBounds(); }
  void setClipsToBounds(bool on) { layer_->setMasksToBounds(on); }
  bool isOpaque() const { return layer_->isOpaque(); }
  void setOpaque(bool on) { layer_->setOpaque(on); }
  ContentMode contentMode() const { return contentMode_; }
  void setContentMode(ContentMode mode);
  bool isUserInteractionEnabled() const { return userInteractionEnabled_; }
  void setUserInteractionEnabled(bool on) { userInteractionEnabled_ = on; }
  bool isMultipleTouchEnabled() const { return multipleTouchEnabled_; }
  void setMultipleTouchEnabled(bool on) { multipleTouchEnabled_ = on; }
  bool isExclusiveTouch() const { return exclusiveTouch_; }
  void setExclusiveTouch(bool on) { exclusiveTouch_ = on; }

  // --- Autoresizing and layout
  AutoresizingMask autoresizingMask() const { return autoresizingMask_; }
  void setAutoresizingMask(AutoresizingMask mask) { autoresizingMask_ = mask; }
  bool autoresizesSubviews() const { return autoresizesSubviews_; }
  void setAutoresizesSubviews(bool on) { autoresizesSubviews_ = on; }
  // Applies the autoresizing mask after the superview's size changed from `oldSize`: the
  // change of each axis is shared among its flexible parts (margins, size) in proportion to
  // their current lengths (equally when those are all zero).
  void resizeWithOldSuperviewSize(gfx::Size oldSize);
  void setNeedsLayout() { layer_->setNeedsLayout(); }
  bool needsLayout() const { return layer_->needsLayout(); }
  // Lays out this view's tree now (from the top-most ancestor marked for layout).
  void layoutIfNeeded() { layer_->layoutIfNeeded(); }
  // Places the subviews; the default does nothing.
  virtual void layoutSubviews() {}
  // The size that fits best within `size`; the default answers the current size.
  virtual gfx::Size sizeThatFits(gfx::Size size) const { return bounds().size; }
  // Resizes to sizeThatFits(bounds size), keeping the frame's origin.
  void sizeToFit();

  // --- Drawing
  // Draws the view's content; `ctx` is in the view's bounds coordinates. Default: nothing.
  virtual void drawRect(gfx::Context& ctx, const gfx::Rect& rect) {}
  // Any thread.
  void setNeedsDisplay();
  void setNeedsDisplayInRect(const gfx::Rect& rect) { setNeedsDisplay(); }
  // The part of the view a whole-content snapshot shows (scroll views answer their content).
  virtual gfx::Rect snapshotContentRect() const { return bounds(); }

  // --- Events
  // The deepest view that takes a touch at `point` (in this view's coordinates), or null.
  virtual ViewPtr hitTest(gfx::Point point, const Event* event = nullptr);
  virtual bool pointInside(gfx::Point point, const Event* event = nullptr) const;
  std::shared_ptr<Responder> nextResponder() const override;
  // The controller whose root view this is (set by the controller; it becomes the next
  // responder).
  std::shared_ptr<Responder> viewDelegate() const { return viewDelegate_.lock(); }
  void setViewDelegate(const std::shared_ptr<Responder>& controller) { viewDelegate_ = controller; }
  bool becomeFirstResponder() override;
  bool resignFirstResponder() override;
  bool isFirstResponder() const override;

  // --- Coordinates (through every transform on the way). A null view means the window (the
  // root of this view's tree); views of different windows convert through the screen.
  gfx::Point convertPointToView(gfx::Point point, const View* view) const;
  gfx::Point convertPointFromView(gfx::Point point, const View* view) const;
  gfx::Rect convertRectToView(const gfx::Rect& rect, const View* view) const;
  gfx::Rect convertRectFromView(const gfx::Rect& rect, const View* view) const;

  // --- Animations (main thread). Inside `animations`, changes of frame, bounds, center,
  // transform, alpha and backgroundColor of views animate from their current values (the shown
  // values with BeginFromCurrentState). `completion` runs once on the main loop after all of
  // them stopped, with finished = false when one was interrupted (replaced by a new animation
  // of the same property, removed, or its view left the tree); without animations it runs on
  // the next turn. A duration and delay of 0 change the values at once.
  static void animate(double duration, const std::function<void()>& animations,
                      std::function<void(bool)> completion = nullptr);
  static void animate(double duration, double delay, ViewAnimationOptions options,
                      const std::function<void()>& animations, std::function<void(bool)> completion = nullptr);
  // With a spring: `dampingRatio` 1 comes to rest without overshoot, smaller values bounce;
  // `velocity` is the start speed in distances per second. The motion settles within `duration`.
  static void animateWithSpring(double duration, double delay, double dampingRatio, double velocity,
                                ViewAnimationOptions options, const std::function<void()>& animations,
                                std::function<void(bool)> completion = nullptr);
  // Runs `changes` with view animations switched off.
  static void performWithoutAnimation(const std::function<void()>& changes);
  static bool areAnimationsEnabled();
  static void setAnimationsEnabled(bool enabled);
  // True inside an animations block (with animations enabled).
  static bool isAnimating();

  // --- Text forms for tests and logs
  std::string description() const override;
  // The tree below this view, one view per line, indented.
  std::string recursiveDescription() const;

  // --- LayerDelegate
  void drawLayer(Layer& layer, gfx::Context& ctx) override;
  void layoutSublayersOfLayer(Layer& layer) override;
  std::optional<AnimationPtr> actionForLayer(Layer& layer, std::string_view key) override;
  void layerBoundsDidChange(Layer& layer, const gfx::Rect& oldBounds) override;

 protected:
  // For views with another kind of layer (a shape layer, say).
  View(const gfx::Rect& frame, LayerPtr layer);

 private:
  friend class Window;

  void init(const gfx::Rect& frame);
  ViewPtr self() const;
  void insert(ViewPtr view, size_t index);
  void placeLayer(const ViewPtr& view, size_t index);
  Window* windowPtr() const;
  void notifyWillMoveToWindow(Window* window);
  void notifyDidMoveToWindow();
  void describeInto(std::string& out, int depth) const;

  LayerPtr layer_;
  View* superview_ = nullptr;  // not owned; cleared by the superview's destructor
  std::vector<ViewPtr> subviews_;
  std::weak_ptr<Responder> viewDelegate_;
  bool isWindow_ = false;
  int64_t tag_ = 0;
  std::string identifier_;
  ContentMode contentMode_ = ContentMode::ScaleToFill;
  AutoresizingMask autoresizingMask_ = AutoresizingMask::None;
  bool autoresizesSubviews_ = true;
  bool userInteractionEnabled_ = true;
  bool multipleTouchEnabled_ = false;
  bool exclusiveTouch_ = false;
};

}  // namespace ui
