#pragma once
// ui::TabBar: the bar of tabs at the bottom of a tab-bar controller's page (49 points high):
// one equal-width cell per item with its title (and badge), the selected one in the tint colour.
// A touch on the bar (or selectItemFromUser in tests) asks the owner through onSelect.

#include <functional>
#include <string>
#include <vector>

#include "Graphics/Color.h"
#include "UIKit/View.h"
#include "UIKit/ViewController.h"

namespace ui {

class TabBar : public View {
  FND_CLASS(TabBar)

 public:
  static constexpr double kHeight = 49;

  explicit TabBar(const gfx::Rect& frame);

  void setItems(std::vector<TabBarItem> items);
  const std::vector<TabBarItem>& items() const { return items_; }
  int64_t selectedIndex() const { return selected_; }
  void setSelectedIndex(int64_t index);
  // What a tap on item `index` does (set by the tab-bar controller).
  void setOnSelect(std::function<void(int64_t)> fn) { onSelect_ = std::move(fn); }
  // As a tap on item `index`; false for an index out of range.
  bool selectItemFromUser(int64_t index);

  gfx::Color tintColor() const { return tint_; }
  void setTintColor(gfx::Color c) {
    tint_ = c;
    setNeedsDisplay();
  }

  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  std::vector<TabBarItem> items_;
  int64_t selected_ = -1;
  std::function<void(int64_t)> onSelect_;
  gfx::Color tint_ = gfx::Color::fromRGBHex(0x007AFF);
};

}  // namespace ui
