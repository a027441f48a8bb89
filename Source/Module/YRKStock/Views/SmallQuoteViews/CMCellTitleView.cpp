/*
 * Builds a title strip from a background picture view and two labels laid out once from the
 * constructor's frame, after which only the two texts change.
 */
#include "CMCellTitleView.h"

namespace yrk {

CMCellTitleView::CMCellTitleView(const gfx::Rect& frame) : ui::View(frame) {
  const double W = frame.width();
  setBackgroundColor(gfx::Color::clear());
  labelBGView_ = std::make_shared<ui::ImageView>(gfx::Rect{0, 0, W, 27});
  labelBGView_->setBackgroundColor(gfx::Color::fromRGB(47, 50, 54));
  // Added before the labels so that they draw on top of the strip.
  addSubview(labelBGView_);

  titleNumLabel_ = std::make_shared<ui::Label>(gfx::Rect{5, 4, 20, 20});
  titleNumLabel_->setTextColor(gfx::Color::white());
  titleNumLabel_->setBackgroundColor(gfx::Color::clear());
  titleNumLabel_->setFont(gfx::Font::boldSystemFont(15));
  titleNumLabel_->setTextAlignment(gfx::TextAlignment::Center);
  addSubview(titleNumLabel_);

  titleLabel_ = std::make_shared<ui::Label>(gfx::Rect{20, 2, W, 25});
  titleLabel_->setTextColor(gfx::Color::white());
  // Must stay clear: the number box spans x 5 to 25 and this label starts at 20, so an opaque
  // background would cover five points of it.
  titleLabel_->setBackgroundColor(gfx::Color::clear());
  titleLabel_->setFont(gfx::Font::systemFont(16));
  addSubview(titleLabel_);
}

void CMCellTitleView::resetImageTitleStrNumStr(const std::string&, const std::string& title, const std::string& num) {
  titleNumLabel_->setText(num);
  titleLabel_->setText(title);
}

}  // namespace yrk
