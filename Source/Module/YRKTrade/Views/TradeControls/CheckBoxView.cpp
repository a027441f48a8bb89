/*
 * Builds a tick button and a caption on one line and keeps the checked state only in the button's
 * selected flag, which a tap flips and which also picks the picture shown.
 */
#include "CheckBoxView.h"

#include "TradeArtwork.h"

namespace yrk {

CheckBoxView::CheckBoxView(const gfx::Rect& frame) : ui::View(frame) {
  // Centres box and caption on the same line: a frame 40 high gives y = (40 - 22) / 2 = 9.
  const double y = (frame.height() - 22) / 2;
  checkBoxBtn_ = std::make_shared<ui::Button>(gfx::Rect{0, y, 22, 22});
  setcheckBoxBtnNormalImageSelectedImage(TradeArtwork::image("trade_unselected.png"),
                                         TradeArtwork::image("trade_selected.png"));
  checkBoxBtn_->addTarget([this](ui::Control&, const ui::Event*) { changeStatus(); }, ui::ControlEvents::TouchUpInside);
  addSubview(checkBoxBtn_);
  checkBoxText_ = std::make_shared<ui::Label>(gfx::Rect{25, y, frame.width() - 25, 22});
  checkBoxText_->setBackgroundColor(gfx::Color::clear());
  checkBoxText_->setFont(gfx::Font::systemFont(15));
  addSubview(checkBoxText_);
}

void CheckBoxView::setcheckBoxBtnNormalImageSelectedImage(const gfx::Image& normal, const gfx::Image& selected) {
  checkBoxBtn_->setImage(normal);
  checkBoxBtn_->setImage(selected, ui::ControlState::Selected);
}

void CheckBoxView::changeStatus() {
  checkBoxBtn_->setSelected(!checkBoxBtn_->isSelected());
  // The weak delegate may be gone by now; the box then still toggles, silently.
  if (auto d = delegate()) d->checkBoxViewClickCheckBox(*this, checkBoxBtn_->isSelected());
}

}  // namespace yrk
