#pragma once
// The plate lists' steps of the program's tour (YRKTour.h): the ranking of the plates behind the
// "领涨板块" section of the Shanghai-Shenzhen market page, opened by the section's more button,
// and the member list of its first plate, opened by a tap on that plate's row; the capital
// rankings of stocks and of plates, opened by the "更多" of the capital overview under the
// Shanghai composite's minute chart (its board on the same market page).

#include "YRKTour.h"

namespace yrk {

void registerPlateListsTourSteps(YRKTour& tour);

}  // namespace yrk
