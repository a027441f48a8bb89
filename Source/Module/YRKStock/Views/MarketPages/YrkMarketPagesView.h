#pragma once
// YrkMarketPagesView: one tab of the market tab page. A segment bar (35 high, only with more than
// one page) over a scroll view paging by whole widths; one page per "subnames" entry of the tab,
// at x = index × width, tagged 50000000 + index.
//
// Pages by the entry's "type" (and "id" for type 7):
//   4        a YrkMarketWebView of "urlPath" with pull-to-refresh
//   7, 1000  an embedded quote list by address (see below); an address naming "screen=178" is
//            the third board's overview instead (its batch and records go by market id 178)
//   7, id    the overview the maker table gives for the id (setOverviewMaker; the later steps'
//            overviews register there), else a plain MarketSectionListView; pull-to-refresh on
//   other    a plain clear view (1 and 5: news lists, until the news list view registers a
//            maker with setNewsPageMaker; 3: a function link, whose segment acts instead)
//
// Choosing a page (segmentAction): types 1, 4, 5, 7 scroll to it (market 7 first rebuilds its
// sections, YrkMarketPreparedOverview), count its "countid" and send
// its request batch when this tab is the one shown; type 3 opens its link through the services'
// openFunctionLink (the menu configuration has already checked it against the allow-lists) and
// puts the selection back. The shown page's request batch (processRefresh) goes to the market
// list request centre in groups keyed "<format>_<market id>"; the market tab page hands every
// group's records to every pages view (didReceiveData), and each passes them to its first page
// of the key's market id (updateMarketData).
//
// Batches built here: 4 (HSstockZD / HSothser), 2 (HSPlate), 12 (HSMarketstockIndex /
// HSMarketothser), 17 (USAthreeIndex / USAStockReq), 18 (HKthreeIndexGGT / HKotherStock) — 12,
// 17 and 18 only when the page answers a non-empty threeIndexList (YrkMarketOverviewLists) —
// and 7 (OtherProuctCategory, while the category tree is empty). The batches of 5, 6, 20 and
// 178 need their overviews' own lists and come with those overviews.
//
// Embedded list by address (type 7, id 1000): the router's one-shot sub-list flag is set, the
// address goes to the services' openSubListAddress, and the page is made of the kept sub-list
// page (setSubListEmbedder: a list that loads when the tab refreshes it) when the router kept
// one. Both the flag and the kept page are cleared right after, whatever happened, so neither
// reaches a later jump. An embedded list page (19, 21, 1000; YrkMarketEmbeddedPage) is told it
// disappears when another page of the tab is chosen.
//
// The segment bar re-reads its red points on "commonRedPointUpdateNotify".
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CMView.h"
#include "Foundation/Value.h"
#include "MarketSectionListView.h"
#include "UIKit/ScrollView.h"
#include "YRKSegmentControl.h"

namespace yrk {

class YRKMarketListDataCenter;
class YRKStockBaseViewController;

// What an owning tab page offers the pages view (the market tab page implements it).
class YrkMarketPagesOwner {
 public:
  virtual ~YrkMarketPagesOwner() = default;
  virtual int64_t curTab() const = 0;
  virtual void setLeftGestureByPage() {}
};

// An overview that gives the code lists its request batch needs.
class YrkMarketOverviewLists {
 public:
  virtual ~YrkMarketOverviewLists() = default;
  virtual std::vector<std::string> threeIndexList() const { return {}; }
};

// An overview that builds its own request batch (the pages view has none for its market id);
// group keys end in "_<market id>". The pages view asks the shown one on every refresh.
class SectionOverviewRequests {
 public:
  virtual ~SectionOverviewRequests() = default;
  virtual void sendOverviewRequests(YRKMarketListDataCenter& center, int64_t marketId) = 0;
};

// An overview that rebuilds its sections each time its page is chosen (the other products).
class YrkMarketPreparedOverview {
 public:
  virtual ~YrkMarketPreparedOverview() = default;
  virtual void prepareTableViewData() = 0;
};

// The Hong Kong overview's batch for index codes `codes`: "HKthreeIndexGGT_<id>" with the header
// codes (tag 0) and P(39) (1, 2), then "HKotherStock_<id>" with P(34), P(31), P(35), P(32), P(33)
// (3-12); P(t) is the list's top three by rise, descending then ascending.
void sendHKOverviewRequests(YRKMarketListDataCenter& center, const std::vector<std::string>& codes, int64_t marketId);
// The US overview's batch, tags from `firstTag`: "USAthreeIndex_<id>" with the header codes
// (firstTag) and P(209), then "USAStockReq_<id>" with P(211), P(208), P(210).
void sendUSAOverviewRequests(YRKMarketListDataCenter& center, const std::vector<std::string>& codes, int64_t marketId,
                             int64_t firstTag);

// A page that is the view of an embedded list page (market ids 19, 21 and 1000): told when the
// user chooses another page of the tab, as a page that leaves the screen.
class YrkMarketEmbeddedPage {
 public:
  virtual ~YrkMarketEmbeddedPage() = default;
  virtual void embeddedPageWillDisappear() = 0;
};

class YrkMarketPagesView : public CMView, public ui::ScrollViewDelegate, public MarketSectionListViewDelegate {
  FND_CLASS(YrkMarketPagesView)

 public:
  static constexpr int64_t kPageTagBase = 50000000;
  static constexpr double kSegmentHeight = 35;

  using PageMaker = std::function<ui::ViewPtr(int64_t marketId, const gfx::Rect& frame,
                                              const std::shared_ptr<YrkMarketPagesView>& owner)>;
  // The overview of a market id (null: back to the plain section list view).
  static void setOverviewMaker(int64_t marketId, PageMaker maker);
  static void setNewsPageMaker(std::function<ui::ViewPtr(const fnd::Value& entry, const gfx::Rect& frame)> maker);
  // The page made of the sub-list page the router kept for an embedded list by address (the list
  // pages register it); without one, or when it makes nothing, the page is the kept page's view.
  using SubListEmbedder =
      std::function<ui::ViewPtr(const std::shared_ptr<YRKStockBaseViewController>& page, const gfx::Rect& frame)>;
  static void setSubListEmbedder(SubListEmbedder embedder);

  struct Services {
    std::function<void(const std::string& text)> openFunctionLink;
    // Opens an address with the router in sub-list mode (it keeps the list page in tmpSubList).
    std::function<void(const std::string& url)> openSubListAddress;
    std::function<void(int64_t countId)> addOperationItem;
  };
  static void setServices(Services services);

  YrkMarketPagesView(const gfx::Rect& frame, std::weak_ptr<fnd::Object> parentVC);
  ~YrkMarketPagesView() override;
  void init() override;

  void buildMarketMenu(const fnd::Value& entries);
  // From a newer menu: pages whose "type", "id" and "urlPath" stay are kept with their data and
  // scroll position; the others are made anew; the selection stays when it still exists.
  void rebulidMarketMenu(const fnd::Value& entries);
  void processRefresh();
  void didReceiveData(const fnd::Value& records, const std::string& requestKey);
  void processMemoryWarning();
  // The tab bar's re-selection ("key" = "commonTabBarCtrlDidReSelectedCurrentIndex:"): the shown
  // page scrolls to its top and the page refreshes 0.2 s later.
  void refreshData(const fnd::Value& info);
  // Follows a new height: the scroll view and every page grow or shrink by the difference.
  void resetViewFrames(const gfx::Rect& rect);
  void marketPullDownRefresh() override { processRefresh(); }

  void segmentAction();
  void setMarketSegmentIndex(int64_t index);
  void setMarketSegmentByMarket(int64_t marketId);
  int64_t currentMarketType() const;
  fnd::Value topMenuInfoByIndex(int64_t index) const;
  int64_t topMenuMarketByIndex(int64_t index) const;
  int64_t topMenuIndexByMarket(int64_t marketId) const;
  bool isValidSegmentIndex(int64_t index) const;
  ui::ViewPtr marketTabViewAtIndex(int64_t index) const;
  ui::ViewPtr marketTabViewByMarket(int64_t marketId) const;
  bool isCurrentDisplay() const;
  static std::string singleMarketKey(const fnd::Value& entry);

  void scrollViewDidScroll(ui::ScrollView& scrollView) override;
  void scrollViewDidEndDecelerating(ui::ScrollView& scrollView) override;

  // ---- fields ----
  const std::shared_ptr<YRKSegmentControl>& segmentView() const { return segmentView_; }
  const std::shared_ptr<ui::ScrollView>& mScrollView() const { return mScrollView_; }
  float scrollviewStartY() const { return scrollviewStartY_; }
  const std::vector<ui::ViewPtr>& listViewArray() const { return listViewArray_; }
  const fnd::Value& topMenuArray() const { return topMenuArray_; }
  int64_t curPage() const { return curPage_; }
  int64_t tabIndex() const { return tabIndex_; }
  void setTabIndex(int64_t index) { tabIndex_ = index; }
  YRKMarketListDataCenter& dataCenter() const { return *dataCenter_; }
  void setDataCenter(YRKMarketListDataCenter& center) { dataCenter_ = &center; }

 private:
  ui::ViewPtr createViewByConfig(const fnd::Value& entry, const gfx::Rect& frame);
  ui::ViewPtr embeddedListByAddress(const fnd::Value& entry, const gfx::Rect& frame);
  // The overview of a market id: the maker's, else a plain section list view; pull-to-refresh on.
  ui::ViewPtr overviewPage(int64_t marketId, const gfx::Rect& frame);
  void processRefreshHS();
  void processRefreshPlate();
  void processRefreshHSMarketWithIndex();
  void processRefreshOtherMarket();
  void processRefreshUSA();
  void processRefreshHK(int64_t marketId);

  std::shared_ptr<YRKSegmentControl> segmentView_;
  std::shared_ptr<ui::ScrollView> mScrollView_;
  float scrollviewStartY_ = 0;
  std::vector<ui::ViewPtr> listViewArray_;
  // Embedded list pages live as long as their views.
  std::map<const ui::View*, std::shared_ptr<YRKStockBaseViewController>> embeddedPages_;
  fnd::Value topMenuArray_;
  YRKMarketListDataCenter* dataCenter_;
  int64_t curPage_ = -1;
  int64_t tabIndex_ = 0;
  std::weak_ptr<fnd::Object> parentVC_;
};

}  // namespace yrk
