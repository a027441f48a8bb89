#pragma once
// The content blocks' steps of the program's tour (YRKTour.h): the stock page of an A share
// (from the market tab's Shanghai-Shenzhen list) with its large orders, news and F10 tabs and
// the "更多" menu's plate-link, technical and data-side pages; an index (the index page's first
// board) with its news, the Shanghai composite (its board on the Shanghai-Shenzhen page) with
// the "更多" menu's index contribution page, a Hong Kong share (the Hong Kong page's first row) with F10, and a
// futures contract (the goods page's first row) with its ticks. (The fund page's first row, a
// graded fund, has only the chart tabs.) Each waits for the block's own content (figures, rows,
// a loaded page).

#include "YRKTour.h"

namespace yrk {

void registerStockExtendTourSteps(YRKTour& tour);

}  // namespace yrk
