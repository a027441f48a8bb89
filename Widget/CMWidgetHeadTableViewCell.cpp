/*
 * Builds three tagged index boxes and a separator line once, in the constructor, and refills those
 * same boxes for each new set of entries. The tag ties the parts together: box() finds a view by
 * it, and a tap turns the tapped view's tag back into a position for the delegate.
 */
#include "CMWidgetHeadTableViewCell.h"

#include "UIKit/TapGestureRecognizer.h"

namespace yrk {

CMWidgetHeadTableViewCell::CMWidgetHeadTableViewCell(ui::TableViewCellStyle style, const std::string& reuseIdentifier)
    : ui::TableViewCell(style, reuseIdentifier) {
  setBackgroundColor(gfx::Color::clear());
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  const double w = widgetWidth();
  for (int64_t i = 0; i < 3; ++i) {
    // For a widget 360 wide the boxes start at 0, 120 and 240.
    auto box = std::make_shared<WidgetIndexView>(gfx::Rect(double(i) * w / 3, 0, w / 3, kHeight));
    box->setTag(kBoxTag + i);
    contentView()->addSubview(box);
    // The box belongs to the cell, so the recognizer never outlives it.
    auto tap = std::make_shared<ui::TapGestureRecognizer>([this](ui::GestureRecognizer& r) { tapGestureAction(r); });
    ui::addGestureRecognizer(*box, tap);
  }
  auto line = std::make_shared<ui::ImageView>(gfx::Rect(16, kHeight - 1, w - 16, 1));
  line->setBackgroundColor(widget_palette::kLineGrey);
  contentView()->addSubview(line);
}

std::shared_ptr<WidgetIndexView> CMWidgetHeadTableViewCell::box(int64_t position) const {
  for (const auto& view : contentView()->subviews())
    if (view->tag() == kBoxTag + position) return std::dynamic_pointer_cast<WidgetIndexView>(view);
  return nullptr;
}

void CMWidgetHeadTableViewCell::setChangeData(const fnd::Value& entries) {
  // Entries past the third are ignored, so a caller can pass its whole list.
  if (entries.count() < 3) return;
  for (int64_t i = 0; i < 3; ++i)
    if (auto b = box(i)) b->refreshViewByData(entries[size_t(i)]);
}

void CMWidgetHeadTableViewCell::tapGestureAction(ui::GestureRecognizer& recognizer) {
  const auto state = recognizer.state();
  if (state != ui::GestureRecognizerState::Changed && state != ui::GestureRecognizerState::Ended) return;
  auto d = delegate();
  auto view = recognizer.view();
  // The delegate is held weakly and its handler may be empty, so both are checked. Tag 1002 gives
  // position 2.
  if (d && d->widgetHeadViewClick && view) d->widgetHeadViewClick(view->tag() - kBoxTag);
}

}  // namespace yrk
