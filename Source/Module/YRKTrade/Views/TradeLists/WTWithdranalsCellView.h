#pragma once
// WTWithdranalsCellView: a row of the affiliated broker's cancellation list, put into the position
// list view (WTPositionListView.h) under WTWithdranalsHeadView (WTCancellationListView.h). The
// row never expands. Built once on the platform's row height (c = 22, half of it) with the
// screen's width W, B = (W - 30) / 4:
//   the side picture 15 x 15 at (5, (2c - 15) / 2): "QVbuy@2x.png" for a buy, else "QVsell@2x.png";
//   name over time (x 20, left-aligned), price over status (x B + 20), quantity over dealt
//   quantity (x 2B + 20; both right-aligned), each B wide and c high, the upper line at y 4;
//   system 13, shrinking to fit; every label in the row colour: theme colour 402 for a buy,
//   pure blue (0/0/255) otherwise;
//   "撤单" (white, system 15, the "QVPurchase" pictures, tag 0) at (3B + 40, 10, B - 15, 2c - 15):
//   a tap hands the row's record to its PositionDelegate when that delegate answers
//   WTWithdranalsCellDelegate (the cancellation page does).
// Fields by the channel of the central data manager's YunLoginType:
//   open platform (1): buy "entrust_bs" = "1"; "stock_name", "entrust_time" as a clock time,
//     "entrust_price", "entrust_status" by its name (WTEntrustCellView::getStatus),
//     "entrust_amount", "business_amount";
//   broker gateway (2): buy when "TRD_ID" ends in "B" (missing or empty: a sell); "SECU_NAME",
//     "ORDER_TIME" as a clock time, "PRICE", "DCL_FLAG" by its name (jzyGetStatus), "QTY",
//     "MATCHED_QTY";
//   trade protocol (other): buy "1026" = "0"; "1037", "1039" and "1043" as sent, "1041", "1040",
//     "1047".
// Main thread only.

#include <memory>
#include <string>

#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "WTPositionListView.h"

namespace yrk {

// What a cancellation row asks of its page: the record whose "撤单" was tapped.
class WTWithdranalsCellDelegate {
 public:
  virtual ~WTWithdranalsCellDelegate() = default;
  virtual void positionAction(const fnd::Value& record) = 0;
};

class WTWithdranalsCellView : public WTPositionAccordionCell {
  FND_CLASS(WTWithdranalsCellView)

 public:
  using WTPositionAccordionCell::WTPositionAccordionCell;
  bool needExpand() const override { return false; }
  void loadContentView() override;
  void setData(const fnd::Value& record) override;
  // The "撤单" button's action.
  void iconAction();

  const fnd::Value& listdata() const { return data_; }
  // Whether the row shows a buy (after setData).
  bool isBuy() const { return buy_; }

  std::shared_ptr<ui::ImageView> _buySellImg;
  std::shared_ptr<ui::Label> _WithdranalsNameLabel, _WithdranalsTimeLabel, _WithdranalsPriceLabel,
      _WithdranalsStatusLabel, _WithdranalsAmountLabel, _DealAmountLabel;
  std::shared_ptr<ui::Button> _WithdranalsOprationButton;

 private:
  bool buy_ = false;
};

}  // namespace yrk
