#pragma once
// ui::TextField: a one-line editable text with a placeholder, optional border, clear button and
// left/right views, typed into through the simulated keyboard (ui::Keyboard).
//
// Editing: becomeFirstResponder asks the delegate's textFieldShouldBeginEditing, takes the
// focus, calls textFieldDidBeginEditing and shows the keyboard (or the custom input view).
// Each keystroke asks textFieldShouldChangeCharactersInRangeReplacementString with the UTF-16
// range it replaces (the caret sits at the end of the text); a refused keystroke changes
// nothing. Each accepted change posts "UITextFieldTextDidChangeNotification" (object: the
// field) through the default notification centre. Setting the text from code neither asks nor
// posts, as on the platform. resignFirstResponder asks textFieldShouldEndEditing, then calls
// textFieldDidEndEditing and hides the keyboard. The return key asks textFieldShouldReturn and,
// when it answers true, sends EditingDidEndOnExit. The control events EditingDidBegin,
// EditingChanged (each accepted change) and EditingDidEnd go to the targets as well.
//
// Caret and selection (see EditableText and TextEditing): setting the text puts the caret at its
// end; a keystroke replaces the selection and leaves the caret after what it typed. A touch focuses
// the field and places the caret at the touched character (a double tap selects a word, a drag
// extends the selection); the keyboard's arrow keys move it. Copy and cut are refused for secure
// entry.

#include <memory>
#include <optional>
#include <string>

#include "Graphics/AttributedString.h"
#include "Graphics/Font.h"
#include "UIKit/Control.h"
#include "UIKit/EditableText.h"

namespace ui {

class TextField;

// Platform numbering.
enum class TextBorderStyle : int64_t { None = 0, Line, Bezel, RoundedRect };
enum class TextFieldViewMode : int64_t { Never = 0, WhileEditing, UnlessEditing, Always };

class TextFieldDelegate {
 public:
  virtual ~TextFieldDelegate() = default;
  virtual bool textFieldShouldBeginEditing(TextField&) { return true; }
  virtual void textFieldDidBeginEditing(TextField&) {}
  virtual bool textFieldShouldEndEditing(TextField&) { return true; }
  virtual void textFieldDidEndEditing(TextField&) {}
  // `range` is in UTF-16 code units of the current text.
  virtual bool textFieldShouldChangeCharactersInRangeReplacementString(TextField&, gfx::TextRange range,
                                                                       const std::string& replacement) {
    return true;
  }
  virtual bool textFieldShouldClear(TextField&) { return true; }
  virtual bool textFieldShouldReturn(TextField&) { return true; }
};

class TextField : public Control, public EditableText {
  FND_CLASS(TextField)

 public:
  explicit TextField(const gfx::Rect& frame = {});
  ~TextField() override;

  void setText(std::string text);
  const std::string& placeholder() const { return placeholder_; }
  void setPlaceholder(std::string placeholder);
  // Overrides the plain placeholder while set.
  const std::optional<gfx::AttributedString>& attributedPlaceholder() const { return attributedPlaceholder_; }
  void setAttributedPlaceholder(std::optional<gfx::AttributedString> placeholder);

  const gfx::Font& font() const { return font_; }
  void setFont(const gfx::Font& font);
  gfx::Color textColor() const { return textColor_; }
  void setTextColor(gfx::Color color);
  gfx::TextAlignment textAlignment() const { return alignment_; }
  void setTextAlignment(gfx::TextAlignment alignment);
  TextBorderStyle borderStyle() const { return borderStyle_; }
  void setBorderStyle(TextBorderStyle style);
  bool isSecureTextEntry() const { return secure_; }
  void setSecureTextEntry(bool on);
  KeyboardType keyboardType() const { return keyboardType_; }
  void setKeyboardType(KeyboardType type) { keyboardType_ = type; }
  ReturnKeyType returnKeyType() const { return returnKeyType_; }
  void setReturnKeyType(ReturnKeyType type) { returnKeyType_ = type; }
  void setEnabled(bool on) override;
  bool clearsOnBeginEditing() const { return clearsOnBeginEditing_; }
  void setClearsOnBeginEditing(bool on) { clearsOnBeginEditing_ = on; }

  TextFieldViewMode clearButtonMode() const { return clearButtonMode_; }
  void setClearButtonMode(TextFieldViewMode mode);
  // True when the clear button shows now (its mode allows it and there is text).
  bool isClearButtonShown() const;
  // A tap on the clear button (test API): asks textFieldShouldClear, empties the text and posts
  // the text-did-change notification. Answers false when the button is not shown or refused.
  bool tapClearButton();
  // Where the clear button sits for `bounds` (its glyph is centred there, a tap anywhere on it
  // clears, the text stops before it). By default a 19-point square at the right edge, inside
  // the border and left of a shown right view.
  virtual gfx::Rect clearButtonRectForBounds(const gfx::Rect& bounds) const;

  const ViewPtr& leftView() const { return leftView_; }
  void setLeftView(ViewPtr view);
  TextFieldViewMode leftViewMode() const { return leftViewMode_; }
  void setLeftViewMode(TextFieldViewMode mode);
  const ViewPtr& rightView() const { return rightView_; }
  void setRightView(ViewPtr view);
  TextFieldViewMode rightViewMode() const { return rightViewMode_; }
  void setRightViewMode(TextFieldViewMode mode);

  // Shown instead of the keyboard while editing (its frame's height is kept).
  void setInputView(ViewPtr view) { inputView_ = std::move(view); }
  ViewPtr inputAccessoryView() const { return inputAccessoryView_; }
  void setInputAccessoryView(ViewPtr view) { inputAccessoryView_ = std::move(view); }

  std::shared_ptr<TextFieldDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<TextFieldDelegate>& delegate) { delegate_ = delegate; }

  // The text as drawn: bullets for secure entry; the placeholder is not included.
  std::string displayedText() const;
  // Where the text is drawn, in bounds coordinates (between the border, left view, clear
  // button and right view).
  gfx::Rect textRect() const;

  // --- Responder
  bool canBecomeFirstResponder() const override { return isEnabled(); }
  bool becomeFirstResponder() override;
  bool resignFirstResponder() override;

  // --- TextInput (the editing itself is EditableText's)
  void returnKeyPressed() override;
  ViewPtr inputView() const override { return inputView_; }

  bool beginTrackingWithTouch(const Touch& touch, const Event* event) override;
  bool continueTrackingWithTouch(const Touch& touch, const Event* event) override;
  void endTrackingWithTouch(const Touch* touch, const Event* event) override;

  gfx::Size sizeThatFits(gfx::Size size) const override;
  void layoutSubviews() override;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;
  void willMoveToWindow(Window* newWindow) override;
  std::string description() const override;

 private:
  bool modeShows(TextFieldViewMode mode) const;
  double horizontalInset() const;
  gfx::Rect clearButtonRect() const;

  // --- EditableText. The layout leaves the placeholder out: an empty text gives an empty one.
  std::u16string shownText16() const override;
  gfx::TextLayout editingLayout(gfx::Point& origin) const override;
  double caretLineHeight() const override { return font_.lineHeight(); }
  bool allowsCopy() const override { return !secure_; }
  bool shouldReplace(gfx::TextRange range, const std::string& replacement) override;
  // Redraws, sends EditingChanged and posts the text-did-change notification.
  void didReplace() override;
  bool shouldBeginEditing() override;
  void willBeginEditing() override;
  void didBeginEditing() override;
  bool shouldEndEditing() override;
  void didEndEditing() override;

  std::string placeholder_;
  std::optional<gfx::AttributedString> attributedPlaceholder_;
  gfx::Font font_;
  gfx::Color textColor_ = gfx::Color::black();
  gfx::TextAlignment alignment_ = gfx::TextAlignment::Left;
  TextBorderStyle borderStyle_ = TextBorderStyle::None;
  bool secure_ = false;
  KeyboardType keyboardType_ = KeyboardType::Default;
  ReturnKeyType returnKeyType_ = ReturnKeyType::Default;
  bool clearsOnBeginEditing_ = false;
  TextFieldViewMode clearButtonMode_ = TextFieldViewMode::Never;
  ViewPtr leftView_, rightView_;
  TextFieldViewMode leftViewMode_ = TextFieldViewMode::Never;
  TextFieldViewMode rightViewMode_ = TextFieldViewMode::Never;
  ViewPtr inputView_, inputAccessoryView_;
  std::weak_ptr<TextFieldDelegate> delegate_;
};

}  // namespace ui
