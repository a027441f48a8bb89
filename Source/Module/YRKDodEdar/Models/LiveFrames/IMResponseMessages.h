#pragma once
// What the room server sends back: responses (custom element {"FrameType": "rsp", "Frame":
// {"Service", "Qid", "Err", "Data"}}), pushes ({"FrameType": "sys", "Frame": {"Type", "Data"}})
// and members' chat lines (text element, IMTextMessage), and the decoder that turns one
// received IM message into one of them.
//
// Decoding (IMBaseMessage::serializationMessage): the first element that yields an object wins.
// - no element: nothing;
// - a text element: empty text ends decoding with nothing; JSON that is no object is skipped;
//   an object is a chat line ("Type" not 0: barrage; "Tags" its tag list);
// - a custom element: JSON that is no object is skipped; without "FrameType" the element's text
//   becomes a chat line from "未定义消息"; "rsp" by "Service" and "sys" by "Type" (exact names,
//   below) build their class from "Data" (an object, else every field at its default); any other
//   frame type ("req" of other members), name or shape is skipped;
// - an element of more than kMaxElementBytes (text or custom) is refused: skipped unread.
// Values: text as it comes (a number's decimal text), integer the number's whole part or a
// text's leading decimal integer (else 0), long the same in 64 bits, boolean a non-zero number
// or a text starting (after blanks, a sign and zeros) with Y, y, T, t or 1-9, list an array as it
// comes, records an array of objects (entries that are no objects give default records).
//
// Error codes: `errorcode` is the integer of "Err" (0 when missing). Mends, since a failure must
// never read as success:
// - "Buy" with a non-zero "Err" takes "Data"."Code", and the "Err" itself when there is no
//   "Code" (a bare "Err" 3 stays a failure, not 0);
// - the money replies ("Buy", "Pay", "MoneyEvent", "QueryAccount") without "Err" get
//   kMissingErrorCode, so they never count as success.
// `qid` is the echoed "Qid" text (empty when none): the room tools match it with the request.
//
// "GetRoomMember"'s "MemberList" is Base64 of a gzip (or zlib) stream of a JSON array; a list
// that is no Base64, does not inflate, inflates past kMaxInflatedMemberList bytes or is no JSON
// array gives an empty list (the response still decodes).
//
// Values; the decoder keeps no state. Any thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "IMBaseMessage.h"

namespace yrk {

inline constexpr size_t kMaxElementBytes = size_t(64) << 10;
inline constexpr size_t kMaxInflatedMemberList = size_t(1) << 20;
inline constexpr int32_t kMissingErrorCode = -1;

// ---- nested records ----

class IMTopAccount {
 public:
  IMTopAccount() = default;
  IMTopAccount(std::string account, std::string accountname, std::string accountimg, std::string accounturl,
               int32_t accountdiamond, std::string accountlevel, std::string isfollow = {}, std::string updatetype = {})
      : account_(std::move(account)), accountname_(std::move(accountname)), accountimg_(std::move(accountimg)),
        accounturl_(std::move(accounturl)), accountdiamond_(accountdiamond), accountlevel_(std::move(accountlevel)),
        isfollow_(std::move(isfollow)), updatetype_(std::move(updatetype)) {}
  IM_FIELD(std::string, account, setAccount)
  IM_FIELD(std::string, accountname, setAccountname)
  IM_FIELD(std::string, accountimg, setAccountimg)
  IM_FIELD(std::string, accounturl, setAccounturl)
  IM_FIELD(int32_t, accountdiamond, setAccountdiamond)
  IM_FIELD(std::string, accountlevel, setAccountlevel)
  IM_FIELD(std::string, isfollow, setIsfollow)
  IM_FIELD(std::string, updatetype, setUpdatetype)
};

class IMShowLink {
 public:
  IM_FIELD(std::string, showimgurl, setShowimgurl)
  IM_FIELD(std::string, clickurl, setClickurl)
  IM_FIELD(std::string, type, setType)
  IM_FIELD(int32_t, time, setTime)
};

class IMOwnerTag {
 public:
  IM_FIELD(std::string, tag, setTag)  // at most 4 UTF-16 code units
  IM_FIELD(std::string, color, setColor)
};

class IMOwnerPublish {
 public:
  IM_FIELD(std::string, publishcontent, setPublishcontent)
  IM_FIELD(std::string, publishtype, setPublishtype)
  IM_FIELD(int32_t, publishduration, setPublishduration)
  IM_FIELD(std::string, publishtime, setPublishtime)
};

class IMOrder {
 public:
  IM_FIELD(int32_t, orderAmount, setOrderAmount)
  IM_FIELD(std::string, orderno, setOrderno)
  IM_FIELD(int32_t, orderexpire, setOrderexpire)
};

// ---- responses ----

class IMResponseMessage : public IMBaseMessage {
 public:
  virtual const char* service() const = 0;
  IM_FIELD(int32_t, errorcode, setErrorcode)
  IM_FIELD(std::string, qid, setQid)
};

#define IM_RESPONSE(Name, Service)                              \
  FND_CLASS(Name)                                               \
 public:                                                        \
  const char* service() const override { return Service; }      \
                                                                \
 private:

class IMGetRoomInfoRspMessage : public IMResponseMessage {
  IM_RESPONSE(IMGetRoomInfoRspMessage, "GetRoomInfo")
 public:
  IMGetRoomInfoRspMessage() = default;
  // Seeded from a room of the live lists (the same keys as the response's data; "TopList" kept
  // as the entry's own array in `toplistValue`).
  static std::shared_ptr<IMGetRoomInfoRspMessage> initWithDic(const fnd::Value& room);
  IM_FIELD(std::string, roomid, setRoomid)
  IM_FIELD(std::string, tlsvideoid, setTlsvideoid)
  IM_FIELD(std::string, tlsimid, setTlsimid)
  IM_FIELD(std::string, roomname, setRoomname)
  IM_FIELD(std::string, roomtopic, setRoomtopic)
  IM_FIELD(std::string, roomstatus, setRoomstatus)
  IM_FIELD(std::string, ownerid, setOwnerid)
  IM_FIELD(std::string, ownername, setOwnername)
  IM_FIELD(std::string, ownerimg, setOwnerimg)
  IM_FIELD(std::string, roomshareurl, setRoomshareurl)
  IM_FIELD(std::string, roomimg, setRoomimg)
  IM_FIELD(int32_t, membernumber, setMembernumber)
  IM_FIELD(int32_t, pvcount, setPvcount)
  IM_FIELD(int32_t, pv5mincount, setPv5mincount)
  IM_FIELD(int32_t, upnumber, setUpnumber)
  IM_FIELD(int32_t, createtime, setCreatetime)
  IM_FIELD(int32_t, stoptime, setStoptime)
  IM_FIELD(std::string, isfollow, setIsfollow)
  IM_FIELD(std::vector<IMTopAccount>, toplist, setToplist)
  IM_FIELD(fnd::Value, toplistValue, setToplistValue)
  IM_FIELD(fnd::Value, guestlist, setGuestlist)
  IM_FIELD(fnd::Value, tagslist, setTagslist)
  IM_FIELD(std::vector<IMShowLink>, showlinkslist, setShowlinkslist)
  IM_FIELD(IMOwnerPublish, ownerpublish, setOwnerpublish)
  IM_FIELD(std::string, ownerdiamondurl, setOwnerdiamondurl)
  IM_FIELD(int64_t, ownerdiamond, setOwnerdiamond)
  IM_FIELD(std::vector<IMOwnerTag>, ownertags, setOwnertags)
  IM_FIELD(int32_t, accountdiamondcost, setAccountdiamondcost)
  IM_FIELD(std::string, accountlevel, setAccountlevel)
  IM_FIELD(std::string, accountstatus, setAccountstatus)
  IM_FIELD(int32_t, shutuplefttime, setShutuplefttime)
  IM_FIELD(std::string, privilegeurl, setPrivilegeurl)
  IM_FIELD(std::string, privilegename, setPrivilegename)
  IM_FIELD(std::string, ownerrank, setOwnerrank)
  IM_FIELD(std::string, ownerindex, setOwnerindex)
  IM_FIELD(std::string, activityname, setActivityname)
  IM_FIELD(std::string, activitycolor, setActivitycolor)
};

class IMRoomLoginRspMessage : public IMResponseMessage {
  IM_RESPONSE(IMRoomLoginRspMessage, "Login")
  IM_FIELD(std::string, result, setResult)
  IM_FIELD(int32_t, diamond, setDiamond)
  IM_FIELD(IMOrder, order, setOrder)
  IM_FIELD(std::string, rejectreason, setRejectreason)
  IM_FIELD(std::string, rejecturl, setRejecturl)
};

class IMQuitRspMessage : public IMResponseMessage {
  IM_RESPONSE(IMQuitRspMessage, "Logout")
};

class IMBuyRspMessage : public IMResponseMessage {
  IM_RESPONSE(IMBuyRspMessage, "Buy")
  IM_FIELD(int32_t, cost, setCost)
  IM_FIELD(int32_t, balance, setBalance)
};

class IMQueryRspMessage : public IMResponseMessage {
  IM_RESPONSE(IMQueryRspMessage, "QueryAccount")
  IM_FIELD(int32_t, balance, setBalance)
};

class IMFollowRspMessage : public IMResponseMessage {
  IM_RESPONSE(IMFollowRspMessage, "Follow")
};

class IMGetOwnerInfoRspMessage : public IMResponseMessage {
  IM_RESPONSE(IMGetOwnerInfoRspMessage, "GetOwnerInfo")
  IM_FIELD(std::string, ownerid, setOwnerid)
  IM_FIELD(std::string, ownername, setOwnername)
  IM_FIELD(std::string, ownerimg, setOwnerimg)
  IM_FIELD(int32_t, follownumber, setFollownumber)
  IM_FIELD(int32_t, diamondcount, setDiamondcount)
  IM_FIELD(std::string, introduce, setIntroduce)
  IM_FIELD(std::string, indentity, setIndentity)
  IM_FIELD(std::string, ownertype, setOwnertype)
  IM_FIELD(int32_t, ownerfollow, setOwnerfollow)
  IM_FIELD(int32_t, ownercost, setOwnercost)
  IM_FIELD(std::string, isv, setIsv)
  IM_FIELD(std::string, ytaiid, setYtaiid)
};

class IMPayRspMessage : public IMResponseMessage {
  IM_RESPONSE(IMPayRspMessage, "Pay")
};

class IMGetRoomMemberRspMessage : public IMResponseMessage {
  IM_RESPONSE(IMGetRoomMemberRspMessage, "GetRoomMember")
  IM_FIELD(std::vector<IMTopAccount>, toplist, setToplist)
};

class IMShowAdvertRspMessage : public IMResponseMessage {
  IM_RESPONSE(IMShowAdvertRspMessage, "OwnerShowAdvert")
};
class IMOwnerShowPresentRspMessage : public IMResponseMessage {
  IM_RESPONSE(IMOwnerShowPresentRspMessage, "OwnerShowPresent")
};
class IMOwnerPublishRspMessage : public IMResponseMessage {
  IM_RESPONSE(IMOwnerPublishRspMessage, "OwnerPublish")
};
class IMShutUpRspMessage : public IMResponseMessage {
  IM_RESPONSE(IMShutUpRspMessage, "ShutUp")
};

class IMBuyBriberyMoneyRspMessage : public IMResponseMessage {
  IM_RESPONSE(IMBuyBriberyMoneyRspMessage, "MoneyEvent")
  IM_FIELD(std::string, eventId, setEventId)
  IM_FIELD(std::string, briberyUrl, setBriberyUrl)
};

// ---- pushes ----

class IMPushMessage : public IMBaseMessage {
 public:
  virtual const char* type() const = 0;
};

#define IM_PUSH(Name, Type)                                  \
  FND_CLASS(Name)                                            \
 public:                                                     \
  const char* type() const override { return Type; }         \
                                                             \
 private:

class IMRoomInfoRspMessage : public IMPushMessage {
  IM_PUSH(IMRoomInfoRspMessage, "RoomInfo")
  IM_FIELD(int32_t, membernumber, setMembernumber)
  IM_FIELD(int32_t, upnumber, setUpnumber)
  IM_FIELD(std::string, roomstatus, setRoomstatus)
  IM_FIELD(std::string, stopreason, setStopreason)
  IM_FIELD(std::string, roomid, setRoomid)
  IM_FIELD(int64_t, ownerdiamond, setOwnerdiamond)
  IM_FIELD(std::vector<IMTopAccount>, toplist, setToplist)
  IM_FIELD(bool, bshowlinkslistdelete, setBshowlinkslistdelete)
  IM_FIELD(std::vector<IMShowLink>, showlinkslist, setShowlinkslist)
};

class IMSendPresentRspMessage : public IMPushMessage {
  IM_PUSH(IMSendPresentRspMessage, "SendPresent")
  IM_FIELD(std::string, fromid, setFromid)
  IM_FIELD(std::string, fromname, setFromname)
  IM_FIELD(std::string, fromimg, setFromimg)
  IM_FIELD(std::string, fromlevel, setFromlevel)
  IM_FIELD(std::string, ownerid, setOwnerid)
  IM_FIELD(std::string, giftid, setGiftid)
  IM_FIELD(int32_t, giftcount, setGiftcount)
  IM_FIELD(std::string, islink, setIslink)
  IM_FIELD(int32_t, linkcount, setLinkcount)
};

class IMSendMsgRspMessage : public IMPushMessage {
  IM_PUSH(IMSendMsgRspMessage, "SendMsg")
  IM_FIELD(std::string, messagetype, setMessagetype)
  IM_FIELD(std::string, message, setMessage)
};

class IMAccountStatusRspMessage : public IMPushMessage {
  IM_PUSH(IMAccountStatusRspMessage, "AccountStatus")
  IM_FIELD(std::string, accountstatus, setAccountstatus)
  IM_FIELD(int32_t, shutuplefttime, setShutuplefttime)
  IM_FIELD(std::string, kickreason, setKickreason)
};

class IMShowAdvertPushRspMessage : public IMPushMessage {
  IM_PUSH(IMShowAdvertPushRspMessage, "OwnerShowAdvertPush")
  IM_FIELD(std::string, adverturl, setAdverturl)
  IM_FIELD(std::string, showtype, setShowtype)
  IM_FIELD(int32_t, time, setTime)
};

class IMUserInfoPushRspMessage : public IMPushMessage {
  IM_PUSH(IMUserInfoPushRspMessage, "UserInfoPush")
  IM_FIELD(std::string, roomid, setRoomid)
  IM_FIELD(fnd::Value, tags, setTags)
  IM_FIELD(std::string, accountlevel, setAccountlevel)
};

class IMOwnerPublishPushRspMessage : public IMPushMessage {
  IM_PUSH(IMOwnerPublishPushRspMessage, "OwnerPublishPush")
  IM_FIELD(std::string, publishcontent, setPublishcontent)
  IM_FIELD(std::string, publishtype, setPublishtype)
  IM_FIELD(int32_t, publishduration, setPublishduration)
  IM_FIELD(std::string, publishtime, setPublishtime)
};

class IMOwnerShowPresentPushRspMessage : public IMPushMessage {
  IM_PUSH(IMOwnerShowPresentPushRspMessage, "OwnerShowPresentPush")
  IM_FIELD(int32_t, publishduration, setPublishduration)
};

class IMRoomMemberPushRspMessage : public IMPushMessage {
  IM_PUSH(IMRoomMemberPushRspMessage, "RoomMember")
  IM_FIELD(std::string, roomid, setRoomid)
  IM_FIELD(std::vector<IMTopAccount>, toplist, setToplist)
};

class IMOwnerFollowPushRspMessage : public IMPushMessage {
  IM_PUSH(IMOwnerFollowPushRspMessage, "FollowPush")
  IM_FIELD(std::string, fromid, setFromid)
  IM_FIELD(std::string, followtype, setFollowtype)
  IM_FIELD(std::string, roomid, setRoomid)
};

class IMOwnerRankPushRspMessage : public IMPushMessage {
  IM_PUSH(IMOwnerRankPushRspMessage, "OwnerRankPush")
  IM_FIELD(int32_t, rank, setRank)
};

class IMOwnerInfoPushRspMessage : public IMPushMessage {
  IM_PUSH(IMOwnerInfoPushRspMessage, "OwnerInfoPush")
  IM_FIELD(int32_t, follownumber, setFollownumber)
};

class IMBuyBriberyMoneyPushRspMessage : public IMPushMessage {
  IM_PUSH(IMBuyBriberyMoneyPushRspMessage, "MoneyEventInfo")
  IM_FIELD(std::string, fromid, setFromid)
  IM_FIELD(std::string, fromname, setFromname)
  IM_FIELD(std::string, fromlevel, setFromlevel)
  IM_FIELD(std::string, eventId, setEventId)
  IM_FIELD(std::string, briberyUrl, setBriberyUrl)
};

#undef IM_RESPONSE
#undef IM_PUSH

}  // namespace yrk
