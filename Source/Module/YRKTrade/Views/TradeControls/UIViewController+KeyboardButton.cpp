#include "UIViewController+KeyboardButton.h"

#include "TradeArtwork.h"
#include "UIKit/Button.h"
#include "UIKit/Screen.h"
#include "UIKit/TextField.h"
#include "UIKit/TextView.h"
#include "UIKit/Window.h"

namespace yrk::UIViewController_KeyboardButton {

std::shared_ptr<ui::View> closeBar(ui::ViewController& page) {
  const double w = ui::Screen::main().bounds().width();
  auto bar = std::make_shared<ui::View>(gfx::Rect{0, 0, w, 25});
  bar->setBackgroundColor(gfx::Color::clear());
  auto button = std::make_shared<ui::Button>(gfx::Rect{w - 60, 0, 56, 25});
  button->setBackgroundImage(TradeArtwork::image("keypad_BtnDown@2x.png"));
  button->setIdentifier("KeyboardCloseButton");
  std::weak_ptr<ui::ViewController> weak = std::dynamic_pointer_cast<ui::ViewController>(page.shared_from_this());
  button->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto p = weak.lock()) closeAction(*p);
  }, ui::ControlEvents::TouchUpInside);
  bar->addSubview(button);
  return bar;
}

namespace keyboard_button_detail {

void attach(ui::ViewController& page, ui::View& input) {
  if (auto* field = dynamic_cast<ui::TextField*>(&input)) field->setInputAccessoryView(closeBar(page));
  else if (auto* text = dynamic_cast<ui::TextView*>(&input)) text->setInputAccessoryView(closeBar(page));
}

}  // namespace keyboard_button_detail

void addCloseButtonForTextFields(ui::ViewController& page, const std::vector<std::shared_ptr<ui::View>>& inputs) {
  for (const auto& input : inputs)
    if (input) keyboard_button_detail::attach(page, *input);
}

void addCloseButtonToKeyboard(ui::ViewController& page) { addCloseButtonToKeyboardView(page, *page.view()); }

void addCloseButtonToKeyboardView(ui::ViewController& page, ui::View& view) {
  for (const auto& sub : view.subviews()) keyboard_button_detail::attach(page, *sub);
}

void closeAction(ui::ViewController& page) {
  if (page.isViewLoaded()) endEditing(*page.view());
}

void endEditing(ui::View& root) {
  auto window = root.window();
  if (!window) return;
  auto responder = std::dynamic_pointer_cast<ui::View>(window->firstResponder());
  for (ui::ViewPtr v = responder; v; v = v->superview()) {
    if (v.get() != &root) continue;
    responder->resignFirstResponder();
    return;
  }
}

}  // namespace yrk::UIViewController_KeyboardButton
