#include "WTMarginEntrustBaseController.h"

#include "DLDataManagement.h"
#include "NavigationItemArtwork.h"
#include "UIKit/BarButtonItem.h"
#include "UIViewController+HUD.h"
#include "WTDataHelper.h"

namespace yrk {

namespace HUD = UIViewController_HUD;

void WTMarginEntrustBaseController::init() {
  if (isInitialised()) return;
  WTMarketLevelsForm::init();
  marginModel_ = std::make_shared<TradeMarginModel>();
}

void WTMarginEntrustBaseController::applyJumpArguments(const fnd::Value& arguments) {
  WTMarketLevelsForm::applyJumpArguments(arguments);
  if (arguments.hasKey(fnd::Value("sellShareholderAccount")))
    sellShareholderAccount_ = arguments.stringFor("sellShareholderAccount");
}

void WTMarginEntrustBaseController::loadUIData() {
  WTMarketLevelsForm::loadUIData();
  if (const auto& item = navigationItem().rightBarButtonItem())
    if (auto refresh = std::dynamic_pointer_cast<ui::Button>(item->customView()))
      refresh->setImage(NavigationItemArtwork::image("nav_refresh_highlight"), ui::ControlState::Highlighted);
}

WTMarketLevelsFrames WTMarginEntrustBaseController::levelsFrames(double screenWidth) const {
  WTMarketLevelsFrames f = WTMarketLevelsFrames::standard(screenWidth);
  f.decimalPriceKeyboard = true;
  f.identifierPrefix = "Margin";
  f.orderValueIdentifier = "MarginOrderAmount";
  return f;
}

void WTMarginEntrustBaseController::viewWillDisappear(bool animated) {
  WTMarketLevelsForm::viewWillDisappear(animated);
  DLDataManagement::sharedDLDataManagement().setTradePrice("");
  HUD::hideHudDefault(*this);
}

void WTMarginEntrustBaseController::codeEdited(CodeEdit edit) {
  WTMarketLevelsForm::codeEdited(edit);
  if (edit != CodeEdit::Cut) sellShareholderAccount_.clear();
}

std::string WTMarginEntrustBaseController::formProblem() const {
  return quotedFormProblem(*amountField());
}

bool WTMarginEntrustBaseController::isFormOfFamily(const ui::ViewController& page) const {
  return dynamic_cast<const WTMarginEntrustBaseController*>(&page) != nullptr;
}

void WTMarginEntrustBaseController::requestQuote(const std::string& code,
                                                 TradeRequestHelper::TypedHandler<TRDPackageData11102> onQuote) {
  marginModel_->entrust().requestQuote(*this, code, std::move(onQuote));
}

void WTMarginEntrustBaseController::showQuoteTexts(const TRDPackageData11102& data) {
  const int32_t quickType = DLDataManagement::sharedDLDataManagement().MarginQuickType();
  if (quickType == 4 || quickType == 5) return;
  upLimitLabel()->setText(data.highPrice.value_or(kNoLimit));
  downLimitLabel()->setText(data.lowPrice.value_or(kNoLimit));
}

void WTMarginEntrustBaseController::setpriceSynchronousWithHQ() {
  if (priceData_) offerDefaultPrice(*priceData_);
  if (!availableAmountField_->text().empty()) return;
  if (priceData_) accountType_ = priceData_->accountType.value_or("");
  int32_t row = WTDataHelper::getMatchedRowByAccountType(accountType_);
  if (busSellType() == 1 && !sellShareholderAccount_.empty()) {
    const auto& list = accountField_->listData();
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i].find(sellShareholderAccount_) != std::string::npos) {
        row = static_cast<int32_t>(i);
        break;
      }
  }
  if (row >= 0) accountField_->setSelectedRow(row);
  requestAvailableAmount();
}

}  // namespace yrk
