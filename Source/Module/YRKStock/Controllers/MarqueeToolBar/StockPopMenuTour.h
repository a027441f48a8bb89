#pragma once
// Tour steps of the stock pop menu: the plate link page (from the stock page's "更多" menu) with
// its pop menu open, the Level-2 page reached from that menu, its own menu open, and the handicap
// page that menu's "盘口信息" opens, showing the exchange's figures and trades; and the
// price-volume page that a commodity contract's stock page opens from its menu ("量价").

namespace yrk {

class YRKTour;

void registerStockPopMenuTourSteps(YRKTour& tour);

}  // namespace yrk
