#pragma once
// The rows of the plate block (CMPlateExtendObject.h):
//
// CMPlateViewCell: one row of a small table, as wide as the screen; theme background 20, a
// 0.5-point separator at y 48.5 across the width (tag 101, colour 417) and a selected background
// of colour 353, 49 points high. `matrixCells` are the cells a list style made for it once.
//
// CMPlateHeaderCell: the caption of a group (made with its kind, the column titles it shows and
// the index path it is made for): in a container (tag 1010) as wide as the
// screen, 60 points high (the caption row's height, so that the titles below y 30 take presses):
// a dot icon at (5, 10, 10, 10); the
// title at (18, 0, 120, 30), font 14, colour 366 ("板块资金" on row 0, else "个股资金"; kind 0
// always "板块成分股"); "更多" at (w - 120, 0, 100, 30), right-aligned; an arrow at (w - 17, 9,
// 7, 12); the clear more button at (w - 50, 0, 50, 30), tagged with the index path's section; a
// line at the top (tag 101) and one at y 30 (tag 201), colour 417; and a column-title strip at
// (0, 30, w, 30), tag 1020, background 365, which shows the titles only in table sections 2 and
// 3. The titles are a view that the block keeps (its style wrote them once): the sort arrow of
// the block stays with them whichever cell shows them, and a cell used again for another block
// shows that block's titles, never the last one's. Clear selected background.
// The more button (moreBtnClick, by the button's tag):
//   2: records operation 1239 and opens the router's page kind 14 ("板块资金");
//   3: records operation 1145 and opens page kind 13 ("个股资金");
//   4: opens the capital page of the plate in `model` through the quote list routes
//      (goToPlateCapitalWithPlateItem: YRKSingleSVPlateViewController, plate row from the model's
//      code, name, previous close, price and type; titled with the name; plateReq on), pushed on
//      the current navigation controller, animated, and refreshed.
//   Any other tag does nothing; tag 4 without a model does nothing.
//
// The icons are drawn in place (a dot and a chevron in colour 366).
// Both cells follow "ThemeChangeNotification" (lines, separator and selected background).
// Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CMMatrixCellView.h"
#include "UIKit/Button.h"
#include "UIKit/IndexPath.h"
#include "UIKit/TableViewCell.h"
#include "YRKQuoteListStyle.h"
#include "YRKStockModel.h"

namespace yrk {

class CMPlateViewCell : public ui::TableViewCell {
  FND_CLASS(CMPlateViewCell)

 public:
  static constexpr int64_t kSeparatorTag = 101;
  static std::shared_ptr<CMPlateViewCell> make(const std::string& reuseIdentifier);
  explicit CMPlateViewCell(const std::string& reuseIdentifier);

  std::vector<std::shared_ptr<CMMatrixCellView>>& matrixCells() { return matrixCells_; }
  void recolour();

 private:
  std::vector<std::shared_ptr<CMMatrixCellView>> matrixCells_;
};

class CMPlateHeaderCell : public ui::TableViewCell {
  FND_CLASS(CMPlateHeaderCell)

 public:
  static constexpr int64_t kContainerTag = 1010;
  static constexpr int64_t kTitleStripTag = 1020;
  static constexpr int64_t kTopLineTag = 101;
  static constexpr int64_t kMiddleLineTag = 201;

  static std::shared_ptr<CMPlateHeaderCell> make(const std::string& reuseIdentifier, int64_t type,
                                                 const ui::ViewPtr& titles, const ui::IndexPath& indexPath);
  CMPlateHeaderCell(const std::string& reuseIdentifier, int64_t type);

  const std::shared_ptr<ui::Button>& moreBtn() const { return moreBtn_; }
  const std::shared_ptr<YRKStockModel>& model() const { return model_; }
  void setModel(std::shared_ptr<YRKStockModel> model) { model_ = std::move(model); }
  const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
  // Puts `titles` in the strip for table sections 2 and 3 and empties it for others or for no
  // titles (a cell used again in another section or for another block follows it).
  void showColumnTitlesForSection(const ui::ViewPtr& titles, int64_t section);
  void moreBtnClick();
  void recolour();

 private:
  void build(const ui::ViewPtr& titles, const ui::IndexPath& indexPath);

  int64_t type_;
  std::shared_ptr<ui::Button> moreBtn_;
  std::shared_ptr<YRKStockModel> model_;
  std::shared_ptr<ui::Label> titleLabel_;
};

}  // namespace yrk
