// The pools filter's conditions (bounds, switching, the stored word) and the document the lottery
// service filters by, with the bets counted before filtering and the order of a filtered result.
#include <gtest/gtest.h>

#include "Foundation/Json.h"
#include "Foundation/UserDefaults.h"
#include "YRKLTFilterReplies.h"
#include "YRKLTRequestOrderData.h"
#include "YRKLTZcLotteryFilter.h"

namespace yrk {
namespace YRKLTZcLotteryFilter_test {

using Item = YRKLTZcLotteryFilterItem;
using Filter = YRKLTZcLotteryFilter;

// Fourteen matches; picks[i] the tags chosen on match i, bankers the marked ones.
std::shared_ptr<YRKLTZcLotteryGameEntity> issue(const std::vector<std::string>& picks,
                                                const std::vector<size_t>& bankers = {}) {
  YRKLTFootballGameItem g;
  g.gameId = "2026364";
  g.gameName = "2026364";
  g.gameStatusId = 3;
  auto e = std::make_shared<YRKLTZcLotteryGameEntity>(g);
  std::vector<std::shared_ptr<YRKLTFootballMatchItem>> items;
  for (int i = 0; i < 14; ++i) {
    auto m = std::make_shared<YRKLTFootballMatchItem>();
    m->matchId = std::to_string(100 + i);
    m->orderNumber = std::to_string(i + 1);
    m->odds = {"1.5", "3.1", "4.2"};
    items.push_back(m);
  }
  // Matches are always loaded as type 101, also for the pick-9 tests, which pass 102 to the filter
  // functions themselves.
  e->setMatchItems(&items, 101);
  // picks may hold fewer than fourteen entries; the remaining matches then have no choice. Each
  // character is a tag digit, so "01" adds tags 0 and 1.
  for (size_t i = 0; i < picks.size(); ++i)
    for (char t : picks[i]) e->matchModelAtIndex(i)->addTag(static_cast<uint32_t>(t - '0'));
  // A mark can be put on a match without a choice, which the pick-9 test uses.
  for (size_t b : bankers) e->matchModelAtIndex(b)->setMark(true);
  return e;
}

// These tests write to the standard user defaults under the keys the code itself uses. Clearing
// both lottery types before and after each test keeps a stored word from leaking into the next
// one.
class FilterItemTest : public ::testing::Test {
 protected:
  void SetUp() override { clear(); }
  void TearDown() override { clear(); }
  static void clear() {
    Item::clearUp(101);
    Item::clearUp(102);
  }
};

TEST_F(FilterItemTest, BoundsClampAndSayWhetherTheValueWasTaken) {
  struct Case {
    int32_t kind;
    int64_t min, max;  // set first, in the valid range
    bool isMin;
    int64_t value;
    bool taken;
    int64_t min2, max2;
  } cases[] = {
      {1000, 0, 14, true, 20, false, 14, 14},   // above the maximum: raised to it, refused
      {1000, 0, 14, true, 5, true, 5, 14},
      {1000, 3, 14, true, -1, false, 0, 14},    // below the range
      {1003, 0, 30, false, 50, false, 0, 42},   // above 42
      {1003, 4, 30, false, 2, false, 4, 4},     // below the minimum
      {1004, 0, 5, false, 13, true, 0, 13},     // 13 is the top of its range
      {1004, 0, 5, false, 14, false, 0, 13},
  };
  for (const Case& c : cases) {
    auto item = Item::itemWithFilterType(c.kind);
    // setMaxMin does no clamping, so it sets the starting bounds exactly, and only the call that
    // follows is under test. It takes the maximum first.
    item->setMaxMin(c.max, c.min);
    const bool taken = c.isMin ? item->setMin(c.value) : item->setMax(c.value);
    EXPECT_EQ(taken, c.taken) << c.kind << " " << c.value;
    EXPECT_EQ(item->min(), c.min2) << c.kind << " " << c.value;
    EXPECT_EQ(item->max(), c.max2) << c.kind << " " << c.value;
  }
}

TEST_F(FilterItemTest, TheTwelveKindsInPageOrderWithTheirRanges) {
  const auto items = Item::allItems();
  ASSERT_EQ(items.size(), 12u);
  EXPECT_EQ(items[3]->title(), "赛果和值");
  EXPECT_EQ(items[3]->upper(), 42);
  // Positions 4 and 5 jump from 1004 to 1007, which pins the gap in the kinds.
  EXPECT_EQ(items[4]->filterType(), 1004);
  EXPECT_EQ(items[5]->filterType(), 1007);
  EXPECT_EQ(items[5]->upper(), 13);
  EXPECT_EQ(items[11]->title(), "平负连号");
  EXPECT_EQ(items[11]->upper(), 14);
}

TEST_F(FilterItemTest, SwitchingOnUnfoldsAndTheSameValueChangesNothing) {
  auto item = Item::itemWithFilterType(1000);
  // With nothing stored, read disables and folds the item; a freshly made item is disabled but not
  // folded, so the next check depends on this call.
  item->read(101);
  EXPECT_TRUE(item->collapse());
  item->setEnable(true);
  EXPECT_FALSE(item->collapse());
  // Folds the row by hand while the condition is on, a state that setEnable alone does not
  // produce.
  item->setCollapse(true);
  item->setEnable(true);
  EXPECT_TRUE(item->collapse()) << "already on: the fold stays";
  item->setEnable(false);
  EXPECT_TRUE(item->collapse());
}

TEST_F(FilterItemTest, SavedWordReadsBackAndClearingForgetsIt) {
  auto item = Item::itemWithFilterType(1003);
  item->setMaxMin(12, 3);
  item->setEnable(true);
  item->save(101);
  // Reads the raw integer, so a change of the packing fails here even if save and read still agree
  // with each other. The expected word is 201523456.
  EXPECT_EQ(fnd::UserDefaults::standard().integerForKey("ZcLotteryDefaultFilterObj101_1003"),
            12 * (1 << 24) + 3 * (1 << 16) + (1 << 8));
  auto back = Item::itemWithFilterType(1003);
  back->read(101);
  EXPECT_TRUE(back->enable());
  EXPECT_FALSE(back->collapse());
  EXPECT_EQ(back->min(), 3);
  EXPECT_EQ(back->max(), 12);
  // Another lottery type has its own key.
  auto other = Item::itemWithFilterType(1003);
  other->read(102);
  EXPECT_FALSE(other->enable());
  EXPECT_EQ(other->max(), 42);

  // The fold is not stored. Saving with the enable byte at 0 is what makes read fold the row
  // again.
  item->setEnable(false);
  item->save(101);
  back->read(101);
  EXPECT_TRUE(back->collapse());

  // back still holds 3 and 12 from the earlier read, so the checks below also show that read
  // resets an item when its key is gone.
  Item::clearUp(101);
  back->read(101);
  EXPECT_FALSE(back->enable());
  EXPECT_TRUE(back->collapse());
  EXPECT_EQ(back->min(), 0);
  EXPECT_EQ(back->max(), 42);
}

TEST_F(FilterItemTest, AStoredWordOutsideTheRangeReadsClamped) {
  // max 60, min 50 on a kind that ends at 14.
  fnd::UserDefaults::standard().setInteger((int64_t{60} << 24) | (int64_t{50} << 16) | (1 << 8),
                                           "ZcLotteryDefaultFilterObj101_1000");
  auto item = Item::itemWithFilterType(1000);
  item->read(101);
  // 60 is cut to 14 first, then 50 is cut to that new maximum, while the enable byte is read
  // independently of the bounds.
  EXPECT_EQ(item->max(), 14);
  EXPECT_EQ(item->min(), 14);
  EXPECT_TRUE(item->enable());
}

TEST_F(FilterItemTest, Pools14DocumentHoldsTheEnabledConditionsAndSavesEveryItem) {
  auto items = Item::allItems();
  // Only the two items under test are read; the other ten keep their initial state, disabled with
  // both bounds 0, and are saved like that.
  items[0]->read(101);
  items[3]->read(101);
  items[0]->setEnable(true);
  items[0]->setMaxMin(9, 2);
  items[3]->setEnable(true);
  items[3]->setMaxMin(30, 20);
  std::vector<std::string> picks(14, "0");
  picks[0] = "01";
  picks[1] = "012";
  // One match without a choice: it lowers BetPass to 13 and leaves an empty field between two
  // commas in Value.
  picks[5] = "";
  const fnd::Value doc = Filter::filterCondition(items, 101, *issue(picks));
  const std::string text = fnd::json::write(doc);
  // A quote, colon and space in a row would mean the writer puts spaces after keys.
  EXPECT_EQ(text.find("\": "), std::string::npos) << "compact";
  EXPECT_EQ(text.find('\n'), std::string::npos) << "compact";
  EXPECT_EQ(doc["GameType"].str(), "Fields14");
  EXPECT_EQ(doc["Type"].str(), "Dulex");
  EXPECT_EQ(doc["FileldNos"].str(), "1,2,3,4,5,6,7,8,9,10,11,12,13,14");
  EXPECT_FALSE(doc["IsReturnData"].boolValue());
  EXPECT_TRUE(doc["IsReturnData"].isBool());
  EXPECT_EQ(doc["BetPass"].intValue(), 13);
  // Tag 0 is written as 3, tag 1 as 1 and tag 2 as 0, so "01" becomes "31" and "012" becomes
  // "310".
  EXPECT_EQ(doc["Value"].str(), "31,310,3,3,3,,3,3,3,3,3,3,3,3");
  const fnd::Value outer = doc["Conditions"];
  EXPECT_EQ(outer["__type"].str(), "FootballCondition:#IFilter.Football.V2");
  EXPECT_TRUE(outer["IsReserved"].boolValue());
  ASSERT_EQ(outer["Items"].count(), 1u);
  const fnd::Value conditions = outer["Items"][0]["Items"];
  ASSERT_EQ(conditions.count(), 2u) << "no banker condition for pools 14";
  EXPECT_EQ(conditions[0]["Type"].str(), "1000");
  EXPECT_EQ(conditions[0]["Name"].str(), "3的个数");
  EXPECT_EQ(conditions[0]["Description"].str(), "3的个数, 范围:2-9");
  EXPECT_EQ(conditions[0]["Value"].str(), "all|2-9");
  EXPECT_EQ(conditions[1]["Type"].str(), "1003");
  EXPECT_EQ(conditions[1]["Value"].str(), "all|20-30");

  // Every item was saved, enabled or not.
  auto back = Item::itemWithFilterType(1003);
  // The test never calls save itself; the bounds 20 and 30 reached the store through
  // filterCondition.
  back->read(101);
  EXPECT_EQ(back->min(), 20);
  EXPECT_TRUE(fnd::UserDefaults::standard().objectForKey("ZcLotteryDefaultFilterObj101_1013").isInteger());
}

TEST_F(FilterItemTest, Pick9DocumentAlwaysCarriesTheBankerConditionFirst) {
  auto items = Item::allItems();
  // Nothing is stored for 102 at this point, so all twelve items come back disabled and add no
  // condition of their own.
  for (auto& i : items) i->read(102);
  std::vector<std::string> picks(10, "2");
  picks[1] = "12";
  // Match 12 carries a mark but no choice: never a banker.
  const fnd::Value doc = Filter::filterCondition(items, 102, *issue(picks, {0, 3, 12}));
  EXPECT_EQ(doc["GameType"].str(), "FSRandom9");
  const fnd::Value conditions = doc["Conditions"]["Items"][0]["Items"];
  ASSERT_EQ(conditions.count(), 1u) << "the banker condition alone";
  const fnd::Value b = conditions[0];
  EXPECT_EQ(b["Type"].str(), "1201");
  EXPECT_EQ(b["Id"].intValue(), 2);
  EXPECT_TRUE(b["Id"].isInteger());
  EXPECT_EQ(b["Name"].str(), "转九过关");
  // Three matches are marked but the range is 2-2: the letters and the count both leave out the
  // match at index 12.
  EXPECT_EQ(b["Value"].str(), "9|Y,N,N,Y,N,N,N,N,N,N,N,N,N,N#2-2|1");
  EXPECT_EQ(b["Description"].str(), "9串1, 定胆:Y,N,N,Y,N,N,N,N,N,N,N,N,N,N|2-2, 去重复");
  // Ten matches have a choice, so the text ends in four empty fields and keeps all fourteen
  // positions.
  EXPECT_EQ(doc["Value"].str(), "0,10,0,0,0,0,0,0,0,0,,,,");

  // Without bankers the condition is still sent, with N for each match and the range 0-0.
  const fnd::Value none = Filter::filterCondition(items, 102, *issue(picks));
  EXPECT_EQ(none["Conditions"]["Items"][0]["Items"][0]["Value"].str(), "9|N,N,N,N,N,N,N,N,N,N,N,N,N,N#0-0|1");
}

TEST_F(FilterItemTest, TextsInTheDocumentTravelEscapedByTheWriter) {
  // The request carries the document as one JSON string: its quotes come out as \" on the wire.
  auto items = Item::allItems();
  const fnd::Value doc = Filter::filterCondition(items, 101, *issue(std::vector<std::string>(14, "0")));
  const std::string wire = fnd::json::write(fnd::Value::dictionary({{"type", 132}, {"filterCondition", fnd::json::write(doc)}}));
  EXPECT_NE(wire.find("\\\"GameType\\\":\\\"Fields14\\\""), std::string::npos) << wire;
  // Two parses undo the two writes: the outer one returns the document as text, the inner one
  // turns that text back into a value.
  EXPECT_EQ(fnd::json::parse(fnd::json::parse(wire)["filterCondition"].str())["Value"].str(), doc["Value"].str());
}

TEST(ZcLotteryFilterCounts, BetsBeforeFilteringIgnoreBankers) {
  std::vector<std::string> picks(14, "0");
  picks[0] = picks[4] = picks[9] = "01";
  // Three matches with two options and eleven with one: 2 * 2 * 2 = 8.
  EXPECT_EQ(Filter::notesBeforeFilter(*issue(picks), 101), 8u);
  // Three options on all fourteen matches: 3^14 = 4782969.
  EXPECT_EQ(Filter::notesBeforeFilter(*issue(std::vector<std::string>(14, "012")), 101), 4782969u);
  // The fourteenth match stays empty, and its count of 0 brings the product to 0.
  std::vector<std::string> short13(13, "0");
  EXPECT_EQ(Filter::notesBeforeFilter(*issue(short13), 101), 0u) << "a match without choice";
  // Pick-9 over ten single choices: C(10, 9) = 10, bankers or not.
  std::vector<std::string> ten(10, "0");
  EXPECT_EQ(Filter::notesBeforeFilter(*issue(ten, {0, 1}), 102), 10u);
  ten[9] = "01";
  // Of the ten groups of nine, one leaves out the doubled match and counts 1; the other nine
  // include it and count 2 each, so 1 + 18 = 19.
  EXPECT_EQ(Filter::notesBeforeFilter(*issue(ten), 102), 19u);
}

TEST(ZcLotteryFilterCounts, AFilteredResultOrdersItsBetsAtOneMultiple) {
  YRKLTFilterReferenceFile file;
  file.conditionFileName = "c.txt";
  // The quote in the name tests the escaping: the description is written as JSON text and then
  // embedded as a string in the request.
  file.resultFileName = "r\"1.txt";
  file.userResultFile = "u.txt";
  file.dadiFileName = "d.txt";
  file.isChecked = true;
  const fnd::Value d = Filter::betDescription(file, 102);
  EXPECT_EQ(d["__type"].str(), "Zc9Filter");
  EXPECT_EQ(d["FilterType"].str(), "V2");
  EXPECT_EQ(d["ResultConditionFileName"].str(), "");
  EXPECT_FALSE(d["IsDadi"].boolValue());
  EXPECT_TRUE(d["IsChecked"].boolValue());
  auto order = Filter::orderData(*issue(std::vector<std::string>(14, "0")), 102, 150, d);
  EXPECT_EQ(order->type, 102102u);
  EXPECT_EQ(order->quantity, 150u);
  EXPECT_EQ(order->totalAmount, 300u);
  // Nothing here sets the first purchase directly; it follows from the total of 150 * 2 yuan.
  EXPECT_EQ(order->firstBuyAmmount, "300");
  EXPECT_EQ(order->multiple, 1u);
  EXPECT_EQ(order->projectBetTypeName, "在线过滤");
  EXPECT_EQ(order->gameId, "2026364");
  const fnd::Value sent = fnd::json::parse(order->getRequestDataString().value());
  EXPECT_EQ(fnd::json::parse(sent["betDescription"].str())["ResultFileName"].str(), "r\"1.txt");
}

TEST(ZcLotteryFilterReplies, EntitiesAreMadeWhateverTheDataPart) {
  YRKLTInterface203SubType132 filter;
  // An array instead of a dictionary must still produce an entity, with zero and empty fields, so
  // users of the reply find an object.
  filter.parserFromData(fnd::Value::array({1, 2}), fnd::Value::dictionary());
  ASSERT_TRUE(filter.filterCondition);
  EXPECT_EQ(filter.filterCondition->resultsCount, 0u);
  EXPECT_EQ(filter.filterCondition->filterId, "");
  // Covers mixed forms: a number sent as a string is read as 35, and a null message becomes an
  // empty string.
  filter.parserFromData(fnd::json::parse(R"({"Id":"g-1","ElapsedMilliseconds":"35","ResultsCount":150,)"
                                         R"("ResultBets":"x","IsNull":true,"Message":null})"),
                        fnd::Value::dictionary());
  EXPECT_EQ(filter.filterCondition->filterId, "g-1");
  EXPECT_EQ(filter.filterCondition->elapsedMilliseconds, 35u);
  EXPECT_EQ(filter.filterCondition->resultsCount, 150u);
  EXPECT_TRUE(filter.filterCondition->isNull);
  EXPECT_EQ(filter.filterCondition->message, "");

  // Limits of the number fields. The largest 64-bit and 32-bit values are kept; 4294967301 is 2^32
  // + 5 and must give 0, not 5. "12.7" is cut to 12, and -3 gives 0. For the flag, -1 is true and
  // the string "0" is false.
  struct Row {
    const char* data;
    uint64_t elapsed;
    uint32_t results;
    bool isNull;
  } rows[] = {
      {R"({"ElapsedMilliseconds":18446744073709551615,"ResultsCount":4294967295})", UINT64_MAX, UINT32_MAX, false},
      {R"({"ResultsCount":4294967301,"IsNull":-1})", 0, 0, true},
      {R"({"ElapsedMilliseconds":"12.7","ResultsCount":-3,"IsNull":"0"})", 12, 0, false},
  };
  for (const auto& row : rows) {
    const auto item = YRKLTInterfaceCommonFunc::getLTFilterCondition(fnd::json::parse(row.data));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->elapsedMilliseconds, row.elapsed) << row.data;
    EXPECT_EQ(item->resultsCount, row.results) << row.data << ": a count past 32 bits is none, not its low bits";
    EXPECT_EQ(item->isNull, row.isNull) << row.data;
  }

  YRKLTInterface203SubType133 files;
  // The key userResultFile differs from the expected one only in its first letter, so this also
  // shows that key lookup is case-sensitive. IsChecked arrives as the number 1 and reads as true.
  files.parserFromData(fnd::json::parse(R"({"ConditionFileName":"c","ResultFileName":"r","DadiFileName":"d",)"
                                        R"("userResultFile":"wrong","IsChecked":1})"),
                       fnd::Value::dictionary());
  ASSERT_TRUE(files.filterRefFile);
  EXPECT_EQ(files.filterRefFile->resultFileName, "r");
  EXPECT_EQ(files.filterRefFile->userResultFile, "") << "read from UserResultFileName only";
  EXPECT_TRUE(files.filterRefFile->isChecked);
}

}  // namespace YRKLTZcLotteryFilter_test
}  // namespace yrk
