/*
 * Checks the solid-colour image maker, the two-part ratio bar and the upload card by exact sizes,
 * texts and callback order. The tests with a window let time pass through driver.advance, because
 * bar frames and card progress change some time after the call that asks for them. The card's
 * callbacks add words to one log kept by the fixture, so a test can read how several cards ended
 * and in which order.
 */
#include "ProgressViews.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LoadingTestSupport.h"
#include "UIImage+ImageWithColor.h"
#include "UIKit/Screen.h"

namespace yrk {
namespace ProgressViews_test {

TEST(UIImageImageWithColorTest, FillsEveryPixelAtScaleOne) {
  const gfx::Image red = UIImage_ImageWithColor::imageWithColor(gfx::Color::red(), {1, 1});
  ASSERT_FALSE(red.isNull());
  EXPECT_EQ(red.pixelWidth(), 1);
  EXPECT_EQ(red.scale(), 1);
  EXPECT_EQ(red.colorAt(0, 0), gfx::Color::red());

  const gfx::Color half = gfx::Color::fromRGB(0, 128, 255, 0.5);
  const gfx::Image glass = UIImage_ImageWithColor::imageWithColor(half, {10, 4});
  ASSERT_EQ(glass.pixelWidth(), 10);
  ASSERT_EQ(glass.pixelHeight(), 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 10; ++x) {
      // The blue channel is expected near 1.0 at alpha 0.5, so colorAt must give the colour
      // without alpha multiplied in; a multiplied value would read about 0.5.
      const gfx::Color c = glass.colorAt(x, y);
      EXPECT_NEAR(c.a, 0.5, 0.01);
      EXPECT_NEAR(c.b, 1.0, 0.01);
      EXPECT_NEAR(c.g, 128 / 255.0, 0.01);
    }
  // NaN needs its own case because it fails every ordered comparison: a check such as width <= 0
  // lets it through.
  for (gfx::Size bad : {gfx::Size{0, 4}, gfx::Size{-3, 4}, gfx::Size{4, std::nan("")}})
    EXPECT_TRUE(UIImage_ImageWithColor::imageWithColor(half, bad).isNull());
}

TEST(CMTransactProgressViewTest, WidthsFollowTheCounts) {
  struct Case {
    int32_t r, l;
    double red, green;
  };
  // With both counts above zero each part loses half a point to a gap: 3:1 of 200 gives 150 - 0.5
  // and 50 - 0.5. Counts that add up to zero, -1:1 included, split evenly with no gap, and a lone
  // positive side takes the full 200.
  for (const Case& c : {Case{3, 1, 149.5, 49.5}, Case{0, 0, 100, 100}, Case{-1, 1, 100, 100}, Case{0, 7, 0, 200},
                        Case{7, 0, 200, 0}, Case{5, -2, 200, 0}}) {
    const auto [red, green] = CMTransactProgressView::targetWidths(c.r, c.l, 200);
    EXPECT_DOUBLE_EQ(red, c.red) << c.r << ":" << c.l;
    EXPECT_DOUBLE_EQ(green, c.green) << c.r << ":" << c.l;
  }
}

using ProgressViewsTest = test::LoadingWindowTest;

TEST_F(ProgressViewsTest, RatioBarAnimatesToItsParts) {
  auto bar = std::make_shared<CMTransactProgressView>(gfx::Rect{10, 10, 200, 8});
  window->addSubview(bar);
  // Before any counts are given this part is a sliver at the right end: 200 - 0.1 = 199.9.
  EXPECT_NEAR(bar->lView()->frame().origin.x, 199.9, 1e-9);
  EXPECT_NEAR(bar->lView()->frame().size.width, 0.1, 1e-9);
  bar->showAnimationWithRValue(3, 1);
  driver.advance(0.5);
  EXPECT_EQ(bar->rView()->frame(), (gfx::Rect{0, 0, 149.5, 8}));
  // One point stays free between the parts, from 149.5 to 150.5, and 150.5 + 49.5 ends exactly at
  // the bar's width of 200.
  EXPECT_EQ(bar->lView()->frame(), (gfx::Rect{150.5, 0, 49.5, 8}));
  EXPECT_NEAR(bar->rView()->image().size().width, 149.5, 0.5) << "images are made for the new sizes";
  EXPECT_EQ(bar->rValue(), 3);
}

class UploadCardTest : public test::LoadingWindowTest {
 protected:
  // The callbacks capture the fixture, so a card must not run them after the test ends. The 40
  // passed here is not the first text shown; the card is expected to open at 12%.
  std::shared_ptr<YRKUploadProgressView> open() {
    auto card = YRKUploadProgressView::alertUploadProgressWithFistProgress(
        40, [this](YRKUploadProgressView&) { log.push_back("complete"); },
        [this](YRKUploadProgressView&) { log.push_back("cancel"); },
        [this](YRKUploadProgressView&) { log.push_back("failure"); });
    driver.advance(0.6);
    return card;
  }
  // Searches the window's direct subviews by tag, which lets a test ask about the dimming view
  // without holding a pointer to it.
  bool onWindow(int64_t tag) const {
    for (const auto& v : window->subviews())
      if (v->tag() == tag) return true;
    return false;
  }
  std::vector<std::string> log;
};

TEST_F(UploadCardTest, OpensOverADimmedWindowAtTwelvePercent) {
  auto card = open();
  ASSERT_TRUE(card);
  const gfx::Rect screen = ui::Screen::main().bounds();
  EXPECT_EQ(card->frame().origin.x, 30);
  EXPECT_NEAR(card->frame().origin.y, screen.size.height / 3, 1e-9);
  EXPECT_EQ(card->frame().size, (gfx::Size{screen.size.width - 60, 155}));
  EXPECT_TRUE(onWindow(YRKUploadProgressView::kCardTag));
  EXPECT_TRUE(onWindow(YRKUploadProgressView::kDimTag));
  EXPECT_EQ(card->progressLabel()->text(), "12%");
  // A full 100% is half of the stroke, so 12% gives 0.12 / 2 = 0.06, and 50% below gives 0.25.
  EXPECT_DOUBLE_EQ(card->innerProgress()->strokeEnd(), 0.06);

  // Applied half a second later, in call order.
  card->setProgress(30);
  // The calls come at 0 and 0.1 s, so they fall due at 0.5 and 0.6 s. The checks read at 0.4 s
  // (neither applied), 0.55 s (first) and 0.85 s (both).
  driver.advance(0.1);
  card->setProgress(50);
  driver.advance(0.3);
  EXPECT_EQ(card->progressLabel()->text(), "12%");
  driver.advance(0.15);
  EXPECT_EQ(card->progressLabel()->text(), "30%");
  driver.advance(0.3);
  EXPECT_EQ(card->progressLabel()->text(), "50%");
  EXPECT_DOUBLE_EQ(card->innerProgress()->strokeEnd(), 0.25);
  EXPECT_DOUBLE_EQ(card->progressLabel()->frame().origin.x, (card->bounds().size.width - 44) / 2 - 3);

  // At 100 % while still sending, the card stays.
  card->setProgress(100);
  driver.advance(1);
  EXPECT_EQ(card->progressLabel()->text(), "100%");
  EXPECT_TRUE(card->superview());
  EXPECT_TRUE(log.empty());
}

TEST_F(UploadCardTest, EndsAsItsStateSays) {
  auto sent = open();
  // The state is set before the progress, since reaching 100 acts on the state found when the
  // value is applied.
  sent->notifySucess();
  sent->setProgress(100);
  driver.advance(1);
  EXPECT_EQ(log, std::vector<std::string>{"complete"});
  EXPECT_FALSE(sent->superview());
  EXPECT_FALSE(onWindow(YRKUploadProgressView::kDimTag));

  auto failed = open();
  failed->notifyFailure();
  // A value above 100 ends the card too. After a failure the card stays open with a new text and
  // button title, and a tap on that button closes it through the cancel callback.
  failed->setProgress(120);
  driver.advance(1);
  EXPECT_EQ(log.back(), "failure");
  EXPECT_EQ(failed->textLabel()->text(), "发送失败,请重试");
  EXPECT_EQ(failed->cancleBtn()->currentTitle(), "确定");
  ASSERT_TRUE(driver.tap(*failed->cancleBtn()));
  EXPECT_EQ(log.back(), "cancel");
  EXPECT_FALSE(failed->superview());
  EXPECT_FALSE(onWindow(YRKUploadProgressView::kDimTag));

  auto cancelled = open();
  ASSERT_TRUE(driver.tapText("取消发送"));
  // The log spans all three cards: the first cancel came from the failed card's button, the second
  // from this one.
  EXPECT_EQ(log, (std::vector<std::string>{"complete", "failure", "cancel", "cancel"}));
  EXPECT_FALSE(cancelled->superview());
}

}  // namespace ProgressViews_test
}  // namespace yrk
