#pragma once
// WTViewBaseController: the base of every trade page (login, registration, broker list, trade
// menus and forms, the trade web page). A page that overrides nothing is a working, empty trade
// page. It gives the page:
//
// - life cycle: init (the common base's, which runs initExtendedData; then the four session
//   observers below), initExtendedData (showBackBtn on), viewDidLoad (loadUIData, then the HUD
//   on the application window with 7 s time-out), loadUIData (white view, the back button when
//   showBackBtn, the page's trade request senders and dispatch-server client), viewWillAppear
//   (no side-menu gesture, isviewupdate on, and a session marked for renewal (login state 3)
//   starts the automatic login), viewWillDisappear / viewDidDisappear (isviewupdate off, HUD
//   hidden); the page is marked a trade page for the HUD helpers (its time-outs count against
//   the trade connection);
// - the navigation bar (its items in the theme's item colour 203): setBackBtn ("nav_back",
//   backAction pops), setChangeAccountBtn (backToRootViewAction: the quick-trade hand-over is
//   emptied, then one page or to the root), setMsgEntryToLeft (the message-centre entry
//   "lp_msgEntry" with its red point, which opens the left side menu);
// - alerts with fixed wording: showAlertMessage ("提示信息" / text / "确定"; nothing for an empty
//   text), showAlertMessageTitle, showDProtocolFailedMessage (verification result 1 "通信密码错误",
//   result 2 "<text>\n连接失败！\n 请您清除委托数据重新验证!", a text as it is), the open
//   platform's and broker gateway's failure texts (an expired token or session logs out half a
//   second after its alert), the account-switch overlay ("正在切换交易账号...", 7 s time-out);
// - session upkeep (BaseController/WTViewBaseController+Session.cpp): the application going to
//   the background and back, the trade time-out notification "TradeProtectNotification", the
//   network-change notification "NetChangedTradeAutoLogin", the automatic re-login on the trade
//   protocol (D verification, then the login 11100 or the Hong Kong login) and on the open
//   trading platform, the log-out variants and the login statistics;
// - broker server selection (BaseController/WTViewBaseController+ServerSelection.cpp, through the
//   page's WTBrokerServerFetch): a broker without saved trade servers gets them from its dispatch
//   servers (same network operator first, 15 s per server, each once), then
//   requestSeverListSuccess resumes what waited.
//
// Login states of the trade connection the upkeep drives: 0 no session, 1 a login under way, 2
// logged in, 3 to be renewed. Every live trade page observes the notifications; the state guards
// make the first page's reaction the only one with effect.
//
// Mends and safety (beyond the behaviour the trade pages rely on):
// - A verification that fails during an automatic login ends it: login state 3 and the failure
//   text in an alert, so the next page that appears starts again (it is never left at 1).
// - Typed trade passwords stay in memory only and are forgotten by every log-out (wtLoginOut
//   too) and by the time-out protection.
// - The login statistics record the broker only: the account number (20033) and the trade
//   server's address (20034) are not recorded.
//
// Main thread only; delayed steps run on the main run loop of the installed clock.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CMViewController.h"
#include "Foundation/Date.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Value.h"
#include "TradeAccountModels.h"
#include "UIKit/AlertView.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/ProgressHUD.h"
#include "WTBrokerServerFetch.h"
#include "YRKManageServerModule.h"
#include "YRKPublicMsgManager.h"
#include "YRKSecurityListItem.h"

namespace yrk {

// Posted by the application delegate when the network is back while logged in (it sets the
// login state to 0 first).
inline constexpr char kNetChangedTradeAutoLoginNotification[] = "NetChangedTradeAutoLogin";

class YRKTradeDataRequest;
class YRKTradeHttpRequest;
class TRDPackageDataDProtocol;

// What the account list and account-switch views ask of the page that shows them.
class ChangeAccountAlertViewDelegate {
 public:
  virtual ~ChangeAccountAlertViewDelegate() = default;
  // Tag 1000 "添加账户" (logged in), tag 1001 "券商设置" (not logged in).
  virtual void accountListViewButtonAction(int64_t buttonTag) {}
  virtual void accountListViewAccountInfo(const std::shared_ptr<TradeAccountInfo>& account) {}
  virtual void accountListViewSecurityCompanyName(const std::string& brokerName) {}
};

class WTViewBaseController : public CMViewController, public ChangeAccountAlertViewDelegate, public YRKPublicMsgTipHost {
  FND_CLASS(WTViewBaseController)

 public:
  static constexpr double kHudTimeOut = 7;
  static constexpr double kAutoLoginGuardSeconds = 7;
  static constexpr double kServerAttemptSeconds = 15;
  static constexpr double kOverlayTimeOut = 7;
  static constexpr int64_t kPublicMsgTipTag = 92292;
  static constexpr int32_t kDefaultProtectSeconds = 600;
  static constexpr int32_t kFreshLoginAfterSeconds = 1200;
  static constexpr char kTitle[] = "提示信息";
  static constexpr char kOkTitle[] = "确定";
  static constexpr char kWrongPasswordText[] = "通信密码错误";
  static constexpr char kProtectText[] = "超时保护，已自动退出委托";
  static constexpr char kSwitchingText[] = "正在切换交易账号...";
  static constexpr char kSwitchTimeOutText[] = "数据请求超时，切换账号失败";

  WTViewBaseController();
  ~WTViewBaseController() override;

  // ---- life cycle ----
  void init() override;
  void initExtendedData() override;
  void viewDidLoad() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void viewDidDisappear(bool animated) override;
  void loadToolView() override;
  void vcMsgThemeChange(const fnd::Notification& notification) override;

  bool isviewupdate() const { return isviewupdate_; }
  bool showBackBtn() const { return showBackBtn_; }
  void setShowBackBtn(bool on) { showBackBtn_ = on; }
  // The page's senders and server fetch, made in loadUIData (or on first use before it).
  const std::shared_ptr<YRKTradeDataRequest>& tradeDataRequest();
  const std::shared_ptr<YRKTradeHttpRequest>& httpTradeRequest();
  const std::shared_ptr<WTBrokerServerFetch>& serverFetch();
  // The page's dispatch-server client (that of its server fetch).
  std::shared_ptr<YRKManageServerModule> yrkScheduleManagement();

  // ---- navigation bar ----
  void setBackBtn();
  virtual void backAction();
  // Shows `imageName` on the button in the theme's bar item colour, again at every theme change
  // of `page` (the theme callback under `identifier`).
  static void tintBarButton(CMViewController& page, const std::shared_ptr<ui::Button>& button,
                            const std::string& imageName, const std::string& identifier);
  // The bar's refresh button ("nav_refresh", 30 by 30) on the right of `page`, tinted so; a tap
  // calls `action`.
  static std::shared_ptr<ui::Button> setRefreshBarButton(CMViewController& page, const std::string& identifier,
                                                         std::function<void()> action);
  // The bar's back button ("nav_back", `width` by 30) of `page`, tinted so.
  static std::shared_ptr<ui::Button> barBackButton(CMViewController& page, double width, const std::string& identifier);
  void setChangeAccountBtn();
  virtual void backToRootViewAction();
  void setMsgEntryToLeft();
  void handleShowMsgCenter();
  // The message-centre entry's button (after setMsgEntryToLeft).
  const std::shared_ptr<ui::Button>& msgEntryButton() const { return msgEntryButton_; }

  // ---- account lists ----
  void accountListViewButtonAction(int64_t buttonTag) override;
  void accountListViewAccountInfo(const std::shared_ptr<TradeAccountInfo>& account) override {}
  void accountListViewSecurityCompanyName(const std::string& brokerName) override;

  // ---- alerts and progress ----
  std::shared_ptr<ui::AlertView> showAlertMessage(const std::string& message);
  void showAlertMessageTitle(const std::string& message, const std::string& title);
  virtual void showAlertViewOnIOS8WithMessage(const std::string& message);
  std::shared_ptr<ui::ProgressHUD> showIndicateHud();
  std::shared_ptr<ui::ProgressHUD> showIndicateHudWithTimeOut(double seconds);
  // A TRDPackageDataDProtocol object or a text; anything else shows nothing.
  void showDProtocolFailedMessage(const fnd::Value& object);
  // The text a failure of the open trading platform reads (a reply object, a dictionary or a
  // JSON text); none (after the alert and the log-out) for an expired access token.
  std::optional<std::string> getHSYAlertMessage(const fnd::Value& object);
  // The broker gateway's message text (a text, or "MSG_TEXT" of a reply dictionary); none
  // (after the alert and the log-out) for "SESSION".
  std::optional<std::string> getJZYAlertMessage(const fnd::Value& object);
  void showPublicMsgViewWithAnimationShowTime(bool animated, double showTime) override;
  void showAlertView();
  void showTimeoutAlertView();
  void dismissAlertView();
  const std::shared_ptr<ui::Label>& alertLabel() const { return alertLabel_; }
  // An alert titled "提示信息" with one "确定" button that closes itself after `seconds`.
  std::shared_ptr<ui::AlertView> showSelfClosingAlert(const std::string& message, double seconds);

  // ---- hooks ----
  // The visible page after an automatic login on the trade protocol; the base hides the HUD.
  virtual void reloadDataAfterAutoLogin();
  // Whether the page refreshes in reloadDataAfterAutoLogin (pages that do answer true).
  virtual bool implementsReloadDataAfterAutoLogin() const { return false; }
  virtual void requestUserLoginSuccessIsPostNotification(const std::shared_ptr<TradeAccountInfo>& account,
                                                         bool post);
  // The broker's trade servers are known: resumes a waiting automatic login (or account
  // change) while the visible page is a trade page.
  virtual void requestSeverListSuccess(const std::shared_ptr<YRKSecurityListItem>& broker);

  // ---- account change (BaseController/WTViewBaseController+AccountChange.cpp) ----
  // Switches the session to a saved account with its remembered password, by the account's
  // channel (0 the trade protocol, 1 the open trading platform; others nothing). The caller has
  // shown the overlay (showAlertView); the login's answer closes it, else it times out at 7 s
  // (login state 3). After a success requestUserLoginSuccessIsPostNotification runs.
  // Mends: on the trade protocol a broker without a phone record, or a verification that fails,
  // keeps the previous account current (login state 3 once its session was dropped, so it is
  // renewed; never 1) and ends the overlay with a message.
  virtual void changeTradeAccountWithAccountInfo(const std::shared_ptr<TradeAccountInfo>& account);
  virtual void changeCommonTradeAccountWithAccountInfo(const std::shared_ptr<TradeAccountInfo>& account);
  // The login step of a change on the trade protocol (11100, or 15000 for login type 3).
  void requestUserLogin(const std::shared_ptr<TradeAccountInfo>& account);
  void changeHSYTradeAccountWithAccountInfo(const std::shared_ptr<TradeAccountInfo>& account);
  // What a trade menu does with an account picked from its account list: nothing for the
  // current one; with a remembered password the overlay and the change at once; otherwise the
  // account moves to the front of its broker, both connections log out,
  // "changeTradeAccountWithoutPassword" is posted with "willChangeTradeAccountInfo" and the
  // trade login page shows (popped back to when in the stack, else pushed).
  void changeTradeAccountFromList(const std::shared_ptr<TradeAccountInfo>& account);
  static constexpr char kChangeFailedText[] = "切换账号失败，请重新登录";
  static constexpr char kNoPhoneRecordText[] = "切换账号失败，该券商尚未验证手机号码";

  // ---- session upkeep ----
  void loginOutTradeBackground();
  void loginAgainForeground();
  void processTradeProtect();
  void wtProgressProtectTimeOut();
  void tradeUserAutoLogin();
  void commonTradeUserAutoLogin();
  void requestUserAutoLogin();
  void hsyTradeUserAutoLogin();
  // The broker HTTP gateway's login of `account` with its remembered password, under the HUD:
  // `answered` runs on any answer, `loggedIn` after a success was recorded (either may be empty);
  // a refusal logs out and tells why.
  void sendHSYTradeLogin(const std::shared_ptr<TradeAccountInfo>& account, std::function<void()> answered,
                         std::function<void()> loggedIn);
  // The open platform's client token (the quote token, hsyLoginPublicKey), asked quietly after
  // each successful binding: the quote calls need it and nothing else asks for it. Failures
  // leave the last token.
  void requestPublicKey();
  void setFailedAutologin();
  void loginOutAndClearAccount();
  void wtLoginOut();
  void wtLoginOutToAStock();
  // The offline book's way to a login of one of its accounts: both connections logged out, the
  // transfer data and typed passwords forgotten, the trade tab back at its root, and the login page
  // preset with the broker and account pushed on the current stack. `fromEntrance`: opened by the
  // book's entrance page, which is told of the synchronisation by `onSync`; otherwise the login
  // page only returns to the page under it.
  void wtLoginOutToOfflineAccount(const std::string& brokerName, const std::string& account, bool fromEntrance,
                                  std::function<void()> onSync = nullptr);
  void addOperationOfTradeLoginSuccessAccount(const std::string& brokerName, const std::string& account);
  void addOperationOfTradeLoginFailedAccount(const std::string& brokerName, const std::string& account);
  // "AES-256|<ms>|<key>" sealed for the open trading platform (Base64); the key (32 capital
  // letters from the crypto random source) becomes the data manager's hsyPrivateKey, and the
  // plain text is wiped once sealed. Empty, and no key, when the random source fails.
  std::string getSecretKeyInfo();
  // RSA (PKCS #1 v1.5) under the platform certificate "cert.pem" of the resources; none when it
  // cannot be used.
  std::optional<fnd::Bytes> encryptWithPwd(const std::string& text);
  virtual std::string AESCryptPassword(const std::optional<std::string>& password);
  static char* base64encRepl(char* buffer);
  static std::string getCurrentDeviceModel();
  static std::string getCurrentDeviceOS();
  static std::string getCurrentAPPName();
  // The idle time of the session: secondDate - firstDate + intervalSeconds, truncated.
  int64_t idleSeconds() const;
  // "TradeProtectTime" x 60, or 600 when unset.
  static int64_t protectLimitSeconds();

  bool isAutoLoginSendDProtocol() const { return isAutoLoginSendDProtocol_; }
  void setIsAutoLoginSendDProtocol(bool on) { isAutoLoginSendDProtocol_ = on; }
  bool isChangeAccountSendDProtocol() const { return isChangeAccountSendDProtocol_; }
  void setIsChangeAccountSendDProtocol(bool on) { isChangeAccountSendDProtocol_ = on; }
  std::optional<fnd::Date> firstDate() const { return firstDate_; }
  void setFirstDate(std::optional<fnd::Date> d) { firstDate_ = d; }
  std::optional<fnd::Date> secondDate() const { return secondDate_; }
  void setSecondDate(std::optional<fnd::Date> d) { secondDate_ = d; }
  const std::string& currentName() const { return currentName_; }
  void setCurrentName(std::string name) { currentName_ = std::move(name); }
  const std::shared_ptr<TradeAccountInfo>& currentTradeAccountInfo() const { return currentTradeAccountInfo_; }
  void setCurrentTradeAccountInfo(std::shared_ptr<TradeAccountInfo> a) { currentTradeAccountInfo_ = std::move(a); }

  // ---- broker server selection ----
  // False when the broker has saved trade servers; otherwise starts fetching them, true.
  bool isAddressListEmpty(const std::string& brokerName);
  void clearSecurityServerAddress(const std::string& brokerName);
  void requestSecurityServerDataByName(const std::string& brokerName);
  // Prepares the attempts and starts the first; answers the seconds the HUD should wait (15 per
  // dispatch server, at least 15).
  int64_t requestSecurityServerDataByNameServerArrayExtendPropertyData(
      const std::string& brokerName, const YRKSecurityListItem::AddressList& servers,
      const YRKSecurityListItem::PropertyList& properties);
  void requestServerFromNextAttemper();
  void requestAgain();

  // How long a page that would ask the trade server while logged out shows its progress display.
  static constexpr double kLoggedOutHudSeconds = 20;

  // The visible page of the current module is a trade page.
  static bool visiblePageIsTradePage();
  static std::shared_ptr<WTViewBaseController> visibleTradePage();

 protected:
  // A weak pointer to this page, for delayed steps.
  std::weak_ptr<WTViewBaseController> weakSelf();
  // While the trade connection is not logged in: shows the progress display for
  // kLoggedOutHudSeconds (a later call starts the time again) and answers true, the page asking
  // nothing; false once logged in.
  bool holdWhileTradeLoggedOut();
  // An alert titled `title` with `delegate` (the page, or null), tagged, shown; the page keeps it
  // and its delegate until it closes or the page goes.
  std::shared_ptr<ui::AlertView> showDialog(ui::AlertViewDelegate* delegate, const std::string& title,
                                            const std::string& message, int64_t tag, const std::string& cancel,
                                            std::vector<std::string> others = {});

 private:
  void registerSessionObservers();
  // "<text>请重新登录。", then the log-out of an expired session.
  void logOutForExpiredSession(const std::string& text);
  void sendVerificationForAutoLogin(const std::string& brokerName);
  void logOutBothConnections();
  void clearCurrentAccounts();
  // The end of an account change that never started: the HUD and the overlay away, the text shown.
  void endChangeWithMessage(const std::string& text);

  bool isviewupdate_ = false;
  bool showBackBtn_ = true;
  bool isAutoLoginSendDProtocol_ = false;
  bool isChangeAccountSendDProtocol_ = false;
  std::shared_ptr<YRKTradeDataRequest> tradeDataRequest_;
  std::shared_ptr<YRKTradeHttpRequest> httpTradeRequest_;
  std::shared_ptr<WTBrokerServerFetch> serverFetch_;
  std::shared_ptr<fnd::Timer> loggedOutHudTimer_;
  std::shared_ptr<ui::Label> alertLabel_;
  std::shared_ptr<ui::Button> msgEntryButton_;
  std::shared_ptr<fnd::Object> msgEntryCounter_;
  std::optional<fnd::Date> firstDate_;
  std::optional<fnd::Date> secondDate_;
  std::string currentName_;
  std::shared_ptr<TradeAccountInfo> currentTradeAccountInfo_;
  std::vector<std::shared_ptr<fnd::Object>> observerTokens_;
  std::vector<std::shared_ptr<ui::AlertView>> dialogs_;
};

}  // namespace yrk
