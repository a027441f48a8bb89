#pragma once
// Scroll-view content size and top inset shortcuts, and full-width table-cell separators.
// Main thread.

#include "UIKit/ScrollView.h"
#include "UIKit/TableViewCell.h"

namespace yrk {

namespace UIScrollView_Layout {
// Content size = (largest right edge, largest bottom edge) of the direct subviews' frames,
// starting from zero (no subviews: the zero size).
void contentSizeToFit(ui::ScrollView& scrollView);
// Content size = (bounds width, bounds height + 1): the view can always be dragged vertically.
void contentSizeToScroll(ui::ScrollView& scrollView);
inline double contentInsetTop(const ui::ScrollView& scrollView) { return scrollView.contentInset().top; }
// Keeps the other three insets.
void setContentInsetTop(ui::ScrollView& scrollView, double top);
// Animated: inside a view animation of 0.5 s.
void setContentInsetTopAnimated(ui::ScrollView& scrollView, double top, bool animated);
}  // namespace UIScrollView_Layout

namespace UITableViewCell_Separator {
// The cell's separator runs across the full width (zero separator inset).
void zeroSeparator(ui::TableViewCell& cell);
}  // namespace UITableViewCell_Separator

}  // namespace yrk
