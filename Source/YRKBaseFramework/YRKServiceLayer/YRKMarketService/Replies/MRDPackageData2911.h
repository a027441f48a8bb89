#pragma once
// MRDPackageData2911 and MRDPackageData2912: the answers to a synchronisation of the user's
// stock list by phone number (2911) or by user name (2912); one layout.
//
// Body: result (8-bit); when nothing follows it, the reply is taken with resultData absent.
// Otherwise a count n (16-bit) and n security codes (texts), kept in resultData as an array of
// texts (empty when n is 0 or negative).
//
// A body without its result byte is taken with result 0 and resultData absent; the list keeps
// the whole codes the body holds.

#include "MRDNormalDataResult1.h"

#include <string>
#include <vector>

namespace yrk {

class MRDPackageData2911 : public MRDNormalDataResult1 {
  FND_CLASS(MRDPackageData2911)
 public:
  // The codes of resultData (empty when it is absent).
  std::vector<std::string> codes() const;

  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

class MRDPackageData2912 : public MRDPackageData2911 {
  FND_CLASS(MRDPackageData2912)
};

}  // namespace yrk
