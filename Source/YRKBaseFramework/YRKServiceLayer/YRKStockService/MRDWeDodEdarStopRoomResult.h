#pragma once
// MRDWeDodEdarStopRoomResult: the live-video service's answer to stopping a live room (a GET of
// "/ilvb/stop" with "usertoken", "roomid" and "token"): its error code ("Err").

#include "YRKWebMarketResponseDataBase.h"

#include <cstdint>
#include <string_view>

namespace yrk {

class MRDWeDodEdarStopRoomResult : public YRKWebMarketResponseDataBase {
  FND_CLASS(MRDWeDodEdarStopRoomResult)

 public:
  void parseFromString(std::string_view text);

  int64_t errorCode() const { return errorCode_; }
  void setErrorCode(int64_t v) { errorCode_ = v; }

 private:
  int64_t errorCode_ = 0;
};

}  // namespace yrk
