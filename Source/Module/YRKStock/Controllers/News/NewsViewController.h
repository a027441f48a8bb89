#pragma once
// NewsViewController: the news tab ("资讯") of the root tab bar. A page browser with one page
// per news column and the column tabs in the navigation bar (a rounded box, theme colour 504);
// the columns, their lists and every request belong to the news requester (NewsDataRequest).
//
// Pages by column kind: 4 and 5 a web page (a bridged application web view only for an https
// address of the system's own hosts, else a plain web view); a kind-1 column whose menu flag is
// 1 the flash column (YRKKuaiXunColView); every other kind a table:
//   1, 6, 8, 9  section 0 the headline carousel (170/221 high, when the list header has picture
//               news), section 1 the items (95; kind 6: 75/97; kinds 8, 9 the personalised
//               cell's fitted height) and a loading-more row (36)
//   2           the self-stock news (75), with the browser's load-more footer
//   3           the new-stock list with its 31-point header; 7 nothing
// Pull-to-refresh on every page but kind 3's.
//
// The column request (_requestCommonNavigationNews): indicator shown; the requester's first
// page; on success the column's page is reloaded (made on its first answer) and its empty
// notice follows the list; "Error_NoData" empties the list. It runs when the page is built,
// on the refresh button, on the tab's re-selection (when the page is scrolled down at least a
// point: it scrolls to the top and asks 0.2 s later), on pull-to-refresh and on a page change
// (a page never shown, or - for a change not made by a swipe - one whose column needs an
// update). A swipe to a page hides its tab's red point; every change counts the column's count
// id and an advertisement exposure.
//
// The right bar item opens a small menu of the news area's other pages: the unusual-movement
// themes (YRKYDZTViewController) and the fund site (FundWebViewController).
//
// Rows open: a news item by its jump type (0 and a "json" address the article page, 1 the
// in-app browser, 2 and a "json" address the topic page), marked read and its row reloaded; a
// self-stock news item its article; a carousel picture its item (not marked read).
//
// NewsViewMoreController: one column full screen for the index given at creation, with a back
// and a search button and the column's name as title; no tabs, no tab bar (its one page is page
// 0 and shows the column).
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CMPopView.h"
#include "CMViewController.h"
#include "Customizer.h"
#include "YRKPageBrowseView.h"
#include "YRKPageJumpServices.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockBaseViewController.h"
#include "NewsSegmentSelecting.h"

namespace yrk {

class DetailNewsDataItem;
class NewsMenuEntity;
class YRKSegmentControl;

class NewsViewController : public YRKStockBaseViewController,
                           public CustomNavigationItemHandlers,
                           public YRKPageBrowseViewDataSource,
                           public YRKPageBrowseViewDelegate,
                           public CMPopViewDelegate,
                           public Refreshable,
                           public NewsSegmentSelecting {
  FND_CLASS(NewsViewController)

 public:
  static constexpr const char* kReselectKey = "commonTabBarCtrlDidReSelectedCurrentIndex:";
  static constexpr double kSegmentHeight = 44;

  NewsViewController();
  ~NewsViewController() override;

  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  // Selects the column on the tabs (which moves the browser there).
  void setNewsSegmentSelectIndex(int64_t index) override;
  int64_t newsSegmentSelectIndex() const { return newsSegmentSelectIndex_; }
  int64_t newsNavigationindex() const { return newsNavigationindex_; }
  void refreshData(const fnd::Value& data) override;
  void handleRefreshBtnPressed(const Sender& sender) override;
  // The menu button: the themes page ("异动主题") and the fund page ("基金").
  void handleNewsMoreBtnPressed(const Sender& sender) override;
  void popViewDidSelectRowAtIndex(CMPopView& popView, int index) override;
  static std::vector<std::string> menuTitles() { return {"异动主题", "基金"}; }
  void _requestCommonNavigationNews(std::function<void()> success = {}, std::function<void()> failure = {},
                                    std::function<void()> completion = {});

  const std::shared_ptr<YRKPageBrowseView>& pageBrowseView() const { return pageBrowseView_; }
  const std::shared_ptr<YRKSegmentControl>& segmentControl() const { return segmentControl_; }
  // The column a browser page shows (the home: the page itself).
  virtual int64_t columnOfPage(int64_t page) const { return page; }
  int64_t navigationTypeByIndex(int64_t column) const;
  std::string navigationNameByIndex(int64_t column) const;
  int64_t currentNavigationType() const { return navigationTypeByIndex(newsNavigationindex_); }
  // Whether the column shows as the flash column.
  bool isFlashColumn(int64_t column) const;
  // Opens a news item as a row tap does.
  void openNewsItem(const std::shared_ptr<DetailNewsDataItem>& item);
  // Loads more of the current column (its loading-more row must show).
  void loadMoreOfCurrentColumn();

  // ---- page browser ----
  YRKPageBrowseDataSourceResponse pageBrowseDataSourceResponds() const override;
  YRKPageBrowseDelegateResponse pageBrowseDelegateResponds() const override;
  int64_t numberOfPageInPageBrowseView(YRKPageBrowseView&) override;
  int64_t pageBrowseViewNumberOfSectionsInPage(YRKPageBrowseView&, int64_t page) override;
  int64_t pageBrowseViewNumberOfRowsInSection(YRKPageBrowseView&, int64_t section, int64_t page) override;
  ui::TableViewCellPtr pageBrowseViewCellForRowAtIndexPath(YRKPageBrowseView&, ui::TableView& table,
                                                           const YRKPageIndexPath& indexPath) override;
  double pageBrowseViewHeightForColViewInPage(YRKPageBrowseView&, int64_t) override;
  double pageBrowseViewHeightForRowAtIndexPath(YRKPageBrowseView&, const YRKPageIndexPath& indexPath) override;
  double pageBrowseViewHeightForHeaderInSection(YRKPageBrowseView&, int64_t section, int64_t page) override;
  ui::ViewPtr pageBrowseViewViewForHeaderInSection(YRKPageBrowseView&, int64_t section, int64_t page) override;
  double heightForPageSegementInPageBrowseView(YRKPageBrowseView&) override { return kSegmentHeight; }
  YRKPageBrowseColViewPtr colViewInPageBrowseView(YRKPageBrowseView&, int64_t page) override;
  std::shared_ptr<YRKSegmentControl> UIForSegmentControlInPageBrowseView(YRKPageBrowseView&) override;
  void pageBrowseViewTableViewDidSelectRowAtIndexPath(YRKPageBrowseView&, ui::TableView&,
                                                      const YRKPageIndexPath& indexPath) override;
  void pageBrowseViewDidChangePage(YRKPageBrowseView&, int64_t page, bool isScrollChange) override;
  void pageBrowseViewRefreshHeaderInPage(YRKPageBrowseView&, int64_t page) override;
  void pageBrowseViewLoadFooterInPage(YRKPageBrowseView&, int64_t page) override;
  bool pageBrowseViewIsNeedRefreshHeaderInPage(YRKPageBrowseView&, int64_t page) override;
  bool pageBrowseViewIsNeedLoadFooterInPage(YRKPageBrowseView&, int64_t page) override;
  std::optional<std::string> urlRequestAtPage(YRKPageBrowseView&, int64_t page) override;
  void pageBrowseScrollViewDidScroll(ui::ScrollView& view) override;
  void pageBrowseScrollViewDidEndDragging(ui::ScrollView& view, bool willDecelerate) override;

 protected:
  // The browser's frame and a page's height (the home and the more page differ).
  virtual gfx::Rect browserFrame() const;
  virtual double pageHeightOfColumn() const;
  virtual bool showsTabs() const { return true; }
  void buildBrowser();
  int64_t pageOfColumn(int64_t column) const;

  int64_t newsNavigationindex_ = 0;

 private:
  void openStockNewsItem(int64_t column, size_t row);
  fnd::Value headlinesOf(int64_t column) const;
  size_t countOf(int64_t column) const;

  std::shared_ptr<YRKPageBrowseView> pageBrowseView_;
  std::shared_ptr<YRKSegmentControl> segmentControl_;
  int64_t newsSegmentSelectIndex_ = 0;
  std::shared_ptr<fnd::Object> redPointObserver_;
};

class NewsViewMoreController : public NewsViewController, public YRKJumpArgumentsReceiver {
  FND_CLASS(NewsViewMoreController)

 public:
  NewsViewMoreController() = default;
  explicit NewsViewMoreController(int64_t newsNavigationIndex);
  static std::shared_ptr<NewsViewMoreController> initWithNewsNavigationindex(int64_t index);

  void initExtendedData() override;
  void loadUIData() override;
  // "newsNavigationIndex" of a page jump.
  void applyJumpArguments(const fnd::Value& arguments) override;
  int64_t columnOfPage(int64_t) const override { return newsNavigationindex_; }
  int64_t numberOfPageInPageBrowseView(YRKPageBrowseView&) override { return 1; }

 protected:
  gfx::Rect browserFrame() const override;
  double pageHeightOfColumn() const override;
  bool showsTabs() const override { return false; }
};

}  // namespace yrk
