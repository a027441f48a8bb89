#pragma once
// The stock order pages of an ordinary account on the trade protocol, on the order page base:
// WTEntrustBuyController ("委托买入") and WTEntrustSellController ("委托卖出"). Openers create one
// by its class name, set stockCode (six digits, or nothing) and push it.
//
// Default price (the price field empty and the quote has its levels): the opposite best price
// (buy: sell level one; sell: buy level one); when not above 0 the latest price, else the last
// close, else 0; a price handed over by the quick trade (wtfastPrice) wins once; printed with
// the security's decimals; the hand-over prices are then emptied.
//
// Maximum quantity: buy, 11110 once an account, a six-digit code, a price and the market's
// account type are known (exchange empty, available money "0", margin type "0", side empty):
// the field shows 1061. Sell, 11146 of the account and code (0, 20): the first record's 1061,
// "0" without one; asking shows the quote panel in place of the positions grid.
//
// Submit: the form check, then "买入确认" / "卖出确认" with "股东账号：", "股票名称：", "委托数量：",
// "委托价格：" lines, at most one warning (above the limit-up, below the limit-down, or over the
// maximum quantity; the first that applies) and "是否交易？", buttons "取消" and "确定".
//
// Order 11116 (side "0" buy / "1" sell, the picker's account type and shareholder account, the
// quote's exchange code, code, price, quantity, trade unit "1"): the buy page sends 1396 "1" and
// 1515 "0", the sell page 1396 "0" and 1515 "1". Answers:
// - an entrust number: the form is emptied and "委托请求提交成功。合同号为：<number>" shows with
//   "返回", which leaves the page;
// - buy, a message of the broker (a suitability warning): "返回" empties the form, "确定" sends
//   the same order once more, forced (1396 "0", 1515 "1"); the sell page shows no message;
// - a refusal (the broker's text, or the request layer's when the order was not sent, such as
//   while logged out): the text in the page's alert;
// - no answer (time-out, cut connection, an answer that cannot be read): the outcome is unknown
//   and the page says so, pointing to today's orders, and never claims the order placed.
//
// Mends: a refused or unanswered order keeps the form (both pages; the sell page no longer
// empties it before sending), so nothing typed is lost; an order refused while logged out
// reaches the page as a failure (the request layer answers it at once). Orders are never held
// back for a reconnect and never sent again except by the user's "确定" on a broker's warning.
//
// Sell page: the positions grid (header key "11147") under the form, first 15 positions on
// load, more by paging; a tapped position puts its code in and asks its quote. Clearing the
// form shows the grid again. A positions reply that holds every position of the logged-in
// account goes into the offline position book, which then asks today's deals; a page of a longer
// list does not, as the book would take it for the whole holdings.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "WTEntrustBaseController.h"
#include "WTGridView.h"

namespace yrk {

class WTEntrustBuyController : public WTEntrustBaseController {
  FND_CLASS(WTEntrustBuyController)

 public:
  static constexpr char kTitle[] = "委托买入";
  static constexpr int64_t kConfirmTag = 1;
  static constexpr int64_t kWarningTag = 2;
  static constexpr int64_t kSuccessTag = 3;

  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void setEntrustPrice(const TRDPackageData11102& data) override;
  void requestAvailableAmount() override;
  void submitEntrust() override;
  void showBuyConfirmDialog(const std::string& text);
  void requestEntrust(bool suitable);
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;

  // The confirmation text of the form as it stands.
  std::string confirmationText() const;

 private:
  void sendOrder(const WTEntrustOrder& order, bool suitable);
  std::optional<WTEntrustOrder> lastOrder_;
};

class WTEntrustSellController : public WTEntrustBaseController, public WTGridViewDelegate {
  FND_CLASS(WTEntrustSellController)

 public:
  static constexpr char kTitle[] = "委托卖出";
  static constexpr int64_t kConfirmTag = 1;
  static constexpr int64_t kSuccessTag = 2;
  static constexpr int32_t kAmountQueryCount = 20;

  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void setEntrustPrice(const TRDPackageData11102& data) override;
  void requestAvailableAmount() override;
  void submitEntrust() override;
  void showSellConfirmDialog(const std::string& text);
  void requestEntrust();
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;
  void clearView(bool clearCode) override;
  void requestPageDataNum(int32_t start, int32_t count) override;
  void gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) override;
  void reloadDataAfterAutoLogin() override;

  std::string confirmationText() const;
  const std::shared_ptr<WTGridView>& stockGridView() const { return stockGridView_; }

 private:
  std::shared_ptr<WTGridView> stockGridView_;
};

namespace WTEntrustPages {

// The text a page shows for an order whose answer did not come, pointing to the list where the
// order would show.
std::string unknownOutcomeText(const std::string& reason, const std::string& listName = "当日委托");
// Whether a failure text of the request layer means the order may have reached the broker.
bool isLostAnswer(const std::string& failureText);
// The confirmation's warning line for a side, or "" (price above the limit-up first, then below
// the limit-down, then the quantity over the maximum; empty values read as 0).
std::string warningLine(bool buy, const std::string& price, const std::string& highPrice, const std::string& lowPrice,
                        const std::string& amount, const std::string& maxAmount);
// The default price from a quote (see above) before the hand-over price and printing.
float defaultPrice(bool buy, const TRDPackageData11102& data);

}  // namespace WTEntrustPages

void registerEntrustPages(fnd::ClassRegistry& registry);

}  // namespace yrk
