#pragma once
// The tour's steps of the affiliated broker: logged in with the demonstration account 990001 of
// 衡远证券回环 from the login page, the broker's trade menu (WTMenuViewController) with its
// advert strip, account strip, assets, icons and the broker's function groups; a resting buy of
// 600100 placed as the order page does, the menu's "撤单" listing and cancelling it
// (trade-affiliated-cancel); the menu's "修改密码" changing the password, a new login with it, the
// password changed back the same way (trade-affiliated-password).

#include "YRKTour.h"

namespace yrk {

void registerAffiliatedTourSteps(YRKTour& tour);

}  // namespace yrk
