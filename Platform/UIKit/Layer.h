#pragma once
// ui::Layer: a rectangle of drawn content in a tree, as the platform's layers.
//
// Geometry. A layer has bounds (its own coordinate system: the top left of what it shows is
// bounds.origin), a position in its superlayer's coordinates, an anchor point (the unit point of
// the bounds that sits on the position; default the centre) and an affine transform applied
// about the anchor point. frame() is the bounding box of the transformed bounds in superlayer
// coordinates; setFrame() moves the position and resizes the bounds to get it.
//
// Drawing, from bottom to top: shadow, background colour (rounded by cornerRadius), contents
// image (placed by contentsGravity), what the delegate or drawInContext drew, the layer's own
// content (shape, text and gradient layers), sublayers (by zPosition, then order), border
// (inside the bounds, following the corner radius). masksToBounds clips everything but the border
// to the rounded bounds (and so hides the outer shadow). opacity applies to the layer and its
// sublayers as one group; the mask layer's alpha cuts the whole layer.
//
// Display. Content of the delegate (a view's drawRect) or of a drawInContext override is drawn
// only when the layer needs display (setNeedsDisplay) and the display pass runs (before each
// render and in the main loop's display cycle). It is recorded as vector drawing at
// contentsScale and replayed by the renders (the pixels of a replay kept while the layer is shown
// the same way, see BackingStore.h), so it stays sharp at any render scale and the drawing code
// runs once per setNeedsDisplay, as on the platform.
//
// Layout. setNeedsLayout marks the layer; layoutIfNeeded lays out from the top-most marked
// ancestor downwards, parents before children (layoutSublayers, which asks the delegate). A
// change of the bounds size marks the layer for layout.
//
// Implicit animations. Changing an animatable property looks for an action: the delegate's
// answer (views answer "none" outside animation blocks), then the layer's own actions table,
// then the default (a 0.25 s basic animation from the shown value, taking the duration and
// timing of the current Transaction). Default actions apply only to layers that were already
// shown by a display cycle of a visible window, and not while Transaction::disableActions().
//
// Layers are main-thread objects that live in std::shared_ptr (sublayers are owned by their
// superlayer; the superlayer and the delegate are not owned). A layer may take sublayers while it
// is being constructed.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Foundation/Object.h"
#include "Graphics/Color.h"
#include "Graphics/Geometry.h"
#include "Graphics/Image.h"
#include "Graphics/Path.h"
#include "UIKit/Animation.h"
#include "UIKit/LayerValue.h"

namespace gfx {
class Context;
}

namespace ui {

class Layer;
using LayerPtr = std::shared_ptr<Layer>;
struct LayerBackingStore;
struct LayerRasterCache;

// Where content of one size goes inside a rectangle (the platform's contents gravity; "Top"
// is the top edge on screen).
enum class ContentsGravity {
  Resize,
  ResizeAspect,
  ResizeAspectFill,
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
// The rectangle that content of `contentSize` takes in `bounds` under `gravity`.
gfx::Rect gravityRect(ContentsGravity gravity, gfx::Size contentSize, const gfx::Rect& bounds);

class LayerDelegate {
 public:
  virtual ~LayerDelegate() = default;
  // Draws the layer's content (the context's user space is the layer's bounds).
  virtual void drawLayer(Layer& layer, gfx::Context& ctx) {}
  virtual void layoutSublayersOfLayer(Layer& layer) {}
  // The action for a change of `key`: nothing = not answered (the layer's own search goes on),
  // a null pointer = no action, an animation = run it.
  virtual std::optional<AnimationPtr> actionForLayer(Layer& layer, std::string_view key) { return std::nullopt; }
  // The layer's bounds changed (views resize their subviews here).
  virtual void layerBoundsDidChange(Layer& layer, const gfx::Rect& oldBounds) {}
};

// The animatable properties every layer has.
struct LayerState {
  gfx::Rect bounds;
  gfx::Point position;
  gfx::Point anchorPoint{0.5, 0.5};
  double zPosition = 0;
  gfx::AffineTransform transform;
  double opacity = 1;
  gfx::Color backgroundColor = gfx::Color::clear();
  double cornerRadius = 0;
  double borderWidth = 0;
  gfx::Color borderColor = gfx::Color::black();
  gfx::Color shadowColor = gfx::Color::black();
  double shadowOpacity = 0;
  gfx::Size shadowOffset{0, -3};
  double shadowRadius = 3;

  gfx::Rect frame() const;
  // Maps the layer's bounds coordinates to its superlayer's coordinates.
  gfx::AffineTransform toSuperlayer() const;
  // The value of a base key ("position", "opacity" ...); empty for keys it does not have.
  LayerValue get(std::string_view key) const;
  // Sets a base key; false for unknown keys or values of the wrong kind.
  bool set(std::string_view key, const LayerValue& value);
};

// The animated values of one layer at one moment (base key -> value). Keys no animation touched
// are absent: read them with a model fallback.
class Presentation {
 public:
  Presentation() = default;
  explicit Presentation(std::vector<std::pair<std::string, LayerValue>> values) : values_(std::move(values)) {}
  bool empty() const { return values_.empty(); }
  const LayerValue* find(std::string_view key) const;
  template <class T>
  T get(std::string_view key, const T& model) const {
    if (const LayerValue* v = find(key))
      if (const T* t = std::get_if<T>(v)) return *t;
    return model;
  }
  // `model` with the animated base properties applied.
  LayerState apply(LayerState model) const;

 private:
  std::vector<std::pair<std::string, LayerValue>> values_;
};

class Layer : public fnd::Object {
  FND_CLASS(Layer)

 public:
  Layer();
  ~Layer() override;

  // --- Geometry
  const gfx::Rect& bounds() const { return s_.bounds; }
  void setBounds(const gfx::Rect& bounds);
  gfx::Point position() const { return s_.position; }
  void setPosition(gfx::Point position);
  gfx::Point anchorPoint() const { return s_.anchorPoint; }
  void setAnchorPoint(gfx::Point anchor);
  double zPosition() const { return s_.zPosition; }
  void setZPosition(double z);
  const gfx::AffineTransform& transform() const { return s_.transform; }
  void setTransform(const gfx::AffineTransform& t);
  gfx::Rect frame() const { return s_.frame(); }
  void setFrame(const gfx::Rect& frame);

  // --- Appearance
  bool isHidden() const { return hidden_; }
  void setHidden(bool hidden);
  double opacity() const { return s_.opacity; }
  void setOpacity(double opacity);
  gfx::Color backgroundColor() const { return s_.backgroundColor; }
  void setBackgroundColor(gfx::Color c);
  double cornerRadius() const { return s_.cornerRadius; }
  void setCornerRadius(double r);
  double borderWidth() const { return s_.borderWidth; }
  void setBorderWidth(double w);
  gfx::Color borderColor() const { return s_.borderColor; }
  void setBorderColor(gfx::Color c);
  bool masksToBounds() const { return masksToBounds_; }
  void setMasksToBounds(bool on);
  gfx::Color shadowColor() const { return s_.shadowColor; }
  void setShadowColor(gfx::Color c);
  double shadowOpacity() const { return s_.shadowOpacity; }
  void setShadowOpacity(double o);
  gfx::Size shadowOffset() const { return s_.shadowOffset; }
  void setShadowOffset(gfx::Size o);
  double shadowRadius() const { return s_.shadowRadius; }
  void setShadowRadius(double r);
  // The shadow's shape; without one the shadow follows the alpha of the drawn layer.
  const std::optional<gfx::Path>& shadowPath() const { return shadowPath_; }
  void setShadowPath(std::optional<gfx::Path> path);
  const gfx::Image& contents() const { return contents_; }
  void setContents(gfx::Image image);
  ContentsGravity contentsGravity() const { return gravity_; }
  void setContentsGravity(ContentsGravity g);
  // Pixels per point of the recorded drawing (the screen scale for views' layers).
  double contentsScale() const { return contentsScale_; }
  void setContentsScale(double scale);
  // The layer whose alpha cuts this one (in this layer's bounds coordinates); not a sublayer.
  const LayerPtr& mask() const { return mask_; }
  void setMask(LayerPtr mask);
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  bool isOpaque() const { return opaque_; }
  void setOpaque(bool on) { opaque_ = on; }
  bool needsDisplayOnBoundsChange() const { return needsDisplayOnBoundsChange_; }
  void setNeedsDisplayOnBoundsChange(bool on) { needsDisplayOnBoundsChange_ = on; }

  // --- Tree
  LayerPtr superlayer() const;
  // A copy: safe to iterate while changing the tree.
  std::vector<LayerPtr> sublayers() const { return sublayers_; }
  size_t sublayerCount() const { return sublayers_.size(); }
  // Adds on top (a layer already in a tree is taken out of it first).
  void addSublayer(LayerPtr layer);
  void insertSublayerAtIndex(LayerPtr layer, size_t index);
  // Next to a sublayer of this layer; on top / at the bottom when `sibling` is not one.
  void insertSublayerAbove(LayerPtr layer, const Layer* sibling);
  void insertSublayerBelow(LayerPtr layer, const Layer* sibling);
  // Puts `replacement` where `old` (a sublayer of this layer) is; false when it is not one.
  bool replaceSublayer(const Layer* old, LayerPtr replacement);
  // Leaves the superlayer; animations of this layer and its sublayers are removed (they report
  // finished = false).
  void removeFromSuperlayer();
  // True when `ancestor` is this layer or one of its superlayers.
  bool isDescendantOf(const Layer* ancestor) const;

  // --- Delegate (not owned; a view is its layer's delegate)
  LayerDelegate* delegate() const { return delegate_; }
  void setDelegate(LayerDelegate* d) { delegate_ = d; }

  // --- Display
  void setNeedsDisplay();
  bool needsDisplay() const { return needsDisplay_; }
  void displayIfNeeded();
  // Records the content again now: drawInContext into a fresh recording.
  virtual void display();
  // Draws the content; the default asks the delegate. The context's user space is the bounds.
  virtual void drawInContext(gfx::Context& ctx);
  // True when the last display drew anything.
  bool hasDrawnContent() const;

  // --- Rasterization (the platform's shouldRasterize)
  // On: renders draw the layer with its sublayers once into a bitmap at the render's scale and
  // composite that bitmap while nothing in the subtree changes, for content that moves as a
  // whole (items flying across a board, lines of a scrolling list). The layer's own placement
  // (position, anchor point, z position, transform, opacity, hidden) may change or animate
  // without a new bitmap; any other change in the subtree draws it again, and while a sublayer
  // animates, carries a mask or the layer animates anything but its placement, the subtree is
  // drawn directly as without rasterization. The layer is also drawn directly when the render
  // places it other than by a translation and a scale, or at another scale than the bitmap was
  // made for. Moved by a fraction of a device pixel, the bitmap is copied to the nearest whole
  // pixel, and drawn again for the new fraction when the next render finds the layer there too.
  bool shouldRasterize() const { return shouldRasterize_; }
  void setShouldRasterize(bool on);
  // Bitmaps drawn for this layer so far (tests).
  uint64_t rasterizationCount() const { return rasterizations_; }

  // --- Layout
  void setNeedsLayout();
  bool needsLayout() const { return needsLayout_; }
  void layoutIfNeeded();
  // Lays out the sublayers; the default asks the delegate.
  virtual void layoutSublayers();
  virtual gfx::Size preferredFrameSize() const { return s_.bounds.size; }

  // --- Actions and implicit animation
  // An entry for `key` in this layer's actions table (null: no action for that key).
  void setAction(const std::string& key, AnimationPtr action);
  void removeAction(const std::string& key);
  void clearActions();
  // The action for a change of `key` (see the top of this file); null for none.
  virtual AnimationPtr actionForKey(std::string_view key);
  // True when changes of `key` animate by default.
  virtual bool isAnimatableKey(std::string_view key) const;

  // --- Media timing of the layer's own clock (the platform's layer timing). The layer's time is
  // (superlayer's time - beginTime) * speed + timeOffset, the root's parent time being the clock
  // (currentMediaTime()); animations added without a beginTime start at the layer's time then,
  // and run on it. Speed 0 with timeOffset = the current layer time stops every animation of the
  // layer and its sublayers where it is; changing the timing re-plans the animation callbacks.
  double speed() const { return timing_.speed; }
  void setSpeed(double speed);
  double timeOffset() const { return timing_.timeOffset; }
  void setTimeOffset(double offset);
  double beginTime() const { return timing_.beginTime; }
  void setBeginTime(double begin);
  // The layer's time at clock time `time` (convertTime:fromLayer: with no layer).
  double localTimeAt(double time) const;
  double currentLocalTime() const { return localTimeAt(currentMediaTime()); }
  // The clock time at which the layer's time reaches `local` (infinity when its clock stands).
  double clockTimeFor(double local) const;

  // --- Animations
  // Adds a copy of `animation` under `key` (an empty key gets a unique one); an animation
  // already under the key is removed first (it reports finished = false).
  void addAnimation(const AnimationPtr& animation, std::string key = {});
  AnimationPtr animationForKey(std::string_view key) const;
  void removeAnimation(std::string_view key);
  void removeAllAnimations();
  std::vector<std::string> animationKeys() const;
  bool hasAnimations() const { return !animations_.empty(); }

  // --- Key-path access ("position.y", "transform.rotation" ...)
  LayerValue valueForKeyPath(std::string_view keyPath) const;
  // Sets through the property's setter (so actions run); false for unknown paths or kinds.
  bool setValueForKeyPath(std::string_view keyPath, const LayerValue& value);
  // The model value of a base key (subclasses add theirs).
  virtual LayerValue animatableValue(std::string_view key) const;
  // Sets a base key through its setter; false for unknown keys or kinds.
  virtual bool setAnimatableValue(std::string_view key, const LayerValue& value);

  // --- Presentation (what is drawn now: model values with running animations applied)
  const LayerState& modelState() const { return s_; }
  Presentation presentationAt(double time) const;
  LayerState presentation() const;
  LayerValue presentationValueForKeyPath(std::string_view keyPath) const;
  gfx::Rect presentationFrame() const { return presentation().frame(); }

  // --- Coordinates (model values). A null layer means the root of this layer's tree.
  gfx::AffineTransform transformToSuperlayer() const { return s_.toSuperlayer(); }
  // Maps this layer's coordinates to the root of its tree (the root's own position and
  // transform included when `includeRoot`).
  gfx::AffineTransform transformToRoot(bool includeRoot = false) const;
  gfx::Point convertPointToLayer(gfx::Point p, const Layer* layer) const;
  gfx::Point convertPointFromLayer(gfx::Point p, const Layer* layer) const;
  gfx::Rect convertRectToLayer(const gfx::Rect& r, const Layer* layer) const;
  gfx::Rect convertRectFromLayer(const gfx::Rect& r, const Layer* layer) const;
  virtual bool containsPoint(gfx::Point p) const { return s_.bounds.contains(p); }
  // The deepest visible layer at `p` (in the superlayer's coordinates).
  LayerPtr hitTest(gfx::Point p);

  // True once a display cycle of a visible window showed the layer (default actions need it).
  bool isCommitted() const { return committed_; }

  std::string description() const override;

 protected:
  // Draws the layer's own content between the recorded drawing and the sublayers. Shape, text
  // and gradient layers draw here, reading animated values from `p` with their model values as
  // fallback. Called for every render.
  virtual void renderContent(gfx::Context& ctx, const Presentation& p) const {}
  // Where renderContent may paint, in the layer's coordinates (the renderer sizes its offscreen
  // groups and shadows by it). The default is the bounds; a shape layer's path may reach beyond.
  virtual gfx::Rect renderContentBounds(const Presentation& p) const { return s_.bounds; }

  // Runs the action search for `key`, changes the value through `apply` and starts the action.
  // Subclasses use it in their setters of animatable properties.
  void changeValue(std::string_view key, const std::function<void()>& apply);
  // What renderContent draws changed other than through changeValue (a subclass's plain
  // property): a display cycle is asked for and rasterized bitmaps that show it are dropped.
  void contentDidChange();

 private:
  friend class LayerRenderer;
  friend class AnimationEngine;
  friend class View;
  friend class DisplayCycle;

  struct AnimationEntry {
    std::string key;
    AnimationPtr animation;
    double begin = 0;      // start, in the layer's time
    bool instant = false;  // added in instant mode: at its end at once
    bool started = false;  // did-start delivered (or queued)
    bool stopped = false;  // did-stop delivered (or queued)
    gfx::Image before;     // a transition's picture of the layer when it was added
  };

  void insertAt(LayerPtr layer, size_t index);
  // Takes this layer out of its superlayer's list; `stopAnimations` for a real removal.
  void detach(bool stopAnimations);
  void stopAnimationsInTree();
  void boundsChanged(const gfx::Rect& oldBounds);
  void layoutTree();
  void markCommittedTree();
  // The walks of the display cycle (layout, display, commit) go only into subtrees that hold
  // work for them: treeDirty_ is set on a layer and every superlayer above it whenever the
  // layer comes to need layout or display (and on a new layer, not yet committed), and cleared
  // once a walk has found the layer and its subtree with nothing left to do. A layer with a mask
  // stays set (its mask has no superlayer to tell it). A room's hundreds of flying items are
  // then passed over by the passes that run before every render.
  void markTreeDirty();
  void settleTreeDirty();
  void removeEntryAt(size_t index, bool finished);
  // Marks the rasterized bitmaps that show this layer as out of date: this layer's own
  // (`ownContent`) and its superlayers'.
  void rasterDidChange(bool ownContent);

  struct MediaTiming {
    double speed = 1, timeOffset = 0, beginTime = 0;
  };
  void timingChanged();

  LayerState s_;
  MediaTiming timing_;
  bool hidden_ = false;
  bool masksToBounds_ = false;
  bool opaque_ = false;
  bool needsDisplayOnBoundsChange_ = false;
  bool needsDisplay_ = false;
  bool needsLayout_ = false;
  bool committed_ = false;
  bool treeDirty_ = true;
  std::optional<gfx::Path> shadowPath_;
  gfx::Image contents_;
  ContentsGravity gravity_ = ContentsGravity::Resize;
  double contentsScale_ = 1;
  LayerPtr mask_;
  std::string name_;
  Layer* superlayer_ = nullptr;  // not owned; cleared by the superlayer's destructor
  std::vector<LayerPtr> sublayers_;
  LayerDelegate* delegate_ = nullptr;
  std::map<std::string, AnimationPtr, std::less<>> actions_;
  std::vector<AnimationEntry> animations_;
  std::shared_ptr<LayerBackingStore> backing_;
  bool shouldRasterize_ = false;
  uint64_t rasterVersion_ = 0;  // grows with every change drawn into this layer's subtree
  uint64_t rasterizations_ = 0;
  std::shared_ptr<LayerRasterCache> raster_;
  uint64_t nextAnimationKey_ = 0;
};

}  // namespace ui
