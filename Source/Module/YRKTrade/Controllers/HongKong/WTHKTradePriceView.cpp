/*
 * Lays out the quote labels at fixed offsets from the panel's width and fills them from a pair of
 * quote records. setPriceData scales the integer prices to text, and the colours are then chosen
 * by comparing those texts with the close. The delegate is held weakly: it supplies the colour
 * style and receives the refresh request, and without one the button does nothing.
 */
#include "WTHKTradePriceView.h"

#include <cmath>
#include <cstdlib>

#include "Foundation/Text.h"
#include "NavigationItemArtwork.h"
#include "UIKit/Screen.h"

namespace yrk {

namespace wt_hk_trade_price_view {

// Rounds to three decimals: 12.3456 becomes "12.346".
std::string f3(double v) { return fnd::format("%.3f", v); }

}  // namespace wt_hk_trade_price_view

namespace pv = wt_hk_trade_price_view;

// The refresh handler needs a weak pointer to the finished view, which the constructor cannot
// make. A view built by the constructor alone therefore has a refresh button without an action.
std::shared_ptr<WTHKTradePriceView> WTHKTradePriceView::create(const gfx::Rect& frame) {
  auto view = std::make_shared<WTHKTradePriceView>(frame);
  std::weak_ptr<WTHKTradePriceView> weak = view;
  view->refreshButton_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto v = weak.lock()) v->refreshAction();
  }, ui::ControlEvents::TouchUpInside);
  return view;
}

WTHKTradePriceView::WTHKTradePriceView(const gfx::Rect& frame) : WTHKPricePanel(frame) {
  const double W = frame.width();
  // Left edge of the right half: a width of 320 gives 155 - 5 = 150, so the volume column runs
  // from 245 to 305.
  const double M = (W - 10) / 2 - 5;
  using A = gfx::TextAlignment;
  latest_ = addLabel({25, 0, 90, 30}, "--", 20, A::Left);
  refreshButton_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  refreshButton_->setFrame({115, 0, 30, 30});
  refreshButton_->setImage(NavigationItemArtwork::image("nav_refresh"));
  refreshButton_->setIdentifier("HKTradePriceRefresh");
  addSubview(refreshButton_);
  addLabel({M, 0, 35, 30}, "卖价", 14, A::Left);
  askPrice_ = addLabel({M + 35, 0, 60, 30}, "", 14, A::Right);
  askVolume_ = addLabel({M + 95, 0, 60, 30}, "", 14, A::Right);
  change_ = addLabel({10, 35, 70, 30}, "--", 18, A::Left);
  rate_ = addLabel({80, 35, 70, 30}, "--", 18, A::Left);
  addLabel({M, 35, 35, 30}, "买价", 14, A::Left);
  bidPrice_ = addLabel({M + 35, 35, 60, 30}, "", 14, A::Right);
  bidVolume_ = addLabel({M + 95, 35, 60, 30}, "", 14, A::Right);
  numberOfPerOneLabel_ = addLabel({10, 75, 60, 30}, "每手股数", 14, A::Left);
  perHand_ = addLabel({70, 75, 60, 30}, "", 14, A::Right);
  minPriceIncrementLabel_ = addLabel({M, 75, 60, 30}, "最小价差", 14, A::Left);
  tick_ = addLabel({M + 60, 75, 60, 30}, "", 14, A::Right);
  // The dividers start 5 left of the right half's labels: 145 for a width of 320, with the
  // horizontal one ending at 315.
  const double x = (W - 10) / 2 - 10;
  addLine({x, 32.5, W - 5 - x, 1});
  addLine({x, 0, 1, 70});
  addLine({5, 70, W - 10, 1});
}

std::pair<int32_t, int32_t> WTHKTradePriceView::bestAsk(const MRDPackageData2940& d) {
  // Index 4 needs five sell levels. The buy side is tested here too, and the same way in bestBid,
  // so both sides fall to 0 together.
  if (d.sellData().size() < 5 || d.buyData().empty()) return {0, 0};
  return {d.sellData()[4]->price(), d.sellData()[4]->volume()};
}

std::pair<int32_t, int32_t> WTHKTradePriceView::bestBid(const MRDPackageData2940& d) {
  if (d.sellData().size() < 5 || d.buyData().empty()) return {0, 0};
  return {d.buyData()[0]->price(), d.buyData()[0]->volume()};
}

void WTHKTradePriceView::setPriceData(const std::shared_ptr<MRDPackageData2939>& s,
                                      const std::shared_ptr<MRDPackageData2940>& d, int32_t) {
  if (!s || !d) return;
  // With decimal 3 the scale is 1000, so a record price of 12340 becomes 12.34 and is shown as
  // "12.340".
  const float scale = std::pow(10.0f, float(s->decimal()));
  const auto [askP, askV] = bestAsk(*d);
  const auto [bidP, bidV] = bestBid(*d);
  const double latest = d->newprice() / scale, close = s->closeprice() / scale;
  const std::string latestText = pv::f3(latest), closeText = pv::f3(close);
  if (latest > 0) {
    latest_->setText(latestText);
    // Inside this block d is the delegate and hides the dynamic record of the same name.
    auto d = delegate_.lock();
    // Style 1 swaps the two texts compared, which turns a rise into a fall for the colour choice.
    // With no delegate or no style the label keeps its present colour.
    if (auto style = d ? d->riseAndFallStyle() : std::nullopt)
      latest_->setTextColor(*style == 1 ? getTextColor(closeText, latestText) : getTextColor(latestText, closeText));
    const double change = latest - close;
    // Reads the colour back after it was set, so change and rate match the latest price.
    showChange(change, fnd::format("%.2f", change), close, latest_->textColor());
  }
  // Both sides are refreshed even when the latest price is 0 and the block above was passed over.
  showSide(*askPrice_, *askVolume_, pv::f3(askP / scale), std::to_string(askV), closeText);
  showSide(*bidPrice_, *bidVolume_, pv::f3(bidP / scale), std::to_string(bidV), closeText);
  perHand_->setText(std::to_string(s->eachNumber()));
}

void WTHKTradePriceView::refreshAction() {
  auto d = delegate_.lock();
  if (!d) return;
  d->refreshQuotation();
  d->showRefreshProgress();
}

void WTHKTradePriceView::setHandRowsHidden(bool hidden) {
  for (const auto& l : {numberOfPerOneLabel_, perHand_, minPriceIncrementLabel_, tick_})
    l->setHidden(hidden);
}

}  // namespace yrk
