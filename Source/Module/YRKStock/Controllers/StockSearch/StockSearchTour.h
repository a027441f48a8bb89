#pragma once
// The stock search's step of the program's tour (YRKTour.h): the market tab's other products, its
// stock funds, the first fund, whose "查询" button opens the stock search page; "600" on the
// keypad lists the exchange's hits, and the keypad's hide key puts it away. Beside it, the same
// road to the money-market funds' list opens the first money fund's page.

#include "YRKTour.h"

namespace yrk {

void registerStockSearchTourSteps(YRKTour& tour);

}  // namespace yrk
