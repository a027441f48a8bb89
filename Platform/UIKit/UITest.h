#pragma once
// ui::test: a driver for tests (and scripted demos) that works the interface the way a person
// does: it finds views, touches them through real hit testing and the gesture recognisers,
// types through the keyboard (so every should-change check runs), answers alerts by button
// title, reads what the screen shows, and drives the application's life cycle and the clock.
//
// Finding views
//  - A Query matches by class name (isKindOf, so "Control" finds buttons), tag, shown text
//    (textOf: label text, button title, text field / text view text, bar button title, alert
//    title),
//    identifier; empty fields match anything. visibleOnly (default) keeps views that are shown:
//    in a visible window, neither they nor an ancestor hidden or transparent, and at least
//    partly inside their window.
//  - Class names are matched through the class registry: register the view classes
//    (registerUIKitClasses) for base-class queries such as "Control" to find subclasses.
//  - Pending layout runs before a search, so frames are those the screen shows.
//  - Searches without a root look through the visible windows, front to back, so a shown alert
//    is found before the page under it. Within a tree the order is depth-first, front-most
//    subview first.
//  - A path walks down from a root: segments joined by '/', each "ClassName", "ClassName[i]"
//    (the i-th direct subview of that kind, 0-based) or "#identifier" (the first descendant
//    with that identifier). A path beginning "//" searches the whole tree for its first segment ("//Label[2]": the third
//    label in search order, hidden ones included).
//
// Acting
//  - tap / longPress / drag / swipe / pinch aim at the centre of the view's visible part in its
//    window. A view covered by another view at that point is not touched: the call answers
//    false (the touch would have gone elsewhere), as does a view that is not shown.
//  - Every action ends by running the main run loop until idle; on a VirtualClock the time of
//    the gesture passes on the virtual clock.
//  - typeText makes the field first responder (as a tap on it would) and types through
//    ui::Keyboard, one keystroke per character; false when any keystroke was refused.
//  - answerAlert taps the button titled `title` of the front-most shown alert or action sheet
//    (either alert form); false when there is none or it has no such button.
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Graphics/Geometry.h"
#include "UIKit/Screen.h"
#include "UIKit/View.h"
#include "UIKit/ViewController.h"

namespace ui {
class Application;
class NavigationController;
class Window;
}  // namespace ui

namespace ui::test {

struct Query {
  std::string className;
  std::optional<int64_t> tag;
  std::optional<std::string> text;
  std::string identifier;
  bool visibleOnly = true;

  static Query ofClass(std::string name) {
    Query q;
    q.className = std::move(name);
    return q;
  }
  static Query withText(std::string text) {
    Query q;
    q.text = std::move(text);
    return q;
  }
  static Query withTag(int64_t tag) {
    Query q;
    q.tag = tag;
    return q;
  }
  static Query withIdentifier(std::string id) {
    Query q;
    q.identifier = std::move(id);
    return q;
  }
};

// The text a view shows (see above); empty for views that show none.
std::string textOf(const View& view);
// Whether the view is shown (see visibleOnly above).
bool isShown(const View& view);
// The part of the view inside its window and every clipping ancestor, in window coordinates
// (the null rectangle when none is).
gfx::Rect visibleRectInWindow(const View& view);

std::vector<ViewPtr> findAll(const Query& query);
std::vector<ViewPtr> findAll(View& root, const Query& query);
ViewPtr find(const Query& query);
ViewPtr find(View& root, const Query& query);
// Null when the path does not lead to a view (or is malformed).
ViewPtr findPath(View& root, std::string_view path);

// Texts of the shown labels under `root` (or in every visible window), in search order.
std::vector<std::string> labelTexts(View& root);
std::vector<std::string> labelTexts();

// The page the person looks at: the key window's root controller followed through presented
// controllers, navigation controllers (their top page) and tab-bar controllers (the selected).
ViewControllerPtr visiblePage();
// Titles of a navigation controller's pages, bottom first.
std::vector<std::string> navigationTitles(const NavigationController& nav);

// The view tree as text: one line per view, indented two spaces a level:
// "ClassName frame=(x,y,w,h)[ id=..][ tag=..][ text=\"..\"][ hidden]".
std::string dumpTree(const View& root);

class Driver {
 public:
  // `app` receives the life-cycle calls (default: the shared application).
  explicit Driver(Application* app = nullptr);

  // --- Finding (front-most visible window first)
  ViewPtr find(const Query& query) const { return test::find(query); }
  ViewPtr findText(const std::string& text) const { return test::find(Query::withText(text)); }

  // --- Touches
  bool tap(View& view, int taps = 1);
  bool tapText(const std::string& text);
  bool longPress(View& view, double seconds = 0.8);
  // Drags from the view's centre by (dx, dy) at `velocity` points per second.
  bool drag(View& view, double dx, double dy, double velocity = 300);
  // The same at a point of the view (its bounds coordinates); false when the point is not
  // shown or another view takes touches there.
  bool tapAt(View& view, gfx::Point point, int taps = 1);
  bool dragFrom(View& view, gfx::Point from, double dx, double dy, double velocity = 300);
  enum class Direction { Left, Right, Up, Down };
  // A quick flick of `distance` points (about 0.1 s).
  bool swipe(View& view, Direction direction, double distance = 150);
  // Two fingers around the view's centre, their distance multiplied by `scale`.
  bool pinch(View& view, double scale);

  // --- Text
  bool typeText(View& field, std::string_view text);
  bool tapReturn();

  // --- Alerts
  bool answerAlert(const std::string& buttonTitle);
  bool isAlertShown() const;

  // --- Application and device
  void rotate(DeviceOrientation orientation);
  void enterBackground();
  void enterForeground();
  void memoryWarning();

  // --- Time
  // Lets `seconds` pass (virtual clock: advanced step by step), then runs until idle.
  void advance(double seconds);
  // Runs the main run loop until nothing is left to do; false when it never settled.
  bool runUntilIdle(double maxSeconds = 5);

  // --- Pictures
  // Writes the window (or view) as PNG at the screen's scale; false on any error.
  bool snapshot(View& view, const std::string& path, double scale = 0);

 private:
  // The window and the point (window coordinates) where a touch on `view` lands; false when
  // the view is not shown or another view takes touches there.
  bool aim(View& view, std::shared_ptr<Window>& window, gfx::Point& point) const;
  bool aimAt(View& view, gfx::Point local, std::shared_ptr<Window>& window, gfx::Point& point) const;
  void dragPoints(Window& window, gfx::Point p, double dx, double dy, double velocity);

  Application* app_;
};

}  // namespace ui::test
