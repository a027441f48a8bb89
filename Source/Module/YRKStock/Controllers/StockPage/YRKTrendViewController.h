#pragma once
// YRKTrendViewController: one page of the stock page container, showing one security.
//
// Layout: everything under the navigation bar is one plain table (tableView(), identifier
// "trend-table"):
//   section 0      nothing
//   section 1      the price row (70; the price view, "trend-price") and a 5-point padding row
//   section 2      header: the tab row (29; "trend-segment"); on the chart tabs (1 "分时",
//                  2 "K线") row 0 is the chart cell holding the minute or K-line page, followed
//                  by the selected content block's rows; on other tabs the header also carries
//                  the block's own header view under the tab row, and the rows are the block's
//   sections 3...  the block's sections
// The block is the selected content object of the extension menu (StockMenuBaseExtend) and is
// asked through YRKExtendContentTable; index paths reach it unchanged, so under a chart its first
// row is row 1. The chart cell takes the table's height less the 104 points above it and what the
// block keeps visible under it (fixedHeightForSection); the minute chart grows by expandHeight
// (the Level-2 queue). In landscape only the chart row remains, filling the table.
//
// Scrolling: past 70 points the title turns into the price line; on the stock-bar tab a scroll
// of more than 50 points down hides the comment input and one of more than 50 up shows it;
// overscrolling the end by more than 20 points asks the block for more. Pull-down refreshes
// (the chart of a chart tab, else the block's pullRefreshContent).
//
// Comment input (stock-bar tab only): the bar floats at the bottom of the page. A send with an
// empty text or with more than 140 UTF-16 units is refused with an alert; otherwise the topic is
// sent (interface 3005, service 113 type 2) and the bar emptied whatever the answer. errorNum 0:
// the block inserts the topic and the review notice is shown (the long alert until the user has
// acknowledged it once, the toast "评论成功" afterwards: keyed-archive flag "commitSuccessAlert");
// errorNum 1: the server's message in an alert ("话题发表失败" toast without one); errorNum 2: the
// log-in prompt, whose "快速登录" pushes the log-in page.
//
// Configuration: setConfigProvider gives the tabs and chart fields by code, stock type and
// market type (registerStockPageEntry installs the page configuration by security kind; without
// a provider only the chart tabs). The "更多" tab is never selected: touching it opens the more
// menu through the more-menu hook. A tab the configuration does not have falls back to "分时".
//
// Data: the page owns its two chart pages and is their data observer, cursor delegate and
// popover delegate; they request everything. Static data gives the name and flag (a security type
// that differs from the entry's makes the container rebuild the page); detail models and pushed
// prices fill the price view and the title; each refresh round of a chart ends in the block's
// refreshExtendContent.
//
// Landscape (updateViewWhenOrientation): the table leaves 40 points at the top for the quote bar
// (CMMarketHorizonNavBar) and 38 at the bottom for the period bar ("分时" "日K" "周K" "月K"
// "分钟", tag 898989) and the self-stock button; the fifth item opens the period menu ("1分钟"
// ... "60分钟"). Rotation is allowed while a chart tab is selected (isRotation).
//
// The price block (CMPriceInfoView) opens the quote detail card of its type on a tap: a dimming
// overlay (tag 9199) on the window with the card centred, gone at the first touch.
//
// Live rooms: on a fast network (4G or Wi-Fi) with the user's setting on ("KeyForMinuteRB"), the
// shown page subscribes the live rooms of its security through the push module ("QidMineHot",
// with the version of the rooms it holds) and fills the carousel over the right end of the price
// row from each "kGetMineHotDataNotification"; hiding the page cancels the subscription. The
// carousel hides in landscape and shows again, with its rooms, back in portrait. The first rooms
// ever shown bring the one-time guide over the window (CMDodEdarGuideOverlay).
//
// Hooks for services of other features (empty by default): the more menu, the log-in page, the
// self-stock cache (the shared one unless a test gives its own), the network type, the push
// module, opening a live room and the share and desktop actions of the minute actions overlay.
//
// For the ui::test driver: "trend-table", "trend-price", "trend-segment", the comment input
// (inputView()), the period bar (horizonSegment()), the self-stock button ("trend-self-stock"), the
// live-room carousel (rbView(), "trend-live-rooms").
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CMDodEdarCarouselView.h"
#include "CMLogTentionView.h"
#include "CMMutilInputView.h"
#include "CMPriceInfoView.h"
#include "CMextendBaseObject.h"
#include "UIKit/AlertView.h"
#include "UIKit/TableView.h"
#include "YRKExtendContentTable.h"
#include "YRKKLineViewController.h"
#include "YRKMarketViewController.h"
#include "YRKMinuteViewController.h"
#include "YRKPopoverView.h"
#include "YRKStockBaseViewController.h"
#include "YRKStockModel.h"
#include "YrkTgdpAdvertisementView.h"
#include "YRKTradeLightningOrders.h"

namespace ui {
class Button;
class Label;
}  // namespace ui

namespace yrk {

class CMMarketHorizonNavBar;
class CMMinuteDetailView;
class CMMinuteStockFloatPanelView;
class CMSegmentControl;
class MRDPackageData2939;
class TransactionDataHandler;
class YRKDrawingStockDetailModel;
class YRKStockCachManager;
class YRKTitleView;
class YRKTrendViewController;
class YRKWebSocketModule;

// Segment types of the stock page's tabs.
enum YRKSegmentType : int32_t {
  kSegmentMinute = 1,
  kSegmentKLine = 2,
  kSegmentF10 = 3,
  kSegmentStockBar = 4,
  kSegmentNews = 5,
  kSegmentNotice = 6,
  kSegmentCapital = 7,
  kSegmentDragonTiger = 8,
  kSegmentMore = 9,
};

// What the page tells its container.
class YRKTrendDelegate {
 public:
  virtual ~YRKTrendDelegate() = default;
  virtual void receiveStaticData(const std::shared_ptr<MRDPackageData2939>& /*staticData*/) {}
  virtual void updateViewWhenStockTypeError(int32_t /*stockType*/, int32_t /*marketType*/) {}
  virtual void trendSelectSegmentType(YRKTrendViewController& /*page*/, int32_t /*type*/) {}
  // The index marquee of the container's tool bar (null: a bar without one).
  virtual std::shared_ptr<YRKMarqueePriceSync> marqueePriceSync() { return nullptr; }
};

// The page configuration of a security with the tabs it has.
struct YRKTrendPageConfig {
  std::shared_ptr<YRKIntrospectionModel> model;
  std::vector<std::string> segmentTitles;
  std::vector<int32_t> segmentTypes;
};

using YRKTrendConfigProvider = std::function<YRKTrendPageConfig(const std::string& code, int32_t stockType,
                                                                int32_t marketType)>;
// The built-in configuration: the chart tabs and the chart fields of stocks, indexes and others.
YRKTrendPageConfig defaultTrendPageConfig(const std::string& code, int32_t stockType, int32_t marketType);

// Services of other features the page reaches through hooks.
struct YRKTrendHooks {
  // The "更多" tab of a security other than the two main indexes was touched (after statistics
  // 20209): the K-line more menus of the minute-page menu; `anchor` is the tab in window points.
  std::function<void(YRKTrendViewController&, const gfx::Rect& anchor)> showMoreMenu;
  // The self-stock cache (self-stock button, browse history); null: the application's shared one.
  std::shared_ptr<YRKStockCachManager> selfStocks;
  // Pushes the log-in page (the log-in prompt's "快速登录"); empty: the project context's default
  // log-in page is pushed on the current navigation controller.
  std::function<void()> showLogin;
  // The live-room carousel beside the price block: whether the data network is fast (4G or Wi-Fi;
  // empty: the network type the status bar would show), the push module the live rooms of the
  // shown security are subscribed through (null: the application's), and opening a room the
  // user tapped on the carousel (empty: nothing opens).
  std::function<bool()> isFastNetwork;
  std::shared_ptr<YRKWebSocketModule> webSocket;
  std::function<void(YRKTrendViewController& page, const OwnerInfoPtr& room)> openLiveRoom;
  // The sharing (1) and add-to-desktop (2) actions of the minute actions overlay for the page's
  // security (the minute menu's share panel and desktop link); empty: those two do nothing.
  std::function<void(YRKTrendViewController& page, int32_t action)> minuteAction;
};

class YRKTrendViewController : public YRKStockBaseViewController,
                               public MarketDataReceiveDelegate,
                               public CMCursorDelegate,
                               public MarketPopoverViewDelegate,
                               public ui::TableViewDataSource,
                               public ui::TableViewDelegate,
                               public YRKExtendContentDelegate,
                               public CMMutilInputViewDelegate,
                               public CMTentionViewDelegate,
                               public ui::AlertViewDelegate,
                               public YRKPopoverViewProtocol,
                               public CMPriceInfoViewDelegate,
                               public YRKLightningOrdersTrend {
  FND_CLASS(YRKTrendViewController)

 public:
  static constexpr double kPriceRowHeight = 70;
  static constexpr double kPaddingRowHeight = 5;
  static constexpr double kSegmentHeight = 29;
  static constexpr double kRowsAbove = kPriceRowHeight + kPaddingRowHeight + kSegmentHeight;  // 104
  static constexpr double kInputHeight = 45;
  static constexpr size_t kCommentLimit = 140;
  static constexpr double kHorizonBarHeight = 40;
  static constexpr double kHorizonBottomHeight = 38;
  static constexpr int64_t kPeriodBarTag = 898989;
  static constexpr int64_t kPeriodMenuTag = 4001;
  static constexpr int64_t kMoreMenuTag = 4002;
  static constexpr int64_t kReviewAlertTag = 13487;
  static constexpr int64_t kServerAlertTag = 1003;
  static constexpr char kCommitSuccessKey[] = "commitSuccessAlert";
  static constexpr char kReviewNotice[] =
      "为了使您看到更加有意义的评论，所有用户的发言将在审核后显示，给您带来的不便敬请谅解";

  static void setConfigProvider(YRKTrendConfigProvider provider);
  static void setHooks(YRKTrendHooks hooks);
  static const YRKTrendHooks& hooks();
  // The self-stock cache of the hooks, else the shared one.
  static YRKStockCachManager& selfStockCache();

  // The Hong Kong quote notice, shown once per installation at the first Hong Kong page.
  static constexpr char kHKNoticeKey[] = "HKTStockPopPromt";
  static constexpr char kHKNoticeMessage[] =
      "您目前查看的是港股 BMP 行情，根据港交所规定，查看 BMP 港股实时行情需要手动刷新。\n投资者忠告讯息：港股 BMP "
      "行情仅提供基本市场报价，投资者应考虑是否需要更详细的市场数据信息以协助投资决策。\n免责声明：上海云澄股份有限公司、"
      "香港交易所资讯服务有限公司、其控股公司及 / "
      "或该等控股公司的任何附属公司均竭力确保所提供资讯的准确和可靠度，但不能保证其绝对准确和可靠，且亦不会承担因任何不准确或遗"
      "漏而引起的任何损失或损害的责任（不管是否侵权法下的责任或合约责任又或其他责任）";

  ~YRKTrendViewController() override;

  void initExtendedData() override;
  void loadUIData() override;
  void vcMsgThemeChange(const fnd::Notification& notification) override;
  void didReceiveMemoryWarning() override {}
  void networkErrAction(const fnd::Notification& notification) override;

  // --- For the container
  void resetWithItem(const std::shared_ptr<YRKStockModel>& item, bool force);
  // Asks the adviser notice of the stock unless the bar holds that code already.
  void requestAdviserNotice();
  void setSegmentType(int32_t type);
  void showTrend();
  void showHKAlertInfo();
  const std::shared_ptr<ui::AlertView>& hkAlert() const { return hkAlert_; }
  void hideTrend();
  void fireEvents();
  void onRefresh();
  void onBack();
  void onMemoryWarnning();
  bool isCurrentGYH() const { return segmentType_ == kSegmentStockBar; }
  bool isDisplaying() override { return isDisplaying_; }
  void setIsDisplaying(bool on) { isDisplaying_ = on; }
  bool isRotation() const { return isRotation_; }
  // The live rooms of the security are asked for (a fast network and the user's setting, checked
  // at every showTrend; each reset clears it).
  bool needReqRb() const { return needReqRb_; }
  void checkNetWork();
  // The live-room carousel and the version of its rooms ("0" after each reset).
  const std::shared_ptr<CMDodEdarCarouselView>& rbView() const { return rbView_; }
  const std::string& rbVersion() const { return rbVersion_; }
  // A live-room reply ("kGetMineHotDataNotification", object YRKWSHomeHotResp) renews the rooms.
  void receiveRBData(const fnd::Notification& notification);
  // The one-time guide to the carousel (guide type 2), over the window at the first rooms shown.
  static constexpr uint64_t kLiveRoomGuideType = 2;
  void showOverlayer();
  void clearStockItem() { stockItem_.reset(); code_.clear(); }
  void setTrendDelegate(const std::shared_ptr<YRKTrendDelegate>& d) { trendDelegate_ = d; }
  const std::shared_ptr<YRKTitleView>& titleView();
  // The table to offset (0, 75), bringing the tab row to the top.
  void scrollToSegmentPosition();

  // --- What the lightning orders read of this page (its code, detail model and tab, the minute
  // chart's order book and the one-time price-pick guide, type 4).
  static constexpr uint64_t kLightningGuideType = 4;
  std::string lightningCode() const override { return code_; }
  std::shared_ptr<YRKDrawingStockDetailModel> lightningDetailModel() const override { return detailModel_; }
  int32_t lightningSegmentType() const override { return segmentType_; }
  bool lightningShowsOrderBook() const override;
  gfx::Rect lightningPanRectInWindow(int32_t index) const override;
  bool lightningGuideShouldShow() const override;
  void lightningGuideShown() override;
  // The title flag of an entry and its static data (none: from the entry alone).
  static int32_t typeWithStockItem(const YRKStockModel& item, const MRDPackageData2939* staticData);

  // --- Landscape
  void updateViewWhenOrientation(int64_t orientation, bool isAuto);
  bool isHorizon() const { return isHorizon_; }
  void horizonSegmentActionAtIndex(int64_t index);
  void horizonBack();
  const std::shared_ptr<CMMarketHorizonNavBar>& navBar() const { return navBar_; }
  const std::shared_ptr<ui::View>& horizonBottomView() const { return horizonBottomView_; }
  const std::shared_ptr<CMSegmentControl>& horizonSegment() const { return horizonSegment_; }
  const std::shared_ptr<ui::Button>& selfStockButton() const { return selfStockButton_; }
  const std::shared_ptr<YRKPopoverView>& periodMenu() const { return periodMenu_; }
  // A row of the period menu was chosen.
  void periodMenuDidSelectRow(int64_t row);
  // --- YRKPopoverViewProtocol (the period menu; the more menu is the hook's)
  void popViewDidSelectRowAtIndex(YRKPopoverView& popover, int index) override;
  void popViewWillHidden(YRKPopoverView& popover) override;

  // --- Chart pages' data (MarketDataReceiveDelegate)
  bool receiveStaticData(const std::shared_ptr<MRDPackageData2939>& staticData, YRKMarketViewController& from) override;
  void receiveDetailModel(const std::shared_ptr<YRKDrawingStockDetailModel>& model, YRKMarketViewController& from) override;
  void receivePushPrice(float price, YRKMarketViewController& from) override;
  void fireDataRequest() override;
  // --- MarketPopoverViewDelegate
  void switchTrendType(const fnd::Value& type) override;
  void expandMainCellWithHeight(double height) override;
  std::shared_ptr<ui::View> cursorContainer() override;
  std::shared_ptr<YRKMarqueePriceSync> marqueeView() override;
  // --- CMCursorDelegate (landscape)
  void marketControllerCurrentPointWithMinuteData(YRKMarketViewController& page,
                                                  const std::shared_ptr<YRKDrawingMinuteFloatPanelModel>& data) override;
  void marketControllerCurrentPointWithKLineData(YRKMarketViewController& page,
                                                 const std::shared_ptr<YRKDrawingKLineFloatPanelModel>& data) override;
  void marketControllerHideCursor(YRKMarketViewController& page) override;

  void segmentActionAtIndex(int64_t index, int32_t type, int state);

  // --- Table (data source and delegate)
  int64_t numberOfSectionsInTableView(ui::TableView& table) override;
  int64_t numberOfRowsInSection(ui::TableView& table, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override;
  std::optional<double> heightForHeaderInSection(ui::TableView& table, int64_t section) override;
  ui::ViewPtr viewForHeaderInSection(ui::TableView& table, int64_t section) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override;
  void scrollViewWillBeginDragging(ui::ScrollView& scrollView) override;
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;
  void scrollViewWillEndDragging(ui::ScrollView& scrollView, gfx::Point velocity, gfx::Point* target) override;
  void scrollViewDidEndDragging(ui::ScrollView& scrollView, bool willDecelerate) override;
  void scrollViewDidEndDecelerating(ui::ScrollView& scrollView) override;

  // --- YRKExtendContentDelegate
  void reloadExtendContent() override;
  std::shared_ptr<ui::TableView> marketTableView() override { return tableView_; }
  fnd::Value getStaticData() override;
  void onReceiveData() override;

  // --- Comment input
  void selectMutilInputViewType(CMMutilInputView& view, int64_t type) override;
  void logTentionBtnClick(int64_t tag) override;
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;
  void showInputView(bool show) { showInputViewAnimation(show, true); }
  void showInputViewAnimation(bool show, bool animated);

  // --- Fields
  const std::shared_ptr<YRKStockModel>& stockItem() const { return stockItem_; }
  const std::string& code() const { return code_; }
  int32_t segmentType() const { return segmentType_; }
  // The extension menu of the shown security (its blocks).
  const std::shared_ptr<StockMenuBaseExtend>& menuConfig() const { return menuConfig_; }
  const std::shared_ptr<MRDPackageData2939>& staticData() const { return staticData_; }
  const std::shared_ptr<YRKDrawingStockDetailModel>& detailModel() const { return detailModel_; }
  const YRKTrendPageConfig& trendConfig() const { return trendConfig_; }
  const std::shared_ptr<YRKMinuteViewController>& minuteController() const { return minuteController_; }
  const std::shared_ptr<YRKKLineViewController>& klineController() const { return klineController_; }
  const std::shared_ptr<CMSegmentControl>& segmentView() const { return segmentView_; }
  double expandHeight() const { return expandHeight_; }
  const std::shared_ptr<CMPriceInfoView>& priceInfoView() const { return priceInfoView_; }
  // The price block's price and change texts.
  std::string priceRowText() const;
  // The quote detail card the price block opened (null: none shown).
  std::shared_ptr<CMMinuteDetailView> detailView() const { return detailView_.lock(); }
  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
  const std::shared_ptr<ui::TableViewCell>& mainCell() const { return mainCell_; }
  const std::shared_ptr<CMMutilInputView>& inputView() const { return inputView_; }
  const std::shared_ptr<CMLogTentionView>& logtentionView() const { return logtentionView_; }
  const YRKExtendContentTable& contentTable() const { return content_; }
  // The adviser notice bar, section 0's header while it has a notice for the stock (portrait).
  const std::shared_ptr<YrkTgdpAdvertisementView>& tgdpView() const { return tgdpView_; }
  // The selected content object (null: none).
  std::shared_ptr<CMextendBaseObject> selectSegmentObj() const { return content_.content(); }
  const gfx::Rect& minuteViewRect() const { return minuteViewRect_; }
  const gfx::Rect& klineViewRect() const { return klineViewRect_; }
  double oldContentOffset() const { return oldContentOffset_; }
  // The last alert the page showed itself (review notice, refusals, server message).
  const std::shared_ptr<ui::AlertView>& lastAlert() const { return lastAlert_; }
  int64_t resetCount() const { return resetCount_; }

 private:
  void ensureDelegates();
  void buildMainRegion();
  void updateSegment();
  void showChart(int32_t type);
  void updateRedDot();
  void showAlert(const std::string& title, const std::string& message, const std::string& button, int64_t tag,
                 bool withDelegate);
  void commitSuccessAlert();
  void infoViewShowDetail(CMPriceInfoView& infoView) override;
  // The "更多" tab: the main indexes' own menu ("龙虎榜", "指数贡献"), else the more-menu hook.
  void showMoreMenu(int64_t index);
  void createHorizonBottomView(const gfx::Rect& frame, bool back);
  void resetPeriodBar(const std::vector<std::string>& titles, int64_t selected);
  void selectChartTabQuietly(int32_t type);
  void removeHorizonViews();
  YRKMarketViewController& chartOfSegment();
  YRKWebSocketModule& webSocket() const;
  // Ends the live-room subscription, the observation of its replies and the carousel's turning.
  void stopLiveRooms();

  std::shared_ptr<YRKStockModel> stockItem_;
  std::string code_;
  int32_t segmentType_ = kSegmentMinute;
  bool isDisplaying_ = false;
  bool isRotation_ = true;
  bool isHorizon_ = false;
  bool needReqRb_ = false;
  double expandHeight_ = 0;
  double oldContentOffset_ = 0;
  int64_t resetCount_ = 0;
  gfx::Rect minuteViewRect_, klineViewRect_;
  std::shared_ptr<MRDPackageData2939> staticData_;
  std::shared_ptr<YRKDrawingStockDetailModel> detailModel_;
  YRKTrendPageConfig trendConfig_;
  std::weak_ptr<YRKTrendDelegate> trendDelegate_;
  std::shared_ptr<YRKMinuteViewController> minuteController_;
  std::shared_ptr<YRKKLineViewController> klineController_;
  std::shared_ptr<StockMenuBaseExtend> menuConfig_;
  YRKExtendContentTable content_;
  std::shared_ptr<YrkTgdpAdvertisementView> tgdpView_;
  std::shared_ptr<YRKTitleView> titleView_;
  std::shared_ptr<CMSegmentControl> segmentView_;
  std::shared_ptr<ui::View> redPointView_, cursorLayer_;
  std::shared_ptr<CMPriceInfoView> priceInfoView_;
  std::weak_ptr<CMMinuteDetailView> detailView_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::TableViewCell> priceCell_, paddingCell_, mainCell_;
  std::shared_ptr<CMMutilInputView> inputView_;
  std::shared_ptr<TransactionDataHandler> dataHandler_;
  std::shared_ptr<CMLogTentionView> logtentionView_;
  std::shared_ptr<ui::AlertView> hkAlert_, lastAlert_;
  std::shared_ptr<CMMarketHorizonNavBar> navBar_;
  std::shared_ptr<CMMinuteStockFloatPanelView> floatPanel_;
  std::shared_ptr<ui::View> horizonBottomView_;
  std::shared_ptr<CMSegmentControl> horizonSegment_;
  std::shared_ptr<ui::Button> selfStockButton_;
  std::shared_ptr<YRKPopoverView> periodMenu_;
  std::shared_ptr<CMDodEdarCarouselView> rbView_;
  std::string rbVersion_ = "0";
  std::shared_ptr<fnd::Object> rbObserver_;  // observing the live-room replies while set
  YRKWebSocketModule* rbSocket_ = nullptr;   // the module subscribed through, while observing
};

}  // namespace yrk
