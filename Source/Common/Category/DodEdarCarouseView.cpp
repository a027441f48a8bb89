/*
 * Shows home hot owners one line at a time in a clipped box. A notification stores the reply in
 * state shared by all carousels, setUpdata filters it into the view's own list, and setUpCarouse
 * shows the first line. From then on a delayed step scrolls the next label in, and the end of that
 * scroll schedules the following step. Blocks handed to the notification center, the run loop and
 * the animation hold the view weakly, so a running cycle does not keep it alive.
 */
#include "DodEdarCarouseView.h"

#include "Foundation/NotificationCenter.h"
#include "Foundation/RunLoop.h"
#include "Graphics/Font.h"
#include "ThemeAddition.h"
#include "UIKit/Label.h"
#include "YRKWebSocketModule.h"
#include "YRKWebSocketResponse.h"

namespace yrk {

namespace dod_edar_carouse_view_detail {

// Together with the view's pointer this identifies a pending step, so cancelling one carousel's
// step leaves the others running.
constexpr char kStepAction[] = "scrollToNext";

struct Subscription {
  std::function<void()> subscribe, cancel;
};

Subscription& subscription() {
  static auto* kept = new Subscription();
  return *kept;
}

}  // namespace dod_edar_carouse_view_detail

namespace dcvd = dod_edar_carouse_view_detail;

// Returned by reference so that callers can assign the kept reply. The holder is never deleted and
// so has no destruction order at exit.
std::shared_ptr<YRKWSHomeHotResp>& DodEdarHomeHot::homeHotData() {
  static auto* kept = new std::shared_ptr<YRKWSHomeHotResp>();
  return *kept;
}

bool& DodEdarHomeHot::needRefreshOwner() {
  static bool kept = false;
  return kept;
}

// Passing null for both brings back the calls to the shared WebSocket module.
void DodEdarHomeHot::setSubscription(std::function<void()> subscribe, std::function<void()> cancel) {
  dcvd::subscription() = {std::move(subscribe), std::move(cancel)};
}

DodEdarCarouseView::DodEdarCarouseView(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::clear());
  setClipsToBounds(true);
  // The label must exist before setDefaultText, which writes to it and removes every other
  // subview.
  curLabel_ = lineLabel("", 0);
  addSubview(curLabel_);
  setDefaultText();
}

DodEdarCarouseView::~DodEdarCarouseView() {
  cancelSteps();
  for (const auto& o : observers_) fnd::NotificationCenter::defaultCenter().removeObserver(o);
}

std::string DodEdarCarouseView::lineOf(const OwnerInfo& owner) { return owner.ownerName() + ":" + owner.topic(); }

std::shared_ptr<ui::Label> DodEdarCarouseView::lineLabel(const std::string& text, double y) const {
  auto label = std::make_shared<ui::Label>(gfx::Rect{0, y, bounds().width(), bounds().height()});
  label->setFont(gfx::Font::systemFont(14));
  ThemeAddition::setThemeTextColor(label, kTextColorID);
  label->setText(text);
  return label;
}

// The observers double as the registered flag, so a repeated call neither subscribes nor observes
// twice.
void DodEdarCarouseView::registerDataNotify() {
  if (isRegistered()) return;
  const auto& sub = dcvd::subscription();
  if (sub.subscribe) sub.subscribe();
  else YRKWebSocketModule::sharedInstance().subscribeHomeHot();
  std::weak_ptr<DodEdarCarouseView> weak = sharedAs<DodEdarCarouseView>();
  auto& center = fnd::NotificationCenter::defaultCenter();
  observers_.push_back(center.addObserverForName(kGetHomeHotDataNotification, nullptr, [weak](const fnd::Notification& n) {
    auto self = weak.lock();
    if (!self) return;
    // The cast gives null when the notification carries no object or one of another type;
    // setUpdata then finds no owners and shows the placeholder.
    DodEdarHomeHot::homeHotData() = std::dynamic_pointer_cast<YRKWSHomeHotResp>(n.object);
    DodEdarHomeHot::needRefreshOwner() = true;
    self->setUpdata();
  }));
  observers_.push_back(center.addObserverForName(kRemoveHomeHotDataNotification, nullptr, [weak](const fnd::Notification& n) {
    auto self = weak.lock();
    if (!self) return;
    DodEdarHomeHot::homeHotData() = std::dynamic_pointer_cast<YRKWSHomeHotResp>(n.object);
    DodEdarHomeHot::needRefreshOwner() = true;
    // The pending step goes first, so that none is left to fire on the emptied list.
    self->cancelSteps();
    self->dataList_.clear();
    self->setDefaultText();
  }));
  // The flag may have been set by another carousel that took a reply while this one was not
  // observing.
  if (DodEdarHomeHot::needRefreshOwner()) {
    setUpdata();
    DodEdarHomeHot::needRefreshOwner() = false;
  }
}

void DodEdarCarouseView::unRegisterDataNotify() {
  if (!isRegistered()) return;
  for (const auto& o : observers_) fnd::NotificationCenter::defaultCenter().removeObserver(o);
  observers_.clear();
  const auto& sub = dcvd::subscription();
  if (sub.cancel) sub.cancel();
  else YRKWebSocketModule::sharedInstance().cancelHomeHot();
}

void DodEdarCarouseView::setUpdata() {
  dataList_.clear();
  if (const auto& data = DodEdarHomeHot::homeHotData())
    for (const auto& owner : data->ownerlist())
      if (owner && !owner->ownerName().empty() && !owner->topic().empty()) dataList_.push_back(owner);
  if (!dataList_.empty()) return setUpCarouse();
  cancelSteps();
  setDefaultText();
}

void DodEdarCarouseView::setUpCarouse() {
  // Drops the step of the previous list; otherwise the old and the new cycle would both advance
  // the index.
  cancelSteps();
  if (dataList_.empty()) return;
  index_ = 0;
  curLabel_->setFrame({0, 0, bounds().width(), bounds().height()});
  curLabel_->setText(lineOf(*dataList_[0]));
  if (dataList_.size() >= 2) scheduleStep(*dataList_[0]);
}

// The delay is the stay time of the line now shown: an owner period of 4500 gives 4.5 seconds.
void DodEdarCarouseView::scheduleStep(const OwnerInfo& owner) {
  std::weak_ptr<DodEdarCarouseView> weak = sharedAs<DodEdarCarouseView>();
  fnd::RunLoop::main().performAfterDelay(this, dcvd::kStepAction, owner.stayTime(), [weak] {
    if (auto self = weak.lock()) self->scrollToNext();
  });
}

void DodEdarCarouseView::cancelSteps() { fnd::RunLoop::main().cancelPerforms(this, dcvd::kStepAction); }

void DodEdarCarouseView::scrollToNext() {
  if (dataList_.empty()) return;
  // With three owners the index runs 0, 1, 2, 0. The size is cast to signed so that it compares
  // with index_ as a plain signed number.
  index_ = index_ < int64_t(dataList_.size()) - 1 ? index_ + 1 : 0;
  const double h = bounds().height();
  // Starts one box height down, where clipping hides it. In a box 30 high the old line moves from
  // 0 to -30 while this one moves from 30 to 0.
  auto next = lineLabel(lineOf(*dataList_[size_t(index_)]), h);
  addSubview(next);
  auto old = curLabel_;
  std::weak_ptr<DodEdarCarouseView> weak = sharedAs<DodEdarCarouseView>();
  ui::View::animate(
      kScrollDuration,
      [old, next, h] {
        old->setFrame({0, -h, old->frame().width(), h});
        next->setFrame({0, 0, next->frame().width(), h});
      },
      [weak, old, next](bool) {
        auto self = weak.lock();
        if (!self) return;
        old->removeFromSuperview();
        if (self->curLabel_ == old) self->curLabel_ = next;
        // The list may have been replaced or emptied during the scroll, so the index is checked
        // again before use. Scheduling here starts the stay time once the line has arrived, so a
        // 3-second line takes 3.5 seconds per turn.
        if (self->index_ >= 0 && size_t(self->index_) < self->dataList_.size())
          self->scheduleStep(*self->dataList_[size_t(self->index_)]);
      });
}

void DodEdarCarouseView::setDefaultText() {
  // A cycle in motion leaves its labels; the placeholder takes the box alone.
  for (const auto& sub : subviews())
    if (sub != curLabel_) sub->removeFromSuperview();
  curLabel_->setFrame({0, 0, bounds().width(), bounds().height()});
  curLabel_->setText(kPlaceholder);
}

void DodEdarCarouseView::layoutSubviews() {
  ui::View::layoutSubviews();
  // A label with another y has been moved by a scroll; resetting its frame would pull it back into
  // the box.
  if (curLabel_ && curLabel_->frame().y() == 0) curLabel_->setFrame({0, 0, bounds().width(), bounds().height()});
}

}  // namespace yrk
