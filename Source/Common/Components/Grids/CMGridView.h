#pragma once
// CMGridView: a two-dimensional scrolling grid of reusable cells, the layout under a quote list
// with many columns.
//
//   superview
//     titleView       corner view where the two header strips meet (optional)
//     topHeaderView   strip of header-row cells (row −1): follows the grid horizontally
//     leftHeaderView  strip of header-column cells (column −1): follows the grid vertically
//     grid            body cells, scrolling both ways
// The header parts are placed in the grid's superview at the first reload made while the grid
// sits in one; the grid's frame then becomes `actualRect` less the header strips.
//
// Only the cells of the visible window exist (plus the header cells of the same rows and
// columns). Cells that leave the window go into a pool per reuse identifier, from which the
// data source takes them back with dequeueReusableCellWithIdentifier. On-screen cells are filed
// under their location key "row=column".
//
// Scrolling never moves diagonally in one step: every offset change (the user's drags
// included) is corrected so that a step that changes x keeps the last applied y; the y change
// takes the next step. x is kept within 0 … content width − frame width (negative when the
// content is narrower than the frame: the columns then stand against the right edge).
//
// Touches: a cell reports touch down, up and cancel to the grid, which paints a light grey band
// behind the whole row (body and header column; none for a header-row cell) and tells its
// delegate. The bands change on the main queue after the touch handling returns; after a tap
// the band goes on the next run-loop pass unless a new touch came first.
//
// Optional data-source parts: the header row exists when heightForFixedHeaderRowCellInGridView
// answers a value, the header column when widthForFixedHeaderColumnCellInGridView does (the
// data source then gives the matching cells); the corner view is asked once. A header part,
// once added, stays for the grid's life.
//
// Test and driver entry points: onScreenCells(), poolSize(), the header strips, startLocationPath
// and endLocationPath. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CMLabel.h"
#include "CMRange.h"
#include "CMReloadableScrollView.h"
#include "CMScrollRefreshControl.h"
#include "CMTableView.h"
#include "Foundation/Timer.h"
#include "UIKit/ImageView.h"
#include "UIKit/ScrollView.h"

namespace yrk {

// A row and a column of the grid; −1 names the header row or column.
struct GridLocationPath {
  int64_t row = 0;
  int64_t column = 0;
  // "row=column".
  std::string locationKey() const;
  // The key's two parts; (0, 0) when it has fewer than two.
  static GridLocationPath fromKey(const std::string& key);
  bool operator==(const GridLocationPath&) const = default;
};

class CMGridViewCell;

class CMGridViewCellDelegate {
 public:
  virtual ~CMGridViewCellDelegate() = default;
  // The index path is always null: the grid finds the cell's place itself.
  virtual void gridViewCellBeginClickAtIndexPath(CMGridViewCell&, const void* indexPath) {}
  virtual void gridViewCellDidClickedAtIndexPath(CMGridViewCell&, const void* indexPath) {}
  virtual void gridViewCellCancelClickAtIndexPath(CMGridViewCell&, const void* indexPath) {}
  virtual void gridViewCellMoveClickAtIndexPath(CMGridViewCell&, const void* indexPath) {}
};

class CMGridViewCell : public ui::View {
  FND_CLASS(CMGridViewCell)

 public:
  // 100 × 44 points.
  CMGridViewCell(int32_t style, std::string reuseIdentifier);
  explicit CMGridViewCell(const gfx::Rect& frame);

  bool selected() const { return selected_; }
  void setSelected(bool on) { selected_ = on; }
  bool highlighted() const { return highlighted_; }
  void setHighlighted(bool on) { highlighted_ = on; }
  int32_t cellStyle() const { return cellStyle_; }
  // Lays the labels out for the style by the cell's current size.
  void setCellStyle(int32_t style);
  const std::shared_ptr<CMLabel>& textLabel() const { return textLabel_; }
  const std::shared_ptr<CMLabel>& subTextLabel() const { return subTextLabel_; }
  const std::shared_ptr<CMLabel>& lendingLabel() const { return lendingLabel_; }
  const std::shared_ptr<ui::ImageView>& subImageView() const { return subImageView_; }
  const ui::ViewPtr& contentView() const { return contentView_; }
  void setContentView(ui::ViewPtr view) { contentView_ = std::move(view); }
  const std::string& reuseIdentifier() const { return reuseIdentifier_; }
  CMGridViewCellDelegate* gridCellDelegate() const { return gridCellDelegate_; }
  void setGridCellDelegate(CMGridViewCellDelegate* d) { gridCellDelegate_ = d; }

  // Touches go to the grid, not on to the platform's handling.
  void touchesBegan(const ui::TouchSet& touches, const ui::Event* event) override;
  void touchesMoved(const ui::TouchSet& touches, const ui::Event* event) override;
  void touchesEnded(const ui::TouchSet& touches, const ui::Event* event) override;
  void touchesCancelled(const ui::TouchSet& touches, const ui::Event* event) override;

 private:
  bool selected_ = false;
  bool highlighted_ = false;
  int32_t cellStyle_ = 0;
  std::shared_ptr<CMLabel> textLabel_;
  std::shared_ptr<CMLabel> subTextLabel_;
  std::shared_ptr<CMLabel> lendingLabel_;
  ui::ViewPtr contentView_;
  std::shared_ptr<ui::ImageView> subImageView_;
  std::string reuseIdentifier_;
  CMGridViewCellDelegate* gridCellDelegate_ = nullptr;
};
using CMGridViewCellPtr = std::shared_ptr<CMGridViewCell>;

class CMGridView;

class CMGridViewDataSource {
 public:
  virtual ~CMGridViewDataSource() = default;
  virtual uint64_t numberOfRowsInGridView(CMGridView&) = 0;
  virtual uint64_t numberOfColumnsInGridView(CMGridView&) = 0;
  virtual float cmGridViewHeightForRowAtIndex(CMGridView&, int64_t row) = 0;
  virtual float cmGridViewWidthForColumnAtIndex(CMGridView&, int64_t column) = 0;
  virtual CMGridViewCellPtr cmGridViewViewForCellAtGridLocationPath(CMGridView&, const GridLocationPath&) = 0;
  // Empty: no header row.
  virtual std::optional<float> heightForFixedHeaderRowCellInGridView(CMGridView&) { return std::nullopt; }
  virtual CMGridViewCellPtr cmGridViewViewForFixedHeaderRowCellAtColumn(CMGridView&, int64_t) { return nullptr; }
  // Empty: no header column.
  virtual std::optional<float> widthForFixedHeaderColumnCellInGridView(CMGridView&) { return std::nullopt; }
  virtual CMGridViewCellPtr cmGridViewViewForFixedHeaderColumnCellAtRow(CMGridView&, int64_t) { return nullptr; }
  virtual ui::ViewPtr viewForFixedHeaderInGridView(CMGridView&) { return nullptr; }
};

class CMGridViewDelegate {
 public:
  virtual ~CMGridViewDelegate() = default;
  virtual void cmGridViewBeginSelectAtGridLocationPath(CMGridView&, const GridLocationPath&, CMGridViewCell&) {}
  virtual void cmGridViewDidSelectAtGridLocationPath(CMGridView&, const GridLocationPath&, CMGridViewCell&) {}
  virtual void cmGridViewCancelSelectAtGridLocationPath(CMGridView&, const GridLocationPath&, CMGridViewCell&) {}
};

class CMGridView : public ui::ScrollView,
                   public CMGridViewCellDelegate,
                   public CMVisibleRangeProvider,
                   public CMReloadableScrollView {
  FND_CLASS(CMGridView)

 public:
  enum TitleViewType : int32_t { kHasHeaderRow = 2, kHasHeaderColumn = 4 };
  enum Style : int64_t { kStyleRefresh = 1, kStyleLoadMore = 2, kStyleTapToLoadMore = 4, kStyleRollingLoad = 8 };

  explicit CMGridView(const gfx::Rect& frame);
  ~CMGridView() override;
  // A grid with the refresh control of `style` (bits above).
  static std::shared_ptr<CMGridView> initWithFrameCmStyle(const gfx::Rect& frame, int64_t style);

  void reloadData() override;
  CMGridViewCellPtr dequeueReusableCellWithIdentifier(const std::string& identifier);
  std::vector<CMGridViewCellPtr> visibleCells() const;
  std::vector<std::string> locationPathsForVisibleRows() const;
  // "row" and "column" → the visible ranges.
  std::map<std::string, CMRange> visibleRangeForGrid() const;
  // 0 → the visible row range (the grid's rows are section 0 of the paged list helpers).
  CMVisibleRanges visibleRangeOfVisibleCells() override;
  // Recycles the cells that left the window (every cell when `force`) and places the new ones.
  void refreshCellsFrame(bool force);

  void setBackgroundColor(gfx::Color color) override;
  void layoutSubviews() override;

  // --- Properties
  std::shared_ptr<CMGridViewDataSource> gridViewDataSource() const { return dataSource_.lock(); }
  // Reloads at once.
  void setGridViewDataSource(const std::shared_ptr<CMGridViewDataSource>& source);
  std::shared_ptr<CMGridViewDelegate> gridViewDelegate() const { return delegate_.lock(); }
  void setGridViewDelegate(const std::shared_ptr<CMGridViewDelegate>& d) { delegate_ = d; }
  const gfx::Rect& actualRect() const { return actualRect_; }
  void setActualRect(const gfx::Rect& r) { actualRect_ = r; }
  const ui::LayerPtr& highlightLayer() const { return highlightLayer_; }
  const ui::LayerPtr& leftHightLightLayer() const { return leftHightLightLayer_; }
  const std::shared_ptr<ui::ScrollView>& topHeaderView() const { return topHeaderView_; }
  const std::shared_ptr<ui::ScrollView>& leftHeaderView() const { return leftHeaderView_; }
  const ui::ViewPtr& titleView() const { return titleView_; }
  int32_t titleViewType() const { return titleViewType_; }
  float originX() const { return originX_; }
  float originY() const { return originY_; }
  uint64_t numberOfRows() const { return numberOfRows_; }
  uint64_t numberOfColumns() const { return numberOfColumns_; }
  const GridLocationPath& startLocationPath() const { return startLocationPath_; }
  const GridLocationPath& endLocationPath() const { return endLocationPath_; }
  gfx::Point lastContentOffset() const { return lastContentOffset_; }
  const CMScrollRefreshControlPtr& scrollControl() const { return scrollControl_; }
  // The on-screen map and the pool, for tests.
  const std::map<std::string, CMGridViewCellPtr>& onScreenCells() const { return onScreen_; }
  size_t poolSize(const std::string& identifier) const;

  // --- CMGridViewCellDelegate
  void gridViewCellBeginClickAtIndexPath(CMGridViewCell& cell, const void*) override;
  void gridViewCellDidClickedAtIndexPath(CMGridViewCell& cell, const void*) override;
  void gridViewCellCancelClickAtIndexPath(CMGridViewCell& cell, const void*) override;
  void gridViewCellMoveClickAtIndexPath(CMGridViewCell& cell, const void*) override;

 protected:
  void contentOffsetDidChange() override;

 private:
  class StripEvents;
  friend class StripEvents;

  void stripDidScroll(ui::ScrollView& strip);
  // The offset to apply for a requested one (the axis lock and the strips' sync).
  gfx::Point lockedOffset(gfx::Point requested);
  void calculateCurrentLocationRange();
  bool isGridPathInCurrentRange(const GridLocationPath& path) const;
  void placeHeaderParts();
  std::optional<GridLocationPath> pathOfCell(const CMGridViewCell& cell) const;
  void addHighlightLayer(const CMGridViewCell& cell, const GridLocationPath& path);
  void removeHighlightLayer();
  void cancelPendingBandRemoval();

  std::map<std::string, CMGridViewCellPtr> onScreen_;
  std::map<std::string, std::vector<CMGridViewCellPtr>> offScreen_;
  std::vector<float> originPointListOfColumns_;
  std::vector<float> originPointListOfRows_;
  uint64_t numberOfColumns_ = 0;
  uint64_t numberOfRows_ = 0;
  GridLocationPath startLocationPath_;
  GridLocationPath endLocationPath_;
  ui::ViewPtr titleView_;
  std::shared_ptr<ui::ScrollView> topHeaderView_;
  std::shared_ptr<ui::ScrollView> leftHeaderView_;
  bool isTitleViewAdded_ = false;
  bool isTopHeaderViewAdded_ = false;
  bool isLeftHeaderViewAdded_ = false;
  int32_t titleViewType_ = 0;
  gfx::Point lastContentOffset_;
  CMScrollRefreshControlPtr scrollControl_;
  float originX_ = 0;
  float originY_ = 0;
  std::weak_ptr<CMGridViewDataSource> dataSource_;
  std::weak_ptr<CMGridViewDelegate> delegate_;
  ui::LayerPtr highlightLayer_;
  ui::LayerPtr leftHightLightLayer_;
  gfx::Rect actualRect_;

  std::shared_ptr<StripEvents> stripEvents_;
  fnd::TimerPtr bandRemoval_;
  bool correctingOffset_ = false;
};

}  // namespace yrk
