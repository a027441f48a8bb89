#pragma once

namespace yrk {

class YRKTour;

// The Beijing single-match and world-cup steps (after the football ticket's):
//   "lottery-single-match"       the hall's "北京单场" row, the first match's home win chosen on the
//                                win/draw/loss play, "确定": the ticket on 单关 with its figures;
//   "lottery-single-match-paid"  that ticket paid with the demonstration user's password;
//   "lottery-world-cup"          the champion bet's confirmation page. No page of the program opens
//                                it (its team list is another module's), so the walk presents it
//                                over the buy hall as its own modal navigation, with two teams
//                                picked (巴西 at 4.50, 德国 at 12.00) and the multiple 3 typed.
void registerSingleMatchTourSteps(YRKTour& tour);

}  // namespace yrk
