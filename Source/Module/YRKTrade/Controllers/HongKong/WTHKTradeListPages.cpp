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

std::string withoutHyphens(const std::string& text) {
  std::string out;
  for (char ch : text)
    if (ch != '-') out.push_back(ch);
  return out;
}

gfx::Image stretched(const char* name) {
  gfx::Image image = TradeArtwork::image(name);
  if (!image) return image;
  const gfx::Size s = image.size();
  return image.stretchableWithLeftCap(std::ceil(s.width / 2), std::ceil(s.height / 2));
}

// The list's height under a bar of `top` points on a page that fills the screen below the
// navigation bar.
double listHeight(double top) {
  return ui::Screen::main().bounds().height() - 44 - WTMenuBases::statusBarHeight() - top;
}

template <class Row>
WTCancellationListView::CellClass rowClass(std::function<void(Row&)> prepare = nullptr) {
  WTCancellationListView::CellClass c;
  c.make = [prepare](const std::string& id) -> ui::TableViewCellPtr {
    auto row = WTPositionAccordionCell::make<Row>(id);
    if (prepare) prepare(*row);
    return row;
  };
  c.setData = [](ui::TableViewCell& cell, const fnd::Value& record) {
    if (auto* row = dynamic_cast<Row*>(&cell)) row->setData(record);
  };
  return c;
}

}  // namespace wt_hk_trade_list_pages

namespace whtlp = wt_hk_trade_list_pages;
namespace scroll = UIScrollView_RefreshControl;

// ---- the shared list page ----

void WTHKTradeListBaseController::buildChooser(const gfx::Rect& frame) {
  list_.setCurrencyClass(0);
  orderTypeView_ = WTHKTradeChooseTypeView::initWithFrame(frame);
  orderTypeView_->setListData(HKTradeOrderList::orderTypeTitles());
  orderTypeView_->setSelectedRow(static_cast<int32_t>(list_.currencyClass()));
  orderTypeView_->setDelegate(sharedAs<WTHKTradeListBaseController>());
  orderTypeView_->layer()->setBorderColor(gfx::Color::lightGray());
  orderTypeView_->layer()->setBorderWidth(0.5);
  orderTypeView_->setIdentifier("HKTradeOrderType");
}

void WTHKTradeListBaseController::buildList(const gfx::Rect& frame) {
  stockGridView_ = WTCancellationListView::initWithFrame(frame);
  stockGridView_->setIdentifier("HKTradeList");
  setListClasses(*stockGridView_);
  stockGridView_->tableView()->setRefreshTableViewDelegate(sharedAs<WTHKTradeListBaseController>());
  view()->addSubview(stockGridView_);
  // The chooser unfolds over the list.
  if (orderTypeView_) view()->bringSubviewToFront(orderTypeView_.get());
}

bool WTHKTradeListBaseController::endReached() const {
  if (!stockGridView_) return false;
  auto control = stockGridView_->tableView()->scrollControl();
  return control && control->refreshFooter() && control->refreshFooter()->state() == CMScrollRefreshHeader::kNoMore;
}

void WTHKTradeListBaseController::requestPageData(int32_t start, int32_t count) {
  const auto request = getRequestParam(start, count);
  if (!request) return;
  std::weak_ptr<WTHKTradeListBaseController> weak = sharedAs<WTHKTradeListBaseController>();
  tradeRequest_.requestRows(
      *this, *request, TradeProgress::Shown,
      [weak, start, count](const TradeRows& rows) {
        if (auto page = weak.lock()) page->takeReply(start, count, rows.records);
      },
      [weak](const std::string& text) {
        auto page = weak.lock();
        if (!page) return;
        page->showAlertMessage(text);
        // The pull ends, so that it can be tried again; what the list held stays.
        if (page->stockGridView_) scroll::setIsLoading(*page->stockGridView_->tableView(), false);
        if (page->stockGridView_)
          if (auto control = page->stockGridView_->tableView()->scrollControl())
            if (auto footer = control->refreshFooter();
                footer && footer->state() != CMScrollRefreshHeader::kNoMore)
              footer->cmRefreshScrollViewDataSourceDidFinishedLoading(*page->stockGridView_->tableView());
      });
}

void WTHKTradeListBaseController::takeReply(int32_t start, int32_t count, const fnd::Value& records) {
  const bool end = list_.takeReply(start, count, records);
  if (!stockGridView_) return;
  auto& table = *stockGridView_->tableView();
  stockGridView_->setDatas(list_.shown());
  scroll::refreshDone(table);
  if (end) scroll::setHitTheEnd(table);
  doAfterReceiveData(stockGridView_->datas());
}

void WTHKTradeListBaseController::filterOrderType() {
  if (!stockGridView_) return;
  stockGridView_->setDatas(list_.shown());
  stockGridView_->tableView()->setContentOffset({0, 0}, false);
}

void WTHKTradeListBaseController::comboxViewDidSelectRowAtIndex(WTHKTradeChooseTypeView& view, int32_t row) {
  if (&view != orderTypeView_.get()) return;
  list_.setCurrencyClass(row);
  filterOrderType();
}

bool WTHKTradeListBaseController::refreshDataViewLoadTypeIndexPath(CMTableView&, bool loadType, const ui::IndexPath&) {
  if (!loadType) return false;
  requestPageData(list_.nextStart(), HKTradeOrderList::kPageSize);
  return true;
}

// ---- cancellations ----

void WTHKTradeCancellationsController::loadUIData() {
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
  list.setCellClass(whtlp::rowClass<WTHKTradeCancelCell>([weak](WTHKTradeCancelCell& row) {
    if (auto page = weak.lock()) row.setCancelDelegate(page);
  }));
}

void WTHKTradeCancellationsController::viewWillAppear(bool animated) {
  WTViewBaseController::viewWillAppear(animated);
  whetherOrderConfirmation_ = HKTradeSettings::read().whetherOrderConfirmation;
  list_.resetPage();
  requestPageData(0, HKTradeOrderList::kPageSize);
}

std::optional<fnd::Value> WTHKTradeCancellationsController::getRequestParam(int32_t start, int32_t count) {
  return HKTradeOrderList::request(HKTradeOrderList::kCancellable, start, count);
}

void WTHKTradeCancellationsController::RefreshAction() {
  list_.resetPage();
  requestPageData(0, HKTradeOrderList::kPageSize);
}

void WTHKTradeCancellationsController::showAlert(const std::string& title, const std::string& message, int64_t tag,
                                                 const std::string& cancel, std::vector<std::string> others) {
  lastAlert_ = std::make_shared<ui::AlertView>(title, message, this, cancel, std::move(others));
  lastAlert_->setTag(tag);
  lastAlert_->show();
}

void WTHKTradeCancellationsController::positionAction(const fnd::Value& record) {
  selectInfo_ = record;
  if (!whetherOrderConfirmation_) {
    processStockWithdrawals();
    return;
  }
  showAlert(kTitle, HKTradeOrderList::cancelConfirmation(record), kConfirmTag, "返回", {"确认"});
}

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
        const std::string status =
            rows.records.count() ? WTDataHelper::recordText(rows.records[size_t(0)]["1043"]) : std::string();
        page->showAlert("提示信息", HKTradeOrderList::cancelResultText(status), kResultTag, kOkTitle);
      },
      [weak](const std::string& text) {
        auto page = weak.lock();
        if (!page) return;
        if (WTEntrustPages::isLostAnswer(text))
          page->showAlert("提示信息", HKTradeOrderList::cancelUnknownText(text), kResultTag, kOkTitle);
        else
          page->showAlertMessage(text);
      });
}

void WTHKTradeCancellationsController::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  if (&alert != lastAlert_.get()) return;
  if (alert.tag() == kConfirmTag) {
    if (index == 1) processStockWithdrawals();
  } else if (alert.tag() == kResultTag) {
    list_.resetPage();
    requestPageData(0, HKTradeOrderList::kPageSize);
  }
}

// ---- the day's orders and deals ----

void WTHKTradeTodaySearchController::applyJumpArguments(const fnd::Value& arguments) {
  if (arguments["listType"]) listType_ = static_cast<int32_t>(arguments["listType"].intValue());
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
  if (listType_ == HKTradeOrderList::kTodayOrders) setTitle("当日委托");
  if (listType_ == HKTradeOrderList::kTodayDeals) setTitle("当日成交");
}

void WTHKTradeTodaySearchController::setListClasses(WTCancellationListView& list) {
  if (listType_ == HKTradeOrderList::kTodayDeals) {
    list.setHeaderViewClass<WTHKTradeDealHeaderView>();
    list.setCellClass(whtlp::rowClass<WTHKTradeDealCell>());
  } else if (listType_ == HKTradeOrderList::kTodayOrders) {
    list.setHeaderViewClass<WTHKTradeEntrustHeaderView>();
    list.setCellClass(whtlp::rowClass<WTHKTradeEntrustCell>());
  }
}

std::optional<fnd::Value> WTHKTradeTodaySearchController::getRequestParam(int32_t start, int32_t count) {
  if (listType_ != HKTradeOrderList::kTodayOrders && listType_ != HKTradeOrderList::kTodayDeals) return std::nullopt;
  return HKTradeOrderList::request(listType_, start, count);
}

// ---- history ----

void WTHKTradeHistorySearchController::applyJumpArguments(const fnd::Value& arguments) {
  if (arguments["listType"]) listType_ = static_cast<int32_t>(arguments["listType"].intValue());
}

void WTHKTradeHistorySearchController::loadUIData() {
  WTViewBaseController::loadUIData();
  const auto screen = ui::Screen::main().bounds();
  auto root = view();
  const double W = root->bounds().width();
  double H = root->bounds().height();
  if (H >= screen.height()) H -= WTMenuBases::statusBarHeight() + 44;
  std::weak_ptr<WTHKTradeHistorySearchController> weak = sharedAs<WTHKTradeHistorySearchController>();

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
  auto overButton = [&](const gfx::Rect& frame, int64_t tag, const char* identifier) {
    auto button = ui::Button::buttonWithType(ui::ButtonType::Custom);
    button->setFrame(frame);
    button->setTag(tag);
    button->setIdentifier(identifier);
    button->addTarget(
        [weak, tag](ui::Control&, const ui::Event*) {
          if (auto page = weak.lock()) page->selectDate(tag);
        },
        ui::ControlEvents::TouchUpInside);
    root->addSubview(button);
    return button;
  };

  caption({15, 15, 120, 20}, "起始时间");
  beginDate_ = dateField({15, 35, 120, 30}, WTDataHelper::getDateSinceToday(startDateFromToday()), "HKHistoryBeginDate");
  beginButton_ = overButton(beginDate_->frame(), 0, "HKHistoryBeginDateButton");
  auto mark = std::make_shared<ui::ImageView>(gfx::Rect{W / 2 - 12, beginButton_->frame().midY() - 22, 24, 24});
  mark->setImage(TradeArtwork::image("QVDate_Flag@2x.png"));
  root->addSubview(mark);
  caption({W - 15 - 100, 15, 100, 20}, "截止日期");
  endDate_ = dateField({W - 15 - 100, 35, 120, 30}, WTDataHelper::getDateSinceToday(endDateFromToday()), "HKHistoryEndDate");
  endButton_ = overButton(endDate_->frame(), 1, "HKHistoryEndDateButton");

  const double row = endDate_->frame().maxY() + 10;
  buildChooser({15, row, W / 2 - 15 - 7.5, 40});
  root->addSubview(orderTypeView_);

  queryButton_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  queryButton_->setFrame({W / 2 + 7.5, row, W / 2 - 7.5 - 15, 40});
  queryButton_->setTitle("查询");
  queryButton_->setTitleColor(gfx::Color::white());
  queryButton_->setBackgroundImage(whtlp::stretched("QVPurchase_normal@2x.png"));
  queryButton_->setBackgroundImage(whtlp::stretched("QVPurchase_highlight@2x.png"), ui::ControlState::Highlighted);
  queryButton_->setIdentifier("HKHistoryQuery");
  queryButton_->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto page = weak.lock()) page->doQuery();
      },
      ui::ControlEvents::TouchUpInside);
  root->addSubview(queryButton_);

  auto band = std::make_shared<ui::View>(gfx::Rect{0, queryButton_->frame().maxY() + 10, W, 10});
  band->setBackgroundColor(gfx::Color::fromRGB(225, 225, 225));
  root->addSubview(band);

  initData();
  buildList({0, band->frame().maxY(), W, H - band->frame().maxY()});

  // In the page's view, below its bottom: it slides up over the list and never outlives the page.
  datePicker_ = std::make_shared<CustomDatePicker>(gfx::Rect{0, screen.height(), screen.width(), kPickerHeight},
                                                   ui::DatePickerMode::Date);
  datePicker_->setDelegate(sharedAs<WTHKTradeHistorySearchController>());
  datePicker_->setHidden(true);
  datePicker_->setIdentifier("HKHistoryDatePicker");
  root->addSubview(datePicker_);
}

void WTHKTradeHistorySearchController::initData() {
  list_.setCurrencyClass(0);
  if (listType_ == HKTradeOrderList::kHistoryOrders) setTitle("历史委托");
  if (listType_ == HKTradeOrderList::kHistoryDeals) setTitle("历史成交");
  supportPageQuery_ = listType_ == HKTradeOrderList::kHistoryOrders || listType_ == HKTradeOrderList::kHistoryDeals;
}

void WTHKTradeHistorySearchController::setListClasses(WTCancellationListView& list) {
  if (listType_ == HKTradeOrderList::kHistoryDeals) {
    list.setHeaderViewClass<WTHKTradeHistoryDealHeaderView>();
    list.setCellClass(whtlp::rowClass<WTHKTradeHistoryDealCell>());
  } else if (listType_ == HKTradeOrderList::kHistoryOrders) {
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
  if (datePicker_) datePicker_->hidePicker();
}

std::optional<fnd::Value> WTHKTradeHistorySearchController::getRequestParam(int32_t start, int32_t count) {
  if (listType_ != HKTradeOrderList::kHistoryOrders && listType_ != HKTradeOrderList::kHistoryDeals) return std::nullopt;
  return HKTradeOrderList::request(listType_, start, count, getBeginDate(), getEndDate());
}

void WTHKTradeHistorySearchController::queryData() {
  list_.resetPage();
  requestPageData(0, HKTradeOrderList::kPageSize);
}

void WTHKTradeHistorySearchController::doQuery() {
  if (getBeginDate() > getEndDate()) {
    rangeAlert_ = std::make_shared<ui::AlertView>(kTitle, kRangeText, nullptr, kOkTitle, std::vector<std::string>{});
    rangeAlert_->show();
    return;
  }
  queryData();
}

std::string WTHKTradeHistorySearchController::getBeginDate() const {
  return beginDate_ ? whtlp::withoutHyphens(beginDate_->text()) : std::string();
}

std::string WTHKTradeHistorySearchController::getEndDate() const {
  return endDate_ ? whtlp::withoutHyphens(endDate_->text()) : std::string();
}

void WTHKTradeHistorySearchController::setBeginDate(const std::string& date) {
  if (!date.empty() && beginDate_) beginDate_->setText(date);
}

double WTHKTradeHistorySearchController::pickerUpY() { return view()->bounds().height() - kPickerHeight; }

void WTHKTradeHistorySearchController::selectDate(int64_t tag) {
  if (!datePicker_) return;
  selectedDateType_ = static_cast<int32_t>(tag);
  datePicker_->setHidden(false);
  view()->bringSubviewToFront(datePicker_.get());
  if (datePicker_->frame().origin.y != ui::Screen::main().bounds().height()) return;  // already up
  datePicker_->setSelectedDate(tag == 1 ? endDate_->text() : beginDate_->text());
  auto picker = datePicker_;
  const gfx::Rect up{0, pickerUpY(), ui::Screen::main().bounds().width(), picker->frame().height()};
  ui::View::animate(kSlideSeconds, [picker, up] { picker->setFrame(up); });
}

void WTHKTradeHistorySearchController::getSelectedDate(CustomDatePicker&, const std::string& date) {
  if (selectedDateType_ == 0 && beginDate_) beginDate_->setText(date);
  if (selectedDateType_ == 1 && endDate_) endDate_->setText(date);
}

}  // namespace yrk
