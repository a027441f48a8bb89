/*
 * Builds the header and rows of a deal list and fills each row from a record whose keys depend on
 * the broker channel. The header picks its first title when it is built, while a row reads the
 * channel and list type anew at each setData, so both settings must be in place before either
 * call. A row's labels are made once in loadContentView, which has to run before setData. Filling
 * first maps the channel's keys to five common texts, then works out quantity and amount, and only
 * then touches the views.
 */
#include "WTDealCellView.h"

#include <cstdio>
#include <cstdint>
#include <cstdlib>

#include "CMMatrixCellView.h"
#include "DLDataManagement+QVListType.h"
#include "DLDataManagement.h"
#include "Foundation/NumberText.h"
#include "TradeArtwork.h"
#include "UIKit/Screen.h"
#include "WTDataHelper.h"

namespace yrk {

namespace wt_deal_cell_view {

constexpr gfx::Color kHeaderText = gfx::Color::fromRGB(163, 163, 163);
constexpr gfx::Color kBlue = gfx::Color::fromRGB(53, 114, 241);

// A key the record lacks comes back as empty text, so callers compare and show it without a null
// check.
std::string text(const fnd::Value& record, const char* key) { return WTDataHelper::recordText(record[key]); }

// Read from the shared manager at each call and never kept: a header built before the type changes
// keeps its old title until it is built again.
bool earlierDays() { return DLDataManagement_QVListType::qvListType(DLDataManagement::sharedDLDataManagement()) == 6; }

std::shared_ptr<ui::Label> label(ui::View& into, const gfx::Rect& frame, gfx::TextAlignment alignment, double size) {
  auto l = ui::makeLabel(frame, gfx::Font::systemFont(size), gfx::Color::black(), {}, alignment);
  into.addSubview(l);
  return l;
}

}  // namespace wt_deal_cell_view

namespace wdc = wt_deal_cell_view;

void WTDealHeadView::loadUIData(const gfx::Rect& frame) {
  setBackgroundColor(gfx::Color::white());
  setAlpha(1);
  // At width 375 a column is 86.25 wide; the columns start at 20, 106.25, 192.5 and 278.75, and
  // the last ends at 365, 10 short of the edge.
  const double d = (frame.width() - 30) / 4;
  const char* titles[4] = {wdc::earlierDays() ? "成交日期" : "成交时间", "成交价", "成交量", "成交金额"};
  for (int i = 0; i < 4; ++i) {
    auto l = wdc::label(*this, {d * i + 20, 0, d, frame.height()}, i == 0 ? gfx::TextAlignment::Left : gfx::TextAlignment::Right,
                        12);
    l->setTextColor(wdc::kHeaderText);
    l->setText(titles[i]);
  }
}

void WTDealCellView::loadContentView() {
  // Columns come from the screen, not from the cell's own width, so they line up with the header
  // only when the header's frame is as wide as the screen. Keep this formula in step with
  // loadUIData.
  const double d = (ui::Screen::main().bounds().width() - 30) / 4;
  const double h = kCreationHeight;
  auto& content = *contentView();
  // The picture covers x 5 to 20 and so ends exactly where the first text column begins.
  _buySellImg = std::make_shared<ui::ImageView>(gfx::Rect{5, (h - 15) / 2, 15, 15});
  content.addSubview(_buySellImg);
  auto make = [&](const gfx::Rect& frame, gfx::TextAlignment alignment) {
    auto l = wdc::label(content, frame, alignment, 13);
    l->setAdjustsFontSizeToFitWidth(true);
    return l;
  };
  _DealNameLabel = make({20, 4, d, h / 2}, gfx::TextAlignment::Left);
  _DealTimeLabel = make({20, h / 2, d, h / 2}, gfx::TextAlignment::Left);
  _DealPriceLabel = make({d + 20, 4, d, h}, gfx::TextAlignment::Right);
  _DealAmountLabel = make({2 * d + 20, 4, d, h}, gfx::TextAlignment::Right);
  _DealAssetsLabel = make({3 * d + 20, 4, d, h}, gfx::TextAlignment::Right);
  // Selection by the table shows no highlight; the tap gesture added next handles touches on the
  // row.
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  addTapGesture();
}

void WTDealCellView::setData(const fnd::Value& record) {
  data_ = record;
  const int32_t channel = DLDataManagement::sharedDLDataManagement().YunLoginType();
  const bool days = wdc::earlierDays();
  std::string name, when, price, quantity, amount;
  // Kept apart from buy_ because the two are not always opposites: on channel 2 an id such as "0X"
  // is neither, which gives the sell picture in theme colour 402.
  bool blue = false;
  if (channel == 1) {
    buy_ = wdc::text(record, "entrust_bs") == "1";
    blue = !buy_;
    name = wdc::text(record, "stock_name");
    // "93005" becomes "9:30:05"; dates are shown as they arrive.
    when = days ? wdc::text(record, "init_date") : WTDataHelper::initTimeFormat(wdc::text(record, "business_time"));
    price = wdc::text(record, "business_price");
    quantity = wdc::text(record, days ? "occur_amount" : "business_amount");
    amount = wdc::text(record, "business_balance");
  } else if (channel == 2) {
    const std::string id = wdc::text(record, "TRD_ID");
    buy_ = !id.empty() && id.back() == 'B';
    blue = !id.empty() && id.back() == 'S';
    name = wdc::text(record, "SECU_NAME");
    when = days ? wdc::text(record, "MATCHED_DATE") : WTDataHelper::initTimeFormat(wdc::text(record, "MATCHED_TIME"));
    price = wdc::text(record, "MATCHED_PRICE");
    quantity = wdc::text(record, "MATCHED_QTY");
    amount = wdc::text(record, "MATCHED_AMT");
  } else {
    buy_ = wdc::text(record, "1026") == "0";
    blue = !buy_;
    name = wdc::text(record, "1037");
    // Unlike the other two channels, the time is not reformatted here: "93005" is shown as it
    // stands.
    when = wdc::text(record, days ? "1045" : "1046");
    price = wdc::text(record, "1048");
    quantity = wdc::text(record, "1047");
    amount = wdc::text(record, "1049");
  }
  // The whole number read leniently (clamped, never wrapped), without its sign.
  const int64_t read = fnd::text::longLongValue(quantity);
  // The smallest 64-bit value has no positive counterpart and negating it would overflow, so it
  // becomes the largest one instead.
  const int64_t whole = read == INT64_MIN ? INT64_MAX : (read < 0 ? -read : read);
  if (channel != 1 && channel != 2 && amount.empty()) {
    char buffer[64];
    // "-200" at "8.50" gives 200 × 8.5 = "1700.00", and an empty price reads as 0 and gives
    // "0.00". The largest finite result, about 3.1e57, takes 61 characters, so 64 bytes are
    // enough.
    std::snprintf(buffer, sizeof buffer, "%0.2f", double(whole) * double(std::strtof(price.c_str(), nullptr)));
    amount = buffer;
  }
  const gfx::Color colour = blue ? wdc::kBlue : matrixThemeColor(402);
  _buySellImg->setImage(TradeArtwork::image(buy_ ? "QVbuy@2x.png" : "QVsell@2x.png"));
  const std::pair<std::shared_ptr<ui::Label>, std::string> values[] = {{_DealNameLabel, name},
                                                                       {_DealTimeLabel, when},
                                                                       {_DealPriceLabel, price},
                                                                       {_DealAmountLabel, std::to_string(whole)},
                                                                       {_DealAssetsLabel, amount}};
  // Every label is written each time, even with empty text, so a reused row keeps nothing of its
  // previous record.
  for (const auto& [l, value] : values) {
    l->setText(value);
    l->setTextColor(colour);
  }
}

}  // namespace yrk
