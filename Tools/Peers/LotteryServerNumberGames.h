#pragma once
// The ball games' prize tiers (see LotteryServerNumberGames.cpp), shared by the number-game orders
// of service 205 and the account book's tickets.

#include <cstdint>
#include <string>

#include "Foundation/Value.h"

namespace quillon::peers {

// What the bet objects of a bet description (a parsed list) win at multiple 1 on the draw
// `result` ("01,...|.."), in yuan; 0 for another game, a result of the wrong shape or bets the
// game does not know.
int64_t numberGameWins(uint32_t game, const fnd::Value& bets, const std::string& result);

// Whether `game` is one of the ball games settled by its tiers (2, 3, 4).
bool isBallGame(uint32_t game);

}  // namespace quillon::peers
