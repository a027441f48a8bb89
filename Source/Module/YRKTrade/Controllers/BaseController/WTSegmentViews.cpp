/*
 * Builds the button rows of the trade pages and turns touches into calls to their owners. The two
 * quick-jump bars choose their titles from a count or a margin type, lay them out through the
 * shared makeButtons, and pass taps to a weakly held delegate. The button's tag is its position in
 * the title list and is how the delegate tells buttons apart. The custom segmented view instead
 * sizes itself from its texts, keeps one segment marked and reports indexes through optional
 * callbacks.
 */
#include "WTSegmentViews.h"

#include <algorithm>

#include "Graphics/TextLayout.h"
#include "WTUIUtil.h"

namespace yrk {

namespace WTSegmentViews {

// The order of the titles matters: makeButtons turns each position into the button's tag, and
// pages pick their jump target by that tag.
std::vector<std::string> marginTitles(int32_t quickType) {
  switch (quickType) {
    case 1:
      return {"买入", "卖出", "撤单", "持仓", "查询"};
    case 2:
      return {"融资买入", "撤单", "融资标的", "查询"};
    case 3:
      return {"融券卖出", "撤单", "融券券源", "查询"};
    case 4:
      return {"直接还款", "卖券还款", "撤单", "未偿还融资"};
    case 5:
      return {"直接还券", "买券还券", "撤单", "未偿还融券"};
    case 6:
      return {"担保品转入", "担保品转出", "划转撤单"};
    default:
      return {};
  }
}

std::vector<std::string> quickJumpTitles(int32_t count) {
  if (count == 5) return {"买入", "卖出", "撤单", "持仓", "查询"};
  if (count == 99) return {"买入", "卖出", "撤单", "查询"};
  return {"买入", "卖出", "撤单", "持仓"};
}

}  // namespace WTSegmentViews

// ---- the shared bar ----

WTSegmentButtonBar::WTSegmentButtonBar(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(WTSegmentViews::kBarColor);
}

void WTSegmentButtonBar::makeButtons(const std::vector<std::string>& titles, double share) {
  // Buttons of an earlier call leave the view first, so calling this again replaces the row
  // instead of stacking a second one.
  for (auto& b : buttons_) b->removeFromSuperview();
  buttons_.clear();
  // The width comes from share, not from the number of titles. A bar 320 wide with share 5 gives
  // buttons 64 wide, and button 3 starts at 192.
  const float width = static_cast<float>(bounds().width() / share);
  for (size_t i = 0; i < titles.size(); ++i) {
    auto button = ui::Button::buttonWithType(ui::ButtonType::Custom);
    button->setFrame({static_cast<double>(static_cast<float>(i) * width), 0, width, 30});
    button->setTitle(titles[i]);
    button->titleLabel()->setFont(gfx::Font::systemFont(15));
    button->setTitleColor(gfx::Color::black());
    button->setTitleColor(WTSegmentViews::kMarkedColor, ui::ControlState::Highlighted);
    button->setTitleColor(WTSegmentViews::kMarkedColor, ui::ControlState::Selected);
    button->setTag(static_cast<int64_t>(i));
    button->setExclusiveTouch(true);
    button->setIdentifier("SegmentButton" + std::to_string(i));
    // The bar owns its buttons, so their actions may name it.
    button->addTarget(
        [this](ui::Control& sender, const ui::Event*) {
          if (auto* b = dynamic_cast<ui::Button*>(&sender)) clickPrice(*b);
        },
        ui::ControlEvents::TouchUpInside);
    addSubview(button);
    buttons_.push_back(button);
  }
}

std::shared_ptr<ui::Button> WTSegmentButtonBar::buttonWithTag(int64_t tag) const {
  for (const auto& b : buttons_)
    if (b->tag() == tag) return b;
  return nullptr;
}

void WTSegmentButtonBar::setTitleColor(int32_t index) {
  // The index is stored even when no button carries it. Marking only adds a selection and clears
  // none set earlier.
  selectedIndex_ = index;
  if (index < 0 || index > 4) return;
  if (auto b = buttonWithTag(index)) b->setSelected(true);
}

// ---- segmentedView ----

segmentedView::segmentedView(const gfx::Rect& frame, int32_t buttonNumber) : WTSegmentButtonBar(frame) {
  // The count 99 stands for four quarters, and a count of zero or less falls back to 1 so the
  // width division stays valid.
  const double share = buttonNumber == 5 ? 5 : buttonNumber == 99 ? 4 : buttonNumber;
  makeButtons(WTSegmentViews::quickJumpTitles(buttonNumber), share > 0 ? share : 1);
}

void segmentedView::clickPrice(ui::Button& button) {
  // The delegate is held weakly, so a tap after it is gone does nothing.
  if (auto d = delegate()) d->toolbarAction(button);
}

// ---- WTCommonSegmentdView ----

WTCommonSegmentdView::WTCommonSegmentdView(const gfx::Rect& frame, int32_t quickType)
    : WTSegmentButtonBar(frame), quickType_(quickType) {
  // quickType_ must already be set at this point, because the titles are chosen from it.
  loadUIDataWithFrame(frame);
}

void WTCommonSegmentdView::loadUIDataWithFrame(const gfx::Rect&) {
  const auto titles = WTSegmentViews::marginTitles(quickType_);
  // A type without titles makes no buttons; the 1 merely avoids a division by zero.
  makeButtons(titles, static_cast<double>(titles.empty() ? 1 : titles.size()));
}

void WTCommonSegmentdView::clickPrice(ui::Button& button) {
  if (auto d = delegate()) d->toolbarAction(button);
}

// ---- WTCustomSegmentedView ----

WTCustomSegmentedView::WTCustomSegmentedView(const std::vector<std::string>& titles, gfx::Size segmentSize,
                                             double dividerWidth, gfx::Size dividerSize, int64_t tag) {
  setTag(tag);
  build(titles, segmentSize, dividerWidth, dividerSize);
}

std::shared_ptr<WTCustomSegmentedView> WTCustomSegmentedView::initWithSegmentTitles(
    const std::vector<std::string>& titles, gfx::Size segmentSize, double dividerWidth, gfx::Size dividerSize,
    int64_t tag) {
  return std::make_shared<WTCustomSegmentedView>(titles, segmentSize, dividerWidth, dividerSize, tag);
}

void WTCustomSegmentedView::build(const std::vector<std::string>& titles, gfx::Size segmentSize, double dividerWidth,
                                  gfx::Size dividerSize) {
  segmentCount_ = titles.size();
  double x = 0, total = 0;
  for (size_t i = 0; i < titles.size(); ++i) {
    // Three short titles with segments 60 by 30, dividerWidth 2 and dividers 1 by 20 give buttons
    // 62 wide at x 0, 63 and 126. The dividers stand at x 62 and 125, y 5, and the view becomes
    // 188 wide.
    auto button = buttonAtIndexButtonText(i, titles[i], segmentSize, dividerWidth);
    const double b = button->frame().width();
    // Only the width of the frame made by buttonAtIndexButtonText is kept; the position is set
    // here.
    button->setFrame({x, 0, b, segmentSize.height});
    button->addTarget([this](ui::Control& c, const ui::Event*) {
      if (auto* btn = dynamic_cast<ui::Button*>(&c)) touchDownAction(*btn);
    }, ui::ControlEvents::TouchDown);
    button->addTarget([this](ui::Control& c, const ui::Event*) {
      if (auto* btn = dynamic_cast<ui::Button*>(&c)) touchUpInsideAction(*btn);
    }, ui::ControlEvents::TouchUpInside);
    // Dragging or releasing outside keeps the touched segment marked but reports nothing and
    // leaves the stored index as it was.
    button->addTarget([this](ui::Control& c, const ui::Event*) {
      if (auto* btn = dynamic_cast<ui::Button*>(&c)) otherTouchsAction(*btn);
    }, ui::ControlEvents::TouchUpOutside | ui::ControlEvents::TouchDragInside | ui::ControlEvents::TouchDragOutside);
    buttonArray_.push_back(button);
    addSubview(button);
    if (i + 1 < titles.size()) {
      auto divider = WTUIUtil::colorLayerForSeparatorWithFrame(
          {x + b, (segmentSize.height - dividerSize.height) / 2, dividerSize.width, dividerSize.height}, kDividerColor);
      layer()->addSublayer(divider);
      dividers_.push_back(divider);
    }
    total += b;
    x = x + b + dividerSize.width;
  }
  // The empty case is split off because size() - 1 would wrap around to a huge unsigned number.
  const double width = titles.empty() ? 0 : total + dividerSize.width * static_cast<double>(titles.size() - 1);
  setFrame({0, 0, width, segmentSize.height});
}

WTCustomSegmentedView::Position WTCustomSegmentedView::buttonAtIndex(size_t index) const {
  // A lone segment counts as the first, not the last.
  if (index == 0) return kFirst;
  if (index + 1 == segmentCount_) return kLast;
  return kMiddle;
}

std::shared_ptr<ui::Button> WTCustomSegmentedView::buttonAtIndexButtonText(size_t index, const std::string& text,
                                                                           gfx::Size segmentSize, double dividerWidth) {
  // Text is measured in the larger bold 17 used for the selected segment, so a title still fits
  // when it grows from 15. buttonWidth_ ends up holding the width of the last button built,
  // without dividerWidth.
  const double measured = gfx::measureText(text, gfx::Font::boldSystemFont(17)).width;
  buttonWidth_ = std::max(measured, segmentSize.width);
  auto button = ui::Button::buttonWithType(ui::ButtonType::Custom);
  button->setFrame({dividerWidth, 0, buttonWidth_ + dividerWidth, segmentSize.height});
  button->setTitle(text);
  button->setTitleColor(gfx::Color::white(), ui::ControlState::Selected);
  button->setTitleColor(kDividerColor);
  button->titleLabel()->setFont(gfx::Font::boldSystemFont(index == 0 ? 17 : 15));
  // The first segment starts out marked, which agrees with currentSelectedIndex_ starting at 0.
  if (index == 0) button->setSelected(true);
  return button;
}

void WTCustomSegmentedView::dimAllButtonsExcept(ui::Button& chosen) {
  for (const auto& b : buttonArray_) {
    // Segments are compared by address, so passing a button from elsewhere unmarks them all.
    const bool on = b.get() == &chosen;
    b->setSelected(on);
    b->setHighlighted(false);
    b->titleLabel()->setFont(gfx::Font::boldSystemFont(on ? 17 : 15));
  }
}

size_t WTCustomSegmentedView::indexOf(const ui::Button& button) const {
  for (size_t i = 0; i < buttonArray_.size(); ++i)
    if (buttonArray_[i].get() == &button) return i;
  return segmentCount_;
}

void WTCustomSegmentedView::touchDownAction(ui::Button& button) {
  dimAllButtonsExcept(button);
  // The index is stored before the callback runs, so the callback can already read the new
  // selection.
  currentSelectedIndex_ = indexOf(button);
  if (touchDownAtSegmentIndex) touchDownAtSegmentIndex(currentSelectedIndex_);
}

void WTCustomSegmentedView::touchUpInsideAction(ui::Button& button) {
  dimAllButtonsExcept(button);
  currentSelectedIndex_ = indexOf(button);
  if (touchUpInsideSegmentIndex) touchUpInsideSegmentIndex(currentSelectedIndex_);
}

void WTCustomSegmentedView::otherTouchsAction(ui::Button& button) { dimAllButtonsExcept(button); }

void WTCustomSegmentedView::exchangeButtonState(size_t index) {
  // This changes only the look: the stored index stays and no callback runs. An index out of range
  // is ignored.
  if (index < buttonArray_.size()) dimAllButtonsExcept(*buttonArray_[index]);
}

}  // namespace yrk
