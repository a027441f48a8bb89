#pragma once
// The lottery section's steps of the program's tour (YRKTour.h): the buy hall reached from the
// left menu's "彩票" with the fifteen games and their countdowns, its four tabs, and a pull of the
// list that loads the games again.

#include "YRKTour.h"

namespace yrk {

void registerLotteryHallTourSteps(YRKTour& tour);

}  // namespace yrk
