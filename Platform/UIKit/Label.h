#pragma once
// ui::Label: a read-only text in one font and colour (or an attributed text), drawn through
// gfx::TextLayout, vertically centred in the bounds as the platform's labels draw.
//
//  - numberOfLines 1 (default) shows one line; 0 shows as many as fit the height.
//  - lineBreakMode (default TruncateTail) wraps and shortens as gfx::TextLayout describes.
//  - adjustsFontSizeToFitWidth (one-line labels): the font shrinks until the text fits the
//    width, but not below pointSize * minimumScaleFactor (a factor of 0 lets it shrink to 1 point);
//    a text still too wide is then truncated by the line break mode.
//  - With an attributed text, the label's font, colour, alignment and line break mode fill in
//    what the text's own attributes leave unset.
//  - A setter given the value the label has changes nothing and asks for no redraw. The label
//    keeps its last layout (for its bounds) and its last fitting size until something it shows
//    changes, so a table reloading rows whose texts stay the same lays no text out again.

#include <memory>
#include <optional>
#include <string>

#include "Graphics/AttributedString.h"
#include "Graphics/Font.h"
#include "UIKit/View.h"

namespace gfx {
class TextLayout;
}

namespace ui {

class Label : public View {
  FND_CLASS(Label)

 public:
  explicit Label(const gfx::Rect& frame = {});
  ~Label() override;

  // Plain text; with an attributed text set, its characters.
  std::string text() const;
  void setText(std::string text);
  // Set: replaces the plain text. Unset (nullopt): the attributed form of the plain text.
  std::optional<gfx::AttributedString> attributedText() const { return attributedText_; }
  void setAttributedText(std::optional<gfx::AttributedString> text);

  const gfx::Font& font() const { return font_; }
  void setFont(const gfx::Font& font);
  gfx::Color textColor() const { return textColor_; }
  void setTextColor(gfx::Color color);
  gfx::TextAlignment textAlignment() const { return alignment_; }
  void setTextAlignment(gfx::TextAlignment alignment);
  int64_t numberOfLines() const { return numberOfLines_; }
  void setNumberOfLines(int64_t lines);
  gfx::LineBreakMode lineBreakMode() const { return lineBreakMode_; }
  void setLineBreakMode(gfx::LineBreakMode mode);
  bool adjustsFontSizeToFitWidth() const { return adjustsFontSizeToFitWidth_; }
  void setAdjustsFontSizeToFitWidth(bool on);
  double minimumScaleFactor() const { return minimumScaleFactor_; }
  void setMinimumScaleFactor(double factor);
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool on);

  // The size of the text within `size` (a zero or huge width or height means unlimited), with
  // the label's number of lines, rounded up to whole points.
  gfx::Size sizeThatFits(gfx::Size size) const override;

  // What the label shows in its current bounds: the font after adjust-to-fit, the text as a
  // person reads it (shown lines joined by "\n", ellipses put in), and whether any is cut.
  gfx::Font displayFont() const;
  std::string displayedText() const;
  bool isTruncated() const;

  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;
  std::string description() const override;

 private:
  // The text with the label's attributes filled in, at `font`.
  gfx::AttributedString styledText(const gfx::Font& font) const;
  gfx::TextLayout makeLayout(gfx::Size box) const;
  // The layout in the current bounds, made again only after a change or a new size.
  const gfx::TextLayout& currentLayout() const;
  void changed();

  std::string text_;
  std::optional<gfx::AttributedString> attributedText_;
  gfx::Font font_;
  gfx::Color textColor_ = gfx::Color::black();
  gfx::TextAlignment alignment_ = gfx::TextAlignment::Natural;
  int64_t numberOfLines_ = 1;
  gfx::LineBreakMode lineBreakMode_ = gfx::LineBreakMode::TruncateTail;
  bool adjustsFontSizeToFitWidth_ = false;
  double minimumScaleFactor_ = 0;
  bool enabled_ = true;

  mutable std::unique_ptr<gfx::TextLayout> layout_;
  mutable gfx::Size layoutBox_;
  struct Fitting {
    gfx::Size box;
    gfx::Size size;
  };
  mutable std::optional<Fitting> fitting_;
};

// The label most views make: `font` and `color` on a clear background, with a frame, a text and
// an alignment where given (Natural is the label's own).
std::shared_ptr<Label> makeLabel(const gfx::Rect& frame, const gfx::Font& font, gfx::Color color, std::string text = {},
                                 gfx::TextAlignment alignment = gfx::TextAlignment::Natural);

}  // namespace ui
