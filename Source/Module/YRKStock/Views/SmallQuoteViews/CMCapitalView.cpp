/*
 * Turns a pair of fund flows into one centred line of two texts. The setter decodes both flows,
 * stores them under a mutex and asks for a redraw. Drawing then goes through textsForBounds, which
 * reads the pair back under the same mutex, so the two sides may run on different threads.
 */
#include "CMCapitalView.h"

#include "CMBaseContainer.h"
#include "NSString+Util.h"
#include "NumberFormat.h"
#include "YRKMarketCommonUtil.h"

namespace yrk {

CMCapitalView::CMCapitalView(const gfx::Rect& frame) : ui::View(frame) { setBackgroundColor(gfx::Color::clear()); }

void CMCapitalView::setCapitalInCapitalOut(int32_t capitalIn, int32_t capitalOut) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    capitalIn_ = YRKMarketCommonUtil::convertVal(capitalIn);
    capitalOut_ = YRKMarketCommonUtil::convertVal(capitalOut);
  }
  // Called after the inner scope has released the lock, because drawing takes the same
  // non-recursive mutex.
  CMRedrawView(*this);
}

int64_t CMCapitalView::capitalIn() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return capitalIn_;
}
int64_t CMCapitalView::capitalOut() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return capitalOut_;
}

CMSmallQuoteTexts CMCapitalView::textsForBounds(const gfx::Rect& b) const {
  int64_t in = 0, out = 0;
  {
    // Both flows are copied under one lock so that they come from the same update; calling the two
    // getters could mix two updates.
    std::lock_guard<std::mutex> lock(mutex_);
    in = capitalIn_;
    out = capitalOut_;
  }
  // Decoded flows stay below 2^38, so the difference times 10,000 fits a 64-bit integer.
  const int64_t net = (in >= out ? in - out : out - in) * 10000;
  const bool inflow = in >= out;
  const gfx::Font font = gfx::Font::systemFont(14);
  const std::string label = inflow ? kInflowLabel : kOutflowLabel;
  const std::string value = NumberFormat::format_stringWithVolume(net);
  const double lw = NSString_Adaptor::adaptorSizeWithFont(label, font).width;
  const double vw = NSString_Adaptor::adaptorSizeWithFont(value, font).width;
  // With a width of 200, a label of 80 and a value of 40, x is minX + 40 and the value starts at
  // minX + 120.
  const double x = b.minX() + (b.width() - lw - vw) / 2;
  return {{label, {x, b.minY(), lw, b.height()}, font, CMSmallQuoteColor(kLabelColorID)},
          {value, {x + lw, b.minY(), vw, b.height()}, font, CMSmallQuoteColor(inflow ? 402 : 408)}};
}

void CMCapitalView::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  CMDrawSmallQuoteTexts(ctx, textsForBounds(bounds()));
}

}  // namespace yrk
