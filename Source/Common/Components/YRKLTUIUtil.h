#pragma once
// YRKLTUIUtil: the lottery UI factory: colours, labels, separators, layers, buttons, text fields
// and navigation-bar items, so that every lottery page gets the same sizes, fonts, separator
// colours and bar buttons. Stateless; every maker answers a new object the caller keeps.
//
// colorWithHexStr reads a colour text: an optional leading "#", then either eight hexadecimal
// digits AARRGGBB (alpha first) or six digits RRGGBB (alpha 255; digits after the sixth are
// ignored). A text of five characters or fewer after the "#" gives the fallback colour RGB
// 255, 81, 0. A text whose leading digits are not all hexadecimal also gives the fallback, so a
// damaged theme or server value shows a visible colour rather than an arbitrary one.
//
// Pictures come from the lottery image cache: the bundle's "images" folder through
// bundleImageWithName, its folders "NavigationBarImag" (navigation-bar pictures) and
// "DigitalColorBetting" ("DigitalBet_more.png") through imageWithName.
//
// Shorter forms of a maker pass nothing for what they lack; an argument given as std::nullopt
// (a font, a colour, a picture) is not set. Buttons are custom buttons whose action runs on
// touch up inside. Bar-button items wrap their button (or the double button's container) as
// their custom view, its frame at (0, 0):
//   custom 50 x 30 (system font 14), custom with tag 60 x 30 (background "titleMenubg.png"
//   unless given), back 30 x 30 ("navigationBarBack.png"), back with a title 50 x 30, back with
//   a picture 20 x 50, done 50 x 30 "确定"; the double button is a container 81 x 30 with a
//   40 x 30 title button (filter action) at x 0 and a 40 x 30 "more" picture button (more
//   action; not dimmed when pressed, title font 22) at x 41.
// Main thread, except colorWithHexStr and imageNameByNumber (any thread).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Graphics/Color.h"
#include "Graphics/Font.h"
#include "Graphics/Geometry.h"
#include "Graphics/Image.h"

namespace ui {
class BarButtonItem;
class Button;
class Control;
class Event;
class ImageView;
class Label;
class Layer;
class TextField;
class TextLayer;
class View;
class ViewController;
}  // namespace ui

namespace gfx {
enum class TextAlignment : uint8_t;
}

namespace yrk {

class YRKLTCustomTextField;

class YRKLTUIUtil {
 public:
  using Action = std::function<void(ui::Control& sender, const ui::Event* event)>;

  // ---- colours and names ----
  static gfx::Color colorWithHexStr(std::string_view text);
  // RGB 255, 81, 0: the colour of texts that are no colour.
  static constexpr gfx::Color kFallbackColor = gfx::Color::fromRGB(255, 81, 0);
  static constexpr gfx::Color kSeparatorColor = gfx::Color::fromRGB(224, 187, 137);
  static constexpr gfx::Color kBuySeparatorColor = gfx::Color::fromRGB(231, 231, 231);
  // "dice2.png" ... "dice6.png" for 2 to 6, "dice1.png" for anything else.
  static std::string imageNameByNumber(int64_t value);

  // ---- text layers (contents scale of the main screen) ----
  static std::shared_ptr<ui::TextLayer> createTextLayerWithFrame(const gfx::Rect& frame,
                                                                 const std::optional<std::string>& string,
                                                                 const std::optional<gfx::Font>& font, double fontSize,
                                                                 std::optional<gfx::Color> fontColor);
  static std::shared_ptr<ui::TextLayer> createTextLayerWithFrame(const gfx::Rect& frame, const std::string& string,
                                                                 double fontSize, std::optional<gfx::Color> fontColor);
  static std::shared_ptr<ui::TextLayer> createTextLayerWithFrame(const gfx::Rect& frame, double fontSize,
                                                                 std::optional<gfx::Color> fontColor);
  static std::shared_ptr<ui::TextLayer> createTextLayerWithFrame(const gfx::Rect& frame, const gfx::Font& font,
                                                                 double fontSize, std::optional<gfx::Color> fontColor);

  // ---- separators, plain views and layers ----
  static std::shared_ptr<ui::ImageView> imageViewForVerticalSeparatorWithFrame(const gfx::Rect& frame);
  static std::shared_ptr<ui::ImageView> imageViewForHorizonSeparatorWithFrame(const gfx::Rect& frame);
  static std::shared_ptr<ui::ImageView> imageViewForBuyVerticalSeparatorWithFrame(const gfx::Rect& frame);
  // A line of `color` (the separator colour unless given); vertical and horizontal are alike.
  static std::shared_ptr<ui::ImageView> verticalLineSeparatorWithFrame(const gfx::Rect& frame,
                                                                       gfx::Color color = kSeparatorColor);
  static std::shared_ptr<ui::ImageView> horizonLineSeparatorWithFrame(const gfx::Rect& frame,
                                                                      gfx::Color color = kSeparatorColor);
  // The picture over the frame, taking touches.
  static std::shared_ptr<ui::ImageView> imageViewForImage(const gfx::Image& image, const gfx::Rect& frame);
  // The picture over the frame; a null picture leaves the view empty.
  static std::shared_ptr<ui::ImageView> createImageView(const gfx::Rect& frame, const gfx::Image& image);
  static std::shared_ptr<ui::Layer> imageLayerWithFrame(const gfx::Rect& frame, const gfx::Image& image);
  static std::shared_ptr<ui::Layer> imageLayerForBottomSeparatorVerticalWithFrame(const gfx::Rect& frame);
  static std::shared_ptr<ui::Layer> imageLayerForBottomSeparatorHorizonWithFrame(const gfx::Rect& frame);
  static std::shared_ptr<ui::Layer> colorLayerForSeparatorWithFrame(const gfx::Rect& frame,
                                                                    gfx::Color color = kSeparatorColor);
  // Black at half opacity over `frame`, tagged kCoverViewTag (found again by that tag).
  static constexpr int64_t kCoverViewTag = 3838238;
  static std::shared_ptr<ui::View> coverViewWithFrame(const gfx::Rect& frame);
  // Black at 0.6.
  static std::shared_ptr<ui::Layer> coverLayerWithFrame(const gfx::Rect& frame);
  static std::shared_ptr<ui::View> viewForColor(gfx::Color color, const gfx::Rect& frame);
  static std::shared_ptr<ui::View> createView(const gfx::Rect& frame, gfx::Color bgColor);
  // A `size` x `size` picture of a filled circle of `color` as large as the picture.
  static gfx::Image circleImageWithColor(gfx::Color color, float size);

  // ---- labels (any number of lines, clear background) ----
  // One line of the system font at `size` in `colour`, clear background.
  static std::shared_ptr<ui::Label> plainLabel(const gfx::Rect& frame, double size, gfx::Color colour,
                                               gfx::TextAlignment alignment);
  static std::shared_ptr<ui::Label> createLabelWithFrameTextTextColorFontTextAlignment(
      const gfx::Rect& frame, const std::string& text, std::optional<gfx::Color> textColor,
      const std::optional<gfx::Font>& font, gfx::TextAlignment alignment);
  // Centred.
  static std::shared_ptr<ui::Label> createLabelWithFrame(const gfx::Rect& frame, const std::string& text,
                                                         std::optional<gfx::Color> textColor,
                                                         const std::optional<gfx::Font>& font);
  static std::shared_ptr<ui::Label> createLeftAlignLabelWithFrame(const gfx::Rect& frame, const std::string& text,
                                                                  std::optional<gfx::Color> textColor,
                                                                  const std::optional<gfx::Font>& font);
  // The navigation title: 100 x 30, white, system font 20, centred.
  static std::shared_ptr<ui::Label> createTitleLabelWithTitle(const std::string& title);

  // ---- navigation-bar items ----
  static std::shared_ptr<ui::BarButtonItem> createNavCustomButtonWithTargetActionWithTitle(Action action,
                                                                                          const std::string& title);
  static std::shared_ptr<ui::BarButtonItem> createNavCustomButtonWithTargetActionWithTitleWithBackImage(
      Action action, const std::string& title, const gfx::Image& backImage);
  static std::shared_ptr<ui::BarButtonItem> createNavCustomButtonWithTargetActionWithTitleTag(
      Action action, const std::string& title, int64_t tag);
  static std::shared_ptr<ui::BarButtonItem> createNavCustomButtonWithTargetActionWithTitleTagWithBackImage(
      Action action, const std::string& title, int64_t tag, const gfx::Image& backImage);
  static std::shared_ptr<ui::BarButtonItem> createNavBackButtonIconWithTarget(Action action);
  static std::shared_ptr<ui::BarButtonItem> createNavBackButtonWithTarget(Action action);
  static std::shared_ptr<ui::BarButtonItem> createNavBackButtonWithTitle(const std::string& title, Action action);
  static std::shared_ptr<ui::BarButtonItem> createNavBackButtonWithImage(const gfx::Image& image, Action action);
  static std::shared_ptr<ui::BarButtonItem> createNavDoneButtonWithTarget(Action action);
  static std::shared_ptr<ui::BarButtonItem> createNavRightDoubleButtonWithTarget(Action filterAction, Action moreAction,
                                                                                const std::optional<std::string>& title);
  static std::shared_ptr<ui::BarButtonItem> createNavFilterAndMoreButtonWithTarget(Action filterAction,
                                                                                  Action moreAction);
  static std::shared_ptr<ui::BarButtonItem> createNavShrinkFilterAndMoreButtonWithTarget(Action filterAction,
                                                                                        Action moreAction);
  static std::shared_ptr<ui::BarButtonItem> createNavShrinkMoreButtonWithTarget(Action filterAction,
                                                                               Action moreAction);

  // ---- buttons and text fields ----
  struct ButtonLook {
    std::optional<std::string> title;
    std::optional<gfx::Font> font;
    std::optional<gfx::Color> titleColor;
    std::optional<gfx::Color> backColor;
    gfx::Image bgImage;        // set when not null
    gfx::Image selectBgImage;  // the selected state's background, set when not null
    int64_t tag = 0;
  };
  // createButton:target:action:title:font:titleColor:[backColor:|bgImage:|selectBgImage:bgImage:]tag:
  // in one form: what the look gives is set.
  static std::shared_ptr<ui::Button> createButton(const gfx::Rect& frame, Action action, const ButtonLook& look);
  static std::shared_ptr<ui::TextField> createTextField(const gfx::Rect& frame, const std::string& text,
                                                        const std::optional<gfx::Font>& font,
                                                        std::optional<gfx::Color> textColor,
                                                        const gfx::Image& bgImage);
  static std::shared_ptr<YRKLTCustomTextField> createYRKLTCustomTextField(
      const gfx::Rect& frame, const std::string& text, const std::optional<gfx::Font>& font,
      std::optional<gfx::Color> textColor, const gfx::Image& bgImage, double leftOffset, double rightOffset);

  // ---- presenting pages (modal, animated) ----
  static void presentViewController(const std::shared_ptr<ui::ViewController>& page, ui::ViewController& atController);
  static void dismissModalViewController(ui::ViewController& page);

  // The folders of the bundle's navigation-bar and digital-betting pictures.
  static std::string navigationBarImageFolder();
  static std::string digitalBettingImageFolder();
};

}  // namespace yrk
