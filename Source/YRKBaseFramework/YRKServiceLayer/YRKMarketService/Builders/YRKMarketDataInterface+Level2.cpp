#include "YRKMarketDataInterface+Level2.h"

#include "DLCommonFunc.h"
#include "YRKMarketDataInterface.h"

namespace yrk::YRKMarketDataInterfaceLevel2 {

fnd::Value makeRequestLevel2BuySellInfo(std::string_view code, int64_t reqTag, bool isParserRspData) {
  fnd::Bytes body;
  DLCommonFunc::writeString(body, code);
  fnd::Value record = YRKMarketDataInterface::makeRecord(2915, std::move(body), isParserRspData);
  record.set("ReqTag", reqTag);
  return record;
}

fnd::Value makeRequestDelegateQueue(std::string_view code, int32_t queueId, int64_t reqTag, bool isParserRspData) {
  fnd::Bytes body;
  DLCommonFunc::writeString(body, code);
  DLCommonFunc::writeIntNum(body, queueId);
  fnd::Value record = YRKMarketDataInterface::makeRecord(2917, std::move(body), isParserRspData);
  record.set("ReqTag", reqTag);
  return record;
}

fnd::Value makeRequestUserL2Login(int32_t loginKind, std::string_view mobile, std::string_view /*username*/,
                                  std::string_view pws, bool isParserRspData) {
  // The server takes the fixed name "echo"; the caller's user name is not sent.
  fnd::Bytes body;
  DLCommonFunc::writeIntNum(body, loginKind);
  DLCommonFunc::writeString(body, mobile);
  DLCommonFunc::writeString(body, "echo");
  DLCommonFunc::writeString(body, pws);
  return YRKMarketDataInterface::makeRecord(2936, std::move(body), isParserRspData);
}

}  // namespace yrk::YRKMarketDataInterfaceLevel2
