/*
 * Lays out a security's quote figures as labels and colours the prices by comparing them with the
 * previous close. The constructor builds the labels through configToolBar; after that a detail
 * model, a pushed price or a K-line bar writes into the same labels. Data-coloured text goes
 * through show, which records the theme colour id beside it, so applyColors can look the colour up
 * again after a theme switch. The kept model links the calls: a push writes its price into it,
 * reset shows it again, and the cursor path leaves it alone. Push and reset do nothing until a
 * model has arrived.
 */
#include "CMMarketHorizonNavBar.h"

#include <algorithm>

#include "Graphics/TextLayout.h"
#include "NumberFormat.h"
#include "UIKit/Label.h"
#include "YRKDrawingItemModel.h"
#include "YRKDrawingModels.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"

namespace yrk {

namespace CMMarketHorizonNavBar_detail {

constexpr uint64_t kRise = 402, kFall = 408, kFlat = 15;
constexpr uint64_t kCaptionText = 40417, kCaptionBack = 40416, kName = 40418, kCode = 40419;

// The current theme's colour; a theme without the name, code or caption colour uses the quote
// panels' text colours (12 bright text, 13 and 15 grey).
gfx::Color colorFor(uint64_t colorID) {
  // The theme is looked up on each call, so a colour asked for after a switch comes from the new
  // theme.
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  if (!theme) return gfx::Color::clear();
  if (auto color = theme->colorWithID(colorID)) return *color;
  const uint64_t fallback = colorID == kName ? 12 : colorID == kCode ? 13 : colorID == kCaptionText ? 15 : 0;
  return fallback ? theme->colorWithID(fallback).value_or(gfx::Color::clear()) : gfx::Color::clear();
}

// The comparison is exact, with no tolerance. With a previous close of 11.80, 12.18 gives kRise,
// 11.52 gives kFall and 11.80 gives kFlat.
uint64_t colorAgainst(float value, float lastClose) {
  return value > lastClose ? kRise : value < lastClose ? kFall : kFlat;
}

// The parent shows the label and the caller keeps the returned pointer for later updates. Black is
// only the starting colour, which data-coloured labels keep until their first figure.
std::shared_ptr<ui::Label> makeLabel(ui::View& parent, const gfx::Rect& frame, const gfx::Font& font,
                                     gfx::TextAlignment alignment) {
  auto label = ui::makeLabel(frame, font, gfx::Color::black(), {}, alignment);
  parent.addSubview(label);
  return label;
}

}  // namespace CMMarketHorizonNavBar_detail

CMMarketHorizonNavBar::CMMarketHorizonNavBar(const gfx::Rect& frame) : ui::View(frame) { configToolBar(frame); }

// Can run again for a new frame: the old labels leave the view first and every member is pointed
// at a new one. The recorded colour ids survive and are applied again at the end, but the new
// labels have no text until the next title and figures are set.
void CMMarketHorizonNavBar::configToolBar(const gfx::Rect& frame) {
  namespace d = CMMarketHorizonNavBar_detail;
  for (const auto& sub : subviews()) sub->removeFromSuperview();
  const double W = frame.width(), H = frame.height();
  // The limit itself counts as narrow: 500 gives 85-point columns and 501 gives 95. This must be
  // set before columnWidth is read below.
  currentFrameIsIphone5_ = W > 500 ? 1 : 0;
  fontsize_ = currentFrameIsIphone5_ ? 12 : 10;
  const double c = columnWidth(), f = fontsize_;
  // What the four columns leave for name and price: 568 - 4 * 95 = 188 when wide, 480 - 4 * 85 =
  // 140 when narrow.
  const double dw = W - 4 * c;
  // Three equal gaps around two text rows. With H = 44 and f = 10, g is 8 and the rows start at 8
  // and 26. The value is rounded to single precision, which code that recomputes the layout has to
  // repeat.
  const double g = static_cast<float>((H - 2 * f) / 3);
  const auto bold = [](double size) { return gfx::Font::boldSystemFont(size); };
  const auto centred = gfx::TextAlignment::Center, left = gfx::TextAlignment::Left;

  // The name's and the price's lines are taller than the top half they are centred in: their
  // frames are one line high around that centre, so the glyphs are not cut.
  const auto topHalfLine = [&](double x, double w, const gfx::Font& font) {
    const double line = std::max(H / 2, gfx::measureText("0", font).height);
    return gfx::Rect{x, H / 4 - line / 2, w, line};
  };
  lTitle_ = d::makeLabel(*this, topHalfLine(10, 0.4 * dw - 8, bold(f + 6)), bold(f + 6), centred);
  lTitle_->setAdjustsFontSizeToFitWidth(true);
  // Long names shrink to 14 points at the least, whether they start at 18 or 16.
  lTitle_->setMinimumScaleFactor(14.0 / (f + 6));
  // A line of text of size f keeps the centre of its f-high row; the row is kTextPad taller on
  // both sides, as the platform's labels clip what does not fit their frame.
  const auto row = [](double x, double y, double w, double f) { return gfx::Rect{x, y - kTextPad, w, f + 2 * kTextPad}; };
  lCode_ = d::makeLabel(*this, row(10, f + 2 * g, 0.4 * dw - 10, f), bold(f + 2), centred);
  lPrice_ = d::makeLabel(*this, topHalfLine(0.4 * dw - 5, 0.6 * dw, bold(20)), bold(20), centred);
  // Change and rate split the price's width in half below it: with dw = 188 both are 56.4 wide,
  // starting at 70.2 and 126.6.
  lZdf_ = d::makeLabel(*this, {0.4 * dw - 5, H / 2, 0.3 * dw, H / 2}, bold(f), centred);
  lZf_ = d::makeLabel(*this, {0.7 * dw - 5, H / 2, 0.3 * dw, H / 2}, bold(f), centred);

  // Row by row, in the order of kCaptions, so index i pairs a value with its caption. Reordering
  // one list without the other would mislabel the figures.
  const std::array<std::shared_ptr<ui::Label>*, 8> values = {&lZG_, &lJK_, &lCJL_, &lZZ_, &lZD_, &lHS_, &lCJE_, &lLZ_};
  // Captions first: a caption's frame reaches 5 points into its value, which stays on top.
  for (int i = 0; i < 8; ++i) {
    // The three-character captions at 2 and 6 start 11 points further left, so their 36 points end
    // 6 before the value, which begins at 31.
    const double captionX = dw + (i % 4) * c - (i == 2 || i == 6 ? 11 : 0);
    captions_[size_t(i)] = d::makeLabel(*this, row(captionX, g + (i / 4) * (f + g), 36, f), gfx::Font::systemFont(f), left);
    captions_[size_t(i)]->setText(kCaptions[i]);
  }
  for (int i = 0; i < 8; ++i) {
    const double y = i < 4 ? g : f + 2 * g;
    *values[size_t(i)] = d::makeLabel(*this, row(dw + (i % 4) * c + 31, y, c - 38, f), gfx::Font::systemFont(f), left);
  }
  applyColors();
}

// Matches by pointer, not by text. The list must keep the order used in applyColors and show,
// since the position is the index into dataColorIDs_. Labels outside it give 0.
uint64_t CMMarketHorizonNavBar::colorIDOf(const std::shared_ptr<ui::Label>& label) const {
  const std::array<const std::shared_ptr<ui::Label>*, 6> coloured = {&lPrice_, &lZdf_, &lZf_, &lZG_, &lZD_, &lJK_};
  for (size_t i = 0; i < coloured.size(); ++i)
    if (*coloured[i] == label) return dataColorIDs_[i];
  return 0;
}

// Needs all the labels to exist, so configToolBar calls it last. It changes colours only and
// leaves the texts alone.
void CMMarketHorizonNavBar::applyColors() {
  namespace d = CMMarketHorizonNavBar_detail;
  setBackgroundColor(d::colorFor(d::kCaptionBack));
  lTitle_->setTextColor(d::colorFor(d::kName));
  lCode_->setTextColor(d::colorFor(d::kCode));
  for (const auto& caption : captions_) {
    caption->setTextColor(d::colorFor(d::kCaptionText));
    caption->setBackgroundColor(d::colorFor(d::kCaptionBack));
  }
  lCJL_->setTextColor(d::colorFor(40406));
  lCJE_->setTextColor(d::colorFor(40303));
  lHS_->setTextColor(d::colorFor(40415));
  lZZ_->setTextColor(d::colorFor(40405));
  lLZ_->setTextColor(d::colorFor(40405));
  const std::array<const std::shared_ptr<ui::Label>*, 6> coloured = {&lPrice_, &lZdf_, &lZf_, &lZG_, &lZD_, &lJK_};
  // An id of 0 means no figure has been shown yet, so the label keeps its starting colour.
  for (size_t i = 0; i < coloured.size(); ++i)
    if (dataColorIDs_[i]) (*coloured[i])->setTextColor(d::colorFor(dataColorIDs_[i]));
}

void CMMarketHorizonNavBar::updateTheme() { applyColors(); }

// Records the id as well as the colour, because the colour alone could not be translated to
// another theme. A label outside the six still gets its text and colour, but nothing is remembered
// for it.
void CMMarketHorizonNavBar::show(const std::shared_ptr<ui::Label>& label, const std::string& text, uint64_t colorID) {
  const std::array<const std::shared_ptr<ui::Label>*, 6> coloured = {&lPrice_, &lZdf_, &lZf_, &lZG_, &lZD_, &lJK_};
  for (size_t i = 0; i < coloured.size(); ++i)
    if (*coloured[i] == label) dataColorIDs_[i] = colorID;
  label->setText(text);
  label->setTextColor(CMMarketHorizonNavBar_detail::colorFor(colorID));
}

void CMMarketHorizonNavBar::setNavTitle(const std::string& name, const std::string& code) {
  lTitle_->setText(name);
  lCode_->setText(code);
}

void CMMarketHorizonNavBar::showPrice(float price, float lastClose, int precision) {
  show(lPrice_, NumberFormat::format_stringNoZeroWithFloatValuePrecision(price, precision),
       CMMarketHorizonNavBar_detail::colorAgainst(price, lastClose));
}

void CMMarketHorizonNavBar::updateHorizonNavBarWithModelData(const std::shared_ptr<YRKDrawingStockDetailModel>& model) {
  namespace d = CMMarketHorizonNavBar_detail;
  namespace N = NumberFormat;
  // A null model leaves both the labels and the kept model as they were.
  if (!model) return;
  model_ = model;
  const float p = model->lastClose();
  const int precision = model->precesion();
  showPrice(model->price(), p, precision);
  // Read back only after showPrice has stored it: change and rate take the price's colour instead
  // of making their own comparison.
  const uint64_t priceColor = colorIDOf(lPrice_);
  show(lZdf_, N::format_stringForPriceChangeSignWithPrice(model->price(), p, kNumberLength, precision), priceColor);
  show(lZf_, N::format_stringForPriceChangePercentWithPrice(model->price(), p, kNumberLength, 2), priceColor);
  show(lZG_, N::format_stringNoZeroWithFloatValuePrecision(model->high(), precision), d::colorAgainst(model->high(), p));
  show(lZD_, N::format_stringNoZeroWithFloatValuePrecision(model->low(), precision), d::colorAgainst(model->low(), p));
  show(lJK_, N::format_stringNoZeroWithFloatValuePrecision(model->open(), precision), d::colorAgainst(model->open(), p));
  lHS_->setText(N::format_stringForExchangeWithVolume(model->volume(), model->circulationVolume()));
  lCJL_->setText(N::format_stringWithVolume(model->volume()));
  lCJE_->setText(N::format_stringWithAmount(model->turnover()));
  // The model's run-time type decides how the last column is read. Any kind other than index or
  // futures takes the stock branch.
  if (dynamic_cast<const YRKDrawingIndexDetailModel*>(model.get())) {
    lZZ_->setText(N::format_stringWithIndexVolume(model->total()));
    lLZ_->setText(N::format_stringWithIndexVolume(model->circulation()));
  } else if (auto futures = std::dynamic_pointer_cast<YRKDrawingFuturesModel>(model)) {
    // Open interest and settlement times the price, in units of 10,000, in single precision.
    const float scale = 0.0001f;
    // The cast drops the fraction: 3510 * 3500 / 10,000 is 1228.5 and shows as 1228.
    lZZ_->setText(N::format_stringWithAmount(int64_t(futures->lastPosition() * futures->price() * scale)));
    lLZ_->setText(N::format_stringWithAmount(int64_t(futures->lastSettlement() * futures->price() * scale)));
    // Replaces the turnover rate written above: futures measure volume against open interest, so
    // 8000 of 20000 gives 40.00.
    lHS_->setText(N::format_stringForExchangeWithVolume(futures->volume(), int64_t(futures->lastPosition())));
  } else {
    lZZ_->setText(N::format_stringWithAmount(model->total()));
    lLZ_->setText(N::format_stringWithAmount(model->circulation()));
  }
}

void CMMarketHorizonNavBar::updateHorizonNavBarWithPushData(float price) {
  if (!model_) return;
  // The model is shared with whoever supplied it, so they see the new price too, and a later reset
  // shows it instead of the older one.
  model_->setPrice(price);
  const int precision = model_->precesion();
  showPrice(price, model_->lastClose(), precision);
  // The rate uses the price's precision here, while the detail path uses two decimals. The change
  // label keeps both its text and its colour.
  show(lZf_,
       NumberFormat::format_stringForPriceChangePercentWithPrice(price, model_->lastClose(), kNumberLength, precision),
       colorIDOf(lPrice_));
}

void CMMarketHorizonNavBar::updateHorizonNavBarWithKLineData(const std::shared_ptr<YRKDrawingKLineFloatPanelModel>& cursor) {
  namespace d = CMMarketHorizonNavBar_detail;
  namespace N = NumberFormat;
  // Without a cursor or a bar the current figures stay on screen.
  if (!cursor || !cursor->model()) return;
  const YRKDrawingItemModel& bar = *cursor->model();
  // The cursor brings its own previous close, so a historical bar is coloured against that and not
  // against the kept model's. model_ is not touched, which lets reset bring the day's figures
  // back.
  const float p = cursor->lastClose();
  const int precision = cursor->precision();
  showPrice(bar.close(), p, precision);
  const uint64_t priceColor = colorIDOf(lPrice_);
  show(lZdf_, N::format_stringForPriceChangeSignWithPrice(bar.close(), p, kNumberLength, precision), priceColor);
  show(lZf_, N::format_stringForPriceChangePercentWithPrice(bar.close(), p, kNumberLength, precision), priceColor);
  show(lZG_, N::format_stringNoZeroWithFloatValuePrecision(bar.high(), precision), d::colorAgainst(bar.high(), p));
  show(lZD_, N::format_stringNoZeroWithFloatValuePrecision(bar.low(), precision), d::colorAgainst(bar.low(), p));
  show(lJK_, N::format_stringNoZeroWithFloatValuePrecision(bar.open(), precision), d::colorAgainst(bar.open(), p));
  lHS_->setText(N::format_stringForExchangeWithVolume(int(bar.volume()), cursor->circulationVolume()));
  lCJL_->setText(N::format_stringWithVolume(bar.volume()));
  lCJE_->setText(N::format_stringWithAmount(bar.turnover()));
}

void CMMarketHorizonNavBar::reset() {
  // With no kept model, nothing is cleared and the labels keep what they show.
  if (model_) updateHorizonNavBarWithModelData(model_);
}

}  // namespace yrk
