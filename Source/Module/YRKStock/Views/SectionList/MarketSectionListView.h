#pragma once
// MarketSectionListView: the base of every sectioned market overview. One plain table whose
// sections are short lists (top risers, index boards, leading plates, ...) under a header with
// the section's title and a 'more' button.
//
// It sends no requests. Its host (the market pages view or a market sub-page) sends the page's
// request batch and hands the reply records ({"reqType", "reqTag", "data"}) to updateMarketData;
// each subclass files them into marketListDataDic under the section number ("0", "1", ...) and
// reloads. The base shows, per section: the rows of the section's array, or six empty rows while
// the section has none; rows 49 points high; headers screen width / 320 × 30 high.
//
// Taps: a stock row opens the stock page (minute chart, source 1) on that row with the whole
// section to page through; a plate row opens the plate's stock list through the quote list
// router; an index board opens the stock page on the board's code. The 'more' button (tag = the
// section) calls moreAction, which a subclass overrides to open the section's full list.
//
// Pull-down refresh (addPullRefresh): the logo strip on the table; releasing it asks the owning
// page's marketPullDownRefresh (when the owner implements MarketSectionListViewDelegate) and
// ends at the next updateMarketData or after 2 seconds (virtual clock), whichever comes first.
// Without such an owner the pull asks nothing and the strip stays until refreshData ends it.
//
// Theme: separator colour 353, background 20; re-applied with a reload on a theme change.
// Make it with CMView::create<T>(frame, owner). Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CMView.h"
#include "Foundation/Value.h"
#include "SectionListCells.h"
#include "UIKit/Button.h"
#include "UIKit/TableView.h"
#include "YRKPlateItemInfo.h"
#include "YRKStockListItem.h"

namespace yrk {

class MarketSectionListView;

class MarketSectionListViewDelegate {
 public:
  virtual ~MarketSectionListViewDelegate() = default;
  // The user pulled the list down.
  virtual void marketPullDownRefresh() = 0;
};

class MarketSectionListView : public CMView,
                              public ui::TableViewDataSource,
                              public ui::TableViewDelegate,
                              public CMStockBoardDelegate {
  FND_CLASS(MarketSectionListView)

 public:
  using Items = std::vector<std::shared_ptr<YRKStockListItem>>;
  static constexpr double kRowHeight = 49;
  static constexpr int64_t kEmptyRows = 6;
  static constexpr double kPullStopDelay = 2;
  static constexpr uint64_t kPullRefreshType = 2;
  static constexpr int64_t kMoreImageNormal = 12;
  static constexpr int64_t kMoreImageHighlighted = 13;
  static constexpr char kCellIdentifier[] = "Cell";

  // `owner`: the owning page (not retained); it receives the pull-down when it implements the
  // delegate interface.
  MarketSectionListView(const gfx::Rect& frame, std::weak_ptr<fnd::Object> owner);
  void init() override;

  // ---- sections ----
  // The section's rows, or null when the section has no array.
  const Items* marketDataInSection(int64_t section) const;
  std::string titleInSection(int64_t section) const;
  // What a table shows of a section: by default the view's own rows and titles; a view with more
  // than one table answers for each.
  virtual const Items* marketDataInSectionTableView(int64_t section, const ui::TableView&) const {
    return marketDataInSection(section);
  }
  virtual std::string titleInSectionTableView(int64_t section, const ui::TableView&) const {
    return titleInSection(section);
  }
  virtual bool isSectionHasMore(int64_t section) const { return true; }
  // Files a section's rows (the subclasses' updateMarketData uses it).
  void setMarketData(int64_t section, Items rows);
  // Turns a reply's data into rows: a list-like reply's items (an fnd::Value array of
  // YRKStockListItem objects, or an object answering them) — empty when it holds none.
  static Items itemsOfValue(const fnd::Value& data);

  // ---- hooks ----
  virtual void updateMarketData(const fnd::Value& records);
  virtual void moreAction(ui::Button& button) {}
  virtual void marketSectionListIndexPath(MarketSectionListView& view, const ui::IndexPath& indexPath,
                                          const Items& rows);
  virtual void marketSectionListCode(MarketSectionListView& view, const std::string& code, const Items& rows);
  virtual void marketSectionListPlateData(const ui::IndexPath& indexPath, const std::shared_ptr<YRKPlateItemInfo>& plate);
  void UpdateCellByStockData(const std::shared_ptr<YRKStockListItem>& item, CMStockListViewCell& cell);
  void setPlateTableCell(const Items& rows, const ui::IndexPath& indexPath, HSPlantListViewCell& cell);

  // ---- host operations ----
  void addPullRefresh();
  virtual void stopPullRefresh();
  void refreshData(const fnd::Value& ignored);
  virtual void cleanRecreatedData();
  virtual void scrollToTop(bool ignored);
  void setTableViewBgSeparateColor(ui::TableView& table);
  void vcMsgThemeChange(const fnd::Notification& notification) override;

  // Board taps open the stock page on the board's code, with the boards' section as list.
  void stockBoardClicked(CMStockBoard& board) override;

  // ---- table ----
  int64_t numberOfSectionsInTableView(ui::TableView&) override;
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return kRowHeight; }
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override { return headerHeight(); }
  std::optional<double> heightForFooterInSection(ui::TableView&, int64_t) override { return 0.0; }
  ui::ViewPtr viewForHeaderInSection(ui::TableView& table, int64_t section) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;
  void scrollViewDidEndDragging(ui::ScrollView& scrollView, bool willDecelerate) override;

  static double headerHeight();

  // ---- fields ----
  std::vector<std::string>& sectionTitleList() { return sectionTitleList_; }
  const std::shared_ptr<ui::TableView>& marketListView() const { return marketListView_; }
  const fnd::Value& marketListDataDic() const { return marketListDataDic_; }
  std::shared_ptr<fnd::Object> ownController() const { return ownController_.lock(); }
  std::shared_ptr<MarketSectionListViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<MarketSectionListViewDelegate> delegate) { delegate_ = std::move(delegate); }
  bool isPullRefreshing() const { return isPullRefreshing_; }

 private:
  void pullAction();

  std::vector<std::string> sectionTitleList_;
  std::shared_ptr<ui::TableView> marketListView_;
  fnd::Value marketListDataDic_ = fnd::Value::dictionary();
  std::vector<Items> sectionRows_;  // kept beside the dictionary so rows stay typed
  std::weak_ptr<fnd::Object> ownController_;
  std::weak_ptr<MarketSectionListViewDelegate> delegate_;
  bool isPullRefreshing_ = false;
};

}  // namespace yrk
