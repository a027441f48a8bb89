/*
 * Turns each horizontal inset into a clear side view that is always shown, so the base text field
 * reserves the room itself.
 */
#include "YRKLTCustomTextField.h"

namespace yrk {

namespace yrklt_custom_text_field_detail {

ui::ViewPtr spacer(double width, double height) {
  auto view = std::make_shared<ui::View>(gfx::Rect{0, 0, width, height});
  view->setBackgroundColor(gfx::Color::clear());
  view->setUserInteractionEnabled(false);
  return view;
}

}  // namespace yrklt_custom_text_field_detail

YRKLTCustomTextField::YRKLTCustomTextField(const gfx::Rect& frame) : ui::TextField(frame) {}

void YRKLTCustomTextField::setLeftOffset(double offset) {
  leftOffset_ = offset;
  // An offset of zero or less passes no view, yet is stored as given; the spacer's height is that
  // of the bounds at this call.
  setLeftView(offset > 0 ? yrklt_custom_text_field_detail::spacer(offset, bounds().height()) : nullptr);
  setLeftViewMode(ui::TextFieldViewMode::Always);
}

void YRKLTCustomTextField::setRightOffset(double offset) {
  rightOffset_ = offset;
  setRightView(offset > 0 ? yrklt_custom_text_field_detail::spacer(offset, bounds().height()) : nullptr);
  setRightViewMode(ui::TextFieldViewMode::Always);
}

}  // namespace yrk
