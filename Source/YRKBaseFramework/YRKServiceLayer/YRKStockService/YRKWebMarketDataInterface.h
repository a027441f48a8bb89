#pragma once
// YRKWebMarketDataInterface: builds the web request descriptor, the request a request object
// (YRKHTTPDataRequest) or the JSON download carries out:
//
//   {"ReqParam": {"urlString": text, "reqMethod": 32-bit number, "RspClass": reply class name,
//                 "postDataInfo": dictionary | "postNSData": data}}
//
// The reply class is named by its registered class name (fnd::ClassRegistry); it derives from
// YRKWebMarketResponseDataBase. Keys follow in that order, and an absent value leaves out its
// own key and every key after it: without a URL "ReqParam" is empty, without a class there is
// no body either. An empty text counts as absent.
//
// Class operations only; the descriptor is a new mutable dictionary the caller owns.

#include <cstdint>
#include <optional>
#include <string>

#include "Foundation/Value.h"

namespace yrk {

class YRKWebMarketDataInterface {
 public:
  YRKWebMarketDataInterface() = delete;

  // The body (a dictionary, or absent) goes under "postDataInfo".
  static fnd::Value makeRequestNormalDataRequestMethodPostDictRspClass(const std::string& urlString,
                                                                       int32_t requestMethod,
                                                                       const fnd::Value& postDict,
                                                                       const std::string& rspClass);
  // The body (bytes, or none) goes under "postNSData".
  static fnd::Value makeRequestNormalDataRequestMethodPostDataRspClass(const std::string& urlString,
                                                                       int32_t requestMethod,
                                                                       const std::optional<fnd::Bytes>& postData,
                                                                       const std::string& rspClass);
};

}  // namespace yrk
