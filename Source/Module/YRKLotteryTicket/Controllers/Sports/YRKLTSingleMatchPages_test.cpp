// The Beijing single-match page against the loopback lottery server: the play it opens on and
// the list it asks for (service 201), the play remembered for the next visit, the rows of each
// play, and a ticket handed to the confirmation page (单关, the bonus 1.3 times the odds) whose
// order the server's book takes.
#include <gtest/gtest.h>

#include "DigitalPagesTestSupport.h"
#include "Foundation/Json.h"
#include "Foundation/UserDefaults.h"
#include "LotteryServerAccount.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Toast.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKLTPeerTestSupport.h"
#include "YRKLTRequestOrderData.h"
#include "YRKLTSportsLotterySingleFieldViewController.h"
#include "YRKLTSportsLotteryTransferViewController.h"
#include "YRKLTSportsLotteryUtil.h"

namespace yrk {
namespace YRKLTSingleMatchPages_test {

using Page = YRKLTSportsLotterySingleFieldViewController;
using test::waitUntil;
// 2026-12-30 08:00 UTC: four matches of today and four of tomorrow on sale.
constexpr int64_t kNow = 1798617600;
constexpr int16_t kLottery = 3004;

// Runs the page in a real window against the loopback server, with time moved on by the driver. A
// test calls open() before it uses `page`, `nav` or row(), and close() before it opens the page
// again.
class SingleMatchPageTest : public test::LotteryPeerTest {
 protected:
  // The server's clock stands still at kNow, so which matches are on sale doesn't depend on the
  // day the test runs.
  SingleMatchPageTest() : LotteryPeerTest(quillon::peers::LotteryServer::Options{[] { return kNow; }}) {}
  void SetUp() override {
    LotteryPeerTest::SetUp();
    // A fatal failure in the base SetUp ends that function alone, so it has to be checked here
    // before the window and the server are used.
    if (HasFatalFailure()) return;
    // The user defaults outlive a test. Clearing the play here and in TearDown keeps a remembered
    // one from changing the page another test opens on.
    fnd::UserDefaults::standard().removeObjectForKey(Page::kLastPlayTypeKey);
    YRKLTSportsTransferPages::install();
    window->makeKeyAndVisible();
    test::answerLeftAlerts(driver, [this] { settle(); });
  }
  void TearDown() override {
    fnd::UserDefaults::standard().removeObjectForKey(Page::kLastPlayTypeKey);
    ui::ToastCenter::shared().clear();
    ui::setRootViewController(*window, nullptr);
    LotteryPeerTest::TearDown();
  }
  void settle() { driver.advance(1); }
  void waitForList() {
    // The condition itself moves the driver on at each check, so that the page can work off the
    // reply while the test waits. The settle after the wait lets the table take up the new rows.
    EXPECT_TRUE(waitUntil([&] {
      settle();
      return !page->model().requestOutstanding();
    }));
    settle();
  }
  std::shared_ptr<Page> open() {
    page = CMViewController::create<Page>();
    nav = std::make_shared<ui::NavigationController>(page);
    ui::setRootViewController(*window, nav);
    // Gives the page a step to appear and ask for its list before waitForList looks at whether a
    // request is outstanding.
    settle();
    waitForList();
    return page;
  }
  // The page is taken off the window before the references are dropped, so the next open() starts
  // with a new page and carries over nothing but what the user defaults hold.
  void close() {
    ui::setRootViewController(*window, nullptr);
    settle();
    page.reset();
    nav.reset();
  }
  // The (service, type) of the list requests the server got.
  std::vector<std::pair<std::string, int64_t>> listRequests() const {
    std::vector<std::pair<std::string, int64_t>> out;
    for (const auto& item : json.requestItems(kLottery)) {
      const int64_t type = item["data"]["type"].intValue();
      // List requests have the type play × 1000 + 100, such as 111100. The remainder leaves out
      // other requests like the order type 111102. The record isn't emptied between visits, so the
      // tests look at its last entry.
      if (type % 1000 == 100) out.emplace_back(item["header"]["service"].stringValue(), type);
    }
    return out;
  }
  // Null when the table has no such cell or the cell is of another class, so callers assert the
  // result before using it.
  std::shared_ptr<YRKLTSportsLotteryBaseCell> row(int64_t section, int64_t r) {
    return std::dynamic_pointer_cast<YRKLTSportsLotteryBaseCell>(
        page->accordionView()->tableView()->cellForRowAtIndexPath({section, r}));
  }

  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  std::shared_ptr<ui::NavigationController> nav;
  std::shared_ptr<Page> page;
};

TEST_F(SingleMatchPageTest, OpensOnThePlaySeenLastAndAsksForItsList) {
  // A remembered value of 0 stands for a first visit: nothing is stored, and the page falls back
  // to play 111.
  struct Case {
    int64_t remembered, game;
    const char* title;
  } cases[] = {{0, 111, "胜平负"}, {112, 112, "上下单双"}, {114, 114, "比分"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.game);
    if (c.remembered) fnd::UserDefaults::standard().setInteger(c.remembered, Page::kLastPlayTypeKey);
    open();
    ASSERT_FALSE(listRequests().empty());
    // For play 112 the expected type is 112 × 1000 + 100 = 112100.
    EXPECT_EQ(listRequests().back(), (std::pair<std::string, int64_t>{"201", c.game * 1000 + 100}));
    EXPECT_EQ(page->titleView()->titleS()->text(), c.title);
    EXPECT_EQ(page->titles(), (std::vector<std::string>{"胜平负", "比分", "总进球", "上下单双", "半全场"}));
    auto table = page->accordionView()->tableView();
    ASSERT_EQ(table->numberOfSections(), 2);
    EXPECT_EQ(table->numberOfRowsInSection(0), 4);
    auto first = row(0, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->gameTypeId(), c.game);
    // The option count shows that the rows were built for the right play: 3 for 111, 4 for 112 and
    // 25 scores for 114.
    EXPECT_EQ(first->entity()->cathecticItemsOfPlay(c.game).size(), c.game == 111 ? 3u : c.game == 112 ? 4u : 25u);
    EXPECT_TRUE(page->minAllowLabel()->isHidden()) << "one match is a ticket";
    close();
  }
}

TEST_F(SingleMatchPageTest, AnotherPlayIsRememberedForTheNextVisit) {
  open();
  // The argument is the position in the menu, counted from 0, and not the play's id: 上下单双 is the
  // fourth title and has the id 112.
  page->setPlayTypeWithIndex(3);  // "上下单双"
  waitForList();
  EXPECT_EQ(listRequests().back().second, 112100);
  EXPECT_EQ(fnd::UserDefaults::standard().integerForKey(Page::kLastPlayTypeKey), 112);
  close();
  open();
  EXPECT_EQ(page->model().gameTypeId(), 112);
  EXPECT_EQ(listRequests().back().second, 112100);
}

TEST_F(SingleMatchPageTest, OneMatchGoesToTheConfirmationAsASingleBetTheBookTakes) {
  open();
  auto first = std::dynamic_pointer_cast<YRKLTSportsLotteryTileRowCell>(row(0, 1));
  ASSERT_TRUE(first);
  ASSERT_EQ(first->tiles().size(), 3u);
  // The first and third tiles are win and loss. They exclude each other, so the ticket has two
  // bets of which one at most can win.
  ASSERT_TRUE(driver.tap(*first->tiles()[0]));
  ASSERT_TRUE(driver.tap(*first->tiles()[2]));
  settle();
  EXPECT_EQ(page->selectedLabel()->text(), "已选1场");
  // Taken from the row before the page is left; its odds and number are compared with the
  // confirmation page and the order below.
  const auto match = first->entity();
  page->sportsLotteryDone();
  settle();
  auto confirm = std::dynamic_pointer_cast<YRKLTSportsLotteryTransferViewController>(nav->topViewController());
  ASSERT_TRUE(confirm);
  // The bonus figures arrive some time after the page is shown, so the test runs the main loop for
  // up to 10 seconds before it reads them.
  ASSERT_TRUE(fnd::RunLoop::main().runUntil([&] { return !confirm->figuresPending(); }, 10));
  settle();
  EXPECT_EQ(confirm->serviceType(), 201);
  EXPECT_EQ(confirm->selectPassModeButton()->titleForState(ui::ControlState::Normal), "单关");
  // Two outcomes at one time and 2 yuan a bet make 2 × 1 × 2 = 4 yuan.
  EXPECT_EQ(confirm->costLayer()->string(), "2注 1倍 共4元");
  // With one winner at most, the bonus range runs from the lower of the two odds to the higher,
  // not to their sum: odds of 2.00 and 3.00 would give 2.60 and 3.90.
  const float low = std::min(match->victoryOdds->odds, match->lossOdds->odds),
              high = std::max(match->victoryOdds->odds, match->lossOdds->odds);
  EXPECT_FLOAT_EQ(confirm->minBonus(), low * 1.3f);
  EXPECT_FLOAT_EQ(confirm->maxBonus(), high * 1.3f);

  // The order the page makes, paid into the server's book.
  lottery.accounts().openAccount("9", "player", 100, 0);
  // The token has to be fetched before the order, which carries it, and the account must exist
  // before the token is asked for.
  const auto token = lottery.accounts().answer207("9", fnd::Value::dictionary({{"type", "114"}}));
  auto order = YRKLTSportsLotteryUtil::orderDataForGameTypeId(111, token.data["buytoken"].str(), std::string("9"), {match},
                                                              confirm->selectedPassModes(), 0, confirm->note(), 1);
  const fnd::Value sent = fnd::json::parse(order->getRequestDataString().value());
  // The order's type is again built on the play: 111 × 1000 + 102.
  EXPECT_EQ(sent["type"].intValue(), 111102);
  const fnd::Value description = fnd::json::parse(sent["betDescription"].str());
  EXPECT_EQ(description["__type"].str(), "BdFushi");
  EXPECT_EQ(description["Bet"][0]["OrderNumber"].str(), match->matches) << "the match's number in the issue";
  EXPECT_EQ(description["GgType"][0].str(), "1-1");
  const auto answer = lottery.accounts().order(201, sent);
  EXPECT_EQ(answer.error, "0") << answer.msg;
  // The 4 yuan of the ticket are taken from the 100 the account was opened with.
  EXPECT_DOUBLE_EQ(lottery.accounts().cash("9"), 96);
}

}  // namespace YRKLTSingleMatchPages_test
}  // namespace yrk
