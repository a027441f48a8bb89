#pragma once
// The tour's steps of the collection-plan and OTC pages (CollectionPlanTour.cpp).

#include "YRKTour.h"

namespace yrk {

void registerCollectionPlanTourSteps(YRKTour& tour);

}  // namespace yrk
