#pragma once
// ui::TextInput: what the simulated keyboard needs of a view that takes typed text (text fields
// and text views). The keyboard calls these for each keystroke of the focused input.

#include <cstdint>
#include <memory>
#include <string_view>

#include "Graphics/AttributedString.h"

namespace ui {

class View;

class TextInput {
 public:
  virtual ~TextInput() = default;
  // One keystroke: replaces the selection (the caret, at the end of the text) with `text`,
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
