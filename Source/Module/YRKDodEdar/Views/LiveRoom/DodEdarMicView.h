#pragma once
// DodEdarMicView: the floating sign of a room playing on in audio mode: an orange circle with six
// white bars that rise and fall like a level meter (every 10th screen frame the bars' stroke ends
// move one step of a sine wave, 30 degrees from bar to bar). The user drags it anywhere; let go,
// it snaps to the nearer side edge inside `limitSpace` (x exactly at the centre stays) with y
// held inside the top and bottom margins, in 0.2 s. A tap runs the action it was made with.
//
// It is shown only while the status bar stands upright (hidden in every other orientation), and
// when the application goes to the background while the room's media flows (manager state 7) it
// leaves the audio/video room and removes itself; in any other state it stays. It knows nothing
// of rooms beyond the audio/video manager's state. Main thread; the display link runs on the
// creating thread's run loop in the common modes.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Graphics/Geometry.h"
#include "UIKit/DisplayLink.h"
#include "UIKit/ShapeLayer.h"
#include "UIKit/View.h"

namespace yrk {

class YRKAVManager;

// Margins inside the superview (top, left, bottom, right).
struct DodEdarEdgeInsets {
  double top = 0, left = 0, bottom = 0, right = 0;
};

class DodEdarMicView : public ui::View {
  FND_CLASS(DodEdarMicView)

 public:
  using Action = std::function<void(DodEdarMicView&)>;
  static constexpr int64_t kLineCount = 6;
  static constexpr double kLinePad = 1;
  static constexpr double kOffsetStep = 30;
  static constexpr int64_t kFrameInterval = 10;
  static constexpr double kSnapDuration = 0.2;

  using Manager = std::function<YRKAVManager&()>;
  // `av`: the manager the background rule asks (default: the shared one).
  static std::shared_ptr<DodEdarMicView> initWithFrame(const gfx::Rect& frame, Action action, Manager av = nullptr);
  ~DodEdarMicView() override;

  const DodEdarEdgeInsets& limitSpace() const { return limitSpace_; }
  void setLimitSpace(DodEdarEdgeInsets insets) { limitSpace_ = insets; }
  void stopDisplayLink();

  // Where a drop at `p` in a superview of `size` comes to rest.
  static gfx::Point restingPoint(gfx::Point p, gfx::Size size, const DodEdarEdgeInsets& limits);
  // Bar i's stroke end for the phase `offset` (degrees).
  static double strokeEndOf(int64_t index, double offset);

  void touchesBegan(const ui::TouchSet& touches, const ui::Event* event) override;
  void touchesMoved(const ui::TouchSet& touches, const ui::Event* event) override;
  void touchesEnded(const ui::TouchSet& touches, const ui::Event* event) override;
  void touchesCancelled(const ui::TouchSet& touches, const ui::Event* event) override;
  void handleDidEnterBackgroundNotification();
  void handleStatusBarOrientationChange();
  void updateChange();

  int64_t hpDefultLineCount() const { return kLineCount; }
  double hpDefultLinePad() const { return kLinePad; }
  double hpDefultInlineWidth() const { return inlineWidth_; }
  double hpDefultLineWidht() const { return lineWidth_; }
  double offset() const { return offset_; }
  const std::vector<std::shared_ptr<ui::ShapeLayer>>& shapLayers() const { return shapLayers_; }
  const std::shared_ptr<ui::DisplayLink>& displaylink() const { return displaylink_; }

  struct PrivateTag {};
  DodEdarMicView(PrivateTag, const gfx::Rect& frame, Action action, Manager av);

 private:
  void build();
  void follow(const ui::TouchSet& touches);
  void settle(const ui::TouchSet& touches);

  Action action_;
  Manager av_;
  DodEdarEdgeInsets limitSpace_;
  double inlineWidth_ = 0, lineWidth_ = 0, offset_ = 0;
  std::vector<std::shared_ptr<ui::ShapeLayer>> shapLayers_;
  std::shared_ptr<ui::DisplayLink> displaylink_;
  std::shared_ptr<fnd::Object> backgroundObserver_, orientationObserver_;
};

}  // namespace yrk
