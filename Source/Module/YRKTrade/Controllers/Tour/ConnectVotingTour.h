#pragma once
// The tour's steps of the southbound connect, new-share and voting pages (ConnectVotingTour.cpp).

#include "YRKTour.h"

namespace yrk {

void registerConnectVotingTourSteps(YRKTour& tour);

}  // namespace yrk
