#pragma once
// DLDataRequestModule: sending for requesters that are not data modules (pages, the data
// manager's heartbeat): wraps a request into a message dictionary and posts it to the message
// centre. The answer comes back under the requester's object id (nobody hears it when there is
// no requester).
//
// (The JSON download of this set, which bypasses the data manager, comes with the request
// objects that use it.)

#include <memory>
#include <string>

#include "Foundation/Object.h"
#include "Foundation/Value.h"

namespace yrk {

class DLDataRequestModule {
 public:
  DLDataRequestModule() = delete;

  // Builds the message dictionary (the requester's objectTag as object id, the empty string for
  // a missing requester, component id, function id or data source, the null object for a
  // missing request, a new empty response) and posts it with postDataToMsgCenter. Answers the
  // message.
  static fnd::Value requestNetworkDataComponentIDFunctionIDDataSourceReqData(
      const std::shared_ptr<fnd::Object>& requester, const std::string& componentID, const std::string& functionID,
      const std::string& dataSource, const fnd::Value& reqData);
  // The same with an empty component id and an empty function id.
  static fnd::Value requestNetworkDataDataSourceReqData(const std::shared_ptr<fnd::Object>& requester,
                                                        const std::string& dataSource, const fnd::Value& reqData);
  // Posts "MsgCenterNotify" with `msg` on the observer-record notification centre, asynchronously
  // on one serial queue of high priority, so that requests reach the channel in the order they
  // were posted.
  static void postDataToMsgCenter(const fnd::Value& msg);
};

}  // namespace yrk
