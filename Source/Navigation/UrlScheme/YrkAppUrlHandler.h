#pragma once
// YrkAppUrlHandler: what the application delegate does with a URL another application opens it
// with, and with the outside clients' responses.
//
// Dispatch of an opened URL (openURL), first match wins:
//   1. YRKAppContext's appFromOpenUrl becomes true.
//   2. The QQ login client can handle the URL: its handling result.
//   3. The URL is of the application's own scheme and holds "WidgetType" and "WidgetCode": the
//      own grammar runs; false.
//   4. The source application names Weibo (lower-cased, holds "weibo") and the URL is of the
//      Weibo client's return scheme ("wb" + the "WeiboAppKey" setting): the Weibo client's result.
//   5. The source application names WeChat (holds "xin") and the URL is of the WeChat client's
//      return scheme (the "WeChatAppId" setting): the WeChat client's result.
//   6. Host "safepay" under the payment return scheme (the "AlipayScheme" setting, the own
//      scheme when none is set): the Alipay client's payment result, answered through
//      handleAlipayResult; true.
//   7. Host "platformapi" under that scheme: the Alipay client's authorization result, the same
//      way; true. Mended: these hosts under any other scheme are no payment return (step 8).
//   8. Otherwise the own grammar; false.
// A sender's claimed identity is never enough: a URL that only claims to come from Weibo or
// WeChat but is not of that client's return scheme goes on to steps 6-8, and the own grammar
// runs only on URLs of the application's own scheme (YRKAppContext's urlScheme, "yrktovra" when
// the bundle names none); a URL of any other scheme does nothing.
//
// Own grammar (_doOpenUrlAction), on the query only:
//   "webApp" non-empty -> the project context's redirectForWebApp with the parameters (continue)
//   "channel" non-empty -> inputChannelId, inputChannelCallBack ("channelCallback") and
//                           isFromBankApp of YRKAppContext (continue)
//   "WidgetType" present and "WidgetCode" non-empty -> handleWidgetResult; stop
//   "viewType" Home + "module" trade -> root tab 3, QVLoginSelected and QVisFirst false; stop
//   "alipayResult" -> stop; "ltAPResult" -> the open dialog's tips alert closes with button 1
//   (value not 0) or 0; stop; "ltRechargeResult" -> stop
//   Home + stock -> root tab 0; stop
//   module stock + "code" + viewType minLine or KLine -> tab 0 and the minute page of the code
//   (both view types); stop
//   "@min" -> the same with its code; stop
//   Home + lottery -> lottery tab 0; stop
// Parameters are checked before use, whatever the sender: security codes are 2 to 16 letters,
// digits or "."; "WidgetType" is empty or an integer from -128 to 127; a channel id is at most
// 64 letters, digits, "_", "-" or "."; a channel callback at most 512 printable characters;
// "type" and "kind" of a web-application request are integers from 0 to 99; "ltAPResult" an
// integer. A parameter that fails its check makes its rule do nothing (logged, without the
// value), and the grammar goes on as if the parameter were absent.
//
// parseQueryString: split at "&", each piece at "="; a piece without "=" is dropped; the value
// ends at a second "="; both percent-decoded as UTF-8; a pair that does not decode or holds a
// control character is dropped; a later key replaces an earlier one.
//
// Responses: WeChat onResp posts "sendResp" (object: the notification object, {"BaseResp"}) for
// a share, "NotifyWeixinLogined" ({"weixinLoginData"}) for an authorization and
// "kWeiXinPayFinishNotification" (no user information) for a payment; Weibo
// didReceiveWeiboResponse posts "sendWBResp" ({"WBBaseResponse"}) for a share and shows the
// toast "授权失败，请重新授权" (status not 0) or "授权成功" for 2 seconds for an authorization.
// An Alipay result whose "resultStatus" is 9000 posts "RechargeFinished".
// Main thread, except the Alipay callback (the client's thread; it only posts).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Foundation/Object.h"
#include "Foundation/Value.h"
#include "YRKOutsideClients.h"

namespace yrk {

class YRKProjectContext;

inline constexpr char kRechargeFinished[] = "RechargeFinished";
inline constexpr char kSendResp[] = "sendResp";
inline constexpr char kNotifyWeixinLogined[] = "NotifyWeixinLogined";
inline constexpr char kWeiXinPayFinishNotification[] = "kWeiXinPayFinishNotification";
inline constexpr char kSendWBResp[] = "sendWBResp";
inline constexpr char kYrkDefaultUrlScheme[] = "yrktovra";

// What the URL handler asks of the pages. The defaults act through the project context, but for
// showMinuteStock: the stock page lies beyond the shell, so the default only logs and the
// application installs services that open it. Tests replace them to see what was asked.
class YrkAppUrlServices {
 public:
  virtual ~YrkAppUrlServices() = default;
  // The root tab bar selects a tab.
  virtual void switchRootTab(int64_t index);
  // YRKTrendManager trendForMinuteFrom: origin, then resetWithName:code:stockType: (no name).
  virtual void showMinuteStock(int64_t origin, const std::string& code, int64_t stockType);
  virtual void redirectForWebApp(const fnd::Value& params);
  virtual void redirectLotteryTab(int64_t index);
  // CMDialogAndAlert's setDialogSelectIndex:.
  virtual void setDialogSelectIndex(int64_t index);
  virtual void showToast(const std::string& text, double seconds);
  // QVLoginSelected and QVisFirst of the quick-trade state become false (0).
  virtual void clearQuoteLoginFlags();
  virtual std::string setting(const std::string& key) const;
  // The application's own URL scheme.
  virtual std::string ownScheme() const;

 protected:
  YRKProjectContext& context() const;
};

class YrkAppUrlHandler : public fnd::Object, public YRKWeChatResponseReceiver, public YRKWeiboResponseReceiver {
  FND_CLASS(YrkAppUrlHandler)

 public:
  explicit YrkAppUrlHandler(std::shared_ptr<YrkAppUrlServices> services = std::make_shared<YrkAppUrlServices>());

  // The object of the "sendResp" and "sendWBResp" notifications (the application delegate);
  // this handler when none is set.
  void setNotificationObject(const std::shared_ptr<fnd::Object>& object) { notificationObject_ = object; }

  // application:openURL:sourceApplication:annotation: (source may be empty).
  bool openURL(const std::string& url, const std::string& sourceApplication);
  // application:handleOpenURL:: the QQ login client's result when it can handle the URL.
  bool handleOpenURL(const std::string& url);
  void _doOpenUrlAction(const std::string& url, const std::string& sourceApplication);
  static fnd::Value parseQueryString(std::string_view query);
  void handleWidgetResult(const std::string& code, const std::string& type);
  void handleAlipayResult(const fnd::Value& resultDic);

  void onReq(const YRKClientResponse& request) override {}
  void onResp(const YRKClientResponse& response) override;
  void didReceiveWeiboRequest(const YRKClientResponse& request) override {}
  void didReceiveWeiboResponse(const YRKClientResponse& response) override;
  void requestDidReceiveResponse(const YRKClientResponse& response) override {}

  // The parameter checks (see above).
  static bool isSecurityCode(std::string_view code);
  static bool isChannelId(std::string_view channel);
  static bool isChannelCallback(std::string_view callback);

  YrkAppUrlServices& services() const { return *services_; }
  // Whether the URL is of the application's own scheme.
  bool isOwnScheme(const std::string& url) const;
  // The scheme the payment client returns under (see step 6).
  std::string paymentReturnScheme() const;

 private:
  std::shared_ptr<fnd::Object> notificationObject();

  std::shared_ptr<YrkAppUrlServices> services_;
  std::weak_ptr<fnd::Object> notificationObject_;
};

}  // namespace yrk
