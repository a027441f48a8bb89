/*
 * Turns the item under a chart's cursor into a list of positioned, coloured texts and paints that
 * list. Each textsForRect builds its list afresh from data_ and the given rectangle and returns an
 * empty one without data; the common drawRectWithContext then clips and draws entry by entry, and
 * shownText joins the same list. The helpers in the detail namespace hold what several panels
 * share: formatted K-line values, label/value cells and the row of volume averages. Settings such
 * as tecType_, cycleType_ and avarage_ are read while the list is built, and their setters ask for
 * no repaint, so a change shows at the next paint.
 */
#include "CMChartFloatPanels.h"

#include <algorithm>
#include <cstdio>

#include "Foundation/Text.h"
#include "Graphics/Context.h"
#include "NSString+Util.h"
#include "NumberFormat.h"
#include "YRKAppContext.h"
#include "YRKTecIndexCycles.h"

namespace yrk {

namespace CMChartFloatPanels_detail {

namespace N = NumberFormat;

constexpr uint32_t kLabelColorID = 40516;
constexpr uint32_t kTimeColorID = 40314;
constexpr uint32_t kVolumeColorID = 40303;
constexpr uint32_t kExchangeColorID = 40404;
// First of a run of consecutive ids: volumeAverages adds the cycle's index, so the third average
// takes 40523. The theme needs an id for each cycle, or that text falls back to white.
constexpr uint32_t kFirstVolMAColorID = 40521;

std::string fmt(const char* format, const std::string& value) { return fnd::format(format, value); }

// The K-line cursor's values.
struct KLineValues {
  std::string date, open, high, low, close, volume, amount, change, exchange;
  // 15 is also the id for "equal to the reference", so values without a model are coloured as
  // unchanged.
  uint32_t openColor = 15, highColor = 15, lowColor = 15, closeColor = 15;
};

KLineValues klineValues(const YRKDrawingKLineFloatPanelModel& d) {
  KLineValues v;
  const YRKDrawingItemModel* m = d.model().get();
  // The panels check data_ but not the item inside it. Without an item they still paint their
  // labels, next to empty values.
  if (!m) return v;
  const int p = d.precision();
  v.date = d.dateStr();
  v.open = N::format_stringNoZeroWithFloatValuePrecision(m->open(), p);
  v.high = N::format_stringNoZeroWithFloatValuePrecision(m->high(), p);
  v.low = N::format_stringNoZeroWithFloatValuePrecision(m->low(), p);
  v.close = N::format_stringNoZeroWithFloatValuePrecision(m->close(), p);
  // All four prices are compared with the last close, not with the open. With a last close of
  // 10.00, an open of 10.20 gets 402 and a low of 9.90 gets 408.
  v.openColor = CMRiseFallColorID(m->open(), d.lastClose());
  v.highColor = CMRiseFallColorID(m->high(), d.lastClose());
  v.lowColor = CMRiseFallColorID(m->low(), d.lastClose());
  v.closeColor = CMRiseFallColorID(m->close(), d.lastClose());
  v.volume = N::format_stringWithVolume(m->volume());
  v.amount = N::format_stringWithAmount(m->turnover());
  v.change = N::format_stringForPriceChangePercentWithPrice(m->close(), d.lastClose(), 7, p);
  v.exchange = fmt("%@%%", N::format_stringForExchangeWithVolume(int(m->volume()), d.circulationVolume()));
  return v;
}

// A label left and a value right in the same cell.
void pair(CMFloatPanelTexts& out, const std::string& label, uint32_t labelColor, const std::string& value,
          uint32_t valueColor, const gfx::Rect& cell) {
  // Both texts get the same full cell and are kept apart by alignment alone, so the cell has to be
  // wide enough for the two together.
  out.emplace_back(label, cell, labelColor);
  out.emplace_back(value, cell, valueColor, true);
}

// The volume averages of the "VOLMA" cycles: "MA " at captionX, then cells from x0, four a row.
void volumeAverages(CMFloatPanelTexts& out, const YRKDrawingItemModel& item, const gfx::Rect& rect, double captionX,
                    double x0, double cellWidth, size_t perRow) {
  const std::vector<std::string> cycles = YRKTecIndexCycles::cyclesForKey("VOLMA");
  const size_t n = cycles.size();
  if (n == 0) return;
  // The threshold of five goes with a perRow of 4, which both callers pass: the fifth average
  // starts a second row. A change to one needs a change to the other.
  const double rowHeight = n >= 5 ? rect.height() / 2 : rect.height();
  out.push_back({"MA ", {rect.x() + captionX, rect.y(), 20, rowHeight}, kFirstVolMAColorID});
  for (size_t i = 0; i < n; ++i) {
    // With six cycles in a rectangle 30 high, rows are 15 high and i = 5 lands in row 1, column 1,
    // with colour id 40526.
    const size_t row = i / perRow, col = i % perRow;
    // The cycle text is part of the lookup key: cycle "5" reads the average stored as "VolMA5".
    const std::string value = N::format_stringWithVolume(item.volumeMAWithCycleStr("VolMA" + cycles[i]));
    out.push_back({cycles[i] + ":" + value,
                   {rect.x() + x0 + double(col) * cellWidth, rect.y() + double(row) * rowHeight, cellWidth, rowHeight},
                   kFirstVolMAColorID + uint32_t(i)});
  }
}

}  // namespace CMChartFloatPanels_detail

using namespace CMChartFloatPanels_detail;

uint32_t CMRiseFallColorID(float value, float reference) {
  // Compares the raw floats, so a difference too small to show at the printed precision still
  // colours the text. If either value is NaN both comparisons fail and the result is 15.
  return value > reference ? 402 : value < reference ? 408 : 15;
}

// Code 6 has no entry and ends in the default like any unknown code. The indicator panel then
// paints an empty caption and leaves its place blank.
std::string CMKLineCycleCaption(int cycleType) {
  switch (cycleType) {
    case 1: return "1分钟";
    case 2: return "5分钟";
    case 3: return "15分钟";
    case 4: return "30分钟";
    case 5: return "60分钟";
    case 7: return "日K线";
    case 8: return "周K线";
    case 9: return "月K线";
    default: return "";
  }
}

// --- Common paint

void CMFloatPanelTextsView::drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) {
  const gfx::Font font = panelFont();
  for (const CMFloatPanelText& t : textsForRect(rect)) {
    // A fixed colour wins over the theme id; an id the theme doesn't know is painted white.
    const gfx::Color color =
        t.color ? *t.color : YRKKLineColorProvider::themeColor(t.colorID).value_or(gfx::Color::white());
    // Save and restore keep one text's clip from applying to the next, which lies in another cell.
    ctx.save();
    ctx.clipToRect(t.rect);
    NSString_Adaptor::adaptorDrawCenterInRect(ctx, t.text, t.rect, font, color, gfx::LineBreakMode::Clip,
                                              t.alignRight ? gfx::TextAlignment::Right : gfx::TextAlignment::Left);
    ctx.restore();
  }
}

std::string CMFloatPanelTextsView::shownText() const {
  std::string all;
  for (const CMFloatPanelText& t : textsForRect(bounds())) {
    // The test looks at the joined string, not at the position. Empty texts at the start add no
    // space, while an empty text between "A" and "B" leaves two spaces.
    if (!all.empty()) all += " ";
    all += t.text;
  }
  return all;
}

// --- Time-share

gfx::Font CMMinuteStockFloatPanelView::panelFont() const {
  // Reads bounds(), whereas textsForRect decides its layout by the width of the rectangle it is
  // given; font and layout match as long as the whole bounds are painted. The two-row layout also
  // measures its columns with this font.
  if (bounds().width() > kWideLayoutMinWidth) return gfx::Font::systemFont(12);
  return gfx::Font::systemFont(YRKAppContext::sharedInstance().predictDeviceType() < 3 ? 12 : 14);
}

std::string CMMinuteStockFloatPanelView::timeText(int32_t hhmm) {
  const int h = hhmm / 100, m = hhmm % 100;
  // 935 becomes "09:35" and 0 becomes "00:00", while 1560 (minute 60) and 2400 (hour 24) give the
  // placeholder. The check also bounds the output to five characters and the terminator, which fit
  // the buffer.
  if (hhmm < 0 || h > 23 || m > 59) return NumberFormat::kPlaceholder;
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", h, m);
  return text;
}

void CMMinuteStockFloatPanelView::drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) {
  // Drawn before the texts, so they lie on top of it. The border doesn't depend on data_ and also
  // appears on a panel without data; it is left out when the theme has no colour for it.
  if (auto border = YRKKLineColorProvider::themeColor(kBorderColorID)) {
    ctx.save();
    ctx.setStrokeColor(*border);
    ctx.strokeRect(rect, 1);
    ctx.restore();
  }
  CMFloatPanelTextsView::drawRectWithContext(rect, ctx);
}

CMFloatPanelTexts CMMinuteStockFloatPanelView::textsForRect(const gfx::Rect& rect) const {
  CMFloatPanelTexts out;
  if (!data_) return out;
  const auto& d = *data_;
  const std::string time = timeText(d.time());
  const std::string price = N::format_stringNoZeroWithFloatValuePrecision(d.price(), d.precision());
  const std::string change = N::format_stringForPriceChangePercentWithPrice(d.price(), d.lastClose(), 7, 2);
  const std::string average = N::format_stringNoZeroWithFloatValuePrecision(d.average(), d.precision());
  const uint32_t priceColor = CMRiseFallColorID(d.price(), d.lastClose());
  const uint32_t averageColor = CMRiseFallColorID(d.average(), d.lastClose());
  constexpr uint32_t kLabel = 40401;
  const double W = rect.width(), H = rect.height(), x = rect.x(), y = rect.y();
  // Exactly 320 still gets two rows. With W = 400 a column is 80 wide, and cell(1) starts at 83
  // and is 77 wide, leaving a gap of 3 between neighbours.
  if (W > kWideLayoutMinWidth) {
    const double c = W / 5;
    const auto cell = [&](int k) { return gfx::Rect{x + k * c + 3, y, c - 3, H}; };
    pair(out, "时", kLabel, time, kTimeColorID, cell(0));
    pair(out, "现", kLabel, price, priceColor, cell(1));
    pair(out, "幅", kLabel, change, priceColor, cell(2));
    pair(out, avarage_, kLabel, average, averageColor, cell(3));
    pair(out, "量", kLabel, N::format_stringNoUnitWithVolume(d.volume()), kVolumeColorID, cell(4));
    return out;
  }
  const gfx::Font font = panelFont();
  // The width measured for this label serves all the one-character labels of the two rows.
  const double u = NSString_Adaptor::adaptorSizeWithFont("时:", font).width;
  // D is a column, t what its label leaves for the value. With W = 306 and u = 30, D is 100 and t
  // is 70: the labels start at 3, 103 and 208. The price takes 5 more than t and the change 5
  // less, so the row ends at 303, 3 short of the edge.
  const double D = (W - 6) / 3, t = D - u, h = H / 2;
  const auto at = [&](double cx, double cw, double row) { return gfx::Rect{x + cx, y + row * h, cw, h}; };
  out.push_back({"时:", at(3, u, 0), kLabel});
  out.push_back({time, at(u + 3, t, 0), kTimeColorID});
  out.push_back({"现:", at(u + 3 + t, u, 0), kLabel});
  out.push_back({price, at(2 * u + 3 + t, t + 5, 0), priceColor});
  out.push_back({"幅:", at(2 * u + 2 * t + 8, u, 0), kLabel});
  out.push_back({change, at(3 * u + 2 * t + 8, t - 5, 0), priceColor});
  const std::string caption = avarage_ + ":";
  const double P = NSString_Adaptor::adaptorSizeWithFont(caption, font).width;
  const double Nw = NSString_Adaptor::adaptorSizeWithFont(caption + average, font).width;
  // The average's column is at least D and grows with a long caption or value, pushing the volume
  // to the right. With D = 100 and a measured text of 120, the volume label starts at 123 instead
  // of 103.
  const double M = std::max(Nw, D);
  out.push_back({caption, at(3, P, 1), kLabel});
  out.push_back({average, at(P + 3, M - P, 1), averageColor});
  out.push_back({"量:", at(3 + M, u, 1), kLabel});
  out.push_back({N::format_stringWithVolume(d.volume()), at(3 + M + u, t, 1), kVolumeColorID});
  return out;
}

// --- K-line cursor panels

CMFloatPanelTexts CMKlineFloatPanelView::fieldValues() const {
  // Dereferences data_, so callers test it first. The order of the list is a contract with the
  // label tables of both K-line panels, which match by index. The rectangles stay empty for the
  // caller to fill or ignore, and the change shares the close's colour.
  const KLineValues v = klineValues(*data_);
  return {{v.date, {}, kTimeColorID},      {v.open, {}, v.openColor},       {v.high, {}, v.highColor},
          {v.low, {}, v.lowColor},         {v.close, {}, v.closeColor},     {v.volume, {}, kVolumeColorID},
          {v.amount, {}, kVolumeColorID},  {v.change, {}, v.closeColor},    {v.exchange, {}, kExchangeColorID}};
}

CMFloatPanelTexts CMKlineFloatPanelView::textsForRect(const gfx::Rect& rect) const {
  CMFloatPanelTexts out;
  if (!data_) return out;
  static const char* const kLabels[] = {"时间", "今开", "最高", "最低", "收盘", "成交量", "成交额", "涨幅", "换手"};
  // Nine pairs, each with a line for the label and one for the value. In a panel 360 high a line
  // is 20: the low (i = 3) has its label at 120 and its value at 140.
  const double h = rect.height() / 18;
  CMFloatPanelTexts values = fieldValues();
  for (size_t i = 0; i < values.size(); ++i) {
    out.push_back({kLabels[i], {rect.x() + 1, rect.y() + double(2 * i) * h, rect.width() - 2, h}, kLabelColorID});
    values[i].rect = {rect.x() + 1, rect.y() + double(2 * i + 1) * h, rect.width() - 2, h};
    values[i].alignRight = true;
    out.push_back(values[i]);
  }
  return out;
}

CMFloatPanelTexts CMKlineStockFloatPanelView::textsForRect(const gfx::Rect& rect) const {
  CMFloatPanelTexts out;
  if (!data_) return out;
  static const char* const kLabels[] = {"时", "今开", "最高", "最低", "收盘", "成交量", "成交额", "涨幅", "换手"};
  // With a width of 503, c is 100. The first row has cells at 3, 103, 203, 303 and 403; in the
  // second, volume and amount take one and a half columns each, at 3 and 153, so that change and
  // turnover rate line up again at 303 and 403.
  const double h = rect.height() / 2, c = (rect.width() - 3) * 0.2;
  const CMFloatPanelTexts values = fieldValues();
  const auto cellAt = [&](double x, double w, int row) { return gfx::Rect{rect.x() + x, rect.y() + row * h, w, h}; };
  for (int k = 0; k < 5; ++k)
    pair(out, kLabels[k], kLabelColorID, values[size_t(k)].text, values[size_t(k)].colorID, cellAt(3 + k * c, c - 3, 0));
  pair(out, kLabels[5], kLabelColorID, values[5].text, values[5].colorID, cellAt(3, 1.5 * c - 3, 1));
  pair(out, kLabels[6], kLabelColorID, values[6].text, values[6].colorID, cellAt(1.5 * c + 3, 1.5 * c - 3, 1));
  pair(out, kLabels[7], kLabelColorID, values[7].text, values[7].colorID, cellAt(3 * c + 3, c - 3, 1));
  pair(out, kLabels[8], kLabelColorID, values[8].text, values[8].colorID, cellAt(4 * c + 3, c - 3, 1));
  return out;
}

// --- Indicator values

CMFloatPanelTexts CMKLineTecFloatPanelView::valueTexts(const gfx::Rect& rect, double x0, const uint32_t slot[3],
                                                       bool fixedRSI) const {
  CMFloatPanelTexts out;
  // Requires data_; both textsForRect methods return before this call when it is null.
  const YRKDrawingItemModel& m = *data_;
  // The width right of x0 is what the cells divide. A rectangle 344 wide with x0 = 44 leaves 300,
  // so thirds start at 44, 144 and 244.
  const double A = rect.width() - x0, H = rect.height();
  const auto cell = [&](double x, double w) { return gfx::Rect{rect.x() + x, rect.y(), w, H}; };
  const auto whole = [&]() { return cell(x0, A); };
  const auto half = [&](int k) { return cell(x0 + k * A / 2, A / 2); };
  const auto third = [&](int k) { return cell(x0 + k * A / 3, A / 3); };
  const auto value = [](float v, int l, int p) { return N::format_stringWithFloatValueLengthPrecision(v, l, p); };
  const auto add = [&](const char* format, const std::string& v, const gfx::Rect& r, uint32_t color) {
    out.push_back({fmt(format, v), r, color});
  };
  const auto three = [&](const char* f0, float v0, const char* f1, float v1, const char* f2, float v2, int l, int p) {
    add(f0, value(v0, l, p), third(0), slot[0]);
    add(f1, value(v1, l, p), third(1), slot[1]);
    add(f2, value(v2, l, p), third(2), slot[2]);
  };
  // A type without a case, such as the initial 0, yields an empty list, and the caller adds no
  // values.
  switch (tecType_) {
    case 1: add("VOL:%@", N::format_stringWithVolume(m.volume()), whole(), kVolumeColorID); break;
    case 2:
      add("DIFF:%@", value(m.DIF(), 5, 3), half(0), slot[0]);
      add("DEA:%@", value(m.DEA(), 5, 3), half(1), slot[1]);
      break;
    case 3: three("K:%@", m.K(), "D:%@", m.D(), "J:%@", m.J(), 5, 2); break;
    case 4:
      three("RSI1:%@", m.RSI1(), "RSI2:%@", m.RSI2(), "RSI3:%@", m.RSI3(), 5, 2);
      if (fixedRSI) {
        // three() has just appended exactly three entries, so the subtraction can't wrap. The
        // colours set here override the slot ids at paint time.
        const size_t first = out.size() - 3;
        out[first].color = gfx::Color::white();
        out[first + 1].color = gfx::Color{1, 1, 0, 1};
        out[first + 2].color = gfx::Color{0.87, 0.23, 0.84, 1};
      }
      break;
    case 5: three("BIAS1:%@", m.BIAS1(), "BIAS2:%@", m.BIAS2(), "BIAS3:%@", m.BIAS3(), 5, 2); break;
    case 6: add("CCI:%@", value(m.CCI(), 7, 2), whole(), slot[0]); break;
    case 7: add("DDX:%@", value(m.DDX(), 6, 3), whole(), slot[0]); break;
    case 8: add("DDY:%@", value(m.DDY(), 6, 3), whole(), slot[0]); break;
    case 9: add("DDZ:%@", value(m.DDZ(), 6, 3), whole(), slot[0]); break;
    case 10: add("SUPL:%@", value(m.SUPL(), 6, 2), whole(), slot[0]); break;
    case 12: {
      // The middle value picks the decimals for all three, so they stay alike: 999 gives 3, 1000
      // gives 2 and 10000 gives 1.
      const int p = m.MID() < 1000 ? 3 : m.MID() < 10000 ? 2 : 1;
      three("MID:%@", m.MID(), "UPP:%@", m.UPP(), "LOW:%@", m.LOW(), 8, p);
      break;
    }
    case 13:
      add("W&R1:%@", value(m.WR1(), 8, 2), half(0), slot[0]);
      add("W&R2:%@", value(m.WR2(), 8, 2), half(1), slot[1]);
      break;
    case 14:
      add("DDD:%@", value(m.DDD(), 8, 2), half(0), slot[0]);
      add("AMA:%@", value(m.AMA(), 8, 2), half(1), slot[1]);
      break;
    case 4099:
      // Cycle 7 is the daily K-line. Other periods get a notice across the whole area instead of
      // the two prices.
      if (cycleType_ == 7) {
        add("突破价:%@", N::format_stringNoZeroWithFloatValuePrecision(m.EntPrice(), 2), half(0), 40532);
        add("止损价:%@", N::format_stringNoZeroWithFloatValuePrecision(m.SlPrice(), 2), half(1), 40531);
      } else {
        out.push_back({"该指标只适用于日线周期", whole(), 40501});
      }
      break;
    default: break;
  }
  return out;
}

CMFloatPanelTexts CMKLineTecFloatPanelView::textsForRect(const gfx::Rect& rect) const {
  CMFloatPanelTexts out;
  if (!data_) return out;
  out.push_back({CMKLineCycleCaption(cycleType_), {rect.x() + 5, rect.y(), 39, rect.height()}, kTimeColorID});
  static const uint32_t kSlots[3] = {40501, 40502, 40503};
  // The caption cell starts at 5 and is 39 wide, so the values begin right behind it at 44; the
  // two numbers have to change together.
  CMFloatPanelTexts values = valueTexts(rect, 44, kSlots, true);
  // For type 2 this panel replaces the second slot's colour. The size test protects the index
  // should that case ever return fewer texts.
  if (tecType_ == 2 && values.size() == 2) values[1].colorID = kTimeColorID;
  out.insert(out.end(), values.begin(), values.end());
  return out;
}

CMFloatPanelTexts CMKLineStockTecFloatPanelView::textsForRect(const gfx::Rect& rect) const {
  if (!data_) return {};
  static const uint32_t kSlots[3] = {40518, 40519, 40520};
  // There is no period caption here, so the values start at 5.
  CMFloatPanelTexts out = valueTexts(rect, 5, kSlots, false);
  if (tecType_ == 1 && needShowVolMa_) {
    // Keeps the divisor at 1 or more when no cycles are set; volumeAverages then returns without
    // adding anything.
    const size_t n = std::max<size_t>(YRKTecIndexCycles::cyclesForKey("VOLMA").size(), 1);
    // The averages share the rectangle with the volume text that starts at 5: their caption is at
    // 80 and their cells begin at 100, so the volume has 75 before they meet.
    volumeAverages(out, *data_, rect, 80, 100, (rect.width() - 100) / double(n), 4);
  }
  return out;
}

// --- Volume averages

void CMKlineVolMaFloatPanelView::setHidden(bool hidden) {
  // The lock holds the weakly referenced delegate for the length of the call and skips one that is
  // gone. It is told before the base class changes the state, so within the callback the panel
  // still has its earlier visibility.
  if (auto d = displayDelegate()) {
    if (hidden) d->willHidden(*this);
    else d->willShow(*this);
  }
  CMFloatPanelOf::setHidden(hidden);
}

CMFloatPanelTexts CMKlineVolMaFloatPanelView::textsForRect(const gfx::Rect& rect) const {
  CMFloatPanelTexts out;
  if (!data_) return out;
  const size_t n = YRKTecIndexCycles::cyclesForKey("VOLMA").size();
  // Returns before the division below, whose divisor would be zero.
  if (n == 0) return out;
  // Up to four averages share the width behind the 20 wide caption. At a width of 320, three
  // cycles get cells of 100; six get cells of 75, with the last two in the second row.
  volumeAverages(out, *data_, rect, 0, 20, (rect.width() - 20) / double(std::min<size_t>(n, 4)), 4);
  return out;
}

// --- Funds

CMOpenFundFloatPanelView::CMOpenFundFloatPanelView(const gfx::Rect& frame) : CMFloatPanelOf(frame, false) {
  // During construction a virtual call reaches this class's version, so an override in a derived
  // class doesn't run here.
  updateColors();
  layer()->setCornerRadius(5);
  setClipsToBounds(true);
  setMultipleTouchEnabled(true);
}

void CMOpenFundFloatPanelView::updateColors() {
  // The background is stored when this runs, unlike the text colours, which are looked up at each
  // paint. A theme change therefore has to come through this method to reach it.
  setBackgroundColor(YRKKLineColorProvider::themeColor(kFundBackgroundColorID).value_or(gfx::Color::clear()));
  setNeedsDisplay();
}

CMFloatPanelTexts CMOpenFundFloatPanelView::textsForRect(const gfx::Rect& rect) const {
  CMFloatPanelTexts out;
  if (!data_) return out;
  // Three labels, each with its value in the row below, make six rows.
  const double h = rect.height() / 6;
  const auto row = [&](int i) { return gfx::Rect{rect.x() + 1, rect.y() + i * h, rect.width() - 2, h}; };
  out.push_back({"日期", row(0), kExchangeColorID});
  out.push_back({std::to_string(data_->date()), row(1), kExchangeColorID});
  out.push_back({"净值", row(2), kExchangeColorID});
  // precision() is 0 while the panel has no context, so the value is then formatted with that
  // precision.
  out.push_back({N::format_stringNoZeroWithFloatValuePrecision(data_->close(), precision()), row(3), kExchangeColorID});
  out.push_back({"累积", row(4), kExchangeColorID});
  // For funds the item's average() supplies the accumulated value.
  out.push_back({N::format_stringNoZeroWithFloatValuePrecision(data_->average(), precision()), row(5), 40414});
  return out;
}

CMFloatPanelTexts CMMonetaryOpenFundFloatPanelView::textsForRect(const gfx::Rect& rect) const {
  CMFloatPanelTexts out;
  if (!data_) return out;
  // Two pairs make four rows, so rows are taller than in the base panel of equal height. The yield
  // is read from close(), and average() isn't shown.
  const double h = rect.height() / 4;
  const auto row = [&](int i) { return gfx::Rect{rect.x() + 1, rect.y() + i * h, rect.width() - 2, h}; };
  out.push_back({"日期", row(0), kExchangeColorID});
  out.push_back({std::to_string(data_->date()), row(1), kExchangeColorID});
  out.push_back({"累净率", row(2), kExchangeColorID});
  out.push_back({N::format_stringNoZeroWithFloatValuePrecision(data_->close(), precision()), row(3), kExchangeColorID});
  return out;
}

}  // namespace yrk
