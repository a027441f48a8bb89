#pragma once
// The stock search's step of the program's tour (YRKTour.h): from the first fund of the market
// tab's fund page, its "查询" button opens the stock search page; "600" on the keypad lists the
// exchange's hits.

#include "YRKTour.h"

namespace yrk {

void registerStockSearchTourSteps(YRKTour& tour);

}  // namespace yrk
