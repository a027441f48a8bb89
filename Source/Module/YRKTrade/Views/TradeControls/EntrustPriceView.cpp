/*
 * Builds a quote panel of four summary prices and ten price levels, fills it from a quote record
 * and turns a tap on a level into a price for the delegate. One index ties a level together: the
 * record's level, its two labels and its button's tag share it, with 0 to 4 for buy and 5 to 9 for
 * sell. create must run layOut before the setters are used, because they write to the labels
 * without checking them.
 */
#include "EntrustPriceView.h"

#include <string_view>

#include "Foundation/NumberText.h"
#include "TRDOrderReplies.h"
#include "UIKit/Screen.h"
#include "WTDataHelper.h"

namespace yrk {

namespace entrust_price_view {

// A price text read as the platform reads a float (leading digits only; no hex, "inf" or "nan").
float asFloat(std::string_view text) { return static_cast<float>(fnd::text::doubleValue(text)); }

std::shared_ptr<ui::Label> label(const gfx::Rect& frame, double fontSize, gfx::Color color,
                                 gfx::TextAlignment alignment = gfx::TextAlignment::Left) {
  return ui::makeLabel(frame, gfx::Font::systemFont(fontSize), color, {}, alignment);
}

}  // namespace entrust_price_view

namespace epv = entrust_price_view;

std::shared_ptr<EntrustPriceView> EntrustPriceView::create(const gfx::Rect& frame) {
  auto view = std::make_shared<EntrustPriceView>(frame);
  // layOut calls shared_from_this, which needs the owner that make_shared sets up, so it can't run
  // in the constructor.
  view->layOut();
  return view;
}

EntrustPriceView::EntrustPriceView(const gfx::Rect& frame) : ui::View(frame) {}

void EntrustPriceView::layOut() {
  setBackgroundColor(gfx::Color::fromRGB(246, 246, 246));
  // The columns follow the screen's width, not the frame's. At W = 360, b is 40 and c is 50, so
  // the four title and value pairs start at x = 5, 95, 185 and 275.
  const double W = ui::Screen::main().bounds().width();
  const double b = static_cast<float>(W / 8 - 5), c = static_cast<float>(W / 8 + 5);
  const gfx::Color text = gfx::Color::fromRGB(84, 79, 86);
  struct Top {
    const char* title;
    std::shared_ptr<ui::Label>* value;
    gfx::Color color;
  };
  // Each entry points at the member that receives its value label, so the loop below creates the
  // label and stores it for the later setters.
  const Top tops[4] = {{"最新:", &latestPriceVal_, text},
                       {"昨收:", &lastClosePriceVal_, text},
                       {"涨停:", &highPriceVal_, gfx::Color::fromRGB(255, 0, 0)},
                       {"跌停:", &lowPriceVal_, kGreen}};
  double x = 5;
  for (const Top& t : tops) {
    auto title = epv::label({x, 0, b, 25}, 12, text);
    title->setText(t.title);
    addSubview(title);
    *t.value = epv::label({x + b, 0, c, 25}, 12, t.color);
    addSubview(*t.value);
    x += b + c;
  }
  auto line = std::make_shared<ui::View>(gfx::Rect{0, 24, frame().width(), 1});
  line->setBackgroundColor(gfx::Color::fromRGB(224, 225, 230));
  addSubview(line);

  static const char* kLevelNames[5] = {"一", "二", "三", "四", "五"};
  // At W = 360 this is (180 - 140) / 2 = 20, which puts the buy column at 20 and the sell column
  // at 200.
  const double x0 = (W / 2 - 140) / 2;
  priceLabels_.assign(10, nullptr);
  volumnLabels_.assign(10, nullptr);
  levelButtons_.assign(10, nullptr);
  // The view owns the buttons and they keep their handlers, so a shared pointer in a handler would
  // form a cycle and the view would never be freed.
  std::weak_ptr<EntrustPriceView> weak = std::static_pointer_cast<EntrustPriceView>(shared_from_this());
  for (int side = 0; side < 2; ++side) {
    const double left = x0 + side * (W / 2);
    for (int i = 0; i < 5; ++i) {
      // The third sell level, side 1 and i 2, gets index 7.
      const size_t index = static_cast<size_t>(side * 5 + i);
      const double y = 25 + 30 * i;
      auto title = epv::label({left, y, 35, 30}, 14, kGrey);
      title->setText(std::string(side == 0 ? "买" : "卖") + kLevelNames[i]);
      addSubview(title);
      priceLabels_[index] = epv::label({left + 35, y, 50, 30}, 14, kGrey, gfx::TextAlignment::Right);
      addSubview(priceLabels_[index]);
      volumnLabels_[index] = epv::label({left + 90, y, 55, 30}, 14, kGrey, gfx::TextAlignment::Right);
      addSubview(volumnLabels_[index]);
      // The button is added after the row's labels so that it lies over them and takes the tap.
      auto button = std::make_shared<ui::Button>(gfx::Rect{left, y, 130, 30});
      button->setTag(static_cast<int64_t>(index));
      button->setIdentifier("EntrustPriceLevel" + std::to_string(index));
      button->addTarget([weak](ui::Control& control, const ui::Event*) {
        if (auto view = weak.lock()) view->clickPrice(static_cast<const ui::Button&>(control));
      }, ui::ControlEvents::TouchUpInside);
      levelButtons_[index] = button;
      addSubview(button);
    }
  }
}

// Both texts are compared as floats, so "10.50" and "10.5" count as equal. The check for empty
// texts comes first because an empty price would otherwise read as zero and turn green against a
// positive reference.
gfx::Color EntrustPriceView::getPriceColorCompareWithPrice(const std::string& price, const std::string& reference) {
  if (price.empty() || reference.empty()) return kGrey;
  const float p = epv::asFloat(price), r = epv::asFloat(reference);
  if (p == r) return kGrey;
  return p > r ? kRed : kGreen;
}

void EntrustPriceView::setPriceDataWithDigit(const TRDPackageData11102& data, int32_t digits) {
  auto print = [digits](const std::optional<std::string>& v) {
    return WTDataHelper::formatNumberWithDigit(epv::asFloat(v.value_or("")), digits);
  };
  const std::string close = data.lastClosePrice.value_or("");
  latestPriceVal_->setText(print(data.latestPrice));
  latestPriceVal_->setTextColor(getPriceColorCompareWithPrice(data.latestPrice.value_or(""), close));
  lastClosePriceVal_->setText(print(data.lastClosePrice));
  highPriceVal_->setText(print(data.highPrice));
  lowPriceVal_->setText(print(data.lowPrice));
  for (size_t i = 0; i < 10; ++i) {
    auto level = data.level(i);
    // The first missing level ends the loop, and the rows from there on keep what they showed
    // before.
    if (!level) break;
    const std::string shown = print(level->price);
    priceLabels_[i]->setText(shown);
    // The colour comes from the price as received, not as printed: with two digits and a close of
    // 10.00, a price of 10.004 prints as 10.00 yet is red.
    priceLabels_[i]->setTextColor(getPriceColorCompareWithPrice(level->price, close));
    volumnLabels_[i]->setText(level->volumn);
  }
}

// The texts go but the colours stay until the next record is set.
void EntrustPriceView::clearView() {
  for (auto* l : {&latestPriceVal_, &lastClosePriceVal_, &highPriceVal_, &lowPriceVal_}) (*l)->setText("");
  for (auto& l : priceLabels_) l->setText("");
  for (auto& l : volumnLabels_) l->setText("");
}

void EntrustPriceView::clickPrice(const ui::Button& button) {
  const int64_t tag = button.tag();
  // The tag indexes the labels, so a button with a foreign tag is turned away here.
  if (tag < 0 || static_cast<size_t>(tag) >= priceLabels_.size()) return;
  // The delegate gets the text on the label, already rounded to the digits of the last setter
  // call.
  const std::string text = priceLabels_[static_cast<size_t>(tag)]->text();
  if (text.empty()) return;
  if (auto d = delegate()) d->selectPrice(text);
}

}  // namespace yrk
