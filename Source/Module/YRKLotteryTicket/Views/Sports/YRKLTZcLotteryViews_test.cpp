// The football pools' rows: option texts by kind, the start line, the drop-down's height and its
// order of closing before reporting, the confirmation row's codes and its banker button.
#include <gtest/gtest.h>

#include <array>

#include "YRKLTZcLotteryViews.h"

namespace yrk {
namespace YRKLTZcLotteryViews_test {

// Gives the tests one match whose teams, ranks and odds are fixed, so that the start line and the
// chosen tags are the only things that differ. A tag is 0 for home, 1 for the draw and 2 for away.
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

// Covers both forms of deadline: a full date and time is cut to hours and minutes ("2026-12-30
// 11:00:00" gives "11:00开始"), while text in another form, "明日11点", is kept whole before the
// suffix.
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
    // The odds went in as "2.5"; the row pads them to two decimals.
    EXPECT_EQ(cell.optionView(0)->oddsText(), "2.50");
    EXPECT_FALSE(cell.optionView(0)->isSelected());
    EXPECT_TRUE(cell.optionView(2)->isSelected());
  }
}

// Counts questions and reports apart, so a refused tap shows as asked without told.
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
  // The cell holds its delegate weakly, so the page needs this local owner; a temporary passed to
  // setDelegate() would be gone before the first tap.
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
  // The refused tap counts as a question too: two taps asked, one told.
  EXPECT_EQ(page->asked, 2);
  EXPECT_EQ(page->told, 1);
}

// The colours of the normal and the selected state reach the drawn parts; any other state is
// ignored, and only a chosen option shows its chosen picture.
TEST(ZcLotteryViewsTest, OptionDrawsTheColoursOfItsState) {
  const gfx::Color red = gfx::Color::fromRGB(200, 0, 0), blue = gfx::Color::fromRGB(0, 0, 200),
                   green = gfx::Color::fromRGB(0, 150, 0), grey140 = gfx::Color::fromRGB(140, 140, 140);
  YRKLTZcLotteryCathecticItemView view({0, 0, 87, 54}, 1);
  view.setTitle("曼联", "2.50", "[3]", false);
  // Append run first (3 code units), then the title.
  auto colours = [&] {
    // titleAttributedText() returns a copy, so it is fetched on each call; a string taken once
    // would not show later colour changes.
    const gfx::AttributedString text = *view.titleAttributedText();
    return std::array<gfx::Color, 3>{*text.attributesAt(0).foregroundColor, *text.attributesAt(3).foregroundColor,
                                     view.oddsColor()};
  };
  EXPECT_EQ(colours(), (std::array<gfx::Color, 3>{grey140, gfx::Color::fromRGB(55, 55, 55), grey140}));
  EXPECT_TRUE(view.cathecticImageView()->isHidden());

  // Red differs from the default colours, so a setter that let one of these states through would
  // show up below.
  view.setAppendColor(red, ui::ControlState::Highlighted);
  view.setTitleColor(red, ui::ControlState::Disabled);
  view.setOddsColor(red, ui::ControlState::Highlighted);
  view.setBackgroundColor(red, ui::ControlState::Highlighted);
  EXPECT_EQ(colours(), (std::array<gfx::Color, 3>{grey140, gfx::Color::fromRGB(55, 55, 55), grey140}));
  EXPECT_EQ(view.backgroundColor(), gfx::Color::clear());

  // The option is not selected, so a new Normal colour must show at once, without a toggle.
  view.setAppendColor(red, ui::ControlState::Normal);
  view.setTitleColor(blue, ui::ControlState::Normal);
  view.setOddsColor(green, ui::ControlState::Normal);
  EXPECT_EQ(colours(), (std::array<gfx::Color, 3>{red, blue, green}));

  // Set while the option is still unselected, so both colours must be kept until toggle() brings
  // them out. The rank and the odds were given no Selected colour and turn to their default white.
  view.setTitleColor(green, ui::ControlState::Selected);
  view.setBackgroundColor(blue, ui::ControlState::Selected);
  view.toggle();
  EXPECT_EQ(colours(), (std::array<gfx::Color, 3>{gfx::Color::white(), green, gfx::Color::white()}));
  EXPECT_EQ(view.backgroundColor(), blue);
  EXPECT_FALSE(view.cathecticImageView()->isHidden());
  EXPECT_EQ(view.cathecticImageView()->frame(), (gfx::Rect{0, 0, 87, 54}));
}

TEST(ZcLotteryViewsTest, DropDownOpensToItsRowsAndClosesBeforeReporting) {
  // The sender's bottom edge is 5 + 20 = 25, which is where the list must start; five rows of 30
  // make it 150 high.
  auto drop = std::make_shared<YRKLTZcLotteryDropDown>(gfx::Rect{47, 5, 80, 20}, 30);
  drop->setTitles({"1 期", "2 期", "3 期", "4 期", "5 期"}, 0);
  drop->showDropDownSelectedAtIndex(2);
  EXPECT_TRUE(drop->isDropDown());
  EXPECT_DOUBLE_EQ(drop->frame().height(), 150);
  EXPECT_DOUBLE_EQ(drop->frame().y(), 25);
  bool closedFirst = false;
  // 99 is no row of the list, so it would remain if the callback never ran.
  size_t chosen = 99;
  // The drop-down stores this callback. Capturing the shared pointer by value would make it own
  // itself and never be freed; the reference avoids that.
  drop->setChosen([&](size_t row) {
    closedFirst = !drop->isDropDown();
    chosen = row;
  });
  drop->didSelectRowAtIndexPath(*drop->tableView(), {0, 3});
  EXPECT_TRUE(closedFirst);
  EXPECT_EQ(chosen, 3u);
  EXPECT_DOUBLE_EQ(drop->frame().height(), 0);
  // Opening again without a row keeps the one marked last.
  drop->showDropDown();
  EXPECT_TRUE(drop->isDropDown());
  EXPECT_DOUBLE_EQ(drop->tableView()->frame().height(), 150);
  EXPECT_EQ(drop->tableView()->separatorInset(), gfx::EdgeInsets{});
}

// The first case adds away before home and still reads "3 0", as the text follows the codes and
// not the order of choosing: tag 0 writes 3, tag 1 writes 1, tag 2 writes 0.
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
    // Stops the test here if there is no button, since the next line dereferences it.
    ASSERT_TRUE(row.markButton());
    EXPECT_EQ(row.markButton()->isHidden(), c.tags.empty());
  }
  // For type 101 the button pointer itself is null, not just hidden, so callers must test it
  // before use.
  YRKLTZcLotteryTransferCell pools14(101, "TransferCell");
  EXPECT_FALSE(pools14.markButton()) << "pools 14 has no bankers";
}

}  // namespace YRKLTZcLotteryViews_test
}  // namespace yrk
