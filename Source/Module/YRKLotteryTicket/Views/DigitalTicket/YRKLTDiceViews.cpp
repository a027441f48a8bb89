/*
 * Rolls three dice to given or random faces and reports the end to a delegate. startGambling first
 * fixes the end faces in endValue_, then swaps the resting dice for the rolling ones, starts a
 * timer that changes their faces and gives each die's layer an animation group. The three groups
 * share one RollEnd, which leads to animationDidStop: it stops the timer, shows endValue_ and
 * tells the delegate. The live timer is also the mark of a running roll, so code that starts or
 * clears it changes what isRolling answers.
 */
#include "YRKLTDiceViews.h"

#include <cmath>

#include "Foundation/Dispatch.h"
#include "UIKit/Animation.h"
#include "UIKit/Layer.h"
#include "YRKLTDigitalTicketData.h"

namespace yrk {

namespace YRKLTDiceViews_detail {

int randomFace() { return YRKLTDigitalTicketConfig::drawDistinct(1, 6)[0] + 1; }

// Ends each die's flight once: the view hears every group's stop.
struct RollEnd : ui::AnimationDelegate {
  // Weak, so that a pending animation does not keep the view alive; once the view is gone, a stop
  // is ignored.
  std::weak_ptr<fnd::Object> view;
  void animationDidStop(ui::Animation&, bool) override {
    if (auto v = std::static_pointer_cast<CMBoBingView>(view.lock())) v->animationDidStop();
  }
};

}  // namespace YRKLTDiceViews_detail

namespace DCV = YRKLTDiceViews_detail;

CMBoBingView::CMBoBingView(const gfx::Rect& frame, const std::string& value, double boBingWidth, const gfx::Image& background)
    : CMView(frame), d_(boBingWidth) {
  setBackgroundColor(gfx::Color::clear());
  background_ = std::make_shared<ui::ImageView>(bounds());
  background_->setImage(background);
  addSubview(background_);
  const auto faces = facesOf(value, 0);
  startValue_ = textOf(faces);
  auto make = [&](int i, int face, bool hidden) {
    auto die = std::make_shared<YRKLTDiceView>(gfx::Rect{restCentre(i).x - d_ / 2, restCentre(i).y - d_ / 2, d_, d_});
    die->setValue(face);
    die->setHidden(hidden);
    addSubview(die);
    return die;
  };
  image1 = make(1, faces[0], false);
  image2 = make(2, faces[1], false);
  image3 = make(3, faces[2], false);
  // The rolling dice wait hidden on the same spots, so the swap in startGambling moves nothing.
  dong1 = make(1, faces[0], true);
  dong2 = make(2, faces[1], true);
  dong3 = make(3, faces[2], true);
  // The rolling frames, drawn as blurred faces: each die starts the cycle at another frame.
  cycles_ = {{2, 4, 6}, {4, 6, 2}, {6, 2, 4}};
}

CMBoBingView::~CMBoBingView() {
  if (cycling_) cycling_->invalidate();
}

gfx::Point CMBoBingView::restCentre(int i) const {
  // With W 300, H 120 and d 50, A is 37.5 and B 35, so the centres are (62.5, 60), (150, 60) and
  // (237.5, 60).
  const double W = bounds().width(), H = bounds().height();
  const double A = (W - 3 * d_) / 4, B = (H - d_) / 2;
  return {i * A + (i - 1) * d_ + d_ / 2, B + d_ / 2};
}

std::vector<int> CMBoBingView::facesOf(const std::string& text, int fallback) {
  // The last three digits count: "1234" gives 2, 3, 4, and "12" gives 0, 1, 2, whose 0 is then
  // replaced. Text without a leading number reads as 0, so all three faces are replaced.
  const int v = std::atoi(text.c_str());
  std::vector<int> faces = {v / 100 % 10, v / 10 % 10, v % 10};
  for (int& f : faces)
    if (f < 1 || f > 6) f = fallback ? fallback : DCV::randomFace();
  return faces;
}

std::string CMBoBingView::textOf(const std::vector<int>& faces) {
  std::string out;
  for (int f : faces) out += std::to_string(f);
  return out;
}

std::vector<gfx::Point> CMBoBingView::flightOf(int die) const {
  const double W = bounds().width(), H = bounds().height(), d = d_;
  const double B = (H - d) / 2;
  const gfx::Point c = restCentre(die);
  auto add = [](gfx::Point a, gfx::Point b) { return gfx::Point{a.x + b.x, a.y + b.y}; };
  if (die == 1) {
    const gfx::Point P1{W / 2, H - d / 2}, P2{2 * W / 3 + 2, B + d / 2}, P3{7 * W / 8 - d / 4, H / 4 - d / 4};
    const gfx::Point P5{W / 2 - 5, H - d / 2};
    // A third of the way from P3 to P5: with W 300, H 120 and d 50, (250, 17.5) and (145, 95) give
    // (215, 43.3).
    const gfx::Point P4 = add(P3, {(P5.x - P3.x) / 3, (P5.y - P3.y) / 3});
    return {c, midPoint(c, P1), P1, midPoint(P1, P2), P2, P3, P4, midPoint(P4, P5), P5, midPoint(P5, c), c};
  }
  if (die == 2) {
    const gfx::Point Q1{2 * W / 3 + 3, H - d / 2}, Q2{W - d / 2, H / 2}, Q3{7 * W / 8 + d / 4, H / 4 - d / 4};
    const gfx::Point Q4{W - d / 2, H / 2 + 3}, Q5{2 * W / 3 - 5, H - d / 2};
    return {c, midPoint(c, Q1), Q1, midPoint(Q1, Q2), Q2, Q3, Q4, midPoint(Q4, Q5), Q5, midPoint(Q5, c), c};
  }
  return {c, {W / 2 + 5, d / 2}, {W / 4 - 5, H - d / 2}, {d / 2, H / 2}, {2 * W / 3, d / 2}, c};
}

void CMBoBingView::beginCycling() {
  frame_ = 0;
  std::weak_ptr<fnd::Object> weak = shared_from_this();
  // One cycle takes half a second: three faces change every 0.167 s, the five of CMBoBingViewEx
  // every 0.1 s.
  const double step = 0.5 / static_cast<double>(cycles_[0].size());
  cycling_ = fnd::Timer::scheduledTimer(step, true, [weak](fnd::Timer&) {
    auto view = std::static_pointer_cast<CMBoBingView>(weak.lock());
    if (!view) return;
    ++view->frame_;
    const auto dice = view->rolling();
    for (size_t i = 0; i < dice.size(); ++i) {
      const auto& cycle = view->cycles_[i];
      dice[i]->setValue(cycle[view->frame_ % cycle.size()]);
    }
  });
  // Frame 0 is shown at once; the timer counts up before it reads, so its first tick shows frame
  // 1.
  for (size_t i = 0; i < 3; ++i) rolling()[i]->setValue(cycles_[i][0]);
}

bool CMBoBingView::startGambling(const std::optional<std::string>& end) {
  if (isRolling()) return false;
  // Settled before anything moves, so endValue() can be read during the roll: "129" becomes "121",
  // while "12" is too short and gives three random faces.
  endValue_ = textOf(end && end->size() > 2 ? facesOf(*end, 1) : facesOf("", 0));
  // Not undone when the roll ends: the rolling dice stay in view with the result.
  for (const auto& die : resting()) die->setHidden(true);
  for (const auto& die : rolling()) die->setHidden(false);
  beginCycling();
  auto ender = std::make_shared<DCV::RollEnd>();
  ender->view = shared_from_this();
  for (int i = 1; i <= 3; ++i) {
    auto die = rolling()[static_cast<size_t>(i - 1)];
    auto spin = std::make_shared<ui::BasicAnimation>("transform.rotation");
    spin->setToValue(static_cast<double>(static_cast<float>(16 * M_PI)));
    spin->setDuration(kRollSeconds);
    auto path = std::make_shared<ui::KeyframeAnimation>("position");
    std::vector<ui::LayerValue> points;
    for (const auto& p : flightOf(i)) points.emplace_back(p);
    path->setValues(points);
    path->setDuration(kRollSeconds);
    auto group = std::make_shared<ui::AnimationGroup>();
    group->setAnimations({path, spin});
    group->setDuration(kRollSeconds);
    group->setDelegate(ender);
    die->layer()->setPosition(restCentre(i));
    die->layer()->addAnimation(group, "position");
  }
  return true;
}

void CMBoBingView::animationDidStop() {
  // Runs once per die; the first call stops the timer and the later two find none.
  if (cycling_) {
    cycling_->invalidate();
    cycling_.reset();
  }
  // After a roll endValue_ has three valid digits, so each call shows the same faces. Without one
  // they are drawn at random and stored below, so later calls agree.
  const auto faces = endValue_.size() == 3 ? facesOf(endValue_, 1) : facesOf("", 0);
  endValue_ = textOf(faces);
  for (size_t i = 0; i < 3; ++i) rolling()[i]->setValue(faces[i]);
  if (auto d = delegate_.lock()) d->boBingViewEndGambling(*this);
}

void CMBoBingView::touchesEnded(const ui::TouchSet& touches, const ui::Event* event) {
  CMView::touchesEnded(touches, event);
  if (auto d = delegate_.lock()) d->boBingViewClick(*this);
}

CMBoBingViewEx::CMBoBingViewEx(const gfx::Rect& frame, const std::string& value, double boBingWidth,
                               const gfx::Image& background)
    : CMBoBingView(frame, value, boBingWidth, background) {
  // Each die flickers through the five faces other than its start face, from the next higher.
  const auto start = facesOf(startValue_, 1);
  for (size_t i = 0; i < 3; ++i) {
    cycles_[i].clear();
    // Start face 6 gives (5 + k) % 6 + 1 = 1, 2, 3, 4, 5; start face 4 gives 5, 6, 1, 2, 3.
    for (int k = 1; k <= 5; ++k) cycles_[i].push_back((start[i] - 1 + k) % 6 + 1);
  }
}

// Hides the one-argument version of the base rather than overriding it, so a call through
// CMBoBingView throws the dice instead.
bool CMBoBingViewEx::startGambling(const std::optional<std::string>& end, const std::string& duration) {
  if (isRolling()) return false;
  const double seconds = std::max(0, std::atoi(duration.c_str()));
  endValue_ = textOf(end && end->size() > 2 ? facesOf(*end, 1) : facesOf("", 0));
  for (const auto& die : resting()) die->setHidden(true);
  for (const auto& die : rolling()) die->setHidden(false);
  // With 0 seconds no timer is made, so isRolling stays false.
  if (seconds > 0) beginCycling();
  auto ender = std::make_shared<DCV::RollEnd>();
  ender->view = shared_from_this();
  for (const auto& die : rolling()) {
    auto still = std::make_shared<ui::BasicAnimation>("transform.rotation");
    // Turning to 0 moves nothing; the animation is there as the clock whose stop calls RollEnd.
    still->setToValue(0.0);
    still->setDuration(seconds);
    auto group = std::make_shared<ui::AnimationGroup>();
    group->setAnimations({still});
    // A duration of 0 would read as the default quarter second: the end comes at once instead.
    group->setDuration(seconds > 0 ? seconds : 1e-6);
    group->setDelegate(ender);
    die->layer()->addAnimation(group, "position");
  }
  return true;
}

}  // namespace yrk
