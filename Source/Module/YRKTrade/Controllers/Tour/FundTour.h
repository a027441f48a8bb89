#pragma once
// The tour's steps of the open-fund pages (FundTour.cpp).

#include "YRKTour.h"

namespace yrk {

void registerFundTourSteps(YRKTour& tour);

}  // namespace yrk
