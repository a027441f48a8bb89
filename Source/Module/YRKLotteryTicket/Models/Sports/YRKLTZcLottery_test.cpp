/*
 * Tests the models behind the pool games 101 and 102 and the order made from them. matchItems
 * builds a match list as the service would send it, issue loads one into a game entity, and the
 * tests then tag and mark matches through matchModelAtIndex. The model tests check what reloads, a
 * switch of issue and opened analysis rows do to that state. The ticket tests hand the same kind
 * of entity to YRKLTZcLotteryTicket and parse its JSON bet description, so tags and marks must be
 * set before counts or orders are taken.
 */
#include <gtest/gtest.h>

#include "Foundation/Json.h"
#include "YRKLTMatchAnalysisReplies.h"
#include "YRKLTRequestOrderData.h"
#include "YRKLTZcLotteryModels.h"
#include "YRKLTZcLotteryTicket.h"

namespace yrk {
namespace {

// Takes order numbers rather than a count, so a test can leave some matches out of a reload. Order
// 3 becomes match 9003 with 主3 against 客3. Odds are text, and the trailing zero of 3.10 shows
// later whether an order keeps that text.
std::vector<std::shared_ptr<YRKLTFootballMatchItem>> matchItems(std::vector<int> orders) {
  std::vector<std::shared_ptr<YRKLTFootballMatchItem>> out;
  for (int o : orders) {
    auto m = std::make_shared<YRKLTFootballMatchItem>();
    m->matchId = std::to_string(9000 + o);
    m->orderNumber = std::to_string(o);
    m->homeName = "主" + std::to_string(o);
    m->awayName = "客" + std::to_string(o);
    m->homeRank = "[1]";
    m->awayRank = "[2]";
    m->odds = {"2.5", "3.10", "4"};
    out.push_back(m);
  }
  return out;
}

// Index and order number differ by one: index 0 holds order 1, and index 13 holds order 14 of a
// full issue. The item list is a local that ends with this call, so the entity must keep for
// itself what it needs.
std::shared_ptr<YRKLTZcLotteryGameEntity> issue(int count, int32_t type = 101) {
  YRKLTFootballGameItem g;
  g.gameId = "25001";
  g.gameName = "25001";
  g.gameStatusId = 3;
  auto e = std::make_shared<YRKLTZcLotteryGameEntity>(g);
  std::vector<int> orders;
  for (int i = 1; i <= count; ++i) orders.push_back(i);
  auto items = matchItems(orders);
  e->setMatchItems(&items, type);
  return e;
}

TEST(ZcLotteryModelTest, ReloadsCarryChoicesByOrderNumberOnly) {
  auto e = issue(14);
  e->matchModelAtIndex(2)->addTag(0);
  e->matchModelAtIndex(2)->addTag(2);
  e->matchModelAtIndex(13)->addTag(1);
  e->matchModelAtIndex(2)->setMark(true);
  auto again = matchItems({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
  e->setMatchItems(&again, 101);
  EXPECT_EQ(e->matchModelAtIndex(2)->cathectic(), (std::set<uint32_t>{0, 2}));
  EXPECT_EQ(e->matchModelAtIndex(13)->cathectic(), (std::set<uint32_t>{1}));
  // The same 14 matches came again: the tags survive the reload, the mark does not.
  EXPECT_FALSE(e->matchModelAtIndex(2)->isMark());
  // Order 3 is still at index 2 and keeps its tags. Order 14 is no longer in the list, so its
  // choice goes with it and index 2 is the only one selected.
  auto shorter = matchItems({1, 2, 3, 5, 6});
  e->setMatchItems(&shorter, 101);
  EXPECT_EQ(e->selectedMatchIndexs(), (std::vector<size_t>{2}));
  e->setMatchItems(nullptr, 101);
  // A null list given to a loaded entity leaves an empty list. A missing one means that no list
  // was ever set, as the second issue in the next test shows.
  ASSERT_TRUE(e->matchModels());
  EXPECT_TRUE(e->matchModels()->empty());

  auto one = issue(1);
  auto m = one->matchModelAtIndex(0);
  EXPECT_EQ(m->itemAtIndex(0)->title(), "主1");
  EXPECT_EQ(m->itemAtIndex(0)->append(), "[1]");
  EXPECT_EQ(m->itemAtIndex(1)->title(), "VS");
  EXPECT_EQ(m->itemAtIndex(1)->append(), "");
  EXPECT_DOUBLE_EQ(m->itemAtIndex(0)->odds(), 2.5);
  // The expected value passes through float. 3.10 rounded to float is not the double 3.10, so this
  // holds only for odds of float precision; 2.5 above is exact in both.
  EXPECT_DOUBLE_EQ(m->itemAtIndex(1)->odds(), static_cast<double>(3.10f));
  // Type 103 gives a match without any options, so itemAtIndex has nothing to return there.
  EXPECT_TRUE(issue(1, 103)->matchModelAtIndex(0)->options().empty());
}

TEST(ZcLotteryModelTest, GameModelFillsOnlyTheFirstIssueAndKeepsIssuesApart) {
  std::vector<std::shared_ptr<YRKLTFootballGameItem>> games;
  for (const char* id : {"25001", "25002"}) {
    auto g = std::make_shared<YRKLTFootballGameItem>();
    g->gameId = id;
    g->gameName = id;
    g->combinationBuyDeadline = "2025-03-08 21:30:00";
    g->gameStatusId = -1;
    games.push_back(g);
  }
  auto items = matchItems({1, 2, 3});
  YRKLTZcLotteryGameModel model(games, &items, 102);
  ASSERT_EQ(model.gameEntityList().size(), 2u);
  EXPECT_EQ(model.index(), 0u);
  EXPECT_EQ(model.gameEntity(), model.gameEntityList()[0]);
  EXPECT_EQ(model.gameEntity()->gameId(), 25001u);
  EXPECT_EQ(model.gameEntity()->endTime(), "2025-03-08 21:30:00");
  // The status went in as -1 and is read back unsigned; it must not come out as one of the two
  // states named below.
  const uint64_t status = model.gameEntity()->gameStatusId();
  EXPECT_TRUE(status != YRKLTZcLotteryGameEntity::kOnSale && status != YRKLTZcLotteryGameEntity::kPreSale);
  ASSERT_TRUE(model.gameEntity()->matchModels());
  EXPECT_EQ(model.gameEntity()->matchModels()->size(), 3u);
  const auto& second = model.gameEntityList()[1];
  EXPECT_FALSE(second->matchModels()) << "none until its own list comes";
  EXPECT_THROW(second->matchModelAtIndex(0), std::exception);
  // Three matches were loaded, so index 3 is the first one past the end and throws instead of
  // returning null.
  EXPECT_THROW(model.gameEntity()->matchModelAtIndex(3), std::exception);

  // The second issue's first list takes nothing from the first issue's choices.
  model.gameEntity()->matchModelAtIndex(0)->addTag(0);
  // Both issues now hold order number 1, yet the tag on the first issue's match must not appear in
  // the second: choices carry over only within one entity.
  model.setMatchItems(&items, 1, 102);
  model.setMatchItems(&items, 2, 102);  // past the end: nothing
  EXPECT_TRUE(second->selectedMatchIndexs().empty());
  EXPECT_EQ(model.gameEntity()->selectedMatchIndexs(), (std::vector<size_t>{0}));
  model.setIndex(1);
  EXPECT_EQ(model.gameEntity(), second);

  // With no issues at all the current entity is null, so callers have to test it before use.
  YRKLTZcLotteryGameModel empty({}, nullptr, 101);
  EXPECT_EQ(empty.gameEntity(), nullptr);
}

TEST(ZcLotteryModelTest, RowsPutAnalysesAfterTheirMatches) {
  const std::vector<size_t> open{2, 5};
  struct Case {
    size_t row, model;
    bool analysis;
  } cases[] = {{0, 0, false}, {2, 2, false}, {3, 2, true},  {4, 3, false},
               {6, 5, false}, {7, 5, true},  {8, 6, false}, {15, 13, false}};
  // With matches 2 and 5 open, 14 matches take 16 rows. Row 3 is the analysis of match 2, so row 4
  // is match 3; after the analysis in row 7 the shift is two, and row 15 is match 13.
  for (const Case& c : cases) {
    EXPECT_EQ(YRKLTZcLotteryRows::tableIndexToModelIndex(open, c.row), c.model) << c.row;
    EXPECT_EQ(YRKLTZcLotteryRows::isExpandAtTableIndex(open, c.row), c.analysis) << c.row;
    // Only match rows map back. An analysis row shares its model index with the match above it, so
    // the reverse lookup gives the match's row: model 2 gives row 2, not 3.
    if (!c.analysis) { EXPECT_EQ(YRKLTZcLotteryRows::modelIndexToTableIndex(open, c.model), c.row) << c.row; }
  }
  std::vector<size_t> e;
  // Inserting 5, 2, 9 and 2 again must leave the list ascending and without duplicates, the form
  // the row lookups above are given.
  for (size_t m : {5u, 2u, 9u, 2u}) YRKLTZcLotteryRows::insert(e, m);
  EXPECT_EQ(e, (std::vector<size_t>{2, 5, 9}));
}

TEST(ZcLotteryModelTest, AnalysisTakesOnlyWholeLinesOfItsThreeKeys) {
  YRKLTInterface200SubType121101 reply;
  reply.matchAnalysisData = std::make_shared<std::vector<std::shared_ptr<fnd::Object>>>();
  auto line = [&](const std::string& key, fnd::Value values) {
    auto l = std::make_shared<YRKLTSportsMatchAnalysisData>();
    l->key = key;
    l->values = std::move(values);
    reply.matchAnalysisData->push_back(l);
  };
  line("投注比例", fnd::Value::array({"50%", "30%", "20%"}));
  line("历史交锋", fnd::Value::array({"3", "1", "2"}));
  // Two values instead of three: the whole line is dropped, so figure(2, 0) reads "-" although a
  // first value was sent.
  line("最新概率", fnd::Value::array({"40%", "60%"}));
  // A complete line under a key that is not taken; it must not fill the third row left empty by
  // the line before.
  line("平均赔率", fnd::Value::array({"1", "2", "3"}));
  YRKLTZcLotteryAnalysisEntity a;
  // Set before filling, to show that taking in a reply leaves the status alone.
  a.setNetWorkStatus(1);
  a.setEntityWithInterfaceObj(reply);
  EXPECT_EQ(a.figure(0, 0), "50%");
  EXPECT_EQ(a.figure(0, 2), "20%");
  EXPECT_EQ(a.figure(1, 1), "1");
  EXPECT_EQ(a.figure(2, 0), "-");
  EXPECT_EQ(a.netWorkStatus(), 1);  // Built from the reply: the same figures, never asked for yet.
  auto b = YRKLTZcLotteryAnalysisEntity::analysisWithInterfaceObj(reply);
  EXPECT_EQ(b->figure(1, 2), "2");
  EXPECT_EQ(b->figure(2, 1), "-");
  EXPECT_EQ(b->netWorkStatus(), YRKLTZcLotteryAnalysisEntity::kNotAsked);
}

// Chosen options per match (tags as a string of digits, "" none) and bankers.
struct TicketCase {
  const char* name;
  int32_t type;
  std::vector<std::string> picks;
  std::vector<size_t> bankers;
  uint64_t notes, maxHits;
};

TEST(ZcLotteryTicketTest, CountsNotesAndMostFirstPrizes) {
  // Tags the first n of total matches with option 0 and leaves the rest without a choice.
  auto ones = [](int n, int total) {
    std::vector<std::string> p(static_cast<size_t>(total), "");
    for (int i = 0; i < n; ++i) p[static_cast<size_t>(i)] = "0";
    return p;
  };
  std::vector<std::string> two = ones(14, 14), three = ones(14, 14), all(14, "012"), doubled = ones(10, 14);
  two[0] = two[5] = "02";
  three[3] = "012";
  doubled[4] = "01";
  // For 101 the notes are the product of the options: two doubled matches give 2 x 2 = 4, all
  // tripled 3^14 = 4782969, one open match 0. For 102 every nine of the chosen matches count: ten
  // give 10, and with one doubled 9 x 2 + 1 = 19. Two bankers stay in each nine, so 7 of the other
  // 8 are picked, giving 8. A doubled match adds no hits, as only one of its options can be right.
  const TicketCase cases[] = {
      {"pools14 singles", 101, ones(14, 14), {}, 1, 1},
      {"pools14 two doubled", 101, two, {}, 4, 1},
      {"pools14 one tripled", 101, three, {}, 3, 1},
      {"pools14 all tripled", 101, all, {}, 4782969, 1},
      {"pools14 one match open", 101, ones(13, 14), {}, 0, 0},
      {"pick9 nine", 102, ones(9, 14), {}, 1, 1},
      {"pick9 ten", 102, ones(10, 14), {}, 10, 10},
      {"pick9 ten one doubled", 102, doubled, {}, 19, 10},
      {"pick9 ten two bankers", 102, ones(10, 14), {0, 1}, 8, 8},
      {"pick9 eight", 102, ones(8, 14), {}, 0, 0},
  };
  for (const TicketCase& c : cases) {
    auto e = issue(14, c.type);
    for (size_t i = 0; i < c.picks.size(); ++i)
      for (char t : c.picks[i]) e->matchModelAtIndex(i)->addTag(static_cast<uint32_t>(t - '0'));
    for (size_t b : c.bankers) e->matchModelAtIndex(b)->setMark(true);
    const YRKLTZcLotteryCounts n = YRKLTZcLotteryTicket::countsOf(*e, c.type);
    EXPECT_EQ(n.notes, c.notes) << c.name;
    EXPECT_EQ(n.maxHitCount, c.maxHits) << c.name;
    const fnd::Value d = fnd::json::parse(*YRKLTZcLotteryTicket::orderData(*e, c.type, 1)->betDescription);
    // Zero notes is not a single bet either; the flag needs exactly one note.
    EXPECT_EQ(d["IsSingle"].boolValue(), c.notes == 1) << c.name;
    // Matches without a choice are listed too, so the count is 14 even for a nine-match bet.
    EXPECT_EQ(d["Bet"].count(), 14u) << c.name;
    if (c.type == 102) {
      EXPECT_EQ(d["modan"].intValue(), static_cast<int64_t>(c.bankers.size())) << c.name;
      // The one case with bankers has two, which is why the expected text can be fixed at [2].
      EXPECT_EQ(fnd::json::write(d["Galls"]), c.bankers.empty() ? "[]" : "[2]") << c.name;
    } else {
      EXPECT_TRUE(d["Galls"].isNil()) << c.name;
    }
  }
}

TEST(ZcLotteryTicketTest, OrderCarriesTheBetAndTheLimitsHold) {
  auto e = issue(14, 102);
  // Match 0 gets tag 2 here and tag 0 afterwards, so the order of adding differs from the order of
  // the tags.
  for (size_t i = 0; i < 10; ++i) e->matchModelAtIndex(i)->addTag(i == 0 ? 2 : 0);
  e->matchModelAtIndex(0)->addTag(0);
  auto order = YRKLTZcLotteryTicket::orderData(*e, 102, 3);
  EXPECT_EQ(order->type, 102102u);
  EXPECT_EQ(*order->gameTypeId, "102");
  EXPECT_EQ(*order->projectBetTypeName, "转九投注");
  EXPECT_EQ(order->quantity, 19u);
  // Notes times multiple times 2 per note: 19 x 3 x 2 = 114.
  EXPECT_EQ(order->totalAmount, 19u * 3 * 2);
  const fnd::Value d = fnd::json::parse(*order->betDescription);
  EXPECT_EQ(d["type"].str(), "Zc9Fushi");
  // Tag 0 is written as "3" and tag 2 as "0". They follow the tag order, although tag 2 was added
  // first.
  EXPECT_EQ(fnd::json::write(d["Bet"][0]["BetOption"]), R"(["3","0"])");
  EXPECT_EQ(fnd::json::write(d["Bet"][0]["Odds"]), R"(["2.5","3.10","4"])");
  EXPECT_EQ(fnd::json::write(d["Bet"][13]["BetOption"]), "[]");
  EXPECT_FALSE(d["Bet"][13]["isDan"].boolValue());

  // More than nine matches in 102 have a name of their own whatever the notes. With exactly nine,
  // or in 101, one note or several decides.
  struct Names {
    int32_t type;
    uint64_t selected, notes;
    const char* name;
  } names[] = {{102, 10, 10, "转九投注"}, {102, 9, 1, "单式"}, {102, 9, 2, "复式"}, {101, 14, 1, "单式"}, {101, 14, 2, "复式"}};
  for (const Names& n : names) EXPECT_EQ(YRKLTZcLotteryTicket::betTypeName(n.type, n.selected, n.notes), n.name);

  EXPECT_EQ(YRKLTZcLotteryTicket::refusalOf(500000, 3), std::string(YRKLTZcLotteryTicket::kTooMuchMoney));
  EXPECT_EQ(YRKLTZcLotteryTicket::refusalOf(1000001, 1), std::string(YRKLTZcLotteryTicket::kTooManyNotes));
  // At 2 per note this costs 9565938, more than the 3000000 refused for money above, yet the
  // reason given is the number of notes.
  EXPECT_EQ(YRKLTZcLotteryTicket::refusalOf(4782969, 1), std::string(YRKLTZcLotteryTicket::kTooManyNotes));
  EXPECT_FALSE(YRKLTZcLotteryTicket::refusalOf(1000000, 1));
  EXPECT_EQ((YRKLTZcLotteryTicket::typedMultiple("1001")), (std::pair<uint64_t, bool>(1000, true)));
  // 23 digits do not fit in 64 bits, so the text has to be capped at 1000 without overflowing. The
  // second value says whether the cap was applied; empty text gives 0 uncapped.
  EXPECT_EQ((YRKLTZcLotteryTicket::typedMultiple("99999999999999999999999")), (std::pair<uint64_t, bool>(1000, true)));
  EXPECT_EQ((YRKLTZcLotteryTicket::typedMultiple("")), (std::pair<uint64_t, bool>(0, false)));
  EXPECT_EQ((YRKLTZcLotteryTicket::typedMultiple("25")), (std::pair<uint64_t, bool>(25, false)));
}

TEST(ZcLotteryTicketTest, OutsideTextStaysInsideItsStrings) {
  auto e = issue(14, 101);
  for (size_t i = 0; i < 14; ++i) e->matchModelAtIndex(i)->addTag(1);
  // Odds with a quote and a backslash from the service come back unchanged.
  auto items = matchItems({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
  // Pasted raw into the JSON, the first text would close its string and object early, and the
  // second would escape the closing quote.
  items[0]->odds = {"1\"}", "2\\", "3"};
  // The new odds arrive by a reload after the choices were made; the tags carry over by order
  // number.
  e->setMatchItems(&items, 101);
  const fnd::Value d = fnd::json::parse(*YRKLTZcLotteryTicket::orderData(*e, 101, 1)->betDescription);
  EXPECT_EQ(d["Bet"][0]["Odds"][0].str(), "1\"}");
  EXPECT_EQ(d["Bet"][0]["Odds"][1].str(), "2\\");
  EXPECT_EQ(d["Bet"].count(), 14u);
}

}  // namespace
}  // namespace yrk
