/*
 * Runs the quote page of one security: a table with a price row, a tab row and, under it, a chart
 * or the content of another tab. resetWithItem takes a security in, loads the view if needed and
 * sets up the tab strip, the content table and both chart controllers. The charts report back
 * through receiveStaticData, receiveDetailModel and receivePushPrice, which pass the figures on to
 * title, price row, landscape bar and vote price. segmentType_ is the state shared by these paths:
 * it decides which chart is in the cell, which is told to show and how high its row is. The page
 * is delegate to its parts, so they are wired in loadUIData, after creation, and asynchronous
 * callbacks hold it weakly.
 */
#include "YRKTrendViewController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "CMChartFloatPanels.h"
#include "CMDodEdarGuideOverlay.h"
#include "CMMinuteDetailView.h"
#include "CMLogManagement.h"
#include "CMLogMessage.h"
#include "CMMarketHorizonNavBar.h"
#include "CMSegmentControl.h"
#include "DLUserManagement.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "Foundation/UserDefaults.h"
#include "MRDPackageData2939.h"
#include "PopUpsTheme.h"
#include "TransactionContext.h"
#include "TransactionDataHandler.h"
#include "YRKMarketSubInter3005Model.h"
#include "UIKit/AlertView.h"
#include "UIKit/Animation.h"
#include "UIKit/Application.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIKit/PanGestureRecognizer.h"
#include "UIKit/Screen.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIKit/Toast.h"
#include "UIKit/Window.h"
#include "UIScrollView+LoadingFunc.h"
#include "YRKAppContext.h"
#include "YRKArchivedFlag.h"
#include "YRKCommonRequestModule.h"
#include "YRKDrawingModels.h"
#include "YRKIndexContributeViewController.h"
#include "YRKIntroduceWindow.h"
#include "YRKJYGZViewController.h"
#include "YRKMinuteRedPointManager.h"
#include "YRKProjectContext.h"
#include "YRKStockCachManager.h"
#include "YRKTitleView.h"
#include "YRKWebSocketModule.h"

namespace yrk {

namespace YRKTrendViewController_detail {

using popups::themeColor;
inline gfx::Color theme(uint64_t id) { return themeColor(id); }
namespace loading = UIScrollView_LoadingFunc;

// One provider serves every page in the process. While it is empty, resetWithItem falls back to
// defaultTrendPageConfig.
YRKTrendConfigProvider& configProvider() {
  static YRKTrendConfigProvider provider;
  return provider;
}

// Process-wide like the provider. Each hook is optional, so callers test it before use and
// otherwise fall back to a built-in object or do nothing.
YRKTrendHooks& trendHooks() {
  static YRKTrendHooks hooks;
  return hooks;
}

// Compares the full code with its market prefix, so "000001" alone does not match. The answer
// drives the default chart settings and also which more menu opens.
bool isMainIndex(const std::string& code) { return code == "SH000001" || code == "SZ399001"; }

constexpr double kMarqueeOffset = 75;
// Marks the dimmed detail overlay in the window, so that infoViewShowDetail can find one that is
// still up and remove it.
constexpr int64_t kOverlayTag = 9199;  // the tab row at the top of the table
constexpr double kInputMoveDuration = 0.2;
constexpr double kReviewNoticeDelay = 0.5;
// The order is a contract with horizonSegmentActionAtIndex: 0 is the minute chart, 1 to 3 are
// K-line cycles and 4 opens the menu of minute periods. The texts are also compared with the
// K-line controller's current cycle, so both must read the same.
const std::vector<std::string> kPeriodTitles = {"分时", "日K", "周K", "月K", "分钟"};
// The more menu of the two main indexes.
const std::vector<std::string> kMainIndexMoreItems = {"龙虎榜", "指数贡献"};
// The row number plus one is the cycle given to switchKLineCycle: "15分钟" stands at row 2 and
// becomes cycle 3.
const std::vector<std::string> kMinutePeriods = {"1分钟", "5分钟", "15分钟", "30分钟", "60分钟"};
// The live-room carousel: rooms shown, statistics id of a tap.
constexpr int64_t kLiveRoomCount = 3;
constexpr int64_t kLiveRoomCountId = 20260;

// Everything but 1 and 2 counts as landscape, 0 included.
bool isLandscape(int64_t orientation) { return orientation != 1 && orientation != 2; }

// The chart pages tell their cursor each on their own.
bool showsCursor(YRKMarketViewController& chart) {
  // A chart of neither kind has no cursor, so the landscape bar goes on taking its prices.
  if (auto* minute = dynamic_cast<YRKMinuteViewController*>(&chart)) return minute->isShowingCursor();
  if (auto* kline = dynamic_cast<YRKKLineViewController*>(&chart)) return kline->isShowingCursor();
  return false;
}

// The page's table sits in the container's horizontal pager: its pan gives way to a mostly
// horizontal drag, which then swipes to the neighbouring security.
class TrendTable : public ui::TableView, public ui::GestureRecognizerDelegate {
 public:
  using ui::TableView::TableView;
  // The table becomes the delegate of its own pan here because shared_from_this cannot be used in
  // a constructor.
  void didMoveToWindow() override {
    ui::TableView::didMoveToWindow();
    if (auto pan = panGestureRecognizer()) pan->setDelegate(std::dynamic_pointer_cast<TrendTable>(shared_from_this()));
  }
  // Gives an answer for pans alone; for other recognizers the empty result expresses no opinion.
  std::optional<bool> gestureRecognizerShouldBegin(ui::GestureRecognizer& g) override {
    auto* pan = dynamic_cast<ui::PanGestureRecognizer*>(&g);
    if (!pan) return std::nullopt;
    const gfx::Point t = pan->translationInView(nullptr);
    // A drag of (12, 5) is refused and left to the pager, while (5, 12) scrolls the table. A tie
    // such as (5, 5) begins too, because the comparison is strict. Content wider than the table
    // needs its horizontal drags, so nothing is refused then.
    return !(std::abs(t.x) > std::abs(t.y) && contentSize().width <= bounds().width());
  }
};

}  // namespace YRKTrendViewController_detail

using namespace YRKTrendViewController_detail;

// Settings for a page without a provider. The three branches are indexes and stocks of markets 1
// and 2, and then everything else, which gets the volume type and the axis width alone.
YRKTrendPageConfig defaultTrendPageConfig(const std::string& code, int32_t stockType, int32_t marketType) {
  YRKTrendPageConfig config;
  auto model = std::make_shared<YRKIntrospectionModel>();
  const bool homeMarket = marketType == 1 || marketType == 2;
  model->setKlineAxisWidth(45);
  // For example, "SH000001" with stock type 0 and market 1 gets minute type 2 and the main-index
  // mark; another index of the same market gets minute type 1 and no mark. Both use info type 4.
  if (homeMarket && stockType == 0) {
    model->setMinuteType(isMainIndex(code) ? 2 : 1);
    model->setIsMainIndex(isMainIndex(code));
    model->setInfoType(4);
  } else if (homeMarket && (stockType == 1 || stockType == 16)) {
    model->setVolumeType(1);
    model->setRightType(1);
    model->setRightInfoClazz(kYRKRightStockLevel1View);
    model->setShowRiseFall(true);
    model->setShowExRight(true);
  } else {
    model->setVolumeType(1);
  }
  config.model = model;
  // Titles and types are parallel lists, paired by position in updateSegment. The minute chart
  // must stay at 0 and the K-line at 1, because switchTrendType and selectChartTabQuietly address
  // the tabs by these positions.
  config.segmentTitles = {"分时", "K线"};
  config.segmentTypes = {kSegmentMinute, kSegmentKLine};
  return config;
}

// ---- YRKTrendViewController

void YRKTrendViewController::setConfigProvider(YRKTrendConfigProvider provider) {
  // Takes effect at the next resetWithItem; a page already set up keeps the configuration it has.
  configProvider() = std::move(provider);
}

// Replaces the whole set, so a hook left empty in the argument is cleared as well.
void YRKTrendViewController::setHooks(YRKTrendHooks hooks) { trendHooks() = std::move(hooks); }
const YRKTrendHooks& YRKTrendViewController::hooks() { return trendHooks(); }

// A cache supplied through the hooks takes precedence over the shared one. The button title and
// the toggle in horizonBack both ask here, so they agree on the same list.
YRKStockCachManager& YRKTrendViewController::selfStockCache() {
  if (const auto& own = trendHooks().selfStocks) return *own;
  return YRKStockCachManager::sharedInstance();
}

// Cuts the ties of everything that may outlive the page. The popovers and the alert were given the
// page itself as delegate, not a weak reference, and would call into a destroyed object if they
// stayed connected.
YRKTrendViewController::~YRKTrendViewController() {
  stopLiveRooms();
  // Both pointers are cast to the common base so that one loop can serve them; either is null if
  // initExtendedData has not run.
  for (YRKMarketViewController* chart : {static_cast<YRKMarketViewController*>(minuteController_.get()),
                                         static_cast<YRKMarketViewController*>(klineController_.get())}) {
    if (!chart) continue;
    chart->setDataObserver(nullptr);
    chart->setCursorDelegate(nullptr);
    chart->setPopoverDelegate(nullptr);
    chart->endTimer();
  }
  if (dataHandler_) dataHandler_->clearAllRequest();
  if (periodMenu_ && periodMenu_->delegate == this) periodMenu_->delegate = nullptr;
  // The more menu is kept in no member, so it can be reached through the popover class alone. The
  // comparison leaves a popover that belongs to another page untouched.
  if (auto pop = YRKPopoverView::currentPopoverView(); pop && pop->delegate == this) pop->delegate = nullptr;
  if (lastAlert_) lastAlert_->setDelegate(nullptr);
}

// Creates the controllers and helpers but connects nothing to the page yet; ensureDelegates does
// that once the page can hand out shared pointers to itself.
void YRKTrendViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  minuteController_ = CMViewController::create<YRKMinuteViewController>();
  klineController_ = CMViewController::create<YRKKLineViewController>();
  segmentType_ = kSegmentMinute;
  dataHandler_ = std::make_shared<TransactionDataHandler>();
  logtentionView_ = std::make_shared<CMLogTentionView>();
  oldContentOffset_ = 0;
}

// Built on first use and again after onMemoryWarnning has dropped it. Code that may run before the
// view is loaded should therefore call this and not read titleView_ directly.
const std::shared_ptr<YRKTitleView>& YRKTrendViewController::titleView() {
  if (!titleView_) {
    titleView_ = std::make_shared<YRKTitleView>(gfx::Rect{0, 0, 160, 44});
    if (auto style = YRKProjectContext::sharedInstance().currentTheme())
      titleView_->setBackgroundColor(style->tintColor().value_or(gfx::Color::clear()));
  }
  return titleView_;
}

void YRKTrendViewController::ensureDelegates() {
  // The delegates are the page itself, which exists only as a shared object after creation.
  auto self = std::dynamic_pointer_cast<YRKTrendViewController>(shared_from_this());
  // No null test here: initExtendedData must have created both controllers before the view loads.
  for (YRKMarketViewController* chart : {static_cast<YRKMarketViewController*>(minuteController_.get()),
                                         static_cast<YRKMarketViewController*>(klineController_.get())}) {
    chart->setDataObserver(self);
    chart->setCursorDelegate(self);
    chart->setPopoverDelegate(self);
  }
  logtentionView_->setAdelegate(std::weak_ptr<CMTentionViewDelegate>(self));
}

// The order of addSubview calls is the stacking order: table, then the comment input, then the
// cursor layer above both. The price row and the tab strip are built here but join the table
// later, as a cell's content and as a section header.
void YRKTrendViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  ensureDelegates();
  auto self = std::dynamic_pointer_cast<YRKTrendViewController>(shared_from_this());
  // The views created below are owned by the page and keep their closures, so a strong pointer in
  // one of them would make a cycle and the page would not be freed.
  std::weak_ptr<YRKTrendViewController> weak = self;
  const gfx::Rect bounds = view()->bounds();
  const double w = bounds.width();
  view()->setBackgroundColor(theme(420));

  tableView_ = std::make_shared<TrendTable>(bounds, ui::TableViewStyle::Plain);
  tableView_->setIdentifier("trend-table");
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setShowsVerticalScrollIndicator(false);
  tableView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  tableView_->setDataSource(self);
  tableView_->setTableDelegate(self);
  view()->addSubview(tableView_);
  // The pull starts onRefresh. The loading state is ended elsewhere, by receiveDetailModel,
  // onReceiveData or the last branch of onRefresh.
  loading::addPullToRefreshWithActionHandler(
      *tableView_,
      [weak] {
        if (auto page = weak.lock()) page->onRefresh();
      },
      2);

  priceInfoView_ = std::make_shared<CMPriceInfoView>(gfx::Rect{0, 0, w, kPriceRowHeight});
  priceInfoView_->setIdentifier("trend-price");
  priceInfoView_->setBackgroundColor(theme(420));
  priceInfoView_->setDelegate(self);

  segmentView_ = std::make_shared<CMSegmentControl>(gfx::Rect{0, 0, w, kSegmentHeight});
  segmentView_->setIdentifier("trend-segment");
  // No indicator bar is drawn, because the item renderer below marks the selected and pressed
  // states by filling the whole tab.
  segmentView_->setSelectionIndicatorHeight(0);
  segmentView_->setFont(gfx::Font::systemFont(14));
  segmentView_->setSegmentItemRender([weak](CMSegmentControl&, int64_t index, gfx::Context& ctx, int state,
                                            const gfx::Rect& rect) {
    if (state != 0) {
      ctx.setFillColor(theme(state == 2 ? 421 : 422));
      ctx.fillRect({rect.x(), rect.y() + 1, rect.width(), rect.height() - 1});
    }
    auto page = weak.lock();
    if (!page) return;
    // The tab types are read at drawing time, so the same renderer stays valid when resetWithItem
    // installs another configuration.
    const auto& tags = page->trendConfig_.segmentTypes;
    if (index >= 0 && size_t(index) < tags.size() && tags[size_t(index)] == kSegmentMore) {
      // The more tab opens a menu: a small triangle in its bottom-right corner.
      ctx.setFillColor(theme(436));
      // With the tab's right bottom corner at (100, 36) the corners are (95, 26), (95, 31) and
      // (90, 31).
      ctx.beginPath();
      ctx.moveTo({rect.maxX() - 5, rect.maxY() - 10});
      ctx.lineTo({rect.maxX() - 5, rect.maxY() - 5});
      ctx.lineTo({rect.maxX() - 10, rect.maxY() - 5});
      ctx.closePath();
      ctx.fillPath();
    }
    // Dividers begin at the third tab, so a strip of two tabs has none. Each is a pair of
    // half-point lines in two colours, one on either side of the tab's left edge.
    if (index >= 2) {
      ctx.setFillColor(theme(435));
      ctx.fillRect({rect.x() - 0.5, rect.y() + 6, 0.5, rect.height() - 12});
      ctx.setFillColor(theme(434));
      ctx.fillRect({rect.x(), rect.y() + 6, 0.5, rect.height() - 12});
    }
  });
  // Paints the strip's ground with a hairline along its top and bottom edges; the tabs' own fills
  // start one point lower and so leave the upper line visible.
  segmentView_->setPrepareRender([](gfx::Context& ctx, const gfx::Rect& rect) {
    ctx.setFillColor(theme(431));
    ctx.fillRect(rect);
    ctx.setFillColor(theme(510));
    ctx.fillRect({rect.x(), rect.y(), rect.width(), 0.5});
    ctx.fillRect({rect.x(), rect.maxY() - 0.5, rect.width(), 0.5});
  });
  // The more tab cannot become the selected one, since it stands for a menu and not for content;
  // the tab before it stays selected.
  segmentView_->setCouldBeSelected([](CMSegmentControl&, int64_t, const fnd::Value& tag) {
    return tag.intValue() != kSegmentMore;
  });
  segmentView_->setSegmentAction([weak](CMSegmentControl&, int64_t index, int kind, const fnd::Value& tag) {
    if (auto page = weak.lock()) page->segmentActionAtIndex(index, int32_t(tag.intValue()), kind);
  });
  // A radius of half the side makes the square a round dot. The position given here is
  // provisional; updateRedDot moves the dot to the news tab before showing it.
  redPointView_ = std::make_shared<ui::View>(gfx::Rect{0, 6, 6, 6});
  redPointView_->setBackgroundColor(gfx::Color(1, 0, 0));
  redPointView_->layer()->setCornerRadius(3);
  redPointView_->setHidden(true);
  segmentView_->addSubview(redPointView_);

  // Starting heights, so that heightForRowAtIndexPath has a value before buildMainRegion has
  // measured anything.
  minuteViewRect_ = klineViewRect_ = {0, 0, tableView_->bounds().width(), tableView_->bounds().height() - kRowsAbove};
  titleView();

  // The live-room carousel over the right end of the price row, against the portrait screen's
  // right edge (the strip places itself there; of the frame it takes the y and height).
  {
    // The shorter side of the screen is the portrait width, even when the page is loaded in
    // landscape.
    const gfx::Size screen = ui::Screen::main().bounds().size;
    // With w = 375, the price part takes 143.25 and the margin 15, leaving 216.75. A third of that
    // is 72.25, rounded up to 73, and with 25 more the strip is 98 wide. On a screen 375 wide it
    // starts at x = 277.
    const double width = std::ceil((w - 0.382 * w - 15) / 3) + 25;
    rbView_ = std::make_shared<CMDodEdarCarouselView>(
        gfx::Rect{std::min(screen.width, screen.height) - width, 0, width, kPriceRowHeight}, kLiveRoomCount);
    rbView_->setIdentifier("trend-live-rooms");
    rbView_->setCountId(kLiveRoomCountId);
    rbView_->setItemClick([weak](const OwnerInfoPtr& room) {
      auto page = weak.lock();
      // Without an openLiveRoom hook a tap does nothing.
      if (page && trendHooks().openLiveRoom) trendHooks().openLiveRoom(*page, room);
    });
    tableView_->addSubview(rbView_);
  }

  // Stays hidden until the stock bar tab is selected. The flexible top margin keeps it at the
  // bottom edge when the view changes height.
  inputView_ = CMMutilInputView::initWithFrame(gfx::Rect{0, bounds.height() - kInputHeight, w, kInputHeight},
                                               std::weak_ptr<CMMutilInputViewDelegate>(self), 12);
  inputView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleTopMargin | ui::AutoresizingMask::FlexibleWidth);
  inputView_->setShowCoverView(true);
  inputView_->setHidden(true);
  view()->addSubview(inputView_);

  // The charts' cursor lines and value panels go over the whole page without taking its touches.
  cursorLayer_ = std::make_shared<ui::View>(bounds);
  cursorLayer_->setUserInteractionEnabled(false);
  cursorLayer_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  view()->addSubview(cursorLayer_);
  // Run with an empty notification to colour the views just built, in the same way as a later
  // theme change.
  vcMsgThemeChange(fnd::Notification{});
  // The security can be known before the view is: resetWithItem fills stockItem_ and trendConfig_
  // before it asks for the view, and onMemoryWarnning keeps both. In these cases the strip is
  // filled here.
  if (stockItem_) updateSegment();
}

// Works out the frames of both charts from the table's present frame and resizes those that
// changed. It has to run after a change to isHorizon_, expandHeight_ or the table's frame, because
// row heights are read from the two stored rectangles.
void YRKTrendViewController::buildMainRegion() {
  if (!tableView_) return;
  const gfx::Rect t = tableView_->frame();
  content_.setLandscape(isHorizon_);
  const double h = content_.chartHeight(t.height(), kRowsAbove);
  // Clamped at zero, since the rows above the chart can be higher than a small table.
  const gfx::Rect kline{0, 0, t.width(), std::max(0.0, h)};
  // The Level-2 queue's extra height is left out in landscape, where the table cannot scroll to
  // the part of the chart below the screen.
  const gfx::Rect minute{0, 0, t.width(), std::max(0.0, h + (isHorizon_ ? 0 : expandHeight_))};
  const bool hasCode = stockItem_ && !code_.empty();
  // The stored rectangle and the view's real frame are both compared, as either can differ on its
  // own. The test matters because this runs on each reload with a chart tab, and a resize should
  // not be repeated when nothing moved.
  if (kline != klineViewRect_ || klineController_->view()->frame() != kline) {
    klineViewRect_ = kline;
    klineController_->view()->setFrame(kline);
    if (hasCode) klineController_->resizeViewWithStockType(stockItem_->stockType(), stockItem_->marketType());
  }
  if (minute != minuteViewRect_ || minuteController_->view()->frame() != minute) {
    minuteViewRect_ = minute;
    minuteController_->view()->setFrame(minute);
    if (hasCode) minuteController_->resizeViewWithStockType(stockItem_->stockType(), stockItem_->marketType());
  }
}

// Also called directly by loadUIData. Most views are tested one by one, because some exist only in
// landscape, some only once the table has asked for them, and onMemoryWarnning drops others.
void YRKTrendViewController::vcMsgThemeChange(const fnd::Notification& notification) {
  YRKStockBaseViewController::vcMsgThemeChange(notification);
  if (!isViewLoaded()) return;
  view()->setBackgroundColor(theme(420));
  if (tableView_) tableView_->setBackgroundColor(theme(420));
  if (priceInfoView_) {
    priceInfoView_->setBackgroundColor(theme(420));
    priceInfoView_->updateTheme();
  }
  if (navBar_) navBar_->updateTheme();
  if (rbView_) rbView_->updateTheme();
  if (segmentView_) {
    segmentView_->setBackgroundColor(theme(431));
    segmentView_->setSelectionIndicatorColor(theme(421));
    segmentView_->setTextColor(theme(429));
    segmentView_->setSelectedTextColor(theme(430));
  }
  if (paddingCell_) paddingCell_->setBackgroundColor(theme(40203));
  if (mainCell_) mainCell_->setBackgroundColor(theme(420));
  if (titleView_) {
    if (auto style = YRKProjectContext::sharedInstance().currentTheme()) titleView_->setBackgroundColor(style->tintColor().value_or(gfx::Color::clear()));
    titleView_->updateTheme();
  }
  // Redraws the rows and headers whose colours come from the content table.
  if (tableView_) tableView_->reloadData();
}

// Marks both charts and requests nothing by itself.
void YRKTrendViewController::networkErrAction(const fnd::Notification&) {
  minuteController_->setNeedTotalRequest(true);
  klineController_->setNeedTotalRequest(true);
}

// Picks the flag shown beside the title. Once static data is there the item is not looked at, so
// flag 2 can come from the item alone. The call in resetWithItem gives a first answer, and
// receiveStaticData replaces it when it brings a name: an item with lending shows 1 at first, then
// 3 if the extend type is 1.
int32_t YRKTrendViewController::typeWithStockItem(const YRKStockModel& item, const MRDPackageData2939* staticData) {
  if (staticData) {
    if (staticData->extendType() == 1) return 3;
    if (staticData->extendType() == 2) return 4;
    return staticData->securitiesMargin() != 0 ? 1 : 0;
  }
  if (item.isXGMBond()) return 2;
  return item.lending() != 0 ? 1 : 0;
}

// Puts the page on another security. The steps depend on each other: old subscriptions end first,
// then the state is cleared, the configuration made, the view loaded, the charts reset, and the
// tab is selected last. With force, the same security is set up again and the current tab is kept.
void YRKTrendViewController::resetWithItem(const std::shared_ptr<YRKStockModel>& item, bool force) {
  if (!item) return;
  // The same code leaves the running page alone. After onBack the stored item is gone, so even the
  // security shown last passes this test.
  if (!force && stockItem_ && item->code() == code_) return;
  if (!force) segmentType_ = kSegmentMinute;
  // A page rebuilt while shown (a corrected security type) no longer hears the old rooms.
  stopLiveRooms();
  // The choice to show live rooms is taken afresh by checkNetWork at the next showTrend.
  needReqRb_ = false;
  rbVersion_ = "0";
  {
    // Read from the screen, because the page can be set up while the device is already turned and
    // no rotation call follows.
    const auto o = ui::Screen::main().orientation();
    isHorizon_ = o == ui::DeviceOrientation::LandscapeLeft || o == ui::DeviceOrientation::LandscapeRight;
  }
  isRotation_ = true;
  stockItem_ = item;
  // Old figures must go before new ones arrive. Without a detail model receivePushPrice returns
  // early, so a pushed price is not compared with the last close of the security shown before.
  staticData_.reset();
  detailModel_.reset();
  expandHeight_ = 0;
  code_ = item->code();
  ++resetCount_;
  CMLOG(CMLogLevelDebug, "初始化股票:%@", code_);
  const int32_t stockType = item->stockType(), marketType = item->marketType();
  // Called with code, stock type and market type; an empty provider selects the built-in
  // configuration.
  trendConfig_ = configProvider() ? configProvider()(code_, stockType, marketType)
                                  : defaultTrendPageConfig(code_, stockType, marketType);
  // A provider may leave the model out, but the lines below read it without a test.
  if (!trendConfig_.model) trendConfig_.model = std::make_shared<YRKIntrospectionModel>();
  view();  // the chart pages are placed in the page's table
  if (rbView_) rbView_->setDefaultWithData();
  // Used without a null test because the view() call above has built it; moved above that call,
  // this line could dereference null on a fresh page.
  priceInfoView_->setType(trendConfig_.model->infoType());
  priceInfoView_->updateAll(nullptr);
  titleView()->setTitleText(item->name().empty() ? "--" : item->name(), item->briefCode());
  titleView_->showFlagType(typeWithStockItem(*item, nullptr));
  // Price and last close are zero, with two decimals, until receiveDetailModel brings the figures.
  titleView_->setPrice(0, 0, 2);
  titleView_->hidePriceInfo(false);

  auto self = std::dynamic_pointer_cast<YRKTrendViewController>(shared_from_this());
  // Needs the tab types, so it must follow the configuration. content_ must have the menu before
  // updateSegment selects a tab in it.
  menuConfig_ = StockMenuBaseExtend::stockMenuBaseExtendWithStockItem(item, trendConfig_.segmentTypes);
  content_.setMenu(menuConfig_);
  content_.setLandscape(isHorizon_);
  for (YRKMarketViewController* chart : {static_cast<YRKMarketViewController*>(minuteController_.get()),
                                         static_cast<YRKMarketViewController*>(klineController_.get())}) {
    // Configuration, orientation and types are set first, so that resetWithCode runs with the new
    // values in place.
    chart->setTrendConfig(trendConfig_.model);
    chart->setHorizon(isHorizon_);
    chart->setStockType(stockType);
    chart->setMarketType(marketType);
    chart->resetWithCode(code_, stockType, marketType);
  }
  // Comes before updateSegment, whose action can tell a chart that it is shown; by then the frame
  // fits the new state.
  buildMainRegion();
  updateSegment();
  // Before the reload: the bar of the stock shown before must not stand over this one.
  requestAdviserNotice();
  if (tableView_) {
    tableView_->setContentOffset({0, 0});
    tableView_->reloadData();
  }
}

// Asks whether there is a notice for this security and shows the bar in the header of section 0 if
// so. The view is created once and used again for later securities.
void YRKTrendViewController::requestAdviserNotice() {
  if (!tgdpView_) tgdpView_ = YrkTgdpAdvertisementView::create({0, 0, ui::Screen::main().bounds().width(), 30});
  // Already asked for this code, for instance before a forced reset, so the answer at hand stays.
  if (tgdpView_->code() == code_) return;
  // Takes the old bar down at once; the header's height and view both depend on this flag. Only a
  // positive answer needs a reload afterwards.
  tgdpView_->setNeedShow(false);
  std::weak_ptr<YRKTrendViewController> weak = sharedAs<YRKTrendViewController>();
  tgdpView_->updataViewByCode(code_, 1, [weak](bool found) {
    auto self = weak.lock();
    if (found && self && self->tableView_) self->tableView_->reloadData();
  });
}

// Rebuilds the strip from trendConfig_ and selects the tab that matches segmentType_.
void YRKTrendViewController::updateSegment() {
  if (!segmentView_) return;
  std::vector<fnd::Value> tags;
  size_t index = 0;
  bool found = false;
  for (size_t i = 0; i < trendConfig_.segmentTypes.size(); ++i) {
    tags.emplace_back(int64_t(trendConfig_.segmentTypes[i]));
    if (trendConfig_.segmentTypes[i] == segmentType_) index = i, found = true;
  }
  // A tab missing from the new configuration falls back to the minute chart. index is still 0
  // then, so this relies on the minute tab being first.
  if (!found) segmentType_ = kSegmentMinute;
  segmentView_->resetWithSectionTitles(trendConfig_.segmentTitles, tags);
  segmentView_->setSelectedSegmentIndex(index, false, false);
  // The action of the selected tab runs once, whether or not the selection changed.
  segmentActionAtIndex(int64_t(index), segmentType_, 2);
  updateRedDot();
}

// Shows the dot on the news tab while the security has a note and its code is not yet recorded as
// read. Selecting that tab records it.
void YRKTrendViewController::updateRedDot() {
  if (!redPointView_ || !segmentView_) return;
  auto& redPoints = YRKMinuteRedPointManager::sharedInstance();
  for (size_t i = 0; i < trendConfig_.segmentTypes.size(); ++i) {
    if (trendConfig_.segmentTypes[i] != kSegmentNews) continue;
    if (stockItem_ && stockItem_->isHasNote() && !redPoints.assertRedPointCode(code_)) {
      const gfx::Rect r = segmentView_->segmentRegionAtIndex(int64_t(i));
      // The dot starts three quarters into the tab: a tab at x = 150 with a width of 75 puts it at
      // 206.25.
      redPointView_->setFrame({r.x() + 0.75 * r.width(), 6, 6, 6});
      redPointView_->setHidden(false);
      return;
    }
  }
  // Reached when there is no news tab or nothing unread, which also clears a dot left by the
  // previous security.
  redPointView_->setHidden(true);
}

// Selects a tab from outside. An unknown type, and the more tab, which is a menu and not content,
// turn into the minute chart.
void YRKTrendViewController::setSegmentType(int32_t type) {
  bool known = false;
  for (int32_t t : trendConfig_.segmentTypes) known = known || t == type;
  const int32_t chosen = known && type != kSegmentMore ? type : kSegmentMinute;
  // Without a strip or a security the choice is just remembered; updateSegment applies it later.
  if (!segmentView_ || !stockItem_) {
    segmentType_ = chosen;
    return;
  }
  // The strip is asked as well, because segmentType_ may have been stored before the strip existed
  // and the two can differ.
  if (chosen == segmentType_ && segmentView_->tagOfSelectedSegment().intValue() == chosen) return;
  for (size_t i = 0; i < trendConfig_.segmentTypes.size(); ++i)
    if (trendConfig_.segmentTypes[i] == chosen) {
      segmentView_->setSelectedSegmentIndex(i, false, false);
      segmentActionAtIndex(int64_t(i), chosen, 2);
      return;
    }
  segmentType_ = chosen;
}

// Central handler of the tabs. State 2 means that the tab becomes the selected one: scroll
// position, segmentType_, delegate and content all change. With another state that part is
// skipped, which is how the more tab opens its menu without leaving the current tab.
void YRKTrendViewController::segmentActionAtIndex(int64_t index, int32_t type, int state) {
  auto& stats = YRKCommonRequestModule::sharedInstance();
  if (state == 2) {
    if (tableView_) tableView_->setContentOffset({0, 0});
    // Set before anything below, because fireEvents and the table's row heights read it.
    segmentType_ = type;
    if (auto d = trendDelegate_.lock()) d->trendSelectSegmentType(*this, type);
    // Hidden for every tab first; the stock bar case shows it again.
    if (inputView_) inputView_->setHidden(true);
    content_.selectTab(type, std::weak_ptr<YRKExtendContentDelegate>(
                                 std::dynamic_pointer_cast<YRKTrendViewController>(shared_from_this())));
    isRotation_ = false;
  }
  switch (type) {
    case kSegmentMinute:
    case kSegmentKLine:
      isRotation_ = true;
      // Moves the chart's view into the cell before fireEvents reports it as shown. If the table
      // has not asked for the cell yet, nothing happens here and cellForRowAtIndexPath does it.
      showChart(type);
      stats.addOperationItemCode(type == kSegmentKLine ? 1053 : 1052, code_);
      // While the page is off screen no chart is started; showTrend does that when the page
      // appears.
      if (isDisplaying_) fireEvents();
      // The chart row comes and goes with the chart tabs.
      if (tableView_ && state == 2) tableView_->reloadData();
      break;
    case kSegmentF10:
      stats.addOperationItemCode(1156, code_);
      reloadExtendContent();
      break;
    case kSegmentStockBar:
      if (inputView_) {
        inputView_->setHidden(false);
        // Without animation, as the bar may still be below the edge from an earlier scroll and has
        // to be in place at once.
        showInputViewAnimation(true, false);
      }
      stats.addOperationItemCode(1180, "SH000001");
      // The stock bar's rows take the place of the tab before at once, not at its first page.
      if (tableView_ && state == 2) tableView_->reloadData();
      break;
    case kSegmentNews:
      // Recorded before the dot is hidden, so that a later updateRedDot does not bring it back.
      YRKMinuteRedPointManager::sharedInstance().addRedPointCode(code_);
      if (redPointView_) redPointView_->setHidden(true);
      stats.addOperationItemCode(1144, code_);
      reloadExtendContent();
      break;
    case kSegmentCapital:
      stats.addOperationItemCode(1008, code_);
      reloadExtendContent();
      break;
    case kSegmentDragonTiger:
      stats.addOperationItemCode(1423, code_);
      reloadExtendContent();
      break;
    case kSegmentMore:
      stats.addOperationItemCode(20209, code_);
      showMoreMenu(index);
      break;
    default:
      reloadExtendContent();
      break;
  }
}

// The cell holds one chart at a time. A chart that already has a superview is the one in the cell,
// so repeated calls from reloads cost nothing.
void YRKTrendViewController::showChart(int32_t type) {
  if (!mainCell_) return;
  auto show = type == kSegmentKLine ? klineController_->view() : minuteController_->view();
  auto other = type == kSegmentKLine ? minuteController_->view() : klineController_->view();
  if (show->superview()) return;
  other->removeFromSuperview();
  mainCell_->contentView()->addSubview(show);
}

// Any tab other than the K-line gives the minute chart, including those that show no chart at all.
YRKMarketViewController& YRKTrendViewController::chartOfSegment() {
  if (segmentType_ == kSegmentKLine) return *klineController_;
  return *minuteController_;
}

// Starts the page when it appears: frames first, then the chart, then the live rooms. An empty
// code, as before the first resetWithItem or after onBack, makes it do nothing.
void YRKTrendViewController::showTrend() {
  if (code_.empty()) return;
  buildMainRegion();
  chartOfSegment().controllerDidShow();
  showHKAlertInfo();
  // Decides needReqRb_, which is read right below.
  checkNetWork();
  if (!needReqRb_) {
    if (rbView_) rbView_->setItemDatas({});
    return;
  }
  // Shown again without having been hidden (the container's appearance and its page start both
  // show the page): one observation, one subscription.
  if (rbObserver_) fnd::NotificationCenter::defaultCenter().removeObserver(rbObserver_);
  std::weak_ptr<YRKTrendViewController> weak = std::dynamic_pointer_cast<YRKTrendViewController>(shared_from_this());
  // The address is kept so that the cancel goes to the same socket even if the hooks are exchanged
  // in between. A socket supplied by a hook must therefore live until stopLiveRooms has run.
  rbSocket_ = &webSocket();
  // Sends the version of the last reply, or "0" when none has come since the reset.
  rbSocket_->subscribeMineHot(code_, rbVersion_);
  rbObserver_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
      kGetMineHotDataNotification, nullptr, [weak](const fnd::Notification& note) {
        if (auto page = weak.lock()) page->receiveRBData(note);
      });
  if (rbView_) rbView_->startCarousel();
}

// On a fast network the app setting decides about the live rooms. Otherwise needReqRb_ keeps its
// value, which resetWithItem starts at false. A hook replaces the built-in test of the network
// name.
void YRKTrendViewController::checkNetWork() {
  const auto& fast = trendHooks().isFastNetwork;
  bool isFast = false;
  if (fast) {
    isFast = fast();
  } else {
    const std::string type = CMLogManagement::getNetWorkStates();
    isFast = type == "4G" || type == "WIFI";
  }
  if (isFast) needReqRb_ = YRKAppContext::sharedInstance().showMinuteRB();
}

YRKWebSocketModule& YRKTrendViewController::webSocket() const {
  return trendHooks().webSocket ? *trendHooks().webSocket : YRKWebSocketModule::sharedInstance();
}

// The observer doubles as the mark of a running subscription. Hiding, resetting and destroying the
// page may each call this, and a second call returns at the first line.
void YRKTrendViewController::stopLiveRooms() {
  if (!rbObserver_) return;
  fnd::NotificationCenter::defaultCenter().removeObserver(rbObserver_);
  rbObserver_.reset();
  // Cancelled where it was subscribed.
  if (rbSocket_) rbSocket_->cancelMineHot();
  rbSocket_ = nullptr;
  if (rbView_) rbView_->endCarousel();
}

void YRKTrendViewController::receiveRBData(const fnd::Notification& notification) {
  // The cast also filters a notification without an object or with an object of another kind.
  auto reply = std::dynamic_pointer_cast<YRKWSHomeHotResp>(notification.object);
  if (!reply) return;
  rbVersion_ = reply->version();
  if (rbView_) rbView_->setItemDatas(reply->ownerlist());
  // The guide is tried after the rooms are filled in, since it points at the carousel.
  showOverlayer();
}

void YRKTrendViewController::showOverlayer() {
  // Once per installation, over a carousel that shows.
  if (!rbView_ || rbView_->isHidden() || !YRKIntroduceWindow::maskShouldShowWithType(kLiveRoomGuideType)) return;
  auto window = YRKProjectContext::sharedInstance().appWindow();
  if (!window || !rbView_->window()) return;
  // Recorded as shown only if the overlay really came up, so a failed attempt leaves it for the
  // next reply.
  if (CMDodEdarGuideOverlay::showInWindow(*window, rbView_)) YRKIntroduceWindow::maskHasShowWithType(kLiveRoomGuideType);
}

// A one-time notice for market type 3. The mark is written as soon as the alert is shown, not when
// it is confirmed, so ending the app with the alert open does not bring it back.
void YRKTrendViewController::showHKAlertInfo() {
  if (!stockItem_ || stockItem_->marketType() != 3) return;
  auto& defaults = fnd::UserDefaults::standard();
  if (defaults.stringForKey(kHKNoticeKey).value_or("") == "1") return;
  hkAlert_ = std::make_shared<ui::AlertView>("系统提示", kHKNoticeMessage, nullptr, "确定");
  hkAlert_->show();
  defaults.setString("1", kHKNoticeKey);
  defaults.synchronize();
}

// Counterpart of showTrend. Both charts are told, whichever was visible, first that they are
// hidden and then to release their resources.
void YRKTrendViewController::hideTrend() {
  stopLiveRooms();
  minuteController_->controllerDidHidden();
  klineController_->controllerDidHidden();
  minuteController_->controllerReleaseResources();
  klineController_->controllerReleaseResources();
}

// Hands the page over from one chart to the other. The order keeps two charts from being active at
// once: the other is hidden first, then the frames are brought up to date, then the shown one
// starts.
void YRKTrendViewController::fireEvents() {
  if (code_.empty()) return;
  YRKMarketViewController& shown = chartOfSegment();
  YRKMarketViewController& other =
      &shown == minuteController_.get() ? static_cast<YRKMarketViewController&>(*klineController_)
                                        : static_cast<YRKMarketViewController&>(*minuteController_);
  // Static data arrives through one chart; this passes it to the one now shown, which may not have
  // it.
  if (staticData_) shown.setStaticData(staticData_);
  other.controllerDidHidden();
  buildMainRegion();
  shown.controllerDidShow();
}

// On a chart tab the flag turns the refresh into a full request. On other tabs the content block
// refreshes itself.
void YRKTrendViewController::onRefresh() {
  if (segmentType_ == kSegmentMinute || segmentType_ == kSegmentKLine) {
    chartOfSegment().setNeedTotalRequest(true);
    chartOfSegment().refresh();
  } else if (auto block = content_.content()) {
    block->pullRefreshContent();
  } else if (tableView_) {
    // With neither chart nor block nobody would report an end, and the loading state would stay.
    loading::endRefresh(*tableView_);
  }
}

void YRKTrendViewController::fireDataRequest() { content_.chartDidRefresh(); }

void YRKTrendViewController::scrollToSegmentPosition() {
  if (tableView_) tableView_->setContentOffset({0, kMarqueeOffset});
}

bool YRKTrendViewController::lightningShowsOrderBook() const {
  return minuteController_ && minuteController_->isRightPan();
}

// The rectangle is in window coordinates, for an overlay outside this page. It is empty while the
// minute view is not loaded, so that asking does not load it.
gfx::Rect YRKTrendViewController::lightningPanRectInWindow(int32_t index) const {
  if (!minuteController_ || !minuteController_->isViewLoaded()) return {};
  auto view = minuteController_->view();
  return view->convertRectToView(minuteController_->rectOfPanAtIndex(index), nullptr);
}

bool YRKTrendViewController::lightningGuideShouldShow() const {
  return YRKIntroduceWindow::maskShouldShowWithType(kLightningGuideType);
}

void YRKTrendViewController::lightningGuideShown() { YRKIntroduceWindow::maskHasShowWithType(kLightningGuideType); }

// Empties the page when it is left. With code_ cleared, showTrend and fireEvents do nothing, and
// late static data is not applied because stockItem_ is gone.
void YRKTrendViewController::onBack() {
  segmentType_ = kSegmentMinute;
  code_.clear();
  stockItem_.reset();
  if (segmentView_ && !trendConfig_.segmentTypes.empty()) segmentView_->setSelectedSegmentIndex(0, false, false);
  minuteController_->cleanData();
  klineController_->cleanData();
  removeHorizonViews();
}

// Drops the views and keeps the state, such as stockItem_, code_ and trendConfig_, from which
// loadUIData can rebuild. The cells must go as well, because they hold the price view and the
// chart that were placed in them.
void YRKTrendViewController::onMemoryWarnning() {
  minuteController_->onMemoryWarnning();
  klineController_->onMemoryWarnning();
  removeHorizonViews();
  mainCell_.reset();
  priceCell_.reset();
  paddingCell_.reset();
  priceInfoView_.reset();
  tableView_.reset();
  segmentView_.reset();
  redPointView_.reset();
  cursorLayer_.reset();
  titleView_.reset();
  inputView_.reset();
  rbView_.reset();
  content_.memoryWarning();
  setView(nullptr);
}

// Applies the name and checks the security type. True means that the type was wrong and the
// container has been told; false means that the page carries on with this data.
bool YRKTrendViewController::receiveStaticData(const std::shared_ptr<MRDPackageData2939>& staticData,
                                               YRKMarketViewController&) {
  staticData_ = staticData;
  if (!staticData || !stockItem_) return false;
  if (!staticData->name().empty()) {
    // Has to come before setName below, which would fill the empty name that this line tests.
    if (stockItem_->name().empty() && menuConfig_) menuConfig_->setStaticDataWithName(staticData->name());
    stockItem_->setName(staticData->name());
    // Strips the two-letter market prefix: "SH600000" is shown as "600000". A code of fewer than
    // three characters passes no code text.
    titleView()->setTitleText(staticData->name(),
                              code_.size() < 3 ? std::optional<std::string>() : std::optional(code_.substr(2)));
    titleView_->showFlagType(typeWithStockItem(*stockItem_, staticData.get()));
  }
  // The return follows directly, because the container may rebuild the page in this call and the
  // lines below would then work on the new state with old data.
  if (staticData->type() != stockItem_->type()) {
    if (auto d = trendDelegate_.lock()) d->updateViewWhenStockTypeError(staticData->type(), stockItem_->marketType());
    return true;
  }
  if (navBar_) navBar_->setNavTitle(staticData->name(), stockItem_->briefCode());
  if (auto d = trendDelegate_.lock()) d->receiveStaticData(staticData);
  return false;
}

// Takes a chart's full set of figures. The minute chart's model becomes the page's model, while a
// K-line model gives just its price, unless there is no model yet.
void YRKTrendViewController::receiveDetailModel(const std::shared_ptr<YRKDrawingStockDetailModel>& model,
                                                YRKMarketViewController& from) {
  if (!model) return;
  if (tableView_) loading::endRefresh(*tableView_);
  if (&from == minuteController_.get() || !detailModel_)
    detailModel_ = model;
  else
    detailModel_->setPrice(model->price());
  // The stock bar's votes remember the price they were cast at: the kept model's (a K-line
  // model's last close is its bar's).
  TransactionContext::sharedInstance().setCurrentPrice(
      fnd::format("%.2f", double(detailModel_->price() > 0 ? detailModel_->price() : detailModel_->lastClose())));
  content_.priceDidChange();
  // While a cursor is out, the bar belongs to the values under the cursor, so live figures must
  // not overwrite them.
  if (navBar_ && !showsCursor(from)) navBar_->updateHorizonNavBarWithModelData(detailModel_);
  titleView()->setPrice(model->price(), model->lastClose(), model->precesion());
  if (priceInfoView_) priceInfoView_->updateAll(detailModel_);
}

// Light counterpart of receiveDetailModel for a single pushed price; last close and precision come
// from the kept model.
void YRKTrendViewController::receivePushPrice(float price, YRKMarketViewController& from) {
  if (!detailModel_) return;  // no last close to compare with yet
  // The last close stands in for a price of zero: a push of 0 with a last close of 10.5 stores
  // "10.50". It is set before priceDidChange, so the content finds the new value in the context.
  TransactionContext::sharedInstance().setCurrentPrice(
      fnd::format("%.2f", double(price > 0 ? price : detailModel_->lastClose())));
  content_.priceDidChange();
  titleView()->setPrice(price, detailModel_->lastClose(), detailModel_->precesion());
  if (priceInfoView_) priceInfoView_->updateWithPrice(price);
  // Keeps the model current, so that a landscape bar built later opens with the latest price.
  detailModel_->setPrice(price);
  if (navBar_ && !showsCursor(from)) navBar_->updateHorizonNavBarWithPushData(price);
}

// Toggles between the first two tabs. From the minute chart it goes to index 1, from any other tab
// to index 0. Landscape has its own period bar, so nothing happens there.
void YRKTrendViewController::switchTrendType(const fnd::Value&) {
  if (!segmentView_ || isHorizon_ || trendConfig_.segmentTypes.size() < 2) return;
  const size_t index = segmentType_ == kSegmentMinute ? 1 : 0;
  segmentView_->setSelectedSegmentIndex(index, false, false);
  segmentActionAtIndex(int64_t(index), trendConfig_.segmentTypes[index], 2);
}

// The argument is extra height, not the total: a chart of 400 with 120 more gives a row of 520 in
// portrait. The reload is needed for the table to ask for the new row height.
void YRKTrendViewController::expandMainCellWithHeight(double height) {
  expandHeight_ = height;
  buildMainRegion();
  if (tableView_) tableView_->reloadData();
}

std::shared_ptr<ui::View> YRKTrendViewController::cursorContainer() { return cursorLayer_; }

std::shared_ptr<YRKMarqueePriceSync> YRKTrendViewController::marqueeView() {
  auto container = trendDelegate_.lock();
  return container ? container->marqueePriceSync() : nullptr;
}

// Reads the texts from the layers, so it returns what the price row currently holds, joined by one
// space.
std::string YRKTrendViewController::priceRowText() const {
  if (!priceInfoView_) return "";
  return priceInfoView_->priceLayer()->string() + " " + priceInfoView_->priceChangeLayer()->string();
}

// Shows the details on a dimmed layer in the window, above bars and neighbouring pages. A tap on
// the layer removes it together with the card.
void YRKTrendViewController::infoViewShowDetail(CMPriceInfoView& infoView) {
  YRKCommonRequestModule::sharedInstance().addOperationItemCode(20210, code_);
  auto window = view()->window();
  if (!window) return;
  // A second tap on the price row must not stack two overlays.
  if (auto old = window->viewWithTag(kOverlayTag)) old->removeFromSuperview();
  const gfx::Rect screen = window->bounds();
  auto overlay = std::make_shared<ui::View>(screen);
  overlay->setTag(kOverlayTag);
  overlay->setBackgroundColor(gfx::Color(0, 0, 0, 0.5));
  // The overlay owns its gesture recognizer and thereby this closure; a strong pointer would keep
  // the overlay alive after its removal.
  std::weak_ptr<ui::View> weakOverlay = overlay;
  ui::addGestureRecognizer(*overlay, std::make_shared<ui::TapGestureRecognizer>([weakOverlay](ui::GestureRecognizer&) {
    if (auto o = weakOverlay.lock()) o->removeFromSuperview();
  }));
  const double w = screen.width() * 0.8, h = screen.height() * 0.5;
  // Centred: a window of 375 by 812 gives a card of 300 by 406 at (37.5, 203).
  auto card = CMMinuteDetailView::detailViewForInfoType(infoView.type(), {(screen.width() - w) / 2, (screen.height() - h) / 2, w, h});
  card->setBackgroundColor(theme(425));
  card->setContentData(infoView.data());
  overlay->addSubview(card);
  window->addSubview(overlay);
  // The card pops in: it grows past its size, shrinks below it and settles.
  auto pop = std::make_shared<ui::KeyframeAnimation>("transform.scale");
  pop->setValues({0.6, 1.1, 0.9, 1.0});
  pop->setKeyTimes({0, 0.35, 0.7, 1});
  pop->setDuration(0.4);
  card->layer()->addAnimation(pop, "pop");
  detailView_ = card;
}

// ---- Table

int64_t YRKTrendViewController::numberOfSectionsInTableView(ui::TableView&) { return content_.numberOfSections(); }

// Section 0 has no rows, just the header with the notice. Section 1 has the price row and the
// padding row, both left out in landscape. The other sections belong to the content table.
int64_t YRKTrendViewController::numberOfRowsInSection(ui::TableView&, int64_t section) {
  if (section == 0) return 0;
  if (section == 1) return isHorizon_ ? 0 : 2;
  // Measured again on each reload, so that the row height read afterwards fits the table's current
  // frame.
  if (section == YRKExtendContentTable::kTabSection && content_.isChartTab()) buildMainRegion();
  return content_.numberOfRows(section);
}

// The price, padding and chart cells are members and do not come from a reuse queue, because the
// views inside exist once and would otherwise move from cell to cell.
ui::TableViewCellPtr YRKTrendViewController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  if (ip.section == 1 && ip.row == 0) {
    if (!priceCell_) {
      priceCell_ = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "PriceInfoIdentifier");
      priceCell_->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    }
    // Needed when the cell is new or when the price view was built again; otherwise the view stays
    // where it is.
    if (priceInfoView_ && priceInfoView_->superview() != priceCell_->contentView()) {
      priceInfoView_->setFrame({0, 0, table.bounds().width(), kPriceRowHeight});
      priceCell_->contentView()->addSubview(priceInfoView_);
    }
    return priceCell_;
  }
  if (ip.section == 1) {
    if (!paddingCell_) {
      paddingCell_ = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "PriceInfoPaddingIdentifier");
      paddingCell_->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
      paddingCell_->setBackgroundColor(theme(40203));
    }
    return paddingCell_;
  }
  if (content_.isChartRow(ip)) {
    if (!mainCell_) {
      mainCell_ = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "MainCellIdentifier");
      mainCell_->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
      mainCell_->setBackgroundColor(theme(420));
      // The charts get their frames from buildMainRegion; automatic resizing by the cell would
      // compete with it.
      mainCell_->contentView()->setAutoresizesSubviews(false);
      mainCell_->setClipsToBounds(true);
    }
    // Must follow the creation of the cell, because showChart returns without one.
    showChart(segmentType_ == kSegmentKLine ? kSegmentKLine : kSegmentMinute);
    return mainCell_;
  }
  auto cell = content_.cellForRow(table, ip);
  // Only the stand-in for a missing cell takes the page's background; a block's cell keeps its own.
  if (cell->reuseIdentifier() == YRKExtendContentTable::kEmptyCellIdentifier) cell->setBackgroundColor(theme(420));
  return cell;
}

// Chart heights come from the rectangles set by buildMainRegion, so that the row and the view
// inside it have the same size.
std::optional<double> YRKTrendViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  if (ip.section == 1) return ip.row == 0 ? kPriceRowHeight : kPaddingRowHeight;
  if (content_.isChartRow(ip)) return (segmentType_ == kSegmentKLine ? klineViewRect_ : minuteViewRect_).height();
  return content_.heightForRow(ip);
}

std::optional<double> YRKTrendViewController::heightForHeaderInSection(ui::TableView&, int64_t section) {
  // The condition is the same as in viewForHeaderInSection; the two must be changed together, or
  // there will be an empty gap or a bar without height.
  if (section == 0) return tgdpView_ && tgdpView_->needShow() && !isHorizon_ ? YrkTgdpAdvertisementView::kHeight : 0;
  return content_.headerHeight(section);
}

ui::ViewPtr YRKTrendViewController::viewForHeaderInSection(ui::TableView& table, int64_t section) {
  if (section == 0) return tgdpView_ && tgdpView_->needShow() && !isHorizon_ ? tgdpView_ : nullptr;
  // The tab strip is lent to the content table, which decides the section that carries it as a
  // header.
  return content_.headerView(section, segmentView_, table.bounds().width());
}

void YRKTrendViewController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  if (content_.didSelectRow(table, ip)) table.deselectRowAtIndexPath(ip, true);
}

void YRKTrendViewController::scrollViewWillBeginDragging(ui::ScrollView& scrollView) {
  content_.scrollViewWillBeginDragging(scrollView);
}

// Follows the scrolling in three places: the content and the pull loading get the event first,
// then the title swaps its text, then the comment bar moves.
void YRKTrendViewController::scrollViewDidScroll(ui::ScrollView& scrollView) {
  content_.scrollViewDidScroll(scrollView);
  loading::loadingScrollViewDidScroll(scrollView);
  const double y = scrollView.contentOffset().y;
  if (titleView_) {
    // Once the price row has scrolled out, the title takes over the price.
    if (y > kPriceRowHeight)
      titleView_->showPriceInfo(true);
    else
      titleView_->hidePriceInfo(true);
  }
  // The bar reacts after more than 50 points of travel from the stored offset. From 100, reaching
  // 151 passes false and stores 151; going back to 100 passes true again. Offsets of zero and
  // below are ignored, so the bounce at the top does not move the bar.
  if (segmentType_ == kSegmentStockBar && y > 0) {
    if (y - 50 > oldContentOffset_) {
      showInputView(false);
      oldContentOffset_ = y;
    } else if (oldContentOffset_ - 50 > y) {
      showInputView(true);
      oldContentOffset_ = y;
    }
  }
}

void YRKTrendViewController::scrollViewWillEndDragging(ui::ScrollView& scrollView, gfx::Point velocity,
                                                       gfx::Point* target) {
  loading::loadingScrollViewWillEndDragging(scrollView, velocity, target);
}

void YRKTrendViewController::scrollViewDidEndDragging(ui::ScrollView& scrollView, bool willDecelerate) {
  loading::loadingScrollViewDidEndDragging(scrollView);
  // The resting place becomes the start of the next measurement. If the table still glides,
  // scrollViewDidEndDecelerating stores it instead.
  if (!willDecelerate) oldContentOffset_ = scrollView.contentOffset().y;
}

void YRKTrendViewController::scrollViewDidEndDecelerating(ui::ScrollView& scrollView) {
  oldContentOffset_ = scrollView.contentOffset().y;
}

void YRKTrendViewController::reloadExtendContent() {
  if (tableView_) tableView_->reloadData();
}

fnd::Value YRKTrendViewController::getStaticData() {
  return staticData_ ? fnd::Value(std::static_pointer_cast<fnd::Object>(staticData_)) : fnd::Value();
}

void YRKTrendViewController::onReceiveData() {
  if (tableView_) loading::endRefresh(*tableView_);
}

// ---- Comment input

void YRKTrendViewController::showInputViewAnimation(bool show, bool animated) {
  if (!inputView_) return;
  const double h = view()->bounds().height();
  gfx::Rect f = inputView_->frame();
  // In a view 667 high, a bar of 50 stands at 617 when shown and at 667, just below the edge, when
  // hidden.
  const double target = show ? h - f.height() : h;
  if (f.y() == target) return;
  f.origin.y = target;
  if (!animated) {
    inputView_->setFrame(f);
    return;
  }
  std::weak_ptr<CMMutilInputView> input = inputView_;
  ui::View::animate(kInputMoveDuration, [input, f] {
    if (auto v = input.lock()) v->setFrame(f);
  });
}

// The alert is kept in lastAlert_ so that the destructor can take the page out of it. The delegate
// is set only where the answer may matter.
void YRKTrendViewController::showAlert(const std::string& title, const std::string& message, const std::string& button,
                                       int64_t tag, bool withDelegate) {
  lastAlert_ = std::make_shared<ui::AlertView>(title, message, withDelegate ? this : nullptr, button);
  lastAlert_->setTag(tag);
  lastAlert_->show();
}

// Type 0 sends the text; other types are ignored. The checks run from cheap to costly: empty text,
// length, login, and only then the request.
void YRKTrendViewController::selectMutilInputViewType(CMMutilInputView& input, int64_t type) {
  if (type != 0) return;
  const std::string text = input.commitString();
  if (text.empty()) {
    showAlert("提示信息", "话题内容不能为空", "确定", 0, true);
    return;
  }
  // Counts UTF-16 units, so a common Chinese character counts as one and most emoji count as two
  // or more.
  if (fnd::text::utf16Length(text) > kCommentLimit) {
    showAlert("提示信息", "内容不超过140字", "确定", 0, false);
    return;
  }
  // A guest logs in first; the text stays in the bar for the send after it.
  if (!DLUserManagement::sharedInstance().isLogin()) {
    logtentionView_->showLogTentionView(1);
    return;
  }
  std::weak_ptr<YRKTrendViewController> weak = std::dynamic_pointer_cast<YRKTrendViewController>(shared_from_this());
  // Three callbacks share the work: the first empties the input bar, the second hands the posted
  // text to the content table, and the third sorts out a refusal. Each finds the page through a
  // weak pointer, since a reply may come after it is gone.
  dataHandler_->submit78TransactionCommentTopicWithCode(
      code_, text,
      [weak](const fnd::Value&) {
        auto page = weak.lock();
        if (!page || !page->inputView_) return;
        page->inputView_->textView()->setText("");
        page->inputView_->registFirstRespond();
        page->inputView_->resetInputView();
      },
      [weak, text](const fnd::Value&) {
        auto page = weak.lock();
        if (!page) return;
        // Uses the captured copy of the text, because the input bar may already have been emptied.
        page->content_.commentDidPost(text);
        page->commitSuccessAlert();
      },
      [weak](const fnd::Value& outcome) {
        auto page = weak.lock();
        // A transport failure (a text) shows nothing; a refusal is the reply itself.
        auto reply = outcome.objectAs<YRKInterface113SubType2>();
        if (!page || !reply) return;
        // Error 1 shows the server's words, or a general toast if there are none. Error 2 asks for
        // a login. Other numbers show nothing.
        if (reply->errorNum() == 1) {
          if (!reply->msgString().empty())
            page->showAlert("提示信息", reply->msgString(), "关闭", kServerAlertTag, true);
          else
            ui::ToastCenter::shared().show("话题发表失败", 3.0);
        } else if (reply->errorNum() == 2) {
          page->logtentionView_->showLogTentionView(1);
        }
      });
  // Counted when the request is sent, whatever its outcome.
  YRKCommonRequestModule::sharedInstance().addOperationItemCode(1137, code_);
}

// Until the review notice has been answered once, a successful post shows that notice; from then
// on a one-second toast is enough.
void YRKTrendViewController::commitSuccessAlert() {
  if (YRKArchivedFlag::isSet(kCommitSuccessKey)) {
    ui::ToastCenter::shared().show("评论成功", 1.0);
    return;
  }
  if (inputView_) {
    inputView_->registFirstRespond();
    inputView_->resetInputView();
  }
  std::weak_ptr<YRKTrendViewController> weak = std::dynamic_pointer_cast<YRKTrendViewController>(shared_from_this());
  // Waits half a second after the input bar is reset. The page may be closed in that time, hence
  // the weak pointer.
  fnd::DispatchQueue::mainQueue().after(kReviewNoticeDelay, [weak] {
    if (auto page = weak.lock()) page->showAlert("提示", kReviewNotice, "我知道了", kReviewAlertTag, true);
  });
}

void YRKTrendViewController::clickedButtonAtIndex(ui::AlertView& alert, int64_t) {
  // The mark is set by the answer and not by showing the alert, so an unanswered notice comes
  // again. Other alerts with this delegate are told apart by their tag.
  if (alert.tag() == kReviewAlertTag) YRKArchivedFlag::set(kCommitSuccessKey, true);
}

// Only button 0 leads to the login. A hook, if present, replaces the built-in login page.
void YRKTrendViewController::logTentionBtnClick(int64_t tag) {
  if (tag != 0) return;
  if (trendHooks().showLogin) {
    trendHooks().showLogin();
    return;
  }
  // The login page never leaves by itself: a login and its back button pop it again.
  CMLogTentionView::openLoginPage();
}

// ---- Landscape

void YRKTrendViewController::updateViewWhenOrientation(int64_t orientation, bool isAuto) {
  if (!isViewLoaded() || !tableView_) return;
  // The layout is taken from the present bounds, so the view must have its new size before this is
  // called.
  const gfx::Rect b = view()->bounds();
  const double w = b.width(), h = b.height();
  if (isLandscape(orientation)) {
    isHorizon_ = true;
    // The table keeps the space between the bar at the top and the period bar at the bottom. It
    // starts at offset zero because it cannot be scrolled there.
    tableView_->setFrame({0, kHorizonBarHeight, w, h - kHorizonBarHeight - kHorizonBottomHeight});
    tableView_->setContentOffset({0, 0});
    tableView_->setScrollEnabled(false);
    if (inputView_) inputView_->setHidden(true);
    if (rbView_) rbView_->hideView();
    // Each landscape view is made only if it is absent, since this can run again while the page is
    // already in landscape.
    if (!navBar_) {
      navBar_ = std::make_shared<CMMarketHorizonNavBar>(gfx::Rect{0, 0, w, kHorizonBarHeight});
      navBar_->setNavTitle(stockItem_ ? stockItem_->name() : "", stockItem_ ? stockItem_->briefCode() : "");
      if (detailModel_) navBar_->updateHorizonNavBarWithModelData(detailModel_);
      view()->addSubview(navBar_);
    }
    if (!floatPanel_) {
      floatPanel_ = std::make_shared<CMMinuteStockFloatPanelView>(gfx::Rect{0, 10, w, 30});
      floatPanel_->setAvarage(trendConfig_.model && trendConfig_.model->isMainIndex() ? "领先" : "均");
      // Stays hidden until the minute chart reports a point under the cursor.
      floatPanel_->setHidden(true);
      view()->addSubview(floatPanel_);
    }
    if (!horizonBottomView_) createHorizonBottomView({0, h - kHorizonBottomHeight, w, kHorizonBottomHeight}, isAuto);
  } else {
    isHorizon_ = false;
    tableView_->setFrame(b);
    tableView_->setScrollEnabled(true);
    if (rbView_) rbView_->showViewIfAllow();
    // Brings back the input bar that landscape has hidden, but only for the tab that uses it.
    if (inputView_ && segmentType_ == kSegmentStockBar) {
      inputView_->setHidden(false);
      showInputViewAnimation(true, false);
    }
    removeHorizonViews();
  }
  // The charts learn the orientation before buildMainRegion resizes them, and the reload comes
  // last to pick up the new heights.
  minuteController_->setHorizon(isHorizon_);
  klineController_->setHorizon(isHorizon_);
  buildMainRegion();
  tableView_->reloadData();
}

// The views are taken out of the page before the members are reset, because the parent view holds
// them too. The period bar and the button are children of the bottom view and leave with it.
void YRKTrendViewController::removeHorizonViews() {
  for (ui::View* v : {static_cast<ui::View*>(floatPanel_.get()), static_cast<ui::View*>(navBar_.get()),
                      horizonBottomView_.get()})
    if (v) v->removeFromSuperview();
  floatPanel_.reset();
  navBar_.reset();
  horizonBottomView_.reset();
  horizonSegment_.reset();
  selfStockButton_.reset();
}

// In portrait there is no period bar, and the call does nothing.
void YRKTrendViewController::resetPeriodBar(const std::vector<std::string>& titles, int64_t selected) {
  if (!horizonSegment_) return;
  horizonSegment_->resetWithSectionTitles(titles, {}, selected, 0);
}

// Builds the bottom bar of the landscape layout: five periods on the left and the self-stock
// button on the right.
void YRKTrendViewController::createHorizonBottomView(const gfx::Rect& r, bool back) {
  std::weak_ptr<YRKTrendViewController> weak = std::dynamic_pointer_cast<YRKTrendViewController>(shared_from_this());
  horizonBottomView_ = std::make_shared<ui::View>(r);
  horizonBottomView_->setBackgroundColor(theme(40322));
  // Six equal parts with a gap of 5 before the last. A width of 665 gives parts of 110: the
  // periods take 550 and the button runs from 555 to 665.
  const double f = (r.width() - 5) / 6;
  horizonSegment_ = std::make_shared<CMSegmentControl>(gfx::Rect{0, 0, 5 * f, r.height()});
  horizonSegment_->setTag(kPeriodBarTag);
  horizonSegment_->setIdentifier("trend-period-bar");
  horizonSegment_->setSelectionIndicatorHeight(0);
  horizonSegment_->setFont(gfx::Font::systemFont(14));
  horizonSegment_->setBackgroundColor(theme(40318));
  horizonSegment_->setTextColor(theme(40316));
  horizonSegment_->setSelectedTextColor(theme(40317));
  horizonSegment_->setPrepareRender([](gfx::Context& ctx, const gfx::Rect& rect) {
    ctx.setFillColor(theme(40318));
    ctx.fillRect(rect);
    ctx.setFillColor(theme(510));
    ctx.fillRect({rect.x(), rect.y(), rect.width(), 0.5});
    ctx.fillRect({rect.x(), rect.maxY() - 0.5, rect.width(), 0.5});
  });
  horizonSegment_->setSegmentItemRender(
      [](CMSegmentControl&, int64_t index, gfx::Context& ctx, int state, const gfx::Rect& rect) {
        if (state != 0) {
          ctx.setFillColor(theme(40319));
          ctx.fillRect({rect.x(), rect.y() + 1, rect.width(), rect.height() - 1});
        }
        // The fifth period opens a menu, which the small triangle in its corner shows.
        if (index == 4) {
          ctx.setFillColor(theme(436));
          ctx.beginPath();
          ctx.moveTo({rect.maxX() - 10, rect.maxY() - 18});
          ctx.lineTo({rect.maxX() - 10, rect.maxY() - 10});
          ctx.lineTo({rect.maxX() - 18, rect.maxY() - 10});
          ctx.closePath();
          ctx.fillPath();
        }
        ctx.setFillColor(theme(40321));
        ctx.fillRect({rect.maxX() - 0.5, rect.y(), 0.5, rect.height()});
      });
  horizonSegment_->setCouldBeSelected([weak](CMSegmentControl& bar, int64_t index, const fnd::Value&) {
    (void)bar;
    auto page = weak.lock();
    // While the fifth tab still bears its general title it cannot be selected. Once a period such
    // as "5分钟" has taken its place, it can.
    return !(page && index == 4 && page->horizonSegment_ && page->horizonSegment_->sectionTitles().size() > 4 &&
             page->horizonSegment_->sectionTitles()[4] == "分钟");
  });
  // Allows the menu to be opened again from the fifth tab while that tab is selected; a repeated
  // click elsewhere has no effect.
  horizonSegment_->setCouldBeRepeatClick([](int64_t index, const fnd::Value&) { return index == 4; });
  horizonSegment_->setSegmentAction([weak](CMSegmentControl&, int64_t index, int, const fnd::Value&) {
    if (auto page = weak.lock()) page->horizonSegmentActionAtIndex(index);
  });
  // The period bar opens on the shown chart's period.
  const std::string cycle = klineController_->currentTimeCycle();
  // A minute cycle such as "5分钟" is not among the standard titles, so it replaces the fifth one
  // and is selected there. Otherwise the cycle is looked up by its text, and the first tab remains
  // if nothing matches.
  if (segmentType_ == kSegmentKLine && cycle.find("分钟") != std::string::npos) {
    resetPeriodBar({"分时", "日K", "周K", "月K", cycle}, 4);
  } else {
    int64_t selected = 0;
    if (segmentType_ != kSegmentMinute)
      for (size_t i = 0; i < kPeriodTitles.size(); ++i)
        if (kPeriodTitles[i] == cycle) selected = int64_t(i);
    resetPeriodBar(kPeriodTitles, selected);
  }
  horizonBottomView_->addSubview(horizonSegment_);

  selfStockButton_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  selfStockButton_->setIdentifier("trend-self-stock");
  selfStockButton_->setFrame({5 * f + 5, 0, f, r.height()});
  selfStockButton_->setBackgroundColor(theme(40320));
  // The title states what a tap will do, not the present state.
  const bool isSelf = selfStockCache().assertIsSelfStockWith(code_);
  selfStockButton_->setTitle(isSelf ? "删除自选" : "添加自选");
  selfStockButton_->setTitleColor(theme(40316));
  selfStockButton_->titleLabel()->setFont(gfx::Font::boldSystemFont(13));
  selfStockButton_->layer()->setBorderColor(theme(40321));
  // A hairline on the smaller phones.
  selfStockButton_->layer()->setBorderWidth(YRKAppContext::sharedInstance().predictDeviceType() < 4 ? 0.3 : 0.5);
  selfStockButton_->setTag(back ? 1 : 0);
  selfStockButton_->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto page = weak.lock()) page->horizonBack();
      },
      ui::ControlEvents::TouchUpInside);
  horizonBottomView_->addSubview(selfStockButton_);
  view()->addSubview(horizonBottomView_);
}

// Changes between the charts without segmentActionAtIndex: no delegate call, no scrolling, no
// reload and no start of the chart. Callers run fireEvents afterwards, which is also needed when
// this returns early because the tab is already right.
void YRKTrendViewController::selectChartTabQuietly(int32_t type) {
  auto& stats = YRKCommonRequestModule::sharedInstance();
  if (segmentType_ == type) return;
  segmentType_ = type;
  content_.selectTab(type, std::weak_ptr<YRKExtendContentDelegate>(
                               std::dynamic_pointer_cast<YRKTrendViewController>(shared_from_this())));
  // Relies on the minute chart being the first tab and the K-line the second.
  if (segmentView_) segmentView_->setSelectedSegmentIndex(type == kSegmentKLine ? 1 : 0, false, false);
  showChart(type);
  stats.addOperationItemCode(type == kSegmentKLine ? 1053 : 1052, code_);
}

// Handles a tap on the landscape period bar. The fifth item opens a menu and changes nothing yet;
// periodMenuDidSelectRow finishes the choice.
void YRKTrendViewController::horizonSegmentActionAtIndex(int64_t index) {
  if (index == 4) {
    if (!horizonSegment_) return;
    YRKPopoverView::removeAllPopoverView();
    const gfx::Rect item = horizonSegment_->segmentRegionAtIndex(4);
    // Points at the middle of the item's top edge, converted to the page's coordinates, because
    // the menu is placed in the page's view.
    const gfx::Point tip = horizonSegment_->convertPointToView({item.midX(), item.minY()}, view().get());
    periodMenu_ = std::make_shared<YRKPopoverView>(gfx::Size{85, 35}, gfx::Size{15, 10}, tip, view(), 5, 1);
    YRKPopoverView_Theme::setTheme(*periodMenu_);
    periodMenu_->titles = kMinutePeriods;
    periodMenu_->titleFont = gfx::Font::systemFont(13);
    periodMenu_->direction = 0;
    periodMenu_->separatorWidth = 0;
    periodMenu_->setTag(kPeriodMenuTag);
    periodMenu_->delegate = this;
    periodMenu_->show();
    return;
  }
  // Puts the general title back in the fifth place after a minute period had replaced it, and
  // keeps the selection.
  if (horizonSegment_) resetPeriodBar(kPeriodTitles, horizonSegment_->selectedSegmentIndex());
  int32_t target = 0;
  if (index == 0) {
    target = kSegmentMinute;
  } else if (index >= 1 && index <= 3) {
    // The day, week and month items at 1, 2 and 3 become cycles 7, 8 and 9, above the minute
    // cycles 1 to 5. The cycle is set before fireEvents, so the chart starts with the new one.
    klineController_->switchKLineCycle(int(index) + 6);
    target = kSegmentKLine;
  } else {
    return;
  }
  selectChartTabQuietly(target);
  fireEvents();
}

// Completes the choice from the menu: the period bar shows the chosen title in fifth place, then
// the K-line chart gets its cycle and is brought up.
void YRKTrendViewController::periodMenuDidSelectRow(int64_t row) {
  const std::string title = row >= 0 && size_t(row) < kMinutePeriods.size() ? kMinutePeriods[size_t(row)] : "";
  resetPeriodBar({"分时", "日K", "周K", "月K", title}, 4);
  // Row 1, "5分钟", is cycle 2. A row outside the list falls back to 7, the cycle of the day K-line.
  klineController_->switchKLineCycle(row >= 0 && row < 5 ? int(row) + 1 : 7);
  selectChartTabQuietly(kSegmentKLine);
  fireEvents();
  YRKCommonRequestModule::sharedInstance().addOperationItemCode(1060, code_);
}

// The two main indexes get a popover made here. For other securities the hook opens the menu and
// receives the tab's rectangle in window coordinates.
void YRKTrendViewController::showMoreMenu(int64_t index) {
  if (!segmentView_) return;
  const gfx::Rect tab = segmentView_->segmentRegionAtIndex(index);
  if (!isMainIndex(code_)) {
    // The K-line more menus come from the minute-page menu feature.
    if (trendHooks().showMoreMenu) trendHooks().showMoreMenu(*this, segmentView_->convertRectToView(tab, nullptr));
    return;
  }
  YRKPopoverView::removeAllPopoverView();
  const gfx::Point tip = segmentView_->convertPointToView({tab.midX(), tab.maxY()}, view().get());
  auto menu = std::make_shared<YRKPopoverView>(gfx::Size{100, 40}, gfx::Size{15, 10}, tip, view(), 2, 1);
  YRKPopoverView_Theme::setTheme(*menu);
  menu->titles = kMainIndexMoreItems;
  menu->titleFont = gfx::Font::systemFont(13);
  menu->direction = 1;
  // The tag is what tells this menu from the period menu in the shared popover callbacks.
  menu->setTag(kMoreMenuTag);
  menu->delegate = this;
  menu->show();
}

void YRKTrendViewController::popViewDidSelectRowAtIndex(YRKPopoverView& popover, int index) {
  if (popover.tag() == kPeriodMenuTag) {
    periodMenuDidSelectRow(index);
    return;
  }
  // The security is tested again, because it can change or be cleared while the menu is open.
  if (popover.tag() != kMoreMenuTag || !isMainIndex(code_) || !stockItem_) return;
  auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
  if (!nav) return;
  auto& stats = YRKCommonRequestModule::sharedInstance();
  // The index follows the order of kMainIndexMoreItems and has to change with it.
  if (index == 1) {
    stats.addOperationItemCode(1421, code_);
    auto page = CMViewController::create<YRKIndexContributeViewController>();
    page->setCode(code_);
    page->setCodeName(stockItem_->name());
    page->setStockType(stockItem_->stockType());
    page->setMarketType(stockItem_->marketType());
    nav->pushViewController(page, true);
  } else if (index == 0) {
    stats.addOperationItemCode(1423, code_);
    nav->pushViewController(CMViewController::create<YRKJYGZViewController>(), true);
  }
}

// Opening a menu leaves its tab highlighted without selecting it, so the highlight is taken back
// here. The period bar may already be gone if the device was turned meanwhile.
void YRKTrendViewController::popViewWillHidden(YRKPopoverView& popover) {
  if (popover.tag() == kMoreMenuTag) {
    if (segmentView_) segmentView_->cancelHighlight();
  } else if (horizonSegment_) {
    horizonSegment_->cancelHighlight();
  }
}

// Adds the security to the self-selected list or removes it. The cache is asked at each tap and
// not the button's title, because the list may have changed elsewhere.
void YRKTrendViewController::horizonBack() {
  if (!selfStockButton_ || !stockItem_) return;
  auto& cache = selfStockCache();
  if (cache.assertIsSelfStockWith(code_)) {
    cache.deleteStock(code_);
    selfStockButton_->setTitle("添加自选股");
  } else {
    cache.addSelfStock(stockItem_);
    selfStockButton_->setTitle("删除自选股");
  }
}

// In landscape the values under the minute chart's cursor go to the floating panel, while those of
// the K-line go to the bar at the top.
void YRKTrendViewController::marketControllerCurrentPointWithMinuteData(
    YRKMarketViewController&, const std::shared_ptr<YRKDrawingMinuteFloatPanelModel>& data) {
  if (!isHorizon_ || !floatPanel_) return;
  floatPanel_->setHidden(false);
  floatPanel_->setContentData(data);
}

void YRKTrendViewController::marketControllerCurrentPointWithKLineData(
    YRKMarketViewController&, const std::shared_ptr<YRKDrawingKLineFloatPanelModel>& data) {
  if (!isHorizon_ || !navBar_) return;
  navBar_->updateHorizonNavBarWithKLineData(data);
}

// Needs no test of the orientation, since both views are null in portrait.
void YRKTrendViewController::marketControllerHideCursor(YRKMarketViewController&) {
  if (floatPanel_) floatPanel_->setHidden(true);
  if (navBar_) navBar_->reset();
}

}  // namespace yrk
