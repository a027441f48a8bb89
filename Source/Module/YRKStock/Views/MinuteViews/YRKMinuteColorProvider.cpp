/*
 * Overrides two lookups of the K-line provider, turning a small type number into a theme colour; a
 * type outside 0 to 2 yields an empty optional that callers must allow for.
 */
#include "YRKMinuteColorProvider.h"

namespace yrk {

std::optional<gfx::Color> YRKMinuteColorProvider::colorForKLineType(int type) const {
  switch (type) {
    case 0: return themeColor(404);
    case 1: return themeColor(407);
    case 2: return themeColor(412);
    default: return std::nullopt;
  }
}

std::optional<gfx::Color> YRKMinuteColorProvider::colorForKDJType(int line) const {
  switch (line) {
    case 0: return themeColor(40302);
    case 1: return themeColor(40502);
    case 2: return themeColor(40503);
    default: return std::nullopt;
  }
}

}  // namespace yrk
