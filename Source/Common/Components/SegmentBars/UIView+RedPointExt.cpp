/*
 * Gives a view a red notice point with an optional count and tells a delegate when it is shown or
 * hidden. The helper functions find or create the point, so callers need no setup. A count goes
 * through setCount to setHidden, which reports real changes only, while setRedPointHidden reports
 * each call once.
 */
#include "UIView+RedPointExt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Graphics/Font.h"
#include "UIKit/Label.h"

namespace yrk {

RedNoticePointView::RedNoticePointView(const gfx::Rect& frame) : ui::View(frame) {
  setTag(kTag);
  setBackgroundColor(gfx::Color::red());
  layer()->setCornerRadius(5);
  // Calls the base directly, so the starting state bypasses the override and its delegate report.
  ui::View::setHidden(true);
  setUserInteractionEnabled(false);
}

void RedNoticePointView::setCount(int64_t count) {
  count_ = count;
  auto label = std::dynamic_pointer_cast<ui::Label>(viewWithTag(kCountLabelTag));
  if (!label) {
    label = std::make_shared<ui::Label>();
    label->setTag(kCountLabelTag);
    label->setBackgroundColor(gfx::Color::clear());
    label->setTextColor(gfx::Color::white());
    label->setFont(gfx::Font::systemFont(10));
    label->setTextAlignment(gfx::TextAlignment::Center);
    addSubview(label);
  }
  label->setText(std::to_string(count));
  layoutSubviews();
  // Zero hides the point. Going from 3 to 5 leaves it visible, so the delegate hears nothing.
  setHidden(count == 0);
}

void RedNoticePointView::layoutSubviews() {
  ui::View::layoutSubviews();
  auto label = viewWithTag(kCountLabelTag);
  if (!label) return;
  const gfx::Rect b = bounds();
  // The text may be taller than the point: a line height of 12 on a 10-point view gives y = -1 and
  // height 12, still centred.
  const double height = std::max(b.height(), std::ceil(gfx::Font::systemFont(10).lineHeight()));
  label->setFrame({0, std::floor((b.height() - height) / 2), b.width(), height});
}

void RedNoticePointView::setHidden(bool hidden) {
  const bool changed = hidden != isHidden();
  ui::View::setHidden(hidden);
  if (!changed) return;
  if (auto delegate = delegate_.lock()) delegate->RedPoint(*this, hidden);
}

void RedNoticePointView::setRedPointHidden(bool hidden) {
  // Must be read before setHidden changes the state.
  const bool changed = hidden != isHidden();
  setHidden(hidden);
  if (changed) return;  // setHidden told the delegate already
  if (auto delegate = delegate_.lock()) delegate->RedPoint(*this, hidden);
}

namespace UIView_RedPointExt {

std::shared_ptr<RedNoticePointView> redNoticePoint(ui::View& view) {
  for (const auto& sub : view.subviews())
    if (sub->tag() == RedNoticePointView::kTag)
      if (auto point = std::dynamic_pointer_cast<RedNoticePointView>(sub)) return point;
  auto point = std::make_shared<RedNoticePointView>(gfx::Rect{0, 0, 10, 10});
  // On a view 100 wide the centre is (90, 8). It is set only at creation, from the bounds of that
  // moment.
  point->setCenter({view.bounds().width() - 10, 8});
  view.addSubview(point);
  return point;
}

void setRpDelegate(ui::View& view, const std::shared_ptr<RedPointDelegate>& delegate) {
  redNoticePoint(view)->setRpDelegate(delegate);
}

void redNoticePointSetCount(ui::View& view, int64_t count) { redNoticePoint(view)->setCount(count); }

}  // namespace UIView_RedPointExt

}  // namespace yrk
