#pragma once
// WTHKPriceView: the quote panel under the southbound connect order form, filled from the stock
// information record of the connect (tag -> text; a missing tag reads as ""): 1181 latest, 1178
// previous close, 1156 / 1151 best bid and volume, 1167 / 1162 best ask and volume, 6025 / 6024
// the rate of a buy / sell ("HKD/￥"), 1224 shares a hand ("每手股数"), 6023 the remaining quota
// ("额度余额", formatNumber). The order page sets the tick ("最小价差").
//
// With a latest price above 0: the latest price coloured against the close (red above, green
// below, light grey equal), the change "%.3f" ("+" in front above 0) with the arrow
// "hkStockRed.png" above 0 or "hkStockGreen.png" below 0 (none at 0), the change rate "%.2f%%"
// ("0.00%" without a close above 0), both in the latest price's colour. A latest price of 0
// leaves these as they were. Bid and ask show "--" when not above 0, coloured against the close;
// volumes likewise, uncoloured. An empty record changes nothing.
//
// Layout (W the panel's width): rows at y 0, 35, 75, 110, 30 high; the latest price (20 pt) and
// the arrow on the left of the first row, "卖价" and "买价" at W/2 + 5 with prices at W/2 + 40 and
// volumes at W/2 + 100; "最小价差" and "每手股数" at x 10; "HKD/￥" and "额度余额" at W/2 + 5. A
// grey (246) ground of W by H - 5; 231-grey lines at y 32.5 and 70 and a vertical one at W/2
// (the ground, labels, colours, sides and clearing of WTHKPricePanel).
// Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "Foundation/Value.h"
#include "UIKit/ImageView.h"
#include "WTHKPricePanel.h"

namespace yrk {

class WTHKPriceView : public WTHKPricePanel {
  FND_CLASS(WTHKPriceView)

 public:
  explicit WTHKPriceView(const gfx::Rect& frame);

  // `direction` 0 buy, another value sell (it picks the rate shown).
  void setPriceData(const fnd::Value& record, int32_t direction);
  void clearView() override;
  // The rate shown.
  std::string getRatio() const { return ratio_->text(); }
  // "￥%.2f" below 10000, "￥%.2f万" below 100000000, "￥%.4f亿" from there.
  static std::string formatNumber(double amount) { return formatYuan(amount, 2, 2, 4); }

  const std::shared_ptr<ui::Label>& latestField() const { return latest_; }
  const std::shared_ptr<ui::Label>& changeField() const { return change_; }
  const std::shared_ptr<ui::Label>& changeRateField() const { return rate_; }
  const std::shared_ptr<ui::Label>& bidPriceField() const { return bidPrice_; }
  const std::shared_ptr<ui::Label>& askPriceField() const { return askPrice_; }
  const std::shared_ptr<ui::Label>& bidVolumeField() const { return bidVolume_; }
  const std::shared_ptr<ui::Label>& askVolumeField() const { return askVolume_; }
  const std::shared_ptr<ui::Label>& tickField() const { return tick_; }
  const std::shared_ptr<ui::Label>& perHandField() const { return perHand_; }
  const std::shared_ptr<ui::Label>& quotaField() const { return quota_; }
  const std::shared_ptr<ui::Label>& ratioField() const { return ratio_; }
  const std::shared_ptr<ui::ImageView>& arrowView() const { return arrow_; }
  // "hkStockRed", "hkStockGreen" or "" (the arrow shown).
  const std::string& arrowName() const { return arrowName_; }

 private:
  std::shared_ptr<ui::Label> quota_, ratio_;
  std::shared_ptr<ui::ImageView> arrow_;
  std::string arrowName_;
};

}  // namespace yrk
