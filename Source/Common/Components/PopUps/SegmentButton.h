#pragma once
// SegmentButton: a row of equally wide buttons built from titles or images, the custom view of a
// navigation bar button item (a group of text or image buttons on a page's navigation bar). Each
// build removes the earlier segments and makes one button per title (or image) of the driving
// list, of equal width (frame width / count) and full height, tagged 0, 1, ... in order; every
// segment sends the action on touch-up-inside and shows the highlight colour while pressed. A
// shorter list of background or highlighted images leaves the remaining buttons without one. The
// control gets a 1-point border in the border colour and clipping (also for an empty list),
// rounded corners 7 for title rows and 5 for image rows; each segment a 0.5-point border in the
// border colour, and the background colour (title segments: clear, or the background colour when
// built by the member that takes background pictures).
//
// Height by orientation: layoutSubviews makes the control 26 points high in landscape
// (horzViewHeight) and 32 in portrait (vertViewHeight), every segment as high and centred, with
// corner radius 4 in landscape and 5 in portrait; the status bar's will-change-frame notification
// asks for that layout. setBtnTitleByTag retitles the buttons of a tag and gives "K线" and "分时"
// their chart pictures ("kLineBtn.png", "minBtn.png" of the main bundle).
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

  // Heights of the control in landscape and portrait.
  static constexpr int64_t kHorzViewHeight = 26;
  static constexpr int64_t kVertViewHeight = 32;

  explicit SegmentButton(const gfx::Rect& frame);
  ~SegmentButton() override;

  void setSegmentWithImages(const std::vector<gfx::Image>& images, gfx::Color bgClr, gfx::Color borderClr,
                            Action action);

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
  void setSegmentWithTitles(const std::vector<std::string>& titles, const std::vector<gfx::Image>& backImages,
                            gfx::Color bgClr, gfx::Color borderClr, const gfx::Font& titleFont, gfx::Color titleClr,
                            Action action);
  // Every build sets both colours to its background colour.
  void setBgNormalClr(gfx::Color color) { normalColor_ = color; }
  gfx::Color bgNormalClr() const { return normalColor_; }
  void setHighLightClr(gfx::Color color) { highlightColor_ = color; }
  gfx::Color highLightClr() const { return highlightColor_; }

  const std::vector<std::shared_ptr<ui::Button>>& segments() const { return segments_; }
  int64_t horzViewHeight() const { return horzViewHeight_; }
  int64_t vertViewHeight() const { return vertViewHeight_; }

  void layoutSubviews() override;
  void setBtnTitleByTag(const std::string& title, int64_t tag);

 private:
  struct Spec {
    std::vector<gfx::Image> backImages, images, highlightImages;
    std::vector<std::string> titles;
    gfx::Size offset;
    gfx::Color background, border, titleColor;
    gfx::Font font;
    bool titled = false;
    bool titleBackground = false;  // titles over background pictures: buttons in the background colour
  };
  void configure(const Spec& spec, Action action);

  std::vector<std::shared_ptr<ui::Button>> segments_;
  gfx::Color highlightColor_ = gfx::Color::clear();
  gfx::Color normalColor_ = gfx::Color::clear();
  int64_t horzViewHeight_ = kHorzViewHeight;
  int64_t vertViewHeight_ = kVertViewHeight;
  std::shared_ptr<fnd::Object> statusBarObserver_;
};

}  // namespace yrk
