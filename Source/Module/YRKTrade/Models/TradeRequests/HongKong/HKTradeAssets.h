#pragma once
// HKTradeAssets: the sums of the Hong Kong broker account's assets page.
//
// Account views (the chooser's rows, currency classes of HKTradeUtils):
//   0 "账户总览"   no flag   "港币HKD"    overview items
//   1 "港币账户"   "QVHK"    "港币HKD"    currency items
//   2 "美元账户"   "QVMG"    "美元USD"    currency items
//   3 "人民币账户" "QVZG"    "人民币CNY"  currency items
// Overview items: 资产总值 1087, 币种名称 BZMC, 证券市值 1065, 浮动盈亏 1064, 可用资金 1078, 冻结资金 1053.
// Currency items: 资产总值 ZCZZ, 币种名称 BZMC, 证券市值 ZZSZ, 浮动盈亏 FDYK, 冻结资金 DJZJ.
//
// A position's market value: 1065 when present and not empty, else 1064 + 1060 x 1062.
// queueData: insertion in reply order before the first placed record of no greater value (both
// compared by 1065 when the new record has one, a missing 1065 counting 0; else both by
// 1064 + 1060 x 1062), so values fall and among equal values the later record stands first.
//
// Rates (15050): Hong Kong dollars for one unit, by 1311 "USD" "CNY" "JPY" "SGD" "GBP" "AUD"
// "CAD" "SIN" (5002); other codes are ignored, a missing one is 0.
// The overview (15004): the first record, every tag-number key as "%.2f" of its value, with
// BZMC "港币HKD". A currency view (15052): view 1 and 2 the first "HKD" / "USD" record's 1077
// and 1053, view 3 the sums over "CNY" records, view 0 everything turned into Hong Kong dollars
// by the rates; then exactly ZCZZ balance + market value, ZZSZ market value, FDYK gain, KYZJ
// balance - frozen, DJZJ frozen ("%.2f") and BZMC the view's name.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Foundation/Value.h"

namespace yrk {

struct HKTradeCurrencyRate {
  double rate_US = 0, rate_CN = 0, rate_JP = 0, rate_SG = 0, rate_UK = 0, rate_AU = 0, rate_CA = 0, rate_SI = 0;

  static HKTradeCurrencyRate fromRecords(const fnd::Value& records);
  // The rate of a currency code; false for a code without a rate slot.
  bool rateOf(const std::string& code, double* rate) const;
};

class HKTradeAssets {
 public:
  struct AccountView {
    const char* title;
    const char* flag;  // "" for none
    const char* currencyName;
  };
  struct Item {
    const char* title;
    const char* key;
  };

  static const std::vector<AccountView>& accountViews();
  static std::vector<std::string> accountViewTitles();
  static const std::vector<Item>& items(int64_t view);

  static double marketValue(const fnd::Value& position);
  static fnd::Value queueData(const fnd::Value& positions);
  // The "%f" texts of the summed gain (1064) and market value of positions.
  static std::pair<std::string, std::string> totals(const fnd::Value& positions);

  static fnd::Value overviewDict(const fnd::Value& balanceRecords);
  static fnd::Value currencyDict(const fnd::Value& balanceRecords, int64_t view, const HKTradeCurrencyRate& rate,
                                 const std::string& totalMarketValue, const std::string& totalProfitLoss);

  // The row colour of a gain text by its whole part: 1 (402 of the theme), -1 (blue), 0 (black).
  static int gainSign(const std::string& gain);
};

}  // namespace yrk
