// The game description page: every type's address and title, the page presented from a lottery
// page loading its help file from the news server under its title, and its back button.
#include "YRKLTGameDescriptionViewController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "CMURLProtocol.h"
#include "DLTestSupport.h"
#include "Foundation/UserDefaults.h"
#include "NewsWebServer.h"
#include "UIKit/NavigationController.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKUIThemeManger.h"

namespace yrk {
namespace YRKLTGameDescriptionViewController_test {

// The settings the page reads, set for one test and taken away after it.
struct ScopedSettings {
  explicit ScopedSettings(const std::string& news) {
    auto& defaults = fnd::UserDefaults::standard();
    defaults.setString(news, "NewsWebServer");
    defaults.setString("http://event.test", "LotteryEventServer");
    defaults.setString("http://rules.test/all.html", "LotteryGameRulesUrl");
  }
  ~ScopedSettings() {
    for (const char* key : {"NewsWebServer", "LotteryEventServer", "LotteryGameRulesUrl"})
      fnd::UserDefaults::standard().removeObjectForKey(key);
  }
};

TEST(GameDescriptionTopics, EveryTypeHasItsAddressAndTitle) {
  ScopedSettings settings("http://news.test");
  const std::string help = "http://news.test/wap/data/lottery/czsm/";
  struct Case {
    int32_t type;
    std::string url, title;
  };
  const Case cases[] = {
      {1, help + "ssq.html", "双色球玩法介绍"},
      {2, help + "dlt.html", "大乐透玩法介绍"},
      {3, help + "pks.html", "快乐扑克3介绍"},
      {4, help + "ks.html", "快3玩法介绍"},
      {5, help + "syxw.html", "11选5玩法介绍"},
      {6, help + "fc3d.html", "福彩3D玩法介绍"},
      {7, help + "pl3.html", "排列3玩法介绍"},
      {8, help + "pl5.html", "排列5玩法介绍"},
      {9, help + "qlc.html", "七乐彩玩法介绍"},
      {10, help + "qxc.html", "七星彩玩法介绍"},
      {11, help + "jczq.html", "竞彩足球玩法介绍"},
      {12, help + "sfc.html", "胜负彩玩法介绍"},
      {13, help + "rx9.html", "任选九玩法介绍"},
      {14, help + "bjdc.html", "北单玩法介绍"},
      {15, help + "lc.html", "篮彩玩法介绍"},
      {16, help + "znzh.html", "智能追号介绍"},
      {17, help + "hmdgxy.html", "用户合买代购协议介绍"},
      {18, help + "tksm.html", "提款说明"},
      {19, "http://plan.test/p/9", "方案详情"},
      {20, help + "znzh.html", "智能追号"},
      {21, "http://event.test/schd0417/rule.html", "你送彩票我买单"},
      {22, help + "bdgz.html", "榜单规则"},
      // Outside 1 to 22: still a page, the general rules.
      {0, "http://rules.test/all.html", "玩法介绍"},
      {23, "http://rules.test/all.html", "玩法介绍"},
      {-4, "http://rules.test/all.html", "玩法介绍"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const auto topic = YRKLTGameDescriptionViewController::topicOf(c.type, "http://plan.test/p/9");
    EXPECT_EQ(topic.url, c.url);
    EXPECT_EQ(topic.title, c.title);
  }
  EXPECT_EQ(YRKLTGameDescriptionViewController::topicOf(19).url, "") << "a plan page without its address loads nothing";
}

TEST(GameDescriptionTopics, OnlyTheConfiguredHostsAndTheLotteryPagesAreShown) {
  ScopedSettings settings("http://127.0.0.1:18620");
  struct Case {
    std::string url;
    bool shown;
  };
  const Case cases[] = {
      {"http://127.0.0.1:18620/wap/data/lottery/czsm/ssq.html", true},
      {"http://127.0.0.1:18620/wap/data/lottery/czsm/index.html#top", true},
      {"HTTP://127.0.0.1:18620/other/page.html", true},
      {"http://event.test/schd0417/rule.html", true},
      {"http://rules.test/all.html?x=1", true},
      // The lottery browser's hosts: https only.
      {"https://127.0.0.1/lottery/project?id=3", true},
      {"http://127.0.0.1/lottery/project?id=3", false},
      {"http://127.0.0.1:18621/wap/data/lottery/czsm/ssq.html", false},
      {"https://127.0.0.1:18620/wap/data/lottery/czsm/ssq.html", true},
      {"http://127.0.0.1:18620@evil.test/ssq.html", false},
      {"http://event.test.evil.test/", false},
      {"http://evil.test/?http://127.0.0.1:18620/", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(YRKLTGameDescriptionViewController::mayShow(c.url), c.shown) << c.url;
}

class GameDescriptionPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(news.start());
    settings.emplace(news.base());
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    opener = CMViewController::create<YRKLotteryBaseViewController>();
    nav = std::make_shared<ui::NavigationController>(opener);
    ui::setRootViewController(*window, nav);
    fnd::RunLoop::main().runUntilIdle();
  }
  void TearDown() override {
    if (nav->presentedViewController()) nav->dismissViewController(false);
    ui::setRootViewController(*window, nullptr);
    ui::WindowRegistry::shared().reset();
    news.stop();
    std::filesystem::remove_all(folder);
  }
  std::shared_ptr<YRKLTGameDescriptionViewController> presented() const {
    return std::dynamic_pointer_cast<YRKLTGameDescriptionViewController>(nav->presentedViewController());
  }

  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("lottery-help-" + std::to_string(::getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
  quillon::peers::NewsWebServer news{folder.string(), [](const std::string&) { return std::nullopt; }};
  std::optional<ScopedSettings> settings;
  CMURLProtocol::Registration loading;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<YRKLotteryBaseViewController> opener;
  std::shared_ptr<ui::NavigationController> nav;
  ui::test::Driver driver;
};

TEST_F(GameDescriptionPageTest, PresentedFromALotteryPageItShowsTheHelpFileUnderItsTitleAndCloses) {
  opener->jumpToPalyDescriptionWith(YRKLTGameDescriptionViewController::kQuick3Rules);
  ASSERT_TRUE(test::waitUntil([&] { return presented() != nullptr; }, 10));
  auto page = presented();
  ASSERT_TRUE(page->webView());
  EXPECT_EQ(page->gameDescriptionType(), 4);
  EXPECT_EQ(page->navigationBar()->title(), "快3玩法介绍");
  EXPECT_TRUE(page->webView()->scalesPageToFit());
  EXPECT_EQ(page->webView()->frame(), (gfx::Rect{0, 64, 375, 667 - 65}));
  EXPECT_FALSE(page->webView()->scrollView()->bounces());

  ASSERT_TRUE(test::waitUntil([&] { return !page->webView()->isLoading() && !page->webView()->headlessEngine()->html().empty(); }, 20));
  const std::string html = page->webView()->headlessEngine()->html();
  EXPECT_NE(html.find("<title>快3玩法介绍</title>"), std::string::npos) << html;
  EXPECT_EQ(news.served(), std::vector<std::string>{"/wap/data/lottery/czsm/ks.html"});

  driver.advance(1);  // the presentation comes to rest
  auto back = ui::test::find(*page->view(), ui::test::Query::withIdentifier("lottery-description-back"));
  ASSERT_TRUE(back);
  ASSERT_TRUE(driver.tap(*back));
  ASSERT_TRUE(test::waitUntil([&] { return nav->presentedViewController() == nullptr; }, 10));
}

TEST_F(GameDescriptionPageTest, StaysBlackBehindItsWebViewThroughAThemeChange) {
  auto page = YRKLTGameDescriptionViewController::initWithType(2);
  page->view();
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t start = themes.themeIndex();
  for (uint64_t theme : {start == 0 ? uint64_t{1} : uint64_t{0}, start}) {
    themes.changeThemeWithIndex(theme);
    driver.runUntilIdle();
    EXPECT_EQ(page->view()->backgroundColor(), gfx::Color::black()) << theme;
  }
}

TEST_F(GameDescriptionPageTest, AddressesOffTheConfiguredHostsAreNeverFetched) {
  quillon::peers::NewsWebServer elsewhere{folder.string(), [](const std::string&) { return std::nullopt; }};
  ASSERT_TRUE(elsewhere.start());
  const std::string outside = elsewhere.base() + "/wap/data/lottery/czsm/ssq.html";

  // A plan page whose address the server gave off the hosts shows nothing.
  auto plan = YRKLTGameDescriptionViewController::initWithType(19);
  plan->setContentUrl(outside);
  plan->view();
  EXPECT_EQ(plan->navigationBar()->title(), "方案详情");

  // A rules page that is asked to go elsewhere stays on its help file.
  opener->jumpToPalyDescriptionWith(1);
  ASSERT_TRUE(test::waitUntil([&] { return presented() != nullptr; }, 10));
  auto page = presented();
  ASSERT_TRUE(test::waitUntil([&] { return !page->webView()->isLoading() && !page->webView()->headlessEngine()->html().empty(); }, 20));
  page->webView()->loadRequest(outside);
  ui::URLRequest link;
  link.url = outside;
  link.fromDocument = true;
  link.sourceUrl = page->webView()->request().url;
  EXPECT_FALSE(page->webViewShouldStartLoadWithRequest(*page->webView(), link, ui::WebNavigationType::LinkClicked));
  // The help server answers a later load, so anything sent before it would have arrived first.
  page->webView()->loadRequest(news.base() + "/wap/data/lottery/czsm/index.html");
  ASSERT_TRUE(test::waitUntil([&] { return news.served().size() == 2 && !page->webView()->isLoading(); }, 20));
  EXPECT_NE(page->webView()->headlessEngine()->html().find("彩票帮助"), std::string::npos);
  EXPECT_TRUE(elsewhere.served().empty()) << elsewhere.served().front();
  EXPECT_TRUE(plan->webView()->headlessEngine()->html().empty());
  elsewhere.stop();
}

}  // namespace YRKLTGameDescriptionViewController_test
}  // namespace yrk
