/*
 * Draws a one-line quote from a list of text records. setStock keeps the item and asks for a
 * redraw; drawRect then rebuilds the records through columnTexts and hands them to
 * drawColumnTexts. The records are not kept, so a redraw reads the item's values afresh.
 */
#include "CMStockDodEdarColView.h"

#include "CMHomeStockColView.h"
#include "NSString+Util.h"

namespace yrk {

void drawColumnTexts(gfx::Context& ctx, const std::vector<CMColumnText>& texts) {
  for (const auto& t : texts)
    NSString_Adaptor::adaptorDrawCenterInRect(ctx, t.text, t.rect, t.font, t.color, gfx::LineBreakMode::Clip,
                                              t.alignment);
}

CMStockDodEdarColView::CMStockDodEdarColView(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::fromRGB(247, 247, 252));
}

void CMStockDodEdarColView::setStock(std::shared_ptr<YRKStockListItem> stock) {
  stock_ = std::move(stock);
  setNeedsDisplay();
}

std::vector<CMColumnText> CMStockDodEdarColView::columnTexts() const {
  // Must come first: the colour and name below read through stock_.
  if (!stock_) return {};
  const CMHomeStockColView::Texts t = CMHomeStockColView::textsFor(stock_.get());
  // Compares the integer prices: 201000 against a close of 200000 gives riseColor, and equal
  // values fall through to levelColor.
  const gfx::Color color = stock_->newprice() > stock_->lastclose()   ? riseColor()
                           : stock_->newprice() < stock_->lastclose() ? fallColor()
                                                                      : levelColor();
  const gfx::Font bold = gfx::Font::font("Helvetica-Bold", 14);
  // A white name could not be read on the light ground: the name is drawn dark grey.
  return {
      {stock_->name(), {2, 3, 60, 14}, gfx::Font::systemFont(14), gfx::Color::fromRGB(51, 51, 51),
       gfx::TextAlignment::Left},
      {t.price, {60, 3, 65, 14}, bold, color},
      {t.change, {125, 3, 45, 14}, bold, color},
  };
}

void CMStockDodEdarColView::drawRect(gfx::Context& ctx, const gfx::Rect&) { drawColumnTexts(ctx, columnTexts()); }

}  // namespace yrk
