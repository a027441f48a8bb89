#pragma once
// The plain records of the chart kit besides the chart item (YRKDrawingItemModel.h):
//
// - item lists with their value range and price precision: YRKDrawingComplexModel, the minute
//   list YRKDrawingMinuteModel, and the Level-2 lists whose class names the study merged in;
// - display records of the primitives: YRKDrawingTextItem, YRKDrwaingPolygonItem,
//   YRKDrawingTipItem;
// - quote records for the panels around the charts: YRKDrawingStockPriceInfoModel and its
//   detail subclasses, an order-book level (YRKDrawingPanModel), a trade tick
//   (YRKDrawingMingModel), the two float-panel records and one ex-rights event
//   (YRKEXRightsModel).
//
// Prices are floats in currency units (the packets' integers times 0.1 to the power of the
// security's `decimal`); `precision` (spelled `precesion` in the quote records) is that decimal.
// The records hold no behaviour beyond storage; the creation routines fill them from market
// replies.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Object.h"
#include "Graphics/AttributedString.h"
#include "Graphics/Font.h"
#include "Graphics/Image.h"
#include "YRKDrawableProperty.h"
#include "YRKDrawingItemModel.h"
#include "YRKDrawingItems.h"

namespace yrk {

// --- Item lists

class YRKDrawingComplexModel : public fnd::Object {
  FND_CLASS(YRKDrawingComplexModel)
  // Value range of the list, filled by the creator or by the pane before drawing.
  YRK_DRAWABLE_PROPERTY(float, max, setMax)
  YRK_DRAWABLE_PROPERTY(float, min, setMin)
  YRK_DRAWABLE_PROPERTY(int32_t, precision, setPrecision)
  // Oldest first.
  YRK_DRAWABLE_PROPERTY(std::vector<YRKDrawingItemModelPtr>, items, setItems)

 public:
  std::vector<YRKDrawingItemModelPtr>& mutableItems() { return items_; }
};

class YRKDrawingMinuteModel : public YRKDrawingComplexModel {
  FND_CLASS(YRKDrawingMinuteModel)
  // The previous trading day's close: the time-share chart's reference line.
  YRK_DRAWABLE_PROPERTY(float, lastClose, setLastClose)
  // The items carry rise/fall ratio values.
  YRK_DRAWABLE_PROPERTY(bool, isHasUpdownTrendData, setIsHasUpdownTrendData)
};

// The list after a Level-2 study was merged into its items; the subclass names the study.
class YRKDrawingLevel2Model : public YRKDrawingComplexModel {
  FND_CLASS(YRKDrawingLevel2Model)
};
class YRKDrawingLevel2DDXModel : public YRKDrawingLevel2Model {
  FND_CLASS(YRKDrawingLevel2DDXModel)
};
class YRKDrawingLevel2DifferModel : public YRKDrawingLevel2Model {
  FND_CLASS(YRKDrawingLevel2DifferModel)
};
class YRKDrawingLevel2TotalVolModel : public YRKDrawingLevel2Model {
  FND_CLASS(YRKDrawingLevel2TotalVolModel)
};
class YRKDrawingLevel2KLineDDXModel : public YRKDrawingLevel2Model {
  FND_CLASS(YRKDrawingLevel2KLineDDXModel)
};
class YRKDrawingLevel2KLineDDYModel : public YRKDrawingLevel2Model {
  FND_CLASS(YRKDrawingLevel2KLineDDYModel)
};
class YRKDrawingLevel2KLineDDZModel : public YRKDrawingLevel2Model {
  FND_CLASS(YRKDrawingLevel2KLineDDZModel)
};
class YRKDrawingLevel2KLineSUPLModel : public YRKDrawingLevel2Model {
  FND_CLASS(YRKDrawingLevel2KLineSUPLModel)
};
class YRKDrawingLevel2KLineBSModel : public YRKDrawingLevel2Model {
  FND_CLASS(YRKDrawingLevel2KLineBSModel)
};

// --- Display records of the primitives

class YRKDrawingTextItem final : public YRKTextItem {
 public:
  const std::string& text() const override { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  gfx::Rect textRect() const override { return textRect_; }
  void setTextRect(const gfx::Rect& rect) { textRect_ = rect; }
  OptionalColor textColor() const override { return textColor_; }
  void setTextColor(OptionalColor color) { textColor_ = color; }
  const gfx::Font& textFont() const override { return textFont_; }
  void setTextFont(const gfx::Font& font) { textFont_ = font; }
  gfx::TextAlignment alignment() const override { return alignment_; }
  void setAlignment(gfx::TextAlignment alignment) { alignment_ = alignment; }

 private:
  std::string text_;
  gfx::Rect textRect_;
  OptionalColor textColor_;
  gfx::Font textFont_ = gfx::Font::systemFont(12);
  gfx::TextAlignment alignment_ = gfx::TextAlignment::Left;
};

class YRKDrwaingPolygonItem final : public YRKPolygonItem {
 public:
  // A count of 0 or less holds no polygon.
  void setPolygon(const gfx::Point* points, int count) override;
  const gfx::Point* polygon() const override { return polygon_.empty() ? nullptr : polygon_.data(); }
  int polygonCount() const override { return int(polygon_.size()); }
  OptionalColor polygonColor() const override { return polygonColor_; }
  void setPolygonColor(OptionalColor color) override { polygonColor_ = color; }

 private:
  std::vector<gfx::Point> polygon_;
  OptionalColor polygonColor_;
};

class YRKDrawingTipItem final : public YRKTipItem {
 public:
  CGLine tipLine() const override { return tipLine_; }
  void setTipLine(const CGLine& line) { tipLine_ = line; }
  gfx::Rect tipRect() const override { return tipRect_; }
  void setTipRect(const gfx::Rect& rect) { tipRect_ = rect; }
  const std::string& tip() const override { return tip_; }
  void setTip(std::string tip) { tip_ = std::move(tip); }
  const gfx::Font& tipFont() const override { return tipFont_; }
  void setTipFont(const gfx::Font& font) { tipFont_ = font; }
  OptionalColor tipColor() const override { return tipColor_; }
  void setTipColor(OptionalColor color) { tipColor_ = color; }
  const gfx::Image& tipImg() const override { return tipImg_; }
  void setTipImg(gfx::Image image) { tipImg_ = std::move(image); }

 private:
  CGLine tipLine_;
  gfx::Rect tipRect_;
  std::string tip_;
  gfx::Font tipFont_ = gfx::Font::systemFont(10);
  OptionalColor tipColor_;
  gfx::Image tipImg_;
};

// --- Quote records

class YRKDrawingStockPriceInfoModel : public fnd::Object {
  FND_CLASS(YRKDrawingStockPriceInfoModel)
  YRK_DRAWABLE_PROPERTY(float, price, setPrice)
  YRK_DRAWABLE_PROPERTY(float, high, setHigh)
  YRK_DRAWABLE_PROPERTY(float, low, setLow)
  YRK_DRAWABLE_PROPERTY(float, lastClose, setLastClose)
  YRK_DRAWABLE_PROPERTY(int32_t, volume, setVolume)
  // Circulating share capital.
  YRK_DRAWABLE_PROPERTY(int64_t, circulationVolume, setCirculationVolume)
  YRK_DRAWABLE_PROPERTY(int32_t, precesion, setPrecesion)
};

class YRKDrawingStockDetailModel : public YRKDrawingStockPriceInfoModel {
  FND_CLASS(YRKDrawingStockDetailModel)
  YRK_DRAWABLE_PROPERTY(float, open, setOpen)
  YRK_DRAWABLE_PROPERTY(float, average, setAverage)
  // Volume of the last trade.
  YRK_DRAWABLE_PROPERTY(int32_t, curVolume, setCurVolume)
  // Total share capital.
  YRK_DRAWABLE_PROPERTY(int64_t, totalVolume, setTotalVolume)
  YRK_DRAWABLE_PROPERTY(int32_t, turnover, setTurnover)
  // Volume ratio.
  YRK_DRAWABLE_PROPERTY(float, ratio, setRatio)
  // Inner disc ("内盘", traded at the bid) and outer disc ("外盘", the rest of the day's volume).
  YRK_DRAWABLE_PROPERTY(int32_t, sell, setSell)
  YRK_DRAWABLE_PROPERTY(int32_t, buy, setBuy)
  // Shares per trading unit (one 手).
  YRK_DRAWABLE_PROPERTY(int16_t, volumeUnit, setVolumeUnit)
  // Circulating and total market value.
  YRK_DRAWABLE_PROPERTY(int64_t, circulation, setCirculation)
  YRK_DRAWABLE_PROPERTY(int64_t, total, setTotal)
  YRK_DRAWABLE_PROPERTY(float, upStopPrice, setUpStopPrice)
  YRK_DRAWABLE_PROPERTY(float, downStopPrice, setDownStopPrice)
  YRK_DRAWABLE_PROPERTY(int32_t, amount, setAmount)
  YRK_DRAWABLE_PROPERTY(float, PERatio, setPERatio)
  YRK_DRAWABLE_PROPERTY(float, PBRatio, setPBRatio)
  // Order imbalance ratio.
  YRK_DRAWABLE_PROPERTY(float, weibi, setWeibi)
};

class YRKDrawingIndexDetailModel : public YRKDrawingStockDetailModel {
  FND_CLASS(YRKDrawingIndexDetailModel)
  YRK_DRAWABLE_PROPERTY(float, weightedAverage, setWeightedAverage)
  // Constituents up, unchanged, down.
  YRK_DRAWABLE_PROPERTY(int32_t, riseCount, setRiseCount)
  YRK_DRAWABLE_PROPERTY(int32_t, flatCount, setFlatCount)
  YRK_DRAWABLE_PROPERTY(int32_t, fallCount, setFallCount)
};

class YRKDrawingGradingFundDetailModel : public YRKDrawingStockDetailModel {
  FND_CLASS(YRKDrawingGradingFundDetailModel)
  YRK_DRAWABLE_PROPERTY(float, premium, setPremium)
  YRK_DRAWABLE_PROPERTY(float, baseNet, setBaseNet)
  YRK_DRAWABLE_PROPERTY(float, discount, setDiscount)
  YRK_DRAWABLE_PROPERTY(float, foldDown, setFoldDown)
  YRK_DRAWABLE_PROPERTY(float, impliedIncome, setImpliedIncome)
  YRK_DRAWABLE_PROPERTY(float, priceLever, setPriceLever)
};

class YRKDrawingFuturesModel : public YRKDrawingStockDetailModel {
  FND_CLASS(YRKDrawingFuturesModel)
  // Best sell-side level (shown under "卖出") and best buy-side level (under "买入").
  YRK_DRAWABLE_PROPERTY(float, bidPrice, setBidPrice)
  YRK_DRAWABLE_PROPERTY(int32_t, bidVolume, setBidVolume)
  YRK_DRAWABLE_PROPERTY(float, askPrice, setAskPrice)
  YRK_DRAWABLE_PROPERTY(int32_t, askVolume, setAskVolume)
  // Open interest, its change by the quote, and its change since the previous trading day.
  YRK_DRAWABLE_PROPERTY(int32_t, holdVolume, setHoldVolume)
  YRK_DRAWABLE_PROPERTY(int32_t, increment, setIncrement)
  YRK_DRAWABLE_PROPERTY(int32_t, dayIncrement, setDayIncrement)
  YRK_DRAWABLE_PROPERTY(float, settlement, setSettlement)
  YRK_DRAWABLE_PROPERTY(float, lastSettlement, setLastSettlement)
  YRK_DRAWABLE_PROPERTY(float, lastPosition, setLastPosition)
  YRK_DRAWABLE_PROPERTY(float, executePrice, setExecutePrice)
  YRK_DRAWABLE_PROPERTY(int32_t, executeDay, setExecuteDay)
};

// One level of the order book.
class YRKDrawingPanModel : public fnd::Object {
  FND_CLASS(YRKDrawingPanModel)
  // The level's label: a side word and a Chinese numeral.
  YRK_DRAWABLE_PROPERTY(std::string, sequence, setSequence)
  YRK_DRAWABLE_PROPERTY(float, price, setPrice)
  YRK_DRAWABLE_PROPERTY(int32_t, precision, setPrecision)
  // 0 above the previous close, 1 below, 2 equal or no price.
  YRK_DRAWABLE_PROPERTY(int32_t, priceType, setPriceType)
  YRK_DRAWABLE_PROPERTY(float, volume, setVolume)
};

// One trade tick.
class YRKDrawingMingModel : public fnd::Object {
  FND_CLASS(YRKDrawingMingModel)
  // HHMMSS.
  YRK_DRAWABLE_PROPERTY(int32_t, time, setTime)
  YRK_DRAWABLE_PROPERTY(float, price, setPrice)
  YRK_DRAWABLE_PROPERTY(int32_t, precision, setPrecision)
  // 0 above the previous close, 1 below, 2 equal.
  YRK_DRAWABLE_PROPERTY(int32_t, priceType, setPriceType)
  YRK_DRAWABLE_PROPERTY(float, volume, setVolume)
  // The trade counts in the outer disc.
  YRK_DRAWABLE_PROPERTY(bool, isBuy, setIsBuy)
};

class YRKDrawingMinuteFloatPanelModel : public fnd::Object {
  FND_CLASS(YRKDrawingMinuteFloatPanelModel)
  // HHMM.
  YRK_DRAWABLE_PROPERTY(int32_t, time, setTime)
  YRK_DRAWABLE_PROPERTY(float, price, setPrice)
  YRK_DRAWABLE_PROPERTY(float, lastClose, setLastClose)
  YRK_DRAWABLE_PROPERTY(float, average, setAverage)
  YRK_DRAWABLE_PROPERTY(int32_t, volume, setVolume)
  YRK_DRAWABLE_PROPERTY(int32_t, holdVolume, setHoldVolume)
  YRK_DRAWABLE_PROPERTY(int32_t, precision, setPrecision)
};

class YRKDrawingKLineFloatPanelModel : public fnd::Object {
  FND_CLASS(YRKDrawingKLineFloatPanelModel)
  // The item under the cursor.
  YRK_DRAWABLE_PROPERTY(YRKDrawingItemModelPtr, model, setModel)
  // Reference price of the change.
  YRK_DRAWABLE_PROPERTY(float, lastClose, setLastClose)
  YRK_DRAWABLE_PROPERTY(int32_t, precision, setPrecision)
  YRK_DRAWABLE_PROPERTY(int64_t, circulationVolume, setCirculationVolume)
  YRK_DRAWABLE_PROPERTY(std::string, dateStr, setDateStr)
};

// One ex-rights event: adjusted price = constant + ratio x raw price.
class YRKEXRightsModel : public fnd::Object {
  FND_CLASS(YRKEXRightsModel)
  // YYYYMMDD.
  YRK_DRAWABLE_PROPERTY(int32_t, date, setDate)
  YRK_DRAWABLE_PROPERTY(float, ratio, setRatio)
  YRK_DRAWABLE_PROPERTY(float, constant, setConstant)
};

}  // namespace yrk
