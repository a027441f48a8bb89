#include "HKTradeAssets.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "WTDataHelper.h"
#include "WTUIUtil.h"

namespace yrk {

namespace hk_trade_assets {

std::string text(const fnd::Value& record, const char* tag) { return WTDataHelper::recordText(record[tag]); }

double number(const fnd::Value& record, const char* tag) { return std::strtod(text(record, tag).c_str(), nullptr); }

std::string fixed(const char* format, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, v);
  return buf;
}

double computedValue(const fnd::Value& p) {
  return number(p, "1064") + number(p, "1060") * number(p, "1062");
}

}  // namespace hk_trade_assets

namespace hta = hk_trade_assets;

HKTradeCurrencyRate HKTradeCurrencyRate::fromRecords(const fnd::Value& records) {
  HKTradeCurrencyRate r;
  for (const fnd::Value& record : records.items()) {
    const std::string code = hta::text(record, "1311");
    double* slot = code == "USD"   ? &r.rate_US
                   : code == "CNY" ? &r.rate_CN
                   : code == "JPY" ? &r.rate_JP
                   : code == "SGD" ? &r.rate_SG
                   : code == "GBP" ? &r.rate_UK
                   : code == "AUD" ? &r.rate_AU
                   : code == "CAD" ? &r.rate_CA
                   : code == "SIN" ? &r.rate_SI
                                   : nullptr;
    if (slot) *slot = hta::number(record, "5002");
  }
  return r;
}

bool HKTradeCurrencyRate::rateOf(const std::string& code, double* rate) const {
  const std::pair<const char*, double> slots[] = {{"USD", rate_US}, {"CNY", rate_CN}, {"JPY", rate_JP},
                                                  {"SGD", rate_SG}, {"GBP", rate_UK}, {"AUD", rate_AU},
                                                  {"CAD", rate_CA}, {"SIN", rate_SI}};
  for (const auto& [name, value] : slots)
    if (code == name) {
      *rate = value;
      return true;
    }
  return false;
}

const std::vector<HKTradeAssets::AccountView>& HKTradeAssets::accountViews() {
  static const std::vector<AccountView> views = {{"账户总览", "", "港币HKD"},
                                                 {"港币账户", "QVHK", "港币HKD"},
                                                 {"美元账户", "QVMG", "美元USD"},
                                                 {"人民币账户", "QVZG", "人民币CNY"}};
  return views;
}

std::vector<std::string> HKTradeAssets::accountViewTitles() {
  std::vector<std::string> titles;
  for (const auto& v : accountViews()) titles.emplace_back(v.title);
  return titles;
}

const std::vector<HKTradeAssets::Item>& HKTradeAssets::items(int64_t view) {
  static const std::vector<Item> overview = {{"资产总值", "1087"}, {"币种名称", "BZMC"}, {"证券市值", "1065"},
                                             {"浮动盈亏", "1064"}, {"可用资金", "1078"}, {"冻结资金", "1053"}};
  static const std::vector<Item> currency = {
      {"资产总值", "ZCZZ"}, {"币种名称", "BZMC"}, {"证券市值", "ZZSZ"}, {"浮动盈亏", "FDYK"}, {"冻结资金", "DJZJ"}};
  return view == 0 ? overview : currency;
}

double HKTradeAssets::marketValue(const fnd::Value& position) {
  const std::string given = hta::text(position, "1065");
  return given.empty() ? hta::computedValue(position) : std::strtod(given.c_str(), nullptr);
}

fnd::Value HKTradeAssets::queueData(const fnd::Value& positions) {
  fnd::Value placed = fnd::Value::array();
  for (const fnd::Value& r : positions.items()) {
    const bool byField = !hta::text(r, "1065").empty();
    const double mine = byField ? hta::number(r, "1065") : hta::computedValue(r);
    size_t at = placed.count();
    for (size_t i = 0; i < placed.count(); ++i) {
      const fnd::Value p = placed[i];
      const double theirs = byField ? hta::number(p, "1065") : hta::computedValue(p);
      if (mine >= theirs) {
        at = i;
        break;
      }
    }
    placed.insert(at, r);
  }
  return placed;
}

std::pair<std::string, std::string> HKTradeAssets::totals(const fnd::Value& positions) {
  double gain = 0, value = 0;
  for (const fnd::Value& p : positions.items()) {
    gain += hta::number(p, "1064");
    value += marketValue(p);
  }
  return {hta::fixed("%f", gain), hta::fixed("%f", value)};
}

fnd::Value HKTradeAssets::overviewDict(const fnd::Value& balanceRecords) {
  fnd::Value dict = fnd::Value::dictionary();
  const fnd::Value first = balanceRecords[size_t(0)];
  for (const auto& [key, value] : first.entries()) {
    const std::string k = key.stringValue();
    if (WTUIUtil::isPureNumandCharacters(k))
      dict.set(k, hta::fixed("%.2f", std::strtod(WTDataHelper::recordText(value).c_str(), nullptr)));
    else
      dict.set(k, value);
  }
  dict.set("BZMC", accountViews()[0].currencyName);
  return dict;
}

fnd::Value HKTradeAssets::currencyDict(const fnd::Value& records, int64_t view, const HKTradeCurrencyRate& rate,
                                       const std::string& totalMarketValue, const std::string& totalProfitLoss) {
  double balance = 0, frozen = 0;
  auto firstOf = [&](const char* code) {
    for (const fnd::Value& r : records.items())
      if (hta::text(r, "1311") == code) {
        balance = hta::number(r, "1077");
        frozen = hta::number(r, "1053");
        return;
      }
  };
  switch (view) {
    case 1: firstOf("HKD"); break;
    case 2: firstOf("USD"); break;
    case 3:
      for (const fnd::Value& r : records.items())
        if (hta::text(r, "1311") == "CNY") {
          balance += hta::number(r, "1077");
          frozen += hta::number(r, "1053");
        }
      break;
    default:
      for (const fnd::Value& r : records.items()) {
        const std::string code = hta::text(r, "1311");
        double factor = 1;
        if (code != "HKD" && !rate.rateOf(code, &factor)) continue;
        balance += hta::number(r, "1077") * factor;
        frozen += hta::number(r, "1053") * factor;
      }
      break;
  }
  const size_t row = view >= 0 && view < 4 ? size_t(view) : 0;
  const double value = std::strtod(totalMarketValue.c_str(), nullptr);
  return fnd::Value::dictionary({{"ZCZZ", hta::fixed("%.2f", balance + value)},
                                 {"ZZSZ", hta::fixed("%.2f", value)},
                                 {"FDYK", hta::fixed("%.2f", std::strtod(totalProfitLoss.c_str(), nullptr))},
                                 {"KYZJ", hta::fixed("%.2f", balance - frozen)},
                                 {"DJZJ", hta::fixed("%.2f", frozen)},
                                 {"BZMC", accountViews()[row].currencyName}});
}

int HKTradeAssets::gainSign(const std::string& gain) {
  const long whole = std::strtol(gain.c_str(), nullptr, 10);
  return whole >= 1 ? 1 : whole < 0 ? -1 : 0;
}

}  // namespace yrk
