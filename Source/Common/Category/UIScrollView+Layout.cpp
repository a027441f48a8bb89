/*
 * Sets a scroll view's content size and top inset and clears a cell's separator inset, from the
 * geometry at the time of the call.
 */
#include "UIScrollView+Layout.h"

#include <algorithm>

namespace yrk {

namespace UIScrollView_Layout {

void contentSizeToFit(ui::ScrollView& scrollView) {
  gfx::Size size;
  for (const auto& sub : scrollView.subviews()) {
    gfx::Rect f = sub->frame();
    // Subviews at (10, 0, 100, 50) and (0, 60, 80, 40) give 110 x 100; the two maxima may come
    // from different subviews.
    size.width = std::max(size.width, f.origin.x + f.size.width);
    size.height = std::max(size.height, f.origin.y + f.size.height);
  }
  scrollView.setContentSize(size);
}

void contentSizeToScroll(ui::ScrollView& scrollView) {
  scrollView.setContentSize({scrollView.bounds().size.width, scrollView.bounds().size.height + 1});
}

void setContentInsetTop(ui::ScrollView& scrollView, double top) {
  gfx::EdgeInsets inset = scrollView.contentInset();
  inset.top = top;
  scrollView.setContentInset(inset);
}

void setContentInsetTopAnimated(ui::ScrollView& scrollView, double top, bool animated) {
  if (!animated) {
    setContentInsetTop(scrollView, top);
    return;
  }
  // Held weakly, so the animation block does not keep the view alive and does nothing once it is
  // gone.
  std::weak_ptr<ui::ScrollView> weak = scrollView.sharedAs<ui::ScrollView>();
  ui::View::animate(0.5, [weak, top] {
    if (auto s = weak.lock()) setContentInsetTop(*s, top);
  });
}

}  // namespace UIScrollView_Layout

namespace UITableViewCell_Separator {

void zeroSeparator(ui::TableViewCell& cell) { cell.setSeparatorInset(gfx::EdgeInsets::zero()); }

}  // namespace UITableViewCell_Separator

}  // namespace yrk
