#pragma once
// The label sets a matrix cell (CMMatrixCellView.h) takes for particular kinds of rows, besides
// the plain label and the security column it has itself. Every label is made on first use,
// tagged, and found again by its tag, so a cell the table reuses keeps it and only the text
// changes. Sets sharing a tag find each other's view: a cell uses one set of each pair only.
//
//  ComplexCell (W, H = the cell's size): a top title centred at (W/2, H/8) over two sub-titles
//    centred at W/4 and 3W/4 with their tops at H/2 (system 14, theme colour 206); or two
//    half-width labels (RGB 124, 135, 148).
//  PlateCell: plate tiles: a background image inset 3 left/right and 5 top/bottom behind a top
//    title and two sub-titles placed as above, white, system 16 / 15 / 14 by device model.
//  YRKTop10BrokerageCell: name at (10, 4) (system 14, 16 / 15 by device model, RGB 215, 227, 236)
//    over the code at (10, H/2 + 2) (system 12, RGB 148, 161, 176). Names of 7 characters or more
//    take the cell's width less 10.
// Main thread.

#include <memory>
#include <string>

#include "CMMatrixCellView.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"

namespace yrk {

namespace CMMatrixCellView_Kinds {
inline constexpr int64_t kTagTopTitle = 2334;
inline constexpr int64_t kTagSubTitle1 = 2335;
inline constexpr int64_t kTagSubTitle2 = 2336;
inline constexpr int64_t kTagLeftHalf = 2337;  // also the plate background image
inline constexpr int64_t kTagRightHalf = 2338;
inline constexpr int64_t kTagTop10Name = 2330;
inline constexpr int64_t kTagTop10Code = 2331;
}  // namespace CMMatrixCellView_Kinds

namespace CMMatrixCellView_ComplexCell {
std::shared_ptr<ui::Label> topTitleLabel(CMMatrixCellView& cell);
std::string topTitle(CMMatrixCellView& cell);
void setTopTitle(CMMatrixCellView& cell, const std::string& text);
std::shared_ptr<ui::Label> supt1Label(CMMatrixCellView& cell);
std::string subTitle1(CMMatrixCellView& cell);
void setSubTitle1(CMMatrixCellView& cell, const std::string& text);
std::shared_ptr<ui::Label> supt2Label(CMMatrixCellView& cell);
std::string subTitle2(CMMatrixCellView& cell);
void setSubTitle2(CMMatrixCellView& cell, const std::string& text);
std::shared_ptr<ui::Label> label1(CMMatrixCellView& cell);
std::shared_ptr<ui::Label> label2(CMMatrixCellView& cell);
}  // namespace CMMatrixCellView_ComplexCell

namespace CMMatrixCellView_PlateCell {
std::shared_ptr<ui::Label> plateTopTitleLabel(CMMatrixCellView& cell);
std::string plateTopTitle(CMMatrixCellView& cell);
void setPlateTopTitle(CMMatrixCellView& cell, const std::string& text);
std::shared_ptr<ui::ImageView> plateBgView(CMMatrixCellView& cell);
std::shared_ptr<ui::Label> plateSupt1Label(CMMatrixCellView& cell);
std::string plateSubTitle1(CMMatrixCellView& cell);
void setPlateSubTitle1(CMMatrixCellView& cell, const std::string& text);
std::shared_ptr<ui::Label> plateSupt2Label(CMMatrixCellView& cell);
std::string plateSubTitle2(CMMatrixCellView& cell);
void setPlateSubTitle2(CMMatrixCellView& cell, const std::string& text);
}  // namespace CMMatrixCellView_PlateCell

namespace CMMatrixCellView_YRKTop10BrokerageCell {
std::shared_ptr<ui::Label> labelTop10StockName(CMMatrixCellView& cell);
void setStockNameTopText(CMMatrixCellView& cell, const std::string& text);
std::string stockNameTopText(CMMatrixCellView& cell);
std::shared_ptr<ui::Label> labelTop10StockCode(CMMatrixCellView& cell);
void setStockTopCode(CMMatrixCellView& cell, const std::string& text);
std::string stockTopCode(CMMatrixCellView& cell);
}  // namespace CMMatrixCellView_YRKTop10BrokerageCell

}  // namespace yrk
