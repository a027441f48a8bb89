/*
 * Checks the tile on three levels: what binding writes into labels and item, how taps and the
 * delegate interact, and which look each state ends up with. Tests that need no screen call onTap
 * or layoutSubviews directly, while the factory test sends taps through a window. Looks are
 * compared only after a layout, because changing the selection merely requests one.
 */
#include "YRKLTSportsLotteryCathecticItemView.h"

#include <gtest/gtest.h>

#include <functional>

#include "Foundation/Clock.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"

namespace yrk {
namespace YRKLTSportsLotteryCathecticItemView_test {

using Tile = YRKLTSportsLotteryCathecticItemView;

// A delegate whose answer the test can switch. It counts the questions and keeps the reported
// states in order, so a refused tap shows up as a question without a report.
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
  // Set before binding, so the item can get 205 only from setEntity.
  tile.setTag(205);
  auto score = YRKLTSportsLotteryCathecticItem::cathecticItemWithKey("3 : 1", 8.5f, 122);
  tile.setEntity(score);
  EXPECT_EQ(tile.topLabel()->text(), "3 : 1");
  EXPECT_EQ(tile.bottomLabel()->text(), "8.50");
  EXPECT_EQ(score->tag, 205);
  EXPECT_EQ(score->betOption(), 31u) << "the tile's tag makes the item the 3 : 1 score";

  // Changes the item behind the tile's back: the pointer is the same, so setEntity returns early
  // and the label keeps the text from the first binding.
  score->odds = 9.0f;
  tile.setEntity(score);
  EXPECT_EQ(tile.bottomLabel()->text(), "8.50") << "the same item again changes nothing";

  tile.setTag(206);
  EXPECT_EQ(score->tag, 206);
  // A marker value: if the repeated setTag wrote to the item, the 1 would be replaced by 206.
  score->tag = 1;
  tile.setTag(206);
  EXPECT_EQ(score->tag, 1) << "the same tag again leaves the item alone";

  // Null after a real item counts as a change, unlike null on the new tile further down, so the
  // odds are reset and the lower line takes the whole tile.
  tile.setEntity(nullptr);
  EXPECT_EQ(tile.bottomLabel()->text(), "0.00");
  EXPECT_TRUE(tile.topLabel()->isHidden()) << "no item, no key: one line";
  EXPECT_EQ(tile.bottomLabel()->frame(), tile.bounds());

  // A new tile already holds null, so binding null is no change and both lines stay as built.
  Tile fresh({0, 0, 60, 40});
  fresh.setEntity(nullptr);
  EXPECT_EQ(fresh.bottomLabel()->text(), "") << "nothing bound before: nothing changes";
  EXPECT_FALSE(fresh.topLabel()->isHidden());
  // This item has no key, which takes the one-line path; 1.456 is rounded to two decimals.
  fresh.setEntity(YRKLTSportsLotteryCathecticItem::cathecticItemWithOdds(1.456f, 128));
  EXPECT_EQ(fresh.bottomLabel()->text(), "1.46");
  EXPECT_TRUE(fresh.topLabel()->isHidden()) << "a win/draw/loss option shows its odds alone";
}

// Follows one tile through a refused tap, an accepted one and a tap that turns it off, then sets
// the state from code. The counters are checked at the end, so they cover the whole sequence.
TEST(SportsOptionTile, TapsToggleWithAVetoOnlyOnTurningOn) {
  auto recorder = std::make_shared<Recorder>();
  auto tile = Tile::cathecticItemViewWithFrameBgColors({0, 0, 60, 40}, recorder, gfx::Color::black(),
                                                       gfx::Color::white(), gfx::Color::white(), gfx::Color::red());
  tile->setEntity(YRKLTSportsLotteryCathecticItem::cathecticItemWithOdds(2.1f, 128));
  // The refused tap is the first question. It must leave both the state and the list of reports
  // untouched.
  recorder->allow = false;
  tile->onTap();
  EXPECT_FALSE(tile->isSelected());
  EXPECT_TRUE(recorder->told.empty());
  recorder->allow = true;
  tile->onTap();
  EXPECT_TRUE(tile->isSelected());
  // Refusing again before the third tap proves that turning off does not consult the delegate: the
  // count stays at 2, one for the refused tap and one for the accepted tap.
  recorder->allow = false;
  tile->onTap();
  EXPECT_FALSE(tile->isSelected()) << "turning off is never refused";
  EXPECT_EQ(recorder->asked, 2) << "asked only before turning on";
  EXPECT_EQ(recorder->told, (std::vector<bool>{true, false}));
  tile->setSelected(true);
  EXPECT_EQ(recorder->told.size(), 2u) << "code tells no one";

  // The tile is in no window, so the layout that setSelected requested is run by hand before the
  // colours are read.
  tile->layoutSubviews();
  EXPECT_EQ(tile->bottomLabel()->textColor(), gfx::Color::white());
  EXPECT_EQ(tile->backgroundColor(), gfx::Color::red());
  tile->setSelected(false);
  tile->layoutSubviews();
  EXPECT_EQ(tile->bottomLabel()->textColor(), gfx::Color::black());
  EXPECT_EQ(tile->backgroundColor(), gfx::Color::white());

  // With neither delegate nor colours, a tap still changes the state, but layoutSubviews finds no
  // selected colour and leaves the label colours alone.
  Tile plain({0, 0, 60, 40});
  const gfx::Color before = plain.bottomLabel()->textColor();
  plain.onTap();
  EXPECT_TRUE(plain.isSelected()) << "no delegate: the tile toggles freely";
  plain.layoutSubviews();
  EXPECT_EQ(plain.bottomLabel()->textColor(), before) << "no colours: the labels keep theirs";
}

// Every factory's tile in a row at 375 points wide, tapped on and off through the screen: its
// two lines' frames, and the colours, background and border each state shows.
TEST(SportsOptionTile, FactoriesTilesTappedOnAndOffShowTheirLooks) {
  const gfx::Color grey = gfx::Color::fromRGB(138, 138, 141), white = gfx::Color::white(),
                   red = gfx::Color::fromRGB(226, 8, 7), top = gfx::Color::fromRGB(227, 8, 6),
                   bottom = gfx::Color::fromRGB(129, 129, 129), cream = gfx::Color::fromRGB(252, 246, 232),
                   border = gfx::Color::fromRGB(183, 183, 183);
  // The two images are compared later by shared bitmap rather than by pixels, so the tile has to
  // show the very image it was given, not a look-alike.
  const gfx::Image off = gfx::Image::solidColor(cream, {10, 10}), on = gfx::Image::solidColor(red, {10, 10});
  const gfx::Rect frame{0, 0, 75, 40};
  struct Case {
    const char* what;
    // Builds the tile for a given recorder. The lambdas capture the colours, images and frame by
    // reference, which works because they are called while those locals still exist.
    std::function<std::shared_ptr<Tile>(const std::shared_ptr<YRKLTCathecticItemViewDelegate>&)> make;
    // Expected line colours once the tile is off again. The on state needs no such fields, as
    // every case uses white for both lines.
    gfx::Color offTop, offBottom;
    std::optional<gfx::Color> offBg, onBg;  // tile backgrounds (images: none)
    bool images;
    double borderWidth;
  } cases[] = {
      {"line colours and images",
       [&](auto d) { return Tile::cathecticItemViewWithFrameBgImages(frame, d, grey, white, off, on); }, grey, grey,
       std::nullopt, std::nullopt, true, 0},
      {"line colours and background colours",
       [&](auto d) { return Tile::cathecticItemViewWithFrameBgColors(frame, d, grey, white, cream, red); }, grey,
       grey, cream, red, false, 0},
      {"own line colours and background colours",
       [&](auto d) {
         return Tile::cathecticItemViewWithFrameTopTextColorBgColors(frame, d, top, bottom, white, cream, red);
       },
       top, bottom, cream, red, false, 0},
      {"own line colours and images",
       [&](auto d) { return Tile::cathecticItemViewWithFrameTopTextColorBgImages(frame, d, top, bottom, white, off, on); },
       top, bottom, std::nullopt, std::nullopt, true, 0},
      {"own line colours, images and a border",
       [&](auto d) {
         return Tile::cathecticItemViewWithFrameTopTextColorBgImagesBorder(frame, d, top, bottom, white, off, on,
                                                                           border, 1);
       },
       top, bottom, std::nullopt, std::nullopt, true, 1},
  };
  // Puts time under the test's control while the driver's taps are delivered; it is created before
  // the window and therefore outlives it.
  fnd::ScopedVirtualClock clock;
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  ui::test::Driver driver;
  double x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto recorder = std::make_shared<Recorder>();
    auto tile = c.make(recorder);
    // Moves the tile without resizing it, so the label frames laid out by the constructor still
    // hold. Five tiles of 75 points fill the width of 375 exactly.
    tile->setFrame({x, 100, frame.size.width, frame.size.height});
    x += frame.size.width;
    // The key is needed here: without one the tile would fall back to a single line and the frames
    // below would differ.
    tile->setEntity(YRKLTSportsLotteryCathecticItem::cathecticItemWithKey("1 : 0", 6.5f, 122));
    window->addSubview(tile);
    // The height of 40 leaves (40 - 6) / 2 = 17 for each line, starting at 3 and at 3 + 17 = 20.
    EXPECT_EQ(tile->topLabel()->frame(), (gfx::Rect{0, 3, 75, 17}));
    EXPECT_EQ(tile->bottomLabel()->frame(), (gfx::Rect{0, 20, 75, 17}));

    ASSERT_TRUE(driver.tap(*tile));
    // Carries out the layout requested by the tap; the colours checked next are not set before it.
    tile->layoutIfNeeded();
    EXPECT_TRUE(tile->isSelected());
    EXPECT_EQ(recorder->told, std::vector<bool>{true});
    EXPECT_EQ(tile->topLabel()->textColor(), white);
    EXPECT_EQ(tile->bottomLabel()->textColor(), white);
    if (c.images) {
      EXPECT_TRUE(tile->backgroundImageView()->image().sharesBitmapWith(on));
    }
    if (c.onBg) {
      EXPECT_EQ(tile->backgroundColor(), *c.onBg);
    }

    // The second tap shows that the selected look is replaced completely, not just that the off
    // look is right on a new tile.
    ASSERT_TRUE(driver.tap(*tile));
    tile->layoutIfNeeded();
    EXPECT_FALSE(tile->isSelected());
    EXPECT_EQ(recorder->told, (std::vector<bool>{true, false}));
    EXPECT_EQ(tile->topLabel()->textColor(), c.offTop);
    EXPECT_EQ(tile->bottomLabel()->textColor(), c.offBottom);
    if (c.images) {
      EXPECT_TRUE(tile->backgroundImageView()->image().sharesBitmapWith(off));
    }
    if (c.offBg) {
      EXPECT_EQ(tile->backgroundColor(), *c.offBg);
    }
    // The border does not depend on the state, so one check after both taps is enough. Cases
    // without a border expect the layer's width to be still 0.
    EXPECT_EQ(tile->backgroundImageView()->layer()->borderWidth(), c.borderWidth);
    if (c.borderWidth > 0) {
      EXPECT_EQ(tile->backgroundImageView()->layer()->borderColor(), border);
    }
  }
}

// Covers the fallback to the colour the labels were created with, using a tile that has a selected
// colour but no normal one.
TEST(SportsOptionTile, AChosenColourWithoutANormalOneGoesBackToTheLabelsOwn) {
  Tile tile({0, 0, 60, 40});
  // Read before any look is set, so it is the same colour the constructor stored.
  const gfx::Color own = tile.topLabel()->textColor();
  tile.setSelectedColor(gfx::Color::red());
  tile.setSelected(true);
  tile.layoutIfNeeded();
  EXPECT_EQ(tile.topLabel()->textColor(), gfx::Color::red());
  tile.setSelected(false);
  tile.layoutIfNeeded();
  EXPECT_EQ(tile.topLabel()->textColor(), own) << "off, the lines leave the chosen colour";
  EXPECT_EQ(tile.bottomLabel()->textColor(), own);
}

}  // namespace YRKLTSportsLotteryCathecticItemView_test
}  // namespace yrk
