/*
 * Moves collateral between the ordinary and the credit account, with a login in front for sessions
 * that must prove the ordinary account separately. That login stores the ordinary account's
 * records in the trade data shared by the session, and the transfer form reads them for its
 * selector, its position list and the request itself. On the form a typed code or a tapped
 * position leads to a quote, the quote selects the accounts, and the selected credit account leads
 * to the movable quantity. Confirming goes through a check, a dialog and a second build of the
 * request before it is sent. The two directions share this code and differ by the Direction record
 * they use.
 */
#include "WTMarginCollateralPages.h"

#include "DLDataManagement.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Text.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIViewController+HUD.h"
#include "UIViewController+KeyboardButton.h"
#include "WTDataHelper.h"
#include "WTEntrustPages.h"
#include "WTListBaseController.h"
#include "WTMenuBases.h"
#include "WTUIUtil.h"
#include "YRKPageRegistration.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradePages.h"

namespace yrk {

namespace wt_margin_collateral {

// This name is posted at each change of a field's text, not at the end of editing, so stopEditing
// runs once per keystroke.
constexpr char kTextDidChange[] = "UITextFieldTextDidChangeNotification";
constexpr double kRow = 35;
constexpr gfx::Color kLine = gfx::Color::fromRGB(229, 229, 229);

YRKTradeDataManagement& trade() { return DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement(); }

// A record that is not a dictionary reads as an empty string, so callers need to test only for
// empty.
std::string text(const fnd::Value& record, const char* tag) {
  return record.isDictionary() ? WTDataHelper::recordText(record[tag]) : std::string();
}

std::shared_ptr<ui::Label> caption(const gfx::Rect& frame, const std::string& title) {
  return ui::makeLabel(frame, gfx::Font::systemFont(15), WTUIUtil::kLabelColor, title);
}

bool isOfClass(const ui::ViewController& page, const char* className) { return YRKTradePages::isPage(page, className); }

}  // namespace wt_margin_collateral

namespace wmc = wt_margin_collateral;
namespace HUD = UIViewController_HUD;
namespace Keyboard = UIViewController_KeyboardButton;

// ---- the session's ordinary account ----

namespace WTMarginCollateral {

// The separate login is needed for type "1" and also when the type is empty or there is no login
// info at all. It is worked out on each call, so a new login takes effect at once.
bool needsOrdinaryLogin() {
  auto info = wmc::trade().tradeLoginInfo();
  const std::string type = info ? info->fields().DBPLoginType : std::string();
  return type.empty() || type == "1";
}

fnd::Value ordinaryRecords() { return wmc::trade().transferAccountData(); }

// Nil and empty differ here: nil records mean the login has not been done. Where no separate login
// is needed, the records are not looked at.
bool ordinaryProven() { return !needsOrdinaryLogin() || !ordinaryRecords().isNil(); }

// Gives the class name of the page to open: the wanted transfer page, or the login page while the
// ordinary account is unproven.
std::string transferEntryPage(const std::string& transferPage) {
  return ordinaryProven() ? transferPage : std::string(CollateralTransferLogin::staticClassName());
}

// Takes pages of the named classes out of the navigation stack, but never `page` itself, even if
// its class is named. Both callers run it from viewDidAppear, once the push is over.
void removePages(ui::ViewController& page, const std::vector<const char*>& classNames) {
  auto nav = page.navigationController();
  if (!nav) return;
  std::vector<ui::ViewControllerPtr> stack;
  for (const auto& p : nav->viewControllers()) {
    bool drop = false;
    if (p && p.get() != &page)
      for (const char* name : classNames) drop = drop || wmc::isOfClass(*p, name);
    if (!drop) stack.push_back(p);
  }
  // Pages are only ever dropped, so an equal size means an unchanged stack, which is then not set
  // again.
  if (stack.size() != nav->viewControllers().size()) nav->setViewControllers(stack, false);
}

}  // namespace WTMarginCollateral

// ---- CollateralTransferLogin ----

void CollateralTransferLogin::init() {
  if (isInitialised()) return;
  WTViewBaseController::init();
  requests_ = std::make_shared<TradeRequestHelper>();
}

void CollateralTransferLogin::loadUIData() {
  WTViewBaseController::loadUIData();
  setTitle(kTitle);
  const auto screen = ui::Screen::main().bounds();
  const double w = screen.width();
  defaultView_ = std::make_shared<ui::View>(gfx::Rect{0, 0, w, screen.height()});
  defaultView_->setBackgroundColor(gfx::Color::white());
  defaultView_->setIdentifier("Default");
  view()->addSubview(defaultView_);

  ts0_ = wmc::caption({15, 10, 110, 30}, "");
  defaultView_->addSubview(ts0_);
  txAccount_ = WTUIUtil::createTextFieldKeyboardType({130, 10, w - 145, 30}, ui::KeyboardType::NumberPad);
  txAccount_->setClearsOnBeginEditing(true);
  // The account comes from the session's login info and cannot be typed over.
  txAccount_->setEnabled(false);
  txAccount_->setIdentifier("CollateralLoginAccount");
  defaultView_->addSubview(txAccount_);

  ts1_ = wmc::caption({15, 45, 110, 30}, "");
  defaultView_->addSubview(ts1_);
  txPassword_ = WTUIUtil::createTextFieldKeyboardType({130, 45, w - 145, 30}, ui::KeyboardType::NumberPad);
  txPassword_->setSecureTextEntry(true);
  // Returning to the field keeps what has been typed instead of starting over.
  txPassword_->setClearsOnBeginEditing(false);
  txPassword_->setIdentifier("CollateralLoginPassword");
  defaultView_->addSubview(txPassword_);

  btn1_ = WTListPages::purchaseButton({15, 105, w - 30, 35}, "确定");
  btn1_->setIdentifier("CollateralLoginConfirm");
  std::weak_ptr<CollateralTransferLogin> weak = sharedAs<CollateralTransferLogin>();
  btn1_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto page = weak.lock()) page->done();
  }, ui::ControlEvents::TouchUpInside);
  defaultView_->addSubview(btn1_);
  Keyboard::addCloseButtonForTextFields(*this, {txPassword_});
}

// viewWillDisappear empties the account and its type, so both are read again at each appearance.
// Without login info they come from default fields.
void CollateralTransferLogin::viewWillAppear(bool animated) {
  WTViewBaseController::viewWillAppear(animated);
  auto info = wmc::trade().tradeLoginInfo();
  const TradeLoginInfo::Fields fields = info ? info->fields() : TradeLoginInfo::Fields{};
  if (txAccount_) txAccount_->setText(fields.tradeAccount);
  accountType_ = fields.tradeAccountType;
  setTitle(kTitle);
  if (ts0_) ts0_->setText("客     户    号:");
  if (ts1_) ts1_->setText("普通交易密码:");
  if (btn1_) btn1_->setTitle("确定");
}

// When a form has sent the user here after a re-login, it still lies beneath this page. Taking it
// out keeps the back button from returning to a form whose ordinary account is unproven.
void CollateralTransferLogin::viewDidAppear(bool animated) {
  WTViewBaseController::viewDidAppear(animated);
  WTMarginCollateral::removePages(*this, {"WTMarginCollaterInViewController", "WTMarginCollaterOutViewController",
                                          "WTMarginDebtViewController"});
}

void CollateralTransferLogin::viewWillDisappear(bool animated) {
  WTViewBaseController::viewWillDisappear(animated);
  // The typed password goes with the page.
  if (txAccount_) txAccount_->setText("");
  if (txPassword_) {
    txPassword_->setText("");
    txPassword_->resignFirstResponder();
  }
  accountType_.clear();
}

// The account and its type were filled in by viewWillAppear; only the password is the user's. The
// answer decides between an alert and moving on to the transfer-in form.
void CollateralTransferLogin::done() {
  if (!txPassword_ || !txAccount_) return;
  const std::string account = txAccount_->text();
  const fnd::Value request =
      TradeMargin::transferLoginRequest(txPassword_->text(), account, accountType_);
  std::weak_ptr<CollateralTransferLogin> weak = sharedAs<CollateralTransferLogin>();
  requests_->requestRows(
      *this, request, TradeProgress::None,
      [weak](const TradeRows& rows) {
        auto page = weak.lock();
        if (!page) return;
        // Without a shareholder account of the ordinary account no transfer could name it: the
        // login did not succeed, and nothing is kept.
        if (rows.records.count() == 0) {
          page->showAlertMessage(kNoRecordText);
          return;
        }
        const std::string password = page->txPassword_ ? page->txPassword_->text() : std::string();
        fnd::Value records = fnd::Value::array();
        for (const fnd::Value& r : rows.records.items()) {
          // The records are copied before 1030 is set, which leaves the answer's own records as
          // they came. A row that is no dictionary becomes one holding only 1030, so the count and
          // order of rows stay.
          fnd::Value copy = r.isDictionary() ? r.copy() : fnd::Value::dictionary();
          copy.set("1030", password);
          records.append(copy);
        }
        // Stored before the push, because the transfer form reads these records as it appears.
        wmc::trade().setTransferAccountData(records);
        if (auto nav = page->navigationController())
          nav->pushViewController(WTMenuBases::page("WTMarginCollaterInViewController"), true);
      },
      [weak](const std::string& failure) {
        if (auto page = weak.lock()) page->showAlertMessage(failure);
      });
}

// ---- WTMarginCollateralTransferController ----

const WTMarginCollateralTransferController::Direction& WTMarginCollateralTransferController::directionOf(bool in) {
  // The records are static, so the references handed out stay valid. Title, segment, captions and
  // messages of one direction stand together; wording for one side must be changed in its own
  // record.
  static const Direction kIn = {"担保品转入", 0, "可转入", "1", "0", "7", "普通转信用", "转入数量：", "  转入数量必须填写。"};
  static const Direction kOut = {"担保品转出", 1, "可转出", "2", "1", "8", "信用转普通", "转出数量：", "  转出数量必须填写。"};
  return in ? kIn : kOut;
}

// An alert can still be on screen when the page goes, and a tap on it must not call a page that no
// longer exists.
WTMarginCollateralTransferController::~WTMarginCollateralTransferController() {
  fnd::NotificationCenter::defaultCenter().removeObserver(this);
  for (const auto& alert : {confirmAlert_, successAlert_, checkAlert_})
    if (alert) alert->setDelegate(nullptr);
}

void WTMarginCollateralTransferController::init() {
  if (isInitialised()) return;
  WTCommonQuickJumpViewController::init();
  marginModel_ = std::make_shared<TradeMarginModel>();
}

void WTMarginCollateralTransferController::loadUIData() {
  WTCommonQuickJumpViewController::loadUIData();
  setTitle(direction().title);
  const auto screen = ui::Screen::main().bounds();
  const double w = screen.width();
  auto self = sharedAs<WTMarginCollateralTransferController>();
  std::weak_ptr<WTMarginCollateralTransferController> weak = self;
  view()->setBackgroundColor(gfx::Color::white());
  defaultView_ = std::make_shared<ui::ScrollView>(gfx::Rect{0, 30, w, screen.height() - 30});
  defaultView_->setBackgroundColor(gfx::Color::white());
  defaultView_->setIdentifier("CollateralForm");
  view()->addSubview(defaultView_);

  // Makes a row with its caption and bottom line at a provisional place; layoutRows sets the real
  // one. The order of the calls is the order on screen, and layoutRows knows the ordinary
  // account's row by its index 1, so a row inserted before it needs a change there.
  auto row = [&](const std::string& title) {
    auto holder = std::make_shared<ui::View>(gfx::Rect{0, 0, w, wmc::kRow});
    holder->addSubview(wmc::caption({10, 2.5, 70, 30}, title));
    auto line = std::make_shared<ui::View>(gfx::Rect{0, wmc::kRow - 0.5, w, 0.5});
    line->setBackgroundColor(wmc::kLine);
    holder->addSubview(line);
    defaultView_->addSubview(holder);
    movingRows_.push_back(holder);
    return holder;
  };

  auto credit = row("信用股东");
  marginAccountField_ = ComboxView::create({80, 2.5, w - 90, 30});
  marginAccountField_->textField()->setPlaceholder("请选择");
  marginAccountField_->setIdentifier("CollateralCreditAccount");
  marginAccountField_->setDelegate(self);

  auto ordinary = row("普通股东");
  // The caption is the first subview `row` adds, which makes front() and the cast to a label
  // right.
  accountLb_ = std::static_pointer_cast<ui::Label>(ordinary->subviews().front());
  accountField_ = ComboxView::create({80, 2.5, w - 90, 30});
  accountField_->textField()->setPlaceholder("请选择");
  accountField_->setIdentifier("CollateralOrdinaryAccount");
  accountField_->setDelegate(self);

  auto code = row("代    码");
  codeTextField_ = WTUIUtil::createTextFieldKeyboardType({80, 2.5, 110, 30}, ui::KeyboardType::NumberPad);
  codeTextField_->setClearsOnBeginEditing(false);
  codeTextField_->setIdentifier("CollateralCode");
  codeTextField_->setDelegate(self);
  code->addSubview(codeTextField_);
  nameLabel_ = ui::makeLabel({200, 2.5, w - 210, 30}, gfx::Font::systemFont(14), WTUIUtil::kFieldTextColor, "",
                             gfx::TextAlignment::Right);
  nameLabel_->setIdentifier("CollateralName");
  code->addSubview(nameLabel_);

  auto available = row("");
  availableLb_ = std::static_pointer_cast<ui::Label>(available->subviews().front());
  availableLb_->setText(directionOf(false).availableCaption);
  availabelField_ = WTUIUtil::createTextFieldKeyboardType({80, 2.5, w - 90, 30}, ui::KeyboardType::NumberPad);
  // The user cannot type here; the quantity answer fills the field.
  availabelField_->setEnabled(false);
  availabelField_->setIdentifier("CollateralAvailable");
  available->addSubview(availabelField_);

  auto amount = row("数    量");
  amountTextField_ = WTUIUtil::createTextFieldKeyboardType({80, 2.5, w - 90, 30}, ui::KeyboardType::NumberPad);
  amountTextField_->setIdentifier("CollateralAmount");
  amountTextField_->setDelegate(self);
  amount->addSubview(amountTextField_);

  confirmButton_ = WTListPages::purchaseButton({15, 0, w - 30, 35}, "确 定");
  confirmButton_->setIdentifier("CollateralConfirm");
  confirmButton_->addTarget([weak](ui::Control& c, const ui::Event*) {
    if (auto page = weak.lock()) page->iconAction(static_cast<const ui::Button&>(c));
  }, ui::ControlEvents::TouchUpInside);
  defaultView_->addSubview(confirmButton_);

  // The selectors open over the rows under them.
  credit->addSubview(marginAccountField_);
  ordinary->addSubview(accountField_);
  // The credit row is raised last and ends on top, so its opened list can cover the ordinary row
  // too.
  defaultView_->bringSubviewToFront(ordinary.get());
  defaultView_->bringSubviewToFront(credit.get());

  // Has to come after the button is made, since layoutRows places it without testing for null.
  layoutRows();
  Keyboard::addCloseButtonForTextFields(*this, {codeTextField_, amountTextField_});
}

// Stacks the visible rows, then the button and the grid. With all five rows y ends at 175, the
// button stands at 190 and the grid at 240; with the ordinary row hidden these are 140, 155 and
// 205.
void WTMarginCollateralTransferController::layoutRows() {
  if (!defaultView_) return;
  const auto screen = ui::Screen::main().bounds();
  const double w = screen.width();
  const bool ordinary = WTMarginCollateral::needsOrdinaryLogin();
  double y = 0;
  for (size_t i = 0; i < movingRows_.size(); ++i) {
    const bool hidden = i == 1 && !ordinary;
    movingRows_[i]->setHidden(hidden);
    if (hidden) continue;
    movingRows_[i]->setFrame({0, y, w, wmc::kRow});
    y += wmc::kRow;
  }
  confirmButton_->setFrame({15, y + 15, w - 30, 35});
  const double gridTop = y + 65;
  const double bottom = screen.height() - 44 - WTMenuBases::statusBarHeight() - 30;
  // The grid fills the rest but never gets less than 100 points. On a 667 point screen with a 20
  // point status bar, bottom is 573, and a grid from 240 is 333 high.
  const gfx::Rect gridFrame{0, gridTop, w, std::max(100.0, bottom - gridTop)};
  // The grid lays its pull texts out for the frame it is made with.
  if (!stockTop10GridView_ || stockTop10GridView_->frame() != gridFrame) {
    // A new frame means a new grid, so the rows and total of the old one are carried over and the
    // list does not go blank.
    const fnd::Value rows = stockTop10GridView_ ? stockTop10GridView_->responseData() : fnd::Value::array();
    const int32_t total = stockTop10GridView_ ? stockTop10GridView_->totalCount() : 0;
    if (stockTop10GridView_) stockTop10GridView_->removeFromSuperview();
    stockTop10GridView_ = WTGridView::initWithFrame(gridFrame, "12351", true);
    stockTop10GridView_->setTop10buysell(true);
    stockTop10GridView_->setDelegate(
        std::static_pointer_cast<WTGridViewDelegate>(sharedAs<WTMarginCollateralTransferController>()));
    stockTop10GridView_->setIdentifier("CollateralPositions");
    // Index 0 puts the grid behind the rows, so it does not cover an opened selector.
    defaultView_->insertSubviewAtIndex(stockTop10GridView_, 0);
    if (rows.count() > 0) stockTop10GridView_->showRows(rows, total);
  }
  // Where the 100 point minimum pushes the grid past the bottom, the content grows with it and can
  // be scrolled: bottom 300 and gridTop 240 give 340.
  defaultView_->setContentSize({w, std::max(bottom, gridTop + 100)});
}

void WTMarginCollateralTransferController::viewWillAppear(bool animated) {
  // observing_ pairs this with viewDidDisappear. A second appearance without a disappearance
  // between adds no second observer, which would handle each keystroke twice.
  if (!observing_ && codeTextField_) {
    std::weak_ptr<WTMarginCollateralTransferController> weak = sharedAs<WTMarginCollateralTransferController>();
    fnd::NotificationCenter::defaultCenter().addObserver(
        shared_from_this(), wmc::kTextDidChange, codeTextField_, [weak](const fnd::Notification& n) {
          if (auto page = weak.lock()) page->stopEditing(n);
        });
    observing_ = true;
  }
  WTCommonQuickJumpViewController::viewWillAppear(animated);
  if (auto bar = segmentedControl()) bar->setTitleColor(direction().segment);
  // The kind of login may have changed since the last appearance, and with it whether the ordinary
  // row is shown.
  layoutRows();
  requestPageDataNum(0, WTGridView::kPageSize);
  selectrow_ = 0;
  selectRowCommonUser_ = 0;
  // fillSelectors appends to this list, so without emptying it the accounts would pile up at each
  // appearance.
  accountArray_.clear();
  if (availableLb_) availableLb_->setText(direction().availableCaption);
  fillSelectors();
  if (codeTextField_) {
    codeTextField_->setAlpha(1);
    codeTextField_->setEnabled(true);
  }
}

// Without credit accounts both selectors stay as they are. Without ordinary records only the
// ordinary one is emptied, which is also the state of a session that needs no separate login and
// has stored none.
void WTMarginCollateralTransferController::fillSelectors() {
  if (!marginAccountField_) return;
  const std::vector<std::string> credit = WTDataHelper::getShareHolderAccountList();
  if (credit.empty()) return;
  marginAccountField_->setListData(credit);
  const fnd::Value ordinary = WTMarginCollateral::ordinaryRecords();
  if (!ordinary.isArray() || ordinary.count() == 0) {
    accountField_->setListData({});
    return;
  }
  // Each record gives exactly one entry, even one without an account, so that a selector row is
  // also the index of its record. transferRequest relies on this.
  for (const fnd::Value& r : ordinary.items()) {
    const std::string holder = wmc::text(r, "1019");
    const std::string type = wmc::text(r, "1021");
    // An account whose type has a known name is listed as name, space, account; otherwise the
    // account stands alone.
    auto name = type.empty() ? std::nullopt : WTDataHelper::getTradeTypeName(type);
    accountArray_.push_back(name ? *name + " " + holder : holder);
  }
  accountField_->setListData(accountArray_);
}

// Once the form is up the login has done its work, and going back should pass over it.
void WTMarginCollateralTransferController::viewDidAppear(bool animated) {
  WTCommonQuickJumpViewController::viewDidAppear(animated);
  WTMarginCollateral::removePages(*this, {"CollateralTransferLogin"});
}

void WTMarginCollateralTransferController::viewWillDisappear(bool animated) {
  WTCommonQuickJumpViewController::viewWillDisappear(animated);
  if (view()) Keyboard::endEditing(*view());
  HUD::hideHudDefault(*this);
}

// Only the text observer is removed here, and before the fields are emptied. The selections, the
// fields and the scroll position start fresh at the next appearance.
void WTMarginCollateralTransferController::viewDidDisappear(bool animated) {
  if (observing_) {
    fnd::NotificationCenter::defaultCenter().removeObserver(this, wmc::kTextDidChange);
    observing_ = false;
  }
  WTCommonQuickJumpViewController::viewDidDisappear(animated);
  selectrow_ = 0;
  selectRowCommonUser_ = 0;
  setClear();
  if (defaultView_) defaultView_->setContentOffset({0, 0});
}

void WTMarginCollateralTransferController::reloadDataAfterAutoLogin() {
  if (!isviewupdate()) return;
  auto visible = WTViewBaseController::visibleTradePage();
  // Only the page in front reacts, so that forms lower in the stack do not push a login of their
  // own.
  if (!visible || visible.get() != this) return;
  if (WTMarginCollateral::ordinaryProven()) {
    requestPageDataNum(0, WTGridView::kPageSize);
    return;
  }
  // The re-login dropped the ordinary account's records: it has to be proven again.
  if (auto nav = navigationController()) nav->pushViewController(WTMenuBases::page("CollateralTransferLogin"), true);
}

// The flag works because the change notification arrives while setText is still running:
// takeTypedCode sees it set and returns. Setting the field directly would count as typing.
void WTCollateralCodeFields::setCodeText(const std::string& text) {
  settingCode_ = true;
  codeTextField_->setText(text);
  settingCode_ = false;
}

// The code field stands for all four, as loadUIData makes them together. str1036_ keeps its last
// code.
void WTCollateralCodeFields::setClear() {
  if (!codeTextField_) return;
  nameLabel_->setText("");
  setCodeText("");
  amountTextField_->setText("");
  availabelField_->setText("");
}

// Typing "60051" empties name and quantities and returns false. "600519" leaves them and returns
// true. "6005190" empties them, is cut to "600519" and returns true.
bool WTCollateralCodeFields::takeTypedCode(const fnd::Notification& notification, ui::View& form) {
  if (settingCode_ || !codeTextField_ || notification.object.get() != codeTextField_.get()) return false;
  const std::string code = codeTextField_->text();
  if (code.empty()) return false;
  // Counted in UTF-16 units rather than bytes, the same measure the cut below uses.
  const size_t length = fnd::text::utf16Length(code);
  if (length != 6) {
    nameLabel_->setText("");
    availabelField_->setText("");
    amountTextField_->setText("");
  }
  // Text that changes while the field is not being edited is not taken as a typed code.
  if (length < 6 || !codeTextField_->isEditing()) return false;
  Keyboard::endEditing(form);
  str1036_ = fnd::text::utf16Substring(code, 0, 6);
  setCodeText(str1036_);
  return true;
}

// Runs at each keystroke, but a quote is asked only when takeTypedCode reports a whole code.
void WTMarginCollateralTransferController::stopEditing(const fnd::Notification& notification) {
  if (view() && takeTypedCode(notification, *view())) requestMarket();
}

// The answer fills in the name, selects the accounts by the security's account type and goes on to
// the quantity. The code is captured with the request so that the answer can be compared with the
// field.
void WTMarginCollateralTransferController::requestMarket() {
  if (!codeTextField_) return;
  std::weak_ptr<WTMarginCollateralTransferController> weak = sharedAs<WTMarginCollateralTransferController>();
  const std::string code = codeTextField_->text();
  marginModel_->entrust().requestQuote(*this, code, [weak, code](const std::shared_ptr<TRDPackageData11102>& q) {
    auto page = weak.lock();
    // A late quote of a code the field no longer holds would name another security and pick the
    // shareholder accounts of its market for the code now typed: it is dropped.
    if (!page || !q || page->codeTextField_->text() != code) return;
    page->nameLabel_->setText(q->stockName.value_or(""));
    const int32_t row = WTDataHelper::getMatchedRowByAccountType(q->accountType.value_or(""));
    // No credit account of the security's market: nothing is selected, and the transfer
    // refuses to go rather than name an account of another market.
    page->selectrow_ = row;
    if (row >= 0) page->marginAccountField_->setSelectedRow(row);
    if (!page->accountArray_.empty()) {
      page->selectRowCommonUser_ = row;
      if (row >= 0) page->accountField_->setSelectedRow(row);
    }
    page->requestAmount();
  });
}

// Needs a selected credit account with both number and type, and a code of at least six
// characters; otherwise nothing is sent. An answer without an amount empties the field, and a
// failure leaves it as it was.
void WTMarginCollateralTransferController::requestAmount() {
  auto holder = WTDataHelper::getShareholderByIndex(selectrow_);
  if (!holder || holder->shareholderAccount.empty() || holder->accountType.empty()) return;
  if (fnd::text::utf16Length(codeTextField_->text()) < 6) return;
  std::weak_ptr<WTMarginCollateralTransferController> weak = sharedAs<WTMarginCollateralTransferController>();
  marginModel_->requests().send(
      *this,
      TradeMargin::transferQuantityRequest(transferIn(), holder->accountType, holder->shareholderAccount,
                                           codeTextField_->text()),
      TradeProgress::None,
      [weak](const fnd::Value& reply) {
        auto page = weak.lock();
        auto data = reply.objectAs<TRDPackageData12124>();
        if (page && data) page->availabelField_->setText(data->availableAmount.value_or(""));
      },
      {});
}

void WTMarginCollateralTransferController::requestPageDataNum(int32_t start, int32_t count) {
  const fnd::Value request = TradeMargin::transferPositionsRequest(
      transferIn(), WTMarginCollateral::needsOrdinaryLogin(), WTMarginCollateral::ordinaryRecords(), start, count);
  // Checked before the progress display goes up; a display shown for a request that is never sent
  // would get no answer to end it.
  if (request.isNil()) return;
  if (start == 0 && stockTop10GridView_) stockTop10GridView_->resetPosition();
  HUD::showHudWithAnimation(*this, true);
  std::weak_ptr<WTMarginCollateralTransferController> weak = sharedAs<WTMarginCollateralTransferController>();
  marginModel_->requests().requestRows(
      *this, request, TradeProgress::HiddenOnAnswer,
      [weak](const TradeRows& rows) {
        auto page = weak.lock();
        if (page && page->stockTop10GridView_) page->stockTop10GridView_->showRows(rows.records, rows.totalCount);
      },
      {});
}

void WTMarginCollateralTransferController::gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) {
  const fnd::Value& records = grid.responseData();
  if (row < 0 || static_cast<size_t>(row) >= records.count()) return;
  // Emptied first, so that the name and quantities of the previous security do not stand beside
  // the new code while its quote is on the way.
  setClear();
  setCodeText(wmc::text(records[static_cast<size_t>(row)], "1036"));
  str1036_ = codeTextField_->text();
  // setCodeText is silent to the observer, so the quote has to be asked for here.
  requestMarket();
}

// The selector is told apart by address. Only the row is kept; the account is looked up when a
// request is built.
void WTMarginCollateralTransferController::comboxViewDidSelectRowAtIndex(ComboxView& box, int32_t row) {
  if (&box == marginAccountField_.get()) selectrow_ = row;
  else if (&box == accountField_.get()) selectRowCommonUser_ = row;
}

// One character outside the list refuses the whole change, pasted text included. A deletion brings
// an empty text and passes.
bool WTMarginCollateralTransferController::textFieldShouldChangeCharactersInRangeReplacementString(
    ui::TextField&, gfx::TextRange, const std::string& text) {
  const std::string allowed = kAllowedCharacters;
  for (char c : text)
    if (allowed.find(c) == std::string::npos) return false;
  return true;
}

bool WTMarginCollateralTransferController::textFieldShouldReturn(ui::TextField& field) {
  field.resignFirstResponder();
  if (defaultView_) defaultView_->setContentOffset({0, 0});
  return true;
}

// Only the quantity field on a screen lower than kSmallScreenHeight lifts the form;
// textFieldDidEndEditing tests the same conditions to lower it. The animation holds the form
// itself, not the page.
void WTMarginCollateralTransferController::textFieldDidBeginEditing(ui::TextField& field) {
  if (&field != amountTextField_.get() || !defaultView_) return;
  if (ui::Screen::main().bounds().height() >= kSmallScreenHeight) return;
  auto form = defaultView_;
  ui::View::animate(0.3, [form] { form->setContentOffset({0, kQuantityLift}); });
}

void WTMarginCollateralTransferController::textFieldDidEndEditing(ui::TextField& field) {
  if (&field != amountTextField_.get() || !defaultView_) return;
  if (ui::Screen::main().bounds().height() >= kSmallScreenHeight) return;
  auto form = defaultView_;
  ui::View::animate(0.3, [form] { form->setContentOffset({0, 0}); });
}

void WTMarginCollateralTransferController::showCheck(const std::string& text) {
  // The destructor detaches only the alert held at that time, so one that is replaced must be
  // detached here.
  if (checkAlert_) checkAlert_->setDelegate(nullptr);
  checkAlert_ = showDialog(this, TradeRequestHelper::kAlertTitle, text, kCheckTag, "返回");
}

// Takes name, code and quantity straight from the form; transferRequest reads the same code and
// quantity fields.
std::string WTMarginCollateralTransferController::confirmationText() const {
  return std::string("划转类型：") + direction().transferType + "\n" + "股票名称：" + nameLabel_->text() + "\n" +
         "股票代码：" + codeTextField_->text() + "\n" + direction().amountCaption + amountTextField_->text() + "\n" +
         "   是否交易？" + "\n";
}

// Builds the request from the current form and selections, or returns nil and puts the message
// into `reason` if one is given. It changes nothing, so it serves both as the check before the
// dialog and for the sending.
fnd::Value WTMarginCollateralTransferController::transferRequest(std::string* reason) const {
  const std::vector<std::string> types = WTDataHelper::getShareHolderAccountTypeList();
  const std::vector<std::string> holders = WTDataHelper::getShareHolderAccount();
  // Types and accounts are two lists read with one index, so it must fit both. The negative row
  // left by a quote without a matching account ends here too.
  if (selectrow_ < 0 || static_cast<size_t>(selectrow_) >= holders.size() ||
      static_cast<size_t>(selectrow_) >= types.size()) {
    if (reason) *reason = kNoCreditAccountText;
    return fnd::Value();
  }
  const fnd::Value ordinary = WTMarginCollateral::ordinaryRecords();
  std::string ordinaryHolder, systemCode;
  if (ordinary.isArray() && ordinary.count() > 0) {
    // The system code comes from the first ordinary record whichever row is selected; only the
    // account follows the selection.
    systemCode = wmc::text(ordinary[0], "1715");
    if (selectRowCommonUser_ >= 0 && static_cast<size_t>(selectRowCommonUser_) < ordinary.count())
      ordinaryHolder = wmc::text(ordinary[static_cast<size_t>(selectRowCommonUser_)], "1019");
  }
  // With the separate login the ordinary side is named; a row it lacks would name nobody.
  if (WTMarginCollateral::needsOrdinaryLogin() && ordinaryHolder.empty()) {
    if (reason) *reason = kNoOrdinaryAccountText;
    return fnd::Value();
  }
  return TradeMargin::transferRequest(transferIn(), types[static_cast<size_t>(selectrow_)],
                                      holders[static_cast<size_t>(selectrow_)], codeTextField_->text(),
                                      amountTextField_->text(), ordinaryHolder, systemCode);
}

void WTMarginCollateralTransferController::iconAction(const ui::Button& button) {
  if (button.tag() != 0) return;
  codeTextField_->resignFirstResponder();
  amountTextField_->resignFirstResponder();
  // The first problem found is the one told: code "60051" with no quantity reports the quantity,
  // and the length only once a quantity is there.
  const char* problem = nullptr;
  if (codeTextField_->text().empty()) problem = kEmptyCodeText;
  else if (amountTextField_->text().empty()) problem = direction().emptyAmountText;
  else if (fnd::text::utf16Length(codeTextField_->text()) != 6) problem = kShortCodeText;
  if (problem) return showCheck(problem);
  std::string reason;
  // A trial build whose result is dropped, so that a missing account is told before the user is
  // asked to confirm.
  if (transferRequest(&reason).isNil()) return showCheck(reason);
  if (confirmAlert_) confirmAlert_->setDelegate(nullptr);
  confirmAlert_ = showDialog(this, kConfirmTitle, confirmationText(), kConfirmTag, "返回", {"确定"});
}

void WTMarginCollateralTransferController::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  // Index 0 is "返回" and index 1 "确定". Any button of the success alert reloads the positions, which
  // the transfer may have changed; the check alert needs no action.
  if (alert.tag() == kConfirmTag && index == 1) {
    requestTransfer();
  } else if (alert.tag() == kSuccessTag) {
    requestPageDataNum(0, WTGridView::kPageSize);
  }
}

void WTMarginCollateralTransferController::requestTransfer() {
  std::string reason;
  // Built again rather than kept from iconAction, and before setClear, which empties the code and
  // quantity it reads.
  const fnd::Value request = transferRequest(&reason);
  if (request.isNil()) return showCheck(reason);
  setClear();
  std::weak_ptr<WTMarginCollateralTransferController> weak = sharedAs<WTMarginCollateralTransferController>();
  // Sent once: a transfer is never held back for a reconnect nor repeated.
  marginModel_->requests().sendFor<TRDSimplyResult>(
      *this, request, TradeProgress::None,
      [weak](const std::shared_ptr<TRDSimplyResult>& reply) {
        auto page = weak.lock();
        // The entrust number is what marks a success: without one no success alert appears, and so
        // no reload follows from it.
        if (!page || !reply->entrustNumber()) return;
        if (page->successAlert_) page->successAlert_->setDelegate(nullptr);
        page->successAlert_ = page->showDialog(page.get(), TradeRequestHelper::kAlertTitle,
                                               "委托请求提交成功。合同号为：" + *reply->entrustNumber(), kSuccessTag,
                                               TradeRequestHelper::kAlertOkTitle);
      },
      [weak](const std::string& text) {
        auto page = weak.lock();
        if (!page) return;
        // A lost answer does not mean a refused transfer, as the request may have been carried
        // out. That case gets the unknown outcome text with the name of a list, and other failures
        // show their own text.
        page->showAlertMessage(WTEntrustPages::isLostAnswer(text) ? WTEntrustPages::unknownOutcomeText(text, kCancelListName)
                                                                  : text);
      });
}

// The shared form is registered ahead of the in and out pages, which name it as their parent.
void registerMarginCollateralPages(fnd::ClassRegistry& registry) {
  registerPageClass<CollateralTransferLogin, WTViewBaseController>(registry);
  registerPageClass<WTMarginCollateralTransferController, WTCommonQuickJumpViewController>(registry);
  registerPageClass<WTMarginCollaterInViewController, WTMarginCollateralTransferController>(registry);
  registerPageClass<WTMarginCollaterOutViewController, WTMarginCollateralTransferController>(registry);
}

}  // namespace yrk
