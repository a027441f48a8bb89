#pragma once
// YRKDataProviderContext: the geometry of one chart, shared by all its panes so that they line
// up item by item: the visible index range, the width of an item and the gap before it, where
// item 0's gap begins, and where a value lies between a pane's top and bottom.
//
//   pitch = itemWidth + itemPadding
//   left edge of item i = startLocation + itemPadding + i * pitch
//
// The chart views set the fields (index range at every scroll, item width at every zoom step);
// everything here is plain arithmetic on them. Main thread, like the chart that owns it.

#include <cstdint>

#include "Graphics/Geometry.h"

namespace yrk {

class YRKDataProviderContextProtocol {
 public:
  virtual ~YRKDataProviderContextProtocol() = default;
  virtual int64_t fromIndex() const = 0;
  virtual void setFromIndex(int64_t index) = 0;
  virtual int64_t toIndex() const = 0;
  virtual void setToIndex(int64_t index) = 0;
  virtual double itemWidth() const = 0;
  virtual void setItemWidth(double width) = 0;
  virtual double itemPadding() const = 0;
  virtual void setItemPadding(double padding) = 0;
  virtual double startLocation() const = 0;
  virtual void setStartLocation(double location) = 0;
  virtual double max() const = 0;
  virtual void setMax(double value) = 0;
  virtual double min() const = 0;
  virtual void setMin(double value) = 0;
  virtual int precision() const = 0;
  virtual void setPrecision(int precision) = 0;

  // The content width of n items: itemPadding + n * pitch.
  virtual double sizeWithDataCount(uint64_t count) const = 0;
  // The left edge of item i.
  virtual double locationForIndex(uint64_t index) const = 0;
  // The left edge of item i + 1.
  virtual double rightLocationForIndex(uint64_t index) const = 0;
  virtual double centerLocationForIndex(uint64_t index) const = 0;
  // The item under x, clamped to 0 .. toIndex.
  virtual int64_t nearIndexForLocation(double x) const = 0;
  // Sets the visible range for the content rectangle `rect` over `count` items.
  virtual void calculateFromAndToIndexWithRect(const gfx::Rect& rect, int64_t count) = 0;
  // The y of `value` between `top` and `bottom`; values outside min..max are pinned to the
  // edges, an empty range answers bottom.
  virtual double locationYForValue(float value, float max, float min, double top, double bottom) const = 0;
};

class YRKDataProviderContext final : public YRKDataProviderContextProtocol {
 public:
  static constexpr double kDefaultItemWidth = 4;
  static constexpr double kDefaultItemPadding = 1.5;

  int64_t fromIndex() const override { return fromIndex_; }
  void setFromIndex(int64_t index) override { fromIndex_ = index; }
  int64_t toIndex() const override { return toIndex_; }
  void setToIndex(int64_t index) override { toIndex_ = index; }
  double itemWidth() const override { return itemWidth_; }
  void setItemWidth(double width) override { itemWidth_ = width; }
  double itemPadding() const override { return itemPadding_; }
  void setItemPadding(double padding) override { itemPadding_ = padding; }
  double startLocation() const override { return startLocation_; }
  void setStartLocation(double location) override { startLocation_ = location; }
  double max() const override { return max_; }
  void setMax(double value) override { max_ = value; }
  double min() const override { return min_; }
  void setMin(double value) override { min_ = value; }
  int precision() const override { return precision_; }
  void setPrecision(int precision) override { precision_ = precision; }

  double sizeWithDataCount(uint64_t count) const override { return itemPadding_ + double(count) * pitch(); }
  double locationForIndex(uint64_t index) const override {
    return startLocation_ + itemPadding_ + double(index) * pitch();
  }
  double rightLocationForIndex(uint64_t index) const override {
    return startLocation_ + itemPadding_ + double(index + 1) * pitch();
  }
  double centerLocationForIndex(uint64_t index) const override {
    return locationForIndex(index) + itemWidth_ * 0.5;
  }
  int64_t nearIndexForLocation(double x) const override;
  void calculateFromAndToIndexWithRect(const gfx::Rect& rect, int64_t count) override;
  double locationYForValue(float value, float max, float min, double top, double bottom) const override;

 private:
  double pitch() const { return itemWidth_ + itemPadding_; }

  int precision_ = 0;
  int64_t fromIndex_ = 0;
  int64_t toIndex_ = 0;
  double itemWidth_ = kDefaultItemWidth;
  double itemPadding_ = kDefaultItemPadding;
  double startLocation_ = 0;
  double max_ = 0;
  double min_ = 0;
};

}  // namespace yrk
