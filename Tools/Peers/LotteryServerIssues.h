#pragma once
// The lottery server's games, issues and draws (LotteryServer.cpp), as the files of its games use
// them; for the server's own files only.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Value.h"

namespace quillon::peers::LotteryServer_detail {

struct Game;
const Game* gameOf(uint32_t service, uint32_t game);
// The result issue `n` is (or will be) drawn with, its draw time and name; the newest issue drawn
// by `now`; a time as "yyyy-MM-dd HH:mm:ss".
std::string resultOf(const Game& g, int64_t n);
int64_t drawTimeOf(const Game& g, int64_t n);
int64_t lastDrawn(const Game& g, int64_t now);
std::string issueName(const Game& g, int64_t n);
std::string timeText(int64_t when);
// The server's one mixing of a seed into a hash, for what follows from the seed alone.
uint64_t mix(uint64_t x);
// The oldest issue the draw list holds.
int64_t firstIssue(const Game& g);
// The issue named `name` among those listed by `now` (up to two past the newest drawn).
std::optional<int64_t> issueNumber(const Game& g, const std::string& name, int64_t now);

// A ten-minute game's selling hours: an issue sells for the ten minutes before its draw, from
// the day's first draw to its last (seconds of the day, server time).
struct SellingHours {
  int64_t firstDraw, lastDraw;
};
// The ten-minute games' first draw of a day, 09:10.
constexpr int64_t kFirstFastDraw = 9 * 3600 + 600;
// The ten-minute games' issues (11-select-5, Quick3, Poker3) are drawn in their selling hours
// only and named by them: "yyMMddNN", NN the issue's number of the day from 01 (09:10) on;
// issueName of an issue outside them is "". The daily games' names are "yyyy" and the day of the
// year ("%03d").
// Whether issue `n` is drawn in those hours.
bool sells(const Game& g, const SellingHours& hours, int64_t n);
// Whether issue `n` is drawn at all (a game named by its selling hours draws in them only).
bool drawn(const Game& g, int64_t n);
// The first issue drawn after `n`.
int64_t nextDrawn(const Game& g, int64_t n);
// Whether the game's issues are named by its selling hours, and those hours (the ten-minute
// games).
bool namedByHours(const Game& g);
const SellingHours& hoursOf(const Game& g);
// The issue on offer at `now`: the one drawn at the next mark while the game sells, else the
// next morning's first.
int64_t issueOnOffer(const Game& g, const SellingHours& hours, int64_t now);
// The newest issue drawn in selling hours by `now` (none when the draw list holds none).
std::optional<int64_t> lastSold(const Game& g, const SellingHours& hours, int64_t now);
// A ten-minute game's home data at `now`: "model" {"CombinationBuyDeadline" (the draw time of
// issue `n`, on offer), "GameId", "GameName", "GameStatusId" 1 selling (its last ten minutes),
// 2 before sales open}, "drawInfo" {"Result", "GameName"} of the issue `last` (empty without
// one), "miss" and "serverTime".
fnd::Value fastHome(const Game& g, int64_t n, std::optional<int64_t> last, fnd::Value miss, int64_t now);

// The pools (203, games 101-104; LotteryServer.cpp): issue `n` is named and drawn on its day, sells
// until 10:50 of it; the issue on sale at `now`; its matches' marks (one text a match: "3", "1",
// "0" for 101/102); a match of the issue (as the lists give it); its tiers' prizes (yuan, once the
// issue is settled a day after its draw).
std::string poolIssueName(int64_t n);
int64_t poolDrawTime(int64_t n);
int64_t poolOnSale(int64_t now);
std::vector<std::string> poolMarksOf(uint32_t game, int64_t n);
fnd::Value poolMatchOf(uint32_t game, int64_t n, int i);
int poolMatchCount(uint32_t game);
// The issue named `issue` among those drawn or on offer by `now`; none for another name.
std::optional<int64_t> poolIssueNumber(const std::string& issue, int64_t now);
// The home win, draw and away win odds of match i of issue n, as its match list offers them.
std::array<double, 3> poolOdds(uint32_t game, int64_t n, int i);
struct PoolTiers {
  int64_t first14 = 0, second14 = 0, first9 = 0;
};
PoolTiers poolTiers(int64_t n);

}  // namespace quillon::peers::LotteryServer_detail
