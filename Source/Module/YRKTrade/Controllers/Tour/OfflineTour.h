#pragma once
// The tour's steps of the offline position book: the left menu's "看盈亏" opening the entrance
// (offline-entrance); logged in with 880001, "查看我的资产" and the card synchronised from the
// gateway with the exchange's prices (offline-accounts); the card's overview (offline-overview)
// and its "..." menu (offline-pop-menu); the synchronisation cancelled from that menu and, from the
// entrance again, "没有账户？我要手工记帐": the settings, a holding found through the stock search,
// the cash, "完成" and the manual overview (offline-manual-book).

#include "YRKTour.h"

namespace yrk {

void registerOfflineTourSteps(YRKTour& tour);

}  // namespace yrk
