// The account module's requests for pages that have no lottery page at hand: the buy hall's
// latest promotion, the cash box's coin gift and the common payment.
#include "YRKAccountDataModule.h"

#include "DLUserManagement.h"
#include "Foundation/Json.h"
#include "YRKMarketDataSubInterNo3007.h"
#include "YRKMarketDataSubInterNo3008.h"

namespace yrk {

namespace YRKAccountDataModuleLotteryServiceExtension_detail {

constexpr int8_t kExtensionResultTag = 2;

}  // namespace YRKAccountDataModuleLotteryServiceExtension_detail

namespace LTSE = YRKAccountDataModuleLotteryServiceExtension_detail;

std::string YRKAccountDataModule::promotionAttachData() const {
  const auto record = user();
  return fnd::json::write(fnd::Value::dictionary({
      {"imei", options_.deviceToken ? options_.deviceToken() : std::string()},
      {"deviceid", options_.channelNo ? options_.channelNo() : std::string()},
      {"mobile", record ? record->userMobile() : std::string()},
  }));
}

void YRKAccountDataModule::doGetRecentlyPromotionWithCompetition(YRKAccountCallback callback) {
  forwardWithKey("doGetRecentlyPromotionWithCompetition:", Answer::Here, std::move(callback), [this] {
    const auto record = user();
    return YRKMarketDataSubInterNo3007::makeRequestSubtype101(
        record->userName(), encryptWithPwdAndMd5(record->userPwd()).value_or(fnd::Bytes()), promotionAttachData(),
        LTSE::kExtensionResultTag, 0, true);
  });
}

void YRKAccountDataModule::doGiveCoin(const std::string& amount, const std::string& tradeAccount,
                                      YRKAccountCallback callback) {
  forwardWithKey("doGiveCoin:tradeAccount:competition:", Answer::Here, std::move(callback), [this, amount, tradeAccount] {
    const auto record = user();
    return YRKMarketDataSubInterNo3007::makeRequestSubtype161(
        record->userName(), encryptWithPwdAndMd5(record->userPwd()).value_or(fnd::Bytes()), amount, tradeAccount,
        LTSE::kExtensionResultTag, 0, true);
  });
}

void YRKAccountDataModule::doCommonPayWithUserName(const std::string& name, const std::string& password,
                                                   const std::string& attachData, YRKAccountCallback callback) {
  forwardWithKey("doCommonPayWithUserName:pwd:attachData:withCompetition:", Answer::Here, std::move(callback),
                 [this, name, password, attachData] {
                   return YRKMarketDataSubInterNo3008::makeRequestSubType101(
                       name, encryptWithPwdAndMd5(password).value_or(fnd::Bytes()), attachData,
                       LTSE::kExtensionResultTag, 0, true);
                 });
}

}  // namespace yrk
