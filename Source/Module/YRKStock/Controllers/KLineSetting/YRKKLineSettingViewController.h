#pragma once
// YRKKLineSettingViewController: "参数设置", the technical indicators of the K-line chart in the
// user's order (YRKAppContext_TecIndex::tecIndexArray), one section "设置".
//
// What it shows: a header ("指标名称", "设置", "按住拖动") and one row per indicator with its
// name and a settings button; the table is in editing mode from the start, so every row shows
// its reorder grip and none a delete control.
//
// What a touch does: dragging a grip reorders the rows (only on the page); the settings button
// pushes the parameter page of the row's type; a tap on a row only flashes the selection; the
// back button leaves and stores the rows' order (nothing is announced: the K-line page reads the
// order whenever it opens its indicator menu).
//
// Row types: "VOL" 0, "MACD" 1, "KDJ" 2, "RSI" 3, "BIAS" 4, "CCI" 5, "W&R" 6, "BOLL" 7, "DMA" 8,
// "MA" 9 (shown "MA(均线)"); an unknown name is listed as it is, with type 0.
//
// Entry points for tests: tableview(), rows(), settingButtonClick(type), handleNaviBack.
// Main thread only.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "KLineSettingData.h"
#include "UIKit/TableView.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockBaseViewController.h"

namespace yrk {

class YRKKLineSettingViewController : public YRKStockBaseViewController,
                                      public CustomNavigationItemHandlers,
                                      public ui::TableViewDataSource,
                                      public ui::TableViewDelegate {
  FND_CLASS(YRKKLineSettingViewController)

 public:
  static constexpr const char* kSettingSection = "设置";

  // The row of an order-list name.
  static KLineSettingData rowForName(const std::string& name);
  // What a row shows.
  static std::string rowText(const KLineSettingData& row);

  YRKKLineSettingViewController() = default;
  ~YRKKLineSettingViewController() override;

  void initExtendedData() override;
  void loadUIData() override;

  // Pushes the parameter page of `type`.
  void settingButtonClick(int type);
  void handleNaviBack(const Sender& sender) override;

  // --- Table
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return int64_t(titleArray_.size()); }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  bool canEditRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return true; }
  bool canMoveRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return true; }
  void moveRowAtIndexPath(ui::TableView&, const ui::IndexPath& from, const ui::IndexPath& to) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return heightForRow_; }
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override { return headerForRow_; }
  ui::ViewPtr viewForHeaderInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellEditingStyle editingStyleForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override {
    return ui::TableViewCellEditingStyle::None;
  }
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;

  const std::shared_ptr<ui::TableView>& tableview() const { return tableview_; }
  std::vector<KLineSettingData> rows() const;

 private:
  std::vector<KLineSettingData>* sectionRows(int64_t section);

  double heightForRow_ = 45;
  double headerForRow_ = 30;
  std::vector<std::string> titleArray_;
  std::map<std::string, std::vector<KLineSettingData>> dataArray_;
  std::shared_ptr<ui::TableView> tableview_;
};

}  // namespace yrk
