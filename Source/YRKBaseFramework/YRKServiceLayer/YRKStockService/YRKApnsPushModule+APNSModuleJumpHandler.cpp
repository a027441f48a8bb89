// APNSModuleJumpHandler: a notification's payload turned into a page.
//
// Payload: "aps" {"StkCode", "redirect", "URL", "alert"} (copied into the module, a missing one
// clears its field) and "Param" {"ty", "url", "rt"}.
//   ty 9       "Param"."url": opened at once when the notification was opened from outside
//              (state not 0) and the address is not empty; otherwise "推送通知" asks with "关闭"
//              and "详细". A ".json" address opens the news detail page on tab 1, any other the
//              in-app browser on tab 0.
//   ty 1 - 7   the lottery redirect handler (which always asks first).
//   else       the market kinds, only with an "alert": a price alert ("304") that arrives while
//              the application is active only shows "推送通知" with "确定"; else a notification
//              opened from outside with a "URL" jumps at once, anything else asks first with
//              "关闭" / "详细". A jump pops the navigation stack to its root and 0.5 s later
//              opens the page of the kind:
//                "304", "@min", "@kline"        the minute chart of "StkCode"
//                "302"                          the message list of price alerts (type 0)
//                "311", "313"                   the in-app browser on "URL"
//                "310URL" with a "URL"          the in-app browser on "URL"
//                "EXPRESS" with a "URL"         the news tab on its first segment
//                "EXPRESSURL" with a "URL"      the news tab, then a browser page on "URL"
//                anything else                  the message list of public messages (type 2)
// After a direct jump `state` takes the application's state, so the next notification that
// comes while the user is in the application asks first.
//
// Safety: a payload's address opens only when it is an http or https address (the browser then
// applies its own allow-lists for the bridge and the user's token); anything else is logged and
// dropped, so a payload cannot reach the application's command links.

#include "YRKApnsPushModule.h"

#include <memory>

#include "CMLogMessage.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Json.h"
#include <cctype>
#include "UIKit/AlertView.h"
#include "UIKit/NavigationController.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace APNSModuleJumpHandler_detail {

constexpr const char* kTitle = "推送通知";
constexpr double kJumpDelay = 0.5;
constexpr const char* kNewsHomePage = "NewsViewController";

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool isWebAddress(const std::string& url) {
  const std::string l = lower(url);
  return l.rfind("http://", 0) == 0 || l.rfind("https://", 0) == 0;
}

bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// An alert whose buttons report through a callback; it keeps its delegate with it.
class AlertDelegate : public fnd::Object, public ui::AlertViewDelegate {
 public:
  explicit AlertDelegate(YRKApnsPushJumpPages::ButtonAction action) : action_(std::move(action)) {}
  void clickedButtonAtIndex(ui::AlertView&, int64_t index) override {
    if (action_) action_(index);
  }

 private:
  YRKApnsPushJumpPages::ButtonAction action_;
};

}  // namespace APNSModuleJumpHandler_detail

namespace JH = APNSModuleJumpHandler_detail;

// ---------------------------------------------------------------- default pages

void YRKApnsPushJumpPages::switchRootTab(int64_t index) {
  YRKProjectContext::sharedInstance().shell()->switchTabBarViewCtrlWithIndex(index);
}

void YRKApnsPushJumpPages::popToRoot() {
  if (auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler()) nav->popToRootViewController(false);
}

void YRKApnsPushJumpPages::openMinuteChart(int32_t origin, const std::string& code) {
  CMLOG(CMLogLevelInfo, "push jump: minute chart of %@ (origin %@) waits for the stock page", code, origin);
}

void YRKApnsPushJumpPages::openMessageList(int32_t msgType) {
  CMLOG(CMLogLevelInfo, "push jump: message list of type %@ waits for the message pages", msgType);
}

void YRKApnsPushJumpPages::openInAppBrowser(const std::string& url) {
  YRKProjectContext::sharedInstance().openPageLinkWithWebViewController(url);
}

// Only when the news tab shows its home page: a page the user had opened on that tab stays on
// top, untouched.
void YRKApnsPushJumpPages::selectNewsSegment(int64_t index) {
  auto& context = YRKProjectContext::sharedInstance();
  auto visible = context.currentVisibleViewControler();
  if (!visible || !visible->isKindOf(JH::kNewsHomePage)) return;
  context.shell()->newsSelectSegmentIndex(index);
}

void YRKApnsPushJumpPages::pushBrowserPage(const std::string& url) {
  YRKProjectContext::sharedInstance().openPageLinkWithWebViewController(url);
}

void YRKApnsPushJumpPages::pushNewsDetail(const std::string& url) {
  YRKProjectContext::sharedInstance().openPageLinkWithWebViewController(url);
}

void YRKApnsPushJumpPages::handleLotteryRemoteNotification(const fnd::Value& payload) {
  CMLOG(CMLogLevelInfo, "push jump: lottery notification waits for the lottery module (ty %@)",
        payload["Param"]["ty"].intValue());
}

void YRKApnsPushJumpPages::showAlert(const std::string& title, const std::string& message, const std::string& cancel,
                                     const std::vector<std::string>& others, ButtonAction onButton) {
  auto delegate = std::make_shared<JH::AlertDelegate>(std::move(onButton));
  auto alert = std::make_shared<ui::AlertView>(title, message, delegate.get(), cancel, others);
  alert->setAssociatedValue("YRKApnsPushAlert", fnd::Value(std::static_pointer_cast<fnd::Object>(delegate)));
  alert->show();
}

// ---------------------------------------------------------------- the handler

void YRKApnsPushModule::_initUserInfoWithDic(const fnd::Value& aps) {
  std::lock_guard<std::mutex> lock(mutex_);
  stockCode_ = aps["StkCode"].stringValue();
  stockViewType_ = aps["redirect"].stringValue();
  notificationURL_ = aps["URL"].stringValue();
  const fnd::Value alert = aps["alert"];
  if (alert.isNil()) {
    notificationAlert_.reset();
  } else {
    notificationAlert_ = alert.stringValue();
  }
}

void YRKApnsPushModule::apnsNotificationJumpWithDic(const fnd::Value& payload) {
  CMLOG(CMLogLevelInfo, "remote notification: %@", fnd::json::write(payload));
  _initUserInfoWithDic(payload["aps"]);
  const fnd::Value param = payload["Param"];
  const int64_t ty = param["ty"].intValue();
  if (ty == 9) {
    const std::string url = param["url"].stringValue();
    std::weak_ptr<YRKApnsPushModule> weak = sharedAs<YRKApnsPushModule>();
    fnd::DispatchQueue::mainQueue().async([weak, url] {
      auto self = weak.lock();
      if (!self) return;
      if (self->state() != 0 && !url.empty()) {
        self->setState(self->currentApplicationState());
        self->openFamily9Url(url);
        return;
      }
      self->pages().showAlert(JH::kTitle, self->notificationAlert().value_or(""), "关闭", {"详细"},
                              [weak, url](int64_t index) {
                                auto module = weak.lock();
                                if (module && index == 1) module->openFamily9Url(url);
                              });
    });
    return;
  }
  if (ty >= 1 && ty <= 7) {
    pages().handleLotteryRemoteNotification(payload);
    return;
  }
  if (notificationAlert()) _handlerMarketPushNotificationWithDic(payload);
}

void YRKApnsPushModule::openFamily9Url(const std::string& url) {
  if (url.empty()) return;
  if (!JH::isWebAddress(url)) {
    CMLOG(CMLogLevelWarn, "push jump: an address that is no web address is not opened");
    return;
  }
  if (JH::endsWith(url, ".json")) {
    pages().switchRootTab(1);
    pages().popToRoot();
    pages().pushNewsDetail(url);
    return;
  }
  _switchToInfoMineWithUrl(url);
}

void YRKApnsPushModule::_handlerMarketPushNotificationWithDic(const fnd::Value&) {
  const std::optional<std::string> alert = notificationAlert();
  // A price alert that came while the application was in the foreground is told, never jumped
  // to. Mended: the test is the state recorded with the notification, not the state now, so a
  // price alert that launched the application (held until the market connection, by which time
  // the application is active) still opens its chart.
  if (state() == 0 && stockViewType() == "304") {
    if (alert) pages().showAlert(JH::kTitle, *alert, "确定", {}, nullptr);
    return;
  }
  if (state() != 0 && !notificationURL().empty()) {
    setState(currentApplicationState());
    jump();
    return;
  }
  std::weak_ptr<YRKApnsPushModule> weak = sharedAs<YRKApnsPushModule>();
  pages().showAlert(JH::kTitle, alert.value_or(""), "关闭", {"详细"}, [weak](int64_t index) {
    auto self = weak.lock();
    if (self && index == 1) self->jump();
  });
}

void YRKApnsPushModule::jump() {
  pages().popToRoot();
  std::weak_ptr<YRKApnsPushModule> weak = sharedAs<YRKApnsPushModule>();
  fnd::DispatchQueue::mainQueue().after(JH::kJumpDelay, [weak] {
    if (auto self = weak.lock()) self->_switchToVCWithCode(self->stockCode(), self->stockViewType(), self->notificationURL());
  });
}

void YRKApnsPushModule::_switchToVCWithCode(const std::string& code, const std::string& viewType, const std::string& url) {
  const bool validUrl = !url.empty();
  if (viewType == "304" || viewType == "@min") {
    _switchToMinuteVCWithCode(code);
  } else if (viewType == "@kline") {
    _switchToKLineVCWithCode(code);
  } else if (viewType == "302") {
    _switchToAlertListVC(0);
  } else if (viewType == "311" || viewType == "313" || (viewType == "310URL" && validUrl)) {
    _switchToInfoMineWithUrl(url);
  } else if (viewType == "EXPRESS" && validUrl) {
    _switchToKuaiXunWithUrl(url);
  } else if (viewType == "EXPRESSURL" && validUrl) {
    _switchToKuaiXunSpeacailWithUrl(url);
  } else {
    _switchToAlertListVC(2);
  }
}

void YRKApnsPushModule::_switchToMinuteVCWithCode(const std::string& code) {
  pages().switchRootTab(0);
  pages().openMinuteChart(2, code);
}

void YRKApnsPushModule::_switchToKLineVCWithCode(const std::string& code) { _switchToMinuteVCWithCode(code); }

void YRKApnsPushModule::_switchToAlertListVC(int32_t msgType) { pages().openMessageList(msgType); }

void YRKApnsPushModule::_switchToInfoMineWithUrl(const std::string& url) {
  if (!JH::isWebAddress(url)) {
    CMLOG(CMLogLevelWarn, "push jump: an address that is no web address is not opened");
    return;
  }
  pages().switchRootTab(0);
  pages().openInAppBrowser(url);
}

void YRKApnsPushModule::_switchToKuaiXunWithUrl(const std::string&) {
  pages().switchRootTab(2);
  pages().selectNewsSegment(0);
}

void YRKApnsPushModule::_switchToKuaiXunSpeacailWithUrl(const std::string& url) {
  pages().switchRootTab(2);
  if (!JH::isWebAddress(url)) {
    CMLOG(CMLogLevelWarn, "push jump: an address that is no web address is not opened");
    return;
  }
  pages().pushBrowserPage(url);
}

}  // namespace yrk
