#include "YRKTradeStandInPages.h"

#include "Foundation/ClassRegistry.h"
#include "YRKPageJumpStandIns.h"

namespace yrk {

void registerTradeStandInPages(fnd::ClassRegistry& registry) { registerPageJumpStandInPages(registry); }

}  // namespace yrk
