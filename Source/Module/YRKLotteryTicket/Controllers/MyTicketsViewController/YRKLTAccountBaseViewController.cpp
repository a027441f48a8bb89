/*
 * Runs the account pages' requests with the stored user and hands the outcomes on. Requests go
 * through YRKAccountDataModule, and its replies are moved to the main queue before a page or
 * callback sees them. Outcomes arrive at handAccountResultDelegate, on this page for its own
 * account queries and on the opener through processAccountResult. Pages are held weakly while a
 * request runs, so one that has gone is told nothing. The one-off alerts at the end work
 * differently: a process-wide set owns each until it is finished.
 */
#include "YRKLTAccountBaseViewController.h"

#include <mutex>
#include <set>

#include "MD5Encoding.h"
#include "DLUserManagement.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "UIKit/AlertView.h"
#include "UIKit/NavigationController.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKAccountDataModule.h"
#include "MRDCommonInterface2972Subtype.h"

namespace yrk {

namespace YRKLTAccountBaseViewController_detail {

// Serves one alert as its delegate. It owns the alert, while the alert is given only a raw pointer
// back, so the holder's place in live() is what keeps both in existence while the alert is open.
class CallbackAlert : public fnd::Object, public ui::AlertViewDelegate {
  FND_CLASS(CallbackAlert)

 public:
  std::function<void(int64_t)> done;
  std::shared_ptr<ui::AlertView> alert;
  void clickedButtonAtIndex(ui::AlertView&, int64_t index) override {
    release();
    // The callback is moved into a local before it runs, so it is used up by this click and may
    // itself open another alert.
    if (auto run = std::move(done)) run(index);
  }
  void didDismissWithButtonIndex(ui::AlertView&, int64_t) override { release(); }
  // Let go once the alert has finished with its delegate (on a later turn of the main queue).
  void release() {
    // Erasing at once could destroy the alert while it is still calling this object. The captured
    // pointer keeps both until the block runs, and a second release for the same alert is harmless
    // because erasing an absent entry does nothing.
    auto self = std::static_pointer_cast<CallbackAlert>(shared_from_this());
    fnd::DispatchQueue::mainQueue().async([self] { live().erase(self); });
  }
  // Kept for the whole run: an alert still open at exit is never destroyed after the windows.
  static std::set<std::shared_ptr<CallbackAlert>>& live() {
    static auto* alerts = new std::set<std::shared_ptr<CallbackAlert>>();
    return *alerts;
  }
};

}  // namespace YRKLTAccountBaseViewController_detail

namespace LTAB = YRKLTAccountBaseViewController_detail;

void YRKLTAccountBaseViewController::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  auto nav = navigationController();
  // front() needs a stack that is not empty, so that is tested first; a page without navigation,
  // or at its root, gets no back button.
  if (nav && !nav->viewControllers().empty() && nav->viewControllers().front().get() != this)
    YRKStockBaseViewController_CustomNavigationItem::setBackBtn(*this);
}

void YRKLTAccountBaseViewController::setAccountDelegate(const std::shared_ptr<YRKLotteryBaseViewController>& d) {
  // Passing null clears both the pointer and the recorded class name, after which
  // processAccountResult does nothing.
  accountDelegate_ = d;
  classIsa_ = d ? std::string(d->className()) : std::string();
}

std::shared_ptr<YRKLotteryBaseViewController> YRKLTAccountBaseViewController::accountDelegate() const {
  return accountDelegate_.lock();
}

void YRKLTAccountBaseViewController::processAccountResult(int code) {
  // The lock also keeps the opener alive for the length of the call, even if handling the result
  // removes it from the navigation.
  auto d = accountDelegate_.lock();
  if (!d || std::string(d->className()) != classIsa_) return;
  d->handAccountResultDelegate(code);
}

int YRKLTAccountBaseViewController::checkAccounStatus() {
  const auto user = DLUserManagement::sharedPointer();
  if (!user->isLogin()) return YRKLTAccountResult::kNotLoggedIn;
  // Text that is no number converts to 0, so "9001" answers 0 and an empty id answers 1. The login
  // is tested first, so an id left over from an earlier user still answers 17.
  return std::atoll(user->userId().c_str()) > 0 ? YRKLTAccountResult::kLoggedIn : YRKLTAccountResult::kNoLotteryId;
}

int YRKLTAccountBaseViewController::checkAccounStatusWithOperation() {
  const int status = checkAccounStatus();
  // Only a missing id starts the binding, and the caller still gets 1 at once; success comes later
  // as result 3.
  if (status != YRKLTAccountResult::kNoLotteryId) return status;
  std::weak_ptr<YRKLTAccountBaseViewController> weak =
      std::static_pointer_cast<YRKLTAccountBaseViewController>(shared_from_this());
  // The binding's failure toast is the base page's; the page hears 4 from the query itself.
  bindLotteryAccountWithCompletion([weak] {
    auto self = weak.lock();
    if (!self) return;
    self->handAccountResultDelegate(YRKLTAccountResult::kAccountQueried);
    fnd::NotificationCenter::defaultCenter().post(
        kUserLoginSuccessNotification, nullptr,
        fnd::Value::dictionary({{"class", std::string(self->className())},
                                {"method", "matchingInter2972ResponseData:msgDict:"}}));
  });
  return status;
}

void YRKLTAccountBaseViewController::logInLottery(const std::string& name, const std::string& password, LoginDone done) {
  // The page is not captured, so the callback runs even after the page has gone; a caller that
  // uses its page in it should hold that page weakly.
  YRKAccountDataModule::sharedInstance().doLotteryLoginWithUserName(
      name, password, [done](const fnd::Value& reply, const DLErrorPtr& error) {
        auto login = reply.objectAs<MRDCommonInterface2972Subtype130>();
        // A reply of the expected class decides by its own status; otherwise an error gives -1,
        // and a reply of another kind without an error gives 2. isLoginSuccess rejects both.
        const int status = login ? static_cast<int>(login->status()) : (error ? -1 : 2);
        const int64_t id = login ? std::atoll(login->userId().c_str()) : 0;
        fnd::DispatchQueue::mainQueue().async([done, status, id] {
          if (done) done(status, id);
        });
      });
}

void YRKLTAccountBaseViewController::logInLotteryWithStoredUser(LoginDone done) {
  const auto user = DLUserManagement::sharedPointer();
  logInLottery(user->userName(), user->userPwd(), std::move(done));
}

void YRKLTAccountBaseViewController::queryLotteryAccount() {
  const auto user = DLUserManagement::sharedPointer();
  std::weak_ptr<YRKLTAccountBaseViewController> weak =
      std::static_pointer_cast<YRKLTAccountBaseViewController>(shared_from_this());
  YRKAccountDataModule::sharedInstance().doBindLotteryAccountWithUserName(
      user->userName(), user->userPwd(), [weak](const fnd::Value&, const DLErrorPtr& error) {
        // The weak pointer is locked only on the main queue, so the page is checked at the moment
        // it is used and is not held by the module's callback.
        fnd::DispatchQueue::mainQueue().async([weak, error] {
          auto self = weak.lock();
          if (!self) return;
          if (error) {
            self->handAccountResultDelegate(YRKLTAccountResult::kAccountQueryFailed);
            return;
          }
          // The token is requested without waiting for it, so code that handles result 3 must not
          // assume that the token has arrived.
          requestServerToken();
          self->handAccountResultDelegate(YRKLTAccountResult::kAccountQueried);
          fnd::NotificationCenter::defaultCenter().post(
              kUserLoginSuccessNotification, nullptr,
              fnd::Value::dictionary({{"class", std::string(self->className())},
                                      {"method", "matchingInter2972ResponseData:msgDict:"}}));
        });
      });
}

void YRKLTAccountBaseViewController::requestServerToken(std::function<void(bool ok)> done) {
  YRKAccountDataModule::sharedInstance().doGetBrowserVerifyTokenWithCompetition(
      [done](const fnd::Value&, const DLErrorPtr& error) {
        // Without a callback the outcome of the request is simply dropped, as queryLotteryAccount
        // does.
        if (!done) return;
        const bool ok = !error;
        fnd::DispatchQueue::mainQueue().async([done, ok] { done(ok); });
      });
}

std::optional<fnd::Bytes> YRKLTAccountBaseViewController::passwordField(const std::string& password) {
  // Empty bytes and an absent value differ: the first is a valid empty field, the second means
  // that the encryption failed, so callers must test the optional itself.
  if (password.empty()) return fnd::Bytes{};
  return YRKAccountDataModule::sharedInstance().encryptWithPwdAndMd5(password);
}

std::string YRKLTAccountBaseViewController::passwordDigest(const std::string& password) {
  // An MD5 digest in hexadecimal has 32 characters, so applying this function to its own result
  // changes nothing: "secret" is digested once, and its digest then passes through as it is.
  if (password.empty() || password.size() == 32) return password;
  return MD5Encoding::md5EncodingToString(password);
}

void showLotteryAlert(const std::string& title, const std::string& message, const std::string& cancel,
                      const std::string& other, std::function<void(int64_t)> done, int64_t tag) {
  auto holder = std::make_shared<LTAB::CallbackAlert>();
  holder->done = std::move(done);
  std::vector<std::string> others;
  // Without a second button text the alert has only the cancel button, so the callback can only be
  // given index 0 by a click.
  if (!other.empty()) others.push_back(other);
  holder->alert = std::make_shared<ui::AlertView>(title, message, holder.get(), cancel, others);
  holder->alert->setTag(tag);
  // The holder must be in the set before this function returns, since the local pointer ends here
  // and the alert knows its delegate only by raw pointer.
  LTAB::CallbackAlert::live().insert(holder);
  holder->alert->show();
}

std::vector<std::shared_ptr<ui::AlertView>> openLotteryAlerts() {
  std::vector<std::shared_ptr<ui::AlertView>> out;
  // The set is ordered by pointer, so the result does not follow the order of opening. Alerts
  // shown without a callback are left out.
  for (const auto& holder : LTAB::CallbackAlert::live())
    if (holder->done) out.push_back(holder->alert);
  return out;
}

}  // namespace yrk
