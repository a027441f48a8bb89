#pragma once
// The structured-fund trade pages under the four-item bar ("买入", "卖出", "撤单", "查询"):
//
// - StrFundQuickJumpViewController: the bar (segmentedView of 99 buttons, 30 high) at the top; a
//   tap records its operation (1350 buy, 1351 sell, 1352 cancel; none for the queries) and pushes
//   (not animated) the buy or sell page (with its busSellType), the cancel page or the query menu
//   unless this page's title is the item's. Once one of these pages has appeared, the others of
//   another class are taken off the navigation stack (removeToRootView); pages outside the
//   family stay.
// - StrFundEntrustBaseController: the order form with the market's five levels beside it
//   (WTMarketLevelsForm.h; identifiers "StrFund" + the form's names, the order value
//   "StrFundMoney"): the shareholder account box hidden (chosen by the quote's market), from the
//   top code ("股票代码", the standard keyboard) and name, price stepper, "跌停:" / "涨停:" under their buttons, the quantity with the position
//   keypad and the available quantity over its right part, the order value ("￥%0.3f"), the
//   submit button; the side colour from busSellType (0 buy red, 1 sell blue). A full code asks
//   the quote (11102); its price unit sets the decimals and the step (no static data is asked),
//   then the five levels (2940, the account type's prefix "SZ", "SH" or none before the code)
//   follow, again every 5 s while a form of the family is in front. Each levels answer with sell
//   levels (setpriceSynchronousWithHQ) offers the default price to an empty price field when the
//   quote has its levels (setEntrustPrice), rewrites the limits from the quote when they differ,
//   and while the available quantity is empty takes the quote's account type, picks its
//   shareholder account and asks the quantity (requestAvailableAmount). The checks are the stock
//   form's ("无股东账号信息，不能下单", "请输入股票代码", "请输入委托价格", "请输入数量",
//   "股票代码必须为完整6位"). Clearing also forgets the handed-over price (wtfastPrice,
//   tradePrice); leaving forgets every quick-trade hand-over (wtfastCode, wtfastType, wtfastPrice,
//   tradePrice). Hooks: setEntrustPrice, requestAvailableAmount, submitEntrust, requestHoldList
//   (also the navigation bar's refresh button). The levels show the five asks ("卖5" to "卖1") over
//   the five bids ("买1" to "买5"), both on screen at 375 wide; a tapped level sets the price.
//   Another shareholder account picked in the box asks the available quantity again.
// - StrFundEntrustBuyController ("买入", item 0): the default price (ask 1, else latest, else
//   previous close; a handed-over wtfastPrice first), the maximum quantity (11110, "可买%@股" or
//   "可买-股"), the confirmation "买入确认" with at most one warning (above limit-up, below
//   limit-down, above the maximum), the order 12906 (kind 4); under the form the structured
//   positions (12902) grouped by family; a tapped position fills its own code (1090). A refused
//   order shows the broker's text and keeps the form; an order whose answer was lost says its
//   outcome is unknown (look it up under "撤单"), keeps the form and is never sent again by itself.
// - StrFundEntrustSellController ("卖出", item 1): the sell colours; the default price (bid 1,
//   else latest, else previous close; a handed-over wtfastPrice first), the sellable quantity
//   (11146 of the account and code, count 20: "可卖%@股", or "可卖-股" and 0 without a 1061), the
//   confirmation "卖出确认" with at most one warning (above limit-up, below limit-down, above the
//   sellable quantity), the order 12906 (kind 5). The form empties as the order goes; a failure
//   empties it again and shows its text; a success shows the contract number ("确认"). The
//   positions under the form as on the buy page.
// - StrFundWithdrawController ("撤单", item 2): today's cancellable orders (12912, flag "1") in a
//   grid of header key "12913"; a tapped order shows "详细信息" with "撤单", which cancels it
//   (12910 with its 1042 and 1800); the answer's 1208 in "提示信息" whose button reloads the list.
//   A refusal shows the broker's text; a lost answer says the outcome is unknown (it may have
//   been cancelled) and nothing is sent again.
//
// Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "TradeStructuredFundModel.h"
#include "UIKit/AlertView.h"
#include "WTGridView.h"
#include "WTMarketLevelsForm.h"
#include "WTPositionListView.h"
#include "WTSegmentViews.h"
#include "WTViewBaseController.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class TRDPackageListData;

class StrFundQuickJumpViewController : public WTViewBaseController, public segmentedViewDelegate {
  FND_CLASS(StrFundQuickJumpViewController)

 public:
  static constexpr const char* kItems[4] = {"买入", "卖出", "撤单", "查询"};
  static constexpr const char* kPages[4] = {"StrFundEntrustBuyController", "StrFundEntrustSellController",
                                            "StrFundWithdrawController", "StrFundSearchMenuController"};
  // The operations recorded for the items (0: none).
  static constexpr int64_t kOperations[4] = {1350, 1351, 1352, 0};

  void loadUIData() override;
  void viewDidAppear(bool animated) override;
  void toolbarAction(ui::Button& button) override;
  // Takes the family's pages of another class than `keep`'s off the navigation stack.
  void removeToRootView(const ui::ViewControllerPtr& keep);

  const std::shared_ptr<segmentedView>& segmentedControl() const { return segmentedControl_; }

 private:
  std::shared_ptr<segmentedView> segmentedControl_;
};

extern template class WTOrderFormBase<StrFundQuickJumpViewController>;
extern template class WTQuotedOrderForm<StrFundQuickJumpViewController>;
extern template class WTMarketLevelsForm<StrFundQuickJumpViewController>;

class StrFundEntrustBaseController : public WTMarketLevelsForm<StrFundQuickJumpViewController>,
                                     public ComboxViewDelegate {
  FND_CLASS(StrFundEntrustBaseController)

 public:
  void init() override;
  void loadUIData() override;
  void viewWillDisappear(bool animated) override;
  void setpriceSynchronousWithHQ() override;

  const std::shared_ptr<ui::Label>& lowPriceVal() const { return downLimitLabel(); }
  const std::shared_ptr<ui::Label>& highPriceVal() const { return upLimitLabel(); }
  void comboxViewDidSelectRowAtIndex(ComboxView& box, int32_t row) override;
  const TradeStructuredFundModel& fundModel() const { return *fundModel_; }
  const std::shared_ptr<WTPositionListView>& stockGridView() const { return stockGridView_; }
  // The confirmation's text: name, quantity, price, the first warning that applies (price above
  // the limit-up shown, below the limit-down shown, quantity above availableAmount), "是否交易？".
  std::string confirmationWith(const char* aboveLimitUp, const char* belowLimitDown, const char* aboveMaximum) const;
  // The positions (12902) under the form, grouped by family.
  void requestPageData(int64_t start, int64_t num);

 protected:
  WTMarketLevelsFrames levelsFrames(double screenWidth) const override;
  bool buySide() const override { return busSellType() == 0; }
  // The decimals are the quote's price unit: no static data is asked.
  void sendStaticDataRequest(const std::string& marketCode) override;
  void clearHandOvers() override;
  // The position list under the ladder; the page its delegates.
  void loadPositionList(const std::shared_ptr<SportsLotteryAccordionViewDelegate>& accordion,
                        const std::shared_ptr<WTPositionActionDelegate>& actions);
  // A tapped position: the form emptied, its code (1090) looked up.
  void positionTapped(const ui::IndexPath& modelIndexPath);
  // The default price of a quote: `preferred` (a level), else latest, else previous close, else
  // 0; a handed-over wtfastPrice first, taken once.
  void setDefaultPrice(const TRDPackageData11102& data, float preferred);

  std::string formProblem() const override;
  bool isFormOfFamily(const ui::ViewController& page) const override;
  void requestQuote(const std::string& code, TradeRequestHelper::TypedHandler<TRDPackageData11102> onQuote) override;

 private:
  std::shared_ptr<TradeStructuredFundModel> fundModel_;
  std::shared_ptr<WTPositionListView> stockGridView_;
};

class StrFundEntrustBuyController : public StrFundEntrustBaseController, public SportsLotteryAccordionViewDelegate,
                                    public WTPositionActionDelegate {
  FND_CLASS(StrFundEntrustBuyController)

 public:
  static constexpr char kAboveLimitUp[] = "买入的价格高于涨停价,交易可能不会成功!\n";
  static constexpr char kBelowLimitDown[] = "买入的价格低于跌停价,交易可能不会成功!\n";
  static constexpr char kAboveMaximum[] = "买入数量大于最大可买,交易可能不会成功!\n";

  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void reloadDataAfterAutoLogin() override;
  void requestHoldList() override;
  void setEntrustPrice(const TRDPackageData11102& data) override;
  void requestAvailableAmount() override;
  void submitEntrust() override;
  // The confirmation's text (name, quantity, price, the first warning that applies, "是否交易？").
  std::string confirmationText() const;
  void requestEntrust();
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;
  // The reply of an order: an error message keeps the form (tag 2, "返回" / "确定"); else the
  // contract number (tag 3) and the form emptied.
  void orderAnswered(const TRDPackageListData& reply);
  void accordionViewDoWithNoExpandAtCellIndexPathModelIndexPath(YRKLTSportsLotteryAccordionView&,
                                                                 YRKLTSportsLotteryAccordionCell& cell,
                                                                 const ui::IndexPath&, const ui::IndexPath& mip) override;
};

class StrFundEntrustSellController : public StrFundEntrustBaseController, public SportsLotteryAccordionViewDelegate,
                                     public WTPositionActionDelegate {
  FND_CLASS(StrFundEntrustSellController)

 public:
  // A sell form draws in the sell colours unless its opener says otherwise.
  StrFundEntrustSellController() { setBusSellType(1); }
  static constexpr char kAboveLimitUp[] = "卖出的价格高于涨停价,交易可能不会成功!\n";
  static constexpr char kBelowLimitDown[] = "卖出的价格低于跌停价,交易可能不会成功!\n";
  static constexpr char kAboveMaximum[] = "卖出数量大于最大可卖,交易可能不会成功!\n";

  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void reloadDataAfterAutoLogin() override;
  void requestHoldList() override;
  void setEntrustPrice(const TRDPackageData11102& data) override;
  void requestAvailableAmount() override;
  void submitEntrust() override;
  std::string confirmationText() const;
  void requestEntrust();
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;
  void accordionViewDoWithNoExpandAtCellIndexPathModelIndexPath(YRKLTSportsLotteryAccordionView&,
                                                                 YRKLTSportsLotteryAccordionCell& cell,
                                                                 const ui::IndexPath&, const ui::IndexPath& mip) override;
};

class StrFundWithdrawController : public StrFundQuickJumpViewController,
                                  public WTGridViewDelegate,
                                  public ui::AlertViewDelegate {
  FND_CLASS(StrFundWithdrawController)

 public:
  ~StrFundWithdrawController() override;
  void init() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void requestPageDataNum(int32_t position, int32_t count) override;
  void gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) override;
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;
  void processStockWithdrawals();
  // What a cancellation whose answer was lost says: it may have gone through.
  static std::string unknownCancellationText(const std::string& reason);

  const std::shared_ptr<WTGridView>& stockGridView() const { return stockGridView_; }
  const std::string& headerKey() const { return headerKey_; }

 private:
  std::shared_ptr<TradeStructuredFundModel> fundModel_;
  std::shared_ptr<WTGridView> stockGridView_;
  std::string headerKey_;
  std::vector<std::shared_ptr<ui::AlertView>> dialogs_;
};

void registerStrFundTradePages(fnd::ClassRegistry& registry);

}  // namespace yrk
