#pragma once
// The item contracts of the chart primitives: what a drawing pulls from its data source and
// paints. Items carry finished device coordinates and colours; a primitive only strokes and
// fills them.
//
// Every item kind derives (virtually) from YRKDrawingItem, whose as...() answers tell a
// primitive whether an item speaks its contract without a dynamic_cast per item. One record
// may speak several contracts (the chart item YRKDrawingItemModel is a candle, a bar, a
// polyline and a polygon at once); each contract then answers for itself.
//
// Colours are optional: an empty colour paints as no colour (nothing visible), as a null colour
// does in the system's charts.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Graphics/AttributedString.h"
#include "Graphics/Color.h"
#include "Graphics/Font.h"
#include "Graphics/Geometry.h"
#include "Graphics/Image.h"
#include "Graphics/Path.h"

namespace yrk {

// A segment: start point, then end point.
struct CGLine {
  gfx::Point start;
  gfx::Point end;
  bool operator==(const CGLine&) const = default;
};

using OptionalColor = std::optional<gfx::Color>;

class YRKFillableItem;
class YRKKLineItemProtocol;
class YRKBarItem;
class YRKLinesItem;
class YRKPolygonItem;
class YRKTextItem;
class YRKTipItem;
class YRKLineItem;
class YRKAxisLineItem;

// The root of every item kind.
class YRKDrawingItem {
 public:
  virtual ~YRKDrawingItem() = default;
  virtual YRKKLineItemProtocol* asKLineItem() { return nullptr; }
  virtual YRKBarItem* asBarItem() { return nullptr; }
  virtual YRKLinesItem* asLinesItem() { return nullptr; }
  virtual YRKPolygonItem* asPolygonItem() { return nullptr; }
  virtual YRKTextItem* asTextItem() { return nullptr; }
  virtual YRKTipItem* asTipItem() { return nullptr; }
  virtual YRKLineItem* asLineItem() { return nullptr; }
  virtual YRKAxisLineItem* asAxisLineItem() { return nullptr; }
};

// What a drawing paints in one paint: items owned by whoever answered them, valid until the
// drawing's paint returns. Empty means nothing to paint.
using YRKDrawingDatas = std::span<YRKDrawingItem* const>;

class YRKFillableItem : public virtual YRKDrawingItem {
 public:
  virtual bool isFill() const = 0;
  virtual void setIsFill(bool fill) = 0;
};

// A candle: body, upper and lower wick, colour. (The market layer's bar record owns the plain
// name yrk::YRKKLineItem; two classes of one name in a program break its linking.)
class YRKKLineItemProtocol : public virtual YRKFillableItem {
 public:
  YRKKLineItemProtocol* asKLineItem() override { return this; }
  virtual gfx::Rect solidRect() const = 0;
  virtual void setSolidRect(const gfx::Rect& rect) = 0;
  virtual CGLine highLine() const = 0;
  virtual void setHighLine(const CGLine& line) = 0;
  virtual CGLine lowLine() const = 0;
  virtual void setLowLine(const CGLine& line) = 0;
  virtual OptionalColor stickColor() const = 0;
  virtual void setStickColor(OptionalColor color) = 0;
};

// A volume or histogram bar.
class YRKBarItem : public virtual YRKFillableItem {
 public:
  YRKBarItem* asBarItem() override { return this; }
  virtual gfx::Rect barRect() const = 0;
  virtual void setBarRect(const gfx::Rect& rect) = 0;
  virtual OptionalColor barFillColor() const = 0;
  virtual void setBarFillColor(OptionalColor color) = 0;
};

// A polyline over a point buffer the item owns.
class YRKLinesItem : public virtual YRKDrawingItem {
 public:
  YRKLinesItem* asLinesItem() override { return this; }
  // Copies `count` points in; the previous buffer is released.
  virtual void setLinesPoint(const gfx::Point* points, int count) = 0;
  virtual const gfx::Point* linePoints() const = 0;
  virtual int lineCount() const = 0;
  virtual OptionalColor lineColor() const = 0;
  virtual void setLineColor(OptionalColor color) = 0;
  virtual int lineWidth() const = 0;
  virtual void setLineWidth(int width) = 0;
};

// A filled polygon over a point buffer the item owns.
class YRKPolygonItem : public virtual YRKDrawingItem {
 public:
  YRKPolygonItem* asPolygonItem() override { return this; }
  // Copies `count` points in; a count of 0 or less leaves no polygon held.
  virtual void setPolygon(const gfx::Point* points, int count) = 0;
  virtual const gfx::Point* polygon() const = 0;
  virtual int polygonCount() const = 0;
  virtual OptionalColor polygonColor() const = 0;
  virtual void setPolygonColor(OptionalColor color) = 0;
};

class YRKTextItem : public virtual YRKDrawingItem {
 public:
  YRKTextItem* asTextItem() override { return this; }
  virtual const std::string& text() const = 0;
  virtual gfx::Rect textRect() const = 0;
  virtual OptionalColor textColor() const = 0;
  virtual const gfx::Font& textFont() const = 0;
  virtual gfx::TextAlignment alignment() const = 0;
};

// A tip: a leader line and a text, or a picture in place of both.
class YRKTipItem : public virtual YRKDrawingItem {
 public:
  YRKTipItem* asTipItem() override { return this; }
  virtual CGLine tipLine() const = 0;
  virtual gfx::Rect tipRect() const = 0;
  virtual const std::string& tip() const = 0;
  virtual const gfx::Font& tipFont() const = 0;
  virtual OptionalColor tipColor() const = 0;
  virtual const gfx::Image& tipImg() const = 0;
};

// A curve: a ready path, or points (plain or smoothed), with an optional gradient under it.
// The gradient item contract of the kit adds nothing to this one.
class YRKLineItem : public virtual YRKDrawingItem {
 public:
  YRKLineItem* asLineItem() override { return this; }
  virtual void setPoints(const gfx::Point* points, int64_t count) = 0;
  virtual const gfx::Path* path() const = 0;
  virtual OptionalColor color() const = 0;
  virtual const gfx::Point* points() const = 0;
  virtual int64_t count() const = 0;
  virtual bool isBezier() const = 0;
  virtual bool enableGradient() const = 0;
  // Top colour first.
  virtual const std::vector<gfx::Color>& colors() const = 0;
  virtual double lineWidth() const = 0;
};
using YRKGradientItem = YRKLineItem;

// Holds a list of items and the span of raw pointers a drawing pulls, so that a data source can
// answer from the same storage at every paint without allocating.
template <class Item>
class YRKItemList {
 public:
  void clear() {
    items_.clear();
    views_.clear();
  }
  Item& add(std::shared_ptr<Item> item) {
    views_.push_back(item.get());
    items_.push_back(std::move(item));
    return *items_.back();
  }
  size_t size() const { return items_.size(); }
  Item& operator[](size_t i) const { return *items_[i]; }
  YRKDrawingDatas datas() const { return views_; }

 private:
  std::vector<std::shared_ptr<Item>> items_;
  std::vector<YRKDrawingItem*> views_;
};

}  // namespace yrk
