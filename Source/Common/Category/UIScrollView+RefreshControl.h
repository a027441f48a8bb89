#pragma once
// UIScrollView+RefreshControl: values a scroll view carries for the refresh control and the
// list helpers, and the page's operations on its edge views.
//
// Values (all false / 0 / none until set): "isRollingLoad" (the list grows as it scrolls),
// "isLoading", "pullDirection" (the edge bits its control was made with: 1 top, 2 bottom, 4 left,
// 8 right), the refresh control "scrollRefreshControl" (not kept alive; none when the view has
// none) and the page "scrollRefreshViewDelegate" (not kept alive).
//
// Operations (main thread; each does nothing for an edge the control was not made with):
//   refreshDone        not loading; a view that reloads (table, collection, grid) reloads its
//                      data; every edge hears that loading has finished (header, footer, right,
//                      left)
//   startManualRefresh loading; the header shows state 2 and opens (offset and top inset at its
//                      startOffset, 0.18 s); then the refresh is triggered as by a pull
//   startManualLoad    nothing while the footer says "no more" (3); otherwise loading, footer
//                      state 5, and the load is triggered as by a pull (the tap strip calls it)
//   setHitTheEnd       the footer and the right view say "no more" (3)

#include <cstdint>
#include <memory>

#include "CMScrollRefreshControl.h"
#include "UIKit/ScrollView.h"
#include "UIKit/TableView.h"

namespace yrk::UIScrollView_RefreshControl {

bool isRollingLoad(const ui::ScrollView& view);
void setIsRollingLoad(ui::ScrollView& view, bool on);
bool isLoading(const ui::ScrollView& view);
void setIsLoading(ui::ScrollView& view, bool on);
int32_t pullDirection(const ui::ScrollView& view);
void setPullDirection(ui::ScrollView& view, int32_t direction);
CMScrollRefreshControlPtr scrollRefreshControl(const ui::ScrollView& view);
void setScrollRefreshControl(ui::ScrollView& view, const CMScrollRefreshControlPtr& control);

// The page: its scroll events and the edge messages it answers pass through the control's
// interceptor, which becomes the scroll view's delegate (see CMScrollRefreshControl).
std::shared_ptr<ui::TableViewDelegate> scrollRefreshViewDelegate(const ui::ScrollView& view);
void setScrollRefreshViewDelegate(ui::ScrollView& view, const std::shared_ptr<ui::TableViewDelegate>& page);

void refreshDone(ui::ScrollView& view);
void startManualRefresh(ui::ScrollView& view);
void startManualLoad(ui::ScrollView& view);
void setHitTheEnd(ui::ScrollView& view);

}  // namespace yrk::UIScrollView_RefreshControl
