#pragma once
// YrkAppStartPrompts: the three start-up prompts of the application delegate.
//
// Notice (evaluateStartNotice, at every change of the start flags): once the flags read 17 and
// while the delegate's `needNotify` holds, a non-empty `noticeText` of the dispatch answer
// (YRKAppContext's `schdInfo`) whose rule lets it through (YRKStartNotice.h) is remembered
// (checksum and date, in the keyed-archive store), `needNotify` is cleared and the notice shows
// in a custom alert: title "公告", the text, one button "确定"; tag 1000.
//
// Upgrade (checkUpgradeVersion, once per run when the flags first read 17): with `isAlertUpdate`
// and a non-empty `updateNotice` the upgrade alert shows: title "升级提示", the text, buttons
// "下次提示" (closes) and "立马升级" (opens `downloadAddrs` with the platform's URL opener); tag
// 2000. Showing it also turns the rating dialogs back on and restarts their count
// (appStoreGradeWithType "Update"). `isForceUpdate` plays no part: a forced upgrade shows the same
// alert, and "下次提示" closes it as well.
//
// Both alert layouts follow the system version (numeric comparison: "10.3" is later than "7").
// The panel is made high enough for the text to end above the button bar; a text too long for
// the largest panel is cut above the bar and can be scrolled (never edited).
//
// Rating (appStoreGradeWithType): counts the event in AppStoreGrade.plist (YRKAppStoreGrade.h);
// when the dialog is due it is shown 30 s later on the main queue (goAppStore): title "给我好评",
// buttons "马上评论" (off for good, then the application's store page), "我要吐槽" (the feedback
// page in the in-app browser) and "下次再说" (both counts back to 0). The buttons work on the
// counters as they were when the dialog was built.
//
// Where the prompts leave the application they go through YrkStartPromptsServices, whose defaults
// use the project context: the download address goes to its native-browser opener (web and store
// addresses only; anything else -- "javascript:", "file:", an application's own scheme -- is
// refused and logged), the store page is its redirectToAppStore ("AppStoreId" / "AppStoreUrl"),
// the feedback page its in-app browser.
//
// The feedback page is the customer-service chat page of an outside service (the left menu opens
// the same page): it lives on the "CustomerServiceServer" (user defaults first, then
// Config/ServerConfig.plist; default the loopback peer http://127.0.0.1) and asks the browser only
// to open a new page ("YRKSPECIAL=1"), never to append the user's token.
//
// Main thread only. Live in a std::shared_ptr (create()): the alerts hold the prompts weakly as
// their delegate. For tests: noticeAlert(), upgradeAlert(), gradeDialog().

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CustomeAlertView.h"
#include "Foundation/Object.h"
#include "UIKit/AlertView.h"
#include "YRKAppStoreGrade.h"
#include "YRKStartNotice.h"

namespace yrk {

class MRDPackageData1000;

// Where the prompts hand over (see above); tests replace them to see what was asked.
class YrkStartPromptsServices {
 public:
  virtual ~YrkStartPromptsServices() = default;
  // The platform's URL opener (the upgrade's download address), through the project context's
  // native-browser opener, which refuses anything but web and store addresses.
  virtual bool openURL(const std::string& url);
  // The application's page in the store (the project context's redirectToAppStore).
  virtual void openStorePage();
  // The in-app browser page's redirectWithUrl: (the feedback page), through the project context.
  virtual bool openInAppBrowser(const std::string& url);
};

struct YrkStartPromptsSettings {
  std::string feedbackServer;  // "CustomerServiceServer": scheme and host, no trailing '/'
  static YrkStartPromptsSettings fromConfiguration();
};

class YrkAppStartPrompts : public fnd::Object, public CustomeAlertViewDelegate {
  FND_CLASS(YrkAppStartPrompts)

 public:
  static constexpr int64_t kNoticeAlertTag = 1000;
  static constexpr int64_t kUpgradeAlertTag = 2000;
  static constexpr int32_t kFlagsReady = 17;
  static constexpr double kGradeDialogDelay = 30;
  // The browser's "new page" flag only: the chat service is no host of the system's.
  static constexpr char kFeedbackPath[] = "/client/embed.php?&backURL=1&YRKSPECIAL=1";

  struct Options {
    std::shared_ptr<YrkStartPromptsServices> services;  // default: the stand-ins above
    std::optional<YrkStartPromptsSettings> settings;    // default: fromConfiguration()
    // The dispatch answer (default: YRKAppContext's schdInfo).
    std::function<std::shared_ptr<fnd::Object>()> schdInfo;
    std::string gradeFilePath;     // default: Documents/AppStoreGrade.plist
    std::string archiveDirectory;  // default: the keyed-archive store's folder
  };

  static std::shared_ptr<YrkAppStartPrompts> create(Options options = {});

  // ---- what the delegate calls ----
  void evaluateStartNotice(int32_t updateFlag, bool& needNotify);
  void checkUpgradeVersion();
  void appStoreGradeWithType(const std::string& type);

  // ---- the prompts ----
  void noticeTextAlert();
  void goAppStore();
  // The feedback page's address; empty when the configured server is no web address.
  std::string feedbackUrl() const;

  // ---- custom alert delegate ----
  void CustomeAlertViewOnshow(CustomeAlertView& alert) override;
  void CustomeAlertViewDismiss(CustomeAlertView& alert, int64_t index) override;

  // ---- for tests ----
  std::shared_ptr<CustomeAlertView> noticeAlert() const { return noticeAlert_.lock(); }
  std::shared_ptr<CustomeAlertView> upgradeAlert() const { return upgradeAlert_.lock(); }
  std::shared_ptr<ui::AlertView> gradeDialog() const { return gradeDialog_.lock(); }
  const YrkStartPromptsSettings& settings() const { return settings_; }

  struct PrivateTag {};
  YrkAppStartPrompts(PrivateTag, Options options);

 private:
  std::shared_ptr<MRDPackageData1000> dispatchAnswer() const;
  std::shared_ptr<CustomeAlertView> showAlert(int64_t tag, std::vector<std::string> titles);
  void layoutAlert(CustomeAlertView& alert, const std::string& title, const std::string& body);

  Options options_;
  YrkStartPromptsSettings settings_;
  YRKStartNoticeMemory noticeMemory_;
  std::weak_ptr<CustomeAlertView> noticeAlert_;
  std::weak_ptr<CustomeAlertView> upgradeAlert_;
  std::weak_ptr<ui::AlertView> gradeDialog_;
  // What the shown alerts say, taken when they were made (the answer may change meanwhile).
  std::string noticeText_;
  std::string updateNotice_;
  std::string downloadAddrs_;
};

}  // namespace yrk
