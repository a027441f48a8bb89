/*
 * Lays out the connect's quote panel and fills it from one record of texts keyed by numeric tags.
 * The constructor creates the labels that the base class fills, plus arrow, ratio and quota.
 * setPriceData reads the record, colours the prices against the close through the base class and
 * sets the arrow by the sign of the change; clearView undoes both parts.
 */
#include "WTHKPriceView.h"

#include <cmath>
#include <cstdlib>

#include "Foundation/Text.h"
#include "TradeArtwork.h"
#include "WTDataHelper.h"

namespace yrk {

namespace wt_hk_price_view {

std::string text(const fnd::Value& record, const char* tag) { return WTDataHelper::recordText(record[tag]); }

double number(const std::string& s) { return std::strtod(s.c_str(), nullptr); }

}  // namespace wt_hk_price_view

namespace hpv = wt_hk_price_view;

WTHKPriceView::WTHKPriceView(const gfx::Rect& frame) : WTHKPricePanel(frame) {
  const double W = frame.width();
  using A = gfx::TextAlignment;
  // Left edge of the right column, 192.5 in a panel 375 wide.
  const double M = W / 2 + 5;
  arrow_ = std::make_shared<ui::ImageView>(gfx::Rect{25, 3, 12, 26});
  arrow_->setHidden(true);
  addSubview(arrow_);
  latest_ = addLabel({(W - 20) / 4 - 50, 0, 100, 30}, "--", 20, A::Center);
  latest_->setIdentifier("HKPriceLatest");
  addLabel({M, 0, 35, 30}, "卖价", 14, A::Left);
  askPrice_ = addLabel({W / 2 + 40, 0, 60, 30}, "", 14, A::Right);
  askVolume_ = addLabel({W / 2 + 100, 0, 60, 30}, "", 14, A::Right);
  change_ = addLabel({10, 35, 70, 30}, "--", 18, A::Center);
  rate_ = addLabel({(W - 20) / 4 + 10, 35, 70, 30}, "--", 18, A::Center);
  addLabel({M, 35, 35, 30}, "买价", 14, A::Left);
  bidPrice_ = addLabel({W / 2 + 40, 35, 60, 30}, "", 14, A::Right);
  bidVolume_ = addLabel({W / 2 + 100, 35, 60, 30}, "", 14, A::Right);
  addLabel({10, 75, 60, 30}, "最小价差", 14, A::Left);
  tick_ = addLabel({70, 75, 60, 30}, "", 14, A::Right);
  tick_->setIdentifier("HKPriceTick");
  addLabel({M, 75, 60, 30}, "HKD/￥", 14, A::Left);
  ratio_ = addLabel({W / 2 + 65, 75, 100, 30}, "", 14, A::Right);
  addLabel({10, 110, 60, 30}, "每手股数", 14, A::Left);
  perHand_ = addLabel({70, 110, 60, 30}, "", 14, A::Right);
  addLabel({M, 110, 60, 30}, "额度余额", 14, A::Left);
  quota_ = addLabel({W / 2 + 65, 110, 100, 30}, "", 14, A::Right);
  quota_->setIdentifier("HKPriceQuota");
  addLine({W / 2, 32.5, W / 2 - 5, 1});
  addLine({W / 2, 0, 1, 70});
  addLine({5, 70, W - 10, 1});
}

void WTHKPriceView::setPriceData(const fnd::Value& record, int32_t direction) {
  // An empty record leaves the panel as it is, without clearing it.
  if (!record.isDictionary() || record.count() == 0) return;
  const std::string latest = hpv::text(record, "1181"), close = hpv::text(record, "1178");
  // Without a latest price above 0, price, change, rate and arrow keep what they showed until
  // clearView resets them.
  if (hpv::number(latest) > 0) {
    const gfx::Color colour = getTextColor(latest, close);
    latest_->setText(latest);
    latest_->setTextColor(colour);
    const double change = hpv::number(latest) - hpv::number(close);
    // The empty name means no move and decides both image and visibility below.
    arrowName_ = change > 0 ? "hkStockRed" : change < 0 ? "hkStockGreen" : "";
    arrow_->setImage(arrowName_.empty() ? gfx::Image() : TradeArtwork::image(arrowName_ + ".png"));
    arrow_->setHidden(arrowName_.empty());
    showChange(change, fnd::format("%.3f", change), hpv::number(close), colour);
  }
  showSide(*askPrice_, *askVolume_, hpv::text(record, "1167"), hpv::text(record, "1162"), close);
  showSide(*bidPrice_, *bidVolume_, hpv::text(record, "1156"), hpv::text(record, "1151"), close);
  // Direction 0 takes 6025, any other value 6024.
  ratio_->setText(hpv::text(record, direction == 0 ? "6025" : "6024"));
  perHand_->setText(hpv::text(record, "1224"));
  // A float keeps about seven digits: 123456789 becomes 123456792, still ￥1.2346亿.
  quota_->setText(formatNumber(float(hpv::number(hpv::text(record, "6023")))));
}

void WTHKPriceView::clearView() {
  WTHKPricePanel::clearView();
  for (const auto& l : {quota_, ratio_}) l->setText("");
  // Name and visibility are reset together; the hidden image stays until the next price replaces
  // it.
  arrowName_.clear();
  arrow_->setHidden(true);
}

}  // namespace yrk
