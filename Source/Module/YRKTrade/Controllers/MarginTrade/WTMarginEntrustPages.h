#pragma once
// The order pages of the credit account on the margin order form, all on
// WTMarginPositionEntrustController, which puts the credit positions under the form: the
// collateral orders WTMarginEntrustBuyController (busSellType 0, "买入", segment 0) and
// WTMarginEntrustSellController (busSellType 1, "卖出", segment 1); the financing buy
// WTLeveragedBuyController (busSellType 2, "融资买入") and the short sale
// WTLeveragedSellController (busSellType 3, "融券卖出"), both marking segment 0.
//
// Positions (WTMarginPositionEntrustController): a compact grid of header key "12131" (name
// first, no code column, rows coloured by their profit) from 10 below the five levels down to
// the bottom; the first 15 positions (12130) at every appearance, on the refresh button and
// after an order; ordered by market value, largest first (a position without 1065 counts as 0
// and stays in the grid); a tapped position empties the form, puts its code (1036) in, the sell
// page also its shareholder account (1019) so the quote selects it, and asks its quote. After an
// automatic re-login the page on screen clears the form (keeping the code), quotes again and
// reloads the positions.
//
// Default price: the buy pages and the short sale the first sell level, the collateral sell
// page the first buy level; when not
// above 0 the latest price, else the previous close, else empty; a price handed over in the data
// manager's tradePrice wins once and is emptied.
//
// Maximum quantity (an account shown, a six-digit code, a price and the quote's account type):
// buy, 11110 "可买%@股" (no record: "可买-股" and 0); sell, the first holding's 1061 of 11146
// "可卖%@股" (none: "可卖-股" and 0). Failures keep the text.
//
// Financing buy and short sale: the quantity is 12124 of the margin trade kind ("1" financing
// buy "可融%@股", "2" short sale "可卖%@股"; no record: "-" and 0, from 1462), and the order is
// 12026 of that kind (the selected account's type and number, code, price, currency "0",
// quantity, pay type "0", no serial number, no force flag). A code handed over as
// externalStockCode (from the target lists) is quoted at the next appearance, once.
//
// Submit: the form check, then "买入确认" / "卖出确认" with "股东账号：", "股票名称：", "委托数量：",
// "委托价格：" lines, at most one warning (above the limit-up, below the limit-down, over the
// maximum quantity) and "是否交易？", buttons "取消" and "确定". The order is 12134 (buy "0" with
// 1396 "1" and 1515 "0"; sell "1" with 1396 "0" and 1515 "1"; the selected account's type and
// number, the quote's exchange code, code, price, trade unit "1", quantity). Success empties the
// form and shows "委托请求提交成功。合同号为：<1042>" with "确认" (buy) or "返回" (sell); closing it
// reloads the positions. A refusal shows the broker's text.
//
// Mends: a refused or unanswered order keeps the form (the sell page no longer empties it before
// the answer), so nothing typed is lost; a lost answer (time-out, cut connection, unreadable
// answer) says the outcome is unknown and points to "撤单" (the margin cancellation list), and
// the order is never sent again by itself; closing the success alert reloads the first 15
// positions (not an empty page of 0 rows).
// Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "WTGridView.h"
#include "WTMarginEntrustBaseController.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class WTMarginPositionEntrustController : public WTMarginEntrustBaseController, public WTGridViewDelegate {
  FND_CLASS(WTMarginPositionEntrustController)

 public:
  static constexpr char kHeaderKey[] = "12131";
  static constexpr int64_t kConfirmTag = 1;
  static constexpr int64_t kSuccessTag = 3;
  // The collateral sale's success alert.
  static constexpr int64_t kSellSuccessTag = 2;

  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void reloadDataAfterAutoLogin() override;
  void requestHoldList() override { requestPageDataNum(0, WTGridView::kPageSize); }
  void requestPageDataNum(int32_t start, int32_t count) override;
  void gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) override;
  void setEntrustPrice(const TRDPackageData11102& data) override;
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;

  // The records in the grid's order (TradeMargin::orderByMarketValue over the grid's columns).
  fnd::Value queueData(const fnd::Value& records) const;
  // The confirmation text of the form as it stands.
  std::string confirmationText() const;
  const std::shared_ptr<WTGridView>& stockTop10GridView() const { return stockTop10GridView_; }

 protected:
  // The texts of the page: the quantity placeholder and the maximum-quantity prefix ("可买").
  virtual const char* amountPlaceholder() const { return "买入量"; }
  virtual const char* availablePrefix() const { return "可买"; }
  // Whether the default price starts from the best offer (the buy side) or the best bid.
  virtual bool pricesFromOffer() const { return entrustKind().buy; }
  // Shows the maximum quantity of an answer (none: "-" and 0).
  void showAvailable(const std::optional<std::string>& amount);
  // The order of the form as it stands.
  WTEntrustOrder orderOfForm() const;
  // Success: the form emptied, the contract number with `button` in an alert tagged `tag`; a
  // failure keeps the form.
  void showOrderResult(const std::optional<std::string>& entrustNumber, const std::string& button,
                       int64_t tag = kSuccessTag);
  void showOrderFailure(const std::string& text);

 private:
  std::shared_ptr<WTGridView> stockTop10GridView_;
};

class WTMarginEntrustBuyController : public WTMarginPositionEntrustController {
  FND_CLASS(WTMarginEntrustBuyController)

 public:
  void requestAvailableAmount() override;
  void submitEntrust() override;
  void requestEntrust(bool suitable);

 protected:
  const char* amountPlaceholder() const override { return "买入量"; }
  const char* availablePrefix() const override { return "可买"; }
};

class WTMarginEntrustSellController : public WTMarginPositionEntrustController {
  FND_CLASS(WTMarginEntrustSellController)

 public:
  WTMarginEntrustSellController() { setBusSellType(1); }
  void requestAvailableAmount() override;
  void submitEntrust() override;
  void requestEntrust();

 protected:
  const char* amountPlaceholder() const override { return "卖出量"; }
  const char* availablePrefix() const override { return "可卖"; }
};

// The financing buy (kind "1") and the short sale (kind "2") of 12026.
class WTLeveragedEntrustController : public WTMarginPositionEntrustController {
  FND_CLASS(WTLeveragedEntrustController)

 public:
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void applyJumpArguments(const fnd::Value& arguments) override;
  void requestAvailableAmount() override;
  void submitEntrust() override;
  // The confirmation ("取消", "确定"): the financing buy's "买入确认"; the others' (the short sale
  // and the repayments by trade) titled by their side, "卖出确认" or "买入确认".
  void showBuyConfirmDialog(const std::string& text);
  void showSellConfirmDialog(const std::string& text);
  void requestEntrust();

  // The margin trade kind of 12124 and 12026: "1" financing buy, "2" short sale, "3" sell to
  // repay, "4" buy to return (busSellType 2-5).
  std::string marginTradeKind() const { return std::to_string(busSellType() < 2 ? 1 : busSellType() - 1); }
  bool repays() const { return busSellType() >= 4; }
  const std::string& externalStockCode() const { return externalStockCode_; }
  void setExternalStockCode(const std::string& v) { externalStockCode_ = v; }

 protected:
  const char* amountPlaceholder() const override { return entrustKind().buy ? "买入量" : "卖出量"; }
  const char* availablePrefix() const override { return entrustKind().buy ? (repays() ? "可买" : "可融") : "可卖"; }
  // All start from the best offer but the sale that repays, from the best bid.
  bool pricesFromOffer() const override { return busSellType() != 4; }

 private:
  std::string externalStockCode_;
};

class WTLeveragedBuyController : public WTLeveragedEntrustController {
  FND_CLASS(WTLeveragedBuyController)

 public:
  WTLeveragedBuyController() { setBusSellType(2); }
};

class WTLeveragedSellController : public WTLeveragedEntrustController {
  FND_CLASS(WTLeveragedSellController)

 public:
  WTLeveragedSellController() { setBusSellType(3); }
};

// Repayment by trade: "卖券还款" sells collateral to repay financing (busSellType 4, kind "3",
// from the best bid), "买券还券" buys securities to return borrowed ones (busSellType 5, kind
// "4"); segment 1 marked; the limit row shows "需还" with the debt of the 12124 answer (1568) and
// no limits; the confirmation has no warning line; success says "返回".
class WTSellStockPayMoneyController : public WTLeveragedEntrustController {
  FND_CLASS(WTSellStockPayMoneyController)

 public:
  WTSellStockPayMoneyController() { setBusSellType(4); }
};

class WTBuyStockPayStockController : public WTLeveragedEntrustController {
  FND_CLASS(WTBuyStockPayStockController)

 public:
  WTBuyStockPayStockController() { setBusSellType(5); }
};

namespace WTMarginEntrustPages {
// The list a lost order answer points to.
inline constexpr char kCancelListName[] = "撤单";
}  // namespace WTMarginEntrustPages

void registerMarginEntrustPages(fnd::ClassRegistry& registry);

}  // namespace yrk
