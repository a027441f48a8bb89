// The digit games of service 204 (3D 1, rank three 5, rank five 6, seven star 7): the current
// issue (x100) and orders (x102). Their issues are the daily draws of the draw list (x118, x119);
// sales of an issue close half an hour before its draw.
//
//   <game>100 {}: "model" {"CombinationBuyDeadline", "GameId", "GameName" (the issue),
//             "GameStatusId" 1}, "drawInfo" {"Result" (the last draw, its digits together),
//             "GameName", "GlobalSurplus" (the pool, yuan; seven star only, else 0)}, "miss"
//             [{"Key" 0, "Value": ten counts a position, positions in order}] and for 3D and rank
//             three also {"Key" 1, "Value": ten counts of the group plays}, "serverTime"
//   <game>102 the order (type, gameName, quantity, multiple, followCount, firstBuyAmmount,
//             betDescription, ...): refused ("error" "1") when the issue is not the one on sale,
//             when the description is no JSON list of bets of the game, when its notes are not
//             "quantity", or when the amount is not quantity x multiple x 2 x issues; else
//             "error" "0" with {"projectId"}.
// Bets and their notes: "SdDanshi"/"SdFushi" (3D), "PsDanshi"/"PsFushi" (rank three) one note
// per "Num" group, direct when "IsZhiXuan" is true; "PwDanshi"/"QxcDanshi" one note per "Nums"
// entry (all the digits);
// "PwFushi"/"QxcFushi" the product of the position fields' digit counts.
// Settlement (digitGamePrizes), per note times the multiple, for each drawn issue of the chase:
// direct 1040 for the digits in order; group three 346 and group six 173 for the same digits in
// any order (the draw having a pair, or three different digits); rank five 100,000 for all five
// in order; seven star by the longest run of positions in order that match the draw: 7 the first
// tier ... 2 the sixth, each tier's prize as the draw detail gives it (5,000,000 >> 2·tier).
#include <algorithm>
#include <cstdio>
#include <ctime>

#include "Foundation/Json.h"
#include "LotteryServer.h"
#include "LotteryServerNumberGames.h"
#include "SubInterfacePeerJson.h"

namespace quillon::peers {

// The draw list's games and numbers (LotteryServer.cpp), so that the current issue shows the
// draw the list shows.
namespace LotteryServer_detail {
struct Game;
const Game* gameOf(uint32_t service, uint32_t game);
std::string resultOf(const Game& g, int64_t n);
}  // namespace LotteryServer_detail

// The number games' daily issues (LotteryServerNumberGames.cpp): the digit games are drawn on the
// same evenings and their sales close as theirs do.
namespace LotteryServerNumberGames_detail {
int64_t drawTime(int64_t n);
int64_t onSale(int64_t now);
std::string text(int64_t when, const char* pattern);
std::string issueName(int64_t n);
uint64_t mix(uint64_t x);
uint64_t number(const fnd::Value& v);
}  // namespace LotteryServerNumberGames_detail

namespace LotteryServerDigitGames_detail {

using LotteryServerNumberGames_detail::drawTime;
using LotteryServerNumberGames_detail::issueName;
using LotteryServerNumberGames_detail::mix;
using LotteryServerNumberGames_detail::number;
using LotteryServerNumberGames_detail::onSale;
constexpr int64_t kClosesBeforeDraw = 1800;
constexpr int64_t kFirstIssue = -1000;  // as far back as the draw list goes

std::string text(int64_t when) { return LotteryServerNumberGames_detail::text(when, "%Y-%m-%d %H:%M:%S"); }

int positionsOf(uint32_t game) {
  switch (game) {
    case 1:
    case 5: return 3;
    case 6: return 5;
    case 7: return 7;
    default: return 0;
  }
}

// The digits of issue n's draw (its test number, after "|", left out).
std::string drawOf(uint32_t game, int64_t n) {
  if (n < kFirstIssue) return "";
  const auto* listed = LotteryServer_detail::gameOf(204, game);
  if (!listed) return "";
  std::string out;
  for (char c : LotteryServer_detail::resultOf(*listed, n)) {
    if (c == '|') break;
    if (c >= '0' && c <= '9') out += c;
  }
  return out;
}

std::string str(const fnd::Value& v) { return v.isString() ? v.str() : std::string(); }

bool digitsOnly(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The position fields of the compound bets.
const std::vector<const char*>& fieldsOf(uint32_t game) {
  static const std::vector<const char*> five = {"WanNums", "QianNums", "BaiNums", "ShiNums", "GeNums"};
  static const std::vector<const char*> seven = {"FirstNums", "SecondNums", "ThirdNums", "FourthNums",
                                                 "FifthNums", "SixthNums", "SeventhNums"};
  static const std::vector<const char*> none;
  return game == 6 ? five : game == 7 ? seven : none;
}

// The notes of one bet written out as numbers of the game's positions (none: not a bet of the
// game). Compound bets are bounded by the order limit before they are written out.
std::optional<std::vector<std::string>> notesOf(uint32_t game, const fnd::Value& bet) {
  const std::string type = str(bet["__type"]);
  const size_t positions = static_cast<size_t>(positionsOf(game));
  std::vector<std::string> out;
  auto whole = [&](const fnd::Value& list) -> bool {
    if (!list.isArray() || list.count() == 0) return false;
    for (const auto& v : list.items()) {
      if (!digitsOnly(str(v)) || str(v).size() != positions) return false;
      out.push_back(str(v));
    }
    return true;
  };
  if (game == 1 || game == 5) {
    const bool named = game == 1 ? type == "SdDanshi" || type == "SdFushi" : type == "PsDanshi" || type == "PsFushi";
    if (!named) return std::nullopt;
    if (!whole(bet["Num"])) return std::nullopt;
    return out;
  }
  const char* single = game == 6 ? "PwDanshi" : "QxcDanshi";
  const char* compound = game == 6 ? "PwFushi" : "QxcFushi";
  if (type == single) {
    if (!whole(bet["Nums"])) return std::nullopt;
    return out;
  }
  if (type != compound) return std::nullopt;
  std::vector<std::string> rows;
  uint64_t count = 1;
  for (const char* f : fieldsOf(game)) {
    const std::string digits = str(bet[f]);
    if (!digitsOnly(digits)) return std::nullopt;
    rows.push_back(digits);
    count *= digits.size();
    if (count > 1'000'000) return std::nullopt;
  }
  out.push_back("");
  for (const auto& row : rows) {
    std::vector<std::string> next;
    for (const auto& head : out)
      for (char d : row) next.push_back(head + d);
    out.swap(next);
  }
  return out;
}

int64_t sevenStarPrize(const std::string& note, const std::string& draw) {
  int best = 0, run = 0;
  for (size_t i = 0; i < note.size() && i < draw.size(); ++i) {
    run = note[i] == draw[i] ? run + 1 : 0;
    best = std::max(best, run);
  }
  if (best < 2) return 0;
  const int tier = 8 - best;
  return static_cast<int64_t>(5000000 >> (tier * 2));
}

// What one note of a bet wins on a draw (yuan at multiple 1).
int64_t prizeOf(uint32_t game, const fnd::Value& bet, const std::string& note, const std::string& draw) {
  if (draw.size() != note.size()) return 0;
  if (game == 1 || game == 5) {
    if (bet["IsZhiXuan"].boolValue()) return note == draw ? 1040 : 0;
    std::string a = note, b = draw;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    if (a != b) return 0;
    const bool pair = b[0] == b[1] || b[1] == b[2];
    if (b[0] == b[2]) return 0;
    return pair ? 346 : 173;
  }
  if (game == 6) return note == draw ? 100000 : 0;
  return sevenStarPrize(note, draw);
}

}  // namespace LotteryServerDigitGames_detail

namespace LSDG = LotteryServerDigitGames_detail;

bool LotteryServer::isDigitGameItem(uint32_t service, const fnd::Value& data) {
  const uint64_t type = LSDG::number(data["type"]);
  return service == 204 && LSDG::positionsOf(static_cast<uint32_t>(type / 1000)) > 0 &&
         (type % 1000 == 100 || type % 1000 == 102);
}

fnd::Value LotteryServer::digitGames(uint32_t service, const fnd::Value& data) {
  const uint32_t type = static_cast<uint32_t>(LSDG::number(data["type"]));
  const uint32_t game = type / 1000;
  const int64_t t = now();
  const int64_t n = LSDG::onSale(t);
  fnd::Value head = SubInterfacePeerJson::header(
      service, type, fnd::Value::dictionary({{"serverTime", LSDG::text(t)}, {"error", "0"}}));
  if (type % 1000 == 100) {
    auto counts = [&](uint64_t key, size_t size) {
      fnd::Value values = fnd::Value::array();
      for (size_t i = 0; i < size; ++i)
        values.append(static_cast<int64_t>(LSDG::mix(game * 131 + key * 17 + i + static_cast<uint64_t>(n)) % 30));
      return fnd::Value::dictionary({{"Key", static_cast<int64_t>(key)}, {"Value", values}});
    };
    fnd::Value miss = fnd::Value::array({counts(0, 10 * static_cast<size_t>(LSDG::positionsOf(game)))});
    if (game == 1 || game == 5) miss.append(counts(1, 10));
    fnd::Value body = fnd::Value::dictionary(
        {{"model", fnd::Value::dictionary({{"CombinationBuyDeadline", LSDG::text(LSDG::drawTime(n) - LSDG::kClosesBeforeDraw)},
                                           {"GameId", LSDG::issueName(n)},
                                           {"GameName", LSDG::issueName(n)},
                                           {"GameStatusId", int64_t{1}}})},
         {"drawInfo", fnd::Value::dictionary({{"Result", LSDG::drawOf(game, n - 1)},
                                              {"GameName", LSDG::issueName(n - 1)},
                                              {"GlobalSurplus", game == 7 ? int64_t{8'600'000} : int64_t{0}}})},
         {"miss", miss},
         {"serverTime", LSDG::text(t)}});
    return SubInterfacePeerJson::plainItem(head, body);
  }
  auto refuse = [&](const char* why) {
    head.set("error", "1");
    head.set("msg", why);
    return SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary());
  };
  if (LSDG::str(data["gameName"]) != LSDG::issueName(n)) return refuse("当前期已截止");
  const fnd::Value bets = fnd::json::parse(LSDG::str(data["betDescription"]));
  if (!bets.isArray() || bets.count() == 0) return refuse("投注内容有误");
  uint64_t notes = 0;
  for (const auto& b : bets.items()) {
    const auto written = LSDG::notesOf(game, b);
    if (!written) return refuse("投注内容有误");
    notes += written->size();
  }
  const uint64_t quantity = LSDG::number(data["quantity"]), multiple = std::max<uint64_t>(1, LSDG::number(data["multiple"]));
  const uint64_t issues = std::max<uint64_t>(1, LSDG::number(data["followCount"]));
  if (notes != quantity) return refuse("注数有误");
  if (LSDG::number(data["firstBuyAmmount"]) != quantity * multiple * issues * 2) return refuse("金额有误");
  std::lock_guard<std::mutex> hold(mutex_);
  fnd::Value kept = data.deepCopy();
  kept.set(fnd::Value("issue"), n);
  digitOrders_.push_back(kept);
  return SubInterfacePeerJson::plainItem(head,
                                         fnd::Value::dictionary({{"projectId", static_cast<int64_t>(digitOrders_.size())}}));
}

std::optional<LotteryBetLines> digitGameLines(uint32_t game, const fnd::Value& bets, const std::string& betOrderNumbers) {
  if (LSDG::positionsOf(game) == 0) return std::nullopt;
  auto lineOf = [game](const fnd::Value& bet) -> std::optional<LotteryBetLines> {
    const auto written = LSDG::notesOf(game, bet);
    if (!written) return std::nullopt;
    const auto n = static_cast<int64_t>(written->size());
    return LotteryBetLines{n, 2 * n};
  };
  if (!bets.isNil()) return addBetLines(bets, lineOf);
  // No description: the numbers (their digits, as the book settles them), one note of all the
  // positions per ";".
  fnd::Value notes = fnd::Value::array();
  size_t at = 0;
  while (at <= betOrderNumbers.size()) {
    const size_t end = std::min(betOrderNumbers.find(';', at), betOrderNumbers.size());
    std::string note;
    for (char c : betOrderNumbers.substr(at, end - at))
      if (c >= '0' && c <= '9') note += c;
    notes.append(note);
    at = end + 1;
  }
  const char* single = game == 1 ? "SdDanshi" : game == 5 ? "PsDanshi" : game == 6 ? "PwDanshi" : "QxcDanshi";
  return addBetLines(fnd::Value::array({fnd::Value::dictionary({{"__type", single}, {"Num", notes}, {"Nums", notes}})}),
                     lineOf);
}

std::vector<LotteryServer::NumberGamePrize> LotteryServer::digitGamePrizes() const {
  std::vector<NumberGamePrize> out;
  const int64_t t = now();
  std::lock_guard<std::mutex> hold(mutex_);
  for (const auto& order : digitOrders_) {
    NumberGamePrize prize;
    const uint32_t game = static_cast<uint32_t>(LSDG::number(order["type"]) / 1000);
    const int64_t first = order["issue"].intValue();
    const int64_t issues = std::max<int64_t>(1, static_cast<int64_t>(LSDG::number(order["followCount"])));
    const int64_t multiple = std::max<int64_t>(1, static_cast<int64_t>(LSDG::number(order["multiple"])));
    const fnd::Value bets = fnd::json::parse(LSDG::str(order["betDescription"]));
    for (int64_t n = first; n < first + issues && LSDG::drawTime(n) <= t; ++n) {
      ++prize.issuesDrawn;
      const std::string draw = LSDG::drawOf(game, n);
      for (const auto& bet : bets.items())
        for (const auto& note : LSDG::notesOf(game, bet).value_or(std::vector<std::string>{}))
          prize.won += multiple * LSDG::prizeOf(game, bet, note, draw);
    }
    out.push_back(prize);
  }
  return out;
}

std::vector<fnd::Value> LotteryServer::digitGameOrders() const {
  std::lock_guard<std::mutex> hold(mutex_);
  return digitOrders_;
}

std::string LotteryServer::digitDraw(uint32_t game, const std::string& issue) const {
  for (int64_t n = LSDG::onSale(now()) + 1; n >= LSDG::kFirstIssue && n > LSDG::onSale(now()) - 400; --n)
    if (LSDG::issueName(n) == issue) return LSDG::drawOf(game, n);
  return "";
}

}  // namespace quillon::peers
