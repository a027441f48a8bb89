#pragma once
// YRKStockFriendsShareHelper: posts one share to the stock-friends circle's share service, a
// multipart form POST to "<StockFriendsShareServer>/friend/shareInfo" (the setting names the
// service's host). The form holds the share's parameters and "version" (the application's short
// version, "8.20" when it has none); text values are form fields, bytes a file part.
//
// The user's browser token goes in the header "X-Session-Token", never in the form, and only to
// an allow-listed host over https (loopback hosts of the list over http); without a logged-in
// user with a real token, or to any other address, nothing is posted and the failure callback
// hears why.
//
// The answer is a JSON object whose "error", read as text (a number as its decimal text, a
// missing member as ""), is "0" on success: `success` then, otherwise `failure` with that text
// (or the transport error's description). cancle drops the request in flight: no callback runs
// after it. Callbacks on the main queue.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Foundation/Object.h"
#include "Foundation/Value.h"

namespace yrk {

class YRKURLSession;
class YRKURLSessionDataTask;

class YRKStockFriendsShareHelper : public fnd::Object {
  FND_CLASS(YRKStockFriendsShareHelper)

 public:
  using Callback = std::function<void(const std::string& error)>;
  static constexpr char kSharePath[] = "/friend/shareInfo";
  static constexpr char kTokenHeader[] = "X-Session-Token";
  // Seconds a post may take before it counts as failed.
  static constexpr double kTimeout = 30;

  // True when a user is logged in; otherwise pushes the login page (which pops itself after a
  // successful login) and answers false.
  static bool isLogin();
  // The service's address of the share path.
  static std::string shareUrl();
  // The "error" member of an answer as text (absent when the answer is no JSON object).
  static std::optional<std::string> errorText(const fnd::Bytes& answer);

  void sendDataWithParms(const fnd::Value& parms, Callback success, Callback failure);
  void sendDataWithParms(const fnd::Value& parms) { sendDataWithParms(parms, nullptr, nullptr); }
  // `parms` with "version" added; the token goes in the header (see above).
  static fnd::Value appendTokenAndVersionWithDic(const fnd::Value& parms);
  void cancle();
  bool isSending() const { return task_ != nullptr; }

  // Tests point the poster at their own session.
  void setURLSession(std::shared_ptr<YRKURLSession> session) { session_ = std::move(session); }

 private:
  void finished(uint64_t generation, std::optional<fnd::Bytes> data, bool transportFailed, const std::string& why);
  std::shared_ptr<YRKURLSession> session_;
  std::shared_ptr<YRKURLSessionDataTask> task_;
  Callback success_, failure_;
  uint64_t generation_ = 0;
};

}  // namespace yrk
