#pragma once
// The tour's steps of the stock query pages (QueryTour.cpp).

#include "YRKTour.h"

namespace yrk {

void registerQueryTourSteps(YRKTour& tour);

}  // namespace yrk
