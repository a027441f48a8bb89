#pragma once
// The page browser: a horizontally paged container of columns, each page a table or a web page,
// fed by a data source and a delegate in the manner of a table view. A segment control (the
// column tabs) may be attached; it follows the paging.
//
// Page tag (UIView_pageBrowseView): a page number stored with any view (-1 when none);
// viewWithPage finds the first direct subview of a number.
//
// YRKPageBrowseColView, one page: type 0 no content, 1 a web page (the web view the installed
// maker has for the page's address, default a plain web view), 2 a table of the stored style; an empty notice (the
// picture "news_empty_back" and "资讯君累挂了,稍后再来~") lies over the content, hidden until
// setIsEmpty(true). Its advertisement (setUpAdvermentOnColViewAtindex): for pages 0-3 that are
// not web pages, a hidden advertisement view of the slots 120, 131, 132, 133 at the page's
// top in the browser (theme colour 20, page tag 99999, view tag 7777), the page its delegate;
// when it shows it takes the slot's fitting height at its width (getFitHeightWithWidth) and
// the page moves down by that height and shrinks by it; when it hides, the page is back at the
// top with its own height. A text slot's pages are the page's own: the text (system 14,
// shrinking to 12, left, the view's text colour or RGB(173,182,198)) at x 10 and the
// "nav_back" arrow, 18 x 18, turned half a turn, 28 points from the right edge.
//
// YRKPageBrowseView, the pager (its own scroll delegate, the data source and delegate of every
// page table, the delegate of every page web view):
//   - set-up each time it gains a superview: content size = width / pages visible × pages;
//     the segment control from the delegate is attached once (a subview only with
//     isSegmentShow; its value change scrolls to its index without animation);
//   - the current page is the first i with x < (i + 1) × page width − 1e-8 (single precision);
//   - a page view exists only after reloadDataWithPage (made then: the delegate's page view, or
//     a plain table page, at page × width; never reused, removed or preloaded); a reload of an
//     existing page reloads its table or its web page (the delegate's urlRequestAtPage);
//   - pull-to-refresh (style 2, closing itself when no answer ends it) and load-more footers on
//     the pages the delegate asks for; other pages keep no strips;
//   - table calls forwarded with the table's page number (defaults: 1 section, row height 44,
//     no headers or footers); a tapped row is passed on and deselected;
//   - scrolling: the browser's own scrolling moves the segment indicator and is passed on; a
//     page table's scrolling drives its strips; the end of the browser's deceleration selects
//     the segment (without its event) and tells didChangePage(page, YES); scrollToPage (the
//     least scroll that shows the page) tells it with NO.
// Which optional operations the delegate and data source answer is asked once, when they are
// set (responds()).
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AdvertisementViewDelegate.h"
#include "CMView.h"
#include "UIKit/ScrollView.h"
#include "UIKit/TableView.h"
#include "UIKit/WebView.h"

namespace yrk {

class AdvertisementView;
class YRKSegmentControl;

namespace UIView_pageBrowseView {
int64_t page(const ui::View& view);
void setPage(ui::View& view, int64_t page);
ui::ViewPtr viewWithPage(const ui::View& view, int64_t page);
}  // namespace UIView_pageBrowseView

struct YRKPageIndexPath {
  int64_t page = 0;
  int64_t section = 0;
  int64_t row = 0;
};

class YRKPageBrowseColView : public CMView, public AdvertisementViewDelegate {
  FND_CLASS(YRKPageBrowseColView)

 public:
  static constexpr int64_t kAdvertViewTag = 7777;
  static constexpr int64_t kAdvertPageTag = 99999;
  static constexpr const char* kEmptyText = "资讯君累挂了,稍后再来~";
  // The web view a page gets for an address (its frame given).
  using WebViewMaker = std::function<std::shared_ptr<ui::WebView>(const std::string& url, const gfx::Rect& frame)>;

  // How a page's web view takes its delegate and loads an address. A web view of the
  // application may hide the plain view's setDelegate and loadRequest with its own (keeping its
  // own handling of the page's links and calling the given delegate from there); whoever
  // installs such web views installs these too.
  using WebViewDelegateSetter =
      std::function<void(ui::WebView& view, const std::shared_ptr<ui::WebViewDelegate>& delegate)>;
  using WebViewLoader = std::function<void(ui::WebView& view, const std::string& url)>;

  static std::shared_ptr<YRKPageBrowseColView> viewWithType(int64_t type, ui::TableViewStyle style);
  // How type-1 pages make their web view for an address (default: a plain web view; the
  // pages that know the application's web views install theirs).
  static void setWebViewMaker(WebViewMaker maker);
  // Empty setters give the plain web view's own.
  static void setWebViewBinding(WebViewDelegateSetter setDelegate, WebViewLoader load);
  static void setWebViewDelegate(ui::WebView& view, const std::shared_ptr<ui::WebViewDelegate>& delegate);
  static void loadWebView(ui::WebView& view, const std::string& url);
  // The slot of an advertised page index (0-3), 0 for others.
  static uint64_t advertSlotOfPage(int64_t index);

  explicit YRKPageBrowseColView(const gfx::Rect& frame = {});

  int64_t type() const { return type_; }
  // A change of type makes the content view and then the empty notice.
  void setType(int64_t type);
  ui::TableViewStyle style() const { return style_; }
  void setStyle(ui::TableViewStyle style) { style_ = style; }
  const std::shared_ptr<ui::TableView>& tableview() const { return tableview_; }
  const std::shared_ptr<ui::WebView>& webView() const { return webView_; }
  // Replaces the web view of a type-1 page (a page whose address decides what view it needs).
  void setWebView(std::shared_ptr<ui::WebView> webView);
  // Gives a type-1 page the web view the maker has for `url` and loads it there.
  void loadWebPage(const std::string& url);
  const ui::ViewPtr& attachView() const { return attachView_; }
  const ui::ViewPtr& emptyView() const { return emptyView_; }
  bool isEmpty() const { return isEmpty_; }
  void setIsEmpty(bool empty);

  void setFrame(const gfx::Rect& frame) override;
  gfx::Point contentOffsets() const;
  void setContentOffset(gfx::Point offset, bool animated = false);
  virtual void reloadData();
  // Loads the address into the web view, or reloads it when there is none.
  void reloadDataWithRequset(const std::optional<std::string>& url);
  void setTableviewDelegate(const std::shared_ptr<ui::TableViewDelegate>& delegate);
  void setTableviewDataSource(const std::shared_ptr<ui::TableViewDataSource>& dataSource);

  // ---- advertisement ----
  void setUpAdvermentOnColViewAtindex(int64_t index);
  void addExposureCount();
  const std::shared_ptr<AdvertisementView>& adverView() const { return adverView_; }
  // Shown: the advertisement takes the slot's fitting height at its width and the page moves
  // down by it. Hidden: the page goes back to where it was laid out.
  void AdvertisementViewDidShow(AdvertisementView& view) override;
  void AdvertisementViewDidHide(AdvertisementView& view) override;
  // The pages of a text slot of the news pages: the text at 14 points (down to 12 to fit) and
  // the "nav_back" arrow turned to point on; anything else is left to the advertisement view.
  bool AdvertisementViewViewForItemViewAtIndex(AdvertisementView& view, ui::View& itemView, int32_t index) override;

 private:
  void makeContent();
  void makeEmptyView();

  bool isEmpty_ = false;
  int64_t type_ = 0;
  ui::TableViewStyle style_ = ui::TableViewStyle::Plain;
  std::shared_ptr<ui::TableView> tableview_;
  std::shared_ptr<ui::WebView> webView_;
  ui::ViewPtr attachView_;
  ui::ViewPtr emptyView_;
  std::shared_ptr<AdvertisementView> adverView_;
  std::optional<gfx::Rect> unadvertisedFrame_;
};

using YRKPageBrowseColViewPtr = std::shared_ptr<YRKPageBrowseColView>;
class YRKPageBrowseView;

// Which optional operations a data source answers.
struct YRKPageBrowseDataSourceResponse {
  bool funcNumberOfPage = false;
  bool funcNumberOfSections = false;
  bool funcNumberOfMaxPageCountOnScreen = false;
};

class YRKPageBrowseViewDataSource {
 public:
  virtual ~YRKPageBrowseViewDataSource() = default;
  virtual YRKPageBrowseDataSourceResponse pageBrowseDataSourceResponds() const { return {}; }
  virtual int64_t pageBrowseViewNumberOfRowsInSection(YRKPageBrowseView&, int64_t section, int64_t page) = 0;
  virtual ui::TableViewCellPtr pageBrowseViewCellForRowAtIndexPath(YRKPageBrowseView&, ui::TableView& table,
                                                                   const YRKPageIndexPath& indexPath) = 0;
  virtual int64_t numberOfPageInPageBrowseView(YRKPageBrowseView&) { return 1; }
  virtual int64_t pageBrowseViewNumberOfSectionsInPage(YRKPageBrowseView&, int64_t) { return 1; }
  virtual int64_t numberOfMaxPageCountOnScreenInPageBrowseView(YRKPageBrowseView&) { return 1; }
};

// Which delegate operations a delegate answers.
struct YRKPageBrowseDelegateResponse {
  bool funcHeightForColView = false;
  bool funcHeightForRow = false;
  bool funcHeightForHeader = false;
  bool funcHeightForFooter = false;
  bool funcHeightForPageSegemnt = false;
  bool funcViewForHeader = false;
  bool funcViewForFooter = false;
  bool funcColView = false;
  bool funcDidSelectRow = false;
  bool funcDidChangePage = false;
  bool funcRefresh = false;
  bool funcLoading = false;
  bool funcIsRefresh = false;
  bool funcIsLoading = false;
  bool funcUIForSegmentControl = false;
  bool funcURlRequest = false;
  bool funcScrollEvents = false;  // the scroll and web events below
};

class YRKPageBrowseViewDelegate {
 public:
  virtual ~YRKPageBrowseViewDelegate() = default;
  virtual YRKPageBrowseDelegateResponse pageBrowseDelegateResponds() const { return {}; }
  virtual double pageBrowseViewHeightForColViewInPage(YRKPageBrowseView&, int64_t) { return 0; }
  virtual double pageBrowseViewHeightForRowAtIndexPath(YRKPageBrowseView&, const YRKPageIndexPath&) { return 44; }
  virtual double pageBrowseViewHeightForHeaderInSection(YRKPageBrowseView&, int64_t, int64_t) { return 0; }
  virtual double pageBrowseViewHeightForFooterInSection(YRKPageBrowseView&, int64_t, int64_t) { return 0; }
  virtual double heightForPageSegementInPageBrowseView(YRKPageBrowseView&) { return 0; }
  virtual ui::ViewPtr pageBrowseViewViewForHeaderInSection(YRKPageBrowseView&, int64_t, int64_t) { return nullptr; }
  virtual ui::ViewPtr pageBrowseViewViewForFooterInSection(YRKPageBrowseView&, int64_t, int64_t) { return nullptr; }
  virtual YRKPageBrowseColViewPtr colViewInPageBrowseView(YRKPageBrowseView&, int64_t) { return nullptr; }
  virtual std::shared_ptr<YRKSegmentControl> UIForSegmentControlInPageBrowseView(YRKPageBrowseView&) { return nullptr; }
  virtual void pageBrowseViewTableViewDidSelectRowAtIndexPath(YRKPageBrowseView&, ui::TableView&,
                                                              const YRKPageIndexPath&) {}
  virtual void pageBrowseViewDidChangePage(YRKPageBrowseView&, int64_t page, bool isScrollChange) {}
  virtual void pageBrowseViewRefreshHeaderInPage(YRKPageBrowseView&, int64_t) {}
  virtual void pageBrowseViewLoadFooterInPage(YRKPageBrowseView&, int64_t) {}
  virtual bool pageBrowseViewIsNeedRefreshHeaderInPage(YRKPageBrowseView&, int64_t) { return false; }
  virtual bool pageBrowseViewIsNeedLoadFooterInPage(YRKPageBrowseView&, int64_t) { return false; }
  virtual std::optional<std::string> urlRequestAtPage(YRKPageBrowseView&, int64_t) { return std::nullopt; }
  // Scroll and web events of the browser (didScroll of the browser only; the others of the
  // browser and of its pages' scroll views).
  virtual void pageBrowseScrollViewDidScroll(ui::ScrollView&) {}
  virtual void pageBrowseScrollViewDidEndDragging(ui::ScrollView&, bool) {}
  virtual void pageBrowseScrollViewDidEndDecelerating(ui::ScrollView&) {}
  virtual void pageBrowseScrollViewWillBeginDragging(ui::ScrollView&) {}
  virtual void pageBrowseScrollViewWillEndDragging(ui::ScrollView&, gfx::Point, gfx::Point*) {}
  virtual void pageBrowseScrollViewWillBeginDecelerating(ui::ScrollView&) {}
  virtual void pageBrowseScrollViewDidEndScrollingAnimation(ui::ScrollView&) {}
  virtual ui::ViewPtr pageBrowseViewForZoomingInScrollView(ui::ScrollView&) { return nullptr; }
  virtual void pageBrowseScrollViewDidZoom(ui::ScrollView&) {}
  virtual bool pageBrowseScrollViewShouldScrollToTop(ui::ScrollView&) { return true; }
  virtual void pageBrowseScrollViewDidScrollToTop(ui::ScrollView&) {}
  virtual void pageBrowseWebViewDidStartLoad(ui::WebView&) {}
  virtual void pageBrowseWebViewDidFinishLoad(ui::WebView&) {}
  virtual void pageBrowseWebViewDidFailLoad(ui::WebView&) {}
};

class YRKPageBrowseView : public ui::ScrollView,
                          public ui::TableViewDataSource,
                          public ui::TableViewDelegate,
                          public ui::WebViewDelegate {
  FND_CLASS(YRKPageBrowseView)

 public:
  static std::shared_ptr<YRKPageBrowseView> create(const gfx::Rect& frame);
  explicit YRKPageBrowseView(const gfx::Rect& frame = {});

  void setPageDelegate(const std::shared_ptr<YRKPageBrowseViewDelegate>& delegate);
  std::shared_ptr<YRKPageBrowseViewDelegate> pageDelegate() const { return delegate_.lock(); }
  void setDataSource(const std::shared_ptr<YRKPageBrowseViewDataSource>& dataSource);
  const YRKPageBrowseDelegateResponse& delegateResponse() const { return delegateResponse_; }

  int64_t currentPage() const { return curPageNo_; }
  int64_t pageCount() const { return pageCount_; }
  double widthForView() const { return widthForView_; }
  YRKPageBrowseColViewPtr currentColView() const { return colViewWithPage(curPageNo_); }
  YRKPageBrowseColViewPtr colViewWithPage(int64_t page) const;

  void reloadDataWithPage(int64_t page);
  void reloadVisiblePageData() { reloadDataWithPage(curPageNo_); }
  void reloadSection(int64_t section, int64_t page);
  void reloadRow(int64_t row, int64_t section, int64_t page);
  void scrollToPage(int64_t page, bool animated);
  void endRefreshWithPage(int64_t page);
  void endRefreshCurrentPage() { endRefreshWithPage(curPageNo_); }
  void endLoadingWithPage(int64_t page);
  void endLoadingCurrentPage() { endLoadingWithPage(curPageNo_); }

  const std::shared_ptr<YRKSegmentControl>& pageSegmentControl() const { return pageSegmentControl_; }
  bool isSegmentShow() const { return isSegmentShow_; }
  void setIsSegmentShow(bool show) { isSegmentShow_ = show; }
  bool needAttachAdver() const { return needAttachAdver_; }
  void setNeedAttachAdver(bool on) { needAttachAdver_ = on; }
  double heigthForSegment() const { return heigthForSegment_; }

  // Sets up again (the superview hook runs it; tests and hosts may call it after a change).
  void setUp();
  void didMoveToSuperview() override;

  // ---- ui::TableViewDataSource / ui::TableViewDelegate of the page tables ----
  int64_t numberOfSectionsInTableView(ui::TableView& table) override;
  int64_t numberOfRowsInSection(ui::TableView& table, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForHeaderInSection(ui::TableView& table, int64_t section) override;
  std::optional<double> heightForFooterInSection(ui::TableView& table, int64_t section) override;
  ui::ViewPtr viewForHeaderInSection(ui::TableView& table, int64_t section) override;
  ui::ViewPtr viewForFooterInSection(ui::TableView& table, int64_t section) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;

  // ---- ui::ScrollViewDelegate, through the table delegate (the browser and its pages) ----
  void scrollViewDidScroll(ui::ScrollView& view) override;
  void scrollViewDidEndDragging(ui::ScrollView& view, bool willDecelerate) override;
  void scrollViewDidEndDecelerating(ui::ScrollView& view) override;
  void scrollViewWillBeginDragging(ui::ScrollView& view) override;
  void scrollViewWillEndDragging(ui::ScrollView& view, gfx::Point velocity, gfx::Point* targetContentOffset) override;
  void scrollViewWillBeginDecelerating(ui::ScrollView& view) override;
  void scrollViewDidEndScrollingAnimation(ui::ScrollView& view) override;
  ui::ViewPtr viewForZoomingInScrollView(ui::ScrollView& view) override;
  void scrollViewDidZoom(ui::ScrollView& view) override;
  bool scrollViewShouldScrollToTop(ui::ScrollView& view) override;
  void scrollViewDidScrollToTop(ui::ScrollView& view) override;

  // ---- ui::WebViewDelegate of the page web views ----
  void webViewDidStartLoad(ui::WebView& view) override;
  void webViewDidFinishLoad(ui::WebView& view) override;
  void webViewDidFailLoadWithError(ui::WebView& view, const ui::WebError& error) override;

 private:
  void updateSegmentFrame();
  void updateCurrentPage();
  void attachStrips(YRKPageBrowseColView& colView, int64_t page);
  ui::ScrollView* scrollOfPage(YRKPageBrowseColView& colView) const;
  double browserHeight() const { return bounds().height(); }

  std::weak_ptr<YRKPageBrowseViewDelegate> delegate_;
  std::weak_ptr<YRKPageBrowseViewDataSource> dataSource_;
  YRKPageBrowseDataSourceResponse dataSourceResponse_;
  YRKPageBrowseDelegateResponse delegateResponse_;
  int64_t curPageNo_ = 0;
  int64_t pageCount_ = 1;
  int64_t maxViewCountInOnScreen_ = 1;
  double widthForView_ = 0;
  double heigthForSegment_ = 0;
  bool isSegmentShow_ = false;
  bool needAttachAdver_ = false;
  std::shared_ptr<YRKSegmentControl> pageSegmentControl_;
};

}  // namespace yrk
