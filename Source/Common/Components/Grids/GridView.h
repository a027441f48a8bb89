#pragma once
// The simple grid: a small, fixed set of equal cells laid out in rows and columns under an
// optional header view. It neither scrolls nor reuses cells; it keeps one cell selected and
// reports taps. Rows and columns count from 1. The month calendar is built on it.
//
//   GridIndexPath   row and column; its text "%d-%d" is the key a cell is filed under.
//   GridCellView    a cell with a tap recogniser; a tap selects it and tells its delegate (the
//                   grid). onSelected / onDeSelected are for subclasses to draw the state.
//   GridHeaderView  the row of the seven weekday names, Sunday first.
//   GridView        asks its data source for counts, cells and the header, its delegate for the
//                   sizes, and rebuilds every cell on each reload and each layout pass.
//
// Cell slot of row r, column c (frame of the cell):
//   x = (c − 1) × cellWidth + padding.left, y = padding.top + headerHeight + (r − 1) × cellHeight,
//   w = cellWidth − padding.left − padding.right, h = cellHeight − padding.top − padding.bottom.
// Both cell sizes become 40 when the delegate gives 0 for either (or does not answer).
//
// The selection survives reloads and layouts: it is re-applied by path to the rebuilt cell
// without telling the delegate again. A layout pass rebuilds the cells when the grid's size
// changed or setNeedsRebuild() asked for it (not on every pass: the rebuild adds subviews,
// which asks for another pass).
//
// Optional data-source and delegate operations answer an empty optional (or null) when the
// owner does not answer them. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Object.h"
#include "Graphics/Geometry.h"
#include "UIKit/View.h"

namespace yrk {

class GridIndexPath : public fnd::Object {
  FND_CLASS(GridIndexPath)

 public:
  GridIndexPath(int64_t row, int64_t column) : row_(row), column_(column) {}
  static std::shared_ptr<GridIndexPath> indexPathForRow(int64_t row, int64_t column) {
    return std::make_shared<GridIndexPath>(row, column);
  }
  // Position n (from 1) across rows of `columnCount` columns: row ⌈n / c⌉, column ((n − 1) mod c) + 1.
  // Null for a column count below 1.
  static std::shared_ptr<GridIndexPath> indexPathByIndex(int64_t index, int64_t columnCount);

  int64_t row() const { return row_; }
  int64_t column() const { return column_; }
  std::string stringOfIndexPath() const;
  std::string description() const override { return stringOfIndexPath(); }
  bool isEqualToIndexPath(const GridIndexPath& other) const {
    return row_ == other.row_ && column_ == other.column_;
  }

 private:
  const int64_t row_;
  const int64_t column_;
};
using GridIndexPathPtr = std::shared_ptr<GridIndexPath>;

class GridCellView;

class GridCellViewDelegate {
 public:
  virtual ~GridCellViewDelegate() = default;
  virtual void gridCellTapAtIndexPath(GridCellView& cell, const GridIndexPathPtr& indexPath) = 0;
};

class GridCellView : public ui::View {
  FND_CLASS(GridCellView)

 public:
  explicit GridCellView(const gfx::Rect& frame = {}, GridCellViewDelegate* delegate = nullptr);

  bool selected() const { return selected_; }
  // Nothing when unchanged; otherwise stores it and calls onSelected / onDeSelected.
  void setSelected(bool selected);
  const GridIndexPathPtr& indexPath() const { return indexPath_; }
  void setIndexPath(GridIndexPathPtr path) { indexPath_ = std::move(path); }
  GridCellViewDelegate* delegate() const { return delegate_; }
  // Not owned; the grid clears it when it lets the cell go.
  void setDelegate(GridCellViewDelegate* delegate) { delegate_ = delegate; }

  // What the tap recogniser does: select, then tell the delegate.
  void handleTap();
  void didMoveToSuperview() override;

 protected:
  virtual void onSelected() {}
  virtual void onDeSelected() {}

 private:
  bool selected_ = false;
  GridIndexPathPtr indexPath_;
  GridCellViewDelegate* delegate_ = nullptr;
  bool tapAdded_ = false;
};
using GridCellViewPtr = std::shared_ptr<GridCellView>;

class GridHeaderView : public ui::View {
  FND_CLASS(GridHeaderView)

 public:
  explicit GridHeaderView(const gfx::Rect& frame = {});
  static constexpr double kLabelHeight = 20;
};

class GridView;

class GridViewDataSource {
 public:
  virtual ~GridViewDataSource() = default;
  virtual std::optional<int64_t> numberOfRowInGridView(GridView&) { return std::nullopt; }
  virtual std::optional<int64_t> numberOfColumnInGridView(GridView&) { return std::nullopt; }
  virtual GridCellViewPtr gridViewCellAtIndexPath(GridView& grid, const GridIndexPathPtr& path) = 0;
  // Null: no header.
  virtual ui::ViewPtr viewForHeaderInGridView(GridView&) { return nullptr; }
};

class GridViewDelegate {
 public:
  virtual ~GridViewDelegate() = default;
  // Not answered: empty.
  virtual std::optional<double> widthOfCellInGridView(GridView&) { return std::nullopt; }
  virtual std::optional<double> heightOfCellInGridView(GridView&) { return std::nullopt; }
  virtual std::optional<double> heightOfHeaderInGridView(GridView&) { return std::nullopt; }
  virtual std::optional<gfx::EdgeInsets> paddingOfCellInGridView(GridView&) { return std::nullopt; }
  virtual void gridViewDidSelectCell(GridView&, GridCellView&, const GridIndexPathPtr&) {}
  virtual void gridViewDidDisplay(GridView&) {}
};

class GridView : public ui::View, public GridCellViewDelegate {
  FND_CLASS(GridView)

 public:
  static constexpr double kDefaultCellSize = 40;

  explicit GridView(const gfx::Rect& frame = {});
  ~GridView() override;

  void reloadData();
  void reloadIndexPath(const GridIndexPathPtr& path);
  void reloadIndexPaths(const std::vector<GridIndexPathPtr>& paths);

  void selectCellAtIndexPath(const GridIndexPathPtr& path, bool animated);
  void selectCellAtIndexPathWithoutBubble(const GridIndexPathPtr& path, bool animated);
  void deSelectCell();

  GridCellViewPtr cellAtIndexPath(const GridIndexPathPtr& path);
  ui::ViewPtr viewForheaderInGridView();
  // The cell now filed under the path (null when none): for tests and subclasses.
  GridCellViewPtr filedCell(const GridIndexPath& path) const;
  ui::ViewPtr headerView() const;

  // Rebuild (and re-select) at the next layout pass.
  void setNeedsRebuild();

  void gridCellTapAtIndexPath(GridCellView& cell, const GridIndexPathPtr& indexPath) override;
  void layoutSubviews() override;
  void layerBoundsDidChange(ui::Layer& layer, const gfx::Rect& oldBounds) override;

  // --- Properties
  double headerHeight() const { return headerHeight_; }
  int64_t rowCount() const { return rowCount_; }
  void setRowCount(int64_t rows) { rowCount_ = rows; }
  int64_t columnCount() const { return columnCount_; }
  double cellWidth() const { return cellWidth_; }
  double cellHeight() const { return cellHeight_; }
  const gfx::EdgeInsets& padding() const { return padding_; }
  std::shared_ptr<GridViewDataSource> dataSource() const { return dataSource_.lock(); }
  void setDataSource(const std::shared_ptr<GridViewDataSource>& d) { dataSource_ = d; }
  std::shared_ptr<GridViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<GridViewDelegate>& d) { delegate_ = d; }
  const GridIndexPathPtr& selectIndexPath() const { return selectIndexPath_; }
  void setSelectIndexPath(GridIndexPathPtr path) { selectIndexPath_ = std::move(path); }
  const GridCellViewPtr& selectGridCell() const { return selectGridCell_; }

 private:
  void select(const GridIndexPathPtr& path, bool bubble);
  void dropCell(const std::string& key);

  double headerHeight_ = 0;
  int64_t rowCount_ = 0;
  int64_t columnCount_ = 0;
  double cellWidth_ = 0;
  double cellHeight_ = 0;
  gfx::EdgeInsets padding_;
  std::map<std::string, ui::ViewPtr> cells_;
  std::weak_ptr<GridViewDataSource> dataSource_;
  std::weak_ptr<GridViewDelegate> delegate_;
  GridIndexPathPtr selectIndexPath_;
  GridCellViewPtr selectGridCell_;
  bool needsRebuild_ = true;
};

}  // namespace yrk
