#pragma once
// ui::NavigationBar: the bar at the top of a navigation controller's page: the top page's title
// (or title view) in the middle, its left and right bar button items, and a back button that
// pops when the page below exists and the top page neither hides it nor has a left item. The
// back button's title is the page below's back item title, else its title, else "Back".
//
// The bar reaches under the status bar: its frame is (0, 0, width, 64), the items sit in the
// lower 44 points. Its buttons are BarButtonView subviews (identifiers "nav.back", "nav.left",
// "nav.right") that run their item's action when touched up (or press() in tests).

#include <functional>
#include <memory>
#include <string>

#include "Graphics/Color.h"
#include "Graphics/Image.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/View.h"

namespace ui {

class NavigationItem;

// A text button of a bar.
class BarButtonView : public View {
  FND_CLASS(BarButtonView)

 public:
  BarButtonView(std::string title, std::function<void()> onPress, gfx::Color color);
  const std::string& title() const { return title_; }
  bool isBold() const { return bold_; }
  gfx::Color color() const { return color_; }
  void setColor(gfx::Color c) {
    color_ = c;
    setNeedsDisplay();
  }
  void setBold(bool on) {
    bold_ = on;
    setNeedsDisplay();
  }
  // Runs the action (as a tap does).
  void press();
  void touchesEnded(const TouchSet& touches, const Event* event) override;
  gfx::Size sizeThatFits(gfx::Size size) const override;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  std::string title_;
  std::function<void()> onPress_;
  gfx::Color color_;
  bool bold_ = false;
};

class NavigationBar : public View {
  FND_CLASS(NavigationBar)

 public:
  static constexpr double kHeight = 64;      // with the status bar area
  static constexpr double kItemsHeight = 44;  // the part that shows the items

  explicit NavigationBar(const gfx::Rect& frame);

  // Shows `top`'s title and items; `below` (may be null) names the back button; `onBack` pops.
  void showItems(const NavigationItem& top, const NavigationItem* below, std::function<void()> onBack);

  const std::string& title() const { return title_; }
  std::shared_ptr<BarButtonView> backButton() const { return back_; }
  std::shared_ptr<BarButtonView> leftButton() const { return left_; }
  std::shared_ptr<BarButtonView> rightButton() const { return right_; }

  gfx::Color barTintColor() const { return barTint_; }
  void setBarTintColor(gfx::Color c);
  // The colour of the bar's buttons (those shown now and those made later).
  gfx::Color tintColor() const { return tint_; }
  void setTintColor(gfx::Color c);
  // Kept for the pages that style the bar; the stand-in draws the bar opaque either way.
  bool isTranslucent() const { return translucent_; }
  void setTranslucent(bool on) { translucent_ = on; }
  gfx::Color titleTextColor() const { return titleColor_; }
  void setTitleTextColor(gfx::Color c);
  // Drawn stretched over the whole bar, above the bar tint; a null image draws nothing.
  const gfx::Image& backgroundImage() const { return backgroundImage_; }
  void setBackgroundImage(gfx::Image image);

  void layoutSubviews() override;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  std::shared_ptr<BarButtonView> makeButton(const BarButtonItemPtr& item, const char* id);
  void clear();

  std::string title_;
  ViewPtr titleView_;
  ViewPtr leftCustom_, rightCustom_;
  std::shared_ptr<BarButtonView> back_, left_, right_;
  gfx::Color barTint_ = gfx::Color::fromRGBHex(0xF7F7F7);
  gfx::Color tint_ = gfx::Color::fromRGBHex(0x007AFF);
  gfx::Color titleColor_ = gfx::Color::black();
  gfx::Image backgroundImage_;
  bool translucent_ = true;
};

}  // namespace ui
