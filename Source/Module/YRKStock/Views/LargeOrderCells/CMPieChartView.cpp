#include "CMPieChartView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "Graphics/Context.h"
#include "NSString+Util.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"

namespace yrk {

namespace CMPieChartView_detail {

gfx::Color theme(uint64_t colorID) {
  auto style = YRKProjectContext::sharedInstance().currentTheme();
  return style ? style->colorWithID(colorID).value_or(gfx::Color::clear()) : gfx::Color::clear();
}

// Sweeps of one side's four shares over `half` degrees.
void appendSide(std::vector<double>& sweeps, const std::vector<std::string>& rates, double half) {
  double shares[4] = {0, 0, 0, 0};
  double sum = 0;
  for (size_t k = 0; k < 4 && k < rates.size(); ++k) {
    shares[k] = std::max(0.0, CMPieChartView::percentOfText(rates[k]));
    sum += shares[k];
  }
  const double scale = sum > 100 ? 100 / sum : 1;
  for (double share : shares) sweeps.push_back(share * scale / 100 * half);
}

}  // namespace CMPieChartView_detail

CMPieChartView::CMPieChartView(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::clear());
}

void CMPieChartView::setBuyRateArraySellRateArrayMoneyTotal(std::vector<std::string> buyRates,
                                                            std::vector<std::string> sellRates,
                                                            std::string moneyTotal) {
  const bool changed = buyRates != buyRates_ || sellRates != sellRates_;
  buyRates_ = std::move(buyRates);
  sellRates_ = std::move(sellRates);
  moneyTotal_ = std::move(moneyTotal);
  if (changed) setNeedsDisplay();
}

double CMPieChartView::percentOfText(const std::string& text) {
  const char* begin = text.c_str();
  char* end = nullptr;
  const double value = std::strtod(begin, &end);
  if (end == begin || !std::isfinite(value)) return 0;
  return value;
}

std::vector<double> CMPieChartView::sliceSweeps() const {
  std::vector<double> sweeps;
  CMPieChartView_detail::appendSide(sweeps, buyRates_, 180);
  CMPieChartView_detail::appendSide(sweeps, sellRates_, 180);
  return sweeps;
}

void CMPieChartView::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  namespace d = CMPieChartView_detail;
  const gfx::Rect b = bounds();
  const double radius = std::max(0.0, std::min(b.width(), b.height()) / 2 - 8);
  if (radius <= kRingWidth) return;
  const gfx::Point centre{b.midX(), b.midY()};
  const double ring = radius - kRingWidth / 2;
  const double rad = std::numbers::pi / 180;

  ctx.save();
  ctx.setLineWidth(kRingWidth);
  // The empty ring first, so that sides without shares still show where they belong.
  ctx.setStrokeColor(d::theme(kColorIDCaption).withAlpha(0.18));
  ctx.beginPath();
  ctx.addArc(centre, ring, 0, 2 * std::numbers::pi, false);
  ctx.strokePath();

  const std::vector<double> sweeps = sliceSweeps();
  for (int side = 0; side < 2; ++side) {
    const gfx::Color base = d::theme(side == 0 ? kColorIDBuy : kColorIDSell);
    double angle = side == 0 ? -90 : 90;  // buy from the top, sell from the bottom, clockwise
    for (int k = 0; k < 4; ++k) {
      const double sweep = sweeps[size_t(side * 4 + k)];
      if (sweep <= 0) continue;
      // Extra-large slices strongest: buy goes small to large, sell large to small.
      const int strength = side == 0 ? k : 3 - k;
      ctx.setStrokeColor(base.withAlpha(0.4 + 0.2 * strength));
      ctx.beginPath();
      ctx.addArc(centre, ring, angle * rad, (angle + sweep) * rad, false);
      ctx.strokePath();
      angle += sweep;
    }
  }
  ctx.restore();

  const gfx::Font captionFont = gfx::Font::systemFont(11);
  const gfx::Font valueFont = gfx::Font::boldSystemFont(13);
  const double inner = 2 * (radius - kRingWidth) - 4;
  const gfx::Rect caption{centre.x - inner / 2, centre.y - 16, inner, 14};
  const gfx::Rect value{centre.x - inner / 2, centre.y + 1, inner, 16};
  NSString_Adaptor::adaptorDrawCenterInRect(ctx, kCaption, caption, captionFont, d::theme(kColorIDCaption),
                                            gfx::LineBreakMode::Clip, gfx::TextAlignment::Center);
  const double inflow = percentOfText(moneyTotal_);
  const uint64_t inflowColor = inflow > 0 ? kColorIDBuy : inflow < 0 ? kColorIDSell : kColorIDCaption;
  NSString_Adaptor::adaptorDrawCenterInRect(ctx, moneyTotal_, value, valueFont, d::theme(inflowColor),
                                            gfx::LineBreakMode::Clip, gfx::TextAlignment::Center);
}

}  // namespace yrk
