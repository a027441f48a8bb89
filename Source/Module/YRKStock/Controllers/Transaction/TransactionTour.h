#pragma once
// The community pages on the program's tour: "stock-bar-post" (order 416) opens the stock page's
// "股吧" tab and taps its first hot recommendation, which opens the post detail page, done when
// the post's body reported its height and comments (or the invitation row) show;
// "stock-bar-hot-list" (417) taps the tab's "查看更多热门信息" row, which opens the hot
// recommendation list by class name, done when recommendation rows show.

#include "YRKTour.h"

namespace yrk {

void registerTransactionTourSteps(YRKTour& tour);

}  // namespace yrk
