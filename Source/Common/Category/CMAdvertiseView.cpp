/*
 * Draws one stock quote line, or shows a plain title, on a clear background. The setters store the
 * item and the show type and keep the name label in step, while drawRect() paints the price and
 * percent from textsFor(). Both of these need show type 1 and an item. The title works apart from
 * them: setTitleString() only stores the text, and showTitleString() must follow to measure it and
 * reveal the label that the constructor left hidden.
 */
#include "CMAdvertiseView.h"

#include <cmath>

#include "Graphics/Font.h"
#include "NSString+Util.h"
#include "NumberFormat.h"
#include "UIColor+Util.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"
#include "YRKUIThemeManger.h"

namespace yrk {

CMAdvertiseView::CMAdvertiseView(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::clear());
  label_ = std::make_shared<ui::Label>(gfx::Rect{10, 0, frame.width() - 20, frame.height()});
  label_->setTextAlignment(gfx::TextAlignment::Center);
  label_->setTextColor(gfx::Color::fromRGB(0xb4, 0xbd, 0xce));
  label_->setFont(gfx::Font::systemFont(15));
  label_->setBackgroundColor(gfx::Color::clear());
  label_->setHidden(true);
  addSubview(label_);
}

void CMAdvertiseView::showTitleString() {
  label_->setHidden(false);
  bringSubviewToFront(label_.get());
  const gfx::Font font = gfx::Font::systemFont(15);
  const gfx::Size size = NSString_Adaptor::adaptorSizeWithFontConstrainedToSizeLineBreakMode(
      titleString_, font, {label_->frame().width(), 100}, gfx::LineBreakMode::CharWrap);
  // One line measures about one line height and two lines about two, so 1.5 tells them apart with
  // room for rounding. The text is measured at size 15, before the switch to 14.
  if (size.height > font.lineHeight() * 1.5) {
    label_->setNumberOfLines(2);
    label_->setFont(gfx::Font::systemFont(14));
    label_->setTextAlignment(gfx::TextAlignment::Left);
  }
  label_->setText(titleString_);
}

std::pair<std::string, std::string> CMAdvertiseView::textsFor(const YRKStockListItem& item) {
  // Prices arrive as integers with decimal() digits after the point: 1100 and 1000 with decimal 2
  // become 11 and 10.
  const float scale = std::pow(0.1f, float(item.decimal()));
  const float price = float(item.newprice()) * scale;
  const float last = float(item.lastclose()) * scale;
  std::string priceText = NumberFormat::format_stringNoZeroWithFloatValuePrecision(price, int(item.decimal()));
  std::string percent = NumberFormat::format_stringForPriceChangePercentWithPrice(price, last, 8, 2);
  // For 11 against 10 the change is 10, above zero, so a plus is put in front. The zero tests run
  // first, so a zero close is never a divisor.
  if (price != 0 && last != 0 && (price - last) * 100 / last > 0) percent = "+" + percent;
  return {priceText, percent};
}

void CMAdvertiseView::setItem(std::shared_ptr<YRKStockListItem> item) {
  item_ = std::move(item);
  updateNameLabel();
}

void CMAdvertiseView::setShowType(int64_t type) {
  showType_ = type;
  updateNameLabel();
}

// The name is a label of its own, made once (tag 1222334) and given each new item's name.
void CMAdvertiseView::updateNameLabel() {
  // Both setters call this, so the label is made by whichever call completes the pair of show type
  // 1 and an item.
  if (showType_ != 1 || !item_) return;
  if (auto name = std::dynamic_pointer_cast<ui::Label>(viewWithTag(kNameTag))) {
    name->setText(item_->name());
    return;
  }
  const gfx::Rect rect = bounds();
  const double w = double(0.3f * float(rect.width()));
  auto label = std::make_shared<ui::Label>(gfx::Rect{rect.x() + 10, rect.y(), w, rect.height()});
  label->setText(item_->name());
  label->setTextColor(gfx::Color::fromRGB(180, 189, 206));
  label->setTextAlignment(gfx::TextAlignment::Left);
  label->setBackgroundColor(gfx::Color::clear());
  label->setFont(gfx::Font::font("Helvetica-Bold", 15));
  label->setTag(kNameTag);
  addSubview(label);
}

void CMAdvertiseView::drawRect(gfx::Context& ctx, const gfx::Rect& rect) {
  if (showType_ != 1 || !item_) return;
  // For a width of 320, w is about 96: the name starts at 10, the price at 121 and the percent at
  // 225. The factor 0.3 has to match the one in updateNameLabel(), or the name and price columns
  // would no longer line up.
  const double w = double(0.3f * float(rect.width()));
  const gfx::Font bold = gfx::Font::font("Helvetica-Bold", 15);
  uint64_t colorID = 15;
  // The raw integers can be compared unscaled because both share the item's decimal(). Equal
  // values keep 15.
  if (item_->lastclose() < item_->newprice()) colorID = 402;
  if (item_->lastclose() > item_->newprice()) colorID = 408;
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  const gfx::Color color = theme ? theme->colorWithID(colorID).value_or(gfx::Color::white()) : gfx::Color::white();
  const auto [price, percent] = textsFor(*item_);
  const gfx::Rect priceRect{rect.x() + 10 + w + 15, rect.y(), w, rect.height()};
  NSString_Adaptor::adaptorDrawCenterInRect(ctx, price, priceRect, bold, color, gfx::LineBreakMode::Clip,
                                            gfx::TextAlignment::Center);
  const gfx::Rect percentRect{priceRect.maxX() + 8, rect.y(), w, rect.height()};
  NSString_Adaptor::adaptorDrawCenterInRect(ctx, percent, percentRect, bold, color, gfx::LineBreakMode::Clip,
                                            gfx::TextAlignment::Center);
}

}  // namespace yrk
