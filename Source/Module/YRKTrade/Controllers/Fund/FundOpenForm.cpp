/*
 * Opens an account with a fund company, or adds an existing one, using the client's contact and
 * personal data from the counter. Each appearance resets the type row and asks for the client
 * record; without that record the button asks for it again and sends nothing. The opener decides
 * how the company record is read, which request type is sent and what follows success: the page
 * closes, or for the cash product the agreements are listed, read and signed. The alert members
 * tell otherAlertClicked which of these paths to take, so each alert must be stored in the right
 * one.
 */
#include "FundOpenForm.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "DLDataManagement.h"
#include "Foundation/NumberText.h"
#include "Graphics/TextLayout.h"
#include "UIControl+BlockActionInvoke.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/ScrollView.h"
#include "UIKit/TableView.h"
#include "TradeArtwork.h"
#include "UIKit/Keyboard.h"
#include "UIViewController+Util.h"
#include "WTEntrustPages.h"
#include "WTMenuBases.h"
#include "WTUIUtil.h"
#include "YRKAccountLinks.h"
#include "YRKCommonWebViewController.h"
#include "YRKTradeDataInterface.h"
#include "YRKTradeDataManagement.h"

namespace yrk {

namespace fund_open_form {

// These two openers have their company record read through the product accessors; the others use
// the plain fund company accessors.
bool productOpener(FundOpenForm::Opener opener) {
  return opener == FundOpenForm::Opener::OTC || opener == FundOpenForm::Opener::CollectionPlan;
}

constexpr char kSeparator[] = "\x02";

// Only text is lowered, so prefix has to be given in lower case. A text shorter than the prefix
// does not match. The cast keeps bytes above 127 from reaching tolower as negative numbers, which
// is undefined.
bool startsWithNoCase(const std::string& text, const char* prefix) {
  size_t i = 0;
  for (; prefix[i]; ++i)
    if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

}  // namespace fund_open_form

namespace fof = fund_open_form;

// For a fund company, a record that is not a dictionary gives an empty name. companyCodeOf follows
// the same split, so name and code come from the same kind of record.
std::string FundOpenForm::companyNameOf(Opener opener, const fnd::Value& record) {
  if (fof::productOpener(opener)) return TradeFundModel::productCompanyName(record);
  return record.isDictionary() ? TradeFundModel::companyName(record) : std::string();
}

std::string FundOpenForm::companyCodeOf(Opener opener, const fnd::Value& record) {
  if (fof::productOpener(opener)) return TradeFundModel::productCompanyCode(record);
  return record.isDictionary() ? TradeFundModel::companyCode(record) : std::string();
}

std::string FundOpenForm::requestTypeOf(Opener opener) { return opener == Opener::OTC ? "2" : ""; }

// One character outside the set refuses the whole replacement, so a pasted text is taken entirely
// or not at all. An empty replacement passes, which keeps deleting possible.
bool FundOpenForm::isAllowedText(const std::string& replacement) {
  for (char c : replacement)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '@')) return false;
  return true;
}

// A field counts only when a separator ends it, and fields are then taken in fours. With | for the
// separator, "a|b|c|d|e|" gives the single entry {a, b, c, d}: the leftover e is dropped. Every
// entry returned therefore has exactly four fields, in the order agreementAction reads them.
std::vector<std::vector<std::string>> FundOpenForm::complexInfo1867(const std::string& text) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t end; (end = text.find(fof::kSeparator, start)) != std::string::npos; start = end + 1)
    fields.push_back(text.substr(start, end - start));
  std::vector<std::vector<std::string>> out;
  for (size_t i = 0; i + 4 <= fields.size(); i += 4) out.push_back({fields.begin() + i, fields.begin() + i + 4});
  return out;
}

// Only the first character after leading blanks counts. " yes" and "1" read true; "0", "01" and a
// blank text read false.
bool FundOpenForm::linkFlagReadsTrue(const std::string& flag) {
  const size_t at = flag.find_first_not_of(" \t\r\n");
  if (at == std::string::npos) return false;
  const char c = flag[at];
  return c == 'Y' || c == 'y' || c == 'T' || c == 't' || (c >= '1' && c <= '9');
}

// Blanks around the address are cut first. An address without a scheme gets https, one with a
// scheme other than http or https gives nullopt, and so does a blank one. The finished URL still
// has to pass YRKAccountLinks, so that test must stay after the prefix is added.
std::optional<std::string> FundOpenForm::agreementLinkUrl(const std::string& address) {
  const size_t first = address.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return std::nullopt;
  const size_t last = address.find_last_not_of(" \t\r\n");
  std::string url = address.substr(first, last - first + 1);
  // Only the scheme decides; "http://" further inside an address does not make it one.
  if (!fof::startsWithNoCase(url, "https://") && !fof::startsWithNoCase(url, "http://")) {
    if (url.find("://") != std::string::npos) return std::nullopt;
    url = "https://" + url;
  }
  if (!YRKAccountLinks::isTrustedUrl(url)) return std::nullopt;
  return url;
}

FundOpenForm::~FundOpenForm() {
  // The notification center outlives the page, so the registration is taken back here. The alerts
  // may also still be on screen and must lose their delegate.
  if (keyboardToken_) fnd::NotificationCenter::defaultCenter().removeObserver(keyboardToken_);
  for (auto* alert : {okmsg_.get(), alertRIR_.get(), errorAlert_.get()})
    if (alert) alert->setDelegate(nullptr);
}

void FundOpenForm::applyJumpArguments(const fnd::Value& arguments) {
  // The first flag that is set wins, in this order. With none set, opener_ keeps its value.
  if (arguments.boolFor("isFromOTC")) opener_ = Opener::OTC;
  else if (arguments.boolFor("isFromJHJH")) opener_ = Opener::CollectionPlan;
  else if (arguments.boolFor("isFromRIR") || arguments.boolFor("isFromFYB")) opener_ = Opener::CashProduct;
}

void FundOpenForm::loadUIData() {
  WTOpenFundForm::loadUIData();
  setTitle(kTitle);
  const auto screen = ui::Screen::main().bounds();
  findView_ = std::make_shared<ui::ScrollView>(gfx::Rect{0, 0, screen.width(), screen.height()});
  findView_->setIdentifier("FundOpenScroll");
  view()->addSubview(findView_);
  // The rows go into the scroll view and not straight into the page, so that
  // textFieldDidBeginEditing can move them by the scroll offset.
  buildForm(findView_);
  const auto names = ui::KeyboardType::NamePhonePad;
  // The indexes of tx_ are row numbers. Row 1 is the pick list typeField_, so tx_[1] is not
  // created here, and loops over tx_ have to start after it.
  tx_[0] = addRow(0, "基金公司", false, names, "FundOpenCompany");
  tx_[2] = addRow(2, "基金账号", false, names, "FundOpenAccount");
  tx_[3] = addRow(3, "联系地址", false, names, "FundOpenAddress");
  tx_[4] = addRow(4, "邮政编码", false, names, "FundOpenPostalCode");
  tx_[5] = addRow(5, "电话号码", false, names, "FundOpenTelephone");
  tx_[6] = addRow(6, "手机号码", false, names, "FundOpenMobile");
  tx_[7] = addRow(7, "电子邮件", false, names, "FundOpenEmail");
  tx_[0]->setClearsOnBeginEditing(true);
  tx_[2]->setClearsOnBeginEditing(true);
  typeField_ = addDropDown(1, "开户类型", "FundOpenType");
  formView()->addSubview(typeField_);

  const double W = screen.width();
  openButton_ = WTUIUtil::createButtonText({20, 340, W - 40, 35}, kButtonTitle);
  openButton_->setTag(0);
  openButton_->setIdentifier("FundOpenSubmit");
  // The button, the keyboard button and the notification handlers hold the page weakly; strong
  // references held by its own controls would keep the page from ever being destroyed.
  std::weak_ptr<FundOpenForm> weak = sharedAs<FundOpenForm>();
  openButton_->addTarget(
      [weak](ui::Control& control, const ui::Event*) {
        if (auto page = weak.lock()) page->iconAction(static_cast<const ui::Button&>(control));
      },
      ui::ControlEvents::TouchUpInside);
  formView()->addSubview(openButton_);
  // The content ends 20 points below the button: 340 + 35 + 20 = 395.
  findView_->setContentSize({W, 340 + 35 + 20});

  closeBtn_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  closeBtn_->setFrame({0, 0, 25, 25});
  closeBtn_->setImage(TradeArtwork::image("close.png"));
  closeBtn_->setIdentifier("FundOpenKeyboardClose");
  closeBtn_->setHidden(true);
  closeBtn_->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto page = weak.lock()) page->closeAction();
      },
      ui::ControlEvents::TouchUpInside);
  view()->addSubview(closeBtn_);
  auto& center = fnd::NotificationCenter::defaultCenter();
  // If the interface is loaded again, the old token is removed first, otherwise each keyboard
  // notification would be handled twice.
  if (keyboardToken_) center.removeObserver(keyboardToken_);
  keyboardToken_ = std::make_shared<fnd::Object>();
  center.addObserver(keyboardToken_, fnd::UIKeyboardDidShowNotification, nullptr, [weak](const fnd::Notification& n) {
    if (auto page = weak.lock()) page->showCloseKeyBoard(n.userInfo);
  });
  center.addObserver(keyboardToken_, fnd::UIKeyboardWillHideNotification, nullptr, [weak](const fnd::Notification&) {
    if (auto page = weak.lock()) page->hideCloseKeyBoard();
  });
}

void FundOpenForm::showCloseKeyBoard(const fnd::Value& userInfo) {
  // A button already showing is left where it is, so a repeated notification does not move it.
  if (!closeBtn_ || !closeBtn_->isHidden()) return;
  const gfx::Rect keyboard = ui::rectFromValue(userInfo[fnd::UIKeyboardFrameEndUserInfoKey]);
  const double screen = ui::Screen::main().bounds().height();
  // The y value is counted up from the bottom of the screen, less the bars above the page's view.
  // With a screen height of 667, a keyboard of 216 and a status bar of 20, it is 667 - 216 - 20 -
  // 44 - 32 = 355.
  closeBtn_->setFrame({keyboard.x() + 4, screen - keyboard.height() - WTMenuBases::statusBarHeight() - 44 - 32, 30, 30});
  closeBtn_->setHidden(false);
  view()->bringSubviewToFront(closeBtn_.get());
}

void FundOpenForm::hideCloseKeyBoard() {
  if (closeBtn_) closeBtn_->setHidden(true);
}

void FundOpenForm::closeAction() {
  hideCloseKeyBoard();
  // Starts at 2 because tx_[1] is null. Editing in the company row, tx_[0], is not ended by this
  // loop.
  for (size_t i = 2; i < 8; ++i)
    if (tx_[i]->isEditing()) tx_[i]->resignFirstResponder();
  // The animation captures the scroll view itself, so it does not depend on the page staying
  // alive.
  auto scroll = findView_;
  ui::View::animate(0.3, [scroll] { scroll->setContentOffset({0, 0}); });
}

void FundOpenForm::textFieldDidBeginEditing(ui::TextField& field) {
  // The lower rows would sit under the keyboard.
  const bool lower = &field == tx_[5].get() || &field == tx_[6].get() || &field == tx_[7].get();
  auto scroll = findView_;
  ui::View::animate(0.3, [scroll, lower] { scroll->setContentOffset({0, lower ? 120.0 : 0.0}); });
}

void FundOpenForm::viewWillAppear(bool animated) {
  WTOpenFundForm::viewWillAppear(animated);
  // The company name is written only on the first showing and is kept afterwards. Later showings
  // empty the contact rows 3 to 7, so that old data does not stand there while the new record is
  // on its way.
  if (!shownBefore_) {
    shownBefore_ = true;
    const fnd::Value company = DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement().fundCompanyInfo();
    tx_[0]->setText(companyNameOf(opener_, company));
    // The first showing names the new account so; the list's own entry reads "新开账户".
    typeField_->textField()->setText("新开用户");
  } else {
    for (size_t i = 3; i < 8; ++i) tx_[i]->setText("");
  }
  typeField_->setList({kNewAccount, kAddAccount});
  typeField_->setCurrentRow(0);
  selectrow_ = 0;
  tx_[2]->setEnabled(false);
  tx_[2]->setText(kNoNeed);
  // Comes last because its answer fills the contact rows; emptying them after it could wipe out
  // what has just arrived.
  requestClientInfo();
}

void FundOpenForm::viewWillDisappear(bool animated) {
  WTOpenFundForm::viewWillDisappear(animated);
  typeField_->setShowList(false);
  resignAll();
  findView_->setContentOffset({0, 0});
}

void FundOpenForm::requestClientInfo() {
  std::weak_ptr<FundOpenForm> weak = sharedAs<FundOpenForm>();
  fundModel().requestClientInfo(
      *this,
      [weak](const fnd::Value& record) {
        auto page = weak.lock();
        if (!page) return;
        // An answer can succeed and still carry no record. It is treated like a failure:
        // accountInfo_ is reset, which makes iconAction ask again.
        if (!record.isDictionary()) {
          page->accountInfo_ = fnd::Value();
          page->showAlertMessage(kNoClientRecord);
          return;
        }
        page->fillClientInfo(record);
      },
      [weak](const std::string& text) {
        auto page = weak.lock();
        if (!page) return;
        page->accountInfo_ = fnd::Value();
        // The reason from the counter, if there is one, is put on a line above the standard text.
        page->showAlertMessage(text.empty() ? std::string(kNoClientRecord) : text + "\n" + kNoClientRecord);
      });
}

void FundOpenForm::fillClientInfo(const fnd::Value& record) {
  accountInfo_ = record;
  const auto contacts = TradeFundModel::clientContactsOf(record);
  size_t i = 3;
  // The order of this list is the order of rows 3 to 7. A new contact row needs its place both
  // here and in loadUIData.
  for (const std::string* text :
       {&contacts.address, &contacts.postalCode, &contacts.phone, &contacts.mobile, &contacts.email})
    tx_[i++]->setText(*text);
}

// Only row 1, adding an existing account, lets the account number be typed. Every other choice
// locks the field and puts the kNoNeed text in it, and each change of type discards a number
// already typed.
void FundOpenForm::chooseOpenType(int64_t row) {
  selectrow_ = row;
  const bool add = row == 1;
  tx_[2]->setEnabled(add);
  tx_[2]->setText(add ? "" : kNoNeed);
  if (typeField_->listView()) typeField_->listView()->reloadData();
}

void FundOpenForm::dropdownListDidSelectRowAtIndexPath(EntrustDropDownList& list, const ui::IndexPath& indexPath) {
  if (&list == typeField_.get()) chooseOpenType(indexPath.row);
}

bool FundOpenForm::textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField&, gfx::TextRange,
                                                                         const std::string& replacement) {
  // The rule is the same for every field that reports here, so the field and the range are not
  // looked at.
  return isAllowedText(replacement);
}

fnd::Value FundOpenForm::openingRequest() const {
  const fnd::Value company = DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement().fundCompanyInfo();
  YRKTradeDataInterface::FundOpenArguments a;
  a.fundCompanyCode = companyCodeOf(opener_, company);
  a.contactAddress = tx_[3]->text();
  a.postalCode = tx_[4]->text();
  a.phoneNumber = tx_[5]->text();
  a.mobileNumber = tx_[6]->text();
  a.emailAddress = tx_[7]->text();
  // Row 1 sends "1", any other row "0".
  a.openType = selectrow_ == 1 ? "1" : "0";
  // For a new account the field holds the kNoNeed text, which must not be sent as an account
  // number, so the request gets an empty one.
  a.fundAccount = selectrow_ == 1 ? tx_[2]->text() : std::string();
  // Name, sex and ID come from the client record and are not shown for editing. That is why
  // iconAction insists on a record before it builds the request.
  const auto person = TradeFundModel::clientPersonOf(accountInfo_);
  a.clientName = person.name;
  a.sex = person.sex;
  a.personalID = person.personalID;
  a.requestType = requestTypeOf(opener_);
  return YRKTradeDataInterface::makeRequestFundOpen(a);
}

void FundOpenForm::iconAction(const ui::Button& button) {
  if (button.tag() != 0) return;
  resignAll();
  // No opening with empty personal data: the record is asked again first.
  if (!accountInfo_.isDictionary()) {
    requestClientInfo();
    return;
  }
  std::weak_ptr<FundOpenForm> weak = sharedAs<FundOpenForm>();
  fundModel().openFundAccount(
      *this, openingRequest(),
      [weak] {
        auto page = weak.lock();
        if (!page) return;
        // A cash product's success goes into alertRIR_, whose dismissal starts the agreements; for
        // other openers it goes into okmsg_, whose dismissal leaves the page.
        auto alert = std::make_shared<ui::AlertView>(WTViewBaseController::kTitle, kOpened, page.get(),
                                                     page->opener_ == Opener::CashProduct ? kOk : kBack);
        (page->opener_ == Opener::CashProduct ? page->alertRIR_ : page->okmsg_) = alert;
        alert->show();
      },
      [weak](const std::string& text) {
        auto page = weak.lock();
        if (!page) return;
        // A lost answer does not prove a refusal, as the account may have been opened, so its text
        // is replaced by the unknown-outcome wording.
        const std::string shown = WTEntrustPages::isLostAnswer(text) ? WTEntrustPages::unknownOutcomeText(text) : text;
        // Failures share okmsg_ with success, so dismissing a failure also leaves the page.
        page->okmsg_ = std::make_shared<ui::AlertView>(WTViewBaseController::kTitle, shown, page.get(), kBack);
        page->okmsg_->show();
      });
}

// Alerts are told apart by identity and the button index is not used, so any button leads on. An
// alert stored in neither member is ignored here.
void FundOpenForm::otherAlertClicked(ui::AlertView& alert, int64_t) {
  if (&alert == okmsg_.get()) {
    if (auto nav = navigationController()) nav->popViewController(true);
  } else if (&alert == alertRIR_.get()) {
    agreementSign();
  }
}

// ---- the cash product's agreements ----

void FundOpenForm::setTTYdata(const fnd::Value& record, double availableFund) {
  // The copy keeps later changes to the caller's record from reaching the agreement requests.
  // Anything but a dictionary becomes an empty one, so cashProductOf can still be called on it.
  param12298Map_ = record.isDictionary() ? record.deepCopy() : fnd::Value::dictionary();
  availableFund_ = availableFund;
}

void FundOpenForm::setFYBdata(const fnd::Value& record, const std::string& availableFund) {
  setTTYdata(record, static_cast<double>(fnd::text::doubleValue(availableFund)));
}

void FundOpenForm::showError(const std::string& text) {
  // Only the newest error alert is tracked for the destructor, so the one it replaces has to be
  // detached now.
  if (errorAlert_) errorAlert_->setDelegate(nullptr);
  errorAlert_ = UIAlertView_Util::showAlertWithTitle("错误", text);
}

void FundOpenForm::agreementSign() {
  std::weak_ptr<FundOpenForm> weak = sharedAs<FundOpenForm>();
  fundModel().requestCashAgreements(
      *this, TradeFundModel::cashProductOf(param12298Map_).code,
      [weak](const fnd::Value& records) {
        auto page = weak.lock();
        if (!page) return;
        for (const fnd::Value& record : records.items()) {
          // The entries are set before the box is shown, because the box is built from xyArray_
          // and later reports only an index into it.
          page->xyArray_ = complexInfo1867(TradeFundModel::agreementEntriesOf(record));
          page->showAgreementBox();
        }
      },
      [weak](const std::string& text) {
        // A failure without a text shows nothing; the other agreement requests on this page do the
        // same.
        if (auto page = weak.lock(); page && !text.empty()) page->showError(text);
      });
}

std::shared_ptr<ui::View> FundOpenForm::agreementBox() { return WTCashAgreementBox::boxOn(*this); }

void FundOpenForm::showAgreementBox() {
  std::weak_ptr<FundOpenForm> weak = sharedAs<FundOpenForm>();
  WTCashAgreementBox::Handlers handlers;
  // The page owns box_, so handlers with a strong reference could keep the page alive through its
  // own member.
  handlers.onAgreement = [weak](size_t index) {
    if (auto page = weak.lock()) page->agreementAction(index);
  };
  handlers.onSign = [weak] {
    if (auto page = weak.lock()) page->gotoSign();
  };
  box_.show(*this, xyArray_, kAgreementNote, "FundAgreement", std::move(handlers));
}

void FundOpenForm::agreementAction(size_t index) {
  // The index comes from the box and is checked against the current list. The size test protects
  // the reads up to entry[3].
  if (index >= xyArray_.size() || xyArray_[index].size() != 4) return;
  const auto& entry = xyArray_[index];
  // An entry holds the title, the protocol id, the link flag and the address, in that order. With
  // {"T", "7", "0", ""} the flag reads false, so the text of protocol "7" is requested and shown
  // under the title "T".
  if (!linkFlagReadsTrue(entry[2])) {
    showXieYiDetailWithID(entry[1], entry[0]);
    return;
  }
  // An address that gives no URL is not opened; the user gets the kUntrustedLink message instead.
  if (const auto url = agreementLinkUrl(entry[3])) {
    YRKCommonWebViewController::redirectWithUrl(*url);
    return;
  }
  showAlertMessage(kUntrustedLink);
}

void FundOpenForm::showXieYiDetailWithID(const std::string& protocolId, const std::string& title) {
  const auto product = TradeFundModel::cashProductOf(param12298Map_);
  // Without both the product code and the company code no text can be requested, so the tap has no
  // effect.
  if (product.code.empty() || product.companyCode.empty()) return;
  std::weak_ptr<FundOpenForm> weak = sharedAs<FundOpenForm>();
  fundModel().requestAgreementText(
      *this, product.code, product.companyCode, protocolId, product.callbackMark,
      [weak, title](const std::string& text) {
        if (auto page = weak.lock()) page->showAlertMessageTitle(text, title);
      },
      [weak](const std::string& text) {
        if (auto page = weak.lock(); page && !text.empty()) page->showError(text);
      });
}

void FundOpenForm::gotoSign() {
  const auto product = TradeFundModel::cashProductOf(param12298Map_);
  if (product.code.empty() || product.companyCode.empty()) {
    // Nothing to sign: the indicator ends by its own time-out.
    showIndicateHud();
    return;
  }
  std::weak_ptr<FundOpenForm> weak = sharedAs<FundOpenForm>();
  fundModel().signCashAgreements(
      *this, product.code, product.companyCode, product.callbackMark,
      [weak] {
        auto page = weak.lock();
        if (!page) return;
        // The delegate is told before the page is popped, so the flag is already set when the
        // previous page appears again. It is held weakly and may be gone, in which case the page
        // still closes.
        if (auto delegate = page->delegate_.lock()) delegate->setIsNeedOpen(true);
        UIViewController_Util::hideMessageBox(*page);
        if (auto nav = page->navigationController()) nav->popViewController(true);
      },
      [weak](const std::string& text) {
        // After a failed signing the box and the page stay, so the user can try again.
        if (auto page = weak.lock(); page && !text.empty()) page->showError(text);
      });
}


}  // namespace yrk
