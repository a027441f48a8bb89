#pragma once
// The cells of the handicap page.
//
//   PanKouCellItemData  the two formatted values of one handicap row and their colours (theme
//                       colour ids), built afresh each time the row shows.
//   PanKouCell          one handicap row ("pankoucellidentifier", 30 high): with W the width,
//                       h = W/2, n = 0.4h, v = 0.6h - 10: leftName (10, 0, n - 10, 30), leftValue
//                       (n, 0, v, 30) right-aligned, rightName (h + 10, 0, n - 10, 30), rightValue
//                       (h + n, 0, v, 30) right-aligned; bold system 14, clear backgrounds. It
//                       draws its grid in colour 417: vertical lines 0.6 wide from 3 points above
//                       the top to the bottom at 1, 1 + b, 1 + b + c, 1 + 2b + c and W - 2 (b, c
//                       the whole parts of 0.4 and 0.6 of W/2), and a 0.5 line along the bottom.
//   PanKouHeaderCell    the column header of the trade list ("headercellidentifier"): "时间",
//                       "价格", "成交量" in thirds of the screen width, 25 high, centred, bold 14
//                       in colour 40401, each boxed by a 0.6 border in colour 417.
//   MinDealCell         one trade ("mincellidentifier"): time at (35, 0, g, t), price at
//                       (g + 35, 0, g, t), volume right-aligned at (2g, 0, g - 30, t); g a third of
//                       the table width, t the cap height plus x-height of bold 14.
//
// None of the cells shows a selection; the handicap and trade rows keep a dark selected
// background (RGB 54, 54, 54) for a table that selects. Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "UIKit/Label.h"
#include "UIKit/TableViewCell.h"

namespace yrk {

// The current theme's colour of an id (black when the theme has none).
gfx::Color panKouThemeColor(uint32_t colorID);

struct PanKouCellItemData {
  std::string leftString;
  std::string rightString;
  uint32_t leftColor = 0;
  uint32_t rightColor = 0;

  bool operator==(const PanKouCellItemData&) const = default;
};

class PanKouCell : public ui::TableViewCell {
  FND_CLASS(PanKouCell)

 public:
  static constexpr const char* kIdentifier = "pankoucellidentifier";
  static constexpr double kHeight = 30;

  explicit PanKouCell(double width);

  void setLeftName(const std::string& text, uint32_t colorID) { set(*leftName_, text, colorID); }
  void setRightName(const std::string& text, uint32_t colorID) { set(*rightName_, text, colorID); }
  void setLeftValue(const std::string& text, uint32_t colorID) { set(*leftValue_, text, colorID); }
  void setRightValue(const std::string& text, uint32_t colorID) { set(*rightValue_, text, colorID); }

  const std::shared_ptr<ui::Label>& leftName() const { return leftName_; }
  const std::shared_ptr<ui::Label>& leftValue() const { return leftValue_; }
  const std::shared_ptr<ui::Label>& rightName() const { return rightName_; }
  const std::shared_ptr<ui::Label>& rightValue() const { return rightValue_; }

  void layoutSubviews() override;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  static void set(ui::Label& label, const std::string& text, uint32_t colorID);

  std::shared_ptr<ui::Label> leftName_, leftValue_, rightName_, rightValue_;
};

class PanKouHeaderCell : public ui::TableViewCell {
  FND_CLASS(PanKouHeaderCell)

 public:
  static constexpr const char* kIdentifier = "headercellidentifier";
  static constexpr double kHeight = 25;

  PanKouHeaderCell();
  const std::shared_ptr<ui::Label>& label(int i) const { return labels_[i]; }
  void updateColors();

 private:
  std::shared_ptr<ui::Label> labels_[3];
};

class MinDealCell : public ui::TableViewCell {
  FND_CLASS(MinDealCell)

 public:
  static constexpr const char* kIdentifier = "mincellidentifier";

  explicit MinDealCell(double width);
  // Cap height plus x-height of the bold system font 14: the labels' height.
  static double lineHeight();

  const std::shared_ptr<ui::Label>& mLabelText1() const { return mLabelText1_; }
  const std::shared_ptr<ui::Label>& mLabelText2() const { return mLabelText2_; }
  const std::shared_ptr<ui::Label>& mLabelText3() const { return mLabelText3_; }

 private:
  std::shared_ptr<ui::Label> mLabelText1_, mLabelText2_, mLabelText3_;
};

}  // namespace yrk
