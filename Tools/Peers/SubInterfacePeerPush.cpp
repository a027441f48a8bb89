/*
 * Decodes binary push requests, keeps devices and message history in memory, and picks the devices
 * a new message goes to. handle reads a request field by field, asks identity whom it may act for,
 * then changes devices_ or filters history_ through readable; handleWeb takes the JSON
 * registration. send appends to the same history and matches the message against the settings that
 * subtype 500 stored. One mutex guards this state and both handlers hold it throughout, so
 * identity and readable do not lock, and the token callback must not call back into methods that
 * do.
 */
#include "SubInterfacePeerPush.h"

#include <algorithm>
#include <ctime>

#include "Foundation/Json.h"
#include "SubInterfacePeerJson.h"

namespace quillon::peers {

namespace push_message_service_detail {

using W = SubInterfaceFieldWriter;
using R = SubInterfaceFieldReader;

// The fields at the head of a request. The short header fills only name, device, terminal and
// version; the others then stay empty.
struct Common {
  std::string name, pwd, mobile, userId, device, version;
  int8_t terminal = 0;
};

// The reader moves forward with each call, so these statements must keep the wire order.
Common readCommon(R& r) {
  Common c;
  c.name = r.str();
  c.pwd = r.str();
  c.mobile = r.str();
  c.userId = r.str();
  c.device = r.str();
  c.terminal = r.i8();
  c.version = r.str();
  return c;
}

Common readShort(R& r) {
  Common c;
  c.name = r.str();
  c.device = r.str();
  c.terminal = r.i8();
  c.version = r.str();
  return c;
}

// The trailing session token (empty when the request brought none).
std::string readToken(R& r) { return r.atEnd() ? std::string() : r.str(); }

// The count comes from the request, so the loop also stops once the data runs out: a count of 1000
// with three types behind it does not yield 1000 entries. The last entry may then be meaningless,
// so callers test overrun before they use the list.
std::vector<int32_t> readTypes(R& r) {
  std::vector<int32_t> types;
  const uint16_t n = r.u16();
  for (uint16_t i = 0; i < n && !r.overrun(); ++i) types.push_back(r.i16());
  return types;
}

// subType keeps its default here; the 313 answer sets it afterwards.
SubInterfaceAnswer answer(fnd::Bytes data, int32_t extend) {
  SubInterfaceAnswer a;
  a.data = std::move(data);
  a.extend = extend;
  return a;
}

fnd::Bytes refusal(int32_t code, const std::string& message) { return W().i8(1).i32(code).str(message).take(); }
// History answers open with an i16 status where the others have an i8, so using the wrong refusal
// would shift every field after it.
fnd::Bytes historyRefusal(int32_t code, const std::string& message) {
  return W().i16(-1).i32(code).str(message).take();
}

// ud names the target only for messages to a user; for a device or everyone it is empty. ct and pt
// both carry the record's single time.
std::string entryJson(const PushHistoryRecord& r) {
  fnd::Value entry = fnd::Value::dictionary({{"pd", 1},
                                             {"ud", r.audience == PushHistoryRecord::Audience::User ? r.target : ""},
                                             {"md", static_cast<long long>(r.md)},
                                             {"mt", r.mt},
                                             {"mst", 0},
                                             {"res", 0},
                                             {"ct", static_cast<long long>(r.pt)},
                                             {"pt", static_cast<long long>(r.pt)},
                                             {"des", r.des}});
  if (r.exp.isDictionary()) entry.set("exp", r.exp);
  return fnd::json::write(entry);
}

// The records point into history_, so this must run while the caller still holds the lock; an
// added record could move them.
fnd::Bytes historyAnswer(const std::vector<const PushHistoryRecord*>& records) {
  W w;
  w.i16(0).u16(static_cast<uint16_t>(records.size()));
  for (const auto* r : records) w.str(entryJson(*r));
  return w.take();
}

}  // namespace push_message_service_detail

namespace PMS = push_message_service_detail;

PushMessageService::PushMessageService(Options options) : options_(std::move(options)) {}

void PushMessageService::install(SubInterfacePeer& peer, SubInterfacePeerJson* json) {
  for (int16_t s : {int16_t(101), int16_t(500), int16_t(517), int16_t(518), int16_t(519), int16_t(521), int16_t(302),
                    int16_t(312)})
    peer.setSubtypeHandler(3001, s, [this](const SubInterfaceRequest& request) { return handle(request); });
  if (json) {
    // The request names its type in its data ("type" "110"); its header carries only the service.
    // Protected items of service 207, and plain ones of other types (the push reminders' 111 and
    // 139), belong to the lottery server installed before, if any.
    for (uint32_t type : {0u, 110u}) {
      // The connection is handed on: the lottery server answers for the user logged in on it.
      SubInterfacePeerJson::ConnectionItemHandler before = json->connectionItemHandler(3004, 207, type);
      json->setConnectionItemHandler(
          3004, 207, type, [this, before](const fnd::Value& header, const fnd::Value& data, uint64_t connection) {
            const fnd::Value secret = header["isSecret"];
            // The flag may arrive as the text "1" or as a number, so both forms are read.
            const bool isProtected = secret.isString() ? secret.str() == "1" : secret.intValue() == 1;
            // With no earlier handler everything reaches handleWeb, which answers types other than
            // 110 with error 1.
            if (before && (isProtected || data["type"].stringValue() != "110")) return before(header, data, connection);
            return handleWeb(header, data);
          });
    }
  }
}

// Gives nothing when refused, "" for the device alone, or the user's name. For example, name "a"
// with a token of user "b" is refused with kWrongUser, name "a" without a token with kNeedLogin,
// and no name, no token and needUser false give "".
std::optional<std::string> PushMessageService::identity(const std::string& name, const std::string& token,
                                                        bool needUser, std::string& why) const {
  std::optional<std::string> owner;
  if (!token.empty() && options_.userForToken) owner = options_.userForToken(token);
  // An unknown token is refused even when the request names nobody. Without a userForToken
  // callback that holds for every non-empty token.
  if (!token.empty() && !owner) {
    why = kWrongUser;
    return std::nullopt;
  }
  // A valid token without a name still acts for the device alone, so a history request must send
  // the name too to see the user's messages.
  if (!needUser && name.empty()) return std::string();
  if (!owner) {
    why = kNeedLogin;
    return std::nullopt;
  }
  if (!name.empty() && *owner != name) {
    why = kWrongUser;
    return std::nullopt;
  }
  return owner;
}

// The empty checks keep a record without a target from matching a request that brings no device or
// user.
bool PushMessageService::readable(const PushHistoryRecord& record, const std::string& device,
                                  const std::string& user) const {
  switch (record.audience) {
    case PushHistoryRecord::Audience::Everyone:
      return true;
    case PushHistoryRecord::Audience::Device:
      return !device.empty() && record.target == device;
    case PushHistoryRecord::Audience::User:
      return !user.empty() && record.target == user;
  }
  return false;
}

SubInterfaceAnswer PushMessageService::handle(const SubInterfaceRequest& request) {
  PMS::R r(request.data);
  // The extend word goes back as it came, so the client's circle stays with the other services'.
  const int32_t extend = request.extend.value_or(0);
  // Held until the answer is built, since the code below keeps pointers into history_ and
  // references into devices_.
  std::lock_guard<std::mutex> lock(mutex_);
  std::string why;
  switch (request.subType) {
    case 101:
    case 500: {
      const PMS::Common c = PMS::readCommon(r);
      std::string device = c.device;
      int8_t flag = 1;
      std::vector<int32_t> types;
      // 500 carries the device again after the common block, and this later one counts.
      if (request.subType == 500) {
        device = r.str();
        flag = r.i8();
        types = PMS::readTypes(r);
      } else {
        // Read only to step over it, so that the token is read from the right place.
        r.u16();
      }
      const std::string token = PMS::readToken(r);
      // One check after all the reads covers every field, and it comes before anything is stored,
      // so a cut-off request changes nothing.
      if (r.overrun()) return PMS::answer(PMS::refusal(1, kBadRequest), extend);
      // Credentials never travel here; a request that names a user needs that user's token.
      const bool namesUser = !c.mobile.empty() || !c.userId.empty();
      // A name or password ends this test before identity runs, so why is still empty and
      // kBadRequest is sent; otherwise why holds identity's reason.
      if (!c.name.empty() || !c.pwd.empty() || !identity("", token, namesUser, why))
        return PMS::answer(PMS::refusal(2, why.empty() ? kBadRequest : why), extend);
      if (device.empty()) return PMS::answer(PMS::refusal(3, kBadRequest), extend);
      // 101 ends with the checks; only 500 creates or changes the device entry.
      if (request.subType == 500) {
        auto& d = devices_[device];
        d.token = device;
        d.registered = true;
        for (int32_t t : types) {
          // The set is merged, not replaced: {0, 2} with flag 1 and type 3 becomes {0, 2, 3}. Any
          // other flag removes, and removing an absent type does nothing.
          if (flag == 1)
            d.types.insert(t);
          else
            d.types.erase(t);
        }
      }
      return PMS::answer(PMS::W().i8(0).take(), extend);
    }
    case 517: {
      const PMS::Common c = PMS::readShort(r);
      const int8_t bindType = r.i8();
      const std::string token = PMS::readToken(r);
      if (r.overrun() || c.device.empty() || (bindType != 1 && bindType != 2))
        return PMS::answer(PMS::refusal(1, kBadRequest), extend);
      const auto user = identity(c.name, token, true, why);
      if (!user) return PMS::answer(PMS::refusal(2, why), extend);
      // Binding creates the entry if needed but does not set registered, so send skips the device
      // until a 500 has arrived.
      auto& d = devices_[c.device];
      d.token = c.device;
      // A new bind replaces the earlier user. An unbind clears the binding only if it belongs to
      // the caller; otherwise it stays, and the answer is still 0.
      if (bindType == 1) {
        d.user = *user;
      } else if (d.user == *user) {
        d.user.clear();
      }
      return PMS::answer(PMS::W().i8(0).take(), extend);
    }
    case 518:
    case 519:
    case 521: {
      const PMS::Common c = PMS::readShort(r);
      std::vector<int32_t> types;
      int16_t position = 0, count = 0;
      int8_t order = 1;
      // The field order differs by subtype: 518 has its single type first, 521 has its type list
      // last, and 519 has only the list.
      if (request.subType == 518) {
        types.push_back(r.i16());
        position = r.i16();
        count = r.i16();
        order = r.i8();
      } else if (request.subType == 521) {
        position = r.i16();
        count = r.i16();
        order = r.i8();
        types = PMS::readTypes(r);
      } else {
        types = PMS::readTypes(r);
      }
      const std::string token = PMS::readToken(r);
      if (r.overrun()) return PMS::answer(PMS::historyRefusal(1, kBadRequest), extend);
      const auto user = identity(c.name, token, false, why);
      if (!user) return PMS::answer(PMS::historyRefusal(2, why), extend);
      std::vector<const PushHistoryRecord*> found;
      for (const auto& record : history_) {
        if (std::find(types.begin(), types.end(), record.mt) == types.end()) continue;
        if (readable(record, c.device, *user)) found.push_back(&record);
      }
      // Order 1 puts the highest id first, any other value the lowest. position and count apply to
      // this sorted list.
      std::sort(found.begin(), found.end(), [order](const PushHistoryRecord* a, const PushHistoryRecord* b) {
        return order == 1 ? a->md > b->md : a->md < b->md;
      });
      if (request.subType == 519) {
        // The latest of each asked type, in the order the types were asked.
        std::vector<const PushHistoryRecord*> latest;
        // Types 2, 0, 2 asked with records 90001 (type 2), 90002 (type 0) and 90003 (type 2) give
        // 90003, then 90002. The second 2 finds 90003 again and is dropped, and a type without
        // records adds nothing.
        for (int32_t t : types) {
          const PushHistoryRecord* best = nullptr;
          for (const auto* record : found)
            if (record->mt == t && (!best || record->md > best->md)) best = record;
          if (best && std::find(latest.begin(), latest.end(), best) == latest.end()) latest.push_back(best);
        }
        return PMS::answer(PMS::historyAnswer(latest), extend);
      }
      // Negative values count as 0 and both ends are cut to the list: five records with position 3
      // and count 10 give records 3 and 4, and a position past the end gives an empty list.
      const size_t from = std::min(found.size(), static_cast<size_t>(std::max<int16_t>(position, 0)));
      const size_t to = std::min(found.size(), from + static_cast<size_t>(std::max<int16_t>(count, 0)));
      return PMS::answer(PMS::historyAnswer({found.begin() + from, found.begin() + to}), extend);
    }
    case 302:
    case 312: {
      const PMS::Common c = PMS::readCommon(r);
      const int16_t position = r.i16();
      const int16_t count = r.i16();
      // The code sent is the refused subtype itself, 302 or 312, while the answer's own subtype
      // becomes 313.
      if (auto it = refusals_.find(request.subType); it != refusals_.end()) {
        SubInterfaceAnswer a = PMS::answer(PMS::W().i32(request.subType).str(it->second).take(), extend);
        a.subType = 313;
        return a;
      }
      const int32_t type = request.subType == 302 ? 0 : 2;
      std::vector<const PushHistoryRecord*> found;
      // No token is read for these subtypes, so the user passed is empty and messages to a user
      // never match. Walking backwards puts the last added record first, whatever its id.
      for (auto it = history_.rbegin(); it != history_.rend(); ++it)
        if (it->mt == type && readable(*it, c.device, "")) found.push_back(&*it);
      const size_t from = std::min(found.size(), static_cast<size_t>(std::max<int16_t>(position, 0)));
      // A count of zero or less means 30 here, whereas 518 and 521 return nothing for it: with 40
      // records, position 20 and count 0 give records 20 to 39.
      const size_t to = std::min(found.size(), from + static_cast<size_t>(count > 0 ? count : 30));
      PMS::W w;
      // This is the total before paging; the size of the page follows it. An empty result has no
      // page size, and for 312 a text takes its place.
      w.i16(static_cast<int16_t>(found.size()));
      if (found.empty()) {
        if (request.subType == 312) w.str("暂无公共消息");
        return PMS::answer(w.take(), extend);
      }
      w.i16(static_cast<int16_t>(to - from));
      for (size_t i = from; i < to; ++i) {
        const auto& record = *found[i];
        // The exp keys read here must match those send stores: StkCode and StkName for type 0, Url
        // for type 2.
        if (request.subType == 302) {
          w.i32(1).str(record.exp["StkCode"].stringValue()).str(record.exp["StkName"].stringValue()).str(record.des);
        } else {
          w.i32(static_cast<int32_t>(record.md)).i8(1).str(record.exp["Url"].stringValue()).str(record.des);
        }
      }
      return PMS::answer(w.take(), extend);
    }
    default:
      return PMS::answer(PMS::refusal(1, kBadRequest), extend);
  }
}

// The outcome travels in the header's error and msg, and the data is an empty dictionary either
// way. Error 1 is a missing device or wrong type, error 2 a refused identity; in both cases
// nothing is kept.
fnd::Value PushMessageService::handleWeb(const fnd::Value&, const fnd::Value& data) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::string why;
  const std::string device = data["token"].isString() ? data.stringFor("token") : std::string();
  const std::string account = data["account_name"].isString() ? data.stringFor("account_name") : std::string();
  const std::string session = data["session_token"].isString() ? data.stringFor("session_token") : std::string();
  std::string error = "0";
  if (device.empty() || data.stringFor("type") != "110") {
    error = "1";
    why = kBadRequest;
  } else if (!identity(account, session, !account.empty(), why)) {
    error = "2";
  } else {
    fnd::Value registration = data.deepCopy();
    const size_t bytes = keptBytes(registration);
    webRegistrations_.push(std::move(registration), bytes);
    devices_[device].token = device;
    // This does not set registered, so a web registration alone brings the device no notifications
    // from send.
    devices_[device].webRegistered = true;
  }
  fnd::Value extra = fnd::Value::dictionary({{"error", error}});
  if (!why.empty()) extra.set("msg", why);
  return SubInterfacePeerJson::plainItem(SubInterfacePeerJson::header(207, 110, extra), fnd::Value::dictionary());
}

// A dictionary payload is passed on whole and the other fields are ignored. Type 3 has a fixed
// form that takes only the text, so redirect, code and url do not matter there.
fnd::Value PushMessageService::payloadFor(const Message& message) {
  if (message.payload.isDictionary()) return message.payload;
  if (message.type == 3) {
    return fnd::Value::dictionary(
        {{"aps", fnd::Value::dictionary({{"alert", message.text}, {"badge", 1}, {"sound", "default"}})},
         {"Param", fnd::Value::dictionary({{"ty", 7}, {"rt", 403}})}});
  }
  std::string redirect = message.redirect;
  // A given redirect wins over the default by type. The default branch serves type 2 and any
  // unlisted type alike.
  if (redirect.empty()) {
    switch (message.type) {
      case 0: redirect = "304"; break;
      case 1: redirect = message.code.empty() ? "310URL" : "@min"; break;
      default: redirect = message.url.empty() ? "300" : "310URL"; break;
    }
  }
  fnd::Value aps = fnd::Value::dictionary(
      {{"alert", message.text}, {"badge", 1}, {"sound", "default"}, {"redirect", redirect}});
  if (!message.code.empty()) aps.set("StkCode", message.code);
  if (!message.url.empty()) aps.set("URL", message.url);
  return fnd::Value::dictionary({{"aps", aps}, {"Param", fnd::Value::dictionary({{"ty", 0}})}});
}

PushMessageService::Message PushMessageService::messageFrom(const fnd::Value& d) {
  Message m;
  // Without a numeric type the message keeps the default, 2.
  if (d["type"].isNumber()) m.type = static_cast<int32_t>(d.intFor("type"));
  m.text = d.stringFor("text");
  m.code = d.stringFor("code");
  m.name = d.stringFor("name");
  m.url = d.stringFor("url");
  m.redirect = d.stringFor("redirect");
  // If both "user" and "device" are given, the user wins and the device is ignored.
  if (d["user"].isString()) {
    m.audience = PushHistoryRecord::Audience::User;
    m.target = d.stringFor("user");
  } else if (d["device"].isString()) {
    m.audience = PushHistoryRecord::Audience::Device;
    m.target = d.stringFor("device");
  }
  if (d["payload"].isDictionary()) m.payload = d["payload"];
  m.tapped = d["tapped"].boolValue();
  return m;
}

// The record and payload are built first, the id and the targets are settled under the lock, and
// delivery follows after it. The message enters the history even when no device matches, so it can
// still be fetched later.
PushMessageService::Sent PushMessageService::send(const Message& message) {
  PushHistoryRecord record;
  record.mt = message.type;
  record.des = message.text;
  record.audience = message.audience;
  record.target = message.target;
  fnd::Value exp = fnd::Value::dictionary();
  // exp holds what history and the 302 and 312 answers read back, and it is separate from the
  // notification's payload. Type 3 and unlisted types leave it empty.
  switch (message.type) {
    case 0:
      exp.set("StkCode", message.code);
      if (!message.name.empty()) exp.set("StkName", message.name);
      break;
    case 1:
      if (!message.code.empty()) exp.set("code", message.code);
      if (!message.url.empty()) exp.set("url", message.url);
      break;
    case 2:
      if (!message.url.empty()) exp.set("Url", message.url);
      break;
    default:
      break;
  }
  record.exp = exp;
  const fnd::Value payload = payloadFor(message);
  std::vector<std::string> targets;
  Sent sent;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // now runs with the lock held, so a callback given in the options must not call back into this
    // service.
    record.pt = options_.now ? options_.now() : static_cast<int64_t>(std::time(nullptr));
    record.md = nextId_++;
    history_.push_back(record);
    sent.md = record.md;
    for (const auto& [token, device] : devices_) {
      // A device needs both a 500 registration and this type in its settings, whatever the
      // audience. An empty type set therefore gets nothing, even from a message to everyone.
      if (!device.registered || !device.types.count(message.type)) continue;
      const bool wanted = message.audience == PushHistoryRecord::Audience::Everyone ||
                          (message.audience == PushHistoryRecord::Audience::Device && token == message.target) ||
                          (message.audience == PushHistoryRecord::Audience::User && device.user == message.target);
      if (wanted) targets.push_back(token);
    }
  }
  // Counts the devices chosen, even when no deliver callback is set.
  sent.devices = targets.size();
  // The lock is released by now, so deliver may call back into the service. targets is a copy, so
  // a settings change made meanwhile does not affect this round.
  if (options_.deliver)
    for (const auto& token : targets) options_.deliver(token, payload, message.tapped);
  return sent;
}

// Returns a copy, so later changes to the device do not show in it.
std::optional<PushDevice> PushMessageService::device(const std::string& token) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = devices_.find(token);
  if (it == devices_.end()) return std::nullopt;
  return it->second;
}

std::vector<PushHistoryRecord> PushMessageService::history() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return history_;
}

int64_t PushMessageService::addRecord(PushHistoryRecord record) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (record.md == 0) record.md = nextId_;
  // Keeps new ids above the added one: adding 95000 makes the next id 95001, while adding 100
  // leaves a counter at 90001 unchanged.
  nextId_ = std::max(nextId_, record.md + 1);
  history_.push_back(std::move(record));
  return history_.back().md;
}

// The entry is looked up only for 302 and 312, so refusing another subtype has no effect. A new
// message replaces the earlier one.
void PushMessageService::refuse(int16_t subType, std::optional<std::string> message) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (message)
    refusals_[subType] = *message;
  else
    refusals_.erase(subType);
}

std::vector<fnd::Value> PushMessageService::webRegistrations() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return webRegistrations_.all();
}

}  // namespace quillon::peers
