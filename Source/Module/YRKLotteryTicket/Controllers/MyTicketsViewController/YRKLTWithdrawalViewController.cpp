/*
 * Runs the withdrawal page and the two pages that bind a payout account. Each time the withdrawal
 * page appears it asks for the balance (100); if password, ID card and mobile are all bound it
 * then asks for the payout accounts (122). Submitting asks for the fee (121), and only confirming
 * that fee sends the withdrawal itself (120). Replies enter through matchingSubInterResponseData
 * and touch the UI in blocks queued on the main queue that hold the page weakly. A binding page
 * pops itself on success, which brings the withdrawal page back and restarts the chain.
 */
#include "YRKLTWithdrawalViewController.h"

#include <cstdlib>

#include "CommonFileFunc.h"
#include "CommonFormatFunc.h"
#include "DLUserManagement.h"
#include "Foundation/Dispatch.h"
#include "Foundation/FileSystem.h"
#include "Foundation/NotificationCenter.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Toast.h"
#include "UIKit/Window.h"
#include "UIViewController+HUD.h"
#include "YRKAppContext.h"
#include "YRKLTAccountChecks.h"
#include "YRKLTAccountReplies.h"
#include "YRKLTAccountRequests.h"
#include "YRKLTBrowserViewController.h"
#include "YRKLTRequestData.h"
#include "YRKLTSafeCenterViewController.h"
#include "YRKLTSafeCenterViews.h"

namespace yrk {

namespace YRKLTWithdrawalViewController_detail {

namespace Look = YRKLTAccountFormLook;

constexpr gfx::Color kWalletBlue = gfx::Color::fromRGB(0, 101, 204);
constexpr gfx::Color kBankRed = gfx::Color::fromRGB(225, 47, 25);
// Appended directly to the configured server address in drawProtocal, so the leading slash has to
// stay.
constexpr char kNotesPath[] = "/wap/data/lottery/czsm/tksm.html";
// The three placeholders also serve as state: btnPressAction compares the button titles with them
// to see whether the user has picked something yet.
constexpr char kBankPlaceholder[] = "请选择银行";
constexpr char kProvincePlaceholder[] = "请选择省份";
constexpr char kCityPlaceholder[] = "请选择城市";

template <class Page>
std::weak_ptr<Page> weakOf(Page& page) {
  // The page must already be owned by a shared_ptr. Closures keep the weak form, so a pending
  // reply or a control's handler doesn't keep a closed page alive.
  return page.template sharedAs<Page>();
}

void onMain(std::function<void()> run) { fnd::DispatchQueue::mainQueue().async(std::move(run)); }

void toast(const std::string& text) { ui::ToastCenter::shared().show(text); }

std::string lastBankCard() {
  // A missing or unreadable file gives an empty string, which takeAccounts reads as "no card
  // remembered".
  return fnd::fs::readText(CommonFileFunc::getDocumentFilePath(kLastBankCardFile)).value_or("");
}

template <class T>
std::vector<std::shared_ptr<T>> items(const YRKLTInterfaceCommonFunc::List<T>& list) {
  // A null list becomes an empty vector, so callers can loop without a null check. The result is a
  // copy; changing it doesn't change the reply.
  return list ? *list : std::vector<std::shared_ptr<T>>{};
}

// The menu button of the binding form: a grey title over a white field with a "▼".
std::shared_ptr<ui::Button> menuButton(const gfx::Rect& frame, const std::string& title, std::function<void()> action) {
  auto b = Look::button(frame, title, std::move(action));
  b->setBackgroundColor(gfx::Color::white());
  b->setTitleColor(gfx::Color::fromRGB(120, 120, 120));
  b->titleLabel()->setFont(gfx::Font::systemFont(12));
  b->layer()->setBorderWidth(1);
  b->layer()->setBorderColor(gfx::Color::fromRGB(200, 200, 200));
  // The arrow sits 18 points in from the right edge, at x = 122 on a 140-point button.
  b->addSubview(Look::caption({frame.width() - 18, 8, 14, 14}, "▼", 9, gfx::Color::fromRGB(150, 150, 150)));
  return b;
}

// A binding's answer: back to the withdrawal page, or the server's message.
void answerBinding(YRKLTAccountBaseViewController& page, const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  auto bound = std::dynamic_pointer_cast<YRKLTInterface207SubType123>(reply);
  // Any other reply type is ignored here, before the HUD or the navigation stack is touched.
  if (!bound) return;
  // The queued block keeps the reply alive but not the page, so an answer that comes after the
  // page is gone does nothing.
  std::weak_ptr<YRKLTAccountBaseViewController> weak = weakOf(page);
  onMain([weak, bound] {
    auto self = weak.lock();
    if (!self) return;
    UIViewController_HUD::hideHudWithAnimation(*self, false);
    if (bound->error() == "0") {
      // The page underneath gets viewWillAppear after the pop and requests balance and accounts
      // again, so the new account needs no passing back by hand.
      if (self->navigationController()) self->navigationController()->popViewController(true);
    } else {
      toast(bound->errmsg());
    }
  });
}

}  // namespace YRKLTWithdrawalViewController_detail

namespace LTWD = YRKLTWithdrawalViewController_detail;
namespace Look = YRKLTAccountFormLook;

// ---- the account row and the chooser ----

YRKLTWithDrawBankListView::YRKLTWithDrawBankListView(const gfx::Rect& frame,
                                                     const std::shared_ptr<YRKLTBankAccountItem>& item)
    : ui::View(frame) {
  setBackgroundColor(gfx::Color::white());
  strip_ = std::make_shared<ui::View>(gfx::Rect{0, 0, 9.5, 45.5});
  addSubview(strip_);
  icon_ = Look::caption({10.5 + 4, 13.5, 35, 18.5}, "", 11, gfx::Color::white());
  icon_->setTextAlignment(gfx::TextAlignment::Center);
  icon_->layer()->setCornerRadius(3);
  addSubview(icon_);
  bankName_ = Look::caption({55, 5, frame.width() - 80, 18}, "", 14, gfx::Color::black());
  bankNumber_ = Look::caption({55, 24, frame.width() - 80, 16}, "", 12, gfx::Color::fromRGB(128, 128, 128));
  addSubview(bankName_);
  addSubview(bankNumber_);
  // The labels must exist before this call, because it fills them in.
  refreshBankInfo(item);
}

void YRKLTWithDrawBankListView::refreshBankInfo(const std::shared_ptr<YRKLTBankAccountItem>& item) {
  // With no item just the strip is painted; icon and labels keep what they had. For the row built
  // with nullptr in loadUIData that means a red strip and blank texts until the accounts arrive.
  if (!item) {
    strip_->setBackgroundColor(LTWD::kBankRed);
    return;
  }
  // The kind of account is told by the exact bank name. "支付宝" gives a blue row with "支付", "财付通" a
  // blue one with "财付", and any other name a red one with "银联".
  const bool wallet = item->bankName == "支付宝" || item->bankName == "财付通";
  strip_->setBackgroundColor(wallet ? LTWD::kWalletBlue : LTWD::kBankRed);
  icon_->setBackgroundColor(wallet ? LTWD::kWalletBlue : LTWD::kBankRed);
  icon_->setText(item->bankName == "支付宝" ? "支付" : item->bankName == "财付通" ? "财付" : "银联");
  bankName_->setText(item->bankName);
  bankNumber_->setText(item->bankAccountNo);
}

YRKLTWithdrawalView::YRKLTWithdrawalView(const gfx::Rect& frame,
                                         std::vector<std::shared_ptr<YRKLTBankAccountItem>> accounts)
    : ui::View(frame), accounts_(std::move(accounts)) {
  setBackgroundColor(gfx::Color::black().withAlpha(0.6));
  const double w = frame.width();
  const size_t n = accounts_.size();
  // Up to four accounts the table is as tall as its rows and the panel is centred. From five on,
  // the table is fixed at five rows in a 437.5-point panel placed 53 points from the top, so five
  // just fit and a sixth has to be scrolled to.
  const bool scrolls = n > 4;
  const double tableH = scrolls ? kRowHeight * 5 : kRowHeight * static_cast<double>(n);
  // The 120 points hold what surrounds the table. With no accounts the table has height 0, the
  // panel is 120 high and the add button spans 40 to 71.
  const double panelH = scrolls ? 437.5 : tableH + 120;
  auto panel = std::make_shared<ui::View>(gfx::Rect{5, scrolls ? 53 : (frame.height() - panelH) / 2, w - 10, panelH});
  panel->setBackgroundColor(Look::kPanelBackground);
  panel->layer()->setCornerRadius(6);
  table_ = std::make_shared<ui::ScrollView>(gfx::Rect{10, scrolls ? 15.0 : 35.0, w - 40, tableH});
  table_->setScrollEnabled(scrolls);
  table_->setContentSize({w - 40, kRowHeight * static_cast<double>(n)});
  table_->setIdentifier("withdrawal-accounts");
  for (size_t i = 0; i < n; ++i) {
    auto row = std::make_shared<ui::Button>(gfx::Rect{0, kRowHeight * static_cast<double>(i), w - 40, kRowHeight});
    row->setBackgroundColor(gfx::Color::clear());
    auto shown = std::make_shared<YRKLTWithDrawBankListView>(gfx::Rect{0, 5, w - 40, 45.5}, accounts_[i]);
    // The row view lies on top of the button, so it must let touches through or the button would
    // never get the tap.
    shown->setUserInteractionEnabled(false);
    row->addSubview(shown);
    // A raw this is used because the buttons sit in this view's own subtree; a shared_ptr to the
    // view here would form a cycle and keep it alive for good.
    row->addTarget([this, i](ui::Control&, const ui::Event*) { chooseRow(i); }, ui::ControlEvents::TouchUpInside);
    table_->addSubview(row);
  }
  panel->addSubview(table_);
  cancel_ = Look::button({w - 45, 2, 25, 25}, "×", [this] { buttonAction(0); });
  cancel_->setTag(0);
  cancel_->setBackgroundColor(gfx::Color::fromRGB(150, 150, 150));
  cancel_->layer()->setCornerRadius(12.5);
  panel->addSubview(cancel_);
  add_ = Look::button({26, tableH + (scrolls ? 20 : 40), 243, 31}, "添加银行卡账号", [this] { buttonAction(4); });
  add_->setTag(4);
  add_->setBackgroundColor(gfx::Color::fromRGB(250, 190, 40));
  add_->setTitleColor(gfx::Color::black());
  // Adding is offered with no account, or with a single one that isn't a bank card. One bank card,
  // or two accounts of whatever kind, hides the button.
  add_->setHidden(n >= 2 || (n == 1 && accounts_[0]->isBank));
  panel->addSubview(add_);
  addSubview(panel);
}

void YRKLTWithdrawalView::chooseRow(size_t row) {
  // removeFromSuperview may drop the last strong reference while this method is still running;
  // keep holds the view until it returns.
  auto keep = sharedAs<YRKLTWithdrawalView>();
  if (row >= accounts_.size()) return;
  if (auto d = delegate_.lock()) d->withdrawalViewSelected(accounts_[row]);
  removeFromSuperview();
}

// Unlike chooseRow, this takes the overlay off the window before telling the delegate, which may
// push or pop a page in answer. The delegate is locked first, and keep guards the view as in
// chooseRow.
void YRKLTWithdrawalView::buttonAction(int64_t tag) {
  auto keep = sharedAs<YRKLTWithdrawalView>();
  auto d = delegate_.lock();
  removeFromSuperview();
  if (d) d->withdrawalViewButtonAction(tag);
}

// ---- the withdrawal page ----

void YRKLTWithdrawalViewController::initExtendedData() {
  YRKLTAccountBaseViewController::initExtendedData();
  setTitle("提款");
}

void YRKLTWithdrawalViewController::loadUIData() {
  YRKLTAccountBaseViewController::loadUIData();
  const gfx::Rect area = visibleRect();
  const double w = area.width();
  view()->setBackgroundColor(Look::kPageBackground);
  // The controls belong to this page's view, so their handlers capture the page weakly; a strong
  // capture would be a cycle.
  std::weak_ptr<YRKLTWithdrawalViewController> weak = LTWD::weakOf(*this);
  auto card = std::make_shared<ui::View>(gfx::Rect{3, area.y() + 5, w - 6, 349.5});
  card->setBackgroundColor(Look::kPanelBackground);
  card->layer()->setCornerRadius(4);
  // Built without an account; takeAccounts or withdrawalViewSelected fills it later.
  row_ = std::make_shared<YRKLTWithDrawBankListView>(gfx::Rect{14, 14, w - 34, 45.5}, nullptr);
  row_->addSubview(Look::caption({w - 60, 14, 20, 18}, ">", 14, gfx::Color::fromRGB(150, 150, 150)));
  card->addSubview(row_);
  // A clear button with the row's frame, added after it so that it lies on top and takes the tap
  // for the whole row.
  auto over = std::make_shared<ui::Button>(row_->frame());
  over->setBackgroundColor(gfx::Color::clear());
  over->setIdentifier("withdrawal-account-row");
  over->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->rechargeOnLine();
  }, ui::ControlEvents::TouchUpInside);
  card->addSubview(over);
  card->addSubview(Look::caption({14, 72, 120, 18}, "  到账时间", 14, gfx::Color::black()));
  card->addSubview(Look::caption({w * 0.7, 72, w * 0.3 - 20, 18}, "次日到账", 14, gfx::Color::fromRGB(0, 139, 218)));
  card->addSubview(Look::caption({14, 100, 120, 18}, "  可提款余额", 14, gfx::Color::black()));
  balance_ = Look::caption({w * 0.7 - 40, 100, 90, 18}, "--", 14, gfx::Color::fromRGB(230, 166, 117));
  balance_->setTextAlignment(gfx::TextAlignment::Right);
  card->addSubview(balance_);
  card->addSubview(Look::caption({w * 0.7 + 54, 100, 20, 18}, "元", 14, gfx::Color::black()));
  amount_ = Look::field({14, 130, w - 34, 38}, "请输入提款金额", false);
  amount_->setKeyboardType(ui::KeyboardType::NumbersAndPunctuation);
  amount_->setIdentifier("withdrawal-amount");
  // Both fields report to this page, and the delegate methods tell them apart by address. The lock
  // yields the shared_ptr that the cast needs.
  amount_->setDelegate(std::static_pointer_cast<ui::TextFieldDelegate>(weak.lock()));
  card->addSubview(amount_);
  password_ = Look::field({14, 178, w - 34, 38}, "请输入提款密码", true);
  password_->setIdentifier("withdrawal-password");
  password_->setDelegate(std::static_pointer_cast<ui::TextFieldDelegate>(weak.lock()));
  card->addSubview(password_);
  auto notes = std::make_shared<ui::Button>(gfx::Rect{(w - 220) / 2, 232, 220, 20});
  notes->setTitle("☑ 我已同意《提款说明》其中条款");
  notes->titleLabel()->setFont(gfx::Font::systemFont(11));
  notes->setTitleColor(gfx::Color::fromRGB(150, 150, 150));
  notes->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->drawProtocal();
  }, ui::ControlEvents::TouchUpInside);
  card->addSubview(notes);
  // Centred in the card, which is w - 6 wide, and 36 points above its bottom edge: for w = 320, x
  // is (314 - 258.5) / 2 = 27.75 and y is 283.5.
  auto submit = Look::button({(w - 6 - 258.5) / 2, 349.5 - 36 - 30, 258.5, 30}, "确认提款", [weak] {
    if (auto self = weak.lock()) self->submitAction();
  });
  card->addSubview(submit);
  view()->addSubview(card);
}

void YRKLTWithdrawalViewController::viewWillAppear(bool animated) {
  YRKLTAccountBaseViewController::viewWillAppear(animated);
  // Runs on every appearance, so coming back from the safe centre or a binding page checks the
  // requirements and loads the accounts afresh.
  doReq207100();
}

void YRKLTWithdrawalViewController::refreshData(const fnd::Value& userInfo) {
  YRKLTAccountBaseViewController::refreshData(userInfo);
  doReq207100();
}

void YRKLTWithdrawalViewController::send(int type, const fnd::Value& data) {
  // Shown once per request; matchingSubInterResponseData hides it when it takes the reply,
  // protectedRequestFailed when the request fails.
  UIViewController_HUD::showHudWithAnimation(*this, true);
  doAesReqLotteryNormalData(YRKLTAccountRequests::header(false), data,
                            fnd::Value::dictionary({{"kind", std::to_string(type)}}));
}

void YRKLTWithdrawalViewController::doReq207100() {
  // Marks a 100 reply as expected, and has to be set before sending. The first reply clears the
  // flag, so if two requests overlap the second reply is dropped. The other three requests follow
  // the same scheme with their own flags.
  isValidRequest100_ = true;
  send(100, YRKLTAccountRequests::balanceData(DLUserManagement::sharedPointer()->userId()));
}

void YRKLTWithdrawalViewController::doReq207122() {
  isValidRequest122_ = true;
  send(122, YRKLTAccountRequests::payoutAccountsData(DLUserManagement::sharedPointer()->userId()));
}

void YRKLTWithdrawalViewController::doReq207121() {
  isValidRequest121_ = true;
  // An unset account would go out as an empty id, but submitAction has already refused to go on
  // without one.
  send(121, YRKLTAccountRequests::feeCheckData(DLUserManagement::sharedPointer()->userId(), amount_->text(),
                                               bankInfo_ ? bankInfo_->bankId : ""));
}

void YRKLTWithdrawalViewController::doReq207120() {
  isValidRequest120_ = true;
  // Password, amount and account are read from the page at the moment the fee is confirmed; they
  // aren't carried over from the fee request.
  send(120, YRKLTAccountRequests::withdrawalData(DLUserManagement::sharedPointer()->userId(), password_->text(),
                                                 amount_->text(), bankInfo_ ? bankInfo_->bankId : ""));
}

std::string YRKLTWithdrawalViewController::preconditionMessage(const YRKLTAccountInfo& info) {
  std::string text = "为了您的账户安全，请进行";
  // Remembers where the fixed opening ends, so the last step can tell whether anything was added.
  const size_t start = text.size();
  if (!info.isDrawPwdBound) text += "提款密码设置、";
  if (!info.isIDCardBound) text += "身份认证、";
  if (!info.isMbBound) text += "手机认证、";
  static const std::string comma = "、";
  // Turns the trailing separator into a full stop. With only ID card and mobile missing the text
  // ends "身份认证、手机认证。". The separator takes several bytes in UTF-8, hence comma.size() and not 1;
  // with nothing missing the opening stays untouched.
  if (text.size() > start) text.replace(text.size() - comma.size(), comma.size(), "。");
  return text;
}

void YRKLTWithdrawalViewController::matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  std::weak_ptr<YRKLTWithdrawalViewController> weak = LTWD::weakOf(*this);
  const bool ok = YRKLTRequestData::errorCode(*reply) == 0;
  const std::string message = reply->errmsg();
  // Common ending for all four replies: go to the main queue, give up if the page is gone, hide
  // the HUD, then run the specific part. Hiding must come first, because the part for 100 may send
  // 122, which shows the HUD again.
  auto finish = [weak](std::function<void(YRKLTWithdrawalViewController&)> run) {
    LTWD::onMain([weak, run = std::move(run)] {
      auto self = weak.lock();
      if (!self) return;
      UIViewController_HUD::hideHudWithAnimation(*self, false);
      run(*self);
    });
  };
  if (auto fee = std::dynamic_pointer_cast<YRKLTInterface207SubType121>(reply)) {
    // exchange reads and clears the flag in one step, so a repeated or unexpected reply stops
    // here.
    if (!isValidRequest121_.exchange(false)) return;
    finish([ok, message, fee](YRKLTWithdrawalViewController& self) {
      if (ok) self.showFeeDialog(fee->fee, fee->amt);
      else LTWD::toast(message);
    });
  } else if (std::dynamic_pointer_cast<YRKLTInterface207SubType120>(reply)) {
    if (!isValidRequest120_.exchange(false)) return;
    finish([ok, message](YRKLTWithdrawalViewController& self) {
      if (!ok) {
        LTWD::toast(message);
        return;
      }
      // Remembered only after a successful withdrawal, and by account number, since that is what
      // takeAccounts compares with.
      if (self.bankInfo_)
        fnd::fs::writeAtomically(CommonFileFunc::getDocumentFilePath(kLastBankCardFile), self.bankInfo_->bankAccountNo);
      self.password_->setText("");
      self.withdrawCompleted();
    });
  } else if (auto accounts = std::dynamic_pointer_cast<YRKLTInterface207SubType122>(reply)) {
    if (!isValidRequest122_.exchange(false)) return;
    finish([ok, message, accounts](YRKLTWithdrawalViewController& self) {
      if (!ok) self.getInfoError(message);
      else self.takeAccounts(LTWD::items(accounts->accountList));
    });
  } else if (auto account = std::dynamic_pointer_cast<YRKLTInterface207SubType100>(reply)) {
    // A cast to the 100 type also succeeds for types derived from it, so 101 and 112 replies are
    // turned away explicitly. They are tested before the flag; otherwise such a reply would use up
    // the flag and the real 100 reply would be dropped.
    if (std::dynamic_pointer_cast<YRKLTInterface207SubType101>(reply) ||
        std::dynamic_pointer_cast<YRKLTInterface207SubType112>(reply) || !isValidRequest100_.exchange(false))
      return;
    finish([ok, message, account](YRKLTWithdrawalViewController& self) {
      // A success reply that carries no account info is treated as a failure too, since the lines
      // below dereference it.
      if (!ok || !account->accountInfo) {
        self.getInfoError(message);
        return;
      }
      self.userInfo_ = account->accountInfo;
      const std::string mobile = DLUserManagement::sharedPointer()->userMobile();
      // The mobile state comes from the local user record and replaces whatever the reply said: a
      // non-empty number counts as bound.
      self.userInfo_->isMbBound = !mobile.empty();
      self.userInfo_->mobleNumber = mobile;
      self.balance_->setText(CommonFormatFunc::getMoneyFormatStringWith(static_cast<double>(self.userInfo_->realAmt), true));
      // All three bindings are required before the payout accounts are even requested; if one is
      // missing, showDialog names it.
      if (self.userInfo_->isDrawPwdBound && self.userInfo_->isIDCardBound && self.userInfo_->isMbBound)
        self.doReq207122();
      else
        self.showDialog();
    });
  }
}

void YRKLTWithdrawalViewController::protectedRequestFailed(const fnd::Value&, const fnd::Value&, const fnd::Value&) {
  // The failure isn't matched to a particular request: all four flags are cleared at once, so a
  // reply that still arrives is ignored. The alert then closes the page, whichever step failed.
  isValidRequest100_ = isValidRequest122_ = isValidRequest121_ = isValidRequest120_ = false;
  std::weak_ptr<YRKLTWithdrawalViewController> weak = LTWD::weakOf(*this);
  LTWD::onMain([weak] {
    if (auto self = weak.lock()) {
      UIViewController_HUD::hideHudWithAnimation(*self, false);
      self->getInfoError("操作失败！");
    }
  });
}

void YRKLTWithdrawalViewController::takeAccounts(const std::vector<std::shared_ptr<YRKLTBankAccountItem>>& accounts) {
  if (accounts.empty()) {
    // The chooser covers the whole window, so it opens by itself only while a withdrawal page is
    // on top; otherwise it would appear over a page the user has since moved to.
    if (navigationController() && std::dynamic_pointer_cast<YRKLTWithdrawalViewController>(navigationController()->topViewController()))
      rechargeOnLine();
    return;
  }
  bankListData_ = accounts;
  const std::string last = LTWD::lastBankCard();
  // The first account is the default, and the remembered card replaces it if it is still listed.
  // With accounts A and B and B remembered, B is chosen; if the remembered number is gone, A is.
  // This runs for each non-empty accounts reply, so an earlier pick in the chooser isn't kept.
  std::shared_ptr<YRKLTBankAccountItem> chosen = accounts.front();
  if (!last.empty())
    for (const auto& a : accounts)
      if (a->bankAccountNo == last) {
        chosen = a;
        break;
      }
  row_->refreshBankInfo(chosen);
  bankInfo_ = chosen;
}

void YRKLTWithdrawalViewController::showDialog() {
  std::weak_ptr<YRKLTWithdrawalViewController> weak = LTWD::weakOf(*this);
  // Index 1 is "确定" and leads to the safe centre; cancelling leaves the withdrawal page, which
  // can't be used until the bindings are done. userInfo_ must be set before this is called.
  showLotteryAlert("提示", preconditionMessage(*userInfo_), "取消", "确定", [weak](int64_t index) {
    auto self = weak.lock();
    if (!self || !self->navigationController()) return;
    if (index == 1)
      self->navigationController()->pushViewController(CMViewController::create<YRKLTSafeCenterViewController>(), true);
    else
      self->navigationController()->popViewController(true);
  });
}

void YRKLTWithdrawalViewController::showFeeDialog(const std::string& fee, const std::string& amt) {
  std::weak_ptr<YRKLTWithdrawalViewController> weak = LTWD::weakOf(*this);
  showLotteryAlert("提示", fnd::format("本次提款手续费%@元，实际到账%@元", fee, amt), "取消", "确定", [weak](int64_t index) {
    auto self = weak.lock();
    // The one place that sends the withdrawal. Cancelling changes nothing, and the form keeps its
    // entries.
    if (self && index == 1) self->doReq207120();
  });
}

void YRKLTWithdrawalViewController::withdrawCompleted() {
  std::weak_ptr<YRKLTWithdrawalViewController> weak = LTWD::weakOf(*this);
  showLotteryAlert("提示", "提款成功！", "确定", "", [weak](int64_t) {
    auto self = weak.lock();
    if (self && self->navigationController()) self->navigationController()->popViewController(true);
    // Posted outside the check, so listeners are told of the withdrawal even if this page no
    // longer exists.
    fnd::NotificationCenter::defaultCenter().post(kObserveRefreshRecords);
  });
}

// Acknowledging the message also leaves the page, so this suits errors after which the form has
// nothing to work with.
void YRKLTWithdrawalViewController::getInfoError(const std::string& message) {
  std::weak_ptr<YRKLTWithdrawalViewController> weak = LTWD::weakOf(*this);
  showLotteryAlert("提示", message, "确定", "", [weak](int64_t) {
    auto self = weak.lock();
    if (self && self->navigationController()) self->navigationController()->popViewController(true);
  });
}

void YRKLTWithdrawalViewController::submitAction() {
  const std::string amount = amount_->text();
  // strtod gives 0 for text without a leading number, so "abc" is refused just like "0" or "-5".
  // The negated comparison refuses NaN as well, which "<= 0" would let through.
  if (amount.empty() || !(std::strtod(amount.c_str(), nullptr) > 0)) {
    LTWD::toast("请输入正确的提款金额");
    return;
  }
  if (password_->text().empty()) {
    LTWD::toast("请输入提款密码");
    return;
  }
  if (!bankInfo_) {
    LTWD::toast("请选择提款账户");
    return;
  }
  amount_->resignFirstResponder();
  password_->resignFirstResponder();
  // Only the fee is requested here; the withdrawal waits for the answer in showFeeDialog.
  doReq207121();
}

// Despite its name this opens the account chooser, either from a tap on the account row or from
// takeAccounts when the list is empty.
void YRKLTWithdrawalViewController::rechargeOnLine() {
  auto window = view()->window();
  // Without a window the page isn't on screen, and there is nothing to lay the chooser over.
  if (!window) return;
  if (amount_) amount_->resignFirstResponder();
  if (password_) password_->resignFirstResponder();
  auto chooser = std::make_shared<YRKLTWithdrawalView>(window->bounds(), bankListData_);
  chooser->setDelegate(std::static_pointer_cast<YRKLTWithdrawalViewDelegate>(LTWD::weakOf(*this).lock()));
  window->addSubview(chooser);
  chooser_ = chooser;
}

void YRKLTWithdrawalViewController::drawProtocal() {
  auto page = CMViewController::create<YRKLTBrowserViewController>();
  page->setTitle("提款说明");
  if (navigationController()) navigationController()->pushViewController(page, true);
  page->loadUrl(YRKConfiguredServer("LotteryWebServer") + LTWD::kNotesPath);
}

void YRKLTWithdrawalViewController::backAction() {
  if (navigationController()) navigationController()->popViewController(true);
}

void YRKLTWithdrawalViewController::withdrawalViewSelected(const std::shared_ptr<YRKLTBankAccountItem>& item) {
  // The row and bankInfo_ have to change together: the row shows the account whose id goes out
  // with requests 121 and 120.
  row_->refreshBankInfo(item);
  bankInfo_ = item;
}

// Tags come from the chooser's buttons: 4 is its add button, 0 its cancel cross. Cancelling just
// closes the chooser if an account is already selected; without one, as after an empty accounts
// reply, it leaves the page too.
void YRKLTWithdrawalViewController::withdrawalViewButtonAction(int64_t tag) {
  auto nav = navigationController();
  if (!nav) return;
  if (tag == 4) nav->pushViewController(CMViewController::create<YRKLTAddBankCardViewController>(), true);
  else if (tag == 5) nav->pushViewController(CMViewController::create<YRKLTAddPayPalViewController>(), true);
  else if (tag == 0 && !bankInfo_) nav->popViewController(true);
}

bool YRKLTWithdrawalViewController::textFieldShouldChangeCharactersInRangeReplacementString(
    ui::TextField& field, gfx::TextRange range, const std::string& replacement) {
  // Only text inserted into the amount field is checked. Deletions, replacements of a selection
  // and the password field pass unfiltered.
  if (&field != amount_.get() || range.length != 0 || replacement.empty()) return true;
  return YRKLTAccountRequests::amountTypingAllowed(field.text(), replacement);
}

bool YRKLTWithdrawalViewController::textFieldShouldReturn(ui::TextField& field) {
  // Return moves from the amount to the password, and from there closes the keyboard.
  if (&field == amount_.get()) password_->becomeFirstResponder();
  else field.resignFirstResponder();
  return true;
}

// ---- binding a bank card ----

void YRKLTAddBankCardViewController::initExtendedData() {
  YRKLTAccountBaseViewController::initExtendedData();
  setTitle("新增银行卡");
}

void YRKLTAddBankCardViewController::loadUIData() {
  YRKLTAccountBaseViewController::loadUIData();
  const gfx::Rect area = visibleRect();
  const double y = area.y();
  view()->setBackgroundColor(Look::kPageBackground);
  std::weak_ptr<YRKLTAddBankCardViewController> weak = LTWD::weakOf(*this);
  // Makes one handler per tag: 1 to 3 open the bank, province and city menus, 0 submits.
  auto press = [weak](int64_t tag) {
    return [weak, tag] {
      if (auto self = weak.lock()) self->btnPressAction(tag);
    };
  };
  view()->addSubview(Look::caption({17.5, y + 17, 200, 18}, "选择开户银行", 14, gfx::Color::black()));
  buttons_[0] = LTWD::menuButton({17.5, y + 40, 140, 30}, LTWD::kBankPlaceholder, press(1));
  view()->addSubview(Look::caption({17.5, y + 100, 200, 18}, "开户银行所在地", 14, gfx::Color::black()));
  buttons_[1] = LTWD::menuButton({17.5, y + 125, 140, 30}, LTWD::kProvincePlaceholder, press(2));
  buttons_[2] = LTWD::menuButton({167.5, y + 125, 140, 30}, LTWD::kCityPlaceholder, press(3));
  for (int i = 0; i < 3; ++i) {
    // Tags are the array index plus one, which btnPressAction undoes with tag - 1; 0 stays free
    // for the submit button.
    buttons_[i]->setTag(i + 1);
    view()->addSubview(buttons_[i]);
  }
  // At most 277 wide, less on a narrow page: a width of 320 gives 277, a width of 300 gives 265.
  card_ = Look::field({17.5, y + 199, std::min(277.0, area.width() - 35), 34.5}, " 请输入银行卡号", false);
  card_->setKeyboardType(ui::KeyboardType::NumberPad);
  card_->setIdentifier("bankcard-number");
  view()->addSubview(card_);
  auto submit = Look::button({17.5, y + 260, std::min(277.0, area.width() - 35), 32}, "确认", press(0));
  view()->addSubview(submit);
}

void YRKLTAddBankCardViewController::viewWillAppear(bool animated) {
  YRKLTAccountBaseViewController::viewWillAppear(animated);
  doReq207129();
}

void YRKLTAddBankCardViewController::doReq207129() {
  // Uses the plain request, not the AES one, and shows no HUD, so the form can be used while the
  // lists load.
  doReqLotteryNormalData(YRKLTAccountRequests::header(false), YRKLTAccountRequests::bankListsData());
}

void YRKLTAddBankCardViewController::btnPressAction(int64_t tag) {
  if (tag >= 1 && tag <= 3) {
    // The displayed list and the current choice are picked by the same tag. The lists stay empty
    // until the 129 reply arrives, so a menu opened earlier has no entries.
    const std::vector<std::string>& list = tag == 1 ? banksList_ : tag == 2 ? provincesList_ : citysList_;
    const std::string current = tag == 1 ? (bank_ ? bank_->bankName : "")
                                : tag == 2 ? (province_ ? province_->name : "")
                                           : (city_ ? city_->name : "");
    // The menu hangs from the button's lower edge: the bank button spans y + 40 to y + 70, so its
    // menu starts at y + 70.
    const gfx::Rect at = buttons_[tag - 1]->frame();
    auto menu = CancelPopMenuView::create({at.x(), at.maxY(), 140, 150}, list);
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i] == current) menu->popMenu()->setDefaultSelectIndex(i);
    menu->setDelegate(std::static_pointer_cast<TitlePopMenuViewDelegate>(LTWD::weakOf(*this).lock()));
    menu->setMenuTag(tag);
    view()->addSubview(menu);
    menu_ = menu;
    return;
  }
  if (tag != 0) return;
  const char* problem = nullptr;
  // The titles are tested and not bank_ or province_, because the 129 reply presets those to the
  // first entries before the user has chosen anything. Checks run from top to bottom of the form
  // and the first failure is the one reported.
  if (buttons_[0]->titleForState(ui::ControlState::Normal) == LTWD::kBankPlaceholder) problem = "请选择开户银行";
  else if (buttons_[1]->titleForState(ui::ControlState::Normal) == LTWD::kProvincePlaceholder ||
      buttons_[2]->titleForState(ui::ControlState::Normal) == LTWD::kCityPlaceholder)
    problem = "请选择开户银行所在地";
  else if (card_->text().empty()) problem = "请输入银行卡号";
  else if (!YRKLTAccountChecks::isCardNumber(card_->text())) problem = "请输入正确的银行卡号";
  // The request below dereferences all three choices, so a missing one stops here even if the
  // titles look filled in.
  if (problem || !bank_ || !province_ || !city_) {
    LTWD::toast(problem ? problem : "请选择开户银行");
    return;
  }
  card_->resignFirstResponder();
  UIViewController_HUD::showHudWithAnimationDimBackground(*this, true, true);
  doAesReqLotteryNormalData(
      YRKLTAccountRequests::header(false),
      YRKLTAccountRequests::bindBankCardData(DLUserManagement::sharedPointer()->userId(),
                                             {bank_->bankCode, bank_->bankName, province_->provinceId, province_->name,
                                              city_->cityId, city_->name, card_->text()}),
      fnd::Value::dictionary({{"kind", "123"}}));
}

void YRKLTAddBankCardViewController::titleMenuClick(TitlePopMenuView& menu, int32_t index, const std::string& title) {
  // The index refers to the lists of the last 129 reply, so without one there is nothing to look
  // up.
  if (!lists_ || index < 0) return;
  const size_t i = static_cast<size_t>(index);
  switch (menu.tag()) {
    case 1: {
      const auto banks = LTWD::items(lists_->bankList);
      if (i >= banks.size()) return;
      bank_ = banks[i];
      buttons_[0]->setTitle(title);
      break;
    }
    case 2: {
      const auto provinces = LTWD::items(lists_->provinceList);
      if (i >= provinces.size()) return;
      province_ = provinces[i];
      citysList_.clear();
      for (const auto& c : LTWD::items(province_->citys)) citysList_.push_back(c->name);
      // A province without cities stands in as its own city: the menu offers its name alone, and
      // city_ gets the province's name and id. That way the binding request still has a city to
      // send.
      if (citysList_.empty()) {
        citysList_.push_back(province_->name);
        city_ = std::make_shared<YRKLTCityInfo>();
        city_->name = province_->name;
        city_->cityId = province_->provinceId;
      } else {
        // A non-empty name list proves that citys is neither null nor empty, so front() is valid
        // here.
        city_ = province_->citys->front();
      }
      buttons_[1]->setTitle(title);
      // Picking a province also fills in the city, so the city chosen for the previous province
      // can't stay behind.
      buttons_[2]->setTitle(city_->name);
      break;
    }
    case 3: {
      const auto cities = province_ ? LTWD::items(province_->citys) : std::vector<std::shared_ptr<YRKLTCityInfo>>{};
      if (i < cities.size()) city_ = cities[i];
      buttons_[2]->setTitle(title);
      break;
    }
    default: break;
  }
}

void YRKLTAddBankCardViewController::matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  std::weak_ptr<YRKLTAddBankCardViewController> weak = LTWD::weakOf(*this);
  if (auto lists = std::dynamic_pointer_cast<YRKLTInterface207SubType129>(reply)) {
    LTWD::onMain([weak, lists] {
      auto self = weak.lock();
      if (!self) return;
      // Keeps the reply for titleMenuClick, which looks entries up by menu index. The name lists
      // below must therefore keep the reply's order and skip nothing.
      self->lists_ = lists;
      self->banksList_.clear();
      self->provincesList_.clear();
      self->citysList_.clear();
      for (const auto& b : LTWD::items(lists->bankList)) self->banksList_.push_back(b->bankName);
      const auto provinces = LTWD::items(lists->provinceList);
      for (const auto& p : provinces) self->provincesList_.push_back(p->name);
      const auto banks = LTWD::items(lists->bankList);
      // Presets the first bank and province so the menus have a selected entry, and fills the city
      // menu to match. The buttons aren't retitled, so submitting still demands an explicit
      // choice.
      self->bank_ = banks.empty() ? nullptr : banks.front();
      self->province_ = provinces.empty() ? nullptr : provinces.front();
      self->city_.reset();
      if (self->province_) {
        for (const auto& c : LTWD::items(self->province_->citys)) self->citysList_.push_back(c->name);
        if (self->citysList_.empty()) self->citysList_.push_back(self->province_->name);
        else self->city_ = self->province_->citys->front();
      }
    });
    return;
  }
  LTWD::answerBinding(*this, reply);
}

// ---- binding an Alipay account ----

void YRKLTAddPayPalViewController::initExtendedData() {
  YRKLTAccountBaseViewController::initExtendedData();
  setTitle("新增支付宝");
}

void YRKLTAddPayPalViewController::loadUIData() {
  YRKLTAccountBaseViewController::loadUIData();
  const gfx::Rect area = visibleRect();
  view()->setBackgroundColor(Look::kPageBackground);
  view()->addSubview(Look::caption({17.5, area.y() + 17, 200, 18}, "支付宝账号", 14, gfx::Color::black()));
  account_ = Look::field({17.5, area.y() + 40, std::min(277.0, area.width() - 35), 34.5}, " 请输入支付宝账号", false);
  account_->setIdentifier("alipay-account");
  view()->addSubview(account_);
  std::weak_ptr<YRKLTAddPayPalViewController> weak = LTWD::weakOf(*this);
  view()->addSubview(Look::button({17.5, area.y() + 100, std::min(277.0, area.width() - 35), 32}, "确认", [weak] {
    if (auto self = weak.lock()) self->submitAction();
  }));
}

void YRKLTAddPayPalViewController::submitAction() {
  // An empty account number is ignored without a message; no format check is made on this page.
  if (account_->text().empty()) return;
  account_->resignFirstResponder();
  UIViewController_HUD::showHudWithAnimationDimBackground(*this, true, true);
  // Sent with the same kind, "123", as a bank card binding, and answerBinding handles both
  // results.
  doAesReqLotteryNormalData(YRKLTAccountRequests::header(false),
                            YRKLTAccountRequests::bindAlipayData(DLUserManagement::sharedPointer()->userId(),
                                                                 account_->text()),
                            fnd::Value::dictionary({{"kind", "123"}}));
}

void YRKLTAddPayPalViewController::matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  LTWD::answerBinding(*this, reply);
}

}  // namespace yrk
