#pragma once

namespace yrk {

class YRKTour;

// The single-game fixed bet's tour step: "lottery-single-game" (the football page's "单关固定"
// play, its first match's bet page, the win of the home side chosen and its bet panel open).
void registerSingleGameTourSteps(YRKTour& tour);

}  // namespace yrk
