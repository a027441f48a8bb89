#pragma once
// The rows and headers of the Hong Kong broker account's order and deal lists (cancellable
// orders, the day's orders and deals, past orders and deals). One family: every row is four
// columns after a market badge and a buy/sell mark, and never opens an action row; they differ in
// which reply tags fill which column (upper over lower; a single value fills the column):
//
//   row                          column 1     column 2           column 3        column 4
//   WTHKTradeCancelCell          1037 / 1039  1041 / status      1040 / 1047     "撤单" button
//   WTHKTradeEntrustCell         1037 / 1039  1041 / 1134        1040 / 1047     status
//   WTHKTradeHistoryEntrustCell  1037 / 1038  1041 / 1134        1040 / 1047     status
//   WTHKTradeDealCell            1037 / 1039  1048               |1047|          amount
//   WTHKTradeHistoryDealCell     1037 / 1038  1048               |1047|          amount
//
// Status: the short text of 1043 (HKTradeUtils). Amount: 1049 when it is not empty, else |1047|
// (whole) times 1048, "%0.2f", worked on the decimal digits and rounded half up to the cent
// (single precision would lose the cents, even whole dollars, of a deal of millions). Values are shown as received otherwise.
// Badge (0, 0, 15 x 15, white 10 pt): the logo name and colour of the market of 1003 (a record
// without 1003 gets the unlisted market's empty, clear badge). Buy ("1026" = "0"): "QVbuy@2x.png"
// and theme colour 402 on every value; anything else a sell: "QVsell@2x.png" and blue.
// Geometry, W the screen width, h the row's creation height (44; the lists show rows 50 high),
// b = (W - 40) / 4: column k from x 30 + k b, values 13 pt shrinking to fit, column 1 left
// aligned, the others right; upper values at y 4, h / 2 high, lower at y h / 2, a single value
// at y 4, h high; the name may wrap to two lines and then shrinks until both fit. The cancel button: (30 + 3b + 20, 10, b - 15,
// h - 15), "撤单" white 15 pt on the stretched "QVPurchase_normal@2x.png" (highlighted
// "QVPurchase_highlight@2x.png"), 1-point blue border, corner radius 8; it hands the row's
// record to its cancel delegate.
//
// Headers (on WTPositionHeaderView; 12 pt, grey 163, four columns (w - 40) / 4 wide from x 30,
// the first left aligned):
//   WTHKTradeCancelHeaderView          "名称/时间" "价格/状态" "委托/成交" "操作"
//   WTHKTradeEntrustHeaderView         "委托时间" "价格/均价" "数量/成交" "状态"
//   WTHKTradeHistoryEntrustHeaderView  "委托日期" "价格/均价" "数量/成交" "状态"
//   WTHKTradeDealHeaderView            "成交时间" "成交价" "成交量" "成交金额"
//   WTHKTradeHistoryDealHeaderView     "成交日期" "成交价" "成交量" "成交金额"
// Main thread.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "WTPositionListView.h"

namespace yrk {

// Hears the cancel button of a cancellation row (the cancellation page).
class WTHKTradeCancelCellDelegate {
 public:
  virtual ~WTHKTradeCancelCellDelegate() = default;
  virtual void positionAction(const fnd::Value& record) = 0;
};

// What the five rows share: the badge, the mark, the value labels and the colours.
class WTHKTradeListCell : public WTPositionAccordionCell {
  FND_CLASS(WTHKTradeListCell)

 public:
  static constexpr gfx::Color kSellColor = gfx::Color(0, 0, 1);

  using WTPositionAccordionCell::WTPositionAccordionCell;
  bool needExpand() const override { return false; }
  void loadContentView() override;
  void setData(const fnd::Value& record) override;

  const fnd::Value& listdata() const { return data_; }
  void setListdata(const fnd::Value& record) { data_ = record; }
  bool isBuy() const { return buy_; }

  std::shared_ptr<ui::Label> _exchangeCodeLabel;
  std::shared_ptr<ui::ImageView> _buySellImg;
  std::shared_ptr<ui::TapGestureRecognizer> _gesture;

  // The quantity and amount a deal row shows.
  static std::string dealQuantity(const fnd::Value& record);
  static std::string dealAmount(const fnd::Value& record);

 protected:
  enum class Slot { Upper, Lower, Single };
  // A value label of column `column` (0 to 3).
  std::shared_ptr<ui::Label> valueLabel(int column, Slot slot);
  // The texts of the labels, in the order the subclass made them.
  virtual std::vector<std::string> texts(const fnd::Value& record) const = 0;
  std::vector<std::shared_ptr<ui::Label>> values_;

 private:
  bool buy_ = false;
};

class WTHKTradeCancelCell : public WTHKTradeListCell {
  FND_CLASS(WTHKTradeCancelCell)

 public:
  using WTHKTradeListCell::WTHKTradeListCell;
  void loadContentView() override;
  // The cancel button's action.
  void iconAction();
  // The list's no-action callback: nothing.
  void positionAction() {}

  std::shared_ptr<WTHKTradeCancelCellDelegate> cancelDelegate() const { return cancelDelegate_.lock(); }
  void setCancelDelegate(const std::shared_ptr<WTHKTradeCancelCellDelegate>& d) { cancelDelegate_ = d; }

  std::shared_ptr<ui::Label> _WithdranalsNameLabel, _WithdranalsTimeLabel, _WithdranalsPriceLabel,
      _WithdranalsStatusLabel, _WithdranalsAmountLabel, _DealAmountLabel;
  std::shared_ptr<ui::Button> _WithdranalsOprationButton;

 protected:
  std::vector<std::string> texts(const fnd::Value& record) const override;

 private:
  std::weak_ptr<WTHKTradeCancelCellDelegate> cancelDelegate_;
};

class WTHKTradeEntrustCell : public WTHKTradeListCell {
  FND_CLASS(WTHKTradeEntrustCell)

 public:
  using WTHKTradeListCell::WTHKTradeListCell;
  void loadContentView() override;

  std::shared_ptr<ui::Label> _EntrustNameLabel, _EntrustTimeLabel, _EntrustPriceLabel, _EntrustAveragePriceLabel,
      _EntrustAmountLabel, _DealAmountLabel, _EntrustStatusLabel;

 protected:
  // The tag under the name: the time (1039) here, the date (1038) on the history row.
  virtual const char* whenTag() const { return "1039"; }
  std::vector<std::string> texts(const fnd::Value& record) const override;
};

class WTHKTradeHistoryEntrustCell : public WTHKTradeEntrustCell {
  FND_CLASS(WTHKTradeHistoryEntrustCell)

 public:
  using WTHKTradeEntrustCell::WTHKTradeEntrustCell;

 protected:
  const char* whenTag() const override { return "1038"; }
};

class WTHKTradeDealCell : public WTHKTradeListCell {
  FND_CLASS(WTHKTradeDealCell)

 public:
  using WTHKTradeListCell::WTHKTradeListCell;
  void loadContentView() override;

  std::shared_ptr<ui::Label> _DealNameLabel, _DealTimeLabel, _DealPriceLabel, _DealAmountLabel, _DealAssetsLabel;

 protected:
  virtual const char* whenTag() const { return "1039"; }
  std::vector<std::string> texts(const fnd::Value& record) const override;
};

class WTHKTradeHistoryDealCell : public WTHKTradeDealCell {
  FND_CLASS(WTHKTradeHistoryDealCell)

 public:
  using WTHKTradeDealCell::WTHKTradeDealCell;

 protected:
  const char* whenTag() const override { return "1038"; }
};

// The four titles of a header class.
class WTHKTradeListHeaderView : public WTPositionHeaderView {
  FND_CLASS(WTHKTradeListHeaderView)

 public:
  using WTPositionHeaderView::WTPositionHeaderView;
  void loadUIData(const gfx::Rect& frame) override;

 protected:
  virtual std::array<const char*, 4> titles() const = 0;
};

#define QUILLON_HK_TRADE_HEADER(Name, a, b, c, d)                                    \
  class Name : public WTHKTradeListHeaderView {                                      \
    FND_CLASS(Name)                                                                  \
                                                                                     \
   public:                                                                           \
    using WTHKTradeListHeaderView::WTHKTradeListHeaderView;                          \
                                                                                     \
   protected:                                                                        \
    std::array<const char*, 4> titles() const override { return {a, b, c, d}; }      \
  };

QUILLON_HK_TRADE_HEADER(WTHKTradeCancelHeaderView, "名称/时间", "价格/状态", "委托/成交", "操作")
QUILLON_HK_TRADE_HEADER(WTHKTradeEntrustHeaderView, "委托时间", "价格/均价", "数量/成交", "状态")
QUILLON_HK_TRADE_HEADER(WTHKTradeHistoryEntrustHeaderView, "委托日期", "价格/均价", "数量/成交", "状态")
QUILLON_HK_TRADE_HEADER(WTHKTradeDealHeaderView, "成交时间", "成交价", "成交量", "成交金额")
QUILLON_HK_TRADE_HEADER(WTHKTradeHistoryDealHeaderView, "成交日期", "成交价", "成交量", "成交金额")

#undef QUILLON_HK_TRADE_HEADER

}  // namespace yrk
