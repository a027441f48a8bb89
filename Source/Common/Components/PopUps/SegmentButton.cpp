/*
 * Builds the row of buttons and keeps its height in step with the orientation. Each setter only
 * fills a Spec and hands it to configure, the one place where segments are made and wired. Touch
 * handlers read the normal and highlight colours from the control when they run, so colours
 * changed after a build still take effect. A later layout pass overrides the height and corner
 * radius chosen by the build.
 */
#include "SegmentButton.h"

#include "CommonDrawFunc.h"
#include "Foundation/NotificationCenter.h"
#include "UIKit/ViewController.h"
#include "UIKit/Window.h"

namespace yrk {

namespace SegmentButton_detail {

// Without a key window there is no orientation to ask for, and the answer is portrait, which gives
// the 32-point height.
bool isLandscape() {
  auto window = ui::WindowRegistry::shared().keyWindow();
  if (!window) return false;
  const auto o = ui::interfaceOrientation(*window);
  return o == ui::InterfaceOrientation::LandscapeLeft || o == ui::InterfaceOrientation::LandscapeRight;
}

}  // namespace SegmentButton_detail

// The callback captures a bare this, so it may not outlive the control. It only marks the layout
// as needed; the heights change when layoutSubviews next runs.
SegmentButton::SegmentButton(const gfx::Rect& frame) : View(frame) {
  statusBarObserver_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
      fnd::UIApplicationWillChangeStatusBarFrameNotification, nullptr,
      [this](const fnd::Notification&) { setNeedsLayout(); });
}

// Without this the notification centre would go on calling a handler that points at a destroyed
// control.
SegmentButton::~SegmentButton() { fnd::NotificationCenter::defaultCenter().removeObserver(statusBarObserver_); }

// Leaves titled false, so the image list decides the number of segments.
void SegmentButton::setSegmentWithImages(const std::vector<gfx::Image>& images, gfx::Color bgClr,
                                         gfx::Color borderClr, Action action) {
  Spec spec;
  spec.images = images;
  spec.background = bgClr;
  spec.border = borderClr;
  configure(spec, std::move(action));
}

// Sets titleBackground, which makes a segment return to the normal colour after a press and not to
// clear.
void SegmentButton::setSegmentWithTitles(const std::vector<std::string>& titles,
                                         const std::vector<gfx::Image>& backImages, gfx::Color bgClr,
                                         gfx::Color borderClr, const gfx::Font& titleFont, gfx::Color titleClr,
                                         Action action) {
  Spec spec;
  spec.titles = titles;
  spec.backImages = backImages;
  spec.background = bgClr;
  spec.border = borderClr;
  spec.font = titleFont;
  spec.titleColor = titleClr;
  spec.titled = true;
  spec.titleBackground = true;
  configure(spec, std::move(action));
}

void SegmentButton::layoutSubviews() {
  const bool landscape = SegmentButton_detail::isLandscape();
  const double h = double(landscape ? horzViewHeight_ : vertViewHeight_);
  setBounds({0, 0, bounds().width(), h});
  // Only y and height are replaced; x and width stay as built. A segment built at (43, 2, 40, 30)
  // becomes (43, 0, 40, 32) in portrait, so the horizontal part of a space size survives layout
  // and the vertical part does not.
  for (const auto& v : subviews()) {
    const gfx::Rect f = v->frame();
    v->setFrame({f.origin.x, 0, f.width(), h});
  }
  // Replaces the radius from configure, so a title row has 7 only until its first layout.
  layer()->setCornerRadius(landscape ? 4 : 5);
}

void SegmentButton::setBtnTitleByTag(const std::string& title, int64_t tag) {
  // Does not stop at the first match: each button carrying the tag is retitled, and subviews that
  // are not buttons are passed over.
  for (const auto& v : subviews()) {
    auto button = std::dynamic_pointer_cast<ui::Button>(v);
    if (!button || button->tag() != tag) continue;
    button->setTitle(title);
    // Clears the picture first, so a button going from "K线" to an ordinary title does not keep the
    // chart picture.
    button->setImage(gfx::Image());
    if (title == "K线") button->setImage(CommonDrawFunc::retinaImageNamed("kLineBtn.png"));
    if (title == "分时") button->setImage(CommonDrawFunc::retinaImageNamed("minBtn.png"));
  }
}

void SegmentButton::setSegmentWithBackImages(const std::vector<gfx::Image>& backImages,
                                             const std::vector<gfx::Image>& buttonImages, gfx::Color bgClr,
                                             gfx::Color borderClr, Action action) {
  // A zero space size and an empty highlight list leave the segments unshifted and without
  // highlighted pictures.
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
  // The buttons of an earlier build go: left under the new row they would show their titles
  // through its transparent title buttons and keep answering where the new row is narrower.
  for (const auto& s : segments_) s->removeFromSuperview();
  segments_.clear();
  // The driving list alone sets the count; the other picture lists are checked by index below and
  // may be shorter.
  const size_t count = spec.titled ? spec.titles.size() : spec.images.size();
  // The test on count avoids dividing by zero for an empty list. A 150-point control with three
  // titles gives w = 50, and the third segment starts at x 100. The width is taken from the bounds
  // at build time, so the frame must be set before the build.
  const double w = count ? bounds().size.width / double(count) : 0, h = bounds().size.height;
  normalColor_ = spec.background;
  // Both colours are overwritten here, so a highlight colour of its own has to be set after the
  // build; set earlier, it is lost and a press shows no change.
  highlightColor_ = spec.background;
  // All segments share one copy of the action, and the handlers keep it alive for as long as any
  // of them exists.
  auto shared = std::make_shared<Action>(std::move(action));
  for (size_t i = 0; i < count; ++i) {
    auto b = std::make_shared<ui::Button>(
        gfx::Rect{double(i) * w + spec.offset.width, spec.offset.height, w, h});
    b->setTag(int64_t(i));
    if (spec.titled) {
      // The member that takes background pictures keeps the background colour under them (also
      // where its picture list runs short); plain title rows are transparent.
      b->setBackgroundColor(spec.titleBackground ? spec.background : gfx::Color::clear());
      if (i < spec.backImages.size()) b->setBackgroundImage(spec.backImages[i]);
      b->setTitle(spec.titles[i]);
      b->setTitleColor(spec.titleColor);
      b->titleLabel()->setFont(spec.font);
    } else {
      b->setImage(spec.images[i]);
      if (i < spec.backImages.size()) b->setBackgroundImage(spec.backImages[i]);
      if (i < spec.highlightImages.size()) b->setImage(spec.highlightImages[i], ui::ControlState::Highlighted);
      b->setBackgroundColor(spec.background);
    }
    b->layer()->setBorderWidth(0.5);
    b->layer()->setBorderColor(spec.border);
    b->setClipsToBounds(true);
    // The handlers are stored in the button itself, so capturing the shared pointer would make the
    // button own itself and never be freed. The bare pointer suffices because they run on a live
    // button.
    ui::Button* raw = b.get();
    b->addTarget([this, raw](ui::Control&, const ui::Event*) { raw->setBackgroundColor(highlightColor_); },
                 ui::ControlEvents::TouchDown | ui::ControlEvents::TouchDragEnter);
    // Plain title rows go back to clear, so for them a colour set with setBgNormalClr has no
    // effect after a press.
    const bool clearWhenUp = spec.titled && !spec.titleBackground;
    b->addTarget(
        [this, raw, clearWhenUp](ui::Control&, const ui::Event*) {
          raw->setBackgroundColor(clearWhenUp ? gfx::Color::clear() : normalColor_);
        },
        ui::ControlEvents::TouchUpInside | ui::ControlEvents::TouchUpOutside | ui::ControlEvents::TouchCancel |
            ui::ControlEvents::TouchDragExit);
    // The action may be empty, so it is tested at the time of the touch. The cast holds because
    // this handler is attached only to a ui::Button.
    b->addTarget(
        [shared](ui::Control& sender, const ui::Event*) {
          if (*shared) (*shared)(static_cast<ui::Button&>(sender));
        },
        ui::ControlEvents::TouchUpInside);
    addSubview(b);
    // Kept beside the subview list so that the next build can find and remove exactly these
    // buttons.
    segments_.push_back(b);
  }
  layer()->setCornerRadius(spec.titled ? 7 : 5);
  layer()->setBorderWidth(1);
  layer()->setBorderColor(spec.border);
  setClipsToBounds(true);
}

}  // namespace yrk
