#pragma once
// The project context's trade account checks, asked by the trade pages, the stock page's
// quick-trade menu and the browser's quick-trade commands before they open a trade page. They
// read the current values at each call (the data manager's trade connections, current trade
// account and quick-trade fields, the trade account store's lists and the user-defaults key
// "independentAPPInfoList") and answer false / none whenever an input is missing.
//
//   isTradeLoginWithQVAccount      logged in (isTradeLogined) with a broker named "衡远证券"
//   isTradeLoginWithHTAccount      loginStatus not 0 and the broker name holds "恒泰证券"
//   isTradeLoginWithTOP10Account   loginStatus not 0, a broker name without "衡远证券", and that
//                                  broker's list entry (name compared whole) carries property
//                                  8 = 1
//   isTradeLoginWithHSYAccount     loginStatus 2: YunLoginType copied to the data manager,
//                                  answers whether it is 1 (open trading platform)
//   isTradeLoginWithJZYAccount     the same, answering whether it is 2 (broker HTTP gateway)
//   isThirdAPPAcount(name)         a broker entry of that name carries property 5 = 10 or 11
//   isTradeFunctionMenuConfig(id)  the function entry {"id": id, ...} in "virudCommon" of the
//                                  configuration entry of the account's broker id (integers)
//   isTradeFunctionMarginMenuConfig(id)  the same over "virudRaise"
//   isTradeSupportForMargin(name)  the broker id of that name has a non-empty "virudRaise"
//   doTradeLoginForTarnbyAccount   pops the current navigation controller to its root; ends a
//                                  trade login (trade and account analysis, the trade tab pops
//                                  to its root); preselects the first saved normal account of
//                                  the affiliated brokerage (QVLoginSelected = its key's
//                                  position, QVisFirst when 0; -1 when none) and opens tab 3
//
// Trade function ids the quick-trade commands ask for: 31100 new-stock subscription, 31200 fund
// subscription, 31300 listed-fund subscription, 31500 OTC products.
// Main thread.

#include <cstdint>
#include <string>

#include "Foundation/Value.h"
#include "YRKProjectContext.h"

namespace yrk::YRKProjectContext_TradeRedirectFunc {

inline constexpr char kAffiliatedBroker[] = "衡远证券";
inline constexpr char kHTBroker[] = "恒泰证券";
inline constexpr char kIndependentAPPInfoList[] = "independentAPPInfoList";
inline constexpr int kNewStockFunction = 31100;
inline constexpr int kFundFunction = 31200;
inline constexpr int kListedFundFunction = 31300;
inline constexpr int kOTCFunction = 31500;

bool isTradeLoginWithQVAccount();
bool isTradeLoginWithHTAccount();
bool isTradeLoginWithTOP10Account();
bool isTradeLoginWithHSYAccount();
bool isTradeLoginWithJZYAccount();
bool isThirdAPPAcount(const std::string& brokerName);
// The function entry (a dictionary), or absent.
fnd::Value isTradeFunctionMenuConfig(int functionId);
fnd::Value isTradeFunctionMarginMenuConfig(int functionId);
bool isTradeSupportForMargin(const std::string& brokerName);
void doTradeLoginForTarnbyAccount(YRKProjectContext& context = YRKProjectContext::sharedInstance());
// Logs out of the trade connection and of the account-analysis connection.
void loginOutTradeConnections();

}  // namespace yrk::YRKProjectContext_TradeRedirectFunc
