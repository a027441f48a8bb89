/*
 * Shows ten price levels in one column, with the sell side from "卖5" down to "卖1" in rows 0 to 4
 * and the buy side from "买1" to "买5" in rows 5 to 9. Three setters accept differently ordered
 * data, and each maps its own order to these rows before writeRow prints and colours them. Rows
 * without data keep their former content, so clearView is the way to empty the panel. A tapped row
 * hands its printed price to the delegate.
 */
#include "QVEntrustPriceView.h"

#include <cstdlib>

#include "Foundation/NumberText.h"
#include "Foundation/Text.h"
#include "TRDOrderReplies.h"
#include "WTDataHelper.h"

namespace yrk {

namespace qv_entrust_price_view {

constexpr gfx::Color kDivider = gfx::Color::fromRGB(246, 246, 246);

std::shared_ptr<ui::Label> label(const gfx::Rect& frame, gfx::Color color, gfx::TextAlignment alignment) {
  return ui::makeLabel(frame, gfx::Font::systemFont(12), color, {}, alignment);
}

// Zero or a negative n gives 1.
double power10(int32_t n) {
  double p = 1;
  for (int32_t i = 0; i < n; ++i) p *= 10;
  return p;
}

}  // namespace qv_entrust_price_view

namespace qepv = qv_entrust_price_view;

std::shared_ptr<QVEntrustPriceView> QVEntrustPriceView::initWithFrame(const gfx::Rect& frame) {
  auto view = std::make_shared<QVEntrustPriceView>(frame);
  // layOut uses shared_from_this and so has to wait until make_shared has returned.
  view->layOut();
  return view;
}

QVEntrustPriceView::QVEntrustPriceView(const gfx::Rect& frame) : ui::View(frame) {}

void QVEntrustPriceView::layOut() {
  setBackgroundColor(gfx::Color::white());
  const double w = frame().width();
  const double h = frame().height();
  // At h = 185 the step is 18 and the rows start at 3, 21 and so on to 165. Row 5 starts at h / 2
  // + 0.5 for any height, so the divider at h / 2 falls between "卖1" and "买1".
  const double rowStep = (h - 5) / 10;
  auto line = std::make_shared<ui::View>(gfx::Rect{5, h / 2, w - 10, 1});
  line->setBackgroundColor(qepv::kDivider);
  addSubview(line);
  priceLabels_.assign(10, nullptr);
  volumnLabels_.assign(10, nullptr);
  rowButtons_.assign(10, nullptr);
  // The button lies over the labels, so its pressed image is mostly transparent to let the text
  // show through.
  const gfx::Image pressed = gfx::Image::solidColor(kRed.withAlpha(0.1), {1, 1});
  // The handlers hold the view weakly, since it owns the buttons that hold them.
  std::weak_ptr<QVEntrustPriceView> weak = std::static_pointer_cast<QVEntrustPriceView>(shared_from_this());
  for (size_t row = 0; row < 10; ++row) {
    const double y = 3 + rowStep * static_cast<double>(row);
    const bool sell = row < 5;
    // Sell levels count down and buy levels count up: row 0 is 5, row 4 is 1, row 5 is 1 and row 9
    // is 5.
    const int level = sell ? static_cast<int>(5 - row) : static_cast<int>(row - 4);
    auto title = qepv::label({5, y, 25, 18}, kGrey, gfx::TextAlignment::Left);
    title->setText(std::string(sell ? "卖" : "买") + std::to_string(level));
    addSubview(title);
    // Prices and volumes shrink rather than clip in their narrow columns.
    priceLabels_[row] = qepv::label({30, y, 40, 18}, kGrey, gfx::TextAlignment::Right);
    priceLabels_[row]->setAdjustsFontSizeToFitWidth(true);
    addSubview(priceLabels_[row]);
    volumnLabels_[row] = qepv::label({70, y, 39, 18}, kGrey, gfx::TextAlignment::Right);
    volumnLabels_[row]->setAdjustsFontSizeToFitWidth(true);
    addSubview(volumnLabels_[row]);
    auto button = std::make_shared<ui::Button>(gfx::Rect{0, y, 108, 17});
    button->setTag(static_cast<int64_t>(row));
    button->setIdentifier("MarginPriceLevel" + std::to_string(row));
    button->setBackgroundImage(pressed, ui::ControlState::Highlighted);
    button->addTarget([weak](ui::Control& control, const ui::Event*) {
      if (auto view = weak.lock()) view->clickPrice(static_cast<const ui::Button&>(control));
    }, ui::ControlEvents::TouchUpInside);
    rowButtons_[row] = button;
    addSubview(button);
  }
}

// The comparison is made in float, so texts that differ just in trailing zeros come out grey.
gfx::Color QVEntrustPriceView::getPriceColor(const std::string& price, const std::string& reference) {
  if (price.empty() || reference.empty()) return kGrey;
  const float p = static_cast<float>(fnd::text::doubleValue(price));
  const float r = static_cast<float>(fnd::text::doubleValue(reference));
  return p > r ? kRed : p < r ? kGreen : kGrey;
}

void QVEntrustPriceView::writeRow(size_t row, double price, int32_t digits, const std::string& volume,
                                  const std::string& reference) {
  if (row >= priceLabels_.size()) return;
  priceLabels_[row]->setText(WTDataHelper::formatNumberWithDigit(price, digits));
  // The price goes through text because getPriceColor takes strings. "%f" keeps six decimals
  // whatever digits says, so 12.34 becomes "12.340000" and still equals a reference of "12.34".
  priceLabels_[row]->setTextColor(getPriceColor(fnd::format("%f", price), reference));
  volumnLabels_[row]->setText(volume);
}

void QVEntrustPriceView::setPriceDataByHQ2940(const Levels& sellData, const Levels& buyData, int32_t digits,
                                              const std::string& lastPrice) {
  // Prices arrive scaled by the number of decimals: 12340 with digits 3 becomes 12.34. Negative
  // digits leave the price unscaled.
  const double scale = qepv::power10(digits < 0 ? 0 : digits);
  auto write = [&](size_t row, const std::shared_ptr<YRKBuySellInfoItem>& item) {
    // A null item leaves its row as it was.
    if (item) writeRow(row, item->price() / scale, digits, std::to_string(item->volume()), lastPrice);
  };
  // Farthest ask first: the last five asks end at the row of "卖1".
  const size_t asks = std::min<size_t>(sellData.size(), 5);
  // Three asks fill rows 2 to 4. Seven asks drop the first two, and items 2 to 6 fill rows 0 to 4.
  for (size_t i = 0; i < asks; ++i) write(5 - asks + i, sellData[sellData.size() - asks + i]);
  for (size_t i = 0; i < buyData.size() && i < 5; ++i) write(5 + i, buyData[i]);
}

// The record lists buy levels first and then sell levels, each from level 1 outwards. Colours are
// set against the last close, while the two other setters use the lastPrice they are given.
void QVEntrustPriceView::setPriceData(const TRDPackageData11102& record, int32_t digits) {
  const size_t count = std::min<size_t>(record.buysellItems.count(), 10);
  const std::string close = record.lastClosePrice.value_or("");
  for (size_t i = 0; i < count; ++i) {
    auto level = record.level(i);
    if (!level) continue;
    // Read as the platform reads a number: "nan", "inf" or "0x10" from the broker shows 0.
    const float price = static_cast<float>(fnd::text::doubleValue(level->price));
    // Buy indexes 0 to 4 go to rows 5 to 9. Sell indexes run backwards: 5 goes to row 4 and 9 goes
    // to row 0.
    writeRow(i < 5 ? i + 5 : 9 - i, price, digits, level->volumn, close);
  }
}

// The levels must already be in row order, "卖5" first and "买5" last, because each index is used as
// the row. Items past the tenth are ignored.
void QVEntrustPriceView::setPriceDataByHQ(const Levels& levels, int32_t digits, const std::string& lastPrice) {
  const double scale = qepv::power10(digits < 0 ? 0 : digits);
  for (size_t i = 0; i < levels.size() && i < 10; ++i)
    if (levels[i]) writeRow(i, levels[i]->price() / scale, digits, std::to_string(levels[i]->volume()), lastPrice);
}

void QVEntrustPriceView::clearView() {
  for (auto& l : priceLabels_) l->setText("");
  for (auto& l : volumnLabels_) l->setText("");
}

void QVEntrustPriceView::clickPrice(const ui::Button& button) {
  const int64_t tag = button.tag();
  if (tag < 0 || static_cast<size_t>(tag) >= priceLabels_.size()) return;
  const std::string text = priceLabels_[static_cast<size_t>(tag)]->text();
  // A row that was never filled, or was cleared, has no price to pass on.
  if (text.empty()) return;
  if (auto d = delegate()) d->selectPrice(text);
}

}  // namespace yrk
