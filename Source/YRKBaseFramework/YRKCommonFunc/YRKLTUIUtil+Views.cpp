/*
 * Builds views with their look already set: each maker allocates a view with the given frame,
 * applies its settings and returns the only shared pointer kept to it by this code, so the caller
 * must hold it or add it to a parent.
 */
#include "YRKLTUIUtil.h"

#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/View.h"

namespace yrk {

std::shared_ptr<ui::View> YRKLTUIUtil::createView(const gfx::Rect& frame, gfx::Color bgColor) {
  auto view = std::make_shared<ui::View>(frame);
  view->setBackgroundColor(bgColor);
  return view;
}

std::shared_ptr<ui::ImageView> YRKLTUIUtil::createImageView(const gfx::Rect& frame, const gfx::Image& image) {
  auto view = std::make_shared<ui::ImageView>(frame);
  view->setImage(image);
  return view;
}

std::shared_ptr<ui::Label> YRKLTUIUtil::createLabelWithFrame(const gfx::Rect& frame, const std::string& text,
                                                             gfx::Color textColor, const gfx::Font& font) {
  auto label = std::make_shared<ui::Label>(frame);
  label->setText(text);
  label->setTextColor(textColor);
  label->setFont(font);
  return label;
}

std::shared_ptr<ui::View> YRKLTUIUtil::coverViewWithFrame(const gfx::Rect& frame) {
  // The half opacity belongs to the background colour; no view-wide alpha is set here.
  auto cover = createView(frame, gfx::Color::fromRGB(0, 0, 0, 0.5));
  cover->setTag(kCoverViewTag);
  return cover;
}

}  // namespace yrk
