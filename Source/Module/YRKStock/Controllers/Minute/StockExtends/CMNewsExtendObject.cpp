/*
 * Loads one security's list of items page by page from the news server and presents it as table
 * rows. A load works out the first address from type, code and stock item, shows a cached first
 * page if there is one, and still sends the request. The reply goes through answered(), which
 * replaces the list for a first page or extends it for a later one, then notes where the next page
 * lies. The callbacks then ask the host page to reload, and the table methods rebuild their rows
 * from listArray_, canLoadMore_ and responseType_. Paging depends on a first page having come in,
 * since nextPage_ is read from its items.
 */
#include "CMNewsExtendObject.h"

#include <algorithm>
#include <filesystem>

#include "CMLoadingStatusViews.h"
#include "CMMatrixCellView.h"
#include "CMTransactionNewsCell.h"
#include "CommonFormatFunc.h"
#include "Foundation/KeyedArchiver.h"
#include "Graphics/TextLayout.h"
#include "KeyedArchiver.h"
#include "MRDWebStockNewsParse.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "YRKAppContext.h"
#include "YRKPageJumpServices.h"
#include "YRKProjectContext.h"
#include "YRKWebMarketDataInterface.h"

namespace yrk {

namespace CMNewsExtendObject_detail {

constexpr double kStatusBarHeight = 20;

std::string archivePath(const std::string& key) { return KeyedArchiver::defaultArchiveDirectory() + "/" + key; }

fnd::Value readArchive(const std::string& key) { return fnd::unarchiveValueWithFile(archivePath(key)); }

// The error_code overload keeps a folder that can't be created from throwing. The code is not
// looked at, and the archive is written regardless.
void writeArchive(const std::string& key, const fnd::Value& value) {
  std::error_code ec;
  std::filesystem::create_directories(KeyedArchiver::defaultArchiveDirectory(), ec);
  fnd::archiveRootObject(value, archivePath(key));
}

// Item fields may be absent or of another type; they then read as an empty string, so labels and
// page links need no check of their own.
std::string text(const fnd::Value& v) { return v.isString() ? v.stringValue() : std::string(); }

// Entries that are not StockNewsData are skipped, so the result holds no null pointers and may be
// shorter than the page's array.
std::vector<std::shared_ptr<StockNewsData>> itemsOf(const MRDWebStockNewsParse& page) {
  std::vector<std::shared_ptr<StockNewsData>> items;
  const fnd::Value& list = page.stockNewsArray();
  for (size_t i = 0; i < list.count(); ++i)
    if (auto item = list[i].objectAs<StockNewsData>()) items.push_back(item);
  return items;
}

// A list's first page is the file "1.json" of its folder. A mere "contains 1.json" would also
// take page 11, 21, ... for a first page: it would empty the list and cache that page instead.
bool isFirstPage(const std::string& url) {
  // The query goes first, because a slash inside it would mislead the search for the last path
  // part. "list/1.json?v=2" gives "1.json" and counts as a first page; "list/11.json" gives
  // "11.json" and does not.
  const std::string path = url.substr(0, url.find('?'));
  const size_t slash = path.rfind('/');
  return path.substr(slash == std::string::npos ? 0 : slash + 1) == "1.json";
}

// The empty row takes the screen height less fixed amounts: 667 points give 667 - 20 - 44 - 30 -
// 35 = 538.
double emptyRowHeight() { return ui::Screen::main().bounds().height() - kStatusBarHeight - 44 - 30 - 35; }

}  // namespace CMNewsExtendObject_detail

namespace NED = CMNewsExtendObject_detail;

// httpRequest_ is created here and nowhere else in the class, and request() uses it without a null
// check, so blocks that load must come from this function. The code has to be set before getURL()
// reads it. The address is worked out again at load time, when type and stock item may have
// changed.
std::shared_ptr<CMNewsExtendObject> CMNewsExtendObject::initWithCode(const std::string& code) {
  auto block = std::make_shared<CMNewsExtendObject>();
  block->canLoadMore_ = true;
  block->httpRequest_ = YRKDataRequest::create<YRKHTTPDataRequest>();
  block->setCode(code);
  block->currentPage_ = block->getURL();
  return block;
}

std::string CMNewsExtendObject::getUrlByCode(const std::string& code) {
  // The guard also protects the arithmetic: with fewer than two characters, size() - 2 would wrap
  // around and substr would throw. "SH600100" splits into "SH", its last two digits "00" and
  // "600100".
  if (code.size() < 3) return {};
  return code.substr(0, 2) + "/" + code.substr(code.size() - 2) + "/" + code.substr(2) + "/";
}

std::string CMNewsExtendObject::getFundUrlByCode(const std::string& code) {
  if (code.size() < 3) return {};
  return code.substr(code.size() - 2) + "/" + code.substr(2) + "/";
}

std::string CMNewsExtendObject::base() const {
  // Trailing slashes are cut because the paths added in getURL() and request() bring their own.
  std::string b = newsServer_.empty() ? YRKConfiguredServer("NewsWebServer") : newsServer_;
  while (!b.empty() && b.back() == '/') b.pop_back();
  return b;
}

std::string CMNewsExtendObject::getURL() const {
  const std::string c = code();
  // Without a stock item the type is -1, which matches none of the special cases below, so the
  // plain stock folders are used.
  const int32_t stockType = stockItem() ? stockItem()->stockType() : -1;
  const int32_t market = stockItem() ? stockItem()->marketType() : 0;
  const std::string s = base() + "/wap/data/ipad/stock";
  const std::string t = base() + "/wap/data/ipad/sector";
  const std::string f = base() + "/wap/data/ipad/fund";
  // A missing code path gives no address: nothing would list there.
  auto with = [](const std::string& head, const std::string& path, const char* tail) {
    return path.empty() ? std::string() : head + path + tail;
  };
  switch (type_) {
    case 0:
      if (stockType == 0 && market == 8) return with(t + "/", getUrlByCode(c), "/list/1.json");
      if (stockType == 2 || stockType == 10 || stockType == 11) return with(f + "/", getFundUrlByCode(c), "/jjgg/1.json");
      // This has to follow the market 8 test, which also needs stock type 0. The remaining type 0
      // securities share one list under kind 0, that of SH000001 in "SH/01/000001/", whatever
      // their own code.
      if (stockType == 0) return with(s + "/", getUrlByCode("SH000001"), "list/1.json");
      return with(s + "/", getUrlByCode(c), "/gsgg/1.json");
    case 1:
      return with(s + "/", getUrlByCode(c), "/yjbg/1.json");
    case 2:
      if (stockType == 0 && market == 8) return with(t + "/", getUrlByCode(c), "/list/1.json");
      return with(s + "/", getUrlByCode(c), "list/1.json");
    default:
      return {};
  }
}

// With today "2024-05-06", "2024-05-06 09:30:15" is first cut to "09:30:15", then to two
// characters past the first colon: "09:30". On another day only the year and its dash are dropped,
// giving "05-06 09:30". Text of up to five characters, or with no colon after the cut, comes back
// unchanged.
std::string CMNewsExtendObject::getNewFormatTimeEx(const std::string& t, const std::string& today) {
  if (t.size() <= 5) return t;
  std::string r = t.substr(5);
  const size_t space = t.find(' ');
  if (space != std::string::npos && t.substr(0, space) == today) {
    const size_t next = t.find(' ', space + 1);
    r = t.substr(space + 1, next == std::string::npos ? std::string::npos : next - space - 1);
  }
  const size_t p = r.find(':');
  if (p == std::string::npos) return t;
  const size_t k = r.size() - p;
  if (k >= 3) return r.substr(0, p + 3);
  if (k < 2) return r.substr(0, p == 0 ? 0 : p - 1);
  return r.substr(0, p + 2);
}

std::string CMNewsExtendObject::getNewFormatTimeEx(const std::string& time) {
  return getNewFormatTimeEx(time, CommonFormatFunc::getCurrentDateTimeStr("yyyy-MM-dd"));
}

void CMNewsExtendObject::storeFirstPage(const std::string& code, const fnd::Value& response) {
  fnd::Value pages = cachedPages();
  std::vector<std::string> list = cachedCodes();
  // Only a code not yet listed goes to the front, so age counts from when a code entered the
  // cache, not from its latest use. Its page is replaced either way.
  if (std::find(list.begin(), list.end(), code) == list.end()) list.insert(list.begin(), code);
  pages.set(code, response);
  if (list.size() > kCachedCodes) {
    // The page must be removed while the list still holds its key. Dropping both together keeps
    // the two archives in step.
    pages.remove(list.back());
    list.pop_back();
  }
  fnd::Value stored = fnd::Value::array();
  for (const auto& c : list) stored.append(fnd::Value(c));
  NED::writeArchive(kCodeListKey, stored);
  NED::writeArchive(kCacheKey, pages);
}

fnd::Value CMNewsExtendObject::cachedPages() {
  fnd::Value v = NED::readArchive(kCacheKey);
  // A missing or unusable archive counts as an empty cache, so callers can look up and set codes
  // directly.
  return v.isDictionary() ? v : fnd::Value::dictionary();
}

std::vector<std::string> CMNewsExtendObject::cachedCodes() {
  std::vector<std::string> codes;
  const fnd::Value v = NED::readArchive(kCodeListKey);
  for (size_t i = 0; i < v.count(); ++i)
    if (v[i].isString()) codes.push_back(v[i].stringValue());
  return codes;
}

// Any item of a page would do, as they carry the same links; callers must make sure there is at
// least one. When "2.json" was asked and the last page is also "2.json", canLoadMore_ turns false.
void CMNewsExtendObject::takePageLinks(const std::shared_ptr<StockNewsData>& first, const std::string& asked) {
  lastPage_ = NED::text(first->lastPage());
  nextPage_ = NED::text(first->nextPage());
  canLoadMore_ = asked != lastPage_;
}

void CMNewsExtendObject::loadStockNewsListSuccessFailure(Success success, Failure failure) {
  // Without a code neither callback runs.
  if (code().empty()) return;
  currentPage_ = getURL();
  const fnd::Value cached = cachedPages()[code()];
  if (auto page = cached.objectAs<MRDWebStockNewsParse>()) {
    const auto items = NED::itemsOf(*page);
    if (!items.empty()) {
      takePageLinks(items.front(), currentPage_);
      // Items are appended, which relies on the list being empty on entry: loadData() returns
      // otherwise and pullRefreshContent() clears it first.
      listArray_.insert(listArray_.end(), items.begin(), items.end());
      askReload();
    } else {
      listArray_.clear();
    }
  }
  // Sent even after a cached page was shown, so that the fresh answer can take its place.
  request(std::move(success), std::move(failure));
}

// Finds the cell by the tag set when the row is built. Null is a normal result, for instance when
// the row is scrolled out of view, so callers must test for it.
std::shared_ptr<CMPullMoreCell> CMNewsExtendObject::pagingCell() const {
  auto page = delegate();
  auto table = page ? page->marketTableView() : nullptr;
  if (!table) return nullptr;
  for (const auto& cell : table->visibleCells())
    if (cell && cell->tag() == kPagingTag) return std::dynamic_pointer_cast<CMPullMoreCell>(cell);
  return nullptr;
}

void CMNewsExtendObject::loadMoreStockNewsListSuccessFailure(Success success, Failure failure) {
  auto cell = pagingCell();
  // The loading flag stops a second tap from asking for the same page again while it is on its
  // way, which would append its items twice.
  if (!canLoadMore_ || (cell && cell->loadingMoreFlag())) return;
  if (cell) {
    cell->setMoreText("正在加载");
    cell->startActivityView();
    cell->setLoadingMoreFlag(true);
  }
  // nextPage_ changes only when items arrive, so after a failure another try asks for the same
  // page.
  currentPage_ = nextPage_;
  request(std::move(success), std::move(failure));
}

void CMNewsExtendObject::request(Success success, Failure failure) {
  // The host is added to a local copy. currentPage_ keeps the form the server used in its next
  // link, which takePageLinks() later compares with its last link.
  std::string url = currentPage_;
  // A page named by the server without its host lies on the news server.
  if (!url.empty() && url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0)
    url = base() + (url.front() == '/' ? "" : "/") + url;
  const fnd::Value descriptor = YRKWebMarketDataInterface::makeRequestNormalDataRequestMethodPostDataRspClass(
      url, 0, std::nullopt, "MRDWebStockNewsParse");
  // The handlers hold the block weakly, so a running request does not keep it alive and a late
  // answer finds nothing to update.
  std::weak_ptr<CMNewsExtendObject> weak = sharedAs<CMNewsExtendObject>();
  httpRequest_->sendRequestCompletionSuccessFailure(
      descriptor,
      [weak](const fnd::Value&) {
        auto self = weak.lock();
        if (!self) return;
        // Clearing the flag lets the next page be asked for again. The text set here lasts until
        // the row is next built, when canLoadMore_ decides the wording.
        if (auto cell = self->pagingCell()) {
          cell->setMoreText("全部加载完了!");
          cell->endActivityView();
          cell->setLoadingMoreFlag(false);
        }
      },
      // Judged by the page it answers, not by the page asked last: a tap on the paging row of a
      // cached first page may overtake the fresh first page.
      [weak, success, asked = currentPage_](const fnd::Value& response) {
        if (auto self = weak.lock()) self->answered(response, success, asked);
      },
      [weak, failure](const fnd::Value&) {
        auto self = weak.lock();
        if (!self) return;
        self->responseType_ = 2;
        if (failure) failure();
      });
}

void CMNewsExtendObject::answered(const fnd::Value& response, const Success& success, const std::string& asked) {
  const std::string& pageAsked = asked.empty() ? currentPage_ : asked;
  auto page = response.objectAs<MRDWebStockNewsParse>();
  // A reply of another type changes nothing and runs no callback.
  if (!page) return;
  responseType_ = 0;
  const auto items = NED::itemsOf(*page);
  // An empty first page neither overwrites the cache nor clears the list, so cached items already
  // on screen stay there.
  if (NED::isFirstPage(pageAsked) && !items.empty() && !code().empty()) {
    storeFirstPage(code(), response);
    listArray_.clear();
  }
  if (!items.empty()) {
    takePageLinks(items.front(), pageAsked);
    listArray_.insert(listArray_.end(), items.begin(), items.end());
  }
  if (success) success(items);
}

void CMNewsExtendObject::loadData() {
  if (!listArray_.empty()) return;
  std::weak_ptr<CMNewsExtendObject> weak = sharedAs<CMNewsExtendObject>();
  auto reload = [weak] {
    if (auto self = weak.lock()) self->askReload();
  };
  // Failure reloads too; otherwise the empty row would not get its failure text.
  loadStockNewsListSuccessFailure([reload](const auto&) { reload(); }, reload);
}

// The list is emptied first, or the cached page would be appended to the old items. Success and
// failure both tell the page that the refresh has ended before asking it to reload.
void CMNewsExtendObject::pullRefreshContent() {
  listArray_.clear();
  std::weak_ptr<CMNewsExtendObject> weak = sharedAs<CMNewsExtendObject>();
  auto done = [weak] {
    if (auto self = weak.lock()) {
      self->tellReceived();
      self->askReload();
    }
  };
  loadStockNewsListSuccessFailure([done](const auto&) { done(); }, done);
}

void CMNewsExtendObject::loadMoreData() {
  std::weak_ptr<CMNewsExtendObject> weak = sharedAs<CMNewsExtendObject>();
  auto reload = [weak] {
    if (auto self = weak.lock()) self->askReload();
  };
  loadMoreStockNewsListSuccessFailure([reload](const auto&) { reload(); }, reload);
}

void CMNewsExtendObject::resetExtendContentWithCode(const std::string&) {
  listArray_.clear();
  // The address is built from code(), not from the argument, so code() must already hold the new
  // code.
  currentPage_ = getURL();
}

void CMNewsExtendObject::clearAllData() {
  if (httpRequest_) httpRequest_->clearAllRequest();
}

// With the list empty, the next loadData() loads afresh and sets the addresses again.
void CMNewsExtendObject::onMemoryWarning() {
  CMextendBaseObject::onMemoryWarning();
  listArray_.clear();
  currentPage_.clear();
  lastPage_.clear();
  nextPage_.clear();
}

int64_t CMNewsExtendObject::numberOfRows(int64_t) { return listArray_.empty() ? 1 : int64_t(listArray_.size()) + 1; }

double CMNewsExtendObject::heightForRowAtIndex(const ui::IndexPath& indexPath) {
  // The empty case must be tested first: row 0 of an empty list is not below the item count and
  // would otherwise get the paging row's height.
  if (listArray_.empty()) return NED::emptyRowHeight();
  return size_t(indexPath.row) < listArray_.size() ? kItemHeight : kPagingHeight;
}

ui::TableViewCellPtr CMNewsExtendObject::tableViewCellForRowAtIndex(ui::TableView& table,
                                                                     const ui::IndexPath& indexPath) {
  const double width = table.bounds().width();
  if (listArray_.empty()) {
    auto cell = table.dequeueReusableCellWithIdentifier("nodatatransactioncell");
    if (!cell) {
      cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "nodatatransactioncell");
      cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
      cell->setBackgroundColor(gfx::Color::clear());
    }
    // Dequeued cells may already hold the view, so it is looked up by tag and added once rather
    // than stacked at each reuse.
    auto error = std::dynamic_pointer_cast<ErrorView>(cell->contentView()->viewWithTag(kErrorViewTag));
    if (!error) {
      error = std::make_shared<ErrorView>(
          gfx::Rect{0, 0, width, ui::Screen::main().bounds().height() - NED::kStatusBarHeight - 44 - 30});
      error->setTag(kErrorViewTag);
      cell->contentView()->addSubview(error);
    }
    error->setBackgroundColor(matrixThemeColor(20));
    error->showErrorImage(false);
    error->errorTextTip()->setFrame({10, 30, width - 20, 35});
    // responseType_ is 0 before the first answer as well, so the row stays blank while that
    // request runs.
    error->setTipText(responseType_ != 0 ? "数据请求失败!请刷新" : "");
    return cell;
  }
  const size_t row = size_t(indexPath.row);
  if (row >= listArray_.size()) {
    auto cell = std::dynamic_pointer_cast<CMPullMoreCell>(table.dequeueReusableCellWithIdentifier("loadmoredataidentifier"));
    if (!cell) cell = std::make_shared<CMPullMoreCell>(ui::TableViewCellStyle::Default, "loadmoredataidentifier");
    cell->setTag(kPagingTag);
    cell->setMoreLabelFrame({0, 10, width, 20});
    // While a page is loading the cell keeps its text and spinner; a table reload in that time
    // must not reset them.
    if (!cell->loadingMoreFlag()) {
      cell->setMoreText(canLoadMore_ ? "更多..." : "全部加载完了!");
      cell->endActivityView();
    }
    cell->setSelectionStyle(canLoadMore_ ? ui::TableViewCellSelectionStyle::Default
                                         : ui::TableViewCellSelectionStyle::None);
    return cell;
  }
  const StockNewsData& item = *listArray_[row];
  auto cell =
      std::dynamic_pointer_cast<CMTransactionNewsCell>(table.dequeueReusableCellWithIdentifier("normalcellidentifier"));
  if (!cell) cell = std::make_shared<CMTransactionNewsCell>("normalcellidentifier");
  const std::string title = NED::text(item.title());
  const double h = gfx::measureText(title, gfx::Font::systemFont(16), {300, 40}).height;
  cell->setContentLabelText(title);
  cell->setContentLabelFrame({10, 8, width - 20, h});
  // The time is formatted before the type label is placed, since its length sets that label's
  // width. At 375 points "09:30" leaves 375 - 35 - 15 = 325, and "05-06 09:30" leaves 375 - 77 -
  // 15 = 283.
  const std::string time = getNewFormatTimeEx(NED::text(item.time()));
  cell->setTimeLabelText(time);
  cell->setTimeLabelFrame({10, 40, width - 20, 25});
  const std::string tag = NED::text(item.typeName());
  cell->setContentTagLabelText(tag);
  cell->setContentTagLabelFrame({10, 40, width - 7 * double(time.size()) - 15, 25});
  cell->setContentTagLabelTextColor(tag.find("地雷") != std::string::npos ? gfx::Color::fromRGB(255, 162, 0)
                                                                         : matrixThemeColor(312));
  auto separator = cell->contentView()->viewWithTag(kSeparatorTag);
  if (!separator) {
    separator = std::make_shared<ui::View>();
    separator->setTag(kSeparatorTag);
    cell->contentView()->addSubview(separator);
  }
  // The line starts one point above the row's end, at 64 of 65. Frame and colour are set on reused
  // cells too, so they follow the current screen and theme.
  separator->setFrame({0, kItemHeight - 1, ui::Screen::main().bounds().width(), 0.5});
  separator->setBackgroundColor(matrixThemeColor(311));
  return cell;
}

void CMNewsExtendObject::tableViewDidSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  if (listArray_.empty()) return;
  const size_t row = size_t(indexPath.row);
  if (row >= listArray_.size()) {
    std::weak_ptr<CMNewsExtendObject> weak = sharedAs<CMNewsExtendObject>();
    // A tap reloads the table only on success, whereas loadMoreData() does so after a failure as
    // well.
    loadMoreStockNewsListSuccessFailure(
        [weak](const auto&) {
          if (auto self = weak.lock()) self->askReload();
        },
        nullptr);
    return;
  }
  auto page = YRKPageJumpServices::shared().makePage(
      "NewsDetailViewController",
      fnd::Value::dictionary({{"navigatonName", code()}, {"currentUrl", NED::text(listArray_[row]->url())}}));
  auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
  // Either pointer may be null, and the tap then does nothing.
  if (page && nav) nav->pushViewController(page, true);
}

}  // namespace yrk
