/*
 * Turns touches, keys and pasteboard commands into one anchor and focus pair, and draws that pair
 * as a highlight or a blinking caret. Text and layout are not stored: callers pass them in on each
 * call, and they must describe the same string. Selection changes go through select(), which keeps
 * both ends on whole characters and restarts the blink, and that in turn asks the owner to redraw.
 * Cut and paste never edit the text themselves but hand a range and a string to the caller's
 * replace function.
 */
#include "UIKit/TextEditing.h"

#include <algorithm>
#include <cmath>

#include "Foundation/RunLoop.h"
#include "Foundation/Text.h"
#include "Graphics/Context.h"
#include "Graphics/TextLayout.h"
#include "UIKit/Pasteboard.h"
#include "UIKit/View.h"

namespace ui {

namespace text_editing_detail {

bool isLow(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Keeps an index off the second half of a surrogate pair.
size_t snap(const std::u16string& text, size_t index) {
  // In "a😀b" the pair fills units 1 and 2, so index 2 becomes 1, while an index past the end
  // becomes 4.
  index = std::min(index, text.size());
  if (index > 0 && index < text.size() && isLow(text[index])) --index;
  return index;
}

size_t previous(const std::u16string& text, size_t index) {
  if (index == 0) return 0;
  --index;
  if (index > 0 && isLow(text[index])) --index;
  return index;
}

size_t next(const std::u16string& text, size_t index) {
  if (index >= text.size()) return text.size();
  ++index;
  if (index < text.size() && isLow(text[index])) ++index;
  return index;
}

enum class CharClass { Space, Word, Ideograph, Other };

// Both halves of a surrogate pair count as Ideograph, so a run never breaks inside a pair and
// emoji join neighbouring ideographs.
CharClass classify(char16_t c) {
  if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == 0x3000) return CharClass::Space;
  if ((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_')
    return CharClass::Word;
  if ((c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
      (c >= 0xD800 && c <= 0xDFFF))
    return CharClass::Ideograph;
  if (c >= 0x00C0 && c < 0x2000) return CharClass::Word;  // accented and other alphabetic letters
  return CharClass::Other;
}

// The line of the layout that holds the caret at `index` (-1 without lines).
int lineOf(const gfx::TextLayout& layout, size_t index) {
  const auto& lines = layout.lines();
  if (lines.empty()) return -1;
  for (size_t i = 0; i < lines.size(); ++i) {
    const auto& r = lines[i].range;
    // An index equal to a line's end belongs to the next line; the last line takes whatever is
    // left. With lines starting at 0, 9 and 23, index 8 is on the first and 9 on the second.
    if (index < r.end() || i + 1 == lines.size()) return int(i);
  }
  return int(lines.size()) - 1;
}

// The last caret index of a line: before its trailing break.
size_t lineEnd(const gfx::TextLayout& layout, const std::u16string& text, int line) {
  const auto& r = layout.lines()[size_t(line)].range;
  size_t end = std::min(r.end(), text.size());
  // The break is part of the line's range, and a caret after it would belong to the next line. A
  // line covering 9 to 23 with a break at 22 ends at 22.
  if (end > r.location && (text[end - 1] == u'\n' || text[end - 1] == u'\r')) --end;
  return end;
}

}  // namespace text_editing_detail

const gfx::Color TextEditing::kCaretColor = gfx::Color::fromRGBHex(0x007AFF);
const gfx::Color TextEditing::kSelectionColor = gfx::Color::fromRGBHex(0x007AFF).withAlpha(0.25);

TextEditing::~TextEditing() {
  if (timer_) timer_->invalidate();
}

gfx::TextRange TextEditing::selection() const {
  // The focus may lie before the anchor: anchor 5 and focus 4 give location 4, length 1.
  size_t a = std::min(anchor_, focus_), b = std::max(anchor_, focus_);
  return {a, b - a};
}

void TextEditing::select(size_t anchor, size_t focus, const std::u16string& text) {
  anchor_ = text_editing_detail::snap(text, anchor);
  focus_ = text_editing_detail::snap(text, focus);
  restartBlink();
}

void TextEditing::touchDown(size_t index, int64_t tapCount, const std::u16string& text) {
  dragged_ = false;
  if (tapCount == 2) {
    gfx::TextRange w = wordAt(text, index);
    // The anchor lands on the word's start, so a drag that follows extends from there.
    select(w.location, w.end(), text);
  } else if (tapCount >= 3) {
    select(0, text.size(), text);
  } else {
    setCaret(index, text);
  }
}

void TextEditing::touchDrag(size_t index, const std::u16string& text) {
  dragged_ = true;
  select(anchor_, index, text);
}

void TextEditing::touchUp(size_t index, const std::u16string& text) {
  // Without a drag the selection stays as touchDown left it; otherwise lifting the finger would
  // undo a double tap's word.
  if (dragged_) select(anchor_, index, text);
  dragged_ = false;
}

bool TextEditing::moveByKey(EditingKey key, bool extend, const std::u16string& text, const gfx::TextLayout& layout) {
  namespace d = text_editing_detail;
  gfx::TextRange sel = selection();
  size_t to = focus_;
  switch (key) {
    case EditingKey::Left:
      // Without shift, a selection collapses to its start.
      to = !extend && sel.length ? sel.location : d::previous(text, focus_);
      break;
    case EditingKey::Right: to = !extend && sel.length ? sel.end() : d::next(text, focus_); break;
    case EditingKey::Up:
    case EditingKey::Down: {
      int line = d::lineOf(layout, focus_);
      int target = line + (key == EditingKey::Up ? -1 : 1);
      // Up from the first line goes to the start of the text, and Down from the last line to its
      // end.
      if (line < 0 || target < 0) {
        to = 0;
      } else if (target >= int(layout.lines().size())) {
        to = text.size();
      } else {
        // Aims at the caret's middle x, halfway down the target line. The column is taken afresh
        // from the focus on each press, so crossing a short line loses the earlier one. Capping at
        // lineEnd keeps the caret before the break: from 20 in a line starting at 9, Down onto a
        // line covering 23 to 27 gives 27.
        gfx::Rect caret = caretRect(layout, text, focus_, 0);
        const auto& l = layout.lines()[size_t(target)];
        to = std::min(layout.caretIndexAtPoint({caret.midX(), (l.top() + l.bottom()) / 2}), d::lineEnd(layout, text, target));
      }
      break;
    }
    case EditingKey::Home: {
      int line = d::lineOf(layout, focus_);
      to = line < 0 ? 0 : layout.lines()[size_t(line)].range.location;
      break;
    }
    case EditingKey::End: {
      int line = d::lineOf(layout, focus_);
      to = line < 0 ? text.size() : d::lineEnd(layout, text, line);
      break;
    }
  }
  // Compared after select() has snapped the indices, so a key that cannot move, such as Left at 0,
  // returns false.
  size_t oldAnchor = anchor_, oldFocus = focus_;
  select(extend ? anchor_ : to, to, text);
  bool changed = anchor_ != oldAnchor || focus_ != oldFocus;
  if (changed) owner_.setNeedsDisplay();
  return changed;
}

bool TextEditing::copy(const std::u16string& text) const {
  gfx::TextRange sel = selection();
  // A selection left over from a longer text is refused rather than read past the end.
  if (sel.length == 0 || sel.end() > text.size()) return false;
  Pasteboard::generalPasteboard().setString(fnd::text::fromUtf16(std::u16string_view(text).substr(sel.location, sel.length)));
  return true;
}

bool TextEditing::cut(const std::u16string& text, const std::function<bool(gfx::TextRange, std::string_view)>& replace) {
  // The pasteboard is written before the change is asked for, so it keeps the copied text even
  // when replace refuses.
  if (!copy(text)) return false;
  return replace(selection(), "");
}

bool TextEditing::paste(const std::function<bool(gfx::TextRange, std::string_view)>& replace) {
  std::optional<std::string> s = Pasteboard::generalPasteboard().string();
  if (!s || s->empty()) return false;
  return replace(selection(), *s);
}

void TextEditing::setActive(bool active) {
  // Repeated calls with the same value must not restart the blink period.
  if (active == active_) return;
  active_ = active;
  if (!active && timer_) {
    timer_->invalidate();
    timer_.reset();
  }
  // Also runs when turning off: it starts no timer then, but its redraw removes the caret.
  restartBlink();
}

void TextEditing::restartBlink() {
  caretOn_ = true;
  owner_.setNeedsDisplay();
  if (timer_) timer_->invalidate();
  timer_.reset();
  if (!active_) return;
  // The owner outlives its editing state, and the timer is stopped with it.
  timer_ = fnd::Timer::create(kBlinkInterval, true, [this](fnd::Timer&) {
    caretOn_ = !caretOn_;
    // With a selection no caret is drawn, so toggling it needs no redraw.
    if (selection().length == 0) owner_.setNeedsDisplay();
  });
  fnd::RunLoop::main().addTimer(timer_, fnd::kRunLoopCommonModes);
}

gfx::Rect TextEditing::caretRect(const gfx::TextLayout& layout, const std::u16string& text, size_t index,
                                 double lineHeight) {
  index = std::min(index, text.size());
  const auto& lines = layout.lines();
  if (lines.empty()) return {0, 0, kCaretWidth, lineHeight};
  if (index == text.size() && index > 0 && text[index - 1] == u'\n') {
    // After a final line break: the start of the empty line below the last one.
    const auto& last = lines.back();
    return {lines.front().origin.x - kCaretWidth / 2, last.bottom(), kCaretWidth, last.ascent + last.descent};
  }
  const auto& line = lines[size_t(text_editing_detail::lineOf(layout, index))];
  double x = line.origin.x;
  // The caret takes the left edge of the character after it. At a break or the line's end it takes
  // the right edge of the character before, and on an empty line it stays at the line's origin.
  if (index < line.range.end() && index < text.size() && text[index] != u'\n')
    x = layout.rectForCharacter(index).minX();
  else if (index > line.range.location)
    x = layout.rectForCharacter(text_editing_detail::previous(text, index)).maxX();
  // Centred on the boundary: with a width of 2, a boundary at x 40 gives a box from 39 to 41.
  return {x - kCaretWidth / 2, line.top(), kCaretWidth, line.ascent + line.descent};
}

gfx::TextRange TextEditing::wordAt(const std::u16string& text, size_t index) {
  namespace d = text_editing_detail;
  if (text.empty()) return {};
  // An index at the very end counts as the last character, so 11 in "hello world" becomes 10 and
  // yields the word at 6, length 5.
  index = d::snap(text, std::min(index, text.size() - 1));
  d::CharClass k = d::classify(text[index]);
  // Other characters stand alone, while spaces form runs just as words do.
  if (k == d::CharClass::Other) return {index, d::next(text, index) - index};
  size_t a = index, b = d::next(text, index);
  while (a > 0) {
    size_t p = d::previous(text, a);
    if (d::classify(text[p]) != k) break;
    a = p;
  }
  while (b < text.size() && d::classify(text[b]) == k) b = d::next(text, b);
  return {a, b - a};
}

void TextEditing::drawSelection(gfx::Context& ctx, const gfx::TextLayout& layout, gfx::Point origin,
                                const std::u16string& text) const {
  gfx::TextRange sel = selection();
  if (sel.length == 0) return;
  ctx.save();
  ctx.setFillColor(kSelectionColor);
  for (const auto& line : layout.lines()) {
    // Clips the selection to this line; lines it does not touch come out with a >= b.
    size_t a = std::max(sel.location, line.range.location), b = std::min(sel.end(), line.range.end());
    if (a >= b) continue;
    // Starts inverted, so x0 stays greater than x1 if no character supplies a box.
    double x0 = HUGE_VAL, x1 = -HUGE_VAL;
    for (size_t i = a; i < b; ++i) {
      // A break has no width to show, and the first half of a pair already stands for the whole
      // character.
      if (text[i] == u'\n' || text_editing_detail::isLow(text[i])) continue;
      gfx::Rect r = layout.rectForCharacter(i);
      if (r.isNull()) continue;
      x0 = std::min(x0, r.minX());
      x1 = std::max(x1, r.maxX());
    }
    if (x0 > x1) {  // only a line break: a sliver at the line's end
      x0 = line.origin.x + line.width;
      x1 = x0 + 4;
    }
    ctx.fillRect({origin.x + x0, origin.y + line.top(), x1 - x0, line.ascent + line.descent});
  }
  ctx.restore();
}

void TextEditing::drawCaret(gfx::Context& ctx, const gfx::TextLayout& layout, gfx::Point origin,
                            const std::u16string& text, double lineHeight) const {
  // The caret marks an empty selection only, so it and the highlight are never drawn together.
  if (!isCaretVisible() || selection().length != 0) return;
  gfx::Rect r = caretRect(layout, text, focus_, lineHeight);
  ctx.save();
  ctx.setFillColor(kCaretColor);
  ctx.fillRect({origin.x + r.minX(), origin.y + r.minY(), r.width(), r.height()});
  ctx.restore();
}

}  // namespace ui
