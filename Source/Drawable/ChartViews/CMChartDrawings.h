#pragma once
// The pane drawings of the K-line and time-share charts. Each is a pane container
// (CMBaseContainer) owning a fixed set of primitives with drawing tags 2 (items), 3 (curves),
// 4 and 5 (texts it keeps itself) and 6 (the time-share chart's right axis); the chart view sets
// the data, strategy, colour provider and context, and the container's tag dispatch turns each
// primitive's request into a call on the strategy. No drawing computes indicator values.
//
// Base shapes (each with the y axis; primitives at x 0 with labels on the right, else at the
// label width; R the plotting rectangle of width w and height h):
//   CMTecLineDrawing            curves (3) at (2, h-3)
//   CMTecBarDrawing             filled bars (2) at (1, h-2)
//   CMCandleDrawing             candles (2), curves (3) at (1, h-11) with labels right, else (1, h-2)
//   CMTecLineAndBarDrawing      bars from fillBarDrawing() (2), curves (3), both at (2, h-3)
//   CMTecLineAndPolygonDrawing  curves (3), polygon (2), both at (2, h-4)
//   CMCurveAndLineDrawing       curves (3), lines (2), both at (8, h-16)
//
// A pane that sets an axis strategy or colours of its own comes coloured for the current theme
// (the K-line view makes a new pane whenever the user picks another indicator); the chart view
// colours them all again on a theme change.
//
// Texts follow the cursor item (the selected index, or the newest item without a cursor or past
// the end); they are set in prepareForDraw, right after the pane computed its range. The Level-2
// panes show "   该周期无数据" instead of their chart while disableLevel2 is set (the user has no
// Level-2 rights) and nothing at all without data. Main thread only.

#include <memory>
#include <optional>
#include <string>

#include "CMBaseContainer.h"
#include "YRKDrawingPrimitives.h"

namespace yrk {

// --- Base shapes

class CMTecLineDrawing : public CMBaseContainer {
  FND_CLASS(CMTecLineDrawing)

 public:
  using CMBaseContainer::CMBaseContainer;
  void initDrawing() override;
  void resizeWithDrawRect(const gfx::Rect& drawRect, double axisWidth) override;
  const std::shared_ptr<YRKCurveDrawing>& curveDrawing() const { return curveDrawing_; }

 protected:
  std::shared_ptr<YRKCurveDrawing> curveDrawing_;
};

class CMTecBarDrawing : public CMBaseContainer {
  FND_CLASS(CMTecBarDrawing)

 public:
  using CMBaseContainer::CMBaseContainer;
  void initDrawing() override;
  void resizeWithDrawRect(const gfx::Rect& drawRect, double axisWidth) override;
  const std::shared_ptr<YRKFillBarDrawing>& barDrawing() const { return barDrawing_; }

 protected:
  std::shared_ptr<YRKFillBarDrawing> barDrawing_;
};

class CMCandleDrawing : public CMBaseContainer {
  FND_CLASS(CMCandleDrawing)

 public:
  using CMBaseContainer::CMBaseContainer;
  void initDrawing() override;
  void resizeWithDrawRect(const gfx::Rect& drawRect, double axisWidth) override;
  const std::shared_ptr<YRKKLineDrawing>& kLineDrawing() const { return kLineDrawing_; }
  const std::shared_ptr<YRKCurveDrawing>& curveDrawing() const { return curveDrawing_; }

 protected:
  std::shared_ptr<YRKKLineDrawing> kLineDrawing_;
  std::shared_ptr<YRKCurveDrawing> curveDrawing_;
};

class CMTecLineAndBarDrawing : public CMBaseContainer {
  FND_CLASS(CMTecLineAndBarDrawing)

 public:
  using CMBaseContainer::CMBaseContainer;
  void initDrawing() override;
  void resizeWithDrawRect(const gfx::Rect& drawRect, double axisWidth) override;
  // The bar primitive; filled bars here.
  virtual std::shared_ptr<YRKFillBarDrawing> fillBarDrawing() { return std::make_shared<YRKFillBarDrawing>(); }
  const std::shared_ptr<YRKFillBarDrawing>& barDrawing() const { return barDrawing_; }
  const std::shared_ptr<YRKCurveDrawing>& curveDrawing() const { return curveDrawing_; }

 protected:
  std::shared_ptr<YRKFillBarDrawing> barDrawing_;
  std::shared_ptr<YRKCurveDrawing> curveDrawing_;
};

class CMTecLineAndPolygonDrawing : public CMBaseContainer {
  FND_CLASS(CMTecLineAndPolygonDrawing)

 public:
  using CMBaseContainer::CMBaseContainer;
  void initDrawing() override;
  void resizeWithDrawRect(const gfx::Rect& drawRect, double axisWidth) override;

 protected:
  std::shared_ptr<YRKCurveDrawing> curveDrawing_;
  std::shared_ptr<YRKPolygonDrawing> polygonDrawing_;
};

class CMCurveAndLineDrawing : public CMBaseContainer {
  FND_CLASS(CMCurveAndLineDrawing)

 public:
  using CMBaseContainer::CMBaseContainer;
  void initDrawing() override;
  void resizeWithDrawRect(const gfx::Rect& drawRect, double axisWidth) override;

 protected:
  std::shared_ptr<YRKCurveDrawing> curveDrawing_;
  std::shared_ptr<YRKLinesDrawing> linesDrawing_;
};

// --- K-line panes

// The MA legend above the candles: "MA " and one cell of 58 points per MA cycle of the user's
// settings ("5:12.34"), in the MA line colours (40521 + k up to k = 5, then 40521), on one row
// or, when the cells do not fit, two rows of half height.
class CMKLineHeaderDrawing : public CMBaseContainer {
  FND_CLASS(CMKLineHeaderDrawing)

 public:
  static constexpr double kCellWidth = 58;
  static constexpr double kCaptionWidth = 20;
  static constexpr uint32_t kFirstMAColorID = 40521;

  explicit CMKLineHeaderDrawing(const gfx::Rect& frame = gfx::Rect::zero()) : CMBaseContainer(frame, false) {}
  void resizeWithDrawRect(const gfx::Rect& drawRect, double axisWidth) override;
  void drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) override;

  // One legend text and where it goes (for the paint and its tests).
  struct Cell {
    std::string text;
    gfx::Rect rect;
    uint32_t colorID = kFirstMAColorID;
  };
  std::vector<Cell> legendCells(const gfx::Rect& rect) const;
};

// The candles with the main strategy's curves; copies the pane's range into the context so the
// assist panes painted after it (buy/sell points) share it.
class CMKLineDrawing : public CMCandleDrawing {
  FND_CLASS(CMKLineDrawing)

 public:
  using CMCandleDrawing::CMCandleDrawing;
  void initDrawing() override;
  void prepareForDraw() override;
};

class CMKlineExRightsDrawing : public CMBaseContainer {
  FND_CLASS(CMKlineExRightsDrawing)

 public:
  explicit CMKlineExRightsDrawing(const gfx::Rect& frame = gfx::Rect::zero()) : CMBaseContainer(frame, false) {}
  void initDrawing() override;
  void setDrawingFrame(const gfx::Rect& frame) override;

 private:
  std::shared_ptr<YRKPolygonDrawing> polygonDrawing_;
};

class CMTipDrawing : public CMBaseContainer {
  FND_CLASS(CMTipDrawing)

 public:
  explicit CMTipDrawing(const gfx::Rect& frame = gfx::Rect::zero()) : CMBaseContainer(frame, false) {}
  void initDrawing() override;
  void setDrawingFrame(const gfx::Rect& frame) override;

 private:
  std::shared_ptr<YRKTipDrawing> tipDrawing_;
};

class CMVolumeDrawing : public CMTecLineAndBarDrawing {
  FND_CLASS(CMVolumeDrawing)

 public:
  using CMTecLineAndBarDrawing::CMTecLineAndBarDrawing;
  void initDrawing() override;
  std::shared_ptr<YRKFillBarDrawing> fillBarDrawing() override { return std::make_shared<YRKBarDrawing>(); }
};

class CMMACDDrawing : public CMTecLineAndBarDrawing {
  FND_CLASS(CMMACDDrawing)

 public:
  using CMTecLineAndBarDrawing::CMTecLineAndBarDrawing;
  void initDrawing() override;
};

// The line indicators: the pane with the indicator axis of `Precision` decimals.
template <int Precision>
class CMTecIndexLineDrawing : public CMTecLineDrawing {
 public:
  using CMTecLineDrawing::CMTecLineDrawing;
  void initDrawing() override {
    CMTecLineDrawing::initDrawing();
    auto axis = std::make_shared<YRKTecIndexAxisYStrategy>();
    axis->setPrecision(Precision);
    setAxisYDataStrategy(axis);
    updateColors();
  }
};

#define YRK_CHART_LINE_DRAWING(Name, Precision)        \
  class Name : public CMTecIndexLineDrawing<Precision> { \
    FND_CLASS(Name)                                      \
                                                         \
   public:                                               \
    using CMTecIndexLineDrawing::CMTecIndexLineDrawing;  \
  };
YRK_CHART_LINE_DRAWING(CMKDJDrawing, 1)
YRK_CHART_LINE_DRAWING(CMRSIDrawing, 0)
YRK_CHART_LINE_DRAWING(CMWRDrawing, 2)
YRK_CHART_LINE_DRAWING(CMBIASDrawing, 2)
YRK_CHART_LINE_DRAWING(CMCCIDrawing, 2)
YRK_CHART_LINE_DRAWING(CMDMADrawing, 2)
#undef YRK_CHART_LINE_DRAWING

// --- Level-2 panes of the K-line chart

class CMKLineLevel2Protocol {
 public:
  virtual ~CMKLineLevel2Protocol() = default;
  bool disableLevel2() const { return disableLevel2_; }
  void setDisableLevel2(bool on) { disableLevel2_ = on; }

 private:
  bool disableLevel2_ = false;
};

inline constexpr const char kCMLevel2NoDataText[] = "   该周期无数据";
inline constexpr uint32_t kCMChartTextColorID = 412;

// The text of a single-text pane: (R x + 1, 1, R width - 2, height of "D").
gfx::Rect CMSingleTextFrame(const gfx::Rect& drawRect, const gfx::Font& font);
// Paints the notice (disableLevel2) or nothing (no items) and answers true; false: paint the pane.
bool CMPaintLevel2Notice(const CMBaseContainer& pane, bool disabled, const gfx::Rect& rect, gfx::Context& ctx,
                         double fontSize);

class CMKLineLevel2Drawing : public CMTecBarDrawing, public CMKLineLevel2Protocol {
  FND_CLASS(CMKLineLevel2Drawing)

 public:
  using CMTecBarDrawing::CMTecBarDrawing;
  void initDrawing() override;
  void resizeWithDrawRect(const gfx::Rect& drawRect, double axisWidth) override;
  void updateColors() override;
  void prepareForDraw() override;
  void drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) override;
  const std::shared_ptr<YRKTextDrawing>& textDrawing() const { return textDrawing_; }

 protected:
  // The pane's text for the cursor item.
  virtual std::string textForItem(const YRKDrawingItemModel& item) const = 0;

  std::shared_ptr<YRKTextDrawing> textDrawing_;
};

class CMKLineDDXDrawing : public CMKLineLevel2Drawing {
  FND_CLASS(CMKLineDDXDrawing)

 public:
  using CMKLineLevel2Drawing::CMKLineLevel2Drawing;

 protected:
  std::string textForItem(const YRKDrawingItemModel& item) const override;
};

class CMKLineDDYDrawing : public CMKLineLevel2Drawing {
  FND_CLASS(CMKLineDDYDrawing)

 public:
  using CMKLineLevel2Drawing::CMKLineLevel2Drawing;

 protected:
  std::string textForItem(const YRKDrawingItemModel& item) const override;
};

class CMKLineDDZDrawing : public CMTecLineAndPolygonDrawing, public CMKLineLevel2Protocol {
  FND_CLASS(CMKLineDDZDrawing)

 public:
  using CMTecLineAndPolygonDrawing::CMTecLineAndPolygonDrawing;
  void initDrawing() override;
  void resizeWithDrawRect(const gfx::Rect& drawRect, double axisWidth) override;
  void updateColors() override;
  void prepareForDraw() override;
  void drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) override;
  const std::shared_ptr<YRKTextDrawing>& textDrawing() const { return textDrawing_; }

 private:
  std::shared_ptr<YRKTextDrawing> textDrawing_;
};

class CMMAINMEMDrawing : public CMCurveAndLineDrawing, public CMKLineLevel2Protocol {
  FND_CLASS(CMMAINMEMDrawing)

 public:
  using CMCurveAndLineDrawing::CMCurveAndLineDrawing;
  void initDrawing() override;
  void resizeWithDrawRect(const gfx::Rect& drawRect, double axisWidth) override;
  void updateColors() override;
  void prepareForDraw() override;
  void drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) override;
  const std::shared_ptr<YRKTextDrawing>& textDrawing() const { return textDrawing_; }

 private:
  std::shared_ptr<YRKTextDrawing> textDrawing_;
};

// The buy/sell text of the cursor item.
class CMBSDrawing : public CMBaseContainer, public CMKLineLevel2Protocol {
  FND_CLASS(CMBSDrawing)

 public:
  explicit CMBSDrawing(const gfx::Rect& frame = gfx::Rect::zero()) : CMBaseContainer(frame, false) {}
  void initDrawing() override;
  void resizeWithDrawRect(const gfx::Rect& drawRect, double axisWidth) override;
  void updateColors() override;
  void prepareForDraw() override;
  void drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) override;
  const std::shared_ptr<YRKTextDrawing>& textDrawing() const { return textDrawing_; }

 private:
  std::shared_ptr<YRKTextDrawing> textDrawing_;
};

// Buy/sell marks over the candles, in the candles' range (an assist pane).
class CMBSPointDrawing : public CMBaseContainer {
  FND_CLASS(CMBSPointDrawing)

 public:
  explicit CMBSPointDrawing(const gfx::Rect& frame = gfx::Rect::zero());
  void initDrawing() override;
  void setDrawingFrame(const gfx::Rect& frame) override;

 private:
  std::shared_ptr<YRKTextsDrawing> specialDrawing_;
};

// --- Time-share panes

// The price pane: price line and average line (curves), rise/fall trend bars in its middle half,
// a left and a right axis. Type 1: prices left, percentages right; other types the reverse, with
// 4 price strips instead of 2.
class CMMinuteDrawing : public CMTecLineAndBarDrawing {
  FND_CLASS(CMMinuteDrawing)

 public:
  using CMTecLineAndBarDrawing::CMTecLineAndBarDrawing;
  void initDrawing() override;
  void resizeWithDrawRect(const gfx::Rect& drawRect, double axisWidth) override;
  void prepareDrawing(YRKDrawing& drawing, const gfx::Rect& rect) override;
  YRKDrawingDatas datasForDrawing(YRKDrawing& drawing, const gfx::Rect& rect) override;

  void setLineWidth(double width);
  int drawingType() const { return drawingType_; }
  void setDrawingType(int type);
  bool isHorizon() const { return horizon_; }
  void setHorizon(bool on) { horizon_ = on; }
  const std::shared_ptr<YRKAxisYStrategy>& priceAxisY() const { return priceAxisY_; }
  const std::shared_ptr<YRKAxisYStrategy>& ratioAxisY() const { return ratioAxisY_; }
  const std::shared_ptr<YRKAxisYDrawing>& yRightDrawing() const { return yRightDrawing_; }

 private:
  std::shared_ptr<YRKAxisYDrawing> yRightDrawing_;
  std::shared_ptr<YRKAxisYStrategy> priceAxisY_;
  std::shared_ptr<YRKAxisYStrategy> ratioAxisY_;
  int drawingType_ = 0;
  bool horizon_ = false;
};

class CMMinuteVolDrawing : public CMTecBarDrawing {
  FND_CLASS(CMMinuteVolDrawing)

 public:
  using CMTecBarDrawing::CMTecBarDrawing;
  void initDrawing() override;
  void updateColors() override;
  void prepareDrawing(YRKDrawing& drawing, const gfx::Rect& rect) override;
  int drawingType() const { return drawingType_; }
  void setDrawingType(int type) { drawingType_ = type; }

 private:
  int drawingType_ = 0;
};

class CMMinuteDifferDrawing : public CMTecBarDrawing {
  FND_CLASS(CMMinuteDifferDrawing)

 public:
  using CMTecBarDrawing::CMTecBarDrawing;
  void initDrawing() override;
  void resizeWithDrawRect(const gfx::Rect& drawRect, double axisWidth) override;
  void updateColors() override;

 private:
  std::shared_ptr<YRKTextDrawing> textDrawing_;
};

// Two texts over a chart primitive: the base of the DDX and total buy/sell minute panes.
class CMMinuteTwoTextDrawing {
 public:
  virtual ~CMMinuteTwoTextDrawing() = default;
  const std::shared_ptr<YRKTextDrawing>& leftDrawing() const { return leftDrawing_; }
  const std::shared_ptr<YRKTextDrawing>& rightDrawing() const { return rightDrawing_; }

 protected:
  void makeTexts(CMBaseContainer& pane);
  // Places the texts and moves `chart` below them.
  void layoutTexts(const gfx::Rect& drawRect, double axisWidth, YRKDrawing& chart);
  void colorTexts();

  std::shared_ptr<YRKTextDrawing> leftDrawing_;
  std::shared_ptr<YRKTextDrawing> rightDrawing_;
};

class CMMinuteDDXDrawing : public CMTecBarDrawing, public CMMinuteTwoTextDrawing {
  FND_CLASS(CMMinuteDDXDrawing)

 public:
  using CMTecBarDrawing::CMTecBarDrawing;
  void initDrawing() override;
  void resizeWithDrawRect(const gfx::Rect& drawRect, double axisWidth) override;
  void updateColors() override;
  void prepareForDraw() override;
};

class CMMinuteTotalBuySellDrawing : public CMTecLineDrawing, public CMMinuteTwoTextDrawing {
  FND_CLASS(CMMinuteTotalBuySellDrawing)

 public:
  using CMTecLineDrawing::CMTecLineDrawing;
  void initDrawing() override;
  void resizeWithDrawRect(const gfx::Rect& drawRect, double axisWidth) override;
  void updateColors() override;
  void prepareForDraw() override;
};

}  // namespace yrk
