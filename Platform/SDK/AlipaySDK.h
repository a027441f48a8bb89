#pragma once
// sdk::AlipaySDK: the Alipay payment client kit as far as the recharge uses it.
//
// payOrder hands an order string (the account service's signed order) to the Alipay
// application (its loopback address given with setApplicationServer):
// "GET <server>/alipay/pay?order=<order>&scheme=<scheme>". The application answers with the
// address it returns to this one with (200, the address as the body), which the kit opens
// through the application's URL entry (ui::Application::handleOpenURL, source application
// "com.alipay.iphoneclient"), as the real application does when the person has paid or given
// up. When the application cannot be reached (no server set, no answer, another status) the
// kit answers `done` at once with {"resultStatus": "6002"} (network failure) on the main queue.
//
// processOrderWithPaymentResult hands the result of a return address to its callback and then
// to the `done` of the order under way (once), as the kit does while the application lives.
// processOrderWithPaymentResult / processAuthResult read a return address
// ("<scheme>://safepay/?resultStatus=9000&memo=..&result=..", "<scheme>://platformapi/...")
// into the result dictionary {"resultStatus", "memo", "result"} (texts; absent keys are left
// out) and give it to the callback at once.
//
// Main thread, except the transfer, which runs on a global queue.

#include <functional>
#include <string>

#include "Foundation/Value.h"

namespace sdk {

class AlipaySDK {
 public:
  using Callback = std::function<void(const fnd::Value& resultDic)>;

  static void setApplicationServer(const std::string& baseUrl);
  static std::string applicationServer();

  static void payOrder(const std::string& orderString, const std::string& fromScheme, Callback done);
  static void processOrderWithPaymentResult(const std::string& url, Callback callback);
  static void processAuthResult(const std::string& url, Callback callback);
  // The result dictionary of a return address (see above).
  static fnd::Value resultOfURL(const std::string& url);
};

}  // namespace sdk
