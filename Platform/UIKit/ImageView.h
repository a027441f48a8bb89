#pragma once
// ui::ImageView: shows an image fitted to its bounds by the content mode (default
// ScaleToFill), or its highlighted image while highlighted (when it has one).
//
// Frame animation: with animationImages set, startAnimating shows them in turn, each for
// animationDuration / count seconds (default duration: count / 30), read from fnd::Clock, so a
// virtual clock drives it in tests. animationRepeatCount 0 repeats for ever; after the given
// number of rounds the animation stops and the still image shows again.

#include <memory>
#include <vector>

#include "Graphics/Image.h"
#include "UIKit/View.h"

namespace ui {

class ImageView : public View {
  FND_CLASS(ImageView)

 public:
  explicit ImageView(const gfx::Rect& frame = {});
  explicit ImageView(const gfx::Image& image);
  ~ImageView() override;

  const gfx::Image& image() const { return image_; }
  void setImage(const gfx::Image& image);
  const gfx::Image& highlightedImage() const { return highlightedImage_; }
  void setHighlightedImage(const gfx::Image& image);
  bool isHighlighted() const { return highlighted_; }
  void setHighlighted(bool on);
  // The image drawn now.
  gfx::Image displayedImage() const;

  const std::vector<gfx::Image>& animationImages() const { return animationImages_; }
  void setAnimationImages(std::vector<gfx::Image> images);
  double animationDuration() const;
  void setAnimationDuration(double seconds) { animationDuration_ = seconds; }
  int64_t animationRepeatCount() const { return repeatCount_; }
  void setAnimationRepeatCount(int64_t count) { repeatCount_ = count < 0 ? 0 : count; }
  void startAnimating();
  void stopAnimating();
  bool isAnimating() const;

  // The image's size (zero without one).
  gfx::Size sizeThatFits(gfx::Size size) const override;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;
  // The picture is fitted at draw time, so a new size draws again.
  void layerBoundsDidChange(Layer& layer, const gfx::Rect& oldBounds) override;

  // Where an image of `imageSize` is drawn in `box` by `mode`.
  static gfx::Rect fitRect(gfx::Size imageSize, const gfx::Rect& box, ContentMode mode);

 private:
  gfx::Image image_;
  gfx::Image highlightedImage_;
  bool highlighted_ = false;
  std::vector<gfx::Image> animationImages_;
  double animationDuration_ = 0;
  int64_t repeatCount_ = 0;
  bool animating_ = false;
  double animationStart_ = 0;
  std::shared_ptr<fnd::Object> timer_;  // redraws at each frame change
};

}  // namespace ui
