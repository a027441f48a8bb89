#pragma once
// The tour steps of the lottery information pages: a lottery push ("rt" 401) arrives, the
// person taps "更多" and lands on the draw results, whose "资讯" button opens the news list
// (lottery-news); a row opens the article (lottery-article), whose advertisement strip, once it
// has slid in, opens the lottery web site's activity page in the lottery browser
// (lottery-browser). The lottery section's third tab lists the latest draw of every game
// (lottery-results) and asks again when pulled down (lottery-results-pull); the double colour
// ball's row opens its draw history (lottery-results-history), which pulled up from its foot
// brings its next page (lottery-results-history-more); a draw of that history tapped shows its
// detail with the prize table (lottery-results-detail).

namespace yrk {

class YRKTour;

void registerLotteryInfoTourSteps(YRKTour& tour);

}  // namespace yrk
