#include "DodEdarCarouseView.h"

#include "Graphics/Font.h"
#include "UIKit/Label.h"

namespace yrk {

DodEdarCarouseView::DodEdarCarouseView(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::clear());
  label_ = std::make_shared<ui::Label>();
  label_->setFont(gfx::Font::systemFont(13));
  label_->setTextColor(gfx::Color::fromRGB(150, 156, 168));
  label_->setText("热门直播");
  addSubview(label_);
}

void DodEdarCarouseView::layoutSubviews() { label_->setFrame(bounds()); }

}  // namespace yrk
