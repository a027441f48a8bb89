/*
 * Keeps a tree of layers, each with its model values in s_, and turns changes of those values into
 * animations, layout, drawing and display cycle requests. Animatable setters go through
 * changeValue(), which finds an action, stores the new value and adds the animation. What is seen
 * on screen is computed on demand by laying the running animations over the model, which they
 * never write. Two marks climb the superlayer chain: treeDirty_, which lets layout and commit skip
 * settled subtrees, and rasterVersion_, which tells that a layer's picture has changed.
 * Superlayers own their sublayers, while the link back is a plain pointer that must be cleared
 * when either side goes.
 */
#include "UIKit/Layer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_set>

#include "Foundation/Clock.h"
#include "Graphics/Context.h"
#include "UIKit/AnimationEngine.h"
#include "UIKit/BackingStore.h"
#include "UIKit/Base.h"
#include "UIKit/DisplayCycle.h"
#include "UIKit/Render.h"
#include "UIKit/RenderInternal.h"
#include "UIKit/Screen.h"
#include "UIKit/Transaction.h"

namespace ui {

// ---------------------------------------------------------------- gravity

gfx::Rect gravityRect(ContentsGravity gravity, gfx::Size c, const gfx::Rect& b) {
  // Content of 100x50 in bounds of 200x200 has the scales 2 and 4. ResizeAspect takes 2, giving
  // 200x100 at y 50; ResizeAspectFill takes 4, giving 400x200 at x -100, beyond the bounds on both
  // sides.
  double bw = b.width(), bh = b.height();
  switch (gravity) {
    case ContentsGravity::Resize: return b;
    case ContentsGravity::ResizeAspect:
    case ContentsGravity::ResizeAspectFill: {
      // Avoids a division by zero; written as a negation, the test also catches NaN.
      if (!(c.width > 0) || !(c.height > 0)) return b;
      double sx = bw / c.width, sy = bh / c.height;
      double s = gravity == ContentsGravity::ResizeAspect ? std::min(sx, sy) : std::max(sx, sy);
      double w = c.width * s, h = c.height * s;
      return {b.x() + (bw - w) / 2, b.y() + (bh - h) / 2, w, h};
    }
    default: break;
  }
  // Starts centred on both axes, and each case below moves just the axes it names, so Top stays
  // centred horizontally. The content keeps its own size.
  double x = b.x() + (bw - c.width) / 2, y = b.y() + (bh - c.height) / 2;
  switch (gravity) {
    case ContentsGravity::Top: y = b.y(); break;
    case ContentsGravity::Bottom: y = b.y() + bh - c.height; break;
    case ContentsGravity::Left: x = b.x(); break;
    case ContentsGravity::Right: x = b.x() + bw - c.width; break;
    case ContentsGravity::TopLeft: x = b.x(), y = b.y(); break;
    case ContentsGravity::TopRight: x = b.x() + bw - c.width, y = b.y(); break;
    case ContentsGravity::BottomLeft: x = b.x(), y = b.y() + bh - c.height; break;
    case ContentsGravity::BottomRight: x = b.x() + bw - c.width, y = b.y() + bh - c.height; break;
    default: break;
  }
  return {x, y, c.width, c.height};
}

// ---------------------------------------------------------------- LayerState

gfx::AffineTransform LayerState::toSuperlayer() const {
  // The anchor point is moved to the origin first, so scaling and rotation turn about it, and then
  // lands on position. With bounds 100x40, anchor (0.5, 0.5), position (200, 100) and no
  // transform, the corner (0, 0) goes to (-50, -20) and then to (150, 80).
  double ox = bounds.x() + anchorPoint.x * bounds.width();
  double oy = bounds.y() + anchorPoint.y * bounds.height();
  return gfx::AffineTransform::translation(-ox, -oy)
      .concat(transform)
      .concat(gfx::AffineTransform::translation(position.x, position.y));
}

gfx::Rect LayerState::frame() const { return toSuperlayer().apply(bounds); }

// An unknown key gives the empty value, which isAnimatableKey() takes as "not animatable". A new
// key must be added here, in set() and in Layer::setAnimatableValue() alike.
LayerValue LayerState::get(std::string_view key) const {
  if (key == "bounds") return bounds;
  if (key == "position") return position;
  if (key == "anchorPoint") return anchorPoint;
  if (key == "zPosition") return zPosition;
  if (key == "transform") return transform;
  if (key == "opacity") return opacity;
  if (key == "backgroundColor") return backgroundColor;
  if (key == "cornerRadius") return cornerRadius;
  if (key == "borderWidth") return borderWidth;
  if (key == "borderColor") return borderColor;
  if (key == "shadowColor") return shadowColor;
  if (key == "shadowOpacity") return shadowOpacity;
  if (key == "shadowOffset") return shadowOffset;
  if (key == "shadowRadius") return shadowRadius;
  return {};
}

namespace {
// The value must hold exactly the field's type; on a mismatch the field stays as it was and the
// answer is false.
template <class T>
bool assign(T& field, const LayerValue& v) {
  if (const T* p = std::get_if<T>(&v)) {
    field = *p;
    return true;
  }
  return false;
}
}  // namespace

// Writes the bare field, with no action, redraw or delegate call, which suits the copies that
// Presentation::apply() fills.
bool LayerState::set(std::string_view key, const LayerValue& v) {
  if (key == "bounds") return assign(bounds, v);
  if (key == "position") return assign(position, v);
  if (key == "anchorPoint") return assign(anchorPoint, v);
  if (key == "zPosition") return assign(zPosition, v);
  if (key == "transform") return assign(transform, v);
  if (key == "opacity") return assign(opacity, v);
  if (key == "backgroundColor") return assign(backgroundColor, v);
  if (key == "cornerRadius") return assign(cornerRadius, v);
  if (key == "borderWidth") return assign(borderWidth, v);
  if (key == "borderColor") return assign(borderColor, v);
  if (key == "shadowColor") return assign(shadowColor, v);
  if (key == "shadowOpacity") return assign(shadowOpacity, v);
  if (key == "shadowOffset") return assign(shadowOffset, v);
  if (key == "shadowRadius") return assign(shadowRadius, v);
  return false;
}

// ---------------------------------------------------------------- Presentation

const LayerValue* Presentation::find(std::string_view key) const {
  for (const auto& [k, v] : values_)
    if (k == key) return &v;
  return nullptr;
}

// The model is taken by value, so the animated values go into a copy and the caller's state stays
// untouched.
LayerState Presentation::apply(LayerState model) const {
  for (const auto& [k, v] : values_) model.set(k, v);
  return model;
}

// ---------------------------------------------------------------- Layer

Layer::Layer() = default;

namespace layer_backing_detail {

// The layers whose backing store is a bitmap: few (chart views), so the kind is kept beside the
// layers rather than in each of them; a layer leaves the set when it goes away.
std::unordered_set<const Layer*>& bitmapLayers() {
  static std::unordered_set<const Layer*> layers;
  return layers;
}

}  // namespace layer_backing_detail

BackingStoreKind backingStoreKind(const Layer& layer) {
  return layer_backing_detail::bitmapLayers().count(&layer) ? BackingStoreKind::Bitmap : BackingStoreKind::Recording;
}

void setBackingStoreKind(Layer& layer, BackingStoreKind kind) {
  UI_ASSERT_MAIN_THREAD();
  // Setting the kind a layer already has must not cost a redraw.
  if (kind == backingStoreKind(layer)) return;
  if (kind == BackingStoreKind::Bitmap)
    layer_backing_detail::bitmapLayers().insert(&layer);
  else
    layer_backing_detail::bitmapLayers().erase(&layer);
  layer.setNeedsDisplay();
}

Layer::~Layer() {
  // The set is keyed by address, so an entry left behind would make a later layer at the same
  // address a bitmap one.
  if (!layer_backing_detail::bitmapLayers().empty()) layer_backing_detail::bitmapLayers().erase(this);
  for (auto& e : animations_) {
    if (e.stopped) continue;
    // The callback holds the animation and not the layer, which is gone once this destructor ends.
    AnimationPtr a = e.animation;
    AnimationEngine::shared().post([a] { a->notifyStop(false); });
  }
  // Sublayers held elsewhere outlive this layer, and their plain back pointer would dangle.
  for (auto& s : sublayers_) s->superlayer_ = nullptr;
}

namespace layer_raster_detail {

// Keys that only place a layer in its superlayer: a rasterized layer's own bitmap stays.
bool isPlacementKey(std::string_view key) {
  // "bounds" is not among them, since a new size changes the layer's own picture too.
  return key == "position" || key == "anchorPoint" || key == "zPosition" || key == "transform" || key == "opacity";
}

}  // namespace layer_raster_detail

// Superlayers are always counted up, because their pictures contain this layer. A layer that
// merely moves passes false and keeps its own bitmap, while those above it must be made again.
void Layer::rasterDidChange(bool ownContent) {
  if (ownContent) ++rasterVersion_;
  for (Layer* l = superlayer_; l; l = l->superlayer_) ++l->rasterVersion_;
}

void Layer::setShouldRasterize(bool on) {
  if (shouldRasterize_ == on) return;
  shouldRasterize_ = on;
  // The kept bitmap has no use once rasterizing is off, so it is released at once.
  if (!on) raster_.reset();
  DisplayCycle::request();
}

void Layer::contentDidChange() {
  rasterDidChange(true);
  DisplayCycle::request();
}

// Runs one change of an animatable value. The action is looked up and the shown value read before
// apply(), because afterwards the old value is lost. For opacity going from 1 to 0 the default
// action then runs from 1 to 0 while the model already holds 0.
void Layer::changeValue(std::string_view key, const std::function<void()>& apply) {
  AnimationPtr action = actionForKey(key);
  LayerValue shown;
  // Takes the value as presented, so a change in the middle of an animation goes on from where the
  // layer is seen and does not jump.
  if (action) shown = presentationValueForKeyPath(key);
  apply();
  rasterDidChange(!layer_raster_detail::isPlacementKey(key));
  DisplayCycle::request();
  if (!action) return;
  // The action may be a stored object that serves many changes, so the values below are filled
  // into a copy.
  AnimationPtr a = action->copy();
  if (auto* p = dynamic_cast<PropertyAnimation*>(a.get()); p && p->keyPath().empty()) p->setKeyPath(std::string(key));
  if (auto* b = dynamic_cast<BasicAnimation*>(a.get())) {
    // An action that brings a from, to or by value of its own keeps its values as they are.
    if (!hasValue(b->fromValue()) && !hasValue(b->toValue()) && !hasValue(b->byValue())) {
      b->setFromValue(shown);
      // Read after apply(), so this is the new model value.
      b->setToValue(valueForKeyPath(b->keyPath()));
    }
  }
  // Filed under the changed key, so a second change of the same value replaces the animation still
  // running for it.
  addAnimation(a, std::string(key));
}

// Each setter made here returns early on an equal value, so setting the same value again starts no
// animation and asks for no display.
#define UI_LAYER_SETTER(Name, key, field, Type)       \
  void Layer::Name(Type v) {                          \
    if (s_.field == v) return;                        \
    changeValue(key, [&] { s_.field = v; });          \
  }

UI_LAYER_SETTER(setPosition, "position", position, gfx::Point)
UI_LAYER_SETTER(setAnchorPoint, "anchorPoint", anchorPoint, gfx::Point)
UI_LAYER_SETTER(setZPosition, "zPosition", zPosition, double)
UI_LAYER_SETTER(setTransform, "transform", transform, const gfx::AffineTransform&)
UI_LAYER_SETTER(setOpacity, "opacity", opacity, double)
UI_LAYER_SETTER(setBackgroundColor, "backgroundColor", backgroundColor, gfx::Color)
UI_LAYER_SETTER(setCornerRadius, "cornerRadius", cornerRadius, double)
UI_LAYER_SETTER(setBorderWidth, "borderWidth", borderWidth, double)
UI_LAYER_SETTER(setBorderColor, "borderColor", borderColor, gfx::Color)
UI_LAYER_SETTER(setShadowColor, "shadowColor", shadowColor, gfx::Color)
UI_LAYER_SETTER(setShadowOpacity, "shadowOpacity", shadowOpacity, double)
UI_LAYER_SETTER(setShadowOffset, "shadowOffset", shadowOffset, gfx::Size)
UI_LAYER_SETTER(setShadowRadius, "shadowRadius", shadowRadius, double)
#undef UI_LAYER_SETTER

void Layer::setBounds(const gfx::Rect& b) {
  if (s_.bounds == b) return;
  // Copied before the change, since boundsChanged() compares the sizes and hands the old rectangle
  // to the delegate.
  gfx::Rect old = s_.bounds;
  changeValue("bounds", [&] { s_.bounds = b; });
  boundsChanged(old);
}

void Layer::setFrame(const gfx::Rect& f) {
  gfx::Rect fr = f.isNull() ? gfx::Rect::zero() : f.standardized();
  gfx::Size size = fr.size;
  const gfx::AffineTransform& t = s_.transform;
  // Under a scale of 2, a frame of 100x60 needs bounds of 50x30.
  if (!t.isIdentity()) {
    // Keep the transform. An axis-aligned one gives the bounds that transform to the frame's
    // size; for others the bounds keep their size and only the position moves.
    if (t.b == 0 && t.c == 0 && t.a != 0 && t.d != 0)
      size = {fr.width() / std::abs(t.a), fr.height() / std::abs(t.d)};
    else
      size = s_.bounds.size;
  }
  // With its position at zero, the probe's frame origin is the distance from position to frame
  // corner. For a 100x40 size and a centred anchor that is (-50, -20), so a frame at (10, 10)
  // gives the position (60, 30).
  LayerState probe = s_;
  probe.bounds = {s_.bounds.origin, size};
  probe.position = {0, 0};
  gfx::Rect box = probe.frame();
  // The position goes first, so when setBounds() tells the delegate, the frame is already the
  // final one.
  setPosition({fr.x() - box.x(), fr.y() - box.y()});
  setBounds({s_.bounds.origin, size});
}

void Layer::boundsChanged(const gfx::Rect& old) {
  // A moved bounds origin alone, as in scrolling, needs no new layout, but the delegate below
  // hears of it too.
  if (old.size != s_.bounds.size) {
    setNeedsLayout();
    if (needsDisplayOnBoundsChange_) setNeedsDisplay();
  }
  if (delegate_) delegate_->layerBoundsDidChange(*this, old);
}

void Layer::setHidden(bool hidden) {
  if (hidden_ == hidden) return;
  hidden_ = hidden;
  // Hiding leaves the layer's own picture as it is; the superlayers' pictures lose or regain it.
  rasterDidChange(false);
  DisplayCycle::request();
}

void Layer::setMasksToBounds(bool on) {
  masksToBounds_ = on;
  contentDidChange();
}

void Layer::setShadowPath(std::optional<gfx::Path> path) {
  shadowPath_ = std::move(path);
  contentDidChange();
}

void Layer::setContents(gfx::Image image) {
  contents_ = std::move(image);
  contentDidChange();
}

void Layer::setContentsGravity(ContentsGravity g) {
  gravity_ = g;
  contentDidChange();
}

void Layer::setContentsScale(double scale) {
  // Ignores zero, negative, infinite and NaN scales. A valid one is used by the next display().
  if (!(scale > 0) || !std::isfinite(scale)) return;
  contentsScale_ = scale;
}

void Layer::setMask(LayerPtr mask) {
  // A layer masking itself would send layoutTree() and the other walks through mask_ into endless
  // recursion.
  if (mask.get() == this) return;
  // A mask has no superlayer, so it is taken out of any tree first; false lets its animations run
  // on.
  if (mask) mask->detach(false);
  mask_ = std::move(mask);
  markTreeDirty();
  contentDidChange();
}

// ---------------------------------------------------------------- tree

LayerPtr Layer::superlayer() const {
  // Gives null as well when no shared_ptr owns the superlayer, or when it is just being destroyed.
  if (!superlayer_) return nullptr;
  return std::static_pointer_cast<Layer>(superlayer_->weak_from_this().lock());
}

// A layer counts as its own descendant, and a null ancestor gives false.
bool Layer::isDescendantOf(const Layer* ancestor) const {
  if (!ancestor) return false;
  for (const Layer* l = this; l; l = l->superlayer_)
    if (l == ancestor) return true;
  return false;
}

void Layer::insertAt(LayerPtr layer, size_t index) {
  UI_ASSERT_MAIN_THREAD();
  if (!layer || layer.get() == this) return;
  // Adding a superlayer below itself would close a loop, and walks up the superlayer chain would
  // never end.
  if (isDescendantOf(layer.get())) {
    reportError("a layer cannot be added into its own subtree; ignored");
    return;
  }
  // A move within the same list does not detach, so animations go on. The index counts in the list
  // before removal: moving A in [A, B, C] to index 2 erases it, lowers the index to 1 and gives
  // [B, A, C], still in front of C's old place.
  if (layer->superlayer_ == this) {
    auto it = std::find(sublayers_.begin(), sublayers_.end(), layer);
    size_t cur = size_t(it - sublayers_.begin());
    sublayers_.erase(it);
    if (index > cur) --index;
  } else {
    // Coming from another superlayer, the layer and everything below it stop their animations.
    layer->detach(true);
    // One layer cannot be both mask and sublayer here. The parameter keeps it alive while mask_
    // lets go.
    if (layer.get() == mask_.get()) mask_.reset();
  }
  index = std::min(index, sublayers_.size());
  sublayers_.insert(sublayers_.begin() + ptrdiff_t(index), layer);
  layer->superlayer_ = this;
  rasterDidChange(true);
  // Also marks this layer and those above as dirty, which an already dirty subtree needs:
  // markTreeDirty() stops at the first marked layer and would not climb past the new sublayer
  // later.
  setNeedsLayout();
}

void Layer::addSublayer(LayerPtr layer) { insertAt(std::move(layer), sublayers_.size()); }

void Layer::insertSublayerAtIndex(LayerPtr layer, size_t index) { insertAt(std::move(layer), index); }

// A sibling that is not in the list puts the layer on top of all others.
void Layer::insertSublayerAbove(LayerPtr layer, const Layer* sibling) {
  auto it = std::find_if(sublayers_.begin(), sublayers_.end(), [&](const LayerPtr& l) { return l.get() == sibling; });
  size_t index = it == sublayers_.end() ? sublayers_.size() : size_t(it - sublayers_.begin()) + 1;
  insertAt(std::move(layer), index);
}

// A sibling that is not in the list puts the layer beneath all others.
void Layer::insertSublayerBelow(LayerPtr layer, const Layer* sibling) {
  auto it = std::find_if(sublayers_.begin(), sublayers_.end(), [&](const LayerPtr& l) { return l.get() == sibling; });
  size_t index = it == sublayers_.end() ? 0 : size_t(it - sublayers_.begin());
  insertAt(std::move(layer), index);
}

bool Layer::replaceSublayer(const Layer* old, LayerPtr replacement) {
  auto it = std::find_if(sublayers_.begin(), sublayers_.end(), [&](const LayerPtr& l) { return l.get() == old; });
  if (it == sublayers_.end()) return false;
  size_t index = size_t(it - sublayers_.begin());
  // Holds the old layer, which the list may be the last to own, while it is being removed. A null
  // replacement makes this a plain removal.
  LayerPtr keep = *it;
  keep->removeFromSuperlayer();
  if (replacement) insertAt(std::move(replacement), index);
  return true;
}

void Layer::detach(bool stopAnimations) {
  Layer* sup = superlayer_;
  if (!sup) return;
  auto it = std::find_if(sup->sublayers_.begin(), sup->sublayers_.end(), [&](const LayerPtr& l) { return l.get() == this; });
  LayerPtr keep;  // this layer may be owned only by the list
  if (it != sup->sublayers_.end()) {
    keep = *it;
    sup->sublayers_.erase(it);
  }
  superlayer_ = nullptr;
  // Called on the old superlayer, because from this layer the way up has just been cut.
  sup->rasterDidChange(true);
  if (stopAnimations) stopAnimationsInTree();
  sup->setNeedsLayout();
}

void Layer::removeFromSuperlayer() {
  UI_ASSERT_MAIN_THREAD();
  detach(true);
}

// Reaches masks and all layers below, each of which drops its animations as unfinished.
void Layer::stopAnimationsInTree() {
  removeAllAnimations();
  if (mask_) mask_->stopAnimationsInTree();
  for (auto& s : sublayers_) s->stopAnimationsInTree();
}

// ---------------------------------------------------------------- display and layout

void Layer::setNeedsDisplay() {
  needsDisplay_ = true;
  markTreeDirty();
  DisplayCycle::request();
}

void Layer::displayIfNeeded() {
  if (needsDisplay_) display();
}

void Layer::display() {
  // Cleared before drawing, so a setNeedsDisplay() made by the drawing code is kept for the next
  // round.
  needsDisplay_ = false;
  rasterDidChange(true);
  const auto draw = [this](gfx::Context& ctx) { drawInContext(ctx); };
  // The bitmap kind is handed no drawing function here, while the recording kind gets one. Both
  // take over the old backing store.
  if (backingStoreKind(*this) == BackingStoreKind::Bitmap)
    backing_ = deferBitmap(s_.bounds, contentsScale_, std::move(backing_));
  else
    backing_ = recordDrawing(s_.bounds, contentsScale_, draw, std::move(backing_));
}

void Layer::drawInContext(gfx::Context& ctx) {
  if (delegate_) delegate_->drawLayer(*this, ctx);
}

bool Layer::hasDrawnContent() const { return backing_ != nullptr; }

void Layer::setNeedsLayout() {
  needsLayout_ = true;
  markTreeDirty();
  DisplayCycle::request();
}

// Starts from the highest superlayer that needs layout, not the nearest, because its layout may
// change the size of everything below. If none does, it starts from this layer.
void Layer::layoutIfNeeded() {
  UI_ASSERT_MAIN_THREAD();
  Layer* top = this;
  for (Layer* p = superlayer_; p; p = p->superlayer_)
    if (p->needsLayout_) top = p;
  // Keep the top alive while it lays out (layout code may drop the last other reference).
  auto hold = top->weak_from_this().lock();
  top->layoutTree();
}

void Layer::layoutTree() {
  // The mark is not cleared here; settleTreeDirty() does that at commit, once display is settled
  // too.
  if (!treeDirty_) return;  // nothing below needs layout
  if (needsLayout_) {
    // Cleared first, so a request made during layoutSublayers() stays set for another round.
    needsLayout_ = false;
    layoutSublayers();
  }
  if (mask_) mask_->layoutTree();
  // As held, each sublayer kept while it lays out; a change of the list leaves this layer
  // needing layout, so the display cycle's next round reaches what it moved.
  for (size_t i = 0; i < sublayers_.size(); ++i) {
    // Reached by index and held by a copied pointer: layout code may add or remove sublayers,
    // which would leave an iterator or a reference dangling.
    const LayerPtr s = sublayers_[i];
    s->layoutTree();
  }
}

void Layer::layoutSublayers() {
  if (delegate_) delegate_->layoutSublayersOfLayer(*this);
}

void Layer::markCommittedTree() {
  if (!treeDirty_) return;  // committed already, all of it
  // From the first commit on, actionForKey() may give default animations; values set on a new
  // layer before that take effect without one.
  committed_ = true;
  if (mask_) mask_->markCommittedTree();
  for (auto& s : sublayers_) s->markCommittedTree();
  // Must come after the sublayers, whose own marks it reads.
  settleTreeDirty();
}

void Layer::markTreeDirty() {
  // A set layer has every superlayer set already.
  for (Layer* l = this; l && !l->treeDirty_; l = l->superlayer_) l->treeDirty_ = true;
}

void Layer::settleTreeDirty() {
  // A layer with a mask stays dirty for good: the mask has no superlayer, so a mark set on it
  // never climbs to this layer and the walks must look each time.
  bool dirty = needsLayout_ || needsDisplay_ || !committed_ || mask_;
  for (size_t i = 0; i < sublayers_.size() && !dirty; ++i) dirty = sublayers_[i]->treeDirty_;
  treeDirty_ = dirty;
}

// ---------------------------------------------------------------- actions

void Layer::setAction(const std::string& key, AnimationPtr action) { actions_[key] = std::move(action); }

// Removing an action brings back the default one, while a null action stored under the key turns
// animation off for it.
void Layer::removeAction(const std::string& key) { actions_.erase(key); }

void Layer::clearActions() { actions_.clear(); }

bool Layer::isAnimatableKey(std::string_view key) const { return hasValue(animatableValue(key)); }

// Asks the delegate first, then the layer's own table, then falls back to a basic animation with
// the transaction's duration and curve. An answer from the first two is final even when it is
// null, which means no animation.
AnimationPtr Layer::actionForKey(std::string_view key) {
  if (delegate_) {
    if (auto answer = delegate_->actionForLayer(*this, key)) return *answer;
  }
  if (auto it = actions_.find(key); it != actions_.end()) return it->second;
  if (!committed_ || Transaction::disableActions() || !isAnimatableKey(key)) return nullptr;
  auto a = std::make_shared<BasicAnimation>(std::string(key));
  a->setDuration(Transaction::animationDuration());
  a->setTimingFunction(Transaction::animationTimingFunction());
  return a;
}

// ---------------------------------------------------------------- animations

void Layer::addAnimation(const AnimationPtr& animation, std::string key) {
  UI_ASSERT_MAIN_THREAD();
  if (!animation) return;
  // The engine is given a shared pointer, which a layer on the stack cannot provide.
  auto self = std::static_pointer_cast<Layer>(weak_from_this().lock());
  if (!self) {
    reportError("layers must live in std::shared_ptr to run animations; ignored");
    return;
  }
  const bool transition = dynamic_cast<const Transition*>(animation.get()) != nullptr;
  // Unnamed animations get a fresh number each and run side by side; unnamed transitions share one
  // key, so a new one replaces the old.
  if (key.empty()) key = transition ? Transition::kKey : "ui.animation." + std::to_string(++nextAnimationKey_);
  gfx::Image before;
  if (transition && !Animation::isInstant()) {
    // The picture as shown now (a transition still running included) is what changes.
    before = renderLayerToImage(*this, std::max(contentsScale_, Screen::main().scale()));
  }
  // Must follow the picture above, which still needs the replaced animation. The replaced one is
  // told it did not finish.
  for (size_t i = 0; i < animations_.size(); ++i)
    if (animations_[i].key == key) {
      removeEntryAt(i, false);
      break;
    }
  AnimationEntry e;
  e.key = std::move(key);
  // The layer runs its own copy, so the caller may change or reuse the object, and the open
  // completion groups are attached to the copy alone.
  e.animation = animation->copy();
  for (auto& g : Transaction::openCompletionGroups()) e.animation->groups_.push_back(g);
  for (auto& g : e.animation->groups_) g->add();
  double bt = e.animation->beginTime();
  // Kept in the layer's local time, as presentationAt() compares it; a begin time of zero or less
  // means now.
  e.begin = bt > 0 ? bt : currentLocalTime();
  e.instant = Animation::isInstant();
  e.before = std::move(before);
  animations_.push_back(std::move(e));
  rasterDidChange(false);
  AnimationEngine::shared().track(self);
  DisplayCycle::request();
}

void Layer::removeEntryAt(size_t index, bool finished) {
  // Moved out before the erase, because the stop notice below still needs the animation.
  AnimationEntry e = std::move(animations_[index]);
  animations_.erase(animations_.begin() + ptrdiff_t(index));
  rasterDidChange(false);
  if (!e.stopped) {
    AnimationPtr a = e.animation;
    AnimationEngine::shared().post([a, finished] { a->notifyStop(finished); });
  }
  DisplayCycle::request();
}

// addAnimation() keeps keys unique, so the first match is the one there is.
AnimationPtr Layer::animationForKey(std::string_view key) const {
  for (const auto& e : animations_)
    if (e.key == key) return e.animation;
  return nullptr;
}

void Layer::removeAnimation(std::string_view key) {
  for (size_t i = 0; i < animations_.size(); ++i)
    if (animations_[i].key == key) {
      removeEntryAt(i, false);
      // Returns at once, since the erase has shifted the indexes.
      return;
    }
}

void Layer::removeAllAnimations() {
  while (!animations_.empty()) removeEntryAt(0, false);
}

std::vector<std::string> Layer::animationKeys() const {
  std::vector<std::string> keys;
  for (const auto& e : animations_) keys.push_back(e.key);
  return keys;
}

// ---------------------------------------------------------------- media timing

void Layer::setSpeed(double speed) {
  timing_.speed = speed;
  timingChanged();
}

void Layer::setTimeOffset(double offset) {
  timing_.timeOffset = offset;
  timingChanged();
}

void Layer::setBeginTime(double begin) {
  timing_.beginTime = begin;
  timingChanged();
}

// The root starts from clock time and each layer below converts its superlayer's time. With begin
// time 10, speed 2 and offset 1, a parent time of 13 gives (13 - 10) * 2 + 1 = 7.
double Layer::localTimeAt(double time) const {
  const double parent = superlayer_ ? superlayer_->localTimeAt(time) : time;
  return (parent - timing_.beginTime) * timing_.speed + timing_.timeOffset;
}

double Layer::clockTimeFor(double local) const {
  // local = a * clock + b through the chain of superlayers.
  double a = 1, b = 0;
  // Collected from this layer up and then walked in reverse, because the root's timing applies
  // first.
  std::vector<const Layer*> chain;
  for (const Layer* l = this; l; l = l->superlayer_) chain.push_back(l);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const MediaTiming& t = (*it)->timing_;
    // Composes the same formula as localTimeAt(). For begin time 10, speed 2 and offset 1 the
    // result is a = 2, b = -19, so local time 7 comes back as (7 + 19) / 2 = 13.
    b = (b - t.beginTime) * t.speed + t.timeOffset;
    a *= t.speed;
  }
  // A speed of 0 anywhere in the chain freezes local time at b: that time has been reached since
  // ever, and any other never is.
  if (a == 0) return local == b ? -HUGE_VAL : HUGE_VAL;
  return (local - b) / a;
}

void Layer::timingChanged() {
  if (!animations_.empty()) AnimationEngine::shared().track(sharedAs<Layer>());
  // Replans even without animations here, since the local times of the layers below depend on this
  // one.
  AnimationEngine::shared().replan();
  DisplayCycle::request();
}

// ---------------------------------------------------------------- key paths and presentation

LayerValue Layer::animatableValue(std::string_view key) const { return s_.get(key); }

// Goes through the public setters, so a value set by key animates and redraws like a direct call.
// Each return runs the setter and then answers true; a value of the wrong type falls through to
// false.
bool Layer::setAnimatableValue(std::string_view key, const LayerValue& v) {
  auto num = std::get_if<double>(&v);
  auto col = std::get_if<gfx::Color>(&v);
  auto pt = std::get_if<gfx::Point>(&v);
  if (key == "bounds") {
    if (auto r = std::get_if<gfx::Rect>(&v)) return setBounds(*r), true;
  } else if (key == "position") {
    if (pt) return setPosition(*pt), true;
  } else if (key == "anchorPoint") {
    if (pt) return setAnchorPoint(*pt), true;
  } else if (key == "zPosition") {
    if (num) return setZPosition(*num), true;
  } else if (key == "transform") {
    if (auto t = std::get_if<gfx::AffineTransform>(&v)) return setTransform(*t), true;
  } else if (key == "opacity") {
    if (num) return setOpacity(*num), true;
  } else if (key == "backgroundColor") {
    if (col) return setBackgroundColor(*col), true;
  } else if (key == "cornerRadius") {
    if (num) return setCornerRadius(*num), true;
  } else if (key == "borderWidth") {
    if (num) return setBorderWidth(*num), true;
  } else if (key == "borderColor") {
    if (col) return setBorderColor(*col), true;
  } else if (key == "shadowColor") {
    if (col) return setShadowColor(*col), true;
  } else if (key == "shadowOpacity") {
    if (num) return setShadowOpacity(*num), true;
  } else if (key == "shadowOffset") {
    if (auto s = std::get_if<gfx::Size>(&v)) return setShadowOffset(*s), true;
  } else if (key == "shadowRadius") {
    if (num) return setShadowRadius(*num), true;
  }
  return false;
}

LayerValue Layer::valueForKeyPath(std::string_view keyPath) const {
  auto [base, sub] = splitKeyPath(keyPath);
  return componentOf(animatableValue(base), sub);
}

// Reads the whole model value, changes one component and writes it back, so the other components
// survive. An unknown key or a component that does not fit leaves the layer unchanged.
bool Layer::setValueForKeyPath(std::string_view keyPath, const LayerValue& value) {
  auto [base, sub] = splitKeyPath(keyPath);
  LayerValue whole = animatableValue(base);
  if (!hasValue(whole)) return false;
  if (!setComponent(whole, sub, value)) return false;
  return setAnimatableValue(base, whole);
}

Presentation Layer::presentationAt(double time) const {
  if (animations_.empty()) return {};
  detail::PresentationBuilder builder(*this);
  for (const auto& e : animations_) {
    // An instant animation is asked for its state at infinite time, past any end, whatever the
    // clock says.
    double parentTime = e.instant ? HUGE_VAL : localTimeAt(time) - e.begin;
    // An animation with no local time at this moment adds nothing. The others are applied in the
    // order they were added.
    if (auto local = e.animation->localTime(parentTime)) e.animation->applyAt(*local, builder);
  }
  return Presentation(builder.take());
}

LayerState Layer::presentation() const {
  // Without animations the model is the answer, and the clock need not be read.
  if (animations_.empty()) return s_;
  return presentationAt(currentMediaTime()).apply(s_);
}

LayerValue Layer::presentationValueForKeyPath(std::string_view keyPath) const {
  auto [base, sub] = splitKeyPath(keyPath);
  if (animations_.empty()) return componentOf(animatableValue(base), sub);
  Presentation p = presentationAt(currentMediaTime());
  const LayerValue* v = p.find(base);
  // A key no animation touches falls back to the model value.
  return componentOf(v ? *v : animatableValue(base), sub);
}

// ---------------------------------------------------------------- coordinates and hit testing

gfx::AffineTransform Layer::transformToRoot(bool includeRoot) const {
  gfx::AffineTransform m;
  for (const Layer* l = this; l; l = l->superlayer_) {
    // Leaving out the root's own placement gives coordinates inside the root; for the root itself
    // that is the identity.
    if (!l->superlayer_ && !includeRoot) break;
    m = m.concat(l->s_.toSuperlayer());
  }
  return m;
}

gfx::Point Layer::convertPointToLayer(gfx::Point p, const Layer* layer) const {
  if (layer == this) return p;
  // A null layer stands for the root's own coordinates.
  if (!layer) return transformToRoot(false).apply(p);
  // Goes up through this layer's chain and down through the other's. Both include the root's
  // placement, so they meet in the space around the root.
  return transformToRoot(true).concat(layer->transformToRoot(true).inverted()).apply(p);
}

gfx::Point Layer::convertPointFromLayer(gfx::Point p, const Layer* layer) const {
  if (layer == this) return p;
  if (!layer) return transformToRoot(false).inverted().apply(p);
  // Converting from a layer is that layer converting to this one, so the path is written once.
  return layer->convertPointToLayer(p, this);
}

gfx::Rect Layer::convertRectToLayer(const gfx::Rect& r, const Layer* layer) const {
  if (layer == this) return r;
  if (!layer) return transformToRoot(false).apply(r);
  return transformToRoot(true).concat(layer->transformToRoot(true).inverted()).apply(r);
}

gfx::Rect Layer::convertRectFromLayer(const gfx::Rect& r, const Layer* layer) const {
  if (layer == this) return r;
  if (!layer) return transformToRoot(false).inverted().apply(r);
  return layer->convertRectToLayer(r, this);
}

// Takes a point in the superlayer's coordinates and gives the frontmost layer there, or null.
LayerPtr Layer::hitTest(gfx::Point p) {
  if (hidden_) return nullptr;
  gfx::Point local = s_.toSuperlayer().inverted().apply(p);
  bool inside = containsPoint(local);
  // Without masking the search goes on, since sublayers may reach outside the bounds and still be
  // hit.
  if (masksToBounds_ && !inside) return nullptr;
  std::vector<LayerPtr> order = sublayers_;
  // Sorts a copy, as the list's own order must stay. Layers A, B, C with zPosition 0, 5, 0 become
  // A, C, B and are asked from the end: B, C, A. The stable sort keeps later sublayers in front
  // among equals.
  std::stable_sort(order.begin(), order.end(),
                   [](const LayerPtr& a, const LayerPtr& b) { return a->s_.zPosition < b->s_.zPosition; });
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    if (LayerPtr hit = (*it)->hitTest(local)) return hit;
  return inside ? std::static_pointer_cast<Layer>(shared_from_this()) : nullptr;
}

std::string Layer::description() const {
  char buf[160];
  gfx::Rect f = frame();
  // The class name is printed by its length and needs no terminating null; a text too long for the
  // buffer is cut off.
  std::snprintf(buf, sizeof buf, "<%.*s: %p; frame = (%g %g; %g %g)>", int(className().size()), className().data(),
                static_cast<const void*>(this), f.x(), f.y(), f.width(), f.height());
  return buf;
}

}  // namespace ui
