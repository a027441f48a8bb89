#pragma once
// The ball games' prize tiers (see LotteryServerNumberGames.cpp), shared by the number-game orders
// of service 205 and the account book's tickets; and what the bet lines of each game the server
// draws hold, by the server's own rules, so that the book charges what it counts.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Foundation/Value.h"

namespace quillon::peers {

// What the bet objects of a bet description (a parsed list) win at multiple 1 on the draw
// `result` ("01,...|.."), in yuan; 0 for another game, a result of the wrong shape or bets the
// game does not know.
int64_t numberGameWins(uint32_t game, const fnd::Value& bets, const std::string& result);

// Whether `game` is one of the ball games settled by its tiers (2, 3, 4).
bool isBallGame(uint32_t game);

// The notes of bet lines for one issue at multiple 1, and what they cost (yuan).
struct LotteryBetLines {
  int64_t notes = 0, yuan = 0;
};
// `lineOf` added up over a bet description (a parsed list); none for an empty list or when a bet
// is none (not a bet of the game) or holds no note.
std::optional<LotteryBetLines> addBetLines(const fnd::Value& bets,
                                           const std::function<std::optional<LotteryBetLines>(const fnd::Value&)>& lineOf);
// Per game, from the bets as each game's orders read them: the ball games (2 yuan a note, 3 an
// appended big happy note: every choice of drags beside the bankers, area by area), the digit
// games 1, 5, 6, 7 (the notes the bets write out; a description-less order's "betOrderNumbers",
// one note of all the positions' digits per ";"), 11-select-5 204, Quick3 205 (a bet's
// "SelfMultiple" notes) and Poker3 207, 2 yuan a note; none for other games and bets.
std::optional<LotteryBetLines> numberGameLines(uint32_t game, const fnd::Value& bets);
std::optional<LotteryBetLines> digitGameLines(uint32_t game, const fnd::Value& bets, const std::string& betOrderNumbers);
std::optional<LotteryBetLines> elevenFiveLines(const fnd::Value& bets);
std::optional<LotteryBetLines> quick3Lines(const fnd::Value& bets);
std::optional<LotteryBetLines> poker3Lines(const fnd::Value& bets);

}  // namespace quillon::peers
