#pragma once
// UIView(LinearLayout) and UIView(LinearLayoutEX): a small linear layout engine for any view.
//
// A container is given a group of member views and an orientation (0 vertical, 1 horizontal).
// Members are placed one after another along the main axis, aligned or stretched across the
// other axis by their gravity bits, and spare length is shared among the members that ask for it
// by weight. The container then observes its own "frame" (the frame setter publishes it): each
// setting re-lays its members out on a later turn of the main run loop (never inside the
// setter), so nested containers ripple one level per turn. When the innermost containers have
// re-laid out, their superview counts them (`kvoCount`); once all of its members have reported,
// it tells its own container in turn, and the outermost one gets linearLayoutAllKvoEnd.
//
// Per view properties (attached to the view object; unset reads the default):
//   orientation -1, gravity 0, padding zero (top, left, bottom, right), orgSize zero (the natural
//   size given at creation), weight 0, linearLayoutTag -1 (index in the group that added it),
//   kvoCount 0, layoutBlock none (called once with the member after its first layout).
//
// Horizontal pass (the vertical one swaps the axes, and the bits: 1/2/16 for 4/8/64, 32/256
// for 128/512), with Wc x Hc the container's linearLayoutFrame size:
//   A = sum(left + right + natural width), P = sum(left + right), Wt = sum of the weights of the
//   members with 128 or 512, F = sum of the natural widths of the others, spare S = Wc - P - F.
//   Across: a member whose natural height plus paddings is above Hc and has 256 (below Hc and has
//   32) takes Hc less its paddings (its natural height when that is negative); otherwise it sits
//   at its top padding, at Hc - bottom - height with 2 (and without 1), centred with 16.
//   Along: when A is above Wc and the member has 512 (below and has 128) it takes the share
//   weight / Wt (1 when Wt is 0) of S; otherwise members follow each other with their paddings;
//   with 8 (and without 4) the first member starts the group so that it ends at the right edge,
//   with 64 so that the group is centred.
//
// A bad orientation throws LinearLayoutError ("配置线性布局错误") after the members were added
// and the observation started; such a container is not laid out on later frame changes.
//
// Containers must call removeAllLinearObserver before they are destroyed only if they want the
// observation to end earlier: the observation is released with the container.
//
// Main thread only; the re-layout always runs on the main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Foundation/Object.h"
#include "Graphics/Geometry.h"
#include "UIKit/View.h"

namespace yrk {

enum LLGravity : int32_t {
  LLGravityTop = 1,
  LLGravityBottom = 2,
  LLGravityLeft = 4,
  LLGravityRight = 8,
  LLGravityCenterVertical = 16,
  LLGravityFillHeight = 32,
  LLGravityCenterHorizontal = 64,
  LLGravityFillWidth = 128,
  LLGravityFitHeight = 256,
  LLGravityFitWidth = 512,
};

// The exception a group with an orientation other than 0 or 1 raises.
class LinearLayoutError : public std::invalid_argument {
 public:
  static constexpr const char* kName = "配置线性布局错误";
  LinearLayoutError() : std::invalid_argument(kName) {}
};

// A view that wants to hear that a nested layout below it has settled derives from this too.
class LinearLayoutSettleHook {
 public:
  virtual ~LinearLayoutSettleHook() = default;
  virtual void linearLayoutAllKvoEnd() {}
};

// Observes one key path of a view and performs its action on the main thread, on a later turn,
// with itself as argument. It does not keep the observed view alive.
class LinearLayoutObserver : public fnd::Object {
  FND_CLASS(LinearLayoutObserver)

 public:
  using Action = std::function<void(ui::View& observed, LinearLayoutObserver& observer)>;

  LinearLayoutObserver() = default;
  ~LinearLayoutObserver() override;

  // Keeps the view, the key path and the action; registers for the key path when a view is given.
  void attachBeObserver(const std::shared_ptr<ui::View>& object, const std::string& keyPath, uint32_t options,
                        Action action);
  void removeLinearObserver();

  // Plain accessors: they change what a report is compared with and whom the action is performed
  // on, not the registration, which stays with the view given to attachBeObserver until
  // removeLinearObserver.
  std::shared_ptr<ui::View> beObserver() const { return beObserver_.lock(); }
  void setBeObserver(const std::shared_ptr<ui::View>& object) { beObserver_ = object; }
  const std::string& keyPath() const { return keyPath_; }
  void setKeyPath(std::string keyPath) { keyPath_ = std::move(keyPath); }
  const Action& action() const { return action_; }
  void setAction(Action action) { action_ = std::move(action); }

 private:
  void observed(const std::string& keyPath);

  std::weak_ptr<ui::View> beObserver_;
  std::weak_ptr<ui::View> registeredWith_;
  std::string keyPath_;
  Action action_;
  uint64_t token_ = 0;
};

namespace UIView_LinearLayout {

using LayoutBlock = std::function<void(ui::View& member)>;

// --- Properties
int32_t orientation(const ui::View& view);
void setOrientation(ui::View& view, int32_t orientation);
int32_t gravity(const ui::View& view);
void setGravity(ui::View& view, int32_t gravity);
gfx::EdgeInsets padding(const ui::View& view);
void setPadding(ui::View& view, gfx::EdgeInsets padding);
gfx::Size orgSize(const ui::View& view);
void setOrgSize(ui::View& view, gfx::Size size);
float weight(const ui::View& view);
void setWeight(ui::View& view, float weight);
int64_t linearLayoutTag(const ui::View& view);
void setLinearLayoutTag(ui::View& view, int64_t tag);
int64_t kvoCount(const ui::View& view);
void setKvoCount(ui::View& view, int64_t count);
LayoutBlock layoutBlock(const ui::View& view);
void setLayoutBlock(ui::View& view, LayoutBlock block);
std::shared_ptr<LinearLayoutObserver> linearLayoutObserver(const ui::View& view);
void setLinearLayoutObserver(ui::View& view, std::shared_ptr<LinearLayoutObserver> observer);
// The container's members in order (empty when it has none). A container that rebuilds its
// group removes the old members from the view and empties the list first.
std::vector<ui::ViewPtr> subLinearViews(const ui::View& view);
void setSubLinearViews(ui::View& view, std::vector<ui::ViewPtr> members);

// --- Members
// A new T (a view class whose constructor takes a frame) of frame (0, 0, size) with the layout
// properties set and orgSize = size.
template <class T = ui::View>
std::shared_ptr<T> creatLinearLayoutMemberViewWithSize(gfx::Size size, int32_t gravity, gfx::EdgeInsets padding,
                                                       double weight, LayoutBlock block);
template <class T = ui::View>
std::shared_ptr<T> creatLinearLayoutMemberViewWithSize(gfx::Size size, int32_t gravity, gfx::EdgeInsets padding,
                                                       LayoutBlock block) {
  return creatLinearLayoutMemberViewWithSize<T>(size, gravity, padding, 0, std::move(block));
}
template <class T = ui::View>
std::shared_ptr<T> creatLinearLayoutMemberViewWithSize(gfx::Size size, int32_t gravity, LayoutBlock block) {
  return creatLinearLayoutMemberViewWithSize<T>(size, gravity, gfx::EdgeInsets{}, 0, std::move(block));
}
template <class T = ui::View>
std::shared_ptr<T> creatLinearLayoutMemberViewWithSize(gfx::Size size, LayoutBlock block) {
  return creatLinearLayoutMemberViewWithSize<T>(size, 0, gfx::EdgeInsets{}, 0, std::move(block));
}

// Sets the layout properties of a member made elsewhere.
void configureMember(ui::View& member, gfx::Size size, int32_t gravity, gfx::EdgeInsets padding, double weight,
                     LayoutBlock block);

// --- Groups
// Adds the group and lays it out (see the top of this file); throws LinearLayoutError for an
// orientation other than 0 or 1.
void addLinearLayoutVirudWithOrientation(ui::View& container, int32_t orientation,
                                         const std::vector<ui::ViewPtr>& memberViews);
// The last direct subview with that linearLayoutTag, or null.
ui::ViewPtr viewWithLinearLayoutTag(const ui::View& view, int64_t tag);
// The frame; for a scroll view, the frame's origin with the content size.
gfx::Rect linearLayoutFrame(const ui::View& view);
// Ends the frame observation of this container and, recursively, of its member containers.
void removeAllLinearObserver(ui::View& view);
// Calls the view's LinearLayoutSettleHook, when it has one.
void linearLayoutAllKvoEnd(ui::View& view);

// Re-lays the container out at once by its orientation (0 or 1; other values do nothing).
void relayoutLinearViews(ui::View& container);

template <class T>
std::shared_ptr<T> creatLinearLayoutMemberViewWithSize(gfx::Size size, int32_t gravity, gfx::EdgeInsets padding,
                                                       double weight, LayoutBlock block) {
  auto view = std::make_shared<T>(gfx::Rect{0, 0, size.width, size.height});
  configureMember(*view, size, gravity, padding, weight, std::move(block));
  return view;
}

}  // namespace UIView_LinearLayout

namespace UIView_LinearLayoutEX {
// A plain member of zero size with gravity 160 and the padding, as a horizontal group of one: it
// fills the container less the padding.
ui::ViewPtr addLLFillView(ui::View& container, gfx::EdgeInsets padding, UIView_LinearLayout::LayoutBlock block);
// A plain member of the size with gravity 80, as a horizontal group of one: centred both ways.
ui::ViewPtr addLLCenterView(ui::View& container, gfx::Size size, UIView_LinearLayout::LayoutBlock block);
}  // namespace UIView_LinearLayoutEX

}  // namespace yrk
