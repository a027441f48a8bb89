#pragma once
// YRKExtendContentTable: the stock page table's side of the content blocks. The page keeps one,
// gives it the extension menu of the shown security (setMenu, a new menu each time the page is
// reset to a security) and asks it everything about the sections that belong to the tab:
//
//   sections     the selected block's numberOfSections() + 3. Sections 0 and 1 are the page's
//                own (price information); section 2 is the tab's: its header is the segment row
//                (29 points) and on the chart tabs 1 and 2 its row 0 is the chart; sections 3 and
//                on are the block's. Index paths reach the block unchanged, so under a chart the
//                block's first row arrives as row 1.
//   rows         section 2: the block's rows (+1 for the chart row on tabs 1 and 2); in landscape
//                only the chart row. Sections 3 and on: the block's rows (none in landscape).
//   cells        the block's cell; a missing block or cell gives a plain cell "empty".
//   headers      tabs 1 and 2: section 2's header is the segment row alone. Other tabs: 29 +
//                the block's header height, the segment row on top and the block's header view
//                at y = 29. Sections 3 and on: the block's. Landscape: every header is 0 high.
//   chart        the chart row is the table's height minus the rows above it minus the block's
//                fixedHeightForSection (nothing subtracted in landscape).
//   taps         taps on the page's rows and on the chart row are ignored; others go to the block.
//
// Events handed to the selected block: refresh (tabs 1 and 2 refresh their chart, which ends in
// chartDidRefresh -> refreshExtendContent; other tabs pullRefreshContent), scrolls (and
// loadMoreData whenever the visible bottom passes the content's end by more than 20 points), a new
// price while the stock bar shows (updateBullishZDData), a posted comment, a memory warning (the
// menu's cleanData).
//
// selectTab(tab) chooses the tab in the menu and makes the page the delegate of its block; a
// number outside 1 to 8 keeps the shown tab (9 opens the "more" menu, which is the page's).
//
// Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "StockMenuBaseExtend.h"
#include "UIKit/IndexPath.h"
#include "UIKit/ScrollView.h"
#include "UIKit/TableView.h"
#include "UIKit/TableViewCell.h"
#include "UIKit/View.h"

namespace yrk {

class YRKExtendContentTable {
 public:
  static constexpr double kSegmentHeight = 29;
  static constexpr int64_t kTabSection = 2;
  static constexpr double kLoadMoreOverscroll = 20;
  static constexpr char kEmptyCellIdentifier[] = "empty";

  void setMenu(std::shared_ptr<StockMenuBaseExtend> menu);
  const std::shared_ptr<StockMenuBaseExtend>& menu() const { return menu_; }
  void selectTab(int64_t tab, const std::weak_ptr<YRKExtendContentDelegate>& page);
  // The tab shown (0 before the first choice).
  int64_t shownTab() const { return shownTab_; }
  bool isChartTab() const { return shownTab_ == 1 || shownTab_ == 2; }
  bool isLandscape() const { return landscape_; }
  void setLandscape(bool on) { landscape_ = on; }
  // The block of the shown tab (null: none).
  std::shared_ptr<CMextendBaseObject> content() const;

  // --- The table's questions (sections from kTabSection on)
  int64_t numberOfSections() const;
  int64_t numberOfRows(int64_t section) const;
  bool isChartRow(const ui::IndexPath& ip) const;
  double heightForRow(const ui::IndexPath& ip) const;
  ui::TableViewCellPtr cellForRow(ui::TableView& table, const ui::IndexPath& ip) const;
  double headerHeight(int64_t section) const;
  // `segmentRow`: the page's segment row, placed on top of section 2's header.
  ui::ViewPtr headerView(int64_t section, const ui::ViewPtr& segmentRow, double width) const;
  // Passes a tap on a block row on; false for the page's rows and the chart row.
  bool didSelectRow(ui::TableView& table, const ui::IndexPath& ip) const;
  double chartHeight(double tableHeight, double rowsAbove) const;

  // --- Events
  // The page's refresh action: true when the chart is to refresh (the chart tabs).
  bool refresh() const;
  void chartDidRefresh() const;
  void scrollViewDidScroll(ui::ScrollView& scrollView) const;
  void scrollViewWillBeginDragging(ui::ScrollView& scrollView) const;
  void priceDidChange() const;
  void commentDidPost(const std::string& text) const;
  void memoryWarning() const;

 private:
  std::shared_ptr<StockMenuBaseExtend> menu_;
  int64_t shownTab_ = 0;
  bool landscape_ = false;
};

}  // namespace yrk
