#pragma once
// The tour's steps of the affiliated broker: logged in with the demonstration account 990001 of
// 衡远证券回环 from the login page, the broker's trade menu (WTMenuViewController) with its
// advert strip, account strip, assets, icons and the broker's function groups.

#include "YRKTour.h"

namespace yrk {

void registerAffiliatedTourSteps(YRKTour& tour);

}  // namespace yrk
