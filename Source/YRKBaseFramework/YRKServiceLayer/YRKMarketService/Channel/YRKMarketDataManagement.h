#pragma once
// YRKMarketDataManagement: the market channel.
//
// It turns message dictionaries with data source "YRKMarket" into market packets, hands them to
// the raw-socket manager (or, on a transient proxied connection, to the HTTP manager), and turns
// the packets that come back into reply objects ("MRDPackageData<type>", found by name in the
// class registry). It is the delegate of both managers and reports connections, answers,
// errors and heartbeat ticks to its own delegate, the data manager.
//
// Market packet: tag (1 byte, an answer carries its request's tag), data type (2 bytes,
// signed), attrs (2 bytes), body length (2 bytes unsigned, or 4 bytes when attrs bit 0x08 is
// set: a 9-byte header, answers only), body. Attrs: 0x02 compressed minute/K-line answer
// wanted, 0x08 long length, 0x20 push (so is every packet of type 2907), 0x40 added to every
// request item while the network log module's logType is 1. Requests always get the 7-byte
// header; a request body longer than 65,535 bytes cannot be framed and is refused.
//
// Sequence tags: 124, 126, 127, ..., 240, 1, 2, ..., 122, 124, ... (123 and 125 are never handed
// out; 123 is the default tag of a packet framed with tag 0 and of every group that holds a
// dispatch request 1000, after which the sequence restarts at 1). Handing out a tag is one
// indivisible step, so requests framed at the same time on several threads never share a tag.
//
// Threads: framing runs on the thread that sends (the data manager's routing queue); answers
// are parsed and accounted on the socket thread, time-outs on the global default-priority queue;
// connection reports arrive on the socket thread and isConnectedMarketServer is set on the main
// queue 0.1 s later; pushes are posted as "YRKMarketPushingDataNotif" on the main queue.

#include "Foundation/Object.h"
#include "Foundation/Value.h"
#include "NLRawNetWorkManagement.h"
#include "NLWebNetworkManagement.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace yrk {

class YRKMarketDataManagement;

inline constexpr char kYRKMarketPushingDataNotif[] = "YRKMarketPushingDataNotif";
// The market channel is reachable again / was lost.
inline constexpr char kNetworkStatusOKNotif[] = "NetworkStatusOKNotif";
inline constexpr char kNetworkErrNotif[] = "NetworkErrNotif";

// The data manager's side. Every operation has a do-nothing default and is called only when the
// delegate is set and respondsToOperation answers true for it.
class YRKMarketDataManagementDelegate {
 public:
  enum class Operation {
    BeginSendingData,       // yrkMarketDataManagement_beginSendingData
    DoSendData,             // yrkMarketDataManagement_doSendData
    DidResponseData,        // yrkMarketDataManagement_didResponseData
    NetWorkError,           // yrkMarketDataManagement_netWorkError
    ClearRequestCount,      // yrkMarketClearRequestCount
    HeartBeatAction,        // yrkMarketDataManagement_HeartBeatAction
    DataPareFailMoreTimes,  // yrkMarketDataManagement_dataPareFailMoreTimes
  };

  virtual ~YRKMarketDataManagementDelegate() = default;
  virtual bool respondsToOperation(Operation op) const { return true; }

  // The channel connected (socket, or HTTP exchange opened).
  virtual void yrkMarketDataManagement_beginSendingData(YRKMarketDataManagement& channel) {}
  // A request was reported as sent.
  virtual void yrkMarketDataManagement_doSendData(YRKMarketDataManagement& channel, const fnd::Value& msgDict) {}
  // An answered, timed-out or failed request (its "RspData" filled in).
  virtual void yrkMarketDataManagement_didResponseData(const fnd::Value& msgDict) {}
  // {"kErrMsg": the NLNetworkError object, "kErrType": its code}.
  virtual void yrkMarketDataManagement_netWorkError(YRKMarketDataManagement& channel, const fnd::Value& errInfo) {}
  // The raw-socket manager's request table was emptied.
  virtual void yrkMarketClearRequestCount(YRKMarketDataManagement& channel, int64_t requestCount) {}
  virtual void yrkMarketDataManagement_HeartBeatAction(YRKMarketDataManagement& channel) {}
  // Ordinary market interfaces (1000..2999, not 2972) timed out as often as allowed.
  virtual void yrkMarketDataManagement_dataPareFailMoreTimes(YRKMarketDataManagement& channel) {}
};

// What the channel needs of the network log module (per-packet log records and their upload).
// The channel works without one (logType 0).
class YRKMarketChannelLog {
 public:
  virtual ~YRKMarketChannelLog() = default;
  // 1 while every request item is to be marked with attrs 0x40.
  virtual int64_t logType() const = 0;
  // A packet sent (type 0) or received (type 1) for a request.
  virtual void saveLogInfo(const fnd::Bytes& packageData, const fnd::Value& reqItem, int64_t logInfoType) = 0;
  virtual void setIpAddress(const std::string& host) = 0;
  virtual void stopUploading() = 0;
  virtual void setUploadInterval(double seconds) = 0;
};

class YRKMarketDataManagement : public fnd::Object,
                                public NLRawNetWorkManagementDelegate,
                                public NLWebNetWorkManagementDelegate {
  FND_CLASS(YRKMarketDataManagement)

 public:
  static constexpr double kResponseTimeOut = 7.0;
  static constexpr uint8_t kDefaultTag = 123;
  static constexpr uint8_t kFirstSeqID = 123;

  // A channel with its two managers (response time-out 7.0 s), itself their delegate, and the
  // market reply classes registered with the shared class registry.
  static std::shared_ptr<YRKMarketDataManagement> create();

  struct PrivateTag {};
  explicit YRKMarketDataManagement(PrivateTag);
  ~YRKMarketDataManagement() override;

  // True when the system reports a transient connection with its HTTP proxy switched on: market
  // requests then take the HTTP path.
  static bool isTransientProxiedConnection();

  // ---- operations for the data manager ----
  // One mutable copy of the list of {"host", "port"} goes to both managers (the raw-socket
  // manager then connects).
  void setMarketServerInfo(const fnd::Value& list);
  // Clears isConnectedMarketServer and disconnects the socket.
  void disConnect();
  bool isConnect() const;
  void clearRequestQueue();
  void removeCurrentServer();
  void clearServerAddress();
  // true: servers in the HTTP manager's list; false: the raw-socket manager's server count.
  int64_t getServerCount(bool http) const;
  bool doConnectServer(bool clearFlag);
  void sendRequestBySocket(const fnd::Value& msgDict);
  void sendRequestByHttp(const fnd::Value& msgDict);
  void setHeartBeatTimeInterval(double seconds);
  // Stops the log module's upload, sets the raw-socket manager's allowLogInfo and, when allowed,
  // the upload interval.
  void allowNetLogInfo(bool allow, double timeInterval);

  // ---- framing and parsing ----
  uint8_t getNewSeqID();
  // The tag of a group: a fresh tag, or 123 (and the sequence restarted at 1) when an item is a
  // dispatch request 1000.
  uint8_t checkSeqID(const fnd::Value& items);
  // Frames the request (one packet per item, items in ascending key order, one tag) and writes
  // "reqRetainCount", "seqID" and "packageData" into "ReqData". False only when an item's body
  // is longer than 65,535 bytes (nothing is written then).
  bool makeReqData(const fnd::Value& msgDict);
  // Appends one packet: tag (0 becomes 123), type, attrs, a 2-byte length (0 for an absent or
  // null body), the body.
  static void MakeNTDataPage(fnd::Bytes& buffer, uint16_t type, uint16_t attrs, const fnd::Value& sendData,
                             uint8_t tag);
  // A message whose "ReqData" is a dictionary with a "reqType" of 0 or more.
  static bool isValidPackage(const fnd::Value& msgDict);
  static bool isPushPackage(const fnd::Bytes& packet);
  // Shorter than its header, or a body length of 0.
  static bool IsEmptyPack(const fnd::Bytes& packet, uint32_t headerLen);
  // Sets "isEmptyData" true and answers false for an empty packet; true otherwise.
  static bool setEmptyPackageHeader(const fnd::Bytes& packet, const fnd::Value& rspData, uint32_t headerLen);
  // Fills the message's "RspData" from one whole answer packet: "isEmptyData", and unless empty
  // "RspMetaData" (the reply object, or the packet bytes when no parse was asked for) and
  // "responseFlag" (the parse result; 0 when the type has no reply class). Writes the packet's
  // tag into "ReqHeaderTag".
  void parseResponseDataToMeta(const fnd::Bytes& packet, const fnd::Value& msgDict);
  // Builds the error information and hands it to the delegate.
  void doProcessWhenConnectionError(const std::shared_ptr<NLNetworkError>& error);
  void doProcessWhenConnectionErrorErrMsg(const fnd::Value& ignored, const std::shared_ptr<NLNetworkError>& error);
  // A connection was made ({"host", "port"} or absent).
  void doActionWhenConnectingHost(const fnd::Value& hostDict);

  // ---- properties ----
  const std::shared_ptr<NLRawNetWorkManagement>& rawNetworkManagement() const { return rawNetworkManagement_; }
  const std::shared_ptr<NLWebNetworkManagement>& webNetworkManagement() const { return webNetworkManagement_; }
  std::shared_ptr<YRKMarketChannelLog> logModule() const;
  void setLogModule(std::shared_ptr<YRKMarketChannelLog> logModule);
  uint8_t seqID() const { return seqID_.load(); }
  void setSeqID(uint8_t v) { seqID_.store(v); }
  uint64_t requestFailureCount() const { return requestFailureCount_.load(); }
  uint64_t maxRequestFailCount() const { return maxRequestFailCount_.load(); }
  void setMaxRequestFailCount(uint64_t v) { maxRequestFailCount_.store(v); }
  bool isConnectedMarketServer() const { return isConnectedMarketServer_.load(); }
  std::string serverAddress() const;
  uint16_t serverPort() const { return serverPort_.load(); }
  std::shared_ptr<YRKMarketDataManagementDelegate> delegate() const;
  void setDelegate(std::weak_ptr<YRKMarketDataManagementDelegate> delegate);

  // ---- NLRawNetWorkManagementDelegate ----
  fnd::Value rawNetHeaderPackageInfo(NLRawNetWorkManagement& mgr, const fnd::Bytes& packData) override;
  bool rawNetHeaderLengths(NLRawNetWorkManagement& mgr, const uint8_t* bytes, size_t size, uint64_t& headerLength,
                           uint64_t& dataLength) override;
  bool rawNetMakeRequsetData(NLRawNetWorkManagement& mgr, const fnd::Value& msgDic) override;
  bool rawNetIsValidPackage(NLRawNetWorkManagement& mgr, const fnd::Value& msgDic) override;
  bool rawNetResponseValidPackage(NLRawNetWorkManagement& mgr, const fnd::Bytes& packData,
                                  const fnd::Value& queueItem) override;
  bool rawNetIsPushData(NLRawNetWorkManagement& mgr, const fnd::Bytes& packData) override;
  int32_t packageTag(NLRawNetWorkManagement& mgr, const fnd::Bytes& packData) override;
  void rawNetWorkDidConnectToHost(NLRawNetWorkManagement& mgr, const fnd::Value& msgDic) override;
  void rawNetWorkConnectionErr(NLRawNetWorkManagement& mgr, const std::shared_ptr<NLNetworkError>& err) override;
  void responseNLRawNetWorkManagement(NLRawNetWorkManagement& mgr, const fnd::Bytes& packData,
                                      const fnd::Value& queueItem) override;
  // Answer accounting: the delegate first, then the time-out counter of the ordinary market
  // interfaces (1000..2999 except 2972), reset by every success.
  void notifyNLRawNetworkResponsedObject(const fnd::Value& msgDic) override;
  void notifyNLRawNetworkPushResponsedObject(NLRawNetWorkManagement& mgr, const fnd::Value& msgDic) override;
  void notifyNLRawNetworkRemoveAllRequest(NLRawNetWorkManagement& mgr, int64_t requestCount) override;
  void rawNetWorkHeartBeatAction(const fnd::ObjectPtr& timer) override;
  void rawNetWorkLogInfo(NLRawNetWorkManagement& mgr, const fnd::Bytes& packageData, const fnd::Value& reqItem,
                         int64_t logInfoType) override;
  void notifyNLRawNetworkBeginingSendData(const fnd::Value& msgDic) override;

  // ---- NLWebNetWorkManagementDelegate ----
  bool webNetMakeRequsetData(NLWebNetworkManagement& mgr, const fnd::Value& msgDic) override;
  bool webNetIsValidPackage(NLWebNetworkManagement& mgr, const fnd::Value& msgDic) override;
  bool webNetResponseValidPackage(NLWebNetworkManagement& mgr, const fnd::Bytes& packData,
                                  const fnd::Value& queueItem) override;
  bool webNetIsPushData(NLWebNetworkManagement& mgr, const fnd::Bytes& packData) override;
  void webNetWorkOpenCompleted(NLWebNetworkManagement& mgr, const fnd::Value& msgDic) override;
  void webNetWorkConnectionErr(NLWebNetworkManagement& mgr, const std::shared_ptr<NLNetworkError>& err) override;
  void responseNLWebNetWorkManagement(NLWebNetworkManagement& mgr, const fnd::Bytes& packData,
                                      const fnd::Value& queueItem) override;
  // The delegate only: no failure counting on the HTTP path.
  void notifyNLWebNetWorkResponsedObject(const fnd::Value& msgDic) override;
  void notifyNLWebNetWorkPushResponsedObject(NLWebNetworkManagement& mgr, const fnd::Value& msgDic) override;

 private:
  void initData();
  // The delegate when it is set and answers `op`.
  std::shared_ptr<YRKMarketDataManagementDelegate> delegateFor(YRKMarketDataManagementDelegate::Operation op) const;
  void postPushOnMainQueue(const fnd::Value& msgDict);

  std::shared_ptr<NLRawNetWorkManagement> rawNetworkManagement_;
  std::shared_ptr<NLWebNetworkManagement> webNetworkManagement_;

  mutable std::mutex mutex_;  // serverAddress_, logModule_, delegate_
  std::shared_ptr<YRKMarketChannelLog> logModule_;
  std::weak_ptr<YRKMarketDataManagementDelegate> delegate_;
  std::string serverAddress_;

  std::atomic<uint8_t> seqID_{kFirstSeqID};
  std::atomic<uint64_t> requestFailureCount_{0};
  std::atomic<uint64_t> maxRequestFailCount_{1};
  std::atomic<bool> isConnectedMarketServer_{false};
  std::atomic<uint16_t> serverPort_{0};
};

}  // namespace yrk
