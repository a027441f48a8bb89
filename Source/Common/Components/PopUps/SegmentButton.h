#pragma once
// SegmentButton: the segmented button control of the stock pages, as far as the navigation-bar
// helpers need it. Each configure call removes the earlier segments and makes one button per
// image (or title), of equal width (frame width / count) and full height, tagged 0, 1, ... in
// order; every segment sends the action on touch-up-inside and shows the highlight colour while
// pressed. The control gets a 1-point border in the border colour, clipping and rounded corners
// (5 for images, 7 for titles); each image segment a 0.5-point border and the background colour.
//
// Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Graphics/Color.h"
#include "Graphics/Font.h"
#include "Graphics/Image.h"
#include "UIKit/Button.h"
#include "UIKit/View.h"

namespace yrk {

class SegmentButton : public ui::View {
  FND_CLASS(SegmentButton)

 public:
  using Action = std::function<void(ui::Button& segment)>;

  explicit SegmentButton(const gfx::Rect& frame) : View(frame) {}

  void setSegmentWithBackImages(const std::vector<gfx::Image>& backImages, const std::vector<gfx::Image>& buttonImages,
                                gfx::Color bgClr, gfx::Color borderClr, Action action);
  void setSegmentWithBackImages(const std::vector<gfx::Image>& backImages, const std::vector<gfx::Image>& buttonImages,
                                gfx::Color bgClr, gfx::Color borderClr, Action action,
                                const std::vector<gfx::Image>& buttonHightlightImages);
  // Each segment's origin moved by `spaceSize`.
  void setSegmentWithBackImages(const std::vector<gfx::Image>& backImages, const std::vector<gfx::Image>& buttonImages,
                                gfx::Size spaceSize, gfx::Color bgClr, gfx::Color borderClr, Action action,
                                const std::vector<gfx::Image>& buttonHightlightImages);
  void setSegmentWithTitles(const std::vector<std::string>& titles, gfx::Color bgClr, gfx::Color borderClr,
                            const gfx::Font& titleFont, gfx::Color titleClr, Action action);
  void setHighLightClr(gfx::Color color) { highlightColor_ = color; }
  gfx::Color highLightClr() const { return highlightColor_; }

  const std::vector<std::shared_ptr<ui::Button>>& segments() const { return segments_; }

 private:
  struct Spec {
    std::vector<gfx::Image> backImages, images, highlightImages;
    std::vector<std::string> titles;
    gfx::Size offset;
    gfx::Color background, border, titleColor;
    gfx::Font font;
    bool titled = false;
  };
  void configure(const Spec& spec, Action action);

  std::vector<std::shared_ptr<ui::Button>> segments_;
  gfx::Color highlightColor_ = gfx::Color::clear();
  gfx::Color normalColor_ = gfx::Color::clear();
};

}  // namespace yrk
