/*
 * Builds an index box of four centred labels and fills it from a quote entry. The constructor
 * shows "--" in every label until refreshViewByData puts in the entry's texts. Each field passes
 * through widgetEntryText, and the two change texts also through widgetNumber, whose result picks
 * only the plus sign and the price colour; the digits on screen stay those of the entry.
 */
#include "WidgetIndexView.h"

#include <cmath>
#include <cstdlib>

#include "Foundation/Device.h"
#include "UIKit/Screen.h"

namespace yrk {

double widgetWidth() {
  if (fnd::Device::current().userInterfaceIdiom() == fnd::UserInterfaceIdiom::Pad) return 600;
  return ui::Screen::main().bounds().width();
}

std::string widgetEntryText(const fnd::Value& entry, const char* key) {
  const fnd::Value value = entry[key];
  if (value.isString() || value.isNumber()) return value.stringValue();
  return "--";
}

double widgetNumber(const std::string& text) {
  // strtod skips leading blanks itself, but the checks below look at single characters and need
  // the first one that counts.
  const char* start = text.c_str();
  while (*start == ' ' || *start == '\t' || *start == '\n') ++start;
  // Decimal numbers only: no hexadecimal, infinity or NaN spellings.
  const char* p = start;
  if (*p == '+' || *p == '-') ++p;
  if (!((*p >= '0' && *p <= '9') || (*p == '.' && p[1] >= '0' && p[1] <= '9'))) return 0;
  if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) return 0;
  // strtod stops at the first character that does not fit, so "1.5%" gives 1.5; "1e999" overflows
  // to infinity and gives 0.
  const double value = std::strtod(start, nullptr);
  return std::isfinite(value) ? value : 0;
}

WidgetIndexView::WidgetIndexView(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::clear());
  const double w = frame.width();
  nameLabel_ = createLabelWithFrame({10, 5, w - 20, 20}, "--", gfx::Color::white(), gfx::Font::systemFont(16));
  priceLabel_ = createLabelWithFrame({10, 25, w - 20, 20}, "--", widget_palette::kFlatGrey, gfx::Font::systemFont(16));
  fallRateLabel_ = createLabelWithFrame({0, 45, w / 2, 20}, "--", gfx::Color::white(), gfx::Font::systemFont(12));
  riseRateLabel_ = createLabelWithFrame({w / 2, 45, w / 2, 20}, "--", gfx::Color::white(), gfx::Font::systemFont(12));
  addSubview(nameLabel_);
  addSubview(priceLabel_);
  addSubview(fallRateLabel_);
  addSubview(riseRateLabel_);
}

std::shared_ptr<ui::Label> WidgetIndexView::createLabelWithFrame(const gfx::Rect& frame, const std::string& text,
                                                                 std::optional<gfx::Color> textColor,
                                                                 std::optional<gfx::Font> font) {
  auto label = std::make_shared<ui::Label>(frame);
  label->setText(text);
  label->setNumberOfLines(0);
  label->setBackgroundColor(gfx::Color::clear());
  label->setTextAlignment(gfx::TextAlignment::Center);
  if (font) label->setFont(*font);
  if (textColor) label->setTextColor(*textColor);
  return label;
}

void WidgetIndexView::refreshViewByData(const fnd::Value& entry) {
  nameLabel_->setText(widgetEntryText(entry, "name"));
  // Despite the names, fallRateLabel_ holds the change amount and riseRateLabel_ the ratio,
  // whichever way the price moved.
  const std::string amount = widgetEntryText(entry, "updn");
  fallRateLabel_->setText(widgetNumber(amount) > 0 ? "+" + amount : amount);
  priceLabel_->setText(widgetEntryText(entry, "new"));
  const std::string ratio = widgetEntryText(entry, "updnratio");
  riseRateLabel_->setText(widgetNumber(ratio) > 0 ? "+" + ratio : ratio);
  // The ratio alone decides the colour: "-0.52" gives green, while "--" reads as 0, because no
  // digit follows its first sign, and gives grey.
  const double sign = widgetNumber(ratio);
  priceLabel_->setTextColor(sign > 0 ? widget_palette::kRiseRed
                                     : (sign < 0 ? widget_palette::kFallGreen : widget_palette::kFlatGrey));
}

}  // namespace yrk
