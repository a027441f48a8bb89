#include "YRKMarketDataInterface+Funds.h"

#include "DLCommonFunc.h"
#include "YRKMarketDataInterface.h"

namespace yrk::YRKMarketDataInterfaceFunds {

namespace {

using F = DLCommonFunc;

fnd::Value byCode(int64_t type, std::string_view code, int64_t reqTag, bool parse) {
  return YRKMarketDataInterface::requestStkInfoByCode(type, reqTag, code, parse);
}

fnd::Value gradedList(int64_t type, int8_t sortField, int8_t sortType, int16_t beginPos, int16_t reqNum,
                      int64_t reqTag, bool parse) {
  fnd::Bytes body;
  F::writeByte(body, sortField);
  F::writeByte(body, sortType);
  F::writeShort(body, beginPos);
  F::writeShort(body, reqNum);
  fnd::Value record = YRKMarketDataInterface::makeRecord(type, std::move(body), parse);
  record.set("ReqTag", reqTag);
  return record;
}

}  // namespace

fnd::Value makeRequestOpenFundBasicInfo(std::string_view code, int64_t reqTag, bool isParserRspData) {
  return byCode(2310, code, reqTag, isParserRspData);
}

fnd::Value makeRequestOpenFundTrendInfo(std::string_view code, int64_t reqTag, bool isParserRspData) {
  return byCode(2311, code, reqTag, isParserRspData);
}

fnd::Value makeRequestOpenFundShareholdingList(std::string_view code, int64_t reqTag, bool isParserRspData) {
  return byCode(2312, code, reqTag, isParserRspData);
}

fnd::Value makeRequestOpenFundSharesList(std::string_view code, int64_t reqTag, bool isParserRspData) {
  return byCode(2313, code, reqTag, isParserRspData);
}

fnd::Value makeRequestOpenFundHolderStructureList(std::string_view code, int64_t reqTag, bool isParserRspData) {
  return byCode(2314, code, reqTag, isParserRspData);
}

fnd::Value makeRequestOpenFundBasicDescription(std::string_view code, int64_t reqTag, bool isParserRspData) {
  return byCode(2315, code, reqTag, isParserRspData);
}

fnd::Value makeRequestOpenMoneyFundTrendInfo(std::string_view code, int64_t reqTag, bool isParserRspData) {
  return byCode(2316, code, reqTag, isParserRspData);
}

fnd::Value makeRequestOpenFundList(int16_t listArgument, int16_t pos, int16_t num, int8_t sortField, int8_t sortType,
                                   int8_t fundType, int64_t reqTag, bool isParserRspData) {
  fnd::Bytes body;
  F::writeShort(body, listArgument);
  F::writeShort(body, pos);
  F::writeShort(body, num);
  F::writeByte(body, sortField);
  F::writeByte(body, sortType);
  F::writeByte(body, fundType);
  fnd::Value record = YRKMarketDataInterface::makeRecord(2331, std::move(body), isParserRspData);
  record.set("ReqTag", reqTag);
  return record;
}

fnd::Value makeRequestBFundList(int8_t sortField, int8_t sortType, int16_t beginPos, int16_t reqNum, int32_t reqTag,
                                bool isParserRspData) {
  return gradedList(2991, sortField, sortType, beginPos, reqNum, reqTag, isParserRspData);
}

fnd::Value makeRequestAFundList(int8_t sortField, int8_t sortType, int16_t beginPos, int16_t reqNum, int32_t reqTag,
                                bool isParserRspData) {
  return gradedList(2992, sortField, sortType, beginPos, reqNum, reqTag, isParserRspData);
}

fnd::Value makeRequestBaseFundList(int8_t sortField, int8_t sortType, int16_t beginPos, int16_t reqNum,
                                   int32_t reqTag, bool isParserRspData) {
  return gradedList(2993, sortField, sortType, beginPos, reqNum, reqTag, isParserRspData);
}

fnd::Value makeRequestFundExtendData(std::string_view code, int32_t reqTag, bool isParserRspData) {
  return byCode(2994, code, reqTag, isParserRspData);
}

}  // namespace yrk::YRKMarketDataInterfaceFunds
