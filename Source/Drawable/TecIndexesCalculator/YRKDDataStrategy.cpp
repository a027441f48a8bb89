/*
 * Runs a one-position trading rule over the bars and turns the state it leaves on them into
 * candles, two price lines and buy and sell marks. A pass starts with travelerBeginAtIndex, which
 * empties the windows, then takes the bars in rising order; on each bar the MA calculators run
 * first, then the state machine reads the previous bar's fields and writes the current bar's. The
 * drawing methods work out no signals and read those fields, so the pass must come before them.
 * HoldingBars links the two halves: 0 when flat, 1 on the entry bar, 2 or more up to and including
 * the exit bar.
 */
#include "YRKDDataStrategy.h"

#include <algorithm>
#include <cmath>

#include "CMLogMessage.h"
#include "Graphics/TextLayout.h"
#include "YRKKLineDataStrategy.h"
#include "YRKTecIndexCycles.h"
#include "YRKUIThemeManger.h"

namespace yrk {

// --- Calculator

void YRKDCalculator::reset() {
  ddxs_.fill(0), vixs_.fill(0), lows_.fill(0);
  ddxTotal_ = vixTotal_ = 0;
}

// Keeps a running sum, so a bar costs one addition and at most one subtraction whatever the window
// length. Calling it twice for one index would count that bar twice.
float YRKDCalculator::ddxMaWithModel(const YRKDrawingItemModel& model, int64_t index) {
  const float v = std::fabs(model.DDX());
  ddxTotal_ += v;
  const size_t n = ddxs_.size();
  if (index < int64_t(n)) {
    ddxs_[size_t(index)] = v;
    // Until the window is full the mean covers the bars so far; index + 1 is their number only
    // when the pass began at 0.
    return ddxTotal_ / float(index + 1);
  }
  // The slot to reuse holds the value from 20 bars ago: index 25 gives slot 5, written by bar 5.
  // It must leave the sum before it is overwritten.
  const size_t j = size_t(index) % n;
  ddxTotal_ -= ddxs_[j];
  ddxs_[j] = v;
  return ddxTotal_ / float(n);
}

float YRKDCalculator::vixWithModel(const YRKDrawingItemModel& model, int64_t index) {
  const float close = model.close();
  const float v = close != 0 ? (model.high() - model.low()) / close : 0;
  vixTotal_ += v;
  const size_t n = vixs_.size();
  if (index < int64_t(n)) {
    vixs_[size_t(index)] = v;
    return vixTotal_ / float(index + 1);
  }
  const size_t j = size_t(index) % n;
  vixTotal_ -= vixs_[j];
  vixs_[j] = v;
  return vixTotal_ / float(n);
}

float YRKDCalculator::lowestWithModel(const YRKDrawingItemModel& model, int64_t index) {
  lows_[size_t(index) % lows_.size()] = model.low();
  // Slots not yet written hold 0 and would win the minimum, so at index 1 only the first two are
  // searched.
  const size_t filled = size_t(std::min<int64_t>(index + 1, int64_t(lows_.size())));
  return *std::min_element(lows_.begin(), lows_.begin() + filled);
}

void YRKDCalculator::travelerWithLastData(const YRKDrawingItemModel* lastData, YRKDrawingItemModel& currentData,
                                          int64_t index) {
  YRKDrawingItemModel& cur = currentData;
  const float X = cur.DDX();
  const float A = ddxMaWithModel(cur, index);
  const float V = vixWithModel(cur, index);
  const float L3 = lowestWithModel(cur, index);
  // Must already be on the bar, which is why the strategy runs its MA calculators before this one.
  const float M = cur.MAWithCycle(10);
  const float H = cur.high(), L = cur.low(), C = cur.close(), O = cur.open();
  const YRKDrawingItemModel* p = lastData;
  const float M1 = p ? p->MAWithCycle(10) : YRKDrawingItemModel::kNoValue;
  const float Bp = p ? p->Bprice() : 0;
  const int Bs = p ? p->Bsignal() : 0;
  const int Ss = p ? p->Ssignal() : 0;
  const float E = p ? p->EntPrice() : 0;
  const float SL = p ? p->SlPrice() : 0;
  const int HB = p ? p->HoldingBars() : 0;
  const float MH = p ? p->MaxHigh() : 0;
  const float up = 1.5f * A, down = -1.5f * A;
  const double v = V;

  // J is the buy trigger, with 0 for none. While flat, outflow bars can only lower it: highs of
  // 10.5, 10.2 and 10.4 give 10.5, 10.2 and 10.2. A strong inflow clears it, and an open trade
  // carries it along unchanged.
  float J = Bp;
  if (X < down && Bs == 0)
    J = Bp == 0 ? H : std::min(Bp, H);
  else if (X > up && Bs == 0 && Bp != 0)
    J = 0;

  float bprice = J, entPrice = 0, slPrice = 0, maxHigh = 0;
  int bsignal = 0, ssignal = 0, holdingBars = 0;
  if (Bs == 0) {
    const float previousHigh = p ? p->high() : 0;
    // A bar that sets a fresh trigger has J equal to H, so it cannot enter on itself. With no
    // trigger, J is 0 and a positive previous high blocks the entry.
    if (H > J && M > M1 && previousHigh <= J && v < 0.07) {
      // A bar opening above the trigger enters at its open. With J 10, O 10.2, v 0.04 and a
      // three-bar low of 9.7, the entry is 10.2 and the stop is the higher of 9.588 and 9.7.
      entPrice = std::max(O, J);
      slPrice = float(std::max((1 - 1.5 * v) * entPrice, double(L3)));
      bsignal = 1;
      holdingBars = 1;
      maxHigh = H;
    }
  } else {
    holdingBars = HB + 1;
    entPrice = E;
    float S;
    // Each case picks a price the stop may rise to: this bar's low, the three-bar low or the
    // close. Taking the maximum with SL keeps the stop from falling. When no case fits, SL stays
    // as it was.
    if (X < down && H > MH && (H - L) / C > V && H > (1 + 1.5 * v) * E)
      S = std::max(SL, L);
    else if (down < X && X < up && H > MH && C > O)
      S = std::max(SL, L3);
    else if (X > up && H > MH && (H - L) / C > V)
      S = std::max(SL, L);
    else if (X < down && C > O)
      S = std::max(SL, L);
    else
      S = H < MH && X > up && H > (1 + 3 * v) * E ? std::max(SL, C) : SL;
    // This bar's own high counts before the exit test: a high of 12 lifts the stop to at least
    // 10.8, so a close of 10.7 leaves on the same bar.
    maxHigh = std::max(MH, H);
    slPrice = float(std::max(double(S), 0.9 * maxHigh));
    // HB is the count before this bar, so the second condition can first apply on a bar whose own
    // count is 13.
    const bool exits = C < slPrice || (HB >= 12 && p && C < p->close() && L < p->low());
    if (exits) {
      bsignal = 0;
      ssignal = 1;
      // An exit during strong outflow sets the next trigger at once. The entry price, stop and
      // count are still stored on this bar, so the lines and the sell mark reach it; the next bar
      // starts flat.
      bprice = X < down ? H : 0;
    } else {
      bsignal = Bs;
      ssignal = Ss;
    }
  }
  cur.setBprice(bprice);
  cur.setBsignal(bsignal);
  cur.setSsignal(ssignal);
  cur.setEntPrice(entPrice);
  cur.setSlPrice(slPrice);
  cur.setHoldingBars(holdingBars);
  cur.setMaxHigh(maxHigh);
  CMLOG(CMLogLevelDebug,
        "kvt DDX_Ma:%.2f Vix:%.2f MA10:%.2f MA10[1]:%.2f Low3:%.2f Bprice:%.2f EntPrice:%.2f SlPrice:%.2f "
        "HoldingBars:%d MaxHigh:%.2f",
        A, V, M, M1, L3, bprice, entPrice, slPrice, holdingBars, maxHigh);
}

// --- Strategy

YRKDDataStrategy::YRKDDataStrategy() : YRKDDataStrategy(YRKTecIndexCycles::cyclesForKey("MA")) {}

YRKDDataStrategy::YRKDDataStrategy(const std::vector<std::string>& MACycles) {
  bool hasTen = false;
  for (const int n : YRKTecIndexCycles::intValues(MACycles)) {
    MACalculators_.push_back(std::make_unique<YRKMACalculator>(n));
    hasTen = hasTen || n == 10;
  }
  // The state machine reads MA10 whatever cycles were chosen, so a calculator for it must exist.
  if (!hasTen) MACalculators_.push_back(std::make_unique<YRKMACalculator>(10));
  for (auto& m : MAModels_) m.setLineWidth(2);
}

void YRKDDataStrategy::travelerBeginAtIndex(int64_t index) {
  for (auto& c : MACalculators_) c->travelerBeginAtIndex(index);
  calculator_.travelerBeginAtIndex(index);
}

void YRKDDataStrategy::travelerWithLastData(const YRKDrawingItemModel* lastData, YRKDrawingItemModel& currentData,
                                            int64_t index) {
  for (auto& c : MACalculators_) c->travelerWithLastData(lastData, currentData, index);
  calculator_.travelerWithLastData(lastData, currentData, index);
}

YRKStrategyDatas YRKDDataStrategy::extendDatasWithContext(const YRKDataProviderContextProtocol& context,
                                                          const YRKColorDataProviderProtocol& colorProvider,
                                                          YRKModelDatas datas, float max, float min, double top,
                                                          double bottom) {
  return answerDrawing(context, datas, [&](std::vector<YRKDrawingItem*>& out, VisibleRange) {
    appendCandleItems(context, colorProvider, datas, max, min, top, bottom, out);
  });
}

YRKStrategyDatas YRKDDataStrategy::curveDatasWithContext(const YRKDataProviderContextProtocol& context,
                                                         const YRKColorDataProviderProtocol&, YRKModelDatas datas,
                                                         float max, float min, double top, double bottom) {
  return answerDrawing(context, datas, [&](std::vector<YRKDrawingItem*>& out, VisibleRange range) {
    gfx::Path entry, stop;
    bool entryStarted = false, stopStarted = false;
    for (int64_t i = range.from; i <= range.to; ++i) {
      const YRKDrawingItemModel& bar = *datas[size_t(i)];
      const double x = context.centerLocationForIndex(uint64_t(i));
      if (bar.EntPrice() > 0) {
        const gfx::Point point{x, context.locationYForValue(bar.EntPrice(), max, min, top, bottom)};
        // Each entry opens a new subpath, so separate trades are not joined. A trade entered left
        // of the visible range has no starting point here and its later bars are skipped.
        if (bar.HoldingBars() == 1) {
          entry.moveTo(point);
          entryStarted = true;
        } else if (entryStarted) {
          entry.lineTo(point);
        }
      }
      if (bar.SlPrice() > 0) {
        const gfx::Point point{x, context.locationYForValue(bar.SlPrice(), max, min, top, bottom)};
        // The stop line starts on the second bar, so the initial stop set at entry is not drawn.
        if (bar.HoldingBars() == 2) {
          stop.moveTo(point);
          stopStarted = true;
        } else if (bar.HoldingBars() > 2 && stopStarted) {
          stop.lineTo(point);
        }
      }
    }
    entryModel().setPath(std::move(entry));
    entryModel().setColor(YRKKLineColorProvider::themeColor(40532));
    stopModel().setPath(std::move(stop));
    stopModel().setColor(YRKKLineColorProvider::themeColor(40531));
    // These point into the strategy itself: they last as long as it does, and the next call
    // replaces their paths and colours.
    out.assign({&MAModels_[0], &MAModels_[1]});
  });
}

// --- Tips

YRKStrategyDatas YRKDTipDataStrategy::extendDatasWithContext(const YRKDataProviderContextProtocol& context,
                                                             const YRKColorDataProviderProtocol& colorProvider,
                                                             YRKModelDatas datas, float max, float min, double top,
                                                             double bottom) {
  return answerDrawing(context, datas, [&](std::vector<YRKDrawingItem*>& out, VisibleRange range) {
    resetTips();
    appendPriceTips(context, colorProvider, datas, max, min, top, bottom);
    const gfx::Font bold = gfx::Font::boldSystemFont(12);
    for (int64_t i = range.from; i <= range.to; ++i) {
      const YRKDrawingItemModel& bar = *datas[size_t(i)];
      const double x = context.centerLocationForIndex(uint64_t(i));
      if (bar.HoldingBars() == 1) {
        const double yl = context.locationYForValue(bar.low(), max, min, top, bottom);
        YRKDrawingTipItem& image = nextTip();
        // Tip pictures are drawn without a flip, so the bundle keeps these arrows upside down.
        image.setTipImg(ThemeManager::theme_imageNamed("kline_d_buy"));
        // Centred on the bar, the picture spans 2 to 11 points below the low, and the letter
        // starts where it ends.
        image.setTipRect({x - 4.5, yl + 2, 9, 9});
        out.push_back(&image);
        YRKDrawingTipItem& text = nextTip();
        const gfx::Size size = gfx::measureText("D", bold);
        text.setTip("D");
        text.setTipFont(bold);
        text.setTipColor(YRKKLineColorProvider::themeColor(40533));
        text.setTipRect({x - size.width / 2, yl + 11, size.width, size.height});
        out.push_back(&text);
      } else if (bar.HoldingBars() >= 2 && bar.Ssignal() == 1) {
        const double yh = context.locationYForValue(bar.high(), max, min, top, bottom);
        YRKDrawingTipItem& image = nextTip();
        image.setTipImg(ThemeManager::theme_imageNamed("kline_d_sell"));
        // Ends 1 point above the high, as y grows downwards.
        image.setTipRect({x - 4.5, yh - 10, 9, 9});
        out.push_back(&image);
      }
    }
  });
}

}  // namespace yrk
