#pragma once
// sdk::TencentOAuth: the QQ login kit's OAuth object.
//
// authorize sends the request to the QQ application (its loopback address given with
// setApplicationServer): "GET <server>/qq/authorize?appid=<id>&scope=<permissions joined by
// ','>". A 200 answer is the address the QQ application returns to this one with, opened through
// the application's URL entry (source "com.tencent.mqq"); the application's URL handler hands it
// back with HandleOpenURL. A 204 means the person never comes back. An application that cannot
// be reached makes the delegate hear tencentDidNotNetWork.
//
// Return addresses: "tencent<appid>://qzapp/...?openid=..&access_token=..&expires_in=.." (login
// succeeded: openId and accessToken are kept, tencentDidLogin) or "...?error=cancel"
// (tencentDidNotLogin with cancelled true); anything else of the scheme is a failed login
// (tencentDidNotLogin with false). Only the most recent OAuth object waiting for an answer
// receives it.
//
// Main thread, except the transfer.

#include <memory>
#include <string>
#include <vector>

#include "Foundation/Object.h"

namespace sdk {

class TencentSessionDelegate {
 public:
  virtual ~TencentSessionDelegate() = default;
  virtual void tencentDidLogin() {}
  virtual void tencentDidNotLogin(bool cancelled) {}
  virtual void tencentDidNotNetWork() {}
  virtual void tencentDidLogout() {}
};

class TencentOAuth : public fnd::Object {
  FND_CLASS(TencentOAuth)

 public:
  TencentOAuth(std::string appId, std::weak_ptr<TencentSessionDelegate> delegate);

  static void setApplicationServer(const std::string& baseUrl);
  static std::string applicationServer();
  // The address is of the QQ kit's scheme ("tencent" + the id of an OAuth object made in this
  // run).
  static bool CanHandleOpenURL(const std::string& url);
  static bool HandleOpenURL(const std::string& url);

  // False when no server is set (nothing is sent).
  bool authorize(const std::vector<std::string>& permissions);
  void logout();

  const std::string& appId() const { return appId_; }
  const std::string& accessToken() const { return accessToken_; }
  const std::string& openId() const { return openId_; }

 private:
  void finish(const std::string& url);

  std::string appId_;
  std::weak_ptr<TencentSessionDelegate> delegate_;
  std::string accessToken_;
  std::string openId_;
};

}  // namespace sdk
