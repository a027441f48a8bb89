#pragma once
// The rows of the structured-fund lists:
//
// - WTStructuredFundCellView: a position row: name 1091 / market value 1065, profit 1064 / yield
//   (1181 - 1062) x 100 / 1062 as "%0.2f%%" (empty when the cost is 0), quantity 1060 / available
//   1061, cost 1062 / price 1181, coloured by the sign of 1064; a tap opens its action row.
// - WTStrFundNoExpandCellView: the same row whose tap opens nothing and goes to the list's
//   delegate (the buy page's list).
// - WTStructuredFundExpandView: the action row, laid out by the kind in its reuse identifier
//   ("SSM" Shenzhen parent: type 0; "HSM" Shanghai parent: type 1; "child": type 2; anything
//   else type 0). Buttons 40 high at y 0, grey 246, 12-point black titles, a 20 x 20 icon:
//     type 1: "买入" 100, "卖出" 101, "分拆" 106, W/4 wide at 0, W/4, 2W/4 (icon at 15, 10; title
//             inset 20)
//     type 0: "申购" 104, "赎回" 105, "分拆" 106, W/3 wide (icon at 25, 10; title inset 15)
//     type 2: "买入" 100, "卖出" 101, "合并" 107, "行情" 102, W/4 wide
//   A button sends its tag and the row's record to the delegate.
// - WTStructuredFundHeadView: a header for such a list (white; "名称/市值" left, "持仓/可用",
//   "成本/现价", "盈亏/收益率" right-aligned; 12-point grey 163; columns (width - 40) / 4 from 20).
//   The lists keep the default header, whose columns follow the row's order.
// Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "WTPositionListView.h"

namespace yrk {

class WTStructuredFundCellView : public WTPositionAccordionCell {
  FND_CLASS(WTStructuredFundCellView)

 public:
  using WTPositionAccordionCell::WTPositionAccordionCell;
  void setData(const fnd::Value& record) override;
  // "(1181 - 1062) x 100 / 1062" as "%0.2f%%"; "" when the cost is 0.
  static std::string yieldOf(const fnd::Value& record);
};

class WTStructuredFundHeadView : public WTPositionHeaderView {
  FND_CLASS(WTStructuredFundHeadView)

 public:
  using WTPositionHeaderView::WTPositionHeaderView;
  void loadUIData(const gfx::Rect& frame) override;
};

class WTStrFundNoExpandCellView : public WTStructuredFundCellView {
  FND_CLASS(WTStrFundNoExpandCellView)

 public:
  using WTStructuredFundCellView::WTStructuredFundCellView;
  bool needExpand() const override { return false; }
};

class WTStructuredFundExpandView : public WTPositionExpandCell {
  FND_CLASS(WTStructuredFundExpandView)

 public:
  static constexpr int32_t kSubscribe = 104;
  static constexpr int32_t kRedeem = 105;
  static constexpr int32_t kSplit = 106;
  static constexpr int32_t kMerge = 107;

  using WTPositionExpandCell::WTPositionExpandCell;
  void loadButtons() override;
  int32_t type() const { return type_; }

 private:
  int32_t type_ = 0;
};

}  // namespace yrk
