#include "MRDWeDodEdarCreatRoomResult.h"

#include "JSONFormatFunc.h"

namespace yrk {

void MRDWeDodEdarCreatRoomResult::parseFromString(std::string_view text) {
  const fnd::Value reply = JSONFormatFunc::parseToDict(text);
  if (!nonEmpty(reply)) return;
  errorCode_ = integerOf(reply["Err"]);
  const fnd::Value body = reply["Data"];
  if (!body.isDictionary() || !nonEmpty(body)) return;
  const fnd::Value rooms = body["RepDataRoomInfo"];
  if (!rooms.isArray() || !nonEmpty(rooms)) return;
  const fnd::Value room = rooms.at(0);
  if (!room.isDictionary() || !nonEmpty(room)) return;
  roomId_ = integerOf(room["RoomId"]);
}

}  // namespace yrk
