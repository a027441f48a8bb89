/*
 * Turns a security's day figures into label and value rows and draws them as an evenly spaced
 * grid. New data is stored by the base class and followed by a redraw; drawRect then asks the
 * virtual rows(), separatorLines() and gridRowCount(), so the subclasses change the content
 * without drawing text themselves. Without a usable model the rows are built from an empty one, so
 * each panel keeps its row count. The Hong Kong panel also lays an advertisement subview over the
 * bottom of the grid and, as its delegate, keeps the flag that each drawing pass turns into the
 * subview's hidden state.
 */
#include "CMMinuteRightXiangView.h"

#include <cstdio>

#include "Graphics/Context.h"
#include "NumberFormat.h"

namespace yrk {

namespace CMMinuteRightXiangView_detail {

namespace NF = NumberFormat;
using Row = CMMinuteRightXiangRow;


std::string price(float value, int precision) { return NF::format_stringNoZeroWithFloatValuePrecision(value, precision); }

// The colour comes from comparing the value with the previous close, while the text depends on the
// value alone. A limit price of 0 against a close of 10 therefore reads "--" but still takes the
// colour of a falling price. The empty last field leaves the value in the panel's font.
Row priceRow(const char* label, float value, const YRKDrawingStockDetailModel& m) {
  return {label, price(value, m.precesion()), CMMinuteRightColors::priceColorID(value, m.lastClose()), {}};
}

std::string amplitude(const YRKDrawingStockDetailModel& m) {
  return NF::format_stringForAmplitudeWithHigh(m.high(), m.low(), m.lastClose());
}

std::string exchange(const YRKDrawingStockDetailModel& m) {
  return NF::format_stringForExchangeWithVolume(m.volume(), m.circulationVolume());
}

// Rows the stock and the foreign panels share.
Row lastCloseRow(const YRKDrawingStockDetailModel& m) { return {"昨收", price(m.lastClose(), m.precesion()), 412, {}}; }
Row averageRow(const YRKDrawingStockDetailModel& m) { return {"均价", price(m.average(), m.precesion()), 40404, {}}; }
Row amplitudeRow(const YRKDrawingStockDetailModel& m) { return {"振幅", amplitude(m), 40404, {}}; }
Row exchangeRow(const YRKDrawingStockDetailModel& m) { return {"换手", exchange(m), 40311, {}}; }
Row turnoverRow(const YRKDrawingStockDetailModel& m) { return {"金额", NF::format_stringWithAmount(m.turnover()), 40303, {}}; }
Row ratioRow(const YRKDrawingStockDetailModel& m) { return {"量比", price(m.ratio(), 2), 40404, {}}; }
Row innerRow(const YRKDrawingStockDetailModel& m) { return {"内盘", NF::format_stringNoUnitWithVolume(m.sell()), 407, {}}; }
Row outerRow(const YRKDrawingStockDetailModel& m) { return {"外盘", NF::format_stringNoUnitWithVolume(m.buy()), 404, {}}; }

}  // namespace CMMinuteRightXiangView_detail

CMMinuteRightXiangView::CMMinuteRightXiangView(const gfx::Rect& frame) : CMBaseMinuteRightView(frame) {
  setViewTag(kCMMinuteRightViewTagXiang);
}

void CMMinuteRightXiangView::setDataXiang(std::shared_ptr<YRKDrawingStockDetailModel> data) {
  CMBaseMinuteRightView::setDataXiang(std::move(data));
  // The base class must hold the new model before this, because drawing reads it back through
  // dataXiang().
  redraw();
}

std::vector<CMMinuteRightXiangRow> CMMinuteRightXiangView::rows() const {
  namespace d = CMMinuteRightXiangView_detail;
  // Shared by all panels without data and never written to; the formatters turn its zero prices
  // into placeholders, so callers need no null check.
  static const YRKDrawingStockDetailModel kEmpty;
  const YRKDrawingStockDetailModel& m = dataXiang() ? *dataXiang() : kEmpty;
  return {
      d::priceRow("今开", m.open(), m), d::lastCloseRow(m), d::priceRow("最高", m.high(), m),
      d::priceRow("最低", m.low(), m), d::priceRow("涨停", m.upStopPrice(), m), d::priceRow("跌停", m.downStopPrice(), m),
      d::averageRow(m), d::amplitudeRow(m), d::exchangeRow(m), d::turnoverRow(m), d::ratioRow(m), d::innerRow(m),
      d::outerRow(m),
  };
}

std::vector<CMMinuteRightXiangRow> CMMinuteRightXiangAbroadView::rows() const {
  namespace d = CMMinuteRightXiangView_detail;
  namespace NF = NumberFormat;
  static const YRKDrawingStockDetailModel kEmpty;
  const YRKDrawingStockDetailModel& m = dataXiang() ? *dataXiang() : kEmpty;
  return {
      d::priceRow("今开", m.open(), m),
      d::lastCloseRow(m),
      d::averageRow(m),
      d::amplitudeRow(m),
      d::exchangeRow(m),
      {"现手", NF::format_stringWithVolume(m.curVolume()), 40406, {}},
      {"总手", NF::format_stringWithVolume(m.volume()), 40406, {}},
      d::turnoverRow(m),
      d::ratioRow(m),
      d::innerRow(m),
      d::outerRow(m),
  };
}

std::vector<CMMinuteRightXiangRow> CMMinuteRightXiangOptionView::rows() const {
  namespace d = CMMinuteRightXiangView_detail;
  namespace NF = NumberFormat;
  static const YRKDrawingFuturesModel kEmpty;
  // The cast gives null both for no data and for a plain stock model, and either case falls back
  // to the empty futures model instead of showing a stock's figures under futures labels.
  const auto futures = std::dynamic_pointer_cast<YRKDrawingFuturesModel>(dataXiang());
  const YRKDrawingFuturesModel& m = futures ? *futures : kEmpty;
  // An increment of 0 is a real figure once there is a price: price 5 with increment 0 shows "0",
  // and only 0 with a price of 0 shows the placeholder. Negative values keep their sign, as in
  // "-20".
  const std::string increment =
      m.increment() == 0 && m.price() == 0 ? std::string(NF::kPlaceholder) : std::to_string(m.increment());
  return {
      d::priceRow("今开", m.open(), m),
      {"昨结", d::price(m.lastSettlement(), m.precesion()), 412, {}},
      {"结算", d::price(m.settlement(), m.precesion()), 412, {}},
      d::averageRow(m),
      d::priceRow("涨停", m.upStopPrice(), m),
      d::priceRow("跌停", m.downStopPrice(), m),
      {"持仓", NF::format_stringNoUnitWithVolume(m.holdVolume()), 412, {}},
      {"增仓", increment, 412, {}},
      {"行权日", std::to_string(m.executeDay()), 12, 12.0},
      {"行权价", d::price(m.executePrice(), m.precesion()), 12, {}},
      d::ratioRow(m),
      d::innerRow(m),
      d::outerRow(m),
      {"总手", NF::format_stringWithVolume(m.volume()), 40303, {}},
      {"总额", NF::format_stringWithAmount(m.turnover()), 40303, {}},
  };
}

void CMMinuteRightXiangView::drawRect(gfx::Context& ctx, const gfx::Rect& rect) {
  using namespace CMMinuteRightColors;
  ctx.save();
  const double minX = rect.minX(), minY = rect.minY(), W = rect.width();
  // The height is divided by the grid's row count, not by rows().size(). The foreign panel has 11
  // rows in a grid of 13, so at height 260 each row is 20 high and the lowest 40 points stay free.
  const double r = rect.height() / gridRowCount();
  // With 13 rows the larger font needs a height of at least 234 (13 * 18), with 15 rows at least
  // 270.
  const double size = r < 18 ? 10 : 15;
  const gfx::Font font = gfx::Font::systemFont(size);
  const auto lines = separatorLines();
  if (!lines.empty()) {
    ctx.setStrokeColor(color(kSeparatorColorID));
    ctx.setLineWidth(1);
    ctx.beginPath();
    for (int32_t n : lines) {
      // Line n lies on the lower edge of the nth row counted from 1: with r = 20, n = 11 gives
      // minY + 220. All lines go into one path, stroked once after the loop.
      ctx.moveTo(minX, minY + n * r);
      ctx.lineTo(minX + W, minY + n * r);
    }
    ctx.strokePath();
  }
  const auto all = rows();
  for (size_t i = 0; i < all.size(); ++i) {
    const auto& row = all[i];
    // Label and value share this cell and are aligned to opposite sides of it, with 3 points of
    // margin left and right.
    const gfx::Rect cell{minX + 3, minY + 1 + double(i) * r, W - 6, r};
    CMMinuteRightText::draw(ctx, row.label, cell, font, color(kLabelColorID), gfx::TextAlignment::Left);
    // A row's own size replaces the font of its value only; the label keeps the grid's font, and
    // the size does not follow the row height.
    const gfx::Font valueFont = row.valueFontSize ? gfx::Font::systemFont(*row.valueFontSize) : font;
    CMMinuteRightText::draw(ctx, row.value, cell, valueFont, color(row.colorID), gfx::TextAlignment::Right);
  }
  ctx.restore();
}

// Only this override creates the advertisement view. A frame passed to the constructor does not
// reach it, since virtual calls made while a base class is being constructed do not arrive in a
// derived class; the owner has to call setFrame on the finished object.
void CMMinuteRightXiangHKView::setFrame(const gfx::Rect& frame) {
  CMMinuteRightXiangAbroadView::setFrame(frame);
  // An empty frame leaves the advertisement view and its last frame as they were, or still absent.
  if (frame.isEmpty()) return;
  // The 13 has to agree with gridRowCount(), or the strip no longer covers the two rows below the
  // separator. At height 390, r is 30 and the strip is at y = 330, 60 high, in the panel's own
  // coordinates.
  const double r = frame.height() / 13;
  const gfx::Rect adFrame{0, 11 * r, frame.width(), 2 * r};
  adFrame_ = adFrame;
  // Later frames move the existing view, so its configuration and any advertisement already loaded
  // survive a change of layout.
  if (adView_) {
    adView_->setFrame(adFrame);
    adView_->sizeToFit();
    return;
  }
  adView_ = yrk::AdvertisementView::viewWithFrame(adFrame, AdvertisementConfig::initWithPcode(kAdvertisementSlot));
  adView_->setTextFont(gfx::Font::boldSystemFont(16));
  adView_->setTextColor(gfx::Color::fromRGB(244, 206, 27));
  adView_->setBackgroundColor(gfx::Color::fromRGB(192, 54, 17));
  adView_->setDelegate(std::static_pointer_cast<AdvertisementViewDelegate>(sharedAs<CMMinuteRightXiangHKView>()));
  addSubview(adView_);
}

void CMMinuteRightXiangHKView::drawRect(gfx::Context& ctx, const gfx::Rect& rect) {
  // Visibility is settled here rather than in the delegate calls, because it also depends on the
  // orientation. A change of the flag therefore shows only after the next drawing, which is why
  // both callbacks below request one.
  if (adView_) adView_->setHidden(!isAdShow_ || horizon());
  CMMinuteRightXiangAbroadView::drawRect(ctx, rect);
}

void CMMinuteRightXiangHKView::AdvertisementViewWillShow(yrk::AdvertisementView& view) {
  // A hidden advertisement gives up its frame; it takes its place again.
  view.setFrame(adFrame_);
  isAdShow_ = true;
  setNeedsDisplay();
}

void CMMinuteRightXiangHKView::AdvertisementViewWillHide(yrk::AdvertisementView&) {
  isAdShow_ = false;
  setNeedsDisplay();
}

void CMMinuteRightXiangHKView::AdvertisementViewDidShow(yrk::AdvertisementView& view) {
  const auto& labels = view.labels();
  // There may be no label, or an empty first entry; then there is no text to convert.
  if (labels.empty() || !labels.front()) return;
  std::string text = labels.front()->text();
  // Two characters become one, so the search goes on at at + 1, directly behind the new line
  // break. In "a\\nb" as written in source, the pair at index 1 is replaced and the search resumes
  // at "b".
  for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
  labels.front()->setText(text);
}

}  // namespace yrk
