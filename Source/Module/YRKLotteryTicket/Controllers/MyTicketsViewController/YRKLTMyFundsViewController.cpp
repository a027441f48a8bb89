/*
 * Shows an account's balance and coins above three side-by-side lists: all movements, recharges
 * and withdrawals. Pulls, segment taps and the refresh notification set the shared state
 * (curDataType_, curPageNo_, isLoading_) and then call doReq207101, which reads it. An answer
 * enters at vcMsgCenterProcess, gets its request's data type put back on it, and reaches
 * matchingSubInterResponseData, which updates the header and passes the rows to updateListData
 * only when they are for the shown list. Data types run from 1 to 3 while table tags and segment
 * indexes run from 0 to 2, so conversions add one.
 */
#include "YRKLTMyFundsViewController.h"

#include <cmath>
#include <set>

#include "CommonFormatFunc.h"
#include "DLUserManagement.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "UIKit/Button.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Toast.h"
#include "UIScrollView+RefreshControl.h"
#include "UIViewController+HUD.h"
#include "YRKLTAccountRequests.h"
#include "YRKLTLotteryCells.h"
#include "YRKLTRechargeViewController.h"
#include "YRKLTWithdrawalViewController.h"
#include "YRKLTRequestData.h"

namespace yrk {

namespace YRKLTMyFundsViewController_detail {

constexpr gfx::Color kPage = gfx::Color::fromRGB(255, 233, 200);
constexpr gfx::Color kList = gfx::Color::fromRGB(255, 248, 237);

std::shared_ptr<ui::Label> label(const gfx::Rect& frame, const std::string& text, double size, gfx::Color colour) {
  auto l = std::make_shared<ui::Label>(frame);
  l->setText(text);
  l->setFont(gfx::Font::systemFont(size));
  l->setTextColor(colour);
  l->setBackgroundColor(gfx::Color::clear());
  return l;
}

// Takes the first ten characters as the day, from insertTime if it is long enough, otherwise from
// tradeTime: "2025-01-02 09:30:00" gives "2025-01-02". Movements with neither share the empty key,
// so markDayStarts treats them as one day.
std::string dayOf(const YRKLTAmountDetailInfoItem& m) {
  if (m.insertTime.size() >= 10) return m.insertTime.substr(0, 10);
  if (m.tradeTime.size() >= 10) return m.tradeTime.substr(0, 10);
  return "";
}

}  // namespace YRKLTMyFundsViewController_detail

namespace LTMF = YRKLTMyFundsViewController_detail;

void YRKLTMyFundsViewController::initExtendedData() {
  YRKLTAccountBaseViewController::initExtendedData();
  setTitle("我的资金");
  // The observer holds the page weakly, so the subscription doesn't keep a closed page alive.
  std::weak_ptr<YRKLTMyFundsViewController> weak = sharedAs<YRKLTMyFundsViewController>();
  fnd::NotificationCenter::defaultCenter().addObserver(shared_from_this(), kObserveRefreshRecords, nullptr,
                                                       [weak](const fnd::Notification&) {
                                                         // The notification may be posted from another
                                                         // thread, and the refresh touches views, so it moves
                                                         // to the main queue and looks the page up again
                                                         // there.
                                                         fnd::DispatchQueue::mainQueue().async([weak] {
                                                           if (auto self = weak.lock()) self->observeRefreshRecords();
                                                         });
                                                       });
}

// Builds the views from the inside out: header, segment bar, the three tables, then the collapse
// view that takes them all. The first request goes last, because its answer writes to labels,
// tables and panels that must exist by then.
void YRKLTMyFundsViewController::loadUIData() {
  YRKLTAccountBaseViewController::loadUIData();
  const gfx::Rect area = visibleRect();
  const double w = area.width();
  view()->setBackgroundColor(LTMF::kPage);
  // The account header (69 points, the card inset by 5 and 4) scrolls away above the segments.
  headerBgView_ = std::make_shared<ui::View>(gfx::Rect{0, 0, w, 69});
  headerBgView_->setBackgroundColor(LTMF::kPage);
  auto header = std::make_shared<ui::View>(gfx::Rect{5, 4, w - 10, 61});
  header->setBackgroundColor(gfx::Color::white());
  header->layer()->setCornerRadius(4);
  header->addSubview(LTMF::label({13, 8, 70, 19}, "资金金额：", 12, gfx::Color::black()));
  header->addSubview(LTMF::label({13, 34, 70, 19}, "澄彩币：", 12, gfx::Color::black()));
  balance_ = LTMF::label({75, 6, 180, 19}, "0.00元", 16, gfx::Color::fromRGB(229, 67, 31));
  coins_ = LTMF::label({75, 34, 120, 19}, "0个", 16, gfx::Color::fromRGB(229, 67, 31));
  header->addSubview(balance_);
  header->addSubview(coins_);
  std::weak_ptr<YRKLTMyFundsViewController> weak = sharedAs<YRKLTMyFundsViewController>();
  // The x values are inside the white card, which is w - 10 wide. The second button ends at w -
  // 21, 11 points from the card's edge, and the first ends at w - 66, leaving a gap of 5.
  for (const auto& [title, tag, x] : {std::tuple{"充值", 1, w - 106.0}, std::tuple{"提款", 2, w - 61.0}}) {
    auto b = std::make_shared<ui::Button>(gfx::Rect{x, 13.5, 40, 34});
    b->setTitle(std::string(title));
    b->titleLabel()->setFont(gfx::Font::systemFont(12));
    b->setTitleColor(gfx::Color::white());
    b->setBackgroundColor(gfx::Color::fromRGB(229, 67, 31));
    b->layer()->setCornerRadius(4);
    b->setTag(tag);
    // The tag is copied to a plain variable because a lambda can't capture a structured binding
    // before C++20.
    const int64_t t = tag;
    b->addTarget([weak, t](ui::Control&, const ui::Event*) {
      if (auto self = weak.lock()) self->buttonAction(t);
    }, ui::ControlEvents::TouchUpInside);
    header->addSubview(b);
  }
  headerBgView_->addSubview(header);

  // The segment bar, inset by 5 in a bar of the page's width (the collapse view's section head).
  auto bar = std::make_shared<ui::View>(gfx::Rect{0, 0, w, 35});
  bar->setBackgroundColor(LTMF::kPage);
  // The order of the titles is a contract: the index of a title plus one is the data type that
  // gets requested.
  segment_ = std::make_shared<CMSegementedView>(gfx::Rect{5, 0, w - 10, 35},
                                                std::vector<fnd::Value>{"收支明细", "充值明细", "提款明细"});
  segment_->setup();
  segment_->setDelegate(sharedAs<YRKLTMyFundsViewController>());
  bar->addSubview(segment_);

  // The three lists side by side, each 5 points in from its page.
  const double listHeight = area.height() - bar->frame().height();
  std::vector<ui::ViewPtr> pages;
  // With w = 375 the tables start at 5, 380 and 755 and are 365 wide, one to each page of the
  // horizontal scroll.
  for (size_t i = 0; i < tables_.size(); ++i) {
    auto table = CMTableView::initWithFrameCmStyle({w * static_cast<double>(i) + 5, 0, w - 10, listHeight},
                                                   CMTableView::kStyleFooter);
    // The tag is how the data source tells the tables apart: tag + 1 is the data type whose list
    // the table shows.
    table->setTag(static_cast<int64_t>(i));
    table->setBackgroundColor(LTMF::kList);
    table->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
    table->setExclusiveTouch(true);
    table->setDataSource(sharedAs<YRKLTMyFundsViewController>());
    table->setTableDelegate(sharedAs<YRKLTMyFundsViewController>());
    table->setRefreshTableViewDelegate(sharedAs<YRKLTMyFundsViewController>());
    // Only the shown list answers a tap on the status bar.
    table->setScrollsToTop(i == 0);
    // No empty rows under the movements.
    table->setTableFooterView(std::make_shared<ui::View>(gfx::Rect{}));

    // The panel for an empty list lies inside its table, so it moves along with it.
    auto panel = std::make_shared<ui::View>(gfx::Rect{0, 0, w - 10, listHeight});
    panel->setBackgroundColor(LTMF::kList);
    // Half the side, 37.5, is used both to centre the mark and as its corner radius, which makes
    // the square a circle.
    auto mark = std::make_shared<ui::View>(gfx::Rect{(w - 10) / 2 - 37.5, 60, 75, 75});
    mark->setBackgroundColor(gfx::Color::fromRGB(255, 210, 170));
    mark->layer()->setCornerRadius(37.5);
    panel->addSubview(mark);
    auto text = LTMF::label({0, 150, w - 10, 16}, "您还没有此类型订单", 12, gfx::Color::fromRGB(255, 128, 42));
    text->setTextAlignment(gfx::TextAlignment::Center);
    panel->addSubview(text);
    // It stays hidden until an answer proves the list empty, so nobody reads "no orders" while the
    // first page is still loading.
    panel->setHidden(true);
    // Touches must fall through to the table, or the panel would block pulls on an empty list.
    panel->setUserInteractionEnabled(false);
    table->addSubview(panel);
    tables_[i] = table;
    panels_[i] = panel;
    pages.push_back(table);
  }
  // The collapse view lays its tables out from its own frame: it sits at (0, 0) of a holder.
  auto holder = std::make_shared<ui::View>(area);
  collapseView_ = YRKLTCollapseView::create({0, 0, w, area.height()}, headerBgView_, bar, pages);
  collapseView_->setDelegate(sharedAs<YRKLTMyFundsViewController>());
  // A tap on the status bar is the shown list's.
  collapseView_->scrollBGVer()->setScrollsToTop(false);
  collapseView_->scrollBGHroz()->setScrollsToTop(false);
  holder->addSubview(collapseView_);
  view()->addSubview(holder);
  // The lists start at their tops.
  YRKLTCollapseView::lastInnerOffset() = 0;
  collapseView_->scrollBGVer()->reloadData();
  // Loads the first list, which is why segementedViewDidItemSelected leaves index 0 out of its
  // first-visit loading.
  doReq207101();
}

std::shared_ptr<CMTableView> YRKLTMyFundsViewController::tableOf(int32_t dataType) const {
  return tables_[slotOf(dataType)];
}

std::vector<YRKLTMyFundsViewController::Movement>& YRKLTMyFundsViewController::listOf(int32_t dataType) {
  return lists_[slotOf(dataType)];
}

const std::vector<YRKLTMyFundsViewController::Movement>& YRKLTMyFundsViewController::list(int32_t dataType) const {
  return lists_[slotOf(dataType)];
}

// Asks for the page and list named by curPageNo_ and curDataType_, so callers must set both, and
// isLoading_, before calling.
void YRKLTMyFundsViewController::doReq207101() {
  // Lets one answer fill the list; matchingSubInterResponseData clears it when it takes the rows.
  requestListData_ = true;
  UIViewController_HUD::showHudWithAnimation(*this, true);
  // The data type travels twice: in the request data for the server, and as text in the caller's
  // param, from which vcMsgCenterProcess learns which list an answer is for.
  doAesReqLotteryNormalData(
      YRKLTAccountRequests::header(true, "1.0"),
      YRKLTAccountRequests::fundsData(DLUserManagement::sharedPointer()->userId(), curDataType_, curPageNo_),
      fnd::Value::dictionary({{"datatype", std::to_string(curDataType_)}}));
}

void YRKLTMyFundsViewController::observeRefreshRecords() { pullingTableViewDidStartRefreshing(); }

// Starts the shown list again from page 1. With isLoading_ false, updateListData clears the old
// rows when the new ones arrive, so they stay on screen until then.
void YRKLTMyFundsViewController::pullingTableViewDidStartRefreshing() {
  curPageNo_ = 1;
  isLoading_ = false;
  doReq207101();
}

// Asks for the following page. isLoading_ tells updateListData to append the rows instead of
// replacing the list.
void YRKLTMyFundsViewController::pullingTableViewDidStartLoading() {
  ++curPageNo_;
  isLoading_ = true;
  doReq207101();
}

// Tags 1 and 2 are those given to the two header buttons in loadUIData. Without a navigation
// controller there is nothing to push onto, so a tap does nothing.
void YRKLTMyFundsViewController::buttonAction(int64_t tag) {
  auto nav = navigationController();
  if (!nav) return;
  if (tag == 1) {
    auto page = CMViewController::create<YRKLTRechargeViewController>();
    page->setGoBackTargetControllerName(std::string(className()));
    nav->pushViewController(page, true);
  } else if (tag == 2) {
    nav->pushViewController(CMViewController::create<YRKLTWithdrawalViewController>(), true);
  }
}

// Switches to another list. curDataType_ has to change before the request and before showListFoot,
// since both work on the list it names.
void YRKLTMyFundsViewController::segementedViewDidItemSelected(CMSegementedView&, int64_t index) {
  if (index < 0 || index > 2) return;
  if (collapseView_) collapseView_->setScrollBGHrozPage(index);
  curPageNo_ = 1;
  isLoading_ = false;
  curDataType_ = static_cast<int32_t>(index) + 1;
  // A tap on the status bar scrolls only when a single scroll view on screen accepts it, so the
  // flag moves to the newly shown table.
  for (size_t i = 0; i < tables_.size(); ++i) tables_[i]->setScrollsToTop(i == static_cast<size_t>(index));
  // The second and third lists are loaded on their first showing only; later visits show the rows
  // already held.
  if (index > 0 && firstVisit_[static_cast<size_t>(index)]) {
    firstVisit_[static_cast<size_t>(index)] = false;
    doReq207101();
  }
  showListFoot();
}

// Brings the shown table in line with its list after an answer or a switch. It reads atEnd_ and
// the rows, so both must be up to date before the call.
void YRKLTMyFundsViewController::showListFoot() {
  namespace RC = UIScrollView_RefreshControl;
  // Ends a pull under way and reloads the rows.
  auto& table = *this->table();
  RC::refreshDone(table);
  const bool empty = list(curDataType_).empty();
  // An empty list has no next page to pull for, so its direction is 0; otherwise only the bottom
  // pull is on, as pulling down belongs to the collapse view's header.
  RC::setPullDirection(table, empty ? 0 : static_cast<int32_t>(CMScrollRefreshControl::kPullBottom));
  if (atEnd_[slotOf(curDataType_)] && !empty) RC::setHitTheEnd(table);
}

// loadType true means the pull at the foot, for the next page; false means a refresh from page 1.
bool YRKLTMyFundsViewController::refreshDataViewLoadTypeIndexPath(CMTableView&, bool loadType, const ui::IndexPath&) {
  if (loadType)
    pullingTableViewDidStartLoading();
  else
    pullingTableViewDidStartRefreshing();
  return true;
}

// All three tables report here, but only the shown one may drive the collapsing header. The null
// check covers scroll events that arrive while the tables exist and the collapse view doesn't yet.
void YRKLTMyFundsViewController::scrollViewDidScroll(ui::ScrollView& scrollView) {
  if (collapseView_ && isShownTable(scrollView)) collapseView_->scrollViewDidScrollAdapter(scrollView);
}

void YRKLTMyFundsViewController::scrollViewDidEndDragging(ui::ScrollView& scrollView, bool willDecelerate) {
  if (collapseView_ && isShownTable(scrollView)) collapseView_->scrollViewDidEndDraggingAdapter(scrollView, willDecelerate);
}

void YRKLTMyFundsViewController::scrollViewDidEndDecelerating(ui::ScrollView& scrollView) {
  if (collapseView_ && isShownTable(scrollView)) collapseView_->scrollViewDidEndDeceleratingAdapter(scrollView);
}

// Keeps the segment in step when the user swipes between lists. Setting the index only when it
// differs stops the segment and the scroll from driving each other in circles.
void YRKLTMyFundsViewController::collapseViewPageNo(YRKLTCollapseView& view, int64_t pageNo) {
  if (&view != collapseView_.get() || pageNo < 0 || pageNo > 2) return;
  if (pageNo != segment_->selectedIndex()) segment_->setSelectedIndex(pageNo);
}

void YRKLTMyFundsViewController::collapseViewIsLoading(YRKLTCollapseView& view, bool isLoading) {
  // A release that starts a refresh also reports state 2, which asks page 1: one request.
  if (&view != collapseView_.get() || !isLoading || view.headerView()->isRefreshing()) return;
  doReq207101();
}

void YRKLTMyFundsViewController::collapseViewRpState(YRKLTCollapseView& view, int64_t state) {
  if (&view == collapseView_.get() && state == YRKLTCollapseRefreshHeader::kRefreshing)
    pullingTableViewDidStartRefreshing();
}

// Handles each answer in two parts: the indicator and pulls are ended on the main queue, while the
// replies are tagged with their data type here and passed on.
void YRKLTMyFundsViewController::vcMsgCenterProcess(const fnd::Notification& notification) {
  const fnd::Value& message = notification.userInfo;
  const fnd::Value replies = YRKLTRequestData::replyObjectsOfMessage(message);
  std::weak_ptr<YRKLTMyFundsViewController> weak = sharedAs<YRKLTMyFundsViewController>();
  fnd::DispatchQueue::mainQueue().async([weak] {
    auto self = weak.lock();
    if (!self) return;
    UIViewController_HUD::hideHudWithAnimation(*self, false);
    // Every answer ends a pull under way, a refused one too.
    if (self->collapseView_) self->collapseView_->tableViewDidFinishedLoading();
    // The foot is redone only if the shown table's own pull is still running, which is how a
    // refused page ends its loading state.
    if (self->collapseView_ && UIScrollView_RefreshControl::isLoading(*self->table())) self->showListFoot();
  });
  // This return stands after the queued block on purpose: an answer without replies still hides
  // the indicator.
  if (!replies.isArray()) return;
  const fnd::Value param = callerParamOfMessage(message);
  // A missing param gives 0, which matches none of the lists 1 to 3, so such a reply can update
  // the header but never the rows.
  const int32_t dataType = param.isDictionary() ? std::atoi(param.get("datatype").str().c_str()) : 0;
  for (const auto& item : replies.items()) {
    auto funds = item.objectAs<YRKLTInterface207SubType101>();
    if (!funds) continue;
    // The list it answers rides in its request's param.
    funds->setRequestParams(fnd::Value::dictionary({{"datatype", static_cast<int64_t>(dataType)}}));
  }
  // The tagging above must be finished by now, because matchingSubInterResponseData reads the data
  // type from the reply's request params.
  matchingInter3004ResponseData(replies, YRKLTRequestData::requestParamsOfMessage(message));
}

// Replies of other kinds and those with an error code are dropped here, leaving the balance and
// the lists as they were.
void YRKLTMyFundsViewController::matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  auto funds = std::dynamic_pointer_cast<YRKLTInterface207SubType101>(reply);
  if (!funds || YRKLTRequestData::errorCode(*funds) != 0) return;
  std::weak_ptr<YRKLTMyFundsViewController> weak = sharedAs<YRKLTMyFundsViewController>();
  // The block shares ownership of the reply, so it lives until the main queue gets to it, while
  // the page is held weakly and may be gone by then.
  fnd::DispatchQueue::mainQueue().async([weak, funds] {
    auto self = weak.lock();
    if (!self) return;
    // The account figures don't depend on the list asked for, so they are taken before the check
    // on the data type.
    self->userInfo_ = funds->accountInfo;
    if (self->userInfo_) {
      self->balance_->setText(
          CommonFormatFunc::getMoneyFormatStringWith(static_cast<double>(self->userInfo_->realAmt), true) + "元");
      self->coins_->setText(std::to_string(self->userInfo_->coinAmt) + "个");
    }
    const int32_t type = static_cast<int32_t>(funds->requestParams().get("datatype").intValue());
    // Rows are used only if they belong to the list now shown and a request still waits for them;
    // otherwise they could land in the wrong list or be added twice.
    if (type != self->curDataType_ || !self->requestListData_) return;
    self->requestListData_ = false;
    self->updateListData(*funds);
  });
}

// Merges one page into the shown list. If 20 rows are held and a reply brings no movements, the
// code is 2: the rows stay and the end is marked. With no rows held it is 1 and the empty panel
// appears.
void YRKLTMyFundsViewController::updateListData(const YRKLTInterface207SubType101& reply) {
  // 3: more to load, 2: the end, 1: nothing at all. A page without movements leaves the list.
  auto& list = listOf(curDataType_);
  int code = 0;
  if (reply.amountDetailInfo) {
    // A refresh replaces the rows and a next page adds to them; isLoading_ was set by whichever
    // pull began the request.
    if (!isLoading_) list.clear();
    list.insert(list.end(), reply.amountDetailInfo->begin(), reply.amountDetailInfo->end());
    code = 3;
  } else {
    code = list.empty() ? 1 : 2;
  }
  // Runs over the whole list and not just the new page, since a day can continue across the page
  // boundary and must not be marked a second time.
  markDayStarts(list);
  atEnd_[slotOf(curDataType_)] = code != 3;
  panels_[slotOf(curDataType_)]->setHidden(code != 1);
  if (collapseView_) collapseView_->tableViewDidFinishedLoading();
  // Comes last because it reloads the rows and reads the atEnd_ value set above.
  showListFoot();
}

// Flags the first movement of each day: days 02, 02, 01 give true, false, true. A day that turns
// up again further down isn't flagged again. The list is const, but its items are reached through
// pointers, so their flags can still be written.
void YRKLTMyFundsViewController::markDayStarts(const std::vector<Movement>& list) {
  std::set<std::string> met;
  for (const auto& m : list) m->isDayStartItem = met.insert(LTMF::dayOf(*m)).second;
}

int64_t YRKLTMyFundsViewController::numberOfRowsInSection(ui::TableView& table, int64_t) {
  // Each table shows its own list (tag 0 all movements, 1 recharges, 2 withdrawals).
  return static_cast<int64_t>(list(static_cast<int32_t>(table.tag()) + 1).size());
}

std::optional<double> YRKLTMyFundsViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
  return YRKLTFoundDetailCell::kRowHeight;
}

ui::TableViewCellPtr YRKLTMyFundsViewController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  const int32_t type = static_cast<int32_t>(table.tag()) + 1;
  const auto& shown = list(type);
  // A row outside the list gets a blank cell instead of an out-of-range read, for instance if the
  // table asks with an old row count after the list was cleared.
  if (ip.row < 0 || static_cast<size_t>(ip.row) >= shown.size()) return std::make_shared<ui::TableViewCell>();
  const auto& m = *shown[static_cast<size_t>(ip.row)];
  // The layout follows the list: 0 all movements, 1 recharges, 2 withdrawals.
  auto cell = std::make_shared<YRKLTFoundDetailCell>(ui::TableViewCellStyle::Default, "identifier", m, type - 1);
  // The day flag must already be set by markDayStarts, which updateListData calls before it
  // reloads the table. The place is worked out from the row and the list's length, so a row that
  // was last needs drawing again once more are appended.
  cell->refreshTimershaft(m.isDayStartItem, YRKLTFoundDetailCell::placeOf(static_cast<size_t>(ip.row), shown.size()));
  return cell;
}

}  // namespace yrk
