/*
 * Builds a row of title buttons with a sliding flag and keeps one of them highlighted. Taps and
 * code both go through setSelectedIndex(), which updates the buttons, slides the flag, stores the
 * index and then tells the delegate. setup() must have run before there is anything to select;
 * resetTitles() runs it again when the number of titles changes.
 */
#include "CMSegementedView.h"

#include "UIControl+BlockActionInvoke.h"

namespace yrk {

CMSegementedView::CMSegementedView(const gfx::Rect& frame, std::vector<fnd::Value> titles)
    : ui::View(frame), titles_(std::move(titles)) {}

void CMSegementedView::setup() {
  setBackgroundColor(kBackground);
  // Also keeps the width below from being divided by zero.
  if (titles_.empty()) return;
  // The tint is handed to the buttons and the flag during this call, so a colour set later shows
  // only after another setup().
  if (!tintColor_) tintColor_ = gfx::Color::red();
  const double W = bounds().size.width, H = bounds().size.height;
  const double w = W / double(titles_.size());
  btnItems_.clear();
  for (size_t i = 0; i < titles_.size(); ++i) {
    auto button = ui::Button::buttonWithType(ui::ButtonType::Custom);
    button->setFrame({w * double(i), 0, w, H});
    button->setTitle(titles_[i].description());
    button->titleLabel()->setFont(gfx::Font::systemFont(14));
    button->setTitleColor(kTitleColor, ui::ControlState::Normal);
    button->setTitleColor(*tintColor_, ui::ControlState::Selected);
    // The view owns the button and the button holds the callback, so a strong pointer here would
    // keep the view alive for good. weak_from_this() needs an owning shared_ptr, which does not
    // exist yet inside a constructor.
    std::weak_ptr<fnd::Object> weak = weak_from_this();
    UIButton_Util::bindTouchUpInsideEventCallback(*button, [weak, i](ui::Control&) {
      if (auto self = std::static_pointer_cast<CMSegementedView>(weak.lock())) self->setSelectedIndex(int32_t(i));
    });
    btnItems_.push_back(button);
    addSubview(button);
  }
  auto flag = std::make_shared<ui::View>(gfx::Rect{0.5, H - kFlagHeight, w - 1, kFlagHeight});
  flag->setBackgroundColor(*tintColor_);
  addSubview(flag);
  selectFlag_ = flag;
  highlight(0);
  moveFlagTo(0);
}

void CMSegementedView::highlight(int64_t index) {
  for (size_t i = 0; i < btnItems_.size(); ++i) btnItems_[i]->setSelected(int64_t(i) == index);
}

void CMSegementedView::moveFlagTo(int64_t index) {
  auto flag = selectFlag();
  // An index without a button ends here, before it is used to read btnItems_.
  if (!flag || index < 0 || index >= int64_t(btnItems_.size())) return;
  const double x = btnItems_[size_t(index)]->frame().origin.x - 0.5;
  ui::View::animate(kSlideDuration, [flag, x] {
    gfx::Rect f = flag->frame();
    f.origin.x = x;
    flag->setFrame(f);
  });
}

void CMSegementedView::setSelectedIndex(int32_t index) {
  highlight(index);
  moveFlagTo(index);
  // Stored before the report, so a delegate that reads selectedIndex() gets the new value.
  selectedIndex_ = index;
  if (auto d = delegate()) d->segementedViewDidItemSelected(*this, index);
}

void CMSegementedView::resetTitles(std::vector<fnd::Value> titles) {
  const size_t oldCount = titles_.size();
  titles_ = std::move(titles);
  if (titles_.size() != oldCount) {
    // setup() only adds subviews, so the old buttons and flag have to leave first or they would
    // stay beneath the new ones.
    for (auto& button : btnItems_) button->removeFromSuperview();
    btnItems_.clear();
    if (auto flag = selectFlag()) flag->removeFromSuperview();
    setup();
    return;
  }
  // With an equal count only the texts change; the selected button and the flag stay as they are.
  for (size_t i = 0; i < btnItems_.size() && i < titles_.size(); ++i) btnItems_[i]->setTitle(titles_[i].description());
}

std::optional<std::string> CMSegementedView::selectedTitle() const {
  for (const auto& button : btnItems_) {
    if (button->isSelected()) return button->currentTitle();
  }
  return std::nullopt;
}

}  // namespace yrk
