#pragma once
// CMDodEdarCarouselView: the live-room carousel the stock page lays over the right end of its
// price row. It shows one live room of the security at a time and turns to the next one after
// that room's period (its ownerPeriod, at least 3 seconds) while the carousel runs.
//
// Layout (W × H, the frame given at construction is the default frame, defaultFrame()):
//   x 0 .. 25      the control: an arrow on theme colour 40203; a tap folds the view to the
//                  control (status 1) or unfolds it (status 0)
//   x 25 .. W      the shown room: a round badge with the first character of the owner's name
//                  (colour: the room's own "Color", else theme colour 402), the owner's name
//                  (bold 12) and the room's type name or topic (11) and online members ("N人")
// A 0.5-point line of theme colour 510 runs along the left edge; background theme colour 420.
//
// Items: setItemDatas keeps at most maxItemCount rooms, starts again at the first one and shows
// the view when it has rooms and is not held hidden (hideView, until showViewIfAllow). A tap on
// the room records the statistics id (setCountId) and hands the room to the item-click callback.
//
// Status: 0 the carousel runs at the default frame; 1 and 2 the carousel stops and the view folds
// against the right edge of its default frame to the width of its control.
//
// For tests: currentIndex(), isRunning(), the identifiers "rb-control" and "rb-item".
// Main thread only; the turning timer runs on the main run loop's clock.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Foundation/Timer.h"
#include "OwnerInfo.h"
#include "UIKit/View.h"

namespace ui {
class Button;
class Label;
}  // namespace ui

namespace yrk {

class CMDodEdarCarouselView : public ui::View {
  FND_CLASS(CMDodEdarCarouselView)

 public:
  static constexpr double kControlWidth = 25;
  static constexpr double kMinimumPeriod = 3;  // seconds

  using ItemClick = std::function<void(const OwnerInfoPtr& owner)>;

  CMDodEdarCarouselView(const gfx::Rect& frame, int64_t maxItemCount);
  ~CMDodEdarCarouselView() override;

  const gfx::Rect& defaultFrame() const { return defaultFrame_; }
  int64_t maxItemCount() const { return maxItemCount_; }
  int64_t countId() const { return countId_; }
  void setCountId(int64_t id) { countId_ = id; }
  void setItemClick(ItemClick click) { itemClick_ = std::move(click); }

  void setItemDatas(const std::vector<OwnerInfoPtr>& owners);
  const std::vector<OwnerInfoPtr>& itemDatas() const { return items_; }
  // Status 0, the default frame, the given rooms (or none), stopped and hidden.
  void setDefaultWithData(const std::vector<OwnerInfoPtr>& owners = {});
  void startCarousel();
  void endCarousel();
  bool isRunning() const { return timer_ != nullptr; }
  // Held hidden until showViewIfAllow, which shows the view again when it has rooms.
  void hideView();
  void showViewIfAllow();
  bool isHeldHidden() const { return heldHidden_; }
  void setStatus(int32_t status);
  int32_t status() const { return status_; }
  int64_t currentIndex() const { return index_; }
  void updateTheme();

  void layoutSubviews() override;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  void showItem(size_t index);
  void scheduleNext();
  double currentPeriod() const;
  void updateVisibility();
  void itemTapped();

  gfx::Rect defaultFrame_;
  int64_t maxItemCount_;
  int64_t countId_ = 0;
  int32_t status_ = 0;
  bool heldHidden_ = false;
  int64_t index_ = 0;
  std::vector<OwnerInfoPtr> items_;
  fnd::TimerPtr timer_;
  ItemClick itemClick_;
  std::shared_ptr<ui::Button> control_, item_;
  std::shared_ptr<ui::Label> badge_, name_, detail_;
};

}  // namespace yrk
