#pragma once
// YRKLTProgressView: a plan's completion ring: the subscribed share (red, from the top
// clockwise), the organiser's guarantee (yellow, ending at the top) and the rest (grey), on a
// ring 3 points wide at half the view's smaller side; the subscribed percent in the middle and
// the guarantee's under it beside the "保" mark. The guarantee drawn is capped at what the
// subscription leaves (80 % subscribed and 40 % guaranteed draw 20 % of guarantee and no rest).
// Setting the same two rates again does not redraw.

#include <optional>
#include <string>

#include "UIKit/View.h"

namespace yrk {

class YRKLTProgressView : public ui::View {
  FND_CLASS(YRKLTProgressView)

 public:
  // An arc in degrees from the top's -90, clockwise on screen.
  struct Arc {
    double start = 0, end = 0;
    bool operator==(const Arc&) const = default;
  };
  struct Arcs {
    std::optional<Arc> bought, guarantee, rest;
  };
  static Arcs arcs(double buyRate, double guaranteeRate);

  explicit YRKLTProgressView(const gfx::Rect& frame = {}, double buyRate = 0, double guaranteeRate = 0);
  void setBuyRate(double buyRate, double guaranteeRate);
  double buyRate() const { return buyRate_; }
  double guaranteeRate() const { return guaranteeRate_; }
  int redraws() const { return redraws_; }
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  double buyRate_ = 0, guaranteeRate_ = 0;
  int redraws_ = 0;
};

}  // namespace yrk
