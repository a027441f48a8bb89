/*
 * Builds a bar, an avatar and a caption once; setData then fills them and layoutSubviews places
 * them by the current width.
 */
#include "DodEdarAnchorOpView.h"

#include "LiveArtwork.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIView+Util.h"

namespace yrk {

DodEdarAnchorOpView::DodEdarAnchorOpView(const gfx::Rect& frame) : ui::View(frame) {
  bgView_ = std::make_shared<ui::View>();
  bgView_->setBackgroundColor(gfx::Color::fromRGB(0, 0, 0, 0.4));
  UIView_Util::setCornerRadius(*bgView_, 8);
  // The bar is added before the avatar, so the avatar draws over it where they overlap.
  addSubview(bgView_);
  userImgView_ = std::make_shared<ui::ImageView>();
  UIView_Util::setCornerRadius(*userImgView_, 20);
  addSubview(userImgView_);
  label_ = ui::makeLabel({}, gfx::Font::systemFont(15), gfx::Color::white());
  label_->setBackgroundColor(gfx::Color::clear());
  bgView_->addSubview(label_);
}

void DodEdarAnchorOpView::setData(const fnd::Value&) {
  userImgView_->setImage(LiveArtwork::image("user_default_icon.png"));
  label_->setText(kSampleText);
}

void DodEdarAnchorOpView::layoutSubviews() {
  ui::View::layoutSubviews();
  const double w = bounds().width();
  bgView_->setFrame({0, 10, w, 40});
  userImgView_->setFrame({0, 0, 40, 40});
  // In bar coordinates, as the label is bgView_'s child: w = 320 gives 255, and under 65 gives 0,
  // not a negative width.
  label_->setFrame({45, 0, std::max(0.0, w - 65), 40});
}

}  // namespace yrk
