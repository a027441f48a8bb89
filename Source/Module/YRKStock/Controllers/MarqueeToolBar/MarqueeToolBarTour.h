#pragma once
// The tour steps of the stock page's tool bar: the bar with its index column, the index panel
// opened from the column, the "more" menu's share panel over its cover, and the delete sheet.

#include "YRKTour.h"

namespace yrk {

void registerMarqueeToolBarTourSteps(YRKTour& tour);

}  // namespace yrk
