#pragma once
// The tour's steps of the account analysis: 990001 of 衡远证券回环 logged in, the trade menu's
// "账户分析" finding the station through its dispatch server (E, then 0), the agreement on the
// first opening (trade-account-analysis-agreement), "同意协议" and the aligned asset analysis
// (-aligned), the range "近一年" with its yield curve (-yield), the winners and losers (-ranking),
// "全部持仓盈亏情况" (-profit-list) and the share panel (-share).

#include "YRKTour.h"

namespace yrk {

void registerAccountAnalysisTourSteps(YRKTour& tour);

}  // namespace yrk
