// The grid of the trade menu shows no "掌上网厅" button for the loopback broker (the entry is
// offered to the affiliated broker only), so the step runs the menu's own dispatch of that entry,
// as the fund steps do for "基金交易".

#include "BrokerWebTour.h"

#include "WTBrokerWebPages.h"
#include "WTCommonMenuController.h"

namespace yrk {

namespace trade_tour_detail {
// From TradeTour.cpp.
bool logInToMenu(YRKTourWalker& walker);
std::string showsThenForgets(YRKTourWalker& walker, const char* className);
}  // namespace trade_tour_detail

namespace broker_web_tour_detail {

namespace ttd = trade_tour_detail;

bool openWebHall(YRKTourWalker& walker) {
  if (!ttd::logInToMenu(walker)) return false;
  auto menu = std::dynamic_pointer_cast<WTCommonMenuController>(walker.page());
  if (!menu) return false;
  if (!walker.tapIdentifier("TradeMenu掌上网厅", 0)) {
    MenuButton entry({0, 0, 0, 0});
    menu->menuButtonClickWithTitle(entry, "掌上网厅");
  }
  return walker.waitUntil([&] { return std::dynamic_pointer_cast<WTNetCenter>(walker.page()) != nullptr; }, 5);
}

}  // namespace broker_web_tour_detail

void registerBrokerWebTourSteps(YRKTour& tour) {
  namespace d = broker_web_tour_detail;
  tour.add({"trade-web-hall", 849, d::openWebHall, [](YRKTourWalker& walker) -> std::string {
              auto hall = std::dynamic_pointer_cast<WTNetCenter>(walker.page());
              if (!hall) return "the web hall is not on top";
              if (!hall->webView() || hall->webView()->evaluateJavaScript("document.title") != "掌上网厅")
                return "the broker's hall page has not loaded";
              if (!hall->view()->viewWithTag(WTNetCenter::kStatusBarTag)) return "the dark bar is missing";
              if (hall->navigationController() && !hall->navigationController()->isNavigationBarHidden())
                return "the navigation bar still shows";
              return d::ttd::showsThenForgets(walker, "WTNetCenter");
            }});
}

}  // namespace yrk
