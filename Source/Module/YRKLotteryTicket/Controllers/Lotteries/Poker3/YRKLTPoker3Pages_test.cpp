// The Poker3 pages against the loopback lottery server: from cards to a paid ticket the server
// settles issue by issue; the bet view's counts, bonus lines, page memory and random pick; the
// confirmation page's lines, editing and machine pick; the poll, the countdown and the deadline
// alert; a confirmation before the issue is known.
#include <gtest/gtest.h>

#include <atomic>

#include "YRKLTDigitalPagesTestSupport.h"
#include "Foundation/NotificationCenter.h"
#include "YRKLTAnnouncementReplies.h"
#include "YRKLTDigitalReplies.h"
#include "YRKLTDigitalTicketHistoricalTendencyVC.h"
#include "YRKLTGameDescriptionViewController.h"
#include "YRKLTPoker3Pages.h"

namespace yrk {
namespace YRKLTPoker3Pages_test {

constexpr int64_t kFourthNoon = 1735689600 + 3 * 86400 + 12 * 3600;  // 2025-01-04 12:00 UTC
std::atomic<int64_t> serverNow{kFourthNoon};

class Poker3PagesTest : public test::DigitalPagesPeerTest {
 protected:
  // 12:03: the issue drawn at 12:10 sells.
  Poker3PagesTest() : test::DigitalPagesPeerTest(serverNow, kFourthNoon + 180, {"207"}) {}
  std::shared_ptr<YRKLTPoker3ViewController> openPoker3(bool waitForHome = true) {
    auto page = CMViewController::create<YRKLTPoker3ViewController>();
    nav->presentViewController(page, false);
    settle();
    if (waitForHome) {
      EXPECT_TRUE(awaitReply([&] { return page->homeData() != nullptr; }));
    }
    return page;
  }
  void tap(YRKLTPoker3BetView& view, std::initializer_list<int64_t> tags) {
    for (int64_t t : tags) view.theCurPanel()->item(t)->buttonAction();
  }
  std::string labels(YRKLTPoker3BetView& view) {
    return view.selectCountLabel()->text() + " " + view.selectTotalMoneyLabel()->text();
  }
  std::shared_ptr<YRKLTPoker3IssueViewController> confirmation() const {
    return std::dynamic_pointer_cast<YRKLTPoker3IssueViewController>(nav->topViewController());
  }
};

TEST_F(Poker3PagesTest, FromCardsToAPaidChaseSettledIssueByIssue) {
  auto page = openPoker3();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->curPoker3GamePageTypeVC(), 5) << "any-one first";
  EXPECT_TRUE(awaitReply([&] { return page->recentPoker3ResultView()->dataArray().size() == 10; }));
  EXPECT_EQ(page->lastPoker3ResultView()->deadlineText->text(), "19期截止") << "12:10 is the day's nineteenth issue";
  EXPECT_EQ(page->lastPoker3ResultView()->periodNumber->text(), "18期");
  page->scrollMenuBar(*page->scrollMenuBar(), 3);
  auto view = page->poker3BetView();
  tap(*view, {3000, 3012});
  EXPECT_EQ(labels(*view), "已选2注 共4元");
  // Lines kept from an earlier visit are dropped, in the file too.
  auto& store = YRKLTUserDataSave::sharingUserDataSave();
  store.setAttribute("207", fnd::Value::array({fnd::Value::dictionary({{"selectedNumStr", "AAA"}})}));
  ASSERT_TRUE(store.saveConfigerData());
  view->onButton(8001);
  settle();
  store.reload();
  EXPECT_TRUE(store.getAttribute("207").isNil());
  auto issue = confirmation();
  ASSERT_TRUE(issue) << "the confirmation page is pushed under the closed Poker3 page";
  EXPECT_FALSE(nav->presentedViewController());
  EXPECT_EQ(issue->title(), "快乐扑克3投注");
  EXPECT_TRUE(issue->buttonWithTag(1003)->isHidden());
  ASSERT_EQ(issue->issueResultArray().size(), 1u);
  EXPECT_EQ(issue->issueResultArray()[0]->selectedNumStr, "AA KK");
  EXPECT_EQ(issue->issueResultArray()[0]->priceResultStr, "对子单选 2注 4元");
  issue->addIssueTextField()->setText("5");
  issue->onBtnClick(1004);
  settle();
  ASSERT_EQ(recorder->paid.size(), 1u);
  const auto& order = *recorder->paid[0];
  EXPECT_EQ(order.type, 207102u);
  EXPECT_EQ(order.projectBetTypeName, "对子");
  const fnd::Value bets = fnd::json::parse(order.betDescription.value_or(""));
  ASSERT_EQ(bets.count(), 1u);
  EXPECT_EQ(bets[int64_t{0}]["Nums"].str(), "0101,1313");
  EXPECT_EQ(bets[int64_t{0}]["SscGameType"].intValue(), 129);
  const fnd::Value reply = send(order, 206);
  ASSERT_TRUE(reply.isArray() && reply.count() == 1);
  EXPECT_EQ(reply[0].objectAs<YRKLTSubInterfaceBase>()->error(), "0");
  // Five issues, drawn and settled one after another.
  int64_t expected = 0;
  for (int k = 1; k <= 5; ++k) {
    serverNow = kFourthNoon + 600 * k;
    const std::string issueName = fnd::format("250104%02d", 18 + k);
    const std::string draw = lottery.issueResult(207, issueName).value_or("");
    const int64_t one = quillon::peers::LotteryServer::poker3Wins(fnd::json::write(bets[int64_t{0}]), draw);
    ASSERT_GE(one, 0) << draw;
    expected += one;
    const auto prizes = lottery.poker3Prizes();
    ASSERT_EQ(prizes.size(), 1u);
    EXPECT_EQ(prizes[0].issuesDrawn, k);
    EXPECT_EQ(prizes[0].won, expected) << issueName << " " << draw;
  }
}

TEST_F(Poker3PagesTest, BetViewCountsBonusLinesAndPageMemory) {
  auto page = openPoker3();
  ASSERT_TRUE(page);
  auto view = page->poker3BetView();
  const struct {
    int page;
    std::vector<int64_t> tags;
    const char* labels;
    const char* bonus;
  } cases[] = {
      {0, {3000, 3012, 3013}, "已选3注 共6元", "若中奖：奖金6900元，盈利6894元"},
      {7, {3000, 3004, 3008, 3009, 3012}, "已选10注 共20元", "若中奖：奖金116元，盈利96元"},
      {10, {3000, 3001, 3002, 3003, 3004, 3005, 3006}, "已选7注 共14元", "若中奖：奖金48至72元，盈利34至58元"},
      {5, {3000, 3001, 3002}, "已选3注 共6元", "若中奖：奖金5元，盈利-1元"},
      {2, {3000, 3004}, "已选2注 共4元", "若中奖：奖金2685元，盈利2681元"},
  };
  for (const auto& c : cases) {
    view->switchPoker3GamePage(c.page);
    for (int64_t t : c.tags) view->theCurPanel()->item(t)->buttonAction();
    EXPECT_EQ(labels(*view), c.labels) << c.page;
    EXPECT_EQ(view->priceInfoLabel()->text(), c.bonus) << c.page;
    EXPECT_FALSE(view->priceBackView()->isHidden());
    view->clearSelected();
    EXPECT_EQ(labels(*view), "已选0注 共0元");
    EXPECT_TRUE(view->priceBackView()->isHidden());
  }
  // Each page keeps its own picks; a page's hidden items take no part.
  view->switchPoker3GamePage(0);
  tap(*view, {3012, 3013});
  view->switchPoker3GamePage(1);
  EXPECT_TRUE(view->theCurPanel()->item(3012)->isHidden());
  EXPECT_FALSE(view->theCurPanel()->item(3012)->isSelect());
  EXPECT_FALSE(view->theCurPanel()->item(3013)->isSelect());
  EXPECT_EQ(view->theCurPanel()->item(3011)->title(), "QKA");
  view->switchPoker3GamePage(5);
  EXPECT_TRUE(view->theCurPanel()->item(3013)->isHidden());
  view->switchPoker3GamePage(0);
  EXPECT_TRUE(view->theCurPanel()->item(3012)->isSelect());
  EXPECT_TRUE(view->theCurPanel()->item(3013)->isSelect());
  EXPECT_EQ(labels(*view), "已选2注 共4元");
  // Too few ranks on any-three.
  view->switchPoker3GamePage(7);
  tap(*view, {3000, 3001});
  EXPECT_EQ(labels(*view), "已选0注 共0元");
  view->onButton(8001);
  EXPECT_EQ(ui::ToastCenter::shared().currentText(), "最少选择3项");
  EXPECT_EQ(nav->presentedViewController(), page) << "the page stays";
  // Nothing chosen on the straight page: one random straight goes over.
  view->switchPoker3GamePage(1);
  const auto none = view->getPoker3BetData(1);
  EXPECT_TRUE(none.empty());
  page->scrollMenuBar(*page->scrollMenuBar(), 1);
  view->onButton(8001);
  settle();
  auto issue = confirmation();
  ASSERT_TRUE(issue);
  ASSERT_EQ(issue->issueResultArray().size(), 1u);
  EXPECT_EQ(issue->issueResultArray()[0]->buyType, 1002);
  EXPECT_EQ(issue->issueResultArray()[0]->selectCount, 1);
}

// A pull of the panels by 30 points slides the view down, stops the panels scrolling and turns
// the swipes on; an upward swipe brings it back up, scrolling again, the swipes off. A shorter
// pull does nothing; the pull works on a page whose panel fits the view too.
TEST_F(Poker3PagesTest, APullSlidesTheViewDownAndASwipeUpBringsItBack) {
  auto page = openPoker3();
  ASSERT_TRUE(page);
  auto view = page->poker3BetView();
  auto scroll = view->bgScrollView();
  for (int p : {0, 5}) {
    SCOPED_TRACE(p);
    view->switchPoker3GamePage(p);
    const auto pull = [&](double finger) {
      scroll->beginDrag({100, 100});
      scroll->dragTo({100, 100 + finger});
      scroll->endDrag({0, 0});
      settle();
    };
    pull(50);  // the content follows the finger half way past its edge: 25 points
    EXPECT_FALSE(view->isHalfBetView());
    pull(70);
    EXPECT_TRUE(view->isHalfBetView());
    EXPECT_DOUBLE_EQ(view->theBGView()->frame().y(), 300);
    EXPECT_FALSE(scroll->isScrollEnabled());
    EXPECT_TRUE(view->recognizer1()->isEnabled());
    EXPECT_TRUE(view->recognizer2()->isEnabled());
    // A quick upward stroke on the part of the container still shown.
    ASSERT_TRUE(driver.dragFrom(*view->theBGView(), {150, 120}, 0, -150, 1500));
    settle();
    EXPECT_FALSE(view->isHalfBetView());
    EXPECT_DOUBLE_EQ(view->theBGView()->frame().y(), 0);
    EXPECT_TRUE(scroll->isScrollEnabled());
    EXPECT_FALSE(view->recognizer1()->isEnabled());
    EXPECT_FALSE(view->recognizer2()->isEnabled());
  }
}

// The panels' captions are fields on their stretched picture, text 5 points in; the suit
// panel's all item writes its name in dark grey.
TEST_F(Poker3PagesTest, PanelCaptionsAndTheSuitAllItem) {
  auto page = openPoker3();
  ASSERT_TRUE(page);
  auto view = page->poker3BetView();
  for (int p : {0, 2}) {
    SCOPED_TRACE(p);
    view->switchPoker3GamePage(p);
    for (int64_t tag : {4000, 4001}) {
      auto caption = view->theCurPanel()->caption(tag);
      ASSERT_TRUE(caption) << tag;
      EXPECT_FALSE(caption->layer()->contents().isNull());
      EXPECT_EQ(caption->layer()->contents().capInsets().left, 23);
      EXPECT_EQ(caption->textColor(), gfx::Color::fromRGB(60, 181, 226));
      EXPECT_DOUBLE_EQ(caption->font().pointSize(), 12);
      EXPECT_DOUBLE_EQ(caption->textRect().x(), 5);
      EXPECT_FALSE(caption->isUserInteractionEnabled());
    }
  }
  auto all = std::dynamic_pointer_cast<ui::Label>(view->theCurPanel()->item(3004)->viewWithTag(5001));
  ASSERT_TRUE(all);
  EXPECT_EQ(all->textColor(), gfx::Color::fromRGB(70, 70, 70));
}

TEST_F(Poker3PagesTest, MissingCountsFollowTheHomeReply) {
  auto page = openPoker3();
  ASSERT_TRUE(page);
  auto view = page->poker3BetView();
  const auto home = page->homeData();
  ASSERT_TRUE(home && home->missList && home->missList->size() == 6);
  view->switchPoker3GamePage(1);
  const auto& straights = (*home->missList)[1]->value;
  EXPECT_EQ(view->theCurPanel()->item(3000)->missLabel()->text(), straights[int64_t{0}].stringValue());
  EXPECT_EQ(view->theCurPanel()->item(3012)->missLabel()->text(), "0");
  EXPECT_EQ(view->theCurPanel()->item(3013)->missLabel()->text(), straights[int64_t{12}].stringValue());
  view->switchPoker3GamePage(2);
  EXPECT_EQ(view->theCurPanel()->item(3004)->missLabel()->text(), (*home->missList)[2]->value[int64_t{4}].stringValue());
  view->updateData(nullptr);
  EXPECT_EQ(view->theCurPanel()->item(3000)->missLabel()->text(), "-");
}

TEST_F(Poker3PagesTest, ConfirmationLinesEditingAndMachinePick) {
  auto issue = CMViewController::create<YRKLTPoker3IssueViewController>();
  nav->pushViewController(issue, false);
  settle();
  issue->setGameName("25010419");
  issue->setGameId("25010419");
  issue->createInfoPage();
  auto node = [](int code, const char* number) {
    auto n = std::make_shared<YRKLTPoker3Node>();
    n->thePoker3GameType = code;
    n->betNumber = number;
    n->jetonArray[0] = 1;
    return n;
  };
  issue->createIssueResultRow(0, {{"3000", node(1000, "AAA")}, {"3006", node(1000, "777")}, {"3012", node(1000, "KKK")},
                                  {"3013", node(1001, "豹子包选")}, {"9", node(2000, "x")}},
                              nullptr);
  ASSERT_EQ(issue->issueResultArray().size(), 2u);
  EXPECT_EQ(issue->issueResultArray()[0]->priceResultStr, "豹子包选 1注 2元");
  EXPECT_EQ(issue->issueResultArray()[1]->priceResultStr, "豹子单选 3注 6元");
  EXPECT_EQ(issue->numberNots()->text().rfind("4注", 0), 0u) << issue->numberNots()->text();
  // The machine pick follows the top line's pattern with a single.
  issue->onBtnClick(1001);
  ASSERT_EQ(issue->issueResultArray().size(), 3u);
  EXPECT_EQ(issue->issueResultArray()[0]->buyType, 1000);
  EXPECT_EQ(issue->issueResultArray()[0]->priceResultStr, "豹子单选 1注 2元");
  // Editing the three triples opens the Poker3 page on the triples with them chosen; two straights
  // bet there replace the line.
  issue->openLine(2);
  settle();
  auto poker3 = issue->presentedPoker3Page();
  ASSERT_TRUE(poker3);
  ASSERT_TRUE(awaitReply([&] { return poker3->homeData() != nullptr; }));
  auto view = poker3->poker3BetView();
  EXPECT_EQ(view->thePoker3GamePageType(), 0);
  for (int64_t t : {3000, 3006, 3012}) EXPECT_TRUE(view->theCurPanel()->item(t)->isSelect()) << t;
  EXPECT_FALSE(view->theCurPanel()->item(3013)->isSelect());
  poker3->scrollMenuBar(*poker3->scrollMenuBar(), 1);
  tap(*view, {3000, 3011});
  view->onButton(8001);
  settle();
  EXPECT_EQ(confirmation(), issue) << "the same confirmation page takes the lines";
  ASSERT_EQ(issue->issueResultArray().size(), 3u);
  EXPECT_EQ(issue->issueResultArray()[0]->priceResultStr, "顺子单选 2注 4元");
  EXPECT_EQ(issue->issueResultArray()[0]->selectedNumStr, "A23 QKA");
  for (const auto& line : issue->issueResultArray()) EXPECT_NE(line->priceResultStr, "豹子单选 3注 6元");
  // Five ranks on any-three make one line of ten notes.
  issue->onBtnClick(1000);
  settle();
  poker3 = issue->presentedPoker3Page();
  ASSERT_TRUE(poker3 && awaitReply([&] { return poker3->homeData() != nullptr; }));
  EXPECT_EQ(poker3->poker3BetView()->thePoker3GamePageType(), 5);
  poker3->scrollMenuBar(*poker3->scrollMenuBar(), 7);
  tap(*poker3->poker3BetView(), {3000, 3001, 3002, 3003, 3004});
  poker3->poker3BetView()->onButton(8001);
  settle();
  EXPECT_EQ(issue->issueResultArray()[0]->priceResultStr, "任选三 10注 20元");
}

// Paying an empty list is refused; the alert's button opens the Poker3 page for a new line, on
// any-one, and the lines bet there come back to the list.
TEST_F(Poker3PagesTest, TheEmptyListsAlertOpensThePoker3PageForANewLine) {
  auto issue = CMViewController::create<YRKLTPoker3IssueViewController>();
  nav->pushViewController(issue, false);
  settle();
  issue->setGameName("25010419");
  issue->setGameId("25010419");
  issue->createInfoPage();
  ASSERT_TRUE(driver.tapText("付款"));
  settle();
  EXPECT_EQ(alertText(), "投注选项为空");
  ASSERT_TRUE(driver.answerAlert("取消"));
  settle();
  EXPECT_TRUE(recorder->paid.empty());
  auto poker3 = issue->presentedPoker3Page();
  ASSERT_TRUE(poker3) << "the alert's button opened nothing";
  EXPECT_EQ(nav->presentedViewController(), poker3);
  ASSERT_TRUE(awaitReply([&] { return poker3->homeData() != nullptr; }));
  EXPECT_EQ(poker3->poker3BetView()->thePoker3GamePageType(), 5);
  tap(*poker3->poker3BetView(), {3000});
  poker3->poker3BetView()->onButton(8001);
  settle();
  ASSERT_EQ(confirmation(), issue);
  ASSERT_EQ(issue->issueResultArray().size(), 1u);
  EXPECT_EQ(issue->issueResultArray()[0]->priceResultStr, "任选一 1注 2元");
}

// The bar's rules button presents the Poker3 rules; the confirmation page's agreement link the
// joint-purchase agreement.
TEST_F(Poker3PagesTest, TheRulesAndTheAgreementPresentTheirDescriptions) {
  auto typeShown = [](const ui::ViewControllerPtr& over) {
    auto page = std::dynamic_pointer_cast<YRKLTGameDescriptionViewController>(over->presentedViewController());
    return page ? page->gameDescriptionType() : -1;
  };
  auto page = openPoker3();
  page->barButtonAction(1001);
  settle();
  EXPECT_EQ(typeShown(page), YRKLTGameDescriptionViewController::kPoker3Rules);
  page->dismissViewController(false);
  nav->dismissViewController(false);
  settle();
  auto issue = CMViewController::create<YRKLTPoker3IssueViewController>();
  nav->pushViewController(issue, false);
  settle();
  issue->onBtnClick(1002);
  settle();
  EXPECT_EQ(typeShown(nav), YRKLTGameDescriptionViewController::kJointPurchaseAgreement);
  nav->dismissViewController(false);
  settle();
}

TEST_F(Poker3PagesTest, ConfirmingBeforeTheIssueIsKnownWaitsForIt) {
  auto page = openPoker3(false);
  ASSERT_TRUE(page);
  // The first home reply is not in yet when the player confirms.
  page->updateHomeData(nullptr);
  auto view = page->poker3BetView();
  tap(*view, {3000});
  page->lotteryBettingBuy(*view);
  EXPECT_TRUE(page->waitsForIssue() || page->homeData());
  ASSERT_TRUE(awaitReply([&] { return confirmation() != nullptr; }));
  EXPECT_EQ(confirmation()->gameName(), "25010419");
}

// Closing the page while its confirmation waits for the issue gives the wait up: the issue's
// coming later opens no confirmation page.
TEST_F(Poker3PagesTest, ClosingThePageGivesUpAConfirmationWaitingForTheIssue) {
  // The application's navigation on screen is the test's, as a closed page would find it.
  struct Shell : YRKProjectShell {
    std::shared_ptr<ui::NavigationController> nav;
    std::shared_ptr<ui::NavigationController> navigationViewController(int32_t) const override { return nav; }
  };
  auto shell = std::make_shared<Shell>();
  shell->nav = nav;
  auto& context = YRKProjectContext::sharedInstance();
  const auto before = context.shell();
  context.setShell(shell);
  struct Restore {
    YRKProjectContext& context;
    std::shared_ptr<YRKProjectShell> shell;
    ~Restore() { context.setShell(shell); }
  } restore{context, before};
  auto page = openPoker3(false);
  ASSERT_TRUE(page);
  page->updateHomeData(nullptr);
  auto view = page->poker3BetView();
  tap(*view, {3000});
  page->lotteryBettingBuy(*view);
  ASSERT_TRUE(page->waitsForIssue());
  // Back, before the main thread can take the home reply.
  page->barButtonAction(1000);
  EXPECT_FALSE(page->waitsForIssue());
  ASSERT_TRUE(awaitReply([&] { return page->homeData() != nullptr; }));
  settle();
  EXPECT_FALSE(confirmation());
  EXPECT_FALSE(nav->presentedViewController());
}

TEST_F(Poker3PagesTest, PollOffSaleAndTheCountdownToTheDeadline) {
  serverNow = kFourthNoon - 3.5 * 3600;  // 08:30
  auto page = openPoker3();
  ASSERT_TRUE(page);
  auto strip = page->lastPoker3ResultView();
  EXPECT_TRUE(strip->deadlineDate->isHidden());
  // The pre-sale text of the issue on offer, tomorrow's first.
  const std::string first = page->homeData()->model->gameName;
  EXPECT_EQ(first, "25010401");
  EXPECT_EQ(strip->deadlineText->text(), YRKLTBetQuick3SepcialUtil::nextGameName(first).value_or(""));
  const int asked = page->homeRequests();
  driver.advance(20);
  settle();
  EXPECT_EQ(page->homeRequests(), asked) << "no home request off sale";
  nav->dismissViewController(false);
  settle();

  serverNow = kFourthNoon + 600 - 125;
  auto open = openPoker3();
  ASSERT_TRUE(open);
  auto countdown = open->lastPoker3ResultView();
  // The deadline 125 seconds away, less the second the page's opening may have taken on a
  // loaded machine.
  const std::string start = countdown->deadlineDate->text();
  EXPECT_TRUE(start == "02:05" || start == "02:04") << start;
  EXPECT_TRUE(countdown->countdownRunning());
  // The strip ticks twice a second and counts once a second.
  const std::string next = start == "02:05" ? "02:04" : "02:03";
  ASSERT_TRUE(test::waitUntil([&] { driver.advance(0.5); return countdown->deadlineDate->text() == next; }, 10));
  // The server's clock stands still here, so a poll reply would set the countdown back: the strip
  // counts on alone.
  open->stopTimer();
  ASSERT_TRUE(test::waitUntil([&] { driver.advance(0.5); return countdown->timeSpace() <= -20; }, 30));
  ASSERT_TRUE(awaitReply([&] { return open->deadlineAlert() != nullptr; }));
  EXPECT_EQ(alertText(), "25010419期投注已经结束，现在投注为25010420期");
  EXPECT_EQ(countdown->periodNumber->text(), "18期开奖中...");
  EXPECT_TRUE(countdown->tailNumber[0]->isHidden());
  EXPECT_EQ(open->poker3BetView()->theCurPanel()->item(3000)->missLabel()->text(), "-");
  driver.advance(10.5);
  settle();
  EXPECT_FALSE(open->deadlineAlert()->isVisible()) << "the alert closes itself";
}

// At 375 points: the bar under the status bar, the play menu under it with any-one's neighbours in
// view, the strip, and the recent draws with the bet view over them down to the bottom. The bar's
// rules button presents the Poker3 rules, the bet view's trend button (under the panels, slid
// down) the game's draw history (asked of service 206), and the back button closes the page and ends its poll.
TEST_F(Poker3PagesTest, FramesAt375AndTheRoadsOfItsButtons) {
  auto page = openPoker3();
  ASSERT_TRUE(page);
  ASSERT_EQ(page->view()->bounds(), (gfx::Rect{0, 0, 375, 667}));
  EXPECT_EQ(page->scrollMenuBar()->frame(), (gfx::Rect{0, 64, 375, 30}));
  EXPECT_EQ(page->lastPoker3ResultView()->frame(), (gfx::Rect{0, 94, 375, 30}));
  EXPECT_EQ(page->recentPoker3ResultView()->frame(), (gfx::Rect{0, 124, 375, 543}));
  EXPECT_EQ(page->poker3BetView()->frame(), (gfx::Rect{0, 124, 375, 543}));
  auto& menu = *page->scrollMenuBar();
  std::vector<std::string> inView;
  for (const auto& title : menu.titles()) {
    auto label = ui::test::find(menu, ui::test::Query::withText(title));
    if (label && ui::test::visibleRectInWindow(*label).width() >= label->bounds().width() / 2) inView.push_back(title);
  }
  EXPECT_EQ(inView, (std::vector<std::string>{"同花", "任选一", "任选二", "任选三"}));
  auto title = ui::test::find(*page->view(), ui::test::Query::withText("快乐扑克3"));
  ASSERT_TRUE(title);
  EXPECT_EQ(ui::test::visibleRectInWindow(*title), (gfx::Rect{137.5, 27, 100, 30}));
  auto button = [&](ui::View& root, int64_t tag) {
    auto b = std::dynamic_pointer_cast<ui::Button>(ui::test::find(root, ui::test::Query::withTag(tag)));
    EXPECT_TRUE(b) << tag;
    return b;
  };
  auto back = button(*page->view(), 1000), rules = button(*page->view(), 1001);
  ASSERT_TRUE(back && rules);
  EXPECT_EQ(ui::test::visibleRectInWindow(*back), (gfx::Rect{0, 24.5, 45, 35}));
  EXPECT_EQ(ui::test::visibleRectInWindow(*rules), (gfx::Rect{330, 24.5, 45, 35}));

  ASSERT_TRUE(driver.tap(*rules));
  settle();
  auto description = std::dynamic_pointer_cast<YRKLTGameDescriptionViewController>(page->presentedViewController());
  ASSERT_TRUE(description);
  EXPECT_EQ(description->gameDescriptionType(), YRKLTGameDescriptionViewController::kPoker3Rules);
  page->dismissViewController(false);
  settle();

  // "走势分析" lies under the panels: the toggle slides them down first.
  auto toggle = button(*page->poker3BetView(), 8002), trendButton = button(*page->poker3BetView(), 8003);
  ASSERT_TRUE(toggle && trendButton);
  ASSERT_TRUE(driver.tap(*toggle));
  settle();
  ASSERT_TRUE(page->poker3BetView()->isHalfBetView());
  ASSERT_TRUE(driver.tap(*trendButton));
  settle();
  auto trend = std::dynamic_pointer_cast<YRKLTDigitalTicketHistoricalTendencyVC>(page->presentedViewController());
  ASSERT_TRUE(trend) << "the trend page is presented over the Poker3 page";
  EXPECT_EQ(trend->lotteryId(), 207);
  EXPECT_TRUE(awaitReply([&] { return trend->drawCount() > 0; })) << "the Poker3 draws come from service 206";
  page->dismissViewController(false);
  settle();

  ASSERT_TRUE(page->pollRunning());
  ASSERT_TRUE(driver.tap(*back));
  settle();
  EXPECT_FALSE(nav->presentedViewController()) << "the back button closes the page";
  EXPECT_FALSE(page->pollRunning());
}

// Back in the application, the page shown asks again for the issue on sale and the recent draws;
// a closed page asks nothing. A draw list without entries leaves the draws shown.
TEST_F(Poker3PagesTest, ComingBackToTheApplicationReloadsTheShownPage) {
  auto page = openPoker3();
  ASSERT_TRUE(page);
  ASSERT_TRUE(awaitReply([&] { return page->recentPoker3ResultView()->dataArray().size() == 10; }));
  EXPECT_EQ(page->recentPoker3ResultView()->dataArray()[0].periodNumber, "18期:");
  // Away for ten minutes: the poll's tick does not come meanwhile on the test's clock.
  serverNow = kFourthNoon + 780;
  const int asked = page->homeRequests();
  fnd::NotificationCenter::defaultCenter().post(fnd::UIApplicationDidBecomeActiveNotification);
  ASSERT_TRUE(awaitReply([&] {
    return !page->announcementData().empty() && page->announcementData()[0]->gameName == "25010419" &&
           page->homeData()->model->gameName == "25010420";
  }));
  EXPECT_EQ(page->recentPoker3ResultView()->dataArray()[0].periodNumber, "19期:");
  EXPECT_GT(page->homeRequests(), asked);

  auto empty = std::make_shared<YRKLTInterface204SubType1118>();
  empty->setService(206);
  empty->setOptType(118);
  empty->announcementList = std::make_shared<std::vector<std::shared_ptr<fnd::Object>>>();
  page->matchingSubInterResponseData(empty);
  settle();
  EXPECT_EQ(page->announcementData().size(), 10u);
  ASSERT_EQ(page->recentPoker3ResultView()->dataArray().size(), 10u);
  EXPECT_EQ(page->recentPoker3ResultView()->dataArray()[0].periodNumber, "19期:");

  page->dismissPage();
  settle();
  const int closed = page->homeRequests();
  fnd::NotificationCenter::defaultCenter().post(fnd::UIApplicationDidBecomeActiveNotification);
  settle();
  EXPECT_EQ(page->homeRequests(), closed);
  EXPECT_FALSE(page->pollRunning());
}

// A line handed in for editing opens the page of its play with its items chosen, whatever kind of
// line it is.
TEST_F(Poker3PagesTest, AnEditedLineComesBackChosenOnItsPlayPage) {
  const struct {
    int code;
    const char* numbers;
    int page;
    std::vector<int64_t> chosen;
  } cases[] = {{1007, "对子包选", 3, {3013}},        {1003, "顺子包选", 1, {3013}},
               {1009, "同花包选", 4, {3004}},        {1008, "黑桃 方块", 4, {3000, 3003}},
               {1002, "A23 QKA", 1, {3000, 3011}},  {1014, "A 5 10 K", 9, {3000, 3004, 3009, 3012}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    auto line = std::make_shared<YRKLTDigitalIssueData>();
    line->buyType = c.code;
    line->selectedNumStr = c.numbers;
    auto page = CMViewController::create<YRKLTPoker3ViewController>();
    page->creatSelectResultData(YRKLTPoker3Util::convertPoker3BuyTypeToPageType(c.code), line);
    nav->presentViewController(page, false);
    settle();
    auto view = page->poker3BetView();
    ASSERT_TRUE(view);
    EXPECT_EQ(page->curPoker3GamePageTypeVC(), c.page);
    EXPECT_EQ(view->thePoker3GamePageType(), c.page);
    std::vector<int64_t> chosen;
    for (int64_t tag = 3000; tag <= 3013; ++tag)
      if (auto item = view->theCurPanel()->item(tag); item && !item->isHidden() && item->isSelect()) chosen.push_back(tag);
    EXPECT_EQ(chosen, c.chosen);
    page->dismissPage();
    settle();
  }
}

// A memory warning while the page is covered ends its poll and the strip's countdown and lets its
// view go; shown again, the page is built anew on the play page it was on, with the issue on sale,
// the draws and the line being edited, and polls again.
TEST_F(Poker3PagesTest, AMemoryWarningWhileCoveredRebuildsThePageWhenShownAgain) {
  auto page = openPoker3();
  ASSERT_TRUE(page);
  ASSERT_TRUE(awaitReply([&] { return page->announcementData().size() == 10; }));
  auto edited = std::make_shared<YRKLTDigitalIssueData>();
  edited->buyType = 1006;
  edited->selectedNumStr = "AA KK";
  page->creatSelectResultData(3, edited);
  page->barButtonAction(1001);
  settle();
  ASSERT_TRUE(page->presentedViewController());
  const auto oldStrip = page->lastPoker3ResultView();
  driver.memoryWarning();
  EXPECT_FALSE(page->isViewLoaded());
  EXPECT_FALSE(page->pollRunning());
  EXPECT_FALSE(oldStrip->countdownRunning());
  page->dismissViewController(false);
  settle();
  ASSERT_TRUE(page->isViewLoaded());
  EXPECT_NE(page->lastPoker3ResultView(), oldStrip);
  EXPECT_TRUE(page->pollRunning());
  EXPECT_EQ(page->lastPoker3ResultView()->deadlineText->text(), "19期截止");
  EXPECT_EQ(page->recentPoker3ResultView()->dataArray().size(), 10u);
  auto view = page->poker3BetView();
  EXPECT_EQ(view->thePoker3GamePageType(), 3);
  EXPECT_TRUE(view->theCurPanel()->item(3000)->isSelect());
  EXPECT_TRUE(view->theCurPanel()->item(3012)->isSelect());
}

// Touches all the way: items and the bar's buttons tapped where a finger lands at 375 points, on
// the pairs page and on any-two, where a bet with nothing chosen takes two random ranks.
TEST_F(Poker3PagesTest, TappedItemsAndBarButtonsReachTheConfirmationPage) {
  auto page = openPoker3();
  ASSERT_TRUE(page);
  page->scrollMenuBar(*page->scrollMenuBar(), 3);
  settle();
  auto view = page->poker3BetView();
  auto button = [&](int64_t tag) {
    auto b = std::dynamic_pointer_cast<ui::Button>(ui::test::find(*view, ui::test::Query::withTag(tag)));
    EXPECT_TRUE(b) << tag;
    return b;
  };
  auto clear = button(8000), bet = button(8001);
  ASSERT_TRUE(clear && bet);
  for (int64_t t : {3000, 3012, 3013}) ASSERT_TRUE(driver.tap(*view->theCurPanel()->item(t))) << t;
  settle();
  EXPECT_EQ(labels(*view), "已选3注 共6元");
  EXPECT_EQ(view->priceInfoLabel()->text(), "若中奖：奖金95元，盈利89元");
  ASSERT_TRUE(driver.tap(*view->theCurPanel()->item(3013)));
  settle();
  EXPECT_EQ(labels(*view), "已选2注 共4元");
  ASSERT_TRUE(driver.tap(*clear));
  settle();
  EXPECT_EQ(labels(*view), "已选0注 共0元");
  EXPECT_TRUE(view->priceBackView()->isHidden());
  EXPECT_EQ(view->flagsOf(3), std::vector<int>(14, 0));

  page->scrollMenuBar(*page->scrollMenuBar(), 6);
  settle();
  ASSERT_EQ(view->thePoker3GamePageType(), 6);
  ASSERT_TRUE(driver.tap(*bet));
  settle();
  auto issue = confirmation();
  ASSERT_TRUE(issue) << "the bet button opens the confirmation page";
  ASSERT_EQ(issue->issueResultArray().size(), 1u);
  const auto& line = *issue->issueResultArray()[0];
  EXPECT_EQ(line.buyType, 1011);
  EXPECT_EQ(line.priceResultStr, "任选二 1注 2元");
  EXPECT_EQ(std::count(line.selectedNumStr.begin(), line.selectedNumStr.end(), ' '), 1) << line.selectedNumStr;
  EXPECT_EQ(YRKLTPoker3BetView::make({0, 0, 375, 543})->thePoker3GamePageType(), 5) << "a bet view opens on any-one";
}

// Each play's bet, from the items' tags to the order's bet object, is taken by the lottery server
// and wins there what a winning note of the play is paid on a draw of its kind.
TEST(Poker3BetsOnTheServer, EveryPlayFromItsItemsToWhatItWins) {
  const struct {
    int code;
    std::vector<int64_t> tags;
    const char* draw;
    int64_t won;
  } cases[] = {
      {1000, {3012}, "S,R,D|13,13,13", 6400},      {1000, {3000, 3009}, "S,R,D|10,10,10", 6400},
      {1001, {3013}, "S,R,D|5,5,5", 500},          {1002, {3011}, "S,R,D|13,1,12", 400},
      {1002, {3009}, "S,R,D|10,11,12", 400},       {1003, {3013}, "S,R,P|9,10,11", 33},
      {1004, {3000}, "S,S,S|3,4,5", 2150},         {1004, {3000}, "R,R,R|3,4,5", 0},
      {1005, {3004}, "R,R,R|12,13,1", 535},        {1006, {3009}, "S,R,D|10,3,10", 88},
      {1007, {3013}, "S,R,D|7,9,7", 7},            {1008, {3001, 3003}, "R,R,R|2,7,9", 90},
      {1009, {3004}, "D,D,D|1,4,9", 22},           {1010, {3000, 3009}, "S,R,D|1,10,3", 10},
      {1011, {3000, 3001, 3002}, "S,R,D|1,2,9", 33},  {1012, {3000, 3001, 3002, 3003}, "S,R,D|1,2,3", 116},
      {1013, {3000, 3001, 3002, 3003, 3004}, "S,R,D|1,2,3", 92},
      {1014, {3000, 3001, 3002, 3003, 3004}, "S,R,D|1,2,3", 22},
      {1015, {3000, 3001, 3002, 3003, 3004, 3005, 3006}, "S,R,D|1,2,3", 48},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    YRKLTDigitalIssueData line;
    line.buyType = c.code;
    for (int64_t tag : c.tags)
      line.selectedNumStr += (line.selectedNumStr.empty() ? "" : " ") + YRKLTPoker3Util::getbetNumberWithGameType(c.code, tag).value_or("?");
    const int page = YRKLTPoker3Util::convertPoker3BuyTypeToPageType(c.code);
    line.selectCount = page >= 6 ? static_cast<int>(YRKLTPoker3Util::getCountForSelect(page, static_cast<int>(c.tags.size())))
                                 : static_cast<int>(c.tags.size());
    const auto bet = YRKLTPoker3Util::betObject(line);
    ASSERT_TRUE(bet);
    EXPECT_EQ(quillon::peers::LotteryServer::poker3Wins(*bet, c.draw), c.won) << *bet << " on " << c.draw;
  }
}

// The bonus line of the rank plays against what the server pays a winning bet of the chosen
// ranks, over every draw: any-one to any-three name the fewest a win pays (one note); any-four
// to any-six, whose winning draws pay several notes, the fewest to the most.
TEST(Poker3BonusLine, RankPlaysSpanWhatTheServerPaysAWin) {
  const struct {
    int page, ranks;
  } cases[] = {{5, 3}, {6, 4}, {7, 5}, {8, 4}, {8, 5}, {9, 7}, {10, 6}, {10, 7}, {10, 13}};
  for (const auto& c : cases) {
    SCOPED_TRACE(fnd::format("page %d, %d ranks", c.page, c.ranks));
    auto view = YRKLTPoker3BetView::make({0, 0, 375, 543}, c.page);
    YRKLTDigitalIssueData line;
    line.buyType = YRKLTPoker3Util::convertPoker3PageTypeToGameType(c.page, true);
    for (int r = 1; r <= c.ranks; ++r) {
      view->theCurPanel()->item(2999 + r)->buttonAction();
      line.selectedNumStr += (r > 1 ? " " : "") + YRKLTPoker3Util::convertWithDigitalNumber(r).value_or("");
    }
    line.selectCount = view->getCurCount();
    const auto bet = YRKLTPoker3Util::betObject(line);
    ASSERT_TRUE(bet);
    int64_t fewest = INT64_MAX, most = 0;
    for (int a = 1; a <= 13; ++a)
      for (int b = a; b <= 13; ++b)
        for (int d = b; d <= 13; ++d) {
          const int64_t won = quillon::peers::LotteryServer::poker3Wins(*bet, fnd::format("S,R,D|%d,%d,%d", a, b, d));
          ASSERT_GE(won, 0);
          if (won > 0) fewest = std::min(fewest, won), most = std::max(most, won);
        }
    const int64_t cost = 2 * line.selectCount;
    const std::string expected =
        c.page >= 8 && fewest != most
            ? fnd::format("若中奖：奖金%d至%d元，盈利%d至%d元", fewest, most, fewest - cost, most - cost)
            : fnd::format("若中奖：奖金%d元，盈利%d元", fewest, fewest - cost);
    EXPECT_EQ(view->priceInfoLabel()->text(), expected);
  }
}

TEST(Poker3OneLineResult, CardsAndKindUnlessTheTextIsNoDraw) {
  const struct {
    const char* result;
    const char* ranks[3];
    const char* kind;
  } cases[] = {{"S,S,S|3,4,5", {"3", "4", "5"}, "同花顺"}, {"R,D,S|1,12,13", {"A", "Q", "K"}, "顺子"},
               {"R,D,S|7,7,9", {"7", "7", "9"}, "对子"},   {"R,D,S|7,9,7", {"7", "9", "7"}, "对子"},
               {"R,D,S|1,4,9", {"A", "4", "9"}, ""}};
  for (const auto& c : cases) {
    YRKLTPoker3LotteryView view({0, 0, 250, 35});
    view.loadPoker3Result(c.result);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(view.ranks[i]->text(), c.ranks[i]) << c.result;
    EXPECT_FALSE(view.suits[0]->image().isNull());
    EXPECT_EQ(view.kind->text(), c.kind) << c.result;
    for (const char* bad : {"S,S|3,4,5", "S,S,S,3,4,5"}) {
      view.loadPoker3Result(bad);
      EXPECT_EQ(view.ranks[0]->text(), c.ranks[0]) << bad;
    }
  }
}

TEST(Poker3Cards, ItemKindsShowTheirRanksOnCentredCards) {
  const struct {
    int kind, play;
    const char* number;
    std::vector<std::string> ranks;
    double width, height;
  } cases[] = {{0, 1002, "12", {"Q", "K", "A"}, 30, 42}, {0, 1000, "7", {"7", "7", "7"}, 30, 42},
               {0, 1006, "7", {"", "", ""}, 30, 42},     {1, 1006, "10", {"10", "10"}, 30, 42},
               {2, 1008, "1", {"A"}, 40, 56}};
  for (const auto& c : cases) {
    YRKLTPoker3ItemView item({0, 0, 120, 80}, c.kind, c.number, std::nullopt, 88, false, c.play, 3000);
    ASSERT_EQ(item.cards().size(), c.ranks.size()) << c.kind << " " << c.play;
    const double total = c.width * c.ranks.size() + (c.ranks.size() - 1);
    double x = std::round((120 - total) / 2);
    for (size_t i = 0; i < c.ranks.size(); ++i) {
      const auto& card = *item.cards()[i];
      EXPECT_EQ(card.frame(), (gfx::Rect{x, 7, c.width, c.height})) << c.kind << " card " << i;
      EXPECT_EQ(card.largeRank->text(), c.ranks[i]);
      EXPECT_EQ(card.smallRank->text(), c.ranks[i]);
      EXPECT_EQ(card.turnedRank->text(), c.ranks[i]);
      EXPECT_FALSE(card.picture()->image().isNull());
      x += c.width + 1;
    }
    EXPECT_FALSE(item.button()) << "card items are chosen by the bet view, not tapped";
    item.selectItem(1);
    EXPECT_EQ(item.countMoney(), 88);
  }
  // The small rank of a "10" sits further left; the one at the bottom right is turned over.
  auto ten = YRKLTPokerView::createPokerViewWithOrigin({3.4, 5.6}, "10", gfx::Color::fromRGB(169, 39, 37), 2);
  EXPECT_EQ(ten->frame(), (gfx::Rect{3, 6, 40, 56}));
  EXPECT_NEAR(ten->smallRank->frame().minX(), 1.7, 1e-9);
  EXPECT_EQ(ten->smallRank->frame().size, (gfx::Size{10, 5}));
  EXPECT_EQ(YRKLTPokerView::createPokerViewWithOrigin({}, "9", {}, 2)->smallRank->frame().minX(), 2.3);
  EXPECT_NEAR(ten->turnedRank->transform().b, 0, 1e-9);
  EXPECT_NEAR(ten->turnedRank->transform().a, -1, 1e-9);
  EXPECT_EQ(ten->largeRank->textColor(), gfx::Color::fromRGB(169, 39, 37));
  YRKLTPokerView blank({4, 4, 10, 10});
  EXPECT_EQ(blank.type(), 7);
  EXPECT_FALSE(blank.picture());
  EXPECT_EQ(YRKLTPokerView::createPokerViewWithOrigin({4, 4}, "5", {}, 3)->frame().size, (gfx::Size{0, 0}));
}

}  // namespace YRKLTPoker3Pages_test
}  // namespace yrk
