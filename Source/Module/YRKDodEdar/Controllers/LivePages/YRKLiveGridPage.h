#pragma once
// YRKLiveGridPage: what the live home and the followed-rooms page share: the two-column grid of
// the rooms of `curlist` (a YRKHpLiveList), paged by dragging past the bottom, refreshed by
// pulling down (pull strip type 2), opening a room on a tap.
//
//  - One grid section of rooms; the page's header (headerSize/headerView) above them and a
//    footer below: the empty-list view (175 high) while the list has no room, else the load-more
//    footer ("下拉查看更多..." while there is a next page; 0 high on the last page).
//  - Cells: CMLiveRectCell when the layout's isRect, else CMLiveCell (white).
//  - End of a drag: with H the view's height, C = max(content height, H) and B = C - H (single
//    precision), a release with |offset - B| > 20 and offset >= B loads more: the footer's
//    message goes, its spinner runs, and the list's next page comes; with it `curlist` becomes
//    the longer list and the grid reloads; in every case the spinner stops and the footer shows
//    "下拉查看更多...". Without a next page nothing is asked.
//  - A tap on a room within the list opens the room page with a copy of the record whose
//    "resource" is "48" (room id "RoomId", view id "OwnerAccount", waiting picture
//    "hot_play_back_default"); a tap past the list does nothing.
// Main thread.

#include <functional>
#include <memory>
#include <string>

#include "CMTovraGridLayout.h"
#include "UIKit/CollectionView.h"
#include "YRKHpLiveList.h"
#include "YRKTovRaBaseViewController.h"

namespace yrk {

class YRKLiveGridPage : public YRKTovRaBaseViewController,
                        public ui::CollectionViewDataSource,
                        public ui::CollectionViewDelegate {
  FND_CLASS(YRKLiveGridPage)

 public:
  static constexpr double kRefreshInterval = 300;
  static constexpr double kNoDataHeight = 175;
  static constexpr double kFooterHeight = 40;
  static constexpr double kReleaseDistance = 20;
  static constexpr char kFooterText[] = "下拉查看更多...";
  static constexpr char kRoomResource[] = "48";

  // Where a room opens (tests record it; null: the room page pushed on the current navigation
  // controller). `args`: {"roomId", "viewId", "waitImage", "liveInfo"}.
  using RoomOpener = std::function<void(const fnd::Value& args)>;
  static void setRoomOpener(RoomOpener opener);

  void loadUIData() override;

  const std::shared_ptr<ui::CollectionView>& collectionView() const { return collectionView_; }
  CMTovraGridLayout& layout() { return layout_; }
  const YRKHpLiveListPtr& curlist() const { return curlist_; }
  double lastFetch() const { return lastFetch_; }
  const std::shared_ptr<ui::CollectionReusableView>& footerView() const { return footerView_; }
  const std::shared_ptr<ui::CollectionReusableView>& noDataView() const { return noDataView_; }
  bool isLoadingMore() const { return loadingMore_; }

  void loadMoreLives();
  // Re-lays the grid for the current list and reloads it.
  void reloadGrid();

  // ui::CollectionView data source and delegate.
  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t section) override;
  ui::CollectionViewCellPtr cellForItemAtIndexPath(ui::CollectionView&, const ui::IndexPath&) override;
  ui::CollectionReusableViewPtr viewForSupplementaryElementOfKind(ui::CollectionView&, const std::string& kind,
                                                                  const ui::IndexPath&) override;
  void didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath&) override;
  void scrollViewDidScroll(ui::ScrollView&) override;
  void scrollViewDidEndDragging(ui::ScrollView&, bool willDecelerate) override;

 protected:
  // The page's header over the rooms (none by default).
  virtual gfx::Size headerSize() const { return {}; }
  virtual ui::CollectionReusableViewPtr headerView(ui::CollectionView&) { return nullptr; }
  // The picture of the empty list.
  virtual ui::ViewPtr makeNoDataContent(double width) = 0;
  // The pull-to-refresh strip was released.
  virtual void pulledToRefresh() = 0;

  void setCurlist(YRKHpLiveListPtr list);
  void setLastFetch(double t) { lastFetch_ = t; }
  bool hasRooms() const { return curlist_ && curlist_->roomCount() > 0; }

 private:
  std::shared_ptr<ui::CollectionView> collectionView_;
  CMTovraGridLayout layout_;
  YRKHpLiveListPtr curlist_;
  double lastFetch_ = 0;
  std::shared_ptr<ui::CollectionReusableView> footerView_;
  std::shared_ptr<ui::CollectionReusableView> noDataView_;
  bool loadingMore_ = false;
};

}  // namespace yrk
