/*
 * Takes one order through balance, password, buy token and payment, with state_ recording which
 * reply may act next and waitingBalance_ doing the same for the balance. Requests leave from the
 * main thread; vcMsgCenterProcess picks out failed messages, and matchingSubInterResponseData
 * handles the typed replies on the main queue. setOrderInfo has to come before beginPay or a tap
 * on the pay button, since both read orderData_. The same steps run with the page on a navigation
 * stack or unseen; unseen, unshownHold_ keeps the object alive while state_ is Token or Paying.
 */
#include "YRKLTPaymentViewController.h"

#include <cstdlib>

#include "CMDialogAndAlert.h"
#include "CommonFormatFunc.h"
#include "CryptoPrimitives.h"
#include "DLUserManagement.h"
#include "Foundation/Dispatch.h"
#include "Foundation/UserDefaults.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Toast.h"
#include "UIViewController+HUD.h"
#include "YRKAppContext.h"
#include "YRKLTAccountRequests.h"
#include "YRKLTRechargeViewController.h"
#include "YRKLTRequestData.h"
#include "YRKLTValueCounterArray.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace YRKLTPaymentViewController_detail {

// The reference is weak, so remembering the last page does not keep it alive: once its owners drop
// it, lock() gives null and sharedUnPresentPayment builds a new page.
std::weak_ptr<YRKLTPaymentViewController>& last() {
  static std::weak_ptr<YRKLTPaymentViewController> page;
  return page;
}

std::shared_ptr<ui::Label> label(const gfx::Rect& frame, double size, gfx::Color colour) {
  auto l = std::make_shared<ui::Label>(frame);
  l->setFont(gfx::Font::systemFont(size));
  l->setTextColor(colour);
  l->setBackgroundColor(gfx::Color::clear());
  return l;
}

// A setting that is absent or not an array gives an empty list, and entries that are not strings
// are skipped. The setting is read again on each call, so nothing is cached between payments.
std::vector<std::string> allowedHosts() {
  std::vector<std::string> hosts;
  const fnd::Value list = YRKConfiguredSetting("TokenHosts");
  if (list.isArray())
    for (const auto& h : list.items())
      if (h.isString()) hosts.push_back(h.str());
  return hosts;
}

constexpr char kNoMoney[] = "对不起，您的余额不足，请先充值！";

}  // namespace YRKLTPaymentViewController_detail

namespace LTPY = YRKLTPaymentViewController_detail;

// A page that is still alive comes back as it stands, with its order and state_. Call newPayment
// when a fresh Idle page is needed.
std::shared_ptr<YRKLTPaymentViewController> YRKLTPaymentViewController::sharedUnPresentPayment() {
  if (auto page = LTPY::last().lock()) return page;
  return newPayment();
}

// The earlier page is not destroyed here; it only stops being the one sharedUnPresentPayment
// finds, and a payment it has under way goes on.
std::shared_ptr<YRKLTPaymentViewController> YRKLTPaymentViewController::newPayment() {
  auto page = CMViewController::create<YRKLTPaymentViewController>();
  LTPY::last() = page;
  return page;
}

void YRKLTPaymentViewController::initExtendedData() {
  YRKLTAccountBaseViewController::initExtendedData();
  setTitle("付款");
}

void YRKLTPaymentViewController::loadUIData() {
  YRKLTAccountBaseViewController::loadUIData();
  const gfx::Rect area = visibleRect();
  const double w = area.width();
  view()->setBackgroundColor(gfx::Color::fromRGB(255, 248, 237));
  auto header = std::make_shared<ui::View>(gfx::Rect{0, area.y(), w, 120});
  header->setBackgroundColor(gfx::Color::fromRGB(214, 52, 46));
  auto caption = LTPY::label({20, 22, w - 40, 20}, 14, gfx::Color::fromRGB(255, 220, 210));
  caption->setText("账户余额");
  balanceLabel_ = LTPY::label({20, 46, w - 40, 36}, 28, gfx::Color::white());
  balanceLabel_->setText("--");
  userLabel_ = LTPY::label({20, 88, w - 40, 20}, 15, gfx::Color::fromRGB(255, 220, 210));
  for (const auto& v : {caption, balanceLabel_, userLabel_}) header->addSubview(v);
  view()->addSubview(header);

  // Each block is placed from the bottom edge of the one above, so a changed height moves
  // everything below it. With the visible area starting at y = 64 the header ends at 184, the
  // strip covers 196 to 240, the password field 256 to 296, the forgot link 300 to 328 and the pay
  // button 338 to 380.
  auto strip = std::make_shared<ui::View>(gfx::Rect{0, header->frame().maxY() + 12, w, 44});
  strip->setBackgroundColor(gfx::Color::fromRGB(255, 236, 210));
  gameLabel_ = LTPY::label({20, 12, w / 2, 20}, 15, gfx::Color::fromRGB(90, 90, 90));
  moneyLabel_ = LTPY::label({w / 2, 12, w / 2 - 20, 20}, 16, gfx::Color::fromRGB(229, 100, 20));
  moneyLabel_->setTextAlignment(gfx::TextAlignment::Right);
  strip->addSubview(gameLabel_);
  strip->addSubview(moneyLabel_);
  view()->addSubview(strip);

  passwordField_ = std::make_shared<ui::TextField>(gfx::Rect{20, strip->frame().maxY() + 16, w - 40, 40});
  passwordField_->setSecureTextEntry(true);
  passwordField_->setPlaceholder("输入登录密码");
  passwordField_->setBorderStyle(ui::TextBorderStyle::RoundedRect);
  passwordField_->setBackgroundColor(gfx::Color::white());
  view()->addSubview(passwordField_);

  // The page owns the buttons and the buttons own their handlers, so a strong capture would form a
  // cycle and the page would never be freed.
  std::weak_ptr<YRKLTPaymentViewController> weak = sharedAs<YRKLTPaymentViewController>();
  auto forgot = std::make_shared<ui::Button>(gfx::Rect{w - 100, passwordField_->frame().maxY() + 4, 80, 28});
  forgot->setTitle("忘记密码");
  forgot->titleLabel()->setFont(gfx::Font::systemFont(13));
  forgot->setTitleColor(gfx::Color::fromRGB(150, 150, 150));
  forgot->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->paymentButtonAction(1);
  }, ui::ControlEvents::TouchUpInside);
  view()->addSubview(forgot);

  payButton_ = std::make_shared<ui::Button>(gfx::Rect{20, forgot->frame().maxY() + 10, w - 40, 42});
  payButton_->setTitle("付 款");
  payButton_->titleLabel()->setFont(gfx::Font::systemFont(18));
  payButton_->setTitleColor(gfx::Color::white());
  payButton_->setBackgroundColor(gfx::Color::fromRGB(229, 67, 31));
  payButton_->layer()->setCornerRadius(4);
  payButton_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->paymentButtonAction(2);
  }, ui::ControlEvents::TouchUpInside);
  view()->addSubview(payButton_);
  // setOrderInfo may have run before the labels existed, in which case its own fillLabels call
  // returned early; this call shows that order.
  fillLabels();
}

// The target is held weakly, so it can be gone by the time the payment ends and every use checks
// for null. A null order sets the amount to 0. state_ is left alone: this call does not restart a
// payment.
void YRKLTPaymentViewController::setOrderInfo(const std::shared_ptr<YRKLTRequestOrderData>& order, int64_t serviceType,
                                              const std::shared_ptr<ui::ViewController>& target) {
  orderData_ = order;
  serviceType_ = serviceType;
  target_ = target;
  shouldPayMoney_ = order ? YRKLTAccountRequests::amountToPay(*order) : 0;
  fillLabels();
}

// moneyLabel_ stands for all the labels: loadUIData creates it after userLabel_ and gameLabel_, so
// if it is set they are too. A missing game id, or one that does not start with a number, is
// looked up as 0.
void YRKLTPaymentViewController::fillLabels() {
  if (!moneyLabel_) return;
  moneyLabel_->setText(CommonFormatFunc::getMoneyFormatStringWith(static_cast<double>(shouldPayMoney_), true) + "元");
  const int64_t game = orderData_ && orderData_->gameTypeId ? std::atoll(orderData_->gameTypeId->c_str()) : 0;
  gameLabel_->setText(YRKLTLotteryInfoGetAndConvert::lotteryNameFromGameTypeId(game) + "投注");
  userLabel_->setText(DLUserManagement::sharedPointer()->displayName());
}

// Runs again when the person comes back from a page pushed over this one, such as the recharge
// page, so the balance is asked afresh and the time-out starts from zero.
void YRKLTPaymentViewController::viewDidAppear(bool animated) {
  YRKLTAccountBaseViewController::viewDidAppear(animated);
  isPresent_ = true;
  std::weak_ptr<YRKLTPaymentViewController> weak = sharedAs<YRKLTPaymentViewController>();
  if (timeoutTimer_) timeoutTimer_->invalidate();
  timeoutTimer_ = fnd::Timer::scheduledTimer(kPayTimeout, false, [weak](fnd::Timer&) {
    auto self = weak.lock();
    // While a payment is out the time-out is dropped, since leaving the page then would hide the
    // outcome. The timer fires once, so it is not armed again until the next appearance.
    if (!self || !self->isPresent_ || self->state_ == State::Paying) return;
    showLotteryAlert("提示", "付款超时", "确定", "", [weak](int64_t) {
      auto page = weak.lock();
      if (!page) return;
      page->passwordField_->setText("");
      page->passwordField_->resignFirstResponder();
      DLUserManagement::sharedPointer()->setPayPassword("");
      if (auto nav = page->navigationController()) nav->popViewController(true);
    });
  });
  if (DLUserManagement::sharedPointer()->isLoginWithLotteryBinded()) {
    requestBalance();
    fillLabels();
    return;
  }
  // The balance request and the user label both need the logged-in user's data, so they wait for
  // the login to complete.
  doLotteryLoginWithCompletion([weak] {
    if (auto self = weak.lock()) {
      self->requestBalance();
      self->fillLabels();
    }
  });
}

void YRKLTPaymentViewController::viewDidDisappear(bool animated) {
  YRKLTAccountBaseViewController::viewDidDisappear(animated);
  isPresent_ = false;
  if (timeoutTimer_) timeoutTimer_->invalidate();
  timeoutTimer_.reset();
}

// Chooses between showing the page and paying unseen. The bare view() call is there for its
// effect: it has the view built now, because later steps such as askRecharge use passwordField_
// even when the page is never shown.
void YRKLTPaymentViewController::beginPay() {
  if (DLUserManagement::sharedPointer()->payPassword().empty()) {
    // Nothing accepted yet this run: the person confirms on the page.
    auto page = target();
    auto nav = page ? page->navigationController() : nullptr;
    if (nav) nav->pushViewController(sharedAs<YRKLTPaymentViewController>(), true);
    return;
  }
  // A password accepted earlier in this run stands for the person's confirmation.
  view();
  // A second call while a token or payment is pending does nothing, so one order does not get two
  // tokens. Paid and Unknown stop here as well.
  if (state_ != State::Idle && state_ != State::Balance) return;
  // No page holds this one while it pays unseen.
  unshownHold_ = sharedAs<YRKLTPaymentViewController>();
  // This road does not pass through paymentButtonAction, so the recent list has to be updated
  // here.
  if (orderData_ && orderData_->gameTypeId) saveLastFourLotterys(*orderData_->gameTypeId);
  if (orderData_) orderData_->lotteryUserId = DLUserManagement::sharedPointer()->userId();
  requestToken();
}

// Reads the stored list, lets foldRecentLotteries work in the new game and writes the whole result
// back. Stored entries that are not strings are lost on the way.
void YRKLTPaymentViewController::saveLastFourLotterys(const std::string& gameTypeId) {
  auto& defaults = fnd::UserDefaults::standard();
  std::vector<std::string> recent;
  const fnd::Value stored = defaults.arrayForKey(YRKLTAccountRequests::kRecentLotteriesKey);
  if (stored.isArray())
    for (const auto& v : stored.items())
      if (v.isString()) recent.push_back(v.str());
  fnd::Value out = fnd::Value::array();
  for (const auto& g : YRKLTAccountRequests::foldRecentLotteries(recent, gameTypeId)) out.append(g);
  defaults.setObject(out, YRKLTAccountRequests::kRecentLotteriesKey);
  defaults.synchronize();
}

// Tags 1 and 2 come from the buttons made in loadUIData; 0 goes back to the target page, and other
// values do nothing.
void YRKLTPaymentViewController::paymentButtonAction(int64_t tag) {
  if (tag == 0) {
    passwordField_->resignFirstResponder();
    if (auto page = target(); page && navigationController()) navigationController()->popToViewController(page, true);
    return;
  }
  if (tag == 1) {
    auto shell = YRKProjectContext::sharedInstance().shell();
    auto web = shell ? shell->newWebViewController(YRKConfiguredServer("UserCenterServer") +
                                                   "/UserCenter/page/account/forgetPass?source=5")
                     : nullptr;
    if (web && navigationController()) navigationController()->pushViewController(web, true);
    return;
  }
  if (tag != 2) return;
  const std::string game = orderData_ && orderData_->gameTypeId ? *orderData_->gameTypeId : "";
  // Balance is accepted besides Idle, so the person can pay before the balance has arrived. The
  // late balance reply turns only Balance into Idle and so leaves a password check in progress
  // undisturbed.
  if (state_ == State::Idle || state_ == State::Balance) {
    const std::string password = passwordField_->text();
    if (password.empty()) {
      ui::ToastCenter::shared().show("密码不能为空");
    } else if (orderData_ && password == DLUserManagement::sharedPointer()->userPwd()) {
      // The account's own login password: accepted here, without asking the server.
      passwordField_->resignFirstResponder();
      passwordField_->setText("");
      DLUserManagement::sharedPointer()->setPayPassword(password);
      UIViewController_HUD::showHudWithAnimationDimBackground(*this, true, true);
      requestToken();
    } else if (orderData_) {
      passwordField_->resignFirstResponder();
      state_ = State::Password;
      // The previous text is wiped before the assignment, so that it does not linger in the old
      // buffer.
      CryptoPrimitives::wipe(checkedPassword_);
      checkedPassword_ = password;
      UIViewController_HUD::showHudWithAnimationDimBackground(*this, true, true);
      doAesReqLotteryNormalData(
          YRKLTAccountRequests::header(false),
          YRKLTAccountRequests::passwordData(DLUserManagement::sharedPointer()->userId(), password),
          fnd::Value::dictionary({{"kind", "127"}}));
      // The password is used once: it does not stay in the field, nor anywhere else.
      passwordField_->setText("");
    }
  }
  // Reached on each tap with tag 2, even when the field was empty or the state refused the
  // payment.
  if (!game.empty()) saveLastFourLotterys(game);
}

// The wait for the balance has its own flag because the request can go out while another step is
// pending. Only Idle becomes Balance; a pending Password or Token keeps its state and still gets
// its own reply.
void YRKLTPaymentViewController::requestBalance() {
  waitingBalance_ = true;
  if (state_ == State::Idle) state_ = State::Balance;
  doAesReqLotteryNormalData(YRKLTAccountRequests::header(false),
                            YRKLTAccountRequests::balanceData(DLUserManagement::sharedPointer()->userId()),
                            fnd::Value::dictionary({{"kind", "100"}}));
}

// Sets the state without looking at the old one, so callers check first that a token may be asked
// for now.
void YRKLTPaymentViewController::requestToken() {
  state_ = State::Token;
  doAesReqLotteryNormalData(YRKLTAccountRequests::header(true, "1.0"),
                            YRKLTAccountRequests::tokenData(DLUserManagement::sharedPointer()->userId()),
                            fnd::Value::dictionary({{"kind", "114"}}));
}

bool YRKLTPaymentViewController::coveredBy(double coins, double cash) const {
  // Money is compared in fen, so that an amount equal to the balance pays.
  return std::llround(shouldPayMoney_ * 100) <= std::llround((coins + cash) * 100);
}

// The balance check passes true, so cancelling leaves the page; the token check passes false, so
// the person stays where they are. The captured hold is a second owner, needed because
// releaseIfDone clears unshownHold_ as soon as the token reply has been handled.
void YRKLTPaymentViewController::askRecharge(bool popOnCancel) {
  std::weak_ptr<YRKLTPaymentViewController> weak = sharedAs<YRKLTPaymentViewController>();
  // A page paying unseen stays until the person has answered.
  showLotteryAlert("提示", LTPY::kNoMoney, "取消", "确定", [weak, popOnCancel, hold = unshownHold_](int64_t index) {
    auto self = weak.lock();
    if (!self) return;
    if (index == 0) {
      if (popOnCancel && self->navigationController()) self->navigationController()->popViewController(true);
      return;
    }
    self->passwordField_->resignFirstResponder();
    auto recharge = CMViewController::create<YRKLTRechargeViewController>();
    auto target = self->target();
    // Recharge returns to this page if it is on show. An unseen page cannot be returned to, so the
    // target's class name is given instead, and this page's own name only when the target is gone.
    recharge->setGoBackTargetControllerName(self->isPresent_ || !target ? std::string(self->className())
                                                                        : std::string(target->className()));
    // An unseen page has no navigation controller of its own, so the target's is borrowed.
    auto nav = self->navigationController() ? self->navigationController()
                                            : (target ? target->navigationController() : nullptr);
    if (nav) nav->pushViewController(recharge, true);
  });
}

// state_ becomes Paying before anything is sent, so that a failed message from then on is treated
// as an unknown outcome and not as a plain failure.
void YRKLTPaymentViewController::pay(const YRKLTInterface207SubType114& token) {
  if (!orderData_) return;
  const auto user = DLUserManagement::sharedPointer();
  state_ = State::Paying;
  UIViewController_HUD::showHudWithAnimationDimBackground(*this, true, true);
  if (serviceType_ == 208) {
    // Type 142 spells its keys "userId" and "projectId", other types "userid" and "projectid". It
    // also leaves out "jointype" and "IsUserCoin" and adds "Multiple".
    const bool join142 = orderData_->type == 142;
    fnd::Value data = fnd::Value::dictionary({{"type", std::to_string(orderData_->type)}});
    data.set(join142 ? "userId" : "userid", user->userId());
    data.set("buytoken", token.buytoken);
    data.set(join142 ? "projectId" : "projectid", orderData_->projectId.value_or(""));
    if (!join142) data.set("jointype", static_cast<int64_t>(orderData_->joinType));
    data.set("amount", static_cast<int64_t>(orderData_->totalAmount));
    if (!join142) data.set("IsUserCoin", "true");
    data.set("BuyMethodId", int64_t{54});
    if (join142) data.set("Multiple", static_cast<int64_t>(orderData_->multiple));
    // A plan's payment goes to the plan service itself, not to the account service.
    doReqLotteryNormalData(YRKLTRequestData::shortHeader(208), data);
    return;
  }
  // The token sits in the order only while the request object is built. orderData_ is shared with
  // whoever passed it in, so it is cleared straight afterwards, whether or not the build worked.
  orderData_->buytoken = token.buytoken;
  orderData_->lotteryUserId = user->userId();
  const auto object = YRKLTAccountRequests::compressedOrderObject(static_cast<uint32_t>(serviceType_), *orderData_);
  // The token has been handed to this one order; the page never sends it again.
  orderData_->buytoken.reset();
  // Nothing has been sent at this point, so going back to Idle and allowing another try cannot pay
  // twice.
  if (!object) {
    state_ = State::Idle;
    UIViewController_HUD::hideHudWithAnimation(*this, false);
    ui::ToastCenter::shared().show("订单数据有误，请重新投注");
    return;
  }
  // vcMsgCenterProcess recognises the payment by this "kind" when its message comes back without a
  // result.
  sendRequestObject(*object, YRKLTRequestData::kTagNormal, fnd::Value::dictionary({{"kind", "pay"}}));
}

// A message without a reply array is a failure as a whole. The state is read inside the queued
// block, not here, because the main queue is where it changes.
void YRKLTPaymentViewController::vcMsgCenterProcess(const fnd::Notification& notification) {
  const fnd::Value& message = notification.userInfo;
  const fnd::Value replies = YRKLTRequestData::replyObjectsOfMessage(message);
  if (!replies.isArray()) {
    std::weak_ptr<YRKLTPaymentViewController> weak = sharedAs<YRKLTPaymentViewController>();
    fnd::DispatchQueue::mainQueue().async([weak] {
      auto self = weak.lock();
      if (!self) return;
      // A failure during Paying must not reach failedRequest, which returns to Idle and would let
      // the same order be paid again. In Idle, Paid and Unknown no step is waiting, so the failure
      // is ignored.
      if (self->state_ == State::Paying) self->lostAnswer();
      else if (self->state_ != State::Idle && self->state_ != State::Paid && self->state_ != State::Unknown)
        self->failedRequest();
    });
    return;
  }
  const fnd::Value param = YRKLTRequestData::requestParamsOfMessage(message);
  if (param.isDictionary() && param.get("kind").isString() && param.get("kind").str() == "pay") {
    bool answered = false;
    // One result object among the replies is enough, even one carrying an error: that is still a
    // definite answer, and matchingSubInterResponseData deals with it.
    for (const auto& item : replies.items())
      if (item.objectAs<YRKLTInterface200SubType121102>()) answered = true;
    if (!answered) {
      // The pay request came back without its result: what happened to the order is unknown.
      std::weak_ptr<YRKLTPaymentViewController> weak = sharedAs<YRKLTPaymentViewController>();
      fnd::DispatchQueue::mainQueue().async([weak] {
        if (auto self = weak.lock(); self && self->state_ == State::Paying) self->lostAnswer();
      });
      return;
    }
  }
  matchingInter3004ResponseData(replies, param);
}

void YRKLTPaymentViewController::protectedRequestFailed(const fnd::Value&, const fnd::Value&, const fnd::Value&) {
  std::weak_ptr<YRKLTPaymentViewController> weak = sharedAs<YRKLTPaymentViewController>();
  fnd::DispatchQueue::mainQueue().async([weak] {
    if (auto self = weak.lock()) self->failedRequest();
  });
}

// This can drop the last reference to the page, so callers keep their own shared pointer and call
// it as their final step.
void YRKLTPaymentViewController::releaseIfDone() {
  if (state_ != State::Token && state_ != State::Paying) unshownHold_.reset();
}

void YRKLTPaymentViewController::matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  std::weak_ptr<YRKLTPaymentViewController> weak = sharedAs<YRKLTPaymentViewController>();
  fnd::DispatchQueue::mainQueue().async([weak, reply] {
    auto self = weak.lock();
    if (!self) return;
    // Runs releaseIfDone on every return path below. It is declared after self and so destroyed
    // before it, which keeps the page alive during the call.
    struct Release {
      YRKLTPaymentViewController& page;
      ~Release() { page.releaseIfDone(); }
    } release{*self};
    const int64_t error = YRKLTRequestData::errorCode(*reply);
    // The cast also accepts types derived from the balance reply, so 101 and 112 are ruled out
    // explicitly.
    if (auto balance = std::dynamic_pointer_cast<YRKLTInterface207SubType100>(reply);
        balance && !std::dynamic_pointer_cast<YRKLTInterface207SubType101>(reply) &&
        !std::dynamic_pointer_cast<YRKLTInterface207SubType112>(reply)) {
      // Clearing the flag makes a repeated balance reply harmless: the second one stops here and
      // raises no second recharge alert.
      if (!self->waitingBalance_) return;
      self->waitingBalance_ = false;
      UIViewController_HUD::hideHudWithAnimation(*self, false);
      if (self->state_ == State::Balance) self->state_ = State::Idle;
      if (error != 0 || !balance->accountInfo) return;
      self->userInfo_ = balance->accountInfo;
      if (self->orderData_) self->orderData_->lotteryUserId = DLUserManagement::sharedPointer()->userId();
      self->balanceLabel_->setText(
          CommonFormatFunc::getMoneyFormatStringWith(static_cast<double>(self->userInfo_->realAmt), true) + "元 + " +
          std::to_string(self->userInfo_->coinAmt) + "币");
      if (!self->coveredBy(static_cast<double>(self->userInfo_->coinAmt), self->userInfo_->realAmt))
        self->askRecharge(true);
      return;
    }
    if (std::dynamic_pointer_cast<YRKLTInterface207SubType127>(reply)) {
      if (self->state_ != State::Password) return;
      // Error 1 and errors without text show the fixed wrong-password message; other errors show
      // the server's own. Both copies of the password are dropped, so the next order asks for it
      // again.
      if (error != 0) {
        self->state_ = State::Idle;
        CryptoPrimitives::wipe(self->checkedPassword_);
        DLUserManagement::sharedPointer()->setPayPassword("");
        UIViewController_HUD::hideHudWithAnimation(*self, false);
        ui::ToastCenter::shared().show(error == 1 || reply->errmsg().empty() ? std::string("密码错误，请重新输入！")
                                                                             : reply->errmsg());
        return;
      }
      // Accepted: remembered (in memory only) for the rest of the run.
      DLUserManagement::sharedPointer()->setPayPassword(self->checkedPassword_);
      CryptoPrimitives::wipe(self->checkedPassword_);
      self->requestToken();
      return;
    }
    if (auto token = std::dynamic_pointer_cast<YRKLTInterface207SubType114>(reply)) {
      if (self->state_ != State::Token) return;
      if (error != 0) {
        self->state_ = State::Idle;
        UIViewController_HUD::hideHudWithAnimation(*self, false);
        ui::ToastCenter::shared().show(reply->errmsg());
        return;
      }
      // The amounts come from the token reply, not from userInfo_, which may be out of date or, on
      // the unseen road, never filled.
      if (!self->coveredBy(static_cast<double>(token->coinAmt), token->realAmt)) {
        self->state_ = State::Idle;
        UIViewController_HUD::hideHudWithAnimation(*self, false);
        self->askRecharge(false);
        return;
      }
      self->pay(*token);
      return;
    }
    if (auto result = std::dynamic_pointer_cast<YRKLTInterface200SubType121102>(reply)) {
      if (self->state_ != State::Paying) return;
      UIViewController_HUD::hideHudWithAnimation(*self, false);
      // An error here is a definite refusal, unlike a lost answer, so Idle is right and a new
      // attempt fetches a new token.
      if (error != 0) {
        self->state_ = State::Idle;
        ui::ToastCenter::shared().show(reply->errmsg());
        return;
      }
      // Set before completed() runs, so a repeated result no longer finds Paying and cannot open
      // the project address twice.
      self->state_ = State::Paid;
      self->completed(result->projectUrl);
    }
  });
}

void YRKLTPaymentViewController::completed(const std::string& projectUrl) {
  isPresent_ = false;
  const auto address =
      YRKLTAccountRequests::projectOpenAddress(projectUrl, YRKAppContext::sharedInstance().urlScheme(), LTPY::allowedHosts());
  // Without an acceptable address nothing is opened, but the return to the target and the dialog
  // still follow, because the payment itself has succeeded.
  if (address) {
    if (auto shell = YRKProjectContext::sharedInstance().shell()) shell->openURL(*address);
  }
  auto target = this->target();
  if (auto nav = navigationController(); nav && target) nav->popToViewController(target, false);
  // Through the shared dialog: when the project page hands back to the application through its
  // URL, that answer closes this dialog as the matching button would.
  CMDialogAndAlert::setDialogTitleMessageCancelButtonTitleOtherButtonTitlesUsingBlock(
      "", "付款后请进行订单确认", "我的彩票", std::string("继续购彩"), [](int64_t index) {
        if (index != 0) return;
        if (auto shell = YRKProjectContext::sharedInstance().shell())
          shell->redirectLotteryTab(3, fnd::Value::dictionary({{"forceRefresh", true}, {"resetPage", true}}));
      });
}

// Neither paymentButtonAction nor beginPay accepts Unknown, so this page cannot send the order a
// second time.
void YRKLTPaymentViewController::lostAnswer() {
  // The order may have been paid: it is not sent again; the records tell.
  state_ = State::Unknown;
  UIViewController_HUD::hideHudWithAnimation(*this, false);
  std::weak_ptr<YRKLTPaymentViewController> weak = sharedAs<YRKLTPaymentViewController>();
  showLotteryAlert("结果未知", "付款结果未知，请到我的彩票查看订单，请勿重复付款", "我的彩票", "", [weak](int64_t) {
    auto self = weak.lock();
    auto target = self ? self->target() : nullptr;
    if (self && target && self->navigationController()) self->navigationController()->popToViewController(target, false);
    // Stands outside the check on self, so the person reaches the records even if the page has
    // been freed in the meantime.
    if (auto shell = YRKProjectContext::sharedInstance().shell())
      shell->redirectLotteryTab(3, fnd::Value::dictionary({{"forceRefresh", true}, {"resetPage", true}}));
  });
  releaseIfDone();
}

// Returns to Idle at once, while the message and the way back follow half a second later.
void YRKLTPaymentViewController::failedRequest() {
  state_ = State::Idle;
  waitingBalance_ = false;
  UIViewController_HUD::hideHudWithAnimation(*this, false);
  std::weak_ptr<YRKLTPaymentViewController> weak = sharedAs<YRKLTPaymentViewController>();
  // The unseen page's hold is released inside the delayed block. Released earlier, the page could
  // be gone by then, lock() would give null and the person would see no message. releaseIfDone
  // looks at state_ again, so an attempt begun in the meantime keeps its hold.
  fnd::dispatchAfter(0.5, fnd::DispatchQueue::mainQueue(), [weak] {
    auto self = weak.lock();
    if (!self) return;
    ui::ToastCenter::shared().show("操作失败，请重试");
    auto target = self->target();
    if (target && self->navigationController()) self->navigationController()->popToViewController(target, true);
    self->releaseIfDone();
  });
}

}  // namespace yrk
