#pragma once
// The header and row of order (entrust) lists, put into the position list view
// (WTPositionListView.h) by the affiliated broker's order query pages ("当日委托", "历史委托") as
// its header and row classes. Both read the central data manager's list type
// (DLDataManagement+QVListType.h): 4, historical orders, shows dates; any other value times.
//
// WTEntrustHeadView: "委托日期" / "委托时间", "价格/均价", "数量/成交", "状态" across
// (width − 30) ÷ 4 wide columns from x 20, system 12 in RGB 163/163/163, on white.
// WTEntrustCellView: a buy/sell picture at the left, then four two-line columns: name over the
// time or date, order price over the average deal price, quantity over the dealt quantity, and
// the status over both lines. Every label takes the row colour: theme colour 402 for a buy, pure
// blue (0/0/255) otherwise. The row never expands; a tap is reported as a row without an action
// row. Fields by channel (YunLoginType):
//   open platform (1): buy "entrust_bs" = "1"; "stock_name"; "entrust_time" as a clock time /
//     "entrust_date"; "entrust_price", "business_price", "entrust_amount", "business_amount";
//     "entrust_status" by its name (getStatus)
//   broker gateway (2): buy when "TRD_ID" ends in "B"; "SECU_NAME"; "ORDER_TIME" as a clock
//     time / "ORDER_DATE"; "PRICE", "MATCHED_PRICE", "QTY", "MATCHED_QTY"; "DCL_FLAG" by its
//     name (jzyGetStatus)
//   trade protocol (other): buy "1026" = "0"; "1037"; "1039" / "1038" as sent; "1041", "1048",
//     "1040", "1047"; "1043" as sent
// Status names: the text read as a whole number (its leading digits, none reading as 0); a number
// without a name shows the text as it came. An absent or empty status shows nothing (rather than
// the name of 0, which would claim a state the broker never sent).
// Main thread only.

#include <memory>
#include <string>

#include "WTPositionListView.h"

namespace yrk {

class WTEntrustHeadView : public WTPositionHeaderView {
  FND_CLASS(WTEntrustHeadView)

 public:
  using WTPositionHeaderView::WTPositionHeaderView;
  void loadUIData(const gfx::Rect& frame) override;
};

class WTEntrustCellView : public WTPositionAccordionCell {
  FND_CLASS(WTEntrustCellView)

 public:
  using WTPositionAccordionCell::WTPositionAccordionCell;
  bool needExpand() const override { return false; }
  void loadContentView() override;
  void setData(const fnd::Value& record) override;

  // The status names of the open platform and of the broker gateway.
  static std::string getStatus(const std::string& status);
  static std::string jzyGetStatus(const std::string& status);

  const fnd::Value& listdata() const { return data_; }
  void setListdata(const fnd::Value& record) { data_ = record; }
  // Whether the row shows a buy (after setData).
  bool isBuy() const { return buy_; }

  std::shared_ptr<ui::Label> _EntrustNameLabel, _EntrustTimeLabel, _EntrustPriceLabel, _EntrustAveragePriceLabel,
      _EntrustAmountLabel, _DealAmountLabel, _EntrustStatusLabel;
  std::shared_ptr<ui::ImageView> _buySellImg;

 private:
  bool buy_ = false;
};

}  // namespace yrk
