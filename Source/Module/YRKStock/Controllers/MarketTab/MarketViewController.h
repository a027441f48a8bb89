#pragma once
// MarketViewController: the market tab ("行情") of the root tab bar. Its title bar has one segment
// per tab of the market menu ("indexdb" of the menu configuration); each tab is a
// YrkMarketPagesView of that tab's pages, all but the shown one hidden.
//
// It is the one delegate of the shared market list request centre: every group a market page
// sends ends here and goes to every pages view, which picks its page by the key's market id.
//
// Refresh of the shown tab (processRefresh; nothing while the page is off screen but a restart
// of the timer's countdown):
//   - on appearing (the timer is made, or replaced when the refresh-rate setting changed);
//   - every refresh period (setting "KeyForStockListRefreshRate", 15 s when unset) while shown,
//     except on the Hong Kong page (market 18), which only the user refreshes;
//   - on return to the foreground when the page was on screen as the application left;
//   - on "DLDataManagementDidConnectToMarketServer", and 2 s later the product class tree is
//     asked once per run (again later only while the tree is empty);
//   - on the tab bar's re-selection (refreshData with that key) and the refresh button.
// A newer menu document (hasNewMenuConfig) rebuilds the tabs on the next appearance, keeping the
// pages views of tabs whose "id" and "type" stay.
//
// Each pages view takes the screen less the navigation bar (44), the status bar (its thickness:
// the smaller side of its frame, followed on each change) and the tab bar. The message centre's
// entry is on the left of the bar, the search button on the right.
//
// Page jumps: a jump while the page is on screen is applied at once; one that comes while it is
// off screen, or while the tabs are being rebuilt, waits (jumpIndex / subJumpIndex) and is
// applied once, when the rebuild ends or the page next appears, whichever comes first.
//
// Public message bar: the public-message manager shows a waiting message when the page is about
// to appear and closes the bar when it is about to leave the screen.
//
// Advertisements: slots 116, 124, 125, 126 (AdverPcodes) each get an advertisement view 40 high
// (theme colour 20) over page i of tab 0 (not over a web page), hidden until it shows itself by
// its slot's rules; a shown strip pushes its page down to y 40 (40 shorter), a hidden one gives
// the page its full height back.
//
// Memory warning: the other tabs drop their data and the list pictures are released. The list of
// pages views is forgotten only when the view itself is released (off screen); while the tab is
// on screen it keeps them, so it still switches, refreshes and forwards data.
//
// Created by the root tab bar: MarketViewController::create<MarketViewController>() (see
// CMViewController). Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Timer.h"
#include "Foundation/Value.h"
#include "AdvertisementView.h"
#include "Customizer.h"
#include "MarketMenuJumping.h"
#include "YRKMarketListDataCenter.h"
#include "YRKSegmentControl.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockBaseViewController.h"
#include "YrkMarketPagesView.h"

namespace yrk {

class MarketViewController : public YRKStockBaseViewController,
                             public CustomNavigationItemHandlers,
                             public YRKMarketListDataCenterDelegate,
                             public YrkMarketPagesOwner,
                             public AdvertisementViewDelegate,
                             public MarketMenuJumping,
                             public Refreshable {
  FND_CLASS(MarketViewController)

 public:
  static constexpr char kReselectKey[] = "commonTabBarCtrlDidReSelectedCurrentIndex:";
  static constexpr int64_t kHongKongMarket = 18;
  static constexpr double kProductTreeDelay = 2;
  static constexpr int64_t kSearchOperation = 1209;
  static constexpr double kAdverHeight = 40;
  static constexpr uint64_t kAdverBackgroundColorID = 20;

  MarketViewController();
  ~MarketViewController() override;

  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void didReceiveMemoryWarning() override;
  void receiveLowMemoryWarning() override;
  // The status bar's new thickness (the smaller side of its frame) gives the pages views their
  // height.
  void vcStatusBarFrameChange(const fnd::Notification& notification) override;

  // The root tab bar's jump (the web-application redirect, the browser's market command).
  void jumpToMenu(int64_t tab, int64_t subIndex) override;
  std::shared_ptr<ui::ScrollView> scrollViewByType(int64_t tab) const;
  std::shared_ptr<YrkMarketPagesView> pageByIndex(int64_t tab) const;
  std::shared_ptr<YrkMarketPagesView> currentTabPage() const { return pageByIndex(curTab_); }
  void setLeftGestureByPage() override;
  void processRefresh();
  // The root tab bar's notices: a tap on the already selected tab (key
  // "commonTabBarCtrlDidReSelectedCurrentIndex:") goes to the shown tab's pages view.
  void refreshData(const fnd::Value& info) override;
  void didReceiveData(const fnd::Value& records, const std::string& requestKey) override;
  // The bar's refresh and search buttons: each first takes away the pop menu or tip the base
  // page leaves on the window (tag 9199); the search also counts operation 1209.
  void handleRefreshBtnPressed(const Sender& sender) override;
  void handleRefreshBtnPressed() { handleRefreshBtnPressed(nullptr); }
  void handleSearchBtnPressed(const Sender& sender) override;

  // ---- advertisements ----
  static std::vector<int64_t> AdverPcodes();
  // Places the strips of the advertisement slots on tab 0 (again after a rebuild).
  void setUpAdvermentOnScrollView();
  // A strip that shows moves its page down by its height (a strip over a web page hides again);
  // one that hides gives the page its full height back.
  void AdvertisementViewDidShow(yrk::AdvertisementView& view) override;
  void AdvertisementViewDidHide(yrk::AdvertisementView& view) override;
  // A text advertisement of one of the tab's slots is drawn here: its text from x 10 (14 points,
  // shrinking to 12) and a right-pointing arrow 28 points from the right end.
  bool AdvertisementViewViewForItemViewAtIndex(yrk::AdvertisementView& view, ui::View& itemView,
                                               int32_t index) override;
  const std::vector<std::shared_ptr<yrk::AdvertisementView>>& adverViews() const { return adverViews_; }

  int64_t curTab() const override { return curTab_; }
  const std::shared_ptr<YRKSegmentControl>& segmentView() const { return segmentView_; }
  const fnd::Value& topMenuArray() const { return topMenuArray_; }
  const std::vector<std::shared_ptr<YrkMarketPagesView>>& pageViewsArray() const { return pageViewsArray_; }
  const std::shared_ptr<fnd::Timer>& marketTimer() const { return marketTimer_; }
  int64_t jumpIndex() const { return jumpIndex_; }
  int64_t subJumpIndex() const { return subJumpIndex_; }
  bool needRefreshOtherMenu() const { return needRefreshOtherMenu_; }
  bool sideGestureEnabled() const { return sideGestureEnabled_; }
  // Where requests go (default: the shared centre); set before the page is initialised.
  void setDataCenter(YRKMarketListDataCenter& center) { dataCenter_ = &center; }

  static gfx::Rect getSegmentFrame(int64_t count);

 protected:
  // Refreshes the shown pages view (tests watch it).
  virtual void refreshCurrentPages();

 private:
  gfx::Rect pagesFrame();
  std::shared_ptr<YrkMarketPagesView> makePagesView(int64_t index, const fnd::Value& entry);
  void setSegmentViewBar();
  void buildMarketMenu();
  void rebulidMarketMenu();
  void rebuildTabs();
  void showCurrentTabPage();
  void segmentAction();
  void setSegmentIndex(int64_t tab, int64_t subIndex);
  void timerRefresh();
  void willResignActive();
  void didBecomeActive();
  void connectServerSuccess();
  void processRefreshOtherMarket();
  void removeAdvertisements();
  std::shared_ptr<ui::View> adverPage(const yrk::AdvertisementView& view) const;

  int64_t curTab_ = 0;
  std::shared_ptr<YRKSegmentControl> segmentView_;
  fnd::Value topMenuArray_;
  std::vector<std::shared_ptr<YrkMarketPagesView>> pageViewsArray_;
  YRKMarketListDataCenter* dataCenter_;
  std::shared_ptr<fnd::Timer> marketTimer_;
  bool needRefreshOtherMenu_ = true;
  int64_t jumpIndex_ = -1;
  int64_t subJumpIndex_ = -1;
  bool sideGestureEnabled_ = true;
  std::shared_ptr<fnd::Object> becomeActiveToken_;
  bool rebuilding_ = false;
  double statusBarThickness_ = kStatusBarHeight;
  std::vector<std::shared_ptr<yrk::AdvertisementView>> adverViews_;
};

}  // namespace yrk
