#pragma once
// YRKLTWelcomeView: the lottery's four-page full-screen welcome carousel, its own carousel
// delegate. Pages show "1136-0<n>.png" (n = 1..4) of the main bundle when the application
// frame (the screen less the status bar) is taller than 480 points, "0<n>.png" otherwise; the
// last page holds a clear 130 x 50 button, centred, its top 120 points above the bottom. A pull
// past the last page (the carousel's bounce report) or that button slides the view away: 0.2 s
// to alpha 0 and x = -width, then it is put back (alpha 1, x 0, first page, no cached pages)
// and taken off the window. Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "CMCarouselView.h"

namespace yrk {

class YRKLTWelcomeView : public CMCarouselView, public CMCarouselViewDelegate {
  FND_CLASS(YRKLTWelcomeView)

 public:
  static constexpr int64_t kPageCount = 4;
  static constexpr double kDismissDuration = 0.2;
  static constexpr const char* kEnterButtonIdentifier = "YRKLTWelcomeEnter";

  explicit YRKLTWelcomeView(const gfx::Rect& frame);
  // Screen-sized, no page dots, itself as the carousel delegate, bouncing, clear.
  static std::shared_ptr<YRKLTWelcomeView> defautlWelcomeView();
  // The picture of page `index` (0-based) on the current screen.
  static std::string pageImageName(int32_t index);

  // Reloads the pages and puts the view on the application window.
  void show();

  int64_t numberOfViewCountInCarouseView(CMCarouselView&) override { return kPageCount; }
  void carouselViewDidScrollToIndex(CMCarouselView&, int64_t) override {}
  void carouselViewDidBouncesLastPage(CMCarouselView&) override;
  ui::ViewPtr carouseViewViewAtIndex(CMCarouselView&, int32_t index) override;

 private:
  // The bounce report and the button may both come while the view slides away: one dismissal.
  bool dismissing_ = false;
};

}  // namespace yrk
