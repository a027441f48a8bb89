#pragma once
// The tour's steps of the self-stock analysis page: opened from the left menu's configured entry
// (a page jump, function 94) on the fund-flow columns, and switched to the quote columns by its
// navigation bar's switch; each shows the self-selected stocks' rows.

#include "YRKTour.h"

namespace yrk {

void registerSelfStockAnalysisTourSteps(YRKTour& tour);

}  // namespace yrk
