/*
 * Runs the positions page: capital on top, holdings below, and buy, sell and quote actions on a
 * holding. On the socket channel, appearing starts requestCapital, whose answer or failure leads
 * to requestPageDataNum and then showPositions; the platform and gateway channels branch off to
 * requests of their own. loadUIData settles once whether rows go to the grid or to the list, and
 * later code tells them apart by which pointer is set. A grid tap stores selectRow_ and lifts the
 * operation bar into a cover over the whole window, which dismiss must take down again; an action
 * on a list row arrives with its record.
 */
#include "QVHoldStockViewController.h"

#include "DLDataManagement.h"
#include "NavigationItemArtwork.h"
#include "OfflineDataUtil.h"
#include "QVEntrustPages.h"
#include "TradeArtwork.h"
#include "UIKit/ImageView.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIKit/Window.h"
#include "UIViewController+HUD.h"
#include "WTDataHelper.h"
#include "WTMenuBases.h"
#include "YRKCommonRequestModule.h"
#include "YRKPageRegistration.h"
#include "YRKProjectContext.h"
#include "YRKStockListItem.h"
#include "YRKStockPageEntry.h"

namespace yrk {

namespace qv_hold_stock {

// The app's own window comes first, the key window second. Callers test the result for null, and
// the cover is put up and found again through this one function.
std::shared_ptr<ui::Window> window() {
  if (auto w = YRKProjectContext::sharedInstance().appWindow()) return w;
  return ui::WindowRegistry::shared().keyWindow();
}

// b x 36, clear in its top 6 points and grey below.
gfx::Image pressedImage(double width) {
  // Drawn at scale 2 with rounding: a width of 119.5 points gives 239 pixels, and the 72 rows are
  // 36 points.
  const int w = static_cast<int>(width * 2 + 0.5), h = 72;
  return gfx::Image::filledARGB32(w, h, 2, [w](uint32_t* pixels, size_t bytesPerRow) {
    for (int y = 12; y < h; ++y) {
      // Rows are stepped by bytesPerRow in bytes, since a row may be longer than its w pixels of 4
      // bytes.
      auto* row = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(pixels) + static_cast<size_t>(y) * bytesPerRow);
      for (int x = 0; x < w; ++x) row[x] = 0xFFD2D2D2u;
    }
  });
}

}  // namespace qv_hold_stock

namespace qhs = qv_hold_stock;
namespace HUD = UIViewController_HUD;

// Guesses the exchange from the first digit, for records whose market is not looked at: 000001
// becomes SZ000001, 600100 becomes SH600100. A code shorter than two characters takes the SH
// prefix.
std::string QVHoldStockViewController::quoteCode(const std::string& code) {
  const bool shenzhen = code.size() >= 2 && code[0] >= '0' && code[0] <= '4';
  return (shenzhen ? "SZ" : "SH") + code;
}

// The guard makes a second call harmless: without it the query model would be replaced while its
// requests may still be running.
void QVHoldStockViewController::init() {
  if (isInitialised()) return;
  WTQuickJumpViewController::init();
  queryModel_ = std::make_shared<TradeQueryModel>();
}

// Builds the page from top to bottom and shows the cached positions last. The closures given to
// buttons capture the page weakly, because the page owns those buttons and a strong capture would
// keep both alive for good.
void QVHoldStockViewController::loadUIData() {
  WTQuickJumpViewController::loadUIData();
  setTitle(kTitle);
  const auto screen = ui::Screen::main().bounds();
  const double W = screen.width();
  view()->setBackgroundColor(gfx::Color::white());
  auto self = sharedAs<QVHoldStockViewController>();
  std::weak_ptr<QVHoldStockViewController> weak = self;

  holdInfoView_ = HoldView::initWithFrame({10, 35, W - 20, 160});
  holdInfoView_->setDelegate(std::static_pointer_cast<HoldViewDelegate>(self));
  holdInfoView_->setIdentifier("QVHoldView");
  view()->addSubview(holdInfoView_);

  // The list fills what is left under the capital block. On a 667 point screen with a 20 point
  // status bar that is 667 - 200 - 44 - 20 = 403 points.
  const gfx::Rect listFrame{0, 200, W, screen.height() - 200 - 44 - WTMenuBases::statusBarHeight()};
  // The grid's columns name the trade protocol's fields: the HTTP channels' records go to the list.
  if (QVEntrustPositionsPage::wantsGrid() && QVEntrustBaseController::channel() == QVEntrustBaseController::Channel::Socket) {
    // Just one of the two views is created, and the other pointer stays null. The choice is not
    // made again when the channel changes later.
    stockTop10GridView_ = WTGridView::initWithFrame(listFrame, "11147", true);
    stockTop10GridView_->setTop10hold(true);
    stockTop10GridView_->setDelegate(std::static_pointer_cast<WTGridViewDelegate>(self));
    stockTop10GridView_->setIdentifier("QVHoldGrid");
    view()->addSubview(stockTop10GridView_);
  } else {
    stockGridView_ = WTPositionListView::create(listFrame);
    stockGridView_->setActionDelegate(std::static_pointer_cast<WTPositionActionDelegate>(self));
    stockGridView_->setIdentifier("QVHoldList");
    view()->addSubview(stockGridView_);
  }

  // The bar starts hidden in the page's own view and is moved to the window's cover while a row is
  // selected.
  operationView_ = std::make_shared<ui::View>(gfx::Rect{8, kBarRest, W - 16, 42});
  operationView_->setBackgroundColor(gfx::Color::clear());
  auto background = std::make_shared<ui::ImageView>(gfx::Rect{0, 0, W - 16, 42});
  background->setImage(TradeArtwork::image("operationBG.png"));
  background->setUserInteractionEnabled(false);
  operationView_->addSubview(background);
  operationView_->setHidden(true);
  operationView_->setIdentifier("QVOperationBar");
  struct Action {
    int64_t tag;
    const char* title;
    const char* icon;
  };
  // The tags are what btnAction switches on, so a change here must be made there too.
  const Action actions[] = {{100, "买入", "QVbuy@2x.png"}, {101, "卖出", "QVsell@2x.png"}, {102, "行情", "QVsharing@2x.png"}};
  const double b = (W - 16) / 3;
  for (size_t i = 0; i < 3; ++i) {
    auto button = ui::Button::buttonWithType(ui::ButtonType::Custom);
    // Three equal columns, the first shifted by 4 points. With W = 376, b is 120 and the buttons
    // start at 4, 120 and 240.
    button->setFrame({i == 0 ? 4.0 : b * static_cast<double>(i), 0, b, 38});
    button->setTag(actions[i].tag);
    button->setTitle(actions[i].title);
    button->setTitleColor(gfx::Color::black());
    button->titleLabel()->setFont(gfx::Font::systemFont(12));
    button->setTitleEdgeInsets({7, 15, 0, 0});
    button->setBackgroundImage(qhs::pressedImage(b), ui::ControlState::Highlighted);
    button->setIdentifier(std::string("QVOperation") + actions[i].title);
    auto icon = std::make_shared<ui::ImageView>(gfx::Rect{25, 13, 20, 20});
    icon->setImage(TradeArtwork::image(actions[i].icon));
    // The icon lies on top of the button, so it must not take the touches meant for it.
    icon->setUserInteractionEnabled(false);
    button->addSubview(icon);
    button->addTarget([weak](ui::Control& c, const ui::Event*) {
      if (auto page = weak.lock()) page->btnAction(static_cast<const ui::Button&>(c));
    }, ui::ControlEvents::TouchUpInside);
    operationView_->addSubview(button);
  }
  view()->addSubview(operationView_);

  auto refresh = setRefreshBarButton(*this, "QVHoldRefresh", [weak] {
    if (auto page = weak.lock()) page->RefreshAction();
  });
  refresh->setImage(NavigationItemArtwork::image("nav_refresh_highlight"), ui::ControlState::Highlighted);
  if (auto bar = segmentedControl()) bar->setTitleColor(3);

  // The run's positions show before any answer.
  const fnd::Value cached = DLDataManagement::sharedDLDataManagement().HoldStockList();
  // This has to follow the creation of the grid or list, because showPositions uses the list
  // without a null check when there is no grid.
  if (cached.isArray() && cached.count() > 0) showPositions(cached, static_cast<int32_t>(cached.count()));
}

// Asks again at each appearance, so coming back from an order page refreshes both capital and
// positions.
void QVHoldStockViewController::viewWillAppear(bool animated) {
  WTQuickJumpViewController::viewWillAppear(animated);
  requestCapital();
}

// The cover hangs on the window, not on this page's view; without dismiss it would stay above the
// next page.
void QVHoldStockViewController::viewWillDisappear(bool animated) {
  WTQuickJumpViewController::viewWillDisappear(animated);
  dismiss();
  HUD::hideHudDefault(*this);
}

void QVHoldStockViewController::reloadDataAfterAutoLogin() {
  if (isviewupdate()) requestCapital();
}

// Capital and positions are asked for one after the other. A failed capital query still goes on to
// the positions and keeps the capital shown before.
void QVHoldStockViewController::requestCapital() {
  if (QVEntrustBaseController::channel() == QVEntrustBaseController::Channel::Platform) {
    requestPlatformCapital();
    return;
  }
  if (QVEntrustBaseController::channel() == QVEntrustBaseController::Channel::Gateway) return requestJZYCapital();
  std::weak_ptr<QVHoldStockViewController> weak = sharedAs<QVHoldStockViewController>();
  queryModel_->requestCapital(
      *this,
      [weak](const fnd::Value& records) {
        auto page = weak.lock();
        if (!page) return;
        page->capitalDict_ = TradeQueryModel::capitalByCurrency(records);
        page->loadCapitalData();
        page->requestPageDataNum(0, kPageSize);
      },
      [weak](const std::string&) {
        if (auto page = weak.lock()) page->requestPageDataNum(0, kPageSize);
      },
      TradeProgress::Shown);
}

void QVHoldStockViewController::loadCapitalData() {
  if (holdInfoView_) holdInfoView_->setHoldInfo(capitalDict_);
}

// The grid gets the total as well, since its rows may be only a part of it; the list takes just
// the rows and ignores totalCount.
void QVHoldStockViewController::showPositions(const fnd::Value& ordered, int32_t totalCount) {
  if (stockTop10GridView_) {
    stockTop10GridView_->showRows(ordered, totalCount);
    return;
  }
  stockGridView_->clearExpandCells();
  stockGridView_->setDatas(ordered);
  stockGridView_->reloadData();
}

// The page size is accepted but unused. start matters on the socket channel only, where 0 also
// puts the grid back to its beginning.
void QVHoldStockViewController::requestPageDataNum(int32_t start, int32_t) {
  if (QVEntrustBaseController::channel() == QVEntrustBaseController::Channel::Platform) {
    requestPlatformPositions();
    return;
  }
  if (QVEntrustBaseController::channel() == QVEntrustBaseController::Channel::Gateway) return requestJZYPositions();
  if (start == 0 && stockTop10GridView_) stockTop10GridView_->resetPosition();
  std::weak_ptr<QVHoldStockViewController> weak = sharedAs<QVHoldStockViewController>();
  // The count goes out as 0: every position the server holds from the start.
  queryModel_->requestPositions(*this, start, 0, TradeProgress::Shown, [weak, start](const TradeRows& rows) {
    auto page = weak.lock();
    if (!page) return;
    // The offline book takes only a reply that holds every position (not a later page of the grid).
    OfflineDataUtil::sharedOfflineDataUtil().feedTradeAccountPositions(start, rows.records, rows.totalCount);
    // The offline book was fed the records in the server's order; the cache and the page take the
    // reordered ones. The cache is what loadUIData shows before the first answer.
    const fnd::Value ordered = QVEntrustPositionsPage::queueData(rows.records);
    DLDataManagement::sharedDLDataManagement().setHoldStockList(ordered);
    page->showPositions(ordered, rows.totalCount);
  });
}

// A busSellType of 0 opens the buy page, any other value the sell page. The operation item is
// recorded even if no page or navigation controller is found and nothing is pushed.
void QVHoldStockViewController::openOrderPage(int32_t busSellType, const std::string& code) {
  YRKCommonRequestModule::sharedInstance().addOperationItem(busSellType == 0 ? 1350 : 1351);
  auto page = WTMenuBases::page(std::string(busSellType == 0 ? QVEntrustBuyController::staticClassName()
                                                             : QVEntrustSellController::staticClassName()),
                                fnd::Value::dictionary({{"busSellType", int64_t(busSellType)}, {"stockCode", code}}));
  if (auto nav = WTMenuBases::navigationOf(*this); nav && page) nav->pushViewController(page, true);
}

void QVHoldStockViewController::openQuote(const std::string& name, const std::string& code) {
  openQuoteOf(name, quoteCode(code));
}

// Expects a code that already carries its market prefix, or goes without one on purpose. The quote
// opens on a list of this single item; without a trend container nothing happens.
void QVHoldStockViewController::openQuoteOf(const std::string& name, const std::string& marketCode) {
  auto item = std::make_shared<YRKStockListItem>();
  item->setName(name);
  item->setCode(marketCode);
  item->setType(1);
  if (auto container = YRKTrendManager::trendForMinuteFrom(1)) container->resetWithStockListCurrentCode({item}, item->code());
}

// Handles an action on a record passed in, so it needs no selected row. The field names differ by
// channel, and the wrong set would give an empty code.
void QVHoldStockViewController::positionActionData(int32_t action, const fnd::Value& record) {
  const auto channel = QVEntrustBaseController::channel();
  const bool platform = channel == QVEntrustBaseController::Channel::Platform;
  const bool gateway = channel == QVEntrustBaseController::Channel::Gateway;
  const std::string code = WTDataHelper::recordText(record[platform ? "stock_code" : gateway ? "SECU_CODE" : "1036"]);
  // On the gateway channel this name is not used: openGatewayQuote reads SECU_NAME from the record
  // itself.
  const std::string name = WTDataHelper::recordText(record[platform ? "stock_name" : "1037"]);
  switch (action) {
    case kBuy: openOrderPage(0, code); break;
    case kSell: openOrderPage(1, code); break;
    case kQuote:
      if (platform) {
        const std::string type = WTDataHelper::recordText(record["exchange_type"]);
        // Here the record names its exchange, so the digits are not consulted: "1" with 600100
        // gives SH600100, and an unknown type leaves the code bare.
        openQuoteOf(name, (type == "2" ? "SZ" : type == "1" ? "SH" : "") + code);
        break;
      }
      if (gateway) {
        openGatewayQuote(record);
        break;
      }
      openQuote(name, code);
      break;
    default: break;
  }
}

// Places the bar by the selected row and moves it into a clear cover over the window, so that a
// tap elsewhere closes it.
void QVHoldStockViewController::gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) {
  selectRow_ = row;
  auto f = operationView_->frame();
  operationView_->setHidden(false);
  operationView_->setFrame({f.x(), grid.selectedRowHight() + 50, f.width(), f.height()});
  auto w = qhs::window();
  if (!w) return;
  // A second selection replaces the old cover, so they never pile up. The bar may still be inside
  // the old one, but operationView_ keeps it alive.
  if (auto old = w->viewWithTag(kCoverTag)) old->removeFromSuperview();
  auto cover = std::make_shared<ui::View>(w->bounds());
  cover->setTag(kCoverTag);
  cover->setBackgroundColor(gfx::Color::clear());
  cover->setIdentifier("QVOperationCover");
  cover->addSubview(operationView_);
  std::weak_ptr<QVHoldStockViewController> weak = sharedAs<QVHoldStockViewController>();
  auto tap = std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto page = weak.lock()) page->dismiss();
  });
  // The bar's buttons lie inside the cover. If the recognizer cancelled touches, its tap would
  // swallow theirs and btnAction would not run.
  tap->setCancelsTouchesInView(false);
  ui::addGestureRecognizer(*cover, tap);
  w->addSubview(cover);
}

// Undoes a selection and may be called at any time, with no cover up or before the view is built.
// selectRow_ is left as it was, which btnAction relies on.
void QVHoldStockViewController::dismiss() {
  if (stockTop10GridView_) stockTop10GridView_->resetListView(true);
  if (!operationView_) return;
  operationView_->setHidden(true);
  const double W = ui::Screen::main().bounds().width();
  operationView_->setFrame({8, kBarRest, W - 16, 42});
  if (auto w = qhs::window())
    if (auto cover = w->viewWithTag(kCoverTag)) cover->removeFromSuperview();
  // The bar left together with the cover, so it goes back into the page's view, hidden, ready for
  // the next selection.
  if (operationView_->superview() != view()) view()->addSubview(operationView_);
}

// Takes the cover down first, so that it does not lie over the page about to be pushed.
void QVHoldStockViewController::btnAction(const ui::Button& button) {
  dismiss();
  if (!stockTop10GridView_) return;
  const fnd::Value& records = stockTop10GridView_->responseData();
  // The rows may have been replaced since the selection, so the index is checked against the
  // present count. The negative test comes first because the cast would turn -1 into a huge
  // number.
  if (selectRow_ < 0 || static_cast<size_t>(selectRow_) >= records.count()) return;
  const fnd::Value record = records[static_cast<size_t>(selectRow_)];
  const std::string code = WTDataHelper::recordText(record["1036"]);
  switch (button.tag()) {
    case 100: openOrderPage(0, code); break;
    case 101: openOrderPage(1, code); break;
    case 102: openQuote(WTDataHelper::recordText(record["1037"]), code); break;
    default: break;
  }
}

void QVHoldStockViewController::BankTransferAction() {
  if (auto nav = WTMenuBases::navigationOf(*this))
    nav->pushViewController(
        WTMenuBases::page("WTTransferMenuController", fnd::Value::dictionary({{"isNeedMoreBtn", false}})), true);
}

// Registers the page along with its base class, so that it can be created by its class name.
void registerQVHoldStockPages(fnd::ClassRegistry& registry) {
  registerPageClass<QVHoldStockViewController, WTQuickJumpViewController>(registry);
}

}  // namespace yrk
