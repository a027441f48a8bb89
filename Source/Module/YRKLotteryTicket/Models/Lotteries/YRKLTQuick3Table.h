#pragma once
// The Quick3 table and its lines, without views.
//
// YRKLTQuick3Table: the six pages of the betting table (0 "和值", 1 "对子", 2 "豹子", 3 "顺子",
// 4 "二不同号", 5 "三不同号"), each a list of captioned groups of option buttons (tag, number,
// play, prize in yuan per 2-yuan note, buttons per row). Only the sum buttons show their prize;
// the first button of a page carries the "遗漏:" caption. Chips: type 0 is 2 yuan, 1 is 10 yuan,
// 3 is 50 yuan (the note's chip slot); chipValue gives 2, 10, 0, 50 for types 0-3, 0 otherwise.
//  - breakevenText: over the staked options (money m, prize p): e = (m / 2) x p, S = sum of m,
//    B the largest e, L the smallest non-zero e (999999 without one): "若中奖：奖金%d至%d元，盈利
//    %d至%d元" (L, B, L - S, B - S) when B is not 0 and differs from L, "若中奖：奖金%d元，盈利%d元"
//    (B, B - S) when they agree, else "" (no line). Profit may be negative.
//  - missCounts: the home reply's eight miss entries mapped onto the page's buttons (tag ->
//    count); none when the reply holds no draw ("Result" empty) -> every button "-"; and
//    "unchanged" when the miss list has other than eight entries.
//  - randomNote / noteForSum: a sum note of one chip (chip types above 3 use the 10-yuan slot),
//    on the sum of three random dice or on a given sum (3 to 18).
//
// YRKLTQuick3Lines: what the betting list does with lines.
//  - listText, orderName and typeCode of a play (kind 0 sum: 93 for "3" and "18", else 91; 1 97;
//    2 96; 3 93; 4 92; 5 and 6 94; 7 95; 8 98; other 0);
//  - lineObject: one line's bet object, written by the bet-object writer (escaped JSON):
//    {"__type": "NmgksFushi","SscGameType":c,"BetCount":1,"FirstNums":f[,"SecondNums":s],
//    "SelfMultiple":money/2}; sendOrderStr: "[" objects "," ... "]";
//  - betTypeName: none without lines, "混合" for mixed plays, else the play's order name; lines
//    all of the straight single (which goes out with the three-different code 94) are named
//    "三不同号" as that code is;
//  - minGain: smallest non-zero win (amount x money / 2) minus the total cost, 0 when none wins;
//  - totals: notes = money / 2, amount = multiple x issues x money (below 1 counts 1), 64-bit.
// Any thread; values only.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "YRKLTQuick3Note.h"

namespace yrk {

namespace YRKLTQuick3Table {

constexpr int kPages = 6;

struct Option {
  int tag;
  std::string number;
  int play;
  int prize;
};

struct Group {
  std::string caption;
  int perRow;
  std::vector<Option> options;
};

const std::vector<std::string>& pageTitles();
const std::vector<Group>& groupsOf(int page);
// Every option of a page, in the page's button order.
std::vector<Option> optionsOf(int page);
// A fresh note of an option (the page's first option carries the miss caption).
std::shared_ptr<YRKLTQuick3Note> noteOf(const Option& option, bool first);
int sumPrize(int sum);
int chipValue(int chipType);
int chipSlot(int chipType);
// The chip type the tables share across pages and visits (the lottery data centre's).
int sharedChipType();
void setSharedChipType(int chipType);

struct Staked {
  int money;
  int prize;
};
std::string breakevenText(const std::vector<Staked>& staked);

// Tag -> missing count ("-" when there is no draw); none: leave the buttons as they are.
std::optional<std::map<int, std::string>> missCounts(int page, const YRKLTInterface204SubType1100* home);

// Sum notes: `dice` draws a face 0-5 (the generator's value modulo 6).
std::shared_ptr<YRKLTQuick3Note> noteForSum(int chipType, int sum);
std::shared_ptr<YRKLTQuick3Note> randomNote(int chipType);

}  // namespace YRKLTQuick3Table

namespace YRKLTQuick3Lines {

std::string listText(int play);
std::optional<std::string> orderName(int play);
int typeCode(int play, const std::optional<std::string>& betNumber);
std::optional<std::string> lineObject(const YRKLTQuick3Note& note);
std::string sendOrderStr(const std::vector<std::shared_ptr<YRKLTQuick3Note>>& lines);
std::optional<std::string> betTypeName(const std::vector<std::shared_ptr<YRKLTQuick3Note>>& lines);
int64_t minGain(const std::vector<std::shared_ptr<YRKLTQuick3Note>>& lines);

struct Totals {
  int64_t notes = 0, issues = 1, multiple = 1, amount = 0;
};
Totals totals(const std::vector<std::shared_ptr<YRKLTQuick3Note>>& lines, int64_t multiple, int64_t issues);

}  // namespace YRKLTQuick3Lines

}  // namespace yrk
