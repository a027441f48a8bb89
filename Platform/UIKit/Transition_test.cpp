#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Foundation/Clock.h"
#include "Foundation/RunLoop.h"
#include "UIKit/Animation.h"
#include "UIKit/AnimationEngine.h"
#include "UIKit/Layer.h"
#include "UIKit/Render.h"

namespace ui {
namespace Transition_test {

using gfx::Color;

const Color kRed = Color::fromRGBHex(0xFF0000);
const Color kBlue = Color::fromRGBHex(0x0000FF);
const Color kGreen = Color::fromRGBHex(0x00FF00);
const Color kYellow = Color::fromRGBHex(0xFFFF00);

// A 100x100 layer: red with a green 10-point strip along its left edge before the change, blue
// with a yellow strip after it. Where the strips show tells which picture moved where.
struct Stage {
  LayerPtr root = std::make_shared<Layer>();
  LayerPtr layer = std::make_shared<Layer>();
  LayerPtr strip = std::make_shared<Layer>();
  Stage() {
    root->setFrame({0, 0, 120, 120});
    root->setBackgroundColor(Color::white());
    layer->setFrame({10, 10, 100, 100});
    layer->setBackgroundColor(kRed);
    strip->setFrame({0, 0, 10, 100});
    strip->setBackgroundColor(kGreen);
    layer->addSublayer(strip);
    root->addSublayer(layer);
  }
  void change() {
    layer->setBackgroundColor(kBlue);
    strip->setBackgroundColor(kYellow);
  }
  // The colour at a point of the layer (its own coordinates), as shown now.
  Color at(double x, double y) {
    gfx::Image img = renderLayerToImage(*root, 1);
    return img.colorAt(int(10 + x), int(10 + y));
  }
};

void expectNear(const Color& c, const Color& want, const std::string& what) {
  EXPECT_NEAR(c.r, want.r, 0.03) << what;
  EXPECT_NEAR(c.g, want.g, 0.03) << what;
  EXPECT_NEAR(c.b, want.b, 0.03) << what;
}

class TransitionTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Animation::setInstant(false);
    ASSERT_TRUE(fnd::RunLoop::main().runUntilIdle(5));
  }
  fnd::ScopedVirtualClock clock;
};

TEST_F(TransitionTest, HalfwayPicturesByKindAndSide) {
  const Color mix{0.5, 0, 0.5, 1};
  struct Probe {
    double x, y;
    Color want;
  };
  struct Case {
    const char* name;
    TransitionType type;
    TransitionSubtype side;
    std::vector<Probe> probes;  // at half time, in the layer's coordinates
  };
  const Case cases[] = {
      {"fade", TransitionType::Fade, TransitionSubtype::FromLeft, {{5, 50, {0.5, 1, 0, 1}}, {80, 50, mix}}},
      // The new picture came half in from the left; the old one (strip first) went half out.
      {"push left", TransitionType::Push, TransitionSubtype::FromLeft,
       {{5, 50, kBlue}, {55, 50, kGreen}, {80, 50, kRed}}},
      {"push right", TransitionType::Push, TransitionSubtype::FromRight,
       {{5, 50, kRed}, {55, 50, kYellow}, {80, 50, kBlue}}},
      {"push top", TransitionType::Push, TransitionSubtype::FromTop,
       {{5, 20, kYellow}, {50, 20, kBlue}, {5, 80, kGreen}, {50, 80, kRed}}},
      {"push bottom", TransitionType::Push, TransitionSubtype::FromBottom,
       {{5, 20, kGreen}, {50, 20, kRed}, {5, 80, kYellow}, {50, 80, kBlue}}},
      // The new picture moves in over the old one, which stays.
      {"move in left", TransitionType::MoveIn, TransitionSubtype::FromLeft,
       {{5, 50, kBlue}, {55, 50, kRed}, {80, 50, kRed}}},
      {"move in bottom", TransitionType::MoveIn, TransitionSubtype::FromBottom,
       {{5, 20, kGreen}, {50, 20, kRed}, {5, 80, kYellow}}},
      // The old picture slides away over the new one, which stays.
      {"reveal left", TransitionType::Reveal, TransitionSubtype::FromLeft,
       {{5, 50, kYellow}, {30, 50, kBlue}, {55, 50, kGreen}, {80, 50, kRed}}},
      {"reveal top", TransitionType::Reveal, TransitionSubtype::FromTop,
       {{5, 20, kYellow}, {5, 70, kGreen}, {50, 70, kRed}}},
  };
  for (const auto& c : cases) {
    Stage s;
    s.layer->addAnimation(std::make_shared<Transition>(c.type, c.side, 1.0));
    s.change();
    clock->advance(0.5);
    for (const auto& p : c.probes)
      expectNear(s.at(p.x, p.y), p.want, std::string(c.name) + " at " + std::to_string(int(p.x)) + "," +
                                             std::to_string(int(p.y)));
    // Nothing leaves the layer's bounds while it moves.
    expectNear(renderLayerToImage(*s.root, 1).colorAt(115, 60), Color::white(), std::string(c.name) + " outside");
    clock->advance(0.6);
    ASSERT_TRUE(fnd::RunLoop::main().runUntilIdle(5));
    expectNear(s.at(5, 50), kYellow, std::string(c.name) + " after");
    expectNear(s.at(80, 50), kBlue, std::string(c.name) + " after");
    EXPECT_FALSE(s.layer->hasAnimations()) << c.name;
  }
}

TEST_F(TransitionTest, FadeOfAHiddenLayerShowsTheOldPictureFading) {
  Stage s;
  auto fade = std::make_shared<Transition>(TransitionType::Fade, TransitionSubtype::FromLeft, 0.4);
  s.layer->addAnimation(fade);
  s.layer->setHidden(true);
  clock->advance(0.1);
  expectNear(s.at(80, 50), {1, 0.25, 0.25, 1}, "a quarter through");
  clock->advance(0.4);
  ASSERT_TRUE(fnd::RunLoop::main().runUntilIdle(5));
  expectNear(s.at(80, 50), Color::white(), "gone");
}

TEST_F(TransitionTest, OneKeyAndCallbacks) {
  Stage s;
  std::vector<std::string> events;
  auto first = std::make_shared<Transition>(TransitionType::Push, TransitionSubtype::FromRight, 1.0);
  first->setDidStop([&](Animation&, bool finished) { events.push_back(finished ? "first done" : "first cut"); });
  s.layer->addAnimation(first);
  EXPECT_EQ(s.layer->animationKeys(), std::vector<std::string>{Transition::kKey});
  s.change();
  clock->advance(0.5);
  // A second transition replaces the first and starts from the picture shown at that moment.
  auto second = std::make_shared<Transition>(TransitionType::Fade, TransitionSubtype::FromLeft, 1.0);
  second->setDidStop([&](Animation&, bool finished) { events.push_back(finished ? "second done" : "second cut"); });
  s.layer->addAnimation(second);
  ASSERT_TRUE(fnd::RunLoop::main().runUntilIdle(5));
  EXPECT_EQ(s.layer->animationKeys().size(), 1u);
  expectNear(s.at(5, 50), kRed, "the frozen half-pushed picture at the start of the fade");
  clock->advance(1.0);
  ASSERT_TRUE(fnd::RunLoop::main().runUntilIdle(5));
  EXPECT_EQ(events, (std::vector<std::string>{"first cut", "second done"}));
  EXPECT_FALSE(AnimationEngine::shared().hasRunningAnimations());
}

TEST_F(TransitionTest, InstantModeCompletesAtOnce) {
  Animation::setInstant(true);
  Stage s;
  bool done = false;
  auto t = std::make_shared<Transition>(TransitionType::MoveIn, TransitionSubtype::FromTop, 1.0);
  t->setDidStop([&](Animation&, bool finished) { done = finished; });
  s.layer->addAnimation(t);
  s.change();
  expectNear(s.at(80, 50), kBlue, "new picture at once");
  ASSERT_TRUE(fnd::RunLoop::main().runUntilIdle(5));
  EXPECT_TRUE(done);
}

}  // namespace Transition_test
}  // namespace ui
