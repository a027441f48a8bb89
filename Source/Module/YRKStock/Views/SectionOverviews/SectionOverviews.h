#pragma once
// The sectioned market overviews: one MarketSectionListView subclass per market page.
//
//   market id  class                  section titles (Config/HSStockListSectionTitle.plist unless said)
//   18         HKStockListView        "ggSectionHeader"; three index boards ("threeIndex") above
//   17         USAStockListView       "mgSectionHeader"; three index boards ("threeAmerIndex") above
//   4          HSStockListView        "hsSectionHeader"
//   2          PlateStockListView     "plateSectionHeader"
//   6          ForeignStockListView   "header" of Config/MainPageStockBoard.plist, one code list each
//   5          StockIndexListView     "Header" of "stockIndexHeader", one code list each
//   178        ThreedBoardListView    "thirdboardSectionHeader"
//
// None sends a request on its own. The owner sends the batch (the market pages view, or a market
// sub-page) and hands the records ({"reqType", "reqTag", "data"}) to updateMarketData, which files
// each by interface number and tag alone:
//   HK / US  tag 0: the header boards; odd tag t: the direction-0 ranking starts section (t-1)/2;
//            the following even tag appends the direction-1 ranking, whose three rows are shown
//            read backwards (six rows in one running order). Tags 13+ (HK) / 9+ (US) are skipped.
//   HS, Index, Threed  2955 tag t < 5 -> section t.
//   Plate    2984 tags 0/6/8 start a working array, 1/7/9 append their rows last to first;
//            2990 tags 2/4 start one (rows converted to plate records with info type 25 / 17),
//            3/5 append theirs last to first; odd tags store section tag / 2.
//   Foreign  every 2955 record under its own tag.
// A batch that is not a non-empty array changes nothing (the pull-down strip still stops).
// The table reload is posted to the main queue, after the owner's delivery returns.
//
// 'More' buttons open the section's full list through the quote list router (and count the
// operation); board taps open the stock page (HK/US: on the header boards' list; Index: section
// 3 boards open page kind 10). The index and global pages read the categories their buttons open
// from the category tree of their pages view's request centre.
//
// Batches the market pages view does not build itself (Foreign, Index, Threed) are built by the
// overview: SectionOverviewRequests::sendOverviewRequests(center, market id). Index first asks
// the A50 futures list (2938 of the centre's a50Id, six codes) when the centre has no A50 codes
// and knows the list, takes them with updateA50Codes and then asks the index quotes.
//
// registerSectionOverviews() installs the makers of the seven pages in the market pages view.
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "MarketSectionListView.h"
#include "YrkMarketPagesView.h"

namespace yrk {

class YRKMarketListDataCenter;

// Config/HSStockListSectionTitle.plist (empty dictionary when missing or unreadable).
fnd::Value sectionTitleConfig();

// HK and US: six rankings merged three + three, and a header of three index boards.
class ThreeIndexOverview : public MarketSectionListView, public YrkMarketOverviewLists {
  FND_CLASS(ThreeIndexOverview)

 public:
  static constexpr double kHeaderHeight = 108;
  ThreeIndexOverview(const gfx::Rect& frame, std::weak_ptr<fnd::Object> owner, std::string indexKey,
                     std::string titleKey, int64_t tagLimit);
  void init() override;
  void updateMarketData(const fnd::Value& records) override;
  void setTableViewHeader(const Items& items);
  void stockBoardClicked(CMStockBoard& board) override;
  std::vector<std::string> threeIndexList() const override { return threeIndexList_; }
  const Items& stockDataArray() const { return stockDataArray_; }

 private:
  std::string indexKey_, titleKey_;
  int64_t tagLimit_;
  std::vector<std::string> threeIndexList_;
  Items stockDataArray_;
};

class HKStockListView : public ThreeIndexOverview {
  FND_CLASS(HKStockListView)

 public:
  HKStockListView(const gfx::Rect& frame, std::weak_ptr<fnd::Object> owner)
      : ThreeIndexOverview(frame, std::move(owner), "threeIndex", "ggSectionHeader", 13) {}
  void moreAction(ui::Button& button) override;
};

class USAStockListView : public ThreeIndexOverview {
  FND_CLASS(USAStockListView)

 public:
  USAStockListView(const gfx::Rect& frame, std::weak_ptr<fnd::Object> owner)
      : ThreeIndexOverview(frame, std::move(owner), "threeAmerIndex", "mgSectionHeader", 9) {}
  void moreAction(ui::Button& button) override;
};

// Sections filled by tag (2955 tags below 5); `titleKey` of the title configuration.
class TaggedRankingOverview : public MarketSectionListView {
  FND_CLASS(TaggedRankingOverview)

 public:
  TaggedRankingOverview(const gfx::Rect& frame, std::weak_ptr<fnd::Object> owner, std::string titleKey);
  void init() override;
  void updateMarketData(const fnd::Value& records) override;

 private:
  std::string titleKey_;
};

class HSStockListView : public TaggedRankingOverview {
  FND_CLASS(HSStockListView)

 public:
  HSStockListView(const gfx::Rect& frame, std::weak_ptr<fnd::Object> owner)
      : TaggedRankingOverview(frame, std::move(owner), "hsSectionHeader") {}
  void moreAction(ui::Button& button) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
};

class ThreedBoardListView : public TaggedRankingOverview, public SectionOverviewRequests {
  FND_CLASS(ThreedBoardListView)

 public:
  ThreedBoardListView(const gfx::Rect& frame, std::weak_ptr<fnd::Object> owner)
      : TaggedRankingOverview(frame, std::move(owner), "thirdboardSectionHeader") {}
  void moreAction(ui::Button& button) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  void sendOverviewRequests(YRKMarketListDataCenter& center, int64_t marketId) override;
};

class PlateStockListView : public MarketSectionListView {
  FND_CLASS(PlateStockListView)

 public:
  using MarketSectionListView::MarketSectionListView;
  void init() override;
  void updateMarketData(const fnd::Value& records) override;
  void moreAction(ui::Button& button) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  // A 2990 plate row as a plate record of `type` (an empty record for any other object).
  static std::shared_ptr<YRKPlateItemInfo> convertToPlateData(const std::shared_ptr<YRKStockListItem>& item,
                                                              int32_t type);
};

class ForeignStockListView : public MarketSectionListView, public SectionOverviewRequests {
  FND_CLASS(ForeignStockListView)

 public:
  using MarketSectionListView::MarketSectionListView;
  void init() override;
  void updateMarketData(const fnd::Value& records) override;
  void moreAction(ui::Button& button) override;
  bool isSectionHasMore(int64_t section) const override { return section != 3 && section != 4; }
  void sendOverviewRequests(YRKMarketListDataCenter& center, int64_t marketId) override;
  const std::vector<std::vector<std::string>>& foreignStockList() const { return foreignStockList_; }

 private:
  std::vector<std::vector<std::string>> foreignStockList_;
};

class StockIndexListView : public MarketSectionListView, public SectionOverviewRequests {
  FND_CLASS(StockIndexListView)

 public:
  static constexpr double kBoardRowHeight = 108;
  using MarketSectionListView::MarketSectionListView;
  void init() override;
  void updateMarketData(const fnd::Value& records) override;
  void moreAction(ui::Button& button) override;
  bool isSectionHasMore(int64_t section) const override { return section != 3; }
  void stockBoardClicked(CMStockBoard& board) override;
  // Takes the A50 futures codes of a 2938 reply (ignored when it holds no rows).
  void updateA50Codes(const fnd::Value& reply, YRKMarketListDataCenter& center);
  void sendOverviewRequests(YRKMarketListDataCenter& center, int64_t marketId) override;
  const std::vector<std::vector<std::string>>& indexSectionList() const { return indexSectionList_; }

  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override {
    return kBoardRowHeight;
  }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;

 private:
  void sendIndexQuotes(YRKMarketListDataCenter& center, int64_t marketId);
  std::vector<std::vector<std::string>> indexSectionList_;
};

// Installs the makers of market ids 18, 17, 4, 2, 6, 5 and 178 in the market pages view.
void registerSectionOverviews();

}  // namespace yrk
