#pragma once
// YrkHKUSAStockListView: the combined Hong Kong and US overview (market id 20). One view holds
// both overviews and shows one at a time:
//
//   (0, 0, w, 30)          title bar "港股" (the Hong Kong bar)
//   (x, 30, w, h - 60)     the Hong Kong table (the base's table and dictionary)
//   the US panel           (x, h - 30, w, h - 30) while Hong Kong is shown, (x, 30, w, h - 30)
//                          while the US is shown; in it the title bar "美股" at (0, 0, w, 30) and
//                          the US table (its own table and dictionary) at (x, 30, w, h - 60)
//
// A bar holds a flag ("flagHK.png" / "flagUSA.png"), the title and an arrow (tag 11111): the up
// arrow "shang.png" on the folded bar (Hong Kong's while the US is shown, the US's while Hong
// Kong is), the down arrow "xia.png" on the other; pictures of Resource.bundle/Image/Market.
// Tapping either bar (switchHKUSADisplay) flips isDisplayHK and slides the panel in 0.3 s; when
// the slide ends the owner's marketPullDownRefresh runs (when the owner has it), so the owner
// asks again for the market now on show only.
//
// Requests (sendOverviewRequests; the market pages view asks the shown page on every refresh):
//   Hong Kong shown  the Hong Kong batch, tags 0-12 ("HKthreeIndexGGT_20", "HKotherStock_20"),
//                    when threeIndexList ("threeIndex") is not empty
//   US shown         the US batch, tags 100-108 ("USAthreeIndex_20", "USAStockReq_20"), when
//                    USAthreeIndexList ("threeAmerIndex") is not empty
// Placement (updateMarketData), 2955 records only, three-plus-three as the single overviews do:
//   tag 0 the Hong Kong header boards; odd tags 1-11 start, even tags 2-12 complete Hong Kong
//   section (tag - 2) / 2; tag 100 the US header boards; 101-107 odd offsets start, 102-108 even
//   offsets complete US section (tag - 102) / 2. Other records are skipped. Data of the hidden
//   market stays until its next reply; the shown table reloads on the main queue.
//
// Each table shows its own market: its sections, titles, rows and taps are those of the market it
// belongs to (so a table that reloads while it is folded never shows the other market's rows).
// Rows 49 high, six empty rows for a section without data, "more" on every header:
//   Hong Kong sections 0-5: operations 1259, 1200, 1201, 1202, -, -; page kind 4, "QuoteType"
//   39, 34, 31, 35, 32, 33. US sections 0-3: page kind 5, "QuoteType" 209, 211, 208, 210.
// Board taps open the stock page on the board with that header's boards as the list.
//
// Pull-down: the owner adds the Hong Kong table's (addPullRefresh); the view adds the US table's.
// A US pull asks the owner's marketPullDownRefresh and ends at the next delivery or after 2 s.
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "MarketSectionListView.h"
#include "UIKit/ImageView.h"
#include "YrkMarketPagesView.h"

namespace yrk {

class YrkHKUSAStockListView : public MarketSectionListView,
                              public YrkMarketOverviewLists,
                              public SectionOverviewRequests {
  FND_CLASS(YrkHKUSAStockListView)

 public:
  static constexpr int64_t kMarketId = 20;
  static constexpr double kTitleHeight = 30;
  static constexpr double kSlideDuration = 0.3;
  static constexpr double kHeaderHeight = 108;
  static constexpr int64_t kArrowTag = 11111;
  static constexpr int64_t kUSAFirstTag = 100;

  YrkHKUSAStockListView(const gfx::Rect& frame, std::weak_ptr<fnd::Object> owner);
  void init() override;
  void layoutSubviews() override;

  // ---- display ----
  bool isDisplayHK() const { return isDisplayHK_; }
  void switchHKUSADisplay();
  void touchHKTitleAction() { switchHKUSADisplay(); }
  void touchUSATitleAction() { switchHKUSADisplay(); }
  const std::shared_ptr<ui::TableView>& currentTableView() const;
  const fnd::Value& currentTableViewData() const;
  // The rows and titles of a section of the table's own market (rows: null while it has none).
  const Items* marketDataInSectionTableView(int64_t section, const ui::TableView& table) const override;
  std::string titleInSectionTableView(int64_t section, const ui::TableView& table) const override;

  // ---- data ----
  std::vector<std::string> threeIndexList() const override { return threeIndexList_; }
  const std::vector<std::string>& USAthreeIndexList() const { return USAthreeIndexList_; }
  const std::vector<std::string>& USAsectionTitleList() const { return USAsectionTitleList_; }
  const fnd::Value& USAmarketListDataDic() const { return USAmarketListDataDic_; }
  const Items& stockDataArray() const { return stockDataArray_; }
  const Items& USAstockDataArray() const { return USAstockDataArray_; }
  void sendOverviewRequests(YRKMarketListDataCenter& center, int64_t marketId) override;
  void updateMarketData(const fnd::Value& records) override;
  void setTableViewHeader(const Items& items);
  void setUSATableViewHeader(const Items& items);
  void moreAction(ui::Button& button) override;
  void stockBoardClicked(CMStockBoard& board) override;

  // ---- host operations ----
  void scrollToTop(bool animated) override;
  void addUSAPullRefresh();
  void stopPullRefresh() override;
  bool isUSAPullRefreshing() const { return usaPullRefreshing_; }
  void vcMsgThemeChange(const fnd::Notification& notification) override;

  // ---- views ----
  const std::shared_ptr<ui::TableView>& USAmarketListView() const { return USAmarketListView_; }
  const std::shared_ptr<ui::Button>& hkTitleButton() const { return hkTitleButton_; }
  const std::shared_ptr<ui::Button>& usaTitleButton() const { return usaTitleButton_; }
  const ui::ViewPtr& usaBackgroundView() const { return usaBackgroundView_; }
  const gfx::Image& upArrowImg() const { return upArrowImg_; }
  const gfx::Image& downArrowImg() const { return downArrowImg_; }
  // The panel's frame for the current state (and the arrows set for it).
  gfx::Rect usaBackgroundFrame();

  // ---- table ----
  int64_t numberOfSectionsInTableView(ui::TableView& table) override;

 private:
  void loadThreeIndexList();
  void loadGGSectionTitleList();
  std::shared_ptr<ui::Button> addTitleButton(const std::string& title, double posY, void (YrkHKUSAStockListView::*action)());
  void setTitleButtonColor();
  void setUSAMarketData(int64_t section, Items rows);
  bool isUSATable(const ui::TableView& table) const { return &table == USAmarketListView_.get(); }
  void usaPullAction();
  // Called when the slide has ended.
  void askOwnerToRefresh();

  bool isDisplayHK_ = true;
  std::vector<std::string> threeIndexList_, USAthreeIndexList_, USAsectionTitleList_;
  std::shared_ptr<ui::TableView> USAmarketListView_;
  fnd::Value USAmarketListDataDic_ = fnd::Value::dictionary();
  std::vector<Items> usaSectionRows_;  // typed beside the dictionary
  Items stockDataArray_, USAstockDataArray_;
  std::shared_ptr<ui::Button> hkTitleButton_, usaTitleButton_;
  ui::ViewPtr usaBackgroundView_;
  gfx::Image upArrowImg_, downArrowImg_;
  bool usaPullRefreshing_ = false;
};

}  // namespace yrk
