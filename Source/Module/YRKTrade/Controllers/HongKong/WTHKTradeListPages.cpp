/*
 * Fetches, holds and shows the broker's order and deal lists page by page, and cancels an order
 * from one of them. Requests pass through requestPageData, which stamps each with an ask from
 * list_. The answer returns to takeReply, where list_ accepts or drops it before the table is
 * filled from list_.shown(). The derived pages supply the request through getRequestParam and the
 * row classes through setListClasses. buildList already calls setListClasses, so a page whose rows
 * depend on the list type needs that type set before its view is loaded.
 */
#include "WTHKTradeListPages.h"

#include <cmath>

#include "HKTradeSettings.h"
#include "TradeArtwork.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/Screen.h"
#include "UIScrollView+RefreshControl.h"
#include "WTDataHelper.h"
#include "WTEntrustPages.h"
#include "WTMenuBases.h"
#include "WTUIUtil.h"
#include "YRKTradeDataInterface.h"

namespace yrk {

namespace wt_hk_trade_list_pages {

constexpr gfx::Color kLabelGrey = gfx::Color::fromRGB(163, 163, 163);

// The list's height under a bar of `top` points on a page that fills the screen below the
// navigation bar.
double listHeight(double top) {
  // 44 is the navigation bar's height. With a 667 point screen, a 20 point status bar and top 35
  // the list gets 667 - 44 - 20 - 35 = 568.
  return ui::Screen::main().bounds().height() - 44 - WTMenuBases::statusBarHeight() - top;
}

// Pairs the factory and the filler for one row type, so the list can handle cells without knowing
// their class. `prepare` runs once when a cell is made, not for each record it later shows, so it
// suits fixed wiring such as a delegate and not record data. It is captured by value because the
// factory outlives this call.
template <class Row>
WTCancellationListView::CellClass rowClass(std::function<void(Row&)> prepare = nullptr) {
  WTCancellationListView::CellClass c;
  c.make = [prepare](const std::string& id) -> ui::TableViewCellPtr {
    auto row = WTPositionAccordionCell::make<Row>(id);
    if (prepare) prepare(*row);
    return row;
  };
  c.setData = [](ui::TableViewCell& cell, const fnd::Value& record) {
    // A cell of another class is left untouched instead of being filled as a Row.
    if (auto* row = dynamic_cast<Row*>(&cell)) row->setData(record);
  };
  return c;
}

}  // namespace wt_hk_trade_list_pages

namespace whtlp = wt_hk_trade_list_pages;
namespace scroll = UIScrollView_RefreshControl;

// ---- the shared list page ----

void WTHKTradeListBaseController::buildChooser(const gfx::Rect& frame) {
  // The class is reset before setSelectedRow reads it, so the chooser's selected row and the
  // filter in list_ start out equal.
  list_.setCurrencyClass(0);
  orderTypeView_ = WTHKTradeChooseTypeView::initWithFrame(frame);
  orderTypeView_->setListData(HKTradeOrderList::orderTypeTitles());
  orderTypeView_->setSelectedRow(static_cast<int32_t>(list_.currencyClass()));
  orderTypeView_->setDelegate(sharedAs<WTHKTradeListBaseController>());
  orderTypeView_->layer()->setBorderColor(gfx::Color::lightGray());
  orderTypeView_->layer()->setBorderWidth(0.5);
  orderTypeView_->setIdentifier("HKTradeOrderType");
}

// Builds the table and hangs it in the page. Call it after buildChooser: the chooser is raised
// above the list only if it already exists here.
void WTHKTradeListBaseController::buildList(const gfx::Rect& frame) {
  stockGridView_ = WTCancellationListView::initWithFrame(frame);
  stockGridView_->setIdentifier("HKTradeList");
  setListClasses(*stockGridView_);
  stockGridView_->tableView()->setRefreshTableViewDelegate(sharedAs<WTHKTradeListBaseController>());
  view()->addSubview(stockGridView_);
  // The chooser unfolds over the list.
  if (orderTypeView_) view()->bringSubviewToFront(orderTypeView_.get());
}

// False as long as the list, its scroll control or its footer does not exist yet, so it can be
// asked at any time.
bool WTHKTradeListBaseController::endReached() const {
  if (!stockGridView_) return false;
  auto control = stockGridView_->tableView()->scrollControl();
  return control && control->refreshFooter() && control->refreshFooter()->state() == CMScrollRefreshHeader::kNoMore;
}

// Sends one page request. When getRequestParam gives none, nothing is sent and no ask is taken.
// Both callbacks hold the page weakly, so an answer that arrives after the page has gone is
// ignored and a pending request does not keep the page alive.
void WTHKTradeListBaseController::requestPageData(int32_t start, int32_t count) {
  const auto request = getRequestParam(start, count);
  if (!request) return;
  std::weak_ptr<WTHKTradeListBaseController> weak = sharedAs<WTHKTradeListBaseController>();
  // Taken before sending and carried into the callback: takeReply compares it with the state of
  // list_ at the time of the answer, which is how an outdated reply is recognised.
  const HKTradeOrderList::Ask ask = list_.ask(start);
  tradeRequest_.requestRows(
      *this, *request, TradeProgress::Shown,
      [weak, ask, count](const TradeRows& rows) {
        if (auto page = weak.lock()) page->takeReply(ask, count, rows.records);
      },
      [weak](const std::string& text) {
        auto page = weak.lock();
        if (!page) return;
        page->showAlertMessage(text);
        // The pull ends, so that it can be tried again; what the list held stays.
        if (page->stockGridView_) scroll::setIsLoading(*page->stockGridView_->tableView(), false);
        // A footer already at kNoMore is skipped, so a failed request does not wipe the end mark.
        if (page->stockGridView_)
          if (auto control = page->stockGridView_->tableView()->scrollControl())
            if (auto footer = control->refreshFooter();
                footer && footer->state() != CMScrollRefreshHeader::kNoMore)
              footer->cmRefreshScrollViewDataSourceDidFinishedLoading(*page->stockGridView_->tableView());
      });
}

// The ask is made at the moment of the reply, so no newer first page can have come between the
// two.
void WTHKTradeListBaseController::takeReply(int32_t start, int32_t count, const fnd::Value& records) {
  takeReply(list_.ask(start), count, records);
}

void WTHKTradeListBaseController::takeReply(const HKTradeOrderList::Ask& ask, int32_t count,
                                            const fnd::Value& records) {
  // Three outcomes: empty means dropped, false means taken with more pages possible, true means
  // taken and the end reached. With 20 asked, 13 records give true and 20 give false.
  const std::optional<bool> taken = list_.takeReply(ask, count, records);
  // A dropped reply changes nothing: the request that replaced it ends the pull.
  if (!taken) return;
  const bool end = *taken;
  if (!stockGridView_) return;
  auto& table = *stockGridView_->tableView();
  // shown() holds only the chosen class, so a full page of other classes can be taken without
  // adding a visible row.
  stockGridView_->setDatas(list_.shown());
  scroll::refreshDone(table);
  if (end) scroll::setHitTheEnd(table);
  // Hands over the rows now in the list, after filtering, and not the raw records of this reply.
  doAfterReceiveData(stockGridView_->datas());
}

void WTHKTradeListBaseController::filterOrderType() {
  if (!stockGridView_) return;
  stockGridView_->setDatas(list_.shown());
  // Back to the top, since the new choice may have fewer rows than the old scroll position
  // assumes.
  stockGridView_->tableView()->setContentOffset({0, 0}, false);
}

// The row number serves directly as the currency class, so the chooser's titles must stay in the
// order of the classes. Row 2, "美股订单", sets class 2 and shows the US orders among the records
// held.
void WTHKTradeListBaseController::comboxViewDidSelectRowAtIndex(WTHKTradeChooseTypeView& view, int32_t row) {
  if (&view != orderTypeView_.get()) return;
  list_.setCurrencyClass(row);
  filterOrderType();
}

// The reset must come before the request: the ask is stamped inside requestPageData and has to
// belong to the new first page, while asks from before the reset become outdated.
void WTHKTradeListBaseController::reloadFirstPage() {
  list_.resetPage();
  requestPageData(0, HKTradeOrderList::kPageSize);
}

// Only a true loadType asks for a page, the one after those held. For false nothing is sent and
// the table is told so by the result.
bool WTHKTradeListBaseController::refreshDataViewLoadTypeIndexPath(CMTableView&, bool loadType, const ui::IndexPath&) {
  if (!loadType) return false;
  requestPageData(list_.nextStart(), HKTradeOrderList::kPageSize);
  return true;
}

// ---- cancellations ----

void WTHKTradeCancellationsController::loadUIData() {
  // Calls the view base directly and passes over the list-page base, whose grid these pages
  // replace with stockGridView_. No request is made here, because viewWillAppear follows and asks
  // the first page.
  WTViewBaseController::loadUIData();
  setTitle(kTitle);
  const double w = ui::Screen::main().bounds().width();
  buildChooser({0, 0, view()->bounds().width(), kChooserHeight});
  view()->addSubview(orderTypeView_);
  buildList({0, kChooserHeight, w, whtlp::listHeight(kChooserHeight)});
  std::weak_ptr<WTHKTradeCancellationsController> weak = sharedAs<WTHKTradeCancellationsController>();
  refreshButton_ = setRefreshBarButton(*this, "HKTradeCancellationsRefresh", [weak] {
    if (auto page = weak.lock()) page->RefreshAction();
  });
}

void WTHKTradeCancellationsController::setListClasses(WTCancellationListView& list) {
  list.setHeaderViewClass<WTHKTradeCancelHeaderView>();
  std::weak_ptr<WTHKTradeCancellationsController> weak = sharedAs<WTHKTradeCancellationsController>();
  // Each new row gets the page as its cancel delegate. The weak pointer matters because the page
  // owns the list and the list owns this function: a strong one would form a cycle and keep the
  // page alive.
  list.setCellClass(whtlp::rowClass<WTHKTradeCancelCell>([weak](WTHKTradeCancelCell& row) {
    if (auto page = weak.lock()) row.setCancelDelegate(page);
  }));
}

void WTHKTradeCancellationsController::viewWillAppear(bool animated) {
  WTViewBaseController::viewWillAppear(animated);
  whetherOrderConfirmation_ = HKTradeSettings::read().whetherOrderConfirmation;
  reloadFirstPage();
}

std::optional<fnd::Value> WTHKTradeCancellationsController::getRequestParam(int32_t start, int32_t count) {
  return HKTradeOrderList::request(HKTradeOrderList::kCancellable, start, count);
}

void WTHKTradeCancellationsController::RefreshAction() { reloadFirstPage(); }

// Keeps the newest alert in lastAlert_, which clickedButtonAtIndex uses to recognise it. The tag
// decides what a click does; tag 0 makes the alert a plain notice.
void WTHKTradeCancellationsController::showAlert(const std::string& title, const std::string& message, int64_t tag,
                                                 const std::string& cancel, std::vector<std::string> others) {
  lastAlert_ = std::make_shared<ui::AlertView>(title, message, this, cancel, std::move(others));
  lastAlert_->setTag(tag);
  lastAlert_->show();
}

// The record is kept first, because the alert's click brings back only a button index and
// processStockWithdrawals reads the order from selectInfo_.
void WTHKTradeCancellationsController::positionAction(const fnd::Value& record) {
  selectInfo_ = record;
  if (!whetherOrderConfirmation_) {
    processStockWithdrawals();
    return;
  }
  showAlert(kTitle, HKTradeOrderList::cancelConfirmation(record), kConfirmTag, "返回", {"确认"});
}

// Sends the cancellation of the record in selectInfo_, either straight from positionAction or
// after the confirmation. A nil or empty record ends it silently.
void WTHKTradeCancellationsController::processStockWithdrawals() {
  if (selectInfo_.isNil() || selectInfo_.count() == 0) return;
  const std::string number = HKTradeOrderList::entrustNumber(selectInfo_);
  if (number.empty()) {
    // Without a number the broker cannot tell which order is meant: nothing goes out.
    showAlert(kTitle, HKTradeOrderList::kNoEntrustNumberText, 0, kOkTitle);
    return;
  }
  std::weak_ptr<WTHKTradeCancellationsController> weak = sharedAs<WTHKTradeCancellationsController>();
  tradeRequest_.requestRows(
      *this, YRKTradeDataInterface::makerequestHKTradeCancellations(number), TradeProgress::Shown,
      [weak](const TradeRows& rows) {
        auto page = weak.lock();
        if (!page) return;
        // Only the first row's status is read; an answer without rows passes an empty status to
        // cancelResultText.
        const std::string status =
            rows.records.count() ? WTDataHelper::recordText(rows.records[size_t(0)]["1043"]) : std::string();
        page->showAlert("提示信息", HKTradeOrderList::cancelResultText(status), kResultTag, kOkTitle);
      },
      [weak](const std::string& text) {
        auto page = weak.lock();
        if (!page) return;
        // With a lost answer the order may or may not be cancelled, so it gets the kResultTag
        // alert, whose dismissal reloads the list. Other failures just show their text.
        if (WTEntrustPages::isLostAnswer(text))
          page->showAlert("提示信息", HKTradeOrderList::cancelUnknownText(text), kResultTag, kOkTitle);
        else
          page->showAlertMessage(text);
      });
}

// Index 0 is the cancel button and the others count from 1, so in the confirmation 0 is "返回" and 1
// is "确认". A result alert reloads whichever button closes it.
void WTHKTradeCancellationsController::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  if (&alert != lastAlert_.get()) return;
  if (alert.tag() == kConfirmTag) {
    if (index == 1) processStockWithdrawals();
  } else if (alert.tag() == kResultTag) {
    reloadFirstPage();
  }
}

// ---- the day's orders and deals ----

void WTHKTradeTodaySearchController::applyJumpArguments(const fnd::Value& arguments) {
  // Without a "listType" argument the type already set stays.
  if (arguments["listType"]) setListType(static_cast<int32_t>(arguments["listType"].intValue()));
}

void WTHKTradeTodaySearchController::loadUIData() {
  WTViewBaseController::loadUIData();
  const double w = ui::Screen::main().bounds().width();
  buildChooser({0, 0, view()->bounds().width(), kChooserHeight});
  view()->addSubview(orderTypeView_);
  buildList({0, kChooserHeight, w, whtlp::listHeight(kChooserHeight)});
  initData();
  requestPageData(0, HKTradeOrderList::kPageSize);
}

void WTHKTradeTodaySearchController::initData() {
  if (listType() == HKTradeOrderList::kTodayOrders) setTitle("当日委托");
  if (listType() == HKTradeOrderList::kTodayDeals) setTitle("当日成交");
}

// A type other than the two gets no row classes here, and getRequestParam gives no request for it,
// so such a page stays empty.
void WTHKTradeTodaySearchController::setListClasses(WTCancellationListView& list) {
  if (listType() == HKTradeOrderList::kTodayDeals) {
    list.setHeaderViewClass<WTHKTradeDealHeaderView>();
    list.setCellClass(whtlp::rowClass<WTHKTradeDealCell>());
  } else if (listType() == HKTradeOrderList::kTodayOrders) {
    list.setHeaderViewClass<WTHKTradeEntrustHeaderView>();
    list.setCellClass(whtlp::rowClass<WTHKTradeEntrustCell>());
  }
}

std::optional<fnd::Value> WTHKTradeTodaySearchController::getRequestParam(int32_t start, int32_t count) {
  if (listType() != HKTradeOrderList::kTodayOrders && listType() != HKTradeOrderList::kTodayDeals) return std::nullopt;
  return HKTradeOrderList::request(listType(), start, count);
}

// ---- history ----

void WTHKTradeHistorySearchController::applyJumpArguments(const fnd::Value& arguments) {
  if (arguments["listType"]) setListType(static_cast<int32_t>(arguments["listType"].intValue()));
}

void WTHKTradeHistorySearchController::loadUIData() {
  // The date bar must be laid out by the time this returns: the lines below use queryButton_,
  // which layoutDateBar creates.
  WTDateBaseController::loadUIData();
  datePicker()->setIdentifier("HKHistoryDatePicker");
  auto root = view();
  const double W = root->bounds().width();
  double H = root->bounds().height();
  // A view as tall as the screen still counts the status and navigation bars, so they are taken
  // off; a shorter view is used as it is. With a 667 point screen and a 20 point status bar, 667
  // becomes 603.
  if (H >= ui::Screen::main().bounds().height()) H -= WTMenuBases::statusBarHeight() + 44;
  initData();
  // The button ends at 115, then come a 10 point gap and the 10 point band, so the list starts at
  // 135.
  const double top = queryButton_->frame().maxY() + 20;  // under the band
  buildList({0, top, W, H - top});
  // Over the list and its chooser: the picker slides up over them.
  view()->bringSubviewToFront(datePicker().get());
}

// Lays out captions, date fields, chooser, query button and band from the top down, each row
// placed from the frame of the one before. Moving a date field therefore moves all that follows,
// including the list's top in loadUIData.
void WTHKTradeHistorySearchController::layoutDateBar() {
  auto root = view();
  const double W = root->bounds().width();
  auto caption = [&](const gfx::Rect& frame, const char* text) {
    root->addSubview(ui::makeLabel(frame, gfx::Font::systemFont(14), whtlp::kLabelGrey, text, gfx::TextAlignment::Left));
  };
  auto dateField = [&](const gfx::Rect& frame, const std::string& text, const char* identifier) {
    auto field = std::make_shared<ui::TextField>(frame);
    field->setFont(gfx::Font::systemFont(17));
    field->setTextColor(gfx::Color::black());
    field->setText(text);
    field->setUserInteractionEnabled(false);  // picked, never typed
    field->setIdentifier(identifier);
    root->addSubview(field);
    return field;
  };

  caption({15, 15, 120, 20}, "起始时间");
  // Offsets -6 to 0 count both ends, which makes seven days.
  beginDate_ = dateField({15, 35, 120, 30}, WTDataHelper::getDateSinceToday(startDateFromToday()), "HKHistoryBeginDate");
  // The button covers the field's frame and takes the taps the field itself ignores.
  beginButton_ = addDateButton(beginDate_->frame(), kBeginDate, "HKHistoryBeginDateButton");
  auto mark = std::make_shared<ui::ImageView>(gfx::Rect{W / 2 - 12, beginButton_->frame().midY() - 22, 24, 24});
  mark->setImage(TradeArtwork::image("QVDate_Flag@2x.png"));
  root->addSubview(mark);
  caption({W - 15 - 100, 15, 100, 20}, "截止日期");
  endDate_ = dateField({W - 15 - 100, 35, 120, 30}, WTDataHelper::getDateSinceToday(endDateFromToday()), "HKHistoryEndDate");
  endButton_ = addDateButton(endDate_->frame(), kEndDate, "HKHistoryEndDateButton");

  const double row = endDate_->frame().maxY() + 10;
  // Chooser and query button share the width with 15 point margins and a 15 point gap. For W 375
  // the chooser runs from 15 to 180 and the button from 195 to 360.
  buildChooser({15, row, W / 2 - 15 - 7.5, 40});
  root->addSubview(orderTypeView_);

  queryButton_ = addQueryButton({W / 2 + 7.5, row, W / 2 - 7.5 - 15, 40}, "查询", "HKHistoryQuery");

  auto band = std::make_shared<ui::View>(gfx::Rect{0, queryButton_->frame().maxY() + 10, W, 10});
  band->setBackgroundColor(gfx::Color::fromRGB(225, 225, 225));
  root->addSubview(band);
}

void WTHKTradeHistorySearchController::initData() {
  list_.setCurrencyClass(0);
  if (listType() == HKTradeOrderList::kHistoryOrders) setTitle("历史委托");
  if (listType() == HKTradeOrderList::kHistoryDeals) setTitle("历史成交");
  supportPageQuery_ = listType() == HKTradeOrderList::kHistoryOrders || listType() == HKTradeOrderList::kHistoryDeals;
}

void WTHKTradeHistorySearchController::setListClasses(WTCancellationListView& list) {
  if (listType() == HKTradeOrderList::kHistoryDeals) {
    list.setHeaderViewClass<WTHKTradeHistoryDealHeaderView>();
    list.setCellClass(whtlp::rowClass<WTHKTradeHistoryDealCell>());
  } else if (listType() == HKTradeOrderList::kHistoryOrders) {
    list.setHeaderViewClass<WTHKTradeHistoryEntrustHeaderView>();
    list.setCellClass(whtlp::rowClass<WTHKTradeHistoryEntrustCell>());
  }
}

void WTHKTradeHistorySearchController::viewWillAppear(bool animated) {
  WTViewBaseController::viewWillAppear(animated);
  queryData();
}

void WTHKTradeHistorySearchController::viewWillDisappear(bool animated) {
  WTViewBaseController::viewWillDisappear(animated);
  // Closes an open picker, so it is not still standing over the list when the page comes back.
  if (datePicker()) datePicker()->hidePicker();
}

std::optional<fnd::Value> WTHKTradeHistorySearchController::getRequestParam(int32_t start, int32_t count) {
  if (listType() != HKTradeOrderList::kHistoryOrders && listType() != HKTradeOrderList::kHistoryDeals)
    return std::nullopt;
  // The dates are read when the request is built, so the first page asked by queryData uses the
  // range chosen at that moment.
  return HKTradeOrderList::request(listType(), start, count, getBeginDate(), getEndDate());
}

void WTHKTradeHistorySearchController::queryData() { reloadFirstPage(); }

void WTHKTradeHistorySearchController::selectDate(int64_t tag) {
  // Raised before the base handles the selection, since the picker shares its parent view with the
  // list and the chooser and could otherwise open beneath them.
  if (datePicker()) view()->bringSubviewToFront(datePicker().get());
  WTDateBaseController::selectDate(tag);
}

}  // namespace yrk
