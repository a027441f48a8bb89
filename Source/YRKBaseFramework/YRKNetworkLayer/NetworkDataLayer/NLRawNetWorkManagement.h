#pragma once
// NLRawNetWorkManagement: a request/answer channel over one CMAsyncSocket.
//
// The manager keeps the table of outstanding requests (message dictionaries: "ReqData" and
// "RspData" are mutable dictionaries that every stage fills in place), has each request framed by
// its delegate and queues it on the socket, arms a response time-out per request, cuts whole
// packets out of the received byte stream with the delegate's header reader, recognises pushes,
// matches answers to requests by sequence tag, has the delegate parse them and hands them back,
// reports connection errors, reconnects with growing pauses and drives the heartbeat. It knows
// no packet format: the market channel and the trade channels supply it as its delegate.
//
// Threads and queues:
// - The request table is only touched on the serial queue "com.yrk.queue" (queue-specific value
//   "key" under "key"); operations already running on it go straight on, so a delegate may call
//   back into the manager from a notification. A request is framed by the delegate on that queue
//   too, in the same step that puts it in the table, so requests leave in the order their
//   sequence numbers were drawn; framing must not wait for work of another thread.
// - Receiving, cutting, parsing and pushes run on the socket thread; response time-outs on the
//   global default-priority queue after rspTimeOut seconds of fnd::Clock (a test drives them
//   with a virtual clock); heartbeat ticks on a thread timer of their own (same clock).
// - Every request that was taken into the table is answered exactly once: by its answer, by its
//   time-out (flag 2), by a connection failure (flag = the socket's error code, 5 for code 1),
//   or with flag 5 when the table is emptied (clear flag of connectToServer, clearRequestQueue,
//   going to the background) or the socket gives its packet up; only
//   clearRequestDataIsSended(false) drops requests without a word. A
//   failure of a group carries no "CurVirudItemTag"/"VirudCompletion", even after some of its
//   items were answered: it ends the whole group. A request the delegate cannot frame is
//   answered at once with flag 0 and "组装请求包失败".
// - Deliveries of one request never overlap. While an answer of a group is being handed to the
//   delegate the group is marked as being delivered (on the queue); a time-out, a connection
//   failure or a clear that ends the group meanwhile takes it out of the table and leaves its
//   failure to the answer's thread, which delivers it once the answer has been delivered. No
//   lock is held while the delegate is called, so it may call back into the manager.
// - The stream cutter waits for a packet's bytes only up to maxPacketLength; a longer length
//   field drops the connection (code 10 to every request in flight).
//
// Response flags set here: 2 time-out ("网络数据请求超时超时"), 4 answer refused by the delegate,
// 5 requests cancelled, 1..12 the socket's error code on a connection failure
// ("socket网络连接异常"). Errors reported to the delegate: NLNetworkError with domain
// "网络连接错误" and the socket code (1, 2, 3, 4, 6, 9, 10, 11, 12), or "无可切换的服务器地址" with
// code 11 when no server is left.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "CMAsyncSocket.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Object.h"
#include "Foundation/Value.h"

namespace yrk {

class NLRawNetWorkManagement;

// The error object handed to the channels: a message text as domain and a numeric code.
class NLNetworkError : public fnd::Object {
  FND_CLASS(NLNetworkError)

 public:
  NLNetworkError(std::string domain, int64_t code) : domain_(std::move(domain)), code_(code) {}
  static std::shared_ptr<NLNetworkError> create(std::string domain, int64_t code) {
    return std::make_shared<NLNetworkError>(std::move(domain), code);
  }
  const std::string& domain() const { return domain_; }
  int64_t code() const { return code_; }
  std::string description() const override;

 private:
  std::string domain_;
  int64_t code_;
};

// The channel's side. The first six operations are mandatory (the framing); the others have
// do-nothing defaults and are called only when respondsToOperation answers true for them.
class NLRawNetWorkManagementDelegate {
 public:
  enum class Operation {
    DidConnectToHost,        // rawNetWorkDidConnectToHost
    ConnectionErr,           // rawNetWorkConnectionErr
    Response,                // responseNLRawNetWorkManagement
    NotifyResponsed,         // notifyNLRawNetworkResponsedObject
    NotifyPushResponsed,     // notifyNLRawNetworkPushResponsedObject
    NotifyRemoveAllRequest,  // notifyNLRawNetworkRemoveAllRequest
    HeartBeatAction,         // rawNetWorkHeartBeatAction
    LogInfo,                 // rawNetWorkLogInfo
    BeginingSendData,        // notifyNLRawNetworkBeginingSendData
  };

  virtual ~NLRawNetWorkManagementDelegate() = default;

  // Whether the delegate answers an optional operation; every one by default. Besides the call
  // itself, answering ConnectionErr makes a socket error count a failure on the current server
  // (changeConnTimes), which drops a server after its third failure.
  virtual bool respondsToOperation(Operation op) const { return true; }

  // ---- framing (mandatory) ----
  // {"headerLength", "dataLength"} of the packet at the start of `packData` (which holds at
  // least 64 bytes of the stream, or all that is there); "headerLength" 0, or no dictionary,
  // while the bytes do not yet hold a header.
  virtual fnd::Value rawNetHeaderPackageInfo(NLRawNetWorkManagement& mgr, const fnd::Bytes& packData) = 0;
  // What the stream cutter calls for every packet: the header and body lengths of the packet at
  // the start of the `size` bytes at `bytes` (the same view as above), false while they do not
  // yet hold a header. The default asks rawNetHeaderPackageInfo; a framing that can read its
  // header in place overrides it, which spares a copy and a dictionary per packet.
  virtual bool rawNetHeaderLengths(NLRawNetWorkManagement& mgr, const uint8_t* bytes, size_t size,
                                   uint64_t& headerLength, uint64_t& dataLength);
  // Frames the request: writes "packageData", "seqID" and "reqRetainCount" into "ReqData".
  virtual bool rawNetMakeRequsetData(NLRawNetWorkManagement& mgr, const fnd::Value& msgDic) = 0;
  virtual bool rawNetIsValidPackage(NLRawNetWorkManagement& mgr, const fnd::Value& msgDic) = 0;
  virtual bool rawNetResponseValidPackage(NLRawNetWorkManagement& mgr, const fnd::Bytes& packData,
                                          const fnd::Value& queueItem) = 0;
  // `packData` is one whole packet.
  virtual bool rawNetIsPushData(NLRawNetWorkManagement& mgr, const fnd::Bytes& packData) = 0;
  // The packet's tag; a negative tag matches the oldest request.
  virtual int32_t packageTag(NLRawNetWorkManagement& mgr, const fnd::Bytes& packData) = 0;

  // ---- optional ----
  // {"host": text, "port": unsigned 16-bit}.
  virtual void rawNetWorkDidConnectToHost(NLRawNetWorkManagement& mgr, const fnd::Value& msgDic) {}
  virtual void rawNetWorkConnectionErr(NLRawNetWorkManagement& mgr, const std::shared_ptr<NLNetworkError>& err) {}
  // Parses the packet into the message's "RspData".
  virtual void responseNLRawNetWorkManagement(NLRawNetWorkManagement& mgr, const fnd::Bytes& packData,
                                              const fnd::Value& queueItem) {}
  // Delivers an answered (or failed) request.
  virtual void notifyNLRawNetworkResponsedObject(const fnd::Value& msgDic) {}
  virtual void notifyNLRawNetworkPushResponsedObject(NLRawNetWorkManagement& mgr, const fnd::Value& msgDic) {}
  // The request table was emptied (the count is always 0).
  virtual void notifyNLRawNetworkRemoveAllRequest(NLRawNetWorkManagement& mgr, int64_t requestCount) {}
  // A heartbeat tick; `timer` is the timer's holder object.
  virtual void rawNetWorkHeartBeatAction(const fnd::ObjectPtr& timer) {}
  // A packet sent (type 0) or received (type 1), while allowLogInfo is set.
  virtual void rawNetWorkLogInfo(NLRawNetWorkManagement& mgr, const fnd::Bytes& packageData, const fnd::Value& reqItem,
                                 int64_t logInfoType) {}
  // Declared for channels; this manager does not send it.
  virtual void notifyNLRawNetworkBeginingSendData(const fnd::Value& msgDic) {}
};

class NLRawNetWorkManagement : public fnd::Object, public CMAsyncSocketDelegate {
  FND_CLASS(NLRawNetWorkManagement)

 public:
  // Error texts written into "errorMsg" and error domains.
  static constexpr const char* kTimeOutMsg = "网络数据请求超时超时";
  static constexpr const char* kSocketErrorMsg = "socket网络连接异常";
  static constexpr const char* kConnectErrorDomain = "网络连接错误";
  static constexpr const char* kNoServerDomain = "无可切换的服务器地址";
  static constexpr const char* kTooManyRequestsDomain = "网络请求个数超最大个数";
  // "errorMsg" of a request its delegate could not frame (answered at once with flag 0).
  static constexpr const char* kMakeRequestFailedMsg = "组装请求包失败";
  // The largest packet (header and body) the stream cutter waits for by default.
  static constexpr uint64_t kDefaultMaxPacketLength = 16u * 1024 * 1024;

  // Marks a request that ends without (or without its further) answers: "responseFlag" and
  // "errorMsg" are set, and the group item tag of an answer that came before is removed, so
  // that the failure reads as the whole request's (a group then ends as a whole).
  static void markRequestFailed(const fnd::Value& msgDic, uint64_t flag, const char* text);

  // A manager ready for use (socket made, queue made, application events observed).
  static std::shared_ptr<NLRawNetWorkManagement> create();

  struct PrivateTag {};
  explicit NLRawNetWorkManagement(PrivateTag);
  ~NLRawNetWorkManagement() override;

  // ---- servers and connection ----
  // A list of {"host", "port"} dictionaries: replaces the socket's server list, disconnects when
  // connected, then connectToServer(false).
  void setMarketServerInfo(const fnd::Value& list);
  // The socket's servers as {"port", "host"} dictionaries; absent for an empty list.
  fnd::Value marketServerInfo() const;
  int32_t curSvrCount() const { return curSvrCount_.load(); }
  // The socket's thread runs.
  bool isConnect() const;
  // Starts the socket on a random server. With `clearFlag` the request table is emptied on the
  // main queue first (without answers). Failed starts are retried (0.5 s, or 2 s after every
  // fifth failure) up to 15 times in a row, then the current server is dropped.
  bool connectToServer(bool clearFlag);
  // Stops the socket's thread and waits (up to 0.5 s, not on the socket thread) for its end.
  void disConnect();
  // Empties the socket's send queue and the request table.
  void clearRequestQueue();
  void clearServerAddress();
  // Removes the server of the socket's thread from the list (nothing without a thread).
  void removeCurrentServer();
  // Stops the heartbeat timer and, for an interval above 0.0000001 s, starts a new one that
  // calls rawNetWorkHeartBeatAction every interval.
  void setHeartBeatInterval(double seconds);
  double heartBeatInterval() const { return heartBeatInterval_.load(); }

  // ---- requests ----
  void sendRequest(const fnd::Value& msgDic) { AddToRequestQueue(msgDic); }
  void AddToRequestQueue(const fnd::Value& msgDic);
  // Sends the first request not sent yet (at most one per call).
  void SendQueueRequest();
  // Lowers the retain count of the first request with this tag; it leaves the table at 0.
  bool removeRequestData(int64_t seqID);
  // Gives every waiting request `flag` and "socket网络连接异常" and delivers it (when `notify`);
  // the requests so answered leave the table, so that no later answer or time-out answers them
  // again.
  void notifyResponsedAllObjectsWhenRequestErr(uint64_t flag, bool notify);
  // Empties the table, answering every request with flag 5 first when `answer` is set.
  void clearRequestDataIsSended(bool answer);
  // Empties the table, answering every request with flag 5 (so none waits for ever), and tells
  // the delegate.
  void ClearRequestGroups();
  // Drops the bytes not yet cut into packets.
  void cleanRecvDataCache();
  // The application goes to the background: the table is emptied, every request answered with
  // flag 5.
  void willResignActiveNotif();
  // Answers (flag 5, "网络请求个数超最大个数") the sent request whose packet the socket gave up
  // (a full send queue); it leaves the table.
  void failDroppedRequest(const fnd::Bytes& packet);
  // Ends the socket's thread when given this manager's own socket.
  void doNetAliveTimeoutAction(const std::shared_ptr<CMAsyncSocket>& sock);
  // Requests in the table, and bytes received but not yet cut (for tests and logs).
  size_t requestCount() const;
  size_t pendingRecvBytes() const;

  // ---- properties ----
  double rspTimeOut() const { return rspTimeOut_.load(); }
  void setRspTimeOut(double seconds) { rspTimeOut_.store(seconds); }
  bool allowLogInfo() const { return allowLogInfo_.load(); }
  void setAllowLogInfo(bool v) { allowLogInfo_.store(v); }
  bool isTrade() const { return isTrade_.load(); }
  void setIsTrade(bool v) { isTrade_.store(v); }
  double netAliveTime() const { return netAliveTime_.load(); }
  void setNetAliveTime(double v) { netAliveTime_.store(v); }
  bool isConnecting() const { return isConnecting_.load(); }
  // Failed starts in a row, counted 2 per failure (m_reconnectTimes).
  int32_t reconnectTimes() const { return m_reconnectTimes.load(); }
  // A packet announced longer than this (or bytes that show no header beyond it) drops the
  // connection like a failed receive (code 10): every request in flight is answered.
  uint64_t maxPacketLength() const { return maxPacketLength_.load(); }
  void setMaxPacketLength(uint64_t bytes) { maxPacketLength_.store(bytes); }
  int64_t workingType() const { return workingType_.load(); }
  // Types 2 and 3 cancel requests on entering the background, the others on resigning active.
  void setWorkingType(int64_t type);
  void checkAllNotification(int64_t type);
  void removeAllNotification();
  uint64_t sendBytes() const { return sendBytes_.load(); }
  uint64_t recvBytes() const { return recvBytes_.load(); }
  std::shared_ptr<NLRawNetWorkManagementDelegate> delegate() const;
  void setDelegate(std::weak_ptr<NLRawNetWorkManagementDelegate> delegate);
  // The socket (m_rawNetwork).
  const std::shared_ptr<CMAsyncSocket>& rawNetwork() const { return m_rawNetwork; }
  // The serial queue of the request table.
  const fnd::DispatchQueuePtr& requestVirudQueue() const { return requestVirudQueue_; }

  // In trade mode, called (on the request queue) with every message whose request expects a
  // parsed reply ("NeedParserRspData" 1) right after it was written, so that the trade channel
  // owning this manager can stretch its heartbeat.
  void setTradeRequestSentHook(std::function<void(const fnd::Value& msgDic)> hook);

  // ---- CMAsyncSocketDelegate (socket thread) ----
  void rawNetworkInThreadDidConnectToHostPort(CMAsyncSocket& sock, const std::string& host, uint16_t port) override;
  void rawNetworkInThreadWillDisconnectWithError(CMAsyncSocket& sock, int64_t errorCode) override;
  void rawNetworkInThreadDidRecvData(CMAsyncSocket& sock, const fnd::Bytes& data) override;
  void rawNetworkDidSendDataInThread(CMAsyncSocket& sock, uint64_t dataLen) override;
  void rawNetworkSendDataRemovedInThread(CMAsyncSocket& sock, const fnd::Bytes& packet) override;

 private:
  void init();
  template <class F>
  void onQueue(F&& f) const;
  bool answers(const std::shared_ptr<NLRawNetWorkManagementDelegate>& d,
               NLRawNetWorkManagementDelegate::Operation op) const;
  void responsePackageTimeOutAction(const fnd::Value& msgDic, double reqTime);
  bool parseNetDataByLength(const fnd::Bytes& packet);
  bool parseNetDataByLength(const std::shared_ptr<NLRawNetWorkManagementDelegate>& d, const fnd::Bytes& packet);
  void reportError(const std::shared_ptr<NLNetworkError>& err, bool ask);
  // Answers a request the socket gave up (failDroppedRequest).
  void answerDroppedRequest(const fnd::Value& msg);
  // Queue only: when an answer of `msg` is being delivered, keeps `end` (the delivery of the
  // request's failure) for the answer's thread to run afterwards and answers true.
  bool deferWhileDelivered(const fnd::Value& msg, std::function<void()>& end);
  // Takes every request out of the table and ends each with `flag` and `text` (at once, or after
  // the answer being delivered to it).
  void endAllRequests(uint64_t flag, const char* text);
  // The answer's thread, after delivering an answer of a group that stayed in the table: drops
  // the mark and delivers the failure left to it.
  void finishDelivery(const fnd::Value& msg);
  void scheduleReconnect(bool clearFlag, double delay);
  static bool _isWTRequest(const fnd::Value& request);

  std::shared_ptr<CMAsyncSocket> m_rawNetwork;
  fnd::DispatchQueuePtr requestVirudQueue_;
  fnd::Value m_requestGroups;  // array of message dictionaries; touched only on the queue
  // Groups whose answer is being delivered, with the failure left to their answer's thread
  // (empty while none); touched only on the queue.
  struct BeingDelivered {
    fnd::Value msg;
    std::function<void()> end;
  };
  std::vector<BeingDelivered> beingDelivered_;

  mutable std::mutex recvMutex_;  // the receive buffer (socket thread, connect, clears)
  fnd::Bytes m_tempNetData;

  mutable std::mutex delegateMutex_;
  std::weak_ptr<NLRawNetWorkManagementDelegate> delegate_;

  std::mutex timerMutex_;
  fnd::ObjectPtr heartBeatTimer_;  // the thread timer's holder
  std::atomic<double> heartBeatInterval_{0.0};

  std::atomic<double> rspTimeOut_{5.0};
  std::atomic<double> netAliveTime_{20.0};
  std::atomic<int32_t> m_reconnectTimes{0};
  std::atomic<int32_t> curSvrCount_{0};
  std::atomic<int32_t> m_connServerIndex{-1};
  std::atomic<uint64_t> sendBytes_{0};
  std::atomic<uint64_t> recvBytes_{0};
  std::atomic<bool> allowLogInfo_{false};
  std::atomic<bool> isTrade_{false};
  std::atomic<bool> isConnecting_{false};
  std::atomic<int64_t> workingType_{0};
  std::atomic<uint64_t> maxPacketLength_{kDefaultMaxPacketLength};
  mutable std::mutex hookMutex_;
  std::function<void(const fnd::Value&)> tradeRequestSentHook_;
};

}  // namespace yrk
