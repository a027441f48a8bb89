#pragma once
// The two panels of the stock page's lightning orders (YRKTradeLightningOrders.h, the entry the
// stock page holds; installLightningOrderPanels makes these its panels), both on the panel grey
// RGB 238/238/238 under a 1-point line RGB 200/200/200.
//
// YRKTradeMenuView (frame W x H; y0 = H - 54, h = floor((y0 - 24) / 3), c = W / 3): three round
// buttons of diameter 2h at y 12 centred in the thirds, "买" (RGB 221/0/0), "卖" (70/145/238), "撤"
// (34/34/34), captions "闪电买入", "闪电卖出", "撤单/查询" under them (h high at y0 - h - 8), and
// "去交易下单" and "取消" at y0. Buy and sell without an ordinary trade login lead to the trade
// tab and the menu stays; with one, the form replaces the menu (and the one-time guide shows
// over the order book). "撤" leads to the cancellation list, "去交易下单" to the trade tab.
//
// YRKTradeDetailView (frame W x H): "当前帐号：<login name>" and the close button at the top, the
// order value badge; the price row at H - 111 (minus, price, plus, quantity), the limits row at
// H - 71 ("涨停 <price>", "跌停 <price>", "可买<n>股" / "可卖<n>股"), the bottom row at H - 43 ("全仓",
// "半仓", "1/3仓" and the order button, disabled until price and quantity are typed). Both fields
// take the trade keypad as input; while it shows the form rises by its height less 43 points.
// On creation it shows the chart page's price and limits and asks the limits and the largest
// quantity (buy: for the price; sell: the position). A price beyond the limits (after rounding
// to the price step) is ignored; a quantity beyond the largest one too; the position keys take
// whole lots of 100 of the fraction. The order goes through the orders manager; once placed the
// panel closes.
//
// For the ui::test driver: the identifiers "lightning.buy", "lightning.sell", "lightning.undo",
// "lightning.goTrade", "lightning.close" (menu), "lightning.price", "lightning.amount",
// "lightning.minus", "lightning.plus", "lightning.limitUp", "lightning.limitDown",
// "lightning.max", "lightning.value", "lightning.position.<tag>", "lightning.action",
// "lightning.formClose" (form).
//
// Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "Foundation/NumberFormatter.h"
#include "UIKit/TextField.h"
#include "UIKit/View.h"
#include "YRKTradeKeypadView.h"
#include "YRKTradeLightningOrders.h"

namespace ui {
class Button;
class Label;
}  // namespace ui

namespace yrk {

class YRKTradeOrdersManager;

// Makes these panels the stock page's lightning orders (YRKTradeLightningOrders::setMenuMaker);
// the composition root calls it at start.
void installLightningOrderPanels();

class YRKTradeMenuView : public ui::View {
  FND_CLASS(YRKTradeMenuView)

 public:
  explicit YRKTradeMenuView(const gfx::Rect& frame);

  void goTrade();
  void close();
  void buy();
  void sell();
  void undo();
  void showOverlayer();

 private:
  void openForm(bool isBuy);
};

class YRKTradeDetailView : public ui::View,
                           public YRKLightningOrderForm,
                           public YRKTradeKeypadDelegate,
                           public ui::TextFieldDelegate {
  FND_CLASS(YRKTradeDetailView)

 public:
  static constexpr double kKeypadRise = 43;

  // initWithFrame:isBuy: (the form built, its first queries sent).
  static std::shared_ptr<YRKTradeDetailView> create(const gfx::Rect& frame, bool isBuy);
  YRKTradeDetailView(const gfx::Rect& frame, bool isBuy);
  ~YRKTradeDetailView() override;

  // ---- the rules, without a window ----
  // 10 to the precision, truncated.
  static int64_t stepOf(int32_t precision);
  // Whether a price lies within the limits after rounding to the price step (halves away from 0).
  static bool acceptsPrice(float price, float upStopPrice, float downStopPrice, int32_t precision);
  // Whole lots of 100 of the fraction of the largest quantity.
  static int64_t positionAmount(int64_t numberLimit, float fraction);
  // The order value shown for a price and quantity.
  static float orderValue(float price, int64_t quantity, int32_t precision);

  // ---- operations ----
  void queryLimitPrice();
  void queryMaxAmount(bool priceOnly);
  void setHightLimit(float high, float low);
  void setMaxAmount(int64_t amount);
  void setLimitUpPrice();
  void setLimitDownPrice();
  void priceIncrease();
  void priceDecrease();
  void setTradePrice(float price, bool animation) override;
  void setTradeAmount(int64_t amount);
  void setTradePosition(float fraction);
  void calculateAmountWithPrice(float price, int64_t number);
  void setActionButtonEnable(bool enable);
  void positionAction(int64_t tag);
  void buySellAction();
  void close();

  // ---- keypad ----
  bool textFieldShouldChangeInRangeReplacementString(ui::TextField& field, gfx::TextRange range,
                                                     const std::string& replacement) override;
  void textFieldValueChanged(ui::TextField& field) override;
  bool answersTradePosition() const override { return true; }
  void tradePosition(float fraction) override { setTradePosition(fraction); }
  bool answersTradeAction() const override { return true; }
  void tradeAction(bool buy) override;

  // ---- text fields ----
  bool textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField& field, gfx::TextRange range,
                                                               const std::string& replacement) override {
    return textFieldShouldChangeInRangeReplacementString(field, range, replacement);
  }
  void textFieldDidBeginEditing(ui::TextField& field) override;
  void textFieldDidEndEditing(ui::TextField& field) override;

  // ---- keypad on screen ----
  void keyboardWillShow(const fnd::Value& userInfo);
  void keyboardWillHide(const fnd::Value& userInfo);

  bool isBuy() const { return isBuy_; }
  float price() const { return price_; }
  float upStopPrice() const { return upStopPrice_; }
  float downStopPrice() const { return downStopPrice_; }
  int32_t precision() const { return precision_; }
  void setPrecision(int32_t precision) { precision_ = precision; }
  int64_t numberLimit() const { return numberLimit_; }
  const gfx::Rect& originFrame() const { return originFrame_; }
  const std::shared_ptr<ui::TextField>& priceField() const { return priceField_; }
  const std::shared_ptr<ui::TextField>& numberField() const { return numberField_; }
  const std::shared_ptr<ui::Label>& limitUp() const { return limitUp_; }
  const std::shared_ptr<ui::Label>& limitDown() const { return limitDown_; }
  const std::shared_ptr<ui::Label>& numberLabel() const { return numberLabel_; }
  const std::shared_ptr<ui::Label>& amountLabel() const { return amountLabel_; }
  const std::shared_ptr<ui::Button>& actionBtn() const { return actionBtn_; }
  const std::shared_ptr<YRKTradeKeypadView>& keypad() const { return keypad_; }
  const std::shared_ptr<YRKTradeOrdersManager>& orderManager() const { return orderManager_; }

 private:
  void build();
  std::string code() const;
  bool bothFieldsFilled() const;

  bool isBuy_;
  float price_ = 0;
  float upStopPrice_ = 0, downStopPrice_ = 0;
  int32_t precision_ = 2;
  int64_t numberLimit_ = 0;
  gfx::Rect originFrame_;
  gfx::Color accent_;
  std::shared_ptr<ui::Label> limitUp_, limitDown_, numberLabel_, amountLabel_, accountLabel_;
  std::shared_ptr<ui::View> badge_;
  std::shared_ptr<ui::TextField> priceField_, numberField_;
  std::shared_ptr<YRKTradeKeypadView> keypad_;
  std::shared_ptr<ui::Button> actionBtn_;
  fnd::NumberFormatter format_;
  fnd::NumberFormatter amountFormat_;
  std::shared_ptr<YRKTradeOrdersManager> orderManager_;
  std::shared_ptr<fnd::Object> showObserver_, hideObserver_;
};

}  // namespace yrk
