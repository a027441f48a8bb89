#pragma once
// WTChooseDepartmentController: "选择营业部", the page on which the user picks the branch of the
// broker just verified (the phone verification opens it unless the branch is known or the broker
// trades centrally).
//
// What it shows: the broker's regions on the left (12058, the first 100: "1295" code, "1296"
// name), the branches of the chosen region on the right (12056 with the region's "1295", the
// first 100: "1005" code, "1006" name); the chosen row of each table orange (248, 127, 80) with
// white text, the others white with dark blue (64, 74, 125); rows 40 high; "确  定" under them.
// Row 0 of each table is chosen until the user taps another; the chosen branch keeps its row
// number when the region changes.
//
// "确  定" with a branch inside the list: its code (when not empty) becomes "DepartmentCode", the
// login page of the stack (else a new one) gets "CurrentSecurityName" and comes on top,
// "YRKTradeLastSegmentIndex" becomes 0 and the phone verification's isSameSecurityAddNewAccount
// is set. A failed or empty reply leaves the tables as they were. Appearing removes the
// registration pages under it from the stack (but the one of kind 7); the back item clears
// isSameSecurityAddNewAccount.
//
// Entry points for tests and the tour: the two tables ("BranchRegions", "BranchDepartments"),
// "确  定" ("BranchConfirm"). Main thread.

#include <cstdint>
#include <memory>

#include "Foundation/Value.h"
#include "UIKit/Button.h"
#include "UIKit/TableView.h"
#include "WTViewBaseController.h"

namespace yrk {

class WTChooseDepartmentController : public WTViewBaseController,
                                     public ui::TableViewDataSource,
                                     public ui::TableViewDelegate {
  FND_CLASS(WTChooseDepartmentController)

 public:
  static constexpr int kPageSize = 100;
  static constexpr double kRowHeight = 40;
  static constexpr gfx::Color kChosenColor = gfx::Color::fromRGB(248, 127, 80);
  static constexpr gfx::Color kTextColor = gfx::Color::fromRGB(64, 74, 125);

  void initExtendedData() override;
  void loadUIData() override;
  void viewDidAppear(bool animated) override;
  void backAction() override;
  void removeRegistView();
  void requestRegionList();
  void requestDepartmentList(int32_t row);
  void btnAction();
  // The first records of a region or branch reply shown (an empty list changes nothing).
  void showRegions(const fnd::Value& records);
  void showDepartments(const fnd::Value& records);

  // ---- the tables ----
  int64_t numberOfRowsInSection(ui::TableView& table, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override;
  bool canEditRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return false; }
  void willDisplayCell(ui::TableView& table, ui::TableViewCell& cell, const ui::IndexPath& ip) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return kRowHeight; }

  const fnd::Value& regionData() const { return regionData_; }
  const fnd::Value& departmentData() const { return departmentData_; }
  int64_t leftSelectedRow() const { return leftSelectedRow_; }
  int64_t rightSelectedRow() const { return rightSelectedRow_; }
  const std::shared_ptr<ui::TableView>& leftTableView() const { return leftTableView_; }
  const std::shared_ptr<ui::TableView>& rightTableView() const { return rightTableView_; }
  const std::shared_ptr<ui::Button>& confirmButton() const { return confirmButton_; }

 private:
  void paint(ui::TableViewCell& cell, bool chosen, bool mark) const;

  fnd::Value regionData_ = fnd::Value::array();
  fnd::Value departmentData_ = fnd::Value::array();
  // -1 until a table shows its first row.
  int64_t leftSelectedRow_ = -1;
  int64_t rightSelectedRow_ = -1;
  std::shared_ptr<YRKTradeDataRequest> tradeRequest_;
  std::shared_ptr<ui::TableView> leftTableView_;
  std::shared_ptr<ui::TableView> rightTableView_;
  std::shared_ptr<ui::Button> confirmButton_;
};

}  // namespace yrk
