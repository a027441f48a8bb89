/*
 * Registers one tour step that opens the menu's web page, then checks the view's type, its load
 * state and its document in that order, answering with the first failure or an empty string.
 */
#include "MarketWebPageTour.h"

#include <memory>
#include <string>

#include "MarketTabTour.h"
#include "YrkMarketWebView.h"

namespace yrk {

void registerMarketWebPageTourSteps(YRKTour& tour) {
  tour.add({"market-web-report", 298, [](YRKTourWalker& walker) { return openMarketPage(walker, "资讯", "研究报告"); },
            [](YRKTourWalker& walker) -> std::string {
              auto page = std::dynamic_pointer_cast<YrkMarketWebView>(shownMarketPage(walker));
              if (!page) return "the market tab shows no web page";
              if (page->webRefreshStatus() != YrkMarketWebView::kLoaded) return "the web page has not loaded";
              const auto& web = page->webView();
              // isLoading() is tested first, so the script runs only once the page has stopped
              // loading.
              if (web->isLoading() || web->evaluateJavaScript("document.title").empty())
                return "the page " + web->request().url + " shows no document";
              return {};
            }});
}

}  // namespace yrk
