/*
 * Draws a row of member avatars from one list of entries. The list arrives through
 * resetListViewWithData or insertOwnerInfo, and both end in reloadData; the collection view then
 * asks back for the count and the cells, and the cell's fill turns one entry into picture, name
 * and badge. Cells are reused, so fill has to set colours, ring and badge visibility whether or
 * not the entry has a level. Taps leave through the delegate as a row index.
 */
#include "DodEdarUserlistView.h"

#include <cstdlib>

#include "DLUserManagement.h"
#include "Foundation/Text.h"
#include "LiveArtwork.h"
#include "UIImageView+YRKURLCache.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace dod_edar_userlist_detail {


// What a level changes in a cell: the colour shared by name and ring, the ring's width and the
// badge's size.
struct LevelStyle {
  const char* color;  // nullptr: white
  double ring;
  gfx::Size badge;
};

// The style of a level shown with a badge; levels above 102 take the common one.
LevelStyle styleOf(int64_t level) {
  switch (level) {
    case 100: return {"777ff4", 1.5, {20, 15}};
    case 101: return {"f39362", 1.5, {20, 15}};
    case 102: return {"ffcb2d", 1.5, {20, 15}};
    default: return {nullptr, 1, {15, 11}};
  }
}

}  // namespace dod_edar_userlist_detail

namespace dul = dod_edar_userlist_detail;

// ------------------------------------------------------------------------------- cell

DodEdarUserlistViewCell::DodEdarUserlistViewCell(const gfx::Rect& frame) : ui::CollectionViewCell(frame) {
  const double W = frame.width();
  setBackgroundColor(gfx::Color::clear());
  imgView_ = std::make_shared<ui::ImageView>(gfx::Rect{0, 0, W, W});
  // Half the width makes the square picture a circle; it needs the clipping below to cut the image
  // itself.
  imgView_->layer()->setCornerRadius(W / 2);
  imgView_->layer()->setBorderColor(gfx::Color::white());
  imgView_->layer()->setBorderWidth(1);
  imgView_->setClipsToBounds(true);
  contentView()->addSubview(imgView_);
  nameLabel_ = std::make_shared<ui::Label>(gfx::Rect{0, W + 2, W, 15});
  nameLabel_->setTextColor(gfx::Color::white());
  nameLabel_->setTextAlignment(gfx::TextAlignment::Center);
  nameLabel_->setFont(gfx::Font::systemFont(11));
  contentView()->addSubview(nameLabel_);
  // A starting frame only: fill moves and resizes the badge by level before showing it.
  levelView_ = std::make_shared<DodEdarLevelView>(gfx::Rect{10, W - 10, W - 10, 11});
  levelView_->setLevelFont(8);
  levelView_->layer()->setCornerRadius(3);
  contentView()->addSubview(levelView_);
}

std::string DodEdarUserlistViewCell::shownName(const IMTopAccount& entry) {
  const std::string& name = entry.accountname().empty() ? entry.account() : entry.accountname();
  // Counts UTF-16 units, not bytes: two bytes would cut into a Chinese character, which takes
  // three in UTF-8. "老王看盘" gives "老王", and the account "fan01" gives "fa".
  return fnd::text::utf16Substring(name, 0, 2);
}

void DodEdarUserlistViewCell::fill(const IMTopAccount& entry, bool horizon, const gfx::Image& ownAvatar) {
  if (entry.accountimg() == "default") {
    UIImageView_YRKURLCache::yrk_setImageWithURL(imgView_, "", ownAvatar);
  } else {
    UIImageView_YRKURLCache::yrk_setImageWithURL(imgView_, entry.accountimg(), LiveArtwork::image("user_default_icon.png"));
  }
  nameLabel_->setText(shownName(entry));
  nameLabel_->setHidden(horizon);
  levelView_->setHidden(horizon);

  const std::string& level = entry.accountlevel();
  // Text without leading digits parses to 0 and so counts as no level, like "0" itself.
  const int64_t value = std::strtol(level.c_str(), nullptr, 10);
  if (!level.empty() && level != "-1" && value > 0) {
    const dul::LevelStyle style = dul::styleOf(value);
    const gfx::Color color = style.color ? YRKLTUIUtil::colorWithHexStr(style.color) : gfx::Color::white();
    nameLabel_->setTextColor(color);
    imgView_->layer()->setBorderColor(color);
    imgView_->layer()->setBorderWidth(style.ring);
    const gfx::Rect avatar = imgView_->frame();
    // Aligns the badge's right and bottom edges with the avatar's. In a 35 wide avatar a 20 x 15
    // badge lands at (15, 20), a 15 x 11 one at (20, 24).
    levelView_->setFrame({avatar.width() - style.badge.width, avatar.maxY() - style.badge.height,
                          style.badge.width, style.badge.height});
    // Overrides the hiding by orientation above, which is why a badge also shows in landscape.
    levelView_->setHidden(false);
    levelView_->setTLevelNum(level);
    return;
  }
  // Undoes what an earlier entry may have left in a reused cell; without it a plain member could
  // keep a level 100 ring and colour.
  levelView_->setHidden(true);
  nameLabel_->setTextColor(gfx::Color::white());
  imgView_->layer()->setBorderColor(gfx::Color::white());
  imgView_->layer()->setBorderWidth(1);
}

// ------------------------------------------------------------------------------- strip

std::shared_ptr<DodEdarUserlistView> DodEdarUserlistView::initWithFrame(const gfx::Rect& frame) {
  auto strip = std::make_shared<DodEdarUserlistView>(frame);
  // build hands out shared pointers to the view itself, and these exist only once make_shared has
  // returned, so the constructor can't do this work.
  strip->build();
  return strip;
}

DodEdarUserlistView::DodEdarUserlistView(const gfx::Rect& frame) : ui::View(frame) {}

void DodEdarUserlistView::build() {
  setBackgroundColor(gfx::Color::clear());
  setClipsToBounds(true);
  setIdentifier("dodedar-members");
  ui::FlowLayout layout;
  layout.scrollDirection = ui::CollectionViewScrollDirection::Horizontal;
  layout.minimumInteritemSpacing = 10;
  // With horizontal scrolling this is the gap between neighbouring avatars, so items start every
  // 45 points: 35 wide plus 10.
  layout.minimumLineSpacing = 10;
  layout.itemSize = {DodEdarUserlistViewCell::kWidth, DodEdarUserlistViewCell::kHeight};
  listView_ = std::make_shared<ui::CollectionView>(bounds(), layout);
  listView_->setBackgroundColor(gfx::Color::clear());
  listView_->setShowsHorizontalScrollIndicator(false);
  listView_->setShowsVerticalScrollIndicator(false);
  listView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  // Must use the identifier that cellForItemAtIndexPath dequeues with, and be registered before
  // the first cell is asked for.
  listView_->registerCellClass(kCellIdentifier, [] { return std::make_shared<DodEdarUserlistViewCell>(); });
  listView_->setDataSource(std::static_pointer_cast<ui::CollectionViewDataSource>(sharedAs<DodEdarUserlistView>()));
  listView_->setCollectionDelegate(std::static_pointer_cast<ui::CollectionViewDelegate>(sharedAs<DodEdarUserlistView>()));
  addSubview(listView_);
}

// Replaces the whole list, an own entry put in by insertOwnerInfo included, unless the new data
// brings it along.
void DodEdarUserlistView::resetListViewWithData(const std::vector<IMTopAccount>& data) {
  listArray_ = data;
  reloadData();
}

// Makes `own` the first entry: with the account "me", the data a, me, b becomes me, a, b.
void DodEdarUserlistView::insertOwnerInfo(const IMTopAccount& own, const std::vector<IMTopAccount>& data) {
  // Empty data means "keep the present members", not "clear the list".
  if (!data.empty()) listArray_ = data;
  if (!listArray_.empty()) {
    for (auto it = listArray_.begin(); it != listArray_.end(); ++it)
      if (it->accountimg() == "default" || it->account() == own.account()) {
        // Erasing invalidates the iterator, so the loop has to stop here; one entry is dropped per
        // call.
        listArray_.erase(it);
        break;
      }
    listArray_.insert(listArray_.begin(), own);
  } else {
    listArray_ = {own};
  }
  reloadData();
}

void DodEdarUserlistView::reloadData() { listView_->reloadData(); }

int64_t DodEdarUserlistView::numberOfItemsInSection(ui::CollectionView&, int64_t) { return int64_t(listArray_.size()); }

ui::CollectionViewCellPtr DodEdarUserlistView::cellForItemAtIndexPath(ui::CollectionView& view, const ui::IndexPath& ip) {
  auto cell = std::dynamic_pointer_cast<DodEdarUserlistViewCell>(view.dequeueReusableCellWithReuseIdentifier(kCellIdentifier, ip));
  // A row outside the list leaves the cell unfilled instead of reading past the end. The own
  // avatar is fetched at each fill, so a changed one shows after the next reload.
  if (cell && ip.row >= 0 && size_t(ip.row) < listArray_.size())
    cell->fill(listArray_[size_t(ip.row)], ishorizon_, DLUserManagement::sharedDLUserManagement().userAvator());
  return cell;
}

std::optional<gfx::Size> DodEdarUserlistView::sizeForItemAtIndexPath(ui::CollectionView&, const ui::IndexPath&) {
  return gfx::Size{DodEdarUserlistViewCell::kWidth, DodEdarUserlistViewCell::kHeight};
}

void DodEdarUserlistView::didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& ip) {
  // The index counts in listArray_, so after insertOwnerInfo the own entry is 0. With no living
  // delegate the tap does nothing.
  if (auto delegate = delegate_.lock()) delegate->listViewDidSelect(*this, int32_t(ip.row));
}

}  // namespace yrk
