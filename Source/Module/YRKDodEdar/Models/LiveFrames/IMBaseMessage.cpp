/*
 * Builds the messages of a live room as JSON inside an sdk::IMMessage. A chat line becomes a text
 * element holding a flat object. A request becomes a custom element:
 * IMRequestMessage::createMessage wraps the service name, a random Qid and the fields from the
 * class's params() in a "req" frame, so a request class describes its own fields and leaves the
 * envelope alone. The key spellings and value types in params() are the wire format and must not
 * change on their own.
 */
#include "IMBaseMessage.h"

#include <random>

#include "Foundation/Json.h"

namespace yrk {

namespace IMBaseMessage_detail {

// One engine per thread, seeded on that thread's first call, so concurrent callers need no lock.
uint32_t randomWord() {
  thread_local std::mt19937 engine{std::random_device{}()};
  return static_cast<uint32_t>(engine());
}

// Widens a 32-bit count to int64_t for the dictionaries below; the value, including a negative
// one, is unchanged.
int64_t n(int32_t v) { return v; }

}  // namespace IMBaseMessage_detail

namespace ibm = IMBaseMessage_detail;

// A write error gives the empty string, so partly written text is not passed on.
std::string IMBaseMessage::dataToJsonString(const fnd::Value& dictionary) {
  std::string error;
  std::string text = fnd::json::write(dictionary, false, &error);
  return error.empty() ? text : std::string();
}

// The first five arguments are all strings, so the compiler cannot notice a swap: the image comes
// before the name here, though the JSON below lists the name first.
IMTextMessage::IMTextMessage(std::string message, std::string fromid, std::string fromimg, std::string fromname,
                             std::string fromlevel, bool isbarrage, std::vector<std::string> tags)
    : message_(std::move(message)), fromid_(std::move(fromid)), fromimg_(std::move(fromimg)),
      fromname_(std::move(fromname)), fromlevel_(std::move(fromlevel)), isbarrage_(isbarrage), tags_(std::move(tags)) {}

// The barrage flag travels as a number: true gives "Type": 1, false gives "Type": 0. Fields that
// are empty are still sent, as empty text.
sdk::IMMessage IMTextMessage::createMessage() const {
  const fnd::Value line = fnd::Value::dictionary({{"Msg", message_},
                                                  {"Account", fromid_},
                                                  {"AccountName", fromname_},
                                                  {"AccountImg", fromimg_},
                                                  {"AccountLevel", fromlevel_},
                                                  {"Type", isbarrage_ ? 1 : 0}});
  sdk::IMMessage message;
  message.addElem(sdk::IMElem::textElem(dataToJsonString(line)));
  return message;
}

sdk::IMMessage IMRequestMessage::createMessage(std::string* qid) const {
  // The remainder keeps the number from 0 to kQidModulus - 1. It is drawn anew at each call, so
  // building the same request twice normally gives two Qids, though nothing rules out a repeat.
  const std::string drawn = std::to_string(ibm::randomWord() % kQidModulus);
  // Hands back the same text that goes into the frame; a caller with no use for it may pass null.
  if (qid) *qid = drawn;
  const fnd::Value frame = fnd::Value::dictionary({{"Service", service()}, {"Qid", drawn}, {"Params", params()}});
  const std::string text = dataToJsonString(fnd::Value::dictionary({{"FrameType", "req"}, {"Frame", frame}}));
  sdk::IMMessage message;
  // The custom element takes bytes, so the JSON text is copied byte for byte, without a
  // terminating zero.
  message.addElem(sdk::IMElem::customElem(fnd::Bytes(text.begin(), text.end())));
  return message;
}

// "AppSource" is the text "2", not a number, here and in the room information request.
fnd::Value IMRoomLoginMessage::params() const {
  return fnd::Value::dictionary({{"Account", fromid_},
                                 {"AccountName", fromname_},
                                 {"ClientVersion", clientversion_},
                                 {"ClientPlatform", clientplatform_},
                                 {"AppSource", "2"}});
}

// The login fields plus "RequestSrc"; a field added to one of the two is not added to the other.
fnd::Value IMGetRoomInfoMessage::params() const {
  return fnd::Value::dictionary({{"Account", fromid_},
                                 {"AccountName", fromname_},
                                 {"RequestSrc", requestsource_},
                                 {"ClientVersion", clientversion_},
                                 {"ClientPlatform", clientplatform_},
                                 {"AppSource", "2"}});
}

// The type is fixed at the number 0, so only the account varies.
fnd::Value IMAccountTypeRequest::params() const {
  return fnd::Value::dictionary({{"Account", fromid_}, {"AccountType", 0}});
}

fnd::Value IMUpMessage::params() const {
  return fnd::Value::dictionary({{"Account", fromid_}, {"UpNum", ibm::n(upnum_)}});
}

// Member names and keys differ here: ownerid_ goes out as "OwnerAccount" and giftid_ as
// "PresentId". A giftcount_ of 3 becomes "Count": 3, and "LinkCount" is sent even when islink_ is
// false.
fnd::Value IMBuyMessage::params() const {
  return fnd::Value::dictionary({{"Account", fromid_},
                                 {"AccountName", fromname_},
                                 {"AccountImg", fromimg_},
                                 {"OwnerAccount", ownerid_},
                                 {"PresentId", giftid_},
                                 {"Count", ibm::n(giftcount_)},
                                 {"IsLink", islink_},
                                 {"LinkCount", ibm::n(linkcount_)}});
}

// The numeric settings are passed on as they stand; this method does not compare "Min" with "Max".
fnd::Value IMBuyBriberyMoneyMessage::params() const {
  return fnd::Value::dictionary({{"Account", fromid_},
                                 {"Diamond", ibm::n(diamond_)},
                                 {"Numbers", ibm::n(numbers_)},
                                 {"EventName", eventName_},
                                 {"HotType", ibm::n(hotType_)},
                                 {"Strategy", ibm::n(strategy_)},
                                 {"Min", ibm::n(min_)},
                                 {"Max", ibm::n(max_)}});
}

fnd::Value IMFollowMessage::params() const {
  return fnd::Value::dictionary({{"Account", fromid_}, {"OwnerAccount", ownerid_}, {"FollowType", followtype_}});
}

fnd::Value IMQueryMessage::params() const { return fnd::Value::dictionary({{"Account", fromid_}}); }

// Names only the room's owner; the sender's "Account" is not among the fields.
fnd::Value IMOwnerRequest::params() const { return fnd::Value::dictionary({{"OwnerAccount", ownerid_}}); }

fnd::Value IMClientUploadInfoMessage::params() const {
  return fnd::Value::dictionary(
      {{"Account", fromid_}, {"GetVideoTime", ibm::n(getvideotime_)}, {"IsGetVideoTimeout", isvideotimeout_}});
}

fnd::Value IMPayMessage::params() const {
  return fnd::Value::dictionary({{"Account", fromid_}, {"OrderNo", orderno_}});
}

// Like the publish message below, this carries no account at all, only the content and its type.
fnd::Value IMShowAdvertMessage::params() const {
  return fnd::Value::dictionary({{"PageUrl", adverturl_}, {"ShowType", showtype_}});
}

fnd::Value IMOwnerPublishMessage::params() const {
  return fnd::Value::dictionary({{"PublishContent", publishcontent_}, {"PublishType", publishtype_}});
}

// Despite the key's name, "Account" is filled from fromid_ here as in the other requests, so the
// id to be sent must be in that member.
fnd::Value IMShutUpMessage::params() const {
  return fnd::Value::dictionary({{"Account", fromid_}, {"ShutUpTimeType", shutuptype_}});
}

}  // namespace yrk
