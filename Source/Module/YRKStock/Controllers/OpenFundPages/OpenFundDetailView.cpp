#include "OpenFundDetailView.h"

#include <limits>

#include "NSString+Util.h"
#include "StockTitleColors.h"

namespace yrk {

OpenFundDetailView::OpenFundDetailView(const gfx::Rect& frame) : CMView(frame) {
  setBackgroundColor(gfx::Color::clear());
}

void OpenFundDetailView::setOpenFundDetail(std::string text) {
  openFundDetail_ = std::move(text);
  setNeedsDisplay();
}

gfx::Size OpenFundDetailView::sizeWithDetailStr(const std::string& text) const {
  return NSString_Adaptor::adaptorSizeWithFontConstrainedToSizeLineBreakMode(
      text, gfx::Font::systemFont(kFontSize), {bounds().width(), std::numeric_limits<double>::max() / 4},
      gfx::LineBreakMode::WordWrap);
}

void OpenFundDetailView::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  if (openFundDetail_.empty()) return;
  NSString_Adaptor::adaptorDrawInRect(ctx, openFundDetail_, bounds(), gfx::Font::systemFont(kFontSize),
                                      StockTitleColors::themeColor(kTextColorID));
}

void OpenFundDetailView::vcMsgThemeChange(const fnd::Notification& notification) {
  CMView::vcMsgThemeChange(notification);
  setNeedsDisplay();
}

}  // namespace yrk
