#pragma once
// YRKWelcomeView: the four-page welcome carousel over the application window. The user swipes
// through the pages; a pull past the last page, or the close button of the last page, closes
// it: it slides left and fades in 0.2 s, then leaves the window. A welcome of type 0 (the one at
// first start) then posts "YRKWelcomeViewDismissNotification" (object none), which ends the
// opening screen; the about page's welcome (type 1) posts nothing.
//
// Pages: the background picture "case_V<n>_1136.png" (n = 1..4) of Resource.bundle/Image/
// NewBeeLeading on screens taller than 480 points, "case_V<n>.png" on smaller ones; the last
// page also holds the 150 x 40 close button ("case_close_normal.png", pressed
// "case_close_select.png"), centred, its top at 0.93 of the screen height.
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "CMCarouselView.h"

namespace yrk {

class YRKWelcomeView : public CMCarouselView, public CMCarouselViewDelegate {
  FND_CLASS(YRKWelcomeView)

 public:
  static constexpr int64_t kPageCount = 4;
  static constexpr double kCloseDuration = 0.2;
  static constexpr const char* kDismissNotification = "YRKWelcomeViewDismissNotification";
  static constexpr const char* kCloseButtonIdentifier = "YRKWelcomeClose";

  explicit YRKWelcomeView(const gfx::Rect& frame);
  // A welcome of the screen's size, page dots hidden, bouncing, clear, type 0.
  static std::shared_ptr<YRKWelcomeView> defautlWelcomeView();
  // The name of page `index`'s picture for a screen `height` points tall.
  static std::string pageImageName(int32_t index, double height);

  // Refreshes the carousel and puts it on the application window.
  void show();
  void close();

  int64_t type() const { return type_; }
  void setType(int64_t t) { type_ = t; }

  // --- Carousel delegate (itself)
  int64_t numberOfViewCountInCarouseView(CMCarouselView&) override { return kPageCount; }
  ui::ViewPtr carouseViewViewAtIndex(CMCarouselView&, int32_t index) override;
  void carouselViewDidScrollToIndex(CMCarouselView&, int64_t) override {}
  void carouselViewDidBouncesLastPage(CMCarouselView&) override { close(); }

 private:
  int64_t type_ = 0;
  // A close under way: the bounce and the button may both ask for it.
  bool closing_ = false;
};

}  // namespace yrk
