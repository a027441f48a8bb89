/*
 * Paints a row of equal cells and remembers which one is selected, but leaves the choice to its
 * owner. selectItemFromUser hands an index to onSelect_ and changes nothing itself; the new tab
 * shows once the owner calls setSelectedIndex, which repaints without calling back.
 */
#include "UIKit/TabBar.h"

#include <algorithm>

#include "Graphics/Context.h"
#include "Graphics/Font.h"
#include "Graphics/TextLayout.h"

namespace ui {

TabBar::TabBar(const gfx::Rect& frame) : View(frame) {
  setBackgroundColor(gfx::Color::fromRGBHex(0xF7F7F7));
  setAutoresizingMask(AutoresizingMask::FlexibleWidth | AutoresizingMask::FlexibleTopMargin);
  setIdentifier("tab.bar");
}

void TabBar::setItems(std::vector<TabBarItem> items) {
  items_ = std::move(items);
  // A selection past the new end falls back to 0, or to -1 with no items: index 3 with two new
  // items becomes 0.
  if (selected_ >= int64_t(items_.size())) selected_ = items_.empty() ? -1 : 0;
  setNeedsDisplay();
}

void TabBar::setSelectedIndex(int64_t index) {
  selected_ = index;
  setNeedsDisplay();
}

bool TabBar::selectItemFromUser(int64_t index) {
  if (index < 0 || index >= int64_t(items_.size())) return false;
  if (onSelect_) {
    // Runs a copy, so a callback that replaces onSelect_ does not destroy the function it is
    // running in.
    auto fn = onSelect_;
    fn(index);
  }
  return true;
}

void TabBar::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  const double w = bounds().width(), h = bounds().height();
  ctx.setFillColor(gfx::Color::fromWhite(0.7));
  ctx.fillRect({0, 0, w, 0.5});
  // Also keeps the cell width below from dividing by zero.
  if (items_.empty()) return;
  static const gfx::Font font = gfx::Font::systemFont(11);
  static const gfx::Font badgeFont = gfx::Font::systemFont(11);
  const double cell = w / double(items_.size());
  for (size_t i = 0; i < items_.size(); ++i) {
    const auto& item = items_[i];
    gfx::Color c = int64_t(i) == selected_ ? tint_ : gfx::Color::gray();
    gfx::Size s = gfx::measureText(item.title, font);
    gfx::drawText(ctx, item.title, gfx::Point{cell * double(i) + (cell - s.width) / 2, h - s.height - 4}, font, c);
    if (!item.badgeValue.empty()) {
      gfx::Size bs = gfx::measureText(item.badgeValue, badgeFont);
      // Never narrower than it is high: text 6 wide gives 18, text 20 wide gives 30.
      double bw = std::max(18.0, bs.width + 10);
      gfx::Rect badge{cell * double(i) + cell / 2 + 6, 3, bw, 18};
      ctx.setFillColor(gfx::Color::fromRGBHex(0xFF3B30));
      ctx.addRoundedRect(badge, 9);
      ctx.fillPath();
      gfx::drawText(ctx, item.badgeValue, gfx::Point{badge.x() + (bw - bs.width) / 2, badge.y() + (18 - bs.height) / 2},
                    badgeFont, gfx::Color::white());
    }
  }
}

}  // namespace ui
