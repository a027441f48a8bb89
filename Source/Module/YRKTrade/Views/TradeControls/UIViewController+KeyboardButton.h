#pragma once
// UIViewController(KeyboardButton): a close bar above the keyboard of a page's text inputs. Each
// input gets its own bar (screen width x 25, clear) with a button at the right (56 x 25,
// "keypad_BtnDown@2x.png" of the trade pictures, identifier "KeyboardCloseButton") that ends
// editing in the page's view. addCloseButtonToKeyboardView visits only the direct subviews of the
// view (text fields and text views). Pages of every module use it; it sits with the trade
// pictures it shows. Main thread.

#include <memory>
#include <vector>

#include "UIKit/View.h"
#include "UIKit/ViewController.h"

namespace yrk::UIViewController_KeyboardButton {

void addCloseButtonForTextFields(ui::ViewController& page, const std::vector<std::shared_ptr<ui::View>>& inputs);
void addCloseButtonToKeyboard(ui::ViewController& page);
void addCloseButtonToKeyboardView(ui::ViewController& page, ui::View& view);
void closeAction(ui::ViewController& page);
// Ends editing of the text input inside `root` that holds the keyboard (forced).
void endEditing(ui::View& root);
// The bar of one input.
std::shared_ptr<ui::View> closeBar(ui::ViewController& page);

}  // namespace yrk::UIViewController_KeyboardButton
