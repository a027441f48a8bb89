#pragma once
// The market tab's web page in the program's tour: the menu's "资讯" tab, page "研究报告", a web
// address among the market pages, loaded once the page is chosen.

#include "YRKTour.h"

namespace yrk {

void registerMarketWebPageTourSteps(YRKTour& tour);

}  // namespace yrk
