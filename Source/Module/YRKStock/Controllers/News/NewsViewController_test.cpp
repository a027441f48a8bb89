// The news tab and the more page against the loopback news: the column tabs from the menu, each
// column kind's page, paging and refreshing, swiping with the tabs following, rows opening what
// their jump type names, read rows, the flash column opened in place and the menu of the news
// area's other pages; the goldens of each column kind and of the more page in both themes.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CMNewsADTableViewCell.h"
#include "CarouselScrollView.h"
#include "CMNewsIndividuationCells.h"
#include "CMNewsTableViewCells.h"
#include "CMPopView.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "DetailNewsDataItem.h"
#include "MarketExtendNewsViewController.h"
#include "NewsMenuEntity.h"
#include "NewsPages.h"
#include "NewsViewController.h"
#include "SystemInfoFunc.h"
#include "UIKit/Layer.h"
#include "testing/PageGallery.h"
#include "YRKKuaiXunColView.h"
#include "YRKPZZJViewController.h"
#include "AdvertisementView.h"
#include "UIKit/Button.h"
#include "YRKMarketSubInter3005Model.h"
#include "YRKPageJumpServices.h"
#include "YRKPageRegistration.h"
#include "YRKSegmentControl.h"
#include "YRKUIThemeManger.h"
#include "YRKYDZTViewController.h"
#include "testing/AdvertisementTestSupport.h"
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
    if (p->type() == 1)
      return p->webView() && !p->webView()->isLoading() && !p->webView()->committedRequest().url.empty();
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
    if (c.itemHeight > 0) { EXPECT_EQ(table->rectForRowAtIndexPath({c.itemSection, 0}).height(), c.itemHeight); }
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
    EXPECT_EQ(page(web)->webView()->committedRequest().url, news().channelAt(web)->items().at(0).stringValue());
  }
  EXPECT_EQ(page(kSpecial)->webView()->committedRequest().url, loop.web.base() + "/wap/html/news/special.html");
}

std::shared_ptr<DetailNewsDataItem> itemOf(int64_t column, size_t row) {
  return NewsDataRequest::sharedInstance().channelAt(column)->newsDetailFromArryAtIndex(row);
}

// The first row of section 1 whose record has the jump type.
int64_t rowOfJump(int64_t column, int64_t jump) {
  auto list = NewsDataRequest::sharedInstance().channelAt(column);
  for (size_t i = 0; i < list->count(); ++i)
    if (auto item = list->newsDetailFromArryAtIndex(i); item && item->jumpType() == jump) return static_cast<int64_t>(i);
  return -1;
}

TEST_F(NewsHomeTest, RowsOpenWhatTheirJumpTypeNamesAndReadRowsDim) {
  showHome();
  const int64_t article = rowOfJump(kHeadlines, 0), browser = rowOfJump(kHeadlines, 1), topic = rowOfJump(kHeadlines, 2);
  ASSERT_GE(browser, 0);
  ASSERT_GE(topic, 0);
  tapRow(kHeadlines, 1, article);
  tapRow(kHeadlines, 1, browser);
  tapRow(kHeadlines, 1, topic);
  const auto a = itemOf(kHeadlines, static_cast<size_t>(article)), b = itemOf(kHeadlines, static_cast<size_t>(browser)),
             t = itemOf(kHeadlines, static_cast<size_t>(topic));
  const auto id = [](const std::shared_ptr<DetailNewsDataItem>& item) { return item->Id().stringValue(); };
  const auto url = [](const std::shared_ptr<DetailNewsDataItem>& item) { return item->url().stringValue(); };
  EXPECT_EQ(openings->opened(), (std::vector<std::string>{"article " + id(a) + " " + url(a) + " 要闻", "url " + url(b),
                                                          "topic " + url(t) + " " + id(t)}));
  EXPECT_EQ(openings->lines.front(), "count " + a->countId().stringValue() + " " + id(a)) << "counted with its id";
  for (const auto& item : {a, b, t}) EXPECT_TRUE(news().isRead(id(item)));
  // The read row is drawn again in the read grey.
  auto row = std::dynamic_pointer_cast<CMNewsCommonTableViewCell>(cell(kHeadlines, 1, article));
  ASSERT_TRUE(row);
  EXPECT_EQ(row->titleLabel()->textColor(), gfx::Color::fromRGB(157, 157, 157));

  // A carousel picture opens its item and leaves it unread.
  openings->lines.clear();
  auto carousel = std::dynamic_pointer_cast<CMNewsADTableViewCell>(cell(kHeadlines, 0, 0));
  ASSERT_TRUE(carousel);
  const size_t shown = static_cast<size_t>(carousel->page());
  std::shared_ptr<ui::View> picture;
  for (const auto& v : carousel->imageScrollView()->carouseSubViews())
    if (v->tag() == CMNewsADTableViewCell::kPictureTagBase + static_cast<int64_t>(shown)) picture = v;
  ASSERT_TRUE(picture && driver.tap(*picture));
  const auto head = carousel->newsAdMaxDataArry().at(shown);
  EXPECT_EQ(openings->opened(), (std::vector<std::string>{"article  " + url(head) + " "}));
  EXPECT_EQ(openings->lines.front(), "count " + head->countId().stringValue() + " ");

  // A self-stock news row opens its article under the stock's code.
  select(kSelfStock);
  openings->lines.clear();
  tapRow(kSelfStock, 0, 0);
  auto stockNews = news().channelAt(kSelfStock)->newsYRKStockFromArryAtIndex(0);
  EXPECT_EQ(openings->opened(), (std::vector<std::string>{"article  " + stockNews->url() + " " + stockNews->stockCode()}))
      << "the article page gets the summary, the address and the stock's code, no news id";
  EXPECT_TRUE(news().isRead(stockNews->newsId()));
}

TEST_F(NewsHomeTest, TheLoadingRowBringsTheNextPagesUntilTheLastAndAPullRefreshes) {
  showHome();
  auto list = news().channelAt(kHeadlines);
  for (size_t pages = 2; pages <= quillon::peers::NewsFixtureTree::kHeadlinePages; ++pages) {
    tapRow(kHeadlines, 1, static_cast<int64_t>(list->count()));
    ASSERT_TRUE(settle([&] { return list->count() == pages * 10; })) << pages;
  }
  EXPECT_TRUE(list->isAllLoadWithNavigationIndex(1));
  auto last = std::dynamic_pointer_cast<CMLoadingMoreTableViewCell>(cell(kHeadlines, 1, static_cast<int64_t>(list->count())));
  ASSERT_TRUE(last);
  EXPECT_EQ(last->moreDataLabel()->text(), CMLoadingMoreTableViewCell::kAllLoadedText);
  // A tap on the ended row asks for nothing more. (The rows' pictures load on their own time, so
  // only the list pages are counted.)
  auto pagesServed = [&] {
    std::vector<std::string> pages;
    for (const auto& path : loop.web.served())
      if (path.ends_with(".json")) pages.push_back(path);
    return pages;
  };
  const size_t served = pagesServed().size();
  tapRow(kHeadlines, 1, static_cast<int64_t>(list->count()));
  quiesce();
  EXPECT_EQ(pagesServed().size(), served);

  // Pulling the list down past its top asks for the first page again.
  auto table = page(kHeadlines)->tableview();
  table->setContentOffset({0, 0});
  ASSERT_TRUE(driver.drag(*table, 0, 200, 200));
  ASSERT_TRUE(settle([&] { return pagesServed().size() > served; }));
  EXPECT_EQ(pagesServed().back(), "/wap/data/news/yw/page_1.json");
  ASSERT_TRUE(settle([&] { return list->count() == 10; })) << "the first page replaces the list";
}

TEST_F(NewsHomeTest, TheFlashColumnGroupsByDayAndOpensAFlashInPlace) {
  showHome();
  select(kFlash);
  auto flash = std::dynamic_pointer_cast<YRKKuaiXunColView>(page(kFlash));
  ASSERT_TRUE(flash);
  auto table = flash->tableview();
  EXPECT_EQ(flash->dayKeys(), std::vector<std::string>{"today"});
  EXPECT_EQ(table->rectForHeaderInSection(0).height(), 0) << "today's band is not shown";
  // The next page brings the day before, under its band.
  tapRow(kFlash, 0, table->numberOfRowsInSection(0) - 1);
  ASSERT_TRUE(settle([&] { return flash->dayKeys().size() == 2; }));
  EXPECT_EQ(flash->dayKeys(), (std::vector<std::string>{"today", "12-31"}));
  EXPECT_EQ(table->rectForHeaderInSection(1).height(), 20);
  EXPECT_EQ(table->numberOfRowsInSection(1), 11) << "the day's flashes and the loading row";
  auto first = flash->dataList().at("today").at(0);
  const std::string id = first->Id().stringValue();

  tapRow(kFlash, 0, 0);
  EXPECT_EQ(flash->selectIndexPath().row, 0);
  EXPECT_EQ(table->rectForRowAtIndexPath({0, 0}).height(), flash->heightOfOpenCell());
  EXPECT_EQ(openings->lines, (std::vector<std::string>{"count " + first->countId().stringValue() + " " + id}));
  EXPECT_FALSE(news().isRead(id));
  tapRow(kFlash, 0, 0);
  EXPECT_EQ(flash->selectIndexPath().row, -1);
  EXPECT_EQ(table->rectForRowAtIndexPath({0, 0}).height(), CMNewsKuaiXunTableViewCell::kClosedHeight);
  EXPECT_TRUE(news().isRead(id)) << "a flash closed is read";
  EXPECT_TRUE(openings->opened().empty()) << "a flash opens in place";
}

// The open flash's "评论" button, tapped as a finger does, pushes the flash's comment thread
// (its id, its title as the heading); the button sits in a band under the text, at the right
// edge at 375 points, and no closed flash shows it.
TEST_F(NewsHomeTest, AnOpenFlashsCommentsButtonOpensItsThread) {
  showHome();
  select(kFlash);
  auto flash = std::dynamic_pointer_cast<YRKKuaiXunColView>(page(kFlash));
  ASSERT_TRUE(flash);
  auto table = flash->tableview();
  const auto buttonOf = [](const ui::TableViewCellPtr& c) {
    auto b = c ? c->contentView()->viewWithTag(YRKKuaiXunColView::kCommentsButtonTag) : nullptr;
    return b && !b->isHidden() ? b : nullptr;
  };
  EXPECT_FALSE(buttonOf(cell(kFlash, 0, 0))) << "a closed flash has no comments button";
  auto first = flash->dataList().at("today").at(0);
  const std::string id = first->Id().stringValue();
  loop.news.addComment(id, "快讯第一条评论");

  tapRow(kFlash, 0, 0);
  auto open = std::dynamic_pointer_cast<CMNewsKuaiXunTableViewCell>(cell(kFlash, 0, 0));
  ASSERT_TRUE(open);
  const double text = open->heightOfText(fnd::Value(first));
  EXPECT_EQ(table->rectForRowAtIndexPath({0, 0}).height(), text + YRKKuaiXunColView::kCommentsBandHeight);
  auto button = buttonOf(open);
  ASSERT_TRUE(button) << "the open flash shows its comments button";
  EXPECT_EQ(button->frame(), (gfx::Rect{375 - 10 - 64, text, 64, 26}));
  EXPECT_EQ(std::static_pointer_cast<ui::Button>(button)->titleForState(ui::ControlState::Normal).value_or(""), "评论");
  auto line = open->contentView()->viewWithTag(CMNewsKuaiXunTableViewCell::kSeparatorTag);
  ASSERT_TRUE(line);
  EXPECT_EQ(line->frame().y(), text + YRKKuaiXunColView::kCommentsBandHeight - 0.5) << "the line closes the row";
  EXPECT_FALSE(buttonOf(cell(kFlash, 0, 1))) << "only the open flash has it";

  button = buttonOf(cell(kFlash, 0, 0));
  ASSERT_TRUE(button);
  ASSERT_TRUE(driver.tap(*button));
  driver.runUntilIdle();
  std::shared_ptr<YRKPZZJViewController> thread;
  ASSERT_TRUE(settle([&] {
    thread = std::dynamic_pointer_cast<YRKPZZJViewController>(shell->nav->topViewController());
    return thread && !thread->isLoading() && !thread->dataListArray().empty();
  })) << "the flash's comment thread never showed";
  EXPECT_EQ(thread->newsID(), id);
  EXPECT_EQ(thread->subTitle(), first->title().stringValue());
  EXPECT_EQ(thread->dataListArray().size(), 1u);

  // Both themes, the flash open (the page made again after a theme change, as the program does).
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t start = themes.themeIndex();
  for (const auto& [theme, themeName] : {std::pair<uint64_t, const char*>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(theme);
    showHome();
    select(kFlash);
    tapRow(kFlash, 0, 0);
    page(kFlash)->tableview()->setContentOffset({0, 0});
    driver.advance(1);
    quillon::gallery::checkWindowGolden(*window, __FILE__, "NewsHome", std::string("NewsHome_flash_open_") + themeName);
  }
  themes.changeThemeWithIndex(start);
}

TEST_F(NewsHomeTest, ASwipeMovesTheTabsAndATabMovesThePages) {
  showHome();
  auto browser = home->pageBrowseView();
  ASSERT_TRUE(driver.swipe(*browser, ui::test::Driver::Direction::Left, 250));
  ASSERT_TRUE(settle([&] { return browser->currentPage() == 1 && shows(kSelfStock); }));
  EXPECT_EQ(home->segmentControl()->selectedSegmentIndex(), 1);
  EXPECT_EQ(home->newsNavigationindex(), 1);
  // A tab far along brings its page, which is loaded when first shown.
  select(kExpress);
  EXPECT_EQ(browser->currentPage(), kExpress);
  EXPECT_EQ(browser->contentOffset().x, 375.0 * static_cast<int>(kExpress));
  EXPECT_EQ(home->newsNavigationindex(), kExpress);
  EXPECT_FALSE(page(kFeed)) << "no page is made before it shows";
}

// An answer that comes after the user has moved to another column decides the empty notice of
// the column it answers, not of the column shown by then.
TEST_F(NewsHomeTest, AnAnswerAfterTheUserMovedOnMarksItsOwnColumnEmpty) {
  showHome();
  std::filesystem::remove(loop.folder + "/site/wap/data/news/kx/page_1.json");
  auto tabs = home->segmentControl();
  tabs->setSelectedSegmentIndex(kFlash, false, true);  // its request is on its way
  tabs->setSelectedSegmentIndex(kHeadlines, false, true);
  ASSERT_TRUE(settle([&] { return page(kFlash) != nullptr; })) << "the flash column's answer never came";
  EXPECT_EQ(home->newsNavigationindex(), kHeadlines);
  EXPECT_TRUE(page(kFlash)->isEmpty()) << "the flash column has nothing";
  ASSERT_TRUE(page(kFlash)->emptyView());
  EXPECT_FALSE(page(kFlash)->emptyView()->isHidden());
  EXPECT_FALSE(page(kHeadlines)->isEmpty());
}

TEST_F(NewsHomeTest, TheMenuButtonOpensTheThemesAndTheFundPages) {
  showHome();
  for (const auto& [index, pageClass] : {std::pair<int, const char*>{0, "YRKYDZTViewController"}, {1, "FundWebViewController"}}) {
    // The "+" at the right of the tabs.
    const auto items = YRKStockBaseViewController_CustomNavigationItem::rightBarButtonItems(*home);
    ASSERT_EQ(items.size(), 1u);
    ASSERT_TRUE(driver.tap(*items[0]->customView()));
    driver.advance(0.5);
    auto menu = window->viewWithTag(CMPopView::kContainerTag);
    ASSERT_TRUE(menu);
    EXPECT_TRUE(ui::test::find(*menu, ui::test::Query::withText(NewsViewController::menuTitles().at(static_cast<size_t>(index)))));
    ui::ViewPtr item;
    for (const auto& button : ui::test::findAll(*menu, ui::test::Query::ofClass("Button")))
      if (button->tag() == index) item = button;
    ASSERT_TRUE(item && driver.tap(*item));
    driver.advance(1);
    EXPECT_TRUE(shell->nav->topViewController()->isKindOf(pageClass));
    shell->nav->popToRootViewController(false);
    driver.runUntilIdle();
  }
}

// The more page: one column full screen under its name, without tabs or tab bar; the page jumps
// make it with their column index. Its goldens in both themes.
TEST_F(NewsHomeTest, TheMorePageShowsOneColumnUnderItsName) {
  registerPageClass<NewsViewMoreController, NewsViewController>(fnd::ClassRegistry::shared());
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t start = themes.themeIndex();
  for (const auto& [theme, themeName] : {std::pair<uint64_t, const char*>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(theme);
    auto more = std::dynamic_pointer_cast<NewsViewMoreController>(YRKPageJumpServices::shared().makePage(
        "NewsViewMoreController", fnd::Value::dictionary({{"newsNavigationIndex", kExpress}})));
    ASSERT_TRUE(more);
    showInNavigation(more);
    ASSERT_TRUE(settle([&] { return more->pageBrowseView()->colViewWithPage(0) && news().channelAt(kExpress)->count() > 0; }));
    EXPECT_EQ(more->title(), "快讯");
    EXPECT_EQ(more->pageBrowseView()->pageCount(), 1);
    EXPECT_FALSE(more->showTabBar());
    auto table = more->pageBrowseView()->colViewWithPage(0)->tableview();
    EXPECT_EQ(table->numberOfRowsInSection(1), static_cast<int64_t>(news().channelAt(kExpress)->count()) + 1);
    EXPECT_TRUE(table->cellForRowAtIndexPath({1, 0})->isKindOf("CMNewsCommonTableViewCellEx"));
    driver.advance(1);
    ASSERT_TRUE(settle([&] { return picturesArrived(*more->view()); }));
    quillon::gallery::checkWindowGolden(*window, __FILE__, "NewsHome", std::string("NewsMore_express_") + themeName);
  }
  themes.changeThemeWithIndex(start);
}

// The frames at 375 points: the browser over the page's view less the status and tab bars, each
// page below the 44-point tab strip's height; the tabs in a rounded box in the navigation bar;
// the more page's one page at the browser's origin, full height without the tab bar.
// The news page's advertisements: a page's slot strip counts its exposure when the user turns
// to that page again.
TEST_F(NewsHomeTest, TurningToAPageCountsTheExposureOfItsAdvertisement) {
  std::vector<std::string> counted;
  test::ScopedAdvertisements ads;
  AdvertisementView::setServices({.openLink = [](const std::string&) {},
                                  .countOperation = [](int64_t) {},
                                  .countOperationWithCode =
                                      [&](int64_t id, const std::string& code) {
                                        counted.push_back(std::to_string(id) + "/" + code);
                                      }});
  ads.putSlot(test::ScopedAdvertisements::slot(120, "2", {test::ScopedAdvertisements::advertisement("要闻广告", "", "31")}));
  ads.putSlot(test::ScopedAdvertisements::slot(131, "2", {test::ScopedAdvertisements::advertisement("自选广告", "", "32")}));
  showHome();
  auto browser = home->pageBrowseView();
  ASSERT_TRUE(page(kHeadlines)->adverView());
  EXPECT_FALSE(page(kHeadlines)->adverView()->isHidden());
  ASSERT_TRUE(driver.swipe(*browser, ui::test::Driver::Direction::Left, 250));
  ASSERT_TRUE(settle([&] { return browser->currentPage() == 1 && shows(kSelfStock); }));
  ASSERT_TRUE(page(kSelfStock)->adverView());
  counted.clear();
  ASSERT_TRUE(driver.swipe(*browser, ui::test::Driver::Direction::Right, 250));
  ASSERT_TRUE(settle([&] { return browser->currentPage() == 0 && !counted.empty(); }));
  EXPECT_EQ(counted, std::vector<std::string>{"31/120"});
  counted.clear();
  ASSERT_TRUE(driver.swipe(*browser, ui::test::Driver::Direction::Left, 250));
  ASSERT_TRUE(settle([&] { return browser->currentPage() == 1 && !counted.empty(); }));
  EXPECT_EQ(counted, std::vector<std::string>{"32/131"});
}

TEST_F(NewsHomeTest, TheFramesAt375Points) {
  showHome();
  EXPECT_EQ(home->pageBrowseView()->frame(), (gfx::Rect{0, 0, 375, 667 - 69}));
  EXPECT_EQ(page(kHeadlines)->frame(), (gfx::Rect{0, 0, 375, 667 - 49 - 20 - 44}));
  auto box = home->navigationItem().titleView();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->frame().width(), 305);
  EXPECT_EQ(box->frame().height(), 28);
  EXPECT_EQ(box->layer()->cornerRadius(), 14);
  EXPECT_TRUE(box->clipsToBounds());
  EXPECT_EQ(home->segmentControl()->superview().get(), box.get());
  const bool wide = SystemInfoFunc::deviceName() == "iPhone7,2" || SystemInfoFunc::deviceName() == "iPhone7,1";
  EXPECT_EQ(home->segmentControl()->frame(), wide ? (gfx::Rect{-10, 0, 325, 28}) : (gfx::Rect{0, 0, 305, 28}));

  auto more = NewsViewMoreController::initWithNewsNavigationindex(kExpress);
  showInNavigation(more);
  ASSERT_TRUE(settle([&] { return more->pageBrowseView()->colViewWithPage(0) != nullptr; }));
  EXPECT_EQ(more->pageBrowseView()->frame(), (gfx::Rect{0, 0, 375, 667 - 64}));
  EXPECT_EQ(more->pageBrowseView()->colViewWithPage(0)->frame(), (gfx::Rect{0, 0, 375, 667 - 64}));
  EXPECT_FALSE(more->navigationItem().titleView());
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
