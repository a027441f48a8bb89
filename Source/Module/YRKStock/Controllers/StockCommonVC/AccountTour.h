#pragma once
// The user accounts' steps of the program's tour (YRKTour.h), from the left menu's head: the
// default login page; the account login with the local run's demo account; the left menu of the
// logged-in user (name, level, coins); the personal centre on the user-centre site.
//
// The first step starts logged out (a user stored by an earlier run is logged out first), so
// that the walk is the same on every data folder.

#include "YRKTour.h"

namespace yrk {

void registerAccountTourSteps(YRKTour& tour);

}  // namespace yrk
