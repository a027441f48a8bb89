#pragma once
// sdk::WeiboSDK: the Weibo client kit as far as sharing uses it. A text goes to the Weibo
// application (its loopback address given with setApplicationServer):
// "GET <server>/weibo/share?appkey=<key>&text=<text>". It answers 200 when the person posted it
// and 204 when they came back without posting (with a picture: a POST to the same address, the
// JPEG bytes as the body); `done` gets kSuccess, kUserCancel or (no
// application, another answer) kSentFail on the main queue.
//
// Main thread, except the transfer, which runs on a global queue.

#include <functional>
#include <string>

namespace sdk {

class WeiboSDK {
 public:
  static constexpr int kSuccess = 0;
  static constexpr int kUserCancel = -1;
  static constexpr int kSentFail = -2;

  static bool registerApp(const std::string& appKey);
  static std::string registeredAppKey();
  static void setApplicationServer(const std::string& baseUrl);
  static std::string applicationServer();
  // False (and `done` never called) when no key is registered or no server is set.
  static bool sendShare(const std::string& text, std::function<void(int code)> done);
  static bool sendShare(const std::string& text, const std::string& jpeg, std::function<void(int code)> done);
};

}  // namespace sdk
