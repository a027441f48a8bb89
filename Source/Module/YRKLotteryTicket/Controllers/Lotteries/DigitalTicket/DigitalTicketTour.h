#pragma once
// The number games' tour step (order 1000s, after the lottery hall's): from the buy hall's row, the
// double colour ball's selection page with a compound pick and the current issue ("lottery-ssq").

#include "YRKTour.h"

namespace yrk {

void registerDigitalTicketTourSteps(YRKTour& tour);

}  // namespace yrk
