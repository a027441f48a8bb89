/*
 * Holds the fixed list of pass-mode codes and looks modes up in it by N and G. Both lookups walk
 * the same constant array from the front, and the one that collects every mode of an N also relies
 * on its order to stop early. A code found here can go to MathUnit, which decodes it into a ticket
 * size and a range of sub-bet sizes.
 */
#include "MathPassMode.h"

namespace yrk {

namespace MathPassMode_detail {

// Nothing is masked, so an argument over 255 would spill into the field above. code(4, 11, 4, 2)
// gives 0x040B0402.
constexpr uint32_t code(uint32_t n, uint32_t g, uint32_t max, uint32_t min) { return n << 24 | g << 16 | max << 8 | min; }

// In each row G is the sum of C(N, k) for k from min to max: 4串11 is 6 pairs, 4 triples and 1
// four. Keep N ascending, as passModesWithNeed stops at the first larger N.
constexpr std::array<uint32_t, 64> kTable = {
    code(1, 1, 1, 1),
    code(2, 1, 2, 2), code(2, 3, 2, 1),
    code(3, 1, 3, 3), code(3, 3, 2, 2), code(3, 4, 3, 2), code(3, 6, 2, 1), code(3, 7, 3, 1),
    code(4, 1, 4, 4), code(4, 4, 3, 3), code(4, 5, 4, 3), code(4, 6, 2, 2), code(4, 10, 2, 1), code(4, 11, 4, 2),
    code(4, 14, 3, 1), code(4, 15, 4, 1),
    code(5, 1, 5, 5), code(5, 5, 4, 4), code(5, 6, 5, 4), code(5, 10, 2, 2), code(5, 15, 2, 1), code(5, 16, 5, 3),
    code(5, 20, 3, 2), code(5, 25, 3, 1), code(5, 26, 5, 2), code(5, 30, 4, 1), code(5, 31, 5, 1),
    code(6, 1, 6, 6), code(6, 6, 5, 5), code(6, 7, 6, 5), code(6, 15, 2, 2), code(6, 20, 3, 3), code(6, 21, 2, 1),
    code(6, 22, 6, 4), code(6, 35, 3, 2), code(6, 41, 3, 1), code(6, 42, 6, 3), code(6, 50, 4, 2), code(6, 56, 4, 1),
    code(6, 57, 6, 2), code(6, 62, 5, 1), code(6, 63, 6, 1),
    code(7, 1, 7, 7), code(7, 7, 6, 6), code(7, 8, 7, 6), code(7, 21, 5, 5), code(7, 35, 4, 4), code(7, 120, 7, 2),
    code(7, 127, 7, 1),
    code(8, 1, 8, 8), code(8, 8, 7, 7), code(8, 9, 8, 7), code(8, 28, 6, 6), code(8, 56, 5, 5), code(8, 70, 4, 4),
    code(8, 247, 8, 2), code(8, 255, 8, 1),
    code(9, 1, 9, 9), code(10, 1, 10, 10), code(11, 1, 11, 11), code(12, 1, 12, 12), code(13, 1, 13, 13),
    code(14, 1, 14, 14), code(15, 1, 15, 15),
};

}  // namespace MathPassMode_detail

const std::array<uint32_t, 64>& MathPassMode::table() { return MathPassMode_detail::kTable; }

uint64_t MathPassMode::getPassModeWithNeed(uint32_t need, uint32_t generate) {
  for (uint32_t c : table())
    if (getPassModeNeedMatchCount(c) == need && getPassModeGenerateCount(c) == generate) return c;
  return 0;
}

std::vector<std::shared_ptr<MathPassMode>> MathPassMode::passModesWithNeed(uint32_t need) {
  std::vector<std::shared_ptr<MathPassMode>> out;
  for (uint32_t c : table()) {
    const uint32_t n = getPassModeNeedMatchCount(c);
    if (n > need) break;
    if (n != need) continue;
    const uint32_t g = getPassModeGenerateCount(c);
    out.push_back(passModeWithName(std::to_string(n) + "串" + std::to_string(g), c, g));
  }
  return out;
}

}  // namespace yrk
