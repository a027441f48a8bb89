#pragma once
// CMNewsExtendObject: the news (kind 2), announcement (kind 0) or research (kind 1) list of one
// security on its own tab of the stock page. Its rows are the page's rows of the tab's section:
// one row per item, then the paging row (position = item count); an empty list shows one empty
// row (with "数据请求失败!请刷新" after a failed request).
//
// What it requests: the list's first page (getURL), a JSON file per security on the news server
// (plain HTTP; the base is setNewsServer's, else the configured "NewsWebServer"), then the pages
// the server names in "nextPage" until the page asked is the server's "lastPage". Replies are
// MRDWebStockNewsParse lists; every item carries its page's two addresses.
//
// First-page cache: the keyed archives "StockNewsList" (code -> parsed first page) and
// "StockNewsCodeList" (the codes, most recent first, at most 30) in the archive folder. A cached
// first page shows at once; a non-empty first-page answer replaces it and is stored. The 31st
// code pushes the oldest out (with its page); a code already cached keeps its place.
//
// loadData (each choice of the tab) loads only while the list is empty; pullRefreshContent
// starts over and tells the page onReceiveData; a tap on the paging row loads the next page
// ("正在加载" with its spinner while it runs, "全部加载完了!" when no page is left); a tap on an
// item opens NewsDetailViewController with the code as title and the item's address.
// Main thread (the request object answers on the main queue).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CMextendBaseObject.h"
#include "Foundation/Date.h"
#include "StockMenuBaseExtend.h"
#include "StockNewsData.h"
#include "YRKHTTPDataRequest.h"

namespace yrk {

class CMNewsExtendObject : public CMextendBaseObject, public YRKExtendTypedContent {
  FND_CLASS(CMNewsExtendObject)

 public:
  using Success = std::function<void(const std::vector<std::shared_ptr<StockNewsData>>&)>;
  using Failure = std::function<void()>;
  static constexpr char kCacheKey[] = "StockNewsList";
  static constexpr char kCodeListKey[] = "StockNewsCodeList";
  static constexpr size_t kCachedCodes = 30;
  static constexpr int64_t kPagingTag = 1923;
  static constexpr int64_t kSeparatorTag = 101;
  static constexpr int64_t kErrorViewTag = 1009;
  static constexpr double kItemHeight = 65;
  static constexpr double kPagingHeight = 60;

  static std::shared_ptr<CMNewsExtendObject> initWithCode(const std::string& code);

  void setType(int64_t type) override { type_ = type; }
  int64_t type() const { return type_; }
  // The news server's base (empty: the configured one).
  void setNewsServer(std::string base) { newsServer_ = std::move(base); }

  // The code path "SH/00/600000/" and the fund code path "50/510050/"; empty for codes shorter
  // than three characters.
  static std::string getUrlByCode(const std::string& code);
  static std::string getFundUrlByCode(const std::string& code);
  // The first page of the list (empty for a kind without list or a code without path).
  std::string getURL() const;
  // "HH:mm" of a time of today, "MM-dd HH:mm" of another day (`today`: "yyyy-MM-dd").
  static std::string getNewFormatTimeEx(const std::string& time, const std::string& today);
  static std::string getNewFormatTimeEx(const std::string& time);

  void loadStockNewsListSuccessFailure(Success success, Failure failure);
  // Takes a page answered to `asked` (empty: the page last asked), as a request's success does.
  void answered(const fnd::Value& response, const Success& success = {}, const std::string& asked = {});
  void loadMoreStockNewsListSuccessFailure(Success success, Failure failure);

  void loadData() override;
  void pullRefreshContent() override;
  void loadMoreData() override;
  void resetExtendContentWithCode(const std::string& code) override;
  void clearAllData() override;
  void onMemoryWarning() override;
  int64_t numberOfSections() override { return 0; }
  int64_t numberOfRows(int64_t section) override;
  double heightForRowAtIndex(const ui::IndexPath& indexPath) override;
  ui::TableViewCellPtr tableViewCellForRowAtIndex(ui::TableView& table, const ui::IndexPath& indexPath) override;
  void tableViewDidSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;

  const std::vector<std::shared_ptr<StockNewsData>>& listArray() const { return listArray_; }
  const std::string& currentPage() const { return currentPage_; }
  const std::string& lastPage() const { return lastPage_; }
  const std::string& nextPage() const { return nextPage_; }
  bool canLoadMore() const { return canLoadMore_; }
  int responseType() const { return responseType_; }
  const std::shared_ptr<YRKHTTPDataRequest>& httpRequest() const { return httpRequest_; }

  // The cached first pages (code -> MRDWebStockNewsParse) and the cached codes.
  static fnd::Value cachedPages();
  // Keeps `response` (an MRDWebStockNewsParse) as the code's cached first page: a new code goes
  // to the front, the 31st pushes the oldest out with its page, a cached code keeps its place.
  static void storeFirstPage(const std::string& code, const fnd::Value& response);
  static std::vector<std::string> cachedCodes();

 private:
  void request(Success success, Failure failure);
  void takePageLinks(const std::shared_ptr<StockNewsData>& first, const std::string& asked);
  std::string base() const;
  // The paging cell in the page's table, if shown.
  std::shared_ptr<class CMPullMoreCell> pagingCell() const;

  int64_t type_ = 0;
  std::vector<std::shared_ptr<StockNewsData>> listArray_;
  std::string currentPage_, lastPage_, nextPage_;
  bool canLoadMore_ = true;
  int responseType_ = 0;
  std::shared_ptr<YRKHTTPDataRequest> httpRequest_;
  std::string newsServer_;
};

}  // namespace yrk
