// The page browser with a recording delegate: pages made on their first reload only, paging by
// swipe and by the tabs, the pages' strips and the scroll and web events passed on; and the news
// pages' advertisements: a slot that shows takes its fitting height and moves its page down by
// it (and back when it hides); a text slot's pages carry the page's own text and arrow.
#include "YRKPageBrowseView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "AdvertisementView.h"
#include "Foundation/Clock.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "UIScrollView+LoadingFunc.h"
#include "YRKSegmentControl.h"
#include "testing/AdvertisementTestSupport.h"

namespace yrk {
namespace YRKPageBrowseView_test {

using Ads = test::ScopedAdvertisements;
namespace LF = UIScrollView_LoadingFunc;

// Answers what it is told to and records what it hears.
class Recorder : public YRKPageBrowseViewDelegate, public YRKPageBrowseViewDataSource {
 public:
  // The browser asks for these flags once, when the delegate is set, and keeps its own copy. A
  // test must fill them before show(); a flag raised later goes unnoticed.
  YRKPageBrowseDelegateResponse answers;
  YRKPageBrowseDataSourceResponse sourceAnswers;
  int64_t pages = 1;
  int64_t onScreen = 1;
  // Read each time a page is made, so a change in mid-test affects only pages not made yet;
  // existing pages keep their type.
  int64_t pageType = 2;
  std::shared_ptr<YRKSegmentControl> tabs;
  // Each entry is the page and whether scrolling caused the change: true after a swipe, false
  // after scrollToPage or a tab.
  std::vector<std::pair<int64_t, bool>> changes;
  std::vector<int64_t> refreshed;
  std::vector<std::string> events;

  YRKPageBrowseDelegateResponse pageBrowseDelegateResponds() const override { return answers; }
  YRKPageBrowseDataSourceResponse pageBrowseDataSourceResponds() const override { return sourceAnswers; }
  int64_t numberOfPageInPageBrowseView(YRKPageBrowseView&) override { return pages; }
  int64_t numberOfMaxPageCountOnScreenInPageBrowseView(YRKPageBrowseView&) override { return onScreen; }
  // With rows at the default 44 points, 30 rows make 1320 points, more than the 554-point page, so
  // the tables have room to scroll.
  int64_t pageBrowseViewNumberOfRowsInSection(YRKPageBrowseView&, int64_t, int64_t) override { return 30; }
  ui::TableViewCellPtr pageBrowseViewCellForRowAtIndexPath(YRKPageBrowseView&, ui::TableView&,
                                                           const YRKPageIndexPath&) override {
    return std::make_shared<ui::TableViewCell>();
  }
  YRKPageBrowseColViewPtr colViewInPageBrowseView(YRKPageBrowseView&, int64_t) override {
    auto page = YRKPageBrowseColView::viewWithType(pageType, ui::TableViewStyle::Plain);
    // A web page has no table, hence the second check. The strips go on before the browser
    // receives the page, so it meets a table that already carries both.
    if (stripsOfItsOwn && page->tableview()) {
      LF::addPullToRefreshWithActionHandler(*page->tableview(), [] {}, 2);
      LF::addUpToLoadingWithActionHandler(*page->tableview(), [] {});
    }
    return page;
  }
  bool stripsOfItsOwn = false;
  std::shared_ptr<YRKSegmentControl> UIForSegmentControlInPageBrowseView(YRKPageBrowseView&) override { return tabs; }
  double heightForPageSegementInPageBrowseView(YRKPageBrowseView&) override { return 40; }
  void pageBrowseViewDidChangePage(YRKPageBrowseView&, int64_t page, bool isScrollChange) override {
    changes.emplace_back(page, isScrollChange);
  }
  void pageBrowseViewRefreshHeaderInPage(YRKPageBrowseView&, int64_t page) override { refreshed.push_back(page); }
  // Answers true for any page, but counts only when funcIsRefresh is raised; tests that leave that
  // flag down get no refresh strip despite this.
  bool pageBrowseViewIsNeedRefreshHeaderInPage(YRKPageBrowseView&, int64_t) override { return true; }
  void pageBrowseScrollViewWillBeginDragging(ui::ScrollView&) override { events.push_back("willBeginDragging"); }
  void pageBrowseScrollViewWillEndDragging(ui::ScrollView&, gfx::Point, gfx::Point*) override {
    events.push_back("willEndDragging");
  }
  void pageBrowseScrollViewDidEndScrollingAnimation(ui::ScrollView&) override {
    events.push_back("didEndScrollingAnimation");
  }
  // The interface's default answer is true; answering false lets a test tell that this answer, and
  // not the default, reached the scroll view.
  bool pageBrowseScrollViewShouldScrollToTop(ui::ScrollView&) override {
    events.push_back("shouldScrollToTop");
    return false;
  }
  void pageBrowseWebViewDidStartLoad(ui::WebView&) override { events.push_back("webDidStartLoad"); }
  void pageBrowseWebViewDidFinishLoad(ui::WebView&) override { events.push_back("webDidFinishLoad"); }
  // Tells only that an event came at least once, not its order or count. Nothing clears the list
  // during a test.
  bool heard(const std::string& event) const { return std::find(events.begin(), events.end(), event) != events.end(); }
};

// Fixture for the browser driven through a Recorder. SetUp leaves the browser without a superview,
// so its set-up has not run yet and a test can first choose flags, page count and page type, then
// call show() or add the browser itself.
class PageBrowseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The window registry is shared by the whole process, so it is emptied before and after each
    // test to keep windows of one test out of the next.
    ui::WindowRegistry::shared().reset();
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    browser = YRKPageBrowseView::create({0, 64, 375, 554});
    recorder = std::make_shared<Recorder>();
  }
  void TearDown() override {
    // The window goes first, then the work still queued in the driver runs while the browser and
    // recorder are alive, and only then is the registry emptied.
    window.reset();
    driver.runUntilIdle();
    ui::WindowRegistry::shared().reset();
  }
  // Pages of the recorder's type, with tabs for each, shown in the window.
  void show(int64_t pages, bool segmentShown = false) {
    recorder->pages = pages;
    // Both counts must be marked as answered, or the browser falls back to one page and one page
    // on screen whatever the recorder holds.
    recorder->sourceAnswers.funcNumberOfPage = recorder->sourceAnswers.funcNumberOfMaxPageCountOnScreen = true;
    auto& a = recorder->answers;
    a.funcColView = a.funcDidChangePage = a.funcUIForSegmentControl = a.funcHeightForPageSegemnt = true;
    // This single flag covers the web view events as well as the scroll events.
    a.funcScrollEvents = true;
    std::vector<YRKSegmentConfigPtr> titles;
    for (int64_t i = 0; i < pages; ++i) titles.push_back(std::make_shared<YRKSegmentConfig>("栏目" + std::to_string(i)));
    recorder->tabs = YRKSegmentControl::initWithSegments(titles);
    recorder->tabs->setFrame({0, 0, 375, 40});
    // Tabs outside the browser need a parent in the window to be tapped. With segmentShown the
    // browser adds them to itself, so they must not be added here.
    if (!segmentShown) window->addSubview(recorder->tabs);
    browser->setIsSegmentShow(segmentShown);
    browser->setPageDelegate(recorder);
    browser->setDataSource(recorder);
    // Gaining a superview runs the browser's set-up, which reads the page count and attaches the
    // tabs. The delegate, data source and isSegmentShow therefore have to be in place first.
    window->addSubview(browser);
    // Set-up makes no page; this reload makes page 0 and no other. A test that needs a further
    // page reloads that one itself.
    browser->reloadDataWithPage(0);
    driver.runUntilIdle();
  }

  // Declared first and so destroyed last: the virtual clock outlasts the driver and the views
  // below.
  fnd::ScopedVirtualClock clock{1000.0, 1735732800.0};
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<YRKPageBrowseView> browser;
  // The browser refers to its delegate and data source weakly, so this member is what keeps the
  // recorder alive for the test.
  std::shared_ptr<Recorder> recorder;
};

TEST_F(PageBrowseTest, PagesAreMadeOnTheirFirstReloadOnlyAndDefaultToOneTablePageOfRowsFortyFourHigh) {
  // A data source that answers neither count, a delegate that answers nothing.
  browser->setDataSource(recorder);
  // The browser holds the delegate weakly, so this one is gone when the statement ends. The
  // defaults checked below come with no live delegate behind them.
  browser->setPageDelegate(std::make_shared<YRKPageBrowseViewDelegate>());
  window->addSubview(browser);
  EXPECT_EQ(browser->pageCount(), 1);
  EXPECT_EQ(browser->contentSize(), (gfx::Size{375, 554}));
  EXPECT_FALSE(browser->currentColView());
  // Page 0 has not been made yet, so this checks that ending a refresh on an absent page does no
  // harm.
  browser->endRefreshWithPage(0);
  browser->reloadDataWithPage(0);
  // The first reload makes the page; the second must find and reload it. The count below would be
  // 2 if it made another.
  browser->reloadDataWithPage(0);
  size_t pages = 0;
  for (const auto& sub : browser->subviews()) pages += std::dynamic_pointer_cast<YRKPageBrowseColView>(sub) ? 1 : 0;
  EXPECT_EQ(pages, 1u);
  auto page = browser->currentColView();
  ASSERT_TRUE(page && page->tableview());
  EXPECT_EQ(page->frame(), (gfx::Rect{0, 0, 375, 554}));
  EXPECT_EQ(UIView_pageBrowseView::page(*page->tableview()), 0);
  EXPECT_EQ(page->tableview()->rectForRowAtIndexPath({0, 3}).height(), 44);
  EXPECT_EQ(UIView_pageBrowseView::page(*window), -1);
  // The table itself carries page 0, but the search covers direct subviews only and leaves out the
  // view it starts from.
  EXPECT_FALSE(UIView_pageBrowseView::viewWithPage(*page->tableview(), 0));
}

TEST_F(PageBrowseTest, ASwipeTellsTheChangeOnceAsScrolledAndATabTellsItAsAskedWithoutAnimation) {
  show(4);
  EXPECT_FALSE(recorder->tabs->superview().get() == browser.get()) << "tabs not shown in the browser stay outside it";
  // Drops whatever show() caused, so that the list compared below holds the swipe's change alone.
  recorder->changes.clear();
  ASSERT_TRUE(driver.swipe(*browser, ui::test::Driver::Direction::Left, 250));
  // The change is told when deceleration ends, so the virtual clock has to run past that point
  // before anything is checked.
  driver.advance(2);
  EXPECT_EQ(browser->contentOffset().x, 375);
  // At x = 375, page 0 is ruled out because 375 is not below 375 − 1e-8; page 1 is the first to
  // fit, as 375 is below 750.
  EXPECT_EQ(browser->currentPage(), 1);
  EXPECT_EQ(recorder->changes, (std::vector<std::pair<int64_t, bool>>{{1, true}}));
  EXPECT_EQ(recorder->tabs->selectedSegmentIndex(), 1);
  EXPECT_NEAR(recorder->tabs->indicatorView()->frame().midX(), recorder->tabs->segmentFrames()[1].midX(), 1)
      << "the indicator follows the paging";
  EXPECT_TRUE(recorder->heard("willBeginDragging"));
  EXPECT_TRUE(recorder->heard("willEndDragging"));

  recorder->changes.clear();
  ASSERT_TRUE(driver.tap(*recorder->tabs->segmentViews()[3]));
  // The clock is not advanced between the tap and this check, so an animated scroll would fail
  // here.
  EXPECT_EQ(browser->contentOffset().x, 3 * 375.0) << "at once";
  EXPECT_EQ(browser->currentPage(), 3);
  EXPECT_EQ(recorder->changes, (std::vector<std::pair<int64_t, bool>>{{3, false}}));
}

TEST_F(PageBrowseTest, TabsShownInTheBrowserStayAtItsTopAndThePagesStartUnderThem) {
  show(3, true);
  ASSERT_EQ(recorder->tabs->superview().get(), browser.get());
  // The page moves down by the 40 points the delegate gives for the tabs but keeps the full 554
  // height.
  EXPECT_EQ(browser->currentColView()->frame(), (gfx::Rect{0, 40, 375, 554}));
  browser->scrollToPage(2, false);
  // The tabs' x follows the content offset: page 2 starts at 2 × 375 = 750, so they stay over the
  // visible page.
  EXPECT_EQ(recorder->tabs->frame(), (gfx::Rect{750, 0, 375, 40}));
}

TEST_F(PageBrowseTest, WithTwoPagesOnScreenTheLastPageIsShownWithoutABlankBeyondTheContent) {
  recorder->onScreen = 2;
  show(4);
  // 375 / 2 pages on screen = 187.5 per page, and four such pages give the content width of 750.
  EXPECT_EQ(browser->widthForView(), 187.5);
  EXPECT_EQ(browser->contentSize().width, 750);
  browser->scrollToPage(3, false);
  // Page 3 spans 562.5 to 750. Putting its left edge at the browser's left would show blank space
  // past 750, so the offset stops at 750 − 375 = 375, with pages 2 and 3 visible.
  EXPECT_EQ(browser->contentOffset(), (gfx::Point{375, 0}));
  browser->scrollToPage(0, true);
  // The end-of-animation event comes only once the animated scroll has finished, so time has to
  // pass first.
  driver.advance(0.5);
  EXPECT_EQ(browser->contentOffset(), (gfx::Point{0, 0}));
  EXPECT_TRUE(recorder->heard("didEndScrollingAnimation"));
}

TEST_F(PageBrowseTest, APagesRefreshThatIsNeverAnsweredClosesItselfAndItsStripIsStyled) {
  // One flag lets the browser ask whether a page wants a refresh strip, the other lets it report
  // the pull; both are needed, and before show().
  recorder->answers.funcRefresh = recorder->answers.funcIsRefresh = true;
  show(2);
  auto table = browser->currentColView()->tableview();
  ASSERT_TRUE(table);
  auto strip = LF::yrkPullToRefreshView(*table);
  ASSERT_TRUE(strip);
  EXPECT_EQ(strip->busyIndicator()->style(), ui::ActivityIndicatorStyle::Gray);
  ASSERT_TRUE(driver.drag(*table, 0, 200, 150));
  driver.advance(LF::kAnimationDuration);
  EXPECT_EQ(recorder->refreshed, std::vector<int64_t>{0});
  EXPECT_EQ(strip->currentState(), 2);
  // Nothing here calls endRefreshWithPage, so only the strip's own delay, followed by its closing
  // animation, can bring the state back from 2 to 0.
  driver.advance(LF::kAutoHideDelay + LF::kLogoAnimationDuration);
  EXPECT_EQ(strip->currentState(), 0) << "the strip hides itself";
  EXPECT_EQ(table->contentInset().top, 0);
}

TEST_F(PageBrowseTest, APageWithoutRefreshOrLoadMoreKeepsNoStripsOfItsOwn) {
  // The page brings both strips while funcIsRefresh and funcIsLoading stay down, so the browser
  // has to take them off.
  recorder->stripsOfItsOwn = true;
  show(1);
  auto table = browser->currentColView()->tableview();
  ASSERT_TRUE(table);
  EXPECT_FALSE(LF::yrkPullToRefreshView(*table));
  EXPECT_FALSE(LF::upToLoadingView(*table));
}

TEST_F(PageBrowseTest, ScrollAndWebEventsReachTheDelegate) {
  recorder->pageType = 1;
  show(1);
  auto page = browser->currentColView();
  ASSERT_TRUE(page && page->webView());
  // The markup is given inline, so the start and finish events arrive without any network.
  page->webView()->loadHTMLString("<p>资讯</p>");
  driver.runUntilIdle();
  EXPECT_TRUE(recorder->heard("webDidStartLoad"));
  EXPECT_TRUE(recorder->heard("webDidFinishLoad"));
  EXPECT_FALSE(browser->scrollToTop()) << "the delegate's answer holds";
  EXPECT_TRUE(recorder->heard("shouldScrollToTop"));
}

TEST_F(PageBrowseTest, WithAdvertisementsAttachedTablePagesGetTheirSlotAndWebPagesNone) {
  Ads ads;
  // Slot 120 belongs to page 0 and is filled on purpose: the missing advertisement below is then
  // due to the page being a web page, not to an empty slot.
  ads.putSlot(Ads::textSlot(120, {"网页栏目不放广告"}));
  ads.putSlot(Ads::textSlot(131, {"开户送好礼"}));
  // Must precede show(), which already makes page 0.
  browser->setNeedAttachAdver(true);
  recorder->pageType = 1;
  show(5);
  auto web = browser->colViewWithPage(0);
  ASSERT_TRUE(web);
  EXPECT_FALSE(web->adverView());
  EXPECT_FALSE(browser->viewWithTag(YRKPageBrowseColView::kAdvertViewTag));

  // Page 0 stays the web page it was made as; pages 1 and 4 are first made by the reloads below
  // and so become tables.
  recorder->pageType = 2;
  browser->reloadDataWithPage(1);
  browser->reloadDataWithPage(4);
  driver.runUntilIdle();
  auto table = browser->colViewWithPage(1);
  ASSERT_TRUE(table);
  auto advert = table->adverView();
  ASSERT_TRUE(advert);
  EXPECT_EQ(advert->superview().get(), browser.get()) << "above the page, in the browser";
  EXPECT_EQ(advert->tag(), YRKPageBrowseColView::kAdvertViewTag);
  EXPECT_EQ(UIView_pageBrowseView::page(*advert), YRKPageBrowseColView::kAdvertPageTag);
  EXPECT_EQ(advert->frame().minX(), 375);
  EXPECT_EQ(advert->config()->pcode(), 131u);
  EXPECT_FALSE(advert->isHidden());
  ASSERT_TRUE(browser->colViewWithPage(4));
  EXPECT_FALSE(browser->colViewWithPage(4)->adverView()) << "pages past the fourth have no slot";
}

// Fixture for the advertisement alone: the browser has no delegate or data source and merely hosts
// columns that page() places by hand, so no paging or reload takes part.
class PageBrowseAdvertTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::WindowRegistry::shared().reset();
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    browser = YRKPageBrowseView::create({0, 64, 375, 554});
    window->addSubview(browser);
  }
  void TearDown() override {
    window.reset();
    driver.runUntilIdle();
    ui::WindowRegistry::shared().reset();
  }

  // The table page of `index` laid out in the browser with its advertisement set up.
  std::shared_ptr<YRKPageBrowseColView> page(int64_t index) {
    auto column = YRKPageBrowseColView::viewWithType(2, ui::TableViewStyle::Plain);
    // The advertisement is placed in the browser at the page's top, so the column needs its frame
    // and its superview before the set-up call. Index 3, for example, lies at x = 1125.
    column->setFrame({double(index) * 375, 0, 375, 554});
    browser->addSubview(column);
    column->setUpAdvermentOnColViewAtindex(index);
    return column;
  }

  fnd::ScopedVirtualClock clock{1000.0, 1735732800.0};
  ui::test::Driver driver;
  Ads ads;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<YRKPageBrowseView> browser;
};

TEST_F(PageBrowseAdvertTest, AShownPictureSlotTakesItsFittingHeightAndMovesThePageDown) {
  struct Case {
    int64_t index;
    int64_t slot;
    gfx::Size picture;
  };
  const Case cases[] = {{0, 120, {640, 100}}, {3, 133, {750, 150}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    // The slot is filled before page() sets up the advertisement, which is then expected to show
    // at once, without the driver running.
    ads.putSlot(Ads::pictureSlot(c.slot, 1), {Ads::banner(0, c.picture)});
    auto column = page(c.index);
    auto advert = column->adverView();
    ASSERT_TRUE(advert);
    EXPECT_FALSE(advert->isHidden());
    // Scales the picture to the page width: 375 / 640 × 100 = 58.59375 for the first case, leaving
    // 495.40625 for the page; 375 / 750 × 150 = 75 for the second, leaving 479.
    const double height = 375 / c.picture.width * c.picture.height;
    EXPECT_NEAR(advert->frame().height(), height, 1e-6);
    EXPECT_EQ(advert->frame().minX(), double(c.index) * 375);
    EXPECT_NEAR(column->frame().minY(), height, 1e-6);
    EXPECT_NEAR(column->frame().height(), 554 - height, 1e-6);

    advert->hideAdvertisement();
    // Compared exactly, not within a tolerance: hiding must restore the frame the page was laid
    // out with, free of rounding left by the shift.
    EXPECT_EQ(column->frame(), (gfx::Rect{double(c.index) * 375, 0, 375, 554}));
  }
}

TEST_F(PageBrowseAdvertTest, ATextSlotsPagesCarryTheTextAtFourteenPointsAndTheTurnedArrow) {
  ads.putSlot(Ads::textSlot(131, {"开户送好礼", "新股申购提醒"}));
  auto column = page(1);
  auto advert = column->adverView();
  ASSERT_TRUE(advert);
  EXPECT_TRUE(advert->labels().empty()) << "the view's own text labels are not added";
  for (int64_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    // The page's first child is the label; the page holds the label and the arrow.
    auto first = advert->itemViewAtIndex(i);
    ASSERT_TRUE(first && first->superview());
    auto item = first->superview();
    const auto& subviews = item->subviews();
    ASSERT_EQ(subviews.size(), 2u);
    auto label = std::dynamic_pointer_cast<ui::Label>(subviews[0]);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), i == 0 ? "开户送好礼" : "新股申购提醒");
    EXPECT_EQ(label->font().pointSize(), 14);
    EXPECT_EQ(label->frame().minX(), 10);
    // The test sets no text colour on the advertisement view, so the label is expected in the
    // fallback colour.
    EXPECT_EQ(label->textColor(), gfx::Color::fromRGB(173, 182, 198));
    auto arrow = std::dynamic_pointer_cast<ui::ImageView>(subviews[1]);
    ASSERT_TRUE(arrow);
    EXPECT_FALSE(arrow->image().isNull());
    EXPECT_EQ(arrow->frame().size, (gfx::Size{18, 18}));
    // The 18-point arrow starts 28 points from the right edge, which leaves a margin of 10, equal
    // to the label's on the left. In an item 375 wide it spans 347 to 365.
    EXPECT_EQ(arrow->frame().minX(), item->bounds().width() - 28);
    const auto turned = gfx::AffineTransform::rotation(std::numbers::pi);
    // A half turn gives a = −1 and b = sin π, which floating point makes only nearly zero, hence
    // the tolerance.
    EXPECT_NEAR(arrow->transform().a, turned.a, 1e-9);
    EXPECT_NEAR(arrow->transform().b, turned.b, 1e-9);
  }
}

}  // namespace YRKPageBrowseView_test
}  // namespace yrk
