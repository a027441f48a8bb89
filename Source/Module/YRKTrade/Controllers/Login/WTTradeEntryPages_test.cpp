// The disclaimer's phone binding against the loopback marketing service, the account-opening
// page's allow-list, the protocol page and the third-app notice.
#include <gtest/gtest.h>

#include "UIKit/Application.h"
#include "WTJZYMZSMViewController.h"
#include "WTNetViewController.h"
#include "WTSecurityCompanyListController.h"
#include "WTTradeEntryPages.h"
#include "WTTradeLoginController.h"
#include "testing/TradeTabTestSupport.h"

namespace yrk::wt_trade_entry_pages_test {

using trade_test::kBroker;
using trade_test::kPhone;

// The three characters that carry meaning in a URL query are swapped one for one: "+" becomes "*",
// "/" becomes "-" and "=" becomes ".". So "a+b/c==" turns into "a*b-c.." with its length
// unchanged, and text without these characters passes through as it is.
TEST(WTJZYMZSMViewControllerText, TheBase64TextLosesItsPlusSlashAndEquals) {
  EXPECT_EQ(WTJZYMZSMViewController::base64encRepl("a+b/c=="), "a*b-c..");
  EXPECT_EQ(WTJZYMZSMViewController::base64encRepl("abc"), "abc");
}

// Fixture that points the marketing server address and its key at the loopback peers, so that the
// disclaimer's requests stay on the test machine. Both settings live in the process-wide user
// defaults and therefore have to be taken away again after each test.
class TradeEntryPagesTest : public trade_test::TradeTabTest {
 protected:
  void SetUp() override {
    TradeTabTest::SetUp();
    // A fatal assertion in the base SetUp only leaves that function, so the failure has to be
    // asked for here before the peers are used.
    if (HasFatalFailure()) return;
    auto& defaults = fnd::UserDefaults::standard();
    defaults.setString(peers.webBase(), "TradeActivityServer");
    defaults.setString(quillon::peers::TradePeers::kActivityKey, "YRKTradeActivityKey");
  }
  void TearDown() override {
    auto& defaults = fnd::UserDefaults::standard();
    // The list also covers keys that the pages write themselves, such as the broker's "JZYPhoneNO"
    // entry stored by a successful binding. One left behind would be found by the next test.
    for (const std::string& key : {std::string("TradeActivityServer"), std::string("YRKTradeActivityKey"),
                                   std::string("TradeOpenAccountUrl"), std::string("AccountInfo"),
                                   std::string(kBroker) + "JZYPhoneNO"})
      defaults.removeObjectForKey(key);
    TradeTabTest::TearDown();
  }
  std::shared_ptr<WTJZYMZSMViewController> openDisclaimer() {
    // The broker list is shown first so that the disclaimer has a page beneath it, and the broker
    // and phone are set before the push, so they are in place when its view loads.
    showNew<WTSecurityCompanyListController>();
    auto page = std::dynamic_pointer_cast<WTJZYMZSMViewController>(YRKTradePages::make(YRKTradePages::kJZYDisclaimer));
    page->setNameAndNO(kBroker, kPhone);
    push(page);
    return page;
  }
};

// Each agreement binds once; each "成功" stores the phone and opens the login page.
TEST_F(TradeEntryPagesTest, AgreeingBindsThePhoneAndOpensTheLogin) {
  auto page = openDisclaimer();
  EXPECT_TRUE(ui::test::find(ui::test::Query::withText("阅读并同意")));
  EXPECT_EQ(page->title(), "免责申明");
  const auto url = page->activityUrl();
  ASSERT_TRUE(url);
  // "&key=" is five characters long, so adding 5 starts the substring at the first character of
  // the key's value.
  const std::string key = url->substr(url->find("&key=") + 5);
  EXPECT_EQ(key.find_first_of("+/="), std::string::npos);
  // Searching backwards from position 0 can match only at the start, which makes this a test for
  // the prefix.
  EXPECT_EQ(url->rfind(peers.webBase() + "/mktact/services/common/confidentialapi?op=BindingMobile&key=", 0), 0u);

  ASSERT_TRUE(driver.tap(*page->agreeButton()));
  // The peer records the binding before the page has handled the answer, so the wait asks for both
  // the record and the login page on top.
  ASSERT_TRUE(until([&] { return peers.bindings().size() == 1 && topName() == YRKTradePages::kLogin; }, 20)) << topName();
  // A second agreement binds again and leads to the same login page.
  page->submitAction();
  ASSERT_TRUE(until([&] { return peers.bindings().size() == 2; }, 20));
  pass(1);
  EXPECT_EQ(topName(), YRKTradePages::kLogin);
  // The login page looked up in the stack has to be the very object on top, which a comparison of
  // page names alone would not show.
  EXPECT_EQ(YRKTradePages::findLoginPage(shell->nav->viewControllers()), top());
  const fnd::Value record = peers.bindings().back();
  EXPECT_EQ(record.stringFor("Mobile"), kPhone);
  EXPECT_EQ(record.stringFor("UserName"), "yrk-crp-sms");
  EXPECT_EQ(record.stringFor("Channel"), "Web");
  EXPECT_EQ(record.stringFor("SourceNo"), "5");
  EXPECT_EQ(record.stringFor("MarketCode"), "3754");
  EXPECT_EQ(record["Remark"].stringFor("tradeName"), kBroker);
  EXPECT_EQ(fnd::UserDefaults::standard().stringForKey(std::string(kBroker) + "JZYPhoneNO").value_or(""), kPhone);
  auto login = topAs<WTTradeLoginController>();
  ASSERT_TRUE(login);
  EXPECT_EQ(login->currentSecurityName(), kBroker);
}

// The post goes only to a trusted host with the configured key: nothing is sent otherwise.
TEST_F(TradeEntryPagesTest, TheBindingGoesOnlyToATrustedHost) {
  auto page = openDisclaimer();
  auto& defaults = fnd::UserDefaults::standard();
  // Plain http, an https host that is not accepted, and no host at all. In each case the address
  // is refused and a tap brings the unavailable text; the alert is answered so that the next
  // round's tap meets the button again.
  for (const char* host : {"http://activity.example.com", "https://activity.example.com", ""}) {
    SCOPED_TRACE(host);
    defaults.setString(host, "TradeActivityServer");
    EXPECT_FALSE(page->activityUrl());
    ASSERT_TRUE(driver.tap(*page->agreeButton()));
    EXPECT_TRUE(alertSays(WTJZYMZSMViewController::kUnavailableText));
    driver.answerAlert("确定");
  }
  defaults.setString(peers.webBase(), "TradeActivityServer");
  // The host is acceptable again here and only the key is too short, so this refusal comes from
  // the key check alone. The short wait gives a stray post time to arrive before the empty list is
  // checked.
  defaults.setString("short", "YRKTradeActivityKey");
  EXPECT_FALSE(page->activityUrl());
  pass(1);
  EXPECT_TRUE(peers.bindings().empty());
}

// The account-opening page loads only trusted addresses, its start page included.
TEST_F(TradeEntryPagesTest, TheAccountOpeningPageLoadsOnlyTrustedAddresses) {
  struct Case {
    std::string url;
    bool loads;
  };
  // The second case uses https and is still refused, so the scheme alone does not admit an
  // address.
  const std::vector<Case> cases = {{peers.webBase() + "/broker/hall.html", true},
                                   {"https://open.example.com/kh.html", false},
                                   {"http://open.example.com/kh.html", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    auto page = std::dynamic_pointer_cast<JZKHViewController>(
        YRKPageJumpServices::shared().makePage(YRKTradePages::kAccountOpening, fnd::Value::dictionary({{"url", c.url}})));
    ASSERT_TRUE(page);
    show(page);
    EXPECT_EQ(page->title(), "自助开户");
    ASSERT_TRUE(page->closeButton());
    ui::URLRequest request;
    request.url = c.url;
    EXPECT_EQ(page->webViewShouldStartLoadWithRequest(*page->webView(), request, ui::WebNavigationType::LinkClicked),
              c.loads);
    // A refused start address is not kept either: the base address is empty exactly when the page
    // may not load it.
    EXPECT_EQ(page->baseUrl().empty(), !c.loads);
  }
}

// The self-service page comes up in a navigation of its own (as the browser's account-opening
// command presents it) with its form's address, and "关闭" takes that navigation away.
TEST_F(TradeEntryPagesTest, TheSelfServicePageIsClosedByItsCloseButton) {
  auto list = showNew<WTSecurityCompanyListController>();
  auto opening = std::dynamic_pointer_cast<JZKHViewController>(YRKPageJumpServices::shared().makePage(
      YRKTradePages::kAccountOpening, fnd::Value::dictionary({{"url", peers.webBase() + "/broker/kh.html"}})));
  ASSERT_TRUE(opening);
  shell->nav->presentViewController(std::make_shared<ui::NavigationController>(opening), false);
  // Presenting does not build the views at once, so the test waits for the web view before it
  // reads the address and the button.
  ASSERT_TRUE(until([&] { return opening->isViewLoaded() && opening->webView(); }, 10));
  EXPECT_EQ(opening->baseUrl(), peers.webBase() + "/broker/kh.html");
  ASSERT_TRUE(opening->closeButton());
  ASSERT_TRUE(driver.tap(*opening->closeButton()));
  ASSERT_TRUE(until([&] { return !shell->nav->presentedViewController(); }, 5));
  EXPECT_EQ(top(), list);
}

// The list given to setURL is read by position: the first element is the title and the fourth the
// address. A list with the title alone must leave the requested address empty.
TEST_F(TradeEntryPagesTest, TheProtocolPageLoadsTheFourthElement) {
  auto page = CMViewController::create<WTprotocolContent>();
  page->setURL({"产品协议", "p1", "web", peers.webBase() + "/broker/hall.html"});
  show(page);
  EXPECT_EQ(page->title(), "产品协议");
  EXPECT_EQ(page->requestedUrl(), peers.webBase() + "/broker/hall.html");
  auto empty = CMViewController::create<WTprotocolContent>();
  empty->setURL({"协议"});
  show(empty);
  EXPECT_TRUE(empty->requestedUrl().empty());
}

// The notice: closing saves nothing, "取消" opens nothing, the first button saves the broker's
// empty account and opens its web page.
TEST_F(TradeEntryPagesTest, TheThirdAppNoticeSavesAndOpensOnlyThroughItsFirstButton) {
  showNew<WTSecurityCompanyListController>();
  auto notice = WTThirdAppAlertViewNew::initWithMsg("回环网页证券", "打开委托", "取消");
  EXPECT_EQ(notice->mStrInfoTitle(), "尊敬的用户：");
  EXPECT_NE(notice->mStrInfoDetail().find("“回环网页证券”"), std::string::npos);
  notice->setTag(2);
  notice->setUrl1(peers.webBase() + "/broker/hall.html");
  notice->showAlertTip();
  ASSERT_TRUE(notice->closeBtn());
  notice->closeAction();
  EXPECT_TRUE(WTUserManagement::tradeLoginAccounts("回环网页证券").empty());
  // The alert's answer is delivered by a direct call with the button's number, 2 for "取消" and 1
  // for the first button. The same notice takes both answers in turn, so the single account found
  // afterwards comes from the second call.
  notice->CustomeAlertViewDismiss(*notice->mAlertTip(), 2);
  EXPECT_EQ(topName(), YRKTradePages::kBrokerList);
  notice->CustomeAlertViewDismiss(*notice->mAlertTip(), 1);
  driver.runUntilIdle();
  EXPECT_EQ(WTUserManagement::tradeLoginAccounts("回环网页证券").size(), 1u);
  auto web = topAs<WTNetViewController>();
  ASSERT_TRUE(web);
  EXPECT_EQ(web->OpenUrl(), peers.webBase() + "/broker/hall.html");
  // With true as the fourth argument the notice is built without a close button.
  EXPECT_FALSE(WTThirdAppAlertViewNew::initWithMsg("x", "a", "b", true)->closeBtn());
}

}  // namespace yrk::wt_trade_entry_pages_test
