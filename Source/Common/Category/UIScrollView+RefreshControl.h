#pragma once
// UIScrollView+RefreshControl: values a scroll view carries for the refresh helpers:
// "isRollingLoad" (the list grows as it scrolls), "isLoading", and its refresh control
// "scrollRefreshControl" (not kept alive; none when the view has none). All false / none until
// set. Main thread.

#include <memory>

#include "CMScrollRefreshControl.h"
#include "UIKit/ScrollView.h"

namespace yrk::UIScrollView_RefreshControl {

bool isRollingLoad(const ui::ScrollView& view);
void setIsRollingLoad(ui::ScrollView& view, bool on);
bool isLoading(const ui::ScrollView& view);
void setIsLoading(ui::ScrollView& view, bool on);
CMScrollRefreshControlPtr scrollRefreshControl(const ui::ScrollView& view);
void setScrollRefreshControl(ui::ScrollView& view, const CMScrollRefreshControlPtr& control);

}  // namespace yrk::UIScrollView_RefreshControl
