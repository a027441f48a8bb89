/*
 * Takes an amount and a way to pay, starts the payment, and believes in a recharge only when the
 * server's balance has risen. The balance asked for on opening becomes the baseline in
 * balanceBefore_; payments and checks that come too early wait for it. A finished payment,
 * reported by notification or by the browser, leads to finishLtRecharged, which asks for the
 * balance again, and checking_ tells the reply handler which of the two questions was answered. A
 * confirmed recharge ends in leaving the page, by way of phone verification if no phone is stored.
 */
#include "YRKLTRechargeViewController.h"

#include <algorithm>
#include <mutex>

#include "DLUserManagement.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "MRDCommonInterface2972Subtype.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Toast.h"
#include "UIViewController+HUD.h"
#include "YRKAccountDataModule.h"
#include "YRKAppContext.h"
#include "YRKLTAccountRequests.h"
#include "YRKLTRequestData.h"
#include "YRKTokenLinks.h"
#include "YRKWebReq.h"
#include "YRKLTImproveAccountViewController.h"

namespace yrk {

namespace YRKLTRechargeViewController_detail {

// One instance for the whole process; the mutex guards the payer, which may be set on one thread
// while a page reads it on another.
struct Hooks {
  std::mutex mutex;
  YRKLTRechargeViewController::AlipayPayer alipay;
};
Hooks& hooks() {
  // Built on first use, with initialisation that C++ makes thread-safe, so a payer can be set
  // however early.
  static Hooks h;
  return h;
}

}  // namespace YRKLTRechargeViewController_detail

namespace LTRC = YRKLTRechargeViewController_detail;

// Replaces the payer for all recharge pages; an empty function removes it, and choosing Alipay
// then ends in a toast.
void YRKLTRechargeViewController::setAlipayPayer(AlipayPayer payer) {
  std::lock_guard lock(LTRC::hooks().mutex);
  LTRC::hooks().alipay = std::move(payer);
}

// The order is fixed: the table shows an entry by its row, and choosePayMode decides by the same
// row number.
const std::vector<std::string>& YRKLTRechargeViewController::payModes() {
  static const std::vector<std::string> modes = {"支付宝快捷支付", "信用卡快捷支付", "储蓄卡快捷支付"};
  return modes;
}

void YRKLTRechargeViewController::initExtendedData() {
  YRKLTAccountBaseViewController::initExtendedData();
  setTitle("充值");
  std::weak_ptr<YRKLTRechargeViewController> weak = sharedAs<YRKLTRechargeViewController>();
  fnd::NotificationCenter::defaultCenter().addObserver(shared_from_this(), kRechargeFinishedNotification, nullptr,
                                                       [weak](const fnd::Notification&) {
                                                         // Moves to the main queue whatever thread posted the
                                                         // notification, as finishLtRecharged touches the
                                                         // display and the page's flags.
                                                         fnd::DispatchQueue::mainQueue().async([weak] {
                                                           if (auto self = weak.lock()) self->finishLtRecharged();
                                                         });
                                                       });
}

void YRKLTRechargeViewController::loadUIData() {
  YRKLTAccountBaseViewController::loadUIData();
  const gfx::Rect area = visibleRect();
  const double w = area.width();
  view()->setBackgroundColor(gfx::Color::fromRGB(255, 248, 237));
  auto panel = std::make_shared<ui::View>(gfx::Rect{0, area.y() + 10, w, 80});
  panel->setBackgroundColor(gfx::Color::white());
  auto caption = std::make_shared<ui::Label>(gfx::Rect{15, 30, 130, 20});
  caption->setText("请输入充值金额：");
  caption->setFont(gfx::Font::systemFont(15));
  caption->setTextColor(gfx::Color::fromRGB(70, 70, 70));
  panel->addSubview(caption);
  amount_ = std::make_shared<ui::TextField>(gfx::Rect{145, 22, w - 165, 36});
  amount_->setText("100");
  amount_->setTextColor(gfx::Color::fromRGB(220, 30, 30));
  amount_->setFont(gfx::Font::systemFont(15));
  amount_->setBorderStyle(ui::TextBorderStyle::RoundedRect);
  amount_->setBackgroundColor(gfx::Color::fromRGB(245, 245, 245));
  amount_->setKeyboardType(ui::KeyboardType::NumberPad);
  amount_->setClearButtonMode(ui::TextFieldViewMode::WhileEditing);
  panel->addSubview(amount_);
  view()->addSubview(panel);

  // Each block hangs from the one above: with the visible area starting at y 64, the panel takes
  // 74 to 154, the band 164 to 199, and the table begins at 199.
  auto band = std::make_shared<ui::Label>(gfx::Rect{0, panel->frame().maxY() + 10, w, 35});
  band->setBackgroundColor(gfx::Color::fromRGB(229, 67, 31));
  band->setText("     请选择支付方式");
  band->setTextColor(gfx::Color::white());
  band->setFont(gfx::Font::systemFont(15));
  view()->addSubview(band);

  table_ = std::make_shared<ui::TableView>(gfx::Rect{0, band->frame().maxY(), w, 150});
  table_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  table_->setBounces(false);
  table_->setDataSource(sharedAs<YRKLTRechargeViewController>());
  table_->setTableDelegate(sharedAs<YRKLTRechargeViewController>());
  view()->addSubview(table_);
  // The balance before the recharge, which a finished recharge must raise.
  doAesReqLotteryNormalData(YRKLTAccountRequests::header(false),
                            YRKLTAccountRequests::balanceData(DLUserManagement::sharedPointer()->userId()),
                            fnd::Value::dictionary({{"kind", "100"}}));
}

ui::TableViewCellPtr YRKLTRechargeViewController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  auto cell = table.dequeueReusableCellWithIdentifier("recharge-Cell");
  if (!cell) {
    cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "recharge-Cell");
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    cell->setAccessoryType(ui::TableViewCellAccessoryType::DisclosureIndicator);
    // Added only when a cell is created, so a reused cell does not collect a second line. At y 49
    // and 1 high it is the last point of a row 50 high; three of those fill the table's 150.
    auto line = std::make_shared<ui::View>(gfx::Rect{0, 49, table.bounds().width(), 1});
    line->setBackgroundColor(gfx::Color::fromRGB(225, 225, 225));
    cell->contentView()->addSubview(line);
  }
  // The range test keeps a row outside the three modes from indexing past the list.
  if (ip.row >= 0 && ip.row < 3) cell->textLabel()->setText(payModes()[static_cast<size_t>(ip.row)]);
  cell->textLabel()->setFont(gfx::Font::systemFont(15));
  cell->textLabel()->setTextColor(gfx::Color::black());
  return cell;
}

void YRKLTRechargeViewController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  table.deselectRowAtIndexPath(ip, true);
  choosePayMode(ip.row);
}

// Row 0 asks the account module for an order and gives it to the payer; rows 1 and 2 open the card
// page in the browser. Both routes pass through whenBaselineKnown before any payment starts.
void YRKLTRechargeViewController::choosePayMode(int64_t row) {
  const auto user = DLUserManagement::sharedPointer();
  const std::string amount = amount_ ? amount_->text() : "";
  if (row == 0) {
    UIViewController_HUD::showHudWithAnimationDimBackground(*this, true, true);
    std::weak_ptr<YRKLTRechargeViewController> weak = sharedAs<YRKLTRechargeViewController>();
    // The recharge order carries the password as MD5 + RSA.
    YRKAccountDataModule::sharedInstance().doGetAlipaySDKPackageWithUserName(
        user->userName(), passwordDigest(user->userPwd()), "3006", amount, "澄彩手机充值",
        [weak](const fnd::Value& reply, const DLErrorPtr& error) {
          auto order = reply.objectAs<MRDCommonInterface2972Subtype136>();
          fnd::DispatchQueue::mainQueue().async([weak, order, error] {
            auto self = weak.lock();
            if (!self) return;
            UIViewController_HUD::hideHudWithAnimation(*self, false);
            // No order means the request failed or the reply had another type; the error's own
            // text is preferred when there is one.
            if (!order) {
              ui::ToastCenter::shared().show(error ? error->localizedDescription() : "报文请求出错，请重新请求");
              return;
            }
            if (order->status() == 1) {
              ui::ToastCenter::shared().show("用户名密码错误");
            } else if (order->status() != 0) {
              ui::ToastCenter::shared().show("报文请求出错，请重新请求");
            } else if (order->parserRespCode() != "success") {
              // parserXmlStr has two uses: a message for the user when the code is not "success",
              // and the order string for the payer when it is.
              ui::ToastCenter::shared().show(order->parserXmlStr());
            } else {
              // A new payment begins, so a balance reply arriving from here on is no longer taken
              // as the verdict on an earlier one.
              self->checking_ = false;
              AlipayPayer payer;
              {
                std::lock_guard lock(LTRC::hooks().mutex);
                // Copied under the lock and called outside it, so a payer that itself calls
                // setAlipayPayer does not deadlock on the mutex.
                payer = LTRC::hooks().alipay;
              }
              if (!payer) {
                ui::ToastCenter::shared().show("未安装支付宝客户端");
                return;
              }
              // The balance before the payment must be known first: a recharge counts only when
              // the balance has grown past it.
              const std::string orderString = order->parserXmlStr();
              self->whenBaselineKnown([payer, orderString] {
                payer(orderString, YRKAppContext::sharedInstance().urlScheme());
              });
            }
          });
        });
    return;
  }
  // Other rows do nothing. In the address below, row 1 becomes pay type 2 and row 2 becomes 3, and
  // the amount is the one in the field at this moment, even if the page opens later.
  if (row != 1 && row != 2) return;
  // The pay page fills the account of the session whose token the address carries (the token,
  // or "NoToken" without one, only for an allow-listed https host), never the one it names.
  const std::string address =
      YRKWebReq(YRKTokenLinks::withSpecialFlags(
                    YRKLTAccountRequests::webPayAddress(YRKConfiguredServer("LotteryPayServer") + "/lottery/index.php",
                                                        user->userName(), amount, row == 1 ? 2 : 3,
                                                        YRKAppContext::sharedInstance().urlScheme()),
                    YRKWebReq::kFlagTokenIfAny, YRKTokenLinks::tokenHosts()))
          .rUrl();
  // The step may wait in this page's own afterBaseline_ list, where a strong reference would make
  // the page own itself.
  std::weak_ptr<YRKLTRechargeViewController> weak = sharedAs<YRKLTRechargeViewController>();
  whenBaselineKnown([weak, address] {
    auto self = weak.lock();
    auto nav = self ? self->navigationController() : nullptr;
    if (!nav) return;
    auto browser = CMViewController::create<YRKLTBrowserViewController>();
    browser->setRightBarType(YRKLTBrowserViewController::kRightBarNavigation);
    // As delegate, this page learns through browserFinished where the browser ended.
    browser->setBrowserDelegate(self);
    nav->pushViewController(browser, true);
    browser->loadUrl(address);
  });
}

void YRKLTRechargeViewController::whenBaselineKnown(std::function<void()> run) {
  // Tests whether a balance is held, not its size, so a balance of 0 counts as known and the step
  // runs at once.
  if (balanceBefore_) {
    run();
    return;
  }
  // Waiting steps are run in this order by matchingSubInterResponseData when the baseline arrives.
  afterBaseline_.push_back(std::move(run));
}

void YRKLTRechargeViewController::browserFinished(const fnd::Value& url) {
  // An address that does not mark a finished recharge means there is nothing to check, so the page
  // just goes back.
  if (!url.isString() || !YRKLTAccountRequests::rechargeFinished(url.str())) {
    goBack();
    return;
  }
  finishLtRecharged();
}

void YRKLTRechargeViewController::finishLtRecharged() {
  // Counted only when the server's balance shows it: ask the balance first (once the balance
  // before the recharge is known, which the check compares with).
  UIViewController_HUD::showHudWithAnimation(*this, true);
  if (!balanceBefore_) {
    // Remembered for the reply handler, which calls this method again as soon as the baseline is
    // there.
    pendingCheck_ = true;
    return;
  }
  // Set only after the baseline test, which is why the reply handler may read balanceBefore_
  // without testing it while checking_ holds.
  checking_ = true;
  doAesReqLotteryNormalData(YRKLTAccountRequests::header(false),
                            YRKLTAccountRequests::balanceData(DLUserManagement::sharedPointer()->userId()),
                            fnd::Value::dictionary({{"kind", "100"}}));
}

void YRKLTRechargeViewController::vcMsgCenterProcess(const fnd::Notification& notification) {
  const fnd::Value replies = YRKLTRequestData::replyObjectsOfMessage(notification.userInfo);
  // No array means that the message brought no reply objects.
  if (!replies.isArray()) {
    std::weak_ptr<YRKLTRechargeViewController> weak = sharedAs<YRKLTRechargeViewController>();
    fnd::DispatchQueue::mainQueue().async([weak] {
      auto self = weak.lock();
      // Only a running check is reported to the user; a message without replies for the opening
      // balance passes silently.
      if (!self || !self->checking_) return;
      self->checking_ = false;
      UIViewController_HUD::hideHudWithAnimation(*self, false);
      ui::ToastCenter::shared().show("充值尚未到账，请稍后在资金明细中查看");
    });
    return;
  }
  matchingInter3004ResponseData(replies, YRKLTRequestData::requestParamsOfMessage(notification.userInfo));
}

void YRKLTRechargeViewController::matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  auto balance = std::dynamic_pointer_cast<YRKLTInterface207SubType100>(reply);
  // 101 and 112 replies are turned away although they pass as 100, so they can neither set the
  // baseline nor settle a check.
  if (!balance || std::dynamic_pointer_cast<YRKLTInterface207SubType101>(reply) ||
      std::dynamic_pointer_cast<YRKLTInterface207SubType112>(reply))
    return;
  std::weak_ptr<YRKLTRechargeViewController> weak = sharedAs<YRKLTRechargeViewController>();
  fnd::DispatchQueue::mainQueue().async([weak, balance] {
    auto self = weak.lock();
    if (!self) return;
    // An error or a missing account record gives no usable balance: it sets no baseline, and
    // during a check it counts as "not arrived".
    const bool ok = YRKLTRequestData::errorCode(*balance) == 0 && balance->accountInfo;
    const double now = ok ? balance->accountInfo->realAmt : 0;
    if (!self->checking_) {
      // The balance before the recharge (asked when the page opens).
      if (ok && !self->balanceBefore_) self->balanceBefore_ = now;
      if (self->balanceBefore_) {
        // Taken out of the member before running, so a step that reaches whenBaselineKnown cannot
        // disturb the loop. The clear is needed because a moved-from vector has no guaranteed
        // content.
        auto waiting = std::move(self->afterBaseline_);
        self->afterBaseline_.clear();
        for (auto& run : waiting) run();
      }
      if (self->pendingCheck_ && self->balanceBefore_) {
        // Reset before the call, so the check is started once; with the baseline now known it goes
        // on to the request.
        self->pendingCheck_ = false;
        self->finishLtRecharged();
      }
      return;
    }
    self->checking_ = false;
    UIViewController_HUD::hideHudWithAnimation(*self, false);
    // With 50 before, a reply of 50 is not a recharge while 150 is. The small margin keeps
    // rounding in the doubles from passing for growth.
    if (!ok || now <= *self->balanceBefore_ + 1e-9) {
      ui::ToastCenter::shared().show("充值尚未到账，请稍后在资金明细中查看");
      return;
    }
    // The new balance is the next baseline: after 150, a further recharge has to show more than
    // 150.
    self->balanceBefore_ = now;
    self->returnAfterRecharge();
  });
}

void YRKLTRechargeViewController::returnAfterRecharge() {
  fnd::NotificationCenter::defaultCenter().post(kObserveRefreshRecords);
  // With a phone stored the page can leave now, to the page named in goBack_ if one is set;
  // otherwise verification comes first and handAccountResultDelegate does the leaving.
  if (!DLUserManagement::sharedPointer()->userMobile().empty()) {
    if (goBack_) {
      popToTargetControllerByName(*goBack_, true);
      return;
    }
    // The my-lottery page hears "observeRefreshRecords" and reloads when it shows again.
    goBack();
    return;
  }
  auto verify = CMViewController::create<YRKLTImproveAccountViewController>();
  // Sends the outcome of the verification to handAccountResultDelegate below.
  verify->setAccountDelegate(sharedAs<YRKLTRechargeViewController>());
  verify->setIsNeedComplete(true);
  verify->setTipText("您的帐号安全性低，为了确保您的资金安全，请验证手机");
  if (auto nav = navigationController()) nav->pushViewController(verify, true);
}

void YRKLTRechargeViewController::handAccountResultDelegate(int code) {
  // Skipping the verification leaves the page just as passing it does; other results are ignored
  // and nothing moves.
  if (code != YRKLTAccountResult::kPhoneVerified && code != YRKLTAccountResult::kPhoneSkipped) return;
  if (goBack_) {
    popToTargetControllerByName(*goBack_, true);
    return;
  }
  if (auto nav = navigationController()) {
    // The verification page lies above this one: it is removed without animation, then this page
    // with one, so the user sees a single transition.
    nav->popToViewController(sharedAs<YRKLTRechargeViewController>(), false);
    nav->popViewController(true);
  }
}

void YRKLTRechargeViewController::goBack() {
  if (amount_) amount_->resignFirstResponder();
  auto nav = navigationController();
  if (!nav) return;
  // The card payment's browser (and what it opened) may lie above this page: all of it goes.
  const auto& stack = nav->viewControllers();
  const auto self = std::find_if(stack.begin(), stack.end(),
                                 [this](const ui::ViewControllerPtr& page) { return page.get() == this; });
  if (self != stack.end() && self != stack.begin()) {
    // Held by its own pointer, because the pop changes the list that "stack" and the iterator
    // refer to. With [home, tickets, recharge, browser] this is tickets, and both pages above it
    // go.
    const ui::ViewControllerPtr before = *(self - 1);
    nav->popToViewController(before, true);
    return;
  }
  // Reached when this page is the root or not in the stack, where no page before it can be named.
  nav->popViewController(true);
}

}  // namespace yrk
