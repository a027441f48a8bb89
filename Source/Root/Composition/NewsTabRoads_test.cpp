// The real news tab inside the root tab bar as the application builds it: a web application's
// link of type 4 opens it on the column its "kind" names.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Foundation/ClassRegistry.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Sandbox.h"
#include "Foundation/Uuid.h"
#include "NewsDataRequest.h"
#include "NewsFixtureTree.h"
#include "NewsViewController.h"
#include "YRKProjectContext.h"
#include "YRKStockBaseViewController.h"
#include "testing/RootTabBarTestSupport.h"

namespace yrk {
namespace NewsTabRoads_test {

class NewsTabRoadTest : public roottabbar_test::RootTabBarTest {
 protected:
  void SetUp() override {
    RootTabBarTest::SetUp();
    // The news columns of the loopback menu, whatever menu an earlier test left behind.
    NewsDataRequest::Services services;
    services.menuConfig = [](const std::string& key) {
      return key == "newsIndex" ? quillon::peers::NewsFixtureTree::newsMenu() : fnd::Value();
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
  std::string archives = fnd::fs::joinPath(fnd::Sandbox::tmp(), "news-road-" + fnd::uuidString());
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

}  // namespace NewsTabRoads_test
}  // namespace yrk
