/*
 * Builds the candlestick view's panes and strategies, keeps content size and scroll offset in step
 * with the items, and turns pinch and scroll events into index ranges and delegate calls. New
 * items go from setDatas through sizing and the panes' models to calculateTecData, which runs the
 * strategies in one pass; the switch methods swap a strategy or pane and leave the rest in place.
 * The context's from and to index links scrolling to painting. Layout has a fixed order:
 * rectangles first, then content size, then offset, since each is computed from the one before.
 */
#include "CMKLineView.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "Graphics/Context.h"
#include "YRKDDataStrategy.h"
#include "YRKKLineDataStrategy.h"
#include "YRKLevel2DataStrategies.h"
#include "YRKMinuteDataStrategy.h"
#include "YRKOscillatorStrategies.h"

namespace yrk {

namespace CMKLineView_detail {

// Covers 7 to 11, so buy/sell points count as Level-2, while 12, 13, 14 and 4099 do not.
bool isLevel2Code(int code) { return code >= kCMTecDDX && code <= kCMTecBS; }

// Whether `held` is of the same class as `wanted` (both may be null).
template <class T>
bool sameClass(const std::shared_ptr<T>& held, const std::shared_ptr<T>& wanted) {
  // Dereferencing a null pointer inside typeid throws, so nulls are settled first. Two nulls count
  // as the same class, which lets callers skip a needless replacement.
  if (!held || !wanted) return !held && !wanted;
  return typeid(*held) == typeid(*wanted);
}

std::shared_ptr<YRKDrawingComplexModel> modelOver(const std::vector<YRKDrawingItemModelPtr>& items,
                                                  std::shared_ptr<YRKDrawingComplexModel> model, int precision) {
  model->setItems(items);
  model->setPrecision(precision);
  return model;
}

}  // namespace CMKLineView_detail

using namespace CMKLineView_detail;

// Code 11 has a pane but no strategy here, so it gives null like an unknown code. The strategies
// for 12 and 4099 belong to the candles and are made in switchTechnical.
std::shared_ptr<YRKTecIndexLineDataStrategyProtocol> CMKLineStrategyForCode(int code) {
  switch (code) {
    case kCMTecVOL: return std::make_shared<YRKVolumeDataStrategy>();
    case kCMTecMACD: return std::make_shared<YRKMACDDataStrategy>();
    case kCMTecKDJ: return std::make_shared<YRKKDJDataStrategy>();
    case kCMTecRSI: return std::make_shared<YRKRSIDataStrategy>();
    case kCMTecBIAS: return std::make_shared<YRKBIASDataStrategy>();
    case kCMTecCCI: return std::make_shared<YRKCCIDataStrategy>();
    case kCMTecDDX: return std::make_shared<YRKDDXDataStrategy>();
    case kCMTecDDY: return std::make_shared<YRKDDYDataStrategy>();
    case kCMTecDDZ: return std::make_shared<YRKDDZDataStrategy>();
    case kCMTecMAINMEM: return std::make_shared<YRKMAINMEMDataStrategy>();
    case kCMTecWR: return std::make_shared<YRKWRDataStrategy>();
    case kCMTecDMA: return std::make_shared<YRKDMADataStrategy>();
    default: return nullptr;
  }
}

std::shared_ptr<CMBaseContainer> CMKLinePaneForCode(int code) {
  switch (code) {
    case kCMTecVOL: return CMBaseContainer::create<CMVolumeDrawing>();
    case kCMTecMACD: return CMBaseContainer::create<CMMACDDrawing>();
    case kCMTecKDJ: return CMBaseContainer::create<CMKDJDrawing>();
    case kCMTecRSI: return CMBaseContainer::create<CMRSIDrawing>();
    case kCMTecBIAS: return CMBaseContainer::create<CMBIASDrawing>();
    case kCMTecCCI: return CMBaseContainer::create<CMCCIDrawing>();
    case kCMTecDDX: return CMBaseContainer::create<CMKLineDDXDrawing>();
    case kCMTecDDY: return CMBaseContainer::create<CMKLineDDYDrawing>();
    case kCMTecDDZ: return CMBaseContainer::create<CMKLineDDZDrawing>();
    case kCMTecMAINMEM: return CMBaseContainer::create<CMMAINMEMDrawing>();
    case kCMTecBS: return CMBaseContainer::create<CMBSDrawing>();
    case kCMTecWR: return CMBaseContainer::create<CMWRDrawing>();
    case kCMTecDMA: return CMBaseContainer::create<CMDMADrawing>();
    default: return nullptr;
  }
}

// The drawings must exist before the two switch calls at the end, which use the buy/sell, tip,
// indicator and Level-2 drawings. The starting panes already have the classes of codes 1 and 7, so
// those calls attach strategies without replacing a pane. Hooks that need the shared pointer wait
// for installKLineHooks, because no shared pointer to the view can be had during construction.
CMKLineView::CMKLineView(const gfx::Rect& frame) : CMMarketView(frame) {
  colorProvider_ = std::make_shared<YRKKLineColorProvider>();
  auto header = CMBaseContainer::create<CMKLineHeaderDrawing>();
  auto main = CMBaseContainer::create<CMKLineDrawing>();
  auto tec = CMBaseContainer::create<CMVolumeDrawing>();
  auto level2 = CMBaseContainer::create<CMKLineDDXDrawing>();
  bsDrawing_ = CMBaseContainer::create<CMBSPointDrawing>();
  exRightDrawing_ = CMBaseContainer::create<CMKlineExRightsDrawing>();
  tipDrawing_ = CMBaseContainer::create<CMTipDrawing>();
  additionDrawing_ = CMBaseContainer::create<CMVolumeDrawing>();
  for (const std::shared_ptr<CMBaseContainer>& d :
       std::initializer_list<std::shared_ptr<CMBaseContainer>>{header, main, tec, level2, bsDrawing_, exRightDrawing_,
                                                                tipDrawing_, additionDrawing_}) {
    if (d != header) d->setColorProvider(colorProvider_);
    addDrawing(d);
  }
  setHeaderDrawing(header);
  setMainDrawing(main);
  setTecDrawing(tec);
  setLevel2Drawing(level2);

  additionDrawing_->setIsAxisLocationRight(true);
  additionStrategy_ = std::make_shared<YRKVolumeDataStrategy>();
  additionDrawing_->setDataStrategy(additionStrategy_);

  klineTypeStrategy_ = std::make_shared<YRKKLineTypeStrategy>();
  volTypeStrategy_ = std::make_shared<YRKVolumeTypeStrategy>();
  exrightsStrategy_ = std::make_shared<YRKEXRighsDataStrategy>();
  exrightsStrategy_->setType(2);
  exRightDrawing_->setDataStrategy(exrightsStrategy_);
  tipDrawing_->setDataStrategy(std::make_shared<YRKTipDataStrategy>());
  setMainDataStrategy(std::make_shared<YRKKLineDataStrategy>());

  switchTechnical(kCMTecVOL);
  switchLevel2(kCMTecDDX);

  setDecelerationRate(kDecelerationRate);
  setShowsHorizontalScrollIndicator(false);
  setShowsVerticalScrollIndicator(false);
  setBounces(false);
}

CMKLineView::~CMKLineView() = default;

void CMKLineView::installKLineHooks() {
  auto self = sharedAs<CMKLineView>();
  setDrawingDelegate(std::static_pointer_cast<YRKDrawingDelegate>(self));
  setDelegate(selfAsScrollDelegate());
  // The view owns the recogniser and the recogniser owns this callback, so capturing a strong
  // pointer would form a cycle and keep the view alive.
  std::weak_ptr<CMKLineView> weak = self;
  pinch_ = std::make_shared<ui::PinchGestureRecognizer>([weak](ui::GestureRecognizer& r) {
    if (auto v = weak.lock()) v->scaleKLine(r);
  });
  ui::addGestureRecognizer(*this, pinch_);
}

std::shared_ptr<ui::ScrollViewDelegate> CMKLineView::selfAsScrollDelegate() {
  return std::static_pointer_cast<ui::ScrollViewDelegate>(sharedAs<CMKLineView>());
}

double CMKLineView::axisTextWidth() const {
  auto d = marketDelegate();
  return d ? d->widthForAxisText(const_cast<CMKLineView&>(*this)) : 0;
}

bool CMKLineView::isHorizonView() const {
  auto d = marketDelegate();
  return d && d->answers(CMMarketViewDelegateMember::MarketViewHorizon) && d->marketViewHorizon();
}

void CMKLineView::setContext(const std::shared_ptr<YRKDataProviderContextProtocol>& context) {
  CMMarketView::setContext(context);
  for (const std::shared_ptr<CMBaseContainer>& d : std::initializer_list<std::shared_ptr<CMBaseContainer>>{
           exRightDrawing_, bsDrawing_, tipDrawing_, additionDrawing_})
    d->setContext(context);
}

void CMKLineView::updateColors() {
  additionDrawing_->updateColors();
  CMMarketView::updateColors();
}

// --- Items

void CMKLineView::setDatas(std::vector<YRKDrawingItemModelPtr> datas) {
  CMMarketView::setDatas(std::move(datas));
  const int64_t count = int64_t(this->datas().size());
  int change = kCMKLineDataUnchanged;
  // With 200 items before and 300 now, the change is Older if a load was pending and Newer
  // otherwise. After resetWhenChangeCycle the old count is 0, so a filled list is classed as First
  // before the cycle flag is looked at; both kinds end in the same default case when the content
  // is sized.
  if (oldDataCount_ == 0 && count > 0) change = kCMKLineDataFirst;
  else if (isCycleChanged_) change = kCMKLineDataCycleChanged;
  else if (count > oldDataCount_) change = isLoadingData_ ? kCMKLineDataOlder : kCMKLineDataNewer;
  resetContentSizeWithDataChangeType(change);
  // The flags are cleared after the classification has read them. Clearing this one also lets
  // scrollViewDidScroll ask for older items again.
  isLoadingData_ = false;
  isCycleChanged_ = false;
  oldDataCount_ = count;

  const auto& items = this->datas();
  auto ctx = context();
  const int precision = ctx ? ctx->precision() : 0;
  const auto give = [&](const std::shared_ptr<CMBaseContainer>& pane, std::shared_ptr<YRKDrawingComplexModel> model) {
    // Each pane gets a model object of its own over the same items. An empty list hands out null
    // instead of an empty model, so panes must accept null data.
    if (pane) pane->setData(items.empty() ? nullptr : modelOver(items, std::move(model), precision));
  };
  give(headerDrawing(), std::make_shared<YRKDrawingComplexModel>());
  give(mainDrawing(), std::make_shared<YRKDrawingMinuteModel>());
  give(tecDrawing(), std::make_shared<YRKDrawingComplexModel>());
  give(level2Drawing(), std::make_shared<YRKDrawingComplexModel>());
  give(bsDrawing_, std::make_shared<YRKDrawingComplexModel>());
  give(exRightDrawing_, std::make_shared<YRKDrawingComplexModel>());
  // The tips take the main pane's data instead of a model of their own, so the main pane has to be
  // filled first.
  tipDrawing_->setData(mainDrawing()->data());
  // Turning enableAdditionDrawing_ on later does not fill this pane by itself; it receives its
  // model at the next setDatas.
  if (enableAdditionDrawing_) give(additionDrawing_, std::make_shared<YRKDrawingComplexModel>());
  calculateTecData();
}

void CMKLineView::resetWithStockTypeMarketType(int stockType, int marketType) {
  // Stock type 0 in market 8 gives MACD, and stock type 0 in market 3 gives VOL. The value takes
  // effect at the next switchTechnical with code 12 or 4099, not here.
  tecTypeForBOLL_ = (stockType == 0 && (marketType == 1 || marketType == 2 || marketType == 8)) ? kCMTecMACD : kCMTecVOL;
  withoutScrollDelegate([&] { setContentSize(frame().size); });
  isLoadingData_ = false;
  isCycleChanged_ = false;
  // A count of 0 makes the next filled setDatas count as first data, which scrolls to the newest
  // items.
  oldDataCount_ = 0;
}

void CMKLineView::resetWhenChangeCycle() {
  setOffset(0);
  isLoadingData_ = false;
  isCycleChanged_ = true;
  oldDataCount_ = 0;
  // setDisableLevel2 leaves the main strategy alone, so a D study chosen earlier is brought in
  // line with the flag here. An existing YRKDDataStrategy is kept.
  if (tecTag() != kCMTecDStudy) return;
  if (disableLevel2_) setMainDataStrategy(std::make_shared<YRKKLineDataStrategy>());
  else if (!dynamic_cast<YRKDDataStrategy*>(mainDataStrategy().get()))
    setMainDataStrategy(std::make_shared<YRKDDataStrategy>());
}

// Runs the chosen strategies over the items in a single traversal, with null for those switched
// off. The pointers are borrowed from the view, so no strategy may be replaced while the pass
// runs. An empty list returns early and leaves earlier results as they are.
void CMKLineView::calculateTecData() {
  const auto& items = datas();
  if (items.empty()) return;
  YRKDataTravel::Travelers t;
  t.exRights = disableExRights_ ? nullptr : exrightsStrategy_.get();
  t.kLineType = klineTypeStrategy_.get();
  t.volumeType = volTypeStrategy_.get();
  t.main = mainDataStrategy().get();
  t.indicator = tecDataStrategy().get();
  t.addition = enableAdditionDrawing_ ? additionStrategy_.get() : nullptr;
  t.level2 = disableLevel2_ ? nullptr : level2DataStrategy().get();
  YRKDataTravel(t).travel(YRKModelDatas(items.data(), items.size()));
}

void CMKLineView::updateTecCycle() {
  // A fresh instance of each class reads the cycles as they now are.
  const auto fresh = [](const std::shared_ptr<YRKTecIndexLineDataStrategyProtocol>& s)
      -> std::shared_ptr<YRKTecIndexLineDataStrategyProtocol> {
    if (!s) return nullptr;
    // The special main strategies are tested before the plain one, because dynamic_cast also
    // matches derived classes and would otherwise turn one derived from YRKKLineDataStrategy into
    // the plain kind.
    if (dynamic_cast<YRKBOLLDataStrategy*>(s.get())) return std::make_shared<YRKBOLLDataStrategy>();
    if (dynamic_cast<YRKDDataStrategy*>(s.get())) return std::make_shared<YRKDDataStrategy>();
    if (dynamic_cast<YRKKLineDataStrategy*>(s.get())) return std::make_shared<YRKKLineDataStrategy>();
    // Finds the code behind a strategy by building a candidate for each and comparing exact
    // classes. Codes 11 and 12 are left out because CMKLineStrategyForCode gives null for them; a
    // class that matches none is returned unchanged.
    for (int code : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14}) {
      auto candidate = CMKLineStrategyForCode(code);
      if (sameClass(s, candidate)) return candidate;
    }
    return s;
  };
  setMainDataStrategy(fresh(mainDataStrategy()));
  // The field and the drawing must change together: calculateTecData runs the strategy in the
  // field, while the pane holds its own reference.
  additionStrategy_ = std::make_shared<YRKVolumeDataStrategy>();
  additionDrawing_->setDataStrategy(additionStrategy_);
  setTecDataStrategy(fresh(tecDataStrategy()));
  calculateTecData();
  redraw();
}

void CMKLineView::exRightsWithModelsType(std::vector<std::shared_ptr<YRKEXRightsModel>> models, int type) {
  exrightsStrategy_->setEXRightsData(std::move(models));
  exrightsStrategy_->setType(type);
  // The whole pass is run again, not just the ex-rights part. While disableExRights_ is on, the
  // models and type are stored but the pass leaves them out.
  calculateTecData();
}

void CMKLineView::exRightsWithType(int type) {
  exrightsStrategy_->setType(type);
  calculateTecData();
}

// Empties the models and returns to type 2, the constructor's value, without recalculating;
// results change at the next calculateTecData.
void CMKLineView::clearEXRightsData() {
  exrightsStrategy_->setEXRightsData({});
  exrightsStrategy_->setType(2);
}

void CMKLineView::setDisableLevel2(bool on) {
  // The flag is stored even if no pane takes it, since calculateTecData, replacePane,
  // switchTechnical and resetWhenChangeCycle read it later. The indicator pane is tried first
  // because switchTechnical can put a Level-2 pane there.
  disableLevel2_ = on;
  if (auto* tec = dynamic_cast<CMKLineLevel2Protocol*>(tecDrawing().get())) tec->setDisableLevel2(on);
  else if (auto* l2 = dynamic_cast<CMKLineLevel2Protocol*>(level2Drawing().get())) l2->setDisableLevel2(on);
}

// --- Indicator choice

std::shared_ptr<CMBaseContainer> CMKLineView::replacePane(
    const std::shared_ptr<CMBaseContainer>& old, int code,
    const std::shared_ptr<YRKTecIndexLineDataStrategyProtocol>& strategy) {
  auto pane = CMKLinePaneForCode(code);
  // Codes without a pane, such as 12 and 4099, keep the old one, and a null old pane is answered
  // with null. Callers detect a replacement by comparing the result with the pane they passed.
  if (!pane || !old) return old;
  if (pane->className() == old->className()) return old;
  // The new pane takes over place, colours, data, label side and context, so it can draw without
  // waiting for another setDatas or resize.
  pane->setDrawingFrame(old->drawingFrame());
  pane->setColorProvider(old->colorProvider());
  pane->setData(old->data());
  pane->setIsAxisLocationRight(old->isAxisLocationRight());
  pane->setContext(context());
  pane->setDataStrategy(strategy);
  pane->resizeWithDrawRect(old->mainRect(), old->axisTextWidth());
  // This swaps the pane in the drawing list only. The caller still has to store it with
  // setTecDrawing or setLevel2Drawing.
  replaceDrawing(old, pane);
  // A new pane has not heard of an earlier setDisableLevel2, so the flag is passed on here.
  if (isLevel2Code(code) && disableLevel2_)
    if (auto* l2 = dynamic_cast<CMKLineLevel2Protocol*>(pane.get())) l2->setDisableLevel2(true);
  return pane;
}

// Chooses the strategies for the code, then the indicator row, then swaps what differs and
// recalculates. For code 12 with tecTypeForBOLL_ at MACD, the candles get BOLL and the row is 2,
// so the indicator pane shows MACD while the tag ends as 12.
void CMKLineView::switchTechnical(int code) {
  // 1. The main strategy wanted.
  std::shared_ptr<YRKTecIndexLineDataStrategyProtocol> wantedMain;
  if (code == kCMTecBOLL) wantedMain = std::make_shared<YRKBOLLDataStrategy>();
  else if (code == kCMTecDStudy && !disableLevel2_) wantedMain = std::make_shared<YRKDDataStrategy>();
  else wantedMain = std::make_shared<YRKKLineDataStrategy>();
  // 2. Buy/sell points stay while the Level-2 pane shows them.
  if (!isLevel2Code(code) && level2Tag() == kCMTecBS) {
    bsDrawing_->setDataStrategy(std::make_shared<YRKBSDataStrategy>());
    bsDrawing_->setDrawingFrame(mainRect());
  } else {
    // A null strategy marks the points as hidden; placeOverlayDrawings reads it that way at the
    // next layout.
    bsDrawing_->setDataStrategy(nullptr);
    bsDrawing_->setDrawingFrame(gfx::Rect::zero());
  }
  // 3. Tips.
  if (code == kCMTecDStudy) tipDrawing_->setDataStrategy(std::make_shared<YRKDTipDataStrategy>());
  else tipDrawing_->setDataStrategy(std::make_shared<YRKTipDataStrategy>());
  // 4. The row that applies.
  const int row = (code == kCMTecBOLL || code == kCMTecDStudy) ? tecTypeForBOLL_ : code;
  // Starting from the current strategy with paneRow false means an unknown code changes neither
  // the indicator strategy nor its pane.
  std::shared_ptr<YRKTecIndexLineDataStrategyProtocol> wantedTec = tecDataStrategy();
  bool paneRow = false;
  if ((row >= kCMTecVOL && row <= kCMTecCCI) || row == kCMTecWR || row == kCMTecDMA) {
    // For 12 and 4099 this stores the row, 1 or 2, and step 5 then overwrites it with the code
    // itself. The order matters because resetWhenChangeCycle recognises the D study by this tag.
    setTecTag(row);
    wantedTec = CMKLineStrategyForCode(row);
    paneRow = true;
  } else if (row >= kCMTecDDX && row <= kCMTecMAINMEM) {
    // A Level-2 code chosen here appears in the indicator pane, yet it is recorded in the Level-2
    // tag and the indicator tag keeps its value.
    setLevel2Tag(row);
    wantedTec = CMKLineStrategyForCode(row);
    paneRow = true;
  } else if (row == kCMTecBS) {
    setLevel2Tag(kCMTecBS);
    // Step 2 has just hidden the points, since 11 counts as a Level-2 code, so they are switched
    // on again.
    bsDrawing_->setDrawingFrame(mainRect());
    bsDrawing_->setDataStrategy(std::make_shared<YRKBSDataStrategy>());
    paneRow = true;
  }
  // 5.
  if (code == kCMTecBOLL || code == kCMTecDStudy) setTecTag(code);
  // 6. Strategies only when their class changes.
  if (!sameClass(mainDataStrategy(), wantedMain)) setMainDataStrategy(wantedMain);
  // Code 11 has no strategy of its own, so the indicator strategy in place is kept.
  if (paneRow && row != kCMTecBS && !sameClass(tecDataStrategy(), wantedTec)) setTecDataStrategy(wantedTec);
  // 7. The pane.
  if (paneRow) {
    auto pane = replacePane(tecDrawing(), row, tecDataStrategy());
    if (pane != tecDrawing()) {
      setTecDrawing(pane);
      pane->setDataStrategy(tecDataStrategy());
    }
  }
  // 8.
  calculateTecData();
  redraw();
}

// Works on the Level-2 pane alone and ends without calculateTecData or redraw, unlike
// switchTechnical. The tag is stored before the code is checked, so a code outside 7 to 11 changes
// the tag and hides the points but leaves pane and strategy as they were.
void CMKLineView::switchLevel2(int code) {
  setLevel2Tag(code);
  std::shared_ptr<YRKTecIndexLineDataStrategyProtocol> wanted;
  if (code == kCMTecBS) {
    bsDrawing_->setDataStrategy(std::make_shared<YRKBSDataStrategy>());
    bsDrawing_->setDrawingFrame(mainRect());
  } else {
    bsDrawing_->setDataStrategy(nullptr);
    bsDrawing_->setDrawingFrame(gfx::Rect::zero());
    if (code < kCMTecDDX || code > kCMTecMAINMEM) return;
    wanted = CMKLineStrategyForCode(code);
  }
  // For code 11 the wanted strategy is null, so a strategy held from 7 to 10 is dropped and
  // calculateTecData has none to run for this pane.
  if (!sameClass(level2DataStrategy(), wanted)) setLevel2DataStrategy(wanted);
  auto pane = replacePane(level2Drawing(), code, level2DataStrategy());
  if (pane != level2Drawing()) {
    setLevel2Drawing(pane);
    pane->setDataStrategy(level2DataStrategy());
  }
}

// --- Layout and scrolling

void CMKLineView::placeOverlayDrawings() {
  bsDrawing_->setDrawingFrame(bsDrawing_->dataStrategy() ? mainRect() : gfx::Rect::zero());
  exRightDrawing_->setDrawingFrame(mainRect());
  tipDrawing_->setDrawingFrame(mainRect());
  for (const std::shared_ptr<CMBaseContainer>& d :
       std::initializer_list<std::shared_ptr<CMBaseContainer>>{bsDrawing_, exRightDrawing_, tipDrawing_})
    d->resizeWithDrawRect(mainRect(), axisTextWidth());
  // The loop gives the main rectangle to the buy/sell drawing as well, so hidden points need their
  // empty frame put back afterwards.
  if (!bsDrawing_->dataStrategy()) bsDrawing_->setDrawingFrame(gfx::Rect::zero());
}

void CMKLineView::resize() {
  CMMarketView::resize();
  placeOverlayDrawings();
  resetContentSizeWithDataChangeType(kCMKLineDataResize);
  resetContentOffset();
  redraw();
}

void CMKLineView::resetContentSizeWithDataChangeType(int changeType) {
  if (changeType == kCMKLineDataUnchanged) return;
  auto ctx = context();
  if (!ctx) return;
  const int64_t count = int64_t(datas().size());
  // Must be read before setContentSize, because the Older case measures the growth from it.
  const double oldWidth = contentSize().width;
  double width = ctx->sizeWithDataCount(uint64_t(count)) + axisTextWidth();
  // In a 320 wide view, 200 of items plus 40 of labels gives 240, which is raised to 321.
  if (width < frame().width()) width = frame().width() + 1;
  // Detached so that the size and offset changes below do not reach scrollViewDidScroll, which
  // would recompute the range midway and might ask for older items. Each way out of the switch has
  // to attach the delegate again, including the early return of the zoom case.
  setDelegate(nullptr);
  setContentSize({width, frame().height()});
  switch (changeType) {
    case kCMKLineDataZoom: {
      const int64_t n = itemCountForDraw();
      // With 100 items, 40 fitting and the first shown at 70, 70 + 40 exceeds 99, so item 60 is
      // placed at the left edge and the newest stay in view. Otherwise the right edge of the to
      // index is aligned with the main pane's right edge, never below 0. The inner limits to 0
      // keep a negative index from wrapping when converted to unsigned.
      double offset = 0;
      // At the left end (the range's rounding may already call item 1 the first shown).
      if (ctx->fromIndex() == 0 || contentOffset().x <= 0) offset = 0;
      else if (ctx->fromIndex() + n > count - 1)
        offset = ctx->locationForIndex(uint64_t(std::max<int64_t>(count - n, 0))) - ctx->startLocation() -
                 ctx->itemPadding();
      else
        offset = std::max(ctx->rightLocationForIndex(uint64_t(std::max<int64_t>(ctx->toIndex(), 0))) - mainRect().maxX(), 0.0);
      calculateFromAndToIndexWithContentOffset(offset);
      // An unchanged offset moves nothing, so the repaint is requested by hand. In the other case
      // the delegate is attached before the offset is set, and the move repaints through
      // scrollViewDidScroll.
      if (offset == contentOffset().x) setNeedsDisplay();
      setDelegate(selfAsScrollDelegate());
      setContentOffset({offset, contentOffset().y});
      return;
    }
    case kCMKLineDataOlder: {
      // Older items are inserted on the left, so the offset grows by the added width and the same
      // candles stay in place: from 1000 to 1600 wide, offset 50 becomes 650.
      const double offset = contentOffset().x + std::fabs(width - oldWidth);
      setContentOffset({offset, contentOffset().y});
      calculateFromAndToIndexWithContentOffset(offset);
      break;
    }
    default:
      resetContentOffset();
      break;
  }
  setDelegate(selfAsScrollDelegate());
}

// Scrolls to the newest items by putting the main pane's right edge at the end of the content:
// width 1040 and right edge 300 give 740. An empty list sets the range to 0 and leaves the offset
// alone.
void CMKLineView::resetContentOffset() {
  auto ctx = context();
  if (!ctx) return;
  if (datas().empty()) {
    ctx->setFromIndex(0);
    ctx->setToIndex(0);
    return;
  }
  const double a = contentSize().width - mainRect().maxX();
  withoutScrollDelegate([&] { setContentOffset({a, contentOffset().y}); });
  calculateFromAndToIndexWithContentOffset(a);
}

void CMKLineView::calculateFromAndToIndexWithContentOffset(double offsetX) {
  // Shifting the main rectangle by the offset turns it from view into content coordinates, where
  // the items are laid out.
  if (auto ctx = context()) ctx->calculateFromAndToIndexWithRect(mainRect().offsetBy(offsetX, 0), int64_t(datas().size()));
}

// Moves the range and the offset by whole items: 3 items of width 6 with padding 2 move it by 24.
// A negative count goes towards older items. Nothing is clamped here, so the caller must choose a
// count that stays inside the list.
void CMKLineView::setContentOffsetWhenOffsetChange(int64_t count) {
  auto ctx = context();
  if (!ctx) return;
  ctx->setToIndex(ctx->toIndex() + count);
  ctx->setFromIndex(ctx->fromIndex() + count);
  setContentOffset({contentOffset().x + double(count) * (ctx->itemWidth() + ctx->itemPadding()), contentOffset().y});
}

// --- Gestures

void CMKLineView::scaleKLine(ui::GestureRecognizer& recognizer) {
  // The cast relies on this method being hooked to pinch_ alone.
  auto& pinch = static_cast<ui::PinchGestureRecognizer&>(recognizer);
  auto delegate = marketDelegate();
  const auto state = pinch.state();
  if (state == ui::GestureRecognizerState::Began) {
    // Scales are kept times ten, so the limits 0.8 and 0.4 below mean 0.08 and 0.04 of scale. On
    // this first event the difference is 0, so no zoom step follows yet.
    kLineScale_ = pinch.scale() * 10;
    if (delegate && delegate->answers(CMMarketViewDelegateMember::HideCursor)) delegate->marketViewHideCursor(*this, true);
  } else if (state != ui::GestureRecognizerState::Changed) {
    kLineScale_ = 0;
    return;
  }
  auto ctx = context();
  if (!ctx) return;
  const double s = pinch.scale() * 10;
  const double v = pinch.velocity();
  int zoom = 0;
  // Velocity gives the direction and the distance from the last step decides whether to act: from
  // 10, a scale of 1.09 gives 10.9 and widens. At width 13 exactly one more widening is still
  // allowed, while at width 1 narrowing stops.
  if (v > 0 && std::fabs(s - kLineScale_) > 0.8 && !(ctx->itemWidth() > kMaxZoomItemWidth)) zoom = 2;
  else if (v < 0 && std::fabs(s - kLineScale_) > 0.4 && ctx->itemWidth() > kMinZoomItemWidth) zoom = 1;
  if (!zoom) return;
  // The delegate changes the item width in this call, so it must come before the resize below,
  // which measures with the new width.
  if (delegate && delegate->answers(CMMarketViewDelegateMember::ZoomType)) delegate->marketViewZoomType(*this, zoom);
  // The reference moves only when a step is taken, so small movements add up until they pass the
  // limit.
  kLineScale_ = s;
  resetContentSizeWithDataChangeType(kCMKLineDataZoom);
}

void CMKLineView::scrollViewWillBeginDragging(ui::ScrollView&) {
  auto delegate = marketDelegate();
  if (delegate && delegate->answers(CMMarketViewDelegateMember::BeginScroll)) delegate->marketViewBeginScroll(*this);
}

void CMKLineView::scrollViewDidScroll(ui::ScrollView&) {
  calculateFromAndToIndexWithContentOffset(contentOffset().x);
  setNeedsDisplay();
  // In a 320 wide view, loading starts at an offset of 96 or less.
  if (isLoadingData_ || contentOffset().x > kLoadMoreFraction * frame().width()) return;
  // Set before the delegate is called: if it delivers through setDatas at once, the flag must
  // already be on for the items to count as older, and setting it afterwards would undo the reset
  // and block further loads.
  isLoadingData_ = true;
  auto delegate = marketDelegate();
  if (delegate && delegate->answers(CMMarketViewDelegateMember::LoadMoreData)) delegate->marketViewLoadMoreData(*this);
}

// --- Painting

void CMKLineView::drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) {
  CMMarketView::drawRectWithContext(rect, ctx);
  drawAxis(rect, ctx);
}

void CMKLineView::completeDrawing(YRKDrawing&, const gfx::Rect&) {
  auto delegate = marketDelegate();
  if (delegate && delegate->answers(CMMarketViewDelegateMember::AfterDraw)) delegate->marketViewAfterDraw(*this);
}

void CMKLineView::drawAxis(const gfx::Rect& r, gfx::Context& ctx) {
  // The constant is resolved by class, so this method uses 417 and the override in CMNewKLineView
  // uses 18. Without a colour it returns before save, which keeps save and restore paired.
  const auto color = YRKKLineColorProvider::themeColor(kFrameLineColorID);
  if (!color) return;
  ctx.save();
  ctx.setStrokeColor(*color);
  ctx.setLineWidth(1);
  ctx.beginPath();
  const double left = r.x() + mainRect().x();
  const double right = r.x() + std::max(mainRect().maxX(), tecRect().maxX());
  const auto hline = [&](double y) {
    ctx.moveTo({left, r.y() + y});
    ctx.lineTo({right, r.y() + y});
  };
  hline(headerRect().maxY());
  hline(mainRect().maxY());
  hline(tecRect().minY());
  hline(tecRect().maxY());
  if (!YRKDrawingFrameIsEmpty(level2Rect())) {
    hline(level2Rect().minY());
    hline(level2Rect().maxY());
  } else if (mainRect().maxY() == tecRect().minY()) {
    hline(tecRect().maxY() + 30);
    hline(headerRect().minY());
  }
  ctx.moveTo({left, r.y() + headerRect().minY()});
  // Taking the larger bottom edge ends the line at the indicator pane when the Level-2 rectangle
  // is zero.
  ctx.lineTo({left, r.y() + std::max(tecRect().maxY(), level2Rect().maxY())});
  ctx.strokePath();
  ctx.restore();
}

// --- CMNewKLineView

CMNewKLineView::CMNewKLineView(const gfx::Rect& frame) : CMKLineView(frame) {
  // Panes created later by replacePane copy the label side from the pane they replace, so setting
  // it once here is enough.
  for (const auto& pane : {headerDrawing(), mainDrawing(), tecDrawing(), level2Drawing()}) pane->setIsAxisLocationRight(true);
  tipDrawing_->setIsAxisLocationRight(true);
  additionDrawing_->setIsAxisLocationRight(true);
}

void CMNewKLineView::resize() {
  auto delegate = marketDelegate();
  if (!delegate) return;
  // The base reads the rectangles and lays the four panes out; the second volume pane then
  // takes the indicator rectangle in portrait and moves the indicator to the Level-2 one.
  CMMarketView::resize();
  const double w = delegate->widthForAxisText(*this);
  if (auto axis = mainDrawing()->axisYDrawing()) {
    gfx::Rect f = axis->drawingFrame();
    // Shortens the frame as it stands, 200 becoming 191, so it has to follow the base layout;
    // repeated on its own it would take off another 9 each time.
    axis->setDrawingFrame({f.x(), f.y(), f.width(), f.height() - kMainAxisShortening});
  }
  if (!enableAdditionDrawing_ || isHorizonView()) {
    additionDrawing_->setDrawingFrame(gfx::Rect::zero());
  } else {
    additionDrawing_->resizeWithDrawRect(tecRect(), w);
    // Only the drawings move: tecRect() and level2Rect() keep their values, and drawAxis still
    // draws its lines from them.
    tecDrawing()->resizeWithDrawRect(level2Rect(), w);
    level2Drawing()->setDrawingFrame(gfx::Rect::zero());
  }
  // The Level-2 pane itself, also while a Level-2 indicator in the indicator pane is the one
  // setDisableLevel2 reaches.
  if (auto* l2 = dynamic_cast<CMKLineLevel2Protocol*>(level2Drawing().get())) l2->setDisableLevel2(disableLevel2_);
  placeOverlayDrawings();
  resetContentSizeWithDataChangeType(kCMKLineDataResize);
  resetContentOffset();
  redraw();
}

void CMNewKLineView::resetContentOffset() {
  auto ctx = context();
  if (!ctx) return;
  if (datas().empty()) {
    ctx->setFromIndex(0);
    ctx->setToIndex(0);
    return;
  }
  double a = contentSize().width - axisTextWidth() - mainRect().width();
  // For short lists the content is the view width plus 1: 321 minus 40 for labels and 280 for the
  // main pane leaves 1, which is dropped so the items start at offset 0.
  if (a == 1) a = 0;
  withoutScrollDelegate([&] { setContentOffset({a, contentOffset().y}); });
  calculateFromAndToIndexWithContentOffset(a);
}

bool CMNewKLineView::isPointAtCursorTriggerArea(gfx::Point point) const {
  if (mainDrawing() && mainDrawing()->visibleRect().contains(point)) return true;
  // With the second volume pane enabled, that pane answers in place of the indicator pane.
  if (enableAdditionDrawing_) return additionDrawing_->visibleRect().contains(point);
  return tecDrawing() && tecDrawing()->visibleRect().contains(point);
}

void CMNewKLineView::drawAxis(const gfx::Rect& r, gfx::Context& ctx) {
  const auto color = YRKKLineColorProvider::themeColor(kFrameLineColorID);
  if (!color) return;
  ctx.save();
  ctx.setStrokeColor(*color);
  ctx.setLineWidth(1);
  ctx.beginPath();
  if (isHorizonView()) {
    // The half-point inset centres a line of width 1 inside a pixel row instead of across two.
    ctx.strokeRect({r.x() + mainRect().x() + 0.5, headerRect().y() + 0.5 + r.y(), r.width() - 1,
                    mainRect().height() + headerRect().height() - 0.5});
    ctx.strokeRect({r.x() + tecRect().x() + 0.5, tecRect().y() + r.y(), r.width() - 1, tecRect().height()});
  } else {
    const auto hline = [&](double y) {
      ctx.moveTo({r.x(), r.y() + y});
      ctx.lineTo({r.maxX(), r.y() + y});
    };
    hline(mainRect().maxY() - 0.5);
    hline(tecRect().minY() + 0.5);
    if (!YRKDrawingFrameIsEmpty(level2Rect())) {
      hline(level2Rect().minY());
      hline(level2Rect().maxY() - 0.5);
    }
    // Needed only in portrait, where hline just collects segments; strokeRect in the other branch
    // paints at once.
    ctx.strokePath();
  }
  ctx.restore();
}

}  // namespace yrk
