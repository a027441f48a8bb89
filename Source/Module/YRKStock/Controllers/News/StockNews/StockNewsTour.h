#pragma once
// The tour steps of a security's news: the mixed news block under the stock page's K-line chart,
// and the stock news page its "更多资讯" row opens.

namespace yrk {

class YRKTour;

void registerStockNewsTourSteps(YRKTour& tour);

}  // namespace yrk
