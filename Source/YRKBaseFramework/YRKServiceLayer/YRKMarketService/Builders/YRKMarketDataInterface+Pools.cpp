#include "YRKMarketDataInterface+Pools.h"

#include "DLCommonFunc.h"
#include "YRKMarketDataInterface.h"

#include <algorithm>

namespace yrk::YRKMarketDataInterfacePools {

namespace {

using F = DLCommonFunc;

fnd::Value tagged(int64_t type, fnd::Bytes body, int64_t reqTag, bool parse) {
  fnd::Value record = YRKMarketDataInterface::makeRecord(type, std::move(body), parse);
  record.set("ReqTag", reqTag);
  return record;
}

// Count (16-bit) and codes; at most 32767 so the count never reads negative.
void writeCodes(fnd::Bytes& body, const std::vector<std::string>& codes) {
  const size_t n = std::min<size_t>(codes.size(), 32767);
  F::writeShort(body, static_cast<int16_t>(n));
  for (size_t i = 0; i < n; ++i) F::writeString(body, codes[i]);
}

}  // namespace

fnd::Value makeRequestSPoolConfig(bool isParserRspData) {
  return YRKMarketDataInterface::makeRequestNoParam(2949, isParserRspData);
}

fnd::Value makeSPoolStockList(int16_t poolId, int16_t beginPos, int16_t num, int64_t reqTag, bool isParserRspData) {
  fnd::Bytes body;
  F::writeShort(body, poolId);
  F::writeShort(body, beginPos);
  F::writeShort(body, num);
  return tagged(2950, std::move(body), reqTag, isParserRspData);
}

fnd::Value makeSPoolList(int16_t poolId, int16_t beginPos, int16_t num, int8_t minuteorkline, int8_t kline,
                         int64_t reqTag, bool isParserRspData) {
  fnd::Bytes body;
  F::writeShort(body, poolId);
  F::writeShort(body, beginPos);
  F::writeShort(body, num);
  F::writeByte(body, minuteorkline);
  F::writeByte(body, kline);
  return tagged(2951, std::move(body), reqTag, isParserRspData);
}

fnd::Value makeSPoolNewer(int32_t value, int64_t reqTag, bool isParserRspData) {
  fnd::Bytes body;
  F::writeIntNum(body, value);
  return tagged(2952, std::move(body), reqTag, isParserRspData);
}

fnd::Value makeSPoolMessageNote(int32_t value, int64_t reqTag, bool isParserRspData) {
  fnd::Bytes body;
  F::writeIntNum(body, value);
  return tagged(2953, std::move(body), reqTag, isParserRspData);
}

fnd::Value makeRequestSecuritySynchronizationStock(std::string_view account, std::string_view pwd, int8_t operation,
                                                   const std::vector<std::string>& stockList, bool isParserRspData) {
  fnd::Bytes body;
  F::writeString(body, account);
  F::writeString(body, pwd);
  F::writeByte(body, operation);
  writeCodes(body, stockList);
  return YRKMarketDataInterface::makeRecord(1902, std::move(body), isParserRspData);
}

fnd::Value makeRequestCommunicationPwd(std::string_view mobile, bool isParserRspData) {
  fnd::Bytes body;
  F::writeString(body, mobile);
  return YRKMarketDataInterface::makeRecord(1904, std::move(body), isParserRspData);
}

fnd::Value makeRequestSignUp(std::string_view phoneNumber, bool isParserRspData) {
  fnd::Bytes body;
  F::writeString(body, phoneNumber);
  return YRKMarketDataInterface::makeRecord(2903, std::move(body), isParserRspData);
}

fnd::Value makeRequestValidateSignUp(int32_t validation, std::string_view phoneNumber, bool isParserRspData) {
  fnd::Bytes body;
  F::writeIntNum(body, validation);
  F::writeString(body, phoneNumber);
  return YRKMarketDataInterface::makeRecord(2904, std::move(body), isParserRspData);
}

fnd::Value makeRequestRecommendFriend(std::string_view phoneNumber,
                                      const std::vector<std::string>& recommendedFriendPhoneNumber,
                                      bool isParserRspData) {
  fnd::Bytes body;
  F::writeString(body, phoneNumber);
  for (const std::string& friendNumber : recommendedFriendPhoneNumber) F::writeString(body, friendNumber);
  return YRKMarketDataInterface::makeRecord(2908, std::move(body), isParserRspData);
}

fnd::Value makeRequestSynchronizationStockByPhoneNo(int8_t operation, int32_t userId, std::string_view phoneNumber,
                                                    const std::vector<std::string>& stockList, bool isParserRspData) {
  fnd::Bytes body;
  F::writeByte(body, operation);
  F::writeIntNum(body, userId);
  F::writeString(body, phoneNumber);
  if (operation == kSyncUpload) writeCodes(body, stockList);
  return YRKMarketDataInterface::makeRecord(2911, std::move(body), isParserRspData);
}

fnd::Value makeRequestSynchronizationStockByUserName(int8_t operation, std::string_view userPwd,
                                                     std::string_view userName,
                                                     const std::vector<std::string>& stockList,
                                                     bool isParserRspData) {
  fnd::Bytes body;
  F::writeByte(body, operation);
  F::writeString(body, userPwd);
  F::writeString(body, userName);
  if (operation == kSyncUpload) writeCodes(body, stockList);
  return YRKMarketDataInterface::makeRecord(2912, std::move(body), isParserRspData);
}

}  // namespace yrk::YRKMarketDataInterfacePools
