#pragma once
// The news comment floors page on the program's tour (order 780): a headline of the news tab
// opened, and the article's comments opened from it as the article's comment entry does
// (YRKNewsCommitContentViewController::redirectWitOpid with the article's id and column); the
// step is done when floors show.

#include "YRKTour.h"

namespace yrk {

void registerNewsCommitTourSteps(YRKTour& tour);

}  // namespace yrk
