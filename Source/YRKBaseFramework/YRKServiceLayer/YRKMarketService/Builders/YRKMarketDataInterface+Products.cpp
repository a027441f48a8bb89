#include "YRKMarketDataInterface+Products.h"

#include "DLCommonFunc.h"
#include "YRKMarketDataInterface.h"

namespace yrk::YRKMarketDataInterfaceProducts {

using F = DLCommonFunc;

fnd::Value makeRequestProductMarketInfo(bool isParserRspData) {
  return YRKMarketDataInterface::makeRequestNoParam(2981, isParserRspData);
}

fnd::Value makeRequestProductList(int16_t list, int8_t direction, int8_t typeId, int16_t beginPos, int16_t num,
                                  int8_t reqBuySell, int64_t reqTag, bool isParserRspData) {
  fnd::Bytes body;
  F::writeShort(body, list);
  F::writeByte(body, direction);
  F::writeByte(body, typeId);
  F::writeShort(body, beginPos);
  F::writeShort(body, num);
  if (reqBuySell != 0) F::writeByte(body, reqBuySell);
  fnd::Value record = YRKMarketDataInterface::makeRecord(2938, std::move(body), isParserRspData);
  record.set("ReqParam", fnd::Value::dictionary({{"isBoHai", static_cast<int>(reqBuySell)}}));
  record.set("ReqTag", reqTag);
  return record;
}

fnd::Value makeRequestPlateListInfo(int8_t sortField, int8_t plateDirect, int8_t stockDirect, int8_t plateType,
                                    int16_t reqPos, int16_t reqNum, int64_t reqTag, bool isParserRspdata) {
  fnd::Bytes body;
  F::writeByte(body, sortField);
  F::writeByte(body, plateDirect);
  F::writeByte(body, stockDirect);
  F::writeShort(body, reqPos);
  F::writeShort(body, reqNum);
  F::writeByte(body, plateType);
  fnd::Value record = YRKMarketDataInterface::makeRecord(2984, std::move(body), isParserRspdata);
  record.set("ReqTag", reqTag);
  return record;
}

fnd::Value makeRequestOptionData(int8_t kind, int32_t fieldType, const std::vector<std::string>& codeList,
                                 int8_t sortField, int8_t sortType, int16_t reqPos, int16_t reqNum, int8_t optionType,
                                 int64_t /*reqTag*/, bool isParserRspdata) {
  fnd::Bytes body;
  F::writeByte(body, kind);
  F::writeIntNum(body, fieldType);
  if (kind != kOptionListCodes) {
    F::writeString(body, codeList.empty() ? std::string() : codeList.front());
    F::writeByte(body, sortField);
    F::writeByte(body, sortType);
    F::writeByte(body, optionType);
    F::writeShort(body, reqPos);
    F::writeShort(body, reqNum);
  } else {
    F::writeShort(body, static_cast<int16_t>(codeList.size()));
    for (const std::string& code : codeList) F::writeString(body, code);
  }
  return YRKMarketDataInterface::makeRecord(2987, std::move(body), isParserRspdata);
}

}  // namespace yrk::YRKMarketDataInterfaceProducts
