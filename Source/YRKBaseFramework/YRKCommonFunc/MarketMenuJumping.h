#pragma once
// The market tab's menu jump (jumpToMenu:subIndex:) as the root tab bar reaches it: the root
// lies below the market module and knows its page only by this interface.

#include <cstdint>

namespace yrk {

class MarketMenuJumping {
 public:
  virtual ~MarketMenuJumping() = default;
  virtual void jumpToMenu(int64_t menu, int64_t subIndex) = 0;
};

}  // namespace yrk
