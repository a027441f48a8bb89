/*
 * Downloads a reply on a background queue and parses it with a class that the request names. The
 * entry points build a message and return it at once; the queued block fetches, parses, records
 * the result in the message's response data and then notifies the message center. Each failure
 * that fetchAndParse handles ends in a response flag of 0, so the notification still goes out.
 */
#include "DLDataRequestModule+JsonDownload.h"

#include <exception>
#include <optional>

#include "CMLogMessage.h"
#include "DLMsgCenter.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "JSONFormatFunc/JSONFormatFunc.h"
#include "NSDictionary+DLMessageCenter.h"
#include "YRKWebMarketResponseDataBase.h"

namespace yrk::DLDataRequestModule_JsonDownload {

using namespace NSDictionary_DLMessageCenter;

namespace DLDataRequestModule_JsonDownload_cpp {

// Fetches and parses; answers whether a parser was stored.
bool fetchAndParse(const fnd::Value& reqData, fnd::Value rsp) {
  const fnd::Value param = reqData["ReqParam"];
  const std::string rspClass = param["RspClass"].stringValue();
  const std::string url = param["urlString"].stringValue();
  // Without a class name there is nothing to parse with, so the request ends before any network
  // access.
  if (rspClass.empty()) return false;
  std::string error;
  // The call hands back the body itself, so this thread waits for the download; that is why the
  // work runs on a global queue.
  std::optional<fnd::Bytes> body = JSONFormatFunc::synGetDataFromUrl(url, &error);
  if (!body) {
    CMLOG(CMLogLevelInfo, "get url json error: %@", error);
    return false;
  }
  // The class is looked up by name at run time, so a reply class must be registered under exactly
  // the text in RspClass.
  auto parser = fnd::ClassRegistry::shared().createAs<YRKWebMarketResponseDataBase>(rspClass);
  if (!parser) {
    CMLOG(CMLogLevelError, "unknown reply class %@", rspClass);
    return false;
  }
  try {
    parser->parseFromData(*body, rsp);
  } catch (const std::exception& e) {
    // A parser class without its own parse is a programming error; the request still ends.
    CMLOG(CMLogLevelError, "%@", std::string(e.what()));
    return false;
  }
  // Stored only after the parse has returned without throwing, so a failed request leaves no
  // parser under this key.
  rsp.set(kRspMetaData, fnd::Value(std::static_pointer_cast<fnd::Object>(parser)));
  return true;
}

}  // namespace DLDataRequestModule_JsonDownload_cpp

fnd::Value downloadJsonDataComponentIDFunctionIDDataSourceReqData(const std::shared_ptr<fnd::Object>& requester,
                                                                  const std::string& componentID,
                                                                  const std::string& functionID,
                                                                  const std::string& dataSource,
                                                                  const fnd::Value& reqData) {
  // Only the requester's tag goes into the message, and the block captures just the message, so a
  // running download does not keep the requester alive through that capture.
  const std::string objectId = requester ? requester->objectTag() : std::string();
  fnd::Value msg = encapMsgWithComponentID(componentID, objectId, functionID, dataSource,
                                           reqData.isNil() ? fnd::Value::null() : reqData, fnd::Value::dictionary());
  fnd::DispatchQueue::globalQueue(fnd::DispatchQueue::Priority::High).async([msg] {
    fnd::Value rsp = msgCenterResponseData(msg);
    const bool parsed = DLDataRequestModule_JsonDownload_cpp::fetchAndParse(msgCenterRequestData(msg), rsp);
    // The flag has to be set before the notification, since receivers may read it as soon as they
    // are told.
    rsp.set(kRspResponseFlag, parsed ? 1 : 0);
    DLMsgCenter::sharedDLMsgCenter().notifyResponse(msg);
  });
  return msg;
}

fnd::Value downloadJsonDataDataSourceReqData(const std::shared_ptr<fnd::Object>& requester,
                                             const std::string& dataSource, const fnd::Value& reqData) {
  // Empty component and function IDs mark a request that belongs to neither; the rest of the path
  // is the same.
  return downloadJsonDataComponentIDFunctionIDDataSourceReqData(requester, std::string(), std::string(), dataSource,
                                                                reqData);
}

}  // namespace yrk::DLDataRequestModule_JsonDownload
