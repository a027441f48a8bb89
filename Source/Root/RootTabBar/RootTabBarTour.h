#pragma once
// The root tab bar's steps of the program's tour (YRKTour.h): each section of the stock part
// ("自选", "资讯", "交易") and the live-video section ("映台"), tapped on the bar. The market
// section ("行情") is the market tab's own steps. Sections not built yet show their placeholder.

#include "YRKTour.h"

namespace yrk {

void registerRootTabBarTourSteps(YRKTour& tour);

}  // namespace yrk
