/*
 * Shows a paged list of news for one code in a table and opens an article on a tap. viewWillAppear
 * or the reload button starts loadStockNewsList, which builds the first page's address and passes
 * it to request; answered then fills the list and the paging fields, from which the table builds
 * its rows. Tapping the last row or scrolling past the end sends the next address down the same
 * path. The address is built from the code and types, so these must be set before the first load.
 * For type 2 a cached first page is shown until the fresh one arrives.
 */
#include "YRKStockNewsViewController.h"

#include "CMLoadingStatusViews.h"
#include "CMMatrixCellView.h"
#include "CMNewsExtendObject.h"
#include "CMTransactionNewsCell.h"
#include "Graphics/TextLayout.h"
#include "MRDWebStockNewsParse.h"
#include "UIKit/ActivityIndicator.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "YRKAppContext.h"
#include "YRKHTTPDataRequest.h"
#include "YRKPageRegistration.h"
#include "YRKProjectContext.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKWebMarketDataInterface.h"

namespace yrk {

namespace YRKStockNewsViewController_cpp {

namespace CNI = YRKStockBaseViewController_CustomNavigationItem;

constexpr double kStatusBarHeight = 20;

// A value that is no string becomes empty, so a missing next page reads as an empty address and
// ends paging in answered.
std::string text(const fnd::Value& v) { return v.isString() ? v.stringValue() : std::string(); }

// Entries of another type are dropped, so the result holds no null pointer. The row methods rely
// on this when they dereference items unchecked.
std::vector<std::shared_ptr<StockNewsData>> itemsOf(const MRDWebStockNewsParse& page) {
  std::vector<std::shared_ptr<StockNewsData>> items;
  const fnd::Value& list = page.stockNewsArray();
  for (size_t i = 0; i < list.count(); ++i)
    if (auto item = list[i].objectAs<StockNewsData>()) items.push_back(item);
  return items;
}

double screenHeight() { return ui::Screen::main().bounds().height(); }

// A list's first page is the file "1.json" of its folder; a mere "contains 1.json" would also take
// page 11, 21, ... for a first page, empty the list and cache that page in its place.
bool isFirstPage(const std::string& url) {
  // The query goes first, so that a slash inside it is not taken for the last one of the path:
  // "list/1.json?t=a/b" gives "1.json", while "list/11.json" gives "11.json". Without a question
  // mark the whole address is kept.
  const std::string path = url.substr(0, url.find('?'));
  const size_t slash = path.rfind('/');
  return path.substr(slash == std::string::npos ? 0 : slash + 1) == "1.json";
}

}  // namespace YRKStockNewsViewController_cpp

namespace SNV = YRKStockNewsViewController_cpp;

std::shared_ptr<YRKStockNewsViewController> YRKStockNewsViewController::initWithCodeType(const std::string& code,
                                                                                      int64_t type) {
  auto page = CMViewController::create<YRKStockNewsViewController>();
  page->setCode(code);
  page->setType(type);
  return page;
}

void YRKStockNewsViewController::setType(int64_t type) {
  type_ = type;
  setTitle(type_ == 1 ? "研报" : "个股资讯");
}

// Every key is optional: one that is missing or of the wrong type leaves its field as it was. The
// type goes through setType so that the title follows it.
void YRKStockNewsViewController::applyJumpArguments(const fnd::Value& arguments) {
  if (!arguments.isDictionary()) return;
  if (arguments["code"].isString()) setCode(arguments["code"].stringValue());
  if (arguments["type"].isNumber()) setType(arguments["type"].intValue());
  if (arguments["stockType"].isNumber()) setStockType(int32_t(arguments["stockType"].intValue()));
  if (arguments["marketType"].isNumber()) setMarektType(int32_t(arguments["marketType"].intValue()));
}

void YRKStockNewsViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  // Set here as well as in setType, so a page whose type is never set still has a title, and
  // whichever runs last leaves the title matching type_.
  setTitle(type_ == 1 ? "研报" : "个股资讯");
  setShowNav(true);
  // request uses this object without a null check, so it must exist before the first load.
  httpRequest_ = std::make_shared<YRKHTTPDataRequest>();
}

void YRKStockNewsViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  SNV::CNI::setBackBtn(*this);
  const gfx::Rect b = view()->bounds();
  tableView_ = std::make_shared<ui::TableView>(b, ui::TableViewStyle::Plain);
  tableView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  tableView_->setSeparatorColor(gfx::Color::clear());
  tableView_->setBackgroundColor(matrixThemeColor(20));
  // Stays hidden until there is something to show: loadStockNewsList reveals it for a cached page,
  // answered for a fresh one.
  tableView_->setHidden(true);
  auto self = sharedAs<YRKStockNewsViewController>();
  tableView_->setDataSource(self);
  tableView_->setTableDelegate(self);
  view()->addSubview(tableView_);

  refreshBtn_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  refreshBtn_->setFrame({0, 0, b.width(), std::max(0.0, b.height() - 100)});
  // The page is built at the screen's height and then fitted under the navigation bar.
  refreshBtn_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  refreshBtn_->setTitle(kReload);
  refreshBtn_->setTitleColor(gfx::Color::darkGray());
  refreshBtn_->setBackgroundColor(gfx::Color::clear());
  refreshBtn_->setHidden(true);
  // The page owns the button, so a strong pointer in its callback would form a cycle and the page
  // would never be freed.
  std::weak_ptr<YRKStockNewsViewController> weak = self;
  refreshBtn_->addTarget(
      [weak](ui::Control&, const ui::Event*) {
        if (auto page = weak.lock()) page->loadStockNewsList();
      },
      ui::ControlEvents::TouchUpInside);
  view()->addSubview(refreshBtn_);

  auto spinner = std::make_shared<ui::ActivityIndicator>(ui::ActivityIndicatorStyle::Gray);
  spinner->setFrame({b.width() / 2 - 20, b.height() / 3, 40, 40});
  spinner->setHidden(true);
  progress_ = spinner;
  view()->addSubview(progress_);
  attachThemeChangeCallback(
      [weak](const fnd::Value&) {
        if (auto page = weak.lock())
          if (page->tableView_) page->tableView_->setBackgroundColor(matrixThemeColor(20));
      },
      "stocknewstable");
}

void YRKStockNewsViewController::viewWillAppear(bool animated) {
  YRKStockBaseViewController::viewWillAppear(animated);
  if (tableView_) tableView_->reloadData();
  // Loads only while the list is empty. Coming back from an article keeps the pages already read,
  // and a page whose first load failed tries again when it next appears.
  if (listArray_.empty()) loadStockNewsList();
}

std::string YRKStockNewsViewController::base() const {
  // A server set on the page wins over the configured one. Trailing slashes are cut because the
  // paths joined to it begin with one.
  std::string b = newsServer_.empty() ? YRKConfiguredServer("NewsWebServer") : newsServer_;
  while (!b.empty() && b.back() == '/') b.pop_back();
  return b;
}

std::string YRKStockNewsViewController::firstPageAddress(const std::string& base, const std::string& code,
                                                         int64_t type, int32_t stockType, int32_t marketType) {
  const std::string p = CMNewsExtendObject::getUrlByCode(code);
  const std::string f = CMNewsExtendObject::getFundUrlByCode(code);
  // A code without path has no list.
  auto with = [](const std::string& head, const std::string& path, const char* tail) {
    return path.empty() ? std::string() : head + path + tail;
  };
  switch (type) {
    case 1: return with(base + "/wap/data/ipad/stock/", p, "/yjbg/1.json");
    case 2: return with(base + "/wap/data/ipad/stock/", p, "list/1.json");
    case 0:
      // The order matters, since stockType 0 appears twice: 0 with marketType 8 is taken here as a
      // sector, and 0 with another market falls through to the last return. Type 10 goes to the
      // fund folder, which uses the fund path f instead of p, and type 1 goes to gsgg.
      if (stockType == 0 && marketType == 8) return with(base + "/wap/data/ipad/sector/", p, "/list/1.json");
      if (stockType == 2 || stockType == 11 || stockType == 10) return with(base + "/wap/data/ipad/fund/", f, "/jjgg/1.json");
      if (stockType != 0) return with(base + "/wap/data/ipad/stock/", p, "/gsgg/1.json");
      // An index of another market lists its own news.
      return with(base + "/wap/data/ipad/stock/", p, "list/1.json");
    default: return {};
  }
}

std::string YRKStockNewsViewController::getURL() const {
  return firstPageAddress(base(), code_, type_, stockType_, marektType_);
}

void YRKStockNewsViewController::loadStockNewsList() {
  currentPage_ = getURL();
  if (type_ == 2) {
    // A cached page only bridges the wait. The request below goes out in either case, and its
    // answer replaces this list because it is for a first page.
    const fnd::Value cached = CMNewsExtendObject::cachedPages()[code_];
    if (auto page = cached.objectAs<MRDWebStockNewsParse>()) {
      const auto items = SNV::itemsOf(*page);
      if (!items.empty()) {
        // The paging addresses are carried by the items themselves; the first item's are used for
        // the whole page.
        lastPage_ = SNV::text(items.front()->lastPage());
        nextPage_ = SNV::text(items.front()->nextPage());
        canLoadMore_ = currentPage_ != lastPage_;
        // In place of the list, not after it: the reload button loads the first page again
        // over a list that may already hold this cached page.
        listArray_ = items;
        if (tableView_) tableView_->setHidden(false);
      }
      if (tableView_) tableView_->reloadData();
    } else {
      // Drops the items of an earlier load. The empty list also makes request show the spinner.
      listArray_.clear();
    }
  }
  request(currentPage_, false);
}

void YRKStockNewsViewController::loadMoreStockNewsList() {
  // The page holds whether a page is on its way: the row's own flag stays set on a row that was
  // off screen when the answer came, and paging would stop there.
  if (!canLoadMore_ || loadingMore_) return;
  // Set before the request goes out, because scrolling calls this method many times while the
  // answer is on its way.
  loadingMore_ = true;
  auto more = moreCell();
  if (more) {
    more->setMoreText("正在加载");
    more->startActivityView();
    more->setLoadingMoreFlag(true);
  }
  currentPage_ = nextPage_;
  request(currentPage_, true);
}

// Searches only the rows on screen, by the tag cellForRowAtIndexPath sets. Null is normal when the
// paging row is scrolled away, and that method then sets up the row from loadingMore_ once it
// returns.
std::shared_ptr<CMPullMoreCell> YRKStockNewsViewController::moreCell() const {
  if (!tableView_) return nullptr;
  for (const auto& cell : tableView_->visibleCells())
    if (cell && cell->tag() == kMoreTag) return std::dynamic_pointer_cast<CMPullMoreCell>(cell);
  return nullptr;
}

void YRKStockNewsViewController::request(const std::string& address, bool nextPage) {
  // The host is added to a copy. answered gets the address as it was passed in, so a next page
  // "/x/2.json" is compared with lastPage_ in the server's own form.
  std::string url = address;
  // A page the server names without its host lies on the news server.
  if (!url.empty() && url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0)
    url = base() + (url.front() == '/' ? "" : "/") + url;
  // Only an empty list gets the spinner; paging shows its progress in the last row instead.
  if (listArray_.empty() && progress_) {
    progress_->setHidden(false);
    if (auto spinner = std::dynamic_pointer_cast<ui::ActivityIndicator>(progress_)) spinner->startAnimating();
  }
  // The class named here is the one answered expects; a response of another class is handled there
  // as a failed load.
  const fnd::Value descriptor =
      YRKWebMarketDataInterface::makeRequestNormalDataRequestMethodPostDataRspClass(url, 0, std::nullopt, "MRDWebStockNewsParse");
  std::weak_ptr<YRKStockNewsViewController> weak = sharedAs<YRKStockNewsViewController>();
  httpRequest_->sendRequestCompletionSuccessFailure(
      descriptor,
      [weak, nextPage](const fnd::Value&) {
        auto self = weak.lock();
        if (!self) return;
        // Only the end of a paging request clears the flag. A first page that arrives meanwhile
        // leaves it set, so the same next page is not asked for twice.
        if (nextPage) self->loadingMore_ = false;
        if (auto more = self->moreCell()) {
          more->setMoreText("全部加载完了!");
          more->endActivityView();
          more->setLoadingMoreFlag(false);
        }
        // Needed besides the hiding in answered, which returns early on a response that is no news
        // list and leaves the spinner as it is.
        if (self->listArray_.empty() && self->progress_) self->progress_->setHidden(true);
      },
      // Judged by the page it answers, not by the page asked last: a tap on the paging row of the
      // cached first page may go out before the fresh first page is in.
      [weak, asked = address](const fnd::Value& response) {
        if (auto self = weak.lock()) self->answered(response, asked);
      },
      [weak](const fnd::Value&) {
        // A failure keeps the rows already loaded and only offers the reload button, which starts
        // again from the first page.
        auto self = weak.lock();
        if (self && self->refreshBtn_) self->refreshBtn_->setHidden(false);
      });
}

void YRKStockNewsViewController::answered(const fnd::Value& response, const std::string& asked) {
  auto page = response.objectAs<MRDWebStockNewsParse>();
  if (!page) {
    // Not a news list: as a failed load.
    if (refreshBtn_) refreshBtn_->setHidden(false);
    return;
  }
  const auto items = SNV::itemsOf(*page);
  if (SNV::isFirstPage(asked)) {
    // Kept for type 2 only, the one type for which loadStockNewsList reads the cache.
    if (type_ == 2 && !code_.empty()) CMNewsExtendObject::storeFirstPage(code_, response);
    // A first page replaces the list and later pages are appended: 20 items and a next page of 20
    // make 40, and a reload brings it back to 20.
    listArray_.clear();
  }
  if (!items.empty()) {
    lastPage_ = SNV::text(items.front()->lastPage());
    nextPage_ = SNV::text(items.front()->nextPage());
    // Paging ends at the page the server names as last, or when no next address is given, since
    // there would be nothing to request.
    canLoadMore_ = asked != lastPage_ && !nextPage_.empty();
    listArray_.insert(listArray_.end(), items.begin(), items.end());
  } else if (SNV::isFirstPage(asked)) {
    // An empty first page brings no paging addresses, so those of an earlier list must not keep
    // paging alive.
    canLoadMore_ = false;
  }
  if (progress_) progress_->setHidden(true);
  if (tableView_) {
    tableView_->setHidden(false);
    tableView_->reloadData();
  }
  // The button may still be showing from an earlier failed load.
  if (refreshBtn_) refreshBtn_->setHidden(true);
}

int64_t YRKStockNewsViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  // There is one row beyond the items: 20 items give 21 rows, the last for paging. An empty list
  // gives a single row for the empty view, which heightForRowAtIndexPath makes as tall as the
  // page.
  return listArray_.empty() ? 1 : int64_t(listArray_.size()) + 1;
}

std::optional<double> YRKStockNewsViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  if (listArray_.empty()) return view()->bounds().height();
  return size_t(ip.row) < listArray_.size() ? kRowHeight : kMoreHeight;
}

ui::TableViewCellPtr YRKStockNewsViewController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  const double width = table.bounds().width();
  if (listArray_.empty()) {
    // Each of the three row kinds has its own reuse identifier, so a reused cell already has the
    // right class and subviews.
    auto cell = table.dequeueReusableCellWithIdentifier("nonewsstockdatatransactioncell");
    if (!cell) {
      cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "nonewsstockdatatransactioncell");
      cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
      cell->setBackgroundColor(gfx::Color::clear());
      auto empty = std::make_shared<ErrorView>(gfx::Rect{0, 0, width, SNV::screenHeight() - SNV::kStatusBarHeight - 44 - 30});
      empty->setTag(kEmptyTag);
      empty->showErrorImage(false);
      empty->setTipText("");
      cell->contentView()->addSubview(empty);
    }
    // Set on reused cells too, so the empty view follows a theme change.
    if (auto empty = cell->contentView()->viewWithTag(kEmptyTag)) empty->setBackgroundColor(matrixThemeColor(20));
    return cell;
  }
  const size_t row = size_t(ip.row);
  // With 20 items, row 20 is the paging row. Returning here keeps the index into listArray_ below
  // in range.
  if (row >= listArray_.size()) {
    auto cell = std::dynamic_pointer_cast<CMPullMoreCell>(table.dequeueReusableCellWithIdentifier("loadmorenewsstockdataidentifier"));
    if (!cell) cell = std::make_shared<CMPullMoreCell>(ui::TableViewCellStyle::Default, "loadmorenewsstockdataidentifier");
    cell->setTag(kMoreTag);
    cell->setMoreLabelFrame({0, 10, width, 20});
    // The state comes from the page, not from the reused cell, which may carry an older one.
    cell->setLoadingMoreFlag(loadingMore_);
    if (loadingMore_) {
      cell->setMoreText("正在加载");
      cell->startActivityView();
    } else {
      cell->setMoreText(canLoadMore_ ? "更多..." : "全部加载完了!");
      cell->endActivityView();
    }
    cell->setSelectionStyle(canLoadMore_ ? ui::TableViewCellSelectionStyle::Default : ui::TableViewCellSelectionStyle::None);
    return cell;
  }
  const StockNewsData& item = *listArray_[row];
  auto cell = std::dynamic_pointer_cast<CMTransactionNewsCell>(table.dequeueReusableCellWithIdentifier("normalnewsstockcellidentifier"));
  if (!cell) cell = std::make_shared<CMTransactionNewsCell>("normalnewsstockcellidentifier");
  const std::string title = SNV::text(item.title());
  cell->setContentLabelText(title);
  cell->setContentLabelFrame({10, 8, width - 20, gfx::measureText(title, gfx::Font::systemFont(16), {300, 40}).height});
  const std::string time = CMNewsExtendObject::getNewFormatTimeEx(SNV::text(item.time()));
  cell->setTimeLabelText(time);
  cell->setTimeLabelFrame({10, 40, width - 20, 25});
  const std::string tag = SNV::text(item.typeName());
  cell->setContentTagLabelText(tag);
  // Shortens the tag by 7 points per byte of the time text plus 15: a width of 320 and a time of
  // 11 bytes leave 228.
  cell->setContentTagLabelFrame({10, 40, width - 7 * double(time.size()) - 15, 25});
  cell->setContentTagLabelTextColor(tag.find("地雷") != std::string::npos ? gfx::Color::fromRGB(255, 162, 0)
                                                                         : matrixThemeColor(312));
  // The line is looked up by tag first, so a reused cell does not gain a second one. Frame and
  // colour are set every time, as width and theme may have changed.
  auto line = cell->contentView()->viewWithTag(101);
  if (!line) {
    line = std::make_shared<ui::View>();
    line->setTag(101);
    line->setAutoresizingMask(ui::AutoresizingMask::FlexibleTopMargin | ui::AutoresizingMask::FlexibleWidth);
    cell->contentView()->addSubview(line);
  }
  line->setFrame({0, kRowHeight - 0.5, width, 0.5});
  line->setBackgroundColor(matrixThemeColor(311));
  return cell;
}

void YRKStockNewsViewController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  table.deselectRowAtIndexPath(ip, true);
  const size_t row = size_t(ip.row);
  // Must come before the paging test: with an empty list row 0 would pass it and count as a tap on
  // the paging row.
  if (listArray_.empty()) return;
  if (row >= listArray_.size()) {
    loadMoreStockNewsList();
    return;
  }
  auto article = YRKPageJumpServices::shared().makePage(
      "NewsDetailViewController",
      fnd::Value::dictionary({{"navigatonName", code_}, {"currentUrl", SNV::text(listArray_[row]->url())}}));
  auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
  // Either pointer may be null, and the tap then does nothing beyond the deselection.
  if (article && nav) nav->pushViewController(article, true);
}

void YRKStockNewsViewController::scrollViewDidScroll(ui::ScrollView& scrollView) {
  const double visible = SNV::screenHeight() - SNV::kStatusBarHeight - 44;
  // Starts 20 points past the end. On a screen 667 high, 603 are visible, so content of 2000 ends
  // at offset 1397 and loading starts beyond 1417. Content shorter than the visible height passes
  // the test already at offset 0, and canLoadMore_ alone then decides.
  if (scrollView.contentOffset().y - (scrollView.contentSize().height - visible) > 20) loadMoreStockNewsList();
}

void registerStockNewsPage(fnd::ClassRegistry& registry) {
  registerPageClass<YRKStockNewsViewController, YRKStockBaseViewController>(registry);
}

}  // namespace yrk
