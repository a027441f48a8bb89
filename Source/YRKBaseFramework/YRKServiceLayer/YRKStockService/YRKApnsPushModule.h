#pragma once
// YRKApnsPushModule: the one owner of the device's remote-notification token. It registers the
// token with the push service over the market channel (3001/101 and 3001/500 with the push
// settings), binds it to the logged-in user and unbinds it at logout (3001/517), registers it
// with the lottery web service (3004, service 207 type 110), keeps the latest message id of each
// message type ("kHistoryMt") so that new pushes light the push-message red point (20256), and
// holds a notification that came before the market channel was up until it connects. The jumps
// a notification leads to are the second half of this header (APNSModuleJumpHandler).
//
// The application delegate drives it: it sets `state` and `pushInfo` for a launching or arriving
// notification, calls setNeedFetchHistoryPush when the icon badge is above 0, and hands over the
// token with updateDeviceToken.
//
// Requests (all through the module's own queue, so they wait while the market channel is down):
//   - market connected: register (101 then 500) while the current token was not accepted in this
//     run; then the held payload's jump (which skips the history), or the history when asked for;
//   - register: 101 operation attribute 2 (answer only logged), 500 register flag 1 with the push
//     settings; a 500 answer with result 0 marks the token accepted, any other answer (313, a
//     refusal, another class) unmarks it, a transport error changes nothing;
//   - user logged in (not a silent "ReLogin", only with a token): the web registration; then the
//     bind counter n = count517 is raised and stored at once, and the bind (517, type 1) goes
//     when n < 5 or the login was not automatic; a successful bind sets the counter to 5;
//   - user logged out: the counter drops to 0 in memory and the unbind (517, type 2) goes;
//   - history (519, types 0, 1, 2, 3, 5): a 519 answer clears needFetchHistoryPush and, on the
//     main queue, takes each record in order: a type whose stored id differs from the record's
//     takes the record's id and red point 20256 shows. historyPush is written only by
//     savePushNotifyMd, so a push seen but never opened lights the point again after a restart.
//
// Safety (mended): every registration, bind, unbind and history request carries the logged-in
// user's session token (the browser token; empty when logged out) after its fields, and the push
// service checks it against the named user, so that no device binds itself to another user's
// pushes or reads their history. The name and password fields of the common block stay empty.
// A bind or unbind waits for the token when the login has not brought it yet.
//
// Threads: notification handlers run on the posting thread (the login notification comes on the
// message centre's queue), request callbacks on the message centre's global queue; both only
// touch flags and counters under the module's lock. The history merge, the red point, the
// completion and the jump of a held payload run on the main queue.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "DLMsgCenterModuleBase.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Value.h"

namespace fnd {
class UserDefaults;
}

namespace yrk {

// The logged-in user as the push requests name it.
struct YRKPushUser {
  bool isLogin = false;
  std::string name;
  std::string mobile;
  std::string userId;
  std::string lotteryNickname;
  // The session token (absent while the login has not brought one).
  std::optional<std::string> sessionToken;
};

// What a notification's jump opens (APNSModuleJumpHandler). The defaults reach what the layers
// below the pages can: the root tab bar, the navigation stack, the in-app browser (http and https
// addresses only, each loaded as its own web page's, never as the application's: a pushed
// address comes from the server, YRKProjectContext::openPageLinkWithWebViewController), the news
// tab's segment and the alerts; the message list, the minute chart,
// the news detail page and the lottery redirects are logged until the message pages install
// their own (registerPushCenterPages). Main thread.
class YRKApnsPushJumpPages {
 public:
  using ButtonAction = std::function<void(int64_t index)>;
  virtual ~YRKApnsPushJumpPages() = default;

  virtual void switchRootTab(int64_t index);
  // The current navigation controller pops to its root, unanimated.
  virtual void popToRoot();
  // The stock page container on the minute chart of `code` (no name, stock type 1).
  virtual void openMinuteChart(int32_t origin, const std::string& code);
  // A new message list page of `msgType`, pushed on the current navigation controller.
  virtual void openMessageList(int32_t msgType);
  // The in-app browser's redirect on `url`.
  virtual void openInAppBrowser(const std::string& url);
  // The news tab's home page selects `index`.
  virtual void selectNewsSegment(int64_t index);
  // A new in-app browser page on `url`, pushed animated on the current navigation controller.
  virtual void pushBrowserPage(const std::string& url);
  // A new news detail page loading `url`, pushed animated on the current navigation controller.
  virtual void pushNewsDetail(const std::string& url);
  // The lottery redirect handler's handleLotteryRemoteNotification.
  virtual void handleLotteryRemoteNotification(const fnd::Value& payload);
  // An alert; `onButton` hears the index of the chosen button (0 the cancel button).
  virtual void showAlert(const std::string& title, const std::string& message, const std::string& cancel,
                         const std::vector<std::string>& others, ButtonAction onButton);
};

struct YRKApnsPushModuleOptions {
  // Where "kHistoryMt" lives (default: the documents folder).
  std::string documentsDirectory;
  // Where the bind counter lives (default: the standard user defaults).
  fnd::UserDefaults* defaults = nullptr;
  // Observe the logins, logouts, token arrivals and market connections.
  bool observeNotifications = true;
  // The logged-in user (default: user management).
  std::function<YRKPushUser()> user;
  // Shows a red point (default: the notice manager).
  std::function<void(int64_t type)> showRedPoint;
  // The application's state: 0 active, 1 inactive, 2 background (default: the application).
  std::function<int64_t()> applicationState;
  // What the jumps open (default: the installed pages, see setJumpPages).
  std::shared_ptr<YRKApnsPushJumpPages> pages;
};

class YRKApnsPushModule : public DLMsgCenterModuleBase {
  FND_CLASS(YRKApnsPushModule)

 public:
  static constexpr const char* kHistoryFile = "kHistoryMt";
  static constexpr const char* k517CountKey = "k517count";
  static constexpr int8_t kTerminalType = 26;
  static constexpr int64_t kPushRedPoint = 20256;
  static constexpr int64_t kBindTries = 5;

  using Options = YRKApnsPushModuleOptions;

  // The shared module. Until the application starts it (startShared) it only keeps the token and
  // sends nothing of its own; the one started observes and registers.
  static YRKApnsPushModule& sharedInstance();
  static YRKApnsPushModule& sharedYRKApnsPushModule() { return sharedInstance(); }
  // Makes the shared module the application's (observing, archive read); once per run.
  static YRKApnsPushModule& startShared();
  // Tests put their own in the shared one's place; null restores the quiet one.
  static void setShared(std::shared_ptr<YRKApnsPushModule> module);
  static std::shared_ptr<YRKApnsPushModule> create(Options options = {});

  // The pages every module's jumps use unless its options name others; null restores the
  // defaults.
  static void setJumpPages(std::shared_ptr<YRKApnsPushJumpPages> pages);
  static std::shared_ptr<YRKApnsPushJumpPages> jumpPages();

  YRKApnsPushModule();
  explicit YRKApnsPushModule(Options options);
  ~YRKApnsPushModule() override;

  // ---- the application delegate's side ----
  // A new token is stored, unmarked and registered at once; the current one changes nothing.
  void updateDeviceToken(const std::string& token);
  void setNeedFetchHistoryPush();
  // 519 of the types 0, 1, 2, 3, 5; `completion` (may be empty) runs on the main queue after a
  // 519 answer was merged.
  void fetchPushNotificationHistory(std::function<void()> completion = nullptr);
  // Archives historyPush to "kHistoryMt" (the side menu's push-message entry).
  void savePushNotifyMd();
  void doRegistRemoteNotificationsForPushService();
  void doRegistRemoteNotificationsForWebService();

  // ---- observers ----
  void handleConnectToMarketServer();
  void handleUserLogin(const fnd::Value& userInfo);
  void handleUserLogout();
  void handleSessionTokenArrived();

  // ---- properties ----
  std::string deviceToken() const;
  // Sets the token without registering (tests and tools that only need a token in place).
  void setDeviceToken(std::string token);
  bool bRegistedPushService() const;
  bool needFetchHistoryPush() const;
  int64_t count517() const;
  int64_t state() const;
  void setState(int64_t state);
  fnd::Value pushInfo() const;
  void setPushInfo(const fnd::Value& payload);
  // Message type (number) -> latest message id (number).
  fnd::Value historyPush() const;
  std::string stockCode() const;
  std::string stockViewType() const;
  std::string notificationURL() const;
  // Absent when the payload had no "alert".
  std::optional<std::string> notificationAlert() const;
  std::string historyPath() const;

  // ---- APNSModuleJumpHandler (main queue) ----
  // The entry: a notification's payload (see the .cpp for the table of kinds).
  void apnsNotificationJumpWithDic(const fnd::Value& payload);
  void _initUserInfoWithDic(const fnd::Value& aps);
  void _handlerMarketPushNotificationWithDic(const fnd::Value& payload);
  void _switchToVCWithCode(const std::string& code, const std::string& viewType, const std::string& url);
  void _switchToMinuteVCWithCode(const std::string& code);
  void _switchToKLineVCWithCode(const std::string& code);
  void _switchToAlertListVC(int32_t msgType);
  void _switchToInfoMineWithUrl(const std::string& url);
  void _switchToKuaiXunWithUrl(const std::string& url);
  void _switchToKuaiXunSpeacailWithUrl(const std::string& url);
  // Family 9's address: ".json" addresses open the news detail page on tab 1, others the
  // browser.
  void openFamily9Url(const std::string& url);

 protected:
  void didStartObserving() override;

 private:
  YRKPushUser currentUser() const;
  int64_t currentApplicationState() const;
  YRKApnsPushJumpPages& pages() const;
  // Runs `action` now when the user's token is there, else when it arrives.
  void withSessionToken(std::function<void(const YRKPushUser&)> action);
  void sendBind(int8_t bindType, const YRKPushUser& user);
  void loadHistory();
  void mergeHistory(const fnd::Value& records);
  void jump();

  Options options_;
  mutable std::mutex mutex_;
  std::string deviceToken_;
  bool bRegistedPushService_ = false;
  uint64_t registrationAttempt_ = 0;
  bool needFetchHistoryPush_ = false;
  int64_t count517_ = 0;
  int64_t state_ = 0;
  fnd::Value pushInfo_;
  fnd::Value historyPush_ = fnd::Value::dictionary();
  std::string stockCode_, stockViewType_, notificationURL_;
  std::optional<std::string> notificationAlert_;
  std::vector<std::function<void(const YRKPushUser&)>> waitingForToken_;
  std::vector<std::shared_ptr<fnd::Object>> observers_;
  bool started_ = false;
};

}  // namespace yrk
