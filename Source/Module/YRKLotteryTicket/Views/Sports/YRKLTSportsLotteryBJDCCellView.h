#pragma once
// The match rows of a sports plan's content: one match (YRKLTMatchBetInfo) per row with its
// number, teams, banker mark and score in a title row, then one row per play bet on it.
//
// YRKLTSportsLotteryBJDCCellView: title row 35 high (number, "胆" when a banker, host " VS "
// guest, the score or "-- : --"), then per play of `options`:
//   style one (111 "胜平负", 112 "上下单双", 121 "让球(%d)", 128 "胜平负", 131 "胜负", 132 "让分(%d)",
//     134 "大小分(%d)"): 30 high; every option as a tile "<name><odds %.2f>", the chosen ones on,
//     a winning option that was chosen on the win background, one not chosen in orange; the tiles
//     only when the play's ";" parts (the empty trailing one counted) are 3 (131, 132, 134), 4
//     (111, 121, 128) or 5 (112).
//   style two (113/123 "总进球", 114/122 "比分", 115/124 "半全场" six a line, 133 "胜分差" four a
//     line): only the chosen options' names, the winning ones in orange, 20 x lines + 30 high.
//   Each play ends with its result and "SP:<sp>", or "- -" before the draw. Other plays: no row.
// Row height: 38 + the plays' rows. A finished match shows its score even when a side scored
// none: the score shows when either side scored or a play of the match has its result.
//
// YRKLTSportsLotteryBJDC_SXDS_CellView (112) lays its tiles 51 apart in an 11-point font, the
// basketball row (JCLQ) 102 apart; the football row (JCZQ) is the single-match row. The pools'
// row is YRKLTSportsLotteryZCCellView. `generateView` of YRKLTSportsLotteryBaseSportsCellView
// picks the class by play id. Main thread.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "Graphics/AttributedString.h"
#include "UIKit/View.h"
#include "YRKLTLotteryCells.h"

namespace ui {
class Button;
class TextLayer;
class ImageView;
class Label;
}  // namespace ui

namespace yrk {

struct YRKLTMatchBetInfo;
class YRKLTSportsLotteryCathecticItemView;

namespace YRKLTSportsBetLine {
enum class Style { None, One, Two };
Style styleOf(int64_t play);
// The row title of a play ("" for none).
std::string titleOf(int64_t play, int32_t rqs);
// The ";" parts a style-one play needs before its tiles are drawn (0 for other plays).
size_t partsNeeded(int64_t play);
// The options of a style-two row per line.
size_t perLine(int64_t play);
// The ";" parts of an option text, the empty trailing part included, each split at ",".
std::vector<std::vector<std::string>> partsOf(const std::string& optionStr);
// The score line of the title row.
std::string scoreText(const YRKLTMatchBetInfo& match);
// The text of a style-two row: names with a blank after each, a line break after every `perLine`
// parts but the last; the winning names' ranges (UTF-16).
gfx::AttributedString styleTwoText(const std::string& optionStr, size_t perLine, gfx::Color text, gfx::Color hit);
double rowHeight(int64_t play, const std::string& optionStr);
}  // namespace YRKLTSportsBetLine

// The base of a plan's match rows: picks the row class by the plan's game (the pools 101-104,
// the single matches 111-115, the football 121-123, 127, 128, the basketball 131-135) and makes
// it at the screen's width and the height of its class for the data; another game gets a base
// row of height 0, which shows nothing.
class YRKLTSportsLotteryBaseSportsCellView : public ui::View, public YRKLTMainViewDelegate {
  FND_CLASS(YRKLTSportsLotteryBaseSportsCellView)

 public:
  explicit YRKLTSportsLotteryBaseSportsCellView(const gfx::Rect& frame = {}) : ui::View(frame) {}
  static std::shared_ptr<YRKLTSportsLotteryBaseSportsCellView> generateView(int64_t game, const fnd::Value& data);
  static bool hasView(int64_t game);
  static double commonCellHeight(const fnd::Value& data, int64_t game);
  static double commonCellHeight(const fnd::Value&) { return 0; }
  void updateData(const fnd::Value&) override {}
};

// The football pools' row, 30 high: number, home "VS" away, the options the plan chose ("3 1 0",
// the winning one orange when chosen), the score and the winning option (both "- -" before the
// draw).
class YRKLTSportsLotteryZCCellView : public YRKLTSportsLotteryBaseSportsCellView {
  FND_CLASS(YRKLTSportsLotteryZCCellView)

 public:
  explicit YRKLTSportsLotteryZCCellView(const gfx::Rect& frame = {});
  static std::shared_ptr<YRKLTSportsLotteryZCCellView> generateView();
  static double commonCellHeight(const fnd::Value&) { return 30; }
  // The spans of the number, the match, the options, the score and the result, which a title row
  // over the rows lines up with.
  struct Column {
    double x, width;
  };
  static std::array<Column, 5> columns() { return {{{5, 30}, {36, 150}, {186, 45}, {231, 45}, {276, 45}}}; }
  // `data` holds the match (an object value); the same match again changes nothing.
  void updateData(const fnd::Value& data) override;
  const std::shared_ptr<YRKLTMatchBetInfo>& curData() const { return curData_; }

  std::shared_ptr<ui::Label> matchesLabel() const { return matchesLabel_; }
  std::shared_ptr<ui::Label> hostTeamLabel() const { return hostTeamLabel_; }
  std::shared_ptr<ui::Label> guestTeamLabel() const { return guestTeamLabel_; }
  std::shared_ptr<ui::Label> scoreLabel() const { return scoreLabel_; }
  std::shared_ptr<ui::Label> resultLabel() const { return resultLabel_; }
  std::shared_ptr<ui::TextLayer> optionLayer() const { return optionLayer_; }

 private:
  std::shared_ptr<YRKLTMatchBetInfo> curData_;
  std::shared_ptr<ui::Label> matchesLabel_, hostTeamLabel_, guestTeamLabel_, scoreLabel_, resultLabel_;
  std::shared_ptr<ui::TextLayer> optionLayer_;
};

class YRKLTSportsLotteryBJDCCellView : public YRKLTSportsLotteryBaseSportsCellView {
  FND_CLASS(YRKLTSportsLotteryBJDCCellView)

 public:
  explicit YRKLTSportsLotteryBJDCCellView(const gfx::Rect& frame = {});
  static std::shared_ptr<YRKLTSportsLotteryBJDCCellView> generateView();
  static double commonCellHeight(const fnd::Value& data);

  // `data` holds the match (an object value).
  void updateData(const fnd::Value& data) override;
  const std::shared_ptr<YRKLTMatchBetInfo>& curData() const { return curData_; }

  std::shared_ptr<ui::Label> matchesLable() const { return matchesLable_; }
  std::shared_ptr<ui::Label> hostTeamLayer() const { return hostTeamLayer_; }
  std::shared_ptr<ui::Label> guestTeamLayer() const { return guestTeamLayer_; }
  std::shared_ptr<ui::Label> rqsLayer() const { return rqsLayer_; }
  std::shared_ptr<ui::Label> resultLayer() const { return resultLayer_; }
  std::shared_ptr<ui::Button> markButton() const { return markButton_; }
  std::shared_ptr<ui::View> dataView() const { return dataView_; }

 protected:
  struct ItemLayout {
    double x0, step, width;
    std::optional<double> fontSize;
    bool lineOver;
  };
  virtual ItemLayout itemLayout() const { return {45, 68, 67, std::nullopt, false}; }

 private:
  void drawSportsCellTitleCell();
  void drawSportsCellStyleOne(int64_t play, const std::string& optionStr, const std::string& result,
                              const std::string& resultSp, bool last);
  void drawSportsCellStyleTwo(int64_t play, const std::string& optionStr, const std::string& result,
                              const std::string& resultSp, bool last);
  void drawSportsCellStyleOneItem(const std::vector<std::string>& part, size_t k, ui::View& row);

  std::shared_ptr<YRKLTMatchBetInfo> curData_;
  std::shared_ptr<ui::ImageView> mainView_;
  std::shared_ptr<ui::View> dataView_;
  std::shared_ptr<ui::Label> matchesLable_, hostTeamLayer_, guestTeamLayer_, rqsLayer_, resultLayer_;
  std::shared_ptr<ui::Button> markButton_;
  double curOriginY_ = 0;
};

class YRKLTSportsLotteryBJDC_SXDS_CellView : public YRKLTSportsLotteryBJDCCellView {
  FND_CLASS(YRKLTSportsLotteryBJDC_SXDS_CellView)

 public:
  using YRKLTSportsLotteryBJDCCellView::YRKLTSportsLotteryBJDCCellView;

 protected:
  ItemLayout itemLayout() const override { return {45, 51, 51, 11, true}; }
};

class YRKLTSportsLotteryJCZQCellView : public YRKLTSportsLotteryBJDCCellView {
  FND_CLASS(YRKLTSportsLotteryJCZQCellView)

 public:
  using YRKLTSportsLotteryBJDCCellView::YRKLTSportsLotteryBJDCCellView;
};

// Basketball's plays have two or three options: their tiles stand 102 apart, 101 wide.
class YRKLTSportsLotteryJCLQCellView : public YRKLTSportsLotteryBJDCCellView {
  FND_CLASS(YRKLTSportsLotteryJCLQCellView)

 public:
  using YRKLTSportsLotteryBJDCCellView::YRKLTSportsLotteryBJDCCellView;

 protected:
  ItemLayout itemLayout() const override { return {45, 102, 101, std::nullopt, false}; }
};

}  // namespace yrk
