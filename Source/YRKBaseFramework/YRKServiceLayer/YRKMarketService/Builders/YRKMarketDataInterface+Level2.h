#pragma once
// Request builders of the Level-2 packets, beside the common ones of YRKMarketDataInterface
// (same record keys and conventions: a string is a 16-bit byte length and UTF-8 bytes,
// integers little-endian; builders never fail, return a new record and set no header
// attributes).
//
//   2915 Level-2 order book: string code; "ReqTag", "NeedParserRspData".
//   2917 order queues: string code, 32-bit queueId (the wtqueryid of the last answer for that
//        security, 0 at first); "ReqTag", "NeedParserRspData".
//   2936 Level-2 log-in: 32-bit first argument as given, string mobile, string "echo" in place
//        of the user name (the name is not sent), string password; "NeedParserRspData" only.
//        The record carries the password in its body: never log it.

#include "Foundation/Value.h"

#include <cstdint>
#include <string_view>

namespace yrk::YRKMarketDataInterfaceLevel2 {

fnd::Value makeRequestLevel2BuySellInfo(std::string_view code, int64_t reqTag, bool isParserRspData);
fnd::Value makeRequestDelegateQueue(std::string_view code, int32_t queueId, int64_t reqTag, bool isParserRspData);
fnd::Value makeRequestUserL2Login(int32_t loginKind, std::string_view mobile, std::string_view username,
                                  std::string_view pws, bool isParserRspData);

}  // namespace yrk::YRKMarketDataInterfaceLevel2
