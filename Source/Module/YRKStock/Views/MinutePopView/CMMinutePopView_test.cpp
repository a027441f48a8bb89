// The minute pop view: layout from its frame, the first action's two faces, what reaches the
// delegate (and what does not), the bounce and where the entrance ends, and the gallery page.
#include "CMMinutePopView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "CMBounceAnimation.h"
#include "Foundation/Clock.h"
#include "UIKit/Layer.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace CMMinutePopView_test {

// Records what arrives, in order, and answers by the two flags given. A missing event gets its own
// text, so a test that expects "touches" also proves that an event was passed. `from` is only
// compared, so it may outlive the view.
class RecordingPopDelegate : public MinutePopViewDelegate {
 public:
  explicit RecordingPopDelegate(bool answersType, bool answersTouches)
      : answersType_(answersType), answersTouches_(answersTouches) {}
  bool answers(MinutePopViewDelegateMember m) const override {
    return m == MinutePopViewDelegateMember::Type ? answersType_ : answersTouches_;
  }
  void minutePopViewType(CMMinutePopView& view, int32_t type) override {
    calls.push_back("type " + std::to_string(type));
    from = &view;
  }
  void minutePopViewTouches(CMMinutePopView& view, const ui::Event* event) override {
    calls.push_back(event ? "touches" : "touches without event");
    from = &view;
  }
  std::vector<std::string> calls;
  CMMinutePopView* from = nullptr;

 private:
  bool answersType_, answersTouches_;
};

// The gap is often not exact in binary, such as 176 / 6 for W = 320, so positions are compared
// with a tolerance.
bool near(double a, double b) { return std::abs(a - b) < 1e-6; }

TEST(MinutePopView, LayoutComesFromTheFrameAtCreation) {
  struct Case {
    double W, H;
  };
  for (const Case c : {Case{375, 667}, Case{320, 480}, Case{120, 300}}) {
    SCOPED_TRACE(c.W);
    CMMinutePopView view({0, 0, c.W, c.H}, {});
    // W = 120 gives g = -4 and x = -4, 36, 76, so each button overlaps the next by 8 points.
    const double g = (c.W - 144) / 6;  // negative for the narrow view: the buttons overlap
    const double xs[3] = {g, 3 * g + 48, 5 * g + 96};
    const std::shared_ptr<ui::Button> buttons[3] = {view.stockAddButton(), view.shareButton(), view.addDeskButton()};
    const std::shared_ptr<ui::Label> labels[3] = {view.stockAddLabel(), view.shareLabel(), view.addDeskLabel()};
    const char* const captions[3] = {"添加自选", "分享好友", "添至桌面"};
    for (int k = 0; k < 3; ++k) {
      EXPECT_TRUE(near(buttons[k]->frame().minX(), xs[k]));
      EXPECT_TRUE(near(buttons[k]->frame().minY(), c.H / 2 - 88));
      EXPECT_EQ(buttons[k]->frame().size, (gfx::Size{48, 48}));
      // The same height at which popViewShow ends, so the entrance leaves a button where the
      // layout put it.
      EXPECT_TRUE(near(buttons[k]->frame().midY(), c.H / 2 - 64));
      EXPECT_TRUE(near(labels[k]->frame().minX(), xs[k] - 50));
      EXPECT_TRUE(near(labels[k]->frame().minY(), c.H / 2 - 30));
      EXPECT_EQ(labels[k]->frame().size, (gfx::Size{150, 15}));
      EXPECT_EQ(labels[k]->text(), captions[k]);
      EXPECT_EQ(labels[k]->textColor(), gfx::Color::white());
      EXPECT_FALSE(buttons[k]->currentImage().isNull()) << "an icon is never blank";
    }
    EXPECT_EQ(view.backgroundColor(), gfx::Color::black().withAlpha(0.7));
    // Were the layout redone for W = 375, the doubled width would give g = 101 and move the share
    // button from 163.5 to 351.
    view.setFrame({0, 0, c.W * 2, c.H * 2});
    EXPECT_TRUE(near(view.shareButton()->frame().minX(), xs[1])) << "not laid out again";
  }
}

TEST(MinutePopView, OnlyTheFirstActionSwitchesBetweenAddAndRemove) {
  CMMinutePopView view({0, 0, 375, 667}, {});
  const gfx::Image addIcon = view.stockAddButton()->currentImage();
  const gfx::Image shareIcon = view.shareButton()->currentImage();
  // The repeated true shows that setting the same face twice changes nothing, and the later
  // changes show that the first face comes back in full.
  for (bool has : {true, true, false, true, false}) {
    view.hasAddStockBtn(has);
    EXPECT_EQ(view.stockAddLabel()->text(), has ? "删除自选" : "添加自选");
    // The icon is made anew on each call, so the encoded pictures are compared rather than the
    // objects. They must match the first icon exactly when the stock is not held.
    EXPECT_EQ(view.stockAddButton()->currentImage().pngData() == addIcon.pngData(), !has);
    EXPECT_EQ(view.shareLabel()->text(), "分享好友");
    EXPECT_EQ(view.addDeskLabel()->text(), "添至桌面");
    EXPECT_TRUE(view.shareButton()->currentImage().pngData() == shareIcon.pngData());
  }
}

class MinutePopViewTouches : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_shared<ui::Window>();
    window->makeKeyAndVisible();
  }
  // The test's own hold on the overlay goes first; resetting the shared registry then keeps this
  // window from reaching the next test.
  void TearDown() override {
    view.reset();
    ui::WindowRegistry::shared().reset();
  }
  // The overlay holds the delegate weakly, so the caller must keep it alive for as long as calls
  // are expected. A second call replaces `view` but leaves the earlier overlay in the window until
  // it is removed.
  std::shared_ptr<CMMinutePopView> show(const std::shared_ptr<MinutePopViewDelegate>& delegate) {
    view = std::make_shared<CMMinutePopView>(window->bounds(), delegate);
    window->addSubview(view);
    return view;
  }
  // Touches on each button, on a caption and on the empty background.
  void touchEverything() {
    ASSERT_TRUE(driver.tap(*view->stockAddButton()));
    ASSERT_TRUE(driver.tap(*view->shareButton()));
    ASSERT_TRUE(driver.tap(*view->addDeskButton()));
    // A point 40 above the bottom edge is well below the captions, which end at H/2 - 15, so the
    // touch lands on the bare overlay.
    ASSERT_TRUE(driver.tapAt(*view, {view->bounds().midX(), view->bounds().maxY() - 40}));
    // A caption does not take the touch itself, so it ends on the overlay and gives the second
    // "touches" entry.
    ASSERT_TRUE(driver.tap(*view->shareLabel()));
  }

  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<CMMinutePopView> view;
};

TEST_F(MinutePopViewTouches, ButtonsReportTheirActionAndTheBackgroundItsTouches) {
  auto delegate = std::make_shared<RecordingPopDelegate>(true, true);
  show(delegate);
  touchEverything();
  EXPECT_EQ(delegate->calls, (std::vector<std::string>{"type 0", "type 1", "type 2", "touches", "touches"}));
  EXPECT_EQ(delegate->from, view.get());
  EXPECT_TRUE(view->superview()) << "the view stays until its owner removes it";
  EXPECT_FALSE(view->isHidden());
}

TEST_F(MinutePopViewTouches, WhatTheDelegateDoesNotAnswerIsNotSent) {
  // The fourth combination, both answered, is the test before this one. With {true, false}, for
  // example, an entry starting with "type" may be recorded but a "touches" entry fails.
  const std::pair<bool, bool> answers[] = {{false, false}, {true, false}, {false, true}};
  for (const auto& [type, touches] : answers) {
    auto delegate = std::make_shared<RecordingPopDelegate>(type, touches);
    show(delegate);
    touchEverything();
    for (const std::string& call : delegate->calls)
      EXPECT_TRUE(call.starts_with("type") ? type : touches) << call;
    // The next round adds a new overlay to the same window, so the old one is taken out first.
    view->removeFromSuperview();
  }
  // A delegate that went away, or none: every touch is a no-op.
  auto gone = std::make_shared<RecordingPopDelegate>(true, true);
  // The overlay is made while the delegate still lives. The reset then drops the last strong
  // reference, so the lock in each handler gives null during the touches.
  show(gone);
  gone.reset();
  touchEverything();
}

TEST(MinutePopView, TheBounceOvershootsFourTimesAndSettlesOnTheEnd) {
  auto bounce = CMBounceAnimation::create("position.y", 0, 100, 0.5, 4, 2);
  EXPECT_DOUBLE_EQ(bounce->bounceFraction(0), 0);
  EXPECT_DOUBLE_EQ(bounce->bounceFraction(1), 1);
  int crossings = 0;
  double peak = 0;
  double before = bounce->bounceFraction(0);
  for (int i = 1; i < 1000; ++i) {
    const double f = bounce->bounceFraction(i / 1000.0);
    // The fraction is 1 at the end value, so the product is negative only when two neighbouring
    // samples lie on opposite sides of it: 0.99 then 1.02 gives -0.01 * 0.02. The loop stops at
    // 0.999 because the fraction at 1 is the end value itself.
    if ((before - 1) * (f - 1) < 0) ++crossings;
    peak = std::max(peak, f);
    before = f;
  }
  EXPECT_EQ(crossings, 4);
  EXPECT_GT(peak, 1.05) << "it overshoots";
  EXPECT_LT(std::abs(bounce->bounceFraction(0.99) - 1), 0.02) << "the last swing is small";
}

TEST_F(MinutePopViewTouches, TheEntranceDropsEachPairInAndRestsWhereItBelongs) {
  show(nullptr);
  const double H = view->bounds().height();
  view->popViewShow();
  const std::shared_ptr<ui::View> moved[3][2] = {{view->stockAddButton(), view->stockAddLabel()},
                                                 {view->shareButton(), view->shareLabel()},
                                                 {view->addDeskButton(), view->addDeskLabel()}};
  const double starts[3] = {0, 30, 60};
  const double durations[3] = {0.5, 0.7, 0.8};
  const double ends[2] = {H / 2 - 64, H / 2 - 20};
  // Reads the value on screen during the animation, not the model's. The fallback of -1 equals
  // none of the expected positions, so a missing value fails the comparison.
  const auto shownY = [](const ui::View& v) {
    return ui::valueAs<double>(v.layer()->presentationValueForKeyPath("position.y")).value_or(-1);
  };
  for (int k = 0; k < 3; ++k)
    for (int part = 0; part < 2; ++part) {
      const ui::View& v = *moved[k][part];
      EXPECT_TRUE(near(shownY(v), starts[k])) << k << "/" << part << " starts from the top";
      EXPECT_TRUE(near(v.layer()->position().y, ends[part])) << "the model is at the end at once";
      EXPECT_TRUE(v.layer()->animationForKey(CMMinutePopView::kAnimationKey));
    }
  // The first pair overshoots on its way down, before the others arrive.
  double deepest = 0;
  // 25 steps of 0.01 s cover the first half of the first pair's 0.5 s. The position is sampled at
  // each step because one look at the end could miss the overshoot.
  for (int step = 0; step < 25; ++step) {
    driver.advance(0.01);
    deepest = std::max(deepest, shownY(*moved[0][0]));
  }
  EXPECT_GT(deepest, ends[0] + 1);
  // With the 0.25 s already passed this makes 1.05 s, beyond the longest entrance of 0.8 s, so all
  // six animations have ended and been removed.
  driver.advance(durations[2]);
  for (int k = 0; k < 3; ++k)
    for (int part = 0; part < 2; ++part) {
      const ui::View& v = *moved[k][part];
      EXPECT_TRUE(near(shownY(v), ends[part])) << k << "/" << part;
      EXPECT_FALSE(v.layer()->animationForKey(CMMinutePopView::kAnimationKey)) << "done after " << durations[k];
    }
}

// The overlay over a stand-in of the minute page, after its entrance.
ui::ViewPtr galleryPopView(const gfx::Rect& bounds) {
  auto page = std::make_shared<ui::View>(bounds);
  for (int k = 0; k < 12; ++k) {
    auto line = std::make_shared<ui::View>(gfx::Rect{0, 40.0 + 50 * k, bounds.width(), 1});
    line->setBackgroundColor(quillon::gallery::themeColor(417));
    page->addSubview(line);
  }
  auto pop = std::make_shared<CMMinutePopView>(bounds, std::weak_ptr<MinutePopViewDelegate>());
  // Set before the entrance so that the page shows the removal face, the one that the constructor
  // does not give.
  pop->hasAddStockBtn(true);
  page->addSubview(pop);
  // Started once the overlay is in the page. The returned page keeps the overlay alive as its
  // subview after the local pointer goes.
  pop->popViewShow();
  return page;
}

QUILLON_GALLERY_PAGE(MinutePopView, SelfStockShareDesk, quillon::gallery::galleryViewPage(galleryPopView, 425));

}  // namespace CMMinutePopView_test
}  // namespace yrk
