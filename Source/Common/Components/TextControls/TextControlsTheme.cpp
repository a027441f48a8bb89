#include "TextControlsTheme.h"

#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"

namespace yrk::text_controls {

gfx::Color themeColor(uint64_t colorID, gfx::Color fallback) {
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  return theme ? theme->colorWithID(colorID).value_or(fallback) : fallback;
}

bool isDarkThemeCurrent() {
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  return theme && std::dynamic_pointer_cast<YRKUIThemeDarkBlack>(theme) != nullptr;
}

}  // namespace yrk::text_controls
