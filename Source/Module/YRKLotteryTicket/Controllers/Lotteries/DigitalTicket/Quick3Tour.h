#pragma once
// Quick3's tour steps (1170-1179): from the buy hall's row, the bet page with its countdown
// ("lottery-quick3"); 10-yuan chips on a sum and the prize line; the table slid down over the
// draws; a triple page staked; the plays dropped down from the title ("lottery-quick3-play-menu",
// 1188); the betting list with a random line; a paid order; the rules
// pages the Quick3 pages open ("lottery-game-rules", "lottery-game-agreement" and
// "lottery-game-chase-introduction").

#include "YRKTour.h"

namespace yrk {

void registerQuick3TourSteps(YRKTour& tour);

}  // namespace yrk
