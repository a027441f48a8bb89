#include "YRKTour.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>

#include "Foundation/Clock.h"
#include "Foundation/RunLoop.h"
#include "Graphics/HtmlDocument.h"
#include "Graphics/TextCapture.h"
#include "UIKit/AnimationEngine.h"
#include "UIKit/Render.h"
#include "UIKit/ScrollView.h"
#include "UIKit/TableViewCell.h"
#include "UIKit/UITest.h"
#include "UIKit/View.h"
#include "UIKit/WebView.h"
#include "UIKit/Window.h"

namespace yrk {

namespace yrk_tour_detail {
// How often a wait looks (seconds on the program's clock).
constexpr double kLook = 0.05;
// On a virtual clock the clock runs up to kAhead times as fast as real time while the walker
// waits: a push, a fold or a fade is the program's own time and need not be watched at a
// person's pace, while what the servers answer still comes in real time (each look ends as soon
// as it has come). A server that talks at a pace of its own (the room's chat script, whose
// barrages a page shows in flight for six seconds of its clock) keeps to the program's clock.
// Not faster: four times walked the tour no sooner, and a request's answer time-out (5 seconds
// of the program's clock) would pass in little more than a real second, too short under load.
constexpr double kAhead = 2;

bool onVirtualClock() { return std::dynamic_pointer_cast<fnd::VirtualClock>(fnd::Clock::current()) != nullptr; }

double realSecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
}  // namespace yrk_tour_detail

bool YRKTourWalker::waitUntil(const std::function<bool()>& done, double seconds) {
  // Looks twenty times a second on the program's clock, and the patience counts on that clock.
  namespace d = yrk_tour_detail;
  const double start = fnd::Clock::monotonic();
  auto& loop = fnd::RunLoop::main();
  if (!d::onVirtualClock()) {
    // Each look also runs the loop as long again, for what comes in real time.
    while (!done()) {
      if (fnd::Clock::monotonic() - start >= seconds) return false;
      pass(d::kLook);
      loop.runUntil(done, d::kLook);
    }
    return true;
  }
  // On a virtual clock each look moves the clock, and the loop then runs, waking for what comes
  // in real time, only as long as keeps the clock within kAhead times real time: the walker's
  // own work in a look (moving the clock, drawing, its checks) counts towards the real time the
  // servers are given, and a look ends as soon as what it waits for has come. Once the clock's
  // patience is over, what is left of it in real time passes with the clock standing.
  const auto realStart = std::chrono::steady_clock::now();
  while (!done()) {
    if (fnd::Clock::monotonic() - start >= seconds) {
      const double left = seconds - d::realSecondsSince(realStart);
      return left > 0 && loop.runUntil(done, left);
    }
    pass(d::kLook);
    const double due = (fnd::Clock::monotonic() - start) / d::kAhead - d::realSecondsSince(realStart);
    if (due > 0) loop.runUntil(done, due);
  }
  return true;
}

namespace yrk_tour_detail {
// Nothing on screen moves towards an end: no animation that ends is under way (the engine's
// next event then lies at infinity) and no shown list glides or scrolls to a place.
bool atRest() {
  if (ui::AnimationEngine::shared().nextEventTime() != HUGE_VAL) return false;
  for (const auto& view : ui::test::findAll(ui::test::Query::ofClass("ScrollView"))) {
    auto list = std::static_pointer_cast<ui::ScrollView>(view);
    if (list->isDecelerating() || list->isScrollAnimating()) return false;
  }
  return true;
}
}  // namespace yrk_tour_detail

bool YRKTourWalker::settle(double seconds) {
  // What the last touch set going starts on the next frames (a list's glide, a push): one look
  // passes before the eye judges that all is still.
  fnd::RunLoop::main().runUntilIdle(1);
  pass(yrk_tour_detail::kLook);
  return waitUntil(yrk_tour_detail::atRest, seconds);
}

namespace yrk_tour_detail {

// True when a finger on the middle of the view's visible part lands on it, on a view inside it, on
// one around it (a label in its button) or, for a view that takes no touches itself, on a view
// beside it that takes them for it (a tab's title under the tab's button, a post's text under the
// post's button); not on something laid over it from elsewhere (a message over the bar).
bool reachable(ui::View& view) {
  auto window = view.window();
  if (!window) return false;
  const gfx::Rect shown = ui::test::visibleRectInWindow(view);
  if (shown.isEmpty()) return false;
  auto hit = window->hitTest(shown.center());
  if (!hit) return false;
  if (hit.get() == &view || hit->isDescendantOf(&view) || view.isDescendantOf(hit.get())) return true;
  return !view.isUserInteractionEnabled() && view.superview() && hit->superview() == view.superview();
}

}  // namespace yrk_tour_detail

bool YRKTourWalker::tapView(ui::View& view) {
  // A person waits for what covers the view (a message folding out over the bar) to go away.
  waitUntil([&] { return yrk_tour_detail::reachable(view); }, 8);
  // The view, then, where it takes no touch there itself (a label under a menu entry's button),
  // what an enclosing view (up to two up) takes at the same spot: a finger lands on the words,
  // not in the middle of the whole menu.
  if (driver_.tap(view)) return true;
  const gfx::Point centre{view.bounds().midX(), view.bounds().midY()};
  ui::ViewPtr at = view.superview();
  for (int level = 1; at && level < 3; ++level, at = at->superview()) {
    if (driver_.tapAt(*at, view.convertPointToView(centre, at.get()))) return true;
  }
  // A spot out of sight (a label clipped by its cell): the enclosing view as a whole.
  at = view.superview();
  for (int level = 1; at && level < 3; ++level, at = at->superview()) {
    if (driver_.tap(*at)) return true;
  }
  return false;
}

bool YRKTourWalker::tapViewAt(ui::View& view, gfx::Point point) {
  // As in tapView: a person waits for a message over the place to fold away.
  waitUntil([&] {
    auto window = view.window();
    auto hit = window ? window->hitTest(view.convertPointToView(point, nullptr)) : nullptr;
    return hit && (hit.get() == &view || hit->isDescendantOf(&view));
  }, 8);
  return driver_.tapAt(view, point);
}

bool YRKTourWalker::withFirstRows(ui::TableView& table, size_t count,
                                  const std::function<bool(ui::TableViewCell&)>& use) {
  size_t used = 0;
  for (int64_t section = 0; section < table.numberOfSections() && used < count; ++section) {
    for (int64_t row = 0; row < table.numberOfRowsInSection(section) && used < count; ++row) {
      const ui::IndexPath at{section, row};
      table.scrollToRowAtIndexPath(at, ui::TableViewScrollPosition::Middle, false);
      settle();
      auto cell = table.cellForRowAtIndexPath(at);
      if (!cell || !use(*cell)) return false;
      ++used;
    }
  }
  return used == count;
}

bool YRKTourWalker::tapText(const std::string& text, double seconds) {
  ui::ViewPtr view;
  waitUntil([&] { return bool(view = driver_.findText(text)); }, seconds);
  return view && tapView(*view);
}

bool YRKTourWalker::tapTextIn(ui::View& root, const std::string& text, double seconds) {
  ui::ViewPtr view;
  waitUntil([&] { return bool(view = ui::test::find(root, ui::test::Query::withText(text))); }, seconds);
  return view && tapView(*view);
}

bool YRKTourWalker::tapIdentifier(const std::string& identifier, double seconds) {
  ui::ViewPtr view;
  waitUntil([&] { return bool(view = driver_.find(ui::test::Query::withIdentifier(identifier))); }, seconds);
  return view && tapView(*view);
}

bool YRKTourWalker::tapMenuEntry(const std::string& text) {
  ui::ViewPtr menu;
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (tapText(text, attempt < 2 ? 0 : 1)) return true;
    // The menu's list holds its header (which leaves the list's views once pushed out of sight).
    if (!menu) {
      auto header = ui::test::find(ui::test::Query::withIdentifier("LeftMenuHeader"));
      menu = header ? header->superview() : nullptr;
    }
    if (!menu) return false;
    driver_.drag(*menu, 0, -250, 600);
    settle(kGlide);
  }
  return false;
}

ui::ViewPtr YRKTourWalker::find(const std::string& className, bool inPage) const {
  if (!inPage) return ui::test::find(ui::test::Query::ofClass(className));
  auto shown = page();
  if (!shown || !shown->isViewLoaded()) return nullptr;
  return ui::test::find(*shown->view(), ui::test::Query::ofClass(className));
}

YRKTour& YRKTour::shared() {
  static YRKTour* tour = new YRKTour();  // lives for the whole run
  return *tour;
}

void YRKTour::add(YRKTourStep step) {
  auto same = std::find_if(steps_.begin(), steps_.end(), [&](const YRKTourStep& s) { return s.name == step.name; });
  if (same != steps_.end())
    *same = std::move(step);
  else
    steps_.push_back(std::move(step));
}

std::vector<YRKTourStep> YRKTour::steps() const {
  auto sorted = steps_;
  std::stable_sort(sorted.begin(), sorted.end(), [](const YRKTourStep& a, const YRKTourStep& b) { return a.order < b.order; });
  return sorted;
}

namespace YRKTourChecks {

std::string pageIs(const ui::ViewControllerPtr& page, const std::string& className) {
  if (!page) return "no page shows (" + className + " expected)";
  if (page->isKindOf(className)) return {};
  return std::string(page->className()) + " shows (" + className + " expected)";
}

bool isFigure(const std::string& text) {
  if (text.find("--") != std::string::npos) return false;
  return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

namespace YRKTour_detail {
void redrawAll(ui::View& view) {
  view.setNeedsDisplay();
  for (const auto& sub : view.subviews()) redrawAll(*sub);
}
}  // namespace YRKTour_detail

size_t figuresShown(ui::View& root) {
  // Labels and the views that draw their figures themselves alike: the texts drawn while the
  // view is drawn again and rendered (shown views only).
  YRKTour_detail::redrawAll(root);
  gfx::TextCapture capture;
  ui::renderToImage(root, 1);
  size_t count = 0;
  for (const auto& text : capture.texts())
    if (isFigure(text)) ++count;
  return count;
}

std::string showsFigures(const ui::ViewPtr& root, size_t least, const std::string& what) {
  if (!root) return what + " is not there";
  const size_t shown = figuresShown(*root);
  if (shown >= least) return {};
  return what + " shows " + std::to_string(shown) + " figures (" + std::to_string(least) + " expected)";
}

size_t rowsShown(ui::View& root) {
  size_t count = 0;
  // Rows by type, not by registered class name: a row class the registry was never told of is
  // still a row.
  for (const auto& row : ui::test::findAll(root, ui::test::Query{})) {
    if (!dynamic_cast<const ui::TableViewCell*>(row.get())) continue;
    if (ui::test::visibleRectInWindow(*row).isEmpty()) continue;
    YRKTour_detail::redrawAll(*row);
    gfx::TextCapture capture;
    ui::renderToImage(*row, 1);
    const auto& texts = capture.texts();
    if (std::any_of(texts.begin(), texts.end(), [](const std::string& text) { return !text.empty(); })) ++count;
  }
  return count;
}

std::string showsRows(const ui::ViewPtr& root, size_t least, const std::string& what) {
  if (!root) return what + " is not there";
  const size_t shown = rowsShown(*root);
  if (shown >= least) return {};
  return what + " shows " + std::to_string(shown) + " rows (" + std::to_string(least) + " expected)";
}

std::string linkShown(ui::WebView& web, const std::string& part, gfx::Point* at) {
  if (auto* engine = web.headlessEngine()) {
    auto* document = engine->document();
    if (!document) return {};
    for (double y = 0; y < std::min(engine->contentHeight(), web.bounds().height()); y += 4)
      for (double x = 4; x < web.bounds().width(); x += 8) {
        gfx::Rect box;
        std::string href = document->linkAt({x, y}, &box);
        if (href.find(part) == std::string::npos) continue;
        *at = {x, y};
        return href;
      }
    return {};
  }
  // A browser engine (the window's): the page says where the link is. Only the characters of an
  // address's query go into the script.
  std::string quoted;
  for (char c : part)
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '=' || c == '&' || c == '_') quoted += c;
  const std::string found = web.evaluateJavaScript(
      "(function(){var l=document.querySelectorAll('a');for(var i=0;i<l.length;i++){var a=l[i];"
      "if(a.href.indexOf('" + quoted + "')<0)continue;var r=a.getBoundingClientRect();"
      "if(r.width<=0||r.height<=0||r.top<0)continue;"
      "return a.href+'\\n'+(r.left+r.width/2)+'\\n'+(r.top+r.height/2);}return '';})()");
  const size_t first = found.find('\n');
  const size_t second = first == std::string::npos ? first : found.find('\n', first + 1);
  if (second == std::string::npos) return {};
  const double zoom = web.pageZoom();
  const gfx::Point point{std::atof(found.c_str() + first + 1) * zoom, std::atof(found.c_str() + second + 1) * zoom};
  if (point.y >= web.bounds().height()) return {};
  *at = point;
  return found.substr(0, first);
}

}  // namespace YRKTourChecks

}  // namespace yrk
