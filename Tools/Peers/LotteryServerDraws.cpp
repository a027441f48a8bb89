// The draw detail fields of the number games whose prize tables are not plain numbered tiers:
// rank five's single prize, big happy's append-bet tiers and its eighth tier.
#include "LotteryServerDraws.h"

namespace quillon::peers {

namespace LotteryServerDraws_detail {

uint64_t spread(uint64_t x) {
  x ^= x >> 31;
  x *= 0x9e3779b97f4a7c15ULL;
  return x ^ (x >> 29);
}

}  // namespace LotteryServerDraws_detail

void lotteryDrawDetailExtras(uint32_t game, bool settled, uint64_t seed, fnd::Value& detail) {
  namespace D = LotteryServerDraws_detail;
  if (game == 6) {
    detail.set("WinCount", settled ? static_cast<int64_t>(D::spread(seed) % 40) : 0);
    detail.set("WinAmt", settled ? int64_t{100000} : 0);
  } else if (game == 4) {
    for (int tier = 1; tier <= 7; ++tier) {
      detail.set("WinAddCount" + std::to_string(tier),
                 settled ? static_cast<int64_t>(D::spread(seed + 100 + tier) % (tier * 300)) : 0);
      detail.set("WinAmtAdd" + std::to_string(tier), settled ? static_cast<int64_t>(3000000 >> (tier * 2)) : 0);
    }
    detail.set("WinCount8", settled ? static_cast<int64_t>(D::spread(seed + 8) % 900000) : 0);
    detail.set("WinAmt8", settled ? int64_t{5} : 0);
  }
}

}  // namespace quillon::peers
