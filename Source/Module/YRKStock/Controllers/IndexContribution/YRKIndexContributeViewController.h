#pragma once
// YRKIndexContributeViewController ("指数贡献"): for the market of an index, the 20 stocks that
// add most to it (left, "涨幅") and the 20 that take most from it (right, "跌幅"), side by side:
// name, change ("1.50%") and contribution in index points ("-0.37"); the figures in the rise,
// fall or flat colour (402, 408, 412) by the sign of the contribution, titles and names in 12.
// A side with fewer than 2 stocks shows an empty table, titles included.
//
// Requests: one group of two 2929 items (the first two characters of `code` as the market,
// begin 0, count 20, tag 0): type 0 fills the right side, type 1 the left one; each answer
// replaces its side whole, a failure leaves it; the type-1 item's end (whatever its outcome)
// ends the refresh button's animation. Sent each time the page is about to show and on the
// refresh button; a code shorter than two characters sends nothing. No timer.
// A tap on a stock row opens the stock page with that side's stocks to page through; the back
// button returns to the stock page the index contribution was opened from (the nearest page of
// the stock page container in the navigation stack), or pops this page. The menu button opens the
// stock pop menu (CMPopTypeMenu) of the index's market and security type.
// The page's tables are lattices (CMLatticeBaseView): names left-aligned, figures right-aligned,
// 4-point cell margins, no column lines; the title shows the index name over its code without
// the market prefix.
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "IndexGXItem.h"
#include "UIKit/ScrollView.h"
#include "CMLatticeBaseView.h"
#include "YRKSocketDataRequest.h"
#include "CMPopTypeMenu.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockBaseViewController.h"

namespace yrk {

class YRKIndexContributeViewController : public YRKStockBaseViewController,
                                         public CustomNavigationItemHandlers,
                                         public CMLatticeBaseViewDelegate,
                                         public CMPopTyepMenuDelegate {
  FND_CLASS(YRKIndexContributeViewController)

 public:
  using Items = std::vector<std::shared_ptr<IndexGXItem>>;
  static constexpr int64_t kRows = 21;
  static constexpr int64_t kPositiveTag = 1;
  static constexpr int64_t kNegativeTag = 0;

  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void handleRefreshBtnPressed(const Sender& sender) override;
  void handleNaviBack(const Sender& sender) override;
  virtual void requestData();
  // The menu button: opens the pop menu of the index (a second press closes it).
  void handleMenuBtnPressed(const Sender& sender) override;
  std::string getCodeString() override { return code_; }
  std::string getCodeName() override { return codeName_; }
  void refreshCurrentData() override { requestData(); }
  const std::shared_ptr<CMPopTypeMenu>& popMenu() const { return popMenu_; }

  // --- Table delegate (the table's tag tells the side)
  int64_t latticeBaseViewRows(CMLatticeBaseView&) override { return kRows; }
  int64_t latticeBaseViewColumes(CMLatticeBaseView&) override { return 3; }
  double latticeBaseViewCellLatticeBaseViewHeightWithRow(CMLatticeBaseView&, int64_t) override { return 30; }
  double latticeBaseViewCellLatticeBaseViewColumnWithColumn(CMLatticeBaseView& view, int64_t column) override;
  std::string latticeBaseViewCellTitleForLatticeBaseViewWithRowAndColumn(CMLatticeBaseView& view, int64_t row,
                                                                        int64_t column) override;
  gfx::TextAlignment latticeViewCellLatticeBaseViewContentAlignmentWithRowAndColumn(CMLatticeBaseView& view,
                                                                                    int64_t row,
                                                                                    int64_t column) override;
  gfx::Color latticeViewCellTitleColorForLatticeBaseViewWithRowAndColumn(CMLatticeBaseView& view, int64_t row,
                                                                         int64_t column) override;
  void latticeViewDeSelectLatticeBaseViewWithRow(CMLatticeBaseView& view, int64_t row) override;

  // --- Fields
  const std::string& code() const { return code_; }
  void setCode(std::string code) { code_ = std::move(code); }
  const std::string& codeName() const { return codeName_; }
  void setCodeName(std::string name) { codeName_ = std::move(name); }
  int32_t marketType() const { return marketType_; }
  void setMarketType(int32_t type) { marketType_ = type; }
  int32_t stockType() const { return stockType_; }
  void setStockType(int32_t type) { stockType_ = type; }
  const Items& leftListArray() const { return leftListArray_; }
  const Items& rightListArray() const { return rightListArray_; }
  const std::shared_ptr<CMLatticeBaseView>& leftLatticeView() const { return leftLatticeView_; }
  const std::shared_ptr<CMLatticeBaseView>& rightLatticeView() const { return rightLatticeView_; }
  std::shared_ptr<ui::Label> titleDetailLabel() const { return titleD_; }

 protected:
  // Replaces one side's stocks and redraws its table.
  void showSide(int64_t tag, Items items);

 private:
  const Items& sideOf(const CMLatticeBaseView& view) const;

  std::string code_;
  std::string codeName_;
  int32_t marketType_ = 1;
  int32_t stockType_ = 0;
  std::shared_ptr<CMPopTypeMenu> popMenu_;
  std::shared_ptr<YRKSocketDataRequest> socketDataRequest_;
  std::shared_ptr<ui::ScrollView> scrollView_;
  std::shared_ptr<CMLatticeBaseView> leftLatticeView_;
  std::shared_ptr<CMLatticeBaseView> rightLatticeView_;
  std::shared_ptr<ui::Label> titleD_;
  Items leftListArray_;
  Items rightListArray_;
};

}  // namespace yrk
