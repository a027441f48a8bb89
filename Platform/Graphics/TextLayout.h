// Text layout, measuring and drawing on Pango.
//
// A TextLayout breaks an attributed text into lines inside a box and answers what the platform's
// text engines answer: the size the text takes, its lines (baseline origins, UTF-16 ranges,
// ascent, descent, width, glyph runs), the character at a point and the box of a character. It
// draws into a gfx::Context.
//
// Coordinates are points with y down, relative to the top left of the layout box. A line's
// origin is the left end of its baseline.
//
// Line breaking follows the paragraph style of the text's first character (the platform's
// labels apply one style to the whole text):
//  - WordWrap and the truncating modes wrap at word boundaries (a word longer than the line is
//    broken between characters); CharWrap wraps between any characters; Clip does not wrap, so
//    each paragraph is one line, cut at the box's right edge when drawn.
//  - A text taking more lines than `maxLines` or than fit in the box's height shows the lines
//    that fit, at least one. In the truncating modes the last shown line is shortened with an
//    ellipsis "…" (U+2026) at its end, start or middle so that it fits the width; the tail mode
//    also marks text cut off after a line that fits.
//  - A one-line layout (`maxLines` 1) does not wrap at all; in the truncating modes a line that
//    is too wide is shortened to fit.
//  - Alignment places each line in the box's width (in the widest line's width when the width is
//    unlimited); Justified spreads all lines of a paragraph but its last.
//  - Line spacing goes between lines, paragraph spacing after a paragraph's last line; neither
//    after the last line. The first-line indent moves each paragraph's first line right.
//
// A TextLayout is used by one thread at a time; separate layouts may be used on separate threads
// at once (the layer serialises its Pango calls).
#pragma once

#include "Graphics/AttributedString.h"
#include "Graphics/Color.h"
#include "Graphics/Font.h"
#include "Graphics/Geometry.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gfx {

class Context;

// A glyph run: characters of one set of attributes and one font within a line.
struct TextRunInfo {
  TextRange range;     // UTF-16 range of the characters
  double x = 0;        // offset of the run's start from the line's origin
  double width = 0;    // typographic width
  double ascent = 0;   // above the baseline
  double descent = 0;  // below the baseline (positive)
};

struct TextLineInfo {
  Point origin;        // left end of the baseline
  TextRange range;     // UTF-16 range of the characters of the line (with its trailing break)
  double ascent = 0;
  double descent = 0;  // positive
  double width = 0;    // typographic width, trailing white space included
  double trailingWhitespaceWidth = 0;
  bool truncated = false;  // the line ends (or starts) with an inserted ellipsis
  std::vector<TextRunInfo> runs;

  double top() const { return origin.y - ascent; }
  double bottom() const { return origin.y + descent; }
  // The line's box: from its origin, typographic width by ascent + descent.
  Rect bounds() const { return {origin.x, top(), width, ascent + descent}; }
};

class TextLayout {
 public:
  // Lays `text` out in a box of `size`. A width or height that is zero, negative, not finite or
  // 10^6 or more means unlimited. `maxLines` 0 (or less) shows any number of lines.
  TextLayout(const AttributedString& text, Size size, int maxLines = 0);
  // Plain text in one font and colour.
  TextLayout(std::string_view text, const Font& font, Size size, LineBreakMode mode = LineBreakMode::WordWrap,
             int maxLines = 0, TextAlignment alignment = TextAlignment::Left, Color color = Color::black());
  ~TextLayout();
  TextLayout(TextLayout&&) noexcept;
  TextLayout& operator=(TextLayout&&) noexcept;

  const AttributedString& text() const;
  // The box the text takes: the widest shown line (trailing white space left out, first-line
  // indent included) by the bottom of the last shown line. Zero for an empty text.
  Size size() const;
  // size() rounded up to whole points, as the platform's "bounding rect with size" answers.
  Size boundingSize() const;
  // The lines shown.
  const std::vector<TextLineInfo>& lines() const;
  // True when some of the text is not shown (lines cut off, or an ellipsis put in).
  bool isTruncated() const;
  // Characters covered by the shown lines.
  TextRange visibleRange() const;
  // The text as shown: the shown lines joined by "\n", with the ellipses put in (what a person
  // reads on the screen; used by tests and the view tree dump).
  std::string displayedText() const;

  // The line nearest to a vertical position (-1 for an empty text).
  int lineIndexAtY(double y) const;
  // The character of the nearest line whose box is nearest to the point horizontally (UTF-16
  // index of its first unit); empty for an empty text.
  std::optional<size_t> characterIndexAtPoint(Point p) const;
  // The caret position (UTF-16 index) of the nearest line nearest to the point, as the
  // platform's "string index for position" answers.
  size_t caretIndexAtPoint(Point p) const;
  // The box of the character at a UTF-16 index (an index inside a surrogate pair gives the
  // pair's box); the null rectangle when the character is not shown.
  Rect rectForCharacter(size_t index) const;

  // Draws the shown lines with the layout box's top left at `origin`.
  void draw(Context& ctx, Point origin = {}) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The size a text takes in a box, rounded up (see TextLayout::boundingSize). `constraint` limits
// as TextLayout's size does; the default is unlimited.
Size measureText(std::string_view text, const Font& font, Size constraint = {},
                 LineBreakMode mode = LineBreakMode::WordWrap, int maxLines = 0);
Size measureText(const AttributedString& text, Size constraint = {}, int maxLines = 0);

// Draws a text laid out in the rectangle's size at its origin. Nothing is drawn below the
// rectangle except the first line (which always shows).
void drawText(Context& ctx, std::string_view text, const Rect& rect, const Font& font, Color color,
              TextAlignment alignment = TextAlignment::Left, LineBreakMode mode = LineBreakMode::WordWrap,
              int maxLines = 0);
void drawText(Context& ctx, const AttributedString& text, const Rect& rect, int maxLines = 0);
// One line per paragraph, unlimited width, with the top left of the first line at `point`.
void drawText(Context& ctx, std::string_view text, Point point, const Font& font, Color color);

// The text shortened by dropping characters (code points) from its end until its one-line width
// is no more than `width`; no ellipsis is added, and at least one character is kept. A text that
// fits is returned unchanged.
std::string shortenToFit(std::string_view text, const Font& font, double width);

}  // namespace gfx
