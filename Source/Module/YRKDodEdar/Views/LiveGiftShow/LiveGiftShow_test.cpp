// What a room shows of its gifts: the full-screen animations' lengths and stands, their caption,
// the display queue, the animated pictures, and the combo banners' merging, counting and order.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Clock.h"
#include "Foundation/NotificationCenter.h"
#include "GiftShowArtwork.h"
#include "Graphics/TextLayout.h"
#include "UIKit/Layer.h"
#include "UIKit/UITest.h"
#include "YRKGiftAnimation.h"
#include "YRKGiftAnimationManager.h"
#include "YRKGiftPanelView.h"

namespace yrk {
namespace LiveGiftShow_test {

// An unnamed gift is named after its id, and the picture address is built from the id too, which
// lets the loader test check what was asked for.
YRKGiftModelPtr gift(int32_t id, int32_t type, bool combo = false, std::string name = "") {
  auto g = std::make_shared<YRKGiftModel>();
  g->setGiftId(id);
  g->setGiftType(type);
  g->setAllowHit(combo);
  g->setGiftName(name.empty() ? "礼物" + std::to_string(id) : name);
  g->setMsgImgUrl("http://127.0.0.1:1/anim/" + std::to_string(id) + ".gif");
  return g;
}

std::shared_ptr<YRKGiftMsgModel> message(const YRKGiftModelPtr& g, const std::string& user, int64_t count = 1) {
  auto m = std::make_shared<YRKGiftMsgModel>(g, count);
  m->setUserId(user);
  // Makes the expected texts predictable: user "a" sending a gift is shown as "用户a".
  m->setUserName("用户" + user);
  return m;
}

// Counts the stop notifications of the default centre while it lives.
struct StopCounter {
  StopCounter() {
    // The observer captures this, so the counter has to stay where it was built, and the
    // destructor must unregister it before the object goes.
    token = fnd::NotificationCenter::defaultCenter().addObserverForName(kGiftAnimationStopNotification, nullptr,
                                                                        [this](const fnd::Notification&) { ++count; });
  }
  ~StopCounter() { fnd::NotificationCenter::defaultCenter().removeObserver(token); }
  int count = 0;
  std::shared_ptr<fnd::Object> token;
};

class GiftShowTest : public ::testing::Test {
 protected:
  // Thirty seconds outlast even two cars in a row, 28 s, and pass while the clock, the driver and
  // the container still exist.
  void TearDown() override { driver.advance(30); }  // whatever still runs ends inside the test
  // Declared before the driver and the container, so the virtual clock is in place when they are
  // built and is destroyed after them.
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::View> container = std::make_shared<ui::View>(gfx::Rect{0, 0, 375, 667});
};

// ---------------------------------------------------------------------------- animations

TEST_F(GiftShowTest, EachAnimationEndsOnceAtItsLengthHavingRemovedItsViews) {
  struct Case {
    const char* name;
    std::function<void(const std::string&, const std::shared_ptr<ui::View>&)> build;
    double length;
  } cases[] = {
      {"car", YRKGiftCarAnimation::buildAnimationViewWithMessage, 14},
      {"fireworks", YRKGiftFireworksAnimation::buildAnimationViewWithMessage, 7.6},
      {"boat", YRKGiftBoatAnimation::buildAnimationViewWithMessage, 8},
  };
  // The cases share one container, so each must leave it empty for the next one's checks to mean
  // anything.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StopCounter stops;
    c.build("小明送跑车", container);
    EXPECT_FALSE(container->subviews().empty());
    // The checks sit 0.05 s before and 0.05 s after the expected end, which pins the length to a
    // tenth of a second.
    driver.advance(c.length - 0.05);
    EXPECT_EQ(stops.count, 0);
    EXPECT_FALSE(container->subviews().empty());
    driver.advance(0.1);
    EXPECT_EQ(stops.count, 1);
    EXPECT_TRUE(container->subviews().empty());
    // Waits well past the end to show that no second notification follows.
    driver.advance(20);
    EXPECT_EQ(stops.count, 1);
  }
}

// Finds the first image view directly under the container, which is the car; null when there is
// none.
std::shared_ptr<ui::ImageView> carOf(const ui::View& container) {
  for (const auto& v : container.subviews())
    if (auto image = std::dynamic_pointer_cast<ui::ImageView>(v)) return image;
  return nullptr;
}

// Reads the presentation layer, the position on screen at this moment. The view's own center
// already holds the value the animation will end on.
gfx::Point shownCenter(const ui::View& v) { return v.layer()->presentation().position; }

// The car stands in the middle of its first path with the standing picture, and goes on from
// there when its clock runs again; it stands in each of the two passes.
TEST_F(GiftShowTest, TheCarStandsAtTheMiddleOfItsPathShowingTheStandingPicture) {
  const double W = container->bounds().width();
  YRKGiftCarAnimation::buildAnimationViewWithMessage("小明送跑车", container);
  auto car = carOf(*container);
  ASSERT_TRUE(car);
  // With a container 375 wide the path runs from (0, 75) to (425, 240), so its middle is (212.5,
  // 157.5) and three quarters of it (318.75, 198.75).
  const gfx::Point from{0, 75}, to{W + 50, 240};
  auto at = [&](double f) { return gfx::Point{from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f}; };
  for (double passStart : {0.0, 7.0}) {
    SCOPED_TRACE(passStart);
    // Each round uses up 1.5 + 1 + 1 = 3.5 s, so the second one waits 7 - 3.5 + 1.5 = 5 s to
    // arrive 1.5 s into the second pass.
    driver.advance(passStart == 0 ? 1.5 : 7 - 3.5 + 1.5);
    // Compares the bitmap itself, not its pixels, so this also expects repeated requests for one
    // path to share a bitmap.
    EXPECT_TRUE(car->image().sharesBitmapWith(GiftShowArtwork::image("carAnimation/car2.png")));
    EXPECT_NEAR(shownCenter(*car).x, at(0.5).x, 0.01);
    EXPECT_NEAR(shownCenter(*car).y, at(0.5).y, 0.01);
    // A second later the car has not moved, so it is really standing and not just passing the
    // middle.
    driver.advance(1);
    EXPECT_NEAR(shownCenter(*car).x, at(0.5).x, 0.01);
    driver.advance(1);  // 1 s after the clock runs again: three quarters of the way
    EXPECT_NEAR(shownCenter(*car).x, at(0.75).x, 0.01);
    EXPECT_NEAR(shownCenter(*car).y, at(0.75).y, 0.01);
  }
}

TEST_F(GiftShowTest, TheSeaEndsFurtherRightInContainersWiderThanHalfItsPicture) {
  // The limit is 384.5, half the picture's 769. Beyond it the end moves to (2 * width - 769) / 2,
  // which gives 29.5 for 414 and 383.5 for 768; at 384.5 itself both rules give 0.
  struct Case {
    double width, endX;
  } cases[] = {{320, 0}, {384.5, 0}, {414, (828 - 769) / 2.0}, {768, (1536 - 769) / 2.0}};
  for (const auto& c : cases) {
    auto box = std::make_shared<ui::View>(gfx::Rect{0, 0, c.width, 667});
    YRKGiftBoatAnimation::buildAnimationViewWithMessage("小明送游艇", box);
    std::shared_ptr<ui::View> sea;
    // The sea is recognised by its width of 769, which no other subview of the boat scene is
    // expected to have.
    for (const auto& v : box->subviews())
      if (v->bounds().width() == 769) sea = v;
    ASSERT_TRUE(sea) << c.width;
    EXPECT_DOUBLE_EQ(sea->center().x, c.endX) << c.width;
    EXPECT_DOUBLE_EQ(shownCenter(*sea).x, 769 / 2.0) << c.width;  // scrolling from its start
    driver.advance(4);
    // Halfway through 8 s of even scrolling: for a width of 414 that is (384.5 + 29.5) / 2 = 207.
    EXPECT_NEAR(shownCenter(*sea).x, (769 / 2.0 + c.endX) / 2, 0.01) << c.width;
    driver.advance(4.1);
    EXPECT_TRUE(box->subviews().empty()) << c.width;
  }
}

TEST(GiftCaptionTest, AsWideAsItsTextPlusTheDotAndNeverCut) {
  // Has to match the caption's own font, or the measured widths below would not compare.
  const gfx::Font font = gfx::Font::boldSystemFont(16);
  for (std::string text : {"A送B", "一位名字非常非常非常非常非常非常长的观众送了一艘非常豪华的游艇给主播"}) {
    auto v = YRKMessageTextView::initWithMessage(text, 30, {100, 50});
    const double tw = v->label()->frame().width();
    // The label may be rounded up by less than one point; anything narrower than the text would
    // cut it.
    EXPECT_GE(tw, gfx::measureText(text, font).width);
    EXPECT_LT(tw, gfx::measureText(text, font).width + 1);
    // The caption is 17 points wider than its text, 15 for the dot and 2 for the gap, and is
    // centred on (100, 50). A text 40 wide gives (71.5, 35, 57, 30).
    EXPECT_EQ(v->frame(), gfx::Rect(100 - (tw + 17) / 2, 35, tw + 17, 30)) << text;
    EXPECT_EQ(v->label()->frame(), gfx::Rect(17, 0, tw, 30));
    EXPECT_EQ(v->dot()->frame(), gfx::Rect(0, 7.5, 15, 15));
  }
}

// ---------------------------------------------------------------------------- the queue

struct Starts : YRKGiftAnimationManagerDelegate {
  int count = 0;
  void animationWillStart() override { ++count; }
};

// Follows two cars through the manager. The delegate is told when an enqueue starts an idle queue,
// not when the queue moves on by itself, so its count stays at 1 over both cars.
TEST_F(GiftShowTest, TheQueueStartsTheNextOnlyAfterTheStopNotification) {
  StopCounter stops;
  auto starts = std::make_shared<Starts>();
  auto queue = YRKGiftAnimationManager::initWithContainer(container);
  queue->setDelegate(starts);
  auto car = gift(8, YRKGiftModel::kCar);
  // Starts inside the enqueue call; the next one finds the manager busy and waits.
  queue->enqueueGiftMsg(message(car, "a"));
  queue->enqueueGiftMsg(message(car, "b"));
  queue->enqueueGiftMsg(message(gift(9, 1), "c"));  // a plain gift is no display: dropped
  EXPECT_EQ(starts->count, 1);
  EXPECT_EQ(queue->waitingCount(), 1u);
  // The number of views one car needs. The same number after the change-over proves that the first
  // car's views left as the second's came.
  const size_t oneCar = container->subviews().size();
  driver.advance(13.9);
  EXPECT_EQ(container->subviews().size(), oneCar);
  EXPECT_EQ(stops.count, 0);
  // Crosses 14 s, where the first car ends.
  driver.advance(0.2);  // the first posts; the second starts without a delegate call
  EXPECT_EQ(stops.count, 1);
  EXPECT_EQ(container->subviews().size(), oneCar);
  EXPECT_EQ(queue->waitingCount(), 0u);
  EXPECT_TRUE(queue->isPlaying());
  EXPECT_EQ(starts->count, 1);
  driver.advance(14);
  EXPECT_EQ(stops.count, 2);
  EXPECT_FALSE(queue->isPlaying());
  EXPECT_TRUE(container->subviews().empty());

  // cleanQueue drops what waits; the playing one finishes.
  queue->enqueueGiftMsg(message(gift(3, YRKGiftModel::kFireworks), "a"));
  queue->enqueueGiftMsg(message(gift(4, YRKGiftModel::kBoat), "b"));
  queue->cleanQueue();
  // Just past the 7.6 s of the fireworks. Had the boat survived cleanQueue it would be playing
  // now.
  driver.advance(7.7);
  EXPECT_EQ(stops.count, 3);
  EXPECT_FALSE(queue->isPlaying());
  // One more than before, for the fireworks; the boat was dropped without a call.
  EXPECT_EQ(starts->count, 2);
}

// Animated pictures: placed by gift id, played for one cycle of the picture from when it came,
// the caption moving over it; a picture that does not come shows nothing for 3 s.
TEST_F(GiftShowTest, AnimatedPicturesPlayOneCycleInTheirGiftsFrame) {
  const double W = container->bounds().width();
  const gfx::Image frame = gfx::Image::solidColor(gfx::Color::fromRGB(255, 0, 0), {30, 30});
  // The cycle length is the sum of the frame times, 3 * 0.8 s.
  const gfx::Image cycle = gfx::Image::animated({frame, frame, frame}, {0.8, 0.8, 0.8});  // 2.4 s
  struct Case {
    int32_t id;
    bool loads;
    gfx::Rect picture;
    // Counted from the loader's answer, not from the enqueue.
    double shownFor;
  } cases[] = {
      {1, true, {0, 60, W, 500}, 2.4},
      {6, true, {0, 70, W, 366}, 2.4},
      {7, true, {(W - 300) / 2, 70, 300, 264}, 2.4},
      {7, false, {(W - 300) / 2, 70, 300, 264}, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    auto queue = YRKGiftAnimationManager::initWithContainer(container);
    // Keeps the loader's completion so that the test decides when the picture arrives.
    std::function<void(const gfx::Image&)> answer;
    queue->setImageLoader([&](const std::string& url, const std::shared_ptr<ui::ImageView>&,
                              std::function<void(const gfx::Image&)> done) {
      EXPECT_EQ(url, "http://127.0.0.1:1/anim/" + std::to_string(c.id) + ".gif");
      answer = std::move(done);
    });
    queue->enqueueGiftMsg(message(gift(c.id, YRKGiftModel::kAnimatedPicture, false, "比心"), "a"));
    // Waits behind the picture; its start is the sign that the picture's turn has ended.
    queue->enqueueGiftMsg(message(gift(3, YRKGiftModel::kFireworks), "b"));
    // Picture first, caption second, so the caption lies on top. It stays hidden until there is a
    // picture for it to move over.
    ASSERT_EQ(container->subviews().size(), 2u);
    EXPECT_EQ(container->subviews()[0]->frame(), c.picture);
    auto caption = std::dynamic_pointer_cast<YRKMessageTextView>(container->subviews()[1]);
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->label()->text(), "用户a送比心");
    EXPECT_TRUE(caption->isHidden());
    driver.advance(1);  // loading takes a second
    ASSERT_TRUE(answer);
    // An empty image stands for a load that failed.
    answer(c.loads ? cycle : gfx::Image());
    driver.runUntilIdle();
    EXPECT_EQ(caption->isHidden(), !c.loads);
    driver.advance(c.shownFor - 0.05);
    EXPECT_EQ(container->subviews().size(), 2u);
    driver.advance(0.1);  // gone, and the fireworks have begun
    // The caption has left its parent, so these three views are the fireworks' own.
    EXPECT_EQ(container->subviews().size(), 3u);
    EXPECT_FALSE(caption->superview());
    // Outlasts the 7.6 s of the fireworks, leaving the container free for the next case.
    driver.advance(8);
    EXPECT_FALSE(queue->isPlaying());
  }
}

TEST_F(GiftShowTest, APictureLoadThatNeverAnswersDoesNotHoldTheQueue) {
  auto queue = YRKGiftAnimationManager::initWithContainer(container);
  // Drops the completion without calling it, so just the manager's own time limit can end the
  // wait.
  queue->setImageLoader([](const std::string&, const std::shared_ptr<ui::ImageView>&, std::function<void(const gfx::Image&)>) {});
  queue->enqueueGiftMsg(message(gift(7, YRKGiftModel::kAnimatedPicture), "a"));
  // The load limit runs out first, and then the gift is treated as a failed picture with that
  // picture's display time.
  driver.advance(YRKGiftAnimationManager::kPictureLoadLimit + YRKGiftAnimationManager::kFailedPictureDuration + 0.1);
  EXPECT_FALSE(queue->isPlaying());
  EXPECT_TRUE(container->subviews().empty());
}

// ---------------------------------------------------------------------------- banners

class BannerTest : public GiftShowTest {
 protected:
  std::shared_ptr<YRKGiftPanelView> stack = YRKGiftPanelView::initWithFrame({5, 307, 230, 100}, 2);
  std::string counter(size_t slot) {
    auto b = stack->slots()[slot];
    // A free slot reads "(none)", which keeps it distinct from a plain gift's banner, whose
    // counter text is empty.
    return b ? b->comboLabel()->text() : "(none)";
  }
};

// The same sender's combo gift merges: 3 shown at the end of the slide-in, 4 at once when 2 more
// come 1.5 s in, 5 a second later, and the banner fades 4 s after 5 was shown.
TEST_F(BannerTest, AMergedComboCountsUpOneASecondAndFadesFourSecondsAfterItsTotal) {
  // The merge raises the total to 5 straight away, but the counter walks up to it. The checks
  // bracket each moment: the first count at 0.7 s, the last one at 2.5 s and the fade at 6.5 s.
  auto rose = gift(1, 1, true, "玫瑰");
  stack->enqueueGiftMsg(message(rose, "a", 3));
  auto banner = stack->slots()[0];
  ASSERT_TRUE(banner);
  EXPECT_EQ(banner->frame(), gfx::Rect(0, 5, 230, 50));
  EXPECT_EQ(banner->nameLabel()->text(), "用户a");
  EXPECT_EQ(banner->messageLabel()->text(), "送一个玫瑰");
  driver.advance(0.65);
  // Still sliding in, so nothing has been counted yet.
  EXPECT_EQ(banner->curHitCount(), 0);
  driver.advance(0.1);
  EXPECT_EQ(counter(0), "× 3");
  driver.advance(0.75);  // 1.5 s
  stack->enqueueGiftMsg(message(rose, "a", 2));
  EXPECT_EQ(counter(0), "× 4");
  // The second message went into the banner already showing and opened no new one.
  EXPECT_EQ(stack->slots()[1], nullptr);
  driver.advance(0.95);
  EXPECT_EQ(counter(0), "× 4");
  driver.advance(0.1);  // 2.55 s
  EXPECT_EQ(counter(0), "× 5");
  driver.advance(3.9);  // 6.45 s
  // Four seconds run from the last count at 2.5 s, not from the merge at 1.5 s, which would have
  // ended it by 5.5 s.
  EXPECT_TRUE(banner->isShowing());
  driver.advance(0.1);
  EXPECT_FALSE(banner->isShowing());
  // isShowing turns false when the fade begins; the slot is released a moment later, once the fade
  // is over.
  driver.advance(0.3);
  EXPECT_EQ(stack->slots()[0], nullptr);
  EXPECT_FALSE(banner->superview());
}

TEST_F(BannerTest, AMergeDuringTheSlideInIsShownAsTheFirstCount) {
  auto rose = gift(1, 1, true);
  stack->enqueueGiftMsg(message(rose, "a", 3));
  // Before the 0.7 s at which the slide-in ends, so the counter has not shown 3 and starts
  // directly with 3 + 2 = 5.
  driver.advance(0.3);
  stack->enqueueGiftMsg(message(rose, "a", 2));
  driver.advance(0.5);
  EXPECT_EQ(counter(0), "× 5");
  EXPECT_EQ(stack->slots()[1], nullptr);
}

TEST_F(BannerTest, OthersAndPlainGiftsGetTheirOwnBannersAndThePlainOneNoCounter) {
  auto rose = gift(1, 1, true), cake = gift(2, 1, false);
  stack->enqueueGiftMsg(message(rose, "a", 3));
  stack->enqueueGiftMsg(message(rose, "b", 3));  // another sender
  ASSERT_TRUE(stack->slots()[1]);
  EXPECT_EQ(stack->slots()[1]->frame(), gfx::Rect(0, 55, 230, 50));
  // Fading starts at 3.7 s and frees the slots at 3.9 s, just inside this wait.
  driver.advance(4);  // both fade 3 s after settling at 0.7 s
  EXPECT_EQ(stack->slots()[0], nullptr);
  EXPECT_EQ(stack->slots()[1], nullptr);

  // Both slots are free again, so the two cakes can take them side by side even though sender and
  // gift are the same.
  stack->enqueueGiftMsg(message(cake, "a"));
  stack->enqueueGiftMsg(message(cake, "a"));  // a plain gift never merges
  auto plain = stack->slots()[0];
  ASSERT_TRUE(plain && stack->slots()[1]);
  driver.advance(3.65);
  // A plain gift leaves the counter blank; it does not show a count of one.
  EXPECT_EQ(plain->comboLabel()->text(), "");
  EXPECT_TRUE(plain->isShowing());
  driver.advance(0.1);
  EXPECT_FALSE(plain->isShowing());
}

TEST_F(BannerTest, WhatCannotShowWaitsInOrderMergedWithAnEqualWaitingMessage) {
  auto cake = gift(2, 1, false), rose = gift(1, 1, true);
  // These two fill both slots, which forces everything after them to wait.
  stack->enqueueGiftMsg(message(cake, "a"));
  stack->enqueueGiftMsg(message(cake, "b"));
  stack->enqueueGiftMsg(message(cake, "c"));
  stack->enqueueGiftMsg(message(rose, "d", 2));
  stack->enqueueGiftMsg(message(rose, "d", 5));  // merged into the waiting one
  auto waiting = stack->waiting();
  ASSERT_EQ(waiting.size(), 2u);
  EXPECT_EQ(waiting[0]->userId(), "c");
  // 2 + 5 in one waiting message, which keeps its place behind "c".
  EXPECT_EQ(waiting[1]->hitCount(), 7);
  // Holding the old banner keeps its memory in use, so the comparison below cannot be fooled by a
  // new banner at the same address.
  auto first = stack->slots()[0];
  driver.advance(3.95);  // the first two fade at 3.7 s and free their slots at 3.9 s
  EXPECT_NE(stack->slots()[0], first);
  ASSERT_TRUE(stack->slots()[0] && stack->slots()[1]);
  EXPECT_EQ(stack->slots()[0]->giftMsg()->userId(), "c");
  EXPECT_EQ(stack->slots()[1]->giftMsg()->userId(), "d");
  // Past the slide-in of the banners that started at 3.9 s. The merge happened while waiting, so
  // the counter opens at 7 without stepping.
  driver.advance(0.8);
  EXPECT_EQ(counter(1), "× 7");
  EXPECT_TRUE(stack->waiting().empty());

  // "c" and "d" still hold the slots, so both of these wait until cleanQueue drops them.
  stack->enqueueGiftMsg(message(cake, "e"));
  stack->enqueueGiftMsg(message(cake, "f"));
  stack->cleanQueue();
  EXPECT_TRUE(stack->waiting().empty());
}

TEST_F(BannerTest, CountsFromAHundredLoseTheSpaceAndWidenTheCounter) {
  stack->enqueueGiftMsg(message(gift(1, 1, true), "a", 99));
  driver.advance(0.75);
  EXPECT_EQ(counter(0), "× 99");
  EXPECT_EQ(stack->slots()[0]->comboLabel()->frame().width(), 60);
  auto banner = stack->slots()[0];
  // Called directly to set the count, without a merge and its one-second steps.
  banner->showBatterCount(100);
  EXPECT_EQ(counter(0), "×100");
  banner->showBatterCount(123456);
  EXPECT_EQ(counter(0), "×123456");
  // Measured in the bold 24 point font the counter is expected to use; the label must hold the
  // text uncut and so grow past its usual 60.
  const double fit = gfx::measureText("×123456", gfx::Font::boldSystemFont(24)).width;
  EXPECT_GE(banner->comboLabel()->frame().width(), fit);
  EXPECT_GT(banner->comboLabel()->frame().width(), 60);
}

}  // namespace LiveGiftShow_test
}  // namespace yrk
