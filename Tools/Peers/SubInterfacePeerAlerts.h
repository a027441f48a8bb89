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

}  // namespace quillon::peers
