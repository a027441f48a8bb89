#pragma once
// YRKJYGZViewController ("交易关注"): the stocks the news server's attention document names, each
// with its quote (name and code, change, 5-day change) and the reason given for it.
//
// Document: the news server's "/wap/data/gold/jygz.json" (UTF-8 JSON): an object whose "data" is
// the array of entries, or an array whose first element is that object. Entry keys (category
// NSDictionary_JYGZExt): "stockcode" (the code as the market server spells it), "stockname"
// (not shown), "sszt" (the reason). The document is read on the global high-priority queue;
// on the main queue a document with an array "data" replaces the entries (stockWebItems), any
// other outcome (no answer, not JSON, no "data") keeps the entries there were, and the quotes
// are asked again. Entries that are no dictionary, or have no text "stockcode", are dropped.
//
// Quotes: one 2955 request, list type 107, field mask 1024, sort field 0, direction 1, begin 0,
// count = number of codes, the entries' codes in order, fill type 1, tag 0; none without
// entries. The answer ends the refresh animation; an error leaves the list as it was; otherwise
// the reply's rows are the rows 0, 1, ... and their number the row count. The reason column of
// row i reads entry i (rows beyond the entries show none).
//
// Columns "名称代码", "涨幅", "5日涨幅", "关注原因", widths by the list style's width rule. No
// timer, no load on the first showing by the base page, no pre-load: the page loads when it
// appears without quotes, and on the refresh button. Opened by the router as page kind 18.
// Main thread only (the download excepted).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "YRKCommonStockListViewController.h"

namespace yrk {

namespace NSDictionary_JYGZExt {
std::string stockCode(const fnd::Value& entry);
std::string stockName(const fnd::Value& entry);
std::string suYu(const fnd::Value& entry);
}  // namespace NSDictionary_JYGZExt

class YRKJYGZViewController : public YRKCommonStockListViewController {
  FND_CLASS(YRKJYGZViewController)

 public:
  static constexpr char kDocumentPath[] = "/wap/data/gold/jygz.json";
  static constexpr int64_t kFieldType = 1024;
  static constexpr uint16_t kListType = 107;

  YRKJYGZViewController() : YRKCommonStockListViewController(kListType, kFieldType) {}

  // The entries of a parsed document; none when it holds no "data" array.
  static std::optional<std::vector<fnd::Value>> entriesOfDocument(const fnd::Value& document);

  void initExtendedData() override;
  void viewWillAppear(bool animated) override;
  virtual void reloadStockList();
  void refreshStockList(bool reload) override;
  void handleRefreshBtnPressed(const Sender& sender) override;
  void matrixTableDidInit(CMMatrixTable& table) override;
  void matrixTableDidRenderContentCell(CMMatrixTable& table, CMMatrixCellView& cell) override;

  const std::vector<fnd::Value>& stockWebItems() const { return stockWebItems_; }
  void setStockWebItems(std::vector<fnd::Value> entries) { stockWebItems_ = std::move(entries); }
  // The news server's base address (default: the configured "NewsWebServer").
  void setNewsServer(std::string base) { newsServer_ = std::move(base); }
  // Downloads under way (for tests that wait for the page to settle).
  int64_t pendingDownloads() const { return pendingDownloads_; }

 private:
  void buildColumns();

  std::vector<fnd::Value> stockWebItems_;
  std::string newsServer_;
  int64_t pendingDownloads_ = 0;
};

}  // namespace yrk
