#pragma once
// CommonStyleFunc: system fonts, font height, the display size of a text, and a GIF test for
// image data. Stateless; callable from any thread.
//
// (The vertical alignment of a label's text belongs with the label view and is not here.)

#include <string>
#include <string_view>

#include "Foundation/Value.h"
#include "Graphics/Font.h"
#include "Graphics/Geometry.h"

namespace yrk {

class CommonStyleFunc {
 public:
  // The system font / bold system font of that size.
  static gfx::Font getSysFont(int size);
  static gfx::Font getBoldSysFont(int size);
  // The named font of that size (the system font for an unknown name).
  static gfx::Font getSysFontFontName(int size, std::string_view fontName);
  // The font's x-height plus its cap height, truncated.
  static int getFontHeight(const gfx::Font& font);
  // The size the text takes when shown in `curFrame`'s width: the wrapped width, and the wrapped
  // height, except that a text that wraps and is nearly as tall as the frame (one more line of
  // its height would not fit, but the wrapped text itself does) takes the frame's height.
  static gfx::Size getDspStringSize(std::string_view text, const gfx::Font& font, const gfx::Rect& curFrame);
  // True when the data starts with the ASCII characters "GIF8" (the start of the GIF signature).
  static bool isGifImage(const fnd::Bytes& data);
};

}  // namespace yrk
