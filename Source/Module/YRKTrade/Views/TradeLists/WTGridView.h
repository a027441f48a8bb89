#pragma once
// WTGridView: the paged record table of the trade pages (entrusts, deals, cancellable orders,
// positions, fund lists ...). One row per record of a list reply, one column per field; the
// columns, their order and titles come from the column definitions stored for a header key (the
// reply function of the list, "11147" for the positions), read through the trade data helper.
// The first column stays in place while the others and their header scroll sideways (a
// CMMatrixTable: header row 35, rows 40, columns 100 wide).
//
// Columns: the stored definitions; the top-10 initialiser with its flag drops "1036" and moves
// "1037" to the front. Columns narrower together than the screen get filler columns (key and
// title "  ") until they fill it: ⌈(screen width − n × 100) ÷ 100⌉ of them. No definitions: no
// columns and no fillers (one empty header cell, empty rows).
//
// Paging in pages of 15: pulling the table down asks the delegate for the previous page (pos −
// 15, or pos again on the first page), pulling it up at the bottom for the next (pos + 15 while
// below totalCount, or pos again on the last). The position moves before the request and is not
// moved back on a failure; the next reloadData ends the running pull. The owning page sets
// responseData (the page's records) and totalCount from the reply, then calls reloadData; the
// grid shows every record it is given. The pull views' subtitles name the neighbouring pages:
// "查看%d~%d条(共%d条)", or "已加载到第一页" / "已加载到最后一页".
//
// Cells: header cells grey (239/239/241) with text 125/125/125, column 0 left-aligned behind two
// spaces, the others right-aligned; content cells white with a 0.5 separator (243/246/251) at
// their bottom; six keys shown through the data helper's names ("1021" account type, "1026"
// entrust kind, "1028" currency, "1214" cancellability, "1193" transfer, "1338" fund status).
// Top-10 layout (top10buysell / top10hold): column 0 shows the name over the code and every row
// takes the colour of its profit "1064" (theme colour 402 above 0, blue below, grey when 0 or
// missing).
//
// A tap on a row with a record is reported to the delegate; in the hold variant a second tap on
// the selected row unmarks it and reports nothing, and selectedRowHight tells the page where its
// panel (42 high) goes: just below the row. For a row too low for the panel the rows first scroll
// up by the overflow (offsetHight); resetListView, or a tap on another row, scrolls them back.
//
// A new query: the page calls resetPosition() before asking for position 0, so paging starts
// again from the first page.
//
// Test and driver entry points: listView(), pullToPreviousPage(), pullToNextPage(),
// pullDownText(), pullUpText(), noDataImageView().
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CMMatrixTable.h"
#include "Foundation/Value.h"
#include "TradeAccountModels.h"
#include "UIKit/ImageView.h"
#include "UIKit/View.h"

namespace yrk {

class WTGridView;

// Every operation optional (the defaults do nothing / answer nothing).
class WTGridViewDelegate {
 public:
  virtual ~WTGridViewDelegate() = default;
  // The user pulled for a page: send the list request for (position, count 15).
  virtual void requestPageDataNum(int32_t position, int32_t count) {}
  virtual void gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) {}
  // A column's width; nothing: 100.
  virtual std::optional<double> gridViewColumnWidthForColIndex(WTGridView& grid, int64_t column) {
    return std::nullopt;
  }
};

class WTGridView : public ui::View, public CMMatrixTableDelegate {
  FND_CLASS(WTGridView)

 public:
  using Columns = std::vector<std::shared_ptr<TableHeaderInfo>>;

  static constexpr int32_t kPageSize = 15;
  static constexpr double kHeaderRowHeight = 35;
  static constexpr double kRowHeight = 40;
  static constexpr double kColumnWidth = 100;
  static constexpr double kPanelHeight = 42;
  static constexpr char kFillerKey[] = "  ";
  static constexpr char kNoRecordImage[] = "trade_noRecord.png";
  static constexpr gfx::Color kHeaderColor = gfx::Color::fromRGB(239, 239, 241);
  static constexpr gfx::Color kTextColor = gfx::Color::fromRGB(125, 125, 125);
  static constexpr gfx::Color kSeparatorColor = gfx::Color::fromRGB(243, 246, 251);
  static constexpr gfx::Color kPullTextColor = gfx::Color::fromRGB(84, 79, 86);

  // The plain grid (selectedRow 0).
  static std::shared_ptr<WTGridView> initWithFrame(const gfx::Rect& frame, const std::string& headerKey);
  // selectedRow −1; with isTop10Type the top-10 column order.
  static std::shared_ptr<WTGridView> initWithFrame(const gfx::Rect& frame, const std::string& headerKey,
                                                   bool isTop10Type);
  explicit WTGridView(const gfx::Rect& frame);
  ~WTGridView() override;

  // The columns a header key gives (see above), for a screen `screenWidth` wide.
  static Columns columnsFor(const std::optional<Columns>& stored, bool top10, double screenWidth);

  // Another key's definitions as stored (no fillers); the table keeps its columns.
  void changeHeaderKey(const std::string& headerKey);
  void reloadData();
  // A list answer shown: its records and the total the server holds, then the table reloaded.
  void showRows(const fnd::Value& records, int32_t totalCount) {
    setResponseData(records);
    setTotalCount(totalCount);
    reloadData();
  }
  // The selected record as "title:value\n" lines, "" when no record is selected.
  std::string getShowMessage();
  // Ends a hold selection: scrolls back what was scrolled for the panel; with `clear`
  // selectedRow becomes −1.
  void resetListView(bool clear);
  // Back to the first page (a new query).
  void resetPosition() { pos_ = 0; }

  // --- Properties
  const Columns& columnHeaderItems() const { return columnHeaderItems_; }
  void setColumnHeaderItems(Columns columns) { columnHeaderItems_ = std::move(columns); }
  const fnd::Value& responseData() const { return responseData_; }
  void setResponseData(const fnd::Value& records) {
    responseData_ = records.isArray() ? records : fnd::Value::array();
  }
  int32_t pos() const { return pos_; }
  int32_t totalCount() const { return totalCount_; }
  void setTotalCount(int32_t total) { totalCount_ = total; }
  int32_t selectedRow() const { return selectedRow_; }
  void setSelectedRow(int32_t row) { selectedRow_ = row; }
  double selectedRowHight() const { return selectedRowHight_; }
  void setSelectedRowHight(double y) { selectedRowHight_ = y; }
  double offsetHight() const { return offsetHight_; }
  void setOffsetHight(double h) { offsetHight_ = h; }
  std::shared_ptr<WTGridViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<WTGridViewDelegate>& d) { delegate_ = d; }
  bool top10buysell() const { return top10buysell_; }
  void setTop10buysell(bool on) { top10buysell_ = on; }
  bool top10hold() const { return top10hold_; }
  void setTop10hold(bool on) { top10hold_ = on; }

  const std::shared_ptr<CMMatrixTable>& listView() const { return listView_; }
  const std::shared_ptr<ui::ImageView>& noDataImageView() const { return noDataImageView_; }

  // What a pull does once it was let go (also the driver's way to page).
  void pullToPreviousPage();
  void pullToNextPage();
  std::string pullDownText() const;
  std::string pullUpText() const;
  // The value a cell shows for a record's field under `key` (the six names, else as it is).
  static std::string cellValue(const fnd::Value& record, const std::string& key);
  // The top-10 row colour of a profit field (absent: grey).
  static gfx::Color top10Color(const fnd::Value& profit);

  // --- CMMatrixTableDelegate
  void matrixTableDidInit(CMMatrixTable& table) override;
  double matrixTableWidthForColumnIndex(CMMatrixTable& table, int64_t column) override;
  void matrixTableDidRenderHeaderCell(CMMatrixTable& table, CMMatrixCellView& cell) override;
  void matrixTableDidRenderContentCell(CMMatrixTable& table, CMMatrixCellView& cell) override;
  void matrixTableDidSelectedContentCell(CMMatrixTable& table, CMMatrixCellView& cell) override;
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;
  void scrollViewDidEndDragging(ui::ScrollView& scrollView, bool willDecelerate) override;
  void scrollViewWillEndDragging(ui::ScrollView& scrollView, gfx::Point velocity, gfx::Point* target) override;

 private:
  static std::shared_ptr<WTGridView> build(const gfx::Rect& frame, const std::string& headerKey, bool top10,
                                           int32_t selectedRow);
  void updatePageTexts();
  void redraw();

  std::shared_ptr<CMMatrixTable> listView_;
  std::shared_ptr<ui::ImageView> noDataImageView_;
  Columns columnHeaderItems_;
  fnd::Value responseData_ = fnd::Value::array();
  int32_t pos_ = 0;
  int32_t totalCount_ = 0;
  int32_t selectedRow_ = 0;
  double selectedRowHight_ = 0;
  double offsetHight_ = 0;
  std::weak_ptr<WTGridViewDelegate> delegate_;
  bool top10buysell_ = false;
  bool top10hold_ = false;
  bool fPull_ = false;
  bool fUp_ = false;
};

}  // namespace yrk
