/*
 * Builds and fills the rows and column headers of the Hong Kong order and deal lists.
 * loadContentView runs first: the shared row lays the badge and buy/sell mark, then each concrete
 * row asks valueLabel for its labels, which also queues them in values_. setData later stores the
 * record, colours the row by direction and writes the strings from the row's own texts into those
 * labels by position. The order of valueLabel calls and the order of strings in texts must
 * therefore change together. Deal rows derive quantity and amount from the record, and the cancel
 * row passes its stored record to a delegate.
 */
#include "WTHKTradeListCells.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "CMMatrixCellView.h"
#include "HKTradeUtils.h"
#include "TradeArtwork.h"
#include "TradeTextFitting.h"
#include "UIKit/Screen.h"
#include "WTDataHelper.h"

namespace yrk {

namespace wt_hk_trade_list_cells {

constexpr gfx::Color kHeaderText = gfx::Color::fromRGB(163, 163, 163);
// Both the size a label is created with and the size every refit in setData starts from; the two
// uses have to agree, or wrapped names would settle at a different full size from the other
// values.
constexpr double kValueSize = 13;

std::string text(const fnd::Value& record, const char* tag) { return WTDataHelper::recordText(record[tag]); }

// 30 points are kept on the left for the badge and mark and 10 on the right: a 375-point screen
// gives (375 - 40) / 4 = 83.75. It reads the screen, not the cell, so a row built on one screen
// width keeps that width.
double columnWidth() { return (ui::Screen::main().bounds().width() - 30 - 10) / 4; }

gfx::Image stretched(const char* name) {
  gfx::Image image = TradeArtwork::image(name);
  // An image that failed to load goes back as it is, before its size is used.
  if (!image) return image;
  const gfx::Size s = image.size();
  // The caps are half the size rounded up, so they stay whole points for odd sizes: 21 wide gives
  // a cap of 11. The corners keep their shape while the middle stretches to the button.
  return image.stretchableWithLeftCap(std::ceil(s.width / 2), std::ceil(s.height / 2));
}

// `quantity` x the decimal text `price`, to the cent (half away from zero), "%0.2f" style; worked
// on the digits, so a deal of millions keeps its cents. A price that is not a plain decimal of
// at most 17 digits (an exponent, stray characters) is read as a floating-point number instead.
std::string amountOf(long long quantity, const std::string& price) {
  size_t i = 0;
  bool negative = false;
  // The sign is taken off here and put back at the end, so the arithmetic below is unsigned.
  // Callers pass a quantity that is not negative; the cast further down relies on that.
  if (i < price.size() && (price[i] == '-' || price[i] == '+')) negative = price[i++] == '-';
  unsigned __int128 digits = 0;
  int decimals = 0, seen = 0;
  // An empty price, or one that is only a sign, is not plain and takes the floating-point path,
  // where strtod reads it as 0.
  bool dot = false, plain = i < price.size();
  for (; i < price.size() && plain; ++i) {
    const char c = price[i];
    if (c == '.' && !dot) {
      dot = true;
    } else if (c >= '0' && c <= '9' && seen < 17) {  // 17 digits x any quantity x 100 fits
      ++seen;
      if (dot) ++decimals;
      digits = digits * 10 + static_cast<unsigned>(c - '0');
    } else {
      plain = false;
    }
  }
  char buf[64];
  // seen is 0 here for a lone ".", which passes the loop without a digit.
  if (!plain || seen == 0) {
    std::snprintf(buf, sizeof buf, "%0.2f", static_cast<double>(quantity) * std::strtod(price.c_str(), nullptr));
    return buf;
  }
  // The product is still scaled by the price's decimals. For 3 x "0.335" digits is 335 and the
  // product 1005, in thousandths.
  unsigned __int128 cents = digits * static_cast<unsigned long long>(quantity);
  if (decimals <= 2) {
    // With fewer than two decimals the product is scaled up: 300 x "2.5" is 7500 tenths, so 75000
    // cents.
    for (int k = decimals; k < 2; ++k) cents *= 10;
  } else {
    unsigned __int128 scale = 1;
    for (int k = 2; k < decimals; ++k) scale *= 10;
    // Adding half the scale before the division rounds a half upwards: (1005 + 5) / 10 = 101
    // cents, shown as 1.01. Rounding happens once, on the whole product, so no error in the price
    // is multiplied by the quantity.
    cents = (cents + scale / 2) / scale;
  }
  std::string whole;
  unsigned __int128 units = cents / 100;
  // Written digit by digit because printf has no format for a 128-bit integer; do-while so that
  // amounts under one unit still get their "0".
  do {
    whole.insert(whole.begin(), static_cast<char>('0' + static_cast<int>(units % 10)));
    units /= 10;
  } while (units);
  const int rest = static_cast<int>(cents % 100);
  std::snprintf(buf, sizeof buf, ".%02d", rest);
  // The sign is dropped when the amount rounds to nothing, so "-0.00" does not appear on this
  // path.
  return (negative && cents ? "-" : "") + whole + buf;
}

std::string status(const fnd::Value& record) {
  return HKTradeUtils::getTheOrderStatusAccodingToAbbreviations(text(record, "1043"));
}

}  // namespace wt_hk_trade_list_cells

namespace whtlc = wt_hk_trade_list_cells;

// ---- the shared row ----

void WTHKTradeListCell::loadContentView() {
  // Concrete rows call this before making their own labels. Positions use the creation height, not
  // the current bounds, so the mark sits at y (44 - 15) / 2 = 14.5.
  const double h = kCreationHeight;
  auto& content = *contentView();
  _exchangeCodeLabel = ui::makeLabel({0, 0, 15, 15}, gfx::Font::systemFont(10), gfx::Color::white(), {},
                                     gfx::TextAlignment::Center);
  content.addSubview(_exchangeCodeLabel);
  _buySellImg = std::make_shared<ui::ImageView>(gfx::Rect{10, (h - 15) / 2, 15, 15});
  _buySellImg->setBackgroundColor(gfx::Color::clear());
  content.addSubview(_buySellImg);
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  addTapGesture();
  _gesture = gesture;
}

std::shared_ptr<ui::Label> WTHKTradeListCell::valueLabel(int column, Slot slot) {
  const double h = kCreationHeight, b = whtlc::columnWidth();
  // The frame starts as the upper slot; Lower changes only y and Single only the height. With h =
  // 44 the lower value starts at 22, and a single one runs from 4 to 48.
  gfx::Rect frame{30 + column * b, 4, b, h / 2};
  if (slot == Slot::Lower) frame.origin.y = h / 2;
  if (slot == Slot::Single) frame.size.height = h;
  auto l = ui::makeLabel(frame, gfx::Font::systemFont(whtlc::kValueSize), gfx::Color::black(), {},
                         column == 0 ? gfx::TextAlignment::Left : gfx::TextAlignment::Right);
  l->setAdjustsFontSizeToFitWidth(true);
  contentView()->addSubview(l);
  // The position in this list is the label's index into texts, so a label made out of turn would
  // show its neighbour's value.
  values_.push_back(l);
  return l;
}

void WTHKTradeListCell::setData(const fnd::Value& record) {
  // Stored as well as displayed, since the cancel button reads data_ when tapped.
  data_ = record;
  const HKTradeMarketType market = HKTradeUtils::getCodeMarketTypeAccordingToStr1003(whtlc::text(record, "1003"));
  _exchangeCodeLabel->setText(HKTradeUtils::marketLogoName(market));
  _exchangeCodeLabel->setBackgroundColor(HKTradeUtils::marketLogoColor(market));
  // Only the exact text "0" is a buy; an empty or missing direction counts as a sell.
  buy_ = whtlc::text(record, "1026") == "0";
  _buySellImg->setImage(TradeArtwork::image(buy_ ? "QVbuy@2x.png" : "QVsell@2x.png"));
  const gfx::Color colour = buy_ ? matrixThemeColor(402) : kSellColor;
  const std::vector<std::string> shown = texts(record);
  // Fitting starts from the full size each time, so a size shrunk for an earlier long name does
  // not stick to a reused row.
  const gfx::Font base = gfx::Font::systemFont(whtlc::kValueSize);
  for (size_t i = 0; i < values_.size(); ++i) {
    auto& label = *values_[i];
    // A label without a matching string is cleared instead of keeping the previous record's text;
    // surplus strings are ignored.
    label.setText(i < shown.size() ? shown[i] : std::string());
    label.setTextColor(colour);
    // The label shrinks a one-line text itself; a name that may take two lines wraps first and
    // then gets the size at which both lines fit the column.
    if (label.numberOfLines() != 1)
      label.setFont(base.withSize(TradeTextFitting::fittingFontSize(label.text(), base, label.bounds().size,
                                                                    static_cast<int>(label.numberOfLines()),
                                                                    label.lineBreakMode())));
  }
}

std::string WTHKTradeListCell::dealQuantity(const fnd::Value& record) {
  // atoll gives 0 for empty text and stops at a decimal point, so "" shows "0" and "-300" shows
  // "300".
  return std::to_string(std::llabs(std::atoll(whtlc::text(record, "1047").c_str())));
}

std::string WTHKTradeListCell::dealAmount(const fnd::Value& record) {
  const std::string given = whtlc::text(record, "1049");
  // A supplied amount is shown untouched, even "0"; only an empty one is computed. The computed
  // sign comes from the price alone, because the quantity is made absolute.
  if (!given.empty()) return given;
  return whtlc::amountOf(std::llabs(std::atoll(whtlc::text(record, "1047").c_str())), whtlc::text(record, "1048"));
}

// ---- the five rows ----

void WTHKTradeCancelCell::loadContentView() {
  WTHKTradeListCell::loadContentView();
  _WithdranalsNameLabel = valueLabel(0, Slot::Upper);
  // Any line count other than 1 sends this label through the wrapping fit in setData.
  _WithdranalsNameLabel->setNumberOfLines(2);
  _WithdranalsTimeLabel = valueLabel(0, Slot::Lower);
  _WithdranalsPriceLabel = valueLabel(1, Slot::Upper);
  _WithdranalsStatusLabel = valueLabel(1, Slot::Lower);
  _WithdranalsAmountLabel = valueLabel(2, Slot::Upper);
  _DealAmountLabel = valueLabel(2, Slot::Lower);

  const double h = kCreationHeight, b = whtlc::columnWidth();
  _WithdranalsOprationButton = ui::Button::buttonWithType(ui::ButtonType::Custom);
  // On a 375-point screen this is x 301.25 and width 68.75, ending 5 points before the right edge.
  _WithdranalsOprationButton->setFrame({30 + 3 * b + 20, 10, b - 15, h - 15});
  _WithdranalsOprationButton->setTitle("撤单");
  _WithdranalsOprationButton->setTitleColor(gfx::Color::white());
  _WithdranalsOprationButton->titleLabel()->setFont(gfx::Font::systemFont(15));
  _WithdranalsOprationButton->setBackgroundImage(whtlc::stretched("QVPurchase_normal@2x.png"));
  _WithdranalsOprationButton->setBackgroundImage(whtlc::stretched("QVPurchase_highlight@2x.png"),
                                                 ui::ControlState::Highlighted);
  _WithdranalsOprationButton->layer()->setBorderWidth(1);
  _WithdranalsOprationButton->layer()->setBorderColor(gfx::Color(0, 0, 1));
  _WithdranalsOprationButton->layer()->setCornerRadius(8);
  // Clips the background image to the rounded corners; without it the square image would show past
  // them.
  _WithdranalsOprationButton->layer()->setMasksToBounds(true);
  _WithdranalsOprationButton->setTag(0);
  _WithdranalsOprationButton->setIdentifier("HKTradeCancelButton");
  // A plain pointer, because the row owns the button and a shared one in its handler would keep
  // the row alive for good. The button must not be fired after its row is gone.
  auto* raw = this;
  _WithdranalsOprationButton->addTarget([raw](ui::Control&, const ui::Event*) { raw->iconAction(); },
                                        ui::ControlEvents::TouchUpInside);
  contentView()->addSubview(_WithdranalsOprationButton);
}

void WTHKTradeCancelCell::iconAction() {
  // Locking keeps the delegate alive during the call; with none set, or one already destroyed, the
  // tap does nothing. The record is passed by reference to the row's own copy, so refilling this
  // row inside the callback changes what the delegate is reading.
  if (auto d = cancelDelegate()) d->positionAction(data_);
}

std::vector<std::string> WTHKTradeCancelCell::texts(const fnd::Value& r) const {
  // Same order as the labels above: name, time, price, status, then the two quantities. 1047 keeps
  // its sign here, unlike on the deal rows.
  return {whtlc::text(r, "1037"), whtlc::text(r, "1039"), whtlc::text(r, "1041"),
          whtlc::status(r),       whtlc::text(r, "1040"), whtlc::text(r, "1047")};
}

void WTHKTradeEntrustCell::loadContentView() {
  WTHKTradeListCell::loadContentView();
  _EntrustNameLabel = valueLabel(0, Slot::Upper);
  _EntrustNameLabel->setNumberOfLines(2);
  _EntrustTimeLabel = valueLabel(0, Slot::Lower);
  _EntrustPriceLabel = valueLabel(1, Slot::Upper);
  _EntrustAveragePriceLabel = valueLabel(1, Slot::Lower);
  _EntrustAmountLabel = valueLabel(2, Slot::Upper);
  _DealAmountLabel = valueLabel(2, Slot::Lower);
  _EntrustStatusLabel = valueLabel(3, Slot::Single);
}

std::vector<std::string> WTHKTradeEntrustCell::texts(const fnd::Value& r) const {
  // whenTag is virtual, so the history row swaps the time for the date without its own layout or
  // list.
  return {whtlc::text(r, "1037"), whtlc::text(r, whenTag()), whtlc::text(r, "1041"), whtlc::text(r, "1134"),
          whtlc::text(r, "1040"), whtlc::text(r, "1047"),    whtlc::status(r)};
}

void WTHKTradeDealCell::loadContentView() {
  WTHKTradeListCell::loadContentView();
  _DealNameLabel = valueLabel(0, Slot::Upper);
  _DealNameLabel->setNumberOfLines(2);
  _DealTimeLabel = valueLabel(0, Slot::Lower);
  _DealPriceLabel = valueLabel(1, Slot::Single);
  _DealAmountLabel = valueLabel(2, Slot::Single);
  _DealAssetsLabel = valueLabel(3, Slot::Single);
}

std::vector<std::string> WTHKTradeDealCell::texts(const fnd::Value& r) const {
  // The price is shown as received, while quantity and amount go through the helpers that drop the
  // quantity's sign.
  return {whtlc::text(r, "1037"), whtlc::text(r, whenTag()), whtlc::text(r, "1048"), dealQuantity(r), dealAmount(r)};
}

// ---- headers ----

void WTHKTradeListHeaderView::loadUIData(const gfx::Rect& frame) {
  setAlpha(1);
  setBackgroundColor(gfx::Color::white());
  // Same formula as the rows but on the header's own width, so titles stand over the values only
  // when the header is as wide as the screen.
  const double b = (frame.width() - 30 - 10) / 4;
  // titles is pure virtual in this class, so this has to run on a finished concrete header, not
  // from a base constructor. Each call adds four more labels, so it is meant to run once per view.
  const auto names = titles();
  for (int k = 0; k < 4; ++k) {
    auto l = ui::makeLabel({30 + k * b, 0, b, frame.height()}, gfx::Font::systemFont(12), whtlc::kHeaderText,
                           names[static_cast<size_t>(k)],
                           k == 0 ? gfx::TextAlignment::Left : gfx::TextAlignment::Right);
    addSubview(l);
  }
}

}  // namespace yrk
