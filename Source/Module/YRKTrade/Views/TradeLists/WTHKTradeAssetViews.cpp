/*
 * Lays out titled values in a table two items wide, and shows holding records under a header of
 * four columns. The table's values are pulled: items are added first, then reloadData asks the
 * data source for each by its identifier. A holding cell is pushed its record through setData,
 * which writes into labels that loadContentView must already have made. Header and cell repeat the
 * same column arithmetic, one from its frame and the other from the screen width, so they line up
 * when the header is as wide as the screen.
 */
#include "WTHKTradeAssetViews.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "CMMatrixCellView.h"
#include "HKTradeAssets.h"
#include "HKTradeUtils.h"
#include "UIKit/Screen.h"
#include "WTDataHelper.h"

namespace yrk {

namespace wt_hk_trade_asset_views {

constexpr gfx::Color kTitleColor = gfx::Color(0.45, 0.61, 0.98);
constexpr gfx::Color kHeaderText = gfx::Color::fromRGB(163, 163, 163);

std::string text(const fnd::Value& record, const char* tag) { return WTDataHelper::recordText(record[tag]); }

// The 35 points are 25 on the left, where the logo stands, and 10 on the right. A 375 wide screen
// gives 85 per column, starting at 25, 110, 195 and 280 and ending at 365.
double quarter() { return (ui::Screen::main().bounds().width() - 35) / 4; }

}  // namespace wt_hk_trade_asset_views

namespace whtav = wt_hk_trade_asset_views;

WTHKTradeAssetsItem::WTHKTradeAssetsItem(const gfx::Rect& frame) : ui::View(frame) {
  titleLabel_ = ui::makeLabel({}, gfx::Font::systemFont(14), whtav::kTitleColor, {}, gfx::TextAlignment::Center);
  titleLabel_->setAdjustsFontSizeToFitWidth(true);
  valueLabel_ = ui::makeLabel({}, gfx::Font::systemFont(13), gfx::Color::black(), {}, gfx::TextAlignment::Left);
  valueLabel_->setAdjustsFontSizeToFitWidth(true);
  addSubview(titleLabel_);
  addSubview(valueLabel_);
  // The base constructor took the frame before the labels existed; this call places them.
  setFrame(frame);
}

void WTHKTradeAssetsItem::setFrame(const gfx::Rect& frame) {
  ui::View::setFrame(frame);
  // Guards a call that comes before the labels are made.
  if (!titleLabel_) return;
  const double w = frame.width(), h = frame.height();
  titleLabel_->setFrame({0, 0, w * 2 / 5, h});
  valueLabel_->setFrame({w * 2 / 5, 0, w * 3 / 5, h});
}

// No title keeps the text shown so far; an empty string clears it.
void WTHKTradeAssetsItem::setTitle(const std::optional<std::string>& title) {
  if (title) titleLabel_->setText(*title);
}

// The same rule lets a data source answer nothing for an item and leave its old value standing.
void WTHKTradeAssetsItem::setValue(const std::optional<std::string>& value) {
  if (value) valueLabel_->setText(*value);
}

WTHKTradeAssetsTable::WTHKTradeAssetsTable(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::fromRGB(240, 240, 240));
}

// Replaces the item's frame with the next free place, filled left to right and then down: the
// third item (n = 2) goes to column 0 of row 1. The width is half the screen, not half the table,
// rounded down to whole points (375 gives 187).
void WTHKTradeAssetsTable::addItem(const std::shared_ptr<WTHKTradeAssetsItem>& item) {
  if (!item) return;
  const double b = std::floor(ui::Screen::main().bounds().width() / 2);
  const size_t n = items_.size();
  item->setFrame({static_cast<double>(n % 2) * b, static_cast<double>(n / 2) * kItemHeight, b, kItemHeight});
  items_.push_back(item);
  addSubview(item);
}

// Items leave the view before the list is emptied, since the list is how they are found. The next
// item added starts at the top left again.
void WTHKTradeAssetsTable::removeAllAssetsItems() {
  for (const auto& item : items_) item->removeFromSuperview();
  items_.clear();
}

void WTHKTradeAssetsTable::reloadData() {
  auto source = dataSource_.lock();
  // The source is held weakly; once it is gone, the values shown stay as they are.
  if (!source) return;
  for (const auto& item : items_) item->setValue(source->assetsTableValueOfIdentifier(*this, item->identifier()));
}

void WTHKTradeAssetHeaderView::loadUIData(const gfx::Rect& frame) {
  setOpaque(true);
  setBackgroundColor(gfx::Color::white());
  const double q = (frame.width() - 35) / 4;
  // Each title with a slash names the upper and the lower label of its column in the cell.
  const char* titles[] = {"名称/市值", "盈亏/盈亏比例", "持仓/可用", "成本"};
  for (int k = 0; k < 4; ++k)
    addSubview(ui::makeLabel({25 + k * q, 0, q, frame.height()}, gfx::Font::systemFont(11), whtav::kHeaderText,
                             titles[k], k == 0 ? gfx::TextAlignment::Left : gfx::TextAlignment::Right));
}

void WTHKTradeAssetCell::loadContentView() {
  const double h = kCreationHeight, q = whtav::quarter();
  auto& content = *contentView();
  logoLabel = ui::makeLabel({5, (h - 15) / 2, 15, 15}, gfx::Font::systemFont(10), gfx::Color::white(), {},
                            gfx::TextAlignment::Center);
  content.addSubview(logoLabel);
  auto make = [&](const gfx::Rect& frame, gfx::TextAlignment alignment) {
    auto l = ui::makeLabel(frame, gfx::Font::systemFont(13), gfx::Color::black(), {}, alignment);
    l->setAdjustsFontSizeToFitWidth(true);
    content.addSubview(l);
    return l;
  };
  using A = gfx::TextAlignment;
  nameLabel = make({25, 4, q, h / 2}, A::Left);
  nameLabel->setNumberOfLines(2);
  marketValueLabel = make({25, h / 2, q, h / 2}, A::Left);
  waningLabel = make({25 + q, 4, q, h / 2}, A::Right);
  // One label under two names: text or colour set through either shows in both.
  ratioLabel = yieldsLabel = make({25 + q, h / 2, q, h / 2}, A::Right);
  positionLabel = make({25 + 2 * q, 4, q, h / 2}, A::Right);
  usableLabel = make({25 + 2 * q, h / 2, q, h / 2}, A::Right);
  costLabel = make({25 + 3 * q, 4, q, h}, A::Right);
  setBackgroundColor(gfx::Color::white());
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  addTapGesture();
}

void WTHKTradeAssetCell::setData(const fnd::Value& record) {
  data_ = record;
  const HKTradeMarketType market = HKTradeUtils::getCodeMarketTypeAccordingToStr1003(whtav::text(record, "1003"));
  logoLabel->setText(HKTradeUtils::marketLogoName(market));
  logoLabel->setBackgroundColor(HKTradeUtils::marketLogoColor(market));
  std::string value = whtav::text(record, "1065");
  // Without a market value, it is worked out as gain plus holding times cost: 100 + 200 × 5.5
  // shows "1200.00". Fields that are not numbers count as 0, so a record with none of them shows
  // "0.00". The result is only displayed; data_ keeps the record as it came.
  if (value.empty()) {
    const float computed = std::strtof(whtav::text(record, "1064").c_str(), nullptr) +
                           std::strtof(whtav::text(record, "1060").c_str(), nullptr) *
                               std::strtof(whtav::text(record, "1062").c_str(), nullptr);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(computed));
    value = buf;
  }
  const std::string gain = whtav::text(record, "1064");
  // The gain's sign colours the whole row: the theme colour above 0, blue below, black otherwise.
  const int sign = HKTradeAssets::gainSign(gain);
  const gfx::Color colour = sign > 0 ? matrixThemeColor(402) : sign < 0 ? gfx::Color(0, 0, 1) : gfx::Color::black();
  const std::pair<std::shared_ptr<ui::Label>, std::string> values[] = {
      {nameLabel, whtav::text(record, "1037")},     {marketValueLabel, value},
      {waningLabel, gain},                          {ratioLabel, whtav::text(record, "1320")},
      {positionLabel, whtav::text(record, "1060")}, {usableLabel, whtav::text(record, "1061")},
      {costLabel, whtav::text(record, "1062")}};
  // Every label gets both text and colour each time, so a cell given another record keeps nothing
  // of the previous one.
  for (const auto& [label, shown] : values) {
    label->setText(shown);
    label->setTextColor(colour);
  }
}

}  // namespace yrk
