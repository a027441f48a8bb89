#pragma once
// The tour's steps of the stock order pages (EntrustTour.cpp).

#include "YRKTour.h"

namespace yrk {

void registerEntrustTourSteps(YRKTour& tour);

}  // namespace yrk
