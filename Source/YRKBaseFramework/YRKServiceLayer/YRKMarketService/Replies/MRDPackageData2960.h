#pragma once
// MRDPackageData2960: the attention history of one security by day.
//
// Body: bit (8-bit, price decimals), sortAttention (16-bit, the security's rank by attention),
// count N (16-bit unsigned: FF FF is 65535 days), then N days of date (YYYYMMDD), attention and
// price (32-bit each). The subclass 2962 starts with the security's code and name instead and
// has no rank (the count follows the decimals byte).
//
// resultData holds YRKStockAttentionItem days in the order received, or is absent when
// there is no day. Head fields missing at the end of the body read as 0; resultData keeps the
// whole days the body holds (absent when none is whole, or the head is cut short).

#include "MRDNormalDataResult1.h"
#include "YRKStockAttentionItem.h"

#include <memory>
#include <vector>

namespace yrk {

class MRDPackageData2960 : public MRDNormalDataResult1 {
  FND_CLASS(MRDPackageData2960)
 public:
  MRDPackageData2960() { resultData_ = fnd::Value(); }

  int8_t bit() const { return bit_; }
  void setBit(int8_t v) { bit_ = v; }
  int16_t sortAttention() const { return sortAttention_; }
  void setSortAttention(int16_t v) { sortAttention_ = v; }
  // resultData's days, typed (empty when resultData is absent).
  std::vector<std::shared_ptr<YRKStockAttentionItem>> days() const;

  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;

 protected:
  // Clears the head and the days (the state before a parse).
  virtual void reset();
  // Reads the count and the whole days of that many from `pos` into resultData.
  void readDays(const fnd::Bytes& data, int32_t& pos);

 private:
  int8_t bit_ = 0;
  int16_t sortAttention_ = 0;
};

}  // namespace yrk
