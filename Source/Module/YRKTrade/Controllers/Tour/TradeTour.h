#pragma once
// The trade tab's steps of the program's tour (YRKTour.h), from the trade tab's add-broker entry:
// the broker list from the market server; the phone registration of the loopback broker
// 回环证券 (its trade server found through its dispatch servers); the verification of the
// demonstration phone 13800138000 with its communication password 246810, after which the
// branch choice page opens; a branch chosen, the broker's login page; the demonstration account
// 880001 logged in with 111111, the trade menu; the same with a wrong trade password, the
// gateway's "交易密码错误" over the kept form; the trade menu's news segment; from the trade menu its
// settings ("委托设置"), their time-out panel and, through "更多", the password change; and a stale communication password
// saved for the broker: its verification from the broker list says "通信密码错误", and "确定"
// reopens the registration; logged in with two accounts, the account header's switching list; the
// root page's compact list of the brokers beside its add-broker entry; the broker settings'
// "开户转户" hall and its "自助开户" link, the self-service account opening; and the registration of the
// broker HTTP gateway's broker 回环金证云证券 (the demonstration phone is texted 666888), which
// leads to the disclaimer.
//
// Every step starts from an empty trade store (the broker list, registrations, accounts and
// servers of an earlier run forgotten, no broker marked as added) and leaves it empty once it has shown its
// page, so that the walk is the same on every data folder and the trade tab opens on its
// add-broker entry for the steps of other families.

#include "YRKTour.h"

namespace yrk {

void registerTradeTourSteps(YRKTour& tour);

}  // namespace yrk
