#pragma once
// MarketValueRecord: a record kept as a plain value (a K-line bar, a tick) held by an object, so
// that a reply's resultData, an array of values, can list the same records its typed list holds.
// A reader of resultData takes a row with `row.objectAs<YRKKLineItemRecord>()->record()`.

#include "Foundation/Object.h"
#include "Foundation/Value.h"
#include "YRKKLineItem.h"
#include "YRKStkStrikeDetailItem.h"

#include <memory>
#include <utility>
#include <vector>

namespace yrk {

template <class Record>
class MarketValueRecord : public fnd::Object {
 public:
  explicit MarketValueRecord(Record record) : record_(std::move(record)) {}
  const Record& record() const { return record_; }

 private:
  Record record_;
};

// One K-line bar of resultData.
class YRKKLineItemRecord : public MarketValueRecord<YRKKLineItem> {
  FND_CLASS(YRKKLineItemRecord)
 public:
  using MarketValueRecord::MarketValueRecord;
  // An array with one object per record, in order.
  static fnd::Value listOf(const std::vector<YRKKLineItem>& records);
};

// One tick of resultData.
class YRKStkStrikeDetailRecord : public MarketValueRecord<YRKStkStrikeDetailItem> {
  FND_CLASS(YRKStkStrikeDetailRecord)
 public:
  using MarketValueRecord::MarketValueRecord;
  static fnd::Value listOf(const std::vector<YRKStkStrikeDetailItem>& records);
};

}  // namespace yrk
