/*
 * Holds what the Hong Kong quote panels have in common: the grey ground, the making of labels and
 * lines, and the rules that turn quote texts into colours and yuan amounts. The constructor adds
 * only the ground, which as the first subview lies behind what is added later. A derived panel has
 * to create the labels before showChange, clearView or setPriceIncrement runs, since these use the
 * label pointers directly.
 */
#include "WTHKPricePanel.h"

#include <cstdlib>

#include "Foundation/Text.h"

namespace yrk {

namespace wt_hk_price_panel {

constexpr gfx::Color kRed = gfx::Color(1, 35.0 / 255, 35.0 / 255);
constexpr gfx::Color kGreen = gfx::Color::fromRGB(58, 163, 78);
constexpr gfx::Color kEqual = gfx::Color::lightGray();

// Empty or non-numeric text reads as 0, so a missing price compares as 0.
double number(const std::string& s) { return std::strtod(s.c_str(), nullptr); }

std::string yuan(double amount, int decimals, const char* unit) {
  return fnd::format("￥%.*f%s", decimals, amount, unit);
}

}  // namespace wt_hk_price_panel

namespace hpp = wt_hk_price_panel;

WTHKPricePanel::WTHKPricePanel(const gfx::Rect& frame) : ui::View(frame) {
  auto ground = std::make_shared<ui::View>(gfx::Rect{0, 0, frame.width(), frame.height() - 5});
  ground->setBackgroundColor(gfx::Color::fromWhite(246.0 / 255));
  addSubview(ground);
}

gfx::Color WTHKPricePanel::getTextColor(const std::string& a, const std::string& b) {
  const double x = hpp::number(a), y = hpp::number(b);
  return x > y ? hpp::kRed : x < y ? hpp::kGreen : hpp::kEqual;
}

std::string WTHKPricePanel::formatYuan(double amount, int unitDecimals, int tenThousandDecimals,
                                       int hundredMillionDecimals) {
  // The range is chosen before rounding, so 99999999 with two decimals gives ￥10000.00万, not 亿.
  if (amount < 10000) return hpp::yuan(amount, unitDecimals, "");
  if (amount < 100000000) return hpp::yuan(amount / 10000, tenThousandDecimals, "万");
  return hpp::yuan(amount / 100000000, hundredMillionDecimals, "亿");
}

std::shared_ptr<ui::Label> WTHKPricePanel::addLabel(const gfx::Rect& frame, const std::string& text, double size,
                                                    gfx::TextAlignment alignment) {
  auto l = std::make_shared<ui::Label>(frame);
  l->setText(text);
  l->setFont(gfx::Font::systemFont(size));
  l->setTextAlignment(alignment);
  l->setAdjustsFontSizeToFitWidth(true);
  l->setBackgroundColor(gfx::Color::clear());
  addSubview(l);
  return l;
}

void WTHKPricePanel::addLine(const gfx::Rect& frame) {
  auto v = std::make_shared<ui::View>(frame);
  v->setBackgroundColor(gfx::Color::fromWhite(231.0 / 255));
  addSubview(v);
}

void WTHKPricePanel::showSide(ui::Label& price, ui::Label& volume, const std::string& priceText,
                              const std::string& volumeText, const std::string& closeText) {
  price.setText(hpp::number(priceText) > 0 ? priceText : "--");
  // Coloured by the text received, not by the "--" shown: a missing price counts as 0 and turns
  // green against a close above 0.
  price.setTextColor(getTextColor(priceText, closeText));
  volume.setText(hpp::number(volumeText) > 0 ? volumeText : "--");
}

void WTHKPricePanel::showChange(double change, const std::string& changeText, double close, const gfx::Color& colour) {
  // A negative text brings its own minus; only a rise needs its sign added.
  change_->setText(change > 0 ? "+" + changeText : changeText);
  // Without a close there is nothing to divide by. With one, 0.5 on 10 gives 5.00%.
  rate_->setText(close > 0 ? fnd::format("%.2f%%", change / close * 100) : "0.00%");
  change_->setTextColor(colour);
  rate_->setTextColor(colour);
}

void WTHKPricePanel::clearView() {
  // Only texts are reset; the colours stay until the next fill.
  for (const auto& l : {tick_, perHand_, bidPrice_, bidVolume_, askPrice_, askVolume_}) l->setText("");
  for (const auto& l : {latest_, change_, rate_}) l->setText("--");
}

}  // namespace yrk
