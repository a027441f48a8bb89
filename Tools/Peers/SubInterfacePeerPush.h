#pragma once
// PushMessageService: the maker's push service on the sub-interface peer: the devices with their
// push settings, their binding to user accounts, and the pushed messages (history per user and
// type, rising ids). It answers interface 3001 subtypes 101, 500, 517, 518, 519, 521, 302 and
// 312, and the lottery web registration (3004, service 207 type 110); `send` records a message
// and hands its notification to the devices that are to get it (the notification service).
//
// Requests (data after the 10-byte item header; str = int16 byte count + UTF-8, little-endian):
//   common block  str name, str pwd, str mobile, str userID, str deviceID, i8 terminal, str verNo
//   short header  str name, str deviceID, i8 terminal, str verNo
//   101  common; u16 operation attribute; [str session token]          -> i8 0
//   500  common; str deviceID; i8 register flag; u16 n; n x i16 types; [str session token]
//        flag 1 adds the types to the device's settings, 0 takes them out; the device counts
//        as registered from then on                                     -> i8 0 | i8 1, i32, str
//   517  short; i8 bind type (1 bind, 2 unbind); [str session token]    -> i8 0 | i8 1, i32, str
//   518  short; i16 type, i16 position, i16 count, i8 order; [str session token]
//   519  short; u16 n; n x i16 types; [str session token]   (the latest message of each type)
//   521  short; i16 position, i16 count, i8 order; u16 n; n x i16 types; [str session token]
//        -> i16 0, u16 count, count x str JSON {"pd","ud","md","mt","mst","res","ct","pt","des",
//           "exp"} | i16 -1, i32 code, str message. Order 1: newest first.
//   302  common; i16 position, i16 count -> i16 all, i16 count, records i32 kind, str code,
//        str name, str tip (the fired price alerts sent to the device or to everyone)
//   312  common; i16 position, i16 count -> i16 all, i16 count, records i32 id, i8 kind,
//        str URL, str text | i16 0, str message (the public information)
//   313  the error answer of 302 and 312 while refused (refuse): i32 code, str message.
//
// Who may do what. The session token is the user's browser token (userForToken names its
// user). A request that names a user (name, or for 101 and 500 a mobile or user id) is served
// only with a token of that user; a bind or unbind always needs one; a token that names nobody
// is refused. Without a user a request acts for the device alone. A device reads the messages
// sent to it, to everyone, and, with its user's token, to its user; nothing else.
//
// Audience of a message: one device, the devices bound to one user, or every registered device;
// of those, the ones whose settings hold the message's type get its notification.
//
// Thread-safe: handlers run on the market server's threads; `deliver` is called outside the lock.

#include "SubInterfacePeer.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Foundation/Value.h"

namespace quillon::peers {

class SubInterfacePeerJson;

struct PushHistoryRecord {
  int64_t md = 0;
  int32_t mt = 0;
  std::string des;
  int64_t pt = 0;
  fnd::Value exp;  // dictionary or absent
  enum class Audience { Device, User, Everyone } audience = Audience::Everyone;
  std::string target;  // device token or user name
};

struct PushDevice {
  std::string token;
  std::set<int32_t> types;
  bool registered = false;
  std::string user;  // bound user ("" none)
  bool webRegistered = false;
};

class PushMessageService {
 public:
  static constexpr int64_t kFirstMessageId = 90001;
  static constexpr const char* kNeedLogin = "请先登录";
  static constexpr const char* kWrongUser = "账号校验失败";
  static constexpr const char* kBadRequest = "请求数据有误";

  struct Options {
    // The user a session token was handed to (none: unknown). Default: nobody.
    std::function<std::optional<std::string>(const std::string& token)> userForToken;
    // Unix seconds of a new message (default: the wall clock).
    std::function<int64_t()> now;
    // Hands a notification to one device (the notification service); default: nowhere.
    std::function<void(const std::string& device, const fnd::Value& payload, bool tapped)> deliver;
  };

  // What `send` takes.
  struct Message {
    int32_t type = 2;  // 0 price alerts, 1 self-stock messages, 2 public messages, 3 lottery
    std::string text;
    std::string code;      // security code (types 0 and 1)
    std::string name;      // security name (type 0)
    std::string url;       // link (types 1 and 2)
    std::string redirect;  // the payload's "aps"."redirect" (default by type, see send)
    PushHistoryRecord::Audience audience = PushHistoryRecord::Audience::Everyone;
    std::string target;
    // The whole payload instead of the one made from the fields.
    fnd::Value payload;
    bool tapped = false;
  };
  struct Sent {
    int64_t md = 0;
    size_t devices = 0;
  };

  explicit PushMessageService(Options options = {});
  PushMessageService(const PushMessageService&) = delete;
  PushMessageService& operator=(const PushMessageService&) = delete;

  // Registers the handlers on `peer` (and 207/110 on `json` when given); the service must
  // outlive them.
  void install(SubInterfacePeer& peer, SubInterfacePeerJson* json = nullptr);

  // Records the message (its id the next rising one) and delivers its notification. The payload
  // made: {"aps": {"alert": text, "badge": 1, "sound": "default", "redirect": R, "StkCode": code,
  // "URL": url}, "Param": {"ty": 0}}, R by type when not given: 0 "304", 1 "@min" with a code
  // else "310URL", 2 "310URL" with a link else "300", 3 a lottery payload {"Param": {"ty": 7,
  // "rt": 403}}.
  Sent send(const Message& message);
  // The payload send would make for `message`.
  static fnd::Value payloadFor(const Message& message);
  // A message from its dictionary (the notification service's "send"): "type", "text", "code",
  // "name", "url", "redirect", "user" or "device" (neither: everyone), "payload", "tapped".
  static Message messageFrom(const fnd::Value& dictionary);

  // ---- state (tests) ----
  std::optional<PushDevice> device(const std::string& token) const;
  std::vector<PushHistoryRecord> history() const;
  // Adds a record as it stands (its id the next one when 0).
  int64_t addRecord(PushHistoryRecord record);
  // Refuses 302 or 312 with a 313 answer carrying `message` (nullopt: serves again).
  void refuse(int16_t subType, std::optional<std::string> message);
  // The web registrations (3004 207/110) taken, as their data objects.
  std::vector<fnd::Value> webRegistrations() const;

 private:
  SubInterfaceAnswer handle(const SubInterfaceRequest& request);
  fnd::Value handleWeb(const fnd::Value& header, const fnd::Value& data);
  // The user the request may act for: "" for the device alone, none when refused (`why` set).
  std::optional<std::string> identity(const std::string& name, const std::string& token, bool needUser,
                                      std::string& why) const;
  bool readable(const PushHistoryRecord& record, const std::string& device, const std::string& user) const;

  Options options_;
  mutable std::mutex mutex_;
  std::map<std::string, PushDevice> devices_;
  std::vector<PushHistoryRecord> history_;
  std::map<int16_t, std::string> refusals_;
  KeptRecords<fnd::Value> webRegistrations_;  // the newest
  int64_t nextId_ = kFirstMessageId;
};

}  // namespace quillon::peers
