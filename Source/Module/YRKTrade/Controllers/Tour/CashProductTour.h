#pragma once
// The tour's step of the affiliated broker's cash product (CashProductTour.cpp).

#include "YRKTour.h"

namespace yrk {

void registerCashProductTourSteps(YRKTour& tour);

}  // namespace yrk
