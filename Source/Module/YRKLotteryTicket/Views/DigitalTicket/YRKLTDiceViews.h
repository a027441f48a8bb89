#pragma once
// Three dice on a background that roll.
//
// CMBoBingView throws the dice around the view for 4 seconds (each along its own path of points,
// eight turns while it flies) and lands them back in place; CMBoBingViewEx keeps them in place
// and lets their faces flicker for a given number of seconds. Both start from the faces of a
// three-digit text (hundreds, tens, units; a digit outside 1-6 becomes a random face) and end on
// the faces of startGambling's text when it has three or more characters (a digit outside 1-6
// becomes 1), else on three random faces; endValue holds what was shown. A roll is refused while
// one runs. The delegate hears boBingViewEndGambling once per die's end and boBingViewClick on a
// tap. Geometry: gap A = (W - 3d) / 4, top B = (H - d) / 2; die i rests at (iA + (i - 1)d, B).
// Faces are drawn (YRKLTDiceView). Main thread.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CMView.h"
#include "Foundation/Timer.h"
#include "UIKit/ImageView.h"
#include "YRKLTLotteryInformationCells.h"

namespace yrk {

class CMBoBingView;

class CMBoBingViewDelegate {
 public:
  virtual ~CMBoBingViewDelegate() = default;
  virtual void boBingViewClick(CMBoBingView& view) {}
  virtual void boBingViewEndGambling(CMBoBingView& view) {}
};

class CMBoBingView : public CMView {
  FND_CLASS(CMBoBingView)

 public:
  static constexpr double kRollSeconds = 4;
  CMBoBingView(const gfx::Rect& frame, const std::string& value, double boBingWidth, const gfx::Image& background);
  ~CMBoBingView() override;

  const std::string& startValue() const { return startValue_; }
  const std::string& endValue() const { return endValue_; }
  void setDelegate(const std::shared_ptr<CMBoBingViewDelegate>& d) { delegate_ = d; }
  // Starts a roll to `end` (none: random faces); false while a roll runs.
  bool startGambling(const std::optional<std::string>& end);
  static gfx::Point midPoint(gfx::Point p1, gfx::Point p2) { return {(p1.x + p2.x) / 2, (p1.y + p2.y) / 2}; }
  bool isRolling() const { return cycling_ != nullptr; }
  void animationDidStop();
  void touchesEnded(const ui::TouchSet& touches, const ui::Event* event) override;

  // The faces each rolling die cycles through, and the points of die i's flight (1-3).
  const std::vector<int>& cycleOf(int die) const { return cycles_[static_cast<size_t>(die - 1)]; }
  std::vector<gfx::Point> flightOf(int die) const;
  gfx::Point restCentre(int die) const;

  std::shared_ptr<YRKLTDiceView> image1, image2, image3, dong1, dong2, dong3;

 protected:
  // The faces of a text: digits outside 1-6 are `fallback` (0: a random face).
  static std::vector<int> facesOf(const std::string& text, int fallback);
  static std::string textOf(const std::vector<int>& faces);
  void beginCycling();
  void endRoll();
  std::vector<std::shared_ptr<YRKLTDiceView>> rolling() const { return {dong1, dong2, dong3}; }
  std::vector<std::shared_ptr<YRKLTDiceView>> resting() const { return {image1, image2, image3}; }

  double d_;
  std::string startValue_, endValue_;
  std::weak_ptr<CMBoBingViewDelegate> delegate_;
  std::vector<std::vector<int>> cycles_;
  std::shared_ptr<fnd::Timer> cycling_;
  size_t frame_ = 0;
  std::shared_ptr<ui::ImageView> background_;
};

class CMBoBingViewEx : public CMBoBingView {
  FND_CLASS(CMBoBingViewEx)

 public:
  CMBoBingViewEx(const gfx::Rect& frame, const std::string& value, double boBingWidth, const gfx::Image& background);
  // Flickers for `duration` whole seconds (0: ends at once without cycling).
  bool startGambling(const std::optional<std::string>& end, const std::string& duration);
};

}  // namespace yrk
