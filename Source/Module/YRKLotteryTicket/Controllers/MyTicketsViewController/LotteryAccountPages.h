#pragma once
// The lottery account pages' registration: their classes by name (the lottery root creates
// "YRKLTMyLotteryViewController" as its tab 3; the redirects open "YRKLTRechargeViewController"
// and the others by name), the pay pages the base page's pay jump hands orders to (a new
// payment page per order; no joint purchase page yet), and their tour steps.

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class YRKTour;
class YRKTourWalker;

void registerLotteryAccountPages(fnd::ClassRegistry& registry);
void registerLotteryAccountTourSteps(YRKTour& tour);
// A walk to the plan page of 我的彩票's newest record (the tour's plan steps start there).
bool openNewestLotteryRecord(YRKTourWalker& walker);

}  // namespace yrk
