/*
 * Keeps a scroll view's refresh state as values on the view and passes the page's requests on to
 * the control's edge views. The control is held weakly, so each operation looks it up again and
 * leaves out the edge work when it is gone. A manual start sets the loading flag and the edge's
 * state before it asks for data; refreshDone is the counterpart that clears the flag, reloads and
 * then informs the edges.
 */
#include "UIScrollView+RefreshControl.h"

#include "CMReloadableScrollView.h"
#include "UIKit/CollectionView.h"

namespace yrk::UIScrollView_RefreshControl {

bool isRollingLoad(const ui::ScrollView& view) { return view.associatedValue("isRollingLoad").boolValue(); }
void setIsRollingLoad(ui::ScrollView& view, bool on) { view.setAssociatedValue("isRollingLoad", on); }
bool isLoading(const ui::ScrollView& view) { return view.associatedValue("isLoading").boolValue(); }
void setIsLoading(ui::ScrollView& view, bool on) { view.setAssociatedValue("isLoading", on); }
int32_t pullDirection(const ui::ScrollView& view) { return int32_t(view.associatedValue("pullDirection").intValue()); }
void setPullDirection(ui::ScrollView& view, int32_t direction) { view.setAssociatedValue("pullDirection", int64_t(direction)); }

CMScrollRefreshControlPtr scrollRefreshControl(const ui::ScrollView& view) {
  // The result is null when no control is set, when it has been destroyed, or when the stored
  // object has another type.
  return std::dynamic_pointer_cast<CMScrollRefreshControl>(view.associatedWeak("scrollRefreshControl"));
}

void setScrollRefreshControl(ui::ScrollView& view, const CMScrollRefreshControlPtr& control) {
  view.setAssociatedWeak("scrollRefreshControl", control);
}

std::shared_ptr<ui::TableViewDelegate> scrollRefreshViewDelegate(const ui::ScrollView& view) {
  auto control = scrollRefreshControl(view);
  return control ? control->page() : nullptr;
}

void setScrollRefreshViewDelegate(ui::ScrollView& view, const std::shared_ptr<ui::TableViewDelegate>& page) {
  // Without a control the page is silently dropped, so the control must be attached first.
  if (auto control = scrollRefreshControl(view)) control->setPage(page);
}

void refreshDone(ui::ScrollView& view) {
  // The flag is cleared before the reload, so code that runs during the reload already sees the
  // view as not loading.
  setIsLoading(view, false);
  if (auto* table = dynamic_cast<ui::TableView*>(&view)) table->reloadData();
  else if (auto* collection = dynamic_cast<ui::CollectionView*>(&view)) collection->reloadData();
  else if (auto* reloadable = dynamic_cast<CMReloadableScrollView*>(&view)) reloadable->reloadData();
  if (auto control = scrollRefreshControl(view))
    for (const auto& edge : control->edges()) edge->cmRefreshScrollViewDataSourceDidFinishedLoading(view);
}

void startManualRefresh(ui::ScrollView& view) {
  auto control = scrollRefreshControl(view);
  const auto header = control ? control->refreshHeader() : nullptr;
  if (!header) return;
  setIsLoading(view, true);
  header->setState(CMScrollRefreshHeader::kLoading);
  const double so = header->startOffset();
  // Only the top inset is replaced. With a startOffset of 60 the inset becomes 60 and the offset
  // -60, which uncovers just that area. The block refers to the view itself, so the view must
  // still exist when it runs.
  ui::View::animate(CMScrollRefreshHeader::kInsetAnimationDuration, [&view, so] {
    gfx::EdgeInsets inset = view.contentInset();
    inset.top = so;
    view.setContentInset(inset);
    view.setContentOffset({0, -so});
  });
  // The request goes out right after the animation is started, without waiting for it to finish.
  if (auto requests = header->refreshHeaderReqDataDelegate())
    requests->cmScrollRefreshHeaderDidTriggerRefresh(*header, CMScrollRefreshHeader::kTop);
}

void startManualLoad(ui::ScrollView& view) {
  auto control = scrollRefreshControl(view);
  const auto footer = control ? control->refreshFooter() : nullptr;
  // This check stands before the loading flag is set; otherwise an exhausted list would be marked
  // as loading with no request under way to end it.
  if (!footer || footer->state() == CMScrollRefreshHeader::kNoMore) return;
  setIsLoading(view, true);
  footer->setState(CMScrollRefreshHeader::kTapLoading);
  if (auto requests = footer->refreshHeaderReqDataDelegate())
    requests->cmScrollRefreshHeaderDidTriggerRefresh(*footer, CMScrollRefreshHeader::kBottom);
}

void setHitTheEnd(ui::ScrollView& view) {
  auto control = scrollRefreshControl(view);
  if (!control) return;
  // A control may have only some of the edges, so each is tested. Once the footer is in this
  // state, startManualLoad returns early.
  if (control->refreshFooter()) control->refreshFooter()->setState(CMScrollRefreshHeader::kNoMore);
  if (control->refreshRighter()) control->refreshRighter()->setState(CMScrollRefreshHeader::kNoMore);
}

}  // namespace yrk::UIScrollView_RefreshControl
