/*
 * Shows a list of positions under a box of asset figures, and opens order or quote pages from a
 * position. Each appearance asks for the exchange rate, its answer for the positions, and theirs
 * for the balance, because the figures of a single currency need both the rate and the position
 * totals. accountTypeSelectedIndex_ ties it together: it decides the filter, the kind of balance
 * request and the titles, and a balance asked for under another index is dropped. The box holds no
 * figures itself but fetches them by key from assetsData_ on reload.
 */
#include "WTHKTradeAssetQueryController.h"

#include <tuple>

#include "DLDataManagement.h"
#include "HKTradeUtils.h"
#include "MRDPackageData2939.h"
#include "TradeArtwork.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIViewController+HUD.h"
#include "WTDataHelper.h"
#include "WTMenuBases.h"
#include "YRKMarketDataInterface+Quote.h"
#include "YRKSocketDataRequest.h"
#include "YRKStockListItem.h"
#include "YRKStockPageEntry.h"
#include "YRKTradeDataInterface.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradeResponseDataBase.h"

namespace yrk {

namespace wt_hk_trade_asset_query {

namespace HUD = UIViewController_HUD;

constexpr gfx::Color kBlue = gfx::Color(0.45, 0.61, 0.98);

std::string accountNumber() {
  auto info = DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement().tradeLoginInfo();
  return info ? info->fields().accountID : std::string();
}

void openMinute(const std::string& code) {
  auto item = std::make_shared<YRKStockListItem>();
  item->setCode(code);
  item->setType(1);
  if (auto container = YRKTrendManager::trendForMinuteFrom(1)) container->resetWithStockListCurrentCode({item}, code);
}

}  // namespace wt_hk_trade_asset_query

namespace whtaq = wt_hk_trade_asset_query;

WTHKTradeAssetQueryController::WTHKTradeAssetQueryController()
    : dataRequest_(YRKDataRequest::create<YRKSocketDataRequest>()) {}

WTHKTradeAssetQueryController::~WTHKTradeAssetQueryController() {
  if (assetsTable_) assetsTable_->removeAllAssetsItems();
}

// Without "listType" the value stays as it was. Any value other than kListType stops
// requestPageData at its first line, so neither positions nor balance are asked for.
void WTHKTradeAssetQueryController::applyJumpArguments(const fnd::Value& arguments) {
  if (arguments["listType"]) listType_ = arguments["listType"].intValue();
}

void WTHKTradeAssetQueryController::loadUIData() {
  WTViewBaseController::loadUIData();
  setTitle(kTitle);
  const auto screen = ui::Screen::main().bounds();
  const double w = screen.width();
  auto self = sharedAs<WTHKTradeAssetQueryController>();

  auto box = std::make_shared<ui::View>(gfx::Rect{5, 5, w - 10, 135});
  box->setBackgroundColor(gfx::Color::white());
  box->layer()->setBorderWidth(0.5);
  box->layer()->setBorderColor(gfx::Color(0.29, 0.5, 0.96));
  box->setIdentifier("HKAssetsBox");
  const double b = box->bounds().width();
  box->addSubview(ui::makeLabel({0, 0, b / 4, 30}, gfx::Font::systemFont(15), whtaq::kBlue, "客户号:",
                                gfx::TextAlignment::Center));
  auto account = ui::makeLabel({b / 4, 0, b / 4, 30}, gfx::Font::systemFont(14), gfx::Color::black(),
                               whtaq::accountNumber());
  account->setAdjustsFontSizeToFitWidth(true);
  box->addSubview(account);
  // The image is centred in the eighth of the box between account number and chooser: with b 365
  // that strip runs from 182.5 to 228.125 and the image starts at 194.3125.
  typeImageView_ = std::make_shared<ui::ImageView>(gfx::Rect{b / 2 + (b / 8 - 22) / 2, 4, 22, 22});
  box->addSubview(typeImageView_);
  auto line = std::make_shared<ui::View>(gfx::Rect{0, 32, b, 1});
  line->setBackgroundColor(whtaq::kBlue);
  box->addSubview(line);
  assetsTable_ = std::make_shared<WTHKTradeAssetsTable>(gfx::Rect{0, 35, b, 105});
  assetsTable_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth);
  assetsTable_->setBackgroundColor(gfx::Color::white());
  assetsTable_->setDataSource(self);
  box->addSubview(assetsTable_);
  accountTypeView_ = WTHKTradeChooseTypeView::initWithFrame({b / 2 + b / 8, 0, 3 * b / 8 - 5, 30});
  accountTypeView_->setCellHeight(25);
  accountTypeView_->setListData(HKTradeAssets::accountViewTitles());
  accountTypeView_->setSelectedRow(static_cast<int32_t>(accountTypeSelectedIndex_));
  // Set after the starting row, so that selecting it above can't call back and start a request.
  accountTypeView_->setDelegate(self);
  accountTypeView_->textField()->setTextColor(gfx::Color(0.26, 0.23, 1));
  accountTypeView_->setIdentifier("HKAssetsAccountType");
  box->addSubview(accountTypeView_);
  view()->addSubview(box);

  stockGridView_ = WTPositionListView::create({0, 145, w, screen.height() - 145 - 44 - WTMenuBases::statusBarHeight()});
  stockGridView_->setHeaderViewClass(
      [](const gfx::Rect& frame) { return WTPositionHeaderView::make<WTHKTradeAssetHeaderView>(frame); });
  stockGridView_->setAccordionCellClass<WTHKTradeAssetCell>();
  stockGridView_->setActionDelegate(self);
  stockGridView_->setIdentifier("HKAssetsPositions");
  view()->addSubview(stockGridView_);
  // The chooser unfolds over the box's edge and the list.
  view()->bringSubviewToFront(box.get());

  // Weak, because the button belongs to the page: a strong capture would let the button keep its
  // own page alive.
  std::weak_ptr<WTHKTradeAssetQueryController> weak = self;
  setRefreshBarButton(*this, "HKAssetsRefresh", [weak] {
    if (auto page = weak.lock()) page->RefreshAction();
  });
  createAssetsTableTitles();
}

void WTHKTradeAssetQueryController::viewWillAppear(bool animated) {
  WTViewBaseController::viewWillAppear(animated);
  requestExchangeRate();
}

// Skips the exchange rate and works with the one kept from the last appearance.
void WTHKTradeAssetQueryController::RefreshAction() { requestPageData(0, 0); }

// The positions are asked from inside the answer so that currencyRate_ is in place before
// takeCurrencyBalance uses it. A reply that is not a list keeps the former rate, and the positions
// are asked all the same.
void WTHKTradeAssetQueryController::requestExchangeRate() {
  std::weak_ptr<WTHKTradeAssetQueryController> weak = sharedAs<WTHKTradeAssetQueryController>();
  tradeRequest_.send(*this, YRKTradeDataInterface::makeRequestHKTradExchangeRate(), TradeProgress::Shown,
                     [weak](const fnd::Value& reply) {
                       auto page = weak.lock();
                       if (!page) return;
                       if (reply.objectAs<TRDPackageListData>()) {
                         page->exchangeRateArray_ = TradeRequestHelper::rowsOf(reply).records;
                         page->currencyRate_ = HKTradeCurrencyRate::fromRecords(page->exchangeRateArray_);
                       }
                       page->requestPageData(0, 0);
                     });
}

// The request names no account view: the full answer is kept in originalArray_ and filtered by the
// view selected on arrival, so a change of view meanwhile needs no check here.
void WTHKTradeAssetQueryController::requestPageData(int32_t start, int32_t count) {
  if (listType_ != kListType) return;
  std::weak_ptr<WTHKTradeAssetQueryController> weak = sharedAs<WTHKTradeAssetQueryController>();
  tradeRequest_.requestRows(*this, YRKTradeDataInterface::makeRequestHKTradeQuery(start, count), TradeProgress::Shown,
                            [weak](const TradeRows& rows) {
                              auto page = weak.lock();
                              if (!page) return;
                              page->originalArray_ = rows.records;
                              const fnd::Value shown = HKTradeUtils::filterArrayScreeningAccrdingCodeType(
                                  page->originalArray_, page->accountTypeSelectedIndex_);
                              // The totals cover the filtered rows only and have to be set before
                              // the balance is asked, since takeCurrencyBalance reads them.
                              // std::tie relies on totals giving the profit first and the market
                              // value second.
                              std::tie(page->totalProfitLoss_, page->totalMarketValue_) = HKTradeAssets::totals(shown);
                              // Unfolded cells belong to the old rows, so they are cleared before
                              // the new data goes in.
                              page->stockGridView_->clearExpandCells();
                              page->stockGridView_->setDatas(HKTradeAssets::queueData(shown));
                              page->stockGridView_->reloadData();
                              if (page->accountTypeSelectedIndex_ == 0)
                                page->requestAssetQueryDataAll();
                              else
                                page->requestAssetQueryData();
                            });
}

void WTHKTradeAssetQueryController::requestAssetQueryDataAll() {
  std::weak_ptr<WTHKTradeAssetQueryController> weak = sharedAs<WTHKTradeAssetQueryController>();
  // Keeps the view this balance is requested for: with 0 kept here and 1 chosen before the answer,
  // takeOverviewBalance finds 0 != 1 and changes nothing.
  const int64_t asked = accountTypeSelectedIndex_;
  tradeRequest_.requestRows(*this, YRKTradeDataInterface::makeRequestHKTradeBalanceQuery(), TradeProgress::Shown,
                            [weak, asked](const TradeRows& rows) {
                              if (auto page = weak.lock()) page->takeOverviewBalance(asked, rows.records);
                            });
}

void WTHKTradeAssetQueryController::requestAssetQueryData() {
  std::weak_ptr<WTHKTradeAssetQueryController> weak = sharedAs<WTHKTradeAssetQueryController>();
  const int64_t asked = accountTypeSelectedIndex_;
  tradeRequest_.requestRows(*this, YRKTradeDataInterface::makeRequestHKTradeAssetsBalance(), TradeProgress::Shown,
                            [weak, asked](const TradeRows& rows) {
                              if (auto page = weak.lock()) page->takeCurrencyBalance(asked, rows.records);
                            });
}

// The titles are rebuilt before the values are shown because the rows ask for their values by the
// keys given there. The image is emptied, so no flag from a currency view stays beside the
// overview.
void WTHKTradeAssetQueryController::takeOverviewBalance(int64_t asked, const fnd::Value& records) {
  if (asked != accountTypeSelectedIndex_) return;
  capitalArray_ = records;
  capitalDict_ = HKTradeAssets::overviewDict(records);
  createAssetsTableTitles();
  if (typeImageView_) typeImageView_->setImage({});
  assetsViewShowData(capitalDict_);
}

// Besides the balance records it needs currencyRate_ from requestExchangeRate and the two totals
// from requestPageData, so it belongs at the end of that chain.
void WTHKTradeAssetQueryController::takeCurrencyBalance(int64_t asked, const fnd::Value& records) {
  if (asked != accountTypeSelectedIndex_) return;
  createAssetsTableTitles();
  capitalArray_ = records;
  capitalDict_ = HKTradeAssets::currencyDict(records, asked, currencyRate_, totalMarketValue_, totalProfitLoss_);
  assetsViewShowData(capitalDict_);
}

// The rows follow the selected view, each with its key as identifier, under which
// assetsTableValueOfIdentifier later finds the value. The old rows go first, or each call would
// add another set.
void WTHKTradeAssetQueryController::createAssetsTableTitles() {
  if (!assetsTable_) return;
  assetsTable_->removeAllAssetsItems();
  for (const auto& item : HKTradeAssets::items(accountTypeSelectedIndex_)) {
    auto cell = std::make_shared<WTHKTradeAssetsItem>(gfx::Rect{});
    cell->setIdentifier(item.key);
    cell->setTitle(std::string(item.title) + ":");
    assetsTable_->addItem(cell);
  }
}

void WTHKTradeAssetQueryController::assetsViewShowData(const fnd::Value& dict) {
  // Stored before the reload, which reads it back through assetsTableValueOfIdentifier.
  assetsData_ = dict;
  if (assetsTable_) assetsTable_->reloadData();
}

std::string WTHKTradeAssetQueryController::assetsTableValueOfIdentifier(WTHKTradeAssetsTable&, const std::string& key) {
  return WTDataHelper::recordText(assetsData_[key]);
}

// The index is set before the request, whose answer filters by it. The box keeps its old titles
// and figures until the balance arrives, and then both change together. A row outside the views
// has no flag and so no image.
void WTHKTradeAssetQueryController::comboxViewDidSelectRowAtIndex(WTHKTradeChooseTypeView& view, int32_t row) {
  if (&view != accountTypeView_.get()) return;
  accountTypeSelectedIndex_ = row;
  const auto& views = HKTradeAssets::accountViews();
  const std::string flag = row >= 0 && static_cast<size_t>(row) < views.size() ? views[size_t(row)].flag : "";
  typeImageView_->setImage(flag.empty() ? gfx::Image() : TradeArtwork::image(flag + ".png"));
  requestPageData(0, 0);
}

void WTHKTradeAssetQueryController::positionActionData(int32_t action, const fnd::Value& record) {
  const std::string code = WTDataHelper::recordText(record["1036"]);
  const std::string market = WTDataHelper::recordText(record["1003"]);
  switch (action) {
    case WTPositionActionDelegate::kBuy:
    case WTPositionActionDelegate::kSell:
      if (auto nav = WTMenuBases::navigationOf(*this))
        nav->pushViewController(
            WTMenuBases::page("WTHKTradeEntrustController",
                              fnd::Value::dictionary({{"entrustDirection", action == WTPositionActionDelegate::kBuy ? 0 : 1},
                                                      {"stockCode", code}})),
            true);
      break;
    case WTPositionActionDelegate::kQuote:
      // A US position needs a lookup first, as its market says only "US" and not which prefix the
      // quote code takes. The other listed markets get their code by splicing, and a market not
      // named here ends in the alert.
      if (market == "US") {
        requestUSAMarketData(code);
      } else if (market == "SHA" || market == "SHB" || market == "SZA" || market == "SZB" || market == "HKEX") {
        whtaq::openMinute(HKTradeUtils::getSplicingCodeForMarketQueryWithStr1003(code, market));
      } else {
        lastAlert_ = std::make_shared<ui::AlertView>("温馨提示", kNoQuoteText, nullptr, kOkTitle, std::vector<std::string>{});
        lastAlert_->show();
      }
      break;
    default:
      break;
  }
}

// Asks for the code under both prefixes, since the caller can't tell which one fits: "ABC" is
// tried as "NYABC" and as "NSABC".
void WTHKTradeAssetQueryController::requestUSAMarketData(const std::string& code) {
  std::weak_ptr<WTHKTradeAssetQueryController> weak = sharedAs<WTHKTradeAssetQueryController>();
  for (const char* prefix : {"NY", "NS"}) {
    const std::string full = prefix + code;
    dataRequest_->addVirudItemCompletionSuccessFailure(
        YRKMarketDataInterfaceQuote::makeRequestSecurityStaticData(full, 0, true), {},
        [weak, full](const fnd::Value& reply) {
          auto page = weak.lock();
          if (!page) return;
          auto data = reply.objectAs<MRDPackageData2939>();
          // A reply without a name counts as a miss for this prefix and opens nothing; one with a
          // name opens the quote under the full code captured for it.
          if (!data || data->name().empty()) return;
          whtaq::HUD::hideHudDefault(*page);
          whtaq::openMinute(full);
        },
        [weak](const fnd::Value&) {
          if (auto page = weak.lock()) whtaq::HUD::hideHudDefault(*page);
        });
  }
  // Sent once, after the loop has added both items.
  dataRequest_->sendVirudWithCompletion({});
  whtaq::HUD::showHudWithAnimation(*this, true);
}

}  // namespace yrk
