#pragma once
// The message dictionary: the one record in which every request to the market and trade
// channels travels from its requester to the channel and back, and the helpers that build and
// read it.
//
// Top level (six keys): "ComponentID", "ObjectID" (the requester's object id; the answer is
// posted under it), "FuncID" (names one request of the requester), "DataSource" (the route),
// "ReqData" (the request, a mutable dictionary or the null object) and "RspData" (the response,
// a mutable dictionary the requester creates empty and the channel fills in place).

#include <cstdint>
#include <string>

#include "Foundation/Value.h"

namespace yrk {

// Top-level keys.
inline constexpr char kMsgComponentID[] = "ComponentID";
inline constexpr char kMsgObjectID[] = "ObjectID";
inline constexpr char kMsgFuncID[] = "FuncID";
inline constexpr char kMsgDataSource[] = "DataSource";
inline constexpr char kMsgReqData[] = "ReqData";
inline constexpr char kMsgRspData[] = "RspData";

// Data sources.
inline constexpr char kDataSourceMarket[] = "YRKMarket";
inline constexpr char kDataSourceTrade[] = "YRKTrade";
inline constexpr char kDataSourceNewStationTrade[] = "YRKNewStationTrade";
inline constexpr char kDataSourceWebMarket[] = "YRKWebMarket";

// Request keys read by this layer.
inline constexpr char kReqType[] = "reqType";
inline constexpr char kReqNSData[] = "ReqNSData";
inline constexpr char kReqTag[] = "ReqTag";
inline constexpr char kReqNeedParserRspData[] = "NeedParserRspData";
inline constexpr char kReqVirudReqData[] = "virudReqData";
inline constexpr char kReqDelayRequest[] = "bDelayRequest";
inline constexpr char kReqIsNoResponse[] = "isNoResponse";
inline constexpr char kReqSeqID[] = "seqID";

// Response keys.
inline constexpr char kRspResponseFlag[] = "responseFlag";
inline constexpr char kRspMetaData[] = "RspMetaData";
inline constexpr char kRspIsEmptyData[] = "isEmptyData";
inline constexpr char kRspErrorMsg[] = "errorMsg";
inline constexpr char kRspCurVirudItemTag[] = "CurVirudItemTag";
inline constexpr char kRspVirudCompletion[] = "VirudCompletion";

// Values of "responseFlag".
enum DLResponseFlag : uint64_t {
  DLResponseFlagParseFailed = 0,
  DLResponseFlagSuccess = 1,
  DLResponseFlagTimeout = 2,
  DLResponseFlagUnreachable = 3,
  DLResponseFlagPackageCheckFailed = 4,
  DLResponseFlagConnectionFailed = 5,
};

// The helper set the platform dictionary class carries for the message centre.
namespace NSDictionary_DLMessageCenter {

// A new dictionary with the six keys in this order: component id, object id, function id, data
// source, request, response. The dictionary ends at the first absent (nil) value, so callers
// pass the empty string for a missing text and fnd::Value::null() for a missing request.
fnd::Value encapMsgWithComponentID(const fnd::Value& componentId, const fnd::Value& objectId,
                                   const fnd::Value& functionId, const fnd::Value& dataSource,
                                   const fnd::Value& reqData, const fnd::Value& rspData);
// The same with four keys: "ObjectID", "DataSource", "ReqData", "RspData".
fnd::Value encapMsgWithID(const fnd::Value& objectId, const fnd::Value& dataSource, const fnd::Value& reqData,
                          const fnd::Value& rspData);

// Readers, each a plain lookup on the message.
fnd::Value msgCenterRequestData(const fnd::Value& msg);       // "ReqData"
fnd::Value msgCenterResponseData(const fnd::Value& msg);      // "RspData"
fnd::Value msgCenterResponseMetaData(const fnd::Value& msg);  // "RspData" -> "RspMetaData"
uint64_t msgCenterResponseFlag(const fnd::Value& msg);        // "RspData" -> "responseFlag", 0 when absent
std::string msgCenterDataSource(const fnd::Value& msg);       // "DataSource"
std::string msgCenterFuncId(const fnd::Value& msg);           // "FuncID"
bool msgCenterIsDelayRequest(const fnd::Value& msg);          // "ReqData" -> "bDelayRequest"
bool msgCenterIsNoResponse(const fnd::Value& msg);            // "ReqData" -> "isNoResponse"
fnd::Value msgCenterRequestType(const fnd::Value& msg);       // "ReqData" -> "reqType" (the number)
fnd::Value msgCenterRequestSequenceID(const fnd::Value& msg); // "ReqData" -> "seqID" (the number)

}  // namespace NSDictionary_DLMessageCenter

}  // namespace yrk
