/*
 * Builds the coin requests by appending the fields to a local buffer and handing it to one wrapper
 * that adds the framing. The order of the write calls is the wire layout: the data carries no
 * field names, so moving one call shifts what the server reads for the fields after it.
 */
#include "YRKMarketDataSubInterNo3007.h"

#include "YRKMarketDataInterface.h"
#include "YRKMarketDataSbuInterfaceBase.h"

namespace yrk {

namespace {
using Base = YRKMarketDataSbuInterfaceBase;

// Frames `data` in two steps: the item header goes in front of it, then the request record is made
// around that item. The two zeros are the item's sub attrs and the packet's header attrs.
fnd::Value wrap3007(int32_t subType, const fnd::Bytes& data, int8_t resultTag, int64_t reqTag, bool isParserRspdata) {
  const fnd::Bytes item = YRKMarketDataSubInterNo3007::makeSendCommonSubtypeItemSubTypeSubAttrs(data, subType, 0);
  return YRKMarketDataInterface::makeRequestCommonInterfaceResultTagHeaderAttrsSendDataReqTagIsParserRspdata(
      YRKMarketDataSubInterNo3007::kInterfaceNo, resultTag, 0, item, reqTag, isParserRspdata);
}
}  // namespace

fnd::Value YRKMarketDataSubInterNo3007::makeRequestSubtype101(std::string_view name, const fnd::Bytes& pwd,
                                                              std::string_view attachData, int8_t resultTag,
                                                              int64_t reqTag, bool isParserRspdata) {
  fnd::Bytes data;
  Base::writeText(data, name);
  Base::writeBlock(data, pwd);
  Base::writeText(data, attachData);
  return wrap3007(101, data, resultTag, reqTag, isParserRspdata);
}

fnd::Value YRKMarketDataSubInterNo3007::makeRequestSubtype161(std::string_view name, const fnd::Bytes& pwd,
                                                              std::string_view amount, std::string_view tradeAccount,
                                                              int8_t resultTag, int64_t reqTag,
                                                              bool isParserRspdata) {
  fnd::Bytes data;
  Base::writeText(data, name);
  // Written as a counted block because encrypted bytes need not be valid text.
  Base::writeBlock(data, pwd);
  Base::writeText(data, amount);
  Base::writeText(data, tradeAccount);
  return wrap3007(161, data, resultTag, reqTag, isParserRspdata);
}

}  // namespace yrk
