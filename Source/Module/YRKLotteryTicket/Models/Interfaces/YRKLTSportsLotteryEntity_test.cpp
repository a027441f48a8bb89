/*
 * Checks three layers in turn: single options, the record of options chosen for one match, and the
 * filters over a day of matches. The options come from one small factory, and the records are
 * driven by adding and removing them while a counter listens on the default notification centre
 * for the change posts. Because that centre is shared by the whole process, each counter is
 * created at the point from which posts should be counted and unregisters itself on leaving scope.
 * The filter tests build days in memory and compare the ids of the matches that are kept.
 */
#include "YRKLTSportsLotteryEntity.h"

#include <gtest/gtest.h>

#include "Foundation/NotificationCenter.h"

namespace yrk {
namespace YRKLTSportsLotteryEntity_test {

using Item = YRKLTSportsLotteryCathecticItem;

// The tag is set after construction because neither factory takes one, so each test decides the
// exact option it means.
YRKLTCathecticItemPtr option(int32_t play, int64_t tag, const std::string& key = {}, float odds = 2.0f) {
  auto item = key.empty() ? Item::cathecticItemWithOdds(odds, play) : Item::cathecticItemWithKey(key, odds, play);
  item->tag = tag;
  return item;
}

// Counts "CathecticChangeNotification" while it lives.
struct ChangeCounter {
  // The callback holds a raw `this`, so a counter has to stay where it was built. `posts` is
  // declared before `token` and is therefore zero before the observer exists.
  ChangeCounter()
      : token(fnd::NotificationCenter::defaultCenter().addObserverForName(
            kCathecticChangeNotification, nullptr, [this](const fnd::Notification&) { ++posts; })) {}
  // Unregistering here keeps a later post from reaching a destroyed counter.
  ~ChangeCounter() { fnd::NotificationCenter::defaultCenter().removeObserver(token); }
  int posts = 0;
  std::shared_ptr<fnd::Object> token;
};

// The position is the tag minus the play's base: 112 with tag 123 gives 123 − 120 = 3. Plays 122
// and 114 share base 200, so tag 219 is position 19 in both, yet their codes differ (1 and 3).
// Plays 127 and 131 lie outside the tables and give 0 twice.
TEST(SportsOptionItem, PositionAndCodeFollowPlayAndTag) {
  struct Case {
    int32_t play;
    int64_t tag;
    uint64_t position, code;
  } cases[] = {
      {128, 100, 0, 3},  {128, 102, 2, 0},  {121, 111, 1, 1},  {111, 100, 0, 3},  {112, 123, 3, 3},
      {122, 219, 19, 1}, {114, 219, 19, 3}, {122, 200, 0, 90}, {122, 213, 13, 99}, {122, 230, 30, 25},
      {123, 307, 7, 7},  {113, 301, 1, 1},  {124, 400, 0, 33}, {124, 408, 8, 0},  {115, 403, 3, 13},
      {127, 100, 0, 0},  {131, 100, 0, 0},
  };
  for (const auto& c : cases) {
    const auto item = option(c.play, c.tag);
    EXPECT_EQ(item->indexOfCathecticItem(), c.position) << c.play << " tag " << c.tag;
    EXPECT_EQ(item->betOption(), c.code) << c.play << " tag " << c.tag;
  }
  // Tag 231 is position 31, one after the last score option tested above (230, position 30, code
  // 25).
  EXPECT_EQ(option(122, 231)->betOption(), 0u) << "past the score list: no code";
}

TEST(SportsOptionItem, EqualByPlayAndTagOnly) {
  // Key and odds both differ here, and the options must still match.
  EXPECT_TRUE(option(122, 201, "1 : 0", 6.5f)->isEqual(*option(122, 201, "", 9.0f)));
  EXPECT_FALSE(option(122, 201)->isEqual(*option(114, 201)));
  EXPECT_FALSE(option(122, 201)->isEqual(*option(122, 202)));
}

TEST(SportsSelection, CountsPackedCountsAndOneNotificationPerChange) {
  ChangeCounter changes;
  YRKLTSportsLotteryCathectic record;
  const auto win = option(128, 100);
  const auto oneNil = option(122, 201, "1 : 0");
  record.addCathecticItem(win);
  record.addCathecticItem(oneNil);
  EXPECT_EQ(record.count(), 2u);
  // The score option raises `complexCount`, while the win/draw/loss option leaves it alone.
  EXPECT_EQ(record.complexCount(), 1u);
  EXPECT_EQ(record.allCathecticItems(), (std::vector<int64_t>{122, 128}));
  // One option of 128 sets 1 << 28 and one of 122 sets 1 << 16, which together make 0x10010000.
  EXPECT_EQ(record.cathecticResult(), 0x10010000u);
  EXPECT_EQ(changes.posts, 2);

  // An equal item (other odds) stands for the chosen one.
  record.removeCathecticItem(option(122, 201, "1 : 0", 7.0f));
  EXPECT_EQ(record.cathecticItemsWithType(122), nullptr) << "a play without options has no entry";
  EXPECT_EQ(record.cathecticResult(), 0x10000000u);
  EXPECT_EQ(record.count(), 1u);
  EXPECT_EQ(record.complexCount(), 0u);
  EXPECT_EQ(changes.posts, 3);

  // Four calls without effect: a null add, a null remove, a play that holds nothing (123), and a
  // play that is held but with another option chosen (tag 102 while 100 is in the record).
  record.addCathecticItem(nullptr);
  record.removeCathecticItem(nullptr);
  record.removeCathecticItem(option(123, 300));
  record.removeCathecticItem(option(128, 102));
  EXPECT_EQ(changes.posts, 3) << "no change, no notification";
  EXPECT_EQ(record.count(), 1u);

  // With the win option still held, the counts are 128: 1, 121: 1, 122: 0, 123: 1 and 124: 3,
  // packed as 0x1, 0x1, 0x00, 0x01, 0x03, hence 0x11000103.
  for (int i = 0; i < 3; ++i) record.addCathecticItem(option(124, 400 + i));
  record.addCathecticItem(option(123, 302));
  record.addCathecticItem(option(121, 110));
  EXPECT_EQ(record.cathecticResult(), 0x11000103u);
  const int before = changes.posts;
  record.clearCathectic();
  EXPECT_EQ(changes.posts, before) << "clearing is silent";
  EXPECT_EQ(record.count(), 0u);
  EXPECT_EQ(record.cathecticResult(), 0u);
  EXPECT_TRUE(record.allCathecticItems().empty());
}

TEST(SportsSelection, RemovingAnOptionHeldTwiceCountsBothOut) {
  // An option can reach a record twice (a plan whose bet names it twice); one remove takes out
  // every copy, and the counters with them.
  YRKLTSportsLotteryCathectic record;
  record.addCathecticItem(option(128, 100));
  record.addCathecticItem(option(122, 201, "1 : 0"));
  record.addCathecticItem(option(122, 201, "1 : 0"));
  record.addCathecticItem(option(121, 110));
  record.addCathecticItem(option(121, 110));
  ASSERT_EQ(record.count(), 5u);
  ASSERT_EQ(record.complexCount(), 2u);
  // Created after the five adds, so it sees the removes alone.
  ChangeCounter changes;
  // The count falls by two, from 5 to 3, and `complexCount` from 2 to 0, since both copies are
  // score options.
  record.removeCathecticItem(option(122, 201));
  EXPECT_EQ(record.count(), 3u);
  EXPECT_EQ(record.complexCount(), 0u);
  // Handicap options do not enter `complexCount`, so it has to stay at 0 instead of dropping below
  // it, which would wrap an unsigned counter.
  record.removeCathecticItem(option(121, 110));
  EXPECT_EQ(record.count(), 1u);
  EXPECT_EQ(record.complexCount(), 0u);
  EXPECT_EQ(record.cathecticResult(), 0x10000000u);
  EXPECT_EQ(changes.posts, 2) << "one notification per remove";
}

TEST(SportsSelection, CopySharesTheItemsAndRebuildsTheCounters) {
  YRKLTSportsLotteryCathectic record;
  const YRKLTCathecticList items = {option(128, 101), option(122, 205, "3 : 1"), option(124, 404, "1 - 1")};
  for (const auto& item : items) record.addCathecticItem(item);
  // The originals were added before this point, so the three posts counted below come from
  // `copy()` adding the items again.
  ChangeCounter changes;
  const auto copy = record.copy();
  EXPECT_EQ(changes.posts, 3);
  EXPECT_EQ(copy->count(), 3u);
  EXPECT_EQ(copy->complexCount(), 2u);
  EXPECT_EQ(copy->cathecticResult(), record.cathecticResult());
  ASSERT_NE(copy->cathecticItemsWithType(122), nullptr);
  EXPECT_EQ((*copy->cathecticItemsWithType(122))[0], items[1]) << "the same object, not a copy";
  copy->removeCathecticItem(items[0]);
  EXPECT_EQ(record.count(), 3u) << "the copy is a record of its own";
}

struct MatchSpec {
  const char* id;
  int64_t handicap;
  const char* league;
};

// Every day built here has the same `gameId`, which the identity test relies on. `collapse` is set
// to true, the opposite of its default, so that a filter that failed to carry it over would be
// noticed.
YRKLTSportsListPtr day(std::initializer_list<MatchSpec> specs) {
  auto list = std::make_shared<YRKLTSportsLotteryListEntity>();
  list->gameId = "20250101";
  list->gameName = "2025-01-01";
  list->date = "2025-01-01 星期三";
  list->collapse = true;
  for (const auto& s : specs) {
    auto match = std::make_shared<YRKLTSportsLotteryEntity>();
    match->gameMatchId = s.id;
    match->concedePoints = s.handicap;
    match->events = s.league;
    list->entities.push_back(match);
  }
  return list;
}

// A null list gives no ids, just as an empty day would, so callers that care about the difference
// must check the pointer as well.
std::vector<std::string> ids(const YRKLTSportsListPtr& list) {
  std::vector<std::string> out;
  if (list)
    for (const auto& m : list->entities) out.push_back(m->gameMatchId);
  return out;
}

TEST(SportsMatchList, FiltersKeepTheMatchesMeetingEveryCondition) {
  // Values under one name are alternatives, while different names must all be met. With handicaps
  // {-1, 2} and leagues {英超, 意甲}, match 3 has an accepted handicap but fails on its league, and
  // match 2 the other way round, leaving 1 and 4.
  const auto list = day({{"1", -1, "英超"}, {"2", 1, "英超"}, {"3", -1, "德甲"}, {"4", 2, "意甲"}});
  using Commands = std::map<std::string, std::vector<fnd::Value>>;
  struct Case {
    const char* what;
    Commands commands;
    std::vector<std::string> kept;
  } cases[] = {
      {"handicap as a number", {{"concedePoints", {-1}}}, {"1", "3"}},
      {"handicap and league", {{"concedePoints", {-1, 2}}, {"events", {"英超", "意甲"}}}, {"1", "4"}},
      {"a number given as text", {{"concedePoints", {"1"}}}, {"2"}},
      {"all leagues deselected", {{"events", {"_NAN_"}}}, {}},
      {"no condition", {}, {}},
      {"nothing left", {{"events", {"西甲"}}}, {}},
  };
  for (const auto& c : cases) {
    const auto filtered = list->filterWithCommands(c.commands);
    EXPECT_EQ(ids(filtered), c.kept) << c.what;
    if (c.kept.empty()) {
      EXPECT_EQ(filtered, nullptr) << c.what << ": none, not an empty day";
    }
  }
  const auto hot = list->filterWithKey("events", "德甲");
  ASSERT_TRUE(hot);
  // Compares pointers: a filtered day shares its matches, so changing one through it changes the
  // original day too.
  EXPECT_EQ(hot->entities[0], list->entities[2]) << "the day's own match objects";
  EXPECT_EQ(hot->date, list->date);
  EXPECT_TRUE(hot->collapse);
  EXPECT_EQ(list->entities.size(), 4u) << "the day itself is left whole";

  // Any field of a match can be filtered on, the rankings and analysis texts included.
  list->entities[1]->hostRanking = "3";
  // The same text as match 2's host ranking, so a lookup that mixed up host and guest would keep
  // the wrong match.
  list->entities[2]->guestRanking = "3";
  list->entities[3]->newestProbabilityVictory = "45%";
  list->entities[0]->needLoadAnalysis = true;
  struct Field {
    const char* name;
    fnd::Value value;
    std::vector<std::string> kept;
  } fields[] = {
      {"hostRanking", "3", {"2"}},
      {"guestRanking", "3", {"3"}},
      {"newestProbabilityVictory", "45%", {"4"}},
      {"needLoadAnalysis", true, {"1"}},
  };
  for (const auto& f : fields) EXPECT_EQ(ids(list->filterWithKey(f.name, f.value)), f.kept) << f.name;
}

TEST(SportsMatchList, IdentityOfMatchesAndDays) {
  // The two days differ in handicap and league, which must not affect equality of the matches or
  // of the days.
  const auto a = day({{"7", 0, "英超"}});
  auto b = day({{"7", 1, "德甲"}});
  EXPECT_TRUE(a->entities[0]->isEqual(*b->entities[0])) << "a match is known by its game match id";
  // Changing the match id separates the matches, but the days stay equal because their contents
  // are not compared.
  b->entities[0]->gameMatchId = "8";
  EXPECT_FALSE(a->entities[0]->isEqual(*b->entities[0]));
  EXPECT_TRUE(a->isEqual(*b)) << "a day is known by its game id";
  EXPECT_FALSE(a->isEqual(*a->entities[0]));
  const auto copy = a->copy();
  EXPECT_NE(copy, a);
  EXPECT_EQ(copy->entities[0], a->entities[0]);
}

}  // namespace YRKLTSportsLotteryEntity_test
}  // namespace yrk
