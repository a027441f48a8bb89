/*
 * Runs the on-exchange subscription and redemption of a structured fund on the form of
 * IFundEntrustBase, with two subclasses that differ in wording, order kind and the step that asks
 * for the fund information. A code enters through the jump arguments, the field or the automatic
 * re-login and reaches requestFundCodeInfo, which drops the previous fund's data before the
 * look-up is sent. The fund information then fills the name and the net value, and placeOrder
 * sends that net value as the price. An order therefore depends on a finished look-up for the code
 * on display.
 */
#include "StrFundOrderPages.h"

#include "DLDataManagement.h"
#include "Foundation/Text.h"
#include "UIViewController+HUD.h"
#include "YRKPageRegistration.h"
#include "YRKTradeResponseDataBase.h"

namespace yrk {

namespace str_fund_order_pages {

constexpr IFundEntrustBase::Wording kSubscription = {
    "场内申购", "申购金额", "可用金额", "申 购", "2", "场内基金申购确认信息", "申购金额：", "可用资金：",
    "  基金代码和申购金额必须填写。", true, "委托请求提交成功。合同号为：", "确认", true};
constexpr IFundEntrustBase::Wording kRedemption = {
    "场内赎回", "赎回份额", "可赎份额", "赎 回", "3", "场内基金赎回确认信息", "赎回份额：", "可赎份额：",
    "  基金代码和赎回份额必须填写。", false, "委托请求提交成功。合同号为：", "确认", true};

}  // namespace str_fund_order_pages

namespace sfop = str_fund_order_pages;
namespace HUD = UIViewController_HUD;

void StrFundOrderBase::init() {
  // A second run would replace structuredModel_, so initialisation happens once.
  if (isInitialised()) return;
  IFundEntrustBase::init();
  structuredModel_ = std::make_shared<TradeStructuredFundModel>();
}

void StrFundOrderBase::applyJumpArguments(const fnd::Value& arguments) {
  if (arguments.hasKey(fnd::Value("stockCode"))) setStockCode(arguments.stringFor("stockCode"));
}

void StrFundOrderBase::viewWillAppear(bool animated) {
  IFundEntrustBase::viewWillAppear(animated);
  // A preset code is used only when it is complete and the form's field exists, so setStockCode
  // may be called before the view is loaded.
  if (fnd::text::utf16Length(stockCode_) == 6 && fundCodeField() && !mArray().empty()) {
    fundCodeField()->setText(stockCode_);
    requestFundCodeInfo(stockCode_);
  }
}

void StrFundOrderBase::reloadDataAfterAutoLogin() {
  if (!isviewupdate()) return;
  HUD::hideHudDefault(*this);
  if (fundCodeField()) requestFundCodeInfo(fundCodeField()->text());
}

void StrFundOrderBase::requestFundCodeInfo(const std::string& code) {
  if (fnd::text::utf16Length(code) != 6) return;
  // Looking up the same code again, as after a re-login, keeps what the fields already show.
  if (code != shownCode_) {
    // Another fund: what the fields say of the one before must not stay beside its code.
    forgetFund();
    if (fundNameField()) fundNameField()->setText("");
    if (availableAmountField()) availableAmountField()->setText("");
    // Must follow forgetFund, which empties shownCode_.
    shownCode_ = code;
  }
  // While logged out nothing is sent, and reloadDataAfterAutoLogin repeats the look-up from the
  // field's text.
  if (holdWhileTradeLoggedOut()) return;
  sendLookUp(code);
}

void StrFundOrderBase::forgetFund() {
  netValue_.clear();
  shownCode_.clear();
}

void StrFundOrderBase::requestFundCodeInfo_18010(const std::string& code) {
  std::weak_ptr<StrFundOrderBase> weak = sharedAs<StrFundOrderBase>();
  structuredModel_->requestFundInfo(*this, code,
                                    [weak, code](const std::optional<TradeStructuredFundModel::FundInfo>& info) {
                                      // With no information netValue_ stays as it was: for a newly
                                      // entered code that is empty, and orderProblem then refuses
                                      // the order.
                                      auto page = weak.lock();
                                      // An answer for a code no longer in the field names another fund.
                                      if (!page || !info || page->fundCodeField()->text() != code) return;
                                      page->fundNameField()->setText(info->name);
                                      page->netValue_ = info->netValue;
                                    });
}

void StrFundOrderBase::placeOrder(const std::string& accountType, const std::string& shareholder,
                                  const std::string& code, const std::string& amount,
                                  std::function<void(const std::string&)> onNumber,
                                  TradeRequestHelper::FailureHandler onFailure) {
  structuredModel_->submitOrder(
      *this, kind_, StructuredFundOrder{accountType, shareholder, code, netValue_, amount},
      [onNumber, onFailure](const std::shared_ptr<TRDPackageListData>& reply) {
        const std::string error = reply->errorMessage().value_or("");
        // A reply can arrive and still carry an error text; it takes the same path as a failed
        // request, so onNumber runs for accepted orders only.
        if (!error.empty()) return onFailure(error);
        onNumber(TradeStructuredFundModel::contractNumber(*reply));
      },
      onFailure);
}

StrFundEntrustSG::StrFundEntrustSG() : StrFundOrderBase(sfop::kSubscription, 2) {}

void StrFundEntrustSG::viewWillDisappear(bool animated) {
  StrFundOrderBase::viewWillDisappear(animated);
  auto& data = DLDataManagement::sharedDLDataManagement();
  data.setWtfastCode("");
  data.setWtfastType("");
}

StrFundAtone::StrFundAtone() : StrFundOrderBase(sfop::kRedemption, 3) {}

void registerStrFundOrderPages(fnd::ClassRegistry& registry) {
  registerPageClass<StrFundEntrustSG, WTViewBaseController>(registry);
  registerPageClass<StrFundAtone, WTViewBaseController>(registry);
}

}  // namespace yrk
