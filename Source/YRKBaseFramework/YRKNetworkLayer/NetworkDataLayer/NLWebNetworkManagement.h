#pragma once
// NLWebNetworkManagement: the packets of a channel carried over HTTP POST, one request per
// exchange, the whole answer body being the answer. The data manager uses it for market
// requests on a transient connection with an HTTP proxy switched on; trade channels own one too.
//
// NLWebNetwork performs one exchange ("POST http://host:port" with the packet bytes as body) on
// the calling thread and reports its events in order: the request's serialised length, open,
// answer pieces of at most 1024 bytes, then end or error. The read time-out is an inactivity
// limit on the answer (real time); a time-out is reported with code -1001.
//
// The manager sends one request at a time on the thread that called sendRequest (that thread is
// blocked for the exchange, and for the exchanges of the requests queued meanwhile); parsing and
// pushes run on the global default-priority queue. Its table, answer buffer and idle flag are
// guarded by one lock; no delegate operation is called under it. A request is framed and put in
// the table under a second lock, so requests leave in the order their sequence numbers were drawn.
//
// Response flags set here: 2 (the exchange timed out), 3 (any other failure), 4 (the delegate
// refused the answer), 5 (cancelled when the application resigns being active); the error text
// is "WEB网络连接异常". A request the delegate cannot frame is answered at once with flag 0 and
// "组装请求包失败". The answer of an exchange goes to the request it was sent for, found by
// identity; when that request was dropped meanwhile (resign-active) the answer is dropped too.
// Every exchange has a connect time-out of timeOutVal, also one that waits for no answer. Errors reported to the channel: domain "WEB网络链接异常" with code 2, or
// 11 when the current server was dropped after its third failure in a row; "WEB 服务器不存在！"
// with code 11 when the list holds no usable server.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <random>
#include <string>

#include "Foundation/Object.h"
#include "Foundation/Value.h"
#include "NLRawNetWorkManagement.h"

namespace yrk {

class NLWebNetwork;
class NLWebNetworkManagement;

// The sender's events, in the order they happen.
class NLWebNetworkDelegate {
 public:
  virtual ~NLWebNetworkDelegate() = default;
  // The request went out; `sendDataLen` is its serialised length (request line, headers, body).
  virtual void didWebNetworkHasSendBytesLength(NLWebNetwork& sender, uint32_t sendDataLen) {}
  virtual void didWebNetworkOpenCompleted(NLWebNetwork& sender) {}
  virtual void didWebNetworkRecvData(NLWebNetwork& sender, const fnd::Bytes& recvData) {}
  virtual void didWebNetworkEndRecvData(NLWebNetwork& sender) {}
  // The exchange failed: {domain, code}; code -1001 is a time-out.
  virtual void didWebNetworkRecvErrMsg(NLWebNetwork& sender, const std::shared_ptr<NLNetworkError>& errMsg) {}
};

class NLWebNetwork : public fnd::Object {
  FND_CLASS(NLWebNetwork)

 public:
  // Stream error domain and codes reported by sendData.
  static constexpr const char* kErrorDomain = "kCFErrorDomainCFNetwork";
  static constexpr int32_t kErrTimedOut = -1001;
  static constexpr int32_t kErrCannotConnect = -1004;
  static constexpr int32_t kErrConnectionLost = -1005;
  static constexpr int32_t kErrBadResponse = -1011;

  NLWebNetwork();
  ~NLWebNetwork() override;

  const std::string& httpAddr() const { return httpAddr_; }
  void setHttpAddr(std::string addr) { httpAddr_ = std::move(addr); }
  uint16_t httpPort() const { return httpPort_; }
  void setHttpPort(uint16_t port) { httpPort_ = port; }
  std::shared_ptr<NLWebNetworkDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<NLWebNetworkDelegate> delegate) { delegate_ = std::move(delegate); }

  // One exchange on the calling thread; `timeout` <= 0 means no read time-out. Nothing happens
  // without an address or with port 0. Follows redirects (HTTP only, at most 5). The connection
  // must be made within `connectTimeout` seconds (when above 0), else within `timeout`.
  void sendData(const fnd::Bytes& body, double timeout, double connectTimeout = 0);
  // Called from an event handler: the current exchange reports nothing more and is closed.
  void abandonCurrentExchange() { abandoned_.store(true); }

 private:
  std::string httpAddr_;
  uint16_t httpPort_ = 0;
  std::weak_ptr<NLWebNetworkDelegate> delegate_;
  std::atomic<bool> abandoned_{false};
};

// The channel's side: the first four operations are mandatory; the others have do-nothing
// defaults and are called only when respondsToOperation answers true for them.
class NLWebNetWorkManagementDelegate {
 public:
  enum class Operation {
    OpenCompleted,        // webNetWorkOpenCompleted
    ConnectionErr,        // webNetWorkConnectionErr
    Response,             // responseNLWebNetWorkManagement
    NotifyResponsed,      // notifyNLWebNetWorkResponsedObject
    NotifyPushResponsed,  // notifyNLWebNetWorkPushResponsedObject
  };

  virtual ~NLWebNetWorkManagementDelegate() = default;
  // Every optional operation is answered by default. Answering ConnectionErr also makes failed
  // exchanges count against the current server.
  virtual bool respondsToOperation(Operation op) const { return true; }

  // ---- mandatory ----
  // Frames the request: "packageData", "seqID" and "reqRetainCount" in "ReqData".
  virtual bool webNetMakeRequsetData(NLWebNetworkManagement& mgr, const fnd::Value& msgDic) = 0;
  virtual bool webNetIsValidPackage(NLWebNetworkManagement& mgr, const fnd::Value& msgDic) = 0;
  virtual bool webNetResponseValidPackage(NLWebNetworkManagement& mgr, const fnd::Bytes& packData,
                                          const fnd::Value& queueItem) = 0;
  virtual bool webNetIsPushData(NLWebNetworkManagement& mgr, const fnd::Bytes& packData) = 0;

  // ---- optional ----
  // {"host": text, "port": unsigned 16-bit}.
  virtual void webNetWorkOpenCompleted(NLWebNetworkManagement& mgr, const fnd::Value& msgDic) {}
  virtual void webNetWorkConnectionErr(NLWebNetworkManagement& mgr, const std::shared_ptr<NLNetworkError>& err) {}
  virtual void responseNLWebNetWorkManagement(NLWebNetworkManagement& mgr, const fnd::Bytes& packData,
                                              const fnd::Value& queueItem) {}
  virtual void notifyNLWebNetWorkResponsedObject(const fnd::Value& msgDic) {}
  virtual void notifyNLWebNetWorkPushResponsedObject(NLWebNetworkManagement& mgr, const fnd::Value& msgDic) {}
};

class NLWebNetworkManagement : public fnd::Object, public NLWebNetworkDelegate {
  FND_CLASS(NLWebNetworkManagement)

 public:
  static constexpr const char* kErrorMsg = "WEB网络连接异常";
  static constexpr const char* kLinkErrorDomain = "WEB网络链接异常";
  static constexpr const char* kNoServerDomain = "WEB 服务器不存在！";

  // A manager ready for use (sender made, will-resign-active observed).
  static std::shared_ptr<NLWebNetworkManagement> create();

  struct PrivateTag {};
  explicit NLWebNetworkManagement(PrivateTag);
  ~NLWebNetworkManagement() override;

  // ---- servers ----
  // Keeps the list of {"host", "port"} dictionaries (shared, not copied); no server chosen yet.
  void setMarketServerInfo(const fnd::Value& list);
  fnd::Value marketServerInfo() const;
  // Removes the entry used last from the list.
  void removeCurrentServer();
  void clearServerAddress();
  // Chooses the server of the next exchange: a random entry first, then the next one in turn.
  bool setWebNetWorkServerAddr();

  // ---- requests ----
  void sendRequest(const fnd::Value& msgDic) { AddToRequestQueue(msgDic); }
  void AddToRequestQueue(const fnd::Value& msgDic);
  // Starts the next exchange when idle; exchanges run one after another on this thread.
  void SendQueueRequest();
  // Empties the table, answering every request once with flag 5.
  void ClearRequestGroups();
  // true: empties the table; false: removes the requests sent more than timeOutVal + 1 s ago.
  void clearRequestDataIsSended(bool all);
  void notifyResponsedAllObjectsWhenRequestErr(uint64_t flag, bool notify);
  // Lowers the first message's retain count; it leaves the table at 0. Answers the new count.
  int64_t removeRequestData();
  // The application resigns active: ClearRequestGroups (every waiting request answered, flag 5).
  void willResignActive();
  // Drops `length` bytes from the front of the answer buffer (all of it when it holds fewer);
  // answers how many are left.
  size_t CleanTempData(size_t length);
  size_t requestCount() const;

  // ---- properties ----
  double timeOutVal() const { return timeOutVal_.load(); }
  void setTimeOutVal(double seconds) { timeOutVal_.store(seconds); }
  uint64_t maxRequestTimes() const { return maxRequestTimes_.load(); }
  void setMaxRequestTimes(uint64_t times) { maxRequestTimes_.store(times); }
  int32_t currentRequestTimes() const { return currentRequestTimes_.load(); }
  int32_t connServerIndex() const;
  bool isNetIdle() const;
  uint64_t sendBytes() const { return sendBytes_.load(); }
  uint64_t recvBytes() const { return recvBytes_.load(); }
  std::shared_ptr<NLWebNetWorkManagementDelegate> delegate() const;
  void setDelegate(std::weak_ptr<NLWebNetWorkManagementDelegate> delegate);
  const std::shared_ptr<NLWebNetwork>& webNetwork() const { return m_webNetwork; }

  // ---- NLWebNetworkDelegate (the exchange thread) ----
  void didWebNetworkHasSendBytesLength(NLWebNetwork& sender, uint32_t sendDataLen) override;
  void didWebNetworkOpenCompleted(NLWebNetwork& sender) override;
  void didWebNetworkRecvData(NLWebNetwork& sender, const fnd::Bytes& recvData) override;
  void didWebNetworkEndRecvData(NLWebNetwork& sender) override;
  void didWebNetworkRecvErrMsg(NLWebNetwork& sender, const std::shared_ptr<NLNetworkError>& errMsg) override;

 private:
  void init();
  bool answers(const std::shared_ptr<NLWebNetWorkManagementDelegate>& d,
               NLWebNetWorkManagementDelegate::Operation op) const;
  void ParseNetData();
  void reportConnectionErr(const std::string& domain, int64_t code);

  std::shared_ptr<NLWebNetwork> m_webNetwork;

  // Held while a request is framed and put in the table: its sequence numbers are drawn when it
  // is framed, and the table sends in table order. Taken before mutex_, never the other way.
  std::mutex framingMutex_;
  mutable std::mutex mutex_;  // the table, the buffer, the server list and the flags below
  fnd::Value m_requestGroups;
  fnd::Bytes m_tempNetData;
  // The message of the exchange in flight: its events belong to it, whatever the table holds by
  // then (it may have been emptied and refilled meanwhile).
  fnd::Value inFlight_;
  fnd::Value marketServerInfo_;
  int32_t m_connServerIndex = -1;
  bool m_isNetIdle = true;
  bool sendAgain_ = false;  // SendQueueRequest was asked for during an exchange
  std::mt19937 random_;

  mutable std::mutex delegateMutex_;
  std::weak_ptr<NLWebNetWorkManagementDelegate> delegate_;

  std::atomic<int32_t> currentRequestTimes_{0};
  std::atomic<uint64_t> maxRequestTimes_{2};
  std::atomic<double> timeOutVal_{20.0};
  std::atomic<uint64_t> sendBytes_{0};
  std::atomic<uint64_t> recvBytes_{0};
};

}  // namespace yrk
