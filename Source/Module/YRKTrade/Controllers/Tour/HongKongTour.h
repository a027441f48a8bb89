#pragma once
// The tour's steps of the Hong Kong broker account (HongKongTour.cpp).

#include "YRKTour.h"

namespace yrk {

void registerHongKongTourSteps(YRKTour& tour);

}  // namespace yrk
