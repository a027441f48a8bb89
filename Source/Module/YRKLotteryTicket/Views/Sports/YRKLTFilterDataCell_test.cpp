// The plan's filter condition row: heights by sub-conditions, the number shown only with lines,
// the sub-condition texts, and a row given another condition showing only that one's lines.
#include "YRKLTFilterDataCell.h"

#include <gtest/gtest.h>

#include "Foundation/Json.h"
#include "YRKLTPlanReplies.h"

namespace yrk {
namespace YRKLTFilterDataCell_test {

// Goes through the reply parser, so the tests also depend on how it maps the JSON keys and fills
// in absent ones.
std::shared_ptr<YRKLTFilteringCondition> condition(const char* json) {
  return YRKLTInterfaceCommonFunc::getFilteringCondition(fnd::json::parse(json));
}

// Runs one cell through three updates in order; each step relies on the state the step before left
// behind.
TEST(FilterConditionRow, LinesNumberAndTextsBySubConditions) {
  // The three entries cover a plain description, an empty one with two nested conditions, and one
  // without the fault key.
  auto three = condition(R"({"Name":"和值","Conditions":[{"Name":"和值","Description":"20-30","IsFaultAllowed":1},
      {"Name":"奇数","Description":"","Conditions":[{"Name":"a"},{"Name":"b"}]},{"Name":"连号","Description":"2"}]})");
  auto none = condition(R"({"Name":"胆码"})");
  EXPECT_DOUBLE_EQ(YRKLTFilterDataCell::getHeightWithData(three), 120);
  EXPECT_DOUBLE_EQ(YRKLTFilterDataCell::getHeightWithData(none), 30);
  EXPECT_DOUBLE_EQ(YRKLTFilterDataCell::getHeightWithData(nullptr), 30);
  EXPECT_EQ(YRKLTFilterDataCell::itemTexts(*(*three->conditions)[0]), (std::vector<std::string>{"和值", "20-30", "是"}));
  // The entry has no "IsFaultAllowed", which reads as not allowed.
  EXPECT_EQ(YRKLTFilterDataCell::itemTexts(*(*three->conditions)[1]), (std::vector<std::string>{"奇数", "子条件数2", "否"}));

  auto cell = std::make_shared<YRKLTFilterDataCell>(ui::TableViewCellStyle::Default, "filter");
  cell->updateData(three, 2);
  EXPECT_EQ(cell->numberLabel()->text(), "2");
  EXPECT_DOUBLE_EQ(cell->numberLabel()->frame().height(), 120);
  EXPECT_EQ(cell->conditonTitleLabel()->text(), "和值");
  ASSERT_EQ(cell->itemViews().size(), 3u);
  EXPECT_DOUBLE_EQ(cell->itemViews()[2]->frame().y(), 90);
  // A copy of the list, not a reference: it keeps the views alive after the cell drops them, so
  // their superview can be checked below.
  const auto shown = cell->itemViews();
  // The different index shows that the early return comes before the number is touched.
  cell->updateData(three, 5);
  EXPECT_EQ(cell->numberLabel()->text(), "2") << "the same condition changes nothing";
  EXPECT_EQ(cell->itemViews(), shown);

  cell->updateData(none, 3);
  EXPECT_TRUE(cell->itemViews().empty()) << "the lines of the condition before are gone";
  for (const auto& v : shown) EXPECT_EQ(v->superview(), nullptr);
  EXPECT_EQ(cell->numberLabel()->text(), "") << "a condition without lines shows no number";
  // The number column shrinks back from 120 to the header's height.
  EXPECT_DOUBLE_EQ(cell->numberLabel()->frame().height(), 30);
}

}  // namespace YRKLTFilterDataCell_test
}  // namespace yrk
