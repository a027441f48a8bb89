#pragma once
// DodEdarUserlistView: the room's member strip in the top area: a horizontally scrolling row of
// round avatars (35 x 50 items, 10 apart), each with the first two characters of the member's
// name (its account when the name is empty) and a level badge at the avatar's lower right.
//
//  - Levels 100, 101, 102 colour the name and the ring ("777ff4", "f39362", "ffcb2d"), ring 1.5
//    wide, badge 20 x 15; levels 1-99 white, ring 1, badge 15 x 11. Levels above 102 show the
//    badge with the level text at the corner in the white style. "-1", 0 or empty: no badge.
//  - The user's own entry carries the image text "default" and shows the logged-in user's own
//    avatar; insertOwnerInfo puts it first, after dropping an earlier own entry.
//  - In landscape (resizeSubviewsWithOrientation YES, effective at the next reload) the names
//    are hidden; a badge still shows.
//  - A tap on an avatar calls the delegate's listViewDidSelect with its index.
// Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "DodEdarLevelView.h"
#include "IMResponseMessages.h"
#include "UIKit/CollectionView.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"

namespace yrk {

class DodEdarUserlistView;

class DodEdarUserlistViewDelegate {
 public:
  virtual ~DodEdarUserlistViewDelegate() = default;
  virtual void listViewDidSelect(DodEdarUserlistView& list, int32_t index) {}
};

class DodEdarUserlistViewCell : public ui::CollectionViewCell {
  FND_CLASS(DodEdarUserlistViewCell)

 public:
  static constexpr double kWidth = 35;
  static constexpr double kHeight = 50;
  explicit DodEdarUserlistViewCell(const gfx::Rect& frame = {0, 0, kWidth, kHeight});

  // Fills the cell for an entry (`ownAvatar` for the image text "default").
  void fill(const IMTopAccount& entry, bool horizon, const gfx::Image& ownAvatar);
  // The shown name of an entry: its name, else its account, cut to two characters.
  static std::string shownName(const IMTopAccount& entry);

  const std::shared_ptr<ui::ImageView>& imgView() const { return imgView_; }
  const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
  const std::shared_ptr<DodEdarLevelView>& levelView() const { return levelView_; }

 private:
  std::shared_ptr<ui::ImageView> imgView_;
  std::shared_ptr<ui::Label> nameLabel_;
  std::shared_ptr<DodEdarLevelView> levelView_;
};

class DodEdarUserlistView : public ui::View,
                            public ui::CollectionViewDataSource,
                            public ui::CollectionViewDelegate {
  FND_CLASS(DodEdarUserlistView)

 public:
  static constexpr char kCellIdentifier[] = "dodedaruserlistidentifier";
  static std::shared_ptr<DodEdarUserlistView> initWithFrame(const gfx::Rect& frame);
  explicit DodEdarUserlistView(const gfx::Rect& frame);

  void resetListViewWithData(const std::vector<IMTopAccount>& data);
  void insertOwnerInfo(const IMTopAccount& own, const std::vector<IMTopAccount>& data);
  void resizeSubviewsWithOrientation(bool horizon) { ishorizon_ = horizon; }
  void reloadData();
  const std::vector<IMTopAccount>& listArray() const { return listArray_; }
  void setListArray(std::vector<IMTopAccount> list) { listArray_ = std::move(list); }
  bool ishorizon() const { return ishorizon_; }
  void setDelegate(std::weak_ptr<DodEdarUserlistViewDelegate> delegate) { delegate_ = std::move(delegate); }
  const std::shared_ptr<ui::CollectionView>& listView() const { return listView_; }

  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t) override;
  ui::CollectionViewCellPtr cellForItemAtIndexPath(ui::CollectionView&, const ui::IndexPath&) override;
  std::optional<gfx::Size> sizeForItemAtIndexPath(ui::CollectionView&, const ui::IndexPath&) override;
  void didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath&) override;

 private:
  void build();

  std::shared_ptr<ui::CollectionView> listView_;
  bool ishorizon_ = false;
  std::vector<IMTopAccount> listArray_;
  std::weak_ptr<DodEdarUserlistViewDelegate> delegate_;
};

}  // namespace yrk
