#pragma once
// YRKSelfStockEditViewController: the page "编辑" on which the user edits the self-selected
// stocks and the browsing history of the self-stock cache (YRKStockCachManager).
//
// Two segments over one table that is always in editing mode:
//   0 "编辑自选股"   the self list: delete, drag to reorder (a stock dragged into the pinned
//                   block is pinned, one dragged out of it unpinned), pin / unpin with the row's
//                   button ("置顶" / "取消置顶"); "清空" asks first and empties the list when the
//                   server has answered; "添加" presents the stock search page (by its name,
//                   "YRKkeyPadViewController", in a navigation controller of its own, not jumping
//                   to the stock page), new stocks show when this page appears again.
//   1 "编辑最新浏览" row 0 is the switch of the home page's history block (YRKAppContext
//                   showHomeLatest); the history rows below it delete and reorder; "清空" empties
//                   the history without asking; "添加" is hidden.
// The stock rows are self-stock label cells (customerLabelCell) with the page as their operation
// object: a tap on a row's pin button comes back as cellToTopBtnClick with the cell.
// Every change goes to the cache; the page keeps display copies of the two lists and refreshes
// them from the cache after each change. Each time the page disappears it uploads the whole self
// list (type 2), failures unreported.
//
// The cache is the shared one unless a test hands one to setCache before the view loads.
// Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "UIKit/Switch.h"
#include "customerLabelCell.h"
#include "UIKit/TableView.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockBaseViewController.h"
#include "YRKStockListItem.h"

namespace yrk {

class CustomSegmentControl;
class YRKStockCachManager;
class YRKSelfStockEditViewController : public YRKStockBaseViewController,
                                       public CustomNavigationItemHandlers,
                                       public customerLabelCellBtnOperation,
                                       public ui::TableViewDataSource,
                                       public ui::TableViewDelegate {
  FND_CLASS(YRKSelfStockEditViewController)

 public:
  static constexpr char kSelfSegmentTitle[] = "编辑自选股";
  static constexpr char kHistorySegmentTitle[] = "编辑最新浏览";
  static constexpr char kClearSelfMessage[] = "将清空本地和服务器存储的自选股，此操作不可恢复！";
  static constexpr char kSwitchRowTitle[] = "自选页面显示最新浏览";
  static constexpr char kSwitchRowNote[] = "关闭后您将无法查看最新浏览的股票";
  static constexpr char kDragHandleText[] = "按住拖动";
  static constexpr double kSwitchRowHeight = 70;
  static constexpr double kStockRowHeight = 49;

  ~YRKSelfStockEditViewController() override;

  void setCache(std::shared_ptr<YRKStockCachManager> cache) { cache_ = std::move(cache); }
  YRKStockCachManager& cache() const;

  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void receiveLowMemoryWarning() override;

  // Bar buttons and actions.
  void handleAddBtnPressed(const Sender& sender) override;
  void handleCleanBtnPressed(const Sender& sender) override;
  void segmentSelect(int64_t index);
  void changeRightBarItem(int64_t index);
  // The pin button of a stock row (the page is every row's operation object).
  void cellToTopBtnClick(customerLabelCell& cell) override;
  void swithClick(bool on);

  // The first line's font size for a name (16, smaller for names longer than 4 characters).
  static double nameFontSize(const std::string& name);

  // Table.
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  bool canEditRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  bool canMoveRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  void commitEditingStyle(ui::TableView&, ui::TableViewCellEditingStyle, const ui::IndexPath&) override;
  void moveRowAtIndexPath(ui::TableView&, const ui::IndexPath& from, const ui::IndexPath& to) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  void willDisplayCell(ui::TableView&, ui::TableViewCell&, const ui::IndexPath&) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;

  // For tests and the tour.
  const std::vector<std::shared_ptr<YRKStockListItem>>& dataList() const { return dataList_; }
  const std::vector<std::shared_ptr<YRKStockListItem>>& latestList() const { return latestList_; }
  int32_t currentSelectIndex() const { return currentSelectIndex_; }
  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
  const std::shared_ptr<CustomSegmentControl>& segmentCtrl() const { return segmentCtrl_; }

 private:
  ui::TableViewCellPtr switchCell(ui::TableView& table);
  ui::TableViewCellPtr stockCell(ui::TableView& table, const YRKStockListItem& item);
  void toggleTop(const std::string& code);
  void refreshSelfCopy();
  void reload();

  std::shared_ptr<YRKStockCachManager> cache_;
  std::vector<std::shared_ptr<YRKStockListItem>> dataList_;
  std::vector<std::shared_ptr<YRKStockListItem>> latestList_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<CustomSegmentControl> segmentCtrl_;
  int32_t currentSelectIndex_ = 0;
  std::shared_ptr<fnd::Object> alertKeeper_;
};

}  // namespace yrk
