/*
 * Builds the header strip of a fund page, two arrow buttons at the edges with five labels between
 * them, and gives the page setters to fill it. The constructor works out the positions from the
 * frame once; the three setters ending in Frame later move single labels for the money fund and
 * ignore the rectangle they get. A tap runs through buttonAction to the weakly held delegate as a
 * direction, and the delegate picks the fund. A theme change recolours only the middle name here,
 * and only after setMiddleNameFrame.
 */
#include "PriceFundInfoView.h"

#include <algorithm>

#include "CommonDrawFunc.h"
#include "Foundation/Bundle.h"
#include "Graphics/Context.h"
#include "StockTitleColors.h"

namespace yrk {

namespace PriceFundInfoView_detail {

const gfx::Color kGrey = gfx::Color::gray();

std::shared_ptr<ui::Label> label(const gfx::Rect& frame, double size, gfx::Color color, gfx::TextAlignment align) {
  return ui::makeLabel(frame.integral(), gfx::Font::boldSystemFont(size), color, {}, align);
}

// An open chevron for a bundle without the arrow pictures (pointing left for the previous fund).
gfx::Image drawnArrow(bool left) {
  // The canvas is 30 x 45 points at scale 2, so 60 x 90 pixels. The tip sits at half the height,
  // 22.5, and the two arrows mirror each other: 30 - 11 = 19 for the tip, 30 - 18 = 12 for the
  // back.
  gfx::Context ctx({30, 45}, 2);
  ctx.setStrokeColor(gfx::Color::fromRGB(140, 149, 163));
  ctx.setLineWidth(2);
  const double tip = left ? 11 : 19, back = left ? 18 : 12;
  ctx.moveTo(back, 15);
  ctx.lineTo(tip, 22.5);
  ctx.lineTo(back, 30);
  ctx.strokePath();
  return ctx.makeImage();
}

gfx::Image arrowImage(bool left) {
  const std::string bundle = fnd::Bundle::main().resourcePath() + "/Resource.bundle/Image/Market";
  gfx::Image image = CommonDrawFunc::retinaImageNamed(left ? "market_arrow_last.png" : "market_arrow_next.png", bundle);
  return image.isNull() ? drawnArrow(left) : image;
}

// The touch feedback of the arrows while a finger is on them: a soft white glow behind the arrow,
// centred in the button, as the platform's buttons that show touch when highlighted draw it.
gfx::Image touchImage(const gfx::Image& arrow, gfx::Size size) {
  gfx::Context ctx(size, 2);
  const gfx::Point centre{size.width / 2, size.height / 2};
  // The glow goes in before the arrow, which it would otherwise cover. Its radius is half the
  // shorter side, 15 for a 30 x 45 button, so it has faded out where it meets the nearer edges.
  ctx.drawRadialGradient(gfx::Gradient::evenlySpaced({gfx::Color::fromRGB(255, 255, 255, 0.85),
                                                      gfx::Color::fromRGB(255, 255, 255, 0)}),
                         centre, 0, centre, std::min(size.width, size.height) / 2);
  const gfx::Size a = arrow.size();
  // Centred at its own size: a 10 x 20 arrow in a 30 x 45 button lands at (10, 12.5).
  ctx.drawImage(arrow, {centre.x - a.width / 2, centre.y - a.height / 2, a.width, a.height});
  return ctx.makeImage();
}

}  // namespace PriceFundInfoView_detail

PriceFundInfoView::PriceFundInfoView(const gfx::Rect& frame) : CMView(frame) {
  namespace d = PriceFundInfoView_detail;
  setBackgroundColor(gfx::Color::clear());
  const double W = frame.width(), H = frame.height();
  const auto arrow = [this](const gfx::Rect& r, int64_t tag, bool left) {
    auto b = std::make_shared<ui::Button>(r.integral());
    b->setTag(tag);
    b->setIdentifier(left ? "PriceFundInfoView.last" : "PriceFundInfoView.next");
    b->setBackgroundColor(gfx::Color::clear());
    const gfx::Image image = d::arrowImage(left);
    b->setImage(image);
    b->setImage(d::touchImage(image, b->bounds().size), ui::ControlState::Highlighted);
    // The handler is stored in the button, so it captures a raw pointer; a shared one would make
    // the button keep itself alive.
    ui::Button* raw = b.get();
    b->addTarget([this, raw](ui::Control&, const ui::Event*) { buttonAction(*raw); }, ui::ControlEvents::TouchUpInside);
    addSubview(b);
    return b;
  };
  lastButton_ = arrow({0, 0, kArrowWidth, H}, kLastButtonTag, true);
  nextButton_ = arrow({W - kArrowWidth, 0, kArrowWidth, H}, kNextButtonTag, false);

  // A label draws only inside its bounds, and half of 45 points would cut a line of 28-point
  // digits: the label is as tall as the line, around the same centre (y = 2 + H/4).
  priceLabel_ = d::label({0, 2 + H / 4 - kPriceHeight / 2, W / 2 - 25, kPriceHeight}, 28, gfx::Color::red(),
                         gfx::TextAlignment::Right);
  // Price and rise rate end on the same right edge: for W = 320, 0 + 135 and 80 + 55 are both 135.
  riseRateLabel_ = d::label({W / 4, H / 2, W / 4 - 25, H / 2}, 15, gfx::Color::red(), gfx::TextAlignment::Right);
  topNameLabel_ = d::label({W / 2, 0, W / 6, H / 2}, 13, d::kGrey, gfx::TextAlignment::Left);
  topNameLabel_->setText("累计净值");
  topValueLabel_ = d::label({3 * W / 4, 0, W / 4, H / 2}, 13, d::kGrey, gfx::TextAlignment::Left);
  middleNameLabel_ = d::label({W / 2 + 30, H / 2, W / 2, H / 2}, 13, d::kGrey, gfx::TextAlignment::Left);
  for (const auto& l : {priceLabel_, riseRateLabel_, topNameLabel_, topValueLabel_, middleNameLabel_}) addSubview(l);
}

void PriceFundInfoView::setPrice(const std::string& text, gfx::Color color) {
  priceLabel_->setText(text);
  priceLabel_->setTextColor(color);
}

void PriceFundInfoView::setRiseRate(const std::string& text, gfx::Color color) {
  riseRateLabel_->setText(text);
  riseRateLabel_->setTextColor(color);
}

// Without a text the label is only hidden; its old text and colour stay. An empty string still
// counts as a text.
void PriceFundInfoView::setTopValue(const std::optional<std::string>& text, gfx::Color color) {
  topValueLabel_->setHidden(!text);
  if (!text) return;
  topValueLabel_->setText(*text);
  topValueLabel_->setTextColor(color);
}

// A text shows the label again even after setTopValueFrame hid it.
void PriceFundInfoView::setTopName(const std::optional<std::string>& text) {
  topNameLabel_->setHidden(!text);
  if (text) topNameLabel_->setText(*text);
}

void PriceFundInfoView::setMiddleName(const std::optional<std::string>& text) {
  middleNameLabel_->setHidden(!text);
  if (text) middleNameLabel_->setText(*text);
}

// Moves the label 23 points left of its first place: for W = 320 its right edge goes from 135 to
// 112.
void PriceFundInfoView::setRiseRateFrame(const gfx::Rect&) {
  const double W = bounds().width(), H = bounds().height();
  riseRateLabel_->setFrame(gfx::Rect{W / 4 - 23, H / 2, W / 4 - 25, H / 2}.integral());
}

void PriceFundInfoView::setTopValueFrame(const gfx::Rect&) {
  const double W = bounds().width(), H = bounds().height();
  topNameLabel_->setHidden(true);
  topValueLabel_->setFrame(gfx::Rect{W / 2, 0, W / 2, H / 2}.integral());
}

void PriceFundInfoView::setMiddleNameFrame(const gfx::Rect&) {
  const double W = bounds().width(), H = bounds().height();
  middleNameLabel_->setFrame(gfx::Rect{W / 2, H / 2, W / 2, H / 2}.integral());
  middleNameLabel_->setTextColor(StockTitleColors::themeColor(kMiddleNameMoneyColorID));
  // The flag lets vcMsgThemeChange refresh the colour, which is read just once above.
  middleNameThemed_ = true;
}

void PriceFundInfoView::vcMsgThemeChange(const fnd::Notification& notification) {
  CMView::vcMsgThemeChange(notification);
  if (middleNameThemed_) middleNameLabel_->setTextColor(StockTitleColors::themeColor(kMiddleNameMoneyColorID));
}

void PriceFundInfoView::buttonAction(const ui::Button& sender) {
  // The locked pointer keeps the delegate alive during the call. A sender with neither of the two
  // tags is ignored.
  auto d = delegate();
  if (!d) return;
  if (sender.tag() == kLastButtonTag) d->priceFundInfoView(*this, PriceFundInfoViewDelegate::kPrevious);
  else if (sender.tag() == kNextButtonTag) d->priceFundInfoView(*this, PriceFundInfoViewDelegate::kNext);
}

}  // namespace yrk
