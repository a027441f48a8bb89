#include "UIView+RedPointExt.h"

#include <string>

#include "Graphics/Context.h"
#include "Graphics/Font.h"
#include "NSString+Util.h"

namespace yrk {

RedNoticePointView::RedNoticePointView(const gfx::Rect& frame) : ui::View(frame) {
  setTag(kTag);
  setBackgroundColor(gfx::Color::red());
  layer()->setCornerRadius(5);
  ui::View::setHidden(true);
  setUserInteractionEnabled(false);
}

void RedNoticePointView::setCount(int64_t count) {
  count_ = count;
  setNeedsDisplay();
  setHidden(count == 0);
}

void RedNoticePointView::setHidden(bool hidden) {
  const bool changed = hidden != isHidden();
  ui::View::setHidden(hidden);
  if (!changed) return;
  if (auto delegate = delegate_.lock()) delegate->RedPoint(*this, hidden);
}

void RedNoticePointView::setRedPointHidden(bool hidden) {
  const bool changed = hidden != isHidden();
  setHidden(hidden);
  if (changed) return;  // setHidden told the delegate already
  if (auto delegate = delegate_.lock()) delegate->RedPoint(*this, hidden);
}

void RedNoticePointView::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  if (count_ == 0) return;
  NSString_Adaptor::adaptorDrawCenterInRect(ctx, std::to_string(count_), bounds(), gfx::Font::systemFont(10),
                                            gfx::Color::white(), gfx::LineBreakMode::Clip,
                                            gfx::TextAlignment::Center);
}

namespace UIView_RedPointExt {

std::shared_ptr<RedNoticePointView> redNoticePoint(ui::View& view) {
  for (const auto& sub : view.subviews())
    if (sub->tag() == RedNoticePointView::kTag)
      if (auto point = std::dynamic_pointer_cast<RedNoticePointView>(sub)) return point;
  auto point = std::make_shared<RedNoticePointView>(gfx::Rect{0, 0, 10, 10});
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
