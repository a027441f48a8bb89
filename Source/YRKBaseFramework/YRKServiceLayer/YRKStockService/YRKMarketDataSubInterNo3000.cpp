#include "YRKMarketDataSubInterNo3000.h"

#include <zlib.h>

#include <cstdio>
#include <mutex>

#include "DLCommonFunc.h"
#include "Foundation/Device.h"
#include "YRKApnsPushModule.h"
#include "YRKAppContext.h"
#include "YRKMarketDataInterface.h"
#include "YRKMarketDataSbuInterfaceBase.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"
#include "subType103Item.h"

namespace yrk {

namespace {

using Base = YRKMarketDataSbuInterfaceBase;

constexpr size_t kMaxMacUnits = 64;

std::mutex& environmentMutex() {
  static std::mutex m;
  return m;
}
std::function<YRKMarketDataSubInterNo3000::DeviceReportEnvironment()>& environmentSource() {
  static std::function<YRKMarketDataSubInterNo3000::DeviceReportEnvironment()> source;
  return source;
}

// The first `units` UTF-16 code units of a UTF-8 text, never splitting a character.
std::string_view prefixOfUtf16Units(std::string_view text, size_t units) {
  size_t used = 0;
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<uint8_t>(text[i]);
    size_t len = 1;
    size_t cost = 1;
    if (lead >= 0xF0) {
      len = 4;
      cost = 2;
    } else if (lead >= 0xE0) {
      len = 3;
    } else if (lead >= 0xC0) {
      len = 2;
    }
    if (used + cost > units) break;
    used += cost;
    i = std::min(text.size(), i + len);
  }
  return text.substr(0, i);
}

// The text in gzip format; empty for an empty text or when compression fails.
fnd::Bytes gzipText(std::string_view text) {
  fnd::Bytes out;
  if (text.empty()) return out;
  z_stream zs{};
  if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) return out;
  out.resize(deflateBound(&zs, static_cast<uLong>(text.size())) + 32);
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  zs.avail_in = static_cast<uInt>(text.size());
  zs.next_out = out.data();
  zs.avail_out = static_cast<uInt>(out.size());
  const int rc = deflate(&zs, Z_FINISH);
  const size_t produced = zs.total_out;
  deflateEnd(&zs);
  if (rc != Z_STREAM_END) return {};
  out.resize(produced);
  return out;
}

// The item (the account builder's layout) in a 3000 request record.
fnd::Value wrap(int32_t subType, const fnd::Bytes& data, int8_t resultTag, int64_t reqTag, bool isParserRspdata,
                int16_t headerAttrs = 0) {
  const fnd::Bytes item = YRKMarketDataSubInterNo3000::makeSendCommonSubtypeItemSubTypeSubAttrs(data, subType, 0);
  return YRKMarketDataInterface::makeRequestCommonInterfaceResultTagHeaderAttrsSendDataReqTagIsParserRspdata(
      YRKMarketDataSubInterNo3000::kInterfaceNo, resultTag, headerAttrs, item, reqTag, isParserRspdata);
}

fnd::Value makeStatistics(int32_t subType, std::string_view name, std::string_view mobile, std::string_view terminal,
                          std::string_view curTime, int32_t flowData, const fnd::Value& info, int8_t resultTag,
                          int64_t reqTag, bool isParserRspdata) {
  fnd::Bytes data;
  Base::writeText(data, name);
  Base::writeText(data, mobile);
  const std::string token = YRKApnsPushModule::sharedInstance().deviceToken();
  std::string terminalText(terminal);
  terminalText += '&';
  terminalText += token.empty() ? std::string("-") : token;
  Base::writeText(data, terminalText);
  Base::writeText(data, curTime);
  DLCommonFunc::writeIntNum(data, flowData);
  for (const fnd::Value& element : info.items()) {
    auto item = element.objectAs<subType103Item>();
    if (!item) continue;
    DLCommonFunc::writeIntNum(data, item->time());
    Base::writeText(data, item->stkCode());
    DLCommonFunc::writeShort(data, item->funcId());
    DLCommonFunc::writeShort(data, item->usetimes());
  }
  return wrap(subType, data, resultTag, reqTag, isParserRspdata);
}

}  // namespace

fnd::Value YRKMarketDataSubInterNo3000::makeRequestSubtype103(std::string_view name, std::string_view mobile,
                                                              std::string_view terminal, std::string_view curTime,
                                                              int32_t flowData, const fnd::Value& info,
                                                              int8_t resultTag, int64_t reqTag, bool isParserRspdata) {
  return makeStatistics(103, name, mobile, terminal, curTime, flowData, info, resultTag, reqTag, isParserRspdata);
}

fnd::Value YRKMarketDataSubInterNo3000::makeRequestSubtype106(std::string_view name, std::string_view mobile,
                                                              std::string_view terminal, std::string_view curTime,
                                                              int32_t flowData, const fnd::Value& info,
                                                              int8_t resultTag, int64_t reqTag, bool isParserRspdata) {
  return makeStatistics(106, name, mobile, terminal, curTime, flowData, info, resultTag, reqTag, isParserRspdata);
}

fnd::Value YRKMarketDataSubInterNo3000::makeRequestSubtype104(int32_t first, std::string_view name,
                                                              std::string_view mobile, std::string_view terminal,
                                                              std::string_view platId, std::string_view terminalType,
                                                              std::string_view version, int32_t netType,
                                                              std::string_view mac, int8_t resultTag, int64_t reqTag,
                                                              bool isParserRspdata) {
  const DeviceReportEnvironment env = deviceReportEnvironment();
  fnd::Bytes data;
  DLCommonFunc::writeIntNum(data, first);
  Base::writeText(data, name);
  Base::writeText(data, mobile);
  Base::writeText(data, terminal);
  Base::writeText(data, platId);
  Base::writeText(data, terminalType);
  Base::writeText(data, version);
  DLCommonFunc::writeIntNum(data, netType);
  Base::writeText(data, prefixOfUtf16Units(mac, kMaxMacUnits));
  Base::writeText(data, "0.0:0.0");
  Base::writeText(data, env.inputChannelId);
  Base::writeText(data, "");
  Base::writeText(data, "");
  Base::writeText(data, env.deviceUnionId);
  DLCommonFunc::writeShort(data, env.lightTheme ? 1 : 0);
  char screen[64];
  std::snprintf(screen, sizeof screen, "%.0f*%.0f", env.screenPixelWidth, env.screenPixelHeight);
  Base::writeText(data, screen);
  return wrap(104, data, resultTag, reqTag, isParserRspdata, 16);
}

fnd::Value YRKMarketDataSubInterNo3000::makeRequestSubtype105(std::string_view channelNo, std::string_view ipAddress,
                                                              std::string_view logInfo, int8_t resultTag,
                                                              int64_t reqTag, bool isParserRspdata) {
  fnd::Bytes data;
  Base::writeText(data, channelNo);
  Base::writeText(data, ipAddress);
  const fnd::Bytes zipped = gzipText(logInfo);
  DLCommonFunc::writeUnsignedShort(data, static_cast<uint16_t>(zipped.size() & 0xFFFF));
  DLCommonFunc::writeData(data, zipped);
  return wrap(105, data, resultTag, reqTag, isParserRspdata);
}

YRKMarketDataSubInterNo3000::DeviceReportEnvironment YRKMarketDataSubInterNo3000::deviceReportEnvironment() {
  std::function<DeviceReportEnvironment()> source;
  {
    std::lock_guard<std::mutex> lock(environmentMutex());
    source = environmentSource();
  }
  if (source) return source();
  DeviceReportEnvironment env;
  const YRKAppContext& context = YRKAppContext::sharedInstance();
  env.inputChannelId = context.inputChannelId();
  env.deviceUnionId = context.deviceUnionId();
  env.lightTheme =
      std::dynamic_pointer_cast<YRKUIThemeLightPlain>(YRKProjectContext::sharedInstance().currentTheme()) != nullptr;
  const fnd::DeviceProfile profile = fnd::Device::current().profile();
  env.screenPixelWidth = profile.screenWidth * profile.screenScale;
  env.screenPixelHeight = profile.screenHeight * profile.screenScale;
  return env;
}

void YRKMarketDataSubInterNo3000::setDeviceReportEnvironmentSource(std::function<DeviceReportEnvironment()> source) {
  std::lock_guard<std::mutex> lock(environmentMutex());
  environmentSource() = std::move(source);
}

}  // namespace yrk
