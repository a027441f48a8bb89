#pragma once
// MRDWeDodEdarCreatRoomResult: the live-video service's answer to creating a live room: the
// error code ("Err") and the new room's id ("Data" / "RepDataRoomInfo" / first element /
// "RoomId"). An answer without room information still gives its error code.

#include "YRKWebMarketResponseDataBase.h"

#include <cstdint>
#include <string_view>

namespace yrk {

class MRDWeDodEdarCreatRoomResult : public YRKWebMarketResponseDataBase {
  FND_CLASS(MRDWeDodEdarCreatRoomResult)

 public:
  void parseFromString(std::string_view text);

  int64_t errorCode() const { return errorCode_; }
  void setErrorCode(int64_t v) { errorCode_ = v; }
  int64_t roomId() const { return roomId_; }
  void setRoomId(int64_t v) { roomId_ = v; }

 private:
  int64_t errorCode_ = 0;
  int64_t roomId_ = 0;
};

}  // namespace yrk
