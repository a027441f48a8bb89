#include "LotteryServer.h"
#include "LotteryServerIssues.h"
#include "LotteryServerNumberGames.h"

#include <charconv>
#include <openssl/evp.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iterator>
#include <optional>
#include <vector>

#include "AccountCrypto.h"
#include "LotteryServerDraws.h"
#include "Foundation/Json.h"
#include "LotteryServerAccount.h"
#include "PeerCrypto.h"
#include "SubInterfacePeerJson.h"
#include "TradeWire.h"

namespace quillon::peers {

namespace LotteryServer_detail {

// The server's test key pair; the client's configuration pins its public key.
const char kLotteryTestKey[] =
    "-----BEGIN PRIVATE KEY-----\n"
    "MIIEvgIBADANBgkqhkiG9w0BAQEFAASCBKgwggSkAgEAAoIBAQCzfnwtqKlB9qgS\n"
    "/g5G3zEAIWTi82EH0fe5MyGmDdSS6XU1Lceay0dKvdKZQRW8yxVl6ZDXC27Am6DF\n"
    "n4xJHJcKzp/GJ1JEBIdZTNoUhCtZ+Xkr3omFpD9ap7cbZ/JKYeY/ewenBRG7NoTC\n"
    "yyBDzHohjKlfHTJT9j0rEPwMFZIPaRsujtKsnFqm48XeQmyAVOHseHu2U6UijTCW\n"
    "b8Co49slkgIYzJuSmo5L3PlYLAEw1Wy+SkzdDzB8AQ9tht2yshn/hjdjXy7mRYoj\n"
    "SGBTqEn3LRjY25pRRy3nZBw8eIixcbCXl71A7DIow6WoN5Y2pRM6zjmIYJfAZFeJ\n"
    "gAZKa5LHAgMBAAECggEATQ13tkwIeMovZZPNQixOxy0Ot4Rd+3LtwoGKKNQYFIcG\n"
    "qzD/Vlp8PMAXF3YCpFyTz3+AD2iXfzRvxFZU7Q/KYTfJC9HWdV9yUOn2VkdUqte2\n"
    "5heudoHHNp33s1qgfsDfDBI++zpoXbMuM8bqD2DIbv2Iuc15TOTQZlvwrylVXap7\n"
    "ikkSxWUPmuAk2IbAGArypmeQ+33ROlDKy4on6fZ8xDFRn6cKXpVhZQ6RllyDIcBG\n"
    "R90Cn6jD5pgTGGMTS8H/xRoR8Vy5YCzzwf1m631F9JUpvZHSvEWQf9aUZLRT3CZf\n"
    "9JZiUmu8w7EfxMV6pFwL9j69O4n2fTFw9hL4dTIH9QKBgQDbcrhGBXXqGRflmgfK\n"
    "yQKSfmFyEBSYCpUghRJieLxVSUVbOAviAeJJDQq+xPewpDxLLsQuXfFuQsO+pZrY\n"
    "GDa0r8J3TKlGIeWfTdcdw5Q6Ogy82WxJQj7b4K7Wu9Jh5cFAlK/g0JqYWefd/h18\n"
    "8yGdrxEjpJ5mEXu1S8bNKhObkwKBgQDRZB9oi+hpwdWBfUp7XRvl8hy9Uo9t6Spp\n"
    "52X9dtS03eVGQWWWwjpOg4bwPyIoHiwg065MR2yHGLRfDvEZBMiujo6YambGBYvy\n"
    "GtHkhnoGr6T7Mgum4lL1/roljmaffJlYv7d3ZBDWkzCS3/R1okmPk6hqj/Iz3/JI\n"
    "R27rzn50fQKBgQCKpXpjUwPiuaPtflm59zHW2F48sIgyX01E1I5/BIUI5Vgaf9iS\n"
    "HFqZiNHnIY7UXY9yeMOd/+CPp0MA6qRgLzwxAHK+6QJxuuzWr1lgBrdZ6l8t2bie\n"
    "uGn6hYQxS01qaLymTsqoIWPrKbJjATAkR4BPndIYUON63UTpkEy0RwdIXQKBgCPw\n"
    "zJdUVGs6sxwL1moAXFaGzToN3sKd4ALXjiEIcZAt+jmp5fcPlZR+bP31yDYcn7Ru\n"
    "wR8kr1MtAWDDnsyNjqivnXg54zQgJZpD0j0oe++D3IylVWyqslS5CViC7ch4SZX7\n"
    "KlGa4m0CTLcZK8u5NGkpjiHkXU1cJikT4c0l33y9AoGBAKmamC+D2NOSWOUs/6aX\n"
    "ef+VP8lqfgUVFWlZdMS5qUwh6yMUKwKbBGTC7OY4FhhXH+rYyHnEcDhlwcRG6qDu\n"
    "R31BRCDQe0zeboHzGpZNXLWqTgq1t2m62i1D7P4zP4neJ52w6TLPqLS8ke3Hk8gC\n"
    "Kip+ELu6GLflKsGl+RUZOa6H\n"
    "-----END PRIVATE KEY-----\n"
    ;

constexpr int16_t kJson = 3004;

// A header value as text (a text, or a number).
std::string text(const fnd::Value& v) {
  if (v.isString()) return v.str();
  if (v.isNil()) return {};
  std::string t = fnd::json::write(fnd::Value::array({v}));
  return t.size() >= 2 ? t.substr(1, t.size() - 2) : std::string();
}

uint32_t number(const fnd::Value& v) {
  if (v.isString()) return static_cast<uint32_t>(tradegateway::parseCount(v.str()).value_or(0));
  return static_cast<uint32_t>(v.uintValue());
}

// AES-128-ECB with PKCS #7 padding, opened; none when the cipher text does not open.
std::optional<fnd::Bytes> aesOpen(const fnd::Bytes& cipher, const fnd::Bytes& key) {
  if (key.size() != 16 || cipher.empty() || cipher.size() % 16 != 0) return std::nullopt;
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  if (!ctx) return std::nullopt;
  fnd::Bytes out(cipher.size() + 16);
  int n = 0, m = 0;
  const bool ok = EVP_DecryptInit_ex(ctx, EVP_aes_128_ecb(), nullptr, key.data(), nullptr) == 1 &&
                  EVP_DecryptUpdate(ctx, out.data(), &n, cipher.data(), static_cast<int>(cipher.size())) == 1 &&
                  EVP_DecryptFinal_ex(ctx, out.data() + n, &m) == 1;
  EVP_CIPHER_CTX_free(ctx);
  if (!ok) return std::nullopt;
  out.resize(static_cast<size_t>(n + m));
  return out;
}

std::string derBase64Of(const RsaKeyPair& pair) {
  std::string out;
  std::string pem = pair.publicKeyPem();
  size_t pos = 0;
  while (pos < pem.size()) {
    size_t end = pem.find('\n', pos);
    if (end == std::string::npos) end = pem.size();
    const std::string line = pem.substr(pos, end - pos);
    if (line.rfind("-----", 0) != 0) out += line;
    pos = end + 1;
  }
  return out;
}

struct Game {
  uint32_t id, service;
  const char* name;
  int64_t period;   // seconds between issues
  int balls, top;   // numbers drawn and their range (1..top; 0..9 when top is 9)
  int tiers;
  // The selling hours of a game whose issues are named by them ("yyMMddNN", NN counting the
  // day's issues from its first draw) and drawn only in them; none (0, 0) for the others.
  SellingHours hours{0, 0};
};

constexpr Game kGames[] = {
    {1, 204, "福彩3D", 86400, 3, 9, 0},     {5, 204, "排列三", 86400, 3, 9, 0},
    {6, 204, "排列五", 86400, 5, 9, 1},     {7, 204, "七星彩", 86400, 7, 9, 6},
    {2, 205, "双色球", 86400, 7, 33, 6},    {3, 205, "七乐彩", 86400, 8, 30, 7},
    {4, 205, "大乐透", 86400, 7, 35, 7},
    {204, 206, "11选5", 600, 5, 11, 0, {kFirstFastDraw, 22 * 3600}},
    {205, 206, "快3", 600, 3, 6, 0, {kFirstFastDraw, 22 * 3600}},
    {207, 206, "快乐扑克3", 600, 3, 13, 0, {kFirstFastDraw, 23 * 3600 + 3000}},
};
constexpr int64_t kDailyDraw = 21 * 3600 + 1800;
constexpr int64_t kDailySalesClose = 1800;

const Game* gameOf(uint32_t service, uint32_t game) {
  for (const Game& g : kGames)
    if (g.id == game && g.service == service) return &g;
  return nullptr;
}

uint64_t mix(uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ULL;
  return x ^ (x >> 33);
}

// The draw time of issue n (issue 0 is the first after 2025-01-01).
int64_t drawTimeOf(const Game& g, int64_t n) {
  const int64_t origin = 1735689600;  // 2025-01-01 00:00 UTC
  return g.period == 86400 ? origin + kDailyDraw + n * 86400 : origin + (n + 1) * g.period;
}

// The number games' issues run on before issue 0 down to their first issue, the same day for
// every game: the daily games' draws reach back into 2022, so a clock set in 2024 still sees a
// history of each game (the ten-minute games' too); the pools start at 0.
constexpr int64_t kFirstIssue = -1000;
int64_t firstIssue(const Game& g) { return kFirstIssue * (86400 / g.period); }

// Whole periods in `span`, rounded down: a time before the first issue counts below 0 too.
int64_t periodsIn(int64_t span, int64_t period) {
  return span >= 0 ? span / period : -((-span + period - 1) / period);
}

// The newest issue drawn by `now` (negative before 2025; -1 the day before issue 0).
int64_t lastDrawn(const Game& g, int64_t now) { return periodsIn(now - drawTimeOf(g, 0), g.period); }

bool namedByHours(const Game& g) { return g.hours.lastDraw > 0; }

int64_t timeOfDay(int64_t when) { return ((when % 86400) + 86400) % 86400; }

std::string issueName(const Game& g, int64_t n) {
  const std::time_t t = static_cast<std::time_t>(drawTimeOf(g, n));
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[48];
  if (namedByHours(g)) {
    if (!sells(g, g.hours, n)) return {};
    std::snprintf(buf, sizeof buf, "%02d%02d%02d%02d", tm.tm_year % 100, tm.tm_mon + 1, tm.tm_mday,
                  static_cast<int>((timeOfDay(t) - g.hours.firstDraw) / g.period) + 1);
  } else {
    std::snprintf(buf, sizeof buf, "%04d%03d", tm.tm_year + 1900, tm.tm_yday + 1);
  }
  return buf;
}

// The issue named `name` among those listed by `now` (from the game's first issue to two past
// the newest drawn), read back from the name rather than searched for.
std::optional<int64_t> issueNumber(const Game& g, const std::string& name, int64_t now) {
  const size_t length = namedByHours(g) ? 8u : 7u;
  if (name.size() != length || !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  std::tm tm{};
  if (namedByHours(g)) {
    tm.tm_year = 100 + std::atoi(name.substr(0, 2).c_str());
    tm.tm_mon = std::atoi(name.substr(2, 2).c_str()) - 1;
    tm.tm_mday = std::atoi(name.substr(4, 2).c_str());
    const int64_t draw = static_cast<int64_t>(timegm(&tm)) + g.hours.firstDraw +
                         (std::atoi(name.substr(6, 2).c_str()) - 1) * g.period;
    const int64_t since = draw - drawTimeOf(g, 0);
    if (since % g.period != 0) return std::nullopt;
    const int64_t n = since / g.period;
    if (n < firstIssue(g) || n > lastDrawn(g, now) + 2 || issueName(g, n) != name) return std::nullopt;
    return n;
  }
  tm.tm_year = std::atoi(name.substr(0, 4).c_str()) - 1900;
  tm.tm_mday = std::atoi(name.substr(4, 3).c_str());
  const int64_t draw = static_cast<int64_t>(timegm(&tm)) + kDailyDraw;
  const int64_t since = draw - drawTimeOf(g, 0);
  if (since % g.period != 0) return std::nullopt;
  const int64_t n = since / g.period;
  if (n < firstIssue(g) || n > lastDrawn(g, now) + 2 || issueName(g, n) != name) return std::nullopt;
  return n;
}

bool sells(const Game& g, const SellingHours& hours, int64_t n) {
  const int64_t tod = timeOfDay(drawTimeOf(g, n));
  return tod >= hours.firstDraw && tod <= hours.lastDraw;
}

bool drawn(const Game& g, int64_t n) { return !namedByHours(g) || sells(g, g.hours, n); }

int64_t nextDrawn(const Game& g, int64_t n) {
  int64_t next = n + 1;
  for (int64_t i = 0; i < 86400 / g.period && !drawn(g, next); ++i) ++next;
  return next;
}

const SellingHours& hoursOf(const Game& g) { return g.hours; }

int64_t issueOnOffer(const Game& g, const SellingHours& hours, int64_t now) {
  const int64_t origin = drawTimeOf(g, 0) - g.period;
  const auto periodsTo = [&](int64_t when) { return periodsIn(when - origin, g.period); };
  const int64_t n = periodsTo(now);
  if (sells(g, hours, n)) return n;
  int64_t first = now - ((now % 86400) + 86400) % 86400 + hours.firstDraw;
  if (first <= now) first += 86400;
  return periodsTo(first) - 1;
}

std::optional<int64_t> lastSold(const Game& g, const SellingHours& hours, int64_t now) {
  const int64_t newest = lastDrawn(g, now);
  for (int64_t n = newest; n >= firstIssue(g) && n > newest - 200; --n)
    if (sells(g, hours, n)) return n;
  return std::nullopt;
}

fnd::Value fastHome(const Game& g, int64_t n, std::optional<int64_t> last, fnd::Value miss, int64_t now) {
  const bool selling = drawTimeOf(g, n) - g.period <= now;
  return fnd::Value::dictionary(
      {{"model", fnd::Value::dictionary({{"CombinationBuyDeadline", timeText(drawTimeOf(g, n))},
                                         {"GameId", issueName(g, n)},
                                         {"GameName", issueName(g, n)},
                                         {"GameStatusId", int64_t{selling ? 1 : 2}}})},
       {"drawInfo", fnd::Value::dictionary({{"Result", last ? resultOf(g, *last) : std::string()},
                                            {"GameName", last ? issueName(g, *last) : std::string()}})},
       {"miss", std::move(miss)},
       {"serverTime", timeText(now)}});
}

std::string timeText(int64_t when) {
  const std::time_t t = static_cast<std::time_t>(when);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
  return buf;
}

std::string resultOf(const Game& g, int64_t n) {
  std::string out;
  uint64_t h = mix(g.id * 1000003ULL + static_cast<uint64_t>(n));
  // Poker3: three suits (S, R, P, D), "|", three ranks 1 to 13: "S,R,P|1,12,13".
  if (g.id == 207) {
    std::string suits, ranks;
    for (int i = 0; i < 3; ++i) {
      h = mix(h + static_cast<uint64_t>(i));
      suits += (i ? "," : "") + std::string(1, "SRPD"[h % 4]);
      ranks += (i ? "," : "") + std::to_string(1 + (h >> 8) % 13);
    }
    return suits + "|" + ranks;
  }
  std::vector<int> taken;
  for (int i = 0; i < g.balls; ++i) {
    h = mix(h + static_cast<uint64_t>(i));
    int v = g.top == 9 ? static_cast<int>(h % 10) : 1 + static_cast<int>(h % static_cast<uint64_t>(g.top));
    if (g.top > 9) {
      while (std::find(taken.begin(), taken.end(), v) != taken.end()) v = v % g.top + 1;
      taken.push_back(v);
    }
    char buf[8];
    std::snprintf(buf, sizeof buf, g.top > 9 ? "%02d" : "%d", v);
    // Digit games run their digits together; the ball games set the back area apart with "|".
    if (i > 0 && g.top > 9) out += (g.id == 2 && i == 6) || (g.id == 3 && i == 7) || (g.id == 4 && i == 5) ? "|" : ",";
    out += buf;
  }
  return out;
}

// ---- sports draws ----

struct Team {
  const char* name;
  const char* competition;
};

constexpr Team kFootballTeams[] = {
    {"曼联", "英超"},   {"切尔西", "英超"},  {"阿森纳", "英超"}, {"利物浦", "英超"}, {"巴萨", "西甲"},
    {"皇马", "西甲"},   {"马竞", "西甲"},    {"塞维利亚", "西甲"}, {"拜仁", "德甲"},   {"多特", "德甲"},
    {"尤文", "意甲"},   {"国米", "意甲"},
};
constexpr Team kBasketballTeams[] = {
    {"湖人", "NBA"}, {"勇士", "NBA"}, {"凯尔特人", "NBA"}, {"热火", "NBA"},
    {"广东", "CBA"}, {"辽宁", "CBA"}, {"北京", "CBA"},     {"上海", "CBA"},
};

const char* colourOf(const std::string& competition) {
  if (competition == "英超") return "#3A0B5C";
  if (competition == "西甲") return "#D4A017";
  if (competition == "德甲") return "#C8102E";
  if (competition == "意甲") return "#0B5CAD";
  if (competition == "NBA") return "#1D428A";
  return "#E4393C";
}

// The sports games the server draws: football lottery (200), single match (201), basketball
// (202) and the pools (203).
bool sportsGame(uint32_t service, uint32_t game) {
  switch (service) {
    case 200: return (game >= 121 && game <= 124) || game == 127 || game == 128;
    case 201: return game >= 111 && game <= 115;
    case 202: return game >= 131 && game <= 135;
    case 203: return game >= 101 && game <= 104;
    default: return false;
  }
}

constexpr int64_t kOrigin = 1735689600;  // 2025-01-01 00:00 UTC
constexpr int kMatchesPerDay = 4;
constexpr int64_t kMatchLength = 2 * 3600;

// Match m (0-3) of day d starts at 11:00 + m hours UTC of that day.
int64_t matchStart(int64_t day, int m) { return kOrigin + day * 86400 + 11 * 3600 + m * 3600; }

std::string dayName(int64_t day) {
  const std::time_t t = static_cast<std::time_t>(kOrigin + day * 86400);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
  return buf;
}

const char* weekday(int64_t day) {
  static const char* names[] = {"周三", "周四", "周五", "周六", "周日", "周一", "周二"};  // 2025-01-01 was a Wednesday
  return names[((day % 7) + 7) % 7];
}

// One finished match of `day`, the same on every run: teams, half and full scores and the
// result as the game shows it (football: 胜/平/负 of the home side; basketball: 主胜/客胜).
fnd::Value match(bool basketball, uint32_t game, int64_t day, int m) {
  const uint64_t h = mix(static_cast<uint64_t>(day) * 97 + static_cast<uint64_t>(m) * 7 + (basketball ? 1 : 0));
  const auto& teams = basketball ? kBasketballTeams : kFootballTeams;
  const size_t n = basketball ? std::size(kBasketballTeams) : std::size(kFootballTeams);
  const size_t home = h % n;
  const size_t away = (home + 1 + (h >> 8) % (n - 1)) % n;
  int homeScore, awayScore, homeHalf, awayHalf;
  if (basketball) {
    homeScore = 85 + static_cast<int>((h >> 16) % 40);
    awayScore = 85 + static_cast<int>((h >> 24) % 40);
    if (awayScore == homeScore) ++awayScore;
    homeHalf = homeScore / 2;
    awayHalf = awayScore / 2;
  } else {
    homeScore = static_cast<int>((h >> 16) % 4);
    awayScore = static_cast<int>((h >> 20) % 3);
    homeHalf = homeScore / 2;
    awayHalf = awayScore / 2;
  }
  const int handicap = basketball ? 0 : static_cast<int>((h >> 28) % 3) - 1;
  std::string result = basketball ? (homeScore > awayScore ? "主胜" : "客胜")
                                  : homeScore > awayScore ? "胜" : homeScore == awayScore ? "平" : "负";
  const std::string id = dayName(day) + std::to_string(m + 1);
  return fnd::Value::dictionary({
      {"MatchId", id},
      {"DMatchId", std::to_string(700000 + day * 10 + m)},
      {"GameId", dayName(day)},
      {"CompetitionId", std::to_string(1 + (h >> 32) % 9)},
      {"CompetitionName", teams[home].competition},
      {"Color", colourOf(teams[home].competition)},
      {"OrderNumber", std::string(weekday(day)) + "00" + std::to_string(m + 1)},
      {"StartTime", timeText(matchStart(day, m))},
      {"Rqs", std::to_string(handicap)},
      {"HomeTeamName", teams[home].name},
      {"AwayTeamName", teams[away].name},
      {"HomeHalfScore", homeHalf},
      {"HomeScore", homeScore},
      {"AwayHalfScore", awayHalf},
      {"AwayScore", awayScore},
      {"Result", result},
      {"Index", std::to_string(game) + "-" + std::to_string(m + 1)},
  });
}

// The matches of `day` finished by `now`, in their order.
fnd::Value finishedMatches(bool basketball, uint32_t game, int64_t day, int64_t now) {
  fnd::Value list = fnd::Value::array();
  for (int m = 0; m < kMatchesPerDay; ++m)
    if (matchStart(day, m) + kMatchLength <= now) list.append(match(basketball, game, day, m));
  return list;
}

// The sports results reach back as far as the number games' draws, so that a clock set in 2024
// sees finished days too.
constexpr int64_t kFirstPlayedDay = kFirstIssue;

// The newest day with a finished match by `now` (kFirstPlayedDay - 1: none).
int64_t lastPlayedDay(int64_t now) {
  const int64_t day = periodsIn(now - (matchStart(0, 0) + kMatchLength), 86400);
  return std::max(day, kFirstPlayedDay - 1);
}

// The day a "yyyy/MM/dd" text names; empty for any other text.
std::optional<int64_t> dayOfText(const std::string& t) {
  if (t.size() != 10 || t[4] != '/' || t[7] != '/') return std::nullopt;
  for (size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
    if (t[i] < '0' || t[i] > '9') return std::nullopt;
  std::tm tm{};
  tm.tm_year = (t[0] - '0') * 1000 + (t[1] - '0') * 100 + (t[2] - '0') * 10 + (t[3] - '0') - 1900;
  tm.tm_mon = (t[5] - '0') * 10 + (t[6] - '0') - 1;
  tm.tm_mday = (t[8] - '0') * 10 + (t[9] - '0');
  if (tm.tm_mon < 0 || tm.tm_mon > 11 || tm.tm_mday < 1 || tm.tm_mday > 31) return std::nullopt;
  const int64_t at = static_cast<int64_t>(timegm(&tm));
  const int64_t day = periodsIn(at - kOrigin, 86400);
  // A day past its month's end (2024/02/31) is no day.
  if (timeText(kOrigin + day * 86400).substr(0, 10) != t.substr(0, 4) + "-" + t.substr(5, 2) + "-" + t.substr(8, 2))
    return std::nullopt;
  return day;
}

// The result a football or single-match play shows for a finished match: the win/draw/loss
// plays a code (3 home win, 1 draw, 0 away win; the handicap plays after adding "Rqs" to the
// home side), the score plays "h:a", the goals plays the total ("7+" from seven), half/full
// "胜平" of both halves, up/down odd/even "上单" (three goals or more "上", an odd total "单").
std::string playResult(uint32_t game, const fnd::Value& m) {
  const int64_t hs = m["HomeScore"].intValue(), as = m["AwayScore"].intValue();
  const int64_t hh = m["HomeHalfScore"].intValue(), ah = m["AwayHalfScore"].intValue();
  // The handicap as a whole number ("-1", "2"); a match whose handicap is not one keeps the
  // result it holds for the handicap plays.
  const std::string rqsText = m["Rqs"].stringValue();
  int64_t rqs = 0;
  const auto [rqsEnd, rqsError] = std::from_chars(rqsText.data(), rqsText.data() + rqsText.size(), rqs);
  const bool rqsRead = rqsError == std::errc() && rqsEnd == rqsText.data() + rqsText.size();
  auto code = [](int64_t a, int64_t b) { return std::string(a > b ? "3" : a == b ? "1" : "0"); };
  auto word = [](int64_t a, int64_t b) { return std::string(a > b ? "胜" : a == b ? "平" : "负"); };
  switch (game) {
    case 128: case 127: return code(hs, as);
    case 121: case 111: return rqsRead ? code(hs + rqs, as) : m["Result"].stringValue();
    case 122: case 114: return std::to_string(hs) + ":" + std::to_string(as);
    case 123: case 113: return hs + as >= 7 ? "7+" : std::to_string(hs + as);
    case 124: case 115: return word(hh, ah) + word(hs, as);
    case 112: return std::string(hs + as >= 3 ? "上" : "下") + ((hs + as) % 2 ? "单" : "双");
    default: return m["Result"].stringValue();
  }
}

// The finished matches of `day` with the play's result.
fnd::Value playedMatches(bool basketball, uint32_t game, int64_t day, int64_t now) {
  fnd::Value list = finishedMatches(basketball, game, day, now);
  if (basketball) return list;
  fnd::Value out = fnd::Value::array();
  for (fnd::Value m : list.items()) {
    m.set("Result", playResult(game, m));
    out.append(m);
  }
  return out;
}

// The pools: an issue a day drawn at 21:30 UTC over that day's matches: 14 (101, 102), 6 with
// half and full time (103) or 4 with both sides' goals (104).
int poolMatches(uint32_t game) { return game == 103 ? 6 : game == 104 ? 4 : 14; }

// Match i of pool issue n (the pools draw their own matches of the day).
fnd::Value poolMatch(uint32_t game, int64_t n, int i) { return match(false, game, n * 16 + i, i % kMatchesPerDay); }

// The marks of one pool match: 3 home win, 1 draw, 0 away win (of the full time; half and full
// time for 103), or both sides' goals up to 3 (104).
std::vector<std::string> poolMarks(uint32_t game, const fnd::Value& m) {
  auto mark = [](int64_t a, int64_t b) { return std::string(a > b ? "3" : a == b ? "1" : "0"); };
  const int64_t hs = m["HomeScore"].intValue(), as = m["AwayScore"].intValue();
  if (game == 103) return {mark(m["HomeHalfScore"].intValue(), m["AwayHalfScore"].intValue()), mark(hs, as)};
  if (game == 104) return {std::to_string(std::min<int64_t>(hs, 3)), std::to_string(std::min<int64_t>(as, 3))};
  return {mark(hs, as)};
}

std::string poolResult(uint32_t game, int64_t n) {
  std::string out;
  for (int i = 0; i < poolMatches(game); ++i)
    for (const std::string& mark : poolMarks(game, poolMatch(game, n, i))) {
      if (!out.empty()) out += ",";
      out += mark;
    }
  return out;
}

const Game& poolsGame() {
  static const Game g{101, 203, "足球彩票", 86400, 0, 0, 0};
  return g;
}

std::string poolIssueName(int64_t n) { return issueName(poolsGame(), n); }
int64_t poolDrawTime(int64_t n) { return drawTimeOf(poolsGame(), n); }
int64_t poolOnSale(int64_t now) {
  const int64_t first = kOrigin + 11 * 3600 - 600;
  return now < first ? 0 : (now - first) / 86400 + 1;
}
std::vector<std::string> poolMarksOf(uint32_t game, int64_t n) {
  std::vector<std::string> out;
  for (int i = 0; i < poolMatches(game); ++i) {
    std::string marks;
    for (const std::string& mark : poolMarks(game, poolMatch(game, n, i))) marks += mark;
    out.push_back(marks);
  }
  return out;
}
fnd::Value poolMatchOf(uint32_t game, int64_t n, int i) { return poolMatch(game, n, i); }
int poolMatchCount(uint32_t game) { return poolMatches(game); }
std::optional<int64_t> poolIssueNumber(const std::string& issue, int64_t now) {
  for (int64_t n = poolOnSale(now) + 1; n >= 0 && n > poolOnSale(now) - 400; --n)
    if (poolIssueName(n) == issue) return n;
  return std::nullopt;
}
std::array<double, 3> poolOdds(uint32_t game, int64_t n, int i) {
  std::array<double, 3> out{};
  uint64_t h = mix(static_cast<uint64_t>(n) * 131 + static_cast<uint64_t>(i) * 17 + game);
  for (size_t k = 0; k < out.size(); ++k) {
    h = mix(h + k + 1);
    out[k] = 1.05 + static_cast<double>(h % 895) / 100.0;
  }
  return out;
}
PoolTiers poolTiers(int64_t n) {
  // Pools 14's tiers hash with its own game, pick-9's with its own: the draw detail shows both.
  const uint64_t h14 = mix(static_cast<uint64_t>(n) * 53 + 101), h9 = mix(static_cast<uint64_t>(n) * 53 + 102);
  return PoolTiers{static_cast<int64_t>(500000 + h14 % 400000), static_cast<int64_t>(8000 + h14 % 4000),
                   static_cast<int64_t>(300 + h9 % 2000)};
}

}  // namespace LotteryServer_detail

namespace LSD = LotteryServer_detail;

LotteryServer::LotteryServer() : LotteryServer(Options{}) {}

LotteryServer::LotteryServer(Options options)
    : options_(std::move(options)), pair_(RsaKeyPair::fromPrivateKeyPem(LSD::kLotteryTestKey)) {
  LotteryAccountBook::Options book;
  book.now = [this] { return now(); };
  book.draw = [this](uint32_t game, const std::string& issue) -> std::optional<LotteryAccountBook::Draw> {
    for (const LSD::Game& g : LSD::kGames) {
      if (g.id != game) continue;
      if (auto n = LSD::issueNumber(g, issue, now())) return LotteryAccountBook::Draw{LSD::drawTimeOf(g, *n), LSD::resultOf(g, *n)};
    }
    return std::nullopt;
  };
  book.tierPrize = [](uint32_t game, const std::string& description, const std::string& result) -> std::optional<int64_t> {
    if (!isBallGame(game)) return std::nullopt;
    return numberGameWins(game, fnd::json::parse(description), result);
  };
  book.nextIssue = [this](uint32_t game, const std::string& issue) -> std::string {
    for (const LSD::Game& g : LSD::kGames) {
      if (g.id != game) continue;
      for (int64_t n = LSD::lastDrawn(g, now()) + 2; n >= 0 && n > LSD::lastDrawn(g, now()) - 400; --n)
        if (LSD::drawn(g, n) && LSD::issueName(g, n) == issue) return LSD::issueName(g, LSD::nextDrawn(g, n));
    }
    return "";
  };
  const auto football = [](uint32_t game) { return (game >= 121 && game <= 124) || game == 127 || game == 128; };
  // The single match and the champion bet (LotteryServerSingleSettle.cpp).
  const auto inIssue = [](uint32_t game) { return (game >= 111 && game <= 115) || game == 125; };
  book.sells = [football, inIssue](uint32_t game) {
    return isBallGame(game) || game == 1 || (game >= 5 && game <= 7) || game == 204 || game == 205 || game == 207 ||
           football(game) || inIssue(game) || (game >= 131 && game <= 135) || game == 101 || game == 102;
  };
  book.issueOnSale = [this](uint32_t game) { return openIssue(game); };
  const auto basketball = [](uint32_t game) { return game >= 131 && game <= 135; };
  const auto pools = [](uint32_t game) { return game == 101 || game == 102; };
  book.isSports = [football, basketball, inIssue, pools](uint32_t game) {
    return football(game) || basketball(game) || inIssue(game) || pools(game);
  };
  book.sportsPrize = [this, basketball, pools](uint32_t game, const std::string& description,
                                               int64_t placedAt) -> std::optional<double> {
    const fnd::Value d = fnd::json::parse(description);
    if (basketball(game)) return basketballPrize(game, d, placedAt);
    if (pools(game)) return poolPrize(game, d, placedAt);
    if (game == 125) return championPrize(d, placedAt);
    if (game >= 111 && game <= 115) return singleMatchPrize(game, d, placedAt);
    return sportsPrize(game, d, placedAt);
  };
  book.saleClose = [this](uint32_t game, const std::string& issue, const std::string& description, int64_t at) {
    return planSaleClose(game, issue, description, at);
  };
  book.planMatches = [this, pools](uint32_t game, const std::string& issue,
                                   const fnd::Value& bets) -> std::optional<fnd::Value> {
    if (!pools(game)) return std::nullopt;
    return poolPlanMatches(game, issue, bets);
  };
  book.betLines = [this](uint32_t game, const fnd::Value& order) -> std::optional<LotteryBetLines> {
    const std::string description = LSD::text(order["betDescription"]);
    fnd::Value bets = description.empty() ? fnd::Value() : fnd::json::parse(description);
    if (!description.empty() && bets.isNil()) bets = fnd::Value::dictionary();  // no list of bets
    if (isBallGame(game)) return numberGameLines(game, bets);
    if (game == 101 || game == 102) {
      const auto notes = poolNotes(game, order);
      if (!notes) return std::nullopt;
      return LotteryBetLines{*notes, *notes * 2};
    }
    if ((game >= 121 && game <= 124) || game == 127 || game == 128) {
      const auto notes = sportsNotes(game, bets, now());
      if (!notes || !sportsSinglesSoldAlone(game, bets)) return std::nullopt;
      return LotteryBetLines{*notes, *notes * 2};
    }
    if ((game >= 111 && game <= 115) || game == 125) {
      const std::string issue = LSD::text(order["gameId"]);
      const auto notes = game == 125 ? championNotes(issue, bets, now()) : singleMatchNotes(game, issue, bets, now());
      if (!notes) return std::nullopt;
      return LotteryBetLines{*notes, *notes * 2};
    }
    if (game >= 131 && game <= 135) {
      const auto notes = basketballNotes(game, bets, now());
      if (!notes) return std::nullopt;
      return LotteryBetLines{*notes, *notes * 2};
    }
    if (game == 204) return elevenFiveLines(bets);
    if (game == 205) return quick3Lines(bets);
    if (game == 207) return poker3Lines(bets);
    return digitGameLines(game, bets, LSD::text(order["betOrderNumbers"]));
  };
  book_ = std::make_unique<LotteryAccountBook>(std::move(book));
}

LotteryServer::~LotteryServer() = default;

LotteryAccountBook& LotteryServer::accounts() { return *book_; }

std::string LotteryServer::openIssue(uint32_t game) const {
  const int64_t t = now();
  for (const LSD::Game& g : LSD::kGames) {
    if (g.id != game) continue;
    if (LSD::namedByHours(g)) return LSD::issueName(g, LSD::issueOnOffer(g, g.hours, t));
    // A daily issue stops selling half an hour before its draw (as its home data says).
    int64_t n = LSD::lastDrawn(g, t) + 1;
    while (LSD::drawTimeOf(g, n) - LSD::kDailySalesClose <= t) ++n;
    return LSD::issueName(g, n);
  }
  return "";
}

std::optional<LotteryServer::SportsScore> LotteryServer::sportsScore(const std::string& gameMatchId) const {
  const auto fixture = sportsFixture(gameMatchId, now());
  if (!fixture) return std::nullopt;
  const int64_t day = (fixture->start - LSD::kOrigin) / 86400;
  const int k = gameMatchId[8] - '1';
  if (day < 0 || LSD::matchStart(day, k) + LSD::kMatchLength > now()) return std::nullopt;
  const fnd::Value m = LSD::match(false, 128, day, k);
  return SportsScore{static_cast<int>(m["HomeScore"].intValue()), static_cast<int>(m["AwayScore"].intValue()),
                     static_cast<int>(m["HomeHalfScore"].intValue()), static_cast<int>(m["AwayHalfScore"].intValue())};
}

std::optional<LotteryServer::SportsScore> LotteryServer::basketballScore(const std::string& gameMatchId) const {
  const auto fixture = basketballFixture(gameMatchId, now());
  if (!fixture) return std::nullopt;
  const int64_t day = (fixture->start - LSD::kOrigin) / 86400;
  const int k = gameMatchId[8] - '1';
  if (day < 0 || LSD::matchStart(day, k) + LSD::kMatchLength > now()) return std::nullopt;
  const fnd::Value m = LSD::match(true, 135, day, k);
  return SportsScore{static_cast<int>(m["HomeScore"].intValue()), static_cast<int>(m["AwayScore"].intValue()),
                     static_cast<int>(m["HomeHalfScore"].intValue()), static_cast<int>(m["AwayHalfScore"].intValue())};
}

std::optional<std::string> LotteryServer::issueResult(uint32_t game, const std::string& issue) const {
  for (const LSD::Game& g : LSD::kGames) {
    if (g.id != game) continue;
    if (auto n = LSD::issueNumber(g, issue, now())) return LSD::resultOf(g, *n);
  }
  return std::nullopt;
}

void LotteryServer::install(SubInterfacePeerJson& json) {
  for (uint32_t service : {200u, 201u, 202u, 203u, 204u, 205u, 206u, 207u, 208u, 209u, 210u, 300u}) {
    for (uint32_t type : {0u, 110u}) {
      SubInterfacePeerJson::ConnectionItemHandler before = json.connectionItemHandler(LSD::kJson, service, type);
      json.setConnectionItemHandler(
          LSD::kJson, service, type, [this, before](const fnd::Value& header, const fnd::Value& data, uint64_t connection) {
            return handle(header, data, connection,
                          [&]() -> fnd::Value { return before ? before(header, data, connection) : fnd::Value(); });
          });
    }
  }
}

std::string LotteryServer::publicKeyPin() const { return pair_->publicKeyPin(); }
std::string LotteryServer::publicKeyDerBase64() const { return LSD::derBase64Of(*pair_); }

void LotteryServer::injectFault(Fault fault, int times) {
  std::lock_guard lock(mutex_);
  faults_[fault] += times;
}

void LotteryServer::addUser(const std::string& channel, const std::string& userName, int64_t balanceCents) {
  std::lock_guard lock(mutex_);
  users_[channel] = User{userName, balanceCents};
}

std::optional<std::string> LotteryServer::sessionKeyOf(const std::string& channel) const {
  std::lock_guard lock(mutex_);
  auto it = keys_.find(channel);
  if (it == keys_.end()) return std::nullopt;
  return it->second.key;
}

void LotteryServer::setLogins(std::function<std::string(uint64_t connection)> lotteryUserOn) {
  std::lock_guard lock(mutex_);
  logins_ = std::move(lotteryUserOn);
}

std::string LotteryServer::loginOn(uint64_t connection) const {
  std::function<std::string(uint64_t)> logins;
  {
    std::lock_guard lock(mutex_);
    logins = logins_;
  }
  // Asked outside the lock: the user service calls into the book when it binds an account.
  return logins && connection != 0 ? logins(connection) : std::string();
}

std::optional<std::string> LotteryServer::settingsAccount(const fnd::Value& data, uint64_t connection,
                                                          fnd::Value& head) const {
  const std::string account = loginOn(connection);
  const std::string claimed = LotteryServer_detail::text(data["chengcai_account_id"]);
  if (account.empty() || claimed.empty()) {
    head.set("error", "1");
    head.set("msg", "请先登录");
    return std::nullopt;
  }
  if (claimed != account) {
    head.set("error", "1");
    head.set("msg", "彩票账户与登录用户不符");
    return std::nullopt;
  }
  return account;
}

std::optional<std::string> LotteryServer::keyUser(const std::string& channel, uint64_t connection) {
  const std::string login = loginOn(connection);
  std::lock_guard lock(mutex_);
  auto it = keys_.find(channel);
  if (it == keys_.end()) return std::string();
  std::string& user = it->second.user;
  if (user.empty()) user = login;
  // The device's user has changed since it registered its key: the key is no longer the login's.
  if (!login.empty() && login != user) return std::nullopt;
  return user;
}

int LotteryServer::keyOffers() const {
  std::lock_guard lock(mutex_);
  return offers_;
}

int LotteryServer::registrations() const {
  std::lock_guard lock(mutex_);
  return registrations_;
}

std::vector<fnd::Value> LotteryServer::openedRequests() const {
  std::lock_guard lock(mutex_);
  return opened_.all();
}

bool LotteryServer::takeFault(Fault fault) {
  std::lock_guard lock(mutex_);
  auto it = faults_.find(fault);
  if (it == faults_.end() || it->second <= 0) return false;
  --it->second;
  return true;
}

int64_t LotteryServer::now() const {
  return options_.now ? options_.now() : static_cast<int64_t>(std::time(nullptr));
}

std::string LotteryServer::serverTime() const { return LSD::timeText(now()); }

fnd::Value LotteryServer::draws(uint32_t service, const fnd::Value& data) {
  const uint32_t type = LSD::number(data["type"]);
  const LSD::Game* game = LSD::gameOf(service, type / 1000);
  const uint32_t operation = type % 1000;
  fnd::Value head = SubInterfacePeerJson::header(service, type, fnd::Value::dictionary({{"serverTime", serverTime()}}));
  if (!game || (operation != 118 && operation != 119)) {
    head.set("error", "1");
    head.set("msg", "暂无此彩种");
    return SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary());
  }
  head.set("error", "0");
  const int64_t t = now();
  int64_t last = LSD::lastDrawn(*game, t);
  while (last >= LSD::firstIssue(*game) && !LSD::drawn(*game, last)) --last;
  auto entry = [&](int64_t n) {
    return fnd::Value::dictionary({{"GameId", LSD::issueName(*game, n)},
                                   {"GameName", LSD::issueName(*game, n)},  // the issue as shown; pages add "第…期"
                                   {"LotteryName", game->name},
                                   {"DrawTime", LSD::timeText(LSD::drawTimeOf(*game, n))},
                                   {"Result", LSD::resultOf(*game, n)}});
  };
  if (operation == 118) {
    const int64_t page = std::max<int64_t>(1, static_cast<int64_t>(LSD::number(data["pageNumber"])));
    const int64_t size = std::clamp<int64_t>(static_cast<int64_t>(LSD::number(data["pageSize"])), 1, 100);
    fnd::Value list = fnd::Value::array();
    int64_t total = std::max<int64_t>(0, last - LSD::firstIssue(*game) + 1);
    if (!LSD::namedByHours(*game)) {
      for (int64_t n = last - (page - 1) * size; n >= LSD::firstIssue(*game) && n > last - page * size; --n) list.append(entry(n));
    } else {
      // A game that draws in its selling hours only: the night's issues are skipped and not counted.
      total = 0;
      for (int64_t n = last; n >= LSD::firstIssue(*game); --n) {
        if (!LSD::drawn(*game, n)) continue;
        if (total >= (page - 1) * size && total < page * size) list.append(entry(n));
        ++total;
      }
    }
    return SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary({{"total", total}, {"list", list}}));
  }
  std::optional<int64_t> found;
  if (last >= LSD::firstIssue(*game)) found = last;
  // The issue asked for ("GameId"; older callers send "gameId"); none or empty: the latest.
  const fnd::Value& asked = data["GameId"].isString() ? data["GameId"] : data["gameId"];
  if (asked.isString() && !asked.str().empty()) {
    found = LSD::issueNumber(*game, asked.str(), t);
    if (found && *found > last) found.reset();
  }
  if (!found) {
    head.set("error", "1");
    head.set("msg", "该期尚未开奖");
    return SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary());
  }
  const int64_t n = *found;
  fnd::Value detail = entry(n);
  const bool settled = t >= LSD::drawTimeOf(*game, n) + game->period;
  const uint64_t h = LSD::mix(static_cast<uint64_t>(n) * 31 + game->id);
  detail.set("GlobalAmount", std::to_string(200000000 + h % 100000000));
  detail.set("GlobalSurplus", std::to_string(1000000000 + h % 900000000));
  for (int tier = 1; tier <= game->tiers; ++tier) {
    detail.set("WinCount" + std::to_string(tier), settled ? static_cast<int64_t>(LSD::mix(h + tier) % (tier * 500)) : 0);
    detail.set("WinAmt" + std::to_string(tier), settled ? static_cast<int64_t>(5000000 >> (tier * 2)) : 0);
  }
  lotteryDrawDetailExtras(game->id, settled, h, detail);
  if (game->id == 1 || game->id == 5) {
    detail.set("ZhiXuan", settled ? static_cast<int64_t>(h % 9000) : 0);
    detail.set("ZuSan", settled ? static_cast<int64_t>(h % 7000) : 0);
    detail.set("ZuLiu", settled ? static_cast<int64_t>(h % 11000) : 0);
    detail.set("ZhiXuanAmt", 1040);
    detail.set("ZuSanAmt", 346);
    detail.set("ZuLiuAmt", 173);
  }
  return SubInterfacePeerJson::plainItem(head, detail);
}

fnd::Value LotteryServer::sportsDraws(uint32_t service, const fnd::Value& data) {
  const uint32_t type = LSD::number(data["type"]);
  const uint32_t game = type / 1000;
  const uint32_t operation = type % 1000;
  fnd::Value head = SubInterfacePeerJson::header(service, type, fnd::Value::dictionary({{"serverTime", serverTime()}}));
  if (!LSD::sportsGame(service, game) || (operation != 118 && (operation != 119 || service != 203))) {
    head.set("error", "1");
    head.set("msg", "暂无此彩种");
    return SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary());
  }
  head.set("error", "0");
  const int64_t t = now();
  const bool basketball = service == 202;
  if (basketball) return basketballDraws(game, data, head);
  if (service == 200 || service == 202) {
    // The newest draw days first, each with its finished matches; a day asked for ("gameTime",
    // "yyyy/MM/dd") alone, or nothing when it has not been played or is no day.
    const int64_t last = LSD::lastPlayedDay(t);
    auto day = [&](int64_t d) {
      return fnd::Value::dictionary({{"GameId", LSD::dayName(d)},
                                     {"GameName", LSD::timeText(LSD::kOrigin + d * 86400).substr(0, 10)},
                                     {"Matchs", LSD::playedMatches(basketball, game, d, t)}});
    };
    fnd::Value list = fnd::Value::array();
    if (data["gameTime"].isString()) {
      const std::optional<int64_t> asked = LSD::dayOfText(data["gameTime"].str());
      if (asked && *asked >= LSD::kFirstPlayedDay && *asked <= last) list.append(day(*asked));
      return SubInterfacePeerJson::plainItem(head, list);
    }
    const int64_t days = data["pageSize"].isNil() ? 3 : std::clamp<int64_t>(static_cast<int64_t>(LSD::number(data["pageSize"])), 1, 10);
    for (int64_t d = last; d >= LSD::kFirstPlayedDay && d > last - days; --d) list.append(day(d));
    return SubInterfacePeerJson::plainItem(head, list);
  }
  if (service == 201) {
    // Issue D sells the matches of day D (numbers 1-4) and of the day after (5-8): its drawn
    // matches are those of both days finished by now. The issues listed are the five newest
    // with a drawn match; an issue asked for ("gameId") that is not one of them has no matches.
    const int64_t last = LSD::lastPlayedDay(t);
    fnd::Value games = fnd::Value::array();
    for (int64_t d = last; d >= LSD::kFirstPlayedDay && d > last - 5; --d) {
      const bool done = LSD::matchStart(d + 1, LSD::kMatchesPerDay - 1) + LSD::kMatchLength <= t;
      games.append(fnd::Value::dictionary({{"GameId", LSD::dayName(d)},
                                           {"GameName", LSD::dayName(d)},  // the issue; pages add "第…期"
                                           {"GameStatusId", done ? 2 : 1}}));
    }
    std::optional<int64_t> issue;
    if (last >= LSD::kFirstPlayedDay) issue = last;
    if (data["gameId"].isString()) {
      issue.reset();
      for (int64_t d = last; d >= LSD::kFirstPlayedDay && d > last - 30; --d)
        if (LSD::dayName(d) == data["gameId"].str()) issue = d;
    }
    fnd::Value matchs = fnd::Value::array();
    if (issue)
      for (int64_t d : {*issue, *issue + 1})
        for (const fnd::Value& m : LSD::playedMatches(false, game, d, t).items()) matchs.append(m);
    return SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary({{"games", games}, {"matchs", matchs}}));
  }
  // The pools, drawn at 21:30 UTC every day, reaching back as far as the number games' draws (so
  // that a clock set in 2024 sees drawn issues too).
  const LSD::Game pools{game, 203, "足球彩票", 86400, 0, 0, 0};
  const int64_t first = LSD::firstIssue(pools);
  const int64_t last = LSD::lastDrawn(pools, t);
  const char* names[] = {"胜负彩", "任选九", "六场半全场", "四场进球"};
  const std::string name = names[game - 101];
  auto entry = [&](int64_t n) {
    return fnd::Value::dictionary({{"GameId", LSD::issueName(pools, n)},
                                   {"GameName", LSD::issueName(pools, n)},  // the issue; pages add "第…期"
                                   {"LotteryName", name},
                                   {"DrawTime", LSD::timeText(LSD::drawTimeOf(pools, n))},
                                   {"Result", LSD::poolResult(game, n)}});
  };
  if (operation == 118) {
    const int64_t page = std::max<int64_t>(1, static_cast<int64_t>(LSD::number(data["pageNumber"])));
    const int64_t size = std::clamp<int64_t>(static_cast<int64_t>(LSD::number(data["pageSize"])), 1, 100);
    fnd::Value list = fnd::Value::array();
    for (int64_t n = last - (page - 1) * size; n >= first && n > last - page * size; --n) list.append(entry(n));
    return SubInterfacePeerJson::plainItem(
        head, fnd::Value::dictionary({{"total", std::max<int64_t>(0, last - first + 1)}, {"list", list}}));
  }
  // 119: "code" "1" (or none) the draw detail, "2" the issue's matches.
  int64_t n = last;
  // The pools detail page names the issue "gameid"; "gameId" is taken as well.
  const fnd::Value asked = data["gameid"].isString() ? data["gameid"] : data["gameId"];
  if (asked.isString()) {
    n = first - 1;
    for (int64_t i = last; i >= first && i > last - 400; --i)
      if (LSD::issueName(pools, i) == asked.str()) n = i;
  }
  if (n < first) {
    head.set("error", "1");
    head.set("msg", "该期尚未开奖");
    return SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary());
  }
  const bool matches = LSD::text(data["code"]) == "2";
  head.set("code", matches ? 2 : 1);
  if (matches) {
    fnd::Value list = fnd::Value::array();
    for (int i = 0; i < LSD::poolMatches(game); ++i) {
      const fnd::Value m = LSD::poolMatch(game, n, i);
      std::string marks;
      for (const std::string& mark : LSD::poolMarks(game, m)) marks += mark;
      list.append(fnd::Value::dictionary(
          {{"OrderNumber", std::to_string(i + 1)},
           {"Score", std::to_string(m["HomeScore"].intValue()) + ":" + std::to_string(m["AwayScore"].intValue())},
           {"HomeTeam", m["HomeTeamName"]},
           {"AwayTeam", m["AwayTeamName"]},
           {"Result", marks}}));
    }
    return SubInterfacePeerJson::plainItem(head, list);
  }
  fnd::Value detail = entry(n);
  const bool settled = t >= LSD::drawTimeOf(pools, n) + pools.period;
  const uint64_t h = LSD::mix(static_cast<uint64_t>(n) * 53 + game);
  detail.set("Game14GlobalAmont", std::to_string(30000000 + h % 20000000));
  detail.set("Game14GlobalSurplus", std::to_string(10000000 + h % 9000000));
  detail.set("Game14WinCount1", settled ? static_cast<int64_t>(h % 40) : 0);
  detail.set("Game14WinCount2", settled ? static_cast<int64_t>(h % 900) : 0);
  // The prizes the book pays the pools' tickets with.
  const LSD::PoolTiers tiers = LSD::poolTiers(n);
  detail.set("Game14WinAmt1", settled ? tiers.first14 : 0);
  detail.set("Game14WinAmt2", settled ? tiers.second14 : 0);
  detail.set("Game9GlobalAmount", std::to_string(12000000 + h % 8000000));
  detail.set("Game9GlobalSurplus", "0");
  detail.set("Game9WinCount", settled ? static_cast<int64_t>(h % 3000) : 0);
  detail.set("Game9WinAmt", settled ? tiers.first9 : 0);
  return SubInterfacePeerJson::plainItem(head, detail);
}

fnd::Value LotteryServer::basketballDraws(uint32_t game, const fnd::Value& data, fnd::Value head) {
  const int64_t t = now();
  // The newest day with a finished match, counted from the first day of the matches; a clock
  // before it (the window tour's, in 2024) reaches back before it, so days run on the same way.
  const int64_t since = t - (LSD::matchStart(0, 0) + LSD::kMatchLength);
  const int64_t last = since >= 0 ? since / 86400 : -((-since + 86399) / 86400);
  const auto day = [&](int64_t d) {
    fnd::Value matches = fnd::Value::array();
    for (fnd::Value m : LSD::finishedMatches(true, game, d, t).items()) {
      basketballOutcome(game, m);
      matches.append(m);
    }
    return fnd::Value::dictionary({{"GameId", LSD::dayName(d)},
                                   {"GameName", LSD::timeText(LSD::kOrigin + d * 86400).substr(0, 10)},  // "yyyy-MM-dd"
                                   {"Matchs", matches}});
  };
  fnd::Value list = fnd::Value::array();
  if (data["gameTime"].isNil()) {
    for (int64_t d = last; d > last - 3; --d) list.append(day(d));
    return SubInterfacePeerJson::plainItem(head, list);
  }
  // "yyyy/MM/dd", read strictly.
  const std::string asked = LSD::text(data["gameTime"]);
  int y = 0, mo = 0, dd = 0;
  char tail = 0;
  std::tm tm{};
  const bool read = asked.size() == 10 && std::sscanf(asked.c_str(), "%4d/%2d/%2d%c", &y, &mo, &dd, &tail) == 3;
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = dd;
  const int64_t d = read ? (static_cast<int64_t>(timegm(&tm)) - LSD::kOrigin) / 86400 : 0;
  // The day read back must be the text (no 30 February, no signs or blanks in the numbers).
  if (!read || LSD::dayName(d) != asked.substr(0, 4) + asked.substr(5, 2) + asked.substr(8, 2)) {
    head.set("error", "1");
    head.set("msg", "日期有误");
    return SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary());
  }
  if (d <= last && d > last - 400) {
    fnd::Value entry = day(d);
    if (entry["Matchs"].count() > 0) list.append(entry);
  }
  return SubInterfacePeerJson::plainItem(head, list);
}

fnd::Value LotteryServer::poolLists(const fnd::Value& data) {
  const uint32_t type = LSD::number(data["type"]);
  const uint32_t game = type / 1000;
  fnd::Value head = SubInterfacePeerJson::header(203, type, fnd::Value::dictionary({{"serverTime", serverTime()}}));
  const LSD::Game pools{game, 203, "足球彩票", 86400, 0, 0, 0};
  // Issue n's day starts at kOrigin + n days; its first matches start at 11:00 and it stops
  // selling ten minutes before them.
  const auto dayStart = [](int64_t n) { return LSD::kOrigin + n * 86400; };
  const auto closing = [&](int64_t n) { return dayStart(n) + 11 * 3600 - 600; };
  const int64_t t = now();
  const int64_t onSale = t < closing(0) ? 0 : (t - closing(0)) / 86400 + 1;
  const std::string asked = LSD::text(data["GameId"]);
  int64_t n = -1;
  if (asked.empty() || asked == "0") n = onSale;
  for (int64_t i : {onSale, onSale + 1})
    if (LSD::issueName(pools, i) == asked) n = i;
  if (!LSD::sportsGame(203, game) || n < 0) {
    head.set("error", "1");
    head.set("msg", LSD::sportsGame(203, game) ? "该期不在售" : "暂无此彩种");
    return SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary());
  }
  head.set("error", "0");
  fnd::Value games = fnd::Value::array();
  for (int64_t i : {onSale, onSale + 1})
    games.append(fnd::Value::dictionary({{"GameId", LSD::issueName(pools, i)},
                                         {"GameName", LSD::issueName(pools, i)},
                                         {"GameStatusId", i == onSale ? 3 : 2},
                                         {"CombinationBuyDeadline", LSD::timeText(closing(i))}}));
  fnd::Value matchs = fnd::Value::array();
  for (int i = 0; i < LSD::poolMatches(game); ++i) {
    // The teams are those the issue's draw reports.
    const fnd::Value m = LSD::poolMatch(game, n, i);
    // The ranks hash on from where the odds end.
    uint64_t h = LSD::mix(static_cast<uint64_t>(n) * 131 + static_cast<uint64_t>(i) * 17 + game);
    for (uint64_t k = 0; k < 3; ++k) h = LSD::mix(h + k + 1);
    std::string odds;
    for (const double o : LSD::poolOdds(game, n, i)) {
      char buf[16];
      std::snprintf(buf, sizeof buf, "%s%.2f", odds.empty() ? "" : ",", o);
      odds += buf;
    }
    matchs.append(fnd::Value::dictionary({{"DMatchId", m["DMatchId"]},
                                          {"OrderNumber", std::to_string(i + 1)},
                                          {"Color", m["Color"]},
                                          {"CompetitionName", m["CompetitionName"]},
                                          {"Deadline", LSD::timeText(dayStart(n) + (11 + i / 2) * 3600)},
                                          {"HomeName", m["HomeTeamName"]},
                                          {"AwayName", m["AwayTeamName"]},
                                          {"HomeRank", "[" + std::to_string(h % 20 + 1) + "]"},
                                          {"AwayRank", "[" + std::to_string(h / 20 % 20 + 1) + "]"},
                                          {"Odds", odds}}));
  }
  return SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary({{"games", games}, {"matchs", matchs}}));
}

fnd::Value LotteryServer::offer(uint32_t service, uint32_t type, bool forcePinned) {
  std::shared_ptr<RsaKeyPair> pair = pair_;
  if (!forcePinned && takeFault(Fault::UnpinnedKeyOffer)) {
    std::lock_guard lock(mutex_);
    if (!stranger_) stranger_ = RsaKeyPair::generate(2048);
    pair = stranger_;
  }
  {
    std::lock_guard lock(mutex_);
    ++offers_;
  }
  return SubInterfacePeerJson::plainItem(
      SubInterfacePeerJson::header(service, type,
                                   fnd::Value::dictionary({{"error", "9"},
                                                           {"msg", "请更新密钥"},
                                                           {"version", options_.keyVersion},
                                                           {"key", LSD::derBase64Of(*pair)},
                                                           {"serverTime", serverTime()}})),
      fnd::Value::dictionary());
}

fnd::Value LotteryServer::keyRequest(const fnd::Value& header, const fnd::Value& data, uint64_t connection) {
  const std::string channel = LSD::text(header["channelNum"]);
  const fnd::Value sealed = data["key"];
  if (!sealed.isString()) return offer(300, 110, false);
  const std::optional<fnd::Bytes> block = accountcrypto::fromBase64(sealed.str());
  const std::optional<fnd::Bytes> plain = block ? pair_->decrypt(*block) : std::nullopt;
  if (!plain || plain->size() != 32 || LSD::text(data["version"]) != options_.keyVersion) return offer(300, 110, false);
  const std::string user = loginOn(connection);
  {
    std::lock_guard lock(mutex_);
    keys_[channel] = ChannelKey{std::string(plain->begin(), plain->end()), user};
    ++registrations_;
  }
  return SubInterfacePeerJson::plainItem(
      SubInterfacePeerJson::header(300, 110, fnd::Value::dictionary({{"error", "0"}, {"serverTime", serverTime()}})),
      fnd::Value::dictionary());
}

fnd::Value LotteryServer::account(const std::string& channel, uint32_t type, const std::string& key) {
  fnd::Value out = fnd::Value::dictionary();
  if (type == 100) {
    std::lock_guard lock(mutex_);
    auto it = users_.find(channel);
    const User user = it == users_.end() ? User{"", 0} : it->second;
    out.set("accountInfo", fnd::Value::dictionary({{"UserName", user.name}, {"Balance", user.balance}, {"Frozen", 0}}));
  }
  return SubInterfacePeerJson::secretItem(
      SubInterfacePeerJson::header(207, type, fnd::Value::dictionary({{"error", "0"}, {"serverTime", serverTime()}})),
      out, key, false);
}

fnd::Value LotteryServer::accountItem(const std::string& channel, uint64_t connection, uint32_t type,
                                      const fnd::Value& opened, const std::string& key) {
  const std::optional<std::string> user = keyUser(channel, connection);
  if (!user)
    return SubInterfacePeerJson::plainItem(
        SubInterfacePeerJson::header(207, 0, fnd::Value::dictionary({{"error", "8"}, {"msg", "密钥无效"}})),
        fnd::Value::dictionary());
  LotteryAccountBook::Answer a;
  a.type = type;
  const std::string named = LSD::text(opened["userid"]);
  if (user->empty() || !book_->hasAccount(*user)) {
    a.error = "4";
    a.msg = "彩票账户不存在";
  } else if (!named.empty() && named != *user) {
    a.error = "4";
    a.msg = "彩票账户与登录用户不符";
  } else {
    a = book_->answer207(*user, opened);
  }
  return SubInterfacePeerJson::secretItem(
      SubInterfacePeerJson::header(207, type, fnd::Value::dictionary({{"error", a.error}, {"msg", a.msg}, {"serverTime", serverTime()}})),
      a.data, key, false);
}

fnd::Value LotteryServer::handle(const fnd::Value& header, const fnd::Value& data, uint64_t connection,
                                 const std::function<fnd::Value()>& before) {
  const uint32_t service = LSD::number(header["service"]);
  const bool secret = LSD::text(header["isSecret"]) == "1";
  if (service == 300) return keyRequest(header, data, connection);
  if (!secret && service >= 200 && service <= 206 && LSD::text(header["iszip"]) == "1") {
    const LotteryAccountBook::Answer paid = book_->order(service, LotteryAccountBook::openOrder(data));
    return SubInterfacePeerJson::plainItem(
        SubInterfacePeerJson::header(service, paid.type, fnd::Value::dictionary({{"error", paid.error}, {"msg", paid.msg}})),
        paid.data);
  }
  if (!secret) {
    fnd::Value answer = before();
    if (!answer.isNil()) return answer;
  }
  if (takeFault(Fault::StrayKeyOffer)) return offer(service, LSD::number(data["type"]), true);
  if (takeFault(Fault::UnknownClass))
    return SubInterfacePeerJson::plainItem(SubInterfacePeerJson::header(299, 990, fnd::Value::dictionary({{"error", "0"}})),
                                           fnd::Value::dictionary());
  if (takeFault(Fault::OverWideNumbers)) {
    fnd::Value h = SubInterfacePeerJson::header(service, LSD::number(data["type"]),
                                                fnd::Value::dictionary({{"error", "0"}}));
    h.set("service", int64_t{70000});
    h.set("pageNumber", 1180591620717411303424.0);
    return SubInterfacePeerJson::plainItem(h, fnd::Value::dictionary());
  }
  if (takeFault(Fault::ZipBomb)) {
    const fnd::Bytes spaces(size_t(16) << 20, ' ');
    fnd::Value h = SubInterfacePeerJson::header(service, LSD::number(data["type"]),
                                                fnd::Value::dictionary({{"error", "0"}, {"iszip", 1}}));
    return fnd::Value::dictionary(
        {{"header", h}, {"data", crypto::base64(SubInterfacePeerJson::compress(spaces, true))}});
  }
  const uint32_t operation = LSD::number(data["type"]) % 1000;
  if (!secret && service >= 200 && service <= 203 && (operation == 118 || operation == 119))
    return sportsDraws(service, data);
  if (!secret && isNumberGameItem(service, data)) return numberGames(service, data);
  if (!secret && isDigitGameItem(service, data)) return digitGames(service, data);
  if (!secret && service == 200 && LSD::number(data["type"]) == 1127100) return singleGameList();
  if (!secret && isLiveItem(service, data)) return live(service, data);
  if (!secret && service == 200 && LSD::number(data["type"]) == 125100) return championList();
  if (!secret && service >= 200 && service <= 202 && operation == 100) return matchLists(service, data);
  if (!secret && (service == 200 || service == 201) && operation == 101) return matchAnalysis(service, data);
  if (!secret && service == 202 && operation == 101) return basketballLineHistory(data);
  if (!secret && service >= 200 && service <= 202 &&
      (operation == 106 || operation == 107 || operation == 108 || operation == 116 || operation == 117))
    return matchDetail(service, data);
  if (!secret && service >= 200 && service <= 203 && service != 201 && operation == 104 && LSD::number(data["type"]) > 1000)
    return projectTickets(service, data, loginOn(connection));
  if (!secret && service == 203 && LSD::number(data["type"]) == 132) return poolFilter(data);
  if (!secret && service == 203 && LSD::number(data["type"]) == 133) return poolFilterFiles(data);
  if (!secret && service == 203 && operation == 100) return poolLists(data);
  if (!secret && service == 203 && operation == 101) return poolAnalysis(data);
  if (!secret && isElevenFiveItem(service, data)) return elevenFive(data);
  if (!secret && isStarFollowItem(service, data)) return starFollow(data, connection);
  if (!secret && service == 200 && LSD::number(data["type"]) == 134) return starProjectToBet(data);
  if (!secret && isQuick3RankingItem(service, data)) return quick3Ranking(service, data, connection);
  if (!secret && isQuick3Item(service, data)) return quick3(data);
  if (!secret && isPoker3Item(service, data)) return poker3(data);
  if (!secret && service >= 204 && service <= 206) return draws(service, data);
  if (!secret && service == 210 && LSD::number(data["type"]) == 902) {
    const LotteryAccountBook::Answer a = book_->receive(data);
    return SubInterfacePeerJson::plainItem(
        SubInterfacePeerJson::header(210, 902, fnd::Value::dictionary({{"error", a.error}, {"msg", a.msg}, {"serverTime", serverTime()}})),
        a.data);
  }
  if (!secret && (service == 209 || service == 210))
    if (fnd::Value answer = information(service, data); !answer.isNil()) return answer;
  if (!secret && service == 209) return home(LSD::number(data["type"]), data);
  if (!secret && service == 208)
    if (fnd::Value answer = optimise(data); !answer.isNil()) return answer;
  if (!secret && service == 208)
    if (fnd::Value answer = stars(data); !answer.isNil()) return answer;
  if (!secret && service == 208)
    if (fnd::Value answer = plans(data, connection); !answer.isNil()) return answer;
  if (!secret && service == 207 && LSD::number(data["type"]) == 129)
    return SubInterfacePeerJson::plainItem(
        SubInterfacePeerJson::header(207, 129, fnd::Value::dictionary({{"error", "0"}, {"serverTime", serverTime()}})),
        LotteryAccountBook::bankLists());
  if (!secret)
    return SubInterfacePeerJson::plainItem(
        SubInterfacePeerJson::header(service, LSD::number(data["type"]),
                                     fnd::Value::dictionary({{"error", "0"}, {"serverTime", serverTime()}})),
        fnd::Value::dictionary());
  // A protected item: the device's key opens its data.
  const std::string channel = LSD::text(header["channelNum"]);
  std::optional<std::string> key = sessionKeyOf(channel);
  const bool current = key && LSD::text(header["version"]) == options_.keyVersion;
  const std::optional<fnd::Bytes> cipher = data.isString() ? accountcrypto::fromBase64(data.str()) : std::nullopt;
  const std::optional<fnd::Bytes> plain = current && cipher ? LSD::aesOpen(*cipher, crypto::md5(crypto::bytesOf(*key))) : std::nullopt;
  const fnd::Value opened = plain ? fnd::json::parse(std::string(plain->begin(), plain->end())) : fnd::Value();
  const bool refuse = takeFault(Fault::Refuse8);
  if (!current || !opened.isDictionary() || refuse)
    return SubInterfacePeerJson::plainItem(
        SubInterfacePeerJson::header(service, 0, fnd::Value::dictionary({{"error", "8"}, {"msg", "密钥无效"}})),
        fnd::Value::dictionary());
  const uint32_t type = LSD::number(opened["type"]);
  {
    std::lock_guard lock(mutex_);
    fnd::Value record = fnd::Value::dictionary(
        {{"service", static_cast<int64_t>(service)}, {"type", static_cast<int64_t>(type)}, {"data", opened}});
    const size_t bytes = keptBytes(record);
    opened_.push(std::move(record), bytes);
  }
  if (service == 207 && LotteryAccountBook::answers(type)) return accountItem(channel, connection, type, opened, *key);
  if (service == 207) return account(channel, type, *key);
  return SubInterfacePeerJson::secretItem(
      SubInterfacePeerJson::header(service, type, fnd::Value::dictionary({{"error", "0"}})), fnd::Value::dictionary(),
      *key, false);
}

}  // namespace quillon::peers
