#pragma once
// The basketball pages' tour steps: the mixed list from the buy hall, the margin expand page,
// the confirmation of a two-match ticket, and that ticket paid; the basketball results from the
// draw results tab (lottery-results-basketball), with its play menu's "大小分"
// (-plays), its calendar (-calendar) and its bet button (-bet).

namespace yrk {
class YRKTour;
void registerBasketballTourSteps(YRKTour& tour);
}  // namespace yrk
