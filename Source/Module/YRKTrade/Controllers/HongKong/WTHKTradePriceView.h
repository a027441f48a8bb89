#pragma once
// WTHKTradePriceView: the quote panel under the Hong Kong broker order form. From the static
// (2939) and dynamic (2940) records of a security: the latest price (20 pt) with change and
// change rate, the best ask ("卖价", the fifth sell level) and bid ("买价", the first buy level)
// with volumes, the shares a hand ("每手股数") and the tick ("最小价差"). Prices are the records'
// integers over 10^decimal, "%.3f"; without five sell levels and a buy level the best prices
// count as 0 and show "--". A latest price of 0 leaves latest, change and rate as they were.
// Colours: red (1, 35/255, 35/255) above, green (58, 163, 78) below, light grey equal; the latest
// price (and change and rate) against the close by the rise-and-fall style of the delegate (1
// swaps red and green), the bid and ask against the close always red-up. The refresh button
// ("nav_refresh") asks the delegate for a new quote and for its progress display. The ground,
// labels, colours, sides and clearing are WTHKPricePanel's.
// Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "MRDPackageData2939.h"
#include "MRDPackageData2940.h"
#include "UIKit/Button.h"
#include "WTHKPricePanel.h"

namespace yrk {

class RefreshQuotationButtonDelegate {
 public:
  virtual ~RefreshQuotationButtonDelegate() = default;
  virtual void refreshQuotation() = 0;
  virtual void showRefreshProgress() {}
  // The rise-and-fall style of the page (0 rises red, 1 rises green); none: colours unchanged.
  virtual std::optional<int64_t> riseAndFallStyle() const { return std::nullopt; }
};

class WTHKTradePriceView : public WTHKPricePanel {
  FND_CLASS(WTHKTradePriceView)

 public:
  static std::shared_ptr<WTHKTradePriceView> create(const gfx::Rect& frame);
  explicit WTHKTradePriceView(const gfx::Rect& frame);

  void setPriceData(const std::shared_ptr<MRDPackageData2939>& data2939,
                    const std::shared_ptr<MRDPackageData2940>& data2940, int32_t direction);
  void refreshAction();
  static std::string formatNumber(double amount) { return formatYuan(amount, 3, 3, 3); }
  // The fifth sell and first buy levels (price 0 and volume 0 without them).
  static std::pair<int32_t, int32_t> bestAsk(const MRDPackageData2940& data);
  static std::pair<int32_t, int32_t> bestBid(const MRDPackageData2940& data);

  void setDelegate(const std::shared_ptr<RefreshQuotationButtonDelegate>& d) { delegate_ = d; }
  const std::shared_ptr<ui::Label>& latestPriceField() const { return latest_; }
  const std::shared_ptr<ui::Label>& changeField() const { return change_; }
  const std::shared_ptr<ui::Label>& changeRateField() const { return rate_; }
  const std::shared_ptr<ui::Label>& bidPriceField() const { return bidPrice_; }
  const std::shared_ptr<ui::Label>& askPriceField() const { return askPrice_; }
  const std::shared_ptr<ui::Label>& bidVolumeField() const { return bidVolume_; }
  const std::shared_ptr<ui::Label>& askVolumeField() const { return askVolume_; }
  const std::shared_ptr<ui::Label>& minPriceIncrementField() const { return tick_; }
  const std::shared_ptr<ui::Label>& numberOfPerOneField() const { return perHand_; }
  const std::shared_ptr<ui::Label>& numberOfPerOneLabel() const { return numberOfPerOneLabel_; }
  const std::shared_ptr<ui::Label>& minPriceIncrementLabel() const { return minPriceIncrementLabel_; }
  // The four labels of the shares-a-hand and tick rows shown or hidden together.
  void setHandRowsHidden(bool hidden);

 private:
  std::shared_ptr<ui::Label> numberOfPerOneLabel_, minPriceIncrementLabel_;
  std::shared_ptr<ui::Button> refreshButton_;
  std::weak_ptr<RefreshQuotationButtonDelegate> delegate_;
};

}  // namespace yrk
