#pragma once
// YRKMinuteViewController: the time-share (minute) page of the stock page.
//
// What it shows: the minute chart (CMMinuteView: price and average lines, volume or a Level-2
// study below, a Level-2 pane in portrait for securities with Level-2 studies), the right column
// (the right panel of the configuration's rightInfoClazz, the Level-1 panel turned Level-2 with
// Level-2 rights; a third of the width in portrait when rightType is not 0, 111 points in
// landscape; with automatic refresh off - free Hong Kong quotes - it shows its manual-refresh
// button, whose reply or failed round ends its wait), the Level-2 order-queue strip (Level-2
// column only), the cursor
// lines and the cursor value panel (in the host's cursor container), the volume tip, the
// rise/fall and capital strips, the zoom button that hides the right column, the landscape study
// button and the first-use tip "点击切换到K线" (while "SwitchTrendCount" is at most 1).
//
// How the stock page drives it: create it (CMViewController::create<YRKMinuteViewController>()),
// setTrendConfig, the three delegates, setHorizon, give its view its frame, then resetWithCode
// (the security; stockType and marketType are stored too; the layout follows the view's frame,
// so a later frame change wants resizeViewWithStockType); controllerDidShow / controllerDidHidden
// as the "分时" segment shows and hides; controllerReleaseResources when it leaves;
// onMemoryWarnning; endTimer before release. It reports to the host's dataObserver (static data,
// detail model, pushed price, each refresh sent), cursorDelegate (cursor item, cursor hidden)
// and popoverDelegate (cursor container, switch to K-line, landscape, cell height).
//
// What it requests, one group per refresh ("RefreshMinuteVirud"), in this order: 2939 (and the
// ticks 2941 from -1, count -17, for a stock column) until the static data came; 2987 / 2994 /
// 2206 by the detail kind; 2965 and 2955 (capital flows) for a main index, else 2955 for kinds 0
// and 7; 2940; 2942 from the minutes already held; the Level-2 minute study of the chart (2923
// main money, 2922 DDX, 2924 total buy/sell) for configurations with studies; the right
// column's requests in full until the first push of the security arrived and on every tenth
// refresh a correction. The refresh timer runs at "KeyForMinutesRefreshRate" seconds (15), the
// Level-2 timer every 3 s (2204 and 2915 on the handicap, 2917 with the last queue id) while the
// page is shown and the security has Level-2 data.
//
// Pushes: "MinutePush2978" (push type 2978) between show and hide; a packet of exactly one row of
// the page's code renews the ticks (field set 152064) or the handicap (1072697345), the last
// minute's close, the host's price and the host's index marquee when it shows the security. New
// minutes come with the next refresh.
//
// Replies: a group whose static data names another code is ignored whole; every packet is used
// only when it is of its class. The minute line is asked from the last minute held (it may still
// be forming) and merged; a reply that starts before it (the day's line started over) restarts
// the page's data and is not drawn.
//
// Entry points for the ui::test driver: the chart (minView), its long press (cursor, value
// panel) and taps (Level-2 pane: next study; price and lower panes: switch to K-line), the right
// column (its tabs or a tap on it), the zoom button ("minute-zoom"), the study button ("minute-study") and its menu.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CMCursorView.h"
#include "CMMinutePageParts.h"
#include "CMMinuteView.h"
#include "YRKDrawingItemModel+Creation.h"
#include "YRKMarketViewController.h"
#include "SelfStockPopView.h"
#include "YRKPopoverView.h"

namespace ui {
class Button;
class Label;
}  // namespace ui

namespace yrk {

class ProductListItem;

class YRKMinuteViewController : public YRKMarketViewController,
                                public CMMarketViewDelegate,
                                public YRKMinuteRightColumnDelegate,
                                public YRKMinuteQueueStripDelegate,
                                public YRKPopoverViewProtocol,
                                public SelfStockPopViewDelegate {
  FND_CLASS(YRKMinuteViewController)

 public:
  static constexpr double kLevel2RefreshInterval = 3.0;
  static constexpr double kCursorHideDelay = 2.5;
  static constexpr int32_t kPushType = 2978;
  static constexpr int32_t kFieldQuote = 4096;
  static constexpr int32_t kFieldHandicap = 1072697345;  // 0x3FF01001
  static constexpr int32_t kFieldTicks = 152064;         // 0x25200
  static constexpr int32_t kTickBegin = -1, kTickCount = -17;
  static constexpr size_t kMaxPushedTicks = 15;
  static constexpr char kPushName[] = "MinutePush2978";
  static constexpr char kRefreshKey[] = "RefreshMinuteVirud";
  static constexpr char kRemoveTipNotification[] = "RemoveMinuteTipNotif";
  static constexpr char kSwitchTrendCountKey[] = "SwitchTrendCount";

  // The page with the panels of `parts` (the real panels by default).
  explicit YRKMinuteViewController(YRKMinutePageParts parts = YRKMinutePageParts::panels());
  ~YRKMinuteViewController() override;

  // Whether the logged-in user holds Level-2 rights (DLUserManagement's isLevel2Power).
  static bool isLevel2Power();

  // Quick trade from the handicap: the order page to open (0 buy, 1 sell) for the code, with the
  // pressed level's price as the order's price. installMarqueeToolBar installs it; none: nothing opens.
  using QuickTradeHandler = std::function<void(int direction, const std::string& code, const std::string& price)>;
  static void setQuickTradeHandler(QuickTradeHandler handler);
  static constexpr int64_t kQuickTradeOverlayTag = 9199;

  // --- Base hooks
  void initExtendedData() override;
  void loadUIData() override;
  void vcMsgThemeChange(const fnd::Notification& notification) override;
  double refreshTimeInterval() const override;
  void resetWithCode(const std::string& code, int32_t stockType, int32_t marketType) override;
  void cleanData() override;
  void refresh() override;
  void onMemoryWarnning() override;
  void controllerDidShow() override;
  void controllerDidHidden() override;
  void resizeViewWithStockType(int32_t stockType, int32_t marketType) override;
  void refreshMarketData() override;
  void didReceiveData(const fnd::Value& cache, const std::string& requestKey) override;
  // A round that brought nothing also ends the right panel's wait (its refresh button).
  void receiveDataError(const fnd::Value& error) override;
  void endTimer() override;

  // --- Operations of the stock page
  bool isShowingCursor() const;
  bool isRightPan() const;
  gfx::Rect rectOfPanAtIndex(int32_t index) const;
  void hideCursor();
  void showHorzion();
  void removeMinuteTip();
  // The turn to the other orientation: chart and right column fade to 0.1 while sliding out
  // sideways (0.3 s), then come back to their frames at full alpha (0.3 s).
  void animateWhenOrientation();

  // --- Refresh parts
  void refreshMarketLevel2Data();
  // The right column's requests for `tag` (only with totalRequest).
  void rightViewRequestWithTag(int32_t tag, bool totalRequest);
  void correctMinuteData();
  void responsePushData(const fnd::Notification& notification);
  // Listens to "MinutePush2978" (once) / stops listening.
  void startPushObserver();
  void stopPushObserver();
  void zoomAction();
  void showStudyMenu();

  // --- CMMarketViewDelegate
  bool answers(CMMarketViewDelegateMember member) const override;
  double widthForAxisText(CMMarketView&) override { return axisLabelWidth; }
  gfx::Rect rectForMainDraw(CMMarketView&) override { return mainRect; }
  gfx::Rect rectForTecDraw(CMMarketView&) override { return tecRect; }
  gfx::Rect rectForLevel2Draw(CMMarketView&) override { return level2Rect; }
  void marketViewShowCursorAtPoint(CMMarketView& view, gfx::Point point, int64_t index,
                                   const YRKDrawingItemModelPtr& model) override;
  void marketViewHideCursor(CMMarketView& view, bool isForce) override;
  void marketViewWillShowLevel2WithTag(CMMarketView& view, int tag) override;
  void marketViewSwitchTrendType(CMMarketView& view) override;

  // --- Right column, queue strip, study menu
  void rightViewWillShowSubViewWithTag(int32_t tag) override;
  void rightViewActionWithType(int32_t type) override;
  void rightViewLongPressAtRegion(const gfx::Rect& region, const std::shared_ptr<YRKDrawingPanModel>& panModel,
                                  bool isAsk) override;
  void level2QueueViewExpand(bool expanded) override;
  // The trade pop's buttons: 4 buy, 3 and 5 sell, others nothing; the overlay goes first.
  void selfStockPopViewSelectType(int type);
  // The trade pop (a SelfStockPopView in trade mode) reports its buttons here.
  bool answersSelfStockPopViewSelectType() const override { return true; }
  void selfStockPopViewSelectType(SelfStockPopView&, int type, const ui::IndexPath&) override {
    selfStockPopViewSelectType(type);
  }
  void popViewDidSelectRowAtIndex(YRKPopoverView& popover, int index) override;

  // --- Fields
  bool isZoomOut() const { return isZoomOut_; }
  bool needReqPush() const { return needReqPush_; }
  int32_t refreshCounter() const { return refreshCounter_; }
  void setRefreshCounter(int32_t counter) { refreshCounter_ = counter; }
  int32_t queueId() const { return queueId_; }
  int32_t minuteEndPos() const { return minuteEndPos_; }
  bool enableSuperPower() const { return enableSuperPower_; }
  const std::shared_ptr<fnd::Timer>& level2Timer() const { return level2Timer_; }
  const std::shared_ptr<CMMinuteView>& minView() const { return minView_; }
  const std::shared_ptr<YRKDataProviderContext>& context() const { return context_; }
  const std::shared_ptr<YRKMinuteRightColumn>& rightInfoView() const { return rightInfoView_; }
  const std::shared_ptr<YRKMinuteQueueStrip>& level2QueueView() const { return level2QueueView_; }
  const std::shared_ptr<YRKMinuteCursorPanel>& floatPanel() const { return floatPanel_; }
  const std::shared_ptr<YRKMinuteVolumeTip>& volumeTipView() const { return volumeTipView_; }
  const std::shared_ptr<YRKMinuteFigureStrips>& figureStrips() const { return figureStrips_; }
  const std::shared_ptr<CMCursorView>& horizonCursor() const { return horizonCursor_; }
  const std::shared_ptr<CMCursorView>& verticalCursor() const { return verticalCursor_; }
  const std::shared_ptr<ui::Button>& technicalButton() const { return technicalButton_; }
  const std::shared_ptr<ui::Button>& zoomBtn() const { return zoomBtn_; }
  const std::shared_ptr<ui::View>& minuteTip() const { return minuteTip_; }
  const YRKDrawingItemList& datas() const { return datas_; }
  const std::shared_ptr<ProductListItem>& lastItem() const { return lastItem_; }
  // The price of the last long-pressed handicap level, as the order page gets it.
  const std::string& tradePrice() const { return tradePrice_; }

  // The handicap of 20 empty levels shown before the first data (made once).
  static const YRKPanModelList& defaultPanData();

 private:
  void ensureViews();
  void layoutPortrait(double w, double h);
  void layoutLandscape(double w, double h);
  void layoutCursors();
  void resetRightColumn();
  std::string rightColumnClass() const;
  int32_t rightTag() const;
  void registerPush(int32_t fieldSet);
  void addLevel2MinuteRequest(int tag, int32_t beginPos);
  int preferredLevel2Study() const;
  void applyStaticData(const fnd::Value& cache, bool& stop);
  void applyDynamicData(const fnd::Value& cache);
  void applyMinuteLine(const fnd::Value& cache);
  void applyHandicap(const fnd::Value& cache);
  void applyPushItem(const std::shared_ptr<ProductListItem>& item);
  void scheduleCursorHide();
  void cancelCursorHide();
  void updateZoomImage();
  void record(int64_t operation);

  YRKMinutePageParts parts_;
  bool isZoomOut_ = false;
  bool needReqPush_ = true;
  int32_t refreshCounter_ = 0;
  int32_t queueId_ = 0;
  bool enableSuperPower_ = false;
  int32_t minuteEndPos_ = 0;
  bool pushObserved_ = false;
  std::shared_ptr<fnd::Timer> level2Timer_;
  std::shared_ptr<fnd::Timer> cursorHideTimer_;
  std::shared_ptr<YRKDataProviderContext> context_;
  std::shared_ptr<CMMinuteView> minView_;
  std::shared_ptr<YRKMinuteRightColumn> rightInfoView_;
  std::shared_ptr<YRKMinuteQueueStrip> level2QueueView_;
  std::shared_ptr<YRKMinuteCursorPanel> floatPanel_;
  std::shared_ptr<YRKMinuteVolumeTip> volumeTipView_;
  std::shared_ptr<YRKMinuteFigureStrips> figureStrips_;
  std::shared_ptr<CMCursorView> horizonCursor_, verticalCursor_;
  std::shared_ptr<ui::Button> technicalButton_, zoomBtn_;
  std::shared_ptr<ui::View> minuteTip_;
  std::shared_ptr<YRKPopoverView> studyMenu_;
  YRKDrawingItemList datas_;
  std::shared_ptr<ProductListItem> lastItem_;
  std::string tradePrice_;
};

}  // namespace yrk
