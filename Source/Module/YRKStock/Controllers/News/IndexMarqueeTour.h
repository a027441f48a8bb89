#pragma once
// The tour steps of the market pages' title bar: the fund page (the news tab's menu, second
// entry) with the index marquee rotating under the advert strip.

#include "YRKTour.h"

namespace yrk {

void registerIndexMarqueeTourSteps(YRKTour& tour);

}  // namespace yrk
