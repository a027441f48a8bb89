#pragma once
// WTHKStockEntrustController "委托买入" / "委托卖出": the southbound connect order page of an
// A-share login, on the Hong Kong form base (WTHKEntrustForm.h: the price, quantity and maximum
// rows, the buttons, keyboard avoidance and the order's answers). Openers set entrustDirection (0 buy,
// 1 sell) and, where they have one, stockCode (the connect menu, a holding of the connect assets,
// the affiliated broker's quick trade).
//
// Form (W the screen width; labels at (10, y, 70 x 30), controls at x 80): 10 "股东账号" (the
// login's connect accounts, types above 16), 45 "证券代码" (five characters) with the name beside
// it, 80 "委托方式" ("竞价限价", "增强限价" preselected, and on a sell page "零股限价"), 115
// "委托价格" in "港币" (3 decimals), 150 the quantity (step: shares a hand), 180 the renminbi
// estimate (right edge at W - 20), 185 the available quantity, 225 the action button and "清空",
// and the quote panel (WTHKPriceView) from 270.
//
// The code: every change empties the form but the code unless it has five characters; the fifth
// closes the keyboard and asks the stock information (TradeHKConnectModel). A reply with a
// record fills the account of its market (1021), the name, an empty price (ask on a buy, bid on a
// sell, else the latest), the quantity step and the panel, then asks the price bands, whose tick
// of the current price steps the price field and shows in the panel; then the available
// quantity (12124; the odd shares when the kind is "零股限价"). A reply without a record empties
// the form but the code and forgets the stock it had, so no earlier stock's record or panel is
// left behind a new code.
//
// Ordering: the checks ("没有股东账号，不能交易", "请输入证券代码", "请输入委托价格", the quantity),
// the confirmation "提示信息" (account, code, name, kind, price, quantity), then 12650 with risk
// number 1; the form is emptied as it goes. The broker's message (no contract number) shows in
// "提示" with "取消" / "确定": "确定" sends the kept order once more with the next risk number
// (one "确定", one order: the kept order is taken as it goes, so a second tap sends nothing);
// "取消" resets the number. A contract number: "委托下单成功，委托编号<n>" ("详细信息"), whose
// closing leaves the page. A lost answer, or an answer without a record (neither message nor
// number, once shown as a success without number): the outcome is unknown and the page says so,
// pointing to today's orders; nothing is sent again by itself.
// Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TradeHKConnectModel.h"
#include "WTHKEntrustForm.h"
#include "WTHKPriceView.h"

namespace yrk {

class WTHKStockEntrustController : public WTHKEntrustForm<HKConnectOrder> {
  FND_CLASS(WTHKStockEntrustController)

 public:
  WTHKStockEntrustController();

  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  void stopEditing(const fnd::Notification& notification) override;
  void clearView(bool clearCode) override;
  void submitEntrust() override;
  void textFieldDidEndEditing(ui::TextField& field) override;
  void updownTextFieldChangeTextValue(UpdownTextField& field, const std::string& text) override;
  void dropdownListDidSelectRowAtIndexPath(EntrustDropDownList& list, const ui::IndexPath& ip) override;

  void requestMarketData(bool showProgress);
  void setPriceData();
  void requestPriceList();
  void setPriceIncrement();
  void requestAvailableAmount();
  void calculateTotalRMB();
  void sendTradeRequest() override;

  const std::optional<fnd::Value>& stockInfoData() const { return stockInfo_; }
  const std::vector<PriceIncrement>& priceIncrementData() const { return bands_; }
  const TradeHKConnectModel::Accounts& accounts() const { return accounts_; }
  const std::shared_ptr<EntrustDropDownList>& accountField() const { return accountField_; }
  const std::shared_ptr<EntrustDropDownList>& entrustTypeField() const { return kindField_; }
  const std::shared_ptr<UpdownTextField>& amountField() const { return amountField_; }
  const std::shared_ptr<ui::Label>& availableAmountField() const { return availableField_; }
  const std::shared_ptr<ui::Label>& totalRMBCashField() const { return rmbField_; }
  const std::shared_ptr<WTHKPriceView>& priceView() const { return priceView_; }

 protected:
  std::string formProblem() const override;
  bool isFormOfFamily(const ui::ViewController& page) const override;
  void placeOrder(const HKConnectOrder& order) override;
  bool leavesAfterSuccess() const override { return true; }

 private:
  void selectKind(int32_t row);

  std::optional<fnd::Value> stockInfo_;
  std::vector<PriceIncrement> bands_;
  TradeHKConnectModel::Accounts accounts_;
  std::shared_ptr<TradeHKConnectModel> model_;
  std::shared_ptr<EntrustDropDownList> accountField_, kindField_;
  std::shared_ptr<UpdownTextField> amountField_;
  std::shared_ptr<ui::Label> availableField_, rmbField_;
  std::shared_ptr<WTHKPriceView> priceView_;
};

}  // namespace yrk
