#pragma once
// The market sub-pages' steps of the program's tour: the Hong Kong, US and index overviews as
// full pages, each opened from its link on the information page of the in-app browser (the
// left menu's "资讯首页"), as a web page asks for them, and shown with the market's figures.

#include "YRKTour.h"

namespace yrk {

void registerMarketSubPagesTourSteps(YRKTour& tour);

}  // namespace yrk
