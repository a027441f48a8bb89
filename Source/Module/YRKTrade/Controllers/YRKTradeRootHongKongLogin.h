#pragma once
// YRKTradeRootHongKongLogin: the Hong Kong segment of the trade root page (its bgView2): one login
// view (screen width x 350 at the top of the segment) of which this object is the delegate, on
// behalf of the root page.
//
// The view by broker (loadLoginView): a saved account without account number gives the notice
// of the broker's own application (WTNormalLoginView type 1) for an independent broker, else the
// registration notice (type 3); one with a number at an independent broker, the application
// notice with the saved account (type 2); otherwise the Hong Kong login (WTHKTradeLoginView)
// when the broker's phone is verified or the broker is on the Hong Kong list (else the view
// stays). Brokers offered: the brokers of
// saved accounts, then the Hong Kong brokers of the broker list; the first display offers the
// Hong Kong brokers (the preselected one is "LastLoginSecurityName" when it has accounts, else
// "CurrentSecurityName", else the first broker with accounts). Accounts offered: the saved Hong
// Kong accounts (login type 3) of the broker; the password remembered for broker and account in
// this run fills the password field.
//
// Logging in: a broker missing from a non-empty broker list says "不支持该券商" (closing by
// itself after 2 s); otherwise the D verification with the broker's phone record (under the HUD,
// 7 s; without saved trade servers they are fetched first and the verification goes out when
// they arrive), then the Hong Kong login 15000. Success remembers the password, makes the
// account (account type "1", no branch, login type 3) current and saved, and opens the Hong Kong
// trade menu titled with the broker; a failure shows the gateway's text. A verification failure
// shows the verification's message and fetches the servers again; an unanswered one moves to the
// next trade server.
//
// Deleting a saved account from the account list asks "确定要删除账号吗？"; the last account of a
// broker takes its phone record, login types and trade servers with it and empties
// "CurrentSecurityName"; the page is then built again (initView), or, with no account left, the
// form is emptied (no account listed or shown, no password) and the tab returns to its root.
// Choosing a broker whose servers are not saved loads its accounts once the servers arrive.
// Main thread.

#include <memory>
#include <string>
#include <vector>

#include "UIKit/AlertView.h"
#include "WTLoginViews.h"

namespace yrk {

class YRKTradeRootViewController;
class YRKTradeDataRequest;

class YRKTradeRootHongKongLogin : public WTLoginViewDelegate,
                                  public ui::AlertViewDelegate,
                                  public std::enable_shared_from_this<YRKTradeRootHongKongLogin> {
 public:
  static constexpr char kUnsupportedText[] = "不支持该券商";
  static constexpr double kLoginTimeOut = 7;

  explicit YRKTradeRootHongKongLogin(std::weak_ptr<YRKTradeRootViewController> root);
  ~YRKTradeRootHongKongLogin() override;

  static constexpr int64_t kDeleteTag = 100;

  void setLoginViewData(const std::string& brokerName);
  std::string getCurrentSecurityName() const;
  // Chooses and embeds the view for the broker, and offers the brokers.
  void loadLoginView(const std::string& brokerName);
  void loadSavedAccountData();
  bool judgeIsSupportTrade(const std::string& brokerName) const;
  // The page built again for the broker to preselect (after a deletion, or a cancelled one).
  void initView();
  // No saved account left: account type row 0, the account field enabled, empty and without
  // list, no saved account.
  void resetLoginView();
  // The broker's servers arrived (the root page passes it on).
  void requestSeverListSuccess();
  // The root page's view went (a memory warning): the next display embeds a new login view.
  void releaseLoginView();

  void loadSavedTradeAccount(const std::string& brokerName) override;
  void changeSecurityCompany(const std::string& brokerName) override;
  void sendLoginDProtocol() override;
  void requestUserLogin() override;
  void deleteSecurityCompanyDeleteRowAtIndexTradeAccount(const std::string& brokerName, int32_t row,
                                                         const std::string& account) override;
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;
  void deleteAccount();

  const std::shared_ptr<WTLoginBaseView>& loginView() const { return loginView_; }
  const std::string& currentSecurityName() const { return currentSecurityName_; }
  void setCurrentSecurityName(std::string name) { currentSecurityName_ = std::move(name); }
  bool isSendDprotocol() const { return isSendDprotocol_; }
  bool isLoadSavedAccountData() const { return isLoadSavedAccountData_; }
  void setIsChangeTradeAccount(bool on) { isChangeTradeAccount_ = on; }
  const std::shared_ptr<TradeAccountInfo>& deleteTradeAccountInfo() const { return deleteTradeAccountInfo_; }

 private:
  void saveLoginSuccessAccount();
  void dProtocolTimeout();
  void watchTimeOut(bool on);
  void sendVerification();
  void embed(std::shared_ptr<WTLoginBaseView> view);

  std::weak_ptr<YRKTradeRootViewController> root_;
  std::shared_ptr<WTLoginBaseView> loginView_;
  std::shared_ptr<YRKTradeDataRequest> tradeRequest_;
  std::string currentSecurityName_;
  std::shared_ptr<TradeAccountInfo> deleteTradeAccountInfo_;
  std::shared_ptr<ui::AlertView> alert_;
  std::shared_ptr<fnd::Object> timeOutObserver_;
  bool isSendDprotocol_ = false;
  bool isChangeTradeAccount_ = false;
  bool isLoadSavedAccountData_ = false;
  // The login waits for the broker's servers before its verification goes out.
  bool isWaitingForServers_ = false;
};

}  // namespace yrk
