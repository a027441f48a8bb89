#pragma once
// CMLatticeBaseView: a small fixed grid of texts (a lattice). Its delegate gives the row and
// column counts, each row's height, each column's width and each cell's text, and may give a
// cell's alignment (default centred) and colour (default white) and hear row taps.
//
// Layout (read at creation and by reDrawView): the counts, then every column width and every row
// height in index order; heightArray / columnWidthArray hold the running sums (element i is the
// top / left edge of row / column i, the last element the total). The view's height becomes the
// total row height (origin and width stay) and its background theme colour 20.
//
// Drawing, in this order, lines 1 point wide in theme colour 17:
//   - a frame (1, 1, width - 2, height - 2);
//   - with hasVerticalSeparatorLine and at least 2 columns, a line at the left edge of each
//     column but the first, from y 1 to the total height - 1;
//   - with at least 2 rows, a line at the top of each row but the first, from x 1 to the width;
//   - each cell's text in (column left + spaceWith, row top, column width - 2 x spaceWith, row
//     height), vertically centred, in `font` (a lattice drawn without one takes system 14).
// Tap areas (isCanSelect): one transparent button per row but noSelectIndex (row 0 unless set),
// over (1, row top, total width - 2, row height), tagged with the row, dark grey at 0.7 while
// pressed; a tap calls latticeViewDeSelectLatticeBaseViewWithRow. addClickBtn removes every
// subview and adds the tap areas again (after isCanSelect or noSelectIndex changed).
//
// The view asks its delegate only while it reads the layout and draws; a delegate that went away
// leaves the last layout in place and draws no texts. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Graphics/AttributedString.h"
#include "Graphics/Color.h"
#include "Graphics/Font.h"
#include "UIKit/Button.h"
#include "UIKit/View.h"

namespace yrk {

class CMLatticeBaseView;

class CMLatticeBaseViewDelegate {
 public:
  virtual ~CMLatticeBaseViewDelegate() = default;
  virtual int64_t latticeBaseViewRows(CMLatticeBaseView& view) = 0;
  virtual int64_t latticeBaseViewColumes(CMLatticeBaseView& view) = 0;
  virtual double latticeBaseViewCellLatticeBaseViewHeightWithRow(CMLatticeBaseView& view, int64_t row) = 0;
  virtual double latticeBaseViewCellLatticeBaseViewColumnWithColumn(CMLatticeBaseView& view, int64_t column) = 0;
  virtual std::string latticeBaseViewCellTitleForLatticeBaseViewWithRowAndColumn(CMLatticeBaseView& view, int64_t row,
                                                                                 int64_t column) = 0;
  // Optional.
  virtual gfx::TextAlignment latticeViewCellLatticeBaseViewContentAlignmentWithRowAndColumn(CMLatticeBaseView&, int64_t,
                                                                                            int64_t) {
    return gfx::TextAlignment::Center;
  }
  virtual gfx::Color latticeViewCellTitleColorForLatticeBaseViewWithRowAndColumn(CMLatticeBaseView&, int64_t, int64_t) {
    return gfx::Color::white();
  }
  virtual void latticeViewDeSelectLatticeBaseViewWithRow(CMLatticeBaseView&, int64_t) {}
};

// One cell as a paint writes it (for the paint and its tests).
struct CMLatticeCellText {
  std::string text;
  gfx::Rect rect;
  gfx::Color color;
  gfx::TextAlignment alignment = gfx::TextAlignment::Center;
};

class CMLatticeBaseView : public ui::View {
  FND_CLASS(CMLatticeBaseView)

 public:
  static constexpr uint64_t kBackgroundColorID = 20;
  static constexpr uint64_t kLineColorID = 17;
  static constexpr double kDefaultSpaceWith = 9;
  static constexpr double kDefaultFontSize = 14;

  CMLatticeBaseView(const gfx::Rect& frame, std::weak_ptr<CMLatticeBaseViewDelegate> delegate, bool isCanSelect);
  CMLatticeBaseView(const gfx::Rect& frame, std::weak_ptr<CMLatticeBaseViewDelegate> delegate);

  void reDrawView();
  void addClickBtn();

  std::shared_ptr<CMLatticeBaseViewDelegate> latticeBaseViewDelegate() const { return delegate_.lock(); }
  void setLatticeBaseViewDelegate(std::weak_ptr<CMLatticeBaseViewDelegate> d) { delegate_ = std::move(d); }
  bool isCanSelect() const { return isCanSelect_; }
  void setIsCanSelect(bool on) { isCanSelect_ = on; }
  uint64_t noSelectIndex() const { return noSelectIndex_; }
  void setNoSelectIndex(uint64_t row) { noSelectIndex_ = row; }
  bool hasVerticalSeparatorLine() const { return hasVerticalSeparatorLine_; }
  void setHasVerticalSeparatorLine(bool on);
  double spaceWith() const { return spaceWith_; }
  void setSpaceWith(double space);
  const std::optional<gfx::Font>& font() const { return font_; }
  void setFont(std::optional<gfx::Font> font);

  int64_t row() const { return row_; }
  int64_t colume() const { return colume_; }
  const std::vector<double>& heightsArray() const { return heightsArray_; }
  const std::vector<double>& columnsWidthArray() const { return columnsWidthArray_; }
  const std::vector<double>& heightArray() const { return heightArray_; }
  const std::vector<double>& columnWidthArray() const { return columnWidthArray_; }

  // Test entry points. The tap area of a row (null when the row has none).
  std::shared_ptr<ui::Button> rowButton(int64_t row) const;
  // The cells a paint writes now (asks the delegate), row by row.
  std::vector<CMLatticeCellText> cellTexts();
  // One cell's text and colour as a paint would write them now ("" and clear outside the grid
  // or without a delegate).
  std::string cellText(int64_t row, int64_t column);
  gfx::Color cellColor(int64_t row, int64_t column);
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  void readLayout();

  std::weak_ptr<CMLatticeBaseViewDelegate> delegate_;
  bool isCanSelect_ = false;
  uint64_t noSelectIndex_ = 0;
  bool hasVerticalSeparatorLine_ = true;
  double spaceWith_ = kDefaultSpaceWith;
  std::optional<gfx::Font> font_;
  int64_t row_ = 0;
  int64_t colume_ = 0;
  std::vector<double> heightsArray_, columnsWidthArray_;
  std::vector<double> heightArray_{0}, columnWidthArray_{0};
};

}  // namespace yrk
