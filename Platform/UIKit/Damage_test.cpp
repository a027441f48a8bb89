#include "UIKit/Damage.h"

#include <gtest/gtest.h>

#include <memory>

#include "Graphics/Context.h"
#include "UIKit/Label.h"
#include "UIKit/Render.h"
#include "UIKit/View.h"

namespace Damage_test {

// A white card with two lines of text, the second at a fraction of a pixel, inside a moved
// container.
struct Card {
  Card() {
    root->setBackgroundColor(gfx::Color::white());
    box->setBackgroundColor(gfx::Color::fromRGB(240, 240, 250));
    root->addSubview(box);
    first->setText("福彩3D 2025001");
    second->setText("距2025001期截止：00:06:37");
    box->addSubview(first);
    box->addSubview(second);
  }
  std::shared_ptr<ui::View> root = std::make_shared<ui::View>(gfx::Rect{0, 0, 200, 90});
  std::shared_ptr<ui::View> box = std::make_shared<ui::View>(gfx::Rect{10, 5, 180, 80});
  std::shared_ptr<ui::Label> first = std::make_shared<ui::Label>(gfx::Rect{4, 4, 170, 20});
  std::shared_ptr<ui::Label> second = std::make_shared<ui::Label>(gfx::Rect{4, 40.25, 170, 14.5});
};

void expectSamePixels(const gfx::Image& got, const gfx::Image& want) {
  ASSERT_EQ(got.pixelWidth(), want.pixelWidth());
  ASSERT_EQ(got.pixelHeight(), want.pixelHeight());
  int differing = 0;
  for (int y = 0; y < want.pixelHeight(); ++y)
    for (int x = 0; x < want.pixelWidth(); ++x) differing += got.pixelARGB(x, y) != want.pixelARGB(x, y);
  EXPECT_EQ(differing, 0);
}

TEST(Damage, ALineGivenAnotherTextIsAllThatIsDrawnAgainAndThePictureMatchesAWholeRender) {
  Card card;
  gfx::Context kept({200, 90}, 2);
  EXPECT_TRUE(ui::pendingDamage(*card.root->layer()));  // never drawn: all of it
  ui::renderView(*card.root, kept);
  EXPECT_FALSE(ui::pendingDamage(*card.root->layer()));
  EXPECT_FALSE(ui::renderDamage(*card.root->layer(), kept));

  card.second->setText("距2025001期截止：00:06:36");
  // The line's bounds in the root's coordinates, out to whole device pixels when drawn.
  EXPECT_EQ(ui::pendingDamage(*card.root->layer()), (gfx::Rect{14, 45.25, 170, 14.5}));
  const auto drawn = ui::renderDamage(*card.root->layer(), kept);
  EXPECT_EQ(drawn, (gfx::Rect{14, 45, 170, 15}));
  EXPECT_FALSE(ui::pendingDamage(*card.root->layer()));

  gfx::Context whole({200, 90}, 2);
  ui::renderView(*card.root, whole);
  expectSamePixels(kept.makeImage(), whole.makeImage());

  // A text set again unchanged, or changed under a hidden container, asks for nothing.
  card.first->setText("福彩3D 2025001");
  EXPECT_FALSE(ui::pendingDamage(*card.root->layer()));
  card.box->setHidden(true);
  ui::renderView(*card.root, kept);
  card.first->setText("七乐彩");
  EXPECT_FALSE(ui::pendingDamage(*card.root->layer()));
}

TEST(Damage, ALayoutAskedForCountsTheWholeLayer) {
  Card card;
  gfx::Context kept({200, 90}, 2);
  ui::renderView(*card.root, kept);
  card.box->setNeedsLayout();
  EXPECT_EQ(ui::pendingDamage(*card.root->layer()), (gfx::Rect{10, 5, 180, 80}));
}

}  // namespace Damage_test
