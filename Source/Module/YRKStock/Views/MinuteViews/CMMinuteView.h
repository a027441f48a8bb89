#pragma once
// The minute (time-share) chart views.
//
// CMMinuteView: the full minute chart of the stock page. Panes: the price pane (CMMinuteDrawing,
// price and average lines, with the theme's minute line width), the lower pane (volume bars or a
// Level-2 study) and the Level-2 pane; no header. One YRKMinuteColorProvider colours all three.
// The view never asks for data: its host (the minute page) is its CMMarketViewDelegate, gives it
// the shared geometry context (item width 1), the pane rectangles and the axis-label width, the
// minute model (setData), the Level-2 models (setLevel2DataLevel2Tag) and calls resize and
// reloadData.
//
//   x geometry   before every paint: the day's totalDataCount slots spread evenly over the price
//                pane: startLocation = main x + 1, itemPadding = (main width - 2) / (slots - 1)
//                - 1 (0 with fewer than 2 slots), fromIndex 0, toIndex = last item received. A
//                chart with 10 minutes received covers the left 10 slots only.
//   layout       minuteType 2 in portrait: price pane of drawing type 2 and the labels of all
//                panes on the right; otherwise type 1 and labels on the left.
//   grid         under the panes: minuteType 2 -> the stock grid in landscape, the index grid in
//                portrait; 1 -> the stock grid; other -> the plain grid (see drawAxisWithRect).
//   studies      one number space for the lower and the Level-2 pane:
//                  0 "成交量"   YRKMinuteVolDataStrategy        CMMinuteVolDrawing (lower only)
//                  1 "主力动向" YRKMinDifferDataStrategy        CMMinuteDifferDrawing
//                  2 "分时DDX"  YRKDDXDataStrategy              CMMinuteDDXDrawing
//                  3 "买卖总量" YRKTotalBuySellVolDataStrategy  CMMinuteTotalBuySellDrawing
//                switchTechnical (lower) and switchLevel2 replace a pane's drawing and strategy
//                only when the wanted class differs; a new drawing takes the old one's frame,
//                axis side, colours, model, context and layout, at the old one's place. A study
//                of 1 to 3 in either pane sets level2Tag, so the host's Level-2 models for it are
//                taken; a Level-2 model fills the same minute items both panes paint.
//   tap          on the Level-2 pane (the base's gesture): 1 -> 2 -> 3 -> 1.
//
// CMMinMinuteView: the compact chart of the mini minute chart: the same panes, a gradient under
// the price line (theme colour 40315, index scale) and a plain solid grid in 40311; layout
// leaves drawing type and label side alone.
//
// Make them with CMMarketView::create<T>(frame). Main thread; redraw from any thread.

#include <memory>

#include "CMChartDrawings.h"
#include "CMMarketView.h"
#include "YRKMinuteColorProvider.h"
#include "YRKMinuteVolDataStrategy.h"

namespace yrk {

// Grid and axis style of a minute chart.
enum CMMinuteType : int {
  kCMMinuteTypePlain = 0,
  kCMMinuteTypeStock = 1,
  kCMMinuteTypeIndex = 2,
};

// Studies of the lower and Level-2 panes.
enum CMMinuteStudy : int {
  kCMMinuteStudyVolume = 0,
  kCMMinuteStudyMainMoney = 1,
  kCMMinuteStudyDDX = 2,
  kCMMinuteStudyTotalBuySell = 3,
};

class CMMinuteView : public CMMarketView {
  FND_CLASS(CMMinuteView)

 public:
  static constexpr uint32_t kIndexGridColorID = 18;
  static constexpr uint32_t kPlainGridColorID = 417;

  explicit CMMinuteView(const gfx::Rect& frame = {});

  // Security type 0 (index): the index-scaled price strategy; any other: the plain one. The
  // strategy object stays when its class is already the wanted one. The market is not used.
  void resetWithStockTypeMarketType(int stockType, int marketType) override;

  int minuteType() const { return minuteType_; }
  void setMinuteType(int type) { minuteType_ = type; }
  int totalDataCount() const { return totalDataCount_; }
  void setTotalDataCount(int count) { totalDataCount_ = count; }

  // The price pane gets the model, the lower pane a model over the same items, the volume
  // strategy the previous close. Null clears all three panes and the items.
  void setData(const std::shared_ptr<YRKDrawingMinuteModel>& model);
  std::shared_ptr<YRKDrawingMinuteModel> data() const;
  // Landscape; also the price pane's layout.
  void setHorizon(bool on);

  void switchTechnical(int study) override;
  void switchLevel2(int study) override;
  int nextLevel2Tag(int study) override;
  void resize() override;
  void updateColors() override;
  void resetFromAndToIndexForContext() override;
  void drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) override;
  // The grid under the panes, in a saved graphics state.
  virtual void drawAxisWithRect(const gfx::Rect& rect, gfx::Context& ctx);

  const std::shared_ptr<YRKMinuteColorProvider>& colorProvider() const { return colorProvider_; }
  std::shared_ptr<CMMinuteDrawing> minuteDrawing() const;

 protected:
  // The price pane's strategy for a security type.
  virtual void setMainStrategyForStockType(int stockType);
  // The Level-2 pane is shown (its frame is not empty).
  bool level2Shown() const;

 private:
  void replacePane(std::shared_ptr<CMBaseContainer> current, std::shared_ptr<CMBaseContainer> next,
                   const std::shared_ptr<YRKTecIndexLineDataStrategyProtocol>& strategy, bool lower);

  std::shared_ptr<YRKMinuteColorProvider> colorProvider_ = std::make_shared<YRKMinuteColorProvider>();
  int minuteType_ = kCMMinuteTypePlain;
  int totalDataCount_ = 0;
  float lastClose_ = 0;
};

class CMMinMinuteView : public CMMinuteView {
  FND_CLASS(CMMinMinuteView)

 public:
  static constexpr uint32_t kGradientColorID = 40315;
  static constexpr uint32_t kGridColorID = 40311;

  explicit CMMinMinuteView(const gfx::Rect& frame = {});
  void updateColors() override;
  void resize() override;
  void drawAxisWithRect(const gfx::Rect& rect, gfx::Context& ctx) override;

 private:
  void applyGradientColors();
};

}  // namespace yrk
