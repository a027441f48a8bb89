/*
 * Draws a row of equal-width text segments and moves a layer bar to the selected one. The titles
 * and the bounds give segmentWidth_ and height_, from which the bar's frame, the drawn titles and
 * the touch hit test are derived, so these must be current before a selection is placed. Accepted
 * touches, tag lookups and resets end in setSelectedSegmentIndex, which stores the selection,
 * moves the bar and reports through segmentAction_. The bar is a sublayer and moves without a
 * redraw, while title colours need setNeedsDisplay.
 */
#include "CMSegmentControl.h"

#include <cmath>

#include "Graphics/Context.h"
#include "NSString+Util.h"
#include "UIKit/Transaction.h"

namespace yrk {

CMSegmentControl::CMSegmentControl(const gfx::Rect& frame)
    : ui::Control(frame), font_(gfx::Font::font("STHeitiSC-Light", 18)) {
  // Called for its measurement of lineHeight_. The bar layer does not exist yet, which is why
  // setFont tests it for null.
  setFont(font_);
  selectedSegmentLayer_ = std::make_shared<ui::Layer>();
  layer()->addSublayer(selectedSegmentLayer_);
}

std::shared_ptr<CMSegmentControl> CMSegmentControl::initWithSectionTitles(const std::vector<std::string>& titles,
                                                                          const std::vector<fnd::Value>& tags) {
  auto control = std::make_shared<CMSegmentControl>(gfx::Rect{});
  control->sectionTitles_ = titles;
  control->tags_ = tags;
  return control;
}

void CMSegmentControl::setFont(const gfx::Font& font) {
  font_ = font;
  lineHeight_ = NSString_Adaptor::adaptorSizeWithFont("高度", font_).height;
  // A title-wide bar is measured in this font.
  if (selectedSegmentLayer_) placeSelectionBar();
  setNeedsDisplay();
}

fnd::Value CMSegmentControl::tagAt(int64_t index) const {
  // The bound comes from tags_ itself because nothing forces it to be as long as sectionTitles_.
  if (index < 0 || index >= int64_t(tags_.size())) return fnd::Value::null();
  return tags_[size_t(index)];
}

gfx::Rect CMSegmentControl::segmentRegionAtIndex(int64_t index) const {
  return {double(index) * segmentWidth_, 0, segmentWidth_, height_};
}

void CMSegmentControl::updateSegmentsRects() {
  const double w = bounds().width();
  // A width of 320 with four titles gives 80 each; without titles the whole width is used, which
  // avoids a division by zero.
  segmentWidth_ = sectionTitles_.empty() ? w : w / double(sectionTitles_.size());
  height_ = bounds().height();
}

gfx::Rect CMSegmentControl::selectionBarFrame() const {
  const int64_t s = selectedSegmentIndex_;
  if (s < 0 || s >= int64_t(sectionTitles_.size())) return {};
  const double y = selectionIndicatorPositionMode_ == 1 ? 0 : height_ - selectionIndicatorHeight_;
  if (selectionIndicatorMode_ == 1) {
    const double w = NSString_Adaptor::adaptorSizeWithFont(sectionTitles_[size_t(s)], font_).width;
    // Centres the bar under its title: for segment 1 of width 80 and a title 30 wide, x is 80 + 40
    // - 15 = 105.
    return {double(s) * segmentWidth_ + segmentWidth_ / 2 - w / 2, y, w, selectionIndicatorHeight_};
  }
  return {double(s) * segmentWidth_, y, segmentWidth_, selectionIndicatorHeight_};
}

void CMSegmentControl::placeSelectionBar() {
  ui::Transaction::begin();
  // Actions are off so that the frame and colour apply at once instead of animating.
  ui::Transaction::setDisableActions(true);
  const gfx::Rect bar = selectionBarFrame();
  selectedSegmentLayer_->setHidden(bar.isEmpty());
  if (!bar.isEmpty()) selectedSegmentLayer_->setFrame(bar);
  selectedSegmentLayer_->setBackgroundColor(selectionIndicatorColor_);
  ui::Transaction::commit();
}

void CMSegmentControl::sizeChanged() {
  if (!sectionTitles_.empty()) {
    updateSegmentsRects();
    placeSelectionBar();
  }
  setNeedsDisplay();
}

void CMSegmentControl::setBounds(const gfx::Rect& b) {
  if (b == bounds()) return;
  ui::Control::setBounds(b);
  sizeChanged();
}

void CMSegmentControl::setFrame(const gfx::Rect& f) {
  // Only a new size changes the segments; a frame that merely moves the control needs no new
  // measurement.
  const gfx::Size before = bounds().size;
  ui::Control::setFrame(f);
  if (bounds().size != before) sizeChanged();
}

void CMSegmentControl::resetWithSectionTitles(const std::vector<std::string>& titles,
                                              const std::vector<fnd::Value>& tags, int64_t defaultIndex,
                                              int fireEvents) {
  sectionTitles_ = titles;
  tags_ = tags;
  // Must precede the selection, which computes the bar's frame from segmentWidth_ and height_.
  updateSegmentsRects();
  const bool named = defaultIndex >= 0 && defaultIndex < int64_t(sectionTitles_.size());
  if (fireEvents == 1) {
    // Forgetting the old index makes even an unchanged default count as a change, so kind 2 is
    // reported. This is done only for an index that names a title, since a refused one would leave
    // -1 stored.
    if (named) selectedSegmentIndex_ = -1;
    // A negative default turns into a huge unsigned value here, so the single upper-bound check
    // refuses it too.
    setSelectedSegmentIndex(uint64_t(defaultIndex), false, true);
  } else {
    setSelectedSegmentIndex(uint64_t(defaultIndex), false, fireEvents == 2);
  }
  // Still needed when the index was refused or unchanged: the new titles can alter the bar's width
  // or leave it without a segment.
  placeSelectionBar();
  setNeedsDisplay();
}

void CMSegmentControl::resetWithSectionTitles(const std::vector<std::string>& titles,
                                              const std::vector<fnd::Value>& tags) {
  resetWithSectionTitles(titles, tags, selectedSegmentIndex_, 0);
}

void CMSegmentControl::setSelectedSegmentIndex(uint64_t index, bool animated, bool fireEvents) {
  // An index past the titles would have the bar measure a title that is not there.
  if (index >= sectionTitles_.size()) return;
  const int64_t k = int64_t(index);
  if (k != selectedSegmentIndex_) {
    selectedSegmentIndex_ = k;
    hilightSegmentIndex_ = k;
    const gfx::Rect bar = selectionBarFrame();
    // The completion block can run after the control is gone, so it holds only a weak reference.
    // Taking it requires the control to be owned by a shared_ptr.
    std::weak_ptr<CMSegmentControl> weak = std::static_pointer_cast<CMSegmentControl>(shared_from_this());
    if (animated) {
      selectedSegmentLayer_->clearActions();
      ui::Transaction::begin();
      ui::Transaction::setAnimationDuration(0.15);
      if (fireEvents && segmentAction_) {
        // The block captures k, so the report names this selection even if another one has been
        // made during the move.
        ui::Transaction::setCompletionBlock([weak, k] {
          auto self = weak.lock();
          if (self && self->segmentAction_) self->segmentAction_(*self, k, kKindChanged, self->tagAt(k));
        });
      }
      selectedSegmentLayer_->setHidden(false);
      selectedSegmentLayer_->setFrame(bar);
      ui::Transaction::commit();
    } else {
      placeSelectionBar();
      if (fireEvents && segmentAction_) segmentAction_(*this, k, kKindChanged, tagAt(k));
    }
    setNeedsDisplay();
    return;
  }
  if (!fireEvents) return;
  if (couldBeRepeatClick_ && segmentAction_ && couldBeRepeatClick_(k, tagAt(k))) {
    // Brings the highlight back if a vetoed touch had left it on another segment.
    hilightSegmentIndex_ = k;
    segmentAction_(*this, k, kKindTap, tagAt(k));
    setNeedsDisplay();
  }
}

void CMSegmentControl::setSelectedSegmentWithTag(const fnd::Value& tag) {
  // The first equal tag wins when tags repeat, and the selection is made without animation but
  // with events.
  for (size_t i = 0; i < tags_.size(); ++i) {
    if (tags_[i] == tag) {
      setSelectedSegmentIndex(i, false, true);
      return;
    }
  }
}

void CMSegmentControl::cancelHighlight() {
  hilightSegmentIndex_ = selectedSegmentIndex_;
  setNeedsDisplay();
}

void CMSegmentControl::touchesBegan(const ui::TouchSet& touches, const ui::Event*) {
  if (touches.empty() || segmentWidth_ <= 0) return;
  // Keeps the control alive through the callbacks below, which may release its last outside owner.
  auto keep = shared_from_this();
  const gfx::Point p = touches.front()->locationInView(this);
  if (!bounds().contains(p)) return;
  const int64_t index = int64_t(std::trunc(p.x / segmentWidth_));
  // Set before the veto is asked, so a refused segment keeps the highlight until cancelHighlight,
  // another touch or a selection moves it.
  hilightSegmentIndex_ = index;
  if (couldBeSelected_ && !couldBeSelected_(*this, index, tagAt(index))) {
    if (segmentAction_) {
      segmentAction_(*this, index, kKindTap, tagAt(index));
      setNeedsDisplay();
    }
    return;
  }
  setSelectedSegmentIndex(uint64_t(index), true, true);
}

void CMSegmentControl::drawRect(gfx::Context& ctx, const gfx::Rect& rect) {
  if (prepareRender_) {
    ctx.save();
    prepareRender_(ctx, rect);
    ctx.restore();
  }
  const double half = selectionIndicatorHeight_ / 2;
  // With height 40, line height 20 and a bar of 5, y is 10 - 2.5 = 7.5 for a bottom bar and 12.5
  // for a top one.
  const double y = (height_ - lineHeight_) / 2 + (selectionIndicatorPositionMode_ == 1 ? half : -half);
  for (size_t i = 0; i < sectionTitles_.size(); ++i) {
    const int64_t index = int64_t(i);
    // Selected is tested first because after a selection both indexes name the same segment.
    const int state = index == selectedSegmentIndex_ ? 2 : index == hilightSegmentIndex_ ? 1 : 0;
    if (segmentItemRender_) {
      ctx.save();
      segmentItemRender_(*this, index, ctx, state, segmentRegionAtIndex(index));
      ctx.restore();
    }
    NSString_Adaptor::adaptorDrawInRect(ctx, sectionTitles_[i], {double(i) * segmentWidth_, y, segmentWidth_, lineHeight_},
                                        font_, state == 2 ? selectedTextColor_ : textColor_, gfx::LineBreakMode::Clip,
                                        gfx::TextAlignment::Center);
  }
}

}  // namespace yrk
