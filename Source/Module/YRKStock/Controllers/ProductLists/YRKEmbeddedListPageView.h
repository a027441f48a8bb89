#pragma once
// YRKEmbeddedListPageView: a page of the market tab that is the view of a quote list page. It
// keeps the list page alive for as long as it exists and shows the page's view over its bounds.
// The list page has automatic loading and its refresh timer off; refreshEmbeddedPage makes it
// load once (automatic loading on, appearance, automatic loading off), as the market pages view
// does on its own refreshes. The view does so itself the first time it enters a window, so an
// embedded list is filled when the tab shows it; leaving the window tells the page it disappears.
// The pages view's refreshes of the shown tab (its timer, the refresh button, reconnection) reach
// it as the tab's own request batch, once it is in a window. The choice of another page of the
// tab tells the list page it disappears, as leaving the window does.
//
// Main thread only.

#include <memory>

#include "CMView.h"
#include "YRKCommonStockListViewController.h"
#include "YrkMarketPagesView.h"

namespace yrk {

class YRKEmbeddedListPageView : public CMView, public SectionOverviewRequests, public YrkMarketEmbeddedPage {
  FND_CLASS(YRKEmbeddedListPageView)

 public:
  YRKEmbeddedListPageView(const gfx::Rect& frame, std::shared_ptr<YRKCommonStockListViewController> page);

  // The list page configured for embedding (sub-list, no automatic loading or refresh) in a host.
  static std::shared_ptr<YRKEmbeddedListPageView> embed(std::shared_ptr<YRKCommonStockListViewController> page,
                                                        const gfx::Rect& frame, bool subList);

  const std::shared_ptr<YRKCommonStockListViewController>& page() const { return page_; }
  void refreshEmbeddedPage();
  void didMoveToWindow() override;
  // Only once the tab is in a window (entering it makes the first load).
  void sendOverviewRequests(YRKMarketListDataCenter& center, int64_t marketId) override {
    if (window()) refreshEmbeddedPage();
  }
  // Another page of the tab was chosen: the list page leaves the screen.
  void embeddedPageWillDisappear() override;

 private:
  std::shared_ptr<YRKCommonStockListViewController> page_;
  bool loadedOnce_ = false;
  bool shown_ = false;
};

}  // namespace yrk
