#pragma once
// The market tab's steps of the program's tour (YRKTour.h): the tab on each of its menu's pages,
// as a person taps the tab bar, the title bar's tab and the page's segment, each showing figures
// from the exchange. The helper openMarketPage is shared with the pages the market tab leads to.

#include <functional>
#include <memory>
#include <string>

#include "YRKTour.h"

namespace yrk {

class MarketViewController;

// Taps the root tab "行情", then the title bar's tab `tab` and the page segment `page`; false when
// a finger could not do it.
bool openMarketPage(YRKTourWalker& walker, const std::string& tab, const std::string& page);
// The market tab when it is the page shown.
std::shared_ptr<MarketViewController> shownMarketTab(YRKTourWalker& walker);
// The page of the market tab shown now (the view of the selected segment).
ui::ViewPtr shownMarketPage(YRKTourWalker& walker);
// Taps the first row of class `cellClass` of the shown market page (scrolled into view as a finger
// does), once more when the first tap only stopped the list; true once `opened` holds.
bool openMarketRow(YRKTourWalker& walker, const std::string& cellClass, const std::function<bool()>& opened);

// Scrolls the shown market page up (as a finger does) until `found` gives a view shown whole
// above the tab bar; that view, or null.
ui::ViewPtr scrollMarketPageTo(YRKTourWalker& walker, const std::function<ui::ViewPtr()>& found);

void registerMarketTabTourSteps(YRKTour& tour);

}  // namespace yrk
