#pragma once
// WTUIUtil: the makers of the trade pages' labels, text fields, buttons and separators in their
// standard colours and sizes, the device identifier the trade requests carry, and a number check
// for typed prices. Each maker answers a new object the caller keeps.
//
//   createLabelWithFrame:text:            colour 64/74/125, system font 15, left
//   createTextField:keyboardType:         system font 15, colour 84/79/86, left inset 10, a 0.7
//                                         border in 204/204/204, content centred vertically
//   createButton:text:                    white title on 248/127/80, system font 15
//   createBoardButton:text:               64/74/125 title on white with a 1-point border in it
//   createButton:text:bgColor:            65/75/123 title and border, font 17, radius 3
//   createImageButton / createBackGroundImageButton: picture buttons (pictures loaded by name)
//
// getUUID: the user-defaults value "QSUUID", made once (a new UUID text) and kept; tags 6130 and
// 6131 of the trade requests carry it.
// isPureNumandCharacters: digits trimmed from both ends leave nothing or exactly ".".
//
// The makers belong on the main thread; getUUID and the check on any.

#include <memory>
#include <optional>
#include <string>

#include "Graphics/Color.h"
#include "Graphics/Font.h"
#include "Graphics/Geometry.h"
#include "Graphics/Image.h"
#include "UIKit/TextInput.h"

namespace ui {
class Button;
class Label;
class Layer;
class TableViewCell;
class TextField;
class View;
}  // namespace ui

namespace yrk {

class WTUIUtil {
 public:
  static constexpr gfx::Color kLabelColor = gfx::Color::fromRGB(64, 74, 125);
  static constexpr gfx::Color kFieldTextColor = gfx::Color::fromRGB(84, 79, 86);
  static constexpr gfx::Color kFieldBorderColor = gfx::Color::fromRGB(204, 204, 204);
  static constexpr gfx::Color kTradeOrange = gfx::Color::fromRGB(248, 127, 80);
  static constexpr gfx::Color kBorderBlue = gfx::Color::fromRGB(65, 75, 123);

  WTUIUtil() = delete;

  static std::shared_ptr<ui::Label> createLabelWithFrameText(const gfx::Rect& frame, const std::string& text);
  static std::shared_ptr<ui::Label> createLabelWithFrameTextTextColorFontTextAlignment(
      const gfx::Rect& frame, const std::string& text, std::optional<gfx::Color> color,
      std::optional<gfx::Font> font, gfx::TextAlignment alignment);
  static std::shared_ptr<ui::TextField> createTextFieldKeyboardType(const gfx::Rect& frame, ui::KeyboardType type);
  static std::shared_ptr<ui::TextField> createTextFieldFontTextColorKeyboardType(const gfx::Rect& frame,
                                                                                 std::optional<gfx::Font> font,
                                                                                 std::optional<gfx::Color> color,
                                                                                 ui::KeyboardType type);
  static std::shared_ptr<ui::Button> createButtonText(const gfx::Rect& frame, const std::string& title);
  static std::shared_ptr<ui::Button> createBoardButton(const gfx::Rect& frame, const std::string& title);
  static std::shared_ptr<ui::Button> createButtonTextTextColorBgColorFont(const gfx::Rect& frame,
                                                                          const std::string& title,
                                                                          gfx::Color titleColor, gfx::Color bgColor,
                                                                          const gfx::Font& font);
  static std::shared_ptr<ui::Button> createButtonTextBgColor(const gfx::Rect& frame, const std::string& title,
                                                             gfx::Color bgColor);
  static std::shared_ptr<ui::Button> createButtonTextTextColorBgColorBorderColor(const gfx::Rect& frame,
                                                                                 const std::string& title,
                                                                                 gfx::Color titleColor,
                                                                                 gfx::Color bgColor,
                                                                                 gfx::Color borderColor);
  static std::shared_ptr<ui::Button> createButtonTextTextColorBgColor(const gfx::Rect& frame, const std::string& title,
                                                                      gfx::Color titleColor, gfx::Color bgColor);
  static std::shared_ptr<ui::Button> createImageButton(const gfx::Rect& frame, const std::string& text,
                                                       const std::string& normalImageName,
                                                       const std::string& highlightedImageName);
  static std::shared_ptr<ui::Button> createBackGroundImageButton(const gfx::Rect& frame, const std::string& title,
                                                                 const std::string& normalImageName,
                                                                 const std::string& highlightedImageName);
  // Labels, text fields and buttons' titles.
  static void setTitleFont(ui::View& view, const gfx::Font& font);
  static void setTableViewCellSelectColor(ui::TableViewCell& cell, gfx::Color color);
  static std::shared_ptr<ui::Layer> colorLayerForSeparatorWithFrame(const gfx::Rect& frame, gfx::Color color);
  static gfx::Image circleImageWithColor(gfx::Color color, float radius);

  static std::string getUUID();
  static bool isPureNumandCharacters(const std::optional<std::string>& text);
};

}  // namespace yrk
