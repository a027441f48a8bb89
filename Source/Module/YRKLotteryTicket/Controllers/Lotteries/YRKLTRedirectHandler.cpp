#include "YRKLTRedirectHandler.h"

#include <memory>

#include "CMLogMessage.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Json.h"
#include "UIControl+BlockActionInvoke.h"
#include "UIKit/AlertView.h"
#include "YRKProjectContext.h"

namespace yrk {

YRKLTRedirectHandler& YRKLTRedirectHandler::sharedInstance() {
  static auto* handler = new YRKLTRedirectHandler();
  return *handler;
}

void YRKLTRedirectHandler::handleLotteryRemoteNotification(const fnd::Value& payload) {
  CMLOG(CMLogLevelInfo, "Recived Remote Notification: %@", fnd::json::write(payload));
  const std::string alertText = payload["aps"]["alert"].stringValue();
  const fnd::Value param = payload["Param"];
  fnd::DispatchQueue::mainQueue().async([alertText, param] {
    auto alert = std::make_shared<ui::AlertView>("推送通知", alertText, nullptr, "关闭", std::vector<std::string>{"更多"});
    UIAlertView_Util::showWithCompletion(alert, [param](int64_t index) {
      if (index == 1) YRKLTRedirectHandler::sharedInstance().redirectWithRedirectCode(param["rt"].intValue(), param);
    });
  });
}

void YRKLTRedirectHandler::redirectWithRedirectCode(int64_t code, const fnd::Value& param) {
  CMLOG(CMLogLevelInfo, "Redirect code: %@, Param: %@", code, fnd::json::write(param));
  auto& context = YRKProjectContext::sharedInstance();
  switch (code) {
    case 400:
      context.redirectLotteryTabbarVCWithIndex(3, fnd::Value::dictionary({{"forceRefresh", true}}));
      break;
    case 401:
      context.redirectLotteryTabbarVCWithIndex(2);
      break;
    case 403:
      context.redirectLotteryTabbarVCWithIndex(0);
      break;
    case 404: case 405: case 406: case 407: case 408:
      CMLOG(CMLogLevelInfo, "lottery redirect %@ waits for the lottery pages", code);
      break;
    default:
      break;
  }
}

}  // namespace yrk
