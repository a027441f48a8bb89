/*
 * Runs the candlestick page of one security: it requests bars and studies, merges the replies into
 * datas_, and arranges the chart, its cursor, value panels and menus. resetWithCode must come
 * first, as it sets the day period, the configuration and the layout; refreshMarketData then sends
 * requests, and didReceiveData passes the bars to the chart once enough pages are in. Page and
 * chart share context_, which holds the visible range, the bar width and the precision. The chart
 * calls back for the cursor, zooming, Level-2 switches and older bars. Delayed steps hold the page
 * weakly and are cancelled by generation counters.
 */
#include "YRKKLineViewController.h"

#include "UIKit/NavigationController.h"
#include "UIKit/ImageView.h"
#include "YRKIntroduceWindow.h"
#include "YRKKLineSettingViewController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "CMNetLayerNotificationCenter.h"
#include "DLUserManagement.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Timer.h"
#include "MRDPackageData2918.h"
#include "MRDPackageData2920.h"
#include "MRDPackageData2928.h"
#include "MRDPackageData2933.h"
#include "MRDPackageData2939.h"
#include "MRDPackageData2940.h"
#include "MRDPackageData2944.h"
#include "MRDPackageData2958.h"
#include "MRDPushPackageData.h"
#include "ProductListItem.h"
#include "CMLogMessage.h"
#include "NSObject+CMDeallocating.h"
#include "UIKit/Base.h"
#include "UIKit/View.h"
#include "UIKit/Window.h"
#include "YRKAppContext+TecIndex.h"
#include "YRKAppContext.h"
#include "YRKCommonRequestModule.h"
#include "YRKDrawingItemModel+Creation.h"
#include "YRKMarketPushDataModule.h"
#include "YRKProjectContext.h"
#include "YRKTecIndexCycles.h"
#include "YRKThemeStyleBase.h"
#include "YRKUIThemeManger.h"

namespace yrk {

namespace YRKKLineViewController_detail {

// A missing theme or an unknown id gives a clear colour, so the caller draws something invisible
// instead of failing.
gfx::Color theme(uint64_t id) {
  auto t = YRKProjectContext::sharedInstance().currentTheme();
  return t ? t->colorWithID(id).value_or(gfx::Color::clear()) : gfx::Color::clear();
}

// Cycles 5, 10 and 20 become "(5,10,20)"; an empty list gives an empty text without brackets.
std::string joinCycles(const std::vector<std::string>& cycles) {
  if (cycles.empty()) return "";
  std::string s;
  for (const auto& c : cycles) s += (s.empty() ? "" : ",") + c;
  return "(" + s + ")";
}

// The order matters: a row's index plus 1 is the period code, so "15分钟" at index 2 is period 3.
const std::vector<std::string> kMinuteTitles = {"1分钟", "5分钟", "15分钟", "30分钟", "60分钟"};
// Indexes 0 to 2 stand for periods 7 to 9; the fourth entry opens the minute menu and is replaced
// by the chosen minute period's title.
const std::vector<std::string> kDayTitles = {"日线", "周线", "月线", "分钟"};
// The index is the value kept in erType_ and in the app's preference, so the order must not
// change.
const std::vector<std::string> kExRightTitles = {"前复权", "后复权", "除权"};

// The menus share one set of delegate callbacks; this tag tells them which menu a row belongs to.
enum PopoverTag { kPopoverMinute = 0, kPopoverExRight = 1, kPopoverTec = 2 };

// The theme's arrow images of a move button; an arrow glyph while the theme has none.
void setMoveImages(ui::Button& b, const std::string& name) {
  gfx::Image normal = ThemeManager::theme_imageNamed(name);
  if (normal) {
    b.setImage(normal, ui::ControlState::Normal);
    b.setImage(ThemeManager::theme_imageNamed(name + "_highlight"), ui::ControlState::Highlighted);
    // A theme change runs this again on the same button, so an arrow glyph set earlier has to be
    // cleared once there is an image.
    b.setTitle("", ui::ControlState::Normal);
    return;
  }
  b.setTitle(name == "move_prev" ? "◀" : "▶", ui::ControlState::Normal);
  b.setTitleColor(theme(40401), ui::ControlState::Normal);
  b.titleLabel()->setFont(gfx::Font::systemFont(14));
}

// The first-use guide's cover: half-transparent black over the window but for a rounded hole;
// the first touch takes it away.
class KLineGuideCover : public ui::View {
 public:
  KLineGuideCover(const gfx::Rect& frame, const gfx::Rect& hole) : ui::View(frame), hole_(hole) {
    // The view's own background must stay clear, or it would fill the hole that drawRect leaves.
    setBackgroundColor(gfx::Color::clear());
    setTag(YRKKLineViewController::kGuideOverlayTag);
  }
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override {
    ctx.save();
    ctx.setFillColor(gfx::Color{0, 0, 0, 0.5});
    ctx.beginPath();
    ctx.addRect(rect);
    ctx.addRoundedRect(hole_, 8);
    // With the even-odd rule a point inside both the outer rectangle and the rounded one counts
    // twice and stays unpainted, which makes the hole.
    ctx.eoFillPath();
    ctx.restore();
  }
  void touchesBegan(const ui::TouchSet&, const ui::Event*) override { removeFromSuperview(); }
  const gfx::Rect& hole() const { return hole_; }

 private:
  gfx::Rect hole_;
};

}  // namespace YRKKLineViewController_detail

using namespace YRKKLineViewController_detail;

// Returns a reference to one process-wide function, so assigning to the result replaces the check
// for all pages. The default asks the user management at the moment of the call.
std::function<bool()>& YRKKLineViewController::level2PowerCheck() {
  static std::function<bool()> check = [] { return DLUserManagement::sharedDLUserManagement().isLevel2Power(); };
  return check;
}

// Does nothing until a function is assigned, so the alert's purchase button is harmless before
// that.
std::function<void()>& YRKKLineViewController::openLevel2Purchase() {
  static std::function<void()> open = [] {};
  return open;
}

std::function<void(int64_t, const std::string&)>& YRKKLineViewController::operationRecorder() {
  static std::function<void(int64_t, const std::string&)> rec = [](int64_t op, const std::string& code) {
    YRKCommonRequestModule::sharedYRKCommonRequestModule().addOperationItemCode(op, code);
  };
  return rec;
}

YRKKLineViewController::YRKKLineViewController() = default;

YRKKLineViewController::~YRKKLineViewController() {
  fnd::NotificationCenter::defaultCenter().removeObserver(this);
  // The popover and the alert point back at the page without owning it.
  if (auto pop = YRKPopoverView::currentPopoverView(); pop && pop->delegate == this) pop->delegate = nullptr;
  if (level2Alert_) level2Alert_->setDelegate(nullptr);
  // The panel may sit in the popover delegate's container, outside this page's view, so it is
  // taken out explicitly. The queued block keeps its own shared pointer, because the page's member
  // is gone by the time it runs.
  if (floatPanel_) {
    // The page's last holder may be a timer or request thread; views change on the main thread.
    if (ui::isMainThread())
      floatPanel_->removeFromSuperview();
    else
      fnd::DispatchQueue::mainQueue().async([panel = floatPanel_] { panel->removeFromSuperview(); });
  }
  // The flag is still set only when the page goes without controllerDidHidden having run since its
  // last registration.
  if (pushRegistered_)
    YRKMarketPushDataModule::sharedYRKMarketPushDataModule()->removeObserverNotificationForObjserver(this, kPushName, 2978);
}

std::string YRKKLineViewController::tecTitleForCode(int code) {
  static const char* const kTitles[] = {"VOL", "MACD", "KDJ", "RSI", "BIAS", "CCI", "DDX",
                                        "DDY", "DDZ",  "SUPL", "BS",  "BOLL", "W&R", "DMA"};
  // The table's position is the code minus 1, so 12 gives "BOLL" and 13 "W&R". The D study's code
  // lies far outside the table and is handled apart; other codes give an empty text.
  if (code >= 1 && code <= 14) return kTitles[code - 1];
  return code == kCMTecDStudy ? "D信号" : "";
}

// Looks up the titles used in the menu, which differ from tecTitleForCode for two codes: 10 is
// "主力资金" here and "SUPL" there, 11 is "BS点" here and "BS" there. An unknown title, such as the
// settings row, gives 0.
int YRKKLineViewController::codeForTecTitle(const std::string& t) {
  static const std::pair<const char*, int> kCodes[] = {
      {"VOL", 1}, {"MACD", 2}, {"KDJ", 3},  {"RSI", 4},  {"BIAS", 5},     {"CCI", 6},   {"W&R", 13},       {"BOLL", 12},
      {"DMA", 14}, {"DDX", 7}, {"DDY", 8}, {"DDZ", 9}, {"主力资金", 10}, {"BS点", 11}, {"D信号", 4099}};
  for (const auto& [title, code] : kCodes)
    if (t == title) return code;
  return 0;
}

// The period decides how the number is packed, so a date must be read with the period of the bars
// it came from. shortYear has no effect on minute periods.
std::string YRKKLineViewController::dateText(int32_t date, int cycle, bool shortYear) {
  char text[32];
  if (cycle < 7) {
    // Six bits of minute, five of hour, five of day: 25187 is 12 * 2048 + 9 * 64 + 35 and reads
    // "12 09:35". The month is not part of the text.
    const int minute = date & 0x3f, hour = (date >> 6) & 0x1f, day = (date >> 11) & 0x1f;
    std::snprintf(text, sizeof text, "%02d %02d:%02d", day, hour, minute);
  } else {
    // Decimal digits as year, month, day: 20240905 splits into 2024, 9 and 5.
    const int y = date / 10000, m = (date / 100) % 100, d = date % 100;
    if (shortYear) std::snprintf(text, sizeof text, "%02d%02d%02d", y % 100, m, d);
    else std::snprintf(text, sizeof text, "%04d/%02d/%02d", y, m, d);
  }
  return text;
}

// --- Configuration and preferences

bool YRKKLineViewController::canRequestLevel2() const {
  // Level-2 studies exist for day bars alone, and only in the configuration that gives them their
  // own switchable pane. Without a configuration the answer is no.
  return klineCycleType_ == 7 && trendConfig() && trendConfig()->klineLevel2Type() == 1;
}

bool YRKKLineViewController::showsExRight() const { return trendConfig() && trendConfig()->showExRight(); }

bool YRKKLineViewController::isMainIndex() const { return trendConfig() && trendConfig()->isMainIndex(); }

// Main indexes and stocks keep separate choices, so changing the pane on one kind leaves the other
// as it was.
int YRKKLineViewController::storedLevel2Type() const {
  auto& app = YRKAppContext::sharedInstance();
  return int(isMainIndex() ? app.indexKLineLevel2Type() : app.stockKLineLevel2Type());
}

void YRKKLineViewController::storeLevel2Type(int type) {
  auto& app = YRKAppContext::sharedInstance();
  if (isMainIndex()) app.setIndexKLineLevel2Type(uint32_t(type));
  else app.setStockKLineLevel2Type(uint32_t(type));
}

void YRKKLineViewController::record(int64_t operation) {
  // The recorder can be replaced, even by an empty function, so it is tested before the call.
  if (auto& r = operationRecorder()) r(operation, code());
}

double YRKKLineViewController::refreshTimeInterval() const {
  const int64_t rate = YRKAppContext::sharedInstance().refreshRateForKLine();
  // A rate of zero or less counts as not set and falls back to the default.
  return rate > 0 ? double(rate) : kDefaultRefreshRate;
}

void YRKKLineViewController::postponeTimer() {
  if (dataTimer()) NSTimer_Util::util_nextFire(*dataTimer());
}

// Tells how many pages of older bars to fetch after the first one, so that the leftmost visible
// bar still has enough bars before it for the longest moving average. Needs mainRect and the bar
// width to be set already.
int YRKKLineViewController::computeMorePageCount() const {
  const double pitch = context_->itemWidth() + context_->itemPadding();
  // A chart 330 wide with bars of 4 and gaps of 1.5 holds (330 - 1.5) / 5.5, that is 59 whole
  // bars. A pitch of zero gives no bars instead of a division by zero.
  const int n = pitch > 0 ? int((mainRect.width() - context_->itemPadding()) / pitch) : 0;
  int maxMA = 0;
  for (int cycle : YRKTecIndexCycles::intValues(YRKTecIndexCycles::cyclesForKey("MA"))) maxMA = std::max(maxMA, cycle);
  // The first page comes with the ordinary refresh, hence the minus 1. If 59 bars and an average
  // over 60 need 119, a page size of 100 would mean two pages and so one more.
  const int pages = int(std::ceil(double(n + maxMA) / kPageSize)) - 1;
  return std::max(pages, 0);
}

// --- Construction

void YRKKLineViewController::initExtendedData() {
  YRKMarketViewController::initExtendedData();
  // The same object goes to the chart in loadUIData; the page reads the visible range back from
  // it.
  context_ = std::make_shared<YRKDataProviderContext>();
  // The notification block holds the page weakly, so being registered does not keep the page
  // alive.
  std::weak_ptr<YRKKLineViewController> weak = sharedAs<YRKKLineViewController>();
  fnd::NotificationCenter::defaultCenter().addObserver(sharedAs<YRKKLineViewController>(),
                                                       kYRKKLineSettingChangedNotification, nullptr,
                                                       [weak](const fnd::Notification& n) {
                                                         if (auto page = weak.lock()) page->onTecIndexCycleChange(n);
                                                       });
}

// The tag is what showKLinePopupMenu later uses to choose between the adjustment menu and the
// study menu, since both buttons share one action.
std::shared_ptr<ui::Button> YRKKLineViewController::makeMenuButton(const std::string& title, int tag) {
  auto button = std::make_shared<YRKEnlargeButton>();
  button->layer()->setCornerRadius(5);
  button->setTitle(title, ui::ControlState::Normal);
  button->titleLabel()->setFont(gfx::Font::boldSystemFont(11));
  button->setTag(tag);
  std::weak_ptr<YRKKLineViewController> weak = sharedAs<YRKKLineViewController>();
  button->addTarget(
      [weak](ui::Control& c, const ui::Event*) {
        if (auto page = weak.lock()) page->showKLinePopupMenu(static_cast<ui::Button&>(c));
      },
      ui::ControlEvents::TouchUpInside);
  view()->addSubview(button);
  return button;
}

// Builds the controls mostly without final frames; resizeViewWithStockType places them. The order
// of adding sets the stacking, so the cursors and panels lie above the chart.
void YRKKLineViewController::loadUIData() {
  YRKMarketViewController::loadUIData();
  auto self = sharedAs<YRKKLineViewController>();
  std::weak_ptr<YRKKLineViewController> weak = self;
  const gfx::Rect bounds = view()->bounds();

  klineView_ = CMKLineView::make<CMNewKLineView>(bounds);
  klineView_->setContentMode(ui::ContentMode::Redraw);
  klineView_->setContext(context_);
  klineView_->setMarketDelegate(std::static_pointer_cast<CMMarketViewDelegate>(self));
  view()->addSubview(klineView_);

  const auto moveButton = [&](const char* image, int tag) {
    auto b = std::make_shared<YRKEnlargeButton>();
    b->setTag(tag);
    setMoveImages(*b, image);
    b->addTarget(
        [weak](ui::Control& c, const ui::Event*) {
          if (auto page = weak.lock()) page->klineMove(static_cast<ui::Button&>(c));
        },
        ui::ControlEvents::TouchDown);
    // Whichever way the touch ends must reach klinePage. If one were left out, moveKLine would go
    // on rescheduling itself after the finger is gone.
    b->addTarget(
        [weak](ui::Control& c, const ui::Event*) {
          if (auto page = weak.lock()) page->klinePage(static_cast<ui::Button&>(c));
        },
        ui::ControlEvents::TouchUpInside | ui::ControlEvents::TouchUpOutside | ui::ControlEvents::TouchCancel);
    view()->addSubview(b);
    return b;
  };
  // The tags 0 and 1 give the direction in klineMove: back to older bars or forward to newer ones.
  prevPage_ = moveButton("move_prev", 0);
  nextPage_ = moveButton("move_next", 1);

  exRightButton_ = std::static_pointer_cast<YRKEnlargeButton>(makeMenuButton("除权", kExRightButtonTag));
  exRightButton_->enlargeInsets = {10, 10, 10, 10};
  exRightButton_->setFrame({bounds.width() - 14 - 57, 5, 57, 30});
  technicalButton_ = std::static_pointer_cast<YRKEnlargeButton>(makeMenuButton("VOL", kTechnicalButtonTag));
  technicalButton_->enlargeInsets = {5, 5, 15, 15};

  tecCycle_ = std::make_shared<ui::Label>();
  tecCycle_->setFont(gfx::Font::systemFont(12));
  tecCycle_->setTextAlignment(gfx::TextAlignment::Left);
  view()->addSubview(tecCycle_);

  // Both lines stay hidden until the chart reports a point; isShowingCursor reads the vertical
  // one's visibility as the state of the whole cursor.
  horizonCursor_ = std::make_shared<CMCursorView>();
  verticalCursor_ = std::make_shared<CMCursorView>();
  horizonCursor_->setHidden(true);
  verticalCursor_->setHidden(true);
  view()->addSubview(verticalCursor_);
  view()->addSubview(horizonCursor_);

  const auto dateLabel = [&](gfx::TextAlignment a) {
    auto l = ui::makeLabel({}, gfx::Font::systemFont(10), gfx::Color::black(), {}, a);
    view()->addSubview(l);
    return l;
  };
  leftDateLabel_ = dateLabel(gfx::TextAlignment::Left);
  rightDateLabel_ = dateLabel(gfx::TextAlignment::Right);
  midFloatTime_ = std::make_shared<ui::Label>();
  midFloatTime_->setFont(gfx::Font::boldSystemFont(10));
  midFloatTime_->setTextColor(gfx::Color::fromRGB(192, 192, 192));
  midFloatTime_->setBackgroundColor(gfx::Color::fromRGB(62, 65, 72));
  midFloatTime_->setTextAlignment(gfx::TextAlignment::Center);
  midFloatTime_->setHidden(true);
  view()->addSubview(midFloatTime_);

  segmentView_ = std::make_shared<CMSegmentControl>(gfx::Rect{0, 0, 215, 25});
  segmentView_->setSelectionIndicatorHeight(0);
  segmentView_->setFont(gfx::Font::systemFont(14));
  segmentView_->resetWithSectionTitles(kDayTitles, {}, 0);
  // While the fourth segment still reads "分钟" it only opens the menu and must not look selected.
  // Once it shows a period such as "5分钟", it can be.
  segmentView_->setCouldBeSelected([](CMSegmentControl& s, int64_t index, const fnd::Value&) {
    return !(index == 3 && s.sectionTitles().size() > 3 && s.sectionTitles()[3] == "分钟");
  });
  // A repeated tap on the fourth segment has to get through, or the menu could not be opened again
  // to change from one minute period to another.
  segmentView_->setCouldBeRepeatClick([](int64_t index, const fnd::Value&) { return index == 3; });
  segmentView_->setSegmentAction([weak](CMSegmentControl&, int64_t index, int kind, const fnd::Value&) {
    if (auto page = weak.lock()) page->segmentActionAtIndex(index, kind);
  });
  segmentView_->setSegmentItemRender([](CMSegmentControl&, int64_t index, gfx::Context& ctx, int state,
                                        const gfx::Rect& r) {
    ctx.save();
    if (state == 1 || state == 2) {
      ctx.setFillColor(theme(40513));
      ctx.fillRect(r);
    }
    ctx.setFillColor(theme(18));
    ctx.fillRect({r.maxX() - 1 - (index == 3 ? 0.5 : 0), r.y(), 1, r.height()});
    ctx.restore();
  });
  view()->addSubview(segmentView_);

  floatPanel_ = std::make_shared<CMKlineStockFloatPanelView>();
  floatPanel_->setFloatPanelDelegate(std::static_pointer_cast<CMBaseFloatPanelRootContainerDelegate>(self));
  floatPanel_->setHidden(true);
  // The cursor panel goes into the container the popover delegate offers, and into the page's own
  // view if there is none. That is why it needs removing by hand in the destructor and on a memory
  // warning.
  std::shared_ptr<ui::View> container;
  if (auto pop = popoverDelegate()) container = pop->cursorContainer();
  (container ? container : view())->addSubview(floatPanel_);
  midFloatPanel_ = std::make_shared<CMKLineStockTecFloatPanelView>();
  midFloatPanel_->setFloatPanelDelegate(std::static_pointer_cast<CMBaseFloatPanelRootContainerDelegate>(self));
  midFloatPanel_->setHidden(true);
  view()->addSubview(midFloatPanel_);
  volMaPanel_ = std::make_shared<CMKlineVolMaFloatPanelView>();
  volMaPanel_->setFloatPanelDelegate(std::static_pointer_cast<CMBaseFloatPanelRootContainerDelegate>(self));
  // This second delegate gets willShow and willHidden, which swap the panel with the cycle label
  // lying at the same place.
  volMaPanel_->setDisplayDelegate(std::static_pointer_cast<CMKlineVolMaFloatPanelDelegate>(self));
  volMaPanel_->setHidden(true);
  view()->addSubview(volMaPanel_);
  applyColors();
}

void YRKKLineViewController::applyColors() {
  // The controls are created and released together, so testing the chart is enough for the rest.
  // This also lets a theme change arrive before the controls exist.
  if (!klineView_) return;
  segmentView_->setBackgroundColor(theme(420));
  segmentView_->setSelectionIndicatorColor(theme(427));
  segmentView_->setTextColor(theme(429));
  segmentView_->setSelectedTextColor(theme(430));
  segmentView_->setNeedsDisplay();
  for (const auto& l : {leftDateLabel_, rightDateLabel_, tecCycle_}) l->setTextColor(theme(40401));
  for (const auto& b : {exRightButton_, technicalButton_}) {
    b->setTitleColor(theme(40306), ui::ControlState::Normal);
    b->setBackgroundColor(theme(40514));
  }
  horizonCursor_->setNeedsDisplay();
  verticalCursor_->setNeedsDisplay();
  midFloatPanel_->setBackgroundColor(theme(425));
  floatPanel_->updateColors();
  volMaPanel_->setBackgroundColor(theme(40530));
  klineView_->updateColors();
  setMoveImages(*prevPage_, "move_prev");
  setMoveImages(*nextPage_, "move_next");
}

void YRKKLineViewController::vcMsgThemeChange(const fnd::Notification& notification) {
  YRKMarketViewController::vcMsgThemeChange(notification);
  applyColors();
}

// Releases the controls but keeps datas_ and the settings. With klineView_ empty,
// refreshMarketData, didReceiveData and resizeViewWithStockType return early, so late replies and
// timers find nothing to touch.
void YRKKLineViewController::onMemoryWarnning() {
  YRKMarketViewController::onMemoryWarnning();
  klineView_.reset();
  prevPage_.reset();
  nextPage_.reset();
  exRightButton_.reset();
  technicalButton_.reset();
  tecCycle_.reset();
  horizonCursor_.reset();
  verticalCursor_.reset();
  leftDateLabel_.reset();
  rightDateLabel_.reset();
  midFloatTime_.reset();
  segmentView_.reset();
  if (floatPanel_) floatPanel_->removeFromSuperview();
  floatPanel_.reset();
  midFloatPanel_.reset();
  volMaPanel_.reset();
}

// --- A security

void YRKKLineViewController::cleanData() {
  YRKMarketViewController::cleanData();
  // The list and the chart's bars are emptied together, so bars of the next security are not
  // merged into those of the previous one.
  datas_.clear();
  if (klineView_) {
    klineView_->setDatas({});
    klineView_->clearEXRightsData();
  }
}

void YRKKLineViewController::setTechnicalTitle(const std::string& title) {
  if (technicalButton_) technicalButton_->setTitle(title, ui::ControlState::Normal);
}

// Puts the page back to the day period for a new security and sets up the chart from the
// configuration. The order counts: the chart's study is settled before tecType_ is read, and the
// layout is done before the page count is computed.
void YRKKLineViewController::resetWithCode(const std::string& code, int32_t stockType, int32_t marketType) {
  view();  // the chart and its controls
  YRKMarketViewController::resetWithCode(code, stockType, marketType);
  headerHeight_ = 30;
  // Up to four volume averages fit into a panel 20 high; five or more need 30.
  volMaHeight_ = YRKTecIndexCycles::cyclesForKey("VOLMA").size() < 5 ? 20 : 30;
  context_->setItemPadding(1.5);
  context_->setItemWidth(4);
  const auto& config = trendConfig();
  axisLabelWidth = config ? config->klineAxisWidth() : 45;
  level2EndDate_ = 0;
  level2ReqNum_ = 0;
  // Set directly, because setKlineCycleType also rebuilds the segments but returns early for an
  // unchanged period; the segments are therefore reset on their own in the next line.
  klineCycleType_ = 7;
  segmentView_->resetWithSectionTitles(kDayTitles, {}, 0);
  klineView_->resetWithStockTypeMarketType(stockType, marketType);
  moveAcceleration_ = 1.0;
  // Makes the next refresh register for pushed data; the first 2940 reply clears it.
  setNeedTotalRequest(true);
  klineView_->setDisableLevel2(false);
  // A configured klineTecType turns on the additional drawing and locks the Level-2 choice.
  // Without it the study pane starts with VOL.
  if (config && config->klineTecType() != 0) {
    klineView_->setEnableAdditionDrawing(true);
    klineView_->setDisableChangeLevel2(true);
  } else {
    klineView_->setEnableAdditionDrawing(false);
    klineView_->setDisableChangeLevel2(false);
    setTechnicalTitle("VOL");
    klineView_->switchTechnical(kCMTecVOL);
    showTecCycleText(kCMTecVOL);
  }
  // Configuration 1 brings back the stored Level-2 study. Configuration 2 puts a second ordinary
  // study in the pane instead and starts it with MACD, replacing the VOL title set above.
  if (config && config->klineLevel2Type() == 1) {
    klineView_->switchLevel2(storedLevel2Type());
  } else if (config && config->klineLevel2Type() == 2) {
    setTechnicalTitle("MACD");
    klineView_->switchTechnical(kCMTecMACD);
    showTecCycleText(kCMTecMACD);
  }
  if (showsExRight()) {
    klineView_->setDisableExRights(false);
    erType_ = YRKAppContext::sharedInstance().exRightType();
    exRightButton_->setHidden(false);
    // Follows the order of kExRightTitles; a stored value other than 0 or 1 reads as the
    // unadjusted "除权".
    exRightButton_->setTitle(erType_ == 0 ? "前复权" : erType_ == 1 ? "后复权" : "除权", ui::ControlState::Normal);
  } else {
    klineView_->setDisableExRights(true);
    exRightButton_->setHidden(true);
  }
  // Taken from the chart after the switches above, so that page and chart agree on the study
  // before the layout uses it.
  tecType_ = klineView_->tecTag();
  resizeViewWithStockType(stockType, marketType);
  resetDatasWithStockType(stockType, marketType);
  // Has to follow the layout, since it divides the width of mainRect by the bar pitch.
  morePageCount_ = computeMorePageCount();
}

void YRKKLineViewController::resetDatasWithStockType(int32_t, int32_t) {
  klineView_->reloadData();
  showTimeText();
}

void YRKKLineViewController::setHorizon(bool on) {
  YRKMarketViewController::setHorizon(on);
  if (klineView_) klineView_->setHorizon(on);
}

bool YRKKLineViewController::isShowingCursor() const { return verticalCursor_ && !verticalCursor_->isHidden(); }

// These names differ from the segment titles, "日K" against "日线". Code 6 is no period here and
// gives an empty text, as does any other unlisted code.
std::string YRKKLineViewController::currentTimeCycle() const {
  switch (klineCycleType_) {
    case 1: return "1分钟";
    case 2: return "5分钟";
    case 3: return "15分钟";
    case 4: return "30分钟";
    case 5: return "60分钟";
    case 7: return "日K";
    case 8: return "周K";
    case 9: return "月K";
    default: return "";
  }
}

// --- Layout

void YRKKLineViewController::resizeViewWithStockType(int32_t, int32_t) {
  if (!klineView_) return;
  // A visible cursor was placed for the old rectangles, so it goes before they change.
  hideCursor();
  const double W = view()->bounds().width(), H = view()->bounds().height();
  const double axis = axisLabelWidth;
  const auto& config = trendConfig();
  const int level2Type = config ? config->klineLevel2Type() : 0;
  if (isHorizon()) {
    segmentView_->setHidden(true);
    prevPage_->setHidden(true);
    nextPage_->setHidden(true);
    klineView_->setScrollEnabled(true);
    level2Rect = gfx::Rect::zero();
    headerRect = {5, 0, W - 10, headerHeight_};
    // The study takes 30% of what the header, the control strip and the date line leave. A height
    // of 375 leaves 308: 92.4 for the study and 215.6 for the main chart.
    const double m = H - headerHeight_ - 25 - 12, t = 0.3 * m;
    mainRect = {0, 30, W - axis, m - t};
    tecRect = {0, mainRect.maxY() + 25, W - axis, t};
    leftDateLabel_->setFrame({0, tecRect.maxY(), 100, 12});
    rightDateLabel_->setFrame({mainRect.maxX() - 100, tecRect.maxY(), 100, 12});
    technicalButton_->setFrame({0, mainRect.maxY(), 52, 25});
    tecCycle_->setFrame({technicalButton_->frame().maxX() + 5, technicalButton_->frame().y(), 130, 25});
    // Landscape needs no separate volume panel: the middle panel is asked for those averages
    // through setNeedShowVolMa.
    volMaPanel_->setFrame(gfx::Rect::zero());
    floatPanel_->setFrame(gfx::Rect::zero());
    klineView_->setFrame({0, 0, W, H});
    exRightButton_->setFrame({W - 14 - 57, 5, 57, 30});
    const double bx = technicalButton_->frame().maxX();
    midFloatPanel_->setFrame({bx, mainRect.maxY(), (W - axis) - bx - 30, 25});
  } else {
    floatPanel_->setFrame({0, 69, W, 35});
    segmentView_->setHidden(false);
    prevPage_->setHidden(false);
    nextPage_->setHidden(false);
    klineView_->setScrollEnabled(false);
    const double Hp = H - 12;
    // With a Level-2 configuration both lower panes get 20%, otherwise the single study gets 30%.
    // For H = 412, Hp is 400: the panes take 80 each and the main chart 185, or the study 120 and
    // the main chart 225.
    const double L = level2Type != 0 ? 0.2 * Hp : 0;
    const double T = level2Type != 0 ? L : 0.3 * Hp;
    headerRect = {10, 0, W - 10, headerHeight_};
    mainRect = {0, headerHeight_, W - axis, Hp - L - T - 25 - headerHeight_};
    tecRect = {0, mainRect.maxY() + 25, W - axis, T};
    level2Rect = {0, tecRect.maxY(), W - axis, L};
    klineView_->setFrame({0, 0, W, Hp});
    segmentView_->setFrame({0, mainRect.maxY(), 215, 25});
    segmentView_->updateSegmentsRects();
    midFloatPanel_->setFrame({0, mainRect.maxY(), 220, 25});
    exRightButton_->setFrame({10, headerRect.maxY() + 5, 35, 20});
    // The button and its labels sit at the top of the pane they control, which is the lowest one
    // in configuration 2.
    const double K = 5 + (level2Type == 2 ? level2Rect.y() : tecRect.y());
    technicalButton_->setFrame({5, K, 35, 20});
    // Overlaps the cycle label placed in the next line, so the two must not be visible together;
    // willShow and willHidden see to that.
    volMaPanel_->setFrame({40, K, W - 40, volMaHeight_});
    tecCycle_->setFrame({45, K, 130, 20});
    prevPage_->setFrame({W - 83, mainRect.maxY(), 35, 25});
    nextPage_->setFrame({W - 40, mainRect.maxY(), 35, 25});
    leftDateLabel_->setFrame({0, Hp, 100, 12});
    rightDateLabel_->setFrame({W - 100, Hp, 100, 12});
    if (tecType_ >= kCMTecDDX && tecType_ <= kCMTecBS) {
      // A Level-2 study chosen in landscape goes back to its own area.
      tecType_ = klineView_->tecTag();
      setTechnicalTitle(tecTitleForCode(tecType_));
      klineView_->switchTechnical(klineView_->tecTag());
      klineView_->switchLevel2(klineView_->level2Tag());
      showTecCycleText(tecType_);
      // With the additional drawing on, VOL is not left as the pane's study here; MACD takes its
      // place in the title, in the chart and in tecType_ alike.
      if (klineView_->enableAdditionDrawing() && klineView_->tecTag() == kCMTecVOL) {
        setTechnicalTitle("MACD");
        tecType_ = kCMTecMACD;
        klineView_->switchTechnical(kCMTecMACD);
        showTecCycleText(kCMTecMACD);
      }
    }
  }
  const double chartH = klineView_->frame().height();
  verticalCursor_->setFrame({0, 0, W, chartH});
  // One section per pane that has an area, so the vertical line breaks at the strip between the
  // panes. A pane from 240 to 360 gives a line from 241 to 359, a point short at both ends.
  std::vector<std::shared_ptr<CMCursorSection>> sections;
  for (const gfx::Rect& r : {mainRect, tecRect, level2Rect})
    if (!YRKDrawingFrameIsEmpty(r)) sections.push_back(std::make_shared<CMCursorSection>(gfx::Rect{0, r.y() + 1, 1, r.height() - 2}));
  verticalCursor_->setSections(std::move(sections));
  horizonCursor_->setFrame({mainRect.x(), 0, mainRect.width(), 1});
  horizonCursor_->setSections({std::make_shared<CMCursorSection>(gfx::Rect{0, 0, mainRect.width(), 1})});
  // Comes last, when the chart's frame and the page's rectangles are final.
  klineView_->resize();
}

// --- Requests

void YRKKLineViewController::level2ViewRequest(int tag, int32_t endDate, int reqNum, bool addOperation, bool force) {
  auto& c = *dataCenter();
  // The count travels in 16 bits: 40000 is cut to 32767 and a negative number becomes 0, where a
  // plain cast could change the sign.
  const int16_t n = int16_t(std::clamp(reqNum, 0, 0x7fff));
  switch (tag) {
    case kCMTecDDX:
      // refreshMarketData and loadMoreData already ask for 2918 themselves and pass force as
      // false, so the same data is not requested twice in one round.
      if (force) c.request2918WithCode(code(), endDate, n);
      break;
    case kCMTecDDY: c.request2919WithCode(code(), endDate, n); break;
    case kCMTecDDZ: c.request2920WithCode(code(), endDate, n); break;
    case kCMTecMAINMEM: c.request2928WithCode(code(), endDate, n); break;
    case kCMTecBS: c.request2933WithCode(code(), endDate, n); break;
    default: break;
  }
  // The operation number follows the tag's distance from DDX: DDX itself gives 1055 and BS, four
  // tags on, 1059. Other tags are recorded as -1.
  if (addOperation) record(tag >= kCMTecDDX && tag <= kCMTecBS ? 1055 + (tag - kCMTecDDX) : -1);
}

// One round of requests, queued and then sent together. It asks for little when bars are already
// held, because didReceiveData merges the newest bars into them.
void YRKKLineViewController::refreshMarketData() {
  if (code().empty() || !klineView_) return;
  const bool autoRefresh = !(trendConfig() && trendConfig()->disableAutoRefresh());
  // Runs again with each refresh until a 2940 reply arrives, so a lost first answer does not leave
  // the page without pushed prices.
  if (needTotalRequest() && autoRefresh) dataCenter()->registerPushDataWithCode(code(), 4096, 4096);
  // An empty list asks for a full page. Otherwise one bar is enough to update the newest, and 5
  // are taken for 1-minute bars, where several can close between two refreshes.
  const int reqNum = datas_.empty() ? kPageSize : klineCycleType_ == 1 ? 5 : 1;
  CMLOG(CMLogLevelInfo, "刷新行情数据:%@ reqNUM------:%d", code(), reqNum);
  if (!staticData()) dataCenter()->request2939WithCode(code());
  // Adjustment data applies to day, week and month bars and is asked for only while the chart has
  // none.
  if (showsExRight() && klineCycleType_ >= 7 && klineView_->isNoEXRightsData())
    dataCenter()->request2958WithCode(code(), int8_t(erType_));
  dataCenter()->request2940WithCode(code());
  dataCenter()->request2944WithCode(code(), klineCycleType_, 0, reqNum);
  dataCenter()->request2918WithCode(code(), 0, int16_t(reqNum));
  // moveKLine and switchKLineCycle may have set a window for the Level-2 data; a count of 0 means
  // none is set, and the refresh's own count is used.
  if (canRequestLevel2())
    level2ViewRequest(klineView_->level2Tag(), level2EndDate_, level2ReqNum_ ? level2ReqNum_ : reqNum, false, false);
  // The key comes back with the reply as requestKey. An empty one marks ordinary data, which is
  // shown when its bars arrive.
  dataCenter()->sendAllRequestWithKey("");
  if (auto observer = dataObserver()) observer->fireDataRequest();
}

void YRKKLineViewController::loadMoreData() {
  // The oldest held bar gives the end date of the request, so without bars there is nothing to
  // continue from.
  if (datas_.empty()) return;
  postponeTimer();
  const int32_t endDate = datas_.front()->date();
  dataCenter()->request2944WithCode(code(), klineCycleType_, endDate, kPageSize);
  dataCenter()->request2918WithCode(code(), endDate, kPageSize);
  // In landscape a Level-2 study is shown in the ordinary study pane and is found in tecType_; in
  // portrait the chart keeps it in its own pane.
  const int tag = isHorizon() ? tecType_ : klineView_->level2Tag();
  if (canRequestLevel2()) level2ViewRequest(tag, endDate, kPageSize, false, false);
  dataCenter()->sendAllRequestWithKey("");
}

void YRKKLineViewController::requestLevelDataWithTag(int tag, bool force) {
  if (!canRequestLevel2()) return;
  const auto& shown = klineView_->datas();
  const int64_t count = int64_t(shown.size());
  // Aims one bar past the right edge of the visible range. Of 150 bars with toIndex at 100, bar
  // 101 gives the end date; from toIndex 148 on, the newest bar is reached and 0 asks for the
  // latest data.
  const int64_t d = std::max<int64_t>(std::min(context_->toIndex() + 1, count - 1), 0);
  const int32_t endDate = (count == 0 || d == count - 1) ? 0 : shown[size_t(d)]->date();
  level2ViewRequest(tag, endDate, kPageSize, true, force);
  // The key decides the redraw in didReceiveData: kKeyShowTecD hands the list to the chart again,
  // kKeySwitchLevel2 just reloads it.
  dataCenter()->sendAllRequestWithKey(tag == kCMTecDStudy ? kKeyShowTecD : kKeySwitchLevel2);
}

// --- Replies

void YRKKLineViewController::didReceiveData(const fnd::Value& cache, const std::string& requestKey) {
  if (!klineView_) return;
  if (auto stat = cache["2939"].objectAs<MRDPackageData2939>()) {
    // A late reply for the security shown before is dropped as a whole.
    if (stat->code() != code()) return;
    setStaticData(stat);
    context_->setPrecision(YRKPriceScale::precision(stat->decimal()));
    // An observer that returns true has taken over the reply, and nothing after this runs.
    if (auto observer = dataObserver())
      if (observer->receiveStaticData(stat, *this)) return;
  }
  if (!staticData()) return;
  const MRDPackageData2939* stat = staticData().get();
  if (auto dyn = cache["2940"].objectAs<MRDPackageData2940>()) {
    // The first dynamic data shows that the full request has been answered, so later refreshes
    // stop registering for pushes.
    setNeedTotalRequest(false);
    setDynamicData(dyn);
    setDetailModel(YRKDrawingStockDetailModelCreation::modelWithStaticDataDynamicData(stat, dyn.get()));
    if (auto observer = dataObserver()) observer->receiveDetailModel(detailModel(), *this);
  }
  bool show = false;
  if (auto kline = cache["2944"].objectAs<MRDPackageData2944>()) {
    // The tag repeats the period that was asked for. Bars that arrive after the user has switched
    // must not be merged into the new period's list.
    if (kline->reqTag() == klineCycleType_ && !kline->klines().empty()) {
      YRKDrawingItemList merged = datas_;
      const bool merges = YRKDrawingItemModelCreation::modelWithDataStaticDataKlineArrayKlineTypes(
          kline.get(), stat, merged, klineCycleType_);
      // A block that starts before the held bars and reaches into them gives no list: the bars
      // shown stay, and the next refresh asks a full page again.
      datas_ = merges ? std::move(merged) : YRKDrawingItemList{};
      CMLOG(CMLogLevelInfo, "k线数据个数:%d  原始数据个数:%d", int(datas_.size()), int(kline->klines().size()));
      // Counts the bars in the reply, not those in the merged list: a full page means that older
      // bars may still exist.
      const int got = int(kline->klines().size());
      if (!merges) {
        klineView_->setIsLoadingData(false);
      } else if (morePageCount_ >= 1 && got == kPageSize) {
        // Nothing is drawn while pages are still coming. With morePageCount_ at 2, two full pages
        // each ask for another and the third reply is shown, so the averages are complete when the
        // chart first appears.
        loadMoreData();
        --morePageCount_;
      } else {
        // A page that is not full ends the preload early, as for a newly listed security with few
        // bars.
        if (morePageCount_ >= 1) morePageCount_ = 0;
        show = true;
      }
    } else if (kline->reqTag() != klineCycleType_) {
      // Another period's bars: nothing to show, but the chart may ask for older bars again (it
      // would otherwise wait for data of its own period that is not coming). A reply without
      // bars keeps the flag: there is nothing older to ask for.
      klineView_->setIsLoadingData(false);
    }
  }
  // The Level-2 replies fill values into the bars held in datas_ and bring no bars of their own,
  // so they have to be handled after the merge above.
  if (auto r = cache["2918"].objectAs<MRDPackageData2918>())
    YRKDrawingLevel2ModelCreation::modelWithDataStaticDataDynamicDataKlineArray(r.get(), stat, dynamicData().get(), datas_);
  if (auto r = cache["2919"].objectAs<MRDPackageData2919>())
    YRKDrawingLevel2ModelCreation::modelWithDataStaticDataDynamicDataKlineArray(r.get(), stat, dynamicData().get(), datas_);
  if (auto r = cache["2920"].objectAs<MRDPackageData2920>())
    YRKDrawingLevel2ModelCreation::modelWithDataStaticDataDynamicDataKlineArray(r.get(), stat, dynamicData().get(), datas_);
  if (auto r = cache["2928"].objectAs<MRDPackageData2928>())
    YRKDrawingLevel2ModelCreation::modelWithDataStaticDataDynamicDataKlineArray(r.get(), stat, dynamicData().get(), datas_);
  if (auto r = cache["2933"].objectAs<MRDPackageData2933>())
    YRKDrawingLevel2ModelCreation::modelWithDataStaticDataDynamicDataKlineArrayEndDate(
        r.get(), stat, dynamicData().get(), datas_, level2EndDate_);
  if (auto r = cache["2958"].objectAs<MRDPackageData2958>()) {
    const int32_t newest = datas_.empty() ? 0 : datas_.back()->date();
    // Applied with the type chosen now, which can differ from the requested one: for type 2
    // swithExRight asks with 1, and the data is then shown as type 2.
    klineView_->exRightsWithModelsType(YRKEXRightsModelCreation::modelWithDataStaticDataCurDate(r.get(), stat, newest),
                                       erType_);
  }
  // New bars and D study data give the chart its list again. A switch of Level-2 study or
  // adjustment changes what is drawn for bars it already has, so a reload is enough.
  if (show || requestKey == kKeyShowTecD) {
    klineView_->setDatas(datas_);
    klineView_->reloadData();
  } else if (requestKey == kKeySwitchLevel2 || requestKey == kKeySwitchEXRights) {
    klineView_->reloadData();
  }
}

void YRKKLineViewController::receiveDataError(const fnd::Value&) {
  // Without this the chart would go on waiting for the failed request and ask for no older bars.
  if (klineView_) klineView_->setIsLoadingData(false);
}

void YRKKLineViewController::responsePushData(const fnd::Notification& n) {
  auto push = n.userInfo["RspMetaData"].objectAs<MRDPackageData2978>();
  // Only a push with exactly one row is used, and static data must be there because the price is
  // scaled with its decimals.
  if (!push || push->resultData().count() != 1 || !staticData()) return;
  auto row = push->resultData()[0].objectAs<ProductListItem>();
  // Rows of other securities are skipped, and so are pushes that come while the last dynamic price
  // is missing or still 0.
  if (!row || row->code() != code() || !dynamicData() || dynamicData()->newprice() == 0) return;
  const float price = float(row->newprice()) * YRKPriceScale::scale(staticData()->decimal());
  if (auto observer = dataObserver()) observer->receivePushPrice(price, *this);
  // The marquee gets the unscaled integer, the observer above the scaled price.
  synchronMarqueePrice(row->newprice());
}

// --- Show and hide

void YRKKLineViewController::controllerDidShow() {
  // The stored choice is shared between pages, so another page may have changed it while this one
  // was hidden.
  if (klineView_ && trendConfig() && trendConfig()->klineLevel2Type() == 1 &&
      klineView_->level2Tag() != storedLevel2Type())
    klineView_->switchLevel2(storedLevel2Type());
  YRKMarketViewController::controllerDidShow();
  auto module = YRKMarketPushDataModule::sharedYRKMarketPushDataModule();
  // The flag keeps repeated show calls from registering twice; controllerDidHidden removes the
  // registration and clears it.
  if (!pushRegistered_) {
    module->setObserverNotificationForObserver(
        sharedAs<YRKKLineViewController>(), kPushName, 2978,
        CMNotificationCenter::selector<YRKKLineViewController>(&YRKKLineViewController::responsePushData));
    pushRegistered_ = true;
  }
  if (staticData()) context_->setPrecision(YRKPriceScale::precision(staticData()->decimal()));
  showOverLayer();
}

// Shows the first-use guide once, in portrait only. It opens the real study menu and cuts the
// cover's hole around the last row, which is the settings row there.
void YRKKLineViewController::showOverLayer() {
  if (isHorizon() || !technicalButton_ || !YRKIntroduceWindow::maskShouldShowWithType(kGuideType)) return;
  auto window = view()->window();
  if (!window || technicalButton_->isHidden()) return;
  showKLinePopupMenu(*technicalButton_);
  auto pop = YRKPopoverView::currentPopoverView();
  // Leaves without marking the guide as shown, so it is tried again the next time the page
  // appears.
  if (!pop || pop->titles.empty()) return;
  const gfx::Rect row = pop->convertRectToView(pop->rectForIndex(int(pop->titles.size()) - 1), window.get());
  auto cover = std::make_shared<KLineGuideCover>(window->bounds(), row);
  const gfx::Image picture = gfx::Image::named("over_klinesetting.png");
  if (picture) {
    auto image = std::make_shared<ui::ImageView>(gfx::Rect{row.maxX() * 2 / 3, row.y() - 60, 221, 58.5});
    image->setImage(picture);
    cover->addSubview(image);
  }
  // Added after the menu has opened in the same window, so the cover lies above it and only the
  // hole lets the row show.
  window->addSubview(cover);
  YRKIntroduceWindow::maskHasShowWithType(kGuideType);
}

void YRKKLineViewController::controllerDidHidden() {
  YRKMarketViewController::controllerDidHidden();
  if (pushRegistered_) {
    YRKMarketPushDataModule::sharedYRKMarketPushDataModule()->removeObserverNotificationForObjserver(this, kPushName, 2978);
    pushRegistered_ = false;
  }
  // Tested first so that the cursor delegate is not told about a cursor that was not there.
  if (isShowingCursor()) hideCursor();
}

// --- Periods

void YRKKLineViewController::switchKLineCycle(int cycle) {
  level2EndDate_ = 0;
  level2ReqNum_ = kPageSize;
  morePageCount_ = computeMorePageCount();
  setKlineCycleType(cycle);
  // The empty list makes the next refresh ask for a full page and keeps bars of two periods from
  // being merged.
  datas_.clear();
  if (!klineView_) return;
  // Adjustment is offered for periods 7 to 9 and Level-2 for the day alone, matching the
  // conditions under which their data is requested.
  klineView_->setDisableExRights(!(cycle >= 7 && cycle <= 9 && showsExRight()));
  klineView_->setDisableLevel2(cycle != 7);
  klineView_->resetWhenChangeCycle();
  if (!(trendConfig() && trendConfig()->disableAutoRefresh())) {
    postponeTimer();
    // Makes the next refresh register for pushes again. With automatic refresh disabled there is
    // neither a registration nor a timer to move.
    setNeedTotalRequest(true);
  }
}

void YRKKLineViewController::setKlineCycleType(int cycle) {
  if (cycle == klineCycleType_) return;
  klineCycleType_ = cycle;
  if (!segmentView_) return;
  if (cycle < 7) {
    // The chosen minute period replaces the "分钟" title and is selected: period 3 shows "15分钟". The
    // clamp keeps the index within the five titles.
    std::vector<std::string> titles = {"日线", "周线", "月线", kMinuteTitles[size_t(std::clamp(cycle, 1, 5) - 1)]};
    segmentView_->resetWithSectionTitles(titles, {}, 3);
  } else {
    segmentView_->resetWithSectionTitles(kDayTitles, {}, cycle - 7);
  }
}

void YRKKLineViewController::segmentActionAtIndex(int64_t index, int) {
  // Segments 0, 1 and 2 map straight to periods 7, 8 and 9. The fourth only opens a menu, and the
  // period changes when a row is chosen.
  if (index >= 0 && index <= 2) {
    switchKLineCycle(7 + int(index));
    refreshMarketData();
    return;
  }
  if (index != 3) return;
  const gfx::Rect r = segmentView_->segmentRegionAtIndex(3);
  const gfx::Rect f = segmentView_->frame();
  showPopover(kMinuteTitles, {70, 30}, 5, 1, {f.x() + r.midX(), f.y()}, 0, kPopoverMinute);
}

// --- Popovers

void YRKKLineViewController::showPopover(std::vector<std::string> titles, gfx::Size cell, int rows, int columns,
                                         gfx::Point arrow, int direction, int tag) {
  // An open menu is closed before popoverTag_ changes, so a callback it sends on closing is still
  // read with its own tag.
  YRKPopoverView::removeAllPopoverView();
  // Over the window: the portrait indicator menu (eleven rows above its button) reaches beyond the
  // top of the chart, and rows outside the page's view would take no touches.
  std::shared_ptr<ui::View> relative = view()->window();
  // The arrow comes in the page's coordinates and has to be converted for the window; without a
  // window the page's own view is used and the point stays as it is.
  if (relative) arrow = view()->convertPointToView(arrow, relative.get());
  else relative = view();
  auto pop = std::make_shared<YRKPopoverView>(cell, gfx::Size{15, 8}, arrow, relative, rows, columns);
  pop->titles = std::move(titles);
  pop->titleFont = gfx::Font::systemFont(13);
  pop->direction = direction;
  YRKPopoverView_Theme::setTheme(*pop);
  // A plain pointer that does not keep the page alive; the destructor clears it if this menu is
  // still open.
  pop->delegate = this;
  // Set before the menu is shown, since the cell and selection callbacks read it.
  popoverTag_ = tag;
  pop->show();
}

void YRKKLineViewController::showKLinePopupMenu(ui::Button& sender) {
  const gfx::Rect f = sender.frame();
  if (sender.tag() == kExRightButtonTag) {
    showPopover(kExRightTitles, {70, 30}, 3, 1, {f.midX(), f.maxY()}, 1, kPopoverExRight);
    return;
  }
  std::vector<std::string> items;
  // MA is left out, and codeForTecTitle knows no code for it either.
  for (const auto& name : YRKAppContext_TecIndex::tecIndexArray())
    if (name != "MA") items.push_back(name);
  const int klineTecType = trendConfig() ? trendConfig()->klineTecType() : 0;
  const int level2Type = trendConfig() ? trendConfig()->klineLevel2Type() : 0;
  gfx::Size cell{70, 30};
  int rows = 3, columns = 3;
  if (isHorizon()) {
    if (klineTecType == 0) {
      // Landscape has no Level-2 pane, so its studies join this menu. They must come after the
      // ordinary ones, because popViewDidSelectRowAtIndex takes index 9 and above as belonging to
      // them.
      for (const char* t : {"DDX", "DDY", "DDZ", "主力资金", "BS点", "D信号"}) items.push_back(t);
      rows = columns = 4;
    }
  } else if (level2Type == 2) {
    items.erase(std::remove(items.begin(), items.end(), "VOL"), items.end());
    // The settings row must be the last one in portrait: the selection callback and the guide both
    // find it by position.
    items.push_back("参数设置");
    rows = 9;
    columns = 1;
  } else {
    items.push_back("D信号");
    items.push_back("参数设置");
    cell = {70, 28};
    const gfx::Size screen = view()->window() ? view()->window()->bounds().size : view()->bounds().size;
    // Eleven rows of 28 need 308 points, too much for a short screen; there three rows of four
    // give twelve cells in 84 points.
    if (std::max(screen.width, screen.height) <= 568) {
      rows = 3;
      columns = 4;
    } else {
      rows = 11;
      columns = 1;
    }
  }
  showPopover(items, cell, rows, columns, {f.midX(), f.y()}, 0, kPopoverTec);
}

void YRKKLineViewController::popViewCell(ui::Button& cell, int) {
  if (popoverTag_ == kPopoverTec && cell.titleForState(ui::ControlState::Normal).value_or("") == "D信号")
    cell.setTitleColor(gfx::Color::fromRGB(238, 44, 44), ui::ControlState::Normal);
}

void YRKKLineViewController::popViewWillHidden(YRKPopoverView&) {
  // The minute segment stays highlighted while its menu is open. Closing the menu without a choice
  // changes no period, so nothing else would clear it.
  if (popoverTag_ == kPopoverMinute && segmentView_) segmentView_->cancelHighlight();
}

void YRKKLineViewController::popViewDidSelectRowAtIndex(YRKPopoverView& popover, int index) {
  if (index < 0 || size_t(index) >= popover.titles.size()) return;
  const std::string title = popover.titles[size_t(index)];
  switch (popoverTag_) {
    case kPopoverMinute:
      // The rows start at 0 and the minute periods at 1, so the second row, "5分钟", is period 2.
      switchKLineCycle(index + 1);
      refreshMarketData();
      record(1060);
      return;
    case kPopoverExRight:
      exRightButton_->setTitle(title, ui::ControlState::Normal);
      swithExRight(index);
      record(1226);
      return;
    case kPopoverTec: break;
    default: return;
  }
  // The last portrait row opens the settings page and is no study, so it has to be caught before
  // the title is turned into a code.
  if (!isHorizon() && size_t(index) + 1 == popover.titles.size()) {
    auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
    if (!nav) nav = navigationController();
    if (nav) nav->pushViewController(CMViewController::create<YRKKLineSettingViewController>(), true);
    return;
  }
  const int code = codeForTecTitle(title);
  // Checked before tecType_ changes, so a user without the permission keeps the study shown so far
  // and only gets the alert.
  if (code == kCMTecDStudy && !(level2PowerCheck() && level2PowerCheck()())) {
    level2Alert_ = std::make_shared<ui::AlertView>("提示", "很抱歉，您目前没有该指标使用权限", this, "",
                                                   std::vector<std::string>{"立即开通", "取消"});
    level2Alert_->show();
    return;
  }
  tecType_ = code;
  // The nine ordinary studies come first. In landscape index 9 is "DDX", which is stored as the
  // Level-2 choice; in portrait it is "D信号", which is not.
  if (index >= 9) {
    if (code == kCMTecDStudy) {
      // The BS pane and the D study are not shown together, so choosing the D study moves the pane
      // to DDX. marketViewWillShowLevel2WithTag handles the opposite case.
      if (klineView_->level2Tag() == kCMTecBS) {
        storeLevel2Type(kCMTecDDX);
        klineView_->switchLevel2(kCMTecDDX);
      }
    } else {
      storeLevel2Type(code);
    }
    requestLevelDataWithTag(code, false);
  }
  setTechnicalTitle(title);
  klineView_->switchTechnical(code);
  showTecCycleText(code);
  record(1061);
}

void YRKKLineViewController::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  // Compares the alert itself and the button's title, so the result does not depend on how the
  // buttons are numbered.
  if (&alert == level2Alert_.get() && alert.buttonTitleAtIndex(index) == "立即开通")
    if (auto& open = openLevel2Purchase()) open();
}

// Remembers the choice for this page and for later ones. Types 0 and 1 always ask for new data,
// while going back to type 2 can use what the chart already holds.
void YRKKLineViewController::swithExRight(int type) {
  erType_ = type;
  YRKAppContext::sharedInstance().setExRightType(type);
  if (type == 2 && !klineView_->isNoEXRightsData()) {
    klineView_->exRightsWithType(2);
    klineView_->reloadData();
    return;
  }
  // Type 2 without held data asks with type 1; erType_ is still 2, so the reply is applied as type
  // 2.
  dataCenter()->request2958WithCode(code(), int8_t(type == 2 ? 1 : type));
  dataCenter()->sendAllRequestWithKey(kKeySwitchEXRights);
}

void YRKKLineViewController::marketViewWillShowLevel2WithTag(CMMarketView&, int tag) {
  storeLevel2Type(tag);
  // Opening the BS pane pushes out the D study, and the study pane falls back to VOL in the title,
  // in the chart and in tecType_.
  if (tag == kCMTecBS && tecType_ == kCMTecDStudy) {
    setTechnicalTitle("VOL");
    klineView_->switchTechnical(kCMTecVOL);
    showTecCycleText(kCMTecVOL);
    tecType_ = kCMTecVOL;
  }
  // Forced, because DDX is otherwise left to the regular refresh and the user expects the new pane
  // to fill at once.
  requestLevelDataWithTag(tag, true);
}

void YRKKLineViewController::onTecIndexCycleChange(const fnd::Notification& n) {
  if (!klineView_) return;
  // The notification's object names the study whose cycles were edited.
  const std::string key = n.object ? n.object->description() : "";
  if (key == "MA") {
    headerHeight_ = 30;
    resizeViewWithStockType(stockType(), marketType());
    // A longer average needs more bars before the visible ones. Computed after the layout, as it
    // depends on mainRect.
    const int want = computeMorePageCount();
    // Compares whole pages held with whole pages needed: with one page held and one more wanted, 1
    // is less than 2 and loading starts. morePageCount_ then lets didReceiveData carry on page by
    // page.
    if (int(datas_.size()) / kPageSize < want + 1) {
      morePageCount_ = want;
      loadMoreData();
    }
  } else {
    if (key == "VOLMA") {
      volMaHeight_ = YRKTecIndexCycles::cyclesForKey("VOLMA").size() < 5 ? 20 : 30;
      resizeViewWithStockType(stockType(), marketType());
    }
    const std::string shown =
        tecType_ == kCMTecBOLL ? "BOLL" : (klineView_->tecDataStrategy() ? klineView_->tecDataStrategy()->tecIndexKey() : "");
    // The label belongs to the study on screen, so a change to another study leaves it alone.
    if (key == shown) tecCycle_->setText(joinCycles(YRKTecIndexCycles::cyclesForKey(key)));
  }
  klineView_->updateTecCycle();
}

// Must be called after switchTechnical, because the key is read from the chart's current strategy.
// BOLL is named directly, and the D study has no cycles to show.
void YRKKLineViewController::showTecCycleText(int code) {
  if (!tecCycle_) return;
  if (code == kCMTecDStudy) {
    tecCycle_->setText("");
    return;
  }
  const std::string key = code == kCMTecBOLL ? "BOLL"
                          : klineView_->tecDataStrategy() ? klineView_->tecDataStrategy()->tecIndexKey()
                                                          : "";
  tecCycle_->setText(key.empty() ? "" : joinCycles(YRKTecIndexCycles::cyclesForKey(key)));
}

// --- Cursor

void YRKKLineViewController::cancelDelayedHide() { ++hideGeneration_; }

void YRKKLineViewController::scheduleDelayedHide() {
  // A queued block cannot be withdrawn, so it carries a number. If it was queued with 5 and the
  // cursor is cancelled or scheduled again, the counter is 6 and the old block does nothing.
  const uint64_t generation = ++hideGeneration_;
  std::weak_ptr<YRKKLineViewController> weak = sharedAs<YRKKLineViewController>();
  fnd::dispatchAfter(kCursorHideDelay, fnd::DispatchQueue::mainQueue(), [weak, generation] {
    auto page = weak.lock();
    if (page && page->hideGeneration_ == generation) page->hideCursor();
  });
}

void YRKKLineViewController::marketViewShowCursorAtPoint(CMMarketView&, gfx::Point point, int64_t index,
                                                         const YRKDrawingItemModelPtr& model) {
  if (!model || !klineView_) return;
  // Read before the panel is made visible; it separates the first appearance of the cursor from a
  // move of one already shown.
  const bool wasHidden = floatPanel_->isHidden();
  floatPanel_->setHidden(false);
  midFloatPanel_->setHidden(false);
  midFloatPanel_->setContentData(model);
  midFloatPanel_->setCycleType(klineCycleType_);
  midFloatPanel_->setTecType(tecType_);
  midFloatPanel_->setNeedShowVolMa(isHorizon());
  const std::string date = dateText(model->date(), klineCycleType_, true);
  const auto& shown = klineView_->datas();
  // The change is measured against the previous bar's close. The first bar has none before it and
  // is measured against its own open.
  const float lastClose =
      index > 0 && size_t(index) <= shown.size() ? shown[size_t(index) - 1]->close() : model->open();
  auto panelModel = YRKDrawingKLineFloatPanelModelCreation::modelWithDataLastClosePrecisionCirculationDate(
      model, lastClose, context_->precision(), staticData() ? staticData()->circulatedCapital() : 0, date);
  if (isHorizon()) {
    midFloatTime_->setText(date);
    midFloatTime_->sizeToFit();
    gfx::Rect f = midFloatTime_->frame();
    // Centres the date on the cursor and on the 12-point date line under the study pane.
    midFloatTime_->setFrame({point.x - f.width() / 2, tecRect.maxY() + 6 - f.height() / 2, f.width(), f.height()});
    midFloatTime_->setHidden(false);
  } else if (tecType_ == kCMTecVOL) {
    volMaPanel_->setContentData(model);
    volMaPanel_->setHidden(false);
  }
  const gfx::Rect chart = klineView_->frame();
  // The line is one point wide, so half a point to the left centres it on the bar.
  const double x = point.x + chart.x() - 0.5;
  const double y = point.y + chart.y() - (model->type() == 0 ? 1 : 0);
  if (wasHidden) {
    verticalCursor_->setHidden(false);
    horizonCursor_->setHidden(false);
    // A hide still pending from an earlier cursor would otherwise take the new one away too soon.
    cancelDelayedHide();
    if (auto parent = floatPanel_->superview()) parent->bringSubviewToFront(floatPanel_.get());
    floatPanel_->setContentData(panelModel);
    verticalCursor_->showAtPoint({x, chart.y()});
    horizonCursor_->showAtPoint({chart.x() + mainRect.x(), y});
  } else {
    floatPanel_->setContentData(panelModel);
    verticalCursor_->moveToPoint({x, chart.y()}, false);
    horizonCursor_->moveToPoint({chart.x() + mainRect.x(), y}, false);
  }
  if (auto d = cursorDelegate()) d->marketControllerCurrentPointWithKLineData(*this, panelModel);
}

void YRKKLineViewController::hideCursor() {
  // Done even when the controls are gone, so no pending block fires later.
  cancelDelayedHide();
  if (!klineView_) return;
  klineView_->setSelectedIndex(-1);
  floatPanel_->setHidden(true);
  verticalCursor_->setHidden(true);
  horizonCursor_->setHidden(true);
  midFloatPanel_->setHidden(true);
  midFloatTime_->setHidden(true);
  volMaPanel_->setHidden(true);
  // The delegate is told each time, even if no cursor was showing, for instance during a new
  // layout.
  if (auto d = cursorDelegate()) d->marketControllerHideCursor(*this);
}

// A forced hide acts at once; otherwise the cursor stays for kCursorHideDelay so its values can
// still be read.
void YRKKLineViewController::marketViewHideCursor(CMMarketView&, bool isForce) {
  if (isForce) hideCursor();
  else scheduleDelayedHide();
}

void YRKKLineViewController::marketViewBeginScroll(CMMarketView&) {
  if (isShowingCursor()) hideCursor();
}

void YRKKLineViewController::marketViewSwitchTrendType(CMMarketView&) {
  if (isHorizon()) return;
  if (auto pop = popoverDelegate()) pop->switchTrendType(fnd::Value());
}

void YRKKLineViewController::marketViewLoadMoreData(CMMarketView&) {
  auto observer = dataObserver();
  // A page whose observer is not displaying, or that has none, fetches no older bars.
  if (observer && observer->isDisplaying()) loadMoreData();
}

// Type 1 narrows the bars and type 2 widens them by one step; other types change nothing. The
// width is kept in the shared context_, where the chart finds it.
void YRKKLineViewController::marketViewZoomType(CMMarketView&, int type) {
  if (type == 1) context_->setItemWidth(context_->itemWidth() - kZoomStep);
  else if (type == 2) context_->setItemWidth(context_->itemWidth() + kZoomStep);
}

void YRKKLineViewController::willShow(CMKlineVolMaFloatPanelView&) {
  if (tecCycle_) tecCycle_->setHidden(true);
}

void YRKKLineViewController::willHidden(CMKlineVolMaFloatPanelView&) {
  if (tecCycle_) tecCycle_->setHidden(false);
}

void YRKKLineViewController::showTimeText() {
  if (!leftDateLabel_) return;
  // Both lists are tested because datas_ may already hold bars while the preload has not yet
  // passed them to the chart.
  if (datas_.empty() || klineView_->datas().empty()) {
    leftDateLabel_->setText("");
    rightDateLabel_->setText("");
    return;
  }
  const auto& items = klineView_->datas();
  const int64_t last = int64_t(items.size()) - 1;
  // The range in context_ can be larger than the present list, for example after a switch to fewer
  // bars, so both ends are kept within it.
  const int64_t from = std::max<int64_t>(std::min(context_->fromIndex(), last), 0);
  const int64_t to = std::max<int64_t>(std::min(context_->toIndex(), last), 0);
  leftDateLabel_->setText(dateText(items[size_t(from)]->date(), klineCycleType_, false));
  rightDateLabel_->setText(dateText(items[size_t(to)]->date(), klineCycleType_, false));
}

// --- Move buttons

void YRKKLineViewController::klineMove(ui::Button& sender) {
  // 1 moves to older bars and 2 to newer ones; klinePage sets 0, which stops the movement.
  moveKLineType_ = sender.tag() == 0 ? 1 : 2;
  moveKLine();
}

// The end of a press: resets the speed, makes the step already queued out of date by raising the
// counter, and lets the cursor linger before it goes.
void YRKKLineViewController::klinePage(ui::Button&) {
  moveAcceleration_ = 1.0;
  moveKLineType_ = 0;
  ++moveGeneration_;
  scheduleDelayedHide();
}

// One step of a held move button. It schedules the next step itself, so the movement goes on until
// klinePage changes the generation.
void YRKKLineViewController::moveKLine() {
  record(1225);
  if (moveKLineType_ == 0 || !klineView_) return;
  // Starts at 1.0 and grows by 0.1 with each step up to a limit. The fraction is cut off when
  // used, so early steps move one bar and later ones two or more.
  moveAcceleration_ = std::min(moveAcceleration_ + 0.1, kMaxMoveAcceleration);
  cancelDelayedHide();
  record(1225);
  const int64_t count = int64_t(klineView_->datas().size());
  if (count > 0) {
    if (moveKLineType_ == 1) {
      // Older bars are fetched while less than two screens are held, so that they can arrive
      // before the movement reaches the end.
      if (count < 2 * klineView_->itemCountForDraw()) loadMoreData();
      // Bounded by the bars left on that side: at fromIndex 0 the step is 0 and only the cursor is
      // shown again.
      const int64_t step = int64_t(std::min<double>(moveAcceleration_, double(context_->fromIndex())));
      klineView_->setContentOffsetWhenOffsetChange(-step);
      // The cursor follows the edge the movement heads for: the leftmost visible bar here, the
      // rightmost when going forward.
      klineView_->showCursorAtIndex(context_->fromIndex());
    } else {
      const int64_t last = count - 1;
      if (context_->toIndex() != last) {
        if (canRequestLevel2()) {
          // Sets the Level-2 window for the next refresh ahead of the visible bars. Of 300 bars
          // with toIndex at 200, bar 251 gives the end date; at 260 the sum of 311 is past the
          // newest, and 0 asks for the latest.
          const int64_t ahead = context_->toIndex() + 51;
          level2EndDate_ = ahead < last ? klineView_->datas()[size_t(ahead)]->date() : 0;
          level2ReqNum_ = 50;
        }
        const int64_t step = int64_t(std::min<double>(moveAcceleration_, double(last - context_->toIndex())));
        klineView_->setContentOffsetWhenOffsetChange(step);
      }
      klineView_->showCursorAtIndex(context_->toIndex());
    }
  }
  showTimeText();
  // Each step takes a new number, so a second press cannot leave two chains of steps running side
  // by side.
  const uint64_t generation = ++moveGeneration_;
  std::weak_ptr<YRKKLineViewController> weak = sharedAs<YRKKLineViewController>();
  fnd::dispatchAfter(kMoveStepDelay, fnd::DispatchQueue::mainQueue(), [weak, generation] {
    auto page = weak.lock();
    if (page && page->moveGeneration_ == generation) page->moveKLine();
  });
}

}  // namespace yrk
