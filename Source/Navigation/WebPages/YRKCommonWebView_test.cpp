// The web request record (function, query and special flags with the allow-list), and the
// common web view: themed loads with the client header, the load decision, the token dropped on
// logout, the crop proportions and the picture upload to the loopback web page server.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CMLogMessage.h"
#include "DLTestSupport.h"
#include "Foundation/NotificationCenter.h"
#include "UIKit/Toast.h"
#include "UIKit/URLCache.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "WebPageServer.h"
#include "YRKCommonWebView.h"
#include "YRKUIThemeManger.h"
#include "testing/WebPagesTestSupport.h"

namespace yrk {
namespace YRKCommonWebView_test {

using webpages_test::RecordingWebServices;
using webpages_test::ScopedServices;

// The flag cases rest on this base being https and on the allow-list: the same markers on another
// host, or over plain http, must bring out neither token nor identifiers.
const std::string kBase = webpages_test::kTrustedBase;

TEST(YRKWebReq, FunctionNameNumberAndQuery) {
  struct Case {
    std::string url, baseUrl, funcStr, paramStr;
    std::optional<int64_t> funcVal;
  };
  // The function is the text after the last slash, up to the "?". Without a slash it is the whole
  // text, or empty when a query follows. The base address is filled only when there is a query.
  // The number is given only for a plainly written integer: "0" and "-5" count, but "0123", "12ab"
  // and a value too large for 64 bits leave it unset, not zero or cut short.
  const Case cases[] = {
      {"/app/123?x=1", "/app/123", "123", "?x=1", 123},
      {"/app/0123", "", "0123", "", std::nullopt},
      {"/app/0", "", "0", "", 0},
      {"/app/12ab", "", "12ab", "", std::nullopt},
      {"https://h/x/-5?a", "https://h/x/-5", "-5", "?a", -5},
      {"plain", "", "plain", "", std::nullopt},
      {"abc?x=1", "abc", "", "?x=1", std::nullopt},
      {"/app/99999999999999999999", "", "99999999999999999999", "", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    YRKWebReq req(c.url);
    EXPECT_EQ(req.oUrl(), c.url);
    EXPECT_EQ(req.rUrl(), c.url);
    EXPECT_EQ(req.baseUrl(), c.baseUrl);
    EXPECT_EQ(req.funcStr(), c.funcStr);
    EXPECT_EQ(req.paramStr(), c.paramStr);
    EXPECT_EQ(req.funcVal(), c.funcVal);
    // None of these addresses carries a marker, so the address to load equals the one given and no
    // jump is asked for.
    EXPECT_EQ(req.jumpType(), YRKWebReq::kJumpNone);
  }
}

TEST(YRKWebReq, SpecialFlagsAddValuesOnlyForAllowListedHttps) {
  auto services = std::make_shared<RecordingWebServices>();
  ScopedServices scoped(services);
  // These two values feed the identifier cases. The device "d:1" holds a colon on purpose: it must
  // arrive as "d%3A1".
  services->device = "d:1";
  services->history = "600000";
  struct Case {
    std::string token, url, rUrl;
    int32_t jumpType;
    std::string paramStr = "";
  };
  const std::string evil = "https://evil.test";
  // Flags add up within one number: 257 is 256 with 1, and 1026 is 1024 with 2. The case with 924
  // is 668 plus 256, so it asks for all that 668 does and a required token too, yet off the
  // allow-list only code and version come out. In the first case the "&" of "tk&1" must be
  // escaped, or it would cut the token short and start a new parameter.
  const Case cases[] = {
      // token if any, escaped; the tail stays behind it
      {"tk&1", kBase + "/x?a=1&YRKSPECIAL=32&b=2", kBase + "/x?a=1&token=tk%261&b=2", 5, "&b=2"},
      {"", kBase + "/x?a=1&YRKSPECIAL=32&b=2", kBase + "/x?a=1&token=NoToken&b=2", 5, "&b=2"},
      // token required
      {"", kBase + "/x?YRKSPECIAL=256", kBase + "/x?", 1, "?YRKSPECIAL=256"},
      {"tk", kBase + "/x?YRKSPECIAL=256", kBase + "/x?&token=tk", 5, "?YRKSPECIAL=256"},
      {"", kBase + "/x?YRKSPECIAL=257", kBase + "/x?", 1, "?YRKSPECIAL=257"},
      // open modes
      {"", "SP+3?" + kBase + "/y", kBase + "/y", 3, "?" + kBase + "/y"},
      {"", kBase + "/y?YRKSPECIAL=1026", kBase + "/y?", 2, "?YRKSPECIAL=1026"},
      {"", kBase + "/y?YRKSPECIAL=1024", kBase + "/y?", 4, "?YRKSPECIAL=1024"},
      {"", kBase + "/y?q=SP+3", kBase + "/y?q=SP+3", 0, "?q=SP+3"},
      // identifiers, code and version
      {"", kBase + "/i?YRKSPECIAL=668", kBase + "/i?&code=600000&channel=CH%207&marked=T-9&version=9.1.0&deviceId=d%3A1",
       5, "?YRKSPECIAL=668"},
      // outside the allow-list (or plain http): no token, no identifiers, no login demand
      {"tk", evil + "/i?YRKSPECIAL=924", evil + "/i?&code=600000&version=9.1.0", 5, "?YRKSPECIAL=924"},
      {"", "http://pages.quillon.test/i?YRKSPECIAL=256", "http://pages.quillon.test/i?", 5, "?YRKSPECIAL=256"},
      {"tk", "SP+32?" + evil + "/z", evil + "/z", 5, "?" + evil + "/z"},
      // a marker without a number changes nothing
      {"tk", kBase + "/x?YRKSPECIAL=abc", kBase + "/x?YRKSPECIAL=abc", 0, "?YRKSPECIAL=abc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    // Set before the record is made, because the record puts the token into the address while it
    // is being built.
    services->token = c.token;
    YRKWebReq req(c.url);
    EXPECT_EQ(req.rUrl(), c.rUrl);
    EXPECT_EQ(req.jumpType(), c.jumpType);
    EXPECT_EQ(req.paramStr(), c.paramStr);
    // The original address keeps its marker whatever was added to the address to load, so both
    // forms stay available.
    EXPECT_EQ(req.oUrl(), c.url);
  }
  // A function "0" is not read for flags.
  services->token = "tk";
  // Flag 32 would otherwise give jump type 5 here, as in the first case of the table.
  EXPECT_EQ(YRKWebReq(kBase + "/0?YRKSPECIAL=32").jumpType(), 0);
}

TEST(YRKWebReq, RedactedUrlKeepsNamesOnly) {
  // Values after "=" become "*" in the query and in the fragment alike. A bare name such as "flag"
  // and an empty value have nothing to hide and stay as they are.
  EXPECT_EQ(YRKWebReq::redactedUrl("https://h/p?token=abc&x=1#f=2"), "https://h/p?token=*&x=*#f=*");
  EXPECT_EQ(YRKWebReq::redactedUrl("https://h/p"), "https://h/p");
  EXPECT_EQ(YRKWebReq::redactedUrl("https://h/p?flag&a="), "https://h/p?flag&a=");
}

class WebViewTest : public webpages_test::WebPagesFixture {
 protected:
  void SetUp() override {
    // The base set-up comes first, so the view is made with the fixture's services already there.
    // The engine pointer is borrowed from the view and is good only while that view lives.
    WebPagesFixture::SetUp();
    view = YRKCommonWebView::create({0, 0, 375, 600});
    engine = view->headlessEngine();
  }
  // An empty text stands for "nothing loaded yet"; asking an empty list for its last entry would
  // be undefined.
  std::string lastLoad() const { return engine->loads().empty() ? "" : engine->loads().back().url; }
  void settle() { driver.runUntilIdle(); }

  YRKCommonWebViewPtr view;
  ui::HeadlessWebEngine* engine = nullptr;
};

TEST_F(WebViewTest, ThemedLoadAddsTheThemeParameterAndFollowsThemeSwitches) {
  setTheme(1);
  view->loadRequest(kBase + "/p");
  EXPECT_EQ(lastLoad(), kBase + "/p?themeStyleVs=1");
  // Taken as a copy, since more loads are recorded further down. It shows the whole of a plain
  // load: one header, a 60-second timeout and the protocol's own cache policy.
  const ui::URLRequest first = engine->loads().back();
  EXPECT_EQ(first.headers.at("headerfeild"), "yrktv-ios-9.1.0");
  EXPECT_EQ(first.headers.size(), 1u);
  EXPECT_DOUBLE_EQ(first.timeoutInterval, 60);
  EXPECT_EQ(first.cachePolicy, ui::URLRequestCachePolicy::UseProtocolCachePolicy);
  view->loadRequest(kBase + "/p?x=1");
  // The theme parameter goes in front of the parameters already there: "/p?x=1" is loaded as
  // "/p?themeStyleVs=1&x=1".
  EXPECT_EQ(lastLoad(), kBase + "/p?themeStyleVs=1&x=1");
  EXPECT_EQ(view->yrkReq().oUrl(), kBase + "/p?themeStyleVs=1&x=1");  // the navigation's record

  // A theme switch loads the last page again, in the new theme.
  setTheme(0);
  // The reload in theme 0 takes the parameter out again and keeps "x=1", so repeated switches do
  // not pile up theme parameters.
  EXPECT_EQ(lastLoad(), kBase + "/p?x=1");
  const size_t loads = engine->loads().size();
  view->loadRequest(std::string());  // ignored
  EXPECT_EQ(engine->loads().size(), loads);

  // A page with special flags is not reloaded on a switch.
  view->loadRequest(kBase + "/q?YRKSPECIAL=8");
  // Counted after the flagged page's own load, so an unchanged number means the switch itself
  // started nothing.
  const size_t flagged = engine->loads().size();
  setTheme(1);
  EXPECT_EQ(engine->loads().size(), flagged);
}

TEST_F(WebViewTest, ClientSettingsOfTheLoad) {
  // Theme 0 adds no parameter of its own, so the addresses below show the news page's addition
  // alone.
  setTheme(0);
  view->setUseCache(false);
  view->loadRequest(kBase + "/wap/news/xgfx/ns/ns_sg.html?id=5");
  // The addition joins with "&" when the address has a query and with "?" when it has none, and it
  // is not added a second time when already there.
  EXPECT_EQ(lastLoad(), kBase + "/wap/news/xgfx/ns/ns_sg.html?id=5&kjsg=1");
  EXPECT_EQ(engine->loads().back().cachePolicy, ui::URLRequestCachePolicy::ReloadIgnoringLocalCacheData);
  view->loadRequest(kBase + "/wap/news/xgfx/ns/ns_sg.html");
  EXPECT_EQ(lastLoad(), kBase + "/wap/news/xgfx/ns/ns_sg.html?kjsg=1");
  view->loadRequest(kBase + "/wap/news/xgfx/ns/ns_sg.html?kjsg=1");
  EXPECT_EQ(lastLoad(), kBase + "/wap/news/xgfx/ns/ns_sg.html?kjsg=1");
}

// Only a view without cache empties the shared URL cache when it goes.
TEST_F(WebViewTest, AViewWithoutCacheEmptiesTheSharedURLCacheWhenReleased) {
  auto& cache = ui::URLCache::shared();
  // Views and pages elsewhere in the run can leave the shared cache with no room, which would make
  // the first case below fail.
  cache.setDiskCapacity(ui::URLCache::kDefaultDiskCapacity);
  cache.setMemoryCapacity(ui::URLCache::kDefaultMemoryCapacity);
  int removed = 0;
  cache.setRemover([&] { ++removed; });
  // The view with cache must go first. The one without cache sets the shared room to zero, and
  // nothing in the loop gives it back.
  for (bool useCache : {true, false}) {
    auto other = YRKCommonWebView::create();
    other->setUseCache(useCache);
    // Watches for the real end of the view: if something still held it, the counts below would say
    // nothing about its release.
    std::weak_ptr<YRKCommonWebView> gone = other;
    other.reset();
    driver.runUntilIdle();
    ASSERT_TRUE(gone.expired());
    EXPECT_EQ(removed, useCache ? 0 : 1) << useCache;
    EXPECT_EQ(cache.diskCapacity() == 0 && cache.memoryCapacity() == 0, !useCache) << useCache;
  }
}

class RefusingDelegate : public ui::WebViewDelegate {
 public:
  bool webViewShouldStartLoadWithRequest(ui::WebView&, const ui::URLRequest& r, ui::WebNavigationType) override {
    // Noted before the decision, so refused addresses appear in the list as well.
    asked.push_back(r.url);
    return r.url.find("refuse") == std::string::npos;
  }
  std::vector<std::string> asked;
};

TEST_F(WebViewTest, LoadDecisionKeepsTheRecordOfRefusedNavigations) {
  auto delegate = std::make_shared<RefusingDelegate>();
  view->setDelegate(delegate);
  std::vector<std::string> redirected;
  YRKWebPageServices::setRedirectHandler([&](const std::string& url, YRKCommonWebView*) {
    // The redirection notes each address it is asked about, so comparing this list with the
    // delegate's shows who was asked and in which order: the native address reaches the
    // redirection but not the delegate.
    redirected.push_back(url);
    return url.find("native") != std::string::npos;
  });

  EXPECT_TRUE(engine->fireNavigation(kBase + "/a"));
  EXPECT_EQ(view->yrkReq().oUrl(), kBase + "/a");
  EXPECT_FALSE(engine->fireNavigation(kBase + "/doc/Report.PDF"));
  EXPECT_EQ(services->calls.back(), "pdf " + kBase + "/doc/Report.PDF");
  // The PDF does not load in the view, yet it becomes the current record, because the redirection
  // and the delegate both let it through. An address that either of them stops leaves the record
  // untouched, as the next checks show.
  EXPECT_EQ(view->yrkReq().oUrl(), kBase + "/doc/Report.PDF");
  EXPECT_FALSE(engine->fireNavigation(kBase + "/native/12"));
  EXPECT_EQ(view->yrkReq().oUrl(), kBase + "/doc/Report.PDF");
  EXPECT_FALSE(engine->fireNavigation(kBase + "/refuse"));
  EXPECT_EQ(view->yrkReq().oUrl(), kBase + "/doc/Report.PDF");
  // A bridge address is handled by the view before anyone else, so it appears in neither list
  // below.
  EXPECT_FALSE(engine->fireNavigation("yrkapp-js:YrkAppJs:closeWebView", ui::WebNavigationType::Other, false));
  // The delegate hears only what the view and the redirection let through.
  EXPECT_EQ(delegate->asked, (std::vector<std::string>{kBase + "/a", kBase + "/doc/Report.PDF", kBase + "/refuse"}));
  EXPECT_EQ(redirected, (std::vector<std::string>{kBase + "/a", kBase + "/doc/Report.PDF", kBase + "/native/12",
                                                  kBase + "/refuse"}));
}

// A PDF downloads only for the main frame, and only once nothing else took the navigation.
TEST_F(WebViewTest, PdfDownloadsOnlyForMainFrameNavigationsTheOtherRulesLeave) {
  auto delegate = std::make_shared<RefusingDelegate>();
  view->setDelegate(delegate);
  YRKWebPageServices::setRedirectHandler(
      [](const std::string& url, YRKCommonWebView*) { return url.find("native") != std::string::npos; });
  struct Case {
    std::string url;
    bool mainFrame;
    bool allowed;  // the view lets the navigation load
    bool download;
  };
  // The upper-case ending counts as a PDF too. In the last case the address ends in "?v=1" and not
  // in ".pdf", so it loads like any page.
  const Case cases[] = {
      {kBase + "/doc/Report.PDF", true, false, true},
      {kBase + "/doc/report.pdf", false, true, false},  // an iframe's document loads in the frame
      {kBase + "/native/12/report.pdf", true, false, false},
      {kBase + "/refuse/report.pdf", true, false, false},
      {kBase + "/doc/report.pdf?v=1", true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    // Emptied for each case, so that a download from the case before cannot count for this one.
    services->calls.clear();
    EXPECT_EQ(engine->fireNavigation(c.url, ui::WebNavigationType::LinkClicked, c.mainFrame), c.allowed);
    EXPECT_EQ(services->calls, c.download ? std::vector<std::string>{"pdf " + c.url} : std::vector<std::string>{});
    // Some cases are allowed to load; stopping them keeps a load in progress from running into the
    // next case.
    view->stopLoading();
  }
}

TEST_F(WebViewTest, LogsNeverCarryTheTokenAndLogoutDropsItFromOpenPages) {
  std::string logged;
  CMLogSetSink([&](std::string_view block) { logged += block; });
  const int64_t level = CMLogGetLevel();
  // Every level is let through, so a line with the token could not go unseen just because its
  // level was off.
  CMLogSetLevel(CMLogLevelAll);
  setTheme(0);
  services->token = "SECRET-TOKEN-42";
  engine->setPage(kBase + "/acct?x=1&token=SECRET-TOKEN-42", "<html></html>");
  // The request record turns flag 32 into the token parameter, which gives the address the engine
  // was given its page under.
  view->loadRequest(YRKWebReq(kBase + "/acct?x=1&YRKSPECIAL=32").rUrl());
  settle();
  EXPECT_EQ(lastLoad(), kBase + "/acct?x=1&token=SECRET-TOKEN-42");

  fnd::NotificationCenter::defaultCenter().post(kYRKUserLogoutSuccessNotification);
  // Checked without running the driver first: the open page is loaded again while the notification
  // is being posted. The parameter stays and only its value changes, to the same "NoToken" that a
  // signed-out user's address gets.
  EXPECT_EQ(lastLoad(), kBase + "/acct?x=1&token=NoToken");
  settle();
  // The log settings are global and the sink writes into a local string, so both are put back
  // before that string goes away.
  CMLogSetLevel(level);
  CMLogSetSink(nullptr);
  // Shows that the loads really were logged; without it, an empty log would pass the next check.
  EXPECT_NE(logged.find("YRKCommonWebView LoadUrl"), std::string::npos);
  EXPECT_EQ(logged.find("SECRET-TOKEN-42"), std::string::npos);

  // A page without a token is left alone.
  auto plain = YRKCommonWebView::create();
  plain->headlessEngine()->setPage(kBase + "/plain", "<html></html>");
  plain->loadRequest(kBase + "/plain");
  settle();
  const size_t loads = plain->headlessEngine()->loads().size();
  fnd::NotificationCenter::defaultCenter().post(kYRKUserLogoutSuccessNotification);
  EXPECT_EQ(plain->headlessEngine()->loads().size(), loads);

  // A page loaded for a web page loads again for that page, not as the application's own.
  const std::string outside = "https://outside.test/p?token=abc";
  engine->setPage(outside, "<html></html>");
  // Marks the load as coming from the page at the second address. The reload after logout must
  // carry the same mark and source, or an outside page would come back with the standing of the
  // application's own address.
  view->loadRequest(YRKCommonWebView::requestForPage(outside, "https://outside.test/"));
  settle();
  fnd::NotificationCenter::defaultCenter().post(kYRKUserLogoutSuccessNotification);
  const ui::URLRequest again = engine->loads().back();
  EXPECT_EQ(again.url, "https://outside.test/p?token=NoToken");
  EXPECT_TRUE(again.fromDocument);
  EXPECT_EQ(again.sourceUrl, "https://outside.test/");

  std::string url = "a?x=1&token=abc&y=2";
  // Only the text between the prefix and the next "&" is replaced, so "y=2" stays. The result
  // tells whether the prefix was found.
  EXPECT_TRUE(YRKCommonWebView::replaceStringByPrefix("&token=", url, "NoToken"));
  EXPECT_EQ(url, "a?x=1&token=NoToken&y=2");
  EXPECT_FALSE(YRKCommonWebView::replaceStringByPrefix("&none=", url, "x"));
}

TEST(YRKCommonWebViewCrop, ProportionsAndCuts) {
  struct Proportion {
    std::string text;
    gfx::Size size;
  };
  // Zero, negative and unreadable sides mean (1, 1) instead of a division by zero.
  const Proportion proportions[] = {{"16_9", {16, 9}}, {"1_1", {1, 1}}, {"", {1, 1}},      {"abc", {1, 1}},
                                    {"1_2_3", {1, 1}}, {"0_5", {1, 1}}, {"4_0", {1, 1}},   {"x_2", {1, 1}},
                                    {"-4_3", {1, 1}},  {"2.5_1", {2.5, 1}}};
  for (const auto& p : proportions) {
    SCOPED_TRACE(p.text);
    EXPECT_EQ(YRKCommonWebView::cutSizeOf(p.text), p.size);
  }
  struct Cut {
    gfx::Size picture, proportion, result;
  };
  // The largest piece of the wanted shape is cut first: 400 x 100 at 1:2 keeps its height and
  // gives 50 x 100, and 100 x 400 at 2:1 gives 100 x 50. Large pieces are then scaled down: 1000 x
  // 800 at 1:1 is cut to 800 x 800 and ends at 540 x 540. The unusable proportion 0:5 gives the
  // same result as 1:1.
  const Cut cuts[] = {
      {{1000, 1000}, {16, 9}, {480, 270}},  // cut 1000 x 562.5, then scaled
      {{1000, 800}, {1, 1}, {540, 540}},
      {{300, 200}, {1, 1}, {300, 200}},
      {{400, 100}, {1, 2}, {50, 100}},
      {{100, 400}, {2, 1}, {100, 50}},
      {{1000, 800}, {0, 5}, {540, 540}},
  };
  for (const auto& c : cuts) {
    const gfx::Image picture = gfx::Image::solidColor(gfx::Color::fromRGB(10, 20, 30), c.picture);
    const gfx::Image result = YRKCommonWebView::cutImage(picture, c.proportion);
    // One unit of difference is allowed, as a cut such as 562.5 has no whole number of pixels.
    EXPECT_NEAR(result.size().width, c.result.width, 1) << c.picture.width << "x" << c.picture.height;
    EXPECT_NEAR(result.size().height, c.result.height, 1) << c.picture.width << "x" << c.picture.height;
  }
}

class UploadTest : public WebViewTest {
 protected:
  void SetUp() override {
    WebViewTest::SetUp();
    // Started before its address and port are asked for below. A failed start ends the set-up
    // here, before anything uses them.
    ASSERT_TRUE(server.start());
    services->webBase = server.urlFor("");
    window = std::make_shared<ui::Window>();  // toasts show in the key window
    window->makeKeyAndVisible();
    services->picture = gfx::Image::solidColor(gfx::Color::fromRGB(200, 40, 40), {800, 800});
    engine->setFetchHook(webpages_test::loopbackFetchHook(server.port()));
    setTheme(0);
  }
  // Uploads travel over a real socket, so the tests wait for a visible result for a limited time
  // instead of running the driver until idle.
  bool waitFor(const std::function<bool()>& done) { return test::waitUntil(done, 10); }

  quillon::peers::WebPageServer server;
  std::shared_ptr<ui::Window> window;
};

TEST_F(UploadTest, PickedPictureIsCutUploadedAndTheRedirectLoads) {
  services->loggedIn = true;
  server.setUploadRedirect(kBase + "/title.html");
  view->startUploadImageWithUrl(kBase + "/upload", "16_9");
  EXPECT_EQ(view->uploadImageUrl(), kBase + "/upload");
  EXPECT_EQ(view->getCutSize(), (gfx::Size{16, 9}));
  // Cancelling calls no service and does not undo the start: the picker button pressed next still
  // has its upload address and proportion.
  view->actionSheetClickedButtonAtIndex(2);  // cancel
  EXPECT_TRUE(services->calls.empty());
  view->actionSheetClickedButtonAtIndex(1);
  EXPECT_EQ(services->calls, std::vector<std::string>{"picker 1"});
  // The page that loads is the one the server names in its answer to the upload, not the upload
  // address itself.
  ASSERT_TRUE(waitFor([&] { return lastLoad() == kBase + "/title.html"; }));
  ASSERT_EQ(server.uploads().size(), 1u);
  const gfx::Image sent = gfx::Image::decode(server.uploads()[0]);
  // The 800 x 800 picture is cut at 16:9 to 800 x 450 and then scaled by 0.6 to 480 x 270.
  EXPECT_EQ(sent.size(), (gfx::Size{480, 270}));
  EXPECT_EQ(server.requestsFor("/upload")[0].request.header("Content-Type"), "application/octet-stream");
}

TEST_F(UploadTest, RefusalsAndFailuresShowTheirToasts) {
  view->startUploadImageWithUrl(kBase + "/upload", "1_1");
  EXPECT_EQ(ui::ToastCenter::shared().currentText(), "请先登录");
  // With nobody signed in, the start keeps no address, so there is nothing a later button press
  // could upload to.
  EXPECT_TRUE(view->uploadImageUrl().empty());
  // Cleared between the steps, so that each check sees its own toast and not one left from before.
  ui::ToastCenter::shared().clear();

  services->loggedIn = true;
  view->startUploadImageWithUrl(kBase + "/upload", "1_1");
  view->actionSheetClickedButtonAtIndex(0);  // no camera
  EXPECT_EQ(ui::ToastCenter::shared().currentText(), "该设备不支持拍照");
  ui::ToastCenter::shared().clear();

  // The server refuses a body that is no picture; an address nobody serves fails.
  view->startUploadImageWithUrl(kBase + "/nothing-here", "1_1");
  // Counted before the upload starts, so the later check shows that a failed upload leaves the
  // shown page alone.
  const size_t loads = engine->loads().size();
  view->actionSheetClickedButtonAtIndex(1);
  ASSERT_TRUE(waitFor([] { return ui::ToastCenter::shared().currentText() == "上传失败"; }));
  EXPECT_EQ(engine->loads().size(), loads);
  EXPECT_TRUE(server.uploads().empty());
}

}  // namespace YRKCommonWebView_test
}  // namespace yrk
