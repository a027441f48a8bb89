/*
 * Wipes stored user data by row number. One table supplies each row's title and warning, and run
 * maps the same number to calls on YRKSettingsServices and CommonFileFunc, so table order and
 * switch cases must stay in step. Nothing here asks for consent: the caller shows
 * confirmationMessage and calls run only once the user agrees.
 */
#include "YRKClearData.h"

#include "CommonFileFunc.h"
#include "YRKSettingsServices.h"

namespace yrk::YRKClearData {

namespace clear_data_detail {

struct Row {
  const char* text;
  const char* message;
};

constexpr Row kRows[kRowCount] = {
    {"清除自选列表、最新浏览", "该操作将清除本地和服务器上的自选列表、最新浏览，清除后将不可恢复。是否清除？"},
    {"清除账户信息及绑定的手机号码", "该操作将清除账户信息，和绑定的手机号。是否清除？"},
    {"清除委托交易账户信息", "该操作将清除委托账户信息，通讯密码，以及与委托相关的个人信息。是否清除？"},
    {"全部清除", "该操作将会把以上信息全部清除。是否清除？"},
};

constexpr const char* kMessageCaches[] = {"messageCenter.json", "priceMessage.json",  "stockMessage.json",
                                          "commonMessage.json", "lotteryMessage.json", "mixMessage.json"};

void clearSelfStocks(YRKSettingsServices& services) {
  services.deleteAllHistoryStock();
  services.deleteAllSelfStock();
}

void clearTrade(YRKSettingsServices& services) {
  services.clearTradeAccount();
  services.popTradeRootToRoot();
}

}  // namespace clear_data_detail

namespace CDD = clear_data_detail;

// Both bounds are tested before the table is read, so row -1 or row 4 gives an empty string
// instead of an access outside kRows.
std::string rowText(int64_t row) { return row >= 0 && row < kRowCount ? CDD::kRows[row].text : ""; }

std::string confirmationMessage(int64_t row) { return row >= 0 && row < kRowCount ? CDD::kRows[row].message : ""; }

void run(int64_t row) {
  auto& services = YRKSettingsServices::shared();
  switch (row) {
    case 0:
      CDD::clearSelfStocks(services);
      break;
    case 1:
      services.clearUserInfo();
      break;
    case 2:
      CDD::clearTrade(services);
      break;
    case 3:
      // This case reuses the helpers of rows 0 and 2, so a step added to either helper takes
      // effect here too.
      services.clearUserInfo();
      CDD::clearTrade(services);
      for (const char* name : CDD::kMessageCaches) CommonFileFunc::removeFilePath(CommonFileFunc::getFilePath(name));
      CDD::clearSelfStocks(services);
      CommonFileFunc::removeFilePath(CommonFileFunc::getFilePath("BullishStock.plist"));
      CommonFileFunc::removeFilePath(CommonFileFunc::getLibraryCachesFilePath("TransactPraise.plist"));
      CommonFileFunc::removeDirectory(CommonFileFunc::getFilePath("KeyedArchiver"));
      break;
    default:
      break;
  }
}

}  // namespace yrk::YRKClearData
