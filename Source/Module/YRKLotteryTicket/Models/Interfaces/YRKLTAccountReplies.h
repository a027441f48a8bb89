#pragma once
// The lottery account replies of service 207, the order results (operation 102) and the
// entities they fill.
//
//   207/100  object            accountInfo (YRKLTAccountInfo)
//   207/101  object            "total", accountInfo of "account", amountDetailInfo of "list"
//   207/112  object            as 101, recordList of "list"; recordType is the page's (the
//                              request's "recordtype"), 0 until the page sets it
//   207/114  object            "buytoken", "CoinAmt" (signed 64-bit), "RealAmt"; the per-game
//                              forms <game>114 parse the same
//   207/127  object            "buytoken"
//   207/121  object            "fee", "amt" (texts as received: the server's fee and amount)
//   207/122  array             accountList of YRKLTBankAccountItem ("BankId", "BankName",
//                              "BankAccountNo", "IsBank")
//   207/129  object            bankList from "banks" ("BankCode", "BankName"), provinceList from
//                              "provinces" ("Id", "Name", citys from "citys": "Id", "Name")
//   207/120  object            "amount", "actualamount" (actualAmount), texts; "error" "0" is the
//                              withdrawal's success
//   207/111, 123                no data: "error" "0" is the success (notices, binding)
//   207/125, 126, 136           no data: "error" "0" is the success, "errmsg" the refusal (setting
//                               and changing the withdrawal password, the real-name submission)
//   207/139  object            pushInfo (YRKLTPushSettingsInfo): the notice switches ("remind_win",
//                              "remind_game_start", "remind_game_over", "remind_game_event",
//                              "remind_star" 8-bit; "remind_top_205" 64-bit), and the per-game and
//                              per-team tables as received; always made (no object: all 0/none)
//   <svc>/<game>102, 200/125102, 200/1127102, 208/115, 208/<game>115, 208/142
//                              "projectid", "url" (projectUrl)
//
// Readers are YRKLTInterfaceCommonFunc's: texts as texts (a number in decimal), numbers from a
// number or a text holding one, flags true for a number other than 0. Lists skip elements that
// are not objects and are none when they give no entity. Ticket amounts are kept at single
// precision, as the server's records carry them. A record's buyDate is parsed from createDate
// ("yyyy-MM-dd HH:mm:ss", the device's time zone), none when the text has another form.
// Stateless parsing on any thread; the objects are only read afterwards (the pages set
// recordType and isDayStartItem).

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/ClassRegistry.h"
#include "Foundation/Date.h"
#include "Foundation/Value.h"
#include "YRKLTInterfaceCommonFunc.h"
#include "YRKLTSubInterfaceBase.h"

namespace yrk {

struct YRKLTAccountInfo : fnd::Object {
  FND_CLASS(YRKLTAccountInfo)

 public:
  std::string userId, userName;
  double realAmt = 0;
  uint64_t coinAmt = 0;
  uint64_t integrationAmt = 0;
  uint8_t safeLevel = 0;
  bool isDrawPwdBound = false, isIDCardBound = false, isMbBound = false;
  std::string actualName, idCardNo;
  // "nlotterid" in decimal when it holds a number (whole numbers exactly, a fraction dropped).
  std::optional<std::string> lotterId;
  std::string nickName, mobleNumber;
};

struct YRKLTAmountDetailInfoItem : fnd::Object {
  FND_CLASS(YRKLTAmountDetailInfoItem)

 public:
  std::string insertTime;
  uint8_t tradeAccount = 0, tradeType = 0;
  std::string tradeTypeName;
  double amount = 0;
  double ActualAmount = 0;  // never in the reply
  bool isProject = false;
  uint16_t gameTypeId = 0;
  std::string orderId;
  int32_t typeCode = 0;
  std::string typeName;
  int32_t statusCode = 0;
  std::string statusName, tradeTime, accountNo;
  double charge = 0;
  std::string accountType;
  std::atomic<bool> isDayStartItem{false};
};

struct YRKLTTradeRecordItem : fnd::Object {
  FND_CLASS(YRKLTTradeRecordItem)

 public:
  void setCreateDate(std::string text);
  const std::string& createDate() const { return createDate_; }
  // None when createDate has no "yyyy-MM-dd HH:mm:ss" form.
  std::optional<fnd::Date> buyDate;
  std::string gameTypeId, projectCreatorId, projectCreatorName;
  double projectAmount = 0, winedAmt = 0;
  std::string projectId;
  uint16_t pCode = 0, tCode = 0, buyType = 0;
  std::atomic<bool> isDayStartItem{false};
  double actualAmount = 0, buyedAmount = 0, filledAmount = 0;
  std::string winedAmount;
  uint16_t followCode = 0, isDrawed = 0, currentPeriod = 0, totalPeriod = 0;

 private:
  std::string createDate_;
};

namespace YRKLTInterfaceCommonFunc {
std::shared_ptr<YRKLTAccountInfo> getAccountInfo(const fnd::Value& dict);
List<YRKLTAmountDetailInfoItem> getAmountDetailInfo(const fnd::Value& list);
List<YRKLTTradeRecordItem> getNewUserTradeRecordList(const fnd::Value& list);
List<YRKLTTradeRecordItem> getUserTradeRecordList(const fnd::Value& list);
}  // namespace YRKLTInterfaceCommonFunc

class YRKLTInterface207SubType100 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface207SubType100)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  std::shared_ptr<YRKLTAccountInfo> accountInfo;
};

class YRKLTInterface207SubType101 : public YRKLTInterface207SubType100 {
  FND_CLASS(YRKLTInterface207SubType101)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  YRKLTInterfaceCommonFunc::List<YRKLTAmountDetailInfoItem> amountDetailInfo;
  uint64_t total = 0;
};

class YRKLTInterface207SubType112 : public YRKLTInterface207SubType100 {
  FND_CLASS(YRKLTInterface207SubType112)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  int32_t recordType = 0;
  YRKLTInterfaceCommonFunc::List<YRKLTTradeRecordItem> recordList;
  uint64_t total = 0;
};

class YRKLTInterface207SubType114 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface207SubType114)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  std::string buytoken;
  int64_t coinAmt = 0;
  double realAmt = 0;
};

class YRKLTInterface207SubType127 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface207SubType127)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  std::string buytoken;
};

// The security centre's submissions: the answer is the envelope's "error" and "errmsg" alone.
class YRKLTInterface207SubType125 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface207SubType125)
};
class YRKLTInterface207SubType126 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface207SubType126)
};
class YRKLTInterface207SubType136 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface207SubType136)
};
class YRKLTInterface207SubType111 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface207SubType111)
};
// The withdrawal: "amount" and "actualamount" (what reaches the card after the fee), as texts.
class YRKLTInterface207SubType120 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface207SubType120)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  std::string amount, actualAmount;
};
class YRKLTInterface207SubType123 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface207SubType123)
};

class YRKLTInterface207SubType121 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface207SubType121)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  std::string fee, amt;
};

struct YRKLTBankAccountItem : fnd::Object {
  FND_CLASS(YRKLTBankAccountItem)

 public:
  std::string bankId, bankName, bankAccountNo;
  bool isBank = false;
};

class YRKLTInterface207SubType122 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface207SubType122)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  YRKLTInterfaceCommonFunc::List<YRKLTBankAccountItem> accountList;
};

struct YRKLTBankInfo : fnd::Object {
  FND_CLASS(YRKLTBankInfo)

 public:
  std::string bankCode, bankName;
};
struct YRKLTCityInfo : fnd::Object {
  FND_CLASS(YRKLTCityInfo)

 public:
  std::string cityId, name;
};
struct YRKLTProvinceInfo : fnd::Object {
  FND_CLASS(YRKLTProvinceInfo)

 public:
  std::string provinceId, name;
  YRKLTInterfaceCommonFunc::List<YRKLTCityInfo> citys;
};

class YRKLTInterface207SubType129 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface207SubType129)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  YRKLTInterfaceCommonFunc::List<YRKLTBankInfo> bankList;
  YRKLTInterfaceCommonFunc::List<YRKLTProvinceInfo> provinceList;
};

struct YRKLTPushSettingsInfo : fnd::Object {
  FND_CLASS(YRKLTPushSettingsInfo)

 public:
  int8_t remind_win = 0, remind_game_start = 0, remind_game_event = 0, remind_game_over = 0, remind_star = 0;
  fnd::Value remind_lottery_result, remind_star_team, remind_star_project, remind_star_user;
  int64_t remind_top_205 = 0;
};

namespace YRKLTInterfaceCommonFunc {
List<YRKLTBankAccountItem> getBankAccountList(const fnd::Value& list);
List<YRKLTBankInfo> getBankStateList(const fnd::Value& list);
List<YRKLTCityInfo> getBankCityList(const fnd::Value& list);
// Each province's "citys" through getBankCityList: none when missing or holding no object.
List<YRKLTProvinceInfo> getProvinceAndCityList(const fnd::Value& list);
// Fills `info` from the settings object; with no object every switch is 0 and every table none.
void setYRKLTPushSettingsInfo(const fnd::Value& dict, YRKLTPushSettingsInfo& info);
}  // namespace YRKLTInterfaceCommonFunc

class YRKLTInterface207SubType139 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface207SubType139)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  std::shared_ptr<YRKLTPushSettingsInfo> pushInfo;
};

// The result of a bet order or a plan purchase: "projectid" and "url" of the data object, as
// texts. It answers every game's <game>102 (YRKLTAccountReplies::games(); the digital services'
// through 204/1102), 200/125102, 200/1127102, 208/115 with every game's 208/<game>115 (Poker3
// has none) and 208/142.
class YRKLTInterface200SubType121102 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface200SubType121102)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  std::string projectid;
  std::string projectUrl;
};

namespace YRKLTAccountReplies {
// The games whose buy token has a per-game form (<game>114) and whose orders answer <game>102,
// with their services.
struct GameService {
  uint32_t game;
  uint32_t service;
};
const std::vector<GameService>& games();
}  // namespace YRKLTAccountReplies

// Registers the classes above and the per-game aliases.
void registerAccountReplyClasses(fnd::ClassRegistry& registry);

}  // namespace yrk
