/*
 * Posts market requests to the message centre with this object as requester, and passes the
 * response to `success` on the main queue; the failure callback is not used in this class.
 */
#include "YRKSocketDataRequest.h"

#include "DLDataRequestModule.h"
#include "NSDictionary+DLMessageCenter.h"

namespace yrk {

void YRKSocketDataRequest::sendRequestFuncId(const fnd::Value& request, const std::string& funcId) {
  DLDataRequestModule::requestNetworkDataComponentIDFunctionIDDataSourceReqData(shared_from_this(), std::string(),
                                                                               funcId, kDataSourceMarket, request);
}

void YRKSocketDataRequest::receiveResponse(const fnd::Value& response, const YRKRequestSuccess& success,
                                           const YRKRequestFailure&) {
  if (success) onMain([success, response] { success(response); });
}

}  // namespace yrk
