#pragma once
// YRKWebSocketResponse and the push answers built on it.
//
// The push service answers every command with one JSON object:
//
//   {"Qid": <query id>, "Err": <0 = success>, "Counter": <number>,
//    "Data": {"Id": <number>, "<payload key>": <object, or array whose first element counts>}
//            or, on error, usually the error text}
//
// YRKWebSocketResponse keeps the parsed object and gives typed access to the envelope and the
// payload; each subclass picks its payload apart into fields. The live-room answer classes of the
// live-room services derive from the same base. Nothing here fails: a malformed answer only
// leaves fields empty (texts "", numbers 0, lists empty) or sets errorMsg.
//
// Text fields take a JSON string as it is and a JSON number as its decimal text; any other kind
// leaves the field empty.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Object.h"
#include "Foundation/Value.h"
#include "OwnerInfo.h"

namespace yrk {

// Payload keys of the answer kinds.
inline constexpr char kWSPayloadAdvert[] = "RepDataADGetResponse";
inline constexpr char kWSPayloadMsg[] = "RepDataMsgGetOutput";
inline constexpr char kWSPayloadUserNews[] = "RepDataUserNews";
inline constexpr char kWSPayloadTipList[] = "RepDataTipList";
// errorMsg when a payload cannot be taken and the answer carries no error text.
inline constexpr char kWSParseFailedMessage[] = "解析失败";

class YRKWebSocketResponse : public fnd::Object {
  FND_CLASS(YRKWebSocketResponse)

 public:
  // Keeps `respDic` and fills ResponseId (when "Data" is an object) or errorMsg (when "Data" is
  // a text). Any value is accepted; one that is no dictionary reads as an empty answer.
  explicit YRKWebSocketResponse(fnd::Value respDic);

  const fnd::Value& resp() const { return resp_; }
  // The service's error text, or the parse failure text; empty when none.
  const std::string& errorMsg() const { return errorMsg_; }
  void setErrorMsg(std::string msg) { errorMsg_ = std::move(msg); }
  int64_t ResponseId() const { return responseId_; }

  // "Qid" as text.
  std::string ws_qid() const;
  // The integer value of "Err" (0 when absent).
  int64_t ws_err() const;
  int64_t ws_counter() const;
  fnd::Value ws_data() const;

  // The payload under `key` of "Data": an array's first element (whatever its kind) or an
  // object. Absent, with errorMsg set, when the answer is an error, "Data" is no object or the
  // key holds anything else (missing, an empty array, a text, a number).
  fnd::Value ws_RespDataForKey(const std::string& key);

  // The text of a JSON value as the text fields hold it (see above).
  static std::string textOf(const fnd::Value& v);

 private:
  fnd::Value resp_;
  std::string errorMsg_;
  int64_t responseId_ = 0;
};

// One advertisement slot of an advertisement answer.
class YRKWebSlot : public fnd::Object {
  FND_CLASS(YRKWebSlot)

 public:
  YRKWebSlot() = default;
  const std::string& Slot() const { return slot_; }
  void setSlot(std::string v) { slot_ = std::move(v); }
  uint64_t Version() const { return version_; }
  void setVersion(uint64_t v) { version_ = v; }
  // The slot's content, itself a JSON text parsed later by the advertisement parsers.
  const std::string& DataStr() const { return dataStr_; }
  void setDataStr(std::string v) { dataStr_ = std::move(v); }

 private:
  std::string slot_;
  uint64_t version_ = 0;
  std::string dataStr_;
};

using YRKWebSlotPtr = std::shared_ptr<YRKWebSlot>;

// Advertisement answer ("RepDataADGetResponse").
class YRKWSAdResponse : public YRKWebSocketResponse {
  FND_CLASS(YRKWSAdResponse)

 public:
  explicit YRKWSAdResponse(fnd::Value respDic);
  // The property version; nullopt when the answer carries none (which never equals a stored one).
  const std::optional<std::string>& propVersion() const { return propVersion_; }
  // The highest slot version of the answer (unsigned comparison); 0 without slots.
  uint64_t maxSlotVer() const { return maxSlotVer_; }
  // The slots in answer order.
  const std::vector<YRKWebSlotPtr>& SlotItems() const { return slotItems_; }

 private:
  std::optional<std::string> propVersion_;
  uint64_t maxSlotVer_ = 0;
  std::vector<YRKWebSlotPtr> slotItems_;
};

// Community red-point answer ("RepDataMsgGetOutput"): the first message's text is a JSON array
// whose first element holds "header" {"vs": version} and "data" [{"type": number, ...}].
class YRKWSGBResponse : public YRKWebSocketResponse {
  FND_CLASS(YRKWSGBResponse)

 public:
  explicit YRKWSGBResponse(fnd::Value respDic);
  const std::string& version() const { return version_; }
  // True when the first data element's "type" is 1.
  bool hasResponse() const { return hasResponse_; }

 private:
  std::string version_;
  bool hasResponse_ = false;
};

// Common red-point configuration answer ("RepDataMsgGetOutput").
class YRKWSRpCommonResp : public YRKWebSocketResponse {
  FND_CLASS(YRKWSRpCommonResp)

 public:
  explicit YRKWSRpCommonResp(fnd::Value respDic);
  // The configuration header {"vs": version}; absent unless a non-empty object.
  const fnd::Value& header_dic() const { return headerDic_; }
  // The entries [{"type": number, "vs": version}, ...]; absent unless a non-empty array.
  const fnd::Value& data_ary() const { return dataAry_; }

 private:
  fnd::Value headerDic_;
  fnd::Value dataAry_;
};

// Circle red-point answer ("RepDataMsgGetOutput"): the count in the first message's "extra".
class YRKWSRpCircleResp : public YRKWebSocketResponse {
  FND_CLASS(YRKWSRpCircleResp)

 public:
  explicit YRKWSRpCircleResp(fnd::Value respDic);
  int64_t rCount() const { return rCount_; }

 private:
  int64_t rCount_ = 0;
};

// User-news answer ("RepDataUserNews"): the payload handed whole to the news parser.
class YRKWSNewsResponse : public YRKWebSocketResponse {
  FND_CLASS(YRKWSNewsResponse)

 public:
  explicit YRKWSNewsResponse(fnd::Value respDic);
  const fnd::Value& newsData() const { return newsData_; }

 private:
  fnd::Value newsData_;
};

// Hot-tip answer of the home page and the stock page ("RepDataTipList").
class YRKWSHomeHotResp : public YRKWebSocketResponse {
  FND_CLASS(YRKWSHomeHotResp)

 public:
  // Carousel period (milliseconds) when the answer names none or 0.
  static constexpr int32_t kDefaultInterval = 3000;

  explicit YRKWSHomeHotResp(fnd::Value respDic);
  const std::string& version() const { return version_; }
  int32_t interval() const { return interval_; }
  const std::string& waitTime() const { return waitTime_; }
  const std::string& stockString() const { return stockString_; }
  int32_t showType() const { return showType_; }
  const std::vector<OwnerInfoPtr>& ownerlist() const { return ownerlist_; }

 private:
  std::string version_;
  int32_t interval_ = 0;
  std::string waitTime_;
  std::string stockString_;
  int32_t showType_ = 0;
  std::vector<OwnerInfoPtr> ownerlist_;
};

}  // namespace yrk
