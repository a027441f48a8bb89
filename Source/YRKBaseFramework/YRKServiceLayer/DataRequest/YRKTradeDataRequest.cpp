/*
 * Carries trading requests and brings each answer back to the callbacks of its request. The socket
 * road stores the callbacks under a fresh function id, posts a message, and on the answer's
 * notification takes them out, decides the outcome and runs them on the main queue; a request
 * marked for delay waits for the connection. The HTTP road keys its callbacks by the caller's
 * function id and drops them on a timer. The account-analysis classes build on both and check the
 * gateway certificate before package type 0. Mutexes guard the maps and the held message, and
 * callbacks run outside them.
 */
#include "YRKTradeDataRequest.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <mutex>
#include <optional>

#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include "CMLogMessage.h"
#include "CMNetLayerNotificationCenter.h"
#include "CMNotificationCenter.h"
#include "DLDataManagement.h"
#include "DLHttpRequestQueue.h"
#include "DLMsgCenter.h"
#include "Foundation/Bundle.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "Foundation/FileSystem.h"
#include "Foundation/PropertyList.h"
#include "Foundation/Text.h"
#include "Foundation/Url.h"
#include "Foundation/Uuid.h"
#include "JSONFormatFunc/JSONFormatFunc.h"
#include "NSDictionary+DLMessageCenter.h"
#include "TRDLoginReplies.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradeResponseDataBase.h"
#include "YRKWebMarketResponseDataBase.h"

namespace yrk {

using namespace NSDictionary_DLMessageCenter;

namespace yrk_trade_data_request {

// The function lists of "Config/TradeWhiteList.json": the trade resource bundle's copy first, then
// the one of the application's configuration folder (where this checkout ships it). Read once
// for each resource folder the application runs from.
struct FunctionLists {
  std::vector<int64_t> white;
  std::vector<int64_t> black;
};

FunctionLists readFunctionLists() {
  FunctionLists out;
  std::optional<std::string> path = fnd::fs::joinPath(
      fnd::fs::joinPath(fnd::fs::joinPath(fnd::Bundle::main().resourcePath(), "YRKTradeResource.bundle"), "Config"),
      "TradeWhiteList.json");
  if (!fnd::fs::isFile(*path)) path = fnd::Bundle::main().pathForResource("TradeWhiteList", "json");
  fnd::Value config;
  // When neither copy exists `config` stays nil and both lists come back empty, so no function
  // counts as white or black.
  if (path) config = JSONFormatFunc::jsonObjectFromFilePath(*path);
  for (const fnd::Value& v : config["TradeWhiteList"].items()) out.white.push_back(v.intValue());
  for (const fnd::Value& v : config["TradeBlackList"].items()) out.black.push_back(v.intValue());
  return out;
}

// The lock is held during the read, so callers arriving together wait for one read. The result is
// a copy and stays valid when the cache is replaced for another resource folder.
FunctionLists functionLists() {
  static std::mutex mutex;
  static std::optional<std::pair<std::string, FunctionLists>> cached;
  const std::string resources = fnd::Bundle::main().resourcePath();
  std::lock_guard<std::mutex> lock(mutex);
  if (!cached || cached->first != resources) cached.emplace(resources, readFunctionLists());
  return cached->second;
}

bool listed(const std::vector<int64_t>& list, int function) {
  return std::find(list.begin(), list.end(), function) != list.end();
}

void onMain(std::function<void()> block) { fnd::DispatchQueue::mainQueue().async(std::move(block)); }

// Shared by all request objects of the process; openRequestCount reports it.
std::atomic<size_t> openItems{0};

// The callbacks of one socket request, counted from the send until they have run on the main
// queue (the answer's block holds the item) or were given up, so that a request a callback
// sends in its turn is counted before the one it follows is let go.
class CountedItem : public YRKTradeDataRequestItem {
 public:
  CountedItem() { openItems.fetch_add(1); }
  ~CountedItem() override { openItems.fetch_sub(1); }
  // An implicit copy would skip the addition but still run the destructor's subtraction, and the
  // unsigned counter would go wrong.
  CountedItem(const CountedItem&) = delete;
  CountedItem& operator=(const CountedItem&) = delete;
};

}  // namespace yrk_trade_data_request

using namespace yrk_trade_data_request;

// The tag is both the requester id in outgoing messages and the name observed for answers, so it
// has to be unique for each object.
YRKTradeDataRequest::YRKTradeDataRequest() { setObjectTag(fnd::uuidString()); }

YRKTradeDataRequest::~YRKTradeDataRequest() {
  if (!observing_) return;
  CMNetLayerNotificationCenter::defaultCenter().removeObserverNameObject(this, objectTag());
  fnd::NotificationCenter::defaultCenter().removeObserver(this);
}

// Called from the send and not from the constructor, because weak_from_this is still empty while
// the object is being constructed.
void YRKTradeDataRequest::startObserving() {
  auto self = std::dynamic_pointer_cast<YRKTradeDataRequest>(weak_from_this().lock());
  // An object not owned by a shared_ptr registers nothing. `observing_` stays false, so a later
  // call can still register.
  if (!self) return;
  {
    // The flag is set under the lock before registering, so two sends at the same time register
    // the observers once. The lock is released before the notification centres are called.
    std::lock_guard<std::mutex> lock(mutex_);
    if (observing_) return;
    observing_ = true;
  }
  CMNetLayerNotificationCenter::defaultCenter().addObserver(
      self, CMNotificationCenter::selector(&YRKTradeDataRequest::vcMsgCenterProcess), objectTag());
  // A strong pointer in the stored block would keep the object alive, and the destructor that
  // removes the observers would not run.
  std::weak_ptr<YRKTradeDataRequest> weak = self;
  fnd::NotificationCenter::defaultCenter().addObserver(self, connectionNotification(), nullptr,
                                                       [weak](const fnd::Notification&) {
                                                         if (auto sender = weak.lock()) sender->handleConnectToTradeServer();
                                                       });
}

std::string YRKTradeDataRequest::dataSource() const { return kDataSourceTrade; }

std::string YRKTradeDataRequest::connectionNotification() const { return kDLDataManagementDidConnectToTradeServer; }

YRKTradeDataManagement& YRKTradeDataRequest::tradeDataManagement() const {
  return DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement();
}

// Status 2 alone is not enough: the login info must exist and carry a session guid.
bool YRKTradeDataRequest::isLoggedIn() const {
  auto& manager = tradeDataManagement();
  auto info = manager.tradeLoginInfo();
  return manager.loginStatus() == 2 && info && !info->guid().empty();
}

bool YRKTradeDataRequest::isWhiteRequest(int function) { return listed(functionLists().white, function); }

bool YRKTradeDataRequest::isBlackRequest(int function) { return listed(functionLists().black, function); }

// Ends a request without an answer from the server. The error text is put into a copy of the
// message's RspData, so `completion` sees the same text that `failure` gets, and the caller's
// message is left as it was. The callbacks are queued, so they do not run inside the send that
// failed.
void YRKTradeDataRequest::fail(const YRKRequestFailure& failure, const YRKRequestCompletion& completion,
                               const fnd::Value& msg, const char* text) {
  fnd::Value record = msg.copy();
  fnd::Value rsp = record[kMsgRspData].isDictionary() ? record[kMsgRspData].copy() : fnd::Value::dictionary();
  rsp.set(kRspErrorMsg, text);
  record.set(kMsgRspData, rsp);
  // The block runs later, so it takes an owned string and not the bare pointer.
  const std::string message = text;
  onMain([completion, failure, record, message] {
    if (completion) completion(record);
    if (failure) failure(fnd::Value(message));
  });
}

void YRKTradeDataRequest::sendTradeRequest(const fnd::Value& request, YRKRequestCompletion completion,
                                           YRKRequestSuccess success, YRKRequestFailure failure) {
  // A nil request ends here without any callback being called.
  if (request.isNil()) return;
  // Must come before the message is posted, or the answer could arrive with no observer
  // registered.
  startObserving();
  // A new id for each send keeps two identical requests apart in `callBacks_`.
  const std::string funcId = fnd::uuidString();
  fnd::Value msg = encapMsgWithComponentID("", objectTag(), funcId, dataSource(), request, fnd::Value::dictionary());

  // Only package type 12 needs a login, and functions on the black list are exempt. With a black
  // list of [5, 9] and nobody logged in, function 5 is sent on and function 7 fails with
  // kNotLoggedInMsg.
  if (request["PackageType"].intValue() == 12 &&
      !isBlackRequest(static_cast<int>(request["kReqProID"].intValue())) && !isLoggedIn()) {
    // A page asking while nobody is logged in to trading is told so; nothing is wrong.
    CMLOG(CMLogLevelInfo, "交易未登录, 不发送请求%@", request["kReqProID"]);
    fail(failure, completion, msg, kNotLoggedInMsg);
    return;
  }

  // The callbacks are stored before anything is posted, because the answer may come on another
  // thread at once and looks them up by `funcId`.
  saveCompletion(std::move(completion), std::move(success), std::move(failure), funcId);
  fnd::Value displaced;
  bool hold = false;
  // Both conditions are needed to hold a message: without the delay flag it is posted even while
  // the trade server is not connected.
  if (request[kReqDelayRequest].boolValue() && !tradeDataManagement().isConnectedTradeServer()) {
    CMLOG(CMLogLevelInfo, "把白名单请求放入缓存中等待连上委托时再次发送");
    std::lock_guard<std::mutex> lock(mutex_);
    // One message is held at a time and the newest wins. If A is held when B is sent, `displaced`
    // becomes [A] and the queue [B]; A is then failed with kDisplacedMsg below, after the lock is
    // released.
    if (reqMsgQueue_.count() > 0) displaced = reqMsgQueue_.copy();
    reqMsgQueue_ = fnd::Value::array({msg});
    hold = true;
  }
  for (const fnd::Value& old : displaced.items()) {
    std::shared_ptr<YRKTradeDataRequestItem> item;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      auto it = callBacks_.find(msgCenterFuncId(old));
      // No entry means the callbacks were already taken elsewhere. Finding and erasing under one
      // lock lets a single taker have them, so they do not run twice.
      if (it == callBacks_.end()) continue;
      item = std::move(it->second);
      callBacks_.erase(it);
    }
    fail(item->failure(), item->completion(), old, kDisplacedMsg);
  }
  if (!hold) {
    postMsgDicToMsgCenter(msg);
  } else if (tradeDataManagement().isConnectedTradeServer()) {
    // The connection came between the look above and the holding: its news may have been
    // handled already, with nothing held yet.
    handleConnectToTradeServer();
  }
}

// Posts from a high-priority global queue, so the sender does not wait for the observers of the
// message centre. The block keeps its own handle on the message.
void YRKTradeDataRequest::postMsgDicToMsgCenter(const fnd::Value& msg) {
  fnd::DispatchQueue::globalQueue(fnd::DispatchQueue::Priority::High).async([msg] {
    CMNotificationCenter::defaultCenter().postNotificationName(kMsgCenterNotify, nullptr, msg);
  });
}

void YRKTradeDataRequest::saveCompletion(YRKRequestCompletion completion, YRKRequestSuccess success,
                                         YRKRequestFailure failure, const std::string& funcId) {
  // The item is filled completely before it enters the map, and counts as open from here until its
  // last holder lets go.
  auto item = std::make_shared<CountedItem>();
  item->setCompletion(std::move(completion));
  item->setSuccess(std::move(success));
  item->setFailure(std::move(failure));
  std::lock_guard<std::mutex> lock(mutex_);
  callBacks_[funcId] = std::move(item);
}

// Reached from the connection notification and from a send that saw the connection come up
// meanwhile. The queue is copied and emptied under one lock, so a held message is posted once
// whichever comes first. Its callbacks stay in `callBacks_` under the id inside the message, where
// the answer finds them.
void YRKTradeDataRequest::handleConnectToTradeServer() {
  fnd::Value waiting;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (reqMsgQueue_.count() == 0 || bProccess_) return;
    bProccess_ = true;
    waiting = reqMsgQueue_.copy();
    reqMsgQueue_ = fnd::Value::array();
  }
  for (const fnd::Value& msg : waiting.items()) postMsgDicToMsgCenter(msg);
  std::lock_guard<std::mutex> lock(mutex_);
  bProccess_ = false;
}

fnd::Value YRKTradeDataRequest::reqMsgQueue() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return reqMsgQueue_.copy();
}

// Differs from callBackCount, which covers one object and only callbacks still in its map. This
// one spans all objects and includes callbacks taken out of the map but not yet finished on the
// main queue.
size_t YRKTradeDataRequest::openRequestCount() { return openItems.load(); }

size_t YRKTradeDataRequest::callBackCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return callBacks_.size();
}

// Looks for one of three codes anywhere in the text, for example "[20001] ...". On a hit it posts
// `notification` and returns true, which callers take as "handled": the answer then goes to
// neither success nor failure.
bool YRKTradeDataRequest::isRspDataWWith10000ErrorMessage(const std::string& text, const char* notification) {
  if (text.empty()) return false;
  if (text.find("10000") == std::string::npos && text.find("20000") == std::string::npos &&
      text.find("20001") == std::string::npos)
    return false;
  fnd::NotificationCenter::defaultCenter().post(notification);
  return true;
}

void YRKTradeDataRequest::vcMsgCenterProcess(const fnd::Notification& notification) {
  const fnd::Value& info = notification.userInfo;
  if (!info.isDictionary()) return;
  tradeDataManagement().setDelayCount(0);
  const fnd::Value record = info.copy();
  const fnd::Value rsp = record[kMsgRspData];
  // An id inside RspData takes precedence over the one in the message around it.
  const std::string funcId = rsp[kMsgFuncID].isNil() ? msgCenterFuncId(record) : rsp[kMsgFuncID].stringValue();
  std::shared_ptr<YRKTradeDataRequestItem> item;
  {
    // Taking the item out under the lock means a second answer with the same id finds nothing, so
    // the callbacks run at most once.
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = callBacks_.find(funcId);
    if (it != callBacks_.end()) {
      item = std::move(it->second);
      callBacks_.erase(it);
    }
  }
  // The outcome is decided here, even for an answer whose callbacks are gone (a session error
  // in it must still reach the trade root page), and the callbacks of the answer run together
  // on the main queue, completion first.
  fnd::Value error;
  fnd::Value succeeded;
  // An explicit error text outranks the response flag: a record with both a text and the success
  // flag ends as a failure.
  if (!rsp[kRspErrorMsg].isNil()) {
    error = rsp[kRspErrorMsg];
  } else {
    switch (rsp[kRspResponseFlag].uintValue()) {
      case DLResponseFlagParseFailed: error = "数据解析失败"; break;
      case DLResponseFlagSuccess: {
        const fnd::Value meta = rsp[kRspMetaData];
        if (auto reply = meta.objectAs<YRKTradeResponseDataBase>()) {
          // Tested before isSuccess, so a session error is announced by the notification alone,
          // even in a reply that calls itself successful. The `break` leaves the switch with both
          // outcomes nil.
          if (reply->error21008() && isRspDataWWith10000ErrorMessage(*reply->error21008(), sessionErrorNotification()))
            break;
          if (reply->isSuccess()) {
            succeeded = meta;
          } else if (reply->errorMessage()) {
            error = *reply->errorMessage();
          }
        } else if (auto d = meta.objectAs<TRDPackageDataDProtocol>()) {
          // Only a session code keeps this reply from `success`. With another error text it is
          // still delivered there, and the receiver has to look at `errorMessage` itself.
          if (!(d->errorMessage && isRspDataWWith10000ErrorMessage(*d->errorMessage, sessionErrorNotification())))
            succeeded = meta;
        } else if (auto e = meta.objectAs<TRDPackageDataEProtocol>()) {
          // The certificate and handshake replies likewise (the account-analysis station's start).
          if (!(e->errorMessage && isRspDataWWith10000ErrorMessage(*e->errorMessage, sessionErrorNotification())))
            succeeded = meta;
        } else if (auto zero = meta.objectAs<TRDPackageData0Protocol>()) {
          if (!(zero->errorMessage && isRspDataWWith10000ErrorMessage(*zero->errorMessage, sessionErrorNotification())))
            succeeded = meta;
        }
        break;
      }
      case DLResponseFlagTimeout: error = "请求超时"; break;
      case DLResponseFlagUnreachable: error = "网络中断"; break;
      case DLResponseFlagPackageCheckFailed: error = "CRC校验失败"; break;
      default: break;
    }
  }
  if (!item) return;
  // `succeeded` and `error` can both be nil: after a session error, for an unlisted flag, for meta
  // data of another class, or for an unsuccessful reply without a message. Then only the
  // completion runs.
  onMain([item, record, error, succeeded] {
    if (auto completion = item->completion()) completion(record);
    if (!succeeded.isNil()) {
      if (auto success = item->success()) success(succeeded);
    } else if (!error.isNil()) {
      if (auto failure = item->failure()) failure(error);
    }
  });
}

// ---- HTTP trading requests ----

namespace yrk_trade_data_request {

// The URL without its query, for the log (the query may carry account data).
std::string loggableUrl(const std::string& url) { return url.substr(0, url.find('?')); }

// Header names are case-insensitive in HTTP, so "Content-Type" and "CONTENT-TYPE" both match.
// sizeof counts the closing NUL, hence 13 - 1 = 12 characters to compare.
bool isContentType(const std::string& name) {
  static constexpr char kName[] = "content-type";
  if (name.size() != sizeof(kName) - 1) return false;
  for (size_t i = 0; i < name.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(name[i])) != kName[i]) return false;
  return true;
}

// Encodes keys and values separately, so that a '&' or '=' inside them cannot be taken for a
// separator: {"a b": "1&2", "c": "x"} gives "a%20b=1%262&c=x". Without entries the result is
// empty.
std::string formBody(const fnd::Value& params) {
  std::string out;
  for (const auto& [key, value] : params.entries()) {
    if (!out.empty()) out += '&';
    out += fnd::percentEncodeKeeping(key.stringValue(), "-._~") + "=" +
           fnd::percentEncodeKeeping(value.stringValue(), "-._~");
  }
  return out;
}

}  // namespace yrk_trade_data_request

YRKTradeHttpRequest::YRKTradeHttpRequest() : httpRequest_(std::make_unique<DLHttpRequestQueue>()) {}

// Defined here, where DLHttpRequestQueue is a complete type, which the unique_ptr needs to delete
// it.
YRKTradeHttpRequest::~YRKTradeHttpRequest() = default;

size_t YRKTradeHttpRequest::httpCallBackCount() const {
  std::lock_guard<std::mutex> lock(httpMutex_);
  return httpCallBacks_.size();
}

// The answer and the time-out compete for the item, and the first to remove it decides. Null tells
// the answer's handler that the callbacks are gone.
std::shared_ptr<YRKTradeDataRequestItem> YRKTradeHttpRequest::takeHttpItem(const std::string& functionId) {
  std::lock_guard<std::mutex> lock(httpMutex_);
  auto it = httpCallBacks_.find(functionId);
  if (it == httpCallBacks_.end()) return nullptr;
  auto item = std::move(it->second);
  httpCallBacks_.erase(it);
  return item;
}

void YRKTradeHttpRequest::sendTradeRequest(const fnd::Value& request, YRKRequestCompletion completion,
                                           YRKRequestSuccess success, YRKRequestFailure failure) {
  if (request.isNil()) return;
  const std::string functionId = request.stringFor("functionid");
  auto item = std::make_shared<YRKTradeDataRequestItem>();
  item->setCompletion(std::move(completion));
  item->setSuccess(std::move(success));
  item->setFailure(std::move(failure));
  {
    std::lock_guard<std::mutex> lock(httpMutex_);
    httpCallBacks_[functionId] = item;
  }
  const int64_t method = request["requestmethod"].intValue();
  double timeout = request["timeout"].doubleValue();
  // A missing, zero or negative time-out becomes the default. The same value drives the timer
  // below and the HTTP request itself.
  if (timeout <= 0) timeout = kDefaultTimeOut;
  std::weak_ptr<YRKTradeHttpRequest> weak = std::static_pointer_cast<YRKTradeHttpRequest>(shared_from_this());
  // The callbacks are given up when the time-out passed; a later answer finds none. Only this
  // request's: a newer one under the same function id keeps its own time-out.
  std::weak_ptr<YRKTradeDataRequestItem> sent = item;
  // The block holds only weak pointers, so a timer still pending after the answer keeps neither
  // the sender nor the finished callbacks alive.
  fnd::DispatchQueue::mainQueue().after(timeout, [weak, functionId, sent] {
    auto self = weak.lock();
    auto mine = sent.lock();
    if (!self || !mine) return;
    std::lock_guard<std::mutex> lock(self->httpMutex_);
    auto it = self->httpCallBacks_.find(functionId);
    if (it != self->httpCallBacks_.end() && it->second == mine) self->httpCallBacks_.erase(it);
  });
  if (method != 0 && method != 1) return;

  DLHttpRequestQueue::Request http;
  http.method = method == 1 ? "POST" : "GET";
  http.url = request.stringFor("requesturl");
  http.timeoutSeconds = timeout;
  bool typed = false;
  for (const auto& [name, value] : request["headerfeild"].entries()) {
    typed = typed || isContentType(name.stringValue());
    http.headers.emplace_back(name.stringValue(), value.stringValue());
  }
  // The body's kind names its Content-Type unless the caller's header fields name one.
  auto setType = [&http, typed](const char* type) {
    if (!typed) http.headers.emplace_back("Content-Type", type);
  };
  // Parameters are sent only in a POST body. For a GET the caller has to put them into
  // "requesturl"; they still reach the reply object through setRequestParams.
  if (method == 1) {
    const fnd::Value params = request["params"].isDictionary() ? request["params"] : fnd::Value::dictionary();
    // 1 selects JSON and 2 an XML property list; other values give a URL-encoded form.
    switch (request["contenttype"].intValue()) {
      case 1:
        setType("application/json");
        // Parameters that cannot be written as JSON give an empty body, and the request still goes
        // out.
        http.body = JSONFormatFunc::dataFromjsonObject(params).value_or(fnd::Bytes());
        break;
      case 2:
        setType("application/x-plist");
        http.body = fnd::plist::write(params, fnd::plist::Format::Xml);
        break;
      default: {
        setType("application/x-www-form-urlencoded");
        const std::string form = formBody(params);
        http.body.assign(form.begin(), form.end());
        break;
      }
    }
  }

  const std::string rspClass = request.stringFor("responseclass");
  // Taken now because `http` is moved into the queue below and its URL can no longer be read
  // afterwards.
  const std::string where = loggableUrl(http.url);
  const bool post = method == 1;
  const fnd::Value params = request["params"];
  // The handler does not keep the sender alive: if that is gone when the answer arrives, no
  // callback runs.
  httpRequest_->send(std::move(http), [weak, functionId, rspClass, where, post, params](const DLHttpRequestQueue::Response& r) {
    auto self = weak.lock();
    if (!self) return;
    auto item = self->takeHttpItem(functionId);
    if (!item) return;
    // Null when no such reply class can be created. A good answer then still counts as a success,
    // with a nil object.
    auto reply = fnd::ClassRegistry::shared().createAs<YRKWebMarketResponseDataBase>(rspClass);
    if (r.ok()) {
      CMLOG(CMLogLevelDebug, "交易HTTP请求成功: %@", where);
      bool serviceError = false;
      if (reply) {
        // A parser that throws on an unexpected body turns the answer into a service error, so
        // `failure` still gets the reply object and the exception does not leave the handler.
        try {
          reply->setRequestParams(params);
          reply->parseFromData(r.body, fnd::Value());
          serviceError = reply->isResponseDataErrorFromData(r.body);
        } catch (const std::exception&) {
          serviceError = true;
        }
      }
      const fnd::Value object = reply ? fnd::Value(std::static_pointer_cast<fnd::Object>(reply)) : fnd::Value();
      // These callbacks run straight from the queue's response handler, unlike those of the socket
      // road, which are moved to the main queue. Completion comes first in both.
      if (item->completion()) item->completion()(object);
      if (serviceError) {
        if (item->failure()) item->failure()(object);
      } else if (item->success()) {
        item->success()(object);
      }
      return;
    }
    CMLOG(CMLogLevelWarn, "交易HTTP请求失败: %@ (%lld, HTTP %d)", where, static_cast<long long>(r.errorCode), r.statusCode);
    // A failed POST reports the body as text to both callbacks and ignores the reply class; a
    // failed GET reports an error record instead.
    if (post) {
      const fnd::Value text(fnd::text::decodeUtf8OrLatin1(fnd::text::bytesView(r.body)));
      if (item->completion()) item->completion()(text);
      if (item->failure()) item->failure()(text);
      return;
    }
    // Status 503 gives the message "HTTP 503"; status 0, when there was no HTTP answer, gives the
    // network text.
    const fnd::Value error = fnd::Value::dictionary(
        {{"code", r.errorCode}, {"message", r.statusCode ? "HTTP " + std::to_string(r.statusCode) : std::string("网络中断")}});
    const fnd::Value object = reply ? fnd::Value(std::static_pointer_cast<fnd::Object>(reply)) : fnd::Value();
    if (item->completion()) item->completion()(object);
    // A reply class may shape the error value itself; without one the plain dictionary is
    // delivered.
    if (item->failure()) item->failure()(reply ? reply->parseErrorData(error, fnd::Value()) : error);
  });
}

// ---- the account-analysis connection ----

std::string WTAccountAnalysisDataRequest::dataSource() const { return kDataSourceNewStationTrade; }

std::string WTAccountAnalysisDataRequest::connectionNotification() const {
  return kDLDataManagementDidConnectToTradeNewStationServer;
}

YRKTradeDataManagement& WTAccountAnalysisDataRequest::tradeDataManagement() const {
  return DLDataManagement::sharedDLDataManagement().yrkWTAccountAnalysisDataManagement();
}

// Needs both logins: the main trade session with its guid, and status 2 on the account-analysis
// connection.
bool WTAccountAnalysisDataRequest::isLoggedIn() const {
  auto& main = DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement();
  auto info = main.tradeLoginInfo();
  return main.loginStatus() == 2 && info && !info->guid().empty() && tradeDataManagement().loginStatus() == 2;
}

void WTAccountAnalysisDataRequest::sendTradeRequest(const fnd::Value& request, YRKRequestCompletion completion,
                                                    YRKRequestSuccess success, YRKRequestFailure failure) {
  if (request.isNil()) return;
  // The certificate is verified again for each such send, whether or not isCertValid accepted it
  // earlier. A refusal comes before the base class stores anything; the message is built only to
  // give the completion a record.
  if (request["PackageType"].intValue() == 0 && !verifyCertificate(tradeDataManagement().cert())) {
    // The password factor is sealed with the certificate's key: never for an unchecked one.
    const fnd::Value msg = encapMsgWithComponentID("", objectTag(), fnd::uuidString(), dataSource(), request,
                                                   fnd::Value::dictionary());
    fail(failure, completion, msg, kCertificateRefusedMsg);
    return;
  }
  YRKTradeDataRequest::sendTradeRequest(request, std::move(completion), std::move(success), std::move(failure));
}

// Has to be owned by a shared_ptr, because its sendTradeRequest calls shared_from_this.
WTAccountAnalysisHttpRequest::WTAccountAnalysisHttpRequest() : httpRequest_(std::make_shared<YRKTradeHttpRequest>()) {}

void WTAccountAnalysisHttpRequest::sendTradeRequest(const fnd::Value& request, YRKRequestCompletion completion,
                                                    YRKRequestSuccess success, YRKRequestFailure failure) {
  httpRequest_->sendTradeRequest(request, std::move(completion), std::move(success), std::move(failure));
}

size_t WTAccountAnalysisHttpRequest::httpCallBackCount() const { return httpRequest_->httpCallBackCount(); }

namespace yrk_trade_data_request {

// The subject as UTF-8 text ("O=..., CN=..."), multi-byte characters unescaped.
std::string subjectText(X509* cert) {
  BIO* bio = BIO_new(BIO_s_mem());
  if (!bio) return {};
  // With ESC_MSB left set, the Chinese characters would be printed as escape sequences and the
  // search for the gateway's name in verifyCertificate would find nothing.
  X509_NAME_print_ex(bio, X509_get_subject_name(cert), 0, XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB);
  char* data = nullptr;
  const long size = BIO_get_mem_data(bio, &data);
  // The data belongs to the BIO, so it is copied before the BIO is freed.
  std::string text(data ? data : "", size > 0 ? static_cast<size_t>(size) : 0);
  BIO_free(bio);
  return text;
}

}  // namespace yrk_trade_data_request

std::string WTAccountAnalysisDataRequest::gatewayCertificateSubject() {
  return fnd::format("%@委托服务器证书", std::string(kStationName));
}

// True only when the bundled root can be read, the subject contains the gateway's name and OpenSSL
// verifies the certificate against that root. A missing file, an empty `pem` or unreadable data
// gives false.
bool WTAccountAnalysisDataRequest::verifyCertificate(const std::string& pem) {
  auto rootPath = fnd::Bundle::main().pathForResource("X509Root", "cer");
  if (!rootPath) {
    CMLOG(CMLogLevelError, "证书加密文件未找到");
    return false;
  }
  const auto rootBytes = fnd::fs::readFile(*rootPath);
  if (!rootBytes) {
    CMLOG(CMLogLevelError, "证书加密文件未找到");
    return false;
  }
  // Tries PEM first and then DER, so either encoding works. The caller owns the result, which is
  // null when neither fits.
  auto readCert = [](const uint8_t* data, size_t size) -> X509* {
    BIO* bio = BIO_new_mem_buf(data, static_cast<int>(size));
    X509* cert = bio ? PEM_read_bio_X509(bio, nullptr, nullptr, nullptr) : nullptr;
    BIO_free(bio);
    if (!cert) {
      // d2i_X509 advances the pointer it is given, so it gets a copy.
      const uint8_t* p = data;
      cert = d2i_X509(nullptr, &p, static_cast<long>(size));
    }
    return cert;
  };
  // Only the first 4096 bytes of the root file are read.
  X509* root = readCert(rootBytes->data(), std::min<size_t>(rootBytes->size(), 4096));
  X509* leaf = pem.empty() ? nullptr : readCert(reinterpret_cast<const uint8_t*>(pem.data()), pem.size());
  bool ok = false;
  if (root && leaf && yrk_trade_data_request::subjectText(leaf).find(gatewayCertificateSubject()) != std::string::npos) {
    X509_STORE* store = X509_STORE_new();
    X509_STORE_CTX* ctx = X509_STORE_CTX_new();
    // The store holds this root alone, and no intermediate certificates are passed to the context
    // below, so the chain must be built from the leaf and the root. The store takes its own
    // reference; `root` is still freed at the end.
    int ret = store ? X509_STORE_add_cert(store, root) : 0;
    // Each step runs only if the one before returned 1, and `ret` keeps the failing result for the
    // log. A store or context that could not be allocated counts as 0.
    if (ret != 1) {
      CMLOG(CMLogLevelWarn, "X509_STORE_add_cert fail, ret = %d", ret);
    } else if ((ret = ctx ? X509_STORE_CTX_init(ctx, store, leaf, nullptr) : 0) != 1) {
      CMLOG(CMLogLevelWarn, "X509_STORE_CTX_init fail, ret = %d", ret);
    } else if ((ret = X509_verify_cert(ctx)) != 1) {
      const int error = X509_STORE_CTX_get_error(ctx);
      CMLOG(CMLogLevelWarn, "X509_verify_cert fail, ret = %d, error id = %d, %@", ret, error,
            std::string(X509_verify_cert_error_string(error)));
    } else {
      ok = true;
    }
    // The context refers to the store and is freed first. These free functions accept null, so one
    // clean-up serves the failed steps too.
    X509_STORE_CTX_free(ctx);
    X509_STORE_free(store);
  }
  X509_free(root);
  X509_free(leaf);
  if (!ok) CMLOG(CMLogLevelWarn, "网关证书未通过校验");
  return ok;
}

// The certificate is saved only after it passed, so a refused one leaves the previous one in
// place. Later sends of package type 0 read it back through cert().
bool WTAccountAnalysisDataRequest::isCertValid(const std::string& pem) {
  if (!verifyCertificate(pem)) return false;
  DLDataManagement::sharedDLDataManagement().yrkWTAccountAnalysisDataManagement().setCert(pem);
  return true;
}

}  // namespace yrk
