/*
 * Flies barrage items across a board split into horizontal lanes and reuses the views whose flight
 * has ended. insertBarrage takes a parked view of the right kind or makes a new one, gives it a
 * lane, enters it in the lane lists and starts its animation. When the flight ends, a normal item
 * goes back to its pool, while a focus item is removed from the board. The lane lists are shared
 * state: they steer the choice of lane and tell suspend, resume and stop which items to touch. The
 * state runs from idle to running with the first insert, and a stopped context takes no items
 * until it is restarted.
 */
#include "BarrageEngine.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "BarrageViews.h"
#include "Graphics/TextLayout.h"

namespace yrk {

namespace barrage_engine_detail {

// Runs `step` on every flying item of the lanes (an item of several lanes once per lane), over
// copies of the lists, so that the step may take items out of them.
template <class Lanes, class Step>
void eachFlying(const Lanes& lanes, Step step) {
  // The stage is read just before each step, so an item that the step parks in its first lane is
  // skipped when a later lane lists it again.
  for (auto lane : lanes)
    for (auto& item : lane)
      if (item->stageState() == BarrageBaseView::kFlying) step(item);
}

}  // namespace barrage_engine_detail

// ------------------------------------------------------------------------------ board

void BarrageBoard::addSubBarrage(const std::shared_ptr<ui::View>& view) {
  if (!view || view->superview() || !std::dynamic_pointer_cast<BarrageBaseView>(view)) return;
  addSubview(view);
}

void BarrageAnimation::barrageRoll(const std::function<void()>& animations, std::function<void(bool)> completion) {
  ui::View::animate(kDuration, 0, ui::ViewAnimationOptions::CurveLinear, animations, std::move(completion));
}

// ------------------------------------------------------------------------------- util

gfx::Size BarrageUtil::getSizeWithString(const std::string& text, const gfx::Font& font, gfx::Size box) {
  return gfx::measureText(text, font, box);
}

gfx::Size BarrageUtil::getSizeWithImage(const gfx::Image& image) {
  gfx::Size size = image.size();
  constexpr double kMaxHeight = 99;
  // Scales the width by the same factor to keep the proportions: an image of 200 by 198 becomes
  // 100 by 99.
  if (size.height > kMaxHeight) size = {size.width * kMaxHeight / size.height, kMaxHeight};
  return size;
}

gfx::Size BarrageUtil::getSizeWithImageStr(const gfx::Image& image, const std::string& text, const gfx::Font& font) {
  return getSizeWithString(text, font, {kUnlimited, getSizeWithImage(image).height});
}

const gfx::Font& BarrageUtil::getCommonTextFont() {
  static const gfx::Font font = gfx::Font::systemFont(25);
  return font;
}
const gfx::Font& BarrageUtil::getMixNameTextFont() {
  static const gfx::Font font = gfx::Font::systemFont(12);
  return font;
}
const gfx::Font& BarrageUtil::getMixContentextFont() {
  static const gfx::Font font = gfx::Font::font("Helvetica-Bold", 15);
  return font;
}
gfx::Color BarrageUtil::getCommonTextColor() { return gfx::Color::white(); }
gfx::Color BarrageUtil::getCommonStrokeColor() { return gfx::Color::black(); }

// ---------------------------------------------------------------------------- context

std::shared_ptr<BarrageContext> BarrageContext::contextWithFrame(const gfx::Rect& rect) {
  return std::make_shared<BarrageContext>(rect);
}

BarrageContext::BarrageContext(const gfx::Rect& rect) : displayRect_(rect) {
  board_ = std::make_shared<BarrageBoard>(rect);
  channel_init();
  // The engine sits behind a shared_ptr because the lambda's captures are const; copies of random_
  // also draw from the same sequence.
  random_ = [engine = std::make_shared<std::mt19937>(std::random_device{}())] { return uint32_t((*engine)()); };
}

BarrageContext::~BarrageContext() {
  // Flights that end after the context went away find nothing to park.
  for (auto* set : {&backgroundSet_text_, &backgroundSet_image_, &backgroundSet_mix_})
    for (auto& item : *set) item->cancleAnimation();
  for (auto& lane : lanes_)
    for (auto& item : lane) item->cancleAnimation();
}

void BarrageContext::appendTo(const std::shared_ptr<ui::View>& view) {
  if (view) view->addSubview(board_);
}

// Keeps channels_ and lanes_ the same size, one entry per full lane: with lanes 30 high, a rect
// 100 high gives 3 and the rest stays unused. It empties the lane lists, so flying items must be
// parked beforehand.
void BarrageContext::channel_init() {
  const auto count = displayRect_.height() > 0 ? size_t(std::floor(displayRect_.height() / kLaneHeight)) : 0;
  channels_.clear();
  // The second value, length, is 0 for a single lane, because channelIn and channelOut count from
  // start to start + length inclusive.
  for (size_t i = 0; i < count; ++i) channels_.push_back({int64_t(i), 0, displayRect_.width(), kLaneHeight});
  lanes_.assign(count, {});
}

std::vector<std::shared_ptr<BarrageBaseView>>* BarrageContext::pool(int64_t kind) {
  switch (kind) {
    case BarragePolicy::kText: return &backgroundSet_text_;
    case BarragePolicy::kImage: return &backgroundSet_image_;
    case BarragePolicy::kMix: return &backgroundSet_mix_;
    default: return nullptr;
  }
}

size_t BarrageContext::poolSize(int64_t kind) const {
  return const_cast<BarrageContext*>(this)->pool(kind) ? const_cast<BarrageContext*>(this)->pool(kind)->size() : 0;
}

void BarrageContext::insertBarrage(const std::vector<BarragePolicyPtr>& policies) {
  if (state_ == kStopped) return;
  if (state_ == kIdle) state_ = kRunning;
  std::weak_ptr<BarrageContext> weak = sharedAs<BarrageContext>();
  for (const auto& policy : policies) {
    if (!policy) continue;
    std::shared_ptr<BarrageBaseView> item;
    std::function<void(bool)> done;
    if (policy->focus) {
      item = barrage_create(policy);
      if (!item) continue;
      std::weak_ptr<BarrageBaseView> weakItem = item;
      done = [weak, weakItem](bool) {
        auto self = weak.lock();
        auto it = weakItem.lock();
        if (!self || !it) return;
        self->channelOut(it);
        it->removeFromSuperview();
      };
    } else {
      // Reuse comes first; a new view is built only when the pool for this kind is empty or the
      // kind has none.
      item = comeForeground(policy);
      if (!item) item = barrage_create(policy);
      if (!item) continue;
      std::weak_ptr<BarrageBaseView> weakItem = item;
      done = [weak, weakItem](bool) {
        auto self = weak.lock();
        auto it = weakItem.lock();
        if (self && it) self->goBackground(it);
      };
    }
    item->startAnimation(std::move(done));
    // An item inserted during a suspension is started and then paused at once, so it waits for
    // resumeBarrage with the others.
    if (state_ == kSuspended) item->suppendAnimation();
  }
}

std::shared_ptr<BarrageBaseView> BarrageContext::barrage_create(const BarragePolicyPtr& policy) {
  auto item = BarrageBaseView::barrageWithPolicy(policy);
  if (!item) return nullptr;
  ++made_;
  // The lane must be chosen before channelIn, which reads it from the item.
  channel_choose(*item);
  channelIn(item);
  board_->addSubBarrage(item);
  return item;
}

// Takes the view parked last and prepares it while it is still hidden, so its jump back to the
// right edge is not seen. The stage leaves kParked here because goBackground ignores parked items.
std::shared_ptr<BarrageBaseView> BarrageContext::comeForeground(const BarragePolicyPtr& policy) {
  auto* set = pool(policy->barrageType);
  if (!set || set->empty()) return nullptr;
  auto item = set->back();
  set->pop_back();
  item->resetPolicy(policy);
  item->cancleAnimation();
  gfx::Rect frame = item->frame();
  frame.origin.x = displayRect_.maxX();
  item->setFrame(frame);
  channel_choose(*item);
  channelIn(item);
  item->setHidden(false);
  item->setStageState(BarrageBaseView::kReady);
  return item;
}

void BarrageContext::goBackground(const std::shared_ptr<BarrageBaseView>& item) {
  if (item->stageState() == BarrageBaseView::kParked) return;
  // Set before the animation is cancelled, so a completion that arrives during or after the cancel
  // returns at the check above and cannot put the item into the pool twice.
  item->setStageState(BarrageBaseView::kParked);
  item->setHidden(true);
  item->cancleAnimation();
  // Must run before the channel is reset, since it finds the lanes to clear through the item's
  // channel. In the same way the policy is cleaned last, after it has named the pool.
  channelOut(item);
  item->setChannel(ChannelPositionstruct::empty());
  // A focus item is never reused: the end of its flight takes it off the board.
  if (item->policy() && !item->policy()->focus)
    if (auto* set = pool(item->policy()->barrageType)) set->push_back(item);
  item->cleanPolicy();
}

// Takes the first lane from the top that is empty or whose last item the new one cannot catch up
// with. Without lanes the item's channel stays as it is.
void BarrageContext::channel_choose(BarrageBaseView& item) {
  if (channels_.empty()) return;
  const double itemWidth = item.displayRect().width();
  const double duration = item.animationDuartion();
  std::optional<size_t> chosen;
  for (size_t i = 0; i < lanes_.size() && !chosen; ++i) {
    if (lanes_[i].empty()) {
      chosen = i;
      break;
    }
    const auto& last = *lanes_[i].back();
    if (last.stageState() != BarrageBaseView::kFlying) continue;
    const double w = channels_[i].width;
    const double lastSpeed = (w + last.displayRect().width()) / last.animationDuartion();
    const double itemSpeed = (w + itemWidth) / duration;
    const double lastMaxX = last.getMaxX();
    // The last item must be gone before the new one reaches the left edge. With w 300, a last item
    // 100 wide and a new one 300 wide, both flying 4 seconds, the speeds are 100 and 150. A last
    // right edge at 150 clears in 1.5 seconds against 2 and passes if the gap also fits; at 250 it
    // needs 2.5 and fails.
    if (lastMaxX / lastSpeed < w / itemSpeed && lastMaxX + kMinGap < w) chosen = i;
  }
  // With no free lane the item still flies, in a random lane where it may overlap others. The
  // early return above keeps the divisor from being zero.
  if (!chosen) chosen = size_t(random_() % uint32_t(channels_.size()));
  ChannelPositionstruct position = channels_[*chosen];
  const double height = item.displayRect().height();
  if (height > position.height) position.length = int64_t(std::ceil(height / position.height));
  item.setChannel(position);
}

void BarrageContext::channelIn(const std::shared_ptr<BarrageBaseView>& item) {
  const auto& c = item->channel();
  // The range check drops the part of a tall item that would reach below the last lane.
  for (int64_t k = c.start; k <= c.start + c.length; ++k)
    if (k >= 0 && k < int64_t(lanes_.size())) lanes_[size_t(k)].push_back(item);
}

void BarrageContext::channelOut(const std::shared_ptr<BarrageBaseView>& item) {
  const auto& c = item->channel();
  for (int64_t k = c.start; k <= c.start + c.length; ++k)
    if (k >= 0 && k < int64_t(lanes_.size())) std::erase(lanes_[size_t(k)], item);
}

void BarrageContext::resetBoardFrame(const gfx::Rect& rect) {
  // Stopping comes first because parking needs the old lanes, which channel_init throws away. The
  // context ends idle whatever its state was before, so a suspension does not survive a resize.
  stopBarrage();
  displayRect_ = rect;
  board_->setFrame(rect);
  channel_init();
  restartBarrage();
}

void BarrageContext::suppendBarrage() {
  if (state_ != kRunning) return;
  state_ = kSuspended;
  barrage_engine_detail::eachFlying(lanes_, [](const auto& item) { item->suppendAnimation(); });
}

void BarrageContext::resumeBarrage() {
  if (state_ != kSuspended) return;
  state_ = kRunning;
  barrage_engine_detail::eachFlying(lanes_, [](const auto& item) { item->resumeAnimation(); });
}

void BarrageContext::stopBarrage() {
  state_ = kStopped;
  barrage_engine_detail::eachFlying(lanes_, [this](const auto& item) { goBackground(item); });
}

// Affects only a stopped context, and flights that were stopped do not come back; the next
// insertBarrage sets it running.
void BarrageContext::restartBarrage() {
  if (state_ == kStopped) state_ = kIdle;
}

}  // namespace yrk
