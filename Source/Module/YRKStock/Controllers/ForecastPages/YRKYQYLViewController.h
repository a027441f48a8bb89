#pragma once
// YRKYQYLViewController ("盈利预期"): analysts' profit forecasts of stocks for one period,
// read from the news server page by page. No market request: each period is a JSON file
// (title drop-down "1日" "3日" "1周" "2周" "1月" "3月" -> /wap/data/ipad/stock/list/1/0.json ...
// /6/0.json on the news server), each page naming the address of the next ("nextPage"), and
// the rows are the page's "stockList" dictionaries, drawn through NSDictionary+YQYLModel.
//
// Table: 4 columns (100, 200, 200, 100 points), header and rows 50 points high, 20 rows of
// "--" before anything arrives; nothing sorts. Header: "沪深A股" (bold 17); the two forecast
// years with their two subtitles ("%@↓" on the first); the forecast count title. Rows: name
// and code; this year's earnings per share and change; next year's; the count (RGB 124, 135,
// 148). A change is red above 0, RGB (124, 135, 148) at 0, green below 0.
//
// Loading (no timer, no pre-load, nothing on the common page's paths):
//  - reloadStockListData: the first page of the chosen period; on appearance when there are no
//    rows, on the refresh button, on pull-to-refresh (logo strip) and on a period change (which
//    first drops every row);
//  - requestNextPageData: the page named by the last page's "nextPage", appended, on the
//    pull-up; without one the pull-up strip closes and shows "没数据了！" and nothing is sent.
// A download that fails keeps the rows and the last page; a body that is not a JSON object
// drops the last page (and, for a first page, the rows): every cell then shows "--". The table
// is redrawn and the indicators stop after every load.
//
// The last page and the rows are written only on the main thread, by the load that is current:
// a reload supersedes every load still running (its result is dropped when it arrives), and a
// pull-up while a reload runs sends nothing (the page it would continue is being replaced).
// A next-page address is taken relative to the page that named it, and only when it lies on
// the news server; any other address ends the list.
//
// Row tap: the stock page on every row read so far (stock type 1), at the tapped code; a tap
// past the rows does nothing. Opened by the quote list router's kind 16 (ForecastPages.h).
// Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "YRKCommonStockListViewController.h"
#include "YRKNewsDocument.h"

namespace yrk {

class YRKYQYLViewController : public YRKCommonStockListViewController {
  FND_CLASS(YRKYQYLViewController)

 public:
  static constexpr int64_t kInitialRows = 20;
  static constexpr double kRowHeight = 50;
  static constexpr int64_t kHeaderLineTag = 1234;
  static constexpr const char* kNoMoreText = "没数据了！";
  // The period files, by title index.
  static const std::vector<std::string>& periodPaths();
  static const std::vector<std::string>& periodTitles();

  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;

  virtual void requestNextPageData();
  virtual void reloadStockListData();
  // Nothing: the page reads the news server, not the market lists.
  void refreshStockList(bool) override {}

  void scrollViewDidScroll(ui::ScrollView& scrollView) override;
  void scrollViewDidEndDragging(ui::ScrollView& scrollView, bool willDecelerate) override;
  void matrixTableDidInit(CMMatrixTable& table) override;
  double matrixTableWidthForColumnIndex(CMMatrixTable& table, int64_t column) override;
  void matrixTableDidRenderHeaderCell(CMMatrixTable& table, CMMatrixCellView& cell) override;
  void matrixTableDidRenderContentCell(CMMatrixTable& table, CMMatrixCellView& cell) override;
  bool shouldSortColumnWithColumnIndex(int64_t) const { return false; }
  void handleStockListRowSelectedWithRowIndex(int64_t rowIndex) override;
  void handleRefreshBtnPressed(const Sender& sender) override;
  void handleTitleViewItemSelectedAtIndex(int64_t index, const std::string& text) override;

  // --- Fields
  uint64_t currentTitleIdx() const { return currentTitleIdx_; }
  const std::vector<std::string>& jsonUrls() const { return jsonUrls_; }
  // The page read last (null when none, or when the last body was not a page).
  const fnd::Value& model() const { return model_; }
  const std::vector<fnd::Value>& stockItems() const { return stockItems_; }
  // Whether a first page / a next page is on its way.
  bool isReloading() const { return reloading_; }
  bool isLoadingNextPage() const { return loadingNextPage_; }
  // The news server (scheme and host; default the configured one). Set before the page loads.
  void setNewsServer(std::string server);
  const std::string& newsServer() const { return newsServer_; }

 protected:
  // Fetches `url` and hands the outcome over on the main queue (tests and the gallery answer
  // here without a network).
  virtual void fetchDocument(const std::string& url, std::function<void(YRKNewsDocument::Result)> done);
  // The result of a first / next page, applied (main thread).
  void applyFirstPage(const YRKNewsDocument::Result& result);
  void applyNextPage(const YRKNewsDocument::Result& result);

 private:
  std::shared_ptr<ui::TableView> rows() const;
  std::string nextPageUrl() const;
  void redrawRows(bool resetGrid);

  uint64_t currentTitleIdx_ = 0;
  std::vector<std::string> jsonUrls_;
  fnd::Value model_;
  std::string modelUrl_;
  std::vector<fnd::Value> stockItems_;
  std::string newsServer_;
  uint64_t loadGeneration_ = 0;
  bool reloading_ = false;
  bool loadingNextPage_ = false;
};

}  // namespace yrk
