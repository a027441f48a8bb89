/*
 * Builds the labels, pictures, fields and buttons of the account pages and hands each one back
 * without a parent, so the caller adds it to a view. The button makers build on one another:
 * groundButton dresses a textButton, and addSuccessParts puts labels and a textButton together
 * into a block that it does add to the parent itself. A button that acts on another control holds
 * that control weakly.
 */
#include "YRKAccountViews.h"

#include "UIControl+BlockActionInvoke.h"
#include "YRKAccountArtwork.h"

namespace yrk::YRKAccountViews {

std::shared_ptr<ui::TextField> textField(const gfx::Rect& frame, const FieldStyle& style) {
  auto field = std::make_shared<ui::TextField>(frame);
  field->setPlaceholder(style.placeholder);
  field->setFont(gfx::Font::systemFont(style.fontSize));
  field->setTextColor(style.textColor);
  field->setSecureTextEntry(style.secure);
  field->setReturnKeyType(style.returnKey);
  field->setKeyboardType(style.keyboard);
  field->setClearButtonMode(style.clearButton);
  field->setBackgroundColor(gfx::Color::clear());
  return field;
}

std::shared_ptr<ui::ImageView> picture(const std::string& name, const gfx::Rect& frame) {
  auto view = std::make_shared<ui::ImageView>(YRKAccountArtwork::image(name));
  view->setFrame(frame);
  return view;
}

std::shared_ptr<ui::Label> label(const gfx::Rect& frame, const std::string& text, double fontSize, gfx::Color color,
                                 gfx::TextAlignment alignment) {
  return ui::makeLabel(frame, gfx::Font::systemFont(fontSize), color, text, alignment);
}

std::shared_ptr<ui::Button> textButton(const gfx::Rect& frame, const std::string& title, double fontSize,
                                       gfx::Color color, std::function<void()> action) {
  auto b = ui::Button::buttonWithType(ui::ButtonType::Custom);
  b->setFrame(frame);
  b->setTitle(title);
  b->setTitleColor(color);
  b->titleLabel()->setFont(gfx::Font::systemFont(fontSize));
  // An empty action binds nothing, so the caller may bind its own later. The wrapper drops the
  // sender, which a plain action has no use for.
  if (action) UIButton_Util::bindTouchUpInsideEventCallback(*b, [action](ui::Control&) { action(); });
  return b;
}

std::shared_ptr<ui::Button> groundButton(const gfx::Rect& frame, const std::string& title, double fontSize,
                                         const std::string& ground, std::function<void()> action) {
  auto b = textButton(frame, title, fontSize, gfx::Color::white(), std::move(action));
  b->setBackgroundImage(YRKAccountArtwork::image(ground));
  return b;
}

std::shared_ptr<ui::Button> showPasswordButton(const gfx::Rect& frame, const std::shared_ptr<ui::TextField>& field) {
  auto b = ui::Button::buttonWithType(ui::ButtonType::Custom);
  b->setFrame(frame);
  b->setImage(YRKAccountArtwork::image("hid_pwd"));
  b->setImage(YRKAccountArtwork::image("show_pwd"), ui::ControlState::Selected);
  // Weak, so the button does not keep the password field alive; once the field is gone, a press
  // returns early and the icon stays as it was.
  std::weak_ptr<ui::TextField> weak = field;
  UIButton_Util::bindTouchUpInsideEventCallback(*b, [weak](ui::Control& sender) {
    auto f = weak.lock();
    if (!f) return;
    // The state is read before the flip. A new button is unselected, so the first press passes
    // false, the text becomes readable and the button turns selected; the second passes true and
    // hides the text again. Icon and field agree only if the field starts with secure entry on.
    f->setSecureTextEntry(sender.isSelected());
    sender.setSelected(!sender.isSelected());
  });
  return b;
}

std::shared_ptr<ui::Button> agreementBox(const gfx::Rect& frame, const std::shared_ptr<ui::Button>& submit) {
  auto b = ui::Button::buttonWithType(ui::ButtonType::Custom);
  b->setFrame(frame);
  b->setImage(YRKAccountArtwork::image("log_bound"));
  b->setImage(YRKAccountArtwork::image("log_checkmark"), ui::ControlState::Selected);
  b->setSelected(true);
  std::weak_ptr<ui::Button> weakSubmit = submit;
  UIButton_Util::bindTouchUpInsideEventCallback(*b, [weakSubmit](ui::Control& sender) {
    // Flipped first, so `submit` gets the new state: from the initial true, the first tap gives
    // false and disables it. Building the box does not touch `submit`, so the caller must pass it
    // in enabled.
    sender.setSelected(!sender.isSelected());
    if (auto s = weakSubmit.lock()) s->setEnabled(sender.isSelected());
  });
  return b;
}

void addSuccessParts(ui::View& parent, double width, const std::string& headline, const std::string& accountName,
                     double boxWidth, const gfx::Rect& doneFrame, const std::string& doneIdentifier,
                     std::function<void()> done) {
  const gfx::Color grey = gfx::Color::fromRGB(232, 232, 232);
  auto band = std::make_shared<ui::View>(gfx::Rect{0, 0, width, 60});
  band->setBackgroundColor(grey);
  band->addSubview(label({0, 0, width, 60}, headline, 18, gfx::Color::red(), gfx::TextAlignment::Center));
  parent.addSubview(band);
  auto box = std::make_shared<ui::View>(gfx::Rect{10, 70, boxWidth, 60});
  box->setBackgroundColor(grey);
  box->layer()->setCornerRadius(5);
  // The label's frame counts from the box's corner, not the parent's: starting at 10 and boxWidth
  // - 20 wide, it leaves 10 points free on either side.
  box->addSubview(label({10, 0, boxWidth - 20, 60}, "您的账户名是：" + accountName, 14, gfx::Color::fromRGB(92, 92, 92)));
  parent.addSubview(box);
  auto button = textButton(doneFrame, "完成", 17, gfx::Color::white(), std::move(done));
  button->setBackgroundColor(gfx::Color::fromRGB(255, 87, 0));
  button->layer()->setCornerRadius(5);
  button->setIdentifier(doneIdentifier);
  parent.addSubview(button);
}

}  // namespace yrk::YRKAccountViews
