/*
 * Makes styled labels, fields, buttons and separator layers, and holds two helpers unrelated to
 * views: a stored identifier and a text check. The short makers fill in standard colours and fonts
 * and pass on to the longer ones, so a change to a longer maker reaches them too. Background
 * pictures go through retinaNamed and then resizable, both of which let an empty image through.
 * The one state kept between calls is the identifier in the user defaults.
 */
#include "WTUIUtil.h"

#include <algorithm>

#include "Foundation/UserDefaults.h"
#include "Foundation/Uuid.h"
#include "Graphics/Context.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/Layer.h"
#include "UIKit/Screen.h"
#include "UIKit/TableViewCell.h"
#include "UIKit/TextField.h"

namespace yrk {

namespace wt_ui_util_detail {

// A picture of the resources by name, at double scale.
gfx::Image retinaNamed(const std::string& name) {
  // An empty name answers an empty image without a lookup.
  if (name.empty()) return {};
  gfx::Image image = gfx::Image::named(name);
  return image ? image.withScale(2) : image;
}

// Puts the stretch point in the middle, rounded up: a 31 by 20 picture gets caps of 16 and 10. An
// empty image is handed back as it is, since it has no middle to stretch.
gfx::Image resizable(const gfx::Image& image) {
  if (!image) return image;
  const gfx::Size s = image.size();
  return image.stretchableWithLeftCap(std::ceil(s.width / 2), std::ceil(s.height / 2));
}

// Keeps a field's text `width` points off its left edge: a clear side view that takes no touch.
void insetLeft(ui::TextField& field, double width) {
  // The inset takes its height from the field's bounds at this moment, so the field must already
  // have its frame.
  auto inset = std::make_shared<ui::View>(gfx::Rect{0, 0, width, field.bounds().height()});
  inset->setBackgroundColor(gfx::Color::clear());
  inset->setUserInteractionEnabled(false);
  field.setLeftView(inset);
  // Always keeps the inset in place both during editing and outside it, so the text does not jump.
  field.setLeftViewMode(ui::TextFieldViewMode::Always);
}

}  // namespace wt_ui_util_detail

using namespace wt_ui_util_detail;

std::shared_ptr<ui::Label> WTUIUtil::createLabelWithFrameText(const gfx::Rect& frame, const std::string& text) {
  return createLabelWithFrameTextTextColorFontTextAlignment(frame, text, kLabelColor, gfx::Font::systemFont(15),
                                                            gfx::TextAlignment::Left);
}

// Fills in black for an unset colour and system font 17 for an unset font, where
// createLabelWithFrameText passes its own pair.
std::shared_ptr<ui::Label> WTUIUtil::createLabelWithFrameTextTextColorFontTextAlignment(
    const gfx::Rect& frame, const std::string& text, std::optional<gfx::Color> color, std::optional<gfx::Font> font,
    gfx::TextAlignment alignment) {
  // Unset, the font and colour are the label's own.
  auto label = ui::makeLabel(frame, font.value_or(gfx::Font::systemFont(17)), color.value_or(gfx::Color::black()), text,
                             alignment);
  // Text too wide for the frame is drawn smaller instead of being cut, so the font given is the
  // largest size used.
  label->setAdjustsFontSizeToFitWidth(true);
  return label;
}

std::shared_ptr<ui::TextField> WTUIUtil::createTextFieldKeyboardType(const gfx::Rect& frame, ui::KeyboardType type) {
  return createTextFieldFontTextColorKeyboardType(frame, gfx::Font::systemFont(15), kFieldTextColor, type);
}

// An unset font or colour is simply not applied and the field keeps its own, unlike the label
// maker, which substitutes fixed values. The inset, border and left alignment are the same for
// each caller.
std::shared_ptr<ui::TextField> WTUIUtil::createTextFieldFontTextColorKeyboardType(const gfx::Rect& frame,
                                                                                  std::optional<gfx::Font> font,
                                                                                  std::optional<gfx::Color> color,
                                                                                  ui::KeyboardType type) {
  auto field = std::make_shared<ui::TextField>(frame);
  insetLeft(*field, 10);
  field->layer()->setBorderWidth(0.7);
  field->layer()->setBorderColor(kFieldBorderColor);
  field->setTextAlignment(gfx::TextAlignment::Left);
  field->setKeyboardType(type);
  if (font) field->setFont(*font);
  if (color) field->setTextColor(*color);
  return field;
}

std::shared_ptr<ui::Button> WTUIUtil::createButtonText(const gfx::Rect& frame, const std::string& title) {
  return createButtonTextTextColorBgColorFont(frame, title, gfx::Color::white(), kTradeOrange,
                                              gfx::Font::systemFont(15));
}

// Adds the border to the plain button from the shared maker; border and title use the same colour
// and should change together.
std::shared_ptr<ui::Button> WTUIUtil::createBoardButton(const gfx::Rect& frame, const std::string& title) {
  auto button =
      createButtonTextTextColorBgColorFont(frame, title, kLabelColor, gfx::Color::white(), gfx::Font::systemFont(15));
  button->layer()->setBorderWidth(1);
  button->layer()->setBorderColor(kLabelColor);
  return button;
}

// Sets no border, corner radius or highlighted colour; a caller that wants them adds them to the
// button it gets back.
std::shared_ptr<ui::Button> WTUIUtil::createButtonTextTextColorBgColorFont(const gfx::Rect& frame,
                                                                           const std::string& title,
                                                                           gfx::Color titleColor, gfx::Color bgColor,
                                                                           const gfx::Font& font) {
  auto button = std::make_shared<ui::Button>(frame);
  button->setTitle(title);
  button->setTitleColor(titleColor);
  button->setBackgroundColor(bgColor);
  button->titleLabel()->setFont(font);
  return button;
}

// The title and border stay kBorderBlue whatever bgColor is, so a background close to that colour
// hides both.
std::shared_ptr<ui::Button> WTUIUtil::createButtonTextBgColor(const gfx::Rect& frame, const std::string& title,
                                                              gfx::Color bgColor) {
  auto button = std::make_shared<ui::Button>(frame);
  button->setBackgroundColor(bgColor);
  button->layer()->setBorderWidth(1);
  button->layer()->setBorderColor(kBorderBlue);
  button->setTitleColor(kBorderBlue);
  button->titleLabel()->setFont(gfx::Font::systemFont(17));
  button->layer()->setCornerRadius(3);
  button->setTitle(title);
  return button;
}

std::shared_ptr<ui::Button> WTUIUtil::createButtonTextTextColorBgColorBorderColor(const gfx::Rect& frame,
                                                                                  const std::string& title,
                                                                                  gfx::Color titleColor,
                                                                                  gfx::Color bgColor,
                                                                                  gfx::Color borderColor) {
  auto button = std::make_shared<ui::Button>(frame);
  button->setBackgroundColor(bgColor);
  button->layer()->setBorderWidth(1);
  button->layer()->setBorderColor(borderColor);
  button->setTitleColor(titleColor);
  // The pressed title turns this blue whatever titleColor was given, so the callers' colour covers
  // only the normal state.
  button->setTitleColor(gfx::Color::fromRGB(0, 122, 255), ui::ControlState::Highlighted);
  button->titleLabel()->setFont(gfx::Font::systemFont(17));
  button->setTitle(title);
  return button;
}

std::shared_ptr<ui::Button> WTUIUtil::createButtonTextTextColorBgColor(const gfx::Rect& frame,
                                                                       const std::string& title,
                                                                       gfx::Color titleColor, gfx::Color bgColor) {
  // The longer maker leaves the corners square; the fixed border colour and the radius are what
  // this one adds.
  auto button = createButtonTextTextColorBgColorBorderColor(frame, title, titleColor, bgColor, kBorderBlue);
  button->layer()->setCornerRadius(3);
  return button;
}

std::shared_ptr<ui::Button> WTUIUtil::createImageButton(const gfx::Rect& frame, const std::string& text,
                                                        const std::string& normalImageName,
                                                        const std::string& highlightedImageName) {
  auto button = std::make_shared<ui::Button>(frame);
  button->setBackgroundColor(gfx::Color::white());
  button->setImage(gfx::Image::named(normalImageName));
  button->setImage(gfx::Image::named(highlightedImageName), ui::ControlState::Highlighted);
  // The bottom inset of 30 leaves room for the caption below. In an 80 by 90 frame the picture
  // gets 40 by 50 and ends at 60, where the caption starts.
  button->setImageEdgeInsets({10, 20, 30, 20});
  // The caption is a separate label, not the button's title, so setTitleFont on this button does
  // not change it.
  auto label = std::make_shared<ui::Label>(gfx::Rect{0, frame.height() - 30, frame.width(), 30});
  label->setText(text);
  label->setTextAlignment(gfx::TextAlignment::Center);
  label->setTextColor(gfx::Color::black());
  label->setFont(gfx::Font::systemFont(13));
  button->addSubview(label);
  return button;
}

std::shared_ptr<ui::Button> WTUIUtil::createBackGroundImageButton(const gfx::Rect& frame, const std::string& title,
                                                                  const std::string& normalImageName,
                                                                  const std::string& highlightedImageName) {
  auto button = std::make_shared<ui::Button>(frame);
  button->setTitle(title);
  // Without a normal picture the button keeps its plain background; the highlighted one is set in
  // either case, and an empty name passes an empty image.
  if (!normalImageName.empty()) button->setBackgroundImage(resizable(retinaNamed(normalImageName)));
  button->setBackgroundImage(resizable(retinaNamed(highlightedImageName)), ui::ControlState::Highlighted);
  const gfx::Color blue = gfx::Color::fromRGB(38, 107, 228);
  button->layer()->setBorderWidth(1);
  button->layer()->setBorderColor(blue);
  button->layer()->setCornerRadius(8);
  // Clips the background picture to the rounded corners, which the radius alone would not do.
  button->layer()->setMasksToBounds(true);
  button->setTitleColor(blue);
  button->setTitleColor(gfx::Color::white(), ui::ControlState::Highlighted);
  button->titleLabel()->setFont(gfx::Font::systemFont(13));
  return button;
}

// Tries the three kinds in turn and leaves a view of another kind unchanged, without a sign to the
// caller.
void WTUIUtil::setTitleFont(ui::View& view, const gfx::Font& font) {
  if (auto* label = dynamic_cast<ui::Label*>(&view)) label->setFont(font);
  else if (auto* field = dynamic_cast<ui::TextField*>(&view)) field->setFont(font);
  else if (auto* button = dynamic_cast<ui::Button*>(&view)) button->titleLabel()->setFont(font);
}

// Each call makes a new background view and replaces the cell's earlier one. Its size is the
// cell's frame at the time of the call.
void WTUIUtil::setTableViewCellSelectColor(ui::TableViewCell& cell, gfx::Color color) {
  auto background = std::make_shared<ui::View>(cell.frame());
  background->setBackgroundColor(color);
  cell.setSelectedBackgroundView(background);
}

// The layer is attached to nothing here; the caller adds it to a parent. It takes the main
// screen's scale, since a layer made by hand does not pick that up by itself.
std::shared_ptr<ui::Layer> WTUIUtil::colorLayerForSeparatorWithFrame(const gfx::Rect& frame, gfx::Color color) {
  auto layer = std::make_shared<ui::Layer>();
  layer->setContentsScale(ui::Screen::main().scale());
  layer->setFrame(frame);
  layer->setBackgroundColor(color);
  return layer;
}

gfx::Image WTUIUtil::circleImageWithColor(gfx::Color color, float radius) {
  const double r = radius;
  // A radius of zero or less answers an empty image before a context without area is made.
  if (r <= 0) return {};
  gfx::Context ctx({r, r}, 2);
  ctx.setFillColor(color);
  ctx.addArc({r / 2, r / 2}, r, 0, 6.3, false);
  ctx.fillPath();
  return ctx.makeImage();
}

std::string WTUIUtil::getUUID() {
  auto& defaults = fnd::UserDefaults::standard();
  // A stored but empty text counts as none, so it is replaced by a new identifier.
  if (auto stored = defaults.stringForKey("QSUUID"); stored && !stored->empty()) return *stored;
  const std::string uuid = fnd::uuidString();
  // Stored before it is returned, so later calls answer the same text.
  defaults.setString(uuid, "QSUUID");
  return uuid;
}

// Digits are the ASCII ones: what passes is read as a number by its callers, which take no
// other script's digits.
bool WTUIUtil::isPureNumandCharacters(const std::optional<std::string>& text) {
  // Unset text passes, as does empty text, so a caller that needs a value must test for one
  // itself.
  if (!text) return true;
  const std::string& t = *text;
  // The two ends close in over the digits and cannot cross, so "12" leaves an empty range.
  size_t begin = 0, end = t.size();
  while (begin < end && t[begin] >= '0' && t[begin] <= '9') ++begin;
  while (end > begin && t[end - 1] >= '0' && t[end - 1] <= '9') --end;
  // "12.5" leaves "." and passes; "1.2.3" leaves ".2." and fails. A lone "." passes too, so a pass
  // does not promise a readable number.
  const std::string rest = t.substr(begin, end - begin);
  return rest.empty() || rest == ".";
}

}  // namespace yrk
