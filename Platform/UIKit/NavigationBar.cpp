/*
 * Shows one page's title and items at a time. showItems drops the previous subviews, makes buttons
 * or takes in custom views, then requests layout and redraw; layoutSubviews positions the subviews
 * and drawRect paints the background image, the bottom line and the title text. A tap goes from
 * touchesEnded through press to a closure that triggers the bar item or runs the back action.
 */
#include "UIKit/NavigationBar.h"

#include <algorithm>
#include <cmath>

#include "Graphics/Context.h"
#include "Graphics/Font.h"
#include "Graphics/TextLayout.h"
#include "UIKit/ViewController.h"

namespace ui {

namespace {
const gfx::Font& barButtonFont() {
  static const gfx::Font f = gfx::Font::systemFont(17);
  return f;
}
const gfx::Font& barTitleFont() {
  static const gfx::Font f = gfx::Font::boldSystemFont(17);
  return f;
}
// sizeThatFits and drawRect both choose their font here, so the measured width matches the drawn
// text.
const gfx::Font& barButtonFont(bool bold) { return bold ? barTitleFont() : barButtonFont(); }
}  // namespace

BarButtonView::BarButtonView(std::string title, std::function<void()> onPress, gfx::Color color)
    : View(gfx::Rect{}), title_(std::move(title)), onPress_(std::move(onPress)), color_(color) {}

void BarButtonView::press() {
  if (onPress_) {
    auto fn = onPress_;  // the action may destroy this view
    fn();
  }
}

void BarButtonView::touchesEnded(const TouchSet&, const Event*) { press(); }

gfx::Size BarButtonView::sizeThatFits(gfx::Size) const {
  gfx::Size s = gfx::measureText(title_, barButtonFont(bold_));
  // The 16 points are 8 on each side, matching the text's x in drawRect: a title 40.3 wide gives
  // 41 + 16 = 57.
  return {std::ceil(s.width) + 16, NavigationBar::kItemsHeight};
}

void BarButtonView::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  gfx::Size s = gfx::measureText(title_, barButtonFont(bold_));
  gfx::drawText(ctx, title_, gfx::Point{8, (bounds().height() - s.height) / 2}, barButtonFont(bold_), color_);
}

NavigationBar::NavigationBar(const gfx::Rect& frame) : View(frame) {
  setBackgroundColor(barTint_);
  setAutoresizingMask(AutoresizingMask::FlexibleWidth);
  setIdentifier("nav.bar");
}

void NavigationBar::setBarTintColor(gfx::Color c) {
  barTint_ = c;
  setBackgroundColor(c);
}

// Slots without a button are null and skipped; custom views keep their own colours.
void NavigationBar::setTintColor(gfx::Color c) {
  tint_ = c;
  for (auto* b : {&back_, &left_, &right_})
    if (*b) (*b)->setColor(c);
}

void NavigationBar::setTitleTextColor(gfx::Color c) {
  titleColor_ = c;
  setNeedsDisplay();
}

void NavigationBar::setBackgroundImage(gfx::Image image) {
  backgroundImage_ = std::move(image);
  setNeedsDisplay();
}

// Views leave the bar before their pointers are reset; otherwise the previous page's views would
// stay on screen with nothing here left to remove them.
void NavigationBar::clear() {
  for (ViewPtr* v : {&titleView_, &leftCustom_, &rightCustom_})
    if (*v) (*v)->removeFromSuperview(), v->reset();
  for (auto* b : {&back_, &left_, &right_})
    if (*b) (*b)->removeFromSuperview(), b->reset();
}

// The closure holds the item weakly, so a tap after the item is gone does nothing. The title is
// read once, so a later change to it appears only after another showItems.
std::shared_ptr<BarButtonView> NavigationBar::makeButton(const BarButtonItemPtr& item, const char* id) {
  std::weak_ptr<BarButtonItem> weak = item;
  auto b = std::make_shared<BarButtonView>(item->title(), [weak] {
    if (auto i = weak.lock()) i->trigger();
  }, tint_);
  b->setIdentifier(id);
  addSubview(b);
  return b;
}

void NavigationBar::showItems(const NavigationItem& top, const NavigationItem* below, std::function<void()> onBack) {
  clear();
  title_ = top.title();
  if (top.titleView()) {
    titleView_ = top.titleView();
    addSubview(titleView_);
  }
  if (auto& l = top.leftBarButtonItem()) {
    if (l->customView()) {
      leftCustom_ = l->customView();
      addSubview(leftCustom_);
    } else {
      left_ = makeButton(l, "nav.left");
    }
  } else if (below && !top.hidesBackButton()) {
    // A back item with an empty title does not fall through to the page's title: a page "Home"
    // whose back item is titled "" gives "< Back".
    std::string t = below->backBarButtonItem() ? below->backBarButtonItem()->title() : below->title();
    if (t.empty()) t = "Back";
    back_ = std::make_shared<BarButtonView>("< " + t, std::move(onBack), tint_);
    back_->setIdentifier("nav.back");
    addSubview(back_);
  }
  if (auto& r = top.rightBarButtonItem()) {
    if (r->customView()) {
      rightCustom_ = r->customView();
      addSubview(rightCustom_);
    } else {
      right_ = makeButton(r, "nav.right");
    }
  }
  setNeedsLayout();
  setNeedsDisplay();
}

void NavigationBar::layoutSubviews() {
  // For a bar 64 high, top is 20, which leaves the strip above it free of items.
  const double top = bounds().height() - kItemsHeight;
  const double w = bounds().width();
  auto place = [&](const ViewPtr& v, bool left) {
    if (!v) return;
    // Bar buttons are measured from their title, while custom views keep the size they came with.
    // Both are capped at a third of the bar, about 106.7 in a width of 320, so the two sides can't
    // meet.
    gfx::Size s = std::dynamic_pointer_cast<BarButtonView>(v) ? v->sizeThatFits({w / 3, kItemsHeight}) : v->bounds().size;
    s.width = std::min(s.width, w / 3);
    double y = top + (kItemsHeight - s.height) / 2;
    v->setFrame({left ? 8 : w - 8 - s.width, y, s.width, s.height});
  };
  place(back_, true);
  place(left_, true);
  place(leftCustom_, true);
  place(right_, false);
  place(rightCustom_, false);
  if (titleView_) {
    gfx::Size s = titleView_->bounds().size;
    titleView_->setFrame({(w - s.width) / 2, top + (kItemsHeight - s.height) / 2, s.width, s.height});
  }
}

void NavigationBar::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  const double w = bounds().width(), h = bounds().height();
  if (!backgroundImage_.isNull()) ctx.drawImage(backgroundImage_, gfx::Rect{0, 0, w, h});
  ctx.setFillColor(gfx::Color::fromWhite(0.7));
  ctx.fillRect({0, h - 0.5, w, 0.5});
  if (titleView_ || title_.empty()) return;
  gfx::Size s = gfx::measureText(title_, barTitleFont());
  double maxW = w * 0.5;
  // The x already centres the text, so alignment is Left; centring again inside the wider box
  // would shift it right. In a 320-wide bar a title 100 wide starts at 110, and one 200 wide is
  // held to 160, starts at 80 and is truncated.
  gfx::drawText(ctx, title_, gfx::Rect{(w - std::min(s.width, maxW)) / 2, h - kItemsHeight + (kItemsHeight - s.height) / 2, maxW, s.height},
                barTitleFont(), titleColor_, gfx::TextAlignment::Left, gfx::LineBreakMode::TruncateTail, 1);
}

}  // namespace ui
