#pragma once

namespace yrk {

class YRKTour;

// The football pools steps, from the buy hall's rows:
//   "lottery-pools"          "胜负彩": the issue on sale, a home win on every match, the third
//                            match's analysis row open under it;
//   "lottery-pools-presale"  the issue drop-down's pre-sale issue: "预售期", a choice refused;
//   "lottery-pools-pick9"    "任选九": ten matches (the tenth doubled), "确定", two bankers marked
//                            on the confirmation: "已选10场 共15注 30元", "最多可中8个一等奖";
//   "lottery-pools-paid"     that ticket paid with the demonstration user's password (after
//                            "lottery-welcome-login");
//   "lottery-pools-filter"   "胜负彩" with three matches doubled, the filter step (no control of
//                            the bet page offers it: the walk takes it), "1的个数" at most 1 and
//                            "完成": the server's "过滤前:8注 过滤后:4注" over the filter page.
//   "lottery-pools-draw"     the draw results tab's pools row, its history's newest draw: the
//                            draw's detail with the match list folded out and the prize grids;
void registerPoolsTourSteps(YRKTour& tour);

}  // namespace yrk
