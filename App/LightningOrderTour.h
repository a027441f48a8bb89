#pragma once
// The tour's step of a lightning buy from the stock page with a live trade login. It lives with
// the program because it crosses the trade tab and the stock page.

namespace yrk {
class YRKTour;
}

namespace quillon {

void registerLightningOrderTourSteps(yrk::YRKTour& tour);

}  // namespace quillon
