#include "YRKMarketDataSbuInterfaceBase.h"

#include "DLCommonFunc.h"
#include "YRKMarketDataInterface.h"

#include <limits>

namespace yrk {

namespace {
constexpr size_t kMaxField = 32767;
}

fnd::Bytes YRKMarketDataSbuInterfaceBase::makeSendCommonSubtypeItemSubTypeSubAttrs(const fnd::Bytes& data,
                                                                                   int32_t subType,
                                                                                   int16_t subAttrs) {
  return makeSubtypeItem(data, subType, subAttrs);
}

std::optional<fnd::Bytes> YRKMarketDataSbuInterfaceBase::makeSendCommonSubtypeItemSubTypeSubAttrsSubExtend(
    const fnd::Bytes&, int32_t, int16_t, int32_t) {
  return std::nullopt;
}

fnd::Bytes YRKMarketDataSbuInterfaceBase::makeSubtypeItem(const fnd::Bytes& data, int32_t subType,
                                                          int16_t subAttrs, std::optional<int32_t> subExtend) {
  fnd::Bytes item;
  item.reserve(data.size() + 10);
  DLCommonFunc::writeShort(item, static_cast<int16_t>(subType));
  DLCommonFunc::writeShort(item, subAttrs);
  DLCommonFunc::writeShort(item, static_cast<int16_t>(static_cast<uint16_t>(data.size() & 0xFFFF)));
  if (subExtend) DLCommonFunc::writeIntNum(item, *subExtend);
  DLCommonFunc::writeData(item, data);
  return item;
}

fnd::Value YRKMarketDataSbuInterfaceBase::makeSubtypeRequest(int64_t interfaceNo, int32_t subType,
                                                             const fnd::Bytes& data, int8_t resultTag,
                                                             int64_t reqTag, bool isParserRspdata,
                                                             int16_t headerAttrs, const fnd::Value& param) {
  const fnd::Bytes item = makeSendCommonSubtypeItemSubTypeSubAttrs(data, subType, 0);
  if (interfaceNo == 2972)
    return YRKMarketDataInterface::makeRequestAccountDataHeaderAttrsSendDataParamReqTagIsParserRspData(
        resultTag, headerAttrs, item, param, reqTag, isParserRspdata);
  return YRKMarketDataInterface::makeRequestCommonInterfaceResultTagHeaderAttrsSendDataReqTagParamIsParserRspdata(
      interfaceNo, resultTag, headerAttrs, item, reqTag, param, isParserRspdata);
}

void YRKMarketDataSbuInterfaceBase::writeBlock(fnd::Bytes& data, const fnd::Bytes& block) {
  const size_t n = std::min(block.size(), kMaxField);
  DLCommonFunc::writeShort(data, static_cast<int16_t>(n));
  data.insert(data.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(n));
}

void YRKMarketDataSbuInterfaceBase::writeTextBlock(fnd::Bytes& data, std::string_view text) {
  writeBlock(data, fnd::Bytes(text.begin(), text.end()));
}

void YRKMarketDataSbuInterfaceBase::writeText(fnd::Bytes& data, std::string_view text) {
  if (text.size() > kMaxField) {
    // Cut on a character boundary so the field stays valid UTF-8.
    size_t n = kMaxField;
    while (n > 0 && (static_cast<uint8_t>(text[n]) & 0xC0) == 0x80) --n;
    text = text.substr(0, n);
  }
  DLCommonFunc::writeString(data, text);
}

int32_t YRKMarketDataSbuInterfaceBase::intValueOfText(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int64_t value = 0;
  bool overflow = false;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > std::numeric_limits<int32_t>::max()) {
      overflow = true;
      break;
    }
  }
  if (overflow) return negative ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(negative ? -value : value);
}

}  // namespace yrk
