#pragma once
// NewsCollectionViewController ("我的收藏"): the news the user collected, kept on the server per
// user and read page by page through the news requester's favourites (NewsDataRequest). The
// in-app browser's page jump 191 opens it for a logged-in user (the left menu's "我的收藏").
//
// Loading: page "1" when the page is built (a failure shows the empty notice "现在可以收藏资讯
// 咯~"), again on pull-to-refresh (which also starts the paging over), further pages ("next" of
// the last header) from the last row: a tap on it, or a drag ending past the bottom. A header
// is kept when it is a dictionary; entries replace the list (first page, refresh) or extend it;
// a first page or refresh without entries shows the notice over the rows it had.
//   isLoadingAll: "totalpage" > 0 and ("totalpage" == 1 or "last" == currentPage).
//   newsLoadPage: "1" while the header has no "next" (currentPage stays); else "next", which
//                 becomes currentPage.
//
// Rows: the favourites (CMNewsCollectionTableViewCell, 95 high, a line at y 94.5), then the
// loading row (36 high; "全部加载完了!" when all pages came, else "更多..."); an empty list shows
// one blank row. A tap opens the favourite's percent-decoded "clickurl" in the in-app browser; a
// ".json" address goes through the news server's article page
// ("/wap/style/detail/newsdetail.html?jsonurl=<address>").
//
// Deleting: a swipe on a favourite removes its row at once (fade) and asks the server to forget
// it. When the server refuses (or cannot be reached) the row comes back where it was and the
// toast "删除失败" says so, so the list never shows a deletion that did not happen.
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "UIKit/TableView.h"
#include "YRKPageJumpServices.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockBaseViewController.h"

namespace yrk {

class NewsCollectionItem;
class NewsDataRequest;

class NewsCollectionViewController : public YRKStockBaseViewController,
                                     public CustomNavigationItemHandlers,
                                     public YRKJumpArgumentsReceiver,
                                     public ui::TableViewDataSource,
                                     public ui::TableViewDelegate {
  FND_CLASS(NewsCollectionViewController)

 public:
  static constexpr const char* kTitle = "我的收藏";
  static constexpr const char* kEmptyText = "现在可以收藏资讯咯~";
  static constexpr const char* kDeleteFailed = "删除失败";
  static constexpr const char* kDetailPath = "/wap/style/detail/newsdetail.html";
  static constexpr double kRowHeight = 95;

  NewsCollectionViewController() = default;

  void initExtendedData() override;
  void loadUIData() override;
  void applyJumpArguments(const fnd::Value&) override {}

  bool isLoadingAll() const;
  std::string newsLoadPage();
  // The load of the next page from the loading row (when it shows and more pages are there).
  void loadNextPage();
  // The address a favourite opens (empty: nothing opens).
  static std::string openingUrl(const std::string& clickurl, const std::string& newsServer);

  const std::vector<std::shared_ptr<NewsCollectionItem>>& dataList() const { return dataList_; }
  const fnd::Value& header() const { return header_; }
  int64_t currentPage() const { return currentPage_; }
  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
  const std::shared_ptr<ui::View>& emptyView() const { return emptyView_; }
  // Requests out (list pages and deletions), for tests and the tour.
  int64_t pendingRequests() const { return pending_; }

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(dataList_.size()) + 1; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  bool canEditRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override;
  void commitEditingStyle(ui::TableView& table, ui::TableViewCellEditingStyle style, const ui::IndexPath& indexPath) override;
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;
  void scrollViewDidEndDragging(ui::ScrollView& scrollView, bool willDecelerate) override;

 private:
  enum class Load { First, Reload, Next };
  void requestPage(const std::string& page, Load load);
  void applyReply(const fnd::Value& reply, Load load);
  void buildEmptyView();
  void setEmptyShown(bool shown);

  std::vector<std::shared_ptr<NewsCollectionItem>> dataList_;
  fnd::Value header_ = fnd::Value::dictionary();
  int64_t currentPage_ = 0;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::View> emptyView_;
  int64_t pending_ = 0;
};

}  // namespace yrk
