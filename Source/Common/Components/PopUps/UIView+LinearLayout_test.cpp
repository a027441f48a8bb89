/*
 * Checks the linear layout with real views and the real main run loop under a virtual clock. A
 * table of groups compares the first pass with frames worked out by hand. The other tests change a
 * frame and then drain the run loop, because the repeated layout happens there and not in the
 * setter. They also cover the rejected orientation, the observer on its own, the report that
 * climbs from nested rows, and the small helpers.
 */
#include "UIView+LinearLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Foundation/Clock.h"
#include "Foundation/KeyValueObserving.h"
#include "Foundation/RunLoop.h"
#include "UIKit/Button.h"
#include "UIKit/ScrollView.h"

namespace yrk {
namespace UIView_LinearLayout_test {

namespace LL = UIView_LinearLayout;

// The arguments of one member, in the order the creation function takes them; gravity is given as
// the sum of its bits.
struct MemberSpec {
  gfx::Size size;
  int32_t gravity;
  gfx::EdgeInsets padding;
  double weight;
};

// The expected frames stand in member order, one for each member.
struct LayoutCase {
  std::string name;
  int32_t orientation;
  gfx::Size container;
  std::vector<MemberSpec> members;
  std::vector<gfx::Rect> expected;
};

// Passes no layout block, so the table cases test placement alone.
std::vector<ui::ViewPtr> makeMembers(const std::vector<MemberSpec>& specs) {
  std::vector<ui::ViewPtr> out;
  for (const auto& m : specs)
    out.push_back(LL::creatLinearLayoutMemberViewWithSize(m.size, m.gravity, m.padding, m.weight, nullptr));
  return out;
}

class LinearLayoutTest : public ::testing::Test {
 protected:
  // Runs the queued passes, including those that a pass queues for nested containers. Without this
  // call the members still have their old frames after a setFrame.
  void settle() { ASSERT_TRUE(fnd::RunLoop::main().runUntilIdle()); }
  fnd::ScopedVirtualClock clock_;
};

TEST_F(LinearLayoutTest, PlacesMembersByGravityPaddingAndWeight) {
  const gfx::EdgeInsets none{};
  // Insets are written top, left, bottom, right, so this one pads the two sides by 5.
  const gfx::EdgeInsets side5{0, 5, 0, 5};
  // The weighted column shows the sums: 100 high with a fixed member of 20 leaves 80, which
  // weights 1 and 3 split into 20 and 60, while the first member's width is 80 - 4 - 4 = 72. In
  // the too wide row, 80 + 60 exceeds 100, so the member with 512 gets the 100 - 60 = 40 that is
  // left. In the exactly full column, 30 + 30 equals 60, so no length is shared out and the second
  // member starts at 10 + 5 + 5 + 20 = 40.
  const std::vector<LayoutCase> cases = {
      {"centred both ways", 1, {200, 100}, {{{40, 20}, 80, none, 0}}, {{80, 40, 40, 20}}},
      {"following with paddings", 1, {300, 40},
       {{{50, 10}, 0, side5, 0}, {{50, 10}, 0, side5, 0}, {{50, 10}, 0, side5, 0}},
       {{5, 0, 50, 10}, {65, 0, 50, 10}, {125, 0, 50, 10}}},
      {"weights share the spare width", 1, {260, 30},
       {{{0, 10}, 128, none, 1}, {{0, 10}, 128, none, 3}, {{60, 10}, 0, none, 0}},
       {{0, 0, 50, 10}, {50, 0, 150, 10}, {200, 0, 60, 10}}},
      {"no weights: the filler takes all spare", 1, {200, 30},
       {{{50, 10}, 0, none, 0}, {{0, 10}, 128, none, 0}},
       {{0, 0, 50, 10}, {50, 0, 150, 10}}},
      {"right gravity ends the group at the right", 1, {300, 30},
       {{{40, 10}, 8, {0, 10, 0, 10}, 0}, {{40, 10}, 0, {0, 10, 0, 10}, 0}},
       {{190, 0, 40, 10}, {250, 0, 40, 10}}},
      {"bottom and centred across a row", 1, {200, 50},
       {{{20, 10}, 2, {0, 0, 4, 0}, 0}, {{20, 10}, 16, none, 0}, {{20, 10}, 32, {5, 0, 5, 0}, 0}},
       {{0, 36, 20, 10}, {20, 20, 20, 10}, {40, 5, 20, 40}}},
      {"too tall: fit height shrinks, negative keeps the natural height", 1, {100, 30},
       {{{20, 40}, 256, {2, 0, 3, 0}, 0}, {{20, 40}, 256, {20, 0, 20, 0}, 0}},
       {{0, 2, 20, 25}, {20, 20, 20, 40}}},
      {"too wide: fit width shares what is left", 1, {100, 20},
       {{{80, 10}, 512, none, 1}, {{60, 10}, 0, none, 0}},
       {{0, 0, 40, 10}, {40, 0, 60, 10}}},
      {"column centred across and along", 0, {100, 200},
       {{{40, 20}, 80, none, 0}, {{60, 20}, 8, {0, 0, 0, 5}, 0}},
       {{30, 80, 40, 20}, {35, 100, 60, 20}}},
      {"column: fill width, weighted heights", 0, {80, 100},
       {{{10, 0}, 32 | 128, {0, 4, 0, 4}, 1}, {{10, 20}, 0, none, 0}, {{10, 0}, 32, none, 3}},
       {{4, 0, 72, 20}, {0, 20, 10, 20}, {0, 40, 10, 60}}},
      {"column exactly full", 0, {50, 60},
       {{{10, 20}, 2, {5, 0, 5, 0}, 0}, {{10, 20}, 0, {10, 3, 0, 0}, 0}},
       {{0, 5, 10, 20}, {3, 40, 10, 20}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto container = std::make_shared<ui::View>(gfx::Rect{0, 0, c.container.width, c.container.height});
    auto members = makeMembers(c.members);
    LL::addLinearLayoutVirudWithOrientation(*container, c.orientation, members);
    // Stops the test before the loop could index past the shorter list.
    ASSERT_EQ(members.size(), c.expected.size());
    for (size_t i = 0; i < members.size(); ++i) {
      EXPECT_EQ(members[i]->frame(), c.expected[i]) << "member " << i;
      // A fresh container has no tagged subviews, so each member gets its index in the group as
      // its tag and is added to the view.
      EXPECT_EQ(LL::linearLayoutTag(*members[i]), int64_t(i));
      EXPECT_EQ(members[i]->superview(), container);
    }
    EXPECT_EQ(LL::orientation(*container), c.orientation);
  }
}

TEST_F(LinearLayoutTest, BadOrientationRaisesTheLayoutErrorAndIsNeverLaidOut) {
  auto container = std::make_shared<ui::View>(gfx::Rect{0, 0, 100, 100});
  auto member = LL::creatLinearLayoutMemberViewWithSize(gfx::Size{10, 10}, 80, nullptr);
  try {
    // The member is already in the group when the error is thrown, so the frame change below still
    // finds something it could move.
    LL::addLinearLayoutVirudWithOrientation(*container, 2, {member});
    FAIL() << "no error raised";
  } catch (const LinearLayoutError& e) {
    EXPECT_STREQ(e.what(), "配置线性布局错误");
  }
  container->setFrame({0, 0, 200, 200});
  settle();
  // Gravity 80 would have centred the member at (95, 95) in 200 x 200; it stays at the origin
  // because 2 is not an orientation a pass accepts.
  EXPECT_EQ(member->frame(), (gfx::Rect{0, 0, 10, 10}));
}

TEST_F(LinearLayoutTest, FrameChangeRelaysOutOnALaterTurnAndLayoutBlocksRunOnce) {
  auto container = std::make_shared<ui::View>(gfx::Rect{0, 0, 200, 100});
  int blockCalls = 0;
  gfx::Rect frameInBlock;
  // The block notes the frame at the time of the call, which shows that it runs after the first
  // pass and not at creation.
  auto member = LL::creatLinearLayoutMemberViewWithSize(gfx::Size{40, 20}, 80, [&](ui::View& v) {
    ++blockCalls;
    frameInBlock = v.frame();
  });
  // This button joins no container; it shows that the template builds the requested view class.
  auto button = LL::creatLinearLayoutMemberViewWithSize<ui::Button>(gfx::Size{10, 10}, nullptr);
  LL::addLinearLayoutVirudWithOrientation(*container, 1, {member});
  EXPECT_EQ(blockCalls, 1);
  // (200 - 40) / 2 = 80 and (100 - 20) / 2 = 40.
  EXPECT_EQ(frameInBlock, (gfx::Rect{80, 40, 40, 20}));
  EXPECT_TRUE(button->isKindOf("Button"));

  container->setFrame({0, 0, 300, 60});
  EXPECT_EQ(member->frame(), (gfx::Rect{80, 40, 40, 20})) << "laid out inside the frame setter";
  settle();
  // After the queued pass the member is centred in the new size: (300 - 40) / 2 = 130 and (60 -
  // 20) / 2 = 20. The block count stays at 1, because relayouts do not call blocks.
  EXPECT_EQ(member->frame(), (gfx::Rect{130, 20, 40, 20}));
  EXPECT_EQ(blockCalls, 1);

  // With the observation ended, the next frame change queues nothing. A pass would have moved the
  // member to (30, 40).
  LL::removeAllLinearObserver(*container);
  container->setFrame({0, 0, 100, 100});
  settle();
  EXPECT_EQ(member->frame(), (gfx::Rect{130, 20, 40, 20}));
}

TEST_F(LinearLayoutTest, ObserverActsOnlyForItsKeyPathAndUnregistersFromTheViewItWatched) {
  auto watched = std::make_shared<ui::View>(gfx::Rect{0, 0, 10, 10});
  auto other = std::make_shared<ui::View>(gfx::Rect{0, 0, 10, 10});
  std::vector<const ui::View*> performedOn;
  auto observer = std::make_shared<LinearLayoutObserver>();
  observer->attachBeObserver(watched, "frame", fnd::KeyValueObservingOptionNew,
                             [&](ui::View& v, LinearLayoutObserver& o) {
                               EXPECT_EQ(&o, observer.get());
                               performedOn.push_back(&v);
                             });
  // Changes what reports are compared with, not what is registered: the view still reports
  // "frame", which no longer matches.
  observer->setKeyPath("bounds");
  watched->setFrame({0, 0, 20, 20});
  settle();
  EXPECT_TRUE(performedOn.empty()) << "a report of another key path";

  observer->setKeyPath("frame");
  // The registration stays with the first view, so its change is still reported, but the action is
  // performed on the view set here.
  observer->setBeObserver(other);
  watched->setFrame({0, 0, 30, 30});
  settle();
  EXPECT_EQ(performedOn, (std::vector<const ui::View*>{other.get()}));

  observer->removeLinearObserver();
  // Removal has to reach the view used for the registration, even though beObserver now names the
  // other one.
  EXPECT_EQ(fnd::KeyValueObserving::observerCount(*watched, "frame"), 0u);
  EXPECT_TRUE(observer->keyPath().empty());
}

// A container that counts the settle hook.
class SettlingView : public ui::View, public LinearLayoutSettleHook {
 public:
  using ui::View::View;
  // Counts calls, so a report sent twice would show as clearly as one that never arrives.
  void linearLayoutAllKvoEnd() override { ++settled; }
  int settled = 0;
};

TEST_F(LinearLayoutTest, NestedRowsRippleAndTheOuterContainerHearsOnce) {
  auto outer = std::make_shared<SettlingView>(gfx::Rect{0, 0, 200, 100});
  std::vector<ui::ViewPtr> rows, cells;
  for (int r = 0; r < 2; ++r)
    rows.push_back(LL::creatLinearLayoutMemberViewWithSize(gfx::Size{0, 0}, 160, gfx::EdgeInsets{}, 1, nullptr));
  LL::addLinearLayoutVirudWithOrientation(*outer, 0, rows);
  for (auto& row : rows) {
    std::vector<ui::ViewPtr> rowCells;
    for (int c = 0; c < 2; ++c) rowCells.push_back(LL::creatLinearLayoutMemberViewWithSize(gfx::Size{20, 10}, 80, nullptr));
    // Gives each row members of its own, which makes it a nested container that reports to the
    // outer one.
    LL::addLinearLayoutVirudWithOrientation(*row, 1, rowCells);
    cells.insert(cells.end(), rowCells.begin(), rowCells.end());
  }
  settle();  // the rows' frames were set by the first pass
  // Starts the count afresh, so it covers just the frame change below.
  outer->settled = 0;

  // The ripple takes several turns: the outer pass sets the rows' frames, each row then lays out
  // its cells and reports, and the second report completes the outer count of 2. The outer view
  // has no superview, so its hook is called.
  outer->setFrame({0, 0, 400, 300});
  settle();
  EXPECT_EQ(rows[0]->frame(), (gfx::Rect{0, 0, 400, 150}));
  EXPECT_EQ(rows[1]->frame(), (gfx::Rect{0, 150, 400, 150}));
  // Two cells of 20 leave 360 of 400, so the first starts at 180; across, (150 - 10) / 2 = 70.
  EXPECT_EQ(cells[0]->frame(), (gfx::Rect{180, 70, 20, 10}));
  EXPECT_EQ(cells[1]->frame(), (gfx::Rect{200, 70, 20, 10})) << "later members follow the previous one";
  EXPECT_EQ(outer->settled, 1);
  // The finished round has set the count back, so another frame change could complete a round
  // again.
  EXPECT_EQ(LL::kvoCount(*outer), 0);
}

TEST_F(LinearLayoutTest, HelpersFillCentreAndFindByTag) {
  auto container = std::make_shared<ui::View>(gfx::Rect{0, 0, 120, 80});
  auto fill = UIView_LinearLayoutEX::addLLFillView(*container, gfx::EdgeInsets{5, 6, 7, 8}, nullptr);
  // The left inset gives x = 6 and the top inset y = 5; the insets on both sides come off the
  // size.
  EXPECT_EQ(fill->frame(), (gfx::Rect{6, 5, 106, 68}));
  auto box = std::make_shared<ui::View>(gfx::Rect{0, 0, 120, 80});
  auto centre = UIView_LinearLayoutEX::addLLCenterView(*box, gfx::Size{20, 10}, nullptr);
  // (120 - 20) / 2 = 50 and (80 - 10) / 2 = 35.
  EXPECT_EQ(centre->frame(), (gfx::Rect{50, 35, 20, 10}));
  EXPECT_EQ(LL::viewWithLinearLayoutTag(*box, 0), centre);
  // The helper adds a group of one, whose tag is 0, so tag 1 finds nothing.
  EXPECT_EQ(LL::viewWithLinearLayoutTag(*box, 1), nullptr);

  auto scroll = std::make_shared<ui::ScrollView>(gfx::Rect{10, 20, 100, 50});
  scroll->setContentSize({100, 400});
  // The origin still comes from the frame, while the height is the content's 400 and not the
  // visible 50.
  EXPECT_EQ(LL::linearLayoutFrame(*scroll), (gfx::Rect{10, 20, 100, 400}));
  // A view that was never configured must answer with the defaults.
  auto plain = std::make_shared<ui::View>(gfx::Rect{});
  EXPECT_EQ(LL::orientation(*plain), -1);
  EXPECT_EQ(LL::linearLayoutTag(*plain), -1);
}

}  // namespace UIView_LinearLayout_test
}  // namespace yrk
