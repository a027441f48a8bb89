#pragma once
// registerMarketRecordClasses: registers the Level-2, capital-flow, plate, attention, stock-pool,
// fund and option records and the open-fund reply classes ("MRDPackageData2310" ... "2316")
// with a class registry, each with its base. Archives of these records, and the
// market channel's lookup of the fund replies by name, need it. Registers the stock records and
// the reply bases these build on too. Safe to call more than once.

#include "Foundation/ClassRegistry.h"

namespace yrk {

void registerMarketRecordClasses(fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

}  // namespace yrk
