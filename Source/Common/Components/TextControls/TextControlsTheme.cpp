/*
 * Asks the project context for its current theme on every call and keeps no colour, so a control
 * must ask again after a theme change.
 */
#include "TextControlsTheme.h"

#include "Graphics/AttributedString.h"
#include "UIKit/Label.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"

namespace yrk::text_controls {

gfx::Color themeColor(uint64_t colorID, gfx::Color fallback) {
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  return theme ? theme->colorWithID(colorID).value_or(fallback) : fallback;
}

bool isDarkThemeCurrent() {
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  // The cast also accepts classes derived from the dark theme; having no theme counts as not dark.
  return theme && std::dynamic_pointer_cast<YRKUIThemeDarkBlack>(theme) != nullptr;
}

void inkLabel(ui::Label& label, gfx::Color colour) {
  label.setTextColor(colour);
  auto text = label.attributedText();
  if (!text || text->empty()) return;
  gfx::TextAttributes ink;
  ink.foregroundColor = colour;
  text->addAttributes(ink, {0, text->length()});
  label.setAttributedText(std::move(text));
}

}  // namespace yrk::text_controls
