#pragma once
// CMSwapView: an endless horizontal pager of data items that keeps three pages alive and
// recentres after every move, so the user can page past the last item back to the first.
// A factory makes the page views, fills them with items and hears a tap on the current item.
// It advances by itself every 3 seconds once given data (resetData starts the timer, whose
// first advance is at once).
//
//   swap view
//     scroll view (paging; user drags only with scrollEnable)
//       three clear containers (one with a single item), each holding a factory page (tag 101)
//
// The middle container shows the current item, the others the previous and next (wrapped).
// An advance slides to the right-hand page, and one second later recentres around the next
// item without visible movement.
//
// Timers stop with the view: the auto-advance timer and its one-second follow-up hold the swap
// view weakly, and the destructor stops the timer.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Foundation/Timer.h"
#include "Foundation/Value.h"
#include "UIKit/ScrollView.h"

namespace yrk {

class CMSwapView;

// Who hears the item of a tapped page; a delegate without selectCarouseWithData hears nothing.
struct CarouseViewDelegate {
  std::function<void(const fnd::Value& item)> selectCarouseWithData;
};

// The base factory makes no page view and does nothing with data or taps.
class CarouselFactory {
 public:
  CarouselFactory() = default;
  explicit CarouselFactory(std::weak_ptr<CarouseViewDelegate> delegate) : delegate_(std::move(delegate)) {}
  virtual ~CarouselFactory() = default;
  // A page view for a container (it gets tag 101 and the container's size).
  virtual ui::ViewPtr initialCarouselViewWithSwapView(CMSwapView& swap) { return nullptr; }
  virtual void resetViewWithData(ui::View& page, const fnd::Value& item) {}
  virtual void selectCarouseViewWithData(const fnd::Value& item) {}

  std::shared_ptr<CarouseViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<CarouseViewDelegate> delegate) { delegate_ = std::move(delegate); }

 private:
  std::weak_ptr<CarouseViewDelegate> delegate_;
};

class CMSwapView : public ui::View {
  FND_CLASS(CMSwapView)

 public:
  static constexpr double kAdvanceInterval = 3;
  static constexpr double kRecentreDelay = 1;
  static constexpr int64_t kPageViewTag = 101;

  CMSwapView(const gfx::Rect& frame, std::shared_ptr<CarouselFactory> factory);
  ~CMSwapView() override;

  // Takes a copy; a non-empty list rebuilds the pages and (re)starts the timer; an empty one
  // replaces the data and changes nothing on screen.
  void resetData(const std::vector<fnd::Value>& items);
  void startTimer();
  void removeTimer();
  bool isTimerRunning() const { return timer_ != nullptr; }

  bool scrollEnable() const { return scrollEnable_; }
  void setScrollEnable(bool on);
  const std::vector<fnd::Value>& dataArray() const { return dataArray_; }
  const std::vector<ui::ViewPtr>& viewArray() const { return viewArray_; }
  const std::vector<ui::ViewPtr>& topViewArray() const { return topViewArray_; }
  const std::shared_ptr<CarouselFactory>& factory() const { return factory_; }
  const std::shared_ptr<ui::ScrollView>& scrollView() const { return scrollView_; }
  int64_t currentIndex() const { return currentIndex_; }
  // The item the middle container shows.
  const fnd::Value* currentItem() const;

 private:
  class ScrollEvents;
  friend class ScrollEvents;

  void buildViews();
  void fillPages(bool keepRatio);
  void layoutContainers();
  void setOffsetQuietly(double x);
  int64_t wrapped(int64_t index) const;
  void advance();
  void finishAdvance();
  void didScroll(bool atRest);
  void tapped();

  std::shared_ptr<ui::ScrollView> scrollView_;
  int64_t currentIndex_ = 0;
  double ratio_ = 1;
  fnd::TimerPtr timer_;
  bool scrollEnable_ = false;
  std::vector<fnd::Value> dataArray_;
  std::vector<ui::ViewPtr> viewArray_;
  std::vector<ui::ViewPtr> topViewArray_;
  std::shared_ptr<CarouselFactory> factory_;
  std::shared_ptr<ScrollEvents> events_;
  uint64_t advanceGeneration_ = 0;
};

}  // namespace yrk
