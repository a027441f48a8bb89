#pragma once
// The tour's steps of the trade pages no menu of the program opens (UnopenedTour.cpp).

#include "YRKTour.h"

namespace yrk {

void registerUnopenedTourSteps(YRKTour& tour);

}  // namespace yrk
