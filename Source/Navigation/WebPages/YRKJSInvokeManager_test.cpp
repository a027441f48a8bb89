// The JavaScript bridge end to end: a page served by the loopback web page server calls the
// bridge, its interface-3005 requests go over the market channel to the loopback market server
// and the replies are evaluated back in the page; the fixed operation table with the URLs it
// ignores; injection and setUser only for allow-listed pages and only until the first load.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "DLTestSupport.h"
#include "Foundation/Json.h"
#include "Foundation/NotificationCenter.h"
#include "SubInterfacePeerJson.h"
#include "UIKit/UITest.h"
#include "UIKit/ViewController.h"
#include "WebPageServer.h"
#include "YRKCommonWebView.h"
#include "YRKJSInvokeManager.h"
#include "YRKSubInterTestSupport.h"
#include "YRKUIThemeManger.h"
#include "testing/WebPagesTestSupport.h"

namespace yrk {
namespace YRKJSInvokeManager_test {

using quillon::peers::SubInterfacePeerJson;
using webpages_test::PageScripts;
using webpages_test::RecordingWebServices;
using webpages_test::ScopedServices;

const std::string kBase = webpages_test::kTrustedBase;

class MenuHost : public ui::ViewController, public YRKJSMenuHost {
 public:
  void handleInvokerJSON(const std::string& json) override { menus.push_back(json); }
  std::vector<std::string> menus;
};

bool settled(ui::HeadlessWebEngine& engine) { return !engine.isLoading() && !engine.html().empty(); }

TEST(YRKJSBridgeRoad, PageCallsReachTheMarketServerAndEachReplyItsOwnCallback) {
  ScopedServices scoped(std::make_shared<RecordingWebServices>());
  scoped.services->user = "u1";
  test::SubInterfaceLoopback net;
  SubInterfacePeerJson json(net.peer);
  ASSERT_TRUE(net.start());
  json.setItemHandler(3005, 199, 1, [](const fnd::Value&, const fnd::Value& data) {
    return SubInterfacePeerJson::plainItem(SubInterfacePeerJson::header(199, 1, fnd::Value::dictionary({{"error", "0"}})),
                                           fnd::Value::dictionary({{"echo", data.stringFor("q")}}));
  });
  quillon::peers::WebPageServer web;
  ASSERT_TRUE(web.start());
  web.requirePageHeader("headerfeild", "yrktv-ios-");

  auto view = YRKCommonWebView::create({0, 0, 375, 600});
  auto* engine = view->headlessEngine();
  engine->setFetchHook(webpages_test::loopbackFetchHook(web.port()));
  view->loadRequest(kBase + "/bridge.html");
  ASSERT_TRUE(test::waitUntil([&] { return settled(*engine); }));
  EXPECT_EQ(web.requestsFor("/bridge.html").size(), 1u);
  EXPECT_FALSE(web.requestsFor("/bridge.html")[0].refused);

  // Two 3005 calls leave before either reply is back (and an rtmenu call without a browser page).
  PageScripts page(*engine);
  EXPECT_EQ(page.runOnload(), 3u);
  ASSERT_TRUE(test::waitUntil(
      [&] { return page.callbackTexts("onData").size() == 1 && page.callbackTexts("onSecond").size() == 1; }, 10));
  const fnd::Value first = fnd::json::parse(page.callbackTexts("onData")[0]);
  const fnd::Value second = fnd::json::parse(page.callbackTexts("onSecond")[0]);
  EXPECT_EQ(first[0]["data"].stringFor("echo"), "first") << page.callbackTexts("onData")[0];
  EXPECT_EQ(second[0]["data"].stringFor("echo"), "second") << page.callbackTexts("onSecond")[0];
  // Each answer is one line (a line break in its quoted Base64 would make the script an error).
  for (const auto& script : page.scripts())
    if (script.rfind("onData(", 0) == 0) { EXPECT_EQ(script.find_first_of("\r\n"), std::string::npos) << script; }
  // Both requests reached the server (in whatever order the channel sent them).
  auto texts = json.requestTexts(3005);
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<std::string>{R"([{"header":{"service":199,"type":1},"data":{"q":"first"}}])",
                                             R"([{"header":{"service":199,"type":1},"data":{"q":"second"}}])"}));
  EXPECT_EQ(view->jsinvokerManager()->dataRequest()->pendingCount(), 0u);
  EXPECT_EQ(page.countScripts("setUser("), 1u);

  // The Base64 of the reply text, as the page's callback gets it.
  json.setRawAnswer(3005, std::string(R"({"a":1})"));
  ASSERT_TRUE(page.call("callAppWithChannelAndJsonAndCallbackFunc", {"3005", "[]", "onPlain"}));
  ASSERT_TRUE(test::waitUntil([&] { return page.countScripts("onPlain(") == 1; }, 10));
  EXPECT_EQ(page.countScripts("onPlain('eyJhIjoxfQ==')"), 1u);
}

class BridgeTest : public webpages_test::WebPagesFixture {
 protected:
  void SetUp() override {
    WebPagesFixture::SetUp();
    host = std::make_shared<MenuHost>();
    host->view()->setFrame({0, 0, 375, 667});
    view = YRKCommonWebView::create({0, 0, 375, 600});
    host->view()->addSubview(view);
    engine = view->headlessEngine();
    closeObserver = fnd::NotificationCenter::defaultCenter().addObserverForName(
        kYRKJSCloseWebViewNotification, nullptr, [this](const fnd::Notification&) { ++closes; });
  }
  void TearDown() override {
    fnd::NotificationCenter::defaultCenter().removeObserver(closeObserver);
    WebPagesFixture::TearDown();
  }
  void open(const std::string& url) {
    engine->setPage(url, "<html><head><title>t</title></head></html>");
    view->loadRequest(url);
    ASSERT_TRUE(test::waitUntil([&] { return settled(*engine); }));
    driver.runUntilIdle();
  }

  std::shared_ptr<MenuHost> host;
  YRKCommonWebViewPtr view;
  ui::HeadlessWebEngine* engine = nullptr;
  std::shared_ptr<fnd::Object> closeObserver;
  int closes = 0;
};

TEST_F(BridgeTest, FixedTableRunsTheListedOperationsAndIgnoresTheRest) {
  open(kBase + "/p");
  PageScripts page(*engine);
  EXPECT_EQ(page.injected(), YRKJSInvoker::pageOperations());

  EXPECT_TRUE(page.call("closeWebView", {}));
  EXPECT_EQ(closes, 1);
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t theme = themes.themeIndex();
  EXPECT_TRUE(page.call("callAppThemeChange", {}));
  EXPECT_NE(themes.themeIndex(), theme);
  EXPECT_TRUE(page.call("callAppThemeChange", {}));
  EXPECT_EQ(themes.themeIndex(), theme);

  // Arguments holding ":" and "%" arrive unchanged; the menu goes to the page holding the view.
  EXPECT_TRUE(page.call("callAppWithChannelAndJsonAndCallbackFunc", {"rtmenu", "[{\"a\":\"x:%41\"}]", ""}));
  EXPECT_EQ(host->menus, std::vector<std::string>{"[{\"a\":\"x:%41\"}]"});

  auto& manager = *view->jsinvokerManager();
  const std::string closeOp = "yrkapp-js:YrkAppJs:closeWebView";
  const std::string ignored[] = {
      "yrkapp-js:Other:closeWebView",                                  // unknown interface
      "yrkapp-js:YrkAppJs:dealloc",                                    // not in the table
      "yrkapp-js:YrkAppJs:" + PageScripts::encode("closeWebView:"),    // not in the table
      closeOp + ":" + PageScripts::encode("s:1"),                      // more arguments than taken
      "yrkapp-js:YrkAppJs:" + PageScripts::encode("callAppWithChannel:AndJson:AndCallbackFunc:") + ":s",  // odd list
      closeOp + ":%zz",                                                // undecodable
      "yrkapp-js:YrkAppJs:closeWebView:a:b",                           // too many parts
  };
  for (const auto& url : ignored) {
    SCOPED_TRACE(url);
    EXPECT_FALSE(manager.webViewShouldStardLoadWithAbsoluteString(url, kBase + "/p"));
  }
  EXPECT_EQ(closes, 1);
  // A bad callback name is never evaluated.
  EXPECT_TRUE(page.call("callAppWithChannelAndJsonAndCallbackFunc", {"3005", "[]", "alert(1)//"}));
  EXPECT_EQ(manager.dataRequest()->pendingCount(), 0u);
  // Fewer arguments than taken leave the rest absent; an unknown channel does nothing.
  EXPECT_TRUE(manager.webViewShouldStardLoadWithAbsoluteString(
      "yrkapp-js:YrkAppJs:" + PageScripts::encode("callAppWithChannel:AndJson:AndCallbackFunc:") + ":" +
      PageScripts::encode("s:other"),
      kBase + "/p"));
  EXPECT_EQ(host->menus.size(), 1u);
}

TEST_F(BridgeTest, OnlyAllowListedPagesGetTheBridgeAndTheUser) {
  services->loggedIn = true;
  services->user = "u1";
  services->server = "srv-token";
  open("https://evil.test/p");
  PageScripts page(*engine);
  EXPECT_TRUE(page.injected().empty());
  EXPECT_EQ(page.countScripts("setUser("), 0u);
  // A hand-made bridge URL from that page is ignored too.
  EXPECT_FALSE(engine->fireNavigation("yrkapp-js:YrkAppJs:closeWebView", ui::WebNavigationType::Other, false));
  EXPECT_EQ(closes, 0);

  auto fresh = YRKCommonWebView::create();
  auto* e = fresh->headlessEngine();
  e->setPage(kBase + "/one", "<html></html>");
  e->setPage(kBase + "/two", "<html></html>");
  fresh->loadRequest(kBase + "/one");
  ASSERT_TRUE(test::waitUntil([&] { return settled(*e) && PageScripts(*e).countScripts("setUser(") == 1; }));
  PageScripts first(*e);
  EXPECT_EQ(first.countScripts(";(function () {\nwindow.YRKAppJS"), 1u);
  EXPECT_EQ(first.countScripts(
                R"(YRKAppJS.inject("YrkAppJs", ["callAppWithChannel:AndJson:AndCallbackFunc:", "closeWebView", "callAppThemeChange"]);)"),
            1u);
  // A second page in the same view gets neither the bridge nor another setUser.
  fresh->loadRequest(kBase + "/two");
  ASSERT_TRUE(test::waitUntil([&] { return settled(*e) && e->currentRequest().url == kBase + "/two"; }));
  driver.runUntilIdle();
  EXPECT_EQ(first.countScripts(";(function () {\nwindow.YRKAppJS"), 1u);
  EXPECT_EQ(first.countScripts("setUser("), 1u);
  EXPECT_TRUE(fresh->jsinvokerManager()->oneceLoad());
}

// A call is judged by the document that made it (a frame has its own origin), never by a load
// under way; what goes back reaches the page only while that page is still shown.
TEST_F(BridgeTest, CallsAreJudgedByTheirDocumentAndAnswersByThePageTheyReach) {
  const std::string close = "yrkapp-js:YrkAppJs:closeWebView";
  const auto other = ui::WebNavigationType::Other;
  open(kBase + "/p");
  // A frame of an outside host in the allow-listed page: ignored. An allow-listed frame in an
  // outside page: honoured.
  EXPECT_FALSE(engine->fireNavigation(close, other, false, "https://evil.test/ad.html"));
  EXPECT_EQ(closes, 0);
  open("https://evil.test/p");
  EXPECT_FALSE(engine->fireNavigation(close, other, false, kBase + "/frame.html"));
  EXPECT_EQ(closes, 1);
  // A call whose document is unknown: ignored.
  EXPECT_FALSE(engine->fireNavigation(close, other, false, std::string()));
  EXPECT_EQ(closes, 1);

  // The outside page, while an allow-listed page is loading in its place, is still the caller.
  engine->setAutoComplete(false);
  view->ui::WebView::loadRequest(kBase + "/p");
  ASSERT_EQ(view->request().url, kBase + "/p");
  EXPECT_FALSE(engine->fireNavigation(close, other, false));
  EXPECT_EQ(closes, 1);
  view->stopLoading();

  // setUser goes out for the allow-listed page that finished loading; when another page is shown
  // by the time it is delivered, it is dropped.
  services->user = "u1";
  auto fresh = YRKCommonWebView::create();
  auto* e = fresh->headlessEngine();
  e->setAutoComplete(false);
  e->setPage(kBase + "/one", "<html></html>");
  e->setPage("https://evil.test/next", "<html></html>");
  fresh->ui::WebView::loadRequest(kBase + "/one");
  e->completePendingLoad();
  fresh->ui::WebView::loadRequest("https://evil.test/next");
  e->completePendingLoad();
  driver.runUntilIdle();
  EXPECT_EQ(PageScripts(*e).countScripts("setUser("), 0u);
}

TEST(YRKJSInvokeManager, UserObjectLeavesOutMissingValues) {
  auto services = std::make_shared<RecordingWebServices>();
  ScopedServices scoped(services);
  services->version = "9.1.0";
  EXPECT_EQ(fnd::json::write(YRKJSInvokeManager::userInfoObject()), R"({"user":"","clientVersion":"9.1.0","client":"1"})");
  services->device = "dev";
  services->user = "u";
  services->nick = "n";
  services->server = "t";
  EXPECT_EQ(fnd::json::write(YRKJSInvokeManager::userInfoObject()),
            R"({"mac":"dev","user":"u","nick":"n","token":"t","clientVersion":"9.1.0","client":"1"})");
  services->device.clear();
  EXPECT_EQ(fnd::json::write(YRKJSInvokeManager::userInfoObject()),
            R"({"user":"u","nick":"n","token":"t","clientVersion":"9.1.0","client":"1"})");
}

TEST(YRKJSInvokeManager, CallbackNames) {
  for (const char* good : {"onData", "app.cb_1", "$cb"}) EXPECT_TRUE(YRKJSInvokeManager::isCallbackName(good)) << good;
  for (const char* bad : {"", "alert(1)//", "a;b", "1cb", ".x", "x.", "a b", "x'"})
    EXPECT_FALSE(YRKJSInvokeManager::isCallbackName(bad)) << bad;
}

}  // namespace YRKJSInvokeManager_test
}  // namespace yrk
