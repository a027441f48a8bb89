// The fast-bet panel: which lines and tags each kind and game builds, the handicap label, and
// taps that edit the match's own record and survive a refill.
#include "YRKLTSportFastBetView.h"

#include <gtest/gtest.h>

namespace yrk {
namespace YRKLTSportFastBetView_test {

using Item = YRKLTSportsLotteryCathecticItem;

// The six odds all differ, so the text on a tile tells which field filled it. Plain odds belong to
// play 128 and handicap odds to play 121.
YRKLTSportsEntityPtr match(int64_t handicap) {
  auto e = std::make_shared<YRKLTSportsLotteryEntity>();
  e->concedePoints = handicap;
  e->victoryOdds = Item::cathecticItemWithOdds(1.5f, 128);
  e->tieOdds = Item::cathecticItemWithOdds(3.2f, 128);
  e->lossOdds = Item::cathecticItemWithOdds(5.0f, 128);
  e->concedeVictoryOdds = Item::cathecticItemWithOdds(2.6f, 121);
  e->concedeTieOdds = Item::cathecticItemWithOdds(3.1f, 121);
  e->concedeLossOdds = Item::cathecticItemWithOdds(2.4f, 121);
  // The only share set: the handicap shares stay empty, so a copy made by setEntity shows up.
  e->victoryCathectic = "61%";
  return e;
}

TEST(SportFastBet, KindsBuildTheirLinesAndTags) {
  struct Case {
    int32_t type, game;
    bool plain, handicap;
    double handicapY;
    int64_t handicapFirstTag;
    const char* handicapOdds;  // the first handicap tile after setEntity
  } cases[] = {
      {2, 121, false, true, 10, 110, "2.60"},
      {2, 111, false, true, 10, 100, "1.50"},  // the single match's line is its win/draw/loss
      {1, 128, true, false, 0, 0, ""},
      {0, 127, true, true, 40, 110, "2.60"},
  };
  for (const Case& c : cases) {
    // The panel stands at y 100, while the tile frames checked below are in the panel's own
    // coordinates and must not include it.
    auto panel = YRKLTSportFastBetView::initWithFrame({0, 100, 320, YRKLTSportFastBetView::heightOfType(c.type)}, c.type, c.game);
    const auto& v = panel->optionViews();
    // 270 / 3 = 90, so the tiles are expected at x 40, 130 and 220.
    const double col = std::floor((320 - 50) / 3.0);
    EXPECT_EQ(v[0] != nullptr, c.plain) << c.type << "/" << c.game;
    EXPECT_EQ(v[3] != nullptr, c.handicap) << c.type << "/" << c.game;
    EXPECT_EQ(panel->plainLabel() != nullptr, c.plain);
    EXPECT_EQ(panel->concedeLabel() != nullptr, c.handicap);
    if (c.plain)
      for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(v[i]->tag(), 100 + i);
        EXPECT_EQ(v[i]->frame(), (gfx::Rect{40 + col * i, 10, col, 30}));
      }
    auto e = match(0);
    // Runs for kind 1 too, before the loop moves on, so filling a panel without handicap tiles or
    // label is covered.
    panel->setEntity(e);
    if (!c.handicap) continue;
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(v[3 + i]->tag(), c.handicapFirstTag + i) << c.game;
      EXPECT_EQ(v[3 + i]->frame(), (gfx::Rect{40 + col * i, c.handicapY, col, 30})) << c.game;
    }
    // The label starts 5 points below the top of its line: 15 when the line is alone, 45 under the
    // plain line.
    EXPECT_EQ(panel->concedeLabel()->frame().y(), c.handicapY + 5);
    // Game 111 shows 1.50 from victoryOdds; the others show 2.60 from concedeVictoryOdds.
    EXPECT_EQ(v[3]->bottomLabel()->text(), c.handicapOdds) << c.game;
    EXPECT_EQ(e->concedeVictoryCathectic, c.game == 111 ? "61%" : "") << "the single match's analysis texts follow";
  }
}

TEST(SportFastBet, TheHandicapLabel) {
  const struct {
    int64_t points;
    const char* text;
    gfx::Color colour;
  } cases[] = {{-1, "-1", YRKLTSportFastBetView::kNegativeColor},
               {1, "+1", YRKLTSportFastBetView::kPositiveColor},
               {0, "0", YRKLTSportFastBetView::kLabelColor}};
  for (const auto& c : cases) {
    // A new panel for each case, so the case of 0 still has the colour given by makeLabel.
    auto panel = YRKLTSportFastBetView::initWithFrame({0, 0, 320, 75}, 0, 127);
    panel->setEntity(match(c.points));
    EXPECT_EQ(panel->concedeLabel()->text(), c.text);
    EXPECT_EQ(panel->concedeLabel()->backgroundColor(), c.colour) << c.points;
    EXPECT_EQ(panel->plainLabel()->text(), "0") << "the plain line never has a handicap";
  }
  // A handicap of 0 after a negative one keeps the colour it had.
  auto panel = YRKLTSportFastBetView::initWithFrame({0, 0, 320, 45}, 2, 121);
  panel->setEntity(match(-2));
  panel->setEntity(match(0));
  EXPECT_EQ(panel->concedeLabel()->text(), "0");
  EXPECT_EQ(panel->concedeLabel()->backgroundColor(), YRKLTSportFastBetView::kNegativeColor);
}

TEST(SportFastBet, TapsEditTheMatchsRecordAndARefillKeepsThem) {
  auto panel = YRKLTSportFastBetView::initWithFrame({0, 0, 320, 75}, 0, 127);
  auto e = match(-1);
  // setEntitys names the match whose record the taps edit, and setEntity gives the tiles the items
  // that the taps hand back; the test needs both.
  panel->setEntitys(e);
  panel->setEntity(e);
  const auto& v = panel->optionViews();
  v[1]->onTap();  // draw
  v[5]->onTap();  // handicap loss
  ASSERT_TRUE(e->cathectic->cathecticItemsWithType(128));
  // Pointers are compared: the record holds the match's own item, not a copy.
  EXPECT_EQ(e->cathectic->cathecticItemsWithType(128)->front(), e->tieOdds);
  ASSERT_TRUE(e->cathectic->cathecticItemsWithType(121));
  EXPECT_EQ(e->cathectic->cathecticItemsWithType(121)->front(), e->concedeLossOdds);
  // The refill turns every tile off first, so the two marks seen next can only come from the
  // record.
  panel->setEntity(e);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(v[i]->isSelected(), i == 1 || i == 5) << i;
  v[1]->onTap();
  // With its last option gone a play has no list at all, and the lookup gives null.
  EXPECT_FALSE(e->cathectic->cathecticItemsWithType(128)) << "a second tap takes the option out";
  // Options of other plays chosen on the list page do not mark the panel.
  e->cathectic->addCathecticItem(Item::cathecticItemWithKey("1:0", 7.0f, 122));
  auto other = Item::cathecticItemWithKey("x", 2.0f, 122);
  // Tag 100 is also the tag of the plain win tile, so only the filter by play keeps that tile off.
  other->tag = 100;
  e->cathectic->addCathecticItem(other);
  panel->setEntity(e);
  // The draw was taken out by the second tap, which leaves the handicap loss alone.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(v[i]->isSelected(), i == 5) << i;
}

TEST(SportFastBet, TheSingleMatchMarksItsOwnPlay) {
  // The handicap odds are left unset, because for game 111 the tiles at 3 to 5 are filled from the
  // plain odds.
  auto e = std::make_shared<YRKLTSportsLotteryEntity>();
  e->victoryOdds = Item::cathecticItemWithOdds(1.9f, 111);
  e->tieOdds = Item::cathecticItemWithOdds(3.3f, 111);
  e->lossOdds = Item::cathecticItemWithOdds(3.6f, 111);
  auto panel = YRKLTSportFastBetView::initWithFrame({0, 0, 320, 45}, 2, 111);
  panel->setEntitys(e);
  panel->setEntity(e);
  // The option goes straight into the record without a tap, so the tile turns on only with the
  // next setEntity.
  e->cathectic->addCathecticItem(e->lossOdds);
  panel->setEntity(e);
  const auto& v = panel->optionViews();
  EXPECT_FALSE(v[3]->isSelected());
  EXPECT_TRUE(v[5]->isSelected());
  // This tag links the item to the tile: the handicap line of game 111 is numbered 100 to 102, and
  // its loss tile is the third.
  EXPECT_EQ(e->lossOdds->tag, 102);
  // The same panel for another game ignores the single match's play.
  auto plain = YRKLTSportFastBetView::initWithFrame({0, 0, 320, 45}, 2, 121);
  // For game 121 only plays 121 and 128 are looked up, and the record holds an option of play 111
  // alone.
  plain->setEntity(e);
  EXPECT_FALSE(plain->optionViews()[5]->isSelected());
}

}  // namespace YRKLTSportFastBetView_test
}  // namespace yrk
