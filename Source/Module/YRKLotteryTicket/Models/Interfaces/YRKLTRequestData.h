#pragma once
// YRKLTRequestData: what the lottery pages send and how their replies come back, as data (the
// pages only call these):
//
// - Requests are JSON lists of one {"header":H,"data":D} object, carried as market sub-interface
//   3004 (result tag 2, header attributes 0, reply parsed) from the page with function id
//   "YRKLT" and data source "YRKMarket". Header members are JSON strings: "service",
//   "channelNum" (YRKAppContext channelNo), "isSecret" "0" / "1", "client" "54",
//   "clientVersion" (YRKAppContext currentVersionNum), "apiVersion" ("1.0" unless told).
// - Request tags: kTagNormal (1000) for dictionary requests and protected ones, kTagBuyHall
//   (6000), kTagTemplate (0) for the template senders.
// - Replies: a message of the data layer whose response flag is 1, whose data source is
//   "YRKMarket" and whose meta data is a 3004 package gives the reply objects of its body (the
//   3004 parser, in element order); anything else gives none.
// - The replies that also reach a page while another module is current: the account's
//   (service 207), the orders' (operation 102, 208/115 of any game, 208/142) and the key exchange's
//   (300/110, "error" 8). A user who paid in the lottery and switched to the stock module must
//   still see the order and the balance land; every other lottery reply waits for the lottery.
// - Protected requests: the header gains "version" (the public-key version) and "isSecret" "1";
//   the data part is a JSON string, Base64 of AES-128-ECB/PKCS #7 of the data's JSON text under
//   the MD5 digest of the 32-character session key. (ECB without an integrity check is what the
//   lottery server speaks; it is kept as the server needs it.)
// - Sending: post hands a request record to the message centre as a message from the sender's
//   object tag (function id "YRKLT", data source "YRKMarket"). Every lottery request goes through
//   one serial queue, so requests reach the channel in the order they were made (a queue of
//   protected requests replayed after the key exchange goes out in its order).
// - A protected request is sent with an envelope as its param: its id (kAesRequestId) and the
//   caller's own param under kCallerParam; the reply brings the envelope back, and the caller's
//   param is read out of it.
//
// Apart from the sending queue, stateless; callable from any thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Foundation/Value.h"
#include "YRKLTSubInterfaceBase.h"

namespace yrk {

namespace YRKLTRequestData {

inline constexpr int64_t kTagNormal = 1000;
inline constexpr int64_t kTagBuyHall = 6000;
inline constexpr int64_t kTagTemplate = 0;
inline constexpr char kFunctionID[] = "YRKLT";
inline constexpr char kDefaultApiVersion[] = "1.0";
inline constexpr uint32_t kKeyService = 300;
inline constexpr uint32_t kKeyType = 110;

// The six header members ("isSecret" "0").
fnd::Value commonHeader(uint32_t service, const std::string& apiVersion = kDefaultApiVersion);
// "service" and "channelNum" only (the key exchange's requests).
fnd::Value shortHeader(uint32_t service);

// The group text of one request object; none when a part cannot be written as JSON.
std::optional<std::string> groupText(const fnd::Value& header, const fnd::Value& data);
// The group text of a ready request object text.
std::string groupTextOfObject(const std::string& requestObject);
// The market request record of a group text (param absent: none kept).
fnd::Value marketRequest(const std::string& groupText, int64_t reqTag, const fnd::Value& param = fnd::Value());

// Posts the request record to the message centre as from `senderTag`, after every request posted
// before it.
void post(const std::string& senderTag, const fnd::Value& request);

inline constexpr char kAesRequestId[] = "LTAesRequestId";
inline constexpr char kCallerParam[] = "LTCallerParam";
// The param a protected request is sent with: its id and the caller's param (absent: none).
fnd::Value protectedParam(uint64_t requestId, const fnd::Value& callerParam);
// The protected request's id in a param (0: the param is no protected request's).
uint64_t protectedRequestIdOf(const fnd::Value& param);
// The caller's param: out of a protected request's envelope, else the param itself.
fnd::Value callerParamOf(const fnd::Value& param);

// The protected request object text; none without a usable key or when the data cannot be
// written.
std::optional<std::string> protectedRequestObject(const fnd::Value& header, const fnd::Value& data,
                                                  const std::string& keyVersion, const std::string& sessionKey);
// Whether a key of this version and text lets a page send protected requests at once.
bool keyUsable(const std::string& keyVersion, const std::string& sessionKey);

// The reply objects of a data-layer message (see the file comment); absent when none.
fnd::Value replyObjectsOfMessage(const fnd::Value& message);
// The request's param as it came back on the message's 3004 package (absent when none).
fnd::Value requestParamsOfMessage(const fnd::Value& message);
// The request tag as it came back (-1 when the message carries no 3004 package).
int64_t requestTagOfMessage(const fnd::Value& message);

// Whether the reply also reaches a page while another module is current.
bool reachesPageOutsideLottery(const YRKLTSubInterfaceBase& reply);
// The "error" text as a number (empty or not a number: 0).
int64_t errorCode(const YRKLTSubInterfaceBase& reply);

}  // namespace YRKLTRequestData

}  // namespace yrk
