#pragma once
// The bet order record: what a purchase is (one bet, a chase over several issues, or a joint
// purchase), filled by the bet pages and turned by the payment page into the order request's
// data text.
//
// YRKLTWebRequestDataDefine: the base of lottery request records (defaultResquestData makes a
// new one; the base writes nothing).
//
// YRKLTRequestOrderData: 30 properties; a new record has every number 0 and every text absent.
// getRequestDataString reads the template "YRKLTResource.bundle/Config/YRKLTOrderData.json" on
// every call and fills its 28 marks in this order (projectId and joinType are not part of it):
//   type, buytoken, gameTypeId, lotteryUserId, quantity, multiple, totalAmount (64-bit), ggtype,
//   gameId, gameName, commisionRate, firstBuyAmmount, followRightId, aInitFillAmount,
//   isAllowCancelProjectBuy, projectAccessTypeId, proejctBuyTypeId, buyMethodId, isUserCoin,
//   projectBetTypeName, betDescription, isFollow, followCount, isWinedStop, stopMoney,
//   followMultiple, betOrderNumbers, passTypeDescription.
// Forms: numbers in decimal; quoted texts as JSON strings (escaped; absent: ""); the four flags
// bare, so "true" and "false" become the JSON values true and false (any other or absent flag
// text is written false: a flag never carries text into the order); the six "as is" texts
// (gameTypeId, lotteryUserId, gameId, commisionRate, firstBuyAmmount, aInitFillAmount) as
// decimal numbers when they are one, else as JSON strings (absent: ""). The order text is thus
// always one JSON object, whatever the texts hold. No template: none.
//
// makeSerializationData: "\"data\":" followed by the order text.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Foundation/Object.h"

namespace yrk {

class YRKLTWebRequestDataDefine : public fnd::Object {
  FND_CLASS(YRKLTWebRequestDataDefine)

 public:
  static std::shared_ptr<YRKLTWebRequestDataDefine> defaultResquestData() {
    return std::make_shared<YRKLTWebRequestDataDefine>();
  }
  virtual std::optional<std::string> makeSerializationData() const { return std::nullopt; }
  virtual std::optional<std::string> getRequestDataString() const { return std::nullopt; }

  // The quoted and the bare forms of the order text.
  static std::string formatJsonStr(const std::optional<std::string>& text);
  static std::string formatjsonStrWishout(const std::optional<std::string>& text);
};

class YRKLTRequestOrderData : public YRKLTWebRequestDataDefine {
  FND_CLASS(YRKLTRequestOrderData)

 public:
  using Text = std::optional<std::string>;
  static std::shared_ptr<YRKLTRequestOrderData> defaultResquestData() {
    return std::make_shared<YRKLTRequestOrderData>();
  }

  std::optional<std::string> makeSerializationData() const override;
  std::optional<std::string> getRequestDataString() const override;

  uint32_t type = 0;
  Text betDescription;
  Text buytoken;
  Text gameTypeId;
  Text lotteryUserId;
  Text gameId;
  Text gameName;
  Text projectBetTypeName;
  Text ggtype;
  uint32_t quantity = 0;
  uint64_t totalAmount = 0;
  uint32_t multiple = 0;
  Text commisionRate;
  Text firstBuyAmmount;
  Text aInitFillAmount;
  int32_t followRightId = 0;
  uint32_t followCount = 0;
  int32_t projectAccessTypeId = 0;
  int32_t proejctBuyTypeId = 0;
  uint32_t stopMoney = 0;
  uint16_t buyMethodId = 0;
  Text isAllowCancelProjectBuy;
  Text isUserCoin;
  Text isFollow;
  Text isWinedStop;
  Text betOrderNumbers;
  Text passTypeDescription;
  Text followMultiple;
  Text projectId;
  int32_t joinType = 0;
};

}  // namespace yrk
