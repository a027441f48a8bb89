#pragma once
// AdvertiseFloorCell ("advertiseviewcell"): the row between a stock bar's floors that shows the
// advertisement of slot 138: the promotion icon (10, 13), the title of the advertisement shown
// (45, 13; it follows the carousel), "关闭" on the right, the advertisement (45, 53, W - 55, its
// fitting height) and a separator one point above the row's foot (9 under it).
//
// The cell asks for the slot itself (AdvertisementView::viewWithRect) and tells its delegate
// adverFloorCell(height, shown): the advertisement's fitting height and true when it shows, 0 and
// false when the slot has none or the user closed it. The host keeps the row at the height it
// stores for that answer (h + 63, or 0).
//
// An advertisement without a picture size has no fitting height: the cell reports it hidden
// (0, false) instead of shown with height 0, so the host never keeps an empty 63-point floor of
// icon, title and separator.
//
// "关闭" taps the advertisement view's own close button, so closing is the advertisement's own
// (and ends in the hidden report). Main thread.

#include <memory>
#include <optional>
#include <string>

#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/TableViewCell.h"

namespace yrk {

class AdvertiseFloorCell;
class AdvertisementView;

class AdvertiseFloorCellDelegate {
 public:
  virtual ~AdvertiseFloorCellDelegate() = default;
  virtual void adverFloorCell(AdvertiseFloorCell& cell, double height, bool show) = 0;
};

class AdvertiseFloorCell : public ui::TableViewCell {
  FND_CLASS(AdvertiseFloorCell)

 public:
  static constexpr int64_t kSlot = 138;

  // Builds the cell; the advertisement is asked for once the cell has its shared pointer
  // (make does both).
  static std::shared_ptr<AdvertiseFloorCell> make(std::string reuseIdentifier,
                                                  std::weak_ptr<AdvertiseFloorCellDelegate> delegate);
  AdvertiseFloorCell(std::string reuseIdentifier, std::weak_ptr<AdvertiseFloorCellDelegate> delegate);
  ~AdvertiseFloorCell() override;

  void setDelegate(std::weak_ptr<AdvertiseFloorCellDelegate> d) { delegate_ = std::move(d); }
  bool hasDelegate() const { return !delegate_.expired(); }
  void closeBtnClick();

  const std::shared_ptr<ui::ImageView>& photoView() const { return photoView_; }
  const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<ui::Button>& closeBtn() const { return closeBtn_; }
  const std::shared_ptr<AdvertisementView>& adView() const { return adView_; }
  const ui::ViewPtr& sepLineImgView() const { return sepLineImgView_; }

  // What the advertisement view's callbacks do (also the entry points for tests).
  void advertShown(AdvertisementView& view);
  void advertHidden(AdvertisementView& view);
  void advertTurned(AdvertisementView& view, int64_t index);

 private:
  void requestAdvert();
  void showParts(bool on);
  // The text of advertisement `index` of the slot (none past the list).
  std::optional<std::string> titleAt(AdvertisementView& view, int64_t index) const;

  std::weak_ptr<AdvertiseFloorCellDelegate> delegate_;
  std::shared_ptr<ui::ImageView> photoView_;
  std::shared_ptr<ui::Label> titleLabel_;
  std::shared_ptr<ui::Button> closeBtn_;
  std::shared_ptr<AdvertisementView> adView_;
  ui::ViewPtr sepLineImgView_;
};

}  // namespace yrk
