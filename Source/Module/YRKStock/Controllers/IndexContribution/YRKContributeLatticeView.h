#pragma once
// YRKContributeLatticeView: a small drawn table of fixed rows and columns whose sizes, texts and
// colours come from its delegate, as the stock page's lattice tables have them (that view comes
// with the stock page; this is the index contribution page's own until then).
//
// reDrawView asks the delegate again for everything and lays the cells out: row r at the sum of
// the heights above it, column c at the sum of the widths before it plus `spaceWith` between
// columns (all narrowed alike when they add up to more than the table's width); column 0
// left-aligned, the others right-aligned, each 4 points from its aligned edge; a 0.5-point line under every row
// (theme colour 209) and, with hasVerticalSeparatorLine, between columns. With `canSelect` every
// row but noSelectIndex is a tap area that tells the delegate the row.
// Test entry points: cellText(row, column), cellColor(row, column), rowButton(row).
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Graphics/Color.h"
#include "Graphics/Font.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/View.h"

namespace yrk {

class YRKContributeLatticeView;

class YRKContributeLatticeDelegate {
 public:
  virtual ~YRKContributeLatticeDelegate() = default;
  virtual int64_t latticeBaseViewRows(YRKContributeLatticeView& view) = 0;
  virtual int64_t latticeBaseViewColumes(YRKContributeLatticeView& view) = 0;
  virtual double latticeBaseViewHeightWithRow(YRKContributeLatticeView& view, int64_t row) = 0;
  virtual double latticeBaseViewColumnWithColumn(YRKContributeLatticeView& view, int64_t column) = 0;
  virtual std::string latticeBaseViewTitle(YRKContributeLatticeView& view, int64_t row, int64_t column) = 0;
  virtual gfx::Color latticeViewTitleColor(YRKContributeLatticeView& view, int64_t row, int64_t column) = 0;
  virtual void latticeViewDeSelectRow(YRKContributeLatticeView& view, int64_t row) {}
};

class YRKContributeLatticeView : public ui::View {
  FND_CLASS(YRKContributeLatticeView)

 public:
  YRKContributeLatticeView(const gfx::Rect& frame, std::weak_ptr<YRKContributeLatticeDelegate> delegate,
                           bool isCanSelect);

  void setNoSelectIndex(int64_t row) { noSelectIndex_ = row; }
  void setHasVerticalSeparatorLine(bool on) { hasVerticalSeparatorLine_ = on; }
  void setSpaceWith(double space) { spaceWith_ = space; }
  void setFont(const gfx::Font& font) { font_ = font; }
  void reDrawView();

  std::string cellText(int64_t row, int64_t column) const;
  gfx::Color cellColor(int64_t row, int64_t column) const;
  std::shared_ptr<ui::Button> rowButton(int64_t row) const;

 private:
  std::weak_ptr<YRKContributeLatticeDelegate> delegate_;
  bool canSelect_;
  int64_t noSelectIndex_ = -1;
  bool hasVerticalSeparatorLine_ = true;
  double spaceWith_ = 9;
  gfx::Font font_ = gfx::Font::systemFont(13);
  std::vector<std::vector<std::shared_ptr<ui::Label>>> cells_;
  std::vector<std::shared_ptr<ui::Button>> rowButtons_;
};

}  // namespace yrk
