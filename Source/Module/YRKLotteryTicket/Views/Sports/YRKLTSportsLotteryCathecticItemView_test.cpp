#include "YRKLTSportsLotteryCathecticItemView.h"

#include <gtest/gtest.h>

namespace yrk {
namespace YRKLTSportsLotteryCathecticItemView_test {

using Tile = YRKLTSportsLotteryCathecticItemView;

struct Recorder : YRKLTCathecticItemViewDelegate {
  bool allow = true;
  int asked = 0;
  std::vector<bool> told;
  bool cathecticItemViewCanSelectWithEntity(Tile&, const YRKLTCathecticItemPtr&) override {
    ++asked;
    return allow;
  }
  void cathecticItemViewSelectedEntity(Tile&, bool selected, const YRKLTCathecticItemPtr&) override {
    told.push_back(selected);
  }
};

TEST(SportsOptionTile, BindingShowsKeyAndOddsAndGivesTheItemTheTilesTag) {
  Tile tile({0, 0, 60, 40});
  tile.setTag(205);
  auto score = YRKLTSportsLotteryCathecticItem::cathecticItemWithKey("3 : 1", 8.5f, 122);
  tile.setEntity(score);
  EXPECT_EQ(tile.topLabel()->text(), "3 : 1");
  EXPECT_EQ(tile.bottomLabel()->text(), "8.50");
  EXPECT_EQ(score->tag, 205);
  EXPECT_EQ(score->betOption(), 31u) << "the tile's tag makes the item the 3 : 1 score";

  score->odds = 9.0f;
  tile.setEntity(score);
  EXPECT_EQ(tile.bottomLabel()->text(), "8.50") << "the same item again changes nothing";

  tile.setTag(206);
  EXPECT_EQ(score->tag, 206);
  score->tag = 1;
  tile.setTag(206);
  EXPECT_EQ(score->tag, 1) << "the same tag again leaves the item alone";

  tile.setEntity(nullptr);
  EXPECT_EQ(tile.bottomLabel()->text(), "0.00");
  EXPECT_TRUE(tile.topLabel()->isHidden()) << "no item, no key: one line";
  EXPECT_EQ(tile.bottomLabel()->frame(), tile.bounds());

  Tile fresh({0, 0, 60, 40});
  fresh.setEntity(nullptr);
  EXPECT_EQ(fresh.bottomLabel()->text(), "") << "nothing bound before: nothing changes";
  EXPECT_FALSE(fresh.topLabel()->isHidden());
  fresh.setEntity(YRKLTSportsLotteryCathecticItem::cathecticItemWithOdds(1.456f, 128));
  EXPECT_EQ(fresh.bottomLabel()->text(), "1.46");
  EXPECT_TRUE(fresh.topLabel()->isHidden()) << "a win/draw/loss option shows its odds alone";
}

TEST(SportsOptionTile, TapsToggleWithAVetoOnlyOnTurningOn) {
  auto recorder = std::make_shared<Recorder>();
  auto tile = Tile::cathecticItemViewWithFrameBgColors({0, 0, 60, 40}, recorder, gfx::Color::black(),
                                                       gfx::Color::white(), gfx::Color::white(), gfx::Color::red());
  tile->setEntity(YRKLTSportsLotteryCathecticItem::cathecticItemWithOdds(2.1f, 128));
  recorder->allow = false;
  tile->onTap();
  EXPECT_FALSE(tile->isSelected());
  EXPECT_TRUE(recorder->told.empty());
  recorder->allow = true;
  tile->onTap();
  EXPECT_TRUE(tile->isSelected());
  recorder->allow = false;
  tile->onTap();
  EXPECT_FALSE(tile->isSelected()) << "turning off is never refused";
  EXPECT_EQ(recorder->asked, 2) << "asked only before turning on";
  EXPECT_EQ(recorder->told, (std::vector<bool>{true, false}));
  tile->setSelected(true);
  EXPECT_EQ(recorder->told.size(), 2u) << "code tells no one";

  tile->layoutSubviews();
  EXPECT_EQ(tile->bottomLabel()->textColor(), gfx::Color::white());
  EXPECT_EQ(tile->backgroundColor(), gfx::Color::red());
  tile->setSelected(false);
  tile->layoutSubviews();
  EXPECT_EQ(tile->bottomLabel()->textColor(), gfx::Color::black());
  EXPECT_EQ(tile->backgroundColor(), gfx::Color::white());

  Tile plain({0, 0, 60, 40});
  const gfx::Color before = plain.bottomLabel()->textColor();
  plain.onTap();
  EXPECT_TRUE(plain.isSelected()) << "no delegate: the tile toggles freely";
  plain.layoutSubviews();
  EXPECT_EQ(plain.bottomLabel()->textColor(), before) << "no colours: the labels keep theirs";
}

}  // namespace YRKLTSportsLotteryCathecticItemView_test
}  // namespace yrk
