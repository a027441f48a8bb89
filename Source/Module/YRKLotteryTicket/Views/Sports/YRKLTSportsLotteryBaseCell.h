#pragma once
// The row of one match on the match-list bet page, for the current play: on the left the match
// column (number, "%@截止", the league on its colour, the arrow of the analysis row: down while
// closed, up while open, whoever changed it), at the top
// right the two sides with their table positions around a centre mark ("VS" or the handicap),
// below them the play's option area.
//
// Plays whose options fit in a row (128, 121, 111, 112) show one option tile per option, tagged
// with the option's tag (100-102, 110-112, 100-102, 120-123) and bound to the match's items;
// a tap goes through the row: the page may refuse turning a tile on (the most matches), the
// option goes into the match's record, and the page hears of it. Plays with many options (122,
// 123, 124 and the single-match 114, 113, 115) show one button that opens the option page; once
// options were chosen there (`refresh`) it lists their keys without spaces ("1:0 2:1").
//
// The mixed play (127) shows the result and the handicap tiles on two lines (each line only
// while its play is on sale, else "不支持该种玩法"), and, once options of the other plays were
// chosen on the option page, an extra line listing them ("1:0 2:1,2球,3-1"); the row is then
// 30 points taller.
//
// Sizes: content 71 (teams 35, options 35), row 74; the mixed play 102 (options 66), row 105.
// Each play names its row class: YRKLTSportsLotteryNormalCell (128), ...ConcedeCell (121),
// ...BDNormalCell (111), ...BDOddEvenCell (112), ...ScoreCell (122), ...TotalGoalCell (123),
// ...HalfAndWholeCell (124) with the single-match ...BDScoreCell (114), ...BDTotalGoalCell (113),
// ...BDHalfAndWholeCell (115) under them, and ...CombineCell (127); the page and the option page
// make their rows by that name.
// Texts reach the views as plain text only. Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/TextLayer.h"
#include "YRKLTSportsLotteryAccordionView.h"
#include "YRKLTSportsLotteryCathecticItemView.h"
#include "YRKLTSportsLotteryEntity.h"

namespace yrk {

class YRKLTSportsLotteryBaseCell;

class YRKLTSportsLotteryBaseCellDelegate {
 public:
  virtual ~YRKLTSportsLotteryBaseCellDelegate() = default;
  virtual bool lotteryCellCanSelectCathecticItemView(YRKLTSportsLotteryBaseCell& cell,
                                                     YRKLTSportsLotteryCathecticItemView& tile) = 0;
  virtual void lotteryCellSelected(YRKLTSportsLotteryBaseCell& cell, bool selected,
                                   YRKLTSportsLotteryCathecticItemView& tile) = 0;
};

class YRKLTSportsLotteryBaseCell : public YRKLTSportsLotteryAccordionCell, public YRKLTCathecticItemViewDelegate {
  FND_CLASS(YRKLTSportsLotteryBaseCell)

 public:
  static constexpr double kContentHeight = 71, kTeamHeight = 35;
  static double heightForCathecticContentView() { return kContentHeight - kTeamHeight - 1; }
  static double heightForCell() { return kContentHeight + 3; }
  // The row's own content height (the mixed play's is taller).
  virtual double contentHeight() const { return kContentHeight; }

  explicit YRKLTSportsLotteryBaseCell(std::string reuseIdentifier = {});
  // Builds the frame; the factories call it once the row's class is complete.
  void build();
  // The row of the class a play names (YRKLTSportsLotteryNormalCell ... YRKLTSportsLotteryCombineCell);
  // none for another name.
  static std::shared_ptr<YRKLTSportsLotteryBaseCell> makeRowOfClass(const std::string& className,
                                                                    const std::string& reuseIdentifier = {});
  // The row class of a game (128, 121, 111, 112, 122, 123, 124, 114, 113, 115, 127), "" for another.
  static std::string rowClassOfGame(int64_t gameTypeId);
  static std::shared_ptr<YRKLTSportsLotteryBaseCell> makeRow(int64_t gameTypeId, const std::string& reuseIdentifier = {});
  // The row height of a row class: 105 for the mixed play's, else 74.
  static double heightForCellOfClass(const std::string& className);

  virtual int64_t gameTypeId() const { return 0; }
  const YRKLTSportsEntityPtr& entity() const { return entity_; }
  virtual void setEntity(const YRKLTSportsEntityPtr& entity);
  void setCathectic(const std::shared_ptr<YRKLTSportsLotteryCathectic>& cathectic);
  void setHighlightString(const std::string& text, gfx::Color color);
  void setCellDelegate(const std::shared_ptr<YRKLTSportsLotteryBaseCellDelegate>& d) { cellDelegate_ = d; }
  bool disabled() const { return disabled_; }
  virtual void setDisabled(bool on) { disabled_ = on; }

  bool cathecticItemViewCanSelectWithEntity(YRKLTSportsLotteryCathecticItemView& tile,
                                            const YRKLTCathecticItemPtr& item) override;
  void cathecticItemViewSelectedEntity(YRKLTSportsLotteryCathecticItemView& tile, bool selected,
                                       const YRKLTCathecticItemPtr& item) override;

  // What a test reads.
  const std::shared_ptr<ui::TextLayer>& matchesLayer() const { return matchesLayer_; }
  const std::shared_ptr<ui::TextLayer>& closeTimeLayer() const { return closeTimeLayer_; }
  const std::shared_ptr<ui::Label>& eventsLabel() const { return eventsLabel_; }
  const std::shared_ptr<ui::TextLayer>& hostTeamLayer() const { return hostTeamLayer_; }
  const std::shared_ptr<ui::TextLayer>& guestTeamLayer() const { return guestTeamLayer_; }
  const std::shared_ptr<ui::TextLayer>& highlightLayer() const { return highlightLayer_; }
  const std::shared_ptr<ui::ImageView>& hotView() const { return hotView_; }
  const std::shared_ptr<ui::Button>& leftPart() const { return leftPart_; }
  const std::shared_ptr<ui::Button>& teamsPart() const { return teamsPart_; }
  // The arrow of the analysis row: down while it is closed, up while open.
  const std::shared_ptr<ui::ImageView>& angleView() const { return angleView_; }

 protected:
  virtual void initCathecticContentView(ui::View& area) {}
  // The end of build: what a row changes of the frame.
  virtual void didBuild() {}
  virtual void selectCathecticItemWithData(const YRKLTSportsLotteryCathectic&) {}
  void expandTagChanged() override;
  double unit() const { return unit_; }
  double width() const { return width_; }
  // One tile per tag across `area` (tile-row rule), the row as their delegate.
  std::vector<std::shared_ptr<YRKLTSportsLotteryCathecticItemView>> addTiles(ui::View& area,
                                                                              const std::vector<int64_t>& tags);
  const std::shared_ptr<ui::ImageView>& contentView1() const { return contentView1_; }
  const std::shared_ptr<ui::Layer>& leftSeparator() const { return leftSeparator_; }

 private:
  void placeSides();

  double unit_ = 1, width_ = 320;
  std::shared_ptr<ui::Layer> leftSeparator_;
  YRKLTSportsEntityPtr entity_;
  bool disabled_ = false;
  std::weak_ptr<YRKLTSportsLotteryBaseCellDelegate> cellDelegate_;
  std::shared_ptr<ui::ImageView> contentView1_, hotView_, angleView_;
  std::shared_ptr<ui::Button> leftPart_, teamsPart_;
  std::shared_ptr<ui::TextLayer> matchesLayer_, closeTimeLayer_, hostRankingLayer_, hostTeamLayer_, highlightLayer_,
      guestTeamLayer_, guestRankingLayer_;
  std::shared_ptr<ui::Label> eventsLabel_;
};

// The rows of tiles: 128, 121, 111 (three) and 112 (four).
class YRKLTSportsLotteryTileRowCell : public YRKLTSportsLotteryBaseCell {
  FND_CLASS(YRKLTSportsLotteryTileRowCell)

 public:
  YRKLTSportsLotteryTileRowCell(int64_t gameTypeId, std::string reuseIdentifier);
  int64_t gameTypeId() const override { return gameTypeId_; }
  void setEntity(const YRKLTSportsEntityPtr& entity) override;
  const std::vector<std::shared_ptr<YRKLTSportsLotteryCathecticItemView>>& tiles() const { return tiles_; }

 protected:
  void initCathecticContentView(ui::View& area) override;
  void selectCathecticItemWithData(const YRKLTSportsLotteryCathectic& record) override;

 private:
  int64_t gameTypeId_;
  std::vector<std::shared_ptr<YRKLTSportsLotteryCathecticItemView>> tiles_;
};

#define YRKLT_SPORTS_TILE_ROW(Class, game)                                                  \
  class Class : public YRKLTSportsLotteryTileRowCell {                                      \
    FND_CLASS(Class)                                                                        \
                                                                                            \
   public:                                                                                  \
    explicit Class(std::string reuseIdentifier = {})                                        \
        : YRKLTSportsLotteryTileRowCell(game, std::move(reuseIdentifier)) {}                \
  };
YRKLT_SPORTS_TILE_ROW(YRKLTSportsLotteryNormalCell, 128)
YRKLT_SPORTS_TILE_ROW(YRKLTSportsLotteryConcedeCell, 121)
YRKLT_SPORTS_TILE_ROW(YRKLTSportsLotteryBDNormalCell, 111)
YRKLT_SPORTS_TILE_ROW(YRKLTSportsLotteryBDOddEvenCell, 112)
#undef YRKLT_SPORTS_TILE_ROW

// The rows of one button to the option page: 122, 123, 124, 114, 113, 115.
class YRKLTSportsLotteryButtonRowCell : public YRKLTSportsLotteryBaseCell {
  FND_CLASS(YRKLTSportsLotteryButtonRowCell)

 public:
  YRKLTSportsLotteryButtonRowCell(int64_t gameTypeId, std::string reuseIdentifier);
  int64_t gameTypeId() const override { return gameTypeId_; }
  void refresh() override;
  void revert() override;
  void setDisabled(bool on) override;
  std::string defaultTitle() const;
  const std::shared_ptr<ui::Button>& button() const { return button_; }

 protected:
  void initCathecticContentView(ui::View& area) override;

 private:
  int64_t gameTypeId_;
  std::shared_ptr<ui::Button> button_;
};

// The football plays' button rows; the single-match ones (114, 113, 115) are their subclasses.
#define YRKLT_SPORTS_BUTTON_ROW(Class, Base, game)                                          \
  class Class : public Base {                                                               \
    FND_CLASS(Class)                                                                        \
                                                                                            \
   public:                                                                                  \
    explicit Class(std::string reuseIdentifier = {}) : Base(game, std::move(reuseIdentifier)) {} \
                                                                                            \
   protected:                                                                               \
    Class(int64_t gameTypeId, std::string reuseIdentifier)                                  \
        : Base(gameTypeId, std::move(reuseIdentifier)) {}                                   \
  };
YRKLT_SPORTS_BUTTON_ROW(YRKLTSportsLotteryScoreCell, YRKLTSportsLotteryButtonRowCell, 122)
YRKLT_SPORTS_BUTTON_ROW(YRKLTSportsLotteryTotalGoalCell, YRKLTSportsLotteryButtonRowCell, 123)
YRKLT_SPORTS_BUTTON_ROW(YRKLTSportsLotteryHalfAndWholeCell, YRKLTSportsLotteryButtonRowCell, 124)
YRKLT_SPORTS_BUTTON_ROW(YRKLTSportsLotteryBDScoreCell, YRKLTSportsLotteryScoreCell, 114)
YRKLT_SPORTS_BUTTON_ROW(YRKLTSportsLotteryBDTotalGoalCell, YRKLTSportsLotteryTotalGoalCell, 113)
YRKLT_SPORTS_BUTTON_ROW(YRKLTSportsLotteryBDHalfAndWholeCell, YRKLTSportsLotteryHalfAndWholeCell, 115)
#undef YRKLT_SPORTS_BUTTON_ROW

// The mixed play's row: result tiles 100-102 above, handicap tiles 110-112 below.
class YRKLTSportsLotteryCombineCell : public YRKLTSportsLotteryBaseCell {
  FND_CLASS(YRKLTSportsLotteryCombineCell)

 public:
  static constexpr double kCombineHeight = 102, kExtraHeight = 30;
  static double heightForCell() { return kCombineHeight + 3; }
  explicit YRKLTSportsLotteryCombineCell(std::string reuseIdentifier = {});
  int64_t gameTypeId() const override { return 127; }
  double contentHeight() const override { return kCombineHeight; }
  void setEntity(const YRKLTSportsEntityPtr& entity) override;
  void refresh() override;
  void revert() override;
  // Makes `d` the delegate of all six tiles (the option page takes their taps itself).
  void setTilesDelegate(const std::shared_ptr<YRKLTCathecticItemViewDelegate>& d);
  // The keys of the score, goals and half/full options chosen, spaces removed.
  std::string getCathecticString() const;

  const std::vector<std::shared_ptr<YRKLTSportsLotteryCathecticItemView>>& normalTiles() const { return normalTiles_; }
  const std::vector<std::shared_ptr<YRKLTSportsLotteryCathecticItemView>>& concedeTiles() const { return concedeTiles_; }
  const std::shared_ptr<ui::Label>& concedePointsLabel() const { return concedePointsLabel_; }
  const std::shared_ptr<ui::Label>& normalUnsupported() const { return normalUnsupported_; }
  const std::shared_ptr<ui::Label>& concedeUnsupported() const { return concedeUnsupported_; }
  // The extra line's button; none before the first refresh.
  const std::shared_ptr<ui::Button>& extraButton() const { return extraButton_; }

 protected:
  void initCathecticContentView(ui::View& area) override;
  void didBuild() override;
  void selectCathecticItemWithData(const YRKLTSportsLotteryCathectic& record) override;

 private:
  void placeLeftPart(bool tall);

  std::vector<std::shared_ptr<YRKLTSportsLotteryCathecticItemView>> normalTiles_, concedeTiles_;
  std::shared_ptr<ui::View> normalContainer_, concedeContainer_, extraLine_;
  std::shared_ptr<ui::Label> concedePointsLabel_, normalUnsupported_, concedeUnsupported_;
  std::shared_ptr<ui::Button> extraButton_;
};

}  // namespace yrk
