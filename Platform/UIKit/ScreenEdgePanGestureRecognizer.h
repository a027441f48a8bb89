#pragma once
// ui::ScreenEdgePanGestureRecognizer: a pan that only begins when the finger came down within
// 20 points of one of `edges` of its window and moves away from that edge (more along the
// edge's normal than along the edge).

#include "UIKit/PanGestureRecognizer.h"

namespace ui {

// Platform numbering (bit mask).
enum class RectEdge : uint64_t { None = 0, Top = 1 << 0, Left = 1 << 1, Bottom = 1 << 2, Right = 1 << 3, All = 15 };

class ScreenEdgePanGestureRecognizer : public PanGestureRecognizer {
  FND_CLASS(ScreenEdgePanGestureRecognizer)

 public:
  static constexpr double kEdgeWidth = 20.0;

  using PanGestureRecognizer::PanGestureRecognizer;

  RectEdge edges() const { return edges_; }
  void setEdges(RectEdge e) { edges_ = e; }

 protected:
  bool canBeginPan(gfx::Point start, gfx::Point now) const override;

 private:
  RectEdge edges_ = RectEdge::None;
};

}  // namespace ui
