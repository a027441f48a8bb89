#pragma once
// The Poker3 pages on the program's tour: from the buy hall's row to the page with its draws,
// cards picked, the confirmation page and the paid order.

namespace yrk {

class YRKTour;

void registerPoker3TourSteps(YRKTour& tour);

}  // namespace yrk
