#pragma once
// Small view builders the account pages share (fields, icons, text buttons, image buttons,
// labels, the show/hide-password button and the agreement check box), so every page draws its
// controls the same way. Main thread.

#include <functional>
#include <memory>
#include <string>

#include "Graphics/Color.h"
#include "Graphics/Geometry.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/TextField.h"

namespace yrk::YRKAccountViews {

inline constexpr gfx::Color kDarkText = gfx::Color::fromRGB(51, 51, 51);
inline constexpr gfx::Color kLinkBlue = gfx::Color::fromRGB(25, 117, 204);

struct FieldStyle {
  std::string placeholder;
  double fontSize = 14;
  gfx::Color textColor = kDarkText;
  bool secure = false;
  ui::ReturnKeyType returnKey = ui::ReturnKeyType::Default;
  ui::KeyboardType keyboard = ui::KeyboardType::Default;
  ui::TextFieldViewMode clearButton = ui::TextFieldViewMode::Never;
};

std::shared_ptr<ui::TextField> textField(const gfx::Rect& frame, const FieldStyle& style);
// An account picture (YRKAccountArtwork) in `frame`.
std::shared_ptr<ui::ImageView> picture(const std::string& name, const gfx::Rect& frame);
std::shared_ptr<ui::Label> label(const gfx::Rect& frame, const std::string& text, double fontSize, gfx::Color color,
                                 gfx::TextAlignment alignment = gfx::TextAlignment::Left);
// A text button with `action` on touch-up-inside.
std::shared_ptr<ui::Button> textButton(const gfx::Rect& frame, const std::string& title, double fontSize,
                                       gfx::Color color, std::function<void()> action);
// A white-titled button on an account picture (or a colour when `ground` names none).
std::shared_ptr<ui::Button> groundButton(const gfx::Rect& frame, const std::string& title, double fontSize,
                                         const std::string& ground, std::function<void()> action);
// The show/hide button of a password field (25x15, "hid_pwd" / "show_pwd" when selected): a
// press sets the field's secure entry to the button's selected state, then flips the state.
std::shared_ptr<ui::Button> showPasswordButton(const gfx::Rect& frame, const std::shared_ptr<ui::TextField>& field);
// The agreement check box (14x14, selected at first): a tap flips it and enables `submit`
// exactly when it is selected.
std::shared_ptr<ui::Button> agreementBox(const gfx::Rect& frame, const std::shared_ptr<ui::Button>& submit);

// What the two success pages show on `parent` (`width` wide): a grey band of 60 points with
// `headline` (red, 18 points, centred), under it a grey rounded box (`boxWidth` wide, 60 high,
// at y 70) with "您的账户名是：<accountName>", and the orange "完成" button in `doneFrame`
// (identifier `doneIdentifier`) running `done`.
void addSuccessParts(ui::View& parent, double width, const std::string& headline, const std::string& accountName,
                     double boxWidth, const gfx::Rect& doneFrame, const std::string& doneIdentifier,
                     std::function<void()> done);

}  // namespace yrk::YRKAccountViews
