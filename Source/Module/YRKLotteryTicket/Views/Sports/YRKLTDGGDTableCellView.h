#pragma once
// YRKLTDGGDTableCellView: one match of the single-game fixed list. A 70-high white body: at the
// left a 70 x 70 block (match number, "HH:mm截止", the competition's badge on its colour, a small
// down arrow) whose tap opens or closes the analysis; right of it both teams with rank, "VS" and
// a right arrow, the tap opening the match's bet page. Below (shown while the row is 185 high) the
// analysis grid: 4 x 4 cells titled "投注比例", "历史交锋", "平均赔率", "最新概率", the ratio row on
// blue (handicap ratios, when the match offers the handicap play single) or orange; values only
// once an analysis is set ("%.2f%%" of the match's ratio, then the analysis lines of types 1-3 as
// sent, "-" for a value the line lacks); under it the strip "详细赛事分析 >>".
//
// setModel: the same match (by match id) again keeps the analysis; another match drops it, so a
// row reused for another match never shows the old match's figures. setAnalysisData takes lines
// of types 1, 2, 3 (a later line of a type replaces an earlier one), other types are ignored.
//
// What a test reads: valueTexts() (the 12 value cells, row by row), ratioBackground(), the
// labels. Main thread.

#include <memory>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "Graphics/Color.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/TableViewCell.h"
#include "UIKit/TextLayer.h"
#include "YRKLTMatchAnalysisReplies.h"
#include "YRKLTMatchListEntities.h"

namespace yrk {

class YRKLTDGGDTableCellView;

class YRKLTDGGDTableCellViewDelegate {
 public:
  virtual ~YRKLTDGGDTableCellViewDelegate() = default;
  virtual void dggdTableCellDidLeftBtnPressed(YRKLTDGGDTableCellView& cell) {}
  virtual void dggdTableCellDidRightBtnPressed(YRKLTDGGDTableCellView& cell) {}
  virtual void dggdTableCellExpandDetailBtnPressed(YRKLTDGGDTableCellView& cell) {}
};

class YRKLTDGGDTableCellView : public ui::TableViewCell {
  FND_CLASS(YRKLTDGGDTableCellView)

 public:
  static constexpr double kHeight = 70, kExpandedHeight = 185;
  static constexpr gfx::Color kHandicapRatioColor = gfx::Color::fromRGB(144, 205, 255);
  static constexpr gfx::Color kPlainRatioColor = gfx::Color::fromRGB(226, 176, 91);

  explicit YRKLTDGGDTableCellView(std::string reuseIdentifier);

  const std::shared_ptr<YRKLTMMatchItem>& model() const { return model_; }
  void setModel(const std::shared_ptr<YRKLTMMatchItem>& model);
  const std::shared_ptr<YRKLTInterface200SubType121101>& analysisData() const { return analysisData_; }
  void setAnalysisData(const std::shared_ptr<YRKLTInterface200SubType121101>& data);
  void setDelegate(const std::shared_ptr<YRKLTDGGDTableCellViewDelegate>& d) { delegate_ = d; }
  bool bExpand() const { return bExpand_; }
  void setBExpand(bool on) { bExpand_ = on; }
  const std::shared_ptr<ui::View>& expandView() const { return expandView_; }
  void updateLayout();
  void layoutSubviews() override;

  void leftPressed();
  void rightPressed();
  void detailPressed();

  // ---- what a test reads ----
  std::vector<std::string> valueTexts() const;
  gfx::Color ratioBackground() const;
  const std::shared_ptr<ui::Label>& homeName() const { return homeName_; }
  const std::shared_ptr<ui::Label>& awayName() const { return awayName_; }
  const std::shared_ptr<ui::Label>& eventsLabel() const { return eventsLabel_; }
  const std::shared_ptr<ui::TextLayer>& matchesLayer() const { return matchesLayer_; }
  const std::shared_ptr<ui::TextLayer>& closeTimeLayer() const { return closeTimeLayer_; }

 private:
  void renderBodyView();
  void renderExpandView();
  bool offersHandicap() const;

  std::shared_ptr<YRKLTMMatchItem> model_;
  std::shared_ptr<YRKLTInterface200SubType121101> analysisData_;
  std::weak_ptr<YRKLTDGGDTableCellViewDelegate> delegate_;
  bool bExpand_ = false;
  fnd::Value row0Values_, row1Values_, row2Values_, row3Values_;
  std::shared_ptr<ui::View> bodyView_, expandView_;
  std::shared_ptr<ui::TextLayer> matchesLayer_, closeTimeLayer_;
  std::shared_ptr<ui::Label> eventsLabel_, homeName_, awayName_, homeRank_, awayRank_, vs_;
  std::shared_ptr<ui::ImageView> angleView_, homeIcon_, awayIcon_;
  std::shared_ptr<ui::Layer> rightArrow_;
  std::vector<std::shared_ptr<ui::View>> ratioCells_;
  std::vector<std::shared_ptr<ui::TextLayer>> valueLayers_;
};

}  // namespace yrk
