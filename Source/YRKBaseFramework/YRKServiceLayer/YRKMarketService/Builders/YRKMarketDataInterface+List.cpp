#include "YRKMarketDataInterface+List.h"

#include "DLCommonFunc.h"
#include "YRKMarketDataInterface.h"

namespace yrk::YRKMarketDataInterfaceList {

namespace {

using F = DLCommonFunc;

void writeCodes(fnd::Bytes& body, const std::vector<std::string>& codes) {
  F::writeShort(body, static_cast<int16_t>(codes.size()));
  for (const std::string& code : codes) F::writeString(body, code);
}

// The part after the mask: the code list, or the sort and page (and the plate's code).
void writeSelection(fnd::Bytes& body, uint16_t listId, int8_t sortField, int8_t sortType, int16_t beginPos,
                    int16_t reqCount, const std::vector<std::string>& codes) {
  if (isCodeListId(listId)) {
    writeCodes(body, codes);
    return;
  }
  F::writeByte(body, sortField);
  F::writeByte(body, sortType);
  F::writeShort(body, beginPos);
  F::writeShort(body, reqCount);
  if (listId == kListPlateMembers && !codes.empty()) F::writeString(body, codes.front());
}

fnd::Value finish(int64_t type, fnd::Bytes body, int32_t fillType, int64_t reqTag, bool parse) {
  fnd::Value record = YRKMarketDataInterface::makeRecord(type, std::move(body), parse);
  record.set("kFillType", static_cast<int>(static_cast<int16_t>(fillType)));
  record.set("ReqTag", reqTag);
  return record;
}

}  // namespace

bool isCodeListId(uint16_t listId) {
  return listId > 60000 || listId == kListSelfStocks || listId == kListCodes;
}

fnd::Value makeRequestStockListInfo(uint16_t listId, uint16_t fieldType, int8_t sortField, int8_t sortType,
                                    int16_t beginPos, int16_t reqCount, const std::vector<std::string>& codeList,
                                    int32_t fillType, int64_t reqTag, bool isParserRspData) {
  fnd::Bytes body;
  F::writeUnsignedShort(body, listId);
  F::writeUnsignedShort(body, fieldType);
  writeSelection(body, listId, sortField, sortType, beginPos, reqCount, codeList);
  return finish(2955, std::move(body), fillType, reqTag, isParserRspData);
}

fnd::Value makeRequestPlateStockInfo(uint16_t listId, uint16_t fieldType, const std::vector<std::string>& codeList,
                                     int32_t fillType, int32_t reqTag, bool isParserRspData) {
  fnd::Bytes body;
  F::writeUnsignedShort(body, listId);
  F::writeUnsignedShort(body, fieldType);
  writeCodes(body, codeList);
  return finish(2955, std::move(body), fillType, reqTag, isParserRspData);
}

fnd::Value makeRequestExtendStockListInfo(uint16_t listId, int32_t fieldType, int8_t sortField, int8_t sortType,
                                          int16_t beginPos, int16_t reqCount,
                                          const std::vector<std::string>& codeList, int32_t fillType,
                                          int64_t reqTag, bool isParserRspData) {
  fnd::Bytes body;
  F::writeUnsignedShort(body, listId);
  F::writeIntNum(body, fieldType);
  writeSelection(body, listId, sortField, sortType, beginPos, reqCount, codeList);
  return finish(2990, std::move(body), fillType, reqTag, isParserRspData);
}

}  // namespace yrk::YRKMarketDataInterfaceList
