/*
 * Searches the view tree and plays touches, typing and life-cycle changes on it. A search first
 * flushes pending layout, then walks from the front-most window or a given root, testing views
 * through matches, which relies on textOf and isShown. A touch goes through aim or aimAt, which
 * turn a view into a window and a point and hit-test it there, before the gesture is handed to the
 * events functions. Typing, alerts and device changes go through the shared keyboard, screen and
 * application, and then let the main run loop settle. Refusals come back as false or null instead
 * of exceptions, so callers must check the result.
 */
#include "UIKit/UITest.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Foundation/Clock.h"
#include "Foundation/RunLoop.h"
#include "UIKit/AlertView.h"
#include "UIKit/Application.h"
#include "UIKit/Button.h"
#include "UIKit/DisplayCycle.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/Keyboard.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationBar.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Render.h"
#include "UIKit/TabBarController.h"
#include "UIKit/TextField.h"
#include "UIKit/TextInput.h"
#include "UIKit/TextView.h"
#include "UIKit/Window.h"

namespace ui::test {

namespace {

// Visible windows, front-most first.
std::vector<std::shared_ptr<Window>> windowsFrontFirst() {
  auto windows = WindowRegistry::shared().visibleWindows();
  std::reverse(windows.begin(), windows.end());
  return windows;
}

// One search's answers to "is a view of this class of the kind asked for": a tree holds many
// views of few classes, and each answer walks the class's ancestors in the registry.
struct NameHash {
  using is_transparent = void;
  // Together with std::equal_to<>, the transparent hash lets find take a string_view without
  // building a string for each view visited.
  size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};
using KindAnswers = std::unordered_map<std::string, bool, NameHash, std::equal_to<>>;

// The answers in `kinds` hold for one q.className only, so the map must be fresh for each search.
// Text and visibility are tested last because they cost the most: isShown walks all ancestors.
bool matches(const View& view, const Query& q, KindAnswers& kinds) {
  if (!q.className.empty()) {
    const std::string_view name = view.className();
    auto known = kinds.find(name);
    if (known == kinds.end()) known = kinds.emplace(std::string(name), view.isKindOf(q.className)).first;
    if (!known->second) return false;
  }
  if (q.tag && view.tag() != *q.tag) return false;
  if (!q.identifier.empty() && view.identifier() != q.identifier) return false;
  // An optional text differs from the empty class name and identifier, which switch their test
  // off: asking for "" here matches only views whose textOf is empty.
  if (q.text && textOf(view) != *q.text) return false;
  if (q.visibleOnly && !isShown(view)) return false;
  return true;
}

// Depth-first, front-most subview first; a hidden subtree is skipped when only shown views count.
// The search changes nothing, so it walks the subviews in place.
void collect(const ViewPtr& view, const Query& q, std::vector<ViewPtr>& out, KindAnswers& kinds) {
  // Skipping the subtree loses no match, since isShown would refuse each descendant for the same
  // ancestor. The 0.01 limit must stay equal to the one there.
  if (q.visibleOnly && (view->isHidden() || view->alpha() <= 0.01)) return;
  if (matches(*view, q, kinds)) out.push_back(view);
  const auto& subs = view->subviewsInPlace();
  for (auto it = subs.rbegin(); it != subs.rend(); ++it) collect(*it, q, out, kinds);
}

// Null for a view not owned by a shared_ptr (nothing to hand out then).
ViewPtr selfPtr(View& view) { return std::dynamic_pointer_cast<View>(view.weak_from_this().lock()); }

// Escapes quotes and line breaks in the shown text so that each view's text stays on its line.
// Numbers use %g, so six significant digits survive: a height of 1234567 prints as 1.23457e+06.
// Children come in subview order, back to front, the reverse of the search order.
void describe(const View& v, int depth, std::string& out) {
  gfx::Rect f = v.frame();
  char buf[128];
  std::snprintf(buf, sizeof buf, " frame=(%g,%g,%g,%g)", f.x(), f.y(), f.width(), f.height());
  out.append(size_t(depth) * 2, ' ');
  out += v.className();
  out += buf;
  if (!v.identifier().empty()) out += " id=" + v.identifier();
  if (v.tag() != 0) out += " tag=" + std::to_string(v.tag());
  std::string text = textOf(v);
  if (!text.empty()) {
    out += " text=\"";
    for (char c : text) {
      if (c == '\n') out += "\\n";
      else if (c == '"') out += "\\\"";
      else out += c;
    }
    out += '"';
  }
  if (v.isHidden()) out += " hidden";
  out += '\n';
  for (auto& s : v.subviews()) describe(*s, depth + 1, out);
}

void settle() { fnd::RunLoop::main().runUntilIdle(5); }

}  // namespace

// The first cast that succeeds decides. A further view class that shows text needs its own branch
// here, or text queries and tree dumps treat it as having none.
std::string textOf(const View& view) {
  if (auto* b = dynamic_cast<const Button*>(&view)) return b->currentTitle();
  if (auto* l = dynamic_cast<const Label*>(&view)) return l->text();
  if (auto* t = dynamic_cast<const TextField*>(&view)) return t->text();
  if (auto* t = dynamic_cast<const TextView*>(&view)) return t->text();
  if (auto* b = dynamic_cast<const BarButtonView*>(&view)) return b->title();
  if (auto* a = dynamic_cast<const AlertPanelView*>(&view)) return a->title();
  return {};
}

// Cuts the bounds down by each clipping ancestor and finally by the window. A 100-point-high view
// placed at y=80 in a clipping parent 100 high keeps a strip 20 high. Any empty result becomes the
// null rectangle, so callers need only test isNull. Hidden and transparent views are not
// considered here; isShown does that.
gfx::Rect visibleRectInWindow(const View& view) {
  auto window = view.window();
  if (!window) return gfx::Rect::null();
  gfx::Rect r = view.convertRectToView(view.bounds(), nullptr);
  for (auto sup = view.superview(); sup; sup = sup->superview()) {
    if (sup->clipsToBounds()) r = r.intersection(sup->convertRectToView(sup->bounds(), nullptr));
  }
  r = r.intersection(window->bounds());
  return r.isEmpty() ? gfx::Rect::null() : r;
}

// Alpha is judged view by view, not multiplied: 0.1 inside 0.05 counts as shown although the
// product is 0.005.
bool isShown(const View& view) {
  auto window = view.window();
  if (!window || window->isHidden()) return false;
  for (const View* v = &view; v; v = v->superview().get()) {
    if (v->isHidden() || v->alpha() <= 0.01) return false;
    if (v == window.get()) break;
  }
  return !visibleRectInWindow(view).isNull();
}

// The root itself can be among the results. A root that no shared_ptr owns gives an empty list.
std::vector<ViewPtr> findAll(View& root, const Query& query) {
  std::vector<ViewPtr> out;
  // Frames as they are shown: run any layout still pending first.
  DisplayCycle::runNow();
  KindAnswers kinds;
  if (auto self = selfPtr(root)) collect(self, query, out, kinds);
  return out;
}

std::vector<ViewPtr> findAll(const Query& query) {
  std::vector<ViewPtr> out;
  DisplayCycle::runNow();
  KindAnswers kinds;
  for (auto& w : windowsFrontFirst()) collect(w, query, out, kinds);
  return out;
}

// Collects every match and takes the first, so it costs as much as findAll.
ViewPtr find(View& root, const Query& query) {
  auto all = findAll(root, query);
  return all.empty() ? nullptr : all.front();
}

ViewPtr find(const Query& query) {
  auto all = findAll(query);
  return all.empty() ? nullptr : all.front();
}

// Takes one segment per turn, `current` being the view reached so far. "//Cell[1]/Label" picks the
// second Cell in the whole tree, then its first direct Label subview. An empty path gives the
// root, and one trailing slash is accepted, but an empty segment in the middle, as in "A//B",
// gives null.
ViewPtr findPath(View& root, std::string_view path) {
  bool deep = path.rfind("//", 0) == 0;
  if (deep) path.remove_prefix(2);
  ViewPtr current = selfPtr(root);
  while (current && !path.empty()) {
    size_t slash = path.find('/');
    std::string_view seg = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (seg.empty()) return nullptr;
    if (seg[0] == '#') {
      current = current->viewWithIdentifier(seg.substr(1));
      deep = false;
      continue;
    }
    size_t index = 0;
    std::string_view name = seg;
    if (size_t open = seg.find('['); open != std::string_view::npos) {
      // For "Label[2]" the size is 8 and `open` is 5, so 7 > 7 fails and one digit is cut out.
      // "Label[]" has size 7, and 7 > 6 refuses it.
      if (seg.back() != ']' || open + 2 > seg.size() - 1) return nullptr;
      std::string_view digits = seg.substr(open + 1, seg.size() - open - 2);
      // At most nine digits keeps the number within any unsigned long, so stoul can't throw.
      if (digits.empty() || digits.size() > 9 ||
          !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return nullptr;
      index = size_t(std::stoul(std::string(digits)));
      name = seg.substr(0, open);
    }
    if (name.empty()) return nullptr;
    if (deep) {
      Query q = Query::ofClass(std::string(name));
      q.visibleOnly = false;
      // The search starts at the root itself, so a root of the wanted kind takes index 0.
      auto all = findAll(*current, q);
      current = index < all.size() ? all[index] : nullptr;
      deep = false;
      continue;
    }
    ViewPtr next;
    size_t seen = 0;
    // Only subviews of the wanted kind are counted, back to front, whereas the "//" search counts
    // front-most first.
    for (auto& s : current->subviews()) {
      if (!s->isKindOf(name)) continue;
      if (seen++ == index) {
        next = s;
        break;
      }
    }
    current = next;
  }
  return current;
}

std::vector<std::string> labelTexts(View& root) {
  std::vector<std::string> out;
  for (auto& v : findAll(root, Query::ofClass("Label"))) out.push_back(textOf(*v));
  return out;
}

std::vector<std::string> labelTexts() {
  std::vector<std::string> out;
  for (auto& v : findAll(Query::ofClass("Label"))) out.push_back(textOf(*v));
  return out;
}

// Falls back to the front-most window with a root controller when the key window is missing,
// hidden or has none. Presented controllers are followed first, because they cover the container
// that presents them. An empty navigation controller is itself the answer. The guard ends the walk
// after 64 steps even if controllers refer to each other in a ring.
ViewControllerPtr visiblePage() {
  ViewControllerPtr vc;
  if (auto key = WindowRegistry::shared().keyWindow(); key && !key->isHidden()) vc = rootViewController(*key);
  if (!vc) {
    for (auto& w : windowsFrontFirst())
      if ((vc = rootViewController(*w))) break;
  }
  for (int guard = 0; vc && guard < 64; ++guard) {
    if (auto presented = vc->presentedViewController()) {
      vc = presented;
    } else if (auto nav = std::dynamic_pointer_cast<NavigationController>(vc); nav && nav->topViewController()) {
      vc = nav->topViewController();
    } else if (auto tab = std::dynamic_pointer_cast<TabBarController>(vc); tab && tab->selectedViewController()) {
      vc = tab->selectedViewController();
    } else {
      break;
    }
  }
  return vc;
}

std::vector<std::string> navigationTitles(const NavigationController& nav) {
  std::vector<std::string> out;
  for (auto& vc : nav.viewControllers()) out.push_back(vc->title());
  return out;
}

// Unlike the searches, this does not run pending layout, so frames print as they stand.
std::string dumpTree(const View& root) {
  std::string out;
  describe(root, 0, out);
  return out;
}

// --- Driver

Driver::Driver(Application* app) : app_(app ? app : &Application::sharedApplication()) {}

// `window` and `point` are meaningful only when the result is true. Aiming at the visible part
// lets a half-scrolled view be touched: if only its y range 60 to 100 shows, the touch lands at
// 80.
bool Driver::aim(View& view, std::shared_ptr<Window>& window, gfx::Point& point) const {
  DisplayCycle::runNow();
  if (!isShown(view)) return false;
  window = view.window();
  gfx::Rect r = visibleRectInWindow(view);
  if (r.isNull()) return false;
  point = r.center();
  ViewPtr hit = window->hitTest(point);
  if (!hit) return false;
  // The touch reaches the view when it lands on it, inside it, or on an ancestor that takes it
  // for a part that does not take touches (a label in a cell).
  return hit.get() == &view || hit->isDescendantOf(&view) || view.isDescendantOf(hit.get());
}

bool Driver::tap(View& view, int taps) {
  std::shared_ptr<Window> window;
  gfx::Point p;
  if (!aim(view, window, p)) return false;
  events::tap(*window, p, taps);
  return true;
}

// Only the first match is tried; if it is covered, the answer is false even when another view
// shows the same text.
bool Driver::tapText(const std::string& text) {
  auto v = find(Query::withText(text));
  return v && tap(*v);
}

bool Driver::longPress(View& view, double seconds) {
  std::shared_ptr<Window> window;
  gfx::Point p;
  if (!aim(view, window, p)) return false;
  events::longPress(*window, p, seconds);
  return true;
}

// The point must lie in the visible part, since hit testing alone also accepts an ancestor or
// descendant of the view.
bool Driver::aimAt(View& view, gfx::Point local, std::shared_ptr<Window>& window, gfx::Point& point) const {
  DisplayCycle::runNow();
  if (!isShown(view)) return false;
  window = view.window();
  point = view.convertPointToView(local, window.get());
  if (!visibleRectInWindow(view).contains(point)) return false;
  ViewPtr hit = window->hitTest(point);
  return hit && (hit.get() == &view || hit->isDescendantOf(&view) || view.isDescendantOf(hit.get()));
}

bool Driver::tapAt(View& view, gfx::Point point, int taps) {
  std::shared_ptr<Window> window;
  gfx::Point p;
  if (!aimAt(view, point, window, p)) return false;
  events::tap(*window, p, taps);
  return true;
}

bool Driver::dragFrom(View& view, gfx::Point from, double dx, double dy, double velocity) {
  std::shared_ptr<Window> window;
  gfx::Point p;
  // Written as !(velocity > 0) so that NaN is refused along with zero and negative speeds.
  if (!aimAt(view, from, window, p) || !(velocity > 0) || !std::isfinite(dx) || !std::isfinite(dy)) return false;
  dragPoints(*window, p, dx, dy, velocity);
  return true;
}

bool Driver::drag(View& view, double dx, double dy, double velocity) {
  std::shared_ptr<Window> window;
  gfx::Point p;
  if (!aim(view, window, p) || !(velocity > 0) || !std::isfinite(dx) || !std::isfinite(dy)) return false;
  dragPoints(*window, p, dx, dy, velocity);
  return true;
}

// Expects a positive velocity and finite distances, which both callers check. Aims at 60 moves a
// second: 300 points at 300 per second last 1 s, giving 60 steps and 61 points. At least two steps
// are made, so 3 points at that speed take two steps of 0.005 s. The interval never drops below 1
// ms, which makes extremely fast drags slower than asked.
void Driver::dragPoints(Window& window, gfx::Point p, double dx, double dy, double velocity) {
  double distance = std::hypot(dx, dy);
  double duration = distance / velocity;
  int steps = std::max(2, int(std::ceil(duration * 60)));
  std::vector<gfx::Point> points;
  for (int i = 0; i <= steps; ++i) {
    double t = double(i) / steps;
    points.push_back({p.x + dx * t, p.y + dy * t});
  }
  events::drag(window, points, std::max(duration / steps, 1e-3));
}

// The default 150 points give 1500 points per second. A zero or negative distance yields a
// velocity that drag refuses.
bool Driver::swipe(View& view, Direction direction, double distance) {
  double dx = 0, dy = 0;
  switch (direction) {
    case Direction::Left: dx = -distance; break;
    case Direction::Right: dx = distance; break;
    case Direction::Up: dy = -distance; break;
    case Direction::Down: dy = distance; break;
  }
  return drag(view, dx, dy, distance / 0.1);
}

bool Driver::pinch(View& view, double scale) {
  std::shared_ptr<Window> window;
  gfx::Point p;
  if (!aim(view, window, p) || !(scale > 0) || !std::isfinite(scale)) return false;
  gfx::Rect r = visibleRectInWindow(view);
  // The fingers start a third of the shorter visible side apart, but at least 20 points: 50 for a
  // 300x150 view, moving to 100 at scale 2.
  double from = std::max(20.0, std::min(r.width(), r.height()) / 3);
  events::pinch(*window, p, from, from * scale);
  return true;
}

bool Driver::typeText(View& field, std::string_view text) {
  auto* input = dynamic_cast<TextInput*>(&field);
  if (!input) return false;
  Keyboard& kb = Keyboard::shared();
  if (kb.focusedInput() != input) {
    // Focus is checked again because becoming first responder need not leave the keyboard on this
    // input.
    if (!field.becomeFirstResponder() || kb.focusedInput() != input) return false;
  }
  bool ok = kb.type(text);
  settle();
  return ok;
}

bool Driver::tapReturn() {
  bool ok = Keyboard::shared().tapReturn();
  settle();
  return ok;
}

bool Driver::isAlertShown() const { return test::find(Query::ofClass("AlertPanelView")) != nullptr; }

// The button is looked for inside the panel only, so a bar button with the same title on the page
// is not tapped. The title must match exactly.
bool Driver::answerAlert(const std::string& buttonTitle) {
  auto panel = test::find(Query::ofClass("AlertPanelView"));
  if (!panel) return false;
  Query q = Query::ofClass("BarButtonView");
  q.text = buttonTitle;
  // Qualified because the member find hides the free functions and takes no root.
  auto button = test::find(*panel, q);
  return button && tap(*button);
}

void Driver::rotate(DeviceOrientation orientation) {
  Screen::main().setOrientation(orientation);
  settle();
}

void Driver::enterBackground() {
  app_->enterBackground();
  settle();
}

void Driver::enterForeground() {
  app_->enterForeground();
  settle();
}

void Driver::memoryWarning() {
  app_->simulateMemoryWarning();
  settle();
}

// Zero, negative, NaN or infinite seconds move no time, but the run loop still settles.
void Driver::advance(double seconds) {
  if (seconds > 0 && std::isfinite(seconds)) events::advanceTime(seconds);
  settle();
}

bool Driver::runUntilIdle(double maxSeconds) { return fnd::RunLoop::main().runUntilIdle(maxSeconds); }

bool Driver::snapshot(View& view, const std::string& path, double scale) { return writePng(view, path, scale); }

}  // namespace ui::test
