/*
 * Turns a received IM message into one typed object by trying its elements in order until one
 * decodes. Text elements become chat lines; custom elements go through decodeFrame, which hands
 * "rsp" frames to response() by service name and "sys" frames to push() by type. Both fill their
 * objects through the small readers at the top, which supply a default for a value of the wrong
 * kind, so one bad field does not lose the frame. No state is kept between calls.
 */
#include "IMResponseMessages.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <functional>

#include "Base64.h"
#include "DLCommonFunc.h"
#include "Foundation/Json.h"

namespace yrk {

namespace IMResponseMessages_detail {

std::string text(const fnd::Value& d, const char* key) {
  const fnd::Value v = d[key];
  return v.isString() ? v.str() : v.stringValue();
}

// Reads the number at the start of a text and ignores what follows: " -12ab" gives -12, while
// "abc" and "" give 0, just like a real zero.
int64_t leadingInteger(const std::string& s, int64_t lo, int64_t hi) {
  size_t i = 0;
  while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  int64_t value = 0;
  for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) {
    value = value * 10 + (s[i] - '0');
    // With the 32-bit limits, "3000000000" passes hi at its tenth digit and returns 2147483647.
    // The digits are gathered without their sign, so "-2147483648" passes hi too and returns lo,
    // which is its exact value.
    if (value > hi) return negative ? lo : hi;
  }
  return negative ? -value : value;
}

// Accepts a number in several JSON forms: 7, 7.9 and "7" all give 7. A value that is neither text
// nor number gives 0.
int64_t wide(const fnd::Value& v, int64_t lo, int64_t hi) {
  if (v.isString()) return leadingInteger(v.str(), lo, hi);
  if (v.isDouble()) {
    const double d = v.doubleValue();
    // Only NaN differs from itself. It has to leave here, because both comparisons below are false
    // for it and casting it to an integer is undefined.
    if (!(d == d)) return 0;
    // The limits come before the cast, since casting a double outside int64 is undefined.
    // INT64_MAX as a double rounds up to 2^63, so ">=" is needed: with ">" a value of exactly 2^63
    // would reach the cast.
    if (d >= static_cast<double>(hi)) return hi;
    if (d <= static_cast<double>(lo)) return lo;
    return static_cast<int64_t>(d);
  }
  if (v.isNumber()) {
    // An integer of kind UInt is taken as INT64_MAX instead of being read through intValue(), then
    // clamped; in a 32-bit field it becomes 2147483647.
    const int64_t i = v.isInteger() && v.kind() == fnd::Value::Kind::UInt ? INT64_MAX : v.intValue();
    return std::clamp(i, lo, hi);
  }
  return 0;
}

int32_t integer(const fnd::Value& d, const char* key) {
  return static_cast<int32_t>(wide(d[key], INT32_MIN, INT32_MAX));
}

int64_t longInteger(const fnd::Value& d, const char* key) { return wide(d[key], INT64_MIN, INT64_MAX); }

// For a text, the first character after blanks, one sign and leading zeros decides: Y, T (either
// case) or 1 to 9 means true. " +007" is true through its 7; "000" and "no" are false.
bool boolean(const fnd::Value& d, const char* key) {
  const fnd::Value v = d[key];
  if (v.isString()) {
    const std::string& s = v.str();
    size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    while (i < s.size() && s[i] == '0') ++i;
    if (i >= s.size()) return false;
    const char c = s[i];
    return c == 'Y' || c == 'y' || c == 'T' || c == 't' || (c >= '1' && c <= '9');
  }
  if (v.isNumber()) return v.doubleValue() != 0;
  return false;
}

fnd::Value list(const fnd::Value& d, const char* key) {
  const fnd::Value v = d[key];
  return v.isArray() ? v.copy() : fnd::Value::array();
}

// An empty dictionary stands in for anything else, so the readers can look up keys without
// checking the kind first.
fnd::Value dict(const fnd::Value& v) { return v.isDictionary() ? v : fnd::Value::dictionary(); }

template <class Record>
std::vector<Record> records(const fnd::Value& array, const std::function<Record(const fnd::Value&)>& make) {
  std::vector<Record> out;
  // An entry that is not a dictionary still yields a record: ["x", {"Tag": "a"}] gives two, the
  // first built from an empty dictionary. Count and positions match the received array.
  for (const fnd::Value& entry : array.items()) out.push_back(make(dict(entry)));
  return out;
}

// memberForm sets the diamonds to 0 without reading "Diamond". The two "MemberList" readers pass
// true, the two "TopList" readers false.
IMTopAccount topAccount(const fnd::Value& e, bool memberForm) {
  return IMTopAccount(text(e, "Account"), text(e, "AccountName"), text(e, "AccountImg"), text(e, "AccountHomeUrl"),
                      memberForm ? 0 : integer(e, "Diamond"), text(e, "AccountLevel"), text(e, "isFollow"),
                      text(e, "UpdateType"));
}

std::vector<IMTopAccount> topAccounts(const fnd::Value& array, bool memberForm) {
  return records<IMTopAccount>(array, [memberForm](const fnd::Value& e) { return topAccount(e, memberForm); });
}

std::vector<IMShowLink> showLinks(const fnd::Value& array) {
  return records<IMShowLink>(array, [](const fnd::Value& e) {
    IMShowLink link;
    link.setShowimgurl(text(e, "ShowImageUrl"));
    link.setClickurl(text(e, "ImageClickUrl"));
    link.setType(text(e, "ShowType"));
    link.setTime(integer(e, "Duration"));
    return link;
  });
}

// The first `units` UTF-16 code units of a UTF-8 text (a character that would be cut in two is
// left out).
std::string firstUnits(const std::string& s, size_t units) {
  size_t i = 0, count = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The length comes from the lead byte alone, so broken UTF-8 can carry i past the end: a lone
    // 0xE4 as the last byte adds 3. The std::min at the return cuts that back.
    const size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    // A four-byte character is a surrogate pair in UTF-16 and costs two units. With a limit of 4,
    // two letters and an emoji fit exactly; after three letters the emoji is left out, as 3 + 2
    // exceeds 4.
    const size_t cost = len == 4 ? 2 : 1;
    if (count + cost > units) break;
    count += cost;
    i += len;
  }
  return s.substr(0, std::min(i, s.size()));
}

std::vector<IMOwnerTag> ownerTags(const fnd::Value& array) {
  return records<IMOwnerTag>(array, [](const fnd::Value& e) {
    IMOwnerTag tag;
    // Units, not bytes: four common Chinese characters stay whole although they take 12 bytes.
    tag.setTag(firstUnits(text(e, "Tag"), 4));
    tag.setColor(text(e, "Color"));
    return tag;
  });
}

// Unpacks Base64, then the compression, then JSON. A text that is missing, does not inflate or is
// not a JSON array gives an empty list, which looks the same as a room without members.
std::vector<IMTopAccount> memberList(const fnd::Value& base64) {
  if (!base64.isString() || base64.str().empty()) return {};
  const fnd::Bytes packed = Base64::dataFromBase64String(base64.str());
  const auto inflated = DLCommonFunc::uncompressZippedData(packed, kMaxInflatedMemberList);
  if (!inflated || inflated->empty()) return {};
  const fnd::Value array = fnd::json::parse(*inflated);
  return array.isArray() ? topAccounts(array, true) : std::vector<IMTopAccount>();
}

// Fills only what the "GetRoomInfo" response and initWithDic() share. "TopList" is left to them
// because they differ: one makes records, the other keeps the array.
std::shared_ptr<IMGetRoomInfoRspMessage> roomInfo(const fnd::Value& d) {
  auto r = std::make_shared<IMGetRoomInfoRspMessage>();
  r->setRoomid(text(d, "RoomId"));
  r->setRoomname(text(d, "RoomName"));
  r->setRoomtopic(text(d, "RoomTopic"));
  r->setRoomstatus(text(d, "RoomStatus"));
  r->setRoomimg(text(d, "RoomImg"));
  r->setTlsvideoid(text(d, "TLSVideoId"));
  r->setTlsimid(text(d, "TLSIMId"));
  r->setOwnerid(text(d, "OwnerAccount"));
  r->setOwnerimg(text(d, "OwnerAccountImg"));
  r->setOwnername(text(d, "OwnerName"));
  r->setRoomshareurl(text(d, "RoomShareUrl"));
  r->setMembernumber(integer(d, "MemberNum"));
  r->setPvcount(integer(d, "PV"));
  r->setPv5mincount(integer(d, "PV5min"));
  r->setUpnumber(integer(d, "UpNum"));
  r->setCreatetime(integer(d, "CreateTime"));
  r->setStoptime(integer(d, "StopTime"));
  return r;
}

// Picks the class by exact service name and fills it from "Data", which may be an empty
// dictionary. Error code and Qid stand outside "Data", so decodeFrame sets them afterwards.
std::shared_ptr<IMResponseMessage> response(const std::string& service, const fnd::Value& d) {
  if (service == "GetRoomInfo") {
    auto r = roomInfo(d);
    r->setIsfollow(text(d, "IsFollow"));
    r->setToplist(topAccounts(d["TopList"], false));
    r->setGuestlist(list(d, "Guest"));
    r->setTagslist(list(d, "AccountTags"));
    r->setShowlinkslist(showLinks(d["ShowLinks"]));
    const fnd::Value publish = d["OwnerPublish"];
    IMOwnerPublish p;
    if (publish.isDictionary() && publish.count() > 0) {
      p.setPublishcontent(text(publish, "PublishContent"));
      p.setPublishtype(text(publish, "PublishType"));
      p.setPublishduration(integer(publish, "Duration"));
      p.setPublishtime(text(publish, "PublishTimeStamp"));
    }
    r->setOwnerpublish(p);
    r->setOwnerdiamondurl(text(d, "OwnerDiamondContributeUrl"));
    // Read as 64 bits, so 3000000000 is kept; a 32-bit field such as "AccountDiamondConsume" would
    // stop at 2147483647.
    r->setOwnerdiamond(longInteger(d, "OwnerDiamond"));
    r->setOwnertags(ownerTags(d["OwnerTags"]));
    r->setAccountdiamondcost(integer(d, "AccountDiamondConsume"));
    r->setAccountlevel(text(d, "AccountLevel"));
    r->setAccountstatus(text(d, "AccountStatus"));
    r->setShutuplefttime(integer(d, "ShutUpLeftTime"));
    r->setPrivilegeurl(text(d, "PrivilegeUrl"));
    r->setPrivilegename(text(d, "PrivilegeName"));
    r->setOwnerrank(text(d, "OwnerRank"));
    r->setOwnerindex(text(d, "OwnerIndexUrl"));
    r->setActivityname(text(d, "ActivityName"));
    r->setActivitycolor(text(d, "ActivityColor"));
    return r;
  }
  if (service == "Login") {
    auto r = std::make_shared<IMRoomLoginRspMessage>();
    r->setResult(text(d, "Result"));
    r->setDiamond(integer(d, "Diamond"));
    IMOrder order;
    const fnd::Value o = d["Order"];
    // The order is read only with result "1", so setResult() has to come first. Otherwise a
    // default order is stored, even if "Order" was sent.
    if (r->result() == "1" && o.isDictionary()) {
      order.setOrderAmount(integer(o, "BillAmount"));
      order.setOrderno(text(o, "OrderNo"));
      order.setOrderexpire(integer(o, "OrderExpire"));
    }
    r->setOrder(order);
    r->setRejectreason(text(d, "RejectReason"));
    r->setRejecturl(text(d, "RejectUrl"));
    return r;
  }
  if (service == "Logout") return std::make_shared<IMQuitRspMessage>();
  if (service == "Buy") {
    auto r = std::make_shared<IMBuyRspMessage>();
    r->setCost(integer(d, "Cost"));
    r->setBalance(integer(d, "Balance"));
    return r;
  }
  if (service == "QueryAccount") {
    auto r = std::make_shared<IMQueryRspMessage>();
    r->setBalance(integer(d, "Balance"));
    return r;
  }
  if (service == "Follow") return std::make_shared<IMFollowRspMessage>();
  if (service == "GetOwnerInfo") {
    auto r = std::make_shared<IMGetOwnerInfoRspMessage>();
    r->setOwnerid(text(d, "OwnerAccount"));
    r->setOwnername(text(d, "OwnerName"));
    r->setOwnerimg(text(d, "OwnerImg"));
    r->setFollownumber(integer(d, "FollowNum"));
    r->setDiamondcount(integer(d, "Diamond"));
    r->setIntroduce(text(d, "Introduce"));
    r->setIndentity(text(d, "Indentity"));
    r->setOwnertype(text(d, "OwnerType"));
    r->setOwnerfollow(integer(d, "OwnerFollowNum"));
    r->setOwnercost(integer(d, "OwnerCost"));
    r->setIsv(text(d, "IsV"));
    r->setYtaiid(text(d, "YtaiId"));
    return r;
  }
  if (service == "Pay") return std::make_shared<IMPayRspMessage>();
  if (service == "GetRoomMember") {
    auto r = std::make_shared<IMGetRoomMemberRspMessage>();
    r->setToplist(memberList(d["MemberList"]));
    return r;
  }
  if (service == "OwnerShowAdvert") return std::make_shared<IMShowAdvertRspMessage>();
  if (service == "OwnerShowPresent") return std::make_shared<IMOwnerShowPresentRspMessage>();
  if (service == "OwnerPublish") return std::make_shared<IMOwnerPublishRspMessage>();
  if (service == "ShutUp") return std::make_shared<IMShutUpRspMessage>();
  if (service == "MoneyEvent") {
    auto r = std::make_shared<IMBuyBriberyMoneyRspMessage>();
    r->setEventId(text(d, "EventId"));
    r->setBriberyUrl(text(d, "HotUrl"));
    return r;
  }
  // Reached for services without a branch, such as "Up" and "Ping"; decodeFrame then passes on to
  // the next element.
  return nullptr;
}

// Like response(), but chosen by the frame's "Type"; no error code or Qid is read for a push. An
// unknown type gives null.
std::shared_ptr<IMPushMessage> push(const std::string& type, const fnd::Value& d) {
  if (type == "RoomInfo") {
    auto r = std::make_shared<IMRoomInfoRspMessage>();
    r->setMembernumber(integer(d, "MemberNum"));
    r->setUpnumber(integer(d, "UpNum"));
    r->setRoomstatus(text(d, "RoomStatus"));
    r->setStopreason(text(d, "StopReason"));
    r->setRoomid(text(d, "RoomId"));
    r->setOwnerdiamond(longInteger(d, "OwnerDiamond"));
    r->setToplist(topAccounts(d["TopList"], false));
    // Kept apart from the links themselves, because a push without links and one with an empty
    // list both leave showlinkslist empty.
    r->setBshowlinkslistdelete(boolean(d, "IsShowLinksDelete"));
    r->setShowlinkslist(showLinks(d["ShowLinks"]));
    return r;
  }
  if (type == "SendPresent") {
    auto r = std::make_shared<IMSendPresentRspMessage>();
    r->setFromid(text(d, "Account"));
    r->setFromname(text(d, "AccountName"));
    r->setFromimg(text(d, "AccountImg"));
    r->setFromlevel(text(d, "AccountLevel"));
    r->setOwnerid(text(d, "OwnerAccount"));
    r->setGiftid(text(d, "PresentId"));
    r->setGiftcount(integer(d, "Count"));
    r->setIslink(text(d, "isLink"));
    r->setLinkcount(integer(d, "LinkCount"));
    return r;
  }
  if (type == "SendMsg") {
    auto r = std::make_shared<IMSendMsgRspMessage>();
    r->setMessagetype(text(d, "MsgType"));
    r->setMessage(text(d, "Msg"));
    return r;
  }
  if (type == "AccountStatus") {
    auto r = std::make_shared<IMAccountStatusRspMessage>();
    r->setAccountstatus(text(d, "AccountStatus"));
    r->setShutuplefttime(integer(d, "ShutUpLeftTime"));
    r->setKickreason(text(d, "KickTips"));
    return r;
  }
  if (type == "OwnerShowAdvertPush") {
    auto r = std::make_shared<IMShowAdvertPushRspMessage>();
    r->setAdverturl(text(d, "AdvertURL"));
    r->setShowtype(text(d, "ShowType"));
    r->setTime(integer(d, "Duration"));
    return r;
  }
  if (type == "UserInfoPush") {
    auto r = std::make_shared<IMUserInfoPushRspMessage>();
    r->setRoomid(text(d, "RoomId"));
    r->setTags(list(d, "AccountTags"));
    r->setAccountlevel(text(d, "AccountLevel"));
    return r;
  }
  if (type == "OwnerPublishPush") {
    auto r = std::make_shared<IMOwnerPublishPushRspMessage>();
    r->setPublishcontent(text(d, "PublishContent"));
    r->setPublishtype(text(d, "PublishType"));
    r->setPublishduration(integer(d, "Duration"));
    r->setPublishtime(text(d, "PublishTimeStamp"));
    return r;
  }
  if (type == "OwnerShowPresentPush") {
    auto r = std::make_shared<IMOwnerShowPresentPushRspMessage>();
    r->setPublishduration(integer(d, "Duration"));
    return r;
  }
  if (type == "RoomMember") {
    auto r = std::make_shared<IMRoomMemberPushRspMessage>();
    r->setRoomid(text(d, "RoomId"));
    r->setToplist(topAccounts(d["MemberList"], true));
    return r;
  }
  if (type == "FollowPush") {
    auto r = std::make_shared<IMOwnerFollowPushRspMessage>();
    r->setFromid(text(d, "Account"));
    r->setFollowtype(text(d, "FollowType"));
    r->setRoomid(text(d, "RoomId"));
    return r;
  }
  if (type == "OwnerRankPush") {
    auto r = std::make_shared<IMOwnerRankPushRspMessage>();
    // A number here, whereas the room info keeps "OwnerRank" as text; comparing the two needs a
    // conversion.
    r->setRank(integer(d, "NewRank"));
    return r;
  }
  if (type == "OwnerInfoPush") {
    auto r = std::make_shared<IMOwnerInfoPushRspMessage>();
    r->setFollownumber(integer(d, "FollowNum"));
    return r;
  }
  if (type == "MoneyEventInfo") {
    auto r = std::make_shared<IMBuyBriberyMoneyPushRspMessage>();
    r->setFromid(text(d, "Account"));
    r->setFromname(text(d, "AccountName"));
    r->setFromlevel(text(d, "AccountLevel"));
    r->setEventId(text(d, "EventId"));
    r->setBriberyUrl(text(d, "HotUrl"));
    return r;
  }
  return nullptr;
}

// Names the services whose reply is not taken as a success when "Err" is missing. A service left
// out of this list gets 0 from errorCode() in that case.
bool isMoneyReply(const std::string& service) {
  return service == "Buy" || service == "Pay" || service == "MoneyEvent" || service == "QueryAccount";
}

// A "Follow" frame without "Err" gives 0, a "Pay" frame without it kMissingErrorCode. "Buy" with
// "Err" 5 and "Code" 12 in its data gives 12, or 5 when there is no "Code"; with "Err" 0 the
// "Code" is ignored.
int32_t errorCode(const std::string& service, const fnd::Value& frame, const fnd::Value& data) {
  if (!frame.hasKey("Err")) return isMoneyReply(service) ? kMissingErrorCode : 0;
  const int32_t err = integer(frame, "Err");
  if (service == "Buy" && err != 0) return data.hasKey("Code") ? integer(data, "Code") : err;
  return err;
}

// Tags that are not strings are dropped, so later ones move up. Any nonzero "Type" means a
// barrage: 2 counts like 1.
std::shared_ptr<IMTextMessage> chatLine(const fnd::Value& line) {
  std::vector<std::string> tags;
  for (const fnd::Value& t : line["Tags"].items())
    if (t.isString()) tags.push_back(t.str());
  return std::make_shared<IMTextMessage>(text(line, "Msg"), text(line, "Account"), text(line, "AccountImg"),
                                         text(line, "AccountName"), text(line, "AccountLevel"),
                                         integer(line, "Type") != 0, std::move(tags));
}

enum class Step { Decoded, Next, Stop };

// Sets out only together with Decoded; Next asks the caller to try the message's next element.
Step decodeFrame(const std::string& bytes, std::shared_ptr<IMBaseMessage>& out) {
  const fnd::Value object = fnd::json::parse(std::string_view(bytes));
  if (!object.isDictionary()) return Step::Next;
  if (!object.hasKey("FrameType")) {
    // A dictionary without "FrameType" becomes a chat line with the whole JSON as its text. It
    // counts as decoded, so later elements are not looked at.
    out = std::make_shared<IMTextMessage>(bytes, "未定义消息", "", "", "", false);
    return Step::Decoded;
  }
  const std::string frameType = text(object, "FrameType");
  const fnd::Value frame = object["Frame"];
  if (!frame.isDictionary()) return Step::Next;
  // A response or push without "Data" still decodes, with its fields read from an empty
  // dictionary.
  const fnd::Value data = dict(frame["Data"]);
  if (frameType == "rsp") {
    if (!frame["Service"].isString()) return Step::Next;
    const std::string service = frame["Service"].str();
    auto r = response(service, data);
    if (!r) return Step::Next;
    r->setErrorcode(errorCode(service, frame, data));
    if (frame.hasKey("Qid")) r->setQid(text(frame, "Qid"));
    out = r;
    return Step::Decoded;
  }
  if (frameType == "sys") {
    if (!frame["Type"].isString()) return Step::Next;
    auto p = push(frame["Type"].str(), data);
    if (!p) return Step::Next;
    out = p;
    return Step::Decoded;
  }
  return Step::Next;
}

}  // namespace IMResponseMessages_detail

namespace irm = IMResponseMessages_detail;

// The first element that decodes wins and the rest are ignored. Oversize or undecodable elements
// are passed over, but an empty text element ends the search with null even if a custom element
// follows.
std::shared_ptr<IMBaseMessage> IMBaseMessage::serializationMessage(const sdk::IMMessage& message) {
  for (const sdk::IMElem& elem : message.elems()) {
    std::shared_ptr<IMBaseMessage> out;
    if (elem.kind == sdk::IMElem::Kind::Text) {
      if (elem.text.empty()) return nullptr;
      if (elem.text.size() > kMaxElementBytes) continue;
      const fnd::Value line = fnd::json::parse(std::string_view(elem.text));
      if (line.isDictionary()) return irm::chatLine(line);
    } else if (elem.kind == sdk::IMElem::Kind::Custom) {
      if (elem.data.size() > kMaxElementBytes) continue;
      const std::string bytes(elem.data.begin(), elem.data.end());
      if (irm::decodeFrame(bytes, out) == irm::Step::Decoded) return out;
    }
  }
  return nullptr;
}

// Takes a bare room dictionary with no frame around it, so error code and Qid are not set, nor the
// fields that only response() adds, such as "IsFollow".
std::shared_ptr<IMGetRoomInfoRspMessage> IMGetRoomInfoRspMessage::initWithDic(const fnd::Value& room) {
  const fnd::Value d = irm::dict(room);
  auto r = irm::roomInfo(d);
  r->setToplistValue(d["TopList"].isArray() ? d["TopList"] : fnd::Value::array());
  return r;
}

}  // namespace yrk
