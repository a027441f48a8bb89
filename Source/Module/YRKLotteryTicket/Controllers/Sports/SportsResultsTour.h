#pragma once

#include <string>

namespace yrk {

class YRKTour;
class YRKTourWalker;

// The lottery section from the left menu, then its third tab, then the row of `game` tapped
// (scrolled into view first); false when the tab does not list the game.
bool openDrawResultsRow(YRKTourWalker& walker, const std::string& game);

// The sports results steps (after the draw results tab's):
//   "lottery-results-football"        tab 2's football row: the newest day's matches on play 胜平负;
//   "lottery-results-football-plays"  its title menu's "让球胜平负": the handicaps beside the home
//                                     teams;
//   "lottery-results-football-calendar" its date button: the calendar over the dimming cover;
//   "lottery-results-football-bet"    its "竞彩足球 投注": the football bet page;
//   "lottery-results-single"          tab 2's single-match row: the newest issue's drawn matches;
//   "lottery-results-single-issues"   its issue button: the list of issues;
//   "lottery-results-single-bet"      its "北京单场 投注": the single-match bet page.
void registerSportsResultsTourSteps(YRKTour& tour);

}  // namespace yrk
