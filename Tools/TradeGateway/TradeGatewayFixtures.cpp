#include "TradeGatewayFixtures.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <set>

#include "TradeGatewayFunctions.h"

namespace quillon::tradegateway {

namespace trade_gateway_fixtures {

const std::set<int>& fixtureFunctions() {
  static const std::set<int> functions = [] {
    std::map<int, FunctionSpec> table;
    addMarginFunctions(table);
    addHongKongFunctions(table);
    std::set<int> out;
    // The southbound connect has its desk (TradeGatewayConnect).
    for (const auto& [function, spec] : table)
      if (function < 12650 || function > 12680) out.insert(function);
    return out;
  }();
  return functions;
}

int number(const std::string& text, int fallback) {
  if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), ::isdigit)) return fallback;
  return std::stoi(text);
}

// The fixed book: two positions of the credit account, one of the Hong Kong broker account.
std::vector<Fields> records(int function, const GatewayAccount& account) {
  const bool hongKong = account.hongKong;
  const std::string holder = account.shareholders.empty() ? account.account : account.shareholders.front().account;
  if (hongKong) {
    return {{{"1036", "00700"}, {"1037", "腾讯控股"}, {"1040", "200"}, {"1061", "200"}, {"1041", "368.200"},
             {"1062", "350.000"}, {"1028", "2"}, {"1019", holder}, {"1042", "HK0001"}, {"1043", "已成"}}};
  }
  return {{{"1036", "600000"}, {"1037", "浦发银行"}, {"1040", "1000"}, {"1061", "1000"}, {"1041", "10.250"},
           {"1062", "9.800"}, {"1028", "0"}, {"1019", holder}, {"1042", "M0001"}, {"1043", "已报"}},
          {{"1036", "000001"}, {"1037", "平安银行"}, {"1040", "500"}, {"1061", "300"}, {"1041", "12.080"},
           {"1062", "12.500"}, {"1028", "0"}, {"1019", holder}, {"1042", "M0002"}, {"1043", "已成"}}};
}

}  // namespace trade_gateway_fixtures

std::optional<Fields> fixtureAnswer(int function, const Fields& request, const GatewayAccount& account) {
  namespace tf = trade_gateway_fixtures;
  if (!tf::fixtureFunctions().count(function)) return std::nullopt;
  const auto has = [&](const char* tag) { return valueOf(request, tag).has_value(); };
  if (has("1206")) {
    const std::vector<Fields> all = tf::records(function, account);
    const size_t from = size_t(std::max(0, tf::number(paramOf(request, "1206"), 0)));
    const size_t count = size_t(std::max(0, tf::number(paramOf(request, "1277"), int(all.size()))));
    return pageAnswer(function, all, from, count);
  }
  if (has("1026") || has("1040") || has("1042")) {
    static std::atomic<int> contract{5000};
    return answerFields(function, {{"1042", std::to_string(++contract)}, {"1208", "委托已受理"}});
  }
  const bool hongKong = account.hongKong;
  return answerFields(function, {{"1028", hongKong ? "2" : "0"},
                                 {"1087", hongKong ? "150000.00" : "320000.00"},
                                 {"1078", hongKong ? "76360.00" : "120000.00"},
                                 {"1065", hongKong ? "73640.00" : "16290.00"},
                                 {"1208", "查询成功"}});
}

void installFixtures(GatewayRoutes& routes) {
  for (int function : trade_gateway_fixtures::fixtureFunctions())
    routes.add(function, [](const GatewayRequest& r) -> std::optional<Fields> {
      const GatewayAccount* account = r.model.account(r.session.account);
      return account ? fixtureAnswer(r.function, r.fields, *account) : std::nullopt;
    });
}

}  // namespace quillon::tradegateway
