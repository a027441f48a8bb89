#pragma once
// YRKIndicatorColumns: the indicator values of a list of chart items, one plain array per field
// (and one per moving-average cycle), indexed by the item's row. The items of a list made
// together (YRKDrawingItemModel::makeItems) share one set of columns, so a pass over the list
// reads its bars from the records and writes each indicator as a run of consecutive values:
// a calculator touches only the bytes it computes, not every item's whole record.
//
// A column is allocated, zero-filled, the first time it is written: a list pays only for the
// indicators computed over it, and a field never written reads 0 (as an unset field did). A
// moving average of a cycle never stored also reads 0.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace yrk {

// The single-precision indicator fields of a chart item.
enum class YRKIndicatorField : uint8_t {
  DIF, DEA, MACD, K, D, J, RSI1, RSI2, RSI3, WR1, WR2, BIAS1, BIAS2, BIAS3, CCI, DDD, AMA, UPP, MID, LOW,
  ZDRatio, DDX, DDXSum, EntPrice, SlPrice, MaxHigh, Bprice, DDY, DDZ, DDZWidth, SUPL, minDiffer,
  Count
};
// The integer (and flag) fields: the D study's state, the minute buy/sell volumes, the B/S bits.
enum class YRKIndicatorIntField : uint8_t { Bsignal, Ssignal, HoldingBars, totalBuyVol, totalSellVol, P1, S1, BS, Count };

class YRKIndicatorColumns {
 public:
  explicit YRKIndicatorColumns(size_t rows) : rows_(rows) {}
  YRKIndicatorColumns(const YRKIndicatorColumns&) = delete;
  YRKIndicatorColumns& operator=(const YRKIndicatorColumns&) = delete;

  size_t rows() const { return rows_; }

  float value(YRKIndicatorField f, size_t row) const {
    const float* c = floats_[size_t(f)].get();
    return c ? c[row] : 0.0f;
  }
  // The whole column, allocated on first use.
  float* column(YRKIndicatorField f) { return ensure(floats_[size_t(f)]); }

  int32_t intValue(YRKIndicatorIntField f, size_t row) const {
    const int32_t* c = ints_[size_t(f)].get();
    return c ? c[row] : 0;
  }
  int32_t* intColumn(YRKIndicatorIntField f) { return ensure(ints_[size_t(f)]); }

  const std::string& BSString(size_t row) const;
  void setBSString(size_t row, std::string text);

  // The moving averages of the close ("MA<cycle>") and of the volume ("VolMA<cycle>").
  float MAValue(int cycle, size_t row) const {
    const float* c = find(MA_, cycle);
    return c ? c[row] : 0.0f;
  }
  float* MAColumn(int cycle) { return findOrAdd(MA_, cycle); }
  int64_t volumeMAValue(int cycle, size_t row) const {
    const int64_t* c = find(volumeMA_, cycle);
    return c ? c[row] : 0;
  }
  int64_t* volumeMAColumn(int cycle) { return findOrAdd(volumeMA_, cycle); }
  // Calls f(cycle, value) for each cycle stored, in the order they came.
  template <class F>
  void forEachMA(size_t row, F&& f) const {
    for (const auto& c : MA_) f(c.cycle, c.values[row]);
  }
  template <class F>
  void forEachVolumeMA(size_t row, F&& f) const {
    for (const auto& c : volumeMA_) f(c.cycle, c.values[row]);
  }

 private:
  template <class T>
  struct CycleColumn {
    int cycle;
    std::unique_ptr<T[]> values;
  };
  template <class T>
  T* ensure(std::unique_ptr<T[]>& c) {
    if (!c) c.reset(new T[rows_]());
    return c.get();
  }
  template <class T>
  static const T* find(const std::vector<CycleColumn<T>>& columns, int cycle) {
    for (const auto& c : columns)
      if (c.cycle == cycle) return c.values.get();
    return nullptr;
  }
  template <class T>
  T* findOrAdd(std::vector<CycleColumn<T>>& columns, int cycle) {
    for (auto& c : columns)
      if (c.cycle == cycle) return c.values.get();
    columns.push_back({cycle, std::unique_ptr<T[]>(new T[rows_]())});
    return columns.back().values.get();
  }

  size_t rows_;
  std::unique_ptr<float[]> floats_[size_t(YRKIndicatorField::Count)];
  std::unique_ptr<int32_t[]> ints_[size_t(YRKIndicatorIntField::Count)];
  std::unique_ptr<std::string[]> BSStrings_;
  std::vector<CycleColumn<float>> MA_;
  std::vector<CycleColumn<int64_t>> volumeMA_;
};

}  // namespace yrk
