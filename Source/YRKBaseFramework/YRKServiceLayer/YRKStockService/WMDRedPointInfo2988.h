#pragma once
// WMDRedPointInfo2988: the red-point configuration, in the layout of the slot configuration
// (WMDAdvertiseInfo2988). Its header names the version "vc" (not "vs"), and `dataList` keeps
// the reply's elements as they stand (objects with at least "countid" and "vs").

#include "WMDAdvertiseInfo2988.h"

namespace yrk {

class WMDRedPointInfo2988 : public WMDAdvertiseInfo2988 {
  FND_CLASS(WMDRedPointInfo2988)

 public:
  void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) override;
};

}  // namespace yrk
