#pragma once
// ui::TextInput: what the simulated keyboard needs of a view that takes typed text (text fields
// and text views). The keyboard calls these for each keystroke of the focused input.

#include <cstdint>
#include <memory>
#include <string_view>

#include "Graphics/AttributedString.h"

namespace ui {

class View;

// Keys that move the caret (with shift they extend the selection).
enum class EditingKey { Left, Right, Up, Down, Home, End };

class TextInput {
 public:
  virtual ~TextInput() = default;
  // One keystroke: replaces the selection (or inserts at the caret) with `text`,
  // after the delegate's should-change check. Answers whether the text changed.
  virtual bool insertText(std::string_view text) = 0;
  // Deletes the character before the caret (both halves of a surrogate pair). Answers whether
  // the text changed (false for an empty text or a refused change).
  virtual bool deleteBackward() = 0;
  virtual bool hasText() const = 0;
  // The return key.
  virtual void returnKeyPressed() = 0;
  // The view shown instead of the keyboard while this input has focus (null: the keyboard).
  virtual std::shared_ptr<View> inputView() const = 0;

  // The selection in UTF-16 units of the text; an empty range is the caret. Typing replaces it.
  virtual gfx::TextRange selectedRange() const { return {}; }
  virtual void setSelectedRange(gfx::TextRange range) {}
  // Moves the caret by a key (extending the selection from its anchor when `extend`). Answers
  // whether the selection changed.
  virtual bool moveByKey(EditingKey key, bool extend) { return false; }
  virtual void selectAll() {}
  // Through the general pasteboard. Copy and cut need a selection; answer whether they acted.
  virtual bool copy() { return false; }
  virtual bool cut() { return false; }
  virtual bool paste() { return false; }
};

}  // namespace ui

namespace ui {

// Which keyboard an input asks for (stored; the simulated keyboard types anything). Platform
// numbering.
enum class KeyboardType : int64_t {
  Default = 0,
  ASCIICapable,
  NumbersAndPunctuation,
  URL,
  NumberPad,
  PhonePad,
  NamePhonePad,
  EmailAddress,
  DecimalPad,
  Twitter,
  WebSearch,
};

// The return key's title. Platform numbering.
enum class ReturnKeyType : int64_t {
  Default = 0,
  Go,
  Google,
  Join,
  Next,
  Route,
  Search,
  Send,
  Yahoo,
  Done,
  EmergencyCall,
  Continue,
};

}  // namespace ui
