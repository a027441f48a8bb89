// The basketball models: the entity's cut of the reply, the options of each play, what a
// selection gives the confirmation page, the date groups with their filter and carry-over, the
// model cache, and the ticket's codes, description, order record and limits.
#include <gtest/gtest.h>

#include "Foundation/Json.h"
#include "YRKLTLcLotteryModels.h"
#include "YRKLTLcLotteryTestSupport.h"
#include "YRKLTLcLotteryTicket.h"
#include "YRKLTRequestOrderData.h"

namespace yrk {
namespace YRKLTLcLotteryModels_test {

using test::lcItem;

// Choices are applied last because resetCathectic keeps a tag only where the match already has
// that option on sale; before addOptions there would be nothing to check against. The default item
// has the odds lists of all four plays filled, so a test passes its own item only to close or
// alter a play.
YRKLTLcLotteryMatchModelPtr model(int32_t play, const std::set<uint64_t>& chosen = {},
                                  std::shared_ptr<YRKLTBasketballMMatchItem> item = lcItem(1001, 1)) {
  auto m = YRKLTLcLotteryMatchModel::initWithMatchItem(*item);
  m->addOptions(play);
  m->resetCathectic(chosen);
  return m;
}

// A handicap or total list arrives as odds, line, odds. The entity takes the middle entry as the
// line and keeps the outer two as the prices, so {"1.70", "-5", "1.90"} gives rqs "-5.0" and
// prices 1.70 and 1.90. The line is normalised to one decimal, with a plus sign on positive values
// and none on zero.
TEST(LcLotteryEntity, HandicapAndTotalLinesAreCutFromTheMiddleOfTheirLists) {
  struct Case {
    const char* line;
    const char* rqs;
  } cases[] = {{"7.5", "+7.5"}, {"-5", "-5.0"}, {"0", "0.0"}, {"-3.5", "-3.5"}, {"+2", "+2.0"}};
  for (const auto& c : cases) {
    auto e = YRKLTLcLotteryMatchEntity::initWithMatchItem(*lcItem(1, 1, "NBA", c.line));
    EXPECT_EQ(e->rqs.value_or("?"), c.rqs) << c.line;
    ASSERT_TRUE(e->gameSpListRfsf);
    EXPECT_EQ(*e->gameSpListRfsf, (std::vector<float>{1.70f, 1.90f}));
  }
  // The total is cut the same way but carries no plus sign. The order number comes from the digits
  // of the item's name: "周三007" reads as 7.
  auto e = YRKLTLcLotteryMatchEntity::initWithMatchItem(*lcItem(1, 7));
  EXPECT_EQ(*e->gameSpListDxf, (std::vector<float>{1.70f, 1.90f}));
  EXPECT_EQ(e->totalScore.value_or(""), "165.5");
  EXPECT_EQ(e->orderNumber(), 7);
  EXPECT_EQ(e->gameMatchId, 1u);
}

// A list that can't be read must take down its own play and leave the others sellable, since one
// bad list in the reply should not cost the whole match.
TEST(LcLotteryEntity, AMalformedListClosesOnlyItsPlay) {
  auto item = lcItem(1, 1);
  item->game132 = test::lcOdds({"1.70", "1.90"});  // no line
  // Only the away half of the margins is lost here, yet that closes the margin play as a whole:
  // its flag is cleared even though the home odds are still present.
  item->gameK133 = fnd::Value();
  auto e = YRKLTLcLotteryMatchEntity::initWithMatchItem(*item);
  EXPECT_FALSE(e->gameSpListRfsf);
  EXPECT_FALSE(e->rqs);
  // The item starts at 0xf0, one bit per play; clearing 0x20 and 0x40 for the two closed plays
  // leaves 0x90.
  EXPECT_EQ(e->gameVisible, 0x90u) << "handicap and margin closed, the others open";
  auto handicap = model(132, {}, item);
  EXPECT_TRUE(handicap->options().empty());
  EXPECT_FALSE(handicap->setChosen(0, true)) << "a closed play takes no choice";
  auto mixed = model(135, {}, item);
  // The mixed list keeps all 18 places when a play is missing. Tags are positions, so dropping
  // entries would shift every later tag onto another option. The lost away margins stay at 6 to 11
  // with odds 0 and their usual keys, and the home margins still start at 12.
  ASSERT_EQ(mixed->options().size(), 18u);
  for (uint64_t t = 6; t < 12; ++t) {
    EXPECT_EQ(mixed->options()[t]->odds, 0.f);
    EXPECT_EQ(mixed->options()[t]->key, lcMarginKeys()[t - 6]);
  }
  EXPECT_FLOAT_EQ(mixed->options()[12]->odds, 3.25f);
}

// Fixes the layout the ticket code relies on. In the mixed play 0-1 is win/loss, 2-3 handicap, 4-5
// big/small, 6-11 away margins and 12-17 home margins, so play 134 stands before 133.
TEST(LcLotteryMatchModel, OptionsOfEachPlay) {
  struct Case {
    int32_t play;
    size_t count;
    std::vector<float> first;
  } cases[] = {{131, 2, {1.50f, 2.40f}}, {132, 2, {1.70f, 1.90f}}, {134, 2, {1.70f, 1.90f}},
               {133, 12, {3.00f, 4.10f}}, {135, 18, {1.50f, 2.40f, 1.70f, 1.90f, 1.70f, 1.90f, 3.00f}}};
  for (const auto& c : cases) {
    auto m = model(c.play);
    ASSERT_EQ(m->options().size(), c.count) << c.play;
    for (size_t i = 0; i < c.first.size(); ++i) EXPECT_FLOAT_EQ(m->options()[i]->odds, c.first[i]) << c.play << " " << i;
    // The tag must equal the position, because chosen sets store tags and the ticket looks up odds
    // by using them as indexes.
    for (size_t i = 0; i < c.count; ++i) EXPECT_EQ(m->options()[i]->tag, static_cast<int64_t>(i));
  }
  EXPECT_FLOAT_EQ(model(133)->options()[6]->odds, 3.25f) << "home margins after the away ones";
  EXPECT_EQ(model(133)->options()[11]->key, "26+");
}

// The mixed betOption packs a count of choices per play: win/loss from bit 28, handicap from bit
// 24, big/small from bit 16, margins from bit 8. Tags {0, 3, 7, 13} are one win/loss, one handicap
// and two margins, hence 1, 1 and 2 in those fields. A single play gives the bare count. The type
// bits are 1, 2, 4 and 8 for win/loss, handicap, big/small and margin, so the same row gives 1 + 2
// + 8 = 11.
TEST(LcLotteryMatchModel, WhatASelectionGivesTheConfirmation) {
  struct Case {
    int32_t play;
    std::set<uint64_t> chosen;
    uint64_t betOption;
    uint8_t bits;
    std::optional<std::string> sfc;
    std::string ht;
  } cases[] = {
      {135, {0, 3, 7, 13}, (1u << 28) | (1u << 24) | (2u << 8), 11, "客6-10, 主6-10", "客6-10, 主6-10"},
      {135, {4, 5}, 2u << 16, 4, "", "大分, 小分"},
      {133, {11, 0}, 2, 8, "客1-5, 主26+", ""},
      {131, {1}, 1, 1, std::nullopt, ""},
      {134, {}, 0, 4, std::nullopt, ""},
      {135, {}, 0, 0, "", ""},
  };
  // With nothing chosen a single play still reports its own type bit, while the mixed play reports
  // 0. sfcDesc is nullopt for plays that have no margins and an empty string for a mixed match
  // without a margin choice, so the two cases can be told apart.
  for (const auto& c : cases) {
    auto m = model(c.play, c.chosen);
    SCOPED_TRACE(c.play);
    EXPECT_EQ(m->betOption(), c.betOption);
    EXPECT_EQ(m->gameTypeBits(), c.bits);
    EXPECT_EQ(m->sfcDesc(), c.sfc);
    EXPECT_EQ(m->htDesc(), c.ht);
  }
  EXPECT_TRUE(model(131)->betOdd().empty());
  EXPECT_EQ(model(131, {0, 1})->betOdd().size(), 2u);
  // The mixed odds are the merge analysis: a win/loss and the big side, any margin.
  const auto merged = model(135, {1, 4})->betMergeOdd();
  // Both picks can come true in one result, so each gives an entry: 2.40 for tag 1 and 1.70 for
  // tag 4.
  ASSERT_EQ(merged.maxArray.size(), 2u);
  EXPECT_FLOAT_EQ(merged.maxArray[0], 2.40f);
  EXPECT_FLOAT_EQ(merged.maxArray[1], 1.70f);
}

// The refreshed list drops 301 and inserts 303, so 302 moves from row 1 to row 0 while 305 stays
// at row 2. Copying by row would put 302's choice on 303; pairing by day and number does not.
TEST(LcLotteryGameModel, SelectionsCarryOverByDateGroupAndOrderNumber) {
  auto old = test::lcGameModel({{20261230, "12-30", {lcItem(301, 301), lcItem(302, 302), lcItem(305, 305)}}}, 131);
  old->matchModelAtOrigIndexPath({0, 0})->setChosen(0, true);
  old->matchModelAtOrigIndexPath({0, 1})->setChosen(1, true);
  old->matchModelAtOrigIndexPath({0, 2})->setChosen(0, true);
  auto now = test::lcGameModel({{20261230, "12-30", {lcItem(302, 302), lcItem(303, 303), lcItem(305, 305)}},
                                {20261231, "12-31", {lcItem(401, 301)}}},
                               131);
  // The new model must have its options loaded before this call, which lcGameModel does, because
  // carried choices are checked against what the new match sells.
  now->copyCathecticOptions(*old);
  EXPECT_EQ(now->matchModelAtOrigIndexPath({0, 0})->cathectic(), (std::set<uint64_t>{1}));
  EXPECT_TRUE(now->matchModelAtOrigIndexPath({0, 1})->cathectic().empty());
  EXPECT_EQ(now->matchModelAtOrigIndexPath({0, 2})->cathectic(), (std::set<uint64_t>{0}));
  EXPECT_TRUE(now->matchModelAtOrigIndexPath({1, 0})->cathectic().empty()) << "another day's 301 is not old 301";
  EXPECT_EQ(now->selectedMatchCount(), 2u);
}

// Order number 5 of the same day now belongs to match 9002 instead of 9001. The choice was made
// for another game, so the equal number alone must not carry it.
TEST(LcLotteryGameModel, AnEqualNumberWithAnotherMatchIdPassesNothing) {
  auto old = test::lcGameModel({{1, "d", {lcItem(9001, 5)}}}, 133);
  old->matchModelAtOrigIndexPath({0, 0})->setChosen(3, true);
  auto now = test::lcGameModel({{1, "d", {lcItem(9002, 5)}}}, 133);
  now->copyCathecticOptions(*old);
  EXPECT_EQ(now->selectedMatchCount(), 0u);
}

TEST(LcLotteryGameModel, AMixedChoiceOnAPlayNoLongerSoldIsNotCarriedOver) {
  auto old = test::lcGameModel({{1, "d", {lcItem(7001, 1)}}}, 135);
  // One choice from each play: 1 is win/loss, 2 handicap, 4 big/small and 8 an away margin.
  old->matchModelAtOrigIndexPath({0, 0})->resetCathectic({1, 2, 4, 8});
  ASSERT_EQ(old->matchModelAtOrigIndexPath({0, 0})->cathectic().size(), 4u);
  // The refreshed reply no longer sends the handicap line and has closed big/small.
  auto item = lcItem(7001, 1);
  item->game132 = fnd::Value();
  // Clearing 0x80 closes big/small although its odds list is still full, while the handicap closes
  // through its missing list. Either cause is enough.
  item->gameVsible = 0x70;
  auto now = test::lcGameModel({{1, "d", {item}}}, 135);
  now->copyCathecticOptions(*old);
  const auto m = now->matchModelAtOrigIndexPath({0, 0});
  EXPECT_EQ(m->cathectic(), (std::set<uint64_t>{1, 8})) << "win/loss and the margin stay; the closed plays go";
  EXPECT_EQ(m->gameTypeBits(), 1 | 8);
  EXPECT_FALSE(m->setChosen(3, true));
  EXPECT_FALSE(m->setChosen(5, true));
  // resetCathectic replaces the earlier set and applies the same check: 1 and 8 go because they
  // are not in the new set, 2 and 5 are refused as closed, 0 and 17 remain.
  m->resetCathectic({0, 2, 5, 17});
  EXPECT_EQ(m->cathectic(), (std::set<uint64_t>{0, 17}));
}

// Selections are kept by their place in the original list, so filtering changes what is shown and
// never what is bet.
TEST(LcLotteryGameModel, TheFilterHidesRowsButNotSelections) {
  auto m = test::lcGameModel({{1, "d1", {lcItem(1, 1, "NBA"), lcItem(2, 2, "CBA")}}, {2, "d2", {lcItem(3, 1, "NBA")}}}, 131);
  EXPECT_EQ(m->filterList(), m->origEntityList()) << "the shown list is the reply's own at first";
  // The chosen match is the CBA one, which the next filter hides; it must still be counted and
  // found under its original path {0, 1}.
  m->matchModelAtOrigIndexPath({0, 1})->setChosen(0, true);
  m->setSectionCollapse(1, true);
  m->setFilterSet({"NBA"});
  EXPECT_EQ(m->dateCount(), 2u);
  EXPECT_EQ(m->matchCountInSection(0), 1u);
  EXPECT_TRUE(m->isSectionCollapse(1)) << "the folded flag goes to the new group";
  EXPECT_EQ(m->selectedMatchCount(), 1u);
  EXPECT_EQ(m->selectedMatchIndexPaths(), (std::vector<YRKLTLcIndexPath>{{0, 1}}));
  const auto before = m->filterList();
  m->setFilterSet({"NBA"});
  EXPECT_EQ(m->filterList(), before) << "an equal set rebuilds nothing";
  // No match is of this competition, yet both date groups remain, with no rows. The count over the
  // original list below ignores the filter now in force.
  m->setFilterSet({"欧篮"});
  EXPECT_EQ(m->dateCount(), 2u);
  EXPECT_EQ(m->matchCountInSection(0) + m->matchCountInSection(1), 0u);
  EXPECT_EQ(m->matchCountInOrigList({"NBA"}), 2u);
  m->expandAll();
  EXPECT_FALSE(m->isSectionCollapse(1));
}

// The plays are gathered over all matches and listed in option order, 131, 132, 134, 133, whatever
// the order of choosing. Tag 9 on the first match and 5 on the second therefore give 134 before
// 133.
TEST(LcLotteryGameModel, PlaysOfTheSelectionInTheirOrder) {
  auto m = test::lcGameModel({{1, "d", {lcItem(1, 1), lcItem(2, 2)}}}, 135);
  EXPECT_TRUE(m->gameTypes().empty());
  m->matchModelAtOrigIndexPath({0, 0})->setChosen(9, true);
  m->matchModelAtOrigIndexPath({0, 1})->setChosen(5, true);
  EXPECT_EQ(m->gameTypes(), (std::vector<int32_t>{134, 133}));
  m->matchModelAtOrigIndexPath({0, 1})->setChosen(2, true);
  m->matchModelAtOrigIndexPath({0, 1})->setChosen(0, true);
  EXPECT_EQ(m->gameTypes(), (std::vector<int32_t>{131, 132, 134, 133}));
}

// Each open needs its own close, so a page that closes first doesn't take the models from another
// still using them. The extra close must leave 0: from -1 the next open would only reach 0.
TEST(LcLotteryDataCache, TheLastCloseDropsTheModels) {
  YRKLTLcLotteryDataCache cache;
  cache.openDataCache();
  cache.openDataCache();
  cache.addGameModel(test::lcGameModel({}, 131), 131);
  cache.closeDataCache();
  EXPECT_TRUE(cache.gameModelWithType(131));
  cache.closeDataCache();
  EXPECT_FALSE(cache.gameModelWithType(131));
  cache.closeDataCache();
  EXPECT_EQ(cache.referenceCount(), 0) << "never below 0";
}

// ---------------------------------------------------------------- the ticket

namespace tk = YRKLTLcLotteryTicket;

// Builds a one-day bet with match ids from 1001 and order numbers from 1. The chosen sets repeat
// in turn when there are fewer than matches, so {{0}, {7}} over three matches gives 0, 7, 0; at
// least one set is needed. Modes are left empty for the test to fill.
tk::Bet bet(int32_t play, int matches, const std::vector<std::set<uint64_t>>& chosen) {
  std::vector<std::shared_ptr<YRKLTBasketballMMatchItem>> items;
  for (int i = 0; i < matches; ++i) items.push_back(lcItem(1001 + static_cast<uint64_t>(i), i + 1));
  tk::Bet b;
  b.lotteryType = play;
  b.gameModel = test::lcGameModel({{20261230, "2026-12-30 周三", items}}, play);
  for (int i = 0; i < matches; ++i) {
    b.gameModel->matchModelAtOrigIndexPath({0, i})->resetCathectic(chosen[static_cast<size_t>(i) % chosen.size()]);
    b.selected.push_back({0, i});
  }
  return b;
}

TEST(LcLotteryTicket, DefaultPassModes) {
  struct Case {
    int32_t play;
    size_t matches;
    const char* mode;
  } cases[] = {{133, 1, "单关"}, {133, 2, ""}, {131, 2, "2串1"}, {135, 2, "2串1"}, {134, 3, ""}, {132, 1, ""}};
  for (const auto& c : cases) {
    auto m = tk::defaultPassMode(c.play, c.matches);
    EXPECT_EQ(m ? m->name() : "", c.mode) << c.play << " " << c.matches;
  }
}

// Index 0 of win/loss and handicap is coded "0", but index 0 of big/small is "3", as the big side
// comes first there. Margin codes begin with 1 for away and 0 for home.
TEST(LcLotteryTicket, OptionCodesOfEveryPlay) {
  struct Case {
    int32_t play;
    uint64_t index;
    const char* code;
  } cases[] = {{131, 0, "0"},     {131, 1, "3"},      {132, 1, "3"},      {134, 0, "3"},      {134, 1, "0"},
               {133, 0, "11"},    {133, 5, "16"},     {133, 6, "01"},     {133, 11, "06"},    {135, 0, "0&131"},
               {135, 3, "3&132"}, {135, 4, "3&134"},  {135, 5, "0&134"},  {135, 6, "11&133"}, {135, 17, "06&133"}};
  for (const auto& c : cases) EXPECT_EQ(tk::optionCode(c.play, c.index), c.code) << c.play << " " << c.index;
}

TEST(LcLotteryTicket, TheDescriptionAndOrderOfATwoMatchBet) {
  auto b = bet(135, 2, {{3, 0, 13, 4}, {1}});
  b.modes = {tk::defaultPassMode(135, 2)};
  b.gameModel->matchModelAtOrigIndexPath({0, 0})->setMark(true);
  const uint64_t n = tk::notes(b);
  EXPECT_EQ(n, 4u) << "win/loss, handicap, big/small and a margin, each with the other match's win";
  const fnd::Value d = tk::betDescription(b, n);
  EXPECT_EQ(d["type"].str(), "JczqFushi");
  // Tags come out of the set as 0, 3, 4, 13, which is plays 131, 132, 134, 133; the sort moves the
  // margin ahead of big/small, and the odds must move with their codes. Tag 13 is home margin 13 -
  // 12 = 1, the second one, so "02" at 4.35.
  EXPECT_EQ(fnd::json::write(d["Bet"][0]["BetOption"]), R"(["0&131","3&132","02&133","3&134"])")
      << "stable by play, 131 before 132 before 133 before 134";
  EXPECT_EQ(fnd::json::write(d["Bet"][0]["SpList"]), R"(["1.50","1.90","4.35","1.70"])");
  // This field carries the match id, not the daily order number, which is 1 here.
  EXPECT_EQ(d["Bet"][0]["OrderNumber"].intValue(), 1001);
  EXPECT_TRUE(d["Bet"][0]["IsDan"].boolValue());
  EXPECT_EQ(fnd::json::write(d["Galls"]), "[1]");
  EXPECT_EQ(fnd::json::write(d["GgType"]), R"(["2-1"])");
  EXPECT_FALSE(d["IsSingle"].boolValue());

  auto order = tk::orderData(b, n, 3);
  EXPECT_EQ(order->type, 135102u);
  EXPECT_EQ(order->gameTypeId.value_or(""), "135");
  EXPECT_EQ(order->gameId.value_or(""), "20261230");
  EXPECT_EQ(order->betOrderNumbers.value_or(""), ",1001,1002,");
  EXPECT_EQ(order->projectBetTypeName.value_or(""), "普通过关");
  // 4 notes, 3 times, at 2 yuan a note make 24.
  EXPECT_EQ(order->totalAmount, 24u);
  EXPECT_EQ(order->firstBuyAmmount.value_or(""), "24");
  EXPECT_EQ(order->ggtype.value_or(""), "2-1");
  EXPECT_EQ(order->passTypeDescription.value_or(""), "2串1");
  // The record's text holds the description once escaped: reading it back gives it unchanged.
  const fnd::Value sent = fnd::json::parse(order->getRequestDataString().value());
  // Parsed twice because the description is JSON text stored as a string inside the JSON record.
  EXPECT_EQ(fnd::json::parse(sent["betDescription"].str()), d);
}

// The banker cap follows the plays chosen, so one margin pick brings the mixed bet down from 8 to
// the margin play's 4.
TEST(LcLotteryTicket, BankerLimitsAndOrderLimits) {
  EXPECT_EQ(tk::maxDanCount(bet(131, 3, {{0}})), 8u);
  EXPECT_EQ(tk::maxDanCount(bet(133, 3, {{0}})), 4u);
  EXPECT_EQ(tk::maxDanCount(bet(135, 3, {{0}, {7}})), 4u) << "a margin choice in the mixed bet";
  auto b = bet(131, 2, {{0}});
  EXPECT_EQ(tk::canOrder(b, 1, 1).value_or(""), "请选择过关方式");
  b.modes = {tk::defaultPassMode(131, 2)};
  EXPECT_EQ(tk::canOrder(b, 1'000'001, 1).value_or(""), "土豪对不起,我们最多只能处理100万注");
  // 600,000 notes twice over cost 2.4 million yuan and are refused; 500,000 twice over cost
  // exactly 2 million and pass, so the limit itself is allowed.
  EXPECT_EQ(tk::canOrder(b, 600'000, 2).value_or(""), "土豪对不起,我们最多只能处理200万元");
  EXPECT_FALSE(tk::canOrder(b, 500'000, 2));
}

TEST(LcLotteryTicket, ModesNoLongerOfferedAreDropped) {
  auto b = bet(131, 3, {{0}});
  b.modes = {LotteryPassMode::passMode(LotteryPassMode::getPassModeWithNeed(2, 1)),
             LotteryPassMode::passMode(LotteryPassMode::getPassModeWithNeed(3, 1))};
  EXPECT_EQ(tk::filterModes(b).size(), 2u);
  // With two matches left a mode needing three can't be met. filterModes returns the kept modes
  // and leaves the bet's own list as it was.
  b.selected.pop_back();
  const auto kept = tk::filterModes(b);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0]->name(), "2串1");
  EXPECT_EQ(tk::notesText(0, 1), "0注 1倍 0元");
  EXPECT_EQ(tk::bonusText({}, 1), "奖金范围: 0.00~0.00");
}

// Heights are for a 320 wide screen. A mixed row starts at 68 with a win/loss choice or 39
// without, adds 29 each for handicap and big/small, and adds the measured margin text if there is
// one.
TEST(LcLotteryTicket, RowHeightsByPlay) {
  EXPECT_EQ(tk::rowHeight(131, *model(131, {0}), 320), 67);
  EXPECT_EQ(tk::rowHeight(135, *model(135, {2}), 320), 39 + 29) << "a handicap line only";
  EXPECT_EQ(tk::rowHeight(135, *model(135, {0}), 320), 68);
  const double line = tk::heightOfContent("客1-5", 320);
  EXPECT_GE(line, 29) << "a short margin text still takes a line of 29";
  EXPECT_EQ(tk::rowHeight(135, *model(135, {0, 2, 4, 6}), 320), 68 + 29 + 29 + line);
  EXPECT_EQ(tk::rowHeight(133, *model(133, {0}), 320), line + 39);
  std::set<uint64_t> all;
  for (uint64_t i = 0; i < 12; ++i) all.insert(i);
  EXPECT_GT(tk::rowHeight(133, *model(133, all), 320), line + 39) << "a long margin text grows the row";
}

}  // namespace YRKLTLcLotteryModels_test
}  // namespace yrk
