/*
 * Builds the two room requests, puts the tokens on them and reduces the replies to plain numbers.
 * createRoom and stopRoom both go through prepare, which yields a request or nothing, and pass
 * that outcome to YRKLiveFetch; the reply body then runs through fromJson to the completion. No
 * state is kept between calls, as policy and tokens come in with each one.
 */
#include "YRKAnchorRoomRequests.h"

#include "DLUserManagement.h"
#include "Foundation/Url.h"
#include "YRKTokenLinks.h"
#include "YRKWebSocketModule.h"

namespace yrk {

namespace anchor_room_requests_detail {

// Text counts only when the whole of it is the number: "42" gives 42, while "42x" stops after 2 of
// 3 characters and gives 0. Empty or overflowing text makes stoll throw, which gives 0 as well.
int64_t integer(const fnd::Value& v) {
  if (v.isString()) {
    try {
      size_t used = 0;
      const int64_t n = std::stoll(v.stringValue(), &used);
      return used == v.stringValue().size() ? n : 0;
    } catch (...) {
      return 0;
    }
  }
  return v.isNumber() ? v.intValue() : 0;
}

}  // namespace anchor_room_requests_detail

namespace arrd = anchor_room_requests_detail;

namespace YRKAnchorRoomRequests {

CreateReply CreateReply::fromJson(const fnd::Value& body) {
  CreateReply r;
  if (!body.isDictionary()) return r;
  r.errorCode = arrd::integer(body["Err"]);
  const fnd::Value& rooms = body["Data"]["RepDataRoomInfo"];
  if (rooms.isArray() && rooms.count() > 0 && rooms[0].isDictionary()) r.roomId = arrd::integer(rooms[0]["RoomId"]);
  return r;
}

StopReply StopReply::fromJson(const fnd::Value& body) {
  StopReply r;
  if (body.isDictionary()) r.errorCode = arrd::integer(body["Err"]);
  return r;
}


Tokens Tokens::fromConfiguration() {
  Tokens t;
  // Both sources are functions, so login state and tokens are read when a request is prepared, not
  // when this object is made.
  t.browserToken = []() -> std::optional<std::string> {
    auto& user = DLUserManagement::sharedDLUserManagement();
    if (!user.isLogin()) return std::nullopt;
    return user.browserValidToken();
  };
  t.wsToken = [] { return YRKWebSocketModule::sharedInstance().wsToken(); };
  return t;
}

std::optional<YRKLiveFetch::Prepared> prepare(const std::string& pathAndQuery, const YRKLiveFetch::Policy& given,
                                              const Tokens& tokens) {
  YRKLiveFetch::Policy policy = given.resolved();
  policy.token = nullptr;  // the tokens go in below, on this request's own rule
  auto prepared = YRKLiveFetch::prepare(policy.liveServer + pathAndQuery, policy);
  // The check uses the prepared address, not the text passed in. A request that fails it still
  // goes out, only without tokens.
  if (!prepared || !YRKTokenLinks::mayCarryToken(prepared->url, policy.tokenHosts)) return prepared;
  // An unset source, a guest's nullopt and an empty token all leave the header out instead of
  // sending it blank.
  if (tokens.browserToken)
    if (auto token = tokens.browserToken(); token && !token->empty()) prepared->token = *token;
  if (tokens.wsToken)
    if (std::string ws = tokens.wsToken(); !ws.empty()) prepared->headers.push_back({kWsTokenHeader, ws});
  return prepared;
}

void createRoom(const YRKLiveFetch::Policy& policy, const Tokens& tokens,
                std::function<void(int64_t roomId, int64_t errorCode)> completion) {
  YRKLiveFetch::fetchPreparedAsync(prepare(kCreatePath, policy, tokens), true,
                                   [completion = std::move(completion)](YRKLiveFetch::Result result) {
                                     const auto r = CreateReply::fromJson(result.json);
                                     if (completion) completion(r.roomId, r.errorCode);
                                   });
}

void stopRoom(const std::string& roomId, const YRKLiveFetch::Policy& policy, const Tokens& tokens,
              std::function<void(int64_t errorCode)> completion) {
  // Escaping keeps the id one query value: "12&a=1" becomes "12%26a%3D1" and cannot add a
  // parameter.
  YRKLiveFetch::fetchPreparedAsync(prepare(kStopPath + fnd::percentEncodeKeeping(roomId, "-_.~"), policy, tokens), true,
                                   [completion = std::move(completion)](YRKLiveFetch::Result result) {
                                     if (completion) completion(StopReply::fromJson(result.json).errorCode);
                                   });
}

}  // namespace YRKAnchorRoomRequests
}  // namespace yrk
