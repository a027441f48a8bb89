/*
 * Runs two paged lists in one page from a single set of state: responseType_ picks what the tables
 * draw, and nextPage_ says what load-more asks for. A segment change or a swipe resets that state,
 * clears the list and ends in requestList, whose callbacks fill the list of the tab that asked and
 * reload its table. A tap on a reply stores the item in selectData_, and the pop-up, the comment
 * bar, the praise and the send all work on that item. Pop-up and bar sit in a clear cover on the
 * window, one at a time. Callbacks hold the page weakly and lock it before use.
 */
#include "YRKMineTransactionViewController.h"

#include <algorithm>
#include <cstdlib>

#include "CMViewController.h"
#include "CustomSegmentControl.h"
#include "DLUserManagement.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "Foundation/FileSystem.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Text.h"
#include "SystemInfoFunc.h"
#include "TransactionArtwork.h"
#include "TransactionContext.h"
#include "TransactionDataHandler.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/Toast.h"
#include "UIKit/Window.h"
#include "UINavigationController+CustomNaviAnimation.h"
#include "UIScrollView+LoadingFunc.h"
#include "UIViewController+Util.h"
#include "YRKAccountNotifications.h"
#include "YRKArchivedFlag.h"
#include "YRKCommonRequestModule.h"
#include "YRKCommonWebViewController.h"
#include "YRKLTUIUtil.h"
#include "YRKLoginCallbackPage.h"
#include "YRKMarketSubInter3005Model.h"
#include "YRKProjectContext.h"
#include "YRKTrendContainerViewController.h"
#include "YRKURLCacheManager.h"

namespace yrk {

namespace YRKMineTransactionViewController_cpp {

namespace CNI = YRKStockBaseViewController_CustomNavigationItem;
namespace Loading = UIScrollView_LoadingFunc;

constexpr double kStatusBarHeight = 20;

gfx::Color hex(const char* text) { return YRKLTUIUtil::colorWithHexStr(text); }
double screenWidth() { return ui::Screen::main().bounds().width(); }
double screenHeight() { return ui::Screen::main().bounds().height(); }
void count(int64_t id) { YRKCommonRequestModule::sharedInstance().addOperationItem(id); }
void toast(const std::string& text, double seconds) { ui::ToastCenter::shared().show(text, seconds); }

// Gives the code and name of the first entry of the stock dictionary, as the loop returns in its
// first round. A value that is no dictionary, or an empty one, gives two empty strings, and a part
// that is no string becomes empty, so callers test code.empty().
std::pair<std::string, std::string> stockOf(const YRKTransactionMineFloorItem& item) {
  const fnd::Value& dic = item.stockDic();
  if (!dic.isDictionary()) return {};
  for (const auto& [code, name] : dic.entries())
    return {code.isString() ? code.stringValue() : "", name.isString() ? name.stringValue() : ""};
  return {};
}

// A first page starts from fresh pictures (avatars change): the memory cache and every picture
// kept on disk go.
void emptyPictureCache() {
  auto& cache = YRKURLCacheManager::sharedInstance();
  cache.cleanMemoryCache();
  const std::string dir = cache.cacheDir();
  // list() gives bare names, so each is joined to the directory before it is removed.
  for (const std::string& name : fnd::fs::list(dir)) fnd::fs::remove(fnd::fs::joinPath(dir, name));
}

// Takes a null strip, and each part is checked by itself, so a strip without a subtitle or an
// indicator is still coloured as far as it goes.
void blackLabels(CMLoadingViewBase* strip) {
  if (!strip) return;
  if (strip->labelTitle()) strip->labelTitle()->setTextColor(gfx::Color::black());
  if (strip->labelSubTitle()) strip->labelSubTitle()->setTextColor(gfx::Color::black());
  if (strip->busyIndicator()) strip->busyIndicator()->setStyle(ui::ActivityIndicatorStyle::Gray);
}

// The clear cover over the window below the navigation bar; a touch on it runs `onTouch`.
class Cover : public ui::View {
  FND_CLASS(Cover)

 public:
  using ui::View::View;
  // Set by showCover; it gets the cover itself so that the closure can remove it without holding a
  // pointer to it.
  std::function<void(Cover&)> onTouch;
  void touchesBegan(const ui::TouchSet&, const ui::Event*) override {
    if (onTouch) onTouch(*this);
  }
};

}  // namespace YRKMineTransactionViewController_cpp

namespace MTV = YRKMineTransactionViewController_cpp;

// The observers are dropped by the tokens kept in tokenObservers_, and pending requests are
// cleared. Callbacks that still come find their weak pointer empty and do nothing.
YRKMineTransactionViewController::~YRKMineTransactionViewController() {
  for (auto& o : tokenObservers_) fnd::NotificationCenter::defaultCenter().removeObserver(o);
  if (dataHandler_) dataHandler_->clearAllRequest();
}

void YRKMineTransactionViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  setTitle(kTitle);
  setShowNav(true);
  cancelLogin_ = false;
  responseType_ = kLoading;
  // Must exist before the first request, since requestList uses it without a check.
  dataHandler_ = std::make_shared<TransactionDataHandler>();
  page_ = nextPage_ = "1";
  tentionView_ = std::make_shared<CMTentionView>();
  logTentionView_ = std::make_shared<CMLogTentionView>();
  std::weak_ptr<YRKMineTransactionViewController> weak = sharedAs<YRKMineTransactionViewController>();
  tentionView_->setBdelegate(weak);
  logTentionView_->setAdelegate(weak);
  // Either notification loads the replies. The handler hops to the main queue and locks the page
  // there, because the page may be gone between the post and the block.
  for (const char* name : {kSeverTokenGetSuccessNotification, kGetBrowserTokenSuccessNotification})
    tokenObservers_.push_back(fnd::NotificationCenter::defaultCenter().addObserverForName(
        name, nullptr, [weak](const fnd::Notification&) {
          fnd::DispatchQueue::mainQueue().async([weak] {
            if (auto self = weak.lock()) self->getServerTocken();
          });
        }));
}

void YRKMineTransactionViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  MTV::CNI::setBackBtn(*this);
  view()->setBackgroundColor(gfx::Color::white());
  const double vw = view()->bounds().width();
  const double w = MTV::screenWidth();
  const double segH = SystemInfoFunc::deviceName() == "iPhone7,1" ? 35 : 30;
  const gfx::Color blue = MTV::hex("00acf9");
  segmentCtrl_ = CustomSegmentControl::initWithFrame({10, 10, vw - 20, segH}, {"我发表的贴", "回复我的贴"},
                                                     gfx::Color::clear(), {gfx::Color::clear(), blue},
                                                     {blue, gfx::Color::white()}, 14, gfx::Image(), gfx::Image(),
                                                     std::nullopt);
  segmentCtrl_->layer()->setCornerRadius(4);
  segmentCtrl_->layer()->setBorderWidth(1);
  segmentCtrl_->layer()->setBorderColor(blue);
  segmentCtrl_->setClipsToBounds(true);
  auto split = std::make_shared<ui::View>(gfx::Rect{(vw - 20) / 2, 0, 1, segH});
  split->setBackgroundColor(blue);
  segmentCtrl_->addSubview(split);
  std::weak_ptr<YRKMineTransactionViewController> weak = sharedAs<YRKMineTransactionViewController>();
  segmentCtrl_->addTargetAction([weak](CustomSegmentControl& s) {
    if (auto self = weak.lock()) self->segmentSelect(s.selectedSegmentIndex());
  });
  view()->addSubview(segmentCtrl_);

  const double top = 10 + segH;
  // What the screen leaves under the status bar (20), the navigation bar (44), the gap (10) and
  // the segment control. A 667 high screen with a 30 high control gives 667 - 20 - 44 - 30 - 10 =
  // 563; the floor of 0 keeps a tiny screen from giving a negative height.
  pagerHeight_ = std::max(0.0, MTV::screenHeight() - MTV::kStatusBarHeight - 44 - segH - 10);
  scrollView_ = std::make_shared<ui::ScrollView>(gfx::Rect{0, top, w, pagerHeight_});
  scrollView_->setContentSize({w * 2, pagerHeight_});
  scrollView_->setPagingEnabled(true);
  scrollView_->setShowsHorizontalScrollIndicator(false);
  scrollView_->setShowsVerticalScrollIndicator(false);
  scrollView_->setDelegate(std::static_pointer_cast<ui::ScrollViewDelegate>(sharedAs<YRKMineTransactionViewController>()));
  view()->addSubview(scrollView_);

  auto self = sharedAs<YRKMineTransactionViewController>();
  // The tag is what ties a table to its list: the data source methods pass table.tag() to listOf.
  // Table 0 lies at x = 0 and table 1 one screen width to the right, which matches the pager's
  // content width of two screens.
  for (int64_t tab : {0, 1}) {
    auto table = std::make_shared<ui::TableView>(gfx::Rect{w * double(tab), 0, w, pagerHeight_}, ui::TableViewStyle::Plain);
    table->setTag(tab);
    table->setDataSource(self);
    table->setTableDelegate(self);
    table->setSeparatorColor(gfx::Color::clear());
    table->setBackgroundColor(gfx::Color::clear());
    MTV::Loading::addPullToRefreshWithActionHandler(
        *table,
        [weak] {
          if (auto page = weak.lock()) page->refreshData();
        },
        2);
    MTV::Loading::addUpToLoadingWithActionHandler(*table, [weak] {
      auto page = weak.lock();
      // Load-more is asked only while rows are shown; the loading, empty and error rows have no
      // next page to continue from.
      if (page && page->responseType_ == kList) page->requestMoreData();
    });
    MTV::blackLabels(MTV::Loading::yrkPullToRefreshView(*table).get());
    MTV::blackLabels(MTV::Loading::upToLoadingView(*table).get());
    scrollView_->addSubview(table);
    (tab == 0 ? myComTableView_ : comMineTableView_) = table;
  }

  // Made once with an empty frame and kept for the page's life. The reply action gives it its
  // frame and puts it in a cover, so it is no subview of the page yet.
  inputView_ = CMMutilInputView::initWithFrame({}, weak);
  // The page opens on the replies to the user.
  segmentCtrl_->setSelectedSegmentIndex(1);
}

void YRKMineTransactionViewController::viewWillAppear(bool animated) {
  YRKStockBaseViewController::viewWillAppear(animated);
  // Paired with the removal in viewWillDisappear, so the bar follows the keyboard only while this
  // page is on screen.
  if (inputView_) inputView_->addKeyboardNotification();
}

void YRKMineTransactionViewController::viewWillDisappear(bool animated) {
  YRKStockBaseViewController::viewWillDisappear(animated);
  if (inputView_) inputView_->removeKeyboardNotification();
}

// Runs on the first showing and again on the return from the login page. A logged-in user gets the
// replies if none are there, a guest who backed out leaves the page, and any other guest is sent
// to log in.
void YRKMineTransactionViewController::viewDidAppear(bool animated) {
  YRKStockBaseViewController::viewDidAppear(animated);
  auto& user = DLUserManagement::sharedDLUserManagement();
  // Also after a login this page sent the person to: the replies load without waiting for the
  // token notifications. A load of them already on its way is not asked twice.
  if (user.isLogin() && comMineListArray_.empty() && !listLoading_[1]) requestData(1);
  // Tested before the login check: a guest who has just backed out is still a guest, and without
  // this return the login page would open again at once.
  if (cancelLogin_) {
    if (auto nav = navigationController()) nav->popViewController(false);
    return;
  }
  if (!user.isLogin()) openLogin();
}

// Pushes the login page on the current navigation controller, or does nothing if either of the two
// can't be had. The page learns of the outcome through the two callbacks bound here and through
// viewDidAppear when it shows again.
void YRKMineTransactionViewController::openLogin() {
  auto login = YRKProjectContext::sharedInstance().defaultLoginViewController();
  auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
  if (!login || !nav) return;
  namespace Anim = UINavigationController_CustomNaviAnimation;
  // Only the back button tells this page that the person refused to log in.
  UIViewController_Util::setDisableScreenEdgeGesture(*login, true);
  std::weak_ptr<YRKMineTransactionViewController> weak = sharedAs<YRKMineTransactionViewController>();
  YRKBindLoginCallbacks(
      login,
      [](const ui::ViewControllerPtr& page) {
        if (auto n = page ? page->navigationController() : nullptr) Anim::popViewControllerAnimation(*n, 7);
      },
      [weak](const ui::ViewControllerPtr& page) {
        // Set before the pop, so that viewDidAppear finds it when this page comes back.
        if (auto self = weak.lock()) self->cancelLogin_ = true;
        if (auto n = page ? page->navigationController() : nullptr) Anim::popViewControllerAnimation(*n, 7);
      });
  Anim::pushViewController(*nav, login, 6);
}

// Loads the replies whichever tab is selected, as the token notifications do not depend on the
// tab.
void YRKMineTransactionViewController::getServerTocken() { requestData(1); }

// Answers 1 while the segment control does not exist, the same tab loadUIData opens on.
int64_t YRKMineTransactionViewController::selectedTab() const {
  return segmentCtrl_ ? segmentCtrl_->selectedSegmentIndex() : 1;
}

std::shared_ptr<ui::TableView> YRKMineTransactionViewController::currentTableView() const {
  return tableOf(selectedTab());
}

// Starts a tab afresh. The state goes to kLoading and the list is emptied before the reload, so
// the table draws its loading row and not old items; only then does the pager slide over and the
// request go out.
void YRKMineTransactionViewController::segmentSelect(int64_t index) {
  responseType_ = kLoading;
  page_ = nextPage_ = "1";
  MTV::count(index == 1 ? 20086 : 20085);
  listOf(index).clear();
  if (auto table = tableOf(index)) table->reloadData();
  if (scrollView_) scrollView_->setContentOffset({index == 1 ? scrollView_->bounds().width() : 0, 0}, true);
  requestData(index);
}

// page_ holds "1" wherever it is set, so this asks the first page. Later pages go through
// requestMoreData with nextPage_.
void YRKMineTransactionViewController::requestData(int64_t index) { requestList(index, page_); }

// Leaves the list and responseType_ as they are, so the rows on screen stay until the reply
// replaces them.
void YRKMineTransactionViewController::refreshData() {
  nextPage_ = "1";
  requestList(selectedTab(), "1");
}

// An empty nextPage_ means the last reply named no further page. No request goes out then, so no
// callback would end the animation, and it is ended here before the strip's text is set.
void YRKMineTransactionViewController::requestMoreData() {
  auto table = currentTableView();
  if (!nextPage_.empty()) {
    requestList(selectedTab(), nextPage_);
    return;
  }
  if (!table) return;
  MTV::Loading::endLoading(*table);
  if (auto strip = MTV::Loading::upToLoadingView(*table))
    if (strip->labelSubTitle()) strip->labelSubTitle()->setText("已加载到最后一页");
}

// The state stays kError until the answer comes, so the reload button remains on screen meanwhile.
void YRKMineTransactionViewController::reloadButtonClick() { requestData(selectedTab()); }

// The one way to a list request. For a guest it returns before anything changes; the login page is
// opened by viewDidAppear. Tab and page are captured by value, because the person may switch tabs
// before the answer, which must go to the list that asked for it.
void YRKMineTransactionViewController::requestList(int64_t tab, const std::string& page) {
  if (!DLUserManagement::sharedDLUserManagement().isLogin()) return;
  if (page == "1") MTV::emptyPictureCache();
  // Set before the request and cleared by the callback that runs at any end, so viewDidAppear can
  // tell that a load is on its way.
  listLoading_[tab == 0 ? 0 : 1] = true;
  std::weak_ptr<YRKMineTransactionViewController> weak = sharedAs<YRKMineTransactionViewController>();
  dataHandler_->requestBeautiMineComListWithType(
      tab == 0 ? "0" : "3", page,
      [weak, tab, page](const fnd::Value&) {
        // Any end of the request ends the animations: an empty reply, or one of another kind,
        // reaches neither outcome below.
        auto self = weak.lock();
        if (self) self->listLoading_[tab == 0 ? 0 : 1] = false;
        auto table = self ? self->tableOf(tab) : nullptr;
        if (!table) return;
        if (page == "1") MTV::Loading::endRefresh(*table);
        else MTV::Loading::endLoading(*table);
      },
      [weak, tab, page](const fnd::Value& value) {
        auto self = weak.lock();
        if (!self) return;
        // objectAs gives null for a reply of another type. The next page is then empty and there
        // are no items: a first page ends as kEmpty, while a later page leaves the rows as they
        // were and marks the end.
        auto reply = value.objectAs<YRKInterface114SubType7>();
        self->responseType_ = kList;
        self->nextPage_ = reply ? reply->nextPageStr() : std::string();
        auto& list = self->listOf(tab);
        std::vector<std::shared_ptr<YRKTransactionMineFloorItem>> items;
        if (reply && reply->listArray()) items = *reply->listArray();
        // A first page replaces the list, which also serves pull-down; a later one goes behind the
        // rows already there. With 20 rows, page "2" bringing 20 gives 40, while page "1" bringing
        // 20 gives 20.
        if (page == "1") {
          list = items;
          if (list.empty()) self->responseType_ = kEmpty;
        } else {
          list.insert(list.end(), items.begin(), items.end());
          if (auto table = self->tableOf(tab))
            if (auto strip = MTV::Loading::upToLoadingView(*table))
              if (strip->labelSubTitle())
                strip->labelSubTitle()->setText(self->nextPage_.empty() ? std::string("已加载到最后一页")
                                                                        : MTV::Loading::refreshTimeText());
        }
        if (auto table = self->tableOf(tab)) table->reloadData();
      },
      [weak, tab](const fnd::Value&) {
        auto self = weak.lock();
        if (!self) return;
        // Holds for a later page too: the items loaded so far stay in the list, but the table
        // shows the single error row until a load succeeds, and its button starts again from the
        // first page.
        self->responseType_ = kError;
        if (auto table = self->tableOf(tab)) table->reloadData();
      });
}

// ---- table ----

int64_t YRKMineTransactionViewController::numberOfRowsInSection(ui::TableView& table, int64_t) {
  // Outside kList the table has exactly one row, which carries the loading, empty or error
  // display. Both tables read the same responseType_, so set it before reloading either.
  if (responseType_ != kList) return 1;
  return int64_t(listOf(table.tag()).size());
}

ui::TableViewCellPtr YRKMineTransactionViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                             const ui::IndexPath& ip) {
  const double w = MTV::screenWidth();
  const gfx::Color grey = MTV::hex("8c8c8c");
  std::weak_ptr<YRKMineTransactionViewController> weak = sharedAs<YRKMineTransactionViewController>();
  // Builds the cell of a state row. These are made anew at each call and not dequeued, so the
  // subviews added below don't pile up on a reused cell.
  auto plain = [&](const char* id) {
    auto cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, id);
    cell->setBackgroundColor(gfx::Color::clear());
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    return cell;
  };
  // State texts are drawn as buttons that fill a frame; the error state alone gives its button an
  // action.
  auto button = [&](const char* title, const gfx::Rect& frame) {
    auto b = ui::Button::buttonWithType(ui::ButtonType::Custom);
    b->setFrame(frame);
    b->setTitle(title);
    b->setTitleColor(grey);
    b->setBackgroundColor(gfx::Color::clear());
    return b;
  };
  switch (responseType_) {
    case kLoading: {
      auto cell = plain("noneidenti4");
      cell->contentView()->addSubview(button("正在加载请稍候...", {0, 0, w, pagerHeight_}));
      return cell;
    }
    case kEmpty: {
      auto cell = plain("nooneidenti3");
      const double vw = view()->bounds().width();
      // Centred across and set a little above the middle. With a view 375 wide and a pager 563
      // high the picture is at x = 67.5, y = 71.5 and ends at 311.5, and the text button starts at
      // 305.5, overlapping it by 6.
      auto image = std::make_shared<ui::ImageView>(gfx::Rect{(vw - 240) / 2, pagerHeight_ / 2 - 210, 240, 240});
      image->setImage(TransactionArtwork::transaction("transaction_noContent.png"));
      cell->contentView()->addSubview(image);
      cell->contentView()->addSubview(button("加载已经完成，暂无内容", {0, image->frame().maxY() - 6, w, 100}));
      return cell;
    }
    case kError: {
      auto cell = plain("erroridenti5");
      auto reload = button("加载失败请重新加载...", {0, 0, w, pagerHeight_});
      reload->setBackgroundColor(gfx::Color::white());
      reload->addTarget(
          [weak](ui::Control&, const ui::Event*) {
            if (auto self = weak.lock()) self->reloadButtonClick();
          },
          ui::ControlEvents::TouchUpInside);
      cell->contentView()->addSubview(reload);
      return cell;
    }
    case kList:
      break;
  }
  // Each table has its own reuse identifier. The cast gives null when nothing can be reused, and a
  // new cell is made then.
  const char* id = table.tag() == 0 ? "mycomidenti1" : "commineidenti2";
  auto cell = std::dynamic_pointer_cast<CMMineCommentCell>(table.dequeueReusableCellWithIdentifier(id));
  if (!cell) cell = std::make_shared<CMMineCommentCell>(id);
  cell->setDelegate(std::static_pointer_cast<CMMineCommentCellDelegate>(sharedAs<YRKMineTransactionViewController>()));
  const auto& list = listOf(table.tag());
  // The list can be shorter than the table believes between a change and the reload, so the row is
  // checked first; heightForRowAtIndexPath does the same and answers 0.
  if (size_t(ip.row) < list.size()) cell->setData(list[size_t(ip.row)]);
  return cell;
}

std::optional<double> YRKMineTransactionViewController::heightForRowAtIndexPath(ui::TableView& table,
                                                                                 const ui::IndexPath& ip) {
  // A state row fills the pager, which gives its button or picture the whole visible area.
  if (responseType_ != kList) return pagerHeight_;
  const auto& list = listOf(table.tag());
  return size_t(ip.row) < list.size() ? CMMineCommentCell::rowHeight(*list[size_t(ip.row)]) : 0.0;
}

void YRKMineTransactionViewController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  // Takes off the highlight and nothing more. What a tap does is decided in the cell's delegate
  // methods below.
  table.deselectRowAtIndexPath(ip, true);
}

// The page is delegate of the pager and of both tables, so the pager's own calls are sorted out
// first. With an empty list an upward scroll is not passed on, while a pull down (offset below 0)
// still is, so a refresh works from the empty row.
void YRKMineTransactionViewController::scrollViewDidScroll(ui::ScrollView& sv) {
  if (&sv == scrollView_.get()) return;
  if (listOf(selectedTab()).empty() && sv.contentOffset().y > 0) return;
  if (auto table = currentTableView()) MTV::Loading::loadingScrollViewDidScroll(*table);
}

void YRKMineTransactionViewController::scrollViewDidEndDragging(ui::ScrollView& sv, bool) {
  if (&sv == scrollView_.get()) return;
  if (listOf(selectedTab()).empty() && sv.contentOffset().y > 0) return;
  if (auto table = currentTableView()) MTV::Loading::loadingScrollViewDidEndDragging(*table);
}

void YRKMineTransactionViewController::scrollViewDidEndDecelerating(ui::ScrollView& sv) {
  // Only the pager's swipes switch tabs, and the width check keeps the division below from
  // dividing by zero.
  if (&sv != scrollView_.get() || sv.bounds().width() <= 0) return;
  // At rest on the second page of a 375 wide pager, 375 / 375 = 1. The segment is set only if that
  // differs from the selected tab, so a swipe that falls back does not throw away the list and
  // load it again.
  const int64_t pageIndex = int64_t(sv.contentOffset().x / sv.bounds().width());
  if (pageIndex != selectedTab()) segmentCtrl_->setSelectedSegmentIndex(pageIndex);
}

// ---- cells ----

void YRKMineTransactionViewController::commentCellOpenAuthorLink(CMMineCommentCell&, const std::string& url) {
  YRKProjectContext::sharedInstance().openPageLinkWithWebViewController(url);
}

void YRKMineTransactionViewController::commentCellPraiseButton(CMMineCommentCell& cell, ui::Button&) {
  // Praise belongs to the replies; on the other tab the call is ignored and selectData_ stays.
  if (selectedTab() != 1) return;
  selectData_ = cell.item();
  commentPraise(false);
}

// On the replies tab this remembers the row and opens the pop-up; on the other tab it may open the
// quoted post. The pop-up carries no item, so its callbacks rely on the selectData_ set here.
void YRKMineTransactionViewController::commentCellSubButtonClick(CMMineCommentCell& cell, ui::Button& button) {
  auto item = cell.item();
  if (!item) return;
  if (selectedTab() == 1) {
    selectData_ = item;
    // Held weakly, as the button belongs to a cell that the table may reuse or drop before the
    // comment bar needs its position.
    selectButton_ = button.sharedAs<ui::Button>();
    auto window = YRKProjectContext::sharedInstance().appWindow();
    if (!window) return;
    auto pop = std::make_shared<ReplyPopView>(gfx::Rect{}, std::static_pointer_cast<ReplyPopViewDelegate>(
                                                               sharedAs<YRKMineTransactionViewController>()));
    // The cover has to be in the window before its tag can be looked up and the button's frame
    // converted into its coordinates.
    showCover(pop);
    auto cover = window->viewWithTag(kCoverTag);
    const gfx::Rect f = button.convertRectToView(button.bounds(), cover.get());
    // Placed around the button's centre. A centre at (187.5, 140) gives x = 90.5 and y = 91.5, so
    // the 54 high pop-up ends at 145.5, just below that centre.
    pop->setFrame({f.midX() - 97, f.midY() - 48.5, 200, 54});
    pop->show();
    return;
  }
  // "我发表的贴": the quoted block of a hot recommendation opens its post.
  if (button.tag() != 3 || !item->newsUrl().empty()) return;
  const auto [code, name] = MTV::stockOf(*item);
  const fnd::Value& reply = item->replyDic();
  // Needs a stock code and a quoted reply marked "hot". The post is opened by the quoted reply's
  // id, not by the id of the user's own item.
  if (code.empty() || !reply.isDictionary() || !reply["hot"].boolValue()) return;
  auto page = YRKPageJumpServices::shared().makePage(
      "YRKTransactionDetailViewController",
      fnd::Value::dictionary({{"name", name}, {"optionID", reply.stringFor("id")}, {"code", code}}));
  auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
  if (page && nav) nav->pushViewController(page, true);
}

void YRKMineTransactionViewController::commentCellStockClick(CMMineCommentCell& cell) {
  MTV::count(20091);
  auto item = cell.item();
  if (!item) return;
  const auto [code, name] = MTV::stockOf(*item);
  // An item with a news address opens the article, and its stock code is an optional extra.
  // Without an address the stock page opens, which can't be done without a code.
  if (!item->newsUrl().empty()) {
    fnd::Value args = fnd::Value::dictionary({{"currentUrl", item->newsUrl()}});
    if (!code.empty()) args.set("navigatonName", code);
    auto page = YRKPageJumpServices::shared().makePage("NewsDetailViewController", args);
    if (auto nav = navigationController(); page && nav) nav->pushViewController(page, true);
    return;
  }
  if (code.empty()) return;
  auto entry = YRKTrendManager::trendForMinuteFrom(0);
  // Other kinds of entry page can't take a stock, so nothing is set on them.
  if (auto container = std::dynamic_pointer_cast<YRKTrendContainerViewController>(entry)) {
    container->resetWithNameCodeStockType(name, code, 1);
    container->setSegmentType(4);
  }
}

// ---- cover, pop-up, bar ----

void YRKMineTransactionViewController::showCover(const ui::ViewPtr& content) {
  auto window = YRKProjectContext::sharedInstance().appWindow();
  if (!window) return;
  removeCover();
  // Starts under the status bar and navigation bar (20 + 44), so the back button stays in reach.
  // On a 667 high screen the cover is 603 high.
  auto cover = std::make_shared<MTV::Cover>(gfx::Rect{0, 64, MTV::screenWidth(), MTV::screenHeight() - 64});
  cover->setTag(kCoverTag);
  cover->setBackgroundColor(gfx::Color::clear());
  std::weak_ptr<YRKMineTransactionViewController> weak = sharedAs<YRKMineTransactionViewController>();
  cover->onTouch = [weak](MTV::Cover& c) {
    if (auto self = weak.lock()) {
      self->scrollBackReplies();
      if (self->inputView_) self->inputView_->registFirstRespond();
    }
    // Outside the lock, so the cover goes even if the page is already gone. It comes last, since
    // the removal may release the cover and with it this closure.
    c.removeFromSuperview();
  };
  cover->addSubview(content);
  window->addSubview(cover);
}

void YRKMineTransactionViewController::removeCover() {
  auto window = YRKProjectContext::sharedInstance().appWindow();
  if (!window) return;
  if (auto cover = window->viewWithTag(kCoverTag)) cover->removeFromSuperview();
}

// Undoes the extra scrolling that made room for the bar, on the replies table, the one where
// replies are written. If the view reaches past the content's end it goes back to that end: height
// 563, content 1000 and offset 500 give 437. Content shorter than the table goes to 0, and an
// offset within range is left alone.
void YRKMineTransactionViewController::scrollBackReplies() {
  auto table = comMineTableView_;
  if (!table) return;
  const double y = table->contentOffset().y, h = table->bounds().height(), ch = table->contentSize().height;
  if (y > 0 && y + h - ch > 0) table->setContentOffset({0, std::max(0.0, ch - h)}, true);
}

void YRKMineTransactionViewController::tapReplyPopViewPraiseButtonWithFloorIndexPath(ReplyPopView&, const ui::IndexPath&) {
  removeCover();
  commentPraise(false);
}

void YRKMineTransactionViewController::tapReplyPopViewReplyButtonWithFloorIndexPath(ReplyPopView&, const ui::IndexPath&) {
  // The pop-up's cover goes before the checks, so it closes even when there is nothing to answer.
  removeCover();
  if (!inputView_ || !selectData_) return;
  const double w = MTV::screenWidth();
  // In the cover's coordinates this is its bottom edge: on a 667 high screen y = 667 - 45 - 20 -
  // 44 = 558, and 558 + 45 = 603, the cover's height.
  inputView_->setFrame({0, MTV::screenHeight() - 45 - MTV::kStatusBarHeight - 44, w, 45});
  inputView_->textView()->setText("");
  // The bar is shared by all replies, so both the visible text and the string that sendComment
  // reads are cleared; otherwise a draft for one item could be sent to another.
  inputView_->setCommitString("");
  const bool praised = TransactionContext::sharedInstance().optionStringIsExist(selectData_->optionID());
  if (inputView_->praiseButton())
    inputView_->praiseButton()->setImage(TransactionArtwork::transaction(
        praised ? "transaction_praiseround_h.png" : "transaction_praiseround_n.png"));
  inputView_->resetInputView();
  // The bar must be in the window before it can take the keyboard, so the cover comes first.
  showCover(inputView_);
  inputView_->becomFirstRespond();
  std::weak_ptr<YRKMineTransactionViewController> weak = sharedAs<YRKMineTransactionViewController>();
  // The delay gives the keyboard time to come up and move the bar before positions are read. By
  // then the page, the button or its cell may be gone, hence the checks.
  fnd::DispatchQueue::mainQueue().after(0.3, [weak] {
    auto self = weak.lock();
    auto table = self ? self->currentTableView() : nullptr;
    auto button = self ? self->selectButton_.lock() : nullptr;
    if (!table || !button || !button->superview() || !self->inputView_) return;
    const gfx::Rect bar = self->inputView_->convertRectToView(self->inputView_->bounds(), table.get());
    const gfx::Rect holder = button->superview()->convertRectToView(button->superview()->bounds(), table.get());
    // The gap between the row's lower edge and the bar's top, both in the table's coordinates; it
    // is negative when the bar hides the row. With offset 400, bar top 600 and row end 720, b =
    // -120 and the new offset is 520, which sets the row right on the bar. A target below 0 is
    // skipped.
    const double b = bar.y() - holder.maxY();
    const double y = table->contentOffset().y;
    if (y - b >= 0) table->setContentOffset({0, y - b}, true);
  });
}

void YRKMineTransactionViewController::selectMutilInputViewViewChangeHeight(CMMutilInputView&, double delta) {
  auto table = currentTableView();
  if (!table) return;
  // Keeps the row in place against a bar that grows or shrinks: offset 100 and delta 18 give 118.
  // Offset 10 and delta -18 would give -8, so the table stays.
  const double y = table->contentOffset().y;
  if (y + delta >= 0) table->setContentOffset({0, y + delta}, true);
}

// The bar reports 1 for its praise button and 0 for sending; other values are ignored.
void YRKMineTransactionViewController::selectMutilInputViewType(CMMutilInputView&, int64_t type) {
  if (type == 1) commentPraise(true);
  else if (type == 0) sendComment();
}

void YRKMineTransactionViewController::sendComment() {
  if (!selectData_ || !inputView_) return;
  scrollBackReplies();
  const auto [stock, name] = MTV::stockOf(*selectData_);
  // A news item is sent under the fixed word, even if it also has a stock code.
  const std::string code = !selectData_->newsUrl().empty() ? std::string("快讯") : stock;
  const std::string text = inputView_->commitString();
  std::weak_ptr<YRKMineTransactionViewController> weak = sharedAs<YRKMineTransactionViewController>();
  dataHandler_->requestBeautiCommentWithCode(
      code, "", text, selectData_->optionID(),
      [weak](const fnd::Value&) {
        auto self = weak.lock();
        if (!self || !self->inputView_) return;
        self->inputView_->textView()->setText("");
        self->inputView_->setCommitString("");
        self->inputView_->registFirstRespond();
        self->inputView_->resetInputView();
        // Out of sight under the pager until the next answer.
        self->view()->insertSubviewBelowSubview(self->inputView_, self->scrollView_.get());
      },
      [weak](const fnd::Value&) {
        auto self = weak.lock();
        if (!self) return;
        self->commitSuccessAlert();
        MTV::count(1138);
      },
      [weak](const fnd::Value& outcome) {
        auto self = weak.lock();
        if (!self) return;
        // errorNum 1 shows the service's message, or a short toast if that is empty; 2 brings up
        // the login prompt. Any other number, or a reply that is no such record, falls to the
        // longer toast.
        auto reply = outcome.objectAs<YRKInterface114SubType2>();
        if (reply && reply->errorNum() == 1 && !reply->msgString().empty())
          self->showAlert("提示信息", reply->msgString(), "关闭", 1001);
        else if (reply && reply->errorNum() == 1)
          MTV::toast("评论失败", 1.0);
        else if (reply && reply->errorNum() == 2)
          self->logTentionView_->showLogTentionView(1);
        else
          MTV::toast("评论失败", 3.0);
      });
}

// The long notice comes back after each accepted comment until its button is tapped, because
// clickedButtonAtIndex is what sets the flag. From then on a toast is enough.
void YRKMineTransactionViewController::commitSuccessAlert() {
  if (YRKArchivedFlag::isSet(kCommitSuccessKey)) {
    MTV::toast("评论成功", 1.0);
    return;
  }
  std::weak_ptr<YRKMineTransactionViewController> weak = sharedAs<YRKMineTransactionViewController>();
  fnd::DispatchQueue::mainQueue().after(0.5, [weak] {
    if (auto self = weak.lock()) self->showAlert("提示", kReviewNotice, "我知道了", kReviewAlertTag);
  });
}

// Praises selectData_, from the comment bar or from the row. An id already recorded in
// TransactionContext is answered with a toast and no request, which keeps it to one praise per id.
void YRKMineTransactionViewController::commentPraise(bool fromBar) {
  if (!selectData_) return;
  auto& context = TransactionContext::sharedInstance();
  // Captures the bare `this` and is also copied into the success callback, so it may be called
  // there only after the weak pointer has been locked.
  auto barPraise = [this](const char* image) {
    if (inputView_ && inputView_->praiseButton()) inputView_->praiseButton()->setImage(TransactionArtwork::transaction(image));
  };
  if (context.optionStringIsExist(selectData_->optionID())) {
    if (fromBar) barPraise("transaction_praiseround_h.png");
    MTV::toast("已赞", 1.0);
    return;
  }
  if (fromBar) barPraise("transaction_praiseround_n.png");
  YRKCommonRequestModule::sharedInstance().addOperationItemCode(1193, "");
  // The item is held by its own pointer, since selectData_ may be another row by the time the
  // answer comes.
  auto item = selectData_;
  std::weak_ptr<YRKMineTransactionViewController> weak = sharedAs<YRKMineTransactionViewController>();
  dataHandler_->requestBeautiPraiseWithID(
      item->optionID(), [](const fnd::Value&) {},
      [weak, item, fromBar, barPraise](const fnd::Value&) {
        auto self = weak.lock();
        if (!self) return;
        item->setIsPraised(true);
        // The count is kept as text: "9" becomes "10", and an empty or non-numeric text counts as
        // 0 and becomes "1". Item, context and table are updated together, so the row shows the
        // praise without a new load.
        item->setPraise(fnd::format("%d", std::atoi(item->praise().c_str()) + 1));
        TransactionContext::sharedInstance().addTransactPraiseWithOptionString(item->optionID());
        MTV::toast("点赞成功", 1.0);
        if (fromBar) barPraise("transaction_praiseround_h.png");
        if (auto table = self->currentTableView()) table->reloadData();
      },
      [weak](const fnd::Value& outcome) {
        auto self = weak.lock();
        if (!self) return;
        // A failure with a reply record ends here, with an alert if errorNum is 1 and there is
        // text. The toast is for failures that bring no such record.
        auto reply = outcome.objectAs<YRKInterface114SubType3>();
        if (reply) {
          if (reply->errorNum() == 1 && !reply->msgString().empty())
            self->showAlert("提示信息", reply->msgString(), "关闭", 1021);
          return;
        }
        MTV::toast("点赞失败", 1.0);
      });
}

// ---- prompts ----

void YRKMineTransactionViewController::logTentionBtnClick(int64_t tag) {
  // Only button 0 leads to the login page; the prompt's other buttons need nothing from this page.
  if (tag == 0) CMLogTentionView::openLoginPage();
}

void YRKMineTransactionViewController::showAlert(const std::string& title, const std::string& message,
                                                 const std::string& button, int64_t tag) {
  // Kept in lastAlert_ until the next alert replaces it. The tag is set before the alert shows, as
  // clickedButtonAtIndex tells the alerts apart by it.
  lastAlert_ = std::make_shared<ui::AlertView>(title, message, this, button);
  lastAlert_->setTag(tag);
  lastAlert_->show();
}

void YRKMineTransactionViewController::clickedButtonAtIndex(ui::AlertView& alert, int64_t) {
  if (alert.tag() == kReviewAlertTag) YRKArchivedFlag::set(kCommitSuccessKey, true);
}

// Registers the page under its class name with its superclass and a factory, so that it can be
// created by name. The factory goes through CMViewController::create, and each call makes a new
// page.
void registerMineTransactionPage(fnd::ClassRegistry& registry) {
  fnd::ClassInfo info;
  info.name = std::string(YRKMineTransactionViewController::staticClassName());
  info.superclass = std::string(YRKStockBaseViewController::staticClassName());
  info.factory = [] { return std::static_pointer_cast<fnd::Object>(CMViewController::create<YRKMineTransactionViewController>()); };
  registry.add(std::move(info));
}

}  // namespace yrk
