#include "NLRawNetWorkManagement.h"

#include <algorithm>
#include <ctime>
#include <vector>

#include "CMLogMessage.h"
#include "Foundation/Clock.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Thread.h"
#include "Foundation/Timer.h"
#include "ThreadTimer.h"

namespace yrk {

using fnd::Bytes;
using fnd::Value;
using Op = NLRawNetWorkManagementDelegate::Operation;

namespace nl_raw_network_management_detail {

// The delegate's header reader sees at most this many bytes of the stream at a time; every
// header of the market and trade protocols is shorter.
constexpr size_t kHeaderPeekBytes = 64;

std::string currentTimeText() {
  const auto seconds = static_cast<time_t>(fnd::Clock::wall());
  std::tm tm{};
  localtime_r(&seconds, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
  return buf;
}

// Group item keys in the order answers are assigned to them: ascending as texts.
std::vector<Value> sortedGroupKeys(const Value& virud) {
  std::vector<Value> keys = virud.keys();
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Value& a, const Value& b) { return a.stringValue() < b.stringValue(); });
  return keys;
}

}  // namespace nl_raw_network_management_detail

void NLRawNetWorkManagement::markRequestFailed(const Value& msgDic, uint64_t flag, const char* text) {
  Value response = msgDic["RspData"];
  if (!response.isDictionary()) return;
  response.remove(Value("CurVirudItemTag"));
  response.remove(Value("VirudCompletion"));
  response.set("responseFlag", Value(flag));
  response.set("errorMsg", Value(text));
}

std::string NLNetworkError::description() const { return "Error Domain=" + domain_ + " Code=" + std::to_string(code_); }

// The heartbeat timer's target: it reaches the manager without keeping it alive, so that a
// running timer does not hold its manager.
class HeartBeatTarget : public fnd::Object {
  FND_CLASS(NLRawNetWorkManagementHeartBeatTarget)

 public:
  std::weak_ptr<NLRawNetWorkManagement> manager;
};

// ---- creation ----

std::shared_ptr<NLRawNetWorkManagement> NLRawNetWorkManagement::create() {
  auto mgr = std::make_shared<NLRawNetWorkManagement>(PrivateTag{});
  mgr->init();
  return mgr;
}

NLRawNetWorkManagement::NLRawNetWorkManagement(PrivateTag)
    : m_rawNetwork(std::make_shared<CMAsyncSocket>()),
      requestVirudQueue_(fnd::DispatchQueue::serial("com.yrk.queue")),
      m_requestGroups(Value::array()) {
  m_rawNetwork->setNetConnRepCount(4);
  m_rawNetwork->setNetConnTimeout(7);
  m_rawNetwork->setMaxRequestNum(10);
  requestVirudQueue_->setSpecific("key", Value("key"));
}

void NLRawNetWorkManagement::init() {
  auto self = sharedAs<NLRawNetWorkManagement>();
  m_rawNetwork->setDelegate(std::weak_ptr<CMAsyncSocketDelegate>(std::shared_ptr<CMAsyncSocketDelegate>(self)));
  checkAllNotification(2);  // the did-enter-background event until a working type is set
}

NLRawNetWorkManagement::~NLRawNetWorkManagement() {
  fnd::NotificationCenter::defaultCenter().removeObserver(this);
  fnd::ObjectPtr timer;
  {
    std::lock_guard lock(timerMutex_);
    timer.swap(heartBeatTimer_);
  }
  if (timer) ThreadTimer::endThreadTimer(*timer);
  m_rawNetwork->setDelegate({});
  m_rawNetwork->endInstance();
}

bool NLRawNetWorkManagementDelegate::rawNetHeaderLengths(NLRawNetWorkManagement& mgr, const uint8_t* bytes,
                                                         size_t size, uint64_t& headerLength,
                                                         uint64_t& dataLength) {
  const Value info = rawNetHeaderPackageInfo(mgr, Bytes(bytes, bytes + size));
  const int64_t header = info["headerLength"].intValue();
  if (header <= 0) return false;
  headerLength = static_cast<uint64_t>(header);
  dataLength = static_cast<uint64_t>(std::max<int64_t>(0, info["dataLength"].intValue()));
  return true;
}

// ---- helpers ----

template <class F>
void NLRawNetWorkManagement::onQueue(F&& f) const {
  if (requestVirudQueue_->isCurrent()) {
    f();
  } else {
    requestVirudQueue_->sync(std::forward<F>(f));
  }
}

std::shared_ptr<NLRawNetWorkManagementDelegate> NLRawNetWorkManagement::delegate() const {
  std::lock_guard lock(delegateMutex_);
  return delegate_.lock();
}

void NLRawNetWorkManagement::setDelegate(std::weak_ptr<NLRawNetWorkManagementDelegate> delegate) {
  std::lock_guard lock(delegateMutex_);
  delegate_ = std::move(delegate);
}

bool NLRawNetWorkManagement::answers(const std::shared_ptr<NLRawNetWorkManagementDelegate>& d, Op op) const {
  return d && d->respondsToOperation(op);
}

void NLRawNetWorkManagement::reportError(const std::shared_ptr<NLNetworkError>& err, bool ask) {
  auto d = delegate();
  if (!d || (ask && !d->respondsToOperation(Op::ConnectionErr))) return;
  d->rawNetWorkConnectionErr(*this, err);
}

bool NLRawNetWorkManagement::_isWTRequest(const Value& request) {
  const int64_t type = request["PackageType"].intValue();
  return type == 12 || type == 13;
}

void NLRawNetWorkManagement::setTradeRequestSentHook(std::function<void(const Value&)> hook) {
  std::lock_guard lock(hookMutex_);
  tradeRequestSentHook_ = std::move(hook);
}

size_t NLRawNetWorkManagement::requestCount() const {
  size_t n = 0;
  onQueue([&] { n = m_requestGroups.count(); });
  return n;
}

size_t NLRawNetWorkManagement::pendingRecvBytes() const {
  std::lock_guard lock(recvMutex_);
  return m_tempNetData.size();
}

// ---- servers and connection ----

void NLRawNetWorkManagement::setMarketServerInfo(const Value& list) {
  CMLOG(CMLogLevelInfo, "%@:%@", "setMarketServerInfo", list);
  m_connServerIndex.store(-1);
  curSvrCount_.store(static_cast<int32_t>(list.count()));
  m_rawNetwork->clearServerInfo();
  for (const Value& item : list.items()) {
    m_rawNetwork->addServerInfo(item["host"].stringValue(), static_cast<uint16_t>(item["port"].intValue() & 0xFFFF));
  }
  if (isConnect()) disConnect();
  connectToServer(false);
}

Value NLRawNetWorkManagement::marketServerInfo() const {
  const auto servers = m_rawNetwork->serverInfoList();
  if (servers.empty()) return Value();
  Value list = Value::array();
  for (const auto& s : servers) {
    list.append(Value::dictionary({{"port", Value(unsigned(s->port()))}, {"host", Value(s->serverAddr())}}));
  }
  return list;
}

bool NLRawNetWorkManagement::isConnect() const { return m_rawNetwork->isThreadStatus(); }

bool NLRawNetWorkManagement::connectToServer(bool clearFlag) {
  bool expected = false;
  if (!isConnecting_.compare_exchange_strong(expected, true)) return false;
  if (clearFlag) {
    std::weak_ptr<NLRawNetWorkManagement> weak = sharedAs<NLRawNetWorkManagement>();
    fnd::DispatchQueue::mainQueue().async([weak] {
      if (auto mgr = weak.lock()) mgr->ClearRequestGroups();
    });
  }
  if (isTrade_.load()) m_rawNetwork->setIsTrade(true);

  bool result = false;
  if (isConnect()) {
    result = true;
  } else if (m_rawNetwork->serverInfoList().empty()) {
    m_reconnectTimes.store(0);
    reportError(NLNetworkError::create(kNoServerDomain, 11), false);
  } else {
    if (m_rawNetwork->initialInstance("", 0, false)) {
      m_reconnectTimes.store(0);
      cleanRecvDataCache();
      result = true;
    } else {
      m_rawNetwork->endInstance();
      const int32_t times = m_reconnectTimes.fetch_add(2) + 2;
      if (times < 31) {
        scheduleReconnect(clearFlag, times % 5 == 0 ? 2.0 : 0.5);
      } else {
        CMLOG(CMLogLevelError, "----重连次数超限，强制清空当前服务器");
        m_reconnectTimes.store(0);
        removeCurrentServer();
      }
    }
    CMLOG(CMLogLevelInfo, "初始化通讯线程, time:%@， 成功=%d", nl_raw_network_management_detail::currentTimeText(), result);
  }
  isConnecting_.store(false);
  return result;
}

void NLRawNetWorkManagement::scheduleReconnect(bool clearFlag, double delay) {
  fnd::DispatchQueue* current = fnd::DispatchQueue::current();
  fnd::DispatchQueuePtr queue =
      current ? current->shared_from_this()
              : fnd::DispatchQueuePtr(
                    fnd::DispatchQueue::globalQueue(fnd::DispatchQueue::Priority::Default).shared_from_this());
  std::weak_ptr<NLRawNetWorkManagement> weak = sharedAs<NLRawNetWorkManagement>();
  queue->after(delay, [weak, clearFlag, delay, queue] {
    if (auto mgr = weak.lock()) {
      CMLOG(CMLogLevelInfo, "---reconnecttime:%d, delay time:%f", mgr->m_reconnectTimes.load(), delay);
      mgr->connectToServer(clearFlag);
    }
  });
}

void NLRawNetWorkManagement::disConnect() {
  if (!isConnect()) return;
  m_rawNetwork->endInstance();
  // Give the thread time to end (it needs at most a wait slice), so that a new connection can
  // start at once; the socket thread itself cannot wait for its own end.
  if (m_rawNetwork->isCurrentThread()) return;
  const double limit = fnd::Clock::real()->now() + 0.5;
  while (m_rawNetwork->requestData() && fnd::Clock::real()->now() < limit) fnd::Thread::sleepFor(0.002);
}

void NLRawNetWorkManagement::clearRequestQueue() {
  m_rawNetwork->cancleNetData();
  ClearRequestGroups();
}

void NLRawNetWorkManagement::clearServerAddress() {
  m_rawNetwork->clearServerInfo();
  curSvrCount_.store(0);
}

void NLRawNetWorkManagement::removeCurrentServer() {
  const auto data = m_rawNetwork->requestData();
  if (!data || !data->serverInfo) return;
  m_rawNetwork->removeServerInfo(data->serverInfo->serverAddr(), data->serverInfo->port());
  curSvrCount_.store(static_cast<int32_t>(m_rawNetwork->serverInfoList().size()));
}

void NLRawNetWorkManagement::setHeartBeatInterval(double seconds) {
  std::lock_guard lock(timerMutex_);
  if (heartBeatTimer_) {
    ThreadTimer::endThreadTimer(*heartBeatTimer_);
    heartBeatTimer_.reset();
  }
  if (seconds <= 0.0000001) return;
  heartBeatInterval_.store(seconds);
  auto target = std::make_shared<HeartBeatTarget>();
  target->manager = sharedAs<NLRawNetWorkManagement>();
  const ThreadTimer::Action action{"rawNetWorkHeartBeatAction", [](const fnd::ObjectPtr& t, fnd::Timer& timer) {
                                     auto mgr = std::static_pointer_cast<HeartBeatTarget>(t)->manager.lock();
                                     if (!mgr) return;
                                     auto d = mgr->delegate();
                                     if (mgr->answers(d, Op::HeartBeatAction)) {
                                       d->rawNetWorkHeartBeatAction(timer.userInfo().object());
                                     }
                                   }};
  heartBeatTimer_ = ThreadTimer::detachThreadTimer(seconds, target, action);
  if (!heartBeatTimer_) CMLOG(CMLogLevelError, "heartbeat timer thread could not start");
}

void NLRawNetWorkManagement::setWorkingType(int64_t type) {
  workingType_.store(type);
  checkAllNotification(type);
}

void NLRawNetWorkManagement::checkAllNotification(int64_t type) {
  removeAllNotification();
  auto self = sharedAs<NLRawNetWorkManagement>();
  std::weak_ptr<NLRawNetWorkManagement> weak = self;
  const char* name = (type == 2 || type == 3) ? fnd::UIApplicationDidEnterBackgroundNotification
                                              : fnd::UIApplicationWillResignActiveNotification;
  fnd::NotificationCenter::defaultCenter().addObserver(self, name, nullptr, [weak](const fnd::Notification&) {
    if (auto mgr = weak.lock()) mgr->willResignActiveNotif();
  });
}

void NLRawNetWorkManagement::removeAllNotification() {
  auto& center = fnd::NotificationCenter::defaultCenter();
  center.removeObserver(this, fnd::UIApplicationDidEnterBackgroundNotification);
  center.removeObserver(this, fnd::UIApplicationWillResignActiveNotification);
}

void NLRawNetWorkManagement::doNetAliveTimeoutAction(const std::shared_ptr<CMAsyncSocket>& sock) {
  if (sock && sock == m_rawNetwork) m_rawNetwork->endInstance();
}

// ---- requests ----

void NLRawNetWorkManagement::AddToRequestQueue(const Value& msgDic) {
  auto d = delegate();
  if (!d || !msgDic.isDictionary()) return;
  if (!d->rawNetIsValidPackage(*this, msgDic)) return;
  bool made = false;
  bool send = true;
  // Framed and queued as one step: the packet's sequence numbers are drawn when it is framed,
  // and the peer expects them in the order the packets arrive, so no request framed on another
  // thread may be queued between the two.
  onQueue([&] {
    made = d->rawNetMakeRequsetData(*this, msgDic);
    if (!made) return;
    m_requestGroups.append(msgDic);
    // A trade request waits for the answer (or time-out) of the one before it.
    if (_isWTRequest(msgDic["ReqData"]) && m_requestGroups.count() > 1) send = false;
  });
  if (!made) {
    CMLOG(CMLogLevelDebug, "!!! 组装请求包失败。istrade:%d", isTrade_.load());
    // A request that cannot be framed (a body too long for its length field, say) never goes
    // out; its requester is told so at once instead of waiting for ever.
    markRequestFailed(msgDic, 0, kMakeRequestFailedMsg);
    if (answers(d, Op::NotifyResponsed)) d->notifyNLRawNetworkResponsedObject(msgDic);
    return;
  }
  if (send) SendQueueRequest();
}

void NLRawNetWorkManagement::SendQueueRequest() {
  onQueue([&] {
    if (m_requestGroups.count() == 0) return;
    Value msg;
    for (const Value& item : m_requestGroups.items()) {
      if (item["ReqData"]["reqTime"].doubleValue() <= 0.00001) {
        msg = item;
        break;
      }
    }
    Value request = msg["ReqData"];
    if (!request.isDictionary() || request.count() == 0) return;
    const double now = fnd::Clock::wall();
    const double before = request["reqTime"].doubleValue();
    CMLOG(CMLogLevelDebug, "发送网络请求: reqNo:%d seqNo:%d timeVal:%f passTime:%f", request["reqType"].intValue(),
          request["seqID"].intValue(), before, now - before);
    request.set("reqTime", now);
    const Value package = request["packageData"];
    const bool expectsAnswer = !request["isNoResponse"].boolValue();
    if (expectsAnswer) {
      // Armed before the packet leaves: the time-out counts from the send even when the answer
      // (or a clock moved by whoever watches the peer) comes before this thread goes on.
      if (isTrade_.load()) {
        CMLOG(CMLogLevelWarn, "--为发送包设置超时:%f seqid:%@ thread:%@", rspTimeOut_.load(), request["seqID"],
              fnd::Thread::isMainThread() ? "main" : "background");
      }
      std::weak_ptr<NLRawNetWorkManagement> weak = sharedAs<NLRawNetWorkManagement>();
      fnd::DispatchQueue::globalQueue(fnd::DispatchQueue::Priority::Default).after(rspTimeOut_.load(), [weak, msg, now] {
        if (auto mgr = weak.lock()) mgr->responsePackageTimeOutAction(msg, now);
      });
    }
    // A packet the socket gives up is answered through rawNetworkSendDataRemovedInThread.
    const bool accepted = m_rawNetwork->sendNetAsk(package.bytes());

    if (isTrade_.load() && request["NeedParserRspData"].intValue() == 1) {
      std::function<void(const Value&)> hook;
      {
        std::lock_guard lock(hookMutex_);
        hook = tradeRequestSentHook_;
      }
      if (hook) hook(msg);
    }
    auto d = delegate();
    if (allowLogInfo_.load() && accepted && answers(d, Op::LogInfo)) {
      d->rawNetWorkLogInfo(*this, package.bytes(), request, 0);
    }
    if (!expectsAnswer) {
      // Forgotten as soon as it is queued on the socket; it never times out.
      auto* items = m_requestGroups.mutableItems();
      items->erase(std::find_if(items->begin(), items->end(), [&](const Value& v) { return v.sameAs(msg); }));
      return;
    }
  });
}

void NLRawNetWorkManagement::failDroppedRequest(const Bytes& packet) {
  // Like a time-out: the request leaves the table, and an answer being delivered meanwhile goes
  // first.
  std::weak_ptr<NLRawNetWorkManagement> weak = sharedAs<NLRawNetWorkManagement>();
  Value msg;
  bool deferred = false;
  onQueue([&] {
    auto* items = m_requestGroups.mutableItems();
    auto it = std::find_if(items->begin(), items->end(), [&](const Value& v) {
      const Value request = v["ReqData"];
      return request["reqTime"].doubleValue() > 0.00001 && request["packageData"].bytes() == packet;
    });
    if (it == items->end()) return;  // a request that expects no answer, or one already answered
    msg = *it;
    items->erase(it);
    std::function<void()> end = [weak, msg] {
      if (auto mgr = weak.lock()) mgr->answerDroppedRequest(msg);
    };
    deferred = deferWhileDelivered(msg, end);
  });
  if (msg.isDictionary() && !deferred) answerDroppedRequest(msg);
}

void NLRawNetWorkManagement::answerDroppedRequest(const Value& msg) {
  markRequestFailed(msg, 5, kTooManyRequestsDomain);
  if (auto d = delegate(); answers(d, Op::NotifyResponsed)) d->notifyNLRawNetworkResponsedObject(msg);
  // A trade request that was next in turn lets the following one go.
  if (_isWTRequest(msg["ReqData"])) SendQueueRequest();
}

void NLRawNetWorkManagement::responsePackageTimeOutAction(const Value& msgDic, double reqTime) {
  // The time-out acts only on the very request it was armed for, still in the table and not yet
  // resent. It takes the whole request out (a group's remaining answers will not come either),
  // so that a late answer finds nothing and the request is answered once.
  std::weak_ptr<NLRawNetWorkManagement> weak = sharedAs<NLRawNetWorkManagement>();
  std::function<void()> end = [weak, msgDic] {
    auto mgr = weak.lock();
    if (!mgr) return;
    markRequestFailed(msgDic, 2, kTimeOutMsg);
    if (auto d = mgr->delegate(); mgr->answers(d, Op::NotifyResponsed)) d->notifyNLRawNetworkResponsedObject(msgDic);
    if (mgr->isTrade()) {
      CMLOG(CMLogLevelWarn, "网络数据请求超时-超时时间:%f seqid:%@ thread:%@", mgr->rspTimeOut(),
            msgDic["ReqData"]["seqID"], "global");
    }
    if (_isWTRequest(msgDic["ReqData"])) mgr->SendQueueRequest();
  };
  bool found = false;
  bool deferred = false;
  onQueue([&] {
    auto* items = m_requestGroups.mutableItems();
    auto it = std::find_if(items->begin(), items->end(), [&](const Value& v) {
      return v.sameAs(msgDic) && v["ReqData"]["reqTime"].doubleValue() == reqTime;
    });
    if (it == items->end()) return;
    items->erase(it);
    found = true;
    deferred = deferWhileDelivered(msgDic, end);
  });
  if (found && !deferred) end();
}

bool NLRawNetWorkManagement::deferWhileDelivered(const Value& msg, std::function<void()>& end) {
  for (BeingDelivered& item : beingDelivered_) {
    if (!item.msg.sameAs(msg)) continue;
    // Only one party can take a request out of the table, so at most one end waits here.
    item.end = std::move(end);
    return true;
  }
  return false;
}

void NLRawNetWorkManagement::finishDelivery(const Value& msg) {
  std::function<void()> end;
  onQueue([&] {
    auto it = std::find_if(beingDelivered_.begin(), beingDelivered_.end(),
                           [&](const BeingDelivered& item) { return item.msg.sameAs(msg); });
    if (it == beingDelivered_.end()) return;
    end = std::move(it->end);
    beingDelivered_.erase(it);
  });
  if (end) end();
}

void NLRawNetWorkManagement::endAllRequests(uint64_t flag, const char* text) {
  // The table is taken out first, so that no request is answered twice.
  std::vector<Value> now;
  std::weak_ptr<NLRawNetWorkManagement> weak = sharedAs<NLRawNetWorkManagement>();
  onQueue([&] {
    for (const Value& msg : m_requestGroups.items()) {
      std::function<void()> end = [weak, msg, flag, text] {
        auto mgr = weak.lock();
        if (!mgr) return;
        markRequestFailed(msg, flag, text);
        if (auto d = mgr->delegate(); mgr->answers(d, Op::NotifyResponsed)) d->notifyNLRawNetworkResponsedObject(msg);
        CMLOG(CMLogLevelDebug, "网络连接超时或错误 notifyNLRawNetworkResponsedObject");
      };
      if (!deferWhileDelivered(msg, end)) now.push_back(msg);
    }
    m_requestGroups.removeAll();
  });
  auto d = delegate();
  for (const Value& msg : now) {
    markRequestFailed(msg, flag, text);
    if (answers(d, Op::NotifyResponsed)) d->notifyNLRawNetworkResponsedObject(msg);
    CMLOG(CMLogLevelDebug, "网络连接超时或错误 notifyNLRawNetworkResponsedObject");
  }
}

bool NLRawNetWorkManagement::removeRequestData(int64_t seqID) {
  bool found = false;
  onQueue([&] {
    auto* items = m_requestGroups.mutableItems();
    auto it = std::find_if(items->begin(), items->end(),
                           [&](const Value& v) { return v["ReqData"]["seqID"].intValue() == seqID; });
    if (it == items->end()) return;
    found = true;
    Value request = (*it)["ReqData"];
    const int64_t count = request["reqRetainCount"].intValue();
    request.set("reqRetainCount", Value(count - 1));
    if (count <= 1) items->erase(it);
  });
  return found;
}

void NLRawNetWorkManagement::notifyResponsedAllObjectsWhenRequestErr(uint64_t flag, bool notify) {
  if (notify) endAllRequests(flag, kSocketErrorMsg);
}

void NLRawNetWorkManagement::clearRequestDataIsSended(bool answer) {
  if (answer) {
    endAllRequests(5, kSocketErrorMsg);
  } else {
    onQueue([&] { m_requestGroups.removeAll(); });
  }
  auto d = delegate();
  if (answers(d, Op::NotifyRemoveAllRequest)) d->notifyNLRawNetworkRemoveAllRequest(*this, 0);
}

void NLRawNetWorkManagement::ClearRequestGroups() {
  clearRequestDataIsSended(true);
  if (isTrade_.load()) cleanRecvDataCache();
}

void NLRawNetWorkManagement::cleanRecvDataCache() {
  std::lock_guard lock(recvMutex_);
  m_tempNetData.clear();
}

void NLRawNetWorkManagement::willResignActiveNotif() { clearRequestDataIsSended(true); }

// ---- socket events ----

void NLRawNetWorkManagement::rawNetworkInThreadDidConnectToHostPort(CMAsyncSocket& sock, const std::string& host,
                                                                    uint16_t port) {
  if (port == 0 || host.empty()) return;
  auto d = delegate();
  if (answers(d, Op::DidConnectToHost)) {
    d->rawNetWorkDidConnectToHost(*this, Value::dictionary({{"host", Value(host)}, {"port", Value(unsigned(port))}}));
  }
}

void NLRawNetWorkManagement::rawNetworkInThreadWillDisconnectWithError(CMAsyncSocket& sock, int64_t errorCode) {
  // 1-2. Every waiting request is answered once with the code and leaves the table.
  // The socket's code is the answer's flag, except 1 (every connect attempt failed), which would
  // read as success: the requests fail as their connection did (flag 5).
  endAllRequests(errorCode == 1 ? 5 : static_cast<uint64_t>(errorCode), kSocketErrorMsg);
  auto d = delegate();
  std::weak_ptr<NLRawNetWorkManagement> weak = sharedAs<NLRawNetWorkManagement>();
  fnd::DispatchQueue::mainQueue().async([weak] {
    auto mgr = weak.lock();
    if (!mgr) return;
    auto del = mgr->delegate();
    if (mgr->answers(del, Op::NotifyRemoveAllRequest)) del->notifyNLRawNetworkRemoveAllRequest(*mgr, 0);
    if (mgr->isTrade()) mgr->cleanRecvDataCache();
  });

  // 3. Stop the socket.
  CMLOG(CMLogLevelInfo, "%@ errorCode", "rawNetworkInThreadWillDisconnectWithError");
  disConnect();

  // 4. Tell the channel.
  if (!answers(d, Op::ConnectionErr)) return;
  if (const auto data = m_rawNetwork->requestData(); data && data->serverInfo) {
    curSvrCount_.store(m_rawNetwork->changeConnTimes(data->serverInfo->serverAddr(), data->serverInfo->port()));
  }
  if (curSvrCount_.load() <= 0) {
    d->rawNetWorkConnectionErr(*this, NLNetworkError::create(kNoServerDomain, 11));
    return;
  }
  switch (errorCode) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
    case 9:
    case 10:
    case 11:
    case 12:
      d->rawNetWorkConnectionErr(*this, NLNetworkError::create(kConnectErrorDomain, errorCode));
      break;
    default:
      break;
  }
}

void NLRawNetWorkManagement::rawNetworkInThreadDidRecvData(CMAsyncSocket& sock, const Bytes& data) {
  recvBytes_.fetch_add(data.size());
  auto d = delegate();
  // The whole packets are cut out of the buffer under its lock and handed over after it, from
  // one run of bytes with their lengths: one copy of the run per receive, and one packet
  // buffer reused for every packet.
  Bytes run;
  std::vector<size_t> lengths;
  bool hostile = false;
  {
    std::lock_guard lock(recvMutex_);
    m_tempNetData.insert(m_tempNetData.end(), data.begin(), data.end());
    if (!d) return;
    const uint8_t* bytes = m_tempNetData.data();
    const size_t size = m_tempNetData.size();
    const uint64_t limit = maxPacketLength_.load();
    size_t pos = 0;
    while (pos < size) {
      uint64_t headerLength = 0;
      uint64_t dataLength = 0;
      if (!d->rawNetHeaderLengths(*this, bytes + pos,
                                  std::min(nl_raw_network_management_detail::kHeaderPeekBytes, size - pos),
                                  headerLength, dataLength) ||
          headerLength == 0) {
        // Bytes that never show a header cannot be waited for without limit either.
        hostile = size - pos > limit;
        break;
      }
      if (headerLength > limit || dataLength > limit - headerLength) {
        hostile = true;
        break;
      }
      const uint64_t n = headerLength + dataLength;
      if (size - pos < n) break;
      lengths.push_back(static_cast<size_t>(n));
      pos += static_cast<size_t>(n);
    }
    if (hostile) {
      // A length field beyond any packet of the protocol (a 9-byte header can announce 4 GiB):
      // waiting for its bytes would grow the buffer without bound, and the stream can no longer
      // be cut. The packets before it are still handed over; the rest is dropped.
      m_tempNetData.resize(pos);
    }
    if (pos == size) {
      run.swap(m_tempNetData);
    } else if (pos > 0) {
      run.assign(m_tempNetData.begin(), m_tempNetData.begin() + static_cast<ptrdiff_t>(pos));
      m_tempNetData.erase(m_tempNetData.begin(), m_tempNetData.begin() + static_cast<ptrdiff_t>(pos));
    }
  }
  Bytes packet;
  size_t offset = 0;
  for (size_t n : lengths) {
    packet.assign(run.begin() + static_cast<ptrdiff_t>(offset), run.begin() + static_cast<ptrdiff_t>(offset + n));
    offset += n;
    parseNetDataByLength(d, packet);
  }
  if (hostile) {
    CMLOG(CMLogLevelError, "收到的数据包长度超出上限(%llu字节), 断开连接", static_cast<unsigned long long>(maxPacketLength_.load()));
    // The connection is dropped as after a failed receive: what was in flight is answered.
    rawNetworkInThreadWillDisconnectWithError(sock, 10);
    return;
  }
  if (sock.isThreadStatus()) SendQueueRequest();
}

bool NLRawNetWorkManagement::parseNetDataByLength(const Bytes& packet) { return parseNetDataByLength(delegate(), packet); }

bool NLRawNetWorkManagement::parseNetDataByLength(const std::shared_ptr<NLRawNetWorkManagementDelegate>& d,
                                                  const Bytes& packet) {
  if (!d) {
    std::weak_ptr<NLRawNetWorkManagement> weak = sharedAs<NLRawNetWorkManagement>();
    fnd::DispatchQueue::mainQueue().async([weak] {
      if (auto mgr = weak.lock()) mgr->clearRequestDataIsSended(true);
    });
    return false;
  }
  if (d->rawNetIsPushData(*this, packet)) {
    CMLOG(CMLogLevelDebug, "---接收到推送数据");
    const bool parse = answers(d, Op::Response);
    const bool notify = answers(d, Op::NotifyPushResponsed);
    if (!parse && !notify) return true;
    const Value msg = Value::dictionary({{"RspData", Value::dictionary()}});
    if (parse) d->responseNLRawNetWorkManagement(*this, packet, msg);
    if (notify) d->notifyNLRawNetworkPushResponsedObject(*this, msg);
    return true;
  }
  CMLOG(CMLogLevelDebug, "---接收到非推送数据");
  const int32_t tag = d->packageTag(*this, packet);

  // Claim the request on the queue: the answer is counted off at once and the last expected
  // answer takes the request out of the table, so that its time-out (or a connection failure)
  // cannot answer it a second time and nothing is written into it after its delivery. A group
  // that expects further answers stays in the table, marked as being delivered until this
  // answer has been: whoever ends it meanwhile leaves the delivery of its end to this thread.
  Value found;
  int64_t retain = 0;
  onQueue([&] {
    auto* items = m_requestGroups.mutableItems();
    auto it = tag < 0 ? items->begin() : std::find_if(items->begin(), items->end(), [&](const Value& v) {
      return v["ReqData"]["seqID"].intValue() == tag;
    });
    if (it == items->end()) return;
    found = *it;
    Value request = found["ReqData"];
    retain = request["reqRetainCount"].intValue();
    request.set("reqRetainCount", Value(retain - 1));
    if (retain <= 1) {
      items->erase(it);
    } else {
      beingDelivered_.push_back({found, {}});
    }
  });
  if (!found) {
    CMLOG(CMLogLevelDebug, ">>>请求列表中没有对应的请求序号 recv data len:%d packageTag:%d", packet.size(), tag);
    return false;
  }

  // The answer is handled off the queue and writes into its request and response: it gets
  // containers of its own, as a group that waits for further answers stays in the table, where
  // the queue reads it meanwhile.
  const Value msg = found.deepCopy();
  Value request = msg["ReqData"];
  Value response = msg["RspData"];
  if (allowLogInfo_.load() && answers(d, Op::LogInfo)) d->rawNetWorkLogInfo(*this, packet, request, 1);

  const Value virud = request["virudReqData"];
  if (virud.isDictionary()) {
    const auto keys = nl_raw_network_management_detail::sortedGroupKeys(virud);
    const int64_t k = static_cast<int64_t>(keys.size());
    const int64_t index = k - retain;
    if (index >= 0 && index < k) {
      // The items share one response: the reply object of the item before must not pass for
      // this one's (an empty answer sets none).
      if (index > 0) response.remove(Value("RspMetaData"));
      response.set("CurVirudItemTag", keys[static_cast<size_t>(index)]);
      response.set("VirudCompletion", Value(retain == 1 ? 1 : 0));
    }
  }

  if (d->rawNetResponseValidPackage(*this, packet, msg)) {
    if (answers(d, Op::Response)) d->responseNLRawNetWorkManagement(*this, packet, msg);
    CMLOG(CMLogLevelDebug, "对应数据接口解析处理完毕");
    if (answers(d, Op::NotifyResponsed)) d->notifyNLRawNetworkResponsedObject(msg);
    CMLOG(CMLogLevelDebug, "通知对应接收模块，数据回收并处理完毕");
  } else {
    response.set("responseFlag", Value(4u));
    if (answers(d, Op::NotifyResponsed)) d->notifyNLRawNetworkResponsedObject(msg);
  }
  if (retain > 1) finishDelivery(found);
  return true;
}

void NLRawNetWorkManagement::rawNetworkDidSendDataInThread(CMAsyncSocket& sock, uint64_t dataLen) {
  sendBytes_.fetch_add(dataLen);
}

void NLRawNetWorkManagement::rawNetworkSendDataRemovedInThread(CMAsyncSocket& sock, const Bytes& packet) {
  failDroppedRequest(packet);
}

}  // namespace yrk
