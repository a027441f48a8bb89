/*
 * Implements three independent views that share the text and colour helpers of the panel base. The
 * volume caption and the price column build their strings in drawRect from stored values, while
 * the warning tip draws nothing itself and positions an image view and a label. New data repaints
 * the price column at once, but the caption's reset and setters only store, so its caller must
 * redraw afterwards.
 */
#include "CMMinuteRightTips.h"

#include "CMBaseMinuteRightView.h"
#include "Graphics/Context.h"
#include "NumberFormat.h"

namespace yrk {

// --- CMVolumeTipView

void CMVolumeTipView::reset() {
  volume_ = 0;
  curVolume_ = 0;
}

std::string CMVolumeTipView::text() const {
  return "量:" + NumberFormat::format_stringWithVolume(volume_) + "  现手:" + NumberFormat::format_stringWithVolume(curVolume_);
}

void CMVolumeTipView::drawRect(gfx::Context& ctx, const gfx::Rect& rect) {
  CMMinuteRightText::draw(ctx, text(), rect, gfx::Font::systemFont(11), CMMinuteRightColors::color(kTextColorID),
                          gfx::TextAlignment::Left);
}

// --- CMWarnningTipView

CMWarnningTipView::CMWarnningTipView(const gfx::Rect& frame, const gfx::Font& font, gfx::Color color,
                                     const std::string& text, const gfx::Image& image)
    : ui::View(frame), tipImage_(std::make_shared<ui::ImageView>(image)), tipLabel_(std::make_shared<ui::Label>()) {
  tipLabel_->setFont(font);
  tipLabel_->setTextColor(color);
  tipLabel_->setText(text);
  tipLabel_->setTextAlignment(gfx::TextAlignment::Center);
  tipLabel_->setBackgroundColor(gfx::Color::clear());
  // Until setFrame is called, icon and label share the same full-width row; in a frame 45 high it
  // starts at y = 15.
  if (!frame.isEmpty()) {
    const gfx::Rect row{0, (frame.height() - kRowHeight) / 2, frame.width(), kRowHeight};
    tipLabel_->setFrame(row);
    tipImage_->setFrame(row);
  }
  addSubview(tipLabel_);
  addSubview(tipImage_);
}

void CMWarnningTipView::setFrame(const gfx::Rect& frame) {
  ui::View::setFrame(frame);
  setupFrame(frame);
}

void CMWarnningTipView::setupFrame(const gfx::Rect& frame) {
  if (!tipImage_ || !tipLabel_) return;  // while the base constructor sets the first frame
  if (frame.isEmpty()) {
    tipImage_->setFrame(gfx::Rect::zero());
    tipLabel_->setFrame(gfx::Rect::zero());
    return;
  }
  const double t = CMMinuteRightText::width(tipLabel_->text(), tipLabel_->font());
  const gfx::Size half{tipImage_->image().size().width / 2, tipImage_->image().size().height / 2};
  // In a frame 200 wide, with text 80 wide and an image 40 wide, the icon takes 20 and left is
  // (200 - 80 - 20) / 2 = 50. The icon spans 50 to 70 and the text 70 to 150, with 50 free on both
  // sides. A pair wider than the frame gets a negative left and overhangs both edges equally.
  const double left = (frame.width() - t - half.width) / 2;
  tipImage_->setFrame({left, (frame.height() - half.height) / 2, half.width, half.height});
  tipLabel_->setFrame({left + half.width, 0, t, frame.height()});
}

// --- CMMinRightView

void CMMinRightView::setContentData(std::shared_ptr<YRKDrawingStockDetailModel> data) {
  data_ = std::move(data);
  redraw();
}

void CMMinRightView::drawRect(gfx::Context& ctx, const gfx::Rect& rect) {
  namespace NF = NumberFormat;
  using namespace CMMinuteRightColors;
  static const YRKDrawingStockDetailModel kEmpty;
  // Before any data is set, a default-built model stands in, so the column is still painted
  // without a null check at each field.
  const YRKDrawingStockDetailModel& m = data_ ? *data_ : kEmpty;
  ctx.save();
  const double minY = rect.minY(), W = rect.width(), x = 9;
  const auto priceText = [&](float v) { return NF::format_stringNoZeroWithFloatValuePrecision(v, m.precesion()); };
  const gfx::Color priceColor = color(priceColorID(m.price(), m.lastClose()));
  CMMinuteRightText::draw(ctx, priceText(m.price()), {x, minY + 1, W - x, 30}, gfx::Font::boldSystemFont(18),
                          priceColor, gfx::TextAlignment::Left);
  // Six lines need five steps. A height of 240 gives E = 40 and line tops at 1, 41, 81, 121, 161
  // and 201; the last 30-point box ends at 231, inside the rectangle.
  const double E = (rect.height() - 40) / 5;
  const std::string change = CMMinuteRightText::changeText(m.price(), m.lastClose(), m.precesion(), "   ");
  CMMinuteRightText::draw(ctx, change, {x, minY + 1 + E, W - x, 30}, gfx::Font::boldSystemFont(12), priceColor,
                          gfx::TextAlignment::Left);
  const struct {
    const char* label;
    float value;
    uint32_t colorID;
  } rows[] = {{"最高", m.high(), priceColorID(m.high(), m.lastClose())},
              {"最低", m.low(), priceColorID(m.low(), m.lastClose())},
              {"今开", m.open(), priceColorID(m.open(), m.lastClose())},
              {"昨收", m.lastClose(), kLastCloseColorID}};
  const gfx::Font font = gfx::Font::boldSystemFont(14);
  for (int i = 0; i < 4; ++i) {
    const double y = minY + 1 + (i + 2) * E;
    CMMinuteRightText::draw(ctx, rows[i].label, {x, y, 39, 30}, font, color(kLabelColorID), gfx::TextAlignment::Left);
    // 48 is the left margin of 9 plus the label width of 39, so values begin where the label box
    // ends.
    CMMinuteRightText::draw(ctx, priceText(rows[i].value), {48, y, W - 48, 30}, font, color(rows[i].colorID),
                            gfx::TextAlignment::Left);
  }
  ctx.restore();
}

}  // namespace yrk
