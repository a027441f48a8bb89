#pragma once
// MarginBalanceTable "资产负债查询": the credit account's assets and liabilities as caption and value
// rows, grouped by a segment control. The groups, their fields and captions come from the
// broker's column set "12327": an item whose field key is a number below 100 opens a group (its
// caption is the segment's title), the items after it are that group's fields; items before the
// first group are left out. Each appearance rebuilds the groups, shows group 0 and asks the
// figures (12326, position 0, count 10, currency "0"); the first record fills every group, a
// field the record lacks shows "--", a failure shows its text and the captions stay without
// values. Switching the segment only changes the rows shown. Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "TradeRequestHelper.h"
#include "UIKit/SegmentedControl.h"
#include "UIKit/TableView.h"
#include "WTViewBaseController.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class MarginBalanceTable : public WTViewBaseController, public ui::TableViewDataSource, public ui::TableViewDelegate {
  FND_CLASS(MarginBalanceTable)

 public:
  static constexpr char kTitle[] = "资产负债查询";
  static constexpr char kHeaderKey[] = "12327";
  struct Group {
    std::string title;
    std::vector<std::string> keys, captions, values;
  };
  // The groups of a column set (see above), without values.
  static std::vector<Group> groupsOf(const std::vector<std::pair<std::string, std::string>>& columns);
  // The values of every group from a record ("--" for a missing field).
  static void fill(std::vector<Group>& groups, const fnd::Value& record);

  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void getVirudInfo();
  void requestCapital();
  void toolbarAction();
  void tableReload();

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return 35; }

  const std::vector<Group>& groups() const { return groups_; }
  int64_t curpape() const { return curpape_; }
  const std::shared_ptr<ui::SegmentedControl>& segmentedControl() const { return segmentedControl_; }
  const std::shared_ptr<ui::TableView>& menuView() const { return menuView_; }

 private:
  TradeRequestHelper requests_;
  std::vector<Group> groups_;
  int64_t curpape_ = 0;
  std::shared_ptr<ui::SegmentedControl> segmentedControl_;
  std::shared_ptr<ui::TableView> menuView_;
};

void registerMarginBalancePages(fnd::ClassRegistry& registry);

}  // namespace yrk
