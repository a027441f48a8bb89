/*
 * Sends an order to the configured server and feeds the address it answers with back through the
 * application's URL entry. One mutex guards the server address and a single pending callback:
 * payOrder stores the callback, and processOrderWithPaymentResult takes it out when the result
 * comes back.
 */
#include "SDK/AlipaySDK.h"

#include <mutex>

#include "Foundation/Url.h"
#include "SDK/KitTransport.h"
#include "UIKit/Application.h"

namespace sdk {

namespace AlipaySDK_detail {

struct State {
  std::mutex mutex;
  std::string server;
  // The callback of the order the Alipay application has now.
  AlipaySDK::Callback pending;
};
State& state() {
  static State s;
  return s;
}

}  // namespace AlipaySDK_detail

namespace ALD = AlipaySDK_detail;

void AlipaySDK::setApplicationServer(const std::string& baseUrl) {
  std::lock_guard lock(ALD::state().mutex);
  ALD::state().server = baseUrl;
}

std::string AlipaySDK::applicationServer() {
  std::lock_guard lock(ALD::state().mutex);
  return ALD::state().server;
}

void AlipaySDK::payOrder(const std::string& orderString, const std::string& fromScheme, Callback done) {
  const std::string server = applicationServer();
  auto failed = [done] {
    if (done) done(fnd::Value::dictionary({{"resultStatus", "6002"}}));
  };
  // Here the callback runs before payOrder returns, and the pending one is left as it was.
  if (server.empty() || orderString.empty()) {
    failed();
    return;
  }
  {
    std::lock_guard lock(ALD::state().mutex);
    ALD::state().pending = done;
  }
  const std::string url = server + "/alipay/pay?order=" + kitEscape(orderString) + "&scheme=" + kitEscape(fromScheme);
  kitGet(url, [failed](const KitAnswer& answer) {
    if (answer.status == 200 && !answer.body.empty()) {
      // The pending callback stays stored on this path, to be collected by
      // processOrderWithPaymentResult.
      ui::Application::sharedApplication().handleOpenURL(answer.body, "com.alipay.iphoneclient");
      return;
    }
    {
      std::lock_guard lock(ALD::state().mutex);
      ALD::state().pending = nullptr;
    }
    failed();
  });
}

fnd::Value AlipaySDK::resultOfURL(const std::string& url) {
  fnd::Value out = fnd::Value::dictionary();
  const auto parsed = fnd::Url::parse(url);
  if (!parsed) return out;
  // Other names and items without a value are skipped: "resultStatus=9000&x=1" gives only
  // resultStatus.
  for (const auto& item : parsed->queryItems())
    if ((item.name == "resultStatus" || item.name == "memo" || item.name == "result") && item.value)
      out.set(item.name, *item.value);
  return out;
}

void AlipaySDK::processOrderWithPaymentResult(const std::string& url, Callback callback) {
  const fnd::Value result = resultOfURL(url);
  Callback pending;
  {
    std::lock_guard lock(ALD::state().mutex);
    // Swapping with an empty callback reads and clears it in one step, so a second return address
    // finds nothing to call. Both callbacks run after the lock is released, since one that calls
    // payOrder would lock the same non-recursive mutex again.
    pending.swap(ALD::state().pending);
  }
  if (callback) callback(result);
  if (pending) pending(result);
}

// The pending order callback is not touched here.
void AlipaySDK::processAuthResult(const std::string& url, Callback callback) {
  if (callback) callback(resultOfURL(url));
}

}  // namespace sdk
