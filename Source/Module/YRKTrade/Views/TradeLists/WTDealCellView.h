#pragma once
// The header and row of deal (match) lists, put into the position list view (WTPositionListView.h)
// by the affiliated broker's deal query pages as its header and row classes. Both read the
// central data manager's list type (DLDataManagement+QVListType.h): 6, a list of earlier days,
// shows dates; any other value shows times.
//
// WTDealHeadView: "成交日期" / "成交时间", "成交价", "成交量", "成交金额" across (width − 30) ÷ 4
// wide columns from x 20, system 12 in RGB 163/163/163.
// WTDealCellView: a buy/sell picture, the name over the time or date, then price, quantity (the
// absolute whole number) and amount; every label in the row colour (theme colour 402 for a buy,
// blue otherwise). A tap is reported without an action row. Fields by channel (YunLoginType):
//   open platform (1): buy "entrust_bs" = "1"; "stock_name"; "init_date" / "business_time" as a
//     clock time; "business_price"; "occur_amount" (type 6) or "business_amount";
//     "business_balance"
//   broker gateway (2): buy when "TRD_ID" ends in "B" (blue only when it ends in "S");
//     "SECU_NAME"; "MATCHED_DATE" / "MATCHED_TIME" as a clock time; "MATCHED_PRICE";
//     "MATCHED_QTY"; "MATCHED_AMT"
//   trade protocol (other): buy "1026" = "0"; "1037"; "1045" / "1046"; "1048"; "1047"; "1049",
//     or quantity × price as "%0.2f" when it is empty
// Main thread only.

#include <memory>

#include "WTPositionListView.h"

namespace yrk {

class WTDealHeadView : public WTPositionHeaderView {
  FND_CLASS(WTDealHeadView)

 public:
  using WTPositionHeaderView::WTPositionHeaderView;
  void loadUIData(const gfx::Rect& frame) override;
};

class WTDealCellView : public WTPositionAccordionCell {
  FND_CLASS(WTDealCellView)

 public:
  using WTPositionAccordionCell::WTPositionAccordionCell;
  bool needExpand() const override { return false; }
  void loadContentView() override;
  void setData(const fnd::Value& record) override;

  std::shared_ptr<ui::ImageView> _buySellImg;
  std::shared_ptr<ui::Label> _DealNameLabel, _DealTimeLabel, _DealPriceLabel, _DealAmountLabel, _DealAssetsLabel;
  // Whether the row shows a buy (after setData).
  bool isBuy() const { return buy_; }

 private:
  bool buy_ = false;
};

}  // namespace yrk
