/*
 * Runs a fund subscription from a typed or handed-over code to the order sent to the counter. The
 * code's look-up fills the fund rows, the company code and the charge modes, and then asks for the
 * available money. The button checks the input and the fund account before it shows a
 * confirmation; confirming sends the order, and an answer with a message leads to a second,
 * enforced order. Callbacks hold the page weakly, so an answer that comes after the page is gone
 * does nothing. The wording_ chosen at construction sets the texts and the kind of request.
 */
#include "FundEntrustSG.h"

#include "DLDataManagement.h"
#include "Foundation/Text.h"
#include "UIKit/NavigationController.h"
#include "UIViewController+HUD.h"
#include "WTDataHelper.h"
#include "WTFundOpenAgreement.h"
#include "YRKTradeDataManagement.h"

namespace yrk {

namespace HUD = UIViewController_HUD;

// The values fill Wording by position, so both tables must follow the order of its fields. The
// last one, businessKind, is not a text for the screen: subscription() picks the request by it.
const FundEntrustSG::Wording FundEntrustSG::kPurchase = {
    "基金申购", "申购金额", "  基金代码和申购金额必须填写。", "未获取到开户信息！", "开放式基金申购确认信息", "申购金额：", "1"};
const FundEntrustSG::Wording FundEntrustSG::kInitialOffer = {
    "基金认购", "认购金额", "  基金代码和认购金额必须填写。", "未获取到基金公司代码！", "开放式基金认购确认信息", "认购金额：", "0"};

// The agreement alert can outlive the page and would then call a destroyed delegate.
FundEntrustSG::~FundEntrustSG() {
  if (agreementAlert_) agreementAlert_->setDelegate(nullptr);
}

// The order matters, since SetSHouFeiType shows the first entry as the default: "2" gives both
// modes with kFront shown. An unknown value gives an empty list.
std::vector<std::string> FundEntrustSG::chargeModes(const std::string& value) {
  if (value == "0") return {kFront};
  if (value == "1") return {kBack};
  if (value == "2") return {kFront, kBack};
  return {};
}

// Works from the shown text and not from a row, so it must match the entries of chargeModes()
// exactly. An empty field gives "".
std::string FundEntrustSG::chargeModeValue(const std::string& text) {
  if (text == kFront) return "0";
  if (text == kBack) return "1";
  return "";
}

void FundEntrustSG::loadUIData() {
  WTOpenFundForm::loadUIData();
  setTitle(wording_.title);
  buildForm();
  const auto keys = ui::KeyboardType::NumbersAndPunctuation;
  codeField_ = addRow(0, "基金代码", true, keys, "FundCode");
  amountField_ = addRow(1, wording_.amountRow, true, keys, "FundAmount");
  setQuantityField(amountField_);
  moneyField_ = addRow(2, "可用资金", false, keys, "FundMoney");
  nameField_ = addRow(3, "基金名称", false, keys, "FundName");
  valueField_ = addRow(4, "基金净值", false, keys, "FundValue");
  stateField_ = addRow(5, "基金状态", false, keys, "FundState");
  addConfirmButton(300);
  chargeField_ = addDropDown(6, "收费方式", "FundChargeMode");
  formView()->addSubview(chargeField_);
}

void FundEntrustSG::applyJumpArguments(const fnd::Value& arguments) {
  // Without the key an earlier stockCode_ stays as it is.
  if (arguments.hasKey(fnd::Value("stockCode"))) setStockCode(arguments.stringFor("stockCode"));
}

void FundEntrustSG::viewWillAppear(bool animated) {
  WTOpenFundForm::viewWillAppear(animated);
  std::weak_ptr<FundEntrustSG> weak = sharedAs<FundEntrustSG>();
  watchCode(codeField_, [weak] {
    if (auto page = weak.lock()) page->stopEditing();
  });
  // A code of any other length is ignored and the field stays as it was. The look-up is called
  // directly here and does not wait for the watch.
  if (fnd::text::utf16Length(stockCode_) == 6) {
    codeField_->setText(stockCode_);
    requestFundCodeInfo(stockCode_);
  }
}

void FundEntrustSG::viewWillDisappear(bool animated) {
  WTOpenFundForm::viewWillDisappear(animated);
  stopCodeWatches();
  resignAll();
  // The shared fast-trading code and type are emptied along with stockCode_, so that showing this
  // page again does not fill in and look up the old code.
  auto& data = DLDataManagement::sharedDLDataManagement();
  data.setWtfastCode("");
  data.setWtfastType("");
  stockCode_.clear();
}

void FundEntrustSG::viewDidDisappear(bool animated) {
  WTOpenFundForm::viewDidDisappear(animated);
  for (const auto& f : {codeField_, amountField_, moneyField_, nameField_, valueField_, stateField_}) f->setText("");
}

void FundEntrustSG::reloadDataAfterAutoLogin() {
  // The login can finish while another page is in front; only the page being shown asks again.
  if (!isviewupdate()) return;
  HUD::hideHudDefault(*this);
  sendFundCodeRequest();
}

void FundEntrustSG::sendFundCodeRequest() {
  const std::string code = codeField_->text();
  if (fnd::text::utf16Length(code) > 6) codeField_->setText(fnd::text::utf16Substring(code, 0, 6));
  // The field is read again because the line above may have cut it: "1234567" is looked up as
  // "123456".
  requestFundCodeInfo(codeField_->text());
}

void FundEntrustSG::stopEditing() {
  // Details of an earlier fund must not stand beside a code that is still being typed. This runs
  // before takeTypedCode, so it happens even when no look-up follows.
  if (fnd::text::utf16Length(codeField_->text()) != 6)
    for (const auto& f : {moneyField_, nameField_, valueField_, stateField_}) f->setText("");
  if (takeTypedCode(*codeField_)) sendFundCodeRequest();
}

void FundEntrustSG::requestFundCodeInfo(const std::string& code) {
  if (fnd::text::utf16Length(code) != 6) return;
  // When this holds the request, nothing is sent now; reloadDataAfterAutoLogin repeats it from the
  // code field's text.
  if (holdWhileTradeLoggedOut()) return;
  std::weak_ptr<FundEntrustSG> weak = sharedAs<FundEntrustSG>();
  fundModel().lookUpFund(*this, code, [weak](const std::optional<TradeFundModel::FundInfo>& info) {
    if (auto page = weak.lock()) page->setInfoData(info);
  });
}

void FundEntrustSG::setInfoData(const std::optional<TradeFundModel::FundInfo>& info) {
  if (info) {
    showLookedUp(*nameField_, info->name);
    showLookedUp(*valueField_, info->netValue);
    showLookedUp(*stateField_, info->state);
    // iconAction refuses to go on while this is empty, so one successful look-up has to come
    // before any order.
    fundCompanyCode_ = info->companyCode;
    SetSHouFeiType(info->chargeTypes);
  }
  // The money does not depend on the fund, so it is asked for even when the look-up gave nothing.
  requestCapital();
}

void FundEntrustSG::requestCapital() {
  std::weak_ptr<FundEntrustSG> weak = sharedAs<FundEntrustSG>();
  fundModel().requestAvailableMoney(*this, [weak](const std::string& money) {
    if (auto page = weak.lock()) page->showLookedUp(*page->moneyField_, money);
  });
}

void FundEntrustSG::SetSHouFeiType(const std::string& value) {
  auto modes = chargeModes(value);
  // The default text has to be taken before modes is moved into the list below; after the move,
  // front() would have nothing reliable to read.
  chargeField_->textField()->setText(modes.empty() ? std::string() : modes.front());
  chargeField_->setCurrentRow(0);
  chargeField_->setList(std::move(modes));
  if (chargeField_->listView()) chargeField_->listView()->reloadData();
}

void FundEntrustSG::iconAction(const ui::Button& button) {
  if (button.tag() != 0) return;
  resignAll();
  const std::string code = codeField_->text(), amount = amountField_->text();
  // The checks run from the cheapest to the one that needs the counter, and the first failure ends
  // the attempt. For example, "12345" with an amount passes the first test and stops at the length
  // test.
  if (code.empty() || amount.empty()) {
    showCheckFailure(wording_.emptyText);
  } else if (fnd::text::utf16Length(code) != 6) {
    showCheckFailure("  基金代码必须为完整的6位。");
  } else if (fundCompanyCode_.empty()) {
    showAlertMessage(wording_.noCompanyText);
  } else {
    checkFundCompany();
  }
}

void FundEntrustSG::checkFundCompany() {
  std::weak_ptr<FundEntrustSG> weak = sharedAs<FundEntrustSG>();
  fundModel().requestFundCompany(*this, fundCompanyCode_, [weak](const fnd::Value& record, bool accountOpen) {
    auto page = weak.lock();
    if (!page) return;
    // Stored before the account test because FundOpenForm, which the agreement leads to, reads its
    // company from this shared record.
    DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement().setFundCompanyInfo(record);
    if (!accountOpen) {
      page->AlertOpenFuanAccount();
      return;
    }
    // The texts are read when the answer arrives, so the confirmation shows what the fields hold
    // at that moment.
    page->showConfirmation(page->wording_.confirmTitle,
                           confirmationMessage({{"基金名称：", page->nameField_->text()},
                                                {page->wording_.amountLine, page->amountField_->text()},
                                                {"可用资金：", page->moneyField_->text()}}));
  });
}

void FundEntrustSG::AlertOpenFuanAccount() { agreementAlert_ = WTFundOpenAgreement::show(this); }

void FundEntrustSG::otherAlertClicked(ui::AlertView& alert, int64_t index) {
  // Other alerts can arrive here too, so the alert is told by its identity, and any button but the
  // agreeing one ends the matter.
  if (&alert != agreementAlert_.get() || index != WTFundOpenAgreement::kAgreeIndex) return;
  // The form is created by its registered class name, which avoids a dependency on its header. If
  // the name is not registered, form is null and nothing is pushed.
  auto form = fnd::ClassRegistry::shared().createAs<ui::ViewController>("FundOpenForm");
  if (auto base = std::dynamic_pointer_cast<CMViewController>(form)) base->init();
  if (auto nav = navigationController(); nav && form) nav->pushViewController(form, true);
}

void FundEntrustSG::confirmed() {
  const std::string charge = chargeModeValue(chargeField_->textField()->text());
  // Code and amount are saved because setClear() empties the fields before the risk prompt is
  // shown; riskAccepted() could no longer read them there.
  savedCode_ = codeField_->text();
  savedAmount_ = amountField_->text();
  sendSubscription(subscription(savedCode_, savedAmount_, "1", "0", charge));
}

void FundEntrustSG::riskAccepted() {
  sendSubscription(subscription(savedCode_, savedAmount_, "", "1", ""));
}

fnd::Value FundEntrustSG::subscription(const std::string& code, const std::string& money, const std::string& riskType,
                                       const std::string& enforce, const std::string& charge) const {
  // Wrapping businessKind in a std::string makes this compare characters; two const char pointers
  // would compare addresses.
  return std::string(wording_.businessKind) == "0"
             ? TradeFundModel::initialOfferRequest(code, money, riskType, enforce, charge)
             : TradeFundModel::subscriptionRequest(code, money, riskType, enforce, charge);
}

void FundEntrustSG::riskDeclined() {
  for (const auto& f : {codeField_, amountField_, moneyField_, nameField_, valueField_, stateField_}) f->setText("");
}

void FundEntrustSG::setClear() {
  for (const auto& f : {codeField_, amountField_, moneyField_, nameField_, valueField_, stateField_}) f->setText("");
  chargeField_->textField()->setText("");
  chargeField_->setList({});
  if (chargeField_->listView()) chargeField_->listView()->reloadData();
}

void FundEntrustSG::sendSubscription(const fnd::Value& request) {
  std::weak_ptr<FundEntrustSG> weak = sharedAs<FundEntrustSG>();
  fundModel().sendOrder(
      *this, request,
      [weak](const TradeFundModel::FundOrderResult& result) {
        auto page = weak.lock();
        if (!page) return;
        // The counter has the subscription: what was typed is no longer needed.
        page->setClear();
        // A message takes precedence over a contract number: if the answer holds both, only the
        // risk prompt appears. With neither, the form is just emptied.
        if (!result.message.empty())
          page->showRiskPrompt(result.message);
        else if (!result.contractNumber.empty())
          page->showNotice(successText(result.contractNumber));
      },
      [weak](const std::string& text) {
        if (auto page = weak.lock()) page->showOrderFailure(fnd::Value(text));
      });
}

}  // namespace yrk
