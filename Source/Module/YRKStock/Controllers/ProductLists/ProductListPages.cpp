/*
 * Fills two registries with functions that each build a new list page when called: the router's
 * page makers, keyed by kind, and the static hooks of YrkMarketPagesView for sub-lists and
 * overviews. The router's makers copy what a page needs out of the info dictionary and return the
 * bare page, while the market hooks pass theirs through YRKEmbeddedListPageView::embed with the
 * given frame and return a view. The lambdas capture nothing, so pages made by them share no state
 * here.
 */
#include "ProductListPages.h"

#include "YRKCommodityListViewController.h"
#include "YRKEmbeddedListPageView.h"
#include "YRKHKStockListViewController.h"
#include "YRKProductListViewController.h"
#include "YrkMarketPagesView.h"

namespace yrk {

namespace ProductListPages_detail {

// A missing key or a value of another type gives an empty string, so the name setters below
// receive a plain string whatever the caller put in.
std::string text(const fnd::Value& info, const char* key) {
  const fnd::Value v = info[key];
  return v.isString() ? v.str() : std::string();
}

}  // namespace ProductListPages_detail

void registerProductListPages(YRKQuoteMarketFactory& router) {
  using ProductListPages_detail::text;
  router.setPageMaker(4, [](const fnd::Value& info) -> std::shared_ptr<YRKStockBaseViewController> {
    auto page = CMViewController::create<YRKHKStockListViewController>();
    // Only the low 16 bits are kept: 39 stays 39, and 65575 (65536 + 39) also becomes 39.
    page->setCurrentListType(uint16_t(info["QuoteType"].intValue() & 0xFFFF));
    return page;
  });
  router.setPageMaker(7, [](const fnd::Value& info) -> std::shared_ptr<YRKStockBaseViewController> {
    auto page = CMViewController::create<YRKProductListViewController>();
    page->setCategoryName(text(info, "kCategoryName"));
    page->setParentName(text(info, "kParentName"));
    std::vector<std::string> names;
    for (const auto& v : info["kCategoryList"].items())
      if (v.isString()) names.push_back(v.str());
    std::vector<int64_t> ids;
    for (const auto& v : info["kCategoryIdList"].items()) ids.push_back(v.intValue());
    page->setClassTextArray(std::move(names));
    page->setClassIDArray(std::move(ids));
    page->setCurClassIndex(info["QuoteProductTitleIndex"].intValue());
    return page;
  });
  router.setPageMaker(8, [](const fnd::Value&) -> std::shared_ptr<YRKStockBaseViewController> {
    return CMViewController::create<YRKCommodityListViewController>();
  });
}

void registerProductListOverviews() {
  // A quote list that a menu page names by its address: embedded like the lists below.
  YrkMarketPagesView::setSubListEmbedder(
      [](const std::shared_ptr<YRKStockBaseViewController>& page, const gfx::Rect& frame) -> ui::ViewPtr {
        // The cast gives null for a page that is not a YRKCommonStockListViewController, and embed
        // is then called with that null.
        return YRKEmbeddedListPageView::embed(std::dynamic_pointer_cast<YRKCommonStockListViewController>(page), frame,
                                              true);
      });
  YrkMarketPagesView::setOverviewMaker(kCommodityOverviewMenuId, [](int64_t, const gfx::Rect& frame,
                                                                    const std::shared_ptr<YrkMarketPagesView>&) {
    return std::static_pointer_cast<ui::View>(
        YRKEmbeddedListPageView::embed(CMViewController::create<YRKCommodityListViewController>(), frame, true));
  });
  YrkMarketPagesView::setOverviewMaker(kStockConnectOverviewMenuId, [](int64_t, const gfx::Rect& frame,
                                                                       const std::shared_ptr<YrkMarketPagesView>&) {
    auto page = CMViewController::create<YRKHKStockListViewController>();
    // Set before embed receives the page, so anything embed loads already sees the list type.
    page->setCurrentListType(YRKHKStockListViewController::kStockConnectListType);
    return std::static_pointer_cast<ui::View>(YRKEmbeddedListPageView::embed(page, frame, true));
  });
}

}  // namespace yrk
