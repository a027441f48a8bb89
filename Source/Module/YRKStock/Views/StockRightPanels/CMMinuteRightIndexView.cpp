/*
 * Draws the figure tables of the right-hand panel for indexes, foreign exchange and futures. Each
 * rows() builds its table afresh from the held model, giving for each row a label, a formatted
 * value, a colour number and sometimes a unit; drawRect() lays such a table out from the top and
 * looks the colours up. No formatted text is kept between draws, so new data or a page change
 * needs no more than a redraw. The Hong Kong panel also owns a refresh button, made on first
 * demand, and passes frame, colour and data events on to it.
 */
#include "CMMinuteRightIndexView.h"

#include <algorithm>

#include "CMMinuteRightRefreshButton.h"
#include "Foundation/Text.h"
#include "Graphics/Context.h"
#include "NumberFormat.h"
#include "UIKit/Button.h"

namespace yrk {

namespace CMMinuteRightIndexView_detail {

namespace NF = NumberFormat;

// Rows carry these numbers rather than colours, and drawRect() looks them up on each draw. A
// number is shared by rows of different meaning: the last close colour also serves the flat count
// and the futures holdings.
constexpr uint32_t kLastCloseColorID = 412;
constexpr uint32_t kAmountColorID = 40303;
constexpr uint32_t kVolumeColorID = 40406;
constexpr uint32_t kPlainColorID = 40404;
// Has the same value as kOuterColorID and also colours the count of rising stocks, so a change
// here reaches more than the averages.
constexpr uint32_t kAverageColorID = 404;
constexpr uint32_t kExchangeColorID = 40311;
constexpr uint32_t kInnerColorID = 407;
constexpr uint32_t kOuterColorID = 404;
// Passed to all the change and percent formatters below, so that the columns follow one length
// rule.
constexpr int kChangeLength = 7;

// The value formats of the tables.
struct Formats {
  // A reference, not a copy: a Formats must not outlive the model. Each rows() makes one as a
  // local and drops it on return.
  const YRKDrawingStockDetailModel& m;

  std::string price(float v) const { return NF::format_stringNoZeroWithFloatValuePrecision(v, m.precesion()); }
  // Prices are coloured by comparison with the last close, so the open, high and low of one table
  // can each have a different colour.
  uint32_t priceColor(float v) const { return CMMinuteRightColors::priceColorID(v, m.lastClose()); }
  // The change and percent rows take the colour of the latest price, which keeps them in step with
  // each other whatever their texts are.
  uint32_t changeColor() const { return priceColor(m.price()); }
  std::string amount() const { return NF::format_stringWithAmount(m.turnover()); }
  std::string volume(int64_t v) const { return NF::format_stringWithVolume(v); }
  std::string plain(int64_t v) const { return NF::format_stringNoUnitWithVolume(v); }
  std::string amplitude() const { return NF::format_stringForAmplitudeWithHigh(m.high(), m.low(), m.lastClose()); }
  std::string exchange() const { return NF::format_stringForExchangeWithVolume(m.volume(), m.circulationVolume()); }
  std::string ratio() const { return NF::format_stringNoZeroWithFloatValuePrecision(m.ratio(), 2); }
  // The precision is left to the caller because the tables differ: the foreign exchange table
  // shows its change with the model's precision but its percentage with 2.
  std::string changeSign(int precision) const {
    return NF::format_stringForPriceChangeSignWithPrice(m.price(), m.lastClose(), kChangeLength, precision);
  }
  std::string percentSign(int precision) const {
    return NF::format_stringForPriceChangePercentSignWithPrice(m.price(), m.lastClose(), kChangeLength, precision);
  }
  std::string change(int precision) const {
    return NF::format_stringForPriceChangeWithPrice(m.price(), m.lastClose(), kChangeLength, precision);
  }
  std::string percent(int precision) const {
    return NF::format_stringForPriceChangePercentWithPrice(m.price(), m.lastClose(), kChangeLength, precision);
  }

  // Text and colour come from the same value, so a price row cannot show one price in the colour
  // of another.
  CMMinuteRightTableRow priceRow(const char* label, float v) const { return {label, price(v), priceColor(v)}; }
  CMMinuteRightTableRow lastCloseRow(const char* label = "昨收") const {
    return {label, price(m.lastClose()), kLastCloseColorID};
  }
};

}  // namespace CMMinuteRightIndexView_detail

namespace IV = CMMinuteRightIndexView_detail;

// --- CMMinuteRightIndexView

CMMinuteRightIndexView::CMMinuteRightIndexView(const gfx::Rect& frame) : CMBaseMinuteRightView(frame) {
  setBackgroundColor(gfx::Color::clear());
  setViewTag(kCMMinuteRightViewTagXiang);
}

void CMMinuteRightIndexView::setDataXiang(std::shared_ptr<YRKDrawingStockDetailModel> data) {
  // The base class must store the model before the redraw is asked for, because rows() reads the
  // held model when drawing.
  CMBaseMinuteRightView::setDataXiang(std::move(data));
  redraw();
}

gfx::Font CMMinuteRightIndexView::rowFont() const {
  // Rows lower than 23 points get the 10-point font so that the text fits: a row of 22.5 gets 10,
  // a row of exactly 23 gets largeFontSize().
  return gfx::Font::systemFont(rowHeight() < 23 ? 10 : largeFontSize());
}

std::vector<CMMinuteRightTableRow> CMMinuteRightIndexView::indexHeadRows() const {
  // These rows are kept apart from rows(), which starts with them and appends its own. Their order
  // is the order on screen.
  const IV::Formats f{model<YRKDrawingStockDetailModel>()};
  const auto& m = f.m;
  return {
      f.priceRow("今开", m.open()),
      f.lastCloseRow(),
      {"成交额", f.amount(), IV::kAmountColorID},
      {"成交量", f.volume(m.volume()), IV::kVolumeColorID},
      {"振幅", f.amplitude(), IV::kPlainColorID},
  };
}

std::vector<CMMinuteRightTableRow> CMMinuteRightIndexView::rows() const {
  const auto& index = model<YRKDrawingIndexDetailModel>();
  // The counts come from an index model; the figures from whatever model is held.
  const IV::Formats f{model<YRKDrawingStockDetailModel>()};
  const auto& m = f.m;
  std::vector<CMMinuteRightTableRow> rows = indexHeadRows();
  // The two market values go through the index volume formatter and not through amount(), which
  // the turnover row uses, so the two kinds of figure may be written differently.
  rows.push_back({"总市值", NumberFormat::format_stringWithIndexVolume(m.total()), IV::kAmountColorID});
  rows.push_back({"流通值", NumberFormat::format_stringWithIndexVolume(m.circulation()), IV::kAmountColorID});
  rows.push_back({"均价", f.price(m.average()), IV::kAverageColorID});
  rows.push_back({"加权均价", f.price(index.weightedAverage()), IV::kAverageColorID});
  // The last field is the unit. drawRect() draws it apart from the number, so it gets the label
  // colour while the count keeps its own.
  rows.push_back({"上涨", fnd::format("%d", index.riseCount()), IV::kAverageColorID, "家"});
  rows.push_back({"平盘", fnd::format("%d", index.flatCount()), IV::kLastCloseColorID, "家"});
  rows.push_back({"下跌", fnd::format("%d", index.fallCount()), IV::kInnerColorID, "家"});
  return rows;
}

void CMMinuteRightIndexView::drawRect(gfx::Context& ctx, const gfx::Rect& rect) {
  // The layout is worked out from the bounds, not from rect, which may cover just a part of the
  // view; rect serves only to skip rows.
  const gfx::Rect b = bounds();
  drawBorderWithRect(b, ctx);
  // Paired with restore() at the end, so that the stroke colour and line width set here do not
  // leak to the caller. A return added in between would have to restore too.
  ctx.save();
  const double r = rowHeight();
  const gfx::Font font = rowFont();
  ctx.setStrokeColor(CMMinuteRightColors::color(CMMinuteRightColors::kBorder));
  ctx.setLineWidth(0.5);
  ctx.beginPath();
  for (int32_t line : separatorRows()) {
    ctx.moveTo(b.minX(), b.minY() + line * r);
    ctx.lineTo(b.maxX(), b.minY() + line * r);
  }
  ctx.strokePath();
  // The text area starts one point below the top edge, so the texts sit slightly lower than the
  // separator grid. The left edge moves by inset() and the width shrinks by narrowing(), which are
  // set separately.
  const gfx::Rect area{b.x() + inset(), b.y() + 1, b.width() - narrowing(), b.height()};
  const gfx::Color labelColor = CMMinuteRightColors::color(kLabelColorID);
  const std::vector<CMMinuteRightTableRow> table = rows();
  for (size_t k = 0; k < table.size(); ++k) {
    const auto& row = table[k];
    const gfx::Rect strip{area.x(), area.y() + double(k) * r, area.width(), r};
    // Skips rows outside the part being redrawn. The position comes from k and not from a running
    // sum, so skipping a row does not shift those after it.
    if (!strip.intersects(rect)) continue;
    CMMinuteRightText::draw(ctx, row.label, strip, font, labelColor, gfx::TextAlignment::Left);
    gfx::Rect valueRect = strip;
    if (!row.unit.empty()) {
      const double unitWidth = CMMinuteRightText::width(row.unit, font);
      // The value's right edge moves left by the width of the unit: in a strip 100 wide with a
      // unit of 10, the number ends at 90 and the unit fills 90 to 100. The two cannot overlap,
      // however the font changes.
      valueRect = {strip.x(), strip.y(), strip.width() - unitWidth, r};
      CMMinuteRightText::draw(ctx, row.unit, {valueRect.maxX(), strip.y(), unitWidth, r}, font, labelColor,
                              gfx::TextAlignment::Right);
    }
    CMMinuteRightText::draw(ctx, row.value, valueRect, font, CMMinuteRightColors::color(row.colorID),
                            gfx::TextAlignment::Right);
  }
  ctx.restore();
}

// --- Foreign index

std::vector<CMMinuteRightTableRow> CMMinuteRightIndexAbroadView::rows() const {
  // Unlike the exchange and futures tables, the percentage here uses the model's precision instead
  // of a fixed 2.
  const IV::Formats f{model<YRKDrawingStockDetailModel>()};
  const auto& m = f.m;
  return {
      f.priceRow("今开", m.open()),
      f.lastCloseRow(),
      f.priceRow("最高", m.high()),
      f.priceRow("最低", m.low()),
      {"涨幅", f.percentSign(m.precesion()), f.changeColor()},
      {"涨跌", f.changeSign(m.precesion()), f.changeColor()},
      {"金额", f.amount(), IV::kAmountColorID},
  };
}

// --- Hong Kong index

CMMinuteRightIndexHKView::CMMinuteRightIndexHKView(const gfx::Rect& frame) : CMMinuteRightIndexAbroadView(frame) {
  // Subviews such as the refresh button are cut at the panel's edge instead of showing over its
  // neighbours.
  setClipsToBounds(true);
}

CMMinuteRightIndexHKView::~CMMinuteRightIndexHKView() = default;

std::vector<CMMinuteRightTableRow> CMMinuteRightIndexHKView::rows() const {
  // This table does not start from indexHeadRows(); a change to those rows has no effect here.
  const IV::Formats f{model<YRKDrawingStockDetailModel>()};
  const auto& m = f.m;
  return {
      f.priceRow("今开", m.open()),
      f.lastCloseRow(),
      {"均价", f.price(m.average()), IV::kPlainColorID},
      {"振幅", f.amplitude(), IV::kPlainColorID},
      {"换手", f.exchange(), IV::kExchangeColorID},
      {"现手", f.plain(m.curVolume()), IV::kAmountColorID},
      {"总手", f.volume(m.volume()), IV::kVolumeColorID},
      {"金额", f.amount(), IV::kAmountColorID},
      {"量比", f.ratio(), IV::kPlainColorID},
      {"内盘", f.plain(m.sell()), IV::kInnerColorID},
      {"外盘", f.plain(m.buy()), IV::kOuterColorID},
  };
}

void CMMinuteRightIndexHKView::setFrame(const gfx::Rect& frame) {
  // The base class goes first, because the button is placed by bounds(), which must already be the
  // new ones.
  CMMinuteRightIndexAbroadView::setFrame(frame);
  // Placed again on a new frame, the button takes a full row up to 30 points.
  if (refresh_) refresh_->place(bounds(), std::min(bounds().height() / 13, 30.0));
}

void CMMinuteRightIndexHKView::updateColors() {
  if (refresh_) refresh_->updateColors();
  CMMinuteRightIndexAbroadView::updateColors();
}

void CMMinuteRightIndexHKView::didReceiveData() {
  // Data can arrive when no button was ever asked for, hence the check. This method does not
  // redraw the table; setDataXiang() does that.
  if (refresh_) refresh_->finish();
}

void CMMinuteRightIndexHKView::showEarlyWarningButton() {
  // The button is made once and used again after a hide. sharedAs() needs a view that a shared_ptr
  // already owns, so this must not be called from the constructor.
  if (!refresh_) refresh_ = CMMinuteRightRefreshButton::reportingTo(sharedAs<CMBaseMinuteRightView>());
  refresh_->show(*this);
}

void CMMinuteRightIndexHKView::hideEarlyWarningButton() {
  // Hiding keeps the object, so refreshBtn() still returns its button afterwards.
  if (refresh_) refresh_->hide();
}

std::shared_ptr<ui::Button> CMMinuteRightIndexHKView::refreshBtn() const {
  // Null until showEarlyWarningButton() has run for the first time; callers must check.
  return refresh_ ? refresh_->button() : nullptr;
}

// --- Foreign exchange

std::vector<CMMinuteRightTableRow> CMMinuteRightFEView::rows() const {
  // The change follows the price's precision while the percentage has a fixed 2, so a pair quoted
  // with four decimals does not get a four-decimal percentage.
  const IV::Formats f{model<YRKDrawingStockDetailModel>()};
  const auto& m = f.m;
  return {
      f.priceRow("最新", m.price()),
      f.priceRow("今开", m.open()),
      {"均价", f.price(m.average()), IV::kPlainColorID},
      {"涨跌", f.changeSign(m.precesion()), f.changeColor()},
      {"涨幅", f.percentSign(2), f.changeColor()},
      {"总手", f.volume(m.volume()), IV::kVolumeColorID},
      {"换手", f.exchange(), IV::kExchangeColorID},
      {"量比", f.ratio(), IV::kPlainColorID},
      {"内盘", f.plain(m.sell()), IV::kInnerColorID},
      {"外盘", f.plain(m.buy()), IV::kOuterColorID},
      f.priceRow("最高", m.high()),
      f.priceRow("最低", m.low()),
      f.lastCloseRow(),
  };
}

// --- Futures

std::vector<int32_t> CMFuturesRightView::separatorRows() const {
  if (isSecondPage_) return {4};
  return {4, 8};
}

std::vector<CMMinuteRightTableRow> CMFuturesRightView::rows() const {
  const auto& futures = model<YRKDrawingFuturesModel>();
  const IV::Formats f{model<YRKDrawingStockDetailModel>()};
  const auto& m = f.m;
  // These six rows open both pages. An empty label marks a volume that belongs to the price just
  // above it, so each such pair must stay together.
  std::vector<CMMinuteRightTableRow> rows = {
      f.priceRow("卖出", futures.bidPrice()),
      {"", f.plain(futures.bidVolume()), IV::kAmountColorID},
      f.priceRow("买入", futures.askPrice()),
      {"", f.plain(futures.askVolume()), IV::kAmountColorID},
      f.priceRow("最新", m.price()),
      {"涨幅", f.percent(2), f.changeColor()},
  };
  if (!isSecondPage_) {
    // A zero increment is ambiguous: with no price yet it means that no data has come and is shown
    // as "--", but once there is a price it is a real "0". Negative increments are printed with
    // their sign.
    const bool noIncrement = futures.increment() == 0 && m.price() == 0;
    rows.insert(rows.end(), {
                                {"涨跌", f.change(m.precesion()), f.changeColor()},
                                {"均价", f.price(m.average()), IV::kPlainColorID},
                                {"总手", f.volume(m.volume()), IV::kAmountColorID},
                                {"现手", f.plain(m.curVolume()), IV::kAmountColorID},
                                {"持仓", f.plain(futures.holdVolume()), IV::kLastCloseColorID},
                                {"增仓", noIncrement ? "--" : fnd::format("%d", futures.increment()),
                                 IV::kLastCloseColorID},
                                {"日增", f.plain(futures.dayIncrement()), IV::kPlainColorID},
                                {"结算", f.price(futures.settlement()), IV::kPlainColorID},
                                {"前结", f.price(futures.lastSettlement()), IV::kPlainColorID},
                            });
  } else {
    // Adds nine rows, as the first page does, so both pages have fifteen and the table keeps its
    // height when the page turns.
    rows.insert(rows.end(), {
                                f.priceRow("最高", m.high()),
                                f.priceRow("最低", m.low()),
                                f.lastCloseRow(),
                                {"振幅", f.amplitude(), IV::kPlainColorID},
                                {"量比", f.ratio(), IV::kPlainColorID},
                                {"内盘", f.plain(m.sell()), IV::kInnerColorID},
                                {"外盘", f.plain(m.buy()), IV::kOuterColorID},
                                f.priceRow("涨停", m.upStopPrice()),
                                f.priceRow("跌停", m.downStopPrice()),
                            });
  }
  return rows;
}

void CMFuturesRightView::touchesEnded(const ui::TouchSet&, const ui::Event*) {
  // The end of any touch on the panel turns the page, wherever it lands. rows() and
  // separatorRows() both read the flag on the next draw, so rows and lines change together.
  isSecondPage_ = !isSecondPage_;
  redraw();
}

}  // namespace yrk
