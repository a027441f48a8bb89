#include "WTMarginAssertController.h"

#include "DLDataManagement.h"
#include "TradeArtwork.h"
#include "TradeQueryModel.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIViewController+HUD.h"
#include "WTDataHelper.h"
#include "WTMenuBases.h"
#include "YRKPageRegistration.h"
#include "YRKStockListItem.h"
#include "YRKStockPageEntry.h"

namespace yrk {

namespace wt_margin_assert {

constexpr gfx::Color kPressed = gfx::Color::fromRGB(210, 210, 210);

bool columnsHaveMarketValue(const WTGridView& grid) {
  for (const auto& column : grid.columnHeaderItems())
    if (column && column->columnFieldKey == "1065") return true;
  return false;
}

}  // namespace wt_margin_assert

namespace wma = wt_margin_assert;

std::string WTMarginAssertController::quoteCode(const std::string& code) {
  const bool shenzhen = code.size() >= 2 && code[0] >= '0' && code[0] <= '4';
  return (shenzhen ? "SZ" : "SH") + code;
}

void WTMarginAssertController::init() {
  if (isInitialised()) return;
  WTCommonQuickJumpViewController::init();
  marginModel_ = std::make_shared<TradeMarginModel>();
}

void WTMarginAssertController::loadUIData() {
  WTCommonQuickJumpViewController::loadUIData();
  if (title().empty()) setTitle(kTitle);
  const auto screen = ui::Screen::main().bounds();
  const double w = screen.width();
  view()->setBackgroundColor(gfx::Color::white());
  holdInfoView_ = HoldView::initWithFrame({10, 35, w - 20, 160});
  holdInfoView_->setDelegate(std::static_pointer_cast<HoldViewDelegate>(sharedAs<WTMarginAssertController>()));
  holdInfoView_->setIdentifier("MarginHoldView");
  view()->addSubview(holdInfoView_);

  stockTop10GridView_ = WTGridView::initWithFrame(
      {0, 200, w, screen.height() - 200 - 44 - WTMenuBases::statusBarHeight()}, "12131", true);
  stockTop10GridView_->setTop10hold(true);
  stockTop10GridView_->setDelegate(std::static_pointer_cast<WTGridViewDelegate>(sharedAs<WTMarginAssertController>()));
  stockTop10GridView_->setIdentifier("MarginPositions");
  view()->addSubview(stockTop10GridView_);

  operationView_ = std::make_shared<ui::View>(gfx::Rect{8, kBarRest, w - 16, 42});
  operationView_->setBackgroundColor(gfx::Color::fromRGB(248, 248, 248));
  operationView_->layer()->setBorderWidth(0.5);
  operationView_->layer()->setBorderColor(gfx::Color::fromRGB(210, 210, 210));
  operationView_->layer()->setCornerRadius(4);
  operationView_->setHidden(true);
  operationView_->setIdentifier("MarginOperationBar");
  struct Action {
    int64_t tag;
    const char* title;
    const char* icon;
  };
  const Action actions[] = {{100, "买入", "QVbuy@2x.png"}, {101, "卖出", "QVsell@2x.png"}, {102, "行情", "QVsharing@2x.png"}};
  const double third = (w - 16) / 3;
  std::weak_ptr<WTMarginAssertController> weak = sharedAs<WTMarginAssertController>();
  for (size_t i = 0; i < 3; ++i) {
    auto button = ui::Button::buttonWithType(ui::ButtonType::Custom);
    button->setFrame({third * static_cast<double>(i), 2, third, 38});
    button->setTag(actions[i].tag);
    button->setTitle(actions[i].title);
    button->setTitleColor(gfx::Color::black());
    button->titleLabel()->setFont(gfx::Font::systemFont(12));
    button->setBackgroundImage(gfx::Image::solidColor(wma::kPressed, {1, 1}), ui::ControlState::Highlighted);
    button->setIdentifier(std::string("MarginOperation") + actions[i].title);
    auto icon = std::make_shared<ui::ImageView>(gfx::Rect{third / 2 - 30, 9, 20, 20});
    icon->setImage(TradeArtwork::image(actions[i].icon));
    icon->setUserInteractionEnabled(false);
    button->addSubview(icon);
    button->addTarget([weak](ui::Control& c, const ui::Event*) {
      if (auto page = weak.lock()) page->btnAction(static_cast<const ui::Button&>(c));
    }, ui::ControlEvents::TouchUpInside);
    operationView_->addSubview(button);
  }
  view()->addSubview(operationView_);

  setRefreshBarButton(*this, "MarginAssetsRefresh", [weak] {
    if (auto page = weak.lock()) page->RefreshAction();
  });
  if (auto bar = segmentedControl()) bar->setTitleColor(3);
}

void WTMarginAssertController::viewWillAppear(bool animated) {
  WTCommonQuickJumpViewController::viewWillAppear(animated);
  requestCapital();
}

void WTMarginAssertController::viewWillDisappear(bool animated) {
  WTCommonQuickJumpViewController::viewWillDisappear(animated);
  if (operationView_) {
    operationView_->setHidden(true);
    auto f = operationView_->frame();
    operationView_->setFrame({f.x(), kBarRest, f.width(), f.height()});
  }
  UIViewController_HUD::hideHudDefault(*this);
}

void WTMarginAssertController::reloadDataAfterAutoLogin() {
  if (isviewupdate()) requestCapital();
}

void WTMarginAssertController::requestCapital() {
  UIViewController_HUD::showHudWithAnimation(*this, true);
  std::weak_ptr<WTMarginAssertController> weak = sharedAs<WTMarginAssertController>();
  marginModel_->requestCreditCapital(
      *this,
      [weak](const TradeRows& rows) {
        auto page = weak.lock();
        if (!page) return;
        page->capitalDict_ = TradeQueryModel::capitalByCurrency(rows.records);
        page->loadCapitalData();
        page->requestPageDataNum(0, WTGridView::kPageSize);
      },
      [weak](const std::string&) {
        if (auto page = weak.lock()) page->requestPageDataNum(0, WTGridView::kPageSize);
      });
}

void WTMarginAssertController::loadCapitalData() {
  if (holdInfoView_) holdInfoView_->setHoldInfo(capitalDict_);
}

void WTMarginAssertController::BankTransferAction() {
  if (auto nav = WTMenuBases::navigationOf(*this))
    nav->pushViewController(
        WTMenuBases::page("WTTransferMenuController", fnd::Value::dictionary({{"isNeedMoreBtn", false}})), true);
}

void WTMarginAssertController::requestPageDataNum(int32_t start, int32_t count) {
  if (start == 0 && stockTop10GridView_) stockTop10GridView_->resetPosition();
  std::weak_ptr<WTMarginAssertController> weak = sharedAs<WTMarginAssertController>();
  marginModel_->requestCreditPositions(*this, start, count, [weak](const TradeRows& rows) {
    auto page = weak.lock();
    if (!page || !page->stockTop10GridView_) return;
    const auto& grid = *page->stockTop10GridView_;
    page->stockTop10GridView_->showRows(TradeMargin::orderByMarketValue(rows.records, wma::columnsHaveMarketValue(grid)),
                                        rows.totalCount);
  });
}

void WTMarginAssertController::gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) {
  selectRow_ = row;
  auto f = operationView_->frame();
  operationView_->setHidden(false);
  operationView_->setFrame({f.x(), grid.frame().y() + grid.selectedRowHight() - 7, f.width(), f.height()});
  view()->bringSubviewToFront(operationView_.get());
}

void WTMarginAssertController::dismiss(bool reset) {
  if (stockTop10GridView_) stockTop10GridView_->resetListView(reset);
  auto f = operationView_->frame();
  operationView_->setHidden(true);
  operationView_->setFrame({f.x(), kBarRest, f.width(), f.height()});
}

void WTMarginAssertController::btnAction(const ui::Button& button) {
  const fnd::Value& records = stockTop10GridView_->responseData();
  if (selectRow_ < 0 || static_cast<size_t>(selectRow_) >= records.count()) return;
  const fnd::Value record = records[static_cast<size_t>(selectRow_)];
  const std::string code = WTDataHelper::recordText(record["1036"]);
  auto nav = WTMenuBases::navigationOf(*this);
  switch (button.tag()) {
    case 100:
      if (nav)
        nav->pushViewController(WTMenuBases::page("WTMarginEntrustBuyController",
                                                  fnd::Value::dictionary({{"busSellType", int64_t(0)}, {"stockCode", code}})),
                                false);
      break;
    case 101:
      if (nav)
        nav->pushViewController(
            WTMenuBases::page("WTMarginEntrustSellController",
                              fnd::Value::dictionary({{"busSellType", int64_t(1)},
                                                      {"stockCode", code},
                                                      {"sellShareholderAccount", WTDataHelper::recordText(record["1019"])}})),
            false);
      break;
    case 102: {
      auto item = std::make_shared<YRKStockListItem>();
      item->setName(WTDataHelper::recordText(record["1037"]));
      item->setCode(quoteCode(code));
      item->setType(1);
      if (auto container = YRKTrendManager::trendForMinuteFrom(1)) container->resetWithStockListCurrentCode({item}, item->code());
      break;
    }
    default:
      break;
  }
}

void registerMarginAssetsPages(fnd::ClassRegistry& registry) {
  registerPageClass<WTMarginAssertController, WTCommonQuickJumpViewController>(registry);
}

}  // namespace yrk
