// The barrage: lanes from the board's height, the items' sizes, the lane choice, the pools, the
// engine's states, pausing, and the flight's speed on the virtual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BarrageEngine.h"
#include "BarrageViews.h"
#include "Foundation/Clock.h"
#include "Graphics/TextLayout.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"

namespace yrk {
namespace LiveBarrage_test {

// Each call makes a new policy object, which matters because items are matched to policies by
// pointer and an unchanged pointer is not rendered again.
BarragePolicyPtr text(std::string s, bool focus = false) {
  auto p = std::make_shared<BarragePolicy>();
  p->barrageType = BarragePolicy::kText;
  p->text = std::move(s);
  p->focus = focus;
  return p;
}

BarragePolicyPtr picture(double w, double h) {
  auto p = std::make_shared<BarragePolicy>();
  p->barrageType = BarragePolicy::kImage;
  p->image = gfx::Image::solidColor(gfx::Color::white(), {w, h});
  return p;
}

BarragePolicyPtr mix(std::string name, std::string s) {
  auto p = std::make_shared<BarragePolicy>();
  p->barrageType = BarragePolicy::kMix;
  p->name = std::move(name);
  p->text = std::move(s);
  return p;
}

TEST(BarrageLanesTest, OneLaneForEachWhole33Points) {
  struct Case {
    double height;
    // 150 leaves 18 points unused below the fourth lane, 132 fits exactly, and 131.9 loses the
    // whole last lane.
    size_t lanes;
  } cases[] = {{150, 4}, {132, 4}, {131.9, 3}, {33, 1}, {32.9, 0}, {0, 0}};
  for (const auto& c : cases) {
    auto context = BarrageContext::contextWithFrame({0, 0, 320, c.height});
    EXPECT_EQ(context->channelCount(), c.lanes) << c.height;
    for (size_t i = 0; i < context->channelCount(); ++i)
      EXPECT_EQ(context->channels()[i], (ChannelPositionstruct{int64_t(i), 0, 320, 33})) << c.height;
    // The board keeps the full height it was given, including the part no lane covers.
    EXPECT_EQ(context->board()->frame(), gfx::Rect(0, 0, 320, c.height));
  }
}

TEST(BarrageItemTest, SizesFromThePolicy) {
  // Widths are measured here instead of written down, since they depend on the font. The box
  // heights repeat those of the views: 25 + 8, 12 + 8 and 15 + 8.
  const double textWidth = gfx::measureText("弹幕来了", BarrageUtil::getCommonTextFont(), {BarrageUtil::kUnlimited, 33}).width;
  const gfx::Font& small = BarrageUtil::getMixNameTextFont();
  const double longName = gfx::measureText("一个很长很长的名字啊", small, {BarrageUtil::kUnlimited, 20}).width;
  const double shortText = gfx::measureText("好", small, {BarrageUtil::kUnlimited, 23}).width;
  const double longText = gfx::measureText("这一句话比名字长得多得多得多", small, {BarrageUtil::kUnlimited, 23}).width;
  struct Case {
    const char* what;
    BarragePolicyPtr policy;
    ChannelPositionstruct lanes;  // given
    // x is the lane width in each case, because an item is laid out just beyond the right edge.
    // The 200x300 picture shrinks by 99 / 300 to 66x99; its frame is the 132 points of four lanes.
    // The 40-high one starts in lane 1, so y is 33 and three lanes make 99.
    gfx::Rect frame;              // expected
  } cases[] = {
      {"text", text("弹幕来了"), {2, 0, 320, 33}, {320, 66, textWidth, 33}},
      {"image 200x300 -> 66x99, four lanes", picture(200, 300), {0, 3, 320, 33}, {320, 0, 66, 132}},
      {"image 40 high, three lanes", picture(20, 40), {1, 2, 320, 33}, {320, 33, 20, 99}},
      {"mix, the name wider", mix("一个很长很长的名字啊", "好"), {0, 0, 320, 33}, {320, 0, std::max(longName, shortText + 5) + 40, 33}},
      {"mix, the text wider", mix("甲", "这一句话比名字长得多得多得多"), {3, 0, 320, 33}, {320, 99, longText + 45, 33}},
  };
  for (const auto& c : cases) {
    auto item = BarrageBaseView::barrageWithPolicy(c.policy);
    ASSERT_TRUE(item) << c.what;
    EXPECT_EQ(item->stageState(), BarrageBaseView::kReady) << c.what;
    item->setChannel(c.lanes);
    EXPECT_EQ(item->frame(), c.frame) << c.what;
  }
  auto image = std::dynamic_pointer_cast<BarrageImageView>(BarrageBaseView::barrageWithPolicy(picture(200, 300)));
  image->setChannel({0, 3, 320, 33});
  // The frame covers the lanes held, while the picture inside keeps its own size: (132 - 99) / 2 =
  // 16.5.
  EXPECT_EQ(image->imgView()->frame(), gfx::Rect(0, 16.5, 66, 99));

  auto other = std::make_shared<BarragePolicy>();
  // One past kMix, the first value above the known kinds.
  other->barrageType = 3;
  EXPECT_FALSE(BarrageBaseView::barrageWithPolicy(other));
}

TEST(BarrageItemTest, EmptyTextSamePolicyOrSamePositionChangesNothing) {
  auto item = std::dynamic_pointer_cast<BarrageTextView>(BarrageBaseView::barrageWithPolicy(text("第一句")));
  const double width = item->displayRect().width();
  // The empty policy replaces the old one but renders nothing, so text and width stay.
  item->resetPolicy(text(""));
  EXPECT_EQ(item->label()->text(), "第一句");
  EXPECT_EQ(item->displayRect().width(), width);
  auto again = text("第二句话长一些");
  item->resetPolicy(again);
  const int64_t renders = item->renders();
  item->resetPolicy(again);
  EXPECT_EQ(item->renders(), renders);

  item->setChannel({1, 0, 320, 33});
  // A marker frame that no layout would produce; a second layout would put the item back at x =
  // 320, y = 33.
  item->setFrame({5, 5, 5, 5});
  item->setChannel({1, 0, 320, 33});
  EXPECT_EQ(item->frame(), gfx::Rect(5, 5, 5, 5)) << "the same position lays it out again";
  item->setChannel(ChannelPositionstruct::empty());
  EXPECT_EQ(item->frame(), gfx::Rect(5, 5, 5, 5)) << "the empty position moves it";
}

// Members are built in this order and destroyed in reverse, so the virtual clock is in place
// before the window and the context exist and outlives them both. The 150-high board has four
// lanes.
struct BarrageFixture : ::testing::Test {
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>();
  std::shared_ptr<ui::View> host = std::make_shared<ui::View>(gfx::Rect(0, 0, 320, 480));
  std::shared_ptr<BarrageContext> context = BarrageContext::contextWithFrame({0, 100, 320, 150});
  uint32_t drawn = 2;

  void SetUp() override {
    window->makeKeyAndVisible();
    window->addSubview(host);
    context->appendTo(host);
    // The value is read at the time of the draw, so a test can change `drawn` between inserts.
    context->setRandom([this] { return drawn; });
  }
  void TearDown() override { host->removeFromSuperview(); }

  // The lane each item of the lists starts in, in lane order.
  std::vector<int64_t> laneOf(const std::vector<BarragePolicyPtr>& policies) {
    // The result follows the order of the policies. An item is listed in every lane it holds, so
    // comparing the start lane counts it once; a policy that is not flying adds nothing, which
    // makes the result shorter.
    std::vector<int64_t> lanes;
    for (const auto& p : policies)
      for (size_t i = 0; i < context->channelCount(); ++i)
        for (const auto& item : context->foregroundChannelArray()[i])
          if (item->policy() == p && item->channel().start == int64_t(i)) lanes.push_back(int64_t(i));
    return lanes;
  }
  void fly(double seconds) { clock->advanceStepwise(seconds); }
};

TEST_F(BarrageFixture, LanesFillFromTheTopThenAtRandom) {
  std::vector<BarragePolicyPtr> first = {text("一"), text("二"), text("三"), text("四"), text("五")};
  context->insertBarrage(first);
  EXPECT_EQ(context->state(), BarrageContext::kRunning);
  // All five arrive at the same moment. Four take the empty lanes, and by then the newest item of
  // each lane is still beyond the right edge, so no lane qualifies for the fifth.
  EXPECT_EQ(laneOf(first), (std::vector<int64_t>{0, 1, 2, 3, 2})) << "the fifth drawn at random (2)";

  // Once the short items have crossed well into the board, a long one may follow them: it is
  // faster, but they reach the left edge first.
  fly(4);
  // Say the short item is 25 wide and the long one 350. After 4 s the short one's right edge is at
  // 115 and needs 2 s more, while the long one needs 320 / (670 / 6), about 2.9 s, to reach the
  // left edge.
  auto longer = text("这是一条很长很长很长很长的弹幕");
  context->insertBarrage({longer});
  // A random draw would have given lane 2, so 0 shows that the rule took the lane.
  EXPECT_EQ(laneOf({longer}), (std::vector<int64_t>{0}));
}

TEST_F(BarrageFixture, AFastItemDoesNotCatchUpWithASlowOneAhead) {
  context->resetBoardFrame({0, 100, 320, 33});  // one lane
  auto slow = text("慢");
  context->insertBarrage({slow});
  fly(0.5);  // the slow one is barely inside the board
  // With a single lane, even a draw of 7 has to end up in lane 0.
  drawn = 7;
  auto fast = text("这是一条很长很长很长很长很长的弹幕");
  context->insertBarrage({fast});
  // Not taken by the rule; the one lane is drawn anyway.
  EXPECT_EQ(context->foregroundChannelArray()[0].size(), 2u);
  fly(2.5);
  // Three seconds after the first insert both are still in flight, and the later one stands at the
  // back as the newest.
  const auto& lane = context->foregroundChannelArray()[0];
  ASSERT_EQ(lane.size(), 2u);
  EXPECT_EQ(lane.back()->policy(), fast);
}

TEST_F(BarrageFixture, FlightsLastSixSecondsThenTheViewsAreReused) {
  auto a = text("甲乙丙");
  context->insertBarrage({a});
  // The test holds the view itself, so it can still be examined once the lane has let it go.
  auto item = context->foregroundChannelArray()[0].front();
  const double w = item->frame().width();
  fly(3);
  // The right edge starts at 320 + w and has the same distance to travel, so a 75-wide item goes
  // from 395 to 197.5 in 3 s.
  EXPECT_NEAR(item->getMaxX(), (320 + w) / 2, 1.0) << "constant speed: half the way in half the time";
  fly(3.1);
  EXPECT_EQ(item->stageState(), BarrageBaseView::kParked);
  EXPECT_TRUE(item->isHidden());
  EXPECT_EQ(item->channel(), ChannelPositionstruct::empty());
  // Parking drops the policy, so even the same policy object would be rendered on the next use.
  EXPECT_FALSE(item->policy());
  EXPECT_EQ(context->poolSize(BarragePolicy::kText), 1u);
  for (auto& lane : context->foregroundChannelArray()) EXPECT_TRUE(lane.empty());

  // Waves of items: the views made stay as many as flew at once.
  for (int wave = 0; wave < 5; ++wave) {
    context->insertBarrage({text("一"), text("二"), picture(20, 20), mix("名", "话")});
    fly(6.1);
  }
  // 21 items have flown by now. The first wave already takes the text view parked above, so only
  // one more text view, one picture and one mixed view are made.
  EXPECT_EQ(context->viewsMade(), 4u);
  EXPECT_EQ(context->poolSize(BarragePolicy::kText), 2u);
  EXPECT_EQ(context->poolSize(BarragePolicy::kImage), 1u);
  EXPECT_EQ(context->poolSize(BarragePolicy::kMix), 1u);
}

TEST_F(BarrageFixture, AFocusItemLeavesTheBoardAfterItsFlight) {
  auto focus = text("关注", true);
  context->insertBarrage({focus});
  auto item = context->foregroundChannelArray()[0].front();
  EXPECT_EQ(item->layer()->borderWidth(), 0.5);
  fly(6.1);
  // The local pointer keeps the discarded view alive, so its parent can still be asked for.
  EXPECT_FALSE(item->superview());
  EXPECT_EQ(context->poolSize(BarragePolicy::kText), 0u);
  for (auto& lane : context->foregroundChannelArray()) EXPECT_TRUE(lane.empty());
}

TEST_F(BarrageFixture, StopParksEveryFlyingItemAndRestartFliesAgain) {
  context->insertBarrage({text("一"), picture(20, 40), mix("名", "话"), text("焦", true)});
  // The text takes lane 0 and the picture lanes 1 to 3, since ceil(40 / 33) adds two further
  // lanes. No lane is free for the last two, so both are drawn into lane 2: 1 + 3 + 1 = 5.
  EXPECT_EQ(context->foregroundChannelArray()[1].size() + context->foregroundChannelArray()[2].size() +
                context->foregroundChannelArray()[3].size(),
            5u)
      << "the 40-high picture is listed in three lanes";
  context->stopBarrage();
  for (auto& lane : context->foregroundChannelArray()) EXPECT_TRUE(lane.empty());
  // Four items were flying, but the focus item is discarded instead of parked.
  EXPECT_EQ(context->poolSize(BarragePolicy::kText) + context->poolSize(BarragePolicy::kImage) +
                context->poolSize(BarragePolicy::kMix),
            3u);
  context->insertBarrage({text("停了")});
  for (auto& lane : context->foregroundChannelArray()) EXPECT_TRUE(lane.empty());
  context->restartBarrage();
  EXPECT_EQ(context->state(), BarrageContext::kIdle);
  context->insertBarrage({text("又来了")});
  EXPECT_EQ(context->foregroundChannelArray()[0].size(), 1u);
  // Parked views are hidden, so a reused one must be shown again.
  EXPECT_FALSE(context->foregroundChannelArray()[0].front()->isHidden());
  // Long enough for the new flight to end, and also for the ends of the flights cut short by the
  // stop, had they still been pending.
  fly(6.1);
  for (auto& lane : context->foregroundChannelArray()) EXPECT_TRUE(lane.empty()) << "a stale flight end parks nothing new";
}

TEST_F(BarrageFixture, SuspendHoldsItemsWhereTheyAreAndResumeGoesOn) {
  context->insertBarrage({text("一二三")});
  auto item = context->foregroundChannelArray()[0].front();
  fly(2);
  context->suppendBarrage();
  const double held = item->getMaxX();
  context->insertBarrage({text("新")});
  EXPECT_EQ(context->state(), BarrageContext::kSuspended);
  auto fresh = context->foregroundChannelArray()[0].back();
  // Also shows that the new item went into lane 0 behind the held one, which had moved far enough
  // in and would reach the left edge first.
  ASSERT_NE(fresh, item);
  EXPECT_TRUE(fresh->isPaused());
  // Without the pause the first item would have finished by now, as 2 + 5 is more than 6.
  fly(5);
  EXPECT_NEAR(item->getMaxX(), held, 0.5);
  EXPECT_EQ(item->stageState(), BarrageBaseView::kFlying);
  context->resumeBarrage();
  // Just short of the 4 s left to the first item; the next step passes them.
  fly(3.8);
  EXPECT_EQ(item->stageState(), BarrageBaseView::kFlying);
  fly(0.3);
  EXPECT_EQ(item->stageState(), BarrageBaseView::kParked) << "four seconds were left";
  EXPECT_EQ(fresh->stageState(), BarrageBaseView::kFlying);
  // The new item spent none of its time while suspended: 3.8 + 0.3 + 2.2 = 6.3 s after the resume,
  // its full 6 s are over.
  fly(2.2);
  EXPECT_EQ(fresh->stageState(), BarrageBaseView::kParked);
}

TEST_F(BarrageFixture, AReframeLaysOutNewLanesAndEndsIdle) {
  context->insertBarrage({text("一"), text("二")});
  context->resetBoardFrame({0, 50, 480, 66});
  EXPECT_EQ(context->state(), BarrageContext::kIdle);
  EXPECT_EQ(context->channelCount(), 2u);
  EXPECT_EQ(context->channels()[1], (ChannelPositionstruct{1, 0, 480, 33}));
  EXPECT_EQ(context->board()->frame(), gfx::Rect(0, 50, 480, 66));
  context->insertBarrage({text("三")});
  ASSERT_EQ(context->foregroundChannelArray()[0].size(), 1u);
  // No time has passed since the insert, so the item is drawn at the new right edge, while its own
  // frame already holds the end of the flight.
  EXPECT_EQ(context->foregroundChannelArray()[0].front()->presentationFrame().x(), 480);
}

TEST_F(BarrageFixture, ABoardWithoutLanesStillFliesItsItems) {
  context->resetBoardFrame({0, 0, 320, 20});
  auto p = text("没有道");
  context->insertBarrage({p});
  fly(6.1);
  // With no lanes there are no lane lists to look at, so the parked view is the evidence that the
  // flight ran to its end.
  EXPECT_EQ(context->poolSize(BarragePolicy::kText), 1u);
}

}  // namespace LiveBarrage_test
}  // namespace yrk
