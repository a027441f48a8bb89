#pragma once
// The search page's step of the program's tour (YRKTour.h): the home page's search item, the
// "找人" segment, a name typed into the people search and its results from the rich-search
// service.

#include "YRKTour.h"

namespace yrk {

void registerSearchPagesTourSteps(YRKTour& tour);

}  // namespace yrk
