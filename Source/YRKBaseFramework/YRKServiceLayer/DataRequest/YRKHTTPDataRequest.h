#pragma once
// YRKHTTPDataRequest: a request object whose requests are web request descriptors
// (YRKWebMarketDataInterface) carried out by the JSON download (data source "YRKWebMarket"):
// a GET of the descriptor's URL, the body parsed by an instance of its reply class. The
// descriptor's method and body are carried but not sent. See YRKDataRequest for the callbacks:
// success gets the parser, failure "数据解析失败" when the download or the class failed.

#include <string>

#include "YRKDataRequest.h"

namespace yrk {

class YRKHTTPDataRequest : public YRKDataRequest {
  FND_CLASS(YRKHTTPDataRequest)

 public:
  YRKHTTPDataRequest() = default;

  // Hands the descriptor to the JSON download with this object as requester, an empty component
  // id, `funcId` and data source "YRKWebMarket".
  void sendRequestFuncId(const fnd::Value& request, const std::string& funcId) override;
  // Calls `success` (when given) with the response on the main queue.
  void receiveResponse(const fnd::Value& response, const YRKRequestSuccess& success,
                       const YRKRequestFailure& failure) override;

  // A descriptor for `url` with method 1 and reply class `rspClass` (a registered class name);
  // when `params` is a dictionary with entries, the body {"postNSData": [{key: value}, ...]}
  // (one one-entry dictionary per parameter, in order) goes under "postDataInfo".
  static fnd::Value mappingDownloadJson(const fnd::Value& params, const std::string& url, const std::string& rspClass);
};

}  // namespace yrk
