#pragma once
// subType103Item: one entry of the function-usage log that the common request module keeps,
// archives and reports: when and how often a function was used, and on which security.

#include "YRKStockModel.h"

namespace yrk {

class subType103Item : public fnd::Object, public fnd::Coding {
  FND_CLASS(subType103Item)

  YRK_RECORD_PROPERTY(int32_t, time, setTime)  // time of the last use
  YRK_RECORD_PROPERTY(int16_t, funcId, setFuncId)
  YRK_RECORD_PROPERTY(int16_t, usetimes, setUsetimes)
  YRK_RECORD_PROPERTY(std::string, stkCode, setStkCode)

 public:
  // Keys "time", "funcId", "usetimes" (32-bit integers) and "stkCode".
  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;
};

}  // namespace yrk
