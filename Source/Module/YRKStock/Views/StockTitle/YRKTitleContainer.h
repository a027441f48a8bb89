#pragma once
// YRKTitleContainer: the navigation item's title view of the three-page stock page. It holds the
// title views of the container's three pages (in the pages' fixed order) and slides and fades
// them with the horizontal paging, so the title follows the finger to the previous or next
// security of the list.
//
// The container (160 x 44, clipping) keeps three slots: previous at x = -w, current at 0, next at
// x = w (w x h its bounds size).
//  - prepareWithTitleViews: removes every subview, keeps the views, places each at (-w, 0, w, h)
//    fully opaque and adds it. Called on every reset of the stock page container.
//  - showTitleViewAtIndex(i): current = views[i], next = views[realIndex(i + 1)], previous =
//    views[realIndex(i - 1)], placed in their slots. An index outside the list, or a list that is
//    not three views, changes nothing (the slots would name views that are not there).
//  - scrollWithRatio(r) while the user drags: r > 0 fades the current view out to the left and the
//    next one in from the right (opacity 1 - r / r, x = -w r / w - w r); r < 0 does the same
//    towards the previous view; 0 changes nothing. Only x and opacity move.
//  - next / prev after a page turn: the views go to their new slots and the slots rotate;
//    opacity and curIndex stay.
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "UIKit/View.h"

namespace yrk {

class YRKTitleContainer : public ui::View {
  FND_CLASS(YRKTitleContainer)

 public:
  static constexpr int64_t kPageCount = 3;

  explicit YRKTitleContainer(const gfx::Rect& frame = {0, 0, 160, 44});

  void prepareWithTitleViews(const std::vector<ui::ViewPtr>& titleViews);
  void showTitleViewAtIndex(int64_t index);
  void scrollWithRatio(double ratio);
  void next();
  void prev();
  // i + 3 for a negative i, else i modulo 3.
  static int64_t realIndex(int64_t index);

  const std::vector<ui::ViewPtr>& titleViews() const { return titleViews_; }
  ui::ViewPtr prevView() const { return prevView_.lock(); }
  ui::ViewPtr curView() const { return curView_.lock(); }
  ui::ViewPtr nextView() const { return nextView_.lock(); }
  int64_t curIndex() const { return curIndex_; }

 private:
  // The title views are held by titleViews_; the slots only point at them.
  std::weak_ptr<ui::View> prevView_, curView_, nextView_;
  int64_t curIndex_ = 0;
  std::vector<ui::ViewPtr> titleViews_;
};

}  // namespace yrk
