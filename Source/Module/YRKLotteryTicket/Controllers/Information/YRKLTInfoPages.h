#pragma once
// The lottery information pages ("彩票资讯", service 209).
//
// YRKLTInfoListViewController: one tab per information category (YRKLTHeaderScrollView, from the
// first reply's menus) over a horizontally paged area of article lists. Three list views serve
// the categories in least-recently-assigned order: a list view is tagged 1000 * category + 130
// (the request type of its list); a category keeps its view, position and loaded pages until its
// view is taken for another category. Lists are paged 20 articles at a time: pulling down asks
// for page 1, pulling up for the next page while fewer than `total` are shown. Opening asks for
// page 1 of category 101. A failed or refused reply (its "error" not "0") keeps the articles
// shown, and shows the error tip ("数据请求失败，点击屏幕重新加载") when the current list is
// empty; a tap on the tip asks again. A page that comes after the person moved to another tab
// goes to its own category's list (a reply's type names its category). A row opens the article
// when its id is a positive number.
//
// YRKLTInfoDetailViewController: the article (209/131) as a styled HTML document: the title as
// h1 (font size + 1), the source line "［source］ time" (the time alone without a source) as h2
// (font size - 2), then the content as received; base font size 16. A right swipe goes back.
// A failed reply shows the tip when the page shows no article yet.
// Its advertisement strip (52 high) shows the slot-13 advertisements of the lottery context's
// buy-hall record: built just below the visible area with the first advertisement's picture when
// that has one, it slides in at the first tick of a 5-second timer (restarted at every
// appearance, stopped when the page disappears, on low memory and when the strip is closed),
// which moves on to the next advertisement each tick (back to the first after the last) when that
// one has a picture. A tap follows the shown advertisement's link: a "33?" link opens what follows
// outside the application (on the lottery hosts only, after a confirmation), any other one in a
// new lottery browser. Its close button hides the strip for good.
//
// YRKLTYRKStockViewController: the stock page of the lottery ("股票"), a lottery page with its
// navigation bar and a way back, and nothing of its own yet; the list page's "股票" bar button
// opens it.
//
// Replies reach the pages on the data layer's thread; the pages change views on the main queue.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "CMTableView.h"
#include "UIKit/ScrollView.h"
#include "UIKit/TableView.h"
#include "UIKit/WebView.h"
#include "YRKLTHeaderScrollView.h"
#include "YRKLTInformationReplies.h"
#include "YRKLotteryBaseViewController.h"

namespace fnd {
class Timer;
}  // namespace fnd

namespace ui {
class BarButtonItem;
class ImageView;
class Label;
class WebView;
}  // namespace ui

namespace yrk {

class YRKLotteryContext;
class YRKLTInfoListViewController;

class YRKLTLotteryInfoListView : public ui::View, public ui::TableViewDataSource, public ui::TableViewDelegate {
  FND_CLASS(YRKLTLotteryInfoListView)

 public:
  static constexpr char kCellIdentifier[] = "LotteryInfoCell";
  explicit YRKLTLotteryInfoListView(const gfx::Rect& frame = {});
  // Makes the table (it needs the view's own owner).
  void build();
  void setFrame(const gfx::Rect& frame) override;

  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;

  const std::shared_ptr<CMTableView>& tableView() const { return tableView_; }
  const std::shared_ptr<YRKLTInterface209SubType130>& listData() const { return listData_; }
  void setListData(std::shared_ptr<YRKLTInterface209SubType130> data) { listData_ = std::move(data); }
  int64_t pageNumber() const { return pageNumber_; }
  void setPageNumber(int64_t n) { pageNumber_ = n; }
  void setPage(const std::shared_ptr<YRKLTInfoListViewController>& page) { page_ = page; }

 private:
  std::shared_ptr<CMTableView> tableView_;
  std::shared_ptr<YRKLTInterface209SubType130> listData_;
  int64_t pageNumber_ = 0;
  std::weak_ptr<YRKLTInfoListViewController> page_;
};

class YRKLTInfoListViewController : public YRKLotteryBaseViewController,
                                    public YRKLTHeaderScrollViewDelegate,
                                    public CMRefreshTableViewDelegate,
                                    public ui::ScrollViewDelegate {
  FND_CLASS(YRKLTInfoListViewController)

 public:
  static constexpr char kTitle[] = "彩票资讯";
  static constexpr char kErrorText[] = "数据请求失败，点击屏幕重新加载";
  static constexpr int64_t kListAreaTag = 30000;
  static constexpr int64_t kFirstCategory = 101;
  static constexpr int64_t kPageSize = 20;
  static constexpr double kTabHeight = 32.5;

  void initExtendedData() override;
  void loadUIData() override;
  void viewWillDisappear(bool animated) override;
  void receiveLowMemoryWarning() override;
  void refreshData(const fnd::Value& userInfo) override;
  void requestNetData();
  void doReq209(bool secret, int64_t bsType, int32_t operationType, int64_t pageNumber, int64_t pageSize);

  bool takesWholeReplies() const override { return true; }
  void vcMsgCenterProcess(const fnd::Notification& notification) override;
  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;

  void headerScrollViewClicked(YRKLTHeaderScrollView& view) override;
  void scrollViewDidScroll(ui::ScrollView& view) override;
  void scrollViewDidEndDecelerating(ui::ScrollView& view) override;
  bool refreshDataViewLoadTypeIndexPath(CMTableView& table, bool loadType, const ui::IndexPath& path) override;
  void openArticle(int64_t newsId);

  const std::shared_ptr<YRKLTHeaderScrollView>& headerScrollView() const { return headerScrollView_; }
  const std::shared_ptr<ui::ScrollView>& listScrollView() const { return listScrollView_; }
  const std::deque<std::shared_ptr<YRKLTLotteryInfoListView>>& listViewQueue() const { return listViewQueue_; }
  std::shared_ptr<YRKLTLotteryInfoListView> listViewForCategory(int64_t code) const;
  int64_t curBsType() const { return curBsType_; }
  int64_t pageNumber() const { return pageNumber_; }
  bool isErrorTipShown() const;

 private:
  void setTopHeaderView();
  void setErrorBGTipView();
  void showErrorTip(bool on);
  // A failed or refused list: the tip when the current list shows nothing; the pull ends.
  void listRequestFailed();
  void takeListReply(const std::shared_ptr<YRKLTInterface209SubType130>& reply, int64_t index);
  void changeToCategoryAt(int64_t index);
  double listHeight() const;

  std::deque<std::shared_ptr<YRKLTLotteryInfoListView>> listViewQueue_;
  std::shared_ptr<ui::ScrollView> listScrollView_;
  std::shared_ptr<YRKLTHeaderScrollView> headerScrollView_;
  std::shared_ptr<YRKLTInterface209SubType130> curListData_;
  std::vector<std::string> menuCodes_;
  int64_t curBsType_ = 0;
  int64_t curIndex_ = 0;
  int64_t requestIndex_ = 0;
  int64_t pageNumber_ = 1;
  int64_t pageSize_ = kPageSize;
  // The page last asked for of each category (a reply names its category, not its page).
  std::map<int64_t, int64_t> requestedPages_;
  std::shared_ptr<ui::View> errorBGViewTip_;
  std::shared_ptr<ui::Label> errorTextTip_;
};

class YRKLTInfoDetailViewController : public YRKLotteryBaseViewController, public ui::WebViewDelegate {
  FND_CLASS(YRKLTInfoDetailViewController)

 public:
  static constexpr int64_t kWebViewTag = 20000;
  static constexpr int64_t kAdSlot = 13;
  static constexpr double kAdStripHeight = 52;
  static constexpr double kAdRotation = 5;

  ~YRKLTInfoDetailViewController() override;
  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void receiveLowMemoryWarning() override;
  void requestNetData();
  void doReq209(bool secret, int64_t bsType, int32_t operationType, const std::string& newsId);
  void fillData(const std::shared_ptr<YRKLTInterface209SubType131>& reply);
  // The article's HTML document.
  static std::string articleHtml(const YRKLTInformationDetail& detail, int64_t fontSize);

  bool takesWholeReplies() const override { return true; }
  void vcMsgCenterProcess(const fnd::Notification& notification) override;
  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;

  const std::string& newsId() const { return newsId_; }
  void setNewsId(std::string id) { newsId_ = std::move(id); }
  int64_t fontSize() const { return fontSize_; }
  const std::shared_ptr<ui::WebView>& msubWebView() const { return msubWebView_; }
  bool isErrorTipShown() const;
  // The article on show (none before the first reply).
  const std::shared_ptr<YRKLTInformationDetail>& shownDetail() const { return shownDetail_; }

  // ---- the advertisement strip ----
  // The record the strip takes its advertisements from when the page is built (none: the shared
  // lottery context's).
  void setLotteryContext(YRKLotteryContext* context) { lotteryContext_ = context; }
  void jumpToAdvisment();
  void closeAdAction();
  void handleADImagesChange();
  void showAdImageViewWithAnimation();
  void hiddenAdImageViewWithAnimation();
  // The AdDataItem objects of the strip (an empty list without a slot-13 entry).
  const fnd::Value& advImageArray() const { return advImageArray_; }
  int64_t advIndex() const { return advIndex_; }
  // The strip (none when the first advertisement has no picture, and once closed).
  const std::shared_ptr<ui::ImageView>& adImageView() const { return adImageView_; }
  bool isAdTimerRunning() const;
  // Whether the strip is in sight.
  bool isAdShown() const;

 private:
  void showErrorTip(bool on);
  void setAdImageView();
  void stopAdTimer();
  YRKLotteryContext* lotteryContext_ = nullptr;
  fnd::Value advImageArray_ = fnd::Value::array();
  int64_t advIndex_ = 0;
  std::shared_ptr<fnd::Timer> adTimer_;
  std::shared_ptr<ui::ImageView> adImageView_;
  std::shared_ptr<YRKLTInformationDetail> shownDetail_;
  std::string newsId_;
  int64_t fontSize_ = 16;
  std::shared_ptr<ui::WebView> msubWebView_;
  std::shared_ptr<ui::View> errorBGViewTip_;
  std::shared_ptr<ui::Label> errorTextTip_;
};

class YRKLTYRKStockViewController : public YRKLotteryBaseViewController {
  FND_CLASS(YRKLTYRKStockViewController)

 public:
  static constexpr char kTitle[] = "股票";
  void initExtendedData() override;
  void loadUIData() override;
};

// The draw results page's "资讯" bar button (tag 3000): records the statistic 4017 and pushes a
// new information list on the current navigation controller. The draw results page puts it on
// its navigation bar.
std::shared_ptr<ui::BarButtonItem> lotteryInformationBarButton();

// Registers the three pages (each only when its name is not registered yet) and the draw results
// page (YRKLTLotteryResultViewController.h).
void registerLotteryInfoPages(fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

}  // namespace yrk
