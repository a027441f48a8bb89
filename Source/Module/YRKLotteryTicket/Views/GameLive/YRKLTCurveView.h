#pragma once
// YRKLTCurveView: several curves over one shared x and y range in a framed plot, a legend row
// above it, ticks and labels on both axes, and a touch cursor that shows every curve's value
// nearest the finger in a callout of the curve's colour. Everything it shows comes from its data
// source; reloadData is the only way new data arrives (the load and redraw follow on a later turn
// of the main queue).
//
// Layout (W x H bounds): legend row (0, 0, W, top + bottom margin + legend line height); plot x =
// left margin + y-label width + 3, below the legend by the top margin, to the right margin, 20
// points above the bottom margin (tick, gap, x labels). The y-label width is yAxisTextWidth, or the
// width of maxY's text while it is the largest finite double. All y equal to v: the range is v/2 to
// 3v/2. Point k of a curve of n stands at x = plot.x + 1 + k (plot.width - 2)/(n - 1); a curve with no
// points ends the drawing (later curves are not drawn either).
//
// The cursor (showCursor): a touch inside the plot moves a vertical line to the finger; each curve's
// nearest point (by position in its curve) gets a callout to the right of the line over the left
// half of the curve, to its left over the right half; callouts keep 5 points apart, pushed up from
// the bottom edge, or down from the top edge when the highest one hit the top (separateCallouts).
// The x callout under the plot shows the x value under the finger. The view draws in two layers
// of its own: the chart (legend, axes, curves), kept as a bitmap while nothing in it changes, and
// over it the cursor, which alone is drawn again as the finger moves.
//
// What a test reads: legendRect(), curveRect(), yAxisTextSize(), range(), cursorVisible(),
// callouts() (curve index, text, frame), xCallout(), pointsOf(curve).

#include <cfloat>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Graphics/Color.h"
#include "Graphics/Font.h"
#include "Graphics/Geometry.h"
#include "UIKit/View.h"

namespace yrk {

struct CurveEntry {
  double x = 0, y = 0;
};

class YRKLTCurveView;

class YRKLTCurveViewDataSource {
 public:
  virtual ~YRKLTCurveViewDataSource() = default;
  virtual int64_t numberOfCurvesInCurveView(YRKLTCurveView&) { return 0; }
  virtual std::vector<std::string> legendLabelForCurveView(YRKLTCurveView&) { return {}; }
  virtual std::vector<gfx::Color> colorsForCurveView(YRKLTCurveView&) { return {}; }
  virtual std::vector<CurveEntry> datasForCurveView(YRKLTCurveView&, int64_t) { return {}; }
  // Empty: "%.1f".
  virtual std::optional<std::string> formartXValue(YRKLTCurveView&, double) { return std::nullopt; }
  virtual std::optional<std::string> formartYValue(YRKLTCurveView&, double) { return std::nullopt; }
  virtual void curveViewDidDisplay(YRKLTCurveView&) {}
};

class YRKLTCurveViewDelegate {
 public:
  virtual ~YRKLTCurveViewDelegate() = default;
  virtual void curveViewTouchBegin(YRKLTCurveView&) {}
  virtual void curveViewTouchEnd(YRKLTCurveView&) {}
};

class YRKLTCurveView : public ui::View {
  FND_CLASS(YRKLTCurveView)

 public:
  struct Callout {
    int64_t curve;
    std::string text;
    gfx::Rect frame;
    gfx::Color color;
    gfx::Point marker;
  };

  explicit YRKLTCurveView(const gfx::Rect& frame = {});

  void reloadData();
  // The load itself (reloadData posts it); for tests and benchmarks.
  void loadMetrics();

  void setDataSource(const std::shared_ptr<YRKLTCurveViewDataSource>& s) { dataSource_ = s; }
  void setDelegate(const std::shared_ptr<YRKLTCurveViewDelegate>& d) { delegate_ = d; }
  void setShowCursor(bool on);
  bool showCursor() const { return showCursor_; }
  void setLegendRegion(double v) { legendRegion_ = clamp01(v); }
  double legendRegion() const { return legendRegion_; }
  void setXAxisScaleSpacing(double v) { xAxisScaleSpacing_ = clamp01(v); }
  void setYAxisScaleSpacing(double v) { yAxisScaleSpacing_ = clamp01(v); }
  double xAxisScaleSpacing() const { return xAxisScaleSpacing_; }
  double yAxisScaleSpacing() const { return yAxisScaleSpacing_; }
  void setYAxisTextWidth(double w) { yAxisTextWidth_ = w; }
  double yAxisTextWidth() const { return yAxisTextWidth_; }
  gfx::Size yAxisTextSize() const { return yAxisTextSize_; }
  void setLegendBgColor(gfx::Color c) { legendBgColor_ = c; }
  void setFillColor(gfx::Color c) { fillColor_ = c; }
  void setAxisColor(gfx::Color c) { axisColor_ = c; }
  void setCursorLineColor(gfx::Color c) { cursorLineColor_ = c; }
  void setShowValueAtLegend(bool on) { showValueAtLegend_ = on; }
  void setXAxisScaleCount(uint64_t n) { xAxisScaleCount_ = n; }
  void setYAxisScaleCount(uint64_t n) { yAxisScaleCount_ = n; }

  void layoutSubviews() override;
  void touchesBegan(const ui::TouchSet& touches, const ui::Event* event) override;
  void touchesMoved(const ui::TouchSet& touches, const ui::Event* event) override;
  void touchesEnded(const ui::TouchSet& touches, const ui::Event* event) override;
  // The cursor at a point of the view (the touch handlers call it); outside the plot it hides.
  void updateTipsAtPosition(gfx::Point p);
  void hideTips();

  // ---- what a test reads ----
  const gfx::Rect& legendRect() const { return legendRect_; }
  const gfx::Rect& curveRect() const { return curveRect_; }
  struct Range {
    double minX, maxX, minY, maxY;
  };
  Range range() const { return {minX_, maxX_, minY_, maxY_}; }
  int64_t curveCount() const { return curveCount_; }
  bool cursorVisible() const { return cursorVisible_; }
  double cursorX() const { return cursorX_; }
  const std::vector<Callout>& callouts() const { return callouts_; }
  const std::optional<Callout>& xCallout() const { return xCallout_; }
  // The plotted points of a curve (after prepareDraw); empty past the first curve without points.
  std::vector<gfx::Point> pointsOf(int64_t curve) const;
  // Computes the layout rectangles for the current bounds (drawing does it too).
  void prepareDraw();

  // Keeps neighbouring callouts at least 5 points apart inside `plot` (sorted lowest first).
  static void separateCallouts(std::vector<gfx::Rect*>& frames, const gfx::Rect& plot);
  // y of a value on the plot: maxY at the top + 1, minY at the bottom - 1, outside values at the
  // nearer edge, a zero range at the bottom.
  static double mapY(double v, double minY, double maxY, double top, double bottom);
  // The chart and the cursor as their layers draw them.
  void drawChart(gfx::Context& ctx);
  void drawCursor(gfx::Context& ctx);
  // Times the chart was drawn (tests: a cursor move must not draw it again).
  uint64_t chartDraws() const { return chartDraws_; }

 private:
  static double clamp01(double v) { return v > 1 ? 1 : v < 0 ? 0 : v; }
  std::string xText(double v);
  std::string yText(double v);
  gfx::Color colorAt(int64_t i) const;
  bool isEmptyData() const;

  std::weak_ptr<YRKLTCurveViewDataSource> dataSource_;
  std::weak_ptr<YRKLTCurveViewDelegate> delegate_;
  gfx::EdgeInsets legendMargin_{5, 2, 5, 2}, contentMargin_{5, 5, 5, 2};
  gfx::Font legendTextFont_ = gfx::Font::systemFont(11), axisTextFont_ = gfx::Font::systemFont(11),
            xTipFont_ = gfx::Font::systemFont(11), yTipFont_ = gfx::Font::systemFont(11);
  double legendRegion_ = 1, xAxisScaleSpacing_ = 0, yAxisScaleSpacing_ = 0, yAxisTextWidth_ = DBL_MAX;
  gfx::Size yAxisTextSize_;
  gfx::Color legendBgColor_ = gfx::Color::fromRGB(255, 0, 0), fillColor_ = gfx::Color(0, 0, 0, 0.5),
             axisColor_ = gfx::Color(0, 0, 0), cursorLineColor_ = gfx::Color::fromRGB(255, 0, 0);
  bool showValueAtLegend_ = true, showCursor_ = false, cursorVisible_ = false;
  uint64_t xAxisScaleCount_ = 2, yAxisScaleCount_ = 4;
  int64_t curveCount_ = 0;
  std::vector<std::string> legends_;
  std::vector<gfx::Color> colors_;
  std::vector<std::vector<CurveEntry>> datas_;
  bool hasDatas_ = false;
  double minX_ = 0, maxX_ = 0, minY_ = 0, maxY_ = 0;
  gfx::Rect legendRect_, curveRect_;
  double cursorX_ = 0;
  std::vector<Callout> callouts_;
  std::optional<Callout> xCallout_;
  uint64_t loads_ = 0, chartDraws_ = 0;
  std::shared_ptr<ui::View> chart_, cursor_;
};

}  // namespace yrk
