#pragma once
// The message pages' registration by class name ("MessageDetailViewController" for the page jump
// 123, the browser's view 193 and the push jumps; "MessageCenterViewController",
// "MessageSettingViewController", "YRKMessageCenterViewController",
// "YRKPublicMessageViewController"), the pages the push module's jumps open
// (PushCenterJumpPages, installed with the registration), and the pages' steps of the program's
// tour: the left menu's "消息" row to the message list; its drop-down's "公共消息"; the list's
// push settings.

#include <memory>

#include "YRKApnsPushModule.h"
#include "YRKTour.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

// The push jumps' pages: the minute chart and the price-alert list through PushCenterServices,
// a new message list page of the type, the in-app browser and a browser page on the news tab
// (both loading the pushed address as its own web page's), the
// news detail page ("NewsDetailViewController" by name with {"url"} when the news pages give
// one, else a browser page), the lottery redirect handler (through PushCenterServices), the
// application's alerts.
class PushCenterJumpPages : public YRKApnsPushJumpPages {
 public:
  void openMinuteChart(int32_t origin, const std::string& code) override;
  void openMessageList(int32_t msgType) override;
  void openInAppBrowser(const std::string& url) override;
  void pushBrowserPage(const std::string& url) override;
  void pushNewsDetail(const std::string& url) override;
  void handleLotteryRemoteNotification(const fnd::Value& payload) override;
  void showAlert(const std::string& title, const std::string& message, const std::string& cancel,
                 const std::vector<std::string>& others, ButtonAction onButton) override;
};

void registerPushCenterPages(fnd::ClassRegistry& registry);
void registerPushCenterTourSteps(YRKTour& tour);

}  // namespace yrk
