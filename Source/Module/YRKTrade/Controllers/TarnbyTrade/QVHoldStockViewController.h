#pragma once
// QVHoldStockViewController: the affiliated broker's positions page ("持仓", bar button 3), from
// the main menu's "持仓" icon and the quick-jump bar; openers set nothing.
//
// Layout (W, H the screen's size, S the status bar's height): the capital view (HoldView) at
// (10, 35, W - 20, 160); the positions from y 200 to H - 44 - S: a list (WTPositionListView, a
// tap opens a row's "买入", "卖出", "行情"), or, for a login of a listed top brokerage that is
// neither the affiliated nor the named outside one (decided once, when the page loads), the grid
// of header key "11147" in the top-brokerage style with the operation bar ("买入", "卖出", "行情")
// shown under a tapped row on a transparent cover of the window (tag 2313) that a tap outside
// the bar puts away. The navigation bar's refresh button.
//
// Each appearance, the refresh button and an automatic re-login while shown ask the capital
// (11104, with the progress display): one record per currency (1028; of several of a currency
// a later one marked 1415 "1" replaces the first), shown by the capital view; then the positions
// (11146 from 0, count 0: all the server holds), largest market value (1065) first (a later of
// equal values first) when the header of "11147" has a 1065 column, else in the server's order;
// kept as the run's positions (the data manager's HoldStockList), which also fill the list when
// the page is built, and, when a reply holds every position (not a later page of the grid), in the
// offline position book, which then asks today's deals. A failed capital request is not shown and the positions are asked all the
// same; a failed positions request shows its text and keeps the rows.
//
// A row's "买入" (usage 1350) and "卖出" (1351) push the buy or sell page with the row's code;
// "行情" opens the stock page with the code behind its exchange (SZ for a first digit 0-4, else
// SH). The capital view's "银证转账" opens the bank transfer menu.
//
// On the open trading platform channel (QVPlatformChannel.cpp): the capital "balancefast_qry"
// (every currency; a record per "money_type"), then the positions "stockposition_qry" in the
// list whatever the layout, by "market_value" (QVEntrustPositionsPage::hsyQueueData), the sum of
// their "income_balance" ("%0.3f") the renminbi profit. Failures show nothing (an expired token
// asks for a new login); the positions are asked after the capital whatever its answer. A row's
// codes are "stock_code" and "stock_name"; "行情" takes the exchange of "exchange_type" (1 SH, 2 SZ).
// On the broker HTTP gateway channel (YunLoginType 2) the capital is 600120 and the positions
// 600200, in the gateway's keys (SECU_CODE, SECU_NAME, MKT_VAL, ...); they always fill the list
// (the grid's columns name the trade protocol's fields), a failed request shows nothing, and a
// row's "行情" puts the exchange of its MARKET before the code (0/2 SZ, 1/3 SH).
// Main thread; answers do nothing once the page is gone.

#include <cstdint>
#include <memory>
#include <string>

#include "HoldView.h"
#include "TradeQueryModel.h"
#include "UIKit/Button.h"
#include "WTGridView.h"
#include "WTPositionListView.h"
#include "WTSubMenus.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class QVHoldStockViewController : public WTQuickJumpViewController,
                                  public WTPositionActionDelegate,
                                  public HoldViewDelegate,
                                  public WTGridViewDelegate {
  FND_CLASS(QVHoldStockViewController)

 public:
  static constexpr char kTitle[] = "持仓";
  static constexpr int64_t kCoverTag = 2313;
  static constexpr double kBarRest = -50;
  static constexpr int32_t kPageSize = 15;

  void init() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void reloadDataAfterAutoLogin() override;
  bool implementsReloadDataAfterAutoLogin() const override { return true; }

  void RefreshAction() { requestCapital(); }
  void requestCapital();
  void loadCapitalData();
  void requestPageDataNum(int32_t start, int32_t count) override;
  void positionActionData(int32_t action, const fnd::Value& record) override;
  void gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) override;
  void btnAction(const ui::Button& button);
  void dismiss();
  void BankTransferAction() override;

  // The stock page code of a position's code: "SZ" for a first digit 0-4, else "SH".
  static std::string quoteCode(const std::string& code);
  // The sum of the platform's positions' "income_balance" as the renminbi profit shows it.
  static std::string platformProfitText(const fnd::Value& records);
  // The stock page code of a gateway position: "SZ" for MARKET 0 or 2, "SH" for 1 or 3, else
  // the bare code.
  static std::string gatewayQuoteCode(const fnd::Value& record);

  const fnd::Value& capitalDict() const { return capitalDict_; }
  const std::shared_ptr<HoldView>& holdInfoView() const { return holdInfoView_; }
  const std::shared_ptr<WTPositionListView>& stockGridView() const { return stockGridView_; }
  const std::shared_ptr<WTGridView>& stockTop10GridView() const { return stockTop10GridView_; }
  const std::shared_ptr<ui::View>& operationView() const { return operationView_; }
  int32_t selectRow() const { return selectRow_; }

 private:
  bool isGrid() const { return stockTop10GridView_ != nullptr; }
  void showPositions(const fnd::Value& ordered, int32_t totalCount);
  // Opens the buy (0) or sell (1) page for a code.
  void openOrderPage(int32_t busSellType, const std::string& code);
  void openQuote(const std::string& name, const std::string& code);
  void requestPlatformCapital();
  void requestPlatformPositions();
  void openQuoteOf(const std::string& name, const std::string& marketCode);
  // ---- the broker HTTP gateway (QVHoldStockGateway.cpp) ----
  // The capital (600120, "0"): every record filed under "0", the last one shown; then the
  // positions, also after a failure.
  void requestJZYCapital();
  // The positions (600200) in the list, largest market value (MKT_VAL) first; a failure keeps
  // the rows.
  void requestJZYPositions();
  void openGatewayQuote(const fnd::Value& record);

  std::shared_ptr<TradeQueryModel> queryModel_;
  std::shared_ptr<HoldView> holdInfoView_;
  std::shared_ptr<WTPositionListView> stockGridView_;
  std::shared_ptr<WTGridView> stockTop10GridView_;
  std::shared_ptr<ui::View> operationView_;
  fnd::Value capitalDict_ = fnd::Value::dictionary();
  int32_t selectRow_ = -1;
};

void registerQVHoldStockPages(fnd::ClassRegistry& registry);

}  // namespace yrk
