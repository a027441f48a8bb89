#pragma once
// YRKExtendContentHostView: a plain host of one content block, for the blocks' own tests and
// gallery pages (the stock page hosts them in the app): a table as large as the view whose rows,
// heights, cells and section header come from the block, and the block's page
// (YRKExtendContentDelegate) for it.
//
// Table layout: sections 0 .. blockSection - 1 are empty; section blockSection holds the block.
// With a chart row (setChartRowHeight above 0) its row 0 is the page's chart, a placeholder of
// that height, and the block's rows follow from row 1 with the table's row numbers passed
// unchanged (as the stock page passes them to the blocks shown under its minute chart); without
// one every row is the block's. The block's section header (heightForSectionView,
// sectionHeaderView) heads the section.
//
// What the host passes on: a row tap, a scroll, pullDown (pullRefreshContent; the refresh shows
// until the block calls onReceiveData), refreshTick (the page's periodic market refresh:
// refreshExtendContent) and memoryWarning. reloadExtendContent reloads the table.
//
// Main thread.

#include <cstdint>
#include <memory>

#include "CMextendBaseObject.h"
#include "UIKit/TableView.h"
#include "UIKit/View.h"

namespace yrk {

class YRKExtendContentHostView : public ui::View, public YRKExtendContentDelegate {
  FND_CLASS(YRKExtendContentHostView)

 public:
  static constexpr char kChartCellIdentifier[] = "extendhostchartcell";

  // Made with std::make_shared (it hands itself to the block as its page).
  static std::shared_ptr<YRKExtendContentHostView> create(const gfx::Rect& frame);
  explicit YRKExtendContentHostView(const gfx::Rect& frame);
  ~YRKExtendContentHostView() override;

  // Shows `block` (null: nothing) and becomes its page.
  void setExtendObject(std::shared_ptr<CMextendBaseObject> block);
  const std::shared_ptr<CMextendBaseObject>& extendObject() const { return block_; }
  int64_t blockSection() const { return blockSection_; }
  void setBlockSection(int64_t section);
  double chartRowHeight() const { return chartRowHeight_; }
  void setChartRowHeight(double height);

  void pullDown();
  void refreshTick();
  void memoryWarning();
  bool isRefreshing() const { return refreshing_; }
  int64_t reloadCount() const { return reloadCount_; }
  int64_t receivedCount() const { return receivedCount_; }

  // The table row showing the block's own row `row` of a block that maps rows like the
  // plate members and the capital overview (own row = table row - 1 with a chart row).
  ui::IndexPath indexPathForBlockRow(int64_t row) const;

  // --- YRKExtendContentDelegate
  void reloadExtendContent() override;
  std::shared_ptr<ui::TableView> marketTableView() override { return table_; }
  void onReceiveData() override;

 private:
  class Adapter;
  friend class Adapter;

  std::shared_ptr<ui::TableView> table_;
  std::shared_ptr<Adapter> adapter_;
  std::shared_ptr<CMextendBaseObject> block_;
  int64_t blockSection_ = 0;
  double chartRowHeight_ = 0;
  bool refreshing_ = false;
  int64_t reloadCount_ = 0;
  int64_t receivedCount_ = 0;
};

}  // namespace yrk
