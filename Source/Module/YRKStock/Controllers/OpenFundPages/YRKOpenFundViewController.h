#pragma once
// YRKOpenFundViewController: the page of an ordinary open-end fund, tabs "走势" (net value trend),
// "概况" (description), "持股" (shareholdings), "份额" (shares) and "结构" (holder structure).
// The last three are list pages (YRKOpenFundListPages.h) placed in the paged area at x = 2W, 3W
// and 4W; a fund change empties them.
//
// Requests of the visible tab: 0 -> 2310 and 2311, 1 -> 2315, 2 -> 2312, 3 -> 2313, 4 -> 2314.
// The chart: YRKOpenFundMinuteDataStrategy over the 2311 trend (net value and accumulated value),
// the cursor panel CMOpenFundFloatPanelView.
//
// Header (headerTexts), from the list item of the fund, values in ten-thousandths:
//   price       value x 0.0001, 3 decimals          colour 402 above prevValue, 408 below, 15 equal
//   rise rate   (value - prevValue) x 100 / prevValue, 2 decimals, same colour; "--" when there
//               is no previous value (a division by 0 has no meaning)
//   top value   lastValue x 0.0001, 3 decimals, colour 412 (under the name "累计净值")
//   middle name the date (yyyymmdd)
// Main thread.

#include <memory>
#include <string>
#include <vector>

#include "YRKOpenFundBaseViewController.h"
#include "YRKOpenFundListPages.h"

namespace yrk {

struct YRKOpenFundHeaderTexts {
  std::string price, riseRate, topValue, middleName;
  uint64_t colorID = 0;  // of the price and the rise rate (0: the system red)
};

class YRKOpenFundViewController : public YRKOpenFundBaseViewController {
  FND_CLASS(YRKOpenFundViewController)

 public:
  static constexpr uint64_t kRiseColorID = 402;
  static constexpr uint64_t kFallColorID = 408;
  static constexpr uint64_t kEqualColorID = 15;
  static constexpr uint64_t kTopValueColorID = 412;

  static YRKOpenFundHeaderTexts headerTexts(const YRKOpenFundListItem& fund);

  std::vector<std::string> segmentsTitles() const override { return {"走势", "概况", "持股", "份额", "结构"}; }
  std::shared_ptr<PriceFundInfoView> buildInfoViewWithRect(const gfx::Rect& rect) override;
  std::shared_ptr<CMOpenFundFloatPanelView> buildFloatPanelView(const gfx::Rect& rect) override;
  std::shared_ptr<OpenFundMinuteView> buildMinuteView(const gfx::Rect& rect) override;
  void loadUIData() override;
  void refreshMarketData() override;
  void resetWithOpenFund(const FundPtr& fund) override;

  const std::shared_ptr<YRKOpenFundHolderViewController>& holderController() const { return holderController_; }
  const std::shared_ptr<YRKOpenFundSharesViewController>& sharesController() const { return sharesController_; }
  const std::shared_ptr<YRKOpenFundStructViewController>& strcutController() const { return strcutController_; }

 protected:
  std::shared_ptr<YRKDrawingComplexModel> chartModelFromReplies(const fnd::Value& cache) override;
  void updateHeader() override;
  void handleListReplies(const fnd::Value& cache) override;

 private:
  std::shared_ptr<YRKOpenFundHolderViewController> holderController_;
  std::shared_ptr<YRKOpenFundSharesViewController> sharesController_;
  std::shared_ptr<YRKOpenFundStructViewController> strcutController_;
};

}  // namespace yrk
