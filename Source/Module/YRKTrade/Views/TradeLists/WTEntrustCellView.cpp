/*
 * Draws the order list's header and its rows from the broker's records. loadContentView creates
 * the labels and the picture, and setData writes into them, so it must have run first. setData
 * picks the field names by the login channel, gathers plain strings, and only then touches the
 * views, so the three channels share one drawing path. Header and row read the same list type,
 * which keeps the first caption and the time column in step as long as both are loaded again after
 * a change.
 */
#include "WTEntrustCellView.h"

#include <cstdlib>

#include "CMMatrixCellView.h"
#include "DLDataManagement+QVListType.h"
#include "DLDataManagement.h"
#include "TradeArtwork.h"
#include "UIKit/Screen.h"
#include "WTDataHelper.h"

namespace yrk {

namespace wt_entrust_cell_view {

constexpr gfx::Color kHeaderText = gfx::Color::fromRGB(163, 163, 163);
constexpr gfx::Color kSell = gfx::Color::fromRGB(0, 0, 255);

std::string text(const fnd::Value& record, const char* key) { return WTDataHelper::recordText(record[key]); }

bool historical() { return DLDataManagement_QVListType::qvListType(DLDataManagement::sharedDLDataManagement()) == 4; }

std::shared_ptr<ui::Label> label(ui::View& into, const gfx::Rect& frame, gfx::TextAlignment alignment, double size) {
  auto l = ui::makeLabel(frame, gfx::Font::systemFont(size), gfx::Color::black(), {}, alignment);
  into.addSubview(l);
  return l;
}

// The name of a status text in `names` (indexed by the number; null: no name).
template <size_t N>
std::string statusName(const std::string& status, const char* const (&names)[N]) {
  if (status.empty()) return "";
  const long number = std::strtol(status.c_str(), nullptr, 10);
  // The limit comes from the array itself, so a longer table needs no change here. With the ten
  // places of getStatus, 9 is the last one looked up; 10, -1 and the null place 5 give the text
  // back.
  if (number < 0 || size_t(number) >= N || !names[number]) return status;
  return names[number];
}

}  // namespace wt_entrust_cell_view

namespace wec = wt_entrust_cell_view;

void WTEntrustHeadView::loadUIData(const gfx::Rect& frame) {
  setAlpha(1);
  setBackgroundColor(gfx::Color::white());
  // At a width of 375 a column is (375 − 30) / 4 = 86.25, so the last caption starts at 278.75 and
  // ends at 365. loadContentView does the same sum with the screen's width, so captions and
  // columns line up only under a header as wide as the screen.
  const double d = (frame.width() - 30) / 4;
  const char* titles[4] = {wec::historical() ? "委托日期" : "委托时间", "价格/均价", "数量/成交", "状态"};
  for (int i = 0; i < 4; ++i) {
    auto l = wec::label(*this, {d * i + 20, 0, d, frame.height()}, i == 0 ? gfx::TextAlignment::Left : gfx::TextAlignment::Right,
                        12);
    l->setTextColor(wec::kHeaderText);
    l->setText(titles[i]);
  }
}

std::string WTEntrustCellView::getStatus(const std::string& status) {
  // The place in the array is the status number, so the order must stay. The null holds place 5
  // and keeps 6 to 9 on their own names.
  static const char* const names[] = {"未报", "待报", "已报", "已报待撤", "部成待撤", nullptr, "已撤", "部成", "已成", "废单"};
  return wec::statusName(status, names);
}

std::string WTEntrustCellView::jzyGetStatus(const std::string& status) {
  // Numbers do not carry over between the two tables: 8 is 部成待撤 here and 已成 in getStatus.
  static const char* const names[] = {"未发送", "已发送", "部分成交", "全部成交", "部成部撤",
                                      "全部撤单", "废单",   "已报待撤", "部成待撤"};
  return wec::statusName(status, names);
}

void WTEntrustCellView::loadContentView() {
  const double b = (ui::Screen::main().bounds().width() - 30) / 4;
  const double h = kCreationHeight;
  auto& content = *contentView();
  _buySellImg = std::make_shared<ui::ImageView>(gfx::Rect{5, (h - 15) / 2, 15, 15});
  _buySellImg->setBackgroundColor(gfx::Color::clear());
  content.addSubview(_buySellImg);
  auto make = [&](const gfx::Rect& frame, gfx::TextAlignment alignment) {
    auto l = wec::label(content, frame, alignment, 13);
    l->setAdjustsFontSizeToFitWidth(true);
    return l;
  };
  _EntrustNameLabel = make({20, 4, b, h / 2}, gfx::TextAlignment::Left);
  _EntrustTimeLabel = make({20, h / 2, b, h / 2}, gfx::TextAlignment::Left);
  _EntrustPriceLabel = make({b + 20, 4, b, h / 2}, gfx::TextAlignment::Right);
  _EntrustAveragePriceLabel = make({b + 20, h / 2, b, h / 2}, gfx::TextAlignment::Right);
  _EntrustAmountLabel = make({2 * b + 20, 4, b, h / 2}, gfx::TextAlignment::Right);
  _DealAmountLabel = make({2 * b + 20, h / 2, b, h / 2}, gfx::TextAlignment::Right);
  _EntrustStatusLabel = make({3 * b + 20, 4, b, h}, gfx::TextAlignment::Right);
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  addTapGesture();
}

void WTEntrustCellView::setData(const fnd::Value& record) {
  data_ = record;
  const int32_t channel = DLDataManagement::sharedDLDataManagement().YunLoginType();
  const bool dates = wec::historical();
  std::string name, when, price, average, quantity, dealt, status;
  if (channel == 1) {
    buy_ = wec::text(record, "entrust_bs") == "1";
    name = wec::text(record, "stock_name");
    when = dates ? wec::text(record, "entrust_date") : WTDataHelper::initTimeFormat(wec::text(record, "entrust_time"));
    price = wec::text(record, "entrust_price");
    average = wec::text(record, "business_price");
    quantity = wec::text(record, "entrust_amount");
    dealt = wec::text(record, "business_amount");
    status = getStatus(wec::text(record, "entrust_status"));
  } else if (channel == 2) {
    const std::string id = wec::text(record, "TRD_ID");
    // The emptiness test must come first, because back() on an empty string is undefined. A record
    // without the field counts as a sell.
    buy_ = !id.empty() && id.back() == 'B';
    name = wec::text(record, "SECU_NAME");
    when = dates ? wec::text(record, "ORDER_DATE") : WTDataHelper::initTimeFormat(wec::text(record, "ORDER_TIME"));
    price = wec::text(record, "PRICE");
    average = wec::text(record, "MATCHED_PRICE");
    quantity = wec::text(record, "QTY");
    dealt = wec::text(record, "MATCHED_QTY");
    status = jzyGetStatus(wec::text(record, "DCL_FLAG"));
  } else {
    buy_ = wec::text(record, "1026") == "0";
    name = wec::text(record, "1037");
    // Neither field goes through initTimeFormat, so 93005 stays 93005 here, while the other
    // channels show 9:30:05.
    when = wec::text(record, dates ? "1038" : "1039");
    price = wec::text(record, "1041");
    average = wec::text(record, "1048");
    quantity = wec::text(record, "1040");
    dealt = wec::text(record, "1047");
    status = wec::text(record, "1043");
  }
  const gfx::Color colour = buy_ ? matrixThemeColor(402) : wec::kSell;
  _buySellImg->setImage(TradeArtwork::image(buy_ ? "QVbuy@2x.png" : "QVsell@2x.png"));
  const std::pair<std::shared_ptr<ui::Label>, std::string> values[] = {
      {_EntrustNameLabel, name},   {_EntrustTimeLabel, when},   {_EntrustPriceLabel, price},
      {_EntrustAveragePriceLabel, average}, {_EntrustAmountLabel, quantity}, {_DealAmountLabel, dealt},
      {_EntrustStatusLabel, status}};
  // Every label is written each time, with an empty text for a field the record lacks, so a reused
  // row keeps nothing of its previous record.
  for (const auto& [l, value] : values) {
    l->setText(value);
    l->setTextColor(colour);
  }
}

}  // namespace yrk
