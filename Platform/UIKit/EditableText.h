#pragma once
// ui::EditableText: the editing that text fields and text views share: their UTF-8 text, its
// caret and selection (TextEditing), the keystrokes the keyboard sends (TextInput), touches on
// the text, and the steps of taking and giving up the focus. The control says what differs:
// how its text is shown and laid out, which delegate it asks, and what an accepted change or a
// focus change does besides (control events, notifications, redraws).
//
// A change, from a keystroke or replaceCharacters, clamps its UTF-16 range to the text, asks
// shouldReplace (the delegate may change the text meanwhile: the range is clamped again), and
// leaves the caret after the new text before didReplace. Indices of the caret and the selection
// are in units of the shown text (shownText16), which is the text unless the control hides it.
// Main thread only.

#include <cstddef>
#include <string>
#include <string_view>

#include "Graphics/AttributedString.h"
#include "Graphics/Geometry.h"
#include "UIKit/TextEditing.h"
#include "UIKit/TextInput.h"

namespace gfx {
class Context;
class TextLayout;
}

namespace ui {

class View;

class EditableText : public TextInput {
 public:
  EditableText(const EditableText&) = delete;
  EditableText& operator=(const EditableText&) = delete;

  const std::string& text() const { return text_; }
  bool isEditing() const { return editing_; }

  // Replaces a UTF-16 range of the text as a keystroke does (the control's checks and
  // reports). The range is clamped to the text. Answers whether the text changed.
  bool replaceCharacters(gfx::TextRange range, std::string_view replacement);

  // --- TextInput
  bool insertText(std::string_view text) override;
  bool deleteBackward() override;
  bool hasText() const override { return !text_.empty(); }
  gfx::TextRange selectedRange() const override { return edit_.selection(); }
  void setSelectedRange(gfx::TextRange range) override;
  bool moveByKey(EditingKey key, bool extend) override;
  void selectAll() override;
  bool copy() override;
  bool cut() override;
  bool paste() override;

  // The caret index nearest to a point in the control's bounds coordinates.
  size_t caretIndexAtPoint(gfx::Point p) const;
  // The caret's box in the control's bounds coordinates.
  gfx::Rect caretRect() const;
  bool isCaretVisible() const { return edit_.isCaretVisible(); }

 protected:
  // `control` is the text field or text view this is a part of.
  explicit EditableText(View& control) : control_(control), edit_(control) {}
  ~EditableText() override = default;

  // Sets the text from code (sanitized; no checks, no reports) with the caret at its end.
  void assignText(std::string_view text);
  // Empties the text, then reports it as a change (clear button, clear on begin editing).
  void clearText();

  // The focus steps of becomeFirstResponder / resignFirstResponder: the control's asks and
  // reports happen at the hooks below. Answer as those operations do.
  bool beginEditing();
  bool endEditing();
  // Gives up the focus without asking (destruction, leaving the window).
  void dropFocus();

  // A touch on the text at `p` (bounds coordinates): places the caret, selects a word or drags
  // the selection (see TextEditing).
  void touchTextDown(gfx::Point p, int64_t tapCount);
  void touchTextDrag(gfx::Point p);
  void touchTextUp(gfx::Point p);

  // Draws the selection under the laid-out text and the caret over it, while editing.
  void drawEditedText(gfx::Context& ctx, const gfx::TextLayout& layout, gfx::Point origin) const;
  // The caret of an empty text, while editing.
  void drawEmptyCaret(gfx::Context& ctx) const;

  const TextEditing& editing() const { return edit_; }

  std::string text_;

 private:
  // --- What the control says
  // The text as shown, in UTF-16 (the caret's indices count these units).
  virtual std::u16string shownText16() const;
  // The shown text laid out, and where its box's top left goes (bounds coordinates).
  virtual gfx::TextLayout editingLayout(gfx::Point& origin) const = 0;
  // The line height that sizes the caret.
  virtual double caretLineHeight() const = 0;
  // Whether copy and cut may take the selection.
  virtual bool allowsCopy() const { return true; }
  // The delegate's check of a change, and what an accepted change does besides.
  virtual bool shouldReplace(gfx::TextRange range, const std::string& replacement) = 0;
  virtual void didReplace() = 0;
  // The delegate's checks and reports around the focus steps. willBeginEditing runs once the
  // control is editing, before the caret starts blinking.
  virtual bool shouldBeginEditing() { return true; }
  virtual void willBeginEditing() {}
  virtual void didBeginEditing() {}
  virtual bool shouldEndEditing() { return true; }
  virtual void didEndEditing() {}

  View& control_;
  bool editing_ = false;
  TextEditing edit_;
};

}  // namespace ui
