#pragma once
// YRKTradeDataRequest: the trade request object a page owns. It wraps a trade request (built by
// YRKTradeDataInterface) into a message with data source "YRKTrade", posts it to the message
// centre, and turns the answer into its callbacks, all on the main queue: completion (the whole
// message) first, then success (the reply object) or failure (a text).
//
// Answer texts: "errorMsg" of the answer when present; else by flag: 0 (or none) "数据解析失败";
// 1 the reply: a trade reply of odd type succeeds, of even type fails with its 21009 text (no
// failure call without one), a D reply succeeds (its result says verified or not); 2 "请求超时";
// 3 "网络中断"; 4 "CRC校验失败". A reply whose error text carries the session codes 10000, 20000 or
// 20001 posts "processDprotocolErrorMessage" instead of success or failure (the account-analysis
// sender posts "processEOr0protocolErrorMessage": the station's session is not the trade login's).
//
// Holding back: a request with "bDelayRequest" waits while the trade connection is not up, and
// goes out on "DLDataManagementDidConnectToTradeServer". One request waits at most.
//
// Mends (the request is never left without an answer):
// - A C request (type 12) made while no trade account is logged in, and whose function is not
//   on the black list of "Config/TradeWhiteList.json", is not sent and fails at once with
//   kNotLoggedInMsg.
// - A held-back request displaced by a newer one fails with kDisplacedMsg.
// - A request the connection cannot build (a C request before the session key) is answered by
//   the transport at once with "组装请求包失败".
//
// WTAccountAnalysisDataRequest is the same for the account-analysis connection
// ("YRKNewStationTrade", "DLDataManagementDidConnectToTradeNewStationServer").

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "Foundation/NotificationCenter.h"
#include "Foundation/Object.h"
#include "Foundation/Value.h"
#include "YRKDataRequestItem.h"

namespace yrk {

class YRKTradeDataManagement;
class DLHttpRequestQueue;

using YRKTradeDataRequestItem = YRKDataRequestItem;

inline constexpr char kProcessDprotocolErrorMessage[] = "processDprotocolErrorMessage";
// The account-analysis station ended its session (its requests' answers, not the trade login's).
inline constexpr char kProcessEOr0protocolErrorMessage[] = "processEOr0protocolErrorMessage";

class YRKTradeDataRequest : public fnd::Object {
  FND_CLASS(YRKTradeDataRequest)

 public:
  static constexpr const char* kNotLoggedInMsg = "交易账号未登录,请先登录";
  static constexpr const char* kDisplacedMsg = "请求已被新的请求取代";

  // A sender listening under its object tag and for its connection's ready notice.
  template <class T = YRKTradeDataRequest>
  static std::shared_ptr<T> create() {
    auto sender = std::make_shared<T>();
    sender->startObserving();
    return sender;
  }
  YRKTradeDataRequest();
  ~YRKTradeDataRequest() override;

  // Sends (or holds back) `request`; any callback may be empty. A null request does nothing.
  virtual void sendTradeRequest(const fnd::Value& request, YRKRequestCompletion completion, YRKRequestSuccess success,
                                YRKRequestFailure failure);
  // The functions of "TradeWhiteList" / "TradeBlackList" (black: may go as C while logged out).
  static bool isWhiteRequest(int function);
  static bool isBlackRequest(int function);
  // Posts "MsgCenterNotify" with the message on the global high-priority queue.
  void postMsgDicToMsgCenter(const fnd::Value& msg);
  void saveCompletion(YRKRequestCompletion completion, YRKRequestSuccess success, YRKRequestFailure failure,
                      const std::string& funcId);
  // True (and `notification` posted) for a text holding 10000, 20000 or 20001.
  static bool isRspDataWWith10000ErrorMessage(const std::string& text,
                                              const char* notification = kProcessDprotocolErrorMessage);
  // The answer path.
  void vcMsgCenterProcess(const fnd::Notification& notification);
  // Sends the held-back request.
  void handleConnectToTradeServer();
  // The held-back messages (at most one).
  fnd::Value reqMsgQueue() const;
  size_t callBackCount() const;
  // Socket requests of every sender whose callbacks have not run yet (answered or not).
  static size_t openRequestCount();

  // Registers the observers; needs the object in a shared_ptr (create does it).
  void startObserving();

 protected:
  virtual std::string dataSource() const;
  virtual std::string connectionNotification() const;
  // Posted for an answer that reports a session error of this sender's connection.
  virtual const char* sessionErrorNotification() const { return kProcessDprotocolErrorMessage; }
  // The connection this sender's requests go to.
  virtual YRKTradeDataManagement& tradeDataManagement() const;
  // Whether a C request may go out (a trade account is logged in).
  virtual bool isLoggedIn() const;
  // Answers completion and failure with `text`, on the main queue.
  void fail(const YRKRequestFailure& failure, const YRKRequestCompletion& completion, const fnd::Value& msg,
            const char* text);

 private:

  mutable std::mutex mutex_;
  std::map<std::string, std::shared_ptr<YRKTradeDataRequestItem>> callBacks_;
  fnd::Value reqMsgQueue_ = fnd::Value::array();
  bool bProccess_ = false;
  bool observing_ = false;
};

// YRKTradeHttpRequest: the sender of the HTTP trading interfaces (the broker HTTP gateway and the
// affiliated broker's open platform). The request dictionary:
//   "requesturl"     the URL (http or https)      "requestmethod"  1 POST, 0 GET (others: nothing)
//   "headerfeild"    header fields                "params"         POST parameters
//   "contenttype"    1 JSON, 2 property list, other form-encoded
//   "timeout"        seconds (0 or absent: 15)    "functionid"     the key of the callbacks
//   "responseclass"  the name of a web JSON reply class (YRKWebMarketResponseDataBase)
// Success (2xx): a reply object of that class, given the request's "params" as its requestParams,
// reads the body; completion with it, then failure
// with it when it reports a service error, else success. GET failure: completion with a reply
// object, failure with the error the class makes of it ({"code", "message"}). POST failure:
// completion and failure with the failed answer's body as text. The callbacks are dropped when the
// time-out passes; a later answer finds none. Bodies are never logged (they carry sessions and
// account data): only the URL path and the outcome are.
class YRKTradeHttpRequest : public YRKTradeDataRequest {
  FND_CLASS(YRKTradeHttpRequest)

 public:
  static constexpr double kDefaultTimeOut = 15.0;

  YRKTradeHttpRequest();
  ~YRKTradeHttpRequest() override;
  void sendTradeRequest(const fnd::Value& request, YRKRequestCompletion completion, YRKRequestSuccess success,
                        YRKRequestFailure failure) override;
  size_t httpCallBackCount() const;

 private:
  std::shared_ptr<YRKTradeDataRequestItem> takeHttpItem(const std::string& functionId);

  mutable std::mutex httpMutex_;
  std::map<std::string, std::shared_ptr<YRKTradeDataRequestItem>> httpCallBacks_;
  std::unique_ptr<DLHttpRequestQueue> httpRequest_;
};

// Its C requests go out only while the ordinary trade login (with a session id) and the station
// connection (status 2) are both up, and its 0 request only while the stored station certificate
// passes the check; a request refused so is answered at once with a failure (kNotLoggedInMsg,
// kCertificateRefusedMsg), never left without an answer.
class WTAccountAnalysisDataRequest : public YRKTradeDataRequest {
  FND_CLASS(WTAccountAnalysisDataRequest)

 public:
  static constexpr const char* kCertificateRefusedMsg = "委托服务器证书未通过校验";

  void sendTradeRequest(const fnd::Value& request, YRKRequestCompletion completion, YRKRequestSuccess success,
                        YRKRequestFailure failure) override;

  // The station's fixed name; its certificate's subject must hold "<name>委托服务器证书".
  static constexpr const char* kStationName = "云澄测试";
  static std::string gatewayCertificateSubject();

  // True when the PEM certificate's subject holds gatewayCertificateSubject() and it verifies
  // (dates included) against the root certificate "X509Root.cer" of the application's resources
  // (its first 4096 bytes; "证书加密文件未找到" is logged when that file is missing). Checks
  // only; isCertValid also keeps it as the account-analysis connection's certificate.
  static bool verifyCertificate(const std::string& pem);
  static bool isCertValid(const std::string& pem);

 protected:
  std::string dataSource() const override;
  std::string connectionNotification() const override;
  const char* sessionErrorNotification() const override { return kProcessEOr0protocolErrorMessage; }
  YRKTradeDataManagement& tradeDataManagement() const override;
  bool isLoggedIn() const override;
};

// WTAccountAnalysisHttpRequest: the account-analysis sender's callback contract over plain HTTP,
// with the request dictionary, answers and time-out of YRKTradeHttpRequest (its own HTTP client
// and callbacks).
class WTAccountAnalysisHttpRequest : public WTAccountAnalysisDataRequest {
  FND_CLASS(WTAccountAnalysisHttpRequest)

 public:
  WTAccountAnalysisHttpRequest();
  void sendTradeRequest(const fnd::Value& request, YRKRequestCompletion completion, YRKRequestSuccess success,
                        YRKRequestFailure failure) override;
  size_t httpCallBackCount() const;

 private:
  std::shared_ptr<YRKTradeHttpRequest> httpRequest_;
};

}  // namespace yrk
