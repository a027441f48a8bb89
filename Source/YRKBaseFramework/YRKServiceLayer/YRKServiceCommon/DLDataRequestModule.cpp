#include "DLDataRequestModule.h"

#include "CMNotificationCenter.h"
#include "DLDataModuleBase.h"
#include "DLMsgCenter.h"
#include "Foundation/Dispatch.h"
#include "NSDictionary+DLMessageCenter.h"

namespace yrk {

fnd::Value DLDataRequestModule::requestNetworkDataComponentIDFunctionIDDataSourceReqData(
    const std::shared_ptr<fnd::Object>& requester, const std::string& componentID, const std::string& functionID,
    const std::string& dataSource, const fnd::Value& reqData) {
  // A data module given as requester must be listening before its answer can come back.
  if (auto module = std::dynamic_pointer_cast<DLDataModuleBase>(requester)) module->startObserving();
  fnd::Value msg = NSDictionary_DLMessageCenter::encapMsgWithComponentID(
      componentID, requester ? requester->objectTag() : std::string(), functionID, dataSource,
      reqData.isNil() ? fnd::Value::null() : reqData, fnd::Value::dictionary());
  postDataToMsgCenter(msg);
  return msg;
}

fnd::Value DLDataRequestModule::requestNetworkDataDataSourceReqData(const std::shared_ptr<fnd::Object>& requester,
                                                                    const std::string& dataSource,
                                                                    const fnd::Value& reqData) {
  return requestNetworkDataComponentIDFunctionIDDataSourceReqData(requester, std::string(), std::string(), dataSource,
                                                                   reqData);
}

void DLDataRequestModule::postDataToMsgCenter(const fnd::Value& msg) {
  // One FIFO at high priority rather than the concurrent global queue: on that, two requests
  // posted one after the other could reach the channel in either order, and a push
  // registration (or cancel) overtaken by an older one leaves the server holding the wrong one,
  // so the page's prices stop. Never destroyed: a reply read on a connection's thread may post
  // the next request while the program exits, after the statics' destructors have run.
  static const auto& queue = *new std::shared_ptr<fnd::DispatchQueue>(
      fnd::DispatchQueue::serial("quillon.msgcenter.requests", fnd::DispatchQueue::Priority::High));
  queue->async([msg] { CMNotificationCenter::defaultCenter().postNotificationName(kMsgCenterNotify, nullptr, msg); });
}

}  // namespace yrk
