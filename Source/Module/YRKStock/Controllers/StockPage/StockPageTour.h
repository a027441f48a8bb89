#pragma once
// The stock page's steps of the program's tour (YRKTour.h). Each opens the stock page as a person
// does, from the first stock of the market tab's Shanghai-Shenzhen page, then shows one part of
// it: the minute chart, the K-line chart, the chart in landscape, the handicap (the order book
// beside the minute chart), and the quote detail card of the price block. Each
// waits for the figures of the exchange (a price that is not "--", chart data).

#include <memory>
#include <string>

#include "YRKTour.h"

namespace yrk {

class YRKTrendContainerViewController;
class YRKTrendViewController;

// Taps the root tab "行情", its "沪深" page and the first stock row there, and, when the page's
// live rooms bring their one-time guide, sends it away; false when a finger could not do it or no
// stock page came.
bool openStockPageFromMarket(YRKTourWalker& walker);
// Taps the root tab "行情", its "沪深" page and the index board of `code` at its top (the board
// matched by its code, not by its place), and passes the live rooms' guide as above; false when
// a finger could not do it or no stock page of `code` came.
bool openIndexPageFromMarket(YRKTourWalker& walker, const std::string& code);
// The stock page container shown, and its current page.
std::shared_ptr<YRKTrendContainerViewController> shownStockPage(YRKTourWalker& walker);
std::shared_ptr<YRKTrendViewController> shownStockPageTrend(YRKTourWalker& walker);
// What the shown stock page still lacks: the container, a price, minute data.
std::string stockPageMissing(YRKTourWalker& walker);

void registerStockPageTourSteps(YRKTour& tour);

}  // namespace yrk
