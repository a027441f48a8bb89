// The optimised bet line's row: the detail text (two option texts a line, an "other" score on a
// line of its own), its height, the units and bonus labels, and the option labels by play.
#include <gtest/gtest.h>

#include "YRKLTSportsLotteryOptimizeDetailCell.h"

namespace yrk {
namespace YRKLTSportsLotteryOptimizeDetailCell_test {

// The option texts are given ready-made, so the layout is tested apart from the code that makes
// them out of match items.
YRKLTOptimizeEntityPtr line(const std::string& pass, std::vector<std::string> matches) {
  auto e = std::make_shared<YRKLTSportsLotteryOptimizeEntity>();
  e->passModeName = pass;
  e->matches = std::move(matches);
  return e;
}

// The break after the pass adds no height; those between option texts add 15 apiece. Three plain
// options fill one line and start a second, 40 + 15 = 55, while an "other" score in the middle
// breaks before and after itself, 40 + 2 * 15 = 70. The "×" opens the new line.
TEST(OptimizeDetailCell, DetailTextAndHeight) {
  const struct {
    std::vector<std::string> matches;
    const char* text;
    double height;
  } cases[] = {
      {{"[周一001,3]", "[周一002,让1]", "[周一003,1:0]"}, "3串1\n[周一001,3]×[周一002,让1]\n×[周一003,1:0]", 55},
      {{"[周一001,胜其它]", "[周一002,3]"}, "3串1\n[周一001,胜其它]\n×[周一002,3]", 55},
      {{"[周一001,3]", "[周一002,平其它]", "[周一003,0]"}, "3串1\n[周一001,3]\n×[周一002,平其它]\n×[周一003,0]", 70},
      {{"[周一001,3]", "[周一002,1]"}, "3串1\n[周一001,3]×[周一002,1]", 40},
      {{"[周一001,3]", "[周一002,1]", "[周一003,负其它]"}, "3串1\n[周一001,3]×[周一002,1]\n×[周一003,负其它]", 55},
      {{"[周一001,3]"}, "3串1\n[周一001,3]", 40},
      {{}, "3串1", 40},
  };
  for (const auto& c : cases) {
    const auto e = line("3串1", c.matches);
    EXPECT_EQ(YRKLTSportsLotteryOptimizeDetailCell::calculateStr(*e), c.text);
    EXPECT_EQ(YRKLTSportsLotteryOptimizeDetailCell::heightForOptimizeDetailCell(*e), c.height) << c.text;
  }
}

// One cell takes two lines in turn, as a reused row does. Three options give one break and 55; the
// single option that follows has to bring the height back to 40, and its bonus of 200000000 has to
// shrink the font from 13 to 12.
TEST(OptimizeDetailCell, LabelsFollowTheLine) {
  YRKLTSportsLotteryOptimizeDetailCell cell(ui::TableViewCellStyle::Default, "OptimizeDetailCell");
  auto e = line("3串1", {"[周一001,3]", "[周一002,让1]", "[周一003,1:0]"});
  e->note = 3;
  e->bonus = 12.6f;
  cell.setEntity(e);
  EXPECT_EQ(cell.unitsLabel()->text(), "3");
  EXPECT_EQ(cell.bonusLabel()->text(), "12.60");
  EXPECT_EQ(cell.detailLabel()->frame().height(), 55);
  EXPECT_EQ(cell.bonusLabel()->font().pointSize(), 13);
  auto rich = line("单关", {"[周一001,3]"});
  rich->note = 1;
  rich->bonus = 200000000.f;
  cell.setEntity(rich);
  EXPECT_EQ(cell.detailLabel()->frame().height(), 40) << "a reused row takes the new line's height";
  EXPECT_EQ(cell.bonusLabel()->font().pointSize(), 12);
}

// Under 127 an option names its play after "&", and that play makes the label: "3&121" gives "让3".
// Score options are the two goal digits, with 90, 99 and 09 kept for the "other" results. Text
// that fits no option of its play comes back as it stands, less any "&" part: "77", "8", "x".
TEST(OptimizeEntity, OptionLabelsByPlay) {
  const struct {
    const char* option;
    int64_t game;
    const char* label;
  } cases[] = {
      {"3", 128, "3"},        {"0", 128, "0"},           {"1", 121, "让1"},     {"90", 122, "胜其它"},
      {"10", 122, "1:0"},     {"99", 122, "平其它"},     {"09", 122, "负其它"}, {"25", 122, "2:5"},
      {"0", 123, "0球"},      {"7", 123, "7+球"},        {"13", 124, "1-3"},    {"00", 124, "0-0"},
      {"22&122", 127, "2:2"}, {"3&121", 127, "让3"},     {"1&128", 127, "1"},   {"01&124", 127, "0-1"},
      {"77", 122, "77"},      {"8", 123, "8"},           {"3", 131, "3"},       {"3", 127, "3"},
      {"x&122", 127, "x"},    {"", 128, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(YRKLTSportsLotteryOptimizeEntity::optionLabel(c.option, c.game), c.label) << c.option << " " << c.game;

  auto first = std::make_shared<YRKLTCapitalOptimizationMatchItem>();
  first->orderNumberName = "周一001";
  first->betOptions = {"3&128", "10&122"};
  auto second = std::make_shared<YRKLTCapitalOptimizationMatchItem>();
  second->orderNumberName = "周一002";
  second->betOptions = {"1&121"};
  YRKLTSportsLotteryOptimizeEntity e;
  // Options become texts one by one, so items with two and one options give three texts, while
  // originMatchs still counts two items.
  e.initMatchesWithOptimizationMatchItems({first, second}, 127);
  EXPECT_EQ(e.matches, (std::vector<std::string>{"[周一001,3]", "[周一001,1:0]", "[周一002,让1]"}));
  EXPECT_EQ(e.originMatchs.size(), 2u);
}

}  // namespace YRKLTSportsLotteryOptimizeDetailCell_test
}  // namespace yrk
