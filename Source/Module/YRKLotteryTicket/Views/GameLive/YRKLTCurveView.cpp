/*
 * Draws several curves over one shared value range, with a legend, axes and a cursor that follows
 * the finger. A reload pulls counts, names, colours and points from the data source into members,
 * and drawing works from those copies, going back to the source only to format values. Two stacked
 * layers share the view's coordinates: one for the chart, one for the cursor with its callouts, so
 * a moving finger redraws just the upper one. Touch handling and chart drawing both recompute the
 * plot rectangle first, and the cursor drawing uses the rectangle left by them.
 */
#include "YRKLTCurveView.h"

#include <algorithm>
#include <cmath>

#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "Graphics/Context.h"
#include "Graphics/TextLayout.h"
#include "UIKit/Event.h"

namespace yrk {

namespace YRKLTCurveView_detail {

// One of the view's two drawing layers; it takes no touches (the view does).
class Part : public ui::View {
 public:
  Part(YRKLTCurveView& owner, bool cursor) : ui::View(owner.bounds()), owner_(owner), cursor_(cursor) {
    setBackgroundColor(gfx::Color::clear());
    setUserInteractionEnabled(false);
    // The chart is laid out from the bounds, so a size change needs a fresh drawing and not a
    // stretched old bitmap.
    layer()->setNeedsDisplayOnBoundsChange(true);
  }
  void drawRect(gfx::Context& ctx, const gfx::Rect&) override {
    if (cursor_) owner_.drawCursor(ctx);
    else owner_.drawChart(ctx);
  }

 private:
  YRKLTCurveView& owner_;  // the superview, which owns this part
  bool cursor_;
};

}  // namespace YRKLTCurveView_detail

// The order of the addSubview() calls matters: the cursor part comes second and so lies above the
// chart.
YRKLTCurveView::YRKLTCurveView(const gfx::Rect& frame) : ui::View(frame) {
  chart_ = std::make_shared<YRKLTCurveView_detail::Part>(*this, false);
  // The chart stays one bitmap while only the cursor moves over it.
  chart_->layer()->setShouldRasterize(true);
  cursor_ = std::make_shared<YRKLTCurveView_detail::Part>(*this, true);
  addSubview(chart_);
  addSubview(cursor_);
}

// Both parts fill the view exactly, so a touch location in the view can be used directly as a
// drawing coordinate in either part.
void YRKLTCurveView::layoutSubviews() {
  ui::View::layoutSubviews();
  chart_->setFrame(bounds());
  cursor_->setFrame(bounds());
}

// The old curves stay on show until the queued load runs. The weak handle lets the view go away in
// between, in which case the load is dropped. Loading and marking for display both happen on the
// main queue.
void YRKLTCurveView::reloadData() {
  std::weak_ptr<YRKLTCurveView> weak = sharedAs<YRKLTCurveView>();
  // A later turn of the main queue: several calls in a row each lead to one full load.
  fnd::DispatchQueue::globalQueue().async([weak] {
    fnd::DispatchQueue::mainQueue().async([weak] {
      if (auto self = weak.lock()) {
        self->loadMetrics();
        self->chart_->setNeedsDisplay();
        self->cursor_->setNeedsDisplay();
      }
    });
  });
}

// Without a data source the previous data is kept. Otherwise datas_ ends up with exactly
// curveCount_ entries, which drawChart() and updateTipsAtPosition() rely on when they index it;
// legends and colours may be fewer.
void YRKLTCurveView::loadMetrics() {
  ++loads_;
  auto source = dataSource_.lock();
  if (!source) return;
  curveCount_ = std::max<int64_t>(0, source->numberOfCurvesInCurveView(*this));
  legends_ = source->legendLabelForCurveView(*this);
  colors_ = source->colorsForCurveView(*this);
  datas_.clear();
  // In double: times are seconds since 1970, which a float would round by up to a minute.
  std::vector<double> xs, ys;
  for (int64_t i = 0; i < curveCount_; ++i) {
    datas_.push_back(source->datasForCurveView(*this, i));
    for (const CurveEntry& e : datas_.back()) {
      xs.push_back(e.x);
      ys.push_back(e.y);
    }
  }
  hasDatas_ = true;
  const auto [minX, maxX] = std::minmax_element(xs.begin(), xs.end());
  const auto [minY, maxY] = std::minmax_element(ys.begin(), ys.end());
  // minmax_element gives end iterators for an empty list, which must not be read, hence the 0.
  minX_ = xs.empty() ? 0 : *minX;
  maxX_ = xs.empty() ? 0 : *maxX;
  minY_ = ys.empty() ? 0 : *minY;
  maxY_ = ys.empty() ? 0 : *maxY;
  // A flat curve has no range to scale by, so one is made around it: a constant 2 gets the range 1
  // to 3 and runs through the middle. A constant 0 stays at 0 to 0, which mapY() puts on the
  // bottom line.
  if (maxY_ == minY_) {
    const double v = maxY_;
    minY_ = v - v / 2;
    maxY_ = v + v / 2;
  }
  // The callouts describe points of the former data, so the cursor disappears until the next
  // touch.
  callouts_.clear();
  xCallout_.reset();
  cursorVisible_ = false;
}

// The source may decline a value by returning nothing; then, as without a source, one decimal is
// shown.
std::string YRKLTCurveView::xText(double v) {
  auto source = dataSource_.lock();
  if (source)
    if (auto t = source->formartXValue(*this, v)) return *t;
  return fnd::format("%.1f", v);
}

std::string YRKLTCurveView::yText(double v) {
  auto source = dataSource_.lock();
  if (source)
    if (auto t = source->formartYValue(*this, v)) return *t;
  return fnd::format("%.1f", v);
}

// Curves beyond the supplied colours are drawn in black.
gfx::Color YRKLTCurveView::colorAt(int64_t i) const {
  return i >= 0 && static_cast<size_t>(i) < colors_.size() ? colors_[static_cast<size_t>(i)] : gfx::Color(0, 0, 0);
}

// Also true with no curves at all, which makes the view ignore touches before the first load.
bool YRKLTCurveView::isEmptyData() const {
  return std::all_of(datas_.begin(), datas_.end(), [](const auto& d) { return d.empty(); });
}

void YRKLTCurveView::setShowCursor(bool on) {
  if (on == showCursor_) return;
  showCursor_ = on;
  if (!on) hideTips();
}

// Screen y grows downwards, so the largest value lands on top. For 75 in the range 50 to 100, with
// top 10 and bottom 110, the result is 110 - 25 / 50 * 100 = 60. Values outside the range stick to
// the nearer edge.
double YRKLTCurveView::mapY(double v, double minY, double maxY, double top, double bottom) {
  if (maxY - minY == 0) return bottom;
  const double clamped = std::clamp(v, minY, maxY);
  return static_cast<float>(bottom - (clamped - minY) / (maxY - minY) * (bottom - top));
}

// The steps build on each other: the legend height sets the plot's top and the axis text width its
// left side. The 20 points kept below the plot hold the x labels, drawn 5 below it and 15 high.
void YRKLTCurveView::prepareDraw() {
  const gfx::Rect b = bounds();
  const double h = legendTextFont_.lineHeight();
  legendRect_ = {0, 0, b.width(), legendMargin_.top + legendMargin_.bottom + h};
  double w = yAxisTextWidth_;
  // DBL_MAX means that no fixed width was set; the column is then as wide as the text of the
  // largest value.
  if (w == DBL_MAX) w = gfx::measureText(yText(maxY_), axisTextFont_).width;
  yAxisTextSize_ = {w, axisTextFont_.lineHeight()};
  const double x = contentMargin_.left + w + 3;
  const double y = legendRect_.maxY() + contentMargin_.top;
  curveRect_ = {x, y, b.width() - contentMargin_.right - x, b.height() - y - 20 - contentMargin_.bottom};
}

// Points are spread evenly by index; their x values only feed the axis range. In a plot 202 wide,
// five points lie 50 apart, from 1 to 201 inside it. A single point sits at the left end. The
// result is empty if this curve or one before it has no points.
std::vector<gfx::Point> YRKLTCurveView::pointsOf(int64_t curve) const {
  std::vector<gfx::Point> out;
  for (int64_t c = 0; c <= curve && c < static_cast<int64_t>(datas_.size()); ++c) {
    const auto& points = datas_[static_cast<size_t>(c)];
    if (points.empty()) return {};
    if (c < curve) continue;
    const size_t n = points.size();
    const double step = n > 1 ? (curveRect_.width() - 2) / static_cast<double>(n - 1) : 0;
    for (size_t k = 0; k < n; ++k)
      out.push_back({curveRect_.x() + 1 + step * static_cast<double>(k),
                     std::floor(mapY(points[k].y, minY_, maxY_, curveRect_.y() + 1, curveRect_.maxY() - 1))});
  }
  return out;
}

void YRKLTCurveView::drawChart(gfx::Context& ctx) {
  ++chartDraws_;
  if (curveCount_ != 0) {
    prepareDraw();
    const double W = bounds().width(), h = legendTextFont_.lineHeight(), T = legendMargin_.top;
    // Legend row.
    ctx.setFillColor(legendBgColor_);
    ctx.fillRect(legendRect_);
    // The legend region is centred and cut into equal slots. With W = 320, a region of 0.75 and 3
    // curves, R is 240, S is 40 and D is 80. The outer check on curveCount_ keeps the division
    // valid.
    const float R = static_cast<float>(W * legendRegion_);
    const float S = std::floor((static_cast<float>(W) - R) / 2), D = std::floor(R / static_cast<float>(curveCount_));
    for (int64_t i = 0; i < curveCount_; ++i) {
      const std::string label = static_cast<size_t>(i) < legends_.size() ? legends_[static_cast<size_t>(i)] : "";
      const double L = gfx::measureText(label, legendTextFont_).width;
      const double X = S + legendMargin_.left + D * static_cast<double>(i);
      ctx.setFillColor(colorAt(i));
      ctx.fillRect({X, T, h, h});
      gfx::drawText(ctx, label, {X + h, T, L, h}, legendTextFont_, gfx::Color(0, 0, 0), gfx::TextAlignment::Left,
                    gfx::LineBreakMode::Clip, 1);
      const auto& points = datas_[static_cast<size_t>(i)];
      // The last value gets what the swatch and the name leave of the slot, and no width when they
      // fill it.
      if (showValueAtLegend_ && !points.empty())
        gfx::drawText(ctx, yText(points.back().y), {X + h + L, T, std::max(0.0, D - h - L), h}, legendTextFont_, colorAt(i),
                      gfx::TextAlignment::Left, gfx::LineBreakMode::Clip, 1);
    }
    // Axes.
    ctx.setStrokeColor(axisColor_);
    ctx.setLineWidth(1);
    ctx.strokeRect(curveRect_);
    // The fill follows the stroke, so the inner half of the frame line lies under it.
    ctx.setFillColor(fillColor_);
    ctx.fillRect(curveRect_);
    const double bottom = curveRect_.maxY();
    if (xAxisScaleCount_ != 0) {
      // d is the number of intervals, with the spacing as an extra part after the last tick. Three
      // ticks without spacing stand at 0, 50 and 100 percent of the width; with 0.5 they stand at
      // 0, 40 and 80. The count is unsigned, so 0 must be excluded before subtracting 1. A lone
      // tick without spacing gives d = 0, which is handled apart to avoid dividing by it.
      const double d = static_cast<double>(xAxisScaleCount_ - 1) + xAxisScaleSpacing_;
      for (uint64_t i = 0; i < xAxisScaleCount_; ++i) {
        const double value = d == 0 ? minX_ : minX_ + (maxX_ - minX_) / d * static_cast<double>(i);
        const std::string text = xText(value);
        const double lw = gfx::measureText(text, axisTextFont_).width;
        const double tx = d == 0 ? curveRect_.x() : curveRect_.x() + curveRect_.width() / d * static_cast<double>(i);
        ctx.beginPath();
        ctx.moveTo(tx, bottom);
        ctx.lineTo(tx, bottom + 2);
        ctx.strokePath();
        // The first label starts at its tick and the last ends at its tick, so neither sticks out
        // sideways; those between are centred.
        const double left = i == 0 ? tx : i + 1 == xAxisScaleCount_ ? tx - lw : tx - lw / 2;
        gfx::drawText(ctx, text, {left, bottom + 5, lw, 15}, axisTextFont_, axisColor_, gfx::TextAlignment::Right,
                      gfx::LineBreakMode::Clip, 1);
      }
    }
    if (yAxisScaleCount_ != 0) {
      const double e = static_cast<double>(yAxisScaleCount_ - 1) + yAxisScaleSpacing_;
      const double lh = yAxisTextSize_.height;
      for (uint64_t i = 0; i < yAxisScaleCount_; ++i) {
        const double value = e == 0 ? minY_ : minY_ + (maxY_ - minY_) / e * static_cast<double>(i);
        // Ticks climb from the bottom by the same interval rule as the x axis, and each label is
        // centred on its tick's height.
        const double ty = e == 0 ? bottom : bottom - curveRect_.height() / e * static_cast<double>(i);
        ctx.beginPath();
        ctx.moveTo(curveRect_.x() - 2, ty);
        ctx.lineTo(curveRect_.x(), ty);
        ctx.strokePath();
        gfx::drawText(ctx, yText(value), {contentMargin_.left, ty - lh / 2, yAxisTextSize_.width, lh}, axisTextFont_,
                      axisColor_, gfx::TextAlignment::Right, gfx::LineBreakMode::Clip, 1);
      }
    }
    // Curves: one polyline each, stopping at the first curve without points.
    for (int64_t c = 0; c < curveCount_; ++c) {
      const std::vector<gfx::Point> points = pointsOf(c);
      if (points.empty()) break;
      ctx.setStrokeColor(colorAt(c));
      ctx.setLineWidth(1);
      ctx.beginPath();
      ctx.addLines(points);
      ctx.strokePath();
    }
  }
  // Sent after each chart drawing, even one without curves. A source that answers with
  // reloadData() would start an endless round of loading and drawing.
  if (auto source = dataSource_.lock()) source->curveViewDidDisplay(*this);
}

void YRKLTCurveView::drawCursor(gfx::Context& ctx) {
  if (curveCount_ == 0 || !cursorVisible_) return;
  ctx.setStrokeColor(cursorLineColor_);
  ctx.beginPath();
  ctx.moveTo(cursorX_ + 0.5, curveRect_.y());
  ctx.lineTo(cursorX_ + 0.5, curveRect_.maxY());
  ctx.strokePath();
  for (const Callout& c : callouts_) {
    ctx.setFillColor(c.color);
    // The dot stays at the curve's height even when its callout was moved to make room.
    ctx.fillEllipseInRect({c.marker.x - 2, c.marker.y - 2, 4, 4});
    ctx.beginPath();
    ctx.addRoundedRect(c.frame, 5);
    ctx.fillPath();
    gfx::drawText(ctx, c.text, c.frame.insetBy(0, c.frame.height() * 0.08), yTipFont_, gfx::Color(1, 1, 1),
                  gfx::TextAlignment::Center, gfx::LineBreakMode::Clip, 1);
  }
  if (xCallout_) {
    const gfx::Rect& f = xCallout_->frame;
    // The arrow's tip has an angle of 1.309 radians (75 degrees), so at its height of 9 it reaches
    // about 6.9 to each side. The box begins below it, which is why updateTipsAtPosition() adds 9
    // + 4 to the text height.
    const double a = 9, t = std::tan(1.3089969389957472 / 2);
    ctx.setFillColor(gfx::Color::fromRGB(255, 0, 0));
    ctx.beginPath();
    ctx.moveTo(f.midX(), f.y());
    ctx.lineTo(f.midX() - t * a, f.y() + a);
    ctx.lineTo(f.midX() + t * a, f.y() + a);
    ctx.closePath();
    ctx.addRect({f.x(), f.y() + a, f.width(), f.height() - a});
    ctx.fillPath();
    gfx::drawText(ctx, xCallout_->text, {f.x(), f.y() + a + 2, f.width(), f.height() - a - 4}, xTipFont_,
                  gfx::Color(1, 1, 1), gfx::TextAlignment::Center, gfx::LineBreakMode::Clip, 1);
  }
}

// Moves overlapping callouts apart vertically, to gaps of at least 5. The pointers are sorted, not
// the callouts, so frames change in place while the curve order stays. After sorting, the front is
// the lowest on screen and the back the highest.
void YRKLTCurveView::separateCallouts(std::vector<gfx::Rect*>& tips, const gfx::Rect& plot) {
  if (tips.empty()) return;
  std::sort(tips.begin(), tips.end(), [](const gfx::Rect* a, const gfx::Rect* b) { return a->y() > b->y(); });
  const auto setY = [](gfx::Rect* r, double y) { *r = {r->x(), y, r->width(), r->height()}; };
  bool clamped = false;
  if (tips.back()->y() < plot.y()) {
    setY(tips.back(), plot.y());
    clamped = true;
  }
  const size_t n = tips.size();
  const auto upward = [&] {
    // With a height of 20, frames at y 100 and 90 overlap; the upper one moves to 100 - 5 - 20 =
    // 75 and ends at 95.
    for (size_t i = 0; i + 1 < n; ++i)
      if (tips[i]->y() - tips[i + 1]->maxY() < 5) setY(tips[i + 1], tips[i]->y() - 5 - tips[i + 1]->height());
  };
  const auto downward = [&] {
    // Runs from the highest frame down, so each is measured against a neighbour already in place.
    // The decrement inside the condition lets the unsigned index stop after 0.
    for (size_t i = n - 1; i-- > 0;)
      if (tips[i]->y() - tips[i + 1]->maxY() < 5) setY(tips[i], tips[i + 1]->maxY() + 5);
  };
  // A lowest frame that leaves the plot is set on the bottom edge and pushes the others up.
  // Otherwise a top frame just moved to the upper edge must stay there, so the others give way
  // downwards.
  if (tips.front()->maxY() > plot.maxY()) {
    setY(tips.front(), plot.maxY() - tips.front()->height());
    upward();
  } else if (clamped) {
    downward();
  } else {
    upward();
  }
}

void YRKLTCurveView::updateTipsAtPosition(gfx::Point p) {
  // Brings curveRect_ up to date with the bounds before the finger is tested against it.
  prepareDraw();
  if (!curveRect_.contains(p) || !hasDatas_) {
    hideTips();
    return;
  }
  cursorVisible_ = true;
  cursorX_ = p.x;
  callouts_.clear();
  // Counted from the first point, which lies 1 inside the plot's left edge.
  const double o = p.x - curveRect_.x() - 1;
  for (int64_t i = 0; i < curveCount_; ++i) {
    const auto& points = datas_[static_cast<size_t>(i)];
    const size_t n = points.size();
    if (n == 0) break;
    // Finds the point nearest to the finger: in a plot 202 wide with five points a slot is 50.5,
    // so an offset of 80 gives 1.58 and picks index 2. A single point uses a slot of 1 to avoid
    // dividing by 0, and the clamp brings the index back to 0.
    const float slot = n > 1 ? static_cast<float>(curveRect_.width() / static_cast<double>(n - 1)) : 1;
    const int64_t k = std::clamp<int64_t>(static_cast<int64_t>(std::lround(static_cast<float>(o) / slot)), 0,
                                          static_cast<int64_t>(n) - 1);
    const std::string text = yText(points[static_cast<size_t>(k)].y);
    const gfx::Size size = gfx::measureText(text, yTipFont_);
    const double w = size.width * 1.2, h = size.height * 1.2;
    const double ty = mapY(points[static_cast<size_t>(k)].y, minY_, maxY_, curveRect_.y() + 1, curveRect_.maxY() - 1);
    // Points in the first half get their callout to the right of the finger, the others to the
    // left, which keeps it towards the middle. With five points, indexes 0 and 1 go right.
    const bool right = k < static_cast<int64_t>(n / 2);
    callouts_.push_back({i, text, {right ? p.x + 7 : p.x - 7 - w, ty - h / 2, w, h}, colorAt(i), {p.x, ty}});
  }
  // Pointers are taken only once callouts_ is complete, since a growing vector may move its
  // elements.
  std::vector<gfx::Rect*> frames;
  for (Callout& c : callouts_) frames.push_back(&c.frame);
  separateCallouts(frames, curveRect_);
  // The x value follows the finger continuously and is not that of the picked point: for a range
  // of 0 to 100 and a width of 202, an offset of 50 reads 25.
  const double value = minX_ + o * (maxX_ - minX_) / (curveRect_.width() - 2);
  const std::string text = xText(value);
  const gfx::Size size = gfx::measureText(text, xTipFont_);
  const double w = size.width + 10, h = size.height + 9 + 4;
  xCallout_ = Callout{-1, text, {p.x - w / 2, curveRect_.maxY(), w, h}, gfx::Color::fromRGB(255, 0, 0), {p.x, curveRect_.maxY()}};
  cursor_->setNeedsDisplay();
}

void YRKLTCurveView::hideTips() {
  // Nothing is on show, so no redraw is asked for; touches outside the plot come through here
  // repeatedly.
  if (!cursorVisible_ && callouts_.empty() && !xCallout_) return;
  cursorVisible_ = false;
  callouts_.clear();
  xCallout_.reset();
  cursor_->setNeedsDisplay();
}

void YRKLTCurveView::touchesBegan(const ui::TouchSet& touches, const ui::Event*) {
  if (!showCursor_ || isEmptyData() || touches.empty() || touches[0]->tapCount() > 1) return;
  // The delegate hears of the touch before the plot test, so a touch on the legend or an axis is
  // reported too, though it shows no cursor.
  if (auto d = delegate_.lock()) d->curveViewTouchBegin(*this);
  updateTipsAtPosition(touches[0]->locationInView(this));
}

void YRKLTCurveView::touchesMoved(const ui::TouchSet& touches, const ui::Event*) {
  if (!showCursor_ || isEmptyData() || touches.empty()) return;
  if (touches[0]->tapCount() <= 1) {
    updateTipsAtPosition(touches[0]->locationInView(this));
    return;
  }
  // A movement belonging to a repeated tap ends the cursor here, because touchesEnded() ignores
  // such taps.
  hideTips();
  if (auto d = delegate_.lock()) d->curveViewTouchEnd(*this);
}

void YRKLTCurveView::touchesEnded(const ui::TouchSet& touches, const ui::Event*) {
  if (!showCursor_ || isEmptyData() || touches.empty() || touches[0]->tapCount() > 1) return;
  hideTips();
  if (auto d = delegate_.lock()) d->curveViewTouchEnd(*this);
}

}  // namespace yrk
