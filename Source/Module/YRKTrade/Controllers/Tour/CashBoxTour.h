#pragma once
// The tour's steps of the cash box (CashBoxTour.cpp).

#include "YRKTour.h"

namespace yrk {

void registerCashBoxTourSteps(YRKTour& tour);

}  // namespace yrk
