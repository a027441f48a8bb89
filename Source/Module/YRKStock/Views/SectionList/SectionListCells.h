#pragma once
// The rows of the sectioned market overviews.
//
// CMStockListViewCell: a stock or index row; five clear labels in the content view (name, latest
// price, value column, the margin-trading badge "R" and the note mark "*"). The overview places
// and fills them (MarketSectionListView::UpdateCellByStockData). An empty lending text also
// removes the badge's border; a lending colour gives it a 1-point border of that colour.
//
// HSPlantListViewCell: a plate row; plate name, ranking value, and the leading member's name and
// figures over a coloured box. Highlighting or selecting the row keeps the box's colour.
//
// IndexBoardLineView: one table row of up to three index boards (items 3 × row .. 3 × row + 2 of
// the list), with thin lines between them. A tap on a board reaches the delegate's
// stockBoardClicked with the board.
//
// Font sizes follow the device model ("iPhone7,1" / "iPhone7,2" / other). Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CMStockBoard.h"
#include "UIKit/IndexPath.h"
#include "UIKit/Control.h"
#include "UIKit/Label.h"
#include "UIKit/TableViewCell.h"
#include "UIKit/View.h"
#include "YRKStockListItem.h"

namespace yrk {

class CMStockListViewCell : public ui::TableViewCell {
  FND_CLASS(CMStockListViewCell)

 public:
  static constexpr uint64_t kSelectedBackgroundColorID = 17;

  explicit CMStockListViewCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
                               std::string reuseIdentifier = "Cell");

  void setnameLabelFrame(const gfx::Rect& frame) { nameLabel_->setFrame(frame); }
  void setpriceLabelFrame(const gfx::Rect& frame) { priceLabel_->setFrame(frame); }
  void setzfLabelFrame(const gfx::Rect& frame) { zfLabel_->setFrame(frame); }

  void setNameLabelStr(const std::string& text) { nameLabel_->setText(text); }
  void setpriceLabelStr(const std::string& text) { priceLabel_->setText(text); }
  void setzfLabelStr(const std::string& text) { zfLabel_->setText(text); }
  void setMineLabelStr(const std::string& text) { mineLabel_->setText(text); }
  void setLendingLabelStr(const std::string& text);

  void setNameLabelClr(gfx::Color color) { nameLabel_->setTextColor(color); }
  void setpriceLabelClr(gfx::Color color) { priceLabel_->setTextColor(color); }
  void setzfLabelClr(gfx::Color color) { zfLabel_->setTextColor(color); }
  void setMineLabelClr(gfx::Color color) { mineLabel_->setTextColor(color); }
  void setLendingLabelClr(gfx::Color color);

  // A fresh selected-background view of theme colour 17.
  void resetSelectedBackground();

  const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
  const std::shared_ptr<ui::Label>& priceLabel() const { return priceLabel_; }
  const std::shared_ptr<ui::Label>& zfLabel() const { return zfLabel_; }
  const std::shared_ptr<ui::Label>& lendingLabel() const { return lendingLabel_; }
  const std::shared_ptr<ui::Label>& mineLabel() const { return mineLabel_; }

 private:
  std::shared_ptr<ui::Label> nameLabel_, priceLabel_, zfLabel_, lendingLabel_, mineLabel_;
};

class HSPlantListViewCell : public ui::TableViewCell {
  FND_CLASS(HSPlantListViewCell)

 public:
  explicit HSPlantListViewCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
                               std::string reuseIdentifier = "PlateCell");

  void setCodeNameFrame(const gfx::Rect& frame) { codeName_->setFrame(frame); }
  void setZflabelFrame(const gfx::Rect& frame) { zflabel_->setFrame(frame); }
  void setPlantNameFrame(const gfx::Rect& frame) { plantName_->setFrame(frame); }
  void setplantZDAndZFFrame(const gfx::Rect& frame) { plantZDAndZF_->setFrame(frame); }
  void setPlateLeaderBGViewFrame(const gfx::Rect& frame) { plateLeaderBGView_->setFrame(frame); }

  void setCodeNameStr(const std::string& text) { codeName_->setText(text); }
  void setzfLabelStr(const std::string& text) { zflabel_->setText(text); }
  void setPlantNameStr(const std::string& text) { plantName_->setText(text); }
  void setPlantZDAndZFStr(const std::string& text) { plantZDAndZF_->setText(text); }
  void setCodeNameClr(gfx::Color color) { codeName_->setTextColor(color); }
  void setzfLabelStrClr(gfx::Color color) { zflabel_->setTextColor(color); }
  void setPlateLeaderBGColor(gfx::Color color) { plateLeaderBGView_->setBackgroundColor(color); }
  // A reused row of a section still waiting shows nothing of its earlier plate.
  void showNoPlate() {
    setCodeNameStr("");
    setzfLabelStr("");
    setPlantNameStr("");
    setPlantZDAndZFStr("");
    setPlateLeaderBGColor(gfx::Color::clear());
  }

  void resetSelectedBackground();

  // The base changes the state; the leader box keeps its colour.
  void setHighlighted(bool highlighted, bool animated) override;
  void setSelected(bool selected, bool animated) override;

  const std::shared_ptr<ui::Label>& codeName() const { return codeName_; }
  const std::shared_ptr<ui::Label>& zflabel() const { return zflabel_; }
  const std::shared_ptr<ui::Label>& plantName() const { return plantName_; }
  const std::shared_ptr<ui::Label>& plantZDAndZF() const { return plantZDAndZF_; }
  const ui::ViewPtr& plateLeaderBGView() const { return plateLeaderBGView_; }

 private:
  std::shared_ptr<ui::Label> codeName_, zflabel_, plantName_, plantZDAndZF_;
  ui::ViewPtr plateLeaderBGView_;
};

class IndexBoardLineView : public ui::View {
  FND_CLASS(IndexBoardLineView)

 public:
  static constexpr uint64_t kSeparatorColorID = 353;

  // Up to three index boards (CMStockBoard, style 3) of the items of the row of `indexPath`
  // (items 0-2 without one), with the lines between them; a tap on a board reaches `delegate`.
  IndexBoardLineView(const gfx::Rect& frame, const std::vector<std::shared_ptr<YRKStockListItem>>& data,
                     std::optional<ui::IndexPath> indexPath, std::weak_ptr<CMStockBoardDelegate> delegate);

  const std::vector<std::shared_ptr<CMStockBoard>>& boards() const { return boards_; }
  const std::vector<ui::ViewPtr>& separators() const { return separators_; }

 private:
  std::vector<std::shared_ptr<CMStockBoard>> boards_;
  std::vector<ui::ViewPtr> separators_;
};

}  // namespace yrk
