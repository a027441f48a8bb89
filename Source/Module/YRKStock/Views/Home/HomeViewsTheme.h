#pragma once
// The current theme's colours and the home pictures, for the home views of this folder.

#include <cstdint>
#include <string>

#include "Foundation/NotificationCenter.h"
#include "Graphics/Color.h"
#include "Graphics/Image.h"
#include "ShellArtwork.h"
#include "UIImage+Util.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"
#include "YRKUIThemeManger.h"

namespace yrk::home {

inline gfx::Color themeColor(uint64_t colorID, gfx::Color fallback = gfx::Color::clear()) {
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  return theme ? theme->colorWithID(colorID).value_or(fallback) : fallback;
}

// The light theme ("白色主题") is shown.
inline bool isLightTheme() { return YRKUIThemeManger::sharedYRKUIThemeManger().themeIndex() == 1; }

// A picture of the home image folder ("home_edit.png" and the like).
inline gfx::Image image(const std::string& name) { return ShellArtwork::image(name); }

// The picture tinted with `color`.
inline gfx::Image tinted(const std::string& name, gfx::Color color) {
  return UIImage_Util::fillImageWithColor(image(name), color);
}

}  // namespace yrk::home
