// The single-game bet panels: which odds and options a selection makes (equal odds counted
// twice, the goals' second row, a margin standing for its scores with the "other" score once),
// the labels and the order they make, folding, the multiple's controls and limits, the tiles'
// texts, and the bet host rule.
#include "DGTzViews.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "Foundation/Json.h"
#include "UIKit/TableViewCell.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "UIKit/Toast.h"
#include "YRKLTRequestOrderData.h"

namespace yrk {
namespace DGTzViews_test {

// A match with odds lists of the given lengths: 128 home 1.85, draw 3.20, away 3.20; 121 2.10,
// 3.30, 2.90; goals 9.5 - i; scores 6.0 + 0.5 s.
std::shared_ptr<YRKLTMMatchItem> match(size_t scores = 31, int64_t rqs = -1) {
  auto m = std::make_shared<YRKLTMMatchItem>();
  m->matchId = "40001";
  m->gameMatchId = "202612301";
  m->orderNumberName = "周三001";
  m->homeTeamName = "曼联";
  m->awayTeamName = "切尔西";
  m->rqs = rqs;
  m->endTime = "2026-12-30 10:50:00";
  // The win/draw/loss and handicap odds are strings while goals and scores below are numbers, so
  // the panels have to read both forms. Draw and away are equal at 3.20, which would expose a list
  // that drops duplicates.
  m->game128 = fnd::Value::array({"1.85", "3.20", "3.20"});
  m->game121 = fnd::Value::array({"2.10", "3.30", "2.90"});
  m->game128Rate = fnd::Value::array({45.5, 30.25, 24.25});
  m->game121Rate = fnd::Value::array({40.0, 35.0, 25.0});
  fnd::Value goals = fnd::Value::array(), score = fnd::Value::array();
  for (int i = 0; i < 8; ++i) goals.append(9.5 - i);
  // Steps of 0.5 are exact in binary, so the tests can compare odds with ==. They also let an
  // index be read back from a value: 9.0 is (9.0 - 6.0) / 0.5 = score 6, whose option tag is 206.
  for (size_t s = 0; s < scores; ++s) score.append(6.0 + 0.5 * static_cast<double>(s));
  m->game123 = goals;
  m->game122 = score;
  return m;
}

// Records what a panel tells its delegate. The panel keeps the delegate weakly, so a test must
// hold its own shared pointer to the host for as long as it taps. offersOptimisation stays at its
// default false, and the check for the hidden link depends on that.
struct Host : DGTzViewDelegate {
  bool bets = true;
  std::vector<std::shared_ptr<YRKLTRequestOrderData>> orders;
  std::vector<bool> toggles;
  bool answersBets() const override { return bets; }
  void dgtzViewDidToggleExpanded(DGTzViewBase&, bool expanded) override { toggles.push_back(expanded); }
  void dgtzViewPayOrder(DGTzViewBase&, const std::shared_ptr<YRKLTRequestOrderData>& order) override {
    orders.push_back(order);
  }
};

// Lets the panel's animations run to their end (the test driver's virtual clock).
void settle() {
  ui::test::Driver driver;
  driver.advance(1);
}

// Keeps the list's order, so comparing the result also pins the order in which the options were
// added.
std::vector<int64_t> tagsOf(const YRKLTCathecticList& items) {
  std::vector<int64_t> out;
  for (const auto& i : items) out.push_back(i->tag);
  return out;
}

// Each row follows one chain: the taps give the odds, the smallest and largest odds times 2 give
// the range, and the number of odds times 2 gives the amount. Home by 1 and by 2 makes 7 entries
// from 6.0 to 10.5, hence 12.00-21.00 and 7 x 2 = 14.00.
TEST(SingleGamePanels, ASelectionMakesItsOddsOptionsLabelsAndOrder) {
  struct Case {
    const char* what;
    int64_t play;
    std::vector<size_t> taps;
    std::vector<double> odds;
    std::vector<int64_t> tags;
    const char* range;
    const char* amount;
  } cases[] = {
      {"draw and away at equal odds count twice", 128, {1, 2}, {3.20, 3.20}, {101, 102}, "6.40-6.40元", "购买金额：4.00元"},
      {"handicap home alone", 121, {0}, {2.10}, {110}, "4.20-4.20元", "购买金额：2.00元"},
      {"five goals, second row", 123, {5}, {4.5}, {305}, "9.00-9.00元", "购买金额：2.00元"},
      {"home by 1 and by 2: the other score once, then six", 122, {0, 1},
       {6.0, 6.5, 7.5, 9.0, 7.0, 8.5, 10.5}, {200, 201, 203, 206, 202, 205, 209}, "12.00-21.00元", "购买金额：14.00元"},
      {"the draw: five scores, no other score of a side", 122, {2},
       {13.0, 13.5, 14.0, 14.5, 12.5}, {214, 215, 216, 217, 213}, "25.00-29.00元", "购买金额：10.00元"},
      {"away by more, then home by 3", 122, {9, 5},
       {15.0, 18.5, 20.0, 20.5, 6.0, 8.0, 10.0, 12.0}, {218, 225, 228, 229, 200, 204, 208, 212}, "12.00-41.00元",
       "购买金额：16.00元"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto host = std::make_shared<Host>();
    // A fresh panel and host per case, so no selection or order carries over into the next one.
    auto panel = DGTzViewBase::panelForPlay(c.play, match());
    ASSERT_TRUE(panel);
    panel->setDelegate(host);
    // Tap order shows in the result. Tile 9 puts the away side's other score (15.0, index 18)
    // ahead of its three scores, then tile 5 puts the home side's (6.0, index 0) ahead of its own
    // three: 8 entries, 16.00.
    for (size_t t : c.taps) panel->tileTapped(t);
    EXPECT_EQ(panel->tzView()->spArray(), c.odds);
    EXPECT_EQ(tagsOf(panel->cathecticArray()), c.tags);
    EXPECT_EQ(panel->tzView()->labelJJFW()->text(), c.range);
    EXPECT_EQ(panel->tzView()->labelJE()->text(), c.amount);
    // The flag is set as soon as the tile is tapped, while the animation has yet to run, so this
    // test needs no settle().
    EXPECT_TRUE(panel->expanded());
    // Goes through the button's event instead of betNow(), so the wiring from button to host is
    // covered too.
    panel->tzView()->btn_ljTZ()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
    // ASSERT leaves the whole test, which keeps orders[0] from being read on an empty vector; the
    // cases after a failing one are then not run.
    ASSERT_EQ(host->orders.size(), 1u);
    const auto& order = *host->orders[0];
    EXPECT_EQ(order.quantity, c.odds.size()) << "one note per odds entry";
    EXPECT_EQ(order.multiple, 1u);
    // The order's play is 127 whichever panel sent it; the panel's own play shows in the option
    // tags.
    EXPECT_EQ(order.gameTypeId.value_or(""), "127");
    const fnd::Value description = fnd::json::parse(order.betDescription.value_or(""));
    EXPECT_EQ(fnd::json::write(description["GgType"]), "[\"1-1\"]");
    EXPECT_EQ(description["Bet"].count(), 1u);
    EXPECT_EQ(description["Bet"][0]["BetOption"].count(), c.odds.size());
  }
}

TEST(SingleGamePanels, TheLastTileOffFoldsThePanelAndClearsTheLabels) {
  auto host = std::make_shared<Host>();
  auto panel = DGTzViewBase::panelForPlay(128, match());
  panel->setDelegate(host);
  const double base = panel->frame().height();
  EXPECT_EQ(base, 87);
  panel->tileTapped(0);
  settle();
  // 87 + 180 = 267 once the animation has ended.
  EXPECT_EQ(panel->frame().height(), base + DGArrowPanel::kHeight);
  EXPECT_FALSE(panel->tzView()->isHidden());
  panel->tileTapped(0);
  settle();
  EXPECT_FALSE(panel->expanded());
  EXPECT_EQ(panel->frame().height(), base);
  EXPECT_TRUE(panel->tzView()->isHidden());
  EXPECT_EQ(panel->tzView()->labelJJFW()->text(), "0-0");
  EXPECT_EQ(panel->tzView()->labelJE()->text(), "购买金额：0元");
  EXPECT_EQ(host->toggles, std::vector<bool>{true}) << "the host hears the unfolding only";
}

TEST(SingleGamePanels, FewerThan31ScoreOddsStillUnfoldButPriceNothing) {
  // One score short of the 31 the margin panel needs before it prices a tile.
  auto panel = DGTzViewBase::panelForPlay(122, match(30));
  panel->tileTapped(0);
  EXPECT_TRUE(panel->tiles()[0]->isSelected());
  EXPECT_TRUE(panel->expanded());
  EXPECT_TRUE(panel->tzView()->spArray().empty());
  EXPECT_TRUE(panel->cyqCatheticAry().empty());
  // This text keeps its unit, unlike the "0-0" written when a panel folds, so it also tells that
  // the labels were not rewritten.
  EXPECT_EQ(panel->tzView()->labelJJFW()->text(), "0-0元");
}

TEST(SingleGamePanels, TheMultipleControlsAndTheirLimits) {
  // The toast centre is shared by the process; clearing it first keeps a text left by another test
  // from satisfying the search at the end.
  ui::ToastCenter::shared().clear();
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  auto panel = DGTzViewBase::panelForPlay(128, match());
  window->addSubview(panel);
  auto& bet = *panel->tzView();
  panel->tileTapped(0);  // 1.85
  // The steps share one panel, each starting from the field the one before left, so their order
  // matters. The 10 and 50 buttons set the multiple instead of multiplying it: after 10 comes 50,
  // not 500. With one entry the amount is the multiple x 2.
  struct Step {
    const char* what;
    std::function<void()> act;
    const char* field;
    const char* amount;
  } steps[] = {
      {"- at 1 stays", [&] { bet.decrease(); }, "1", "购买金额：2.00元"},
      {"+", [&] { bet.increase(); }, "2", "购买金额：4.00元"},
      {"10倍", [&] { bet.tenButton()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside); },
       "10", "购买金额：20.00元"},
      {"50倍", [&] { bet.fiftyButton()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside); }, "50",
       "购买金额：100.00元"},
      {"typed past 10000", [&] { bet.tf_tzbs()->setText("12345"); bet.multipleEdited(); }, "10000",
       "购买金额：20000.00元"},
      {"+ at 10000 passes the cap: only typing is capped", [&] { bet.increase(); }, "10001", "购买金额：20002.00元"},
      {"empty counts as 1", [&] { bet.tf_tzbs()->setText(""); bet.multipleEdited(); }, "", "购买金额：2.00元"},
      {"0 counts as 1", [&] { bet.tf_tzbs()->setText("0"); bet.multipleEdited(); }, "0", "购买金额：2.00元"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act();
    // An empty field or "0" stays as typed; it is the amount that counts it as 1.
    EXPECT_EQ(bet.tf_tzbs()->text(), s.field);
    EXPECT_EQ(bet.labelJE()->text(), s.amount);
  }
  const auto& shown = ui::ToastCenter::shared().shownTexts();
  EXPECT_NE(std::find(shown.begin(), shown.end(), DGArrowPanel::kTooManyTimes), shown.end());
  ui::ToastCenter::shared().clear();
  window->setHidden(true);
}

TEST(SingleGamePanels, TileTextsShowTheTeamsHandicapAndSupport) {
  struct Case {
    int64_t play, rqs;
    std::vector<std::string> texts;
  } cases[] = {
      {128, -1, {"曼联   胜\n 1.85", "平   \n 3.20", "切尔西   胜\n 3.20"}},
      {121, -1, {"曼联(-1)  胜\n 2.10", "平   \n 3.30", "切尔西  胜\n 2.90"}},
      {121, 1, {"曼联  胜\n 2.10", "平   \n 3.30", "切尔西(1)  胜\n 2.90"}},
      {121, 0, {"曼联  胜\n 2.10", "平   \n 3.30", "切尔西  胜\n 2.90"}},
  };
  // The sign of rqs picks the team that carries the handicap: -1 goes behind the home name, 1
  // behind the away name, 0 behind neither.
  for (const Case& c : cases) {
    // Gives each row its own number in a failure message: 128 with -1 traces as 1279, 121 with 1
    // as 1211.
    SCOPED_TRACE(c.play * 10 + c.rqs);
    auto panel = DGTzViewBase::panelForPlay(c.play, match(31, c.rqs));
    std::vector<std::string> texts;
    for (const auto& t : panel->tiles()) texts.push_back(t->contentLabel()->text());
    EXPECT_EQ(texts, c.texts);
  }
  auto spf = std::dynamic_pointer_cast<DGSpfTzView>(DGTzViewBase::panelForPlay(128, match()));
  ASSERT_EQ(spf->supportLabels().size(), 3u);
  EXPECT_EQ(spf->supportLabels()[0]->attributedText()->string(), "45.50%支持主胜");
  EXPECT_EQ(spf->supportLabels()[2]->attributedText()->string(), "24.25%支持客胜");
  auto goals = DGTzViewBase::panelForPlay(123, match());
  // The last goals tile is index 7, so its odds are 9.5 - 7 = 2.50.
  EXPECT_EQ(goals->tiles()[7]->contentLabel()->text(), "7+\n 2.50");
  EXPECT_EQ(goals->frame().height(), 125);
}

TEST(SingleGamePanels, OnlyABetHostGetsTheOrderAndTilesWithoutOddsStayOff) {
  auto host = std::make_shared<Host>();
  host->bets = false;
  auto panel = DGTzViewBase::panelForPlay(128, match());
  panel->setDelegate(host);
  panel->tileTapped(1);
  panel->betNow();
  EXPECT_TRUE(host->orders.empty());
  // The panel asks the host at the moment of the bet, so flipping the flag after setDelegate is
  // enough to let the order through.
  host->bets = true;
  panel->tzView()->setTimesText("3");
  panel->betNow();
  ASSERT_EQ(host->orders.size(), 1u);
  EXPECT_EQ(host->orders[0]->multiple, 3u);

  auto bare = match();
  // With a single odds entry all three tiles still exist; the third has an empty text and ignores
  // its tap.
  bare->game128 = fnd::Value::array({"1.85"});
  auto short128 = DGTzViewBase::panelForPlay(128, bare);
  EXPECT_EQ(short128->tiles()[2]->contentLabel()->text(), "");
  short128->tileTapped(2);
  EXPECT_FALSE(short128->tiles()[2]->isSelected());
  EXPECT_FALSE(short128->expanded());
  EXPECT_TRUE(panel->tzView()->label_JJYH()->isHidden()) << "no optimisation offered: no link";
}

// A host finds the panel of a row wherever the row placed it: in the cell's content view as rows
// place their views, or on the cell itself.
TEST(SingleGamePanels, ARowsPanelIsFoundInsideItsCell) {
  auto panel = DGTzViewBase::panelForPlay(123, match());
  auto inContent = std::make_shared<ui::TableViewCell>();
  // The panel is a grandchild of the cell here, so a search of the direct subviews alone would
  // miss it.
  inContent->contentView()->addSubview(panel);
  EXPECT_EQ(DGTzViewBase::dgTzView(*inContent), panel);
  auto onCell = std::make_shared<ui::TableViewCell>();
  auto other = DGTzViewBase::panelForPlay(128, match());
  onCell->addSubview(other);
  EXPECT_EQ(DGTzViewBase::dgTzView(*onCell), other);
  auto bare = std::make_shared<ui::TableViewCell>();
  auto tagged = std::make_shared<ui::View>();
  // The tag alone is not enough: the view found must also be a panel, or the answer is null.
  tagged->setTag(DGTzViewBase::kPanelTag);
  bare->contentView()->addSubview(tagged);
  EXPECT_EQ(DGTzViewBase::dgTzView(*bare), nullptr) << "a view of that tag that is no panel";
}

}  // namespace DGTzViews_test
}  // namespace yrk
