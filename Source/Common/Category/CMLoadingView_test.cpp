/*
 * Checks the strips for text, look, delegate calls and handler lifetime, then the logo's fill and
 * loop, and finally the captions fetched from a local HTTP server. Animations are moved on by
 * advancing the driver, while caption results need the main run loop to turn. The caption store is
 * process-wide, so the caption tests reset it before and after themselves, and they set the server
 * before making a strip, because the strip's constructor starts the fetch.
 */
#include "CMLoadingView.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Foundation/RunLoop.h"
#include "JsonHttpServer.h"
#include "LoadingTestSupport.h"

namespace yrk {
namespace CMLoadingView_test {

// Records the view's own state along with each call, which proves the order: the first call still
// sees the old state, the second the new one.
struct Recorder : CMLoadingViewDelegate {
  std::vector<std::string> calls;
  void loadingViewWillStatusChangeTo(CMLoadingViewBase& view, int32_t state) override {
    calls.push_back("will " + std::to_string(view.currentState()) + "->" + std::to_string(state));
  }
  void loadingViewDidStatusChanged(CMLoadingViewBase& view) override {
    calls.push_back("did " + std::to_string(view.currentState()));
  }
};

double arrowAngle(const CMLoadingViewBase& strip) {
  const gfx::AffineTransform& t = strip.arrowImgView()->transform();
  // For a rotation, a is the cosine and b the sine, so atan2 returns the angle. A half turn may
  // come out as pi or -pi depending on the rounding of b, which is why the tests compare its
  // absolute value.
  return std::atan2(t.b, t.a);
}

class LoadingStripTest : public test::LoadingWindowTest {
 protected:
  LoadingStripTest() : LoadingWindowTest({320, 200}) {}
  template <class T>
  std::shared_ptr<T> strip() {
    // The expected numbers follow from 320 x 50: title width 320 / 2 = 160, arrow height 0.8 * 50
    // = 40.
    auto s = std::make_shared<T>(gfx::Rect{0, 20, 320, 50});
    window->addSubview(s);
    return s;
  }
};

TEST_F(LoadingStripTest, ArrowStripsShowEachStatesTextAndLook) {
  struct Case {
    std::shared_ptr<CMLoadingViewBase> view;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {strip<CMPullToRefreshView>(), {"下拉重新刷新数据...", "松开立即刷新数据...", "正在加载数据..."}},
      {strip<CMUpToLoadingView>(), {"上拉加载下一页数据...", "松开加载更多数据...", "正在加载数据..."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view->className());
    auto& v = *c.view;
    EXPECT_EQ(v.labelSubTitle()->text(), "从未刷新");
    const gfx::Rect title = v.labelTitle()->frame();
    EXPECT_NEAR(title.x(), 320.0 / 3, 1e-9);
    EXPECT_NEAR(title.y(), 8, 1e-9);
    EXPECT_NEAR(title.width(), 160, 1e-9);
    EXPECT_DOUBLE_EQ(v.arrowImgView()->frame().height(), 40);
    EXPECT_DOUBLE_EQ(v.arrowImgView()->frame().x(), 320.0 / 7);
    for (int32_t state : {0, 1, 2}) {
      v.setCurrentState(state);
      // Just longer than the 0.25 s turn, so the arrow has come to rest.
      driver.advance(0.3);
      EXPECT_EQ(v.labelTitle()->text(), c.texts[state]) << state;
      EXPECT_EQ(v.busyIndicator()->isHidden(), state != 2) << state;
      EXPECT_EQ(v.arrowImgView()->isHidden(), state == 2) << state;
    }
    // 0 -> 1 turns the arrow once; 1 again changes nothing; 2 -> 1 leaves it upright.
    v.setCurrentState(0);
    driver.advance(0.3);
    EXPECT_NEAR(arrowAngle(v), 0, 1e-9);
    v.setCurrentState(1);
    driver.advance(0.3);
    EXPECT_NEAR(std::fabs(arrowAngle(v)), M_PI, 1e-9);
    v.setCurrentState(1);
    driver.advance(0.3);
    EXPECT_NEAR(std::fabs(arrowAngle(v)), M_PI, 1e-9);
    v.setCurrentState(2);
    // Checked without advancing the driver, since entering loading must reset the arrow at once.
    EXPECT_NEAR(arrowAngle(v), 0, 1e-9);
    v.setCurrentState(1);
    driver.advance(0.3);
    EXPECT_NEAR(arrowAngle(v), 0, 1e-9);
  }
}

TEST_F(LoadingStripTest, PageTextsDelegateAndHandlerLifetime) {
  auto more = strip<CMUpToLoadingView>();
  more->setLabelTitleText("上拉可翻到下一页", 0);
  more->setLabelTitleText("", 1);
  more->setCurrentState(0);
  EXPECT_EQ(more->labelTitle()->text(), "上拉可翻到下一页");
  more->setCurrentState(1);
  EXPECT_EQ(more->labelTitle()->text(), "松开加载更多数据...") << "an empty text counts as none";
  more->setCurrentState(2);
  EXPECT_EQ(more->labelTitle()->text(), "正在加载数据...");

  auto recorder = std::make_shared<Recorder>();
  more->setDelegate(recorder);
  // The strip is already in state 2, so only the closing call is expected.
  more->setCurrentState(2);
  more->setCurrentState(0);
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"did 2", "will 2->0", "did 0"}));

  // The handler (which would hold the page) goes with the strip's removal.
  auto page = std::make_shared<int>(1);
  more->setActionHandler([page] {});
  // One reference is held by the test and one by the handler's capture; removal has to release the
  // second.
  EXPECT_EQ(page.use_count(), 2);
  more->removeFromSuperview();
  EXPECT_FALSE(more->actionHandler());
  EXPECT_EQ(page.use_count(), 1);
}

TEST_F(LoadingStripTest, LogoFillsWithThePullAndLoopsWhileLoading) {
  auto logo = YRKLimtedAnimationView::defaultView();
  EXPECT_EQ(logo->bounds().size, (gfx::Size{44, 44}));
  EXPECT_EQ(logo->arrowView()->frame(), logo->bounds()) << "the filled logo lies over the whole empty one until a pull";
  EXPECT_FLOAT_EQ(logo->progress(), 0);
  logo->setProgress(0.5f);
  EXPECT_DOUBLE_EQ(logo->arrowView()->frame().width(), 22);
  logo->setProgress(1.5f);
  EXPECT_FLOAT_EQ(logo->progress(), 1);
  EXPECT_DOUBLE_EQ(logo->arrowView()->frame().width(), 66) << "the filled part widens past the logo";

  window->addSubview(logo);
  logo->startAnimation();
  EXPECT_TRUE(logo->isPlay());
  logo->setProgress(0.2f);
  EXPECT_FLOAT_EQ(logo->progress(), 1) << "ignored while looping";
  // Several cycles run back to back: mid-cycle the filled part is partly shown.
  driver.advance(YRKLimtedAnimationView::kCycle * 2.5);
  // After 2.5 cycles the third is half done. The view's own frame already holds the final width
  // 44, so the width on screen is read from the presentation frame. The wide limits leave room for
  // the animation's easing.
  const double shownWidth = logo->arrowView()->layer()->presentationFrame().width();
  EXPECT_GT(shownWidth, 1);
  EXPECT_LT(shownWidth, 43);
  logo->endAnimation();
  // Long enough for a further cycle to show itself if endAnimation() failed to break the chain.
  driver.advance(YRKLimtedAnimationView::kCycle * 3);
  EXPECT_DOUBLE_EQ(logo->arrowView()->layer()->presentationFrame().width(), 44) << "the last cycle completes";
  logo->setProgress(0.25f);
  EXPECT_DOUBLE_EQ(logo->arrowView()->frame().width(), 11);

  // Through the strip: the progress follows the pull beyond the advert's height.
  auto pull = strip<YRKPullToRefreshView>();
  auto scroll = std::make_shared<ui::ScrollView>(gfx::Rect{0, 0, 320, 200});
  scroll->setContentSize({320, 400});
  scroll->setContentOffset({0, -60});
  pull->yrkPTRViewHandleScroll(*scroll, 20);
  EXPECT_EQ(pull->startOfs(), 20);
  // The distance is |20 - 60| = 40, half of the 80 that fill the logo.
  EXPECT_FLOAT_EQ(pull->logoView()->progress(), 0.5f);
}

class CaptionTest : public LoadingStripTest {
 protected:
  void SetUp() override {
    LoadingStripTest::SetUp();
    YRKPullToRefreshView::resetCaptions();
    ASSERT_TRUE(server.start());
  }
  void TearDown() override {
    YRKPullToRefreshView::setCaptionServer("");
    // Also makes a late result of this test void, so it cannot reach the next one.
    YRKPullToRefreshView::resetCaptions();
    server.stop();
    LoadingStripTest::TearDown();
  }
  bool fetched() {
    // The result is stored by a block on the main queue, so the main loop has to run while
    // waiting. The flag is set after a failed fetch too, which lets the broken-document test use
    // the same wait.
    return fnd::RunLoop::main().runUntil([] { return YRKPullToRefreshView::captionFetchFinished(); }, 20);
  }
  quillon::peers::JsonHttpServer server;
};

TEST_F(CaptionTest, CaptionsFromTheRemindDocumentShowFromTheNextStateOn) {
  fnd::Value doc = fnd::Value::dictionary();
  fnd::Value data = fnd::Value::dictionary();
  fnd::Value list = fnd::Value::array();
  // A single entry makes the random choice predictable.
  list.append("下拉刷新，行情早知道");
  data.set("upPull", list);
  doc.set("data", data);
  server.setJson(YRKPullToRefreshView::kCaptionPath, doc);
  YRKPullToRefreshView::setCaptionServer(server.urlFor(""));

  auto first = strip<YRKPullToRefreshView>();
  ASSERT_TRUE(fetched());
  EXPECT_EQ(server.requestCount(YRKPullToRefreshView::kCaptionPath), 1u);
  EXPECT_EQ(first->labelTitle()->text(), "下拉重新刷新数据...") << "a strip made before the list keeps the defaults";
  // Entering loading is what picks the caption, but the title was set just before, so the new text
  // appears only with the following change to 0.
  first->setCurrentState(2);
  EXPECT_EQ(first->labelTitle()->text(), "正在加载数据...") << "the caption is chosen after entering loading";
  EXPECT_TRUE(first->logoView()->isPlay());
  first->setCurrentState(0);
  EXPECT_EQ(first->labelTitle()->text(), "下拉刷新，行情早知道");
  EXPECT_FALSE(first->logoView()->isPlay());

  // Strips made later choose at once and never fetch again.
  auto second = strip<YRKPullToRefreshView>();
  // The map is checked rather than the label, which shows the default until the next state change.
  EXPECT_EQ(second->labelTextMapping().at(1), "下拉刷新，行情早知道");
  driver.runUntilIdle();
  EXPECT_EQ(server.requestCount(YRKPullToRefreshView::kCaptionPath), 1u);
}

TEST_F(CaptionTest, ABrokenDocumentLeavesTheDefaults) {
  // In turn: text where a list is expected, a body that is not JSON, and a list where a dictionary
  // is expected.
  for (const char* body : {"{\"data\":{\"upPull\":\"x\"}}", "not json", "{\"data\":[]}"}) {
    SCOPED_TRACE(body);
    // Without the reset, the fetch started in the previous pass would block a new one.
    YRKPullToRefreshView::resetCaptions();
    server.setBody(YRKPullToRefreshView::kCaptionPath, body);
    YRKPullToRefreshView::setCaptionServer(server.urlFor(""));
    auto s = strip<YRKPullToRefreshView>();
    ASSERT_TRUE(fetched());
    EXPECT_TRUE(YRKPullToRefreshView::captions().empty());
    // Loading comes first because it tries to pick a caption; with an empty list that must leave
    // the map alone, so state 1 shows its default.
    s->setCurrentState(2);
    s->setCurrentState(1);
    EXPECT_EQ(s->labelTitle()->text(), "松开立即刷新数据...");
  }
}

}  // namespace CMLoadingView_test
}  // namespace yrk
