#include "CommonStyleFunc.h"

#include <cmath>

#include "Graphics/TextLayout.h"

namespace yrk {

gfx::Font CommonStyleFunc::getSysFont(int size) { return gfx::Font::systemFont(size); }

gfx::Font CommonStyleFunc::getBoldSysFont(int size) { return gfx::Font::boldSystemFont(size); }

gfx::Font CommonStyleFunc::getSysFontFontName(int size, std::string_view fontName) {
  return gfx::Font::font(fontName, size);
}

int CommonStyleFunc::getFontHeight(const gfx::Font& font) {
  const double h = font.xHeight() + font.capHeight();
  return std::isfinite(h) ? static_cast<int>(h) : 0;
}

gfx::Size CommonStyleFunc::getDspStringSize(std::string_view text, const gfx::Font& font, const gfx::Rect& curFrame) {
  // One line: unlimited width, 40 points high. Wrapped: the frame's width, unlimited height.
  const gfx::Size oneLine = gfx::measureText(text, font, gfx::Size(0, 40), gfx::LineBreakMode::WordWrap);
  const gfx::Size wrapped =
      gfx::measureText(text, font, gfx::Size(curFrame.size.width, 0), gfx::LineBreakMode::WordWrap);
  gfx::Size result = wrapped;
  const double frameHeight = curFrame.size.height;
  if (oneLine.width > wrapped.width && wrapped.height + (wrapped.height - oneLine.height) > frameHeight &&
      wrapped.height < frameHeight) {
    result.height = frameHeight;
  }
  return result;
}

bool CommonStyleFunc::isGifImage(const fnd::Bytes& data) {
  return data.size() >= 4 && data[0] == 'G' && data[1] == 'I' && data[2] == 'F' && data[3] == '8';
}

}  // namespace yrk
