// The option panels: the single match's score panel (where its 25 tiles stand at two screen
// widths, which option each binds and its code, taps reaching the record), then every panel's
// grid at 375 points, the options already chosen shown on under each play, the mixed panel of a
// match that offers none of its plays, and a tile's taps reaching the delegate given.
#include "YRKLTSportsLotteryPlayView.h"

#include <gtest/gtest.h>

#include "UIKit/Label.h"
#include "UIKit/Screen.h"
#include "YRKLTSharedState.h"

namespace yrk {
namespace YRKLTSportsLotteryPlayView_test {

// The screen of a width for the test's length.
struct ScopedScreenWidth {
  // The members are initialised before the body runs, so they hold the metrics from before the
  // change. The destructor puts them back even when an ASSERT leaves the test early, which keeps
  // one test's width out of the next.
  explicit ScopedScreenWidth(double width) : saved(ui::Screen::main().bounds().size), scale(ui::Screen::main().scale()) {
    ui::Screen::setMetrics({width, 667}, scale);
  }
  ~ScopedScreenWidth() { ui::Screen::setMetrics(saved, scale); }
  gfx::Size saved;
  double scale;
};

// A single match with its 25 scores (the football ones without a 5), odds 5.00, 5.25, ...
YRKLTSportsEntityPtr singleMatch() {
  // Dropping the keys with a 5 keeps the order of the rest, so index i is the option that tile 200
  // + i must show. The odds grow with the list's size, which makes them differ from option to
  // option.
  auto m = std::make_shared<YRKLTSportsLotteryEntity>();
  YRKLTCathecticList scores;
  for (const auto& key : YRKLotteryContext::scoreKeys())
    if (key.find('5') == std::string::npos)
      scores.push_back(YRKLTSportsLotteryCathecticItem::cathecticItemWithKey(
          key, 5.0f + 0.25f * static_cast<float>(scores.size()), 114));
  m->scoreData = scores;
  return m;
}

// The frame stays 320 wide at any screen width: sections and tiles take their widths from the
// screen, so only ScopedScreenWidth moves them.
std::shared_ptr<YRKLTSportsLotteryPlayBaseView> panel(const YRKLTSportsEntityPtr& m,
                                                      std::shared_ptr<YRKLTCathecticItemViewDelegate> delegate = nullptr) {
  return YRKLTSportsLotteryPlayBaseView::makePanel("YRKLTSportsLotteryPlayViewBDScore", {0, 0, 320, 400}, m, delegate);
}

// Positions are written for 320 points, where a column step is 56 + 5 = 61, and scaled for other
// widths. Tag 204 is at 5 + 4 * 61 = 249 there; at 375 the step is 72, so it is expected at 5 + 4
// * 72 = 293. Rows and sections do not scale.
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
    // Has to come before the panel is made, since the grid is measured once, during construction.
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
  // The items were tagged by hand because no panel has bound them yet, and the panel finds the
  // tiles to switch on by those tags.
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
  // The code is the home digit times ten plus the away digit, so "4 : 2" is 42. The "other" scores
  // use 90, 99 and 09, the last being plain 9 as a number.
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
  // Tag 212 is the third of the draws, after "平其它" and "0 : 0", hence "1 : 1". The panel's
  // delegate method is called directly, since this panel was made without a delegate for its
  // tiles.
  auto tile = own->tile(212);
  own->cathecticItemViewSelectedEntity(*tile, true, tile->entity());
  ASSERT_TRUE(own->entity()->cathectic->cathecticItemsWithType(114));
  EXPECT_EQ(own->entity()->cathectic->count(), 1u);
  EXPECT_EQ(own->entity()->cathectic->cathecticItemsWithType(114)->front()->key, "1 : 1");
}


// A match with every many-option play: scores, goals and half/full options of the plays given,
// odds 2.00, 2.25, ...
YRKLTSportsEntityPtr manyOptionMatch(int32_t score, int32_t goals, int32_t halfFull, int64_t visible = 0x10f) {
  // The default `visible` has the bits 2, 4 and 8 set, the ones the mixed panel checks for scores,
  // goals and half/full. The play numbers go into the items, which decides the play they are
  // recorded under once chosen.
  auto m = std::make_shared<YRKLTSportsLotteryEntity>();
  m->gameVisible = visible;
  // `out.size()` is read before the push, so the first option gets 2.00. Only the single match's
  // scores skip the keys with a 5; goals and half/full lists are the same for both kinds of match.
  const auto keyed = [](const std::vector<std::string>& keys, int32_t play, bool noFives) {
    YRKLTCathecticList out;
    for (const auto& key : keys)
      if (!noFives || key.find('5') == std::string::npos)
        out.push_back(YRKLTSportsLotteryCathecticItem::cathecticItemWithKey(key, 2.0f + 0.25f * static_cast<float>(out.size()), play));
    return out;
  };
  m->scoreData = keyed(YRKLotteryContext::scoreKeys(), score, score == 114);
  m->totalGoalData = keyed(YRKLotteryContext::totalGoalKeys(), goals, false);
  m->halfAndWholeData = keyed(YRKLotteryContext::halfAndWholeKeys(), halfFull, false);
  return m;
}

// At 375 points the widths are 67 and 83.75, both exact in binary, so whole frames can be compared
// for equality. Mixed tile 230 is the twelfth score after 218: column 4, and y = 193 + 2 * 42 =
// 277. The half/full section starts at 329 + 114 = 443.
TEST(OptionPanels, EachGridAt375Points) {
  ScopedScreenWidth screen(375);
  const double w5 = (375.0 - 40) / 5, w4 = (375.0 - 40) / 4;
  struct Case {
    const char* panel;
    int64_t tag;
    gfx::Rect frame;  // in its section
    double sectionY;
  } cases[] = {
      {"YRKLTSportsLotteryPlayViewScore", 200, {5, 25, 55, 37}, 5},
      {"YRKLTSportsLotteryPlayViewScore", 201, {65, 25, 55, 37}, 5},
      {"YRKLTSportsLotteryPlayViewScore", 212, {245, 109, 55, 37}, 5},
      {"YRKLTSportsLotteryPlayViewScore", 213, {5, 25, 55, 37}, 161},
      {"YRKLTSportsLotteryPlayViewScore", 217, {245, 25, 55, 37}, 161},
      {"YRKLTSportsLotteryPlayViewScore", 230, {245, 109, 55, 37}, 233},
      {"YRKLTSportsLotteryPlayViewTotalGoal", 303, {5 + 3 * 76.25, 5, 71.25, 37}, 5},
      {"YRKLTSportsLotteryPlayViewTotalGoal", 304, {5, 47, 71.25, 37}, 5},
      {"YRKLTSportsLotteryPlayViewBDTotalGoal", 307, {5 + 3 * 76.25, 47, 71.25, 37}, 5},
      {"YRKLTSportsLotteryPlayViewHalfAndWhole", 404, {5 + 4 * (w5 + 5), 5, w5, 37}, 5},
      {"YRKLTSportsLotteryPlayViewBDHalfAndWhole", 408, {5 + 3 * (w5 + 5), 47, w5, 37}, 5},
      {"YRKLTSportsLotteryPlayViewCombine", 200, {5, 25, w5, 37}, 5},
      {"YRKLTSportsLotteryPlayViewCombine", 212, {5 + 4 * (w5 + 5), 109, w5, 37}, 5},
      {"YRKLTSportsLotteryPlayViewCombine", 213, {5, 151, w5, 37}, 5},
      {"YRKLTSportsLotteryPlayViewCombine", 230, {5 + 4 * (w5 + 5), 277, w5, 37}, 5},
      {"YRKLTSportsLotteryPlayViewCombine", 303, {5 + 3 * (w4 + 5), 25, w4, 37}, 329},
      {"YRKLTSportsLotteryPlayViewCombine", 408, {5 + 3 * (w5 + 5), 67, w5, 37}, 443},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.panel) + " " + std::to_string(c.tag));
    // The same match serves the single-match panels too: binding goes by the list and the position
    // in it, not by the play stored in the items.
    auto p = YRKLTSportsLotteryPlayBaseView::makePanel(c.panel, {0, 0, 375, 500}, manyOptionMatch(122, 123, 124), nullptr);
    ASSERT_TRUE(p);
    auto tile = p->tile(c.tag);
    ASSERT_TRUE(tile && tile->superview());
    EXPECT_EQ(tile->frame(), c.frame);
    EXPECT_EQ(tile->superview()->frame().y(), c.sectionY);
    EXPECT_LE(tile->frame().maxX(), tile->superview()->frame().width()) << "inside its section";
  }
  // The heights are where the last section ends: 233 + 151 = 384 for the scores, 443 + 109 = 552
  // for the mixed play. Panels without a scroll view put their one section straight into the
  // panel.
  const struct {
    const char* panel;
    int64_t game;
    double content;  // 0: no scroll view
  } panels[] = {{"YRKLTSportsLotteryPlayViewScore", 122, 384},          {"YRKLTSportsLotteryPlayViewTotalGoal", 123, 0},
                {"YRKLTSportsLotteryPlayViewBDTotalGoal", 113, 0},      {"YRKLTSportsLotteryPlayViewHalfAndWhole", 124, 0},
                {"YRKLTSportsLotteryPlayViewBDHalfAndWhole", 115, 0},   {"YRKLTSportsLotteryPlayViewCombine", 127, 552}};
  for (const auto& c : panels) {
    SCOPED_TRACE(c.panel);
    auto p = YRKLTSportsLotteryPlayBaseView::makePanel(c.panel, {0, 0, 375, 500}, manyOptionMatch(122, 123, 124), nullptr);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->gameTypeId(), c.game);
    EXPECT_EQ(p->scrollView() ? p->scrollView()->contentSize().height : 0, c.content);
  }
}

// In the last two cases the items are recorded under 113 and 115, so they show on only if the
// panel looks under its own play and not under 123 or 124, whose tags it shares.
TEST(OptionPanels, OptionsChosenBeforeOpeningShowOnUnderEachPlay) {
  struct Case {
    const char* panel;
    int32_t score, goals, halfFull;
    std::vector<int64_t> chosen;  // tags
  } cases[] = {
      {"YRKLTSportsLotteryPlayViewScore", 122, 123, 124, {200, 230}},
      {"YRKLTSportsLotteryPlayViewTotalGoal", 122, 123, 124, {307}},
      {"YRKLTSportsLotteryPlayViewHalfAndWhole", 122, 123, 124, {400, 408}},
      {"YRKLTSportsLotteryPlayViewCombine", 122, 123, 124, {205, 301, 404}},
      {"YRKLTSportsLotteryPlayViewBDTotalGoal", 114, 113, 115, {300, 305}},
      {"YRKLTSportsLotteryPlayViewBDHalfAndWhole", 114, 113, 115, {404}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.panel);
    auto m = manyOptionMatch(c.score, c.goals, c.halfFull);
    for (int64_t tag : c.chosen) {
      auto& list = tag >= 400 ? *m->halfAndWholeData : tag >= 300 ? *m->totalGoalData : *m->scoreData;
      // Tags start at round hundreds, so the remainder is the index in the list: 305 is the sixth
      // goals option.
      const auto& item = list[static_cast<size_t>(tag % 100)];
      item->tag = tag;
      m->cathectic->addCathecticItem(item);
    }
    auto p = YRKLTSportsLotteryPlayBaseView::makePanel(c.panel, {0, 0, 320, 500}, m, nullptr);
    ASSERT_TRUE(p);
    size_t on = 0;
    // Walks the whole tag range and skips tags without a tile. Every tile that is on must be among
    // the chosen, and the count must agree, so together the two checks leave neither a missing nor
    // an extra one.
    for (int64_t tag = 200; tag < 409; ++tag)
      if (auto t = p->tile(tag)) {
        ASSERT_TRUE(t->entity()) << tag;
        EXPECT_EQ(t->entity()->tag, tag);
        if (t->isSelected()) {
          ++on;
          EXPECT_NE(std::find(c.chosen.begin(), c.chosen.end(), tag), c.chosen.end()) << tag;
        }
      }
    EXPECT_EQ(on, c.chosen.size());
  }
}

// The value 0x101 has none of the bits 2, 4 and 8, so each play falls back to a 70 high section.
// With gaps of 5 they start at 5, 80 and 155, and the content ends at 155 + 75 = 230.
TEST(OptionPanels, AMixedMatchWithoutItsPlaysShowsThreeShortSections) {
  ScopedScreenWidth screen(320);
  auto p = YRKLTSportsLotteryPlayBaseView::makePanel("YRKLTSportsLotteryPlayViewCombine", {0, 0, 320, 500},
                                                     manyOptionMatch(122, 123, 124, 0x101), nullptr);
  ASSERT_TRUE(p && p->scrollView());
  EXPECT_EQ(p->scrollView()->contentSize().height, 230);
  for (int64_t tag = 200; tag < 409; ++tag) EXPECT_FALSE(p->tile(tag)) << tag;
  std::vector<double> notSupported;
  // Section titles are text layers, not subviews, so the labels met here can only be the notices.
  // At 320 points the notice starts at (320 - 250) / 2 = 35.
  for (const auto& section : p->scrollView()->subviews())
    for (const auto& v : section->subviews())
      if (auto label = std::dynamic_pointer_cast<ui::Label>(v); label && label->text() == "不支持该种玩法") {
        EXPECT_EQ(label->frame(), (gfx::Rect{35, 35, 250, 35}));
        notSupported.push_back(section->frame().y());
      }
  EXPECT_EQ(notSupported, (std::vector<double>{5, 80, 155}));
}

// Follows one tap from the tile to the delegate, then the tile's own look, then tiles that were
// built but got no option.
TEST(OptionPanels, ATapReachesTheDelegateGivenAndAChosenTileShowsThePicture) {
  struct Recorder : YRKLTCathecticItemViewDelegate {
    void cathecticItemViewSelectedEntity(YRKLTSportsLotteryCathecticItemView&, bool on, const YRKLTCathecticItemPtr& item) override {
      heard.push_back({on, item});
    }
    std::vector<std::pair<bool, YRKLTCathecticItemPtr>> heard;
  };
  auto recorder = std::make_shared<Recorder>();
  auto m = manyOptionMatch(122, 123, 124);
  // gameVisible still offers the play, so its nine tiles are built; with no list to bind they stay
  // empty.
  m->halfAndWholeData.reset();  // its odds list did not have nine values
  auto p = YRKLTSportsLotteryPlayBaseView::makePanel("YRKLTSportsLotteryPlayViewCombine", {0, 0, 320, 500}, m, recorder);
  ASSERT_TRUE(p);
  auto goal = p->tile(302);
  goal->onTap();
  ASSERT_EQ(recorder->heard.size(), 1u);
  EXPECT_TRUE(recorder->heard[0].first);
  // The very item of the match's list arrives, not an equal copy: tile 302 is index 2 of the
  // goals.
  EXPECT_EQ(recorder->heard[0].second, (*m->totalGoalData)[2]);
  EXPECT_EQ(m->cathectic->count(), 0u) << "the delegate edits its own record, the panel none";
  // The picture is checked after a layout pass, here and again once the second tap has switched
  // the tile off.
  goal->layoutIfNeeded();
  EXPECT_FALSE(goal->backgroundImageView()->image().isNull()) << "the chosen picture";
  goal->onTap();
  goal->layoutIfNeeded();
  EXPECT_TRUE(goal->backgroundImageView()->image().isNull()) << "off: the section's white again";

  auto half = p->tile(400);
  ASSERT_TRUE(half);
  EXPECT_FALSE(half->entity()) << "no half/full options: the tile shows nothing";
  EXPECT_EQ(half->topLabel()->text() + half->bottomLabel()->text(), "");
  auto own = YRKLTSportsLotteryPlayBaseView::makePanel("YRKLTSportsLotteryPlayViewCombine", {0, 0, 320, 500}, m, nullptr);
  // The item passed is null, which the panel has to ignore even though it is told "selected".
  own->cathecticItemViewSelectedEntity(*own->tile(400), true, own->tile(400)->entity());
  EXPECT_EQ(m->cathectic->count(), 0u) << "an empty tile changes no record";
}

}  // namespace YRKLTSportsLotteryPlayView_test
}  // namespace yrk
