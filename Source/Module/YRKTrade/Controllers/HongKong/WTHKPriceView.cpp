#include "WTHKPriceView.h"

#include <cmath>
#include <cstdlib>

#include "Foundation/Text.h"
#include "TradeArtwork.h"
#include "WTDataHelper.h"

namespace yrk {

namespace wt_hk_price_view {

constexpr gfx::Color kRed = gfx::Color(1, 35.0 / 255, 35.0 / 255);
constexpr gfx::Color kGreen = gfx::Color::fromRGB(58, 163, 78);
constexpr gfx::Color kEqual = gfx::Color::lightGray();

std::shared_ptr<ui::Label> label(ui::View& parent, const gfx::Rect& frame, const std::string& text, double size,
                                 gfx::TextAlignment alignment) {
  auto l = std::make_shared<ui::Label>(frame);
  l->setText(text);
  l->setFont(gfx::Font::systemFont(size));
  l->setTextAlignment(alignment);
  l->setAdjustsFontSizeToFitWidth(true);
  l->setBackgroundColor(gfx::Color::clear());
  parent.addSubview(l);
  return l;
}

void line(ui::View& parent, const gfx::Rect& frame) {
  auto v = std::make_shared<ui::View>(frame);
  v->setBackgroundColor(gfx::Color::fromWhite(231.0 / 255));
  parent.addSubview(v);
}

std::string text(const fnd::Value& record, const char* tag) { return WTDataHelper::recordText(record[tag]); }

double number(const std::string& s) { return std::strtod(s.c_str(), nullptr); }

}  // namespace wt_hk_price_view

namespace hpv = wt_hk_price_view;

WTHKPriceView::WTHKPriceView(const gfx::Rect& frame) : ui::View(frame) {
  const double W = frame.width(), H = frame.height();
  auto ground = std::make_shared<ui::View>(gfx::Rect{0, 0, W, H - 5});
  ground->setBackgroundColor(gfx::Color::fromWhite(246.0 / 255));
  addSubview(ground);
  using A = gfx::TextAlignment;
  const double M = W / 2 + 5;
  arrow_ = std::make_shared<ui::ImageView>(gfx::Rect{25, 3, 12, 26});
  arrow_->setHidden(true);
  addSubview(arrow_);
  latest_ = hpv::label(*this, {(W - 20) / 4 - 50, 0, 100, 30}, "--", 20, A::Center);
  latest_->setIdentifier("HKPriceLatest");
  hpv::label(*this, {M, 0, 35, 30}, "卖价", 14, A::Left);
  askPrice_ = hpv::label(*this, {W / 2 + 40, 0, 60, 30}, "", 14, A::Right);
  askVolume_ = hpv::label(*this, {W / 2 + 100, 0, 60, 30}, "", 14, A::Right);
  change_ = hpv::label(*this, {10, 35, 70, 30}, "--", 18, A::Center);
  rate_ = hpv::label(*this, {(W - 20) / 4 + 10, 35, 70, 30}, "--", 18, A::Center);
  hpv::label(*this, {M, 35, 35, 30}, "买价", 14, A::Left);
  bidPrice_ = hpv::label(*this, {W / 2 + 40, 35, 60, 30}, "", 14, A::Right);
  bidVolume_ = hpv::label(*this, {W / 2 + 100, 35, 60, 30}, "", 14, A::Right);
  hpv::label(*this, {10, 75, 60, 30}, "最小价差", 14, A::Left);
  tick_ = hpv::label(*this, {70, 75, 60, 30}, "", 14, A::Right);
  tick_->setIdentifier("HKPriceTick");
  hpv::label(*this, {M, 75, 60, 30}, "HKD/￥", 14, A::Left);
  ratio_ = hpv::label(*this, {W / 2 + 65, 75, 100, 30}, "", 14, A::Right);
  hpv::label(*this, {10, 110, 60, 30}, "每手股数", 14, A::Left);
  perHand_ = hpv::label(*this, {70, 110, 60, 30}, "", 14, A::Right);
  hpv::label(*this, {M, 110, 60, 30}, "额度余额", 14, A::Left);
  quota_ = hpv::label(*this, {W / 2 + 65, 110, 100, 30}, "", 14, A::Right);
  quota_->setIdentifier("HKPriceQuota");
  hpv::line(*this, {W / 2, 32.5, W / 2 - 5, 1});
  hpv::line(*this, {W / 2, 0, 1, 70});
  hpv::line(*this, {5, 70, W - 10, 1});
}

gfx::Color WTHKPriceView::getTextColor(const std::string& a, const std::string& b) {
  const double x = hpv::number(a), y = hpv::number(b);
  return x > y ? hpv::kRed : x < y ? hpv::kGreen : hpv::kEqual;
}

std::string WTHKPriceView::formatNumber(double amount) {
  if (amount < 10000) return fnd::format("￥%.2f", amount);
  if (amount < 100000000) return fnd::format("￥%.2f万", amount / 10000);
  return fnd::format("￥%.4f亿", amount / 100000000);
}

void WTHKPriceView::setPriceData(const fnd::Value& record, int32_t direction) {
  if (!record.isDictionary() || record.count() == 0) return;
  const std::string latest = hpv::text(record, "1181"), close = hpv::text(record, "1178");
  if (hpv::number(latest) > 0) {
    const gfx::Color colour = getTextColor(latest, close);
    latest_->setText(latest);
    latest_->setTextColor(colour);
    const double change = hpv::number(latest) - hpv::number(close);
    const std::string changeText = fnd::format("%.3f", change);
    change_->setText(change > 0 ? "+" + changeText : changeText);
    arrowName_ = change > 0 ? "hkStockRed" : change < 0 ? "hkStockGreen" : "";
    arrow_->setImage(arrowName_.empty() ? gfx::Image() : TradeArtwork::image(arrowName_ + ".png"));
    arrow_->setHidden(arrowName_.empty());
    rate_->setText(hpv::number(close) > 0 ? fnd::format("%.2f%%", change / hpv::number(close) * 100) : "0.00%");
    change_->setTextColor(colour);
    rate_->setTextColor(colour);
  }
  auto side = [&](const std::shared_ptr<ui::Label>& price, const std::shared_ptr<ui::Label>& volume, const char* p,
                  const char* v) {
    const std::string pt = hpv::text(record, p), vt = hpv::text(record, v);
    price->setText(hpv::number(pt) > 0 ? pt : "--");
    price->setTextColor(getTextColor(pt, close));
    volume->setText(hpv::number(vt) > 0 ? vt : "--");
  };
  side(askPrice_, askVolume_, "1167", "1162");
  side(bidPrice_, bidVolume_, "1156", "1151");
  ratio_->setText(hpv::text(record, direction == 0 ? "6025" : "6024"));
  perHand_->setText(hpv::text(record, "1224"));
  quota_->setText(formatNumber(float(hpv::number(hpv::text(record, "6023")))));
}

void WTHKPriceView::clearView() {
  for (const auto& l : {tick_, perHand_, quota_, ratio_, bidPrice_, bidVolume_, askPrice_, askVolume_}) l->setText("");
  for (const auto& l : {latest_, change_, rate_}) l->setText("--");
  arrowName_.clear();
  arrow_->setHidden(true);
}

}  // namespace yrk
