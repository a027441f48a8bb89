// The match page's row views: what each fill writes, the colour and format rules, and the rows a
// reused view must not carry over.
#include "YRKLTMatchDataCells.h"

#include <gtest/gtest.h>

#include <cmath>

#include <cstdlib>
#include <optional>

#include "Foundation/Bundle.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Sandbox.h"
#include "UIKit/Render.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKLTGameLiveViews.h"

namespace yrk {
namespace YRKLTMatchDataCells_test {

// Expected colours are compared for exact equality, so a shade changed in the cells has to be
// changed here as well.
const gfx::Color kRed = gfx::Color::fromRGB(220, 40, 5), kGreen = gfx::Color::fromRGB(120, 179, 27),
                 kBlue = gfx::Color::fromRGB(59, 82, 162), kGrey = gfx::Color::fromRGB(50, 50, 50);

TEST(MatchDataRows, LineUpHidesTheShirtOfAnEmptyNumber) {
  YRKLTLineUpCell cell({0, 0, 310, 30});
  // a = 15, t = 31, n = 108 at 310 wide.
  EXPECT_EQ(cell.leftImageView()->frame(), (gfx::Rect{20, 5, 23, 18}));
  // The away shirt mirrors the home one: 310 - 20 - 23 = 267.
  EXPECT_EQ(cell.rightImageView()->frame(), (gfx::Rect{267, 5, 23, 18}));
  EXPECT_EQ(cell.rightNoLab()->frame(), (gfx::Rect{262, 1, 31, 29}));
  EXPECT_FALSE(cell.leftImageView()->image().isNull()) << "the shirts are drawn";
  // The fields run home number, home player, away number, away player, so homeOnly has an empty
  // away half.
  const LineUpItemEntity full{"10", "张军", "7", "李超"}, homeOnly{"4", "王涛", "", ""};
  // The full line goes in first, so the away name and shirt have something to lose when the same
  // cell is filled with homeOnly.
  cell.updateData(&full);
  EXPECT_FALSE(cell.rightImageView()->isHidden());
  cell.updateData(&homeOnly);
  EXPECT_EQ(cell.leftNoLab()->text(), "4");
  EXPECT_EQ(cell.leftNameLab()->text(), "王涛");
  EXPECT_EQ(cell.rightNameLab()->text(), "");
  EXPECT_FALSE(cell.leftImageView()->isHidden());
  EXPECT_TRUE(cell.rightImageView()->isHidden());
  cell.updateData(nullptr);
  EXPECT_EQ(cell.leftNoLab()->text(), "4") << "no line changes nothing";
}

// The shirts come from the bundle's images folder; the event icons from its live-page folder.
TEST(MatchDataRows, ShirtsAndEventIconsAreReadFromTheirBundleFolders) {
  // Checked before a folder is made or the environment is touched, so a skip leaves nothing to
  // undo.
  if (YRKLTSportsLotteryImageCache::sharedImageCache().isOpenCache()) GTEST_SKIP() << "a kept picture would answer";
  std::string pattern = fnd::fs::joinPath(fnd::Sandbox::tmp(), "match-rows-XXXXXX");
  // mkdtemp replaces the six X in place, so afterwards pattern holds the path of the folder really
  // made.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::string root = pattern;
  const char* old = std::getenv("QUILLON_SOURCE_DIR");
  // The value is copied because the pointer from getenv may no longer hold once setenv runs;
  // nullopt keeps "was not set" apart from "was empty".
  const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
  const std::string images = fnd::fs::joinPath(root, "Resources/YRKLTResource.bundle/images");
  ASSERT_TRUE(fnd::fs::createDirectories(fnd::fs::joinPath(images, "YRKLTGameLive")));
  ASSERT_TRUE(fnd::fs::createDirectories(fnd::fs::joinPath(root, "Config")));
  ASSERT_TRUE(fnd::fs::writeAtomically(fnd::fs::joinPath(root, "Config/Info.plist"),
                                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
                                       "</dict></plist>"));
  // Pictures of sizes the drawn stand-ins do not have (2 pixels a point).
  const gfx::Image shirt = gfx::Image::solidColor(kGreen, {14, 12}), icon = gfx::Image::solidColor(kGreen, {8, 6});
  ASSERT_TRUE(shirt.writePng(fnd::fs::joinPath(images, "localTeamShirts.png")));
  ASSERT_TRUE(shirt.writePng(fnd::fs::joinPath(images, "visitingTeamShirts.png")));
  ASSERT_TRUE(icon.writePng(fnd::fs::joinPath(images, "YRKLTGameLive/goals@2x.png")));
  // The ASSERTs all stand above this line. A failed ASSERT leaves the test at once, so from here
  // to the restore nothing may return early, or later tests would run with the temporary root.
  setenv("QUILLON_SOURCE_DIR", root.c_str(), 1);
  // The reset follows the change of the variable, here and after the restore, so that the main
  // bundle is looked up again under the root now in force.
  fnd::Bundle::resetMain();
  // The line-up is never filled: its shirts are loaded by the constructor, while the event icon is
  // loaded only by setballState. Both must therefore happen before the old root comes back.
  YRKLTLineUpCell lineUp({0, 0, 375, 30});
  YRKLTGameCompetitionCell events({0, 0, 375, 30});
  events.setballState(1, true);
  // A variable that was unset before is removed again rather than left as an empty string.
  if (saved)
    setenv("QUILLON_SOURCE_DIR", saved->c_str(), 1);
  else
    unsetenv("QUILLON_SOURCE_DIR");
  fnd::Bundle::resetMain();
  fnd::fs::remove(root);
  // Sizes are in points, half the pixels written: 14 x 12 gives 7 x 6, and the icon's 8 x 6 gives
  // 4 x 3.
  EXPECT_EQ(lineUp.leftImageView()->image().size(), (gfx::Size{7, 6}));
  EXPECT_EQ(lineUp.rightImageView()->image().size(), (gfx::Size{7, 6}));
  EXPECT_EQ(events.leftImageView()->image().size(), (gfx::Size{4, 3}));
}

TEST(MatchDataRows, EventsPutIconAndPlayerOnTheirSide) {
  struct Case {
    int16_t code;
    bool home;
    bool icon;
  };
  // The six codes with an icon are spread over both sides; 5 and 0 stand for codes without one,
  // which must still write player and minute.
  const Case cases[] = {{1, true, true}, {2, false, true}, {3, true, true}, {7, false, true},
                        {8, true, true}, {9, false, true}, {5, true, false}, {0, false, false}};
  for (const Case& c : cases) {
    // A new cell for each case, because a fill leaves the other side alone: the "--" expected
    // there is the text the constructor put in.
    YRKLTGameCompetitionCell cell({0, 0, 310, 30});
    YRKLTSportsEventInfoItem e;
    e.eventCode = c.code;
    e.isHome = c.home;
    // The tag inside the name shows that a label takes the text literally and does not read it as
    // markup.
    e.player = "张<b>军";
    e.time = "24'";
    cell.upEventData(&e);
    const auto& scorer = c.home ? cell.leftNameLab() : cell.rightNameLab();
    const auto& other = c.home ? cell.rightNameLab() : cell.leftNameLab();
    EXPECT_EQ(scorer->text(), "张<b>军") << c.code;
    EXPECT_EQ(other->text(), "--") << "the other side keeps its text";
    EXPECT_EQ(cell.midTimeLab()->text(), "24'");
    EXPECT_EQ(!(c.home ? cell.leftImageView() : cell.rightImageView())->image().isNull(), c.icon) << c.code;
    EXPECT_TRUE((c.home ? cell.rightImageView() : cell.leftImageView())->image().isNull()) << c.code;
  }
  YRKLTGameCompetitionCell cell({0, 0, 310, 30});
  // The minute is centred: (310 - 50) / 2 = 130, so it ends at 180 and the away name starts 20
  // points further on.
  EXPECT_EQ(cell.midTimeLab()->frame(), (gfx::Rect{130, 6, 50, 15}));
  EXPECT_EQ(cell.rightNameLab()->frame().x(), 200);
  YRKLTSportsEventInfoItem goal;
  goal.eventCode = 1;
  goal.isHome = true;
  goal.player = "A";
  cell.upEventData(&goal);
  // Clearing leaves empty text, not the "--" of a new cell.
  cell.clearEvent();
  EXPECT_EQ(cell.leftNameLab()->text(), "");
  EXPECT_TRUE(cell.leftImageView()->image().isNull()) << "a cleared row shows no earlier event";
}

TEST(MatchDataRows, ColumnsAndTheTradeBar) {
  YRKLTStrokeAnalysisCell none({0, 0, 310, 30}, {});
  EXPECT_TRUE(none.labels().empty());
  none.setLabelStr(0, "x");  // no column: nothing
  YRKLTStrokeAnalysisCell cell({0, 0, 310, 30}, {70, 120, 120});
  ASSERT_EQ(cell.labels().size(), 3u);
  // Each column starts where the widths before it end: 70 + 120 = 190.
  EXPECT_EQ(cell.labels()[2]->frame(), (gfx::Rect{190, 0, 120, 30}));
  EXPECT_EQ(cell.labels()[1]->tag(), 1235);
  // A new column is not blank; this text stays until setLabelStr replaces it.
  EXPECT_EQ(cell.labels()[0]->text(), "1");
  cell.setLabelStr(1, "积分");
  cell.setLabeColor(kRed, 2);
  EXPECT_EQ(cell.labels()[1]->text(), "积分");
  // setLabeColor paints the label's background. The text colour is a separate matter, set by
  // setLabelTextColor in the trade row below.
  EXPECT_EQ(cell.labels()[2]->backgroundColor(), kRed);

  YRKLTTradeGainOrLoseCell trade({0, 0, 310, 30}, {62, 62, 62, 62, 62});
  ASSERT_TRUE(trade.doubleView());
  // The frame is relative to the fourth column, not to the row, where that column starts at 3 * 62
  // = 186. The bar is 7 points narrower than its column and starts 5 above the bottom.
  EXPECT_EQ(trade.doubleView()->frame(), (gfx::Rect{0, 25, 55, 3}));
  struct Case {
    int32_t type;
    gfx::Color bar;
  };
  // Each type on a cell whose bar was made green first, so "keeps its colour" shows as green.
  for (const Case& c : {Case{0, kRed}, Case{1, kGreen}, Case{2, kBlue}, Case{3, kRed}, Case{4, kBlue}, Case{5, kGreen}}) {
    YRKLTTradeGainOrLoseCell t({0, 0, 310, 30}, {62, 62, 62, 62, 62});
    t.setDoubleViewInfo(0.1, 1);
    t.setDoubleViewInfo(0.4, c.type);
    EXPECT_EQ(t.doubleView()->imageView()->backgroundColor(), c.bar) << c.type;
    // 0.4 * 55 = 22. The width follows the new ratio even for type 5, which leaves the colour
    // alone.
    EXPECT_DOUBLE_EQ(t.doubleView()->imageView()->frame().width(), 22) << c.type;
  }
  // Columns count from 0, so 4 is the last of the five.
  trade.setLabelTextColor(3, 4);
  EXPECT_EQ(trade.labels()[4]->textColor(), kGrey) << "type 3 gives the text grey while the bar goes red";
  trade.setLabelTextColor(1, 4);
  trade.setLabelTextColor(7, 4);
  EXPECT_EQ(trade.labels()[4]->textColor(), kGreen) << "an unknown type keeps the colour";
  trade.setDoubleViewInfo(3.5, 1);
  EXPECT_DOUBLE_EQ(trade.doubleView()->imageView()->frame().width(), 55) << "a share above the whole fills the bar, no more";
  YRKLTTradeGainOrLoseCell narrow({0, 0, 310, 30}, {100, 100});
  EXPECT_FALSE(narrow.doubleView()) << "no fourth column, no bar";
  // Nothing is compared afterwards: the check is that the call gets through without a bar to fill.
  narrow.setDoubleViewInfo(0.5, 0);
}

// Notes which cell reported a tap. The pointers do not own the cells, so a cell has to outlive
// their use; here the test's own shared_ptr sees to that.
class Recorder : public GameLiveIndexChangeDelegate {
 public:
  void GameLiveIndexChange(YRKLTIndexCell& cell) override { cells.push_back(&cell); }
  std::vector<YRKLTIndexCell*> cells;
};

TEST(MatchDataRows, OddsRowLayoutAndItsButton) {
  auto cell = std::make_shared<YRKLTIndexCell>(gfx::Rect{0, 0, 310, 60});
  EXPECT_EQ(cell->leftIndexlabel()->text(), "平均赔率");
  EXPECT_EQ(cell->rightIndexBtn()->frame(), (gfx::Rect{255, 0, 45, 60}));
  // The two odds lines share the row's height of 60, the opening one above the current one.
  EXPECT_EQ(cell->topIndexView()->frame(), (gfx::Rect{85, 0, 180, 30}));
  EXPECT_EQ(cell->bottomIndexView()->frame(), (gfx::Rect{85, 30, 180, 30}));
  cell->rightIndexBtn()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);  // no delegate: nothing
  auto recorder = std::make_shared<Recorder>();
  cell->setIndexChangeDelegate(recorder);
  cell->rightIndexBtn()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  ASSERT_EQ(recorder->cells.size(), 1u);
  EXPECT_EQ(recorder->cells[0], cell.get());
  // The cell holds its delegate weakly, so this drops the last owner and the next tap finds nobody
  // to tell.
  recorder.reset();
  cell->rightIndexBtn()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);  // a delegate gone is not called

  // An index line 175 wide: columns of 50 (2/7), then by type.
  YRKLTIndexView line({0, 0, 175, 30});
  EXPECT_EQ(line.labels()[1]->frame(), (gfx::Rect{50, 0, 50, 30}));
  // An arrow's frame is relative to its label: it sits at the right end, 50 - 5 = 45, and is
  // centred in height, (30 - 10) / 2 = 10.
  EXPECT_EQ(line.arrows()[0]->frame(), (gfx::Rect{45, 10, 5, 10}));
  // The mark ends 10 points before the right edge, 152 + 13 = 165, and is centred in height, (30 -
  // 13) / 2 = 8.5.
  EXPECT_EQ(line.rightmostIndexImage()->frame(), (gfx::Rect{152, 8.5, 13, 13}));
  line.layoutForIndexType(1);
  EXPECT_EQ(line.labels()[0]->frame(), (gfx::Rect{0, 0, 40, 30}));
  // For type 1 the middle label runs from 40 to 125 and the right one starts at 111, so the two
  // share 14 points.
  EXPECT_EQ(line.labels()[1]->frame(), (gfx::Rect{40, 0, 85, 30}));
  EXPECT_EQ(line.labels()[2]->frame(), (gfx::Rect{111, 0, 40, 30}));
  EXPECT_EQ(line.arrows()[1]->frame().x(), 70);
  EXPECT_EQ(line.labels()[1]->textAlignment(), gfx::TextAlignment::Left);
  // The same view goes from type 1 to type 0, so the alignment and widths of type 1 must be
  // undone. The result is not the constructor's layout either: the middle column is now 55 wide
  // and pushes the right one to 105.
  line.layoutForIndexType(0);
  EXPECT_EQ(line.labels()[1]->frame(), (gfx::Rect{50, 0, 55, 30}));
  EXPECT_EQ(line.labels()[2]->frame(), (gfx::Rect{105, 0, 50, 30}));
  EXPECT_EQ(line.arrows()[2]->frame().x(), 40);
  EXPECT_EQ(line.labels()[1]->textAlignment(), gfx::TextAlignment::Center);
}

TEST(MatchDataRows, OddsChangeRowByCodeType) {
  YRKLTIndexChangeCell two({0, 0, 300, 44}, 2);
  ASSERT_TRUE(two.midIndexLab());
  EXPECT_FALSE(two.midChangView());
  EXPECT_EQ(two.midChangLab()->frame(), (gfx::Rect{140, 0, 85, 44}));
  // The badge starts where the middle value ends, 140 + 85 = 225, and is centred in height, (44 -
  // 15) / 2 = 14.5.
  EXPECT_EQ(two.midIndexLab()->frame(), (gfx::Rect{225, 14.5, 15, 15}));
  for (const int32_t code : {0, 1, 3}) {
    YRKLTIndexChangeCell other({0, 0, 300, 44}, code);
    EXPECT_FALSE(other.midIndexLab()) << code;
    ASSERT_TRUE(other.midChangView()) << code;
    EXPECT_EQ(other.midChangLab()->frame(), (gfx::Rect{170, 0, 40, 44}));
    // The arrow follows its value directly, 250 + 40 = 290, and is centred in height, (44 - 10) /
    // 2 = 17.
    EXPECT_EQ(other.rightChangView()->frame(), (gfx::Rect{290, 17, 5, 10}));
    EXPECT_EQ(other.rightChangLab()->frame(), (gfx::Rect{250, 0, 40, 44}));
  }
}

TEST(MatchDataRows, PopularityRatesBadgesAndTheMissingRightPlay) {
  struct Rate {
    std::optional<std::string> text;
    double value;
  };
  // Only an ending "%" divides by 100, so "45%" and "0.45" give the same share while " 12.5abc"
  // stays 12.5. Leading blanks and trailing letters are passed over, and text without a number
  // gives 0.
  for (const Rate& r : {Rate{"45%", 0.45}, Rate{"0.45", 0.45}, Rate{" 12.5abc", 12.5}, Rate{"", 0}, Rate{std::nullopt, 0},
                        Rate{"abc", 0}, Rate{"-3%", -0.03}, Rate{"%", 0}})
    EXPECT_DOUBLE_EQ(YRKLTBetPopularityCell::getChangedStringForPercent(r.text), r.value) << r.text.value_or("(none)");
  struct Badge {
    int16_t rqs;
    const char* text;
    gfx::Color colour;
  };
  // The sign picks text and colour together: negative as it is on blue, positive with an added
  // plus on red, zero neither text nor colour.
  for (const Badge& b : {Badge{-1, "-1", kBlue}, Badge{0, "", gfx::Color::clear()}, Badge{2, "+2", kRed}}) {
    EXPECT_EQ(YRKLTBetPopularityCell::getBetRqLabelStr(b.rqs), b.text);
    EXPECT_EQ(YRKLTBetPopularityCell::getBetRqLabelColor(b.rqs), b.colour);
  }

  YRKLTBetPopularityCell cell({0, 0, 310, 190});
  // Text of a cell that was never filled. The right title checked further down is of the same
  // kind: the cover hides it, no fill has cleared it.
  EXPECT_EQ(cell.left().values[1]->text(), " 4%    4.35");
  YRKLTStatisticsPopularityIndex plain, handicap;
  plain.name = "胜平负";
  plain.winRate = "45%";
  // A fraction between two percent texts; both forms come out as percent, this one as 30%.
  plain.drawRate = "0.30";
  plain.loseRate = "25%";
  plain.winSp = 1.85f;
  plain.drawSp = 3.3f;
  plain.loseSp = 4.1f;
  handicap.name = "让球胜平负";
  handicap.rqs = -1;
  handicap.winRate = "150%";
  cell.UpDataPopularity(&plain, nullptr);
  EXPECT_FALSE(cell.rightCover()->isHidden()) << "no right play: its half is covered";
  EXPECT_EQ(cell.leftTitleLabel()->text(), "胜平负");
  EXPECT_EQ(cell.left().badge->text(), "");
  EXPECT_EQ(cell.left().values[0]->text(), "45%    1.85");
  EXPECT_EQ(cell.left().values[1]->text(), "30%    3.30");
  EXPECT_EQ(cell.left().statistics->percentLabels()[2]->text(), "25%");
  EXPECT_DOUBLE_EQ(cell.left().statistics->bars()[0]->imageView()->frame().width(), 36) << "45 % of an 80-point bar";
  EXPECT_EQ(cell.right().title->text(), "竞彩足球");
  // The cell is filled a second time with the sides swapped: the cover must go, and the left half
  // must keep what the first call wrote.
  cell.UpDataPopularity(nullptr, &handicap);
  EXPECT_TRUE(cell.rightCover()->isHidden());
  EXPECT_EQ(cell.leftTitleLabel()->text(), "胜平负") << "a missing left play leaves the left half";
  EXPECT_EQ(cell.right().badge->text(), "-1");
  EXPECT_EQ(cell.right().badge->backgroundColor(), kBlue);
  // The label does not limit the rate, only the bar below does. The odds read 0.00 because winSp
  // was never set.
  EXPECT_EQ(cell.right().values[0]->text(), "150%    0.00");
  EXPECT_DOUBLE_EQ(cell.right().statistics->bars()[0]->imageView()->frame().width(), 80) << "the fill stays inside its bar";

  // The statistics view's own layout: 180 x 70 puts the bars at x 30, y 10, 30, 50.
  YRKLTStatisticsView stats({0, 0, 180, 70});
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(stats.bars()[i]->frame(), (gfx::Rect{30, 10.0 + 20.0 * static_cast<double>(i), 80, 10}));
    // The percent text starts 5 points after its bar: 30 + 80 + 5 = 115.
    EXPECT_EQ(stats.percentLabels()[i]->frame().x(), 115);
    EXPECT_EQ(stats.percentLabels()[i]->text(), "--");
  }
}

}  // namespace YRKLTMatchDataCells_test
}  // namespace yrk

namespace yrk {
namespace YRKLTMatchDataCells_test {

// The two pointers, drawn: the angle view's tip at its bottom centre, the collapse arrow's at its
// right middle, each filled with the colour given and clear outside.
TEST(MatchDataRows, PointersDrawTheirTrianglesInTheirColour) {
  // Colour parts run from 0 to 1, so 0.05 allows about 13 of 255 steps of rounding. Alpha is
  // compared too, so an undrawn pixel cannot pass.
  const auto near = [](gfx::Color a, gfx::Color b) {
    return std::abs(a.r - b.r) < 0.05 && std::abs(a.g - b.g) < 0.05 && std::abs(a.b - b.b) < 0.05 && std::abs(a.a - b.a) < 0.05;
  };
  const gfx::Color red = gfx::Color::fromRGB(220, 40, 5);
  auto angle = std::make_shared<YRKLTEventsAngleView>(gfx::Rect{0, 0, 20, 10});
  angle->setFillColor(red);
  // At scale 1 a pixel is a point, so the positions below can be read as view coordinates.
  const gfx::Image a = ui::renderToImage(*angle, 1);
  EXPECT_TRUE(near(a.colorAt(10, 2), red)) << "the wide top";
  EXPECT_TRUE(near(a.colorAt(10, 8), red)) << "towards the tip in the middle";
  // At 8 of 10 points down, the triangle has narrowed to about x 8 to 12, so 1 and 18 lie well
  // clear of its softened edges and the alpha can be compared with exactly 0.
  EXPECT_EQ(a.colorAt(1, 8).a, 0) << "beside the tip";
  EXPECT_EQ(a.colorAt(18, 8).a, 0);

  auto collapse = std::make_shared<YRKLTCollapseViewArrow>(gfx::Rect{0, 0, 10, 20});
  // The alpha checks below rest on this: a filled background would make the pixels beside the tip
  // opaque.
  EXPECT_EQ(collapse->backgroundColor(), gfx::Color::clear());
  collapse->drawWithColor(red);
  EXPECT_EQ(collapse->arrowColor(), red);
  const gfx::Image c = ui::renderToImage(*collapse, 1);
  EXPECT_TRUE(near(c.colorAt(2, 10), red)) << "the flat side on the left";
  EXPECT_TRUE(near(c.colorAt(8, 10), red)) << "the tip at the right middle";
  // At x 8 of 10 the arrow covers only about y 8 to 12, so 2 and 18 are outside it.
  EXPECT_EQ(c.colorAt(8, 2).a, 0) << "above the tip";
  EXPECT_EQ(c.colorAt(8, 18).a, 0) << "below it";
}

}  // namespace YRKLTMatchDataCells_test
}  // namespace yrk
