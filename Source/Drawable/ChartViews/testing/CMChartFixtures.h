#pragma once
// Chart fixtures for the tests, goldens and benchmarks of the pane drawings: a K-line pane set
// (MA legend, candles with four moving averages, then the indicator panes asked for) and a
// time-share price pane, on root views, fed from the seeded series of the indicator tests.
//
// The panes share one geometry context whose visible range ends at the newest item, the way a
// K-line view scrolled to its end shows it; each pane keeps its own model (its own range) over
// the same items. Header only, for test programs and benchmarks.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "CMChartDrawings.h"
#include "YRKKLineDataStrategy.h"
#include "YRKKLineTypeStrategy.h"
#include "YRKMinuteDataStrategy.h"
#include "YRKOscillatorStrategies.h"
#include "YRKRootContainers.h"
#include "testing/YRKIndicatorSeries.h"

namespace yrk::test {

enum class CMIndicatorPane { VOL, MACD, KDJ };

struct CMKLinePaneSet {
  std::shared_ptr<YRKViewRootContainer> root;
  std::shared_ptr<YRKDataProviderContext> context;
  std::shared_ptr<YRKKLineColorProvider> colors;
  std::vector<YRKDrawingItemModelPtr> items;
  std::shared_ptr<CMKLineHeaderDrawing> header;
  std::shared_ptr<CMKLineDrawing> main;
  std::vector<std::shared_ptr<CMBaseContainer>> indicators;
  // Strategies, in the order of the pass.
  std::shared_ptr<YRKKLineTypeStrategy> kLineType = std::make_shared<YRKKLineTypeStrategy>();
  std::shared_ptr<YRKVolumeTypeStrategy> volumeType = std::make_shared<YRKVolumeTypeStrategy>();
  std::vector<std::shared_ptr<YRKTecIndexLineDataStrategyProtocol>> strategies;

  // The pass over every item (what a chart view runs when its items change).
  void travel() {
    YRKDataTravel::Travelers t;
    t.kLineType = kLineType.get();
    t.volumeType = volumeType.get();
    YRKDataTraveler* slots[] = {nullptr, nullptr, nullptr, nullptr};
    for (size_t i = 0; i < strategies.size() && i < 4; ++i) slots[i] = strategies[i].get();
    t.main = slots[0];
    t.indicator = slots[1];
    t.addition = slots[2];
    t.level2 = slots[3];
    YRKDataTravel(t).travel(YRKModelDatas(items.data(), items.size()));
  }
};

inline std::shared_ptr<YRKDrawingComplexModel> modelOver(const std::vector<YRKDrawingItemModelPtr>& items,
                                                         int precision) {
  auto model = std::make_shared<YRKDrawingComplexModel>();
  model->setItems(items);
  model->setPrecision(precision);
  return model;
}

// A view of `size` points: a 16-point legend, the candles, then the indicator panes (each
// `indicatorHeight` high) at the bottom, labels in a 50-point column on the left.
inline CMKLinePaneSet makeKLinePaneSet(gfx::Size size, size_t itemCount, uint64_t seed,
                                       const std::vector<CMIndicatorPane>& panes, double indicatorHeight) {
  constexpr double kAxisWidth = 50, kHeaderHeight = 16;
  CMKLinePaneSet set;
  // The newest 400 bars are the same whatever the count (more than any screen shows).
  set.items = makeIndicatorItems(makeIndicatorSeriesEndingWith(itemCount, 400, seed));
  set.root = std::make_shared<YRKViewRootContainer>(gfx::Rect{{0, 0}, size});
  set.context = std::make_shared<YRKDataProviderContext>();
  set.context->setPrecision(2);
  set.colors = std::make_shared<YRKKLineColorProvider>();
  const gfx::Rect plot{kAxisWidth, 0, size.width - kAxisWidth - 4, size.height};
  set.context->setStartLocation(plot.maxX() - set.context->sizeWithDataCount(set.items.size()));
  set.context->calculateFromAndToIndexWithRect(plot, int64_t(set.items.size()));

  const auto wire = [&](const std::shared_ptr<CMBaseContainer>& pane,
                        const std::shared_ptr<YRKTecIndexLineDataStrategyProtocol>& strategy, const gfx::Rect& rect) {
    pane->setContext(set.context);
    pane->setColorProvider(set.colors);
    pane->setData(modelOver(set.items, 2));
    if (strategy) {
      pane->setDataStrategy(strategy);
      set.strategies.push_back(strategy);
    }
    pane->resizeWithDrawRect(rect, kAxisWidth);
    pane->updateColors();
    set.root->addDrawing(pane);
  };

  const double mainHeight = size.height - kHeaderHeight - indicatorHeight * double(panes.size());
  set.header = CMBaseContainer::create<CMKLineHeaderDrawing>();
  wire(set.header, nullptr, {plot.x(), 0, plot.width(), kHeaderHeight});
  set.main = CMBaseContainer::create<CMKLineDrawing>();
  wire(set.main, std::make_shared<YRKKLineDataStrategy>(std::vector<std::string>{"5", "10", "20", "30"}),
       {plot.x(), kHeaderHeight, plot.width(), mainHeight});
  double y = kHeaderHeight + mainHeight;
  for (CMIndicatorPane kind : panes) {
    std::shared_ptr<CMBaseContainer> pane;
    std::shared_ptr<YRKTecIndexLineDataStrategyProtocol> strategy;
    switch (kind) {
      case CMIndicatorPane::VOL:
        pane = CMBaseContainer::create<CMVolumeDrawing>();
        strategy = std::make_shared<YRKVolumeDataStrategy>(std::vector<std::string>{"5", "10"});
        break;
      case CMIndicatorPane::MACD:
        pane = CMBaseContainer::create<CMMACDDrawing>();
        strategy = std::make_shared<YRKMACDDataStrategy>(std::vector<std::string>{"12", "26", "9"});
        break;
      case CMIndicatorPane::KDJ:
        pane = CMBaseContainer::create<CMKDJDrawing>();
        strategy = std::make_shared<YRKKDJDataStrategy>(std::vector<std::string>{"9", "3", "3"});
        break;
    }
    wire(pane, strategy, {plot.x(), y, plot.width(), indicatorHeight});
    set.indicators.push_back(pane);
    y += indicatorHeight;
  }
  set.travel();
  return set;
}

struct CMMinutePane {
  std::shared_ptr<YRKViewRootContainer> root;
  std::shared_ptr<YRKDataProviderContext> context;
  std::shared_ptr<YRKKLineColorProvider> colors;
  std::shared_ptr<YRKDrawingMinuteModel> model;
  std::shared_ptr<YRKMinuteDataStrategy> strategy;
  std::shared_ptr<CMMinuteDrawing> drawing;
};

// A trading day of 241 minutes around a previous close of 10.00 (seeded), the price line with
// its gradient fill down to the pane's bottom, the average line, prices left and percentages
// right (labels inside the pane). With `count` above 241 the model holds that many minutes and
// the pane shows the last 241 of them (the benchmarks' long held lists).
inline CMMinutePane makeMinutePane(gfx::Size size, uint64_t seed, std::vector<gfx::Color> gradient,
                                   size_t count = 241) {
  constexpr size_t kMinutes = 241;
  count = std::max(count, kMinutes);
  const size_t first = count - kMinutes;
  CMMinutePane pane;
  const auto bars = makeIndicatorSeriesEndingWith(count, kMinutes, seed);
  auto items = makeIndicatorItems(bars);
  const float lastClose = 10;
  double turnover = 0, volume = 0;
  float high = lastClose, low = lastClose;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i == first) turnover = volume = 0;  // the shown day averages from its own first minute
    // The series' walk scaled down: a day within a few percent of the previous close.
    const float price = lastClose * (1 + (bars[i].close / bars[first].open - 1) / 8);
    items[i]->setClose(price);
    turnover += double(price) * double(bars[i].volume);
    volume += double(bars[i].volume);
    items[i]->setAverage(float(turnover / volume));
    if (i < first) continue;
    high = std::max({high, price, items[i]->average()});
    low = std::min({low, price, items[i]->average()});
  }
  pane.root = std::make_shared<YRKViewRootContainer>(gfx::Rect{{0, 0}, size});
  pane.context = std::make_shared<YRKDataProviderContext>();
  pane.context->setPrecision(2);
  const gfx::Rect plot{0, 0, size.width, size.height};
  // The day spans the pane's width.
  pane.context->setItemPadding(0);
  pane.context->setItemWidth(plot.width() / double(kMinutes));
  pane.context->setStartLocation(-double(first) * pane.context->itemWidth());
  pane.context->setFromIndex(int64_t(first));
  pane.context->setToIndex(int64_t(count) - 1);
  pane.colors = std::make_shared<YRKKLineColorProvider>();
  pane.model = std::make_shared<YRKDrawingMinuteModel>();
  pane.model->setItems(items);
  pane.model->setLastClose(lastClose);
  // The day's range, as the model's creator fills it in; the pane centres it on the close.
  pane.model->setMax(high);
  pane.model->setMin(low);
  pane.model->setPrecision(2);
  pane.strategy = std::make_shared<YRKMinuteDataStrategy>();
  pane.strategy->setEnableGradient(true);
  pane.strategy->setGradientColors(std::move(gradient));
  pane.drawing = CMBaseContainer::create<CMMinuteDrawing>();
  pane.drawing->setContext(pane.context);
  pane.drawing->setColorProvider(pane.colors);
  pane.drawing->setData(pane.model);
  pane.drawing->setDataStrategy(pane.strategy);
  pane.drawing->setIsAxisLocationRight(true);
  pane.drawing->resizeWithDrawRect(plot, 0);
  pane.drawing->updateColors();
  pane.root->addDrawing(pane.drawing);
  return pane;
}

}  // namespace yrk::test
