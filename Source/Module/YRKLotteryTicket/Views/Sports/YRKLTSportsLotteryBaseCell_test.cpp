/*
 * Builds match-list rows through the row factories, feeds them an invented match and checks what
 * they show, how tall they are and what a tap does to the match's record. The tests share one
 * match builder and one recording page; a row is given its match by `setEntity`, and `refresh` has
 * to be called again after the record is changed behind the row's back. Taps are simulated with
 * `onTap`, so they run from the tile through its delegate to the record without a window or touch
 * events. One test changes the screen metrics, which are global, and puts them back when it ends.
 */
#include "YRKLTSportsLotteryBaseCell.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Graphics/TextLayout.h"
#include "UIKit/Screen.h"
#include "YRKLTSportsLotteryAnalysisCell.h"
#include "YRKLTSportsLotteryPlayType.h"
#include "YRKLTSportsLotteryPlayView.h"

namespace yrk {
namespace YRKLTSportsLotteryBaseCell_test {

using Row = YRKLTSportsLotteryBaseCell;

// Makes a fresh match per call, so options chosen and tags written in one test never reach
// another. Only the handicap varies. `gameVisible` is left alone here, so a test of the mixed play
// has to set it before `setEntity`.
YRKLTSportsEntityPtr match(int64_t handicap) {
  auto m = std::make_shared<YRKLTSportsLotteryEntity>();
  m->gameMatchId = "202501011";
  m->matches = "周三001";
  m->events = "英超";
  m->eventsColor = gfx::Color::fromRGB(58, 11, 92);
  m->closeTime = "12:50";
  m->hostTeam = "曼联";
  m->hostRanking = "[3]";
  m->guestTeam = "切尔西";
  m->concedePoints = handicap;
  m->isHot = true;
  // Pointers to the entity's own fields let one loop fill both sets: the result odds become 1.5,
  // 2.5 and 3.5 under play 128, the handicap odds 2.5, 3.5 and 4.5 under play 121. Distinct values
  // make a tile bound to the wrong item show up in its text.
  YRKLTCathecticItemPtr* plain[] = {&m->victoryOdds, &m->tieOdds, &m->lossOdds};
  YRKLTCathecticItemPtr* given[] = {&m->concedeVictoryOdds, &m->concedeTieOdds, &m->concedeLossOdds};
  for (int i = 0; i < 3; ++i) {
    *plain[i] = YRKLTSportsLotteryCathecticItem::cathecticItemWithOdds(1.5f + static_cast<float>(i), 128);
    *given[i] = YRKLTSportsLotteryCathecticItem::cathecticItemWithOdds(2.5f + static_cast<float>(i), 121);
  }
  // The keys carry spaces around the colon on purpose: the rows must list them as "1:0" and "2:1".
  YRKLTCathecticList scores;
  for (const auto& key : {"1 : 0", "2 : 1"}) scores.push_back(YRKLTSportsLotteryCathecticItem::cathecticItemWithKey(key, 7, 122));
  m->scoreData = scores;
  return m;
}

struct Page : YRKLTSportsLotteryBaseCellDelegate {
  bool allow = true;
  std::vector<bool> told;
  bool lotteryCellCanSelectCathecticItemView(Row&, YRKLTSportsLotteryCathecticItemView&) override { return allow; }
  void lotteryCellSelected(Row&, bool selected, YRKLTSportsLotteryCathecticItemView&) override { told.push_back(selected); }
};

TEST(SportsMatchRows, ATileRowShowsTheMatchAndTakesOptionsThroughThePage) {
  const auto row = std::dynamic_pointer_cast<YRKLTSportsLotteryTileRowCell>(Row::makeRow(128));
  ASSERT_TRUE(row);
  auto page = std::make_shared<Page>();
  row->setCellDelegate(page);
  const auto m = match(-1);
  // The draw goes into the record, with the tag of the middle tile, before `setEntity`, because
  // that call is expected to turn on the tiles of options already chosen.
  m->cathectic->addCathecticItem(m->tieOdds);
  m->tieOdds->tag = 101;
  row->setEntity(m);
  EXPECT_EQ(row->matchesLayer()->string(), "周三001");
  EXPECT_EQ(row->closeTimeLayer()->string(), "12:50截止");
  EXPECT_EQ(row->eventsLabel()->text(), "英超");
  EXPECT_FALSE(row->hotView()->isHidden());
  EXPECT_FALSE(row->hotView()->image().isNull()) << "a hot match's mark is drawn";
  EXPECT_EQ(row->highlightLayer()->string(), "VS");
  ASSERT_EQ(row->tiles().size(), 3u);
  EXPECT_EQ(row->tiles()[0]->bottomLabel()->text(), "1.50");
  EXPECT_EQ(m->lossOdds->tag, 102) << "the tile tags its item";
  EXPECT_TRUE(row->tiles()[1]->isSelected()) << "the chosen draw shows on";
  EXPECT_FALSE(row->tiles()[0]->isSelected());

  // The sides grow away from the centre mark.
  const gfx::Rect mark = row->highlightLayer()->frame();
  // The host's right edge meets the mark's left edge and the guest's left edge meets the mark's
  // right, so a longer name widens outwards and cannot run under the mark.
  EXPECT_DOUBLE_EQ(row->hostTeamLayer()->frame().origin.x + row->hostTeamLayer()->frame().size.width, mark.origin.x);
  EXPECT_DOUBLE_EQ(row->guestTeamLayer()->frame().origin.x, mark.origin.x + mark.size.width);

  row->tiles()[0]->onTap();
  EXPECT_EQ(m->cathectic->count(), 2u);
  // Compares pointers, not values: the record must hold the match's very item, added after the
  // draw.
  EXPECT_EQ(m->cathectic->cathecticItemsWithType(128)->back(), m->victoryOdds);
  // From here the page refuses. The tap on the third tile must leave the tile off, the record at 2
  // and the page without a notice.
  page->allow = false;
  row->tiles()[2]->onTap();
  EXPECT_FALSE(row->tiles()[2]->isSelected()) << "refused by the page";
  EXPECT_EQ(m->cathectic->count(), 2u);
  // This tile is on, so the tap turns it off although `allow` is still false; the record drops
  // from 2 to 1.
  row->tiles()[1]->onTap();
  EXPECT_EQ(m->cathectic->count(), 1u) << "turning off is never refused";
  // Three taps but two notices: victory on, then draw off. The refused tap in between leaves no
  // entry.
  EXPECT_EQ(page->told, (std::vector<bool>{true, false}));
}

// The team names take the height their 14-point line needs (a shorter layer cuts the lower
// strokes of the CJK names), from the mark's top so they share its baseline, inside the teams line.
// Each play's rows are of the class the play names, with the play's game and height; the
// single-match button rows are the football ones' subclasses.
TEST(SportsMatchRows, EveryPlayGetsTheRowClassItNames) {
  const YRKLTPlayTypePtr plays[] = {
      std::make_shared<YRKLTSportsLotteryPlayTypeNormal>(),      std::make_shared<YRKLTSportsLotteryPlayTypeConcede>(),
      std::make_shared<YRKLTSportsLotteryPlayTypeScore>(),       std::make_shared<YRKLTSportsLotteryPlayTypeTotalGoal>(),
      std::make_shared<YRKLTSportsLotteryPlayTypeHalfAndWhole>(), std::make_shared<YRKLTSportsLotteryPlayTypeCombine>(),
      std::make_shared<YRKLTSportsLotteryBDPlayTypeNormal>(),    std::make_shared<YRKLTSportsLotteryBDPlayTypeScore>(),
      std::make_shared<YRKLTSportsLotteryBDPlayTypeTotalGoal>(), std::make_shared<YRKLTSportsLotteryBDPlayTypeOddEven>(),
      std::make_shared<YRKLTSportsLotteryBDPlayTypeHalfAndWhole>()};
  for (const auto& play : plays) {
    const std::string name = play->sportsLotteryCellClass();
    SCOPED_TRACE(name);
    const auto row = Row::makeRowOfClass(name, "reused");
    ASSERT_TRUE(row);
    // The exact class name is compared because a cast would also accept a football row where the
    // single-match subclass is due, or the reverse.
    EXPECT_EQ(row->className(), name);
    EXPECT_EQ(row->gameTypeId(), play->gameTypeId());
    EXPECT_EQ(row->reuseIdentifier(), "reused");
    EXPECT_EQ(Row::rowClassOfGame(play->gameTypeId()), name);
    EXPECT_EQ(Row::heightForCellOfClass(name), play->gameTypeId() == 127 ? 105 : 74);
    // The option panel and the analysis row it names are built by those names too.
    const std::string panel = play->sportsLotteryPlayTypeClass();
    // A play names an option panel exactly when it needs the popup, so an empty name is a valid
    // answer here and no panel is built for it.
    EXPECT_EQ(panel.empty(), !play->isNeedPopupController());
    if (!panel.empty()) {
      const auto view = YRKLTSportsLotteryPlayBaseView::makePanel(panel, {0, 0, 320, 400},
                                                                  std::make_shared<YRKLTSportsLotteryEntity>(), nullptr);
      ASSERT_TRUE(view) << panel;
      EXPECT_EQ(view->className(), panel);
      EXPECT_EQ(view->gameTypeId(), play->gameTypeId());
    }
    const auto analysis = YRKLTSportsLotteryAnalysisBaseCell::makeRow(play->sportsLotteryAnalysisCellClass());
    ASSERT_TRUE(analysis) << play->sportsLotteryAnalysisCellClass();
    EXPECT_EQ(analysis->className(), play->sportsLotteryAnalysisCellClass());
  }
  EXPECT_TRUE(std::dynamic_pointer_cast<YRKLTSportsLotteryScoreCell>(Row::makeRowOfClass("YRKLTSportsLotteryBDScoreCell")));
  EXPECT_TRUE(
      std::dynamic_pointer_cast<YRKLTSportsLotteryTotalGoalCell>(Row::makeRowOfClass("YRKLTSportsLotteryBDTotalGoalCell")));
  EXPECT_TRUE(std::dynamic_pointer_cast<YRKLTSportsLotteryHalfAndWholeCell>(
      Row::makeRowOfClass("YRKLTSportsLotteryBDHalfAndWholeCell")));
  EXPECT_FALSE(Row::makeRowOfClass("YRKLTSportsLotteryAnalysisNormalCell")) << "not a match row";
  // No play has the game number 131, so the factory must return no row instead of a default one.
  EXPECT_FALSE(Row::makeRow(131));
}

// The match column's arrow mirrors the analysis row's state: down closed (tag 0), up open
// (tag 1), whether the row's own tap or the table changed it; other tags leave it.
TEST(SportsMatchRows, TheArrowFollowsTheAnalysisRowsState) {
  // Tells the arrow's direction from its pixels: an upward arrow has its tip in the first pixel
  // row and its wide base in the last, so fewer drawn pixels on top means up. Pixels at half
  // opacity or less are not counted, which keeps soft edges out of the comparison.
  const auto up = [](const gfx::Image& arrow) {
    const auto drawn = [&](int y) {
      int n = 0;
      for (int x = 0; x < arrow.pixelWidth(); ++x) n += arrow.colorAt(x, y).a > 0.5 ? 1 : 0;
      return n;
    };
    EXPECT_FALSE(arrow.isNull());
    return drawn(0) < drawn(arrow.pixelHeight() - 1);
  };
  // The mixed play's arrow sits 30 points lower, at 90 instead of 60, since that row is the taller
  // one.
  for (const auto& [play, frame] : {std::pair{int64_t{128}, gfx::Rect{30, 60, 10, 5}}, std::pair{int64_t{127}, gfx::Rect{30, 90, 10, 5}}}) {
    SCOPED_TRACE(play);
    const auto row = Row::makeRow(play);
    ASSERT_TRUE(row);
    row->setEntity(match(0));
    EXPECT_EQ(row->angleView()->frame(), frame);
    EXPECT_FALSE(up(row->angleView()->image()));
    row->toggle();
    EXPECT_TRUE(up(row->angleView()->image())) << "opened by its own tap";
    // Sent while the arrow is up, so a row that treated every tag other than 1 as closed would
    // fail here.
    row->setExpandTag(2);
    EXPECT_TRUE(up(row->angleView()->image())) << "another tag leaves it";
    row->setExpandTag(0);
    EXPECT_FALSE(up(row->angleView()->image())) << "closed by the table";
    row->setExpandTag(1);
    EXPECT_TRUE(up(row->angleView()->image()));
    // The last state came from `setExpandTag`, not from a tap; `toggle` must start from it and
    // close.
    row->toggle();
    EXPECT_FALSE(up(row->angleView()->image()));
  }
}

TEST(SportsMatchRows, TeamNamesAreAsHighAsTheirLineNeedsAt375Wide) {
  const gfx::Size savedSize = ui::Screen::main().bounds().size;
  const double savedScale = ui::Screen::main().scale();
  ui::Screen::setMetrics({375, 667}, 2);
  // Restores the metrics in its destructor, so they return even when an `ASSERT_TRUE` leaves the
  // test early. Without it, later tests in the same process would lay out at 375 points.
  struct Restore {
    gfx::Size size;
    double scale;
    ~Restore() { ui::Screen::setMetrics(size, scale); }
  } restore{savedSize, savedScale};
  const std::pair<const char*, const char*> sides[] = {{"曼联", "切尔西"}, {"拜仁", "多特"}, {"阿森纳", "利物浦"}};
  for (const auto& [host, guest] : sides) {
    SCOPED_TRACE(std::string(host) + " VS " + guest);
    // The row must be made after the metrics change, as its horizontal positions scale with the
    // screen width.
    const auto row = Row::makeRow(128);
    ASSERT_TRUE(row);
    const auto m = match(0);
    m->hostTeam = host;
    m->guestTeam = guest;
    row->setEntity(m);
    const gfx::Rect mark = row->highlightLayer()->frame();
    // The mark starts at 93 on a 320-point screen; at 375 that is 93 × 375 / 320 = 108.984375. The
    // heights below are compared with the unscaled 35 points of the teams line.
    EXPECT_DOUBLE_EQ(mark.origin.x, 93 * 375.0 / 320);
    EXPECT_GE(mark.size.height, std::ceil(gfx::measureText("VS", gfx::Font::systemFont(14)).height)) << "the mark's line";
    EXPECT_LE(mark.origin.y + mark.size.height, Row::kTeamHeight);
    for (const auto& [layer, name] : {std::pair{row->hostTeamLayer(), host}, std::pair{row->guestTeamLayer(), guest}}) {
      const gfx::Rect f = layer->frame();
      const gfx::Size needs = gfx::measureText(name, gfx::Font::systemFont(14));
      EXPECT_GE(f.size.height, std::ceil(needs.height)) << name;
      EXPECT_GE(f.size.width, std::ceil(needs.width)) << name;
      EXPECT_DOUBLE_EQ(f.origin.y, mark.origin.y) << name;
      EXPECT_LE(f.origin.y + f.size.height, Row::kTeamHeight) << name << " stays in the teams line";
    }
  }
}

// Play 121 always shows a signed handicap, so 0 reads "+0" and takes the colour of the negative
// ones. Play 111 falls back to a grey "VS" at 0, and play 128 shows "VS" even when the match has a
// handicap.
TEST(SportsMatchRows, CentreMarksByPlayAndHandicap) {
  struct Case {
    int64_t play, handicap;
    const char* text;
    gfx::Color colour;
  } cases[] = {
      {121, 0, "+0", gfx::Color::fromRGB(60, 81, 162)},    {121, 1, "+1", gfx::Color::fromRGB(220, 40, 5)},
      {121, -2, "-2", gfx::Color::fromRGB(60, 81, 162)},   {111, 0, "VS", gfx::Color::fromRGB(186, 186, 186)},
      {111, 1, "+1", gfx::Color::fromRGB(220, 40, 5)},     {128, 1, "VS", gfx::Color::fromRGB(226, 8, 7)},
  };
  for (const auto& c : cases) {
    const auto row = Row::makeRow(c.play);
    ASSERT_TRUE(row);
    row->setEntity(match(c.handicap));
    EXPECT_EQ(row->highlightLayer()->string(), c.text) << c.play << " " << c.handicap;
    EXPECT_EQ(row->highlightLayer()->foregroundColor(), c.colour) << c.play << " " << c.handicap;
  }
  EXPECT_EQ(Row::heightForCell(), 74);
  EXPECT_EQ(YRKLTSportsLotteryCombineCell::heightForCell(), 105);
}

TEST(SportsMatchRows, AButtonRowListsTheOptionsChosenOnTheOptionPage) {
  const auto row = std::dynamic_pointer_cast<YRKLTSportsLotteryButtonRowCell>(Row::makeRow(122));
  ASSERT_TRUE(row);
  const auto m = match(0);
  row->setEntity(m);
  EXPECT_EQ(row->button()->currentTitle(), "比分投注");
  // Refreshing with no option of this play gives an empty title, not the default one; `revert` is
  // what brings the default back.
  row->refresh();
  EXPECT_EQ(row->button()->currentTitle(), "") << "nothing chosen of the play";
  for (const auto& item : *m->scoreData) m->cathectic->addCathecticItem(item);
  row->refresh();
  EXPECT_EQ(row->button()->currentTitle(), "1:0 2:1");
  // The record still holds both scores at this point: `revert` resets the button's title whatever
  // has been chosen.
  row->revert();
  EXPECT_EQ(row->button()->currentTitle(), "比分投注");
  row->setDisabled(true);
  EXPECT_FALSE(row->button()->isEnabled());
  EXPECT_EQ(std::dynamic_pointer_cast<YRKLTSportsLotteryButtonRowCell>(Row::makeRow(113))->defaultTitle(), "总进球投注");
}

TEST(SportsMatchRows, TheMixedPlayRowShowsThePlaysOnSaleAndListsTheOthersChosen) {
  // The cases show which bits matter: 0x100 puts the result line on sale and 0x1 the handicap
  // line, each independent of the other.
  struct Case {
    int64_t visible;
    bool normal, concede;
  } cases[] = {{0x101, true, true}, {0x100, true, false}, {0x1, false, true}, {0, false, false}};
  for (const auto& c : cases) {
    const auto row = std::dynamic_pointer_cast<YRKLTSportsLotteryCombineCell>(Row::makeRow(127));
    ASSERT_TRUE(row);
    const auto m = match(1);
    m->gameVisible = c.visible;
    row->setEntity(m);
    // The notice is hidden exactly when its line is on sale, hence the comparison with the on-sale
    // flag itself. Below, a result tile is bound to its item only in that same case, while the
    // handicap label is filled in all four.
    EXPECT_EQ(row->normalUnsupported()->isHidden(), c.normal) << c.visible;
    EXPECT_EQ(row->concedeUnsupported()->isHidden(), c.concede) << c.visible;
    EXPECT_EQ(row->normalTiles()[0]->entity() == m->victoryOdds, c.normal) << c.visible;
    EXPECT_EQ(row->concedePointsLabel()->text(), "+1");
    EXPECT_EQ(row->concedePointsLabel()->backgroundColor(), gfx::Color::fromRGB(255, 157, 158));
  }

  const auto row = std::dynamic_pointer_cast<YRKLTSportsLotteryCombineCell>(Row::makeRow(127));
  auto page = std::make_shared<Page>();
  row->setCellDelegate(page);
  const auto m = match(0);
  m->gameVisible = 0x10f;
  row->setEntity(m);
  EXPECT_EQ(row->concedePointsLabel()->backgroundColor(), gfx::Color::fromRGB(144, 205, 255));
  // The page allows this by default, so the tap passes through the row into the record under play
  // 121.
  row->concedeTiles()[2]->onTap();
  EXPECT_EQ(m->concedeLossOdds->tag, 112);
  EXPECT_EQ(m->cathectic->cathecticItemsWithType(121)->size(), 1u) << "the handicap loss chosen in the row";

  for (const auto& item : *m->scoreData) m->cathectic->addCathecticItem(item);
  auto goals = YRKLTSportsLotteryCathecticItem::cathecticItemWithKey("2球", 3, 123);
  auto halves = YRKLTSportsLotteryCathecticItem::cathecticItemWithKey("3 - 1", 5, 124);
  m->cathectic->addCathecticItem(goals);
  m->cathectic->addCathecticItem(halves);
  row->refresh();
  ASSERT_TRUE(row->extraButton());
  // Scores are joined by a space, plays by a comma, and "3 - 1" loses its spaces. The handicap
  // loss is in the record too but stays out of the list, as its own tile already shows it.
  EXPECT_EQ(row->extraButton()->currentTitle(), "1:0 2:1,2球,3-1");
  EXPECT_EQ(row->extraButton()->titleLabel()->font().pointSize(), 14);
  // The normal 102 points plus the 30 of the extra line.
  EXPECT_EQ(row->leftPart()->frame().size.height, 132) << "the tall form";
  row->revert();
  EXPECT_EQ(row->leftPart()->frame().size.height, 102);
  // The button object outlives `revert`, so its presence proves nothing; what must be gone is the
  // chain of two parents that ties it to the row.
  EXPECT_FALSE(row->extraButton()->superview() && row->extraButton()->superview()->superview());

  struct Tiles : YRKLTCathecticItemViewDelegate {
    int heard = 0;
    void cathecticItemViewSelectedEntity(YRKLTSportsLotteryCathecticItemView&, bool, const YRKLTCathecticItemPtr&) override {
      ++heard;
    }
  };
  // Overrides only the notice, so whether a tile may turn on is left to the delegate's default
  // answer. It is kept in a local variable for the taps that follow.
  auto option = std::make_shared<Tiles>();
  row->setTilesDelegate(option);
  // Taken just before the tap: the tile reports to the new delegate alone, which writes nothing,
  // so the count must not move.
  const uint64_t before = m->cathectic->count();
  row->normalTiles()[0]->onTap();
  EXPECT_EQ(option->heard, 1) << "the holder takes the taps itself";
  EXPECT_EQ(m->cathectic->count(), before) << "the row no longer writes the record";
}

}  // namespace YRKLTSportsLotteryBaseCell_test
}  // namespace yrk
