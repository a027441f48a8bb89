/*
 * Turns one share into a form post and its answer into a single success or failure callback. Each
 * send takes a new generation number, and each outcome, early refusals included, reaches
 * finished() through the main queue, where an out-of-date number drops it. Sending, finishing and
 * cancelling share that number, the task and the two callbacks without a lock, so they belong on
 * the main thread.
 */
#include "YRKStockFriendsShareHelper.h"

#include "CMLogMessage.h"
#include "DLUserManagement.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Json.h"
#include "Foundation/Text.h"
#include "NSMutableURLRequest+postRequest.h"
#include "UIKit/NavigationController.h"
#include "YRKAccountLinks.h"
#include "YRKAppContext.h"
#include "YRKLoginCallbackPage.h"
#include "YRKProjectContext.h"
#include "YRKURLSession.h"

namespace yrk {

// False does not prove that the login page opened: without a login page or a navigation controller
// nothing is pushed. The caller's action is not resumed after a login; the callback only pops the
// login page.
bool YRKStockFriendsShareHelper::isLogin() {
  if (DLUserManagement::sharedDLUserManagement().isLogin()) return true;
  auto& context = YRKProjectContext::sharedInstance();
  auto login = context.defaultLoginViewController();
  auto nav = context.currentNavigationViewControler();
  if (!login || !nav) return false;
  YRKBindLoginCallbacks(login, [](const ui::ViewControllerPtr& page) {
    if (auto owner = page ? page->navigationController() : nullptr) owner->popViewController(true);
  });
  nav->pushViewController(login, true);
  return false;
}

std::string YRKStockFriendsShareHelper::shareUrl() {
  return YRKConfiguredServer("StockFriendsShareServer") + kSharePath;
}

// The number 0 and the string "0" both give "0", as does a double 0.0 through %g. A null, boolean
// or missing member gives "", while only an answer that is no JSON object gives nullopt.
std::optional<std::string> YRKStockFriendsShareHelper::errorText(const fnd::Bytes& answer) {
  const fnd::Value object = fnd::json::parse(answer);
  if (!object.isDictionary()) return std::nullopt;
  const fnd::Value error = object["error"];
  if (error.isString()) return error.stringValue();
  if (error.isInteger()) return std::to_string(error.intValue());
  if (error.isDouble()) return fnd::format("%g", error.doubleValue());
  return std::string();
}

fnd::Value YRKStockFriendsShareHelper::appendTokenAndVersionWithDic(const fnd::Value& parms) {
  fnd::Value copy = fnd::Value::dictionary();
  // Works on a copy, so the caller's dictionary keeps its content; a "version" already in it is
  // overwritten in the copy.
  if (parms.isDictionary())
    for (const auto& key : parms.keys()) copy.set(key, parms.get(key));
  std::string version = YRKAppContext::sharedInstance().currentVersionNum();
  copy.set("version", version.empty() ? std::string("8.20") : version);
  return copy;
}

void YRKStockFriendsShareHelper::sendDataWithParms(const fnd::Value& parms, Callback success, Callback failure) {
  cancle();
  success_ = std::move(success);
  failure_ = std::move(failure);
  // cancle() has already raised the number once. From 0, a first send goes out as 2 and a second
  // as 4, so a late answer to the first no longer matches.
  const uint64_t generation = ++generation_;
  // Refusals are queued too, so the failure callback never runs inside sendDataWithParms and the
  // caller can finish its own setup first.
  auto fail = [this, generation](const std::string& why) {
    std::weak_ptr<YRKStockFriendsShareHelper> weak = sharedAs<YRKStockFriendsShareHelper>();
    fnd::DispatchQueue::mainQueue().async([weak, generation, why] {
      if (auto self = weak.lock()) self->finished(generation, std::nullopt, true, why);
    });
  };
  auto& user = DLUserManagement::sharedDLUserManagement();
  const std::string token = user.isLogin() ? user.browserValidToken().value_or("") : std::string();
  if (token.empty()) {
    CMLOG(CMLogLevelWarn, "股友圈分享：没有登录用户的令牌，未发送");
    fail("not logged in");
    return;
  }
  const std::string url = shareUrl();
  if (!YRKAccountLinks::isTrustedUrl(url)) {
    CMLOG(CMLogLevelWarn, "股友圈分享：服务地址不在允许的主机上，未发送");
    fail("untrusted service address");
    return;
  }
  auto request = NSMutableURLRequest_postRequest::postRequestWithUrl(url, appendTokenAndVersionWithDic(parms));
  if (!request) {
    fail("no request");
    return;
  }
  // Added only after the address check above, so a refused address never gets a request carrying
  // the token.
  request->headers.push_back({kTokenHeader, token});
  request->timeoutInterval = kTimeout;
  std::weak_ptr<YRKStockFriendsShareHelper> weak = sharedAs<YRKStockFriendsShareHelper>();
  auto session = session_ ? session_ : YRKURLSession::sharedSession();
  task_ = session->dataTaskWithRequest(
      std::move(*request), [weak, generation](std::optional<fnd::Bytes> data, std::optional<YRKURLResponse>,
                                              std::optional<YRKURLError> error) {
        const bool failed = error.has_value();
        const std::string why = error ? error->message : std::string();
        fnd::DispatchQueue::mainQueue().async([weak, generation, data = std::move(data), failed, why] {
          if (auto self = weak.lock()) self->finished(generation, data, failed, why);
        });
      });
  task_->resume();
}

void YRKStockFriendsShareHelper::finished(uint64_t generation, std::optional<fnd::Bytes> data, bool transportFailed,
                                          const std::string& why) {
  if (generation != generation_) return;  // cancelled, or a newer post took over
  task_.reset();
  // The callbacks are moved out before one runs, because it may re-enter this object: popping the
  // share page calls cancle(), and a callback may start a new send that stores its own pair.
  Callback success = std::move(success_), failure = std::move(failure_);
  success_ = nullptr;
  failure_ = nullptr;
  if (transportFailed) {
    if (failure) failure(why);
    return;
  }
  const std::string error = errorText(data.value_or(fnd::Bytes())).value_or("");
  if (error == "0") {
    if (success) success("");
  } else if (failure) {
    failure(error);
  }
}

void YRKStockFriendsShareHelper::cancle() {
  ++generation_;
  if (task_) task_->cancel();
  task_.reset();
}

}  // namespace yrk
