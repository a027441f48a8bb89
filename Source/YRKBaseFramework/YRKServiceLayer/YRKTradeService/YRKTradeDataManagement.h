#pragma once
// YRKTradeDataManagement: the client end of one trade connection. It owns a raw-socket and an
// HTTP network manager and is their delegate: it builds every outgoing trade packet, checks,
// decrypts and parses every reply, holds the session (cookie, packet sequence, session key and
// the handshake values), the login state of the current trade account, the trade heartbeat and
// the trade time-out protection, and reports connection events, answers and errors to its
// delegate (the data manager, which owns two: the main connection, data source "YRKTrade", and
// the account-analysis connection, WTAccountAnalysisDataManagement, "YRKNewStationTrade").
//
// Trade packet (all integers little-endian, 22-byte header, then the body):
//   0  uint32 CRC-32 of every byte from offset 4 to the end
//   4  int8   compress flag (0 in requests; a reply's body is zlib or gzip when non-zero)
//   5  int8   package type: 0 handshake, 1 keep-alive, 12 C (common, encrypted), 13 D
//             (verification), 14 E (certificate), 15 F (raw)
//   6  int32  cookie (0 until a 0, D or E reply assigns one)
//   10 int32  sequence id (incremented before every packet; the first after a reset is 0); a
//             reply is matched to its request by it
//   14 int32  body length, and at 18 the same again: readers take the one at 18
// Bodies are tag=value fields, each closed by 0x01 ("8=YRK1.0", "21004=<function>", ...).
//
// Session (main connection): the D request carries the broker id and phone (NUL-terminated in 20
// bytes each, at 0 and 24) and a 16-byte client block (fresh random bytes, at 44) in a 64-byte
// body; its reply carries a status byte, a challenge A, B = AES-128-ECB(key, A), the first inner
// sequence number, crc and isnoyyb. key = MD5(A | communication password | client block); the
// session is verified when B decrypts to A. C bodies: an inner record (int32 inner sequence,
// flag 0, int32 length twice, the body, zero padding) behind its MD5, all AES-128-ECB under the
// key. The account-analysis connection instead runs E (certificate) and 0 (handshake: a client
// random and an RSA-encrypted password factor; key = MD5(client | factor | server random)) in
// GB18030 text, and protects C bodies with HMAC-MD5 and AES-128-CBC under an IV of the packet's
// sequence id and bytes 5-16 of the server random.
//
// Mends and safety, beyond the protocol as the gateways speak it:
// - The session key, the client block, the communication password and the handshake randoms
//   stay in memory and are never logged. A session reset wipes the key (and a connection that
//   drops resets its session); the client block and the communication password are wiped when
//   the next verification replaces them and when the connection goes, the randoms at a log-out.
// - A reply whose decrypted inner record announces a body longer than the record answers its
//   request with flag 0 and the error text kBadInnerLengthMsg, instead of leaving it without a
//   text. A compressed body that does not inflate counts as empty: a session answer still
//   reaches its parser, which reports the failure. (Outer lengths beyond 16 MiB make the socket
//   transport drop the connection, which answers every waiting request.)
// - A C request asked for before a session key exists is not built: the transport answers it at
//   once (flag 0, "组装请求包失败") instead of dropping it.
// - A 0 request is not built without a certificate that passed the certificate check.
//
// Threads: packets are built on the transport's request path and parsed on the socket thread;
// the connection-ready step and the time-out protection timer run on the main queue; the
// heartbeat timer on a thread of its own. Session values sit behind one lock; one packet is
// built at a time.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "Foundation/Object.h"
#include "Foundation/Timer.h"
#include "Foundation/Value.h"
#include "NLRawNetWorkManagement.h"
#include "NLWebNetworkManagement.h"
#include "TradeAccountModels.h"

namespace yrk {

class YRKTradeDataManagement;
class TRDPackageDataDProtocol;
class TRDPackageDataEProtocol;
class TRDPackageData0Protocol;

inline constexpr char kTradeProtectNotification[] = "TradeProtectNotification";
inline constexpr char kTradeProtectTimeKey[] = "TradeProtectTime";

// The data manager's side of a trade connection; every event has a do-nothing default.
class YRKTradeDataManagementDelegate {
 public:
  virtual ~YRKTradeDataManagementDelegate() = default;
  virtual void yrkTradeDataManagement_beginSendingData(YRKTradeDataManagement& channel) {}
  virtual void yrkTradeDataManagement_doSendData(YRKTradeDataManagement& channel, const fnd::Value& msg) {}
  virtual void yrkTradeDataManagement_didResponseData(const fnd::Value& msg) {}
  // {"kErrMsg": the transport's error object, "kErrType": its code}.
  virtual void yrkTradeDataManagement_netWorkError(YRKTradeDataManagement& channel, const fnd::Value& errInfo) {}
  virtual void yrkTradeClearRequestCount(YRKTradeDataManagement& channel, int64_t requestCount) {}
  virtual void yrkTradeDataManagement_HeartBeatAction(YRKTradeDataManagement& channel) {}
  virtual void yrkTradeDataManagement_dataPareFailMoreTimes(YRKTradeDataManagement& channel) {}
};

class YRKTradeDataManagement : public fnd::Object,
                               public NLRawNetWorkManagementDelegate,
                               public NLWebNetWorkManagementDelegate {
  FND_CLASS(YRKTradeDataManagement)

 public:
  static constexpr int32_t kHeaderLength = 22;
  static constexpr double kDefaultResponseTimeOut = 20.0;
  static constexpr double kHeartBeatInterval = 40.0;
  static constexpr int32_t kDefaultProtectSeconds = 600;
  // Package types.
  enum PackageType : int8_t {
    kPackageHandshake = 0,
    kPackageKeepAlive = 1,
    kPackageC = 12,
    kPackageD = 13,
    kPackageE = 14,
    kPackageF = 15,
  };
  // The answer text of a reply whose inner record cannot be read.
  static constexpr const char* kBadInnerLengthMsg = "交易应答数据长度错误";

  // A connection ready for use: both transports made (socket: trade mode, 20 s response
  // time-out), itself their delegate.
  static std::shared_ptr<YRKTradeDataManagement> create();
  YRKTradeDataManagement();
  ~YRKTradeDataManagement() override;

  // The data source of this connection's requests.
  virtual std::string dataSource() const { return "YRKTrade"; }
  // The request the data manager sends on a heartbeat tick (the C heartbeat; the
  // account-analysis connection: the body-less type 1 packet).
  virtual fnd::Value heartBeatRequest() const;

  // ---- connection (the data manager's routing) ----
  // The socket transport connects to the new list at once; the HTTP transport keeps a copy.
  void setTradeServerInfo(const fnd::Value& list);
  virtual void disConnect();
  virtual bool isConnect() const;
  virtual bool isConnectedTradeServer() const { return isConnectedTradeServer_.load(); }
  // Marks the connection as not (or again) ready for requests (the application going to the
  // background, the network lost); the socket itself is left as it is.
  void setIsConnectedTradeServer(bool connected) { isConnectedTradeServer_.store(connected); }
  virtual void clearRequestQueue();
  virtual void removeCurrentServer();
  // 0 (within 0.0001) means 20 seconds.
  void setRspTimeOut(double seconds);
  // true: the HTTP transport's server count; false: the socket transport's.
  virtual int64_t getServerCount(bool http) const;
  virtual bool doConnectServer(bool clearFlag);
  virtual void sendRequestBySocket(const fnd::Value& msg);
  virtual void sendRequestByHttp(const fnd::Value& msg);
  void setHeartBeatTimeInterval(double seconds);
  // The connection was made: address kept, heartbeat stopped, the delegate told, connected.
  void doActionWhenConnectingHost(const fnd::Value& hostDict);

  // ---- login state ----
  // 0 logged out, 1 login in progress, 2 logged in, 3 connection lost (log in again). Status 2
  // starts the heartbeat every 40 s, any other stops it.
  uint8_t loginStatus() const { return loginStatus_.load(); }
  void setLoginStatus(uint8_t status);
  // True when the login information has a session id, or the status is 2.
  bool isTradeLogined() const;
  // Disconnect (session reset), stop the protection timer and the heartbeat.
  void processLoginOut();
  // processLoginOut, status 0, no broker name, the handshake randoms and transfer accounts gone.
  void loginOutTrade();
  // One tick of the time-out protection.
  void checkTimeoutProtect();
  bool isProtectTimerRunning() const;

  // ---- packet layer ----
  // Builds the packet of the message's "ReqData" ("seqID", "packageData"); false for a C packet
  // before the session key exists, or a packet whose body cannot be made.
  bool makeReqData(const fnd::Value& msg);
  // Increments the sequence id, then appends header and body to `out`.
  void makeCommonPackHeader(fnd::Bytes& out, const fnd::Bytes* body, int8_t packageType);
  static bool isValidPackage(const fnd::Value& msg) { return !msg.isNil(); }
  // The CRC field equals the CRC of bytes 4 to the end.
  static bool isRecviveValidPackage(const fnd::Bytes& packet);
  static bool isPushPackage(const fnd::Bytes&) { return false; }
  static int32_t packageTag(const fnd::Bytes& packet);
  // Shorter than the header, or a repeated body length of 0 or less.
  static bool IsEmptyPack(const fnd::Bytes& packet, int32_t headerLen = kHeaderLength);
  static bool setEmptyPackageHeader(const fnd::Bytes& packet, const fnd::Value& rspData,
                                    int32_t headerLen = kHeaderLength);
  // The body, inflated when flagged; none when a flagged body does not inflate.
  static std::optional<fnd::Bytes> _getSubPackageData(const fnd::Bytes& packet);
  void parseResponseDataToMeta(const fnd::Bytes& packet, const fnd::Value& msg);

  // ---- session ----
  // False (nothing appended) when no random client block can be drawn.
  bool makeDProtocolData(fnd::Bytes& out, const std::string& qsname, const std::string& cellPhone);
  // False when the name cannot be written in GB18030.
  bool makeEProtocolData(fnd::Bytes& out, const std::string& qsName);
  // False without a certificate that passed the check (no body is made).
  bool make0ProtocolData(fnd::Bytes& out);
  void makeCProtocolData(fnd::Bytes& out, const fnd::Bytes& sendData, bool iscompress = false);
  // The plain reply body (after the inner header), or none when the prefix does not match or
  // the inner record cannot be read.
  // `lengthError` (may be null) is set when the inner record announces more than it holds.
  std::optional<fnd::Bytes> _getCProtocolBodyData(const fnd::Bytes& body, bool* lengthError = nullptr);
  std::optional<fnd::Bytes> getNewCprotocolBodyData(const fnd::Bytes& body, int32_t sequenceId,
                                                   bool* lengthError = nullptr);
  std::shared_ptr<TRDPackageDataDProtocol> _parseDProtocolData(const fnd::Bytes& body);
  std::shared_ptr<TRDPackageDataEProtocol> _parseEProtocolData(const fnd::Bytes& body);
  std::shared_ptr<TRDPackageData0Protocol> _parse0ProtocolData(const fnd::Bytes& body);
  // 16 characters, each class (upper, lower, digit) then character drawn from the system's
  // cryptographic random source.
  static std::string getRandomString();
  // Base64 of the RSA (PKCS #1 v1.5) cipher text of `plain` under the PEM certificate's key;
  // none when the certificate or its key cannot be used.
  static std::optional<std::string> rsaEncryption(const std::string& certPem, const std::string& plain);
  bool hasDProtocolVerified() const;
  // Session reset: no key, cookie 0, sequence id -1; the key material is wiped.
  void cleanVerifyData();

  // ---- properties ----
  std::shared_ptr<YRKTradeDataManagementDelegate> delegate() const;
  void setDelegate(const std::shared_ptr<YRKTradeDataManagementDelegate>& delegate);
  std::string serverAddress() const;
  void setServerAddress(const std::string& address);
  uint16_t serverPort() const { return serverPort_.load(); }
  uint64_t maxRequestFailCount() const { return maxRequestFailCount_.load(); }
  void setMaxRequestFailCount(uint64_t v) { maxRequestFailCount_.store(v); }
  uint64_t requestFailureCount() const { return requestFailureCount_.load(); }
  int32_t intervalSeconds() const { return intervalSeconds_.load(); }
  void setIntervalSeconds(int32_t v) { intervalSeconds_.store(v); }
  int32_t delayCount() const { return delayCount_.load(); }
  void setDelayCount(int32_t count) { delayCount_.store(count); }
  std::shared_ptr<TradeLoginInfo> tradeLoginInfo() const;
  void setTradeLoginInfo(std::shared_ptr<TradeLoginInfo> info);
  // ShareholderInfo objects.
  fnd::Value shareholderAccountData() const;
  void setShareholderAccountData(fnd::Value list);
  // The login record of the login reply, tag text -> value text.
  fnd::Value serverConfigData() const;
  void setServerConfigData(fnd::Value record);
  fnd::Value transferAccountData() const;
  void setTransferAccountData(fnd::Value list);
  fnd::Value fundCompanyInfo() const;
  void setFundCompanyInfo(fnd::Value info);
  // Trade passwords of this run, by broker name followed by account number; memory only.
  std::optional<std::string> wtLoginPassword(const std::string& brokerAndAccount) const;
  void setWtLoginPassword(const std::string& brokerAndAccount, const std::string& password);
  void clearWtLoginPasswords();
  std::string loginTradeName() const;
  void setLoginTradeName(const std::string& name);
  fnd::Value hkSecurityCompanyList() const;
  void setHkSecurityCompanyList(fnd::Value list);
  std::string hsyTargetcompid() const;
  void setHsyTargetcompid(const std::string& v);
  fnd::Value hsyLoginInfo() const;
  void setHsyLoginInfo(fnd::Value v);
  std::string hsyLoginPublicKey() const;
  void setHsyLoginPublicKey(const std::string& v);
  std::string jzyLoginSession() const;
  void setJzyLoginSession(const std::string& v);

  // Session values (read for tests and the handshake pages; never logged).
  int32_t cookie() const;
  int32_t synID() const;
  int32_t seqNumber() const;
  int32_t bProSeq() const;
  std::string cert() const;
  void setCert(const std::string& pem);
  std::string serverRandomString() const;
  std::string clientRandomString() const;
  bool isNewMasterStationTag() const { return isNewMasterStationTag_; }
  const std::shared_ptr<NLRawNetWorkManagement>& rawNetworkManagement() const { return rawNetworkManagement_; }
  const std::shared_ptr<NLWebNetworkManagement>& webNetworkManagement() const { return webNetworkManagement_; }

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
  // The delegate first, then the count of consecutive time-outs.
  void notifyNLRawNetworkResponsedObject(const fnd::Value& msgDic) override;
  void notifyNLRawNetworkPushResponsedObject(NLRawNetWorkManagement& mgr, const fnd::Value& msgDic) override {}
  void notifyNLRawNetworkRemoveAllRequest(NLRawNetWorkManagement& mgr, int64_t requestCount) override;
  void rawNetWorkHeartBeatAction(const fnd::ObjectPtr& timer) override;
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
  void notifyNLWebNetWorkResponsedObject(const fnd::Value& msgDic) override;

 protected:
  void initData();
  // Whether the certificate of an E reply may be kept and used (the account-analysis
  // connection checks its chain and subject; the main connection uses none).
  virtual bool acceptCertificate(const std::string& pem) { return false; }
  bool isNewMasterStationTag_ = false;

 private:
  struct Session;
  // Keeps the address and port of a connection's news (a dictionary of "host" and "port").
  void rememberServer(const fnd::Value& hostDict);
  void doProcessWhenConnectionError(const std::shared_ptr<NLNetworkError>& error);
  void startProtectTimerIfNeeded();
  void stopProtectTimer();
  void requestWritten(const fnd::Value& msg);

  std::shared_ptr<NLRawNetWorkManagement> rawNetworkManagement_;
  std::shared_ptr<NLWebNetworkManagement> webNetworkManagement_;
  std::unique_ptr<Session> session_;

  mutable std::mutex mutex_;  // the properties below that are not atomic
  std::weak_ptr<YRKTradeDataManagementDelegate> delegate_;
  std::string serverAddress_;
  std::shared_ptr<TradeLoginInfo> tradeLoginInfo_;
  fnd::Value shareholderAccountData_ = fnd::Value::array();
  fnd::Value serverConfigData_;
  fnd::Value transferAccountData_;
  fnd::Value fundCompanyInfo_;
  fnd::Value wtLoginPasswordDic_ = fnd::Value::dictionary();
  std::string loginTradeName_;
  fnd::Value hkSecurityCompanyList_;
  std::string hsyTargetcompid_;
  fnd::Value hsyLoginInfo_;
  std::string hsyLoginPublicKey_;
  std::string jzyLoginSession_;

  std::atomic<uint8_t> loginStatus_{0};
  std::atomic<bool> isConnectedTradeServer_{false};
  std::atomic<uint16_t> serverPort_{0};
  std::atomic<uint64_t> requestFailureCount_{0};
  std::atomic<uint64_t> maxRequestFailCount_{3};
  std::atomic<int32_t> intervalSeconds_{0};
  std::atomic<int32_t> delayCount_{0};

  mutable std::mutex timerMutex_;  // protectTime_ (touched on the main queue)
  std::shared_ptr<fnd::Timer> protectTime_;
};

}  // namespace yrk
