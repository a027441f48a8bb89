#include "YRKTour.h"

#include <algorithm>
#include <cctype>

#include "Foundation/RunLoop.h"
#include "UIKit/View.h"

namespace yrk {

bool YRKTourWalker::waitUntil(const std::function<bool()>& done, double seconds) {
  // Looks four times a second; time passes on whatever clock the program runs on. Servers
  // answer in real time: each look also gives them a quarter of a real second (less when the
  // step is done sooner), so that a virtual clock does not run ahead of the answers.
  for (double waited = 0; !done(); waited += 0.25) {
    if (waited >= seconds) return false;
    pass(0.25);
    fnd::RunLoop::main().runUntil(done, 0.25);
  }
  return true;
}

bool YRKTourWalker::tapText(const std::string& text, double seconds) {
  ui::ViewPtr view;
  waitUntil([&] { return bool(view = driver_.findText(text)); }, seconds);
  return view && driver_.tap(*view);
}

bool YRKTourWalker::tapIdentifier(const std::string& identifier, double seconds) {
  ui::ViewPtr view;
  waitUntil([&] { return bool(view = driver_.find(ui::test::Query::withIdentifier(identifier))); }, seconds);
  return view && driver_.tap(*view);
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

size_t figuresShown(ui::View& root) {
  size_t count = 0;
  for (const auto& text : ui::test::labelTexts(root))
    if (isFigure(text)) ++count;
  return count;
}

}  // namespace YRKTourChecks

}  // namespace yrk
