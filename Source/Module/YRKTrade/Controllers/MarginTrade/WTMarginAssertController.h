#pragma once
// WTMarginAssertController: the credit assets page ("持仓" unless the opener titled it), segment 3
// of the collateral quick-jump bar, opened by the margin menu's "信用持仓" under quick type 1.
//
// Layout (w the screen width): the assets view (HoldView: "人民币账户", "美元账户", "港币账户"
// with "资产" 1087, "市值" 1065, "盈亏" 1064, "可用" 1078, "可取" 1079 and "银证转账") at (10, 35,
// w − 20, 160); the credit positions (a compact grid of header key "12131", the positions style)
// from y 200 down to the bottom; the operation bar ("买入", "卖出", "行情", 42 high), hidden until
// a position is tapped, then under the tapped row, its notch over the row's lowest 7 points; the
// navigation bar's refresh button.
//
// Each appearance, the refresh button and an automatic re-login while shown ask the capital
// (12132, with the progress display): one record per currency (1028), the last one marked 1415
// "1" of a currency, else its first; then the first 15 positions (12130), by market value
// (largest first, one without 1065 kept as 0) — the positions also when the capital fails,
// which is not reported. The bar's "买入" opens the collateral buy with the position's code,
// "卖出" the collateral sell with its code and shareholder account (1019), "行情" the stock's
// minute chart (SZ for a code of at least two characters starting 0-4, else SH); leaving the
// page puts the bar away, and so does a touch outside it told by "notifyPopViewTouch" (a view
// that sees touches around it may post it; nothing does so today). "银证转账" opens the bank
// transfer menu. Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "HoldView.h"
#include "TradeMarginModel.h"
#include "UIKit/Button.h"
#include "WTGridView.h"
#include "WTSubMenus.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class WTMarginAssertController : public WTCommonQuickJumpViewController,
                                 public HoldViewDelegate,
                                 public WTGridViewDelegate {
  FND_CLASS(WTMarginAssertController)

 public:
  static constexpr char kTitle[] = "持仓";
  static constexpr double kBarRest = -50;

  ~WTMarginAssertController() override;
  void init() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void reloadDataAfterAutoLogin() override;
  bool implementsReloadDataAfterAutoLogin() const override { return true; }

  void RefreshAction() { requestCapital(); }
  void requestCapital();
  void loadCapitalData();
  void BankTransferAction() override;
  void requestPageDataNum(int32_t start, int32_t count) override;
  void gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) override;
  // "notifyPopViewTouch": a touch (user info "popViewTouch", the event or a touch) outside the
  // shown operation bar puts it away.
  void popViewDismiss(const fnd::Value& userInfo);
  void dismiss(bool reset);
  void btnAction(const ui::Button& button);

  // An image of `frame`'s size filled with `color` (the buttons' pressed ground).
  static gfx::Image ImageWithColor(gfx::Color color, const gfx::Rect& frame);
  // The stock page code of a position's code (see above).
  static std::string quoteCode(const std::string& code);

  const fnd::Value& capitalDict() const { return capitalDict_; }
  const std::shared_ptr<HoldView>& holdInfoView() const { return holdInfoView_; }
  const std::shared_ptr<WTGridView>& stockTop10GridView() const { return stockTop10GridView_; }
  const std::shared_ptr<ui::View>& operationView() const { return operationView_; }
  int32_t selectRow() const { return selectRow_; }

 private:
  std::shared_ptr<TradeMarginModel> marginModel_;
  std::shared_ptr<HoldView> holdInfoView_;
  std::shared_ptr<WTGridView> stockTop10GridView_;
  std::shared_ptr<ui::View> operationView_;
  fnd::Value capitalDict_ = fnd::Value::dictionary();
  int32_t selectRow_ = -1;
};

void registerMarginAssetsPages(fnd::ClassRegistry& registry);

}  // namespace yrk
