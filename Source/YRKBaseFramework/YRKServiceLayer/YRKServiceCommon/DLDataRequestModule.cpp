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
  fnd::DispatchQueue::globalQueue(fnd::DispatchQueue::Priority::High).async([msg] {
    CMNotificationCenter::defaultCenter().postNotificationName(kMsgCenterNotify, nullptr, msg);
  });
}

}  // namespace yrk
