#pragma once
// The tour's steps of the listed-fund and structured-fund pages (ListedFundTour.cpp).

#include "YRKTour.h"

namespace yrk {

void registerListedFundTourSteps(YRKTour& tour);

}  // namespace yrk
