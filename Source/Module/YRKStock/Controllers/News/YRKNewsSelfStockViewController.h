#pragma once
// YRKNewsSelfStockViewController ("自选新闻"): the news of the user's self-selected stocks, in the
// order the server sends them, with pull-to-refresh and load-more. The home page's "新闻" header
// and the in-app browser's page jump 180 open it.
//
// Requests: 3005 service 100 type 0 through the page's own request object: "mac" and "user"
// empty, "stocks" the self-stock codes joined by ",", "page" "1" for the first page, then the
// last header's "next". Without self-selected stocks nothing is sent and the invitation
// ("暂无自选新闻，点击添加自选", its button presenting the stock-code keypad page) shows over the
// table; the page asks again when it appears with an empty list.
//
// Replies: a YRKInterface100SubType0 with a header and records replaces the list (page "1") or
// extends it; the header is kept for the next page. Every such reply ends the indicator, writes
// "上次刷新：MM-dd HH:mm" (or "已加载到最后一页" when the header has no "next") under the
// load-more strip after a next page, shows the invitation exactly when the list is empty and
// reloads. Any other answer, and a failure, only ends the indicator; the list stays. The table
// takes no touches while a request is out.
//
// Rows: 75 points, CMNewsSelfStockTableViewCell ("newstableviewcell") with a line at y 74.5. A
// tap opens the article (named after the code without its market prefix; empty under three
// characters), marks it read and greys its title.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "UIKit/TableView.h"
#include "YRKPageJumpServices.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockBaseViewController.h"

namespace yrk {

class YRKSocketDataRequest;
class YRKStockNewsItem;

class YRKNewsSelfStockViewController : public YRKStockBaseViewController,
                                       public CustomNavigationItemHandlers,
                                       public YRKJumpArgumentsReceiver,
                                       public ui::TableViewDataSource,
                                       public ui::TableViewDelegate {
  FND_CLASS(YRKNewsSelfStockViewController)

 public:
  static constexpr const char* kTitle = "自选新闻";
  static constexpr const char* kInvitation = "暂无自选新闻，点击添加自选";
  static constexpr const char* kAllLoaded = "已加载到最后一页";
  static constexpr double kRowHeight = 75;

  YRKNewsSelfStockViewController() = default;

  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void applyJumpArguments(const fnd::Value&) override {}

  void requestData() { requestData(std::string("1")); }
  void requestData(const std::string& page);
  void requestMoreData();
  void addStock();
  void handleRefreshBtnPressed(const Sender& sender) override;

  // The self-stock codes (default: the news requester's, the self-stock cache in the program).
  void setSelfStockCodes(std::function<std::vector<std::string>()> codes) { selfStockCodes_ = std::move(codes); }
  void setSocketRequest(std::shared_ptr<YRKSocketDataRequest> request) { socketRequest_ = std::move(request); }

  const std::vector<std::shared_ptr<YRKStockNewsItem>>& dataArray() const { return dataArray_; }
  const fnd::Value& header() const { return header_; }
  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
  const std::shared_ptr<ui::View>& stockAddView() const { return stockAddView_; }
  // Requests sent (each page asked for).
  const std::vector<std::string>& sentPages() const { return sentPages_; }
  bool isRequesting() const { return requesting_; }
  // The article's origin name for a stock code: the code without its two-letter market.
  static std::string navigationNameForCode(const std::string& code);

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(dataArray_.size()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return kRowHeight; }
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;
  void scrollViewDidEndDragging(ui::ScrollView& scrollView, bool willDecelerate) override;

 private:
  void answered(const std::string& page, const fnd::Value& items);
  void endIndicator(const std::string& page);

  std::shared_ptr<YRKSocketDataRequest> socketRequest_;
  std::function<std::vector<std::string>()> selfStockCodes_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::View> stockAddView_;
  std::vector<std::shared_ptr<YRKStockNewsItem>> dataArray_;
  fnd::Value header_;
  std::vector<std::string> sentPages_;
  bool requesting_ = false;
};

}  // namespace yrk
