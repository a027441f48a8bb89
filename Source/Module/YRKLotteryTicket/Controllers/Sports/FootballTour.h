#pragma once
// The football match list on the program's tour: from the buy hall's football row to the list in
// its remembered play (the mixed play at first), with the days on sale and a match chosen; then
// that match's option page, opened from its teams line, with a score chosen on its board; and the
// match filter, opened from the list's "筛选", every handicap and league on.

namespace yrk {

class YRKTour;

void registerFootballTourSteps(YRKTour& tour);

}  // namespace yrk
