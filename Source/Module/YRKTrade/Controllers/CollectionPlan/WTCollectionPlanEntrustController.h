#pragma once
// The collection-plan order page and its form base.
//
// WTCollectionPlanEntrustBaseController: the form of the OTC products (WTOTCEntrustBaseController.h)
// with 1503 as its redemption type (1501 subscription, 1502 purchase), identifiers "Plan..." and
// the callback mark of a picked holding (callback), which a change of the code box empties.
//
// WTCollectionPlanEntrustController: subscription (1501 "产品认购" / "认购"), purchase (1502
// "产品申购" / "申购") and redemption (1503 "产品赎回" / "赎回") of a collection plan, opened by the
// collection-plan menu and, for redeeming a holding, by the share query page (stockCode set).
// The chain after a full code: product look-up (12848, option "0"; the record becomes the trade
// data manager's fundCompanyInfo; name 2363, net value 1250, company fundcode 6003) → fund
// account at the company (11926; "1944" of the last record "0", or no record, offers "开户":
// tag 5 "温馨提示", then the agreement tag 3 (WTFundOpenAgreement), whose "同意" opens
// FundOpenForm for a collection plan) → available (12856: 1078, or 1462 for redemption) → for
// subscription and purchase the protocols (12382, field 1867 cut at U+0002 into groups of four:
// name, id, kind, address), laid out as underlined links (tag 1000 + index) at listFrame's top −
// 98; a link of kind 0 asks its text (12384) and shows it in the text alert, another opens
// WTprotocolContent. The list under the form: products (12848 option "1" / "2", header "12849")
// or holdings (12854, header "12855"); a picked record fills the code and carries its 1800.
// Submit: "交易确认" (tag 1); "确定" signs (12386, unless redemption or no protocol) and sends the
// order (12850: 1026 "2" / "1" / "3", 1945 and 1583 "1" / "1" / "2", 1396 the risk grade, 1800
// the callback mark for redemption). A counter message (1208, no contract) asks again (tag 4):
// "确定" repeats the saved code and amount with the grade one higher, "返回" starts again at 1.
// The contract number shows "委托请求提交成功。合同号为：%@" (tag 2), whose button pops the page.
//
// Mends: the form is emptied when the order is placed, not when it is sent, so a failed or
// declined order keeps what the user typed; and a failed order keeps its risk grade with the
// saved code and amount, so that sending the same order again repeats the level the user has
// already accepted (an order whose code or amount was changed since starts again at level 1).
// Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "TradeCollectionPlanModel.h"
#include "WTGridView.h"
#include "WTOTCEntrustBaseController.h"

namespace yrk {


class WTCollectionPlanEntrustBaseController : public WTOTCEntrustBaseController {
  FND_CLASS(WTCollectionPlanEntrustBaseController)

 public:
  static constexpr int64_t kSubscribe = 1501;
  static constexpr int64_t kPurchase = 1502;
  static constexpr int64_t kRedeem = 1503;

  WTCollectionPlanEntrustBaseController() : WTOTCEntrustBaseController(kRedeem, kSubscribe, "Plan") {}
  // A change of the code box empties the callback mark first.
  void stopEditing(const fnd::Notification& notification) override;

  const std::string& callback() const { return callback_; }
  void setCallback(std::string c) { callback_ = std::move(c); }

 protected:
  WTCollectionPlanEntrustBaseController(int64_t redemptionType, int64_t defaultType, std::string identifierPrefix)
      : WTOTCEntrustBaseController(redemptionType, defaultType, std::move(identifierPrefix)) {}
  std::shared_ptr<TradeCollectionPlanModel> makeModel() const override {
    return std::make_shared<TradeCollectionPlanModel>();
  }

 private:
  std::string callback_;
};

class WTCollectionPlanEntrustController : public WTCollectionPlanEntrustBaseController,
                                          public WTGridViewDelegate {
  FND_CLASS(WTCollectionPlanEntrustController)

 public:
  // What each kind of order shows and sends.
  struct Kind {
    int64_t entrustType;
    const char* title;
    const char* submitTitle;
    const char* availableLabel;
    const char* amountLabel;
    const char* sentKind;    // 1026
    const char* amountType;  // 1945 and 1583
    const char* availableKey;
    const char* headerKey;
    const char* quotaKey;       // "" none
    const char* productOption;  // the product list's option (1395); "" lists holdings
    const char* availableKind;  // 1026 of the availability request; "" the order's kind
  };
  static const Kind& kindOf(int64_t entrustType);
  // The protocols packed in field 1867: pieces ended by U+0002, four to a protocol; the text after
  // the last separator and a last incomplete group are dropped.
  static std::vector<std::vector<std::string>> complexInfo1867(const std::string& text);

  WTCollectionPlanEntrustController() = default;
  ~WTCollectionPlanEntrustController() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void clearView(bool clearCode) override;
  void requestProductInfo() override;
  void submitEntrust() override;
  void requestAvailableAmount() override;

  void judgeIsOpen(const std::string& companyCode);
  void renquestProtocol();
  void protocolAction(int64_t tag);
  void requestSigning();
  void requestEntrust();
  void AlertOpenFuanAccount();

  void requestPageDataNum(int32_t position, int32_t count) override;
  void gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) override;
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;

  const std::string& fundcode() const { return fundcode_; }
  bool hasFundcode() const { return hasFundcode_; }
  int32_t riskgrade() const { return riskgrade_; }
  bool noNeedToProtocol() const { return noNeedToProtocol_; }
  const std::string& productCode() const { return productCode_; }
  const std::string& entrustAmount() const { return entrustAmount_; }
  const fnd::Value& protocolData() const { return protocolData_; }
  void setProtocolData(fnd::Value v) { protocolData_ = std::move(v); }
  const std::vector<std::vector<std::string>>& ComplexInfoArray() const { return complexInfoArray_; }
  const std::vector<std::shared_ptr<ui::Button>>& protocolLinks() const { return protocolLinks_; }
  const std::shared_ptr<WTGridView>& stockGridView() const { return stockGridView_; }
  const std::shared_ptr<ui::AlertView>& newalert() const { return newalert_; }
  // The alert with a tag last shown (1 confirmation, 2 placed, 3 agreement, 4 risk, 5 offer).
  std::shared_ptr<ui::AlertView> alertWithTag(int64_t tag) const;

 protected:
  WTCollectionPlanEntrustController(int64_t redemptionType, int64_t defaultType, std::string identifierPrefix)
      : WTCollectionPlanEntrustBaseController(redemptionType, defaultType, std::move(identifierPrefix)) {}
  // What the current kind of order shows and sends.
  virtual const Kind& kind() const { return kindOf(entrustType()); }
  // The opening form's opener flag.
  virtual const char* openerFlag() const { return "isFromJHJH"; }
  // Whether a product without protocols is signed before its order all the same.
  virtual bool signsWithoutProtocol() const { return false; }
  // A failed protocol list: a plan goes on without links.
  virtual void protocolListFailed(const std::string&) {}
  // Shows a failure's text, after emptying the form when `clear`.
  void failed(const fnd::Value& failure, bool clear);

 private:
  void showTagged(int64_t tag, const std::string& title, const std::string& message, const std::string& cancel,
                  std::vector<std::string> others);
  void layOutProtocolLinks();
  void dropSaved();

  std::string fundcode_;
  bool hasFundcode_ = false;
  std::string productCode_, entrustAmount_;
  int32_t riskgrade_ = 1;
  bool noNeedToProtocol_ = false;
  fnd::Value protocolData_;
  std::vector<std::vector<std::string>> complexInfoArray_;
  std::vector<std::shared_ptr<ui::Button>> protocolLinks_;
  std::shared_ptr<WTGridView> stockGridView_;
  std::shared_ptr<ui::AlertView> newalert_;
  std::vector<std::shared_ptr<ui::AlertView>> alerts_;
};

}  // namespace yrk
