/*
 * Keeps a two-line title whose lower line is either the security's code with its flag or its
 * price. The setters store state and fill the labels; resizeWithFrame turns showPriceInfo_,
 * specialType_ and codeMissing_ into frames, flag style and visibility. The two swap methods slide
 * the lines to the same places resizeWithFrame computes, so a layout during a slide aims at the
 * same end. isAnimating_ ties them together: it blocks a second swap and keeps a layout from
 * changing visibility midway.
 */
#include "YRKTitleView.h"

#include <cmath>

#include "Graphics/TextLayout.h"
#include "NumberFormat.h"
#include "StockTitleColors.h"
#include "StockTitleLineLabel.h"

namespace yrk {

namespace YRKTitleView_detail {

constexpr gfx::Color kOrangeBackground = gfx::Color::fromRGB(212, 135, 0);
constexpr gfx::Color kOrangeBorder = gfx::Color::fromRGB(255, 162, 0);
constexpr gfx::Color kOrangeText = gfx::Color::fromRGB(17, 20, 26);
constexpr gfx::Color kRedBackground = gfx::Color::fromRGB(247, 46, 46);

bool isRedFlag(int32_t type) { return type == 3 || type == 4; }

// Null means the type has no flag; showFlagType hides the flag label on it.
const char* flagText(int32_t type) {
  switch (type) {
    case 1: return "R";
    case 2: return "Q";
    case 3: return "基础";
    case 4: return "创新";
    default: return nullptr;
  }
}

// Changes y alone, so a slide keeps the x and size that the last layout gave the view.
void setY(ui::View& view, double y) {
  gfx::Rect f = view.frame();
  f.origin.y = y;
  view.setFrame(f);
}

}  // namespace YRKTitleView_detail

YRKTitleView::YRKTitleView(const gfx::Rect& frame)
    : ui::View(frame),
      nameLabel_(std::make_shared<StockTitleLineLabel>()),
      codeLabel_(std::make_shared<ui::Label>()),
      priceInfoLabel_(std::make_shared<ui::Label>()),
      flagLabel_(std::make_shared<StockTitleLineLabel>()),
      view_(std::make_shared<ui::View>()) {
  // The hidden price line is parked at y H, just below the bounds; clipping keeps it unseen there
  // and while it slides in or out.
  setClipsToBounds(true);
  view_->setBackgroundColor(gfx::Color::clear());
  addSubview(view_);

  codeLabel_->setFont(gfx::Font::systemFont(14));
  codeLabel_->setTextColor(gfx::Color::white());
  codeLabel_->setTextAlignment(gfx::TextAlignment::Center);
  codeLabel_->setBackgroundColor(gfx::Color::clear());
  view_->addSubview(codeLabel_);

  flagLabel_->setFont(gfx::Font::systemFont(10));
  flagLabel_->setTextAlignment(gfx::TextAlignment::Center);
  flagLabel_->setHidden(true);
  view_->addSubview(flagLabel_);

  priceInfoLabel_->setFont(gfx::Font::font("Helvetica-Bold", 13));
  priceInfoLabel_->setTextAlignment(gfx::TextAlignment::Center);
  priceInfoLabel_->setBackgroundColor(gfx::Color::clear());
  priceInfoLabel_->setHidden(true);
  addSubview(priceInfoLabel_);

  nameLabel_->setFont(gfx::Font::font("Helvetica-Bold", 18));
  nameLabel_->setTextColor(gfx::Color::white());
  nameLabel_->setTextAlignment(gfx::TextAlignment::Center);
  // Added last, so it lies above view_, which slides to the name's own place (y 2) when the price
  // line comes in.
  addSubview(nameLabel_);

  // Needs the labels' fonts and hidden states from above, since it measures the code and checks
  // whether the flag shows.
  resizeWithFrame(frame);
}

void YRKTitleView::layoutSubviews() { resizeWithFrame(bounds()); }

// The name label takes the same colour so that, with an opaque one, it covers the code line
// sliding behind it.
void YRKTitleView::setBackgroundColor(gfx::Color color) {
  ui::View::setBackgroundColor(color);
  if (nameLabel_) nameLabel_->setBackgroundColor(color);
}

// With 160 x 44 the line height f is 21. A code 50 wide with flag 1 gives l = (160 - 50 - 10 - 3)
// / 2 = 48.5, so the flag starts at x 101.5 and at y (21 - 10) / 2 = 5.5 within the line.
void YRKTitleView::resizeWithFrame(const gfx::Rect& frame) {
  namespace d = YRKTitleView_detail;
  const double W = frame.width(), H = frame.height();
  const bool flagShown = !flagLabel_->isHidden();
  gfx::Size flag;
  // One label serves both styles, so each branch sets the background, border width and text colour
  // anew; otherwise a red flag would keep the border of an orange one.
  if (d::isRedFlag(specialType_)) {
    flagLabel_->setBackgroundColor(d::kRedBackground);
    flagLabel_->layer()->setBorderWidth(0);
    flagLabel_->setTextColor(gfx::Color::white());
    flag = {22, 12};
  } else {
    flagLabel_->setBackgroundColor(d::kOrangeBackground);
    flagLabel_->layer()->setBorderWidth(0.8);
    flagLabel_->layer()->setBorderColor(d::kOrangeBorder);
    flagLabel_->setTextColor(d::kOrangeText);
    flag = flagShown ? gfx::Size{10, 10} : gfx::Size{0, 0};
  }
  const double f = (H - 2) / 2;
  nameLabel_->setFrame({0, 2, W, f});

  const double gap = flagShown ? 3 : 0;
  const std::string code = codeLabel_->text();
  // Without a code the label takes all the width the flag leaves, which makes l 0. A code given as
  // an empty string is measured instead.
  const double cw = code.empty() && codeMissing_ ? W - flag.width - gap
                                                  : gfx::measureText(code, codeLabel_->font()).width;
  const double l = (W - cw - flag.width - gap) / 2;
  codeLabel_->setFrame({l, 0, cw, f});
  flagLabel_->setFrame({l + cw + gap, (f - flag.height) / 2, flag.width, flag.height});

  view_->setFrame({0, showPriceInfo_ ? 2 : f + 2, W, f});
  priceInfoLabel_->setFrame({0, showPriceInfo_ ? f + 2 : H, W, f});
  // During a swap both lines must stay visible; the completion block sets the final visibility.
  if (!isAnimating_) {
    priceInfoLabel_->setHidden(!showPriceInfo_);
    view_->setHidden(showPriceInfo_);
  }
}

void YRKTitleView::requestLayout() {
  ++layoutRequests_;
  setNeedsLayout();
}

void YRKTitleView::setTitleText(const std::optional<std::string>& name, const std::optional<std::string>& code) {
  nameLabel_->setText(name.value_or(""));
  codeLabel_->setText(code.value_or(""));
  codeMissing_ = !code.has_value();
  requestLayout();
}

// A new view has type 0 and a hidden flag, so asking for 0 first changes nothing. The colours and
// size for the new type come with the layout requested at the end.
void YRKTitleView::showFlagType(int32_t type) {
  if (type == specialType_) return;
  specialType_ = type;
  if (const char* text = YRKTitleView_detail::flagText(type)) {
    flagLabel_->setText(text);
    flagLabel_->setHidden(false);
  } else {
    flagLabel_->setHidden(true);
  }
  requestLayout();
}

void YRKTitleView::setPrice(double price, double lastClose, double precision) {
  namespace NF = NumberFormat;
  const int n = int(precision);
  // Both prices are stored before updateTheme, which picks the colour from them and can later do
  // so again without new prices.
  price_ = price;
  lastClose_ = lastClose;
  updateTheme();
  const float p = float(price), c = float(lastClose);
  priceInfoLabel_->setText(NF::format_stringNoZeroWithFloatValuePrecision(p, n) + " " +
                           NF::format_stringForPriceChangeSignWithPrice(p, c, 8, n) + " " +
                           NF::format_stringForPriceChangePercentSignWithPrice(p, c, 8, 2));
}

void YRKTitleView::updateTheme() { priceInfoLabel_->setTextColor(StockTitleColors::quoteColor(price_, lastClose_)); }

void YRKTitleView::showPriceInfo(bool) {
  if (showPriceInfo_ || isAnimating_) return;
  isAnimating_ = true;
  // Set before the slide starts, so that a layout in between already places the lines for the new
  // state.
  showPriceInfo_ = true;
  // The price line takes over the code line's current y (23 in a 44-point view), while the code
  // line moves up to 2.
  const double codeY = view_->frame().origin.y;
  YRKTitleView_detail::setY(*priceInfoLabel_, bounds().height());
  priceInfoLabel_->setHidden(false);
  std::weak_ptr<YRKTitleView> weak = sharedAs<YRKTitleView>();
  ui::View::animate(
      kSwapDuration,
      [this, codeY] {
        YRKTitleView_detail::setY(*view_, 2);
        YRKTitleView_detail::setY(*priceInfoLabel_, codeY);
      },
      [weak](bool) {
        auto self = weak.lock();
        if (!self) return;
        // Held weakly, the view may be gone by now. Visibility follows showPriceInfo_, and only
        // then is the next swap allowed.
        self->view_->setHidden(self->showPriceInfo_);
        self->isAnimating_ = false;
      });
}

void YRKTitleView::hidePriceInfo(bool) {
  if (!showPriceInfo_ || isAnimating_) return;
  isAnimating_ = true;
  showPriceInfo_ = false;
  // The code line was hidden when the price line came in; it must be visible again before it
  // slides back down.
  view_->setHidden(false);
  const double priceY = priceInfoLabel_->frame().origin.y, H = bounds().height();
  std::weak_ptr<YRKTitleView> weak = sharedAs<YRKTitleView>();
  ui::View::animate(
      kSwapDuration,
      [this, priceY, H] {
        YRKTitleView_detail::setY(*view_, priceY);
        YRKTitleView_detail::setY(*priceInfoLabel_, H);
      },
      [weak](bool) {
        auto self = weak.lock();
        if (!self) return;
        self->priceInfoLabel_->setHidden(!self->showPriceInfo_);
        self->isAnimating_ = false;
      });
}

}  // namespace yrk
