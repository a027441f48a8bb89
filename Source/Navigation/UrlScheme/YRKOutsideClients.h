#pragma once
// The outside login, share and payment clients the application hands URLs to when another
// application returns to it (the QQ login client, the Weibo and WeChat clients, the Alipay
// client), and the receivers of their responses.
//
// Their own URL formats and inner working are theirs; the application fixes only which URL goes
// to which client and what it does with their responses. The default installed clients are
// YRKOutsideClientsWithLoginKits: the QQ, WeChat and Weibo kits (sdk::TencentOAuth, sdk::WXApi,
// sdk::WeiboSDK) take their return addresses. A WeChat authorisation comes back as an
// Authorization response whose payload is the kit's sdk::SendAuthResp; a WeChat share as a
// SendMessage response with the kit's error code as status and {"errCode": code} as payload; a
// Weibo share as a SendMessage response and a Weibo authorisation as an Authorization response,
// each with the kit's status code as status and {"statusCode": code} as payload (the form the
// share panel and its WeChat interface read from "sendResp" and "sendWBResp"). An address a kit
// does not know is not handled. The Alipay client is the Alipay kit (sdk::AlipaySDK) for every
// set of clients: it reads the result from the return address. YRKOutsideClientsStandIn records
// the other clients' calls (calls()), its "can handle" answers come from its settings (false by
// default). Tests install a stand-in with setShared. Main thread.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Foundation/Value.h"

namespace yrk {

// A response of the WeChat or Weibo client.
struct YRKClientResponse {
  enum class Kind { SendMessage, Authorization, Payment, Other };
  Kind kind = Kind::Other;
  int64_t statusCode = 0;
  // What the client reports (handed on in the notifications).
  fnd::Value payload;
};

class YRKWeChatResponseReceiver {
 public:
  virtual ~YRKWeChatResponseReceiver() = default;
  virtual void onReq(const YRKClientResponse& request) = 0;
  virtual void onResp(const YRKClientResponse& response) = 0;
};

class YRKWeiboResponseReceiver {
 public:
  virtual ~YRKWeiboResponseReceiver() = default;
  virtual void didReceiveWeiboRequest(const YRKClientResponse& request) = 0;
  virtual void didReceiveWeiboResponse(const YRKClientResponse& response) = 0;
  virtual void requestDidReceiveResponse(const YRKClientResponse& response) = 0;
};

class YRKOutsideClients {
 public:
  using AlipayCallback = std::function<void(const fnd::Value& resultDic)>;

  virtual ~YRKOutsideClients() = default;
  static YRKOutsideClients& shared();
  static void setShared(std::shared_ptr<YRKOutsideClients> clients);

  // QQ login client.
  virtual bool qqCanHandleOpenURL(const std::string& url) = 0;
  virtual bool qqHandleOpenURL(const std::string& url) = 0;
  // Weibo and WeChat clients: handle the URL, answering through the receiver.
  virtual bool weiboHandleOpenURL(const std::string& url, YRKWeiboResponseReceiver& receiver) = 0;
  virtual bool weChatHandleOpenURL(const std::string& url, YRKWeChatResponseReceiver& receiver) = 0;
  // Alipay client: a payment result and an authorization result (the Alipay kit).
  virtual void alipayProcessOrderWithPaymentResult(const std::string& url, AlipayCallback callback);
  virtual void alipayProcessAuthResult(const std::string& url, AlipayCallback callback);
};

class YRKOutsideClientsStandIn : public YRKOutsideClients {
 public:
  bool qqCanHandleOpenURL(const std::string& url) override;
  bool qqHandleOpenURL(const std::string& url) override;
  bool weiboHandleOpenURL(const std::string& url, YRKWeiboResponseReceiver& receiver) override;
  bool weChatHandleOpenURL(const std::string& url, YRKWeChatResponseReceiver& receiver) override;

  // "<operation> <url>" per call, in order.
  std::vector<std::string> calls() const;
  void clearCalls();

  // Settings of the answers.
  bool qqTakes = false;           // qqCanHandleOpenURL
  bool qqHandles = true;          // qqHandleOpenURL
  bool weiboHandles = true;
  bool weChatHandles = true;
  // Responses the Weibo / WeChat client delivers to the receiver while handling a URL.
  std::vector<YRKClientResponse> weiboResponses;
  std::vector<YRKClientResponse> weChatResponses;

 private:
  void record(const std::string& call);
  mutable std::mutex mutex_;
  std::vector<std::string> calls_;
};

// The QQ, WeChat and Weibo kits.
class YRKOutsideClientsWithLoginKits : public YRKOutsideClientsStandIn {
 public:
  bool qqCanHandleOpenURL(const std::string& url) override;
  bool qqHandleOpenURL(const std::string& url) override;
  bool weiboHandleOpenURL(const std::string& url, YRKWeiboResponseReceiver& receiver) override;
  bool weChatHandleOpenURL(const std::string& url, YRKWeChatResponseReceiver& receiver) override;
};

}  // namespace yrk
