// The swap view and the loop view: the three live pages around the current item, the swap
// view's self-advance on the virtual clock, its timers ending with the view, and the loop
// view's wrap-around with a view of its own for every page shown.
#include "CMSwapView.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CMLoopView.h"
#include "LoadingTestSupport.h"
#include "UIKit/Label.h"

namespace yrk {
namespace CMSwapView_test {

struct LabelFactory : CarouselFactory {
  int made = 0, fills = 0;
  std::vector<std::string> taps;
  ui::ViewPtr initialCarouselViewWithSwapView(CMSwapView&) override {
    ++made;
    return std::make_shared<ui::Label>();
  }
  void resetViewWithData(ui::View& page, const fnd::Value& item) override {
    ++fills;
    static_cast<ui::Label&>(page).setText(item.str());
  }
  void selectCarouseViewWithData(const fnd::Value& item) override { taps.push_back(item.str()); }
};

std::vector<fnd::Value> items(std::initializer_list<const char*> texts) {
  std::vector<fnd::Value> out;
  for (const char* t : texts) out.emplace_back(t);
  return out;
}

class CMSwapViewTest : public test::LoadingWindowTest {
 protected:
  std::shared_ptr<CMSwapView> make() {
    auto swap = std::make_shared<CMSwapView>(gfx::Rect{0, 0, 300, 150}, factory);
    window->addSubview(swap);
    return swap;
  }
  // The texts of the containers, left to right, and the one in view.
  static std::vector<std::string> pageTexts(const CMSwapView& swap) {
    std::vector<std::string> out;
    for (const auto& container : swap.topViewArray())
      out.push_back(static_cast<ui::Label&>(*container->viewWithTag(CMSwapView::kPageViewTag)).text());
    return out;
  }
  static std::string inView(const CMSwapView& swap) {
    const double x = swap.scrollView()->contentOffset().x;
    for (const auto& container : swap.topViewArray()) {
      if (container->frame().origin.x == x)
        return static_cast<ui::Label&>(*container->viewWithTag(CMSwapView::kPageViewTag)).text();
    }
    return "(between pages)";
  }
  std::shared_ptr<LabelFactory> factory = std::make_shared<LabelFactory>();
};

TEST_F(CMSwapViewTest, NewDataShowsTheNextItemAndAdvancesEveryThreeSeconds) {
  auto swap = make();
  swap->resetData(items({"A", "B", "C", "D"}));
  // Last, first, second item, resting on the right-hand page: the second is in view.
  EXPECT_EQ(pageTexts(*swap), (std::vector<std::string>{"D", "A", "B"}));
  EXPECT_EQ(inView(*swap), "B");
  EXPECT_TRUE(swap->isTimerRunning());

  // The first advance ran at once; a second later it recentres on the second item unseen.
  driver.advance(1);
  EXPECT_EQ(swap->currentIndex(), 1);
  EXPECT_EQ(pageTexts(*swap), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(swap->scrollView()->contentOffset().x, 300);
  EXPECT_EQ(inView(*swap), "B");

  const char* expected[] = {"C", "D", "A"};
  for (const char* item : expected) {
    driver.advance(3);
    EXPECT_EQ(inView(*swap), item);
    EXPECT_EQ(*swap->currentItem(), fnd::Value(item));
  }
  EXPECT_EQ(factory->made, 3);

  // A tap reports the item in the middle.
  ASSERT_TRUE(driver.tap(*swap));
  EXPECT_EQ(factory->taps, (std::vector<std::string>{"A"}));

  // An empty list changes nothing on screen and leaves the timer running.
  swap->resetData({});
  EXPECT_TRUE(swap->isTimerRunning());
  EXPECT_EQ(inView(*swap), "A");
}

TEST_F(CMSwapViewTest, TwoItemsAlternateAndOneItemStays) {
  auto swap = make();
  swap->resetData(items({"X", "Y"}));
  driver.advance(1);
  std::vector<std::string> seen;
  for (int i = 0; i < 4; ++i) {
    seen.push_back(inView(*swap));
    driver.advance(3);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Y", "X", "Y", "X"}));
  EXPECT_EQ(pageTexts(*swap), (std::vector<std::string>{"X", "Y", "X"}));

  auto single = make();
  single->resetData(items({"only"}));
  driver.advance(7);
  EXPECT_EQ(single->topViewArray().size(), 1u);
  EXPECT_EQ(single->scrollView()->contentOffset().x, 0);
  EXPECT_EQ(inView(*single), "only");
  EXPECT_EQ(single->currentIndex(), 0);
}

TEST_F(CMSwapViewTest, ADragPagesOnAndTheTimerResumesAfterIt) {
  auto swap = make();
  swap->setScrollEnable(true);
  swap->resetData(items({"A", "B", "C", "D"}));
  driver.advance(1);
  ASSERT_EQ(inView(*swap), "B");
  ASSERT_TRUE(driver.swipe(*swap->scrollView(), ui::test::Driver::Direction::Left));
  EXPECT_FALSE(swap->isTimerRunning()) << "a drag stops the timer";
  // The drag settles on C; the timer then starts again with an advance at once, to D.
  driver.advance(2);
  EXPECT_TRUE(swap->isTimerRunning());
  EXPECT_EQ(swap->currentIndex(), 3);
  EXPECT_EQ(inView(*swap), "D");
  EXPECT_EQ(pageTexts(*swap), (std::vector<std::string>{"C", "D", "A"}));
  EXPECT_EQ(swap->scrollView()->contentOffset().x, 300);
}

TEST_F(CMSwapViewTest, TimersEndWithTheView) {
  auto swap = make();
  swap->resetData(items({"A", "B", "C"}));
  std::weak_ptr<CMSwapView> watch = swap;
  swap->removeFromSuperview();
  swap.reset();
  EXPECT_TRUE(watch.expired()) << "the running timer must not keep the view";
  const int fills = factory->fills;
  driver.advance(10);
  EXPECT_EQ(factory->fills, fills);
}

// 0 … count − 1 pages; remembers what each page view was last filled with.
struct LoopPages : CMLoopViewDelegate {
  int64_t count = 5;
  std::map<const ui::View*, uint64_t> shows;
  int scrolls = 0;
  int64_t numberOfViewCountInLoopView(CMLoopView&) override { return count; }
  void loopViewDidRenderView(CMLoopView&, ui::View& page, uint64_t index) override { shows[&page] = index; }
  void scrollViewDidEndDecelerating(ui::ScrollView&) override { ++scrolls; }
};

class CMLoopViewTest : public test::LoadingWindowTest {
 protected:
  std::shared_ptr<CMLoopView> make() {
    auto loop = std::make_shared<CMLoopView>(gfx::Rect{0, 0, 300, 150}, pages);
    window->addSubview(loop);
    return loop;
  }
  // Settles after a move to the right-hand (+1) or left-hand (−1) page.
  void move(CMLoopView& loop, int direction) {
    loop.setContentOffset({300.0 + 300.0 * direction, 0});
    loop.delegate()->scrollViewDidEndDecelerating(loop);
  }
  std::shared_ptr<LoopPages> pages = std::make_shared<LoopPages>();
};

TEST_F(CMLoopViewTest, MovesWrapAroundBothEnds) {
  auto loop = make();
  EXPECT_EQ(loop->contentSize(), (gfx::Size{900, 150}));
  EXPECT_EQ(loop->contentOffset().x, 300);
  loop->setCurrentPage(4);
  loop->refreshView();
  move(*loop, +1);
  EXPECT_EQ(loop->currentPage(), 0);
  EXPECT_EQ(pages->shows.at(loop->currentView().get()), 0u);
  move(*loop, -1);
  EXPECT_EQ(loop->currentPage(), 4);
  EXPECT_EQ(pages->shows.at(loop->currentView().get()), 4u);
  EXPECT_EQ(loop->contentOffset().x, 300);
  EXPECT_EQ(pages->scrolls, 2) << "scroll events are passed on";
  EXPECT_EQ(loop->pageControl()->currentPage(), 4);

  // A real flick to the right-hand page.
  loop->previousView();
  loop->nextView();
  ASSERT_TRUE(driver.swipe(*loop, ui::test::Driver::Direction::Left));
  driver.advance(2);
  EXPECT_EQ(loop->currentPage(), 0);
}

TEST_F(CMLoopViewTest, EveryPageShownHasAViewOfItsOwn) {
  for (int64_t count : {2, 4, 5}) {
    SCOPED_TRACE(count);
    pages->count = count;
    auto loop = make();
    for (int64_t start : {int64_t(0), count - 1}) {
      loop->setCurrentPage(start);
      loop->refreshView();
      ui::ViewPtr prev = loop->previousView(), cur = loop->currentView(), next = loop->nextView();
      ASSERT_TRUE(prev && cur && next);
      EXPECT_NE(prev, cur);
      EXPECT_NE(cur, next);
      EXPECT_NE(prev, next);
      EXPECT_EQ(pages->shows.at(prev.get()), uint64_t((start + count - 1) % count));
      EXPECT_EQ(pages->shows.at(cur.get()), uint64_t(start));
      EXPECT_EQ(pages->shows.at(next.get()), uint64_t((start + 1) % count));
      EXPECT_EQ(prev->frame().origin.x, 0);
      EXPECT_EQ(next->frame().origin.x, 600);
    }
    EXPECT_LE(loop->dequeueReusePool().size(), 3u);
    loop->removeFromSuperview();
  }
  // viewAtIndex keys its views by the page number modulo 3.
  auto loop = make();
  EXPECT_EQ(UIView_LoopView::loopReuseIdentifier(*loop->viewAtIndex(4)), "IDX:1");
}

// The loop delegate hears the scroll-to-top and zoom events too, and its answer on scrolling to
// the top is the one the scroll view follows.
struct TopAndZoomPages : LoopPages {
  bool allowTop = false;
  std::vector<std::string> heard;
  bool scrollViewShouldScrollToTop(ui::ScrollView&) override {
    heard.push_back("shouldScrollToTop");
    return allowTop;
  }
  void scrollViewDidScrollToTop(ui::ScrollView&) override { heard.push_back("didScrollToTop"); }
  void scrollViewDidZoom(ui::ScrollView&) override { heard.push_back("didZoom"); }
};

TEST_F(CMLoopViewTest, TopAndZoomEventsArePassedOn) {
  auto events = std::make_shared<TopAndZoomPages>();
  pages = events;
  auto loop = make();
  EXPECT_FALSE(loop->scrollToTop()) << "a delegate that refuses keeps the loop where it is";
  events->allowTop = true;
  EXPECT_TRUE(loop->scrollToTop());
  loop->delegate()->scrollViewDidZoom(*loop);
  EXPECT_EQ(events->heard, (std::vector<std::string>{"shouldScrollToTop", "shouldScrollToTop", "didScrollToTop",
                                                      "didZoom"}));
}

TEST_F(CMLoopViewTest, OnePageStaysStillWithItsIndicatorHidden) {
  pages->count = 1;
  auto loop = make();
  EXPECT_EQ(loop->contentSize(), (gfx::Size{300, 150}));
  EXPECT_EQ(loop->currentView()->frame().origin, (gfx::Point{0, 0}));
  EXPECT_TRUE(loop->pageControl()->isHidden());
  EXPECT_FALSE(loop->previousView());

  loop->setRegistViewClass("NSObject");
  EXPECT_EQ(loop->registViewClass(), "View");
}

}  // namespace CMSwapView_test
}  // namespace yrk
