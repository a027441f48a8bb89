/*
 * Keeps callbacks as attached values on the controls, recognizers and alerts they serve, and
 * registers small forwarding targets that look the stored callback up when an event arrives. The
 * targets capture at most an event mask, so replacing a callback changes the stored object and
 * needs no second target. A control has two independent stores, one keyed by mask and one shared
 * by its added masks; an event set up through both runs both callbacks. Recognizers can also get a
 * delegate that accepts or refuses touches by touched view and level, and alerts get one that
 * gives up its callback before calling it.
 */
#include "UIControl+BlockActionInvoke.h"

#include <map>

#include "Foundation/Dispatch.h"
#include "UIKit/Event.h"

namespace yrk {

namespace uicontrol_block_action_detail {

constexpr char kEventHandlerMappingKey[] = "eventHandlerMapping";
// Serves controls and recognizers alike, with a different stored type for each; the values sit on
// separate objects, so they do not collide.
constexpr char kActionBlockKey[] = "actionBlock";
constexpr char kRecognizerLevelKey[] = "recognizerLevel";
constexpr char kRecognizerDelegateKey[] = "recognizerDelegate";
constexpr char kAlertCallBackKey[] = "callBack";

// Event mask -> callback, and the masks that already have the control as target.
class EventHandlerMapping : public fnd::Object {
  FND_CLASS(EventHandlerMapping)

 public:
  std::map<uint64_t, ControlCallback> handlers;
  // A flag stays set once its target is added, even if the mask is later rebound to an empty
  // callback; the target then finds nothing to call.
  std::map<uint64_t, bool> targeted;
};

// One kept callback and the masks it was added for.
class ControlActionBlock : public fnd::Object {
  FND_CLASS(ControlActionBlock)

 public:
  ControlCallback callback;
  uint64_t events = 0;
};

// A recognizer's action has no event mask, so a single flag is enough to keep it from being added
// twice.
class RecognizerActionBlock : public fnd::Object {
  FND_CLASS(RecognizerActionBlock)

 public:
  RecognizerCallback callback;
  bool targeted = false;
};

template <class T>
std::shared_ptr<T> attached(const fnd::Object& object, const char* key) {
  return object.associatedValue(key).objectAs<T>();
}

// The object becomes an owner of the new value, so state made here outlives the caller's pointer
// and is found again under the same key.
template <class T>
std::shared_ptr<T> attachedOrNew(fnd::Object& object, const char* key) {
  if (auto existing = attached<T>(object, key)) return existing;
  auto made = std::make_shared<T>();
  object.setAssociatedValue(key, fnd::Value(made));
  return made;
}

// The delegate of a recognizer made with a callback: held by the recognizer (as an attached
// value), holding it back weakly.
class BlockRecognizerDelegate : public fnd::Object, public ui::GestureRecognizerDelegate {
  FND_CLASS(BlockRecognizerDelegate)

 public:
  std::optional<bool> gestureRecognizerShouldReceiveTouch(ui::GestureRecognizer& recognizer,
                                                          const ui::Touch& touch) override {
    auto view = touch.view();
    if (std::dynamic_pointer_cast<ui::Control>(view)) return false;
    // The casts make a negative level outrank every positive one: -1 compares as 4294967295.
    auto own = uint32_t(UIGestureRecognizer_TargetAction::recognizerLevel(recognizer));
    auto outranks = [&](const ui::GestureRecognizer& other) {
      if (&other == &recognizer) return false;
      // Equal levels do not block each other. With own level 2, another recognizer at 2 lets the
      // touch through and one at 3 refuses it.
      auto level = uint32_t(UIGestureRecognizer_TargetAction::recognizerLevel(other));
      return level != 0 && level > own;
    };
    for (const auto& other : touch.gestureRecognizers())
      if (other && outranks(*other)) return false;
    // While a touch begins its recognizer list is still being made: the recognizers of the
    // touched view and its ancestors are the ones that will see it.
    for (auto v = view; v; v = v->superview())
      for (const auto& other : ui::gestureRecognizers(*v))
        if (other && other->isEnabled() && outranks(*other)) return false;
    return true;
  }
  std::optional<bool> gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(
      ui::GestureRecognizer&, ui::GestureRecognizer&) override {
    // Since simultaneous recognition is always granted here, priority between recognizers rests on
    // refusing the touch above.
    return true;
  }
};

// An alert's own delegate, calling the kept callback once.
class AlertCallbackDelegate : public fnd::Object, public ui::AlertViewDelegate {
  FND_CLASS(AlertCallbackDelegate)

 public:
  std::function<void(int64_t)> callBack;
  void didDismissWithButtonIndex(ui::AlertView&, int64_t index) override {
    // The member is emptied before the call, so a callback that shows the same alert again with a
    // new completion does not have that one wiped afterwards. The explicit null is needed because
    // a moved-from std::function has an unspecified value.
    auto callback = std::move(callBack);
    callBack = nullptr;
    if (callback) callback(index);
  }
};

}  // namespace uicontrol_block_action_detail

namespace UIControl_BlockActionInvoke {

// Masks are compared whole, not bit by bit. Binding TouchDown and then TouchDown | ValueChanged
// makes two entries with two targets, so a touch down runs both callbacks.
void bindControlEvent(ui::Control& control, ui::ControlEvents events, ControlCallback callback) {
  namespace d = uicontrol_block_action_detail;
  auto mapping = d::attachedOrNew<d::EventHandlerMapping>(control, d::kEventHandlerMappingKey);
  const uint64_t mask = uint64_t(events);
  // Stored before the early return below, so that a rebind takes effect although no target is
  // added. For a new mask, operator[] creates the flag as false.
  mapping->handlers[mask] = std::move(callback);
  if (mapping->targeted[mask]) return;
  mapping->targeted[mask] = true;
  // The handler reads the mapping of the control that fires, so it holds nothing of its own.
  control.addTarget(
      [mask](ui::Control& sender, const ui::Event*) {
        auto m = d::attached<d::EventHandlerMapping>(sender, d::kEventHandlerMappingKey);
        if (!m) return;
        auto it = m->handlers.find(mask);
        if (it == m->handlers.end() || !it->second) return;
        ControlCallback handler = it->second;  // a callback may rebind its own mask
        handler(sender);
      },
      events);
}

// Finds an exact mask only: a callback bound for TouchDown | ValueChanged is not found by asking
// for TouchDown. The result is a copy, which a later rebind does not change.
ControlCallback eventHandler(const ui::Control& control, ui::ControlEvents events) {
  namespace d = uicontrol_block_action_detail;
  auto mapping = d::attached<d::EventHandlerMapping>(control, d::kEventHandlerMappingKey);
  if (!mapping) return nullptr;
  auto it = mapping->handlers.find(uint64_t(events));
  return it == mapping->handlers.end() ? nullptr : it->second;
}

}  // namespace UIControl_BlockActionInvoke

namespace UIButton_Util {

std::shared_ptr<ui::Button> buttonInsertSuperView(ui::View& view) {
  auto button = ui::Button::buttonWithType(ui::ButtonType::Custom);
  // Copies the bounds as they are now; a caller that resizes the view later must see to the
  // button's frame.
  button->setFrame(view.bounds());
  button->setBackgroundColor(gfx::Color::clear());
  view.insertSubviewAtIndex(button, 0);
  return button;
}

}  // namespace UIButton_Util

namespace UIControl_TargetAction {

void addActionBlock(ui::Control& control, ControlCallback callback, ui::ControlEvents events) {
  namespace d = uicontrol_block_action_detail;
  auto block = d::attachedOrNew<d::ControlActionBlock>(control, d::kActionBlockKey);
  block->callback = std::move(callback);
  // Only events not yet targeted get the action, so a mask added twice still calls once.
  const uint64_t fresh = uint64_t(events) & ~block->events;
  // Must come after fresh is computed; merged earlier, the new bits would cancel themselves and no
  // target would be added. With TouchDown stored and TouchDown | ValueChanged passed, fresh is
  // ValueChanged alone.
  block->events |= uint64_t(events);
  if (!fresh) return;
  control.addTarget([](ui::Control& sender, const ui::Event*) { doControlAction(sender, sender); },
                    ui::ControlEvents(fresh));
}

// The first argument supplies the stored callback and the second is what the callback receives;
// the registered target passes the firing control as both.
void doControlAction(ui::Control& control, ui::Control& sender) {
  namespace d = uicontrol_block_action_detail;
  auto block = d::attached<d::ControlActionBlock>(control, d::kActionBlockKey);
  if (!block || !block->callback) return;
  // Runs a copy, so a callback that calls addActionBlock on its own control does not replace the
  // function being executed.
  ControlCallback callback = block->callback;
  callback(sender);
}

}  // namespace UIControl_TargetAction

namespace UIGestureRecognizer_TargetAction {

void setUpWithActionBlock(ui::GestureRecognizer& recognizer, RecognizerCallback callback) {
  namespace d = uicontrol_block_action_detail;
  addActionBlock(recognizer, std::move(callback));
  auto delegate = std::make_shared<d::BlockRecognizerDelegate>();
  // Gives the delegate an owner that outlives this function's local pointer.
  recognizer.setAssociatedValue(d::kRecognizerDelegateKey, fnd::Value(std::static_pointer_cast<fnd::Object>(delegate)));
  recognizer.setDelegate(delegate);
}

void addActionBlock(ui::GestureRecognizer& recognizer, RecognizerCallback callback) {
  namespace d = uicontrol_block_action_detail;
  auto block = d::attachedOrNew<d::RecognizerActionBlock>(recognizer, d::kActionBlockKey);
  block->callback = std::move(callback);
  if (block->targeted) return;
  block->targeted = true;
  recognizer.addTarget([](ui::GestureRecognizer& r) { doRecognizerAction(r); });
}

// Does not filter by state; a callback that wants only the end of a gesture has to test the
// recognizer's state itself.
void doRecognizerAction(ui::GestureRecognizer& recognizer) {
  namespace d = uicontrol_block_action_detail;
  auto block = d::attached<d::RecognizerActionBlock>(recognizer, d::kActionBlockKey);
  if (!block || !block->callback) return;
  RecognizerCallback callback = block->callback;
  callback(recognizer);
}

int32_t recognizerLevel(const ui::GestureRecognizer& recognizer) {
  return int32_t(recognizer.associatedValue(uicontrol_block_action_detail::kRecognizerLevelKey).intValue());
}

void setRecognizerLevel(ui::GestureRecognizer& recognizer, int32_t level) {
  recognizer.setAssociatedValue(uicontrol_block_action_detail::kRecognizerLevelKey, fnd::Value(level));
}

}  // namespace UIGestureRecognizer_TargetAction

namespace UIAlertView_Util {

namespace uialertview_util_detail {
// Replaces any delegate the alert had. The raw pointer stays valid because the alert owns the
// object through its attached value.
std::shared_ptr<uicontrol_block_action_detail::AlertCallbackDelegate> delegateOf(ui::AlertView& alert) {
  namespace d = uicontrol_block_action_detail;
  auto delegate = d::attachedOrNew<d::AlertCallbackDelegate>(alert, d::kAlertCallBackKey);
  alert.setDelegate(delegate.get());
  return delegate;
}
}  // namespace uialertview_util_detail

std::shared_ptr<ui::AlertView> initWithTitle(const std::string& title, const std::string& message,
                                             const std::string& cancelButtonTitle, const std::string& otherButtonTitle) {
  std::vector<std::string> others;
  if (!otherButtonTitle.empty()) others.push_back(otherButtonTitle);
  // The callback delegate is attached to the alert itself, so the alert has to exist before it can
  // be set.
  auto alert = std::make_shared<ui::AlertView>(title, message, nullptr, cancelButtonTitle, std::move(others));
  uialertview_util_detail::delegateOf(*alert);
  return alert;
}

void showWithCompletion(const std::shared_ptr<ui::AlertView>& alert, std::function<void(int64_t)> completion) {
  if (!alert) return;
  auto delegate = uialertview_util_detail::delegateOf(*alert);
  // An empty completion leaves one kept by an earlier call in place.
  if (completion) delegate->callBack = std::move(completion);
  alert->show();
}

std::shared_ptr<ui::AlertView> showAlertWithTitle(const std::string& title, const std::string& message) {
  auto alert = std::make_shared<ui::AlertView>(title, message, nullptr, "OK");
  alert->show();
  return alert;
}

}  // namespace UIAlertView_Util

namespace UIAlertView_TargetAction {

void showOnMainThread(const std::shared_ptr<ui::AlertView>& alert) {
  if (!alert) return;
  // The captured pointer keeps the alert alive until the block runs. The call returns without
  // waiting, so the alert may not be visible yet.
  fnd::DispatchQueue::mainQueue().async([alert] { alert->show(); });
}

}  // namespace UIAlertView_TargetAction

}  // namespace yrk
