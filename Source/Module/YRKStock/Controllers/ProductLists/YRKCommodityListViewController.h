#pragma once
// YRKCommodityListViewController: the common commodities ("常用商品"): the quotes of the domestic
// ("国内") or foreign ("国外") products of the product configuration (YRKMarketListDataCenter's
// dicProductConfig: "data" > "gn" / "gj" > [{"type": code}]), asked for by code list.
//
// Request (refreshStockList): nothing while the code list is empty; else 2955 list type 60004
// with the field mask (field type 8192), sort field and direction, begin = requestPos, count =
// requestCount, the codes, fill type 1, tag 0 (the body carries only the codes). Reply (main
// queue): refresh animation ends; on error nothing more; the rows are replaced (a reload scrolls
// to the top), the row count is total, row i under key i; the pull indicator stops.
//
// Columns: the group's name ("国内"), then "最新", "涨幅%", "涨跌", "日增", "总手", "持仓", "结算",
// "昨结算", "今开", "最高", "最低", "昨收"; no sorting. The group is chosen from the title
// drop-down, or, as a sub-list of the market tab (no title drop-down), from a pop-up on the
// first header ("%@ ▾ "). A change of group clears the rows; then the group's codes and a reload.
//
// Loading: automatic loading is off. On appearance, and on the root tab bar's refresh, a page
// without rows has the product configuration fetched (once; the data centre keeps it) and then
// shows the domestic group. A missing or malformed configuration keeps the codes as they were.
//
// Main thread only.

#include <string>
#include <vector>

#include "YRKCommonStockListViewController.h"

namespace yrk {

class YRKMarketListDataCenter;

class YRKCommodityListViewController : public YRKCommonStockListViewController {
  FND_CLASS(YRKCommodityListViewController)

 public:
  static constexpr uint16_t kListType = 60004;
  static constexpr int64_t kFieldType = 8192;
  static constexpr const char* kDomestic = "国内";
  static constexpr const char* kForeign = "国外";

  // The product codes of a group in a product configuration; nothing when the configuration,
  // its "data" or the group's array is missing or malformed, or no element has a code.
  static std::vector<std::string> productCodes(const fnd::Value& config, const std::string& group);

  void initExtendedData() override;
  void loadUIData() override;
  void handleRootCellPressed(CMMatrixCellView& cell) override;
  void popViewDidSelectRowAtIndex(CMPopView& popView, int index) override;
  void viewWillAppear(bool animated) override;
  void refreshData(const fnd::Value& sender) override;
  void refreshStockList(bool reload) override;
  void setProductType(const std::string& title);
  void matrixTableDidRenderContentCell(CMMatrixTable& table, CMMatrixCellView& cell) override;
  void handleTitleViewItemSelectedAtIndex(int64_t index, const std::string& text) override;

  const std::vector<std::string>& arrProducts() const { return arrProducts_; }
  // The request centre whose product configuration the page reads (default: the shared one).
  void setDataCenter(YRKMarketListDataCenter* center) { dataCenter_ = center; }

 protected:
  // Files a reply's rows: replaced, row i under key i, the row count = total (a reload scrolls
  // to the top); the pull indicator stops.
  void fileQuoteRows(const std::vector<std::shared_ptr<YRKStockListItem>>& rows, int64_t total, bool reload);

 private:
  YRKMarketListDataCenter& dataCenter() const;
  void loadConfigurationThenDomestic();
  void chooseGroup(const std::string& title, const std::string& columnTitle);

  std::vector<std::string> arrProducts_;
  YRKMarketListDataCenter* dataCenter_ = nullptr;
  std::shared_ptr<KVTPopView> groupPopView_;
};

}  // namespace yrk
