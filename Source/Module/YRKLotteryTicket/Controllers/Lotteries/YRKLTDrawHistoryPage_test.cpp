// The draw history page against the loopback lottery server: its request, the 100 draws it
// lists with their first, middle and last timeline nodes, the date column of the ball games and
// the bound on what replies may add.
#include <gtest/gtest.h>

#include "DLUserManagementTestSupport.h"
#include "LotteryServer.h"
#include "SubInterfacePeerJson.h"
#include "UIKit/Button.h"
#include "UIKit/NavigationController.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "UIKit/Label.h"
#include "UIKit/TableViewCell.h"
#include "YRKLTAnnouncementReplies.h"
#include "YRKLTAttributedViews.h"
#include "YRKLTDigitalTicketHistoricalTendencyVC.h"
#include "YRKLTDrawFormat.h"
#include "YRKLTLotteryInformationCells.h"
#include "YRKLTReplyClasses.h"
#include "YRKProjectContext.h"
#include "YRKLTPeerTestSupport.h"
#include "YRKSubInterTestSupport.h"

namespace yrk {
namespace YRKLTDrawHistoryPage_test {

using quillon::peers::LotteryServer;
using quillon::peers::SubInterfacePeerJson;
using Page = YRKLTDigitalTicketHistoricalTendencyVC;

// Opens a page on a game and reaches into its rows by tag, so the tests below check what a row
// shows without laying out the table.
class DrawHistoryPageTest : public test::LotteryPeerTest {
 protected:
  void SetUp() override {
    test::LotteryPeerTest::SetUp();
    if (HasFatalFailure()) return;
  }
  void TearDown() override {
    test::LotteryPeerTest::TearDown();
  }
  // Sends the request and waits until the list is full, so a game used here needs at least
  // kMaxHistoryDraws draws from the server. A timeout is recorded as a failure but still returns
  // the page, and the caller's later checks run on a shorter list.
  std::shared_ptr<Page> open(int32_t game, int32_t service) {
    auto page = CMViewController::create<Page>();
    page->view()->setFrame({0, 0, 375, 667});
    page->doReqAnnouncementListData(game, service);
    EXPECT_TRUE(test::waitUntil([&] { return page->drawCount() == YRKLTDrawFormat::kMaxHistoryDraws; }, 10));
    return page;
  }
  // Asks the data source directly, so a row can be examined without being scrolled into view.
  static ui::TableViewCellPtr row(Page& page, int64_t n) {
    return page.cellForRowAtIndexPath(*page.historicalTendencyTableView(), ui::IndexPath{0, n});
  }
  // Gives null when the tag is absent or belongs to a view of another type. Callers dereference
  // the result at once, so tag and type must match the cell's parts.
  template <class V>
  static std::shared_ptr<V> part(const ui::TableViewCellPtr& cell, int64_t tag) {
    return std::dynamic_pointer_cast<V>(cell->contentView()->viewWithTag(tag));
  }

};

TEST_F(DrawHistoryPageTest, ListsTheLastHundredDrawsWithTheirNodes) {
  auto page = open(2, 205);
  const std::vector<fnd::Value> sent = json.requestItems(3004);
  ASSERT_FALSE(sent.empty());
  const fnd::Value& last = sent.back();
  EXPECT_EQ(last["header"]["service"].str(), "205");
  EXPECT_TRUE(last["header"]["channelNum"].isNil());
  // The type is built from the game: 2 x 1000 + 118 = 2118.
  EXPECT_EQ(last["data"]["type"].intValue(), 2118);
  EXPECT_EQ(last["data"]["pageSize"].str(), "100");

  ASSERT_EQ(page->numberOfRowsInSection(*page->historicalTendencyTableView(), 0), 100);
  // The two ends and one row between them cover the three node kinds: row 0 starts the line, row
  // 50 lets it run through, row 99 ends it.
  const int64_t rows[] = {0, 50, 99};
  const int kinds[] = {0, 1, 2};
  for (int i = 0; i < 3; ++i) {
    auto cell = row(*page, rows[i]);
    EXPECT_EQ(part<circleView>(cell, Page::kNodeTag)->type(), kinds[i]) << rows[i];
  }
  auto first = row(*page, 0);
  const std::string issue = part<ui::Label>(first, Page::kIssueTag)->text();
  // Guards the substr below, whose start would wrap around on a shorter text, and requires
  // something in front of the sign.
  ASSERT_GT(issue.size(), 3u);
  // The sign takes three bytes in UTF-8, hence the 3.
  EXPECT_EQ(issue.substr(issue.size() - 3), "期");
  auto date = part<ui::Button>(first, Page::kDateTag);
  EXPECT_FALSE(date->isHidden());
  EXPECT_EQ(date->titleForState(ui::ControlState::Normal).value_or("").size(), 5u);  // "MM-DD"
  // The ball game's back area is blue: the text has a "|"-free front and back.
  const auto& text = part<YRKLTAttributedLabel>(first, Page::kResultTag)->attString();
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(text->string().find('|'), std::string::npos);

  // A further reply, however long, cannot grow the list past the bound.
  auto more = std::make_shared<YRKLTInterface204SubType1118>();
  // The list is already full with 100 draws, so taking in these 150 would show as a count of 250.
  more->announcementList = std::make_shared<std::vector<std::shared_ptr<fnd::Object>>>();
  for (int i = 0; i < 150; ++i) more->announcementList->push_back(std::make_shared<YRKLTNumericAnnouncementItem>());
  page->matchingSubInterResponseData(more);
  EXPECT_EQ(page->drawCount(), YRKLTDrawFormat::kMaxHistoryDraws);
}

TEST_F(DrawHistoryPageTest, DigitGamesSpaceTheirDigitsWithoutADate) {
  auto page = open(5, 204);
  auto cell = row(*page, 0);
  EXPECT_TRUE(part<ui::Button>(cell, Page::kDateTag)->isHidden());
  const auto& text = part<YRKLTAttributedLabel>(cell, Page::kResultTag)->attString();
  ASSERT_TRUE(text.has_value());
  // Three digits, each followed by a blank, then the one blank of the empty back area.
  const std::string s = text->string();
  // Three digits with their blanks make 6 characters and the back area adds 1. The size is
  // asserted first because the checks below index up to s[4].
  ASSERT_EQ(s.size(), 7u) << s;
  for (size_t i : {0u, 2u, 4u}) EXPECT_TRUE(s[i] >= '0' && s[i] <= '9') << s;
  // Position 5 is the blank after the third digit, position 6 the one of the back area.
  EXPECT_EQ(s.substr(5), "  ");
}

// Each game's bar: Quick3's and Poker3's own back button (tag 5000) and title colour, the lottery
// back button elsewhere; every one of them closes the page.
TEST_F(DrawHistoryPageTest, OpensFromALotteryPageAndClosesByItsOwnBarsBackButton) {
  // A backTag of 0 means that the game's back button is not checked for a tag.
  const struct {
    int32_t game, service;
    int64_t backTag;
    gfx::Color title;
  } cases[] = {{7, 204, 0, gfx::Color::white()},
               {205, 206, Page::kBackTag, gfx::Color::fromRGB(162, 101, 44)},
               {207, 206, Page::kBackTag, gfx::Color::fromRGB(125, 136, 142)}};
  ui::test::Driver driver;
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  auto game = CMViewController::create<YRKLotteryBaseViewController>();
  auto nav = std::make_shared<ui::NavigationController>(game);
  ui::setRootViewController(*window, nav);
  driver.runUntilIdle();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.game);
    game->jumpToHistoryTrendWith(c.game, c.service);
    driver.advance(1);
    auto page = std::dynamic_pointer_cast<Page>(nav->presentedViewController());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->lotteryId(), c.game);
    // Waiting for the draws ensures that the request has reached the server before its last item
    // is read.
    EXPECT_TRUE(test::waitUntil([&] { return page->drawCount() == 100; }, 10));
    EXPECT_EQ(json.requestItems(3004).back()["data"]["type"].intValue(), c.game * 1000 + 118);
    auto bar = page->view()->viewWithIdentifier("lottery-history-bar");
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->frame(), (gfx::Rect{0, 20, 375, 44}));
    std::shared_ptr<ui::Label> title;
    // The title is found by its text among the bar's direct subviews; a label nested deeper would
    // not be seen.
    for (const auto& v : bar->subviews())
      if (auto l = std::dynamic_pointer_cast<ui::Label>(v); l && l->text() == "历史走势") title = l;
    ASSERT_TRUE(title);
    EXPECT_EQ(title->textColor(), c.title);
    auto back = page->view()->viewWithIdentifier("lottery-history-back");
    ASSERT_TRUE(back);
    if (c.backTag) {
      EXPECT_EQ(back->tag(), c.backTag);
    }
    EXPECT_TRUE(driver.tap(*back));
    driver.advance(1);
    // The page has to be gone here, because the next case presents its own from the same
    // navigation controller.
    EXPECT_FALSE(nav->presentedViewController());
  }
  ui::setRootViewController(*window, nullptr);
  driver.runUntilIdle();
}

// The rows of the other games at 375 points: with the date column (double colour ball, big
// happy) and without it.
TEST_F(DrawHistoryPageTest, DigitalRowsPlaceTheirPartsWithAndWithoutTheDate) {
  // The columns follow from each other. With the date, the issue ends at 51 + 70 = 121, where the
  // node starts; the node ends at 131 and the result starts 20 further on, at 151. Without it the
  // same steps give 80, 90 and 110. In both cases the result ends at 365, 10 points short of the
  // 375 wide page.
  const struct {
    int32_t game, service;
    bool date;
    gfx::Rect issue, node, result;
  } cases[] = {{2, 205, true, {51, 0, 70, 30}, {121, 0, 10, 30}, {151, 0, 214, 30}},
               {5, 204, false, {0, 0, 80, 30}, {80, 0, 10, 30}, {110, 0, 255, 30}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.game);
    auto page = open(c.game, c.service);
    // Row 1 has neighbours on both sides, which is why its node is expected to be of kind 1 below.
    auto cell = std::dynamic_pointer_cast<YRKLTLotteryDigitalInfoCell>(row(*page, 1));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->reuseIdentifier(), "Cell");
    EXPECT_EQ(cell->dateBtn->isHidden(), !c.date);
    EXPECT_EQ(cell->titleLabel->frame(), c.issue);
    EXPECT_EQ(cell->circle->frame(), c.node);
    EXPECT_EQ(cell->infoLabel->frame(), c.result);
    EXPECT_EQ(cell->titleLabel->textAlignment(), gfx::TextAlignment::Center);
    EXPECT_EQ(cell->circle->type(), 1);
    // Compares pointers: the tag must lead to the very label the cell holds as a member.
    EXPECT_EQ(part<ui::Label>(cell, Page::kIssueTag), cell->titleLabel);
  }
}

// The wait inside open is the real check; the count repeats it on the returned page.
TEST_F(DrawHistoryPageTest, SevenHappyHasItsList) { EXPECT_EQ(open(3, 205)->drawCount(), 100u); }

// The issue travels in gameName, from which the rows take their period: "26122823" is shown as
// "23期:".
std::shared_ptr<YRKLTNumericAnnouncementItem> draw(const std::string& issue, const std::string& result) {
  auto item = std::make_shared<YRKLTNumericAnnouncementItem>();
  item->gameName = issue;
  item->result = result;
  return item;
}

// Sums 3 to 10 are small, 11 to 18 big, as every view of the system reads them.
TEST(Quick3HistoryRow, DiceSumAndPatternOfADraw) {
  // The dice keep the order of the draw, and the pattern comes from their sum: 4 + 6 + 5 = 15 is
  // above 10 and odd, so "大  单". The cases with 10 and 11 sit on either side of the border between
  // small and big.
  const struct {
    const char* result;
    int dice[3];
    const char* sum;
    const char* pattern;
  } cases[] = {{"123", {1, 2, 3}, "和值: 6", "小  双"}, {"465", {4, 6, 5}, "和值: 15", "大  单"},
               {"236", {2, 3, 6}, "和值: 11", "大  单"}, {"145", {1, 4, 5}, "和值: 10", "小  双"},
               {"126", {1, 2, 6}, "和值: 9", "小  单"},  {"451", {4, 5, 1}, "和值: 10", "小  双"}};
  for (const auto& c : cases) {
    YRKLTLotteryInformationCell cell;
    cell.updateData(draw("26122823", c.result).get());
    EXPECT_EQ(cell.lotteryNumber->text(), "23期:");
    EXPECT_EQ(cell.dice1->value(), c.dice[0]) << c.result;
    EXPECT_EQ(cell.dice2->value(), c.dice[1]) << c.result;
    EXPECT_EQ(cell.dice3->value(), c.dice[2]) << c.result;
    EXPECT_EQ(cell.quick3Total->text(), c.sum);
    EXPECT_EQ(cell.quick3Property->text(), c.pattern) << c.result;
    // Texts that are no draw leave the row as it was.
    for (const char* none : {"110", "", "0", "abc"}) {
      // The new issue would read "24期:" if the text were taken, so the unchanged "23期:" shows that
      // the whole row was left alone, not just its sum. "110" has the right length but holds a 0,
      // which no die shows.
      cell.updateData(draw("26122824", none).get());
      EXPECT_EQ(cell.quick3Total->text(), c.sum) << none;
      EXPECT_EQ(cell.lotteryNumber->text(), "23期:");
    }
  }
}

TEST(Poker3HistoryRow, CardsAndKindsOfHands) {
  // A result is three suits, a bar, then three ranks, where 1, 11, 12 and 13 read A, J, Q and K.
  // Consecutive ranks make "顺子", or "同花顺" when the suits are equal too, and three equal ranks make
  // "豹子". Ace, queen and king count as consecutive.
  const struct {
    const char* result;
    const char* ranks[3];
    const char* kind;
    bool pictures;
  } cases[] = {{"S,S,S|3,4,5", {"3", "4", "5"}, "同花顺", true}, {"S,R,D|1,12,13", {"A", "Q", "K"}, "顺子", true},
               {"S,R,P|11,11,11", {"J", "J", "J"}, "豹子", true}, {"S,R,D|2,7,9", {"2", "7", "9"}, "---", true},
               {"123", {"-", "-", "-"}, "---", true}};
  for (const auto& c : cases) {
    YRKLTPoker3ResultEntity entity;
    entity.parseEntity(*draw("26122805", c.result));
    // The period is parsed apart from the cards, so it is expected even for "123", which holds no
    // hand.
    EXPECT_EQ(entity.periodNumber, "05期:");
    YRKLTRecentPoker3ResultCell cell;
    cell.updateData(&entity);
    EXPECT_EQ(cell.periodNumber->text(), "05期:");
    // Without a hand the cell is expected to show empty texts and no pictures, not the "-" listed
    // in the table.
    const bool drawn = std::string(c.result) != "123";
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(cell.tailNumber[i]->text(), drawn ? c.ranks[i] : "") << c.result;
      EXPECT_EQ(cell.preImage[i]->image().isNull(), !drawn) << c.result;
    }
    EXPECT_EQ(cell.resultType->text(), drawn ? c.kind : "") << c.result;
    if (drawn) {
      // Black suits in dark grey, red ones in red.
      const gfx::Color grey = gfx::Color::fromRGB(70, 70, 70), red = gfx::Color::fromRGB(169, 39, 37);
      // The suit letters stand at offsets 0, 2 and 4 of the result, with commas between them,
      // hence 2 * i.
      for (int i = 0; i < 3; ++i)
        EXPECT_EQ(cell.tailNumber[i]->textColor(), c.result[2 * i] == 'S' || c.result[2 * i] == 'P' ? grey : red) << c.result;
    }
  }
  // A cell that has had no update shows dashes, unlike one updated with an entity without a hand,
  // whose texts are empty.
  YRKLTRecentPoker3ResultCell fresh;
  EXPECT_EQ(fresh.tailNumber[0]->text(), "-");
  EXPECT_EQ(fresh.resultType->text(), "---");
  // Null is a permitted argument and gives the period its placeholder.
  fresh.updateData(nullptr);
  EXPECT_EQ(fresh.periodNumber->text(), "--期");
}

TEST_F(DrawHistoryPageTest, HighFrequencyGamesListDiceAndCardRows) {
  auto quick3 = open(205, 206);
  for (int64_t n : {0, 99}) {
    auto cell = std::dynamic_pointer_cast<YRKLTLotteryInformationCell>(row(*quick3, n));
    ASSERT_TRUE(cell) << n;
    EXPECT_EQ(cell->reuseIdentifier(), "identifierDefault");
    // rfind with position 0 matches at the start of the text only, which makes it a prefix test.
    EXPECT_EQ(cell->quick3Total->text().rfind("和值: ", 0), 0u);
    // The prefix alone would also accept the placeholder of a row without a draw, so that text is
    // ruled out separately.
    EXPECT_NE(cell->quick3Total->text(), "和值: --") << "row " << n << " shows its draw";
  }
  auto poker3 = open(207, 206);
  auto cell = std::dynamic_pointer_cast<YRKLTRecentPoker3ResultCell>(row(*poker3, 0));
  ASSERT_TRUE(cell);
  // An unreadable result would leave this text empty, while a hand of no special kind still gives
  // "---".
  EXPECT_FALSE(cell->resultType->text().empty()) << "the server's draws are three suits and three ranks";
  // Compares byte lengths, since the issue varies: two digits, three bytes for the sign and the
  // colon make 6.
  EXPECT_EQ(cell->periodNumber->text().size(), std::string("05期:").size());
}

}  // namespace YRKLTDrawHistoryPage_test
}  // namespace yrk
