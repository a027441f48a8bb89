// The dice views: start and end faces from their texts, the flicker's cycles, a roll refused
// while one runs, and the end heard once per die.
#include <gtest/gtest.h>

#include "Foundation/Clock.h"
#include "UIKit/Animation.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKLTDiceViews.h"
#include "YRKLTDigitalTicketData.h"

namespace yrk {
namespace YRKLTDiceViews_test {

struct Ends : CMBoBingViewDelegate {
  int ends = 0, clicks = 0;
  void boBingViewEndGambling(CMBoBingView&) override { ++ends; }
  void boBingViewClick(CMBoBingView&) override { ++clicks; }
};

class DiceViews : public ::testing::Test {
 protected:
  void SetUp() override {
    // Draws of the random source: faces 0-5 as given, the last first.
    YRKLTDigitalTicketConfig::setRandomSource([this] {
      // With no draws left it gives 0, which randomFace turns into a 1.
      const uint32_t v = draws.empty() ? 0 : draws.back();
      if (!draws.empty()) draws.pop_back();
      return v;
    });
    window->makeKeyAndVisible();
  }
  // The source is set on the config, not on the fixture, and captures this fixture, so it must be
  // cleared before the fixture goes.
  void TearDown() override { YRKLTDigitalTicketConfig::setRandomSource(nullptr); }
  template <class V>
  std::shared_ptr<V> make(const std::string& faces) {
    auto v = std::make_shared<V>(gfx::Rect{0, 0, 300, 120}, faces, 50, gfx::Image());
    window->addSubview(v);
    v->setDelegate(ends);
    return v;
  }
  fnd::ScopedVirtualClock clock;
  std::vector<uint32_t> draws;
  // Kept here because the view holds its delegate weakly.
  std::shared_ptr<Ends> ends = std::make_shared<Ends>();
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
};

TEST_F(DiceViews, FacesFromTextsAndPlaces) {
  auto v = make<CMBoBingView>("163");
  EXPECT_EQ(v->startValue(), "163");
  EXPECT_EQ(v->image2->value(), 6);
  EXPECT_DOUBLE_EQ(v->image1->frame().x(), 37.5) << "gap (300 - 150) / 4";
  // Three gaps of 37.5 and two dice of 50: 212.5.
  EXPECT_DOUBLE_EQ(v->image3->frame().x(), 3 * 37.5 + 100);
  // Taken from the back: 3 gives a 4 for the 7, then 2 gives a 3 for the 0; the valid 3 needs no
  // draw.
  draws = {2, 3};  // a 4, then a 3
  EXPECT_EQ(make<CMBoBingView>("703")->startValue(), "433") << "7 and 0 are no faces: random ones";
  EXPECT_EQ(v->flightOf(1).size(), 11u);
  EXPECT_EQ(v->flightOf(3).size(), 6u);
  EXPECT_EQ(v->flightOf(1).front().x, v->restCentre(1).x);
}

TEST_F(DiceViews, ARollEndsOnItsFacesOncePerDie) {
  auto v = make<CMBoBingView>("111");
  ASSERT_TRUE(v->startGambling(std::string("129")));
  EXPECT_EQ(v->endValue(), "121") << "9 is no face: 1";
  EXPECT_TRUE(v->image1->isHidden());
  EXPECT_FALSE(v->startGambling(std::string("666"))) << "refused while rolling";
  // Half a second past the 4 of the flight, so that all three groups have stopped.
  driver.advance(CMBoBingView::kRollSeconds + 0.5);
  EXPECT_EQ(ends->ends, 3);
  EXPECT_FALSE(v->isRolling());
  EXPECT_EQ(v->dong3->value(), 1);
  EXPECT_FALSE(v->dong1->isHidden());
  draws = {5, 4, 3};  // 4, 5, 6
  // A new roll is accepted, since the first stop cleared the timer. Draws 3, 4, 5 become 4, 5, 6.
  ASSERT_TRUE(v->startGambling(std::string("12")));
  EXPECT_EQ(v->endValue(), "456") << "two characters: random faces";
}

TEST_F(DiceViews, TheFlickerCyclesTheOtherFaces) {
  auto v = make<CMBoBingViewEx>("624");
  // Start face 6 wraps round to 1, and start face 4 below passes 6 on its way to 3; neither cycle
  // holds its own start face.
  EXPECT_EQ(v->cycleOf(1), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(v->cycleOf(3), (std::vector<int>{5, 6, 1, 2, 3}));
  // No timer runs, yet the groups of 1e-6 seconds still end, so the delegate hears three ends and
  // the dice show 3.
  ASSERT_TRUE(v->startGambling(std::string("333"), "0"));
  EXPECT_FALSE(v->isRolling()) << "no cycling for no time";
  driver.advance(0.5);
  EXPECT_EQ(ends->ends, 3);
  EXPECT_EQ(v->dong2->value(), 3);
  ASSERT_TRUE(v->startGambling(std::string("252"), "2"));
  EXPECT_TRUE(v->isRolling());
  // Past the 2 seconds asked for, when the first stop has cleared the timer.
  driver.advance(2.5);
  EXPECT_FALSE(v->isRolling());
  EXPECT_EQ(v->endValue(), "252");
}

}  // namespace YRKLTDiceViews_test
}  // namespace yrk
