/*
 * Shows a list of live rooms as a collection view whose data source and delegate are the page
 * itself, so counts, cells, footers and taps are answered straight from curlist_. A subclass hands
 * in the list with setCurlist and then calls reloadGrid, which sizes header and footer for that
 * list before the collection view asks for its items. Dragging past the end runs loadMoreLives,
 * which swaps in the returned list and goes through reloadGrid again. A tap ends in openRoom,
 * which uses the opener shared by the whole process or else pushes a page.
 */
#include "YRKLiveGridPage.h"

#include <cmath>

#include "CMLiveCell.h"
#include "UIKit/NavigationController.h"
#include "UIScrollView+LoadingFunc.h"
#include "UIView+Util.h"
#include "YRKPageJumpServices.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace live_grid_page_detail {

constexpr char kFooterKind[] = "footerView";
constexpr char kNoDataKind[] = "LiveNoDataView";

// Allocated once and never deleted, so the opener stays usable even while other statics are being
// destroyed at exit.
YRKLiveGridPage::RoomOpener& opener() {
  static auto* kept = new YRKLiveGridPage::RoomOpener();
  return *kept;
}

void openRoom(const fnd::Value& args) {
  if (opener()) return opener()(args);
  auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
  if (!nav) return;
  if (auto page = YRKPageJumpServices::shared().makePage("YRKDodEdarViewController", args))
    nav->pushViewController(page, true);
}

}  // namespace live_grid_page_detail

namespace lgpd = live_grid_page_detail;
namespace LF = UIScrollView_LoadingFunc;

// Applies to every grid page in the process; passing an empty function brings back the default
// push.
void YRKLiveGridPage::setRoomOpener(RoomOpener opener) { lgpd::opener() = std::move(opener); }

void YRKLiveGridPage::loadUIData() {
  YRKTovRaBaseViewController::loadUIData();
  view()->setBackgroundColor(gfx::Color::fromRGB(231, 231, 231));
  const gfx::Rect bounds = view()->bounds();
  // The layout is prepared first because the collection view is constructed with its flow layout.
  // The grid fills the view here, so both widths are the same.
  layout_.prepareLayout(bounds.width(), bounds.width());
  collectionView_ = std::make_shared<ui::CollectionView>(bounds, layout_.flowLayout());
  collectionView_->setBackgroundColor(gfx::Color::clear());
  collectionView_->setAlwaysBounceVertical(true);
  collectionView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  collectionView_->setDataSource(sharedAs<YRKLiveGridPage>());
  collectionView_->setCollectionDelegate(sharedAs<YRKLiveGridPage>());
  collectionView_->registerCellClass(CMLiveCell::kReuseIdentifier, [] { return std::make_shared<CMLiveCell>(); });
  collectionView_->registerCellClass(CMLiveRectCell::kReuseIdentifier,
                                     [] { return std::make_shared<CMLiveRectCell>(); });
  collectionView_->registerSupplementaryViewClass(ui::kCollectionElementKindSectionFooter, lgpd::kFooterKind,
                                                  [] { return std::make_shared<ui::CollectionReusableView>(); });
  view()->addSubview(collectionView_);
  // The handler holds the page weakly: the page owns the collection view, and a strong capture in
  // its handler could keep both alive for good.
  std::weak_ptr<YRKLiveGridPage> weak = sharedAs<YRKLiveGridPage>();
  LF::addPullToRefreshWithActionHandler(
      *collectionView_,
      [weak] {
        if (auto self = weak.lock()) self->pulledToRefresh();
      },
      2);
  reloadGrid();
}

// Only stores the list. Call reloadGrid afterwards, or the footer height and the displayed cells
// still belong to the previous list.
void YRKLiveGridPage::setCurlist(YRKHpLiveListPtr list) { curlist_ = std::move(list); }

void YRKLiveGridPage::reloadGrid() {
  // Before loadUIData there is no grid to lay out; loadUIData ends with its own reloadGrid, which
  // picks up a list set earlier.
  if (!collectionView_) return;
  const double w = collectionView_->bounds().width();
  layout_.prepareLayout(w, view()->bounds().width());
  layout_.headerReferenceSize = headerSize();
  // The footer is 175 high for a null or empty list, 40 with rooms and a next page, and 0 with
  // rooms on the last page.
  if (!hasRooms()) layout_.footerReferenceSize = {w, kNoDataHeight};
  else layout_.footerReferenceSize = {w, curlist_->hasMoreLive() ? kFooterHeight : 0};
  collectionView_->setLayout(layout_.flowLayout());
  collectionView_->reloadData();
}

int64_t YRKLiveGridPage::numberOfItemsInSection(ui::CollectionView&, int64_t) {
  return curlist_ ? int64_t(curlist_->roomCount()) : 0;
}

ui::CollectionViewCellPtr YRKLiveGridPage::cellForItemAtIndexPath(ui::CollectionView& view, const ui::IndexPath& ip) {
  // A row outside the list yields an absent record, and the cell is then returned without new
  // data. The sign is tested before the cast, since -1 as size_t would be a huge index.
  const fnd::Value record =
      curlist_ && ip.row >= 0 && size_t(ip.row) < curlist_->roomCount() ? curlist_->roomList()[size_t(ip.row)] : fnd::Value();
  if (layout_.isRect()) {
    auto cell = std::dynamic_pointer_cast<CMLiveRectCell>(
        view.dequeueReusableCellWithReuseIdentifier(CMLiveRectCell::kReuseIdentifier, ip));
    if (cell && !record.isAbsent()) cell->setLiveData(record);
    return cell;
  }
  auto cell = std::dynamic_pointer_cast<CMLiveCell>(view.dequeueReusableCellWithReuseIdentifier(CMLiveCell::kReuseIdentifier, ip));
  if (!cell) return nullptr;
  cell->setBackgroundColor(gfx::Color::white());
  if (!record.isAbsent()) cell->setLiveData(record);
  return cell;
}

ui::CollectionReusableViewPtr YRKLiveGridPage::viewForSupplementaryElementOfKind(ui::CollectionView& view,
                                                                               const std::string& kind,
                                                                               const ui::IndexPath& ip) {
  if (kind == ui::kCollectionElementKindSectionHeader) return headerView(view);
  if (kind != ui::kCollectionElementKindSectionFooter) return nullptr;
  if (!hasRooms()) {
    // Built on first need and then kept, so makeNoDataContent is not asked again once this view
    // exists.
    if (!noDataView_) {
      noDataView_ = std::make_shared<ui::CollectionReusableView>(gfx::Rect{0, 0, view.bounds().width(), kNoDataHeight});
      if (auto content = makeNoDataContent(view.bounds().width())) noDataView_->addSubview(content);
    }
    return noDataView_;
  }
  // Kept in a member so that loadMoreLives can change the message and spinner of the footer last
  // handed out.
  footerView_ = view.dequeueReusableSupplementaryViewOfKind(kind, lgpd::kFooterKind, ip);
  if (footerView_ && curlist_->hasMoreLive() && !loadingMore_) UIView_Util::showNoDataViewWithTitle(footerView_, kFooterText);
  return footerView_;
}

void YRKLiveGridPage::didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& ip) {
  if (!curlist_ || ip.row < 0 || size_t(ip.row) >= curlist_->roomCount()) return;
  const fnd::Value original = curlist_->roomList()[size_t(ip.row)];
  // The entries go into a new dictionary, so setting "resource" leaves the list's own record
  // unchanged. It is set after the loop and so replaces an entry of that name.
  fnd::Value info = fnd::Value::dictionary();
  for (const auto& [key, value] : original.entries()) info.set(key.stringValue(), value);
  info.set("resource", kRoomResource);
  lgpd::openRoom(fnd::Value::dictionary({{"roomId", original["RoomId"].stringValue()},
                                         {"viewId", original["OwnerAccount"].stringValue()},
                                         {"waitImage", "hot_play_back_default"},
                                         {"liveInfo", info}}));
}

void YRKLiveGridPage::scrollViewDidScroll(ui::ScrollView& view) { LF::loadingScrollViewDidScroll(view); }

void YRKLiveGridPage::scrollViewDidEndDragging(ui::ScrollView& view, bool) {
  LF::loadingScrollViewDidEndDragging(view);
  const float h = float(this->view()->bounds().height());
  const float content = std::max(float(view.contentSize().height), h);
  const float bottom = content - h;
  const float y = float(view.contentOffset().y);
  // With a view 600 high and content of 1000, bottom is 400: a release at 430 loads, one at 420
  // does not, as the distance must exceed 20. Content of 300 counts as 600, so bottom is 0 and a
  // release at 25 loads. The second test keeps out a pull down at the top: -60 is far enough from
  // 0 but lies above it.
  if (std::fabs(y - bottom) > float(kReleaseDistance) && y >= bottom) loadMoreLives();
}

void YRKLiveGridPage::loadMoreLives() {
  if (footerView_) UIView_Util::removeNoDataView(*footerView_);
  // loadingMore_ lets one request run at a time; further drags return here until the callback
  // clears it.
  if (!curlist_ || !curlist_->hasMoreLive() || loadingMore_) return;
  // Set before the request, so that a callback running at once would still have the last word on
  // the flag.
  loadingMore_ = true;
  if (footerView_) UIView_Util::startRolling(*footerView_);
  std::weak_ptr<YRKLiveGridPage> weak = sharedAs<YRKLiveGridPage>();
  curlist_->loadMoreLiveWithblock([weak](YRKHpLiveListPtr list, std::optional<YRKLiveError> error) {
    auto self = weak.lock();
    if (!self) return;
    // Cleared before reloadGrid, because a footer requested while the flag is set gets no message.
    // It is cleared on failure too, which leaves the old list in place and lets the next drag try
    // again.
    self->loadingMore_ = false;
    if (!error && list) {
      self->curlist_ = list;
      self->reloadGrid();
    }
    if (self->footerView_) {
      UIView_Util::endRolling(*self->footerView_);
      UIView_Util::showNoDataViewWithTitle(self->footerView_, kFooterText);
    }
  });
}

}  // namespace yrk
