/*
 * Builds fonts, measures text for display, checks image data for a GIF start and aligns a label's
 * text by adding line breaks. Vertical alignment runs in two steps: setVerticalAlignment resizes
 * the label and measures the whole text and one line, then padLabelText turns those heights into
 * breaks. No state is kept between calls; the label is the only argument changed.
 */
#include "CommonStyleFunc.h"

#include <cmath>

#include "Graphics/TextLayout.h"
#include "UIKit/Label.h"

namespace yrk {

gfx::Font CommonStyleFunc::getSysFont(int size) { return gfx::Font::systemFont(size); }

gfx::Font CommonStyleFunc::getBoldSysFont(int size) { return gfx::Font::boldSystemFont(size); }

gfx::Font CommonStyleFunc::getSysFontFontName(int size, std::string_view fontName) {
  return gfx::Font::font(fontName, size);
}

int CommonStyleFunc::getFontHeight(const gfx::Font& font) {
  // Converting NaN or infinity to int is undefined behaviour, so such metrics give 0.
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

void CommonStyleFunc::setVerticalAlignment(ui::Label& label, int alignType, const gfx::Font& font,
                                           gfx::Size rectSize) {
  const std::string text = label.text();
  const double textHeight = gfx::measureText(text, font, rectSize, label.lineBreakMode()).height;
  label.setFrame(gfx::Rect(0, 0, rectSize.width, rectSize.height));
  const double lineHeight = gfx::measureText(text, font, {}, gfx::LineBreakMode::Clip, 1).height;
  padLabelText(label, alignType, textHeight, lineHeight);
}

void CommonStyleFunc::padLabelText(ui::Label& label, int alignType, double textHeight, double lineHeight) {
  // Written as a negation so that NaN is refused along with zero and negative heights before the
  // division.
  if (!(lineHeight > 0)) return;
  const auto freeLines =
      static_cast<int64_t>((lineHeight * static_cast<double>(label.numberOfLines()) - textHeight) / lineHeight);
  if (freeLines < 2) return;
  std::string text = label.text();
  for (int64_t i = 0; i < freeLines - 1; ++i) {
    switch (alignType) {
      case 0: text += "\n"; break;
      // Each pass adds a break on both sides, so the middle type adds twice as many as the others.
      case 1: text = "\n" + text + "\n"; break;
      case 2: text = "\n" + text; break;
      default: return;
    }
  }
  label.setText(std::move(text));
}

}  // namespace yrk
