/*
 * Builds one news panel whose source depends on functionId_: a paged JSON list for 4, a web page
 * for 5 and 6, nothing for other ids. _requestComm() loads the first page or settles the web
 * address, and the browser is then reloaded and asks this view for rows, cells, heights or the web
 * page. loadMore() appends further pages through _requestMoreComm(), guarded by loadingMore_.
 * Section 1 has one row per item plus a loading row at index count(), and the row, cell, height
 * and tap methods share that layout, so they have to change together. Replies hold the view
 * weakly, so one that arrives late does nothing to it.
 */
#include "MarketExtendNewsView.h"

#include "AdvertisementConfig.h"
#include "AdvertisementView.h"
#include "CMNewsADTableViewCell.h"
#include "CMNewsTableViewCells.h"
#include "DetailNewsDataItem.h"
#include "MRDWebJPZXResult.h"
#include "NewsDataRequest.h"
#include "NewsViewServices.h"
#include "UIKit/Screen.h"
#include "YRKHTTPDataRequest.h"
#include "YRKTokenLinks.h"
#include "YRKWebMarketResponseDataBase.h"

namespace yrk {

namespace MarketExtendNewsView_detail {

namespace M = NewsCellMetrics;

// Callers may leave out any callback: an empty one is skipped here instead of being invoked, which
// would throw.
void call(const MarketExtendNewsView::Callback& callback, const fnd::Value& value = fnd::Value()) {
  if (callback) callback(value);
}

// Looks at the last four characters only, with no dot required, and is case-sensitive. An address
// with a query after "json" does not match.
bool endsWithJson(const std::string& url) { return url.size() >= 4 && url.compare(url.size() - 4, 4, "json") == 0; }

// Puts a comma before each code except the first, so {"A", "B"} gives "A,B". An empty list gives
// "", which _requestComm() takes as having nothing to add.
std::string joined(const std::vector<std::string>& codes) {
  std::string out;
  for (const auto& code : codes) out += (out.empty() ? "" : ",") + code;
  return out;
}

}  // namespace MarketExtendNewsView_detail

namespace MEND = MarketExtendNewsView_detail;

// The id and address are set once the view exists. init() reads neither of them, so it does not
// matter that they come later, but they must be set before the first request.
std::shared_ptr<MarketExtendNewsView> MarketExtendNewsView::create(const gfx::Rect& frame, int64_t functionId,
                                                                   const std::string& requestUrl) {
  auto view = CMView::create<MarketExtendNewsView>(frame);
  view->setFunctionId(functionId);
  view->setRequestUrl(requestUrl);
  return view;
}

// The request object is made here and not in init(), so the destructor can use it without a null
// check.
MarketExtendNewsView::MarketExtendNewsView(const gfx::Rect& frame)
    : CMView(frame), httpRequest_(YRKDataRequest::create<YRKHTTPDataRequest>()) {
  setBackgroundColor(kBackground);
}

// Pending requests are dropped first. The browser can outlive this view if someone else holds it,
// so it is detached from its delegate and data source. It is null when init() never ran.
MarketExtendNewsView::~MarketExtendNewsView() {
  httpRequest_->clearAllRequest();
  if (pageBrowseView_) {
    pageBrowseView_->setPageDelegate(nullptr);
    pageBrowseView_->setDataSource(nullptr);
  }
}

// Setting up the browser needs a shared pointer to this view, which does not exist yet in the
// constructor, so that work is done here.
void MarketExtendNewsView::init() {
  CMView::init();
  adConfig_ = AdvertisementConfig::initWithPcode(kAdvertSlot);
  if (adConfig_ && adConfig_->isAdvertismentViewShow()) {
    const gfx::Size first = adConfig_->advertimentFirstPicSize();
    // Scales the first picture to the screen width and keeps its proportions: 640 by 100 on a
    // screen 320 wide gives 50. A width of zero gives height 0 and avoids a division by zero.
    advHeight_ = first.width > 0 ? first.height * ui::Screen::main().bounds().width() / first.width : 0;
  }
  pageBrowseView_ = YRKPageBrowseView::create(bounds());
  pageBrowseView_->setIsSegmentShow(false);
  auto self = sharedAs<MarketExtendNewsView>();
  pageBrowseView_->setPageDelegate(self);
  pageBrowseView_->setDataSource(self);
  addSubview(pageBrowseView_);
}

// Keeps the address twice: givenUrl_ stays as it was passed in, while requestUrl_ may get stock
// codes added by _requestComm() for function 5.
void MarketExtendNewsView::setRequestUrl(std::string url) {
  givenUrl_ = url;
  requestUrl_ = std::move(url);
}

bool MarketExtendNewsView::showsAdvert() const { return adConfig_ && adConfig_->isAdvertismentViewShow(); }

std::string MarketExtendNewsView::webAddress() const { return requestUrl_; }

// Loads the first page and then redraws. The caller's success runs before the reload, and the weak
// pointer is locked only after it, so a caller that lets go of the panel inside success is handled
// too.
void MarketExtendNewsView::requestMarketExtendNews(Callback success, Callback failure, Callback completion) {
  std::weak_ptr<MarketExtendNewsView> weak = sharedAs<MarketExtendNewsView>();
  _requestComm(
      [weak, success](const fnd::Value& v) {
        MEND::call(success, v);
        if (auto self = weak.lock()) self->pageBrowseView_->reloadDataWithPage(0);
      },
      failure, completion);
}

// Does the loading for the first request and for pull-to-refresh. Functions 5 and 6 answer before
// this returns, through success or failure, and do not use completion. Function 4 answers later,
// when its request ends. Other ids call nothing back.
void MarketExtendNewsView::_requestComm(Callback success, Callback failure, Callback completion) {
  switch (functionId_) {
    case 5:
    case 6: {
      if (givenUrl_.empty()) return MEND::call(failure, NewsDataRequest::kNoWebView);
      // Starts again from the given address at each load, so codes added by an earlier load do not
      // pile up.
      requestUrl_ = givenUrl_;
      if (functionId_ == 5) {
        const std::string codes = MEND::joined(NewsDataRequest::sharedInstance().browsedCodes());
        // With codes "A,B", an address that already has "x=1" in it gets "&code=A,B", and one
        // without any "=" gets "?code=A,B". With no browsed stocks, or a host that does not pass
        // the check, the address stays as given.
        if (!codes.empty() && YRKTokenLinks::mayCarryToken(givenUrl_, YRKTokenLinks::tokenHosts()))
          requestUrl_ += (givenUrl_.find('=') != std::string::npos ? "&code=" : "?code=") + codes;
      }
      MEND::call(success, NewsDataRequest::kWebView);
      return;
    }
    case 4: {
      std::weak_ptr<MarketExtendNewsView> weak = sharedAs<MarketExtendNewsView>();
      // The reply works with this copy, so the list records the address that was really asked for
      // even if setRequestUrl() is called in the meantime.
      const std::string url = requestUrl_;
      httpRequest_->sendRequestCompletionSuccessFailure(
          YRKHTTPDataRequest::mappingDownloadJson(fnd::Value(), url, "MRDWebJPZXResult"), completion,
          [weak, url, success](const fnd::Value& reply) {
            auto self = weak.lock();
            auto result = reply.objectAs<MRDWebJPZXResult>();
            // A reply without an item array leaves the shown list as it was, and success is not
            // called.
            if (!self || !result || !result->jpzxResultsList().isArray()) return;
            self->marketNewsList_->setRequestUrl(url);
            // The header is replaced on each reply, by an empty dictionary if none came, so an old
            // header does not stay beside new items.
            self->marketNewsList_->setHeader(result->jpzxheaderDic().isDictionary() ? result->jpzxheaderDic()
                                                                                     : fnd::Value::dictionary());
            self->marketNewsList_->setItems(result->jpzxResultsList().copy());
            MEND::call(success, result->jpzxResultsList());
          },
          failure);
      return;
    }
    default:
      return;
  }
}

// Same request as function 4 in _requestComm(), but for the address the list gives for its next
// page. requestUrl_ is left alone, so a later refresh starts at the first page again.
void MarketExtendNewsView::_requestMoreComm(Callback success, Callback failure, Callback completion) {
  const std::string url = marketNewsList_->getMoreDataUrlWithNavigationIndex(1);
  std::weak_ptr<MarketExtendNewsView> weak = sharedAs<MarketExtendNewsView>();
  httpRequest_->sendRequestCompletionSuccessFailure(
      YRKHTTPDataRequest::mappingDownloadJson(fnd::Value(), url, "MRDWebJPZXResult"), completion,
      [weak, url, success](const fnd::Value& reply) {
        auto self = weak.lock();
        auto result = reply.objectAs<MRDWebJPZXResult>();
        if (!self || !result || !result->jpzxResultsList().isArray()) return;
        // Moves the list on to the page just received. Without this the next call would work out
        // its address from the earlier page.
        self->marketNewsList_->setRequestUrl(url);
        self->marketNewsList_->setHeader(result->jpzxheaderDic().isDictionary() ? result->jpzxheaderDic()
                                                                                 : fnd::Value::dictionary());
        fnd::Value all = self->marketNewsList_->items();
        all.appendAll(result->jpzxResultsList());
        // Passes on the items of the new page only, not the whole list.
        MEND::call(success, result->jpzxResultsList());
      },
      failure);
}

// Can be called at any time: it returns without a request for other functions, while the loading
// row is not on screen, when the list is complete, or while a page is on its way.
void MarketExtendNewsView::loadMore() {
  auto page = pageBrowseView_->colViewWithPage(0);
  if (!page || !page->tableview() || functionId_ != 4) return;
  // The loading row follows the last item, so with 20 items in rows 0 to 19 it is row 20 of
  // section 1. The lookup gives null for a row that is not visible.
  auto cell = std::dynamic_pointer_cast<CMLoadingMoreTableViewCell>(
      page->tableview()->cellForRowAtIndexPath({1, static_cast<int64_t>(marketNewsList_->count())}));
  if (!cell) return;
  if (marketNewsList_->isAllLoadWithNavigationIndex(1)) {
    cell->endLoading();
    return;
  }
  // A second drag or tap while the page is on its way would add its items twice.
  if (loadingMore_) return;
  // Set before the request goes out, so that a second call is turned away, and cleared in the
  // completion below.
  loadingMore_ = true;
  cell->beginLoading();
  std::weak_ptr<MarketExtendNewsView> weak = sharedAs<MarketExtendNewsView>();
  _requestMoreComm(
      [weak](const fnd::Value&) {
        if (auto self = weak.lock()) self->pageBrowseView_->reloadVisiblePageData();
      },
      {},
      [weak](const fnd::Value&) {
        auto self = weak.lock();
        if (!self) return;
        // Cleared before the row is looked up, because the lookup may find nothing if the user has
        // scrolled away. Clearing it later would then block further pages.
        self->loadingMore_ = false;
        auto page = self->pageBrowseView_->colViewWithPage(0);
        // The row is looked up afresh, since new items move it down: after 20 more items it is row
        // 40 and no longer row 20. The cell found before the request may show something else by
        // now.
        auto shown = page && page->tableview()
                         ? std::dynamic_pointer_cast<CMLoadingMoreTableViewCell>(page->tableview()->cellForRowAtIndexPath(
                               {1, static_cast<int64_t>(self->marketNewsList_->count())}))
                         : nullptr;
        if (!shown) return;
        if (self->marketNewsList_->isAllLoadWithNavigationIndex(1))
          shown->endLoading();
        else
          shown->stopLoading();
      });
}

// ---- page browser ----

YRKPageBrowseDataSourceResponse MarketExtendNewsView::pageBrowseDataSourceResponds() const { return {true, true, true}; }

YRKPageBrowseDelegateResponse MarketExtendNewsView::pageBrowseDelegateResponds() const {
  // These flags go with the overrides in this class. An added or removed delegate method needs its
  // flag changed too.
  YRKPageBrowseDelegateResponse r;
  r.funcHeightForColView = r.funcHeightForRow = r.funcHeightForHeader = r.funcColView = r.funcDidSelectRow = true;
  r.funcRefresh = r.funcIsRefresh = r.funcIsLoading = r.funcURlRequest = r.funcScrollEvents = true;
  return r;
}

// Section 0 has one row when there are pictures or an advertisement. Section 1 has the items and
// the loading row, so 20 items give 21 rows, while an empty list gives none and shows no loading
// row either.
int64_t MarketExtendNewsView::pageBrowseViewNumberOfRowsInSection(YRKPageBrowseView&, int64_t section, int64_t) {
  if (functionId_ != 4) return 0;
  if (section == 0) return marketNewsList_->newsTodayHead().count() > 0 || showsAdvert() ? 1 : 0;
  const int64_t count = static_cast<int64_t>(marketNewsList_->count());
  return count > 0 ? count + 1 : 0;
}

// Chooses the cell by the same tests as the row count and height methods: pictures before the
// advertisement in section 0, items before the loading row in section 1.
ui::TableViewCellPtr MarketExtendNewsView::pageBrowseViewCellForRowAtIndexPath(YRKPageBrowseView&, ui::TableView& table,
                                                                               const YRKPageIndexPath& indexPath) {
  // Becomes part of the reuse identifiers, so cells are reused within one browser page and not
  // across pages.
  const std::string page = std::to_string(indexPath.page);
  if (functionId_ != 4) {
    auto cell = table.dequeueReusableCellWithIdentifier("NullCell");
    return cell ? cell : std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "NullCell");
  }
  if (indexPath.section == 0) {
    const fnd::Value head = marketNewsList_->newsTodayHead();
    if (head.count() > 0) {
      auto cell = CMNewsTableViewCellBase::reusableCellWithIdentifier<CMNewsADTableViewCell>(
          "CMNewsADTableViewCell" + page, table, ui::TableViewCellStyle::Default);
      // The handler captures nothing, as openNewsItem() is static, so a cell does not keep this
      // view alive. Pictures are opened without being marked read.
      cell->setDidClickAdPage([](const std::shared_ptr<DetailNewsDataItem>& item) { openNewsItem(item, false); });
      cell->renderCellWithData(head);
      return cell;
    }
    // Copied to a local so that the lambda holds a number and not a pointer to this view.
    const double height = advHeight_;
    return CMNewsTableViewCellBase::reusableCellWithIdentifier<CMNewsTableViewCellBase>(
        "CMAdverNewsTableViewCell" + page, table, ui::TableViewCellStyle::Default, [height](ui::TableViewCell& cell) {
          auto config = AdvertisementConfig::initWithPcode(kAdvertSlot);
          auto advert = AdvertisementView::viewWithFrame({0, 0, ui::Screen::main().bounds().width(), height}, config);
          cell.contentView()->addSubview(advert);
        });
  }
  const size_t row = static_cast<size_t>(indexPath.row);
  if (row >= marketNewsList_->count()) {
    auto loading = CMNewsTableViewCellBase::reusableCellWithIdentifier<CMLoadingMoreTableViewCell>(
        "CMLoadingMoreTableViewCell" + page, table, ui::TableViewCellStyle::Default);
    // A complete list says so on its loading row, however the row came back on screen; a row
    // drawn again (or a reused one) shows whether a page is on its way.
    if (marketNewsList_->isAllLoadWithNavigationIndex(1))
      loading->endLoading();
    else if (loadingMore_)
      loading->beginLoading();
    else
      loading->stopLoading();
    return loading;
  }
  auto cell = CMNewsTableViewCellBase::reusableCellWithIdentifier<CMNewsCommonTableViewCell>(
      "CMNewsCommonTableViewCell" + page, table, ui::TableViewCellStyle::Default, [](ui::TableViewCell& made) {
        const double w = ui::Screen::main().bounds().width();
        // A hairline that starts 10 from the left and runs to the right edge. Its top at 94.5 plus
        // 0.5 ends at 95, the bottom of an item row, so a change of the row height has to move it
        // too.
        auto line = std::make_shared<ui::View>(gfx::Rect{10, 94.5, w - 10, 0.5});
        line->setBackgroundColor(gfx::Color::fromRGB(208, 213, 218));
        made.contentView()->addSubview(line);
      });
  cell->renderCellWithData(marketNewsList_->items().at(row));
  return cell;
}

double MarketExtendNewsView::pageBrowseViewHeightForColViewInPage(YRKPageBrowseView&, int64_t) { return bounds().height(); }

// Section 0 makes the same choice as the cell method: the fixed picture height if the header has
// pictures, else the advertisement height worked out in init().
double MarketExtendNewsView::pageBrowseViewHeightForRowAtIndexPath(YRKPageBrowseView&, const YRKPageIndexPath& indexPath) {
  if (functionId_ != 4) return 0;
  if (indexPath.section == 0) return marketNewsList_->newsTodayHead().count() > 0 ? kPictureRowHeight : advHeight_;
  return static_cast<size_t>(indexPath.row) >= marketNewsList_->count() ? CMLoadingMoreTableViewCell::kRowHeight
                                                                         : CMNewsCommonTableViewCell::kRowHeight;
}

// Type 1 is used for the web page and type 2 for the table. The web page loads requestUrl_, so
// _requestComm() has to run first if the address should carry the stock codes.
YRKPageBrowseColViewPtr MarketExtendNewsView::colViewInPageBrowseView(YRKPageBrowseView&, int64_t) {
  if (functionId_ == 5 || functionId_ == 6) {
    auto web = YRKPageBrowseColView::viewWithType(1, ui::TableViewStyle::Plain);
    web->loadWebPage(requestUrl_);
    if (web->webView()) web->webView()->setBackgroundColor(kBackground);
    return web;
  }
  auto table = YRKPageBrowseColView::viewWithType(2, ui::TableViewStyle::Plain);
  table->tableview()->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  table->tableview()->setSeparatorInset({});
  table->tableview()->setBackgroundColor(kBackground);
  return table;
}

void MarketExtendNewsView::pageBrowseViewTableViewDidSelectRowAtIndexPath(YRKPageBrowseView& browser, ui::TableView&,
                                                                          const YRKPageIndexPath& indexPath) {
  // Section 0 is ignored here because its pictures report their own clicks through the handler set
  // on the cell.
  if (functionId_ != 4 || indexPath.section == 0) return;
  const size_t row = static_cast<size_t>(indexPath.row);
  if (row >= marketNewsList_->count()) {
    if (!marketNewsList_->isAllLoadWithNavigationIndex(1)) loadMore();
    return;
  }
  openNewsItem(marketNewsList_->newsDetailFromArryAtIndex(row), true);
  // Drawn again after openNewsItem(), which may have just marked the item as read.
  browser.reloadRow(indexPath.row, 1, indexPath.page);
}

// Static, so that the carousel handler can use it without a view. It counts the item first and
// then opens it by the kind of address. Each service is optional, and a missing one just skips its
// step.
void MarketExtendNewsView::openNewsItem(const std::shared_ptr<DetailNewsDataItem>& item, bool markRead,
                                        const std::string& name) {
  if (!item) return;
  namespace M = NewsCellMetrics;
  auto& services = NewsViewServices::shared();
  const int64_t countId = YRKWebMarketResponseDataBase::integerOf(item->countId());
  const std::string id = M::textOf(item->Id());
  // An item without a count id names no feature to count (operation 0 would be recorded).
  if (countId > 0 && services.countOperation) services.countOperation(countId, id);
  const std::string url = M::textOf(item->url());
  // An address ending in "json" goes to the article screen and any other non-empty one to openUrl.
  // Only the article branch marks an item read, whatever markRead says for the rest.
  if (MEND::endsWithJson(url)) {
    if (markRead) NewsDataRequest::sharedInstance().markRead(id);
    if (services.openArticle)
      services.openArticle(id, M::textOf(item->summary()), url, name, M::textOf(item->advTypeShare()));
  } else if (!url.empty() && services.openUrl) {
    services.openUrl(url);
  }
}

// Reloads through _requestComm() directly. The browser is held weakly because the reply can come
// after it is gone. For function 4 the completion ends the refresh header whether or not the reply
// had usable items.
void MarketExtendNewsView::pageBrowseViewRefreshHeaderInPage(YRKPageBrowseView& browser, int64_t page) {
  std::weak_ptr<YRKPageBrowseView> weakBrowser = browser.sharedAs<YRKPageBrowseView>();
  _requestComm(
      [weakBrowser](const fnd::Value&) {
        if (auto b = weakBrowser.lock()) b->reloadDataWithPage(0);
      },
      {},
      [weakBrowser, page](const fnd::Value&) {
        if (auto b = weakBrowser.lock()) b->endRefreshWithPage(page);
      });
  // Web pages end their refresh when their load ends.
}

// Gives an address only for the web functions. An empty optional tells the browser that there is
// no request for this page.
std::optional<std::string> MarketExtendNewsView::urlRequestAtPage(YRKPageBrowseView&, int64_t) {
  if ((functionId_ == 5 || functionId_ == 6) && !requestUrl_.empty()) return requestUrl_;
  return std::nullopt;
}

void MarketExtendNewsView::pageBrowseScrollViewDidEndDragging(ui::ScrollView& view, bool) {
  // The scroll event may come from something other than a table, such as a web page, and there is
  // nothing to page there.
  auto* table = dynamic_cast<ui::TableView*>(&view);
  if (!table) return;
  // True once the table is pulled past its end: with content 2000 high in a frame of 600, beyond
  // offset 1400. If the content is shorter than the frame the limit is negative, so a drag that
  // ends at offset 0 counts as well.
  if (view.contentOffset().y > view.contentSize().height - view.frame().height()) loadMore();
}

}  // namespace yrk
