#pragma once
// WTHKTradeAssetQueryController "资金股份": the assets of the Hong Kong broker account (list type
// 1601), opened by its trade menu. A box at the top holds the customer number, the account-view
// chooser (HKTradeAssets: overview, Hong Kong dollar, US dollar, renminbi) with the view's flag,
// and the money summary; under it the positions of the chosen view, largest market value first,
// each row opening "买入" / "卖出" (the order page with the code) and "行情" (the stock page: US
// codes after finding them on "NY" or "NS", the Hong Kong and mainland markets directly, other
// markets "该品种暂不支持行情分析界面").
//
// Each appearance asks the rates (15050), then the positions (15002, all), then the balance of
// the view: 15004 for the overview, 15052 for a currency; the refresh button and the chooser ask
// positions and balance. A failed rate request stops there; a failed position request keeps the
// old summary. A balance reply fills the summary only for the view that asked it: one that
// arrives after the user chose another view is dropped (its items would find no values).
// Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "HKTradeAssets.h"
#include "TradeRequestHelper.h"
#include "UIKit/AlertView.h"
#include "UIKit/ImageView.h"
#include "WTHKTradeAssetViews.h"
#include "WTHKTradeChooseTypeView.h"
#include "WTPositionListView.h"
#include "WTViewBaseController.h"
#include "YRKPageJumpServices.h"

namespace yrk {

class YRKSocketDataRequest;

class WTHKTradeAssetQueryController : public WTViewBaseController,
                                      public WTHKTradeChooseTypeViewDelegate,
                                      public WTHKTradeAssetsTableDataSource,
                                      public WTPositionActionDelegate,
                                      public YRKJumpArgumentsReceiver {
  FND_CLASS(WTHKTradeAssetQueryController)

 public:
  static constexpr char kTitle[] = "资金股份";
  static constexpr char kNoQuoteText[] = "该品种暂不支持行情分析界面";
  static constexpr int64_t kListType = 1601;

  WTHKTradeAssetQueryController();
  ~WTHKTradeAssetQueryController() override;

  int64_t listType() const { return listType_; }
  void setListType(int64_t type) { listType_ = type; }
  void applyJumpArguments(const fnd::Value& arguments) override;

  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void RefreshAction();
  void requestExchangeRate();
  void requestPageData(int32_t start, int32_t count);
  void requestAssetQueryDataAll();
  void requestAssetQueryData();
  // A balance reply (15004 / 15052) to a request made while view `asked` was chosen: it fills
  // the summary only while that view is still the chosen one.
  void takeOverviewBalance(int64_t asked, const fnd::Value& records);
  void takeCurrencyBalance(int64_t asked, const fnd::Value& records);
  void createAssetsTableTitles();
  void assetsViewShowData(const fnd::Value& dict);
  std::string assetsTableValueOfIdentifier(WTHKTradeAssetsTable& table, const std::string& key) override;
  void comboxViewDidSelectRowAtIndex(WTHKTradeChooseTypeView& view, int32_t row) override;
  void positionActionData(int32_t action, const fnd::Value& record) override;
  void requestUSAMarketData(const std::string& code);

  int64_t accountTypeSelectedIndex() const { return accountTypeSelectedIndex_; }
  const HKTradeCurrencyRate& currencyRate() const { return currencyRate_; }
  const fnd::Value& capitalDict() const { return capitalDict_; }
  const fnd::Value& AssetsData() const { return assetsData_; }
  const fnd::Value& originalArray() const { return originalArray_; }
  const std::string& totalMarketValue() const { return totalMarketValue_; }
  const std::string& totalProfitLoss() const { return totalProfitLoss_; }
  const std::shared_ptr<WTHKTradeChooseTypeView>& accountTypeView() const { return accountTypeView_; }
  const std::shared_ptr<ui::ImageView>& typeImageView() const { return typeImageView_; }
  const std::shared_ptr<WTHKTradeAssetsTable>& AssetsTable() const { return assetsTable_; }
  const std::shared_ptr<WTPositionListView>& stockGridView() const { return stockGridView_; }
  const std::shared_ptr<ui::AlertView>& lastAlert() const { return lastAlert_; }

 private:
  int64_t listType_ = 0;
  TradeRequestHelper tradeRequest_;
  std::shared_ptr<YRKSocketDataRequest> dataRequest_;
  std::shared_ptr<WTHKTradeChooseTypeView> accountTypeView_;
  int64_t accountTypeSelectedIndex_ = 0;
  std::shared_ptr<ui::ImageView> typeImageView_;
  std::shared_ptr<WTHKTradeAssetsTable> assetsTable_;
  fnd::Value capitalDict_ = fnd::Value::dictionary();
  fnd::Value assetsData_ = fnd::Value::dictionary();
  std::shared_ptr<WTPositionListView> stockGridView_;
  fnd::Value originalArray_ = fnd::Value::array();
  fnd::Value capitalArray_ = fnd::Value::array();
  fnd::Value exchangeRateArray_ = fnd::Value::array();
  HKTradeCurrencyRate currencyRate_;
  std::string totalMarketValue_, totalProfitLoss_;
  std::shared_ptr<ui::AlertView> lastAlert_;
};

}  // namespace yrk
