#pragma once
// The program's tour: the built pages walked as a person taps them, one step per page, each
// reached from the start screen through the ui::test driver on the live servers. `Quillon --tour`
// walks it and writes a numbered screenshot of each step; the same walk is a test of the
// program, which fails on a step that shows a placeholder or no live data.
//
// A page family joins the way it joins the gallery: its library has one registration function
// (register<Family>TourSteps(YRKTour&)) that adds its steps, and the program calls it. A step
// says
//   - name     a short file-name part ("market-hs"); the screenshot is "NN-<name>.png";
//   - order    its place in the walk (steps are walked by order, then as added); families keep
//              to their hundreds (root and menus 100, market 200, lists 300, stock page 400,
//              funds 500, settings and browser 900);
//   - walk     what the person does from the start screen (the walker has brought the program
//              back there: no page pushed or presented, the side menu closed, the stock
//              section's tab 0 shown, portrait); false when a finger could not do it;
//   - missing  what the step still lacks: the page it must show, live data (rows that are not
//              empty, a price that is not "--"); empty once the step shows what it should. The
//              walker lets time pass until it is empty (or a bound passes).
//
// The walker (YRKTourWalker) is the program's: it knows its window and tab bars. Its helpers find
// and tap views as ui::test does.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UIKit/TableView.h"
#include "UIKit/UITest.h"
#include "UIKit/ViewController.h"

namespace ui {
class WebView;
}

namespace yrk {

class YRKTourWalker {
 public:
  virtual ~YRKTourWalker() = default;

  ui::test::Driver& driver() { return driver_; }
  // The page the person looks at (the front-most page of the program's window).
  virtual ui::ViewControllerPtr page() const = 0;
  // Back to the start screen, as before every step (the program's walker knows how).
  virtual void backToStart() = 0;
  // Taps the root tab bar's item titled `title` (the stock section's bar, or the live section's
  // own bar when that is shown); false when no such item is shown.
  virtual bool tapRootTab(const std::string& title) = 0;
  // Opens the left menu as a person does (a drag from the left edge); false when it did not open.
  virtual bool openLeftMenu() = 0;

  // Lets `seconds` pass, the run loop running (default: the driver's advance).
  virtual void pass(double seconds) { driver_.advance(seconds); }
  // Lets time pass until `done` answers true or `seconds` passed; answers done().
  bool waitUntil(const std::function<bool()>& done, double seconds = 10);
  // Lets what moves come to rest, as a person's eye waits for it: the work queued now done,
  // then time passing until no animation is under way that ends (a push, a fold, a fade; an
  // endless one, a spinning wheel, does not count) and no shown list glides, for at most
  // `seconds`; answers whether it came to rest.
  bool settle(double seconds = 3);
  // How long a list flicked by a drag glides at most before it rests (seconds): the bound to give
  // settle after a drag (a tap on a list that still glides only stops it).
  static constexpr double kGlide = 5;
  // Taps the first shown view whose text is `text` (front-most window first), after waiting up
  // to `seconds` for it to show.
  bool tapText(const std::string& text, double seconds = 5);
  // The same for the first shown view under `root` whose text is `text`.
  bool tapTextIn(ui::View& root, const std::string& text, double seconds = 5);
  // The same for a view with the identifier `identifier`.
  bool tapIdentifier(const std::string& identifier, double seconds = 5);
  // Taps the entry `text` of the open side menu; an entry below the menu's fold is brought up as
  // a finger pushes the menu up, until it shows.
  bool tapMenuEntry(const std::string& text);
  // Taps `view`, or, when it takes no touches itself (a label on a button), the nearest
  // enclosing view that does.
  bool tapView(ui::View& view);
  // Taps `point` of `view` (its own coordinates), once nothing laid over it covers that point.
  bool tapViewAt(ui::View& view, gfx::Point point);
  // The front-most shown view of `className` (under the page's view when `inPage`).
  ui::ViewPtr find(const std::string& className, bool inPage = true) const;
  // Brings the first `count` rows of `table` into view one by one, across its sections in order,
  // as a finger scrolls the list, and hands each row's cell to `use` while it shows; false when
  // the table holds fewer rows or `use` answers false.
  bool withFirstRows(ui::TableView& table, size_t count, const std::function<bool(ui::TableViewCell&)>& use);

 private:
  ui::test::Driver driver_;
};

struct YRKTourStep {
  std::string name;
  int order = 0;
  std::function<bool(YRKTourWalker&)> walk;
  std::function<std::string(YRKTourWalker&)> missing;
};

class YRKTour {
 public:
  // The program's tour (the registration functions add to it).
  static YRKTour& shared();

  // Adds a step; a step of the same name replaces the earlier one (a family registered twice).
  void add(YRKTourStep step);
  // The steps in walking order.
  std::vector<YRKTourStep> steps() const;
  void clear() { steps_.clear(); }

 private:
  std::vector<YRKTourStep> steps_;
};

// Checks the steps share.
namespace YRKTourChecks {
// Empty when `page` is of class `className` (or derives from it); else what shows instead.
std::string pageIs(const ui::ViewControllerPtr& page, const std::string& className);
// Whether `text` reads as a figure: holds a digit and is not the "--" of a missing value.
bool isFigure(const std::string& text);
// The figures `root` shows: the texts drawn when it is rendered that are figures (labels and
// self-drawn views alike).
size_t figuresShown(ui::View& root);
// Empty when `root` shows at least `least` figures; else what it shows.
std::string showsFigures(const ui::ViewPtr& root, size_t least, const std::string& what);
// The rows of lists under `root` that are on screen and draw some text (an empty row, a row
// waiting for its reply, does not count).
size_t rowsShown(ui::View& root);
// Empty when `root` shows at least `least` such rows; else what it shows.
std::string showsRows(const ui::ViewPtr& root, size_t least, const std::string& what);
// The address of the first link on `web`'s shown page whose address holds `part`, and where a
// finger finds it (web view coordinates); empty when none shows.
std::string linkShown(ui::WebView& web, const std::string& part, gfx::Point* at);
}  // namespace YRKTourChecks

}  // namespace yrk
