#pragma once
// ui::TextEditing: the caret and the selection of a text field or text view: where they are,
// how touches and arrow keys move them, the blinking of the caret on the clock, drawing them
// over a laid-out text, and copy / cut / paste through the general pasteboard.
//
// Indices are UTF-16 units of the text. The selection runs from an anchor (where it started) to
// a focus (the end that moves); an empty selection is the caret. Touches: one tap puts the caret
// at the touched character's nearer edge, a double tap selects the word there (a run of letters
// and digits, a run of ideographs, or one other character), a drag extends the selection from
// where the touch went down. While the owner edits, the caret blinks every 0.5 s of
// fnd::Clock, shown at once after every change or move. Main thread only.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "Foundation/Timer.h"
#include "Graphics/AttributedString.h"
#include "Graphics/Color.h"
#include "Graphics/Geometry.h"
#include "UIKit/TextInput.h"

namespace gfx {
class Context;
class TextLayout;
}  // namespace gfx

namespace ui {

class View;

class TextEditing {
 public:
  static constexpr double kBlinkInterval = 0.5;
  static constexpr double kCaretWidth = 2;

  // `owner` is redrawn when the caret blinks or the selection moves.
  explicit TextEditing(View& owner) : owner_(owner) {}
  ~TextEditing();
  TextEditing(const TextEditing&) = delete;
  TextEditing& operator=(const TextEditing&) = delete;

  gfx::TextRange selection() const;
  size_t anchor() const { return anchor_; }
  size_t focus() const { return focus_; }
  // Sets anchor and focus (clamped to `length`, kept off the inside of surrogate pairs).
  void select(size_t anchor, size_t focus, const std::u16string& text);
  void setCaret(size_t index, const std::u16string& text) { select(index, index, text); }

  // --- Touches (`index`: the caret index at the touched point)
  void touchDown(size_t index, int64_t tapCount, const std::u16string& text);
  void touchDrag(size_t index, const std::u16string& text);
  // The finger lifted at `index`: ends a drag there (a tap changes nothing more).
  void touchUp(size_t index, const std::u16string& text);

  // --- Keys: `layout` is the owner's text as laid out (for lines), `text` its characters.
  bool moveByKey(EditingKey key, bool extend, const std::u16string& text, const gfx::TextLayout& layout);

  // --- Pasteboard. `replace` makes a keystroke-like change of the owner's text (delegate
  // checks included) and answers whether it happened; the caret goes after the new text.
  bool copy(const std::u16string& text) const;
  bool cut(const std::u16string& text, const std::function<bool(gfx::TextRange, std::string_view)>& replace);
  bool paste(const std::function<bool(gfx::TextRange, std::string_view)>& replace);

  // --- Blinking: on while the owner edits.
  void setActive(bool active);
  bool isActive() const { return active_; }
  bool isCaretVisible() const { return active_ && caretOn_; }
  // Shows the caret at once and starts the blink period again (after a change or a move).
  void restartBlink();

  // --- Drawing over `layout`, drawn with its box's top left at `origin`. The selection is drawn
  // under the text (drawSelection, before the text), the caret over it (drawCaret, after).
  void drawSelection(gfx::Context& ctx, const gfx::TextLayout& layout, gfx::Point origin,
                     const std::u16string& text) const;
  void drawCaret(gfx::Context& ctx, const gfx::TextLayout& layout, gfx::Point origin, const std::u16string& text,
                 double lineHeight) const;

  // The caret's box for `index` in layout coordinates; `lineHeight` sizes it for an empty text.
  static gfx::Rect caretRect(const gfx::TextLayout& layout, const std::u16string& text, size_t index,
                             double lineHeight);
  // The word around `index` (see the top of this file).
  static gfx::TextRange wordAt(const std::u16string& text, size_t index);

  static const gfx::Color kCaretColor;
  static const gfx::Color kSelectionColor;

 private:
  View& owner_;
  size_t anchor_ = 0;
  size_t focus_ = 0;
  bool active_ = false;
  bool caretOn_ = true;
  bool dragged_ = false;
  fnd::TimerPtr timer_;
};

}  // namespace ui
