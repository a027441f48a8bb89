#pragma once
// YRKTrendContainerViewController: the stock page as every security list opens it. It holds
// three YRKTrendViewController pages in a recycling pager (KVTPageControl) and lets the user
// swipe through the list it was opened from, one security per page; only the page that receives
// another security is rebuilt on a swipe. The navigation bar carries the title container, which
// scrolls the three pages' titles with the pager.
//
// Opening: YRKTrendContainerViewController::trendForShow(source) picks the container (sources 5
// and 6 go back to a stock page already on the navigation stack; any other source takes the
// shared container, or a new one when the shared one is already on a stack); a reset entry point
// then shows the security and pushes the container (animated) when it is on no stack. An empty
// list, a code that is not in the list or an index past its end changes nothing.
// registerStockPageEntry() makes YRKTrendManager::trendForMinuteFrom hand out these containers.
//
// Paging (the pager's delegate): prepareShowLeftPage resets the pages of the window (force for a
// single entry), pageInitAtIndex makes the shown page current with the opening tab, pageDidShow
// makes the page reached by a swipe current (it keeps its own tab), pageScrollWithRatio moves
// the titles unless the drag leaves the list.
//
// The container refreshes the current page when the market connection comes back while it is
// the visible page ("DLDataManagementDidConnectToMarketServer").
//
// Navigation bar: the back button (every page is emptied, then the base's back), the search
// button (statistics 1214 with the code, then the search page) and, left of it, the more button
// ("trend-minute-actions"). The title container is the YRKTitleContainer of the pages' YRKTitleViews.
// For a futures contract (security types 7, 8 and 17) the more button opens the stock pop menu
// instead (CMPopTypeMenu: 刷新, F10, 量价; a second press closes it): a contract has no tab or
// page that leads to its price-volume page otherwise, and its tool bar already carries the
// self-stock and share buttons of the minute actions. The menu pushes its pages on the
// container's navigation controller, with the shown code and name.
//
// Minute actions: the more button lays the translucent CMMinutePopView over the whole page under
// the navigation bar, its first action facing the shown security's self-stock state ("添加自选" or
// "删除自选"). Its self-stock action adds the security to (or deletes it from) the self-stock
// cache and renews the tool bar's buttons; sharing and adding to the desktop go to the stock
// page's minuteAction hook. Every action, and a touch on the overlay outside the buttons, takes
// it away; so do leaving the page, turning it, and another security.
//
// Bottom tool bar (45 points under the pager; setToolBarMaker, else a plain YRKStockToolBar): it
// gets the shown security at every reset and its refresh item refreshes the current page. It
// hides while the current page is on the stock-bar tab (whose comment input takes its place) and
// in landscape, and the pager then takes the whole height. Each reset also puts the entry into
// the browse history of the self-stock cache.
//
// Landscape: the container turns while it is the top page and its current page allows it (a
// chart tab). Before the turn it removes popovers and the overlay with tag 9199, hides the tool
// bar, status bar and navigation bar, stops the pager's swiping and lays out every page for
// landscape (updateViewWhenOrientation); the way back restores them. The side menu's left view is
// hidden for the turn and shown again 0.3 s after it; the side menu's swipe is off while the
// container shows. Popping to the root while in landscape turns the device back to portrait first.
//
// A status-bar frame change (an in-call bar) gives the view the height under the new bar and the
// navigation bar, the pager that height less the tool bar when the tool bar shows, and moves the
// tool bar to the bottom; in landscape, or with a zero-height bar, the layout stays.
//
// For the ui::test driver: the pager (circleControl(), identifier "trend-pager"), the pages
// (trends()), the title container (titleContainer()), the tool bar (marqueeView(), "trend-toolbar"),
// the minute actions overlay while shown (minuteActions()).
//
// Main thread only.

#include <array>
#include <functional>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CMMinutePopView.h"
#include "KVTPageControl.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockBaseViewController.h"
#include "YRKStockPageEntry.h"
#include "YRKStockToolBar.h"
#include "YRKTitleContainer.h"
#include "YRKTrendViewController.h"

namespace yrk {

class CMPopTypeMenu;
class CMPopTyepMenuDelegate;

class YRKTrendContainerViewController : public YRKStockBaseViewController,
                                        public YRKTrendContainerInterface,
                                        public KVTPageControlDelegate,
                                        public YRKTrendDelegate,
                                        public CustomNavigationItemHandlers {
  FND_CLASS(YRKTrendContainerViewController)

 public:
  // The container for a caller `source` (see above).
  static std::shared_ptr<YRKTrendContainerViewController> trendForShow(int32_t source);
  // trendForShow set to the minute tab (1) / the K-line tab (2), applied at the next reset.
  static std::shared_ptr<YRKTrendContainerViewController> trendForMinuteFrom(int32_t source);
  static std::shared_ptr<YRKTrendContainerViewController> trendForKLineFrom(int32_t source);
  // The shared container, made on first use with its view loaded.
  static std::shared_ptr<YRKTrendContainerViewController> defaultTrend();
  // The stock page on screen (the project context's visible page when it is a container), or none.
  static std::shared_ptr<YRKTrendContainerViewController> currentTrend();
  // Forgets the shared container (tests; the application keeps it for the run).
  static void resetDefaultTrend();

  ~YRKTrendContainerViewController() override;

  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void vcMsgThemeChange(const fnd::Notification& notification) override;
  void receiveLowMemoryWarning() override;

  // --- Reset entry points
  void resetWithStockListCurrentCode(const std::vector<std::shared_ptr<YRKStockListItem>>& items,
                                     const std::string& code) override;
  void resetWithStockListCurrentIndex(const std::vector<std::shared_ptr<YRKStockModel>>& list, uint64_t index);
  void resetWithStockListCurrentCode(const std::vector<std::shared_ptr<YRKStockModel>>& list, const std::string& code);
  void resetWithNameCodeStockType(const std::string& name, const std::string& code, int32_t stockType,
                                  bool animate = true);
  void resetWithItem(const std::shared_ptr<YRKStockModel>& item, bool animate);
  void setSegmentType(int32_t type);
  void refreshCurrentData();
  // The tool bar's quick trade: the current page scrolled to its tab row, then the lightning
  // orders over its chart.
  void willUseFastTrade();
  // The window as it shows the current page scrolled to its top (for sharing the stock page).
  gfx::Image screenShot();
  void onBack();

  // --- Navigation bar: back leaves every page empty first; search records the use with the code.
  void handleNaviBack(const Sender& sender) override;
  void handleSearchBtnPressed(const Sender& sender) override;
  // The more button: the minute actions overlay (see above).
  void handleMenuBtnPressed(const Sender& sender) override;
  void showMinuteActions();
  void hideMinuteActions();
  const std::shared_ptr<CMMinutePopView>& minuteActions() const { return minuteActions_; }
  // The futures contract's pop menu (made at its first press).
  const std::shared_ptr<CMPopTypeMenu>& popMenu() const { return popMenu_; }
  // What the overlay's buttons do (0 self-stock, 1 share, 2 desktop).
  void performMinuteAction(int32_t type);

  // --- KVTPageControlDelegate
  std::vector<ui::ViewPtr> pageViews() override;
  void pageInitAtIndex(int64_t index) override;
  void pageDidShow(int64_t index) override;
  void prepareShowLeftPage(int64_t leftIndex, int64_t leftDataIndex, int64_t currentDataIndex, int64_t pageCount,
                           int32_t moveType) override;
  void pageScrollWithRatio(double ratio, int32_t hitEndType) override;

  // --- YRKTrendDelegate
  void receiveStaticData(const std::shared_ptr<MRDPackageData2939>& staticData) override;
  void updateViewWhenStockTypeError(int32_t stockType, int32_t marketType) override;
  void trendSelectSegmentType(YRKTrendViewController& page, int32_t type) override;
  std::shared_ptr<YRKMarqueePriceSync> marqueePriceSync() override;

  // --- Fields
  const std::array<std::shared_ptr<YRKTrendViewController>, 3>& trends() const { return trends_; }
  std::shared_ptr<YRKTrendViewController> curTrend() const { return curTrend_.lock(); }
  const std::vector<std::shared_ptr<YRKStockModel>>& stockList() const { return stockList_; }
  uint64_t stockIndex() const { return stockIndex_; }
  const std::shared_ptr<YRKStockModel>& stockItem() const { return stockItem_; }
  const std::string& name() const { return name_; }
  const std::string& code() const { return code_; }
  int32_t stockType() const { return stockType_; }
  int32_t marketType() const { return marketType_; }
  int32_t segmentType() const { return segmentType_; }
  bool isViewUpdate() const { return isViewUpdate_; }
  const std::shared_ptr<KVTPageControl>& circleControl() const { return circleControl_; }
  const std::shared_ptr<YRKTitleContainer>& titleContainer() const { return titleContainer_; }
  // The view height under the navigation bar.
  static double availableHeight();
  // The back button's size on a phone of the predicted device type (30 wide below type 3).
  static gfx::Size backButtonSize(int32_t predictedDeviceType);

  // --- Landscape: the container turns with its current page while that page allows it (a chart
  // tab); the pager stops swiping and the page shows its chart full screen.
  bool shouldAutorotate() const override;
  bool shouldAutorotateToInterfaceOrientation(ui::InterfaceOrientation orientation) const override;
  ui::InterfaceOrientationMask supportedInterfaceOrientations() const override;
  void willRotateToInterfaceOrientation(ui::InterfaceOrientation to, double duration) override;
  void didRotateFromInterfaceOrientation(ui::InterfaceOrientation from) override;
  // A new status-bar thickness (an in-call bar) resizes the view, the pager and the tool bar.
  void vcStatusBarFrameChange(const fnd::Notification& notification) override;
  // orientation: 1 portrait, 2 upside down, 3 and 4 landscape.
  void updateViewWhenOrientation(int64_t orientation, bool isAuto);
  bool isHorizon() const { return isHorizon_; }
  // The bottom tool bar (the stand-in until a maker is set; see YRKStockToolBar).
  const std::shared_ptr<YRKStockToolBar>& marqueeView() const { return marqueeView_; }
  static void setToolBarMaker(std::function<std::shared_ptr<YRKStockToolBar>(const gfx::Rect&)> maker);
  // Popping to the root while in landscape turns the device back to portrait first.
  void handlePopToRoot();

 private:
  void setDataCount(uint64_t count, uint64_t index);
  void setMarqueeShown(bool shown);
  void dataNeedTotalRequest();

  std::array<std::shared_ptr<YRKTrendViewController>, 3> trends_;
  std::weak_ptr<YRKTrendViewController> curTrend_, lastTrend_;
  bool isViewUpdate_ = false;
  bool isLastGYH_ = false;
  bool isHorizon_ = false;
  bool marqueeShown_ = true;
  int32_t segmentType_ = kSegmentMinute;
  std::string name_, code_;
  int32_t stockType_ = 0, marketType_ = 0;
  std::vector<std::shared_ptr<YRKStockModel>> stockList_;
  uint64_t stockIndex_ = 0;
  std::shared_ptr<YRKStockModel> stockItem_;
  std::shared_ptr<KVTPageControl> circleControl_;
  std::shared_ptr<YRKTitleContainer> titleContainer_;
  std::shared_ptr<YRKStockToolBar> marqueeView_;
  std::shared_ptr<fnd::Object> connectObserver_, popToRootObserver_;
  std::shared_ptr<CMMinutePopView> minuteActions_;
  std::shared_ptr<MinutePopViewDelegate> minuteActionsDelegate_;
  std::shared_ptr<CMPopTypeMenu> popMenu_;
  std::shared_ptr<CMPopTyepMenuDelegate> popMenuHost_;
  void togglePopMenu();
  void closePopMenu();
};

// Makes YRKTrendManager::trendForMinuteFrom hand out the real stock page (set to the minute tab)
// and gives the pages the page configuration by security kind (YRKIntrospectionManager).
void registerStockPageEntry();

}  // namespace yrk
