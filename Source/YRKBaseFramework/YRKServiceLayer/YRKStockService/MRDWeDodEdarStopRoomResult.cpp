#include "MRDWeDodEdarStopRoomResult.h"

#include "JSONFormatFunc.h"

namespace yrk {

void MRDWeDodEdarStopRoomResult::parseFromString(std::string_view text) {
  const fnd::Value reply = JSONFormatFunc::parseToDict(text);
  if (nonEmpty(reply)) errorCode_ = integerOf(reply["Err"]);
}

}  // namespace yrk
