// The stock-friends share: the form that reaches the circle's share service (the account web
// server's fake) for each kind of share, the session token in its header and never without a
// logged-in user or to a host off the allow-list, the answers read as success or failure, the
// composer page's comment and sending; golden pictures of the composer.

#include <gtest/gtest.h>
#include <sys/socket.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AccountService.h"
#include "AccountWebServer.h"
#include "CMViewController.h"
#include "DLTestSupport.h"
#include "DLUserManagementTestSupport.h"
#include "Foundation/Clock.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Sandbox.h"
#include "Foundation/Uuid.h"
#include "Foundation/UserDefaults.h"
#include "Graphics/Context.h"
#include "Graphics/Font.h"
#include "HttpServer.h"
#include "UIKit/Button.h"
#include "UIViewController+HUD.h"
#include "UIKit/Keyboard.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/TextView.h"
#include "UIKit/Toast.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKStockFriendsShareHelper.h"
#include "YRKLoginCallbackPage.h"
#include "YRKProjectContext.h"
#include "YRKStockFriendsShareViewController.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKStockFriendsShare_test {

using quillon::peers::AccountWebServer;

// Stores a user default for as long as the object lives. The destructor removes the key instead of
// putting an earlier value back, so when two of these are nested on one key, the key is unset once
// the inner one goes.
class ScopedSetting {
 public:
  // The value is stored under key_, not key, because the parameter has already been moved from by
  // the time the body runs.
  ScopedSetting(std::string key, const fnd::Value& value) : key_(std::move(key)) {
    fnd::UserDefaults::standard().setObject(value, key_);
  }
  ~ScopedSetting() { fnd::UserDefaults::standard().removeObjectForKey(key_); }

 private:
  std::string key_;
};

TEST(StockFriendsAnswers, ErrorReadAsText) {
  // Three kinds of result are told apart. A value, text or number, comes back as its text, so "0"
  // and 0 both read "0". A missing or null error reads as an empty string. A body that is not JSON
  // gives no value at all.
  const struct {
    const char* body;
    std::optional<std::string> error;
  } cases[] = {
      {R"({"error": "0"})", "0"}, {R"({"error": 0})", "0"}, {R"({"error": "-1"})", "-1"},
      {R"({})", ""},              {R"({"error": null})", ""}, {"<html>", std::nullopt},
  };
  for (const auto& c : cases) {
    const std::string body = c.body;
    EXPECT_EQ(YRKStockFriendsShareHelper::errorText(fnd::Bytes(body.begin(), body.end())), c.error) << c.body;
  }
}

// Joins the account service, its web server on the loopback address and a test user. The helper
// under test finds the server through two user defaults, one for the address and one for the hosts
// that may receive a token, so the tests steer it by changing those defaults or the user's stored
// token.
class StockFriendsShareTest : public ::testing::Test {
 protected:
  // The server starts before its address is read into the setting. If the start fails, the
  // assertion ends SetUp there and gtest skips the test body, though TearDown still runs.
  void SetUp() override {
    ASSERT_TRUE(web.start());
    server = std::make_unique<ScopedSetting>("StockFriendsShareServer", fnd::Value(web.baseUrl()));
    hosts = std::make_unique<ScopedSetting>("TokenHosts", fnd::Value::array({fnd::Value("127.0.0.1")}));
  }
  // The toast centre is shared by the whole process, so its toasts are cleared between tests. The
  // two settings outlast this method: they are removed when the fixture object is destroyed.
  void TearDown() override {
    ui::ToastCenter::shared().clear();
    web.stop();
  }
  // The user must be logged in first, as the token is saved on that user. The fixture keeps its
  // own copy so that a test can compare it with the header sent, or store it again after trying
  // another one.
  void logIn() {
    user.logIn("ann");
    token = service.grantToken("ann");
    user.user->saveServerToken(token);
  }
  // When no callback arrives in time, done and ok are both false and error is empty. A false ok
  // alone therefore does not tell a refusal from silence; done or the error text does.
  struct Outcome {
    bool done = false, ok = false;
    std::string error;
  };
  Outcome post(YRKStockFriendsShareHelper& helper, const fnd::Value& parms) {
    // The callbacks share ownership of the outcome, because one may still run after the wait has
    // given up and this method has returned. A plain local captured by reference would be gone by
    // then.
    auto outcome = std::make_shared<Outcome>();
    helper.sendDataWithParms(
        parms, [outcome](const std::string&) { outcome->done = outcome->ok = true; },
        [outcome](const std::string& e) {
          outcome->done = true;
          outcome->error = e;
        });
    // Each check runs the driver first, so that work waiting on it can go on while the test waits.
    // The result of the wait is not looked at: on a time-out the outcome is returned as it stands.
    test::waitUntil([&] {
      driver.runUntilIdle(0.05);
      return outcome->done;
    }, 20);
    return *outcome;
  }

  // Must stay above web, which is built from it. Members are destroyed in reverse order, so the
  // web server also goes before the service.
  quillon::peers::AccountService service{{"Qk7#m2Lp9vX4t8Za", nullptr, nullptr, {}, nullptr, {}}};
  AccountWebServer web{service};
  test::ScopedUserManagement user;
  std::unique_ptr<ScopedSetting> server, hosts;
  std::string token;
  ui::test::Driver driver;
};

TEST_F(StockFriendsShareTest, AStockShareCarriesTheCommentThePictureAndTheTokenInItsHeader) {
  logIn();
  // A fresh name for each run keeps files left by an earlier run from satisfying the existence
  // checks below.
  const std::string folder = fnd::Sandbox::tmp() + "/friend-shares-" + fnd::uuidString();
  web.setShareFolder(folder);
  auto helper = std::make_shared<YRKStockFriendsShareHelper>();
  const fnd::Bytes picture(300, 0x5A);  // a small picture is sent as it is
  const auto outcome = post(*helper, fnd::Value::dictionary({{"shareType", "2"},
                                                             {"text", "¥浦发银行(SH600000)¥ 看多"},
                                                             {"message", fnd::Value::data(picture)}}));
  EXPECT_TRUE(outcome.ok) << outcome.error;
  const auto shares = web.friendShares();
  ASSERT_EQ(shares.size(), 1u);
  EXPECT_EQ(shares[0].user, "ann");
  EXPECT_EQ(shares[0].fields.at("shareType"), "2");
  EXPECT_EQ(shares[0].fields.at("text"), "¥浦发银行(SH600000)¥ 看多");
  EXPECT_FALSE(shares[0].fields.at("version").empty());
  EXPECT_EQ(shares[0].fields.count("token"), 0u) << "the token travels in the header only";
  EXPECT_EQ(shares[0].message, picture);
  EXPECT_TRUE(std::filesystem::exists(folder + "/share-1-friends.json")) << "kept as a file, as the other shares are";
  EXPECT_TRUE(std::filesystem::exists(folder + "/share-1-friends.jpg"));
  std::filesystem::remove_all(folder);
  // The header is read from the server's record of requests, not from the share. Each request to
  // the share path overwrites the flag, so if there were several the last would decide; this test
  // posts once.
  bool header = false;
  for (const auto& request : web.requests())
    if (request.target == "/friend/shareInfo") header = request.header("X-Session-Token") == token;
  EXPECT_TRUE(header);
}

TEST_F(StockFriendsShareTest, NothingLeavesWithoutARealTokenOrToAHostOffTheList) {
  auto helper = std::make_shared<YRKStockFriendsShareHelper>();
  // The same form is posted three times: with no token, with a token but another host on the list,
  // and with both in order. The form stays the same, so the outcome can turn only on the token and
  // the host list.
  const auto parms = fnd::Value::dictionary({{"shareType", "1"}, {"text", "要闻"}});
  // Logged in, but no token stored: no placeholder goes instead.
  user.logIn("ann");
  EXPECT_FALSE(post(*helper, parms).ok);
  // A token, but the service's address is off the allow-list.
  user.user->saveServerToken(service.grantToken("ann"));
  {
    ScopedSetting elsewhere("TokenHosts", fnd::Value::array({fnd::Value("friends.quillon.test")}));
    EXPECT_FALSE(post(*helper, parms).ok);
  }
  // Checked after both failed posts and before the good one, so an empty list here shows that
  // neither was taken as a share. The count of one below then belongs to the last post alone.
  EXPECT_TRUE(web.friendShares().empty());
  // The inner setting has removed TokenHosts on leaving its scope, so this post runs with that key
  // unset and is expected to succeed.
  EXPECT_TRUE(post(*helper, parms).ok);
  EXPECT_EQ(web.friendShares().size(), 1u);
}

TEST_F(StockFriendsShareTest, AServiceRefusalAndACancelledPost) {
  logIn();
  // Replaces the good token that logIn stored. The fixture's token member still holds the good
  // one, which the second half of the test puts back.
  user.user->saveServerToken("not-issued");  // the service does not know it: {"error": "-2"}
  auto helper = std::make_shared<YRKStockFriendsShareHelper>();
  const auto refused = post(*helper, fnd::Value::dictionary({{"shareType", "1"}}));
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.error, "-2");
  // A cancelled post calls back nothing.
  user.user->saveServerToken(token);
  bool called = false;
  helper->sendDataWithParms(fnd::Value::dictionary({{"shareType", "1"}}), [&](const std::string&) { called = true; },
                            [&](const std::string&) { called = true; });
  helper->cancle();
  // Lets the background queues run dry and then runs the driver, so that a callback which slipped
  // past the cancel has its chance to set the flag before the check.
  test::waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 5);
  driver.runUntilIdle();
  EXPECT_FALSE(called);
}

TEST_F(StockFriendsShareTest, TheComposerStartsWithTheStockAndSendsTheCommentThenLeaves) {
  logIn();
  auto window = std::make_shared<ui::Window>();
  window->makeKeyAndVisible();
  class Root : public CMViewController {};
  auto nav = std::make_shared<ui::NavigationController>(CMViewController::create<Root>());
  ui::setRootViewController(*window, nav);
  // The two rounds cover a stock with a name and one without. An empty name passes an empty hold
  // string, not "¥(SH600000)¥", and the comment box must then start empty.
  for (const auto& [name, comment] : {std::pair<std::string, std::string>{"浦发银行", "¥浦发银行(SH600000)¥"}, {"", ""}}) {
    auto page = YRKStockFriendsShareViewController::makePage(YRKStockFriendsShareViewController::kStock);
    page->setStockCode("SH600000");
    page->setHoldString(name.empty() ? "" : "¥" + name + "(SH600000)¥");
    nav->pushViewController(page, false);
    driver.runUntilIdle();
    EXPECT_EQ(page->textView()->text(), comment);
    nav->popViewController(false);
    driver.runUntilIdle();
  }
  // redirectStockWithCode pushes on the current navigation controller: the test pushes itself.
  auto page = YRKStockFriendsShareViewController::makePage(YRKStockFriendsShareViewController::kStock);
  page->setStockCode("SH600000");
  page->setHoldString("¥浦发银行(SH600000)¥");
  nav->pushViewController(page, false);
  driver.runUntilIdle();
  page->textView()->setText("¥浦发银行(SH600000)¥ 看多");
  page->handleSendBtnPressed();
  // Leaving the page is the sign that the send succeeded, so the wait watches the top of the
  // navigation stack and moves the driver on by 0.05 at each check.
  test::waitUntil([&] {
    driver.advance(0.05);
    return nav->topViewController() != page;
  }, 20);
  EXPECT_NE(nav->topViewController(), page);
  ASSERT_EQ(web.friendShares().size(), 1u);
  EXPECT_EQ(web.friendShares()[0].fields.at("text"), "¥浦发银行(SH600000)¥ 看多");
  EXPECT_EQ(ui::ToastCenter::shared().shownTexts().back(), "分享成功");
  ui::setRootViewController(*window, nullptr);
}

// A share service that reads the post and never answers.
class SilentService {
 public:
  SilentService() {
    // Port 0 asks the system for a free port, which baseUrl then reads back. The handler keeps
    // reading until the peer closes the connection or an error occurs and writes nothing, so a
    // post sent here stays unanswered.
    listener_.start(0, [](int fd) {
      char buf[512];
      while (::recv(fd, buf, sizeof buf, 0) > 0) {
      }
    });
  }
  std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(listener_.port()); }

 private:
  quillon::peers::LoopbackListener listener_;
};

// The bar's send item (the stock pages' own "发送") posts with the page's progress overlay up
// until the answer; a refusal takes the overlay down and keeps the page and its comment.
TEST_F(StockFriendsShareTest, TheSendItemPostsUnderTheOverlayAndARefusalKeepsTheComment) {
  fnd::ScopedVirtualClock clock;  // the overlay's time-out
  logIn();
  ui::ToastCenter::shared().clear();
  // Taken as a baseline after the clear. The wait further down looks for growth past this count,
  // so it holds whether or not clearing also empties the list of shown texts.
  const size_t toasts = ui::ToastCenter::shared().shownTexts().size();
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  class Root : public CMViewController {};
  auto nav = std::make_shared<ui::NavigationController>(CMViewController::create<Root>());
  ui::setRootViewController(*window, nav);
  auto page = YRKStockFriendsShareViewController::makePage(YRKStockFriendsShareViewController::kNews);
  page->setWebpageUrl("http://127.0.0.1/news/1");
  page->setNewsContent("要闻");
  nav->pushViewController(page, false);
  driver.runUntilIdle();
  auto send = std::dynamic_pointer_cast<ui::Button>(driver.findText("发送"));
  ASSERT_TRUE(send);
  EXPECT_EQ(send->titleLabel()->font().pointSize(), 15);
  EXPECT_TRUE(send->titleLabel()->font().isBold());

  SilentService silent;
  // The address changes after the page is already on screen, so the test relies on it being read
  // at the time of the post. The key is written directly because the fixture's own setting for it
  // removes it at the end.
  fnd::UserDefaults::standard().setObject(fnd::Value(silent.baseUrl()), "StockFriendsShareServer");
  page->textView()->setText("看多");
  ASSERT_TRUE(driver.tap(*send));
  driver.runUntilIdle();
  EXPECT_TRUE(UIViewController_HUD::showing(*page)) << "the overlay stays while the post is out";
  driver.advance(10);
  EXPECT_TRUE(UIViewController_HUD::showing(*page)) << "past the overlay's usual time-out";
  EXPECT_FALSE(page->textView()->isFirstResponder());
  // The second tap comes while the first post is still unanswered. It goes to the fixture's
  // server, so the refusal toast can only come from this second post.
  fnd::UserDefaults::standard().setObject(fnd::Value(web.baseUrl()), "StockFriendsShareServer");
  user.user->saveServerToken("not-issued");  // the service refuses it: {"error": "-2"}
  ASSERT_TRUE(driver.tap(*send));
  ASSERT_TRUE(test::waitUntil([&] {
    driver.advance(0.05);
    return ui::ToastCenter::shared().shownTexts().size() > toasts;
  }, 20));
  EXPECT_EQ(ui::ToastCenter::shared().shownTexts().back(), "分享失败,请重试");
  driver.runUntilIdle();
  EXPECT_FALSE(UIViewController_HUD::showing(*page));
  EXPECT_EQ(nav->topViewController(), page);
  EXPECT_EQ(page->textView()->text(), "看多");
  EXPECT_TRUE(web.friendShares().empty());
  // An empty share list would also fit a post that was held back before sending. Counting the
  // requests rules that out: one reached the share path, and it was the one to the fixture's
  // server, since the first went to the silent one.
  size_t posts = 0;
  for (const auto& request : web.requests()) posts += request.target == "/friend/shareInfo";
  EXPECT_EQ(posts, 1u) << "the service itself refused it";
  ui::setRootViewController(*window, nullptr);
}

class LoginPage : public CMViewController, public YRKLoginCallbackPage {
 public:
  // The callback is kept so that the test can play the moment of a successful login by calling it.
  // The callback for going back is dropped, as no test here uses it.
  void bindLoginSucessCallback(Callback callback) override { success = std::move(callback); }
  void bindBackNaviPressedCallback(Callback) override {}
  Callback success;
};

// The program's navigation, as far as the composer's openers use it.
class ComposerShell : public YRKProjectShell {
 public:
  std::shared_ptr<ui::NavigationController> navigationViewController(int32_t) const override { return nav; }
  std::shared_ptr<ui::Window> window() const override { return win; }
  // Keeps the page it hands out, so the test can check that this very page is on top and then call
  // its success callback.
  std::shared_ptr<ui::ViewController> newLoginViewController() const override {
    login = CMViewController::create<LoginPage>();
    return login;
  }
  std::shared_ptr<ui::NavigationController> nav;
  std::shared_ptr<ui::Window> win;
  // Mutable because newLoginViewController is const and still has to record the page it makes.
  mutable std::shared_ptr<LoginPage> login;
};

// A guest gets the login page instead of the composer, which pops itself after the login; then
// the live-item composer turns with the device and the news composer stays upright.
TEST_F(StockFriendsShareTest, AGuestLogsInFirstAndOnlyTheLiveItemComposerTurns) {
  fnd::ScopedVirtualClock clock;  // the pushes' animations
  auto shell = std::make_shared<ComposerShell>();
  shell->win = std::make_shared<ui::Window>();
  shell->win->makeKeyAndVisible();
  class Root : public CMViewController {};
  auto root = CMViewController::create<Root>();
  shell->nav = std::make_shared<ui::NavigationController>(root);
  ui::setRootViewController(*shell->win, shell->nav);
  // The project context is a process-wide singleton, so the shell found there is kept and put back
  // at the end for the tests that follow.
  const auto before = YRKProjectContext::sharedInstance().shell();
  YRKProjectContext::sharedInstance().setShell(shell);
  // For a guest the opener returns null and pushes the login page. The same call after the login,
  // further down, returns the composer, so a caller must expect null here.
  EXPECT_FALSE(YRKStockFriendsShareViewController::redirectHotWithWebpageUrl("http://127.0.0.1/live/1", "", "直播"));
  driver.advance(1);
  ASSERT_TRUE(shell->login);
  EXPECT_EQ(shell->nav->topViewController(), shell->login);
  // The login happens before the success callback is called, so the user is already logged in with
  // a token when the page reacts to it.
  logIn();
  ASSERT_TRUE(shell->login->success);
  shell->login->success(shell->login);
  driver.advance(1);
  EXPECT_EQ(shell->nav->topViewController(), root) << "the login page pops itself; the share starts again";
  auto hot = YRKStockFriendsShareViewController::redirectHotWithWebpageUrl("http://127.0.0.1/live/1", "", "直播");
  ASSERT_TRUE(hot);
  driver.advance(1);
  EXPECT_EQ(shell->nav->topViewController(), hot);
  EXPECT_EQ(hot->supportedInterfaceOrientations(), ui::InterfaceOrientationMask::All);
  // Back to the root without animation, so that the news composer is pushed from the same starting
  // point as the live-item one.
  shell->nav->popToRootViewController(false);
  auto news = YRKStockFriendsShareViewController::redirectNewsWithWebpageUrl("http://127.0.0.1/news/1", "要闻");
  ASSERT_TRUE(news);
  driver.advance(1);
  EXPECT_EQ(news->supportedInterfaceOrientations(), ui::InterfaceOrientationMask::Portrait);
  EXPECT_EQ(news->shareParameters()["thumbData"].str(), YRKStockFriendsShareViewController::newsThumbnailUrl());
  EXPECT_TRUE(web.friendShares().empty());
  shell->nav->popToRootViewController(false);
  YRKProjectContext::sharedInstance().setShell(before);
  ui::setRootViewController(*shell->win, nullptr);
}

// A stock share keeps a screenshot only when it is over 1024 bytes; the comment box's keyboard
// bar closes the keyboard when its button is tapped.
TEST_F(StockFriendsShareTest, TheStockComposerDropsTinyScreenshotsAndItsKeyboardBarCloses) {
  fnd::ScopedVirtualClock clock;  // the pushes' animations
  logIn();
  auto shell = std::make_shared<ComposerShell>();
  shell->win = std::make_shared<ui::Window>();
  shell->win->makeKeyAndVisible();
  class Root : public CMViewController {};
  shell->nav = std::make_shared<ui::NavigationController>(CMViewController::create<Root>());
  ui::setRootViewController(*shell->win, shell->nav);
  const auto before = YRKProjectContext::sharedInstance().shell();
  YRKProjectContext::sharedInstance().setShell(shell);
  // 1024 and 1025 pin the limit as strictly greater: a shot of 1024 bytes is dropped and one of
  // 1025 is kept whole. Zero covers a share opened with no screenshot.
  for (const size_t size : {size_t{0}, size_t{1000}, size_t{1024}, size_t{1025}, size_t{4000}}) {
    SCOPED_TRACE(size);
    const fnd::Bytes shot(size, 0x42);
    auto page = YRKStockFriendsShareViewController::redirectStockWithCode("SH600000", "浦发银行", shot);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->stockScreenShot(), size > 1024 ? shot : fnd::Bytes());
    EXPECT_EQ(page->holdString(), "¥浦发银行(SH600000)¥");
    driver.advance(1);
    EXPECT_EQ(shell->nav->topViewController(), page);
    shell->nav->popToRootViewController(false);
    driver.advance(1);
  }
  auto page = YRKStockFriendsShareViewController::redirectStockWithCode("SH600000", "浦发银行", {});
  ASSERT_TRUE(page);
  driver.advance(1);
  ASSERT_TRUE(page->textView());
  ASSERT_TRUE(page->textView()->isFirstResponder()) << "the comment box takes the keyboard on appearing";
  auto close = driver.find(ui::test::Query::withIdentifier("KeyboardCloseButton"));
  ASSERT_TRUE(close);
  ASSERT_TRUE(driver.tap(*close));
  driver.runUntilIdle();
  EXPECT_FALSE(page->textView()->isFirstResponder());
  EXPECT_FALSE(ui::Keyboard::shared().isVisible());
  // The test still holds the button, so what is checked is that it has left its window, not that
  // it has been destroyed.
  EXPECT_FALSE(close->window()) << "the bar goes with the keyboard";
  YRKProjectContext::sharedInstance().setShell(before);
  ui::setRootViewController(*shell->win, nullptr);
}

// The composer at 375 points wide: the comment box, the preview box of each kind with what it
// holds, and the filler down to the screen's bottom.
TEST(StockFriendsComposer, ItsBoxesAt375PointsWide) {
  // The screen's metrics are global, so size and scale are saved here and restored after the loop.
  const gfx::Size before = ui::Screen::main().bounds().size;
  const double scale = ui::Screen::main().scale();
  ui::Screen::setMetrics({375, 667}, 2);
  // The preview starts at 110, right under the comment box. For news it ends at 110 + 55 = 165 and
  // the filler starts at 178; for a stock it ends at 110 + 170 = 280 and the filler starts at 290.
  // The filler takes the rest of the 667 points, 489 or 377.
  const struct {
    int64_t type;
    double previewHeight, fillTop;
  } cases[] = {{YRKStockFriendsShareViewController::kNews, 55, 178},
               {YRKStockFriendsShareViewController::kHot, 55, 178},
               {YRKStockFriendsShareViewController::kStock, 170, 290}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    auto page = YRKStockFriendsShareViewController::makePage(c.type);
    page->setNewsContent("要闻");
    // Asking for the view makes the page load it, so the content is set before and the frames are
    // read after.
    page->view();
    ASSERT_EQ(page->textView()->frame(), (gfx::Rect{0, 0, 375, 110}));
    std::shared_ptr<ui::View> preview, filler;
    // The boxes are found by their top edge alone, and a later subview at the same height would
    // replace an earlier one. Moving a box therefore fails the assertion below before any frame is
    // compared.
    for (const auto& sub : page->view()->subviews()) {
      if (sub->frame().origin.y == 110) preview = sub;
      if (sub->frame().origin.y == c.fillTop) filler = sub;
    }
    ASSERT_TRUE(preview && filler);
    EXPECT_EQ(preview->frame(), (gfx::Rect{10, 110, 355, c.previewHeight}));
    EXPECT_EQ(preview->backgroundColor(), gfx::Color::fromRGB(243, 243, 243));
    EXPECT_EQ(filler->frame(), (gfx::Rect{0, c.fillTop, 375, 667 - c.fillTop}));
    EXPECT_EQ(filler->backgroundColor(), gfx::Color::fromRGB(238, 239, 239));
    // Comparing whole lists checks the number and order of the held views as well as their frames.
    // The stock picture is 85 by 150 with 10 above and below, which makes up the box's height of
    // 170.
    std::vector<gfx::Rect> held;
    for (const auto& sub : preview->subviews()) held.push_back(sub->frame());
    if (c.type == YRKStockFriendsShareViewController::kStock)
      EXPECT_EQ(held, (std::vector<gfx::Rect>{{10, 10, 85, 150}}));
    else
      EXPECT_EQ(held, (std::vector<gfx::Rect>{{8, 8, 40, 40}, {62, 10, 273, 35}}));
  }
  ui::Screen::setMetrics(before, scale);
}

// Draws its own screenshot from fixed colours and sizes, so the golden does not depend on a live
// chart. At 170 by 300 it is twice the 85 by 150 picture box and keeps its proportions. It is set
// on the page directly, not through redirectStockWithCode, which drops shots of 1024 bytes or
// less.
ui::ViewControllerPtr composerForStock() {
  auto page = YRKStockFriendsShareViewController::makePage(YRKStockFriendsShareViewController::kStock);
  page->setStockCode("SH600000");
  page->setHoldString("¥浦发银行(SH600000)¥");
  gfx::Context ctx({170, 300}, 1, true);
  ctx.setFillColor(gfx::Color::fromRGB(20, 24, 34));
  ctx.fillRect({0, 0, 170, 300});
  ctx.setFillColor(gfx::Color::fromRGB(230, 60, 60));
  ctx.fillRect({10, 120, 150, 6});
  page->setStockScreenShot(ctx.makeImage().jpegData(0.5));
  return std::make_shared<ui::NavigationController>(page);
}

// Uses fixed text and a loopback address for the same reason. The headline is longer than the one
// in the layout test, so the golden shows a fuller preview box.
ui::ViewControllerPtr composerForNews() {
  auto page = YRKStockFriendsShareViewController::makePage(YRKStockFriendsShareViewController::kNews);
  page->setWebpageUrl("http://127.0.0.1/news/1");
  page->setNewsContent("两市早盘震荡走高，券商板块领涨");
  return std::make_shared<ui::NavigationController>(page);
}

QUILLON_GALLERY_PAGE(StockFriendsShare, ComposerStock, composerForStock);
QUILLON_GALLERY_PAGE(StockFriendsShare, ComposerNews, composerForNews);

}  // namespace YRKStockFriendsShare_test
}  // namespace yrk
