#include "UIViewController+KeyboardManager.h"

#include <algorithm>

#include "UIKit/Application.h"
#include "UIKit/Button.h"
#include "UIKit/Keyboard.h"
#include "UIKit/ScrollView.h"
#include "UIKit/Window.h"

namespace yrk::UIViewController_KeyboardManager {

namespace keyboard_manager_detail {

constexpr const char* kStateKey = "keyboardManager";

// A tap on a button (or on the title or picture inside it) is left to the button.
class OutsideTapRule : public ui::GestureRecognizerDelegate {
 public:
  std::optional<bool> gestureRecognizerShouldReceiveTouch(ui::GestureRecognizer& g, const ui::Touch& touch) override {
    const auto owner = g.view();
    for (auto v = touch.view(); v && v != owner; v = v->superview())
      if (std::dynamic_pointer_cast<ui::Button>(v)) return false;
    return true;
  }
};

struct WatchedField {
  std::weak_ptr<ui::TextField> field;
  size_t token = 0;
};

class KeyboardManagerState : public fnd::Object {
  FND_CLASS(KeyboardManagerState)

 public:
  ~KeyboardManagerState() override {
    fnd::NotificationCenter::defaultCenter().removeObserver(this);
    for (auto& w : fields)
      if (auto f = w.field.lock()) f->removeTarget(w.token);
  }
  std::weak_ptr<ui::View> panel;
  std::vector<WatchedField> fields;
  std::weak_ptr<ui::TextField> selected;
  std::weak_ptr<ui::TapGestureRecognizer> gesture;
  std::shared_ptr<OutsideTapRule> tapRule = std::make_shared<OutsideTapRule>();
  bool shouldChangeFrame = true;
  bool autoAdjust = true;
  std::optional<gfx::Point> orig;
  // The panel stands moved for the keyboard (it has not come back to `orig` yet).
  bool lifted = false;
  bool observing = false;
};

std::shared_ptr<KeyboardManagerState> state(const ui::ViewController& vc) {
  return vc.associatedValue(kStateKey).objectAs<KeyboardManagerState>();
}

std::shared_ptr<KeyboardManagerState> ensure(ui::ViewController& vc) {
  auto s = state(vc);
  if (!s) {
    s = std::make_shared<KeyboardManagerState>();
    vc.setAssociatedValue(kStateKey, fnd::Value(s));
  }
  return s;
}

std::weak_ptr<ui::ViewController> weakPage(ui::ViewController& vc) {
  return std::dynamic_pointer_cast<ui::ViewController>(vc.shared_from_this());
}

gfx::Point panelPosition(const ui::View& panel) {
  if (auto* scroll = dynamic_cast<const ui::ScrollView*>(&panel)) return scroll->contentOffset();
  return panel.frame().origin;
}

void resignIn(ui::View& view) {
  if (view.isFirstResponder()) view.resignFirstResponder();
  for (const auto& sub : view.subviews()) resignIn(*sub);
}

void movePanel(ui::View& panel, gfx::Point offset, double duration, int64_t curve, bool show) {
  if (auto* scroll = dynamic_cast<ui::ScrollView*>(&panel)) {
    scroll->setContentOffset(offset, true);
    return;
  }
  // The keyboard's curve number sits in the options' curve bits.
  const auto options = ui::ViewAnimationOptions(uint64_t(std::clamp<int64_t>(curve, 0, 3)) << 16);
  ui::View::animate(duration, 0, options, [&panel, offset, show] {
    gfx::Rect f = panel.frame();
    f.origin.y = show ? f.origin.y - offset.y : offset.y;
    panel.setFrame(f);
  });
}

}  // namespace keyboard_manager_detail

void buildKeyboardManager(ui::ViewController& vc) { buildKeyboardManager(vc, vc.view()); }

void buildKeyboardManager(ui::ViewController& vc, const ui::ViewPtr& panel) {
  namespace d = keyboard_manager_detail;
  auto s = d::ensure(vc);
  s->panel = panel;
  s->shouldChangeFrame = true;
  s->autoAdjust = true;
  for (auto& w : s->fields)
    if (auto f = w.field.lock()) f->removeTarget(w.token);
  s->fields.clear();
  if (s->observing) return;
  s->observing = true;
  auto& center = fnd::NotificationCenter::defaultCenter();
  auto weak = d::weakPage(vc);
  auto onKeyboard = [weak](const fnd::Notification& n) {
    if (auto page = weak.lock()) keyboardWillChangeFrame(*page, n);
  };
  center.addObserver(s, "UIKeyboardWillShowNotification", nullptr, onKeyboard);
  center.addObserver(s, "UIKeyboardWillHideNotification", nullptr, onKeyboard);
  center.addObserver(s, fnd::UIApplicationDidEnterBackgroundNotification, nullptr, [weak](const fnd::Notification& n) {
    if (auto page = weak.lock()) hiddenKeyboardWhenBackground(*page, n);
  });
}

void destroyKeyboardManager(ui::ViewController& vc) {
  namespace d = keyboard_manager_detail;
  auto s = d::state(vc);
  if (!s) return;
  fnd::NotificationCenter::defaultCenter().removeObserver(s.get());
  if (auto key = ui::WindowRegistry::shared().keyWindow()) key->makeKeyAndVisible();
  vc.setAssociatedValue(d::kStateKey, fnd::Value());
}

void setTouchOutsideDisappearKeyboard(ui::ViewController& vc, bool on) {
  namespace d = keyboard_manager_detail;
  auto s = d::ensure(vc);
  auto gesture = s->gesture.lock();
  if (on) {
    if (gesture) return;
    auto weak = d::weakPage(vc);
    gesture = std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
      if (auto page = weak.lock()) textFieldResignFirstResponse(*page);
    });
    gesture->setEnabled(false);
    gesture->setDelegate(s->tapRule);
    ui::addGestureRecognizer(*vc.view(), gesture);
    s->gesture = gesture;
  } else {
    if (gesture) ui::removeGestureRecognizer(*vc.view(), gesture.get());
    s->gesture.reset();
  }
}

void addTextFieldToManager(ui::ViewController& vc, const std::shared_ptr<ui::TextField>& field) {
  namespace d = keyboard_manager_detail;
  if (!field) return;
  auto s = d::ensure(vc);
  std::weak_ptr<d::KeyboardManagerState> weakState = s;
  std::weak_ptr<ui::TextField> weakField = field;
  const size_t token = field->addTarget(
      [weakState, weakField](ui::Control&, const ui::Event*) {
        auto st = weakState.lock();
        auto f = weakField.lock();
        if (!st || !f) return;
        const bool editing = f->isFirstResponder();
        if (editing) st->selected = f;
        if (auto g = st->gesture.lock()) g->setEnabled(editing);
      },
      ui::ControlEvents::EditingDidBegin | ui::ControlEvents::EditingDidEnd);
  s->fields.push_back({field, token});
}

void removeTextFieldFromManager(ui::ViewController& vc, const std::shared_ptr<ui::TextField>& field) {
  auto s = keyboard_manager_detail::state(vc);
  if (!s || !field) return;
  std::erase_if(s->fields, [&field](const keyboard_manager_detail::WatchedField& w) {
    if (w.field.lock() != field) return false;
    field->removeTarget(w.token);
    return true;
  });
}

void textFieldResignFirstResponse(ui::ViewController& vc) {
  if (auto f = selectedTextField(vc)) f->resignFirstResponder();
}

void keyboardWillChangeFrame(ui::ViewController& vc, const fnd::Notification& n) {
  namespace d = keyboard_manager_detail;
  auto s = d::state(vc);
  auto selected = s ? s->selected.lock() : nullptr;
  if (!selected || !s->shouldChangeFrame) return;
  // A field handed over twice is moved for once: a second pass would find it clear of the
  // keyboard and record the lifted panel as the place to come back to.
  const bool watched = std::any_of(s->fields.begin(), s->fields.end(),
                                   [&selected](const d::WatchedField& w) { return w.field.lock() == selected; });
  auto panel = s->panel.lock();
  if (!watched || !panel) return;
  if (auto window = selected->window(); window && !window->isKeyWindow()) window->makeKeyAndVisible();
  const gfx::Rect begin = ui::rectFromValue(n.userInfo["UIKeyboardFrameBeginUserInfoKey"]);
  const gfx::Rect end = ui::rectFromValue(n.userInfo["UIKeyboardFrameEndUserInfoKey"]);
  const double duration = n.userInfo["UIKeyboardAnimationDurationUserInfoKey"].doubleValue();
  const int64_t curve = n.userInfo["UIKeyboardAnimationCurveUserInfoKey"].intValue();
  const double K = end.height();
  const auto& view = vc.view();
  const gfx::Rect ff = selected->frame();
  const gfx::Point bottomLeft = view->convertPointFromView({ff.x(), ff.maxY()}, selected->superview().get());
  const double S = view->bounds().height() - bottomLeft.y - kFieldKeyboardSpacing;
  const double B = begin.y(), E = end.y();
  if (B > E) {
    const gfx::Point o = d::panelPosition(*panel);
    if (!s->lifted) s->orig = o;
    if (S >= K) return;
    double A = K;
    if (s->autoAdjust) {
      A = K + o.y - S;
      if (!dynamic_cast<ui::ScrollView*>(panel.get())) {
        A -= kStatusBarHeight;
        if (vc.navigationController()) {
          const auto orientation = vc.interfaceOrientation();
          const bool portrait = orientation == ui::InterfaceOrientation::Portrait ||
                                orientation == ui::InterfaceOrientation::PortraitUpsideDown;
          A -= portrait ? kPortraitBarHeight : kLandscapeBarHeight;
        }
      }
    }
    d::movePanel(*panel, {o.x, A}, duration, curve, true);
    s->lifted = true;
  } else if (B < E) {
    s->selected.reset();
    // Without a recorded position (the keyboard rose while moving was off) the panel stays
    // where it is rather than jumping to the origin.
    if (s->orig) d::movePanel(*panel, *s->orig, duration, curve, false);
    s->lifted = false;
  } else if (S >= K) {
    // Another field took the keyboard. While the panel stands lifted for an earlier field, the
    // place it came from stays the one to come back to.
    if (!s->lifted) s->orig = d::panelPosition(*panel);
  } else {
    // A scroll view is scrolled on from where it stands by what the field still misses, as a
    // plain panel is moved on.
    double lift = K - S;
    if (dynamic_cast<ui::ScrollView*>(panel.get())) lift += d::panelPosition(*panel).y;
    d::movePanel(*panel, {s->orig.value_or(gfx::Point{}).x, lift}, duration, curve, true);
    s->lifted = true;
  }
}

void hiddenKeyboardWhenBackground(ui::ViewController& vc, const fnd::Notification&) {
  if (vc.isViewLoaded()) keyboard_manager_detail::resignIn(*vc.view());
  if (auto s = keyboard_manager_detail::state(vc)) s->selected.reset();
}

std::shared_ptr<ui::TextField> selectedTextField(const ui::ViewController& vc) {
  auto s = keyboard_manager_detail::state(vc);
  return s ? s->selected.lock() : nullptr;
}
void setSelectedTextField(ui::ViewController& vc, const std::shared_ptr<ui::TextField>& field) {
  keyboard_manager_detail::ensure(vc)->selected = field;
}
std::vector<std::shared_ptr<ui::TextField>> textFields(const ui::ViewController& vc) {
  std::vector<std::shared_ptr<ui::TextField>> out;
  if (auto s = keyboard_manager_detail::state(vc))
    for (const auto& w : s->fields)
      if (auto f = w.field.lock()) out.push_back(f);
  return out;
}
std::shared_ptr<ui::TapGestureRecognizer> disappearKeyboardGesture(const ui::ViewController& vc) {
  auto s = keyboard_manager_detail::state(vc);
  return s ? s->gesture.lock() : nullptr;
}
ui::ViewPtr panelView(const ui::ViewController& vc) {
  auto s = keyboard_manager_detail::state(vc);
  return s ? s->panel.lock() : nullptr;
}
void setPanelView(ui::ViewController& vc, const ui::ViewPtr& panel) { keyboard_manager_detail::ensure(vc)->panel = panel; }
bool shouldChangeFrameWhenShowKeyboard(const ui::ViewController& vc) {
  auto s = keyboard_manager_detail::state(vc);
  return !s || s->shouldChangeFrame;
}
void setShouldChangeFrameWhenShowKeyboard(ui::ViewController& vc, bool on) {
  keyboard_manager_detail::ensure(vc)->shouldChangeFrame = on;
}
bool autoAdjustKeyboardHeight(const ui::ViewController& vc) {
  auto s = keyboard_manager_detail::state(vc);
  return !s || s->autoAdjust;
}
void setAutoAdjustKeyboardHeight(ui::ViewController& vc, bool on) { keyboard_manager_detail::ensure(vc)->autoAdjust = on; }
std::optional<gfx::Point> origOffset(const ui::ViewController& vc) {
  auto s = keyboard_manager_detail::state(vc);
  return s ? s->orig : std::nullopt;
}
void setOrigOffset(ui::ViewController& vc, std::optional<gfx::Point> offset) {
  keyboard_manager_detail::ensure(vc)->orig = offset;
}

}  // namespace yrk::UIViewController_KeyboardManager
