/*
 * Forwards colour texts to YRKColorText and builds dice picture names: 4 gives "dice4.png", while
 * 0, 7 and negatives share "dice1.png".
 */
#include "YRKLTUIUtil.h"

#include <string>

#include "YRKColorText.h"

namespace yrk {

gfx::Color YRKLTUIUtil::colorWithHexStr(std::string_view text) { return YRKColorText::colorWithHexStr(text); }

std::string YRKLTUIUtil::imageNameByNumber(int64_t value) {
  return value >= 2 && value <= 6 ? "dice" + std::to_string(value) + ".png" : std::string("dice1.png");
}

}  // namespace yrk
