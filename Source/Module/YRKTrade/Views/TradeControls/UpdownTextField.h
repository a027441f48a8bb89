#pragma once
// UpdownTextField: the stepper fields of the order forms (price and quantity). A numeric text
// field with a down button (tag 0) as its left view and an up button (tag 1) as its right view,
// each a square of the field's height at its edge; the text keeps 10 points clear of both
// buttons (its rect is the bounds inset by the height plus 10 on each side). A tap steps the value by `increment`: the text read as a
// number (empty or non-numeric: 0) plus or minus the increment; a result below 0 (or not a
// number) is refused silently; otherwise the text becomes the value printed with `digit`
// decimals and the delegate, when it answers, is told the field and the new text. Keyboard
// edits are neither checked nor reformatted; one tap is one step (no repeat while held).
//
// Look: border 0.7 in grey 204, text 84/79/86 at system font 15, decimal keyboard, pictures
// "trade_toDown.png" / "trade_toUp.png" inset 5. PriceUpdownTextField uses "QVDown@2x.png" /
// "QVUp@2x.png" without insets, PriceSellUpdownTextField the sell pictures; changeButtonImg sets the pictures by side and precision.
// Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "UIKit/Button.h"
#include "UIKit/TextField.h"

namespace yrk {

class UpdownTextField;

class UpdownTextFieldDelegate {
 public:
  virtual ~UpdownTextFieldDelegate() = default;
  virtual void updownTextFieldChangeTextValue(UpdownTextField& field, const std::string& text) {}
};

class UpdownTextField : public ui::TextField {
  FND_CLASS(UpdownTextField)

 public:
  static constexpr gfx::Color kTextColor = gfx::Color::fromRGB(84, 79, 86);
  // Room between a button and the text.
  static constexpr double kTextGap = 10;

  template <class T = UpdownTextField>
  static std::shared_ptr<T> create(const gfx::Rect& frame) {
    auto field = std::make_shared<T>(frame);
    field->loadUIdata(frame);
    return field;
  }
  explicit UpdownTextField(const gfx::Rect& frame);

  virtual void loadUIdata(const gfx::Rect& frame);
  // The tapped button (tag 0 down, 1 up).
  void changeTextValue(const ui::Button& button);
  // Pictures by side (buy: true) and decimals (3 gives the fine-step pictures).
  void changeButtonImgBuyOrSell(int32_t digits, bool buy);

  const std::shared_ptr<ui::Button>& downBtn() const { return downBtn_; }
  const std::shared_ptr<ui::Button>& upBtn() const { return upBtn_; }
  int32_t digit() const { return digit_; }
  void setDigit(int32_t d) { digit_ = d; }
  float increment() const { return increment_; }
  void setIncrement(float v) { increment_ = v; }
  std::shared_ptr<UpdownTextFieldDelegate> updownDelegate() const { return updownDelegate_.lock(); }
  void setUpdownDelegate(const std::shared_ptr<UpdownTextFieldDelegate>& d) { updownDelegate_ = d; }

 protected:
  std::shared_ptr<ui::Button> makeButton(int64_t tag, const std::string& picture, double inset);
  // The side view that holds a button: the button's square at the field's edge and the gap
  // before the text.
  std::shared_ptr<ui::View> buttonBay(const std::shared_ptr<ui::Button>& button, bool right) const;

  std::shared_ptr<ui::Button> downBtn_;
  std::shared_ptr<ui::Button> upBtn_;
  int32_t digit_ = 0;
  float increment_ = 0;
  std::weak_ptr<UpdownTextFieldDelegate> updownDelegate_;
};

class PriceUpdownTextField : public UpdownTextField {
  FND_CLASS(PriceUpdownTextField)

 public:
  using UpdownTextField::UpdownTextField;
  void loadUIdata(const gfx::Rect& frame) override;
};

// The sell side's price field: the sell pictures "QVSellDown@2x.png" / "QVSellUp@2x.png".
class PriceSellUpdownTextField : public UpdownTextField {
  FND_CLASS(PriceSellUpdownTextField)

 public:
  using UpdownTextField::UpdownTextField;
  void loadUIdata(const gfx::Rect& frame) override;
};

}  // namespace yrk
