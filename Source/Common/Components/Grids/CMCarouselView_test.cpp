// The carousel: pages built only while in sight, the start page, paging by the owner and by the
// finger, the indicator, the padding gutter, and the pull past the last page.
#include "CMCarouselView.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "LoadingTestSupport.h"

namespace yrk {
namespace CMCarouselView_test {

// Recording delegate: `asked` counts the requests per page, `settled` lists the reported pages in
// order.
struct Pages : CMCarouselViewDelegate {
  int64_t count = 4;
  std::optional<int64_t> first;
  std::map<int32_t, int> asked;
  std::vector<int64_t> settled;
  int bounces = 0, dragEnds = 0;

  int64_t numberOfViewCountInCarouseView(CMCarouselView&) override { return count; }
  ui::ViewPtr carouseViewViewAtIndex(CMCarouselView&, int32_t index) override {
    ++asked[index];
    auto page = std::make_shared<ui::View>();
    // The hue differs by index, page 2 having 0.25, which tells pages apart on screen.
    page->setBackgroundColor(gfx::Color::fromHSB(index / 8.0, 0.5, 0.9));
    return page;
  }
  std::optional<int64_t> firstViewIndexInCarouselView(CMCarouselView&) override { return first; }
  void carouselViewDidScrollToIndex(CMCarouselView&, int64_t index) override { settled.push_back(index); }
  void carouselViewDidEndDragging(CMCarouselView&) override { ++dragEnds; }
  void carouselViewDidBouncesLastPage(CMCarouselView&) override { ++bounces; }
};

class CMCarouselViewTest : public test::LoadingWindowTest {
 protected:
  // Set-up runs inside this call and reads the count and start page once, so a test must fill in
  // `pages` before calling it.
  std::shared_ptr<CMCarouselView> make(int32_t padding = 0) {
    auto carousel = CMCarouselView::initWithFrameWithDelegate({10, 0, 300, 200}, pages, padding);
    window->addSubview(carousel);
    carousel->refreshView();
    return carousel;
  }
  static std::vector<int64_t> shownPages(const CMCarouselView& carousel) {
    std::vector<int64_t> tags;
    // The map is ordered by index, so the result is ascending and can be compared with a plain
    // list.
    for (const auto& [index, view] : carousel.viewCache()) {
      if (view->superview().get() == &carousel) tags.push_back(index);
    }
    return tags;
  }
  // The carousel holds its delegate weakly; the fixture's pointer keeps it alive for the whole
  // test.
  std::shared_ptr<Pages> pages = std::make_shared<Pages>();
};

TEST_F(CMCarouselViewTest, PagesExistOnlyWhileInSight) {
  auto carousel = make();
  EXPECT_EQ(carousel->viewCount(), 4);
  EXPECT_EQ(carousel->contentSize(), (gfx::Size{1200, 200}));
  // Page 1 is not visible yet, but the one-point margin on the right edge already brings it in.
  EXPECT_EQ(shownPages(*carousel), (std::vector<int64_t>{0, 1}));
  EXPECT_EQ(carousel->viewCache().at(1)->frame(), (gfx::Rect{300, 0, 300, 200}));

  carousel->scrollToPageIndex(3);
  // Lets the animated scroll run to its end; the offset is checked after it, although the index
  // changed at once.
  driver.advance(1);
  EXPECT_EQ(carousel->contentOffset().x, 900);
  // The right edge with its margin points to page 4, which does not exist and is cut to 3.
  EXPECT_EQ(shownPages(*carousel), (std::vector<int64_t>{3}));
  EXPECT_EQ(carousel->currentViewIndex(), 3);
  EXPECT_TRUE(pages->settled.empty()) << "the owner's paging is not reported";

  carousel->scrollToNextPage();
  driver.advance(1);
  EXPECT_EQ(carousel->contentOffset().x, 0);
  EXPECT_EQ(carousel->currentViewIndex(), 0);
  // Once at the first refresh and once after the wrap from page 3, because its view was dropped in
  // between.
  EXPECT_EQ(pages->asked[0], 2) << "a page that left sight is asked for again";

  const gfx::Point before = carousel->contentOffset();
  carousel->scrollToPageIndex(-1);
  // Index 4 is the first one past the end, the closest value that must be refused.
  carousel->scrollToPageIndex(4);
  driver.advance(1);
  EXPECT_EQ(carousel->contentOffset(), before);
  EXPECT_EQ(carousel->currentViewIndex(), 0);
}

TEST_F(CMCarouselViewTest, AFlickSettlesOnTheNextPageAndIsReported) {
  auto carousel = make();
  carousel->setShowPageControl(true);
  ASSERT_TRUE(driver.swipe(*carousel, ui::test::Driver::Direction::Left));
  driver.advance(2);
  EXPECT_EQ(carousel->contentOffset().x, 300);
  // One entry: the pages and offsets passed on the way are not reported, just the page where the
  // flick came to rest.
  EXPECT_EQ(pages->settled, (std::vector<int64_t>{1}));
  EXPECT_EQ(carousel->currentViewIndex(), 1);
  EXPECT_EQ(carousel->pageControl()->currentPage(), 1);
  EXPECT_FALSE(carousel->pageControl()->isHidden());
  // The indicator stays 5 points above the bottom of the page in sight.
  EXPECT_EQ(carousel->pageControl()->center(), (gfx::Point{450, 195}));
  EXPECT_EQ(pages->dragEnds, 1);

  // Reset: back to the start with an empty cache (emptied after the scroll back, so even the
  // page that scroll brought into sight is dropped and asked for again); the indices stay.
  carousel->reset();
  EXPECT_EQ(carousel->contentOffset().x, 0);
  EXPECT_TRUE(carousel->viewCache().empty());
  const int askedBefore = pages->asked[0];
  carousel->refreshView();
  // The cache was empty, so the refresh cannot reuse a view for page 0.
  EXPECT_EQ(pages->asked[0], askedBefore + 1);
  EXPECT_EQ(carousel->pageControl()->currentPage(), 0);
  EXPECT_EQ(carousel->currentViewIndex(), 1);
  EXPECT_EQ(carousel->viewCount(), 4);
}

TEST_F(CMCarouselViewTest, StartPageIndicatorAndPadding) {
  pages->first = 2;
  auto opened = make();
  // Two pages of 300 points.
  EXPECT_EQ(opened->contentOffset().x, 600);
  EXPECT_EQ(opened->currentViewIndex(), 2);
  EXPECT_EQ(opened->pageControl()->currentPage(), 2);
  // Opening at a page is not a page change to report.
  EXPECT_TRUE(pages->settled.empty());
  opened->removeFromSuperview();

  pages->first.reset();
  pages->count = 1;
  auto single = make();
  single->setShowPageControl(true);
  // Switched on, but one page is below the two needed to show dots.
  EXPECT_TRUE(single->pageControl()->isHidden());
  single->removeFromSuperview();

  pages->count = 4;
  auto padded = make(10);
  // The frame asked for starts at 10 and is 300 wide; 10 points are added on each side.
  EXPECT_EQ(padded->frame(), (gfx::Rect{0, 0, 320, 200}));
  const gfx::Rect p0 = padded->viewCache().at(0)->frame(), p1 = padded->viewCache().at(1)->frame();
  EXPECT_EQ(p0.size.width, 300);
  // Page 0 spans 10 to 310 and page 1 starts at 330, twice the padding further on.
  EXPECT_EQ(p1.origin.x - p0.maxX(), 20);

  // Without a delegate at the first refresh the carousel stays empty for good.
  auto bare = std::make_shared<CMCarouselView>(gfx::Rect{0, 0, 300, 200});
  bare->refreshView();
  bare->setCaroselDelegate(pages);
  bare->refreshView();
  EXPECT_TRUE(bare->viewCache().empty());
  EXPECT_EQ(bare->viewCount(), 0);
}

TEST_F(CMCarouselViewTest, APullPastTheLastPageIsReportedBeyondASixth) {
  auto carousel = make();
  // The constructor turns bouncing off, and a pull past the end is what this test is about.
  carousel->setBounces(true);
  struct Case {
    double past;
    int bounces;
  } cases[] = {{50, 0}, {51, 1}};  // a sixth of the 300-point page is 50
  // Offset 950 equals the limit and is not reported, 951 is: the comparison is strict.
  for (const Case& c : cases) {
    pages->bounces = 0;
    carousel->setContentOffset({900 + c.past, 0});
    // The end of the drag is sent straight to the scroll delegate, so no finger movement changes
    // the exact offset.
    carousel->delegate()->scrollViewDidEndDragging(*carousel, false);
    EXPECT_EQ(pages->bounces, c.bounces) << c.past;
  }
}

}  // namespace CMCarouselView_test
}  // namespace yrk
