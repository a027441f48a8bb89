// The coin recharge over the loopback services: the payment service (HTTPS, orders priced by
// product id), the user service's 3008 payment packets, the Alipay and WeChat applications'
// fakes and the store's. Each way ends in the coins credited once and the opener asked for the
// new balance; failures show their texts and credit nothing; a purchase whose confirmation
// failed is confirmed after a restart.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AccountServiceTestSupport.h"
#include "DLMsgCenterModuleBase.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Json.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/RunLoop.h"
#include "Foundation/Sandbox.h"
#include "Foundation/Uuid.h"
#include "IapBuy.h"
#include "SMLog.h"
#include "LoopbackTls.h"
#include "PayPeer.h"
#include "SDK/AlipaySDK.h"
#include "SDK/StoreKit.h"
#include "SDK/WXApi.h"
#include "TlsTrust.h"
#include "UIKit/AlertView.h"
#include "UIKit/Application.h"
#include "UIKit/NavigationController.h"
#include "UIKit/ProgressHUD.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKCommonWebView.h"
#include "YRKHpPayOrderResp.h"
#include "YRKHpPaymentViewController.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace LivePay_test {

using quillon::peers::AccountWebServer;
using quillon::peers::PayPeer;

// The outside applications return through the application's URL entry; this delegate hands the
// addresses to the kits as the application's URL handler does.
struct KitReturns : ui::ApplicationDelegate, sdk::WXApiDelegate {
  // A return that says 9000 for a payment still under way (8000), as anything that opens the
  // application's address may say.
  bool forgeSuccess = false;
  // The source application decides the road. Returns from "com.alipay.iphoneclient" go to the
  // Alipay kit, and returns from other sources go to the WeChat kit with this object as its
  // delegate, so a WeChat answer comes back through onResp below.
  bool openURL(ui::Application&, const std::string& url, const std::string& source) override {
    if (source == "com.alipay.iphoneclient") {
      // The address arrives as a const reference, so the forged variant is made in a copy; without
      // forgeSuccess the copy is passed on unchanged.
      std::string returned = url;
      // The rewrite needs both the flag and a "resultStatus=8000" in the address. Old and new text
      // have the same length, so the rest of the address keeps its place, and returns with another
      // status pass through even while the flag is set.
      if (const size_t at = returned.find("resultStatus=8000"); forgeSuccess && at != std::string::npos)
        returned.replace(at, std::string("resultStatus=8000").size(), "resultStatus=9000");
      sdk::AlipaySDK::processOrderWithPaymentResult(returned, nullptr);
      return true;
    }
    return sdk::WXApi::handleOpenURL(url, this);
  }
  // The delegate knows no page: it passes the kit's response on as the object of a notification,
  // so whoever observes that name gets the result.
  void onResp(const std::shared_ptr<fnd::Object>& response) override {
    fnd::NotificationCenter::defaultCenter().post("kWeiXinPayFinishNotification", response);
  }
};

// Amounts come as numbers or as text and must give whole fen without drift from binary fractions.
// "6.005" has 5 as its third decimal, so 600 becomes 601, while "2.0049999" has 4 there and stays
// 200. Negative, malformed and null values give 0 instead of an error.
TEST(LivePayPrices, FenAreWholeFromTheDecimalYuan) {
  const std::pair<fnd::Value, int64_t> cases[] = {
      {fnd::Value(6), 600},        {fnd::Value("0.53"), 53},    {fnd::Value(0.53), 53},
      {fnd::Value("12.5"), 1250},  {fnd::Value("6.005"), 601},  {fnd::Value("98"), 9800},
      {fnd::Value("abc"), 0},      {fnd::Value(-1.0), 0},       {fnd::Value("1.2.3"), 0},
      {fnd::Value(), 0},
      // Only the third decimal rounds: the digits after it change nothing.
      {fnd::Value("0.00505"), 1},  {fnd::Value("2.0049999"), 200},
      {fnd::Value("1000000000.9" + std::string(57, '6') + "99"), int64_t(100000000097)},
  };
  // The JSON form of the yuan value is printed on failure, which tells the text "0.53" from the
  // number 0.53.
  for (const auto& [yuan, fen] : cases) EXPECT_EQ(YRKHpPayOrders::fenOfYuan(yuan), fen) << fnd::json::write(yuan);
}

// An order id in the data is what marks an ordinary order. The first reply has both "orderid" and
// "serialId" and is read as an ordinary order; the second has no order id, so its serial id,
// amount and date fill the store fields. "Err" may be the number 0 or the text "0".
TEST(LivePayPrices, OrderRepliesTellOrdersFromStoreOrders) {
  const YRKHpPayOrderResp paid(fnd::json::parse(
      R"({"Err":0,"Data":{"orderid":"P1","product_name":"60光币","pay_src":"app","serialId":"S9","amount":"6"}})"));
  EXPECT_EQ(paid.order_id, "P1");
  EXPECT_EQ(paid.wxProdName, "60光币");
  EXPECT_TRUE(paid.iSerialId.empty()) << "an order with an order id carries no store fields";
  const YRKHpPayOrderResp store(
      fnd::json::parse(R"({"Err":"0","Data":{"serialId":"S9","amount":"0.53","orderDt":1735689600,"vendor":22}})"));
  EXPECT_EQ(store.iSerialId, "S9");
  EXPECT_EQ(YRKHpPayOrders::fenOfYuan(store.iAmount), 53);
  // 1735689600 seconds after 1970 is 2025-01-01 00:00 UTC. Only the first four characters are
  // compared, so the test doesn't fix the rest of the date's format.
  EXPECT_EQ(store.iOrderDt.substr(0, 4), "2025");
  EXPECT_EQ(store.PaySource, "");
  const YRKHpPayOrderResp refused(fnd::json::parse(R"({"Err":1,"Data":{"Code":404,"Desc":"没有这个商品"}})"));
  EXPECT_EQ(refused.err_Code, 404);
  EXPECT_EQ(refused.err_Desc, "没有这个商品");
  // A null reply also reads as error 0, so ws_err alone doesn't tell a good reply from none at
  // all; a caller has to look at the order fields too.
  EXPECT_EQ(YRKHpPayOrderResp(fnd::Value()).ws_err(), 0);
}

// Fixture that joins the payment peer, the account service and the fake applications into one
// loop. Much of what it sets is process-wide (kit servers, trusted authority, shared IapBuy,
// application delegate), so whatever SetUp replaces needs its counterpart in TearDown, or it leaks
// into the next test.
class LivePayTest : public test::AccountLoopbackTest {
 protected:
  // The base runs first because service, web and module, used below, come from it. The servers and
  // their addresses are then set before IapBuy is created and before the login.
  void SetUp() override {
    AccountLoopbackTest::SetUp();
    const auto certificates = quillon::peers::LoopbackCertificates::make();
    pay.useTls(quillon::peers::LoopbackTlsContext::create(certificates));
    // The peer's certificate comes from an authority made for this test, so the client has to be
    // told to trust it before any HTTPS request can succeed.
    ASSERT_TRUE(TlsTrust::trustAuthorities(certificates.authorityPem));
    // The two callbacks below keep this plain pointer and don't own the service. TearDown
    // therefore stops the peer before the base class is torn down.
    auto* accounts = service.get();
    pay.setTokenCheck([accounts](const std::string& token) { return accounts->nameForToken(token); });
    // The peer credits coins into the same account that the tests read with service->coins, so a
    // balance check covers the whole path from payment to credit.
    pay.setCredit([accounts](const std::string& name, int64_t coins) { accounts->addCoins(name, double(coins)); });
    ASSERT_TRUE(pay.start());
    // The link in the other direction: the account service gets the peer to handle payment packets
    // with, such as the 3008/103 confirmation.
    service->attachPayments(&pay);
    // The overrides are kept in a vector of the fixture so that they outlive SetUp and last until
    // TearDown clears them.
    settings.push_back(std::make_unique<test::ScopedDefault>("PayServer", fnd::Value(pay.base())));
    settings.push_back(std::make_unique<test::ScopedDefault>("AlipayClientId", fnd::Value("qtuxikkl")));
    settings.push_back(std::make_unique<test::ScopedDefault>("WeChatPayPartnerId", fnd::Value("1900000109")));
    // Read before registerApp replaces it; TearDown registers the saved identifier again.
    savedWeChatId = sdk::WXApi::registeredAppId();
    sdk::WXApi::registerApp("wxquillontest");
    sdk::WXApi::setApplicationServer(web->kitBaseUrl());
    sdk::AlipaySDK::setApplicationServer(web->kitBaseUrl());
    sdk::SKPaymentQueue::setStoreServer(pay.storeBaseUrl());
    // A new folder name for each test keeps the store's queue and the purchase archive apart, so
    // no pending purchase of one test is picked up by another.
    storeFolder = fnd::fs::joinPath(fnd::Sandbox::tmp(), "store-" + fnd::uuidString());
    fnd::fs::createDirectories(storeFolder);
    sdk::SKPaymentQueue::setQueueFolder(storeFolder);
    archive = fnd::fs::joinPath(storeFolder, "kYRKIAPReceipt");
    // The null second option keeps the default order request, which goes to the payment server set
    // above. The alert callback captures the fixture, so TearDown drops this object while the
    // fixture still exists.
    IapBuy::setShared(IapBuy::create({archive, nullptr, [this](const std::string& t, const std::string& m) {
                                        alerts.push_back(t + "|" + m);
                                      }}));
    // The delegate is a raw pointer, here to a member of the fixture, so the former one is kept
    // and put back before that member is destroyed.
    savedDelegate = ui::Application::sharedApplication().delegate();
    ui::Application::sharedApplication().setDelegate(&returns);

    ASSERT_FALSE(login(test::kDemoName, test::kDemoPassword).error);
    ASSERT_FALSE(call([&](YRKAccountCallback done) { module->doGetBrowserVerifyTokenWithCompetition(done); }).error);
    ASSERT_TRUE(DLUserManagement::sharedDLUserManagement().isLogin());

    ui::WindowRegistry::shared().reset();
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    // A plain page lies at the bottom of the stack, so the recharge page can be popped and a
    // closed page shows as a change of topViewController.
    nav = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    ui::setRootViewController(*window, nav);
  }
  // Runs even when an ASSERT ended SetUp early, which is why window is checked for null before
  // use.
  void TearDown() override {
    ui::Application::sharedApplication().setDelegate(savedDelegate);
    if (window) ui::setRootViewController(*window, nullptr);
    IapBuy::setShared(nullptr);
    sdk::SKPaymentQueue::setQueueFolder("");
    sdk::SKPaymentQueue::setStoreServer("");
    sdk::AlipaySDK::setApplicationServer("");
    sdk::WXApi::setApplicationServer("");
    sdk::WXApi::registerApp(savedWeChatId);
    // Detached before the peer stops, so the account service no longer refers to it during the
    // rest of the teardown.
    service->attachPayments(nullptr);
    pay.stop();
    TlsTrust::trustAuthorities("");
    settings.clear();
    // The archive lies in this folder too, so one removal clears both the queue and the pending
    // purchases.
    fnd::fs::remove(storeFolder);
    AccountLoopbackTest::TearDown();
  }

  // Opens the page as a room page does: the completion asks for the balance again.
  std::shared_ptr<YRKHpPaymentViewController> openPage(int64_t balance) {
    // The completion stands in for the page that opened the recharge. It counts its calls and
    // reads the balance at that moment, so a completion that comes before the coins are credited
    // shows up as an old balance.
    YRKHpPaymentViewController::open(balance, [this] {
      ++finished;
      shownBalance = static_cast<int64_t>(service->coins(test::kDemoName));
    });
    std::shared_ptr<YRKHpPaymentViewController> page;
    // Opening takes clock time and queued work, so both are driven in turn, up to 10 steps of 0.3,
    // or 3 seconds on the test clock. If the page never reaches the top, the result is null and
    // the caller's ASSERT reports it.
    for (int i = 0; i < 10 && !page; ++i) {
      (*net.clock)->advanceStepwise(0.3);
      settle();
      page = std::dynamic_pointer_cast<YRKHpPaymentViewController>(nav->topViewController());
    }
    return page;
  }
  // Runs the main loop until the dispatch queues are idle or the limit of 5 is reached. The
  // outcome is dropped, so reaching the limit is not itself a failure.
  void settle() { fnd::RunLoop::main().runUntil([] { return fnd::DispatchQueue::allIdle(); }, 5); }
  // False means that the limit of 10 passed without the condition holding; callers wrap it in
  // ASSERT_TRUE.
  bool waitFor(const std::function<bool()>& condition) {
    return fnd::RunLoop::main().runUntil(condition, 10);
  }
  // Alerts live in windows of their own, so the registry is emptied and the test's main window is
  // then shown again.
  void dismissAlerts() {
    ui::WindowRegistry::shared().reset();
    window->makeKeyAndVisible();
  }
  // The texts of the alerts on screen.
  std::string alertText() {
    // Alerts are joined as "title/message|", so a test can search for a piece of text without
    // knowing which alert, or which of its two parts, holds it.
    std::string out;
    for (const auto& w : ui::WindowRegistry::shared().visibleWindows())
      for (const auto& sub : w->subviews())
        if (auto panel = std::dynamic_pointer_cast<ui::AlertPanelView>(sub)) out += panel->title() + "/" + panel->message() + "|";
    return out;
  }
  // Returns copies in the order in which the peer recorded them, counted from the start of the
  // test; a caller interested in one step compares with an earlier count.
  std::vector<PayPeer::Request> orderRequests(const std::string& path) {
    std::vector<PayPeer::Request> out;
    for (const auto& r : pay.requests())
      if (r.path == path) out.push_back(r);
    return out;
  }

  PayPeer pay;
  KitReturns returns;
  ui::ApplicationDelegate* savedDelegate = nullptr;
  std::string savedWeChatId;
  std::vector<std::unique_ptr<test::ScopedDefault>> settings;
  std::string storeFolder, archive;
  std::vector<std::string> alerts;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<ui::NavigationController> nav;
  int finished = 0;
  int64_t shownBalance = -1;
};

TEST_F(LivePayTest, EachPaymentWayEndsInTheNewBalance) {
  struct Case {
    int32_t payType;
    const char* product;
    double rmb;
    const char* storeId;
    const char* price;  // the order's price text (none for the store)
    int64_t coins;
    const char* success;
  };
  // Type 2 is Alipay, priced in yuan ("price=6&"); type 1 is WeChat Pay, priced in fen
  // ("price=600&", and 0.53 yuan gives "price=53&"); type 0 is the store, which goes by its own
  // product id. The store row has a null price and must stay last, because the order check below
  // pairs rows with orders by index.
  const Case cases[] = {
      {2, "hv60", 6, "", "price=6&", 60, "您已成功购买"},
      {1, "hv60", 6, "", "price=600&", 60, "您已成功购买"},
      {1, "hv5", 0.53, "", "price=53&", 5, "您已成功购买"},
      {0, "hv300", 30, "com.quillon.coins300", nullptr, 300, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.product + std::string(" by ") + std::to_string(c.payType));
    finished = 0;
    // Read anew for each row, since the balance grows by 60, 60, 5 and 300 as the loop goes on.
    const auto before = static_cast<int64_t>(service->coins(test::kDemoName));
    auto page = openPage(before);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->labelHvd()->text(), std::to_string(before) + " 光币");
    page->doHpPaymentWithInfo(fnd::Value::dictionary({{"rmb", c.rmb}, {"subid", c.product}, {"code", c.storeId}}),
                              c.payType);
    ASSERT_TRUE(waitFor([&] { return finished > 0; })) << alertText();
    // Work still queued gets its chance to run before the count is checked, so a second completion
    // would be noticed.
    settle();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(shownBalance, before + c.coins);
    // The store row has no success text, so its alert is not checked.
    if (*c.success) {
      EXPECT_NE(alertText().find(c.success), std::string::npos) << alertText();
    }
    // Closing the page may be animated, so the clock is stepped until another page is on top, for
    // at most 3 seconds.
    for (int i = 0; i < 10 && nav->topViewController() == page; ++i) {
      (*net.clock)->advanceStepwise(0.3);
      settle();
    }
    EXPECT_NE(nav->topViewController(), page) << "the page closes after a payment";
    dismissAlerts();
  }
  // Every order went with the token in the header only, and at the price of its way.
  const auto orders = orderRequests(PayPeer::kOrderPath);
  // Three orders for four rows: the store purchase takes its order from a different path.
  ASSERT_EQ(orders.size(), 3u);
  for (size_t i = 0; i < orders.size(); ++i) {
    // Searching backwards from position 0 tests for a prefix. The "&" in the expected text
    // matters: without it "price=6" would also match "price=600".
    EXPECT_EQ(orders[i].query.rfind(cases[i].price, 0), 0u) << orders[i].query;
    EXPECT_EQ(orders[i].query.find("token"), std::string::npos);
    EXPECT_FALSE(orders[i].token.empty());
  }
  EXPECT_TRUE(IapBuy::sharedIapBuy().iapRecords().empty());
}

// Covers a cancelled and a failed payment for each way, plus an order the payment server refuses
// and a product the store doesn't know. In each row the page must stay open and be ready for
// another try.
TEST_F(LivePayTest, FailedPaymentsShowTheirTextAndCreditNothing) {
  struct Case {
    AccountWebServer::PayMode mode;
    PayPeer::StoreMode store;
    int32_t payType;
    const char* product;
    const char* code;
    const char* text;
  };
  using M = AccountWebServer::PayMode;
  using S = PayPeer::StoreMode;
  // The first mode steers the Alipay and WeChat fakes, the second the store. "free" fails at the
  // order itself, before any application opens; "com.quillon.none" is unknown to the store and so
  // ends with 300101, the code for a missing order.
  const Case cases[] = {
      {M::Cancelled, S::Success, 2, "hv60", "", "购买澄光币失败"},
      {M::Failed, S::Success, 2, "hv60", "", "购买澄光币失败"},
      {M::Cancelled, S::Success, 1, "hv60", "", "用户取消购买"},
      {M::Failed, S::Success, 1, "hv60", "", "购买澄光币失败:retcode = -1"},
      {M::Paid, S::Success, 2, "free", "", "获取订单信息失败404:没有这个商品"},
      {M::Paid, S::Cancel, 0, "hv60", "com.quillon.coins60", "购买失败:(2)用户取消购买"},
      {M::Paid, S::Failure, 0, "hv60", "com.quillon.coins60", "购买失败:(0)"},
      {M::Paid, S::Success, 0, "hv60", "com.quillon.none", "购买失败:(300101)获取订单信息失败,请稍后再试"},
  };
  const auto before = service->coins(test::kDemoName);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Both modes are set in every row, so nothing carries over from the row before.
    web->setPayMode(c.mode);
    pay.setStoreMode(c.store);
    auto page = openPage(0);
    ASSERT_TRUE(page);
    page->doHpPaymentWithInfo(fnd::Value::dictionary({{"rmb", 6.0}, {"subid", c.product}, {"code", c.code}}), c.payType);
    ASSERT_TRUE(waitFor([&] { return alertText().find(c.text) != std::string::npos; })) << alertText();
    EXPECT_FALSE(page->paying());
    // The counter isn't reset in the loop, so it also proves that no earlier row's completion came
    // late.
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(nav->topViewController(), page) << "the page stays";
    nav->popViewController(false);
    // Needed between rows: the first two expect the same text, and an alert left on screen would
    // satisfy the second at once.
    dismissAlerts();
  }
  // The balance was read once before the loop, so this covers all the rows together.
  EXPECT_EQ(service->coins(test::kDemoName), before);
  EXPECT_TRUE(IapBuy::sharedIapBuy().iapRecords().empty());
}

// The outside applications return through an address any application may open: a success
// return for an order the payment service has not paid is no purchase.
TEST_F(LivePayTest, ASuccessReturnForAnOrderTheServerHasNotPaidIsNoPurchase) {
  web->setPayMode(AccountWebServer::PayMode::Pending);  // the applications keep the orders
  struct Road {
    const char* name;
    int32_t payType;
  } roads[] = {{"Alipay 9000 for 8000", 2}, {"WeChat Pay 0 of another application", 1}};
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    // The peer keeps every request of the test, so the check below needs the count from before
    // this road.
    const size_t askedBefore = orderRequests(PayPeer::kOrderStatePath).size();
    // Only the Alipay return is forged by the delegate. The WeChat road sends its own success
    // address further down.
    returns.forgeSuccess = road.payType == 2;
    auto page = openPage(0);
    ASSERT_TRUE(page);
    page->doHpPaymentWithInfo(fnd::Value::dictionary({{"rmb", 6.0}, {"subid", "hv60"}}), road.payType);
    if (road.payType == 1) {
      // The payment has gone to the WeChat application, which never comes back.
      ASSERT_TRUE(waitFor([&] {
        auto hud = ui::ProgressHUD::HUDForView(*page->view());
        return hud && hud->labelText() == "正在支付...";
      }));
      // The WeChat source name leads openURL to the WeChat kit, with ret=0 as the result. The wait
      // above makes sure that a payment is under way before this return arrives.
      ui::Application::sharedApplication().handleOpenURL("wxquillontest://pay/?returnKey=&ret=0", "com.tencent.xin");
    }
    ASSERT_TRUE(waitFor([&] { return alertText().find("购买澄光币失败") != std::string::npos; })) << alertText();
    settle();
    EXPECT_EQ(alertText().find("您已成功购买"), std::string::npos) << alertText();
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(page->paying());
    EXPECT_EQ(nav->topViewController(), page) << "the page stays";
    const auto asked = orderRequests(PayPeer::kOrderStatePath);
    ASSERT_EQ(asked.size(), askedBefore + 1) << "the order's state is asked of the payment service";
    EXPECT_FALSE(asked.back().token.empty());
    nav->popViewController(false);
    dismissAlerts();
  }
  returns.forgeSuccess = false;
  // Paid later, they are credited once by the payment service's own record.
  const auto before = service->coins(test::kDemoName);
  // Both roads left an unpaid order for hv60, so settling them gives 2 orders and 2 x 60 = 120
  // coins.
  EXPECT_EQ(web->settlePending(), 2u);
  EXPECT_EQ(service->coins(test::kDemoName), before + 120);
}

TEST_F(LivePayTest, APaymentIsSentOncePerActionAndOtherTypesDoNothing) {
  web->setPayMode(AccountWebServer::PayMode::Pending);  // the Alipay application keeps the order
  auto page = openPage(0);
  ASSERT_TRUE(page);
  const fnd::Value info = fnd::Value::dictionary({{"rmb", 6.0}, {"subid", "hv60"}});
  // Type 3 matches none of the payment ways and must end before an order is requested.
  page->doHpPaymentWithInfo(info, 3);
  settle();
  EXPECT_TRUE(orderRequests(PayPeer::kOrderPath).empty());
  // The three calls run back to back, with no turn of the main loop between them, so the page must
  // mark itself as paying at once and not when the order's reply arrives. The third call shows
  // that this also holds across payment ways.
  page->doHpPaymentWithInfo(info, 2);
  page->doHpPaymentWithInfo(info, 2);
  page->doHpPaymentWithInfo(info, 1);
  ASSERT_TRUE(waitFor([&] { return alertText().find("购买澄光币失败") != std::string::npos; }));
  EXPECT_EQ(orderRequests(PayPeer::kOrderPath).size(), 1u) << "taps while one is under way are ignored";
  // The pending payment is paid later: the coins arrive once, the opener hears nothing.
  const auto before = service->coins(test::kDemoName);
  EXPECT_EQ(web->settlePending(), 1u);
  // Settling again finds nothing left to pay, so the 60 coins can't be added twice.
  EXPECT_EQ(web->settlePending(), 0u);
  EXPECT_EQ(service->coins(test::kDemoName), before + 60);
  EXPECT_EQ(finished, 0);
}

// Follows a purchase over a restart: the store is paid, the confirmation fails, the record is
// archived, and a new object reads it back and confirms it.
TEST_F(LivePayTest, APurchaseWhoseConfirmationFailedIsConfirmedAfterARestart) {
  // Makes the server answer 3008/103 with status 2, so the money is taken but the coins are not
  // credited.
  service->forceStatus(3008, 103, 2);
  auto page = openPage(0);
  ASSERT_TRUE(page);
  const auto before = service->coins(test::kDemoName);
  page->doHpPaymentWithInfo(fnd::Value::dictionary({{"rmb", 98.0}, {"subid", "hv980"}, {"code", "com.quillon.coins980"}}), 0);
  ASSERT_TRUE(waitFor([&] { return alertText().find("购买失败:(308103)服务器异常") != std::string::npos; })) << alertText();
  settle();
  EXPECT_EQ(service->coins(test::kDemoName), before);
  ASSERT_EQ(IapBuy::sharedIapBuy().iapRecords().size(), 1u);
  // A copy, not a reference: the IapBuy that owns the record is released below, while the serial
  // id and receipt are still needed at the end.
  const YRKIapRequest record = IapBuy::sharedIapBuy().iapRecords().begin()->second;
  EXPECT_EQ(record.status, YRKIapRequest::kPaid);
  // The order's amount is in fen, so 98 yuan is 9800.
  EXPECT_EQ(record.reqInfo["amount"].intValue(), 9800);
  EXPECT_TRUE(sdk::SKPaymentQueue::defaultQueue().transactions().empty()) << "finished once its record was kept";
  const std::string kept = fnd::fs::readText(archive).value_or("");
  EXPECT_NE(kept.find(record.serialId()), std::string::npos);
  EXPECT_EQ(kept.find(test::kDemoPassword), std::string::npos) << "no password with the pending purchases";

  // A new process: the pending purchase is read back and confirmed at the market connection.
  IapBuy::setShared(nullptr);
  // The order imitates a restart: the old object is gone before the store's queue is reloaded, and
  // the forced failure is lifted before the new object exists, so its first attempt can succeed.
  sdk::SKPaymentQueue::defaultQueue().reloadAfterRestart();
  service->forceStatus(3008, 103, std::nullopt);
  // The same archive path is what joins the two lives of the purchase; the record must be there
  // right after creation, before any request.
  IapBuy::setShared(IapBuy::create({archive, nullptr, nullptr}));
  ASSERT_EQ(IapBuy::sharedIapBuy().iapRecords().size(), 1u);
  // The connection notification triggers the retry at once, without a wait for the 30-second
  // timer.
  fnd::NotificationCenter::defaultCenter().post(kDLDataManagementDidConnectToMarketServer);
  ASSERT_TRUE(waitFor([&] { return IapBuy::sharedIapBuy().iapRecords().empty(); }));
  EXPECT_EQ(service->coins(test::kDemoName), before + 980);
  // The removal has to reach the file as well, or the next start would send the same purchase
  // again.
  EXPECT_EQ(fnd::fs::readText(archive).value_or(""), "{}");
  // Confirming the same receipt again credits nothing.
  IapBuy::sharedIapBuy().endProcess();
  // The peer answers Credited for a receipt it already knows, so a client that missed the first
  // reply can still end its record; the next check shows that the coins stay as they were.
  EXPECT_EQ(pay.confirmReceipt(record.serialId(), record.iapReceipt, test::kDemoName), PayPeer::Confirm::Credited);
  EXPECT_EQ(service->coins(test::kDemoName), before + 980);

  // The purchase's steps are on the purchase channel of the second logger, each under its
  // function and line.
  const std::string log = fnd::fs::readText(SMLogFilePath(kIapBuyLogChannel)).value_or("");
  // Each text is searched with a line break before it, so it has to stand at the start of a log
  // line and not merely somewhere inside one.
  for (const char* line : {"IapBuy addPayment：", "IapBuy DoYrkRecharge:", "-----服务器异常，充值失败:",
                           "IapBuy RechargeAgain:", "IapBuy RechargeAgainSuccess:"})
    EXPECT_NE(log.find(std::string("\r\n") + line), std::string::npos) << line;
  EXPECT_NE(log.find("[IapBuyLog]"), std::string::npos);
  EXPECT_NE(log.find("#Line:"), std::string::npos);
  EXPECT_EQ(log.find(test::kDemoPassword), std::string::npos);
}

}  // namespace LivePay_test
}  // namespace yrk

namespace yrk {
namespace LivePay_gallery {

// The payment server's product page as it serves it (three of its products).
constexpr char kProducts[] =
    "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>光币充值</title></head><body><h1>光币充值</h1><ul>"
    "<li>60光币 ￥6 <a href=\"?yrk_browser_url&screen=182&code=0\">支付宝</a> "
    "<a href=\"?yrk_browser_url&screen=182&code=1\">微信支付</a> <a href=\"?yrk_browser_url&screen=185\">应用内购买</a></li>"
    "<li>300光币 ￥30 <a href=\"?yrk_browser_url&screen=182&code=0\">支付宝</a> "
    "<a href=\"?yrk_browser_url&screen=182&code=1\">微信支付</a> <a href=\"?yrk_browser_url&screen=185\">应用内购买</a></li>"
    "<li>980光币 ￥98 <a href=\"?yrk_browser_url&screen=182&code=0\">支付宝</a> "
    "<a href=\"?yrk_browser_url&screen=182&code=1\">微信支付</a> <a href=\"?yrk_browser_url&screen=185\">应用内购买</a></li>"
    "</ul></body></html>";

ui::ViewControllerPtr rechargePage() {
  auto page = CMViewController::create<YRKHpPaymentViewController>();
  page->setHvd(1288);
  auto nav = std::make_shared<ui::NavigationController>(page);
  // Asking for the view makes the page load it, which has to happen before nestWebView is used on
  // the next line.
  page->view();
  // The qualified name calls the base class's version directly, past any override in the page's
  // own web view. The base address gives the relative "?yrk_browser_url..." links something to
  // resolve against.
  page->nestWebView()->ui::WebView::loadHTMLString(kProducts, "https://127.0.0.1/pay/prodiossb");
  return nav;
}

QUILLON_GALLERY_PAGE(LivePay, RechargePage, rechargePage);

}  // namespace LivePay_gallery
}  // namespace yrk
