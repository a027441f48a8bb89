/*
 * Makes pictures, labels and fitted fonts, mostly as thin wrappers over the graphics and view
 * libraries. Two paths do more. Artwork is looked up in a table kept for the whole process, then
 * in the shipped bundle, and is drawn by the caller's function when neither has it. Label text is
 * measured at shrinking font sizes until it fits, and then the font and the text are set together.
 */
#include "UIImage+Util.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <mutex>

#include "Foundation/Bundle.h"
#include "Foundation/Device.h"
#include "Foundation/FileSystem.h"
#include "Graphics/Context.h"
#include "Graphics/TextLayout.h"
#include "UIImageView+YRKURLCache.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "YRKURLCacheManager.h"

namespace yrk {

namespace UIImage_Util {

gfx::Image fillImageWithColor(const gfx::Image& image, gfx::Color color) {
  if (image.isNull()) return image;
  double scale = ui::Screen::main().scale();
  // Redrawn before tinting, so the result carries the screen's scale whatever scale the source
  // had.
  return image.scaledTo(image.size(), scale).tinted(color);
}

gfx::Image maskWithColor(const gfx::Image& image, gfx::Color color) {
  if (image.isNull()) return image;
  // Scale 1 is one pixel per point: a 20 x 20 point image of scale 2 goes from 40 x 40 pixels to
  // 20 x 20.
  return image.scaledTo(image.size(), 1).tinted(color);
}

gfx::Image scaledImageToSize(const gfx::Image& image, gfx::Size size) {
  if (image.isNull()) return image;
  return image.scaledTo(size, 1);
}

gfx::Image imageForCurrentScreen() { return ui::renderScreen(1); }

gfx::Image imageWithColor(gfx::Color color) { return gfx::Image::solidColor(color, {1, 1}, 1); }

gfx::Image imageWithColorSizeAlpha(gfx::Color color, gfx::Size size, double alpha) {
  return gfx::Image::solidColor(color.withAlpha(alpha), size, 1);
}

// Read as the platform reads an image file: at the scale its name marks ("@2x": 2, none: 1).
gfx::Image imageNamedBundle(const std::string& name, const std::string& bundleFolder) {
  return gfx::Image::fromFile(bundleFolder + "/" + name);
}

gfx::Image bundleImageNamed(const std::string& name) {
  return imageNamedBundle(name, fnd::Bundle::main().resourcePath());
}

gfx::Image retinaImageNamed(const std::string& name, const std::string& bundleFolder) {
  std::string folder = bundleFolder.empty() ? fnd::Bundle::main().resourcePath() : bundleFolder;
  return gfx::Image::fromFile(folder + "/" + name, 2);
}

gfx::Image roundStrokedArtwork(gfx::Size size, const std::function<void(gfx::Context&)>& draw) {
  // Cap and join are set before `draw` runs, so they are defaults it may still change. It works in
  // points: a size of 24 x 24 gives a bitmap of 48 x 48 pixels.
  gfx::Context ctx(size, 2);
  ctx.setLineCap(gfx::LineCap::Round);
  ctx.setLineJoin(gfx::LineJoin::Round);
  draw(ctx);
  return ctx.makeImage();
}

gfx::Image shippedOrDrawnArtwork(const std::string& folder, const std::string& name,
                                 const std::function<gfx::Image(const std::string&)>& draw) {
  struct Kept {
    std::mutex mutex;
    std::map<std::string, gfx::Image, std::less<>> images;
  };
  // Never deleted, so no destructor can take the table away from a thread still running at exit.
  static auto* kept = new Kept();
  const std::string key = folder + '/' + name;
  {
    // The lock covers just the lookup and, later, the store. `draw` runs without it, so it may ask
    // for other artwork without deadlock; two threads that miss the same key together each make a
    // picture, and the later store stays.
    std::lock_guard lock(kept->mutex);
    if (auto it = kept->images.find(key); it != kept->images.end()) return it->second;
  }
  const std::string shipped = fnd::fs::joinPath(fnd::Bundle::main().resourcePath(),
                                                "Resource.bundle/Image/" + folder + "/" + name + "@2x.png");
  gfx::Image picture = fnd::fs::exists(shipped) ? gfx::Image::fromFile(shipped, 2) : draw(name);
  // A null picture is not stored, so the next call for the name tries the file and `draw` again.
  if (picture.isNull()) return picture;
  std::lock_guard lock(kept->mutex);
  kept->images[key] = picture;
  return picture;
}

gfx::Image resizedImageWithLeftCapTopCap(const gfx::Image& image, double leftCap, double topCap) {
  return image.stretchable(gfx::EdgeInsets(topCap, leftCap, topCap + 1, leftCap + 1));
}

gfx::Image centerResizeImage(const gfx::Image& image) {
  gfx::Size s = image.size();
  return resizedImageWithLeftCapTopCap(image, std::ceil(s.width / 2), std::ceil(s.height / 2));
}

}  // namespace UIImage_Util

namespace UIImageView_Util {

void setImageWithUrlStringReloadPlaceHolderImage(const std::shared_ptr<ui::ImageView>& view, const std::string& url,
                                                 bool reload, const gfx::Image& placeHolder,
                                                 const std::shared_ptr<YRKURLCacheManager>& manager) {
  (void)reload;
  if (!view) return;
  UIImageView_YRKURLCache::yrk_setImageWithURL(view, url, placeHolder, nullptr, manager);
}

}  // namespace UIImageView_Util

namespace UILabel_FastCreation {

std::shared_ptr<ui::Label> labelWithText(const std::string& text, int32_t fontSize, gfx::Color color) {
  auto label = ui::makeLabel({}, gfx::Font::systemFont(fontSize), color, text);
  // Comes after the font and text are set, because the label starts with an empty frame and takes
  // its size from them.
  label->sizeToFit();
  return label;
}

std::shared_ptr<ui::Label> labelWithFrameFontTextColorTextAlignment(const gfx::Rect& frame, const gfx::Font& font,
                                                                    gfx::Color textColor, const std::string& text,
                                                                    gfx::TextAlignment alignment) {
  return ui::makeLabel(frame, font, textColor, text, alignment);
}

std::shared_ptr<ui::Label> labelWithFrameFontSizeAlignment(const gfx::Rect& frame, double fontSize,
                                                           gfx::TextAlignment alignment) {
  return ui::makeLabel(frame, gfx::Font::systemFont(fontSize), gfx::Color::black(), {}, alignment);
}

}  // namespace UILabel_FastCreation

namespace UILabel_Util {

double fontForText(std::string_view text, double baseFont, double width) {
  // From a base of 16 the sizes 16, 15, 14 and 13 are measured. If none fits, 12 is returned
  // without being measured, so the text can still be wider than `width`.
  double size = baseFont;
  for (;;) {
    if (gfx::measureText(text, gfx::Font::systemFont(size), {}, gfx::LineBreakMode::Clip, 1).width <= width) return size;
    size -= 1;
    if (size <= 12) return size;
  }
}

void setFitText(ui::Label& label, const std::string& text, double baseFont) {
  // The label's frame must be set before the call: a label 105 wide fits its text into 100.
  label.setFont(gfx::Font::systemFont(fontForText(text, baseFont, label.frame().size.width - 5)));
  label.setText(text);
}

void setFitSuperView(ui::Label& label, const std::string& text, double baseFont) {
  auto parent = label.superview();
  // A label at x = 15 in a parent 320 wide gets 305. Without a superview its own width is used.
  // The frame itself is not widened.
  double width = parent ? parent->bounds().size.width - label.frame().origin.x : label.frame().size.width;
  label.setFont(gfx::Font::systemFont(fontForText(text, baseFont, width)));
  label.setText(text);
}

}  // namespace UILabel_Util

namespace UIDevice_SystemVersion {

// strtod stops at the first character that cannot belong to the number, here the second dot, and
// gives 0 when the string does not start with one.
double iosVersion() { return std::strtod(fnd::Device::current().systemVersion().c_str(), nullptr); }

}  // namespace UIDevice_SystemVersion

}  // namespace yrk
