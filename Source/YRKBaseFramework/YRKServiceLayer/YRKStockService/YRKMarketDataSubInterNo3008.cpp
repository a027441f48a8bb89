/*
 * Builds payment requests in two shapes, one made of separate binary fields and one holding a
 * single JSON object, and passes both to the inherited makeSubtypeRequest for framing.
 */
#include "YRKMarketDataSubInterNo3008.h"

#include "DLCommonFunc.h"
#include "JSONFormatFunc/JSONFormatFunc.h"
#include "YRKMarketDataSubInterNo2972.h"

namespace yrk {

fnd::Value YRKMarketDataSubInterNo3008::makeRequestSubType101(std::string_view userName, const fnd::Bytes& pwd,
                                                              std::string_view attachData, int8_t resultTag,
                                                              int64_t reqTag, bool isParserRspdata) {
  fnd::Bytes data;
  writeText(data, userName);
  writeBlock(data, pwd);
  writeText(data, attachData);
  return makeSubtypeRequest(kInterfaceNo, 101, data, resultTag, reqTag, isParserRspdata);
}

fnd::Value YRKMarketDataSubInterNo3008::makeRequestSubType(int32_t subType, std::string_view uName,
                                                           const fnd::Bytes& pwd, const fnd::Value& param) {
  // The keys of `param` win, so a "password" in it replaces the one made from `pwd`.
  const fnd::Value object = YRKMarketDataSubInterNo2972::credentialObject(uName, pwd, param);
  fnd::Bytes data;
  // If the object cannot be formatted, the request is still built, with {} as its text.
  writeTextBlock(data, JSONFormatFunc::formatJsonStrWithDictionary(object).value_or("{}"));
  return makeSubtypeRequest(kInterfaceNo, subType, data, 3, 0, true);
}

}  // namespace yrk
