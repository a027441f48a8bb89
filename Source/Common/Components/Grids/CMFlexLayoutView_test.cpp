// The flex layout view: first-fit places for both layout types with flow on and off, and the
// re-layout on a tile's size change or removal (not on a move).
#include "CMFlexLayoutView.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace yrk {
namespace CMFlexLayoutView_test {

std::vector<gfx::Point> origins(const CMFlexLayoutView& view) {
  std::vector<gfx::Point> out;
  for (const gfx::Rect& r : view.rectMap()) out.push_back(r.origin);
  return out;
}

std::shared_ptr<CMFlexLayoutView> layOut(gfx::Size viewSize, int32_t type, bool flow,
                                         const std::vector<gfx::Size>& tiles) {
  auto view = std::make_shared<CMFlexLayoutView>(gfx::Rect{{0, 0}, viewSize});
  view->setLayoutType(type);
  view->setFlowEnabled(flow);
  for (gfx::Size size : tiles) view->addTileView(std::make_shared<ui::View>(gfx::Rect{{7, 9}, size}));
  return view;
}

TEST(CMFlexLayoutViewTest, TilesTakeTheFirstFreePlace) {
  struct Case {
    const char* name;
    gfx::Size viewSize;
    int32_t type;
    bool flow;
    std::vector<gfx::Size> tiles;
    std::vector<gfx::Point> places;
    gfx::Size content;
  } cases[] = {
      {"stacked", {320, 480}, 0, false, {{50, 40}, {300, 60}, {10, 30}}, {{0, 0}, {0, 40}, {0, 100}}, {320, 130}},
      {"line full", {320, 480}, 0, true, {{100, 40}, {100, 40}, {100, 40}, {100, 20}},
       {{0, 0}, {100, 0}, {200, 0}, {0, 40}}, {320, 60}},
      {"gap filled", {320, 480}, 0, true, {{200, 60}, {100, 20}, {100, 20}}, {{0, 0}, {200, 0}, {200, 20}}, {320, 60}},
      {"columns", {320, 200}, 1, true, {{50, 80}, {50, 80}, {50, 80}}, {{0, 0}, {0, 80}, {50, 0}}, {100, 200}},
      {"one per column", {320, 200}, 1, false, {{50, 80}, {30, 10}}, {{0, 0}, {50, 0}}, {80, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto view = layOut(c.viewSize, c.type, c.flow, c.tiles);
    EXPECT_EQ(origins(*view), c.places);
    EXPECT_EQ(view->contentSize(), c.content);
    for (size_t i = 0; i < c.tiles.size(); ++i) EXPECT_EQ(view->tileViews()[i]->frame(), view->rectMap()[i]);
  }
}

TEST(CMFlexLayoutViewTest, SizeChangesAndRemovalsLayOutAgainMovesDoNot) {
  auto view = layOut({320, 480}, 0, false, {{100, 40}, {100, 60}, {100, 30}});
  auto first = view->tileViews()[0];
  first->setFrame({20, 15, 100, 40});
  EXPECT_EQ(origins(*view), (std::vector<gfx::Point>{{0, 0}, {0, 40}, {0, 100}}));

  first->setFrame({20, 15, 100, 50});
  EXPECT_EQ(origins(*view), (std::vector<gfx::Point>{{0, 0}, {0, 50}, {0, 110}}));
  EXPECT_EQ(view->contentSize().height, 140);

  first->removeFromSuperview();
  ASSERT_EQ(view->tileViews().size(), 2u);
  EXPECT_EQ(origins(*view), (std::vector<gfx::Point>{{0, 0}, {0, 60}}));
  EXPECT_EQ(view->tileViews()[1]->frame().origin, (gfx::Point{0, 60}));
  // The removed tile is no longer observed.
  first->setFrame({0, 0, 100, 500});
  EXPECT_EQ(origins(*view), (std::vector<gfx::Point>{{0, 0}, {0, 60}}));

  // A new frame of the view fits the content only.
  view->setFrame({0, 0, 200, 480});
  EXPECT_EQ(view->contentSize(), (gfx::Size{200, 90}));
  EXPECT_EQ(origins(*view), (std::vector<gfx::Point>{{0, 0}, {0, 60}}));

  // Switching the flow on re-lays out: the two 100-wide tiles now share a line.
  view->setFlowEnabled(true);
  EXPECT_EQ(origins(*view), (std::vector<gfx::Point>{{0, 0}, {100, 0}}));
}

}  // namespace CMFlexLayoutView_test
}  // namespace yrk
