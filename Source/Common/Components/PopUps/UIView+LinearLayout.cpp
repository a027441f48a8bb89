/*
 * Places a container's member views in a row or a column, and repeats this whenever the
 * container's frame changes. The settings live in one state object attached to each view; adding a
 * group stores the members, starts the frame observation and runs the first pass at once. A later
 * frame change is queued on the main run loop, where the container is laid out again; the frames
 * this sets make nested containers do the same on further turns. Containers without nested ones
 * then report upwards, and each level passes the report on once its count equals its number of
 * members.
 */
#include "UIView+LinearLayout.h"

#include <algorithm>

#include "Foundation/KeyValueObserving.h"
#include "Foundation/RunLoop.h"
#include "UIKit/ScrollView.h"

namespace yrk {

namespace linear_layout_detail {

constexpr char kStateKey[] = "yrk.LinearLayout";

// Every layout property of one view, attached to it as one object.
class LayoutState : public fnd::Object {
  FND_CLASS(LinearLayoutState)

 public:
  // -1 stands for "not a container yet": relayoutLinearViews runs a pass for 0 and 1 and ignores
  // the rest.
  int32_t orientation = -1;
  int32_t gravity = 0;
  gfx::EdgeInsets padding;
  // Kept apart from the frame because a pass may stretch or shrink the frame. Each pass starts
  // from this size again, so repeated passes do not build on each other's results.
  gfx::Size orgSize;
  float weight = 0;
  int64_t linearLayoutTag = -1;
  // Reports received in the current round; memberSettled sets it back to 0 when the round is
  // complete.
  int64_t kvoCount = 0;
  UIView_LinearLayout::LayoutBlock layoutBlock;
  // The view owns its observer while the observer holds the view weakly, so the two do not keep
  // each other alive.
  std::shared_ptr<LinearLayoutObserver> observer;
  // May hold null entries, since a group is appended as given; the code that walks the list skips
  // or removes them.
  std::vector<ui::ViewPtr> members;
};

// One shared, read-only object answers for views that have no state of their own, so reading a
// property attaches nothing.
const LayoutState& defaults() {
  static const LayoutState none;
  return none;
}

const LayoutState& stateOf(const ui::View& view) {
  auto state = view.associatedValue(kStateKey).objectAs<LayoutState>();
  // The attached object lives as long as the view, so the reference stays valid.
  return state ? *state : defaults();
}

// The first write attaches the state; later writes find the same object, so properties set one by
// one add up.
LayoutState& mutableStateOf(ui::View& view) {
  auto state = view.associatedValue(kStateKey).objectAs<LayoutState>();
  if (!state) {
    state = std::make_shared<LayoutState>();
    view.setAssociatedValue(kStateKey, fnd::Value(state));
  }
  return *state;
}

// One axis of a pass: how a rectangle, a padding and the gravity bits read along it.
struct Axis {
  bool horizontal;
  double origin(const gfx::Rect& r) const { return horizontal ? r.origin.x : r.origin.y; }
  double length(const gfx::Rect& r) const { return horizontal ? r.size.width : r.size.height; }
  double length(const gfx::Size& s) const { return horizontal ? s.width : s.height; }
  // The conditional yields the chosen field itself, not a copy, so the assignment writes into the
  // rectangle.
  void setOrigin(gfx::Rect& r, double v) const { (horizontal ? r.origin.x : r.origin.y) = v; }
  void setLength(gfx::Rect& r, double v) const { (horizontal ? r.size.width : r.size.height) = v; }
  double lead(const gfx::EdgeInsets& p) const { return horizontal ? p.left : p.top; }
  double trail(const gfx::EdgeInsets& p) const { return horizontal ? p.right : p.bottom; }
  int32_t startBit() const { return horizontal ? LLGravityLeft : LLGravityTop; }
  int32_t endBit() const { return horizontal ? LLGravityRight : LLGravityBottom; }
  int32_t centerBit() const { return horizontal ? LLGravityCenterHorizontal : LLGravityCenterVertical; }
  int32_t fillBit() const { return horizontal ? LLGravityFillWidth : LLGravityFillHeight; }
  int32_t fitBit() const { return horizontal ? LLGravityFitWidth : LLGravityFitHeight; }
  Axis other() const { return Axis{!horizontal}; }
};

// Lays the members of `container` out along `main` (see the header).
void runPass(ui::View& container, Axis main) {
  const Axis cross = main.other();
  // Works on a copy, so the loops below do not depend on the stored list staying unchanged while
  // frames are set.
  std::vector<ui::ViewPtr> members = stateOf(container).members;
  members.erase(std::remove(members.begin(), members.end(), nullptr), members.end());
  // Just the lengths are used: members are placed in the container's own coordinates, where its
  // origin plays no part.
  const gfx::Rect frame = UIView_LinearLayout::linearLayoutFrame(container);
  const double mainLen = main.length(frame);
  const double crossLen = cross.length(frame);

  // The first loop must see all members before any is placed, because both the spare length and
  // the choice between fit and fill depend on the sums.
  double total = 0, paddings = 0, weights = 0, fixed = 0;
  for (const auto& s : members) {
    const LayoutState& st = stateOf(*s);
    const double pad = main.lead(st.padding) + main.trail(st.padding);
    total += pad + main.length(st.orgSize);
    paddings += pad;
    // Either bit puts the member on the weighted side, so its natural length is left out of the
    // fixed sum and is shared out again through spare.
    if (st.gravity & (main.fillBit() | main.fitBit()))
      weights += st.weight;
    else
      fixed += main.length(st.orgSize);
  }
  // With a width of 260, a fixed member of 60 and no paddings, 200 is spare; weights 1 and 3 turn
  // that into 50 and 150.
  const double spare = mainLen - paddings - fixed;

  const ui::View* previous = nullptr;
  for (const auto& s : members) {
    const LayoutState& st = stateOf(*s);
    gfx::Rect r{0, 0, st.orgSize.width, st.orgSize.height};
    const double lead = main.lead(st.padding);
    // Where the member starts when it simply follows the previous one.
    double follow = lead;
    if (previous) {
      // Reads the frame the previous turn of this loop has just set, so members must be handled in
      // order. With paddings of 5 on both sides and widths of 50, the second member starts at 5 +
      // 5 + 5 + 50 = 65.
      const gfx::Rect pf = previous->frame();
      follow += main.trail(stateOf(*previous).padding) + main.origin(pf) + main.length(pf);
    }

    // Across.
    const double need = cross.length(st.orgSize) + cross.lead(st.padding) + cross.trail(st.padding);
    if (need == crossLen) {
      cross.setOrigin(r, cross.lead(st.padding));
    } else {
      // A member that needs too much looks at its fit bit and one that needs less at its fill bit,
      // so either bit alone acts in one direction.
      const int32_t flag = need > crossLen ? cross.fitBit() : cross.fillBit();
      cross.setOrigin(r, cross.lead(st.padding));
      if (st.gravity & flag) {
        const double len = crossLen - cross.lead(st.padding) - cross.trail(st.padding);
        // When the paddings alone exceed the container, the natural length stays: 30 - 20 - 20 is
        // -10, so a member 40 high remains 40 high and starts at its top padding of 20.
        if (len >= 0) cross.setLength(r, len);
      } else {
        // Across a group the start bit is the main axis's start bit of the other orientation.
        const int32_t crossStart = cross.startBit(), crossEnd = cross.endBit();
        // The start bit wins over the end bit. In a height of 50, a member 10 high with a bottom
        // padding of 4 lands at 50 - 4 - 10 = 36.
        if (!(st.gravity & crossStart) && (st.gravity & crossEnd))
          cross.setOrigin(r, crossLen - cross.trail(st.padding) - cross.length(r));
        // Comes last and so overrides both edges. It centres the bare length and leaves the
        // paddings out: (50 - 10) / 2 = 20.
        if (st.gravity & cross.centerBit()) cross.setOrigin(r, (crossLen - cross.length(r)) / 2);
      }
    }

    // Along.
    if (total == mainLen) {
      main.setOrigin(r, follow);
    } else {
      const int32_t flag = total > mainLen ? main.fitBit() : main.fillBit();
      if (st.gravity & flag) {
        // When the weights sum to 0 the share is 1, which is what lets a single filler of weight
        // 0, such as the one from addLLFillView, take all the spare length.
        const double share = weights != 0 ? st.weight / weights : 1.0;
        main.setOrigin(r, follow);
        main.setLength(r, share * spare);
      } else {
        main.setOrigin(r, follow);
        // Positive when the group is shorter than the container. Moving the first member is enough
        // to move the group, as the others follow its frame: for two members 40 wide with paddings
        // of 10 in a width of 300, room is 180 and they start at 190 and 250.
        const double room = mainLen - total;
        if (!(st.gravity & main.startBit()) && (st.gravity & main.endBit()) && !previous)
          main.setOrigin(r, room > 0 ? room + lead : room - lead);
        if (st.gravity & main.centerBit())
          main.setOrigin(r, previous ? follow : (room > 0 ? (room + lead) / 2 : (room - lead) / 2));
      }
    }
    // Must happen before the next member reads this frame through previous. If the member is an
    // observed container, the change also queues its own pass.
    s->setFrame(r);
    previous = s.get();
  }
}

bool hasMembers(const ui::View& view) { return !stateOf(view).members.empty(); }

// One member container of `parent` has settled; see the header.
void memberSettled(ui::View& parent) {
  LayoutState& st = mutableStateOf(parent);
  st.kvoCount += 1;
  // With two members the first report stops here at 1 and the second goes on at 2, so the level
  // above hears once per round.
  if (st.kvoCount != int64_t(st.members.size())) return;
  auto grand = parent.superview();
  if (grand && hasMembers(*grand))
    memberSettled(*grand);
  else
    UIView_LinearLayout::linearLayoutAllKvoEnd(parent);
  // Cleared after the report has gone up, so the next round counts from zero again.
  mutableStateOf(parent).kvoCount = 0;
}

// The container's answer to a frame change (on a later turn of the main loop).
void handleFrameChange(ui::View& container, LinearLayoutObserver&) {
  // The members get their new frames first; a report sent before that would announce a layout that
  // is not done.
  UIView_LinearLayout::relayoutLinearViews(container);
  auto parent = container.superview();
  if (!parent || !hasMembers(*parent)) return;
  const auto members = stateOf(container).members;
  // A container with nested containers does not report from here. Its turn comes through
  // memberSettled, when the containers inside it have reported.
  const bool leaf =
      std::none_of(members.begin(), members.end(), [](const ui::ViewPtr& m) { return m && hasMembers(*m); });
  if (leaf) memberSettled(*parent);
}

}  // namespace linear_layout_detail

// ------------------------------------------------------------------ LinearLayoutObserver

LinearLayoutObserver::~LinearLayoutObserver() { removeLinearObserver(); }

void LinearLayoutObserver::attachBeObserver(const std::shared_ptr<ui::View>& object, const std::string& keyPath,
                                            uint32_t options, Action action) {
  // Ends an earlier registration, so one observer has at most one. It also clears the key path and
  // therefore has to run before the new one is stored.
  removeLinearObserver();
  beObserver_ = object;
  keyPath_ = keyPath;
  action_ = std::move(action);
  if (!object) return;
  registeredWith_ = object;
  // The observer must already be owned by a shared_ptr here. The callback holds it weakly, so the
  // registration does not prolong its life.
  std::weak_ptr<LinearLayoutObserver> weakSelf =
      std::static_pointer_cast<LinearLayoutObserver>(shared_from_this());
  token_ = fnd::KeyValueObserving::addObserver(*object, keyPath, options,
                                               [weakSelf](const std::string& path, fnd::Object&, const fnd::Value&) {
                                                 if (auto self = weakSelf.lock()) self->observed(path);
                                               });
}

void LinearLayoutObserver::observed(const std::string& keyPath) {
  if (!action_ || keyPath != keyPath_) return;
  // Takes the view set last through setBeObserver, which may differ from the one that sent the
  // report.
  auto object = beObserver_.lock();
  if (!object) return;
  std::weak_ptr<ui::View> weakObject = object;
  std::weak_ptr<LinearLayoutObserver> weakSelf = std::static_pointer_cast<LinearLayoutObserver>(shared_from_this());
  // Queued instead of called, so the action does not run inside the frame setter. Both sides are
  // held weakly: if the view or the observer is gone by then, the turn does nothing.
  fnd::RunLoop::main().perform([weakObject, weakSelf] {
    auto view = weakObject.lock();
    auto self = weakSelf.lock();
    if (!view || !self || !self->action_) return;
    // Runs a copy, so the action may replace the observer's action without destroying the function
    // being executed.
    Action action = self->action_;
    action(*view, *self);
  });
}

// Leaves the action and beObserver in place. Calling it again has no further effect, since the
// token is 0 by then.
void LinearLayoutObserver::removeLinearObserver() {
  // The registration lives on the view it was made with, whatever beObserver became since.
  auto object = registeredWith_.lock();
  if (object && token_) fnd::KeyValueObserving::removeObserver(*object, token_);
  registeredWith_.reset();
  token_ = 0;
  keyPath_.clear();
}

// ------------------------------------------------------------------ UIView(LinearLayout)

namespace UIView_LinearLayout {

using linear_layout_detail::mutableStateOf;
using linear_layout_detail::stateOf;

// The getters read the shared defaults for an untouched view; the setters attach a state and
// neither move the view nor start a pass.
int32_t orientation(const ui::View& v) { return stateOf(v).orientation; }
void setOrientation(ui::View& v, int32_t o) { mutableStateOf(v).orientation = o; }
int32_t gravity(const ui::View& v) { return stateOf(v).gravity; }
void setGravity(ui::View& v, int32_t g) { mutableStateOf(v).gravity = g; }
gfx::EdgeInsets padding(const ui::View& v) { return stateOf(v).padding; }
void setPadding(ui::View& v, gfx::EdgeInsets p) { mutableStateOf(v).padding = p; }
gfx::Size orgSize(const ui::View& v) { return stateOf(v).orgSize; }
void setOrgSize(ui::View& v, gfx::Size s) { mutableStateOf(v).orgSize = s; }
float weight(const ui::View& v) { return stateOf(v).weight; }
void setWeight(ui::View& v, float w) { mutableStateOf(v).weight = w; }
int64_t linearLayoutTag(const ui::View& v) { return stateOf(v).linearLayoutTag; }
// Stored as a 32-bit value, as the tag always was.
void setLinearLayoutTag(ui::View& v, int64_t t) { mutableStateOf(v).linearLayoutTag = int32_t(t); }
int64_t kvoCount(const ui::View& v) { return stateOf(v).kvoCount; }
void setKvoCount(ui::View& v, int64_t c) { mutableStateOf(v).kvoCount = c; }
LayoutBlock layoutBlock(const ui::View& v) { return stateOf(v).layoutBlock; }
void setLayoutBlock(ui::View& v, LayoutBlock b) { mutableStateOf(v).layoutBlock = std::move(b); }
std::shared_ptr<LinearLayoutObserver> linearLayoutObserver(const ui::View& v) { return stateOf(v).observer; }
void setLinearLayoutObserver(ui::View& v, std::shared_ptr<LinearLayoutObserver> o) {
  auto& st = mutableStateOf(v);
  auto old = std::move(st.observer);
  st.observer = std::move(o);
  // Unregistered explicitly, because someone else may still hold the old observer and its
  // destructor would then not run yet.
  if (old) old->removeLinearObserver();
}
std::vector<ui::ViewPtr> subLinearViews(const ui::View& v) { return stateOf(v).members; }
// Replaces the list alone: subviews, tags and frames stay as they are.
void setSubLinearViews(ui::View& v, std::vector<ui::ViewPtr> members) { mutableStateOf(v).members = std::move(members); }

void configureMember(ui::View& member, gfx::Size size, int32_t gravity, gfx::EdgeInsets padding, double weight,
                     LayoutBlock block) {
  auto& st = mutableStateOf(member);
  st.gravity = gravity;
  st.padding = padding;
  st.weight = float(weight);
  st.layoutBlock = std::move(block);
  st.orgSize = size;
}

void addLinearLayoutVirudWithOrientation(ui::View& container, int32_t orientation,
                                         const std::vector<ui::ViewPtr>& memberViews) {
  auto& st = mutableStateOf(container);
  // Appends, so a further call extends the group, and the pass below covers old and new members
  // alike.
  st.members.insert(st.members.end(), memberViews.begin(), memberViews.end());
  for (size_t k = 0; k < memberViews.size(); ++k) {
    if (!memberViews[k]) continue;
    // Tags count from 0 in each call. If a subview already has this tag, the new view is neither
    // tagged nor added, which is why old members must leave the view before a rebuild.
    if (viewWithLinearLayoutTag(container, int64_t(k))) continue;
    setLinearLayoutTag(*memberViews[k], int64_t(k));
    container.addSubview(memberViews[k]);
  }
  auto observer = std::make_shared<LinearLayoutObserver>();
  setLinearLayoutObserver(container, observer);
  // Requires a container owned by a shared_ptr; one on the stack would make shared_from_this
  // throw.
  auto self = std::static_pointer_cast<ui::View>(container.shared_from_this());
  observer->attachBeObserver(self, "frame", fnd::KeyValueObservingOptionNew | fnd::KeyValueObservingOptionOld,
                             linear_layout_detail::handleFrameChange);
  // Stored even when it is invalid: relayoutLinearViews then finds a value it ignores, whatever
  // orientation was there before.
  mutableStateOf(container).orientation = orientation;
  if (orientation != 0 && orientation != 1) throw LinearLayoutError();
  relayoutLinearViews(container);
  // Runs after the pass, so a block sees its member's computed frame. Members from earlier calls
  // are not visited, and their blocks do not run again.
  for (const auto& m : memberViews) {
    if (!m) continue;
    if (auto block = stateOf(*m).layoutBlock) block(*m);
  }
}

void relayoutLinearViews(ui::View& container) {
  const int32_t o = stateOf(container).orientation;
  if (o == 0 || o == 1) linear_layout_detail::runPass(container, linear_layout_detail::Axis{o == 1});
}

ui::ViewPtr viewWithLinearLayoutTag(const ui::View& view, int64_t tag) {
  const auto subs = view.subviews();
  // Searches from the end, so the subview added last wins among equal tags. Views without a tag
  // read as -1 and are found by asking for -1.
  for (auto it = subs.rbegin(); it != subs.rend(); ++it)
    if (linearLayoutTag(**it) == tag) return *it;
  return nullptr;
}

gfx::Rect linearLayoutFrame(const ui::View& view) {
  gfx::Rect frame = view.frame();
  // The members of a scroll view fill its content and not the visible part, so a pass measures
  // against the content size.
  if (auto scroll = dynamic_cast<const ui::ScrollView*>(&view)) frame.size = scroll->contentSize();
  return frame;
}

void removeAllLinearObserver(ui::View& view) {
  // Ends the registration but leaves the observer attached to the view.
  if (auto observer = stateOf(view).observer) observer->removeLinearObserver();
  for (const auto& m : stateOf(view).members)
    if (m) removeAllLinearObserver(*m);
}

void linearLayoutAllKvoEnd(ui::View& view) {
  if (auto hook = dynamic_cast<LinearLayoutSettleHook*>(&view)) hook->linearLayoutAllKvoEnd();
}

}  // namespace UIView_LinearLayout

namespace UIView_LinearLayoutEX {

// Relies on both fill bits and a weight of 0. In 120 x 80 with insets 5, 6, 7, 8 the member
// becomes 120 - 6 - 8 = 106 wide and 80 - 5 - 7 = 68 high.
ui::ViewPtr addLLFillView(ui::View& container, gfx::EdgeInsets padding, UIView_LinearLayout::LayoutBlock block) {
  auto member = UIView_LinearLayout::creatLinearLayoutMemberViewWithSize(
      gfx::Size{0, 0}, LLGravityFillWidth | LLGravityFillHeight, padding, 0, std::move(block));
  UIView_LinearLayout::addLinearLayoutVirudWithOrientation(container, 1, {member});
  return member;
}

ui::ViewPtr addLLCenterView(ui::View& container, gfx::Size size, UIView_LinearLayout::LayoutBlock block) {
  auto member = UIView_LinearLayout::creatLinearLayoutMemberViewWithSize(
      size, LLGravityCenterHorizontal | LLGravityCenterVertical, gfx::EdgeInsets{}, 0, std::move(block));
  UIView_LinearLayout::addLinearLayoutVirudWithOrientation(container, 1, {member});
  return member;
}

}  // namespace UIView_LinearLayoutEX

}  // namespace yrk
