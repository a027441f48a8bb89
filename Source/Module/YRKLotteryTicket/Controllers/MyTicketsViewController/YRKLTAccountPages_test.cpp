// The lottery account pages on the loopback lottery server: an order paid with the account's
// password, drawn on the server's clock and paid out into the balance and the records; wrong
// passwords, too little money, a lost pay answer (never paid twice) and a token that pays one
// order; my lottery's lists (by day, loading more, a refresh that replaces) and the fund
// details in pages of 20; the result chain and the password fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "AccountService.h"
#include "AccountServiceTestSupport.h"
#include "AccountWebServer.h"
#include "CMDialogAndAlert.h"
#include "CommonFileFunc.h"
#include "DLTestSupport.h"
#include "DLUserManagementTestSupport.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Json.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Reachability.h"
#include "Foundation/RunLoop.h"
#include "Foundation/Sandbox.h"
#include "Foundation/UserDefaults.h"
#include "LotteryAccountPages.h"
#include "LotteryServer.h"
#include "HttpServer.h"
#include "LotteryPayPage.h"
#include "LotteryServerAccount.h"
#include "SubInterfacePeerJson.h"
#include "SDK/WXApi.h"
#include "SDK/WeiboSDK.h"
#include "ShareKitsTestSupport.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Toast.h"
#include "UIKit/Window.h"
#include "YRKLTMyFundsViewController.h"
#include "YRKLTMyLotteryViewController.h"
#include "YrkAppUrlHandler.h"
#include "YRKLTMyTicketsWelcomeViewController.h"
#include "YRKLTPeerTestSupport.h"
#include "YRKLTPaymentViewController.h"
#include "YRKLTReplyClasses.h"
#include "YRKLTReplyTestSupport.h"
#include "UIScrollView+RefreshControl.h"
#include "UIKit/UITest.h"
#include "YRKPageJumpServices.h"
#include "YRKLTAccountRequests.h"
#include "YRKLTBrowserViewController.h"
#include "YRKLTRequestOrderData.h"
#include "YRKLTSessionKey.h"
#include "YRKAppContext.h"
#include "YRKLTUIUtil.h"
#include "YRKPlaceholderPage.h"
#include "YRKProjectContext.h"
#include "YRKSubInterTestSupport.h"
#include "YRKLTRechargeViewController.h"
#include "YRKLTImproveAccountViewController.h"
#include "YRKLTVerifierPhoneNumberViewController.h"
#include "YRKUIThemeManger.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKLTAccountPages_test {

using quillon::peers::LotteryAccountBook;
using quillon::peers::LotteryServer;
using quillon::peers::SubInterfacePeerJson;

class BetPage : public YRKLotteryBaseViewController {
  FND_CLASS(BetPage)
};

class Shell : public YRKProjectShell {
 public:
  std::vector<std::string> opened;
  std::vector<std::string> tabs;
  bool openURL(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
  void redirectLotteryTab(int64_t index, const fnd::Value& info) override {
    tabs.push_back(std::to_string(index) + " " + fnd::json::write(info));
  }
  // The navigation the lottery's redirects open pages on; none unless a test gives it.
  std::weak_ptr<ui::NavigationController> navigation;
  std::shared_ptr<ui::NavigationController> navigationViewController(int32_t) const override {
    return navigation.lock();
  }
  // The addresses of the in-app web pages asked for (none is shown).
  mutable std::vector<std::string> webPages;
  std::shared_ptr<ui::ViewController> newWebViewController(const std::string& url) const override {
    webPages.push_back(url);
    return nullptr;
  }
};

constexpr char kUserId[] = "9001";
constexpr char kPassword[] = "secret1";

class LotteryAccountPages : public ::testing::Test {
 protected:
  void SetUp() override {
    registerLotteryReplyClasses();
    fnd::ClassRegistry::shared().add<BetPage, YRKLotteryBaseViewController>();
    registerLotteryAccountPages(fnd::ClassRegistry::shared());
    ASSERT_TRUE(net.start());
    lottery.install(json);
    test::everyConnectionLoggedInAs(lottery, user);
    CommonFileFunc::removeFilePath(YRKLTSessionKey::publicKeyPath());
    YRKProjectContext::sharedInstance().setCurrentModuleType(YRKProjectContext::kModuleLottery);
    YRKProjectContext::sharedInstance().setShell(shell);
    user.logIn("quill", fnd::Value::dictionary({{"uik_userId", kUserId}, {"uik_pwd", kPassword}, {"uik_mobile", "13800138000"}}));
    lottery.accounts().openAccount(kUserId, "quill", 10, 0, "13800138000");
    lottery.accounts().setPasswordCheck(
        [](const std::string& name, const std::string& password) { return name == "quill" && password == kPassword; });
    window->makeKeyAndVisible();
    bet = CMViewController::create<BetPage>();
    nav = std::make_shared<ui::NavigationController>(bet);
    ui::setRootViewController(*window, nav);
    settle();
    YRKLTMyLotteryViewController::resetRefreshClock();
  }
  void TearDown() override {
    closeAlerts(0);
    YRKLotteryBaseViewController::setPayPages(nullptr);
    YRKProjectContext::sharedInstance().setShell(nullptr);
    YRKProjectContext::sharedInstance().setCurrentModuleType(YRKProjectContext::kModuleStock);
    ui::ToastCenter::shared().clear();
    nav.reset();
    bet.reset();
    window.reset();
    ui::WindowRegistry::shared().reset();
    CommonFileFunc::removeFilePath(YRKLTSessionKey::publicKeyPath());
    // The servers stop before the lottery server they call goes away.
    net.stop();
  }
  bool wait(const std::function<bool()>& condition, double seconds = 10) { return test::waitUntil(condition, seconds); }
  void settle() { fnd::RunLoop::main().runUntilIdle(); }
  bool toastShown(const std::string& text) {
    auto& toasts = ui::ToastCenter::shared();
    std::vector<std::string> all = toasts.shownTexts();
    all.push_back(toasts.currentText());
    for (const auto& t : toasts.queuedTexts()) all.push_back(t);
    for (const auto& t : all)
      if (t.find(text) != std::string::npos) return true;
    return false;
  }
  // Lets the pushes and pops of the navigation finish on the virtual clock.
  void pass(double seconds = 0.6) { net.clock->clock().advanceStepwise(seconds); }
  // The alerts open now: the pages' own and the shared dialog's.
  std::vector<std::shared_ptr<ui::AlertView>> openAlerts() {
    auto all = openLotteryAlerts();
    if (auto shared = CMDialogAndAlert::sharedDialog().tipsAlert(); shared && shared->isVisible()) all.push_back(shared);
    return all;
  }
  void closeAlerts(int64_t index) {
    for (const auto& alert : openAlerts()) alert->dismissWithClickedButtonIndex(index, false);
  }
  std::shared_ptr<ui::AlertView> alertSaying(const std::string& message) {
    for (const auto& a : openAlerts())
      if (a->message() == message || a->title() == message) return a;
    return nullptr;
  }
  // A 3D bet on the issue on sale, with the numbers given (or the ones it will be drawn with): one
  // note of 2 yuan at the multiple an even amount makes (the server counts what it costs).
  std::shared_ptr<YRKLTRequestOrderData> order(uint64_t amount, std::optional<std::string> numbers = std::nullopt) {
    auto o = YRKLTRequestOrderData::defaultResquestData();
    o->type = 1102;
    o->gameTypeId = "1";
    o->gameId = lottery.openIssue(1);
    o->quantity = 1;
    o->multiple = static_cast<uint32_t>(std::max<uint64_t>(1, amount / 2));
    o->totalAmount = amount;
    o->isUserCoin = "true";
    o->betOrderNumbers = numbers ? *numbers : lottery.issueResult(1, *o->gameId).value_or("");
    return o;
  }
  std::shared_ptr<YRKLTPaymentViewController> openPayment(const std::shared_ptr<YRKLTRequestOrderData>& o) {
    bet->jumpToNextPayController(o, 204, 0, bet);
    pass();
    std::shared_ptr<YRKLTPaymentViewController> page;
    wait([&] {
      page = std::dynamic_pointer_cast<YRKLTPaymentViewController>(nav->topViewController());
      return page && page->balanceLabel() && page->balanceLabel()->text() != "--";
    });
    return page;
  }
  void pressPay(YRKLTPaymentViewController& page, const std::string& password) {
    page.passwordField()->setText(password);
    page.payButton()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  }
  // `n` paid tickets, one every five hours of the server's clock (so they span several days), each
  // on the issue on sale when it is bought: the earlier ones are drawn by the time the later ones
  // are bought.
  void seedTickets(int n) {
    lottery.accounts().recharge(kUserId, 1000, "支付宝充值");
    for (int i = 0; i < n; ++i) {
      serverTime += 5 * 3600;
      const auto token = lottery.accounts().answer207(kUserId, fnd::Value::dictionary({{"type", "114"}}));
      const int issues = i % 5 == 0 ? 3 : 1;
      const auto bought = lottery.accounts().order(
          204, fnd::Value::dictionary({{"type", 1102}, {"gameTypeId", 1}, {"lotteryUserId", kUserId},
                                       {"buytoken", token.data["buytoken"]}, {"quantity", 1},
                                       {"betOrderNumbers", "123"}, {"totalAmount", 2 * issues},
                                       {"gameId", lottery.openIssue(1)}, {"followCount", issues}}));
      ASSERT_EQ(bought.error, "0") << bought.msg;
    }
  }
  template <class Page>
  std::shared_ptr<Page> push() {
    auto page = CMViewController::create<Page>();
    nav->pushViewController(page, false);
    pass();
    return page;
  }
  size_t ordersSent() {
    size_t n = 0;
    for (const auto& item : json.requestItems(3004))
      if (item["header"]["iszip"].isString() && item["header"]["iszip"].str() == "1") ++n;
    return n;
  }

  test::ScopedUserManagement user;
  test::SubInterfaceLoopback net;
  SubInterfacePeerJson json{net.peer};
  std::atomic<int64_t> serverTime{1735689600 + 3600};
  LotteryServer lottery{LotteryServer::Options{[this] { return serverTime.load(); }, "20261228"}};
  std::shared_ptr<Shell> shell = std::make_shared<Shell>();
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  std::shared_ptr<BetPage> bet;
  std::shared_ptr<ui::NavigationController> nav;
};

TEST_F(LotteryAccountPages, PaidOrderIsDrawnAndItsPrizeReachesBalanceAndRecords) {
  auto page = openPayment(order(2));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->gameTypeNameLable()->text(), "福彩3D投注") << "the person sees the game and the amount";
  EXPECT_EQ(page->moneyLable()->text(), "2.00元");
  EXPECT_EQ(ordersSent(), 0u) << "nothing is paid before the person confirms";

  pressPay(*page, kPassword);
  ASSERT_TRUE(wait([&] { return page->state() == YRKLTPaymentViewController::State::Paid; }));
  EXPECT_EQ(ordersSent(), 1u);
  EXPECT_EQ(page->passwordField()->text(), "") << "the password does not stay in the field";
  EXPECT_DOUBLE_EQ(lottery.accounts().cash(kUserId), 8);
  ASSERT_TRUE(wait([&] { return alertSaying("付款后请进行订单确认") != nullptr; }));
  pass();
  EXPECT_EQ(nav->topViewController(), bet) << "back on the page that started the purchase";
  ASSERT_EQ(shell->opened.size(), 1u);
  ASSERT_EQ(lottery.accounts().tickets(kUserId).size(), 1u);
  const std::string project = std::to_string(lottery.accounts().tickets(kUserId)[0].projectId);
  EXPECT_EQ(shell->opened[0].rfind("https://127.0.0.1/lottery/project?id=" + project + "&", 0), 0u)
      << "the project's page by its number: " << shell->opened[0];
  EXPECT_NE(shell->opened[0].find("&callbackurl="), std::string::npos);
  const fnd::Value recent = fnd::UserDefaults::standard().arrayForKey("LastFourLottery");
  ASSERT_TRUE(recent.isArray());
  EXPECT_EQ(recent[int64_t{0}].str(), "1");
  alertSaying("付款后请进行订单确认")->clickButton(0);
  ASSERT_EQ(shell->tabs.size(), 1u);
  EXPECT_EQ(shell->tabs[0], R"(3 {"forceRefresh":true,"resetPage":true})");

  // The issue is drawn a day later on the server's clock.
  serverTime += 86400;
  auto mine = CMViewController::create<YRKLTMyLotteryViewController>();
  nav->pushViewController(mine, false);
  pass();
  ASSERT_TRUE(wait([&] { return mine->records().recordCount(1) == 1 && mine->userInfo(); }));
  EXPECT_DOUBLE_EQ(lottery.accounts().cash(kUserId), 8 + 1040);
  EXPECT_EQ(mine->labelMoney()->text(), "1,048.00元");
  EXPECT_EQ(mine->records().recordCount(0), 1u);
  EXPECT_EQ(mine->records().recordCount(2), 0u) << "nothing waits for the draw any more";
  const auto record = mine->records().record(1, 0, 0);
  ASSERT_TRUE(record);
  const auto row = YRKLTMyLotteryRowText::of(*record);
  EXPECT_EQ(row.state, "中奖\n1040.00元");
  EXPECT_TRUE(row.stateIsWin);
  EXPECT_EQ(row.title, "福彩3D");
  EXPECT_EQ(row.type, "自购");
}

// The project page hands back to the application through its URL with the payment's answer:
// the word that the order was paid closes as its button would (0 my lottery, else stay).
TEST_F(LotteryAccountPages, TheProjectPagesReturnClosesThePaidWord) {
  auto handler = std::make_shared<YrkAppUrlHandler>();
  const std::string back = YrkAppUrlServices().ownScheme() + "://lottery?ltAPResult=";
  auto& app = YRKAppContext::sharedInstance();
  const bool wasFromUrl = app.appFromOpenUrl();
  auto page = openPayment(order(2));
  ASSERT_TRUE(page);
  pressPay(*page, kPassword);
  ASSERT_TRUE(wait([&] { return alertSaying("付款后请进行订单确认") != nullptr; }));
  pass();
  handler->openURL(back + "1", "");
  EXPECT_FALSE(alertSaying("付款后请进行订单确认")) << "closed as 继续购彩";
  EXPECT_TRUE(shell->tabs.empty());
  EXPECT_EQ(nav->topViewController(), bet);

  bet->jumpToNextPayController(order(2, "000"), 204, 0, bet);  // the password is remembered now
  ASSERT_TRUE(wait([&] {
    pass(0.1);
    return alertSaying("付款后请进行订单确认") != nullptr;
  }));
  handler->openURL(back + "0", "");
  app.setAppFromOpenUrl(wasFromUrl);
  EXPECT_FALSE(alertSaying("付款后请进行订单确认")) << "closed as 我的彩票";
  ASSERT_EQ(shell->tabs.size(), 1u);
  EXPECT_EQ(shell->tabs[0], R"(3 {"forceRefresh":true,"resetPage":true})");
}

// The login password is taken on the device and remembered for the run: the next order pays
// without the page; another text is the server's to check, and a refusal forgets the password.
TEST_F(LotteryAccountPages, AnAcceptedPasswordIsRememberedAndTheNextOrderPaysWithoutThePage) {
  auto checks = [&] {
    size_t n = 0;
    for (const auto& r : lottery.openedRequests()) n += r["type"].intValue() == 127;
    return n;
  };
  auto& user = DLUserManagement::sharedDLUserManagement();
  auto page = openPayment(order(2, "000"));
  ASSERT_TRUE(page);
  pressPay(*page, kPassword);
  ASSERT_TRUE(wait([&] { return page->state() == YRKLTPaymentViewController::State::Paid; }));
  EXPECT_EQ(checks(), 0u) << "the login password is checked on the device";
  EXPECT_EQ(user.payPassword(), kPassword);
  pass();
  closeAlerts(1);
  ASSERT_EQ(nav->topViewController(), bet);

  // The next order: no page, paid at once.
  bet->jumpToNextPayController(order(2, "000"), 204, 0, bet);
  // Paid once the word of the payment shows (the server takes the money before it answers).
  ASSERT_TRUE(wait([&] {
    pass(0.1);
    return ordersSent() == 2 && alertSaying("付款后请进行订单确认") != nullptr;
  }));
  EXPECT_EQ(nav->topViewController(), bet) << "the payment page never showed";
  EXPECT_DOUBLE_EQ(lottery.accounts().cash(kUserId), 6);
  pass();
  closeAlerts(1);

  // A text the server accepts is remembered too; one it refuses forgets it.
  user.setPayPassword("");
  lottery.accounts().setPasswordCheck([](const std::string&, const std::string& password) { return password == "paypass"; });
  auto other = openPayment(order(2, "000"));
  ASSERT_TRUE(other);
  pressPay(*other, "wrongone");
  ASSERT_TRUE(wait([&] { return checks() == 1 && other->state() == YRKLTPaymentViewController::State::Idle; }));
  EXPECT_EQ(user.payPassword(), "");
  pressPay(*other, "paypass");
  ASSERT_TRUE(wait([&] { return other->state() == YRKLTPaymentViewController::State::Paid; }));
  EXPECT_EQ(checks(), 2u);
  EXPECT_EQ(user.payPassword(), "paypass");
  // Logging out forgets it.
  user.clearUserInfo();
  EXPECT_EQ(user.payPassword(), "");
}

TEST_F(LotteryAccountPages, WrongPasswordsAreTheServersToRefuseAndNothingIsPaid) {
  auto page = openPayment(order(2, "123"));
  ASSERT_TRUE(page);
  pressPay(*page, "");
  EXPECT_TRUE(toastShown("密码不能为空"));
  auto checks = [&] {
    size_t n = 0;
    for (const auto& r : lottery.openedRequests()) n += r["type"].intValue() == 127;
    return n;
  };
  for (size_t i = 0; i < LotteryAccountBook::kMaxPasswordFailures; ++i) {
    pressPay(*page, "guess" + std::to_string(i));
    ASSERT_TRUE(wait([&] {
      return checks() == i + 1 && page->state() == YRKLTPaymentViewController::State::Idle;
    })) << i;
    EXPECT_TRUE(toastShown("密码错误，请重新输入！"));
  }
  ui::ToastCenter::shared().clear();
  // (A password the server would take: the login password itself is checked on the device.)
  pressPay(*page, std::string(kPassword) + "x");
  ASSERT_TRUE(wait([&] { return toastShown("密码错误次数过多"); })) << "the server limits the attempts";
  EXPECT_EQ(DLUserManagement::sharedDLUserManagement().payPassword(), "");
  EXPECT_EQ(ordersSent(), 0u);
  EXPECT_DOUBLE_EQ(lottery.accounts().cash(kUserId), 10);
}

TEST_F(LotteryAccountPages, TooLittleMoneyLeadsToTheRechargeAndAnEqualBalancePays) {
  auto page = openPayment(order(11));
  ASSERT_TRUE(page);
  ASSERT_TRUE(wait([&] { return alertSaying("对不起，您的余额不足，请先充值！") != nullptr; }));
  alertSaying("对不起，您的余额不足，请先充值！")->clickButton(1);
  pass();
  ASSERT_TRUE(wait([&] { return nav->topViewController()->isKindOf("YRKLTRechargeViewController"); }));
  EXPECT_EQ(ordersSent(), 0u);

  nav->popToViewController(bet, false);
  pass();
  auto exact = openPayment(order(10, "000"));
  ASSERT_TRUE(exact);
  EXPECT_TRUE(openAlerts().empty()) << "an amount equal to the balance is no shortfall";
  pressPay(*exact, kPassword);
  ASSERT_TRUE(wait([&] { return exact->state() == YRKLTPaymentViewController::State::Paid; }));
  EXPECT_DOUBLE_EQ(lottery.accounts().cash(kUserId), 0);
}

TEST_F(LotteryAccountPages, LostPayAnswerSaysResultUnknownAndNeverPaysAgain) {
  auto page = openPayment(order(2, "000"));
  ASSERT_TRUE(page);
  // The order reaches the server, but its answer never comes back.
  json.setItemHandler(3004, 204, 0, [](const fnd::Value&, const fnd::Value&) { return fnd::Value(); });
  pressPay(*page, kPassword);
  ASSERT_TRUE(wait([&] { return alertSaying("结果未知") != nullptr; }));
  EXPECT_EQ(page->state(), YRKLTPaymentViewController::State::Unknown);
  EXPECT_EQ(ordersSent(), 1u);
  page->payButton()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  alertSaying("结果未知")->clickButton(0);
  settle();
  EXPECT_EQ(ordersSent(), 1u) << "the order is never sent again";
  ASSERT_EQ(shell->tabs.size(), 1u) << "the person is sent to the records";
  EXPECT_EQ(shell->tabs[0].substr(0, 1), "3");
}

TEST_F(LotteryAccountPages, MyLotteryListsByDayLoadMoreAndARefreshThatReplaces) {
  seedTickets(25);
  auto mine = push<YRKLTMyLotteryViewController>();
  ASSERT_TRUE(wait([&] { return mine->records().recordCount(0) == 20 && mine->records().recordCount(3) == 5; }));
  const auto& days = mine->records().sortedKeys(0);
  ASSERT_GT(days.size(), 1u);
  EXPECT_GT(days[0].timeIntervalSince1970(), days[1].timeIntervalSince1970()) << "newest day first";
  size_t undrawn = 0;
  for (const auto& ticket : lottery.accounts().tickets(kUserId)) undrawn += ticket.drawn ? 0 : 1;
  ASSERT_GT(undrawn, 0u);
  EXPECT_EQ(mine->records().recordCount(2), std::min<size_t>(undrawn, 20)) << "undrawn tickets wait for the draw";
  EXPECT_TRUE(mine->table()->tableFooterView()) << "a full page offers more";

  mine->pullingTableViewDidStartLoading();
  ASSERT_TRUE(wait([&] { return mine->records().recordCount(0) == 25; }));
  EXPECT_FALSE(mine->table()->tableFooterView());
  mine->pullingTableViewDidStartRefreshing();
  ASSERT_TRUE(wait([&] { return mine->records().recordCount(0) == 20; })) << "a pull-down replaces the list";

  mine->segmentBar()->setSelectedIndex(1);
  settle();
  EXPECT_EQ(mine->selectedIndex(), 1);
  ASSERT_TRUE(wait([&] { return mine->noDataView() && !mine->noDataView()->isHidden(); })) << "nothing won yet";
}

// Each empty list offers its own game: the won and undrawn lists Quick3, the others the double
// colour ball; the button opens it as a lottery redirect does.
TEST_F(LotteryAccountPages, MyLotteryEmptyListsOpenTheirGame) {
  shell->navigation = nav;
  auto mine = push<YRKLTMyLotteryViewController>();
  ASSERT_TRUE(wait([&] { return mine->userInfo() && mine->noDataView() && !mine->noDataView()->isHidden(); }));
  // The page a redirect shows: presented (wrapped or not) or pushed, or a stand-in for it.
  auto opened = [&]() -> std::string {
    ui::ViewControllerPtr page = nav->presentedViewController();
    if (auto wrapper = std::dynamic_pointer_cast<ui::NavigationController>(page)) page = wrapper->topViewController();
    if (!page && nav->topViewController() != mine) page = nav->topViewController();
    if (!page) return "";
    if (auto standIn = std::dynamic_pointer_cast<YRKPlaceholderPage>(page)) return standIn->pageName();
    return std::string(page->className());
  };
  const struct {
    const char* segment;
    const char* game;
  } cases[] = {{"中奖", "YRKLTBetQuick3ViewController"},
               {"待开奖", "YRKLTBetQuick3ViewController"},
               {"追号", "YRKLTDoubleColorBallViewConTroller"},
               {"全部", "YRKLTDoubleColorBallViewConTroller"}};
  ui::test::Driver driver;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.segment);
    ui::ViewPtr tab;
    for (const auto& v : ui::test::findAll(*mine->segmentBar(), ui::test::Query::withText(c.segment))) tab = v;
    ASSERT_TRUE(tab);
    ASSERT_TRUE(driver.tap(*tab));
    pass(2);
    ASSERT_TRUE(wait([&] { return !mine->noDataView()->isHidden(); }));
    auto button = ui::test::find(*mine->noDataView(), ui::test::Query::withText("立即体验"));
    ASSERT_TRUE(button);
    ASSERT_TRUE(driver.tap(*button));
    pass(2);
    EXPECT_EQ(opened(), c.game);
    if (nav->presentedViewController()) nav->dismissViewController(false);
    nav->popToViewController(mine, false);
    pass(2);
  }
}

// The run's 360-second clock spares a page that shows again, not one made anew (the lottery
// section is rebuilt each time it is entered): that one would show "--" for minutes.
TEST_F(LotteryAccountPages, MyLotteryMadeAnewLoadsAtOnceAndAPageShownAgainWaitsForItsRefresh) {
  auto asked = [&](int64_t type) {
    size_t n = 0;
    for (const auto& r : lottery.openedRequests()) n += r["type"].intValue() == type;
    return n;
  };
  constexpr int64_t kRecords = 112, kBalance = 100;
  seedTickets(3);
  auto first = push<YRKLTMyLotteryViewController>();
  ASSERT_TRUE(wait([&] { return first->userInfo() && first->records().recordCount(0) == 3; }));
  nav->popToViewController(bet, false);
  pass();

  auto again = push<YRKLTMyLotteryViewController>();
  ASSERT_TRUE(wait([&] { return again->userInfo() && again->records().recordCount(0) == 3; }))
      << "a new page within the 360 seconds loads all the same";
  // Each page asks its four lists at once; the others may still be on their way.
  const size_t records = 2 * YRKLTMyLotteryRecords::kListCount;
  ASSERT_TRUE(wait([&] { return asked(kRecords) == records; })) << asked(kRecords);
  push<YRKLTMyFundsViewController>();
  settle();
  nav->popViewController(false);
  pass();
  settle();
  EXPECT_EQ(asked(kRecords), records) << "the page shown again waits for its refresh";

  // A counted recharge pops back to the page before the page hears that money moved: it still
  // shows the new balance.
  const double before = again->userInfo()->realAmt;
  const size_t balances = asked(kBalance);
  auto recharge = push<YRKLTRechargeViewController>();
  ASSERT_TRUE(wait([&] { return asked(kBalance) > balances; })) << "the balance before the recharge is asked";
  ASSERT_TRUE(wait([&] {
    settle();
    return recharge->hasBaseline();
  }));
  lottery.accounts().recharge(kUserId, 50, "支付宝充值");
  recharge->browserFinished(fnd::Value("quillon://lottery?ltRechargeResult=0"));
  ASSERT_TRUE(wait([&] {
    settle();
    return nav->topViewController() == again;
  })) << "the counted recharge went back";
  EXPECT_TRUE(wait([&] {
    settle();
    return again->userInfo() && again->userInfo()->realAmt == before + 50;
  })) << "the balance shown is the recharged one";
}

TEST_F(LotteryAccountPages, FundDetailsInPagesOfTwentyAndARefreshAfterLoadingMoreReplaces) {
  namespace RC = UIScrollView_RefreshControl;
  seedTickets(24);
  auto funds = push<YRKLTMyFundsViewController>();
  ASSERT_TRUE(wait([&] { return funds->list(1).size() == 20; }));
  EXPECT_EQ(funds->fundsBalanceLabel()->text(), "942.00元") << "five of the 24 bets are three-issue chases";
  // Loading more is a pull of the table up past its last row.
  auto table = funds->table();
  auto footer = table->scrollControl()->refreshFooter();
  ASSERT_TRUE(footer);
  const auto pullUp = [&] {
    table->layoutIfNeeded();
    // The first move up collapses the account header; the list itself scrolls from then on.
    table->setContentOffset(table->maximumContentOffset());
    table->setContentOffset(table->maximumContentOffset());
    table->beginDrag({100, 300});
    table->dragTo({100, 300 - 2 * 70});
    table->endDrag({0, 0});
  };
  pullUp();
  ASSERT_TRUE(wait([&] { return funds->list(1).size() == 25 && !RC::isLoading(*table); })) << "24 bets and the recharge";
  EXPECT_EQ(funds->curPageNo(), 2);
  EXPECT_NE(footer->state(), CMScrollRefreshHeader::kNoMore) << "a short page is no end yet";
  // The next page is empty: the end, the list as it was.
  pullUp();
  ASSERT_TRUE(wait([&] { return funds->curPageNo() == 3 && !RC::isLoading(*table); }));
  settle();
  EXPECT_EQ(footer->state(), CMScrollRefreshHeader::kNoMore);
  EXPECT_EQ(funds->list(1).size(), 25u);
  std::set<std::string> days;
  size_t marks = 0;
  for (const auto& m : funds->list(1)) {
    days.insert(m->insertTime.substr(0, 10));
    marks += m->isDayStartItem ? 1 : 0;
  }
  EXPECT_EQ(marks, days.size()) << "one mark a day over both pages";
  fnd::NotificationCenter::defaultCenter().post("observeRefreshRecords");
  settle();
  ASSERT_TRUE(wait([&] { return funds->list(1).size() == 20 && funds->curPageNo() == 1; }))
      << "a refresh after loading more starts again from page 1";
  // A refresh that finds no movements keeps the list shown.
  settle();
  funds->pullingTableViewDidStartRefreshing();
  const fnd::Value none = test::parseLotteryReplies(
      R"([{"header":{"service":207,"type":101,"error":"0"},"data":{"account":{},"total":0,"list":[]}}])");
  auto empty = none[0].objectAs<YRKLTInterface207SubType101>();
  ASSERT_TRUE(empty);
  empty->setRequestParams(fnd::Value::dictionary({{"datatype", int64_t{1}}}));
  funds->matchingSubInterResponseData(empty);
  settle();
  EXPECT_EQ(funds->list(1).size(), 20u) << "an empty refresh leaves the list";
  EXPECT_TRUE(funds->emptyPanel()->isHidden());
  pass();
  funds->segmentView()->setSelectedIndex(1);
  ASSERT_TRUE(wait([&] { return funds->list(2).size() == 1; })) << "the recharges";
  funds->segmentView()->setSelectedIndex(2);
  ASSERT_TRUE(wait([&] { return !funds->emptyPanel()->isHidden(); })) << "no withdrawals: 您还没有此类型订单";
}

// A finger dragging a list by `dy` points in steps of 10 (down for dy > 0) until `enough` holds.
void dragList(ui::ScrollView& list, double dy, const std::function<bool()>& enough) {
  list.beginDrag({100, 200});
  const double step = dy > 0 ? 10 : -10;
  for (double moved = step; std::abs(moved) <= std::abs(dy) && !enough(); moved += step) list.dragTo({100, 200 + moved});
  list.endDrag({0, 0});
}

TEST_F(LotteryAccountPages, FundDetailsPullDownAsksTheFirstPageAgainAndEveryAnswerEndsIt) {
  auto firstPages = [&] {
    const auto text = [](const fnd::Value& v) { return v.isString() ? v.str() : std::to_string(v.intValue()); };
    size_t n = 0;
    for (const auto& r : lottery.openedRequests())
      n += r["service"].intValue() == 207 && r["type"].intValue() == 101 && text(r["data"]["pageNumber"]) == "1" &&
           text(r["data"]["datatype"]) == "1";
    return n;
  };
  // The page's requests, refused ones too (it asks only service 207; an item's header is in the
  // clear).
  auto fundRequests = [&] {
    size_t n = 0;
    for (const auto& item : json.requestItems(3004)) n += item["header"]["service"].str() == "207";
    return n;
  };
  seedTickets(24);
  auto funds = push<YRKLTMyFundsViewController>();
  ASSERT_TRUE(wait([&] { return funds->list(1).size() == 20; }));
  settle();
  auto collapse = funds->collapseView();
  auto& outer = *collapse->scrollBGVer();
  auto table = funds->table();
  table->layoutIfNeeded();
  for (bool refused : {false, true}) {
    SCOPED_TRACE(refused);
    // Refused: the server refuses the list's request under the key, and again under a new one.
    if (refused) lottery.injectFault(LotteryServer::Fault::Refuse8, 2);
    const size_t before = firstPages(), sent = fundRequests();
    // A pull at the list's top pulls the whole page down; past 60 points the release refreshes.
    dragList(*table, 200, [&] { return collapse->headerView()->state() == YRKLTCollapseRefreshHeader::kPulling; });
    EXPECT_EQ(collapse->headerView()->state(), YRKLTCollapseRefreshHeader::kRefreshing);
    EXPECT_EQ(funds->curPageNo(), 1);
    ASSERT_TRUE(wait([&] {
      settle();
      return !collapse->headerView()->isRefreshing();
    })) << "the answer ends the refresh";
    if (refused) {
      EXPECT_TRUE(wait([&] {
        settle();
        return fundRequests() == sent + 2;
      })) << "sent once more under a new key after the refusal";
    }
    EXPECT_EQ(fundRequests(), sent + (refused ? 2 : 1)) << "one request";
    // (The server opens no item it refuses.)
    if (!refused) {
      EXPECT_EQ(firstPages(), before + 1) << "for page 1";
    }
    pass();
    EXPECT_EQ(outer.contentInset().top, 0);
    EXPECT_EQ(outer.contentOffset().y, 0);
    EXPECT_EQ(funds->list(1).size(), 20u);
  }
}

TEST_F(LotteryAccountPages, FundDetailsListsLieSideBySideUnderAHeaderThatCollapses) {
  seedTickets(24);
  auto funds = push<YRKLTMyFundsViewController>();
  ASSERT_TRUE(wait([&] { return funds->list(1).size() == 20; }));
  settle();
  auto collapse = funds->collapseView();
  auto pager = collapse->scrollBGHroz();
  const double w = window->bounds().width();
  const double top = funds->collapseView()->convertRectToView(funds->collapseView()->bounds(), nullptr).y();
  auto onScreen = [](const ui::View& v) { return v.convertRectToView(v.bounds(), nullptr); };
  EXPECT_EQ(onScreen(*funds->headerBgView()), (gfx::Rect{0, top, w, 69}));
  EXPECT_EQ(onScreen(*funds->segmentView()), (gfx::Rect{5, top + 69, w - 10, 35}));
  for (int32_t type = 1; type <= 3; ++type)
    EXPECT_EQ(funds->tableOf(type)->frame(), (gfx::Rect{w * (type - 1) + 5, 0, w - 10, pager->frame().height()}));
  EXPECT_EQ(onScreen(*funds->table()).y(), top + 104);

  // Scrolling the list up first scrolls the header away; the segments stay at the top.
  auto table = funds->table();
  dragList(*table, -200, [] { return false; });
  EXPECT_EQ(collapse->scrollBGVer()->contentOffset().y, 69);
  EXPECT_FALSE(funds->headerBgView()->window()) << "the header's row has left the screen";
  EXPECT_EQ(onScreen(*funds->segmentView()).y(), top);
  EXPECT_EQ(onScreen(*table).y(), top + 35);
  EXPECT_GT(table->contentOffset().y, 0) << "collapsed, the list itself scrolls";
  pass(2);
  // Back down, the header comes back.
  dragList(*table, 600, [&] { return collapse->scrollBGVer()->contentOffset().y <= 0; });
  pass(2);
  ASSERT_TRUE(funds->headerBgView()->window());
  EXPECT_EQ(onScreen(*funds->headerBgView()).y(), top);
  EXPECT_EQ(onScreen(*table).y(), top + 104);
  EXPECT_FALSE(collapse->headerView()->isRefreshing()) << "a short pull refreshes nothing";

  // A swipe moves to the recharges and selects their segment, which loads them.
  pager->beginDrag({300, 100});
  for (double x = 280; x >= 100; x -= 30) pager->dragTo({x, 100});
  pager->endDrag({1200, 0});
  pass(2);
  settle();
  EXPECT_EQ(pager->contentOffset().x, w);
  EXPECT_EQ(funds->segmentView()->selectedIndex(), 1);
  EXPECT_EQ(funds->curDataType(), 2);
  ASSERT_TRUE(wait([&] { return funds->list(2).size() == 1; }));
  EXPECT_EQ(onScreen(*funds->tableOf(2)).x(), 5);
  // A tap on a segment moves the lists.
  funds->segmentView()->setSelectedIndex(2);
  pass(2);
  EXPECT_EQ(pager->contentOffset().x, 2 * w);
  EXPECT_EQ(onScreen(*funds->tableOf(3)).x(), 5);
  ASSERT_TRUE(wait([&] { return !funds->emptyPanel()->isHidden(); })) << "no withdrawals";
  EXPECT_EQ(funds->tableOf(1)->numberOfRowsInSection(0), 20) << "each list keeps its rows";
}

// Records the statistics codes the pages send.
class RecordingStatistics : public YRKPageJumpServices {
 public:
  void addOperationItem(int64_t code) override { codes.push_back(code); }
  std::vector<int64_t> codes;
};

// My lottery: the header and the bar lie over four lists side by side; scrolling the shown list
// takes the header away and pins the bar, a swipe or a tap on the bar changes list.
TEST_F(LotteryAccountPages, MyLotteryHeaderScrollsAwayOverFourSwipeableListsAndTheBarStaysOnTop) {
  seedTickets(25);
  auto mine = push<YRKLTMyLotteryViewController>();
  ASSERT_TRUE(wait([&] { return mine->records().recordCount(0) == 20 && mine->records().recordCount(3) == 5; }));
  settle();
  auto onScreen = [](const ui::View& v) { return v.convertRectToView(v.bounds(), nullptr); };
  auto pager = mine->pager();
  const double w = window->bounds().width(), top = onScreen(*pager).y();
  EXPECT_EQ(onScreen(*mine->profileView()), (gfx::Rect{0, top, w, 139}));
  EXPECT_EQ(onScreen(*mine->segmentBar()), (gfx::Rect{0, top + 139, w, 34}));
  EXPECT_EQ(mine->tableAt(0)->frame(), (gfx::Rect{0, 0, w, pager->frame().height()}));
  auto table = mine->table();
  table->layoutIfNeeded();
  ASSERT_GT(table->numberOfRowsInSection(0), 0);
  EXPECT_EQ(onScreen(*table->cellForRowAtIndexPath({0, 0})).y(), top + 139 + 34 + 25) << "the first row under the bar";

  dragList(*table, -300, [] { return false; });
  pass(2);
  const double scrolled = table->contentOffset().y;
  ASSERT_GT(scrolled, 139);
  EXPECT_EQ(onScreen(*mine->profileView()).y(), top - scrolled) << "the header goes with the list";
  EXPECT_EQ(onScreen(*mine->segmentBar()).y(), top) << "the bar stays at the top";
  dragList(*table, 150, [] { return false; });
  pass(2);
  ASSERT_GT(table->contentOffset().y, 0);
  EXPECT_EQ(onScreen(*mine->profileView()).y(), top - table->contentOffset().y);
  EXPECT_EQ(onScreen(*mine->segmentBar()).y(), std::max(top, top + 139 - table->contentOffset().y));

  // A swipe to the won list: its segment is selected; a short list shows the header again.
  dragList(*table, -300, [] { return false; });
  pass(2);
  pager->beginDrag({300, 400});
  for (double x = 280; x >= 100; x -= 30) pager->dragTo({x, 400});
  pager->endDrag({1200, 0});
  pass(2);
  settle();
  EXPECT_EQ(pager->contentOffset().x, w);
  EXPECT_EQ(mine->segmentBar()->selectedIndex(), 1);
  EXPECT_EQ(mine->selectedIndex(), 1);
  EXPECT_EQ(mine->table(), mine->tableAt(1));
  EXPECT_EQ(mine->tableAt(1)->contentOffset().y, 0);
  EXPECT_EQ(onScreen(*mine->segmentBar()).y(), top + 139);
  EXPECT_EQ(mine->tableAt(1)->frame(), (gfx::Rect{w, 0, w, pager->frame().height()}));
  EXPECT_EQ(onScreen(*mine->tableAt(1)).x(), 0);

  // A tap on "追号" pages to the chases, which keep their own rows.
  ui::test::Driver driver;
  ui::ViewPtr chase;
  for (const auto& v : ui::test::findAll(*mine->segmentBar(), ui::test::Query::withText("追号"))) chase = v;
  ASSERT_TRUE(chase);
  ASSERT_TRUE(driver.tap(*chase));
  pass(2);
  EXPECT_EQ(pager->contentOffset().x, 3 * w);
  EXPECT_EQ(mine->selectedIndex(), 3);
  EXPECT_GT(mine->tableAt(3)->numberOfSections(), 0) << "the chases";
  EXPECT_EQ(mine->tableAt(0)->numberOfSections(), static_cast<int64_t>(mine->records().sectionCount(0)));
}

// A pull down past the list's head asks its first page again and replaces the list; a pull up
// past its end asks the next page; every answer, a refused one too, ends the pull.
TEST_F(LotteryAccountPages, MyLotteryPullsOnTheListRefreshAndLoadMore) {
  namespace RC = UIScrollView_RefreshControl;
  auto firstPages = [&] {
    const auto text = [](const fnd::Value& v) { return v.isString() ? v.str() : std::to_string(v.intValue()); };
    size_t n = 0;
    for (const auto& r : lottery.openedRequests())
      n += r["type"].intValue() == 112 && text(r["data"]["pageNumber"]) == "1" && text(r["data"]["recordtype"]) == "0";
    return n;
  };
  seedTickets(25);
  auto mine = push<YRKLTMyLotteryViewController>();
  ASSERT_TRUE(wait([&] { return mine->records().recordCount(0) == 20; }));
  settle();
  auto table = mine->table();
  table->layoutIfNeeded();
  // Up past the end: the next page.
  table->setContentOffset(table->maximumContentOffset());
  table->beginDrag({100, 400});
  for (double y = 390; y >= 250; y -= 10) table->dragTo({100, y});
  table->endDrag({0, 0});
  ASSERT_TRUE(wait([&] {
    settle();
    return mine->records().recordCount(0) == 25 && !RC::isLoading(*table);
  })) << "the next page appended";
  pass(2);
  table->setContentOffset({0, 0});
  for (bool refused : {false, true}) {
    SCOPED_TRACE(refused);
    if (refused) lottery.injectFault(LotteryServer::Fault::Refuse8, 2);
    const size_t before = firstPages();
    ui::ToastCenter::shared().clear();
    dragList(*table, 200, [&] { return table->scrollControl()->refreshHeader()->state() == CMScrollRefreshHeader::kArmed; });
    EXPECT_TRUE(RC::isLoading(*table)) << "the release starts the refresh";
    ASSERT_TRUE(wait([&] {
      settle();
      return !RC::isLoading(*table);
    })) << "the answer ends it";
    pass(2);
    if (!refused) {
      EXPECT_EQ(firstPages(), before + 1) << "page 1 again";
      EXPECT_EQ(mine->records().recordCount(0), 20u) << "a pull replaces the list";
    } else {
      EXPECT_TRUE(toastShown("我的彩票加载失败，请下拉刷新"));
    }
    EXPECT_EQ(table->contentInset().top, 0);
  }
}

// "客服" opens the web chat in the lottery browser; a record opens its plan; both are counted.
TEST_F(LotteryAccountPages, MyLotteryCustomerServiceAndARecordAreTappedAndCounted) {
  auto statistics = std::make_shared<RecordingStatistics>();
  YRKPageJumpServices::setShared(statistics);
  struct Restore {
    ~Restore() { YRKPageJumpServices::setShared(nullptr); }
  } restore;
  test::ScopedDefault chat("LotteryCustomerServiceChat",
                           fnd::Value("https://127.0.0.1:9/webchat/index.php?companyID=7&jid=lt&enterurl=mine"));
  seedTickets(2);
  auto mine = push<YRKLTMyLotteryViewController>();
  ASSERT_TRUE(wait([&] { return mine->records().recordCount(0) == 2; }));
  settle();
  ui::test::Driver driver;
  auto service = ui::test::find(*mine->view(), ui::test::Query::withIdentifier("lottery-customer-service"));
  ASSERT_TRUE(service);
  EXPECT_EQ(ui::test::textOf(*service), "客服");
  ASSERT_TRUE(driver.tap(*service));
  pass();
  auto browser = std::dynamic_pointer_cast<YRKLTBrowserViewController>(nav->topViewController());
  ASSERT_TRUE(browser) << "the chat opens in the lottery browser";
  EXPECT_EQ(browser->urlString(), "https://127.0.0.1:9/webchat/index.php?companyID=7&jid=lt&enterurl=mine");
  EXPECT_EQ(statistics->codes, (std::vector<int64_t>{4407}));
  nav->popViewController(false);
  pass();

  auto table = mine->table();
  table->layoutIfNeeded();
  auto cell = table->cellForRowAtIndexPath({0, 0});
  ASSERT_TRUE(cell);
  ASSERT_TRUE(driver.tap(*cell));
  pass();
  EXPECT_EQ(statistics->codes, (std::vector<int64_t>{4407, 4405}));
}

TEST_F(LotteryAccountPages, AGuestSeesTheWelcomePageAndResultsReachOnlyALiveOpener) {
  // A guest, as a logout leaves the user: no login and no lottery account.
  DLUserManagement::sharedDLUserManagement().saveUserInfo(
      fnd::Value::dictionary({{"uik_isLogin", false}, {"uik_userId", ""}}));
  auto mine = push<YRKLTMyLotteryViewController>();
  auto welcome = std::dynamic_pointer_cast<YRKLTMyTicketsWelcomeViewController>(nav->topViewController());
  ASSERT_TRUE(welcome);
  EXPECT_EQ(mine->labelMoney()->text(), "0.00元");
  EXPECT_EQ(welcome->accountDelegate(), mine);
  DLUserManagement::sharedDLUserManagement().saveUserInfo(
      fnd::Value::dictionary({{"uik_isLogin", true}, {"uik_userId", kUserId}}));
  welcome->processAccountResult(YRKLTAccountResult::kLoggedIn);
  pass();
  EXPECT_EQ(nav->topViewController(), mine) << "result 0 brings my lottery back";
  // Mended: the page came back empty; the account and lists now load at once.
  EXPECT_TRUE(wait([&] { return mine->labelMoney()->text() != "0.00元"; })) << mine->labelMoney()->text();
  auto orphan = CMViewController::create<YRKLTMyTicketsWelcomeViewController>();
  {
    auto gone = CMViewController::create<YRKLTMyLotteryViewController>();
    orphan->setAccountDelegate(gone);
  }
  orphan->processAccountResult(YRKLTAccountResult::kLoggedIn);  // nobody to tell: nothing happens
  EXPECT_FALSE(orphan->accountDelegate());
}

// The account pages as the person sees them on the lottery server, in both themes.
TEST_F(LotteryAccountPages, Gallery) {
  seedTickets(6);
  // One ticket on the issue on sale, bought with the numbers it is drawn with, drawn a day later.
  {
    auto page = openPayment(order(2));
    ASSERT_TRUE(page);
    pressPay(*page, kPassword);
    ASSERT_TRUE(wait([&] { return page->state() == YRKLTPaymentViewController::State::Paid; }));
    pass();
    closeAlerts(0);
    serverTime += 86400;
  }
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t startTheme = themes.themeIndex();
  const std::pair<uint64_t, const char*> variants[] = {{1, "light"}, {0, "dark"}};
  auto shot = [&](const std::string& name, const char* theme) {
    pass(1);
    settle();
    quillon::gallery::checkWindowGolden(*window, __FILE__, "LotteryAccount", name + "_" + theme);
  };
  for (const auto& [index, theme] : variants) {
    SCOPED_TRACE(theme);
    themes.changeThemeWithIndex(index);
    YRKLTMyLotteryViewController::resetRefreshClock();
    auto mine = push<YRKLTMyLotteryViewController>();
    ASSERT_TRUE(wait([&] { return mine->records().recordCount(0) == 7 && mine->records().recordCount(1) == 1; }));
    const char* lists[] = {"MyLotteryAll", "MyLotteryWon", "MyLotteryWaiting", "MyLotteryChase"};
    for (int i = 0; i < 4; ++i) {
      mine->segmentBar()->setSelectedIndex(i);
      shot(lists[i], theme);
    }
    auto funds = push<YRKLTMyFundsViewController>();
    ASSERT_TRUE(wait([&] { return funds->list(1).size() == 9; }));
    shot("FundDetails", theme);
    nav->popToViewController(bet, false);
    pass();

    auto recharge = push<YRKLTRechargeViewController>();
    shot("Recharge", theme);
    auto verify = CMViewController::create<YRKLTVerifierPhoneNumberViewController>();
    verify->setTipText("您的帐号安全性低，为了确保您的资金安全，请验证手机");
    nav->pushViewController(verify, false);
    shot("PhoneVerification", theme);
    auto completed = CMViewController::create<YRKLTImproveCompletedViewController>();
    completed->setOperationText("验证成功!", "您可以使用验证过的手机号进行帐号找回");
    nav->pushViewController(completed, false);
    shot("ImproveCompleted", theme);
    nav->popToViewController(bet, false);
    pass();

    // The page shows only while no password has been accepted in the run.
    DLUserManagement::sharedDLUserManagement().setPayPassword("");
    auto enough = openPayment(order(2, "000"));
    ASSERT_TRUE(enough);
    shot("PaymentEnough", theme);
    nav->popToViewController(bet, false);
    pass();
    DLUserManagement::sharedDLUserManagement().setPayPassword("");
    auto little = openPayment(order(50000, "000"));
    ASSERT_TRUE(little);
    ASSERT_TRUE(wait([&] { return alertSaying("对不起，您的余额不足，请先充值！") != nullptr; }));
    shot("PaymentTooLittle", theme);
    alertSaying("对不起，您的余额不足，请先充值！")->dismissWithClickedButtonIndex(0, false);
    nav->popToViewController(bet, false);
    pass();

    DLUserManagement::sharedDLUserManagement().saveUserInfo(fnd::Value::dictionary({{"uik_isLogin", false}}));
    push<YRKLTMyLotteryViewController>();
    shot("Welcome", theme);
    DLUserManagement::sharedDLUserManagement().saveUserInfo(fnd::Value::dictionary({{"uik_isLogin", true}}));
    nav->popToViewController(bet, false);
    pass();
  }
  themes.changeThemeWithIndex(startTheme);
}

// My lottery's "分享": the panel and its cover over the window each press, then a capture of the
// screen to WeChat and, with the network reachable, to Weibo with the selected segment's text and
// the product's mobile website; leaving the page takes the panel away.
TEST_F(LotteryAccountPages, MyLotterySharesACaptureWithTheTextOfTheSelectedSegment) {
  quillon::peers::AccountService service{{"Qk7#m2Lp9vX4t8Za", nullptr, nullptr, {}, nullptr, {}}};
  quillon::peers::AccountWebServer kits{service};
  ASSERT_TRUE(kits.start());
  const std::string folder = fnd::Sandbox::tmp() + "/my-lottery-shares";
  kits.setShareFolder(folder);
  test::ScopedShareKits shareKits(kits.baseUrl(), "wxmylottery", "wbmylottery");
  test::ScopedDefault site("ProductMobileWebsite", fnd::Value("https://m.quillon.example"));
  struct RemoveShares {
    std::string folder;
    ~RemoveShares() { std::filesystem::remove_all(folder); }
  } removeShares{folder};

  auto mine = push<YRKLTMyLotteryViewController>();
  ASSERT_TRUE(wait([&] { pass(0.1); return mine->userInfo() != nullptr; }));
  for (int press = 0; press < 2; ++press) {
    mine->rightItemPressed();
    ASSERT_TRUE(mine->share());
    EXPECT_TRUE(mine->share()->isShown()) << "each press shows it, press " << press;
    EXPECT_TRUE(window->viewWithTag(YRKLTUIUtil::kCoverViewTag)) << "the cover over the window";
  }
  mine->share()->hide();
  EXPECT_FALSE(window->viewWithTag(YRKLTUIUtil::kCoverViewTag));

  auto tap = [&](int64_t tag) {
    mine->rightItemPressed();
    mine->share()->shareView()->buttonTapped(tag);
    settle();
    EXPECT_FALSE(mine->share()->isShown());
  };
  tap(YRKShareView::kWXSession);
  ASSERT_TRUE(wait([&] { return kits.shares().size() == 1; }, 20));
  EXPECT_EQ(kits.shares()[0].scene, 0);
  EXPECT_EQ(kits.shares()[0].kind, "image");
  EXPECT_FALSE(kits.shares()[0].image.empty()) << "a capture of the screen";

  test::ScopedShareKits::setReachable(false);
  tap(YRKShareView::kWeibo);
  EXPECT_EQ(ui::ToastCenter::shared().currentText(), "无网络链接，请检查网络");
  EXPECT_EQ(kits.shares().size(), 1u);

  test::ScopedShareKits::setReachable(true);
  const std::pair<int, std::string> segments[] = {
      {1, "嘿嘿，中奖中到手软的节奏！奖金不嫌多！来云澄彩票，再买一注，你也赶紧试试手气吧！ https://m.quillon.example"},
      {2, "我刚在云澄彩票买了一注彩票，就等开奖了！求被500w砸中！你也来试试运气吧！ https://m.quillon.example"}};
  for (const auto& [segment, text] : segments) {
    SCOPED_TRACE(segment);
    mine->segmentBar()->setSelectedIndex(segment);
    const size_t before = kits.shares().size();
    tap(YRKShareView::kWeibo);
    ASSERT_TRUE(wait([&] { return kits.shares().size() == before + 1; }, 20));
    EXPECT_EQ(kits.shares().back().kit, "weibo");
    EXPECT_EQ(kits.shares().back().text, text);
  }

  // Another page over it: the panel does not stay on the window.
  mine->rightItemPressed();
  push<YRKLTMyFundsViewController>();
  EXPECT_FALSE(mine->share()->isShown());
  EXPECT_FALSE(window->viewWithTag(YRKLTUIUtil::kCoverViewTag));
}

TEST_F(LotteryAccountPages, MyLotteryShareGallery) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t startTheme = themes.themeIndex();
  const std::pair<uint64_t, const char*> variants[] = {{1, "light"}, {0, "dark"}};
  for (const auto& [index, theme] : variants) {
    SCOPED_TRACE(theme);
    themes.changeThemeWithIndex(index);
    YRKLTMyLotteryViewController::resetRefreshClock();
    auto mine = push<YRKLTMyLotteryViewController>();
    ASSERT_TRUE(wait([&] { pass(0.1); return mine->userInfo() != nullptr; }));
    mine->rightItemPressed();
    pass(1);
    settle();
    quillon::gallery::checkWindowGolden(*window, __FILE__, "LotteryAccount", std::string("MyLotteryShare_") + theme);
    mine->share()->hide();
    nav->popToViewController(bet, false);
    pass();
  }
  themes.changeThemeWithIndex(startTheme);
}

TEST_F(LotteryAccountPages, TheWebPayPageEscapesItsValuesAndItsReturnCompletesTheRecharge) {
  using quillon::peers::LotteryPayPage;
  // The session of the token the in-app browser appends (its user's name as the page shows it).
  LotteryPayPage pay(lottery.accounts(), [](const std::string& token) -> std::optional<LotteryPayPage::Session> {
    if (token != "T1") return std::nullopt;
    return LotteryPayPage::Session{"quill<script>", kUserId};
  });
  auto get = [&](const std::string& target) {
    quillon::peers::HttpRequest request;
    request.method = "GET";
    request.target = target;
    return pay.handle(request);
  };
  const std::string address = YRKLTAccountRequests::webPayAddress("/lottery/index.php", "quill", "50", 2, "quillon");
  const auto page = get(address + "&token=T1");
  ASSERT_EQ(page.status, 200);
  const std::string body(page.body.begin(), page.body.end());
  EXPECT_NE(body.find("quill&lt;script&gt;"), std::string::npos);
  EXPECT_EQ(body.find("<script>"), std::string::npos) << "no value reaches the page as markup";
  struct Refused {
    const char* query;
    int status;
  } refused[] = {{"r=pay&yrkaccount=quill&paymoney=1e9&paytype=2&callbackurl=quillon&token=T1", 400},
                 {"r=pay&yrkaccount=quill&paymoney=-5&paytype=2&callbackurl=quillon&token=T1", 400},
                 {"r=pay&yrkaccount=quill&paymoney=5&paytype=2&callbackurl=javascript%3Aalert(1)%2F%2F&token=T1", 400},
                 {"r=pay&yrkaccount=quill&paymoney=5&paytype=9&callbackurl=quillon&token=T1", 400},
                 {"r=paid&yrkaccount=quill&paymoney=50&paytype=3&callbackurl=quillon", 400},
                 {"r=pay&yrkaccount=quill&paymoney=50&paytype=3&callbackurl=quillon&token=NoToken", 401}};
  for (const auto& r : refused) EXPECT_EQ(get(std::string("/lottery/index.php?") + r.query).status, r.status) << r.query;
  EXPECT_DOUBLE_EQ(lottery.accounts().cash(kUserId), 10) << "a refused page pays nothing";

  // The card row opens the pay page with the user's browser token; that page fills the
  // session's account.
  test::ScopedDefault payServer("LotteryPayServer", fnd::Value("https://127.0.0.1:18651"));
  user.logIn("quill", fnd::Value::dictionary({{"uik_userId", kUserId}, {"uik_pwd", kPassword}, {"uik_mobile", "13800138000"},
                                              {kUikBrowserToken, "T1"}}));
  auto recharge = push<YRKLTRechargeViewController>();
  ASSERT_TRUE(wait([&] { return !lottery.openedRequests().empty(); }));
  settle();
  ASSERT_TRUE(wait([&] { return recharge->hasBaseline(); }));
  recharge->choosePayMode(2);
  settle();
  auto browser = std::dynamic_pointer_cast<YRKLTBrowserViewController>(nav->topViewController());
  ASSERT_TRUE(browser) << "the card pays in the lottery browser";
  const std::string opened = browser->urlString();
  const std::string prefix = "https://127.0.0.1:18651";
  EXPECT_EQ(opened, YRKLTAccountRequests::webPayAddress(prefix + "/lottery/index.php", "quill", "100", 3,
                                                        YRKAppContext::sharedInstance().urlScheme()) +
                        "&token=T1");
  ASSERT_EQ(opened.rfind(prefix, 0), 0u) << opened;
  const auto card = get(opened.substr(prefix.size()));
  ASSERT_EQ(card.status, 200);
  // "确认支付" of that page.
  const std::string cardBody(card.body.begin(), card.body.end());
  const size_t link = cardBody.find("id=\"pay\" href=\"");
  ASSERT_NE(link, std::string::npos);
  const size_t from = link + std::string("id=\"pay\" href=\"").size();
  std::string confirm = cardBody.substr(from, cardBody.find('"', from) - from);
  for (size_t amp; (amp = confirm.find("&amp;")) != std::string::npos;) confirm.replace(amp, 5, "&");
  const auto paid = get(confirm);
  ASSERT_EQ(paid.status, 302);
  std::string location;
  for (const auto& [name, value] : paid.headers)
    if (name == "Location") location = value;
  EXPECT_TRUE(YRKLTAccountRequests::rechargeFinished(location)) << location;
  EXPECT_EQ(get(confirm).status, 302);
  EXPECT_DOUBLE_EQ(lottery.accounts().cash(kUserId), 110) << "paid once";
  test::NotificationCounter refreshes("observeRefreshRecords");
  recharge->browserFinished(fnd::Value(location));
  ASSERT_TRUE(wait([&] { return refreshes.count() == 1; }));
}

TEST(LotteryAccountPasswordFields, DigestUnlessThirtyTwoCharactersAndEmptyStaysEmpty) {
  struct Row {
    std::string in, out;
  } rows[] = {
      {"", ""},
      {"secret", "5ebe2294ecd0e0f08eab7690d2a6ee69"},
      {"0123456789abcdef0123456789abcdef", "0123456789abcdef0123456789abcdef"},
  };
  for (const auto& row : rows) EXPECT_EQ(YRKLTAccountBaseViewController::passwordDigest(row.in), row.out) << row.in;
  EXPECT_EQ(YRKLTAccountBaseViewController::passwordField(""), fnd::Bytes{}) << "an empty field goes out empty";
}

TEST(LotteryAccountBookOrders, ATokenPaysOneOrderAndAShortfallTakesNothing) {
  LotteryServer lottery{LotteryServer::Options{[] { return int64_t{1735700000}; }, "20261228"}};
  LotteryAccountBook& book = lottery.accounts();
  book.openAccount("7", "u", 5, 3);
  const auto token = book.answer207("7", fnd::Value::dictionary({{"type", "114"}}));
  ASSERT_EQ(token.error, "0");
  EXPECT_EQ(token.data["CoinAmt"].intValue(), 3);
  const std::string t = token.data["buytoken"].str();
  // `notes` 3D notes of 2 yuan.
  auto orderWith = [&](const std::string& tok, int notes) {
    std::string numbers;
    for (int i = 0; i < notes; ++i) numbers += (i ? ";" : "") + std::to_string(100 + i);
    return fnd::Value::dictionary({{"type", 1102}, {"gameTypeId", 1}, {"lotteryUserId", "7"}, {"buytoken", tok},
                                   {"quantity", notes}, {"betOrderNumbers", numbers}, {"totalAmount", 2 * notes},
                                   {"isUserCoin", true}, {"gameId", "2025001"}});
  };
  const auto paid = book.order(204, orderWith(t, 2));
  EXPECT_EQ(paid.error, "0");
  // Project ids are numbers, as the ticket and plan requests send them back; the records and
  // the project's address carry the same one.
  ASSERT_TRUE(paid.data["projectid"].isNumber()) << paid.data.description();
  const int64_t project = paid.data["projectid"].intValue();
  EXPECT_GT(project, 0);
  EXPECT_EQ(paid.data["url"].str(), "https://127.0.0.1/lottery/project?id=" + std::to_string(project));
  const auto records = book.answer207("7", fnd::Value::dictionary({{"type", "112"}, {"recordtype", "0"},
                                                             {"pageNumber", "1"}, {"pageSize", "20"}}));
  ASSERT_EQ(records.data["list"].count(), 1u);
  EXPECT_TRUE(records.data["list"][0]["ProjectId"].isNumber());
  EXPECT_EQ(records.data["list"][0]["ProjectId"].intValue(), project);
  EXPECT_EQ(book.order(204, orderWith(t, 2)).error, "2") << "a buy token pays one order";
  EXPECT_DOUBLE_EQ(book.cash("7"), 4) << "coins first, then cash";
  EXPECT_EQ(book.coins("7"), 0u);
  const auto second = book.answer207("7", fnd::Value::dictionary({{"type", "1114"}}));
  EXPECT_EQ(book.order(204, orderWith(second.data["buytoken"].str(), 3)).error, "1");
  EXPECT_DOUBLE_EQ(book.cash("7"), 4) << "a shortfall takes nothing";
  const auto other = book.answer207("7", fnd::Value::dictionary({{"type", "114"}}));
  auto stolen = orderWith(other.data["buytoken"].str(), 1);
  stolen.set("lotteryUserId", "8");
  EXPECT_EQ(book.order(204, stolen).error, "2") << "a token is its user's";
  EXPECT_EQ(book.tickets("7").size(), 1u);
}

}  // namespace YRKLTAccountPages_test
}  // namespace yrk
