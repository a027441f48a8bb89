#include "FundOpenForm.h"

#include "DLDataManagement.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/ScrollView.h"
#include "UIKit/TableView.h"
#include "UIViewController+KeyboardButton.h"
#include "WTDataHelper.h"
#include "WTEntrustPages.h"
#include "WTUIUtil.h"
#include "YRKTradeDataInterface.h"
#include "YRKTradeDataManagement.h"

namespace yrk {

namespace fund_open_form {

std::string field(const fnd::Value& record, const char* tag) {
  return record.isDictionary() ? WTDataHelper::recordText(record[tag]) : std::string();
}

bool productOpener(FundOpenForm::Opener opener) {
  return opener == FundOpenForm::Opener::OTC || opener == FundOpenForm::Opener::CollectionPlan;
}

}  // namespace fund_open_form

namespace fof = fund_open_form;

std::string FundOpenForm::companyNameOf(Opener opener, const fnd::Value& record) {
  return fof::field(record, fof::productOpener(opener) ? "2364" : "1089");
}

std::string FundOpenForm::companyCodeOf(Opener opener, const fnd::Value& record) {
  return fof::field(record, fof::productOpener(opener) ? "6003" : "1115");
}

std::string FundOpenForm::requestTypeOf(Opener opener) { return opener == Opener::OTC ? "2" : ""; }

bool FundOpenForm::isAllowedText(const std::string& replacement) {
  for (char c : replacement)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '@')) return false;
  return true;
}

FundOpenForm::~FundOpenForm() {
  for (auto* alert : {okmsg_.get(), alertRIR_.get()})
    if (alert) alert->setDelegate(nullptr);
}

void FundOpenForm::applyJumpArguments(const fnd::Value& arguments) {
  if (arguments.boolFor("isFromOTC")) opener_ = Opener::OTC;
  else if (arguments.boolFor("isFromJHJH")) opener_ = Opener::CollectionPlan;
  else if (arguments.boolFor("isFromRIR")) opener_ = Opener::CashProduct;
}

void FundOpenForm::loadUIData() {
  WTOpenFundForm::loadUIData();
  setTitle(kTitle);
  const auto screen = ui::Screen::main().bounds();
  findView_ = std::make_shared<ui::ScrollView>(gfx::Rect{0, 0, screen.width(), screen.height()});
  findView_->setIdentifier("FundOpenScroll");
  view()->addSubview(findView_);
  buildForm(findView_);
  const auto names = ui::KeyboardType::NamePhonePad;
  tx_[0] = addRow(0, "基金公司", false, names, "FundOpenCompany");
  tx_[2] = addRow(2, "基金账号", false, names, "FundOpenAccount");
  tx_[3] = addRow(3, "联系地址", false, names, "FundOpenAddress");
  tx_[4] = addRow(4, "邮政编码", false, names, "FundOpenPostalCode");
  tx_[5] = addRow(5, "电话号码", false, names, "FundOpenTelephone");
  tx_[6] = addRow(6, "手机号码", false, names, "FundOpenMobile");
  tx_[7] = addRow(7, "电子邮件", false, names, "FundOpenEmail");
  tx_[2]->setClearsOnBeginEditing(true);
  typeField_ = addDropDown(1, "开户类型", "FundOpenType");
  formView()->addSubview(typeField_);

  const double W = screen.width();
  openButton_ = WTUIUtil::createButtonText({20, 340, W - 40, 35}, kButtonTitle);
  openButton_->setTag(0);
  openButton_->setIdentifier("FundOpenSubmit");
  std::weak_ptr<FundOpenForm> weak = sharedAs<FundOpenForm>();
  openButton_->addTarget(
      [weak](ui::Control& control, const ui::Event*) {
        if (auto page = weak.lock()) page->iconAction(static_cast<const ui::Button&>(control));
      },
      ui::ControlEvents::TouchUpInside);
  formView()->addSubview(openButton_);
  UIViewController_KeyboardButton::addCloseButtonToKeyboardView(*this, *formView());
  findView_->setContentSize({W, 340 + 35 + 20});
}

void FundOpenForm::viewWillAppear(bool animated) {
  WTOpenFundForm::viewWillAppear(animated);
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
        page->showAlertMessage(text.empty() ? std::string(kNoClientRecord) : text + "\n" + kNoClientRecord);
      });
}

void FundOpenForm::fillClientInfo(const fnd::Value& record) {
  accountInfo_ = record;
  const char* tags[] = {"1182", "1185", "1290", "2002", "1025"};
  for (size_t i = 0; i < 5; ++i) tx_[3 + i]->setText(fof::field(record, tags[i]));
}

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
  a.openType = selectrow_ == 1 ? "1" : "0";
  a.fundAccount = selectrow_ == 1 ? tx_[2]->text() : std::string();
  a.clientName = fof::field(accountInfo_, "1018");
  a.sex = fof::field(accountInfo_, "1184");
  a.personalID = fof::field(accountInfo_, "1183");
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
        auto alert = std::make_shared<ui::AlertView>(WTViewBaseController::kTitle, kOpened, page.get(),
                                                     page->opener_ == Opener::CashProduct ? kOk : kBack);
        (page->opener_ == Opener::CashProduct ? page->alertRIR_ : page->okmsg_) = alert;
        alert->show();
      },
      [weak](const std::string& text) {
        auto page = weak.lock();
        if (!page) return;
        const std::string shown = WTEntrustPages::isLostAnswer(text) ? WTEntrustPages::unknownOutcomeText(text) : text;
        page->okmsg_ = std::make_shared<ui::AlertView>(WTViewBaseController::kTitle, shown, page.get(), kBack);
        page->okmsg_->show();
      });
}

void FundOpenForm::otherAlertClicked(ui::AlertView& alert, int64_t) {
  if (&alert == okmsg_.get()) {
    if (auto nav = navigationController()) nav->popViewController(true);
  }
}


}  // namespace yrk
