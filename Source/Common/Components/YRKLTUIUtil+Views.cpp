/*
 * Builds the lottery pages' small interface pieces: separators, covers, labels, navigation-bar
 * items, buttons and text fields, and also presents and dismisses pages. The public methods are
 * mostly thin variants over a few helpers, which settle the common rules in one place: an absent
 * optional leaves the control's own default, and an empty action attaches no target. Actions are
 * moved down the chain until the button takes them. Pictures asked for by name come from the
 * shared image cache, so whether a file is read again depends on that cache being open. The made
 * objects are not kept here; the caller holds the returned pointer.
 */
#include "YRKLTCustomTextField.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKLTUIUtil.h"

#include "Graphics/AttributedString.h"
#include "Graphics/Context.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/Layer.h"
#include "UIKit/Screen.h"
#include "UIKit/TextField.h"
#include "UIKit/TextLayer.h"
#include "UIKit/View.h"
#include "UIKit/ViewController.h"

namespace yrk {

namespace lt_ui_util_views_detail {

// This is the instance shared by the whole module, so opening or closing the cache elsewhere also
// changes how the pictures here are loaded.
YRKLTSportsLotteryImageCache& images() { return YRKLTSportsLotteryImageCache::sharedImageCache(); }

// The line is an image view without an image, showing just its background colour. That gives
// coloured and picture separators the same return type.
std::shared_ptr<ui::ImageView> colouredLine(const gfx::Rect& frame, gfx::Color color) {
  auto view = std::make_shared<ui::ImageView>(frame);
  view->setBackgroundColor(color);
  return view;
}

// A null image is skipped, but the view is still made with its frame, so a missing picture leaves
// an empty space rather than a null pointer.
std::shared_ptr<ui::ImageView> pictureView(const gfx::Rect& frame, const gfx::Image& image) {
  auto view = std::make_shared<ui::ImageView>(frame);
  if (!image.isNull()) view->setImage(image);
  return view;
}

std::shared_ptr<ui::Button> customButton(const gfx::Rect& frame, YRKLTUIUtil::Action action) {
  auto button = ui::Button::buttonWithType(ui::ButtonType::Custom);
  button->setFrame(frame);
  // An empty action is tested before it is moved, and leaves a button that can be shown but does
  // nothing when tapped.
  if (action) button->addTarget(std::move(action), ui::ControlEvents::TouchUpInside);
  return button;
}

// A custom bar button of `size` with a title in system font 14 (none when empty).
std::shared_ptr<ui::Button> titledButton(gfx::Size size, YRKLTUIUtil::Action action, const std::optional<std::string>& title) {
  auto button = customButton({0, 0, size.width, size.height}, std::move(action));
  // Only an absent title is skipped; an empty string is still set. The font is set either way.
  if (title) button->setTitle(*title);
  button->titleLabel()->setFont(gfx::Font::systemFont(14));
  return button;
}

// The item gets no action of its own: taps are handled by the target already attached to the
// button inside it.
std::shared_ptr<ui::BarButtonItem> item(const std::shared_ptr<ui::View>& view) {
  return std::make_shared<ui::BarButtonItem>(view);
}

}  // namespace lt_ui_util_views_detail

namespace LUV = lt_ui_util_views_detail;

std::string YRKLTUIUtil::navigationBarImageFolder() {
  // The folder name is part of the path on disk, so its spelling has to match the bundle's folder
  // and can't be tidied here alone.
  return YRKLTSportsLotteryImageCache::imagesFolder("NavigationBarImag");
}

std::string YRKLTUIUtil::digitalBettingImageFolder() {
  return YRKLTSportsLotteryImageCache::imagesFolder("DigitalColorBetting");
}

// ---------------------------------------------------------------- text layers

std::shared_ptr<ui::TextLayer> YRKLTUIUtil::createTextLayerWithFrame(const gfx::Rect& frame,
                                                                     const std::optional<std::string>& string,
                                                                     const std::optional<gfx::Font>& font,
                                                                     double fontSize,
                                                                     std::optional<gfx::Color> fontColor) {
  // The other overloads end here. Text, font and colour are set only when given, while the size is
  // always set, separately from any font.
  auto layer = std::make_shared<ui::TextLayer>();
  layer->setFrame(frame);
  if (string) layer->setString(*string);
  if (font) layer->setFont(*font);
  layer->setFontSize(fontSize);
  // Text is drawn at the screen's pixel density; at scale 2, a 100 x 20 layer needs 200 x 40
  // pixels to look sharp.
  layer->setContentsScale(ui::Screen::main().scale());
  if (fontColor) layer->setForegroundColor(*fontColor);
  return layer;
}

std::shared_ptr<ui::TextLayer> YRKLTUIUtil::createTextLayerWithFrame(const gfx::Rect& frame, const std::string& string,
                                                                     double fontSize,
                                                                     std::optional<gfx::Color> fontColor) {
  // Text without a font: the layer keeps its default font and takes only the size and colour.
  return createTextLayerWithFrame(frame, std::optional<std::string>(string), std::nullopt, fontSize, fontColor);
}

std::shared_ptr<ui::TextLayer> YRKLTUIUtil::createTextLayerWithFrame(const gfx::Rect& frame, double fontSize,
                                                                     std::optional<gfx::Color> fontColor) {
  // Neither text nor font is set, so the layer starts blank and the caller supplies its string
  // later.
  return createTextLayerWithFrame(frame, std::nullopt, std::nullopt, fontSize, fontColor);
}

std::shared_ptr<ui::TextLayer> YRKLTUIUtil::createTextLayerWithFrame(const gfx::Rect& frame, const gfx::Font& font,
                                                                     double fontSize,
                                                                     std::optional<gfx::Color> fontColor) {
  // A font but no text; the size still comes from fontSize and not from the font passed in.
  return createTextLayerWithFrame(frame, std::nullopt, std::optional<gfx::Font>(font), fontSize, fontColor);
}

// ---------------------------------------------------------------- separators, views, layers

std::shared_ptr<ui::ImageView> YRKLTUIUtil::imageViewForVerticalSeparatorWithFrame(const gfx::Rect& frame) {
  // The "@2x.png" ending is passed as part of the name, and the open cache keeps the picture under
  // that whole name.
  return LUV::pictureView(frame, LUV::images().bundleImageWithName("separator_vertical@2x.png"));
}

std::shared_ptr<ui::ImageView> YRKLTUIUtil::imageViewForHorizonSeparatorWithFrame(const gfx::Rect& frame) {
  return LUV::pictureView(frame, LUV::images().bundleImageWithName("separator_horizon@2x.png"));
}

std::shared_ptr<ui::ImageView> YRKLTUIUtil::imageViewForBuyVerticalSeparatorWithFrame(const gfx::Rect& frame) {
  // Unlike the two separators above, this one loads no picture, so it doesn't depend on the
  // bundle.
  return LUV::colouredLine(frame, kBuySeparatorColor);
}

std::shared_ptr<ui::ImageView> YRKLTUIUtil::verticalLineSeparatorWithFrame(const gfx::Rect& frame, gfx::Color color) {
  return LUV::colouredLine(frame, color);
}

std::shared_ptr<ui::ImageView> YRKLTUIUtil::horizonLineSeparatorWithFrame(const gfx::Rect& frame, gfx::Color color) {
  return LUV::colouredLine(frame, color);
}

std::shared_ptr<ui::ImageView> YRKLTUIUtil::imageViewForImage(const gfx::Image& image, const gfx::Rect& frame) {
  auto view = LUV::pictureView(frame, image);
  // Image views ignore touches by default, so this must be on for gestures or controls placed in
  // the view to work.
  view->setUserInteractionEnabled(true);
  return view;
}

std::shared_ptr<ui::ImageView> YRKLTUIUtil::createImageView(const gfx::Rect& frame, const gfx::Image& image) {
  // The same view as imageViewForImage makes, but with touch handling left at its default.
  return LUV::pictureView(frame, image);
}

std::shared_ptr<ui::Layer> YRKLTUIUtil::imageLayerWithFrame(const gfx::Rect& frame, const gfx::Image& image) {
  auto layer = std::make_shared<ui::Layer>();
  layer->setContentsScale(ui::Screen::main().scale());
  layer->setFrame(frame);
  // The image is handed over unchecked, so a null one also reaches setContents, unlike in
  // pictureView.
  layer->setContents(image);
  return layer;
}

std::shared_ptr<ui::Layer> YRKLTUIUtil::imageLayerForBottomSeparatorVerticalWithFrame(const gfx::Rect& frame) {
  return imageLayerWithFrame(frame, LUV::images().bundleImageWithName("bottom_separator_vertical@2x.png"));
}

std::shared_ptr<ui::Layer> YRKLTUIUtil::imageLayerForBottomSeparatorHorizonWithFrame(const gfx::Rect& frame) {
  return imageLayerWithFrame(frame, LUV::images().bundleImageWithName("bottom_separator_horizon@2x.png"));
}

// A separator with a background colour and no contents, for use where a whole view isn't needed.
std::shared_ptr<ui::Layer> YRKLTUIUtil::colorLayerForSeparatorWithFrame(const gfx::Rect& frame, gfx::Color color) {
  auto layer = std::make_shared<ui::Layer>();
  layer->setContentsScale(ui::Screen::main().scale());
  layer->setFrame(frame);
  layer->setBackgroundColor(color);
  return layer;
}

std::shared_ptr<ui::View> YRKLTUIUtil::createView(const gfx::Rect& frame, gfx::Color bgColor) {
  auto view = std::make_shared<ui::View>(frame);
  view->setBackgroundColor(bgColor);
  return view;
}

std::shared_ptr<ui::View> YRKLTUIUtil::viewForColor(gfx::Color color, const gfx::Rect& frame) {
  // Same result as createView; just the order of the arguments differs.
  return createView(frame, color);
}

std::shared_ptr<ui::View> YRKLTUIUtil::coverViewWithFrame(const gfx::Rect& frame) {
  // The half transparency is in the colour and not in the view's alpha, so anything placed on the
  // cover stays fully opaque.
  auto cover = createView(frame, gfx::Color::fromRGB(0, 0, 0, 0.5));
  // The fixed tag lets a page find the cover again by tag and remove it without keeping a pointer.
  cover->setTag(kCoverViewTag);
  return cover;
}

// Slightly darker than the cover view, 0.6 against 0.5. A layer gets no tag here, so the caller
// has to keep the pointer to remove it later.
std::shared_ptr<ui::Layer> YRKLTUIUtil::coverLayerWithFrame(const gfx::Rect& frame) {
  auto layer = std::make_shared<ui::Layer>();
  layer->setFrame(frame);
  layer->setBackgroundColor(gfx::Color::fromRGB(0, 0, 0, 0.6));
  return layer;
}

gfx::Image YRKLTUIUtil::circleImageWithColor(gfx::Color color, float size) {
  // The size is the diameter, and the side is at least 1: a size of 0 or -5 gives a 1 x 1 picture
  // instead of an empty context.
  const double side = std::max(1.0, double(size));
  // Drawing at the screen's scale keeps the rim smooth; a circle of 10 at scale 2 is drawn on 20 x
  // 20 pixels.
  gfx::Context ctx({side, side}, ui::Screen::main().scale());
  ctx.setFillColor(color);
  ctx.fillEllipseInRect({0, 0, side, side});
  return ctx.makeImage();
}

// ---------------------------------------------------------------- labels

std::shared_ptr<ui::Label> YRKLTUIUtil::plainLabel(const gfx::Rect& frame, double size, gfx::Color colour,
                                                    gfx::TextAlignment alignment) {
  // The label comes back without text, and its number of lines is left at the default; the caller
  // sets both as needed.
  auto l = std::make_shared<ui::Label>(frame);
  l->setFont(gfx::Font::systemFont(size));
  l->setTextColor(colour);
  l->setTextAlignment(alignment);
  l->setBackgroundColor(gfx::Color::clear());
  return l;
}

std::shared_ptr<ui::Label> YRKLTUIUtil::createLabelWithFrameTextTextColorFontTextAlignment(
    const gfx::Rect& frame, const std::string& text, std::optional<gfx::Color> textColor,
    const std::optional<gfx::Font>& font, gfx::TextAlignment alignment) {
  auto label = std::make_shared<ui::Label>(frame);
  label->setText(text);
  // Zero means no limit on lines, so long text wraps within the frame's width instead of being cut
  // after one line.
  label->setNumberOfLines(0);
  label->setTextAlignment(alignment);
  label->setBackgroundColor(gfx::Color::clear());
  // Without a font or colour the label keeps its defaults, so callers may pass nullopt for either.
  if (font) label->setFont(*font);
  if (textColor) label->setTextColor(*textColor);
  return label;
}

std::shared_ptr<ui::Label> YRKLTUIUtil::createLabelWithFrame(const gfx::Rect& frame, const std::string& text,
                                                             std::optional<gfx::Color> textColor,
                                                             const std::optional<gfx::Font>& font) {
  return createLabelWithFrameTextTextColorFontTextAlignment(frame, text, textColor, font, gfx::TextAlignment::Center);
}

std::shared_ptr<ui::Label> YRKLTUIUtil::createLeftAlignLabelWithFrame(const gfx::Rect& frame, const std::string& text,
                                                                      std::optional<gfx::Color> textColor,
                                                                      const std::optional<gfx::Font>& font) {
  return createLabelWithFrameTextTextColorFontTextAlignment(frame, text, textColor, font, gfx::TextAlignment::Left);
}

std::shared_ptr<ui::Label> YRKLTUIUtil::createTitleLabelWithTitle(const std::string& title) {
  // The frame is a fixed 100 x 30 whatever the title's length, and the line limit stays at its
  // default, unlike the labels made above.
  auto label = std::make_shared<ui::Label>(gfx::Rect{0, 0, 100, 30});
  label->setTextColor(gfx::Color::white());
  label->setBackgroundColor(gfx::Color::clear());
  label->setTextAlignment(gfx::TextAlignment::Center);
  label->setFont(gfx::Font::systemFont(20));
  label->setText(title);
  return label;
}

// ---------------------------------------------------------------- navigation-bar items

std::shared_ptr<ui::BarButtonItem> YRKLTUIUtil::createNavCustomButtonWithTargetActionWithTitle(
    Action action, const std::string& title) {
  // The action is moved, not copied, so it must not be used again in this method after this call.
  auto button = LUV::titledButton({50, 30}, std::move(action), title);
  button->setBackgroundColor(gfx::Color::clear());
  return LUV::item(button);
}

std::shared_ptr<ui::BarButtonItem> YRKLTUIUtil::createNavCustomButtonWithTargetActionWithTitleWithBackImage(
    Action action, const std::string& title, const gfx::Image& backImage) {
  auto button = LUV::titledButton({50, 30}, std::move(action), title);
  // With a null picture the button simply has no background and still shows its title.
  if (!backImage.isNull()) button->setBackgroundImage(backImage);
  return LUV::item(button);
}

std::shared_ptr<ui::BarButtonItem> YRKLTUIUtil::createNavCustomButtonWithTargetActionWithTitleTag(
    Action action, const std::string& title, int64_t tag) {
  // Tagged buttons share one fixed background. If that picture can't be found the image is null,
  // and the method called here leaves the background unset.
  return createNavCustomButtonWithTargetActionWithTitleTagWithBackImage(
      std::move(action), title, tag, LUV::images().imageWithName("titleMenubg.png", navigationBarImageFolder()));
}

std::shared_ptr<ui::BarButtonItem> YRKLTUIUtil::createNavCustomButtonWithTargetActionWithTitleTagWithBackImage(
    Action action, const std::string& title, int64_t tag, const gfx::Image& backImage) {
  // The tagged form is 60 wide where the untagged ones are 50, so swapping one for the other
  // changes the bar's layout.
  auto button = LUV::titledButton({60, 30}, std::move(action), title);
  if (!backImage.isNull()) button->setBackgroundImage(backImage);
  // The tag sits on the button and not on the bar item, so code that tells items apart must read
  // it from the button.
  button->setTag(tag);
  return LUV::item(button);
}

std::shared_ptr<ui::BarButtonItem> YRKLTUIUtil::createNavBackButtonIconWithTarget(Action action) {
  auto button = LUV::customButton({0, 0, 30, 30}, std::move(action));
  // The arrow is set as the background, so it follows the button's 30 x 30 bounds.
  button->setBackgroundImage(LUV::images().imageWithName("navigationBarBack.png", navigationBarImageFolder()));
  return LUV::item(button);
}

std::shared_ptr<ui::BarButtonItem> YRKLTUIUtil::createNavBackButtonWithTarget(Action action) {
  // Kept as a second name for the icon button; a change to that one shows up here too.
  return createNavBackButtonIconWithTarget(std::move(action));
}

std::shared_ptr<ui::BarButtonItem> YRKLTUIUtil::createNavBackButtonWithTitle(const std::string& title, Action action) {
  return LUV::item(LUV::titledButton({50, 30}, std::move(action), title));
}

std::shared_ptr<ui::BarButtonItem> YRKLTUIUtil::createNavBackButtonWithImage(const gfx::Image& image, Action action) {
  auto button = LUV::customButton({0, 0, 20, 50}, std::move(action));
  // The picture is the button's image and not its background, and the button is narrow and tall,
  // 20 x 50, unlike the other items.
  button->setImage(image);
  return LUV::item(button);
}

std::shared_ptr<ui::BarButtonItem> YRKLTUIUtil::createNavDoneButtonWithTarget(Action action) {
  // The title means "OK" or "confirm" in Chinese. It is wrapped in std::string to match the
  // optional string parameter.
  return LUV::item(LUV::titledButton({50, 30}, std::move(action), std::string("确定")));
}

std::shared_ptr<ui::BarButtonItem> YRKLTUIUtil::createNavRightDoubleButtonWithTarget(
    Action filterAction, Action moreAction, const std::optional<std::string>& title) {
  // A bar item holds one view, so both buttons go into a container. Its width is 40 + 1 + 40 = 81:
  // the first button covers 0 to 40, a gap of 1 follows, and the second starts at 41.
  auto container = std::make_shared<ui::View>(gfx::Rect{0, 0, 81, 30});
  container->setBackgroundColor(gfx::Color::clear());
  // An absent title still leaves a button 40 wide here, which takes taps if it was given an
  // action.
  auto filter = LUV::titledButton({40, 30}, std::move(filterAction), title);
  container->addSubview(filter);
  auto more = LUV::customButton({41, 0, 40, 30}, std::move(moreAction));
  more->setImage(LUV::images().imageWithName("DigitalBet_more.png", digitalBettingImageFolder()));
  more->titleLabel()->setTextAlignment(gfx::TextAlignment::Center);
  more->titleLabel()->setFont(gfx::Font::systemFont(22));
  container->addSubview(more);
  return LUV::item(container);
}

std::shared_ptr<ui::BarButtonItem> YRKLTUIUtil::createNavFilterAndMoreButtonWithTarget(Action filterAction,
                                                                                      Action moreAction) {
  // The title is Chinese for "filter" in the sense of selecting. This method and the next differ
  // only in their title.
  return createNavRightDoubleButtonWithTarget(std::move(filterAction), std::move(moreAction), std::string("筛选"));
}

std::shared_ptr<ui::BarButtonItem> YRKLTUIUtil::createNavShrinkFilterAndMoreButtonWithTarget(Action filterAction,
                                                                                            Action moreAction) {
  return createNavRightDoubleButtonWithTarget(std::move(filterAction), std::move(moreAction), std::string("过滤"));
}

std::shared_ptr<ui::BarButtonItem> YRKLTUIUtil::createNavShrinkMoreButtonWithTarget(Action filterAction,
                                                                                   Action moreAction) {
  // No title is passed, so only the right button shows anything, yet it keeps the same position as
  // in the titled pairs.
  return createNavRightDoubleButtonWithTarget(std::move(filterAction), std::move(moreAction), std::nullopt);
}

// ---------------------------------------------------------------- buttons and text fields

std::shared_ptr<ui::Button> YRKLTUIUtil::createButton(const gfx::Rect& frame, Action action, const ButtonLook& look) {
  // Applies the look field by field over a bare custom button. Title, fonts, colours and pictures
  // are set only when present, but the tag is always written.
  auto button = LUV::customButton(frame, std::move(action));
  if (look.title) button->setTitle(*look.title);
  button->setTag(look.tag);
  if (look.font) button->titleLabel()->setFont(*look.font);
  if (look.titleColor) button->setTitleColor(*look.titleColor);
  if (!look.bgImage.isNull()) button->setBackgroundImage(look.bgImage);
  // This picture is used only while the button is selected, so the caller has to switch the
  // selected state for it to appear.
  if (!look.selectBgImage.isNull()) button->setBackgroundImage(look.selectBgImage, ui::ControlState::Selected);
  if (look.backColor) button->setBackgroundColor(*look.backColor);
  return button;
}

namespace lt_ui_util_views_detail {

// Shared by the plain and the custom field, which is why it takes a reference to the base field
// type. The text is always set, even when empty.
void styleField(ui::TextField& field, const std::string& text, const std::optional<gfx::Font>& font,
                std::optional<gfx::Color> textColor, const gfx::Image& bgImage) {
  field.setText(text);
  if (font) field.setFont(*font);
  if (textColor) field.setTextColor(*textColor);
  if (!bgImage.isNull()) {
    // The field's background picture: its layer's contents, which lie under the text the field
    // draws and stretch with its bounds (a subview would cover the text).
    field.layer()->setContents(bgImage);
    // Resize fills the bounds without keeping proportions: a 40 x 30 picture in a 200 x 30 field
    // is drawn five times as wide and no taller.
    field.layer()->setContentsGravity(ui::ContentsGravity::Resize);
  }
}

}  // namespace lt_ui_util_views_detail

std::shared_ptr<ui::TextField> YRKLTUIUtil::createTextField(const gfx::Rect& frame, const std::string& text,
                                                            const std::optional<gfx::Font>& font,
                                                            std::optional<gfx::Color> textColor,
                                                            const gfx::Image& bgImage) {
  auto field = std::make_shared<ui::TextField>(frame);
  LUV::styleField(*field, text, font, textColor, bgImage);
  return field;
}

std::shared_ptr<YRKLTCustomTextField> YRKLTUIUtil::createYRKLTCustomTextField(
    const gfx::Rect& frame, const std::string& text, const std::optional<gfx::Font>& font,
    std::optional<gfx::Color> textColor, const gfx::Image& bgImage, double leftOffset, double rightOffset) {
  auto field = std::make_shared<YRKLTCustomTextField>(frame);
  LUV::styleField(*field, text, font, textColor, bgImage);
  // The offsets exist only on the custom field, so they are set here after the shared styling.
  field->setLeftOffset(leftOffset);
  field->setRightOffset(rightOffset);
  return field;
}

// ---------------------------------------------------------------- presenting pages

void YRKLTUIUtil::presentViewController(const std::shared_ptr<ui::ViewController>& page,
                                        ui::ViewController& atController) {
  // The true asks for an animated transition. The page is held by a shared pointer, while the
  // presenting controller is only borrowed for the call.
  atController.presentViewController(page, true);
}

// Called on the page itself, so the caller needn't know which controller presented it. It is
// animated, to match the way pages are presented above.
void YRKLTUIUtil::dismissModalViewController(ui::ViewController& page) { page.dismissViewController(true); }

}  // namespace yrk
