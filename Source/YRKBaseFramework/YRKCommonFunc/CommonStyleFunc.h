#pragma once
// CommonStyleFunc: system fonts, font height, the display size of a text, the vertical alignment
// of a label's text, and a GIF test for image data. Stateless; callable from any thread except
// the label operation, which works on a view and so belongs to the main thread.

#include <string>
#include <string_view>

#include "Foundation/Value.h"
#include "Graphics/Font.h"
#include "Graphics/Geometry.h"

namespace ui {
class Label;
}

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
  // Pads the label's text with line breaks so that it sits at the top (type 0), middle (1) or
  // bottom (2) of `rectSize` when the label shows more lines than the text fills: the label is
  // resized to (0, 0, rectSize); the text measured with `font` wrapped in that size and one line
  // of it give the free lines d; when d >= 2, d - 1 line breaks are added ("\n" after, before, or
  // around the text). Other types, and d < 2, leave the text alone.
  static void setVerticalAlignment(ui::Label& label, int alignType, const gfx::Font& font, gfx::Size rectSize);
  // The shared step of both vertical-alignment helpers: pads the label's text for a text of
  // `textHeight` whose lines are `lineHeight` high.
  static void padLabelText(ui::Label& label, int alignType, double textHeight, double lineHeight);

  // True when the data starts with the ASCII characters "GIF8" (the start of the GIF signature).
  static bool isGifImage(const fnd::Bytes& data);
};

}  // namespace yrk
