#pragma once
// MRDPackageData1902: the answer to a synchronisation of the user's stock list by broker
// account (1902).
//
// Body: result (8-bit); when it is 0 nothing more is read and resultData is absent (whatever
// follows); otherwise a count n (16-bit) and n security codes (texts), kept in resultData as
// an array of texts (empty when n is 0 or negative).
//
// Fields missing at the end of the body read as 0 (a body without its result byte is taken
// with result 0 and resultData absent); the list keeps the whole codes the body holds.

#include "MRDNormalDataResult1.h"

#include <string>
#include <vector>

namespace yrk {

class MRDPackageData1902 : public MRDNormalDataResult1 {
  FND_CLASS(MRDPackageData1902)
 public:
  // The codes of resultData (empty when it is absent).
  std::vector<std::string> codes() const;

  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;

  // Reads a 16-bit count and that many texts at `pos` into an array value. False (and `codes`
  // untouched) when the data ends inside them. Shared by the stock-list synchronisation replies.
  static bool readCodeList(const fnd::Bytes& data, int32_t& pos, fnd::Value& codes);
};

}  // namespace yrk
