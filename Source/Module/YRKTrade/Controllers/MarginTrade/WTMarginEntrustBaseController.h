#pragma once
// WTMarginEntrustBaseController: the order form of the margin (credit) account, under the
// quick-jump bar of its margin task, on the levels form (WTMarketLevelsForm.h). Openers set
// busSellType (the entrust kind, TradeMargin::entrustKind: page, side) and may set stockCode (six
// characters) and sellShareholderAccount (collateral sell from a position), as jump arguments too.
//
// Frames (W the screen width, w = W - 140): the account box (10, 40, w x 30); the code field (10,
// 80; number pad) with the name over its right half (10 + w/2, w/2 - 5 wide); the price stepper
// (10, 120; decimal pad); at y 159 the limit captions 36 wide, their values w/2 - 46 wide, each
// pair under a w/2 - 10 x 25 button; the quantity field (10, 190) with the maximum over its right
// half; the order amount (y 218) ending at x w + 10; the submit button (10, 235, w x 30); the five
// levels (w + 20, 40, W - w - 30, 215). Identifiers "Margin…" ("MarginOrderAmount" the amount).
//
// The quote (11102 of the margin model) shows the limits (not with margin quick type 4 or 5).
// After the levels, the default price is offered once per quote request and, while the maximum
// quantity is empty, the shareholder account of the quote's market is picked (a collateral sell
// given sellShareholderAccount: the box entry holding it) and the maximum asked. A code edit that
// is not cut forgets sellShareholderAccount. The check before an order (first failing, in the
// trade alert): "无股东账号信息，不能下单", "请输入股票代码", "请输入委托价格", "请输入数量",
// "股票代码必须为完整6位". Leaving empties the quick-trade price and hides the progress display.
// The navigation bar's refresh button ("nav_refresh", "nav_refresh_highlight" pressed) reloads
// the positions under the form.
//
// Subclasses give the default price, the maximum quantity, the order and the positions grid.
// Main thread; the answers do nothing once the page is gone.

#include <memory>
#include <string>

#include "TradeMarginModel.h"
#include "WTMarketLevelsForm.h"

namespace yrk {

class WTMarginEntrustBaseController : public WTMarketLevelsForm<WTCommonQuickJumpViewController> {
  FND_CLASS(WTMarginEntrustBaseController)

 public:
  static constexpr double kFormTop = 40;

  void init() override;
  // The levels form, and the refresh button's pressed picture.
  void loadUIData() override;
  void viewWillDisappear(bool animated) override;
  // "busSellType", "stockCode", "sellShareholderAccount".
  void applyJumpArguments(const fnd::Value& arguments) override;
  void setpriceSynchronousWithHQ() override;

  const TradeMarginModel& marginModel() const { return *marginModel_; }
  const TradeMargin::EntrustKind& entrustKind() const { return TradeMargin::entrustKind(busSellType()); }
  const std::string& sellShareholderAccount() const { return sellShareholderAccount_; }
  void setSellShareholderAccount(const std::string& v) { sellShareholderAccount_ = v; }

 protected:
  WTMarketLevelsFrames levelsFrames(double screenWidth) const override;
  bool buySide() const override { return entrustKind().buy; }
  void showQuoteTexts(const TRDPackageData11102& data) override;
  void codeEdited(CodeEdit edit) override;

  std::string formProblem() const override;
  bool isFormOfFamily(const ui::ViewController& page) const override;
  void requestQuote(const std::string& code, TradeRequestHelper::TypedHandler<TRDPackageData11102> onQuote) override;

 private:
  std::shared_ptr<TradeMarginModel> marginModel_;
  std::string sellShareholderAccount_;
};

}  // namespace yrk
