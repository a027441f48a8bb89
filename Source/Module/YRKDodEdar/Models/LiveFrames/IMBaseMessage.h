/*
 * Gives sent and received room messages one base type and reduces each request to two answers: a
 * service name and a parameter dictionary. A request keeps its arguments as fields, and the shared
 * envelope asks it for service() and params() when createMessage() runs, so setters have to be
 * called before that. Names such as "Buy" come back in responses, where the decoder picks the
 * response class by them; changing one here affects both directions.
 */
#pragma once
// The live room's messages over the group IM kit (sdk::IMMessage): what a room sends to its room
// server and what comes back.
//
// Outgoing (createMessage, one element each):
// - a request: one custom element, the UTF-8 of the compact JSON
//     {"FrameType": "req", "Frame": {"Service": <service>, "Qid": <"0".."99998">, "Params": {...}}}
//   with a new random Qid at every encoding. Each request class below names its service and
//   writes its keys, texts as JSON strings and counts as JSON numbers, never null or left out
//   ("AppSource" "2" and "AccountType" 0 are the classes' own constants).
// - a chat line (IMTextMessage): one text element, the JSON {"Msg", "Account", "AccountName",
//   "AccountImg", "AccountLevel", "Type": 1 barrage / 0 plain}; its tags are never written.
//
// Incoming: IMBaseMessage::serializationMessage turns one received IM message into one object
// (IMResponseMessages.h says how).
//
// Values; no shared state (the Qid comes from the system's random source). Any thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Object.h"
#include "Foundation/Value.h"
#include "SDK/IMKit.h"

namespace yrk {

// A field of a room message: `name()` reads, `setter(v)` writes.
#define IM_FIELD(Type, name, setter)               \
 public:                                           \
  const Type& name() const { return name##_; }     \
  void setter(Type v) { name##_ = std::move(v); }  \
                                                   \
 private:                                          \
  Type name##_{};

// Whatever the decoder returns is seen through this type, and it has no field that tells the kind.
// A receiver finds the concrete class by a dynamic cast.
class IMBaseMessage : public fnd::Object {
  FND_CLASS(IMBaseMessage)
 public:
  // The decoded frame of a received message, or null when no element decodes
  // (IMResponseMessages.h).
  static std::shared_ptr<IMBaseMessage> serializationMessage(const sdk::IMMessage& message);
  // The outgoing message: the base's has no element.
  virtual sdk::IMMessage createMessage() const { return sdk::IMMessage(); }
  // The compact JSON of a dictionary; "" when it cannot be written.
  static std::string dataToJsonString(const fnd::Value& dictionary);
};

// Serves both directions: filled by the sender of a line, or built by the decoder from a received
// text element. The decoder also uses it for a custom element whose JSON has no "FrameType";
// message() then holds that entire JSON.
class IMTextMessage : public IMBaseMessage {
  FND_CLASS(IMTextMessage)
 public:
  IMTextMessage() = default;
  // The image comes before the name here, while IMBuyMessage takes the name before the image. The
  // first five arguments are all strings, so swapped ones compile and only show up as wrong
  // fields.
  IMTextMessage(std::string message, std::string fromid, std::string fromimg, std::string fromname,
                std::string fromlevel, bool isbarrage, std::vector<std::string> tags = {});
  sdk::IMMessage createMessage() const override;

  // Each IM_FIELD ends in a private section, so a public member declared after one needs its own
  // "public:". The braces in the macro give a default object empty texts, false and no tags.
  IM_FIELD(std::string, message, setMessage)
  IM_FIELD(std::string, fromid, setFromid)
  IM_FIELD(std::string, fromimg, setFromimg)
  IM_FIELD(std::string, fromname, setFromname)
  IM_FIELD(std::string, fromlevel, setFromlevel)
  IM_FIELD(bool, isbarrage, setIsbarrage)
  IM_FIELD(std::vector<std::string>, tags, setTags)
};

// The envelope every request shares.
class IMRequestMessage : public IMBaseMessage {
 public:
  // A random number modulo 99999 gives 0 to 99998: 99999 becomes 0 and 100000 becomes 1. Two
  // requests can draw the same Qid.
  static constexpr uint32_t kQidModulus = 99999;
  // For callers that do not match answers to requests; it passes null, so the overload below has
  // to accept a null qid. A caller that does match keeps the drawn Qid and compares it with the
  // one decodeFrame reads from the response.
  sdk::IMMessage createMessage() const override { return createMessage(nullptr); }
  // The same, telling the Qid drawn for it.
  sdk::IMMessage createMessage(std::string* qid) const;
  // Returns a raw pointer, so the text must outlive the call; the classes below return string
  // literals, which do. The decoder compares service names exactly, case included.
  virtual const char* service() const = 0;
  // The "Params" object.
  virtual fnd::Value params() const = 0;
};

// Shares the service "Login" with IMLoginMessage but also carries a name and the client's version
// and platform. Answers to both decode to IMRoomLoginRspMessage, so the class of an answer does
// not tell which request it belongs to.
class IMRoomLoginMessage : public IMRequestMessage {
  FND_CLASS(IMRoomLoginMessage)
 public:
  IMRoomLoginMessage() = default;
  IMRoomLoginMessage(std::string fromid, std::string fromname, std::string clientversion, std::string clientplatform)
      : fromid_(std::move(fromid)), fromname_(std::move(fromname)), clientversion_(std::move(clientversion)),
        clientplatform_(std::move(clientplatform)) {}
  const char* service() const override { return "Login"; }
  fnd::Value params() const override;
  IM_FIELD(std::string, fromid, setFromid)
  IM_FIELD(std::string, fromname, setFromname)
  IM_FIELD(std::string, clientversion, setClientversion)
  IM_FIELD(std::string, clientplatform, setClientplatform)
};

class IMGetRoomInfoMessage : public IMRequestMessage {
  FND_CLASS(IMGetRoomInfoMessage)
 public:
  IMGetRoomInfoMessage() = default;
  IMGetRoomInfoMessage(std::string fromid, std::string fromname, std::string requestsource, std::string clientversion,
                       std::string clientplatform)
      : fromid_(std::move(fromid)), fromname_(std::move(fromname)), requestsource_(std::move(requestsource)),
        clientversion_(std::move(clientversion)), clientplatform_(std::move(clientplatform)) {}
  const char* service() const override { return "GetRoomInfo"; }
  fnd::Value params() const override;
  IM_FIELD(std::string, fromid, setFromid)
  IM_FIELD(std::string, fromname, setFromname)
  IM_FIELD(std::string, requestsource, setRequestsource)
  IM_FIELD(std::string, clientversion, setClientversion)
  IM_FIELD(std::string, clientplatform, setClientplatform)
};

// "Ping", "Login" (plain) and "Logout": the account and "AccountType" 0.
class IMAccountTypeRequest : public IMRequestMessage {
 public:
  IMAccountTypeRequest() = default;
  explicit IMAccountTypeRequest(std::string fromid) : fromid_(std::move(fromid)) {}
  // Written once for the three classes below, which differ in service() alone. A key added here
  // goes out with all three.
  fnd::Value params() const override;
  IM_FIELD(std::string, fromid, setFromid)
};
// The decoder has no branch for a "Ping" response, so a frame answering it yields no object.
class IMPingMessage : public IMAccountTypeRequest {
  FND_CLASS(IMPingMessage)
 public:
  using IMAccountTypeRequest::IMAccountTypeRequest;
  const char* service() const override { return "Ping"; }
};
class IMLoginMessage : public IMAccountTypeRequest {
  FND_CLASS(IMLoginMessage)
 public:
  using IMAccountTypeRequest::IMAccountTypeRequest;
  const char* service() const override { return "Login"; }
};
class IMQuitMessage : public IMAccountTypeRequest {
  FND_CLASS(IMQuitMessage)
 public:
  using IMAccountTypeRequest::IMAccountTypeRequest;
  const char* service() const override { return "Logout"; }
};

// As with a ping, a response to "Up" is not decoded. The room's own count is read from "UpNum" in
// the room info and in the "RoomInfo" push.
class IMUpMessage : public IMRequestMessage {
  FND_CLASS(IMUpMessage)
 public:
  IMUpMessage() = default;
  IMUpMessage(std::string fromid, int32_t upnum) : fromid_(std::move(fromid)), upnum_(upnum) {}
  const char* service() const override { return "Up"; }
  fnd::Value params() const override;
  IM_FIELD(std::string, fromid, setFromid)
  IM_FIELD(int32_t, upnum, setUpnum)
};

// giftcount and linkcount are numbers, but islink is a text, so the caller passes its text form
// and not a bool. The answer carries cost and balance, and a failed one can take its error code
// from "Code" in the data instead of "Err".
class IMBuyMessage : public IMRequestMessage {
  FND_CLASS(IMBuyMessage)
 public:
  IMBuyMessage() = default;
  IMBuyMessage(std::string fromid, std::string fromname, std::string fromimg, std::string ownerid, std::string giftid,
               int32_t giftcount, std::string islink, int32_t linkcount)
      : fromid_(std::move(fromid)), fromname_(std::move(fromname)), fromimg_(std::move(fromimg)),
        ownerid_(std::move(ownerid)), giftid_(std::move(giftid)), giftcount_(giftcount), islink_(std::move(islink)),
        linkcount_(linkcount) {}
  const char* service() const override { return "Buy"; }
  fnd::Value params() const override;
  IM_FIELD(std::string, fromid, setFromid)
  IM_FIELD(std::string, fromname, setFromname)
  IM_FIELD(std::string, fromimg, setFromimg)
  IM_FIELD(std::string, ownerid, setOwnerid)
  IM_FIELD(std::string, giftid, setGiftid)
  IM_FIELD(int32_t, giftcount, setGiftcount)
  IM_FIELD(std::string, islink, setIslink)
  IM_FIELD(int32_t, linkcount, setLinkcount)
};

// The argument count picks the constructor: eight arguments set every field, five leave strategy,
// min and max to fixed values.
class IMBuyBriberyMoneyMessage : public IMRequestMessage {
  FND_CLASS(IMBuyBriberyMoneyMessage)
 public:
  IMBuyBriberyMoneyMessage() = default;
  IMBuyBriberyMoneyMessage(std::string fromid, int32_t diamond, int32_t numbers, std::string eventName,
                           int32_t hotType, int32_t strategy, int32_t min, int32_t max)
      : fromid_(std::move(fromid)), diamond_(diamond), numbers_(numbers), eventName_(std::move(eventName)),
        hotType_(hotType), strategy_(strategy), min_(min), max_(max) {}
  // The shorter form: the event type as "HotType", strategy 0, between 1 and 2000.
  IMBuyBriberyMoneyMessage(std::string fromid, int32_t diamond, int32_t numbers, std::string eventName, int32_t eventType)
      : IMBuyBriberyMoneyMessage(std::move(fromid), diamond, numbers, std::move(eventName), eventType, 0, 1, 2000) {}
  const char* service() const override { return "MoneyEvent"; }
  fnd::Value params() const override;
  IM_FIELD(std::string, fromid, setFromid)
  IM_FIELD(int32_t, diamond, setDiamond)
  IM_FIELD(int32_t, numbers, setNumbers)
  IM_FIELD(std::string, eventName, setEventName)
  IM_FIELD(int32_t, hotType, setHotType)
  IM_FIELD(int32_t, strategy, setStrategy)

 public:
  int32_t min() const { return min_; }
  void setMin(int32_t v) { min_ = v; }
  int32_t max() const { return max_; }
  void setMax(int32_t v) { max_ = v; }

 private:
  // These match the 1 and 2000 that the shorter constructor passes, so a default object has the
  // same range. IM_FIELD would start both at 0, which is why min and max are written by hand.
  int32_t min_ = 1;
  int32_t max_ = 2000;
};

class IMFollowMessage : public IMRequestMessage {
  FND_CLASS(IMFollowMessage)
 public:
  IMFollowMessage() = default;
  IMFollowMessage(std::string fromid, std::string ownerid, std::string followtype)
      : fromid_(std::move(fromid)), ownerid_(std::move(ownerid)), followtype_(std::move(followtype)) {}
  const char* service() const override { return "Follow"; }
  fnd::Value params() const override;
  IM_FIELD(std::string, fromid, setFromid)
  IM_FIELD(std::string, ownerid, setOwnerid)
  IM_FIELD(std::string, followtype, setFollowtype)
};

// The answer holds the balance and counts as a money reply: without an "Err" it gets
// kMissingErrorCode and not 0, so a missing balance is not mistaken for a confirmed 0.
class IMQueryMessage : public IMRequestMessage {
  FND_CLASS(IMQueryMessage)
 public:
  IMQueryMessage() = default;
  explicit IMQueryMessage(std::string fromid) : fromid_(std::move(fromid)) {}
  const char* service() const override { return "QueryAccount"; }
  fnd::Value params() const override;
  IM_FIELD(std::string, fromid, setFromid)
};

// "GetOwnerInfo" and "GetRoomMember": the anchor's account only.
class IMOwnerRequest : public IMRequestMessage {
 public:
  IMOwnerRequest() = default;
  explicit IMOwnerRequest(std::string ownerid) : ownerid_(std::move(ownerid)) {}
  fnd::Value params() const override;
  IM_FIELD(std::string, ownerid, setOwnerid)
};
class IMGetOwnerInfoMessage : public IMOwnerRequest {
  FND_CLASS(IMGetOwnerInfoMessage)
 public:
  using IMOwnerRequest::IMOwnerRequest;
  const char* service() const override { return "GetOwnerInfo"; }
};
// The answer's member list comes as Base64 text of compressed JSON, which memberList() unpacks.
// The "RoomMember" push carries a plain array instead.
class IMGetRoomMemberMessage : public IMOwnerRequest {
  FND_CLASS(IMGetRoomMemberMessage)
 public:
  using IMOwnerRequest::IMOwnerRequest;
  const char* service() const override { return "GetRoomMember"; }
};

// The decoder has no branch for this service. Its name is spelled with a capital L in "UpLoad",
// unlike the class name.
class IMClientUploadInfoMessage : public IMRequestMessage {
  FND_CLASS(IMClientUploadInfoMessage)
 public:
  IMClientUploadInfoMessage() = default;
  IMClientUploadInfoMessage(std::string fromid, int32_t getvideotime, std::string isvideotimeout)
      : fromid_(std::move(fromid)), getvideotime_(getvideotime), isvideotimeout_(std::move(isvideotimeout)) {}
  const char* service() const override { return "ClientUpLoadInfo"; }
  fnd::Value params() const override;
  IM_FIELD(std::string, fromid, setFromid)
  IM_FIELD(int32_t, getvideotime, setGetvideotime)
  IM_FIELD(std::string, isvideotimeout, setIsvideotimeout)
};

// No data fields are read from the answer, so the outcome rests on the error code, and a missing
// "Err" gives kMissingErrorCode.
class IMPayMessage : public IMRequestMessage {
  FND_CLASS(IMPayMessage)
 public:
  IMPayMessage() = default;
  IMPayMessage(std::string fromid, std::string orderno) : fromid_(std::move(fromid)), orderno_(std::move(orderno)) {}
  const char* service() const override { return "Pay"; }
  fnd::Value params() const override;
  IM_FIELD(std::string, fromid, setFromid)
  IM_FIELD(std::string, orderno, setOrderno)
};

class IMOwnerShowPresentMessage : public IMRequestMessage {
  FND_CLASS(IMOwnerShowPresentMessage)
 public:
  const char* service() const override { return "OwnerShowPresent"; }
  // An empty dictionary and not a null value, so "Params" stays an object as in the other
  // requests.
  fnd::Value params() const override { return fnd::Value::dictionary(); }
};

class IMShowAdvertMessage : public IMRequestMessage {
  FND_CLASS(IMShowAdvertMessage)
 public:
  IMShowAdvertMessage() = default;
  IMShowAdvertMessage(std::string adverturl, std::string showtype)
      : adverturl_(std::move(adverturl)), showtype_(std::move(showtype)) {}
  const char* service() const override { return "OwnerShowAdvert"; }
  fnd::Value params() const override;
  IM_FIELD(std::string, adverturl, setAdverturl)
  IM_FIELD(std::string, showtype, setShowtype)
};

class IMOwnerPublishMessage : public IMRequestMessage {
  FND_CLASS(IMOwnerPublishMessage)
 public:
  IMOwnerPublishMessage() = default;
  IMOwnerPublishMessage(std::string publishcontent, std::string publishtype)
      : publishcontent_(std::move(publishcontent)), publishtype_(std::move(publishtype)) {}
  const char* service() const override { return "OwnerPublish"; }
  fnd::Value params() const override;
  IM_FIELD(std::string, publishcontent, setPublishcontent)
  IM_FIELD(std::string, publishtype, setPublishtype)
};

// The answer gives no remaining time; that is read from "ShutUpLeftTime" in the room info and in
// the "AccountStatus" push.
class IMShutUpMessage : public IMRequestMessage {
  FND_CLASS(IMShutUpMessage)
 public:
  IMShutUpMessage() = default;
  IMShutUpMessage(std::string fromid, std::string shutuptype)
      : fromid_(std::move(fromid)), shutuptype_(std::move(shutuptype)) {}
  const char* service() const override { return "ShutUp"; }
  fnd::Value params() const override;
  IM_FIELD(std::string, fromid, setFromid)
  IM_FIELD(std::string, shutuptype, setShutuptype)
};

}  // namespace yrk
