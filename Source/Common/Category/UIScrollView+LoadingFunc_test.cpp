/*
 * Drives the strips through a page that forwards the three delegate events, in a test window whose
 * time is moved on by a driver. Tests move a list's content by setting its offset, by pullTo or by
 * a simulated drag, then step the driver through the animations to see when state, inset and
 * handler change. The order of the steps matters: a release sets state 2 at once, while the
 * handler runs only when the opening animation has been advanced to its end. The offsets behind
 * the direction are shared between lists, so a test that reads the direction first scrolls to a
 * known offset.
 */
#include "UIScrollView+LoadingFunc.h"

#include <gtest/gtest.h>

#include <thread>

#include "LoadingTestSupport.h"

namespace yrk {
namespace UIScrollView_LoadingFunc_test {

namespace LF = UIScrollView_LoadingFunc;

// What a list page does: forwards the three delegate events.
struct ForwardingPage : ui::ScrollViewDelegate {
  void scrollViewDidScroll(ui::ScrollView& s) override { LF::loadingScrollViewDidScroll(s); }
  void scrollViewWillEndDragging(ui::ScrollView& s, gfx::Point velocity, gfx::Point* target) override {
    LF::loadingScrollViewWillEndDragging(s, velocity, target);
  }
  void scrollViewDidEndDragging(ui::ScrollView& s, bool) override { LF::loadingScrollViewDidEndDragging(s); }
};

// A pull-down advert showing one text item of height 69.
class TextAdver : public CMLoadingAdverViewBase {
  FND_CLASS(TextAdver)

 public:
  using CMLoadingAdverViewBase::CMLoadingAdverViewBase;
  bool hasContent() const override { return true; }
  void beginDownLoad() override {
    ++downloads;
    const gfx::Rect f = frame();
    // The bottom edge lies at -69 + 69 = 0, directly above the first row. This height of 69 is the
    // H behind the numbers 119 in the advert test.
    setFrame({f.x(), -69, f.width(), 69});
    setHidden(false);
    // Completion is reported inside the call, so the layout can be checked as soon as the advert
    // has been added, without advancing the driver.
    downLoadComplete();
  }
  int downloads = 0;
};

class LoadingFuncTest : public test::LoadingWindowTest {
 protected:
  void SetUp() override {
    LoadingWindowTest::SetUp();
    scroll = makeList(800);
  }
  void TearDown() override {
    // The factory is static and would outlive the test, so it is cleared here; otherwise later
    // tests would also get a TextAdver.
    CMLoadingAdverViewBase::setFactory(nullptr);
    scroll.reset();
    LoadingWindowTest::TearDown();
  }
  // The view is 400 high, so content of 800 rests at offsets 0 to 400, while content of 200 does
  // not fill it. Vertical bounce is switched on so that such a short list can still be dragged.
  std::shared_ptr<ui::ScrollView> makeList(double contentHeight, double width = 320) {
    auto s = std::make_shared<ui::ScrollView>(gfx::Rect{0, 40, width, 400});
    s->setContentSize({width, contentHeight});
    s->setAlwaysBounceVertical(true);
    s->setDelegate(page);
    window->addSubview(s);
    return s;
  }
  // Scrolls to `y` as a drag would (didScroll is forwarded), from 0 so the direction is known.
  void pullTo(double y) {
    // The step to 0 matters because the direction comes from the previous offset: after it, -90
    // counts as a shrinking offset (2) and a positive y as a growing one (1).
    scroll->setContentOffset({0, 0});
    scroll->setContentOffset({0, y});
  }
  double topInset() const { return scroll->contentInset().top; }

  std::shared_ptr<ForwardingPage> page = std::make_shared<ForwardingPage>();
  std::shared_ptr<ui::ScrollView> scroll;
  int handled = 0;
};

// Four adds leave two strips: the second type 2 call replaces only the handler, type 0 adds the
// arrow, and the unknown type 7 adds nothing.
TEST_F(LoadingFuncTest, SetUpKeepsOneStripPerTypeAndTheLastHandler) {
  int first = 0, second = 0;
  LF::addPullToRefreshWithActionHandler(*scroll, [&] { ++first; }, 2);
  LF::addPullToRefreshWithActionHandler(*scroll, [&] { ++second; }, 2);
  LF::addPullToRefreshWithActionHandler(*scroll, [] {}, 0);
  LF::addPullToRefreshWithActionHandler(*scroll, [] {}, 7);
  auto logo = LF::yrkPullToRefreshView(*scroll);
  auto arrow = LF::pullToRefreshView(*scroll);
  ASSERT_TRUE(logo && arrow);
  EXPECT_NE(logo.get(), static_cast<CMLoadingViewBase*>(arrow.get()));
  EXPECT_FALSE(LF::pullToAnimatieView(*scroll));
  EXPECT_EQ(scroll->subviewCount(), 2u);
  EXPECT_EQ(logo->frame(), (gfx::Rect{0, -50, 320, 50}));
  EXPECT_EQ(logo->labelTitle()->textColor(), gfx::Color::fromRGB(75, 89, 111));
  // The first pair of parentheses fetches the stored handler and the second runs it, so the
  // handler is checked without a pull or an animation.
  logo->actionHandler()();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);

  struct Ofs {
    double set, read;
  };
  // 30 and 0 lie below the floor and read back as 50, while 80 and 50.5 come back as set; 50.5
  // also shows that fractions are kept.
  for (const Ofs& o : {Ofs{30, 50}, Ofs{80, 80}, Ofs{0, 50}, Ofs{50.5, 50.5}}) {
    LF::setRefreshOfsHeight(*scroll, o.set);
    EXPECT_DOUBLE_EQ(LF::refreshOfsHeight(*scroll), o.read) << o.set;
  }
}

TEST_F(LoadingFuncTest, PullStatesFollowTheThreshold) {
  LF::addPullToRefreshWithActionHandler(*scroll, [&] { ++handled; }, 0);
  auto strip = LF::pullToRefreshView(*scroll);
  struct Step {
    double y;
    int32_t state;
  };
  // Exactly 50 neither arms nor disarms; 50.5 arms; 49 disarms.
  const Step steps[] = {{-20, 0}, {-50, 0}, {-50.5, 1}, {-50, 1}, {-49, 0}, {-50, 0}, {-80, 1}};
  // The steps build on each other, so their order must stay. Offset -50 occurs three times and
  // expects 0, 1 and 0, because at exactly the threshold the strip keeps the state the step before
  // left it in.
  for (const Step& s : steps) {
    scroll->setContentOffset({0, s.y});
    EXPECT_EQ(strip->currentState(), s.state) << s.y;
  }
  // The last step left the strip armed at -80; moving to -49 disarms it before the release.
  // Advancing 1 s covers the 0.5 s opening, so a refresh started by mistake would show up in the
  // handler count.
  scroll->setContentOffset({0, -49});
  LF::loadingScrollViewDidEndDragging(*scroll);
  driver.advance(1);
  EXPECT_EQ(handled, 0) << "releasing under the threshold starts nothing";
  EXPECT_EQ(topInset(), 0);

  // A higher threshold moves the arming point.
  LF::setRefreshOfsHeight(*scroll, 80);
  // The strip is at state 0 here. A pull of 79 would have armed it under the default threshold of
  // 50, so staying at 0 proves that the new value is used.
  scroll->setContentOffset({0, -79});
  EXPECT_EQ(strip->currentState(), 0);
  scroll->setContentOffset({0, -81});
  EXPECT_EQ(strip->currentState(), 1);
}

TEST_F(LoadingFuncTest, DragReleaseRefreshesAndEndRefreshCloses) {
  LF::addPullToRefreshWithActionHandler(*scroll, [&] { ++handled; }, 2);
  auto strip = LF::yrkPullToRefreshView(*scroll);
  ASSERT_TRUE(driver.drag(*scroll, 0, 160));
  EXPECT_EQ(strip->currentState(), 2) << "the release began the refresh";
  EXPECT_EQ(strip->labelTitle()->text(), "正在加载数据...");
  EXPECT_TRUE(strip->logoView()->isPlay());
  EXPECT_EQ(handled, 0) << "the handler waits for the inset animation";
  // Opening takes the full 0.5 s. The inset then equals the default threshold of 50, which is also
  // the strip's height, so offset -50 shows exactly the strip.
  driver.advance(LF::kAnimationDuration);
  EXPECT_EQ(handled, 1);
  EXPECT_EQ(topInset(), 50);
  EXPECT_EQ(scroll->contentOffset().y, -50) << "the strip rests in view while loading";

  // Scrolling while loading leaves the state alone.
  scroll->setContentOffset({0, -10});
  EXPECT_EQ(strip->currentState(), 2);

  // The end may come from the response's thread.
  std::thread response([&] { LF::endRefresh(*scroll); });
  // Joining only shows that the call has returned. Its work waits on the main queue until
  // runUntilIdle, which starts the closing animation; the state stays 2 until those 0.3 s have
  // passed.
  response.join();
  driver.runUntilIdle();
  EXPECT_EQ(strip->currentState(), 2);
  driver.advance(LF::kLogoAnimationDuration);
  EXPECT_EQ(strip->currentState(), 0);
  EXPECT_EQ(topInset(), 0);
  EXPECT_EQ(scroll->contentOffset().y, 0);
  EXPECT_EQ(strip->labelSubTitle()->text().rfind("上次刷新：", 0), 0u);
  // The text holds the current time, so only its length is compared. The format has a fixed width,
  // which makes one sample time enough.
  EXPECT_EQ(strip->labelSubTitle()->text().size(), std::string("上次刷新：").size() + std::string("01-01 00:00").size());
  EXPECT_EQ(scroll->subviews().front(), strip);
}

TEST_F(LoadingFuncTest, AutoHideEndsALogoRefreshTenSecondsAfterItsHandler) {
  LF::addPullToRefreshWithActionHandler(*scroll, [&] { ++handled; }, 2);
  auto strip = LF::yrkPullToRefreshView(*scroll);
  strip->setAutoHide(true);
  pullTo(-60);
  LF::loadingScrollViewDidEndDragging(*scroll);
  driver.advance(LF::kAnimationDuration);
  EXPECT_EQ(handled, 1);
  // The ten seconds count from the handler, which has already run. After 9 more seconds the strip
  // is still loading; the next step adds the tenth second and the 0.3 s closing animation.
  driver.advance(LF::kAutoHideDelay - 1);
  EXPECT_EQ(strip->currentState(), 2);
  driver.advance(1 + LF::kLogoAnimationDuration);
  EXPECT_EQ(strip->currentState(), 0);
  EXPECT_EQ(topInset(), 0);
}

TEST_F(LoadingFuncTest, ArrowAndCircleStripsRefreshTheirOwnWay) {
  LF::addPullToRefreshWithActionHandler(*scroll, [&] { ++handled; }, 1);
  auto circle = LF::pullToAnimatieView(*scroll);
  pullTo(-60);
  EXPECT_EQ(circle->state(), 1);
  LF::loadingScrollViewDidEndDragging(*scroll);
  EXPECT_EQ(circle->state(), 2);
  // The state changes inside the release call, but the rotation is checked only after the work
  // waiting on the main queue has run.
  driver.runUntilIdle();
  EXPECT_TRUE(circle->circle()->layer()->animationForKey("Rotation"));
  driver.advance(LF::kAnimationDuration);
  EXPECT_EQ(handled, 1);
  LF::endRefresh(*scroll);
  // The circle strip closes in 0.5 s; the 0.3 s used for the logo strip would be too short here.
  driver.advance(LF::kAnimationDuration);
  EXPECT_EQ(circle->state(), 0);
  EXPECT_FALSE(circle->circle()->layer()->animationForKey("Rotation"));

  // The arrow strip's programmatic start moves the content down by a strip.
  auto other = makeList(800);
  int arrowHandled = 0;
  LF::addPullToRefreshWithActionHandler(*other, [&] { ++arrowHandled; }, 0);
  LF::triggerRefresh(*other);
  EXPECT_EQ(LF::pullToRefreshView(*other)->currentState(), 2);
  driver.advance(LF::kAnimationDuration);
  EXPECT_EQ(arrowHandled, 1);
  EXPECT_EQ(other->contentInset().top, 50);
  EXPECT_EQ(other->contentOffset().y, -50);
  // The strip is still loading from the first trigger, so this one is ignored and the count stays
  // at 1.
  LF::triggerRefresh(*other);
  driver.advance(LF::kAnimationDuration);
  EXPECT_EQ(arrowHandled, 1) << "only from the normal state";
  bool finished = false;
  LF::endRefreshWithCompetition(*other, [&](bool f) { finished = f; });
  driver.advance(LF::kAnimationDuration);
  EXPECT_TRUE(finished);
  EXPECT_EQ(LF::pullToRefreshView(*other)->currentState(), 0);
  EXPECT_EQ(LF::pullToRefreshView(*other)->labelSubTitle()->text(), "从未刷新");
}

TEST_F(LoadingFuncTest, LoadMoreOnAShortList) {
  auto list = makeList(200);
  LF::addUpToLoadingWithActionHandler(*list, [&] { ++handled; });
  auto more = LF::upToLoadingView(*list);
  EXPECT_EQ(more->frame(), (gfx::Rect{0, 400, 320, 50}));
  // The bottom counts as the larger of content and view height, here 400 and not 200. Offset 49
  // shows up to 449 and stays normal, while 50 reaches 450 and arms. The limit itself arms here,
  // unlike on the pull strips.
  list->setContentOffset({0, 49});
  EXPECT_EQ(more->currentState(), 0);
  EXPECT_EQ(more->frame().y(), 400) << "the bottom of a short list is the view's height";
  list->setContentOffset({0, 50});
  EXPECT_EQ(more->currentState(), 1);
  list->setContentOffset({0, 0});
  EXPECT_EQ(more->currentState(), 0);
  // Pushing the content up by a drag and letting go.
  ASSERT_TRUE(driver.drag(*list, 0, -160));
  EXPECT_EQ(more->currentState(), 2);
  driver.advance(LF::kAnimationDuration);
  EXPECT_EQ(handled, 1);
  EXPECT_EQ(list->contentInset().bottom, 50);

  // The content must grow before endLoading, because the end operation places the strip at the new
  // bottom, here 900.
  list->setContentSize({320, 900});  // the next page arrived
  LF::endLoading(*list);
  driver.advance(LF::kAnimationDuration);
  EXPECT_EQ(more->currentState(), 0);
  EXPECT_EQ(list->contentInset().bottom, 0);
  EXPECT_EQ(more->frame().y(), 900);
  EXPECT_EQ(more->labelSubTitle()->text().rfind("上次刷新：", 0), 0u);

  // The last row rests at offset 900 - 400 = 500 and the strip arms at 550, so 560 is far enough
  // for the release to start loading.
  list->setContentOffset({0, 560});
  LF::loadingScrollViewDidEndDragging(*list);
  EXPECT_EQ(more->currentState(), 2);
  bool done = false;
  LF::endLoadingWithCompetition(*list, [&](bool) { done = true; });
  EXPECT_EQ(more->currentState(), 0) << "set at once on the main thread";
  driver.advance(1);
  EXPECT_TRUE(done);
  EXPECT_EQ(more->frame().y(), 900) << "not moved";
}

TEST_F(LoadingFuncTest, LoadMoreStripStaysInViewWhileTheNextPageLoads) {
  auto list = makeList(800, 375);
  LF::addUpToLoadingWithActionHandler(*list, [&] { ++handled; });
  auto more = LF::upToLoadingView(*list);
  // Pushed up past the last row and let go: the content comes to rest with the strip in view
  // under the last row, not back on the row.
  ASSERT_TRUE(driver.drag(*list, 0, -700));
  ASSERT_EQ(more->currentState(), 2);
  driver.advance(1);
  EXPECT_EQ(handled, 1);
  EXPECT_EQ(more->frame(), (gfx::Rect{0, 800, 375, 50}));
  // The bottom inset of 50 raises the furthest resting offset from 400 to 450.
  EXPECT_DOUBLE_EQ(list->contentOffset().y, 800 + 50 - 400);
  // No further rows came: closing the inset brings the last row back to the bottom edge.
  LF::endLoading(*list);
  driver.advance(1);
  EXPECT_EQ(more->currentState(), 0);
  EXPECT_DOUBLE_EQ(list->contentOffset().y, 800 - 400);
}

TEST_F(LoadingFuncTest, AdvertStripOpensOnAShortPullAndClosesItself) {
  // The factory has to be set before the advert is added, since the add is what creates the view.
  CMLoadingAdverViewBase::setFactory([](const gfx::Rect& f) { return std::make_shared<TextAdver>(f); });
  LF::addPullToRefreshWithActionHandler(*scroll, [&] { ++handled; }, 2);
  LF::addAdverViewWithType(*scroll, 1);
  LF::addAdverViewWithType(*scroll, 1);
  auto adver = std::dynamic_pointer_cast<TextAdver>(LF::adverView(*scroll));
  ASSERT_TRUE(adver);
  EXPECT_EQ(adver->type(), 1u);
  EXPECT_EQ(adver->downloads, 1) << "a second add does nothing";
  EXPECT_EQ(scroll->subviews().back(), adver);
  auto strip = LF::yrkPullToRefreshView(*scroll);
  // The advert moves the pull strip up from -50 to -50 - 69 = -119, and the arming distance grows
  // to 69 + 50 = 119.
  EXPECT_EQ(strip->frame().y(), -119);
  EXPECT_EQ(LF::refreshOfsHeight(*scroll), 119);

  // A downward release at 90: the strip opens and comes to rest fully shown.
  pullTo(-90);
  EXPECT_EQ(LF::diretion(*scroll), 2u);
  // A pull of 90 is under 119, so no refresh is armed, but it lies in the range that opens the
  // advert: 69 + 20 = 89 up to 118.
  EXPECT_EQ(strip->currentState(), 0);
  gfx::Point target{0, -90};
  LF::loadingScrollViewWillEndDragging(*scroll, {0, -0.5}, &target);
  // The release rewrites the target to the offset that matches the opened inset of 72, so the
  // scroll comes to rest where the inset holds it.
  EXPECT_EQ(target.y, -72);
  EXPECT_EQ(adver->state(), CMLoadingAdverViewBase::kStateOpen);
  driver.advance(LF::kAdverAnimationDuration);
  EXPECT_EQ(topInset(), 72);
  // The closing delay runs from the opening, not from the end of its animation: 0.2 + 5 = 5.2 s is
  // still open, and 6.4 s covers the delay plus the 0.2 s closing.
  driver.advance(LF::kAdverOpenTime - 1);
  EXPECT_EQ(topInset(), 72);
  driver.advance(1 + LF::kAdverAnimationDuration);
  EXPECT_EQ(topInset(), 0) << "closed 6 s after opening";

  // Past the strip and the pull: a refresh, after which the strip stays open.
  pullTo(-119.5);
  EXPECT_EQ(strip->currentState(), 1);
  LF::loadingScrollViewDidEndDragging(*scroll);
  EXPECT_EQ(adver->downloads, 3);
  driver.advance(LF::kAnimationDuration);
  EXPECT_EQ(handled, 1);
  // Advert and pull strip are both in view, 69 + 50 = 119. Ending the refresh takes the inset back
  // to the open advert's 72, not to 0.
  EXPECT_EQ(topInset(), 119);
  LF::endRefresh(*scroll);
  driver.advance(LF::kLogoAnimationDuration);
  EXPECT_EQ(topInset(), 72);
  driver.advance(LF::kAdverOpenTime);
  EXPECT_EQ(topInset(), 0);
}

TEST_F(LoadingFuncTest, DirectionIsSharedByAllScrollViews) {
  auto other = makeList(800);
  scroll->setContentOffset({0, 5});
  scroll->setContentOffset({0, -10});
  EXPECT_EQ(LF::diretion(*scroll), 2u);
  // This list itself goes from 0 down to -5, but the shared previous offset is the first list's
  // -10. Since -5 is greater than -10, the direction reads as growing.
  other->setContentOffset({0, -5});
  EXPECT_EQ(LF::diretion(*other), 1u) << "compared with the other view's offset";
  LF::generateScrollDiretionWithOffsetY(*other, -5);
  EXPECT_EQ(LF::diretion(*other), 1u) << "an unchanged offset keeps the direction";
}

}  // namespace UIScrollView_LoadingFunc_test
}  // namespace yrk
