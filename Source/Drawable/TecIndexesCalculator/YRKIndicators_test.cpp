// The indicators checked two ways: small tables worked by hand from the formulas, and a long
// seeded history against a plain direct computation written here (every window re-summed from
// scratch at every bar, recurrences in double), with ex-rights adjustment forward and backward
// and with the user's cycles from the store.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "CMLogMessage.h"
#include "Foundation/UserDefaults.h"
#include "YRKDDataStrategy.h"
#include "YRKEXRighsDataStrategy.h"
#include "YRKKLineDataStrategy.h"
#include "YRKKLineTypeStrategy.h"
#include "YRKOscillatorStrategies.h"
#include "YRKTecIndexCycles.h"
#include "YRKWideVectors.h"
#include "testing/YRKIndicatorPanes.h"
#include "testing/YRKIndicatorSeries.h"

namespace yrk {
namespace YRKIndicators_test {

constexpr float kNo = YRKDrawingItemModel::kNoValue;
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
using Cycles = std::vector<std::string>;
using Field = std::function<float(const YRKDrawingItemModel&)>;


void travel(YRKDataTraveler& traveler, const std::vector<YRKDrawingItemModelPtr>& items) {
  YRKDataTravel::Travelers t;
  t.indicator = &traveler;
  YRKDataTravel(t).travel(items);
}

// A whole pass over the items or (stepped) a pass over the first one and every other appended
// after it, one at a time.
void passOrSteps(YRKDataTravel& travel, const std::vector<YRKDrawingItemModelPtr>& items, bool stepped) {
  if (!stepped) return travel.travel(items);
  std::span<const YRKDrawingItemModelPtr> all(items);
  travel.travel(all.first(1));
  for (size_t i = 1; i < items.size(); ++i) travel.append(all.first(i + 1), i);
}

// ---------------------------------------------------------------------------------------------
// Hand-worked tables.

struct HandCase {
  const char* name;
  std::function<std::unique_ptr<YRKDataTraveler>()> make;
  std::vector<test::YRKSeriesBar> bars;
  Field field;
  std::vector<double> expected;  // per item; kNone = no value
};

test::YRKSeriesBar bar(float c, float h = 0, float l = 0, int64_t v = 0) {
  return {c, h == 0 ? c : h, l == 0 ? c : l, c, v, 0};
}

std::vector<test::YRKSeriesBar> closes(std::initializer_list<float> cs) {
  std::vector<test::YRKSeriesBar> out;
  for (float c : cs) out.push_back(bar(c));
  return out;
}

template <class S, class... A>
std::function<std::unique_ptr<YRKDataTraveler>()> make(A... args) {
  return [=] { return std::unique_ptr<YRKDataTraveler>(new S(args...)); };
}

const double kSd23 = std::sqrt(2.0 / 3.0);
// MACD over closes 10, 11 with 12, 26, 9.
const double kDIF = (10.0 * 11 / 13 + 22.0 / 13) - (10.0 * 25 / 27 + 22.0 / 27);
const double kK1 = 50.0 * 2 / 3 + 100.0 / 3;
const double kD1 = kK1 / 3 + 50.0 * 2 / 3;

const std::vector<HandCase>& handCases() {
  static const std::vector<HandCase> cases = {
      {"MA5", make<YRKKLineDataStrategy>(Cycles{"5"}), closes({1, 2, 3, 4, 5, 6}),
       [](auto& m) { return m.MAWithCycle(5); }, {kNone, kNone, kNone, kNone, 3, 4}},
      {"VOLMA3", make<YRKVolumeDataStrategy>(Cycles{"3"}), {bar(1, 1, 1, 10), bar(1, 1, 1, 11), bar(1, 1, 1, 13), bar(1, 1, 1, 1)},
       [](auto& m) { auto v = m.volumeMAWithCycle(3); return v == YRKDrawingItemModel::kNoVolumeValue ? kNo : float(v); },
       {kNone, kNone, 11, 8}},
      {"BOLL MID", make<YRKBOLLDataStrategy>(Cycles{}, Cycles{"3", "2"}), closes({1, 2, 3, 4}),
       [](auto& m) { return m.MID(); }, {kNone, kNone, kNone, 3}},
      {"BOLL UPP", make<YRKBOLLDataStrategy>(Cycles{}, Cycles{"3", "2"}), closes({1, 2, 3, 4}),
       [](auto& m) { return m.UPP(); }, {kNone, kNone, kNone, 3 + 2 * kSd23}},
      {"BOLL LOW", make<YRKBOLLDataStrategy>(Cycles{}, Cycles{"3", "2"}), closes({1, 2, 3, 4}),
       [](auto& m) { return m.LOW(); }, {kNone, kNone, kNone, 3 - 2 * kSd23}},
      {"BOLL list of three falls back to 26", make<YRKBOLLDataStrategy>(Cycles{}, Cycles{"3", "2", "1"}),
       closes({1, 2, 3, 4}), [](auto& m) { return m.MID(); }, {kNone, kNone, kNone, kNone}},
      {"DMA DDD", make<YRKDMADataStrategy>(Cycles{"2", "3", "2"}), closes({1, 2, 4, 7, 11, 16}),
       [](auto& m) { return m.DDD(); }, {kNone, kNone, kNone, 7.0 / 6, 5.0 / 3, 13.0 / 6}},
      {"DMA AMA", make<YRKDMADataStrategy>(Cycles{"2", "3", "2"}), closes({1, 2, 4, 7, 11, 16}),
       [](auto& m) { return m.AMA(); }, {kNone, kNone, kNone, kNone, kNone, 23.0 / 12}},
      {"MACD DIF", make<YRKMACDDataStrategy>(Cycles{"12", "26", "9"}), closes({10, 11}),
       [](auto& m) { return m.DIF(); }, {0, kDIF}},
      {"MACD DEA", make<YRKMACDDataStrategy>(Cycles{"12", "26", "9"}), closes({10, 11}),
       [](auto& m) { return m.DEA(); }, {0, kDIF / 5}},
      {"MACD bar", make<YRKMACDDataStrategy>(Cycles{"12", "26", "9"}), closes({10, 11}),
       [](auto& m) { return m.MACD(); }, {0, 2 * (kDIF - kDIF / 5)}},
      {"KDJ K", make<YRKKDJDataStrategy>(Cycles{"9", "3", "3"}), closes({10}), [](auto& m) { return m.K(); }, {kK1}},
      {"KDJ D", make<YRKKDJDataStrategy>(Cycles{"9", "3", "3"}), closes({10}), [](auto& m) { return m.D(); }, {kD1}},
      {"KDJ J", make<YRKKDJDataStrategy>(Cycles{"9", "3", "3"}), closes({10}), [](auto& m) { return m.J(); },
       {3 * kK1 - 2 * kD1}},
      {"RSI rising", make<YRKRSIDataStrategy>(Cycles{"6", "12", "24"}), closes({1, 2, 3, 4, 5, 6, 7}),
       [](auto& m) { return m.RSI1(); }, {kNone, kNone, kNone, kNone, kNone, kNone, 100}},
      {"RSI unchanged", make<YRKRSIDataStrategy>(Cycles{"6", "12", "24"}), closes({5, 5, 5, 5, 5, 5, 5}),
       [](auto& m) { return m.RSI1(); }, {kNone, kNone, kNone, kNone, kNone, kNone, 0}},
      {"BIAS6", make<YRKBIASDataStrategy>(Cycles{"6", "12", "24"}), closes({1, 2, 3, 4, 5, 6, 7}),
       [](auto& m) { return m.BIAS1(); }, {kNone, kNone, kNone, kNone, kNone, kNone, 2.5 * 100 / 4.5}},
      {"BIAS at the average", make<YRKBIASDataStrategy>(Cycles{"2", "12", "24"}), closes({4, 4, 4}),
       [](auto& m) { return m.BIAS1(); }, {kNone, kNone, 0}},
      {"CCI3", make<YRKCCIDataStrategy>(Cycles{"3"}), closes({1, 2, 3, 5}), [](auto& m) { return m.CCI(); },
       {kNone, kNone, 100, 100}},
      {"W&R close at low, at high", make<YRKWRDataStrategy>(Cycles{"3", "28"}),
       {bar(9, 10, 8), bar(10, 11, 9), bar(12, 12, 10), bar(9, 12, 9), bar(13, 13, 10)},
       [](auto& m) { return m.WR1(); }, {kNone, kNone, kNone, 100, 0}},
      // Divisions by zero and periods below 1 give no value.
      {"CCI of a flat window", make<YRKCCIDataStrategy>(Cycles{"3"}), closes({7, 7, 7, 7}),
       [](auto& m) { return m.CCI(); }, {kNone, kNone, kNone, kNone}},
      {"W&R of a flat window", make<YRKWRDataStrategy>(Cycles{"2", "28"}), closes({7, 7, 7, 7}),
       [](auto& m) { return m.WR1(); }, {kNone, kNone, kNone, kNone}},
      {"BIAS of a zero average", make<YRKBIASDataStrategy>(Cycles{"2", "12", "24"}), closes({0, 0, 0, 0}),
       [](auto& m) { return m.BIAS1(); }, {kNone, kNone, kNone, kNone}},
      {"MA of period 0", make<YRKKLineDataStrategy>(Cycles{"0"}), closes({1, 2, 3}),
       [](auto& m) { return m.MAWithCycle(0); }, {kNone, kNone, kNone}},
      {"RSI of period 0", make<YRKRSIDataStrategy>(Cycles{"0", "-3", "x"}), closes({1, 2, 3}),
       [](auto& m) { return m.RSI2(); }, {kNone, kNone, kNone}},
      {"MACD of period 0", make<YRKMACDDataStrategy>(Cycles{"0", "26", "9"}), closes({1, 2, 3}),
       [](auto& m) { return m.DIF(); }, {kNone, kNone, kNone}},
      {"KDJ smoothing 0", make<YRKKDJDataStrategy>(Cycles{"9", "0", "3"}), closes({1, 2, 3}),
       [](auto& m) { return m.K(); }, {kNone, kNone, kNone}},
      {"BOLL of period 0", make<YRKBOLLDataStrategy>(Cycles{}, Cycles{"0", "2"}), closes({1, 2, 3}),
       [](auto& m) { return m.UPP(); }, {kNone, kNone, kNone}},
      {"DMA of period 0", make<YRKDMADataStrategy>(Cycles{"0", "3", "0"}), closes({1, 2, 3, 4, 5}),
       [](auto& m) { return m.DDD(); }, {kNone, kNone, kNone, kNone, kNone}},
      {"CCI of period 0", make<YRKCCIDataStrategy>(Cycles{"0"}), closes({1, 2, 3}), [](auto& m) { return m.CCI(); },
       {kNone, kNone, kNone}},
      {"W&R of period 0", make<YRKWRDataStrategy>(Cycles{"0", "28"}), closes({1, 2, 3}),
       [](auto& m) { return m.WR1(); }, {kNone, kNone, kNone}},
  };
  return cases;
}

TEST(YRKIndicatorsTest, HandWorkedTables) {
  for (const HandCase& c : handCases()) {
    SCOPED_TRACE(c.name);
    auto items = test::makeIndicatorItems(c.bars);
    auto strategy = c.make();
    travel(*strategy, items);
    ASSERT_EQ(items.size(), c.expected.size());
    for (size_t i = 0; i < items.size(); ++i) {
      const float got = c.field(*items[i]);
      ASSERT_TRUE(std::isfinite(got)) << "item " << i;
      if (std::isnan(c.expected[i]))
        EXPECT_EQ(got, kNo) << "item " << i;
      else
        EXPECT_NEAR(got, c.expected[i], 1e-5 * std::max(1.0, std::fabs(c.expected[i]))) << "item " << i;
    }
  }
}

// With the console at debug level each step of the band, DMA, CCI, W&R and D studies writes its
// trace line, in a whole pass and bar by bar alike.
TEST(YRKIndicatorsTest, DebugLevelWritesATraceLineForEveryStep) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<YRKDataTraveler>()> make;
    std::vector<test::YRKSeriesBar> bars;
    const char* prefix;
    std::string last;  // the last step's line
  };
  const std::vector<Case> cases = {
      {"BOLL", make<YRKBOLLDataStrategy>(Cycles{}, Cycles{"3", "2"}), closes({1, 2, 3, 4}), "UPP:",
       "UPP:4.63  MID:3.00  LOW:1.37 \n"},
      {"DMA", make<YRKDMADataStrategy>(Cycles{"2", "3", "2"}), closes({1, 2, 4, 7, 11, 16}), "fMas:",
       "fMas:13.50 fMal:11.33 AMA:1.92  DDD:2.17 \n"},
      {"CCI", make<YRKCCIDataStrategy>(Cycles{"3"}), closes({1, 2, 3, 5}), "TYP:",
       "TYP:5.00 Total:10.00  MA:3.33  MD:1.11  CCI:100.00 \n"},
      {"W&R", make<YRKWRDataStrategy>(Cycles{"3", "28"}),
       {bar(9, 10, 8), bar(10, 11, 9), bar(12, 12, 10), bar(9, 12, 9), bar(13, 13, 10)}, "WR1:",
       "WR1:0.00  WR2:-1000000000.00 \n"},
      {"D", make<YRKDDataStrategy>(Cycles{"5"}), closes({10, 10}), "kvt ",
       "kvt DDX_Ma:0.00 Vix:0.00 MA10:-1000000000.00 MA10[1]:-1000000000.00 Low3:10.00 Bprice:0.00 "
       "EntPrice:0.00 SlPrice:0.00 HoldingBars:0 MaxHigh:0.00"},
  };
  std::mutex mutex;
  std::vector<std::string> blocks;
  const int64_t savedLevel = CMLogGetLevel();
  CMLogSetSink([&](std::string_view block) {
    std::lock_guard lock(mutex);
    blocks.emplace_back(block);
  });
  CMLogSetLevel(CMLogLevelDebug);
  for (const Case& c : cases) {
    for (const bool stepped : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (stepped ? ", bar by bar" : ", whole pass"));
      {
        std::lock_guard lock(mutex);
        blocks.clear();
      }
      auto items = test::makeIndicatorItems(c.bars);
      auto strategy = c.make();
      YRKDataTravel::Travelers t;
      t.indicator = strategy.get();
      YRKDataTravel travel(t);
      passOrSteps(travel, items, stepped);
      std::vector<std::string> lines;
      {
        std::lock_guard lock(mutex);
        for (const std::string& b : blocks) {
          const size_t at = b.find(":\n" + std::string(c.prefix));
          if (at != std::string::npos && b.find("[DEBUG]") != std::string::npos) lines.push_back(b.substr(at + 2));
        }
      }
      ASSERT_EQ(lines.size(), items.size());
      EXPECT_EQ(lines.back(), c.last + "\n");
    }
  }
  CMLogSetLevel(savedLevel);
  CMLogSetSink(nullptr);
}

// ---------------------------------------------------------------------------------------------
// Direct computation over a long history.

struct Input {
  std::vector<double> o, h, l, c;
  std::vector<int64_t> v;
};

double mean(const std::vector<double>& x, size_t end, size_t n) {
  double s = 0;
  for (size_t k = end + 1 - n; k <= end; ++k) s += x[k];
  return s / double(n);
}

std::vector<double> directMA(const Input& in, size_t n) {
  std::vector<double> out(in.c.size(), kNone);
  for (size_t i = n - 1; i < in.c.size(); ++i) out[i] = mean(in.c, i, n);
  return out;
}

std::vector<double> directVolMA(const Input& in, size_t n) {
  std::vector<double> out(in.v.size(), kNone);
  for (size_t i = n - 1; i < in.v.size(); ++i) {
    int64_t s = 0;
    for (size_t k = i + 1 - n; k <= i; ++k) s += in.v[k];
    out[i] = double(s / int64_t(n));
  }
  return out;
}

std::vector<double> directBOLL(const Input& in, size_t n, double k, int band) {
  std::vector<double> out(in.c.size(), kNone);
  for (size_t i = n; i < in.c.size(); ++i) {
    const double mid = mean(in.c, i, n);
    double s = 0;
    for (size_t j = i + 1 - n; j <= i; ++j) s += (in.c[j] - mid) * (in.c[j] - mid);
    out[i] = mid + band * k * std::sqrt(s / double(n));
  }
  return out;
}

std::vector<double> directDMA(const Input& in, size_t s, size_t l, size_t m, bool ama) {
  const auto a = directMA(in, s), b = directMA(in, l);
  std::vector<double> ddd(in.c.size(), kNone), out(in.c.size(), kNone);
  for (size_t i = l; i < in.c.size(); ++i) ddd[i] = a[i] - b[i];
  if (!ama) return ddd;
  for (size_t i = l + m; i < in.c.size(); ++i) out[i] = mean(ddd, i, m);
  return out;
}

std::vector<double> directMACD(const Input& in, double f, double s, double g, int which) {
  std::vector<double> out(in.c.size());
  double ef = in.c[0], es = in.c[0], dea = 0;
  for (size_t i = 0; i < in.c.size(); ++i) {
    double dif = 0;
    if (i > 0) {
      ef = ef * (f - 1) / (f + 1) + 2 * in.c[i] / (f + 1);
      es = es * (s - 1) / (s + 1) + 2 * in.c[i] / (s + 1);
      dif = ef - es;
      dea = dea * (g - 1) / (g + 1) + 2 * dif / (g + 1);
    }
    out[i] = which == 0 ? dif : which == 1 ? dea : 2 * (dif - dea);
  }
  return out;
}

std::vector<double> directKDJ(const Input& in, size_t n, double a, double b, int which) {
  std::vector<double> out(in.c.size());
  double k = 50, d = 50;
  for (size_t i = 0; i < in.c.size(); ++i) {
    double hhv = -1e300, llv = 1e300;
    for (size_t j = i + 1 >= n ? i + 1 - n : 0; j <= i; ++j) hhv = std::max(hhv, in.h[j]), llv = std::min(llv, in.l[j]);
    const double rsv = hhv - llv < 0.0001 ? 100 : (in.c[i] - llv) / (hhv - llv) * 100;
    k = (a - 1) * k / a + rsv / a;
    d = (b - 1) * d / b + k / b;
    out[i] = which == 0 ? k : which == 1 ? d : 3 * k - 2 * d;
  }
  return out;
}

std::vector<double> directRSI(const Input& in, size_t n) {
  std::vector<double> out(in.c.size(), kNone);
  double gains = 0, losses = 0, g = 0, a = 0;
  for (size_t i = 0; i < in.c.size(); ++i) {
    const double x = i == 0 ? 0 : in.c[i] - in.c[i - 1];
    if (i <= n) {
      (x > 0 ? gains : losses) += std::fabs(x);
      if (i < n) continue;
      g = gains / double(n), a = (gains + losses) / double(n);
    } else {
      g = (std::max(x, 0.0) + double(n - 1) * g) / double(n);
      a = (std::fabs(x) + double(n - 1) * a) / double(n);
    }
    out[i] = a == 0 ? 0 : g * 100 / a;
  }
  return out;
}

std::vector<double> directBIAS(const Input& in, size_t n) {
  std::vector<double> out(in.c.size(), kNone);
  for (size_t i = n; i < in.c.size(); ++i) {
    const double ma = mean(in.c, i, n);
    if (ma != 0) out[i] = (in.c[i] - ma) * 100 / ma;
  }
  return out;
}

std::vector<double> directCCI(const Input& in, size_t n) {
  std::vector<double> typ(in.c.size()), out(in.c.size(), kNone);
  for (size_t i = 0; i < in.c.size(); ++i) typ[i] = (in.c[i] + in.h[i] + in.l[i]) / 3;
  for (size_t i = n - 1; i < in.c.size(); ++i) {
    const double ma = mean(typ, i, n);
    double md = 0;
    for (size_t j = i + 1 - n; j <= i; ++j) md += std::fabs(typ[j] - ma);
    md /= double(n);
    if (md > 1e-9) out[i] = (typ[i] - ma) / (md * 0.015);
  }
  return out;
}

std::vector<double> directWR(const Input& in, size_t n) {
  std::vector<double> out(in.c.size(), kNone);
  for (size_t i = n; i < in.c.size(); ++i) {
    double hhv = -1e300, llv = 1e300;
    for (size_t j = i + 1 - n; j <= i; ++j) hhv = std::max(hhv, in.h[j]), llv = std::min(llv, in.l[j]);
    if (hhv != llv) out[i] = (hhv - in.c[i]) * 100 / (hhv - llv);
  }
  return out;
}

// Ex-rights events between bars (bar dates are even, events odd).
std::vector<std::shared_ptr<YRKEXRightsModel>> exRightsEvents(const std::vector<test::YRKSeriesBar>& bars) {
  std::vector<std::shared_ptr<YRKEXRightsModel>> events;
  const float ratios[] = {0.8f, 0.5f, 0.9f};
  const float constants[] = {-0.3f, 0.1f, -1.2f};
  for (int k = 0; k < 3; ++k) {
    auto e = std::make_shared<YRKEXRightsModel>();
    e->setDate(bars[bars.size() * size_t(k + 1) / 4].date + 1);
    e->setRatio(ratios[k]);
    e->setConstant(constants[k]);
    events.push_back(e);
  }
  return events;
}

// The adjusted inputs: forward (type 0) takes the first event after the bar, backward (type 1)
// the last event before it; a bar without one stays raw.
Input adjustedInput(const std::vector<test::YRKSeriesBar>& bars,
                    const std::vector<std::shared_ptr<YRKEXRightsModel>>& events, int type) {
  Input in;
  for (const auto& b : bars) {
    const YRKEXRightsModel* e = nullptr;
    if (type == 0) {
      for (auto it = events.begin(); it != events.end() && !e; ++it)
        if ((*it)->date() > b.date) e = it->get();
    } else if (type == 1) {
      for (auto it = events.rbegin(); it != events.rend() && !e; ++it)
        if ((*it)->date() < b.date) e = it->get();
    }
    const float r = e ? e->ratio() : 1, k = e ? e->constant() : 0;
    const auto adj = [&](float p) { return e ? double(float(k + r * p)) : double(p); };
    in.o.push_back(adj(b.open)), in.h.push_back(adj(b.high)), in.l.push_back(adj(b.low)), in.c.push_back(adj(b.close));
    in.v.push_back(e ? int64_t(std::trunc(float(b.volume) / r)) : b.volume);
  }
  return in;
}

struct SeriesScenario {
  const char* name;
  int exRightsType;  // 2: none
  bool userCycles;
};

class YRKIndicatorSeriesTest : public ::testing::TestWithParam<SeriesScenario> {
 protected:
  void TearDown() override { fnd::UserDefaults::standard().removeObjectForKey(YRKTecIndexCycles::kUserDefaultsKey); }
};

TEST_P(YRKIndicatorSeriesTest, EqualsDirectComputation) {
  const SeriesScenario s = GetParam();
  // MA/VOLMA/MACD/KDJ/RSI/BIAS/CCI/W&R/BOLL/DMA cycles in use.
  std::vector<size_t> ma = {5, 10, 20, 30}, volma = ma, macd = {12, 26, 9}, kdj = {9, 3, 3}, rsi = {6, 12, 24},
                      bias = {6, 12, 24}, cci = {14}, wr = {14, 28}, boll = {26, 2}, dma = {10, 50, 10};
  if (s.userCycles) {
    const auto list = [](std::initializer_list<const char*> v) {
      fnd::Value a = fnd::Value::array();
      for (const char* x : v) a.append(fnd::Value(x));
      return a;
    };
    fnd::Value cycles = fnd::Value::dictionary();
    cycles.set("MA", list({"3", "7", "15"}));
    cycles.set("VOLMA", list({"4", "9"}));
    cycles.set("MACD", list({"8", "17", "5"}));
    // RSV and WR1 periods past the scanned window length: the queue form of the window extremes.
    cycles.set("KDJ", list({"40", "2", "4"}));
    cycles.set("RSI", list({"3", "9", "14"}));
    cycles.set("BIAS", list({"4", "10", "20"}));
    cycles.set("CCI", list({"10"}));
    cycles.set("W&R", list({"45", "28"}));
    cycles.set("BOLL", list({"12", "3"}));
    cycles.set("DMA", list({"5", "20", "6"}));
    fnd::UserDefaults::standard().setObject(cycles, YRKTecIndexCycles::kUserDefaultsKey);
    ma = {3, 7, 15}, volma = {4, 9}, macd = {8, 17, 5}, kdj = {40, 2, 4}, rsi = {3, 9, 14}, bias = {4, 10, 20},
    cci = {10}, wr = {45, 28}, boll = {12, 3}, dma = {5, 20, 6};
  }

  const auto bars = test::makeIndicatorSeries(3000, 20261217);
  auto items = test::makeIndicatorItems(bars);
  const auto events = exRightsEvents(bars);
  const Input in = adjustedInput(bars, events, s.exRightsType);

  YRKEXRighsDataStrategy exRights;
  exRights.setEXRightsData(events);
  exRights.setType(s.exRightsType);
  YRKKLineDataStrategy maStrategy;
  YRKBOLLDataStrategy bollStrategy;
  YRKVolumeDataStrategy volStrategy;
  YRKDMADataStrategy dmaStrategy;
  YRKMACDDataStrategy macdStrategy;
  YRKKDJDataStrategy kdjStrategy;
  YRKRSIDataStrategy rsiStrategy;
  YRKBIASDataStrategy biasStrategy;
  YRKCCIDataStrategy cciStrategy;
  YRKWRDataStrategy wrStrategy;
  YRKDataTravelerGroup indicators({&volStrategy, &dmaStrategy, &macdStrategy, &kdjStrategy, &rsiStrategy,
                                   &biasStrategy, &cciStrategy, &wrStrategy, &bollStrategy});
  YRKDataTravel::Travelers t;
  t.exRights = &exRights;
  t.main = &maStrategy;
  t.indicator = &indicators;
  YRKDataTravel(t).travel(items);

  struct Check {
    std::string name;
    Field field;
    std::vector<double> want;
  };
  std::vector<Check> checks = {
      {"close", [](auto& m) { return m.close(); }, in.c},
      {"high", [](auto& m) { return m.high(); }, in.h},
      {"low", [](auto& m) { return m.low(); }, in.l},
      {"open", [](auto& m) { return m.open(); }, in.o},
      {"DIF", [](auto& m) { return m.DIF(); }, directMACD(in, double(macd[0]), double(macd[1]), double(macd[2]), 0)},
      {"DEA", [](auto& m) { return m.DEA(); }, directMACD(in, double(macd[0]), double(macd[1]), double(macd[2]), 1)},
      {"MACD", [](auto& m) { return m.MACD(); }, directMACD(in, double(macd[0]), double(macd[1]), double(macd[2]), 2)},
      {"K", [](auto& m) { return m.K(); }, directKDJ(in, kdj[0], double(kdj[1]), double(kdj[2]), 0)},
      {"D", [](auto& m) { return m.D(); }, directKDJ(in, kdj[0], double(kdj[1]), double(kdj[2]), 1)},
      {"J", [](auto& m) { return m.J(); }, directKDJ(in, kdj[0], double(kdj[1]), double(kdj[2]), 2)},
      {"RSI1", [](auto& m) { return m.RSI1(); }, directRSI(in, rsi[0])},
      {"RSI2", [](auto& m) { return m.RSI2(); }, directRSI(in, rsi[1])},
      {"RSI3", [](auto& m) { return m.RSI3(); }, directRSI(in, rsi[2])},
      {"BIAS1", [](auto& m) { return m.BIAS1(); }, directBIAS(in, bias[0])},
      {"BIAS2", [](auto& m) { return m.BIAS2(); }, directBIAS(in, bias[1])},
      {"BIAS3", [](auto& m) { return m.BIAS3(); }, directBIAS(in, bias[2])},
      {"CCI", [](auto& m) { return m.CCI(); }, directCCI(in, cci[0])},
      {"WR1", [](auto& m) { return m.WR1(); }, directWR(in, wr[0])},
      {"WR2", [](auto& m) { return m.WR2(); }, directWR(in, 28)},
      {"UPP", [](auto& m) { return m.UPP(); }, directBOLL(in, boll[0], double(boll[1]), 1)},
      {"MID", [](auto& m) { return m.MID(); }, directBOLL(in, boll[0], double(boll[1]), 0)},
      {"LOW", [](auto& m) { return m.LOW(); }, directBOLL(in, boll[0], double(boll[1]), -1)},
      {"DDD", [](auto& m) { return m.DDD(); }, directDMA(in, dma[0], dma[1], dma[2], false)},
      {"AMA", [](auto& m) { return m.AMA(); }, directDMA(in, dma[0], dma[1], dma[2], true)},
  };
  for (size_t n : ma)
    checks.push_back({"MA" + std::to_string(n), [n](auto& m) { return m.MAWithCycle(int(n)); }, directMA(in, n)});
  for (size_t n : volma)
    checks.push_back({"VolMA" + std::to_string(n),
                      [n](auto& m) {
                        const int64_t v = m.volumeMAWithCycle(int(n));
                        return v == YRKDrawingItemModel::kNoVolumeValue ? kNo : float(v);
                      },
                      directVolMA(in, n)});

  for (const Check& c : checks) {
    SCOPED_TRACE(c.name);
    int failures = 0;
    for (size_t i = 0; i < items.size() && failures < 3; ++i) {
      const float got = c.field(*items[i]);
      const double want = c.want[i];
      bool ok;
      if (std::isnan(want))
        ok = got == kNo;
      else
        ok = std::isfinite(got) && got != kNo && std::fabs(got - want) <= 2e-3 * std::max(1.0, std::fabs(want));
      if (!ok) {
        ++failures;
        ADD_FAILURE() << "item " << i << ": got " << got << ", want " << want;
      }
    }
    // Volume averages are exact integers.
    if (c.name.rfind("VolMA", 0) == 0) {
      for (size_t i = 0; i < items.size(); ++i) {
        if (!std::isnan(c.want[i])) {
          ASSERT_EQ(double(c.field(*items[i])), double(float(c.want[i]))) << i;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Series, YRKIndicatorSeriesTest,
                         ::testing::Values(SeriesScenario{"Raw", 2, false}, SeriesScenario{"Forward", 0, false},
                                           SeriesScenario{"Backward", 1, false},
                                           SeriesScenario{"UserCyclesForward", 0, true},
                                           SeriesScenario{"UserCyclesRaw", 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The running averages of MACD and KDJ are taken four items at a time in a pass (each value
// from the one before its block) and one at a time when a bar is appended: the two differ in the
// last bits of single precision, a few units in the last place of the prices they average (or of
// the 0 to 100 scale of K and D).
double blockedAverageTolerance(const YRKDrawingItemModel& m) { return 2e-6 * std::max(100.0, double(std::fabs(m.close()))); }

// A bar appended after a pass is one step from the held state and gives what a whole new pass
// over the longer list gives, after a short and a long history, and after bars were appended to
// an earlier pass and the list was passed over again (the new pass starts every state afresh).
// Bars appended from the third on fill every window on the way; the other cycles give an odd
// number of averages and the W&R periods the other way round; a period below 1 leaves its
// average and its BIAS line without values while the others settle.
TEST(YRKIndicatorsTest, AppendedBarEqualsAWholePass) {
  struct Case {
    const char* name;
    size_t held;
    size_t earlierPass;  // 0: none; else a pass over this many items and 20 appended, first
    size_t appendedBars = 5;
    bool otherCycles = false;
    bool periodBelowOne = false;
  };
  for (const Case& c : {Case{"short history", 1000, 0}, Case{"long history", 100000, 0},
                        Case{"appended, then passed over again", 1000, 600},
                        Case{"appended from the third bar on", 2, 0, 70},
                        Case{"other cycles, from the third bar on", 2, 0, 70, true},
                        Case{"a period below 1, from the third bar on", 2, 0, 70, false, true}}) {
    SCOPED_TRACE(c.name);
    const auto bars = test::makeIndicatorSeries(c.held + c.appendedBars, 7);
    auto appended = test::makeIndicatorItems(bars);
    auto whole = test::makeIndicatorItems(bars);
    const auto run = [&](std::vector<YRKDrawingItemModelPtr>& items, bool step) {
      test::YRKIndicatorPanes::Periods periods;
      periods.ma = c.otherCycles ? Cycles{"5", "10", "20"} : Cycles{"5", "10"};
      periods.volume = {"5"};
      periods.wr = c.otherCycles ? Cycles{"28", "14"} : Cycles{"14", "28"};
      if (c.periodBelowOne) periods.ma = {"10", "0", "5"}, periods.bias = {"6", "0", "24"};
      test::YRKIndicatorPanes panes(periods);
      YRKDataTravel& travel = panes.travel;
      if (!step) return travel.travel(items);
      std::span<const YRKDrawingItemModelPtr> all(items);
      if (c.earlierPass > 0) {
        travel.travel(all.first(c.earlierPass));
        for (size_t i = c.earlierPass; i < c.earlierPass + 20; ++i) travel.append(all.first(i + 1), i);
      }
      travel.travel(all.first(c.held));
      for (size_t i = c.held; i < items.size(); ++i) travel.append(all.first(i + 1), i);
    };
    run(whole, false);
    run(appended, true);
    for (size_t i = c.held; i < whole.size(); ++i) {
      const auto& a = *appended[i];
      const auto& w = *whole[i];
      const float av[] = {a.MAWithCycle(10), a.UPP(), a.LOW(), float(a.volumeMAWithCycle(5)), a.DDD(), a.AMA(),
                          a.DIF(), a.DEA(), a.K(), a.J(), a.RSI3(), a.BIAS3(), a.CCI(), a.WR1(), a.WR2(),
                          float(a.type()), float(a.volumeType()), a.MAWithCycle(5), a.MAWithCycle(20)};
      const float wv[] = {w.MAWithCycle(10), w.UPP(), w.LOW(), float(w.volumeMAWithCycle(5)), w.DDD(), w.AMA(),
                          w.DIF(), w.DEA(), w.K(), w.J(), w.RSI3(), w.BIAS3(), w.CCI(), w.WR1(), w.WR2(),
                          float(w.type()), float(w.volumeType()), w.MAWithCycle(5), w.MAWithCycle(20)};
      // DIF, DEA, K and J (values 6 to 9) come from running averages a pass takes in blocks.
      for (size_t k = 0; k < std::size(av); ++k) {
        if (k >= 6 && k <= 9)
          EXPECT_NEAR(av[k], wv[k], blockedAverageTolerance(w)) << "item " << i << " value " << k;
        else
          EXPECT_EQ(av[k], wv[k]) << "item " << i << " value " << k;
      }
    }
  }
}

// The steps of an appended bar follow the travelers as they are now: a calculator replaced after
// bars were appended, or a traveler added to a group, takes part in the next appended bar as a
// new pass's would (not the steps laid out for the travelers before, nor a calculator gone).
TEST(YRKIndicatorsTest, AppendedBarFollowsChangedTravelers) {
  const auto bars = test::makeIndicatorSeries(320, 5);
  auto appended = test::makeIndicatorItems(bars), whole = test::makeIndicatorItems(bars);
  {
    YRKMACDDataStrategy macd(Cycles{"12", "26", "9"});
    YRKDataTravelerGroup group{{&macd}};
    YRKDataTravel::Travelers t;
    t.indicator = &group;
    YRKDataTravel travel(t);
    const std::span<const YRKDrawingItemModelPtr> all(appended);
    travel.travel(all.first(300));
    for (size_t i = 300; i < 310; ++i) travel.append(all.first(i + 1), i);
    macd.setTecIndexCalculator(std::make_unique<YRKMACDCalculator>(5, 10, 3));
    YRKRSIDataStrategy rsi(Cycles{"4", "8", "16"});
    group.add(&rsi);
    travel.travel(all.first(310));
    for (size_t i = 310; i < all.size(); ++i) travel.append(all.first(i + 1), i);
  }
  YRKMACDDataStrategy macd(Cycles{"5", "10", "3"});
  YRKRSIDataStrategy rsi(Cycles{"4", "8", "16"});
  YRKDataTravelerGroup group{{&macd, &rsi}};
  travel(group, whole);
  for (size_t i = 310; i < whole.size(); ++i) {
    const auto& a = *appended[i];
    const auto& w = *whole[i];
    EXPECT_NEAR(a.DIF(), w.DIF(), blockedAverageTolerance(w)) << "item " << i;
    EXPECT_NEAR(a.DEA(), w.DEA(), blockedAverageTolerance(w)) << "item " << i;
    EXPECT_EQ(a.RSI1(), w.RSI1()) << "item " << i;
    EXPECT_EQ(a.RSI3(), w.RSI3()) << "item " << i;
  }
}

}  // namespace YRKIndicators_test
}  // namespace yrk

namespace yrk {
namespace YRKIndicators_test {

// The pass hands the travelers runs of bars read straight from the columns (or gathered where a
// list joins two blocks or the ex-rights switch changes); every value equals what stepping the
// items one by one gives, bit for bit, over the whole history, but for the running averages
// taken in blocks, which agree to a few units in the last place.
TEST(YRKIndicatorsTest, RunsGiveTheValuesOfStepsOneByOne) {
  const auto bars = test::makeIndicatorSeries(1500, 11);
  const auto events = exRightsEvents(bars);
  // Two blocks joined (as a held list with refreshed bars merged into it), the join mid-run.
  const auto makeList = [&] {
    const std::vector<test::YRKSeriesBar> head(bars.begin(), bars.begin() + 700), tail(bars.begin() + 700, bars.end());
    auto items = test::makeIndicatorItems(head);
    const auto more = test::makeIndicatorItems(tail);
    items.insert(items.end(), more.begin(), more.end());
    return items;
  };
  // Unadjusted and forward-adjusted (a backward pass anchors on the list's last item, which a
  // list grown one item at a time cannot repeat).
  for (const int exRightsType : {2, 0}) {
    SCOPED_TRACE(exRightsType);
    auto inRuns = makeList(), oneByOne = makeList(), narrow = makeList();
    const auto run = [&](std::vector<YRKDrawingItemModelPtr>& items, bool stepped) {
      YRKEXRighsDataStrategy exRights;
      exRights.setEXRightsData(events);
      exRights.setType(exRightsType);
      test::YRKIndicatorPanes::Periods periods;
      periods.ma = {"5", "10", "20", "30", "60"};
      periods.volume = {"5", "10"};
      periods.bias = {"6", "0", "24"};
      test::YRKIndicatorPanes panes(periods, &exRights);
      YRKDataTravel& travel = panes.travel;
      passOrSteps(travel, items, stepped);
    };
    run(inRuns, false);
    run(oneByOne, true);
    {
      // The runs' 128-bit forms give the very values of their 256-bit ones.
      const YRKWideVectors::ScopedNarrow narrowed;
      run(narrow, false);
    }
    for (size_t i = 0; i < inRuns.size(); ++i) {
      const auto values = [](const YRKDrawingItemModel& m) {
        return std::vector<double>{m.open(), m.close(), m.high(), m.low(), double(m.volume()), double(m.type()),
                                   double(m.volumeType()), m.MAWithCycle(5), m.MAWithCycle(10), m.MAWithCycle(20),
                                   m.MAWithCycle(30), m.MAWithCycle(60), m.UPP(), m.MID(), m.LOW(),
                                   double(m.volumeMAWithCycle(5)), double(m.volumeMAWithCycle(10)), m.DDD(), m.AMA(),
                                   m.DIF(), m.DEA(), m.MACD(), m.K(), m.D(), m.J(), m.RSI1(), m.RSI2(), m.RSI3(),
                                   m.BIAS1(), m.BIAS2(), m.BIAS3(), m.CCI(), m.WR1(), m.WR2()};
      };
      auto got = values(*inRuns[i]);
      ASSERT_EQ(got, values(*narrow[i])) << "item " << i;
      const auto want = values(*oneByOne[i]);
      // DIF, DEA, MACD, K, D, J: running averages taken in blocks by the runs.
      for (size_t k = 19; k <= 24; ++k) {
        EXPECT_NEAR(got[k], want[k], blockedAverageTolerance(*oneByOne[i])) << "item " << i << " value " << k;
        got[k] = want[k];
      }
      ASSERT_EQ(got, want) << "item " << i;
    }
  }
}

}  // namespace YRKIndicators_test
}  // namespace yrk

namespace yrk {
namespace YRKIndicators_test {

// Volume averages are exact integer sums truncated by the period, whatever the volumes: small
// ones, ones near and beyond where a double still holds every sum of the longest window exactly,
// huge ones and negative ones from bad data, each series mixing them run by run. A pass gives
// what stepping the items one by one gives and what summing every window afresh gives.
TEST(YRKIndicatorsTest, VolumeAveragesAreExactForAnyVolume) {
  const std::vector<int> periods = {5, 10, 20, 30, 7};
  struct Volumes {
    const char* name;
    std::function<int64_t(size_t, int64_t)> of;  // the volume of item i from a random number
  };
  constexpr int64_t kEdge = (int64_t(1) << 50) / 30;
  // The largest volumes whose sums over the longest window stay below 2^63.
  constexpr int64_t kIntegerEdge = int64_t((uint64_t(1) << 63) / 30);
  const Volumes cases[] = {
      {"Small", [](size_t, int64_t r) { return r % 100000; }},
      {"AtTheEdge", [](size_t, int64_t r) { return kEdge - 1 - r % 3; }},
      {"AtTheIntegerEdge", [](size_t, int64_t r) { return kIntegerEdge - 1 - r % 3; }},
      {"PastTheEdgeInSomeRuns", [](size_t i, int64_t r) { return (i / 700) % 2 ? kEdge + r % 1000 : r % 1000; }},
      {"Huge", [](size_t, int64_t r) { return (int64_t(1) << 57) - r % 1000000; }},
      {"NegativeInSomeRuns", [](size_t i, int64_t r) { return i % 997 == 3 ? -r % 5000 : r % 5000; }},
  };
  for (const Volumes& c : cases) {
    SCOPED_TRACE(c.name);
    auto bars = test::makeIndicatorSeries(1500, 21);
    std::mt19937_64 random(3);
    for (size_t i = 0; i < bars.size(); ++i) bars[i].volume = c.of(i, int64_t(random() >> 2));
    auto inRuns = test::makeIndicatorItems(bars), oneByOne = test::makeIndicatorItems(bars);
    const auto run = [&](std::vector<YRKDrawingItemModelPtr>& items, bool stepped) {
      Cycles cycles;
      for (int n : periods) cycles.push_back(std::to_string(n));
      YRKVolumeDataStrategy vol(cycles);
      YRKDataTravel::Travelers t;
      t.indicator = &vol;
      YRKDataTravel travel(t);
      passOrSteps(travel, items, stepped);
    };
    run(inRuns, false);
    run(oneByOne, true);
    for (size_t i = 0; i < bars.size(); ++i)
      for (int n : periods) {
        int64_t want = YRKDrawingItemModel::kNoVolumeValue;
        if (i + 1 >= size_t(n)) {
          int64_t sum = 0;
          for (size_t j = i + 1 - size_t(n); j <= i; ++j) sum += bars[j].volume;
          want = sum / n;
        }
        ASSERT_EQ(inRuns[i]->volumeMAWithCycle(n), want) << "item " << i << " period " << n;
        ASSERT_EQ(oneByOne[i]->volumeMAWithCycle(n), want) << "item " << i << " period " << n;
      }
  }
}

// The reciprocal division gives the hardware's truncated quotient for every divisor shape (1,
// powers of two, others, small and large) and dividends across the whole 64-bit range.
TEST(YRKIndicatorsTest, IntegerDivisorIsExact) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max(), kMin = std::numeric_limits<int64_t>::min();
  const int64_t divisors[] = {1, 2, 3, 5, 7, 10, 16, 30, 255, 256, 257, 4095, 4096, 1000003, int64_t(1) << 40,
                              (int64_t(1) << 40) + 1, kMax / 3, kMax};
  std::mt19937_64 random(11);
  for (const int64_t n : divisors) {
    SCOPED_TRACE(n);
    const YRKIntegerDivisor divisor(n);
    std::vector<int64_t> dividends = {0, 1, -1, n - 1, n, n < kMax ? n + 1 : n, -n, kMax, kMax - 1, kMin, kMin + 1,
                                      kMax / n * n, kMax / n * n - 1};
    for (int k = 0; k < 2000; ++k) {
      const int64_t r = int64_t(random());
      dividends.push_back(r);
      dividends.push_back(r >> (k % 63));
      // Next to a multiple of the divisor, where an estimate one off shows.
      const int64_t q = r / n;
      for (int64_t d = -1; d <= 1; ++d) {
        int64_t near;
        if (!__builtin_add_overflow(q * n, d, &near)) dividends.push_back(near);
      }
    }
    for (const int64_t a : dividends) ASSERT_EQ(divisor.divide(a), a / n) << a;
  }
}

}  // namespace YRKIndicators_test
}  // namespace yrk
