// A sports plan's match rows: titles and tiles by play, heights by the plays' lines, the winning
// options marked, the score of a finished goalless match, and a row reused for another match.
#include "YRKLTSportsLotteryBJDCCellView.h"

#include <gtest/gtest.h>

#include <optional>

#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/Screen.h"
#include "UIKit/TextLayer.h"
#include "YRKLTPlanReplies.h"
#include "YRKLTSportsLotteryCathecticItemView.h"

namespace yrk {
namespace YRKLTSportsLotteryBJDCCellView_test {

namespace SBL = YRKLTSportsBetLine;

// One play of a test match. Options are split at ";" and each option's fields at ",", and result
// and sp default to empty, so a play that has not been settled needs only its id and options.
struct Play {
  std::string id, options, result{}, sp{};
};

// Builds a match with fixed names and order number, so that a test states only what it varies.
// With no plays the options list is empty, not null.
std::shared_ptr<YRKLTMatchBetInfo> match(const std::vector<Play>& plays, int32_t home = 0, int32_t away = 0,
                                         bool dan = false, int32_t rqs = 0) {
  auto m = std::make_shared<YRKLTMatchBetInfo>();
  m->orderNumber = "周一001";
  m->homeTeamName = "曼城";
  m->awayTeamName = "阿森纳";
  m->homeScore = home;
  m->awayScore = away;
  m->isDan = dan;
  m->rqs = rqs;
  m->options = std::make_shared<std::vector<std::shared_ptr<YRKLTMatchBetOptionsItem>>>();
  for (const auto& p : plays) {
    auto o = std::make_shared<YRKLTMatchBetOptionsItem>();
    o->gameTypeId = p.id;
    o->optionStr = p.options;
    o->result = p.result;
    o->resultSp = p.sp;
    m->options->push_back(o);
  }
  return m;
}

// The pointer is cast to the common object base first, since the rows take their data as a plain
// Value.
fnd::Value value(const std::shared_ptr<YRKLTMatchBetInfo>& m) { return fnd::Value(std::static_pointer_cast<fnd::Object>(m)); }

// The tiles of a row view, in order.
std::vector<std::shared_ptr<YRKLTSportsLotteryCathecticItemView>> tiles(const ui::View& view) {
  std::vector<std::shared_ptr<YRKLTSportsLotteryCathecticItemView>> out;
  // Looks exactly two levels down, at the children of each line in the view. A tile placed
  // straight in the view, or nested deeper, would not be found.
  for (const auto& row : view.subviews())
    for (const auto& v : row->subviews())
      if (auto t = std::dynamic_pointer_cast<YRKLTSportsLotteryCathecticItemView>(v)) out.push_back(t);
  return out;
}

// Fixes the screen at 375 by 667 points for each test, because the rows' frames are expected in
// numbers for that width, and puts the earlier size back afterwards.
class LotteryMatchBetLine : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = ui::Screen::main().bounds().size;
    ui::Screen::setMetrics({375, 667}, 1);
  }
  void TearDown() override { ui::Screen::setMetrics(saved, 1); }
  gfx::Size saved;
};

// A play's title may carry its line in brackets, while an unknown play gives an empty title. In
// the heights, 38 is the bare row and each play with a row adds its own part.
TEST_F(LotteryMatchBetLine, TitlesPartsAndHeights) {
  EXPECT_EQ(SBL::titleOf(132, 350001), "让分(3)");
  EXPECT_EQ(SBL::titleOf(134, 21955), "大小分(195)");
  EXPECT_EQ(SBL::titleOf(121, -1), "让球(-1)");
  EXPECT_EQ(SBL::titleOf(999, 0), "");
  struct Case {
    const char* what;
    std::vector<Play> plays;
    // A closing ";" leaves one more, empty part, which counts. The expected extras agree with 30
    // points plus 20 for each line of six parts: 13 parts make 3 lines and 90, 8 parts make 2
    // lines and 70, 6 parts make 1 line and 50.
    double height;
  } cases[] = {
      {"no plays", {}, 38},
      {"12 scores and the trailing part", {{"122", "1:0,0;2:0,0;2:1,1;3:0,0;3:1,0;3:2,0;0:0,0;1:1,0;2:2,0;0:1,0;0:2,0;1:2,0;"}}, 38 + 90},
      {"5 scores and the trailing part", {{"122", "1:0,0;2:0,0;2:1,1;3:0,0;3:1,0;"}}, 38 + 50},
      {"a result play and three goal counts", {{"128", "胜,1.5,1,1;平,3.2,0,0;负,5.0,0,0;"}, {"123", "0,0;1,0;2,1;"}}, 118},
      {"basketball margin of 8 parts", {{"133", "a,0;b,0;c,0;d,0;e,0;f,0;g,0;"}}, 38 + 70},
      {"a play without a row", {{"125", "x,1"}}, 38},
  };
  for (const auto& c : cases)
    EXPECT_EQ(YRKLTSportsLotteryBJDCCellView::commonCellHeight(value(match(c.plays))), c.height) << c.what;
  // An empty value is accepted and measured as a row without plays.
  EXPECT_EQ(YRKLTSportsLotteryBJDCCellView::commonCellHeight(fnd::Value()), 38);
}

// Here an option reads name, odds, chosen, won. "平,3.2,1,0" is therefore a chosen option that did
// not win, and its tile reads "平3.20", the odds padded to two decimals. Selection follows the
// chosen field alone, as the second case shows.
TEST_F(LotteryMatchBetLine, TilesMarkTheChosenAndTheWinningOptions) {
  struct Case {
    const char* what;
    std::string options;
    std::vector<bool> selected;
    std::vector<std::string> texts;
  } cases[] = {
      {"the first chosen and won", "胜,1.5,1,1;平,3.2,0,0;负,5,0,0;", {true, false, false}, {"胜1.50", "平3.20", "负5.00"}},
      {"the second chosen, the first won", "胜,1.5,0,1;平,3.2,1,0;负,5,0,0;", {false, true, false}, {"胜1.50", "平3.20", "负5.00"}},
      {"two parts only: no tiles", "胜,1.5,1,1;平,3.2,0,0", {}, {}},
  };
  for (const auto& c : cases) {
    auto view = YRKLTSportsLotteryBJDCCellView::generateView();
    view->updateData(value(match({{"128", c.options}})));
    const auto found = tiles(*view->dataView());
    // A fatal check, since the loop below uses the index of each found tile to read the expected
    // lists.
    ASSERT_EQ(found.size(), c.selected.size()) << c.what;
    for (size_t i = 0; i < found.size(); ++i) {
      EXPECT_EQ(found[i]->isSelected(), c.selected[i]) << c.what << " " << i;
      EXPECT_EQ(found[i]->text(), c.texts[i]) << c.what << " " << i;
      EXPECT_FALSE(found[i]->isEnabled()) << "tiles only show";
    }
  }
}

TEST_F(LotteryMatchBetLine, StyleTwoBreaksLinesAndMarksTheWinners) {
  // Each score takes three characters and a space, so the third one, 2:1, starts at 8. Six scores
  // fill 24 characters, the line break sits at 24, and 0:0 starts at 25.
  const auto text = SBL::styleTwoText("1:0,0;2:0,0;2:1,1;3:0,0;3:1,0;3:2,0;0:0,1;", 6, gfx::Color::black(), gfx::Color::white());
  EXPECT_EQ(text.string(), "1:0 2:0 2:1 3:0 3:1 3:2 \n0:0 ");
  EXPECT_EQ(text.attributesAt(8).foregroundColor, gfx::Color::white()) << "2:1 won";
  EXPECT_EQ(text.attributesAt(0).foregroundColor, gfx::Color::black());
  EXPECT_EQ(text.attributesAt(25).foregroundColor, gfx::Color::white()) << "0:0 won";
}

TEST_F(LotteryMatchBetLine, ScoreBankerAndResultColumn) {
  auto view = YRKLTSportsLotteryBJDCCellView::generateView();
  // The draw carries the won flag, and that is what tells a finished 0:0 from a match whose scores
  // are still at their zero defaults.
  view->updateData(value(match({{"128", "胜,1.5,1,0;平,3.2,0,1;负,5,0,0;", "平", "3.20"}}, 0, 0, true)));
  EXPECT_EQ(view->resultLayer()->text(), "0 : 0") << "a finished goalless match shows its score";
  EXPECT_FALSE(view->markButton()->isHidden());
  auto labels = [&] {
    std::vector<std::string> out;
    for (const auto& row : view->dataView()->subviews())
      for (const auto& v : row->subviews())
        if (auto l = std::dynamic_pointer_cast<ui::Label>(v)) out.push_back(l->text());
    return out;
  };
  EXPECT_EQ(labels(), (std::vector<std::string>{"胜平负", "平", "SP:3.20"}));
  // The same view is filled again on purpose: score, banker mark and odds label from the first
  // match must all give way. With no result given, the column falls back to "- -".
  view->updateData(value(match({{"128", "胜,1.5,1,0;平,3.2,0,0;负,5,0,0;"}})));
  EXPECT_EQ(view->resultLayer()->text(), "-- : --") << "a match not yet played";
  EXPECT_TRUE(view->markButton()->isHidden()) << "the mark goes with the next match";
  EXPECT_EQ(labels(), (std::vector<std::string>{"胜平负", "- -"}));
  // No option has won here, yet the score shows, because a score other than 0:0 is enough by
  // itself.
  view->updateData(value(match({{"111", "胜,1.5,1,0;平,3.2,0,0;负,5,0,0;"}}, 2, 1, false, -1)));
  EXPECT_EQ(view->resultLayer()->text(), "2 : 1");
  EXPECT_EQ(view->rqsLayer()->text(), "-1") << "the handicap of a single-match result play";
}

// The pools' row: the digits the plan chose ("3 1 0" by position), the winning one lit when it
// was chosen, the winning digit as the result or "- -".
TEST_F(LotteryMatchBetLine, ThePoolsRowShowsTheChosenDigitsAndTheWinningOne) {
  // In these options the third field is chosen and the fourth is won. The digits 3, 1 and 0 come
  // from an option's position, and 3 and 1 bring a space with them, so "3 1 " has its lit 1 at
  // index 2. In the last case the first option has only three fields: it is not shown, but the
  // next one still counts as 1.
  struct Case {
    const char* what;
    std::string options, shown, result;
    std::optional<size_t> lit;
  } cases[] = {
      {"3 and 1 chosen, 1 won", "胜,1,1,0;平,1,1,1;负,1,0,0", "3 1 ", "1", 2},
      {"only 0 chosen, 3 won", "胜,1,0,1;平,1,0,0;负,1,1,0", "0", "3", std::nullopt},
      {"not drawn", "胜,1,1,0;平,1,0,0;负,1,1,0", "3 0", "- -", std::nullopt},
      {"a three-field option keeps the others' places", "胜,1,1;平,1,1,0;负,1,1,1", "1 0", "0", 2},
  };
  for (const auto& c : cases) {
    // The factory returns the base row type, so the cast also checks that game 101 gets the pools'
    // row.
    auto view = std::dynamic_pointer_cast<YRKLTSportsLotteryZCCellView>(
        YRKLTSportsLotteryBaseSportsCellView::generateView(101, fnd::Value()));
    ASSERT_TRUE(view) << c.what;
    EXPECT_EQ(view->frame(), (gfx::Rect{0, 0, 375, 30}));
    auto m = match({{"101", c.options}}, 2, 1);
    view->updateData(value(m));
    ASSERT_TRUE(view->optionLayer()->attributedString()) << c.what;
    const auto& text = *view->optionLayer()->attributedString();
    EXPECT_EQ(text.string(), c.shown) << c.what;
    for (size_t i = 0; i < text.length(); ++i) {
      const bool orange = text.attributesAt(i).foregroundColor == gfx::Color::fromRGB(250, 96, 3);
      // An empty optional equals no index, so the cases without a lit digit require that no
      // character is orange.
      EXPECT_EQ(orange, c.lit == i) << c.what << " " << i;
    }
    EXPECT_EQ(view->resultLabel()->text(), c.result) << c.what;
    EXPECT_EQ(view->resultLabel()->textColor(), c.result == "- -" ? gfx::Color::black() : gfx::Color::fromRGB(250, 96, 3))
        << c.what;
    EXPECT_EQ(view->scoreLabel()->text(), "2:1");
    EXPECT_EQ(view->hostTeamLabel()->text(), "曼城");
  }
  // A goalless score shows once an option has won; before, the match has not been played.
  const std::pair<const char*, const char*> goalless[] = {{"胜,1,1,0;平,1,0,0;负,1,0,0", "- -"},
                                                          {"胜,1,1,0;平,1,0,1;负,1,0,0", "0:0"}};
  for (const auto& [options, score] : goalless) {
    auto view = YRKLTSportsLotteryZCCellView::generateView();
    view->updateData(value(match({{"101", options}})));
    EXPECT_EQ(view->scoreLabel()->text(), score) << options;
  }
  EXPECT_EQ(YRKLTSportsLotteryBaseSportsCellView::commonCellHeight(fnd::Value(), 104), 30);
  auto none = YRKLTSportsLotteryBaseSportsCellView::generateView(124, fnd::Value());
  ASSERT_TRUE(none);
  EXPECT_EQ(none->frame().height(), 0) << "a game without a row gets an empty base row";
  EXPECT_FALSE(std::dynamic_pointer_cast<YRKLTSportsLotteryBJDCCellView>(none));
}

TEST_F(LotteryMatchBetLine, BasketballTilesStandAtTheirOwnWidths) {
  auto view = YRKLTSportsLotteryBaseSportsCellView::generateView(131, fnd::Value());
  ASSERT_TRUE(std::dynamic_pointer_cast<YRKLTSportsLotteryJCLQCellView>(view));
  auto row = std::static_pointer_cast<YRKLTSportsLotteryBJDCCellView>(view);
  row->updateData(value(match({{"131", "主胜,1.5,1,1;客胜,2.5,0,0;"}})));
  const auto found = tiles(*row->dataView());
  ASSERT_EQ(found.size(), 2u);
  // The second tile starts at 147, which is 45 + 101 plus a gap of one point.
  EXPECT_EQ(found[0]->frame(), (gfx::Rect{45, 0, 101, 29}));
  EXPECT_EQ(found[1]->frame(), (gfx::Rect{147, 0, 101, 29}));
}

}  // namespace YRKLTSportsLotteryBJDCCellView_test
}  // namespace yrk
