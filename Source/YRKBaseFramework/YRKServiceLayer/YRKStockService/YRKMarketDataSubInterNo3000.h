#pragma once
// YRKMarketDataSubInterNo3000: request builders of the device-report interface 3000 of the
// market channel: the device registration report (104), the upload of the network log (105) and
// the user-operation statistics (103, 106).
//
// Every operation returns a new request record (YRKMarketDataInterface's common-interface
// wrapper with "reqType" 3000): body = result tag byte, then the item with the 6-byte header
// (int16 subtype, int16 sub attrs 0, int16 data length) and the data. Strings are an int16 byte
// count and UTF-8 bytes, integers little-endian. A result tag of 0 marks the record
// "isNoResponse". Only 104 sends the packet header attrs 16; the others send 0.
//
// Stateless; callable from any thread.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "Foundation/Value.h"
#include "YRKMarketDataSubInterNo2972.h"

namespace yrk {

// Derives from the account builder and uses its item builder.
class YRKMarketDataSubInterNo3000 : public YRKMarketDataSubInterNo2972 {
 public:
  static constexpr int64_t kInterfaceNo = 3000;

  // 103 and 106, the operation statistics. Data: string name; string mobile; string
  // "<terminal>&<push token>" ("<terminal>&-" while the push module has no token); string curTime;
  // int32 flowData; then one record per element of `info` (an array of subType103Item objects;
  // other elements are skipped): int32 time, string stkCode, int16 funcId, int16 usetimes.
  static fnd::Value makeRequestSubtype103(std::string_view name, std::string_view mobile, std::string_view terminal,
                                          std::string_view curTime, int32_t flowData, const fnd::Value& info,
                                          int8_t resultTag, int64_t reqTag, bool isParserRspdata);
  static fnd::Value makeRequestSubtype106(std::string_view name, std::string_view mobile, std::string_view terminal,
                                          std::string_view curTime, int32_t flowData, const fnd::Value& info,
                                          int8_t resultTag, int64_t reqTag, bool isParserRspdata);

  // 104, the device report (packet header attrs 16). Data: int32 `first` (callers pass 0);
  // strings name, mobile, terminal, platId, terminalType, version; int32 netType; string mac (its
  // first 64 characters); string "0.0:0.0"; string input channel id; two empty strings; string
  // device union id; int16 theme flag (1 for the light theme); string screen size in pixels
  // "<w>*<h>". The last four come from deviceReportEnvironment().
  static fnd::Value makeRequestSubtype104(int32_t first, std::string_view name, std::string_view mobile,
                                          std::string_view terminal, std::string_view platId,
                                          std::string_view terminalType, std::string_view version, int32_t netType,
                                          std::string_view mac, int8_t resultTag, int64_t reqTag,
                                          bool isParserRspdata);

  // 105, the network log upload. Data: string channel number; string ipAddress; uint16 byte
  // count of the compressed log; the log text as UTF-8 compressed in gzip format. An empty log
  // is sent as the count 0 and no bytes.
  static fnd::Value makeRequestSubtype105(std::string_view channelNo, std::string_view ipAddress,
                                          std::string_view logInfo, int8_t resultTag, int64_t reqTag,
                                          bool isParserRspdata);

  // What the device report reads from the application (input channel, shared device id, theme)
  // and the screen. By default: YRKAppContext's inputChannelId and deviceUnionId, the light flag
  // when the project's current theme is a YRKUIThemeLightPlain, and the screen of fnd::Device.
  // setDeviceReportEnvironmentSource replaces that source (tests).
  struct DeviceReportEnvironment {
    std::string inputChannelId;
    std::string deviceUnionId;
    bool lightTheme = false;
    double screenPixelWidth = 0;
    double screenPixelHeight = 0;
  };
  static DeviceReportEnvironment deviceReportEnvironment();
  // An empty function restores the default source.
  static void setDeviceReportEnvironmentSource(std::function<DeviceReportEnvironment()> source);
};

}  // namespace yrk
