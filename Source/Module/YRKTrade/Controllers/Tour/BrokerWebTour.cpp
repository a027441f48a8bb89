/*
 * Registers a single tour step whose action picks the menu entry and waits for the hall page, and
 * whose check returns the first failure it finds as text or else the result of the shared
 * showsThenForgets.
 */
#include "BrokerWebTour.h"

#include "WTBrokerWebPages.h"

namespace yrk {

namespace trade_tour_detail {
// From TradeTour.cpp.
bool chooseMenuEntry(YRKTourWalker& walker, const std::string& title);
std::string showsThenForgets(YRKTourWalker& walker, const char* className);
}  // namespace trade_tour_detail

namespace broker_web_tour_detail {

namespace ttd = trade_tour_detail;

bool openWebHall(YRKTourWalker& walker) {
  if (!ttd::chooseMenuEntry(walker, "掌上网厅")) return false;
  // The cast gives null both for no page and for a page of another type, so either keeps the wait
  // going until its limit of 5.
  return walker.waitUntil([&] { return std::dynamic_pointer_cast<WTNetCenter>(walker.page()) != nullptr; }, 5);
}

}  // namespace broker_web_tour_detail

void registerBrokerWebTourSteps(YRKTour& tour) {
  namespace d = broker_web_tour_detail;
  tour.add({"trade-web-hall", 849, d::openWebHall, [](YRKTourWalker& walker) -> std::string {
              auto hall = std::dynamic_pointer_cast<WTNetCenter>(walker.page());
              if (!hall) return "the web hall is not on top";
              // The title must match in full, so a document loaded under another title fails too.
              if (!hall->webView() || hall->webView()->evaluateJavaScript("document.title") != "掌上网厅")
                return "the broker's hall page has not loaded";
              if (!hall->view()->viewWithTag(WTNetCenter::kStatusBarTag)) return "the dark bar is missing";
              // A hall without a navigation controller passes, having no bar to hide.
              if (hall->navigationController() && !hall->navigationController()->isNavigationBarHidden())
                return "the navigation bar still shows";
              // Reached only when the checks above pass; an earlier return leaves it uncalled.
              return d::ttd::showsThenForgets(walker, "WTNetCenter");
            }});
}

}  // namespace yrk
