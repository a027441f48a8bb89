#pragma once
// YRKPanKouViewController: the handicap page of one security: "盘口信息", ten rows of two figures
// each, and "分时成交", its last 20 trades, newest first. The stock pop menu ("盘口信息",
// "大盘报价") and the minute menu make it, set code, codeName, marketType and stockType (0 for an
// index) and push it; registerPanKouPage makes it reachable by class name.
//
// What it requests (requestData): one group on its own request object, every item parsed with
// tag 0: 2939 static data while none has arrived (then never again), 2940 dynamic quote, 2941
// ticks from position -1, count -20, and 2206 rise/fall counts (their capital figures are the
// market values of an index). Once at loading and then on the timer.
//
// Figures (_getFillData, after the ticks, after the 2206 reply and once the whole group has been
// answered, so a group whose static data comes last is not shown against a missing precision):
// prices are the quote's integers scaled by 0.1^decimal of the static data; until the static data
// has arrived they are unknown (0, shown "--") rather than raw integers. Volumes, the inner and
// outer volume (2940 sellVolume and the rest of the volume), amount, volume ratio / 100 and, for a
// security that is not an index, the market values capital x price x 0.01; for an index the 2206
// capital figures.
//
// Rows (_getPanKouItemData; labels dataTitle, two per row): 最新/均价, 涨跌/涨幅, 今开/昨收,
// 总手/现手, 换手/振幅, 总额/量比, 内盘/外盘, 总市值/流通, 最高/最低, 涨停/跌停; prices with
// length 7 and the static data's decimals; price colours compare the quote integers with the
// previous close: 412 for 0 or equal, 402 above, 408 below. The labels and values of a row are set
// every time it shows (a reused cell never keeps another row's labels).
// Trades: time (H:MM or HH:MM:SS), price with 2 decimals coloured against the previous close
// ("--" before the static data), volume coloured 402 at the ask, 408 at the bid.
//
// Timer: the minute refresh interval (user default "KeyForMinutesRefreshRate", 15 s unset) on the
// main run loop, holding the page weakly. It runs while the page shows (refreshing at once when
// the page comes back from under another), is suspended while another page covers it, and ends
// when the page leaves its navigation stack, whichever way, and with the page.
//
// Buttons: back (closes the pop menu, pops) and search. The menu handler (reached by the menu's
// owners) shows the pop menu with marketType and stockType, or only closes a shown one. As the pop
// menu's data source it answers code, name, static and dynamic data; "刷新" refreshes at once.
//
// Layout: background colour 20; the table from the top-left corner, full width, the page's height
// less 64; section headers 25 high (colour 306, title in bold 14, colour 40401); handicap rows 30,
// trade header 25, trades the cap height plus x-height of bold 14, plus 2.
//
// Entry points for tests: tableView(), titleView(), dataTimer(), popMenu(), detailModel(),
// minArray(), itemData(row), the receive operations. Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Timer.h"
#include "MRDPackageData2206.h"
#include "MRDPackageData2939.h"
#include "MRDPackageData2940.h"
#include "MRDPackageData2941.h"
#include "NewTitleView.h"
#include "PanKouCells.h"
#include "UIKit/TableView.h"
#include "YRKDrawingModels.h"
#include "CMPopTypeMenu.h"
#include "YRKSocketDataRequest.h"
#include "YRKStkStrikeDetailItem.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockBaseViewController.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class YRKPanKouViewController : public YRKStockBaseViewController,
                                public CustomNavigationItemHandlers,
                                public CMPopTyepMenuDelegate,
                                public ui::TableViewDataSource,
                                public ui::TableViewDelegate {
  FND_CLASS(YRKPanKouViewController)

 public:
  static constexpr int16_t kTickCount = -20;
  static constexpr int64_t kHandicapRows = 10;
  static constexpr double kSectionHeaderHeight = 25;
  static constexpr double kBarsHeight = 64;

  YRKPanKouViewController() = default;
  ~YRKPanKouViewController() override;

  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void viewDidDisappear(bool animated) override;
  void vcMsgThemeChange(const fnd::Notification& notification) override;

  void requestData();
  // What the request items hand over: static data and quote are kept; the ticks (newest first)
  // and the rise/fall counts are kept and run the fill step.
  void receiveStaticData(std::shared_ptr<MRDPackageData2939> staticData);
  void receiveDynamicData(std::shared_ptr<MRDPackageData2940> dynamicData);
  void receiveTicks(const MRDPackageData2941& ticks);
  void receiveCounts(std::shared_ptr<MRDPackageData2206> counts);
  // Timer action.
  void refreshData() { requestData(); }
  // Fills the detail model from the replies held and reloads the table.
  void _getFillData();
  // Row 0-9 of the handicap section; an empty item for any other row.
  PanKouCellItemData _getPanKouItemData(int64_t row) const;
  PanKouCellItemData itemData(int64_t row) const { return _getPanKouItemData(row); }
  // The theme colour id of price `a` against `b` (412 for 0 or equal, 402 above, 408 below).
  static uint32_t priceColorID(int64_t a, int64_t b);

  // --- Pop menu data source
  std::string getCodeString() override { return code_; }
  std::string getCodeName() override { return codeName_; }
  std::shared_ptr<MRDPackageData2939> getStaticData() const { return staticData_; }
  std::shared_ptr<MRDPackageData2940> getDynamicData() const { return dynamicData_; }
  // The same for the pop menu (its Level-2 item).
  std::shared_ptr<fnd::Object> getStaticData() override { return staticData_; }
  std::shared_ptr<fnd::Object> getDynamicData() override { return dynamicData_; }
  void refreshCurrentData() override;
  bool popMenuItemClick(int64_t, const std::string&) override { return false; }

  // --- Navigation items
  void handleNaviBack(const Sender& sender) override;
  void handleMenuBtnPressed(const Sender& sender) override;

  // --- Table
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 2; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override { return kSectionHeaderHeight; }
  ui::ViewPtr viewForHeaderInSection(ui::TableView& table, int64_t section) override;

  // --- Fields
  const std::string& code() const { return code_; }
  void setCode(std::string code) { code_ = std::move(code); }
  const std::string& codeName() const { return codeName_; }
  void setCodeName(std::string name) { codeName_ = std::move(name); }
  int32_t marketType() const { return marketType_; }
  void setMarketType(int32_t type) { marketType_ = type; }
  int32_t stockType() const { return stockType_; }
  void setStockType(int32_t type) { stockType_ = type; }
  const std::shared_ptr<MRDPackageData2939>& staticData() const { return staticData_; }
  const std::shared_ptr<MRDPackageData2940>& dynamicData() const { return dynamicData_; }
  const std::shared_ptr<MRDPackageData2206>& data() const { return data_; }
  const std::vector<YRKStkStrikeDetailItem>& minArray() const { return minArray_; }
  const std::vector<std::string>& dataTitle() const { return dataTitle_; }
  const std::shared_ptr<YRKDrawingStockDetailModel>& detailModel() const { return detailModel_; }
  const std::shared_ptr<YRKSocketDataRequest>& socketDataRequest() const { return socketDataRequest_; }
  const std::shared_ptr<fnd::Timer>& dataTimer() const { return dataTimer_; }
  const std::shared_ptr<CMPopTypeMenu>& popMenu() const { return popMenu_; }
  std::shared_ptr<ui::TableView> tableView() const { return tableView_; }
  std::shared_ptr<NewTitleView> titleView() const { return titleView_.lock(); }

 private:
  void _addNavTitleView();
  void fillDealCell(MinDealCell& cell, int64_t row) const;
  void endTimer();

  std::string code_;
  std::string codeName_;
  int32_t marketType_ = 0;
  int32_t stockType_ = 0;
  std::shared_ptr<MRDPackageData2939> staticData_;
  std::shared_ptr<MRDPackageData2940> dynamicData_;
  std::shared_ptr<MRDPackageData2206> data_;
  std::vector<YRKStkStrikeDetailItem> minArray_;
  std::vector<std::string> dataTitle_;
  std::shared_ptr<YRKDrawingStockDetailModel> detailModel_;
  std::shared_ptr<YRKSocketDataRequest> socketDataRequest_;
  std::shared_ptr<CMPopTypeMenu> popMenu_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<fnd::Timer> dataTimer_;
  std::weak_ptr<NewTitleView> titleView_;
  bool shownOnce_ = false;
};

// Registers the page under its class name (made through CMViewController::create).
void registerPanKouPage(fnd::ClassRegistry& registry);

}  // namespace yrk
