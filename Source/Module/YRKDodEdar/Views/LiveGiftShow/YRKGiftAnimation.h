#pragma once
// The full-screen gift animations over a room's video, one per display kind of the catalogue:
// fireworks followed by hearts (type 3, 7.6 s), a car that drives in, stands and drives off
// (type 4, 14 s) and a boat crossing a scrolling sea under a sparkling heart and an arrow (type 5,
// 8 s). The animation queue starts one at a time with buildAnimationViewWithMessage(caption,
// container): the entry adds its views to the container (whose width W it reads once), starts at
// once and returns; when done it has removed every view it added and posts
// "GiftAnimationStopNotification" (no object) on the default centre, exactly once. Nothing
// cancels a running animation: its remaining steps run on views that are off screen when the
// room has gone, and the notification still comes. The animations keep no state of their own:
// everything lives in their views and in the steps they schedule (main queue delays on the
// installed clock, and the stop callbacks of the layer animations).
//
// Positions are views' centres, in the region R = (0, 40, W, 400); every motion is linear. The
// car's and the caption's stands are made by stopping their layers' clocks (pauseLayer), not by
// cutting their paths.
//
// YRKMessageTextView is the one-line caption of these displays and of the animated pictures: the
// red dot "gift_redpoint.png" (15 x 15) and, 2 points to its right, the text in bold 16, white
// with a green outline, as wide as the text needs (never cut).

#include <functional>
#include <memory>
#include <string>

#include "BarrageViews.h"
#include "UIKit/Animation.h"
#include "UIKit/ImageView.h"
#include "UIKit/View.h"

namespace yrk {

inline constexpr char kGiftAnimationStopNotification[] = "GiftAnimationStopNotification";

// The barrage's outlined label, drawn with its outline and its fill at one place: one line
// centred vertically in the label, whatever the label's height.
class YRKOutlineLabel : public BarrageOutlineLabel {
  FND_CLASS(YRKOutlineLabel)

 public:
  using BarrageOutlineLabel::BarrageOutlineLabel;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;
};

class YRKMessageTextView : public ui::View {
  FND_CLASS(YRKMessageTextView)

 public:
  // Text width tw = the text's fitting width at height h; frame
  // (centre.x - (tw + 17) / 2, centre.y - h / 2, tw + 17, h).
  YRKMessageTextView(const std::string& message, double height, gfx::Point center);
  static std::shared_ptr<YRKMessageTextView> initWithMessage(const std::string& message, double height, gfx::Point center) {
    return std::make_shared<YRKMessageTextView>(message, height, center);
  }
  const std::shared_ptr<ui::ImageView>& dot() const { return dot_; }
  const std::shared_ptr<YRKOutlineLabel>& label() const { return label_; }

 private:
  std::shared_ptr<ui::ImageView> dot_;
  std::shared_ptr<YRKOutlineLabel> label_;
};

// The delegate object of one layer animation: holds the animated view and hands the start and
// stop of the animation to its callbacks (either may be empty). The animation owns it.
class YRKAnimationDelegate : public ui::AnimationDelegate {
 public:
  using StartCallback = std::function<void(ui::Animation&, const std::shared_ptr<ui::View>&)>;
  using StopCallback = std::function<void(ui::Animation&, const std::shared_ptr<ui::View>&, bool finished)>;

  std::shared_ptr<ui::View> animationView;
  StartCallback animationDidStartCallback;
  StopCallback animationDidStopCallback;

  void animationDidStart(ui::Animation& animation) override;
  void animationDidStop(ui::Animation& animation, bool finished) override;
};

class YRKGiftAnimation {
 public:
  // The common entry; the base does nothing.
  static void buildAnimationViewWithMessage(const std::string& message, const std::shared_ptr<ui::View>& container) {}
  // Stops every animation of the layer where it is: speed 0, time offset = the layer's time.
  static void pauseLayer(ui::Layer& layer);
  // Goes on from where pauseLayer stopped.
  static void resumeLayer(ui::Layer& layer);
};

// Two passes of 3.8 s: the fireworks frames (2 s a cycle) for 1.8 s, then the fireworks stand on
// "fireworks_10.png" while the hearts (2 s) play in front of them. Views (W/2 - 131, 70, 262, 262);
// caption 30 high centred at (W/2, 347).
class YRKGiftFireworksAnimation : public YRKGiftAnimation {
 public:
  static constexpr double kPassDuration = 3.8;
  static void buildAnimationViewWithMessage(const std::string& message, const std::shared_ptr<ui::View>& container);
};

// Two passes of 7 s. Car (0, 75, 250, 127): phase A, 2 s of path (0, 75) -> (W + 50, 240) with
// scale 0.8 -> 1, stood at its middle for 2 s showing "car2.png" (4 s); phase B, "car3.png", 3 s
// of path (W + 125, 240) -> (-250, 440) with scale to 1.4. Caption (30 high): 5 s through (0, 40),
// (W - tw/2, 161 - th/2), (tw/2, 371.5 - th/2), stood for 2 s after its first second.
class YRKGiftCarAnimation : public YRKGiftAnimation {
 public:
  static constexpr double kPassDuration = 7;
  static void buildAnimationViewWithMessage(const std::string& message, const std::shared_ptr<ui::View>& container);
};

// One 8 s crossing: the arrow (rotated -10 degrees) rises to the right edge, the spark slides
// right, the sea (769 wide) scrolls left, and the boat, with the caption riding above it, sails
// off the right edge.
class YRKGiftBoatAnimation : public YRKGiftAnimation {
 public:
  static constexpr double kDuration = 8;
  static void buildAnimationViewWithMessage(const std::string& message, const std::shared_ptr<ui::View>& container);
};

}  // namespace yrk
