/*
 * Adds one tour step per listed section, with orders 100, 101 and 102: the step taps the root tab
 * by its title, then compares the title of the page on screen with the same text.
 */
#include "RootTabBarTour.h"

namespace yrk {

namespace root_tab_bar_tour_detail {

struct Section {
  const char* name;
  const char* title;
};

// The home tab ("自选") has steps of its own (HomeTour).
constexpr Section kSections[] = {{"root-news", "资讯"}, {"root-trade", "交易"}, {"root-live", "映台"}};

}  // namespace root_tab_bar_tour_detail

void registerRootTabBarTourSteps(YRKTour& tour) {
  int order = 100;
  for (const auto& section : root_tab_bar_tour_detail::kSections) {
    YRKTourStep step;
    step.name = section.name;
    step.order = order++;
    // The section is captured by value because the step keeps the lambda after the loop has ended.
    step.walk = [section](YRKTourWalker& walker) { return walker.tapRootTab(section.title); };
    // An empty string means the expected page shows; other text says what was found instead.
    step.missing = [section](YRKTourWalker& walker) -> std::string {
      auto page = walker.page();
      if (!page) return "no page shows";
      if (page->title() != section.title) return std::string(page->className()) + " \"" + page->title() + "\" shows";
      return {};
    };
    tour.add(std::move(step));
  }
}

}  // namespace yrk
