#pragma once
// DLMsgCenterModuleBase: the base of every feature data module. It sends market requests
// through the message centre and keeps one completion callback per function id; it holds
// delayable requests while the market channel is not connected and sends them on the next
// "DLDataManagementDidConnectToMarketServer"; it builds group ("virud") requests; and it turns
// the response flag of an answer into an error.
//
// Callbacks run on the global high-priority queue, never on the main thread.
//
// Response flag -> callback:
//   1        the parsed response object (for an interface-2972 container, the sub-interface
//            parser's object; see setSubInterfaceParser), no error
//   0/2/3/4/5 no data and a DLError (domain "handleMsgCenterDictionary:") with code and message
//            99903 "网络异常,解析失败" / 99904 "网络不给力,请求超时" / 99901 "网络不给力" /
//            99902 "网络不给力" / 99901 "网络异常", failure reason = the answer's "errorMsg" or
//            "Unkown Error !!"
//   6 and up the socket's error code after a dropped connection: as flag 5 (99901 "网络异常"),
//            so that every request is answered (the transport answers the socket's code 1, which
//            would read as success, as flag 5 itself)
// The callback is removed once its answer was handled. An item answered by an empty packet
// ("isEmptyData") gets no data. A group ends exactly once: with its last item's answer (the
// group callback then gets the whole message), or with an answer that names no item (a group
// time-out or connection failure: the group callback gets that answer's error). Either way the
// items still waiting fail then, with that error, or with 99903 when the group's answer brought
// nothing for them.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "DLDataModuleBase.h"
#include "DLError.h"

namespace yrk {

inline constexpr char kDLDataManagementDidConnectToMarketServer[] = "DLDataManagementDidConnectToMarketServer";
inline constexpr char kDLMsgCenterErrorDomain[] = "handleMsgCenterDictionary:";

// A completion callback: the answer's data object (or absent) and an error (or null).
using DLCompletionBlock = std::function<void(const fnd::Value& data, const DLErrorPtr& error)>;

class DLMsgCenterModuleBase : public DLDataModuleBase {
  FND_CLASS(DLMsgCenterModuleBase)

 public:
  // Answers whether the market channel is connected (the market channel's
  // isConnectedMarketServer, reached through the data manager).
  using ConnectionProbe = std::function<bool()>;
  // Turns the container of an interface-2972 answer into the object of its sub-interface (none
  // when it has no parser for it). The argument is the response object and the request's
  // "reqType".
  using SubInterfaceParser = std::function<fnd::Value(const fnd::Value& response, int64_t subInterNo)>;

  DLMsgCenterModuleBase();
  ~DLMsgCenterModuleBase() override;

  // The probe every module uses unless it has its own; by default the shared data manager's
  // market channel (not connected while there is no shared data manager). Tests that run a data
  // manager of their own point it there.
  static void setDefaultMarketConnectionProbe(ConnectionProbe probe);
  // This module's probe (empty: the default one).
  void setMarketConnectionProbe(ConnectionProbe probe);
  bool isMarketConnected() const;
  // The default probe's answer; it makes no data manager.
  static bool isDefaultMarketConnected();

  // The sub-interface parser for interface-2972 answers (set by the market service).
  static void setSubInterfaceParser(SubInterfaceParser parser);

  // ---- sending ----
  // Same as requestMarketCommonRequestWithReqData.
  void sendRequest(const fnd::Value& reqData, DLCompletionBlock completion);
  // Sends `reqData` (a request dictionary of the market request builders) under a new function
  // id with data source "YRKMarket", and keeps `completion` for its answer.
  void requestMarketCommonRequestWithReqData(const fnd::Value& reqData, DLCompletionBlock completion);
  // The message dictionary of a market request of this module.
  fnd::Value makeYRKMarketMsgDicWithReqData(const fnd::Value& reqData, const std::string& funcId,
                                            const std::string& componentID) const;
  // Holds the message when its request is delayable and the market channel is not connected;
  // posts it to the message centre otherwise.
  void _doSendRequest(const fnd::Value& msg);
  // "DLDataManagementDidConnectToMarketServer": sends the held messages in the order they were
  // held, each as its own post.
  void handleConnectToMarketServer(const fnd::Notification& notification);

  // ---- group requests ----
  // Adds one item to the open group (opening one when none is), under the key
  // "<items so far>#<UUID>", with its own completion.
  void addVirudRequestItem(const fnd::Value& reqData, DLCompletionBlock completion);
  // Sends the open group under a new function id; `completion` gets the whole message
  // dictionary after the last item's answer. Closes the group.
  void sendVirudRequestWithCompetition(DLCompletionBlock completion);
  // {"reqType": 0, "virudReqData": the open group's items, "ReqTag": 0, "NeedParserRspData": YES}.
  fnd::Value _getVirudRequestData() const;

  // ---- answers ----
  void handleMsgCenterDictionary(const fnd::Value& msg) override;
  // Calls the block at once (on the answering worker); a module that wants its blocks elsewhere
  // (the main queue) overrides it.
  virtual void invokeCallback(const DLCompletionBlock& callback, const fnd::Value& data,
                              const DLErrorPtr& error) const;
  // The error of an answer's flag (null for 1).
  static DLErrorPtr errorForResponseFlag(uint64_t flag, const fnd::Value& errorMsg);
  // Calls, with the error of `flag`, every item callback of the group `request` that is still
  // waiting, and removes them.
  void failUnansweredItems(const fnd::Value& request, uint64_t flag, const fnd::Value& errorMsg);

  // ---- properties ----
  bool limitResponse() const;
  void setLimitResponse(bool limit);
  // Function ids (and group item keys) with a callback waiting.
  std::vector<std::string> callbackKeys() const;
  size_t callbackCount() const;
  // The items of the open group, or absent.
  fnd::Value virudRequestMapping() const;
  // Held messages.
  std::vector<fnd::Value> reqMsgQueue() const;

 protected:
  void didStartObserving() override;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, DLCompletionBlock> callbackHandlerMapping_;
  fnd::Value virudRequestMapping_;  // absent while no group is open
  std::vector<fnd::Value> reqMsgQueue_;
  bool bProccess_ = false;
  bool limitResponse_ = false;
  ConnectionProbe probe_;
};

}  // namespace yrk
