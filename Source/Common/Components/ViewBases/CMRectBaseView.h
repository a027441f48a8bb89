#pragma once
// CMRectBaseView: a small drawn table of white text on a dark cell (the stock page's side cell).
//
// Rows of strings in columns of given widths, in "Helvetica" 13. Row height is the view's height
// divided by `row`; a row's texts sit h/2 minus the font's x-height below the row's top. Column
// 0 starts at x 12, column c at 12 + the sum over earlier columns of (width - 12). A grey rule
// (0.275, 0.275, 0.275) one point wide runs one point below the top of every row but the first.
// `row` below 1 draws nothing but the cleared background. A row or width missing from the arrays
// (or a value that is no text / number) leaves that cell empty instead of reading past the data.
//
// The user makes it with a frame, gives it a clear background, sets rows, columns, the row array
// and the width array, then calls reDrawContent.

#include <cstdint>
#include <vector>

#include "Foundation/Value.h"
#include "UIKit/View.h"

namespace yrk {

class CMRectBaseView : public ui::View {
  FND_CLASS(CMRectBaseView)

 public:
  static constexpr double kFirstColumnX = 12;

  explicit CMRectBaseView(const gfx::Rect& frame = {});

  void setRowNum(int32_t rows) { row_ = rows; }
  void setColumnNum(int32_t columns) { column_ = columns; }
  void setRowArray(const fnd::Value& rows) { dataArray_ = rows; }
  void setColumnWidthArray(const fnd::Value& widths) { widthArray_ = widths; }
  void reDrawContent() { setNeedsDisplay(); }

  int64_t row() const { return row_; }
  void setRow(int64_t row) { row_ = row; }
  int64_t column() const { return column_; }
  void setColumn(int64_t column) { column_ = column; }
  const fnd::Value& dataArray() const { return dataArray_; }
  void setDataArray(const fnd::Value& rows) { dataArray_ = rows; }
  const fnd::Value& widthArray() const { return widthArray_; }
  void setWidthArray(const fnd::Value& widths) { widthArray_ = widths; }

  // The x of each column's text (see above), one per column drawn.
  std::vector<double> columnOrigins() const;
  // The y of each rule (one per row but the first) for a view of height `height`.
  std::vector<double> ruleYs(double height) const;

  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  double columnWidth(int64_t column) const;

  fnd::Value dataArray_;
  fnd::Value widthArray_;
  int64_t row_ = 1;
  int64_t column_ = 1;
};

}  // namespace yrk
