/*
 * Shows a count or a dot by feeding a centred label and resizing the view around it. Every setter
 * stores its value and calls update(), which derives text, visibility, size and corner radius
 * together, so they cannot drift apart.
 */
#include "UIKit/Badge.h"

#include <algorithm>

#include "Graphics/AttributedString.h"
#include "Graphics/Font.h"
#include "UIKit/Label.h"

namespace ui {

BadgeView::BadgeView() : View(gfx::Rect{0, 0, kHeight, kHeight}) {
  setBackgroundColor(gfx::Color::fromRGB(240, 40, 40));
  setUserInteractionEnabled(false);
  label_ = std::make_shared<Label>();
  label_->setTextColor(gfx::Color::white());
  label_->setFont(gfx::Font::boldSystemFont(12));
  label_->setTextAlignment(gfx::TextAlignment::Center);
  addSubview(label_);
  update();
}

std::string BadgeView::textForCount(int64_t count, int64_t maxCount) {
  if (count <= 0) return {};
  if (maxCount > 0 && count > maxCount) return std::to_string(maxCount) + "+";
  return std::to_string(count);
}

void BadgeView::setCount(int64_t count) {
  count_ = count;
  update();
}

void BadgeView::setMaxCount(int64_t maxCount) {
  maxCount_ = maxCount;
  update();
}

void BadgeView::setShowsDot(bool on) {
  dot_ = on;
  update();
}

std::string BadgeView::text() const { return dot_ ? std::string() : textForCount(count_, maxCount_); }

gfx::Size BadgeView::sizeThatFits(gfx::Size) const {
  if (dot_) return {kDotSize, kDotSize};
  std::string t = text();
  if (t.empty()) return {0, 0};
  gfx::Size s = label_->sizeThatFits({0, 0});
  // The 10 points are side padding: a text 6 wide gives 16, raised to 18 and so a circle, while
  // one 20 wide gives a pill of 30.
  return {std::max(kHeight, s.width + 10), kHeight};
}

void BadgeView::update() {
  label_->setText(text());
  label_->setHidden(dot_);
  gfx::Size s = sizeThatFits({});
  setHidden(s.width <= 0);
  if (s.width > 0) {
    // The centre is put back after the resize, so the badge grows evenly to both sides. An empty
    // badge is hidden and keeps its last bounds.
    gfx::Point c = center();
    setBounds({0, 0, s.width, s.height});
    setCenter(c);
    layer()->setCornerRadius(s.height / 2);
  }
  setNeedsLayout();
}

void BadgeView::layoutSubviews() { label_->setFrame(bounds()); }

}  // namespace ui
