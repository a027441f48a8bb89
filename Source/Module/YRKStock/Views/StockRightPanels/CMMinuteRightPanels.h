#pragma once
// The right panel of the minute chart by the class name the page configuration gives
// (rightInfoClazz): "CMMinuteRightStockView" ... "CMFuturesRightView" (see
// CMMinuteRightStockView.h and CMMinuteRightIndexView.h). A name of no panel gives null.
// Main thread.

#include <memory>
#include <string>
#include <vector>

#include "CMBaseMinuteRightView.h"

namespace yrk {

namespace CMMinuteRightPanels {

std::shared_ptr<CMBaseMinuteRightView> panelWithClassName(const std::string& className, const gfx::Rect& frame = {});
// Every class name panelWithClassName knows.
const std::vector<std::string>& classNames();

}  // namespace CMMinuteRightPanels

}  // namespace yrk
