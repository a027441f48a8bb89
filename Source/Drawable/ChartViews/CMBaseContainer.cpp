/*
 * Links one chart pane to its sub-drawings and sets up the root views. The pane registers itself
 * as data source and delegate, so painting calls back into it: prepareDrawing writes the value
 * range into the model, then datasForDrawing reads that range back, which puts axis, bars and
 * curves on one scale. The preparing call therefore has to come before the requests for data.
 * Strategies, context, colour provider and model may be absent; the data requests then return
 * empty lists.
 */
#include "CMBaseContainer.h"

#include <algorithm>

#include "Foundation/Dispatch.h"
#include "Graphics/Font.h"
#include "UIKit/Layer.h"

namespace yrk {

CMBaseContainer::CMBaseContainer(const gfx::Rect& frame, bool enableAxis) : YRKContainer(frame), enableAxis_(enableAxis) {}

CMBaseContainer::~CMBaseContainer() = default;

// Needs the pane to be owned by a shared_ptr already, which is not so while its constructor runs.
// That is why the sub-drawings are built in initDrawing.
std::shared_ptr<YRKDrawingDataSource> CMBaseContainer::selfAsDataSource() {
  return std::static_pointer_cast<YRKDrawingDataSource>(sharedAs<CMBaseContainer>());
}

std::shared_ptr<YRKDrawingDelegate> CMBaseContainer::selfAsDelegate() {
  return std::static_pointer_cast<YRKDrawingDelegate>(sharedAs<CMBaseContainer>());
}

void CMBaseContainer::initDrawing() {
  // A second call finds the axis and adds nothing. With the axis disabled axisYDrawing_ stays
  // null, so later uses test it first.
  if (!enableAxis_ || axisYDrawing_) return;
  axisYDrawing_ = std::make_shared<YRKAxisYDrawing>();
  axisYDrawing_->setLabelFont(gfx::Font::systemFont(11));
  axisYDrawing_->setDrawingTag(kCMDrawingTagAxisY);
  axisYDrawing_->setDrawingDataSource(selfAsDataSource());
  axisYDrawing_->setDrawingDelegate(selfAsDelegate());
  // Index 0 puts the axis ahead of its siblings, so its delegate call has set the range before
  // they ask for data.
  insertDrawing(axisYDrawing_, 0);
}

void CMBaseContainer::resizeWithDrawRect(const gfx::Rect& p, double w) {
  if (axisYDrawing_) axisYDrawing_->setAxisLocationRight(isAxisLocationRight_);
  // With p = {40, 0, 300, 200} and w = 40, labels on the left give {0, 0, 340, 200} and labels on
  // the right {40, 0, 340, 200}.
  setDrawingFrame(isAxisLocationRight_ ? gfx::Rect{p.x(), p.y(), p.width() + w, p.height()}
                                       : gfx::Rect{p.x() - w, p.y(), p.width() + w, p.height()});
  axisTextWidth_ = w;
  mainRect_ = p;
  if (axisYDrawing_) {
    axisYDrawing_->setDrawingFrame({0, 1, p.width() + w, p.height() - 2});
    axisYDrawing_->setLabelSpace(int(w));
  }
}

void CMBaseContainer::setData(const std::shared_ptr<YRKDrawingComplexModel>& data) {
  // Compares pointers, not contents: a model changed in place and set again does not reach
  // setContentData.
  if (data == data_) return;
  data_ = data;
  setContentData(data_);
}

void CMBaseContainer::updateColors() {
  if (!axisYDrawing_) return;
  axisYDrawing_->setLabelColor(YRKKLineColorProvider::themeColor(kAxisLabelColorID));
  axisYDrawing_->setLineColor(YRKKLineColorProvider::themeColor(kAxisLineColorID));
}

YRKModelDatas CMBaseContainer::modelDatas() const {
  if (!data_) return {};
  const auto& items = data_->items();
  return YRKModelDatas(items.data(), items.size());
}

// The pointer belongs to the model and must not outlive the item there. With 10 items, index -1
// gives item 9, 3 gives item 3 and 25 gives item 9.
const YRKDrawingItemModel* CMBaseContainer::cursorItem() const {
  const YRKModelDatas items = modelDatas();
  if (items.empty()) return nullptr;
  const int64_t last = int64_t(items.size()) - 1;
  const int64_t index = selectedIndex_ < 0 ? last : std::min(selectedIndex_, last);
  return items[size_t(index)].get();
}

void CMBaseContainer::prepareDrawing(YRKDrawing&, const gfx::Rect&) {
  // The context must already hold the range of the pane being followed;
  // CMKLineDrawing::prepareForDraw writes it there.
  if (data_ && isAssist_ && context_) {
    data_->setMax(float(context_->max()));
    data_->setMin(float(context_->min()));
  } else if (data_ && dataStrategy_ && context_) {
    const YRKModelDatas items = modelDatas();
    // With 100 items and a toIndex of 119 this gives 99; with no items it gives -1.
    const int64_t last = std::min<int64_t>(context_->toIndex(), int64_t(items.size()) - 1);
    float max = data_->max(), min = data_->min();
    dataStrategy_->calculateMaxMinWithModelDatasFromIndexToIndex(max, min, items, int(context_->fromIndex()),
                                                                int(last));
    data_->setMax(max);
    data_->setMin(min);
  }
  // Runs even when neither branch applied, so overrides must cope with a missing model or context.
  prepareForDraw();
}

YRKDrawingDatas CMBaseContainer::datasForDrawing(YRKDrawing& drawing, const gfx::Rect& rect) {
  switch (drawing.drawingTag()) {
    case kCMDrawingTagAxisY:
      return axisYDatasForDrawWithTopBottom(rect.minY(), rect.maxY());
    case kCMDrawingTagItems:
      return itemDatasForDrawWithTopBottom(rect.minY(), rect.maxY());
    case kCMDrawingTagCurves:
      return curveDatasForDrawWithTopBottom(rect.minY(), rect.maxY());
    default:
      return {};
  }
}

YRKDrawingDatas CMBaseContainer::axisYDatasForDrawWithTopBottom(double top, double bottom) {
  if (!axisYDataStrategy_ || !context_ || !data_) return {};
  return axisYDataStrategy_->axisYDatasWithContext(*context_, data_->max(), data_->min(), top, bottom);
}

YRKDrawingDatas CMBaseContainer::itemDatasForDrawWithTopBottom(double top, double bottom) {
  if (!dataStrategy_ || !context_ || !colorProvider_ || !data_) return {};
  return dataStrategy_
      ->extendDatasWithContext(*context_, *colorProvider_, modelDatas(), data_->max(), data_->min(), top, bottom)
      .value_or(YRKDrawingDatas{});
}

YRKDrawingDatas CMBaseContainer::curveDatasForDrawWithTopBottom(double top, double bottom) {
  if (!dataStrategy_ || !context_ || !colorProvider_ || !data_) return {};
  return dataStrategy_
      ->curveDatasWithContext(*context_, *colorProvider_, modelDatas(), data_->max(), data_->min(), top, bottom)
      .value_or(YRKDrawingDatas{});
}

// --- Roots

void CMRedrawView(ui::View& view) {
  if (fnd::Thread::isMainThread()) {
    view.setNeedsDisplay();
    return;
  }
  // The queued task holds the view weakly: it does not prolong the view's life, and does nothing
  // if the view is gone by then.
  std::weak_ptr<ui::View> weak = view.sharedAs<ui::View>();
  fnd::DispatchQueue::mainQueue().async([weak] {
    if (auto v = weak.lock()) v->setNeedsDisplay();
  });
}

CMBaseRootContainer::CMBaseRootContainer(const gfx::Rect& frame) : YRKViewRootContainer(frame) {
  setBackgroundColor(gfx::Color::clear());
}

CMBaseFloatPanelRootContainer::CMBaseFloatPanelRootContainer(const gfx::Rect& frame, bool enableCorner)
    : CMBaseRootContainer(frame) {
  setMultipleTouchEnabled(true);
  setClipsToBounds(true);
  setBackgroundColor(YRKKLineColorProvider::themeColor(kBackgroundColorID).value_or(gfx::Color::clear()));
  if (enableCorner) layer()->setCornerRadius(5);
}

void CMBaseFloatPanelRootContainer::updateColors() {
  CMBaseRootContainer::updateColors();
  // The background is stored on the view, so a theme change needs this new lookup; a colour the
  // theme lacks becomes clear.
  setBackgroundColor(YRKKLineColorProvider::themeColor(kBackgroundColorID).value_or(gfx::Color::clear()));
  setNeedsDisplay();
}

void CMBaseFloatPanelRootContainer::touchesBegan(const ui::TouchSet&, const ui::Event*) {
  // The touch ends here: the views under the panel do not see it.
  if (auto d = floatPanelDelegate()) d->floatPanelTouchAction();
}

}  // namespace yrk
