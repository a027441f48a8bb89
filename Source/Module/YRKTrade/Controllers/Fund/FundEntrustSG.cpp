#include "FundEntrustSG.h"

#include "DLDataManagement.h"
#include "Foundation/Text.h"
#include "UIKit/NavigationController.h"
#include "UIViewController+HUD.h"
#include "WTDataHelper.h"
#include "WTFundOpenAgreement.h"
#include "YRKTradeDataInterface.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradeDataRequest.h"
#include "YRKTradeResponseDataBase.h"

namespace yrk {

namespace HUD = UIViewController_HUD;

std::vector<std::string> FundEntrustSG::chargeModes(const std::string& value) {
  if (value == "0") return {kFront};
  if (value == "1") return {kBack};
  if (value == "2") return {kFront, kBack};
  return {};
}

std::string FundEntrustSG::chargeModeValue(const std::string& text) {
  if (text == kFront) return "0";
  if (text == kBack) return "1";
  return "";
}

void FundEntrustSG::loadUIData() {
  WTOpenFundForm::loadUIData();
  setTitle(kTitle);
  buildForm();
  const auto keys = ui::KeyboardType::NumbersAndPunctuation;
  codeField_ = addRow(0, "基金代码", true, keys, "FundCode");
  amountField_ = addRow(1, "申购金额", true, keys, "FundAmount");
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
  if (arguments.hasKey(fnd::Value("stockCode"))) setStockCode(arguments.stringFor("stockCode"));
}

void FundEntrustSG::viewWillAppear(bool animated) {
  WTOpenFundForm::viewWillAppear(animated);
  std::weak_ptr<FundEntrustSG> weak = sharedAs<FundEntrustSG>();
  watchCode(codeField_, [weak] {
    if (auto page = weak.lock()) page->stopEditing();
  });
  if (fnd::text::utf16Length(stockCode_) == 6) {
    codeField_->setText(stockCode_);
    requestFundCodeInfo(stockCode_);
  }
}

void FundEntrustSG::viewWillDisappear(bool animated) {
  WTOpenFundForm::viewWillDisappear(animated);
  stopCodeWatches();
  resignAll();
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
  if (!isviewupdate()) return;
  HUD::hideHudDefault(*this);
  requestFundCodeInfo(codeField_->text());
}

void FundEntrustSG::stopEditing() {
  if (fnd::text::utf16Length(codeField_->text()) != 6)
    for (const auto& f : {moneyField_, nameField_, valueField_, stateField_}) f->setText("");
  if (takeTypedCode(*codeField_)) requestFundCodeInfo(codeField_->text());
}

void FundEntrustSG::requestFundCodeInfo(const std::string& code) {
  if (fnd::text::utf16Length(code) != 6) return;
  if (holdWhileTradeLoggedOut()) return;
  std::weak_ptr<FundEntrustSG> weak = sharedAs<FundEntrustSG>();
  tradeRequest()->sendTradeRequest(
      YRKTradeDataInterface::makeRequestFundCodeList(0, 1, code, "", ""),
      [weak](const fnd::Value&) {
        if (auto page = weak.lock()) HUD::hideHudDefault(*page);
      },
      [weak](const fnd::Value& reply) {
        if (auto page = weak.lock()) page->setInfoData(reply);
      },
      nullptr);
}

void FundEntrustSG::setInfoData(const fnd::Value& reply) {
  const fnd::Value record = firstRecord(reply);
  if (record.isDictionary()) {
    nameField_->setText(recordField(record, "1091"));
    valueField_->setText(recordField(record, "1094"));
    stateField_->setText(recordField(record, "1123"));
    fundCompanyCode_ = recordField(record, "1115");
    SetSHouFeiType(recordField(record, "1255"));
  }
  requestCapital();
}

void FundEntrustSG::requestCapital() {
  std::weak_ptr<FundEntrustSG> weak = sharedAs<FundEntrustSG>();
  tradeRequest()->sendTradeRequest(
      YRKTradeDataInterface::makeRequestCommonCapital(""),
      [weak](const fnd::Value&) {
        if (auto page = weak.lock()) HUD::hideHudDefault(*page);
      },
      [weak](const fnd::Value& reply) {
        auto page = weak.lock();
        const fnd::Value record = firstRecord(reply);
        if (page && record.isDictionary()) page->moneyField_->setText(recordField(record, "1078"));
      },
      nullptr);
}

void FundEntrustSG::SetSHouFeiType(const std::string& value) {
  auto modes = chargeModes(value);
  chargeField_->textField()->setText(modes.empty() ? std::string() : modes.front());
  chargeField_->setCurrentRow(0);
  chargeField_->setList(std::move(modes));
  if (chargeField_->listView()) chargeField_->listView()->reloadData();
}

void FundEntrustSG::iconAction(const ui::Button& button) {
  if (button.tag() != 0) return;
  resignAll();
  const std::string code = codeField_->text(), amount = amountField_->text();
  if (code.empty() || amount.empty()) {
    showCheckFailure("  基金代码和申购金额必须填写。");
  } else if (fnd::text::utf16Length(code) != 6) {
    showCheckFailure("  基金代码必须为完整的6位。");
  } else if (fundCompanyCode_.empty()) {
    showAlertMessage("未获取到开户信息！");
  } else {
    checkFundCompany();
  }
}

void FundEntrustSG::checkFundCompany() {
  HUD::showHudWithAnimation(*this, true);
  std::weak_ptr<FundEntrustSG> weak = sharedAs<FundEntrustSG>();
  tradeRequest()->sendTradeRequest(
      YRKTradeDataInterface::makeRequestFundCompanyList(0, 1, "", fundCompanyCode_),
      [weak](const fnd::Value&) {
        if (auto page = weak.lock()) HUD::hideHudDefault(*page);
      },
      [weak](const fnd::Value& reply) {
        auto page = weak.lock();
        const fnd::Value record = firstRecord(reply);
        if (!page || !record.isDictionary()) return;
        DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement().setFundCompanyInfo(record);
        if (recordField(record, "1944") == "0") {
          page->AlertOpenFuanAccount();
          return;
        }
        page->showConfirmation("开放式基金申购确认信息",
                               confirmationMessage({{"基金名称：", page->nameField_->text()},
                                                    {"申购金额：", page->amountField_->text()},
                                                    {"可用资金：", page->moneyField_->text()}}));
      },
      [weak](const fnd::Value& failure) {
        if (auto page = weak.lock()) page->showAlertMessage(failure.isString() ? failure.stringValue() : "");
      });
}

void FundEntrustSG::AlertOpenFuanAccount() { agreementAlert_ = WTFundOpenAgreement::show(this); }

void FundEntrustSG::otherAlertClicked(ui::AlertView& alert, int64_t index) {
  if (&alert != agreementAlert_.get() || index != WTFundOpenAgreement::kAgreeIndex) return;
  auto form = fnd::ClassRegistry::shared().createAs<ui::ViewController>("FundOpenForm");
  if (auto base = std::dynamic_pointer_cast<CMViewController>(form)) base->init();
  if (auto nav = navigationController(); nav && form) nav->pushViewController(form, true);
}

void FundEntrustSG::confirmed() {
  const std::string charge = chargeModeValue(chargeField_->textField()->text());
  savedCode_ = codeField_->text();
  savedAmount_ = amountField_->text();
  sendSubscription(
      YRKTradeDataInterface::makeRequestFundTrade("1", savedCode_, savedAmount_, "", "", "1", "0", "", charge));
}

void FundEntrustSG::riskAccepted() {
  sendSubscription(YRKTradeDataInterface::makeRequestFundTrade("1", savedCode_, savedAmount_, "", "", "", "1", "", ""));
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
  HUD::showHudWithAnimation(*this, true);
  std::weak_ptr<FundEntrustSG> weak = sharedAs<FundEntrustSG>();
  tradeRequest()->sendTradeRequest(
      request,
      [weak](const fnd::Value&) {
        if (auto page = weak.lock()) HUD::hideHudDefault(*page);
      },
      [weak](const fnd::Value& reply) {
        auto page = weak.lock();
        const fnd::Value record = firstRecord(reply);
        if (!page || !record.isDictionary()) return;
        // The counter has the subscription: what was typed is no longer needed.
        page->setClear();
        const std::string message = recordField(record, "1208");
        const std::string contract = recordField(record, "1042");
        if (!message.empty())
          page->showRiskPrompt(message);
        else if (!contract.empty())
          page->showNotice(successText(contract));
      },
      [weak](const fnd::Value& failure) {
        if (auto page = weak.lock()) page->showOrderFailure(failure);
      });
}

}  // namespace yrk
