/*
 * Draws a fund's trend curve with five value labels on its axis. The view builds one pane, passes
 * each model to it and keeps the model's items for its own x geometry. A paint strokes the guides,
 * spreads the items over the width and then runs the base's painting. The pane makes its five axis
 * items once and refills their positions and texts in place at each axis request.
 */
#include "OpenFundMinuteView.h"

#include "NumberFormat.h"

namespace yrk {

void CMOpenFundMinuteDrawing::initDrawing() {
  CMTecLineDrawing::initDrawing();
  for (int i = 0; i < kAxisLineCount; ++i) {
    auto item = std::make_shared<YRKAxisItem>();
    item->setIndex(i);
    if (i == 0 || i == kAxisLineCount - 1) item->setNotDrawLine(true);
    else item->setDashLengths(std::vector<double>{2, 2});
    axisYLeftData_.add(std::move(item));
  }
  updateColors();
}

void CMOpenFundMinuteDrawing::setColorProvider(std::shared_ptr<YRKColorDataProviderProtocol> provider) {
  CMTecLineDrawing::setColorProvider(provider);
  const OptionalColor rise = provider ? provider->colorForKLineType(0) : std::nullopt;
  // Indexes the items directly, so initDrawing must have added all five before a provider is set.
  // A null provider passes on an empty colour.
  for (int i : {0, 2, 4}) axisYLeftData_[size_t(i)].setTextColor(rise);
}

YRKDrawingDatas CMOpenFundMinuteDrawing::datasForDrawing(YRKDrawing& drawing, const gfx::Rect& rect) {
  if (drawing.drawingTag() != kCMDrawingTagAxisY) return CMTecLineDrawing::datasForDrawing(drawing, rect);
  const float max = data() ? data()->max() : 0, min = data() ? data()->min() : 0;
  // With min 1.10 and max 1.30 the step is 0.05 and the labels stand for 1.10, 1.15, 1.20, 1.25
  // and 1.30. Without data both ends are 0, and so is every label's value.
  const float step = (max - min) / 4;
  const int precision = context() ? context()->precision() : 0;
  // The lines at the quarters of the axis rectangle, from its bottom up.
  const float quarter = float(rect.height()) / 4;
  for (int i = 0; i < kAxisLineCount; ++i) {
    YRKAxisItem& item = axisYLeftData_[size_t(i)];
    item.setLocation({0, rect.maxY() - double(float(i) * quarter)});
    // The top label takes max itself, so float rounding in min + 4 * step cannot make it differ
    // from the real maximum.
    const float value = i == kAxisLineCount - 1 ? max : min + step * float(i);
    item.setLabelText(NumberFormat::format_stringNoZeroWithFloatValuePrecision(value, precision));
  }
  return axisYLeftData_.datas();
}

OpenFundMinuteView::OpenFundMinuteView(const gfx::Rect& frame) : CMMarketView(frame) {
  auto pane = CMBaseContainer::create<CMOpenFundMinuteDrawing>();
  pane->setColorProvider(std::make_shared<YRKMinuteColorProvider>());
  setMainDrawing(pane);
  addDrawing(pane);
}

std::shared_ptr<CMOpenFundMinuteDrawing> OpenFundMinuteView::fundDrawing() const {
  // The unchecked cast relies on the constructor's choice of main drawing; a main drawing of
  // another type would make it invalid.
  return std::static_pointer_cast<CMOpenFundMinuteDrawing>(mainDrawing());
}

void OpenFundMinuteView::setData(const std::shared_ptr<YRKDrawingComplexModel>& model) {
  mainDrawing()->setData(model);
  setDatas(model ? model->items() : std::vector<YRKDrawingItemModelPtr>{});
}

void OpenFundMinuteView::resetFromAndToIndexForContext() {
  auto ctx = context();
  if (!ctx) return;
  const size_t count = datas().size();
  // 100 items in a main width of 302 give 300 / 100 - 1 = 2. The count test keeps an empty view
  // from dividing by zero.
  ctx->setItemPadding(count ? (mainRect().width() - 2) / double(count) - 1 : 0);
  // The cast comes before the subtraction, so no items give -1 and not a huge unsigned number.
  ctx->setToIndex(int64_t(count) - 1);
}

void OpenFundMinuteView::drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) {
  ctx.save();
  ctx.beginPath();
  ctx.setStrokeColor(YRKKLineColorProvider::themeColor(kGuideColorID).value_or(gfx::Color::clear()));
  ctx.moveTo(0, rect.height());
  ctx.lineTo(rect.width(), rect.height());
  ctx.moveTo(rect.width() / 2, 0);
  ctx.lineTo(rect.width() / 2, rect.height());
  ctx.strokePath();
  ctx.restore();
  resetFromAndToIndexForContext();
  CMMarketView::drawRectWithContext(rect, ctx);
}

}  // namespace yrk
