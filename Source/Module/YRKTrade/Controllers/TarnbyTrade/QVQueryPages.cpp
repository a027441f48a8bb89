/*
 * Builds the trade query pages: a menu, the same-day lists and the dated lists of orders, deals,
 * allotments, winnings and delivery orders. A tapped menu row opens a page with a list type, and
 * that number, together with the login's channel and account kind, decides the request, the title
 * and the view. The request functions answer nil for a combination they don't serve, and the pages
 * then send nothing. Channels 1 and 2 go out over HTTP and other channels over the trade protocol,
 * and the replies end in a list of cells or in a grid. That choice is stored in usesGrid_ while
 * the page loads and has to stand before initData() runs.
 */
#include "QVQueryPages.h"

#include "DLDataManagement+QVListType.h"
#include "DLDataManagement.h"
#include "JSONFormatFunc.h"
#include "QVMenuPages.h"
#include "TradeAccountModels.h"
#include "TradeArtwork.h"
#include "TradeQueryModel.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/Screen.h"
#include "UIScrollView+RefreshControl.h"
#include "UIViewController+HUD.h"
#include "WTDataHelper.h"
#include "WTDealCellView.h"
#include "WTEntrustCellView.h"
#include "WTMenuBases.h"
#include "WTUIUtil.h"
#include "YRKCommonRequestModule.h"
#include "YRKHSYHTTPDataInterface.h"
#include "YRKJZYHTTPDataInterface.h"
#include "YRKJZYHTTPDataParse.h"
#include "YRKPageRegistration.h"
#include "YRKProjectContext+TradeRedirectFunc.h"
#include "YRKTradeDataInterface.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradeDataRequest.h"

namespace yrk {

namespace qv_query_pages {

namespace Trade = YRKProjectContext_TradeRedirectFunc;
namespace HUD = UIViewController_HUD;
namespace scroll = UIScrollView_RefreshControl;

DLDataManagement& data() { return DLDataManagement::sharedDLDataManagement(); }
int32_t channel() { return data().YunLoginType(); }
// Channel 1 is the platform (the HSY calls) and channel 2 the gateway (the JZY calls); any other
// value takes the trade protocol.
bool isHttp(int32_t channel) { return channel == 1 || channel == 2; }
std::string text(const fnd::Value& record, const char* key) { return JSONFormatFunc::strValueForKey(key, record); }
std::string decimal(int32_t n) { return std::to_string(n); }

// The page's height under the navigation bar.
double pageHeight() {
  return ui::Screen::main().bounds().height() - 44 - WTMenuBases::statusBarHeight();
}

// The delivery orders ask the currency when the login's currency flag is "1", empty or absent.
bool asksCurrency() {
  // Without login info the flag stays empty, so asking is the default, and only a flag with some
  // other text, such as "0", turns it off.
  auto info = data().yrkTradeDataManagement().tradeLoginInfo();
  const std::string flag = info ? info->fields().JGDSupportCurrencyFlag : "";
  return flag.empty() || flag == "1";
}

// What a failed listing says: the platform's or gateway's text, or the plain failure text for an
// answer that carries none (no body, no object).
std::string failureText(const std::string& text) { return text.empty() ? HUD::kTimeOutText : text; }

}  // namespace qv_query_pages

namespace qqp = qv_query_pages;

// ---- requests ----

namespace QVQueryRequests {

// Gives nil for any list type but 3 (orders) and 5 (deals), which the caller takes as nothing to
// send. The position reaches only the trade-protocol request; the two HTTP requests are built
// without it.
fnd::Value todayRequest(int32_t listType, int32_t channel, int32_t position) {
  if (listType != 3 && listType != 5) return fnd::Value();
  if (channel == 1)
    return listType == 3 ? YRKHSYHTTPDataInterface::makeRequestHSYTodyEntrust("")
                         : YRKHSYHTTPDataInterface::makeRequestHSYTodyBusiness("");
  if (channel == 2)
    return listType == 3 ? YRKJZYHTTPDataInterface::makeRequestTodayEntrustList()
                         : YRKJZYHTTPDataInterface::makeJZYRequestTodayDealList();
  // The count is never sent: 0 asks every record from the position.
  return TradeQueryModel::listRequest(listType, position, 0, "", "");
}

// Tries the login's HTTP channel first and falls through to the trade protocol. Lists 4 and 6 are
// served over HTTP for any account kind, 7 and 8 only for kind 0. So channel 1 with kind 1 and
// list 4 gives the platform's order history, while the same login with list 7 skips both switches
// and ends as nil.
fnd::Value dateRequest(const DateQuery& q) {
  const int32_t t = q.listType;
  if (q.channel == 1 && (q.accountKind == 0 || t == 4 || t == 6)) {
    switch (t) {
      case 4:
        return YRKHSYHTTPDataInterface::makeRequestHSYHistoryEntrust(q.beginDate, q.endDate, q.positionStr,
                                                                      qqp::decimal(q.count));
      case 6:
        return YRKHSYHTTPDataInterface::makeRequestHSYHistoryBusiness(q.beginDate, q.endDate, q.positionStr,
                                                                       qqp::decimal(q.count));
      // Lists 7 and 8 page by the numeric position on this channel, whereas 4 and 6 above go by
      // the key string taken from the last record received.
      case 7:
        return YRKHSYHTTPDataInterface::makeRequestHSYHistoryMatchinfo(q.beginDate, q.endDate,
                                                                        qqp::decimal(q.position), qqp::decimal(q.count));
      case 8:
        return YRKHSYHTTPDataInterface::makeRequestHSYHistoryLuckyinfo(q.beginDate, q.endDate,
                                                                        qqp::decimal(q.position), qqp::decimal(q.count));
      // List 9 leaves the switch here, and the HTTP check further down then turns it into nil. The
      // gateway's switch works the same way.
      default:
        break;
    }
  }
  if (q.channel == 2 && (q.accountKind == 0 || t == 4 || t == 6)) {
    // The gateway's first page asks from the start: an empty key.
    const std::string key = q.positionStr == "0" ? "" : q.positionStr;
    switch (t) {
      case 4:
        return YRKJZYHTTPDataInterface::makeRequestHistoryEntrustListWithBeginDate(q.beginDate, q.endDate, key,
                                                                                   qqp::decimal(q.count));
      case 6:
        return YRKJZYHTTPDataInterface::makeRequestHistoryDealListWithBeginDate(q.beginDate, q.endDate, key,
                                                                                qqp::decimal(q.count));
      // The gateway's allotment and winning requests carry the dates alone, so position, key and
      // count have no effect on them.
      case 7:
        return YRKJZYHTTPDataInterface::makeRequestHistoryMatchListWithBeginDate(q.beginDate, q.endDate);
      case 8:
        return YRKJZYHTTPDataInterface::makeRequestHistoryLuckyListWithBeginDate(q.beginDate, q.endDate);
      default:
        break;
    }
  }
  // The margin forms and the delivery orders are trade-protocol requests only.
  if (qqp::isHttp(q.channel)) return fnd::Value();
  // Here the numeric position does the paging and positionStr is not used. This is also the one
  // request that carries the currency.
  return TradeQueryModel::dateListRequest(t, q.accountKind, q.position, q.count, q.beginDate, q.endDate, q.currency);
}

// Nil and an empty array mean different things to the callers: on nil they drop the reply and
// leave the rows on screen as they are, while an empty array replaces them with none. The
// platform's branch gives nil when "data" is not an array; the gateway's gives an empty array in
// the same case. A reply that holds no parser object is nil on both.
fnd::Value httpRecords(int32_t channel, const fnd::Value& reply) {
  if (channel == 1) {
    auto parsed = reply.objectAs<YRKHSYHTTPDataParse>();
    if (!parsed) return {};
    const fnd::Value records = parsed->responseData()["data"];
    return records.isArray() ? records : fnd::Value();
  }
  auto parsed = reply.objectAs<YRKJZYHTTPDataBaseParse>();
  if (!parsed) return {};
  return parsed->ansData().isArray() ? parsed->ansData() : fnd::Value::array();
}

// Takes the key for the next page from the last record, so it relies on the records still being in
// the order they arrived. If that record's key is "A17", the next request continues from "A17";
// with no records or no key the result is "0", the marker for the start.
std::string nextPositionStr(int32_t channel, const fnd::Value& records) {
  if (!records.isArray() || records.count() == 0) return "0";
  const std::string key = qqp::text(records[records.count() - 1], channel == 1 ? "position_str" : "KEY_STR");
  return key.empty() ? "0" : key;
}

// Returns one row for each record, in the same order, because the callers pass records.count() to
// the grid as the total. Fields are added to copies, so the rows keep their original names beside
// the tags.
fnd::Value gridRecords(int32_t listType, int32_t channel, const fnd::Value& records) {
  if (!records.isArray()) return fnd::Value::array();
  // Each channel's fields of an allotment (7) or a winning (8) record under the trade-protocol
  // tags of the same field, so that the grid's columns find them. The platform names neither the
  // security nor the allotment's date. A winning's date and shares stand under both tags the
  // trade protocol gives them (1279 / 1045, 1047 / 1059).
  using Keys = std::vector<std::pair<const char*, std::vector<const char*>>>;
  static const Keys platformAllotments = {
      {"stock_code", {"1036"}}, {"start_no", {"1057"}}, {"occur_amount", {"1058"}}};
  static const Keys platformWinnings = {
      {"init_date", {"1279", "1045"}}, {"stock_code", {"1036"}}, {"occur_amount", {"1047", "1059"}}};
  static const Keys gatewayAllotments = {{"ASSIGN_DATE", {"1045"}}, {"SECU_NAME", {"1037"}}, {"SECU_CODE", {"1036"}},
                                         {"ASSIGN_SN", {"1057"}},   {"ASSIGN_COUNT", {"1058"}}};
  static const Keys gatewayWinnings = {{"ASSIGN_DATE", {"1279", "1045"}},
                                       {"SECU_NAME", {"1037"}},
                                       {"SECU_CODE", {"1036"}},
                                       {"MATCHED_QTY", {"1047", "1059"}}};
  static const Keys none;
  // Other list types get no added tags. Any channel but 1 is read with the gateway's names, so
  // this is meant to be called for HTTP replies only.
  const Keys& keys = listType == 7   ? (channel == 1 ? platformAllotments : gatewayAllotments)
                     : listType == 8 ? (channel == 1 ? platformWinnings : gatewayWinnings)
                                     : none;
  fnd::Value out = fnd::Value::array();
  for (size_t i = 0; i < records.count(); ++i) {
    // A record that is no dictionary becomes an empty row instead of being skipped, which keeps
    // the row count equal to the record count.
    fnd::Value record = records[i].isDictionary() ? records[i].copy() : fnd::Value::dictionary();
    for (const auto& [from, tags] : keys) {
      // Only text and numbers are carried over, and both end up as text. A missing field therefore
      // leaves its tags unset rather than set to an empty string.
      if (!record[from].isString() && !record[from].isNumber()) continue;
      const fnd::Value value(qqp::text(record, from));
      // A tag the record already has wins over the mapped value. For a gateway winning with
      // MATCHED_QTY 500 and no tags yet, both 1047 and 1059 become "500"; had 1047 been there
      // already, only 1059 would be filled.
      for (const char* to : tags)
        if (record[to].isNil()) record.set(fnd::Value(to), value);
    }
    out.append(record);
  }
  return out;
}

// True only for a trade-protocol login on a TOP10 account that is neither a QV nor an HT account.
// The pages use it to choose between the grid and the list of cells, so for the lists it governs
// an HTTP login gets cells.
bool usesTopBrokerGrid(int32_t channel) {
  return !qqp::isHttp(channel) && qqp::Trade::isTradeLoginWithTOP10Account() && !qqp::Trade::isTradeLoginWithQVAccount() &&
         !qqp::Trade::isTradeLoginWithHTAccount();
}

}  // namespace QVQueryRequests

// ---- QVSearchMenuController ----

const std::vector<QVSearchMenuController::Row>& QVSearchMenuController::rows() {
  // Each row holds the title, the usage number to record (0 for none), the class of the page to
  // open and its list type. The list types are 3 and 4 for same-day and past orders, 5 and 6 for
  // same-day and past deals, 7 for allotments, 8 for winnings and 9 for delivery orders. A tap is
  // resolved by title, so titles must stay unique.
  static const std::vector<Row> r = {
      {"当日成交", 1354, "QVTodayDealSearchController", 5}, {"当日委托", 1355, "QVTodayDealSearchController", 3},
      {"历史成交", 1356, "QVStockListDateController", 6},   {"历史委托", 20046, "QVStockListDateController", 4},
      {"配号", 1357, "QVStockListDateController", 7},       {"中签", 20047, "QVStockListDateController", 8},
      {"交割单", 0, "QVStockListDateController", 9},
  };
  return r;
}

void QVSearchMenuController::loadUIData() {
  WTQuickJumpViewController::loadUIData();
  const double w = ui::Screen::main().bounds().width();
  // The table starts 30 down and its height is cut by the same 30, so its lower edge stays at the
  // bottom of the page.
  menuTableView_ = WTSubMenuController::makeMenuTable({0, 30, w, qqp::pageHeight() - 30});
  auto self = sharedAs<QVSearchMenuController>();
  menuTableView_->setDataSource(self);
  menuTableView_->setTableDelegate(self);
  menuTableView_->setIdentifier("QVSearchMenuTable");
  view()->addSubview(menuTableView_);
  if (segmentedControl()) segmentedControl()->setTitleColor(4);
  // The module's other services (transfers, the web hall, the password, the log-out).
  std::weak_ptr<QVSearchMenuController> weak = self;
  // The handler holds the page weakly, so the button does not keep its own page alive. If the
  // page, its navigation controller or the target page is missing, the tap does nothing.
  QVMenuPages::setBarButton(*this, "更多", "QVMoreMenuBarButton", [weak] {
    auto page = weak.lock();
    auto nav = page ? WTMenuBases::navigationOf(*page) : nullptr;
    if (auto more = WTMenuBases::page("QVMoreMenuController"); nav && more) nav->pushViewController(more, true);
  });
}

void QVSearchMenuController::viewWillAppear(bool animated) {
  WTQuickJumpViewController::viewWillAppear(animated);
  setTitle("查询");
  // Cleared first, since this runs at each appearance and the titles would otherwise pile up. The
  // cells and the tap handler both index this list.
  menuData_.clear();
  for (const Row& r : rows()) menuData_.push_back(r.title);
  if (menuTableView_) menuTableView_->reloadData();
}

// A row outside the titles gets a cell with an empty title instead of reading past the end of
// menuData_.
ui::TableViewCellPtr QVSearchMenuController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  const std::string title =
      ip.row >= 0 && ip.row < static_cast<int64_t>(menuData_.size()) ? menuData_[static_cast<size_t>(ip.row)] : "";
  return WTSubMenuController::menuCell(table, ip, title);
}

// Finds the tapped title among rows() and opens the first match, passing its list type under the
// "listType" key. The usage number is recorded before the page is made, and the delivery orders,
// whose number is 0, are not recorded.
void QVSearchMenuController::didClickMenuAtRow(int32_t row) {
  if (row < 0 || row >= static_cast<int32_t>(menuData_.size())) return;
  for (const Row& r : rows()) {
    if (menuData_[static_cast<size_t>(row)] != r.title) continue;
    if (r.usage > 0) YRKCommonRequestModule::sharedInstance().addOperationItem(r.usage);
    auto page = WTMenuBases::page(r.className, fnd::Value::dictionary({{"listType", int64_t(r.listType)}}));
    if (auto nav = WTMenuBases::navigationOf(*this); nav && page) nav->pushViewController(page, true);
    return;
  }
}

// ---- QVTodayDealSearchController ----

void QVTodayDealSearchController::initData() {
  const int32_t type = listType();
  if (type != 3 && type != 5) return;
  setTitle(type == 3 ? "当日委托" : "当日成交");
  // The grid needs nothing but its header key, so this branch ends before any of the list's setup;
  // positionListView_ is null in that case.
  if (usesGrid_) {
    headerKey_ = type == 3 ? "11135" : "11141";
    return;
  }
  // This is state on the shared data manager, not on the page, so a list page opened later
  // overwrites it.
  DLDataManagement_QVListType::setQvListType(qqp::data(), type);
  if (!positionListView_) return;
  if (type == 3) {
    positionListView_->setHeaderViewClass([](const gfx::Rect& f) -> std::shared_ptr<WTPositionHeaderView> {
      return WTPositionHeaderView::make<WTEntrustHeadView>(f);
    });
    positionListView_->setAccordionCellClass<WTEntrustCellView>();
  } else {
    positionListView_->setHeaderViewClass([](const gfx::Rect& f) -> std::shared_ptr<WTPositionHeaderView> {
      return WTPositionHeaderView::make<WTDealHeadView>(f);
    });
    positionListView_->setAccordionCellClass<WTDealCellView>();
  }
}

void QVTodayDealSearchController::loadUIData() {
  WTListBaseController::loadUIData();
  const gfx::Rect frame{0, 0, ui::Screen::main().bounds().width(), qqp::pageHeight()};
  // Decided once per load and kept, since initData() and the reply handlers must agree on which of
  // the two views exists.
  usesGrid_ = QVQueryRequests::usesTopBrokerGrid(qqp::channel());
  if (usesGrid_) {
    // Must come before makeGrid, which takes the headerKey_ that this call fills in.
    initData();
    view()->addSubview(makeGrid(frame, headerKey_, "QVTodayGrid"));
  } else {
    positionListView_ = WTPositionListView::create(frame);
    positionListView_->setIdentifier("QVTodayList");
    positionListView_->setActionDelegate(sharedAs<QVTodayDealSearchController>());
    view()->addSubview(positionListView_);
    // Here the order is reversed: initData() sets the header and cell classes on the list view, so
    // the view has to exist first.
    initData();
  }
  askFirstPageSoon();
}

// After an automatic login the rows are asked for again from position 0, but only if
// isviewupdate() says so.
void QVTodayDealSearchController::reloadDataAfterAutoLogin() {
  WTListBaseController::reloadDataAfterAutoLogin();
  if (isviewupdate()) requestPageData(0, QVQueryRequests::kPageSize);
}

fnd::Value QVTodayDealSearchController::getRequestParam(int32_t position, int32_t) const {
  return QVQueryRequests::todayRequest(listType(), qqp::channel(), position);
}

// Sends one request and puts the answer into whichever view the page was loaded with. The handlers
// hold the page weakly, so an answer that comes after the page is gone is dropped.
void QVTodayDealSearchController::requestPageData(int32_t position, int32_t count) {
  const fnd::Value request = getRequestParam(position, count);
  if (request.isNil()) return;
  std::weak_ptr<QVTodayDealSearchController> weak = sharedAs<QVTodayDealSearchController>();
  // Captured by the handlers, so a reply is parsed by the rules of the channel it was asked on
  // even if the login changes meanwhile.
  const int32_t channel = qqp::channel();
  if (qqp::isHttp(channel)) {
    httpTradeRequest()->sendTradeRequest(
        request,
        [weak](const fnd::Value&) {
          if (auto page = weak.lock()) qqp::HUD::hideHudDefault(*page);
        },
        [weak, channel](const fnd::Value& reply) {
          auto page = weak.lock();
          const fnd::Value records = QVQueryRequests::httpRecords(channel, reply);
          if (!page || records.isNil()) return;
          if (page->positionListView_) {
            // The expanded cells belong to the old rows, so they are folded before the new ones go
            // in; otherwise an unrelated row could appear open.
            page->positionListView_->clearExpandCells();
            page->positionListView_->setDatas(records);
            page->positionListView_->reloadData();
          } else if (auto grid = page->stockGridView()) {
            // The grid is chosen only for trade-protocol logins, so this branch is reached only if
            // the channel has changed since the page loaded. For list types 3 and 5 gridRecords
            // adds no tags.
            grid->showRows(QVQueryRequests::gridRecords(page->listType(), channel, records),
                           static_cast<int32_t>(records.count()));
          }
        },
        [weak, channel](const fnd::Value& failure) {
          auto page = weak.lock();
          if (!page) return;
          const auto text = channel == 1 ? page->getHSYAlertMessage(failure)
                                         : page->getJZYAlertMessage(failure);
          // No text at all means no alert, while a text that is present but empty is replaced by
          // the general failure text.
          if (text) page->showAlertMessage(qqp::failureText(*text));
        });
    qqp::HUD::showHudWithAnimation(*this, true);
    return;
  }
  // The helper is asked to show the progress itself, unlike the HTTP branch, which puts up its own
  // HUD and hides it in a handler. The rows come with a total count of their own, and the grid is
  // given that instead of the number of records.
  TradeRequestHelper(tradeDataRequest()).requestRows(*this, request, TradeProgress::Shown, [weak](const TradeRows& rows) {
    auto page = weak.lock();
    if (!page) return;
    if (page->usesGrid_) {
      if (auto grid = page->stockGridView()) grid->showRows(rows.records, rows.totalCount);
    } else if (page->positionListView_) {
      page->positionListView_->setDatas(rows.records);
      page->positionListView_->reloadData();
    }
  });
}

void QVTodayDealSearchController::gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t) {
  showAlertMessage(grid.getShowMessage());
}

// ---- QVQueryBaseViewController ----

void QVQueryBaseViewController::layoutDateBar() {
  const double a = view()->bounds().width();
  auto root = view();
  const gfx::Color grey = gfx::Color::fromRGB(163, 163, 163);
  auto caption = [&](const gfx::Rect& frame, const char* text) {
    root->addSubview(WTUIUtil::createLabelWithFrameTextTextColorFontTextAlignment(
        frame, text, grey, gfx::Font::systemFont(14), gfx::TextAlignment::Left));
  };
  auto dateField = [&](const gfx::Rect& frame, int32_t days, const char* identifier) {
    auto field = WTUIUtil::createTextFieldKeyboardType(frame, ui::KeyboardType::Default);
    // The number is an offset in days from today: 0 is today and a negative number lies in the
    // past.
    field->setText(WTDataHelper::getDateSinceToday(days));
    field->setTextColor(gfx::Color::black());
    field->setFont(gfx::Font::systemFont(17));
    field->setUserInteractionEnabled(false);  // picked, never typed
    field->setIdentifier(identifier);
    root->addSubview(field);
    return field;
  };
  caption({15, 15, 120, 20}, "起始时间");
  beginDate_ = dateField({15, 35, 120, 30}, startDateFromToday(), "QueryBeginDate");
  // The field takes no touches, so a button with the same frame receives the tap. kBeginDate and
  // kEndDate tell the two buttons apart.
  beginButton_ = addDateButton(beginDate_->frame(), kBeginDate, "QueryBeginDateButton");
  // Centres the 24 wide mark between the two dates: on a page 320 wide it runs from 148 to 172.
  auto mark = std::make_shared<ui::ImageView>(gfx::Rect{a / 2 - 12, 28, 24, 24});
  mark->setImage(TradeArtwork::image("QVDate_Flag@2x.png"));
  root->addSubview(mark);
  caption({a - 115, 15, 100, 20}, "截止日期");
  // Ends 15 from the edge, as the start field starts (a 120 wide field would run off the page).
  endDate_ = dateField({a - 115, 35, 100, 30}, endDateFromToday(), "QueryEndDate");
  endButton_ = addDateButton(endDate_->frame(), kEndDate, "QueryEndDateButton");
  queryButton_ = addQueryButton({15, 75, a - 30, 40}, "查 询", "QueryButton");
  queryButton_->titleLabel()->setFont(gfx::Font::systemFont(15));
  auto band = std::make_shared<ui::View>(gfx::Rect{0, 125, a, 10});
  band->setBackgroundColor(gfx::Color::fromRGB(225, 225, 225));
  root->addSubview(band);
}

void QVQueryBaseViewController::viewWillDisappear(bool animated) {
  WTDateBaseController::viewWillDisappear(animated);
  // The picker can be null, so it is checked; hiding it here keeps it from outlasting the page's
  // appearance.
  if (datePicker()) datePicker()->hidePicker();
}

// ---- QVDateBaseController ----

void QVDateBaseController::layoutDateBar() {
  const double w = view()->bounds().width();
  auto root = view();
  const gfx::Color grey = gfx::Color::fromRGB(163, 163, 163);
  auto caption = [&](const gfx::Rect& frame, const char* text) {
    root->addSubview(WTUIUtil::createLabelWithFrameTextTextColorFontTextAlignment(
        frame, text, grey, gfx::Font::systemFont(12), gfx::TextAlignment::Left));
  };
  auto dateField = [&](const gfx::Rect& frame, int32_t days, gfx::TextAlignment alignment, const char* identifier) {
    auto field = WTUIUtil::createTextFieldKeyboardType(frame, ui::KeyboardType::Default);
    field->setBorderStyle(ui::TextBorderStyle::None);
    field->layer()->setBorderWidth(0);
    field->setBackgroundColor(gfx::Color::clear());
    field->setText(WTDataHelper::getDateSinceToday(days));
    field->setTextAlignment(alignment);
    field->setEnabled(false);  // picked, never typed
    field->setIdentifier(identifier);
    root->addSubview(field);
    return field;
  };
  caption({25, 5, 100, 14}, "起始时间");
  // The range is fixed here, from 30 days back to today, where QVQueryBaseViewController asks
  // startDateFromToday() and endDateFromToday().
  beginDate_ = dateField({15, 15, 120, 30}, -30, gfx::TextAlignment::Left, "DateBaseBegin");
  beginButton_ = addDateButton(beginDate_->frame(), kBeginDate, "DateBaseBeginButton");
  auto icon = ui::Button::buttonWithType(ui::ButtonType::Custom);
  icon->setFrame({145, 10, 30, 30});
  icon->setImage(TradeArtwork::image("QVsharing@2x.png"));
  root->addSubview(icon);
  caption({w - 115, 5, 100, 14}, "截止时间");
  endDate_ = dateField({w - 155, 15, 120, 30}, 0, gfx::TextAlignment::Right, "DateBaseEnd");
  endButton_ = addDateButton(endDate_->frame(), kEndDate, "DateBaseEndButton");
  queryButton_ = addQueryButton({25, 45, w - 50, 30}, "查  询", "DateBaseQuery");
  auto band = std::make_shared<ui::View>(gfx::Rect{0, 85, w, 5});
  band->setBackgroundColor(gfx::Color::fromRGB(225, 225, 225));
  root->addSubview(band);
}

// ---- QVStockListDateController ----

void QVStockListDateController::initData() {
  // Sets the title, the header key and the cell classes for the list type. It reads usesGrid_ and,
  // for a list, works on listView_, so loadUIData() has to prepare both before calling it.
  positionStr_ = "0";
  const int32_t type = listType();
  const int32_t kind = qqp::data().LoginType();
  switch (type) {
    case 4:
    case 6:
      setTitle(type == 4 ? "历史委托" : "历史成交");
      if (usesGrid_) {
        headerKey_ = type == 4 ? "11137" : "11143";
        return;
      }
      // Set only for lists 4 and 6 shown as cells. The grid returned above, so grid pages ask with
      // count 0 and never load further pages through the table.
      supportPageQuery_ = true;
      DLDataManagement_QVListType::setQvListType(qqp::data(), type);
      if (type == 4) {
        listView_->setHeaderViewClass<WTEntrustHeadView>();
        listView_->setCellClass<WTEntrustCellView>();
      } else {
        listView_->setHeaderViewClass<WTDealHeadView>();
        listView_->setCellClass<WTDealCellView>();
      }
      return;
    case 7:
    case 8:
      // Any other login kind leaves the title and the header key as they were.
      if (kind != 0 && kind != 1) return;
      setTitle(type == 7 ? (kind == 0 ? "配号" : "配号查询") : (kind == 0 ? "中签" : "中签查询"));
      // Both the list type and the login kind pick the header: winnings (8) for kind 1 take
      // "12523", allotments (7) for kind 0 take "11149".
      headerKey_ = type == 7 ? (kind == 0 ? "11149" : "12511") : (kind == 0 ? "12025" : "12523");
      return;
    case 9:
      setTitle("交割单");
      headerKey_ = "11153";
      return;
    default:
      return;
  }
}

void QVStockListDateController::loadUIData() {
  // A height of 0 means no frame was given. The frame has to be applied before view()->bounds() is
  // read below, because the list and the grid are sized from it.
  if (viewRect_.size.height != 0) view()->setFrame(viewRect_);
  QVQueryBaseViewController::loadUIData();
  const int32_t type = listType();
  // Allotments, winnings and delivery orders use the grid for any login; the order and deal
  // histories use it only where usesTopBrokerGrid() allows.
  usesGrid_ = type == 7 || type == 8 || type == 9 ||
              ((type == 4 || type == 6) && QVQueryRequests::usesTopBrokerGrid(qqp::channel()));
  const double viewHeight = view()->bounds().height();
  const double full = ui::Screen::main().bounds().height();
  // A view as tall as the screen still has the bars to lose: with a height of 667 and a status bar
  // of 20, 667 - 20 - 44 leaves 603. A shorter view, say 500 high, is taken as already fitted and
  // keeps its height.
  const double l = viewHeight >= full ? viewHeight - WTMenuBases::statusBarHeight() - 44 : viewHeight;
  gfx::Rect frame{0, kListTop, view()->bounds().width(), l - kListTop};
  // Created for grid pages too, where it is hidden later. Index 0 puts it beneath the date bar's
  // views.
  listView_ = WTCancellationListView::initWithFrame(frame);
  listView_->setIdentifier("QVDateList");
  view()->insertSubviewAtIndex(listView_, 0);
  initData();
  if (!usesGrid_) {
    // Only the list of cells gets the refresh delegate, so loading further pages through
    // refreshDataViewLoadTypeIndexPath() is tied to it.
    listView_->tableView()->setRefreshTableViewDelegate(sharedAs<QVStockListDateController>());
    return;
  }
  if (type == 9) {
    // The currency sent when the box is not shown. Once the box exists the value is the index of
    // the selected row, hence "0" below to match the first entry.
    currencyType_ = "9";
    if (qqp::asksCurrency()) {
      auto caption = WTUIUtil::createLabelWithFrameText({frame.origin.x + 10, frame.origin.y, 140, 35}, "币种名称:");
      caption->setBackgroundColor(gfx::Color::white());
      view()->addSubview(caption);
      currencyNameField_ = ComboxView::create({frame.origin.x + 150, frame.origin.y, frame.size.width - 160, 35});
      currencyNameField_->setListData({"人民币", "美元", "港币"});
      currencyNameField_->setSelectedRow(0);
      currencyNameField_->setDelegate(sharedAs<QVStockListDateController>());
      currencyNameField_->setIdentifier("QVCurrencyBox");
      // The box reads as part of the caption's strip: no frame of its own, black text.
      currencyNameField_->setBorderColor(gfx::Color::clear());
      currencyNameField_->setBackgroundColor(gfx::Color::clear());
      currencyNameField_->textField()->setBackgroundColor(gfx::Color::clear());
      // Shown as an enabled field (a disabled one greys its text) that takes no touches: only the
      // drop button opens the list, as before.
      currencyNameField_->textField()->setEnabled(true);
      currencyNameField_->textField()->setUserInteractionEnabled(false);
      currencyNameField_->textField()->setTextColor(gfx::Color::black());
      currencyType_ = "0";
      frame.origin.y += 35;
      frame.size.height -= 30;
      listView_->setFrame(frame);
    }
  }
  // Made only now because it needs the header key from initData() and the frame as the currency
  // strip has left it.
  auto grid = makeGrid(frame, headerKey_, "QVDateGrid");
  view()->insertSubviewAtIndex(grid, 1);
  // Hidden rather than removed: endLoading() still works on its table when a grid page's request
  // fails.
  listView_->setHidden(true);
  // The box unfolds over the grid.
  if (currencyNameField_) view()->addSubview(currencyNameField_);
}

void QVStockListDateController::viewWillAppear(bool animated) {
  QVQueryBaseViewController::viewWillAppear(animated);
  // loadUIData() sends nothing itself, so the first query comes from here. It also runs on every
  // return to the page, which starts again from the first page.
  queryData();
}

void QVStockListDateController::reloadDataAfterAutoLogin() {
  QVQueryBaseViewController::reloadDataAfterAutoLogin();
  if (isviewupdate()) queryData();
}

// Starts over: the key string, the page counter and the grid's position are reset together, since
// a leftover from the previous dates or currency would make the new query begin in the middle.
void QVStockListDateController::queryData() {
  positionStr_ = "0";
  page_ = 0;
  if (usesGrid_ && stockGridView()) stockGridView()->resetPosition();
  requestPageData(0, supportPageQuery_ ? QVQueryRequests::kPageSize : 0);
}

// Gathers the page's state for dateRequest. It is more than a getter, as it may rewrite
// positionStr_.
fnd::Value QVStockListDateController::getRequestParam(int32_t position, int32_t count) {
  QVQueryRequests::DateQuery q;
  q.listType = listType();
  q.channel = qqp::channel();
  q.accountKind = qqp::data().LoginType();
  q.position = position;
  q.count = count;
  q.beginDate = getBeginDate();
  q.endDate = getEndDate();
  // Traced for a gateway's first page: positionStr_ goes from "0" to empty, the next line sends
  // "0" again, and dateRequest turns that into an empty key.
  if (q.channel == 2 && positionStr_ == "0" && (q.listType == 4 || q.listType == 6)) positionStr_ = "";
  q.positionStr = positionStr_.empty() ? "0" : positionStr_;
  q.currency = currencyType_;
  return QVQueryRequests::dateRequest(q);
}

void QVStockListDateController::endLoading() {
  if (!listView_) return;
  auto& table = *listView_->tableView();
  qqp::scroll::refreshDone(table);
}

// Puts one page of records into the list. Position 0 replaces what is there and a later position
// appends, so the position must be the one the request was sent with.
void QVStockListDateController::fileRecords(int32_t position, int32_t count, const fnd::Value& records) {
  if (!listView_) return;
  if (supportPageQuery_) {
    if (position == 0) {
      listView_->setDatas(records);
    } else if (records.count() > 0) {
      // The new page is added to a copy, which is then handed back through setDatas(), so the list
      // gets the whole set at once. An empty later page skips this and leaves the rows alone.
      fnd::Value all = listView_->datas().copy();
      all.appendAll(records);
      listView_->setDatas(all);
    }
    // Counts the pages received, so after the first one it is 1 and the next request starts at 1 *
    // kPageSize.
    ++page_;
    endLoading();
    // Fewer records than asked for means there are no more: with a count of 20, 13 records mark
    // the end, while exactly 20 leave it open and the next request may come back empty.
    if (static_cast<int32_t>(records.count()) < count) qqp::scroll::setHitTheEnd(*listView_->tableView());
  } else {
    listView_->setDatas(records);
    endLoading();
  }
}

void QVStockListDateController::requestPageData(int32_t position, int32_t count) {
  const int32_t channel = qqp::channel();
  const fnd::Value request = getRequestParam(position, count);
  // Any other nil request, such as one for an unknown list type, ends without a message.
  if (request.isNil()) {
    // A list this login's channel has no request for says so, once it is asked.
    if (qqp::isHttp(channel) && (listType() == 9 || ((listType() == 7 || listType() == 8) && qqp::data().LoginType() == 1)))
      showAlertMessage(kUnsupportedText);
    return;
  }
  std::weak_ptr<QVStockListDateController> weak = sharedAs<QVStockListDateController>();
  if (qqp::isHttp(channel)) {
    httpTradeRequest()->sendTradeRequest(
        request,
        [weak](const fnd::Value&) {
          if (auto page = weak.lock()) qqp::HUD::hideHudDefault(*page);
        },
        [weak, channel, position, count](const fnd::Value& reply) {
          auto page = weak.lock();
          const fnd::Value records = QVQueryRequests::httpRecords(channel, reply);
          if (!page || records.isNil()) return;
          if (page->usesGrid_) {
            if (auto grid = page->stockGridView())
              grid->showRows(QVQueryRequests::gridRecords(page->listType(), channel, records),
                             static_cast<int32_t>(records.count()));
          } else {
            // Position and count were captured when the request was sent, so the reply is filed by
            // its own request and not by what page_ holds by now.
            page->fileRecords(position, count, records);
          }
          // Kept for the next page of lists 4 and 6, which continue from this key on the HTTP
          // channels; queryData() sets it back to "0".
          page->positionStr_ = QVQueryRequests::nextPositionStr(channel, records);
        },
        [weak, channel](const fnd::Value& failure) {
          auto page = weak.lock();
          if (!page) return;
          // Ends the table's loading state on failure as well, so that it does not remain waiting
          // behind the alert.
          page->endLoading();
          const auto text = channel == 1 ? page->getHSYAlertMessage(failure)
                                         : page->getJZYAlertMessage(failure);
          if (text) page->showAlertMessage(qqp::failureText(*text));
        });
    qqp::HUD::showHudWithAnimation(*this, true);
    return;
  }
  TradeRequestHelper(tradeDataRequest())
      .requestRows(
          *this, request, TradeProgress::Shown,
          [weak, position, count](const TradeRows& rows) {
            auto page = weak.lock();
            if (!page) return;
            if (page->usesGrid_) {
              if (auto grid = page->stockGridView()) grid->showRows(rows.records, rows.totalCount);
            } else {
              page->fileRecords(position, count, rows.records);
            }
          },
          [weak](const std::string& text) {
            auto page = weak.lock();
            if (!page) return;
            page->endLoading();
            // This text comes from the helper and is shown as it is, without the fallback used for
            // HTTP failures.
            page->showAlertMessage(text);
          });
}

// Loads the next page when loadType is true and the list supports paging, and returns whether a
// request was started.
bool QVStockListDateController::refreshDataViewLoadTypeIndexPath(CMTableView&, bool loadType, const ui::IndexPath&) {
  if (!loadType || !supportPageQuery_) return false;
  // With two pages received the position is 2 * kPageSize. The HTTP order and deal lists continue
  // by positionStr_ instead, but they still need this position to be above 0, or fileRecords()
  // would replace the rows rather than append.
  requestPageData(page_ * QVQueryRequests::kPageSize, QVQueryRequests::kPageSize);
  return true;
}

void QVStockListDateController::gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t) {
  showAlertMessage(grid.getShowMessage());
}

void QVStockListDateController::comboxViewDidSelectRowAtIndex(ComboxView& view, int32_t row) {
  // Compared by address, so a selection in any other box does not start a query.
  if (&view != currencyNameField_.get()) return;
  // The row index itself is the currency sent: choosing the third entry gives "2". The order of
  // the box's entries is therefore part of the request and can't be changed freely.
  currencyType_ = std::to_string(row);
  queryData();
}

// Pairs each page class with its direct base, so a change of base in a class declaration has to be
// repeated here. The menu's rows() names two of these classes as strings, which must follow if a
// class is renamed.
void registerQVQueryPages(fnd::ClassRegistry& registry) {
  registerPageClass<QVSearchMenuController, WTQuickJumpViewController>(registry);
  registerPageClass<QVTodayDealSearchController, WTListBaseController>(registry);
  registerPageClass<QVQueryBaseViewController, WTDateBaseController>(registry);
  registerPageClass<QVStockListDateController, QVQueryBaseViewController>(registry);
  registerPageClass<QVDateBaseController, WTDateBaseController>(registry);
}

}  // namespace yrk
