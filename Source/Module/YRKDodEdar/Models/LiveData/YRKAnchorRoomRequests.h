#pragma once
// The anchor's two calls to the live room server: opening a room to broadcast in, and stopping
// it again. Both are GETs on the live web server (the "LiveWebServer" setting):
//   create  "<server>/ilvb/createex?type=1"
//           {"Err": 0, "Data": {"RepDataRoomInfo": [{"RoomId": <number>}, ...]}} (only the
//           first room is read)
//   stop    "<server>/ilvb/stop?roomid=<room id, escaped>"   {"Err": 0}
// The two tokens the server asks for, the signed-in user's browser token and the day's WebSocket
// token, travel in the headers "X-Session-Token" and "X-WS-Token", and only to an https address
// of an allow-listed token host; never in the query, never in a log. An address off the live
// hosts is not fetched at all.
//
// CreateReply / StopReply read the replies (from the parsed body; the service layer's reply
// classes of the same calls read reply texts): a body that is missing, not JSON or not an object
// reads as errorCode 0 and roomId 0; a room is usable only when errorCode is 0 and roomId 1 or
// more (created()).
//
// The fetch waits on the global low-priority queue; the completion runs on the main queue.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Foundation/Value.h"
#include "YRKLiveFetch.h"

namespace yrk {

namespace YRKAnchorRoomRequests {

struct CreateReply {
  int64_t errorCode = 0;
  int64_t roomId = 0;
  static CreateReply fromJson(const fnd::Value& body);
  bool created() const { return errorCode == 0 && roomId >= 1; }
};

struct StopReply {
  int64_t errorCode = 0;
  static StopReply fromJson(const fnd::Value& body);
};

inline constexpr char kCreatePath[] = "/ilvb/createex?type=1";
inline constexpr char kStopPath[] = "/ilvb/stop?roomid=";
inline constexpr char kWsTokenHeader[] = "X-WS-Token";

struct Tokens {
  std::function<std::optional<std::string>()> browserToken;
  std::function<std::string()> wsToken;
  // The settings' live server and token hosts, the signed-in user's token and the WebSocket
  // module's token.
  static Tokens fromConfiguration();
};

// The request for `path` (one of the two above, completed), its tokens in the headers when the
// address may carry them; nullopt when the address may not be fetched.
std::optional<YRKLiveFetch::Prepared> prepare(const std::string& pathAndQuery, const YRKLiveFetch::Policy& policy,
                                              const Tokens& tokens);

void createRoom(const YRKLiveFetch::Policy& policy, const Tokens& tokens,
                std::function<void(int64_t roomId, int64_t errorCode)> completion);
void stopRoom(const std::string& roomId, const YRKLiveFetch::Policy& policy, const Tokens& tokens,
              std::function<void(int64_t errorCode)> completion);

}  // namespace YRKAnchorRoomRequests
}  // namespace yrk
