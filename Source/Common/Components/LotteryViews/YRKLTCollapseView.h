#pragma once
// YRKLTCollapseView: a profile block, a segment bar and a horizontal pager of pages (usually
// tables) in one vertically scrolling outer table. Dragging a page up first scrolls the profile
// away until the segment bar reaches the top, where it stays; only then does the page scroll.
// Dragging a page down at its top pulls the whole stack down at half speed; past 60 points the
// refresh header says "释放刷新..." and, when the drag ends there, refreshes ("正在刷新...", top
// inset 50) and tells the delegate (isLoading, then the header state 2). Swiping the pager
// reports the new page number.
//
// The pages keep their own delegates; their owner forwards their scroll events through the
// three adapters. The last offset seen of an inner page is one value for the process: one
// collapse view is scrolled at a time. Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UIKit/ScrollView.h"
#include "UIKit/TableView.h"
#include "UIKit/View.h"

namespace ui {
class ActivityIndicator;
class ImageView;
class Label;
}  // namespace ui

namespace yrk {

class YRKLTCollapseView;

class YRKLTCollapseViewDelegate {
 public:
  virtual ~YRKLTCollapseViewDelegate() = default;
  virtual void collapseViewPageNo(YRKLTCollapseView& view, int64_t pageNo) {}
  virtual void collapseViewIsLoading(YRKLTCollapseView& view, bool isLoading) {}
  virtual void collapseViewRpState(YRKLTCollapseView& view, int64_t state) {}
};

// The pull-to-refresh header above the outer table's content: the status line, the last refresh
// time, an arrow (when it has a picture) that turns up once the pull is past the threshold, and a
// busy indicator in its place while refreshing.
class YRKLTCollapseRefreshHeader : public ui::View {
  FND_CLASS(YRKLTCollapseRefreshHeader)

 public:
  enum State : int64_t { kNormal = 0, kPulling = 1, kRefreshing = 2 };
  explicit YRKLTCollapseRefreshHeader(const gfx::Rect& frame = {});
  int64_t state() const { return state_; }
  void setState(int64_t state, bool animated = true);
  bool isRefreshing() const { return state_ == kRefreshing; }
  void showRefreshDate(std::optional<double> date, const std::string& format);
  const std::shared_ptr<ui::Label>& statusLabel() const { return statusLabel_; }
  const std::shared_ptr<ui::Label>& dateLabel() const { return dateLabel_; }
  // The arrow's picture (the lottery's "refresh_down@2x.png" at first); a null picture hides it.
  void setArrowImage(const gfx::Image& image);
  const std::shared_ptr<ui::ImageView>& arrowView() const { return arrowView_; }
  const std::shared_ptr<ui::ActivityIndicator>& activityView() const { return activityView_; }

 private:
  void showArrowAndActivity(bool animated);

  int64_t state_ = kNormal;
  std::shared_ptr<ui::Label> statusLabel_;
  std::shared_ptr<ui::Label> dateLabel_;
  std::shared_ptr<ui::ImageView> arrowView_;
  std::shared_ptr<ui::ActivityIndicator> activityView_;
};

class YRKLTCollapseView : public ui::View, public ui::TableViewDataSource, public ui::TableViewDelegate {
  FND_CLASS(YRKLTCollapseView)

 public:
  static constexpr double kPullThreshold = 60;
  static constexpr double kRefreshInset = 50;

  // initWithFrame:profileView:segmentView:scrollPages: (page i at x = i * width, given by the
  // caller).
  static std::shared_ptr<YRKLTCollapseView> create(const gfx::Rect& frame, ui::ViewPtr profileView,
                                                   ui::ViewPtr segmentView, std::vector<ui::ViewPtr> scrollPages);
  explicit YRKLTCollapseView(const gfx::Rect& frame = {});

  void updateSubviewLayout();
  void setEnableHeaderPull(bool on);
  bool enableHeaderPull() const { return enableHeaderPull_; }
  // setArrowImage:arrowDownImage: the refresh header's arrow is `downImage` (only while the pull
  // is enabled); there is no footer, so `upImage` is not used.
  void setArrowImage(const gfx::Image& upImage, const gfx::Image& downImage);
  void tableViewDidFinishedLoading() { tableViewDidFinishedLoadingWithMessage(""); }
  void tableViewDidFinishedLoadingWithMessage(const std::string& message);
  void setScrollBGHrozPage(int64_t page);

  // The scroll rules, for the outer table, the pager (their delegate is this view) and, through
  // the adapters, the inner pages.
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;
  void scrollViewDidEndDecelerating(ui::ScrollView& scrollView) override;
  void scrollViewDidEndDragging(ui::ScrollView& scrollView, bool willDecelerate) override;
  void scrollViewDidScrollAdapter(ui::ScrollView& v) { scrollViewDidScroll(v); }
  void scrollViewDidEndDeceleratingAdapter(ui::ScrollView& v) { scrollViewDidEndDecelerating(v); }
  void scrollViewDidEndDraggingAdapter(ui::ScrollView& v, bool decelerate) { scrollViewDidEndDragging(v, decelerate); }

  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 2; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return 1; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t section) override;
  ui::ViewPtr viewForHeaderInSection(ui::TableView&, int64_t section) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;

  void setDelegate(const std::shared_ptr<YRKLTCollapseViewDelegate>& d) { delegate_ = d; }
  const std::shared_ptr<ui::TableView>& scrollBGVer() const { return scrollBGVer_; }
  const std::shared_ptr<ui::ScrollView>& scrollBGHroz() const { return scrollBGHroz_; }
  const ui::ViewPtr& profileView() const { return profileView_; }
  const ui::ViewPtr& segmentView() const { return segmentView_; }
  const std::vector<ui::ViewPtr>& scrollPages() const { return scrollPages_; }
  const std::shared_ptr<YRKLTCollapseRefreshHeader>& headerView() const { return headerView_; }
  std::optional<double> refreshDate() const { return refreshDate_; }
  const std::string& dateFormatString() const { return dateFormatString_; }
  void setDateFormatString(std::string f) { dateFormatString_ = std::move(f); }
  // The shared last offset of an inner page (tests start from 0).
  static double& lastInnerOffset();

 private:
  void build(ui::ViewPtr profileView, ui::ViewPtr segmentView, std::vector<ui::ViewPtr> pages);
  double profileHeight() const;  // h: the profile's height, truncated
  double segmentHeight() const;
  void pinTablePages();
  void snapOuterTable();
  void animateTopInset(double top);
  void endDragOfInnerOrOuter(ui::ScrollView& scrollView, bool inner);

  std::weak_ptr<YRKLTCollapseViewDelegate> delegate_;
  std::shared_ptr<ui::TableView> scrollBGVer_;
  std::shared_ptr<ui::ScrollView> scrollBGHroz_;
  ui::ViewPtr profileView_;
  ui::ViewPtr segmentView_;
  std::vector<ui::ViewPtr> scrollPages_;
  std::shared_ptr<YRKLTCollapseRefreshHeader> headerView_;
  bool enableHeaderPull_ = true;
  std::optional<double> refreshDate_;
  std::string dateFormatString_ = "yyyy-MM-dd HH:mm";
};

}  // namespace yrk
