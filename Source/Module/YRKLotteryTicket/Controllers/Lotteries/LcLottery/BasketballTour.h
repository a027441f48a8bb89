#pragma once
// The basketball pages' tour steps: the mixed list from the buy hall, the margin expand page,
// the confirmation of a two-match ticket, and that ticket paid.

namespace yrk {
class YRKTour;
void registerBasketballTourSteps(YRKTour& tour);
}  // namespace yrk
