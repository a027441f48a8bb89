#pragma once
// The tour steps of the home rows' long-press menu and of the stock page's adviser notice bar.

#include "YRKTour.h"

namespace yrk {

void registerHomeRowMenuTourSteps(YRKTour& tour);

}  // namespace yrk
