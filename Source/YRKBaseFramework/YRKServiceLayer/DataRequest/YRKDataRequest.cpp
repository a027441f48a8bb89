/*
 * Keeps the callbacks of pending requests and matches each posted answer to them. A send stores
 * its callbacks in callBacks_ under a fresh function id, registers the object under its object id,
 * then hands the request to the subclass's sendRequestFuncId. Group items wait in the same map
 * under their item keys, and the group itself under the function id it is sent with. An answer
 * enters through vcMsgCenterProcess, which takes the matching entries out of the map and lets
 * handleItem choose between failure and receiveResponse. mutex_ guards the map, the open group and
 * the observing flag, and is released before a send or a callback starts.
 */
#include "YRKDataRequest.h"

#include <utility>

#include "CMLogMessage.h"
#include "CMNetLayerNotificationCenter.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Uuid.h"
#include "MRDPackageData2972.h"
#include "NSDictionary+DLMessageCenter.h"
#include "YRKMarketSubInterfaceDataParser.h"

namespace yrk {

using namespace NSDictionary_DLMessageCenter;

namespace YRKDataRequest_cpp {

// Guards the parser below. Both are function-local statics, so they are built on first use,
// whatever the order in which other static objects start.
std::mutex& parserMutex() {
  static std::mutex m;
  return m;
}
YRKDataRequest::SubInterfaceParser& subInterfaceParser() {
  static YRKDataRequest::SubInterfaceParser parser;
  return parser;
}

}  // namespace YRKDataRequest_cpp

// what() joins both parts: "Method Unsupported: 该方法为抽象方法，请使用子类".
YRKMethodUnsupportedException::YRKMethodUnsupportedException()
    : std::logic_error(std::string(kName) + ": " + kReason) {}

// The tag is set here because it is the name startObserving() registers under. Registration itself
// can't happen in the constructor: no shared_ptr owns the object yet.
YRKDataRequest::YRKDataRequest() { setObjectTag(fnd::uuidString()); }

// Removal goes by raw pointer and tag, since weak_from_this() can no longer be locked at this
// point.
YRKDataRequest::~YRKDataRequest() {
  if (observing_) CMNetLayerNotificationCenter::defaultCenter().removeObserverNameObject(this, objectTag());
}

// The parser is shared by the whole process, so a change applies to every request object from its
// next sub-interface answer on.
void YRKDataRequest::setSubInterfaceParser(SubInterfaceParser parser) {
  std::lock_guard<std::mutex> lock(YRKDataRequest_cpp::parserMutex());
  YRKDataRequest_cpp::subInterfaceParser() = std::move(parser);
}

void YRKDataRequest::startObserving() {
  auto self = weak_from_this().lock();
  if (!self) return;  // not owned by a shared_ptr: nothing can be registered
  {
    // Testing and setting the flag under one lock lets a single caller through, so repeated sends
    // add one registration. The lock ends before the centre is called.
    std::lock_guard<std::mutex> lock(mutex_);
    if (observing_) return;
    observing_ = true;
  }
  CMNetLayerNotificationCenter::defaultCenter().addObserver(
      self, CMNotificationCenter::selector(&YRKDataRequest::vcMsgCenterProcess), objectTag());
}

// ---- single requests ----

void YRKDataRequest::sendRequestCompletionSuccessFailure(const fnd::Value& request, YRKRequestCompletion completion,
                                                         YRKRequestSuccess success, YRKRequestFailure failure) {
  sendRequestIsSubReqCompletionSuccessFailure(request, false, std::move(completion), std::move(success),
                                              std::move(failure));
}

void YRKDataRequest::sendRequestIsSubReqCompletionSuccessFailure(const fnd::Value& request, bool isSubReq,
                                                                 YRKRequestCompletion completion,
                                                                 YRKRequestSuccess success,
                                                                 YRKRequestFailure failure) {
  // The function id travels with the request and comes back in the answer, where it is the key
  // that finds the callbacks again.
  const std::string funcId = fnd::uuidString();
  // The callbacks are in place before the request leaves, so even an immediate answer finds them.
  if (completion || success || failure)
    saveCompletion(std::move(completion), std::move(success), std::move(failure), isSubReq, funcId);
  startObserving();
  sendRequestFuncId(request, funcId);
}

// ---- groups ----

void YRKDataRequest::addVirudItemCompletionSuccessFailure(const fnd::Value& request, YRKRequestCompletion completion,
                                                          YRKRequestSuccess success, YRKRequestFailure failure) {
  addVirudItemIsSubReqCompletionSuccessFailure(request, false, std::move(completion), std::move(success),
                                               std::move(failure));
}

void YRKDataRequest::addVirudItemIsSubReqCompletionSuccessFailure(const fnd::Value& request, bool isSubReq,
                                                                  YRKRequestCompletion completion,
                                                                  YRKRequestSuccess success,
                                                                  YRKRequestFailure failure) {
  auto item = std::make_shared<YRKDataRequestItem>();
  item->setCompletion(std::move(completion));
  item->setSuccess(std::move(success));
  item->setFailure(std::move(failure));
  item->setIsSubReq(isSubReq);
  // One lock covers the count, the request and the callbacks, so a send on another thread can't
  // take the group with an item half added.
  std::lock_guard<std::mutex> lock(mutex_);
  if (!virud_) virud_ = std::make_shared<YRKDataRequestVirud>();
  // The count is read before the item goes in: the third item's key is "2" followed by a UUID. The
  // UUID keeps keys of different groups apart in callBacks_.
  const std::string key = std::to_string(virud_->requestCount()) + fnd::uuidString();
  virud_->addRequest(request, key);
  callBacks_[key] = std::move(item);
}

void YRKDataRequest::sendVirudWithCompletion(YRKRequestCompletion completion) {
  const std::string funcId = fnd::uuidString();
  std::shared_ptr<YRKDataRequestVirud> group;
  {
    // The group leaves virud_ and enters callBacks_ in one step, so an item added from now on
    // opens a new group, and even an immediate answer finds the completion.
    std::lock_guard<std::mutex> lock(mutex_);
    if (!virud_) return;
    group = std::move(virud_);
    virud_.reset();
    group->setCompletion(std::move(completion));
    callBacks_[funcId] = group;
  }
  startObserving();
  sendRequestFuncId(group->requestData(), funcId);
}

// The empty completion is still stored with the group under its function id; the group's end
// removes the entry and calls nothing.
void YRKDataRequest::sendVirud() { sendVirudWithCompletion(nullptr); }

void YRKDataRequest::sendSingleVirud() {
  std::shared_ptr<YRKDataRequestVirud> group;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!virud_) return;
    group = std::move(virud_);
    virud_.reset();
  }
  startObserving();
  // The item callbacks already wait in callBacks_ under these same keys. Sent as function ids, the
  // keys come back as those of single answers, so no group handling is involved. Sending happens
  // outside the lock, because an answer arriving on this thread would need mutex_ again.
  for (const auto& [key, request] : group->singleRequestData().entries()) sendRequestFuncId(request, key.stringValue());
}

// An open group stays open: it can still be sent, but its items added so far no longer have
// callbacks.
void YRKDataRequest::clearAllRequest() {
  std::lock_guard<std::mutex> lock(mutex_);
  callBacks_.clear();
}

void YRKDataRequest::saveCompletion(YRKRequestCompletion completion, YRKRequestSuccess success,
                                    YRKRequestFailure failure, bool isSubReq, const std::string& key) {
  auto item = std::make_shared<YRKDataRequestItem>();
  item->setCompletion(std::move(completion));
  item->setSuccess(std::move(success));
  item->setFailure(std::move(failure));
  item->setIsSubReq(isSubReq);
  std::lock_guard<std::mutex> lock(mutex_);
  callBacks_[key] = std::move(item);
}

// ---- abstract operations ----

void YRKDataRequest::sendRequestFuncId(const fnd::Value&, const std::string&) { throw YRKMethodUnsupportedException(); }

void YRKDataRequest::receiveResponse(const fnd::Value&, const YRKRequestSuccess&, const YRKRequestFailure&) {
  throw YRKMethodUnsupportedException();
}

// ---- answers ----

fnd::Value YRKDataRequest::messageForResponseFlag(uint64_t flag) {
  // The default also covers the success flag; handleItem asks for a text only after ruling success
  // out.
  switch (flag) {
    case DLResponseFlagParseFailed: return "数据解析失败";
    case DLResponseFlagTimeout: return "请求超时";
    case DLResponseFlagUnreachable: return "网络中断";
    case DLResponseFlagPackageCheckFailed: return "CRC校验失败";
    default: return fnd::Value();
  }
}

void YRKDataRequest::onMain(std::function<void()> block) { fnd::DispatchQueue::mainQueue().async(std::move(block)); }

// Finding and erasing under one lock makes a callback run at most once: of two equal answers, the
// second gets null.
std::shared_ptr<YRKDataRequestItem> YRKDataRequest::takeItem(const std::string& key) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = callBacks_.find(key);
  if (it == callBacks_.end()) return nullptr;
  auto item = std::move(it->second);
  callBacks_.erase(it);
  return item;
}

// Three kinds of answer pass through here. A single answer is looked up by function id and ends
// early. A group answer with an item tag serves that item, and goes on to the group's end only
// when it carries the completion mark. A group answer without a tag goes straight to the group's
// end.
void YRKDataRequest::vcMsgCenterProcess(const fnd::Notification& notification) {
  const fnd::Value& info = notification.userInfo;
  if (!info.isDictionary() || info.count() == 0) {
    CMLOG(CMLogLevelError, "!@@@@@@@ msgDict = nil notification = %@", info);
    return;
  }
  // The answers of a group share one response dictionary that the channel keeps filling: take
  // this answer's values now, before any callback is queued.
  fnd::Value record = info.copy();
  const fnd::Value sharedRsp = record[kMsgRspData];
  if (sharedRsp.isDictionary()) record.set(kMsgRspData, sharedRsp.copy());
  const fnd::Value rsp = record[kMsgRspData];
  const fnd::Value request = record[kMsgReqData];
  const bool isGroup = request.isDictionary() && request.count() > 0 && request.hasKey(kReqVirudReqData);
  const std::string funcId = msgCenterFuncId(record);
  const fnd::Value tag = rsp[kRspCurVirudItemTag];

  if (!tag.isNil() || !isGroup) {
    const std::string key = tag.isNil() ? funcId : tag.stringValue();
    // A group item carries its own request (its "reqType") inside the group record.
    const fnd::Value itemRequest = isGroup ? request[kReqVirudReqData][key] : request;
    if (auto item = takeItem(key)) handleItem(item, record, itemRequest);
    if (!isGroup || !rsp[kRspVirudCompletion].boolValue()) return;
  }

  // The group ends here, once: with its last item's answer, or with an answer that names no
  // item (a time-out or connection failure of the whole group). Items still waiting fail now
  // (an answer of the whole group that reads as success brought nothing for them).
  fnd::Value failed = record.copy();
  // Built from a copy, so the waiting items' records neither name another item nor claim to
  // complete the group, while `record` keeps both entries for the group completion.
  fnd::Value failedRsp = rsp.isDictionary() ? rsp.copy() : fnd::Value::dictionary();
  failedRsp.remove(fnd::Value(kRspCurVirudItemTag));
  failedRsp.remove(fnd::Value(kRspVirudCompletion));
  // Example: item 2 of three succeeds with the completion mark while item 1 still waits. Left at
  // flag 1, handleItem would give item 1 the data of item 2; flag 0 makes it fail with "数据解析失败".
  if (msgCenterResponseFlag(record) == DLResponseFlagSuccess && failedRsp[kRspErrorMsg].isNil()) {
    failedRsp.set(kRspResponseFlag, static_cast<uint64_t>(DLResponseFlagParseFailed));
  }
  failed.set(kMsgRspData, failedRsp);
  // Walks all the group's keys; items already answered are out of the map and are skipped.
  for (const fnd::Value& itemKey : request[kReqVirudReqData].keys()) {
    const std::string key = itemKey.stringValue();
    if (auto item = takeItem(key)) handleItem(item, failed, request[kReqVirudReqData][key]);
  }

  // Queued after the items' callbacks. A second ending finds no entry under the function id.
  if (auto group = takeItem(funcId)) {
    if (auto completion = group->completion()) onMain([completion, record] { completion(record); });
  }
}

void YRKDataRequest::handleItem(const std::shared_ptr<YRKDataRequestItem>& item, const fnd::Value& record,
                                const fnd::Value& itemRequest) {
  const fnd::Value rsp = record[kMsgRspData];
  // The block holds its own copies of callback and record, since the item is already out of the
  // map and may be gone when the main queue gets to it.
  if (auto completion = item->completion()) onMain([completion, record] { completion(record); });

  const fnd::Value errorMsg = rsp[kRspErrorMsg];
  // Tested before the flag, so an error text means failure even with flag 1.
  if (!errorMsg.isNil()) {
    if (auto failure = item->failure()) onMain([failure, errorMsg] { failure(errorMsg); });
    return;
  }
  const uint64_t flag = msgCenterResponseFlag(record);
  if (flag != DLResponseFlagSuccess) {
    if (auto failure = item->failure()) {
      const fnd::Value message = messageForResponseFlag(flag);
      onMain([failure, message] { failure(message); });
    }
    return;
  }
  // An answer marked empty is still a success, delivered with absent data, even if the response
  // holds metadata left by an earlier item.
  fnd::Value data = rsp[kRspIsEmptyData].boolValue() ? fnd::Value() : rsp[kRspMetaData];
  if (item->isSubReq() && data.objectAs<MRDPackageData2972>()) {
    SubInterfaceParser parser;
    {
      // Copied under the lock but called outside it, so a slow parser holds up nobody and may
      // itself replace the parser.
      std::lock_guard<std::mutex> lock(YRKDataRequest_cpp::parserMutex());
      parser = YRKDataRequest_cpp::subInterfaceParser();
    }
    // Must come from the item's own request: for a group item asking 3001, the group's "reqType"
    // would give 0.
    const int64_t subInterNo = itemRequest[kReqType].intValue();
    data = parser ? parser(data, subInterNo) : YRKMarketSubInterfaceDataParser::makeResponseFromContainer(data, subInterNo);
  }
  // Called on the posting thread, unlike the failures above. The override has to bring the success
  // callback to the main queue.
  receiveResponse(data, item->success(), item->failure());
}

// ---- state ----

std::vector<std::string> YRKDataRequest::callBackKeys() const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<std::string> keys;
  for (const auto& entry : callBacks_) keys.push_back(entry.first);
  return keys;
}

size_t YRKDataRequest::callBackCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return callBacks_.size();
}

// Gives out the live group, not a copy, so items added later show up in it.
std::shared_ptr<YRKDataRequestVirud> YRKDataRequest::virud() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return virud_;
}

}  // namespace yrk
