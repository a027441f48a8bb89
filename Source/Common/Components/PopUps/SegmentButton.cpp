#include "SegmentButton.h"

namespace yrk {

void SegmentButton::setSegmentWithBackImages(const std::vector<gfx::Image>& backImages,
                                             const std::vector<gfx::Image>& buttonImages, gfx::Color bgClr,
                                             gfx::Color borderClr, Action action) {
  setSegmentWithBackImages(backImages, buttonImages, gfx::Size{0, 0}, bgClr, borderClr, std::move(action), {});
}

void SegmentButton::setSegmentWithBackImages(const std::vector<gfx::Image>& backImages,
                                             const std::vector<gfx::Image>& buttonImages, gfx::Color bgClr,
                                             gfx::Color borderClr, Action action,
                                             const std::vector<gfx::Image>& buttonHightlightImages) {
  setSegmentWithBackImages(backImages, buttonImages, gfx::Size{0, 0}, bgClr, borderClr, std::move(action),
                           buttonHightlightImages);
}

void SegmentButton::setSegmentWithBackImages(const std::vector<gfx::Image>& backImages,
                                             const std::vector<gfx::Image>& buttonImages, gfx::Size spaceSize,
                                             gfx::Color bgClr, gfx::Color borderClr, Action action,
                                             const std::vector<gfx::Image>& buttonHightlightImages) {
  Spec spec;
  spec.backImages = backImages;
  spec.images = buttonImages;
  spec.highlightImages = buttonHightlightImages;
  spec.offset = spaceSize;
  spec.background = bgClr;
  spec.border = borderClr;
  configure(spec, std::move(action));
}

void SegmentButton::setSegmentWithTitles(const std::vector<std::string>& titles, gfx::Color bgClr,
                                         gfx::Color borderClr, const gfx::Font& titleFont, gfx::Color titleClr,
                                         Action action) {
  Spec spec;
  spec.titles = titles;
  spec.background = bgClr;
  spec.border = borderClr;
  spec.font = titleFont;
  spec.titleColor = titleClr;
  spec.titled = true;
  configure(spec, std::move(action));
}

void SegmentButton::configure(const Spec& spec, Action action) {
  for (const auto& s : segments_) s->removeFromSuperview();
  segments_.clear();
  const size_t count = spec.titled ? spec.titles.size() : spec.images.size();
  if (count == 0) return;
  const double w = bounds().size.width / double(count), h = bounds().size.height;
  normalColor_ = spec.background;
  highlightColor_ = spec.background;
  auto shared = std::make_shared<Action>(std::move(action));
  for (size_t i = 0; i < count; ++i) {
    auto b = std::make_shared<ui::Button>(
        gfx::Rect{double(i) * w + spec.offset.width, spec.offset.height, w, h});
    b->setTag(int64_t(i));
    if (spec.titled) {
      b->setBackgroundColor(gfx::Color::clear());
      b->setTitle(spec.titles[i]);
      b->setTitleColor(spec.titleColor);
      b->titleLabel()->setFont(spec.font);
    } else {
      b->setImage(spec.images[i]);
      if (i < spec.backImages.size()) b->setBackgroundImage(spec.backImages[i]);
      if (i < spec.highlightImages.size()) b->setImage(spec.highlightImages[i], ui::ControlState::Highlighted);
      b->layer()->setBorderWidth(0.5);
      b->layer()->setBorderColor(spec.border);
      b->setBackgroundColor(spec.background);
      b->setClipsToBounds(true);
    }
    ui::Button* raw = b.get();
    b->addTarget([this, raw](ui::Control&, const ui::Event*) { raw->setBackgroundColor(highlightColor_); },
                 ui::ControlEvents::TouchDown);
    const bool titled = spec.titled;
    b->addTarget(
        [this, raw, titled](ui::Control&, const ui::Event*) {
          raw->setBackgroundColor(titled ? gfx::Color::clear() : normalColor_);
        },
        ui::ControlEvents::TouchUpInside | ui::ControlEvents::TouchUpOutside | ui::ControlEvents::TouchCancel);
    b->addTarget(
        [shared](ui::Control& sender, const ui::Event*) {
          if (*shared) (*shared)(static_cast<ui::Button&>(sender));
        },
        ui::ControlEvents::TouchUpInside);
    addSubview(b);
    segments_.push_back(b);
  }
  layer()->setCornerRadius(spec.titled ? 7 : 5);
  layer()->setBorderWidth(1);
  layer()->setBorderColor(spec.border);
  setClipsToBounds(true);
  setBackgroundColor(spec.background);
}

}  // namespace yrk
