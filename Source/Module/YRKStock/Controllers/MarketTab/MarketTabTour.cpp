#include "MarketTabTour.h"

#include <algorithm>
#include <functional>

#include "CMMatrixTable.h"
#include "MarketSectionListView.h"
#include "MarketViewController.h"
#include "SegmentBarsTour.h"
#include "UIKit/Label.h"
#include "UIKit/ScrollView.h"
#include "UIKit/TableView.h"
#include "UIKit/Window.h"
#include "YRKStockListBaseViewController.h"
#include "YRKPlateItemInfo.h"
#include "YrkMarketPagesView.h"

namespace yrk {

namespace market_tab_tour_detail {

struct MarketPage {
  const char* name;
  const char* tab;
  const char* page;
  size_t figures;  // figures the page shows at least once its data came
  int64_t plateSection = -1;  // the section of the strongest and weakest plates, if the page has one
};

// Every page of the market menu the web site publishes, in the order of its tabs.
constexpr MarketPage kPages[] = {
    {"market-hs", "沪深", "沪深", 12, 1},     {"market-plates", "沪深", "板块", 12},  {"market-index", "沪深", "指数", 6},
    {"market-third-board", "沪深", "新三板", 16},
    {"market-hkus", "港美", "港美", 12},   {"market-hk", "港美", "港股", 12},      {"market-us", "港美", "美股", 12},
    {"market-global", "港美", "全球", 6},  {"market-funds", "基金期货", "基金", 3}, {"market-goods", "基金期货", "商品", 6},
    {"market-others", "基金期货", "其他", 1},
};

}  // namespace market_tab_tour_detail

std::shared_ptr<MarketViewController> shownMarketTab(YRKTourWalker& walker) {
  return std::dynamic_pointer_cast<MarketViewController>(walker.page());
}

ui::ViewPtr shownMarketPage(YRKTourWalker& walker) {
  auto tab = shownMarketTab(walker);
  auto pages = tab ? tab->currentTabPage() : nullptr;
  return pages ? pages->marketTabViewAtIndex(pages->curPage()) : nullptr;
}

bool openMarketPage(YRKTourWalker& walker, const std::string& tab, const std::string& page) {
  if (!walker.tapRootTab("行情")) return false;
  auto market = shownMarketTab(walker);
  if (!market || !walker.waitUntil([&] { return market->segmentView() && !market->pageViewsArray().empty(); }))
    return false;
  if (!tapSegmentTitled(walker, *market->segmentView(), tab)) return false;
  walker.settle();
  auto pages = market->currentTabPage();
  if (!pages || !pages->segmentView() || !tapSegmentTitled(walker, *pages->segmentView(), page)) return false;
  walker.settle();
  return true;
}

namespace market_tab_tour_detail {

// The list of the shown market page.
std::shared_ptr<ui::ScrollView> shownMarketList(YRKTourWalker& walker) {
  auto page = shownMarketPage(walker);
  return page ? std::dynamic_pointer_cast<ui::ScrollView>(ui::test::find(*page, ui::test::Query::ofClass("TableView")))
              : nullptr;
}

// A list left scrolled by an earlier visit goes back to its top, as a finger pulls it down.
void pullMarketListToTop(YRKTourWalker& walker) {
  for (int pull = 0; pull < 8; ++pull) {
    auto list = shownMarketList(walker);
    if (!list || list->contentOffset().y <= 0.5) return;
    // Far enough to be a drag, not a tap; no further past the top than a pull that refreshes.
    walker.driver().drag(*list, 0, std::clamp(list->contentOffset().y, 40.0, 400.0), 200);
    // The list glides on after the finger lifts.
    walker.settle(YRKTourWalker::kGlide);
  }
}

// Scrolls the shown market page up (as a finger does) until `found` gives a view shown whole
// above the tab bar; that view, or null.
ui::ViewPtr scrollTo(YRKTourWalker& walker, const std::function<ui::ViewPtr()>& found) {
  auto whole = [&]() -> ui::ViewPtr {
    auto view = found();
    if (!view || !view->window()) return nullptr;
    const gfx::Rect shown = ui::test::visibleRectInWindow(*view);
    const bool inside = shown.height() >= view->bounds().height() - 0.5 &&
                        shown.y() + shown.height() < view->window()->bounds().height() - 60;
    return inside ? view : nullptr;
  };
  ui::ViewPtr view;
  // The page's first rows come before a finger scrolls on.
  walker.waitUntil([&] {
    if ((view = whole())) return true;
    auto list = shownMarketList(walker);
    return list && YRKTourChecks::rowsShown(*list) > 0;
  }, 10);
  for (int scroll = 0; scroll < 5; ++scroll) {
    if (walker.waitUntil([&] { return bool(view = whole()); }, 1)) return view;
    auto list = shownMarketList(walker);
    if (!list) return nullptr;
    walker.driver().drag(*list, 0, -250, 600);
    // The list comes to rest before a tap (a tap on a moving list only stops it).
    walker.settle(YRKTourWalker::kGlide);
  }
  return nullptr;
}

// The first row of class `cellClass` on the shown market page that a tap on its middle reaches
// (a row half under a section's pinned title is not one).
ui::ViewPtr firstRow(YRKTourWalker& walker, const std::string& cellClass) {
  auto page = shownMarketPage(walker);
  if (!page) return nullptr;
  for (const auto& row : ui::test::findAll(*page, ui::test::Query::ofClass(cellClass))) {
    auto window = row->window();
    const gfx::Rect shown = ui::test::visibleRectInWindow(*row);
    if (!window || shown.isEmpty()) continue;
    auto hit = window->hitTest(shown.center());
    if (hit && hit->isDescendantOf(row.get())) return row;
  }
  return nullptr;
}

// The plates section of the shown page: the three strongest plates, then the three weakest,
// strongest first, with its first row shown (not under the section's pinned title).
std::string platesMissing(YRKTourWalker& walker, int64_t section) {
  auto page = std::dynamic_pointer_cast<MarketSectionListView>(shownMarketPage(walker));
  if (!page || !page->marketListView()) return "the page has no section list";
  walker.waitUntil([&] { return page->marketDataInSection(section) != nullptr; });
  const auto* plates = page->marketDataInSection(section);
  if (!plates || plates->size() != 6)
    return "the plates section lists " + std::to_string(plates ? plates->size() : 0) + " plates, not 3 + 3";
  for (size_t i = 1; i < plates->size(); ++i) {
    auto above = std::dynamic_pointer_cast<YRKPlateItemInfo>((*plates)[i - 1]);
    auto below = std::dynamic_pointer_cast<YRKPlateItemInfo>((*plates)[i]);
    if (!above || !below) return "plate row " + std::to_string(i) + " is no plate";
    if (above->plantZF() < below->plantZF()) return "plate row " + std::to_string(i) + " rises more than the one above it";
  }
  auto row = page->marketListView()->cellForRowAtIndexPath({section, 0});
  auto window = row ? row->window() : nullptr;
  if (!window) return "the first plate row is not on screen";
  const gfx::Rect shown = ui::test::visibleRectInWindow(*row);
  auto hit = shown.isEmpty() ? nullptr : window->hitTest(shown.center());
  if (!hit || !hit->isDescendantOf(row.get())) return "the first plate row lies under the pinned section title";
  return {};
}

bool isPage(YRKTourWalker& walker, const char* className) {
  auto page = walker.page();
  return page && page->isKindOf(className);
}

std::string stockPageShows(YRKTourWalker& walker, const std::string& what) {
  auto page = walker.page();
  if (auto wrong = YRKTourChecks::pageIs(page, "YRKTrendContainerViewController"); !wrong.empty()) return wrong;
  return YRKTourChecks::showsFigures(page->view(), 8, "the " + what + " stock page");
}

}  // namespace market_tab_tour_detail

ui::ViewPtr scrollMarketPageTo(YRKTourWalker& walker, const std::function<ui::ViewPtr()>& found) {
  market_tab_tour_detail::pullMarketListToTop(walker);
  return market_tab_tour_detail::scrollTo(walker, found);
}

bool openMarketRow(YRKTourWalker& walker, const std::string& cellClass, const std::function<bool()>& opened) {
  namespace d = market_tab_tour_detail;
  for (int attempt = 0; attempt < 2; ++attempt) {
    auto row = d::scrollTo(walker, [&] { return d::firstRow(walker, cellClass); });
    if (!row || !walker.tapView(*row)) return false;
    if (walker.waitUntil(opened, 3)) return true;
  }
  return false;
}

void registerMarketTabTourSteps(YRKTour& tour) {
  namespace d = market_tab_tour_detail;
  // A list sorted: the full list behind the "快速涨幅" ranking, sorted by a tap on a column.
  tour.add({"list-sorted", 300,
            [](YRKTourWalker& walker) {
              if (!openMarketPage(walker, "沪深", "沪深")) return false;
              // A tap the page takes for the end of a scroll opens nothing: a second one does.
              bool opened = false;
              for (int attempt = 0; attempt < 2 && !opened; ++attempt) {
                auto title = d::scrollTo(walker, [&]() -> ui::ViewPtr {
                  auto page = shownMarketPage(walker);
                  return page ? ui::test::find(*page, ui::test::Query::withText("快速涨幅")) : nullptr;
                });
                auto more = title && title->superview()
                                ? ui::test::find(*title->superview(), ui::test::Query::ofClass("Button"))
                                : nullptr;
                if (!more || !walker.tapView(*more)) return false;
                opened = walker.waitUntil([&] { return d::isPage(walker, "YRKCommonStockListViewController"); }, 5);
              }
              if (!opened) return false;
              auto list = std::dynamic_pointer_cast<YRKStockListBaseViewController>(walker.page());
              auto table = list ? list->stockList() : nullptr;
              if (!table || !walker.waitUntil([&] { return table->columnHeaders().size() > 2; })) return false;
              return walker.tapView(*table->columnHeaders().at(2));
            },
            [](YRKTourWalker& walker) -> std::string {
              if (auto wrong = YRKTourChecks::pageIs(walker.page(), "YRKCommonStockListViewController"); !wrong.empty())
                return wrong;
              return YRKTourChecks::showsFigures(walker.page()->view(), 24, "the sorted list");
            }});
  // An index: a board of the index page.
  tour.add({"index", 410,
            [](YRKTourWalker& walker) {
              return openMarketPage(walker, "沪深", "指数") &&
                     openMarketRow(walker, "CMStockBoard", [&] { return d::isPage(walker, "YRKTrendContainerViewController"); });
            },
            [](YRKTourWalker& walker) { return d::stockPageShows(walker, "index"); }});
  // A Hong Kong stock: the first stock of the Hong Kong page.
  tour.add({"hk-stock", 430,
            [](YRKTourWalker& walker) {
              return openMarketPage(walker, "港美", "港股") &&
                     openMarketRow(walker, "CMStockListViewCell",
                                [&] { return d::isPage(walker, "YRKTrendContainerViewController"); });
            },
            [](YRKTourWalker& walker) { return d::stockPageShows(walker, "Hong Kong"); }});

  // A product list: the first commodity futures category of the "其他" page. The page builds its
  // category buttons from the product tree each time it is chosen, and the tree comes with the
  // first visit: a person who finds only the common commodities chooses the page once more.
  tour.add({"product-list", 434,
            [](YRKTourWalker& walker) {
              const auto category = [&]() -> ui::ViewPtr {
                auto page = shownMarketPage(walker);
                return page ? ui::test::find(*page, ui::test::Query::withText("上海期货")) : nullptr;
              };
              for (int visit = 0; visit < 3; ++visit) {
                if (!openMarketPage(walker, "基金期货", visit == 0 ? "其他" : "基金")) return false;
                if (visit > 0 && !openMarketPage(walker, "基金期货", "其他")) return false;
                if (walker.waitUntil([&] { return category() != nullptr; }, 3)) break;
              }
              auto button = scrollMarketPageTo(walker, category);
              if (!button || !walker.tapView(*button)) return false;
              return walker.waitUntil([&] { return d::isPage(walker, "YRKProductListViewController"); }, 5);
            },
            [](YRKTourWalker& walker) -> std::string {
              if (auto wrong = YRKTourChecks::pageIs(walker.page(), "YRKProductListViewController"); !wrong.empty())
                return wrong;
              return YRKTourChecks::showsFigures(walker.page()->view(), 8, "the product list");
            }});

  // The trading attention list: the "交易关注" tool of the "其他" page, the stocks of the news
  // server's attention document with their quotes and reasons.
  tour.add({"trading-attention", 435,
            [](YRKTourWalker& walker) {
              if (!openMarketPage(walker, "基金期货", "其他")) return false;
              auto tool = scrollMarketPageTo(walker, [&]() -> ui::ViewPtr {
                auto page = shownMarketPage(walker);
                return page ? ui::test::find(*page, ui::test::Query::withText("交易关注")) : nullptr;
              });
              if (!tool || !walker.tapView(*tool)) return false;
              return walker.waitUntil([&] { return d::isPage(walker, "YRKJYGZViewController"); }, 5);
            },
            [](YRKTourWalker& walker) -> std::string {
              if (auto wrong = YRKTourChecks::pageIs(walker.page(), "YRKJYGZViewController"); !wrong.empty()) return wrong;
              return YRKTourChecks::showsFigures(walker.page()->view(), 6, "the trading attention list");
            }});

  // The operator's text advertisement over the first market page (slot 116 of the peers' adverts).
  // It comes a few seconds after the market channel connected: the subscription, the checksum
  // pushed back, then the operator's documents.
  const auto advertShows = [](YRKTourWalker& walker) {
    auto market = shownMarketTab(walker);
    if (!market) return false;
    // The tab draws the texts of its slots into the strip's pages itself.
    std::function<bool(const ui::View&)> hasText = [&](const ui::View& view) {
      for (const auto& sub : view.subviews()) {
        auto label = std::dynamic_pointer_cast<ui::Label>(sub);
        if ((label && !label->text().empty()) || hasText(*sub)) return true;
      }
      return false;
    };
    for (const auto& advert : market->adverViews()) {
      if (advert && !advert->isHidden() && advert->window() && hasText(*advert)) return true;
    }
    return false;
  };
  tour.add({"market-advert", 290,
            [advertShows](YRKTourWalker& walker) {
              if (!openMarketPage(walker, "沪深", "沪深")) return false;
              walker.waitUntil([&] { return advertShows(walker); }, 20);
              return true;
            },
            [advertShows](YRKTourWalker& walker) -> std::string {
              if (!shownMarketTab(walker)) return YRKTourChecks::pageIs(walker.page(), "MarketViewController");
              return advertShows(walker) ? "" : "no text advertisement shows over the market page";
            }});

  int order = 200;
  for (const auto& page : market_tab_tour_detail::kPages) {
    YRKTourStep step;
    step.name = page.name;
    step.order = order++;
    // A person who comes back to a list an earlier visit left scrolled pulls it to its top.
    step.walk = [page](YRKTourWalker& walker) {
      if (!openMarketPage(walker, page.tab, page.page)) return false;
      d::pullMarketListToTop(walker);
      return true;
    };
    step.missing = [page](YRKTourWalker& walker) -> std::string {
      if (auto wrong = YRKTourChecks::pageIs(walker.page(), "MarketViewController"); !wrong.empty()) return wrong;
      if (auto missing = YRKTourChecks::showsFigures(shownMarketPage(walker), page.figures, std::string("the page ") + page.page);
          !missing.empty())
        return missing;
      return page.plateSection < 0 ? std::string() : d::platesMissing(walker, page.plateSection);
    };
    tour.add(std::move(step));
  }
}

}  // namespace yrk
