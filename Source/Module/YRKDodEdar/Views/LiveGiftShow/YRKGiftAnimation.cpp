/*
 * Plays the gift displays as chains of main-queue delays and layer-animation stop callbacks, set
 * going by the buildAnimationViewWithMessage entries. The car and the fireworks keep their views
 * in a scene struct that the pending steps hold by shared_ptr, so the scene outlives the entry
 * call. The car's display is two independent chains, one for the car and one for its caption,
 * which stay in step because a pass of either takes 7 s. The boat has no chain: four animations
 * run side by side and one delay clears up. Views are removed before the stop notification is
 * posted, so an observer can refill the container at once.
 */
#include "YRKGiftAnimation.h"

#include <cmath>
#include <vector>

#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Text.h"
#include "GiftShowArtwork.h"
#include "Graphics/TextLayout.h"
#include "UIKit/Layer.h"

namespace yrk {

namespace gift_animation_detail {

using gfx::Point;
using ViewPtr = std::shared_ptr<ui::View>;

// The region the animations move in, for a container of width W.
struct Region {
  // Only the width follows the container; the vertical band is fixed, so a container of another
  // height gets the same heights.
  double W;
  double minX() const { return 0; }
  double maxX() const { return W; }
  double minY() const { return 40; }
  double midY() const { return 240; }
  double maxY() const { return 440; }
};

// A segment needs a current point to start from, so the first point moves and the later ones draw.
// An empty list gives an empty path.
gfx::Path line(std::initializer_list<Point> points) {
  gfx::Path p;
  bool first = true;
  for (Point q : points) {
    if (first) p.moveTo(q);
    else p.lineTo(q);
    first = false;
  }
  return p;
}

std::shared_ptr<ui::KeyframeAnimation> pathAnimation(gfx::Path path, double duration) {
  auto a = std::make_shared<ui::KeyframeAnimation>("position");
  a->setPath(std::move(path));
  a->setDuration(duration);
  return a;
}

void postStop() { fnd::NotificationCenter::defaultCenter().post(kGiftAnimationStopNotification); }

// Runs `step` after `seconds` on the main queue.
void after(double seconds, std::function<void()> step) { fnd::DispatchQueue::mainQueue().after(seconds, std::move(step)); }

// Adds `animation` to the view's layer with a delegate object holding the view.
void run(const ViewPtr& view, const ui::AnimationPtr& animation, YRKAnimationDelegate::StopCallback stop) {
  // The delegate is complete before the layer receives the animation, so no start or stop can miss
  // it. An empty stop callback is allowed, since the delegate tests it before calling; the boat
  // passes nullptr.
  auto d = std::make_shared<YRKAnimationDelegate>();
  d->animationView = view;
  d->animationDidStopCallback = std::move(stop);
  animation->setDelegate(d);
  view->layer()->addAnimation(animation);
}

// The pattern takes one integer, and the images must be numbered 1 to 10 without gaps. Ten frames
// over a 2 s cycle give 0.2 s a frame.
std::vector<gfx::Image> frames(const char* pattern) {
  std::vector<gfx::Image> out;
  for (int i = 1; i <= 10; ++i) out.push_back(GiftShowArtwork::image(fnd::format(pattern, i)));
  return out;
}

std::shared_ptr<ui::ImageView> picture(const gfx::Rect& frame, const std::string& path) {
  auto v = std::make_shared<ui::ImageView>(frame);
  v->setUserInteractionEnabled(false);  // taps go through to the room
  if (!path.empty()) v->setImage(GiftShowArtwork::image(path));
  return v;
}

// A picture that moves without being drawn again: its layer shows the image itself, so a frame
// composes the image once instead of replaying a recorded drawing of it into a scratch bitmap
// first (the yacht's sea is wider than two screens).
ViewPtr layerPicture(const gfx::Rect& frame, const std::string& path) {
  auto v = std::make_shared<ui::View>(frame);
  v->setUserInteractionEnabled(false);  // taps go through to the room
  v->layer()->setContents(GiftShowArtwork::image(path));
  return v;
}

// ---------------------------------------------------------------------------- car

struct CarScene {
  Region r;
  std::shared_ptr<ui::ImageView> car;
  std::shared_ptr<YRKMessageTextView> caption;
};
using Car = std::shared_ptr<CarScene>;

void carPhaseA(const Car& s, int pass);

// Second half of a car pass. It starts from phase A's stop callback and either starts phase A
// again or ends the whole display.
void carPhaseB(const Car& s, int pass) {
  const Region& r = s->r;
  const double cw = s->car->bounds().width();
  s->car->setImage(GiftShowArtwork::image("carAnimation/car3.png"));
  // The resting centre is the path's end point, so when the animation lets go of the layer the car
  // stays off screen instead of jumping back. With a width of 250 its centre is at x = -250 and
  // its unscaled right edge at -125.
  s->car->setCenter({-cw, r.maxY()});
  auto move = pathAnimation(line({{r.maxX() + cw / 2, r.midY()}, {-cw, r.maxY()}}), 3);
  auto scale = std::make_shared<ui::BasicAnimation>("transform.scale");
  scale->setToValue(1.4);
  scale->setDuration(3);
  // Grouping the movement and the scale gives one stop callback for both; two separate animations
  // would call back twice and fork the chain.
  auto group = std::make_shared<ui::AnimationGroup>();
  group->setAnimations({move, scale});
  group->setDuration(3);
  // The finished flag is ignored, so an interrupted animation also moves the sequence on. The
  // notification belongs to this chain alone; the caption's chain ends silently.
  run(s->car, group, [s, pass](ui::Animation&, const ViewPtr&, bool) {
    if (pass == 2) {
      s->car->removeFromSuperview();
      s->car.reset();
      postStop();
      return;
    }
    carPhaseA(s, pass + 1);
  });
}

// First half of a car pass: 1 s of driving, 2 s standing, 1 s of driving. The animation lasts 2 s
// on the layer's clock, and stopping that clock is what stretches the phase to 4 s and delays the
// stop callback that starts phase B.
void carPhaseA(const Car& s, int pass) {
  const Region& r = s->r;
  const double cw = s->car->bounds().width();
  s->car->setImage(GiftShowArtwork::image("carAnimation/car1.png"));
  // Rests the car just past the right edge: for W = 375 the centre is at 500 and the left edge at
  // 375. Phase B's path starts from this same point.
  s->car->setCenter({r.maxX() + cw / 2, r.midY()});
  auto move = pathAnimation(line({{r.minX(), r.minY() + 35}, {r.maxX() + 0.2 * cw, r.midY()}}), 2);
  auto scale = ui::BasicAnimation::create("transform.scale", 0.8, 1.0, 2);
  auto group = std::make_shared<ui::AnimationGroup>();
  group->setAnimations({move, scale});
  group->setDuration(2);
  run(s->car, group, [s, pass](ui::Animation&, const ViewPtr&, bool) { carPhaseB(s, pass); });
  // The second delay is scheduled from inside the first, so the clock resumes 3 s after the start,
  // with half of the path still to go.
  after(1, [s] {
    YRKGiftAnimation::pauseLayer(*s->car->layer());
    s->car->setImage(GiftShowArtwork::image("carAnimation/car2.png"));
    after(2, [s] { YRKGiftAnimation::resumeLayer(*s->car->layer()); });
  });
}

// One caption pass is 5 s of movement plus a 2 s stand, 7 s in all, matching phase A (4 s) plus
// phase B (3 s). Changing one of these times without the others pulls the caption and the car
// apart.
void captionPass(const Car& s, int pass) {
  const Region& r = s->r;
  const double tw = s->caption->bounds().width(), th = s->caption->bounds().height();
  // Between animations the caption rests to the left of the screen, with its right edge at -tw /
  // 2.
  s->caption->setCenter({-tw, r.maxY() - 63.5 - th - 5});
  auto move = pathAnimation(line({{r.minX(), r.minY()},
                                  {r.maxX() - tw / 2, r.midY() - 63.5 - th / 2 - 0.5},
                                  {tw / 2, r.maxY() - 63.5 - th / 2 - 5}}),
                            5);
  run(s->caption, move, [s, pass](ui::Animation&, const ViewPtr&, bool) {
    if (pass == 2) {
      s->caption->removeFromSuperview();
      s->caption.reset();
      return;
    }
    captionPass(s, pass + 1);
  });
  after(1, [s] {
    // The last stop callback clears the caption pointer, so both delayed steps test it before
    // touching the layer.
    if (!s->caption) return;
    YRKGiftAnimation::pauseLayer(*s->caption->layer());
    after(2, [s] {
      if (s->caption) YRKGiftAnimation::resumeLayer(*s->caption->layer());
    });
  });
}

// ---------------------------------------------------------------------------- fireworks

struct FireworksScene {
  std::shared_ptr<ui::ImageView> fireworks, hearts;
  std::shared_ptr<YRKMessageTextView> caption;
};
using Fireworks = std::shared_ptr<FireworksScene>;

// One pass, run twice. The delays set the timing, not the image views: 1.8 s of fireworks, then 2
// s of hearts.
void fireworksPass(const Fireworks& s, int pass) {
  s->fireworks->setImage({});
  s->fireworks->setAnimationImages(frames("fireworksAnimation/fireworks_%d.png"));
  s->fireworks->setAnimationDuration(2);
  s->fireworks->startAnimating();
  // Stopping at 1.8 s of a 2 s cycle means nine frames of 0.2 s have been shown and the tenth is
  // due. That tenth frame is the still set below, so the change does not show.
  after(1.8, [s, pass] {
    s->fireworks->stopAnimating();
    s->fireworks->setAnimationImages({});
    s->fireworks->setImage(GiftShowArtwork::image("fireworksAnimation/fireworks_10.png"));
    s->hearts->startAnimating();
    after(2, [s, pass] {
      s->hearts->stopAnimating();
      // The hearts keep their frames for the second pass, while the fireworks load theirs again
      // because they were dropped for the still.
      if (pass == 1) return fireworksPass(s, 2);
      s->fireworks->removeFromSuperview();
      s->hearts->removeFromSuperview();
      s->caption->removeFromSuperview();
      postStop();
    });
  });
}

}  // namespace gift_animation_detail

namespace gad = gift_animation_detail;

// ---------------------------------------------------------------------------- caption

void YRKOutlineLabel::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  if (text().empty()) return;
  const gfx::Rect b = bounds();
  const double y = (b.height() - gfx::measureText(text(), font()).height) / 2;
  const gfx::Rect line{b.x(), y, b.width(), b.height() - 2 * y};
  if (strokeWidth() > 0) {
    const double d = strokeWidth();
    // The outline is the text drawn eight times, moved by the stroke width in steps of 45 degrees.
    // For a width of 1 the offsets run (1, 0), (0.71, 0.71), (0, 1) and so on.
    for (int k = 0; k < 8; ++k) {
      const double a = k * M_PI / 4;
      gfx::drawText(ctx, text(), line.offsetBy(d * std::cos(a), d * std::sin(a)), font(), strokeColor(), textAlignment(),
                    gfx::LineBreakMode::Clip, 1);
    }
  }
  // The fill comes last so that it covers the inner part of the outline copies.
  gfx::drawText(ctx, text(), line, font(), textColor(), textAlignment(), gfx::LineBreakMode::Clip, 1);
}

YRKMessageTextView::YRKMessageTextView(const std::string& message, double height, gfx::Point center) {
  const gfx::Font font = gfx::Font::boldSystemFont(16);
  // Rounded up so that a fractional width cannot clip the last character: 83.2 becomes 84, and the
  // view is then 84 + 17 = 101 wide.
  const double tw = std::ceil(gfx::measureText(message, font).width);
  setFrame({center.x - (tw + 17) / 2, center.y - height / 2, tw + 17, height});
  setUserInteractionEnabled(false);  // a display over the room: taps go through to it
  dot_ = std::make_shared<ui::ImageView>(gfx::Rect{0, (height - 15) / 2, 15, 15});
  dot_->setImage(GiftShowArtwork::image("gift_redpoint.png"));
  label_ = std::make_shared<YRKOutlineLabel>(gfx::Rect{17, 0, tw, height});
  label_->setFont(font);
  label_->setText(message);
  label_->setTextAlignment(gfx::TextAlignment::Center);
  label_->setTextColor(gfx::Color::white());
  label_->setStrokeWidth(1);
  label_->setStrokeColor(gfx::Color::fromRGB(10, 252, 152, 178.0 / 255));
  addSubview(dot_);
  addSubview(label_);
}

// ---------------------------------------------------------------------------- delegate

void YRKAnimationDelegate::animationDidStart(ui::Animation& animation) {
  if (animationDidStartCallback) animationDidStartCallback(animation, animationView);
}

void YRKAnimationDelegate::animationDidStop(ui::Animation& animation, bool finished) {
  if (animationDidStopCallback) animationDidStopCallback(animation, animationView, finished);
}

// ---------------------------------------------------------------------------- layer clocks

void YRKGiftAnimation::pauseLayer(ui::Layer& layer) {
  // The time must be read before the speed becomes 0, because from then on the layer's time is
  // just its offset.
  const double paused = layer.currentLocalTime();
  layer.setSpeed(0);
  layer.setTimeOffset(paused);
}

void YRKGiftAnimation::resumeLayer(ui::Layer& layer) {
  const double paused = layer.timeOffset();
  layer.setSpeed(1);
  layer.setTimeOffset(0);
  // The old begin time has to be cleared before the clock is read, or an earlier pause would be
  // counted again. For a layer stopped at 10 and resumed when the cleared clock reads 12, the
  // begin time becomes 2 and the layer goes on from 12 - 2 = 10.
  layer.setBeginTime(0);
  layer.setBeginTime(layer.currentLocalTime() - paused);
}

// ---------------------------------------------------------------------------- the three

void YRKGiftCarAnimation::buildAnimationViewWithMessage(const std::string& message,
                                                        const std::shared_ptr<ui::View>& container) {
  auto s = std::make_shared<gad::CarScene>();
  s->r = {container->bounds().width()};
  s->car = gad::picture({0, 75, 250, 127}, "carAnimation/car1.png");
  // The centre given here hardly matters, since captionPass places the caption before this method
  // returns; the height of 30 does, as the path is worked out from it.
  s->caption = YRKMessageTextView::initWithMessage(message, 30, {125, 15});
  container->addSubview(s->car);
  container->addSubview(s->caption);
  gad::carPhaseA(s, 1);
  gad::captionPass(s, 1);
}

void YRKGiftFireworksAnimation::buildAnimationViewWithMessage(const std::string& message,
                                                              const std::shared_ptr<ui::View>& container) {
  const double W = container->bounds().width();
  auto s = std::make_shared<gad::FireworksScene>();
  const gfx::Rect frame{W / 2 - 131, 70, 262, 262};
  s->fireworks = gad::picture(frame, "");
  s->hearts = gad::picture(frame, "");
  s->hearts->setAnimationImages(gad::frames("fireworksAnimation/gift_heart_%d.png"));
  s->hearts->setAnimationDuration(2);
  s->caption = YRKMessageTextView::initWithMessage(message, 30, {W / 2, 70 + 262 + 15});
  container->addSubview(s->fireworks);
  container->addSubview(s->hearts);
  container->addSubview(s->caption);
  gad::fireworksPass(s, 1);
}

void YRKGiftBoatAnimation::buildAnimationViewWithMessage(const std::string& message,
                                                         const std::shared_ptr<ui::View>& container) {
  const double W = container->bounds().width();
  constexpr double aw = 223, sw = 202, ww = 769, bw = 300, bh = 147;
  constexpr double sy = 40 + 174.5 / 2, wy = 214.5 + 256.0 / 2;
  auto arrow = gad::picture({0, 40, aw, 50}, "yachtAnimation/yacht_heart_arrow.png");
  auto spark = gad::picture({0, 40, sw, 174.5}, "yachtAnimation/yacht_heart_spark.png");
  auto sea = gad::layerPicture({0, 214.5, ww, 256}, "yachtAnimation/yacht_water_one.png");
  auto boat = gad::picture({0, 214.5, bw, bh}, "yachtAnimation/yacht.png");
  auto caption = YRKMessageTextView::initWithMessage(message, 30, {bw / 2, -15});
  // As a subview the caption moves with the boat and needs no animation. Centred at y = -15 with a
  // height of 30, it sits exactly on the boat's top edge.
  boat->addSubview(caption);
  // The order is the stacking order: the sea covers the arrow and the spark, and the boat lies
  // over the sea.
  for (const auto& v : std::vector<gad::ViewPtr>{arrow, spark, sea, boat}) container->addSubview(v);

  arrow->setTransform(gfx::AffineTransform::rotation(-0.17453292519943295));
  arrow->setCenter({W - aw / 2, sy});
  gad::run(arrow, gad::pathAnimation(gad::line({{-aw / 2, 214.5}, {W - aw / 2, sy}}), kDuration), nullptr);
  spark->setCenter({W, sy});
  gad::run(spark, gad::pathAnimation(gad::line({{W - sw, sy}, {W, sy}}), kDuration), nullptr);
  // Picks the sea's final centre so that its right edge never comes inside the container. For W =
  // 375 the sea is wider than 750, so the centre ends at 0 and the right edge at 384.5. For W =
  // 414 it ends at (828 - 769) / 2 = 29.5, which puts the right edge at 414.
  const double x0 = ww >= 2 * W ? 0 : (2 * W - ww) / 2;
  sea->setCenter({x0, wy});
  gad::run(sea, gad::pathAnimation(gad::line({{ww / 2, wy}, {x0, wy}}), kDuration), nullptr);
  boat->setCenter({W + bw / 2, wy - bh / 2});
  gad::run(boat, gad::pathAnimation(gad::line({{0, wy - bh / 2}, {W + bw / 2, wy - bh / 2}}), kDuration), nullptr);

  // The lambda owns the views until the crossing is over. Their centres already equal the path
  // ends, so they do not jump if an animation finishes slightly before this step.
  gad::after(kDuration, [caption, arrow, spark, sea, boat] {
    for (const auto& v : std::vector<std::shared_ptr<ui::View>>{caption, arrow, spark, sea, boat}) v->removeFromSuperview();
    gad::postStop();
  });
}

}  // namespace yrk
