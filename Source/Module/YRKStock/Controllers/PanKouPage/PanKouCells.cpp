/*
 * Builds the three kinds of table cell that the handicap page shows and looks up their theme
 * colours. The constructors create bold labels once, and the page then fills them each time a row
 * appears, so a cell can be reused for another row. Colours are resolved when they are set or
 * drawn and do not follow a theme change by themselves. After such a change the page must set the
 * texts again, call updateColors on the header, or have the grid redrawn.
 */
#include "PanKouCells.h"

#include <cmath>

#include "Graphics/Context.h"
#include "UIKit/Layer.h"
#include "UIKit/Screen.h"
#include "YRKMarketThemeColor.h"

namespace yrk {

namespace PanKouCells_detail {

constexpr uint32_t kNameColor = 305, kLineColor = 417, kHeaderTextColor = 40401;

ui::ViewPtr darkSelection() {
  auto v = std::make_shared<ui::View>(gfx::Rect{});
  v->setBackgroundColor(gfx::Color::fromRGB(54, 54, 54));
  return v;
}

// The frame is left empty and the text blank; the constructor of each cell, or its layout pass,
// has to give the label its place. Black lasts only until a theme colour is set.
std::shared_ptr<ui::Label> boldLabel(gfx::TextAlignment alignment) {
  return ui::makeLabel({}, gfx::Font::boldSystemFont(14), gfx::Color::black(), {}, alignment);
}

}  // namespace PanKouCells_detail

namespace PKC = PanKouCells_detail;

gfx::Color panKouThemeColor(uint32_t colorID) {
  return YRKMarketThemeColor::colorWithID(colorID).value_or(gfx::Color::black());
}

// ---- PanKouCell

PanKouCell::PanKouCell(double width) : ui::TableViewCell(ui::TableViewCellStyle::Default, kIdentifier) {
  setFrame({0, 0, width, kHeight});
  setBackgroundColor(gfx::Color::clear());
  contentView()->setBackgroundColor(gfx::Color::clear());
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  setSelectedBackgroundView(PKC::darkSelection());
  leftName_ = PKC::boldLabel(gfx::TextAlignment::Left);
  leftValue_ = PKC::boldLabel(gfx::TextAlignment::Right);
  rightName_ = PKC::boldLabel(gfx::TextAlignment::Left);
  rightValue_ = PKC::boldLabel(gfx::TextAlignment::Right);
  for (const auto& label : {leftName_, leftValue_, rightName_, rightValue_}) contentView()->addSubview(label);
  leftName_->setTextColor(panKouThemeColor(PKC::kNameColor));
  rightName_->setTextColor(panKouThemeColor(PKC::kNameColor));
  // Run once here so that the labels have frames before the table's first layout pass.
  layoutSubviews();
}

void PanKouCell::set(ui::Label& label, const std::string& text, uint32_t colorID) {
  label.setText(text);
  label.setTextColor(panKouThemeColor(colorID));
}

void PanKouCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  // Each half gives 40% to the name and 60% to the value, with 10 points of margin. At a width of
  // 320, h is 160, n is 64 and v is 86: the left value spans 64 to 150 and the right one 224 to
  // 310.
  const double W = bounds().width(), h = W / 2, n = 0.4 * h, v = 0.6 * h - 10;
  leftName_->setFrame({10, 0, n - 10, kHeight});
  leftValue_->setFrame({n, 0, v, kHeight});
  rightName_->setFrame({h + 10, 0, n - 10, kHeight});
  rightValue_->setFrame({h + n, 0, v, kHeight});
}

void PanKouCell::drawRect(gfx::Context& ctx, const gfx::Rect& rect) {
  ui::TableViewCell::drawRect(ctx, rect);
  const gfx::Rect r = bounds();
  const double top = r.y() + 1, bottom = r.y() + r.height() - 1, W = r.width();
  // Whole-point column widths keep the grid lines in step with the labels. At a width of 320, b is
  // 64 and c is 96, so the vertical lines fall at 1, 65, 161, 225 and 318.
  const double b = std::floor(0.4 * W / 2), c = std::floor(0.6 * W / 2), x = r.x();
  ctx.save();
  ctx.setStrokeColor(panKouThemeColor(PKC::kLineColor));
  ctx.setLineWidth(0.6);
  ctx.beginPath();
  for (double lineX : {x + 1, x + 1 + b, x + 1 + b + c, x + 1 + 2 * b + c, W - 2}) {
    ctx.moveTo(lineX, top - 4);
    ctx.lineTo(lineX, bottom);
  }
  ctx.strokePath();
  // The vertical lines are stroked before this, since a stroke uses the width in force for its
  // whole path; the thinner bottom line therefore needs a path of its own.
  ctx.setLineWidth(0.5);
  ctx.beginPath();
  ctx.moveTo(1, bottom);
  ctx.lineTo(W - 2, bottom);
  ctx.strokePath();
  ctx.restore();
}

// ---- PanKouHeaderCell

PanKouHeaderCell::PanKouHeaderCell() : ui::TableViewCell(ui::TableViewCellStyle::Default, kIdentifier) {
  const double a = std::floor(ui::Screen::main().bounds().width() / 3);
  setFrame({0, 0, 3 * a, kHeight});
  setBackgroundColor(gfx::Color::clear());
  contentView()->setBackgroundColor(gfx::Color::clear());
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  static const char* const kTitles[] = {"时间", "价格", "成交量"};
  // The first two boxes are one point wider than a third, so that their right border lies over the
  // next box's left border instead of beside it. On a 320 wide screen a is 106: the boxes span 0
  // to 107, 106 to 213 and 212 to 318.
  const gfx::Rect frames[] = {{0, 0, a + 1, kHeight}, {a, 0, a + 1, kHeight}, {2 * a, 0, a, kHeight}};
  for (int i = 0; i < 3; ++i) {
    labels_[i] = PKC::boldLabel(gfx::TextAlignment::Center);
    labels_[i]->setFrame(frames[i]);
    labels_[i]->setText(kTitles[i]);
    labels_[i]->layer()->setBorderWidth(0.6);
    contentView()->addSubview(labels_[i]);
  }
  updateColors();
}

// Border colours sit on the layers and text colours on the labels, and both keep the old theme's
// value until this runs again.
void PanKouHeaderCell::updateColors() {
  for (const auto& label : labels_) {
    label->setTextColor(panKouThemeColor(PKC::kHeaderTextColor));
    label->layer()->setBorderColor(panKouThemeColor(PKC::kLineColor));
  }
}

// ---- MinDealCell

double MinDealCell::lineHeight() {
  const gfx::Font font = gfx::Font::boldSystemFont(14);
  return font.capHeight() + font.xHeight();
}

MinDealCell::MinDealCell(double width) : ui::TableViewCell(ui::TableViewCellStyle::Default, kIdentifier) {
  const double g = std::floor(width / 3), t = lineHeight();
  // The two extra points must match the row height the page returns for trades, which is also
  // lineHeight() + 2.
  setFrame({0, 0, width, t + 2});
  setBackgroundColor(gfx::Color::clear());
  contentView()->setBackgroundColor(gfx::Color::clear());
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  setSelectedBackgroundView(PKC::darkSelection());
  mLabelText1_ = PKC::boldLabel(gfx::TextAlignment::Left);
  mLabelText1_->setFrame({35, 0, g, t});
  mLabelText2_ = PKC::boldLabel(gfx::TextAlignment::Left);
  mLabelText2_->setFrame({g + 35, 0, g, t});
  mLabelText3_ = PKC::boldLabel(gfx::TextAlignment::Right);
  mLabelText3_->setFrame({2 * g, 0, g - 30, t});
  for (const auto& label : {mLabelText1_, mLabelText2_, mLabelText3_}) contentView()->addSubview(label);
}

}  // namespace yrk
