#pragma once
// The JSON download of the data-request set: carries out a web request descriptor
// (YRKWebMarketDataInterface) for a requester, bypassing the data manager (no reachability
// check, no running-request count).
//
// On the global high-priority queue: reads "ReqParam" -> "urlString" and "RspClass" (a class
// name registered in fnd::ClassRegistry, deriving from YRKWebMarketResponseDataBase). Only when
// a class is named does it GET the URL (JSONFormatFunc::synGetDataFromUrl, which sends the
// client's "httpyrk" header); when the GET returns a body and the class can be made, a new
// parser reads the body with parseFromData(body, response dictionary), goes under
// "RspMetaData", and "responseFlag" becomes 1; otherwise "responseFlag" is 0. The parse result
// never changes the flag (a parser that throws counts as a failed download: flag 0). The
// answered message is then posted under the requester's object id by the message centre.
//
// The descriptor's "reqMethod" and body are not sent: every web JSON request is a GET.

#include <memory>
#include <string>

#include "Foundation/Object.h"
#include "Foundation/Value.h"

namespace yrk::DLDataRequestModule_JsonDownload {

// Builds the message dictionary (as DLDataRequestModule does) and starts the download. Answers
// the message.
fnd::Value downloadJsonDataComponentIDFunctionIDDataSourceReqData(const std::shared_ptr<fnd::Object>& requester,
                                                                  const std::string& componentID,
                                                                  const std::string& functionID,
                                                                  const std::string& dataSource,
                                                                  const fnd::Value& reqData);
// The same with an empty component id and an empty function id.
fnd::Value downloadJsonDataDataSourceReqData(const std::shared_ptr<fnd::Object>& requester,
                                             const std::string& dataSource, const fnd::Value& reqData);

// Short name of the first form.
inline fnd::Value downloadJsonData(const std::shared_ptr<fnd::Object>& requester, const std::string& componentID,
                                   const std::string& functionID, const std::string& dataSource,
                                   const fnd::Value& reqData) {
  return downloadJsonDataComponentIDFunctionIDDataSourceReqData(requester, componentID, functionID, dataSource,
                                                                reqData);
}

}  // namespace yrk::DLDataRequestModule_JsonDownload
