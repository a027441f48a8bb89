/*
 * Shows news columns as pages of a browser and loads, draws and opens their items. The menu and
 * each column's list live in the shared NewsDataRequest; the controller keeps little more than the
 * current column's index, newsNavigationindex_. As the browser's data source and delegate it turns
 * a page into a column and the column into its navigation type, and that type picks the sections,
 * cells, heights and tap handling, so these methods must agree on it. Requests capture their
 * column when they start, and their answers redraw that column's page. The second controller
 * reuses all this for a single column without tabs, with its own frame and bar buttons.
 */
#include "NewsViewController.h"

#include "CMNewsADTableViewCell.h"
#include "CMNewsIndividuationCells.h"
#include "CMNewsTableViewCells.h"
#include "DetailNewsDataItem.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "IndividuationDetailNews.h"
#include "MarketExtendNewsView.h"
#include "MarketExtendNewsViewController.h"
#include "NewStockData.h"
#include "NewsDataRequest.h"
#include "NewsMenuEntity.h"
#include "NewsViewServices.h"
#include "ShellArtwork.h"
#include "SystemInfoFunc.h"
#include "ThemeAddition.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/Layer.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIScrollView+LoadingFunc.h"
#include "UIViewController+HUD.h"
#include "ControllerUtil/UIViewController+Util.h"
#include "YRKCommonRequestModule.h"
#include "YRKKuaiXunColView.h"
#include "YRKPZZJViewController.h"
#include "YRKMarketSubInter3005Model.h"
#include "YRKPublicMsgManager.h"
#include "YRKSegmentControl.h"
#include "YRKWebMarketResponseDataBase.h"
#include "YRKYDZTViewController.h"
#include "YrkCommonRedPointManage.h"
#include "YrkMarketConfigManage.h"

namespace yrk {

namespace NewsViewController_detail {

namespace CNI = YRKStockBaseViewController_CustomNavigationItem;
namespace HUD = UIViewController_HUD;
namespace M = NewsCellMetrics;

// The heights in points that the frame sums below take off the screen height.
constexpr double kStatusBar = 20;
constexpr double kTabBar = 49;

double screenWidth() { return ui::Screen::main().bounds().width(); }
double screenHeight() { return ui::Screen::main().bounds().height(); }

// Only the last four characters count: "a/1.json" passes and "a/1.html" does not. The size test
// comes first because size() - 4 would wrap round on a shorter string.
bool endsWithJson(const std::string& url) { return url.size() >= 4 && url.compare(url.size() - 4, 4, "json") == 0; }

NewsDataRequest& news() { return NewsDataRequest::sharedInstance(); }

// A half-point separator in a new cell, at `y`.
CMNewsTableViewCellBase::Render separatorAt(double y) {
  // The closure runs after this function has returned, so y is captured by value. The line starts
  // 10 points in and reaches the right edge. As the cell clips, a y at or beyond the row's height
  // would leave no visible line, so callers must fit y to the row.
  return [y](ui::TableViewCell& cell) {
    auto line = std::make_shared<ui::View>(gfx::Rect{10, y, screenWidth() - 10, 0.5});
    line->setBackgroundColor(gfx::Color::fromRGB(208, 213, 218));
    cell.contentView()->addSubview(line);
    cell.setClipsToBounds(true);
  };
}

// The counting hook is optional; with none set the tap goes uncounted and the caller carries on.
void count(int64_t operation, const std::string& code) {
  if (auto& c = NewsViewServices::shared().countOperation) c(operation, code);
}

}  // namespace NewsViewController_detail

namespace NVD = NewsViewController_detail;

NewsViewController::NewsViewController() = default;

// The observer exists only if initExtendedData ran, hence the test. The browser is a shared object
// and may outlive this controller, so its delegate and data source are cleared before the
// controller is gone.
NewsViewController::~NewsViewController() {
  if (redPointObserver_) fnd::NotificationCenter::defaultCenter().removeObserver(redPointObserver_);
  NVD::HUD::destroyHUD(*this);
  if (pageBrowseView_) {
    pageBrowseView_->setPageDelegate(nullptr);
    pageBrowseView_->setDataSource(nullptr);
  }
}

// Needs an owning shared_ptr, because sharedAs is called here; that rules out doing this work in
// the constructor.
void NewsViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  setTitle("资讯");
  setShowNav(true);
  setShowTabBar(true);
  std::weak_ptr<NewsViewController> weak = sharedAs<NewsViewController>();
  // The block hops to the main queue before it touches the control, so the post may come from
  // another thread. Only a weak reference is captured: neither the notification centre nor the
  // queued block keeps the controller alive, and the control is tested again after the hop.
  redPointObserver_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
      YrkCommonRedPointManage::kUpdateNotification, nullptr, [weak](const fnd::Notification&) {
        fnd::DispatchQueue::mainQueue().async([weak] {
          auto self = weak.lock();
          if (self && self->segmentControl_) self->segmentControl_->refreshRedPoints();
        });
      });
}

// Leaves room for the status bar and the tab bar: on a 667-point screen the height is 667 - (20 +
// 49) = 598. Subclasses with other bars override this together with pageHeightOfColumn.
gfx::Rect NewsViewController::browserFrame() const {
  return {0, 0, NVD::screenWidth(), NVD::screenHeight() - (NVD::kStatusBar + NVD::kTabBar)};
}

// A column's page is shorter than browserFrame by kSegmentHeight.
double NewsViewController::pageHeightOfColumn() const {
  return NVD::screenHeight() - NVD::kTabBar - NVD::kStatusBar - kSegmentHeight;
}

// The order matters. The menu is asked for before the browser is built, because the browser's page
// count and column types come from it; the title box needs the control that buildBrowser stores;
// and the HUD must exist before the first column request, which shows it.
void NewsViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  NVD::news().requestNavigationMenuWithSuccess();
  ThemeAddition::setThemeBackgroundColor(view(), 354);
  auto line = std::make_shared<ui::ImageView>(ShellArtwork::image("cloud_infor_line"));
  line->setFrame({0, 0, NVD::screenWidth(), 1});
  view()->addSubview(line);
  buildBrowser();
  // The box is as large as the ordinary segment control, screen width less 70 by 28. A corner
  // radius of 14, half the height, gives round ends, and clipping trims a control that is wider
  // than the box.
  if (showsTabs()) {
    auto box = std::make_shared<ui::View>(gfx::Rect{0, 8, NVD::screenWidth() - 70, 28});
    ThemeAddition::setThemeBackgroundColor(box, 504);
    box->layer()->setCornerRadius(14);
    box->setClipsToBounds(true);
    if (segmentControl_) box->addSubview(segmentControl_);
    navigationItem().setTitleView(box);
    NVD::CNI::setNewsMoreBtnItem(*this);
    NVD::CNI::setMsgEntryToLeft(*this);
  }
  NVD::HUD::initHUD(*this);
  _requestCommonNavigationNews();
}

// The data source is set before the segment control is read back and before any scrolling, since
// both depend on what the data source supplies. The control can be null, so its users test it.
void NewsViewController::buildBrowser() {
  pageBrowseView_ = YRKPageBrowseView::create(browserFrame());
  pageBrowseView_->setNeedAttachAdver(true);
  pageBrowseView_->setIsSegmentShow(false);
  auto self = sharedAs<NewsViewController>();
  pageBrowseView_->setPageDelegate(self);
  pageBrowseView_->setDataSource(self);
  view()->addSubview(pageBrowseView_);
  segmentControl_ = pageBrowseView_->pageSegmentControl();
  // Column 0 is already the first page, so only a later start column needs a scroll. Without tabs
  // the single column sits on page 0 and its index must not be used as a page number.
  if (newsNavigationindex_ > 0 && showsTabs()) pageBrowseView_->scrollToPage(newsNavigationindex_, false);
}

void NewsViewController::viewWillAppear(bool animated) {
  YRKStockBaseViewController::viewWillAppear(animated);
  std::weak_ptr<NewsViewController> weak = sharedAs<NewsViewController>();
  // The work waits one second and holds the controller weakly, so a controller released in that
  // time is not kept alive for it. The current page is looked up when the block runs, so the
  // exposure goes to the column shown then.
  fnd::DispatchQueue::mainQueue().after(1, [weak] {
    auto self = weak.lock();
    if (!self) return;
    YRKPublicMsgManager::sharedInstance().showPublicMsgView();
    if (self->pageBrowseView_)
      if (auto page = self->pageBrowseView_->currentColView()) page->addExposureCount();
  });
}

void NewsViewController::viewWillDisappear(bool animated) {
  YRKStockBaseViewController::viewWillDisappear(animated);
  YRKPublicMsgManager::sharedInstance().closePublicMessageView(navigationController().get());
}

// The index is stored even when there is no control yet; UIForSegmentControlInPageBrowseView gives
// it to the control it builds later.
void NewsViewController::setNewsSegmentSelectIndex(int64_t index) {
  newsSegmentSelectIndex_ = index;
  if (segmentControl_) segmentControl_->setSelectedSegmentIndex(index);
}

// With tabs, column 3 is page 3. Without them a single column is shown, so its page is 0 whatever
// its index in the menu.
int64_t NewsViewController::pageOfColumn(int64_t column) const { return showsTabs() ? column : 0; }

// A column without a menu entry gives -1, which matches no case in the switches below: such a page
// gets one section, no rows and zero heights.
int64_t NewsViewController::navigationTypeByIndex(int64_t column) const {
  auto entry = NVD::news().menuAt(column);
  return entry ? entry->navigationtype() : -1;
}

std::string NewsViewController::navigationNameByIndex(int64_t column) const {
  auto entry = NVD::news().menuAt(column);
  return entry ? NVD::M::textOf(entry->navigationname()) : std::string();
}

// Flash columns share navigation type 1 with ordinary news columns and differ only in the menu
// flag. Code that treats them apart must therefore ask this before, or as well as, testing for
// type 1.
bool NewsViewController::isFlashColumn(int64_t column) const {
  auto entry = NVD::news().menuAt(column);
  return entry && entry->navigationtype() == 1 && entry->menuflag() == 1;
}

// Without a list the value is empty; callers test count() > 0 before they use it.
fnd::Value NewsViewController::headlinesOf(int64_t column) const {
  auto list = NVD::news().channelAt(column);
  return list ? list->newsTodayHead() : fnd::Value();
}

// A missing list counts as 0. The result is also the row index of the loading row in section 1, so
// rows, heights, cells and load-more all take it from here.
size_t NewsViewController::countOf(int64_t column) const {
  auto list = NVD::news().channelAt(column);
  return list ? list->count() : 0;
}

// ---- the column request ----

void NewsViewController::_requestCommonNavigationNews(std::function<void()> success, std::function<void()> failure,
                                                      std::function<void()> completion) {
  NVD::HUD::showHudWithAnimation(*this, true);
  // Fixed now because newsNavigationindex_ changes when the user moves on; every callback below
  // works on this column, not on the one shown when the answer comes.
  const int64_t column = newsNavigationindex_;
  std::weak_ptr<NewsViewController> weak = sharedAs<NewsViewController>();
  // The answer redraws the page of the column it answers, and that column's list decides its
  // empty notice: by the time it comes the user may be on another column, whose page keeps its
  // own rows and notice.
  const auto reloadPage = [weak, column] {
    auto self = weak.lock();
    if (!self || !self->pageBrowseView_) return;
    const int64_t page = self->pageOfColumn(column);
    self->pageBrowseView_->reloadDataWithPage(page);
    if (auto colView = self->pageBrowseView_->colViewWithPage(page)) colView->setIsEmpty(self->countOf(column) == 0);
  };
  NVD::news().requestNavigationNewsWithIndex(
      column,
      [weak, success, reloadPage](const fnd::Value&) {
        auto self = weak.lock();
        if (!self) return;
        NVD::HUD::hideHudWithAnimation(*self, true);
        // The caller's success runs before the page is redrawn, so whatever it changes is already
        // in that redraw. A failure callback runs after it.
        if (success) success();
        reloadPage();
      },
      [weak, failure, reloadPage, column](const fnd::Value& error) {
        auto self = weak.lock();
        if (!self) return;
        NVD::HUD::hideHudWithAnimation(*self, true);
        // The no-data error means the column has nothing to show, so its list is emptied. This
        // must come before reloadPage, which reads the count for the rows and the empty notice.
        // Other errors leave the old rows standing.
        if (error.isString() && error.str() == NewsDataRequest::kNoData) NVD::news().emptyChannelAtIndex(column);
        reloadPage();
        if (failure) failure();
      },
      [weak, completion](const fnd::Value&) {
        auto self = weak.lock();
        if (!self) return;
        NVD::HUD::hideHudWithAnimation(*self, true);
        NVD::CNI::endRefreshAnimation(*self);
        if (completion) completion();
      });
}

// Answers only the reselect message. A page already at the top (offset below 1) is left alone; one
// at offset 300 scrolls up first, and the request follows 0.2 seconds later so that the redraw
// does not cut into the scroll.
void NewsViewController::refreshData(const fnd::Value& data) {
  if (data.stringFor("key") != kReselectKey || !pageBrowseView_) return;
  auto page = pageBrowseView_->currentColView();
  if (!page || page->contentOffsets().y < 1) return;
  page->setContentOffset({0, 0}, true);
  std::weak_ptr<NewsViewController> weak = sharedAs<NewsViewController>();
  fnd::DispatchQueue::mainQueue().after(0.2, [weak] {
    if (auto self = weak.lock()) self->_requestCommonNavigationNews();
  });
}

// The refresh animation is ended by the completion in _requestCommonNavigationNews, so the request
// has to follow the shared handler here.
void NewsViewController::handleRefreshBtnPressed(const Sender& sender) {
  bindNavigationPage(this);
  CustomNavigationItemHandlers::handleRefreshBtnPressed(sender);
  _requestCommonNavigationNews();
}

void NewsViewController::handleNewsMoreBtnPressed(const Sender& sender) {
  auto menu = std::make_shared<CMPopView>(gfx::Rect{}, this, 90, 40, menuTitles(), sender);
  menu->show();
}

// The index is a row of menuTitles(), so the two must keep the same order. Other indexes open
// nothing.
void NewsViewController::popViewDidSelectRowAtIndex(CMPopView&, int index) {
  auto nav = navigationController();
  if (!nav) return;
  if (index == 0)
    nav->pushViewController(CMViewController::create<YRKYDZTViewController>(), true);
  else if (index == 1)
    nav->pushViewController(CMViewController::create<FundWebViewController>(), true);
}

// ---- page browser ----

YRKPageBrowseDataSourceResponse NewsViewController::pageBrowseDataSourceResponds() const { return {true, true, true}; }

// The flags tell the browser which delegate calls this class answers, so an added delegate method
// needs its flag here too. The segment control is offered only with tabs, which is one reason
// segmentControl_ may stay null.
YRKPageBrowseDelegateResponse NewsViewController::pageBrowseDelegateResponds() const {
  YRKPageBrowseDelegateResponse r;
  r.funcHeightForColView = r.funcHeightForRow = r.funcHeightForHeader = r.funcHeightForPageSegemnt = true;
  r.funcViewForHeader = r.funcColView = r.funcDidSelectRow = r.funcDidChangePage = true;
  r.funcRefresh = r.funcLoading = r.funcIsRefresh = r.funcIsLoading = true;
  r.funcUIForSegmentControl = showsTabs();
  r.funcURlRequest = r.funcScrollEvents = true;
  return r;
}

int64_t NewsViewController::numberOfPageInPageBrowseView(YRKPageBrowseView&) {
  return static_cast<int64_t>(NVD::news().menuDataList().size());
}

// The four types with two sections have the headlines in section 0 and the news list in section 1.
// The loading row is looked up by that section number, so a change here reaches
// loadMoreOfCurrentColumn too.
int64_t NewsViewController::pageBrowseViewNumberOfSectionsInPage(YRKPageBrowseView&, int64_t page) {
  switch (navigationTypeByIndex(columnOfPage(page))) {
    case 1:
    case 6:
    case 8:
    case 9:
      return 2;
    default:
      return 1;
  }
}

// Section 0 has its single row even without headlines; the row's height is then 0. Section 1 has
// one row more than its items, the loading row: 20 items give 21 rows, and row 20 is the loading
// one. An empty list gives no rows, so no loading row stands alone.
int64_t NewsViewController::pageBrowseViewNumberOfRowsInSection(YRKPageBrowseView&, int64_t section, int64_t page) {
  const int64_t column = columnOfPage(page);
  const int64_t count = static_cast<int64_t>(countOf(column));
  switch (navigationTypeByIndex(column)) {
    case 1:
    case 6:
    case 8:
    case 9:
      if (section == 0) return 1;
      return count > 0 ? count + 1 : 0;
    case 2:
    case 3:
    case 7:
      return count;
    default:
      return 0;
  }
}

// Follows the same tests as pageBrowseViewHeightForRowAtIndexPath; a case changed in one must be
// changed in the other, or a cell is drawn at another kind's height. The page number in the reuse
// identifiers keeps cells of different pages apart.
ui::TableViewCellPtr NewsViewController::pageBrowseViewCellForRowAtIndexPath(YRKPageBrowseView&, ui::TableView& table,
                                                                             const YRKPageIndexPath& indexPath) {
  const int64_t column = columnOfPage(indexPath.page);
  const int64_t kind = navigationTypeByIndex(column);
  const std::string page = std::to_string(indexPath.page);
  const auto list = NVD::news().channelAt(column);
  // Gives an empty value without a list but does not check the row against the count, so the
  // loading row has to be dealt with before this is called.
  const auto item = [&](size_t row) { return list ? list->items().at(row) : fnd::Value(); };
  const size_t row = static_cast<size_t>(indexPath.row);
  if (kind == 1 || kind == 6 || kind == 8 || kind == 9) {
    if (indexPath.section == 0) {
      const fnd::Value head = headlinesOf(column);
      if (head.count() > 0) {
        auto cell = CMNewsTableViewCellBase::reusableCellWithIdentifier<CMNewsADTableViewCell>(
            "CMNewsADTableViewCell" + page, table, ui::TableViewCellStyle::Default);
        std::weak_ptr<NewsViewController> weak = sharedAs<NewsViewController>();
        // A carousel entry is opened by the form of its url alone: one ending in json goes to the
        // article page, another non-empty one is opened as a plain url. The tap is counted only if
        // the entry has a positive count id.
        cell->setDidClickAdPage([weak](const std::shared_ptr<DetailNewsDataItem>& entry) {
          auto self = weak.lock();
          if (!self || !entry) return;
          const int64_t countId = YRKWebMarketResponseDataBase::integerOf(entry->countId());
          if (countId > 0) NVD::count(countId, NVD::M::textOf(entry->Id()));
          const std::string url = NVD::M::textOf(entry->url());
          auto& services = NewsViewServices::shared();
          if (NVD::endsWithJson(url)) {
            if (services.openArticle)
              services.openArticle(NVD::M::textOf(entry->Id()), NVD::M::textOf(entry->summary()), url, "",
                                   NVD::M::textOf(entry->advTypeShare()));
          } else if (!url.empty() && services.openUrl) {
            services.openUrl(url);
          }
        });
        cell->renderCellWithData(head);
        return cell;
      }
      // The row has no height when there are no headlines, so a blank cell is enough for these
      // types.
      if (kind == 8 || kind == 9) {
        auto blank = table.dequeueReusableCellWithIdentifier("NullCell");
        return blank ? blank : std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "NullCell");
      }
    }
    // With 20 items, rows 0 to 19 are news and row 20 is the loading row. The section test is
    // needed as well: in an empty column, row 0 of section 0 would also pass row >= 0.
    if (indexPath.section == 1 && row >= countOf(column)) {
      auto cell = CMNewsTableViewCellBase::reusableCellWithIdentifier<CMLoadingMoreTableViewCell>(
          "CMLoadingMoreTableViewCell" + page, table, ui::TableViewCellStyle::Default);
      // A row drawn again while its load runs keeps turning; the load's end stops it.
      if (list && list->isAllLoadWithNavigationIndex(kind))
        cell->endLoading();
      else if (!cell->isLoading())
        cell->stopLoading();
      return cell;
    }
    if (kind == 8 || kind == 9) {
      auto cell = CMNewsTableViewCellBase::reusableCellWithIdentifier<CMNewsCommonTableViewCellIndividuation>(
          "CMNewsIndividuationTableViewCell" + page, table, ui::TableViewCellStyle::Default,
          [](ui::TableViewCell& made) { made.setClipsToBounds(true); });
      cell->renderCellWithData(item(row));
      return cell;
    }
    if (kind == 6) {
      // The separator's place follows the screen size, as rowHeight() is asked afresh for this
      // cell type; the two have to be changed together, since the cell clips a line that falls
      // below its end.
      auto cell = CMNewsTableViewCellBase::reusableCellWithIdentifier<CMNewsCommonTableViewCellEx>(
          "CMNewsCommonTableViewCellEx" + page, table, ui::TableViewCellStyle::Default,
          NVD::separatorAt(NVD::M::isLargeScreen() ? 96.5 : 74.5));
      cell->renderCellWithData(item(row));
      return cell;
    }
    auto cell = CMNewsTableViewCellBase::reusableCellWithIdentifier<CMNewsCommonTableViewCell>(
        "CMNewsCommonTableViewCell" + page, table, ui::TableViewCellStyle::Default, NVD::separatorAt(94.5));
    cell->renderCellWithData(item(row));
    return cell;
  }
  if (kind == 2) {
    auto cell = CMNewsTableViewCellBase::reusableCellWithIdentifier<CMNewsSelfStockTableViewCell>(
        "CMNewsSelfStockTableViewCell" + page, table, ui::TableViewCellStyle::Default, NVD::separatorAt(74.5));
    cell->renderCellWithData(item(row));
    return cell;
  }
  // The remaining types need no cell content, so one blank cell is reused under a single
  // identifier for every page.
  auto blank = table.dequeueReusableCellWithIdentifier("NullCell");
  return blank ? blank : std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "NullCell");
}

// Goes through the virtual pageHeightOfColumn, so a subclass changes the height of its pages by
// overriding that alone.
double NewsViewController::pageBrowseViewHeightForColViewInPage(YRKPageBrowseView&, int64_t) {
  return pageHeightOfColumn();
}

double NewsViewController::pageBrowseViewHeightForRowAtIndexPath(YRKPageBrowseView&, const YRKPageIndexPath& indexPath) {
  const int64_t column = columnOfPage(indexPath.page);
  const int64_t kind = navigationTypeByIndex(column);
  const size_t row = static_cast<size_t>(indexPath.row);
  switch (kind) {
    case 1:
    case 6:
    case 8:
    case 9: {
      // Without headlines the row collapses to nothing instead of leaving a gap above the news.
      if (indexPath.section == 0) return headlinesOf(column).count() > 0 ? CMNewsADTableViewCell::carouselHeight() : 0;
      // This test must stay ahead of the item lookup below. It catches the loading row and also a
      // missing list: countOf is then 0, every row returns here, and the list is non-null further
      // down.
      if (row >= countOf(column)) return CMLoadingMoreTableViewCell::kRowHeight;
      if (kind == 1) return CMNewsCommonTableViewCell::kRowHeight;
      if (kind == 6) return CMNewsCommonTableViewCellEx::rowHeight();
      auto list = NVD::news().channelAt(column);
      return CMNewsCommonTableViewCellIndividuation::getFitHeight(list->items().at(row).objectAs<IndividuationDetailNews>());
    }
    case 2:
      return CMNewsSelfStockTableViewCell::kRowHeight;
    default:
      return 0;
  }
}

double NewsViewController::pageBrowseViewHeightForHeaderInSection(YRKPageBrowseView&, int64_t, int64_t page) {
  return navigationTypeByIndex(columnOfPage(page)) == 3 ? 31 : 0;
}

// Only type 3 has a header, and its 31 points must match the height method above. The three labels
// lie side by side, 107 + 107 + 106 = 320 points, and take their texts from the list's own header
// value. The section number is kept in the tag.
ui::ViewPtr NewsViewController::pageBrowseViewViewForHeaderInSection(YRKPageBrowseView&, int64_t section, int64_t page) {
  const int64_t column = columnOfPage(page);
  if (navigationTypeByIndex(column) != 3) return nullptr;
  auto header = std::make_shared<ui::View>(gfx::Rect{0, 0, NVD::screenWidth(), 31});
  header->setTag(section);
  ThemeAddition::setThemeBackgroundColor(header, 354);
  auto list = NVD::news().channelAt(column);
  const fnd::Value h = list ? list->header() : fnd::Value();
  const double xs[] = {0, 107, 214}, ws[] = {107, 107, 106};
  const char* keys[] = {"gpmc", "oipsdate", "ldate"};
  for (int i = 0; i < 3; ++i) {
    auto label = std::make_shared<ui::Label>(gfx::Rect{xs[i], 0, ws[i], 31});
    label->setBackgroundColor(gfx::Color::clear());
    label->setTextAlignment(gfx::TextAlignment::Center);
    label->setTextColor(NVD::M::textColor());
    label->setFont(gfx::Font::systemFont(13));
    label->setText(h.stringFor(keys[i]));
    header->addSubview(label);
  }
  return header;
}

// Chooses the kind of page view: a web view for types 4 and 5, the flash view for a flash column,
// and a plain table for the rest. The flash test has to precede the plain table, because a flash
// column is also of type 1.
YRKPageBrowseColViewPtr NewsViewController::colViewInPageBrowseView(YRKPageBrowseView&, int64_t page) {
  const int64_t column = columnOfPage(page);
  const int64_t kind = navigationTypeByIndex(column);
  if (kind == 4 || kind == 5) {
    auto colView = YRKPageBrowseColView::viewWithType(1, ui::TableViewStyle::Plain);
    auto list = NVD::news().channelAt(column);
    // A web column's list holds its address as the first item. Before the list has loaded there is
    // no address yet; urlRequestAtPage reads the same item once it is there.
    const std::string url = list && list->count() > 0 ? list->items().at(0).stringValue() : std::string();
    colView->loadWebPage(url);
    ThemeAddition::setThemeBackgroundColor(colView->webView(), 354);
    return colView;
  }
  if (isFlashColumn(column)) {
    auto flash = YRKKuaiXunColView::viewWithType(2, ui::TableViewStyle::Plain);
    // The column index and the controller are handed over before reloadData, so the view's first
    // draw has both. The controller goes in as a weak reference, so that the view and its owner do
    // not keep each other alive.
    flash->setIndex(column);
    flash->setNewsVC(weak_from_this());
    // A flash read in place has its comment thread a tap away, headed by the flash's title.
    flash->setOpenComments([](const std::string& newsId, const std::string& title) {
      YRKPZZJViewController::openComments(newsId, title);
    });
    ThemeAddition::setThemeBackgroundColor(flash->tableview(), 354);
    flash->reloadData();
    return flash;
  }
  auto colView = YRKPageBrowseColView::viewWithType(2, ui::TableViewStyle::Plain);
  ThemeAddition::setThemeBackgroundColor(colView->tableview(), 354);
  colView->tableview()->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  colView->tableview()->setSeparatorInset({});
  return colView;
}

// On the two named device models the control is 20 points wider than the title box and starts 10
// points to its left. At width 375 it runs from -10 to 315 in a box of 305, and the box clips 10
// points at each end. Elsewhere it fits the box exactly. The index kept by
// setNewsSegmentSelectIndex is restored here.
std::shared_ptr<YRKSegmentControl> NewsViewController::UIForSegmentControlInPageBrowseView(YRKPageBrowseView&) {
  const bool wide = SystemInfoFunc::deviceName() == "iPhone7,2" || SystemInfoFunc::deviceName() == "iPhone7,1";
  const double w = NVD::screenWidth();
  auto control = YRKSegmentControl::commonSegmentWithFrame(wide ? gfx::Rect{-10, 0, w - 50, 28} : gfx::Rect{0, 0, w - 70, 28});
  control->setSegments(YrkMarketConfigManage::generateSegments(NVD::news().menuDataList()));
  control->setSelectedSegmentIndex(newsSegmentSelectIndex_, false, false);
  segmentControl_ = control;
  return control;
}

// Only web columns with a loaded list have an address; nullopt tells the browser there is none for
// this page.
std::optional<std::string> NewsViewController::urlRequestAtPage(YRKPageBrowseView&, int64_t page) {
  const int64_t column = columnOfPage(page);
  const int64_t kind = navigationTypeByIndex(column);
  auto list = NVD::news().channelAt(column);
  if ((kind == 4 || kind == 5) && list && list->count() > 0) return list->items().at(0).stringValue();
  return std::nullopt;
}

// The HUD belongs to the column being left, so it goes at once, without animation. The index must
// be set before the request, which reads its column from it.
void NewsViewController::pageBrowseViewDidChangePage(YRKPageBrowseView& browser, int64_t page, bool isScrollChange) {
  NVD::HUD::hideHudWithAnimation(*this, false);
  newsNavigationindex_ = columnOfPage(page);
  if (auto entry = NVD::news().menuAt(newsNavigationindex_))
    YRKCommonRequestModule::sharedInstance().addOperationItem(entry->countId());
  // A column whose page has not been built is requested. One already built is requested only if it
  // is due for an update and the change did not come from scrolling, so swiping back and forth
  // does not reload columns.
  if (!browser.colViewWithPage(page) || (NVD::news().isNeedToUpdateByIndex(newsNavigationindex_) && !isScrollChange))
    _requestCommonNavigationNews();
  if (auto colView = browser.colViewWithPage(page)) colView->addExposureCount();
  // Clears the red dot here only for a change made by scrolling.
  if (isScrollChange && segmentControl_) segmentControl_->hideRedpoint(page);
}

// The completion carries the page that was pulled, so that page's header is ended even if the user
// has moved to another one meanwhile. The browser is held weakly until then.
void NewsViewController::pageBrowseViewRefreshHeaderInPage(YRKPageBrowseView& browser, int64_t page) {
  std::weak_ptr<YRKPageBrowseView> weak = browser.sharedAs<YRKPageBrowseView>();
  _requestCommonNavigationNews({}, {}, [weak, page] {
    if (auto b = weak.lock()) b->endRefreshWithPage(page);
  });
}

void NewsViewController::pageBrowseViewLoadFooterInPage(YRKPageBrowseView& browser, int64_t page) {
  const int64_t column = newsNavigationindex_;
  auto list = NVD::news().channelAt(column);
  std::weak_ptr<YRKPageBrowseView> weak = browser.sharedAs<YRKPageBrowseView>();
  // With nothing more to load, the footer must still be told that loading has ended, or it would
  // go on waiting for an answer that no request will bring.
  if (!list || list->isAllLoadWithNavigationIndex(navigationTypeByIndex(column))) {
    browser.endLoadingWithPage(page);
    return;
  }
  NVD::news().requestNavigationMoreNewsWithIndex(
      column,
      [weak, page](const fnd::Value&) {
        if (auto b = weak.lock()) {
          // The new rows are drawn before the footer is ended.
          b->reloadDataWithPage(page);
          b->endLoadingWithPage(page);
        }
      },
      [weak, page, column](const fnd::Value& error) {
        auto b = weak.lock();
        if (!b) return;
        b->endLoadingWithPage(page);
        if (error.isString() && error.str() == NewsDataRequest::kNoData) {
          NVD::news().emptyChannelAtIndex(column);
          b->reloadDataWithPage(page);
        }
      },
      {});
}

bool NewsViewController::pageBrowseViewIsNeedRefreshHeaderInPage(YRKPageBrowseView&, int64_t page) {
  return navigationTypeByIndex(columnOfPage(page)) != 3;
}

// Only type 2 pages through the browser's footer. Types 1, 6, 8 and 9 use their loading row
// instead, so switching the footer on for them would give two ways of loading at once.
bool NewsViewController::pageBrowseViewIsNeedLoadFooterInPage(YRKPageBrowseView&, int64_t page) {
  return navigationTypeByIndex(columnOfPage(page)) == 2;
}

// Several scroll views may report here, so the address is compared with the browser's own. The
// side gesture works only at the first page, where x is 0 or less; on later pages the same swipe
// has to turn the page.
void NewsViewController::pageBrowseScrollViewDidScroll(ui::ScrollView& view) {
  if (&view == pageBrowseView_.get()) UIViewController_Util::setEnableSideGesture(*this, view.contentOffset().x <= 0);
}

// Loads more when a drag ends beyond the bottom: with content 2000 high in a frame of 500, the
// offset must exceed 1500. Tables alone qualify, and flash columns are left out although their
// type is 1.
void NewsViewController::pageBrowseScrollViewDidEndDragging(ui::ScrollView& view, bool) {
  auto* table = dynamic_cast<ui::TableView*>(&view);
  if (!table) return;
  const int64_t kind = currentNavigationType();
  if (kind != 1 && kind != 6 && kind != 8 && kind != 9) return;
  if (isFlashColumn(newsNavigationindex_)) return;
  if (view.contentOffset().y > view.contentSize().height - view.frame().height()) loadMoreOfCurrentColumn();
}

// Reached by dragging past the end and by tapping the loading row. Everything hangs on that row's
// cell, at index countOf(column) in section 1; if the table has no cell there, nothing is
// requested.
void NewsViewController::loadMoreOfCurrentColumn() {
  const int64_t column = newsNavigationindex_;
  const int64_t kind = navigationTypeByIndex(column);
  const int64_t page = pageOfColumn(column);
  auto colView = pageBrowseView_ ? pageBrowseView_->colViewWithPage(page) : nullptr;
  if (!colView || !colView->tableview()) return;
  const ui::IndexPath rowPath{1, static_cast<int64_t>(countOf(column))};
  auto cell = std::dynamic_pointer_cast<CMLoadingMoreTableViewCell>(colView->tableview()->cellForRowAtIndexPath(rowPath));
  if (!cell) return;
  auto list = NVD::news().channelAt(column);
  if (!list || list->isAllLoadWithNavigationIndex(kind)) {
    cell->endLoading();
    return;
  }
  cell->beginLoading();
  std::weak_ptr<NewsViewController> weak = sharedAs<NewsViewController>();
  // Looks the loading row up again instead of keeping the cell, because the row moves when items
  // arrive: going from 20 to 40 items takes it from row 20 to row 40, and the old cell may be
  // showing something else. The list is fetched again as well, and decides whether the row shows
  // the end or can load once more.
  const auto finish = [weak, column, kind, page](const fnd::Value&) {
    auto self = weak.lock();
    if (!self) return;
    auto colView = self->pageBrowseView_->colViewWithPage(page);
    auto list = NVD::news().channelAt(column);
    auto shown = colView && colView->tableview()
                     ? std::dynamic_pointer_cast<CMLoadingMoreTableViewCell>(colView->tableview()->cellForRowAtIndexPath(
                           {1, static_cast<int64_t>(self->countOf(column))}))
                     : nullptr;
    if (!shown) return;
    if (list && list->isAllLoadWithNavigationIndex(kind))
      shown->endLoading();
    else
      shown->stopLoading();
  };
  NVD::news().requestNavigationMoreNewsWithIndex(
      column,
      [weak, page, finish, kind](const fnd::Value& v) {
        // The table is reloaded before finish runs, as finish looks for the loading row at its new
        // index.
        if (auto self = weak.lock()) self->pageBrowseView_->reloadDataWithPage(page);
        // The feeds bring no completion: their success ends the loading.
        if (kind == 8 || kind == 9) finish(v);
      },
      [finish, kind](const fnd::Value& v) {
        if (kind == 8 || kind == 9) finish(v);
      },
      finish);
}

void NewsViewController::pageBrowseViewTableViewDidSelectRowAtIndexPath(YRKPageBrowseView& browser, ui::TableView&,
                                                                        const YRKPageIndexPath& indexPath) {
  const int64_t column = columnOfPage(indexPath.page);
  const int64_t kind = navigationTypeByIndex(column);
  auto list = NVD::news().channelAt(column);
  if (!list) return;
  const size_t row = static_cast<size_t>(indexPath.row);
  if (kind == 1 || kind == 6 || kind == 8 || kind == 9) {
    // The carousel reports its own taps through setDidClickAdPage, so a selection of its row is
    // ignored.
    if (indexPath.section == 0) return;
    if (row >= list->count()) {
      if (!list->isAllLoadWithNavigationIndex(kind)) loadMoreOfCurrentColumn();
      return;
    }
    openNewsItem(list->newsDetailFromArryAtIndex(row));
    // The row is redrawn after opening, so that its cell is rendered again with the read mark just
    // set.
    browser.reloadRow(indexPath.row, indexPath.section, indexPath.page);
    return;
  }
  if (kind == 2) {
    openStockNewsItem(column, row);
    browser.reloadRow(indexPath.row, indexPath.section, indexPath.page);
  }
}

// The tap is counted first, whether or not the item can then be opened. The jump type picks the
// page, and each case checks the url before it marks the item read: type 0 with "a/1.json" is
// marked and opened as an article, while with "a/1.html" it is neither. An unknown type does
// nothing.
void NewsViewController::openNewsItem(const std::shared_ptr<DetailNewsDataItem>& item) {
  if (!item) return;
  namespace M = NVD::M;
  const std::string id = M::textOf(item->Id());
  NVD::count(YRKWebMarketResponseDataBase::integerOf(item->countId()), id);
  const std::string url = M::textOf(item->url());
  auto& services = NewsViewServices::shared();
  switch (item->jumpType()) {
    case 0:
      if (!NVD::endsWithJson(url)) return;
      NVD::news().markRead(id);
      if (services.openArticle)
        services.openArticle(id, M::textOf(item->summary()), url, navigationNameByIndex(newsNavigationindex_),
                             M::textOf(item->advTypeShare()));
      return;
    case 1:
      if (url.empty()) return;
      NVD::news().markRead(id);
      if (services.openUrl) services.openUrl(url);
      return;
    case 2:
      if (!NVD::endsWithJson(url)) return;
      NVD::news().markRead(id);
      if (services.openTopic) services.openTopic(url, id, M::textOf(item->summary()));
      return;
    default:
      return;
  }
}

// These items are of another class than the other columns' and have no jump type, so they go
// straight to the article page. The stock code takes the argument where openNewsItem passes the
// column's name.
void NewsViewController::openStockNewsItem(int64_t column, size_t row) {
  auto list = NVD::news().channelAt(column);
  auto item = list ? list->newsYRKStockFromArryAtIndex(row) : nullptr;
  if (!item) return;
  NVD::news().markRead(item->newsId());
  auto& services = NewsViewServices::shared();
  if (services.openArticle) services.openArticle("", item->summary(), item->url(), item->stockCode(), "");
}

// ---- the more page ----

NewsViewMoreController::NewsViewMoreController(int64_t newsNavigationIndex) { newsNavigationindex_ = newsNavigationIndex; }

// Building through create gives the controller a shared owner, which the sharedAs calls in the
// inherited loading code depend on.
std::shared_ptr<NewsViewMoreController> NewsViewMoreController::initWithNewsNavigationindex(int64_t index) {
  return CMViewController::create<NewsViewMoreController>(index);
}

// Must come before loadUIData, which uses the index for the first request and for the title. A
// missing or non-numeric argument leaves the index from the constructor in place.
void NewsViewMoreController::applyJumpArguments(const fnd::Value& arguments) {
  const fnd::Value index = arguments["newsNavigationIndex"];
  if (index.isNumber()) newsNavigationindex_ = index.intValue();
}

// Calls the stock base class directly and so passes over NewsViewController's version: this page
// gets no fixed title and no red point observer, and it hides the tab bar.
void NewsViewMoreController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  setShowNav(true);
  setShowTabBar(false);
}

// The base call comes first because it asks for the menu, from which the title is read. Its tab
// block is skipped where showsTabs() is false, so the bar buttons are set here.
void NewsViewMoreController::loadUIData() {
  NewsViewController::loadUIData();
  NVD::CNI::setBackBtn(*this);
  NVD::CNI::setSearchBtnItem(*this);
  setTitle(navigationNameByIndex(newsNavigationindex_));
}

// There is no tab bar to leave room for, so the status bar and kSegmentHeight are taken off
// instead.
gfx::Rect NewsViewMoreController::browserFrame() const {
  return {0, 0, NVD::screenWidth(), NVD::screenHeight() - (NVD::kStatusBar + kSegmentHeight)};
}

// The same sum as browserFrame's height, so the single page fills the browser; change the two
// together.
double NewsViewMoreController::pageHeightOfColumn() const {
  return NVD::screenHeight() - NVD::kStatusBar - kSegmentHeight;
}

}  // namespace yrk
