// The organiser's record icons: where each count goes for every image level, the texts that draw
// nothing, and a second record replacing the first's icons.
#include "YRKLTHistoryResultView.h"

#include <gtest/gtest.h>

#include "UIKit/ImageView.h"
#include "UIKit/Label.h"

namespace yrk {
namespace YRKLTHistoryResultView_test {

using View = YRKLTHistoryResultView;

// Each row calls the static layout with a screen width of 375, so no view or real screen is
// involved and the expected numbers can be worked out by hand from 0.46 x 375 = 172.5.
TEST(HistoryResultView, IconsFollowTheCountsAtTheLevelsSizes) {
  // The A or B in the image name tells which record text an icon came from, so the expected icon
  // needs no saved flag.
  struct Icon {
    std::string image;
    int count;
    gfx::Rect frame, number;
  };
  struct Case {
    const char* what;
    std::optional<std::string> first, second;
    int64_t level;
    std::string title;
    double height;
    // Mostly written as 172.5 less the icons' total width less 5, to show which icon width and
    // count a row relies on; 167.5 is the case without icons.
    double titleWidth;
    std::string titleText;
    std::vector<Icon> icons;
  } cases[] = {
      // 0.46 x 375 = 172.5: two icons of 17 start at floor(172.5 - 34 - 3) = 135.
      {"a crown of 2 and a moon of 1", "2010", std::nullopt, 2, "", 25, 133.5, "",
       {{"level_crownA.png", 2, {135, 5, 17, 14}, {143, 12, 7, 7}}, {"level_moonA.png", 1, {152, 5, 17, 14}, {160, 12, 7, 7}}}},
      {"the saved record follows in grey", "0100", "1002", 3, "战绩", 18, 172.5 - 36 - 5, "战绩",
       {{"level_sunA.png", 1, {133, 4, 12, 9}, {138, 9, 6, 6}},
        {"level_crownB.png", 1, {145, 4, 12, 9}, {150, 9, 6, 6}},
        {"level_starB.png", 2, {157, 4, 12, 9}, {162, 9, 6, 6}}}},
      {"level 1 in the hall's 21-point row", "0001", std::nullopt, 1, "战绩", 21, 172.5 - 13 - 5, "战绩",
       {{"level_starA.png", 1, {156, 6, 13, 9}, {162, 11, 6, 6}}}},
      {"any other level: no number offset", "3000", std::nullopt, 0, "", 20, 172.5 - 17 - 5, "",
       {{"level_crownA.png", 3, {152, 3, 17, 14}, {152, 3, 7, 7}}}},
      {"three characters draw nothing", "201", std::nullopt, 1, "战绩", 21, 167.5, "战绩 -", {}},
      {"five characters draw nothing", "20105", "01", 2, "战绩", 21, 167.5, "战绩 -", {}},
      {"all zero, no title", "0000", std::nullopt, 2, "", 25, 167.5, "", {}},
      {"no record at all", std::nullopt, std::nullopt, 2, "战绩", 25, 167.5, "战绩 -", {}},
      {"a character that is no digit counts nothing", "0a10", std::nullopt, 2, "", 25, 172.5 - 17 - 5, "",
       {{"level_moonA.png", 1, {152, 5, 17, 14}, {160, 12, 7, 7}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const View::Layout got = View::layout(c.first, c.second, c.level, c.title, c.height, 375);
    // The title width keeps the fraction of 0.46 x 375 and so is compared with rounding tolerance;
    // the icon frames start from floored values and can be compared exactly.
    EXPECT_DOUBLE_EQ(got.titleFrame.width(), c.titleWidth);
    EXPECT_DOUBLE_EQ(got.titleFrame.height(), c.height);
    EXPECT_EQ(got.titleText, c.titleText);
    // A wrong number of icons must end the test here, because the loop below indexes both lists by
    // the expected size.
    ASSERT_EQ(got.icons.size(), c.icons.size());
    for (size_t i = 0; i < c.icons.size(); ++i) {
      EXPECT_EQ(got.icons[i].image, c.icons[i].image) << i;
      EXPECT_EQ(got.icons[i].count, c.icons[i].count) << i;
      EXPECT_EQ(got.icons[i].frame, c.icons[i].frame) << i;
      EXPECT_EQ(got.icons[i].numberFrame, c.icons[i].number) << i;
    }
  }
}

// Runs one view through creation, five icons, one icon and none, counting the real subviews after
// each step, so icons left over from an earlier record would show up as a higher count.
TEST(HistoryResultView, DrawsOnlyWhenUpdatedAndANewRecordReplacesTheIcons) {
  // Counts the image views or the labels among the direct children; each comparison adds 0 or 1 to
  // n. The title label is included in the label count.
  auto count = [](const View& v, bool images) {
    size_t n = 0;
    for (const auto& child : v.subviews())
      n += images ? std::dynamic_pointer_cast<ui::ImageView>(child) != nullptr : std::dynamic_pointer_cast<ui::Label>(child) != nullptr;
    return n;
  };
  View view({0, 0, 175, 21}, "战绩", std::string("2222"), std::nullopt, 1);
  EXPECT_EQ(count(view, true), 0u) << "the texts given at creation draw nothing";
  // A fifth of the 175 width: the label still has its creation frame because updateView has not
  // run.
  EXPECT_EQ(view.titleLabel()->frame().width(), 35);
  view.updateView(std::string("1111"), std::string("0100"));
  // Four icons from "1111" and one from "0100".
  EXPECT_EQ(count(view, true), 5u);
  EXPECT_EQ(count(view, false), 6u) << "a number on each icon and the title";
  // One icon replaces five; had the old ones stayed, the image count would be 6.
  view.updateView(std::string("0001"), std::nullopt);
  EXPECT_EQ(count(view, true), 1u);
  EXPECT_EQ(count(view, false), 2u);
  ASSERT_EQ(view.icons().size(), 1u);
  EXPECT_EQ(view.icons()[0].image, "level_starA.png");
  // Absent texts still clear the icons, while the title label survives and takes its dash.
  view.updateView(std::nullopt, std::nullopt);
  EXPECT_EQ(count(view, true), 0u);
  EXPECT_EQ(view.titleLabel()->text(), "战绩 -");
}

}  // namespace YRKLTHistoryResultView_test
}  // namespace yrk
