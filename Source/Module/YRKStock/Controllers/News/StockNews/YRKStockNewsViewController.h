#pragma once
// YRKStockNewsViewController ("研报" for kind 1, else "个股资讯"): the news of one security: kind
// 0 the news of its type (a stock's or fund's announcements, a sector's news), 1 its research
// reports, 2 its general news list. The stock page's menu opens kinds 0 and 1 (with the security's
// type and market), its mixed news block's "更多资讯" kind 2, both through the page jump with
// {"code", "type", "stockType", "marketType"}.
//
// Requests: an HTTP GET of a static JSON file per page on the news server (setting
// "NewsWebServer", or setNewsServer's base); the first page by kind (P the code path
// SH/00/600000/, F the fund path 00/600000/):
//   1                                  /wap/data/ipad/stock/P/yjbg/1.json   (sent as built:
//   0, type 0 in market 8 (a sector)   /wap/data/ipad/sector/P/list/1.json   the path's own slash
//   0, type 2, 10 or 11 (fund-like)    /wap/data/ipad/fund/F/jjgg/1.json     doubles the one
//   0, any other non-zero type         /wap/data/ipad/stock/P/gsgg/1.json    before the folder)
//   0, type 0 elsewhere (an index)     /wap/data/ipad/stock/Plist/1.json
//   2                                  /wap/data/ipad/stock/Plist/1.json
// then the address each reply names in "nextPage", until the page asked is the reply's
// "lastPage" or no next page is named; an answer counts as the page it answers (the file "1.json"
// of the folder is the first page, which replaces the list). Mended: the kind-0 list of an index outside market 8
// lists that index's own news; it once listed "SH000001" for every index.
//
// Cache (kind 2 only): the first page of the last 30 securities, shared with the stock page's
// news block ("StockNewsList", "StockNewsCodeList"; CMNewsExtendObject::storeFirstPage). A cached
// page shows at once and is replaced by the fresh first page.
//
// Rows: 65-point news rows (CMTransactionNewsCell: title, time as "14:30" today or "06-25 14:30",
// the type name, orange for "地雷"), then the 60-point paging row ("更多..." / "正在加载" /
// "全部加载完了!"; a tap or a drag 20 points past the end loads the next page); an empty list shows
// one empty row. A tap on a news row opens the article (NewsDetailViewController, named after the
// code). A failed or unparsable load shows "点击重新加载", which loads the first page again; the
// list stays as it was. Main thread (the request object answers on the main queue).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "StockNewsData.h"
#include "UIKit/Button.h"
#include "UIKit/TableView.h"
#include "YRKPageJumpServices.h"
#include "YRKStockBaseViewController.h"

namespace yrk {

class YRKHTTPDataRequest;
class CMPullMoreCell;

class YRKStockNewsViewController : public YRKStockBaseViewController,
                                   public YRKJumpArgumentsReceiver,
                                   public ui::TableViewDataSource,
                                   public ui::TableViewDelegate {
  FND_CLASS(YRKStockNewsViewController)

 public:
  static constexpr double kRowHeight = 65;
  static constexpr double kMoreHeight = 60;
  static constexpr int64_t kMoreTag = 1923;
  static constexpr int64_t kEmptyTag = 1019;
  static constexpr const char* kReload = "点击重新加载";

  static std::shared_ptr<YRKStockNewsViewController> initWithCodeType(const std::string& code, int64_t type);

  void applyJumpArguments(const fnd::Value& arguments) override;
  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;

  // The first page's address for the page's kind, code, type and market (empty: none).
  std::string getURL() const;
  static std::string firstPageAddress(const std::string& base, const std::string& code, int64_t type,
                                      int32_t stockType, int32_t marketType);
  void loadStockNewsList();
  void loadMoreStockNewsList();

  void setCode(std::string code) { code_ = std::move(code); }
  const std::string& code() const { return code_; }
  void setType(int64_t type);
  int64_t type() const { return type_; }
  void setStockType(int32_t t) { stockType_ = t; }
  void setMarektType(int32_t t) { marektType_ = t; }
  void setNewsServer(std::string base) { newsServer_ = std::move(base); }

  const std::vector<std::shared_ptr<StockNewsData>>& listArray() const { return listArray_; }
  const std::string& currentPage() const { return currentPage_; }
  const std::string& lastPage() const { return lastPage_; }
  const std::string& nextPage() const { return nextPage_; }
  bool canLoadMore() const { return canLoadMore_; }
  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
  const std::shared_ptr<ui::Button>& refreshBtn() const { return refreshBtn_; }

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;

 private:
  void request(const std::string& url, bool nextPage);
  void answered(const fnd::Value& response, const std::string& asked);
  std::string base() const;
  std::shared_ptr<CMPullMoreCell> moreCell() const;

  std::string code_;
  int64_t type_ = 2;
  int32_t stockType_ = 1;
  int32_t marektType_ = 0;
  std::string currentPage_, lastPage_, nextPage_;
  std::vector<std::shared_ptr<StockNewsData>> listArray_;
  bool canLoadMore_ = false;
  bool loadingMore_ = false;  // a next page is on its way
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::Button> refreshBtn_;
  std::shared_ptr<ui::View> progress_;
  std::shared_ptr<YRKHTTPDataRequest> httpRequest_;
  std::string newsServer_;
};

void registerStockNewsPage(fnd::ClassRegistry& registry);

}  // namespace yrk
