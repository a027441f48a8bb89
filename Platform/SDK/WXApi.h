#pragma once
// sdk::WXApi: the WeChat client kit as far as the login and sharing use it.
//
// An authorisation request goes to the WeChat application (its loopback address given with
// setApplicationServer): "GET <server>/wechat/authorize?appid=<id>&scope=<scope>&state=<state>".
// The application answers with the address it returns to this one with (200, the address as
// the body), which the kit opens through the application's URL entry
// (ui::Application::handleOpenURL, source application "com.tencent.xin"), as the real WeChat
// application does when the person comes back. A 204 means the person never comes back:
// nothing happens. When the application cannot be reached (no answer, another status) the kit
// answers the request's delegate at once with an authorisation response of error code -3
// (sending failed).
//
// handleOpenURL reads "<appid>://oauth?code=..&state=.." (or "errCode=N" for a refusal) into a
// SendAuthResp and gives it to the delegate's onResp; other addresses are not the kit's.
//
// A share the person finished comes back as "<appid>://sendresp?errCode=N": handleOpenURL reads
// it into a SendMessageToWXResp for the delegate's onResp as well.
//
// Sharing (sendShareReq): a link to a chat (scene 0) or to Moments (scene 1) goes to the WeChat
// application: "GET <server>/wechat/share?appid=..&scene=..&title=..&description=..&url=..". It
// answers 200 when the person sent it and 204 when they came back without sending; `done` gets
// kWXSuccess, kWXErrCodeUserCancel or (no application, another answer) kWXErrCodeSentFail on the
// main queue. A picture (sendImageShareReq) goes the same way as a POST to the same address with
// "kind=image", the picture's bytes as the body (image/jpeg) and no link.
//
// Payment (sendPayReq): a pay request (partner id, prepay id, nonce, time stamp, package, sign)
// goes to the WeChat application: "GET <server>/wechat/pay?appid=..&partnerid=..&prepayid=..
// &noncestr=..&timestamp=..&package=..&sign=..". It answers with the return address
// "<appid>://pay/?returnKey=&ret=N" (200), which the kit opens through the application's URL
// entry; handleOpenURL reads it into a PayResp (errCode = ret) for the delegate's onResp. A 204
// means the person never comes back; no application or another answer gives a PayResp of
// kWXErrCodeSentFail to `delegate` at once.
//
// Main thread, except the transfer, which runs on a global queue.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Foundation/Object.h"
#include "Foundation/Value.h"

namespace sdk {

// Error codes of the WeChat kit.
inline constexpr int kWXSuccess = 0;
inline constexpr int kWXErrCodeCommon = -1;
inline constexpr int kWXErrCodeUserCancel = -2;
inline constexpr int kWXErrCodeSentFail = -3;
inline constexpr int kWXErrCodeAuthDeny = -4;

// The response of an authorisation.
class SendAuthResp : public fnd::Object {
  FND_CLASS(SendAuthResp)

 public:
  int errCode = 0;
  std::string code;
  std::string state;
};

// The response of a share (send-message request).
class SendMessageToWXResp : public fnd::Object {
  FND_CLASS(SendMessageToWXResp)

 public:
  int errCode = 0;
};

// A payment's request and response.
struct PayReq {
  std::string partnerId;
  std::string prepayId;
  std::string nonceStr;
  uint32_t timeStamp = 0;
  std::string package;
  std::string sign;
};

class PayResp : public fnd::Object {
  FND_CLASS(PayResp)

 public:
  int errCode = 0;
  std::string returnKey;
};

class WXApiDelegate {
 public:
  virtual ~WXApiDelegate() = default;
  virtual void onReq(const fnd::Value& request) {}
  // `response` is a SendAuthResp for an authorisation, a SendMessageToWXResp for a share, a
  // PayResp for a payment.
  virtual void onResp(const std::shared_ptr<fnd::Object>& response) {}
};

class WXApi {
 public:
  static bool registerApp(const std::string& appId);
  static std::string registeredAppId();
  static void setApplicationServer(const std::string& baseUrl);
  static std::string applicationServer();
  // False when no application id is registered or no server is set.
  static bool sendAuthReq(const std::string& scope, const std::string& state, std::weak_ptr<WXApiDelegate> delegate);
  static bool handleOpenURL(const std::string& url, WXApiDelegate* delegate);
  static constexpr int kSceneSession = 0;
  static constexpr int kSceneTimeline = 1;
  // False (and `done` never called) when no application id is registered or no server is set.
  static bool sendShareReq(int scene, const std::string& title, const std::string& description, const std::string& url,
                           std::function<void(int errCode)> done);
  // A picture (JPEG bytes) with its title; false as sendShareReq.
  static bool sendImageShareReq(int scene, const std::string& title, const std::string& jpeg,
                                std::function<void(int errCode)> done);
  // False when no application id is registered or no server is set.
  static bool sendPayReq(const PayReq& request, std::weak_ptr<WXApiDelegate> delegate);
  // The payment response an address carries; null when it is not one.
  static std::shared_ptr<PayResp> payResponseForURL(const std::string& url);
  // The authorisation response an address carries; null when it is not one of the kit's.
  static std::shared_ptr<SendAuthResp> responseForURL(const std::string& url);
  // The share response an address carries; null when it is not one.
  static std::shared_ptr<SendMessageToWXResp> shareResponseForURL(const std::string& url);
};

}  // namespace sdk
