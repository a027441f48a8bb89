#pragma once
// Quick3's ranking on the tour (order 1185-1189): from the buy hall's Quick3 row, the Quick3 page's
// "高概率排行" over it, its eight rows with the overdue ones marked ("lottery-ranking"); the
// follow switch of the logged-in user ("lottery-ranking-follow"); a row tapped opens the
// intelligent chase page with its plan ("lottery-ranking-chase").

#include "YRKTour.h"

namespace yrk {

void registerQuick3RankingTourSteps(YRKTour& tour);

}  // namespace yrk
