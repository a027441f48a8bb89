// The real market tab inside the root tab bar as the application builds it: a web application's
// link opens it on a menu, and a second tap on its tab brings its page back to the top.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "Foundation/ClassRegistry.h"
#include "Foundation/UserDefaults.h"
#include "JsonHttpServer.h"
#include "MarketSectionListView.h"
#include "MarketViewController.h"
#include "YRKMarketListDataCenter.h"
#include "YRKProjectContext.h"
#include "YRKStockBaseViewController.h"
#include "YrkMarketConfigManage.h"
#include "YrkMarketPagesView.h"
#include "testing/MarketTabTestSupport.h"
#include "testing/RootTabBarTestSupport.h"

namespace yrk {
namespace MarketTabRoads_test {

using namespace markettab_test;

// The root tab bar as the application builds it, with the real market tab in its second place.
class MarketTabRoadTest : public roottabbar_test::RootTabBarTest {
 protected:
  void SetUp() override {
    RootTabBarTest::SetUp();
    ASSERT_TRUE(web.start());
    useMenu(web.urlFor(""));
    fnd::UserDefaults::standard().setObject(fnd::Value("1"), kHKNoticeKey);
    fnd::ClassInfo info;
    info.name = MarketViewController::staticClassName();
    info.superclass = YRKStockBaseViewController::staticClassName();
    info.factory = [] {
      static YRKMarketListDataCenter idle;
      auto page = CMViewController::create<MarketViewController>();
      page->setDataCenter(idle);
      return std::static_pointer_cast<fnd::Object>(page);
    };
    fnd::ClassRegistry::shared().add(std::move(info));
  }
  void TearDown() override {
    RootTabBarTest::TearDown();
    fnd::UserDefaults::standard().removeObjectForKey(kHKNoticeKey);
    YrkMarketConfigManage::sharedInstance().setDownloadGlobalMenuConfigStatus(YrkMarketConfigManage::kNotDownloaded);
    fnd::Value loaded = YrkMarketConfigManage::sharedInstance().menuLoadedDict();
    loaded.removeAll();
  }
  quillon::peers::JsonHttpServer web;
};

// A web application's link of type 1 shows the market tab on the menu its "kind" names (from
// another tab, and again while the market tab is shown).
TEST_F(MarketTabRoadTest, AWebApplicationLinkOpensTheMarketTabOnItsMenu) {
  showRoot();
  auto market = standInOf<MarketViewController>(root->marketVC());
  ASSERT_TRUE(market) << "the real market tab sits in the root";
  for (const auto& [kind, tab, marketId] : std::vector<std::tuple<int64_t, int64_t, int64_t>>{{3, 2, 6}, {2, 1, 18}}) {
    SCOPED_TRACE(kind);
    YRKProjectContext::sharedInstance().redirectForWebApp(fnd::Value::dictionary({{"type", 1}, {"kind", kind}}));
    driver.runUntilIdle();
    EXPECT_EQ(root->selectedTabBarIndex(), 1);
    EXPECT_EQ(market->curTab(), tab);
    ASSERT_TRUE(market->currentTabPage());
    EXPECT_EQ(market->currentTabPage()->currentMarketType(), marketId);
    EXPECT_EQ(market->jumpIndex(), -1);
  }
}

// A second tap on the market tab of the root tab bar brings the shown overview back to its top.
TEST_F(MarketTabRoadTest, TappingTheShownMarketTabAgainScrollsItsPageToTheTop) {
  showRoot();
  press(*root, 1);
  driver.runUntilIdle();
  auto market = standInOf<MarketViewController>(root->marketVC());
  ASSERT_TRUE(market && market->currentTabPage());
  auto overview = std::dynamic_pointer_cast<MarketSectionListView>(market->currentTabPage()->marketTabViewAtIndex(0));
  ASSERT_TRUE(overview);
  auto table = overview->marketListView();
  table->setContentSize({table->bounds().width(), table->bounds().height() * 3});
  table->setContentOffset({0, 200}, false);
  press(*root, 1);
  driver.advance(1);
  EXPECT_LE(table->contentOffset().y, 1);
}

}  // namespace MarketTabRoads_test
}  // namespace yrk
