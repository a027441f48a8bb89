#pragma once
// YRKLTAccountBaseViewController: the lottery account pages' common base (a lottery base page):
// the result chain between the account pages, the account status and the password fields of the
// account requests.
//
// Result chain: a page opened by another reports an integer result to its opener
// (processAccountResult -> the opener's handAccountResultDelegate). The opener is held weakly
// (setAccountDelegate), with its class name; a result reaches it only while it lives and is
// still of that class. Any lottery page may be the opener (the buy hall opens the improvement
// page); it answers through the lottery base page's handAccountResultDelegate.
//
// Status: checkAccounStatus answers 17 when nobody is logged in, 1 when the lottery user id is
// not above 0, else 0. checkAccounStatusWithOperation binds the lottery account too (the base
// page's binding, 2972/141 of the account module) when the id is missing: a success reports 3
// to the page itself and posts the login notification; a failure shows the binding's toast.
//
// Logins of the lottery's own pages (logInLottery): 2972/130 through the account module, which
// keeps the record and the keychain pair and renews the key on status 3; statuses 0, 6, 7, 9 and
// 10 are a login. queryLotteryAccount is the lottery account query of those pages: a success asks
// for the server token, tells the page 3 and posts the login notification; a failure tells it 4.
//
// Password fields: passwordField is the account module's MD5+RSA form (a 32-character text is
// taken as a digest already, an empty one stays empty); the password itself never leaves the
// user management's keychain record and the request being built.
// Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UIKit/AlertView.h"

#include "Foundation/Value.h"
#include "YRKAccountNotifications.h"
#include "YRKLotteryBaseViewController.h"

namespace yrk {

namespace YRKLTAccountResult {
inline constexpr int kLoggedIn = 0;
inline constexpr int kNoLotteryId = 1;
inline constexpr int kLoginAbandoned = 2;
inline constexpr int kAccountQueried = 3;
inline constexpr int kAccountQueryFailed = 4;
inline constexpr int kCompleted = 5;
inline constexpr int kRegistered = 6;
inline constexpr int kRegisterLeft = 7;
inline constexpr int kPasswordReset = 9;
inline constexpr int kPasswordResetLeft = 10;
inline constexpr int kPhoneVerified = 11;
inline constexpr int kPhoneSkipped = 12;
inline constexpr int kPasswordSet = 15;
inline constexpr int kSetPasswordLeft = 16;
inline constexpr int kNotLoggedIn = 17;
}  // namespace YRKLTAccountResult

inline constexpr char kObserveRefreshRecords[] = "observeRefreshRecords";
inline constexpr char kRechargeFinishedNotification[] = "RechargeFinished";

class YRKLTAccountBaseViewController : public YRKLotteryBaseViewController {
  FND_CLASS(YRKLTAccountBaseViewController)

 public:
  // A page above the root of its navigation gets the back button of the stock pages.
  void loadUIData() override;

  void setAccountDelegate(const std::shared_ptr<YRKLotteryBaseViewController>& delegate);
  std::shared_ptr<YRKLotteryBaseViewController> accountDelegate() const;
  const std::string& classIsa() const { return classIsa_; }
  void processAccountResult(int code);

  static int checkAccounStatus();
  int checkAccounStatusWithOperation();

  // The lottery pages' login (2972/130 through the account module, which keeps the record and
  // renews the key on status 3): `done` gets, on the main queue, the reply's status (0, 6, 7, 9
  // and 10 are success) and its lottery user id, or -1 when no reply came.
  using LoginDone = std::function<void(int status, int64_t lotteryUserId)>;
  void logInLottery(const std::string& name, const std::string& password, LoginDone done);
  // The same with the stored user name and password.
  void logInLotteryWithStoredUser(LoginDone done);
  static bool isLoginSuccess(int status) { return status == 0 || status == 6 || status == 7 || status == 9 || status == 10; }
  // The lottery account query (2972/141) with the stored user: a success asks for the server
  // token (2972/151), tells this page 3 and posts the login notification; a failure tells it 4.
  // Main queue.
  void queryLotteryAccount();
  // The server token (2972/151) with the stored user; `done` (main queue) learns whether it came.
  static void requestServerToken(std::function<void(bool ok)> done = nullptr);

  // The MD5+RSA form of a password field (none when the key cannot be had).
  static std::optional<fnd::Bytes> passwordField(const std::string& password);
  // The MD5 step alone: the lower-case hexadecimal digest, a 32-character text as it is, "" as "".
  static std::string passwordDigest(const std::string& password);

 private:
  std::weak_ptr<YRKLotteryBaseViewController> accountDelegate_;
  std::string classIsa_;
};

// A one-off alert whose buttons run a callback with the chosen index (0 = the cancel button).
void showLotteryAlert(const std::string& title, const std::string& message, const std::string& cancel,
                      const std::string& other, std::function<void(int64_t index)> done, int64_t tag = 0);
// The alerts of showLotteryAlert still waiting for a button (tests).
std::vector<std::shared_ptr<ui::AlertView>> openLotteryAlerts();

}  // namespace yrk
