#pragma once
// YRKLTSportFastBetView: the fast-bet panel under the match live page's header: one or two lines
// of three option tiles (win, draw, loss; the same with the handicap) of the match watched. A tap
// on a tile adds or removes that option in the match's selected-options record (`entitys`), the
// very record the betting page shows for the match; the panel keeps no selection of its own and
// applies no limits (those are the betting page's).
//
// Kinds, fixed at creation: 0 both lines (75 high), 1 the plain line, 2 the handicap line (45).
// For a width W the tiles are c = floor((W - 50) / 3) wide and 30 high, at x 40, 40 + c, 40 + 2c;
// the plain line stands at y 10, the handicap line at y 10 (kind 2) or 40 (kind 0). Each line has
// its label at (17.5, y + 5, 15, 20): "0" on the plain line; the handicap ("%d", "+%d" above 0 on
// red, negative on blue, 0 keeping its colours) on the handicap line. Lines 1 point (225,193,141).
//
// Tile tags: plain 100-102 (play 128), handicap 110-112 (play 121), and 100-102 on the handicap
// line for the single match (111), whose win/draw/loss carries the handicap: that line shows the
// plain odds, and the entity's handicap analysis texts take the plain ones.
//
// setEntity fills the tiles and the handicap label from a match and marks the chosen options
// (selectCathecticItemWithData): every tile off, then each chosen option of play 111 (for the
// single match only), 121 and 128 turns on the tile of its tag; other plays are ignored.
//
// What a test reads: optionViews() (victory, tie, loss, then the handicap three; null where the
// line is not built), concedeLabel(), plainLabel(), fastbetType(). Main thread.

#include <array>
#include <cstdint>
#include <memory>

#include "UIKit/Label.h"
#include "UIKit/View.h"
#include "YRKLTSportsLotteryCathecticItemView.h"
#include "YRKLTSportsLotteryEntity.h"

namespace yrk {

class YRKLTSportFastBetView : public ui::View, public YRKLTCathecticItemViewDelegate {
  FND_CLASS(YRKLTSportFastBetView)

 public:
  static constexpr gfx::Color kLineColor = gfx::Color::fromRGB(225, 193, 141);
  static constexpr gfx::Color kNormalColor = gfx::Color::fromRGB(170, 127, 58);
  static constexpr gfx::Color kLabelColor = gfx::Color::fromRGB(226, 176, 91);
  static constexpr gfx::Color kNegativeColor = gfx::Color::fromRGB(59, 82, 162);
  static constexpr gfx::Color kPositiveColor = gfx::Color::fromRGB(220, 40, 5);
  // The panel's height for a kind.
  static double heightOfType(int32_t type) { return type == 0 ? 75 : 45; }

  static std::shared_ptr<YRKLTSportFastBetView> initWithFrame(const gfx::Rect& frame, int32_t type, int32_t lotteryId);
  YRKLTSportFastBetView(const gfx::Rect& frame, int32_t type, int32_t lotteryId);

  void setEntitys(const YRKLTSportsEntityPtr& entity) { entitys_ = entity; }
  const YRKLTSportsEntityPtr& entitys() const { return entitys_; }
  void setEntity(const YRKLTSportsEntityPtr& entity);
  void selectCathecticItemWithData(const YRKLTSportsLotteryCathectic& record);
  int32_t sportLotteryId() const { return sportLotteryId_; }
  void setSportLotteryId(int32_t id) { sportLotteryId_ = id; }
  int32_t fastbetType() const { return type_; }

  void cathecticItemViewSelectedEntity(YRKLTSportsLotteryCathecticItemView&, bool selected,
                                       const YRKLTCathecticItemPtr& item) override;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

  const std::array<std::shared_ptr<YRKLTSportsLotteryCathecticItemView>, 6>& optionViews() const { return views_; }
  const std::shared_ptr<ui::Label>& concedeLabel() const { return concedeLabel_; }
  const std::shared_ptr<ui::Label>& plainLabel() const { return plainLabel_; }

 private:
  void build();
  std::shared_ptr<ui::Label> makeLabel(double y);

  int32_t type_, sportLotteryId_;
  YRKLTSportsEntityPtr entitys_;
  // _victoryOddsView, _tieOddsView, _lossOddsView, _concedeVictoryOddsView, _concedeTieOddsView,
  // _concedeLossOddsView.
  std::array<std::shared_ptr<YRKLTSportsLotteryCathecticItemView>, 6> views_{};
  std::shared_ptr<ui::Label> plainLabel_, concedeLabel_;
  std::vector<gfx::Rect> lines_;  // the 1-point lines, drawn by drawRect
};

}  // namespace yrk
