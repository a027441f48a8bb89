#pragma once
// The tour step of the user's own posts: the in-app browser's command 177 opens them; a guest
// logs in with the demo account first.

namespace yrk {

class YRKTour;

void registerMineTransactionTourSteps(YRKTour& tour);

}  // namespace yrk
