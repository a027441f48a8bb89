#pragma once
// YRKClearData: the wipes of the clear-data page.
//
//   row 0 "清除自选列表、最新浏览"          browsing history, then the self-stock list (local and,
//                                         with cloud sync on, the cloud's)
//   row 1 "清除账户信息及绑定的手机号码"    the user's information (logs out)
//   row 2 "清除委托交易账户信息"            the trade accounts; the trade root returns to its root
//   row 3 "全部清除"                        all of the above, in the order: user, trade accounts,
//                                         the message-centre caches in Documents
//                                         ("messageCenter.json", "priceMessage.json",
//                                         "stockMessage.json", "commonMessage.json",
//                                         "lotteryMessage.json", "mixMessage.json"), history and
//                                         self-stocks, "BullishStock.plist" (Documents) and
//                                         "TransactPraise.plist" (Library/Caches), and the
//                                         Documents folder "KeyedArchiver" with all it holds.
// A file that does not exist is skipped. Main thread.

#include <cstdint>
#include <string>

namespace yrk::YRKClearData {

inline constexpr int64_t kRowCount = 4;

std::string rowText(int64_t row);
std::string confirmationMessage(int64_t row);
// Runs the wipe of `row` (0-3); other rows do nothing.
void run(int64_t row);

}  // namespace yrk::YRKClearData
