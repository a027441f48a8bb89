#pragma once
// YRKSocketDataRequest: a request object whose requests travel over the market channel (data
// source "YRKMarket"). See YRKDataRequest for the callbacks.

#include "YRKDataRequest.h"

namespace yrk {

class YRKSocketDataRequest : public YRKDataRequest {
  FND_CLASS(YRKSocketDataRequest)

 public:
  YRKSocketDataRequest() = default;

  // Posts the request to the message centre with this object as requester, an empty component
  // id, `funcId` and data source "YRKMarket".
  void sendRequestFuncId(const fnd::Value& request, const std::string& funcId) override;
  // Calls `success` (when given) with the response on the main queue.
  void receiveResponse(const fnd::Value& response, const YRKRequestSuccess& success,
                       const YRKRequestFailure& failure) override;
};

}  // namespace yrk
