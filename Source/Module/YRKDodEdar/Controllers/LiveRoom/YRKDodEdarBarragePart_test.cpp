// The barrage part without a page: likes gathered and taken by the Up, the room's like count
// and the hearts its pushes float, the hearts' colours, gaps and ways from a fixed random source,
// a burst of hearts, the board's item, the show-link slot and a heart on its layer.
#include "YRKDodEdarBarragePart.h"

#include <gtest/gtest.h>

#include <deque>
#include <utility>
#include <vector>

namespace yrk {
namespace YRKDodEdarBarragePart_test {

using Part = YRKDodEdarBarragePart;

// A random source that answers the numbers given, in turn.
std::function<uint32_t()> numbers(std::deque<uint32_t> values) {
  auto left = std::make_shared<std::deque<uint32_t>>(std::move(values));
  return [left] {
    const uint32_t v = left->empty() ? 0 : left->front();
    if (!left->empty()) left->pop_front();
    return v;
  };
}

TEST(BarragePartLikes, TheUpTakesWhatWasGatheredAndCountsItSent) {
  Part part;
  part.startRoom(4);
  EXPECT_EQ(part.colorIndex(), 4);
  EXPECT_EQ(part.takePending(), 0);
  part.tap();
  part.tap();
  part.tap();
  EXPECT_EQ(part.takePending(), 3);
  EXPECT_EQ(part.pending(), 0);
  EXPECT_EQ(part.takePending(), 0);
  part.setPending(-2);  // nothing to send
  EXPECT_EQ(part.takePending(), 0);
  part.setPending(2);
  EXPECT_EQ(part.takePending(), 2);
  EXPECT_EQ(part.sent(), 5);
  part.tap();
  part.startRoom(1);  // a new room gathers anew; what was sent stays counted
  EXPECT_EQ(part.pending(), 0);
  EXPECT_EQ(part.sent(), 5);
}

TEST(BarragePartLikes, APushFloatsTheNewLikesOnlyOnceTheRoomToldACount) {
  Part part;
  part.startRoom(0);
  EXPECT_EQ(part.roomLikesPushed(30), 0);  // no count told yet
  EXPECT_EQ(part.roomLikes(), 0);
  part.setRoomLikes(10);
  EXPECT_EQ(part.roomLikesPushed(10), 0);
  EXPECT_EQ(part.roomLikesPushed(7), 0);  // fewer: nothing, the count stays
  EXPECT_EQ(part.roomLikes(), 10);
  EXPECT_EQ(part.roomLikesPushed(13), 3);
  EXPECT_EQ(part.roomLikes(), 13);
  EXPECT_EQ(part.roomLikesPushed(14), 1);
}

TEST(BarragePartHearts, ColoursGapsAndWaysComeFromTheRandomSource) {
  Part part;
  part.setRandom(numbers({9, 0, 1, 13, 25, 2}));
  EXPECT_EQ(part.heartColor(2), 2);   // given: nothing drawn
  EXPECT_EQ(part.heartColor(-1), 3);  // 9 % 6
  EXPECT_DOUBLE_EQ(part.nextHeartGap(), 0.3);
  EXPECT_DOUBLE_EQ(part.nextHeartGap(), 0.4);
  // l = 15 + 13 % 10 = 18, v = 50 + 25 % 20 = 55, the third sway.
  const auto way = part.heartPath({605, 513});
  ASSERT_EQ(way.size(), 5u);
  EXPECT_EQ(way[0], (gfx::Point{605, 513}));
  EXPECT_EQ(way[1], (gfx::Point{623, 458}));
  EXPECT_EQ(way[2], (gfx::Point{605, 403}));
  EXPECT_EQ(way[3], (gfx::Point{587, 348}));
  EXPECT_EQ(way[4], (gfx::Point{605, 293}));
}

TEST(BarragePartHearts, ABurstSendsTheFirstNowAndTheOthersAfterTheGapsDrawnBetween) {
  Part part;
  // Each heart's colour is drawn before the gap after it: 9 % 6, gap 0.3, 4 % 6, gap 0.4, 5 % 6.
  part.setRandom(numbers({9, 0, 4, 1, 5, 0}));
  std::vector<int32_t> now;
  std::vector<std::pair<double, int32_t>> later;
  auto send = [&](int32_t count, int32_t colour) {
    now.clear();
    later.clear();
    part.sendHearts(count, colour, [&](int32_t c) { now.push_back(c); },
                    [&](double at, int32_t c) { later.emplace_back(at, c); });
  };
  send(3, -1);
  EXPECT_EQ(now, (std::vector<int32_t>{3}));
  ASSERT_EQ(later.size(), 2u);
  EXPECT_DOUBLE_EQ(later[0].first, 0.3);
  EXPECT_EQ(later[0].second, 4);
  EXPECT_DOUBLE_EQ(later[1].first, 0.7);
  EXPECT_EQ(later[1].second, 5);
  send(2, 1);  // the user's own colour: only the gap is drawn
  EXPECT_EQ(now, (std::vector<int32_t>{1}));
  ASSERT_EQ(later.size(), 1u);
  EXPECT_EQ(later[0].second, 1);
  send(0, 1);
  EXPECT_TRUE(now.empty() && later.empty());
}

TEST(BarragePartBoard, AnItemIsAMixedItemUnderAYellowName) {
  const auto item = Part::item("老王", "加油", "https://live.example/a.png");
  EXPECT_EQ(item->barrageType, BarragePolicy::kMix);
  EXPECT_EQ(item->name, "老王");
  EXPECT_EQ(item->text, "加油");
  EXPECT_EQ(item->iconUrl, "https://live.example/a.png");
  EXPECT_EQ(item->textColor, gfx::Color::white());
  EXPECT_EQ(item->nameColor, gfx::Color::fromRGB(247, 242, 98));
  EXPECT_FALSE(item->focus);
  EXPECT_FALSE(Part{}.board());
}

TEST(BarragePartViews, TheSlotShowsOnlyWithLinksAndAHeartStartsAtItsPlace) {
  Part part;
  auto bar = std::make_shared<ui::View>(gfx::Rect{0, 0, 263, 40});
  part.buildShowLinks({17, 0, 40, 40}, *bar, nullptr);
  const auto slot = part.showLinks();
  ASSERT_TRUE(slot);
  EXPECT_EQ(slot->superview(), bar);
  EXPECT_EQ(slot->tag(), 1);
  EXPECT_TRUE(slot->isHidden());
  IMShowLink link;
  link.setClickurl("https://live.example/act");
  part.showLinksFor({link});
  EXPECT_FALSE(slot->isHidden());
  part.showLinksFor({});
  EXPECT_TRUE(slot->isHidden());

  auto layer = std::make_shared<ui::View>(gfx::Rect{0, 0, 640, 568});
  part.setRandom(numbers({}));
  part.floatHeart(*layer, {605, 513}, 8);
  ASSERT_EQ(layer->subviews().size(), 1u);
  const auto heart = layer->subviews().front();
  EXPECT_EQ(heart->identifier(), "dodedar-heart");
  EXPECT_EQ(heart->frame(), (gfx::Rect{605, 513, Part::kHeartSize, Part::kHeartSize}));
}

}  // namespace YRKDodEdarBarragePart_test
}  // namespace yrk
