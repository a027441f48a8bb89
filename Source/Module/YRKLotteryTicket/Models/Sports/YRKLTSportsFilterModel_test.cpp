/*
 * Checks the filter on a small list of two days and five matches: which sections a game gets, how
 * buttons change the match count, and when confirming hands something back. The main test is one
 * sequence on a single filter, so its counts depend on the steps before them. It then opens a
 * second filter with the confirmed commands.
 */
#include "YRKLTSportsFilterModel.h"

#include <gtest/gtest.h>

namespace yrk {
namespace YRKLTSportsFilterModel_test {

using Filter = YRKLTSportsFilterModel;

struct MatchOnSale {
  int64_t handicap;
  const char* league;
};

// Numbers the matches from 1 across the days, so an id names one match in the whole list, while
// each day's gameId is its index.
std::vector<YRKLTSportsListPtr> days(std::initializer_list<std::initializer_list<MatchOnSale>> matchDays) {
  std::vector<YRKLTSportsListPtr> out;
  int id = 0;
  for (const auto& day : matchDays) {
    auto list = std::make_shared<YRKLTSportsLotteryListEntity>();
    list->gameId = std::to_string(out.size());
    for (const auto& s : day) {
      auto m = std::make_shared<YRKLTSportsLotteryEntity>();
      m->gameMatchId = std::to_string(++id);
      m->concedePoints = s.handicap;
      m->events = s.league;
      list->entities.push_back(m);
    }
    out.push_back(list);
  }
  return out;
}

std::vector<std::string> texts(const Filter::Section& s) {
  std::vector<std::string> out;
  for (const auto& b : s.buttons) out.push_back(b.text);
  return out;
}

// The handicap 1 and the league "英超" occur twice, so the sections show that repeated values share
// a button.
std::vector<YRKLTSportsListPtr> list() {
  return days({{{1, "英超"}, {-1, "德甲"}, {0, "英超"}}, {{-2, "意甲"}, {1, "西甲"}}});
}

TEST(SportsFilter, SectionsByGameWithTheirButtonsInOrder) {
  const Filter mixed(127, list(), std::nullopt);
  ASSERT_EQ(mixed.sections().size(), 2u);
  EXPECT_EQ(mixed.sections()[0].title, "让球选择");
  EXPECT_EQ(texts(mixed.sections()[0]), (std::vector<std::string>{"不让球", "主让2球", "主让1球", "客让1球"}));
  EXPECT_EQ(texts(mixed.sections()[1]), (std::vector<std::string>{"英超", "德甲", "意甲", "西甲"}));
  EXPECT_EQ(mixed.resultText(), "共5场") << "a list never filtered: every button on";

  const Filter score(122, list(), std::nullopt);
  ASSERT_EQ(score.sections().size(), 1u) << "no handicaps for the score play";
  EXPECT_EQ(score.sections()[0].key, Filter::kEventsKey);
  EXPECT_TRUE(Filter(131, list(), std::nullopt).sections().empty());

  struct Height {
    size_t buttons;
    double height;
  } heights[] = {{1, 121}, {3, 121}, {4, 166}, {7, 211}};
  for (const auto& h : heights) EXPECT_EQ(Filter::sectionHeight(h.buttons), h.height) << h.buttons;
}

TEST(SportsFilter, ButtonsAndControlsMakeTheSelection) {
  Filter f(127, list(), std::nullopt);
  // All buttons start on, so inverting turns them all off.
  f.control(0, Filter::Control::Invert);
  EXPECT_EQ(f.commands().at(Filter::kConcedeKey), std::vector<fnd::Value>{fnd::Value(Filter::kNothing)});
  EXPECT_EQ(f.resultText(), "共0场") << "every handicap off accepts nothing";
  // Handicap 1 belongs to matches 1 and 5, one on each day.
  f.tap(0, 3);  // 客让1球
  EXPECT_EQ(f.resultText(), "共2场");
  f.control(1, Filter::Control::Clear);
  f.control(1, Filter::Control::SelectAll);
  EXPECT_EQ(f.resultText(), "共2场") << "clear then all gives the count back";
  // Match 5 is the one from "西甲", so match 1 remains. Its day is then the only one left in the
  // result.
  f.tap(1, 3);  // 西甲 off
  EXPECT_EQ(f.resultText(), "共1场");
  const auto confirmed = f.confirm();
  ASSERT_TRUE(confirmed);
  ASSERT_EQ(confirmed->currentDatas.size(), 1u);
  EXPECT_EQ(confirmed->currentDatas[0]->entities[0]->gameMatchId, "1");

  // Opening again starts from the selection in force.
  const Filter again(127, list(), confirmed->commands);
  // The commands hold handicap 1 and three leagues; the placeholder kept among them matches no
  // button.
  EXPECT_EQ(again.resultText(), "共1场");
  EXPECT_TRUE(again.sections()[0].buttons[3].selected);
  EXPECT_FALSE(again.sections()[0].buttons[0].selected);
  EXPECT_FALSE(again.sections()[1].buttons[3].selected);
}

TEST(SportsFilter, ConfirmingWithNoSectionKeepsTheListAsItWas) {
  // The two ways to have no section: a game that offers none, and a game that does but has no
  // matches to take values from.
  const std::pair<int64_t, std::vector<YRKLTSportsListPtr>> cases[] = {{131, list()}, {127, {}}};
  for (const auto& [game, lists] : cases) {
    const Filter f(game, lists, std::nullopt);
    EXPECT_FALSE(f.confirm().has_value()) << game << ": nothing to hand back, the list page keeps its list";
  }
}

}  // namespace YRKLTSportsFilterModel_test
}  // namespace yrk
