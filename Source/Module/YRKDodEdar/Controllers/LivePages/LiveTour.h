#pragma once
// The live tab's tour steps (order 800s): the live home with the rooms of its first category,
// the red-envelope list, a second category; the followed rooms (the login prompt for a guest,
// the rooms once logged in); the rooms (820s): a free room playing, a paid room's prompt, the
// anchor's card.

#include "YRKTour.h"

namespace yrk {

void registerLiveTourSteps(YRKTour& tour);

}  // namespace yrk
