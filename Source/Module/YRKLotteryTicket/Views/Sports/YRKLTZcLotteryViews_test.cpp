// The football pools' rows: option texts by kind, the start line, the drop-down's height and its
// order of closing before reporting, the confirmation row's codes and its banker button.
#include <gtest/gtest.h>

#include "YRKLTZcLotteryViews.h"

namespace yrk {
namespace YRKLTZcLotteryViews_test {

YRKLTZcLotteryMatchModelPtr match(const std::string& deadline, std::vector<uint32_t> tags) {
  YRKLTFootballMatchItem item;
  item.orderNumber = "007";
  item.homeName = "曼联";
  item.awayName = "切尔西";
  item.homeRank = "[3]";
  item.awayRank = "[7]";
  item.deadline = deadline;
  item.odds = {"2.5", "3.1", "4"};
  auto m = std::make_shared<YRKLTZcLotteryMatchModel>(item);
  m->addOptions(101);
  for (uint32_t t : tags) m->addTag(t);
  return m;
}

TEST(ZcLotteryViewsTest, MatchRowShowsOptionsByKindAndTheStartLine) {
  struct Case {
    const char* deadline;
    const char* start;
  } cases[] = {{"2026-12-30 11:00:00", "11:00开始"}, {"明日11点", "明日11点开始"}};
  for (const Case& c : cases) {
    YRKLTZcLotteryCathecticCell cell("ZcLotteryCathecticCell");
    cell.setMatch(*match(c.deadline, {2}), false);
    EXPECT_EQ(cell.deadLineText(), c.start);
    EXPECT_EQ(cell.orderText(), "007");
    EXPECT_EQ(cell.optionView(0)->titleText(), "[3]曼联");
    EXPECT_EQ(cell.optionView(1)->titleText(), "VS");
    EXPECT_EQ(cell.optionView(2)->titleText(), "切尔西[7]");
    EXPECT_EQ(cell.optionView(0)->oddsText(), "2.50");
    EXPECT_FALSE(cell.optionView(0)->isSelected());
    EXPECT_TRUE(cell.optionView(2)->isSelected());
  }
}

struct Recorder : YRKLTZcLotteryCathecticCellDelegate {
  bool allow = true;
  int asked = 0, told = 0;
  bool shouldCathectic(YRKLTZcLotteryCathecticCell&, YRKLTZcLotteryCathecticItemView&) override {
    ++asked;
    return allow;
  }
  void onCathectic(YRKLTZcLotteryCathecticCell&, YRKLTZcLotteryCathecticItemView&) override { ++told; }
};

TEST(ZcLotteryViewsTest, AnOptionChangesOnlyWhenThePageSaysYes) {
  auto cell = std::make_shared<YRKLTZcLotteryCathecticCell>("ZcLotteryCathecticCell");
  auto page = std::make_shared<Recorder>();
  cell->setDelegate(page);
  cell->setMatch(*match("", {}), false);
  page->allow = false;
  cell->onOptionTap(0);
  EXPECT_FALSE(cell->optionView(0)->isSelected());
  EXPECT_EQ(page->told, 0);
  page->allow = true;
  cell->onOptionTap(0);
  EXPECT_TRUE(cell->optionView(0)->isSelected());
  EXPECT_EQ(page->asked, 2);
  EXPECT_EQ(page->told, 1);
}

TEST(ZcLotteryViewsTest, DropDownOpensToItsRowsAndClosesBeforeReporting) {
  auto drop = std::make_shared<YRKLTZcLotteryDropDown>(gfx::Rect{47, 5, 80, 20}, 30);
  drop->setTitles({"1 期", "2 期", "3 期", "4 期", "5 期"}, 0);
  drop->showDropDownSelectedAtIndex(2);
  EXPECT_TRUE(drop->isDropDown());
  EXPECT_DOUBLE_EQ(drop->frame().height(), 150);
  EXPECT_DOUBLE_EQ(drop->frame().y(), 25);
  bool closedFirst = false;
  size_t chosen = 99;
  drop->setChosen([&](size_t row) {
    closedFirst = !drop->isDropDown();
    chosen = row;
  });
  drop->didSelectRowAtIndexPath(*drop->tableView(), {0, 3});
  EXPECT_TRUE(closedFirst);
  EXPECT_EQ(chosen, 3u);
  EXPECT_DOUBLE_EQ(drop->frame().height(), 0);
}

TEST(ZcLotteryViewsTest, ConfirmationRowWritesCodesInOrderAndHidesTheBankerOfAnOpenMatch) {
  struct Case {
    std::vector<uint32_t> tags;
    const char* text;
  } cases[] = {{{2, 0}, "3 0"}, {{0, 1, 2}, "3 1 0"}, {{1}, "1"}, {{}, ""}};
  for (const Case& c : cases) {
    auto m = match("", c.tags);
    YRKLTZcLotteryTransferCell row(102, "TransferCell");
    row.setMatchModel(m);
    EXPECT_EQ(row.cathecticText(), c.text);
    ASSERT_TRUE(row.markButton());
    EXPECT_EQ(row.markButton()->isHidden(), c.tags.empty());
  }
  YRKLTZcLotteryTransferCell pools14(101, "TransferCell");
  EXPECT_FALSE(pools14.markButton()) << "pools 14 has no bankers";
}

}  // namespace YRKLTZcLotteryViews_test
}  // namespace yrk
