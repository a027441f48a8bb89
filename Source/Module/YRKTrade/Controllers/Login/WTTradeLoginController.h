#pragma once
// WTTradeLoginController: the page on which the user logs in to a broker account over the trade
// protocol ("交易" tab, after a phone verification, the branch choice, an account change without a
// remembered password, or a log-out).
//
// What it shows. The segment bar of the trade menu is the navigation bar's title (A-share 22,
// Hong Kong 23, other entries a web page in a WTFinaceView). Under the A-share and Hong Kong
// segments: one login form (WTLoginBaseView, 375 x 350, in a scroll view) for the broker of the
// broker choice, or, on the A-share segment without any broker, the base page's "添加开户券商"
// entry; advertisement slots 111, 112, 141 (no broker), 142 (a form) and 140 (Hong Kong).
//
// The form. The broker choice: "LastLoginSecurityName" with saved accounts, else
// "CurrentSecurityName", else the first saved broker (affiliated-broker index override). The
// view by the broker's phone record's login-view type: 1 ordinary, 2 single verification, 3 to 6
// multiple verification (with their verification choices), 7 Hong Kong; the HSY/JZY form for
// the outside channels; a third-application broker's or a moved broker's notice view. The broker
// list: the saved brokers less the Hong Kong ones (the Hong Kong list on that segment); account
// types from the store (refreshed once a day: D, then 12010); saved accounts of the chosen login
// type with delete buttons; the password of the last login in this run. "DepartmentCode" left by
// the branch choice and "AccountInfo" ("needClear") are taken over once.
//
// The login. Submit: the broker must be in the broker list (a missing list is fetched first and
// an empty one supports nothing); the broker's saved trade servers (fetched from its dispatch
// servers, at most three times per attempt, then silence); the D verification (7 s); then 11100
// (15000 for login type 3). A success caches the password in memory, records the statistics,
// login status 2, "LastLoginSecurityName", "CurrentLoginTradeAccount", saves the account (the
// data manager's ATempTradeAccountInfo or HKTempTradeAccountInfo, and tradeAccountInfo), the
// offline book entry (type 0, trade protocol) and opens the menu of the login type (0 the common
// or affiliated menu, 1 margin, 3 Hong Kong, 2 none; the offline modes pop instead; a cash-box
// jump follows). A failure shows the gateway's text ("提示信息" / "确定") and keeps the form.
// D result 1 "通信密码错误", result 2 "<text>\n连接失败！\n 请您清除委托数据重新验证!" (tag 1: "确定"
// opens the broker's phone registration).
//
// Ways in and out. The offline account list opens it on one account ("委托登录", a back button,
// no segments, no tab bar; the account alone, its drop-downs locked, no password filled in and
// other pages' hints left for a later form); a login then pops back to the list. From the offline
// entrance a login returns to the book, opened on the account just logged in. The tab bar's
// refresh (a tab switch) clears the quick-trade presets, forgets a current broker without
// accounts and pops the stack to its root. A memory warning while covered drops the form, the
// views and the advertisement slots, so the view built again gets its own.
//
// Observes "DeleteAccountNotification" (reload), "changeTradeAccountWithoutPassword" (broker and
// login type of "willChangeTradeAccountInfo"), the application resigning active, the red points,
// and "kNotifyProgressTimeOut" while a verification waits (the current server is dropped).
//
// Mends: a failed broker-list download keeps the stored list; while no broker list is known a
// login first downloads it, and an empty list supports no broker ("不支持该券商"). A broker preset
// while the page is on screen rebuilds the form (so "添加" leads to an empty account field). The
// remembered password survives the ordinary form's trading-kind reset. An attempt abandoned by
// its time-out leaves no server-list fetches counted against the next attempt.
// Safety: trade and communication passwords never reach logs or alerts; the password cache is
// memory only (the trade connection's).
//
// Entry points for tests and the tour: loginView(), sendLoginDProtocol(), segmentAction(index),
// the alerts it shows (AlertView). Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TradeRequestHelper.h"
#include "UIKit/AlertView.h"
#include "UIKit/ScrollView.h"
#include "WTLoginViews.h"
#include "YRKTradePages.h"
#include "YRKTradeRootViewController.h"

namespace yrk {

class AdvertisementView;
class AdvertisementViewDelegate;
class NewsMenuEntity;
class TRDPackageData12010;
class WTFinaceView;
class YRKSegmentControl;
class YRKSocketDataRequest;

class WTTradeLoginController : public YRKTradeMainViewController,
                               public Refreshable,
                               public WTTradeLoginPage,
                               public WTLoginViewDelegate,
                               public ui::AlertViewDelegate {
  FND_CLASS(WTTradeLoginController)

 public:
  static constexpr double kLoginTimeOut = 7;
  static constexpr int kServerListFetches = 3;
  static constexpr int64_t kDProtocolAlertTag = 1;
  static constexpr int64_t kDeleteAlertTag = 2;
  static constexpr char kUnsupportedText[] = "不支持该券商";
  static constexpr char kDeleteQuestion[] = "确定要删除账号吗？";
  static constexpr char kWithoutPasswordNotification[] = "changeTradeAccountWithoutPassword";
  static constexpr char kWillChangeAccountKey[] = "willChangeTradeAccountInfo";

  WTTradeLoginController();
  ~WTTradeLoginController() override;

  // ---- life cycle (the frame) ----
  void init() override;
  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void viewDidDisappear(bool animated) override;
  void initView();
  void removeLoginedMainView();
  // The affiliated broker's automatic registration: the broker list page in that mode.
  void TarnbyRegist();
  void removeProgressView();
  void willResignActive();
  // Off screen under a memory warning: the advertisement slots, the form and the views it holds
  // go, so that the view built again gets its own.
  void receiveLowMemoryWarning() override;
  // The tab bar's refresh; from a tab switch ("switchIndex") it also forgets the quick-trade
  // presets.
  void refreshData(const fnd::Value& info) override;
  void backToRootViewAction() override;
  void backToOfflinePosition();
  void jumpToCashBox(int64_t jump);
  void requestSecrityComanyList();
  void changeAccountWithoutPassword(const fnd::Value& userInfo);

  // ---- the segment bar and advertisements ----
  void setSegmentViewBar();
  void segmentAction(int64_t index);
  void loadAdvertisementView();

  // ---- entry modes (WTTradeLoginPage) ----
  void SetCompanyName(const std::string& brokerName) override;
  void SetCompanyNameTradeAccount(const std::string& brokerName, const std::string& account);
  void setIsChangeTradeAccount(bool on) override { isChangeTradeAccount_ = on; }
  void reloadAllTradeAccount() override;
  void SetTradeAccountFieldEnabled(bool on) override { AccountFieldEnabled_ = on; }
  void setIsFromOfflineEntranceController(bool on) override { isFromOfflineEntranceController_ = on; }
  void setIsFromOffline(bool on) { isFromOffline_ = on; }
  void bindOfflineSyncButtonCallBack(std::function<void()> callback) override {
    if (!callback) {
      callBack_ = nullptr;
      return;
    }
    callBack_ = [callback = std::move(callback)](const fnd::Value&) { callback(); };
  }
  // Called once after each successful login, with the login's reply (TRDPackageData11100; the
  // broker HTTP gateway's parsed answer for its login).
  void bindOfflineSyncButtonCallBack(std::function<void(const fnd::Value& reply)> callback) {
    callBack_ = std::move(callback);
  }
  void setIsNeedSetMargin(bool on) { isNeedSetMarginSelected_ = on; }

  // ---- the login sequence ----
  void sendLoginDProtocol() override;
  // The form's account bound at the open trading platform (the trade password kept for the
  // session's automatic logins, as after a socket login); bound, the account is saved and the
  // menu of the login opens; refused, the platform's text shows.
  void requestOpenPlatformLogin() override;
  void requestSeverListSuccess(const std::shared_ptr<YRKSecurityListItem>& broker) override;
  void dProtocolTimeout();
  using WTViewBaseController::requestUserLogin;
  void requestUserLogin() override;
  // The login through the broker HTTP gateway (WTTradeLoginController+Gateway.cpp).
  void requestJZYUserLogin() override;
  void saveLoginSuccessAccount();
  void saveOfflineAccount();
  void requestUserLoginSuccessIsPostNotification(const std::shared_ptr<TradeAccountInfo>& account, bool post) override;
  void sendDProtocolGetAccountType();
  void requestSupportLoginType();
  void processJumpPage(const std::shared_ptr<TRDPackageData12010>& reply);
  bool judgeIsSupportTrade(const std::string& brokerName);
  // The shared count of server-list fetches of the current attempt.
  static int serverListRetryCount();

  // ---- the form ----
  std::optional<std::string> getCurrentSecurityName();
  void loadViewWithSecurity(const std::string& brokerName);
  void loadMainView(bool noBroker);
  std::string setLoginViewData(const std::string& brokerName);
  void loadLoginView(const std::string& brokerName);
  void setLoginViewControlStatus();
  void getConcentratedTradeFlag(const std::string& brokerName);
  void loadAccountType(const std::string& brokerName);
  void loadSavedAccountData();
  void loadSavedTradeAccount(const std::string& brokerName) override;
  void changeSecurityCompany(const std::string& brokerName) override;
  void changeTradeAccount(const std::string&) override {}
  void deleteSecurityCompanyDeleteRowAtIndexTradeAccount(const std::string& brokerName, int32_t row,
                                                         const std::string& account) override;
  void deleteAccount();
  void initTradeAccount();
  void deleteNetSecurityCompany();
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;

  // ---- state ----
  const std::shared_ptr<WTLoginBaseView>& loginView() const { return loginView_; }
  const std::string& currentSecurityName() const { return currentSecurityName_; }
  int32_t currentLoginType() const { return currentLoginType_; }
  const std::string& accountType() const { return accountType_; }
  const std::string& departmentCode() const { return departmentCode_; }
  const std::vector<std::shared_ptr<TradeSupportLoginType>>& supportLoginTypeData() const { return supportLoginTypeData_; }
  const fnd::Value& allTradeAccount() const { return allTradeAccount_; }
  bool isSendDprotocol() const { return isSendDprotocol_; }
  bool isLoadSavedAccountData() const { return isLoadSavedAccountData_; }
  bool AccountFieldEnabled() const { return AccountFieldEnabled_; }
  bool isFromOffline() const { return isFromOffline_; }
  bool isFromOfflineEntranceController() const { return isFromOfflineEntranceController_; }
  int32_t loginViewType() const { return loginViewType_; }
  int64_t navigationtype() const { return navigationtype_; }
  const std::shared_ptr<TradeAccountInfo>& deleteTradeAccountInfo() const { return deleteTradeAccountInfo_; }
  const std::shared_ptr<YRKSegmentControl>& yrkSegmentView() const { return yrkSegmentView_; }
  const std::shared_ptr<ui::ScrollView>& mainView() const { return mainView_; }
  const std::shared_ptr<ui::View>& bgView3() const { return bgView3_; }
  const std::shared_ptr<WTFinaceView>& finaceView() const { return finaceView_; }
  // The advertisement slot of that code on the page, or null.
  std::shared_ptr<AdvertisementView> advertisement(uint64_t code) const;
  // The alert the page showed last (the D failure, the deletion question, "不支持该券商").
  const std::shared_ptr<ui::AlertView>& lastAlert() const { return lastAlert_; }

  // The verification choices of a login-view type (code, label), in the order offered.
  static std::vector<std::pair<std::string, std::string>> verifyTypeData(int32_t loginViewType,
                                                                         const std::string& brokerName);
  // The account-type names of the HSY (1) and JZY (2) form.
  static std::vector<std::string> outsideAccountTypes(int32_t yunLoginType);

 private:
  void watchProgressTimeOut(bool on);
  // The form's text fields as the keyboard manager's (on) or no longer (off).
  void watchFormFields(bool on);
  void sendVerification(const YRKSecurityListItem::AddressList& servers);
  // What any answer to a verification resets: the time-out watch, the pending flag, the retries.
  TradeRequestHelper::AnswerHandler verificationAnswered();
  void openRegistrationOfBroker();
  std::vector<std::string> accountTypeNames(const std::vector<std::shared_ptr<TradeSupportLoginType>>& types) const;
  std::shared_ptr<AdvertisementView>& slot(uint64_t code);
  std::weak_ptr<WTTradeLoginController> weakPage();

  std::shared_ptr<YRKTradeDataRequest> tradeRequest_;
  std::shared_ptr<YRKSocketDataRequest> marketDataRequest_;
  std::shared_ptr<WTLoginBaseView> loginView_;
  std::string currentSecurityName_;
  std::string currentTradeAccount_;
  int32_t currentLoginType_ = 0;
  std::string accountType_;
  std::string departmentCode_;
  int32_t loginViewType_ = 0;
  std::vector<std::shared_ptr<TradeSupportLoginType>> supportLoginTypeData_;
  fnd::Value allTradeAccount_ = fnd::Value::dictionary();
  bool isSendDprotocol_ = false;
  bool isLoadSavedAccountData_ = false;
  bool isFromOffline_ = false;
  bool isFromOfflineEntranceController_ = false;
  bool isChangeTradeAccount_ = false;
  bool AccountFieldEnabled_ = false;
  bool isNeedSetMarginSelected_ = false;
  bool isClickChange_ = false;
  bool brokerListPending_ = false;
  std::optional<std::string> prefilledPassword_;
  std::function<void(const fnd::Value& reply)> callBack_;
  std::shared_ptr<TradeAccountInfo> deleteTradeAccountInfo_;
  int64_t navigationtype_ = YRKTradeRootViewController::kATypeNavigation;
  std::vector<std::shared_ptr<NewsMenuEntity>> menu_;
  std::shared_ptr<YRKSegmentControl> yrkSegmentView_;
  std::shared_ptr<ui::ScrollView> mainView_;
  std::shared_ptr<ui::View> bgView3_;
  std::shared_ptr<WTFinaceView> finaceView_;
  std::shared_ptr<AdvertisementView> ad111view_, ad112view_, ad140view_, ad141view_, ad142view_;
  std::shared_ptr<AdvertisementViewDelegate> adLayout_;
  std::shared_ptr<ui::AlertView> lastAlert_;
  std::shared_ptr<fnd::Object> timeOutObserver_;
  std::vector<std::shared_ptr<fnd::Object>> observers_;
};

}  // namespace yrk
