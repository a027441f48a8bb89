/*
 * Builds message dictionaries through one shared helper and reads them back with keyed lookups.
 * Both builders hand over their arguments in a fixed order, and that order decides which keys
 * survive when a value is absent. The readers keep no state; those for nested values first fetch
 * the request or response and then look inside it.
 */
#include "NSDictionary+DLMessageCenter.h"

#include <initializer_list>
#include <utility>

namespace yrk::NSDictionary_DLMessageCenter {

namespace NSDictionary_DLMessageCenter_cpp {

// Adds the pairs in order and stops at the first absent value, as a dictionary built from a
// nil-terminated list of objects and keys does.
fnd::Value dictionaryUntilNil(std::initializer_list<std::pair<const char*, const fnd::Value*>> pairs) {
  fnd::Value dict = fnd::Value::dictionary();
  for (const auto& [key, value] : pairs) {
    // Stopping here also drops present values further on: with an absent functionId,
    // encapMsgWithComponentID yields just "ComponentID" and "ObjectID", without request or
    // response.
    if (value->isAbsent()) break;
    dict.set(key, *value);
  }
  return dict;
}

}  // namespace NSDictionary_DLMessageCenter_cpp

fnd::Value encapMsgWithComponentID(const fnd::Value& componentId, const fnd::Value& objectId,
                                   const fnd::Value& functionId, const fnd::Value& dataSource,
                                   const fnd::Value& reqData, const fnd::Value& rspData) {
  return NSDictionary_DLMessageCenter_cpp::dictionaryUntilNil({{kMsgComponentID, &componentId},
                             {kMsgObjectID, &objectId},
                             {kMsgFuncID, &functionId},
                             {kMsgDataSource, &dataSource},
                             {kMsgReqData, &reqData},
                             {kMsgRspData, &rspData}});
}

fnd::Value encapMsgWithID(const fnd::Value& objectId, const fnd::Value& dataSource, const fnd::Value& reqData,
                          const fnd::Value& rspData) {
  // Messages built here carry no "FuncID", so msgCenterFuncId finds no entry in them.
  return NSDictionary_DLMessageCenter_cpp::dictionaryUntilNil(
      {{kMsgObjectID, &objectId}, {kMsgDataSource, &dataSource}, {kMsgReqData, &reqData}, {kMsgRspData, &rspData}});
}

fnd::Value msgCenterRequestData(const fnd::Value& msg) { return msg[kMsgReqData]; }
fnd::Value msgCenterResponseData(const fnd::Value& msg) { return msg[kMsgRspData]; }
fnd::Value msgCenterResponseMetaData(const fnd::Value& msg) { return msg[kMsgRspData][kRspMetaData]; }
// A missing flag reads as 0, the same number as DLResponseFlagParseFailed, so this value alone
// does not tell an unanswered message from one whose parsing failed.
uint64_t msgCenterResponseFlag(const fnd::Value& msg) { return msg[kMsgRspData][kRspResponseFlag].uintValue(); }
std::string msgCenterDataSource(const fnd::Value& msg) { return msg[kMsgDataSource].stringValue(); }
std::string msgCenterFuncId(const fnd::Value& msg) { return msg[kMsgFuncID].stringValue(); }
bool msgCenterIsDelayRequest(const fnd::Value& msg) { return msg[kMsgReqData][kReqDelayRequest].boolValue(); }
bool msgCenterIsNoResponse(const fnd::Value& msg) { return msg[kMsgReqData][kReqIsNoResponse].boolValue(); }
fnd::Value msgCenterRequestType(const fnd::Value& msg) { return msg[kMsgReqData][kReqType]; }
fnd::Value msgCenterRequestSequenceID(const fnd::Value& msg) { return msg[kMsgReqData][kReqSeqID]; }

}  // namespace yrk::NSDictionary_DLMessageCenter
