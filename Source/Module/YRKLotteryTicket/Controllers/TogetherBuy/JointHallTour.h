#pragma once
// The joint-purchase hall's tour steps:
//   "lottery-joint-hall"         the lottery section's second tab, "合买跟单", with its plans
//   "lottery-joint-hall-filter"  "筛选" and "竞彩篮球": the basketball plans only
//   "lottery-joint-hall-row"     the first row's left column: its buy panel opens
//   "lottery-joint-hall-buy"     "全包" and "付款" of the opened row: the payment page for it
//   "lottery-sports-plan-detail" the sports plan detail of the hall's first football plan

namespace yrk {

class YRKTour;

void registerJointHallTourSteps(YRKTour& tour);

}  // namespace yrk
