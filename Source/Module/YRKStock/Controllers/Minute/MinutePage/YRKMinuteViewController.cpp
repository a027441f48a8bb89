/*
 * Drives a stock page's intraday chart, with its right-hand column, queue strip, cursors and study
 * menu. resetWithCode prepares a security and its layout, refreshMarketData queues packet requests
 * and sends them as one batch, and didReceiveData turns the replies into drawing models for the
 * views. Static data comes first, because prices are scaled by it, and datas_ carries the minutes
 * from one incremental reply to the next. Pushed rows patch the same models between refreshes,
 * while a separate timer polls order-book data for securities that have it. Views can be dropped
 * on a memory warning, so many methods test them before use.
 */
#include "YRKMinuteViewController.h"

#include "DLUserManagement.h"

#include <algorithm>
#include <cmath>

#include "CMLogMessage.h"
#include "CMMinuteRightTips.h"
#include "CMNetLayerNotificationCenter.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Text.h"
#include "Foundation/UserDefaults.h"
#include "MRDPackageData2204.h"
#include "MRDPackageData2206.h"
#include "MRDPackageData2915.h"
#include "MRDPackageData2917.h"
#include "MRDPackageData2922.h"
#include "MRDPackageData2923.h"
#include "MRDPackageData2924.h"
#include "MRDPackageData2939.h"
#include "MRDPackageData2940.h"
#include "MRDPackageData2941.h"
#include "MRDPackageData2942.h"
#include "MRDPackageData2955.h"
#include "MRDPackageData2965.h"
#include "MRDPackageData2987.h"
#include "MRDPackageData2994.h"
#include "MRDPushPackageData.h"
#include "NSObject+CMDeallocating.h"
#include "ProductListItem.h"
#include "UIControl+BlockActionInvoke.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/Window.h"
#include "YRKAppContext.h"
#include "YRKCommonRequestModule.h"
#include "YRKKLineColorProvider.h"
#include "YRKMarketPushDataModule.h"
#include "YRKUIThemeManger.h"

namespace yrk {

namespace YRKMinuteViewController_detail {

// The function-local static is built on first use and shared by every page. It stays empty until
// setQuickTradeHandler fills it, which is why selfStockPopViewSelectType tests it before calling.
YRKMinuteViewController::QuickTradeHandler& quickTradeHandler() {
  static YRKMinuteViewController::QuickTradeHandler handler;
  return handler;
}

// The quick-trade overlay: transparent; a touch on it (outside the trade pop) takes it away.
class QuickTradeOverlay : public ui::View {
 public:
  using ui::View::View;
  void touchesBegan(const ui::TouchSet&, const ui::Event*) override { removeFromSuperview(); }
};

// Lets callers read settings without a null test: a missing config answers with one shared
// default-constructed model. For a real config the reference points into the object the pointer
// owns, so it is good only while something still holds that object.
const YRKIntrospectionModel& configOf(const std::shared_ptr<YRKIntrospectionModel>& config) {
  static const auto none = std::make_shared<YRKIntrospectionModel>();
  return config ? *config : *none;
}

// An id without a colour in the current theme gives a transparent colour, so callers need no
// fallback of their own.
gfx::Color theme(uint32_t id) { return YRKKLineColorProvider::themeColor(id).value_or(gfx::Color::clear()); }

bool isMainIndexCode(const std::string& code) { return code == "SZ399001" || code == "SH000001"; }

// Callers test the result for null, so a reply may carry any subset of the packets and each part
// of the page updates from what came.
template <class T>
std::shared_ptr<T> packet(const fnd::Value& cache, const char* key) {
  return cache[key].objectAs<T>();
}

// The position in this array is also the study tag: popViewDidSelectRowAtIndex uses one index for
// the title, for switchTechnical and for comparison with the kCMMinuteStudy constants. Reordering
// the titles alone would make the menu open the wrong study.
const char* const kStudyTitles[] = {"成交量", "主力动向", "分时DDX", "买卖总量"};

}  // namespace YRKMinuteViewController_detail

namespace MVC = YRKMinuteViewController_detail;

YRKMinuteViewController::YRKMinuteViewController(YRKMinutePageParts parts) : parts_(std::move(parts)) {}

// The study menu holds this page through a non-owning delegate, so it is cleared here in case the
// menu lives longer. The push observer is taken off only if startPushObserver had put it on.
YRKMinuteViewController::~YRKMinuteViewController() {
  if (level2Timer_) level2Timer_->invalidate();
  if (cursorHideTimer_) cursorHideTimer_->invalidate();
  if (studyMenu_) studyMenu_->delegate = nullptr;
  fnd::NotificationCenter::defaultCenter().removeObserver(this);
  if (pushObserved_) CMNetLayerNotificationCenter::defaultCenter().removeObserver(this);
}

void YRKMinuteViewController::setQuickTradeHandler(QuickTradeHandler handler) {
  MVC::quickTradeHandler() = std::move(handler);
}

bool YRKMinuteViewController::isLevel2Power() { return DLUserManagement::sharedDLUserManagement().isLevel2Power(); }

double YRKMinuteViewController::refreshTimeInterval() const {
  const int64_t seconds = YRKAppContext::sharedInstance().refreshRateForMinutes();
  // A stored rate below one second would make the timer spin; the default rate stands in.
  return seconds >= 1 ? double(seconds) : 15.0;
}

// Needs a page already owned by a shared_ptr, because sharedAs and shared_from_this are used, so
// it cannot run from the constructor. The timer and the observer capture a weak pointer; a strong
// one in the repeating timer would keep the page alive for as long as the timer runs.
void YRKMinuteViewController::initExtendedData() {
  YRKMarketViewController::initExtendedData();
  context_ = std::make_shared<YRKDataProviderContext>();
  std::weak_ptr<YRKMinuteViewController> weak = sharedAs<YRKMinuteViewController>();
  level2Timer_ = fnd::Timer::scheduledTimer(kLevel2RefreshInterval, true, [weak](fnd::Timer&) {
    if (auto page = weak.lock()) page->refreshMarketLevel2Data();
  });
  // The timer is scheduled running, so it is suspended at once. controllerDidShow resumes it, and
  // only for a security with enableSuperPower_.
  NSTimer_Util::util_suspend(*level2Timer_);
  fnd::NotificationCenter::defaultCenter().addObserver(shared_from_this(), kRemoveTipNotification, nullptr,
                                                       [weak](const fnd::Notification&) {
                                                         if (auto page = weak.lock()) page->removeMinuteTip();
                                                       });
}

// --- Views

void YRKMinuteViewController::loadUIData() {
  YRKMarketViewController::loadUIData();
  const auto self = sharedAs<YRKMinuteViewController>();
  minView_ = CMMarketView::create<CMMinuteView>();
  minView_->setContext(context_);
  minView_->setMarketDelegate(std::static_pointer_cast<CMMarketViewDelegate>(self));
  minView_->setHorizon(isHorizon());
  view()->addSubview(minView_);

  volumeTipView_ = parts_.volumeTip();
  minView_->addSubview(volumeTipView_->view());

  // A starting column of the plain stock class. resetRightColumn keeps, replaces or removes it
  // once the security's config is known.
  rightInfoView_ = parts_.rightColumn(kYRKRightStockView, std::static_pointer_cast<YRKMinuteRightColumnDelegate>(self));
  view()->addSubview(rightInfoView_->view());

  const double screenWidth = view()->bounds().width();
  horizonCursor_ = std::make_shared<CMCursorView>(gfx::Rect{0, 0, screenWidth * 2 / 3, 1});
  verticalCursor_ = std::make_shared<CMCursorView>();
  horizonCursor_->setHidden(true);
  verticalCursor_->setHidden(true);
  minView_->addSubview(horizonCursor_);
  minView_->addSubview(verticalCursor_);

  floatPanel_ = parts_.cursorPanel();
  floatPanel_->view()->setHidden(true);
  // The panel goes into the host's container when there is one, otherwise into the page's own
  // view. marketViewShowCursorAtPoint moves it later if a container turns up after this.
  auto popover = popoverDelegate();
  auto container = popover ? popover->cursorContainer() : nullptr;
  (container ? container : view())->addSubview(floatPanel_->view());

  level2QueueView_ = parts_.queueStrip(std::static_pointer_cast<YRKMinuteQueueStripDelegate>(self));
  view()->addSubview(level2QueueView_->view());

  std::weak_ptr<YRKMinuteViewController> weak = self;
  technicalButton_ = std::make_shared<ui::Button>();
  technicalButton_->setIdentifier("minute-study");
  technicalButton_->setTitle(std::string("VOL"));
  technicalButton_->titleLabel()->setFont(gfx::Font::boldSystemFont(10));
  // The page owns the button and the button owns this closure, so a strong capture would form a
  // cycle that keeps both alive.
  technicalButton_->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto page = weak.lock()) page->showStudyMenu();
      },
      ui::ControlEvents::TouchUpInside);
  view()->addSubview(technicalButton_);

  zoomBtn_ = std::make_shared<ui::Button>();
  zoomBtn_->setIdentifier("minute-zoom");
  zoomBtn_->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto page = weak.lock()) page->zoomAction();
      },
      ui::ControlEvents::TouchUpInside);
  minView_->addSubview(zoomBtn_);

  figureStrips_ = parts_.figureStrips();
  view()->addSubview(figureStrips_->riseFallView());
  view()->addSubview(figureStrips_->capitalView());

  // marketViewSwitchTrendType raises this stored count by one per switch up to 2. With 0 or 1
  // stored the hint is built; from 2 on it is not.
  if (fnd::UserDefaults::standard().integerForKey(kSwitchTrendCountKey) <= 1) {
    minuteTip_ = std::make_shared<CMWarnningTipView>(gfx::Rect::zero(), gfx::Font::systemFont(11),
                                                    gfx::Color::fromRGB(212, 135, 0), "点击切换到K线",
                                                    gfx::Image::named("Resource.bundle/Image/Home/alert_home.png"));
    minView_->addSubview(minuteTip_);
  }
  technicalButton_->setTitleColor(MVC::theme(40306));
  technicalButton_->setBackgroundColor(MVC::theme(40514));
  updateZoomImage();
}

// Called for its side effect: asking for the view makes it load, and loadUIData then creates the
// parts that resetWithCode and controllerDidShow use without testing them.
void YRKMinuteViewController::ensureViews() { (void)view(); }

// isZoomOut_ true means the chart has taken the column's width. The button's look is derived from
// that flag alone, so this must be called after each change of the flag or of the theme.
void YRKMinuteViewController::updateZoomImage() {
  if (!zoomBtn_) return;
  const gfx::Image image = ThemeManager::theme_imageNamed(isZoomOut_ ? "zoom_out" : "zoom_in");
  zoomBtn_->setImage(image);
  // Without the theme's picture the button still shows which way it goes.
  zoomBtn_->setTitle(image ? std::optional<std::string>() : std::optional<std::string>(isZoomOut_ ? "‹" : "›"));
  zoomBtn_->setTitleColor(MVC::theme(40306));
  zoomBtn_->setBackgroundColor(image ? gfx::Color::clear() : MVC::theme(40514).withAlpha(0.6));
}

void YRKMinuteViewController::removeMinuteTip() {
  if (!minuteTip_) return;
  minuteTip_->removeFromSuperview();
  minuteTip_.reset();
}

void YRKMinuteViewController::vcMsgThemeChange(const fnd::Notification& notification) {
  YRKMarketViewController::vcMsgThemeChange(notification);
  if (!minView_) return;
  minView_->updateColors();
  rightInfoView_->updateColors();
  volumeTipView_->redraw();
  figureStrips_->redraw();
  level2QueueView_->redraw();
  horizonCursor_->setNeedsDisplay();
  verticalCursor_->setNeedsDisplay();
  floatPanel_->updateColors();
  // The button was given its colours as plain values in loadUIData, so a new theme has to be
  // copied into it again.
  technicalButton_->setTitleColor(MVC::theme(40306));
  technicalButton_->setBackgroundColor(MVC::theme(40514));
  updateZoomImage();
}

// --- Security

const YRKPanModelList& YRKMinuteViewController::defaultPanData() {
  // Built once and shared by all pages: twenty empty levels, with no static or dynamic data behind
  // them. It fills the order book while the page has no static data, so the column shows blank
  // rows instead of the previous security's prices.
  static const YRKPanModelList empty = [] {
    YRKBuySellInfoList levels;
    for (int i = 0; i < 20; ++i) levels.push_back(std::make_shared<YRKBuySellInfoItem>());
    return YRKDrawingPanModelCreation::modelWithDataStaticDataDynamicData(levels, nullptr, nullptr);
  }();
  return empty;
}

// The config names the column, and a user with the Level-2 right gets the Level-2 class in place
// of the Level-1 one. Other names pass unchanged, and an empty name means no column.
// layoutPortrait later reads the class to decide whether the queue strip gets any height.
std::string YRKMinuteViewController::rightColumnClass() const {
  std::string clazz = MVC::configOf(trendConfig()).rightInfoClazz();
  if (clazz == kYRKRightStockLevel1View && isLevel2Power()) clazz = kYRKRightStockLevel2View;
  return clazz;
}

// Without a column the tag is 0, so request code can ask for it without a test.
int32_t YRKMinuteViewController::rightTag() const { return rightInfoView_ ? rightInfoView_->viewTag() : 0; }

// Three outcomes: an empty class removes the column, the same class is kept and put back to its
// default sub-view, and a different class is replaced by a new column. Keeping the same class
// avoids rebuilding views when the user moves between similar securities.
void YRKMinuteViewController::resetRightColumn() {
  const std::string clazz = rightColumnClass();
  if (clazz.empty()) {
    if (rightInfoView_) rightInfoView_->view()->removeFromSuperview();
    rightInfoView_.reset();
    return;
  }
  if (rightInfoView_ && rightInfoView_->columnClass() == clazz) {
    rightInfoView_->changeViewToDefault();
  } else {
    if (rightInfoView_) rightInfoView_->view()->removeFromSuperview();
    rightInfoView_ = parts_.rightColumn(clazz, sharedAs<YRKMinuteRightColumnDelegate>());
    // Index 0 puts the new column behind the page's other subviews, so the buttons and an open
    // cursor panel stay in front of it.
    view()->insertSubviewAtIndex(rightInfoView_->view(), 0);
  }
  // Without automatic refresh (free Hong Kong quotes) the user refreshes by hand.
  if (MVC::configOf(trendConfig()).disableAutoRefresh()) rightInfoView_->showEarlyWarningButton();
  else rightInfoView_->hideEarlyWarningButton();
}

// The order matters: the views must exist before they are touched, the config is read after the
// base class has taken the new security, and the column is chosen before the layout, because
// layoutPortrait reads the column's class and presence. It sends no request itself; it sets the
// flags that make the next refresh a full one.
void YRKMinuteViewController::resetWithCode(const std::string& code, int32_t stockType, int32_t marketType) {
  ensureViews();
  YRKMarketViewController::resetWithCode(code, stockType, marketType);
  setStockType(stockType);
  setMarketType(marketType);
  const auto& config = MVC::configOf(trendConfig());
  context_->setItemWidth(1);
  context_->setStartLocation(1);
  setNeedTotalRequest(true);
  needReqPush_ = true;
  level2QueueView_->setExpand(false);
  refreshCounter_ = 0;
  queueId_ = 0;
  minuteEndPos_ = 0;
  enableSuperPower_ = config.enableSuperPower();
  // Only the flag and the picture change here; the resize further down gives the column its width
  // back.
  if (isZoomOut_) {
    isZoomOut_ = false;
    updateZoomImage();
  }
  floatPanel_->setAvarage(config.isMainIndex() ? "领先" : "均");
  resetRightColumn();
  // Types 1 and 2 draw as an index and 0 as a stock. Any other value leaves the chart's current
  // type alone.
  if (config.minuteType() == 1 || config.minuteType() == 2) minView_->setMinuteType(kCMMinuteTypeIndex);
  else if (config.minuteType() == 0) minView_->setMinuteType(kCMMinuteTypeStock);
  minView_->resetWithStockTypeMarketType(stockType, marketType);
  resizeViewWithStockType(stockType, marketType);
  minView_->redraw();
  volumeTipView_->redraw();
  if (rightInfoView_) {
    if (!staticData()) rightInfoView_->setDataPan(defaultPanData());
    else rightInfoView_->redraw();
  }
}

// Forgets the data but keeps the views, and works when the views are not there. It also serves
// applyMinuteLine when the day's line starts over. Setting the total-request flag matters: with
// datas_ empty, an incremental reply would have nothing to join on to.
void YRKMinuteViewController::cleanData() {
  YRKMarketViewController::cleanData();
  setNeedTotalRequest(true);
  datas_.clear();
  lastItem_.reset();
  if (minView_) minView_->setData(nullptr);
  if (rightInfoView_) {
    rightInfoView_->setDataMing({});
    rightInfoView_->setDataXiang(nullptr);
  }
  if (level2QueueView_) level2QueueView_->setContentData(nullptr);
  if (volumeTipView_) volumeTipView_->reset();
}

void YRKMinuteViewController::onMemoryWarnning() {
  YRKMarketViewController::onMemoryWarnning();
  minView_.reset();
  volumeTipView_.reset();
  rightInfoView_.reset();
  horizonCursor_.reset();
  verticalCursor_.reset();
  // The panel may sit in the host's container, outside this page's view tree, so dropping the
  // pointer alone would leave it on screen.
  if (floatPanel_) floatPanel_->view()->removeFromSuperview();
  floatPanel_.reset();
  level2QueueView_.reset();
  technicalButton_.reset();
  zoomBtn_.reset();
  figureStrips_.reset();
  minuteTip_.reset();
}

// --- Layout

void YRKMinuteViewController::resizeViewWithStockType(int32_t, int32_t) {
  if (!minView_) return;
  // The cursor's position belongs to the old geometry, so it goes before any frame changes.
  // layoutCursors in turn must follow the portrait or landscape layout, since it reads the pane
  // rectangles they set.
  hideCursor();
  const gfx::Rect bounds = view()->bounds();
  if (isHorizon()) layoutLandscape(bounds.width(), bounds.height());
  else layoutPortrait(bounds.width(), bounds.height());
  layoutCursors();
  minView_->setHorizon(isHorizon());
  minView_->resize();
}

// Stacks chart, queue strip, rise/fall strip and capital strip from the top. Example: w 360, h
// 495, a right column, a 30-point capital strip, no rise/fall strip and a collapsed queue of 60
// give a chart of 240 by 400 (495 - 30 - 60 - 5) and a column 120 wide. With studies the panes are
// 200, 100 and 100 high; without them 280 and 120.
void YRKMinuteViewController::layoutPortrait(double w, double h) {
  const auto& config = MVC::configOf(trendConfig());
  if (rightInfoView_) rightInfoView_->setHorizon(false);
  floatPanel_->view()->setFrame({0, 74, w, 30});
  zoomBtn_->setHidden(config.rightType() == 0);
  // Zooming out only sets the width to 0. The column object stays, so its tag and data are still
  // there when the user zooms back in.
  const double right = config.rightType() != 0 && !isZoomOut_ && rightInfoView_ ? w / 3 : 0;
  const double chartWidth = w - right;
  const double capital = config.showCapital() ? 30 : 0;
  const double riseFall = config.showRiseFall() ? 25 : 0;
  const bool level2Column = rightInfoView_ && rightInfoView_->columnClass() == kYRKRightStockLevel2View;
  // The 120 points between the two heights are the amount level2QueueViewExpand asks the host to
  // add, so the two places must change together.
  const double queue = level2Column ? (level2QueueView_->isExpand() ? 180 : 60) : 0;
  // On a page too short for its strips the chart shrinks to nothing instead of getting a negative
  // height.
  const double chartHeight = std::max(0.0, h - capital - riseFall - queue - 5);
  const bool studies = config.minuteLevel2Type() != 0;
  const double price = chartHeight * (studies ? 0.5 : 0.7);
  const double level2 = studies ? price * 0.5 : 0;
  // For index-like charts 32 points at the right of the panes are left free; the panes still start
  // at 0. Landscape sets its own value.
  axisLabelWidth = config.minuteType() != 0 ? 32 : 0;
  const double pane = chartWidth - axisLabelWidth;
  mainRect = {0, 0, pane, price};
  tecRect = {0, price, pane, chartHeight - price - level2};
  level2Rect = {0, chartHeight - level2, pane, level2};
  minView_->setFrame({0, 0, chartWidth, chartHeight});
  if (rightInfoView_) rightInfoView_->view()->setFrame({chartWidth, 0, right, chartHeight});
  level2QueueView_->view()->setFrame({0, chartHeight + 5, w, queue});
  figureStrips_->riseFallView()->setFrame({0, chartHeight + 5 + queue, chartWidth, riseFall});
  figureStrips_->capitalView()->setFrame({0, chartHeight + 5 + queue + riseFall, chartWidth, capital});
  volumeTipView_->view()->setFrame(config.volumeType() == 1 ? gfx::Rect{axisLabelWidth + 45, tecRect.y(), pane - 50, 14}
                                                            : gfx::Rect::zero());
  if (minuteTip_) minuteTip_->setFrame({0, price - 12, pane, 12});
  // Right-aligned to the pane and centred in the middle pane. With that pane at y 200 and 100
  // high, the 56-point button starts at 200 + 22 = 222.
  zoomBtn_->setFrame({pane - 23, tecRect.y() + (tecRect.height() - 56) / 2, 23, 56});
  technicalButton_->setTitle(std::string(MVC::kStudyTitles[0]));
  technicalButton_->setHidden(true);
  if (level2 > 0) {
    const int study = preferredLevel2Study();
    if (study != minView_->level2Tag()) minView_->switchLevel2(study);
  }
  minView_->switchTechnical(minView_->tecTag());
}

// The portrait-only parts are folded to empty frames instead of being removed, so turning back
// only needs new frames. Example: at 667 by 375 the chart is 548 wide with panes of 472 between
// two 38-point margins. The price pane is 245 high, the 25-point button row follows, and the lower
// pane runs from 270 to 375. The column spans 552 to 663, with 4 points free on each side.
void YRKMinuteViewController::layoutLandscape(double w, double h) {
  const auto& config = MVC::configOf(trendConfig());
  figureStrips_->riseFallView()->setFrame(gfx::Rect::zero());
  figureStrips_->capitalView()->setFrame(gfx::Rect::zero());
  floatPanel_->view()->setFrame(gfx::Rect::zero());
  floatPanel_->view()->setHidden(true);
  level2QueueView_->view()->setFrame(gfx::Rect::zero());
  zoomBtn_->setFrame(gfx::Rect::zero());
  if (minuteTip_) minuteTip_->setFrame(gfx::Rect::zero());
  if (rightInfoView_) {
    rightInfoView_->setHorizon(true);
    rightInfoView_->view()->setFrame({w - 115, 0, 111, h});
  }
  minView_->setFrame({0, 0, w - 119, h});
  axisLabelWidth = 38;
  const double pane = (w - 119) - 76;
  mainRect = {38, 0, pane, 0.7 * (h - 25)};
  tecRect = {38, mainRect.maxY() + 25, pane, 0.3 * (h - 25)};
  level2Rect = gfx::Rect::zero();
  // The button is a child of the page and mainRect is in the chart's coordinates. They agree
  // because the chart's frame starts at 0, 0.
  technicalButton_->setFrame({38, mainRect.maxY(), 78, 25});
  technicalButton_->setHidden(false);
  technicalButton_->setEnabled(config.minuteLevel2Type() >= 2);
  volumeTipView_->view()->setFrame(config.volumeType() == 1
                                       ? gfx::Rect{technicalButton_->frame().maxX() + 10, mainRect.maxY(), pane - 88, 25}
                                       : gfx::Rect::zero());
}

// Cuts the vertical line into one section per pane, one point short at each end, so it does not
// run across the gaps between panes. It must run after every change of mainRect, tecRect or
// level2Rect.
void YRKMinuteViewController::layoutCursors() {
  std::vector<std::shared_ptr<CMCursorSection>> sections;
  const gfx::Rect panes[] = {mainRect, tecRect, level2Rect};
  for (size_t i = 0; i < std::size(panes); ++i) {
    const gfx::Rect& r = panes[i];
    if (i == 2 && r.isEmpty()) continue;  // no Level-2 pane
    sections.push_back(std::make_shared<CMCursorSection>(gfx::Rect{0, r.y() + 1, 1, r.height() - 2}));
  }
  verticalCursor_->setSections(std::move(sections));
  verticalCursor_->setFrame({0, 0, minView_->frame().width(), minView_->frame().height()});
  horizonCursor_->setSections({std::make_shared<CMCursorSection>(gfx::Rect{0, 0, mainRect.width(), 1})});
  horizonCursor_->setFrame({mainRect.x(), 0, mainRect.width(), 1});
}

// Index-like charts and stocks keep separate saved studies, so choosing one for an index does not
// change the one shown for stocks.
int YRKMinuteViewController::preferredLevel2Study() const {
  auto& app = YRKAppContext::sharedInstance();
  return int(MVC::configOf(trendConfig()).minuteType() != 0 ? app.indexMinuteLevel2Type() : app.stockMinuteLevel2Type());
}

// Slides the chart out to the left and the column to the right, then brings both back to the
// frames they had when this was called, so the new layout has to be in place first. The closures
// copy shared pointers, which keeps both views alive until the animation ends even if the page
// lets them go.
void YRKMinuteViewController::animateWhenOrientation() {
  if (!minView_) return;
  const ui::ViewPtr chart = minView_;
  const ui::ViewPtr column = rightInfoView_ ? rightInfoView_->view() : nullptr;
  const gfx::Rect chartFrame = chart->frame();
  const gfx::Rect columnFrame = column ? column->frame() : gfx::Rect::zero();
  ui::View::animate(
      0.3,
      [=] {
        chart->setAlpha(0.1);
        chart->setFrame(chartFrame.offsetBy(-chartFrame.width(), 0));
        if (column) {
          column->setAlpha(0.1);
          column->setFrame(columnFrame.offsetBy(columnFrame.width(), 0));
        }
      },
      [=](bool) {
        ui::View::animate(0.3, [=] {
          chart->setAlpha(1);
          chart->setFrame(chartFrame);
          if (column) {
            column->setAlpha(1);
            column->setFrame(columnFrame);
          }
        });
      });
}

void YRKMinuteViewController::showHorzion() {
  if (auto popover = popoverDelegate()) popover->showHorizon();
}

// --- Requests

void YRKMinuteViewController::record(int64_t operation) {
  YRKCommonRequestModule::sharedInstance().addOperationItemCode(operation, code());
}

// The field set chosen here returns as an item's pushProperty. applyPushItem tests it to tell tick
// rows from order-book rows, so both ends must use the same constants.
void YRKMinuteViewController::registerPush(int32_t fieldSet) {
  dataCenter()->registerPushDataWithCode(code(), kFieldQuote, fieldSet);
}

// Only queues the request; nothing goes out until the caller calls sendAllRequestWithKey. Any tag
// other than the first two falls through to 2924, so the volume study must be handled before
// coming here.
void YRKMinuteViewController::addLevel2MinuteRequest(int tag, int32_t beginPos) {
  if (tag == kCMMinuteStudyMainMoney) dataCenter()->request2923WithCode(code(), beginPos);
  else if (tag == kCMMinuteStudyDDX) dataCenter()->request2922WithCode(code(), beginPos);
  else dataCenter()->request2924WithCode(code(), beginPos);
}

void YRKMinuteViewController::refresh() {
  refreshMarketData();
  // Level-2 data only for a security that has it.
  if (enableSuperPower_) refreshMarketLevel2Data();
}

void YRKMinuteViewController::refreshMarketData() {
  CMLOG(CMLogLevelInfo, "刷新行情数据:%s", code().c_str());
  if (code().empty() || !minView_) return;
  const auto& config = MVC::configOf(trendConfig());
  YRKMarketDataCenter& center = *dataCenter();
  // Static data is asked for only while it is missing. Replies that arrive without it are not
  // drawn, so a page that lost it recovers on the next round.
  if (!staticData()) {
    center.request2939WithCode(code());
    if (config.rightType() == 1) center.request2941WithCode(code(), kTickBegin, kTickCount);
  }
  // A full round asks for the minute line from its first minute. Otherwise the request starts at
  // the last minute received, which may have changed since.
  if (needTotalRequest()) minuteEndPos_ = 0;
  if (config.infoType() == 10) center.request2987WithCode(code());
  else if (config.infoType() == 9) center.request2994WithCode(code());
  else if (config.showRiseFall()) center.request2206WithCode(code());
  if (config.isMainIndex()) {
    // The ratios are asked from the same position as the 2942 minutes below, because
    // applyMinuteLine fits them on to the minutes of the same round.
    center.request2965WithCode(code(), minuteEndPos_);
    center.request2955WithCode(code(), true);
  } else if (config.infoType() == 0 || config.infoType() == 7) {
    center.request2955WithCode(code(), false);
  }
  center.request2940WithCode(code());
  center.request2942WithCode(code(), minuteEndPos_);
  if (config.minuteLevel2Type() >= 2) addLevel2MinuteRequest(minView_->level2Tag(), minuteEndPos_);
  // Also true until the first push has arrived: the column's data and the push registration are
  // then repeated on each refresh, so a registration that brought nothing is tried again.
  const bool full = needTotalRequest() || needReqPush_;
  rightViewRequestWithTag(rightTag(), full);
  // The test sees the old count, so counts 0 to 8 pass and the tenth round, at 9, takes the
  // branch. A full round has already asked for the column's data, so the correction is skipped
  // there.
  if (refreshCounter_++ >= 9) {
    if (!full && !config.disableAutoRefresh()) correctMinuteData();
    refreshCounter_ = 0;
  }
  center.sendAllRequestWithKey(kRefreshKey);
  if (auto observer = dataObserver()) observer->fireDataRequest();
}

void YRKMinuteViewController::refreshMarketLevel2Data() {
  if (code().empty()) return;
  if (rightTag() == kYRKMinuteRightTagPan) {
    dataCenter()->request2204WithCode(code());
    dataCenter()->request2915WithCode(code());
  }
  // queueId_ is the id from the last 2917 reply, handed back to the server. It is 0 after a new
  // security or a restarted day.
  dataCenter()->request2917WithCode(code(), queueId_);
  dataCenter()->sendAllRequestWithKey("");
}

// Queues the column's data and registers the matching push; the caller must still send the batch.
// lastItem_ is dropped because a new list is coming, and the next pushed tick should not be
// compared with a row from before it.
void YRKMinuteViewController::rightViewRequestWithTag(int32_t tag, bool totalRequest) {
  if (!totalRequest) return;
  lastItem_.reset();
  if (tag == kYRKMinuteRightTagPan) {
    dataCenter()->request2204WithCode(code());
    // With enableSuperPower_ the order book is polled by the Level-2 timer, so the push only needs
    // the quote. Without it, changes to the book arrive through the handicap push.
    if (enableSuperPower_) {
      dataCenter()->request2915WithCode(code());
      registerPush(kFieldQuote);
    } else {
      registerPush(kFieldHandicap);
    }
  } else if (tag == kYRKMinuteRightTagMing) {
    dataCenter()->request2941WithCode(code(), kTickBegin, kTickCount);
    registerPush(kFieldTicks);
  } else {
    registerPush(kFieldQuote);
  }
}

// Asks again for data that pushes have been patching since the last full round, so a missed push
// does not stay in the tick list or the order book. Like rightViewRequestWithTag it only queues
// requests.
void YRKMinuteViewController::correctMinuteData() {
  const int32_t tag = rightTag();
  if (tag == kYRKMinuteRightTagMing) {
    lastItem_.reset();
    dataCenter()->request2941WithCode(code(), kTickBegin, kTickCount);
    registerPush(kFieldTicks);
  } else if (tag == kYRKMinuteRightTagPan) {
    if (isLevel2Power()) return;
    dataCenter()->request2204WithCode(code());
    registerPush(kFieldHandicap);
  } else {
    registerPush(kFieldQuote);
  }
}

// --- Replies

void YRKMinuteViewController::didReceiveData(const fnd::Value& cache, const std::string& requestKey) {
  if (!minView_) return;
  if (rightInfoView_) rightInfoView_->didReceiveData();
  bool stop = false;
  // The order is fixed: static data gives the decimals, dynamic data the day's figures, and the
  // minute line the datas_ that the Level-2 studies below are built on. A stop from the static
  // step leaves the rest of the reply unread.
  applyStaticData(cache, stop);
  if (stop || !staticData()) return;
  applyDynamicData(cache);
  applyMinuteLine(cache);
  if (!staticData()) return;  // the day restarted: everything is asked again in full
  applyHandicap(cache);
  if (auto ticks = MVC::packet<MRDPackageData2941>(cache, "2941"); ticks && rightInfoView_)
    rightInfoView_->setDataMing(
        YRKDrawingMingModelCreation::modelWithDataStaticDataDynamicData(ticks.get(), staticData().get(), dynamicData().get()));
  if (auto ddx = MVC::packet<MRDPackageData2922>(cache, "2922"))
    minView_->setLevel2DataLevel2Tag(YRKDrawingLevel2ModelCreation::modelWithDataStaticDataDynamicDataKlineArray(
                                         ddx.get(), staticData().get(), dynamicData().get(), datas_),
                                     kCMMinuteStudyDDX);
  if (auto differ = MVC::packet<MRDPackageData2923>(cache, "2923"))
    minView_->setLevel2DataLevel2Tag(YRKDrawingLevel2ModelCreation::modelWithDataStaticDataDynamicDataKlineArray(
                                         differ.get(), staticData().get(), dynamicData().get(), datas_),
                                     kCMMinuteStudyMainMoney);
  if (auto total = MVC::packet<MRDPackageData2924>(cache, "2924"))
    minView_->setLevel2DataLevel2Tag(YRKDrawingLevel2ModelCreation::modelWithDataStaticDataDynamicDataKlineArray(
                                         total.get(), staticData().get(), dynamicData().get(), datas_),
                                     kCMMinuteStudyTotalBuySell);
  if (requestKey == kRefreshKey) minView_->reloadData();
}

void YRKMinuteViewController::receiveDataError(const fnd::Value& error) {
  YRKMarketViewController::receiveDataError(error);
  // Failures are passed to the column as well, so it hears about the end of a request whether or
  // not data came.
  if (rightInfoView_) rightInfoView_->didReceiveData();
}

void YRKMinuteViewController::applyStaticData(const fnd::Value& cache, bool& stop) {
  auto data = MVC::packet<MRDPackageData2939>(cache, "2939");
  if (!data) return;
  // A late reply for the security shown before. The whole reply is dropped, not just this packet,
  // since the others belong to the same old request.
  if (data->code() != code()) {
    stop = true;
    return;
  }
  setStaticData(data);
  const int infoType = MVC::configOf(trendConfig()).infoType();
  context_->setPrecision(infoType == 4 || infoType == 6 ? 0 : YRKPriceScale::precision(data->decimal()));
  // The observer sees the data after it is stored and can end the handling of this reply by
  // returning true.
  if (auto observer = dataObserver(); observer && observer->receiveStaticData(data, *this)) stop = true;
}

void YRKMinuteViewController::applyDynamicData(const fnd::Value& cache) {
  auto dynamic = MVC::packet<MRDPackageData2940>(cache, "2940");
  if (!dynamic) return;
  // The quote has arrived, so the next refresh may be incremental. cleanData sets the flag again
  // if the minute line turns out to have restarted.
  setNeedTotalRequest(false);
  setDynamicData(dynamic);
  const auto& config = MVC::configOf(trendConfig());
  const MRDPackageData2939* stat = staticData().get();
  std::shared_ptr<YRKDrawingStockDetailModel> detail;
  // The packet present in the reply picks the kind of detail model, matching the infoType choice
  // in refreshMarketData. Only when none of the three came does the config decide between futures
  // and a plain stock.
  if (auto index = MVC::packet<MRDPackageData2206>(cache, "2206")) {
    detail = YRKDrawingIndexDetailModelCreation::modelWithDataStaticDataDynamicData(index.get(), stat, dynamic.get());
    if (figureStrips_) figureStrips_->setRise(index->riseCount(), index->unChangeCount(), index->fallCount());
  } else if (auto graded = MVC::packet<MRDPackageData2994>(cache, "2994")) {
    detail = YRKDrawingGradingFundDetailModelCreation::modelWithDataStaticDataDynamicData(graded.get(), stat, dynamic.get());
  } else if (auto option = MVC::packet<MRDPackageData2987>(cache, "2987")) {
    auto futures = YRKDrawingFuturesModelCreation::modelWithStaticDataDynamicData(stat, dynamic.get());
    const auto rows = option->rows();
    if (!rows.empty() && rows[0]) {
      futures->setExecuteDay(rows[0]->executeDay());
      // The exercise price arrives as a whole number with a count of decimals: 25000 with 3
      // becomes 25000 * 0.001 = 25. The count is held within 0 to 9, so an odd value cannot blow
      // the power up.
      futures->setExecutePrice(float(rows[0]->executeValue()) *
                               std::pow(0.1f, float(std::clamp<int>(rows[0]->executeValueBit(), 0, 9))));
    }
    detail = futures;
  } else if (config.infoType() == 2) {
    detail = YRKDrawingFuturesModelCreation::modelWithStaticDataDynamicData(stat, dynamic.get());
  } else {
    detail = YRKDrawingStockDetailModelCreation::modelWithStaticDataDynamicData(stat, dynamic.get());
  }
  if (auto flows = MVC::packet<MRDPackageData2955>(cache, "2955")) {
    const auto rows = flows->rows();
    if (!rows.empty() && rows[0]) {
      // The ratios come as scaled integers: 1234 gives 12.34 for the first two and 0.1234 for
      // weibi.
      detail->setPERatio(float(rows[0]->syRatio()) * 0.01f);
      detail->setPBRatio(float(rows[0]->sjRatio()) * 0.01f);
      detail->setWeibi(float(rows[0]->weibi()) * 0.0001f);
      if (figureStrips_ && !figureStrips_->capitalView()->frame().isEmpty())
        figureStrips_->setCapitalIn(rows[0]->fundIn(), rows[0]->fundOut());
    }
  }
  // Kept as well as shown: when the user later opens the detail sub-view,
  // rightViewWillShowSubViewWithTag fills it from here without a request.
  setDetailModel(detail);
  if (rightInfoView_) rightInfoView_->setDataXiang(detail);
  if (auto observer = dataObserver()) observer->receiveDetailModel(detail, *this);
}

void YRKMinuteViewController::applyMinuteLine(const fnd::Value& cache) {
  auto line = MVC::packet<MRDPackageData2942>(cache, "2942");
  if (!line) return;
  if (line->pos() < line->reqTag()) {
    // The day's minute line started over (the reply begins before the minute it was asked
    // from): forget the day and ask for everything again. The reply is not drawn: its prices
    // would be scaled without the static data just dropped. A reply is measured against its own
    // request, not against the latest position: when two rounds overlap, the older reply is no
    // restart.
    queueId_ = 0;
    // Clearing the static data is also the signal to didReceiveData, which returns after this
    // method instead of drawing the rest of the reply.
    setStaticData(nullptr);
    if (rightInfoView_) rightInfoView_->setDataPan(defaultPanData());
    cleanData();
    minuteEndPos_ = 0;
    return;
  }
  // The reply's position is the index of its first minute; the next request starts at its last
  // minute, which may still be forming.
  const int32_t records = int32_t(line->minuteLineInfo().size());
  // With pos 100 and 5 records the last minute is 104, so the next request starts at 104 and
  // fetches that minute again. An empty reply leaves the end at pos, thanks to the max. An end
  // below 3 becomes 0, so the first minutes are asked for in full.
  const int32_t end = line->pos() + std::max(records - 1, 0);
  minuteEndPos_ = end >= 3 ? end : 0;
  if (line->reqTag() == 0) minView_->setTotalDataCount(line->totalNum());
  // A reply to a request from 0 builds the list anew; a later one is joined to the minutes held in
  // datas_. The test uses the reply's own request position, so it stays right when rounds overlap.
  auto model = YRKDrawingMinuteModelCreation::modelWithDataStaticDataDynamicDataOldDatas(
      line.get(), staticData().get(), dynamicData().get(), line->reqTag() != 0 ? &datas_ : nullptr);
  if (!model) return;
  if (auto dynamic = dynamicData()) {
    const float scale = YRKPriceScale::scale(staticData()->decimal());
    // High and low come from the quote and not from this reply's minutes, since an incremental
    // reply covers only the tail of the day.
    model->setMax(float(dynamic->highprice()) * scale);
    model->setMin(float(dynamic->lowprice()) * scale);
  }
  if (auto ratios = MVC::packet<MRDPackageData2965>(cache, "2965")) {
    model->setIsHasUpdownTrendData(true);
    YRKDrawingItemModelCreation::modelWithZDRatioDataMinuteDatas(ratios.get(), model->items());
  }
  minView_->setData(model);
  // Kept for the next incremental join, for the Level-2 studies and for pushes, which change the
  // last minute in place.
  datas_ = model->items();
  if (volumeTipView_ && !datas_.empty()) {
    volumeTipView_->setVolume(datas_.back()->volume(), dynamicData() ? dynamicData()->currentVol() : 0);
    volumeTipView_->redraw();
  }
}

void YRKMinuteViewController::applyHandicap(const fnd::Value& cache) {
  auto five = MVC::packet<MRDPackageData2204>(cache, "2204");
  const bool hasFive = five && five->listData() && !five->listData()->empty();
  if (hasFive && rightInfoView_) {
    auto deep = MVC::packet<MRDPackageData2915>(cache, "2915");
    // The deeper book is used only when both sides are filled; a one-sided reply falls back to the
    // levels in 2204 alone.
    const bool hasDeep = deep && !deep->sellData().empty() && !deep->buyData().empty();
    const YRKBuySellInfoList levels = YRKDrawingPanModelCreation::orderBookLevels(five.get(), hasDeep ? deep.get() : nullptr);
    rightInfoView_->setDataPan(
        YRKDrawingPanModelCreation::modelWithDataStaticDataDynamicData(levels, staticData().get(), dynamicData().get()));
  }
  if (auto queue = MVC::packet<MRDPackageData2917>(cache, "2917")) {
    // Stored before the strip is looked at, so the next request carries the right id even while
    // the page has no strip.
    queueId_ = queue->wtqueryid();
    if (!level2QueueView_) return;
    // Rows 5 and 4 go in as the buy and sell information for the queue, so six rows are the least
    // that make both indices valid. With fewer, only the queue itself is updated.
    if (hasFive && five->listData()->size() >= 6) {
      const auto& list = *five->listData();
      level2QueueView_->setContentData(YRKLevel2QueueCreation::modelWithDataBuyInfoSellInfoStaticData(
          queue.get(), list[5].get(), list[4].get(), staticData().get()));
    } else {
      level2QueueView_->updateBuySellOneQueue(queue);
    }
  }
}

// --- Pushes

void YRKMinuteViewController::startPushObserver() {
  // pushObserved_ makes start and stop safe to repeat, so showing the page twice does not register
  // it twice.
  if (pushObserved_) return;
  pushObserved_ = true;
  YRKMarketPushDataModule::sharedInstance()->setObserverNotificationForObserver(
      shared_from_this(), kPushName, kPushType,
      CMNotificationCenter::selector(&YRKMinuteViewController::responsePushData));
}

void YRKMinuteViewController::stopPushObserver() {
  if (!pushObserved_) return;
  pushObserved_ = false;
  YRKMarketPushDataModule::sharedInstance()->removeObserverNotificationForObjserver(this, kPushName, kPushType);
}

void YRKMinuteViewController::responsePushData(const fnd::Notification& notification) {
  auto pushed = notification.userInfo["RspMetaData"].objectAs<MRDPackageData2978>();
  if (!pushed || pushed->resultData().count() != 1) return;
  auto item = pushed->resultData().at(0).objectAs<ProductListItem>();
  if (!item || item->code() != code()) return;
  // The first matching push shows that the registration works, so later refreshes stop asking for
  // everything again on its account.
  needReqPush_ = false;
  applyPushItem(item);
}

// Three independent steps: a tick for the open tick list, levels for the open order book, and the
// latest price for the chart. One item can serve more than one of them.
void YRKMinuteViewController::applyPushItem(const std::shared_ptr<ProductListItem>& item) {
  const MRDPackageData2939* stat = staticData().get();
  const int32_t tag = rightTag();
  if (tag == kYRKMinuteRightTagMing && rightInfoView_ && !rightInfoView_->dataMing().empty() &&
      item->pushProperty() == kFieldTicks) {
    // A tick is worked out from two successive items, so the first one after a reset is only
    // remembered as the baseline. Equal volumes mean there is nothing to add, and a volume of 0
    // empties the list.
    if (lastItem_ && stat) {
      if (item->volume() == 0) {
        rightInfoView_->setDataMing({});
      } else if (item->volume() != lastItem_->volume()) {
        auto tick = YRKDrawingMingModelCreation::modelWithProductDataLastDataStaticData(*item, *lastItem_, stat);
        YRKMingModelList ticks = rightInfoView_->dataMing();
        const int32_t lastTime = ticks.back() ? ticks.back()->time() : 0;
        // The same time replaces the last row and a later time is appended; an earlier one is
        // ignored, which keeps the list in time order. With 935 last, a tick at 935 replaces it,
        // 936 is added and 934 is dropped.
        if (tick->time() == lastTime) {
          ticks.back() = tick;
          rightInfoView_->setDataMing(std::move(ticks));
        } else if (tick->time() > lastTime) {
          // One row leaves for each row added once the list is over the limit, so a list growing
          // by pushes levels off at kMaxPushedTicks + 1.
          if (ticks.size() > kMaxPushedTicks) ticks.erase(ticks.begin());
          ticks.push_back(tick);
          rightInfoView_->setDataMing(std::move(ticks));
        }
      }
    }
    lastItem_ = item;
  }
  if (tag == kYRKMinuteRightTagPan && rightInfoView_ && stat && !item->buysellitems().empty() &&
      item->pushProperty() == kFieldHandicap) {
    const YRKPanModelList& held = rightInfoView_->dataPan();
    YRKPanModelList pushedLevels =
        YRKDrawingPanModelCreation::modelWithPushDataStaticDataDynamicData(item->buysellitems(), stat, dynamicData().get());
    // A ten-row book is replaced whole. In a twenty-row book the ten pushed levels are the middle
    // ones, so rows 5 to 14 change and the outer five at each end stay. Other sizes are left
    // alone. The merged list is finished before setDataPan, because held may refer to the column's
    // own list.
    if (held.size() == 10) {
      rightInfoView_->setDataPan(std::move(pushedLevels));
    } else if (held.size() == 20 && pushedLevels.size() == 10) {
      YRKPanModelList merged(held.begin(), held.begin() + 5);
      merged.insert(merged.end(), pushedLevels.begin(), pushedLevels.end());
      merged.insert(merged.end(), held.end() - 5, held.end());
      rightInfoView_->setDataPan(std::move(merged));
    }
  }
  auto dynamic = dynamicData();
  // A row without a price (0) leaves the chart as it is.
  if (stat && dynamic && dynamic->newprice() != 0 && item->newprice() != 0) {
    const float price = float(item->newprice()) * YRKPriceScale::scale(stat->decimal());
    if (!datas_.empty()) {
      // datas_ holds pointers to the items of the model given to the chart, so changing the last
      // close and reloading moves the end of the drawn line.
      datas_.back()->setClose(price);
      minView_->reloadData();
    }
    if (auto observer = dataObserver()) observer->receivePushPrice(price, *this);
    // The marquee gets the raw integer price, unlike the observer above, which gets the scaled
    // one.
    synchronMarqueePrice(item->newprice());
  }
}

// --- Show and hide

void YRKMinuteViewController::controllerDidShow() {
  ensureViews();
  // The page may have been hidden for some time, so everything is asked for again. Both flags are
  // set before the base class runs, so that any refresh it starts is already a full one.
  setNeedTotalRequest(true);
  needReqPush_ = true;
  auto& app = YRKAppContext::sharedInstance();
  const int study = int(MVC::configOf(trendConfig()).isMainIndex() ? app.indexMinuteLevel2Type() : app.stockMinuteLevel2Type());
  if (study != minView_->level2Tag()) minView_->switchLevel2(study);
  YRKMarketViewController::controllerDidShow();
  if (level2Timer_) {
    // Suspended first because the page may have changed to a security without Level-2 data while
    // hidden. When it has such data, one request goes out at once and the timer carries on from
    // there.
    NSTimer_Util::util_suspend(*level2Timer_);
    if (enableSuperPower_) {
      refreshMarketLevel2Data();
      NSTimer_Util::util_nextFire(*level2Timer_);
    }
  }
  startPushObserver();
}

void YRKMinuteViewController::controllerDidHidden() {
  YRKMarketViewController::controllerDidHidden();
  if (level2Timer_) NSTimer_Util::util_suspend(*level2Timer_);
  stopPushObserver();
  if (isShowingCursor()) hideCursor();
}

void YRKMinuteViewController::endTimer() {
  YRKMarketViewController::endTimer();
  // After this the null tests elsewhere keep Level-2 polling off; only initExtendedData creates
  // the timer.
  if (level2Timer_) level2Timer_->invalidate();
  level2Timer_.reset();
}

// --- Cursor

bool YRKMinuteViewController::answers(CMMarketViewDelegateMember member) const {
  // Lists the delegate members this page implements. A new marketView override must be added here
  // too, or the chart is told that it is not answered.
  switch (member) {
    case CMMarketViewDelegateMember::ShowCursorAtPoint:
    case CMMarketViewDelegateMember::HideCursor:
    case CMMarketViewDelegateMember::WillShowLevel2WithTag:
    case CMMarketViewDelegateMember::SwitchTrendType: return true;
    default: return false;
  }
}

// The cursors and the panel are shown and hidden together, so the vertical one can speak for all
// of them.
bool YRKMinuteViewController::isShowingCursor() const { return verticalCursor_ && !verticalCursor_->isHidden(); }

bool YRKMinuteViewController::isRightPan() const { return rightTag() == kYRKMinuteRightTagPan; }

// Moves the column's rectangle into the page's coordinates: with the column at x 240, a region at
// x 10 gives 250. Without a column or a loaded view the result is empty, and the view is not
// loaded just to answer.
gfx::Rect YRKMinuteViewController::rectOfPanAtIndex(int32_t index) const {
  if (!rightInfoView_ || !isViewLoaded()) return gfx::Rect::zero();
  const gfx::Rect r = rightInfoView_->rectForIndex(index);
  const gfx::Rect column = rightInfoView_->view()->frame();
  return {r.x() + column.x(), r.y() + column.y(), r.width(), r.height()};
}

void YRKMinuteViewController::marketViewShowCursorAtPoint(CMMarketView&, gfx::Point point, int64_t,
                                                          const YRKDrawingItemModelPtr& model) {
  if (!model || !floatPanel_) return;
  auto minute = minView_->data();
  const int precision = staticData() ? YRKPriceScale::precision(staticData()->decimal()) : context_->precision();
  auto panel = YRKDrawingMinuteFloatPanelModelCreation::modelWithDataLastClosePrecision(
      *model, minute ? minute->lastClose() : 0, precision);
  const ui::ViewPtr panelView = floatPanel_->view();
  // The panel's hidden flag tells a first touch from a move. This holds in landscape too, where
  // the panel has an empty frame but is still shown and hidden.
  if (panelView->isHidden()) {
    cancelCursorHide();
    // The host's container may have come after the page's views were made.
    auto popover = popoverDelegate();
    if (auto container = popover ? popover->cursorContainer() : nullptr; container && container != panelView->superview())
      container->addSubview(panelView);
    if (auto container = panelView->superview()) container->bringSubviewToFront(panelView.get());
    floatPanel_->setData(panel);
    panelView->setHidden(false);
    verticalCursor_->showAtPoint({point.x, 0});
    horizonCursor_->showAtPoint({mainRect.x(), point.y});
  } else {
    // A hide may be pending from the last time the finger was lifted. Without this the cursor
    // would vanish in the middle of the new drag.
    cancelCursorHide();
    floatPanel_->setData(panel);
    verticalCursor_->moveToPoint({point.x, 0}, false);
    horizonCursor_->moveToPoint({mainRect.x(), point.y}, false);
  }
  if (auto cursor = cursorDelegate()) cursor->marketControllerCurrentPointWithMinuteData(*this, panel);
}

void YRKMinuteViewController::marketViewHideCursor(CMMarketView&, bool isForce) {
  if (isForce) hideCursor();
  else scheduleCursorHide();
}

void YRKMinuteViewController::scheduleCursorHide() {
  // Only one hide may be pending; a repeated call starts the delay again.
  cancelCursorHide();
  std::weak_ptr<YRKMinuteViewController> weak = sharedAs<YRKMinuteViewController>();
  cursorHideTimer_ = fnd::Timer::scheduledTimer(kCursorHideDelay, false, [weak](fnd::Timer&) {
    if (auto page = weak.lock()) page->hideCursor();
  });
}

void YRKMinuteViewController::cancelCursorHide() {
  if (cursorHideTimer_) cursorHideTimer_->invalidate();
  cursorHideTimer_.reset();
}

void YRKMinuteViewController::hideCursor() {
  cancelCursorHide();
  if (!minView_) return;
  // Read before the state is cleared. Every resize comes through here, so the delegate is told
  // only when there was really a cursor or a selected point to hide.
  const bool shown = isShowingCursor() || minView_->selectedIndex() >= 0;
  minView_->setSelectedIndex(-1);
  floatPanel_->view()->setHidden(true);
  verticalCursor_->setHidden(true);
  horizonCursor_->setHidden(true);
  if (!shown) return;
  if (auto cursor = cursorDelegate()) cursor->marketControllerHideCursor(*this);
}

// --- Studies, trend switch, zoom

void YRKMinuteViewController::marketViewWillShowLevel2WithTag(CMMarketView&, int tag) {
  auto& app = YRKAppContext::sharedInstance();
  if (MVC::isMainIndexCode(code())) app.setIndexMinuteLevel2Type(uint32_t(tag));
  else app.setStockMinuteLevel2Type(uint32_t(tag));
  if (tag == kCMMinuteStudyTotalBuySell) record(1157);
  else if (tag == kCMMinuteStudyDDX) record(1158);
  // Asked from minute 0, since a newly chosen study needs the whole day and not just the tail.
  addLevel2MinuteRequest(tag, 0);
  dataCenter()->sendAllRequestWithKey(kRefreshKey);
}

void YRKMinuteViewController::marketViewSwitchTrendType(CMMarketView&) {
  auto& defaults = fnd::UserDefaults::standard();
  // From a stored 0, the first two switches store 1 and 2. The third and later ones leave the
  // count alone and post the notification that removes the hint from every listening page.
  const int64_t count = defaults.integerForKey(kSwitchTrendCountKey);
  if (count < 2) {
    defaults.setInteger(count + 1, kSwitchTrendCountKey);
    defaults.synchronize();
  } else {
    fnd::NotificationCenter::defaultCenter().post(kRemoveTipNotification);
  }
  // In landscape a tap still counts towards the hint but does not change the trend type.
  if (isHorizon()) return;
  if (auto popover = popoverDelegate()) popover->switchTrendType(fnd::Value(shared_from_this()));
}

void YRKMinuteViewController::showStudyMenu() {
  if (!technicalButton_) return;
  const gfx::Rect b = technicalButton_->frame();
  studyMenu_ = std::make_shared<YRKPopoverView>(gfx::Size{60, 30}, gfx::Size{15, 8}, gfx::Point{b.midX(), b.minY()},
                                                view(), 1, 4);
  // A non-owning link back to the page, which the destructor clears.
  studyMenu_->delegate = this;
  studyMenu_->titles = {MVC::kStudyTitles[0], MVC::kStudyTitles[1], MVC::kStudyTitles[2], MVC::kStudyTitles[3]};
  studyMenu_->titleFont = gfx::Font::systemFont(13);
  studyMenu_->direction = 0;
  YRKPopoverView_Theme::setTheme(*studyMenu_);
  studyMenu_->show();
}

void YRKMinuteViewController::popViewDidSelectRowAtIndex(YRKPopoverView&, int index) {
  if (index < 0 || index > 3) return;
  if (index == kCMMinuteStudyTotalBuySell) record(1157);
  else if (index == kCMMinuteStudyDDX) record(1158);
  technicalButton_->setTitle(std::string(MVC::kStudyTitles[index]));
  minView_->switchTechnical(index);
  // Volume is part of the minute data already held, so a redraw is enough and no request is sent.
  if (index == kCMMinuteStudyVolume) {
    minView_->reloadData();
    return;
  }
  addLevel2MinuteRequest(index, 0);
  dataCenter()->sendAllRequestWithKey(kRefreshKey);
}

void YRKMinuteViewController::zoomAction() {
  record(1216);
  isZoomOut_ = !isZoomOut_;
  if (isShowingCursor()) hideCursor();
  // The layout reads isZoomOut_, so the flag must be turned before this call.
  resizeViewWithStockType(stockType(), marketType());
  minView_->redraw();
  volumeTipView_->redraw();
  updateZoomImage();
  // Back at full size the column is visible again, so its content and push registration are asked
  // for in full instead of waiting for the next refresh round.
  if (!isZoomOut_ && rightInfoView_) {
    rightInfoView_->redraw();
    rightViewRequestWithTag(rightTag(), true);
    dataCenter()->sendAllRequestWithKey("");
  }
}

// --- Right column and queue strip

void YRKMinuteViewController::rightViewWillShowSubViewWithTag(int32_t tag) {
  refreshCounter_ = 0;
  needReqPush_ = true;
  record(1218);
  rightViewRequestWithTag(tag, true);
  // No request is made for this sub-view, so it is filled from the last detail model, which may be
  // null before the first quote.
  if (tag == kYRKMinuteRightTagXiang && rightInfoView_) rightInfoView_->setDataXiang(detailModel());
  dataCenter()->sendAllRequestWithKey("");
}

void YRKMinuteViewController::rightViewActionWithType(int32_t) { refreshMarketData(); }

void YRKMinuteViewController::rightViewLongPressAtRegion(const gfx::Rect& region,
                                                         const std::shared_ptr<YRKDrawingPanModel>& panModel, bool) {
  if (MVC::configOf(trendConfig()).rightType() != 1 || !rightInfoView_) return;
  if (isHorizon()) {
    UIAlertView_Util::showAlertWithTitle("提示", "请在竖屏下使用长按快速交易功能");
    return;
  }
  auto window = view()->window();
  if (!window) return;
  // A second long press replaces the earlier overlay, so overlays do not pile up in the window.
  if (auto old = window->viewWithTag(kQuickTradeOverlayTag)) old->removeFromSuperview();
  const gfx::Rect inWindow = rightInfoView_->view()->convertRectToView(region, window.get());
  const gfx::Rect bounds = window->bounds();
  auto overlay = std::make_shared<MVC::QuickTradeOverlay>(gfx::Rect{0, 64, bounds.width(), bounds.height() - 64});
  overlay->setTag(kQuickTradeOverlayTag);
  overlay->setBackgroundColor(gfx::Color::clear());
  const double x = inWindow.x(), y = inWindow.y();
  // The overlay starts 64 points down the window, so window positions lose 64 inside it: a row at
  // y 300 is framed at 236. The 40-point pop then sits at 196, ending just where the frame begins.
  auto box = std::make_shared<ui::View>(gfx::Rect{x, y - 64, inWindow.width(), inWindow.height()});
  box->setBackgroundColor(gfx::Color::clear());
  // The frame takes no touches of its own, so a tap on it reaches the overlay and closes it.
  box->setUserInteractionEnabled(false);
  box->layer()->setBorderWidth(1);
  box->layer()->setBorderColor(MVC::theme(370));
  overlay->addSubview(box);
  std::weak_ptr<SelfStockPopViewDelegate> delegate = sharedAs<YRKMinuteViewController>();
  auto pop = SelfStockPopView::initWithFrameDelegateIsTradeSender({bounds.width() - 120, y - 104, 110, 40}, delegate,
                                                                  true, nullptr);
  overlay->addSubview(pop);
  window->addSubview(overlay);
  const int precision = panModel ? std::clamp(panModel->precision(), 0, YRKPriceScale::kMaxPriceDecimal) : 2;
  // Formatted in two steps: precision 2 first makes the pattern %.2f, which turns 12.5 into 12.50.
  // The text is fixed at the moment of the press, so later price changes do not alter what the
  // handler gets. Without a row the price is 0.00.
  tradePrice_ = fnd::format(fnd::format("%%.%df", precision).c_str(), panModel ? double(panModel->price()) : 0.0);
}

// The overlay is closed for every choice. Type 4 gives direction 0, types 3 and 5 give 1, and
// anything else ends there without calling the handler.
void YRKMinuteViewController::selfStockPopViewSelectType(int type) {
  if (auto window = isViewLoaded() ? view()->window() : nullptr)
    if (auto overlay = window->viewWithTag(kQuickTradeOverlayTag)) overlay->removeFromSuperview();
  int direction = -1;
  if (type == 4) direction = 0;
  else if (type == 3 || type == 5) direction = 1;
  if (direction < 0) return;
  if (const auto& handler = MVC::quickTradeHandler()) handler(direction, code(), tradePrice_);
}

void YRKMinuteViewController::level2QueueViewExpand(bool expanded) {
  // The host is told of the height change before the layout below, which measures the page's
  // bounds. The 120 is the difference between the open strip of 180 and the closed one of 60.
  if (auto popover = popoverDelegate()) popover->expandMainCellWithHeight(expanded ? 120 : 0);
  // The strip's new height moves the chart and the strips under it.
  resizeViewWithStockType(stockType(), marketType());
}

}  // namespace yrk
