/*
 * A tool-bar button that stores its look as properties and turns them into inner views on the
 * first layout pass. Setters that run before that pass mostly just store values, and those that
 * also update a view check that it exists. After that, the touch handlers drive everything: they
 * run the stored callbacks and switch between onSelected and onDisSelected, which repaint from the
 * same properties. selectedLook_ tells layout passes which look is showing.
 */
#include "CMTabBarButton.h"

#include "Foundation/Dispatch.h"
#include "ThemeAddition.h"
#include "TextControlsTheme.h"
#include "UIImage+Util.h"
#include "UIKit/Event.h"

namespace yrk {

CMTabBarButtonEventException::CMTabBarButtonEventException() : std::invalid_argument(kReason) {}

CMTabBarButton::CMTabBarButton() : Control(gfx::Rect{}) {}

// The frame stays empty, so didMoveToSuperview can size the button unless the caller sets a frame
// first. The inner views do not exist yet, so the icon and title values wait for buildInnerViews.
std::shared_ptr<CMTabBarButton> CMTabBarButton::initWithIconImage(
    const gfx::Image& iconImage, const gfx::Image& iconSelectedImage, std::optional<gfx::Color> backColor,
    std::optional<gfx::Color> backSelectedColor, const std::string& textContent, std::optional<gfx::Font> textFont,
    std::optional<gfx::Color> textColor, std::optional<gfx::Color> textSelectedColor,
    std::optional<gfx::Color> topSplitViewColor) {
  auto button = std::make_shared<CMTabBarButton>();
  button->setIconImage(iconImage);
  button->setIconSelectedImage(iconSelectedImage);
  button->setBackColor(backColor);
  button->setBackSelectedColor(backSelectedColor);
  button->setTextFont(std::move(textFont));
  button->setTopSplitViewColor(topSplitViewColor);
  button->setTextColor(textColor);
  button->setTextSelectedColor(textSelectedColor);
  button->setTextContent(textContent);
  return button;
}

std::shared_ptr<CMTabBarButton> CMTabBarButton::commonBarButton(const std::string& title, const gfx::Image& image) {
  auto button = initWithIconImage(image, gfx::Image(), std::nullopt, std::nullopt, title, gfx::Font::systemFont(11),
                                  std::nullopt, std::nullopt, std::nullopt);
  button->setYPadding(-3);
  // The closure keeps the image passed in, so each theme change tints the source picture and not
  // one already tinted. The button arrives as a parameter, so the closure does not hold it.
  ThemeAddition::themeColorVirud<CMTabBarButton>(button, [image](const std::shared_ptr<CMTabBarButton>& b) {
    const gfx::Color back = text_controls::themeColor(kBackColorID);
    const gfx::Color text = text_controls::themeColor(kTextColorID, gfx::Color::white());
    b->setBackColor(back);
    b->setBackSelectedColor(back);
    b->setTextColor(text);
    b->setTextSelectedColor(text);
    if (!image.isNull()) b->setIconImage(UIImage_Util::fillImageWithColor(image, text_controls::themeColor(kIconColorID)));
  });
  return button;
}

std::shared_ptr<CMTabBarButton> CMTabBarButton::newsDetailBarButton(const std::string& title, const gfx::Image& image) {
  const gfx::Color text = gfx::Color::fromRGB(102, 102, 102);
  auto button = initWithIconImage(image, gfx::Image(), gfx::Color::clear(), gfx::Color::fromRGB(234, 234, 241), title,
                                  gfx::Font::systemFont(12), text, text, std::nullopt);
  button->setYPadding(-3);
  return button;
}

void CMTabBarButton::setIconImage(const gfx::Image& image) {
  // Returns early when both images are null or both share one bitmap. Going from null to an image,
  // or back, passes the test and updates the icon.
  if (image.isNull() == iconImage_.isNull() && (image.isNull() || image.sharesBitmapWith(iconImage_))) return;
  iconImage_ = image;
  showIcon(iconImage_);
}

void CMTabBarButton::setBackColor(std::optional<gfx::Color> color) {
  if (color == backColor_) return;
  backColor_ = color;
  // Clearing the colour paints nothing, so the background painted last stays.
  if (backColor_) setBackgroundColor(*backColor_);
}

void CMTabBarButton::setTextColor(std::optional<gfx::Color> color) {
  if (color == textColor_) return;
  textColor_ = color;
  if (titleButton_) titleButton_->setTitleColor(textColor_.value_or(gfx::Color::white()));
}

void CMTabBarButton::showIcon(const gfx::Image& image) {
  if (iconButton_) iconButton_->setImage(image);
}

void CMTabBarButton::addActionBlock(ActionBlock block, ui::ControlEvents events) {
  // runBlock looks callbacks up by one exact event value. A combined mask such as 1 | 64 = 65
  // would be stored under a key that no touch handler asks for, so it is refused here.
  if (events != ui::ControlEvents::TouchDown && events != ui::ControlEvents::TouchUpInside) {
    throw CMTabBarButtonEventException();
  }
  actionBlocks_[uint64_t(events)] = std::move(block);
  allControlEvents_ |= uint64_t(events);
}

void CMTabBarButton::runBlock(ui::ControlEvents event) {
  auto it = actionBlocks_.find(uint64_t(event));
  // An event without a callback is normal and ignored. The second test matters because calling an
  // empty std::function throws.
  if (it == actionBlocks_.end() || !it->second) return;
  // The callback may replace itself; run a copy.
  ActionBlock block = it->second;
  block(*this, event);
}

// Runs once, from the first layout pass. With a parent 48 high, w = 60 and yPadding_ = -3, the
// icon gets (0, 2, 60, 30) and the title (0, 29, 60, 18). The title then overlaps the icon area,
// which ends at 32, by 3 points. Without a parent the button's own height is used.
void CMTabBarButton::buildInnerViews() {
  const ui::View* parent = superview().get();
  const double h = parent ? parent->bounds().size.height : bounds().size.height;
  const double w = bounds().size.width;
  if (backColor_) setBackgroundColor(*backColor_);

  topSplitView_ = std::make_shared<ui::View>(gfx::Rect{0, 0, w, 2});
  topSplitView_->setUserInteractionEnabled(false);
  if (topSplitViewColor_) topSplitView_->setBackgroundColor(*topSplitViewColor_);
  topSplitView_->setHidden(true);
  addSubview(topSplitView_);

  iconButton_ = std::make_shared<ui::Button>(gfx::Rect{0, 2, w, 2 * h / 3 - 2});
  // Touches must land on this control and not on the inner button, because the callbacks and the
  // pressed look hang on the control's own touch handlers.
  iconButton_->setUserInteractionEnabled(false);
  if (iconEdgeInsets_ != gfx::EdgeInsets::zero()) iconButton_->setContentEdgeInsets(iconEdgeInsets_);
  iconButton_->setImage(iconImage_);
  addSubview(iconButton_);

  titleButton_ = std::make_shared<ui::Button>(gfx::Rect{0, 2 * h / 3 + yPadding_, w, h / 3 + 2});
  titleButton_->setUserInteractionEnabled(false);
  if (textEdgeInsets_ != gfx::EdgeInsets::zero()) titleButton_->setContentEdgeInsets(textEdgeInsets_);
  if (!textContent_.empty()) {
    titleButton_->setTitle(textContent_);
    if (textFont_) titleButton_->titleLabel()->setFont(*textFont_);
    titleButton_->setTitleColor(textColor_.value_or(gfx::Color::white()));
  }
  addSubview(titleButton_);
  built_ = true;
}

void CMTabBarButton::layoutSubviews() {
  if (!built_) {
    buildInnerViews();
  } else if (backColor_ && !selectedLook_) {
    // Not while the pressed look shows: a layout pass would take the pressed background away
    // under the finger.
    setBackgroundColor(*backColor_);
  }
}

void CMTabBarButton::didMoveToSuperview() {
  auto parent = superview();
  // A null parent means the button was removed. Any frame other than all zeros is kept, so a
  // button sized by one parent does not resize when moved to another.
  if (!parent || frame() != gfx::Rect{}) return;
  const double h = parent->bounds().size.height;
  setFrame({0, 0, h, h});
}

// Safe to repeat, as touchesMoved does for each move inside the bounds. A missing pressed
// background or icon leaves the current one showing, but a missing pressed title colour gives
// white, not the normal title colour.
void CMTabBarButton::onSelected() {
  selectedLook_ = true;
  if (backSelectedColor_) setBackgroundColor(*backSelectedColor_);
  // Without a line colour the line never shows.
  if (topSplitView_ && topSplitViewColor_) topSplitView_->setHidden(false);
  if (!iconSelectedImage_.isNull()) showIcon(iconSelectedImage_);
  if (titleButton_) titleButton_->setTitleColor(textSelectedColor_.value_or(gfx::Color::white()));
}

// Undoes onSelected from the normal properties. A null normal icon or unset background is skipped,
// so what is showing then stays.
void CMTabBarButton::onDisSelected() {
  selectedLook_ = false;
  if (backColor_) setBackgroundColor(*backColor_);
  if (topSplitView_) topSplitView_->setHidden(true);
  if (!iconImage_.isNull()) showIcon(iconImage_);
  if (titleButton_) titleButton_->setTitleColor(textColor_.value_or(gfx::Color::white()));
}

void CMTabBarButton::disSelectLater() {
  // The wait must not keep a removed button alive, so the block holds a weak pointer and does
  // nothing once the button is gone.
  std::weak_ptr<CMTabBarButton> weak = sharedAs<CMTabBarButton>();
  fnd::DispatchQueue::mainQueue().after(0.1, [weak] {
    if (auto b = weak.lock()) b->onDisSelected();
  });
}

void CMTabBarButton::touchesBegan(const ui::TouchSet& touches, const ui::Event* event) {
  // The callback may drop the last outside reference to the button. This local one keeps it alive
  // for the onSelected call that follows; the other touch handlers do the same.
  auto keep = shared_from_this();
  Control::touchesBegan(touches, event);
  runBlock(ui::ControlEvents::TouchDown);
  onSelected();
}

void CMTabBarButton::touchesMoved(const ui::TouchSet& touches, const ui::Event* event) {
  auto keep = shared_from_this();
  Control::touchesMoved(touches, event);
  // begin() on an empty set could not be dereferenced. With several touches, only the first in the
  // set decides the look.
  if (touches.empty()) return;
  const gfx::Point p = (*touches.begin())->locationInView(this);
  if (bounds().contains(p)) {
    onSelected();
  } else {
    disSelectLater();
  }
}

void CMTabBarButton::touchesEnded(const ui::TouchSet& touches, const ui::Event* event) {
  auto keep = shared_from_this();
  Control::touchesEnded(touches, event);
  // The callback runs before the reset is queued, so colours or icons it sets are the ones the
  // normal look uses 0.1 s later.
  runBlock(ui::ControlEvents::TouchUpInside);
  disSelectLater();
}

void CMTabBarButton::touchesCancelled(const ui::TouchSet& touches, const ui::Event* event) {
  auto keep = shared_from_this();
  Control::touchesCancelled(touches, event);
  runBlock(ui::ControlEvents::TouchUpInside);
  disSelectLater();
}

}  // namespace yrk
