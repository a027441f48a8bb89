#pragma once
// The affiliated broker's order pages on the order form (QVEntrustBaseController):
// QVEntrustBuyController ("买入", bar button 0) and QVEntrustSellController ("卖出", button 1).
// Openers set busSellType (0 / 1) and may set stockCode (the menu, the positions page, the
// quick-jump bar, page jumps).
//
// Under the form (from the bottom of the five levels + 10, full width, down to the bar) the
// account's positions: a list of rows (WTPositionListView with rows that never open), or, for a
// login of a listed top brokerage that is neither the affiliated nor the named outside one
// (decided once, when the page loads), the grid of header key "11147" in the top-brokerage
// style. Positions (11146 from the start position, count 0: all the server holds from there)
// come largest market value (1065) first, a later of equal values first, when the header of
// "11147" has a 1065 column, else in the server's order. Every appearance and the refresh button
// reload them; each list reply also asks the form's quote again. A reply that holds every
// position goes into the offline position book, which then asks today's deals (a later page of
// the grid does not: the book takes it for the whole holdings). A tapped row clears the form,
// puts the row's code (1036) in and asks its quote. A failed position request shows its text.
//
// Default price: buy the ask 1 of the price record (sell: the bid 1), else its latest price,
// else its previous close (each only above 0), else empty; a quick-trade hand-over price
// (wtfastPrice) wins, and the hand-overs are then emptied.
//
// Available quantity (account, six-digit code, price and account type known): buy, 11110
// ("可买%@股" of 1061, "可买-股" and 0 without one); sell, the holdings of the chosen shareholder
// account and code (11146, 0, 20): the first one's 1061 ("可卖%@股", "可卖-股" and 0 without one).
//
// Submit: the form check, then "买入确认" / "卖出确认" with "股东账号：", "股票名称：", "委托数量：",
// "委托价格：" lines, at most one warning (price above the limit-up label, below the limit-down
// label, quantity above the available quantity; "--" counts as 0) and "是否交易？", buttons "取消"
// (keeps the form) and "确定". The order (11116; side, the chosen row's account type and
// shareholder account, the price record's exchange code, the code, price, trade unit "1" and
// quantity):
// - buy sends 1396 "1" and 1515 "0". A broker's message (a suitability warning) shows with
//   "返回" (clears the form) and "确定", which sends the same order once more with 1396 "0" and
//   1515 "1". An entrust number: "委托请求提交成功。合同号为：<number>" with "确认", the form cleared;
// - sell sends 1396 "0" and 1515 "1"; its answer always shows the contract number with "返回",
//   the form cleared;
// - a refusal: its text in the trade alert; an order whose answer did not come (time-out, cut
//   connection, unreadable answer): its outcome is unknown and the page says so, pointing to
//   today's orders. Both keep the form, so nothing typed is lost; an order is never sent again
//   except by the user's "确定" on a broker's warning.
// The open trading platform channel (QVPlatformChannel.cpp): positions "stockposition_qry", ordered
// by "market_value" (a later of equal values first); the available quantity "almostbuy_qry" at
// the price (sell "stockcode_enter") of the product code, "可买%@股" of its "enable_amount"; the
// order "entrust_enter" (entrust_bs "1" buy, "2" sell, entrust_prop "0", the exchange type of
// the product code, the code, price and quantity): "委托请求提交成功。合同号为：<entrust_no>" with
// "确认", the form cleared and the positions reloaded. A refusal shows the platform's text
// ("error_info", else "error_description"; an expired token asks for a new login) and keeps the
// form; an answer that cannot be read, a transport failure or no answer within the platform's
// time-out leaves the outcome unknown, said so, and nothing is sent again.
//
// On the broker HTTP gateway channel (YunLoginType 2; QVEntrustGateway.cpp): the available
// quantity is the gateway's maximum (600130 with the market type of the security, "0B" / "0S",
// the code and the price; "TRD_QTY"); the order is 600140 with the same side and market, the
// code, price and quantity, answered with its "ORDER_ID" as the contract number ("确认", the form
// cleared); a refusal shows the gateway's text (an expired "SESSION" asks for a new login) and a
// lost answer the unknown outcome, both over the kept form; the positions (600200) always fill
// the list, largest MKT_VAL first, and a row's tap takes its SECU_CODE.
// Main thread; answers do nothing once the page is gone.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "QVEntrustBaseController.h"
#include "WTGridView.h"
#include "WTPositionListView.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

// What the two order pages share under the form: the positions and the order's answers.
class QVEntrustPositionsPage : public QVEntrustBaseController,
                               public SportsLotteryAccordionViewDelegate,
                               public WTPositionActionDelegate,
                               public WTGridViewDelegate {
  FND_CLASS(QVEntrustPositionsPage)

 public:
  static constexpr int32_t kPageSize = 15;
  static constexpr int64_t kConfirmTag = 1;

  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void reloadDataAfterAutoLogin() override;
  void setEntrustPrice(const TRDPackageData11102& data) override;
  void submitEntrust() override;
  void requestHoldList() override { requestPageDataNum(0, kPageSize); }
  // Loads the positions (the start position; the count is not sent).
  void requestPageDataNum(int32_t start, int32_t count) override;
  void accordionViewDoWithNoExpandAtCellIndexPathModelIndexPath(YRKLTSportsLotteryAccordionView& view,
                                                                 YRKLTSportsLotteryAccordionCell& cell,
                                                                 const ui::IndexPath& indexPath,
                                                                 const ui::IndexPath& modelIndexPath) override;
  void gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) override;

  // The confirmation text of the form as it stands.
  std::string confirmationText() const;
  // The rows as listed: by market value when the header of "11147" has its column.
  static fnd::Value queueData(const fnd::Value& records);
  // The platform's rows by "market_value", largest first, a later of equal values first.
  static fnd::Value hsyQueueData(const fnd::Value& records);
  // "1" for a product code ending in "SS", "2" for "SZ" (nine characters with a "."), else "".
  static std::string getExchangeType(const std::string& productCode);
  // Whether the login asks for the grid (a listed top brokerage, not the affiliated or the named one).
  static bool wantsGrid();

  const std::shared_ptr<WTPositionListView>& stockGridView() const { return stockGridView_; }
  const std::shared_ptr<WTGridView>& stockTop10GridView() const { return stockTop10GridView_; }

 protected:
  // Side texts.
  virtual const char* sideTitle() const { return isBuySide() ? "买入" : "卖出"; }
  virtual const char* confirmTitle() const { return isBuySide() ? "买入确认" : "卖出确认"; }
  // Shows an order's failure (keeps the form).
  void showOrderFailure(const std::string& text);
  // The form's order as it stands.
  WTEntrustOrder orderOfForm() const;
  // The available-quantity line: "<prefix>%@股" or "<prefix>-股".
  void showAvailable(const char* prefix, const std::optional<std::string>& amount);
  bool readyForAvailable() const;

  // ---- the open trading platform channel ----
  void requestPlatformPositions();
  void requestPlatformAvailable();
  // The form's order; the success notice with `tag` and its button "确认".
  void sendPlatformOrder(int64_t successTag);
  // ---- the broker HTTP gateway (QVEntrustGateway.cpp) ----
  // The maximum quantity of the side (600130): "可买%@股" / "可卖%@股", "-" and 0 without one.
  void requestJZYAvailableAmount();
  // The order of the side (600140): its contract number ("确认", tag 3) and the form cleared;
  // a refusal's text, or for a lost answer the unknown outcome, over the kept form.
  void submitJZYOrder();
  // The positions (600200), largest market value (MKT_VAL) first.
  void requestJZYPositions();

 private:
  std::shared_ptr<WTPositionListView> stockGridView_;
  std::shared_ptr<WTGridView> stockTop10GridView_;
};

class QVEntrustBuyController : public QVEntrustPositionsPage {
  FND_CLASS(QVEntrustBuyController)

 public:
  static constexpr int64_t kWarningTag = 2;
  static constexpr int64_t kSuccessTag = 3;

  void requestAvailableAmount() override;
  // first: the first sending (1396 "1", 1515 "0"); else the confirmed one after a warning.
  void requestEntrust(bool first);
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;

 protected:
  const char* sideTitle() const override { return "买入"; }
  const char* confirmTitle() const override { return "买入确认"; }

 private:
  void sendOrder(const WTEntrustOrder& order, bool first);
  std::optional<WTEntrustOrder> lastOrder_;
};

class QVEntrustSellController : public QVEntrustPositionsPage {
  FND_CLASS(QVEntrustSellController)

 public:
  static constexpr int64_t kSuccessTag = 2;
  // The platform's success notice ("确认", as the buy page's).
  static constexpr int64_t kPlatformSuccessTag = 3;
  static constexpr int32_t kAmountQueryCount = 20;

  void init() override;

  void requestAvailableAmount() override;
  void requestEntrust();
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;

 protected:
  const char* sideTitle() const override { return "卖出"; }
  const char* confirmTitle() const override { return "卖出确认"; }
};

void registerQVEntrustPages(fnd::ClassRegistry& registry);

}  // namespace yrk
