#pragma once
// The tour's steps of the affiliated broker: logged in with the demonstration account 990001 of
// 衡远证券回环 from the login page, the broker's trade menu (WTMenuViewController) with its
// advert strip, account strip, assets, icons and the broker's function groups; a resting buy of
// 600100 placed as the order page does, the menu's "撤单" listing and cancelling it
// (trade-affiliated-cancel); the menu's "修改密码" changing the password, a new login with it, the
// password changed back the same way (trade-affiliated-password); the broker HTTP gateway's
// broker 回环金证云证券 registered, its disclaimer agreed and jzy8001 logged in over the gateway,
// the menu's "买入" quoting 600100, the confirmation, the contract number and the bar's "持仓"
// (trade-affiliated-jzy-buy).

#include "YRKTour.h"

namespace yrk {

void registerAffiliatedTourSteps(YRKTour& tour);

}  // namespace yrk
