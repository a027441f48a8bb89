#pragma once
// The data strategy contract of every chart pane, and the one-pass traveler.
//
// A pane does not know what it shows: a data strategy (a) writes its indicator values into the
// shared chart items during one pass over them, (b) reports the value range of the visible
// items for the pane's axis, and (c) turns the visible items into drawable items (curves, bars,
// polygons, tips). Calculators hold the running state of one recurrence; strategies own
// calculators and curve items.
//
// The pass (YRKDataTravel::travel): begin messages reset every traveler, then each item, oldest
// first, is visited once by every traveler in a fixed order (ex-rights, candle kind, volume kind,
// main, indicator, addition, Level-2), so each indicator sees adjusted prices and candle kinds.
// All recurrences count from item 0 of the whole list. A bar appended after a pass is one more
// step from the held running state (YRKDataTravel::append): no traveler recomputes its history.
// That step goes through a plan (YRKAppendPlan) the travelers lay out once: a flat list of plain
// functions, each one calculator's step written straight into the columns the plan resolved,
// without the pass's dispatch from group to strategy to calculator and its lookups per run.
//
// The pass hands the items to the travelers in runs (YRKTravelRun): up to a few hundred items
// that are consecutive rows of one set of columns, with their adjusted bars as plain arrays (the
// bar columns themselves where the whole run answers the same side of the ex-rights switch,
// gathered copies otherwise). The ex-rights step goes over the run's raw columns first (the
// adjusted bars are laid out after it); then each traveler in turn, the kinds first, runs its
// recurrence over the arrays and writes its columns directly; a traveler without a run form is
// stepped item by item. No traveler reads what a later one writes, so running each over the run in turn gives
// the very values of the item-by-item order.
//
// Answers: a drawable answer is null (std::nullopt) or a span of items, owned by the strategy or
// by the item list, valid until the strategy's next answer of the same kind.
//
// No value: an indicator field without a value holds YRKDrawingItemModel::kNoValue (-1e9);
// integer volume averages hold kNoVolumeValue. A period below 1, and a divisor of 0 that a
// formula would otherwise hit, give no value rather than an infinity or a crash.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "YRKDataProviderContext.h"
#include "YRKDrawingItemModel.h"
#include "YRKDrawingItems.h"
#include "YRKDrawingPrimitives.h"
#include "YRKKLineColorProvider.h"

namespace yrk {

class YRKEXRighsDataStrategy;
class YRKDataTraveler;
class YRKAppendPlan;

// The items of a pass, oldest first.
using YRKModelDatas = std::span<const YRKDrawingItemModelPtr>;
// A drawable answer: null, or the items (possibly none).
using YRKStrategyDatas = std::optional<YRKDrawingDatas>;

// Consecutive items of a pass: their adjusted bars as arrays (index k is item begin + k; index
// -1 is the item before, when there is one) and the rows of their indicator values.
struct YRKTravelRun {
  YRKModelDatas datas;
  size_t begin = 0;
  size_t count = 0;
  const float* open = nullptr;
  const float* close = nullptr;
  const float* high = nullptr;
  const float* low = nullptr;
  const int64_t* volume = nullptr;
  YRKIndicatorColumns* columns = nullptr;
  size_t row = 0;

  int64_t index(size_t k) const { return int64_t(begin + k); }
  float* out(YRKIndicatorField f) const { return columns->column(f) + row; }
  float* MAOut(int cycle) const { return columns->MAColumn(cycle) + row; }
  int64_t* volumeMAOut(int cycle) const { return columns->volumeMAColumn(cycle) + row; }
  // The same with a position hint (see YRKIndicatorColumns::MAColumn).
  float* MAOut(int cycle, size_t& hint) const { return columns->MAColumn(cycle, hint) + row; }
  int64_t* volumeMAOut(int cycle, size_t& hint) const { return columns->volumeMAColumn(cycle, hint) + row; }
  // Steps `traveler` over the run item by item: the run form of a traveler that has none.
  void stepEach(YRKDataTraveler& traveler) const;
};

class YRKDataTraveler {
 public:
  virtual ~YRKDataTraveler() = default;
  // A pass starts (the index is always 0): the traveler resets its running state.
  virtual void travelerBeginAtIndex(int64_t /*index*/) {}
  // One step: reads the current (and previous, null for item 0) item and writes its results
  // into the current item.
  virtual void travelerWithLastData(const YRKDrawingItemModel* /*lastData*/, YRKDrawingItemModel& /*currentData*/,
                                    int64_t /*index*/) {}
  // Never sent by the pass; no traveler may rely on it.
  virtual void travelerEndAtIndex(int64_t /*index*/) {}
  // The steps of a run of items at once; the same values as stepping them one by one.
  virtual void travelerWithRun(const YRKTravelRun& run) { run.stepEach(*this); }
  // Lays out the traveler's steps of an appended bar into `plan`, in the order of its run form.
  // The default steps the traveler through its run form, on a run of the bar alone.
  virtual void appendStepsInto(YRKAppendPlan& plan);

 protected:
  // A traveler whose steps change (a calculator replaced, a traveler added) says so: every plan
  // laid out before is laid out again before its next step.
  static void travelerStepsChanged();
};

// An appended bar as the plan's steps read it: its index and row, its adjusted bar, and the
// close and open of the one before it.
struct YRKAppendBar {
  int64_t index = 0;
  size_t row = 0;
  float open = 0, close = 0, high = 0, low = 0;
  int64_t volume = 0;
  float lastOpen = 0, lastClose = 0;
  // The bar alone as a run, for the travelers stepped through their run form (null when the plan
  // has none).
  const YRKTravelRun* run = nullptr;
};

// The steps of an appended bar, laid out by the travelers for one set of columns: each entry a
// plain function over one or two calculators (`first`, `second`) and the columns it writes,
// resolved once (`outs`, the whole columns: the step writes row bar.row).
//
// An entry may have a settled step besides its general one: the step of every bar from index
// `settledFrom` on, once each window is full and each seed taken (the usual appended bar). It
// makes none of the general step's tests, and calls nothing: the general step's calls (the
// windows' filling, their growth) would have the entry save and restore its caller's registers
// on every bar.
class YRKAppendPlan {
 public:
  struct Entry;
  using Step = void (*)(const Entry& entry, const YRKAppendBar& bar);
  struct Entry {
    Step step = nullptr;
    Step settledStep = nullptr;
    int64_t settledFrom = std::numeric_limits<int64_t>::max();
    // The settled step, or the general one for an entry without one (set by add).
    Step usualStep = nullptr;
    void* first = nullptr;
    void* second = nullptr;
    void* outs[4] = {};
    template <class T>
    T* out(size_t k, size_t row) const {
      return static_cast<T*>(outs[k]) + row;
    }
  };

  // A calculator's step, a member function of its class, as a plan step.
  template <class Calculator, void (Calculator::*kStep)(const Entry&, const YRKAppendBar&)>
  static Step stepOf() {
    return [](const Entry& e, const YRKAppendBar& bar) { (static_cast<Calculator*>(e.first)->*kStep)(e, bar); };
  }
  // The entry of a calculator's step.
  template <class Calculator, void (Calculator::*kStep)(const Entry&, const YRKAppendBar&)>
  static Entry entryOf(Calculator* calculator) {
    Entry e;
    e.step = stepOf<Calculator, kStep>();
    e.first = calculator;
    return e;
  }
  // The same with the settled step kSettled from index `settledFrom` on.
  template <class Calculator, void (Calculator::*kStep)(const Entry&, const YRKAppendBar&),
            void (Calculator::*kSettled)(const Entry&, const YRKAppendBar&)>
  static Entry entryOf(Calculator* calculator, int64_t settledFrom) {
    Entry e = entryOf<Calculator, kStep>(calculator);
    e.settledStep = stepOf<Calculator, kSettled>();
    e.settledFrom = settledFrom;
    return e;
  }
  // The columns the entries write (set while the travelers lay out their steps).
  YRKIndicatorColumns& columns() const { return *columns_; }
  void add(const Entry& entry) {
    entries_.push_back(entry);
    Entry& e = entries_.back();
    // An entry over a period below 1 never settles (its settledFrom is the largest index).
    const bool settles = e.settledStep && e.settledFrom != std::numeric_limits<int64_t>::max();
    e.usualStep = settles ? e.settledStep : e.step;
    if (settles) settledFrom_ = std::max(settledFrom_, e.settledFrom);
  }
  // The entry, writing the indicator fields given (outs 0, 1, ... in their order).
  void add(Entry entry, std::initializer_list<YRKIndicatorField> fields) {
    size_t k = 0;
    for (const YRKIndicatorField f : fields) entry.outs[k++] = columns().column(f);
    add(entry);
  }
  // The traveler's step through its run form.
  void addRunOf(YRKDataTraveler& traveler);
  bool needsRun() const { return needsRun_; }
  void run(const YRKAppendBar& bar) const {
    if (bar.index >= settledFrom_) [[likely]] {
      for (const Entry& e : entries_) e.usualStep(e, bar);
      return;
    }
    for (const Entry& e : entries_) (bar.index >= e.settledFrom ? e.settledStep : e.step)(e, bar);
  }

 private:
  friend class YRKDataTravel;
  void reset(YRKIndicatorColumns* columns) {
    columns_ = columns;
    entries_.clear();
    needsRun_ = false;
    settledFrom_ = 0;
  }
  YRKIndicatorColumns* columns_ = nullptr;
  std::vector<Entry> entries_;
  // The index from which every entry takes its usual step (its settled one, if it has one).
  int64_t settledFrom_ = 0;
  bool needsRun_ = false;
};

inline void YRKTravelRun::stepEach(YRKDataTraveler& traveler) const {
  for (size_t k = 0; k < count; ++k) {
    const size_t i = begin + k;
    traveler.travelerWithLastData(i > 0 ? datas[i - 1].get() : nullptr, *datas[i], int64_t(i));
  }
}

class YRKIndexCalculator : public YRKDataTraveler {};

// The common base of every indicator calculator.
class YRKCalculatorBase : public YRKIndexCalculator {};

class YRKTecIndexLineDataStrategyProtocol : public YRKDataTraveler {
 public:
  // The key of the strategy's cycles in the store, also the indicator's name ("" for none).
  virtual std::string tecIndexKey() const = 0;
  virtual float maxValueForData(const YRKDrawingItemModel& data) const = 0;
  virtual float minValueForData(const YRKDrawingItemModel& data) const = 0;
  // The value range over items from..to (both inclusive).
  virtual void calculateMaxMinWithModelDatasFromIndexToIndex(float& max, float& min, YRKModelDatas datas,
                                                             int fromIndex, int toIndex) = 0;
  virtual YRKStrategyDatas curveDatasWithContext(const YRKDataProviderContextProtocol& context,
                                                 const YRKColorDataProviderProtocol& colorProvider,
                                                 YRKModelDatas datas, float max, float min, double top,
                                                 double bottom) = 0;
  virtual YRKStrategyDatas extendDatasWithContext(const YRKDataProviderContextProtocol& context,
                                                  const YRKColorDataProviderProtocol& colorProvider,
                                                  YRKModelDatas datas, float max, float min, double top,
                                                  double bottom) = 0;
  // The time-share range rule, centred on the previous close. Optional: answersLastCloseRange()
  // tells whether the strategy has one; the default leaves max and min as they come.
  virtual bool answersLastCloseRange() const { return false; }
  virtual void calculateMaxMinWithModelDatasLastCloseFromIndexToIndexPrecision(float& /*max*/, float& /*min*/,
                                                                              YRKModelDatas /*datas*/,
                                                                              float /*lastClose*/, int /*fromIndex*/,
                                                                              int /*toIndex*/, int /*precision*/) {}
  virtual void setLastClose(float /*lastClose*/) {}
};

// The base of every data strategy: forwards the pass to its calculator, applies the shared range
// rule over maxValueForData/minValueForData, and draws nothing.
class YRKTecIndexDataStrategy : public YRKTecIndexLineDataStrategyProtocol {
 public:
  YRKTecIndexDataStrategy() = default;
  YRKTecIndexDataStrategy(const YRKTecIndexDataStrategy&) = delete;
  YRKTecIndexDataStrategy& operator=(const YRKTecIndexDataStrategy&) = delete;

  YRKIndexCalculator* tecIndexCalculator() const { return tecIndexCalculator_.get(); }
  void setTecIndexCalculator(std::unique_ptr<YRKIndexCalculator> calculator) {
    tecIndexCalculator_ = std::move(calculator);
    travelerStepsChanged();
  }

  std::string tecIndexKey() const override { return {}; }
  void travelerBeginAtIndex(int64_t index) override {
    if (tecIndexCalculator_) tecIndexCalculator_->travelerBeginAtIndex(index);
  }
  void travelerWithLastData(const YRKDrawingItemModel* lastData, YRKDrawingItemModel& currentData,
                            int64_t index) override {
    if (tecIndexCalculator_) tecIndexCalculator_->travelerWithLastData(lastData, currentData, index);
  }
  // Forwards to the calculator: a strategy that steps more than its calculator overrides this too.
  void travelerWithRun(const YRKTravelRun& run) override {
    if (tecIndexCalculator_) tecIndexCalculator_->travelerWithRun(run);
  }
  float maxValueForData(const YRKDrawingItemModel&) const override { return 0; }
  float minValueForData(const YRKDrawingItemModel&) const override { return 0; }
  // Max starts at the smallest positive normal float and min at the largest float; values equal
  // to kNoValue are skipped; a bound that never moved is reported as 0.
  void calculateMaxMinWithModelDatasFromIndexToIndex(float& max, float& min, YRKModelDatas datas, int fromIndex,
                                                     int toIndex) override;
  YRKStrategyDatas curveDatasWithContext(const YRKDataProviderContextProtocol&, const YRKColorDataProviderProtocol&,
                                         YRKModelDatas, float, float, double, double) override {
    return std::nullopt;
  }
  YRKStrategyDatas extendDatasWithContext(const YRKDataProviderContextProtocol&, const YRKColorDataProviderProtocol&,
                                          YRKModelDatas, float, float, double, double) override {
    return std::nullopt;
  }

 protected:
  // The appended bar's steps of a strategy that steps nothing but its calculator: the
  // calculator's (a strategy's own default is its run form, whatever it steps).
  void calculatorAppendStepsInto(YRKAppendPlan& plan) {
    if (tecIndexCalculator_) tecIndexCalculator_->appendStepsInto(plan);
  }
  // The visible index range over `datas`: the context's from, its to capped at the last item.
  struct VisibleRange {
    int64_t from = 0;
    int64_t to = -1;
  };
  static VisibleRange visibleRange(const YRKDataProviderContextProtocol& context, YRKModelDatas datas);
  // Answers the items collected in `answer_`.
  YRKStrategyDatas answer() const { return YRKDrawingDatas(answer_); }
  std::vector<YRKDrawingItem*>& answerItems() { return answer_; }
  // What a drawable answer is when the drawing appended no item: an empty list, or null.
  enum class WhenNothingDrawn { EmptyAnswer, NullAnswer };
  // The opening and close every drawable answer shares: null for no items; otherwise the
  // previous answer's items dropped, draw(items, range) appending the new ones over the visible
  // range, and those items answered.
  template <class Draw>
  YRKStrategyDatas answerDrawing(const YRKDataProviderContextProtocol& context, YRKModelDatas datas, Draw&& draw,
                                 WhenNothingDrawn nothing = WhenNothingDrawn::EmptyAnswer) {
    static_assert(std::is_void_v<std::invoke_result_t<Draw&, std::vector<YRKDrawingItem*>&, VisibleRange>>,
                  "a drawing only appends items: answerDrawing decides what is answered");
    if (datas.empty()) return std::nullopt;
    answer_.clear();
    draw(answer_, visibleRange(context, datas));
    if (answer_.empty() && nothing == WhenNothingDrawn::NullAnswer) return std::nullopt;
    return answer();
  }

 private:
  std::unique_ptr<YRKIndexCalculator> tecIndexCalculator_;
  std::vector<YRKDrawingItem*> answer_;
};

// Fills one indicator line: resets `curve` to from..to and appends, for each index from the
// curve's start, the point (centre x of the item, y of value(item)) within [min, max]. An item
// without a value (kNoValue) gives no point: the line joins its neighbours across it. Returns
// false (the curve has no room) when the range ends before the curve's begin index.
template <class ValueOf>
bool fillCurveItem(YRKCurveItem& curve, const YRKDataProviderContextProtocol& context, YRKModelDatas datas,
                   int64_t from, int64_t to, float max, float min, double top, double bottom, ValueOf&& valueOf);

// Several travelers run as one, in the order given (a pane set that is not one of the pass's
// fixed slots, or every indicator at once).
class YRKDataTravelerGroup final : public YRKDataTraveler {
 public:
  explicit YRKDataTravelerGroup(std::vector<YRKDataTraveler*> travelers = {}) : travelers_(std::move(travelers)) {}
  void add(YRKDataTraveler* traveler) {
    travelers_.push_back(traveler);
    travelerStepsChanged();
  }
  void travelerBeginAtIndex(int64_t index) override {
    for (YRKDataTraveler* t : travelers_) t->travelerBeginAtIndex(index);
  }
  void travelerWithLastData(const YRKDrawingItemModel* lastData, YRKDrawingItemModel& currentData,
                            int64_t index) override {
    for (YRKDataTraveler* t : travelers_) t->travelerWithLastData(lastData, currentData, index);
  }
  void travelerWithRun(const YRKTravelRun& run) override {
    for (YRKDataTraveler* t : travelers_) t->travelerWithRun(run);
  }
  void appendStepsInto(YRKAppendPlan& plan) override {
    for (YRKDataTraveler* t : travelers_) t->appendStepsInto(plan);
  }

 private:
  std::vector<YRKDataTraveler*> travelers_;
};

// A curve's begin index for a period (or a sum of periods): at least 0, at most the int range.
inline int curveBeginIndex(int64_t index) {
  return index < 0 ? 0 : index > int64_t(0x7fffffff) ? 0x7fffffff : int(index);
}

// Runs the traveler set over an item list: the pass of the chart views, in the fixed order.
class YRKDataTravel {
 public:
  // Travelers in the order of the pass; any may be null (left out). The ex-rights one gets
  // resetNearEXIndexWithDate instead of a begin message; the kind travelers get none.
  struct Travelers {
    YRKEXRighsDataStrategy* exRights = nullptr;
    YRKDataTraveler* kLineType = nullptr;
    YRKDataTraveler* volumeType = nullptr;
    YRKDataTraveler* main = nullptr;
    YRKDataTraveler* indicator = nullptr;
    YRKDataTraveler* addition = nullptr;
    YRKDataTraveler* level2 = nullptr;
  };

  explicit YRKDataTravel(Travelers travelers) : travelers_(travelers) {}
  // Items per run: their gathered bars stay in the first-level cache while every traveler goes
  // over them, and each traveler writes its value columns in stretches long enough (2 KB and
  // more) for the hardware to fetch the lines ahead of the writes at long histories.
  static constexpr size_t kRunLength = 512;
  // Runs shorter than this are stepped item by item by the run forms that would first lay out a
  // window's history: for a few items the layout costs more than the steps it saves.
  static constexpr size_t kShortRun = 8;

  // The whole pass over `datas` (nothing when there are none).
  void travel(YRKModelDatas datas);
  // One more step for the item at `index` (the new last item), from the state the previous
  // steps left: appending a live bar without recomputing the history.
  void append(YRKModelDatas datas, size_t index);

 private:
  // The run of items from `begin` while they are consecutive rows of one set of columns (at most
  // kRunLength), after its ex-rights and kind steps; returns the run.
  YRKTravelRun gatherRun(YRKModelDatas datas, size_t begin);
  Travelers travelers_;
  // The gathered bars of a run whose switches differ, one slot before the first for the item
  // before it.
  std::vector<float> open_, close_, high_, low_;
  std::vector<int64_t> volume_;
  // The steps of an appended bar, laid out for the columns of serial planSerial_ (0: none) when
  // the travelers' steps were at generation planGeneration_: laid out again when either moves.
  YRKAppendPlan plan_;
  uint64_t planSerial_ = 0;
  uint64_t planGeneration_ = 0;
  // The bar columns of the plan's columns, of the raw side and of the ex-rights one (null until
  // a bar is read from them).
  struct BarColumns {
    const float *open, *close, *high, *low;
    const int64_t* volume;
  } barColumns_[2] = {};
};


template <class ValueOf>
bool fillCurveItem(YRKCurveItem& curve, const YRKDataProviderContextProtocol& context, YRKModelDatas datas,
                   int64_t from, int64_t to, float max, float min, double top, double bottom, ValueOf&& valueOf) {
  if (!curve.resetWithFromIndex(from, to)) return false;
  int64_t count = curve.count();
  for (int64_t i = curve.start(); i <= to; ++i) {
    const float v = valueOf(*datas[size_t(i)]);
    if (v == YRKDrawingItemModel::kNoValue) {
      curve.setCount(--count);
      continue;
    }
    curve.appendPoint({context.centerLocationForIndex(uint64_t(i)), context.locationYForValue(v, max, min, top, bottom)});
  }
  return true;
}

}  // namespace yrk
