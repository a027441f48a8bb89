#pragma once
// YRKLTValueCounterArray: an ordered multiset: distinct values in first-insertion order, each
// with a count of at least 1 (the sports betting page keeps its chosen matches in one).
// CounterWrapper holds one value and its count. Values compare with fnd::Value equality.
// YRKLTLotteryInfoGetAndConvert: a game type id's display name and logo file name ("" for an id
// it does not know).
// Main thread (no lock).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Foundation/Value.h"

namespace yrk {

class CounterWrapper {
 public:
  explicit CounterWrapper(fnd::Value value) : value_(std::move(value)) {}
  void increase() { ++counter_; }
  // True when the count reached 0.
  bool decrease() { return --counter_ == 0; }
  bool isEqual(const fnd::Value& v) const { return value_ == v; }
  const fnd::Value& value() const { return value_; }
  uint64_t counter() const { return counter_; }
  void setCounter(uint64_t c) { counter_ = c; }

 private:
  fnd::Value value_;
  uint64_t counter_ = 1;
};

class YRKLTValueCounterArray {
 public:
  static constexpr int64_t kNotFound = INT64_MAX;

  int64_t indexOfObject(const fnd::Value& value) const;
  void addObject(const fnd::Value& value);
  void removeObject(const fnd::Value& value);
  // count 0 removes a present value (and adds nothing); another count replaces or adds.
  void setObjectWithCounter(const fnd::Value& value, uint64_t count);
  size_t count() const { return wrappers_.size(); }
  // The count of a value (0 when absent).
  uint64_t counterOf(const fnd::Value& value) const;
  // value, position, stop flag; stops once the flag is set.
  void enumerateObjectsUsingBlock(const std::function<void(const fnd::Value&, size_t, bool&)>& block) const;
  std::vector<fnd::Value> values() const;
  bool containsObject(const fnd::Value& value) const { return indexOfObject(value) != kNotFound; }
  void clear() { wrappers_.clear(); }

 private:
  std::vector<CounterWrapper> wrappers_;
};

namespace YRKLTLotteryInfoGetAndConvert {
std::string lotteryNameFromGameTypeId(int64_t gameTypeId);
std::string lotteryLogoFileNameFromGameTypeId(int64_t gameTypeId);
}  // namespace YRKLTLotteryInfoGetAndConvert

}  // namespace yrk
