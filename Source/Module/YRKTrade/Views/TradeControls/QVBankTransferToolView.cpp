/*
 * Lays out three equal buttons and passes their taps to the delegate, leaving the selected marks
 * to setTitleColor. A button's position, its tag and its place in the title and slot arrays are
 * the same number, so they must change together.
 */
#include "QVBankTransferToolView.h"

#include "Graphics/Font.h"

namespace yrk {

std::shared_ptr<QVBankTransferToolView> QVBankTransferToolView::initWithFrame(const gfx::Rect& frame) {
  auto bar = std::make_shared<QVBankTransferToolView>(frame);
  // build needs a shared owner for its weak pointer, so it runs after make_shared.
  bar->build();
  return bar;
}

QVBankTransferToolView::QVBankTransferToolView(const gfx::Rect& frame) : ui::View(frame) {}

void QVBankTransferToolView::build() {
  setBackgroundColor(kBackgroundColor);
  const double third = bounds().width() / 3;
  const char* titles[] = {"银行转证券", "证券转银行", "查询"};
  std::shared_ptr<ui::Button>* slots[] = {&transferToFundBtn_, &transferToBankBtn_, &searchBtn_};
  // A strong pointer in the handlers would keep the bar alive through its own buttons.
  std::weak_ptr<QVBankTransferToolView> weak = sharedAs<QVBankTransferToolView>();
  for (int i = 0; i < 3; ++i) {
    auto b = ui::Button::buttonWithType(ui::ButtonType::Custom);
    b->setFrame({third * i, 0, third, kButtonHeight});
    b->setTag(i);
    b->setTitle(titles[i]);
    b->titleLabel()->setFont(gfx::Font::systemFont(15));
    b->setTitleColor(gfx::Color::black());
    b->setTitleColor(kSelectedColor, ui::ControlState::Highlighted);
    b->setTitleColor(i == 2 ? gfx::Color::fromRGB(0, 0, 255) : kSelectedColor, ui::ControlState::Selected);
    b->addTarget(
        [weak](ui::Control& control, const ui::Event*) {
          if (auto bar = weak.lock()) bar->clickPrice(static_cast<ui::Button&>(control));
        },
        ui::ControlEvents::TouchUpInside);
    addSubview(b);
    *slots[i] = b;
  }
}

void QVBankTransferToolView::clickPrice(ui::Button& button) {
  // The locked pointer keeps the delegate alive during the call.
  auto d = delegate();
  if (d && d->implementsToolbarAction()) d->toolbarAction(button);
}

void QVBankTransferToolView::setTitleColor(int64_t tag) {
  const std::shared_ptr<ui::Button>* buttons[] = {&transferToFundBtn_, &transferToBankBtn_, &searchBtn_};
  // The tag indexes the array below, so the range check must come first.
  if (tag < 0 || tag > 2) return;
  (*buttons[tag])->setSelected(true);
}

}  // namespace yrk
