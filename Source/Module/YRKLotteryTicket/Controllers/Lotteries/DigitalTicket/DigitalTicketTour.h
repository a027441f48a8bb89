#pragma once
// The number games' tour steps (order 1000s, after the lottery hall's): the double colour ball's
// selection page with a compound pick and the current issue ("lottery-ssq"), its confirmation page
// with the line ("lottery-ssq-confirm"), big happy in banker play ("lottery-dlt-banker"). Until the
// lottery tab's buy hall opens them, a step opens the game as the redirect road does, on the
// current navigation controller.

#include "YRKTour.h"

namespace yrk {

void registerDigitalTicketTourSteps(YRKTour& tour);

}  // namespace yrk
