#pragma once
// CMTipView: the public-message tip over the navigation bar of market and trade pages - a
// rounded pill in the theme's tip colour (colour 388) that grows from the left to almost the
// bar's width and then shows one white line of the message followed by a ">" chevron. A tap
// anywhere on the view hands the message to the public-message manager, which opens it.
//
// Geometry, from the navigation bar it sits over (bar width Wb, height Hb) and the view's own
// height Hv: folded pill rect0 = (7, Hv - Hb + 5, Hb * 1.5 - 14, Hb - 10), unfolded pill
// rect1 = (7, Hv - Hb + 5, Wb - 14, Hb - 10); the text at (15, 7) inside the pill,
// (rect1 width - 55) x (rect1 height - 12); the chevron 15 points after the text.
//
// Timing: showTipWithMsg fades the folded pill in (0.15 s), unfolds it (0.5 s, ease-out), then
// shows the text; hideTip hides the text, folds (0.3 s, ease-out), fades out (0.15 s), then
// hides and removes the view. A tip view is used for one message; owners make a new one.
//
// Main thread only.

#include <memory>
#include <optional>
#include <string>

#include "UIKit/Layer.h"
#include "UIKit/ShapeLayer.h"
#include "UIKit/TextLayer.h"
#include "UIKit/View.h"

namespace yrk {

class YRKPublicMsgManager;

class CMTipView : public ui::View {
  FND_CLASS(CMTipView)

 public:
  // Measures the navigation bar of the page the user sees (a 44-point bar as wide as the view
  // when there is none).
  explicit CMTipView(const gfx::Rect& frame);
  CMTipView(const gfx::Rect& frame, gfx::Size barSize);

  void showTipWithMsg(const std::string& msg, bool withAnimation);
  void showTipWithMsg(const std::string& msg);
  void hideTip();
  void setTipMsg(const std::string& msg);

  // The manager told of taps (the shared one unless set).
  void setPublicMsgManager(YRKPublicMsgManager* manager) { manager_ = manager; }

  const gfx::Rect& rect0() const { return rect0_; }
  const gfx::Rect& rect1() const { return rect1_; }
  const std::shared_ptr<ui::Layer>& tipLayer() const { return tipLayer_; }
  const std::shared_ptr<ui::TextLayer>& textLayer() const { return textLayer_; }
  const std::shared_ptr<ui::ShapeLayer>& chevronLayer() const { return chevronLayer_; }

  void didMoveToSuperview() override;

 private:
  static gfx::Size currentBarSize(const gfx::Rect& frame);
  void makeLayers(gfx::Size barSize);
  void handleTap();

  gfx::Rect rect0_, rect1_;
  std::shared_ptr<ui::Layer> tipLayer_;
  std::shared_ptr<ui::TextLayer> textLayer_;
  std::shared_ptr<ui::ShapeLayer> chevronLayer_;
  YRKPublicMsgManager* manager_ = nullptr;
  // Each show or hide starts a new sequence; the steps of an older one stop where they are.
  int sequence_ = 0;
  bool tapAttached_ = false;
};

}  // namespace yrk
