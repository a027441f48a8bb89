#pragma once
// HomeViewController: the first tab ("自选"). One plain table of five sections under a 96-point
// header pinned at the top of the visible rows (index columns and sort bar):
//   0  one clear blank row of 96 points (room under the header)
//   1  the self stocks (HomeMatrixCellView, 49 points, the last 44), or the empty-list cell
//      " 暂无自选股，点击添加" that opens the stock search
//   2  the "最新浏览" header with its "更多" button, when there is a history and the preference
//      "showHomeLatest" is on
//   3  the recently browsed stocks (at most 5)
//   4  the slot 114 advertisement row
// Around it: the slot 149 text strip above the table, the slot 103 banner below it, the hot
// anchors (in the header for show type 1, the floating bar for 2) and the bank-return button.
//
// Quotes: unsorted (sortType 0) the page registers pushes (2978) for the rows around the visible
// ones (two before, one after) and the two indices, and refreshes everything (2955) every 60 s
// (at most once in 50 s); sorted (1-6: price, change, volume, each descending then ascending) it
// asks the full lists every 5 s and sorts after each reply. Dragging stops the push handling
// until the table settles.
//
// Bank return: when the application was opened with a calling application's scheme
// (YRKAppContext "inputChannelCallBack"), a "返回手机银行" button in the title view opens
// "<scheme>://" - only for a scheme of the URL scheme grammar (a letter, then letters, digits,
// "+", "-", "."); any other text makes no button.
//
// Landscape: once the opening screen has gone, with no coach mark showing and the side menu
// closed, the page turns with the device and lays the self-stock analysis page (columns of
// quotes, DDE and fund flows) over itself; the quotes of the portrait rows rest meanwhile.
// Every page of a window hears a turn (the tab bar passes it on as well): the page acts only
// while it is on screen, and once per turn.
//
// For tests: tableView(), stockHeaderView(), sortType(), the timers' state, registeredCodes() (the
// last push registration). Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "AdvertisementView.h"
#include "AdvertisementViewDelegate.h"
#include "Foundation/Timer.h"
#include "HomeDataHandler.h"
#include "HomeSectionHeadView.h"
#include "HomeStockLists.h"
#include "Customizer.h"
#include "ScrollDelayCell.h"
#include "SelfStockPopView.h"
#include "UIKit/Button.h"
#include "UIKit/TableView.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockBaseViewController.h"

namespace yrk {

class CMHomeHotView;
class YRKSelfStockAnalysisViewController;
class YRKWSHomeHotResp;

class HomeViewController : public YRKStockBaseViewController,
                           public CustomNavigationItemHandlers,
                           public ui::TableViewDataSource,
                           public ui::TableViewDelegate,
                           public HomeSectionHeadViewDelegate,
                           public ScrollDelayCellDelegate,
                           public AdvertisementViewDelegate,
                           public pushStocksDelegate,
                           public SelfStockPopViewDelegate,
                           public Refreshable {
  FND_CLASS(HomeViewController)

 public:
  static constexpr const char* kTitle = "云澄";
  static constexpr const char* kEmptyText = " 暂无自选股，点击添加";
  static constexpr const char* kHistoryTitle = "最新浏览";
  static constexpr const char* kBankTitle = "返回手机银行";
  static constexpr double kHeaderHeight = 96;
  static constexpr double kTotalRefreshSeconds = 60;
  static constexpr double kSortRefreshSeconds = 5;
  static constexpr int64_t kMenuTag = 9199;
  static constexpr int64_t kOpeningScreenTag = 1236998;
  // How many times the opening screen went while the page was on screen, plus one.
  static constexpr const char* kHomeCenterKey = "homecenter";

  // The lists every new home page reads (null: sharedHomeStockLists()).
  static void setDefaultLists(std::shared_ptr<HomeStockLists> lists);
  // A scheme the bank-return button may open: a letter, then letters, digits, "+", "-", ".".
  static bool isValidCallbackScheme(const std::string& scheme);
  // Rows estimated on one screen for a table height (the larger of 10 and (h - 96) / r + 2).
  static int64_t stockCountInOneScreen(double height, double rowHeight = 49);
  // (field, direction) of the list sort for a sort type; nullopt for 0 and unknown types.
  static std::optional<std::pair<int32_t, int32_t>> sortFieldOf(int32_t sortType);

  HomeViewController();
  ~HomeViewController() override;

  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void viewDidDisappear(bool animated) override;
  void vcMsgThemeChange(const fnd::Notification& notification) override;
  void vcStatusBarFrameChange(const fnd::Notification& notification) override;
  void refreshData(const fnd::Value& data) override;
  void receiveLowMemoryWarning() override;
  void handleSearchBtnPressed(const Sender& sender) override;
  void handleRefreshBtnPressed(const Sender& sender) override;

  // --- Refresh and sorting
  void requestData();
  void refreshTotalStockData();
  void registerVisibleStocks();
  void sortHomeSelfStockArray();
  void startTimer();
  void stopTimer();
  void stopRefresh();
  void startRefreshTotalDataTimer();
  void stopRefreshTotalDataTimer();
  void startTotalRefreshTimer();
  void endTotalRefreshTimer();
  void startCurrentModeTimers();
  void stopCurrentModeRefresh();
  void didGotPushStocks(const std::map<std::string, std::shared_ptr<ProductListItem>>& stocks) override;
  void homeBarViewHomeBarType(CMHomeBarView& bar, int32_t type) override;
  // The header's page choice: a new self-stock analysis page over the home (whatever the type).
  void homeSectionHeaderViewSelectWithType(int32_t type) override;
  void scrollDelayCellClick(ScrollDelayCell& cell) override;

  // --- Hot anchors and bank return
  void registHomeHotNotify();
  void removeHomeHotNotify();
  void homeHotViewNotify(const std::shared_ptr<YRKWSHomeHotResp>& data);
  void removeHomeHotViewNotify(const std::shared_ptr<YRKWSHomeHotResp>& data);
  void showBackToBankBtn();
  void backToBankAction();
  void foldBackBankAction();

  // --- Rotation and the landscape analysis page
  bool canRotateToPushViewController() const;
  bool shouldAutorotate() const override { return canRotateToPushViewController(); }
  bool shouldAutorotateToInterfaceOrientation(ui::InterfaceOrientation) const override { return false; }
  ui::InterfaceOrientationMask supportedInterfaceOrientations() const override;
  void willRotateToInterfaceOrientation(ui::InterfaceOrientation to, double duration) override;
  void didRotateFromInterfaceOrientation(ui::InterfaceOrientation from) override;
  void handlePopToRoot();
  const std::shared_ptr<YRKSelfStockAnalysisViewController>& horizenController() const { return horizenController_; }
  // The live rooms' hot-anchor reply kept while the page was away, taken (the keeper's flag
  // cleared) when the page appears; null when there is none. The application installs the
  // live-room manager's.
  using HotHandOver = std::function<std::shared_ptr<YRKWSHomeHotResp>()>;
  static void setHotHandOver(HotHandOver takeFresh);
  // Whether this is the first start of this application version (the application context's
  // answer unless a test set one).
  static bool isFirstStartOfVersion();

  // --- Events
  void welcomViewDismiss();
  // The opening screen or the first run's introduction is on the window.
  bool openingScreenShown();
  void connectServerSuccess();

  // --- Table
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 5; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  bool canEditRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return false; }
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  void scrollViewDidScroll(ui::ScrollView&) override;
  void scrollViewWillBeginDragging(ui::ScrollView&) override;
  void scrollViewWillEndDragging(ui::ScrollView&, gfx::Point velocity, gfx::Point* target) override;
  void scrollViewDidEndDragging(ui::ScrollView&, bool willDecelerate) override;
  void scrollViewDidEndDecelerating(ui::ScrollView&) override;

  // --- Advertisement slots
  void AdvertisementViewWillShow(AdvertisementView& view) override;
  void AdvertisementViewWillHide(AdvertisementView& view) override;
  bool AdvertisementViewViewForItemViewAtIndex(AdvertisementView& view, ui::View& itemView, int32_t index) override;

  // --- Row actions (a long press on a self-stock or browsed row)
  // The quick order of a code (0 buy, 1 sell); the application installs the trade menu's.
  using QuickTradeOpener = std::function<void(int32_t type, const std::string& code)>;
  static void setQuickTradeOpener(QuickTradeOpener opener);
  // A stock the row menu can trade: SH, SZ or ZH with security type 1, 2, 10, 11 or 16.
  static bool isTradable(const std::string& code, int32_t type);
  // The rows' hint "请长按试试": on the promotion stock's row (the first entry of the built-in
  // self-stock list) on the first start of this version, until a long press on that row.
  static constexpr const char* kPromotionStockCode = "SZ399001";
  static bool showsLongPressHint(const std::string& code);
  // Tests: whether this is the first start of this version (default: the application context's
  // answer), and the hint brought back.
  static void setFirstStartOfVersion(std::function<bool()> query);
  static void resetLongPressHint();
  void installRowLongPress();
  void longPressRow(const ui::IndexPath& indexPath);
  void closeRowMenu(bool registerAgain);
  bool answersDeleteSelectPopView() const override { return true; }
  void deleteSelectPopView(SelfStockPopView& menu, const ui::IndexPath& indexPath) override;
  bool answersRightBtnSelectPopView() const override { return true; }
  void rightBtnSelectPopView(SelfStockPopView& menu, const ui::IndexPath& indexPath) override;
  bool answersSelfStockPopViewSelectType() const override { return true; }
  void selfStockPopViewSelectType(SelfStockPopView& menu, int type, const ui::IndexPath& indexPath) override;
  bool answersSelfStockPopViewDismiss() const override { return true; }
  void selfStockPopViewDismiss(SelfStockPopView& menu, const ui::IndexPath& indexPath) override;
  std::shared_ptr<SelfStockPopView> rowMenu();

  // --- For tests
  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
  const std::shared_ptr<HomeSectionHeadView>& stockHeaderView() const { return stockHeaderView_; }
  const std::shared_ptr<HomeDataHandler>& dataHandler() const { return dataHandler_; }
  const std::shared_ptr<CMHomeHotView>& homeHotView() const { return homeh_; }
  const std::shared_ptr<AdvertisementView>& ad103View() const { return ad103View_; }
  const std::shared_ptr<AdvertisementView>& ad114View() const { return ad114View_; }
  const std::shared_ptr<AdvertisementView>& ad149View() const { return ad149View_; }
  const std::shared_ptr<ui::Button>& backToBankBtn() const { return backToBankBtn_; }
  const std::shared_ptr<ui::Button>& foldBackBankBtn() const { return foldBackBankBtn_; }
  int32_t sortType() const { return sortType_; }
  int32_t categoryType() const { return categoryType_; }
  bool inSortState() const { return inSortState_; }
  bool isRegistingStocks() const { return isRegistingStocks_; }
  bool isStartRefreshStocks() const { return isStartRefreshStocks_; }
  bool isShow() const { return isShow_; }
  void setIsShow(bool on) { isShow_ = on; }
  int32_t homeHotShowType() const { return homeHotShowType_; }
  bool ad114Show() const { return ad114Show_; }
  double ad114Height() const { return ad114Height_; }
  const std::vector<std::shared_ptr<YRKStockListItem>>& selfStockArray() const { return selfStockArray_; }
  const std::vector<std::string>& selfStockCodeArray() const { return selfStockCodeArray_; }
  const std::vector<std::shared_ptr<YRKStockListItem>>& historyStockArray() const { return historyStockArray_; }
  const std::vector<std::string>& registeredCodes() const { return registeredCodes_; }
  bool hasSortTimer() const { return bool(sortTimer_); }
  bool hasTotalRefreshTimer() const { return bool(refreshTotalDataTimer_); }
  const std::shared_ptr<fnd::Timer>& homeTimer() const { return timer_; }

 private:
  HomeStockLists& lists() const;
  double tableFullHeight() const;
  double rowHeight() const;
  bool isLargeDevice() const;
  void reloadSoon();
  void after(double seconds, std::function<void(HomeViewController&)> step);
  void placeHeader();
  void placeHeaderAfterRowDelete();
  void rebuildHistory();
  ui::TableViewCellPtr emptyListCell();
  ui::TableViewCellPtr historyHeaderCell();
  ui::TableViewCellPtr ad114Cell();
  void buildBankTitleView();
  void stopBankTimer();
  void relayFrames();
  double banner103Height() const;
  void endPullRefresh();
  void registerCodes(const std::vector<std::string>& codes, bool aroundRows);
  void restAnalysisPage();
  void showHomeCoachMark();
  // Takes the menu and its backdrop off the window and deselects the row (the actions' start).
  std::shared_ptr<YRKStockListItem> beginRowAction(const ui::IndexPath& indexPath);

  std::shared_ptr<HomeStockLists> lists_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<HomeSectionHeadView> stockHeaderView_;
  std::shared_ptr<CMHomeHotView> homeh_;
  std::shared_ptr<AdvertisementView> ad103View_, ad114View_, ad149View_;
  std::shared_ptr<HomeDataHandler> dataHandler_;
  std::vector<std::shared_ptr<YRKStockListItem>> selfStockArray_;
  std::vector<std::string> selfStockCodeArray_;
  std::vector<std::shared_ptr<YRKStockListItem>> historyStockArray_;
  std::vector<std::string> registeredCodes_;
  bool showHomeHistoryStock_ = true;
  int32_t sortType_ = 0;
  bool inSortState_ = false;
  int32_t categoryType_ = 0;
  bool isStartRefreshStocks_ = true;
  bool isRegistingStocks_ = false;
  bool isPullRefreshing_ = false;
  bool isShow_ = false;
  bool isRegisterHomeHot_ = false;
  int32_t homeHotShowType_ = -1;
  bool ad114Show_ = false;
  double ad114Height_ = 54;
  bool firstAppearanceDone_ = false;
  bool listsRefreshedForVersion_ = false;
  // The orientation the last turn's steps were taken for (a turn is heard more than once).
  ui::InterfaceOrientation willRotateTo_ = ui::InterfaceOrientation::Portrait;
  ui::InterfaceOrientation didRotateTo_ = ui::InterfaceOrientation::Portrait;
  std::shared_ptr<YRKSelfStockAnalysisViewController> horizenController_;
  double lastRefreshDate_ = 0;
  double lastDate_ = 0;  // 0: never
  std::shared_ptr<fnd::Timer> timer_, sortTimer_, refreshTotalDataTimer_, hideBanktimer_;
  std::shared_ptr<ui::Button> foldBackBankBtn_, backToBankBtn_;
  std::shared_ptr<ui::View> bankTitleView_;
  ui::TableViewCellPtr ad114Cell_;
  std::shared_ptr<fnd::Object> hotObserver_, becomeActiveToken_, popToRootToken_;
  std::recursive_mutex lock_;
  std::optional<ui::IndexPath> selectIndexPath_;
};

// Registers the home page under its class name (replacing the shell's stand-in), installs what
// its views open (search, edit, news, fund analysis, minute chart) and, unless given, reads the
// lists of the shared self-stock cache.
void registerHomePage(fnd::ClassRegistry& registry);

}  // namespace yrk
