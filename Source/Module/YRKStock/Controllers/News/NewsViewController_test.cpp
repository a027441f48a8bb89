// The news tab and the more page against the loopback news: the column tabs from the menu, each
// column kind's page, paging and refreshing, swiping with the tabs following, rows opening what
// their jump type names, read rows, the flash column opened in place and the menu of the news
// area's other pages; the goldens of each column kind and of the more page in both themes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CMNewsADTableViewCell.h"
#include "CMNewsIndividuationCells.h"
#include "CMNewsTableViewCells.h"
#include "CMPopView.h"
#include "DetailNewsDataItem.h"
#include "MarketExtendNewsViewController.h"
#include "NewsMenuEntity.h"
#include "NewsPages.h"
#include "NewsViewController.h"
#include "testing/PageGallery.h"
#include "YRKKuaiXunColView.h"
#include "YRKSegmentControl.h"
#include "YRKUIThemeManger.h"
#include "YRKYDZTViewController.h"
#include "testing/NewsPagesTestSupport.h"

namespace yrk {
namespace NewsViewController_test {

// Menu indexes of the fixture's news menu.
enum Column { kHeadlines = 0, kSelfStock = 1, kExpress = 2, kFlash = 3, kFeed = 4, kFeed2 = 5, kSpecial = 6, kData = 7 };

class NewsHomeTest : public test::NewsPagesTest {
 protected:
  std::shared_ptr<NewsViewController> showHome() {
    home = CMViewController::create<NewsViewController>();
    showInNavigation(home);
    EXPECT_TRUE(settle([&] { return shows(kHeadlines); })) << "the first column never came";
    return home;
  }
  YRKPageBrowseColViewPtr page(int64_t column) const { return home->pageBrowseView()->colViewWithPage(column); }
  // The column's page is there with what it shows.
  bool shows(int64_t column) const {
    auto p = page(column);
    if (!p) return false;
    if (p->type() == 1) return p->webView() && !p->webView()->request().url.empty();
    auto list = news().channelAt(column);
    return list && list->count() > 0 && p->tableview() && p->tableview()->numberOfSections() > 0;
  }
  // Selects a column on the tabs, as a tap on its tab does, and waits for its page.
  void select(int64_t column) {
    home->segmentControl()->setSelectedSegmentIndex(column, false, true);
    ASSERT_TRUE(settle([&] { return shows(column) && picturesArrived(*home->view()); })) << "column " << column;
  }
  ui::TableViewCellPtr cell(int64_t column, int64_t section, int64_t row) {
    auto table = page(column)->tableview();
    table->scrollToRowAtIndexPath({section, row}, ui::TableViewScrollPosition::Top, false);
    driver.runUntilIdle();
    return table->cellForRowAtIndexPath({section, row});
  }
  void tapRow(int64_t column, int64_t section, int64_t row) {
    auto c = cell(column, section, row);
    ASSERT_TRUE(c) << section << "/" << row;
    ASSERT_TRUE(driver.tap(*c));
    driver.runUntilIdle();
  }

  std::shared_ptr<NewsViewController> home;
};

TEST_F(NewsHomeTest, TheTabsAreTheMenuAndEachColumnKindShowsItsPage) {
  showHome();
  std::vector<std::string> titles;
  for (const auto& item : home->segmentControl()->segmentViews()) titles.push_back(item->config()->text().value_or(""));
  EXPECT_EQ(titles, (std::vector<std::string>{"要闻", "自选", "快讯", "7×24", "推荐", "精选", "专题", "数据"}));
  EXPECT_EQ(home->title(), "资讯");

  struct Case {
    Column column;
    const char* itemCell;  // class of the first item row (section `itemSection`, row 0)
    int64_t sections;
    int64_t itemSection;
    double itemHeight;  // 0: the personalised cell's own height
  };
  const Case cases[] = {
      {kHeadlines, "CMNewsCommonTableViewCell", 2, 1, 95},   {kSelfStock, "CMNewsSelfStockTableViewCell", 1, 0, 75},
      {kExpress, "CMNewsCommonTableViewCellEx", 2, 1, 75},   {kFeed, "CMNewsCommonTableViewCellIndividuation", 2, 1, 0},
      {kFeed2, "CMNewsCommonTableViewCellIndividuation", 2, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.column);
    select(c.column);
    auto table = page(c.column)->tableview();
    const auto count = static_cast<int64_t>(news().channelAt(c.column)->count());
    EXPECT_EQ(table->numberOfSections(), c.sections);
    EXPECT_EQ(table->numberOfRowsInSection(c.itemSection), c.sections == 2 ? count + 1 : count);
    auto first = cell(c.column, c.itemSection, 0);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isKindOf(c.itemCell)) << first->className();
    if (c.itemHeight > 0) EXPECT_EQ(table->rectForRowAtIndexPath({c.itemSection, 0}).height(), c.itemHeight);
    if (c.sections == 2) {
      auto last = cell(c.column, 1, count);
      EXPECT_TRUE(last && last->isKindOf("CMLoadingMoreTableViewCell"));
    }
  }
  // The headlines' first row is the carousel of the picture news.
  auto carousel = std::dynamic_pointer_cast<CMNewsADTableViewCell>(cell(kHeadlines, 0, 0));
  ASSERT_TRUE(carousel);
  EXPECT_EQ(carousel->newsAdMaxDataArry().size(), news().channelAt(kHeadlines)->newsTodayHead().count());
  EXPECT_EQ(page(kHeadlines)->tableview()->rectForRowAtIndexPath({0, 0}).height(), CMNewsADTableViewCell::carouselHeight());

  // The flash column groups its flashes by day; the web columns load their addresses.
  select(kFlash);
  auto flash = std::dynamic_pointer_cast<YRKKuaiXunColView>(page(kFlash));
  ASSERT_TRUE(flash);
  EXPECT_FALSE(flash->dayKeys().empty());
  for (Column web : {kSpecial, kData}) {
    select(web);
    EXPECT_EQ(page(web)->type(), 1);
    EXPECT_EQ(page(web)->webView()->request().url, news().channelAt(web)->items().at(0).stringValue());
  }
  EXPECT_EQ(page(kSpecial)->webView()->request().url, loop.web.base() + "/wap/html/news/special.html");
}

// Goldens: the news tab on each column kind, in both themes (the page made again after a theme
// change, as the program does).
TEST_F(NewsHomeTest, GalleryEachColumnKind) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t start = themes.themeIndex();
  struct Shot {
    Column column;
    const char* name;
  };
  const Shot shots[] = {{kHeadlines, "headlines"}, {kSelfStock, "selfstock"}, {kExpress, "express"},
                        {kFlash, "flash"},         {kFeed, "personalised"},   {kSpecial, "web"},
                        {kData, "webdata"}};
  for (const auto& [theme, themeName] : {std::pair<uint64_t, const char*>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(theme);
    showHome();
    for (const auto& shot : shots) {
      SCOPED_TRACE(shot.name);
      select(shot.column);
      driver.advance(1);
      ASSERT_TRUE(settle([&] { return picturesArrived(*home->view()); }));
      quillon::gallery::checkWindowGolden(*window, __FILE__, "NewsHome",
                                          std::string("NewsHome_") + shot.name + "_" + themeName);
    }
  }
  themes.changeThemeWithIndex(start);
}

}  // namespace NewsViewController_test
}  // namespace yrk
