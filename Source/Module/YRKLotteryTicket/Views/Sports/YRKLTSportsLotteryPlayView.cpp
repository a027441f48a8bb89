/*
 * Builds the grid of option tiles for one match and shows which options its record holds.
 * makePanel picks a class by name; that class's constructor runs build, which lays out empty
 * tiles, and setEntity then passes the match to layoutWithEntity, which fills them. The tag ties
 * the steps together: build numbers tiles from 200, 300 or 400, binding puts option i on tile base
 * + i, and a chosen item finds its tile by the tag it carries. So tiles must exist before a match
 * is bound, and their order must follow the option lists.
 */
#include "YRKLTSportsLotteryPlayView.h"

#include "UIKit/Screen.h"
#include "UIKit/TextLayer.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTSportsLotteryPlayView_detail {

// Rows stand 42 apart, which leaves 5 between tiles. Section heights follow from it: a title strip
// of 25 and three rows give 25 + 3 * 42 = 151.
constexpr double kTileHeight = 37;

}  // namespace YRKLTSportsLotteryPlayView_detail

namespace LTPV = YRKLTSportsLotteryPlayView_detail;

std::shared_ptr<YRKLTSportsLotteryPlayBaseView> YRKLTSportsLotteryPlayBaseView::makePanel(
    const std::string& className, const gfx::Rect& frame, const YRKLTSportsEntityPtr& entity,
    const std::shared_ptr<YRKLTCathecticItemViewDelegate>& delegate) {
  // The constructors below take *entity, so a missing match has to be turned away first.
  if (!entity) return nullptr;
  std::shared_ptr<YRKLTSportsLotteryPlayBaseView> panel;
  if (className == "YRKLTSportsLotteryPlayViewScore")
    panel = std::make_shared<YRKLTSportsLotteryPlayViewScore>(frame, *entity, delegate);
  else if (className == "YRKLTSportsLotteryPlayViewTotalGoal")
    panel = std::make_shared<YRKLTSportsLotteryPlayViewTotalGoal>(frame, *entity, delegate);
  else if (className == "YRKLTSportsLotteryPlayViewHalfAndWhole")
    panel = std::make_shared<YRKLTSportsLotteryPlayViewHalfAndWhole>(frame, *entity, delegate);
  else if (className == "YRKLTSportsLotteryPlayViewCombine")
    panel = std::make_shared<YRKLTSportsLotteryPlayViewCombine>(frame, *entity, delegate);
  else if (className == "YRKLTSportsLotteryPlayViewBDScore")
    panel = std::make_shared<YRKLTSportsLotteryPlayViewBDScore>(frame, *entity, delegate);
  else if (className == "YRKLTSportsLotteryPlayViewBDTotalGoal")
    panel = std::make_shared<YRKLTSportsLotteryPlayViewBDTotalGoal>(frame, *entity, delegate);
  else if (className == "YRKLTSportsLotteryPlayViewBDHalfAndWhole")
    panel = std::make_shared<YRKLTSportsLotteryPlayViewBDHalfAndWhole>(frame, *entity, delegate);
  // The constructor lays out the grid but stores no match; this call stores it and fills the
  // tiles.
  if (panel) panel->setEntity(entity);
  return panel;
}

YRKLTSportsLotteryPlayBaseView::YRKLTSportsLotteryPlayBaseView(int64_t gameTypeId, const gfx::Rect& frame)
    : ui::View(frame), gameTypeId_(gameTypeId) {}

// Only x, y and the height of `frame` count. At 375 points the section is 365 wide, and the last
// of five columns ends at 5 + 4 * 72 + 67 = 360. The returned reference stays good because the
// parent holds the view. A null or empty title adds no text.
ui::View& YRKLTSportsLotteryPlayBaseView::section(ui::View& parent, const gfx::Rect& frame, const char* title) {
  // Sections span the screen less the margins (a fixed 310 would leave the wider grids outside).
  const double S = ui::Screen::main().bounds().width();
  auto s = YRKLTUIUtil::viewForColor(gfx::Color::white(), {frame.x(), frame.y(), S - 10, frame.height()});
  if (title && *title)
    s->layer()->addSublayer(YRKLTUIUtil::createTextLayerWithFrame({5, 5, S, 20}, title, 13, gfx::Color::fromRGB(129, 129, 129)));
  parent.addSubview(s);
  return *s;
}

// The tile goes both into the section, whose coordinates `frame` uses, and into tiles_, where
// tile() looks it up. It carries no option until layoutWithEntity binds one.
void YRKLTSportsLotteryPlayBaseView::addTile(ui::View& section, const gfx::Rect& frame, int64_t tag,
                                             const std::shared_ptr<YRKLTCathecticItemViewDelegate>& delegate) {
  // Off, a tile shows the white of its section; on, the chosen picture (its red where
  // the picture is missing).
  auto tile = YRKLTSportsLotteryCathecticItemView::cathecticItemViewWithFrame(
      frame, delegate, gfx::Color::fromRGB(129, 129, 129), gfx::Color::white());
  tile->setSelectedBgColor(gfx::Color::fromRGB(226, 8, 7));
  tile->setTopTextColor(gfx::Color::fromRGB(227, 8, 6));
  tile->setBottomTextColor(gfx::Color::fromRGB(129, 129, 129));
  tile->setLayerBorderColor(gfx::Color::fromRGB(183, 183, 183));
  tile->setLayerBorderWidth(1);
  tile->setSelectedBgImage(
      YRKLTSportsLotteryImageCache::sharedImageCache().sportsLotteryImageWithName("cathectic_selected2@2x.png"));
  tile->setTopTextFont(gfx::Font::systemFont(12));
  tile->setBottomTextFont(gfx::Font::systemFont(10));
  tile->setTag(tag);
  section.addSubview(tile);
  tiles_.push_back(tile);
}

void YRKLTSportsLotteryPlayBaseView::unsupported(ui::View& section) {
  const double S = ui::Screen::main().bounds().width();
  section.addSubview(YRKLTUIUtil::createLabelWithFrame({(S - 250) / 2, 35, 250, 35}, "不支持该种玩法",
                                                       gfx::Color::fromRGB(183, 183, 183), gfx::Font::systemFont(16)));
}

// Meant to run once per panel, from the constructor: a second run would add a second set of tiles
// behind the first. `entity` is read only for the mixed play's gameVisible, so binding another
// match later changes the tiles' options but not which sections exist.
void YRKLTSportsLotteryPlayBaseView::build(const YRKLTSportsLotteryEntity& entity,
                                           const std::shared_ptr<YRKLTCathecticItemViewDelegate>& delegate) {
  const double S = ui::Screen::main().bounds().width(), h = LTPV::kTileHeight;
  const auto scrolling = [&] {
    scroll_ = std::make_shared<ui::ScrollView>(bounds());
    scroll_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
    addSubview(scroll_);
    return scroll_.get();
  };
  // Groups of a score grid: the "other" option first at the left, then rows of `perRow` at
  // `x0 + step * k`.
  const auto scoreGroup = [&](ui::View& s, int64_t first, int rows, int perRow, double x0, double step, double w,
                              double y0) {
    // The "other" option takes the tag `first` and the scores follow from first + 1, in the order
    // of the match's score list. With 200, 3 rows and 4 per row the tags run 200 to 212, so the
    // next group starts at 213.
    addTile(s, {5, y0, w, h}, first, delegate);
    for (int i = 0; i < rows * perRow; ++i)
      addTile(s, {x0 + step * (i % perRow), y0 + 42.0 * (i / perRow), w, h}, first + 1 + i, delegate);
  };
  // Five columns use up the section's S - 10 as 5 at either edge, four gaps of 5 and five tiles,
  // hence S - 40 to share: 56 at 320 points, 67 at 375.
  const double w5 = (S - 40) / 5;
  switch (gameTypeId_) {
    case 122: {
      auto* sv = scrolling();
      scoreGroup(section(*sv, {5, 5, 310, 151}, "主胜比分"), 200, 3, 4, 65, 60, 55, 25);
      scoreGroup(section(*sv, {5, 161, 310, 67}, "平比分"), 213, 1, 4, 65, 60, 55, 25);
      scoreGroup(section(*sv, {5, 233, 310, 151}, "客胜比分"), 218, 3, 4, 65, 60, 55, 25);
      // The end of the last section: 233 + 151.
      sv->setContentSize({bounds().width(), 384});
      break;
    }
    case 114: {
      // The single match's 25 scores: five a row, the "other" option first in each group.
      auto* sv = scrolling();
      // Here the "other" option is simply the first tile of its group, so the columns line up
      // without scoreGroup's indent. The 10, 5 and 10 tiles take the tags 200-209, 210-214 and
      // 215-224.
      const auto rows = [&](ui::View& s, int64_t first, int count) {
        for (int i = 0; i < count; ++i)
          addTile(s, {5 + (w5 + 5) * (i % 5), 25.0 + 42 * (i / 5), w5, h}, first + i, delegate);
      };
      rows(section(*sv, {5, 5, 310, 109}, "主胜比分"), 200, 10);
      rows(section(*sv, {5, 119, 310, 67}, "平比分"), 210, 5);
      rows(section(*sv, {5, 191, 310, 109}, "客胜比分"), 215, 10);
      sv->setContentSize({bounds().width(), 290});
      break;
    }
    case 123:
    case 113: {
      auto& s = section(*this, {5, 5, 310, 89}, nullptr);
      // The columns are fixed, not scaled: the fourth ends at 5 + 3 * 76.25 + 71.25 = 305, inside
      // the 310 a section has at 320 points.
      for (int i = 0; i < 8; ++i) addTile(s, {5 + 76.25 * (i % 4), 5.0 + 42 * (i / 4), 71.25, h}, 300 + i, delegate);
      break;
    }
    case 124:
    case 115: {
      auto& s = section(*this, {5, 5, 310, 89}, nullptr);
      for (int i = 0; i < 9; ++i) addTile(s, {5 + (w5 + 5) * (i % 5), 5.0 + 42 * (i / 5), w5, h}, 400 + i, delegate);
      break;
    }
    case 127: {
      auto* sv = scrolling();
      // `y` is where the next section starts. Each block moves it on by its own height plus 5, so
      // a short "unsupported" section pulls up the ones below it.
      double y = 5;
      if (entity.gameVisible & 2) {
        auto& s = section(*sv, {5, y, 310, 319}, "比分投注");
        // The three groups share one section, so their offsets add up: 25, then 25 + 3 * 42 = 151,
        // then 151 + 42 = 193.
        scoreGroup(s, 200, 3, 4, 5 + (w5 + 5), w5 + 5, w5, 25);
        scoreGroup(s, 213, 1, 4, 5 + (w5 + 5), w5 + 5, w5, 151);
        scoreGroup(s, 218, 3, 4, 5 + (w5 + 5), w5 + 5, w5, 193);
        y = 329;
      } else {
        unsupported(section(*sv, {5, y, 310, 70}, "比分投注"));
        y = 80;
      }
      const double w4 = (S - 40) / 4;
      if (entity.gameVisible & 4) {
        auto& s = section(*sv, {5, y, 310, 109}, "总进球投注");
        for (int i = 0; i < 8; ++i) addTile(s, {5 + (w4 + 5) * (i % 4), 25.0 + 42 * (i / 4), w4, h}, 300 + i, delegate);
        y += 114;
      } else {
        unsupported(section(*sv, {5, y, 310, 70}, "总进球投注"));
        y += 75;
      }
      if (entity.gameVisible & 8) {
        auto& s = section(*sv, {5, y, 310, 109}, "半全场投注");
        for (int i = 0; i < 9; ++i) addTile(s, {5 + (w5 + 5) * (i % 5), 25.0 + 42 * (i / 5), w5, h}, 400 + i, delegate);
        // The last section adds no gap after it: with all three plays on sale the content is 329 +
        // 114 + 109 = 552 high.
        y += 109;
      } else {
        unsupported(section(*sv, {5, y, 310, 70}, "半全场投注"));
        y += 75;
      }
      sv->setContentSize({bounds().width(), y});
      break;
    }
    default:
      break;
  }
}

// Callers count on null for an unknown tag: options beyond the grid, or chosen items that belong
// to another panel, are then passed over.
std::shared_ptr<YRKLTSportsLotteryCathecticItemView> YRKLTSportsLotteryPlayBaseView::tile(int64_t tag) const {
  for (const auto& t : tiles_)
    if (t->tag() == tag) return t;
  return nullptr;
}

// Compares pointers, not contents: changes made inside the match already shown do not refresh the
// tiles. A null match leaves the current one in place.
void YRKLTSportsLotteryPlayBaseView::setEntity(const YRKLTSportsEntityPtr& entity) {
  if (!entity || entity == entity_) return;
  entity_ = entity;
  layoutWithEntity(*entity_);
}

// Runs in two passes. Binding switches every tile it fills off, so that a reused panel drops the
// previous match's choices; only then are the chosen ones switched on. The other way round,
// binding would wipe them.
void YRKLTSportsLotteryPlayBaseView::layoutWithEntity(const YRKLTSportsLotteryEntity& entity) {
  const auto bind = [&](const std::optional<YRKLTCathecticList>& options, int64_t base) {
    if (!options) return;
    for (size_t i = 0; i < options->size(); ++i)
      if (auto t = tile(base + static_cast<int64_t>(i))) {
        t->setEntity((*options)[i]);
        t->setSelected(false);
      }
  };
  const int64_t game = gameTypeId_;
  if (game == 122 || game == 114 || game == 127) bind(entity.scoreData, 200);
  if (game == 123 || game == 113 || game == 127) bind(entity.totalGoalData, 300);
  if (game == 124 || game == 115 || game == 127) bind(entity.halfAndWholeData, 400);
  // The single match's goals and half/full options share the football tiles' tags but are
  // chosen under their own plays (113, 115).
  const std::vector<int64_t> plays = game == 127 ? std::vector<int64_t>{122, 123, 124} : std::vector<int64_t>{game};
  // The lookup gives null when nothing is chosen under a play. The tile is found by the item's own
  // tag, not its key, so an item must carry its tag before the panel opens.
  for (int64_t play : plays)
    if (const auto* chosen = entity.cathectic->cathecticItemsWithType(play))
      for (const auto& item : *chosen)
        if (auto t = tile(item->tag)) t->setSelected(true);
}

void YRKLTSportsLotteryPlayBaseView::cathecticItemViewSelectedEntity(YRKLTSportsLotteryCathecticItemView&, bool selected,
                                                                    const YRKLTCathecticItemPtr& item) {
  // An empty tile hands over a null item, and before the first setEntity there is no record to
  // edit; both leave everything unchanged.
  if (!entity_ || !item) return;
  if (selected) entity_->cathectic->addCathecticItem(item);
  else entity_->cathectic->removeCathecticItem(item);
}

}  // namespace yrk
