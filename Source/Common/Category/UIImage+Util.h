#pragma once
// Image, image-view, label, web-view and device helpers.
//
// Remote pictures (UIImageView_Util::setImageWithUrlString) go through the shared image cache
// (YRKURLCacheManager: memory and revalidated disk cache, one request per URL, decoding off the
// main thread). A view asked for another URL drops its earlier request, so a reused row never
// shows the picture of the row it showed before; nothing blocks the main thread.
//
// Main thread, except the image functions, which are pure.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Graphics/Color.h"
#include "Graphics/Font.h"
#include "Graphics/Geometry.h"
#include "Graphics/Image.h"
#include "UIKit/ImageView.h"

namespace gfx {
class Context;
}
#include "UIKit/Label.h"
#include "UIKit/WebView.h"

namespace yrk {

class YRKURLCacheManager;

namespace UIImage_Util {
// The image's shape (its alpha) filled with the colour, same size, at the main screen's scale.
gfx::Image fillImageWithColor(const gfx::Image& image, gfx::Color color);
// The same silhouette at the image's point size, scale 1.
gfx::Image maskWithColor(const gfx::Image& image, gfx::Color color);
// The image drawn into a new one of the size at scale 1.
gfx::Image scaledImageToSize(const gfx::Image& image, gfx::Size size);
inline gfx::Image renderAtSize(const gfx::Image& image, gfx::Size size) { return scaledImageToSize(image, size); }
inline gfx::Image scaleToSize(const gfx::Image& image, gfx::Size size) { return scaledImageToSize(image, size); }
// A snapshot of the screen at scale 1.
gfx::Image imageForCurrentScreen();
// 1 x 1 of the colour at scale 1.
gfx::Image imageWithColor(gfx::Color color);
// The size filled with the colour at the alpha, scale 1.
gfx::Image imageWithColorSizeAlpha(gfx::Color color, gfx::Size size, double alpha);
// The image in the file "<bundleFolder>/<name>" (the name with its extension), read uncached;
// the null image when missing.
gfx::Image imageNamedBundle(const std::string& name, const std::string& bundleFolder);
// The same in the main bundle's resource folder.
gfx::Image bundleImageNamed(const std::string& name);
// The resource of exactly that name in the bundle folder (the main bundle's when empty), as a
// scale-2 image.
gfx::Image retinaImageNamed(const std::string& name, const std::string& bundleFolder = "");
// The same bitmap marked as scale 2 / the given scale.
// A page family's own artwork: the shipped "<name>@2x.png" of "Resource.bundle/Image/<folder>",
// else the picture `draw` makes of the name (null: none). Kept per folder and name for the run.
gfx::Image shippedOrDrawnArtwork(const std::string& folder, const std::string& name,
                                 const std::function<gfx::Image(const std::string&)>& draw);
// A scale-2 picture of the size that `draw` paints, strokes with round caps and joins.
gfx::Image roundStrokedArtwork(gfx::Size size, const std::function<void(gfx::Context&)>& draw);
inline gfx::Image retinaImage(const gfx::Image& image) { return image.withScale(2); }
inline gfx::Image imageScaled(const gfx::Image& image, double scale) { return image.withScale(scale); }
// Stretchable with cap insets top = topCap, left = leftCap, bottom = topCap + 1,
// right = leftCap + 1.
gfx::Image resizedImageWithLeftCapTopCap(const gfx::Image& image, double leftCap, double topCap);
// The caps rounded up from half the width and half the height.
gfx::Image centerResizeImage(const gfx::Image& image);
inline gfx::Image resizableImage(const gfx::Image& image) { return centerResizeImage(image); }
}  // namespace UIImage_Util

namespace UIImageView_Util {
// An empty URL shows the placeholder (or nothing). Otherwise a cached picture shows at once, or
// the placeholder until the picture arrives; a load that brings no picture leaves the
// placeholder. `reload` skips nothing the cache does: the disk copy is revalidated with the
// server on every load that misses the memory cache. `manager` null: the shared cache.
void setImageWithUrlStringReloadPlaceHolderImage(const std::shared_ptr<ui::ImageView>& view, const std::string& url,
                                                 bool reload, const gfx::Image& placeHolder,
                                                 const std::shared_ptr<YRKURLCacheManager>& manager = nullptr);
inline void setImageWithUrlString(const std::shared_ptr<ui::ImageView>& view, const std::string& url) {
  setImageWithUrlStringReloadPlaceHolderImage(view, url, false, gfx::Image());
}
inline void setImageWithUrlStringPlaceHolderImage(const std::shared_ptr<ui::ImageView>& view, const std::string& url,
                                                  const gfx::Image& placeHolder) {
  setImageWithUrlStringReloadPlaceHolderImage(view, url, false, placeHolder);
}
}  // namespace UIImageView_Util

namespace UILabel_FastCreation {
// The text in the system font of the size and the colour, clear background, sized to fit.
std::shared_ptr<ui::Label> labelWithText(const std::string& text, int32_t fontSize, gfx::Color color);
std::shared_ptr<ui::Label> labelWithFrameFontTextColorTextAlignment(const gfx::Rect& frame, const gfx::Font& font,
                                                                    gfx::Color textColor, const std::string& text,
                                                                    gfx::TextAlignment alignment);
// No colour (the label's default) and no text.
std::shared_ptr<ui::Label> labelWithFrameFontSizeAlignment(const gfx::Rect& frame, double fontSize,
                                                           gfx::TextAlignment alignment);
}  // namespace UILabel_FastCreation

namespace UILabel_Util {
// The base size when the text fits the width in the system font of that size; otherwise one
// size smaller at a time, stopping at the first that fits or at 12.
double fontForText(std::string_view text, double baseFont, double width);
// The system font of fontForText for the label's width less 5, then the text.
void setFitText(ui::Label& label, const std::string& text, double baseFont);
// The same for the width from the label's x to its superview's right edge.
void setFitSuperView(ui::Label& label, const std::string& text, double baseFont);
}  // namespace UILabel_Util

namespace UIWebView_Utility {
inline std::string currentUrl(ui::WebView& webView) { return webView.evaluateJavaScript("location.href"); }
inline std::string currentTitle(ui::WebView& webView) { return webView.evaluateJavaScript("document.title"); }
}  // namespace UIWebView_Utility

namespace UIDevice_SystemVersion {
// The system version read as a number (9.3 for "9.3.2").
double iosVersion();
}  // namespace UIDevice_SystemVersion

}  // namespace yrk
