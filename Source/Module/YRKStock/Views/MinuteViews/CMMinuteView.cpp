/*
 * Builds a three-pane minute chart and its compact variant, and keeps each pane's drawing and
 * strategy matched as studies change. One set of helpers maps a study number to a drawing class
 * and a strategy class; the two switch methods compare those with what is in place and swap only
 * on a difference. The previous close is stored in the view, because a lower strategy made later
 * has to be given it again. Painting writes the slot geometry into the shared context first,
 * strokes the grid next, and then leaves the panes to the base class.
 */
#include "CMMinuteView.h"

#include <typeinfo>

#include "YRKLevel2DataStrategies.h"
#include "YRKMinuteDataStrategy.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"

namespace yrk {

namespace CMMinuteView_detail {

bool validStudy(int study) { return study >= kCMMinuteStudyVolume && study <= kCMMinuteStudyTotalBuySell; }

// The four study helpers must stay in step: if drawingClass named a different class than
// makeDrawing creates, each switch to that study would replace the pane again. The default branch
// serves study 0, as callers clamp the number first.
std::shared_ptr<CMBaseContainer> makeDrawing(int study) {
  switch (study) {
    case kCMMinuteStudyMainMoney: return CMBaseContainer::create<CMMinuteDifferDrawing>();
    case kCMMinuteStudyDDX: return CMBaseContainer::create<CMMinuteDDXDrawing>();
    case kCMMinuteStudyTotalBuySell: return CMBaseContainer::create<CMMinuteTotalBuySellDrawing>();
    default: return CMBaseContainer::create<CMMinuteVolDrawing>();
  }
}

std::string_view drawingClass(int study) {
  switch (study) {
    case kCMMinuteStudyMainMoney: return CMMinuteDifferDrawing::staticClassName();
    case kCMMinuteStudyDDX: return CMMinuteDDXDrawing::staticClassName();
    case kCMMinuteStudyTotalBuySell: return CMMinuteTotalBuySellDrawing::staticClassName();
    default: return CMMinuteVolDrawing::staticClassName();
  }
}

std::shared_ptr<YRKTecIndexLineDataStrategyProtocol> makeStrategy(int study) {
  switch (study) {
    case kCMMinuteStudyMainMoney: return std::make_shared<YRKMinDifferDataStrategy>();
    case kCMMinuteStudyDDX: return std::make_shared<YRKDDXDataStrategy>();
    case kCMMinuteStudyTotalBuySell: return std::make_shared<YRKTotalBuySellVolDataStrategy>();
    default: return std::make_shared<YRKMinuteVolDataStrategy>();
  }
}

const std::type_info& strategyClass(int study) {
  switch (study) {
    case kCMMinuteStudyMainMoney: return typeid(YRKMinDifferDataStrategy);
    case kCMMinuteStudyDDX: return typeid(YRKDDXDataStrategy);
    case kCMMinuteStudyTotalBuySell: return typeid(YRKTotalBuySellVolDataStrategy);
    default: return typeid(YRKMinuteVolDataStrategy);
  }
}

// Compares the exact dynamic class, so a subclass does not match. The null test has to come first,
// since typeid on a dereferenced null polymorphic pointer throws.
bool isStrategyOf(const YRKTecIndexLineDataStrategyProtocol* strategy, int study) {
  return strategy && typeid(*strategy) == strategyClass(study);
}

double themeMinuteLineWidth() {
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  return theme ? theme->minuteLineWidth() : 1.0;
}

// A colour the theme lacks becomes clear, so the line is drawn invisibly.
gfx::Color gridColor(uint32_t id) { return YRKKLineColorProvider::themeColor(id).value_or(gfx::Color::clear()); }

// Like vLine, this only extends the current path; nothing shows until the caller strokes it, with
// the colour and dash set by then.
void hLine(gfx::Context& ctx, double x0, double x1, double y) {
  ctx.moveTo(x0, y);
  ctx.lineTo(x1, y);
}

void vLine(gfx::Context& ctx, double x, double y0, double y1) {
  ctx.moveTo(x, y0);
  ctx.lineTo(x, y1);
}

// The dashed quarter lines through the price pane: verticals at 1/4, 3/4 and 1/2 (and its right
// edge when asked), horizontals at 1/4 and 3/4.
void priceQuarterLines(gfx::Context& ctx, const gfx::Rect& m, bool rightEdge) {
  // For a pane 300 by 160 at the origin, the verticals fall at 75, 225 and 150 and the horizontals
  // at 40 and 120. The middle horizontal is left out because callers draw it solid.
  const double w = m.width(), h = m.height();
  vLine(ctx, m.x() + w / 4, m.minY(), m.maxY());
  vLine(ctx, m.x() + w * 3 / 4, m.minY(), m.maxY());
  vLine(ctx, m.midX(), m.minY(), m.maxY());
  if (rightEdge) vLine(ctx, m.maxX(), m.minY(), m.maxY());
  hLine(ctx, m.minX(), m.maxX(), m.y() + h / 4);
  hLine(ctx, m.minX(), m.maxX(), m.y() + h * 3 / 4);
}

}  // namespace CMMinuteView_detail

namespace MVD = CMMinuteView_detail;

// --- CMMinuteView

CMMinuteView::CMMinuteView(const gfx::Rect& frame) : CMMarketView(frame) {
  auto main = CMBaseContainer::create<CMMinuteDrawing>();
  main->setColorProvider(colorProvider_);
  main->setLineWidth(MVD::themeMinuteLineWidth());
  setMainDrawing(main);
  addDrawing(main);
  setMainDataStrategy(std::make_shared<YRKMinuteDataStrategy>());

  auto lower = CMBaseContainer::create<CMMinuteVolDrawing>();
  lower->setColorProvider(colorProvider_);
  setTecDrawing(lower);
  addDrawing(lower);
  setTecDataStrategy(std::make_shared<YRKMinuteVolDataStrategy>());

  // This first drawing holds the third place in the paint order; switchLevel2 below replaces it
  // there with the main-money drawing.
  auto level2 = CMBaseContainer::create<CMMinuteDDXDrawing>();
  level2->setColorProvider(colorProvider_);
  setLevel2Drawing(level2);
  addDrawing(level2);

  // Run last, since both switches look at the drawings and strategies already set. Virtual calls
  // made here resolve to this class, also while a CMMinMinuteView is being built.
  switchTechnical(kCMMinuteStudyVolume);
  switchLevel2(kCMMinuteStudyMainMoney);
}

std::shared_ptr<CMMinuteDrawing> CMMinuteView::minuteDrawing() const {
  // The cast is unchecked. It relies on the main drawing staying the one from the constructor;
  // replacePane swaps the other two panes only.
  return std::static_pointer_cast<CMMinuteDrawing>(mainDrawing());
}

void CMMinuteView::resetWithStockTypeMarketType(int stockType, int) { setMainStrategyForStockType(stockType); }

void CMMinuteView::setMainStrategyForStockType(int stockType) {
  // An exact class match keeps the object and whatever was configured on it, such as the compact
  // chart's gradient; a mismatch installs a fresh strategy with default settings.
  const YRKTecIndexLineDataStrategyProtocol* current = mainDataStrategy().get();
  if (stockType == 0) {
    if (!current || typeid(*current) != typeid(YRKMinuteIndexDataStrategy))
      setMainDataStrategy(std::make_shared<YRKMinuteIndexDataStrategy>());
  } else if (!current || typeid(*current) != typeid(YRKMinuteDataStrategy)) {
    setMainDataStrategy(std::make_shared<YRKMinuteDataStrategy>());
  }
}

void CMMinuteView::setData(const std::shared_ptr<YRKDrawingMinuteModel>& model) {
  if (model) {
    mainDrawing()->setData(model);
    setDatas(model->items());
    // The lower pane gets its own model object over the same item objects, so values written into
    // the items show in both panes. The Level-2 pane is left alone here, as its model arrives
    // separately.
    auto lower = std::make_shared<YRKDrawingComplexModel>();
    lower->setItems(model->items());
    lower->setPrecision(model->precision());
    tecDrawing()->setData(lower);
    lastClose_ = model->lastClose();
  } else {
    mainDrawing()->setData(nullptr);
    tecDrawing()->setData(nullptr);
    level2Drawing()->setData(nullptr);
    setDatas({});
    lastClose_ = 0;
  }
  // Also runs after a null model, so the strategy does not keep the close of the previous
  // security.
  if (tecDataStrategy()) tecDataStrategy()->setLastClose(lastClose_);
}

std::shared_ptr<YRKDrawingMinuteModel> CMMinuteView::data() const {
  // Null both when no model is set and when the model is of another class.
  return std::dynamic_pointer_cast<YRKDrawingMinuteModel>(mainDrawing()->data());
}

void CMMinuteView::setHorizon(bool on) {
  CMMarketView::setHorizon(on);
  minuteDrawing()->setHorizon(on);
}

// Both drawings come by value, so the old one stays alive while it is being read and taken out of
// the view.
void CMMinuteView::replacePane(std::shared_ptr<CMBaseContainer> current, std::shared_ptr<CMBaseContainer> next,
                               const std::shared_ptr<YRKTecIndexLineDataStrategyProtocol>& strategy, bool lower) {
  // Counts only when there is no current drawing; otherwise the old pane's provider overwrites it
  // below.
  next->setColorProvider(colorProvider_);
  if (current) {
    next->setIsAxisLocationRight(current->isAxisLocationRight());
    next->setDrawingFrame(current->drawingFrame());
    next->setColorProvider(current->colorProvider());
    next->setData(current->data());
    next->setContext(current->context());
    next->setSelectedIndex(current->selectedIndex());
  }
  next->setDataStrategy(strategy);
  if (current) {
    // Layout comes after frame, axis side, model and strategy are in place, so it works on the
    // final state of the new drawing.
    next->resizeWithDrawRect(current->mainRect(), current->axisTextWidth());
    replaceDrawing(current, next);
  } else {
    addDrawing(next);
  }
  if (lower) setTecDrawing(std::move(next));
  else setLevel2Drawing(std::move(next));
}

// The strategy is settled before the drawing, because replacePane hands tecDataStrategy() to the
// new drawing.
void CMMinuteView::switchTechnical(int study) {
  if (!MVD::validStudy(study)) study = kCMMinuteStudyVolume;
  if (study == kCMMinuteStudyVolume) setTecTag(0);
  else setLevel2Tag(study);
  if (!MVD::isStrategyOf(tecDataStrategy().get(), study)) {
    auto strategy = MVD::makeStrategy(study);
    // Switching studies brings no new minute model, so the close from the last setData has to be
    // passed on here.
    strategy->setLastClose(lastClose_);
    setTecDataStrategy(strategy);
  }
  if (!tecDrawing() || tecDrawing()->className() != MVD::drawingClass(study))
    replacePane(tecDrawing(), MVD::makeDrawing(study), tecDataStrategy(), true);
}

void CMMinuteView::switchLevel2(int study) {
  // The Level-2 pane has no volume study; a stored choice out of range shows the first study.
  if (!MVD::validStudy(study) || study == kCMMinuteStudyVolume) study = kCMMinuteStudyMainMoney;
  setLevel2Tag(study);
  // Here the drawing is replaced first and briefly holds the old strategy; setLevel2DataStrategy
  // then gives it the wanted one.
  if (!level2Drawing() || level2Drawing()->className() != MVD::drawingClass(study))
    replacePane(level2Drawing(), MVD::makeDrawing(study), level2DataStrategy(), false);
  if (!MVD::isStrategyOf(level2DataStrategy().get(), study)) setLevel2DataStrategy(MVD::makeStrategy(study));
}

int CMMinuteView::nextLevel2Tag(int study) {
  const int next = study + 1;
  return next >= kCMMinuteStudyMainMoney && next <= kCMMinuteStudyTotalBuySell ? next : kCMMinuteStudyMainMoney;
}

void CMMinuteView::resize() {
  // Drawing type and label side are set before the base resize, so that the panes are laid out
  // with the new side.
  const bool labelsRight = minuteType_ == kCMMinuteTypeIndex && !isHorizon();
  minuteDrawing()->setDrawingType(labelsRight ? 2 : 1);
  for (const auto& pane : {mainDrawing(), tecDrawing(), level2Drawing()})
    if (pane) pane->setIsAxisLocationRight(labelsRight);
  CMMarketView::resize();
}

void CMMinuteView::updateColors() {
  CMMarketView::updateColors();
  minuteDrawing()->setLineWidth(MVD::themeMinuteLineWidth());
}

void CMMinuteView::resetFromAndToIndexForContext() {
  auto ctx = context();
  if (!ctx) return;
  const gfx::Rect m = mainRect();
  // One point stays free at each side. With a width of 300 and 241 slots, the padding is 298 / 240
  // - 1, about 0.24, which with an item width of 1 makes a step of about 1.24.
  ctx->setStartLocation(m.x() + 1);
  // One slot or none: nothing to divide the width by.
  ctx->setItemPadding(totalDataCount_ > 1 ? (m.width() - 2) / double(totalDataCount_ - 1) - 1 : 0);
  ctx->setFromIndex(0);
  // The cast comes before the subtraction, so an empty list gives -1 instead of a wrapped unsigned
  // value.
  ctx->setToIndex(int64_t(datas().size()) - 1);
}

bool CMMinuteView::level2Shown() const {
  return level2Drawing() && !YRKDrawingFrameIsEmpty(level2Drawing()->drawingFrame());
}

void CMMinuteView::drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) {
  // The geometry must be fresh before anything paints from the context. The saved state keeps the
  // grid's dash, colour and line width from reaching the panes.
  resetFromAndToIndexForContext();
  ctx.save();
  drawAxisWithRect(rect, ctx);
  ctx.restore();
  CMMarketView::drawRectWithContext(rect, ctx);
}

void CMMinuteView::drawAxisWithRect(const gfx::Rect& rect, gfx::Context& ctx) {
  const gfx::Rect m = mainRect(), t = tecRect(), l = level2Rect();
  const bool landscape = isHorizon();
  ctx.beginPath();
  if (minuteType_ == kCMMinuteTypeIndex || minuteType_ == kCMMinuteTypeStock) {
    // The index grid in portrait for the index style; the stock grid otherwise.
    const bool indexGrid = minuteType_ == kCMMinuteTypeIndex && !landscape;
    ctx.setStrokeColor(MVD::gridColor(kIndexGridColorID));
    MVD::hLine(ctx, m.minX(), m.maxX(), m.midY());
    if (landscape) {
      ctx.addRect(m.insetBy(0.5, 0.5));
      ctx.addRect(t.insetBy(0.5, 0));
    } else {
      // The index grid carries its separators across the whole view, under the label column too;
      // the stock grid stops at the pane's edges.
      const auto separator = [&](const gfx::Rect& pane, double y) {
        if (indexGrid) MVD::hLine(ctx, rect.minX(), rect.maxX(), y);
        else MVD::hLine(ctx, pane.minX(), pane.maxX(), y);
      };
      separator(m, m.maxY());
      separator(t, t.maxY());
      if (!l.isEmpty()) separator(l, l.maxY() - 0.5);
    }
    // The solid lines are stroked before the dash is set, as a dash applies to the whole path at
    // the time of stroking.
    ctx.strokePath();
    ctx.setLineDash(0, {2, 2});
    MVD::priceQuarterLines(ctx, m, true);
    MVD::hLine(ctx, t.minX(), indexGrid ? rect.maxX() : t.maxX(), t.midY());
    ctx.strokePath();
    return;
  }
  ctx.setStrokeColor(MVD::gridColor(kPlainGridColorID));
  // The price pane's left offset is taken off both sides: an offset of 38 in a width of 375 frames
  // 38 to 337.
  ctx.strokeRect(rect.insetBy(m.x(), 0));
  ctx.setLineWidth(0.5);
  MVD::hLine(ctx, m.minX(), m.maxX(), m.midY());
  MVD::hLine(ctx, m.minX(), m.maxX(), m.maxY());
  // When the two panes touch, the line at the price pane's bottom already serves as the lower
  // pane's top.
  if (t.minY() != m.maxY()) MVD::hLine(ctx, m.minX(), m.maxX(), t.minY());
  if (level2Shown()) MVD::hLine(ctx, m.minX(), m.maxX(), l.minY());
  ctx.strokePath();
  ctx.setLineDash(0, {2, 2});
  MVD::priceQuarterLines(ctx, m, false);
  MVD::hLine(ctx, t.minX(), t.maxX(), t.midY());
  ctx.strokePath();
}

// --- CMMinMinuteView

CMMinMinuteView::CMMinMinuteView(const gfx::Rect& frame) : CMMinuteView(frame) {
  auto strategy = std::make_shared<YRKMinuteIndexDataStrategy>();
  strategy->setEnableGradient(true);
  setMainDataStrategy(strategy);
  // Needs the strategy installed with its gradient enabled, otherwise it returns without setting
  // colours.
  applyGradientColors();
  minuteDrawing()->setDrawingType(1);
}

void CMMinMinuteView::applyGradientColors() {
  auto strategy = std::dynamic_pointer_cast<YRKMinuteDataStrategy>(mainDataStrategy());
  if (!strategy || !strategy->enableGradient()) return;
  const gfx::Color c = MVD::gridColor(kGradientColorID);
  // Both stops get the same colour, looked up again on each theme change through updateColors.
  strategy->setGradientColors({c, c});
}

void CMMinMinuteView::updateColors() {
  CMMinuteView::updateColors();
  applyGradientColors();
}

// Skips CMMinuteView::resize on purpose of layout: minuteType then has no influence on the label
// side or the drawing type set in the constructor.
void CMMinMinuteView::resize() { CMMarketView::resize(); }

void CMMinMinuteView::drawAxisWithRect(const gfx::Rect&, gfx::Context& ctx) {
  const gfx::Rect m = mainRect(), t = tecRect();
  ctx.beginPath();
  ctx.setStrokeColor(MVD::gridColor(kGridColorID));
  ctx.addRect(m);
  ctx.addRect(t);
  MVD::hLine(ctx, m.minX(), m.maxX(), m.midY());
  MVD::vLine(ctx, m.x() + m.width() / 4, m.minY(), m.maxY());
  MVD::vLine(ctx, m.x() + m.width() * 3 / 4, m.minY(), m.maxY());
  MVD::vLine(ctx, m.midX(), m.minY(), m.maxY());
  MVD::vLine(ctx, t.x() + t.width() / 4, t.minY(), t.maxY());
  MVD::vLine(ctx, t.x() + t.width() * 3 / 4, t.minY(), t.maxY());
  // Uses the price pane's middle, so the line continues the one above it.
  MVD::vLine(ctx, m.midX(), t.minY(), t.maxY());
  ctx.strokePath();
}

}  // namespace yrk
