/*
 * Wraps a finished JSON text as one string field in a 3009 request, without parsing or checking
 * the text.
 */
#include "YRKMarketDataSubInterNo3009.h"

#include "YRKMarketDataInterface.h"

namespace yrk {

// Hides the base's function of the same name for calls made through this class; the layout still
// comes from the base's makeSubtypeItem.
fnd::Bytes YRKMarketDataSubInterNo3009::makeSendCommonSubtypeItemSubTypeSubAttrs(const fnd::Bytes& data,
                                                                                 int32_t subType, int16_t subAttrs) {
  return makeSubtypeItem(data, subType, subAttrs);
}

fnd::Value YRKMarketDataSubInterNo3009::makeRequestSubType101(std::string_view jsonText, int8_t resultTag,
                                                              int64_t reqTag, bool isParserRspdata) {
  fnd::Bytes data;
  writeText(data, jsonText);
  return YRKMarketDataInterface::makeRequestCommonInterfaceResultTagHeaderAttrsSendDataReqTagIsParserRspdata(
      kInterfaceNo, resultTag, 0, makeSendCommonSubtypeItemSubTypeSubAttrs(data, 101, 0), reqTag, isParserRspdata);
}

}  // namespace yrk
