#pragma once
// The home tab's tour steps:
//   home-self     the "自选" tab shows the self stocks with figures and both index columns
//   home-sorted   a tap on "最新" sorts the rows by price, highest first
//   home-added    a stock added on the stock page (landscape "添加自选") shows on the home tab

#include "YRKTour.h"

namespace yrk {

void registerHomeTourSteps(YRKTour& tour);

}  // namespace yrk
