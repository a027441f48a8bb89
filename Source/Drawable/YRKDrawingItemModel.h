#pragma once
// YRKDrawingItemModel: one chart item, the prices, volume and date of one time slot (a K-line
// period, a time-share minute, a day of a fund curve) with every indicator value computed for it
// and the geometry and colours the data strategies attach right before drawing. It is a candle,
// a bar, a polyline and a polygon item of the primitives at once.
//
// Built for one-pass indicator runs over long histories: every field is a plain member read and
// written through inline, non-virtual accessors (the class is final), and makeItems allocates a
// whole list in one block so that a pass walks memory in order. The model contracts of the kit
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

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Foundation/Value.h"
#include "YRKDrawableProperty.h"
#include "YRKDrawingItems.h"

namespace yrk {

// The moving averages of a chart item by cycle: a few inline (every standard set fits), more on
// the heap. Linear search: an item holds a handful of cycles.
template <class T>
class YRKCycleValues {
 public:
  void set(int cycle, T value) {
    for (size_t i = 0; i < inlineCount_; ++i)
      if (inline_[i].cycle == cycle) return void(inline_[i].value = value);
    for (auto& e : more_)
      if (e.cycle == cycle) return void(e.value = value);
    if (inlineCount_ < inline_.size())
      inline_[inlineCount_++] = {cycle, value};
    else
      more_.push_back({cycle, value});
  }
  T get(int cycle) const {
    for (size_t i = 0; i < inlineCount_; ++i)
      if (inline_[i].cycle == cycle) return inline_[i].value;
    for (const auto& e : more_)
      if (e.cycle == cycle) return e.value;
    return T{};
  }
  template <class F>
  void forEach(F&& f) const {
    for (size_t i = 0; i < inlineCount_; ++i) f(inline_[i].cycle, inline_[i].value);
    for (const auto& e : more_) f(e.cycle, e.value);
  }

 private:
  struct Entry {
    int cycle;
    T value;
  };
  std::array<Entry, 6> inline_{};
  size_t inlineCount_ = 0;
  std::vector<Entry> more_;
};

class YRKDrawingItemModel final : public YRKKLineItemProtocol, public YRKBarItem, public YRKLinesItem, public YRKPolygonItem {
 public:
  static constexpr float kNoValue = -1e9f;
  static constexpr int64_t kNoVolumeValue = -999999999;

  YRKDrawingItemModel() = default;
  YRKDrawingItemModel(const YRKDrawingItemModel&) = delete;
  YRKDrawingItemModel& operator=(const YRKDrawingItemModel&) = delete;

  // `count` fresh items allocated together (each shares ownership of the block).
  static std::vector<std::shared_ptr<YRKDrawingItemModel>> makeItems(size_t count);

 private:
  // The fields an indicator pass reads first, at the front of the record.
  float open_ = 0;
  float close_ = 0;
  float high_ = 0;
  float low_ = 0;
  int64_t volume_ = 0;
  YRKCycleValues<float> ma_;
  YRKCycleValues<int64_t> volumeMA_;

 public:

  // --- Price, volume and date
  float open() const { return enableEXRights_ ? exOpen_ : open_; }
  void setOpen(float v) { open_ = v; }
  float close() const { return enableEXRights_ ? exClose_ : close_; }
  void setClose(float v) { close_ = v; }
  float high() const { return enableEXRights_ ? exHigh_ : high_; }
  void setHigh(float v) { high_ = v; }
  float low() const { return enableEXRights_ ? exLow_ : low_; }
  void setLow(float v) { low_ = v; }
  int64_t volume() const { return enableEXRights_ ? exVolume_ : volume_; }
  void setVolume(int64_t v) { volume_ = v; }
  // The raw values whatever enableEXRights says (the ex-rights adjustment reads these).
  float rawOpen() const { return open_; }
  float rawClose() const { return close_; }
  float rawHigh() const { return high_; }
  float rawLow() const { return low_; }
  int64_t rawVolume() const { return volume_; }

  YRK_DRAWABLE_PROPERTY(float, average, setAverage)
  YRK_DRAWABLE_PROPERTY(int32_t, date, setDate)
  YRK_DRAWABLE_PROPERTY(int32_t, totalVolume, setTotalVolume)
  YRK_DRAWABLE_PROPERTY(int32_t, turnover, setTurnover)
  YRK_DRAWABLE_PROPERTY(int32_t, holdVolume, setHoldVolume)

  // --- Kinds (written during the traversal)
  // 0 rising, 1 falling.
  YRK_DRAWABLE_PROPERTY(int32_t, type, setType)
  // 0 when the close is not below the previous item's close, 1 otherwise.
  YRK_DRAWABLE_PROPERTY(int32_t, volumeType, setVolumeType)

  // --- Ex-rights values
  YRK_DRAWABLE_PROPERTY(float, exOpen, setExOpen)
  YRK_DRAWABLE_PROPERTY(float, exClose, setExClose)
  YRK_DRAWABLE_PROPERTY(float, exHigh, setExHigh)
  YRK_DRAWABLE_PROPERTY(float, exLow, setExLow)
  YRK_DRAWABLE_PROPERTY(int64_t, exVolume, setExVolume)
  YRK_DRAWABLE_PROPERTY(bool, enableEXRights, setEnableEXRights)

 public:
  // --- Moving averages by cycle
  void setMA(float value, int cycle) { ma_.set(cycle, value); }
  float MAWithCycle(int cycle) const { return ma_.get(cycle); }
  // The key is "MA" followed by the cycle ("MA5"); any other key reads 0.
  float MAWithCycleStr(std::string_view key) const;
  void setVolumeMA(int64_t value, int cycle) { volumeMA_.set(cycle, value); }
  int64_t volumeMAWithCycle(int cycle) const { return volumeMA_.get(cycle); }
  // The key is "VolMA" followed by the cycle; any other key reads 0.
  int64_t volumeMAWithCycleStr(std::string_view key) const;
  // The averages as a dictionary: "MA<cycle>" to a float number, "VolMA<cycle>" to an integer.
  fnd::Value extendData() const;

  // --- Indicator values
  YRK_DRAWABLE_PROPERTY(float, DIF, setDIF)
  YRK_DRAWABLE_PROPERTY(float, DEA, setDEA)
  YRK_DRAWABLE_PROPERTY(float, MACD, setMACD)
  YRK_DRAWABLE_PROPERTY(float, K, setK)
  YRK_DRAWABLE_PROPERTY(float, D, setD)
  YRK_DRAWABLE_PROPERTY(float, J, setJ)
  YRK_DRAWABLE_PROPERTY(float, RSI1, setRSI1)
  YRK_DRAWABLE_PROPERTY(float, RSI2, setRSI2)
  YRK_DRAWABLE_PROPERTY(float, RSI3, setRSI3)
  YRK_DRAWABLE_PROPERTY(float, WR1, setWR1)
  YRK_DRAWABLE_PROPERTY(float, WR2, setWR2)
  YRK_DRAWABLE_PROPERTY(float, BIAS1, setBIAS1)
  YRK_DRAWABLE_PROPERTY(float, BIAS2, setBIAS2)
  YRK_DRAWABLE_PROPERTY(float, BIAS3, setBIAS3)
  YRK_DRAWABLE_PROPERTY(float, CCI, setCCI)
  YRK_DRAWABLE_PROPERTY(float, DDD, setDDD)
  YRK_DRAWABLE_PROPERTY(float, AMA, setAMA)
  YRK_DRAWABLE_PROPERTY(float, UPP, setUPP)
  YRK_DRAWABLE_PROPERTY(float, MID, setMID)
  // The lower Bollinger band (not the low price).
  YRK_DRAWABLE_PROPERTY(float, LOW, setLOW)
  YRK_DRAWABLE_PROPERTY(float, ZDRatio, setZDRatio)
  YRK_DRAWABLE_PROPERTY(float, DDX, setDDX)
  YRK_DRAWABLE_PROPERTY(float, DDXSum, setDDXSum)
  YRK_DRAWABLE_PROPERTY(int32_t, Bsignal, setBsignal)
  YRK_DRAWABLE_PROPERTY(int32_t, Ssignal, setSsignal)
  YRK_DRAWABLE_PROPERTY(int32_t, HoldingBars, setHoldingBars)
  YRK_DRAWABLE_PROPERTY(float, EntPrice, setEntPrice)
  YRK_DRAWABLE_PROPERTY(float, SlPrice, setSlPrice)
  YRK_DRAWABLE_PROPERTY(float, MaxHigh, setMaxHigh)
  YRK_DRAWABLE_PROPERTY(float, Bprice, setBprice)
  YRK_DRAWABLE_PROPERTY(float, DDY, setDDY)
  YRK_DRAWABLE_PROPERTY(float, DDZ, setDDZ)
  YRK_DRAWABLE_PROPERTY(float, DDZWidth, setDDZWidth)
  YRK_DRAWABLE_PROPERTY(float, SUPL, setSUPL)
  YRK_DRAWABLE_PROPERTY(bool, P1, setP1)
  YRK_DRAWABLE_PROPERTY(bool, S1, setS1)
  YRK_DRAWABLE_PROPERTY(bool, BS, setBS)
  YRK_DRAWABLE_PROPERTY(float, minDiffer, setMinDiffer)
  YRK_DRAWABLE_PROPERTY(int32_t, totalBuyVol, setTotalBuyVol)
  YRK_DRAWABLE_PROPERTY(int32_t, totalSellVol, setTotalSellVol)
  YRK_DRAWABLE_PROPERTY(std::string, BSString, setBSString)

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
  bool isEqual(const YRKDrawingItemModel* other) const { return other && (other == this || other->date_ == date_); }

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
