#pragma once
// YRKLiveHomeViewController: the first tab of the live tab ("映台"): over the grid the banner
// (advert position 147) and the category header of the live configuration (with the
// red-envelope button), then the rooms of the chosen category, or the empty-list picture.
//
//  - A configuration fetched while the page shows rebuilds the categories as an appearance does.
//  - Appearing: the pop-up advert is hosted while the page is on screen; then refreshCurrentView:
//    the header is rebuilt when the configuration's version changed; with a list on show and
//    more than 300 seconds since the last request, the grid goes to the top and the category is
//    fetched again; without a list it is fetched at once.
//  - fetchLiveListForIndex(i): with the red-envelope button selected, its entry's list; else
//    category i: type 6 switches the live tab to tab 3 and selects the previous segment again
//    (no request); any other type counts its "countid" and requests its "url"; an index outside
//    the categories asks nothing. The segment then selected is kept as lastSelIdx.
//  - A category tap deselects the red-envelope button, empties the grid and fetches; the
//    red-envelope button selects itself, clears the segment marks, empties the grid and fetches
//    its list.
//  - A reply ends the pull strip's refreshing; a list replaces the one on show (the empty-list
//    picture for one without rooms); a failure leaves it. Decided here: a reply to a request
//    that a later category choice or refresh has overtaken is dropped, so that a late reply
//    never replaces the list of the category on show.
// The grid's header stands for the original's banner and category sections, its footer for the
// load-more and no-data sections (the platform's flow layout sizes headers per layout).
// Main thread.

#include <memory>
#include <optional>
#include <string>

#include "YRKLiveGridPage.h"

namespace yrk {

class CMLiveHeaderCell;
class YRKLiveBannerView;

class YRKLiveHomeViewController : public YRKLiveGridPage {
  FND_CLASS(YRKLiveHomeViewController)

 public:
  static constexpr int64_t kOtherTabIndex = 3;

  // Where a type-6 entry switches the live tab (tests record it; null: the live tab bar).
  static void setTabSwitcher(std::function<void(int64_t index)> switcher);

  ~YRKLiveHomeViewController() override;
  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void refreshCurrentView();
  void fetchLiveListForIndex(int64_t index);
  void handleSubListTypePressed();
  void handleRedPacketPressed();

  const std::shared_ptr<CMLiveHeaderCell>& headerCell() const { return headerCell_; }
  const std::shared_ptr<YRKLiveBannerView>& bannerView() const { return bannerView_; }
  const std::optional<std::string>& curVer() const { return curVer_; }
  int64_t lastSelIdx() const { return lastSelIdx_; }

 protected:
  gfx::Size headerSize() const override;
  ui::CollectionReusableViewPtr headerView(ui::CollectionView& view) override;
  ui::ViewPtr makeNoDataContent(double width) override;
  void pulledToRefresh() override;

 private:
  void request(const fnd::Value& entry);
  int64_t selectedIndex() const;
  double bannerHeight() const;

  std::shared_ptr<ui::CollectionReusableView> topView_;
  std::shared_ptr<CMLiveHeaderCell> headerCell_;
  std::shared_ptr<YRKLiveBannerView> bannerView_;
  std::optional<std::string> curVer_;
  int64_t lastSelIdx_ = 0;
  uint64_t generation_ = 0;
  std::shared_ptr<fnd::Object> configObserver_;
};

}  // namespace yrk
