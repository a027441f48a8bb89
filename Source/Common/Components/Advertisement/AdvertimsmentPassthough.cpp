/*
 * Relays the events of an advertisement view to a weakly held delegate and runs a stored block
 * when the delegate leaves an event unanswered. Each override takes the recursive mutex and calls
 * forward(), whose result tells a destroyed delegate, an answered event and an unanswered one
 * apart. The answer travels through a per-thread flag: forward() raises it before the call, and
 * notAnswered(), called during the call, lowers it. Only did show, did hide, the download notice,
 * click and carousel have a block to fall back on.
 */
#include "AdvertimsmentPassthough.h"

#include "AdvertisementView.h"

namespace yrk {

namespace AdvertimsmentPassthough_detail {
// Kept per thread so that calls on different threads cannot mix their answers. It starts true: a
// delegate method that never touches the flag counts as having answered.
thread_local bool answered = true;
}  // namespace AdvertimsmentPassthough_detail

void AdvertisementViewDelegate::resetAnswered() { AdvertimsmentPassthough_detail::answered = true; }
bool AdvertisementViewDelegate::wasAnswered() { return AdvertimsmentPassthough_detail::answered; }
void AdvertisementViewDelegate::notAnswered() { AdvertimsmentPassthough_detail::answered = false; }

AdvertimsmentPassthough::AdvertimsmentPassthough(const std::shared_ptr<AdvertisementViewDelegate>& delegate)
    : hadDelegate_(delegate != nullptr), delegate_(delegate) {}

// An empty weak_ptr also reports expired, so hadDelegate_ is needed to keep a pass-through made
// for blocks from looking like one whose delegate died.
bool AdvertimsmentPassthough::delegateDelloced() const { return hadDelegate_ && delegate_.expired(); }

// Callers must hold mutex_. Without a delegate the result is NotAnswered, which lets the blocks
// run; a destroyed delegate gives Gone, which keeps them from running.
template <class Call>
AdvertimsmentPassthough::Reach AdvertimsmentPassthough::forward(Call&& call) {
  if (!hadDelegate_) return Reach::NotAnswered;
  auto delegate = delegate_.lock();
  if (!delegate) return Reach::Gone;
  // Calls can nest on one thread, when a delegate's method triggers another forwarded event. The
  // flag of the enclosing call is saved here and put back after the answer is read; otherwise the
  // inner answer would be taken for the outer one.
  const bool outer = AdvertisementViewDelegate::wasAnswered();
  AdvertisementViewDelegate::resetAnswered();
  call(*delegate);
  const bool answered = AdvertisementViewDelegate::wasAnswered();
  if (!outer) AdvertisementViewDelegate::notAnswered();
  else AdvertisementViewDelegate::resetAnswered();
  return answered ? Reach::Answered : Reach::NotAnswered;
}

void AdvertimsmentPassthough::AdvertisementViewWillShow(AdvertisementView& view) {
  std::lock_guard lock(mutex_);
  forward([&](AdvertisementViewDelegate& d) { d.AdvertisementViewWillShow(view); });
}

void AdvertimsmentPassthough::AdvertisementViewDidShow(AdvertisementView& view) {
  std::lock_guard lock(mutex_);
  // Comparing with NotAnswered makes both Answered and Gone return here.
  if (forward([&](AdvertisementViewDelegate& d) { d.AdvertisementViewDidShow(view); }) != Reach::NotAnswered) return;
  // The frame goes in before sizeToFit, and the block runs last, so it sees the final geometry.
  if (!viewFrame_.isEmpty()) {
    view.setFrame(viewFrame_);
    view.sizeToFit();
  }
  if (show_) show_(view);
}

void AdvertimsmentPassthough::AdvertisementViewWillHide(AdvertisementView& view) {
  std::lock_guard lock(mutex_);
  forward([&](AdvertisementViewDelegate& d) { d.AdvertisementViewWillHide(view); });
}

void AdvertimsmentPassthough::AdvertisementViewDidHide(AdvertisementView& view) {
  std::lock_guard lock(mutex_);
  if (forward([&](AdvertisementViewDelegate& d) { d.AdvertisementViewDidHide(view); }) != Reach::NotAnswered) return;
  if (hide_) hide_(view);
}

void AdvertimsmentPassthough::AdvertisementViewDidReciveDownLoadFinishNotify(AdvertisementView& view) {
  std::lock_guard lock(mutex_);
  if (forward([&](AdvertisementViewDelegate& d) { d.AdvertisementViewDidReciveDownLoadFinishNotify(view); }) !=
      Reach::NotAnswered)
    return;
  if (recive_) recive_(view);
}

void AdvertimsmentPassthough::AdvertisementViewSelectedAtIndex(AdvertisementView& view, int32_t index) {
  std::lock_guard lock(mutex_);
  forward([&](AdvertisementViewDelegate& d) { d.AdvertisementViewSelectedAtIndex(view, index); });
}

void AdvertimsmentPassthough::AdvertisementViewDidClick(AdvertisementView& view) {
  std::lock_guard lock(mutex_);
  if (forward([&](AdvertisementViewDelegate& d) { d.AdvertisementViewDidClick(view); }) != Reach::NotAnswered) return;
  if (click_) click_(view);
}

bool AdvertimsmentPassthough::AdvertisementViewViewForItemViewAtIndex(AdvertisementView& view, ui::View& itemView,
                                                                      int32_t index) {
  std::lock_guard lock(mutex_);
  // Stays false when no delegate is reached; otherwise the delegate's own return value is passed
  // on, whatever Reach says.
  bool result = false;
  forward([&](AdvertisementViewDelegate& d) { result = d.AdvertisementViewViewForItemViewAtIndex(view, itemView, index); });
  return result;
}

bool AdvertimsmentPassthough::AdvertisementViewIsForbidPreView(AdvertisementView& view) {
  std::lock_guard lock(mutex_);
  bool result = false;
  forward([&](AdvertisementViewDelegate& d) { result = d.AdvertisementViewIsForbidPreView(view); });
  return result;
}

void AdvertimsmentPassthough::AdvertisementViewClickCloseBtn(AdvertisementView& view) {
  std::lock_guard lock(mutex_);
  forward([&](AdvertisementViewDelegate& d) { d.AdvertisementViewClickCloseBtn(view); });
}

void AdvertimsmentPassthough::AdvertisementViewCarousel(AdvertisementView& view, int64_t index) {
  std::lock_guard lock(mutex_);
  if (forward([&](AdvertisementViewDelegate& d) { d.AdvertisementViewCarousel(view, index); }) != Reach::NotAnswered)
    return;
  if (carousel_) carousel_(view, index);
}

}  // namespace yrk
