// The lottery server's bonus optimisation (208/<game>113): a football ticket split into its single
// bets, and a budget spread over them so that whichever bet wins pays about the same.
//
// The server reads the ticket's matches and options from the request, but the odds are its own
// (those on offer now), and the budget is only an upper bound it spreads in whole 2-yuan bets:
// every line gets one, then the rest goes by the inverse of the line's odds (an even prize), the
// last few one at a time to the line that would pay least.
#include <algorithm>
#include <cstdio>

#include "Foundation/Json.h"
#include "LotteryServer.h"
#include "SubInterfacePeerJson.h"
#include "TradeWire.h"

namespace quillon::peers {

namespace LotteryServerOptimise_detail {

constexpr size_t kMostLines = 1000;
constexpr int64_t kMostBets = 1'000'000;  // 2,000,000 yuan

uint32_t number(const fnd::Value& v) {
  if (v.isInteger()) return static_cast<uint32_t>(v.intValue());
  if (v.isString()) return static_cast<uint32_t>(tradegateway::parseCount(v.str()).value_or(0));
  return 0;
}

std::string text(const fnd::Value& v) { return v.isString() ? v.str() : v.isInteger() ? std::to_string(v.intValue()) : ""; }

std::string optionText(int code, int play, bool mixed) {
  char buffer[32];
  const bool twoDigits = play == 122 || play == 124;
  if (mixed)
    std::snprintf(buffer, sizeof buffer, twoDigits ? "%02d&%d" : "%d&%d", code, play);
  else
    std::snprintf(buffer, sizeof buffer, twoDigits ? "%02d" : "%d", code);
  return buffer;
}

std::string money(double v) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.2f", v);
  return buffer;
}

// Bets per line, `total` in all (at least one each), making units × odds as even as whole bets allow.
std::vector<int64_t> spread(const std::vector<double>& odds, int64_t total) {
  const size_t n = odds.size();
  std::vector<int64_t> units(n, 1);
  int64_t rest = total - static_cast<int64_t>(n);
  double inverse = 0;
  for (double o : odds) inverse += 1 / o;
  const int64_t pool = rest;
  for (size_t i = 0; i < n && pool > 0; ++i) {
    const auto share = static_cast<int64_t>(static_cast<double>(pool) * (1 / odds[i]) / inverse);
    units[i] += share;
    rest -= share;
  }
  while (rest-- > 0) {
    size_t least = 0;
    for (size_t i = 1; i < n; ++i)
      if (static_cast<double>(units[i]) * odds[i] < static_cast<double>(units[least]) * odds[least]) least = i;
    ++units[least];
  }
  return units;
}

}  // namespace LotteryServerOptimise_detail

namespace LSO = LotteryServerOptimise_detail;

fnd::Value LotteryServer::optimise(const fnd::Value& data) {
  const uint32_t type = LSO::number(data["type"]);
  if (type % 1000 != 113) return fnd::Value();
  const uint32_t game = type / 1000;
  fnd::Value head = SubInterfacePeerJson::header(208, type, fnd::Value::dictionary({{"serverTime", serverTime()}}));
  head.set("error", "0");
  const auto refuse = [&] {
    head.set("error", "1");
    head.set("msg", "优化内容有误");
    return SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary());
  };
  if (game != 121 && game != 127 && game != 128) return refuse();
  // The ticket as an ordinary description of it: modes "m-n" and the matches' options.
  const fnd::Value matches = data["matchStr"].isString() ? fnd::json::parse(data["matchStr"].str()) : fnd::Value();
  const std::string modesText = LSO::text(data["ggfs"]);
  if (!matches.isArray() || modesText.empty()) return refuse();
  fnd::Value modes = fnd::Value::array(), bets = fnd::Value::array();
  for (size_t at = 0; at <= modesText.size();) {
    const size_t end = std::min(modesText.find(',', at), modesText.size());
    modes.append(modesText.substr(at, end - at));
    at = end + 1;
  }
  std::map<std::string, std::string> names;
  for (size_t i = 0; i < matches.count(); ++i) {
    const fnd::Value m = matches[i];
    const std::string id = LSO::text(m["OrderNumber"]);
    names[id] = LSO::text(m["OrderNumberName"]);
    bets.append(fnd::Value::dictionary({{"OrderNumber", id}, {"BetOption", m["BetOption"]}, {"IsDan", m["IsDan"]}}));
  }
  const auto singles = sportsSingleBets(game, fnd::Value::dictionary({{"GgType", modes}, {"Bet", bets}}), now(), LSO::kMostLines);
  if (!singles || singles->empty()) return refuse();
  // The budget in whole bets: one a line at least, 2,000,000 yuan at most; 0 asks for one each.
  const fnd::Value amount = data["amount"];
  int64_t budget = amount.isInteger() ? amount.intValue() : amount.isDouble() ? static_cast<int64_t>(amount.doubleValue()) : 0;
  if (amount.isString()) budget = static_cast<int64_t>(tradegateway::parseCount(amount.str()).value_or(0));
  const int64_t least = static_cast<int64_t>(singles->size());
  const int64_t total = std::clamp<int64_t>(std::min<int64_t>(budget, 2 * LSO::kMostBets) / 2, least, std::max(least, LSO::kMostBets));
  std::vector<double> odds;
  for (const auto& bet : *singles) {
    double product = 1;
    for (const auto& pick : bet) product *= pick.odds;
    odds.push_back(product);
  }
  const std::vector<int64_t> units = LSO::spread(odds, total);
  fnd::Value list = fnd::Value::array();
  for (size_t i = 0; i < singles->size(); ++i) {
    const auto& bet = (*singles)[i];
    fnd::Value legs = fnd::Value::array();
    for (const auto& pick : bet)
      legs.append(fnd::Value::dictionary({{"OrderNumber", pick.id},
                                          {"OrderNumberName", names[pick.id]},
                                          {"GameType", std::to_string(pick.play)},
                                          {"BetOptions", fnd::Value::array({LSO::optionText(pick.code, pick.play, game == 127)})},
                                          {"Sps", fnd::Value::array({LSO::money(pick.odds)})}}));
    const std::string pass = bet.size() == 1 ? "单关" : std::to_string(bet.size()) + "串1";
    list.append(fnd::Value::dictionary({{"Pass", pass},
                                        {"Quantity", int64_t{1}},
                                        {"Multiple", units[i]},
                                        {"Bonus", LSO::money(odds[i] * 2)},
                                        {"Matchs", legs}}));
  }
  return SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary({{"list", list}, {"cost", std::to_string(total * 2)}}));
}

}  // namespace quillon::peers
