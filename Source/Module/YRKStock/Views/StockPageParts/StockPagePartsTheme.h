#pragma once
// The current theme's colour for an id, for the parts of this folder.

#include <cstdint>

#include "Graphics/Color.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"

namespace yrk::stockpageparts {

inline gfx::Color themeColor(uint64_t colorID, gfx::Color fallback = gfx::Color::clear()) {
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  return theme ? theme->colorWithID(colorID).value_or(fallback) : fallback;
}

}  // namespace yrk::stockpageparts
