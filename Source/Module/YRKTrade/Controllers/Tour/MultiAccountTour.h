#pragma once
// The tour's steps of the multi-account pages (MultiAccountTour.cpp).

#include "YRKTour.h"

namespace yrk {

void registerMultiAccountTourSteps(YRKTour& tour);

}  // namespace yrk
