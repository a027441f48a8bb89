#pragma once
// The tour's steps of margin trading: logged in with the demonstration account 880001 of
// 回环证券 as "融资融券", the margin menu with the credit assets; its icon "担保品买" opens the
// collateral buy form and 600100 is typed (quoted from the gateway's credit book and the market
// server, refreshed while in front); the confirmation of 100 shares; "融资买" the financing buy
// form with the quantity the financing quota pays for; "担保品卖" the collateral sell form with
// the quantity held and the credit positions; "融券卖" the short sell form with the quantity the
// broker lends; "卖券还款" the sell-to-repay form with the
// financing debt; "担保品划转" the ordinary account's login and the transfer-in page with the
// ordinary positions and 600100's transferable quantity; "综合查询" → "融券标的" the securities the
// broker lends; "信用持仓" the credit assets with the credit positions.

#include "YRKTour.h"

namespace yrk {

void registerMarginTourSteps(YRKTour& tour);

}  // namespace yrk
