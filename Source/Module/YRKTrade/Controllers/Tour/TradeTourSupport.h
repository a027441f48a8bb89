#pragma once
// Walks the trade family's tour steps share (defined in TradeTour.cpp).

#include <memory>
#include <string>

#include "UIKit/AlertView.h"
#include "YRKTour.h"

namespace yrk::trade_tour_detail {

// The front-most alert, or null.
std::shared_ptr<ui::AlertPanelView> alertPanel(YRKTourWalker& walker);
// The front-most alert once one titled `title` and saying `text` shows, or null after `seconds`.
std::shared_ptr<ui::AlertPanelView> waitForAlert(YRKTourWalker& walker, const std::string& title,
                                                 const std::string& text = "", double seconds = 20);

}  // namespace yrk::trade_tour_detail
