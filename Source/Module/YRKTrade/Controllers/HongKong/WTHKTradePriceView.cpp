#include "WTHKTradePriceView.h"

#include <cmath>
#include <cstdlib>

#include "Foundation/Text.h"
#include "NavigationItemArtwork.h"
#include "UIKit/Screen.h"

namespace yrk {

namespace wt_hk_trade_price_view {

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

std::string f3(double v) { return fnd::format("%.3f", v); }

}  // namespace wt_hk_trade_price_view

namespace pv = wt_hk_trade_price_view;

std::shared_ptr<WTHKTradePriceView> WTHKTradePriceView::create(const gfx::Rect& frame) {
  auto view = std::make_shared<WTHKTradePriceView>(frame);
  std::weak_ptr<WTHKTradePriceView> weak = view;
  view->refreshButton_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto v = weak.lock()) v->refreshAction();
  }, ui::ControlEvents::TouchUpInside);
  return view;
}

WTHKTradePriceView::WTHKTradePriceView(const gfx::Rect& frame) : ui::View(frame) {
  const double W = frame.width(), H = frame.height();
  auto ground = std::make_shared<ui::View>(gfx::Rect{0, 0, W, H - 5});
  ground->setBackgroundColor(gfx::Color::fromWhite(246.0 / 255));
  addSubview(ground);
  const double M = (W - 10) / 2 - 5;
  using A = gfx::TextAlignment;
  latest_ = pv::label(*this, {25, 0, 90, 30}, "--", 20, A::Left);
  refreshButton_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  refreshButton_->setFrame({115, 0, 30, 30});
  refreshButton_->setImage(NavigationItemArtwork::image("nav_refresh"));
  refreshButton_->setIdentifier("HKTradePriceRefresh");
  addSubview(refreshButton_);
  pv::label(*this, {M, 0, 35, 30}, "卖价", 14, A::Left);
  askPrice_ = pv::label(*this, {M + 35, 0, 60, 30}, "", 14, A::Right);
  askVolume_ = pv::label(*this, {M + 95, 0, 60, 30}, "", 14, A::Right);
  change_ = pv::label(*this, {10, 35, 70, 30}, "--", 18, A::Left);
  rate_ = pv::label(*this, {80, 35, 70, 30}, "--", 18, A::Left);
  pv::label(*this, {M, 35, 35, 30}, "买价", 14, A::Left);
  bidPrice_ = pv::label(*this, {M + 35, 35, 60, 30}, "", 14, A::Right);
  bidVolume_ = pv::label(*this, {M + 95, 35, 60, 30}, "", 14, A::Right);
  numberOfPerOneLabel_ = pv::label(*this, {10, 75, 60, 30}, "每手股数", 14, A::Left);
  numberOfPerOneField_ = pv::label(*this, {70, 75, 60, 30}, "", 14, A::Right);
  minPriceIncrementLabel_ = pv::label(*this, {M, 75, 60, 30}, "最小价差", 14, A::Left);
  minPriceIncrementField_ = pv::label(*this, {M + 60, 75, 60, 30}, "", 14, A::Right);
  const double x = (W - 10) / 2 - 10;
  pv::line(*this, {x, 32.5, W - 5 - x, 1});
  pv::line(*this, {x, 0, 1, 70});
  pv::line(*this, {5, 70, W - 10, 1});
}

gfx::Color WTHKTradePriceView::getTextColor(const std::string& a, const std::string& b) {
  const double x = std::strtod(a.c_str(), nullptr), y = std::strtod(b.c_str(), nullptr);
  return x > y ? pv::kRed : x < y ? pv::kGreen : pv::kEqual;
}

std::string WTHKTradePriceView::formatNumber(double amount) {
  if (amount < 10000) return fnd::format("￥%.3f", amount);
  if (amount < 100000000) return fnd::format("￥%.3f万", amount / 10000);
  return fnd::format("￥%.3f亿", amount / 100000000);
}

std::pair<int32_t, int32_t> WTHKTradePriceView::bestAsk(const MRDPackageData2940& d) {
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
  const float scale = std::pow(10.0f, float(s->decimal()));
  const auto [askP, askV] = bestAsk(*d);
  const auto [bidP, bidV] = bestBid(*d);
  const double latest = d->newprice() / scale, close = s->closeprice() / scale;
  const std::string latestText = pv::f3(latest), closeText = pv::f3(close);
  if (latest > 0) {
    latest_->setText(latestText);
    auto d = delegate_.lock();
    if (auto style = d ? d->riseAndFallStyle() : std::nullopt)
      latest_->setTextColor(*style == 1 ? getTextColor(closeText, latestText) : getTextColor(latestText, closeText));
    const double change = latest - close;
    const std::string changeText = fnd::format("%.2f", change);
    change_->setText(change > 0 ? "+" + changeText : changeText);
    rate_->setText(close > 0 ? fnd::format("%.2f%%", change / close * 100) : "0.00%");
    change_->setTextColor(latest_->textColor());
    rate_->setTextColor(latest_->textColor());
  }
  auto side = [&](const std::shared_ptr<ui::Label>& price, const std::shared_ptr<ui::Label>& volume, int32_t p,
                  int32_t v) {
    const std::string text = pv::f3(p / scale);
    price->setText(p > 0 ? text : "--");
    price->setTextColor(getTextColor(text, closeText));
    volume->setText(v > 0 ? std::to_string(v) : "--");
  };
  side(askPrice_, askVolume_, askP, askV);
  side(bidPrice_, bidVolume_, bidP, bidV);
  numberOfPerOneField_->setText(std::to_string(s->eachNumber()));
}

void WTHKTradePriceView::clearView() {
  for (const auto& l : {minPriceIncrementField_, numberOfPerOneField_, bidPrice_, bidVolume_, askPrice_, askVolume_})
    l->setText("");
  for (const auto& l : {latest_, change_, rate_}) l->setText("--");
}

void WTHKTradePriceView::refreshAction() {
  auto d = delegate_.lock();
  if (!d) return;
  d->refreshQuotation();
  d->showRefreshProgress();
}

void WTHKTradePriceView::setHandRowsHidden(bool hidden) {
  for (const auto& l : {numberOfPerOneLabel_, numberOfPerOneField_, minPriceIncrementLabel_, minPriceIncrementField_})
    l->setHidden(hidden);
}

}  // namespace yrk
