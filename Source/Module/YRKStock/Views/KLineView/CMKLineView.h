#pragma once
// CMKLineView: the scrolling, zoomable candlestick chart of the stock page, and CMNewKLineView,
// the variant the K-line page creates (labels on the right, the second volume pane, its own
// frame lines and cursor area).
//
// What it shows: the MA legend (header), the candles with the main strategy's curves (MA, BOLL or
// the D study), one indicator pane and one Level-2 pane chosen by code, and over the candles the
// buy/sell points, the ex-rights marks and the high/low tips. Indicator codes:
//   1 VOL  2 MACD  3 KDJ  4 RSI  5 BIAS  6 CCI  7 DDX  8 DDY  9 DDZ  10 main funds  11 BS points
//   12 BOLL (main)  13 W&R  14 DMA  4099 D study (main; MA while Level-2 is off)
// 12 and 4099 occupy the candles; the indicator pane then shows tecTypeForBOLL (VOL, or MACD for
// the indexes of markets 1, 2 and 8). The Level-2 pane cycles 7, 8, 9, 10, 11.
//
// Data: setDatas takes the page's items (oldest first), classifies the change (first data,
// period changed, newer or older items, same count), sizes the content, hands each pane a model
// over the items and runs the one pass of every strategy (ex-rights, candle kind, volume kind,
// main, indicator, second volume, Level-2). It does not redraw: the page follows with
// reloadData. Strategies and panes are replaced only when the wanted class differs.
//
// Scrolling: the content is as wide as the items plus the label column (at least the view + 1);
// the visible index range follows the content offset. Within 30 % of the view's width from the
// left edge the delegate is asked once for older items (marketViewLoadMoreData) until the next
// setDatas (or the page clears isLoadingData). Deceleration 0.2, no bounce, no indicators.
//
// Pinch: every 0.08 of scale (fingers apart, item width up to 13) or 0.04 (together, item
// width above 1) the delegate is told marketViewZoomType 2 (wider) or 1 (narrower); it changes
// the item width, the view keeps the left end, the newest items or the right edge in view.
//
// Delegate calls (the page): the rectangles and label width (CMMarketView), marketViewHorizon,
// marketViewBeginScroll, marketViewAfterDraw (once per paint), marketViewHideCursor,
// marketViewZoomType and marketViewLoadMoreData, each only when the page answers it.
//
// Make the views with CMKLineView::make<CMNewKLineView>(frame): the recognisers and the scroll
// and drawing hooks need the view's shared pointer. Main thread; redraw from any thread.

#include <cstdint>
#include <memory>
#include <vector>

#include "CMChartDrawings.h"
#include "CMMarketView.h"
#include "UIKit/PinchGestureRecognizer.h"
#include "UIKit/ScrollView.h"
#include "YRKEXRighsDataStrategy.h"
#include "YRKKLineTypeStrategy.h"

namespace yrk {

// Kinds of change of the item list (setDatas).
enum CMKLineDataChange : int {
  kCMKLineDataUnchanged = 0,
  kCMKLineDataFirst = 1,
  kCMKLineDataZoom = 2,
  kCMKLineDataResize = 3,
  kCMKLineDataNewer = 4,
  kCMKLineDataCycleChanged = 5,
  kCMKLineDataOlder = 6,
};

// Indicator codes of the indicator and Level-2 panes.
enum CMKLineTecCode : int {
  kCMTecVOL = 1,
  kCMTecMACD = 2,
  kCMTecKDJ = 3,
  kCMTecRSI = 4,
  kCMTecBIAS = 5,
  kCMTecCCI = 6,
  kCMTecDDX = 7,
  kCMTecDDY = 8,
  kCMTecDDZ = 9,
  kCMTecMAINMEM = 10,
  kCMTecBS = 11,
  kCMTecBOLL = 12,
  kCMTecWR = 13,
  kCMTecDMA = 14,
  kCMTecDStudy = 4099,
};

class CMKLineView : public CMMarketView, public YRKDrawingDelegate, public ui::ScrollViewDelegate {
  FND_CLASS(CMKLineView)

 public:
  static constexpr double kDecelerationRate = 0.2;
  static constexpr double kLoadMoreFraction = 0.3;
  static constexpr double kMaxZoomItemWidth = 13;
  static constexpr double kMinZoomItemWidth = 1;
  static constexpr uint32_t kFrameLineColorID = 417;

  template <class T = CMKLineView>
  static std::shared_ptr<T> make(const gfx::Rect& frame) {
    auto view = CMMarketView::create<T>(frame);
    view->installKLineHooks();
    return view;
  }

  explicit CMKLineView(const gfx::Rect& frame = {});
  ~CMKLineView() override;

  // --- Items and indicators
  void setDatas(std::vector<YRKDrawingItemModelPtr> datas) override;
  void resetWithStockTypeMarketType(int stockType, int marketType) override;
  void resetWhenChangeCycle();
  void switchTechnical(int code) override;
  void switchLevel2(int code) override;
  int nextLevel2Tag(int code) override { return code + 1 > kCMTecBS ? kCMTecDDX : code + 1; }
  void calculateTecData();
  void updateTecCycle();
  void exRightsWithModelsType(std::vector<std::shared_ptr<YRKEXRightsModel>> models, int type);
  void exRightsWithType(int type);
  void clearEXRightsData();
  bool isNoEXRightsData() const { return exrightsStrategy_->EXRightsData().empty(); }

  // --- Layout and scrolling
  void resize() override;
  void resetContentSizeWithDataChangeType(int changeType);
  virtual void resetContentOffset();
  void calculateFromAndToIndexWithContentOffset(double offsetX);
  void setContentOffsetWhenOffsetChange(int64_t count);
  gfx::Point convertToOffsetPoint(gfx::Point point) override { return {point.x - contentOffset().x, point.y}; }
  bool isHorizonView() const;
  void setContext(const std::shared_ptr<YRKDataProviderContextProtocol>& context);
  void updateColors() override;

  // --- Gestures, scrolling and painting hooks
  void scaleKLine(ui::GestureRecognizer& recognizer);
  void scrollViewWillBeginDragging(ui::ScrollView&) override;
  void scrollViewDidScroll(ui::ScrollView&) override;
  void drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) override;
  void completeDrawing(YRKDrawing& drawing, const gfx::Rect& rect) override;
  virtual void drawAxis(const gfx::Rect& rect, gfx::Context& ctx);

  // --- Fields
  bool disableExRights() const { return disableExRights_; }
  void setDisableExRights(bool on) { disableExRights_ = on; }
  bool disableLevel2() const { return disableLevel2_; }
  void setDisableLevel2(bool on);
  bool enableAdditionDrawing() const { return enableAdditionDrawing_; }
  void setEnableAdditionDrawing(bool on) { enableAdditionDrawing_ = on; }
  bool isLoadingData() const { return isLoadingData_; }
  void setIsLoadingData(bool on) { isLoadingData_ = on; }
  int tecTypeForBOLL() const { return tecTypeForBOLL_; }
  bool isCycleChanged() const { return isCycleChanged_; }
  int64_t oldDataCount() const { return oldDataCount_; }
  double kLineScale() const { return kLineScale_; }
  const std::shared_ptr<CMVolumeDrawing>& additionDrawing() const { return additionDrawing_; }
  const std::shared_ptr<CMBSPointDrawing>& bsDrawing() const { return bsDrawing_; }
  const std::shared_ptr<CMKlineExRightsDrawing>& exRightDrawing() const { return exRightDrawing_; }
  const std::shared_ptr<CMTipDrawing>& tipDrawing() const { return tipDrawing_; }
  const std::shared_ptr<YRKEXRighsDataStrategy>& exrightsStrategy() const { return exrightsStrategy_; }
  const std::shared_ptr<ui::PinchGestureRecognizer>& pinchRecognizer() const { return pinch_; }
  const std::shared_ptr<YRKKLineColorProvider>& colorProvider() const { return colorProvider_; }

 protected:
  void installKLineHooks();
  // Runs `change` with the scroll hooks detached (size and offset changes send no scroll event).
  template <class F>
  void withoutScrollDelegate(F&& change) {
    setDelegate(nullptr);
    change();
    setDelegate(selfAsScrollDelegate());
  }
  std::shared_ptr<ui::ScrollViewDelegate> selfAsScrollDelegate();
  // Hands the main rectangle to the drawings over the candles.
  void placeOverlayDrawings();
  // Replaces `old` by a new pane of the code's class (a no-op when the class is the same) and
  // answers the pane in place.
  std::shared_ptr<CMBaseContainer> replacePane(const std::shared_ptr<CMBaseContainer>& old, int code,
                                               const std::shared_ptr<YRKTecIndexLineDataStrategyProtocol>& strategy);
  double axisTextWidth() const;

  std::shared_ptr<YRKKLineColorProvider> colorProvider_;
  std::shared_ptr<CMBSPointDrawing> bsDrawing_;
  std::shared_ptr<CMKlineExRightsDrawing> exRightDrawing_;
  std::shared_ptr<CMTipDrawing> tipDrawing_;
  std::shared_ptr<CMVolumeDrawing> additionDrawing_;
  std::shared_ptr<YRKTecIndexLineDataStrategyProtocol> additionStrategy_;
  std::shared_ptr<YRKKLineTypeStrategy> klineTypeStrategy_;
  std::shared_ptr<YRKVolumeTypeStrategy> volTypeStrategy_;
  std::shared_ptr<YRKEXRighsDataStrategy> exrightsStrategy_;
  std::shared_ptr<ui::PinchGestureRecognizer> pinch_;
  double kLineScale_ = 0;
  int tecTypeForBOLL_ = kCMTecVOL;
  bool isCycleChanged_ = false;
  int64_t oldDataCount_ = 0;
  bool disableExRights_ = false;
  bool disableLevel2_ = false;
  bool enableAdditionDrawing_ = false;
  bool isLoadingData_ = false;
};

class CMNewKLineView : public CMKLineView {
  FND_CLASS(CMNewKLineView)

 public:
  static constexpr uint32_t kFrameLineColorID = 18;
  // The axis-Y of the candles stops this much above the pane's bottom (the dates row).
  static constexpr double kMainAxisShortening = 9;

  explicit CMNewKLineView(const gfx::Rect& frame = {});

  void resize() override;
  void resetContentOffset() override;
  void drawAxis(const gfx::Rect& rect, gfx::Context& ctx) override;
  gfx::Rect cursorRegion() const override {
    return {mainRect().x(), mainRect().y() + 1, mainRect().width(), mainRect().height() - 11};
  }
  bool isPointAtCursorTriggerArea(gfx::Point point) const override;
};

// The indicator pane's strategy and pane for a code (null for codes without one).
std::shared_ptr<YRKTecIndexLineDataStrategyProtocol> CMKLineStrategyForCode(int code);
std::shared_ptr<CMBaseContainer> CMKLinePaneForCode(int code);

}  // namespace yrk
