#pragma once
// YRKDataRequest: the request object a page owns to send requests and groups of requests and
// to get their answers back. Each object has its own object id (a UUID, its objectTag) and
// hears the answers posted under it on the network-layer notification centre, so answers
// reach exactly the object that sent them. Subclasses pick the road: YRKSocketDataRequest (the
// market channel, "YRKMarket") and YRKHTTPDataRequest (the JSON download, "YRKWebMarket").
//
// Every callback runs on the main queue; for one answer the completion callback is queued
// before the success or failure callback. A request's callbacks are kept until its answer
// arrives (then removed, so each runs at most once) or clearAllRequest is called.
// A group ends exactly once: with its last item's answer, or with an answer that names no item
// (a time-out or connection failure of the whole group). Its items still waiting then get
// their completion and failure callbacks (the group's error text, or "数据解析失败" when the
// group's answer brought nothing for them), and then the group completion runs.
//
// Failure messages by response flag, when the answer carries no "errorMsg" (with one, that text
// is the message whatever the flag): 0 "数据解析失败", 2 "请求超时", 3 "网络中断",
// 4 "CRC校验失败", any other flag but 1 no message (absent).
//
// The registration under the object id needs the object to live in a std::shared_ptr: it is
// made by startObserving(), which every send calls first (create<T>() makes and registers one).
// Destroying the object removes it, so later answers are dropped.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "Foundation/NotificationCenter.h"
#include "Foundation/Object.h"
#include "Foundation/Value.h"
#include "YRKDataRequestItem.h"

namespace yrk {

// What calling an abstract operation of YRKDataRequest raises: name "Method Unsupported",
// reason "该方法为抽象方法，请使用子类".
class YRKMethodUnsupportedException : public std::logic_error {
 public:
  YRKMethodUnsupportedException();
  static constexpr const char* kName = "Method Unsupported";
  static constexpr const char* kReason = "该方法为抽象方法，请使用子类";
  const char* name() const noexcept { return kName; }
  const char* reason() const noexcept { return kReason; }
};

class YRKDataRequest : public fnd::Object {
  FND_CLASS(YRKDataRequest)

 public:
  // Turns the container of a sub-interface answer into the object of its subtype (absent when
  // there is none). Arguments: the response object and the request's "reqType".
  using SubInterfaceParser = std::function<fnd::Value(const fnd::Value& response, int64_t subInterNo)>;

  YRKDataRequest();
  ~YRKDataRequest() override;

  // A new request object of class T, already listening under its object id.
  template <class T>
  static std::shared_ptr<T> create() {
    auto request = std::make_shared<T>();
    request->startObserving();
    return request;
  }

  // Replaces the parser of sub-interface answers (default, or after setting an empty one: the
  // sub-interface dispatch, YRKMarketSubInterfaceDataParser::makeResponseFromContainer).
  static void setSubInterfaceParser(SubInterfaceParser parser);

  // Registers vcMsgCenterProcess under objectTag (once). Needs the object in a shared_ptr.
  void startObserving();

  // ---- single requests ----
  // sendRequestIsSubReqCompletionSuccessFailure with isSubReq false.
  void sendRequestCompletionSuccessFailure(const fnd::Value& request, YRKRequestCompletion completion,
                                           YRKRequestSuccess success, YRKRequestFailure failure);
  // Sends under a new function id; the callbacks are kept for its answer when at least one is
  // given (with none the answer is ignored).
  void sendRequestIsSubReqCompletionSuccessFailure(const fnd::Value& request, bool isSubReq,
                                                   YRKRequestCompletion completion, YRKRequestSuccess success,
                                                   YRKRequestFailure failure);

  // ---- groups ----
  // Adds the request to the open group (opening one when none is) under the key "<items so
  // far><UUID>", and keeps the callbacks under that key (even when all are empty).
  void addVirudItemCompletionSuccessFailure(const fnd::Value& request, YRKRequestCompletion completion,
                                            YRKRequestSuccess success, YRKRequestFailure failure);
  void addVirudItemIsSubReqCompletionSuccessFailure(const fnd::Value& request, bool isSubReq,
                                                    YRKRequestCompletion completion, YRKRequestSuccess success,
                                                    YRKRequestFailure failure);
  // Sends the open group as one request under a new function id; `completion` (may be empty)
  // gets the record of the group's last answer, after the last item's callbacks. Closes the
  // group. Nothing happens when no group is open.
  void sendVirudWithCompletion(YRKRequestCompletion completion);
  void sendVirud();
  // Sends every item of the open group as a request of its own, with its item key as function
  // id; no group completion. Closes the group.
  void sendSingleVirud();

  // Drops every pending callback; later answers call nothing.
  void clearAllRequest();
  // Keeps a new item with the callbacks under `key`.
  void saveCompletion(YRKRequestCompletion completion, YRKRequestSuccess success, YRKRequestFailure failure,
                      bool isSubReq, const std::string& key);

  // ---- abstract: the road of a request and the delivery of a success ----
  virtual void sendRequestFuncId(const fnd::Value& request, const std::string& funcId);
  virtual void receiveResponse(const fnd::Value& response, const YRKRequestSuccess& success,
                               const YRKRequestFailure& failure);

  // The answer path (on the thread of the post).
  void vcMsgCenterProcess(const fnd::Notification& notification);

  // The failure text of a flag (absent for 1 and for flags without one).
  static fnd::Value messageForResponseFlag(uint64_t flag);

  // ---- state, for inspection ----
  std::vector<std::string> callBackKeys() const;
  size_t callBackCount() const;
  // The open group, or null.
  std::shared_ptr<YRKDataRequestVirud> virud() const;

 protected:
  // Runs `block` on the main queue.
  static void onMain(std::function<void()> block);

 private:
  std::shared_ptr<YRKDataRequestItem> takeItem(const std::string& key);
  void handleItem(const std::shared_ptr<YRKDataRequestItem>& item, const fnd::Value& record,
                  const fnd::Value& itemRequest);

  mutable std::mutex mutex_;
  std::map<std::string, std::shared_ptr<YRKDataRequestItem>> callBacks_;
  std::shared_ptr<YRKDataRequestVirud> virud_;
  bool observing_ = false;
};

using YRKDataRequestPtr = std::shared_ptr<YRKDataRequest>;

}  // namespace yrk
