// The real news tab inside the root tab bar as the application builds it: a web application's
// link of type 4 opens it on the column its "kind" names.
#include <gtest/gtest.h>

#include <memory>

#include "Foundation/ClassRegistry.h"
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
    fnd::ClassInfo info;
    info.name = NewsViewController::staticClassName();
    info.superclass = YRKStockBaseViewController::staticClassName();
    info.factory = [] { return std::static_pointer_cast<fnd::Object>(CMViewController::create<NewsViewController>()); };
    fnd::ClassRegistry::shared().add(std::move(info));
  }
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
