#pragma once
// The games' rules pages as tour steps ("lottery-rules-<game>"): each game's page opened from the
// buy hall's row, its bar's menu, "玩法介绍", and the rules page over it with the game's help
// file from the news server under the game's title. Quick3's rules are its own steps.

namespace yrk {
class YRKTour;
void registerGameRulesTourSteps(YRKTour& tour);
}  // namespace yrk
