#pragma once
// The content blocks' steps of the program's tour (YRKTour.h): the stock page of an A share
// (from the market tab's Shanghai-Shenzhen list) with its large orders, news, announcements and
// F10 tabs; an index (the index page's first board), a Hong Kong share (the Hong Kong page's
// first row) and a futures contract (the goods page's first row) with their tabs. Each waits for
// the block's own content (figures, rows, a loaded page).

#include "YRKTour.h"

namespace yrk {

void registerStockExtendTourSteps(YRKTour& tour);

}  // namespace yrk
