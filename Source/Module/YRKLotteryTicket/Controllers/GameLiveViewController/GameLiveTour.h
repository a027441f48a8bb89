#pragma once
// The live scores' tour steps: the match live page from the football list's analysis row, its
// tabs (curves with the cursor, breakeven, odds history), its fast bet back into the football
// list, and the live-score hall (which nothing in the program opens: the tour presents it).

namespace yrk {
class YRKTour;
void registerGameLiveTourSteps(YRKTour& tour);
}  // namespace yrk
