/*
 * Turns two lists of share texts and an inflow text into a ring with a legend. The setter only
 * stores the texts and asks for a redraw; drawRect then derives the geometry anew through
 * legendForBounds() and sectors(), so there is no cached layout to keep in step. Both read a text
 * through the same number parser, which keeps legend and ring in agreement about what counts as 0.
 * The two lists run in opposite class order, and the index arithmetic in both methods depends on
 * that.
 */
#include "CMPieChartView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "CMMatrixCellView.h"
#include "CommonDrawFunc.h"
#include "Graphics/Context.h"

namespace yrk {

namespace CMPieChartView_detail {

gfx::Color theme(uint64_t colorID) { return matrixThemeColor(colorID); }

// The share of class `index` of a side's list (0 past its end).
double shareAt(const std::vector<std::string>& rates, size_t index) {
  return index < rates.size() ? CMPieChartView::percentOfText(rates[index]) : 0;
}

// Tests the number but returns the text as given, so "80%" is not reformatted. A negative share
// keeps its text although it gets no sector. Past the end the share is 0, so rates[index] is not
// reached.
std::string legendText(const std::vector<std::string>& rates, size_t index) {
  return shareAt(rates, index) == 0 ? std::string("--") : rates[index];
}

}  // namespace CMPieChartView_detail

CMPieChartView::CMPieChartView(const gfx::Rect& frame) : ui::View(frame) {}

void CMPieChartView::setBuyRateArraySellRateArrayMoneyTotal(std::vector<std::string> buyRates,
                                                            std::vector<std::string> sellRates,
                                                            std::string moneyTotal) {
  // The comparison has to come before the moves below, which empty the parameters.
  if (buyRates == buyRates_ && sellRates == sellRates_ && moneyTotal == moneyTotal_) return;
  buyRates_ = std::move(buyRates);
  sellRates_ = std::move(sellRates);
  moneyTotal_ = std::move(moneyTotal);
  setNeedsDisplay();
}

std::array<double, 2> CMPieChartView::conversionPointWithAngelAngelRadius(double angle, double radius) {
  // Turns a clockwise angle from the top into the usual counter-clockwise one from the right: 0
  // gives (0, radius) and 90 gives (radius, 0). A positive y therefore means up.
  const double rad = (90 - angle) * std::numbers::pi / 180;
  return {radius * std::cos(rad), radius * std::sin(rad)};
}

double CMPieChartView::percentOfText(const std::string& text) {
  const char* begin = text.c_str();
  char* end = nullptr;
  const double value = std::strtod(begin, &end);
  // strtod leaves end at begin when it finds no number. It also accepts "inf" and "nan" and
  // overflows to infinity; these become 0, as one of them would spoil the angle of each sector
  // after it.
  if (end == begin || !std::isfinite(value)) return 0;
  return value;
}

std::vector<CMPieChartView::Sector> CMPieChartView::sectors() const {
  namespace d = CMPieChartView_detail;
  std::vector<Sector> out;
  // Sell: from the bottom, small orders first (the list is super-large first).
  double angle = 90;
  for (size_t i = 0; i < 4; ++i) {
    const double v = d::shareAt(sellRates_, 3 - i);
    // A skipped class leaves the angle where it is, so the next one follows without a gap.
    if (v <= 0) continue;
    out.push_back({angle, v * 180 / 100, kSellColorIDs[3 - i]});
    angle += v * 180 / 100;
  }
  // Buy: from the top, super-large orders first (the list is small first).
  angle = -90;
  for (size_t i = 0; i < 4; ++i) {
    const double v = d::shareAt(buyRates_, 3 - i);
    if (v <= 0) continue;
    // The buy list is small first but the colours are super-large first, so the list is read at 3
    // - i and the colour at i. For i = 0 that is entry 3 with colour 319. In the sell loop both
    // use 3 - i.
    out.push_back({angle, v * 180 / 100, kBuyColorIDs[i]});
    angle += v * 180 / 100;
  }
  return out;
}

std::vector<CMPieChartView::LegendEntry> CMPieChartView::legendForBounds(const gfx::Rect& b) const {
  namespace d = CMPieChartView_detail;
  const double W = b.width(), H = b.height();
  std::vector<LegendEntry> out;
  for (size_t i = 0; i < 4; ++i) {
    // For H = 160 the sell rows are at 130, 90, 50 and 10, and the buy rows at 10, 50, 90 and 130.
    // The two columns line up at this height only, because the margins 30 and 10 are fixed.
    const double y = H - 30 - double(i) * H / 4;
    out.push_back({{8, y, 15, 15},
                   kClassLabels[3 - i],
                   kSellColorIDs[3 - i],
                   {28, y, 60, 13},
                   d::legendText(sellRates_, 3 - i),
                   false});
  }
  for (size_t i = 0; i < 4; ++i) {
    const double y = 10 + double(i) * H / 4;
    out.push_back({{W - 25, y, 15, 15},
                   kClassLabels[i],
                   kBuyColorIDs[i],
                   {W - 88, y, 60, 13},
                   d::legendText(buyRates_, 3 - i),
                   true});
  }
  return out;
}

void CMPieChartView::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  namespace d = CMPieChartView_detail;
  const gfx::Rect b = bounds();
  const double W = b.width(), H = b.height();
  const double r = std::min(W - 20, H - 20) / 2;
  // A view no more than 20 wide or high draws nothing at all, legend and texts included.
  if (r <= 0) return;
  const gfx::Point centre{W / 2, H / 2};
  const double x0 = W / 2 - r;
  const double rad = std::numbers::pi / 180;

  ctx.save();
  ctx.setFillColor(d::theme(kColorIDCircle));
  ctx.fillEllipseInRect({centre.x - r, centre.y - r, 2 * r, 2 * r});
  ctx.restore();

  const gfx::Font labelFont = gfx::Font::systemFont(12);
  const gfx::Font shareFont = gfx::Font::systemFont(13);
  for (const LegendEntry& e : legendForBounds(b)) {
    CommonDrawFunc::fillRect(ctx, e.square, d::theme(e.colorID));
    CommonDrawFunc::drawStrInRectRectFontColorIsvercenterAlignment(
        ctx, e.label, e.square, labelFont, gfx::Color::white(), true, gfx::TextAlignment::Center);
    CommonDrawFunc::drawStrInRectRectFontColorAlignment(
        ctx, e.text, e.textRect, shareFont, d::theme(kColorIDText),
        e.alignRight ? gfx::TextAlignment::Right : gfx::TextAlignment::Left);
  }

  // The wedges run to the centre and the disc painted later covers their inner part, which is what
  // makes a ring. For 320 x 160, r is 70, the colours show from 46 to 63 and the background circle
  // as a rim of 7.
  if (r > 7) {
    ctx.save();
    for (const Sector& s : sectors()) {
      ctx.setFillColor(d::theme(s.colorID));
      ctx.beginPath();
      ctx.moveTo(centre);
      ctx.addArc(centre, r - 7, s.startAngle * rad, (s.startAngle + s.sweep) * rad, false);
      ctx.closePath();
      ctx.fillPath();
    }
    ctx.restore();
  }

  if (r > 24) {
    const gfx::Color disc = d::theme(kColorIDDisc);
    // The shadow is part of the saved state, so the restore keeps it off the two texts drawn next.
    ctx.save();
    ctx.setShadow({0, 0}, 5, disc);
    ctx.setFillColor(disc);
    ctx.fillEllipseInRect({centre.x - (r - 24), centre.y - (r - 24), 2 * (r - 24), 2 * (r - 24)});
    ctx.restore();
  }
  CommonDrawFunc::drawStrInRectRectFontColorAlignment(ctx, moneyTotal_, {x0 + 12, H / 2, 2 * r - 24, 20},
                                                      gfx::Font::boldSystemFont(14), d::theme(kColorIDText),
                                                      gfx::TextAlignment::Center);
  CommonDrawFunc::drawStrInRectRectFontColorAlignment(ctx, kCaption, {x0 + 12, H / 2 - 20, 2 * r - 24, 20},
                                                      gfx::Font::systemFont(14), d::theme(kColorIDCaption),
                                                      gfx::TextAlignment::Center);
}

}  // namespace yrk
