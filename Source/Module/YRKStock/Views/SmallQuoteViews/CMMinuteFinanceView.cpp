/*
 * Draws four labelled figures of a stock in a two by two grid inside a frame, with an arrow
 * picture at the right edge. The type selects which figures are taken from the model, as well as
 * the font size, the column widths and whether the arrow shows. New data replaces the model
 * pointer under a mutex and asks for a redraw; drawing takes its own reference to that model and
 * lays the texts out afresh. The arrow is a subview, so it has to be placed again whenever the
 * frame or its picture changes.
 */
#include "CMMinuteFinanceView.h"

#include <algorithm>
#include <array>

#include "CMBaseContainer.h"
#include "Foundation/Text.h"
#include "NumberFormat.h"
#include "YRKAppContext.h"
#include "YRKUIThemeManger.h"

namespace yrk {

namespace CMMinuteFinanceView_detail {

namespace N = NumberFormat;

// The label is a bare pointer, so it must point at text that outlives the cell; cellsFor passes
// string literals.
struct Cell {
  const char* label;
  std::string value;
  uint64_t colorID;
};

// The formatter's "--" placeholder is passed on without a percent sign.
std::string percentText(float value, int precision) {
  const std::string text = N::format_stringNoZeroWithFloatValuePrecision(value, precision);
  return text == "--" ? text : text + "%";
}

// The four cells in reading order for the type and model (a missing model reads as zeros).
std::array<Cell, 4> cellsFor(int32_t type, const YRKDrawingStockDetailModel& m) {
  const int p = m.precesion();
  if (type == 1)
    return {{{"成交额:", N::format_stringWithAmount(m.turnover()), 40102},
             {"市值:", N::format_stringWithIndexVolume(m.total()), 40102},
             {"成交量:", N::format_stringWithVolume(m.volume()), 40102},
             {"流通:", N::format_stringWithIndexVolume(m.circulation()), 40102}}};
  if (type == 2)
    return {{{"今开:", N::format_stringNoZeroWithFloatValuePrecision(m.open(), p),
              CMSmallQuoteRiseFallColorID(m.open(), m.lastClose())},
             {"成交额:", N::format_stringWithAmount(m.turnover()), 412},
             {"昨收:", N::format_stringNoZeroWithFloatValuePrecision(m.lastClose(), p), 412},
             {"成交量:", N::format_stringWithVolume(m.volume()), 412}}};
  if (type == 3) {
    // Null for a model of another class, including the empty one used when no data is set; the
    // three fund figures are then formatted from 0.
    const auto* fund = dynamic_cast<const YRKDrawingGradingFundDetailModel*>(&m);
    return {{{"金额:", N::format_stringWithAmount(m.turnover()), 40102},
             {"总溢:", percentText(fund ? fund->premium() : 0, 2), 40102},
             {"隐收:", percentText(fund ? fund->impliedIncome() : 0, 2), 40102},
             {"杠杆:", N::format_stringNoZeroWithFloatValuePrecision(fund ? fund->priceLever() : 0, 3), 40102}}};
  }
  // Reached by every type other than 1, 2 and 3.
  return {{{"市值:", N::format_stringWithAmount(m.total()), 40102},
           {"流通:", N::format_stringWithAmount(m.circulation()), 40102},
           {"总手:", N::format_stringWithVolume(m.volume()), 40103},
           {"换手:", N::format_stringForExchangeWithVolume(m.volume(), m.circulationVolume()) + "%", 40103}}};
}

// A right-pointing chevron in the label colour, for themes that ship no arrow picture.
gfx::Image drawnArrow() {
  gfx::Context ctx({8, 12}, 2);
  // The colour is fixed in the picture when it is drawn, so a theme change needs a new picture,
  // which updateTheme fetches.
  ctx.setStrokeColor(CMSmallQuoteColor(CMMinuteFinanceView::kLabelColorID));
  ctx.setLineWidth(1.5);
  ctx.beginPath();
  ctx.moveTo({2, 1.5});
  ctx.lineTo({6.5, 6});
  ctx.lineTo({2, 10.5});
  ctx.strokePath();
  return ctx.makeImage();
}

}  // namespace CMMinuteFinanceView_detail

gfx::Image CMMinuteFinanceView::arrowImage() {
  if (gfx::Image shipped = ThemeManager::theme_imageNamed("finance_arrow")) return shipped;
  return CMMinuteFinanceView_detail::drawnArrow();
}

CMMinuteFinanceView::CMMinuteFinanceView(const gfx::Rect& frame) : ui::Button(frame) {
  setBackgroundColor(gfx::Color::clear());
  const gfx::Image arrow = arrowImage();
  imgView_ = std::make_shared<ui::ImageView>(gfx::Rect{{0, 0}, arrow.size()});
  imgView_->setImage(arrow);
  addSubview(imgView_);
  placeArrow();
}

void CMMinuteFinanceView::placeArrow() {
  // The picture view is null until the constructor has created it.
  if (!imgView_) return;
  const gfx::Size s = imgView_->image().size();
  const gfx::Rect b = bounds();
  // In a 200 x 40 view an 8 x 12 picture lands at x = 200 - 5 - 8 = 187 and y = 14.
  imgView_->setFrame({b.width() - 5 - s.width, (b.height() - s.height) / 2, s.width, s.height});
}

void CMMinuteFinanceView::setFrame(const gfx::Rect& frame) {
  // The base class goes first because placeArrow works from the updated bounds.
  ui::Button::setFrame(frame);
  placeArrow();
}

void CMMinuteFinanceView::setType(int32_t type) {
  type_ = type;
  imgView_->setHidden(type == 2);
  setNeedsDisplay();
}

void CMMinuteFinanceView::setContentData(std::shared_ptr<YRKDrawingStockDetailModel> data) {
  {
    // The lock guards the pointer, not the fields of the model it points to.
    std::lock_guard<std::mutex> lock(mutex_);
    data_ = std::move(data);
  }
  CMRedrawView(*this);
}

std::shared_ptr<YRKDrawingStockDetailModel> CMMinuteFinanceView::data() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return data_;
}

void CMMinuteFinanceView::updateTheme() {
  imgView_->setImage(arrowImage());
  placeArrow();
  setNeedsDisplay();
}

CMSmallQuoteTexts CMMinuteFinanceView::textsForBounds(const gfx::Rect& b) const {
  namespace d = CMMinuteFinanceView_detail;
  // This reference keeps the model alive for the whole layout, even if setContentData replaces it
  // meanwhile.
  const auto model = data();
  const YRKDrawingStockDetailModel empty;
  const auto cells = d::cellsFor(type_, model ? *model : empty);
  const int32_t deviceClass = deviceClass_ ? *deviceClass_ : YRKAppContext::sharedInstance().predictDeviceType();
  // Device classes below 3 get size 12 for every type; the others get 13 for type 1 and 14
  // otherwise.
  const double size = deviceClass < 3 ? 12 : type_ == 1 ? 13 : 14;
  const gfx::Font font = gfx::Font::systemFont(size);
  const double W = b.width(), H = b.height();
  // For type 0 and W = 200, g is 76: the columns span 3 to 79 and 89 to 165, left of the arrow.
  // For W = 320, g is 136 but the width is capped at 90, so the second column spans 149 to 239.
  const double g = type_ == 2 ? (W - 28) / 2 : type_ == 1 ? (W - 36) / 2 : (W - 48) / 2;
  const double width = std::min(g, type_ == 2 ? 110.0 : type_ == 1 ? 100.0 : 90.0);
  const gfx::Color label = CMSmallQuoteColor(kLabelColorID);
  CMSmallQuoteTexts texts;
  for (size_t i = 0; i < 4; ++i) {
    // Cells 0 and 1 fill the top row and 2 and 3 the bottom one; even indexes go left. Label and
    // value share this rectangle, aligned to opposite sides.
    const gfx::Rect cell{i % 2 == 0 ? 3 : g + 13, i < 2 ? 0 : H / 2, width, H / 2};
    texts.push_back({cells[i].label, cell, font, label, gfx::TextAlignment::Left});
    texts.push_back({cells[i].value, cell, font, CMSmallQuoteColor(cells[i].colorID), gfx::TextAlignment::Right});
  }
  return texts;
}

void CMMinuteFinanceView::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  const gfx::Rect b = bounds();
  CMDrawSmallQuoteTexts(ctx, textsForBounds(b));
  ctx.save();
  ctx.setStrokeColor(CMSmallQuoteColor(kFrameColorID));
  ctx.setLineWidth(1);
  if (type_ == 3) ctx.strokeRect(b);
  // A stroke is centred on its path, so the half-point inset keeps the full one-point line inside
  // the bounds.
  ctx.strokeRect(b.insetBy(0.5, 0.5));
  ctx.restore();
}

}  // namespace yrk
