/*
 * Hosts a list page's view inside another view and hands appearance calls on to that page. Two
 * flags carry the state: loadedOnce_ limits the automatic load to the first entry into a window,
 * and shown_ makes sure one appearance is followed by a single viewWillDisappear, whichever way
 * out comes first.
 */
#include "YRKEmbeddedListPageView.h"

#include "UIKit/Window.h"

namespace yrk {

YRKEmbeddedListPageView::YRKEmbeddedListPageView(const gfx::Rect& frame,
                                                 std::shared_ptr<YRKCommonStockListViewController> page)
    : CMView(frame), page_(std::move(page)) {}

std::shared_ptr<YRKEmbeddedListPageView> YRKEmbeddedListPageView::embed(
    std::shared_ptr<YRKCommonStockListViewController> page, const gfx::Rect& frame, bool subList) {
  if (!page) return nullptr;
  // These settings come before view() is called, because asking for the view may load it, and a
  // list page's loadUIData can depend on the sub-list flag.
  page->setSubList(subList);
  page->setAutoLoadData(false);
  page->setAutoRefresh(false);
  auto host = CMView::create<YRKEmbeddedListPageView>(frame, page);
  auto view = page->view();
  view->setFrame({0, 0, frame.size.width, frame.size.height});
  view->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  view->setBackgroundColor(gfx::Color::clear());
  host->addSubview(view);
  return host;
}

void YRKEmbeddedListPageView::refreshEmbeddedPage() {
  if (!page_) return;
  page_->setAutoLoadData(true);
  page_->viewWillAppear(false);
  page_->viewDidAppear(false);
  page_->setAutoLoadData(false);
  loadedOnce_ = true;
  shown_ = true;
}

void YRKEmbeddedListPageView::didMoveToWindow() {
  CMView::didMoveToWindow();
  if (!page_) return;
  if (window()) {
    if (!loadedOnce_) refreshEmbeddedPage();
  } else if (shown_) {
    shown_ = false;
    page_->viewWillDisappear(false);
  }
}

void YRKEmbeddedListPageView::embeddedPageWillDisappear() {
  if (!page_ || !shown_) return;
  shown_ = false;
  page_->viewWillDisappear(false);
}

}  // namespace yrk
