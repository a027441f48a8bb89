#pragma once
// AdvertisementMarquView: the marquee advert bar laid over the navigation-bar marquee.
//
// Stand-in until the home feature builds the advert bar: it counts the exposures it was asked to
// report and whether its scrolling timer runs, and shows nothing. The home feature replaces the
// body (adverts, exposure reports with operation code "118", scrolling) behind the same
// operations. It takes no touches, so the marquee under it stays tappable.
// Main thread only.

#include <cstdint>

#include "UIKit/View.h"

namespace yrk {

class AdvertisementMarquView : public ui::View {
  FND_CLASS(AdvertisementMarquView)

 public:
  explicit AdvertisementMarquView(const gfx::Rect& frame = {}) : ui::View(frame) {
    setBackgroundColor(gfx::Color::clear());
  }
  virtual void addExposureCount() { ++exposures_; }
  virtual void resumeTimer() { timerRunning_ = true; }
  virtual void stopTimer() { timerRunning_ = false; }
  int64_t exposureCount() const { return exposures_; }
  bool isTimerRunning() const { return timerRunning_; }
  bool pointInside(gfx::Point point, const ui::Event* event) const override { return false; }

 private:
  int64_t exposures_ = 0;
  bool timerRunning_ = false;
};

}  // namespace yrk
