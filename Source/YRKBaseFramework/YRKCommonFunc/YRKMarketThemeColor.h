#pragma once
// YRKMarketThemeColor: the colour of the current theme for a colour ID, as the market helpers
// ask for it.
//
// The theme manager installs its lookup with setProvider; until one is installed (and in tests)
// the colours of the default light theme answer for the price colour IDs (402 rise, 408 fall,
// 412 flat, 404 positive, 407 negative), and any other ID has no colour. Callable from any
// thread.

#include <cstdint>
#include <functional>
#include <optional>

#include "Graphics/Color.h"

namespace yrk {

class YRKMarketThemeColor {
 public:
  using Provider = std::function<std::optional<gfx::Color>(uint32_t colorID)>;

  // The current theme's colour for the ID; empty when the theme has none.
  static std::optional<gfx::Color> colorWithID(uint32_t colorID);
  // The default light theme's colour for the ID (the price IDs above); empty for other IDs.
  static std::optional<gfx::Color> defaultColorWithID(uint32_t colorID);
  // Installs the lookup of the current theme; an empty provider restores the defaults.
  static void setProvider(Provider provider);
};

}  // namespace yrk
