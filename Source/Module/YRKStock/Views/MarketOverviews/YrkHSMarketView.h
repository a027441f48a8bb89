#pragma once
// YrkHSMarketView: the Shanghai-Shenzhen overview (market id 12). Top to bottom: the six index
// boards of threeIndexList (two lines of three), the three strongest then the three weakest
// plates, the five fastest risers (value column: rise speed), the five largest net inflows (value
// column: net amount), the five top risers then the five top fallers, and under the last section a
// footer with the number of rising, unchanged and falling stocks of both exchanges.
//
// It sends nothing itself: the market pages view asks threeIndexList for the index codes, sends
// the page's two groups and hands the records here (updateMarketData). Records by tag:
//   2984  0 strongest plates, 1 weakest plates (smallest first; shown reversed after tag 0's)
//   2955  2 index quotes, 3 rise speed, 4 net amount, 5 top risers, 6 top fallers (reversed)
//   2206  7 Shanghai counts, 8 Shenzhen counts: the first count record of a batch restarts the
//         totals, each adds its counts (a negative count adds nothing)
// Other interfaces, classes and tags are skipped; sections no record touches keep their rows.
//
// Titles come from Config/HSStockListSectionTitle.plist ("hsMarketHeader"); the first two
// headers carry the news links "zez" and "要闻". 'More' opens each section's full list through
// the quote list router. Statistics and news pages go through Services (tests and the shell
// install them). Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MarketSectionListView.h"
#include "UIKit/Label.h"
#include "YRKLTAttributedViews.h"
#include "YrkMarketPagesView.h"

namespace yrk {

class YrkHSMarketView : public MarketSectionListView, public YrkMarketOverviewLists {
  FND_CLASS(YrkHSMarketView)

 public:
  static constexpr int64_t kMarketId = 12;
  static constexpr double kIndexRowHeight = 108;
  static constexpr double kFooterHeight = 30;
  static constexpr int64_t kIndexContainerTag = 20110612;

  struct Services {
    std::function<void(int64_t operationId)> addOperationItem;
    // Opens the market news page.
    std::function<void(int64_t functionId, const std::string& path, const std::string& title)> openNews;
  };
  static void setServices(Services services);

  YrkHSMarketView(const gfx::Rect& frame, std::weak_ptr<fnd::Object> owner);
  void init() override;

  std::vector<std::string> threeIndexList() const override { return threeIndexList_; }
  void updateMarketData(const fnd::Value& records) override;
  void moreAction(ui::Button& button) override;
  void stockBoardClicked(CMStockBoard& board) override;
  void cleanUpDownCount() { totalRise_ = totalFlat_ = totalFall_ = 0; }
  void newsImportantAction();
  void newsKanPanBaoAction();

  int32_t totalRise() const { return totalRise_; }
  int32_t totalFlat() const { return totalFlat_; }
  int32_t totalFall() const { return totalFall_; }
  const Items& stockDataArray() const { return stockDataArray_; }

  // ---- table ----
  int64_t numberOfRowsInSection(ui::TableView& table, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForFooterInSection(ui::TableView&, int64_t section) override;
  ui::ViewPtr viewForHeaderInSection(ui::TableView& table, int64_t section) override;
  ui::ViewPtr viewForFooterInSection(ui::TableView& table, int64_t section) override;

 private:
  void loadHSSectionTitleList();
  std::shared_ptr<ui::Button> createNewsBtn(const std::string& title);

  std::vector<std::string> threeIndexList_;
  Items stockDataArray_;
  int32_t totalRise_ = 0, totalFlat_ = 0, totalFall_ = 0;
};

// Registers the overviews of this library in the market pages view's maker table: market ids 12
// (YrkHSMarketView), 20 (YrkHKUSAStockListView) and 7 (OtherStockListView).
void registerMarketOverviews();

}  // namespace yrk
