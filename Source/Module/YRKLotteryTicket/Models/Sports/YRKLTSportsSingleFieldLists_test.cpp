// The Beijing single-match lists: each play's list from the lottery server turned into the bet
// page's matches (odds of the play asked for, in the play's option order; one issue numbering the
// matches of both days), a list of the wrong length left without odds, and the choices a refresh
// keeps by match number.
#include "YRKLTSportsSingleFieldLists.h"

#include <gtest/gtest.h>

#include <set>

#include "YRKLTListsPeerTestSupport.h"
#include "YRKLTMatchListReplies.h"
#include "YRKLTSportsMatchListModel.h"

namespace yrk {
namespace YRKLTSportsSingleFieldLists_test {

using SingleMatchLists = test::LotteryListsPeerTest;

// The options of a play in the order the page lays them out.
YRKLTCathecticList optionsOf(const YRKLTSportsLotteryEntity& m, int64_t play) { return m.cathecticItemsOfPlay(play); }

TEST_F(SingleMatchLists, EveryPlayListsTheIssueWithItsOwnOdds) {
  setTime(kOrigin + 12 * 3600);  // 2025-01-01 12:00 UTC: two of today's matches still on sale
  struct Case {
    int64_t play;
    size_t odds;
    const char *firstKey, *lastKey;
  } cases[] = {{111, 3, "", ""},         {112, 4, "", ""},           {113, 8, "0球", "7+球"},
               {114, 25, "胜其它", "2 : 4"}, {115, 9, "3 - 3", "0 - 0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.play);
    auto reply = std::dynamic_pointer_cast<YRKLTInterface200SubType121100>(fetch(201, c.play * 1000 + 100));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->bsType(), c.play);
    const auto days = YRKLTSportsSingleFieldLists::listsFromReply(*reply, c.play);
    ASSERT_EQ(days.size(), 2u) << "today's and tomorrow's";
    std::set<std::string> numbers;
    for (const auto& day : days) {
      EXPECT_EQ(day->gameId, "20250101") << "one issue over both days";
      for (const auto& m : day->entities) {
        EXPECT_EQ(m->gameId, day->gameId);
        EXPECT_TRUE(numbers.insert(m->matches).second) << "numbered through the issue: " << m->matches;
        const auto options = optionsOf(*m, c.play);
        ASSERT_EQ(options.size(), c.odds);
        for (size_t i = 0; i < options.size(); ++i) {
          EXPECT_EQ(options[i]->itemType, c.play);
          EXPECT_EQ(options[i]->tag, YRKLTSportsLotteryOptions::tagBaseOfPlay(c.play) + static_cast<int64_t>(i));
          EXPECT_GT(options[i]->odds, 1.0f);
        }
        if (*c.firstKey) {
          EXPECT_EQ(options.front()->key, c.firstKey);
          EXPECT_EQ(options.back()->key, c.lastKey);
        }
        // No other play's odds come with the list.
        for (int64_t other = 111; other <= 115; ++other)
          if (other != c.play) { EXPECT_TRUE(optionsOf(*m, other).empty()) << other; }
      }
    }
    EXPECT_EQ(numbers, (std::set<std::string>{"3", "4", "5", "6", "7", "8"}));
  }
}

std::shared_ptr<YRKLTMMatchItem> item(const std::string& number, const std::string& gameMatchId, size_t odds) {
  auto m = std::make_shared<YRKLTMMatchItem>();
  m->orderNumber = number;
  m->gameMatchId = gameMatchId;
  m->endTime = "2016-06-10 23:45:00";
  m->currentSp = fnd::Value::array();
  for (size_t i = 0; i < odds; ++i) m->currentSp.append(std::to_string(2 + i) + ".50");
  return m;
}

TEST(SingleMatchEntity, OddsOfAnotherLengthLeaveTheMatchListedWithoutOptions) {
  struct Case {
    int64_t play;
    size_t sent;
    size_t kept;
  } cases[] = {{114, 24, 0}, {114, 25, 25}, {113, 8, 8}, {113, 9, 0}, {111, 2, 0}, {112, 4, 4}, {115, 8, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.play << " with " << c.sent);
    const auto m = YRKLTSportsSingleFieldLists::lotteryEntityFromMMatchItem(*item("7", "g7", c.sent), "20250101", "第20250101期", c.play);
    EXPECT_EQ(m->matches, "7");
    EXPECT_EQ(m->closeTime, "23:45");
    EXPECT_EQ(m->cathecticItemsOfPlay(c.play).size(), c.kept);
  }
}

TEST(SingleMatchEntity, ARefreshKeepsTheChoicesOfAMatchByItsNumber) {
  int64_t remembered = 0;
  YRKLTSportsMatchListModel model({{YRKLTSportsLotteryPlayTypeBase::playType<YRKLTSportsLotteryBDPlayTypeNormal>()},
                                   201, 111, [&] { return remembered; }, [&](int64_t id) { remembered = id; }});
  ASSERT_EQ(model.setPlayTypeWithIndex(0), YRKLTSportsMatchListModel::PlaySwitch::Switched);
  const auto list = [](std::vector<std::pair<const char*, const char*>> matches) {
    auto day = std::make_shared<YRKLTSportsLotteryListEntity>();
    day->gameId = "20250101";
    for (const auto& [number, id] : matches)
      day->entities.push_back(YRKLTSportsSingleFieldLists::lotteryEntityFromMMatchItem(*item(number, id, 3), "20250101", "", 111));
    return std::vector<YRKLTSportsListPtr>{day};
  };
  model.refreshOriginDataWithNewestData(list({{"1", "a1"}, {"2", "a2"}}));
  for (size_t row : {0u, 1u}) {
    const auto m = model.entityAt(0, row);
    m->cathectic->addCathecticItem(m->victoryOdds);
    model.optionChanged(m, true);
  }
  model.saveSelectionOnPlayType();
  // Match 1 comes back under a new game match id; match 2's place is taken by match 3.
  model.refreshOriginDataWithNewestData(list({{"1", "b1"}, {"3", "a2"}}));
  EXPECT_EQ(model.entityAt(0, 0)->cathectic->count(), 1u);
  EXPECT_EQ(model.entityAt(0, 1)->cathectic->count(), 0u);
  EXPECT_EQ(model.selectedGameCount(), 1);
}

}  // namespace YRKLTSportsSingleFieldLists_test
}  // namespace yrk
