/*
 * Implements the panels that hold one sub-panel at a time and swap it by tag. Strip selections and
 * taps end in showViewWithTag, which builds a fresh sub-panel, fills it from the models stored in
 * the base class and replaces the old one. Incoming data is stored first and then forwarded only
 * if the shown tag matches, so hidden contents cost nothing until they are opened. Subclasses vary
 * this through virtual hooks for titles, tags, contents and frames; initPanel must run after
 * construction, because it calls those hooks and takes shared pointers to the panel.
 */
#include "CMMinuteRightStockView.h"

#include "CMMinuteRightMingView.h"
#include "CMMinuteRightRefreshButton.h"
#include "CMMinuteRightXiangView.h"
#include "CMSegmentControl.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Thread.h"
#include "Graphics/Context.h"
#include "UIKit/Button.h"

namespace yrk {

namespace CMMinuteRightStockView_detail {

// The strip's selection bar: opaque orange.
const gfx::Color kIndicatorColor = gfx::Color::fromRGB(255, 190, 0);

std::shared_ptr<CMBaseMinuteRightView> handicap(bool tenLevels) {
  if (tenLevels) return CMMinuteRightPanView::create<CMLevel2MinuteRightPanView>();
  return CMMinuteRightPanView::create();
}

}  // namespace CMMinuteRightStockView_detail

namespace SV = CMMinuteRightStockView_detail;

// --- CMMinuteRightStockView

CMMinuteRightStockView::CMMinuteRightStockView(const gfx::Rect& frame) : CMBaseMinuteRightView(frame) {
  setBackgroundColor(gfx::Color::clear());
}

void CMMinuteRightStockView::initPanel() {
  // An empty list means no strip: segment_ stays null, and the code that uses it checks for that.
  const std::vector<std::string> titles = segmentsTitles();
  if (!titles.empty()) {
    segment_ = CMSegmentControl::initWithSectionTitles(titles);
    segment_->setBackgroundColor(gfx::Color::clear());
    segment_->setSelectionIndicatorColor(SV::kIndicatorColor);
    segment_->setSelectionIndicatorHeight(2);
    segment_->setFont(gfx::Font::systemFont(14));
    // The strip stores this closure, so it captures itself weakly; a strong copy would keep it
    // alive forever.
    segment_->setPrepareRender([weak = std::weak_ptr<CMSegmentControl>(segment_)](gfx::Context& ctx, const gfx::Rect&) {
      auto strip = weak.lock();
      if (!strip) return;
      const gfx::Rect b = strip->bounds();
      ctx.save();
      ctx.setStrokeColor(CMMinuteRightColors::color(kSegmentLineColorID));
      ctx.setLineWidth(1);
      ctx.beginPath();
      // A stroke is centred on its path. At height - 0.5 the 1-point line covers 29 to 30 in the
      // 30-point strip, so none of it is cut off.
      ctx.moveTo(0, b.height() - 0.5);
      ctx.lineTo(b.width(), b.height() - 0.5);
      ctx.strokePath();
      ctx.restore();
    });
    std::weak_ptr<CMMinuteRightStockView> weak = sharedAs<CMMinuteRightStockView>();
    segment_->setSegmentAction([weak](CMSegmentControl&, int64_t index, int kind, const fnd::Value&) {
      auto self = weak.lock();
      // Other kinds of strip event are ignored; acting on them would rebuild the sub-panel without
      // a change of tab.
      if (self && kind == CMSegmentControl::kKindChanged) self->_changeVisibleSegment(index);
    });
    applySegmentColors();
    segment_->setFrame({0, 0, frame().width(), kSegmentHeight});
    addSubview(segment_);
  }
  // Comes after the strip is made, because segmentTop() and the selected tab depend on it.
  changeViewToDefault();
}

void CMMinuteRightStockView::applySegmentColors() {
  if (!segment_) return;
  const gfx::Color text = CMMinuteRightColors::color(kSegmentTextColorID);
  segment_->setTextColor(text);
  segment_->setSelectedTextColor(text);
}

void CMMinuteRightStockView::setFrame(const gfx::Rect& frame) {
  CMBaseMinuteRightView::setFrame(frame);
  const double w = frame.width(), h = frame.height();
  if (segment_) {
    segment_->setFrame({0, 0, w, kSegmentHeight});
    // The tab rectangles follow the width, so they are recomputed before the redraw.
    segment_->updateSegmentsRects();
    segment_->setNeedsDisplay();
  }
  const double top = segmentTop();
  if (currentDrawView_) currentDrawView_->setFrame({0, top, w, h - top});
}

void CMMinuteRightStockView::setHorizon(bool on) {
  CMBaseMinuteRightView::setHorizon(on);
  // Only the shown sub-panel needs telling; later ones get the flag in showViewWithTag.
  if (currentDrawView_) {
    currentDrawView_->setHorizon(on);
    currentDrawView_->setNeedsDisplay();
  }
}

void CMMinuteRightStockView::setDataPan(CMPanModelList data) {
  CMBaseMinuteRightView::setDataPan(std::move(data));
  // `data` has been moved from by now, so the stored list is what gets passed on.
  if (viewTag() == kCMMinuteRightViewTagPan && currentDrawView_) currentDrawView_->setDataPan(dataPan());
}

void CMMinuteRightStockView::setDataMing(CMMingModelList data) {
  CMBaseMinuteRightView::setDataMing(std::move(data));
  if (viewTag() == kCMMinuteRightViewTagMing && currentDrawView_) currentDrawView_->setDataMing(dataMing());
}

void CMMinuteRightStockView::setDataXiang(std::shared_ptr<YRKDrawingStockDetailModel> data) {
  // Checked before storing, so a refused model changes neither the stored data nor the shown
  // sub-panel.
  if (!validateXiang(data)) return;
  CMBaseMinuteRightView::setDataXiang(std::move(data));
  if (viewTag() == kCMMinuteRightViewTagXiang && currentDrawView_) currentDrawView_->setDataXiang(dataXiang());
}

void CMMinuteRightStockView::changeViewToDefault() {
  // Shown directly, because the strip call below is made without notification and so would not
  // switch the content. Index 0 must map to defaultTag() in tagWithSegmentIndex, or the strip and
  // the content would disagree.
  showViewWithTag(defaultTag());
  if (segment_) segment_->setSelectedSegmentIndex(0, false, false);
}

void CMMinuteRightStockView::updateColors() {
  applySegmentColors();
  if (currentDrawView_) currentDrawView_->updateColors();
  setNeedsDisplay();
}

void CMMinuteRightStockView::redraw() {
  // The sub-panel may change on the main thread: look at it there only.
  if (!fnd::Thread::isMainThread()) {
    // The panel may be destroyed before the block runs; the weak pointer lets it go and the redraw
    // is skipped.
    std::weak_ptr<CMMinuteRightStockView> weak = sharedAs<CMMinuteRightStockView>();
    fnd::DispatchQueue::mainQueue().async([weak] {
      if (auto self = weak.lock()) self->redraw();
    });
    return;
  }
  if (currentDrawView_) currentDrawView_->setNeedsDisplay();
}

void CMMinuteRightStockView::showViewWithTag(int32_t tag) {
  // Set before anything else because the data setters compare against this tag to decide whether
  // to forward. Showing the tag that is already shown still builds a new sub-panel.
  setViewTag(tag);
  std::shared_ptr<CMBaseMinuteRightView> sub = makeSubPanel(tag);
  if (sub) {
    sub->setFrame(subPanelFrame(tag));
    sub->setTag(tag);
    sub->setViewTag(tag);
    sub->setHorizon(horizon());
    if (tag == kCMMinuteRightViewTagPan) sub->setDataPan(dataPan());
    else if (tag == kCMMinuteRightViewTagMing) sub->setDataMing(dataMing());
    else if (tag == kCMMinuteRightViewTagXiang) sub->setDataXiang(dataXiang());
    // Only handicap sub-panels pass the cast; a null `sub` never gets here. Without the delegate,
    // long presses on the rows would not reach longPressAtRegion.
    if (auto pan = std::dynamic_pointer_cast<CMMinuteRightPanView>(sub); pan && handicapReportsLongPress())
      pan->setPanDelegate(sharedAs<CMMinuteRightPanViewDelegate>());
  }
  // Runs even when the class has no content for the tag: the old sub-panel goes, currentDrawView_
  // becomes null and the panel is left blank. Hence the null checks on it elsewhere.
  if (currentDrawView_) currentDrawView_->removeFromSuperview();
  currentDrawView_ = sub;
  if (sub) {
    // Under the tab strip, which stays on top.
    insertSubviewAtIndex(sub, 0);
    // Called after currentDrawView_ is updated, since the Hong Kong override moves its button into
    // that view.
    didShowSubPanel();
  }
}

void CMMinuteRightStockView::_changeVisibleSegment(int64_t index) {
  const int32_t tag = tagWithSegmentIndex(index);
  if (auto d = delegate()) d->rightViewWillShowSubViewWithTag(*this, tag);
  showViewWithTag(tag);
}

void CMMinuteRightStockView::tapPanel() {
  if (!segment_) return;
  const int64_t count = int64_t(segment_->sectionTitles().size());
  if (count == 0) return;
  // With three tabs, index 1 gives 2, and index 2 gives 3 >= 3, so 0.
  const int64_t next = segment_->selectedSegmentIndex() + 1 >= count ? 0 : segment_->selectedSegmentIndex() + 1;
  // The notifying call makes the strip run its segment action, which leads to
  // _changeVisibleSegment; calling showViewWithTag here as well would build the sub-panel twice.
  segment_->setSelectedSegmentIndex(uint64_t(next), true, true);
}

void CMMinuteRightStockView::touchesEnded(const ui::TouchSet&, const ui::Event*) { tapPanel(); }

void CMMinuteRightStockView::longPressAtRegion(const gfx::Rect& region,
                                               const std::shared_ptr<YRKDrawingPanModel>& panModel, bool isAsk) {
  // The region arrives in the sub-panel's coordinates. With the sub-panel at y = 30, a row at y =
  // 40 is reported at y = 70.
  const gfx::Point origin = currentDrawView_ ? currentDrawView_->frame().origin : gfx::Point{0, 0};
  if (auto d = delegate())
    d->rightViewLongPressAtRegion(*this, {region.x() + origin.x, region.y() + origin.y, region.width(), region.height()},
                                  panModel, isAsk);
}

std::shared_ptr<CMBaseMinuteRightView> CMMinuteRightStockView::makeSubPanel(int32_t tag) const {
  switch (tag) {
    case kCMMinuteRightViewTagPan: return SV::handicap(false);
    case kCMMinuteRightViewTagMing: return std::make_shared<CMMinuteRightMingView>();
    case kCMMinuteRightViewTagXiang: return std::make_shared<CMMinuteRightXiangView>();
    default: return nullptr;
  }
}

gfx::Rect CMMinuteRightStockView::subPanelFrame(int32_t tag) const {
  const double w = frame().width(), h = frame().height();
  // The details end 1 point above the bottom edge: in a panel 430 high they get 399 points, the
  // other contents 400.
  return {0, kSegmentHeight, w, h - kSegmentHeight - (tag == kCMMinuteRightViewTagXiang ? 1 : 0)};
}

// --- Level-1 and Level-2

gfx::Rect CMMinuteRightStockLevel1View::rectForIndex(int32_t index) const {
  // The rows split the whole height evenly. At a height of 400, ten rows are 40 each, so index 3
  // starts at 120; with the twenty rows of Level-2 they are 20 each and it starts at 60. The index
  // is not range-checked.
  const double w = frame().width(), h = frame().height(), rows = handicapRowCount();
  return {0, index * h / rows, w, h / rows};
}

void CMMinuteRightStockLevel1View::tapPanel() {
  const auto& current = currentDrawView();
  // Whatever is not the handicap, including no sub-panel at all, leads back to the handicap.
  const int32_t tag = current && current->viewTag() == kCMMinuteRightViewTagPan ? kCMMinuteRightViewTagMing
                                                                                : kCMMinuteRightViewTagPan;
  showViewWithTag(tag);
  if (auto d = delegate()) d->rightViewWillShowSubViewWithTag(*this, tag);
}

std::shared_ptr<CMBaseMinuteRightView> CMMinuteRightStockLevel1View::makeSubPanel(int32_t tag) const {
  // Hides the details the base class would supply, so asking for that tag blanks the panel.
  if (tag == kCMMinuteRightViewTagXiang) return nullptr;
  return CMMinuteRightStockView::makeSubPanel(tag);
}

gfx::Rect CMMinuteRightStockLevel1View::subPanelFrame(int32_t) const {
  return {0, 0, frame().width(), frame().height()};
}

std::shared_ptr<CMBaseMinuteRightView> CMMinuteRightStockLevel2View::makeSubPanel(int32_t tag) const {
  // Only the handicap differs; ticks and the refusal of details come from Level-1.
  if (tag == kCMMinuteRightViewTagPan) return SV::handicap(true);
  return CMMinuteRightStockLevel1View::makeSubPanel(tag);
}

// --- Hong Kong Level-2

void CMMinuteRightHKLevel2View::tapPanel() {
  const auto& current = currentDrawView();
  // With nothing shown the tag counts as 0, so the first tap gives 1, the handicap. The + 1 relies
  // on the tags being consecutive: 1 to 2, 2 to 3, and 3 wraps to 1.
  const int32_t currentTag = current ? current->viewTag() : 0;
  const int32_t tag = currentTag == kCMMinuteRightViewTagXiang ? kCMMinuteRightViewTagPan : currentTag + 1;
  showViewWithTag(tag);
  if (auto d = delegate()) d->rightViewWillShowSubViewWithTag(*this, tag);
}

std::shared_ptr<CMBaseMinuteRightView> CMMinuteRightHKLevel2View::makeSubPanel(int32_t tag) const {
  switch (tag) {
    case kCMMinuteRightViewTagPan: return SV::handicap(true);
    case kCMMinuteRightViewTagMing: return std::make_shared<CMMinuteRightMingView>();
    case kCMMinuteRightViewTagXiang: return std::make_shared<CMMinuteRightXiangAbroadView>();
    default: return nullptr;
  }
}

// --- Ticks only

std::shared_ptr<CMBaseMinuteRightView> CMMinuteRightOnlyMingView::makeSubPanel(int32_t tag) const {
  if (tag == kCMMinuteRightViewTagMing) return std::make_shared<CMMinuteRightMingView>();
  // Null for other tags, which showViewWithTag turns into an empty panel.
  return nullptr;
}

// --- Abroad

std::shared_ptr<CMBaseMinuteRightView> CMMinuteRightStockAbroadView::makeSubPanel(int32_t tag) const {
  if (tag == kCMMinuteRightViewTagMing) return std::make_shared<CMMinuteRightMingView>();
  if (tag == kCMMinuteRightViewTagXiang) return std::make_shared<CMMinuteRightXiangAbroadView>();
  return nullptr;
}

gfx::Rect CMMinuteRightStockAbroadView::subPanelFrame(int32_t tag) const {
  const double top = segmentTop();
  // Here the ticks, not the details, give up the last point: at a height of 430 under the strip
  // they get 399 and the details 400.
  return {0, top, frame().width(), frame().height() - top - (tag == kCMMinuteRightViewTagMing ? 1 : 0)};
}

// --- Hong Kong

CMMinuteRightStockHKView::CMMinuteRightStockHKView(const gfx::Rect& frame) : CMMinuteRightStockAbroadView(frame) {
  setClipsToBounds(true);
}

CMMinuteRightStockHKView::~CMMinuteRightStockHKView() = default;

std::shared_ptr<CMBaseMinuteRightView> CMMinuteRightStockHKView::makeSubPanel(int32_t) const {
  // The tag is ignored, so a request for any content rebuilds the same details.
  return std::make_shared<CMMinuteRightXiangHKView>();
}

void CMMinuteRightStockHKView::didShowSubPanel() {
  // The button lives inside the sub-panel, so a replacement would leave it behind in the removed
  // view. On the first pass, from initPanel, refresh_ is still null.
  if (refresh_ && currentDrawView()) refresh_->moveTo(*currentDrawView());
}

void CMMinuteRightStockHKView::setFrame(const gfx::Rect& frame) {
  CMMinuteRightStockAbroadView::setFrame(frame);
  // Has to follow the base call, which resizes the sub-panel whose bounds are read here.
  if (refresh_ && currentDrawView()) {
    const gfx::Rect b = currentDrawView()->bounds();
    refresh_->place(b, std::min(b.height() / 13 - 5, 30.0));
  }
}

void CMMinuteRightStockHKView::updateColors() {
  if (refresh_) refresh_->updateColors();
  CMMinuteRightStockAbroadView::updateColors();
}

void CMMinuteRightStockHKView::didReceiveData() {
  if (refresh_) refresh_->finish();
}

void CMMinuteRightStockHKView::showEarlyWarningButton() {
  // Made on first use, not in the constructor, because reportingTo needs a shared pointer to this
  // panel. The panel owns the button object, which refers back only weakly.
  if (!refresh_) refresh_ = CMMinuteRightRefreshButton::reportingTo(sharedAs<CMBaseMinuteRightView>());
  if (currentDrawView()) refresh_->show(*currentDrawView());
}

void CMMinuteRightStockHKView::hideEarlyWarningButton() {
  if (refresh_) refresh_->hide();
}

std::shared_ptr<ui::Button> CMMinuteRightStockHKView::refreshBtn() const {
  return refresh_ ? refresh_->button() : nullptr;
}

// --- Options

bool CMMinuteRightOptionView::validateXiang(const std::shared_ptr<YRKDrawingStockDetailModel>& model) const {
  // The cast of a null pointer is null, so a null model is refused too: once a futures model is
  // stored, passing null does not clear it.
  return std::dynamic_pointer_cast<YRKDrawingFuturesModel>(model) != nullptr;
}

std::shared_ptr<CMBaseMinuteRightView> CMMinuteRightOptionView::makeSubPanel(int32_t tag) const {
  if (tag == kCMMinuteRightViewTagXiang) return std::make_shared<CMMinuteRightXiangOptionView>();
  // Handicap and ticks are the base class's own.
  return CMMinuteRightStockView::makeSubPanel(tag);
}

gfx::Rect CMMinuteRightOptionView::subPanelFrame(int32_t) const {
  // All three contents end 1 point above the bottom, so the tag doesn't matter.
  return {0, kSegmentHeight, frame().width(), frame().height() - kSegmentHeight - 1};
}

}  // namespace yrk
