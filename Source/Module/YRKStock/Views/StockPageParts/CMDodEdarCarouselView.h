#pragma once
// CMDodEdarCarouselView: a strip of live-room anchors at the right edge of the screen.
//
// The strip's frame is always W wide (W the shorter screen side); only the y and height of the
// frame given at construction are used. From its left edge:
//   x 0 .. cw-1     the handle ("rb-control"): the arrow "minute_dodedar_normal" (or
//                   "minute_dodedar_expand" while tucked) over the vertical caption "映台", a
//                   hairline of theme colour 393 on its right
//   x cw + (itemWidth + 5) * g   anchor g (a CMCarouselItemView, "rb-item"), g = 0 .. 4,
//                   itemWidth = (W - cw - 20) * 0.2, so five anchors fill the strip exactly
// Its shape is a rectangle with its two left corners rounded (radius 10), filled with theme
// colour 389 and stroked with 393.
//
// Positions (D the x of defaultFrame, T = defaultFrame's right edge - cw, O = defaultFrame's
// right edge - W):
//   status 0 resting  x = D: the handle and the first slot on screen; the anchors take turns in
//                     that slot, each for its ownerPeriod (at least 3 s), with a 2 s cross-fade
//   status 1 open     x = O: every placed anchor on screen; no rotation
//   status 2 tucked   x = T: the handle alone; no rotation
// A drag moves the strip with the finger between the positions its status allows and, when the
// finger lifts, ends in the next position the way it went (0.3 s). A tap on the handle tucks the
// strip, or brings a tucked strip back to rest.
//
// Anchors: up to five are placed from the list given; a last one whose owner name holds "更多"
// stays in its slot and never rotates. A tap on an anchor hands the owner to the item-click
// callback when it has a link and records the usage operation countId with the owner's name.
//
// For tests: itemViews() (the rotating anchors, in place order), placedViews(), currentIdx(),
// isAnimating(), isRotationPending().
// Main thread only; rotation steps are delayed performs on the main run loop.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "OwnerInfo.h"
#include "UIKit/Control.h"
#include "UIKit/View.h"

namespace ui {
class Button;
class ImageView;
class Label;
class PanGestureRecognizer;
}  // namespace ui

namespace yrk {

// One anchor of the strip: avatar (36 × 36, round), a colour dot when the owner has a colour,
// and the owner's name under it.
class CMCarouselItemView : public ui::Control {
  FND_CLASS(CMCarouselItemView)

 public:
  using Open = std::function<void(const OwnerInfoPtr& owner)>;

  CMCarouselItemView(const gfx::Rect& frame, const OwnerInfoPtr& data);

  const OwnerInfoPtr& data() const { return data_; }
  void setData(OwnerInfoPtr data) { data_ = std::move(data); }
  int64_t countId() const { return countId_; }
  void setCountId(int64_t id) { countId_ = id; }
  // Where an anchor with a link goes when tapped.
  void setOpen(Open open) { open_ = std::move(open); }

  const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }
  const std::shared_ptr<ui::Label>& label() const { return label_; }
  // The colour dot; null when the owner has no colour.
  const std::shared_ptr<ui::View>& dotView() const { return dotView_; }

  void tapAction();
  void updateTheme();

 private:
  OwnerInfoPtr data_;
  int64_t countId_ = 0;
  Open open_;
  std::shared_ptr<ui::ImageView> imageView_;
  std::shared_ptr<ui::View> dotView_;
  std::shared_ptr<ui::Label> label_;
};

class CMDodEdarCarouselView : public ui::View {
  FND_CLASS(CMDodEdarCarouselView)

 public:
  static constexpr double kControlWidth = 25;
  static constexpr double kMinimumPeriod = 3;     // seconds an anchor stays at least
  static constexpr double kFadeDuration = 2;      // seconds of a cross-fade
  static constexpr double kMoveDuration = 0.3;    // seconds of a move at the end of a drag
  static constexpr unsigned kMaxItemCount = 5;

  using ItemClick = std::function<void(const OwnerInfoPtr& owner)>;

  // The count argument does not limit the anchors (always up to five are placed).
  CMDodEdarCarouselView(const gfx::Rect& frame, double controlWidth, int64_t maxItemCount);
  CMDodEdarCarouselView(const gfx::Rect& frame, int64_t maxItemCount);
  explicit CMDodEdarCarouselView(const gfx::Rect& frame);
  ~CMDodEdarCarouselView() override;

  unsigned maxItemCount() const { return maxItemCount_; }
  double controlWidth() const { return controlWidth_; }
  double itemWidth() const { return itemWidth_; }
  const gfx::Rect& defaultFrame() const { return defaultFrame_; }
  int64_t countId() const { return countId_; }
  // The usage code of the anchor views built afterwards.
  void setCountId(int64_t id) { countId_ = id; }
  void setItemClick(ItemClick click) { itemClick_ = std::move(click); }

  // Rebuilds the anchors unless `owners` is the list already held.
  void setItemDatas(const std::vector<OwnerInfoPtr>& owners);
  const std::vector<OwnerInfoPtr>& itemDatas() const { return itemDatas_; }
  // Back to rest (status 0, without setStatus's side effects); the list given, or none: no
  // anchors and hidden.
  void setDefaultWithData(const std::vector<OwnerInfoPtr>& owners = {});
  void startCarousel();
  void endCarousel();
  // Held hidden until showViewIfAllow, which shows the strip again when it has anchors.
  void hideView();
  void showViewIfAllow();
  bool needHide() const { return needHide_; }
  void setStatus(int32_t status);
  int32_t status() const { return status_; }
  void updateTheme();

  const std::vector<std::shared_ptr<CMCarouselItemView>>& itemViews() const { return itemViews_; }
  const std::vector<std::shared_ptr<CMCarouselItemView>>& placedViews() const { return placedViews_; }
  const std::vector<double>& intervals() const { return intervals_; }
  unsigned currentIdx() const { return currentIdx_; }
  bool isAnimating() const { return isAnimating_; }
  bool isRotationPending() const;
  const std::shared_ptr<ui::Button>& expandBtn() const { return expandBtn_; }
  const std::shared_ptr<ui::ImageView>& indicatorView() const { return indicatorView_; }
  const std::shared_ptr<ui::Label>& indicatorLabel() const { return indicatorLabel_; }

  void didMoveToSuperview() override;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  // The three positions of the strip's x.
  double restingX() const { return defaultFrame_.x(); }
  double tuckedX() const { return defaultFrame_.maxX() - controlWidth_; }
  double openX() const { return defaultFrame_.maxX() - frame().width(); }

  void setupCarouselWithData(const std::vector<OwnerInfoPtr>& owners);
  void showNext();
  void switchToIndex(unsigned index);
  void expandAction();
  void panned(ui::PanGestureRecognizer& pan);
  // Moves to `x` in kMoveDuration, then sets `status` (at once when x is already there).
  void moveThenSetStatus(double x, int32_t status);
  void setX(double x);
  void setIndicator(bool tucked);

  unsigned maxItemCount_ = kMaxItemCount;
  double controlWidth_;
  double itemWidth_ = 0;
  gfx::Rect defaultFrame_;
  int32_t status_ = 0;
  unsigned currentIdx_ = 0;
  bool isAnimating_ = false;
  bool needHide_ = false;
  int64_t countId_ = 0;
  std::vector<OwnerInfoPtr> itemDatas_;
  std::vector<std::shared_ptr<CMCarouselItemView>> itemViews_;
  std::vector<std::shared_ptr<CMCarouselItemView>> placedViews_;
  std::vector<double> intervals_;
  ItemClick itemClick_;
  std::shared_ptr<ui::Button> expandBtn_;
  std::shared_ptr<ui::ImageView> indicatorView_;
  std::shared_ptr<ui::Label> indicatorLabel_;
  std::shared_ptr<ui::View> separator_;
  std::shared_ptr<ui::PanGestureRecognizer> pan_;
  bool panAttached_ = false;
  uint64_t generation_ = 0;  // anchors built so far (a fade of older ones changes nothing)
};

}  // namespace yrk
