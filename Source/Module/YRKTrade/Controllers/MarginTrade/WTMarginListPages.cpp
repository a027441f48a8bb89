#include "WTMarginListPages.h"

#include "DLDataManagement.h"
#include "Foundation/Text.h"
#include "Foundation/NotificationCenter.h"
#include "NavigationItemArtwork.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIViewController+HUD.h"
#include "UIViewController+KeyboardButton.h"
#include "WTDataHelper.h"
#include "WTEntrustPages.h"
#include "WTMarginCollateralPages.h"
#include "WTMenuBases.h"
#include "WTUIUtil.h"
#include "YRKPageRegistration.h"

namespace yrk {

namespace wt_margin_lists {

using WTMarginLists::Family;
using WTMarginLists::ListKind;
using WTMarginLists::RowAction;

constexpr char kTextDidChange[] = "UITextFieldTextDidChangeNotification";

struct Entry {
  Family family;
  int32_t listType;
  ListKind kind;
};

const std::vector<Entry>& entries() {
  static const std::vector<Entry> table = {
      {Family::Search, 1111, {"标的证券", "12253", 12252, RowAction::Details}},
      {Family::Search, 1112, {"担保品查询", "12153", 12152, RowAction::Details}},
      {Family::Search, 1120, {"融券标的查询", "12255", 12254, RowAction::Details}},
      {Family::Date, 1103, {"历史成交查询", "12147", 12146, RowAction::Details}},
      {Family::Date, 1104, {"历史委托查询", "12145", 12144, RowAction::Details}},
      {Family::Date, 1118, {"资金流水", "12149", 12148, RowAction::Details}},
      {Family::Date, 1124, {"已偿还融资负债", "12323", 12322, RowAction::Details}},
      {Family::Date, 1125, {"已偿还融券负债", "12325", 12324, RowAction::Details}},
      {Family::Stock, 1101, {"当日成交", "12143", 12142, RowAction::Details}},
      {Family::Stock, 1102, {"当日委托", "12139", 12138, RowAction::Details}},
      {Family::Stock, 1117, {"担保品划转撤单", "12181", 12180, RowAction::CancelTransfer}},
      {Family::Stock, 1122, {"未偿还融资负债", "12127", 12126, RowAction::Details}},
      {Family::Stock, 1123, {"未偿还融券负债", "12029", 12028, RowAction::Details}},
      {Family::Debt, 1109, {"未偿还融资负债", "12127", 12126, RowAction::Details}},
      {Family::Debt, 1110, {"未偿还融券负债", "12029", 12028, RowAction::Details}},
      {Family::Debt, 1117, {"担保品划转撤单", "12181", 12180, RowAction::CancelTransfer}},
      {Family::Target, 1119, {"融资标的", "12253", 12252, RowAction::OpenFinancingBuy}},
      {Family::Target, 1121, {"融券券源", "12155", 12154, RowAction::OpenShortSell}},
      {Family::Cancel, 0, {"撤单", "12141", 12140, RowAction::CancelOrder}},
  };
  return table;
}

double statusBar() { return WTMenuBases::statusBarHeight(); }

std::shared_ptr<ui::TextField> codeField(const gfx::Rect& frame) {
  auto field = WTUIUtil::createTextFieldKeyboardType(frame, ui::KeyboardType::NumberPad);
  field->setPlaceholder("请输入代码");
  field->layer()->setBorderWidth(1);
  field->layer()->setBorderColor(WTUIUtil::kFieldBorderColor);
  field->setIdentifier("MarginListCode");
  return field;
}

// While the code field is edited, the sixth character closes its keyboard.
void observeCode(const std::shared_ptr<fnd::Object>& owner, const std::shared_ptr<ui::TextField>& field) {
  std::weak_ptr<ui::TextField> weak = field;
  fnd::NotificationCenter::defaultCenter().addObserver(owner, kTextDidChange, field, [weak](const fnd::Notification&) {
    auto f = weak.lock();
    if (f && f->isEditing() && fnd::text::utf16Length(f->text()) >= 6) f->resignFirstResponder();
  });
}

}  // namespace wt_margin_lists

namespace wml = wt_margin_lists;
namespace HUD = UIViewController_HUD;

// ---- the lists ----

namespace WTMarginLists {

std::optional<ListKind> kindOf(Family family, int32_t listType) {
  for (const auto& e : wml::entries())
    if (e.family == family && e.listType == listType) return e.kind;
  return std::nullopt;
}

fnd::Value requestOf(int32_t listType, int32_t position, int32_t count, const std::string& code,
                     const std::string& beginDate, const std::string& endDate, int64_t segment) {
  return TradeMargin::listRequest(listType, position, count, code, beginDate, endDate, segment);
}

fnd::Value transferCancellation(const fnd::Value& r) { return TradeMargin::transferCancellation(r); }
fnd::Value orderCancellation(const fnd::Value& r) { return TradeMargin::orderCancellation(r); }

}  // namespace WTMarginLists

// ---- WTMarginListCore ----

void WTMarginListCore::initData() {
  auto k = kind();
  if (!k) return;
  page_.setTitle(k->title);
  headerKey_ = k->headerKey;
}

std::shared_ptr<WTGridView> WTMarginListCore::makeGrid(const gfx::Rect& frame,
                                                       const std::shared_ptr<WTGridViewDelegate>& delegate) {
  grid_ = WTGridView::initWithFrame(frame, headerKey_);
  grid_->setDelegate(delegate);
  grid_->setIdentifier("MarginListGrid");
  return grid_;
}

void WTMarginListCore::load(const fnd::Value& request, int32_t position, bool quiet,
                            std::function<void(WTGridView&)> beforeRows) {
  if (request.isNil()) return;
  if (position == 0 && grid_) grid_->resetPosition();
  std::weak_ptr<WTGridView> weak = grid_;
  model_.requests().requestRows(
      page_, request, TradeProgress::Shown,
      [weak, beforeRows = std::move(beforeRows)](const TradeRows& rows) {
        auto g = weak.lock();
        if (!g) return;
        if (beforeRows) beforeRows(*g);
        g->showRows(rows.records, rows.totalCount);
      },
      quiet ? TradeRequestHelper::FailureHandler([](const std::string&) {}) : TradeRequestHelper::alertOnFailure());
}

void WTMarginListCore::rowAction(ui::AlertViewDelegate* alertDelegate) {
  auto k = kind();
  if (!k || !grid_) return;
  const std::string message = grid_->getShowMessage();
  if (k->action == WTMarginLists::RowAction::CancelTransfer || k->action == WTMarginLists::RowAction::CancelOrder) {
    detailRecord_ = WTListPages::selectedRecord(*grid_);
    alerts_.showDetail(alertDelegate, message,
                       k->action == WTMarginLists::RowAction::CancelTransfer ? WTMarginLists::kTransferDetailTag
                                                                             : WTMarginLists::kOrderDetailTag);
    return;
  }
  page_.showAlertMessage(message);
}

void WTMarginListCore::cancelSelected(ui::AlertViewDelegate* alertDelegate) {
  if (detailRecord_) cancelRecord(*detailRecord_, alertDelegate);
}

void WTMarginListCore::cancelRecord(const fnd::Value& record, ui::AlertViewDelegate* alertDelegate) {
  auto k = kind();
  if (!k || !record.isDictionary()) return;
  const bool transfer = k->action == WTMarginLists::RowAction::CancelTransfer;
  const fnd::Value request =
      transfer ? WTMarginLists::transferCancellation(record) : WTMarginLists::orderCancellation(record);
  const std::string listName = k->title;
  WTListAlerts* alerts = &alerts_;
  std::weak_ptr<WTViewBaseController> page = page_.sharedAs<WTViewBaseController>();
  model_.sendCancellation(
      page_, request,
      [page, alerts, alertDelegate](const std::string& message) {
        if (page.lock()) alerts->showResult(alertDelegate, message, WTMarginLists::kResultTag);
      },
      WTListPages::withdrawalFailure(page.lock(), [listName](const std::string& failure) {
        return "撤单结果未知（" + failure + "），撤单可能已提交。请刷新“" + listName + "”查看。";
      }));
}

// ---- WTMarginListSearchController ----

WTMarginListSearchController::WTMarginListSearchController() : core_(*this, WTMarginLists::Family::Search, alerts()) {}

WTMarginListSearchController::~WTMarginListSearchController() { fnd::NotificationCenter::defaultCenter().removeObserver(this); }

void WTMarginListSearchController::loadUIData() {
  WTListBaseController::loadUIData();
  const auto screen = ui::Screen::main().bounds();
  const double w = screen.width();
  view()->setBackgroundColor(gfx::Color::white());
  codeField_ = wml::codeField({5, 5, w - 85, 30});
  view()->addSubview(codeField_);
  searchButton_ = WTListPages::purchaseButton({w - 75, 5, 70, 30}, "查 询");
  searchButton_->setIdentifier("MarginListSearch");
  std::weak_ptr<WTMarginListSearchController> weak = sharedAs<WTMarginListSearchController>();
  searchButton_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto page = weak.lock()) page->searchData();
  }, ui::ControlEvents::TouchUpInside);
  view()->addSubview(searchButton_);
  double top = 45;
  if (core_.listType() == 1111) {
    segmentedControl_ = std::make_shared<ui::SegmentedControl>(std::vector<std::string>{"融资标的", "融券标的"});
    segmentedControl_->setFrame({20, 40, w - 40, 30});
    segmentedControl_->setSelectedSegmentIndex(0);
    segmentedControl_->setIdentifier("MarginTargetKind");
    segmentedControl_->addTarget([weak](ui::Control&, const ui::Event*) {
      if (auto page = weak.lock()) page->changeBehaviorType();
    }, ui::ControlEvents::ValueChanged);
    view()->addSubview(segmentedControl_);
    top = 75;
  }
  core_.initData();
  setStockGridView(core_.makeGrid({0, top, w, screen.height() - 44 - wml::statusBar() - top},
                                  sharedAs<WTMarginListSearchController>()));
  view()->insertSubviewAtIndex(stockGridView(), 0);
  UIViewController_KeyboardButton::addCloseButtonForTextFields(*this, {codeField_});
  wml::observeCode(shared_from_this(), codeField_);
}

void WTMarginListSearchController::viewWillAppear(bool animated) {
  WTListBaseController::viewWillAppear(animated);
  queryData();
}

void WTMarginListSearchController::reloadDataAfterAutoLogin() {
  if (!isviewupdate()) return;
  HUD::hideHudDefault(*this);
  queryData();
}

fnd::Value WTMarginListSearchController::getRequestParam(int32_t position, int32_t count) const {
  // A type this page does not list asks nothing (the request table holds the other pages' too).
  if (!core_.kind()) return fnd::Value();
  const int64_t segment = segmentedControl_ ? segmentedControl_->selectedSegmentIndex() : 0;
  return WTMarginLists::requestOf(core_.listType(), position, count, codeField_ ? codeField_->text() : "", "", "",
                                  segment);
}

void WTMarginListSearchController::requestPageDataNum(int32_t position, int32_t count) {
  std::function<void(WTGridView&)> columns;
  if (core_.listType() == 1111 && segmentedControl_) {
    // The columns of the target kind asked for come with its rows: a list that failed to come
    // keeps the columns of the rows still shown.
    const int64_t segment = segmentedControl_->selectedSegmentIndex();
    if (segment == 0 || segment == 1)
      columns = [key = std::string(segment == 1 ? "12255" : "12253")](WTGridView& grid) { grid.changeHeaderKey(key); };
  }
  core_.load(getRequestParam(position, count), position, false, std::move(columns));
}

void WTMarginListSearchController::searchData() {
  if (fnd::text::utf16Length(codeField_->text()) <= 5) {
    showAlertMessage(WTMarginLists::kShortCodeText);
    return;
  }
  queryData();
}

void WTMarginListSearchController::changeBehaviorType() {
  codeField_->setText("");
  core_.setHeaderKey(segmentedControl_ && segmentedControl_->selectedSegmentIndex() == 1 ? "12255" : "12253");
  queryData();
}

void WTMarginListSearchController::gridViewDidSelectRowAtIndex(WTGridView&, int32_t) { core_.rowAction(nullptr); }

// ---- WTMarginListDateController ----

WTMarginListDateController::WTMarginListDateController() : core_(*this, WTMarginLists::Family::Date, alerts()) {}

void WTMarginListDateController::loadUIData() {
  WTDateBaseController::loadUIData();
  core_.initData();
  const auto screen = ui::Screen::main().bounds();
  setStockGridView(core_.makeGrid({0, kBarHeight, screen.width(), screen.height() - 44 - wml::statusBar() - kBarHeight},
                                  sharedAs<WTMarginListDateController>()));
  view()->insertSubviewAtIndex(stockGridView(), 0);
  askFirstPageSoon();
}

void WTMarginListDateController::reloadDataAfterAutoLogin() {
  if (!isviewupdate()) return;
  HUD::hideHudDefault(*this);
  queryData();
}

fnd::Value WTMarginListDateController::getRequestParam(int32_t position, int32_t count) const {
  if (!core_.kind()) return fnd::Value();
  return WTMarginLists::requestOf(listType(), position, count, "", getBeginDate(), getEndDate());
}

void WTMarginListDateController::requestPageDataNum(int32_t position, int32_t count) {
  core_.load(getRequestParam(position, count), position);
}

void WTMarginListDateController::queryData() { requestPageDataNum(0, WTGridView::kPageSize); }

void WTMarginListDateController::gridViewDidSelectRowAtIndex(WTGridView&, int32_t) { core_.rowAction(nullptr); }

// ---- WTMarginStockListController ----

WTMarginStockListController::WTMarginStockListController() : core_(*this, WTMarginLists::Family::Stock, alerts()) {}

void WTMarginStockListController::loadUIData() {
  WTListBaseController::loadUIData();
  core_.initData();
  const auto screen = ui::Screen::main().bounds();
  setStockGridView(core_.makeGrid({0, 0, screen.width(), screen.height() - 44 - wml::statusBar()},
                                  sharedAs<WTMarginStockListController>()));
  view()->addSubview(stockGridView());
  askFirstPageSoon();
}

void WTMarginStockListController::reloadDataAfterAutoLogin() {
  if (!isviewupdate()) return;
  HUD::hideHudDefault(*this);
  requestPageDataNum(0, WTGridView::kPageSize);
}

fnd::Value WTMarginStockListController::getRequestParam(int32_t position, int32_t count) const {
  if (!core_.kind()) return fnd::Value();
  return WTMarginLists::requestOf(core_.listType(), position, count, "", "", "");
}

void WTMarginStockListController::requestPageDataNum(int32_t position, int32_t count) {
  core_.load(getRequestParam(position, count), position);
}

void WTMarginStockListController::gridViewDidSelectRowAtIndex(WTGridView&, int32_t) { core_.rowAction(this); }

void WTMarginStockListController::callateralWithdrawals() { core_.cancelSelected(this); }

// ---- the list pages under the quick-jump bar ----

WTMarginQuickListController::WTMarginQuickListController(WTMarginLists::Family family)
    : family_(family), core_(*this, family, alerts_) {}

WTMarginQuickListController::~WTMarginQuickListController() { fnd::NotificationCenter::defaultCenter().removeObserver(this); }

void WTMarginQuickListController::applyJumpArguments(const fnd::Value& arguments) {
  core_.setListType(WTListPages::listTypeOf(arguments, core_.listType()));
}

int64_t WTMarginQuickListController::ownSegment() const {
  const int32_t quickType = DLDataManagement::sharedDLDataManagement().MarginQuickType();
  switch (family_) {
    case WTMarginLists::Family::Debt:
      return quickType == 4 || quickType == 5 ? 3 : quickType == 6 ? 2 : -1;
    case WTMarginLists::Family::Target:
      return 2;
    default:
      return quickType == 1 || quickType == 4 || quickType == 5 ? 2 : quickType == 2 || quickType == 3 ? 1 : -1;
  }
}

void WTMarginQuickListController::loadUIData() {
  WTCommonQuickJumpViewController::loadUIData();
  core_.initData();
  const auto screen = ui::Screen::main().bounds();
  const double w = screen.width();
  view()->setBackgroundColor(gfx::Color::white());
  auto self = std::static_pointer_cast<WTGridViewDelegate>(sharedAs<WTMarginQuickListController>());
  std::weak_ptr<WTMarginQuickListController> weak = sharedAs<WTMarginQuickListController>();
  if (family_ == WTMarginLists::Family::Target) {
    codeField_ = wml::codeField({5, 35, w - 85, 30});
    view()->addSubview(codeField_);
    auto button = WTListPages::purchaseButton({w - 75, 35, 70, 30}, "查询");
    button->setIdentifier("MarginListSearch");
    button->addTarget([weak](ui::Control&, const ui::Event*) {
      if (auto page = weak.lock()) page->searchData();
    }, ui::ControlEvents::TouchUpInside);
    view()->addSubview(button);
    view()->insertSubviewAtIndex(core_.makeGrid({0, 75, w, screen.height() - 44 - wml::statusBar() - 75}, self), 0);
    UIViewController_KeyboardButton::addCloseButtonForTextFields(*this, {codeField_});
    wml::observeCode(shared_from_this(), codeField_);
  } else {
    const double below = family_ == WTMarginLists::Family::Cancel ? 30 : 0;
    view()->addSubview(core_.makeGrid({0, 30, w, screen.height() - below - 44 - wml::statusBar()}, self));
  }
  if (family_ == WTMarginLists::Family::Cancel) {
    setTitle(WTMarginWithdranalsViewController::kTitle);
    auto refresh = setRefreshBarButton(*this, "MarginCancelRefresh", [weak] {
      if (auto page = weak.lock()) page->RefreshAction();
    });
    refresh->setImage(NavigationItemArtwork::image("nav_refresh_highlight"), ui::ControlState::Highlighted);
  }
  if (auto bar = segmentedControl(); bar && ownSegment() >= 0) bar->setTitleColor(ownSegment());
}

void WTMarginQuickListController::viewWillAppear(bool animated) {
  WTCommonQuickJumpViewController::viewWillAppear(animated);
  requestPageDataNum(0, WTGridView::kPageSize);
}

void WTMarginQuickListController::reloadDataAfterAutoLogin() {
  if (!isviewupdate()) return;
  HUD::hideHudDefault(*this);
  if (family_ == WTMarginLists::Family::Debt && core_.listType() == 1117 && !WTMarginCollateral::ordinaryProven()) {
    if (auto nav = navigationController()) nav->pushViewController(WTMenuBases::page("CollateralTransferLogin"), true);
    return;
  }
  requestPageDataNum(0, WTGridView::kPageSize);
}

fnd::Value WTMarginQuickListController::getRequestParam(int32_t position, int32_t count) const {
  if (!core_.kind()) return fnd::Value();
  return WTMarginLists::requestOf(core_.listType(), position, count, codeField_ ? codeField_->text() : "", "", "");
}

void WTMarginQuickListController::requestPageDataNum(int32_t position, int32_t count) {
  core_.load(getRequestParam(position, count), position,
             family_ == WTMarginLists::Family::Debt && core_.listType() == 1117);
}

void WTMarginQuickListController::searchData() {
  if (!codeField_) return;
  if (fnd::text::utf16Length(codeField_->text()) <= 5) {
    showAlertMessage(WTMarginLists::kShortCodeText);
    return;
  }
  requestPageDataNum(0, WTGridView::kPageSize);
}

void WTMarginQuickListController::gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) {
  auto k = core_.kind();
  if (!k) return;
  // The record the detail alert shows is the one "撤单" cancels, even when the list reloads
  // under the alert (an automatic re-login, a page that came late).
  const fnd::Value& shown = grid.responseData();
  if (row >= 0 && static_cast<size_t>(row) < shown.count()) selectInfo_ = shown[static_cast<size_t>(row)];
  if (k->action == WTMarginLists::RowAction::OpenFinancingBuy || k->action == WTMarginLists::RowAction::OpenShortSell) {
    const fnd::Value& records = grid.responseData();
    if (row < 0 || static_cast<size_t>(row) >= records.count()) return;
    const std::string code = TradeMargin::rowCode(records[static_cast<size_t>(row)]);
    if (code.empty()) return;
    const bool buy = k->action == WTMarginLists::RowAction::OpenFinancingBuy;
    auto page = WTMenuBases::page(buy ? "WTLeveragedBuyController" : "WTLeveragedSellController",
                                  fnd::Value::dictionary({{"busSellType", int64_t(buy ? 2 : 3)}, {"externalStockCode", code}}));
    if (auto nav = navigationController(); nav && page) nav->pushViewController(page, false);
    return;
  }
  core_.rowAction(this);
}

void WTMarginQuickListController::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  if ((alert.tag() == WTMarginLists::kTransferDetailTag || alert.tag() == WTMarginLists::kOrderDetailTag) && index == 1)
    processStockWithdrawals();
  else if (alert.tag() == WTMarginLists::kResultTag) requestPageDataNum(0, WTGridView::kPageSize);
}

void WTMarginQuickListController::processStockWithdrawals() {
  if (selectInfo_) core_.cancelRecord(*selectInfo_, this);
}

void WTMarginQuickListController::positionAction(const fnd::Value& record) {
  auto k = core_.kind();
  if (!k || k->action != WTMarginLists::RowAction::CancelOrder || !record.isDictionary()) return;
  selectInfo_ = record;
  alerts_.showDetail(this,
                     fnd::format("股票名称：%@\n", WTDataHelper::recordText(record["1037"])) +
                         fnd::format("股票代码：%@\n", TradeMargin::rowCode(record)) + "是否确认撤单？\n",
                     WTMarginLists::kOrderDetailTag);
}

void WTMarginQuickListController::changeBehaviorType() {
  if (codeField_) codeField_->setText("");
  queryData();
}

// ---- WTContractMenuController ----

const std::vector<WTContractMenuController::Row>& WTContractMenuController::rows() {
  static const std::vector<Row> table = {
      {"未偿还融资负债", "WTMarginStockListController", 1122},
      {"未偿还融券负债", "WTMarginStockListController", 1123},
      {"已偿还融资负债", "WTMarginListDateController", 1124},
      {"已偿还融券负债", "WTMarginListDateController", 1125},
  };
  return table;
}

void WTContractMenuController::loadUIData() {
  WTSubMenuController::loadUIData();
  setTitle("合约查询");
  std::vector<std::string> titles;
  for (const auto& r : rows()) titles.push_back(r.title);
  setMenuData(titles);
  menuTableView()->reloadData();
}

void WTContractMenuController::didClickMenuAtRow(int32_t row) {
  const std::string title = titleAt(row);
  for (const auto& r : rows())
    if (title == r.title) return pushPage(WTMenuBases::page(r.className, fnd::Value::dictionary({{"listType", r.listType}})));
}

void registerMarginListPages(fnd::ClassRegistry& registry) {
  registerPageClass<WTMarginListSearchController, WTListBaseController>(registry);
  registerPageClass<WTMarginListDateController, WTDateBaseController>(registry);
  registerPageClass<WTMarginStockListController, WTListBaseController>(registry);
  registerPageClass<WTMarginQuickListController, WTCommonQuickJumpViewController>(registry);
  registerPageClass<WTMarginDebtViewController, WTMarginQuickListController>(registry);
  registerPageClass<WTMarginTargetListViewController, WTMarginQuickListController>(registry);
  registerPageClass<WTMarginWithdranalsViewController, WTMarginQuickListController>(registry);
  registerPageClass<WTContractMenuController, WTSubMenuController>(registry);
}

}  // namespace yrk
