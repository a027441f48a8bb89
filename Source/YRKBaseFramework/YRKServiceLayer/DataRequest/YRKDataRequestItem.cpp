/*
 * Collects item requests under their keys and wraps the finished map into the one request
 * dictionary that is sent for the group.
 */
#include "YRKDataRequestItem.h"

#include "YRKMarketDataInterface.h"

namespace yrk {

YRKDataRequestVirud::YRKDataRequestVirud() : requestList_(fnd::Value::dictionary()) {}

void YRKDataRequestVirud::addRequest(const fnd::Value& request, const std::string& key) {
  requestList_.set(key, request);
}

fnd::Value YRKDataRequestVirud::requestData() const {
  return YRKMarketDataInterface::makeVirudRequestData(requestList_, 0, true);
}

}  // namespace yrk
