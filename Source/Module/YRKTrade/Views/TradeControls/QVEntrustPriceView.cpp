#include "QVEntrustPriceView.h"

#include <cstdlib>

#include "Foundation/Text.h"
#include "TRDOrderReplies.h"
#include "WTDataHelper.h"

namespace yrk {

namespace qv_entrust_price_view {

std::shared_ptr<ui::Label> label(const gfx::Rect& frame, gfx::Color color, gfx::TextAlignment alignment) {
  auto l = ui::makeLabel(frame, gfx::Font::systemFont(11), color, {}, alignment);
  l->setAdjustsFontSizeToFitWidth(true);
  return l;
}

double power10(int32_t n) {
  double p = 1;
  for (int32_t i = 0; i < n; ++i) p *= 10;
  return p;
}

}  // namespace qv_entrust_price_view

namespace qepv = qv_entrust_price_view;

std::shared_ptr<QVEntrustPriceView> QVEntrustPriceView::initWithFrame(const gfx::Rect& frame) {
  auto view = std::make_shared<QVEntrustPriceView>(frame);
  view->layOut();
  return view;
}

QVEntrustPriceView::QVEntrustPriceView(const gfx::Rect& frame) : ui::View(frame) {}

void QVEntrustPriceView::layOut() {
  setBackgroundColor(gfx::Color::white());
  const double w = frame().width();
  const double rowHeight = frame().height() / 10;
  const double labelWidth = 24;
  const double priceWidth = (w - labelWidth - 6) * 0.55;
  const double volumeWidth = w - labelWidth - 6 - priceWidth;
  priceLabels_.assign(10, nullptr);
  volumeLabels_.assign(10, nullptr);
  rowButtons_.assign(10, nullptr);
  std::weak_ptr<QVEntrustPriceView> weak = std::static_pointer_cast<QVEntrustPriceView>(shared_from_this());
  for (size_t row = 0; row < 10; ++row) {
    const double y = rowHeight * static_cast<double>(row);
    const bool sell = row < 5;
    const int level = sell ? static_cast<int>(5 - row) : static_cast<int>(row - 4);
    auto title = qepv::label({3, y, labelWidth, rowHeight}, kGrey, gfx::TextAlignment::Left);
    title->setText(std::string(sell ? "卖" : "买") + std::to_string(level));
    addSubview(title);
    priceLabels_[row] = qepv::label({3 + labelWidth, y, priceWidth, rowHeight}, kGrey, gfx::TextAlignment::Right);
    addSubview(priceLabels_[row]);
    volumeLabels_[row] =
        qepv::label({3 + labelWidth + priceWidth, y, volumeWidth, rowHeight}, kGrey, gfx::TextAlignment::Right);
    addSubview(volumeLabels_[row]);
    auto button = std::make_shared<ui::Button>(gfx::Rect{0, y, w, rowHeight});
    button->setTag(static_cast<int64_t>(row));
    button->setIdentifier("MarginPriceLevel" + std::to_string(row));
    button->addTarget([weak](ui::Control& control, const ui::Event*) {
      if (auto view = weak.lock()) view->clickPrice(static_cast<const ui::Button&>(control));
    }, ui::ControlEvents::TouchUpInside);
    rowButtons_[row] = button;
    addSubview(button);
  }
  auto line = std::make_shared<ui::View>(gfx::Rect{0, rowHeight * 5, w, 1});
  line->setBackgroundColor(gfx::Color::fromRGB(224, 225, 230));
  addSubview(line);
}

gfx::Color QVEntrustPriceView::getPriceColor(const std::string& price, const std::string& reference) {
  if (price.empty() || reference.empty()) return kGrey;
  const float p = std::strtof(price.c_str(), nullptr);
  const float r = std::strtof(reference.c_str(), nullptr);
  return p > r ? kRed : p < r ? kGreen : kGrey;
}

void QVEntrustPriceView::writeRow(size_t row, double price, int32_t digits, const std::string& volume,
                                  const std::string& reference) {
  if (row >= priceLabels_.size()) return;
  priceLabels_[row]->setText(WTDataHelper::formatNumberWithDigit(price, digits));
  priceLabels_[row]->setTextColor(getPriceColor(fnd::format("%f", price), reference));
  volumeLabels_[row]->setText(volume);
}

void QVEntrustPriceView::setPriceDataByHQ2940(const Levels& sellData, const Levels& buyData, int32_t digits,
                                              const std::string& lastPrice) {
  const double scale = qepv::power10(digits < 0 ? 0 : digits);
  auto write = [&](size_t row, const std::shared_ptr<YRKBuySellInfoItem>& item) {
    if (item) writeRow(row, item->price() / scale, digits, std::to_string(item->volume()), lastPrice);
  };
  // Farthest ask first: the last five asks end at the row of "卖1".
  const size_t asks = std::min<size_t>(sellData.size(), 5);
  for (size_t i = 0; i < asks; ++i) write(5 - asks + i, sellData[sellData.size() - asks + i]);
  for (size_t i = 0; i < buyData.size() && i < 5; ++i) write(5 + i, buyData[i]);
}

void QVEntrustPriceView::setPriceData(const TRDPackageData11102& record, int32_t digits) {
  const size_t count = std::min<size_t>(record.buysellItems.count(), 10);
  const std::string close = record.lastClosePrice.value_or("");
  for (size_t i = 0; i < count; ++i) {
    auto level = record.level(i);
    if (!level) continue;
    writeRow(i < 5 ? i + 5 : 9 - i, std::strtof(level->price.c_str(), nullptr), digits, level->volumn, close);
  }
}

void QVEntrustPriceView::setPriceDataByHQ(const Levels& levels, int32_t digits, const std::string& lastPrice) {
  const double scale = qepv::power10(digits < 0 ? 0 : digits);
  for (size_t i = 0; i < levels.size() && i < 10; ++i)
    if (levels[i]) writeRow(i, levels[i]->price() / scale, digits, std::to_string(levels[i]->volume()), lastPrice);
}

void QVEntrustPriceView::clearView() {
  for (auto& l : priceLabels_) l->setText("");
  for (auto& l : volumeLabels_) l->setText("");
}

void QVEntrustPriceView::clickPrice(const ui::Button& button) {
  const int64_t tag = button.tag();
  if (tag < 0 || static_cast<size_t>(tag) >= priceLabels_.size()) return;
  const std::string text = priceLabels_[static_cast<size_t>(tag)]->text();
  if (text.empty()) return;
  if (auto d = delegate()) d->selectPrice(text);
}

}  // namespace yrk
