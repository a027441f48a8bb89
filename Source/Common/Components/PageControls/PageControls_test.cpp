// The recycling pager from reset to swipes stock to stock, the page dots and the chart cursor.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CMCursorView.h"
#include "KVTPageControl.h"
#include "LoadingTestSupport.h"
#include "SmartPageControl.h"
#include "UIKit/Render.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"

namespace yrk {
namespace PageControls_test {

// One prepareShowLeftPage call, kept whole so that a test can compare all five arguments at once.
struct Prepared {
  int64_t left, first, current, count;
  int32_t move;
  bool operator==(const Prepared&) const = default;
};
// gtest finds this through argument-dependent lookup, so it has to stay in Prepared's namespace;
// without it a failed comparison prints raw bytes.
std::ostream& operator<<(std::ostream& os, const Prepared& p) {
  return os << "{left " << p.left << ", first " << p.first << ", current " << p.current << ", count " << p.count
            << ", move " << p.move << "}";
}

// Three stock pages; records what the pager asks of them.
class StockPages : public KVTPageControlDelegate {
 public:
  StockPages() {
    for (int i = 0; i < 3; ++i) {
      views.push_back(std::make_shared<ui::View>());
      // The tag stays with its view while the pager reorders them, which lets screenOrder() read
      // the rotation.
      views.back()->setTag(100 + i);
    }
  }
  // The same three views are handed over at each reset; with two items the pager places only the
  // first two.
  std::vector<ui::ViewPtr> pageViews() override { return views; }
  void pageInitAtIndex(int64_t index) override { inits.push_back(index); }
  void pageDidShow(int64_t index) override { shown.push_back(index); }
  void prepareShowLeftPage(int64_t left, int64_t first, int64_t current, int64_t count, int32_t move) override {
    prepared.push_back({left, first, current, count, move});
  }
  void pageScrollWithRatio(double ratio, int32_t) override { ratios.push_back(ratio); }

  std::vector<ui::ViewPtr> views;
  std::vector<int64_t> inits, shown;
  std::vector<Prepared> prepared;
  std::vector<double> ratios;
};

// Puts a 320 by 400 pager into the base fixture's window, so one page is 320 points and resting
// offsets are multiples of it.
class KVTPageControlTest : public test::LoadingWindowTest {
 protected:
  void SetUp() override {
    // The base goes first because it makes the window used below; TearDown runs in the opposite
    // order.
    LoadingWindowTest::SetUp();
    pages = std::make_shared<StockPages>();
    pager = std::make_shared<KVTPageControl>(gfx::Rect{0, 0, 320, 400});
    pager->setDelegate(pages);
    window->addSubview(pager);
  }
  void TearDown() override {
    pager.reset();
    LoadingWindowTest::TearDown();
  }
  // The tags of the content views in screen order (100 + index in pageViews).
  std::vector<int64_t> screenOrder() const {
    std::vector<int64_t> tags;
    // Taking off 100 leaves the index in pageViews, so {1, 2, 0} means that pageViews[1] is
    // leftmost.
    for (const auto& v : pager->contentViews()) tags.push_back(v->tag() - 100);
    return tags;
  }
  double offset() const { return pager->scrollView()->contentOffset().x; }
  // Two seconds of virtual time let the page settle, so the window has moved and pageDidShow has
  // been sent before the test reads them.
  void swipe(ui::test::Driver::Direction direction) {
    ASSERT_TRUE(driver.swipe(*pager->scrollView(), direction, 200));
    driver.advance(2);
  }

  // The pager holds its delegate weakly, so the fixture must keep this alive; with the delegate
  // gone a reset returns without doing anything.
  std::shared_ptr<StockPages> pages;
  std::shared_ptr<KVTPageControl> pager;
};

TEST_F(KVTPageControlTest, ResetPlacesTheWindowByWhereTheItemLies) {
  struct Case {
    uint64_t count;
    int64_t index;
    // page is the expected currentOffsetPage and first the expected beginDataIndex; offset is page
    // times 320.
    int64_t contentCount, page, first, hitEnd;
    double offset, contentWidth;
  };
  // Item 5 of 10 sits in the middle, so the window begins at 5 - 1 = 4. Item 9 is the last and
  // sits at position 2, so it begins at 9 - 3 + 1 = 7. A single item counts as the first, and its
  // content is 320 + 1 = 321 wide.
  const Case cases[] = {
      {10, 0, 3, 0, 0, 1, 0, 960},   {10, 5, 3, 1, 4, 0, 320, 960}, {10, 9, 3, 2, 7, 2, 640, 960},
      {2, 1, 2, 1, 0, 2, 320, 640},  {1, 0, 1, 0, 0, 1, 0, 321},
      {10, 42, 3, 2, 7, 2, 640, 960},  // an index past the data shows the last item
      {10, -3, 3, 0, 0, 1, 0, 960},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " items at " + std::to_string(c.index));
    // One pager runs through all the cases, so these are cleared to hold a single reset each.
    // ratios is left alone, since no reset may add to it.
    pages->prepared.clear();
    pages->inits.clear();
    pager->resetWithDataCount(c.count, c.index);
    EXPECT_EQ(pager->contentCount(), c.contentCount);
    EXPECT_EQ(pager->currentOffsetPage(), c.page);
    EXPECT_EQ(pager->beginDataIndex(), c.first);
    EXPECT_EQ(pager->hitEndType(), c.hitEnd);
    EXPECT_EQ(offset(), c.offset);
    EXPECT_EQ(pager->scrollView()->contentSize().width, c.contentWidth);
    EXPECT_EQ(pager->scrollView()->subviewCount(), static_cast<size_t>(c.contentCount));
    ASSERT_EQ(pages->prepared.size(), 1u);
    EXPECT_EQ(pages->prepared[0], (Prepared{0, c.first, pager->dataIndex(), c.contentCount, 0}));
    // A reset puts the left index at 0, so the view index reported equals the page.
    EXPECT_EQ(pages->inits, std::vector<int64_t>{c.page});
    EXPECT_TRUE(pages->ratios.empty()) << "the pager's own offset change came back as a scroll";
  }
  // No data: the pager stays as it was.
  pager->resetWithDataCount(0, 0);
  // Both values are left from the last case, {10, -3}.
  EXPECT_EQ(pager->dataCount(), 10u);
  EXPECT_EQ(pager->contentCount(), 3);
}

TEST_F(KVTPageControlTest, RealIndexWrapsOntoTheContentViews) {
  // contentCount is still 0, and the early return keeps the modulo from dividing by zero.
  EXPECT_EQ(pager->realIndex(4), 4);  // no content yet
  pager->resetWithDataCount(10, 5);
  // With three views, -1 + 3 = 2, 3 % 3 = 0 and 5 % 3 = 2.
  EXPECT_EQ(pager->realIndex(-1), 2);
  EXPECT_EQ(pager->realIndex(3), 0);
  EXPECT_EQ(pager->realIndex(5), 2);
}

TEST_F(KVTPageControlTest, SwipingForwardRecyclesTheViewsStockToStock) {
  pager->resetWithDataCount(10, 5);
  // Drops the reset's own record, so what is found below comes from the swipe.
  pages->prepared.clear();
  // The window goes from items 4, 5, 6 to 5, 6, 7. The left index becomes 1, so the view that held
  // item 4 goes to the right edge to take item 7, and the others keep their items.
  swipe(ui::test::Driver::Direction::Left);
  EXPECT_EQ(pager->dataIndex(), 6);
  EXPECT_EQ(pager->beginDataIndex(), 5);
  EXPECT_EQ(pager->leftIndex(), 1);
  EXPECT_EQ(screenOrder(), (std::vector<int64_t>{1, 2, 0}));
  // The swipe heads for 640, but moving the window puts the content back at the middle page.
  EXPECT_NEAR(offset(), 320, 1);
  // Left index 1 plus page 1 gives view 2, the one showing item 6, reported once.
  EXPECT_EQ(pages->shown, std::vector<int64_t>{2});
  ASSERT_FALSE(pages->prepared.empty());
  EXPECT_EQ(pages->prepared.back(), (Prepared{1, 5, 6, 3, 2}));
  EXPECT_FALSE(pages->ratios.empty());
  // The views sit where the screen order says.
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(pager->contentViews()[i]->frame().x(), 320.0 * i);

  // And on: two more stocks forward, then back one.
  swipe(ui::test::Driver::Direction::Left);
  EXPECT_EQ(pager->dataIndex(), 7);
  EXPECT_EQ(screenOrder(), (std::vector<int64_t>{2, 0, 1}));
  // Going back undoes the last rotation: the left index returns from 2 to 1, and the order is
  // again that of the first swipe.
  swipe(ui::test::Driver::Direction::Right);
  EXPECT_EQ(pager->dataIndex(), 6);
  EXPECT_EQ(pager->beginDataIndex(), 5);
  EXPECT_EQ(screenOrder(), (std::vector<int64_t>{1, 2, 0}));
  EXPECT_NEAR(offset(), 320, 1);
  EXPECT_EQ(pages->shown.size(), 3u);
}

// A slow drag past a whole page moves one stock on, not one per move of the finger.
TEST_F(KVTPageControlTest, ALongDragMovesOneStock) {
  pager->resetWithDataCount(10, 5);
  // 330 points is more than a page, so the ratio can pass 0.999 with the finger still down. The
  // pager then reports only the capped ratio and makes its one page change after the finger lifts.
  ASSERT_TRUE(driver.drag(*pager->scrollView(), -330, 0, 200));
  driver.advance(2);
  EXPECT_EQ(pager->dataIndex(), 6);
  EXPECT_EQ(pager->beginDataIndex(), 5);
  EXPECT_EQ(screenOrder(), (std::vector<int64_t>{1, 2, 0}));
  EXPECT_NEAR(offset(), 320, 1);
  EXPECT_EQ(pages->shown, std::vector<int64_t>{2});
}

TEST_F(KVTPageControlTest, TheEndsMoveThePageNotTheWindow) {
  // Item 1 is in the middle of the window 0 to 2, so going back reaches item 0 by changing the
  // page alone, without rotating the views.
  pager->resetWithDataCount(10, 1);
  swipe(ui::test::Driver::Direction::Right);  // back onto the first item
  EXPECT_EQ(pager->dataIndex(), 0);
  EXPECT_EQ(pager->currentOffsetPage(), 0);
  EXPECT_EQ(pager->beginDataIndex(), 0);
  EXPECT_EQ(screenOrder(), (std::vector<int64_t>{0, 1, 2}));
  EXPECT_NEAR(offset(), 0, 1);
  EXPECT_EQ(pager->hitEndType(), KVTPageControl::kHitFirst);

  swipe(ui::test::Driver::Direction::Right);  // past the first: nothing moves
  EXPECT_EQ(pager->dataIndex(), 0);
  EXPECT_NEAR(offset(), 0, 1);

  // The window was at an end, so the page goes to 1 and beginDataIndex stays 0.
  swipe(ui::test::Driver::Direction::Left);  // away from the first end
  EXPECT_EQ(pager->dataIndex(), 1);
  EXPECT_EQ(pager->currentOffsetPage(), 1);
  EXPECT_EQ(screenOrder(), (std::vector<int64_t>{0, 1, 2}));

  // At the last item of two.
  pager->resetWithDataCount(2, 0);
  // Two items give two views, so the window already covers all the data and only the page can
  // move.
  swipe(ui::test::Driver::Direction::Left);
  EXPECT_EQ(pager->dataIndex(), 1);
  EXPECT_EQ(pager->currentOffsetPage(), 1);
  EXPECT_NEAR(offset(), 320, 1);
  swipe(ui::test::Driver::Direction::Left);
  EXPECT_EQ(pager->dataIndex(), 1);
}

TEST_F(KVTPageControlTest, FrameChangesAndScrollSwitch) {
  pager->resetWithDataCount(10, 5);
  // Page 1 is kept through the resize: the offset becomes 1 * 200, the content 3 * 200 = 600 wide,
  // and the third view starts at 400.
  pager->setFrame(gfx::Rect{0, 0, 200, 300});
  EXPECT_EQ(pager->scrollView()->frame(), (gfx::Rect{0, 0, 200, 300}));
  EXPECT_EQ(pager->scrollView()->contentSize(), (gfx::Size{600, 300}));
  EXPECT_EQ(offset(), 200);
  EXPECT_EQ(pager->contentViews()[2]->frame(), (gfx::Rect{400, 0, 200, 300}));
  // setFrame detaches the scroll delegate while it moves the offset, so the delegate hears of no
  // scrolling.
  EXPECT_TRUE(pages->ratios.empty());
  pager->setEnableScroll(false);
  EXPECT_FALSE(pager->scrollView()->isScrollEnabled());
}

// Page dots, 5 with margin 10 and side 7 in a 200-point control: a 75-point group centred.
class SmartPageControlTest : public test::LoadingWindowTest {
 protected:
  void SetUp() override {
    LoadingWindowTest::SetUp();
    dots = std::make_shared<SmartPageControl>(gfx::Rect{0, 100, 200, 20});
    dots->setMargin(10);
    dots->setIndicators(7);
    // Larger than the dots' 7, so a size check tells the marker from a dot.
    dots->setCurrentIndicators(9);
    dots->setRenderPageIndicator([this](int64_t i, const ui::ViewPtr& dot) {
      dot->setBackgroundColor(gfx::Color::fromWhite(0.7));
      rendered.push_back(i);
    });
    dots->setRenderCurrentPageIndicator([](const ui::ViewPtr& marker) { marker->setBackgroundColor(gfx::Color::white()); });
    // Notes the page at each value change, so repeated and ignored calls show in the length of the
    // list.
    dots->setHandleValueChange([this](ui::Control& c) { changes.push_back(static_cast<SmartPageControl&>(c).currentPage()); });
  }
  void TearDown() override {
    dots.reset();
    LoadingWindowTest::TearDown();
  }
  std::shared_ptr<SmartPageControl> dots;
  std::vector<int64_t> rendered, changes;
};

TEST_F(SmartPageControlTest, DotsAreCentredWithoutOuterPadding) {
  dots->setNumberOfPages(5);
  ASSERT_EQ(dots->pageIndicators().size(), 5u);
  // The group is 5 * 7 + 4 * 10 = 75 wide and starts at (200 - 75) / 2 = 62.5, with a step of 17.
  // Down the control, (20 - 7) / 2 = 6.5.
  const double xs[] = {62.5, 79.5, 96.5, 113.5, 130.5};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(dots->pageIndicators()[i]->frame(), (gfx::Rect{xs[i], 6.5, 7, 7}));
  }
  EXPECT_EQ(rendered, (std::vector<int64_t>{0, 1, 2, 3, 4}));
  dots->setMargin(0);  // 5 while the margin is not above 0
  // Side 7 plus the fallback margin of 5.
  EXPECT_EQ(dots->dotFrame(1).x() - dots->dotFrame(0).x(), 12);
}

TEST_F(SmartPageControlTest, TheMarkerFollowsThePageAndEveryChangeIsHeard) {
  window->addSubview(dots);
  ASSERT_TRUE(dots->currentPageIndicator());
  // Clears whatever joining the window reported, so the list holds only the changes made below.
  changes.clear();
  dots->setNumberOfPages(4);  // in a view: four dots, marker on dot 0, one value-changed
  EXPECT_EQ(changes, std::vector<int64_t>{0});
  const auto& marker = dots->currentPageIndicator();
  EXPECT_EQ(marker->superview().get(), dots.get());
  EXPECT_EQ(marker->center(), dots->dotFrame(0).center());
  EXPECT_EQ(marker->frame().size, (gfx::Size{9, 9}));
  // The marker stands in for the current page's dot, which is out of the view until the marker
  // moves on.
  EXPECT_FALSE(dots->pageIndicators()[0]->superview());

  dots->setCurrentPage(2);
  EXPECT_EQ(marker->tag(), 2);
  EXPECT_EQ(marker->center(), dots->dotFrame(2).center());
  EXPECT_TRUE(dots->pageIndicators()[0]->superview()) << "the dot the marker left is back";
  EXPECT_FALSE(dots->pageIndicators()[2]->superview());
  dots->setCurrentPage(2);  // the same page is heard again
  EXPECT_EQ(changes, (std::vector<int64_t>{0, 2, 2}));

  // Ignored: negative numbers and pages, pages past the dots.
  dots->setCurrentPage(-1);
  dots->setNumberOfPages(-3);
  dots->setCurrentPage(9);
  // Still the three from before: an ignored call sends no value change either.
  EXPECT_EQ(changes.size(), 3u);
  EXPECT_EQ(dots->numberOfPages(), 4);
  EXPECT_EQ(marker->tag(), 2);

  // A tap on another dot makes it current.
  const gfx::Rect dot3 = dots->dotFrame(3);
  ASSERT_TRUE(driver.tapAt(*dots, dot3.center()));
  driver.runUntilIdle();
  EXPECT_EQ(dots->currentPage(), 3);
  EXPECT_EQ(changes.back(), 3);

  // Zero is accepted where -3 was ignored, and takes away both the dots and the marker.
  dots->setNumberOfPages(0);
  EXPECT_TRUE(dots->pageIndicators().empty());
  EXPECT_FALSE(marker->superview());
  EXPECT_EQ(dots->subviewCount(), 0u);
}

TEST(CMCursorView, DrawsItsSectionsInThemeColourAndLetsTouchesThrough) {
  auto cursor = std::make_shared<CMCursorView>(gfx::Rect{0, 0, 3, 280});
  // The strips cover rows 1 to 198 and 201 to 278, so rows 0 and 200, read below, must stay empty.
  cursor->setSections({std::make_shared<CMCursorSection>(gfx::Rect{0, 1, 1, 198}),
                       std::make_shared<CMCursorSection>(gfx::Rect{0, 201, 1, 78})});
  // The point is inside the view and over the first strip, yet hits nothing.
  EXPECT_EQ(cursor->hitTest({0.5, 50}), nullptr);
  // At scale 1 a pixel is a point, so the coordinates below match the sections.
  const gfx::Image image = ui::renderToImage(*cursor, 1);
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  ASSERT_TRUE(theme);
  const auto color = theme->colorWithID(CMCursorView::kLineColorID);
  ASSERT_TRUE(color);
  auto alpha = [&](int x, int y) { return (image.pixelARGB(x, y) >> 24) & 0xFF; };
  // The background is clear, so a filled pixel has just the theme colour's own alpha.
  EXPECT_EQ(alpha(0, 100), static_cast<uint32_t>(std::lround(color->a * 255)));
  EXPECT_EQ(alpha(0, 250), alpha(0, 100));
  EXPECT_EQ(alpha(0, 0), 0u);
  EXPECT_EQ(alpha(0, 200), 0u);
  // Column 1 is inside the 3-point view but beside the one-point line.
  EXPECT_EQ(alpha(1, 100), 0u);

  // Hidden before each call, so the checks prove that both showing and moving bring the view back.
  cursor->setHidden(true);
  cursor->showAtPoint({40, 10});
  EXPECT_EQ(cursor->frame(), (gfx::Rect{40, 10, 3, 280}));
  EXPECT_FALSE(cursor->isHidden());
  cursor->setHidden(true);
  cursor->moveToPoint({55, 0}, false);
  EXPECT_EQ(cursor->frame().x(), 55);
  EXPECT_FALSE(cursor->isHidden());
}

}  // namespace PageControls_test
}  // namespace yrk
