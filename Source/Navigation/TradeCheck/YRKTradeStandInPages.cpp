#include "YRKTradeStandInPages.h"

#include "Foundation/ClassRegistry.h"
#include "YRKPageJumpStandIns.h"

namespace yrk {

namespace YRKTradeStandInPages_detail {

struct StandIn {
  const char* className;
  const char* title;
  const char* line;
};

constexpr StandIn kStandIns[] = {
    {"WTNewStockOfNewRulesViewController", "新股", "新股申购将在此进行"},
};

}  // namespace YRKTradeStandInPages_detail

void registerTradeStandInPages(fnd::ClassRegistry& registry) {
  registerPageJumpStandInPages(registry);
  for (const auto& s : YRKTradeStandInPages_detail::kStandIns) registerPageJumpStandIn(registry, s.className, s.title, s.line);
}

}  // namespace yrk
