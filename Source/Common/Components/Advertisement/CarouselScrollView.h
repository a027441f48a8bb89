#pragma once
// CarouselScrollView: a horizontally paging scroll view whose pages loop: scrolling past the
// last page shows the first one again and scrolling before the first shows the last, without
// ever moving the content back. It moves the page views themselves from one end to the other
// and shifts the content offset by one page at the same moment, and reports which page is under
// the middle of the view.
//
// The owner lays the page views side by side as subviews (page i at x = i × width, each as
// large as the view), sets the content size to (pages × width, height) and registers the same
// views in page order with addCarouseArray (each then carries its page number, kept with the
// view under "CarouselScrollViewPageNo"). A timer of the owner calls carouseNext.
//
// With w the width, C the content width and X the content offset, at every scroll step:
// bouncing is on; carousePageNo = the page number of the first registered view whose frame spans
// X + w / 2 (unchanged when none does); when C > w: X > C - w moves the first view to the end
// (left shift: the others one page left, offset C - 2w), X < 0 moves the last view to the front
// (right shift: the others one page right, offset w). carouseNext: nothing when C <= w; a left
// shift first when the last page shows; then scrolls so that the page after ⌊X / w⌋ is visible.
//
// The registered list is guarded by a lock; in practice every call is on the main thread.

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "UIKit/ScrollView.h"

namespace yrk {

class CarouselScrollView : public ui::ScrollView {
  FND_CLASS(CarouselScrollView)

 public:
  static constexpr const char* kPageNoKey = "CarouselScrollViewPageNo";

  explicit CarouselScrollView(const gfx::Rect& frame = {});

  // With a non-empty list: the views, numbered 0..n-1 in this order, replace the registered
  // ones. An empty list changes nothing.
  void addCarouseArray(const std::vector<std::shared_ptr<ui::View>>& views);
  void carouseNext(bool animated);
  uint64_t carousePageNo() const { return carousePageNo_; }
  std::vector<std::shared_ptr<ui::View>> carouseSubViews() const;
  // The page number a view was registered with; -1 when it has none.
  static int64_t pageNoOf(const ui::View& view);

  void layoutSubviews() override;

 protected:
  void contentOffsetDidChange() override;

 private:
  void wrapAround();
  void leftShift();
  void rightShift();

  mutable std::mutex mutex_;
  std::vector<std::shared_ptr<ui::View>> carouseSubViews_;
  uint64_t carousePageNo_ = 0;
  bool shifting_ = false;
};

}  // namespace yrk
