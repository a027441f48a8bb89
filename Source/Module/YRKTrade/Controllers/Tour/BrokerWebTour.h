#pragma once
// The tour's step of the broker's web hall: logged in with the demonstration account 880001,
// the trade menu's "掌上网厅" entry opens the hall of the loopback broker gateway under its dark
// bar, without the navigation bar.

#include "YRKTour.h"

namespace yrk {

void registerBrokerWebTourSteps(YRKTour& tour);

}  // namespace yrk
