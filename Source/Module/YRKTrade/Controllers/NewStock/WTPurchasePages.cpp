/*
 * Builds the subscription page from one table whose first row is the form and whose later rows are
 * the loaded issues, plus the container that swaps it with the winnings list. A tapped row goes
 * through setPurchaseCode, which fills the form and starts requestmaxQuantity; purchase then
 * checks the choice and hands over to the form base, which calls back into the overrides here for
 * the market, the code and the request. nowStockCode_ ties these steps together: replies compare
 * it with the code they were asked for and are dropped when it has changed. The container stores
 * no current child but reads it from the view tree.
 */
#include "WTPurchasePages.h"

#include "DLDataManagement.h"
#include "Foundation/Clock.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "TRDOrderReplies.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIViewController+HUD.h"
#include "UIViewController+KeyboardButton.h"
#include "UIViewController+KeyboardManager.h"
#include "WTDataHelper.h"
#include "WTEntrustPages.h"
#include "WTMenuBases.h"
#include "YRKAppContext.h"
#include "YRKCommonRequestModule.h"
#include "YRKCommonWebViewController.h"
#include "YRKHTTPDataRequest.h"
#include "YRKNewStockList.h"
#include "YRKPageRegistration.h"
#include "YRKPopoverView.h"
#include "YRKProjectContext.h"
#include "YRKTradeDataInterface.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradeResponseDataBase.h"

namespace yrk {

namespace wt_purchase_pages {

namespace HUD = UIViewController_HUD;
namespace KM = UIViewController_KeyboardManager;
constexpr gfx::Color kHighlight = gfx::Color::fromRGB(53, 114, 241);
constexpr gfx::Color kHeaderText = gfx::Color::fromRGB(163, 163, 163);
// The form height is the bottom of what purchaseInfoView lays out: the rules start at 261 and are
// 85 high, which gives 346. A part moved or added there needs this number changed with it, since
// heightForRowAtIndexPath returns it for row 0.
constexpr double kFormHeight = 346, kHeaderHeight = 30, kIssueHeight = 50;
constexpr char kRulesText[] =
    "温馨提示:\n1.申购数量，上海市场必须是1000的整数倍，深圳市场必须是500的整数倍；\n2.一只新股多次委托申购，仅第一次有效；\n"
    "3.在查询界面可查询新股申购纪录、配号、中签。";

DLDataManagement& data() { return DLDataManagement::sharedDLDataManagement(); }

std::string textOf(const fnd::Value& v) { return WTDataHelper::recordText(v); }

// The label is already in the parent view on return, so callers that never change it may ignore
// the result.
std::shared_ptr<ui::Label> label(ui::View& into, const gfx::Rect& frame, double size, gfx::TextAlignment alignment,
                                 gfx::Color colour = gfx::Color::black(), const std::string& text = "") {
  auto l = ui::makeLabel(frame, gfx::Font::systemFont(size), colour, text, alignment);
  into.addSubview(l);
  return l;
}

std::shared_ptr<ui::View> panel(ui::View& into, const gfx::Rect& frame) {
  auto p = std::make_shared<ui::View>(frame);
  p->setBackgroundColor(gfx::Color::white());
  into.addSubview(p);
  return p;
}

// The list's column width.
double column() { return (ui::Screen::main().bounds().width() - 20) / 4; }

}  // namespace wt_purchase_pages

namespace wpp = wt_purchase_pages;

// ---- rows of the list ----

WTNewStockHeaderView::WTNewStockHeaderView(ui::TableViewCellStyle style, const std::string& reuseIdentifier)
    : ui::TableViewCell(style, reuseIdentifier) {
  // The columns touch without overlapping. On a screen 320 wide c is 75, and they run 10 to 85, 85
  // to 140, 140 to 235 and 235 to 310: the price column gives up 20 points to the wider limit
  // column, and 10 points stay free at each edge.
  const double c = wpp::column();
  auto& content = *contentView();
  setBackgroundColor(gfx::Color::white());
  content.setBackgroundColor(gfx::Color::white());
  const struct {
    gfx::Rect frame;
    const char* title;
    gfx::TextAlignment alignment;
  } columns[] = {{{10, 0, c, wpp::kHeaderHeight}, "新股/代码", gfx::TextAlignment::Left},
                 {{c + 10, 0, c - 20, wpp::kHeaderHeight}, "申购价格", gfx::TextAlignment::Right},
                 {{2 * c - 10, 0, c + 20, wpp::kHeaderHeight}, "申购上限(股)", gfx::TextAlignment::Right},
                 {{3 * c + 10, 0, c, wpp::kHeaderHeight}, "发行量(股)", gfx::TextAlignment::Right}};
  for (const auto& col : columns) wpp::label(content, col.frame, 13, col.alignment, wpp::kHeaderText, col.title);
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
}

WTNewStockCell::WTNewStockCell(ui::TableViewCellStyle style, const std::string& reuseIdentifier)
    : ui::TableViewCell(style, reuseIdentifier) {
  // The same column arithmetic as in WTNewStockHeaderView, so that values stand under their
  // titles; change both together. Name and code share the first column, each taking half of the
  // 50-point row.
  const double c = wpp::column(), h = wpp::kIssueHeight;
  auto& content = *contentView();
  setBackgroundColor(gfx::Color::white());
  nameLabel = wpp::label(content, {10, 0, c, h / 2}, 13, gfx::TextAlignment::Left);
  codeLabel = wpp::label(content, {10, h / 2, c, h / 2}, 13, gfx::TextAlignment::Left);
  priceLabel = wpp::label(content, {c + 10, 0, c - 20, h}, 13, gfx::TextAlignment::Right);
  limitLabel = wpp::label(content, {2 * c - 10, 0, c + 20, h}, 13, gfx::TextAlignment::Right);
  circulationLabel = wpp::label(content, {3 * c + 10, 0, c, h}, 13, gfx::TextAlignment::Right);
}

// Cells are reused for other rows, so each of the five labels is set on every call; one left out
// would keep the text of the issue shown there before.
void WTNewStockCell::setData(const NewStockItem& item) {
  nameLabel->setText(wpp::textOf(item.name()));
  codeLabel->setText(wpp::textOf(item.purchaseCode()));
  priceLabel->setText(YRKNewStockList::priceText(item));
  limitLabel->setText(YRKNewStockList::limitText(item));
  circulationLabel->setText(YRKNewStockList::circulationText(item));
}

// ---- WTPurchaseViewController ----

WTPurchaseViewController::~WTPurchaseViewController() {
  // The keyboard manager is built in loadUIData, so a page whose view is not loaded skips the
  // teardown.
  if (isViewLoaded()) wpp::KM::destroyKeyboardManager(*this);
}

void WTPurchaseViewController::loadUIData() {
  WTNewStockFormBase::loadUIData();
  // Kept when the interface is built a second time. loadData returns at once while this is null,
  // so it has to exist before the issues are asked for.
  if (!http_) http_ = YRKDataRequest::create<YRKHTTPDataRequest>();
  const gfx::Rect bounds = view()->bounds();
  view()->setBackgroundColor(gfx::Color::white());
  table_ = std::make_shared<ui::TableView>(gfx::Rect{0, 0, bounds.width(), bounds.height()});
  table_->setIdentifier("NewStockListTable");
  auto self = sharedAs<WTPurchaseViewController>();
  table_->setDataSource(self);
  table_->setTableDelegate(self);
  view()->addSubview(table_);
  // The form is built once and held here, not dequeued, so the typed quantity and the chosen issue
  // survive a reload of the table. It must come before the keyboard set-up below, which needs the
  // quantityField_ created in it.
  form_ = purchaseInfoView("purchase");
  wpp::KM::buildKeyboardManager(*this);
  wpp::KM::setShouldChangeFrameWhenShowKeyboard(*this, false);
  wpp::KM::setTouchOutsideDisappearKeyboard(*this, true);
  wpp::KM::addTextFieldToManager(*this, quantityField_);
  wpp::HUD::initHUD(*this);
}

// Builds row 0 and, on the way, sets the labels and fields that the rest of the page works on;
// none of them exists before this has run. From top to bottom: the white panel 0 to 132, the
// quantity 142 to 186, the maximum 191 to 211, the button 216 to 256 and the rules 261 to 346.
ui::TableViewCellPtr WTPurchaseViewController::purchaseInfoView(const std::string& reuseIdentifier) {
  const double W = ui::Screen::main().bounds().width();
  auto row = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, reuseIdentifier);
  row->setFrame({0, 0, W, wpp::kFormHeight});
  row->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  row->setSeparatorInset(gfx::EdgeInsets{});
  row->setBackgroundColor(gfx::Color::fromRGB(238, 239, 239));
  auto& content = *row->contentView();
  content.setBackgroundColor(gfx::Color::fromRGB(238, 239, 239));
  auto top = wpp::panel(content, {0, 0, W, 132});
  const char* titles[] = {"申购额度", "申购股票", "申购价格"};
  // Three lines of 44 points fill the 132-point panel: the last one, i = 2, starts at 88.
  for (int i = 0; i < 3; ++i) wpp::label(*top, {10, 44.0 * i, 80, 44}, 15, gfx::TextAlignment::Left, gfx::Color::black(), titles[i]);
  limiteLabel_ = wpp::label(*top, {90, 0, W - 90, 44}, 15, gfx::TextAlignment::Left, gfx::Color::black(),
                            TradeNewStockModel::kQuotaAtRest);
  limiteLabel_->setIdentifier("NewStockListQuota");
  codeField_ = field(*top, {90, 44, W - 90, 44}, "请点击选择下方可申购股票", "NewStockListCode");
  // Not editable, because the text is only a display of the choice; the code that is sent comes
  // from nowStockCode_.
  codeField_->setEnabled(false);
  // Not editable either, but its text does count: the maximum and the subscription requests both
  // take their price from this field.
  priceField_ = field(*top, {90, 88, W - 90, 44}, "申购价格", "NewStockListPrice");
  priceField_->setEnabled(false);
  // The separators sit on the borders between the three lines and are added after the fields, so
  // they are drawn above them.
  for (double y : {44.0, 88.0}) {
    auto line = std::make_shared<ui::View>(gfx::Rect{10, y, W - 10, 1});
    line->setBackgroundColor(gfx::Color::fromRGB(229, 229, 229));
    top->addSubview(line);
  }
  auto quantity = wpp::panel(content, {0, 142, W, 44});
  wpp::label(*quantity, {10, 0, 80, 44}, 15, gfx::TextAlignment::Left, gfx::Color::black(), "申购数量");
  quantityField_ = field(*quantity, {90, 0, W - 90, 44}, "请输入申购数量", "NewStockListQuantity");
  quantityField_->setKeyboardType(ui::KeyboardType::NumberPad);
  UIViewController_KeyboardButton::addCloseButtonForTextFields(*this, {quantityField_});
  maxQuantityLabel_ = std::make_shared<ui::Label>(gfx::Rect{0, 191, W - 10, 20});
  maxQuantityLabel_->setTextAlignment(gfx::TextAlignment::Right);
  maxQuantityLabel_->setIdentifier("NewStockListMaximum");
  content.addSubview(maxQuantityLabel_);
  // Needs maxQuantityLabel_, so it follows the label's creation.
  setMaximum("0");
  // The page owns the form, the form owns the buttons, and the buttons own their handlers. A
  // strong pointer in a handler would close that circle and keep the page alive for good.
  std::weak_ptr<WTPurchaseViewController> weak = sharedAs<WTPurchaseViewController>();
  auto button = WTListPages::purchaseButton({10, 216, W - 20, 40}, "申购");
  button->setIdentifier("NewStockListPurchase");
  button->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto p = weak.lock()) p->purchase();
  }, ui::ControlEvents::TouchUpInside);
  content.addSubview(button);
  auto rules = wpp::label(content, {10, 261, W - 50, 85}, 10, gfx::TextAlignment::Left, gfx::Color::black(), wpp::kRulesText);
  rules->setNumberOfLines(0);
  // Lies over the lower right corner of the rules: at a width of 320 the rules reach x = 280 and
  // the link starts at 260. Being added after them keeps it on top.
  auto link = std::make_shared<UnderlineButton>(gfx::Rect{W - 60, 321, 55, 25});
  link->setTitle("新股分析");
  link->setTitleColor(wpp::kHighlight);
  link->titleLabel()->setFont(gfx::Font::systemFont(10));
  link->setBackgroundColor(gfx::Color::clear());
  link->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto p = weak.lock()) p->analyseNewStock();
  }, ui::ControlEvents::TouchUpInside);
  content.addSubview(link);
  return row;
}

ui::TableViewCellPtr WTPurchaseViewController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  // The same row object each time, so what the form holds is not lost when it scrolls out of view
  // and back.
  if (ip.row == 0) return form_;
  if (ip.row == 1) {
    auto header = table.dequeueReusableCellWithIdentifier("purchaseHeader");
    if (!header) {
      header = std::make_shared<WTNewStockHeaderView>(ui::TableViewCellStyle::Default, "purchaseHeader");
      header->setSeparatorInset(gfx::EdgeInsets{});
    }
    return header;
  }
  // The cast of a null pointer is null too, so an empty reuse queue and a cell of another class
  // both lead to a new cell.
  auto cell = std::dynamic_pointer_cast<WTNewStockCell>(table.dequeueReusableCellWithIdentifier("newStockCell"));
  if (!cell) cell = std::make_shared<WTNewStockCell>(ui::TableViewCellStyle::Default, "newStockCell");
  // Two rows stand before the issues, so table row 4 shows datas_[2]. numberOfRowsInSection adds
  // the same two.
  const size_t index = size_t(ip.row - 2);
  if (index < datas_.size()) cell->setData(*datas_[index]);
  return cell;
}

std::optional<double> WTPurchaseViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  return ip.row == 0 ? wpp::kFormHeight : ip.row == 1 ? wpp::kHeaderHeight : wpp::kIssueHeight;
}

void WTPurchaseViewController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  // The form and the header are not issues, and a row past the end of the list is ignored as well.
  if (ip.row < 2 || size_t(ip.row - 2) >= datas_.size()) return;
  const NewStockItem& item = *datas_[size_t(ip.row - 2)];
  // The two codes have different uses: the first, such as 732101, is shown and ordered; the
  // second, such as SH603101, only gives the market.
  setPurchaseCode(wpp::textOf(item.purchaseCode()), wpp::textOf(item.code()), wpp::textOf(item.name()),
                  YRKNewStockList::priceText(item));
}

void WTPurchaseViewController::scrollViewDidScroll(ui::ScrollView&) {
  // Scrolling closes the keyboard, including the scroll to the top that setPurchaseCode starts.
  // The field is tested first because it is null until the form is built.
  if (quantityField_ && quantityField_->isEditing()) UIViewController_KeyboardButton::endEditing(*view());
}

void WTPurchaseViewController::didReceiveMemoryWarning() {
  // Only for a page that is off screen, so a choice in use is never taken away. isViewLoaded comes
  // first because view() would load the view just to test it. Clearing the two dates lets the
  // quota and the list be asked again on the same day; the list and the field texts stay, which is
  // why purchase tests the code itself.
  if (isViewLoaded() && !view()->window()) {
    limitReqDate_.reset();
    jsonReqDate_.reset();
    nowStockCode_.reset();
    marketType_.reset();
    accountType_.reset();
  }
  WTNewStockFormBase::didReceiveMemoryWarning();
}

fnd::Value WTPurchaseViewController::quotaRequest() const { return TradeNewStockModel::listQuotaRequest(); }

// With no issue chosen, requestmaxQuantity returns without sending anything.
void WTPurchaseViewController::quotaSettled(bool) { requestmaxQuantity(); }

void WTPurchaseViewController::loadData() {
  // jsonReqDate_ holds the day of the last list that arrived, so later calls on that day stop
  // here.
  if (!http_ || !TradeNewStockModel::askAgain(jsonReqDate_, fnd::Clock::wall())) return;
  // No news server configured: there is no file to ask.
  if (YRKConfiguredSetting("NewsWebServer").stringValue().empty()) return;
  std::weak_ptr<WTPurchaseViewController> weak = sharedAs<WTPurchaseViewController>();
  YRKNewStockList::load(*http_, YRKConfiguredServer("NewsWebServer"),
                        [weak](YRKNewStockList::Items items, std::optional<std::string> error) {
                          auto p = weak.lock();
                          // A failed load keeps the previous list and leaves the day unset or old,
                          // so the next call asks again.
                          if (!p || error) return;
                          p->jsonReqDate_ = TradeNewStockModel::dayInUtc8(fnd::Clock::wall());
                          p->datas_ = std::move(items);
                          // The row count comes from datas_, so the table must be reloaded as soon
                          // as the list is replaced.
                          if (p->table_) p->table_->reloadData();
                        });
}

// Makes an issue the current one, whether tapped or preset from outside. The order matters: the
// code and the price have to be in place before requestmaxQuantity reads them at the end.
void WTPurchaseViewController::setPurchaseCode(const std::string& purchaseCode, const std::string& code,
                                               const std::string& name, const std::string& price) {
  // An issue can be preset before the page was ever shown; view() loads the view, and with it the
  // fields written below.
  if (!isViewLoaded()) view();
  nowStockCode_ = purchaseCode;
  codeField_->setText(purchaseCode + "   " + name);
  priceField_->setText(price);
  // Quantity and maximum belonged to the issue chosen before. The maximum stays at 0 until an
  // answer for this one arrives.
  quantityField_->setText("");
  setMaximum("0");
  const std::string market = TradeNewStockModel::marketOf(code);
  // A code that names no market leaves marketType_ empty, and accountTypeFromMarket then reports
  // false.
  if (market.empty()) marketType_.reset();
  else marketType_ = market;
  // The account type was found for the previous issue's market and may not fit this one.
  accountType_.reset();
  // The tapped row lies below the form, so the table returns to the top to show the filled fields.
  table_->setContentOffset({0, 0}, true);
  requestmaxQuantity();
}

// The result says whether a market was known, not whether an account was found. With SH603101 the
// type becomes 3 in the test; with BJ830001 the type stays empty and true is still returned, so no
// lookup follows and the user is told that there is no account.
bool WTPurchaseViewController::accountTypeFromMarket() {
  if (!marketType_) return false;
  accountType_ = TradeNewStockModel::accountTypeOfMarket(*marketType_, WTDataHelper::getShareHolderAccountTypeList());
  return true;
}

std::optional<std::string> WTPurchaseViewController::subscriptionCode() const {
  // Without a subscription code there is nothing to look up or to order.
  if (!nowStockCode_ || nowStockCode_->empty()) return std::nullopt;
  return nowStockCode_;
}

// Works in two waits: first for the shareholder account, then for the answer to 12124. The code is
// copied before the first one, and after each the page must still exist and still have that code
// chosen.
void WTPurchaseViewController::requestmaxQuantity() {
  // Subscription codes have six characters, such as 732101; with any other length nothing is asked
  // and the shown maximum stays.
  if (!nowStockCode_ || fnd::text::utf16Length(*nowStockCode_) != 6) return;
  const std::string code = *nowStockCode_;
  std::weak_ptr<WTPurchaseViewController> weak = sharedAs<WTPurchaseViewController>();
  doAfterGetShareholderInfo([weak, code](const std::string& type, const std::string& holder) {
    auto p = weak.lock();
    // An empty optional also differs from the code, so a choice cleared by a memory warning drops
    // the reply just as a new choice does.
    if (!p || p->nowStockCode_ != code) return;
    // Without an account there is nothing to ask the maximum for, so the chain ends with the alert
    // and the maximum stays at 0.
    if (holder.empty()) {
      p->showAlert("提示", TradeNewStockModel::kNoAccountText, 0, "确定");
      return;
    }
    // A failed request changes nothing on the form: its handler is empty, and the maximum keeps
    // its last text.
    p->model_.requests().sendFor<TRDPackageData12124>(
        *p, TradeNewStockModel::maximumQuantityRequest(type, holder, code, p->priceField_->text()), TradeProgress::Shown,
        [weak, code](const std::shared_ptr<TRDPackageData12124>& reply) {
          auto q = weak.lock();
          // A maximum of an issue no longer chosen is not this one's.
          if (!q || q->nowStockCode_ != code) return;
          // A reply that carries no amount counts as 0.
          q->setMaximum(reply->availableAmount.value_or("0"));
        },
        [](const std::string&) {});
  });
}

// Puts the check of the choice before the base's own steps. The held code is tested before the
// code field for a second reason: setPurchaseCode loads the view before it sets the code, so on a
// page never loaded the test stops before it reaches the missing field.
void WTPurchaseViewController::purchase() {
  // The code field may still show an issue whose subscription code was let go (a memory warning).
  const bool chosen = nowStockCode_ && !nowStockCode_->empty() && !codeField_->text().empty();
  if (!chosen) {
    showAlert("提示信息", TradeNewStockModel::kChooseFromListText, 0, "确定");
    return;
  }
  WTNewStockFormBase::purchase();
}

fnd::Value WTPurchaseViewController::subscriptionRequest(const std::string& type, const std::string& holder,
                                                         const std::string& code) const {
  // Price and quantity are read from the fields at the moment of the call, so the request carries
  // what the form shows then.
  return TradeNewStockModel::listSubscriptionRequest(type, holder, code, priceField_->text(), quantityField_->text());
}

std::string WTPurchaseViewController::lostAnswerText(const std::string& reason) const {
  return TradeNewStockModel::lostSubscriptionText(reason);
}

// ---- WTPurchaseQueryViewController ----

void WTPurchaseQueryViewController::initExtendedData() {
  QVStockListDateController::initExtendedData();
  // Set after the base's set-up so that this value is the one that stands. The tests expect the
  // title 中签 and the header key 12025 from it.
  setListType(8);
}

// ---- WTNewStockViewController ----

void WTNewStockViewController::initExtendedData() {
  WTNewStockContainerBase::initExtendedData();
  purchase_ = CMViewController::create<WTPurchaseViewController>();
  winning_ = CMViewController::create<WTPurchaseQueryViewController>();
  // The order of the tabs is a contract with segmentAction and viewWillAppear, which take index 0
  // for the subscription and anything else for the winnings.
  setTabs(purchase_, {winning_}, {{"新股申购", "中签查询"}, "NewStockListSegment", true});
}

// Finds the child by asking whose view lies directly in the container's view, so the answer cannot
// drift from what is on screen. isViewLoaded is asked first, since view() would load the other tab
// for nothing. Null means that neither view is in place.
ui::ViewControllerPtr WTNewStockViewController::shownChild() {
  for (const ui::ViewControllerPtr& child : {ui::ViewControllerPtr(purchase_), ui::ViewControllerPtr(winning_)})
    if (child && child->isViewLoaded() && child->view()->superview() == view()) return child;
  return nullptr;
}

// The usage is counted on each call, even when transition finds nothing to swap.
void WTNewStockViewController::segmentAction(int64_t index) {
  if (index == 0) {
    transition(winning_, purchase_);
    YRKCommonRequestModule::sharedInstance().addOperationItem(kPurchaseUsage);
  } else {
    transition(purchase_, winning_);
    YRKCommonRequestModule::sharedInstance().addOperationItem(kWinningsUsage);
  }
}

// Swaps only when the child to leave is really the one shown. If neither is shown, nothing happens
// here, and viewWillAppear puts the selected tab in place.
void WTNewStockViewController::transition(const ui::ViewControllerPtr& from, const ui::ViewControllerPtr& to) {
  // The container keeps no current child: a transition to the child already shown does nothing.
  if (!from || !to || from == to || shownChild() != from) return;
  swapChild(from, to);
}

void WTNewStockViewController::viewWillAppear(bool animated) {
  WTNewStockContainerBase::viewWillAppear(animated);
  // A child whose view went with a memory warning is shown again (and so appears with the page).
  if (segment_ && !shownChild()) {
    // The segment bar still knows the selected tab, so it decides which child returns. Calling
    // view() loads the child's view again if it was dropped, and the frame has to be set anew
    // because a fresh view does not have it.
    const ui::ViewControllerPtr child = segment_->selectedSegmentIndex() == 0 ? ui::ViewControllerPtr(purchase_)
                                                                               : ui::ViewControllerPtr(winning_);
    child->view()->setFrame(childRect_);
    view()->addSubview(child->view());
  }
  showProgressWhileLoggedOut();
}

void WTNewStockViewController::viewWillDisappear(bool animated) {
  WTNewStockContainerBase::viewWillDisappear(animated);
  // These two values live in the shared data object, not in the page, and would outlast it. They
  // are cleared whenever the container leaves the screen, also when another page is merely pushed
  // over it.
  wpp::data().setWtfastCode("");
  wpp::data().setWtfastType("");
}

// Makes the pages available by class name, which is how the container is opened, so it must run
// before the first such lookup.
void registerListPurchasePages(fnd::ClassRegistry& registry) {
  registerPageClass<WTPurchaseViewController, WTListBaseController>(registry);
  registerPageClass<WTPurchaseQueryViewController, QVStockListDateController>(registry);
  registerPageClass<WTNewStockViewController, WTViewBaseController>(registry);
}

}  // namespace yrk
