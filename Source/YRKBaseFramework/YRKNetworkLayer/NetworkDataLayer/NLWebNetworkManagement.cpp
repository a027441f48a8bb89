/*
 * Sends queued request messages in table order as HTTP POSTs through libcurl and hands their
 * answers or failures to a delegate. NLWebNetwork runs one blocking exchange on the calling thread
 * and raises its events into NLWebNetworkManagement before sendData returns. The manager reserves
 * the network by clearing m_isNetIdle and leaves the request in its table while the exchange runs.
 * The event that ends the exchange sets the flag again, and the loop in SendQueueRequest goes on
 * to the next request. The table, the receive buffer, inFlight_ and the idle flag are guarded by
 * mutex_, which is released before the delegate is called.
 */
#include "NLWebNetworkManagement.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "CMLogMessage.h"
#include "Foundation/Clock.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"

namespace yrk {

using fnd::Bytes;
using fnd::Value;
using WebOp = NLWebNetWorkManagementDelegate::Operation;

namespace nl_web_network_management_detail {

// Upper bound in bytes for one didWebNetworkRecvData call; onWrite cuts larger libcurl buffers
// down to it.
constexpr size_t kPieceSize = 1024;

// The manager whose exchange runs on this thread: a send asked for from inside its events waits
// until the exchange has returned instead of nesting another one.
thread_local const NLWebNetworkManagement* tl_exchangeOwner = nullptr;

// Each NLWebNetwork constructor calls this, so the global set-up precedes the first easy handle.
// call_once makes concurrent first constructions wait until the set-up has finished.
void globalCurlInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// One exchange's state, seen by the libcurl callbacks.
struct Exchange {
  NLWebNetwork* sender = nullptr;
  // A strong reference taken once when the exchange starts: the receiver stays alive until
  // sendData returns, and a delegate set meanwhile takes effect with the next exchange.
  std::shared_ptr<NLWebNetworkDelegate> delegate;
  // Points at the sender's abandoned_ flag, which can be set from inside an event, so live() has
  // to be asked again after each callback.
  const std::atomic<bool>* abandoned = nullptr;
  size_t bodySize = 0;
  // Starts at the construction time, so the inactivity limit also runs while nothing has been
  // transferred yet.
  std::chrono::steady_clock::time_point lastActivity = std::chrono::steady_clock::now();
  uint64_t headerOut = 0;
  uint64_t dataOut = 0;
  bool sentReported = false;

  bool live() const { return !abandoned->load(); }

  // The request is out: its length, then the open event.
  void reportSent() {
    // Called from onDebug, from onWrite and after a successful end, whichever comes first; the
    // flag keeps the two events from being raised twice.
    if (sentReported) return;
    sentReported = true;
    if (live() && delegate)
      delegate->didWebNetworkHasSendBytesLength(*sender, static_cast<uint32_t>(headerOut + dataOut));
    // The length event above may abandon the exchange, as it does for a request with isNoResponse,
    // so liveness is tested a second time and the open event is then left out.
    if (live() && delegate) delegate->didWebNetworkOpenCompleted(*sender);
  }
};

// Watches the traffic to learn when the whole request has gone out, which libcurl does not report
// as an event of its own.
int onDebug(CURL*, curl_infotype type, char*, size_t size, void* user) {
  auto* ex = static_cast<Exchange*>(user);
  // CURLINFO_TEXT is libcurl's own commentary, not traffic. Counting it as activity would put off
  // the inactivity time-out although the peer stays silent.
  if (type != CURLINFO_TEXT) ex->lastActivity = std::chrono::steady_clock::now();
  if (type == CURLINFO_HEADER_OUT) ex->headerOut += size;
  if (type == CURLINFO_DATA_OUT) ex->dataOut += size;
  // Sent means that headers went out and at least bodySize bytes followed. With a body of 3000
  // bytes and 150 header bytes, the report comes once dataOut reaches 3000 and gives 3150; with an
  // empty body the headers alone are enough.
  if ((type == CURLINFO_HEADER_OUT || type == CURLINFO_DATA_OUT) && ex->headerOut > 0 && ex->dataOut >= ex->bodySize) {
    ex->reportSent();
  }
  return 0;
}

// Passes answer bytes on in pieces: 2500 bytes arrive as 1024, 1024 and 452. The loop stops
// between pieces once the exchange is abandoned.
size_t onWrite(char* data, size_t size, size_t count, void* user) {
  auto* ex = static_cast<Exchange*>(user);
  const size_t total = size * count;
  ex->lastActivity = std::chrono::steady_clock::now();
  // The server may answer before the whole body has been counted, so the sent and open events are
  // forced out here to keep them ahead of the first data.
  ex->reportSent();
  for (size_t off = 0; off < total && ex->live(); off += kPieceSize) {
    const size_t n = std::min(kPieceSize, total - off);
    const Bytes piece(reinterpret_cast<const uint8_t*>(data) + off, reinterpret_cast<const uint8_t*>(data) + off + n);
    if (ex->delegate) ex->delegate->didWebNetworkRecvData(*ex->sender, piece);
  }
  return ex->live() ? total : 0;  // 0 ends an abandoned exchange
}

// The stream error code for a failed exchange: -1001 for a time-out, 2 when the connection could
// not be opened, -1005 when it broke, -1011 for an answer that is no HTTP.
int32_t streamErrorCode(CURLcode rc) {
  switch (rc) {
    case CURLE_OPERATION_TIMEDOUT:
      return NLWebNetwork::kErrTimedOut;
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
      return 2;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_TOO_MANY_REDIRECTS:
      return NLWebNetwork::kErrBadResponse;
    default:
      return NLWebNetwork::kErrConnectionLost;
  }
}

// A failed request expects no more answers.
void markFailed(const Value& msgDic, uint64_t flag, const char* text) {
  Value request = msgDic["ReqData"];
  if (request.isDictionary()) request.set("reqRetainCount", Value(0));
  NLRawNetWorkManagement::markRequestFailed(msgDic, flag, text);
}

}  // namespace nl_web_network_management_detail

namespace webdetail = nl_web_network_management_detail;

// ---- NLWebNetwork ----

NLWebNetwork::NLWebNetwork() { webdetail::globalCurlInit(); }
NLWebNetwork::~NLWebNetwork() = default;

// Blocks until the exchange is over. A timeout of 0 or less switches the inactivity limit off,
// while connectTimeout still bounds the connection phase. Unless the exchange is abandoned or
// there is no delegate, it ends with exactly one of didWebNetworkEndRecvData and
// didWebNetworkRecvErrMsg.
void NLWebNetwork::sendData(const Bytes& body, double timeout, double connectTimeout) {
  // This return raises no event, so a caller waiting for one needs a valid address first.
  // SendQueueRequest gets it from setWebNetWorkServerAddr, which accepts only a non-empty host and
  // a port from 1 to 65535.
  if (httpAddr_.empty() || httpPort_ == 0) return;
  // Clears what the previous exchange left behind; an abandon call made before this point has no
  // effect on the new exchange.
  abandoned_.store(false);
  // A colon in the host means an IPv6 literal, which a URL needs in brackets so that its colons
  // are not taken for the port separator.
  const std::string host = httpAddr_.find(':') != std::string::npos ? "[" + httpAddr_ + "]" : httpAddr_;
  const std::string url = "http://" + host + ":" + std::to_string(unsigned(httpPort_));

  webdetail::Exchange ex;
  ex.sender = this;
  ex.delegate = delegate();
  ex.abandoned = &abandoned_;
  ex.bodySize = body.size();

  CURL* curl = curl_easy_init();
  if (!curl) {
    if (ex.delegate) ex.delegate->didWebNetworkRecvErrMsg(*this, NLNetworkError::create(kErrorDomain, 2));
    return;
  }
  // No header of our own beyond what the request needs: no form content type, no 100-continue.
  curl_slist* headers = nullptr;
  // A header name followed by a colon and no value tells libcurl to leave that header out.
  headers = curl_slist_append(headers, "Expect:");
  headers = curl_slist_append(headers, "Content-Type:");
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_POST, 1L);
  // libcurl does not copy POSTFIELDS, so body has to stay unchanged until the handle is cleaned
  // up; the blocking call ensures it outlives the exchange. An empty body passes "" because a null
  // pointer would make libcurl ask the read callback for data.
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.empty() ? "" : reinterpret_cast<const char*>(body.data()));
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_PROXY, "");  // never the environment's proxy
  // Keeps libcurl from using signals for its time-outs, which matters because exchanges may run on
  // any thread.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // Without a limit of its own the connection would be waited for as long as libcurl's default
  // (minutes), even for an exchange that expects no answer.
  const double connectLimit = connectTimeout > 0 ? connectTimeout : timeout;
  if (connectLimit > 0) {
    // Rounded up because 0 ms would select libcurl's default: a limit of 0.0004 s becomes 1 ms
    // instead of 0.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::ceil(connectLimit * 1000)));
  }
  // libcurl calls the debug function only in verbose mode, so without this line neither the sent
  // bytes nor the activity times would be tracked.
  curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
  curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, &webdetail::onDebug);
  curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &ex);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &webdetail::onWrite);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &ex);

  // Driven here rather than by curl_easy_perform, so that the read time-out is an inactivity
  // limit measured to the tenth of a second and an abandoned exchange ends at once.
  CURLM* multi = curl_multi_init();
  curl_multi_add_handle(multi, curl);
  CURLcode rc = CURLE_OK;
  bool timedOut = false;
  int running = 1;
  while (running > 0) {
    if (curl_multi_perform(multi, &running) != CURLM_OK) {
      rc = CURLE_RECV_ERROR;
      break;
    }
    if (running == 0 || !ex.live()) break;
    // Measures the time since the last traffic, not the total duration: a long answer may take any
    // time as long as no gap exceeds the limit.
    if (timeout > 0 && std::chrono::steady_clock::now() - ex.lastActivity > std::chrono::duration<double>(timeout)) {
      timedOut = true;
      break;
    }
    // Waits for socket activity for at most 50 ms, so the abandon flag and the time-out are looked
    // at regularly even when the peer is silent.
    curl_multi_poll(multi, nullptr, 0, 50, nullptr);
  }
  // The transfer's own result is available only once it has finished; after an early break rc
  // keeps the value set in the loop or is replaced by the time-out below.
  if (running == 0) {
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
      if (msg->msg == CURLMSG_DONE) rc = msg->data.result;
    }
  }
  if (timedOut) rc = CURLE_OPERATION_TIMEDOUT;
  // The easy handle leaves the multi handle before either is cleaned up, and the header list is
  // freed last because the easy handle refers to it until then.
  curl_multi_remove_handle(multi, curl);
  curl_multi_cleanup(multi);
  curl_easy_cleanup(curl);
  curl_slist_free_all(headers);

  // An abandoned exchange ends silently: whoever abandoned it has already settled the request and
  // must not receive a second outcome.
  if (!ex.live() || !ex.delegate) return;
  // CURLE_OK speaks of the transfer only. An HTTP error status ends up here as well, since
  // CURLOPT_FAILONERROR is not set.
  if (rc == CURLE_OK) {
    // An answer without a body does not pass through onWrite, so the sent events are made up for
    // here, before the end event. They may abandon the exchange, hence the next check.
    ex.reportSent();
    if (ex.live()) ex.delegate->didWebNetworkEndRecvData(*this);
  } else {
    CMLOG(CMLogLevelWarn, "web exchange with %@ failed: %@", url, curl_easy_strerror(rc));
    ex.delegate->didWebNetworkRecvErrMsg(*this, NLNetworkError::create(kErrorDomain, webdetail::streamErrorCode(rc)));
  }
}

// ---- NLWebNetworkManagement ----

std::shared_ptr<NLWebNetworkManagement> NLWebNetworkManagement::create() {
  // Construction takes two steps because init needs a shared_ptr that already owns the object,
  // which does not exist inside the constructor.
  auto mgr = std::make_shared<NLWebNetworkManagement>(PrivateTag{});
  mgr->init();
  return mgr;
}

NLWebNetworkManagement::NLWebNetworkManagement(PrivateTag)
    : m_webNetwork(std::make_shared<NLWebNetwork>()),
      m_requestGroups(Value::array()),
      random_(static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count())) {}

void NLWebNetworkManagement::init() {
  auto self = sharedAs<NLWebNetworkManagement>();
  m_webNetwork->setDelegate(std::weak_ptr<NLWebNetworkDelegate>(std::shared_ptr<NLWebNetworkDelegate>(self)));
  // The observer block holds only a weak pointer; a strong one would let the notification centre
  // keep the manager alive and its destructor from running.
  std::weak_ptr<NLWebNetworkManagement> weak = self;
  fnd::NotificationCenter::defaultCenter().addObserver(self, fnd::UIApplicationWillResignActiveNotification, nullptr,
                                                       [weak](const fnd::Notification&) {
                                                         if (auto mgr = weak.lock()) mgr->willResignActive();
                                                       });
}

NLWebNetworkManagement::~NLWebNetworkManagement() {
  fnd::NotificationCenter::defaultCenter().removeObserver(this);
  m_webNetwork->setDelegate({});
}

std::shared_ptr<NLWebNetWorkManagementDelegate> NLWebNetworkManagement::delegate() const {
  // The weak pointer is locked under the mutex, but callers use the resulting strong pointer after
  // it is released, so a delegate may call setDelegate from a callback.
  std::lock_guard lock(delegateMutex_);
  return delegate_.lock();
}

void NLWebNetworkManagement::setDelegate(std::weak_ptr<NLWebNetWorkManagementDelegate> delegate) {
  std::lock_guard lock(delegateMutex_);
  delegate_ = std::move(delegate);
}

// Asked before the optional delegate calls; a null delegate answers nothing. The package checks,
// webNetMakeRequsetData and webNetIsPushData are called without it, so a delegate has to support
// those.
bool NLWebNetworkManagement::answers(const std::shared_ptr<NLWebNetWorkManagementDelegate>& d, WebOp op) const {
  return d && d->respondsToOperation(op);
}

int32_t NLWebNetworkManagement::connServerIndex() const {
  std::lock_guard lock(mutex_);
  return m_connServerIndex;
}

bool NLWebNetworkManagement::isNetIdle() const {
  std::lock_guard lock(mutex_);
  return m_isNetIdle;
}

size_t NLWebNetworkManagement::requestCount() const {
  std::lock_guard lock(mutex_);
  return m_requestGroups.count();
}

// ---- servers ----

void NLWebNetworkManagement::setMarketServerInfo(const Value& list) {
  std::lock_guard lock(mutex_);
  marketServerInfo_ = list;
  // An index of -1 means that no server is current, which makes the next pick random. The failure
  // count restarts too, since it was gathered with the old list.
  m_connServerIndex = -1;
  currentRequestTimes_.store(0);
}

Value NLWebNetworkManagement::marketServerInfo() const {
  std::lock_guard lock(mutex_);
  return marketServerInfo_;
}

void NLWebNetworkManagement::removeCurrentServer() {
  std::lock_guard lock(mutex_);
  // The index can be -1 when no server has been chosen, so the range is checked before the cast to
  // size_t.
  if (m_connServerIndex >= 0 && static_cast<size_t>(m_connServerIndex) < marketServerInfo_.count()) {
    marketServerInfo_.removeAt(static_cast<size_t>(m_connServerIndex));
  }
  m_connServerIndex = -1;
  currentRequestTimes_.store(0);
}

void NLWebNetworkManagement::clearServerAddress() {
  std::lock_guard lock(mutex_);
  marketServerInfo_.removeAll();
  m_connServerIndex = -1;
  currentRequestTimes_.store(0);
}

// Chooses the server for one exchange, so successive exchanges walk through the list. The first
// pick is random and later ones advance by one with wrap-around: with three servers, index 2 is
// followed by 0. An empty list or an unusable entry resets the index to -1, reports code 11 and
// returns false.
bool NLWebNetworkManagement::setWebNetWorkServerAddr() {
  {
    std::lock_guard lock(mutex_);
    const size_t n = marketServerInfo_.count();
    if (n > 0) {
      size_t index;
      if (m_connServerIndex < 0) {
        index = random_() % n;
      } else {
        index = static_cast<size_t>(m_connServerIndex) + 1;
        if (index >= n) index = 0;
      }
      const Value entry = marketServerInfo_.at(index);
      const std::string host = entry["host"].str();
      const int64_t port = entry["port"].intValue();
      if (!host.empty() && port > 0 && port <= 0xFFFF) {
        m_connServerIndex = static_cast<int32_t>(index);
        m_webNetwork->setHttpAddr(host);
        m_webNetwork->setHttpPort(static_cast<uint16_t>(port));
        return true;
      }
    }
    m_connServerIndex = -1;
  }
  // Reached after the inner scope has released mutex_, so the delegate may call back into the
  // manager.
  auto d = delegate();
  if (answers(d, WebOp::ConnectionErr)) d->webNetWorkConnectionErr(*this, NLNetworkError::create(kNoServerDomain, 11));
  return false;
}

// ---- requests ----

void NLWebNetworkManagement::AddToRequestQueue(const Value& msgDic) {
  auto d = delegate();
  if (!d || !msgDic.isDictionary()) return;
  // A package the delegate rejects is dropped without any notification, unlike one whose data
  // cannot be made, which is answered below.
  if (!d->webNetIsValidPackage(*this, msgDic)) return;
  bool made = false;
  {
    // Making the data and appending the message form one step, so the table order matches the
    // order in which the packages were made even with several adding threads. mutex_ is taken
    // inside framingMutex_; keep that order in new code to avoid a deadlock.
    std::lock_guard framing(framingMutex_);
    made = d->webNetMakeRequsetData(*this, msgDic);
    if (made) {
      std::lock_guard lock(mutex_);
      m_requestGroups.append(msgDic);
    }
  }
  if (!made) {
    // Never sent: its requester is told at once instead of waiting for ever.
    webdetail::markFailed(msgDic, 0, NLRawNetWorkManagement::kMakeRequestFailedMsg);
    if (answers(d, WebOp::NotifyResponsed)) d->notifyNLWebNetWorkResponsedObject(msgDic);
    return;
  }
  SendQueueRequest();
}

// Runs exchanges on the calling thread until nothing asks for another. When a different thread
// holds the network, it returns at once and the request waits in the table for the running loop to
// reach it.
void NLWebNetworkManagement::SendQueueRequest() {
  // This thread is already inside an event of this manager's exchange. The wish is noted in
  // sendAgain_ and the loop further up the stack acts on it, so the stack does not grow with the
  // number of queued requests.
  if (webdetail::tl_exchangeOwner == this) {
    std::lock_guard lock(mutex_);
    sendAgain_ = true;
    return;
  }
  for (;;) {
    Value msg;
    {
      std::lock_guard lock(mutex_);
      // Cleared before the exchange starts, so that a true value found afterwards comes from a
      // send asked for since then.
      sendAgain_ = false;
      if (m_requestGroups.count() == 0 || !m_isNetIdle) return;
      msg = m_requestGroups.at(0);
      m_isNetIdle = false;  // reserved for this exchange
      inFlight_ = msg;
    }
    // Without a server the reservation is undone and the message stays in the table for a later
    // call; the delegate has already been told by setWebNetWorkServerAddr.
    if (!setWebNetWorkServerAddr()) {
      std::lock_guard lock(mutex_);
      m_isNetIdle = true;
      inFlight_ = Value();
      return;
    }
    const Value request = msg["ReqData"];
    // A request that expects no answer has no inactivity limit, but its connection is still
    // bounded by timeOutVal_ through the third argument of sendData.
    const double timeout = request["isNoResponse"].boolValue() ? -1.0 : timeOutVal_.load();
    // The former owner is saved and restored because an event of one manager may start an exchange
    // of another on the same thread.
    const auto* previous = webdetail::tl_exchangeOwner;
    webdetail::tl_exchangeOwner = this;
    m_webNetwork->sendData(request["packageData"].bytes(), timeout, timeOutVal_.load());
    webdetail::tl_exchangeOwner = previous;
    std::lock_guard lock(mutex_);
    // Set by an end event's own SendQueueRequest call or by a request added during an event. If
    // nothing asked, the loop ends even when the table is not empty.
    if (!sendAgain_) return;
  }
}

void NLWebNetworkManagement::ClearRequestGroups() {
  // The table is taken out first, so that no request is answered twice; each gets flag 5.
  Value taken;
  {
    // m_isNetIdle and inFlight_ are left alone, so a running exchange goes on. When it ends,
    // didWebNetworkEndRecvData no longer finds its request in the table and delivers the answer to
    // nobody.
    std::lock_guard lock(mutex_);
    taken = m_requestGroups.copy();
    m_requestGroups.removeAll();
    m_tempNetData.clear();
  }
  auto d = delegate();
  for (const Value& msg : taken.items()) {
    webdetail::markFailed(msg, 5, kErrorMsg);
    if (answers(d, WebOp::NotifyResponsed)) d->notifyNLWebNetWorkResponsedObject(msg);
  }
}

// Drops requests without notifying their requesters: the whole table, or just those older than the
// time-out plus one second. With a time-out of 10 and a clock of 1000 the limit is 989, so a
// reqTime of 988.9 goes and 989 stays. An entry without a numeric reqTime goes too.
void NLWebNetworkManagement::clearRequestDataIsSended(bool all) {
  std::lock_guard lock(mutex_);
  if (all) {
    m_requestGroups.removeAll();
    return;
  }
  const double limit = fnd::Clock::wall() - (timeOutVal_.load() + 1.0);
  auto* items = m_requestGroups.mutableItems();
  items->erase(std::remove_if(items->begin(), items->end(),
                              [&](const Value& msg) {
                                const Value t = msg["ReqData"]["reqTime"];
                                return !t.isNumber() || t.doubleValue() < limit;
                              }),
               items->end());
}

// Marks the requests as failed but does not take them out of the table, unlike ClearRequestGroups;
// with notify false the delegate hears nothing.
void NLWebNetworkManagement::notifyResponsedAllObjectsWhenRequestErr(uint64_t flag, bool notify) {
  Value all;
  {
    std::lock_guard lock(mutex_);
    all = m_requestGroups.copy();
  }
  auto d = delegate();
  for (const Value& msg : all.items()) {
    webdetail::markFailed(msg, flag, kErrorMsg);
    if (notify && answers(d, WebOp::NotifyResponsed)) d->notifyNLWebNetWorkResponsedObject(msg);
  }
}

// Counts one expected answer off the first request and removes it when none is left. A count of 2
// gives 1 and the request stays; the next call gives 0 and removes it. An empty table returns 0 as
// well.
int64_t NLWebNetworkManagement::removeRequestData() {
  std::lock_guard lock(mutex_);
  if (m_requestGroups.count() == 0) return 0;
  Value request = m_requestGroups.at(0)["ReqData"];
  const int64_t count = request["reqRetainCount"].intValue() - 1;
  request.set("reqRetainCount", Value(count));
  if (count <= 0) m_requestGroups.removeAt(0);
  return count;
}

void NLWebNetworkManagement::willResignActive() { ClearRequestGroups(); }

void NLWebNetworkManagement::reportConnectionErr(const std::string& domain, int64_t code) {
  auto d = delegate();
  if (answers(d, WebOp::ConnectionErr)) d->webNetWorkConnectionErr(*this, NLNetworkError::create(domain, code));
}

// ---- sender events ----

void NLWebNetworkManagement::didWebNetworkHasSendBytesLength(NLWebNetwork& sender, uint32_t sendDataLen) {
  // Raised from inside sendData for each request, so the bytes are counted before the early return
  // for those that expect an answer.
  sendBytes_.fetch_add(sendDataLen);
  Value first;
  {
    std::lock_guard lock(mutex_);
    first = inFlight_;
  }
  if (!first || !first["ReqData"]["isNoResponse"].boolValue()) return;
  // Delivered as soon as it is out; the rest of its exchange is dropped so that its late events
  // cannot mix with the next one.
  sender.abandonCurrentExchange();
  {
    std::lock_guard lock(mutex_);
    auto* items = m_requestGroups.mutableItems();
    // The request is looked up again instead of erasing the first entry, because the table may
    // have been cleared or changed since the exchange began.
    auto it = std::find_if(items->begin(), items->end(), [&](const Value& v) { return v.sameAs(first); });
    if (it != items->end()) items->erase(it);
    m_isNetIdle = true;
    inFlight_ = Value();
    m_tempNetData.clear();
  }
  auto d = delegate();
  if (answers(d, WebOp::NotifyResponsed)) d->notifyNLWebNetWorkResponsedObject(first);
  // Still inside the exchange, so this only sets sendAgain_; the next request goes out after
  // sendData has returned.
  SendQueueRequest();
}

void NLWebNetworkManagement::didWebNetworkOpenCompleted(NLWebNetwork& sender) {
  if (sender.httpAddr().empty() || sender.httpPort() == 0) return;
  auto d = delegate();
  if (answers(d, WebOp::OpenCompleted)) {
    d->webNetWorkOpenCompleted(
        *this, Value::dictionary({{"host", Value(sender.httpAddr())}, {"port", Value(unsigned(sender.httpPort()))}}));
  }
}

size_t NLWebNetworkManagement::CleanTempData(size_t length) {
  std::lock_guard lock(mutex_);
  // Cuts the length down to the buffer's size so the end iterator stays in range: with 10 bytes
  // buffered, 4 leaves 6 and 20 leaves 0.
  m_tempNetData.erase(m_tempNetData.begin(), m_tempNetData.begin() + static_cast<std::ptrdiff_t>(std::min(length, m_tempNetData.size())));
  return m_tempNetData.size();
}

void NLWebNetworkManagement::didWebNetworkRecvData(NLWebNetwork& sender, const Bytes& recvData) {
  // Any answer bytes prove the server reachable, so the count of failures in a row starts again.
  currentRequestTimes_.store(0);
  recvBytes_.fetch_add(recvData.size());
  std::lock_guard lock(mutex_);
  m_tempNetData.insert(m_tempNetData.end(), recvData.begin(), recvData.end());
}

void NLWebNetworkManagement::didWebNetworkEndRecvData(NLWebNetwork& sender) {
  auto d = delegate();
  Bytes body;
  Value first;
  {
    std::lock_guard lock(mutex_);
    // The swap takes the answer and leaves an empty buffer for the next exchange in one step under
    // the lock.
    body.swap(m_tempNetData);
    first = inFlight_;
    inFlight_ = Value();
  }
  std::weak_ptr<NLWebNetworkManagement> weak = sharedAs<NLWebNetworkManagement>();
  auto& background = fnd::DispatchQueue::globalQueue(fnd::DispatchQueue::Priority::Default);

  // 1. A push: parsed and delivered in the background.
  if (d && d->webNetIsPushData(*this, body)) {
    // The block captures a weak pointer and its own copy of the body. If the manager or its
    // delegate is gone when it runs, the push is dropped.
    background.async([weak, body] {
      auto mgr = weak.lock();
      auto del = mgr ? mgr->delegate() : nullptr;
      if (!del) return;
      const Value msg = Value::dictionary({{"RspData", Value::dictionary()}});
      if (mgr->answers(del, WebOp::Response)) del->responseNLWebNetWorkManagement(*mgr, body, msg);
      if (mgr->answers(del, WebOp::NotifyPushResponsed)) del->notifyNLWebNetWorkPushResponsedObject(*mgr, msg);
    });
    {
      std::lock_guard lock(mutex_);
      m_isNetIdle = true;
    }
    SendQueueRequest();
    return;
  }

  // 2. The answer of the request in flight. The exchange is over for it: it leaves the table
  // (counted off) before it is delivered, so nothing is written into it afterwards.
  bool stillWaiting = false;
  if (first) {
    std::lock_guard lock(mutex_);
    auto* items = m_requestGroups.mutableItems();
    auto it = std::find_if(items->begin(), items->end(), [&](const Value& v) { return v.sameAs(first); });
    if (it != items->end()) {
      Value request = first["ReqData"];
      // Kept from going below zero: 1 becomes 0 and 0 stays 0. The entry is erased whatever count
      // remains.
      request.set("reqRetainCount", Value(std::max<int64_t>(0, request["reqRetainCount"].intValue() - 1)));
      items->erase(it);
      stillWaiting = true;
    }
  }
  if (!stillWaiting) {
    // The request was dropped while its exchange ran (the table was emptied): its answer goes
    // to nobody, and certainly not to a request added since.
    {
      std::lock_guard lock(mutex_);
      m_isNetIdle = true;
    }
    SendQueueRequest();
    return;
  }
  if (!d) {
    // With no delegate there is nobody to answer, so the whole table is emptied without
    // notification.
    clearRequestDataIsSended(true);
  } else if (body.empty()) {
    // No answer bytes: the request fails instead of vanishing with the whole table.
    webdetail::markFailed(first, 3, kErrorMsg);
    if (answers(d, WebOp::NotifyResponsed)) d->notifyNLWebNetWorkResponsedObject(first);
  } else if (d->webNetResponseValidPackage(*this, body, first)) {
    // The background block works on this copy, and the group fields below are written into it
    // rather than into first.
    const Value copy = first.copy();
    const Value request = copy["ReqData"];
    const Value virud = request["virudReqData"];
    if (virud.isDictionary() && virud.count() > 0) {
      // A group's answers come in one body: it is handed over once, as the group's first item
      // and as its completion, since no further exchange will bring the rest.
      std::vector<Value> keys = virud.keys();
      // Sorting makes the choice of the first key independent of the order in which the dictionary
      // lists its keys.
      std::stable_sort(keys.begin(), keys.end(),
                       [](const Value& a, const Value& b) { return a.stringValue() < b.stringValue(); });
      Value response = copy["RspData"];
      response.set("CurVirudItemTag", keys.front());
      response.set("VirudCompletion", Value(1));
    }
    background.async([weak, body, copy] {
      auto mgr = weak.lock();
      auto del = mgr ? mgr->delegate() : nullptr;
      if (!del) return;
      // The response call comes first because it receives the body together with the message; the
      // notification that follows carries the message alone.
      if (mgr->answers(del, WebOp::Response)) del->responseNLWebNetWorkManagement(*mgr, body, copy);
      if (mgr->answers(del, WebOp::NotifyResponsed)) del->notifyNLWebNetWorkResponsedObject(copy);
    });
  } else {
    Value response = first["RspData"];
    // Flag 4 marks an answer that arrived but was refused by webNetResponseValidPackage; flag 3
    // stands for an empty answer or a failed exchange. This notification runs directly on the
    // exchange's thread, not in the background.
    response.set("responseFlag", Value(4u));
    if (answers(d, WebOp::NotifyResponsed)) d->notifyNLWebNetWorkResponsedObject(first);
  }

  // 3. The next request starts.
  {
    std::lock_guard lock(mutex_);
    // The flag has to be set before SendQueueRequest, because a round that finds the network busy
    // returns without sending.
    m_isNetIdle = true;
  }
  SendQueueRequest();
}

void NLWebNetworkManagement::didWebNetworkRecvErrMsg(NLWebNetwork& sender,
                                                     const std::shared_ptr<NLNetworkError>& errMsg) {
  // Flag 2 tells requesters of a time-out; any other error, a null errMsg included, gives 3.
  const uint64_t flag = errMsg && errMsg->code() == NLWebNetwork::kErrTimedOut ? 2 : 3;
  // Every waiting request is answered once and leaves the table.
  Value taken;
  {
    std::lock_guard lock(mutex_);
    // One failed exchange fails the whole table, not only the request in flight. Table, buffer and
    // reservation are reset under one lock, so a request added from a notification below starts
    // from a clean state.
    taken = m_requestGroups.copy();
    m_requestGroups.removeAll();
    m_tempNetData.clear();
    m_isNetIdle = true;
    inFlight_ = Value();
  }
  auto d = delegate();
  for (const Value& msg : taken.items()) {
    webdetail::markFailed(msg, flag, kErrorMsg);
    if (answers(d, WebOp::NotifyResponsed)) d->notifyNLWebNetWorkResponsedObject(msg);
  }
  if (!answers(d, WebOp::ConnectionErr)) return;
  // fetch_add returns the count before this failure. With maxRequestTimes_ at 3, the first three
  // failures in a row see 0, 1 and 2 and report code 2; the fourth sees 3, removes the current
  // server, which also resets the count, and reports 11. Because of the return above, failures
  // count only while the delegate answers ConnectionErr.
  const int32_t before = currentRequestTimes_.fetch_add(1);
  if (before >= 0 && static_cast<uint64_t>(before) >= maxRequestTimes_.load()) {
    removeCurrentServer();
    reportConnectionErr(kLinkErrorDomain, 11);
  } else {
    reportConnectionErr(kLinkErrorDomain, 2);
  }
}

}  // namespace yrk
