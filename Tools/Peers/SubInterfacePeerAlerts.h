#pragma once
// Answers of the sub-interface peer for the price-alert and message interface (3001), the
// self-stock cloud (3003), the device reports (3000) and the coins (3007): installAlertAnswers
// registers one handler per subtype, each answering the fixed values of AlertPeerFixtures so that
// tests can check every parsed field. Every 3001 answer carries kExtend as its extend word.
//
// 3000/105 (the log upload) is sent without expecting a reply and has no answer; 3000/103 is
// answered like 106 although the client has no reply class for it.

#include "SubInterfacePeer.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace quillon::peers {

struct AlertPeerFixtures {
  // 3001: the extend word of every answer.
  static constexpr int32_t kExtend = 0x01020304;
  // 300
  static constexpr int32_t kNewAlertId = 4242;
  // 301, 306, 308 (status 1 with the server's message)
  static constexpr const char* kAlertMessage = "提醒设置失败";
  // 302: two triggered alerts (allCount 2)
  static constexpr int32_t kHistoryType1 = 1;
  static constexpr const char* kHistoryCode1 = "SH600000";
  static constexpr const char* kHistoryName1 = "浦发银行";
  static constexpr const char* kHistoryTip1 = "股价高于10.50";
  static constexpr int32_t kHistoryType2 = 4;
  static constexpr const char* kHistoryCode2 = "SZ000001";
  static constexpr const char* kHistoryName2 = "平安银行";
  static constexpr const char* kHistoryTip2 = "涨幅超过5%";
  // 303: one check record
  static constexpr int32_t kCheckAlertId = 77;
  // 307: two current alerts; the first has RZFValid 1, RDFValid 2, RHSValid 0 (period 3)
  static constexpr int32_t kAlertId1 = 11;
  static constexpr const char* kAlertCode1 = "SH600519";
  static constexpr const char* kAlertName1 = "贵州茅台";
  static constexpr float kHigh1 = 1800.5f;
  static constexpr float kLow1 = 1500.25f;
  static constexpr float kRzf1 = 5.5f;
  static constexpr float kRdf1 = 3.25f;
  static constexpr float kRhs1 = 2.0f;
  static constexpr int32_t kAlertId2 = 12;
  static constexpr const char* kAlertCode2 = "SZ300750";
  static constexpr const char* kAlertName2 = "宁德时代";
  // 309
  static constexpr int8_t kCheckStatus = 5;
  // 312: one public message whose id 70000 keeps only its low 16 bits (4464)
  static constexpr int32_t kPublicId = 70000;
  static constexpr int8_t kPublicType = 2;
  static constexpr const char* kPublicParam = "url=http://127.0.0.1/m";
  static constexpr const char* kPublicText = "系统维护通知";
  // 313: code 70001 (low 16 bits 4465)
  static constexpr int32_t kErrorCode313 = 70001;
  static constexpr const char* kErrorMessage = "服务暂停";
  // 315 (result 1), 318 (result 1)
  static constexpr int32_t kErrorNum = 15;
  static constexpr const char* kErrorInfo = "参数错误";
  // 316 (result 0)
  static constexpr int8_t kInfoNum = 7;
  // 500 (result 1)
  static constexpr int32_t kRegisterError = 50;
  static constexpr const char* kRegisterMessage = "注册失败";
  // 518, 519: result word 0x0100 (kept as 0) and push history entries; 521: 0x0180 (-128)
  static constexpr int16_t kHistoryResultOk = 0x0100;
  static constexpr int16_t kHistoryResultFail = 0x0180;
  static constexpr int32_t kHistoryErrorCode = 521;
  static constexpr const char* kHistoryErrorMsg = "无历史消息";
  static constexpr int32_t kPushPd = 3;
  static constexpr int32_t kPushMt = 1;
  static constexpr int32_t kPushMst = 2;
  static constexpr int32_t kPushRes = 9;
  static constexpr int64_t kPushMd = 8800000000LL;
  static constexpr int64_t kPushCt = 1735800000123LL;
  static constexpr int64_t kPushPt = 1735800000456LL;
  static constexpr const char* kPushUd = "u-1";
  static constexpr const char* kPushDes = "您关注的股票已触发提醒";
  static constexpr const char* kPushExpKey = "code";
  static constexpr const char* kPushExpValue = "SH600000";

  // 3003
  static constexpr int8_t kVirudNum = 1;
  static constexpr int8_t kClassId = 1;
  static constexpr int8_t kVirudId = 1;
  static constexpr uint64_t kVersion = 20250102093000ULL;
  static constexpr const char* kVirudName = "自选股";
  static constexpr const char* kCode1 = "SH600000";
  static constexpr const char* kCode2 = "SZ000001";
  static constexpr const char* kCode3 = "HK00700";
  // 110: group 1 (virudID 1) holds kCode1..3, group 2 (virudID 2, the last) holds two others
  static constexpr uint64_t kVersion2 = 20250103000000ULL;
  static constexpr const char* kVirudName2 = "港股";
  static constexpr const char* kOtherCode1 = "SH601318";
  static constexpr const char* kOtherCode2 = "SZ002594";

  // 3000
  static constexpr int8_t kLogType = 1;
  static constexpr const char* kTimestamp = "20250102093000";
  // 3007
  static constexpr int8_t kCoinStatus = 0;
  static constexpr const char* kPromotion = "新用户送100金币";
  static constexpr const char* kCoinQuantity = "120";

  // The reply data (after the item header) of one subtype; empty for an unknown one.
  static fnd::Bytes replyData(int16_t type, int16_t subType);
  // The subtypes answered per interface.
  static const std::vector<int16_t>& subtypes(int16_t type);
};

void installAlertAnswers(SubInterfacePeer& peer);

// PriceAlertService: a stateful price-alert service on the sub-interface peer (3001 subtypes 300,
// 301, 307 and 308), keeping the current alerts of each device. A device is named only by the
// push token its requests carry (deviceID); no request carries or needs user credentials.
//
// Request data (after the 10-byte item header): strings name, pwd, mobile, userID, deviceID;
// int8 terminalType; string verNo; then
//   300 add      string code, float high, float low, float rise %, int8 valid, float fall %,
//                int8 valid, float turnover %, int8 valid, int8 mine. A code the service does
//                not know (or none) is refused; an alert of a code the device already has is
//                replaced and keeps its id. Answer: int8 0, int32 id | int8 1, string message.
//   301 delete   int16 count, int32 ids (absent: none). Ids the device does not have are skipped.
//                Answer: int8 0.
//   307 list     nothing more. Answer: int8 0, int16 count, then per alert int32 id, string
//                code, string name, float high, float low, float rise %, int8 valid, float
//                fall %, int8 valid, float turnover %, int8 valid, int8 mine, int8 bit (0) |
//                int8 1, string message.
//   308 edit     int32 id, then the fields of 300. An unknown id is refused. Answer: int8 0 |
//                int8 1, string message.
// A request whose data cannot be read whole is refused with kBadRequest.
//
// Extend round trip: every answer carries a new extend word (one more than the last); the
// extend word each request brought is recorded (sentExtends), so that tests can check that a
// client sends back the word of the latest answer.
//
// Thread-safe: handlers run on the market server's threads.
struct PriceAlertRecord {
  int32_t alertID = 0;
  std::string code;
  std::string name;
  float high = -1, low = -1, rise = -1, fall = -1, turnover = -1;
  int8_t riseValid = 0, fallValid = 0, turnoverValid = 0;
  int8_t mine = 0;
};

class PriceAlertService {
 public:
  static constexpr const char* kUnknownCode = "证券代码不存在";
  static constexpr const char* kUnknownAlert = "预警不存在";
  static constexpr const char* kBadRequest = "请求数据有误";
  static constexpr int32_t kFirstExtend = 0x00300001;

  // `nameOf` answers a code's name, or nullopt for a code the service does not know (empty:
  // every non-empty code is known, named by itself).
  explicit PriceAlertService(std::function<std::optional<std::string>(const std::string& code)> nameOf = {});
  PriceAlertService(const PriceAlertService&) = delete;
  PriceAlertService& operator=(const PriceAlertService&) = delete;

  // Registers the handlers of 3001/300, 301, 307 and 308 on `peer` (replacing fixed answers).
  // The service must outlive them.
  void install(SubInterfacePeer& peer);

  // The alerts of one device, in the order they were added.
  std::vector<PriceAlertRecord> alerts(const std::string& deviceToken) const;
  // Replaces the alerts of one device (ids given are kept; 0 takes a new one).
  void setAlerts(const std::string& deviceToken, std::vector<PriceAlertRecord> records);
  // The alerts every device starts with when it first asks (each its own copy, with new ids).
  void setStartingAlerts(std::vector<PriceAlertRecord> records);
  // Refuses every request of `subType` with `message` (nullopt: serves it again).
  void refuse(int16_t subType, std::optional<std::string> message);
  // The extend word of the latest answer (0 before the first).
  int32_t lastExtend() const;
  // The extend word each request brought, in arrival order.
  std::vector<int32_t> sentExtends() const;

 private:
  SubInterfaceAnswer handle(const SubInterfaceRequest& request);
  SubInterfaceAnswer answer(fnd::Bytes data);

  std::function<std::optional<std::string>(const std::string&)> nameOf_;
  mutable std::mutex mutex_;
  std::map<std::string, std::vector<PriceAlertRecord>> devices_;
  std::vector<PriceAlertRecord> starting_;
  std::map<int16_t, std::string> refusals_;
  KeptRecords<int32_t> sentExtends_;  // the newest
  int32_t nextId_ = 1001;
  int32_t extend_ = 0;
};

}  // namespace quillon::peers
