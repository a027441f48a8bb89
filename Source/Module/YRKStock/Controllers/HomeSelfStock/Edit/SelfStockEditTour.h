#pragma once
// The self-stock edit page's step of the program's tour (YRKTour.h): the home page's edit item,
// the self list with its pin buttons.

#include "YRKTour.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

void registerSelfStockEditTourSteps(YRKTour& tour);
// Registers the edit page under its name (the navigation items make it by name).
void registerSelfStockEditPage(fnd::ClassRegistry& registry);

}  // namespace yrk
