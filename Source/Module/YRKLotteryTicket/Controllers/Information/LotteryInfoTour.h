#pragma once
// The tour steps of the lottery information pages: a lottery push ("rt" 401) arrives, the
// person taps "更多" and lands on the draw results, whose "资讯" button opens the news list
// (lottery-news); a row opens the article (lottery-article).

namespace yrk {

class YRKTour;

void registerLotteryInfoTourSteps(YRKTour& tour);

}  // namespace yrk
