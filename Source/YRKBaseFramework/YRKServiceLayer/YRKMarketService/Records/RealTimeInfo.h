#pragma once
// RealTimeInfo: one line of real-time information (reply 2913).

#include "YRKStockModel.h"

#include <memory>

namespace yrk {

class RealTimeInfo : public fnd::Object {
  FND_CLASS(RealTimeInfo)

  YRK_RECORD_PROPERTY(int64_t, infoType, setInfoType)
  YRK_RECORD_PROPERTY(std::string, content, setContent)

 public:
  // One line of reply 2913: the kind (8-bit), then the text. Null when the data ends first.
  static std::shared_ptr<RealTimeInfo> readInfo(const fnd::Bytes& data, int32_t& pos);
};

}  // namespace yrk
