#pragma once
// The coin recharge's tour steps (order 880s), on the real road: a room dearer than the user's
// coins, its prompt's "充值观看", the recharge page with the payment server's products.

#include "YRKTour.h"

namespace yrk {

void registerLivePayTourSteps(YRKTour& tour);

}  // namespace yrk
