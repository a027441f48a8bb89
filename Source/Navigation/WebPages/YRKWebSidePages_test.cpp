// The web tab page (login panel, reload at most every 300 seconds), the post page (the form
// bytes, token and version, the POST to the loopback web page server and the returned page),
// the developer web page's leaving, and the developer page's timer, which stops with the page.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DLMsgCenterModuleBase.h"
#include "DLTestSupport.h"
#include "Foundation/Clock.h"
#include "Foundation/NotificationCenter.h"
#include "UIKit/NavigationController.h"
#include "UIKit/URLCache.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "WebPageServer.h"
#include "YRKProjectContext.h"
#include "YRKWebSidePages.h"
#include "testing/YRKLoginCallbackPageTestSupport.h"
#include "testing/WebPagesTestSupport.h"

namespace yrk {
namespace YRKWebSidePages_test {

using webpages_test::RecordingWebServices;

// The post tests rely on this host being allow-listed: a form sent here carries the token part.
const std::string kBase = webpages_test::kTrustedBase;

using SidePagesTest = webpages_test::WebPagesWindowFixture;

// The page is built with needLogin left at its default of true, so the first showing must take the
// login branch even though an address is set.
TEST_F(SidePagesTest, WebTabShowsTheLoginPanelAndReloadsAtMostEveryFiveMinutes) {
  fnd::ScopedVirtualClock clock;
  auto tab = CMViewController::create<YRKTovRaWebViewController>();
  tab->setUrl(kBase + "/topic");
  nav->pushViewController(tab, false);
  driver.runUntilIdle();
  EXPECT_FALSE(tab->noLoginView()->isHidden());
  EXPECT_TRUE(tab->webView()->isHidden());
  EXPECT_TRUE(tab->webView()->headlessEngine()->loads().empty());

  services->loggedIn = true;
  auto other = CMViewController::create<CMViewController>();
  // Covering the tab with another page and popping that page makes the tab appear again, which is
  // the event that may reload it. Each step runs until idle so that one transition ends before the
  // next begins.
  auto showAgain = [&] {
    nav->pushViewController(other, false);
    driver.runUntilIdle();
    nav->popViewController(false);
    driver.runUntilIdle();
  };
  showAgain();
  EXPECT_TRUE(tab->noLoginView()->isHidden());
  EXPECT_FALSE(tab->webView()->isHidden());
  // No time was advanced since the logged-out showing, so this load also proves that a showing
  // stopped by the login panel does not use up the 300 seconds.
  ASSERT_EQ(tab->webView()->headlessEngine()->loads().size(), 1u);
  clock.clock().advance(200);
  showAgain();
  EXPECT_EQ(tab->webView()->headlessEngine()->loads().size(), 1u);
  // 200 + 101 = 301 seconds since the load, just past the limit. The showing at 200 must not have
  // restarted the count, or only 101 seconds would have passed and no second load would come.
  clock.clock().advance(101);
  showAgain();
  EXPECT_EQ(tab->webView()->headlessEngine()->loads().size(), 2u);
}

TEST(YRKPostWebViewController, FormBytes) {
  // One entry of each kind: a text, raw bytes that are not valid text, and a number, which must
  // leave no part in the form.
  fnd::Value body = fnd::Value::dictionary({{"a", "1"}, {"pic", fnd::Value::data(fnd::Bytes{0xFF, 0xD8})}, {"n", 5}});
  const fnd::Bytes form = YRKPostWebViewController::formData(body);
  // Each part ends with its own line break and the closing boundary brings another, so a blank
  // line stands before the end. The comparison is byte for byte, spelling and spaces of the type
  // list included.
  const std::string expected =
      "--0xKhTmLbOuNdArY\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n1\r\n"
      "--0xKhTmLbOuNdArY\r\nContent-Disposition: form-data; name=\"pic\"; filename=\"upLoadImage_pic.png\"\r\n"
      "Content-Type:image/jpge,image/gif, image/jpeg, image/pjpeg, image/pjpeg, image/png\r\n\r\n\xFF\xD8\r\n"
      "\r\n--0xKhTmLbOuNdArY--";
  EXPECT_EQ(std::string(form.begin(), form.end()), expected);
  YRKPostWebViewController page(kBase + "/form", form);
  EXPECT_EQ(page.headers(), (std::vector<std::pair<std::string, std::string>>{
                                {"Content-Type", "multipart/form-data; boundary=0xKhTmLbOuNdArY"},
                                {"Content-Length", std::to_string(form.size())}}));
}

TEST_F(SidePagesTest, PostPageSendsItsFormOnceAndShowsTheReply) {
  quillon::peers::WebPageServer web;
  ASSERT_TRUE(web.start());
  services->webBase = web.urlFor("");

  EXPECT_FALSE(YRKPostWebViewController::redirectWithUrl(kBase + "/form", fnd::Value::dictionary(), false, false));
  EXPECT_FALSE(YRKPostWebViewController::redirectWithUrl("", fnd::Value::dictionary({{"a", "1"}}), false, false));
  // Token wanted, nobody logged in: the login page instead.
  EXPECT_FALSE(YRKPostWebViewController::redirectWithUrl(kBase + "/form", fnd::Value::dictionary({{"a", "1"}}), true, true));
  // A single recorded call shows that the empty form and the empty address were refused silently,
  // and that only the missing login led to a push.
  EXPECT_EQ(services->calls, std::vector<std::string>{"push none"});

  services->loggedIn = true;
  auto page = YRKPostWebViewController::redirectWithUrl(kBase + "/form", fnd::Value::dictionary({{"a", "1"}}), true, true);
  ASSERT_TRUE(page);
  // The title comes from the returned page, so once it shows, the server has already taken the
  // form and its parts can be read without more waiting.
  ASSERT_TRUE(test::waitUntil([&] { return page->title() == "表单已收到"; }, 10));
  ASSERT_EQ(web.forms().size(), 1u);
  const auto parts = web.forms()[0];
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0].name, "a");
  EXPECT_EQ(parts[1].name, "token");
  // No browser token has been set on the services yet, so the fallback text is sent.
  EXPECT_EQ(std::string(parts[1].data.begin(), parts[1].data.end()), "aaa");
  EXPECT_EQ(parts[2].name, "version");

  // Outside the allow-list the form goes without the token.
  auto outside = fnd::Value::dictionary({{"a", "1"}});
  // A recognisable token makes a leak easy to find in the bytes. The login from above still holds,
  // so the page is built instead of giving way to the login page.
  services->token = "secret";
  auto other = YRKPostWebViewController::redirectWithUrl("https://evil.test/form", outside, true, false);
  ASSERT_TRUE(other);
  const std::string sent(other->body().begin(), other->body().end());
  EXPECT_EQ(sent.find("secret"), std::string::npos);
  // The whole part must be missing; a token part holding only the fallback would fail here.
  EXPECT_EQ(sent.find("name=\"token\""), std::string::npos);
}

TEST_F(SidePagesTest, LeavingTheDeveloperWebPageEmptiesTheSharedURLCache) {
  auto& cache = ui::URLCache::shared();
  // The cache is shared by the whole process, so both capacities are set first; the zeros checked
  // at the end can then only come from leaving the page.
  cache.setDiskCapacity(ui::URLCache::kDefaultDiskCapacity);
  cache.setMemoryCapacity(ui::URLCache::kDefaultMemoryCapacity);
  int removed = 0;
  cache.setRemover([&] { ++removed; });
  auto page = CMViewController::create<TestWebViewController>(kBase + "/t");
  nav->pushViewController(page, false);
  driver.runUntilIdle();
  EXPECT_EQ(removed, 0);
  nav->popViewController(false);
  driver.runUntilIdle();
  EXPECT_EQ(removed, 1);
  EXPECT_EQ(cache.diskCapacity(), 0u);
  EXPECT_EQ(cache.memoryCapacity(), 0u);
}

// Token wanted and nobody logged in: the login page opens instead of the post page, and a
// login takes the person back off it.
TEST_F(SidePagesTest, PostPageLoginIsPoppedAfterALogin) {
  struct Shell : YRKProjectShell {
    std::shared_ptr<ui::ViewController> newLoginViewController() const override {
      return CMViewController::create<test::TestLoginPage>();
    }
  };
  struct ShellScope {
    ShellScope() { YRKProjectContext::sharedInstance().setShell(std::make_shared<Shell>()); }
    // The project context outlives the test, so the destructor takes the shell out again even when
    // a failed assertion returns early.
    ~ShellScope() { YRKProjectContext::sharedInstance().setShell(nullptr); }
  } shell;
  // Null here means that no post page was made; the login page has still been pushed, as the next
  // steps check.
  EXPECT_FALSE(YRKPostWebViewController::redirectWithUrl(kBase + "/form", fnd::Value::dictionary({{"a", "1"}}), true, false));
  driver.runUntilIdle();
  auto login = std::dynamic_pointer_cast<test::TestLoginPage>(nav->topViewController());
  ASSERT_TRUE(login);
  login->loginSucceeded();
  driver.runUntilIdle();
  EXPECT_NE(nav->topViewController(), login);
  // Only the page below the login is left: the login does not resume the redirect, so no post page
  // follows it.
  EXPECT_EQ(nav->viewControllers().size(), 1u);
}

TEST_F(SidePagesTest, DeveloperTimerStopsWithThePage) {
  fnd::ScopedVirtualClock clock;
  int connects = 0;
  auto observer = fnd::NotificationCenter::defaultCenter().addObserverForName(
      kDLDataManagementDidConnectToMarketServer, nullptr, [&](const fnd::Notification&) { ++connects; });
  // The inner block drops the test's own reference at its end, so this pointer shows whether
  // anything else, such as the timer, still keeps the page alive.
  std::weak_ptr<YRKTestWebViewController> weak;
  {
    auto page = CMViewController::create<YRKTestWebViewController>();
    weak = page;
    nav->pushViewController(page, false);
    driver.runUntilIdle();
    EXPECT_EQ(page->title(), "WEBSOCKET");
    driver.advance(2);
    // The timer is already running, but its ticks post nothing while the flag is off.
    EXPECT_EQ(connects, 0);
    page->handleBtnP();
    driver.advance(3);
    // Three seconds may hold two or three ticks, depending on where the timer stands in its
    // second.
    EXPECT_GE(connects, 2);
    page->handleSubs();
    EXPECT_EQ(services->calls.back(), "advert");
    nav->popViewController(false);
    driver.runUntilIdle();
    // The test still holds the page here, so it was leaving the screen that stopped the timer, not
    // the destructor.
    EXPECT_FALSE(page->timer()->isValid());
  }
  driver.runUntilIdle();
  EXPECT_TRUE(weak.expired());
  // The flag was never turned off, so an unchanged count means that the ticks themselves have
  // ended.
  const int seen = connects;
  driver.advance(3);
  EXPECT_EQ(connects, seen);
  // The observer's block refers to a local counter, so it must be removed before the test returns.
  fnd::NotificationCenter::defaultCenter().removeObserver(observer);
}

}  // namespace YRKWebSidePages_test
}  // namespace yrk
