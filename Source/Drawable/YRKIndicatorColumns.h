#pragma once
// YRKIndicatorColumns: the bars and the indicator values of a list of chart items, one plain
// array per field (and one per moving-average cycle), indexed by the item's row. The items of a
// list made together (YRKDrawingItemModel::makeItems) share one set of columns, so a pass over
// the list reads its bars as runs of consecutive prices and writes each indicator as a run of
// consecutive values: it touches only the bytes it reads and computes, never an item's record.
//
// A bar is its date, its raw prices and volume, the ex-rights values of them and the switch that says
// which of the two the item answers (YRKDrawingItemModel::open() and the like), and the kinds
// the pass writes (candle type, volume type, among the integer fields).
//
// A column is allocated, zero-filled, the first time it is written: a list pays only for the
// indicators computed over it, and a field never written reads 0 (as an unset field did). A
// moving average of a cycle never stored also reads 0.
//
// Columns start at staggered offsets within a page: a pass reads and writes row r of several
// columns at once, and columns that all started at the same place in their pages (as large
// allocations do) would fall on the same cache sets and evict one another.

#include <algorithm>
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
// The integer (and flag) fields: the D study's state, the minute buy/sell volumes, the B/S bits,
// and the kinds of the bar (candle type, volume type).
enum class YRKIndicatorIntField : uint8_t {
  Bsignal, Ssignal, HoldingBars, totalBuyVol, totalSellVol, P1, S1, BS, type, volumeType, Count
};
// The prices of a bar: the raw four, then their ex-rights values in the same order.
enum class YRKBarField : uint8_t { open, close, high, low, exOpen, exClose, exHigh, exLow, Count };
// The volumes of a bar: raw and ex-rights.
enum class YRKBarVolumeField : uint8_t { volume, exVolume, Count };
// The ex-rights value of a raw price field.
constexpr YRKBarField exRightsField(YRKBarField raw) { return YRKBarField(uint8_t(raw) + 4); }

// The zero-filled values of one column, starting `ordinal` steps of a few cache lines into their
// block (wrapping within a page).
template <class T>
class YRKStaggeredColumn {
 public:
  static constexpr size_t kLine = 64;
  static constexpr size_t kPage = 4096;
  void allocate(size_t rows, size_t ordinal) {
    block_.reset(new unsigned char[rows * sizeof(T) + kPage + kLine]());
    const uintptr_t start = reinterpret_cast<uintptr_t>(block_.get());
    const size_t skew = (ordinal * 5 % (kPage / kLine)) * kLine;
    values_ = reinterpret_cast<T*>(block_.get() + (kLine - start % kLine) % kLine + skew);
  }
  T* get() const { return values_; }
  T& operator[](size_t row) const { return values_[row]; }
  explicit operator bool() const { return values_ != nullptr; }

 private:
  std::unique_ptr<unsigned char[]> block_;
  T* values_ = nullptr;
};

class YRKIndicatorColumns {
 public:
  explicit YRKIndicatorColumns(size_t rows) : rows_(rows), serial_(nextSerial()) {}
  YRKIndicatorColumns(const YRKIndicatorColumns&) = delete;
  YRKIndicatorColumns& operator=(const YRKIndicatorColumns&) = delete;

  size_t rows() const { return rows_; }
  // A number no other set of columns of this process has (never 0): a step that keeps a column's
  // address between items knows by it that the columns are still the same ones, even where a
  // later set took the place in memory of one since freed.
  uint64_t serial() const { return serial_; }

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

  // --- Dates (the ex-rights step looks its events up by them)
  int32_t date(size_t row) const { return dates_ ? dates_[row] : 0; }
  int32_t* dateColumn() { return ensure(dates_); }

  // --- Bars
  float barValue(YRKBarField f, size_t row) const {
    const float* c = bars_[size_t(f)].get();
    return c ? c[row] : 0.0f;
  }
  float* barColumn(YRKBarField f) { return ensure(bars_[size_t(f)]); }
  int64_t volumeValue(YRKBarVolumeField f, size_t row) const {
    const int64_t* c = volumes_[size_t(f)].get();
    return c ? c[row] : 0;
  }
  int64_t* volumeColumn(YRKBarVolumeField f) { return ensure(volumes_[size_t(f)]); }
  // Whether the row answers its ex-rights values. The switches are kept only once one was on:
  // null means every row answers its raw values.
  bool EXRightsOn(size_t row) const { return EXRights_ && EXRights_[row]; }
  void setEXRightsOn(size_t row, bool on) {
    if (on || EXRights_) ensure(EXRights_)[row] = on;
  }
  // The switches of `count` rows from `row` at once.
  void setEXRightsOn(size_t row, size_t count, bool on) {
    if (on || EXRights_) std::fill_n(ensure(EXRights_) + row, count, uint8_t(on));
  }
  const uint8_t* EXRightsSwitches() const { return EXRights_.get(); }
  // The price (or volume) a row answers: the ex-rights value while its switch is on.
  float adjustedValue(YRKBarField raw, size_t row) const {
    return barValue(EXRightsOn(row) ? exRightsField(raw) : raw, row);
  }
  int64_t adjustedVolume(size_t row) const {
    return volumeValue(EXRightsOn(row) ? YRKBarVolumeField::exVolume : YRKBarVolumeField::volume, row);
  }

  // --- Indicator values
  const std::string& BSString(size_t row) const;
  void setBSString(size_t row, std::string text);

  // The moving averages of the close ("MA<cycle>") and of the volume ("VolMA<cycle>").
  float MAValue(int cycle, size_t row) const {
    const float* c = find(MA_, cycle);
    return c ? c[row] : 0.0f;
  }
  float* MAColumn(int cycle) { return findOrAdd(MA_, cycle); }
  // The same, trying first the column at position `hint` among the cycles stored (a
  // calculator's own guess, any value) and leaving there where the column was: a lookup per
  // appended bar without a search.
  float* MAColumn(int cycle, size_t& hint) { return findOrAdd(MA_, cycle, hint); }
  int64_t volumeMAValue(int cycle, size_t row) const {
    const int64_t* c = find(volumeMA_, cycle);
    return c ? c[row] : 0;
  }
  int64_t* volumeMAColumn(int cycle) { return findOrAdd(volumeMA_, cycle); }
  int64_t* volumeMAColumn(int cycle, size_t& hint) { return findOrAdd(volumeMA_, cycle, hint); }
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
    YRKStaggeredColumn<T> values;
  };
  template <class T>
  T* ensure(YRKStaggeredColumn<T>& c) {
    if (!c) [[unlikely]] allocate(c);
    return c.get();
  }
  // Out of line: the steps that write a column ask for it per item.
  template <class T>
  [[gnu::noinline]] void allocate(YRKStaggeredColumn<T>& c) {
    c.allocate(rows_, allocated_++);
  }
  template <class T>
  static const T* find(const std::vector<CycleColumn<T>>& columns, int cycle) {
    for (const auto& c : columns)
      if (c.cycle == cycle) return c.values.get();
    return nullptr;
  }
  template <class T>
  T* findOrAdd(std::vector<CycleColumn<T>>& columns, int cycle) {
    size_t hint = 0;
    return findOrAdd(columns, cycle, hint);
  }
  template <class T>
  T* findOrAdd(std::vector<CycleColumn<T>>& columns, int cycle, size_t& hint) {
    if (hint < columns.size() && columns[hint].cycle == cycle) [[likely]]
      return columns[hint].values.get();
    return search(columns, cycle, hint);
  }
  template <class T>
  [[gnu::noinline]] T* search(std::vector<CycleColumn<T>>& columns, int cycle, size_t& hint) {
    for (size_t k = 0; k < columns.size(); ++k)
      if (columns[k].cycle == cycle) return hint = k, columns[k].values.get();
    columns.push_back({cycle, {}});
    columns.back().values.allocate(rows_, allocated_++);
    hint = columns.size() - 1;
    return columns.back().values.get();
  }

  static uint64_t nextSerial();

  size_t rows_;
  uint64_t serial_;
  // Columns allocated so far: the next one's stagger.
  size_t allocated_ = 0;
  YRKStaggeredColumn<float> floats_[size_t(YRKIndicatorField::Count)];
  YRKStaggeredColumn<int32_t> ints_[size_t(YRKIndicatorIntField::Count)];
  std::unique_ptr<std::string[]> BSStrings_;
  YRKStaggeredColumn<int32_t> dates_;
  YRKStaggeredColumn<float> bars_[size_t(YRKBarField::Count)];
  YRKStaggeredColumn<int64_t> volumes_[size_t(YRKBarVolumeField::Count)];
  YRKStaggeredColumn<uint8_t> EXRights_;
  std::vector<CycleColumn<float>> MA_;
  std::vector<CycleColumn<int64_t>> volumeMA_;
};

}  // namespace yrk
