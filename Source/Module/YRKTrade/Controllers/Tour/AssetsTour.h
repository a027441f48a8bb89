#pragma once
// The tour's step of the assets page (AssetsTour.cpp).

#include "YRKTour.h"

namespace yrk {

void registerAssetsTourSteps(YRKTour& tour);

}  // namespace yrk
