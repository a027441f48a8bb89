/*
 * Holds up to four panes of a stock chart (header, main, indicator and Level-2), lays them out and
 * turns touches on them into requests to a delegate. resize asks the delegate for the rects and
 * passes them on, and the main rect also decides how many items fit. A long press becomes an item
 * index through the shared context; the index is set on the panes and then reported with its
 * position. A tap switches the trend or the Level-2 study. The delegate has to be set before
 * resize, and context and items before a cursor can show.
 */
#include "CMMarketView.h"

#include <algorithm>
#include <cmath>

#include "UIKit/Button.h"
#include "UIKit/Event.h"
#include "UIKit/BackingStore.h"

namespace yrk {

CMMarketView::CMMarketView(const gfx::Rect& frame) : YRKScrollContainer(frame) {
  setBackgroundColor(gfx::Color::clear());
  // The panes are painted again at every refresh, cursor move and scroll step: into pixels, so
  // their lines and candles take the context's thin-mark path instead of being replayed.
  ui::setBackingStoreKind(*layer(), ui::BackingStoreKind::Bitmap);
}

CMMarketView::~CMMarketView() = default;

void CMMarketView::installGestures() {
  // A second call does nothing, so the recognisers are not added twice. Both closures hold the
  // view weakly, since the view keeps the recognisers and a strong reference would form a cycle.
  if (longPress_) return;
  std::weak_ptr<CMMarketView> weak = sharedAs<CMMarketView>();
  auto self = std::static_pointer_cast<ui::GestureRecognizerDelegate>(sharedAs<CMMarketView>());
  longPress_ = std::make_shared<ui::LongPressGestureRecognizer>([weak](ui::GestureRecognizer& r) {
    if (auto v = weak.lock()) v->longPressAction(r);
  });
  longPress_->setMinimumPressDuration(kLongPressDuration);
  longPress_->setDelegate(self);
  ui::addGestureRecognizer(*this, longPress_);
  tap_ = std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer& r) {
    if (auto v = weak.lock()) v->tapAction(r);
  });
  // The tap waits until the long press has failed, so lifting the finger after moving the cursor
  // does not also switch the trend.
  tap_->requireGestureRecognizerToFail(longPress_);
  tap_->setDelegate(self);
  ui::addGestureRecognizer(*this, tap_);
}

std::optional<bool> CMMarketView::gestureRecognizerShouldReceiveTouch(ui::GestureRecognizer&, const ui::Touch& touch) {
  // Exactly a button: controls of other kinds placed on the chart do not keep the touch.
  auto view = touch.view();
  return !(view && view->className() == ui::Button::staticClassName());
}

// Entries are null for panes that were not set, so callers have to test each one.
std::vector<CMBaseContainer*> CMMarketView::panes() const {
  return {headerDrawing_.get(), tecDrawing_.get(), level2Drawing_.get(), mainDrawing_.get()};
}

// The index is not checked here, and -1 stands for no selection. The single redraw comes after the
// panes have the new index, so they are painted with the same one.
void CMMarketView::setSelectedIndex(int64_t index) {
  selectedIndex_ = index;
  for (CMBaseContainer* pane : panes())
    if (pane) pane->setSelectedIndex(index);
  redraw();
}

void CMMarketView::setMainDataStrategy(std::shared_ptr<YRKTecIndexLineDataStrategyProtocol> strategy) {
  // Setting the strategy already in use does nothing. A new one is kept even while there is no
  // main pane, but the pane gets it only here and no repaint is asked for.
  if (strategy == mainDataStrategy_) return;
  mainDataStrategy_ = std::move(strategy);
  if (mainDrawing_) mainDrawing_->setDataStrategy(mainDataStrategy_);
}

void CMMarketView::setTecDataStrategy(std::shared_ptr<YRKTecIndexLineDataStrategyProtocol> strategy) {
  if (strategy == tecDataStrategy_) return;
  tecDataStrategy_ = std::move(strategy);
  if (tecDrawing_) tecDrawing_->setDataStrategy(tecDataStrategy_);
}

void CMMarketView::setLevel2DataStrategy(std::shared_ptr<YRKTecIndexLineDataStrategyProtocol> strategy) {
  if (strategy == level2DataStrategy_) return;
  level2DataStrategy_ = std::move(strategy);
  if (level2Drawing_) level2Drawing_->setDataStrategy(level2DataStrategy_);
}

void CMMarketView::setContext(const std::shared_ptr<YRKDataProviderContextProtocol>& context) {
  context_ = context;
  for (const auto& pane : {headerDrawing_, mainDrawing_, tecDrawing_, level2Drawing_})
    if (pane) pane->setContext(context);
}

void CMMarketView::setLevel2DataLevel2Tag(const std::shared_ptr<YRKDrawingComplexModel>& data, int tag) {
  // Data can arrive after the user has moved on to another study. With tag 3 shown, data for tag 4
  // are dropped and the pane keeps what it has.
  if (tag != level2Tag_ || !level2Drawing_) return;
  level2Drawing_->setData(data);
}

void CMMarketView::updateColors() {
  for (const auto& pane : {headerDrawing_, mainDrawing_, tecDrawing_, level2Drawing_})
    if (pane) pane->updateColors();
  setNeedsDisplay();
}

void CMMarketView::resize() {
  auto delegate = marketDelegate();
  if (!delegate) return;
  const double w = delegate->widthForAxisText(*this);
  // Only the header rect is optional; when the delegate does not answer for it, the earlier rect
  // stays in use. The other three are asked for without a check.
  if (delegate->answers(CMMarketViewDelegateMember::RectForHeaderDraw)) headerRect_ = delegate->rectForHeaderDraw(*this);
  mainRect_ = delegate->rectForMainDraw(*this);
  tecRect_ = delegate->rectForTecDraw(*this);
  level2Rect_ = delegate->rectForLevel2Draw(*this);
  if (headerDrawing_) headerDrawing_->resizeWithDrawRect(headerRect_, w);
  if (mainDrawing_) mainDrawing_->resizeWithDrawRect(mainRect_, w);
  if (tecDrawing_) tecDrawing_->resizeWithDrawRect(tecRect_, w);
  if (level2Drawing_) level2Drawing_->resizeWithDrawRect(level2Rect_, w);
}

int64_t CMMarketView::itemCountForDraw() const {
  auto ctx = context();
  if (!ctx) return 0;
  const double pitch = ctx->itemWidth() + ctx->itemPadding();
  // Written as a negation so that a pitch that is not a number is caught along with zero and
  // negative ones before the division.
  if (!(pitch > 0)) return 0;
  // One padding is taken off before dividing. With items 4 wide and a padding of 1, a width of 300
  // gives 299 / 5 = 59.8, so 59 items. The item count is applied before the cast, which keeps a
  // huge quotient from overflowing.
  const double fit = (mainRect_.width() - ctx->itemPadding()) / pitch;
  return std::max<int64_t>(0, int64_t(std::min(fit, double(datas_.size()))));
}

bool CMMarketView::isPointAtCursorTriggerArea(gfx::Point point) const {
  return (mainDrawing_ && mainDrawing_->visibleRect().contains(point)) ||
         (tecDrawing_ && tecDrawing_->visibleRect().contains(point));
}

bool CMMarketView::isPointAtLevel2TriggerArea(gfx::Point point) const {
  return level2Drawing_ && level2Drawing_->visibleRect().contains(point);
}

bool CMMarketView::isLevel2DrawingHide() const {
  return !level2Drawing_ || YRKDrawingFrameIsEmpty(level2Drawing_->drawingFrame());
}

void CMMarketView::showCursorAtPoint(gfx::Point point) {
  if (auto ctx = context()) showCursorAtIndex(ctx->nearIndexForLocation(point.x));
}

void CMMarketView::showCursorAtIndex(int64_t index) {
  // The context's nearest index can lie outside the items, for instance when there are none, so
  // the range is checked before anything changes.
  if (index < 0 || index >= int64_t(datas_.size())) return;
  // The selection is made first, so the panes follow the cursor even when there is no delegate to
  // report it to.
  setSelectedIndex(index);
  auto ctx = context();
  auto delegate = marketDelegate();
  if (!ctx || !delegate || !delegate->answers(CMMarketViewDelegateMember::ShowCursorAtPoint)) return;
  const gfx::Rect r = cursorRegion();
  const YRKDrawingItemModelPtr& model = datas_[size_t(index)];
  const auto* mainData = mainDrawing_ ? mainDrawing_->data().get() : nullptr;
  const double x = ctx->centerLocationForIndex(uint64_t(index));
  // Without main data the range falls back to 0 and 0, so the position still gets computed and the
  // delegate still hears of the item.
  const double y = ctx->locationYForValue(model->close(), mainData ? mainData->max() : 0, mainData ? mainData->min() : 0,
                                          r.minY(), r.maxY());
  delegate->marketViewShowCursorAtPoint(*this, convertToOffsetPoint({x, y}), index, model);
}

void CMMarketView::hideCursorWithForce(bool force) {
  auto delegate = marketDelegate();
  // Only the delegate is told; the selected index stays as it is, and whoever owns the page
  // decides when to clear it.
  if (delegate && delegate->answers(CMMarketViewDelegateMember::HideCursor)) delegate->marketViewHideCursor(*this, force);
}

void CMMarketView::longPressAction(ui::GestureRecognizer& recognizer) {
  const gfx::Point location = recognizer.locationInView(this);
  switch (recognizer.state()) {
    case ui::GestureRecognizerState::Began:
      if (isPointAtCursorTriggerArea(location)) showCursorAtPoint(location);
      break;
    case ui::GestureRecognizerState::Changed:
      // Dragging out of the main and indicator panes hides the cursor at once, and dragging back
      // in shows it again within the same press.
      if (isPointAtCursorTriggerArea(location)) showCursorAtPoint(location);
      else hideCursorWithForce(true);
      break;
    default:
      // Covers the end of the press as well as a cancelled one, so a cursor is not left up when
      // the touch is taken away.
      hideCursorWithForce(false);
      break;
  }
}

void CMMarketView::tapAction(ui::GestureRecognizer& recognizer) {
  auto delegate = marketDelegate();
  // This one answer gates the whole method: a delegate that does not switch trends gets no study
  // change either.
  if (!delegate || !delegate->answers(CMMarketViewDelegateMember::SwitchTrendType)) return;
  const gfx::Point location = recognizer.locationInView(this);
  if (isPointAtLevel2TriggerArea(location)) {
    if (disableChangeLevel2_) return;
    const int next = nextLevel2Tag(level2Tag_);
    // The delegate hears of the coming study before the switch, so it can prepare for the new tag
    // while the old one is still shown.
    if (delegate->answers(CMMarketViewDelegateMember::WillShowLevel2WithTag))
      delegate->marketViewWillShowLevel2WithTag(*this, next);
    switchLevel2(next);
  } else if (isPointAtCursorTriggerArea(location)) {
    delegate->marketViewSwitchTrendType(*this);
  }
}

}  // namespace yrk
