// The looping carousel: the page views move end to end with the offset, so the same page stays
// on show and the content never runs back.
#include "CarouselScrollView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Foundation/Clock.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"

namespace yrk {
namespace CarouselScrollView_test {

struct Carousel {
  explicit Carousel(size_t pages, double width = 320) {
    view = std::make_shared<CarouselScrollView>(gfx::Rect{0, 0, width, 100});
    for (size_t i = 0; i < pages; ++i) {
      auto page = std::make_shared<ui::View>(gfx::Rect{double(i) * width, 0, width, 100});
      view->addSubview(page);
      views.push_back(page);
    }
    view->setContentSize({double(pages) * width, 100});
    view->addCarouseArray(views);
  }
  // The page numbers in their present left-to-right order.
  std::vector<int64_t> order() const {
    std::vector<int64_t> out;
    for (const auto& v : view->carouseSubViews()) out.push_back(CarouselScrollView::pageNoOf(*v));
    return out;
  }
  std::shared_ptr<CarouselScrollView> view;
  std::vector<std::shared_ptr<ui::View>> views;
};

TEST(CarouselScrollViewTest, PullingPastEitherEndMovesAPageAcross) {
  struct Case {
    const char* name;
    size_t pages;
    double x;
    double offsetAfter;
    std::vector<int64_t> order;
    std::vector<double> xs;  // page 0, 1, ... after
  };
  const Case cases[] = {
      {"past the last", 3, 650, 320, {1, 2, 0}, {640, 0, 320}},
      {"before the first", 3, -5, 320, {2, 0, 1}, {320, 640, 0}},
      {"two pages loop too", 2, 330, 0, {1, 0}, {320, 0}},
      {"inside the range", 3, 200, 200, {0, 1, 2}, {0, 320, 640}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Carousel carousel(c.pages);
    carousel.view->setContentOffset({c.x, 0});
    EXPECT_DOUBLE_EQ(carousel.view->contentOffset().x, c.offsetAfter);
    EXPECT_EQ(carousel.order(), c.order);
    for (size_t i = 0; i < c.pages; ++i) EXPECT_DOUBLE_EQ(carousel.views[i]->frame().x(), c.xs[i]) << "page " << i;
  }
  // One page never shifts.
  Carousel single(1);
  single.view->setContentOffset({-10, 0});
  EXPECT_DOUBLE_EQ(single.views[0]->frame().x(), 0);
}

TEST(CarouselScrollViewTest, NextCyclesThePageNumbersForEver) {
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  Carousel carousel(3);
  std::vector<uint64_t> seen;
  for (int step = 0; step < 7; ++step) {
    carousel.view->carouseNext(false);
    seen.push_back(carousel.view->carousePageNo());
  }
  EXPECT_EQ(seen, (std::vector<uint64_t>{1, 2, 0, 1, 2, 0, 1}));
  EXPECT_LE(carousel.view->contentOffset().x, 640);
  // An empty list keeps the pages registered.
  carousel.view->addCarouseArray({});
  EXPECT_EQ(carousel.view->carouseSubViews().size(), 3u);
}

TEST(CarouselScrollViewTest, ADragPastTheLastPageKeepsFollowingTheFinger) {
  fnd::ScopedVirtualClock clock;
  ui::WindowRegistry::shared().reset();
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 320, 480});
  window->makeKeyAndVisible();
  ui::test::Driver driver;
  Carousel carousel(3);
  window->addSubview(carousel.view);
  carousel.view->setContentOffset({640, 0});
  // Two pages' worth of dragging to the left: the pages come round and the drag settles on a
  // whole page inside the content, not stuck at its edge.
  carousel.view->beginDrag({300, 50});
  carousel.view->dragTo({200, 50});
  carousel.view->dragTo({-340, 50});
  carousel.view->endDrag({0, 0});
  driver.advance(1);
  const double x = carousel.view->contentOffset().x;
  EXPECT_GE(x, 0);
  EXPECT_LE(x, 640);
  EXPECT_DOUBLE_EQ(std::fmod(x, 320), 0);
  EXPECT_NE(carousel.order(), (std::vector<int64_t>{0, 1, 2})) << "pages moved across";
  ui::WindowRegistry::shared().reset();
}

}  // namespace CarouselScrollView_test
}  // namespace yrk
