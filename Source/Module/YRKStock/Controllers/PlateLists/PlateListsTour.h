#pragma once
// The plate lists' steps of the program's tour (YRKTour.h): the ranking of the plates behind the
// "领涨板块" section of the Shanghai-Shenzhen market page, opened by the section's more button,
// and the member list of its first plate, opened by a tap on that plate's row.

#include "YRKTour.h"

namespace yrk {

void registerPlateListsTourSteps(YRKTour& tour);

}  // namespace yrk
