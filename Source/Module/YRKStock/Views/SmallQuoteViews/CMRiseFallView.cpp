/*
 * Shows three counts side by side as labelled cells with hairlines between them. Counts arrive
 * through setRiseFlatFall, which stores them under a mutex and asks for a redraw; drawRect then
 * strokes the lines and paints the list textsForBounds builds. That list reads the stored counts
 * and the bounds and paints nothing itself, so layout can be checked without a graphics context.
 */
#include "CMRiseFallView.h"

#include "CMBaseContainer.h"
#include "Foundation/Text.h"

namespace yrk {

CMRiseFallView::CMRiseFallView(const gfx::Rect& frame) : ui::View(frame) { setBackgroundColor(gfx::Color::clear()); }

void CMRiseFallView::setRiseFlatFall(int32_t rise, int32_t flat, int32_t fall) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    rise_ = rise;
    flat_ = flat;
    fall_ = fall;
  }
  // Called after the lock's scope has closed: textsForBounds takes the same non-recursive mutex,
  // so a paint started from here with the lock held would deadlock.
  CMRedrawView(*this);
}

int32_t CMRiseFallView::rise() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return rise_;
}
int32_t CMRiseFallView::flat() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return flat_;
}
int32_t CMRiseFallView::fall() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return fall_;
}

CMSmallQuoteTexts CMRiseFallView::textsForBounds(const gfx::Rect& b) const {
  int32_t counts[3];
  {
    // One lock covers all three reads, so a paint can't mix counts from two different calls; the
    // separate getters give no such guarantee between them.
    std::lock_guard<std::mutex> lock(mutex_);
    counts[0] = rise_;
    counts[1] = flat_;
    counts[2] = fall_;
  }
  static constexpr const char* kLabels[3] = {"上涨", "平盘", "下跌"};
  static constexpr uint64_t kCountColors[3] = {402, 412, 408};
  const double t = b.width() / 3;
  const gfx::Font font = gfx::Font::systemFont(11);
  const gfx::Color label = CMSmallQuoteColor(kLabelColorID);
  CMSmallQuoteTexts texts;
  for (int i = 0; i < 3; ++i) {
    // At width 300, t is 100 and the cells start at 5, 105 and 205, each 90 wide. Label and count
    // share the rectangle and are kept apart by their opposite alignments.
    const gfx::Rect cell{b.minX() + i * t + 5, b.minY(), t - 10, b.height()};
    texts.push_back({kLabels[i], cell, font, label, gfx::TextAlignment::Left});
    texts.push_back(
        {fnd::format("%d家", counts[i]), cell, font, CMSmallQuoteColor(kCountColors[i]), gfx::TextAlignment::Right});
  }
  return texts;
}

void CMRiseFallView::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  const gfx::Rect b = bounds();
  const double t = b.width() / 3;
  ctx.save();
  ctx.setStrokeColor(CMSmallQuoteColor(kLineColorID));
  ctx.setLineWidth(1);
  ctx.beginPath();
  // The half-point inset keeps the one-point stroke wholly inside the top edge; centred on the
  // edge, half of it would fall outside the bounds.
  ctx.moveTo({b.minX(), b.minY() + 0.5});
  ctx.lineTo({b.maxX(), b.minY() + 0.5});
  ctx.moveTo({b.minX(), b.maxY() - 0.5});
  ctx.lineTo({b.maxX(), b.maxY() - 0.5});
  for (int i = 1; i <= 2; ++i) {
    ctx.moveTo({b.minX() + i * t, b.minY()});
    ctx.lineTo({b.minX() + i * t, b.maxY()});
  }
  ctx.strokePath();
  ctx.restore();
  CMDrawSmallQuoteTexts(ctx, textsForBounds(b));
}

}  // namespace yrk
