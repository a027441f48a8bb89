/*
 * Hands web request descriptors to the JSON download with this object as requester, delivers the
 * answer through `success` on the main queue, and builds such descriptors from plain parameters.
 */
#include "YRKHTTPDataRequest.h"

#include "DLDataRequestModule+JsonDownload.h"
#include "NSDictionary+DLMessageCenter.h"
#include "YRKWebMarketDataInterface.h"

namespace yrk {

void YRKHTTPDataRequest::sendRequestFuncId(const fnd::Value& request, const std::string& funcId) {
  DLDataRequestModule_JsonDownload::downloadJsonData(shared_from_this(), std::string(), funcId, kDataSourceWebMarket,
                                                     request);
}

void YRKHTTPDataRequest::receiveResponse(const fnd::Value& response, const YRKRequestSuccess& success,
                                         const YRKRequestFailure&) {
  // The block holds its own copies of the callback and the response, since it runs after this
  // method has returned.
  if (success) onMain([success, response] { success(response); });
}

fnd::Value YRKHTTPDataRequest::mappingDownloadJson(const fnd::Value& params, const std::string& url,
                                                   const std::string& rspClass) {
  fnd::Value post;
  // Without entries `post` stays nil, and the descriptor then has no "postDataInfo" at all.
  if (params.isDictionary() && params.count() > 0) {
    fnd::Value list = fnd::Value::array();
    for (const auto& [key, value] : params.entries()) list.append(fnd::Value::dictionary({{key, value}}));
    post = fnd::Value::dictionary({{"postNSData", list}});
  }
  return YRKWebMarketDataInterface::makeRequestNormalDataRequestMethodPostDictRspClass(url, 1, post, rspClass);
}

}  // namespace yrk
