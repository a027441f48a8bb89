// The tile panel: equal tiles built column by column, each handed to the owner (the delegate or
// the render callback the panel was made with) before it is added.

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "CMTilePanelView.h"

namespace yrk {
namespace CMTilePanelView_test {

struct Seen {
  int64_t col, row;
  gfx::Rect frame;
  bool added;  // already on the panel when handed over
  bool operator==(const Seen&) const = default;
};

struct Recorder : CMTilePanelViewDelegate {
  std::vector<Seen> seen;
  void cmTilePanelViewDoRenderTileView(CMTilePanelView&, const std::shared_ptr<CMTileView>& tile) override {
    seen.push_back({tile->numCol(), tile->numRow(), tile->frame(), tile->superview() != nullptr});
  }
};

TEST(CMTilePanelView, TilesColumnByColumnThroughTheDelegateOrTheCallback) {
  const std::vector<Seen> expected = {
      {0, 0, {0, 0, 100, 50}, false},   {0, 1, {0, 50, 100, 50}, false},   {1, 0, {100, 0, 100, 50}, false},
      {1, 1, {100, 50, 100, 50}, false}, {2, 0, {200, 0, 100, 50}, false}, {2, 1, {200, 50, 100, 50}, false},
  };
  Recorder delegate;
  auto byDelegate = CMTilePanelView::initWithFrame({0, 0, 300, 100}, 3, 2, &delegate);
  EXPECT_EQ(delegate.seen, expected);
  EXPECT_EQ(byDelegate->delegate(), &delegate);
  EXPECT_FALSE(byDelegate->renderCallback()) << "only the owner the maker takes is set";

  std::vector<Seen> seen;
  CMTilePanelView* handedPanel = nullptr;
  auto byCallback = CMTilePanelView::initWithFrame(
      {0, 0, 300, 100}, 3, 2, [&](CMTilePanelView& panel, const std::shared_ptr<CMTileView>& tile) {
        handedPanel = &panel;
        seen.push_back({tile->numCol(), tile->numRow(), tile->frame(), tile->superview() != nullptr});
      });
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(handedPanel, byCallback.get());
  EXPECT_EQ(byCallback->delegate(), nullptr);
  EXPECT_TRUE(byCallback->renderCallback()) << "kept with the panel";

  for (const auto& panel : {byDelegate, byCallback}) {
    ASSERT_EQ(panel->subviews().size(), 6u);
    // Column by column: the second column starts with the third tile.
    auto third = std::dynamic_pointer_cast<CMTileView>(panel->subviews()[2]);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->frame(), (gfx::Rect{100, 0, 100, 50}));
    EXPECT_EQ(panel->tileAt(0, 1), third);
  }
}

TEST(CMTilePanelView, NoRowsOrNoColumnsBuildAndCallNothing) {
  for (const auto& [cols, rows] : {std::pair<int64_t, int64_t>{3, 0}, {0, 2}, {0, 0}}) {
    Recorder delegate;
    EXPECT_TRUE(CMTilePanelView::initWithFrame({0, 0, 300, 100}, cols, rows, &delegate)->subviews().empty());
    EXPECT_TRUE(delegate.seen.empty());
    int calls = 0;
    auto panel = CMTilePanelView::initWithFrame({0, 0, 300, 100}, cols, rows,
                                                [&](CMTilePanelView&, const std::shared_ptr<CMTileView>&) { ++calls; });
    EXPECT_TRUE(panel->subviews().empty());
    EXPECT_EQ(calls, 0) << cols << " x " << rows;
  }
}

TEST(CMTilePanelView, ATileIsMadeWithItsColumnThenItsRow) {
  const CMTileView tile({0, 0, 10, 10}, 2, 1);
  EXPECT_EQ(tile.numCol(), 2);
  EXPECT_EQ(tile.numRow(), 1);
}

}  // namespace CMTilePanelView_test
}  // namespace yrk
