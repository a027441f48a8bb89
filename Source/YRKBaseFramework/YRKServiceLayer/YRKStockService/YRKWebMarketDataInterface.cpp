#include "YRKWebMarketDataInterface.h"

namespace yrk {

namespace {

// The descriptor with the keys up to the first absent value.
fnd::Value makeDescriptor(const std::string& url, int32_t method, const std::string& rspClass, const char* bodyKey,
                          const fnd::Value& body) {
  fnd::Value param = fnd::Value::dictionary();
  if (!url.empty()) {
    param.set("urlString", url);
    param.set("reqMethod", method);
    if (!rspClass.empty()) {
      param.set("RspClass", rspClass);
      if (!body.isNil()) param.set(bodyKey, body);
    }
  }
  return fnd::Value::dictionary({{"ReqParam", param}});
}

}  // namespace

fnd::Value YRKWebMarketDataInterface::makeRequestNormalDataRequestMethodPostDictRspClass(const std::string& urlString,
                                                                                         int32_t requestMethod,
                                                                                         const fnd::Value& postDict,
                                                                                         const std::string& rspClass) {
  return makeDescriptor(urlString, requestMethod, rspClass, "postDataInfo",
                        postDict.isDictionary() ? postDict : fnd::Value());
}

fnd::Value YRKWebMarketDataInterface::makeRequestNormalDataRequestMethodPostDataRspClass(
    const std::string& urlString, int32_t requestMethod, const std::optional<fnd::Bytes>& postData,
    const std::string& rspClass) {
  return makeDescriptor(urlString, requestMethod, rspClass, "postNSData",
                        postData ? fnd::Value::data(*postData) : fnd::Value());
}

}  // namespace yrk
