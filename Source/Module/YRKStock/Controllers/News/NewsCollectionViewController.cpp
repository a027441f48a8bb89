/*
 * Fills a table from server pages of favourites and keeps dataList_, header_ and currentPage_ in
 * step with what it shows. Requests leave through requestPage, their entries come back through
 * applyReply, and a separate completion callback settles the HUD, the pull-to-refresh strip or the
 * loading row. The table has one row more than dataList_, so the row methods compare an index with
 * dataList_.size() to tell a favourite from the last row. A tap on that row and a drag past the
 * bottom meet in loadNextPage, which gets the page to ask for from newsLoadPage. Request callbacks
 * hold the page weakly and do nothing once it is gone.
 */
#include "NewsCollectionViewController.h"

#include "CMNewsTableViewCells.h"
#include "Foundation/Url.h"
#include "MRDWebNewsCollectionList.h"
#include "NewsCollectionItem.h"
#include "NewsDataRequest.h"
#include "NewsViewServices.h"
#include "ShellArtwork.h"
#include "ThemeAddition.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/Screen.h"
#include "UIKit/Toast.h"
#include "UIScrollView+LoadingFunc.h"
#include "UIViewController+HUD.h"
#include "YRKAppContext.h"
#include "YRKWebMarketResponseDataBase.h"

namespace yrk {

namespace NewsCollectionViewController_detail {

namespace CNI = YRKStockBaseViewController_CustomNavigationItem;
namespace HUD = UIViewController_HUD;
namespace Loading = UIScrollView_LoadingFunc;

int64_t integerOf(const fnd::Value& v) { return YRKWebMarketResponseDataBase::integerOf(v); }

// Accepts a string or a number, so a "next" sent as 2 or as "2" reads the same. Other kinds of
// value give an empty string, which newsLoadPage takes as no next page and openingUrl as nothing
// to open.
std::string textOf(const fnd::Value& v) { return v.isString() ? v.str() : v.isNumber() ? v.stringValue() : std::string(); }

}  // namespace NewsCollectionViewController_detail

namespace NCVD = NewsCollectionViewController_detail;

void NewsCollectionViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  setTitle(kTitle);
  setShowNav(true);
  bindNavigationPage(this);
}

// The table must exist before requestPage and buildEmptyView run: the reply handlers dereference
// tableView_, and the empty view takes its size from the table's bounds and becomes its subview.
void NewsCollectionViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  setTitle(kTitle);
  NCVD::CNI::setBackBtn(*this);
  ThemeAddition::setThemeBackgroundColor(view(), 354);
  NCVD::HUD::initHUD(*this);
  dataList_.clear();

  tableView_ = std::make_shared<ui::TableView>(view()->bounds(), ui::TableViewStyle::Plain);
  tableView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  tableView_->setSeparatorInset({});
  tableView_->setBackgroundColor(gfx::Color::fromRGB(238, 239, 239));
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  auto self = sharedAs<NewsCollectionViewController>();
  tableView_->setDataSource(self);
  tableView_->setTableDelegate(self);
  view()->addSubview(tableView_);

  // The refresh handler is handed to a table this page owns, so a strong capture could keep the
  // page alive through its own table.
  std::weak_ptr<NewsCollectionViewController> weak = self;
  NCVD::Loading::addPullToRefreshWithActionHandler(
      *tableView_,
      [weak] {
        auto page = weak.lock();
        if (!page) return;
        NCVD::HUD::showHudWithAnimation(*page, true);
        page->requestPage("1", Load::Reload);
      },
      2);
  if (auto strip = NCVD::Loading::yrkPullToRefreshView(*tableView_)) strip->setAutoHide(true);

  requestPage("1", Load::First);
  NCVD::HUD::showHudWithAnimation(*this, true);
  // The first load needs its page number set here, because applyReply resets currentPage_ only for
  // Load::Reload.
  currentPage_ = 1;
  buildEmptyView();
}

// Builds the notice once, hidden, as a subview of the table; setEmptyShown later moves and reveals
// it. The picture is 104 wide, so half of that, 52, is taken from the screen's middle: on a width
// of 320 it spans x 108 to 212. It ends at y 229, which puts the label at 241.
void NewsCollectionViewController::buildEmptyView() {
  const double w = ui::Screen::main().bounds().width();
  emptyView_ = std::make_shared<ui::View>(tableView_->bounds());
  emptyView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  ThemeAddition::setThemeBackgroundColor(emptyView_, 354);
  auto picture = std::make_shared<ui::ImageView>(gfx::Rect{w / 2 - 52, 125, 104, 104});
  picture->setImage(ShellArtwork::image("virud-1"));
  emptyView_->addSubview(picture);
  auto label = std::make_shared<ui::Label>(gfx::Rect{0, picture->frame().maxY() + 12, w, 20});
  label->setText(kEmptyText);
  label->setTextAlignment(gfx::TextAlignment::Center);
  label->setTextColor(gfx::Color::fromRGB(153, 153, 153));
  label->setFont(gfx::Font::systemFont(15));
  label->setBackgroundColor(gfx::Color::clear());
  emptyView_->addSubview(label);
  emptyView_->setHidden(true);
  tableView_->addSubview(emptyView_);
}

// Does nothing until buildEmptyView has made the view. Hiding leaves the frame alone, since it is
// recomputed at each showing.
void NewsCollectionViewController::setEmptyShown(bool shown) {
  if (!emptyView_) return;
  if (shown) {
    // Over what the table shows now, wherever it is scrolled.
    gfx::Rect frame = tableView_->bounds();
    // The origin of a scroll view's bounds follows its offset: with the table scrolled to y 190,
    // the notice is placed at y 190 of the content. Bringing it to the front keeps it above row
    // cells added since.
    emptyView_->setFrame(frame);
    tableView_->bringSubviewToFront(emptyView_.get());
  }
  emptyView_->setHidden(!shown);
}

// With "totalpage" 3 and "last" 3 this is false while currentPage_ is 2 and true once newsLoadPage
// has moved it to 3. A "totalpage" of zero counts as not finished, so a header without usable
// paging data does not end the list.
bool NewsCollectionViewController::isLoadingAll() const {
  const int64_t total = NCVD::integerOf(header_["totalpage"]);
  return total > 0 && (total == 1 || NCVD::integerOf(header_["last"]) == currentPage_);
}

// Not a plain getter: currentPage_ moves when the page is asked for, before its reply arrives.
// Call it once per request.
std::string NewsCollectionViewController::newsLoadPage() {
  const std::string next = NCVD::textOf(header_["next"]);
  if (next.empty()) return "1";
  currentPage_ = NCVD::integerOf(fnd::Value(next));
  return next;
}

// Each call raises pending_ by one, and the last callback lowers it again while the page is alive.
// What the callbacks do beyond that depends on load, which tells a first load, a refresh and a
// further page apart.
void NewsCollectionViewController::requestPage(const std::string& page, Load load) {
  std::weak_ptr<NewsCollectionViewController> weak = sharedAs<NewsCollectionViewController>();
  ++pending_;
  NewsDataRequest::Callback failure;
  // Only the first load reacts to a failure with the notice. For a refresh or a further page the
  // callback stays empty and the rows already loaded remain.
  if (load == Load::First)
    failure = [weak](const fnd::Value&) {
      if (auto self = weak.lock()) self->setEmptyShown(true);
    };
  NewsDataRequest::sharedInstance().requestNewCollcetionWithPage(
      page,
      [weak, load](const fnd::Value& reply) {
        if (auto self = weak.lock()) self->applyReply(reply, load);
      },
      failure,
      [weak, load](const fnd::Value&) {
        auto self = weak.lock();
        if (!self) return;
        --self->pending_;
        if (load == Load::Next) {
          // The row index is worked out from the list size at this moment, so it follows the
          // loading row after entries were appended. The cast gives null when that row has no cell
          // or is the blank row, and then there is no indicator to settle.
          auto loading = std::dynamic_pointer_cast<CMLoadingMoreTableViewCell>(
              self->tableView_->cellForRowAtIndexPath({0, int64_t(self->dataList_.size())}));
          if (loading) self->isLoadingAll() ? loading->endLoading() : loading->stopLoading();
          return;
        }
        NCVD::HUD::hideHudWithAnimation(*self, true);
        NCVD::Loading::endRefresh(*self->tableView_);
      });
}

// A reply of another type changes nothing. The header is taken before the entries are looked at,
// so a reply without entries can still update the paging state that isLoadingAll and newsLoadPage
// read.
void NewsCollectionViewController::applyReply(const fnd::Value& reply, Load load) {
  auto list = reply.objectAs<MRDWebNewsCollectionList>();
  if (!list) return;
  if (list->headerDic().isDictionary()) {
    header_ = list->headerDic().copy();
    // A refresh starts again from page 1 together with the new header; after reaching page 3, the
    // next request then follows the "next" of the fresh page 1. Without a dictionary header, both
    // the old header and the old page number stay.
    if (load == Load::Reload) currentPage_ = 1;
  }
  std::vector<std::shared_ptr<NewsCollectionItem>> entries;
  // Elements that are not NewsCollectionItem objects are skipped, so entries holds no null
  // pointers and the row code can dereference without checking.
  for (const fnd::Value& e : list->resultsList().items())
    if (auto item = e.objectAs<NewsCollectionItem>()) entries.push_back(item);
  if (load == Load::Next) {
    if (entries.empty()) return;
    dataList_.insert(dataList_.end(), entries.begin(), entries.end());
    tableView_->reloadData();
    return;
  }
  if (entries.empty()) {
    setEmptyShown(true);
    return;
  }
  setEmptyShown(false);
  dataList_ = std::move(entries);
  tableView_->reloadData();
}

// Needs the loading row's cell to be present: the cast fails when the table has no cell there, and
// an empty list has the blank row in its place.
void NewsCollectionViewController::loadNextPage() {
  const ui::IndexPath last{0, int64_t(dataList_.size())};
  auto loading = std::dynamic_pointer_cast<CMLoadingMoreTableViewCell>(tableView_->cellForRowAtIndexPath(last));
  if (!loading || dataList_.empty()) return;
  if (isLoadingAll()) {
    loading->endLoading();
    return;
  }
  // A tap and a drag can both arrive while a page is under way. This check lets the first one
  // through, and beginLoading comes before the request so that the cell already carries the mark.
  if (loading->isLoading()) return;
  loading->beginLoading();
  requestPage(newsLoadPage(), Load::Next);
}

// The ".json" test looks at the address before decoding and matches anywhere in it. If decoding
// fails, the raw address is used. With newsServer "S", "a%2Fb.json" becomes
// "S/wap/style/detail/newsdetail.html?jsonurl=a/b.json", while "a%2Fb" becomes just "a/b".
std::string NewsCollectionViewController::openingUrl(const std::string& clickurl, const std::string& newsServer) {
  if (clickurl.empty()) return {};
  const std::string decoded = fnd::percentDecode(clickurl).value_or(clickurl);
  if (clickurl.find(".json") == std::string::npos) return decoded;
  return newsServer + kDetailPath + "?jsonurl=" + decoded;
}

ui::TableViewCellPtr NewsCollectionViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                        const ui::IndexPath& indexPath) {
  const size_t count = dataList_.size();
  // An empty list takes this branch too, for row 0, which then gets a favourite cell with its
  // texts cleared. The separator at 94.5 with height 0.5 ends exactly at the row height of 95.
  if (size_t(indexPath.row) < count || count == 0) {
    const double width = ui::Screen::main().bounds().width();
    auto cell = CMNewsTableViewCellBase::reusableCellWithIdentifier<CMNewsCollectionTableViewCell>(
        "CMNewsCollectionTableViewCell", table, ui::TableViewCellStyle::Default, [width](ui::TableViewCell& made) {
          auto line = std::make_shared<ui::View>(gfx::Rect{0, 94.5, width, 0.5});
          line->setBackgroundColor(gfx::Color::fromRGB(232, 232, 232));
          made.contentView()->addSubview(line);
          made.setClipsToBounds(true);
        });
    if (size_t(indexPath.row) < count) {
      cell->renderCellWithData(fnd::Value(std::static_pointer_cast<fnd::Object>(dataList_[size_t(indexPath.row)])));
      cell->setHidden(false);
    } else {
      cell->titleLabel()->setText("");
      cell->dateLabel()->setText("");
    }
    return cell;
  }
  auto cell = CMNewsTableViewCellBase::reusableCellWithIdentifier<CMLoadingMoreTableViewCell>(
      "CMLoadingMoreTableViewCell", table, ui::TableViewCellStyle::Default);
  // A cell that is loading is left alone, so a table reload during a request does not stop its
  // indicator or lift the guard in loadNextPage.
  if (!cell->isLoading()) isLoadingAll() ? cell->endLoading() : cell->stopLoading();
  return cell;
}

std::optional<double> NewsCollectionViewController::heightForRowAtIndexPath(ui::TableView&,
                                                                           const ui::IndexPath& indexPath) {
  // Must agree with cellForRowAtIndexPath: with 3 favourites row 3 has the loading height, while
  // row 0 of an empty list has the favourite height.
  if (!dataList_.empty() && size_t(indexPath.row) == dataList_.size()) return CMLoadingMoreTableViewCell::kRowHeight;
  return kRowHeight;
}

void NewsCollectionViewController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) {
  table.deselectRowAtIndexPath(indexPath, true);
  const size_t row = size_t(indexPath.row);
  // On an empty list row 0 also lands here, and loadNextPage returns without a request.
  if (row == dataList_.size()) return loadNextPage();
  if (row > dataList_.size()) return;
  const std::string url =
      openingUrl(NCVD::textOf(dataList_[row]->clickurl()), YRKConfiguredServer("NewsWebServer"));
  if (!url.empty() && NewsViewServices::shared().openUrl) NewsViewServices::shared().openUrl(url);
}

// Keeps the last row, loading or blank, out of swipe deletion, as it has no entry behind it.
bool NewsCollectionViewController::canEditRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  return size_t(indexPath.row) < dataList_.size();
}

void NewsCollectionViewController::commitEditingStyle(ui::TableView& table, ui::TableViewCellEditingStyle style,
                                                      const ui::IndexPath& indexPath) {
  if (style != ui::TableViewCellEditingStyle::Delete || size_t(indexPath.row) >= dataList_.size()) return;
  const size_t row = size_t(indexPath.row);
  const auto entry = dataList_[row];
  // The entry goes before the table is told, because the row count is read from dataList_: with 3
  // favourites it falls from 4 to 3, matching the one deleted row. The local entry keeps the
  // object alive for the request and a possible return.
  dataList_.erase(dataList_.begin() + std::ptrdiff_t(row));
  table.deleteRowsAtIndexPaths({indexPath});
  // The row left after the last favourite is the blank row, not the loading row it was.
  if (dataList_.empty()) table.reloadRowsAtIndexPaths({ui::IndexPath(0, 0)});
  std::weak_ptr<NewsCollectionViewController> weak = sharedAs<NewsCollectionViewController>();
  ++pending_;
  NewsDataRequest::sharedInstance().deleteNewColloectionWithTitle(
      NCVD::textOf(entry->title()), NCVD::textOf(entry->clickurl()), {},
      [weak, entry, row](const fnd::Value&) {
        // The server kept it: the row comes back where it was.
        auto self = weak.lock();
        if (!self) return;
        // Compares pointers, so an entry that is already in the list is not inserted twice.
        for (const auto& item : self->dataList_)
          if (item == entry) return;
        // The list may have been replaced by a shorter one while the request was out. A favourite
        // from row 4 goes to the end, index 2, if only two are left.
        const size_t at = std::min(row, self->dataList_.size());
        self->dataList_.insert(self->dataList_.begin() + std::ptrdiff_t(at), entry);
        // A refresh without entries may have put the notice up in the meantime, and it would cover
        // the restored row.
        self->setEmptyShown(false);
        self->tableView_->reloadData();
        ui::ToastCenter::shared().show(kDeleteFailed);
      },
      [weak](const fnd::Value&) {
        if (auto self = weak.lock()) --self->pending_;
      });
}

void NewsCollectionViewController::scrollViewDidScroll(ui::ScrollView& scrollView) {
  NCVD::Loading::loadingScrollViewDidScroll(scrollView);
}

void NewsCollectionViewController::scrollViewDidEndDragging(ui::ScrollView& scrollView, bool) {
  NCVD::Loading::loadingScrollViewDidEndDragging(scrollView);
  // Ten favourites and the loading row make 986 of content; in a frame 600 high the load starts
  // when the drag ends beyond offset 386. Content shorter than the frame gives a negative limit,
  // so a drag ending at offset 0 already loads.
  if (scrollView.contentOffset().y > scrollView.contentSize().height - scrollView.frame().height()) loadNextPage();
}

}  // namespace yrk
