// A stored plan's optimised bet row: option texts by play (the mixed play's own plays), the
// bonus as the product of every odds × the bets × 2, the height by line breaks, and no change
// for the line it shows.
#include "YRKLTJJYHCell.h"

#include <gtest/gtest.h>

#include "Foundation/Json.h"
#include "YRKLTPlanReplies.h"

namespace yrk {
namespace YRKLTJJYHCell_test {

std::shared_ptr<YRKLTJJYHData> line(const char* json) {
  auto list = YRKLTInterfaceCommonFunc::getJJYHData(fnd::json::parse(json));
  return list && !list->empty() ? list->front() : nullptr;
}

TEST(OptimisedPlanBetRow, OptionsBonusAndHeight) {
  auto mixed = line(R"([{"GgType":"3串1","BeiShu":4,"Bet":[
      {"OrderNumberName":"周四001","BetOption":["3&128"],"SpList":["1.50"]},
      {"OrderNumberName":"周四002","BetOption":["10&122"],"SpList":[2.0]},
      {"OrderNumberName":"周四003","BetOption":["1&121"],"SpList":["3.00"]}]}])");
  ASSERT_TRUE(mixed && mixed->bet);
  const auto texts = YRKLTJJYHCell::initMatchesWithOptimizationMatchItems(*mixed->bet, 127);
  EXPECT_EQ(texts, (std::vector<std::string>{"[周四001,3]", "[周四002,1:0]", "[周四003,让1]"}));
  EXPECT_DOUBLE_EQ(YRKLTJJYHCell::bonusOf(*mixed), 1.5 * 2.0 * 3.0 * 4 * 2);
  EXPECT_DOUBLE_EQ(YRKLTJJYHCell::heightForOptimizeDetailCell(texts), 55) << "three texts, one break";

  auto cell = std::make_shared<YRKLTJJYHCell>(ui::TableViewCellStyle::Default, "jjyh");
  cell->update(mixed, 127);
  EXPECT_EQ(cell->detailLabel()->text(), "3串1\n[周四001,3]×[周四002,1:0]\n×[周四003,让1]");
  EXPECT_EQ(cell->unitsLabel()->text(), "4");
  EXPECT_EQ(cell->bonusLabel()->text(), "72.00");
  EXPECT_EQ(cell->bonusLabel()->textAlignment(), gfx::TextAlignment::Center);
  EXPECT_DOUBLE_EQ(cell->detailLabel()->frame().height(), 55);
  auto single = line(R"([{"GgType":"单关","BeiShu":1,"Bet":[{"OrderNumberName":"周四004","BetOption":["0"],"SpList":["2.10"]}]}])");
  cell->update(single, 128);
  EXPECT_EQ(cell->detailLabel()->text(), "单关\n[周四004,0]");
  EXPECT_DOUBLE_EQ(cell->detailLabel()->frame().height(), 40);
  cell->update(single, 121);
  EXPECT_EQ(cell->curMatches(), (std::vector<std::string>{"[周四004,0]"})) << "the line it shows changes nothing";
}

}  // namespace YRKLTJJYHCell_test
}  // namespace yrk
