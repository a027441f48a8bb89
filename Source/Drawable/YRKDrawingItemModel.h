#pragma once
// YRKDrawingItemModel: one chart item, the prices, volume and date of one time slot (a K-line
// period, a time-share minute, a day of a fund curve) with every indicator value computed for it
// and the geometry and colours the data strategies attach right before drawing. It is a candle,
// a bar, a polyline and a polygon item of the primitives at once.
//
// Built for one-pass indicator runs over long histories: the record holds the drawing geometry;
// the bar (date, prices, volume, kinds, ex-rights values) and the indicator values live in plain
// per-field arrays (YRKIndicatorColumns), one set shared by the items that
// makeItems allocates together, and reached through the same inline accessors. A pass reads the
// bars and writes each indicator as runs of consecutive values (columns() and row() tell the
// pass where an item's values are) without touching the records. The model contracts of the kit
// (price, K-line, volume and each indicator's) are all this one class.
//
// Conventions:
// - "No value": an indicator field before its cycle is complete holds kNoValue (-1e9); integer
//   volume averages hold kNoVolumeValue. Range searches and drawings skip them.
// - open/close/high/low/volume answer the ex-rights values while enableEXRights is on; the
//   setters always write the raw fields, from which the next adjustment starts.
// - Moving averages are kept per cycle ("MA5", "VolMA10"); a cycle never stored reads 0.
// - Two items are equal (isEqual) when they are the same object or carry the same date.
// - Dates: YYYYMMDD for day, week and month K-lines; packed minute/hour/day bits (0-5, 6-10,
//   11-15) for minute-period K-lines; HHMM for time-share minutes.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Foundation/Value.h"
#include "YRKDrawableProperty.h"
#include "YRKDrawingItems.h"
#include "YRKIndicatorColumns.h"

namespace yrk {

class YRKDrawingItemModel final : public YRKKLineItemProtocol, public YRKBarItem, public YRKLinesItem, public YRKPolygonItem {
 public:
  static constexpr float kNoValue = -1e9f;
  static constexpr int64_t kNoVolumeValue = -999999999;

  YRKDrawingItemModel() = default;
  ~YRKDrawingItemModel() override;
  YRKDrawingItemModel(const YRKDrawingItemModel&) = delete;
  YRKDrawingItemModel& operator=(const YRKDrawingItemModel&) = delete;

  // `count` fresh items allocated together, sharing one set of indicator columns (each item
  // shares ownership of the block).
  static std::vector<std::shared_ptr<YRKDrawingItemModel>> makeItems(size_t count);

  // Where the item's bar and indicator values are: its columns (null while an item made on its
  // own has none yet) and its row in them.
  const YRKIndicatorColumns* columns() const { return columns_; }
  YRKIndicatorColumns* mutableColumns() { return columns_ ? columns_ : ownColumns(); }
  uint32_t row() const { return row_; }
  // The items made together are one array of records in row order: the item `rows` rows after
  // this one is `this + rows` exactly when it is the same block's (rows < rowsAfter()). A pass
  // finds its runs from the item pointers alone.
  size_t rowsAfter() const { return columns_ ? columns_->rows() - row_ : 1; }

 private:
  YRKIndicatorColumns* columns_ = nullptr;
  uint32_t row_ = 0;

  float bar(YRKBarField f) const { return columns_ ? columns_->adjustedValue(f, row_) : 0.0f; }
  float rawBar(YRKBarField f) const { return columns_ ? columns_->barValue(f, row_) : 0.0f; }
  void setBar(YRKBarField f, float v) { mutableColumns()->barColumn(f)[row_] = v; }
  int64_t volumeOf(YRKBarVolumeField f) const { return columns_ ? columns_->volumeValue(f, row_) : 0; }
  void setVolumeOf(YRKBarVolumeField f, int64_t v) { mutableColumns()->volumeColumn(f)[row_] = v; }

  float indicator(YRKIndicatorField f) const { return columns_ ? columns_->value(f, row_) : 0.0f; }
  void setIndicator(YRKIndicatorField f, float v) { mutableColumns()->column(f)[row_] = v; }
  int32_t intIndicator(YRKIndicatorIntField f) const { return columns_ ? columns_->intValue(f, row_) : 0; }
  void setIntIndicator(YRKIndicatorIntField f, int32_t v) { mutableColumns()->intColumn(f)[row_] = v; }
  // Gives an item made on its own a one-row set of columns.
  YRKIndicatorColumns* ownColumns();

 public:

  // --- Price, volume and date
  float open() const { return bar(YRKBarField::open); }
  void setOpen(float v) { setBar(YRKBarField::open, v); }
  float close() const { return bar(YRKBarField::close); }
  void setClose(float v) { setBar(YRKBarField::close, v); }
  float high() const { return bar(YRKBarField::high); }
  void setHigh(float v) { setBar(YRKBarField::high, v); }
  float low() const { return bar(YRKBarField::low); }
  void setLow(float v) { setBar(YRKBarField::low, v); }
  int64_t volume() const { return columns_ ? columns_->adjustedVolume(row_) : 0; }
  void setVolume(int64_t v) { setVolumeOf(YRKBarVolumeField::volume, v); }
  // The raw values whatever enableEXRights says (the ex-rights adjustment reads these).
  float rawOpen() const { return rawBar(YRKBarField::open); }
  float rawClose() const { return rawBar(YRKBarField::close); }
  float rawHigh() const { return rawBar(YRKBarField::high); }
  float rawLow() const { return rawBar(YRKBarField::low); }
  int64_t rawVolume() const { return volumeOf(YRKBarVolumeField::volume); }

  YRK_DRAWABLE_PROPERTY(float, average, setAverage)
 public:
  int32_t date() const { return columns_ ? columns_->date(row_) : 0; }
  void setDate(int32_t v) { mutableColumns()->dateColumn()[row_] = v; }
  YRK_DRAWABLE_PROPERTY(int32_t, totalVolume, setTotalVolume)
  YRK_DRAWABLE_PROPERTY(int32_t, turnover, setTurnover)
  YRK_DRAWABLE_PROPERTY(int32_t, holdVolume, setHoldVolume)

 public:
  // --- Kinds (written during the traversal)
  // 0 rising, 1 falling.
  int32_t type() const { return intIndicator(YRKIndicatorIntField::type); }
  void setType(int32_t v) { setIntIndicator(YRKIndicatorIntField::type, v); }
  // 0 when the close is not below the previous item's close, 1 otherwise.
  int32_t volumeType() const { return intIndicator(YRKIndicatorIntField::volumeType); }
  void setVolumeType(int32_t v) { setIntIndicator(YRKIndicatorIntField::volumeType, v); }

  // --- Ex-rights values
  float exOpen() const { return rawBar(YRKBarField::exOpen); }
  void setExOpen(float v) { setBar(YRKBarField::exOpen, v); }
  float exClose() const { return rawBar(YRKBarField::exClose); }
  void setExClose(float v) { setBar(YRKBarField::exClose, v); }
  float exHigh() const { return rawBar(YRKBarField::exHigh); }
  void setExHigh(float v) { setBar(YRKBarField::exHigh, v); }
  float exLow() const { return rawBar(YRKBarField::exLow); }
  void setExLow(float v) { setBar(YRKBarField::exLow, v); }
  int64_t exVolume() const { return volumeOf(YRKBarVolumeField::exVolume); }
  void setExVolume(int64_t v) { setVolumeOf(YRKBarVolumeField::exVolume, v); }
  bool enableEXRights() const { return columns_ && columns_->EXRightsOn(row_); }
  void setEnableEXRights(bool on) {
    if (on || columns_) mutableColumns()->setEXRightsOn(row_, on);
  }

 public:
  // --- Moving averages by cycle
  void setMA(float value, int cycle) { mutableColumns()->MAColumn(cycle)[row_] = value; }
  float MAWithCycle(int cycle) const { return columns_ ? columns_->MAValue(cycle, row_) : 0.0f; }
  // The key is "MA" followed by the cycle ("MA5"); any other key reads 0.
  float MAWithCycleStr(std::string_view key) const;
  void setVolumeMA(int64_t value, int cycle) { mutableColumns()->volumeMAColumn(cycle)[row_] = value; }
  int64_t volumeMAWithCycle(int cycle) const { return columns_ ? columns_->volumeMAValue(cycle, row_) : 0; }
  // The key is "VolMA" followed by the cycle; any other key reads 0.
  int64_t volumeMAWithCycleStr(std::string_view key) const;
  // The averages as a dictionary: "MA<cycle>" to a float number, "VolMA<cycle>" to an integer,
  // for each cycle stored in the item's columns.
  fnd::Value extendData() const;

  // --- Indicator values (kept in the item's columns)
  float DIF() const { return indicator(YRKIndicatorField::DIF); }
  void setDIF(float v) { setIndicator(YRKIndicatorField::DIF, v); }
  float DEA() const { return indicator(YRKIndicatorField::DEA); }
  void setDEA(float v) { setIndicator(YRKIndicatorField::DEA, v); }
  float MACD() const { return indicator(YRKIndicatorField::MACD); }
  void setMACD(float v) { setIndicator(YRKIndicatorField::MACD, v); }
  float K() const { return indicator(YRKIndicatorField::K); }
  void setK(float v) { setIndicator(YRKIndicatorField::K, v); }
  float D() const { return indicator(YRKIndicatorField::D); }
  void setD(float v) { setIndicator(YRKIndicatorField::D, v); }
  float J() const { return indicator(YRKIndicatorField::J); }
  void setJ(float v) { setIndicator(YRKIndicatorField::J, v); }
  float RSI1() const { return indicator(YRKIndicatorField::RSI1); }
  void setRSI1(float v) { setIndicator(YRKIndicatorField::RSI1, v); }
  float RSI2() const { return indicator(YRKIndicatorField::RSI2); }
  void setRSI2(float v) { setIndicator(YRKIndicatorField::RSI2, v); }
  float RSI3() const { return indicator(YRKIndicatorField::RSI3); }
  void setRSI3(float v) { setIndicator(YRKIndicatorField::RSI3, v); }
  float WR1() const { return indicator(YRKIndicatorField::WR1); }
  void setWR1(float v) { setIndicator(YRKIndicatorField::WR1, v); }
  float WR2() const { return indicator(YRKIndicatorField::WR2); }
  void setWR2(float v) { setIndicator(YRKIndicatorField::WR2, v); }
  float BIAS1() const { return indicator(YRKIndicatorField::BIAS1); }
  void setBIAS1(float v) { setIndicator(YRKIndicatorField::BIAS1, v); }
  float BIAS2() const { return indicator(YRKIndicatorField::BIAS2); }
  void setBIAS2(float v) { setIndicator(YRKIndicatorField::BIAS2, v); }
  float BIAS3() const { return indicator(YRKIndicatorField::BIAS3); }
  void setBIAS3(float v) { setIndicator(YRKIndicatorField::BIAS3, v); }
  float CCI() const { return indicator(YRKIndicatorField::CCI); }
  void setCCI(float v) { setIndicator(YRKIndicatorField::CCI, v); }
  float DDD() const { return indicator(YRKIndicatorField::DDD); }
  void setDDD(float v) { setIndicator(YRKIndicatorField::DDD, v); }
  float AMA() const { return indicator(YRKIndicatorField::AMA); }
  void setAMA(float v) { setIndicator(YRKIndicatorField::AMA, v); }
  float UPP() const { return indicator(YRKIndicatorField::UPP); }
  void setUPP(float v) { setIndicator(YRKIndicatorField::UPP, v); }
  float MID() const { return indicator(YRKIndicatorField::MID); }
  void setMID(float v) { setIndicator(YRKIndicatorField::MID, v); }
  // The lower Bollinger band (not the low price).
  float LOW() const { return indicator(YRKIndicatorField::LOW); }
  void setLOW(float v) { setIndicator(YRKIndicatorField::LOW, v); }
  float ZDRatio() const { return indicator(YRKIndicatorField::ZDRatio); }
  void setZDRatio(float v) { setIndicator(YRKIndicatorField::ZDRatio, v); }
  float DDX() const { return indicator(YRKIndicatorField::DDX); }
  void setDDX(float v) { setIndicator(YRKIndicatorField::DDX, v); }
  float DDXSum() const { return indicator(YRKIndicatorField::DDXSum); }
  void setDDXSum(float v) { setIndicator(YRKIndicatorField::DDXSum, v); }
  int32_t Bsignal() const { return intIndicator(YRKIndicatorIntField::Bsignal); }
  void setBsignal(int32_t v) { setIntIndicator(YRKIndicatorIntField::Bsignal, v); }
  int32_t Ssignal() const { return intIndicator(YRKIndicatorIntField::Ssignal); }
  void setSsignal(int32_t v) { setIntIndicator(YRKIndicatorIntField::Ssignal, v); }
  int32_t HoldingBars() const { return intIndicator(YRKIndicatorIntField::HoldingBars); }
  void setHoldingBars(int32_t v) { setIntIndicator(YRKIndicatorIntField::HoldingBars, v); }
  float EntPrice() const { return indicator(YRKIndicatorField::EntPrice); }
  void setEntPrice(float v) { setIndicator(YRKIndicatorField::EntPrice, v); }
  float SlPrice() const { return indicator(YRKIndicatorField::SlPrice); }
  void setSlPrice(float v) { setIndicator(YRKIndicatorField::SlPrice, v); }
  float MaxHigh() const { return indicator(YRKIndicatorField::MaxHigh); }
  void setMaxHigh(float v) { setIndicator(YRKIndicatorField::MaxHigh, v); }
  float Bprice() const { return indicator(YRKIndicatorField::Bprice); }
  void setBprice(float v) { setIndicator(YRKIndicatorField::Bprice, v); }
  float DDY() const { return indicator(YRKIndicatorField::DDY); }
  void setDDY(float v) { setIndicator(YRKIndicatorField::DDY, v); }
  float DDZ() const { return indicator(YRKIndicatorField::DDZ); }
  void setDDZ(float v) { setIndicator(YRKIndicatorField::DDZ, v); }
  float DDZWidth() const { return indicator(YRKIndicatorField::DDZWidth); }
  void setDDZWidth(float v) { setIndicator(YRKIndicatorField::DDZWidth, v); }
  float SUPL() const { return indicator(YRKIndicatorField::SUPL); }
  void setSUPL(float v) { setIndicator(YRKIndicatorField::SUPL, v); }
  bool P1() const { return intIndicator(YRKIndicatorIntField::P1) != 0; }
  void setP1(bool v) { setIntIndicator(YRKIndicatorIntField::P1, v); }
  bool S1() const { return intIndicator(YRKIndicatorIntField::S1) != 0; }
  void setS1(bool v) { setIntIndicator(YRKIndicatorIntField::S1, v); }
  bool BS() const { return intIndicator(YRKIndicatorIntField::BS) != 0; }
  void setBS(bool v) { setIntIndicator(YRKIndicatorIntField::BS, v); }
  float minDiffer() const { return indicator(YRKIndicatorField::minDiffer); }
  void setMinDiffer(float v) { setIndicator(YRKIndicatorField::minDiffer, v); }
  int32_t totalBuyVol() const { return intIndicator(YRKIndicatorIntField::totalBuyVol); }
  void setTotalBuyVol(int32_t v) { setIntIndicator(YRKIndicatorIntField::totalBuyVol, v); }
  int32_t totalSellVol() const { return intIndicator(YRKIndicatorIntField::totalSellVol); }
  void setTotalSellVol(int32_t v) { setIntIndicator(YRKIndicatorIntField::totalSellVol, v); }
  const std::string& BSString() const;
  void setBSString(std::string text) { mutableColumns()->setBSString(row_, std::move(text)); }

 public:
  // --- Geometry and colours (item contracts of the primitives)
  bool isFill() const override { return isFill_; }
  void setIsFill(bool fill) override { isFill_ = fill; }
  gfx::Rect solidRect() const override { return solidRect_; }
  void setSolidRect(const gfx::Rect& rect) override { solidRect_ = rect; }
  CGLine highLine() const override { return highLine_; }
  void setHighLine(const CGLine& line) override { highLine_ = line; }
  CGLine lowLine() const override { return lowLine_; }
  void setLowLine(const CGLine& line) override { lowLine_ = line; }
  OptionalColor stickColor() const override { return stickColor_.get(); }
  void setStickColor(OptionalColor color) override { stickColor_ = color; }
  gfx::Rect barRect() const override { return barRect_; }
  void setBarRect(const gfx::Rect& rect) override { barRect_ = rect; }
  OptionalColor barFillColor() const override { return barFillColor_.get(); }
  void setBarFillColor(OptionalColor color) override { barFillColor_ = color; }

  // Replaces the held line points with a copy of `count` points (none for a count below 1).
  void setLinesPoint(const gfx::Point* points, int count) override;
  const gfx::Point* linePoints() const override { return linePoints_.empty() ? nullptr : linePoints_.data(); }
  int lineCount() const override { return int(linePoints_.size()); }
  OptionalColor lineColor() const override { return lineColor_.get(); }
  void setLineColor(OptionalColor color) override { lineColor_ = color; }
  int lineWidth() const override { return lineWidth_; }
  void setLineWidth(int width) override { lineWidth_ = width; }

  // Replaces the held polygon with a copy; a count of 0 or less holds none.
  void setPolygon(const gfx::Point* points, int count) override;
  const gfx::Point* polygon() const override { return polygon_.empty() ? nullptr : polygon_.data(); }
  int polygonCount() const override { return int(polygon_.size()); }
  OptionalColor polygonColor() const override { return polygonColor_.get(); }
  void setPolygonColor(OptionalColor color) override { polygonColor_ = color; }

  // The same object, or an item with the same date.
  bool isEqual(const YRKDrawingItemModel* other) const { return other && (other == this || other->date() == date()); }

 private:
  // A colour in five bytes (the chart's colours come from the theme's 8-bit values).
  class PackedColor {
   public:
    PackedColor& operator=(const OptionalColor& color) {
      has_ = color.has_value();
      if (has_) {
        const auto rgba = color->toRGBA8();
        r_ = rgba[0], g_ = rgba[1], b_ = rgba[2], a_ = rgba[3];
      }
      return *this;
    }
    OptionalColor get() const {
      if (!has_) return std::nullopt;
      return gfx::Color{r_ / 255.0, g_ / 255.0, b_ / 255.0, a_ / 255.0};
    }

   private:
    uint8_t r_ = 0, g_ = 0, b_ = 0, a_ = 0;
    bool has_ = false;
  };

  // The one-row columns of an item made on its own.
  std::unique_ptr<YRKIndicatorColumns> ownedColumns_;


  bool isFill_ = false;
  gfx::Rect solidRect_;
  CGLine highLine_;
  CGLine lowLine_;
  PackedColor stickColor_;
  gfx::Rect barRect_;
  PackedColor barFillColor_;
  std::vector<gfx::Point> linePoints_;
  PackedColor lineColor_;
  int lineWidth_ = 0;
  std::vector<gfx::Point> polygon_;
  PackedColor polygonColor_;
};

using YRKDrawingItemModelPtr = std::shared_ptr<YRKDrawingItemModel>;

}  // namespace yrk
