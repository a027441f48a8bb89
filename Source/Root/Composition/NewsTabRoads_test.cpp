// The real news tab inside the root tab bar as the application builds it: a web application's
// link of type 4 opens it on the column its "kind" names, and a second tap on its tab brings a
// scrolled column back to the top and asks for it again.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "DLTestSupport.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Sandbox.h"
#include "Foundation/Uuid.h"
#include "JsonHttpServer.h"
#include "NewsDataRequest.h"
#include "NewsFixtureTree.h"
#include "NewsViewController.h"
#include "YRKPageBrowseView.h"
#include "YRKProjectContext.h"
#include "YRKStockBaseViewController.h"
#include "testing/RootTabBarTestSupport.h"

namespace yrk {
namespace NewsTabRoads_test {

class NewsTabRoadTest : public roottabbar_test::RootTabBarTest {
 protected:
  void SetUp() override {
    RootTabBarTest::SetUp();
    // The news columns of the loopback menu, whatever menu an earlier test left behind; the
    // headlines asked of the test's server.
    ASSERT_TRUE(web.start());
    NewsDataRequest::Services services;
    const std::string headlines = web.urlFor(kHeadlines);
    services.menuConfig = [headlines](const std::string& key) {
      if (key != "newsIndex") return fnd::Value();
      fnd::Value menu = quillon::peers::NewsFixtureTree::newsMenu();
      menu.at(0)["subnames"].at(0).set(fnd::Value("urlPath"), fnd::Value(headlines));
      return menu;
    };
    services.feed = [](bool, int64_t, const NewsDataRequest::FeedAnswer&) {};
    services.archiveFolder = archives;
    NewsDataRequest::setShared(NewsDataRequest::create(services));
    fnd::ClassInfo info;
    info.name = NewsViewController::staticClassName();
    info.superclass = YRKStockBaseViewController::staticClassName();
    info.factory = [] { return std::static_pointer_cast<fnd::Object>(CMViewController::create<NewsViewController>()); };
    fnd::ClassRegistry::shared().add(std::move(info));
  }
  void TearDown() override {
    RootTabBarTest::TearDown();
    NewsDataRequest::setShared(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(archives, ec);
  }
  static constexpr const char* kHeadlines = "/news/yw/page_1.json";
  std::string archives = fnd::fs::joinPath(fnd::Sandbox::tmp(), "news-road-" + fnd::uuidString());
  quillon::peers::JsonHttpServer web;
};

TEST_F(NewsTabRoadTest, AWebApplicationLinkOpensTheNewsTabOnItsColumn) {
  showRoot();
  auto news = standInOf<NewsViewController>(root->newsVC());
  ASSERT_TRUE(news) << "the real news tab sits in the root";
  for (const int64_t kind : {3, 2}) {
    SCOPED_TRACE(kind);
    YRKProjectContext::sharedInstance().redirectForWebApp(fnd::Value::dictionary({{"type", 4}, {"kind", kind}}));
    driver.runUntilIdle();
    EXPECT_EQ(root->selectedTabBarIndex(), 2);
    EXPECT_EQ(news->newsSegmentSelectIndex(), kind - 1);
    EXPECT_EQ(news->pageBrowseView()->currentPage(), kind - 1) << "the pages follow the tabs";
    EXPECT_EQ(news->newsNavigationindex(), kind - 1);
  }
}

// A second tap on the shown news tab: with the column scrolled down a point or more it goes back
// to the top and asks for the column again a moment later; less than a point down, nothing.
TEST_F(NewsTabRoadTest, TappingTheShownNewsTabAgainScrollsUpAndAsksAgain) {
  showRoot();
  press(*root, 2);
  driver.runUntilIdle();
  auto news = standInOf<NewsViewController>(root->newsVC());
  ASSERT_TRUE(news);
  ASSERT_TRUE(test::waitUntil(
      [&] {
        driver.advance(0.05);
        return news->pageBrowseView()->colViewWithPage(0) != nullptr;
      },
      30))
      << "the first column's answer never came";
  // What building the page asked has reached the server and come back.
  driver.runUntilIdle();
  ASSERT_TRUE(test::waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 30));
  driver.runUntilIdle();
  const size_t asked = web.requestCount(kHeadlines);
  EXPECT_GE(asked, 1u);
  auto table = news->pageBrowseView()->colViewWithPage(0)->tableview();
  table->setContentSize({375, 3000});

  table->setContentOffset({0, 0.5});
  press(*root, 2);
  driver.advance(1);
  EXPECT_EQ(table->contentOffset().y, 0.5);
  EXPECT_EQ(web.requestCount(kHeadlines), asked) << "half a point down asks nothing";

  table->setContentOffset({0, 200});
  press(*root, 2);
  driver.advance(0.1);
  EXPECT_EQ(web.requestCount(kHeadlines), asked) << "the request waits for the scroll";
  driver.advance(1);
  EXPECT_EQ(table->contentOffset().y, 0);
  EXPECT_TRUE(web.waitForRequests(kHeadlines, asked + 1, 30));
}

}  // namespace NewsTabRoads_test
}  // namespace yrk
