#include "WTAssertController.h"

#include <cstdlib>

#include "CommonFormatFunc.h"
#include "DLDataManagement.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "TradeArtwork.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIViewController+HUD.h"
#include "WTDataHelper.h"
#include "WTEntrustBaseController.h"
#include "WTUIUtil.h"
#include "WTUserManagement.h"
#include "YRKPageRegistration.h"
#include "YRKTradeDataInterface.h"
#include "YRKTradeDataRequest.h"
#include "YRKTradePages.h"
#include "YRKTradeResponseDataBase.h"

namespace yrk {

namespace wt_assert_controller {

namespace HUD = UIViewController_HUD;

constexpr gfx::Color kValueColor = gfx::Color::fromRGB(75, 75, 75);
constexpr gfx::Color kBandColor = gfx::Color::fromRGB(225, 225, 225);
constexpr gfx::Color kSegmentNormal = gfx::Color::fromRGB(64, 74, 125);
constexpr gfx::Color kSegmentSelected = gfx::Color::fromRGB(125, 125, 125);
constexpr gfx::Color kSegmentLine = gfx::Color::fromRGB(224, 225, 230);
constexpr double kStatusBar = 20;
constexpr double kTitleWidth = 64;

std::string text(const fnd::Value& record, const char* key) { return WTDataHelper::recordText(record[key]); }

// The capital columns of the stored header without its first currency entry.
std::vector<std::shared_ptr<TableHeaderInfo>> capitalColumns() {
  auto stored = WTDataHelper::getTradeTableHeader(WTAssertController::kCapitalHeaderKey);
  if (!stored) return {};
  std::vector<std::shared_ptr<TableHeaderInfo>> out = *stored;
  for (auto it = out.begin(); it != out.end(); ++it)
    if ((*it)->columnFieldKey == "1028") {
      out.erase(it);
      break;
    }
  return out;
}

}  // namespace wt_assert_controller

namespace wac = wt_assert_controller;

void WTAssertController::init() {
  WTViewBaseController::init();
  tradeRequest_ = YRKTradeDataRequest::create();
}

double WTAssertController::gridTop(size_t entries) {
  if (entries == 0) return kRowTop;
  const size_t rows = (entries + 1) / 2;
  return kRowTop + kRowHeight * double(rows - 1) + kRowHeight + kBandHeight;
}

void WTAssertController::loadUIData() {
  WTViewBaseController::loadUIData();
  if (!tradeRequest_) tradeRequest_ = YRKTradeDataRequest::create();
  setTitle(kTitle);
  const double W = ui::Screen::main().bounds().width();
  const double H = ui::Screen::main().bounds().height();

  segment_ = CustomSegmentControl::initWithFrame(
      {0, 1, W, kSegmentHeight}, {"人民币", "美元", "港币"}, gfx::Color::clear(), {},
      {wac::kSegmentNormal, wac::kSegmentSelected}, 13, TradeArtwork::image("trade_tabBarLine.png"), gfx::Image(),
      wac::kSegmentLine);
  std::weak_ptr<WTAssertController> weak = sharedAs<WTAssertController>();
  segment_->addTargetAction([weak](CustomSegmentControl& sender) {
    if (auto page = weak.lock()) page->changeCurrencyType(sender);
  });
  view()->addSubview(segment_);

  const auto columns = wac::capitalColumns();
  valueLables_.clear();
  titleLabels_.clear();
  for (size_t i = 0; i < columns.size(); ++i) {
    const double r = double(i / 2), c = double(i % 2);
    const double x = 3 + c * (W / 2), y = kRowTop + kRowHeight * r;
    auto title = WTUIUtil::createLabelWithFrameText({x, y, wac::kTitleWidth, kRowHeight}, columns[i]->columnFieldTitle);
    view()->addSubview(title);
    titleLabels_.push_back(title);
    auto value = std::make_shared<ui::Label>(gfx::Rect{x + wac::kTitleWidth, y, W / 2 - 70, kRowHeight});
    value->setText("--");
    value->setTextColor(wac::kValueColor);
    value->setFont(gfx::Font::systemFont(14));
    value->setAdjustsFontSizeToFitWidth(true);
    value->setTag(std::atoi(columns[i]->columnFieldKey.c_str()));
    view()->addSubview(value);
    valueLables_.push_back(value);
  }
  const double top = gridTop(columns.size());
  if (!columns.empty()) {
    auto band = std::make_shared<ui::View>(gfx::Rect{0, top - kBandHeight, W, kBandHeight});
    band->setBackgroundColor(wac::kBandColor);
    view()->addSubview(band);
  }
  stockGridView_ = WTGridView::initWithFrame({0, top, W, H - top - 44 - wac::kStatusBar}, kPositionsHeaderKey);
  stockGridView_->setDelegate(sharedAs<WTAssertController>());
  view()->addSubview(stockGridView_);

  // After the page base has made its progress display (viewDidLoad), which the requests show.
  fnd::DispatchQueue::mainQueue().async([weak] {
    auto page = weak.lock();
    if (!page) return;
    page->requestCapital();
    wac::HUD::showHudWithAnimation(*page, true);
  });
}

void WTAssertController::reloadDataAfterAutoLogin() {
  WTViewBaseController::reloadDataAfterAutoLogin();
  if (isviewupdate()) requestCapital();
}

void WTAssertController::requestCapital() {
  lastFailure_.clear();
  std::weak_ptr<WTAssertController> weak = sharedAs<WTAssertController>();
  tradeRequest_->sendTradeRequest(
      YRKTradeDataInterface::makeRequestCommonCapital(""), nullptr,
      [weak](const fnd::Value& reply) {
        auto page = weak.lock();
        auto list = reply.objectAs<TRDPackageListData>();
        if (page) page->capitalArrived(list ? list->listData() : fnd::Value::array());
      },
      [weak](const fnd::Value& failure) {
        auto page = weak.lock();
        if (!page) return;
        page->showFailure(failure);
        page->requestPageDataNum(0, WTGridView::kPageSize);
      });
}

fnd::Value WTAssertController::capitalByCurrency(const fnd::Value& records) {
  fnd::Value out = fnd::Value::dictionary();
  for (const fnd::Value& record : records.items()) {
    const std::string currency = wac::text(record, "1028");
    if (!out.hasKey(currency) || wac::text(record, "1415") == "1") out.set(currency, record);
  }
  return out;
}

void WTAssertController::capitalArrived(const fnd::Value& records) {
  capitalDict_ = capitalByCurrency(records);
  auto& data = DLDataManagement::sharedDLDataManagement();
  auto account = data.tradeAccountInfo();
  for (const fnd::Value& record : records.items()) {
    OfflineDataItem item;
    item.securityName = account ? account->securityCompanyName() : "";
    item.accountName = account ? account->tradeAccount() : "";
    item.date = CommonFormatFunc::getCurrentDateTimeStr("MM-dd HH:mm");
    item.totalAssert = wac::text(record, "1087");
    item.totalMarketPrice = wac::text(record, "1065");
    item.avaliblePrice = wac::text(record, "1078");
    item.totalProfit = wac::text(record, "1064");
    item.offlineType = "1";
    WTOfflinePositionBook::shared().addOfflineAccountItem(item);
  }
  loadCapitalData(0);
  requestPageDataNum(0, WTGridView::kPageSize);
}

void WTAssertController::loadCapitalData(int32_t currencyIndex) {
  const fnd::Value record = capitalDict_[std::to_string(currencyIndex)];
  for (const auto& label : valueLables_) {
    if (!record.isDictionary()) {
      label->setText("--");
      continue;
    }
    label->setText(wac::text(record, std::to_string(label->tag()).c_str()));
  }
}

void WTAssertController::changeCurrencyType(CustomSegmentControl& sender) {
  loadCapitalData(int32_t(sender.selectedSegmentIndex()));
}

void WTAssertController::requestPageDataNum(int32_t position, int32_t count) {
  std::weak_ptr<WTAssertController> weak = sharedAs<WTAssertController>();
  tradeRequest_->sendTradeRequest(
      YRKTradeDataInterface::makeRequestHoldPositionList("", "", position, count),
      [weak](const fnd::Value&) {
        if (auto page = weak.lock()) wac::HUD::hideHudDefault(*page);
      },
      [weak](const fnd::Value& reply) {
        auto page = weak.lock();
        auto list = reply.objectAs<TRDPackageListData>();
        if (page && list) page->positionsArrived(list->listData(), list->totalCount());
      },
      [weak](const fnd::Value& failure) {
        if (auto page = weak.lock()) page->showFailure(failure);
      });
}

void WTAssertController::positionsArrived(const fnd::Value& records, int32_t total) {
  auto& data = DLDataManagement::sharedDLDataManagement();
  if (auto account = data.tradeAccountInfo(); account && !account->tradeAccount().empty()) {
    auto& book = WTOfflinePositionBook::shared();
    book.savePositToLocalWithArrayAccountNameSecurityNameIsRefreshDValue(records, account->tradeAccount(),
                                                                        account->securityCompanyName(), true);
    book.doRequestTodayDealWithAccountNameSecurityNameCallBack(account->tradeAccount(),
                                                              account->securityCompanyName(), nullptr);
  }
  if (!stockGridView_) return;
  stockGridView_->setResponseData(records);
  stockGridView_->setTotalCount(total);
  stockGridView_->reloadData();
}

void WTAssertController::showFailure(const fnd::Value& failure) {
  const std::string text = failure.isString() ? failure.stringValue() : std::string();
  // Capital and positions failing for one cause (no session, a cut line) tell it once.
  if (text.empty() || text == lastFailure_) return;
  lastFailure_ = text;
  showAlertMessage(text);
}

void WTAssertController::gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t) {
  sellAlert_ = std::make_shared<ui::AlertView>("委托卖出", grid.getShowMessage(), this, "取消",
                                               std::vector<std::string>{"确定"});
  sellAlert_->show();
}

void WTAssertController::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  if (&alert != sellAlert_.get() || index != 1 || !stockGridView_) return;
  const int32_t row = stockGridView_->selectedRow();
  const fnd::Value& records = stockGridView_->responseData();
  if (row < 0 || size_t(row) >= records.count()) return;
  auto sell = std::dynamic_pointer_cast<WTEntrustBaseController>(YRKTradePages::make("WTEntrustSellController"));
  auto nav = navigationController();
  if (!sell || !nav) return;
  sell->setStockCode(WTDataHelper::recordText(records[size_t(row)]["1036"]));
  nav->pushViewController(sell, true);
}

void registerAssetsPages(fnd::ClassRegistry& registry) {
  registerPageClass<WTAssertController, WTViewBaseController>(registry);
}

}  // namespace yrk
