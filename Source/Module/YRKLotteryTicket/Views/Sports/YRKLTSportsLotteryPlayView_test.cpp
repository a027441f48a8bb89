// The single match's score panel: where its 25 tiles stand at two screen widths, which option
// each binds (and its code), the options already chosen shown on, and taps reaching the record.
#include "YRKLTSportsLotteryPlayView.h"

#include <gtest/gtest.h>

#include "UIKit/Screen.h"
#include "YRKLTSharedState.h"

namespace yrk {
namespace YRKLTSportsLotteryPlayView_test {

// The screen of a width for the test's length.
struct ScopedScreenWidth {
  explicit ScopedScreenWidth(double width) : saved(ui::Screen::main().bounds().size), scale(ui::Screen::main().scale()) {
    ui::Screen::setMetrics({width, 667}, scale);
  }
  ~ScopedScreenWidth() { ui::Screen::setMetrics(saved, scale); }
  gfx::Size saved;
  double scale;
};

// A single match with its 25 scores (the football ones without a 5), odds 5.00, 5.25, ...
YRKLTSportsEntityPtr singleMatch() {
  auto m = std::make_shared<YRKLTSportsLotteryEntity>();
  YRKLTCathecticList scores;
  for (const auto& key : YRKLotteryContext::scoreKeys())
    if (key.find('5') == std::string::npos)
      scores.push_back(YRKLTSportsLotteryCathecticItem::cathecticItemWithKey(
          key, 5.0f + 0.25f * static_cast<float>(scores.size()), 114));
  m->scoreData = scores;
  return m;
}

std::shared_ptr<YRKLTSportsLotteryPlayBaseView> panel(const YRKLTSportsEntityPtr& m,
                                                      std::shared_ptr<YRKLTCathecticItemViewDelegate> delegate = nullptr) {
  return YRKLTSportsLotteryPlayBaseView::makePanel("YRKLTSportsLotteryPlayViewBDScore", {0, 0, 320, 400}, m, delegate);
}

TEST(SingleMatchScorePanel, FiveTilesARowInThreeTitledSectionsAtEveryWidth) {
  struct Case {
    int64_t tag;
    double x, y;  // in the tile's section
    double sectionY;
  };
  // w = (S - 40) / 5: 56 at 320, 67 at 375.
  const Case cases[] = {{200, 5, 25, 5},   {204, 5 + 4 * 61.0, 25, 5}, {205, 5, 67, 5}, {209, 5 + 4 * 61.0, 67, 5},
                        {210, 5, 25, 119}, {214, 5 + 4 * 61.0, 25, 119},
                        {215, 5, 25, 191}, {219, 5 + 4 * 61.0, 25, 191}, {220, 5, 67, 191}, {224, 5 + 4 * 61.0, 67, 191}};
  for (double width : {320.0, 375.0}) {
    ScopedScreenWidth screen(width);
    auto p = panel(singleMatch());
    ASSERT_TRUE(p) << width;
    EXPECT_EQ(p->gameTypeId(), 114);
    ASSERT_TRUE(p->scrollView());
    EXPECT_EQ(p->scrollView()->contentSize().height, 290);
    const double w = (width - 40) / 5, step = (w + 5) / 61.0;
    for (const Case& c : cases) {
      auto tile = p->tile(c.tag);
      ASSERT_TRUE(tile) << c.tag;
      EXPECT_DOUBLE_EQ(tile->frame().x(), 5 + (c.x - 5) * step) << width << " " << c.tag;
      EXPECT_DOUBLE_EQ(tile->frame().y(), c.y) << c.tag;
      EXPECT_DOUBLE_EQ(tile->frame().width(), w) << c.tag;
      EXPECT_DOUBLE_EQ(tile->frame().height(), 37) << c.tag;
      ASSERT_TRUE(tile->superview());
      EXPECT_DOUBLE_EQ(tile->superview()->frame().y(), c.sectionY) << c.tag;
    }
    EXPECT_FALSE(p->tile(225)) << "25 tiles, no more";
  }
}

TEST(SingleMatchScorePanel, EachTileBindsItsScoreAndTheChosenOnesShowOn) {
  auto m = singleMatch();
  // Chosen before the panel opened: "1 : 0" (tag 201) and "负其它" (tag 215).
  (*m->scoreData)[1]->tag = 201;
  (*m->scoreData)[15]->tag = 215;
  m->cathectic->addCathecticItem((*m->scoreData)[1]);
  m->cathectic->addCathecticItem((*m->scoreData)[15]);
  auto p = panel(m);
  ASSERT_TRUE(p);
  struct Case {
    int64_t tag;
    const char* key;
    uint64_t code;
    bool on;
  };
  const Case cases[] = {{200, "胜其它", 90, false}, {201, "1 : 0", 10, true},  {209, "4 : 2", 42, false},
                        {210, "平其它", 99, false}, {214, "3 : 3", 33, false}, {215, "负其它", 9, true},
                        {224, "2 : 4", 24, false}};
  for (const Case& c : cases) {
    auto tile = p->tile(c.tag);
    ASSERT_TRUE(tile && tile->entity()) << c.tag;
    EXPECT_EQ(tile->entity()->key, c.key) << c.tag;
    EXPECT_EQ(tile->entity()->tag, c.tag);
    EXPECT_EQ(tile->entity()->betOption(), c.code) << c.tag;
    EXPECT_EQ(tile->isSelected(), c.on) << c.tag;
  }

  // The panel as the tiles' delegate edits the match's own record.
  auto own = YRKLTSportsLotteryPlayBaseView::makePanel("YRKLTSportsLotteryPlayViewBDScore", {0, 0, 320, 400},
                                                       singleMatch(), nullptr);
  ASSERT_TRUE(own);
  auto tile = own->tile(212);
  own->cathecticItemViewSelectedEntity(*tile, true, tile->entity());
  ASSERT_TRUE(own->entity()->cathectic->cathecticItemsWithType(114));
  EXPECT_EQ(own->entity()->cathectic->count(), 1u);
  EXPECT_EQ(own->entity()->cathectic->cathecticItemsWithType(114)->front()->key, "1 : 1");
}

}  // namespace YRKLTSportsLotteryPlayView_test
}  // namespace yrk
