/*
 * Hands makers to the quote list router and the market tab's overview table, so both can open fund
 * pages they know only as callbacks. Registering builds nothing; a page comes into being when its
 * maker is called.
 */
#include "FundListPages.h"

#include "YRKEmbeddedListPageView.h"
#include "YRKStockOpenFundListViewController.h"
#include "YRKSubFundViewController.h"
#include "YrkMarketPagesView.h"

namespace yrk {

void registerFundListPages(YRKQuoteMarketFactory& router) {
  router.setPageMaker(19, [](const fnd::Value& info) -> std::shared_ptr<YRKStockBaseViewController> {
    auto page = CMViewController::create<YRKStockOpenFundListViewController>();
    // The mask keeps the low 16 bits, the width of a list type: 66238 (65536 + 702) reaches the
    // page as 702.
    page->setCurrentListType(uint16_t(info["QuoteType"].intValue() & 0xFFFF));
    return page;
  });
  router.setPageMaker(20, [](const fnd::Value&) -> std::shared_ptr<YRKStockBaseViewController> {
    return CMViewController::create<YRKSubFundViewController>();
  });
}

void registerFundListOverviews() {
  YrkMarketPagesView::setOverviewMaker(kGradedFundOverviewMenuId, [](int64_t, const gfx::Rect& frame,
                                                                     const std::shared_ptr<YrkMarketPagesView>&) {
    return std::static_pointer_cast<ui::View>(
        YRKEmbeddedListPageView::embed(CMViewController::create<YRKSubFundViewController>(), frame, false));
  });
}

}  // namespace yrk
