/*
 * Paints the newest ticks as text rows, the latest at the bottom. setDataMing stores the list
 * through the base class and requests a repaint; drawRect then formats the ticks afresh, with no
 * text or colour kept between paints.
 */
#include "CMMinuteRightMingView.h"

#include <cstdio>

#include "Graphics/Context.h"
#include "NumberFormat.h"

namespace yrk {

CMMinuteRightMingView::CMMinuteRightMingView(const gfx::Rect& frame) : CMBaseMinuteRightView(frame) {
  setViewTag(kCMMinuteRightViewTagMing);
}

void CMMinuteRightMingView::setDataMing(CMMingModelList data) {
  CMBaseMinuteRightView::setDataMing(std::move(data));
  redraw();
}

std::string CMMinuteRightMingView::timeText(int32_t hhmmss) {
  char text[16];
  // 92500 gives 9 and 925 % 100 = 25, hence "09:25"; the seconds are dropped.
  std::snprintf(text, sizeof text, "%02d:%02d", (hhmmss / 10000) % 100, (hhmmss / 100) % 100);
  return text;
}

void CMMinuteRightMingView::drawRect(gfx::Context& ctx, const gfx::Rect& rect) {
  using namespace CMMinuteRightColors;
  const auto& ticks = dataMing();
  if (ticks.empty()) return;
  const double minX = rect.minX(), W = rect.width();
  // 0.0625 is 1 / 16 and must change together with kRowCount, or the rows no longer fill the
  // height.
  const double r = rect.height() * 0.0625;
  const gfx::Font font = gfx::Font::systemFont(13);
  const gfx::Font small = gfx::Font::systemFont(10);
  double y = rect.minY();
  // Twenty ticks start at index 4. The size is compared before subtracting because the unsigned
  // difference would wrap for a short list. Advancing y in the loop header makes a null tick leave
  // a blank row.
  for (size_t i = ticks.size() > kRowCount ? ticks.size() - kRowCount : 0; i < ticks.size(); ++i, y += r) {
    const auto& tick = ticks[i];
    if (!tick) continue;
    CMMinuteRightText::draw(ctx, timeText(tick->time()), {minX + 3, y, 37, r}, font, color(kTimeColorID),
                            gfx::TextAlignment::Left);
    const std::string price = NumberFormat::format_stringNoZeroWithFloatValuePrecision(tick->price(), tick->precision());
    const std::string volume = NumberFormat::format_stringWithVolumePrecision(static_cast<int64_t>(tick->volume()), 1);
    const gfx::Rect valueRect{minX + 42, y, W - 44, r};
    const gfx::Font& valueFont = CMMinuteRightText::width(price + volume, font) >= W - 44 ? small : font;
    CMMinuteRightText::draw(ctx, price, valueRect, valueFont, color(levelColorID(tick->priceType())),
                            gfx::TextAlignment::Left);
    CMMinuteRightText::draw(ctx, volume, valueRect, valueFont, color(tick->isBuy() ? kRise : kFall),
                            gfx::TextAlignment::Right);
  }
}

}  // namespace yrk
