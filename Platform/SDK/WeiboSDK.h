#pragma once
// sdk::WeiboSDK: the Weibo client kit as far as sharing uses it. A text goes to the Weibo
// application (its loopback address given with setApplicationServer):
// "GET <server>/weibo/share?appkey=<key>&text=<text>". It answers 200 when the person posted it
// and 204 when they came back without posting (with a picture: a POST to the same address, the
// JPEG bytes as the body); `done` gets kSuccess, kUserCancel or (no
// application, another answer) kSentFail on the main queue.
//
// An authorisation (sendRequest with a WBAuthorizeRequest) goes to the Weibo application too:
// "GET <server>/weibo/authorize?appkey=<key>&redirect_uri=<uri>&scope=<scope>&userinfo=<JSON>",
// the request's user info written as one JSON object ("{}" when it has none). The application
// answers 200 with the address it returns to this one with (below), which the kit opens through
// the application's URL entry (ui::Application::handleOpenURL, source application
// "com.sina.weibo") as the real application does when the person comes back; the kit opens
// nothing else. A 204 means the person never comes back; when the application cannot be reached
// (no answer, another status) nothing comes back either.
//
// When the person comes back, the Weibo application opens this one's address
// "wb<appkey>://response?kind=<share|auth>&statusCode=<N>": handleOpenURL reads it into a
// WBBaseResponse (a send-message response for "share", an authorisation response for "auth")
// and gives it to the delegate's didReceiveWeiboResponse; other addresses are not the kit's
// (false, the delegate hears nothing).
//
// Main thread, except the transfer, which runs on a global queue.

#include <functional>
#include <memory>
#include <string>

#include "Foundation/Object.h"
#include "Foundation/Value.h"

namespace sdk {

class WBBaseResponse : public fnd::Object {
  FND_CLASS(WBBaseResponse)

 public:
  enum class Kind { SendMessage, Authorize };
  Kind kind = Kind::SendMessage;
  int statusCode = 0;
};

// A request for the person's authorisation of this application.
class WBAuthorizeRequest {
 public:
  std::string redirectURI;
  std::string scope;
  // Handed back with the response; a dictionary, or null for none.
  fnd::Value userInfo;
};

class WeiboSDKDelegate {
 public:
  virtual ~WeiboSDKDelegate() = default;
  virtual void didReceiveWeiboRequest() {}
  virtual void didReceiveWeiboResponse(const std::shared_ptr<WBBaseResponse>& response) {}
};

class WeiboSDK {
 public:
  static constexpr int kSuccess = 0;
  static constexpr int kUserCancel = -1;
  static constexpr int kSentFail = -2;
  // The kit's own OAuth2 page, the redirect address of applications that register no page of
  // their own.
  static constexpr char kDefaultRedirectURI[] = "https://api.weibo.com/oauth2/default.html";

  // An empty key clears the registration (false).
  static bool registerApp(const std::string& appKey);
  static std::string registeredAppKey();
  static void setApplicationServer(const std::string& baseUrl);
  static std::string applicationServer();
  // False (and `done` never called) when no key is registered or no server is set.
  static bool sendShare(const std::string& text, std::function<void(int code)> done);
  static bool sendShare(const std::string& text, const std::string& jpeg, std::function<void(int code)> done);
  // False (nothing sent) when no key is registered, no server is set or the user info is
  // neither null nor a dictionary JSON can hold.
  static bool sendRequest(const WBAuthorizeRequest& request);
  // The response an address carries; null when it is not one of the kit's.
  static std::shared_ptr<WBBaseResponse> responseForURL(const std::string& url);
  static bool handleOpenURL(const std::string& url, WeiboSDKDelegate* delegate);
};

}  // namespace sdk
