#pragma once
// YRKKLineViewController: the K-line segment of the stock page.
//
// What it shows: the K-line chart (CMNewKLineView) with the MA legend, the candles, an indicator
// pane and (per configuration) a Level-2 pane; the period segment ("日线", "周线", "月线",
// "分钟" with a popover of the minute periods), the indicator and ex-rights buttons with their
// popovers, the previous/next buttons, the dates of the first and last bars in view, and while
// the crosshair is held the cursor lines, the bar panel (in the stock page's cursor container),
// the indicator-values panel and, in portrait under VOL, the volume-average panel.
//
// What it requests, one group per refresh (its own YRKMarketDataCenter):
//   first load   2939 (until known), 2958 (ex-rights shown, day/week/month, none loaded), 2940,
//                2944 with 150 bars, 2918 with 150 and, when Level-2 can be asked (day period,
//                klineLevel2Type 1), the Level-2 pane's study (2919/2920/2928/2933)
//   refresh      the same with 1 bar (5 for the 1-minute period), merged into the held bars
//   older bars   2944/2918 and the study with 150 before the oldest held bar (the chart asks
//                when scrolled near its left edge; automatic pages warm up the longest MA)
// Replies of another code, and K-line replies of another period, are dropped. A K-line reply of
// another period re-arms the chart's loading of older bars (it would otherwise stay blocked until
// the next data); a reply of no bars does not (nothing older is there to ask for).
//
// Notifications: "KLinePush2978" (the price push, while shown: forwarded to the data observer
// and to the host's index marquee when it shows the security),
// "YRKKLineSettingChangedNotification" (indicator parameters changed: strategies rebuilt).
//
// Taps: segment -> period; indicator button -> popover of indicators (Level-2 studies and the D
// study in landscape); ex-rights button -> "前复权"/"后复权"/"除权"; a tap on the Level-2 pane
// cycles its study; a tap on the chart in portrait -> the stock page's switchTrendType; a long
// press -> crosshair, hidden 2.5 s after the finger lifts; previous/next held -> the chart moves
// by 1 bar every 0.1 s, 0.1 more per step up to 8.
//
// Making it: auto page = CMViewController::create<YRKKLineViewController>();
//   page->setTrendConfig(config); page->setStockType(t); page->setMarketType(m);
//   page->resetWithCode(code, t, m); page->switchKLineCycle(7) (optional);
//   page->controllerDidShow() / controllerDidHidden() as the stock page shows and hides it.
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CMChartFloatPanels.h"
#include "CMCursorView.h"
#include "CMKLineView.h"
#include "CMSegmentControl.h"
#include "UIKit/AlertView.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "YRKMarketViewController.h"
#include "YRKPopoverView.h"

namespace yrk {

class YRKKLineViewController : public YRKMarketViewController,
                               public CMMarketViewDelegate,
                               public CMBaseFloatPanelRootContainerDelegate,
                               public YRKPopoverViewProtocol,
                               public CMKlineVolMaFloatPanelDelegate,
                               public ui::AlertViewDelegate {
  FND_CLASS(YRKKLineViewController)

 public:
  static constexpr int kPageSize = 150;
  static constexpr double kDefaultRefreshRate = 15;
  static constexpr double kCursorHideDelay = 2.5;
  static constexpr double kMoveStepDelay = 0.1;
  static constexpr double kMaxMoveAcceleration = 8;
  static constexpr double kZoomStep = 0.3;
  static constexpr int kExRightButtonTag = 4001;
  static constexpr int kTechnicalButtonTag = 4002;
  static constexpr char kPushName[] = "KLinePush2978";
  // The first-use guide: its key in the guide records, and the tag of its cover on the window.
  static constexpr uint64_t kGuideType = 5;
  static constexpr int64_t kGuideOverlayTag = 9199;
  // Keys of the request groups.
  static constexpr char kKeySwitchLevel2[] = "SwitchLevel2";
  static constexpr char kKeyShowTecD[] = "ShowTecD";
  static constexpr char kKeySwitchEXRights[] = "SwitchEXRights";

  YRKKLineViewController();
  ~YRKKLineViewController() override;

  // Outside services the page asks (replaceable, e.g. by tests and by the application shell).
  // Whether the user holds Level-2 rights (the D study needs them; the server enforces them).
  static std::function<bool()>& level2PowerCheck();
  // Opens the Level-2 purchase page ("/level2/rmb?YRKSPECIAL=33" on the shop host setting).
  static std::function<void()>& openLevel2Purchase();
  // Records a user operation with the security's code.
  static std::function<void(int64_t, const std::string&)>& operationRecorder();

  // --- Life cycle and the stock page's calls
  void initExtendedData() override;
  void loadUIData() override;
  void vcMsgThemeChange(const fnd::Notification& notification) override;
  double refreshTimeInterval() const override;
  void resetWithCode(const std::string& code, int32_t stockType, int32_t marketType) override;
  void cleanData() override;
  void resizeViewWithStockType(int32_t stockType, int32_t marketType) override;
  void resetDatasWithStockType(int32_t stockType, int32_t marketType) override;
  void refreshMarketData() override;
  void switchKLineCycle(int cycle);
  void setHorizon(bool on);
  bool isShowingCursor() const;
  std::string currentTimeCycle() const;
  void controllerDidShow() override;
  void controllerDidHidden() override;
  void onMemoryWarnning() override;
  void hideCursor();
  // The first-use guide (portrait, once): the indicator menu open, the window covered but for
  // its last row ("参数设置").
  void showOverLayer();

  // --- Replies and pushes
  void didReceiveData(const fnd::Value& cache, const std::string& requestKey) override;
  void receiveDataError(const fnd::Value& error) override;
  void responsePushData(const fnd::Notification& notification);
  void onTecIndexCycleChange(const fnd::Notification& notification);

  // --- Chart view delegate
  bool answers(CMMarketViewDelegateMember) const override { return true; }
  double widthForAxisText(CMMarketView&) override { return axisLabelWidth; }
  gfx::Rect rectForHeaderDraw(CMMarketView&) override { return headerRect; }
  gfx::Rect rectForMainDraw(CMMarketView&) override { return mainRect; }
  gfx::Rect rectForTecDraw(CMMarketView&) override { return tecRect; }
  gfx::Rect rectForLevel2Draw(CMMarketView&) override { return level2Rect; }
  bool marketViewHorizon() override { return isHorizon(); }
  void marketViewShowCursorAtPoint(CMMarketView& view, gfx::Point point, int64_t index,
                                   const YRKDrawingItemModelPtr& model) override;
  void marketViewHideCursor(CMMarketView& view, bool isForce) override;
  void marketViewWillShowLevel2WithTag(CMMarketView& view, int tag) override;
  void marketViewZoomType(CMMarketView& view, int type) override;
  void marketViewSwitchTrendType(CMMarketView& view) override;
  void marketViewLoadMoreData(CMMarketView& view) override;
  void marketViewAfterDraw(CMMarketView& view) override { showTimeText(); }
  void marketViewBeginScroll(CMMarketView& view) override;

  // --- Panels, popovers, alert
  void floatPanelTouchAction() override { hideCursor(); }
  void willShow(CMKlineVolMaFloatPanelView&) override;
  void willHidden(CMKlineVolMaFloatPanelView&) override;
  void popViewDidSelectRowAtIndex(YRKPopoverView& popover, int index) override;
  void popViewWillHidden(YRKPopoverView& popover) override;
  void popViewCell(ui::Button& cell, int index) override;
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;

  // --- Actions (buttons and segment; the ui::test driver reaches them through taps)
  void segmentActionAtIndex(int64_t index, int state);
  void showKLinePopupMenu(ui::Button& sender);
  void swithExRight(int type);
  void klineMove(ui::Button& sender);
  void klinePage(ui::Button& sender);
  void moveKLine();
  void loadMoreData();
  void requestLevelDataWithTag(int tag, bool force);
  void showTimeText();
  void showTecCycleText(int code);

  // --- Fields
  int tecType() const { return tecType_; }
  int erType() const { return erType_; }
  int klineCycleType() const { return klineCycleType_; }
  void setKlineCycleType(int cycle);
  int morePageCount() const { return morePageCount_; }
  double moveAcceleration() const { return moveAcceleration_; }
  int level2EndDate() const { return level2EndDate_; }
  int level2ReqNum() const { return level2ReqNum_; }
  double volMaHeight() const { return volMaHeight_; }
  const std::vector<YRKDrawingItemModelPtr>& datas() const { return datas_; }
  const std::shared_ptr<YRKDataProviderContext>& context() const { return context_; }
  const std::shared_ptr<CMNewKLineView>& klineView() const { return klineView_; }
  const std::shared_ptr<YRKEnlargeButton>& prevPage() const { return prevPage_; }
  const std::shared_ptr<YRKEnlargeButton>& nextPage() const { return nextPage_; }
  const std::shared_ptr<YRKEnlargeButton>& exRightButton() const { return exRightButton_; }
  const std::shared_ptr<YRKEnlargeButton>& technicalButton() const { return technicalButton_; }
  const std::shared_ptr<ui::Label>& tecCycle() const { return tecCycle_; }
  const std::shared_ptr<CMCursorView>& horizonCursor() const { return horizonCursor_; }
  const std::shared_ptr<CMCursorView>& verticalCursor() const { return verticalCursor_; }
  const std::shared_ptr<CMKlineStockFloatPanelView>& floatPanel() const { return floatPanel_; }
  const std::shared_ptr<CMKLineStockTecFloatPanelView>& midFloatPanel() const { return midFloatPanel_; }
  const std::shared_ptr<CMKlineVolMaFloatPanelView>& volMaPanel() const { return volMaPanel_; }
  const std::shared_ptr<ui::Label>& leftDateLabel() const { return leftDateLabel_; }
  const std::shared_ptr<ui::Label>& rightDateLabel() const { return rightDateLabel_; }
  const std::shared_ptr<ui::Label>& midFloatTime() const { return midFloatTime_; }
  const std::shared_ptr<CMSegmentControl>& segmentView() const { return segmentView_; }
  const std::shared_ptr<ui::AlertView>& level2Alert() const { return level2Alert_; }

  // Titles of the codes ("VOL" ... "DMA", "D信号"); empty for others.
  static std::string tecTitleForCode(int code);
  // The code of a menu title; 0 for other titles.
  static int codeForTecTitle(const std::string& title);
  // A bar date as the labels ("yyyy/MM/dd" or "dd HH:mm") and the cursor ("yyMMdd" or
  // "dd HH:mm") show it: day, week and month bars are YYYYMMDD, minute bars packed.
  static std::string dateText(int32_t date, int cycle, bool shortYear);

 private:
  bool isMinuteCycle() const { return klineCycleType_ < 7; }
  bool canRequestLevel2() const;
  bool showsExRight() const;
  bool isMainIndex() const;
  int storedLevel2Type() const;
  void storeLevel2Type(int type);
  void record(int64_t operation);
  void level2ViewRequest(int tag, int32_t endDate, int reqNum, bool addOperation, bool force);
  int computeMorePageCount() const;
  void postponeTimer();
  void setTechnicalTitle(const std::string& title);
  void cancelDelayedHide();
  void scheduleDelayedHide();
  void showPopover(std::vector<std::string> titles, gfx::Size cell, int rows, int columns, gfx::Point arrow,
                   int direction, int tag);
  std::shared_ptr<ui::Button> makeMenuButton(const std::string& title, int tag);
  void applyColors();

  int tecType_ = kCMTecVOL;
  int erType_ = 2;
  double moveAcceleration_ = 1.0;
  int moveKLineType_ = 0;
  int level2EndDate_ = 0;
  int level2ReqNum_ = 0;
  double headerHeight_ = 30;
  double volMaHeight_ = 20;
  int morePageCount_ = 0;
  int klineCycleType_ = 7;
  int popoverTag_ = -1;
  // Delayed actions are cancelled by moving these on.
  uint64_t hideGeneration_ = 0;
  uint64_t moveGeneration_ = 0;
  bool pushRegistered_ = false;
  std::shared_ptr<YRKDataProviderContext> context_;
  std::vector<YRKDrawingItemModelPtr> datas_;
  std::shared_ptr<CMNewKLineView> klineView_;
  std::shared_ptr<YRKEnlargeButton> prevPage_, nextPage_, exRightButton_, technicalButton_;
  std::shared_ptr<ui::Label> tecCycle_, leftDateLabel_, rightDateLabel_, midFloatTime_;
  std::shared_ptr<CMCursorView> horizonCursor_, verticalCursor_;
  std::shared_ptr<CMKlineStockFloatPanelView> floatPanel_;
  std::shared_ptr<CMKLineStockTecFloatPanelView> midFloatPanel_;
  std::shared_ptr<CMKlineVolMaFloatPanelView> volMaPanel_;
  std::shared_ptr<CMSegmentControl> segmentView_;
  std::shared_ptr<ui::AlertView> level2Alert_;
};

}  // namespace yrk
