#include "YRKMarketDataInterface+Search.h"

#include "DLCommonFunc.h"
#include "YRKMarketDataInterface.h"

namespace yrk::YRKMarketDataInterfaceSearch {

namespace {

fnd::Value tagged(int64_t type, fnd::Bytes body, int64_t reqTag, bool parse) {
  fnd::Value record = YRKMarketDataInterface::makeRecord(type, std::move(body), parse);
  record.set("ReqTag", reqTag);
  return record;
}

}  // namespace

fnd::Value makeRequestSearchStockData(std::string_view searchText, int64_t reqTag, bool isParserRspData) {
  return YRKMarketDataInterface::requestStkInfoByCode(2943, reqTag, searchText, isParserRspData);
}

fnd::Value makeRequestSearchStocksWithPrice(std::string_view searchText, int64_t reqTag, bool isParserRspData) {
  return YRKMarketDataInterface::requestStkInfoByCode(2968, reqTag, searchText, isParserRspData);
}

fnd::Value makeRequestStockBoards(std::string_view searchText, int64_t reqTag, bool isParserRspData) {
  return YRKMarketDataInterface::requestStkInfoByCode(2969, reqTag, searchText, isParserRspData);
}

fnd::Value makeRequestStockEXRight(std::string_view code, int8_t ERType, int64_t reqTag, bool isParserRspData) {
  fnd::Bytes body;
  DLCommonFunc::writeString(body, code);
  DLCommonFunc::writeByte(body, ERType);
  return tagged(2958, std::move(body), reqTag, isParserRspData);
}

fnd::Value makeRequestStockEXRightOptional(std::string_view code, int64_t reqTag, bool isParserRspData) {
  fnd::Bytes body;
  DLCommonFunc::writeString(body, code);
  return tagged(2966, std::move(body), reqTag, isParserRspData);
}

fnd::Value makeRequestAttentionListInfo(int16_t beginPos, int16_t reqNum, int8_t listType, int64_t interfaceNo,
                                        int64_t reqTag, bool isParserRspdata) {
  fnd::Bytes body;
  DLCommonFunc::writeShort(body, beginPos);
  DLCommonFunc::writeShort(body, reqNum);
  DLCommonFunc::writeByte(body, listType);
  return tagged(interfaceNo, std::move(body), reqTag, isParserRspdata);
}

fnd::Value makeStockAttentionData(std::string_view code, int16_t num, int64_t interfaceNo, int64_t reqTag,
                                  bool isParserRspData) {
  fnd::Bytes body;
  DLCommonFunc::writeString(body, code);
  DLCommonFunc::writeShort(body, num);
  return tagged(interfaceNo, std::move(body), reqTag, isParserRspData);
}

}  // namespace yrk::YRKMarketDataInterfaceSearch
