#pragma once
// The lottery server's draw details beyond the numbered tiers (see LotteryServerDraws.cpp).

#include <cstdint>

#include "Foundation/Value.h"

namespace quillon::peers {

// Adds the game's extra detail fields; `seed` varies the counts by issue, `settled` zero-fills
// them before the issue has settled.
void lotteryDrawDetailExtras(uint32_t game, bool settled, uint64_t seed, fnd::Value& detail);

}  // namespace quillon::peers
