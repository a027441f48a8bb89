/*
 * Shows the credit account's capital and positions and lets the user act on a tapped position.
 * Each load runs as a chain: requestCapital asks the capital first, and its answer or failure then
 * asks the first page of positions, which the grid shows ordered by market value. A tap on a row
 * stores its index in selectRow_ and moves the operation bar there; btnAction later uses that
 * index to read the record from the grid. init must run before anything is requested, since it
 * makes the model, and loadUIData before the bar is moved. Replies and button handlers hold the
 * page weakly, so a late one finds no page and does nothing.
 */
#include "WTMarginAssertController.h"

#include "DLDataManagement.h"
#include "Foundation/NotificationCenter.h"
#include "Graphics/Context.h"
#include "TradeArtwork.h"
#include "TradeQueryModel.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/NavigationController.h"
#include "NavigationItemArtwork.h"
#include "UIKit/Event.h"
#include "UIKit/Screen.h"
#include "UIViewController+HUD.h"
#include "WTDataHelper.h"
#include "WTMenuBases.h"
#include "XDropDownPullUpListView.h"
#include "YRKPageRegistration.h"
#include "YRKStockListItem.h"
#include "YRKStockPageEntry.h"

namespace yrk {

namespace wt_margin_assert {

constexpr gfx::Color kPressed = gfx::Color::fromRGB(210, 210, 210);

// The bar's ground, the size of the bar: a light panel whose small notch at the top points into
// the tapped row, which the bar's upper 7 points overlap.
gfx::Image operationBackground(double width, double height) {
  // For the 42 point bar the body runs from y 7.5 to 41.5, leaving the top 7 points to the notch.
  // The half points centre the one point outline so that it is not cut at the image's edge.
  constexpr double kNotch = 7;
  gfx::Context context({width, height}, 2);
  gfx::Path path;
  const gfx::Rect body{0.5, kNotch + 0.5, width - 1, height - kNotch - 1};
  path.addRoundedRect(body, 4);
  // The notch is a triangle with its base from x 24 to 38 on the body's top edge and its tip at
  // (31, 0.5).
  path.moveTo({24, kNotch + 0.5});
  path.lineTo({24 + kNotch, 0.5});
  path.lineTo({24 + 2 * kNotch, kNotch + 0.5});
  path.closePath();
  context.setFillColor(gfx::Color::fromRGB(248, 248, 248));
  context.addPath(path);
  context.fillPath();
  context.setStrokeColor(gfx::Color::fromRGB(210, 210, 210));
  context.setLineWidth(1);
  context.addPath(path);
  context.strokePath();
  // The notch's base is no edge of the panel.
  context.setFillColor(gfx::Color::fromRGB(248, 248, 248));
  // The outline of the body's top edge covers y 7 to 8 and would cut the notch off. This patch, x
  // 24.5 to 37.5 and y 7 to 8.5, paints over it and leaves the slanted sides standing. It has to
  // come after the stroke.
  context.fillRect({24.5, kNotch, 2 * kNotch - 1, 1.5});
  return context.takeImage();
}

// Looks for the market value column (1065) among the grid's current headers; null header items are
// skipped. The answer goes to orderByMarketValue together with the rows.
bool columnsHaveMarketValue(const WTGridView& grid) {
  for (const auto& column : grid.columnHeaderItems())
    if (column && column->columnFieldKey == "1065") return true;
  return false;
}

}  // namespace wt_margin_assert

namespace wma = wt_margin_assert;

// Only the first character decides, and only from two characters up: "000001" gives "SZ000001",
// "600000" gives "SH600000", while a lone "0" or an empty code gets "SH".
std::string WTMarginAssertController::quoteCode(const std::string& code) {
  const bool shenzhen = code.size() >= 2 && code[0] >= '0' && code[0] <= '4';
  return (shenzhen ? "SZ" : "SH") + code;
}

// The guard keeps a second call from replacing the model and adding the touch observer again.
void WTMarginAssertController::init() {
  if (isInitialised()) return;
  WTCommonQuickJumpViewController::init();
  marginModel_ = std::make_shared<TradeMarginModel>();
  std::weak_ptr<WTMarginAssertController> weak = sharedAs<WTMarginAssertController>();
  fnd::NotificationCenter::defaultCenter().addObserver(shared_from_this(), kNotifyPopViewTouch, nullptr,
                                                       [weak](const fnd::Notification& n) {
                                                         if (auto page = weak.lock()) page->popViewDismiss(n.userInfo);
                                                       });
}

// shared_from_this() no longer works in a destructor, so the observer is removed by its plain
// address.
WTMarginAssertController::~WTMarginAssertController() { fnd::NotificationCenter::defaultCenter().removeObserver(this); }

gfx::Image WTMarginAssertController::ImageWithColor(gfx::Color color, const gfx::Rect& frame) {
  return gfx::Image::solidColor(color, frame.size);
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

  // The height is what is left under y 200 after the 44 point navigation bar and the status bar:
  // with a 667 point screen and a 20 point status bar, 667 - 200 - 44 - 20 = 403.
  stockTop10GridView_ = WTGridView::initWithFrame(
      {0, 200, w, screen.height() - 200 - 44 - WTMenuBases::statusBarHeight()}, "12131", true);
  stockTop10GridView_->setTop10hold(true);
  stockTop10GridView_->setDelegate(std::static_pointer_cast<WTGridViewDelegate>(sharedAs<WTMarginAssertController>()));
  stockTop10GridView_->setIdentifier("MarginPositions");
  view()->addSubview(stockTop10GridView_);

  // At rest the bar lies above the page, from y -50 to -8, and is hidden as well. It is added
  // after the grid so that it can lie over the rows.
  operationView_ = std::make_shared<ui::View>(gfx::Rect{8, kBarRest, w - 16, 42});
  operationView_->setBackgroundColor(gfx::Color::clear());
  auto ground = std::make_shared<ui::ImageView>(gfx::Rect{0, 0, w - 16, 42});
  ground->setImage(wma::operationBackground(w - 16, 42));
  ground->setUserInteractionEnabled(false);
  operationView_->addSubview(ground);
  operationView_->setHidden(true);
  operationView_->setIdentifier("MarginOperationBar");
  struct Action {
    int64_t tag;
    const char* title;
    const char* icon;
  };
  // The tags are what btnAction switches on, so a changed or added tag needs its case there.
  const Action actions[] = {{100, "买入", "QVbuy@2x.png"}, {101, "卖出", "QVsell@2x.png"}, {102, "行情", "QVsharing@2x.png"}};
  const double third = (w - 16) / 3;
  std::weak_ptr<WTMarginAssertController> weak = sharedAs<WTMarginAssertController>();
  for (size_t i = 0; i < 3; ++i) {
    auto button = ui::Button::buttonWithType(ui::ButtonType::Custom);
    button->setFrame({third * static_cast<double>(i), 0, third, 38});
    button->setTag(actions[i].tag);
    button->setTitle(actions[i].title);
    button->setTitleColor(gfx::Color::black());
    button->titleLabel()->setFont(gfx::Font::systemFont(12));
    // The insets move the title down, away from the notch strip, and right, to make room for the
    // icon at x 25.
    button->setTitleEdgeInsets({7, 15, 0, 0});
    button->setBackgroundImage(ImageWithColor(wma::kPressed, {0, 0, third, 38}), ui::ControlState::Highlighted);
    button->setIdentifier(std::string("MarginOperation") + actions[i].title);
    auto icon = std::make_shared<ui::ImageView>(gfx::Rect{25, 13, 20, 20});
    icon->setImage(TradeArtwork::image(actions[i].icon));
    // The icon takes no touches, so a tap on it reaches the button it sits on.
    icon->setUserInteractionEnabled(false);
    button->addSubview(icon);
    button->addTarget([weak](ui::Control& c, const ui::Event*) {
      if (auto page = weak.lock()) page->btnAction(static_cast<const ui::Button&>(c));
    }, ui::ControlEvents::TouchUpInside);
    operationView_->addSubview(button);
  }
  view()->addSubview(operationView_);

  auto refresh = setRefreshBarButton(*this, "MarginAssetsRefresh", [weak] {
    if (auto page = weak.lock()) page->RefreshAction();
  });
  refresh->setImage(NavigationItemArtwork::image("nav_refresh_highlight"), ui::ControlState::Highlighted);
  if (auto bar = segmentedControl()) bar->setTitleColor(3);
}

void WTMarginAssertController::viewWillAppear(bool animated) {
  WTCommonQuickJumpViewController::viewWillAppear(animated);
  requestCapital();
}

void WTMarginAssertController::viewWillDisappear(bool animated) {
  WTCommonQuickJumpViewController::viewWillDisappear(animated);
  // The grid forgets its row too: the list is asked again on return, and the first tap on a row
  // then shows the bar instead of only unmarking the row that had it.
  if (operationView_) dismiss(true);
  // requestCapital puts the progress display up, and an answer may still be outstanding when the
  // page goes.
  UIViewController_HUD::hideHudDefault(*this);
}

void WTMarginAssertController::reloadDataAfterAutoLogin() {
  if (isviewupdate()) requestCapital();
}

// The positions are asked from both outcomes, so the list does not depend on the capital. On
// failure capitalDict_ and the assets view keep what they last had.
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

// The assets view exists only once loadUIData has run; until then the capital just stays in
// capitalDict_.
void WTMarginAssertController::loadCapitalData() {
  if (holdInfoView_) holdInfoView_->setHoldInfo(capitalDict_);
}

void WTMarginAssertController::BankTransferAction() {
  if (auto nav = WTMenuBases::navigationOf(*this))
    nav->pushViewController(
        WTMenuBases::page("WTTransferMenuController", fnd::Value::dictionary({{"isNeedMoreBtn", false}})), true);
}

// A start of 0 begins the list anew and puts the grid back to its beginning; a later start leaves
// the position alone.
void WTMarginAssertController::requestPageDataNum(int32_t start, int32_t count) {
  if (start == 0 && stockTop10GridView_) stockTop10GridView_->resetPosition();
  std::weak_ptr<WTMarginAssertController> weak = sharedAs<WTMarginAssertController>();
  marginModel_->requestCreditPositions(*this, start, count, [weak](const TradeRows& rows) {
    auto page = weak.lock();
    if (!page || !page->stockTop10GridView_) return;
    const auto& grid = *page->stockTop10GridView_;
    // The ordering covers the records of this one answer, and totalCount is handed on unchanged
    // beside them.
    page->stockTop10GridView_->showRows(TradeMargin::orderByMarketValue(rows.records, wma::columnsHaveMarketValue(grid)),
                                        rows.totalCount);
  });
}

// With a row bottom at y 300 the bar goes to y 293, so its notch overlaps the row. The index is
// kept because the buttons are pressed later, when the grid no longer passes it.
void WTMarginAssertController::gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) {
  selectRow_ = row;
  auto f = operationView_->frame();
  operationView_->setHidden(false);
  // The grid tells the row's bottom in this page's coordinates.
  operationView_->setFrame({f.x(), grid.selectedRowHight() - 7, f.width(), f.height()});
  view()->bringSubviewToFront(operationView_.get());
}

// The user info may carry a touch or a whole event; of an event with several touches, one is
// taken. Without a usable touch nothing happens.
void WTMarginAssertController::popViewDismiss(const fnd::Value& userInfo) {
  if (!operationView_ || operationView_->isHidden() || !userInfo.isDictionary()) return;
  auto object = userInfo[kPopViewTouchKey].object();
  ui::TouchPtr touch = std::dynamic_pointer_cast<ui::Touch>(object);
  if (auto event = std::dynamic_pointer_cast<ui::Event>(object); event && !event->allTouches().empty())
    touch = *event->allTouches().begin();
  if (!touch) return;
  // The bar is a direct subview of the page's view, so its frame and the touch's location are in
  // the same coordinates.
  if (!operationView_->frame().contains(touch->locationInView(view().get()))) dismiss(true);
}

// Callers check operationView_ first, since it is used here unguarded. `reset` goes to the grid
// and decides how far it forgets its marked row; selectRow_ keeps its value.
void WTMarginAssertController::dismiss(bool reset) {
  if (stockTop10GridView_) stockTop10GridView_->resetListView(reset);
  auto f = operationView_->frame();
  operationView_->setHidden(true);
  operationView_->setFrame({f.x(), kBarRest, f.width(), f.height()});
}

void WTMarginAssertController::btnAction(const ui::Button& button) {
  const fnd::Value& records = stockTop10GridView_->responseData();
  // The index was stored at the tap and the grid may have taken other rows since, so it is checked
  // again: with 15 records, 0 to 14 pass.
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
      // The chart gets a list of this one stock, with the prefixed code both in the item and as
      // the current code. The buy and sell pages above get the bare code instead.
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

// Registers the page with its parent class, which has to match the base in the class declaration.
void registerMarginAssetsPages(fnd::ClassRegistry& registry) {
  registerPageClass<WTMarginAssertController, WTCommonQuickJumpViewController>(registry);
}

}  // namespace yrk
