/*
 * Builds the concrete chart panes out of the base pane and a few kinds of sub-drawing. On the
 * usual path initDrawing adds the drawings under their tags and picks an axis strategy,
 * resizeWithDrawRect lets the base place pane and axis before fitting the pane's own drawings, and
 * prepareForDraw refreshes texts or shared values once the range is known. Overrides that use
 * sub-drawings directly rely on initDrawing having run. The K-line pane also publishes its range
 * through the shared context, from which assist panes take theirs.
 */
#include "CMChartDrawings.h"

#include <algorithm>
#include <cmath>

#include "CommonDrawFunc.h"
#include "Foundation/Text.h"
#include "Graphics/TextLayout.h"
#include "NumberFormat.h"
#include "YRKTecIndexCycles.h"

namespace yrk {

namespace chart_drawings_detail {

std::optional<gfx::Color> theme(uint32_t id) { return YRKKLineColorProvider::themeColor(id); }

// The font set here also decides the height that CMSingleTextFrame measures, so it has to be
// applied before layout.
void setTextLook(YRKTextDrawing& text, double fontSize) {
  text.setTextFont(gfx::Font::systemFont(fontSize));
  text.setTextColor(theme(kCMChartTextColorID));
}

}  // namespace chart_drawings_detail

namespace CDD = chart_drawings_detail;

// --- Base shapes

void CMTecLineDrawing::initDrawing() {
  CMBaseContainer::initDrawing();
  // The curve gets the pane as data source only. The range it is plotted against comes from the
  // axis, whose delegate call runs earlier; a pane without an axis must register another drawing
  // as delegate, as CMBSPointDrawing does.
  curveDrawing_ = addPrimitive<YRKCurveDrawing>(kCMDrawingTagCurves);
}

void CMTecLineDrawing::resizeWithDrawRect(const gfx::Rect& r, double a) {
  CMBaseContainer::resizeWithDrawRect(r, a);
  // For a height of 100 the curve runs from 2 to 99, two points free at the top and one at the
  // bottom.
  curveDrawing_->setDrawingFrame({primitiveX(), 2, r.width(), r.height() - 3});
}

void CMTecBarDrawing::initDrawing() {
  CMBaseContainer::initDrawing();
  barDrawing_ = addPrimitive<YRKFillBarDrawing>(kCMDrawingTagItems);
}

void CMTecBarDrawing::resizeWithDrawRect(const gfx::Rect& r, double a) {
  CMBaseContainer::resizeWithDrawRect(r, a);
  // Same top and height as the axis frame set by the base, so bar heights and axis labels share
  // one vertical scale.
  barDrawing_->setDrawingFrame({primitiveX(), 1, r.width(), r.height() - 2});
}

void CMCandleDrawing::initDrawing() {
  CMBaseContainer::initDrawing();
  kLineDrawing_ = addPrimitive<YRKKLineDrawing>(kCMDrawingTagItems);
  curveDrawing_ = addPrimitive<YRKCurveDrawing>(kCMDrawingTagCurves);
}

void CMCandleDrawing::resizeWithDrawRect(const gfx::Rect& r, double a) {
  CMBaseContainer::resizeWithDrawRect(r, a);
  // With labels on the right ten points stay free at the bottom: a height of 200 gives 1 to 190,
  // against 1 to 199 with labels on the left. Candles and curves must share this frame, or the
  // averages would drift off the candles.
  const gfx::Rect frame{primitiveX(), 1, r.width(), r.height() - (isAxisLocationRight() ? 11 : 2)};
  kLineDrawing_->setDrawingFrame(frame);
  curveDrawing_->setDrawingFrame(frame);
}

void CMTecLineAndBarDrawing::initDrawing() {
  CMBaseContainer::initDrawing();
  // The bar object comes from fillBarDrawing instead of addPrimitive, so tag and data source are
  // set by hand; without them datasForDrawing would not serve it. The bars are added before the
  // curve, which keeps the curve on top.
  barDrawing_ = fillBarDrawing();
  barDrawing_->setDrawingTag(kCMDrawingTagItems);
  barDrawing_->setDrawingDataSource(selfAsDataSource());
  addDrawing(barDrawing_);
  curveDrawing_ = addPrimitive<YRKCurveDrawing>(kCMDrawingTagCurves);
}

void CMTecLineAndBarDrawing::resizeWithDrawRect(const gfx::Rect& r, double a) {
  CMBaseContainer::resizeWithDrawRect(r, a);
  const gfx::Rect frame{primitiveX(), 2, r.width(), r.height() - 3};
  barDrawing_->setDrawingFrame(frame);
  curveDrawing_->setDrawingFrame(frame);
}

void CMTecLineAndPolygonDrawing::initDrawing() {
  CMBaseContainer::initDrawing();
  curveDrawing_ = addPrimitive<YRKCurveDrawing>(kCMDrawingTagCurves);
  polygonDrawing_ = addPrimitive<YRKPolygonDrawing>(kCMDrawingTagItems);
}

void CMTecLineAndPolygonDrawing::resizeWithDrawRect(const gfx::Rect& r, double a) {
  CMBaseContainer::resizeWithDrawRect(r, a);
  const gfx::Rect frame{primitiveX(), 2, r.width(), r.height() - 4};
  polygonDrawing_->setDrawingFrame(frame);
  curveDrawing_->setDrawingFrame(frame);
}

void CMCurveAndLineDrawing::initDrawing() {
  CMBaseContainer::initDrawing();
  curveDrawing_ = addPrimitive<YRKCurveDrawing>(kCMDrawingTagCurves);
  linesDrawing_ = addPrimitive<YRKLinesDrawing>(kCMDrawingTagItems);
}

void CMCurveAndLineDrawing::resizeWithDrawRect(const gfx::Rect& r, double a) {
  CMBaseContainer::resizeWithDrawRect(r, a);
  // Eight points stay free above and below: a height of 100 gives 8 to 92. Lines and curve use the
  // same frame so that equal values meet at equal heights.
  const gfx::Rect frame{primitiveX(), 8, r.width(), r.height() - 16};
  linesDrawing_->setDrawingFrame(frame);
  curveDrawing_->setDrawingFrame(frame);
}

// --- K-line panes

void CMKLineHeaderDrawing::resizeWithDrawRect(const gfx::Rect& r, double) { setDrawingFrame(r); }

// Lays out a caption cell and one cell per cycle, on one row or two. The values come from the
// cursor item, so the legend follows the cursor; without items the list is empty and nothing is
// painted.
std::vector<CMKLineHeaderDrawing::Cell> CMKLineHeaderDrawing::legendCells(const gfx::Rect& r) const {
  std::vector<Cell> cells;
  const YRKDrawingItemModel* item = cursorItem();
  if (!item) return cells;
  const auto cycles = YRKTecIndexCycles::cyclesForKey("MA");
  const int precision = context() ? context()->precision() : 2;
  const int perRow = int((r.width() - kCaptionWidth) / kCellWidth);
  // If the cycles do not fit beside the caption, both rows get half the height. With room for 3
  // and 5 cycles, cells 0 to 2 stay on the first row and cells 3 and 4 start the second, again to
  // the right of the caption column.
  const double rowHeight = perRow < int(cycles.size()) ? r.height() / 2 : r.height();
  cells.push_back({"MA ", {r.x(), r.y(), kCaptionWidth, rowHeight}, kFirstMAColorID});
  double x = r.x() + kCaptionWidth, y = r.y();
  for (size_t k = 0; k < cycles.size(); ++k) {
    // Equality holds for one k only, so there is a single row break.
    if (int(k) == perRow) {
      y += rowHeight;
      x = r.x() + kCaptionWidth;
    }
    const float v = item->MAWithCycleStr(fnd::format("MA%@", cycles[k]));
    const std::string value = NumberFormat::format_stringForMaWithValue(v, 8, precision);
    // The first six cycles take consecutive colour IDs: k = 5 uses kFirstMAColorID + 5, while k =
    // 6 and later return to kFirstMAColorID. The caption shares the first cycle's colour.
    cells.push_back({fnd::format("%@:%@", cycles[k], value), {x, y, kCellWidth, rowHeight},
                     uint32_t(kFirstMAColorID + (k <= 5 ? k : 0))});
    x += kCellWidth;
  }
  return cells;
}

void CMKLineHeaderDrawing::drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) {
  const gfx::Font font = gfx::Font::systemFont(11);
  for (const Cell& cell : legendCells(rect))
    CommonDrawFunc::drawStrInRectRectFontColorIsvercenterAlignment(
        ctx, cell.text, cell.rect, font, CDD::theme(cell.colorID).value_or(gfx::Color::clear()), true,
        gfx::TextAlignment::Left);
}

void CMKLineDrawing::initDrawing() {
  CMCandleDrawing::initDrawing();
  auto axis = std::make_shared<YRKAxisYStrategy>();
  axis->setStripCount(5);
  setAxisYDataStrategy(axis);
  // The base initDrawing creates the axis without colours, so they are applied here, once the
  // drawings exist.
  updateColors();
}

// Called from the base prepareDrawing after the model has its new range. Copying it into the
// shared context lets assist panes such as CMBSPointDrawing plot on the candles' scale, provided
// this pane is prepared before them.
void CMKLineDrawing::prepareForDraw() {
  if (context() && data()) {
    context()->setMax(data()->max());
    context()->setMin(data()->min());
  }
}

void CMKlineExRightsDrawing::initDrawing() {
  CMBaseContainer::initDrawing();
  // As a delegate user the polygon triggers prepareDrawing itself, right before it is painted, so
  // its range does not depend on an axis being there.
  polygonDrawing_ = addPrimitive<YRKPolygonDrawing>(kCMDrawingTagItems, true);
}

void CMKlineExRightsDrawing::setDrawingFrame(const gfx::Rect& frame) {
  CMBaseContainer::setDrawingFrame(frame);
  // A frame may be set before initDrawing has built the polygon; the polygon then takes its frame
  // at the next call.
  if (polygonDrawing_) polygonDrawing_->setDrawingFrame({0, 0, frame.width(), frame.height()});
}

void CMTipDrawing::initDrawing() {
  CMBaseContainer::initDrawing();
  tipDrawing_ = addPrimitive<YRKTipDrawing>(kCMDrawingTagItems);
}

// Uses the same top and bottom margins as CMCandleDrawing's frame, so tips line up with the
// candles. Change the two together.
void CMTipDrawing::setDrawingFrame(const gfx::Rect& frame) {
  CMBaseContainer::setDrawingFrame(frame);
  if (tipDrawing_)
    tipDrawing_->setDrawingFrame({0, 1, frame.width(), frame.height() - (isAxisLocationRight() ? 11 : 2)});
}

void CMVolumeDrawing::initDrawing() {
  CMTecLineAndBarDrawing::initDrawing();
  setAxisYDataStrategy(std::make_shared<YRKVolAxisYStrategy>());
  updateColors();
}

void CMMACDDrawing::initDrawing() {
  CMTecLineAndBarDrawing::initDrawing();
  setAxisYDataStrategy(std::make_shared<YRKTecIndexAxisYStrategy>());
  updateColors();
}

// --- Level-2 panes

gfx::Rect CMSingleTextFrame(const gfx::Rect& r, const gfx::Font& font) {
  // The height of a capital D stands for one line of text, so the frame follows the font the
  // drawing has at layout time.
  const double d = gfx::measureText("D", font).height;
  return {r.x() + 1, 1, r.width() - 2, d};
}

// True means the caller must not paint its chart. A pane without items returns true and paints
// nothing, even when disabled; a disabled pane with items paints the notice and returns true;
// otherwise the result is false and the caller goes on to its base class.
bool CMPaintLevel2Notice(const CMBaseContainer& pane, bool disabled, const gfx::Rect& rect, gfx::Context& ctx,
                         double fontSize) {
  if (!pane.data() || pane.data()->items().empty()) return true;
  if (!disabled) return false;
  CommonDrawFunc::drawStrInRectRectFontColorIsvercenterAlignment(
      ctx, kCMLevel2NoDataText, rect, gfx::Font::systemFont(fontSize),
      CDD::theme(kCMChartTextColorID).value_or(gfx::Color::clear()), true, gfx::TextAlignment::Left);
  return true;
}

void CMKLineLevel2Drawing::initDrawing() {
  CMTecBarDrawing::initDrawing();
  setAxisYDataStrategy(std::make_shared<YRKAxisYDynamicZeroStrategy>());
  textDrawing_ = addPrimitive<YRKTextDrawing>(kCMDrawingTagText);
  // Has to come last: the updateColors override uses textDrawing_ without a null check.
  updateColors();
}

void CMKLineLevel2Drawing::resizeWithDrawRect(const gfx::Rect& r, double a) {
  CMTecBarDrawing::resizeWithDrawRect(r, a);
  textDrawing_->setDrawingFrame(CMSingleTextFrame(r, textDrawing_->textFont()));
}

void CMKLineLevel2Drawing::updateColors() {
  CMTecBarDrawing::updateColors();
  CDD::setTextLook(*textDrawing_, 11);
}

// Without an item the old text stays in the drawing, but it does not show, because
// CMPaintLevel2Notice stops an empty pane before its sub-drawings are painted.
void CMKLineLevel2Drawing::prepareForDraw() {
  if (const YRKDrawingItemModel* item = cursorItem()) textDrawing_->setText(textForItem(*item));
}

void CMKLineLevel2Drawing::drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) {
  if (!CMPaintLevel2Notice(*this, disableLevel2(), rect, ctx, 11)) CMTecBarDrawing::drawRectWithContext(rect, ctx);
}

std::string CMKLineDDXDrawing::textForItem(const YRKDrawingItemModel& item) const {
  // Three decimals: a value of 0.12345 reads DDX:0.123.
  return fnd::format("DDX:%.3f", double(item.DDX()));
}

std::string CMKLineDDYDrawing::textForItem(const YRKDrawingItemModel& item) const {
  return fnd::format("DDY:%.3f", double(item.DDY()));
}

void CMKLineDDZDrawing::initDrawing() {
  CMTecLineAndPolygonDrawing::initDrawing();
  setAxisYDataStrategy(std::make_shared<YRKAxisYDashlineStrategy>());
  textDrawing_ = addPrimitive<YRKTextDrawing>(kCMDrawingTagText);
  // Sets the text font as well as the colours, so it must precede the first resizeWithDrawRect,
  // which measures that font.
  updateColors();
}

void CMKLineDDZDrawing::resizeWithDrawRect(const gfx::Rect& r, double a) {
  CMTecLineAndPolygonDrawing::resizeWithDrawRect(r, a);
  textDrawing_->setDrawingFrame(CMSingleTextFrame(r, textDrawing_->textFont()));
}

void CMKLineDDZDrawing::updateColors() {
  CMTecLineAndPolygonDrawing::updateColors();
  CDD::setTextLook(*textDrawing_, 11);
}

void CMKLineDDZDrawing::prepareForDraw() {
  if (const YRKDrawingItemModel* item = cursorItem()) textDrawing_->setText(fnd::format("DDZ:%.3f", double(item->DDZ())));
}

void CMKLineDDZDrawing::drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) {
  if (!CMPaintLevel2Notice(*this, disableLevel2(), rect, ctx, 13))
    CMTecLineAndPolygonDrawing::drawRectWithContext(rect, ctx);
}

void CMMAINMEMDrawing::initDrawing() {
  CMCurveAndLineDrawing::initDrawing();
  setAxisYDataStrategy(std::make_shared<YRKAxisYFixedZeroStrategy>());
  textDrawing_ = addPrimitive<YRKTextDrawing>(kCMDrawingTagText);
  updateColors();
}

void CMMAINMEMDrawing::resizeWithDrawRect(const gfx::Rect& r, double a) {
  CMCurveAndLineDrawing::resizeWithDrawRect(r, a);
  textDrawing_->setDrawingFrame(CMSingleTextFrame(r, textDrawing_->textFont()));
}

void CMMAINMEMDrawing::updateColors() {
  CMCurveAndLineDrawing::updateColors();
  CDD::setTextLook(*textDrawing_, 11);
}

void CMMAINMEMDrawing::prepareForDraw() {
  if (const YRKDrawingItemModel* item = cursorItem())
    textDrawing_->setText(fnd::format("资金流向:%.2f", double(item->SUPL())));
}

void CMMAINMEMDrawing::drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) {
  if (!CMPaintLevel2Notice(*this, disableLevel2(), rect, ctx, 13)) CMCurveAndLineDrawing::drawRectWithContext(rect, ctx);
}

void CMBSDrawing::initDrawing() {
  CMBaseContainer::initDrawing();
  // Registered as delegate too, so prepareForDraw refreshes the string right before this text is
  // painted, with or without an axis.
  textDrawing_ = addPrimitive<YRKTextDrawing>(kCMDrawingTagText, true);
  updateColors();
}

void CMBSDrawing::resizeWithDrawRect(const gfx::Rect& r, double a) {
  CMBaseContainer::resizeWithDrawRect(r, a);
  // The text may fill the whole pane less one point per side, unlike the one-line captions of the
  // other level-2 panes.
  textDrawing_->setDrawingFrame({r.x() + 1, 1, r.width() - 2, r.height() - 2});
}

void CMBSDrawing::updateColors() {
  CMBaseContainer::updateColors();
  CDD::setTextLook(*textDrawing_, 13);
}

void CMBSDrawing::prepareForDraw() {
  if (const YRKDrawingItemModel* item = cursorItem()) textDrawing_->setText(item->BSString());
}

void CMBSDrawing::drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) {
  if (!CMPaintLevel2Notice(*this, disableLevel2(), rect, ctx, 13)) CMBaseContainer::drawRectWithContext(rect, ctx);
}

// No axis and assist mode belong together here: the pane has no scale of its own and takes max and
// min from the context.
CMBSPointDrawing::CMBSPointDrawing(const gfx::Rect& frame) : CMBaseContainer(frame, false) { setIsAssist(true); }

void CMBSPointDrawing::initDrawing() {
  CMBaseContainer::initDrawing();
  // With no axis in this pane, the delegate role of this drawing is what gets prepareDrawing
  // called; without it the context's range would not reach the model.
  specialDrawing_ = addPrimitive<YRKTextsDrawing>(kCMDrawingTagItems, true);
}

void CMBSPointDrawing::setDrawingFrame(const gfx::Rect& frame) {
  CMBaseContainer::setDrawingFrame(frame);
  if (specialDrawing_) specialDrawing_->setDrawingFrame({0, 0, frame.width(), frame.height()});
}

// --- Time-share panes

void CMMinuteDrawing::initDrawing() {
  CMTecLineAndBarDrawing::initDrawing();
  yRightDrawing_ = std::make_shared<YRKAxisYDrawing>();
  yRightDrawing_->setLabelFont(gfx::Font::systemFont(11));
  yRightDrawing_->setDrawingTag(kCMDrawingTagRightAxisY);
  // Data source only: the left axis, painted first, has already had the range computed for both.
  yRightDrawing_->setDrawingDataSource(selfAsDataSource());
  addDrawing(yRightDrawing_);
  setDrawingType(1);
  updateColors();
}

void CMMinuteDrawing::setLineWidth(double width) {
  if (curveDrawing_) curveDrawing_->setLineWidth(width);
}

void CMMinuteDrawing::setDrawingType(int type) {
  // The null test lets the first call through even if drawingType_ already equals the requested
  // type; otherwise initDrawing could leave both strategies unset. Later calls with the same type
  // keep the present strategies.
  if (type == drawingType_ && priceAxisY_) return;
  drawingType_ = type;
  ratioAxisY_ = std::make_shared<YRKMinRatioAxisYStrategy>();
  ratioAxisY_->setStripCount(1);
  priceAxisY_ = std::make_shared<YRKMinAxisYStrategy>();
  priceAxisY_->setStripCount(type == 1 ? 2 : 4);
}

void CMMinuteDrawing::resizeWithDrawRect(const gfx::Rect& r, double a) {
  CMTecLineAndBarDrawing::resizeWithDrawRect(r, a);
  const double w = r.width(), h = r.height();
  // Replaces the frame the base class gave the bars with the middle half of the pane: a height of
  // 200 gives 50 to 150, centred on the pane's middle.
  barDrawing_->setDrawingFrame({0, h / 4, w, h / 2});
  if (axisYDrawing()) axisYDrawing()->setAxisLocationRight(false);
  const gfx::Rect frame = drawingFrame();
  // In the horizon_ layout the right axis is a separate column of width a beginning at the plot's
  // right edge. Otherwise it covers the whole pane with its labels placed at the right, and for
  // type 2 the left axis reserves no label column.
  if (horizon_) {
    yRightDrawing_->setDrawingFrame({r.maxX(), 0, a, frame.height()});
    yRightDrawing_->setAxisLocationRight(false);
  } else {
    yRightDrawing_->setDrawingFrame({0, 0, frame.width(), frame.height()});
    yRightDrawing_->setAxisLocationRight(true);
    if (drawingType_ == 2 && axisYDrawing()) axisYDrawing()->setLabelSpace(0);
  }
  yRightDrawing_->setLabelSpace(int(a));
}

// Replaces the base version: the range is computed with the last close and the precision, and
// prepareForDraw is not run. A model that is not a minute model keeps its range.
void CMMinuteDrawing::prepareDrawing(YRKDrawing&, const gfx::Rect&) {
  auto minute = std::dynamic_pointer_cast<YRKDrawingMinuteModel>(data());
  if (!minute || !dataStrategy() || !context()) return;
  float max = minute->max(), min = minute->min();
  dataStrategy()->calculateMaxMinWithModelDatasLastCloseFromIndexToIndexPrecision(
      max, min, modelDatas(), minute->lastClose(), int(context()->fromIndex()), int(context()->toIndex()),
      minute->precision());
  minute->setMax(max);
  minute->setMin(min);
}

YRKDrawingDatas CMMinuteDrawing::datasForDrawing(YRKDrawing& drawing, const gfx::Rect& rect) {
  const int64_t tag = drawing.drawingTag();
  if (tag == kCMDrawingTagAxisY || tag == kCMDrawingTagRightAxisY) {
    if (!context() || !data()) return {};
    // Type 1 has prices on the left and ratios on the right; type 2 swaps them. For the right axis
    // under type 2 both comparisons are false, so they are equal and the price strategy is used.
    const bool price = (tag == kCMDrawingTagAxisY) == (drawingType_ == 1);
    auto& strategy = price ? priceAxisY_ : ratioAxisY_;
    return strategy->axisYDatasWithContext(*context(), data()->max(), data()->min(), rect.minY(), rect.maxY());
  }
  if (tag == kCMDrawingTagItems) {
    auto minute = std::dynamic_pointer_cast<YRKDrawingMinuteModel>(data());
    if (!minute || !minute->isHasUpdownTrendData() || !dataStrategy() || !context() || !colorProvider()) return {};
    // These bars are scaled to a fixed 120 to -120 instead of the price range, so a move in price
    // does not change their height. The range is symmetric, with zero halfway between its ends.
    return dataStrategy()
        ->extendDatasWithContext(*context(), *colorProvider(), modelDatas(), 120, -120, rect.minY(), rect.maxY())
        .value_or(YRKDrawingDatas{});
  }
  return CMTecLineAndBarDrawing::datasForDrawing(drawing, rect);
}

void CMMinuteVolDrawing::initDrawing() {
  CMTecBarDrawing::initDrawing();
  setAxisYDataStrategy(std::make_shared<YRKMinuteVolAxisYStrategy>());
  if (axisYDrawing()) axisYDrawing()->setLabelFont(gfx::Font::systemFont(10));
  updateColors();
}

void CMMinuteVolDrawing::updateColors() {
  CMTecBarDrawing::updateColors();
  // Must follow the base call, which sets the label colour to kAxisLabelColorID; in the other
  // order this colour would be lost.
  if (axisYDrawing()) axisYDrawing()->setLabelColor(CDD::theme(40303));
}

void CMMinuteVolDrawing::prepareDrawing(YRKDrawing&, const gfx::Rect&) {
  if (!data() || !dataStrategy() || !context()) return;
  float max = data()->max(), min = data()->min();
  dataStrategy()->calculateMaxMinWithModelDatasFromIndexToIndex(max, min, modelDatas(), int(context()->fromIndex()),
                                                               int(context()->toIndex()));
  // All volumes 0: bars against a range of 2 rather than none.
  if (max > -0.000001f && max < 0.000001f) max = 2;
  data()->setMax(max);
  data()->setMin(min);
}

void CMMinuteDifferDrawing::initDrawing() {
  CMTecBarDrawing::initDrawing();
  textDrawing_ = addPrimitive<YRKTextDrawing>(kCMDrawingTagText);
  // The caption is constant, so it is set once here and needs no prepareForDraw.
  textDrawing_->setText("主力动向");
  updateColors();
}

void CMMinuteDifferDrawing::resizeWithDrawRect(const gfx::Rect& r, double a) {
  CMTecBarDrawing::resizeWithDrawRect(r, a);
  textDrawing_->setDrawingFrame(CMSingleTextFrame(r, textDrawing_->textFont()));
}

void CMMinuteDifferDrawing::updateColors() {
  CMTecBarDrawing::updateColors();
  CDD::setTextLook(*textDrawing_, 11);
}

// The texts get neither data source nor delegate: the pane pushes strings into them from
// prepareForDraw. Call it from initDrawing before updateColors, since colorTexts uses both
// drawings unchecked.
void CMMinuteTwoTextDrawing::makeTexts(CMBaseContainer& pane) {
  leftDrawing_ = std::make_shared<YRKTextDrawing>();
  leftDrawing_->setDrawingTag(kCMDrawingTagText);
  rightDrawing_ = std::make_shared<YRKTextDrawing>();
  rightDrawing_->setDrawingTag(kCMDrawingTagSecondText);
  pane.addDrawing(leftDrawing_);
  pane.addDrawing(rightDrawing_);
}

// Gives each text half the width on a line at the top and moves the chart below it. For a height
// of 100 and a line height of 13 the chart starts at 14 and is 85 high, ending at 99. It
// overwrites the chart frame set by the base class, so it must be called after the base
// resizeWithDrawRect.
void CMMinuteTwoTextDrawing::layoutTexts(const gfx::Rect& r, double a, YRKDrawing& chart) {
  const double d = gfx::measureText("D", leftDrawing_->textFont()).height;
  leftDrawing_->setDrawingFrame({r.x() + 1, 1, (r.width() - 2) / 2, d});
  rightDrawing_->setDrawingFrame({r.midX(), 1, (r.width() - 2) / 2, d});
  chart.setDrawingFrame({a, d + 1, r.width(), r.height() - d - 2});
}

void CMMinuteTwoTextDrawing::colorTexts() {
  CDD::setTextLook(*leftDrawing_, 11);
  CDD::setTextLook(*rightDrawing_, 11);
}

void CMMinuteDDXDrawing::initDrawing() {
  CMTecBarDrawing::initDrawing();
  makeTexts(*this);
  updateColors();
}

void CMMinuteDDXDrawing::resizeWithDrawRect(const gfx::Rect& r, double a) {
  CMTecBarDrawing::resizeWithDrawRect(r, a);
  layoutTexts(r, a, *barDrawing_);
}

void CMMinuteDDXDrawing::updateColors() {
  CMTecBarDrawing::updateColors();
  colorTexts();
}

// Without an item the bare labels are written, which clears the values of an earlier model; this
// pane has no notice check that would hide a stale text.
void CMMinuteDDXDrawing::prepareForDraw() {
  const YRKDrawingItemModel* item = cursorItem();
  leftDrawing_->setText(item ? fnd::format("DDX:%.3f", double(item->DDX())) : std::string("DDX:"));
  rightDrawing_->setText(item ? fnd::format("累积:%.3f", double(item->DDXSum())) : std::string("累积:"));
}

void CMMinuteTotalBuySellDrawing::initDrawing() {
  CMTecLineDrawing::initDrawing();
  makeTexts(*this);
  updateColors();
}

void CMMinuteTotalBuySellDrawing::resizeWithDrawRect(const gfx::Rect& r, double a) {
  CMTecLineDrawing::resizeWithDrawRect(r, a);
  layoutTexts(r, a, *curveDrawing_);
}

void CMMinuteTotalBuySellDrawing::updateColors() {
  CMTecLineDrawing::updateColors();
  colorTexts();
}

// Runs through the axis's delegate call, so the totals follow the cursor item at each paint and
// fall back to the bare labels when there is none.
void CMMinuteTotalBuySellDrawing::prepareForDraw() {
  const YRKDrawingItemModel* item = cursorItem();
  leftDrawing_->setText(item ? fnd::format("总买 %@", NumberFormat::format_stringWithVolume(item->totalBuyVol()))
                             : std::string("总买"));
  rightDrawing_->setText(item ? fnd::format("总卖 %@", NumberFormat::format_stringWithVolume(item->totalSellVol()))
                              : std::string("总卖"));
}

}  // namespace yrk
