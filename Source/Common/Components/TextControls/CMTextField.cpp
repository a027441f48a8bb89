/*
 * Two text fields built on the platform one. CMTextField adds its own placeholder, drawn after the
 * base drawing, and its own clear button, placed after the base layout. The placeholder setters
 * only store a value and ask for a redraw, while text-change notifications switch the clear
 * button's visibility. InsetsTextField gets its margins from empty side views instead of custom
 * drawing.
 */
#include "CMTextField.h"

#include "CMLoadingArtwork.h"
#include "CommonDrawFunc.h"
#include "Foundation/NotificationCenter.h"
#include "Graphics/Context.h"
#include "Graphics/TextLayout.h"
#include "TextControlsArtwork.h"
#include "TextControlsTheme.h"

namespace yrk {

namespace text_field_detail {

// The own clear-button picture: a grey disc with a white cross when the file is missing.
gfx::Image clearImage() {
  const std::string folder = CMLoadingArtwork::imageFolder("NewsModule");
  // The double-resolution file is tried first, and the first one that loads wins.
  for (const char* name : {"homeAD_cancle@2x.png", "homeAD_cancle.png"}) {
    gfx::Image file = CommonDrawFunc::retinaImageNamed(name, folder);
    if (!file.isNull()) return file;
  }
  return text_controls::drawnImage({18, 18}, [](gfx::Context& ctx) {
    ctx.setFillColor(gfx::Color::fromRGB(120, 124, 132));
    ctx.fillEllipseInRect({0, 0, 18, 18});
    // The 6-point cross sits centred in the 18-point disc, with 6 points left on each side.
    text_controls::strokeCross(ctx, {6, 6, 6, 6}, gfx::Color::white());
  });
}

}  // namespace text_field_detail

CMTextField::CMTextField(const gfx::Rect& frame) : TextField(frame) {}

CMTextField::~CMTextField() {
  // Only init registers an observer, so a field made through the constructor has nothing to
  // remove.
  if (observing_) fnd::NotificationCenter::defaultCenter().removeObserver(this);
}

// Registration needs a shared pointer to the field, which does not exist yet inside the
// constructor, hence a factory. The callback holds the field weakly so that it does not keep it
// alive.
std::shared_ptr<CMTextField> CMTextField::init() {
  auto field = std::make_shared<CMTextField>();
  std::weak_ptr<CMTextField> weak = field;
  fnd::NotificationCenter::defaultCenter().addObserver(field, fnd::UITextFieldTextDidChangeNotification, nullptr,
                                                       [weak](const fnd::Notification&) {
                                                         if (auto f = weak.lock()) f->handleUITextFieldTextDidChangeNotification();
                                                       });
  field->observing_ = true;
  return field;
}

void CMTextField::setPlaceholder(std::string placeholder) {
  placeholder_ = std::move(placeholder);
  setNeedsDisplay();
}

void CMTextField::setPlaceholderTextColor(std::optional<gfx::Color> color) {
  placeholderTextColor_ = color;
  setNeedsDisplay();
}

void CMTextField::setPlaceholderTextFont(std::optional<gfx::Font> font) {
  placeholderTextFont_ = std::move(font);
  setNeedsDisplay();
}

void CMTextField::setPlaceholderInset(gfx::EdgeInsets inset) {
  placeholderInset_ = inset;
  setNeedsDisplay();
}

// Bounds of 200 × 40 with left and right insets of 10 give (10, 0, 180, 40). The origin is fixed
// at zero, whatever the bounds' own origin.
gfx::Rect CMTextField::placeHolderRect() const { return placeholderInset_.insetRect({{0, 0}, bounds().size}); }

void CMTextField::drawPlaceholderInRect(gfx::Context& ctx, const gfx::Rect&) {
  const gfx::Rect r = placeHolderRect();
  // Insets as large as the field leave no room, and then nothing is drawn.
  if (r.size.width <= 0 || r.size.height <= 0) return;
  gfx::TextAttributes attributes;
  attributes.font = placeholderTextFont_.value_or(gfx::Font::systemFont(15));
  attributes.foregroundColor = placeholderTextColor_.value_or(gfx::Color::white());
  gfx::drawText(ctx, gfx::AttributedString(placeholder_, attributes), r, 1);
}

gfx::Rect CMTextField::clearButtonRectForBounds(const gfx::Rect& b) const {
  return {b.size.width - 50, 0, 50, b.size.height};
}

void CMTextField::placeSelfClearBtn(const gfx::Rect& r) {
  // Outside the dark theme nothing is created or moved; a button made earlier keeps its last
  // frame.
  if (!text_controls::isDarkThemeCurrent()) return;
  if (!selfClearBtn_) {
    selfClearBtn_ = std::make_shared<ui::Button>(r);
    selfClearBtn_->setBackgroundColor(gfx::Color::clear());
    selfClearBtn_->setImage(text_field_detail::clearImage());
    selfClearBtn_->setHidden(true);
    selfClearBtn_->addTarget(
        [](ui::Control& sender, const ui::Event*) {
          // The field is found through the view tree and not captured: it owns this button, so a
          // strong capture would form a reference cycle.
          auto field = std::dynamic_pointer_cast<CMTextField>(sender.superview());
          if (!field || field->text().empty()) return;
          // The range is counted in UTF-16 units, not in the bytes of the std::string. One Chinese
          // character is typically 3 bytes but 1 unit, so size() of the raw text would overshoot.
          field->replaceCharacters({0, gfx::toUtf16(field->text()).size()}, "");
        },
        ui::ControlEvents::TouchUpInside);
    addSubview(selfClearBtn_);
  } else {
    selfClearBtn_->setFrame(r);
  }
}

void CMTextField::handleUITextFieldTextDidChangeNotification() {
  // Reads this field's own text, so it does not matter which field sent the notification. The
  // button is null until a dark-theme layout pass makes it or setSelfClearBtn supplies one.
  if (selfClearBtn_) selfClearBtn_->setHidden(text().empty());
}

void CMTextField::layoutSubviews() {
  TextField::layoutSubviews();
  // Repeated on every pass so that the button follows changes in the field's size.
  placeSelfClearBtn(clearButtonRectForBounds(bounds()));
}

void CMTextField::drawRect(gfx::Context& ctx, const gfx::Rect& rect) {
  TextField::drawRect(ctx, rect);
  // Drawn after the base so that the placeholder lies on top of it, and only while there is no
  // text to cover.
  if (text().empty() && !placeholder_.empty()) drawPlaceholderInRect(ctx, rect);
}

// --- InsetsTextField

InsetsTextField::InsetsTextField(const gfx::Rect& frame) : TextField(frame) {
  // The platform field keeps its text clear of its side views: two empty ones hold the margins.
  for (bool left : {true, false}) {
    auto margin = std::make_shared<ui::View>(gfx::Rect{0, 0, kInset, 1});
    // Lets a tap on the margin reach the field instead of stopping at the empty view.
    margin->setUserInteractionEnabled(false);
    if (left) {
      setLeftView(margin);
      setLeftViewMode(ui::TextFieldViewMode::Always);
    } else {
      setRightView(margin);
      setRightViewMode(ui::TextFieldViewMode::Always);
    }
  }
}

// Bounds of 200 × 40 at the origin give (10, 0, 180, 40), matching the width of the two side
// views.
gfx::Rect InsetsTextField::textRectForBounds(const gfx::Rect& bounds) {
  return gfx::EdgeInsets{0, kInset, 0, kInset}.insetRect(bounds);
}

}  // namespace yrk
