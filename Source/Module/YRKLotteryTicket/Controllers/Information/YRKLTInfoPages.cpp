/*
 * Builds the pages for reading lottery news: a list with one column per category, the article
 * opened from a row, and a page with just a title and a back button, together with the bar button
 * that leads to the list. The list and article pages both send request 209 with different types,
 * receive answers through vcMsgCenterProcess and matchingSubInterResponseData, and update their
 * views in blocks posted to the main queue. The list page recycles a small queue of table views
 * found by tag, and remembers the page number asked for per category so that a late reply reaches
 * the right list. The article page shows its reply as HTML in a web view and rotates an
 * advertisement strip with a timer that is started on appearing and stopped on disappearing. The
 * page's own buttons, recognizers, timer and queued blocks hold it weakly, so none of them keeps a
 * closed page alive.
 */
#include "YRKLTInfoPages.h"

#include <algorithm>
#include <cmath>

#include "AdDataItem.h"
#include "CMViewController.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "Foundation/Timer.h"
#include "Graphics/TextLayout.h"
#include "JSONFormatFunc/JSONFormatFunc.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/ImageView.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/SwipeGestureRecognizer.h"
#include "UIKit/TableViewCell.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIImageView+YRKURLCache.h"
#include "UIScrollView+RefreshControl.h"
#include "UIViewController+HUD.h"
#include "YRKAdvertiseItem.h"
#include "YRKAppContext.h"
#include "YRKLTBrowserViewController.h"
#include "YRKLTLotteryResultViewController.h"
#include "YRKLTResultDetailedViewController.h"
#include "YRKLTSharedState.h"
#include "YRKLTRedirectHandler.h"
#include "YRKLTRequestData.h"
#include "YRKProjectContext.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTInfoPages_detail {

constexpr gfx::Color kPageBackground = gfx::Color::fromRGB(255, 248, 237);

// The tag that ties a list view to its category; it equals the type doReq209 sends for a list, so
// category 2 gives 2130. listViewForCategory searches by it, so tagging and searching must both go
// through this function.
int64_t listTag(int64_t code) { return 1000 * code + 130; }

// The header fields shared by the list and article requests. The "isSecret" value here is a
// default: both doReq209 methods set it again from their own argument.
fnd::Value header209() {
  return fnd::Value::dictionary(
      {{"service", JSONFormatFunc::formatJsonStrData("209")},
       {"channelNum", JSONFormatFunc::formatJsonStrData(YRKAppContext::sharedInstance().channelNo())},
       {"isSecret", JSONFormatFunc::formatJsonStrData("0")}});
}

// The screen less the status bar: the application frame's size.
gfx::Size applicationFrame() {
  // The status bar is taken as 20 points: a screen of 320 by 568 gives 320 by 548. The lists, the
  // web view, the tip and the strip are all placed by this size, so a change here moves them
  // together.
  const gfx::Rect screen = ui::Screen::main().bounds();
  return {screen.width(), screen.height() - 20};
}

// The error tip: a picture over a grey line; a tap asks again.
std::shared_ptr<ui::View> makeErrorTip(std::shared_ptr<ui::Label>& label, std::function<void()> onTap) {
  // The label is handed back through the reference so that the page can set its text later, while
  // the tip itself starts hidden. onTap is copied into the recognizer, which the tip keeps;
  // callers therefore pass a closure with a weak page, or page and tip would own each other.
  const gfx::Size app = applicationFrame();
  auto tip = std::make_shared<ui::View>(gfx::Rect{0, 0, app.width, app.height - 44});
  tip->setBackgroundColor(gfx::Color::clear());
  auto picture = std::make_shared<ui::ImageView>(gfx::Rect{70, 60, 180, 180});
  picture->setImage(YRKLTSportsLotteryImageCache::sharedImageCache().bundleImageWithName("requestFail.png"));
  tip->addSubview(picture);
  label = std::make_shared<ui::Label>(gfx::Rect{10, 250, 300, 30});
  label->setBackgroundColor(gfx::Color::clear());
  label->setTextColor(gfx::Color::gray());
  label->setFont(gfx::Font::systemFont(16));
  label->setTextAlignment(gfx::TextAlignment::Center);
  tip->addSubview(label);
  auto tap = std::make_shared<ui::TapGestureRecognizer>([onTap](ui::GestureRecognizer&) { onTap(); });
  ui::addGestureRecognizer(*tip, tap);
  tip->setHidden(true);
  return tip;
}

}  // namespace YRKLTInfoPages_detail

namespace LTIP = YRKLTInfoPages_detail;

// ---- the list view ----

YRKLTLotteryInfoListView::YRKLTLotteryInfoListView(const gfx::Rect& frame) : ui::View(frame) {}

// Kept apart from the constructor because shared_from_this works only once a shared_ptr owns the
// view. It must run after make_shared and before tableView() is used; the page calls it straight
// after creating the view.
void YRKLTLotteryInfoListView::build() {
  tableView_ = CMTableView::initWithFrameCmStyle(bounds(), CMTableView::kStyleHeader | CMTableView::kStyleFooter);
  tableView_->setBackgroundColor(gfx::Color::fromRGB(254, 226, 186));
  auto self = std::static_pointer_cast<YRKLTLotteryInfoListView>(shared_from_this());
  tableView_->setDataSource(self);
  tableView_->setTableDelegate(self);
  tableView_->setShowsHorizontalScrollIndicator(false);
  tableView_->setSeparatorColor(gfx::Color::fromRGB(238, 205, 154));
  tableView_->setSeparatorInset({0, 0, 0, 0});
  tableView_->setExclusiveTouch(true);
  if (auto control = tableView_->scrollControl()) control->useLotteryArrowImages();
  addSubview(tableView_);
}

// The table fills the view and has to follow each change of frame, as when takeListReply moves the
// view to another column. The check covers a frame set before build() has made the table.
void YRKLTLotteryInfoListView::setFrame(const gfx::Rect& frame) {
  ui::View::setFrame(frame);
  if (tableView_) tableView_->setFrame(bounds());
}

// A view that has not yet been given a category's reply, or whose reply carries no list, has zero
// rows.
int64_t YRKLTLotteryInfoListView::numberOfRowsInSection(ui::TableView&, int64_t) {
  return listData_ && listData_->dataList ? static_cast<int64_t>(listData_->dataList->size()) : 0;
}

// The background and the arrow are set once when a cell is made; texts, fonts and the tag are set
// again on each pass, because a reused cell still carries those of its former row.
ui::TableViewCellPtr YRKLTLotteryInfoListView::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  auto cell = table.dequeueReusableCellWithIdentifier(kCellIdentifier);
  if (!cell) {
    cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Subtitle, kCellIdentifier);
    cell->setBackgroundColor(gfx::Color::clear());
    cell->setAccessoryType(ui::TableViewCellAccessoryType::DisclosureIndicator);
  }
  // The conditional yields a temporary vector, which the const reference keeps alive until the end
  // of the method. A missing list thus becomes an empty one and the range check below needs no
  // extra null test.
  const auto& list = listData_ && listData_->dataList ? *listData_->dataList : std::vector<std::shared_ptr<YRKLTInformationListItem>>{};
  if (path.row >= 0 && static_cast<size_t>(path.row) < list.size()) {
    const auto& item = list[static_cast<size_t>(path.row)];
    const int64_t id = fnd::Value(item->newsId).intValue();
    // The tag carries the article's id to didSelectRowAtIndexPath. It is accepted only when the
    // number prints back as the same text: "123" gives 123, while "0123" cannot come back with its
    // leading zero and gives 0, which opens nothing.
    cell->setTag(std::to_string(id) == item->newsId ? id : 0);
    cell->textLabel()->setText(item->title);
    cell->textLabel()->setTextColor(gfx::Color::fromRGB(50, 50, 50));
    cell->textLabel()->setFont(gfx::Font::systemFont(14));
    cell->textLabel()->setNumberOfLines(0);
    cell->detailTextLabel()->setText(item->time);
    cell->detailTextLabel()->setTextColor(gfx::Color::fromRGB(120, 120, 120));
    cell->detailTextLabel()->setFont(gfx::Font::systemFont(12));
  }
  return cell;
}

// The row must fit the whole wrapped title, so the font here has to stay the one
// cellForRowAtIndexPath uses. In a table 320 wide the title is measured at 280, leaving 40 for
// margins and arrow; a text 34 high gives a row of 64, the extra 30 holding the time line and
// padding.
std::optional<double> YRKLTLotteryInfoListView::heightForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  if (!listData_ || !listData_->dataList || path.row < 0 || static_cast<size_t>(path.row) >= listData_->dataList->size())
    return 44.0;
  const auto& title = (*listData_->dataList)[static_cast<size_t>(path.row)]->title;
  return gfx::measureText(title, gfx::Font::systemFont(14), {table.bounds().width() - 40, 0}).height + 30;
}

void YRKLTLotteryInfoListView::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  table.deselectRowAtIndexPath(path, true);
  auto cell = table.cellForRowAtIndexPath(path);  // the cell on show
  // The id is read from the cell's tag, not from the data, so a row without a visible cell counts
  // as 0 and is ignored, as is a row whose id was not a plain number.
  const int64_t id = cell ? cell->tag() : 0;
  if (auto page = page_.lock(); page && id > 0) page->openArticle(id);
}

// ---- the list page ----

void YRKLTInfoListViewController::initExtendedData() {
  YRKLotteryBaseViewController::initExtendedData();
  setTitle(kTitle);
  setShowNav(true);
  curIndex_ = 0;
}

// The height left for a list under the 44 point navigation bar and the row of tabs. The scroll
// view and the frames given in takeListReply both use it, which keeps the columns as high as their
// container.
double YRKLTInfoListViewController::listHeight() const {
  return LTIP::applicationFrame().height - kTabHeight - 44;
}

void YRKLTInfoListViewController::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  auto self = std::static_pointer_cast<YRKLTInfoListViewController>(shared_from_this());
  std::weak_ptr<YRKLTInfoListViewController> weak = self;
  navigationItem().setLeftBarButtonItem(YRKLTUIUtil::createNavBackButtonIconWithTarget([weak](ui::Control&, const ui::Event*) {
    if (auto page = weak.lock())
      if (auto nav = page->navigationController()) nav->popViewController(true);
  }));
  navigationItem().setRightBarButtonItem(YRKLTUIUtil::createNavCustomButtonWithTargetActionWithTitle(
      [weak](ui::Control&, const ui::Event*) {
        if (auto page = weak.lock())
          if (auto nav = page->navigationController())
            nav->pushViewController(CMViewController::create<YRKLTYRKStockViewController>(), true);
      },
      YRKLTYRKStockViewController::kTitle));
  view()->setBackgroundColor(LTIP::kPageBackground);
  auto& images = YRKLTSportsLotteryImageCache::sharedImageCache();
  // Opened before the pictures below are asked for; receiveLowMemoryWarning closes the cache
  // again, and a rebuilt view passes through here once more.
  images.openImageCache();
  const gfx::Size app = LTIP::applicationFrame();
  const double width = ui::Screen::main().bounds().width();
  headerScrollView_ = std::make_shared<YRKLTHeaderScrollView>(gfx::Rect{0, 0, width, kTabHeight});
  headerScrollView_->setBackgroundColor(gfx::Color::purple());
  headerScrollView_->setImgBg(images.bundleImageWithName("headerTitleBg@2x.png"));
  headerScrollView_->setImgBtnHighlight(images.bundleImageWithName("headerTitleSelected@2x.png"));
  headerScrollView_->setImgLeftArrow(images.bundleImageWithName("headerLeftArrow@2x.png"));
  headerScrollView_->setImgRightArrow(images.bundleImageWithName("headerRightArrow@2x.png"));
  headerScrollView_->setDelegate(self);
  view()->addSubview(headerScrollView_);

  listScrollView_ = std::make_shared<ui::ScrollView>(gfx::Rect{0, kTabHeight, app.width, listHeight()});
  listScrollView_->setTag(kListAreaTag);
  listScrollView_->setBounces(false);
  listScrollView_->setPagingEnabled(true);
  listScrollView_->setBackgroundColor(LTIP::kPageBackground);
  listScrollView_->setDelegate(std::static_pointer_cast<ui::ScrollViewDelegate>(self));
  view()->addSubview(listScrollView_);
  // Three table views serve however many categories the menu holds; takeListReply hands them out
  // in turn. build() has to come first in the loop, since tableView() has nothing to give before
  // it.
  for (int i = 0; i < 3; ++i) {
    auto list = std::make_shared<YRKLTLotteryInfoListView>();
    list->build();
    list->setPage(self);
    list->tableView()->setRefreshTableViewDelegate(self);
    listViewQueue_.push_back(list);
    listScrollView_->addSubview(list);
  }
  // Added after the tabs and lists so that the tip lies over them when it is shown.
  setErrorBGTipView();
  UIViewController_HUD::initHUD(*this);
  requestIndex_ = 0;
  // The tabs are still empty here: their names and codes come with the first list reply, through
  // setTopHeaderView.
  doReq209(false, kFirstCategory, 130, 1, kPageSize);
}

void YRKLTInfoListViewController::setErrorBGTipView() {
  std::weak_ptr<YRKLTInfoListViewController> weak = std::static_pointer_cast<YRKLTInfoListViewController>(shared_from_this());
  // The tap goes through refreshData, which repeats the request for the current category rather
  // than going back to the first one.
  errorBGViewTip_ = LTIP::makeErrorTip(errorTextTip_, [weak] {
    if (auto page = weak.lock()) page->refreshData(fnd::Value());
  });
  view()->addSubview(errorBGViewTip_);
}

void YRKLTInfoListViewController::showErrorTip(bool on) {
  if (!errorBGViewTip_) return;
  if (on) errorTextTip_->setText(kErrorText);
  errorBGViewTip_->setHidden(!on);
  if (on) view()->bringSubviewToFront(errorBGViewTip_.get());
}

bool YRKLTInfoListViewController::isErrorTipShown() const { return errorBGViewTip_ && !errorBGViewTip_->isHidden(); }

void YRKLTInfoListViewController::viewWillDisappear(bool animated) {
  YRKLotteryBaseViewController::viewWillDisappear(animated);
  // Leaving the page takes the waiting sign down even if the reply has not come yet.
  UIViewController_HUD::hideHudDefault(*this);
}

void YRKLTInfoListViewController::receiveLowMemoryWarning() {
  YRKLotteryBaseViewController::receiveLowMemoryWarning();
  YRKLTSportsLotteryImageCache::sharedImageCache().closeImageCache();
  // The view is dropped next and built again on the way back: the list views, tabs and tip are
  // made anew there, so none of these may stay (a reply would go to a list no longer shown).
  listViewQueue_.clear();
  listScrollView_.reset();
  headerScrollView_.reset();
  // Cleared together with the header, because setTopHeaderView refills both at once and a column
  // number is valid only while tabs and codes match.
  menuCodes_.clear();
  errorBGViewTip_.reset();
  errorTextTip_.reset();
  UIViewController_HUD::hideHudDefault(*this);
}

void YRKLTInfoListViewController::refreshData(const fnd::Value& userInfo) {
  YRKLotteryBaseViewController::refreshData(userInfo);
  // Nothing is sent while the view is not loaded or not in a window, for example when another page
  // covers this one.
  if (isViewLoaded() && view()->window()) doReq209(false, curBsType_, 130, pageNumber_, kPageSize);
}

void YRKLTInfoListViewController::requestNetData() { doReq209(false, kFirstCategory, 130, 1, kPageSize); }

// Shows the waiting sign, records what is being asked for and sends it. The type joins category
// and operation in one number: category 2 with operation 130 gives 2130. The records are written
// before sending, so they are in place whenever the reply arrives.
void YRKLTInfoListViewController::doReq209(bool secret, int64_t bsType, int32_t operationType, int64_t pageNumber,
                                           int64_t pageSize) {
  UIViewController_HUD::showHudWithAnimationDimBackground(*this, true, false);
  auto header = LTIP::header209();
  header.set("isSecret", JSONFormatFunc::formatJsonStrData(secret ? "1" : "0"));
  auto data = fnd::Value::dictionary({{"type", 1000 * bsType + operationType},
                                      {"pageNumber", JSONFormatFunc::formatJsonStrData(std::to_string(pageNumber))},
                                      {"pageSize", JSONFormatFunc::formatJsonStrData(std::to_string(pageSize))}});
  curBsType_ = bsType;
  pageNumber_ = pageNumber;
  pageSize_ = pageSize;
  // Kept per category, because curBsType_ and pageNumber_ describe only the latest request. If
  // page 2 of category 1 is still under way when category 3 is chosen, its reply finds the 2 here
  // and is appended to the right list.
  requestedPages_[bsType] = pageNumber;
  // The tab shown when it was asked for: where the reply's list goes when its category has no tab.
  requestIndex_ = headerScrollView_ && !headerScrollView_->dataArray().empty() ? headerScrollView_->currentIndex() : requestIndex_;
  doReqLotteryNormalData(header, data);
}

// Entry point for the answers to the page's requests. An empty or missing set of replies counts as
// a failed request; otherwise they are handed on, and list replies are taken up in
// matchingSubInterResponseData.
void YRKLTInfoListViewController::vcMsgCenterProcess(const fnd::Notification& notification) {
  const fnd::Value replies = YRKLTRequestData::replyObjectsOfMessage(notification.userInfo);
  std::weak_ptr<YRKLTInfoListViewController> weak = std::static_pointer_cast<YRKLTInfoListViewController>(shared_from_this());
  UIViewController_HUD::hideHudDefault(*this);
  if (replies.isArray() && replies.count() > 0) {
    // Posted before the replies are handed on: the main queue runs its blocks in order, so if a
    // reply turns out to be refused, listRequestFailed runs after this block and its tip stays
    // visible.
    fnd::DispatchQueue::mainQueue().async([weak] {
      if (auto page = weak.lock()) page->showErrorTip(false);
    });
    matchingInter3004ResponseData(replies);
    return;
  }
  fnd::DispatchQueue::mainQueue().async([weak] {
    if (auto page = weak.lock()) page->listRequestFailed();
  });
}

// Shows the tip only if the current category has no rows, so a failed refresh leaves the articles
// readable. The pull control is ended in either case, since no list reply will come to end it.
void YRKLTInfoListViewController::listRequestFailed() {
  auto list = listViewForCategory(curBsType_);
  const bool shows = list && list->listData() && list->listData()->dataList && !list->listData()->dataList->empty();
  if (!shows) showErrorTip(true);
  if (list) UIScrollView_RefreshControl::refreshDone(*list->tableView());
}

void YRKLTInfoListViewController::matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  // Replies of other kinds fail the cast and are left alone.
  auto list = std::dynamic_pointer_cast<YRKLTInterface209SubType130>(reply);
  if (!list) return;
  std::weak_ptr<YRKLTInfoListViewController> weak = std::static_pointer_cast<YRKLTInfoListViewController>(shared_from_this());
  // A list the server refused is a failed request: the articles shown stay.
  if (!list->error().empty() && list->error() != "0") {
    fnd::DispatchQueue::mainQueue().async([weak] {
      if (auto page = weak.lock()) page->listRequestFailed();
    });
    return;
  }
  // Copied now, because another request may change requestIndex_ before the block gets its turn on
  // the main queue.
  const int64_t index = requestIndex_;
  fnd::DispatchQueue::mainQueue().async([weak, list, index] {
    auto page = weak.lock();
    // A reply that arrives after the page was covered or its view dropped is discarded here,
    // before any list or page number is touched.
    if (!page || !page->isViewLoaded() || !page->view()->window()) return;
    page->takeListReply(list, index);
  });
}

// Gives null for a category that has not been loaded yet, or whose view has since been passed on
// to another category. Callers treat both cases the same way and load the category afresh.
std::shared_ptr<YRKLTLotteryInfoListView> YRKLTInfoListViewController::listViewForCategory(int64_t code) const {
  for (const auto& list : listViewQueue_)
    if (list->tag() == LTIP::listTag(code)) return list;
  return nullptr;
}

// Puts a reply into its category's list. A category that already has a view gets its next page
// appended or its content replaced; the current category without a view takes one from the queue;
// a category left in the meantime without a view is dropped.
void YRKLTInfoListViewController::takeListReply(const std::shared_ptr<YRKLTInterface209SubType130>& reply, int64_t index) {
  // After a memory warning the scroll view and the queue are gone, and front() on an empty queue
  // would be undefined.
  if (!listScrollView_ || listViewQueue_.empty()) return;
  // The reply names its category (its type repeats the request's): a page asked for before the
  // person moved to another tab belongs to the list it was asked for, not to the one shown now.
  const int64_t code = reply->bsType();
  const bool current = code == curBsType_;
  const auto asked = requestedPages_.find(code);
  const int64_t page = asked != requestedPages_.end() ? asked->second : pageNumber_;
  // Has to come before the column is looked up: on the first reply this call fills menuCodes_,
  // without which the search below would find nothing.
  if (current) {
    curListData_ = reply;
    setTopHeaderView();
  }
  const auto column = std::find(menuCodes_.begin(), menuCodes_.end(), std::to_string(code));
  // The menu's position wins over the tab remembered at request time. With the codes "5", "8", "9"
  // a reply for 8 goes to column 1, whose frame starts at x 320 in a 320 wide area.
  if (column != menuCodes_.end()) index = column - menuCodes_.begin();
  if (current) curIndex_ = index;
  const double width = listScrollView_->bounds().width();
  const gfx::Rect frame{width * static_cast<double>(index), 0, width, listHeight()};
  if (auto list = listViewForCategory(code)) {
    // Stored with the list so that changeToCategoryAt can restore pageNumber_ when the person
    // returns to this tab without a new request.
    list->setPageNumber(page);
    list->setFrame(frame);
    // Page 1 replaces the list, later pages extend the object the list already holds.
    if (list->listData() && page > 1) {
      list->listData()->appendOtherObject(reply);
    } else {
      list->setListData(reply);
    }
    // After an append the reply holds just the new page, while the list's object holds all rows so
    // far. Pointing back to the latter keeps the comparison of shown rows with the total correct
    // when more is pulled up.
    if (current) curListData_ = list->listData();
    UIScrollView_RefreshControl::refreshDone(*list->tableView());
    return;
  }
  // A category left before its first page came has no list to keep it in; it is asked for again
  // when it is chosen.
  if (!current) return;
  // The front view is the one assigned longest ago; merely returning to a tab does not move its
  // view back. If A, B, C and D are opened in turn, D takes A's view, and A is requested again
  // when next chosen.
  auto list = listViewQueue_.front();
  listViewQueue_.pop_front();
  list->setPageNumber(page);
  list->setFrame(frame);
  list->setTag(LTIP::listTag(code));
  list->setListData(reply);
  UIScrollView_RefreshControl::refreshDone(*list->tableView());
  // The recycled table may still be scrolled to where its former category was left.
  list->tableView()->setContentOffset({0, 0});
  listViewQueue_.push_back(list);
}

// Works once per header: as soon as the tabs have data, later replies leave them alone. Names and
// codes are filled in the same order, so a tab's index is also the index of its code.
void YRKLTInfoListViewController::setTopHeaderView() {
  if (!headerScrollView_ || !headerScrollView_->dataArray().empty() || !curListData_ || !curListData_->menuList) return;
  std::vector<std::string> names;
  menuCodes_.clear();
  for (const auto& menu : *curListData_->menuList) {
    names.push_back(menu->name);
    menuCodes_.push_back(menu->code);
  }
  headerScrollView_->setDataArray(std::move(names));
  headerScrollView_->initButtoms();
  // One screen width per category: four categories at 320 make 1280, which is what lets the paging
  // scroll view reach the last column.
  listScrollView_->setContentSize(
      {listScrollView_->bounds().width() * static_cast<double>(menuCodes_.size()), listScrollView_->bounds().height()});
}

// Makes the chosen tab the current category. If its list view is still there, the state is
// switched to it without a request; otherwise page 1 is asked for and doReq209 sets the state. An
// index outside the menu is ignored.
void YRKLTInfoListViewController::changeToCategoryAt(int64_t index) {
  if (index < 0 || static_cast<size_t>(index) >= menuCodes_.size()) return;
  const int64_t code = fnd::Value(menuCodes_[static_cast<size_t>(index)]).intValue();
  if (auto list = listViewForCategory(code)) {
    curBsType_ = code;
    curListData_ = list->listData();
    pageNumber_ = list->pageNumber();
    return;
  }
  requestIndex_ = index;
  doReq209(false, code, 130, 1, kPageSize);
}

void YRKLTInfoListViewController::headerScrollViewClicked(YRKLTHeaderScrollView& header) {
  const int64_t index = header.currentIndex();
  if (index < 0 || static_cast<size_t>(index) >= menuCodes_.size()) return;
  const gfx::Rect area = listScrollView_->bounds();
  // Moves the columns to the tapped tab; the category is then changed directly below instead of
  // waiting for a swipe to come to rest.
  listScrollView_->setContentOffset({area.width() * static_cast<double>(index), 0});
  changeToCategoryAt(index);
}

// Follows the finger by marking the nearest tab, without loading anything; loading waits for
// scrollViewDidEndDecelerating. Passing over several tabs therefore sends no requests.
void YRKLTInfoListViewController::scrollViewDidScroll(ui::ScrollView& scroll) {
  if (&scroll != listScrollView_.get() || scroll.bounds().width() <= 0) return;
  const double width = scroll.bounds().width();
  // Half a width is added so that the column filling more of the screen wins: at width 320 an
  // offset of 150 gives column 0 and 170 gives column 1. The zero width check above protects the
  // division.
  const auto index = static_cast<int64_t>(std::floor((scroll.contentOffset().x + width / 2) / width));
  if (index >= 0 && static_cast<size_t>(index) < menuCodes_.size()) headerScrollView_->setButtonIndex(index);
}

// A swipe has come to rest: the same rounding picks the column, and this time its category is made
// current and loaded if needed.
void YRKLTInfoListViewController::scrollViewDidEndDecelerating(ui::ScrollView& scroll) {
  if (&scroll != listScrollView_.get() || scroll.bounds().width() <= 0) return;
  const double width = scroll.bounds().width();
  const auto index = static_cast<int64_t>(std::floor((scroll.contentOffset().x + width / 2) / width));
  if (index < 0 || static_cast<size_t>(index) >= menuCodes_.size()) return;
  headerScrollView_->setButtonIndex(index);
  changeToCategoryAt(index);
}

bool YRKLTInfoListViewController::refreshDataViewLoadTypeIndexPath(CMTableView& table, bool loadType, const ui::IndexPath&) {
  // False is the pull from the top, which loads the list anew from page 1; true asks for more
  // rows.
  if (!loadType) {
    doReq209(false, curBsType_, 130, 1, kPageSize);
    return true;
  }
  const size_t shown = curListData_ && curListData_->dataList ? curListData_->dataList->size() : 0;
  // More is asked for only while the server's total exceeds the rows held: with 20 shown of 45 a
  // request goes out, with 45 of 45 it does not.
  if (curListData_ && shown < curListData_->total) {
    doReq209(false, curBsType_, 130, pageNumber_ + 1, kPageSize);
  } else {
    // No request means no reply that would end the pull control, so it is ended here.
    UIScrollView_RefreshControl::refreshDone(table);
  }
  return true;
}

void YRKLTInfoListViewController::openArticle(int64_t newsId) {
  auto detail = CMViewController::create<YRKLTInfoDetailViewController>();
  // The id must be set before the push, because loadUIData sends the article request with it.
  detail->setNewsId(std::to_string(newsId));
  if (auto nav = navigationController()) nav->pushViewController(detail, true);
}

// ---- the article page ----

void YRKLTInfoDetailViewController::initExtendedData() {
  YRKLotteryBaseViewController::initExtendedData();
  setTitle(YRKLTInfoListViewController::kTitle);
  setShowNav(true);
  // The base size for the article; articleHtml derives the two headings from it.
  fontSize_ = 16;
}

void YRKLTInfoDetailViewController::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  std::weak_ptr<YRKLTInfoDetailViewController> weak = std::static_pointer_cast<YRKLTInfoDetailViewController>(shared_from_this());
  // Shared by the back button and the swipe to the right, so both leave the page in the same way.
  auto back = [weak] {
    if (auto page = weak.lock())
      if (auto nav = page->navigationController()) nav->popViewController(true);
  };
  navigationItem().setLeftBarButtonItem(
      YRKLTUIUtil::createNavBackButtonIconWithTarget([back](ui::Control&, const ui::Event*) { back(); }));
  view()->setBackgroundColor(LTIP::kPageBackground);
  const gfx::Size app = LTIP::applicationFrame();
  msubWebView_ = std::make_shared<ui::WebView>(gfx::Rect{0, 0, app.width, app.height - 44});
  msubWebView_->setTag(kWebViewTag);
  msubWebView_->setBackgroundColor(LTIP::kPageBackground);
  msubWebView_->setOpaque(false);
  msubWebView_->setDelegate(std::dynamic_pointer_cast<ui::WebViewDelegate>(shared_from_this()));
  view()->addSubview(msubWebView_);
  errorBGViewTip_ = LTIP::makeErrorTip(errorTextTip_, [weak] {
    if (auto page = weak.lock(); page && !page->newsId_.empty()) page->requestNetData();
  });
  view()->addSubview(errorBGViewTip_);
  auto swipe = std::make_shared<ui::SwipeGestureRecognizer>([back](ui::GestureRecognizer&) { back(); });
  swipe->setDirection(ui::SwipeGestureRecognizerDirection::Right);
  ui::addGestureRecognizer(*msubWebView_, swipe);
  // Comes after the web view has been added, so the strip lies above it; slideStrip needs both
  // views to exist.
  setAdImageView();
  UIViewController_HUD::initHUD(*this);
  requestNetData();
}

// A repeating timer goes on firing until it is invalidated, even though its closure holds the page
// only weakly.
YRKLTInfoDetailViewController::~YRKLTInfoDetailViewController() { stopAdTimer(); }

void YRKLTInfoDetailViewController::viewWillAppear(bool animated) {
  YRKLotteryBaseViewController::viewWillAppear(animated);
  // Stops a timer left from an earlier appearance first, so that two never run side by side and
  // rotate the strip twice as fast.
  stopAdTimer();
  std::weak_ptr<YRKLTInfoDetailViewController> weak = std::static_pointer_cast<YRKLTInfoDetailViewController>(shared_from_this());
  adTimer_ = fnd::Timer::scheduledTimer(kAdRotation, true, [weak](fnd::Timer&) {
    if (auto page = weak.lock()) page->handleADImagesChange();
  });
}

void YRKLTInfoDetailViewController::viewWillDisappear(bool animated) {
  YRKLotteryBaseViewController::viewWillDisappear(animated);
  stopAdTimer();
}

void YRKLTInfoDetailViewController::receiveLowMemoryWarning() {
  stopAdTimer();
  YRKLotteryBaseViewController::receiveLowMemoryWarning();
}

void YRKLTInfoDetailViewController::stopAdTimer() {
  if (adTimer_) adTimer_->invalidate();
  // Dropping the pointer after invalidating makes a repeated call harmless; several paths may stop
  // the same timer.
  adTimer_.reset();
}

bool YRKLTInfoDetailViewController::isAdTimerRunning() const { return adTimer_ && adTimer_->isValid(); }

namespace YRKLTInfoPages_detail {
// The picture address of an advertisement of the strip ("" when it has none).
std::string adPicture(const fnd::Value& ad) {
  auto item = ad.objectAs<AdDataItem>();
  return item && item->adinfo().isString() ? item->adinfo().str() : std::string();
}
}  // namespace YRKLTInfoPages_detail

// Takes the pictures of the first entry that has the right slot and at least one image. Without
// such an entry, or if its first advertisement has no picture, no strip is made and the article
// keeps the full height.
void YRKLTInfoDetailViewController::setAdImageView() {
  advImageArray_ = fnd::Value::array();
  // A context given to the page comes before the shared one.
  YRKLotteryContext& context = lotteryContext_ ? *lotteryContext_ : YRKLotteryContext::sharedInstance();
  if (auto record = context.buyHallAdsImageData()) {
    for (const fnd::Value& entry : record->imagesArray().items()) {
      auto slot = entry.objectAs<YRKAdvertiseItem>();
      if (slot && slot->itemId() == kAdSlot && slot->imagesArray().count() > 0) {
        advImageArray_ = slot->imagesArray();
        break;
      }
    }
  }
  const std::string first = advImageArray_.count() > 0 ? LTIP::adPicture(advImageArray_[0]) : std::string();
  if (first.empty()) return;
  const gfx::Size app = LTIP::applicationFrame();
  // Placed with its top at the application frame's height, thus just out of sight. It slides in
  // when the timer first fires, not when the page opens.
  adImageView_ = std::make_shared<ui::ImageView>(gfx::Rect{0, app.height, app.width, kAdStripHeight});
  adImageView_->setUserInteractionEnabled(true);
  adImageView_->setBackgroundColor(gfx::Color::clear());
  UIImageView_YRKURLCache::yrk_setImageWithURL(adImageView_, first);
  std::weak_ptr<YRKLTInfoDetailViewController> weak = std::static_pointer_cast<YRKLTInfoDetailViewController>(shared_from_this());
  YRKLTUIUtil::ButtonLook whole;
  // A clear button over the whole strip takes the taps. It is added before the close button, which
  // therefore lies on top and gets the taps in its corner.
  auto open = YRKLTUIUtil::createButton({0, 0, app.width, kAdStripHeight},
                                        [weak](ui::Control&, const ui::Event*) {
                                          if (auto page = weak.lock()) page->jumpToAdvisment();
                                        },
                                        whole);
  open->setBackgroundColor(gfx::Color::clear());
  open->setIdentifier("lottery-article-ad");
  adImageView_->addSubview(open);
  YRKLTUIUtil::ButtonLook close;
  close.bgImage = YRKLTSportsLotteryImageCache::sharedImageCache().bundleImageWithName("closeAd.png");
  adImageView_->addSubview(YRKLTUIUtil::createButton({app.width - 40, 11, 30, 30},
                                                     [weak](ui::Control&, const ui::Event*) {
                                                       if (auto page = weak.lock()) page->closeAdAction();
                                                     },
                                                     close));
  view()->addSubview(adImageView_);
}

// Moves on to the next advertisement, wrapping at the end: with three of them the index runs 0, 1,
// 2, 0. With a single one it stays 0, and the call still serves to slide the strip in.
void YRKLTInfoDetailViewController::handleADImagesChange() {
  if (advImageArray_.count() == 0) return;
  int64_t next = advIndex_ + 1;
  if (next >= static_cast<int64_t>(advImageArray_.count())) next = 0;
  const std::string picture = LTIP::adPicture(advImageArray_[static_cast<size_t>(next)]);
  // Once the strip has been closed the timer can run again when the page reappears; then just the
  // index advances.
  if (!picture.empty() && adImageView_) {
    UIImageView_YRKURLCache::yrk_setImageWithURL(adImageView_, picture);
    showAdImageViewWithAnimation();
  }
  advIndex_ = next;
}

// The strip counts as shown as soon as its top lies above the hidden position; one that was closed
// or never made does not.
bool YRKLTInfoDetailViewController::isAdShown() const {
  return adImageView_ && adImageView_->superview() && adImageView_->frame().y() < LTIP::applicationFrame().height;
}

namespace YRKLTInfoPages_detail {
// Slides the strip into sight (its top at the application frame's height less its own and the
// bar's) or out of it (its top at that height), the article's height following it.
void slideStrip(const std::shared_ptr<ui::ImageView>& strip, const std::shared_ptr<ui::WebView>& web, bool in) {
  if (!strip || !web) return;
  const gfx::Size app = applicationFrame();
  // The closure holds both views by shared_ptr, so closeAdAction may drop its own pointer straight
  // afterwards.
  ui::View::animate(0.5, [strip, web, app, in] {
    const gfx::Rect f = strip->frame();
    // Moves the strip only from its exact hidden position, so the repeated calls on each rotation
    // do not push it further up. With a frame height of 548 and a strip of 50 its top goes from
    // 548 to 454.
    if (in && f.y() == app.height) strip->setFrame({f.x(), app.height - f.height() - 44, f.width(), f.height()});
    if (!in && f.y() < app.height) strip->setFrame({f.x(), app.height, f.width(), f.height()});
    const gfx::Rect w = web->frame();
    // The article ends where the strip begins: 548 less 50 less 44 is 454. With the strip out it
    // gets back the full 504.
    web->setFrame({w.x(), w.y(), w.width(), app.height - (in ? f.height() : 0) - 44});
  });
}
}  // namespace YRKLTInfoPages_detail

void YRKLTInfoDetailViewController::showAdImageViewWithAnimation() { LTIP::slideStrip(adImageView_, msubWebView_, true); }

void YRKLTInfoDetailViewController::hiddenAdImageViewWithAnimation() {
  LTIP::slideStrip(adImageView_, msubWebView_, false);
}

void YRKLTInfoDetailViewController::jumpToAdvisment() {
  // An empty array fails this check too, so the element access below stays in range.
  if (advIndex_ < 0 || advIndex_ >= static_cast<int64_t>(advImageArray_.count())) return;
  auto ad = advImageArray_[static_cast<size_t>(advIndex_)].objectAs<AdDataItem>();
  const std::string link = ad && ad->adlink().isString() ? ad->adlink().str() : std::string();
  YRKLTBrowserViewController::followAdvertisementLink(navigationController(), link);
}

void YRKLTInfoDetailViewController::closeAdAction() {
  // Must run while the strip still exists: slideStrip returns at once without one, and the article
  // would keep its shortened height.
  hiddenAdImageViewWithAnimation();
  if (adImageView_) adImageView_->removeFromSuperview();
  adImageView_.reset();
  stopAdTimer();
}

void YRKLTInfoDetailViewController::requestNetData() {
  UIViewController_HUD::showHudWithAnimationDimBackground(*this, true, false);
  doReq209(false, 0, 131, newsId_);
}

// The second argument is not used: an article's type is the bare operation number, without the
// category part a list request has. An empty id sends nothing.
void YRKLTInfoDetailViewController::doReq209(bool secret, int64_t, int32_t operationType, const std::string& newsId) {
  if (newsId.empty()) return;
  auto header = LTIP::header209();
  header.set("isSecret", JSONFormatFunc::formatJsonStrData(secret ? "1" : "0"));
  doReqLotteryNormalData(header, fnd::Value::dictionary({{"type", operationType},
                                                         {"NewsId", JSONFormatFunc::formatJsonStrData(newsId)}}));
}

namespace YRKLTInfoPages_detail {
// Replaces the four characters in one pass, so the ampersands it adds are not escaped again.
// Working on bytes is fine for UTF-8, where the bytes of a multi-byte character never equal one of
// these.
std::string escapeHtml(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}
}  // namespace YRKLTInfoPages_detail

// Builds the whole page as one string. Size 16 gives a body of 16, a title of 17 and a source line
// of 14.
std::string YRKLTInfoDetailViewController::articleHtml(const YRKLTInformationDetail& detail, int64_t fontSize) {
  auto style = [](const char* tag, double size, const char* align) {
    return fnd::format("%s {font-size:%fpx; font-family:\"HiraKakuProN-W3\"; color:#372717; text-align:%s;}", tag,
                       size, align);
  };
  // Without a source the line is just the time, so no empty brackets appear.
  const std::string source = detail.source.empty() ? detail.time : "［" + detail.source + "］ " + detail.time;
  // The title and source are texts of the reply, written as text; the content is the article's
  // own HTML, as the service publishes it.
  return "<html><head><meta charset=\"utf-8\"><style>" + style("body", double(fontSize), "left") +
         style("h1", double(fontSize + 1), "center") + style("h2", double(fontSize - 2), "center") +
         "</style></head><body><h1>" + LTIP::escapeHtml(detail.title) + "<h2>" + LTIP::escapeHtml(source) +
         "</h2></h1>" + detail.content + "</body></html>";
}

void YRKLTInfoDetailViewController::fillData(const std::shared_ptr<YRKLTInterface209SubType131>& reply) {
  if (!reply || !reply->detailInfo || !msubWebView_) return;
  // Remembering the article also tells vcMsgCenterProcess that a later failed request must not
  // cover it with the tip.
  shownDetail_ = reply->detailInfo;
  msubWebView_->loadHTMLString(articleHtml(*reply->detailInfo, fontSize_));
}

void YRKLTInfoDetailViewController::showErrorTip(bool on) {
  if (!errorBGViewTip_) return;
  if (on) errorTextTip_->setText(YRKLTInfoListViewController::kErrorText);
  errorBGViewTip_->setHidden(!on);
  if (on) view()->bringSubviewToFront(errorBGViewTip_.get());
}

bool YRKLTInfoDetailViewController::isErrorTipShown() const { return errorBGViewTip_ && !errorBGViewTip_->isHidden(); }

// Unlike the list page, this one does not hide the tip as soon as replies arrive;
// matchingSubInterResponseData does so once the article is known to be accepted.
void YRKLTInfoDetailViewController::vcMsgCenterProcess(const fnd::Notification& notification) {
  const fnd::Value replies = YRKLTRequestData::replyObjectsOfMessage(notification.userInfo);
  std::weak_ptr<YRKLTInfoDetailViewController> weak = std::static_pointer_cast<YRKLTInfoDetailViewController>(shared_from_this());
  UIViewController_HUD::hideHudDefault(*this);
  if (replies.isArray() && replies.count() > 0) {
    matchingInter3004ResponseData(replies);
    return;
  }
  fnd::DispatchQueue::mainQueue().async([weak] {
    auto page = weak.lock();
    if (!page || !page->msubWebView_) return;
    // Only a page that shows no article yet says so.
    if (!page->shownDetail_) page->showErrorTip(true);
  });
}

void YRKLTInfoDetailViewController::matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  auto article = std::dynamic_pointer_cast<YRKLTInterface209SubType131>(reply);
  if (!article) return;
  // A refused article (no such id) is no article: the tip, not an empty page.
  const bool refused = !article->error().empty() && article->error() != "0";
  std::weak_ptr<YRKLTInfoDetailViewController> weak = std::static_pointer_cast<YRKLTInfoDetailViewController>(shared_from_this());
  // The block holds the reply itself, so it stays valid until the main queue gets to it, while the
  // page may be gone by then.
  fnd::DispatchQueue::mainQueue().async([weak, article, refused] {
    auto page = weak.lock();
    if (!page) return;
    if (refused) {
      page->showErrorTip(true);
      return;
    }
    // Taken down before the article is filled in, so that a retry after an error uncovers the web
    // view.
    page->showErrorTip(false);
    page->fillData(article);
  });
}

void YRKLTYRKStockViewController::initExtendedData() {
  YRKLotteryBaseViewController::initExtendedData();
  setTitle(kTitle);
  setShowNav(true);
}

void YRKLTYRKStockViewController::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  std::weak_ptr<ui::ViewController> weak = sharedAs<ui::ViewController>();
  navigationItem().setLeftBarButtonItem(YRKLTUIUtil::createNavBackButtonIconWithTarget([weak](ui::Control&, const ui::Event*) {
    if (auto page = weak.lock())
      if (auto nav = page->navigationController()) nav->popViewController(true);
  }));
  view()->setBackgroundColor(LTIP::kPageBackground);
}

// Makes the button that opens the news list. Its action captures nothing and looks up the
// navigation controller at the moment of the tap, so the button can sit on any page and does not
// keep one alive.
std::shared_ptr<ui::BarButtonItem> lotteryInformationBarButton() {
  auto item = YRKLTUIUtil::createNavCustomButtonWithTargetActionWithTitle(
      [](ui::Control&, const ui::Event*) {
        YRKLTRedirectHandler::sharedInstance().funcIdForGameType(4017);
        auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
        if (nav) nav->pushViewController(CMViewController::create<YRKLTInfoListViewController>(), true);
      },
      "资讯");
  // The size, font and tag apply only if the item's custom view really is a button; otherwise the
  // item is returned as it was made.
  if (auto button = std::dynamic_pointer_cast<ui::Button>(item->customView())) {
    button->setFrame({0, 0, 46, 30});
    button->titleLabel()->setFont(gfx::Font::systemFont(16));
    button->setTag(3000);
  }
  return item;
}

// Registers the page classes defined here and passes the same registry on to the result and detail
// pages, so one call covers them together.
void registerLotteryInfoPages(fnd::ClassRegistry& registry) {
  using Base = YRKLotteryBaseViewController;
  Base::registerPageClass<YRKLTInfoListViewController, Base>(registry, Base::Registration::KeepExisting);
  Base::registerPageClass<YRKLTInfoDetailViewController, Base>(registry, Base::Registration::KeepExisting);
  Base::registerPageClass<YRKLTYRKStockViewController, Base>(registry, Base::Registration::KeepExisting);
  registerLotteryResultPage(registry);
  registerResultDetailedPage(registry);
}

}  // namespace yrk
