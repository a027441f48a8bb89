#pragma once
// The structured-fund trade pages under the four-item bar ("买入", "卖出", "撤单", "查询"):
//
// - StrFundQuickJumpViewController: the bar (segmentedView of 99 buttons, 30 high) at the top; a
//   tap pushes (not animated) the buy, sell, cancel page or the query menu unless this page's
//   title is the item's; when one of these pages appears, the others of another class are taken
//   off the navigation stack.
// - StrFundEntrustBaseController: the order form on the order-form base (WTOrderFormBase.h; left column, 185 wide from y 40: shareholder,
//   code and name, price, the limit-down and limit-up labels ("--" until quoted; a tap sets the
//   price), the available quantity, the quantity, quantity x price, the submit button) and the
//   price ladder at (200, 40), 185 high: the five asks ("卖5" to "卖1") over the five bids ("买1"
//   to "买5"), so the ask the buy page proposes is on screen; a tapped level sets the price. It
//   follows the code as the stock order pages do (six characters look it up with 11102, a quote
//   refresh every 5 s while in front); another shareholder account picked in the box asks the
//   available quantity again. It checks
//   the form ("无股东账号信息，不能下单", "请输入股票代码", "请输入委托价格", "请输入数量",
//   "股票代码必须为完整6位") and leaves four hooks: setEntrustPrice, requestAvailableAmount,
//   submitEntrust, requestHoldList (also the navigation bar's refresh button).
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

#include "QVEntrustPriceView.h"
#include "TradeStructuredFundModel.h"
#include "UIKit/AlertView.h"
#include "WTGridView.h"
#include "WTOrderFormBase.h"
#include "WTPositionListView.h"
#include "WTSegmentViews.h"
#include "WTViewBaseController.h"
#include "YRKPageJumpServices.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class TRDPackageListData;

class StrFundQuickJumpViewController : public WTViewBaseController,
                                       public segmentedViewDelegate,
                                       public YRKJumpArgumentsReceiver {
  FND_CLASS(StrFundQuickJumpViewController)

 public:
  static constexpr const char* kItems[4] = {"买入", "卖出", "撤单", "查询"};
  static constexpr const char* kPages[4] = {"StrFundEntrustBuyController", "StrFundEntrustSellController",
                                            "StrFundWithdrawController", "StrFundSearchMenuController"};

  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void toolbarAction(ui::Button& button) override;
  void applyJumpArguments(const fnd::Value& arguments) override;

  const std::shared_ptr<segmentedView>& segmentedControl() const { return segmentedControl_; }
  const std::string& stockCode() const { return stockCode_; }
  void setStockCode(const std::string& code) { stockCode_ = code; }
  int64_t busSellType() const { return busSellType_; }
  void setBusSellType(int64_t type) { busSellType_ = type; }

 protected:
  std::string stockCode_;
  int64_t busSellType_ = 0;

 private:
  std::shared_ptr<segmentedView> segmentedControl_;
};

extern template class WTOrderFormBase<StrFundQuickJumpViewController>;
extern template class WTQuotedOrderForm<StrFundQuickJumpViewController>;

class StrFundEntrustBaseController : public WTQuotedOrderForm<StrFundQuickJumpViewController>,
                                     public QVEntrustPriceViewDelegate,
                                     public ComboxViewDelegate {
  FND_CLASS(StrFundEntrustBaseController)

 public:
  void init() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;

  void stopEditing(const fnd::Notification& notification) override;
  void clearView(bool clearCode) override;
  void selectPrice(const std::string& price) override { WTQuotedOrderForm::selectPrice(price); }
  void comboxViewDidSelectRowAtIndex(ComboxView& box, int32_t row) override;

  virtual void requestHoldList() {}

  const std::shared_ptr<ui::Button>& lowPriceVal() const { return lowPriceVal_; }
  const std::shared_ptr<ui::Button>& highPriceVal() const { return highPriceVal_; }
  const std::shared_ptr<UpdownTextField>& amountField() const { return amountField_; }
  const std::shared_ptr<ui::Label>& availableAmountLabel() const { return availableAmountLabel_; }
  const std::shared_ptr<ui::Label>& entrustAmountLabel() const { return entrustAmountLabel_; }
  const std::shared_ptr<ui::Label>& moneyLabel() const { return moneyLabel_; }
  const std::shared_ptr<ui::Button>& submitBtn() const { return submitBtn_; }
  const std::shared_ptr<QVEntrustPriceView>& entrustPriceView() const { return entrustPriceView_; }
  const TradeStructuredFundModel& fundModel() const { return *fundModel_; }
  const std::shared_ptr<WTPositionListView>& stockGridView() const { return stockGridView_; }
  // The confirmation's text: name, quantity, price, the first warning that applies (price above
  // the limit-up shown, below the limit-down shown, quantity above availableAmount), "是否交易？".
  std::string confirmationWith(const char* aboveLimitUp, const char* belowLimitDown, const char* aboveMaximum) const;
  // The positions (12902) under the form, grouped by family.
  void requestPageData(int64_t start, int64_t num);

 protected:
  void updateMoney();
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
  // The ladder and the limit prices of a quote.
  void showQuote(const TRDPackageData11102& data, int32_t digits) override;
  void updateOrderAmount() override { updateMoney(); }

 private:
  std::shared_ptr<ui::Button> lowPriceVal_, highPriceVal_;
  std::shared_ptr<ui::Label> availableAmountLabel_, entrustAmountLabel_, moneyLabel_;
  std::shared_ptr<UpdownTextField> amountField_;
  std::shared_ptr<ui::Button> submitBtn_;
  std::shared_ptr<QVEntrustPriceView> entrustPriceView_;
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
