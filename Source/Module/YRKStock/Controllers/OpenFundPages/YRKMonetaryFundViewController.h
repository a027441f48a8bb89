#pragma once
// YRKMonetaryFundViewController: the page of a money-market fund, tabs "累积收益率" (yield
// trend) and "概况" (description); swiping never reaches further pages.
//
// Requests of the visible tab: 0 -> 2310 and 2316, 1 -> 2315. The chart:
// YRKMonetaryOpenFundMinuteDataStrategy over the 2316 trend, the cursor panel
// CMMonetaryOpenFundFloatPanelView (0.3 of the chart's height).
//
// Header (headerTexts), price and rise rate in the system red, values in ten-thousandths:
//   price       income10000 x 0.0001, 3 decimals
//   rise rate   incomeIncRate7 x 0.0001, 3 decimals
//   top value   "（百）万分收益 %@" with prevIncome10000 x 0.0001 (3 decimals), colour 412, in the
//               place of the top name, which is hidden
//   middle name "七日年化收益率 %@" with prevIncomeIncRate7 x 0.0001 (3 decimals), colour 412
// Main thread.

#include <memory>
#include <string>
#include <vector>

#include "YRKOpenFundViewController.h"

namespace yrk {

class YRKMonetaryFundViewController : public YRKOpenFundBaseViewController {
  FND_CLASS(YRKMonetaryFundViewController)

 public:
  static constexpr double kFloatPanelHeightShare = 0.3;

  static YRKOpenFundHeaderTexts headerTexts(const YRKOpenFundListItem& fund);

  std::vector<std::string> segmentsTitles() const override { return {"累积收益率", "概况"}; }
  std::shared_ptr<PriceFundInfoView> buildInfoViewWithRect(const gfx::Rect& rect) override;
  std::shared_ptr<CMOpenFundFloatPanelView> buildFloatPanelView(const gfx::Rect& rect) override;
  std::shared_ptr<OpenFundMinuteView> buildMinuteView(const gfx::Rect& rect) override;
  void loadUIData() override;
  void refreshMarketData() override;
  void resetWithOpenFund(const FundPtr& fund) override;

 protected:
  std::shared_ptr<YRKDrawingComplexModel> chartModelFromReplies(const fnd::Value& cache) override;
  void updateHeader() override;
};

}  // namespace yrk
