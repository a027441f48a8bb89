#pragma once
// Registration of the price-alert pages by class name (the page jumps 39 and 124 and the
// "股价提醒" tiles open "YRKPriceAlertListViewController"; "YRKNewPriceAlertSettingVC" is made
// by name as well), and their steps of the program's tour (YRKTour.h), from the market tab's
// "其他" page: the alert list; the setting page of a listed security with a target typed above
// its latest price (the distance bubble showing); the alert saved and listed; its row swiped
// away.

#include "YRKTour.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

void registerPriceAlertPages(fnd::ClassRegistry& registry);
void registerPriceAlertTourSteps(YRKTour& tour);

}  // namespace yrk
