#pragma once
// The swap view's page factories of the home family.
//
// HotRecomCarouseFactory: picture pages of hot recommendations: each page is an image view as
// large as the swap view; an item's picture is its "showimgurl", loaded through the URL image
// cache; a tap on the page hands the item to the delegate when it has selectCarouseWithData.
// TestCarouseFactory: plain text pages for trying the swap view: a label in system font 23 that
// shows the item (a text); a tap writes the item to the log (level ERROR).
//
// Main thread only.

#include <memory>

#include "CMSwapView.h"

namespace yrk {

class HotRecomCarouseFactory : public CarouselFactory {
 public:
  using CarouselFactory::CarouselFactory;
  ui::ViewPtr initialCarouselViewWithSwapView(CMSwapView& swap) override;
  void resetViewWithData(ui::View& page, const fnd::Value& item) override;
  void selectCarouseViewWithData(const fnd::Value& item) override;
};

class TestCarouseFactory : public CarouselFactory {
 public:
  static constexpr double kFontSize = 23;
  using CarouselFactory::CarouselFactory;
  ui::ViewPtr initialCarouselViewWithSwapView(CMSwapView& swap) override;
  void resetViewWithData(ui::View& page, const fnd::Value& item) override;
  void selectCarouseViewWithData(const fnd::Value& item) override;
};

}  // namespace yrk
