#include "YRKLTHallTour.h"

#include "YRKLTBuyHallViewController.h"

namespace yrk {

namespace YRKLTHallTour_detail {

std::shared_ptr<YRKLTBuyHallViewController> hall(YRKTourWalker& walker) {
  return std::dynamic_pointer_cast<YRKLTBuyHallViewController>(walker.page());
}

// The lottery section opens from the left menu of the stock section's first tab.
bool openHall(YRKTourWalker& walker) {
  if (!walker.tapRootTab("自选") || !walker.openLeftMenu() || !walker.tapText("彩票")) return false;
  return walker.waitUntil([&] { return hall(walker) != nullptr; });
}

// What the hall still lacks: its reply, and a row counting down (its third line a figure; outside
// their selling hours the fast games show their closed issue instead).
std::string hallMissing(YRKTourWalker& walker) {
  auto page = hall(walker);
  if (!page) return "the buy hall is not on screen";
  if (!page->buyHallObj()) return "the buy hall: no games from the lottery server yet";
  if (page->lotteryIndexes().size() != 15) return "the buy hall does not list the fifteen games";
  bool counting = false;
  for (const auto& cell : page->mainTableView()->visibleCells()) {
    auto row = std::dynamic_pointer_cast<BuyHallTableViewCell>(cell);
    if (row && row->deadLine() && YRKTourChecks::isFigure(row->labelDetail()->text())) counting = true;
  }
  if (!counting) return "no game on screen counts down to its deadline";
  return YRKTourChecks::showsRows(page->view(), 6, "the buy hall");
}

}  // namespace YRKLTHallTour_detail

void registerLotteryHallTourSteps(YRKTour& tour) {
  namespace d = YRKLTHallTour_detail;
  tour.add({"lottery-hall", 1000, d::openHall, d::hallMissing});
  tour.add({"lottery-hall-pull", 1001,
            [](YRKTourWalker& walker) {
              if (!d::openHall(walker)) return false;
              auto page = d::hall(walker);
              if (!walker.waitUntil([&] { return page->buyHallObj() != nullptr; })) return false;
              auto& table = *page->mainTableView();
              walker.driver().dragFrom(table, {180, 120}, 0, 160, 300);
              walker.settle(YRKTourWalker::kGlide);
              return walker.waitUntil([&] { return !page->isPullRefreshing(); });
            },
            d::hallMissing});
  tour.add({"lottery-tabs", 1002,
            [](YRKTourWalker& walker) {
              if (!d::openHall(walker)) return false;
              // The last tab and back: the tab bar switches the section's pages.
              return walker.tapRootTab("我的彩票") && walker.tapRootTab("购彩大厅");
            },
            d::hallMissing});
}

}  // namespace yrk
