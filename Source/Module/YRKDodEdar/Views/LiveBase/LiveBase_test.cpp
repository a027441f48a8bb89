// The live base views: the level badge's two layouts as tables, the web alert's one container,
// allow-list and closing, the base page's two buttons, and their gallery pages.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DodEdarAnchorOpView.h"
#include "DodEdarLevelView.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/RunLoop.h"
#include "Foundation/UserDefaults.h"
#include "UIKit/Application.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/Toast.h"
#include "UIKit/Window.h"
#include "YRKHPCommWebAlertView.h"
#include "YRKLTUIUtil.h"
#include "YRKTovRaBaseViewController.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace LiveBase_test {

// Puts one setting into the standard defaults for the length of a scope. The destructor removes
// the key and does not put an earlier value back, so two nested scopes must not share a key.
class ScopedSetting {
 public:
  // The value is written in the body, after key_ has taken over the string, so it is stored under
  // the same key that the destructor removes.
  ScopedSetting(std::string key, const fnd::Value& value) : key_(std::move(key)) {
    fnd::UserDefaults::standard().setObject(value, key_);
  }
  ~ScopedSetting() { fnd::UserDefaults::standard().removeObjectForKey(key_); }

 private:
  std::string key_;
};

// Expected colours go through the same hex parser as the app's, so the tables can hold plain hex
// text and compare whole Color values.
gfx::Color hex(const char* text) { return YRKLTUIUtil::colorWithHexStr(text); }

// Each row gives the badge one level and checks colour, label and picture. Levels 100 to 102 hide
// the label but still take the badge's width from its frame, so the label is measured even when it
// is not shown. Empty text is shown as "0", and "abc" is shown as it stands.
TEST(DodEdarLevelView, ChatLineLayout) {
  // The chat line's badge: (7, 3.5), 29 x 15.
  struct Case {
    const char* level;
    // False for levels outside the known ones (103, -1): the badge must keep its frame and stay
    // clear, and the row's other columns are not read.
    bool changes;
    const char* background;
    bool labelShown;
    const char* text;
    gfx::TextAlignment alignment;
    // An x of 0 is a marker and not a position: for 100 to 102 the x depends on the label's
    // measured width and is worked out in the loop.
    gfx::Rect picture;  // for h = 15 and the new width
  } cases[] = {
      {"", true, "33b4f6", true, "0", gfx::TextAlignment::Center, {4, 2, 21, 14}},
      {"0", true, "33b4f6", true, "0", gfx::TextAlignment::Center, {4, 2, 21, 14}},
      {"5", true, "33b4f6", true, "5", gfx::TextAlignment::Center, {4, 2, 21, 14}},
      {"42", true, "33b4f6", true, "42", gfx::TextAlignment::Right, {4, 2, 21, 14}},
      {"abc", true, "33b4f6", true, "abc", gfx::TextAlignment::Center, {4, 2, 21, 14}},
      {"100", true, "737dff", false, "", gfx::TextAlignment::Right, {0, 1, 25, 17}},
      {"101", true, "ff9966", false, "", gfx::TextAlignment::Right, {0, 1, 25, 15}},
      {"102", true, "ffcb2d", false, "", gfx::TextAlignment::Right, {0, 1, 25, 17}},
      {"103", false, "", false, "", gfx::TextAlignment::Right, {}},
      {"-1", false, "", false, "", gfx::TextAlignment::Right, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    auto badge = std::make_shared<DodEdarLevelView>(gfx::Rect{7, 3.5, 29, 15});
    // Kept before the call, so that the rows without a change compare with the frame as it was
    // built.
    const gfx::Rect before = badge->frame();
    badge->setLevelNum(c.level);
    if (!c.changes) {
      EXPECT_EQ(badge->frame(), before);
      EXPECT_EQ(badge->backgroundColor(), gfx::Color::clear());
      continue;
    }
    EXPECT_EQ(badge->backgroundColor(), hex(c.background));
    const auto& label = *badge->levelLabel();
    EXPECT_EQ(!label.isHidden(), c.labelShown);
    if (c.labelShown) {
      EXPECT_EQ(label.text(), c.text);
      EXPECT_EQ(label.textColor(), hex("e3f5fe"));
      EXPECT_EQ(label.textAlignment(), c.alignment);
    }
    // The badge ends 3 points right of its label. The label starts at 17 (15 + 2), so a label 20
    // wide would give 17 + 20 + 3 = 40.
    const double w = label.frame().x() + label.frame().width() + 3;
    EXPECT_DOUBLE_EQ(badge->frame().width(), w);
    EXPECT_EQ(label.frame().x(), 17) << "h + 2";
    gfx::Rect expected = c.picture;
    // Centres the picture from half the width, with a nudge of +1 for 100, -1 for 101 and none for
    // 102. A badge 40 wide would put the picture of 100 at 20 - 7.5 + 1 = 13.5.
    if (expected.x() == 0) expected = {w / 2 - 7.5 + (std::string(c.level) == "100" ? 1 : std::string(c.level) == "101" ? -1 : 0),
                                       expected.y(), expected.width(), expected.height()};
    EXPECT_EQ(badge->tagImgView()->frame(), expected);
  }
}

// The second layout shows either the label or the picture, never both: numbers below 100 in the
// table keep the label at alpha 0.9, and 100 to 102 show the picture at full alpha.
TEST(DodEdarLevelView, UserListLayoutMovesFromWhereTheBadgeStands) {
  struct Case {
    const char* level;
    gfx::Rect start;
    double y;
    bool pictureShown;
    double alpha;
    gfx::Rect picture;
  } cases[] = {
      {"5", {30, 30, 15, 11}, 30, false, 0.9, {}},
      {"42", {30, 40, 15, 11}, 40, false, 0.9, {}},
      {"100", {30, 30, 20, 15}, 30, true, 1, {4, 2, 21, 15}},
      {"101", {30, 30, 20, 15}, 30, true, 1, {4, 2, 21, 13}},
      {"102", {30, 30, 20, 15}, 30, true, 1, {4, 2, 23, 15}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    auto badge = std::make_shared<DodEdarLevelView>(c.start);
    // The font is set before the level, the same order as in the gallery's member badges.
    badge->setLevelFont(8);
    badge->setTLevelNum(c.level);
    EXPECT_EQ(badge->frame().y(), c.y) << "moved by h - 11 (h - 15 for 102): zero at these heights";
    EXPECT_EQ(!badge->tagImgView()->isHidden(), c.pictureShown);
    EXPECT_EQ(badge->levelLabel()->isHidden(), c.pictureShown);
    EXPECT_DOUBLE_EQ(badge->alpha(), c.alpha);
    if (c.pictureShown) EXPECT_EQ(badge->tagImgView()->frame(), c.picture);
    else {
      // Unlike the chat line, this layout keeps the label as wide as the badge was at the start,
      // and centres two digits as well.
      EXPECT_EQ(badge->levelLabel()->frame().width(), c.start.width());
      EXPECT_EQ(badge->levelLabel()->textAlignment(), gfx::TextAlignment::Center);
    }
  }
  // The move is relative: a second call on a taller badge moves it again.
  auto tall = std::make_shared<DodEdarLevelView>(gfx::Rect{0, 10, 20, 15});
  // Each call moves the badge down by 15 - 11 = 4, so two calls take y from 10 to 14 and then to
  // 18. Callers that reuse a badge have to set its frame again before the next call.
  tall->setTLevelNum("3");
  tall->setTLevelNum("3");
  EXPECT_EQ(tall->frame().y(), 18);
}

// Gives each test a fresh key window, where the alert's static methods look for their views, and
// an allow-list of one host. The setting is a member, so it is in place before SetUp and outlasts
// TearDown.
class WebAlertTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Windows left by earlier tests would otherwise compete for being the key window.
    ui::WindowRegistry::shared().reset();
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
  }
  void TearDown() override {
    // Runs while the window member is still alive, since the removal finds its views through the
    // key window.
    YRKHPCommWebAlertView::removeLoadingAverALert();
    ui::ToastCenter::shared().clear();
  }
  // Counts the window's direct subviews with the container's tag. viewWithTag returns a single
  // view and could not show that two containers are stacked.
  size_t containers() const {
    size_t n = 0;
    for (const auto& v : window->subviews()) n += v->tag() == YRKHPCommWebAlertView::kContainerTag;
    return n;
  }
  ScopedSetting hosts{"TokenHosts", fnd::Value::array({"live.quillon.test"})};
  std::shared_ptr<ui::Window> window;
};

TEST_F(WebAlertTest, OnlyAllowListedPagesAndOneAtATime) {
  // One address for each reason to refuse: the right host without https, https on another host,
  // and a scheme that is no web page at all.
  for (const char* refused : {"http://live.quillon.test/hb", "https://evil.example/hb", "javascript:alert(1)"})
    EXPECT_FALSE(YRKHPCommWebAlertView::alertWebViewWithUrl(refused, {300, 20, 40, 40})) << refused;
  EXPECT_EQ(containers(), 0u);
  // The overload with a frame has to stop when the page is refused, or a clear button would be
  // left on the window with nothing under it.
  EXPECT_FALSE(window->viewWithTag(YRKHPCommWebAlertView::kCloseButtonTag));

  ASSERT_TRUE(YRKHPCommWebAlertView::alertWebViewWithUrl("https://live.quillon.test/hb/1", {300, 20, 40, 40}));
  ASSERT_TRUE(YRKHPCommWebAlertView::alertWebViewWithUrl("https://live.quillon.test/hb/2", {300, 20, 40, 40}));
  EXPECT_EQ(containers(), 1u) << "the second alert replaces the first";
  // Found by tag through the window, the same way the gallery page gets at it, so the web view
  // must stay a descendant of the window and keep its tag.
  auto web = std::dynamic_pointer_cast<ui::WebView>(window->viewWithTag(YRKHPCommWebAlertView::kWebViewTag));
  ASSERT_TRUE(web);
  EXPECT_EQ(web->frame(), window->bounds());
  EXPECT_FALSE(web->scrollView()->isScrollEnabled());
  auto close = window->viewWithTag(YRKHPCommWebAlertView::kCloseButtonTag);
  ASSERT_TRUE(close);
  EXPECT_EQ(close->frame(), (gfx::Rect{300, 20, 40, 40}));

  // The bridge's close notification takes both away; a second removal does nothing.
  fnd::NotificationCenter::defaultCenter().post(YRKHPCommWebAlertView::kCloseNotification);
  // Checked without a turn of the run loop, so the observer has to run inside post itself.
  EXPECT_EQ(containers(), 0u);
  EXPECT_FALSE(window->viewWithTag(YRKHPCommWebAlertView::kCloseButtonTag));
  YRKHPCommWebAlertView::removeLoadingAverALert();
}

TEST_F(WebAlertTest, ATimedOutPageClosesWithAToastOtherErrorsLeaveIt) {
  ASSERT_TRUE(YRKHPCommWebAlertView::alertWebViewWithUrl("https://live.quillon.test/hb/1", {300, 20, 40, 40}));
  auto web = std::dynamic_pointer_cast<ui::WebView>(window->viewWithTag(YRKHPCommWebAlertView::kWebViewTag));
  ASSERT_TRUE(web && web->delegate());
  // The delegate is called directly with a made-up error, so the test needs no network. Code -1004
  // is not the time-out and must leave the alert up.
  web->delegate()->webViewDidFailLoadWithError(*web, ui::WebError{"URLErrorDomain", -1004, "", ""});
  // Lets queued work finish first. A close that was wrongly queued would then have run before the
  // count is taken.
  fnd::RunLoop::main().runUntil([] { return fnd::DispatchQueue::allIdle(); }, 5);
  EXPECT_EQ(containers(), 1u);
  web->delegate()->webViewDidFailLoadWithError(*web, ui::WebError{"URLErrorDomain", ui::kWebErrorTimedOut, "", ""});
  // The time-out closes from the main queue, not inside the callback, so the test has to turn the
  // run loop until the container is gone.
  EXPECT_TRUE(fnd::RunLoop::main().runUntil([&] { return containers() == 0; }, 5));
  EXPECT_FALSE(window->viewWithTag(YRKHPCommWebAlertView::kCloseButtonTag));
  const auto& shown = ui::ToastCenter::shared().shownTexts();
  // The toast may still be on screen or may already be in the list of shown ones, depending on
  // timing; either counts.
  const bool toasted = ui::ToastCenter::shared().currentText() == "网页加载失败!" ||
                       std::find(shown.begin(), shown.end(), "网页加载失败!") != shown.end();
  EXPECT_TRUE(toasted);
}

// Taps both buttons for three servers and compares the recorded addresses. The marker is added for
// https on the listed host; plain http on that host and https on another host get the bare
// address. No anchor server is set here, so the application page falls back to the live web
// server.
TEST(YRKTovRaBaseViewController, ButtonsOpenTheLivePagesWithTheTokenOnlyOnAllowListedHttps) {
  std::vector<std::string> opened;
  // The hook records the address instead of opening a page. It holds a reference to the local
  // vector, so it is cleared at the end of the test.
  YRKTovRaBaseViewController::setPageOpener([&](const std::string& url) { opened.push_back(url); });
  struct Case {
    const char* server;
    const char* pushSettings;
    const char* anchorApply;
  } cases[] = {
      {"https://live.quillon.test", "https://live.quillon.test/index/setpush?YRKSPECIAL=257",
       "https://live.quillon.test/reboback/zbapply/index.do?vs=1&YRKSPECIAL=257"},
      {"http://live.quillon.test", "http://live.quillon.test/index/setpush",
       "http://live.quillon.test/reboback/zbapply/index.do?vs=1"},
      {"https://elsewhere.example", "https://elsewhere.example/index/setpush",
       "https://elsewhere.example/reboback/zbapply/index.do?vs=1"},
  };
  ScopedSetting hosts("TokenHosts", fnd::Value::array({"live.quillon.test"}));
  for (const auto& c : cases) {
    // Lives for one pass of the loop, so the next row starts without this server.
    ScopedSetting server("LiveWebServer", fnd::Value(c.server));
    opened.clear();
    auto page = CMViewController::create<YRKTovRaBaseViewController>();
    page->setGuanTx();
    ASSERT_TRUE(page->rightButton());
    EXPECT_EQ(page->rightButton()->currentTitle(), "关提醒");
    page->rightButton()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
    // Replaces the first button as the right item, so rightButton() gives the new one from here
    // on.
    page->setWoBoBtn();
    EXPECT_EQ(page->rightButton()->frame().size, (gfx::Size{50, 44}));
    page->rightButton()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
    // One comparison covers both addresses and their order. The marker follows "?" on the push
    // page, which has no query, and "&" after "vs=1" on the other.
    EXPECT_EQ(opened, (std::vector<std::string>{c.pushSettings, c.anchorApply})) << c.server;
  }
  YRKTovRaBaseViewController::setPageOpener(nullptr);
}

// --- Gallery

ui::ViewPtr badges(const gfx::Rect& bounds) {
  // One row per level, 30 points apart, with the chat badge on the left and the member badge on an
  // avatar's corner. The last avatar ends at 12 + 150 + 28 = 190, clear of the bar at 220.
  auto view = std::make_shared<ui::View>(bounds);
  const char* levels[] = {"", "5", "42", "100", "101", "102"};
  for (int i = 0; i < 6; ++i) {
    auto chat = std::make_shared<DodEdarLevelView>(gfx::Rect{20, 20 + 30.0 * i, 29, 15});
    chat->setLevelNum(levels[i]);
    view->addSubview(chat);
    // Index 3 onwards are the levels 100 to 102, whose member badge is 20 x 15 and not 15 x 11.
    // The badge's bottom edge is set on the avatar's: for "5" the y is 12 + 30 + 28 - 11 = 59.
    const bool big = i >= 3;
    auto avatar = std::make_shared<ui::View>(gfx::Rect{120, 12 + 30.0 * i, 28, 28});
    avatar->setBackgroundColor(gfx::Color::fromRGB(200, 206, 214));
    view->addSubview(avatar);
    auto member = std::make_shared<DodEdarLevelView>(
        gfx::Rect{140, 12 + 30.0 * i + 28 - (big ? 15 : 11), big ? 20.0 : 15.0, big ? 15.0 : 11.0});
    member->setLevelFont(8);
    member->setTLevelNum(levels[i]);
    view->addSubview(member);
  }
  auto bar = std::make_shared<DodEdarAnchorOpView>(gfx::Rect{10, 220, bounds.width() - 20, 50});
  // A null value, so the page shows the bar as it looks without any data.
  bar->setData(fnd::Value());
  view->addSubview(bar);
  return view;
}

// The web alert over a page, with a red envelope's page (loaded from text: no network here).
quillon::gallery::PageBuilder webAlertPage() {
  // The allow-list is set when the page is built and not when it is registered, so listing the
  // gallery's pages changes no setting.
  return [] {
    fnd::UserDefaults::standard().setObject(fnd::Value::array({"live.quillon.test"}), "TokenHosts");
    auto build = quillon::gallery::galleryViewPage([](const gfx::Rect& bounds) {
      auto view = badges(bounds);
      // Queued, so the alert goes up after the badges view has been handed back to the gallery.
      fnd::DispatchQueue::mainQueue().async([] {
        YRKHPCommWebAlertView::alertWebViewWithUrl("https://live.quillon.test/hb/1", {300, 20, 40, 40});
        auto window = ui::Application::sharedApplication().keyWindow();
        auto web = window ? std::dynamic_pointer_cast<ui::WebView>(window->viewWithTag(YRKHPCommWebAlertView::kWebViewTag)) : nullptr;
        if (web)
          web->loadHTMLString("<html><body style=\"margin:0\"><div style=\"margin:80px 40px;padding:24px;"
                              "background:#e2322a;color:#ffd250;text-align:center;font-size:22px\">"
                              "恭喜发财<br/>主播发了一个红包</div></body></html>");
        // Removed inside the queued block because the alert reads the list there. Removing it
        // right after the build would get the page refused.
        fnd::UserDefaults::standard().removeObjectForKey("TokenHosts");
      });
      return view;
    });
    return build();
  };
}

// Both pages use the same badges view at the same size, so the alert page differs by the alert
// alone.
QUILLON_GALLERY_PAGE_SIZED(LiveBase, WebAlert, 320, 300, webAlertPage());
QUILLON_GALLERY_PAGE_SIZED(LiveBase, BadgesAndAnchorBar, 320, 300, quillon::gallery::galleryViewPage(badges));

}  // namespace LiveBase_test
}  // namespace yrk
