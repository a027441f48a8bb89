// The lottery server's printed tickets of a project: 200/<game>104 (football), 202/<game>104
// (basketball) and 203/<game>104 (pools), {"type", "projectid", "pageNumber" (from 1), "pageSize"
// (1-100, 20 unless told)}, answering {"list", "total"} with "pageNumber" and "nextPage" (the page
// after, or the same page on the last) in the header.
//
// Only a project of the type's game and service whose tickets are printed and whose content the
// user logged in on the request's connection may see (LotteryAccountBook::printedProject; a
// "userid" the request carries is not read) has tickets ("error" "1" otherwise,
// with the reason). Tickets are made from the book's own record of the order, never from the
// request:
// - football and basketball: one ticket per combination of matches the pass modes make, "Pass"
//   "k串1" ("单关" for one match), "Quantity" the product of its options, "Multiple" the order's,
//   "Bonus" the most it pays (the best odds of each match multiplied, × 2 yuan × the multiple,
//   two decimals); each match "OrderNumber", "OrderNumberName" ("周四001"), "GameType" the play's
//   name, "BetOptions" the option codes and "Sps" their odds as offered when the order was paid;
// - pools: as LotteryServer::poolTickets prints them, "Multiple" the order's and "IsSingle".
#include <algorithm>
#include <cstdio>
#include <ctime>

#include "Foundation/Json.h"
#include "LotteryServer.h"
#include "LotteryServerAccount.h"
#include "SubInterfacePeerJson.h"
#include "TradeWire.h"

namespace quillon::peers {

namespace LotteryServerTickets_detail {

constexpr size_t kMostTickets = 5000;

std::string text(const fnd::Value& v) {
  if (v.isString()) return v.str();
  if (v.isInteger()) return std::to_string(v.intValue());
  return "";
}

// A whole count of a JSON integer or digits; none otherwise.
std::optional<int64_t> count(const fnd::Value& v) {
  if (v.isInteger()) return v.intValue();
  if (v.isString()) return tradegateway::parseCount(v.str());
  return std::nullopt;
}

const char* playName(int play) {
  switch (play) {
    case 128: return "胜平负";
    case 121: return "让球胜平负";
    case 122: return "比分";
    case 123: return "总进球";
    case 124: return "半全场";
    case 131: return "胜负";
    case 132: return "让分胜负";
    case 133: return "胜分差";
    case 134: return "大小分";
    default: return "";
  }
}

// "周四001" of a game match id ("yyyyMMdd" and its place in the day).
std::string orderName(const std::string& id) {
  if (id.size() != 9 || id.find_first_not_of("0123456789") != std::string::npos) return id;
  std::tm tm{};
  tm.tm_year = std::stoi(id.substr(0, 4)) - 1900;
  tm.tm_mon = std::stoi(id.substr(4, 2)) - 1;
  tm.tm_mday = std::stoi(id.substr(6, 2));
  const int64_t day = static_cast<int64_t>(timegm(&tm)) / 86400;
  static const char* const weekdays[] = {"周日", "周一", "周二", "周三", "周四", "周五", "周六"};
  return std::string(weekdays[((day + 4) % 7 + 7) % 7]) + "00" + id.substr(8);
}

std::string money(double v) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

}  // namespace LotteryServerTickets_detail

namespace LSTK = LotteryServerTickets_detail;

fnd::Value LotteryServer::projectTickets(uint32_t service, const fnd::Value& data, const std::string& viewer) {
  const uint32_t type = static_cast<uint32_t>(LSTK::count(data["type"]).value_or(0));
  const uint32_t game = type / 1000;
  fnd::Value head = SubInterfacePeerJson::header(service, type, fnd::Value::dictionary({{"serverTime", serverTime()}}));
  auto refuse = [&](const std::string& why) {
    head.set("error", "1");
    head.set("msg", why);
    return SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary());
  };
  const bool football = service == 200 && ((game >= 121 && game <= 124) || game == 127 || game == 128);
  const bool basketball = service == 202 && game >= 131 && game <= 135;
  const bool pools = service == 203 && game >= 101 && game <= 104;
  if (!football && !basketball && !pools) return refuse("票样类型有误");
  const auto page = LSTK::count(data["pageNumber"]).value_or(1), size = LSTK::count(data["pageSize"]).value_or(20);
  if (page < 1 || size < 1 || size > 100) return refuse("页码有误");
  std::string why;
  const auto project = accounts().printedProject(LSTK::text(data["projectid"]), viewer, why);
  if (!project) return refuse(why);
  if (project->game != game) return refuse("票样类型有误");
  const fnd::Value bets = project->bets.isNil() && !project->betDescription.empty()
                              ? fnd::json::parse(project->betDescription)
                              : project->bets;
  const int64_t multiple = std::max<int64_t>(1, project->multiple);
  fnd::Value tickets = fnd::Value::array();
  if (pools) {
    const auto printed = poolTickets(game, bets);
    if (!printed) return refuse("暂无票样");
    for (const auto& p : *printed)
      tickets.append(fnd::Value::dictionary({{"Content", p.content}, {"Multiple", multiple}, {"IsSingle", int64_t{p.single ? 1 : 0}}}));
  } else {
    const auto legs = football ? sportsTicketLegs(game, bets, project->placedAt, LSTK::kMostTickets)
                               : basketballTicketLegs(game, bets, project->placedAt, LSTK::kMostTickets);
    if (!legs) return refuse("暂无票样");
    for (const auto& combination : *legs) {
      fnd::Value matches = fnd::Value::array();
      int64_t notes = 1;
      double best = 1;
      for (const auto& leg : combination) {
        fnd::Value options = fnd::Value::array(), sps = fnd::Value::array();
        for (const auto& c : leg.codes) options.append(c);
        for (double o : leg.odds) sps.append(LSTK::money(o));
        notes *= static_cast<int64_t>(leg.codes.size());
        best *= leg.odds.empty() ? 0 : *std::max_element(leg.odds.begin(), leg.odds.end());
        matches.append(fnd::Value::dictionary({{"OrderNumber", leg.id},
                                               {"OrderNumberName", LSTK::orderName(leg.id)},
                                               {"GameType", LSTK::playName(leg.play)},
                                               {"BetOptions", options},
                                               {"Sps", sps}}));
      }
      const std::string pass = combination.size() == 1 ? "单关" : std::to_string(combination.size()) + "串1";
      tickets.append(fnd::Value::dictionary({{"Pass", pass},
                                             {"Quantity", notes},
                                             {"Multiple", multiple},
                                             {"Bonus", LSTK::money(best * 2 * static_cast<double>(multiple))},
                                             {"Matchs", matches}}));
    }
  }
  const int64_t total = static_cast<int64_t>(tickets.count());
  fnd::Value list = fnd::Value::array();
  for (int64_t i = (page - 1) * size; i < std::min(total, page * size); ++i) list.append(tickets[i]);
  head.set("error", "0");
  head.set("pageNumber", page);
  head.set("nextPage", page * size < total ? page + 1 : page);
  return SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary({{"list", list}, {"total", total}}));
}

}  // namespace quillon::peers
