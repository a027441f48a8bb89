// The plan page filled from replies: the bottom bar by plan kind and state, the draw rows by game,
// the content rows (number lines drawn with their hits, 3D split by number string, a chase's stop
// condition), "继续投注本次号码" handing the lines to the game's confirmation page, a joint
// purchase's organiser row with the organiser's record from the lottery peer, and a pools plan
// opened from the hall with its matches' digits before and after the draw.
#include "YRKLTSolutionDetailViewController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "CMViewController.h"
#include "LotteryServerIssues.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Clock.h"
#include "Foundation/Json.h"
#include "Foundation/RunLoop.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIKit/ProgressHUD.h"
#include "UIKit/TextLayer.h"
#include "UIKit/Toast.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKLTScreenShare.h"
#include "YRKLTUIUtil.h"
#include "YRKLTHMViewController.h"
#include "YRKLTHistoryResultView.h"
#include "YRKLTLotteryCells.h"
#include "YRKLTLotteryResultCell.h"
#include "YRKLTIssueLinesReceiver.h"
#include "YRKLTPagePeerTestSupport.h"
#include "YRKLTLotteryStyleVC.h"
#include "YRKLTPlanReplies.h"
#include "YRKLTReplyClasses.h"
#include "YRKLTSportsLotteryBJDCCellView.h"
#include "YRKLTTogetherToBuyViewController.h"

namespace yrk {
namespace YRKLTSolutionDetailViewController_test {

// The 3D confirmation page as the re-bet finds it by name.
class ThreeDConfirmation : public CMViewController, public YRKLTIssueLinesReceiver {
  // The registry knows this class by the name given here, not by its C++ name. The cast to
  // ThreeDConfirmation in the re-bet test therefore succeeds only if the lookup by that name ended
  // at this page.
  FND_CLASS(YRKLTWelFare3DIssueViewController)

 public:
  // Keeps just the service and the lines for the test to read back. The leading number and the two
  // strings are left unnamed and dropped.
  void creatIssueResultArrayWith(int, int service, const std::vector<YRKLTLuckyNumbers::Line>& lines, const std::string&,
                                 const std::string&) override {
    this->service = service;
    this->lines = lines;
  }
  int service = 0;
  std::vector<YRKLTLuckyNumbers::Line> lines;
};

// Fixture for pages fed by hand: open() puts a page in the window and gives it a reply parsed from
// a JSON body, so a test states the whole plan in its own text. It uses no lottery peer, unlike
// the two fixtures further down.
class LotteryPlanPage : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both registrations come before any page is opened, because the re-bet finds its confirmation
    // page through the shared registry.
    registerLotteryReplyClasses();
    fnd::ClassRegistry::shared().add<ThreeDConfirmation, CMViewController>();
    window->makeKeyAndVisible();
  }
  // The toast centre and the window registry are shared by the whole process, so they are emptied
  // here; a toast left over would be read by the next test. The navigation controller goes before
  // the window that shows it.
  void TearDown() override {
    ui::ToastCenter::shared().clear();
    nav.reset();
    window.reset();
    ui::WindowRegistry::shared().reset();
  }
  // Each call replaces the navigation controller and the window's root, so one test can open
  // several plans in turn. The game's name is "福彩3D" whatever id is passed; an expectation on
  // another game's name must rest on the id.
  std::shared_ptr<YRKLTSolutionDetailViewController> open(const std::string& game, int64_t buyType, const std::string& body) {
    auto page = CMViewController::create<YRKLTSolutionDetailViewController>();
    page->setCurGameTypeId(game);
    page->setCurProjectId("100001");
    page->setCurGameTypeName("福彩3D");
    page->setCurBuyType(buyType);
    nav = std::make_shared<ui::NavigationController>(page);
    ui::setRootViewController(*window, nav);
    // The page's own start-up work runs first, so that the reply handed over below lands on a page
    // already in the window.
    fnd::RunLoop::main().runUntilIdle();
    auto reply = std::make_shared<YRKLTInterface208SubType1101>();
    reply->parserFromData(fnd::json::parse(body), fnd::Value::dictionary());
    page->updateWithReply(reply);
    return page;
  }
  // The reply was handed to the page, not answered to its request: the request's loading
  // indicator is taken away as its answer would, so that taps reach the page.
  void dropLoadingIndicator() {
    // The indicator is removed through the view that holds it, since hideHUDForView takes the
    // holder and not the indicator itself. One without a superview is passed over.
    for (const auto& hud : ui::test::findAll(*window, ui::test::Query::ofClass("ProgressHUD")))
      if (auto holder = hud->superview()) ui::ProgressHUD::hideHUDForView(*holder);
    fnd::RunLoop::main().runUntilIdle();
  }

  // Declared first, so the virtual clock is in place before the driver and the window are built
  // and outlives them both when the fixture is destroyed.
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  std::shared_ptr<ui::NavigationController> nav;
};

// The bottom bar has two faces: the pay panel for a joint purchase still open, or the bet button,
// which may share the bar with the re-select button. The two joint cases differ in state and
// amount: 4 of 10 bought shows the panel, 10 of 10 with status 2 does not.
TEST_F(LotteryPlanPage, BottomBarAndDrawRowsByPlanKindAndState) {
  struct Case {
    const char* what;
    std::string game;
    int64_t buyType;
    std::string body;
    // panel means the pay view is shown and the bet button hidden; reSelect means the second
    // button stands beside the bet button.
    bool panel, reSelect;
    // Rows expected in section 2. The cases without a Result still expect one row, and the
    // football hit expects two.
    size_t drawRows;
  } cases[] = {
      {"an open joint purchase", "2", 2, R"({"ProjectInfo":{"ProjectStatusId":1,"TotalAmount":10,"BuyedAmount":4}})", true,
       false, 1},
      {"a full joint purchase", "2", 2, R"({"ProjectInfo":{"ProjectStatusId":2,"TotalAmount":10,"BuyedAmount":10}})", false,
       false, 1},
      {"3D alone, direct lines", "1", 1,
       R"({"ProjectInfo":{"ProjectStatusId":3},"BetDescription":{"IsCanVisit":1,"Numbers":[{"BetTypeId":1,"Nums":["123"]}]}})",
       false, true, 1},
      {"rank three alone, a group line", "5", 1,
       R"({"ProjectInfo":{"ProjectStatusId":3},"BetDescription":{"IsCanVisit":1,"Numbers":[{"BetTypeId":2,"Nums":["123"]}]}})",
       false, false, 1},
      {"Quick3 drawn and hit", "205", 14, R"({"ProjectInfo":{"ProjectStatusId":3,"Result":"1,2,3","PCode":"3"}})", false,
       false, 1},
      {"football hit", "127", 1, R"({"ProjectInfo":{"ProjectStatusId":3,"Result":"2:1","PCode":"3"}})", false, false, 2},
  };
  for (const auto& c : cases) {
    auto page = open(c.game, c.buyType, c.body);
    EXPECT_EQ(!page->solutionPayView()->isHidden(), c.panel) << c.what;
    EXPECT_EQ(page->betButton()->isHidden(), c.panel) << c.what;
    EXPECT_EQ(!page->reSelectButton()->isHidden(), c.reSelect) << c.what;
    // With both buttons the 375 points are halved to 187.5 each; alone, the bet button takes the
    // full width. Its width is not checked while the panel hides it.
    if (!c.panel) {
      EXPECT_EQ(page->betButton()->frame().width(), c.reSelect ? 375 / 2.0 : 375) << c.what << ": the bet button's width";
    }
    EXPECT_EQ(page->rowTexts(2).size(), c.drawRows) << c.what;
  }
}

// One line holding three strings must be split for display but handed on from the plan itself, so
// the test reads the rows first and then follows the re-select button to the confirmation page.
TEST_F(LotteryPlanPage, ContentRowsDrawTheLinesAndReBetHandsThemOn) {
  auto page = open("1", 1, R"({"IsFollowProject":1,
      "ProjectInfo":{"ProjectStatusId":3,"Result":"3,1,7"},
      "BetDescription":{"IsCanVisit":1,"Numbers":[{"BetTypeId":1,"Nums":["317","480","125"],"Quntity":6}]},
      "Follows":{"StopConditionType":1}})");
  // The stop condition comes first, then a row for each string. The 6 notes over 3 strings give 2
  // each, shown as 4元. Brackets mark digits found in the draw 3,1,7 whatever their place: in "125"
  // the 1 is marked although it was drawn second, and "480" has no mark.
  EXPECT_EQ(page->rowTexts(3), (std::vector<std::string>{"中奖后停止", "[3] [1] [7] 直选单式 2注 4元", "4 8 0 直选单式 2注 4元",
                                                         "[1] 2 5 直选单式 2注 4元"}));
  // The reply does carry a Result; IsFollowProject alone is what empties section 2.
  EXPECT_TRUE(page->rowTexts(2).empty()) << "a chase shows no draw rows";
  // The action is sent straight to the button instead of being tapped, so the loading indicator
  // still over the page does not matter. The run loop then finishes the push before the top page
  // is read.
  page->reSelectButton()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  fnd::RunLoop::main().runUntilIdle();
  auto confirmation = std::dynamic_pointer_cast<ThreeDConfirmation>(nav->topViewController());
  ASSERT_TRUE(confirmation) << "the 3D confirmation page is pushed";
  // The service handed on is 204, although the page was opened with game id "1".
  EXPECT_EQ(confirmation->service, 204);
  ASSERT_EQ(confirmation->lines.size(), 3u) << "the plan's line, not the split rows, gives one line per string";
  // The digits arrive parted by " | " and without the brackets the rows draw round hits.
  EXPECT_EQ(confirmation->lines[0].numbers, "3 | 1 | 7");
  EXPECT_EQ(confirmation->lines[2].notes, 2u);
}

TEST_F(LotteryPlanPage, ChaseIssuesShowTheirDrawInAPopUpOrTheirState) {
  auto page = open("2", 14, R"({"IsFollowProject":1,"ProjectInfo":{"ProjectStatusId":3},
      "Follows":{"CurrentPeriod":1,"TotalPeriod":2,"FollowLines":[
          {"GameName":"2025001","Multiple":2,"StatusName":"已开奖","Result":"01,02,03,04,05,06|07"},
          {"GameName":"2025002","Multiple":2,"StatusName":"追号中"}]}})");
  // Row 0 holds the headings, so the first issue is row 1 and the second row 2. Issue and multiple
  // are joined without a gap: "2025001" and "2倍" read "20250012倍".
  EXPECT_EQ(page->rowTexts(5), (std::vector<std::string>{"期号倍数|状态", "20250012倍|已开奖", "20250022倍|追号中"}));
  // The undrawn issue is chosen first, and its toast cleared, before the drawn one opens its
  // pop-up. The delegate method is called directly, so no touch has to reach the row.
  page->didSelectRowAtIndexPath(*page->solutionTV(), {5, 2});
  EXPECT_EQ(ui::ToastCenter::shared().currentText(), "追号中") << "an issue not drawn shows its state";
  ui::ToastCenter::shared().clear();
  page->didSelectRowAtIndexPath(*page->solutionTV(), {5, 1});
  auto popup = ui::test::find(ui::test::Query::withTag(YRKLTSolutionDetailViewController::kChasePopupTag));
  ASSERT_TRUE(popup) << "the drawn issue's numbers over the window";
  EXPECT_TRUE(ui::test::find(ui::test::Query::withText("07"))) << "the blue ball";
  ASSERT_TRUE(driver.tap(*popup));
  EXPECT_FALSE(ui::test::find(ui::test::Query::withTag(YRKLTSolutionDetailViewController::kChasePopupTag))) << "a touch closes it";

  // Where the pop-up goes for a row in a window 667 high. Under the row it starts 5 points above
  // the row's bottom edge: 300 + 30 - 5 = 325, arrow up. Over the row it starts 42 points above
  // the row's top: 600 - 42 = 558 and 577 - 42 = 535, arrow down.
  struct Case {
    gfx::Rect row;
    double y;
    bool up;
  } places[] = {{{0, 300, 375, 30}, 325, true}, {{0, 600, 375, 30}, 558, false}, {{0, 577, 375, 30}, 535, false}};
  for (const auto& c : places) {
    const auto p = YRKLTSolutionDetailViewController::chasePopupPlace(c.row, 667);
    EXPECT_EQ(p.y, c.y) << c.row.y();
    EXPECT_EQ(p.arrowUp, c.up) << c.row.y();
  }
}

// Reads the real cells of the table and opens the pop-up by a true tap, where the test before
// called the delegate. The loading indicator has to go first, as it would take the touch.
TEST_F(LotteryPlanPage, ChaseLinesSitOnRoundedPanelsAndATapShowsTheGamesOwnDrawView) {
  auto page = open("205", 14, R"({"IsFollowProject":1,"ProjectInfo":{"ProjectStatusId":3},
      "Follows":{"CurrentPeriod":1,"TotalPeriod":2,"FollowLines":[
          {"GameName":"25010101","Multiple":3,"StatusName":"已开奖","Result":"124"},
          {"GameName":"25010102","Multiple":3,"StatusName":"追号中"}]}})");
  dropLoadingIndicator();
  auto& table = *page->solutionTV();
  // The table returns a cell only for a row on screen. Bringing row 2 to the bottom edge leaves
  // row 1, the one tested, in view just above it.
  table.scrollToRowAtIndexPath({5, 2}, ui::TableViewScrollPosition::Bottom, false);
  fnd::RunLoop::main().runUntilIdle();
  auto cell = std::dynamic_pointer_cast<YRKLTCommonTableCell>(table.cellForRowAtIndexPath({5, 1}));
  ASSERT_TRUE(cell) << "a chase issue is a panel row";
  auto line = std::dynamic_pointer_cast<YRKLTFollowProgressCellView>(cell->panelView());
  ASSERT_TRUE(line);
  // Three equal columns between margins of 10: (375 - 20) / 3 rounded down is 118, so the labels
  // start at 10, 128 and 246.
  const double column = std::floor((375.0 - 20) / 3);
  // The tags run from 9000 in column order. The multiple's label holds the bare number "3".
  const struct {
    int64_t tag;
    const char* text;
    gfx::TextAlignment alignment;
  } labels[] = {{9000, "25010101", gfx::TextAlignment::Left}, {9001, "3", gfx::TextAlignment::Center},
                {9002, "已开奖", gfx::TextAlignment::Right}};
  for (size_t i = 0; i < 3; ++i) {
    auto l = line->label(labels[i].tag);
    ASSERT_TRUE(l) << labels[i].tag;
    EXPECT_EQ(l->text(), labels[i].text);
    EXPECT_EQ(l->textAlignment(), labels[i].alignment);
    EXPECT_EQ(l->frame(), (gfx::Rect{10 + column * static_cast<double>(i), 0, column, 30}));
  }
  // The rounded panel is inset in the 375 by 30 row by 4 points at the sides and 2 above and
  // below: 375 - 8 = 367 and 30 - 4 = 26.
  EXPECT_EQ(line->panel()->frame(), (gfx::Rect{4, 2, 367, 26}));
  EXPECT_EQ(line->panel()->layer()->cornerRadius(), 5);

  ASSERT_TRUE(driver.tap(*cell));
  auto cover = ui::test::find(ui::test::Query::withTag(YRKLTSolutionDetailViewController::kChasePopupTag));
  ASSERT_TRUE(cover) << "the tapped row's draw over the window";
  const auto popups = ui::test::findAll(*cover, ui::test::Query::ofClass("YRKLTFollowResultView"));
  ASSERT_EQ(popups.size(), 1u);
  auto popup = std::dynamic_pointer_cast<YRKLTFollowResultView>(popups.front());
  EXPECT_EQ(popup->lotteryType(), 205);
  EXPECT_EQ(popup->frame().size, (gfx::Size{320, 50}));
  auto dice = std::dynamic_pointer_cast<YRKLTKuaiSanCellView>(popup->resultView());
  ASSERT_TRUE(dice) << "Quick3 draws show as dice";
  // The draw "124" has no separators; its digits add up to 1 + 2 + 4 = 7. The pattern below is
  // looked up from that same sum.
  EXPECT_EQ(dice->valueLabel()->text(), "和值:7");
  EXPECT_EQ(dice->patternLabel()->text(), YRKLTKuaiSanCellView::kuaiSanPattern(7));
}

// Builds the pop-up's view directly, with no page or window, once for each game and arrow
// direction. The table pairs a draw, in the form that game uses, with the class name of the view
// expected to show it.
TEST(ChaseDrawPopUp, EachGameShowsItsDrawItsOwnWay) {
  const struct {
    int64_t game;
    const char* result;
    const char* view;
  } cases[] = {{1, "358|123", "YRKLTFuCai3DCellView"},   {2, "01,02,03,04,05,06|07", "YRKLTShuangSeQiuCellView"},
               {204, "01,02,03,04,05|06,07", "YRKLTShuangSeQiuCellView"}, {6, "358", "YRKLTPaiLieSanCellView"},
               {205, "124", "YRKLTKuaiSanCellView"},    {207, "S,R,D|1,12,13", "YRKLTPoker3CellView"},
               {101, "3,1,0", ""}};
  for (const auto& c : cases) {
    // With the arrow up the contents move down: the caption from y 0 to 5 and the draw from 8 to
    // 15. The background keeps its frame both ways.
    for (bool up : {true, false}) {
      YRKLTFollowResultView view({0, 0, 320, 50}, c.game, c.result, up);
      SCOPED_TRACE(std::to_string(c.game) + (up ? " up" : " down"));
      EXPECT_EQ(view.caption()->text(), "开奖号码:");
      EXPECT_EQ(view.caption()->frame(), (gfx::Rect{0, up ? 5.0 : 0.0, 90, 45}));
      EXPECT_EQ(view.background()->frame(), (gfx::Rect{10, 0, 300, 50}));
      EXPECT_FALSE(view.background()->image().isNull());
      // An entry with no class name expects no draw view at all; the caption and background
      // checked above are there all the same.
      if (!*c.view) {
        EXPECT_FALSE(view.resultView());
        continue;
      }
      ASSERT_TRUE(view.resultView());
      EXPECT_EQ(view.resultView()->className(), c.view);
      // The draw ends flush with the background: 95 + 215 and 10 + 300 are both 310.
      EXPECT_EQ(view.resultView()->frame(), (gfx::Rect{95, up ? 15.0 : 8.0, 215, 25}));
    }
  }
  // The suits stand before the bar and the card numbers after it. Labels are counted from zero, so
  // label 1 is the second card, and its 12 is shown as "Q".
  YRKLTFollowResultView cards({0, 0, 320, 50}, 207, "S,R,D|1,12,13", true);
  auto poker = std::dynamic_pointer_cast<YRKLTPoker3CellView>(cards.resultView());
  ASSERT_TRUE(poker);
  EXPECT_FALSE(poker->isWithPokerBG());
  EXPECT_EQ(poker->resultLabel(1)->text(), "Q");
}

// Follows the arrow through opening and closing on the virtual clock, so the half-way state can be
// read at an exact moment without waiting.
TEST_F(LotteryPlanPage, TheSubscriptionHeadersArrowTurnsInAThirdOfASecond) {
  auto page = open("2", 2, R"({"ProjectInfo":{"ProjectStatusId":1,"SysProcessStepId":1},
      "MyJoinInfo":[{"Type":1,"Amount":20,"Time":"2025-01-01 10:20:00"}]})");
  dropLoadingIndicator();
  auto header = page->subscriptionHeader();
  ASSERT_TRUE(header) << "a joint purchase with subscriptions has the header";
  EXPECT_EQ(header->tag(), 2000);
  EXPECT_EQ(header->subscriptionLabel()->text(), "20.00元");
  // Reads the presentation layer, which holds the value shown during an animation, where the layer
  // itself would already give the final one. For a pure rotation a is the cosine and b the sine,
  // so atan2(b, a) is the angle.
  auto angle = [&] {
    const auto t = header->arrowIV()->layer()->presentation().transform;
    return std::atan2(t.b, t.a);
  };
  EXPECT_NEAR(angle(), M_PI / 2, 1e-6) << "closed: turned a quarter";
  ASSERT_TRUE(driver.tap(*header->tapButton()));
  EXPECT_TRUE(page->subscriptionsOpen());
  // A single subscription gives two rows once the section is open.
  EXPECT_EQ(page->numberOfRowsInSection(*page->solutionTV(), 1), 2);
  // At 0.15 s the turn is still under way. The margins of 0.1 radian only ask that the arrow has
  // left one end and not reached the other, so the test does not depend on the exact timing curve.
  driver.advance(0.15);
  EXPECT_GT(angle(), 0.1);
  EXPECT_LT(angle(), M_PI / 2 - 0.1) << "half way through the turn";
  // 0.15 + 0.2 = 0.35 s, just past a third of a second, so the turn must have ended.
  driver.advance(0.2);
  EXPECT_NEAR(angle(), 0, 1e-6) << "open: pointing down";
  // The button is fetched from the page again, but angle() still reads the header taken at the
  // start. The same header view must therefore live through both turns.
  ASSERT_TRUE(driver.tap(*page->subscriptionHeader()->tapButton()));
  driver.advance(0.35);
  EXPECT_NEAR(angle(), M_PI / 2, 1e-6);
  EXPECT_FALSE(page->subscriptionsOpen());
}

// The share panel is opened by a tap and closed by calling shareAction() a second time: the one
// action does both. The cover has to come and go with the panel.
TEST_F(LotteryPlanPage, ShareOpensThePanelOverTheWindowAndClosesIt) {
  auto page = open("2", 1, R"({"ProjectInfo":{"ProjectStatusId":3}})");
  auto share = ui::test::find(ui::test::Query::withTag(99999));
  ASSERT_TRUE(share) << "分享 in the bar";
  ASSERT_TRUE(driver.tap(*share));
  fnd::RunLoop::main().runUntilIdle();
  ASSERT_TRUE(page->share());
  EXPECT_TRUE(page->share()->isShown());
  EXPECT_TRUE(ui::test::find(ui::test::Query::withTag(YRKLTUIUtil::kCoverViewTag))) << "the cover under the panel";
  page->shareAction();
  EXPECT_FALSE(page->share()->isShown());
  EXPECT_FALSE(ui::test::find(ui::test::Query::withTag(YRKLTUIUtil::kCoverViewTag)));
}

// Opens the ticket list for three games and checks what the plan page passes to it. The button's
// action is sent directly, and the run loop then completes the push.
TEST_F(LotteryPlanPage, TheBaseRowsTicketButtonOpensThePlansTicketsOnTheirService) {
  struct Case {
    const char* game;
    int32_t service;
  } cases[] = {{"131", 202}, {"102", 203}, {"127", 200}};
  for (const auto& c : cases) {
    // The reply's ProjectId, 100007, differs on purpose from the 100001 that open() sets, so the
    // check on projectid() below shows which of the two is passed on.
    auto page = open(c.game, 1,
                     R"({"ProjectInfo":{"ProjectId":"100007","ProjectStatusId":3,"TName":"已出票","TCode":"4"},
                         "BetDescription":{"IsCanVisit":1}})");
    fnd::RunLoop::main().runUntilIdle();
    auto cell = page->baseInfoCell();
    ASSERT_TRUE(cell) << c.game << ": the base row is shown";
    // The name in the row comes from the game id, not from the name open() gave the page.
    EXPECT_EQ(page->rowTexts(0).front(), YRKLTSolutionBaseInfoCell::getGameSubName(std::stoi(c.game)) + " 已出票");
    ASSERT_TRUE(cell->lotteryStateButton()->isEnabled()) << c.game;
    cell->lotteryStateButton()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
    fnd::RunLoop::main().runUntilIdle();
    auto tickets = std::dynamic_pointer_cast<YRKLTLotteryStyleVC>(nav->topViewController());
    ASSERT_TRUE(tickets) << c.game;
    EXPECT_EQ(tickets->lotterTypeId(), std::stoi(c.game));
    EXPECT_EQ(tickets->projectid(), 100007) << "the reply's project";
    EXPECT_EQ(tickets->serverId(), c.service);
    // The ticket page has sent its request once by the time it is on top.
    EXPECT_EQ(tickets->requestsSent(), 1);
  }
}

TEST_F(LotteryPlanPage, PoolsTitleRowsFilterConditionsAndOptimisedBets) {
  // Shared by the pools plan and the number plan below. The first condition has two inner lines
  // and the second has none, yet each makes just one row, named after the outer condition.
  const std::string filter = R"("FilterData":{"FilteringCondition":{"Conditions":[
      {"Name":"和值","Conditions":[{"Name":"和值","Description":"20-30"},{"Name":"奇数","Description":"3"}]},{"Name":"胆码"}]}})";
  // The second match lacks a state, scores and a Result, and its options name no game; it must
  // still get its row.
  auto pools = open("101", 1, R"({"ProjectInfo":{"ProjectStatusId":3},"BetDescription":{"IsCanVisit":1,"MatchBet":[
      {"OrderNumber":"1","HomeTeamName":"甲","AwayTeamName":"乙","MatchStatusId":2,"HomeScore":0,"AwayScore":0,
       "Options":[{"GameTypeId":"101","OptionStr":"胜,1.50,1,0;平,3.10,1,1;负,5.20,0,0;","Result":"1"}]},
      {"OrderNumber":"2","HomeTeamName":"丙","AwayTeamName":"丁","Options":[{"OptionStr":"胜,1.50,0,0;平,3.10,0,0;负,5.20,1,0;"}]}]},)" + filter + "}");
  const auto content = pools->rowTexts(3);
  ASSERT_EQ(content.size(), 4u) << "two title rows, then a row a match";
  EXPECT_EQ(content[0], "场次 对阵 选项 比分 彩果");
  // Both title rows carry the same text but only the second has height, so match i, counted from
  // zero, is row 2 + i.
  EXPECT_EQ(content[1], content[0]);
  EXPECT_EQ(*pools->heightForRowAtIndexPath(*pools->solutionTV(), {3, 0}), 0) << "the first title row has no height";
  EXPECT_EQ(*pools->heightForRowAtIndexPath(*pools->solutionTV(), {3, 1}), 30);
  EXPECT_EQ(*pools->heightForRowAtIndexPath(*pools->solutionTV(), {3, 3}), 30) << "a pools row";
  EXPECT_EQ(pools->rowTexts(YRKLTSolutionDetailViewController::kFilterSection),
            (std::vector<std::string>{"条件名称设定名称|容错", "和值", "胆码"}));
  // 90 points are three lines of 30: the condition's name and its two inner lines.
  EXPECT_EQ(*pools->heightForRowAtIndexPath(*pools->solutionTV(), {4, 1}), 90) << "a condition and its two lines";

  // Opening another plan takes the first page out of the window, but the shared pointer keeps it
  // alive. That is why number can still be asked for its sections after football is opened.
  auto number = open("2", 1, R"({"ProjectInfo":{"ProjectStatusId":3},"BetDescription":{"IsCanVisit":1},)" + filter + "}");
  EXPECT_EQ(number->rowTexts(YRKLTSolutionDetailViewController::kFilterSection).size(), 3u);
  EXPECT_EQ(*number->heightForRowAtIndexPath(*number->solutionTV(), {4, 1}), 0) << "number plans list them in rows of no height";

  auto football = open("128", 1, R"({"ProjectInfo":{"ProjectStatusId":3},"BetDescription":{"IsCanVisit":1},"JjyhData":[
      {"GgType":"2串1","BeiShu":3,"Bet":[{"OrderNumberName":"周四001","BetOption":["3"],"SpList":["1.5"]},
                                        {"OrderNumberName":"周四002","BetOption":["1"],"SpList":["2.0"]}]}]})");
  // The optimised bets add a seventh section, index 6; the number plan has none and stays at six.
  EXPECT_EQ(football->numberOfSectionsInTableView(*football->solutionTV()), 7);
  EXPECT_EQ(number->numberOfSectionsInTableView(*number->solutionTV()), 6);
  EXPECT_EQ(football->rowTexts(YRKLTSolutionDetailViewController::kOptimizationSection),
            (std::vector<std::string>{"单注注数|理论资金", "2串1"}));
  EXPECT_EQ(*football->heightForRowAtIndexPath(*football->solutionTV(), {6, 1}), 40);
}

// A joint purchase on the lottery peer: the organiser's row carries the record the server counts
// for the organiser; a plan bought alone has no organiser row.
class JointPlanPage : public test::LotteryPagePeerTest {
 protected:
  JointPlanPage() : LotteryPagePeerTest(1798617600) {}
  void SetUp() override {
    LotteryPagePeerTest::SetUp();
    // A fatal assertion in the base class only returns from its own SetUp. Without this check the
    // lines below would run on a peer that failed to start.
    if (HasFatalFailure()) return;
    registerLotteryPlanPages(fnd::ClassRegistry::shared());
    lottery.accounts().openAccount("8201", "澄心", 0, 0);
  }
  // Here the page fetches its plan itself, so the wait runs until curData is set, settling on each
  // try. A helper that returns a value cannot use ASSERT, so callers must check curData before
  // going on.
  std::shared_ptr<YRKLTSolutionDetailViewController> open(const std::string& project, int64_t buyType) {
    auto page = CMViewController::create<YRKLTSolutionDetailViewController>();
    page->setCurGameTypeId("2");
    page->setCurGameTypeName("双色球");
    page->setCurProjectId(project);
    page->setCurBuyType(buyType);
    show(page);
    EXPECT_TRUE(test::waitUntil([&] {
      settle();
      return page->curData() != nullptr;
    }, 10));
    return page;
  }
};

TEST_F(JointPlanPage, TheOrganiserRowShowsTheServersRecordBesideTheOrganiser) {
  struct Case {
    uint64_t pastWins;
    std::vector<std::pair<std::string, int>> icons;
  } cases[] = {
      {37, {{"level_sunA.png", 2}, {"level_moonA.png", 1}, {"level_starA.png", 1}}},  // 2 × 16 + 4 + 1
      {0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pastWins);
    // The record is set before the page is opened, and each case seeds a plan of its own, so the
    // reply carries this case's count.
    lottery.accounts().setPastWins("8201", c.pastWins);
    const std::string project = std::to_string(lottery.accounts().seedPlan("8201", 2, "", 100, 40, 0, 0));
    auto page = open(project, 2);
    if (!page->curData()) return;
    auto& table = *page->solutionTV();
    ASSERT_EQ(page->numberOfRowsInSection(table, 0), 2) << "the base row and the organiser";
    EXPECT_EQ(page->heightForRowAtIndexPath(table, {0, 1}), YRKLTSolutionOrganizerCell::kHeight);
    auto organiser = std::dynamic_pointer_cast<YRKLTSolutionOrganizerCell>(page->cellForRowAtIndexPath(table, {0, 1}));
    ASSERT_TRUE(organiser);
    EXPECT_EQ(organiser->organizerLabel()->text(), "澄心");
    std::vector<std::pair<std::string, int>> icons;
    for (const auto& icon : organiser->historyResultView()->icons()) icons.emplace_back(icon.image, icon.count);
    // Compared as an ordered list, so the suns must come before the moon and the moon before the
    // star.
    EXPECT_EQ(icons, c.icons);
    // rfind from position 0 tests only for the beginning, so the row's text may go on after the
    // organiser's name.
    EXPECT_EQ(page->rowTexts(0)[1].rfind("发起人: 澄心", 0), 0u) << page->rowTexts(0)[1];
  }
  auto alone = open(std::to_string(lottery.accounts().seedPlan("8201", 2, "", 10, 10, 0, 0)), 1);
  EXPECT_EQ(alone->numberOfRowsInSection(*alone->solutionTV(), 0), 1) << "a plan bought alone has no organiser row";
}

// A pools plan opened from the joint-purchase hall: each match in the pools row under the title
// row's columns, the plan's "3 1 0" digits, "- -" before the draw; opened again after the draw,
// the winning digit lit where the plan chose it and the winning digit as the result.
class PoolsPlanPage : public test::LotteryPagePeerTest {
 protected:
  PoolsPlanPage() : LotteryPagePeerTest(1798617600) {}  // 2026-12-30 08:00 UTC
  void SetUp() override {
    LotteryPagePeerTest::SetUp();
    if (HasFatalFailure()) return;
    registerLotteryPlanPages(fnd::ClassRegistry::shared());
    // The time of the last forced refresh is held by the class and not by a hall, so it outlives a
    // test. It is zeroed here and again in TearDown to keep one test's refresh from affecting the
    // next.
    YRKLTTogetherToBuyViewController::setLastForcedRefreshTime(0);
    // The user logs in under the same id as the account opened below, which is also the plan's
    // organiser.
    user.logIn("quill", fnd::Value::dictionary({{"uik_userId", "8301"}}));
    lottery.accounts().openAccount("8301", "澄心", 0, 0);
  }
  void TearDown() override {
    YRKLTTogetherToBuyViewController::setLastForcedRefreshTime(0);
    LotteryPagePeerTest::TearDown();
  }
  // The plan page the hall's only row opens, once its reply is in.
  std::shared_ptr<YRKLTSolutionDetailViewController> tapThePlan(YRKLTTogetherToBuyViewController& hall) {
    hall.collapseTableView()->tapRowAtIndexPath({0, 0});
    settle();
    auto page = std::dynamic_pointer_cast<YRKLTSolutionDetailViewController>(nav->topViewController());
    EXPECT_TRUE(page) << "the row opens the plan";
    // EXPECT_TRUE records the failure but does not stop, so the null page has to be turned away
    // before the wait reads it.
    if (!page) return nullptr;
    EXPECT_TRUE(test::waitUntil([&] {
      settle();
      return page->curData() != nullptr;
    }, 10));
    return page;
  }
};

TEST_F(PoolsPlanPage, TheHallsRowOpensThePlansPoolsRowsWithTheDrawsDigits) {
  namespace LSD = quillon::peers::LotteryServer_detail;
  const int64_t n = LSD::poolOnSale(start);
  // Every option of the first match, "3" of the others.
  fnd::Value bets = fnd::Value::array();
  for (int i = 0; i < 14; ++i)
    bets.append(fnd::Value::dictionary(
        {{"BetOption", i == 0 ? fnd::Value::array({"3", "1", "0"}) : fnd::Value::array({"3"})}, {"isDan", false}}));
  const std::string description = fnd::json::write(fnd::Value::dictionary({{"type", "Zc14Fushi"}, {"Bet", bets}}));
  lottery.accounts().seedPlan("8301", 101, LSD::poolIssueName(n), 28, 20, 8, 0, description);

  auto hall = CMViewController::create<YRKLTTogetherToBuyViewController>();
  show(hall);
  // Exactly one plan in the hall is the precondition of tapThePlan, which always taps the first
  // row.
  ASSERT_TRUE(test::waitUntil([&] {
    settle();
    return hall->buyFollowArray().size() == 1;
  }, 10));
  // One mark a match, "3", "1" or "0", asked from the peer's own code, so the expected digits are
  // known before the draw happens.
  const std::vector<std::string> marks = LSD::poolMarksOf(101, n);
  for (const bool drawn : {false, true}) {
    SCOPED_TRACE(drawn ? "drawn" : "on sale");
    // The second round goes back to the hall first, since tapThePlan takes whatever page is on
    // top. The clock is then moved to an hour after the draw. The undrawn round must come first,
    // as time here only moves forward.
    if (drawn) {
      nav->popToRootViewController(false);
      settle();
      clock = LSD::poolDrawTime(n) + 3600;
    }
    auto page = tapThePlan(*hall);
    ASSERT_TRUE(page && page->curData());
    auto& table = *page->solutionTV();
    ASSERT_EQ(page->numberOfRowsInSection(table, 3), 16) << "two title rows and the 14 matches";

    // The titles stand over the row's columns at 375 points wide.
    table.scrollToRowAtIndexPath({3, 1}, ui::TableViewScrollPosition::Top, false);
    settle();
    auto title = table.cellForRowAtIndexPath({3, 1});
    ASSERT_TRUE(title);
    std::vector<std::pair<std::string, gfx::Rect>> titles;
    for (const auto& v : title->contentView()->subviews())
      if (auto l = std::dynamic_pointer_cast<ui::Label>(v); l && !l->text().empty()) titles.emplace_back(l->text(), l->frame());
    // From 对阵 on the columns touch: 36 + 150 = 186, then 231 and 276 in steps of 45. The 276 is
    // checked again below as the x of the row's result label, which ties the titles to the rows.
    const std::vector<std::pair<std::string, gfx::Rect>> expected = {
        {"场次", {5, 0, 30, 30}}, {"对阵", {36, 0, 150, 30}}, {"选项", {186, 0, 45, 30}}, {"比分", {231, 0, 45, 30}},
        {"彩果", {276, 0, 45, 30}}};
    EXPECT_EQ(titles, expected);

    // Match 0 is the one with every option chosen, 1 to 3 have a single digit, and 13 is the last
    // row.
    for (int i : {0, 1, 2, 3, 13}) {
      SCOPED_TRACE(i);
      const ui::IndexPath path{3, 2 + i};
      EXPECT_EQ(*page->heightForRowAtIndexPath(table, path), 30);
      table.scrollToRowAtIndexPath(path, ui::TableViewScrollPosition::Top, false);
      settle();
      auto cell = std::dynamic_pointer_cast<YRKLTCommonTableCell>(table.cellForRowAtIndexPath(path));
      ASSERT_TRUE(cell);
      auto row = std::dynamic_pointer_cast<YRKLTSportsLotteryZCCellView>(cell->panelView());
      ASSERT_TRUE(row) << "a pools row";
      EXPECT_EQ(row->frame(), (gfx::Rect{0, 0, 375, 30}));
      EXPECT_EQ(row->matchesLabel()->text(), std::to_string(i + 1));
      EXPECT_EQ(row->hostTeamLabel()->text(), LSD::poolMatchOf(101, n, i)["HomeTeamName"].str());
      EXPECT_EQ(row->resultLabel()->frame().x(), 276);
      ASSERT_TRUE(row->optionLayer()->attributedString());
      const auto& shown = *row->optionLayer()->attributedString();
      // A lone digit keeps its trailing space. In "3 1 0" the digits stand at 0, 2 and 4 with
      // spaces between, which are the positions used for lit below.
      EXPECT_EQ(shown.string(), i == 0 ? "3 1 0" : "3 ");
      ASSERT_TRUE(shown.attributesAt(0).paragraphStyle);
      EXPECT_EQ(shown.attributesAt(0).paragraphStyle->alignment, gfx::TextAlignment::Center) << "centred in its column";
      const std::string mark = marks[static_cast<size_t>(i)];
      // The one character expected in the hit colour. Match 0 chose all three digits, so after the
      // draw one is lit, at 2 for a mark of "1"; the others light their "3" only if the mark is
      // "3". Left empty, lit equals no k, so every character must be in another colour.
      std::optional<size_t> lit;
      if (drawn && i == 0) lit = mark == "3" ? 0 : mark == "1" ? 2 : 4;
      if (drawn && i > 0 && mark == "3") lit = 0;
      for (size_t k = 0; k < shown.length(); ++k)
        EXPECT_EQ(shown.attributesAt(k).foregroundColor == gfx::Color::fromRGB(250, 96, 3), lit == k) << k;
      // The result column shows the winning digit whether or not the plan chose it.
      EXPECT_EQ(row->resultLabel()->text(), drawn ? mark : "- -");
      const fnd::Value played = LSD::poolMatchOf(101, n, i);
      EXPECT_EQ(row->scoreLabel()->text(), drawn ? std::to_string(played["HomeScore"].intValue()) + ":" +
                                                       std::to_string(played["AwayScore"].intValue())
                                                 : "- -")
          << "no score before the match is played";
    }
  }
}

}  // namespace YRKLTSolutionDetailViewController_test
}  // namespace yrk
