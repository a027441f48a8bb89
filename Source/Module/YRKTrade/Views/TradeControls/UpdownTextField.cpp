/*
 * Builds a numeric field with a stepping button on each side and turns taps into new text.
 * Construction has two phases: the object must first be owned by a shared_ptr, then loadUIdata
 * makes the buttons, as create does. Both buttons share one handler, changeTextValue, which tells
 * them apart by tag. The value lives only in the text, so each tap parses it afresh, steps it and
 * prints it back before the delegate is told.
 */
#include "UpdownTextField.h"

#include <cmath>

#include "Foundation/NumberText.h"
#include "TradeArtwork.h"
#include "WTDataHelper.h"

namespace yrk {

UpdownTextField::UpdownTextField(const gfx::Rect& frame) : ui::TextField(frame) {}

std::shared_ptr<ui::Button> UpdownTextField::makeButton(int64_t tag, const std::string& picture, double inset) {
  const double h = frame().height();
  auto button = std::make_shared<ui::Button>(gfx::Rect{0, 0, h, h});
  button->setTag(tag);
  button->setImage(TradeArtwork::image(picture));
  button->setImageEdgeInsets({inset, inset, inset, inset});
  // The field owns the button and the button owns this closure, so a strong pointer here would
  // form a cycle and keep both alive. shared_from_this also rules out calling makeButton from the
  // constructor.
  std::weak_ptr<UpdownTextField> weak = std::static_pointer_cast<UpdownTextField>(shared_from_this());
  button->addTarget([weak](ui::Control& control, const ui::Event*) {
    if (auto field = weak.lock()) field->changeTextValue(static_cast<const ui::Button&>(control));
  }, ui::ControlEvents::TouchUpInside);
  return button;
}

std::shared_ptr<ui::View> UpdownTextField::buttonBay(const std::shared_ptr<ui::Button>& button, bool right) const {
  const double h = frame().height();
  auto bay = std::make_shared<ui::View>(gfx::Rect{0, 0, h + kTextGap, h});
  // A field 30 high gets a bay 40 wide: the left button covers x 0 to 30, the right one 10 to 40,
  // so the gap faces the text on both sides.
  button->setFrame({right ? kTextGap : 0, 0, h, h});
  bay->addSubview(button);
  return bay;
}

void UpdownTextField::loadUIdata(const gfx::Rect&) {
  layer()->setBorderWidth(0.7);
  layer()->setBorderColor(gfx::Color::fromRGB(204, 204, 204));
  setTextColor(kTextColor);
  setFont(gfx::Font::systemFont(15));
  setKeyboardType(ui::KeyboardType::DecimalPad);
  downBtn_ = makeButton(0, "trade_toDown.png", 5);
  upBtn_ = makeButton(1, "trade_toUp.png", 5);
  setLeftView(buttonBay(downBtn_, false));
  setLeftViewMode(ui::TextFieldViewMode::Always);
  setRightView(buttonBay(upBtn_, true));
  setRightViewMode(ui::TextFieldViewMode::Always);
}

void PriceUpdownTextField::loadUIdata(const gfx::Rect& frame) {
  // Must run first: it creates the two buttons that are restyled below.
  UpdownTextField::loadUIdata(frame);
  downBtn_->setImage(TradeArtwork::image("QVDown@2x.png"));
  downBtn_->setImageEdgeInsets({0, 0, 0, 0});
  upBtn_->setImage(TradeArtwork::image("QVUp@2x.png"));
  upBtn_->setImageEdgeInsets({0, 0, 0, 0});
}

void PriceSellUpdownTextField::loadUIdata(const gfx::Rect& frame) {
  UpdownTextField::loadUIdata(frame);
  // Swaps the pictures only, so the inset of 5 set by the base class has to be cleared separately.
  changeButtonImgBuyOrSell(2, false);
  downBtn_->setImageEdgeInsets({0, 0, 0, 0});
  upBtn_->setImageEdgeInsets({0, 0, 0, 0});
}

void UpdownTextField::changeTextValue(const ui::Button& button) {
  // Read as the platform reads a number: leading digits only, no hex, "inf" or "nan".
  const double current = fnd::text::doubleValue(text());
  const double step = static_cast<double>(increment_);
  // "0.1" less 0.1f gives about -1.5e-9, inside the tolerance of 1e-7, and counts as zero; "0.05"
  // less 0.1f gives about -0.05, which is refused and leaves the text as it was.
  const double value = button.tag() == 1 ? current + step : current - step;
  // The step is a float widened to double, so stepping down to zero can land a hair below it
  // ("0.1" less 0.1f): such a value is zero.
  if (!std::isfinite(value) || value < -std::abs(step) * 1e-6) return;
  const std::string shown = WTDataHelper::formatNumberWithDigit(value < 0 ? 0 : value, digit_);
  setText(shown);
  if (auto d = updownDelegate()) d->updownTextFieldChangeTextValue(*this, shown);
}

void UpdownTextField::changeButtonImgBuyOrSell(int32_t digits, bool buy) {
  const bool fine = digits == 3;
  const char* down = buy ? (fine ? "QVDown03@2x.png" : "QVDown@2x.png") : (fine ? "QVSellDown03@2x.png" : "QVSellDown@2x.png");
  const char* up = buy ? (fine ? "QVUp03@2x.png" : "QVUp@2x.png") : (fine ? "QVSellUp03@2x.png" : "QVSellUp@2x.png");
  downBtn_->setImage(TradeArtwork::image(down));
  upBtn_->setImage(TradeArtwork::image(up));
}

}  // namespace yrk
